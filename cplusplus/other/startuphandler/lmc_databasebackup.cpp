/*
 * Makes a checked copy of a SQLite database file next to it and swaps it in for the previous
 * backup. backup() runs the helpers in a fixed order: settle a leftover journal, copy to a ".part"
 * file, compare the bytes, have SQLite check the copy, then rename it to the backup name. The
 * helpers return false and write a cause to a string, which backup() turns into its own message.
 * Until the rename the old backup is untouched, and a failure from the copy on removes the ".part"
 * file.
 */
#include "other/startuphandler/lmc_databasebackup.h"

#include "other/startuphandler/lmc_databaseconnections.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

// 65536 bytes per read, so a large database is copied and compared without being held in memory as
// a whole.
constexpr qint64 chunk = 1 << 16;

void fail(QString *error, const QString &text) {
    qWarning() << "LMCDatabaseBackup::backup:" << text;
    if(error)
        *error = text;
}

// Runs fn on a connection of its own to file, removed again afterwards.
template<typename Fn>
bool withConnection(const QString &file, bool readOnly, Fn fn, QString *problem) {
    // The counter gives successive calls different connection names, so one call cannot replace a
    // connection that another still has open.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("lmcdatabasebackup%1").arg(counter++);
    bool ok = false;
    {
        // db and query must be destroyed before removeDatabase() runs, which is why they live in a
        // block of their own; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
        db.setDatabaseName(file);
        if(readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if(!db.open()) {
            *problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            ok = fn(query, problem);
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A journal beside the file means an interrupted writer (or a live one): reading
// through SQLite rolls a hot journal back and a checkpoint moves a WAL into the file,
// so that the bytes on disk are the database.
bool settleJournal(const QString &dbPath, QString *problem) {
    if(!QFileInfo::exists(dbPath + QStringLiteral("-journal")) && !QFileInfo::exists(dbPath + QStringLiteral("-wal")))
        return true;
    // Opened for writing, because rolling back a journal and moving a WAL both change the database
    // file. The SELECT makes SQLite read the file, which is when it recovers; the checkpoint then
    // empties the WAL.
    return withConnection(dbPath, false, [](QSqlQuery &query, QString *p) {
        if(!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
            *p = query.lastError().text();
            return false;
        }
        return true;
    }, problem);
}

bool copyFile(const QString &from, const QString &to, QString *problem) {
    QFile in(from);
    if(!in.open(QIODevice::ReadOnly)) {
        *problem = in.errorString();
        return false;
    }
    QFile out(to);
    if(!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *problem = out.errorString();
        return false;
    }
    while(!in.atEnd()) {
        const QByteArray data = in.read(chunk);
        if(data.isEmpty() && in.error() != QFileDevice::NoError) {
            *problem = in.errorString();
            return false;
        }
        if(out.write(data) != data.size()) {
            *problem = out.errorString();
            return false;
        }
    }
    // flush() hands Qt's buffer to the system and fsync() waits until the system has written it
    // out, so the later rename does not replace a good backup with data that exists in memory
    // alone.
    if(!out.flush() || ::fsync(out.handle()) != 0) {
        *problem = QStringLiteral("unable to write the copy to disk");
        return false;
    }
    return true;
}

bool sameBytes(const QString &a, const QString &b) {
    QFile fa(a), fb(b);
    if(!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while(!fa.atEnd())
        if(fa.read(chunk) != fb.read(chunk))
            return false;
    return fb.atEnd();
}

bool intact(const QString &file, QString *problem) {
    return withConnection(file, true, [](QSqlQuery &query, QString *p) {
        if(!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()) {
            *p = query.lastError().text();
            return false;
        }
        // SQLite answers with the single row "ok" or with rows describing damage; the first of
        // those becomes the cause.
        if(query.value(0).toString() != QLatin1String("ok")) {
            *p = query.value(0).toString();
            return false;
        }
        return true;
    }, problem);
}

} // namespace

QString LMCDatabaseBackup::backupPath(const QString &dbPath) { return dbPath + QStringLiteral(".bak"); }

bool LMCDatabaseBackup::backup(const QString &dbPath, QString *error) {
    if(!QFileInfo::exists(dbPath))
        return true;

    const QString bak = backupPath(dbPath);
    const QString part = bak + QStringLiteral(".part");
    QString problem;

    // a copy left by an earlier run that was stopped is of no use
    QFile::remove(part);

    if(!settleJournal(dbPath, &problem)) {
        fail(error, QStringLiteral("unable to read %1: %2").arg(dbPath, problem));
        return false;
    }
    if(!copyFile(dbPath, part, &problem)) {
        QFile::remove(part);
        fail(error, QStringLiteral("unable to copy %1 to %2: %3").arg(dbPath, part, problem));
        return false;
    }
    if(!sameBytes(dbPath, part)) {
        QFile::remove(part);
        fail(error, QStringLiteral("the copy of %1 differs from it").arg(dbPath));
        return false;
    }
    if(!intact(part, &problem)) {
        QFile::remove(part);
        fail(error, QStringLiteral("the copy of %1 is no intact database: %2").arg(dbPath, problem));
        return false;
    }

    // one step from the old backup to the new: a rename replaces the target at once
    std::error_code ec;
    // QFile::rename() does not replace an existing file, hence the standard library call. For
    // "a.db" it turns "a.db.bak.part" into "a.db.bak".
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(part).toStdString()),
                            std::filesystem::path(QFile::encodeName(bak).toStdString()), ec);
    if(ec) {
        QFile::remove(part);
        fail(error, QStringLiteral("unable to rename %1 to %2: %3").arg(part, bak, QString::fromStdString(ec.message())));
        return false;
    }
    // The backup takes over the permissions of the database, plus read and write for the owner; a
    // failure here does not change the result.
    QFile::setPermissions(bak, QFile::permissions(dbPath) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if(error)
        error->clear();
    return true;
}
