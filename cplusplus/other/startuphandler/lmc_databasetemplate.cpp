/*
 * Creates database files from built-in templates and writes version rows into them. copyCurrent()
 * prepares the new file under a ".part" name, stores the version through a short-lived connection
 * for the two templates that need it, and renames the result into place. attachDefaultShortcuts()
 * instead puts a copy in the cache folder and attaches it to the caller's connection. Both store
 * functions go through storeRow(), which starts no transaction itself.
 */
#include "other/startuphandler/lmc_databasetemplate.h"

#include "lmc_configfiles.h"
#include "other/startuphandler/lmc_databaseconnections.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// Deletes the old row or rows, then inserts one. If the insert fails the delete has already run,
// so a caller reacts to false by rolling back or, like copyCurrent(), by throwing the file away.
bool storeRow(QSqlDatabase &db, const QString &remove, const QString &insert, const QString &version) {
    // no upsert: tables of old versions may lack the unique name column
    QSqlQuery query(db);
    if(!query.exec(remove)) {
        qWarning() << "LMCDatabaseTemplate: unable to store the version:" << query.lastError().text();
        return false;
    }
    query.prepare(insert);
    query.bindValue(QStringLiteral(":ver"), version);
    if(!query.exec()) {
        qWarning() << "LMCDatabaseTemplate: unable to store the version:" << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool LMCDatabaseTemplate::storeSettingsVersion(QSqlDatabase &db, const QString &version) {
    return storeRow(db, QStringLiteral("DELETE FROM `general` WHERE `name`='Version'"),
                    QStringLiteral("INSERT INTO `general` (`name`,`value`,`datatype`) VALUES ('Version', :ver, 'string')"), version);
}

bool LMCDatabaseTemplate::storeShortcutsVersion(QSqlDatabase &db, const QString &version) {
    return storeRow(db, QStringLiteral("DELETE FROM `config` WHERE `name`='version'"),
                    QStringLiteral("INSERT INTO `config` (`name`,`value`) VALUES ('version', :ver)"), version);
}

bool LMCDatabaseTemplate::copyCurrent(const QString &resource, const QString &file) {
    const QString part = file + QStringLiteral(".part");
    QFile::remove(part);
    if(!QFile::copy(resource, part)) {
        qWarning() << "LMCDatabaseTemplate: unable to copy" << resource << "to" << part;
        return false;
    }
    // Files copied out of Qt resources are read-only, and storing the version below needs to
    // write.
    QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);

    const bool settings = resource == QLatin1String(":/usersettings.db");
    const bool shortcuts = resource == QLatin1String(":/shortcuts.db");
    // These two templates keep their version in different tables, "general" and "config"; a
    // template other than these is renamed into place as copied.
    if(settings || shortcuts) {
        static std::atomic<int> counter{0};
        const QString name = QStringLiteral("lmcdatabasetemplate%1").arg(counter++);
        bool ok = false;
        {
            // db has to be gone before removeDatabase(), and the connection closed before the file
            // is renamed, so that nothing still works on it under the old name.
            QSqlDatabase db = QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
            db.setDatabaseName(part);
            if(db.open()) {
                const QString version = QStringLiteral(LUMENTO_VERSION);
                ok = settings ? storeSettingsVersion(db, version) : storeShortcutsVersion(db, version);
                db.close();
            } else {
                qWarning() << "LMCDatabaseTemplate: unable to open" << part << db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        if(!ok) {
            QFile::remove(part);
            return false;
        }
    }

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(part).toStdString()),
                            std::filesystem::path(QFile::encodeName(file).toStdString()), ec);
    if(ec) {
        qWarning() << "LMCDatabaseTemplate: unable to rename" << part << "to" << file << QString::fromStdString(ec.message());
        QFile::remove(part);
        return false;
    }
    return true;
}

QString LMCDatabaseTemplate::defaultShortcutsCopy() {
    return LMCConfigFiles::get().cacheDir() + QStringLiteral("/shortcutstmp.db");
}

bool LMCDatabaseTemplate::attachDefaultShortcuts(QSqlDatabase &db) {
    const QString copy = defaultShortcutsCopy();
    // QFile::copy() does not overwrite, so a leftover copy would make it fail.
    QFile::remove(copy);
    if(!QFile::copy(QStringLiteral(":/shortcuts.db"), copy)) {
        qWarning() << "Unable to create shortcuts database";
        return false;
    }
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);

    QSqlQuery query(db);
    // Binding the path keeps a quote in a folder name from breaking the statement.
    query.prepare(QStringLiteral("ATTACH DATABASE :path AS defaultdb"));
    query.bindValue(QStringLiteral(":path"), copy);
    if(!query.exec()) {
        qWarning() << "Unable to attach default database:" << query.lastError().text();
        return false;
    }
    return true;
}
