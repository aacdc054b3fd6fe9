// Build step: turns the readable catalogue, table and schema files into the
// SQLite templates that ship as resources.
//
//   lmc_templategen sql <schema.sql> <out.db>
//   lmc_templategen settings <catalogue.tsv> <usersettings.sql> <defaultsettings.sql> <checksettings.sql> <outdir>
//   lmc_templategen shortcuts <schema.sql> <shortcuts.tsv> <out.db>
//   lmc_templategen settings-code <catalogue.tsv> <settings.h.in> <settings.h> <table.cpp> <settingscpp.h.in> <settingscpp.h>

#include "lmc_catalogue.h"
#include "lmc_codegen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// Only prints: the caller still has to return its own failure code, because nothing here ends the
// program.
void fail(const QString &msg) {
    std::fprintf(stderr, "lmc_templategen: %s\n", qPrintable(msg));
}

// Reports its own failure, so callers just return without adding a message. `out` is left
// untouched when the file can't be opened.
bool readText(const QString &path, QString &out) {
    QFile f(path);
    if(!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("%1: cannot open: %2").arg(path, f.errorString()));
        return false;
    }
    out = QString::fromUtf8(f.readAll());
    return true;
}

// Splits at every semicolon without looking at quotes, so a schema can't hold one inside a string
// literal, a trigger body or a comment that follows SQL on the same line.
QStringList statements(const QString &sql) {
    QStringList kept;
    // Whole-line comments go before the split; otherwise "-- a; b" would be cut in two and " b"
    // would be run as SQL.
    for(const QString &line : sql.split(QLatin1Char('\n')))
        if(!line.trimmed().startsWith(QLatin1String("--")))
            kept.append(line);
    QStringList out;
    // The blank piece after the last semicolon is dropped, while a last statement that has no
    // semicolon is still kept.
    for(const QString &s : kept.join(QLatin1Char('\n')).split(QLatin1Char(';')))
        if(!s.trimmed().isEmpty())
            out.append(s.trimmed());
    return out;
}

bool exec(QSqlQuery &q, const QString &what) {
    if(!q.exec()) {
        fail(QStringLiteral("%1: %2").arg(what, q.lastError().text()));
        return false;
    }
    return true;
}

// The SQLite driver runs one statement per query, hence the list. Each is prepared only after the
// previous one ran, since SQLite resolves table names while preparing and a later statement may
// use a table created just before. Nothing is undone here: buildDatabase discards the whole file
// on failure.
bool execStatements(QSqlDatabase &db, const QStringList &stmts, const QString &what) {
    for(const QString &s : stmts) {
        QSqlQuery q(db);
        if(!q.prepare(s) || !exec(q, what))
            return false;
    }
    return true;
}

// Builds a database in a temporary file and moves it into place only when
// every statement succeeded, so a failed build never leaves a half template.
bool buildDatabase(const QString &outPath, const std::function<bool(QSqlDatabase &)> &fill) {
    const QString tmpPath = outPath + QStringLiteral(".tmp");
    // A leftover from an interrupted run would be opened as an existing database, and its tables
    // would clash with the ones about to be created.
    QFile::remove(tmpPath);
    // SQLite creates the database file but not the directories above it.
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    bool ok = false;
    {
        // The inner scope makes this handle go away before removeDatabase, which must not run
        // while a QSqlDatabase for the connection still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("templategen"));
        db.setDatabaseName(tmpPath);
        if(!db.open()) {
            fail(QStringLiteral("%1: %2").arg(tmpPath, db.lastError().text()));
        } else {
            // The commit is reached only if `fill` returned true, and one transaction spares
            // SQLite a disk sync for each insert.
            ok = db.transaction() && fill(db) && db.commit();
            if(!ok && db.lastError().isValid())
                fail(db.lastError().text());
            db.close();
        }
    }
    // Frees the connection name, which the next call in the same run registers again; runSettings
    // makes three such calls.
    QSqlDatabase::removeDatabase(QStringLiteral("templategen"));
    if(!ok) {
        QFile::remove(tmpPath);
        return false;
    }
    // QFile::rename refuses to overwrite, so the old output has to go first. This point is reached
    // only after a successful commit.
    QFile::remove(outPath);
    if(!QFile::rename(tmpPath, outPath)) {
        fail(QStringLiteral("cannot move %1 to %2").arg(tmpPath, outPath));
        return false;
    }
    return true;
}

int runSql(const QString &schemaPath, const QString &out) {
    QString sql;
    if(!readText(schemaPath, sql))
        return 1;
    return buildDatabase(out, [&](QSqlDatabase &db) { return execStatements(db, statements(sql), schemaPath); }) ? 0 : 1;
}

// Runs the whole schema once per table name, replacing {table} as plain text before the split.
// With tables A and B, a schema of two statements runs four.
bool createCategoryTables(QSqlDatabase &db, const QString &schemaSql, const QStringList &tables, const QString &what) {
    for(const QString &t : tables) {
        // Needs a fresh copy on each pass because replace() edits the string in place; a reused
        // one would have no placeholder left for the second table.
        QString sql = schemaSql;
        if(!execStatements(db, statements(sql.replace(QStringLiteral("{table}"), t)), what))
            return false;
    }
    return true;
}

// Expects exactly five elements, which main checks. The catalogue and all schemas are read before
// any output is written, but the three databases are then built in turn, so a failure in a later
// one leaves the earlier ones already replaced.
int runSettings(const QStringList &a) {
    const QString cataloguePath = a[0], userSql = a[1], defaultSql = a[2], checkSql = a[3], outDir = a[4];

    LMCCatalogue cat;
    QString error;
    if(!lmcReadCatalogue(cataloguePath, cat, error)) {
        fail(error);
        return 1;
    }
    QString userSchema, defaultSchema, checkSchema;
    if(!readText(userSql, userSchema) || !readText(defaultSql, defaultSchema) || !readText(checkSql, checkSchema))
        return 1;

    if(!buildDatabase(outDir + "/usersettings.db",
                      [&](QSqlDatabase &db) { return createCategoryTables(db, userSchema, cat.tables, userSql); }))
        return 1;

    if(!buildDatabase(outDir + "/defaultsettings.db", [&](QSqlDatabase &db) {
           if(!createCategoryTables(db, defaultSchema, cat.tables, defaultSql))
               return false;
           for(const LMCCatalogueEntry &e : std::as_const(cat.entries)) {
               QSqlQuery q(db);
               // A table name can't be a bound parameter, so it goes into the text while the
               // values are bound.
               q.prepare(QStringLiteral("INSERT INTO \"%1\" (\"name\", \"defaultvalue\", \"datatype\") VALUES (:n, :v, :t)").arg(e.table));
               q.bindValue(":n", e.name);
               q.bindValue(":v", e.storedValue);
               q.bindValue(":t", e.type);
               if(!exec(q, e.propertyName()))
                   return false;
           }
           return true;
       }))
        return 1;

    if(!buildDatabase(outDir + "/checksettings.db", [&](QSqlDatabase &db) {
           if(!execStatements(db, statements(checkSchema), checkSql))
               return false;
           for(const LMCCatalogueEntry &e : std::as_const(cat.entries)) {
               if(e.minValue.isEmpty())
                   continue;
               QSqlQuery q(db);
               q.prepare(QStringLiteral("INSERT INTO \"entries\" (\"tablename\", \"setting\", \"minvalue\", \"maxvalue\") VALUES (:t, :s, :lo, :hi)"));
               q.bindValue(":t", e.table);
               q.bindValue(":s", e.name);
               q.bindValue(":lo", e.minValue.toDouble());
               q.bindValue(":hi", e.maxValue.toDouble());
               if(!exec(q, e.propertyName()))
                   return false;
           }
           return true;
       }))
        return 1;

    return 0;
}

int runShortcuts(const QString &schemaPath, const QString &tablePath, const QString &out) {
    QString sql;
    if(!readText(schemaPath, sql))
        return 1;
    QList<QStringList> rows;
    QString error;
    // Asks for two columns, yet the rows are also read at index 2, which supplies the position
    // shown in the messages below.
    if(!lmcReadTable(tablePath, 2, rows, error)) {
        fail(error);
        return 1;
    }
    return buildDatabase(out,
                         [&](QSqlDatabase &db) {
                             if(!execStatements(db, statements(sql), schemaPath))
                                 return false;
                             for(const QStringList &r : std::as_const(rows)) {
                                 // A command "__x" with a combination passes, while "x" or an
                                 // empty combination stops the build, leaving any earlier output
                                 // file as it was.
                                 if(r[0].isEmpty() || !r[1].startsWith(QLatin1String("__"))) {
                                     fail(QStringLiteral("%1:%2: a default binding needs a combination and an internal command").arg(tablePath, r[2]));
                                     return false;
                                 }
                                 QSqlQuery q(db);
                                 q.prepare(QStringLiteral("INSERT INTO \"shortcuts\" (\"combo\", \"commands\", \"cycle\", \"cycletimeout\", \"simultaneous\") VALUES (:c, :cmd, 1, 0, 0)"));
                                 q.bindValue(":c", r[0]);
                                 q.bindValue(":cmd", r[1]);
                                 if(!exec(q, QStringLiteral("%1:%2").arg(tablePath, r[2])))
                                     return false;
                             }
                             return true;
                         })
               ? 0
               : 1;
}

} // namespace

// Exit codes are 0 for success, 1 for a failed step and 2 for a wrong command line. The
// application object comes first because Qt needs it to load the SQL driver plugin.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    // Taking the mode off the list leaves only its operands, so the length checks below count
    // those alone.
    const QString mode = a.isEmpty() ? QString() : a.takeFirst();
    if(mode == "sql" && a.length() == 2)
        return runSql(a[0], a[1]);
    if(mode == "settings" && a.length() == 5)
        return runSettings(a);
    if(mode == "settings-code" && a.length() == 6) {
        LMCCatalogue cat;
        QString error;
        // Both calls fill the same `error`, and generation is skipped if the catalogue can't be
        // read.
        if(!lmcReadCatalogue(a[0], cat, error) || !lmcGenerateSettingsCode(cat, a[1], a[2], a[3], a[4], a[5], error)) {
            fail(error);
            return 1;
        }
        return 0;
    }
    if(mode == "shortcuts" && a.length() == 3)
        return runShortcuts(a[0], a[1], a[2]);
    // Also reached when a known mode has the wrong number of operands, such as "sql" with one
    // path.
    fail(QStringLiteral("usage: lmc_templategen sql|settings|shortcuts|settings-code ..."));
    return 2;
}
