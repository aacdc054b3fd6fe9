#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testfiles.h"
#include "../../../helpers/lmc_testvideo.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The items that play media. They run on a real display: with the software scene
// graph of the offscreen platform, Qt 6.4's video sink corrupts memory around the
// end of a clip.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QVariantMap m_fixtures;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());

        // a second of video: red, then green, then blue
        QList<QColor> colours;
        for(const QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            for(int i = 0; i < 4; ++i)
                colours.append(c);
        m_fixtures["video"] = m_tmp.filePath("clip 100% #1.avi");
        lmcWriteTestVideo(m_fixtures["video"].toString(), {64, 48}, 12, colours);
        m_fixtures["videoBroken"] = lmcWriteTestFile(m_tmp, "broken.avi", QByteArray(4096, '\x5a'));
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmedia, Setup)
#include "tst_qmlmedia.moc"
