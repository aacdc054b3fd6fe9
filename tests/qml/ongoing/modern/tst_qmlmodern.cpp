#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testarchive.h"
#include "../../../helpers/lmc_testfiles.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

void writeFile(const QString &path, const QByteArray &data) {
    QFile f(path);
    if(f.open(QIODevice::WriteOnly))
        f.write(data);
}

// a PNG padded behind its end to an exact size
QByteArray paddedPng(qsizetype size) {
    QByteArray png = lmcTestPng(2, 2, Qt::red);
    if(png.size() < size)
        png.append(QByteArray(size - png.size(), '\0'));
    return png;
}

void writePdf(const QString &path, int pages) {
    QPdfWriter pdf(path);
    QPainter p(&pdf);
    for(int i = 0; i < pages; ++i) {
        if(i > 0)
            pdf.newPage();
        p.drawText(100, 100, QStringLiteral("page %1").arg(i + 1));
    }
}

}

// Gives the settings singleton what start-up gives it, and the tests their files:
// pics/1..12.png, sizes/{512,1536,1048576}.png, docs/two.pdf (two pages),
// docs/zero.pdf (a PDF header and nothing readable), docs/pics.zip (two PNGs),
// anim/{a.gif (animated), b.png, c.mp4 (a video by its name)}.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        const QString root = m_tmp.path();
        // documents on, as a user switches them on: an empty list of disabled formats
        QDir().mkpath(root + QStringLiteral("/config/imageplugins"));
        writeFile(root + QStringLiteral("/config/imageplugins/pdf"), QByteArray());
        lmcPrepareQuickTestData(root);
        for(const char *sub : {"pics", "sizes", "docs", "anim"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        for(int i = 1; i <= 12; ++i)
            writeFile(root + QStringLiteral("/pics/%1.png").arg(i), lmcTestPng(4 + i, 3 + i, Qt::blue));
        for(qsizetype s : {qsizetype(512), qsizetype(1536), qsizetype(1048576)})
            writeFile(root + QStringLiteral("/sizes/%1.png").arg(s), paddedPng(s));
        writeFile(root + QStringLiteral("/anim/a.gif"), lmcTestAnimatedGif());
        writeFile(root + QStringLiteral("/anim/b.png"), lmcTestPng(3, 3, Qt::gray));
        writeFile(root + QStringLiteral("/anim/c.mp4"), QByteArrayLiteral("not really a video"));
        writePdf(root + QStringLiteral("/docs/two.pdf"), 2);
        writeFile(root + QStringLiteral("/docs/zero.pdf"), QByteArrayLiteral("%PDF-1.4\nnothing here\n"));
        lmcTestWriteArchive(root + QStringLiteral("/docs/pics.zip"), "zip", nullptr,
                            {{QStringLiteral("a.png"), lmcTestPng(3, 3, Qt::green)},
                             {QStringLiteral("b.png"), lmcTestPng(3, 3, Qt::yellow)}});
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("testRoot"), m_tmp.path());
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmodern, Setup)
#include "tst_qmlmodern.moc"
