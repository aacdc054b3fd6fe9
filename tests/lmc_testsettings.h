#pragma once

// Shared by the tests that need settings other than the defaults: a user settings
// database from the shipped template, opened as the connection "settings" that the
// back-end mirror reads.
#include "lmc_settingscpp.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

inline bool lmcOpenTestSettings(const QString &folder) {
    const QString path = folder + QStringLiteral("/usersettings.db");
    if(!QFile::copy(QStringLiteral(":/usersettings.db"), path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
    db.setDatabaseName(path);
    return db.open();
}

// Stores one row and lets the mirror re-read, as a commit of the settings store does.
// The table is one of our fixed category names; the values are bound.
inline bool lmcSetTestSetting(const char *table, const QString &name, const QString &value, const QString &datatype) {
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("settings")));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO '%1' (name, value, datatype) VALUES (?, ?, ?)").arg(QLatin1String(table)));
    q.addBindValue(name);
    q.addBindValue(value);
    q.addBindValue(datatype);
    if(!q.exec()) {
        qWarning() << q.lastError().text();
        return false;
    }
    LMCSettingsCPP::get().readDB();
    return true;
}
