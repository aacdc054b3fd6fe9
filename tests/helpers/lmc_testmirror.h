#pragma once

#include "lmc_settingscpp.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Drives the back-end settings mirror in tests: a small user settings database on the
// connection "settings" (only the tables the mirror reads), rows written by set(),
// followed by the mirror's re-read, as after a commit of the settings store.
// open() must run before the first LMCSettingsCPP::get().
class LMCTestMirror {

public:
    static bool open(const QString &file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
        db.setDatabaseName(file);
        if(!db.open())
            return false;
        for(const char *table : {"general", "interface", "imageview", "thumbnails", "metadata", "filetypes", "filedialog"}) {
            QSqlQuery q(db);
            if(!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS '%1' (`name` TEXT UNIQUE, `value` TEXT, `datatype` TEXT)")
                           .arg(QLatin1String(table))))
                return false;
        }
        return true;
    }

    // table and row name as in the database: set("interface", "AccentColor", "red")
    static void set(const QString &table, const QString &name, const QString &value) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("settings")));
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO '%1' (`name`,`value`,`datatype`) VALUES (:n, :v, '')").arg(table));
        q.bindValue(QStringLiteral(":n"), name);
        q.bindValue(QStringLiteral(":v"), value);
        q.exec();
        LMCSettingsCPP::get().readDB();
    }
};
