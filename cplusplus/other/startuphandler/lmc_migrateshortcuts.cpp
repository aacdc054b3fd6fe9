/*
 * Lifts the shortcuts table to the running version's layout by running, oldest first, the step of
 * each version that follows the stored one. The steps take no arguments and return nothing: each
 * fetches the same named connection, so its statements fall inside the transaction that migrate
 * opened. A step logs its failures and the run goes on; storing the version row and committing
 * decide the result. A step called on its own has no surrounding transaction. The default
 * shortcuts that the first step attaches stay attached until the transaction has ended.
 */
#include "other/startuphandler/lmc_migrateshortcuts.h"

#include "lmc_configfiles.h"
#include "other/startuphandler/lmc_databasebackup.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "other/startuphandler/lmc_migrationplan.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The false keeps Qt from opening the connection here, so migrate can open it itself and report a
// failure. Copies of a QSqlDatabase refer to the same connection.
QSqlDatabase shortcutsDb() { return QSqlDatabase::database(QStringLiteral("shortcuts"), false); }

// A database cannot be detached inside a transaction: migrate400 attaches, migrate detaches.
bool defaultsAttached = false;

// Call only after commit or rollback. The copy of the defaults is deleted last because the
// connection uses that file until it is detached. A failed detach is only logged, and the flag is
// cleared either way.
void detachDefaults(QSqlDatabase &db) {
    if(!defaultsAttached)
        return;
    QSqlQuery query(db);
    if(!query.exec(QStringLiteral("DETACH DATABASE defaultdb")))
        qWarning() << "Unable to detach default database:" << query.lastError().text();
    defaultsAttached = false;
    QFile::remove(LMCDatabaseTemplate::defaultShortcutsCopy());
}

// The connection is closed first because the file beneath it gets replaced, and this function does
// not reopen it. Without a successful backup the old file stays in place.
void replaceTooOld(const QString &oldVersion) {
    qDebug().noquote() << "Old version number if" << oldVersion << " - too old to use migrations. Setting up fresh database.";
    shortcutsDb().close();
    const QString file = LMCConfigFiles::get().shortcutsDbFile();
    QString error;
    if(!LMCDatabaseBackup::backup(file, &error)) {
        qWarning() << "Unable to back up the shortcuts database, leaving it as it is:" << error;
        return;
    }
    if(!LMCDatabaseTemplate::copyCurrent(QStringLiteral(":/shortcuts.db"), file))
        qWarning() << "Unable to create shortcuts database";
}

// Joins several commands in one commands column: "__crop:://::__undoTrash" stands for two commands
// on the same combo.
const QString separator = QStringLiteral(":://::");

} // namespace

bool LMCMigrateShortcuts::migrate(const QString &oldVersion, const QStringList &versions) {
    qDebug() << "args: oldVersion =" << oldVersion;

    const LMCMigrationPlan::Plan plan = LMCMigrationPlan::choose(oldVersion, versions);
    if(plan.kind == LMCMigrationPlan::Kind::TooOld) {
        replaceTooOld(oldVersion);
        // No steps run on the template. Failures in the replacement are logged and do not change
        // this result.
        return true;
    }
    if(plan.kind == LMCMigrationPlan::Kind::Newer) {
        qWarning() << "Shortcuts of a newer version" << oldVersion << "- leaving them unchanged";
        return true;
    }

    QSqlDatabase db = shortcutsDb();
    if(!db.isOpen() && !db.open()) {
        qWarning() << "Unable to open the shortcuts database:" << db.lastError().text();
        return false;
    }
    // Opened before the first step, so a rollback can undo the table changes of all of them. The
    // returns above and here need no detach, as nothing has been attached yet.
    if(!db.transaction()) {
        qWarning() << "Unable to start the shortcuts migration:" << db.lastError().text();
        return false;
    }

    if(plan.unknown)
        qCritical() << "WARNING: The current version number needs to be added to the migrate() functions:" << oldVersion;

    using Step = void (*)();
    // Keys must match the entries of versions character for character. A version without a key is
    // passed over: coming from 4.6, the steps for 4.9.1, 5.0 and 5.3 run. A new step needs its
    // entry here and its version in the list.
    const QHash<QString, Step> steps{{"4.0", migrate400}, {"4.4", migrate440}, {"4.6", migrate460},
                                     {"4.9.1", migrate491}, {"5.0", migrate500}, {"5.3", migrate530}};
    for(int i = plan.first; i < versions.size(); ++i)
        if(const Step step = steps.value(versions[i], nullptr))
            step();

    // The short circuit skips the commit when the version row cannot be stored, so migrated rows
    // never sit under the old version number. The check for an empty list guards last(), which
    // needs at least one element.
    bool ok = LMCDatabaseTemplate::storeShortcutsVersion(db, versions.isEmpty() ? QString() : versions.last()) && db.commit();
    if(!ok) {
        // The error text is read before the rollback, which could replace it.
        qWarning() << "Unable to store the migrated shortcuts, keeping the old ones:" << db.lastError().text();
        db.rollback();
    }
    detachDefaults(db);
    return ok;
}

void LMCMigrateShortcuts::migrate400() {
    qDebug() << "";
    QSqlDatabase db = shortcutsDb();
    QSqlQuery query(db);

    // An existing table ends the step here, so the user's own rows are not mixed with the
    // defaults.
    if(!query.exec(QStringLiteral("SELECT COUNT(name) FROM sqlite_master WHERE type='table' AND name='shortcuts'")) || !query.next()) {
        qWarning() << "Unable to check if shortcuts table exists already:" << query.lastError().text();
        return;
    }
    if(query.value(0).toInt() > 0)
        return;
    query.finish();

    // UNIQUE on combo makes SQLite refuse a second row for the same combo; the later inserts meet
    // this rule.
    query.exec(QStringLiteral("CREATE TABLE 'shortcuts' ('combo' TEXT UNIQUE, 'commands' TEXT, 'cycle' INTEGER, 'cycletimeout' INTEGER, 'simultaneous' INTEGER)"));

    if(!LMCDatabaseTemplate::attachDefaultShortcuts(db))
        return;
    // Set only after a successful attach, so detachDefaults does nothing when there is nothing to
    // detach.
    defaultsAttached = true;

    // SELECT * fills the columns by position, so the defaults table must have the same five
    // columns in the same order as the table created above.
    if(!query.exec(QStringLiteral("INSERT INTO shortcuts SELECT * FROM defaultdb.shortcuts;")))
        qWarning() << "Failed to insert default shortcuts:" << query.lastError().text();
}

// Rewrites the key name Del as Delete, alone or at either end of a combo: "Del+X" becomes
// "Delete+X" and "Ctrl+Del" becomes "Ctrl+Delete". The plus sign in the patterns keeps names
// already written as Delete from matching, so they are not lengthened twice.
void LMCMigrateShortcuts::migrate440() {
    qDebug() << "";
    QSqlDatabase db = shortcutsDb();
    QSqlQuery query(db);

    if(!query.exec(QStringLiteral("Update `shortcuts` SET `combo`='Delete' WHERE `combo`='Del'")))
        qWarning() << "Unable to change 'Del' shortcut to 'Delete':" << query.lastError().text();

    const QList<QPair<QString, QPair<QString, QString>>> passes{
        {QStringLiteral("SELECT `combo` FROM `shortcuts` WHERE combo LIKE 'Del+%'"), {QStringLiteral("Del+"), QStringLiteral("Delete+")}},
        {QStringLiteral("SELECT `combo` FROM `shortcuts` WHERE combo LIKE '%+Del'"), {QStringLiteral("+Del"), QStringLiteral("+Delete")}}};
    for(const auto &[select, replacement] : passes) {
        // The combos are collected and the query finished before any update, so the SELECT is not
        // walking over rows while they change.
        QStringList combos;
        if(query.exec(select))
            while(query.next())
                combos << query.value(0).toString();
        query.finish();
        for(const QString &combo : std::as_const(combos)) {
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE `shortcuts` SET `combo`=:combonew WHERE `combo`=:combo"));
            // Works on a copy because replace() changes the string in place, and the old text is
            // still needed to find the row.
            update.bindValue(QStringLiteral(":combonew"), QString(combo).replace(replacement.first, replacement.second));
            update.bindValue(QStringLiteral(":combo"), combo);
            if(!update.exec())
                qWarning().noquote() << "Unable to update 'Del' to 'Delete' in shortcut" << combo << "::" << update.lastError().text();
        }
    }
}

// Binds __undoTrash to the first of three combos that no other command holds. With Ctrl+Z in use
// elsewhere, Ctrl+Shift+Z is tried next; with all three in use nothing is inserted.
void LMCMigrateShortcuts::migrate460() {
    qDebug() << "";
    QSqlDatabase db = shortcutsDb();
    QSqlQuery query(db);

    // taken: bound to something that is not the undo itself; commands are compared whole
    if(!query.exec(QStringLiteral("SELECT `combo`,`commands` FROM `shortcuts` WHERE `combo` LIKE '%Ctrl%Z'"))) {
        qWarning() << "Unable to query for shortcuts with Ctrl+Z:" << query.lastError().text();
        return;
    }
    QSet<QString> taken;
    while(query.next())
        if(!query.value(1).toString().split(separator).contains(QLatin1String("__undoTrash")))
            taken << query.value(0).toString();
    query.finish();

    for(const char *candidate : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Alt+Shift+Z"}) {
        if(taken.contains(QLatin1String(candidate)))
            continue;
        query.prepare(QStringLiteral("INSERT INTO shortcuts (`combo`,`commands`,`cycle`,`cycletimeout`,`simultaneous`) VALUES(:com,'__undoTrash',1,0,0)"));
        query.bindValue(QStringLiteral(":com"), QLatin1String(candidate));
        if(!query.exec())
            qWarning() << "Unable to insert __undoTrash shortcut";
        // One attempt is enough. If the candidate already carries __undoTrash, the unique combo
        // refuses the insert and the existing row remains.
        return;
    }
}

// Turns the names back to the short forms, including what migrate440 wrote: an old "Ctrl+Del"
// passes through "Ctrl+Delete" and ends as "Ctrl+Del". REPLACE works inside the text, so
// "Ctrl+Escape" becomes "Ctrl+Esc", and rows without the word keep their value.
void LMCMigrateShortcuts::migrate491() {
    qDebug() << "";
    QSqlQuery query(shortcutsDb());
    if(!query.exec(QStringLiteral("Update `shortcuts` SET `combo` = REPLACE(`combo`, 'Escape', 'Esc')")))
        qWarning() << "Error renaming Escape to Esc:" << query.lastError().text();
    if(!query.exec(QStringLiteral("Update `shortcuts` SET `combo` = REPLACE(`combo`, 'Delete', 'Del')")))
        qWarning() << "Error renaming Delete to Del:" << query.lastError().text();
}

// Runs after migrate491, so the combos handed over already use the short key names. Within a list
// the order is a preference: the first command that has a binding supplies the combo.
void LMCMigrateShortcuts::migrate500() {
    qDebug() << "";
    migrate500_helperMoveShortcut({"__crop"}, "CropImage");
    migrate500_helperMoveShortcut({"__export", "__save", "__saveAs"}, "ExportImage");
    migrate500_helperMoveShortcut({"__navigationFloating"}, "FloatingNavigation");
    migrate500_helperMoveShortcut({"__histogram"}, "Histogram");
    migrate500_helperMoveShortcut({"__imgurAnonym", "__imgur"}, "Sendora");
    migrate500_helperMoveShortcut({"__showMapCurrent"}, "MapCurrent");
    migrate500_helperMoveShortcut({"__quickActions"}, "QuickActions");
    migrate500_helperMoveShortcut({"__scale"}, "ScaleImage");
    migrate500_helperMoveShortcut({"__wallpaper"}, "Wallpaper");
}

// If __export is unbound, __save has Ctrl+S and __saveAs has Ctrl+Shift+S, the file receives
// "STR_Ctrl+S" and the rows of both commands go. The commands column is compared whole, so a row
// that joins several commands is neither moved nor deleted.
void LMCMigrateShortcuts::migrate500_helperMoveShortcut(const QStringList &commands, const QString &nameId) {
    qDebug() << "args: commands =" << commands;
    qDebug() << "args: nameId =" << nameId;
    // the settings file of a system extension is named after its id, the MD5 of its folder name
    const QString extensionId = QString::fromLatin1(QCryptographicHash::hash(nameId.toUtf8(), QCryptographicHash::Md5).toHex());
    QSqlDatabase db = shortcutsDb();

    QString combo;
    QStringList bound;
    for(const QString &command : commands) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT `combo` FROM `shortcuts` WHERE `commands`=:cmd"));
        query.bindValue(QStringLiteral(":cmd"), command);
        if(!query.exec()) {
            qWarning() << "Unable to query for" << command << "shortcut:" << query.lastError().text();
            continue;
        }
        if(query.next()) {
            if(combo.isEmpty())
                combo = query.value(0).toString();
            bound << command;
        }
    }
    // With no binding found, the settings file is not touched.
    if(bound.isEmpty())
        return;

    // the binding leaves the table only once the extension has it on disk
    const QString folder = LMCConfigFiles::get().extensionsConfigDir();
    QDir().mkpath(folder);
    {
        QSettings settings(folder + QLatin1Char('/') + extensionId, QSettings::IniFormat);
        settings.setValue(QStringLiteral("ExtShortcut"), QStringLiteral("STR_") + combo);
        // QSettings may delay its writing, so sync() forces it out now and makes status() tell
        // whether the file was really written.
        settings.sync();
        if(settings.status() != QSettings::NoError) {
            qWarning() << "Unable to store the shortcut of extension" << extensionId << "- keeping it in the shortcuts";
            return;
        }
    }

    for(const QString &command : std::as_const(bound)) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM `shortcuts` WHERE `commands`=:cmd"));
        query.bindValue(QStringLiteral(":cmd"), command);
        if(!query.exec())
            qWarning().noquote() << "Unable to remove old shortcut for" << command << ":" << query.lastError().text();
    }
}

// Shift with a digit yields different symbols on different keyboard layouts, so a rating gets
// several combos: rating 2 has Shift+2, Shift+@ and Shift+". A combo the user has already bound
// keeps its commands.
void LMCMigrateShortcuts::migrate530() {
    qDebug() << "";
    static const char *const rows[][2] = {
        {"Shift+0", "__setRating0"}, {"Shift+)", "__setRating0"}, {"Shift+=", "__setRating0"}, {"Shift+1", "__setRating1"},
        {"Shift+!", "__setRating1"}, {"Shift+2", "__setRating2"}, {"Shift+@", "__setRating2"}, {"Shift+\"", "__setRating2"},
        {"Shift+3", "__setRating3"}, {"Shift+#", "__setRating3"}, {"Shift+§", "__setRating3"}, {"Shift+4", "__setRating4"},
        {"Shift+$", "__setRating4"}, {"Shift+5", "__setRating5"}, {"Shift+%", "__setRating5"}};
    for(const auto &[combo, command] : rows) {
        // The § in the table takes more than one byte in UTF-8; read as Latin-1 it would become
        // two characters and never match the key.
        const QString c = QString::fromUtf8(combo);
        if(!helperCheckIfComboPresent(c))
            helperInsertShortcut(c, QLatin1String(command), 1, 0, 0);
    }
}

// A failed query also gives false, so migrate530 then tries the insert, where a unique combo still
// prevents a duplicate.
bool LMCMigrateShortcuts::helperCheckIfComboPresent(const QString &combo) {
    QSqlQuery query(shortcutsDb());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM `shortcuts` WHERE `combo`=:com"));
    query.bindValue(QStringLiteral(":com"), combo);
    if(!query.exec() || !query.next()) {
        qWarning().noquote() << "Failed to check if combo" << combo << "is present:" << query.lastError().text();
        return false;
    }
    return query.value(0).toInt() > 0;
}

// Bound values let combos such as Shift+" go in without escaping. A refused insert is only logged,
// and the caller carries on with its next row.
void LMCMigrateShortcuts::helperInsertShortcut(const QString &combo, const QString &commands, int cycle, int cycletimeout, int simultaneous) {
    QSqlQuery query(shortcutsDb());
    query.prepare(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) VALUES (:com, :cmd, :cyc, :tim, :sim)"));
    query.bindValue(QStringLiteral(":com"), combo);
    query.bindValue(QStringLiteral(":cmd"), commands);
    query.bindValue(QStringLiteral(":cyc"), cycle);
    query.bindValue(QStringLiteral(":tim"), cycletimeout);
    query.bindValue(QStringLiteral(":sim"), simultaneous);
    if(!query.exec())
        qWarning().noquote() << "Failed to enter new shortcut:" << combo << ":" << query.lastError().text();
}
