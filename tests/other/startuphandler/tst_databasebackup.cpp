/*
 * Runs LMCDatabaseBackup::backup() on real files and judges it by what is left on disk. The
 * table-driven test pairs a state of the database with what already holds the ".bak" name, and
 * compares bytes taken before and after the call. The second test opens the finished copy and
 * reads a row from it. Each test works in a QTemporaryDir of its own, so no files pass from one
 * row to the next.
 */
#include "other/startuphandler/lmc_databasebackup.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDatabaseBackup : public QObject {
    Q_OBJECT

    static QByteArray read(const QString &path) {
        // An unreadable file becomes a value that can be compared. In the row without a database,
        // both reads give "<missing>", which also proves that the call did not create one.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString &path, const QByteArray &data) {
        QFile f(path);
        // QVERIFY returns from this helper only; the failure is recorded, but the calling test
        // carries on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

private Q_SLOTS:

    void backup_data() {
        QTest::addColumn<QString>("database"); // "db", "cut" (damaged), "text", "missing"
        QTest::addColumn<QString>("older");    // "none", "file", "folder": what the backup name holds
        QTest::addColumn<bool>("ok");

        QTest::newRow("first backup") << "db" << "none" << true;
        QTest::newRow("replaces an older backup") << "db" << "file" << true;
        QTest::newRow("missing database: nothing to lose") << "missing" << "file" << true;
        QTest::newRow("no database: older backup kept") << "text" << "file" << false;
        QTest::newRow("damaged database: older backup kept") << "cut" << "file" << false;
        QTest::newRow("backup name taken by a folder") << "db" << "folder" << false;
    }
    void backup() {
        QFETCH(QString, database);
        QFETCH(QString, older);
        QFETCH(bool, ok);

        QTemporaryDir tmp;
        // The apostrophe would end a quoted SQL string early if the path were put into a statement
        // unescaped.
        const QString db = tmp.filePath("it's a db.db");
        const QString bak = db + ".bak";

        if(database != "missing") {
            // several pages, so that half of the file is a damaged database
            QStringList sql{"BEGIN", "CREATE TABLE t (v TEXT)"};
            for(int i = 0; i < 400; ++i)
                sql << QString("INSERT INTO t VALUES ('%1')").arg(QString(200, QChar('a' + i % 26)));
            sql << "COMMIT";
            QVERIFY(lmcSqlExec(db, sql));
            if(database == "cut") {
                QByteArray bytes = read(db);
                write(db, bytes.left(bytes.size() / 2));
            } else if(database == "text") {
                write(db, "a text file, no database at all");
            }
        }
        if(older == "file")
            write(bak, "older backup");
        else if(older == "folder")
            QVERIFY(QDir().mkpath(bak + "/inside"));

        const QByteArray before = read(db);
        QString error;
        QCOMPARE(LMCDatabaseBackup::backup(db, &error), ok);
        // An error text has to be there exactly when the call answers false.
        QCOMPARE(error.isEmpty(), ok);

        QCOMPARE(read(db), before);
        QVERIFY(!QFileInfo::exists(bak + ".part"));
        // A missing database succeeds without a copy, so that row falls through to the next
        // branch, where the older backup must have survived.
        if(ok && database != "missing")
            QCOMPARE(read(bak), before);
        else if(older == "file")
            QCOMPARE(read(bak), QByteArray("older backup"));
        else if(older == "folder")
            QVERIFY(QFileInfo::exists(bak + "/inside"));
    }

    void staleTemporaryCopyIsReplaced() {
        QTemporaryDir tmp;
        const QString db = tmp.filePath("settings.db");
        QVERIFY(lmcSqlExec(db, {"CREATE TABLE t (v TEXT)", "INSERT INTO t VALUES ('x')"}));
        write(db + ".bak.part", "left by a stopped run");
        QVERIFY(LMCDatabaseBackup::backup(db));
        QCOMPARE(lmcSqlRows(db + ".bak", "SELECT v FROM t"), (LMCSqlRows{{"x"}}));
        QVERIFY(!QFileInfo::exists(db + ".bak.part"));
    }
};

#include "tst_databasebackup.moc"

LUMENTO_TEST_GUILESS_MAIN(TestDatabaseBackup)
