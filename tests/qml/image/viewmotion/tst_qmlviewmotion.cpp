/*
 * Runs the QML tests of this folder against picture files written to a temporary directory. The
 * pictures are painted once, when the application exists, and their paths gathered in a map. Each
 * QML engine then gets the image providers and that map as the context property "fixtures", so the
 * map has to be full before the first engine appears.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// A folder of seven small pictures for the folder positions, and a wide picture whose
// name only survives an image URL when it is encoded.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QVariantMap m_fixtures;

    QString picture(const QString &rel, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = m_tmp.filePath(rel);
        img.save(path, "PNG");
        return path;
    }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(m_tmp.filePath("seven"));
        QVariantList seven;
        // Hues run in steps of 50 from 0 to 300 for f6.png, so neighbours differ clearly and the
        // value stays below the limit of 360.
        for(int i = 0; i < 7; ++i)
            seven.append(picture(QStringLiteral("seven/f%1.png").arg(i), {16, 12}, QColor::fromHsv(i * 50, 200, 220)));
        m_fixtures["seven"] = seven;
        m_fixtures["outside"] = picture("outside.png", {16, 12}, Qt::gray);
        m_fixtures["wide"] = picture("wide #1.png", {1300, 650}, QColor(0, 120, 200));
        m_fixtures["tall"] = picture("tall.png", {100, 300}, QColor(200, 120, 0));
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        // The engine takes ownership of a provider, so each engine needs new ones.
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("mipmap"), new LMCAsyncImageProviderMipMap);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlviewmotion, Setup)
#include "tst_qmlviewmotion.moc"
