#pragma once

#include "lmc_backendsingletons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QString>

// What start-up gives the QML singletons before the engine exists: a data folder, the
// connection "settings" on a user database made from the template, the connection
// "location", and the back-end singletons made on this thread before the engine's
// threads can ask for them.
inline void lmcPrepareQuickTestData(const QString &folder) {
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", folder.toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
    const QString file = folder + QStringLiteral("/config/usersettings.db");
    QDir().mkpath(folder + QStringLiteral("/config"));
    QFile::copy(QStringLiteral(":/usersettings.db"), file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
    db.setDatabaseName(file);
    db.open();
    // registered as start-up registers it; the location cache opens it itself
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("location"))
        .setDatabaseName(folder + QStringLiteral("/config/location.db"));
    lmcCreateThreadAffineSingletons();
}

// A Qt Quick test program with several files gives each file an engine and a settings
// object of its own, and the one that goes takes the connections with it: the next
// file's engine finds them again here, on the data folder that was prepared.
inline void lmcRestoreQuickTestConnections(const QString &folder) {
    if(!QSqlDatabase::contains(QStringLiteral("settings")))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"))
            .setDatabaseName(folder + QStringLiteral("/config/usersettings.db"));
    if(!QSqlDatabase::contains(QStringLiteral("location")))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("location"))
            .setDatabaseName(folder + QStringLiteral("/config/location.db"));
}

// One real picture, "pics/a.jpg" below folder, for a window or panel to show.
inline QString lmcWriteQuickTestImage(const QString &folder) {
    QDir().mkpath(folder + QStringLiteral("/pics"));
    const QString path = folder + QStringLiteral("/pics/a.jpg");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(path);
    return path;
}
