#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The manage and extension pages run on the real settings object, in a data folder of
// their own; the services they call are stood in by the tests.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() { lmcPrepareQuickTestData(m_tmp.path()); }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("testDataFolder"), m_tmp.path());
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsmanage, Setup)
#include "tst_qmlsettingsmanage.moc"
