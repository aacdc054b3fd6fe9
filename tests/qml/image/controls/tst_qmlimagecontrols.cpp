/*
 * Starts a Qt Quick Test program and writes the files its QML tests open: one PDF and four zip
 * archives in a temporary directory. applicationAvailable() creates them and notes each path in a
 * map, which qmlEngineAvailable() later hands to QML as "fixtures". The map has to be complete by
 * then, because the context gets a copy of it.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testarchive.h"
#include "../../../helpers/lmc_testfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"

#include <QPainter>
#include <QPdfWriter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The settings and icons the bars use, and the files that viewer mode lists: a
// document of twelve pages and archives of many members, each in a folder of its own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QVariantMap m_fixtures;

    QString folder(const QString &name) {
        QDir().mkpath(m_tmp.filePath(name));
        return m_tmp.filePath(name);
    }

    QString archive(const QString &dir, const QString &name, int members) {
        QList<LMCTestArchiveMember> list;
        // The number is padded to three digits, so sorting by name keeps the order: 000.png,
        // 001.png up to 119.png for 120 members. The hue moves on by 3 each time, ending at 357,
        // so colours repeat only from the 121st member on.
        for(int i = 0; i < members; ++i)
            list.append({QStringLiteral("%1.png").arg(i, 3, 10, QLatin1Char('0')), lmcTestPng(8, 6, QColor::fromHsv(i * 3 % 360, 200, 200))});
        const QString path = folder(dir) + QLatin1Char('/') + name;
        lmcTestWriteArchive(path, "zip", nullptr, list);
        return path;
    }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        if(LMCImagePlugin *pdf = LMCImageHandler::get().plugin(QStringLiteral("pdf")))
            pdf->setFormatEnabled(54321, true);

        const QString doc = folder(QStringLiteral("document")) + QStringLiteral("/twelve.pdf");
        {
            // The inner block ends the painter and then the writer, which completes the PDF on
            // disk before anything opens it.
            QPdfWriter writer(doc);
            writer.setPageSize(QPageSize(QPageSize::A6));
            writer.setResolution(72);
            QPainter p(&writer);
            for(int i = 0; i < 12; ++i) {
                // The writer starts with a page of its own, so twelve pages need eleven calls.
                if(i > 0)
                    writer.newPage();
                p.fillRect(QRect(0, 0, writer.width(), writer.height()), QColor::fromHsv(i * 30, 200, 220));
            }
        }
        m_fixtures[QStringLiteral("document")] = doc;
        m_fixtures[QStringLiteral("archive120")] = archive(QStringLiteral("many"), QStringLiteral("many.zip"), 120);
        // All the archives have zip content whatever the suffix; the names differ in letter case
        // here and in a doubled suffix below.
        m_fixtures[QStringLiteral("comic")] = archive(QStringLiteral("comic"), QStringLiteral("x.CBZ"), 3);
        m_fixtures[QStringLiteral("zip")] = archive(QStringLiteral("zip"), QStringLiteral("x.zip"), 3);
        m_fixtures[QStringLiteral("double")] = archive(QStringLiteral("double"), QStringLiteral("a.cbz.zip"), 3);
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlimagecontrols, Setup)
#include "tst_qmlimagecontrols.moc"
