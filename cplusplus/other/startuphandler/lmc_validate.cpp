/*
 * Checks the configuration folders and the SQLite databases one after the other, mends what it can
 * and collects a sentence for each repair. A missing database file is made anew from its template
 * and its check ends there; one that exists is first tested for being readable and then repaired
 * in place. The user's databases are mostly reached through named connections set up elsewhere,
 * while default tables and allowed ranges are read from scratch copies of shipped databases. The
 * console run calls the checks in a fixed order, prints their repairs and failures and sums them
 * up.
 */
#include "other/startuphandler/lmc_validate.h"

#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "images/lmc_imagelibraries.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "other/startuphandler/lmc_databaseconnections.h"
#include "other/startuphandler/lmc_essentialshortcuts.h"
#include "singletons/engines/lmc_settingupdate.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>

namespace {

// Flushed at once, so a line is out before the next check starts even when stdout is a pipe or a
// file, which would otherwise be buffered in larger blocks.
void outLine(const QString &text = QString()) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// The repair goes to the debug log in either case; the list is optional and may be null.
void noteRepair(QStringList *repairs, const QString &text) {
    qDebug().noquote() << "repaired:" << text;
    if(repairs)
        repairs->append(text);
}

// Callers go on with their checks only for Present. The other two end the check at once, Recreated
// as passed and Failed as not passed.
enum class Template { Present, Recreated, Failed };

// A missing database comes back as its template, current and writable by the owner.
// A database that was missing needs no further checks.
Template recreateIfMissing(const QString &file, const QString &resource, const char *warning, const char *what, QStringList *repairs) {
    // Whatever exists at the path counts as present, a folder too. Whether it really is a database
    // shows only in openReadable.
    if(QFileInfo::exists(file))
        return Template::Present;
    if(!LMCDatabaseTemplate::copyCurrent(resource, file)) {
        qWarning().noquote() << warning;
        return Template::Failed;
    }
    noteRepair(repairs, QStringLiteral("%1 was missing, made anew: %2").arg(QLatin1String(what), QDir::cleanPath(file)));
    return Template::Recreated;
}

// Opens the connection and makes sure SQLite can read what it points at: a file that
// is no database, or a damaged one, still opens, and only fails at the first query.
bool openReadable(QSqlDatabase &db) {
    // an open connection stays as it is: opening again would end its transaction
    if(!db.isOpen() && !db.open()) {
        qWarning() << "Error opening database:" << db.lastError().text();
        return false;
    }
    QString problem;
    {
        // quick_check answers with the single row "ok" for a sound database and otherwise with
        // rows naming the problems, of which the first is enough for the warning. The block ends
        // the query before the connection may be closed below.
        QSqlQuery query(db);
        if(!query.exec(QStringLiteral("PRAGMA quick_check")))
            problem = query.lastError().text();
        else if(!query.next())
            problem = QStringLiteral("no result of the integrity check");
        else if(query.value(0).toString() != QLatin1String("ok"))
            problem = query.value(0).toString();
    }
    if(problem.isEmpty())
        return true;
    qWarning() << "Database cannot be read:" << db.databaseName() << "-" << problem;
    // This also closes a connection that was already open when the caller passed it in, so whoever
    // uses it next has to open it again.
    db.close();
    return false;
}

// "defaultsettings" and "checksettings" are ours: reused when they exist, added otherwise.
QSqlDatabase workingConnection(const QString &name) {
    // The false keeps database() from opening the connection: a reused one may still name the file
    // of an earlier call, and callers set the new file before they open it.
    if(QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    return QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
}

// A table name cannot be bound as a parameter the way a value can, so the driver quotes it before
// it is put into the SQL text.
QString tableIdentifier(const QSqlDatabase &db, const QString &name) {
    return db.driver()->escapeIdentifier(name, QSqlDriver::TableName);
}

// One row in the new layout, held in memory while the table is emptied and filled again. desc and
// close stay QVariant so that they are written back as they were read, NULL included.
struct ContextMenuEntry {
    QString command;
    QString arguments;
    QString icon;
    QVariant desc;
    QVariant close;
};

// The old layout kept the whole command line in the command column.
bool convertOldContextMenuEntries(QSqlDatabase &db, int &converted) {
    // Reads all rows, deletes them and inserts them again in the new layout. A failure after the
    // DELETE leaves the table empty or half filled, so this has to run inside a transaction that
    // the caller rolls back. The count in converted is set only on success.
    QList<ContextMenuEntry> entries;
    {
        QSqlQuery query(db);
        // The rows are inserted again in the order they are read, so sorting by rowid keeps the
        // entries in their old sequence.
        if(!query.exec(QStringLiteral("SELECT command,desc,close FROM `entries` ORDER BY rowid"))) {
            qWarning() << "Error getting old 'command' data:" << query.lastError().text();
            return false;
        }
        while(query.next()) {
            // The text up to the first space is the command, the rest the arguments: "gimp -n
            // file" gives "gimp" and "-n file". Keeping empty parts means that an empty command
            // still yields one element for takeFirst, and that double spaces within the arguments
            // survive the join.
            QStringList parts = query.value(0).toString().split(QLatin1Char(' '), Qt::KeepEmptyParts);
            ContextMenuEntry e;
            e.command = parts.takeFirst();
            e.arguments = parts.join(QLatin1Char(' '));
            e.desc = query.value(1);
            e.close = query.value(2);
            entries.append(e);
        }
    }

    // An empty table needs no icons, so the image libraries are not loaded for it.
    if(!entries.isEmpty()) {
        // the image services load the image libraries' rules first
        LMCImageLibraries::ensureInitialised();
        LMCScriptsImages &images = LMCScriptsImages::get();
        for(ContextMenuEntry &e : entries) {
            // The icon is looked up by the bare command, which is why the split has to come first.
            // Without a match e.icon stays null and is stored as '' further down.
            const QString path = images.getIconPathFromTheme(e.command);
            if(!path.isEmpty())
                e.icon = images.loadIconAndConvertToBase64(path);
        }
    }

    QSqlQuery query(db);
    if(!query.exec(QStringLiteral("DELETE FROM `entries`"))) {
        qWarning() << "Error removing old data:" << query.lastError().text();
        return false;
    }
    // a null text would be stored as NULL: no icon or no arguments is ''
    const auto text = [](const QString &t) { return t.isNull() ? QStringLiteral("") : t; };
    for(const ContextMenuEntry &e : std::as_const(entries)) {
        query.prepare(QStringLiteral("INSERT INTO `entries` (command, arguments, desc, close, icon) VALUES (:cmd, :arg, :desc, :close, :icn)"));
        query.bindValue(QStringLiteral(":cmd"), e.command);
        query.bindValue(QStringLiteral(":arg"), text(e.arguments));
        query.bindValue(QStringLiteral(":desc"), e.desc);
        query.bindValue(QStringLiteral(":close"), e.close);
        query.bindValue(QStringLiteral(":icn"), text(e.icon));
        if(!query.exec()) {
            qWarning() << "Error adding new data:" << query.lastError().text();
            return false;
        }
    }
    converted = int(entries.length());
    return true;
}

// Without a single binding no key does anything: the default bindings come back,
// into a table made as the template makes it when there is none.
bool restoreMissingBindings(QSqlDatabase &db, QStringList *repairs) {
    {
        // A failing count, as with a missing table, is treated like a count of zero: both go on to
        // the restore.
        QSqlQuery query(db);
        if(query.exec(QStringLiteral("SELECT COUNT(*) FROM shortcuts")) && query.next() && query.value(0).toLongLong() > 0)
            return true;
    }
    qWarning() << "No shortcuts found, restoring the default shortcuts";
    if(!LMCDatabaseTemplate::attachDefaultShortcuts(db))
        return false;
    // the template's own statement, when the table is missing altogether
    QString create;
    {
        // sqlite_master keeps the text of each CREATE statement. The NOT EXISTS makes this query
        // return no row when the user's database has the table already, so create then stays empty
        // and nothing is created below.
        QSqlQuery query(db);
        if(query.exec(QStringLiteral("SELECT sql FROM defaultdb.sqlite_master WHERE type='table' AND name='shortcuts' AND "
                                     "NOT EXISTS (SELECT 1 FROM main.sqlite_master WHERE type='table' AND name='shortcuts')")) &&
           query.next())
            create = query.value(0).toString();
    }
    QSqlQuery query(db);
    // An empty create skips the CREATE, and a failed CREATE skips the INSERT, so the error
    // reported below belongs to the statement that failed. The columns are named on both sides, so
    // the copy does not depend on their order in the two tables.
    const bool ok = (create.isEmpty() || query.exec(create)) &&
                    query.exec(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) "
                                              "SELECT combo, commands, cycle, cycletimeout, simultaneous FROM defaultdb.shortcuts"));
    if(!ok)
        qWarning() << "Unable to restore the default shortcuts:" << query.lastError().text();
    else
        noteRepair(repairs, QStringLiteral("shortcuts db: no key binding found, the default shortcuts restored"));
    // A statement still active on the attached database would keep it locked, and the DETACH would
    // fail.
    query.finish();
    QSqlQuery detach(db);
    // A failed DETACH is only logged: the result depends on whether the bindings were restored.
    // The file is removed after the DETACH because the connection uses it until then.
    if(!detach.exec(QStringLiteral("DETACH DATABASE defaultdb")))
        qWarning() << "Unable to detach default database:" << detach.lastError().text();
    QFile::remove(LMCDatabaseTemplate::defaultShortcutsCopy());
    return ok;
}

bool addMissingContextMenuColumns(QSqlDatabase &db, QStringList &repairs) {
    // The order counts: adding "arguments" starts the conversion, which writes to both columns, so
    // "icon" has to be there already.
    static const char *const columns[][2] = {{"icon", "TEXT"}, {"arguments", "TEXT"}};
    for(const auto &[column, type] : columns) {
        const QString col = QLatin1String(column);
        {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT COUNT(*) AS count FROM pragma_table_info(:tbl) WHERE name=:col"));
            query.bindValue(QStringLiteral(":tbl"), QStringLiteral("entries"));
            query.bindValue(QStringLiteral(":col"), col);
            if(!query.exec() || !query.next()) {
                qWarning().noquote() << QStringLiteral("Error checking existence of column '%1':").arg(col) << query.lastError().text();
                return false;
            }
            if(query.value(0).toInt() != 0)
                continue;
        }
        {
            QSqlQuery query(db);
            if(!query.exec(QStringLiteral("ALTER TABLE entries ADD COLUMN %1 %2").arg(col, QLatin1String(type)))) {
                qWarning().noquote() << QStringLiteral("Error adding new column '%1':").arg(col) << query.lastError().text();
                return false;
            }
        }
        repairs << QStringLiteral("context menu db: added the missing column '%1'").arg(col);
        // The missing arguments column is what marks the old layout. Entries are therefore split
        // only in the run that adds the column; a table that has it is not split again, which
        // would cut up commands containing spaces.
        if(col == QLatin1String("arguments")) {
            int converted = 0;
            if(!convertOldContextMenuEntries(db, converted))
                return false;
            if(converted > 0)
                repairs << QStringLiteral("context menu db: split the command lines of %1 old entries into command and arguments").arg(converted);
        }
    }
    return true;
}

// A stored value as a repair names it: a line of its own, and not a megabyte long.
QString shownValue(const QString &value) {
    // A text of 45 characters comes out as its first 40 followed by three dots, the closing quote
    // and "(45 characters)"; one of 40 or fewer is just put in quotes. Each branch adds its
    // closing quote, the return the opening one.
    constexpr int shownLength = 40;
    QString shown = value.left(shownLength);
    for(QChar &c : shown)
        if(!c.isPrint())
            c = QLatin1Char('?');
    if(value.length() > shownLength)
        shown += QStringLiteral("...' (%1 characters").arg(value.length()) + QLatin1Char(')');
    else
        shown += QLatin1Char('\'');
    return QLatin1Char('\'') + shown;
}

// Every int setting holds a whole number, every text setting with a set of values one
// of them: the catalogue's own check, as "--setting" asks it. Others go back to their
// default.
bool repairValuesOfWrongKind(QSqlDatabase &db, QStringList *repairs) {
    // Picks the settings that have something to check, the ints and those with a set of choices,
    // and groups them by table, so that each table is read with one query.
    QMap<QString, QList<const LMCSettings::Setting *>> byTable;
    for(const LMCSettings::Setting &s : LMCSettings::settings())
        if(std::holds_alternative<int LMCSettings::*>(s.member) || *s.choices != '\0')
            byTable[QString::fromUtf8(s.table)] << &s;

    const QStringList tables = db.tables();
    bool ok = true;
    for(auto it = byTable.cbegin(); it != byTable.cend(); ++it) {
        // A missing table holds no wrong values, so it is passed over without counting as a
        // failure.
        if(!tables.contains(it.key()))
            continue;
        // All values are read before the first UPDATE, so no reading query is still open on the
        // table while it is changed.
        QHash<QString, QString> stored;
        {
            QSqlQuery query(db);
            if(!query.exec(QStringLiteral("SELECT name,value FROM %1").arg(tableIdentifier(db, it.key())))) {
                qWarning().noquote() << QStringLiteral("Error checking the values of '%1':").arg(it.key()) << query.lastError().text();
                ok = false;
                continue;
            }
            while(query.next())
                stored.insert(query.value(0).toString(), query.value(1).toString());
        }
        for(const LMCSettings::Setting *s : it.value()) {
            // A setting without a row is left out: no default is inserted here, only stored values
            // are corrected.
            const auto found = stored.constFind(QString::fromUtf8(s->row));
            if(found == stored.cend())
                continue;
            // An empty problem means that the value fits. Otherwise the text becomes the reason
            // given in the repair.
            const QString problem = LMCSettingUpdate::kindProblem(*s, *found);
            if(problem.isEmpty())
                continue;
            QSqlQuery query(db);
            query.prepare(QStringLiteral("UPDATE %1 SET value=:val WHERE name=:name").arg(tableIdentifier(db, it.key())));
            query.bindValue(QStringLiteral(":val"), QString::fromUtf8(s->storedDefault));
            query.bindValue(QStringLiteral(":name"), QString::fromUtf8(s->row));
            // A failed update only clears ok. The loop goes on, so one row that cannot be written
            // does not keep the others from being mended.
            if(!query.exec()) {
                qWarning().noquote() << QStringLiteral("Error updating entry '%1':").arg(QLatin1String(s->property)) << query.lastError().text();
                ok = false;
                continue;
            }
            noteRepair(repairs, QStringLiteral("setting %1 held %2, which it cannot take (%3): set to its default '%4'")
                                    .arg(QLatin1String(s->property), shownValue(*found), problem, QString::fromUtf8(s->storedDefault)));
        }
    }
    return ok;
}

} // namespace

LMCValidate::LMCValidate(QObject *parent) : QObject(parent) {}

QString LMCValidate::configuredThumbnailFolder() {
    if(!QFileInfo::exists(LMCConfigFiles::get().userSettingsDbFile()))
        return QString();
    // The connections are set up before the settings object is asked for, and only when "settings"
    // is not there yet, so a caller that has done so already does not get it done twice.
    if(!QSqlDatabase::contains(QStringLiteral("settings")))
        LMCDatabaseConnections::setup();
    const LMCSettingsCPP &settings = LMCSettingsCPP::get();
    return settings.getThumbnailsCacheBaseDirDefault() ? QString() : settings.getThumbnailsCacheBaseDirLocation();
}

bool LMCValidate::validateConsole() {
    outLine();
    outLine(QStringLiteral("Lumento v") + QStringLiteral(LUMENTO_VERSION));
    outLine(QStringLiteral(" > Validating configuration... "));

    // With no settings database this is empty, which validateDirectories takes as the default
    // thumbnail folder.
    const QString thumbnails = configuredThumbnailFolder();

    int repaired = 0, failed = 0;
    QStringList repairs;
    // the repairs of a check, then its failure when it could not repair everything
    auto report = [&](bool passed, const char *what) {
        for(const QString &r : std::as_const(repairs))
            outLine(QStringLiteral(" >> Repaired: ") + r);
        // The checks share one list, so it is counted and emptied here. Without the clear() the
        // next report would print and count the same repairs again.
        repaired += int(repairs.length());
        repairs.clear();
        if(!passed) {
            outLine(QStringLiteral(" >> Failed: ") + QLatin1String(what));
            ++failed;
        }
    };
    // Each check runs while the argument is evaluated, so its repairs are in the list by the time
    // report prints them. The settings db check has to come before the settings values, which open
    // the database but do not bring back a missing one from its template.
    report(validateDirectories(thumbnails, &repairs), "directories");
    report(validateSettingsDatabase(&repairs), "settings db");
    const bool shortcuts = validateShortcutsDatabase(&repairs);
    report(shortcuts, "shortcuts db");
    // bindings that cannot be read have been reported already
    if(shortcuts)
        report(validateEssentialShortcuts(&repairs), "essential shortcuts");
    report(validateContextMenuDatabase(&repairs), "context menu db");
    report(validateSettingsValues(&repairs), "settings values");
    report(validateLocationDatabase(&repairs), "location db");

    if(repaired == 0 && failed == 0)
        outLine(QStringLiteral(" >> Done: all is well, nothing to repair."));
    else
        outLine(QStringLiteral(" >> Done: %1 repaired, %2 failed.").arg(repaired).arg(failed));
    outLine();
    // Repairs alone make the result false as well: 2 repaired and 0 failed gives false, and a
    // following run gives true if nothing is left to mend.
    return repaired == 0 && failed == 0;
}

bool LMCValidate::validateDirectories(const QString &thumb_cache_basedir, QStringList *repairs) {
    qDebug() << "args: thumb_cache_basedir =" << thumb_cache_basedir;
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    bool ok = true;
    QDir dir;
    const QString userPlaces = paths.userPlacesXbelFile();
    for(const QString &folder : {paths.configDir(), paths.cacheDir(), paths.dataDir(), QFileInfo(userPlaces).absolutePath(),
                                 paths.configDir() + QStringLiteral("/imageplugins/")}) {
        // A link to a folder counts as a folder. A plain file of that name does not; mkpath then
        // fails and the check reports it, leaving the file alone.
        if(QFileInfo(folder).isDir())
            continue;
        if(!dir.mkpath(folder)) {
            qWarning() << "Unable to create folder:" << folder;
            ok = false;
        } else {
            noteRepair(repairs, QStringLiteral("created the missing folder %1").arg(QDir::cleanPath(folder)));
        }
    }

    const QString base = thumb_cache_basedir.isEmpty() ? paths.thumbnailCacheBaseDir() : thumb_cache_basedir;
    // The empty entry is the base folder itself, which comes first so that it is also made by
    // makePrivateFolder and not just as a parent of the others. The rest are the size folders of
    // the freedesktop thumbnail standard.
    for(const char *sub : {"", "/normal/", "/large/", "/x-large/", "/xx-large/"}) {
        const QString folder = base + QLatin1String(sub);
        if(QFileInfo(folder).isDir())
            continue;
        if(!LMCConfigFiles::makePrivateFolder(folder)) {
            qWarning() << "Unable to create folder:" << folder;
            ok = false;
        } else {
            noteRepair(repairs, QStringLiteral("created the missing folder %1").arg(QDir::cleanPath(folder)));
        }
    }

    if(QFileInfo(userPlaces).isDir()) {
        qWarning() << "user-places.xbel is a directory. Checking whether it is empty and removing it in that case.";
        QDir places(userPlaces);
        // Hidden and system entries count as content, so a folder with nothing but a dot file in
        // it is kept. The recursive removal is reached only when nothing at all was found inside.
        if(places.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) && places.removeRecursively()) {
            dir.mkpath(QFileInfo(userPlaces).absolutePath());
            noteRepair(repairs, QStringLiteral("removed the empty folder that stood in place of the favourites file %1").arg(QDir::cleanPath(userPlaces)));
        } else {
            // favourites cannot be kept until someone moves it away
            qWarning() << "Directory is not empty, using favorites will not be possible";
            ok = false;
        }
    }

    return ok;
}

bool LMCValidate::validateSettingsDatabase(QStringList *repairs) {
    qDebug() << "";
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    const Template made = recreateIfMissing(paths.userSettingsDbFile(), QStringLiteral(":/usersettings.db"),
                                            "Unable to (re-)create default settings database", "settings db", repairs);
    if(made != Template::Present)
        return made == Template::Recreated;

    // The false leaves the opening to openReadable, which reports the error when it fails.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"), false);
    if(!openReadable(db))
        return false;

    // a fresh copy each time: the defaults are those of this version
    QSqlDatabase defaults = workingConnection(QStringLiteral("defaultsettings"));
    // A connection reused from an earlier call may still be open, and a new database name takes
    // effect only on a closed one. Closing also lets go of the old file before it is replaced.
    defaults.close();
    const QString defaultsFile = paths.defaultSettingsDbFile();
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(defaultsFile);
    if(!QFile::copy(QStringLiteral(":/defaultsettings.db"), defaultsFile)) {
        qWarning() << "ERROR opening default database:" << "unable to copy the template to" << defaultsFile;
        return false;
    }
    defaults.setDatabaseName(defaultsFile);
    if(!defaults.open()) {
        qWarning() << "ERROR opening default database:" << defaults.lastError().text();
        return false;
    }
    // From here on every return closes the defaults. The copied file stays where it is and is
    // replaced at the next call.
    auto closeDefaults = qScopeGuard([&defaults]() { defaults.close(); });

    QStringList tables;
    {
        QSqlQuery query(defaults);
        // Names beginning with sqlite_ belong to SQLite itself and cannot be created with CREATE
        // TABLE, so they must not end up in the list of tables to add.
        if(!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite_%' ORDER BY 1;"))) {
            qWarning() << "Error getting list of tables:" << query.lastError().text();
            return false;
        }
        while(query.next())
            tables << query.value(0).toString();
    }

    bool ok = true;
    QStringList missing;
    for(const QString &table : std::as_const(tables)) {
        QSqlQuery query(db);
        // Only the name is looked for: a table that exists passes, whatever its columns and rows
        // are. A query that fails clears ok and does not put the table on the missing list, so
        // nothing is created on a guess.
        query.prepare(QStringLiteral("SELECT COUNT(name) as cnt FROM sqlite_master WHERE type='table' AND name=:name"));
        query.bindValue(QStringLiteral(":name"), table);
        if(!query.exec() || !query.next()) {
            qWarning().noquote() << QStringLiteral("Error checking table '%1' existence:").arg(table) << query.lastError().text();
            ok = false;
            continue;
        }
        if(query.value(0).toInt() == 0)
            missing << table;
    }

    for(const QString &table : std::as_const(missing)) {
        QSqlQuery query(db);
        // The table is added without rows; no default values are copied into it. UNIQUE keeps each
        // setting to a single row, and value and datatype are the columns the values check reads.
        if(!query.exec(QStringLiteral("CREATE TABLE %1 ('name' TEXT UNIQUE, 'value' TEXT, 'datatype' TEXT)").arg(tableIdentifier(db, table)))) {
            qWarning().noquote() << QStringLiteral("ERROR adding missing table '%1':").arg(table) << query.lastError().text();
            ok = false;
        } else {
            noteRepair(repairs, QStringLiteral("settings db: added the missing table '%1'").arg(table));
        }
    }

    return ok;
}

bool LMCValidate::validateSettingsValues(QStringList *repairs) {
    return validateSettingsValues(QStringLiteral(":/checksettings.db"), repairs);
}

bool LMCValidate::validateSettingsValues(const QString &rangeTemplate, QStringList *repairs) {
    qDebug() << "";

    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"), false);
    if(!openReadable(db))
        return false;
    // what no range can mend first: a number setting holding text, a value outside its set
    bool ok = repairValuesOfWrongKind(db, repairs);
    // QFile::copy creates no folders, so the cache folder has to exist when this check runs
    // without validateDirectories before it.
    QDir().mkpath(LMCConfigFiles::get().cacheDir());

    QSqlDatabase ranges = workingConnection(QStringLiteral("checksettings"));
    ranges.close();
    const QString workingCopy = LMCConfigFiles::get().cacheDir() + QStringLiteral("/lumento_check.db");
    // A copy left behind by an interrupted run would make the QFile::copy below fail.
    QFile::remove(workingCopy);
    // the working copy goes again on every way out
    auto removeWorkingCopy = qScopeGuard([&ranges, &workingCopy]() {
        ranges.close();
        QFile file(workingCopy);
        if(file.exists() && !file.remove())
            qWarning() << "ERROR: Unable to remove check db:" << file.errorString();
    });
    if(!QFile::copy(rangeTemplate, workingCopy)) {
        qWarning() << "Error opening default database:" << "unable to copy the range table to" << workingCopy;
        return false;
    }
    // A file copied out of the Qt resources is read-only. The owner gets write permission so that
    // the copy can also be removed again where a read-only file cannot be.
    QFile::setPermissions(workingCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ranges.setDatabaseName(workingCopy);
    if(!ranges.open()) {
        qWarning() << "Error opening default database:" << ranges.lastError().text();
        return false;
    }

    // A correction noted while reading and carried out afterwards. The bound is the limit that was
    // passed and becomes the new value, and datatype decides how it is written; stored, minValue
    // and maxValue are there for the wording of the repair.
    struct Fix {
        QString table;
        QString setting;
        QString datatype;
        double bound;
        QString stored;
        double minValue;
        double maxValue;
    };
    // Collected first and written later, so that no UPDATE runs while the queries that read the
    // tables are still open.
    QList<Fix> fixes;
    // a missing table is the settings database check's to add
    const QStringList tables = db.tables();
    {
        QSqlQuery rows(ranges);
        if(!rows.exec(QStringLiteral("SELECT tablename,setting,minvalue,maxvalue FROM 'entries'"))) {
            qWarning() << "Error getting default data:" << rows.lastError().text();
            return false;
        }
        while(rows.next()) {
            const QString table = rows.value(0).toString();
            const QString setting = rows.value(1).toString();
            const double minValue = rows.value(2).toDouble();
            const double maxValue = rows.value(3).toDouble();
            if(!tables.contains(table))
                continue;

            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT value,datatype FROM %1 WHERE name=:name").arg(tableIdentifier(db, table)));
            query.bindValue(QStringLiteral(":name"), setting);
            if(!query.exec()) {
                qWarning().noquote() << QStringLiteral("Error checking entry '%1':").arg(setting) << query.lastError().text();
                ok = false;
                continue;
            }
            // A setting that is not stored has nothing to correct and is no failure.
            if(!query.next())
                continue;

            // text that is no (finite) number was the kind check's to mend
            bool isNumber = false;
            const double value = query.value(0).toString().toDouble(&isNumber);
            if(!isNumber || !std::isfinite(value))
                continue;
            const QString datatype = query.value(1).toString();
            const QString stored = query.value(0).toString();
            // The limits themselves are allowed. With a range of 1 to 10, a stored 0 is set to 1,
            // a stored 25 to 10, and 1 and 10 stay as they are.
            if(minValue > value)
                fixes.append({table, setting, datatype, minValue, stored, minValue, maxValue});
            else if(value > maxValue)
                fixes.append({table, setting, datatype, maxValue, stored, minValue, maxValue});
        }
    }

    for(const Fix &fix : std::as_const(fixes)) {
        QVariant value;
        // An int is bound as a whole number because the value column is text: a bound of 10 is
        // stored as "10", where a double would become "10.0".
        if(fix.datatype == QLatin1String("int"))
            value = qint64(std::trunc(fix.bound));
        else if(fix.datatype == QLatin1String("double"))
            value = fix.bound;
        // For a datatype other than int or double the value is still invalid here. The row is then
        // left unchanged and counts as a failure.
        if(!value.isValid()) {
            qWarning().noquote() << QStringLiteral("Error updating entry '%1':").arg(fix.setting) << "no numeric datatype:" << fix.datatype;
            ok = false;
            continue;
        }
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE %1 SET value=:val WHERE name=:name").arg(tableIdentifier(db, fix.table)));
        query.bindValue(QStringLiteral(":val"), value);
        query.bindValue(QStringLiteral(":name"), fix.setting);
        if(!query.exec()) {
            qWarning().noquote() << QStringLiteral("Error updating entry '%1':").arg(fix.setting) << query.lastError().text();
            ok = false;
        } else {
            // The later arg calls would also replace a place marker inside the stored text, but
            // that text was read as a number above and so holds no percent sign.
            noteRepair(repairs, QStringLiteral("setting %1%2 held '%3', outside %4 to %5: set to %6")
                                    .arg(fix.table, fix.setting, fix.stored)
                                    .arg(fix.minValue, 0, 'g', 6)
                                    .arg(fix.maxValue, 0, 'g', 6)
                                    .arg(value.toString()));
        }
    }

    return ok;
}

bool LMCValidate::validateShortcutsDatabase(QStringList *repairs) {
    qDebug() << "";

    const Template made = recreateIfMissing(LMCConfigFiles::get().shortcutsDbFile(), QStringLiteral(":/shortcuts.db"),
                                            "Unable to (re-)create default shortcuts database", "shortcuts db", repairs);
    if(made != Template::Present)
        return made == Template::Recreated;

    // The file is known to exist here, so opening the connection cannot leave a new, empty
    // database in its place.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"), false);
    if(!openReadable(db))
        return false;
    // A failure ends the check before the config table is looked at, so a database whose bindings
    // could not be restored is not marked with a version.
    if(!restoreMissingBindings(db, repairs))
        return false;

    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:name;"));
    query.bindValue(QStringLiteral(":name"), QStringLiteral("config"));
    if(!query.exec()) {
        qCritical() << "Unable to verify existince of config table";
        return false;
    }
    // An existing config table is left alone, so the version stored in it is not overwritten by
    // the one below.
    if(query.next())
        return true;
    query.finish();

    // bindings without a version come from before the version was stored
    if(!query.exec(QStringLiteral("CREATE TABLE 'config' ('name' TEXT UNIQUE, 'value' TEXT)"))) {
        qCritical() << "Unable to create config table";
        return false;
    }
    if(!query.exec(QStringLiteral("INSERT INTO 'config' (`name`, `value`) VALUES ('version', '4.9.1')"))) {
        qCritical() << "Unable to enter version in new config table";
        return false;
    }
    noteRepair(repairs, QStringLiteral("shortcuts db: added the missing table 'config', marking the shortcuts as of version 4.9.1"));
    return true;
}

bool LMCValidate::validateEssentialShortcuts(QStringList *repairs) {
    qDebug() << "";
    // a missing database is the shortcuts check's to report
    if(!QFileInfo::exists(LMCConfigFiles::get().shortcutsDbFile()))
        return true;
    // SQLite creates a missing file when it opens it, and an empty file would no longer count as
    // missing. The test above prevents that.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"), false);
    if(!openReadable(db))
        return false;
    return LMCEssentialShortcuts::bindUnbound(db, repairs);
}

bool LMCValidate::validateContextMenuDatabase(QStringList *repairs) {
    qDebug() << "";

    const Template made = recreateIfMissing(LMCConfigFiles::get().contextMenuDbFile(), QStringLiteral(":/contextmenu.db"),
                                            "Unable to (re-)create default contextmenu database", "context menu db", repairs);
    if(made != Template::Present)
        return made == Template::Recreated;

    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("contextmenu"), false);
    if(!openReadable(db))
        return false;

    // new columns and converted entries together or not at all: a column added
    // without its conversion would leave the old entries unconverted for good
    if(!db.transaction()) {
        qWarning() << "Error starting transaction:" << db.lastError().text();
        return false;
    }
    // reported only once they are stored
    QStringList done;
    if(!addMissingContextMenuColumns(db, done)) {
        // In SQLite adding a column is part of the transaction, so the rollback takes back the new
        // columns along with the changed entries, and the next run finds the old layout again.
        db.rollback();
        return false;
    }
    if(!db.commit()) {
        qWarning() << "Error storing the repaired entries:" << db.lastError().text();
        // A COMMIT that fails, for instance because the database is locked, can leave the
        // transaction open. The rollback ends it, so the connection is not left holding it.
        db.rollback();
        return false;
    }
    for(const QString &r : std::as_const(done))
        noteRepair(repairs, r);
    return true;
}

bool LMCValidate::validateLocationDatabase(QStringList *repairs) {
    qDebug() << "";
    const QString file = LMCConfigFiles::get().locationDbFile();

    const Template made = recreateIfMissing(file, QStringLiteral(":/location.db"), "Unable to (re-)create default location database", "location db", repairs);
    if(made != Template::Present)
        return made == Template::Recreated;

    // a connection of our own: "location" may not be set up where this runs
    const QString name = QStringLiteral("validatelocation");
    // Declared outside the block so that the result outlives the connection's handle.
    bool readable = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
        db.setDatabaseName(file);
        // Being readable is all that is asked of this database; its tables are neither compared
        // with the template nor repaired.
        readable = openReadable(db);
        db.close();
    }
    // The block above has to end first: Qt warns that a connection is still in use when it is
    // removed while a QSqlDatabase or a query still refers to it.
    QSqlDatabase::removeDatabase(name);
    return readable;
}
