/*
 * Finds commands from a fixed list that have no shortcut of their own and gives them their free
 * default combinations. unbound() looks the commands up one by one; bindUnbound() attaches the
 * default shortcuts as "defaultdb", copies the free combinations over in one transaction, then
 * detaches and deletes the copy. Reports reach the caller's list after the commit, so a
 * rolled-back run adds nothing to it.
 */
#include "other/startuphandler/lmc_essentialshortcuts.h"

#include "other/startuphandler/lmc_databasetemplate.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

const QStringList &LMCEssentialShortcuts::commands() {
    static const QStringList list{QStringLiteral("__next"), QStringLiteral("__prev"), QStringLiteral("__zoomIn"), QStringLiteral("__zoomOut")};
    return list;
}

QStringList LMCEssentialShortcuts::unbound(QSqlDatabase &db, bool *ok) {
    if(ok)
        *ok = true;
    QStringList missing;
    for(const QString &cmd : commands()) {
        QSqlQuery query(db);
        // a statement that does not prepare names its own error, not the binding's
        const bool prepared = query.prepare(QStringLiteral("SELECT COUNT(commands) FROM shortcuts WHERE commands=:cmd"));
        if(prepared)
            query.bindValue(QStringLiteral(":cmd"), cmd);
        // COUNT yields a row even when nothing matches, so a missing row is a failure like the
        // others. The command being checked is added to the result, and later ones are not looked
        // at.
        if(!prepared || !query.exec() || !query.next()) {
            qWarning() << "Unable to check for missing cmd:" << query.lastError().text().trimmed();
            if(ok)
                *ok = false;
            return missing << cmd;
        }
        if(query.value(0).toInt() == 0)
            missing << cmd;
    }
    return missing;
}

bool LMCEssentialShortcuts::bindUnbound(QSqlDatabase &db, QStringList *repairs) {
    bool ok = false;
    const QStringList missing = unbound(db, &ok);
    if(!ok)
        return false;
    if(missing.isEmpty())
        return true;
    if(!LMCDatabaseTemplate::attachDefaultShortcuts(db))
        return false;

    QStringList done;
    QStringList stuck;
    // A transaction that does not start is treated as a failure: the loop stops at once and the
    // clean-up below still detaches the defaults.
    bool failed = !db.transaction();
    for(const QString &cmd : missing) {
        if(failed)
            break;
        // The combinations are read first, for the report. The read sees rows this loop has
        // already inserted, so a default shared by two missing commands goes to the one that comes
        // first in commands().
        QStringList combos;
        {
            // a combination the user gave to something else stays theirs
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT combo FROM defaultdb.shortcuts WHERE commands=:cmd AND "
                                         "combo NOT IN (SELECT combo FROM main.shortcuts) ORDER BY rowid"));
            query.bindValue(QStringLiteral(":cmd"), cmd);
            if(!query.exec()) {
                qWarning() << "Unable to read the default shortcuts:" << query.lastError().text();
                failed = true;
                break;
            }
            while(query.next())
                combos << query.value(0).toString();
        }
        if(combos.isEmpty()) {
            qWarning().noquote() << "No free default combination for" << cmd;
            stuck << cmd;
            continue;
        }
        QSqlQuery query(db);
        // The same condition as in the query above, within the same transaction, so the rows
        // inserted are the ones listed in combos.
        query.prepare(QStringLiteral("INSERT INTO main.shortcuts (combo, commands, cycle, cycletimeout, simultaneous) "
                                     "SELECT combo, commands, cycle, cycletimeout, simultaneous FROM defaultdb.shortcuts "
                                     "WHERE commands=:cmd AND combo NOT IN (SELECT combo FROM main.shortcuts)"));
        query.bindValue(QStringLiteral(":cmd"), cmd);
        if(!query.exec()) {
            qWarning() << "Unable to add the default shortcuts of" << cmd << ":" << query.lastError().text();
            failed = true;
            break;
        }
        done << QStringLiteral("shortcuts db: %1 had no key of its own, bound to its defaults %2").arg(cmd, combos.join(QStringLiteral(", ")));
    }
    if(!failed && !db.commit()) {
        qWarning() << "Unable to store the essential shortcuts:" << db.lastError().text();
        failed = true;
    }
    if(failed)
        db.rollback();

    // After commit or rollback, because SQLite does not detach a database in the middle of a
    // transaction.
    QSqlQuery detach(db);
    if(!detach.exec(QStringLiteral("DETACH DATABASE defaultdb")))
        qWarning() << "Unable to detach default database:" << detach.lastError().text();
    QFile::remove(LMCDatabaseTemplate::defaultShortcutsCopy());

    if(failed)
        return false;
    if(repairs)
        *repairs << done;
    for(const QString &cmd : std::as_const(stuck))
        qWarning().noquote() << "The essential command" << cmd << "has no key: all its default combinations run other commands";
    // False can come with stored changes: if "__next" gets its keys and "__zoomIn" has none free,
    // the keys of "__next" are committed and reported.
    return stuck.isEmpty();
}
