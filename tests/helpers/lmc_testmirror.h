#pragma once

#include "lmc_settingscpp.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Drives the back-end settings mirror in tests: a user settings database made from the
// shipped template on the connection "settings", rows written by set(), followed by the
// mirror's re-read, as after a commit of the settings store.
// open() must run before the first LMCSettingsCPP::get().
class LMCTestMirror {

public:
    static bool open(const QString &file) {
        if(!QFile::exists(file) && !QFile::copy(QStringLiteral(":/usersettings.db"), file))
            return false;
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
        db.setDatabaseName(file);
        return db.open();
    }

    // table and row name as in the database: set("interface", "AccentColor", "red")
    static bool set(const QString &table, const QString &name, const QString &value) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("settings")));
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO '%1' (`name`,`value`,`datatype`) VALUES (:n, :v, '')").arg(table));
        q.bindValue(QStringLiteral(":n"), name);
        q.bindValue(QStringLiteral(":v"), value);
        if(!q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
        LMCSettingsCPP::get().readDB();
        return true;
    }
};
