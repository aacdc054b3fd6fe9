/*
 * Prepares a temporary data folder, one test picture and a tree of extension icons, then runs the
 * QML tests on them. All files are written before the first engine exists. Each engine afterwards
 * gets the database connections restored, the two paths as context properties and a provider for
 * SVG icons.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Makes the parent folders first, because QFile creates a file but not the folders above it. If
// the file can't be opened, it is left out without a message.
void writeFile(const QString &path, const QByteArray &data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if(f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Encodes a red square in memory. The buffer writes straight into the returned array, and a format
// Qt can't write leaves that array empty.
QByteArray picture(const char *format) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

const QByteArray svg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"16\" height=\"16\" fill=\"red\"/></svg>");

}

// The settings singleton as start-up leaves it, a picture (testImage), and extension
// folders with icons for the Extensions menu below testRoot/ext: "both" (svg and png),
// "jpg" (jpg only), "none", and "we#ird %folder?" (svg only).
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_image;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        m_image = lmcWriteQuickTestImage(m_tmp.path());
        const QString ext = m_tmp.path() + QStringLiteral("/ext");
        for(const char *shade : {"light", "dark"}) {
            const QString s = QLatin1String(shade);
            writeFile(ext + QStringLiteral("/both/img/") + s + QStringLiteral("/extension.svg"), svg);
            writeFile(ext + QStringLiteral("/both/img/") + s + QStringLiteral("/extension.png"), picture("PNG"));
            writeFile(ext + QStringLiteral("/jpg/img/") + s + QStringLiteral("/extension.jpg"), picture("JPEG"));
            // In a URL, "#" starts a fragment, "?" a query and "%" an escape, so this path only
            // works where it is encoded.
            writeFile(ext + QStringLiteral("/we#ird %folder?/img/") + s + QStringLiteral("/extension.svg"), svg);
        }
        QDir().mkpath(ext + QStringLiteral("/none"));
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->rootContext()->setContextProperty(QStringLiteral("testImage"), m_image);
        engine->rootContext()->setContextProperty(QStringLiteral("testRoot"), m_tmp.path());
        // Made anew for each engine, which owns and deletes it.
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlintegrated, Setup)
#include "tst_qmlintegrated.moc"
