/*
 * Brings the user's settings and shortcuts databases in line with the running version at start-up,
 * and answers console requests to export, import, reset or show the configuration.
 * performChecksAndUpdates is the main path: it replaces a damaged settings file, chooses between a
 * fresh setup, an update and no change, then turns to the shortcuts, missing tables and a pending
 * interface choice. The steps share the named connections "settings" and "shortcuts", so a step
 * that replaces a file has to close its connection first. A console import goes through a staging
 * file, which applyStagedImport puts in place.
 */
#include "other/lmc_startuphandler.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "images/lmc_imagecache.h"
#include "other/lmc_configarchive.h"
#include "other/lmc_datafolder.h"
#include "other/lmc_singleinstance.h"
#include "other/startuphandler/lmc_databasebackup.h"
#include "other/startuphandler/lmc_databaseconnections.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "other/startuphandler/lmc_damageddatabase.h"
#include "other/startuphandler/lmc_migrateimageplugins.h"
#include "other/startuphandler/lmc_migratesettings.h"
#include "other/startuphandler/lmc_migrateshortcuts.h"
#include "other/startuphandler/lmc_migrationplan.h"
#include "other/startuphandler/lmc_validate.h"
#include "other/startuphandler/lmc_wizard.h"
#include "singletons/engines/lmc_settings.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "singletons/scripts/lmc_scriptsconfig.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Compared as plain text with the version stored in each database. Any difference counts as a
// change at first; LMCMigrationPlan then sorts out the versions that are newer than this one.
const QString runningVersion = QStringLiteral(LUMENTO_VERSION);

// The flush makes a prompt without a line end, such as the one in confirm, appear before the
// program waits for input.
void out(const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

void outLine(const QString &text = QString()) { out(text + QLatin1Char('\n')); }

void header() {
    outLine();
    outLine(QStringLiteral("Lumento v") + runningVersion);
    outLine();
}

// "Continue? [yN] ": only y or yes, in any letter case, goes on
bool confirm() {
    out(QStringLiteral("Continue? [yN] "));
    std::string line;
    // When the input has ended, line stays empty, which counts as a no. A script without input
    // therefore cancels the request and does not hang.
    std::getline(std::cin, line);
    const QString answer = QString::fromLocal8Bit(line.c_str()).trimmed().toLower();
    if(answer == QLatin1String("y") || answer == QLatin1String("yes"))
        return true;
    outLine();
    outLine(QStringLiteral("> Cancelling request... Goodbye."));
    outLine();
    return false;
}

} // namespace

LMCStartupHandler::LMCStartupHandler(bool showWizard, bool skipWizard, QObject *parent)
    : QObject(parent), m_showWizard(showWizard), m_skipWizard(skipWizard) {

    // The message box needs a QApplication, so under a plain QCoreApplication the cast gives null
    // and the problem is reported in the log alone. The process ends here, before any member could
    // try to open a database.
    if(sqliteDriver().isEmpty()) {
        if(qobject_cast<QApplication *>(QCoreApplication::instance()))
            QMessageBox::critical(nullptr, QCoreApplication::translate("LMCStartup", "SQLite error"),
                                  QCoreApplication::translate("LMCStartup", "You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!"));
        qCritical() << "ERROR: SQLite driver not available. Available drivers are:" << QSqlDatabase::drivers().join(QStringLiteral(","));
        qCritical() << "Lumento cannot function without SQLite available.";
        std::exit(0);
    }

    // The settings, image plug-in and shortcuts migrations all get this same list, together with
    // the version they start from. LMCMigrationPlan::choose also needs it to recognise a version
    // newer than the known ones.
    m_knownVersions = {"4.0", "4.1", "4.2",   "4.3", "4.4",   "4.5",   "4.6", "4.7", "4.8", "4.8.1",
                       "4.9", "4.9.1", "4.9.2", "5.0", "5.1", "5.2", "5.3", "5.4", "5.4.1"};
}

QString LMCStartupHandler::sqliteDriver() { return LMCDatabaseConnections::sqliteDriver(); }

void LMCStartupHandler::setupDatabaseConnections() { LMCDatabaseConnections::setup(); }

void LMCStartupHandler::setupFresh() { LMCDataFolder::setupFresh(); }

void LMCStartupHandler::closeDataFolder() { LMCDataFolder::close(); }

bool LMCStartupHandler::applyStagedImport() {
    // Noted before applyStaged, because the check below has to tell "applied and gone" from
    // "nothing was staged". In both cases the file is missing afterwards, but only the first one
    // brought values to validate.
    const bool staged = QFileInfo::exists(LMCConfigArchive::stagingFile());
    if(!LMCConfigArchive::applyStaged())
        return false;
    // what an archive brings is held to the catalogue as a check of the configuration
    // holds it: a value no setting can take goes back to its default
    if(staged && !QFileInfo::exists(LMCConfigArchive::stagingFile()) && QFileInfo::exists(LMCConfigFiles::get().userSettingsDbFile())) {
        setupDatabaseConnections();
        QStringList repairs;
        LMCValidate().validateSettingsValues(&repairs);
        for(const QString &r : std::as_const(repairs))
            qWarning().noquote() << "Imported configuration:" << r;
        // Closes the connection that was set up for the validation. The false keeps database()
        // from opening it again just to close it.
        QSqlDatabase::database(QStringLiteral("settings"), false).close();
    }
    return true;
}

// Returns 0 when no update was due, 1 after a fresh setup and 2 when the settings came from
// another version that is not newer. The 2 says that an update was due, not that it succeeded:
// updateSettings gives up without a backup, and the result stays the same.
int LMCStartupHandler::performChecksAndUpdates() {
    qDebug() << "";

    closeDataFolder();
    // before anything reads the settings: the thumbnail folder and the version below
    recoverDamagedDatabase(LMCDamagedDatabase::Kind::Settings);
    LMCValidate validate;
    validate.validateDirectories(LMCValidate::configuredThumbnailFolder());

    const LMCConfigFiles &paths = LMCConfigFiles::get();
    QString storedVersion;
    int result = 0;

    if(QFileInfo::exists(paths.userSettingsDbFile())) {
        setupDatabaseConnections();
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
        if(db.isOpen()) {
            QSqlQuery query(db);
            if(query.exec(QStringLiteral("SELECT `value` FROM general WHERE `name`='Version'"))) {
                // An update is assumed until the stored version proves equal. A settings table
                // without a Version row therefore stays at 2 with an empty storedVersion and is
                // migrated, while a failed query gives 0 and leaves the data alone.
                result = 2;
                if(query.next()) {
                    storedVersion = query.value(0).toString();
                    if(storedVersion == runningVersion)
                        result = 0;
                }
            } else {
                qWarning() << "Unable to check for generalVersion setting";
                result = 0;
            }
            // The query holds on to the connection, so its statement is released before the
            // connection is closed.
            query.clear();
            db.close();
        } else {
            qWarning() << "Unable to check old version number:" << db.lastError().text();
            qWarning() << "Assuming we came from and are on the current version";
            result = 0;
        }
        // settings of a newer version are left as they are, and this is no update
        if(result == 2 && LMCMigrationPlan::choose(storedVersion, m_knownVersions).kind == LMCMigrationPlan::Kind::Newer) {
            qWarning() << "The settings were written by a newer version:" << storedVersion << "- leaving them unchanged";
            result = 0;
        }
        // With no update due, the wizard comes up only on request. When an update is due, the
        // block for result 2 decides about the wizard itself, so it is not shown twice.
        if(result == 0 && m_showWizard)
            showStartupWizard(false);
    } else if(!QFileInfo::exists(paths.legacySettingsDbFile()) || !adoptLegacySettings()) {
        // Reached when there is no settings database and no legacy one could be adopted. The
        // return below ends the start-up work here: the shortcuts, table and interface variant
        // steps further down are not run for a fresh setup.
        setupFresh();
        setupDatabaseConnections();
        if(!m_skipWizard)
            showStartupWizard(true);
        return 1;
    } else {
        // The same version adoptLegacySettings writes into the copy. Setting it here lets the
        // migration start from there in this run even if marking the copy failed, which is merely
        // logged.
        storedVersion = QStringLiteral("4.8.1");
        result = 2;
    }

    if(result == 2) {
        setupDatabaseConnections();
        updateSettings(storedVersion, validate);
        // An explicit request to show the wizard wins over skipping it: with both flags set the
        // condition is true. On a fresh setup the skip flag alone decides.
        if(!m_skipWizard || m_showWizard)
            showStartupWizard(false);
    }

    checkShortcutsDatabase(validate);
    // after the migration, which may make the table of an older version
    recoverDamagedDatabase(LMCDamagedDatabase::Kind::Shortcuts);
    addMissingSettingsTables(validate);
    applyNextStartupVariant();
    return result;
}

// Swaps a database that cannot be used for its default and tells the user where the damaged file
// went. An empty answer from problem() means the file is fine and nothing is touched. If the
// replacement fails, the file stays in use and only the log mentions it here.
void LMCStartupHandler::recoverDamagedDatabase(LMCDamagedDatabase::Kind kind) {
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    const bool settings = kind == LMCDamagedDatabase::Kind::Settings;
    const QString file = settings ? paths.userSettingsDbFile() : paths.shortcutsDbFile();
    const QString connection = settings ? QStringLiteral("settings") : QStringLiteral("shortcuts");

    const QString why = LMCDamagedDatabase::problem(file, kind);
    if(why.isEmpty())
        return;
    qWarning().noquote() << "The database" << file << "cannot be used:" << why;

    // an open connection would go on reading the file under its new name
    if(QSqlDatabase::contains(connection))
        QSqlDatabase::database(connection, false).close();
    QString error;
    const QString aside = LMCDamagedDatabase::replace(file, kind, &error);
    if(aside.isEmpty()) {
        // the store says it on screen when it meets the file
        qWarning().noquote() << "Unable to replace the damaged database" << file << "by its default:" << error;
        return;
    }
    qWarning().noquote() << "The damaged database was kept as" << aside << "and the default one put in its place";

    // The two values go into the text through one arg call, which fills both places in a single
    // pass. Chained calls would also replace a "%2" that happened to be part of the reason.
    const QString kept = QDir::toNativeSeparators(QDir::cleanPath(aside));
    if(settings)
        Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
            QCoreApplication::translate("LMCStartup", "Settings database damaged"),
            QCoreApplication::translate("LMCStartup", "The default settings are in use: the settings database could not be used (%1). "
                                                      "The damaged file was kept as %2.")
                .arg(why, kept));
    else
        Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
            QCoreApplication::translate("LMCStartup", "Shortcuts database damaged"),
            QCoreApplication::translate("LMCStartup", "The default shortcuts are in use: the shortcuts database could not be used (%1). "
                                                      "The damaged file was kept as %2.")
                .arg(why, kept));
}

// A settings table that is gone would make every change of its category look stored
// while it is not: the tables come back empty, and their settings at their defaults.
void LMCStartupHandler::addMissingSettingsTables(LMCValidate &validate) {
    // SQLite by default creates a missing file when it opens a connection, so the file is looked
    // for first.
    if(!QFileInfo::exists(LMCConfigFiles::get().userSettingsDbFile()))
        return;
    // Relies on the "settings" connection being registered. Both ways through
    // performChecksAndUpdates that lead here have called setupDatabaseConnections by then;
    // database() opens the connection again if it was closed.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
    if(!db.isOpen())
        return;
    const QStringList tables = db.tables();
    bool missing = false;
    // One absent table is enough to start the repair, which then covers the whole database. With
    // all tables present the validation, and its cost at each start, is skipped.
    for(const LMCSettings::Setting &s : LMCSettings::settings())
        missing = missing || !tables.contains(QLatin1String(s.table));
    if(!missing)
        return;
    QStringList repairs;
    validate.validateSettingsDatabase(&repairs);
    for(const QString &r : std::as_const(repairs))
        qWarning().noquote() << "Repaired:" << r;
}

// Moves the legacy settings database to its present place. False means that no copy was put in
// place and the legacy file is still where it was; the caller then sets up a fresh configuration.
// The legacy file is deleted last, after the finished copy carries its final name.
bool LMCStartupHandler::adoptLegacySettings() {
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    const QString legacy = paths.legacySettingsDbFile();
    const QString target = paths.userSettingsDbFile();
    QString error;
    if(!LMCDatabaseBackup::backup(legacy, &error)) {
        qWarning() << "Unable to back up the old settings database, leaving it as it is:" << error;
        return false;
    }

    // the copy takes its place whole, marked with the version it is migrated from, so
    // that a start stopped half way continues from there
    const QString part = target + QStringLiteral(".part");
    // A start that was stopped may have left a part file behind, and QFile::copy refuses to
    // overwrite an existing file.
    QFile::remove(part);
    if(!QFile::copy(legacy, part)) {
        qWarning() << "Unable to copy the old settings database to" << part;
        return false;
    }
    // The copy takes over the permissions of its source. Without write access for the owner, a
    // read-only legacy file would give a database that can be neither marked nor migrated.
    QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A connection name of its own keeps this short visit apart from the "settings" connection.
    // The block ends the life of db before removeDatabase, which requires that no object still
    // uses the connection.
    const QString name = QStringLiteral("legacysettings");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(sqliteDriver(), name);
        db.setDatabaseName(part);
        if(!db.open() || !LMCDatabaseTemplate::storeSettingsVersion(db, QStringLiteral("4.8.1")))
            qWarning() << "Unable to mark the old settings with their version:" << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // QFile::rename does not replace an existing file. That suits the caller, which comes here
    // only when the target does not exist.
    if(!QFile::rename(part, target)) {
        qWarning() << "Unable to move" << part << "to" << target;
        QFile::remove(part);
        return false;
    }
    // A legacy file that cannot be deleted is no failure: the next start finds the new database
    // first and does not look at the old one.
    if(!QFile::remove(legacy))
        qWarning() << "Unable to remove the old settings database:" << legacy;
    return true;
}

// Without a backup nothing is migrated and the stored version stays as it was, so the next start
// finds the same difference and tries again.
void LMCStartupHandler::updateSettings(const QString &storedVersion, LMCValidate &validate) {
    qDebug() << "updating from version" << storedVersion;
    QString error;
    if(!LMCDatabaseBackup::backup(LMCConfigFiles::get().userSettingsDbFile(), &error)) {
        qWarning() << "Unable to back up the settings database, not migrating it:" << error;
        return;
    }
    // the checks and the image formats' files go before the commit that stores the new
    // version, so that a start stopped on the way does all of it again
    LMCMigrateSettings::migrate(storedVersion, m_knownVersions, [&]() {
        validate.validateSettingsDatabase();
        validate.validateSettingsValues();
        LMCMigrateImagePlugins::migrate(storedVersion, m_knownVersions);
    });
}

// Creates the shortcuts database from the built-in template when it is missing, and otherwise
// migrates it when its version differs. A new copy needs no migration, so that case returns at
// once.
void LMCStartupHandler::checkShortcutsDatabase(LMCValidate &validate) {
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    if(!QFileInfo::exists(paths.shortcutsDbFile())) {
        if(!LMCDatabaseTemplate::copyCurrent(QStringLiteral(":/shortcuts.db"), paths.shortcutsDbFile()))
            qWarning() << "Unable to create shortcuts database";
        return;
    }

    // Registered only when missing, since addDatabase with a name in use would replace the
    // existing connection.
    if(!QSqlDatabase::contains(QStringLiteral("shortcuts")))
        QSqlDatabase::addDatabase(sqliteDriver(), QStringLiteral("shortcuts")).setDatabaseName(paths.shortcutsDbFile());
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"));
    QString shortcutVersion;
    bool update = false;
    if(db.isOpen()) {
        QSqlQuery query(db);
        if(query.exec(QStringLiteral("SELECT `value` FROM config WHERE `name`='version'"))) {
            // A missing version row leaves update at false, so the file is not migrated. This
            // differs from the settings, where a missing row counts as an update. A failed query
            // or a connection that did not open also ends without one.
            if(query.next() && query.value(0).toString() != runningVersion) {
                update = true;
                shortcutVersion = query.value(0).toString();
            }
        } else {
            qWarning() << "Unable to check for version value";
        }
        query.clear();
    } else {
        qWarning() << "Unable to check old version number:" << db.lastError().text();
        qWarning() << "Assuming we came from and are on the current version";
    }
    // Closed before the backup copies the file and the migration works on it.
    db.close();
    if(!update)
        return;

    if(LMCMigrationPlan::choose(shortcutVersion, m_knownVersions).kind == LMCMigrationPlan::Kind::Newer) {
        qWarning() << "The shortcuts were written by a newer version:" << shortcutVersion << "- leaving them unchanged";
        return;
    }
    qDebug() << "updating shortcuts from version" << shortcutVersion;
    QString error;
    if(!LMCDatabaseBackup::backup(paths.shortcutsDbFile(), &error)) {
        qWarning() << "Unable to back up the shortcuts database, not migrating it:" << error;
        return;
    }
    // the migration stores the new version with its steps
    if(!LMCMigrateShortcuts::migrate(shortcutVersion, m_knownVersions))
        qWarning() << "ERROR storing version number in shortcut database";
    validate.validateShortcutsDatabase();
    // The file may be checked for damage and replaced right after this method, so no connection
    // should be left open on it. The false avoids opening it just for the close.
    QSqlDatabase::database(QStringLiteral("shortcuts"), false).close();
}

// Carries out a choice left for the next start: the trimmed text of a small file in the cache
// folder becomes the InterfaceVariant setting. The file is removed afterwards, even when it could
// not be read or stored, so that the choice is applied once and does not override later changes.
void LMCStartupHandler::applyNextStartupVariant() {
    const QString path = LMCConfigFiles::get().cacheDir() + QStringLiteral("/nextstartupvariant");
    QFile file(path);
    if(!file.exists())
        return;

    if(file.open(QIODevice::ReadOnly)) {
        const QString variant = QString::fromUtf8(file.readAll()).trimmed();
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`, `value`, `datatype`) VALUES ('InterfaceVariant', :val, 'string')"));
        // Binding the value keeps quotes in the file's text from being read as part of the
        // statement.
        query.bindValue(QStringLiteral(":val"), variant);
        if(!query.exec())
            qWarning() << "Unable to store interface selection:" << query.lastError().text();
    } else {
        qWarning() << "Unable to read file to set new interface variant";
    }
    file.close();
    // a broken file is tried once only
    if(!file.remove()) {
        qWarning() << "Unable to remove file at:" << path;
        qWarning() << "Interface variant will be re-set again next time";
    }
}

void LMCStartupHandler::showStartupWizard(bool freshInstall) {
    qDebug() << "";
    // every choice is stored as it is made: how the wizard ends does not matter
    LMCWizard wizard(freshInstall);
    // exec returns when the wizard is closed, so the start-up steps after it already see the
    // choices stored there.
    wizard.exec();
}

// Returns true when the user declines to overwrite, as cancelling is no error; false means that
// the export itself failed. The ending is compared with its letter case: "a" becomes "a.lmt", and
// "a.LMT" becomes "a.LMT.lmt".
bool LMCStartupHandler::exportConfigConsole(QString path) {
    header();
    // the question is about the file that will be written, and only that one is replaced
    if(!path.endsWith(QLatin1String(".lmt")))
        path += QStringLiteral(".lmt");
    if(QFileInfo::exists(path)) {
        outLine(QStringLiteral("> The specified file exists already and will be overwritten."));
        outLine();
        if(!confirm())
            return true;
    }
    out(QStringLiteral(" > Exporting configuration to ") + path + QStringLiteral("... "));
    const bool ok = LMCScriptsConfig::get().exportConfigTo(path);
    outLine(ok ? QStringLiteral("done! Goodbye.") : QStringLiteral("failed! Goodbye."));
    outLine();
    return ok;
}

// Works in two stages: importConfigFrom checks the archive and stages it, then applyStagedImport
// replaces the configuration. False stands for a missing file, a running viewer, a refused archive
// or a failed import; a declined question gives true.
bool LMCStartupHandler::importConfigConsole(const QString &path) {
    header();
    // Prints the reason and returns false, so that a caller can leave with "return stop(...)". It
    // promises an unchanged configuration and may therefore be used only before applyStagedImport.
    auto stop = [](const QString &why) {
        outLine(QStringLiteral("> ERROR: ") + why);
        outLine(QStringLiteral("> Nothing was imported, the configuration is unchanged. Goodbye."));
        outLine();
        return false;
    };
    if(!QFileInfo::exists(path)) {
        outLine(QStringLiteral("> ERROR: The specified file could not be found."));
        outLine(QStringLiteral("> Stopping here... Goodbye."));
        outLine();
        return false;
    }
    // The viewer keeps its databases open and writes them until it ends: replaced under
    // it, every later change of its would be lost, or undo the import.
    const QString viewerRuns = QStringLiteral("Lumento is running. Close it, then import again.");
    if(LMCSingleInstance::viewerRunning())
        return stop(viewerRuns);

    // one question, asked once the archive has been checked, naming what it would run
    bool asked = false;
    QString reason;
    // The function passed here asks the question, and its answer decides whether the import goes
    // on. The variable asked records that it ran at all, since an archive can be refused before
    // any question.
    const LMCScriptsConfig::Import staged = LMCScriptsConfig::get().importConfigFrom(path, [&asked](const QStringList &effects) {
        asked = true;
        outLine(QStringLiteral("> This will overwrite the existing configuration with the"));
        outLine(QStringLiteral("  configuration found in the specified file."));
        outLine(QStringLiteral("> This step cannot be undone."));
        outLine();
        if(!effects.isEmpty()) {
            outLine(QStringLiteral("> Besides the settings, the configuration in the file does the following:"));
            for(const QString &e : effects)
                outLine(QStringLiteral("    ") + e);
            outLine();
        }
        return confirm();
    }, &reason);
    if(staged == LMCScriptsConfig::Import::Declined)
        return true;
    // confirm prints a blank line only when the user cancels, so after a yes the spacing is added
    // here.
    if(asked)
        outLine();
    if(staged == LMCScriptsConfig::Import::Refused)
        return stop(reason.isEmpty() ? QStringLiteral("The file cannot be imported.") : reason);
    // started while the question waited: what was just staged is taken back
    if(LMCSingleInstance::viewerRunning()) {
        // Left in place, the staged archive would be applied by a later start, although the user
        // has just been told that nothing was imported.
        QFile::remove(LMCConfigArchive::stagingFile());
        return stop(viewerRuns);
    }
    outLine(QStringLiteral("> Importing configuration from ") + path + QStringLiteral("... "));
    outLine(QStringLiteral("> Backup copied to temporary location."));
    const bool ok = applyStagedImport();
    outLine(ok ? QStringLiteral("> Import done. Goodbye.") : QStringLiteral("> IMPORT FAILED. Goodbye."));
    outLine();
    return ok;
}

void LMCStartupHandler::resetConfigConsole() {
    header();
    outLine(QStringLiteral("> This will reset Lumento to its default state."));
    outLine(QStringLiteral("> This step cannot be undone."));
    outLine();
    // A no leaves the configuration untouched; confirm has already printed the farewell.
    if(!confirm())
        return;
    outLine();
    out(QStringLiteral(" > Resetting to default configuration... "));
    setupFresh();
    outLine(QStringLiteral("done! Goodbye."));
    outLine();
}

void LMCStartupHandler::showInfoConsole() {
    outLine();
    outLine(QStringLiteral(" ** Lumento configuration:"));
    outLine();
    outLine(LMCScriptsConfig::get().getConfigInfo(false));
}

// A QObject belongs to the thread that creates it. The results of get() are dropped on purpose:
// the calls are there so that objects not yet made are created in the calling thread. Call this
// before another thread can ask for one of them first.
void LMCStartupHandler::createThreadAffineSingletons() {
    LMCNotifyCPP::get();
    LMCFileFolderModelCPP::get();
    LMCScriptsFilesPaths::get();
    LMCImageCache::get();
    LMCScriptsColorProfiles::get();
    LMCResolutionCache::get();
}
