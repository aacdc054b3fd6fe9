/*
 * Picks a SQLite driver and registers the named connections that other code fetches by name.
 * setup() gives them file paths but opens none, and without a driver it registers nothing. An
 * existing "settings" connection is left alone, while the other three are replaced.
 */
#include "other/startuphandler/lmc_databaseconnections.h"

#include "lmc_configfiles.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>

QString LMCDatabaseConnections::sqliteDriver() {
    if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")))
        return QStringLiteral("QSQLITE3");
    if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return QStringLiteral("QSQLITE");
    return QString();
}

void LMCDatabaseConnections::setup() {
    const QString driver = sqliteDriver();
    if(driver.isEmpty())
        return;
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    if(!QSqlDatabase::contains(QStringLiteral("settings")))
        QSqlDatabase::addDatabase(driver, QStringLiteral("settings")).setDatabaseName(paths.userSettingsDbFile());

    const QList<QPair<QString, QString>> replaced{{QStringLiteral("shortcuts"), paths.shortcutsDbFile()},
                                                  {QStringLiteral("location"), paths.locationDbFile()},
                                                  {QStringLiteral("contextmenu"), paths.contextMenuDbFile()}};
    for(const auto &[name, file] : replaced) {
        // The old connection of this name goes first, so no handle to it or query on it may be in
        // use while setup() runs.
        if(QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        QSqlDatabase::addDatabase(driver, name).setDatabaseName(file);
    }
}
