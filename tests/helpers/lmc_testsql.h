#pragma once

#include <QDebug>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Database fixtures read and written through connections of their own, so that what a
// test checks does not go through the code under test.

using LMCSqlRows = QList<QStringList>;

// Runs the statements in order on the file (made when missing); false, with the
// statement logged, at the first that fails.
inline bool lmcSqlExec(const QString &file, const QStringList &statements) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        for(const QString &s : statements) {
            if(ok && !query.exec(s)) {
                qWarning() << s << query.lastError().text();
                ok = false;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    return ok;
}

// The rows of a query as texts; a failing query gives the row {"error", its text}.
inline LMCSqlRows lmcSqlRows(const QString &file, const QString &sql) {
    LMCSqlRows out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(file);
        if(db.open()) {
            QSqlQuery query(db);
            if(!query.exec(sql))
                out << QStringList{"error", query.lastError().text()};
            while(query.next()) {
                QStringList row;
                for(int i = 0; i < query.record().count(); ++i)
                    row << query.value(i).toString();
                out << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("reader");
    return out;
}
