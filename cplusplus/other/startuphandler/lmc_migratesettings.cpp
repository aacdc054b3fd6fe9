/*
 * Brings the settings database from an older version up to the newest one in the list. migrate()
 * opens a transaction on the connection named "settings" and runs the due steps in list order. The
 * steps and helpers fetch that same connection by name, so their statements belong to this
 * transaction, which is committed together with the new version number. Helpers log a failed
 * statement and carry on; storing the version and the commit decide whether everything is rolled
 * back. Some steps build on names and values left by earlier ones, so their order matters.
 */
#include "other/startuphandler/lmc_migratesettings.h"

#include "lmc_configfiles.h"
#include "other/startuphandler/lmc_databasebackup.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "other/startuphandler/lmc_migrationplan.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

// The false keeps Qt from opening the connection here; migrate() opens it and checks the result.
// The returned object is a handle to the shared connection, not a new one.
QSqlDatabase settingsDb() { return QSqlDatabase::database(QStringLiteral("settings"), false); }

// An invalid value means no row was found, a null one that the column holds NULL; neither is a
// setting to convert.
bool isSet(const QVariant &v) { return v.isValid() && !v.isNull(); }

// Numbers stored by older versions may carry a fraction ("10.0"), which toInt() reads as 0.
int integerOf(const QVariant &v) {
    // "10.0" gives 10 and "2.5" gives 3, since lround rounds halves away from zero. Other text,
    // infinity and a missing value give 0, so a caller cannot tell these from a stored 0.
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? int(std::lround(d)) : 0;
}

// Text is read by QVariant as false when it is empty, "0" or "false" and as true otherwise; a
// missing row is false too.
bool boolOf(const QVariant &v) { return v.isValid() && v.toBool(); }

// False alone does not say whether the table is absent or the query failed; *failed tells them
// apart. Both pointers are used without a check and must be valid.
bool tableExists(QSqlDatabase &db, const QString &table, bool *failed, QString *error) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(name) FROM sqlite_master WHERE type='table' AND name=:tbl"));
    query.bindValue(QStringLiteral(":tbl"), table);
    if(!query.exec() || !query.next()) {
        *failed = true;
        *error = query.lastError().text();
        return false;
    }
    *failed = false;
    return query.value(0).toInt() > 0;
}

// The database is past repair: it is kept as the backup and a current template takes its place.
bool replaceTooOld(const QString &oldVersion) {
    qDebug().noquote() << "Old version number if" << oldVersion << " - too old to use migrations. Setting up fresh database.";
    // Closed first, because the file behind the connection is about to be replaced and an open
    // connection would keep working on the old one.
    settingsDb().close();
    const QString file = LMCConfigFiles::get().userSettingsDbFile();
    QString error;
    if(!LMCDatabaseBackup::backup(file, &error)) {
        qWarning() << "Unable to back up the settings database, leaving it as it is:" << error;
        return false;
    }
    if(!LMCDatabaseTemplate::copyCurrent(QStringLiteral(":/usersettings.db"), file)) {
        qWarning() << "Unable to create settings database";
        return false;
    }
    return true;
}

} // namespace

bool LMCMigrateSettings::migrate(const QString &oldVersion, const QStringList &versions, const std::function<void()> &beforeCommit) {
    qDebug() << "args: oldVersion =" << oldVersion;

    const LMCMigrationPlan::Plan plan = LMCMigrationPlan::choose(oldVersion, versions);
    if(plan.kind == LMCMigrationPlan::Kind::TooOld) {
        // the new database is current already; what goes with a migration still runs
        if(replaceTooOld(oldVersion) && beforeCommit)
            beforeCommit();
        return true;
    }
    if(plan.kind == LMCMigrationPlan::Kind::Newer) {
        qWarning() << "Settings of a newer version" << oldVersion << "- leaving them unchanged";
        return true;
    }

    QSqlDatabase db = settingsDb();
    if(!db.isOpen() && !db.open()) {
        qWarning() << "Unable to open the settings database:" << db.lastError().text();
        return false;
    }
    if(!db.transaction()) {
        qWarning() << "Unable to start the settings migration:" << db.lastError().text();
        return false;
    }

    if(plan.unknown && !oldVersion.startsWith(QLatin1Char('3')))
        qCritical() << "WARNING: The current version number needs to be added to the migrate() functions";

    using Step = void (*)();
    // The hash is for lookup alone; the order comes from versions. A version without an entry has
    // no step: going from "5.2" through "5.4", the loop skips "5.2" and runs migrate530, then
    // migrate540.
    const QHash<QString, Step> steps{{"4.0", migrate400}, {"4.4", migrate440}, {"4.5", migrate450}, {"4.7", migrate470},
                                     {"4.8", migrate480}, {"4.9", migrate490}, {"4.9.1", migrate491}, {"5.0", migrate500},
                                     {"5.1", migrate510}, {"5.3", migrate530}, {"5.4", migrate540}};
    for(int i = plan.first; i < versions.size(); ++i)
        if(const Step step = steps.value(versions[i], nullptr))
            step();

    // Called with the transaction still open, so what it changes through the "settings" connection
    // is committed or rolled back with the steps.
    if(beforeCommit)
        beforeCommit();

    // the steps count as done only together with the version that says so
    if(!LMCDatabaseTemplate::storeSettingsVersion(db, versions.isEmpty() ? QString() : versions.last()) || !db.commit()) {
        qWarning() << "Unable to store the migrated settings, keeping the old ones:" << db.lastError().text();
        // Old values and the old version number come back together, so a later run applies the
        // same steps to unconverted data. Converting twice would spoil values, such as a zoom
        // multiplied by 40 again.
        db.rollback();
        return false;
    }
    return true;
}

// An entry is old name, old table, new name, new table. An empty new name deletes the setting, and
// an entry with the old table alone drops that table. Old and new must not be the same row,
// because the old row is deleted last. An entry that fails is logged and the rest go on.
void LMCMigrateSettings::migrationHelperChangeSettingsName(const QList<QStringList> &mig) {
    qDebug() << "args: mig =" << mig;
    QSqlDatabase db = settingsDb();

    for(const QStringList &entry : mig) {
        if(entry.size() != 4) {
            qWarning() << "Invalid settings migration:" << entry;
            continue;
        }
        const QString &oldName = entry[0];
        const QString &oldTable = entry[1];
        const QString &newName = entry[2];
        const QString &newTable = entry[3];

        if(oldName.isEmpty() && newName.isEmpty() && newTable.isEmpty()) {
            QSqlQuery query(db);
            if(!query.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(oldTable)))
                qWarning() << "ERROR: Failed to drop table:" << oldTable;
            continue;
        }

        bool failed = false;
        QString error;
        if(!tableExists(db, oldTable, &failed, &error)) {
            if(failed)
                qCritical().noquote() << "Unable to check if table named " << oldTable << " exists:" << error;
            else
                qDebug() << "Old table" << oldTable << "no longer exists - was it migrated away already?";
            continue;
        }

        QSqlQuery query(db);
        // Table names cannot be bound as parameters, so they are put into the text; they have to
        // be fixed names like those in the steps, not stored data.
        query.prepare(QStringLiteral("SELECT `value`,`datatype` FROM '%1' WHERE `name`=:nme").arg(oldTable));
        query.bindValue(QStringLiteral(":nme"), oldName);
        if(!query.exec()) {
            qWarning() << "Query failed to execute:" << query.lastError().text();
            continue;
        }
        if(!query.next())
            continue;
        const QString value = query.value(0).toString();
        const QString datatype = query.value(1).toString();
        // Ends the read before the same table is written to below.
        query.finish();

        // the new row first: a failed write keeps the old one. Tables of versions before
        // 4.9 have no unique name column, so an existing row is updated rather than upserted.
        if(!newName.isEmpty()) {
            // An existing row under the new name is overwritten with the old value; the insert
            // runs when the update matched nothing. SQLite counts matched rows even if their
            // content stays the same, so 0 means the row is absent.
            QSqlQuery write(db);
            write.prepare(QStringLiteral("UPDATE `%1` SET `value`=:val,`datatype`=:dat WHERE `name`=:nme").arg(newTable));
            write.bindValue(QStringLiteral(":val"), value);
            write.bindValue(QStringLiteral(":dat"), datatype);
            write.bindValue(QStringLiteral(":nme"), newName);
            bool ok = write.exec();
            if(ok && write.numRowsAffected() == 0) {
                write.prepare(QStringLiteral("INSERT INTO `%1` (`name`,`value`,`datatype`) VALUES (:nme, :val, :dat)").arg(newTable));
                write.bindValue(QStringLiteral(":nme"), newName);
                write.bindValue(QStringLiteral(":val"), value);
                write.bindValue(QStringLiteral(":dat"), datatype);
                ok = write.exec();
            }
            if(!ok) {
                qWarning() << "Unable to migrate setting:" << write.lastError().text();
                qWarning() << "Failed query:" << write.lastQuery();
                qWarning().noquote() << "Failed migration:" << entry << "//" << value << "/" << datatype;
                continue;
            }
        }

        // Reached after a successful write or, with an empty new name, directly, which is how an
        // entry deletes a setting.
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM '%1' WHERE `name`=:nme").arg(oldTable));
        remove.bindValue(QStringLiteral(":nme"), oldName);
        if(!remove.exec()) {
            qWarning() << "Failed to delete old entry:" << remove.lastError().text();
            qWarning() << "Failed migration:" << entry;
        }
    }
}

// A failed query and a missing row both come back as an invalid QVariant. Where a table holds the
// name twice, the first row returned is used.
QVariant LMCMigrateSettings::migrationHelperGetOldValue(const QString &table, const QString &setting) {
    qDebug() << "args: table =" << table;
    qDebug() << "args: setting =" << setting;
    QSqlQuery query(settingsDb());
    query.prepare(QStringLiteral("SELECT `value` FROM `%1` WHERE `name`=:nme").arg(table));
    query.bindValue(QStringLiteral(":nme"), setting);
    if(!query.exec()) {
        qCritical() << "Unable to get current" << setting << "value:" << query.lastError().text();
        return QVariant();
    }
    if(!query.next())
        return QVariant();
    return query.value(0);
}

// The list holds the value, an entry that is not written, and the datatype. True means the
// statement ran, also when the row existed and kept its value, so callers may then remove the
// settings it replaces.
bool LMCMigrateSettings::migrationHelperInsertValue(const QString &table, const QString &setting, const QVariantList &value) {
    qDebug() << "args: table =" << table;
    qDebug() << "args: setting =" << setting;
    qDebug() << "args: value =" << value;
    QSqlQuery query(settingsDb());
    // not "OR IGNORE": a table whose rebuild failed has no unique name column
    query.prepare(QStringLiteral("INSERT INTO `%1` (`name`,`value`,`datatype`) SELECT :nme, :val, :dat "
                                 "WHERE NOT EXISTS (SELECT 1 FROM `%1` WHERE `name`=:nme2)").arg(table));
    query.bindValue(QStringLiteral(":nme"), setting);
    query.bindValue(QStringLiteral(":nme2"), setting);
    query.bindValue(QStringLiteral(":val"), value.value(0));
    query.bindValue(QStringLiteral(":dat"), value.value(2));
    if(!query.exec()) {
        qWarning() << "Failed to insert new entry:" << query.lastError().text();
        qWarning() << "Failed setting:" << setting;
        return false;
    }
    return true;
}

void LMCMigrateSettings::migrationHelperRemoveValue(const QString &table, const QString &setting) {
    qDebug() << "args: table =" << table;
    qDebug() << "args: setting =" << setting;
    QSqlQuery query(settingsDb());
    query.prepare(QStringLiteral("DELETE FROM `%1` WHERE `name`=:nme").arg(table));
    query.bindValue(QStringLiteral(":nme"), setting);
    if(!query.exec()) {
        qWarning() << "Failed to delete old entry:" << query.lastError().text();
        qWarning() << "Failed migration:" << setting;
    }
}

// Changes an existing row and leaves its datatype alone. If there is no row nothing is written,
// which lets steps call this without checking that the setting exists.
void LMCMigrateSettings::migrationHelperSetNewValue(const QString &table, const QString &setting, const QVariant &value) {
    qDebug() << "args: table =" << table;
    qDebug() << "args: setting =" << setting;
    qDebug() << "args: value =" << value;
    QSqlQuery query(settingsDb());
    query.prepare(QStringLiteral("UPDATE `%1` SET `value`=:val WHERE `name`=:nme").arg(table));
    query.bindValue(QStringLiteral(":val"), value);
    query.bindValue(QStringLiteral(":nme"), setting);
    if(!query.exec())
        qCritical() << "ERROR updating" << setting << "value:" << query.lastError().text();
}

void LMCMigrateSettings::migrate400() {
    qDebug() << "";
    QSqlDatabase db = settingsDb();

    bool failed = false;
    QString error;
    const bool haveFileDialog = tableExists(db, QStringLiteral("filedialog"), &failed, &error);
    if(failed) {
        qCritical() << "Unable to check if table named 'filedialog' exists:" << error;
    } else if(!haveFileDialog) {
        QSqlQuery query(db);
        if(!query.exec(QStringLiteral("ALTER TABLE 'openfile' RENAME TO 'filedialog'")))
            qCritical() << "ERROR renaming 'openfile' to 'filedialog':" << query.lastError().text();
    }

    const QVariant zoomLevel = migrationHelperGetOldValue(QStringLiteral("filedialog"), QStringLiteral("ZoomLevel"));
    if(isSet(zoomLevel)) {
        // A level of 9 becomes 0 and 20 becomes (20 - 9) * 2.5 = 27.5. The old row is removed
        // next, so that the "ZoomLevel" entry in the list below does not copy the unconverted
        // level over the result.
        migrationHelperSetNewValue(QStringLiteral("filedialog"), QStringLiteral("Zoom"), double(integerOf(zoomLevel) - 9) * 2.5);
        migrationHelperRemoveValue(QStringLiteral("filedialog"), QStringLiteral("ZoomLevel"));
    }

    const QVariant criteria = migrationHelperGetOldValue(QStringLiteral("imageview"), QStringLiteral("AdvancedSortDateCriteria"));
    if(isSet(criteria)) {
        QStringList parts = criteria.toString().split(QStringLiteral(":://::"), Qt::KeepEmptyParts);
        // Keeps the parts other than "0" and "1": "a:://::1:://::b:://::0" becomes "a:://::b".
        parts.removeIf([](const QString &p) { return p == QLatin1String("1") || p == QLatin1String("0"); });
        migrationHelperSetNewValue(QStringLiteral("imageview"), QStringLiteral("AdvancedSortDateCriteria"), parts.join(QStringLiteral(":://::")));
    }

    // Runs after the table rename, since these entries look in "filedialog". The last two also
    // change table, from "imageview" to "interface".
    migrationHelperChangeSettingsName({{"ZoomLevel", "filedialog", "Zoom", "filedialog"},
                                       {"UserPlacesUser", "filedialog", "Places", "filedialog"},
                                       {"UserPlacesVolumes", "filedialog", "Devices", "filedialog"},
                                       {"UserPlacesWidth", "filedialog", "PlacesWidth", "filedialog"},
                                       {"DefaultView", "filedialog", "Layout", "filedialog"},
                                       {"PopoutFileSaveAs", "interface", "PopoutExport", "interface"},
                                       {"AdvancedSortExifDateCriteria", "imageview", "AdvancedSortDateCriteria", "imageview"},
                                       {"PopoutSlideShowSettings", "imageview", "PopoutSlideshowSetup", "interface"},
                                       {"PopoutSlideShowControls", "imageview", "PopoutSlideshowControls", "interface"}});
}

void LMCMigrateSettings::migrate440() {
    qDebug() << "";
    const QVariant v = migrationHelperGetOldValue(QStringLiteral("filedialog"), QStringLiteral("PreviewColorIntensity"));
    // Values up to 10 are moved to a scale ten times as large, 7 to 70; a larger value is left as
    // it is.
    if(isSet(v) && integerOf(v) <= 10)
        migrationHelperSetNewValue(QStringLiteral("filedialog"), QStringLiteral("PreviewColorIntensity"), integerOf(v) * 10);
}

void LMCMigrateSettings::migrate450() {
    qDebug() << "";
    migrationHelperChangeSettingsName({{"MusicFile", "slideshow", "MusicFiles", "slideshow"},
                                       {"PopoutFileDialogKeepOpen", "interface", "PopoutFileDialogNonModal", "interface"},
                                       {"PopoutMapExplorerKeepOpen", "interface", "PopoutMapExplorerNonModal", "interface"},
                                       {"CheckForPhotoSphere", "filetypes", "PhotoSphereAutoLoad", "filetypes"}});
}

void LMCMigrateSettings::migrate470() {
    qDebug() << "";
    static const QHash<QString, QString> accents{{"gray", "#222222"},   {"red", "#110505"},    {"green", "#051105"},
                                                 {"blue", "#050b11"},   {"purple", "#0b0211"}, {"orange", "#110b02"},
                                                 {"pink", "#110511"}};
    const QString accent = migrationHelperGetOldValue(QStringLiteral("interface"), QStringLiteral("AccentColor")).toString();
    // A named colour becomes its hex code, "red" turning into "#110505". Other text, including the
    // empty string of a missing row, is not in the table and changes nothing.
    if(accents.contains(accent))
        migrationHelperSetNewValue(QStringLiteral("interface"), QStringLiteral("AccentColor"), accents.value(accent));

    const QVariant cache = migrationHelperGetOldValue(QStringLiteral("imageview"), QStringLiteral("Cache"));
    // A lower limit: 100 is raised to 256 and 512 stays.
    if(isSet(cache) && integerOf(cache) < 256)
        migrationHelperSetNewValue(QStringLiteral("imageview"), QStringLiteral("Cache"), 256);
}

void LMCMigrateSettings::migrate480() {
    qDebug() << "";
    migrationHelperSetNewValue(QStringLiteral("imageview"), QStringLiteral("ZoomToCenter"), 0);
}

void LMCMigrateSettings::migrate490() {
    qDebug() << "";
    QSqlDatabase db = settingsDb();

    // each table is rebuilt whole or not at all
    for(const char *name : {"filedialog", "filetypes", "general", "imageview", "interface", "mainmenu", "mapview", "metadata",
                            "slideshow", "thumbnails"}) {
        const QString table = QLatin1String(name);
        QSqlQuery query(db);
        // A savepoint, because migrate() already has a transaction open and SQLite does not nest
        // BEGIN. One table can then be undone without losing the steps before it.
        if(!query.exec(QStringLiteral("SAVEPOINT rebuild"))) {
            qWarning() << "ERROR: Unable to start rebuilding table:" << table << query.lastError().text();
            continue;
        }
        // The order matters: copy before the drop, and rename once the old name is free. Two rows
        // with the same name break the UNIQUE column and make the copy fail, which leaves that
        // table in its old form.
        const QList<QPair<QString, const char *>> statements{
            {QStringLiteral("CREATE TABLE '%1_new' ('name' TEXT UNIQUE, 'value' TEXT, 'datatype' TEXT)").arg(table),
             "ERROR: Unable to create new table:"},
            {QStringLiteral("INSERT INTO `%1_new` (`name`,`value`,`datatype`) SELECT `name`,`value`,`datatype` FROM `%2`").arg(table, table),
             "ERROR copying over data for table:"},
            {QStringLiteral("DROP TABLE `%1`").arg(table), "ERROR: Unable to drop old table:"},
            {QStringLiteral("ALTER TABLE `%1_new` RENAME TO `%2`").arg(table, table), "ERROR: Unable to rename new table:"}};
        bool ok = true;
        for(const auto &[sql, message] : statements) {
            if(!query.exec(sql)) {
                qWarning().noquote() << message << table;
                qWarning() << "SQL error:" << query.lastError().text();
                qWarning() << "SQL query:" << sql;
                ok = false;
                break;
            }
        }
        // ROLLBACK TO undoes the statements but keeps the savepoint, so the RELEASE below is
        // needed after success and failure alike.
        if(!ok && !query.exec(QStringLiteral("ROLLBACK TO rebuild")))
            qWarning() << "ERROR: Unable to undo the rebuild of table:" << table << query.lastError().text();
        if(!query.exec(QStringLiteral("RELEASE rebuild")))
            qWarning() << "ERROR: Unable to finish rebuilding table:" << table << query.lastError().text();
    }

    const QString iface = QStringLiteral("interface");
    QString items = QStringLiteral("ontop_0|0|1:://::fullscreen_0|0|1");
    const QVariant duplicate = migrationHelperGetOldValue(iface, QStringLiteral("WindowButtonsDuplicateDecorationButtons"));
    if(isSet(duplicate) && integerOf(duplicate) == 1)
        items = QStringLiteral("ontop_0|1|1:://::minimize_0|1|1:://::maximize_0|1|1:://::fullscreen_0|0|1:://::close_0|0|1");

    const QVariant topRight = migrationHelperGetOldValue(iface, QStringLiteral("NavigationTopRight"));
    if(topRight.isValid() && integerOf(topRight) == 1) {
        const QVariant side = migrationHelperGetOldValue(iface, QStringLiteral("NavigationTopRightLeftRight"));
        const QVariant always = migrationHelperGetOldValue(iface, QStringLiteral("NavigationTopRightAlways"));
        const bool right = side.isValid() && side.toString() == QLatin1String("right");
        // The flag is 0 when "NavigationTopRightAlways" is 1, and 1 otherwise, also if that
        // setting is missing. arg() puts it in all three places, giving for instance
        // "left_1|0|0:://::right_1|0|0:://::menu_1|0|0".
        const QString flag = always.isValid() && integerOf(always) == 1 ? QStringLiteral("0") : QStringLiteral("1");
        const QString nav = QStringLiteral("left_%1|0|0:://::right_%1|0|0:://::menu_%1|0|0").arg(flag);
        // "right" puts the navigation entries behind the others; another value or none puts them
        // in front.
        items = right ? items + QStringLiteral(":://::") + nav : nav + QStringLiteral(":://::") + items;
    }

    // the old settings go only once their new form is stored
    if(migrationHelperInsertValue(iface, QStringLiteral("WindowButtonsItems"),
                                  {items, QStringLiteral("left_0|0|0:://::right_0|0|0:://::menu_0|0|0:://::ontop_0|0|1:://::fullscreen_0|0|1"),
                                   QStringLiteral("list")})) {
        // Reached as well when "WindowButtonsItems" already existed; its stored list is then kept
        // and the one built above is dropped.
        for(const char *old : {"WindowButtonsDuplicateDecorationButtons", "NavigationTopRight", "NavigationTopRightAlways",
                               "NavigationTopRightLeftRight"})
            migrationHelperRemoveValue(iface, QLatin1String(old));
    }

    // Relies on migrate400(), which renamed "DefaultView" to "Layout".
    if(migrationHelperGetOldValue(QStringLiteral("filedialog"), QStringLiteral("Layout")).toString() == QLatin1String("icons"))
        migrationHelperSetNewValue(QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("grid"));

    // With the new name empty this deletes the setting; as the old name is given, the table is not
    // dropped.
    migrationHelperChangeSettingsName({{"InterpolationThreshold", "imageview", "", ""}});
}

void LMCMigrateSettings::migrate491() {
    qDebug() << "";
    // A minimum of 32. A missing row reads as 0 and passes the test, but the update then matches
    // nothing.
    if(integerOf(migrationHelperGetOldValue(QStringLiteral("thumbnails"), QStringLiteral("Size"))) < 32)
        migrationHelperSetNewValue(QStringLiteral("thumbnails"), QStringLiteral("Size"), 32);
}

void LMCMigrateSettings::migrate500() {
    qDebug() << "";
    const int level = integerOf(migrationHelperGetOldValue(QStringLiteral("imageview"), QStringLiteral("MinimapSizeLevel")));
    // Levels 0 to 3 move up by one and 4 stays, so 3 and 4 both end at 4.
    if(level < 4)
        migrationHelperSetNewValue(QStringLiteral("imageview"), QStringLiteral("MinimapSizeLevel"), level + 1);
}

void LMCMigrateSettings::migrate510() {
    qDebug() << "";
    migrationHelperChangeSettingsName({{"KeepLastLocation", "filedialog", "StartupRestorePrevious", "filedialog"}});
}

void LMCMigrateSettings::migrate530() {
    qDebug() << "";
    const QString filetypes = QStringLiteral("filetypes");
    const QString imageview = QStringLiteral("imageview");

    // the new rows first, the old ones after: an insert that fails keeps the old choice
    const bool libmpv = boolOf(migrationHelperGetOldValue(filetypes, QStringLiteral("VideoPreferLibmpv")));
    // The old yes or no becomes an order of two names. A missing setting reads as false and puts
    // "qt" first.
    if(migrationHelperInsertValue(filetypes, QStringLiteral("VideoBackend"),
                                  {libmpv ? QStringLiteral("libmpv:://::qt") : QStringLiteral("qt:://::libmpv"), QString(), QStringLiteral("list")}))
        migrationHelperRemoveValue(filetypes, QStringLiteral("VideoPreferLibmpv"));

    // Rounded to a whole number before multiplying: "2.5" counts as 3 and gives 120.
    migrationHelperSetNewValue(QStringLiteral("filedialog"), QStringLiteral("Zoom"),
                               integerOf(migrationHelperGetOldValue(QStringLiteral("filedialog"), QStringLiteral("Zoom"))) * 40);

    const bool small = boolOf(migrationHelperGetOldValue(imageview, QStringLiteral("InterpolationDisableForSmallImages")));
    if(migrationHelperInsertValue(imageview, QStringLiteral("RescalingWhichImages"), {small ? 1 : 2, QString(), QStringLiteral("int")}))
        migrationHelperRemoveValue(imageview, QStringLiteral("InterpolationDisableForSmallImages"));

    const QString enabled = migrationHelperGetOldValue(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")).toString();
    // Splitting an empty string yields one empty entry, which would put a separator in front of
    // the new name, hence the empty list.
    QStringList extensions = enabled.isEmpty() ? QStringList() : enabled.split(QStringLiteral(":://::"));
    if(!extensions.contains(QLatin1String("ThumbnailGenerator"))) {
        extensions << QStringLiteral("ThumbnailGenerator");
        migrationHelperSetNewValue(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), extensions.join(QStringLiteral(":://::")));
    }
}

void LMCMigrateSettings::migrate540() {
    qDebug() << "";
    for(const auto &[table, setting] : {QPair<const char *, const char *>{"thumbnails", "Size"}, {"filedialog", "Zoom"}}) {
        // Whole-number division drops the fraction: a size of 256 gives 206 / 5 = 41. For "Zoom"
        // this builds on migrate530(): 10 becomes 400 there and (400 - 50) / 5 = 70 here, so the
        // steps must run in that order.
        const int value = integerOf(migrationHelperGetOldValue(QLatin1String(table), QLatin1String(setting)));
        migrationHelperSetNewValue(QLatin1String(table), QLatin1String(setting), (value - 50) / 5);
    }
}
