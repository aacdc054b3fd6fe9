#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_databasetrust.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The schema of a database is not trusted on any connection the program opens: what
// a foreign database brings in views and triggers cannot reach unsafe functions and
// virtual tables.
class TestDatabaseTrust : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCDatabaseTrust::distrustSchemas());
        // a settings database that peeks at its own layout through a view
        QVERIFY(lmcSqlExec(LMCConfigFiles::get().userSettingsDbFile(),
                           {"CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                            "CREATE VIEW peek AS SELECT name FROM pragma_table_info('general')"}));
    }

    void connections_data() {
        QTest::addColumn<QString>("connection");
        QTest::newRow("the settings") << "settings";
        QTest::newRow("one of a test's own") << "other";
    }
    void connections() {
        QFETCH(QString, connection);
        LMCStartupHandler::setupDatabaseConnections();
        if(!QSqlDatabase::contains(connection))
            QSqlDatabase::addDatabase("QSQLITE", connection).setDatabaseName(LMCConfigFiles::get().userSettingsDbFile());
        QSqlDatabase db = QSqlDatabase::database(connection);
        QVERIFY(db.isOpen());
        {
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA trusted_schema") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QVERIFY(!q.exec("SELECT * FROM peek"));
            QVERIFY2(q.lastError().text().contains("unsafe use of virtual table"), qPrintable(q.lastError().text()));
            // a direct query of the same is no schema and works
            QVERIFY(q.exec("SELECT name FROM pragma_table_info('general')") && q.next());
        }
        db.close();
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestDatabaseTrust)
#include "tst_databasetrust.moc"
