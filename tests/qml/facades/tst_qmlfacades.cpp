/*
 * Runs the QML tests of the script singletons with a helper object, `tester`, that emits the
 * services' signals from C++ and counts the internal commands arriving at the shortcut service.
 * Setup prepares the data folder once and then gives the same helper to each engine.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsfilemanagement.h"
#include "singletons/scripts/lmc_scriptsshortcuts.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Lets QML make the shortcut service emit, and counts what reaches the service.
class Tester : public QObject {
    Q_OBJECT

public:
    // Runs while Setup is being built, so the shortcut service is reached before
    // applicationAvailable().
    Tester() {
        connect(&LMCScriptsShortcuts::get(), &LMCScriptsShortcuts::executeInternalCommand, this, [this]() { ++m_commands; });
    }
    Q_INVOKABLE void emitContextMenuAt(QPoint pos) { Q_EMIT LMCScriptsShortcuts::get().sendShortcutShowGlobalContextMenuAt(pos); }
    Q_INVOKABLE int commandsAtService() const { return m_commands; }
    Q_INVOKABLE void emitScaleCompleted(bool success) { Q_EMIT LMCScriptsFileManagement::get().scaleCompleted(success); }

private:
    // Never reset, so a test has to compare the count before and after its action.
    int m_commands = 0;
};

// A data folder of its own and the connection "settings", as start-up provides them.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->rootContext()->setContextProperty("tester", &m_tester); }

private:
    Tester m_tester;
};

QUICK_TEST_MAIN_WITH_SETUP(qmlfacades, Setup)
#include "tst_qmlfacades.moc"
