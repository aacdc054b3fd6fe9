/*
 * Keeps a history of uploads in an SQLite database, each row holding a timestamp, a PNG thumbnail,
 * the link and the delete hash. Saving, listing and deleting all go through openDatabase(), which
 * sets up the shared connection m_db when it is not yet valid. The millisecond timestamp ties the
 * steps together: it is chosen on saving, names the thumbnail file written on listing, and picks
 * the one entry to delete.
 */
#include "lmc_sendora.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

// Without an SQLite driver m_db stays invalid, so openDatabase() fails and tries the set-up again
// on its next call. The history table comes with the copied default database; no statement here
// creates it.
void Methods::setupDatabase() {
    if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE3"), QStringLiteral("imgurhistory"));
    else if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("imgurhistory"));
    else
        return;

    const QString path = m_configFolder + QStringLiteral("/imgurhistory.db");
    if(!QFile::exists(path) && !QFile::copy(QStringLiteral(":/imgurhistory.db"), path))
        qWarning() << "Unable to create default imgurhistory database";
    // the copy of a resource is read-only, and an older file may be open to others
    if(QFile::exists(path))
        QFile::setPermissions(path, ownerOnly);
    m_db.setDatabaseName(path);
}

bool Methods::openDatabase() {
    // without its folder the history would land at the root of the file system
    if(m_configFolder.isEmpty())
        return false;
    if(!m_db.isValid())
        setupDatabase();
    return m_db.isOpen() || m_db.open();
}

QVariant Methods::saveToHistory(const QString &url, const QString &deleteHash, QImage &image) {
    // The longer side becomes 256: 1920x1080 shrinks to 256x144, and 100x50 grows to 256x128. The
    // caller's own image is replaced, even when the database then cannot be opened.
    image = image.scaled(256, 256, Qt::KeepAspectRatio, Qt::FastTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    if(!openDatabase())
        return QVariant();

    // the timestamp names the entry and its thumbnail: two in one millisecond stay apart
    static qint64 last = 0;
    // With last at 1000 and the clock still at 1000, the entry gets 1001; a clock set back cannot
    // repeat a value within this run either.
    const qint64 timestamp = qMax(QDateTime::currentMSecsSinceEpoch(), last + 1);
    last = timestamp;

    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO `history` (`timestamp`, `thumbnail`, `imageurl`, `deletehash`) "
                                 "VALUES (:timestamp, :thumbnail, :imageurl, :deletehash)"));
    query.bindValue(QStringLiteral(":timestamp"), timestamp);
    query.bindValue(QStringLiteral(":thumbnail"), png);
    query.bindValue(QStringLiteral(":imageurl"), url);
    query.bindValue(QStringLiteral(":deletehash"), deleteHash);
    if(!query.exec())
        qWarning() << "Storing the upload to imgur.com in the history failed:" << query.lastError().text();
    query.finish();
    return QVariant();
}

// On failure the list holds the name alone; on success a list of entries follows it, empty when
// there are none.
QVariant Methods::getPastUploads() {
    QVariantList result{QStringLiteral("pastUploads")};
    if(!openDatabase())
        return result;

    QSqlQuery query(m_db);
    if(!query.exec(QStringLiteral("SELECT `timestamp`,`thumbnail`,`imageurl`,`deletehash` FROM `history` ORDER BY `timestamp` DESC, rowid DESC"))) {
        qWarning() << "SQL error:" << query.lastError().text();
        return result;
    }
    QVariantList entries;
    const QLocale locale = QLocale::system();
    while(query.next()) {
        const qint64 timestamp = query.value(0).toLongLong();
        const QImage thumb = QImage::fromData(query.value(1).toByteArray());
        // named by when, not by the delete hash: a listing of the folder reveals no hash
        const QString path = m_cacheFolder + QStringLiteral("/") + QString::number(timestamp) + QStringLiteral(".jpg");
        thumb.save(path);
        entries.append(QVariant(QVariantList{timestamp, locale.toString(QDateTime::fromMSecsSinceEpoch(timestamp), QLocale::LongFormat),
                                             query.value(2).toString(), query.value(3).toString(), path}));
    }
    query.finish();
    // Wrapped in a QVariant, the entries stay one nested element; a bare list would be appended
    // item by item.
    result.append(QVariant(entries));
    return result;
}

QVariant Methods::deletePastUploadEntry(const QString &key) {
    if(!openDatabase())
        return QVariant();
    QSqlQuery query(m_db);
    // The key "xxx" empties the whole table. A timestamp that matches no row still ends in
    // deletedPastEntry, since the statement itself succeeds.
    if(key == QLatin1String("xxx")) {
        query.prepare(QStringLiteral("DELETE FROM `history`"));
    } else {
        query.prepare(QStringLiteral("DELETE FROM `history` WHERE `timestamp`=:timestamp"));
        query.bindValue(QStringLiteral(":timestamp"), key);
    }
    if(!query.exec()) {
        qWarning() << "SQL error:" << query.lastError().text();
        return QVariant();
    }
    query.finish();
    return QVariantList{QStringLiteral("deletedPastEntry")};
}
