/*
 * Puts the settings and shortcuts databases into a temporary data folder, spoils one of them, runs
 * the start-up checks on the pair and inspects what is left on disk. Each test row begins with two
 * good copies, because init() empties the configuration folder first. The results are read back
 * through separate read-only connections, after those opened during the start have been closed.
 * The notification list outlives a row, so only entries added since the row began are judged.
 */
#include "other/lmc_startuphandler.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// A normal start on a settings or shortcuts database that cannot be used: the damaged
// file is kept aside, bytes unchanged, a working database from the template takes its
// place, and a notification waiting for the interface names the file kept.
class TestDamagedDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Cleaned so that appending "/" and a file name gives no doubled slash; the last check of
    // startOnDamage() searches the notification text for exactly that path.
    static QString configDir() { return QDir::cleanPath(LMCConfigFiles::get().configDir()); }

    static void closeConnections() {
        // The false fetches the connection without opening it, which would otherwise be the
        // default.
        for(const QString &name : QSqlDatabase::connectionNames())
            QSqlDatabase::database(name, false).close();
    }

    // a database as the program left it, then spoilt by `damage`
    static bool spoil(const QString &file, const QString &resource, const QString &damage, QByteArray *bytes = nullptr) {
        QFile::remove(file);
        if(!LMCDatabaseTemplate::copyCurrent(resource, file))
            return false;
        // Damage starting with "sql:" is run as a statement and leaves a readable SQLite file with
        // wrong content; the other kinds change the raw bytes.
        if(damage.startsWith("sql:")) {
            {
                // The handle lives in an inner block because removeDatabase() must not run while a
                // QSqlDatabase or query still uses the connection.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spoil");
                db.setDatabaseName(file);
                db.open();
                QSqlQuery(db).exec(damage.mid(4));
                db.close();
            }
            QSqlDatabase::removeDatabase("spoil");
        } else {
            QFile f(file);
            if(!f.open(QIODevice::ReadWrite))
                return false;
            // ReadWrite does not truncate, so bytes not overwritten stay. Garbage is 19 characters
            // times 300: write() returns 5700, and resizing to that cuts off any rest of the
            // template. Overwriting 200 bytes destroys SQLite's 100-byte header but keeps the
            // file's length.
            if(damage == "zero bytes")
                f.resize(0);
            else if(damage == "garbage")
                f.resize(f.write(QByteArray("no database at all ").repeated(300)));
            else if(damage == "truncated")
                f.resize(4096);
            else if(damage == "first 200 bytes overwritten")
                f.write(QByteArray(200, 'x'));
        }
        // Read only after the writing handle has gone out of scope and flushed, so the caller gets
        // the bytes as they are on disk.
        QFile f(file);
        if(!f.open(QIODevice::ReadOnly))
            return false;
        if(bytes)
            *bytes = f.readAll();
        return true;
    }

    // First column of the first row as text. A failed or empty query gives the error text in angle
    // brackets, so a failing comparison shows the reason; a file that cannot be opened gives an
    // empty string.
    static QString single(const QString &sql, const QString &file) {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(file);
            // Read-only also keeps SQLite from creating the file when it is missing.
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            if(db.open()) {
                QSqlQuery q(db);
                value = q.exec(sql) && q.next() ? q.value(0).toString() : "<" + q.lastError().text() + ">";
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("check");
        return value;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Must come before init(), which asks LMCConfigFiles for its paths.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/data").toUtf8());
    }

    void init() {
        closeConnections();
        QDir(LMCConfigFiles::get().configDir()).removeRecursively();
        QDir().mkpath(LMCConfigFiles::get().configDir());
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        QVERIFY(LMCDatabaseTemplate::copyCurrent(":/usersettings.db", paths.userSettingsDbFile()));
        QVERIFY(LMCDatabaseTemplate::copyCurrent(":/shortcuts.db", paths.shortcutsDbFile()));
    }

    void startOnDamage_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("damage");
        for(const char *d : {"zero bytes", "garbage", "truncated", "sql:DELETE FROM shortcuts", "sql:DROP TABLE shortcuts"})
            QTest::newRow(qPrintable(QString("shortcuts: ") + d)) << false << QString(d);
        for(const char *d : {"first 200 bytes overwritten", "zero bytes", "truncated"})
            QTest::newRow(qPrintable(QString("settings: ") + d)) << true << QString(d);
        // The control row: nothing is spoilt, so no file may be set aside and no notification
        // added.
        QTest::newRow("healthy") << false << QString();
    }
    void startOnDamage() {
        QFETCH(bool, settings);
        QFETCH(QString, damage);
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        const QString file = settings ? paths.userSettingsDbFile() : paths.shortcutsDbFile();
        QByteArray damaged;
        QVERIFY(damage.isEmpty() || spoil(file, settings ? ":/usersettings.db" : ":/shortcuts.db", damage, &damaged));
        const qsizetype before = LMCNotifyCPP::get().pendingNotifications().size();

        LMCStartupHandler startup(false, true);
        QCOMPARE(startup.performChecksAndUpdates(), 0);
        closeConnections();

        // Both databases are checked in every row, so replacing one must leave the other usable
        // too.
        QCOMPARE(single("SELECT COUNT(*) FROM shortcuts", paths.shortcutsDbFile()), QString("87"));
        QCOMPARE(single("SELECT value FROM general WHERE name='Version'", paths.userSettingsDbFile()), QString("5.4.1"));

        const QStringList aside = QDir(configDir()).entryList({"*.damaged-*"}, QDir::Files);
        // With 3 notifications left from earlier rows, mid(3) keeps just those of this start.
        const QList<QStringList> pending = LMCNotifyCPP::get().pendingNotifications().mid(before);
        if(damage.isEmpty()) {
            QCOMPARE(aside, QStringList());
            QCOMPARE(pending.size(), 0);
            return;
        }
        QCOMPARE(aside.size(), 1);
        QVERIFY2(aside[0].startsWith(QFileInfo(file).fileName() + ".damaged-"), qPrintable(aside[0]));
        QFile kept(configDir() + "/" + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(pending.size(), 1);
        QVERIFY2(pending[0][1].contains(configDir() + "/" + aside[0]), qPrintable(pending[0][1]));
    }

    // A settings table that went missing comes back, so that its changes are stored.
    void missingSettingsTableComesBack() {
        const QString file = LMCConfigFiles::get().userSettingsDbFile();
        QVERIFY(spoil(file, ":/usersettings.db", "sql:DROP TABLE slideshow"));
        LMCStartupHandler startup(false, true);
        startup.performChecksAndUpdates();
        closeConnections();
        // Unlike a dropped shortcuts table, this loss is mended in place: the table exists again
        // and no file is set aside.
        QCOMPARE(single("SELECT COUNT(*) FROM sqlite_master WHERE name='slideshow'", file), QString("1"));
        QCOMPARE(QDir(configDir()).entryList({"*.damaged-*"}, QDir::Files), QStringList());
    }
};

LUMENTO_TEST_MAIN(TestDamagedDatabase)
#include "tst_damageddatabase.moc"
