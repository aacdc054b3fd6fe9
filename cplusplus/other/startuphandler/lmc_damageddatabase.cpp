#include "other/startuphandler/lmc_damageddatabase.h"

#include "other/startuphandler/lmc_databaseconnections.h"
#include "other/startuphandler/lmc_databasetemplate.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

// what SQLite keeps beside a database while it writes: left beside the template, a
// journal would be rolled back into it
const QStringList companions{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// never empty: an empty text would pass for no problem
QString failure(const QSqlQuery &query) {
    // SQLite's own words ("file is not a database"), without the driver's
    const QSqlError e = query.lastError();
    const QString text = (e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText()).trimmed();
    return text.isEmpty() ? QStringLiteral("it cannot be read") : text;
}

QString examine(QSqlDatabase &db, LMCDamagedDatabase::Kind kind) {
    QSqlQuery query(db);
    // a file that is no database, or a damaged one, opens and fails at the first read
    if(!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return failure(query);
    if(query.value(0).toString() != QLatin1String("ok"))
        return query.value(0).toString();
    query.finish();

    if(kind == LMCDamagedDatabase::Kind::Settings) {
        if(!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")) || !query.next())
            return failure(query);
        return query.value(0).toLongLong() == 0 ? QStringLiteral("it holds no settings table") : QString();
    }

    if(!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='shortcuts'")) || !query.next())
        return failure(query);
    if(query.value(0).toLongLong() == 0)
        return QStringLiteral("it holds no table of shortcuts");
    query.finish();
    if(!query.exec(QStringLiteral("SELECT COUNT(*) FROM shortcuts")) || !query.next())
        return failure(query);
    // without a single binding not even the key that quits works
    return query.value(0).toLongLong() == 0 ? QStringLiteral("it holds no key binding") : QString();
}

} // namespace

QString LMCDamagedDatabase::problem(const QString &file, Kind kind) {
    if(!QFileInfo::exists(file))
        return QString();

    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("lmcdamageddatabase%1").arg(counter++);
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
        db.setDatabaseName(file);
        // read and write, as the store opens it: a journal left by a stopped writer is
        // rolled back first, which is no damage
        if(!db.open()) {
            why = db.lastError().text().trimmed();
            if(why.isEmpty())
                why = QStringLiteral("it cannot be opened");
        } else {
            why = examine(db, kind);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return why;
}

QString LMCDamagedDatabase::asideName(const QString &file) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString aside = file + QStringLiteral(".damaged-") + stamp;
    for(int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-journal")); ++n)
        aside = file + QStringLiteral(".damaged-%1_%2").arg(stamp).arg(n);
    return aside;
}

QString LMCDamagedDatabase::replace(const QString &file, Kind kind, QString *error) {
    const QString aside = asideName(file);
    QList<QPair<QString, QString>> moved;
    auto undo = [&moved]() {
        for(auto it = moved.crbegin(); it != moved.crend(); ++it)
            if(!QFile::rename(it->second, it->first))
                qWarning().noquote() << "Unable to move" << it->second << "back to" << it->first;
    };

    if(!QFile::rename(file, aside)) {
        *error = QStringLiteral("unable to rename it to %1").arg(aside);
        return QString();
    }
    moved.append({file, aside});
    for(const QString &suffix : companions) {
        if(!QFileInfo::exists(file + suffix))
            continue;
        if(!QFile::rename(file + suffix, aside + suffix)) {
            *error = QStringLiteral("unable to move its %1 file aside").arg(suffix.mid(1));
            undo();
            return QString();
        }
        moved.append({file + suffix, aside + suffix});
    }

    const QString resource = kind == Kind::Settings ? QStringLiteral(":/usersettings.db") : QStringLiteral(":/shortcuts.db");
    if(!LMCDatabaseTemplate::copyCurrent(resource, file)) {
        *error = QStringLiteral("unable to put the default database in its place");
        undo();
        return QString();
    }
    error->clear();
    return aside;
}
