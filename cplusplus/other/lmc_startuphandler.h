#pragma once

#include "other/startuphandler/lmc_damageddatabase.h"

#include <QObject>
#include <QStringList>

class LMCValidate;

// Prepares the configuration before the interface starts: the named database
// connections, the fresh set-up of a first start, the version checks, the interface
// variant chosen for this start, and the console modes.
class LMCStartupHandler : public QObject {

    Q_OBJECT

public:
    LMCStartupHandler(bool showWizard, bool skipWizard, QObject *parent = nullptr);

    // 0: same version (or unknown), 1: fresh install, 2: updated
    int performChecksAndUpdates();

    // The data folder (LMCDataFolder) and its connections (LMCDatabaseConnections), for
    // main and the console modes; the steps below this handler use those directly.
    static void setupFresh();
    static void closeDataFolder();
    static void setupDatabaseConnections();

    // Applies a configuration archive staged for an import, before any database opens:
    // true when none was staged or it was applied whole.
    static bool applyStagedImport();

    // A singleton belongs to the thread that makes it, and so do its timers, children
    // and the connections made to it. Those the image workers and providers use are
    // made on the GUI thread before any worker can ask; the settings must have been
    // read, since the image cache takes its budget from them.
    static void createThreadAffineSingletons();

    void showStartupWizard(bool freshInstall);

    // false when the export or import failed or was refused (a cancel is no failure)
    bool exportConfigConsole(QString path);
    bool importConfigConsole(const QString &path);
    void resetConfigConsole();
    void showInfoConsole();

    // The SQLite driver to use, empty when there is none.
    static QString sqliteDriver();

    QStringList knownVersions() const { return m_knownVersions; }

private:
    // settings.db of older versions becomes the user settings database; false when it
    // could not be backed up or copied (it is left as it is then)
    bool adoptLegacySettings();
    void updateSettings(const QString &storedVersion, LMCValidate &validate);
    void checkShortcutsDatabase(LMCValidate &validate);
    // A database that cannot be used is kept aside and its template takes its place,
    // said on screen once the interface listens.
    void recoverDamagedDatabase(LMCDamagedDatabase::Kind kind);
    void addMissingSettingsTables(LMCValidate &validate);
    void applyNextStartupVariant();

    QStringList m_knownVersions;
    bool m_showWizard;
    bool m_skipWizard;
};
