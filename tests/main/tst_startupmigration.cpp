/*
 * Runs the real program on hand-made SQLite configurations and compares what it leaves on disk
 * with fixed expectations. Before each test the data folder is emptied, and the test then writes
 * its old databases and launches the binary as a child process. Results are read straight from the
 * databases and files after the process has ended, so only what reached the disk counts. One test
 * lets the migration finish and repeats the start, the other kills the process inside the
 * migration's transaction and then starts again.
 */
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QCryptographicHash>
#include <QtTest>

// Configurations of older versions met by a real start of the program: what the
// migrations leave on disk, and what a start that is killed half way leaves.
class TestStartupMigration : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Set once in initTestCase(). The runtime folder lies beside it, not in it, so the wipe in
    // init() leaves that folder alone.
    QString m_data;

    // Both environments name the same data and runtime folders, so a second process given env()
    // can reach the instance started with viewerEnv().
    QProcessEnvironment env() const { return lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"); }
    QProcessEnvironment viewerEnv() const { return lmcViewerEnvironment(m_data, m_tmp.path() + "/runtime"); }
    // Without a name this gives the folder itself, which init() creates.
    QString config(const QString &name = QString()) const { return m_data + "/config/" + name; }

    // An unreadable file gives a marker instead of empty bytes, so a missing backup shows up
    // plainly in a failed comparison.
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // every table's rows, sorted: "table|col|col..."
    static QStringList dump(const QString &file) {
        QStringList out;
        for(const QStringList &t : lmcSqlRows(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
            for(const QStringList &r : lmcSqlRows(file, QString("SELECT * FROM \"%1\"").arg(t[0])))
                out << t[0] + "|" + r.join("|");
        // SELECT without ORDER BY promises no row order, so sorting makes two dumps comparable. A
        // line looks like "filedialog|Zoom|3|int".
        out.sort();
        return out;
    }

    static QString value(const QString &file, const QString &table, const QString &name) {
        const LMCSqlRows r = lmcSqlRows(file, QString("SELECT value FROM %1 WHERE name='%2'").arg(table, name));
        return r.isEmpty() ? QString("<none>") : r[0][0];
    }

    // Returns only the statements; the caller puts BEGIN and COMMIT around them. Tables named in
    // skip are left out, so that a start has to make them.
    static QStringList settingsTables(bool unique, const QStringList &skip = {}) {
        QStringList sql;
        for(const char *t : {"filedialog", "filetypes", "general", "imageview", "interface", "mainmenu", "mapview", "metadata",
                             "slideshow", "thumbnails"})
            if(!skip.contains(t))
                sql << QString("CREATE TABLE %1 (name TEXT%2, value TEXT, datatype TEXT)").arg(t, unique ? " UNIQUE" : "");
        return sql;
    }

    // A start that runs to its event loop and is then asked to quit by a second process.
    void startAndQuit() {
        // A failed check in here returns from this helper only: the test is marked as failed, but
        // the caller carries on with its next line.
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(first.waitForStarted());
        // The socket is the sign that the instance can be reached. One left by an earlier process
        // would end this wait too soon, so it has to be removed before the call.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_tmp.path() + "/runtime/org.lumento.Lumento.socket"), 30000);
        QCOMPARE(lmcRunProgram(env(), {"--quit"}).code, 0);
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_data = m_tmp.path() + "/LumentoData";
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
    }

    // Qt Test calls this before each test function, so no test sees the databases or backups of
    // another.
    void init() {
        QDir(m_data).removeRecursively();
        QVERIFY(QDir().mkpath(config()));
    }

    // Only the settings.db of older versions, old shortcuts and the old format database.
    void legacyConfiguration() {
        QVERIFY(lmcSqlExec(config("settings.db"),
                           QStringList{"BEGIN"} + settingsTables(false, {"mapview"}) +
                               QStringList{"INSERT INTO general VALUES ('Version', '4.8.1', 'string')",
                                           "INSERT INTO thumbnails VALUES ('Size', '120', 'int')",
                                           "INSERT INTO filedialog VALUES ('Zoom', '3', 'int')",
                                           "INSERT INTO filedialog VALUES ('KeepLastLocation', '1', 'bool')",
                                           "INSERT INTO imageview VALUES ('Cache', '9000', 'int')",
                                           "INSERT INTO interface VALUES ('NavigationTopRight', '0', 'int')",
                                           "INSERT INTO filetypes VALUES ('VideoPreferLibmpv', '0', 'bool')", "COMMIT"}));
        // The crop row is expected to leave this table and turn up as a setting of the extension.
        QVERIFY(lmcSqlExec(config("shortcuts.db"),
                           {"CREATE TABLE shortcuts (combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)",
                            "CREATE TABLE config (name TEXT UNIQUE, value TEXT)", "INSERT INTO config VALUES ('version', '4.9.1')",
                            "INSERT INTO shortcuts VALUES ('C', '__crop', 1, 0, 0)", "INSERT INTO shortcuts VALUES ('Escape', '__close', 1, 0, 0)"}));
        QVERIFY(lmcSqlExec(config("imageformats.db"),
                           {"CREATE TABLE imageformats (uniqueid INTEGER, enabled INTEGER, description TEXT)",
                            "INSERT INTO imageformats VALUES (45621, 0, 'BMP')"}));
        // The bytes are taken before the start, because the backups are compared with them byte
        // for byte.
        const QByteArray legacy = read(config("settings.db"));
        const QByteArray shortcuts = read(config("shortcuts.db"));
        const QByteArray formats = read(config("imageformats.db"));

        startAndQuit();

        // every database that was rewritten or retired is kept as it was under ".bak"
        QVERIFY(!QFileInfo::exists(config("settings.db")));
        QCOMPARE(read(config("settings.db.bak")), legacy);
        QCOMPARE(read(config("shortcuts.db.bak")), shortcuts);
        QVERIFY(!QFileInfo::exists(config("imageformats.db")));
        QCOMPARE(read(config("imageformats.db.bak")), formats);
        // The test never made usersettings.db, so a backup of it with the old version shows that
        // the old settings were carried over first and migrated afterwards.
        QCOMPARE(value(config("usersettings.db.bak"), "general", "Version"), QString("4.8.1"));

        const QString user = config("usersettings.db");
        QCOMPARE(value(user, "general", "Version"), QString("5.4.1"));
        // 120 becomes (120 - 50) / 5 = 14.
        QCOMPARE(value(user, "thumbnails", "Size"), QString("14"));
        QCOMPARE(value(user, "filedialog", "Zoom"), QString("14"));
        QCOMPARE(value(user, "filedialog", "StartupRestorePrevious"), QString("1"));
        QCOMPARE(value(user, "interface", "WindowButtonsItems"), QString("ontop_0|0|1:://::fullscreen_0|0|1"));
        // The old preference was 0, so qt comes first; killedMigration() has 1 and expects the
        // reverse order.
        QCOMPARE(value(user, "filetypes", "VideoBackend"), QString("qt:://::libmpv"));
        // checked against its range with the steps, and the missing table made
        QCOMPARE(value(user, "imageview", "Cache"), QString("5120"));
        QCOMPARE(lmcSqlRows(user, "SELECT COUNT(*) FROM sqlite_master WHERE name='mapview'"), (LMCSqlRows{{"1"}}));

        const QString sc = config("shortcuts.db");
        QCOMPARE(lmcSqlRows(sc, "SELECT value FROM config WHERE name='version'"), (LMCSqlRows{{"5.4.1"}}));
        QCOMPARE(lmcSqlRows(sc, "SELECT combo FROM shortcuts WHERE commands='__crop'"), LMCSqlRows());
        // The file is named by the MD5 hex digest of the extension's name, and the old combo "C"
        // is stored as "STR_C".
        QCOMPARE(QSettings(config("extensions/" + QString::fromLatin1(QCryptographicHash::hash("CropImage", QCryptographicHash::Md5).toHex())), QSettings::IniFormat).value("ExtShortcut").toString(), QString("STR_C"));

        // Format 45621 was disabled in the old database and must now stand on a line of its own.
        const QByteArray plugin = read(config("imageplugins/qt"));
        QVERIFY2(plugin.split('\n').contains("45621"), plugin.constData());

        // a second start finds everything current and changes no value
        const QStringList migrated = dump(user);
        // Zoom would betray a repeated migration: 14 * 40 = 560, then (560 - 50) / 5 = 102. The
        // dump also catches added or doubled rows.
        startAndQuit();
        QCOMPARE(dump(user), migrated);
    }

    // A start killed in the middle of the migration leaves the database as it was, and
    // the next start migrates it, once.
    void killedMigration() {
        const QString user = config("usersettings.db");
        // the trigger stalls the step that updates the file dialog's zoom while "stall" has rows
        QVERIFY(lmcSqlExec(user, QStringList{"BEGIN"} + settingsTables(true) +
                                     QStringList{"INSERT INTO general VALUES ('Version', '5.2', 'string')",
                                                 "INSERT INTO thumbnails VALUES ('Size', '120', 'int')",
                                                 "INSERT INTO filedialog VALUES ('Zoom', '3', 'int')",
                                                 "INSERT INTO filetypes VALUES ('VideoPreferLibmpv', '1', 'bool')",
                                                 "CREATE TABLE stall (x INTEGER)",
                                                 "INSERT INTO stall WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c WHERE x<3000) SELECT x FROM c",
                                                 "CREATE TRIGGER slow AFTER UPDATE ON filedialog WHEN (SELECT COUNT(*) FROM stall) > 0 "
                                                 "BEGIN SELECT COUNT(*) FROM stall a, stall b, stall c; END",
                                                 "COMMIT"}));
        const QStringList fixture = dump(user);

        QProcess start;
        start.setProcessEnvironment(viewerEnv());
        start.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(start.waitForStarted());
        // the journal shows the migration's transaction under way
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(user + "-journal"), 30000);
        // No commit can follow the kill, so the journal stays behind and SQLite rolls the changes
        // back when the database is next read.
        start.kill();
        QVERIFY(start.waitForFinished());
        // a killed instance leaves its socket behind; the next start must make its own
        QFile::remove(m_tmp.path() + "/runtime/org.lumento.Lumento.socket");

        QCOMPARE(dump(user), fixture);
        // The backup must already be complete before the first change is made.
        QCOMPARE(dump(user + ".bak"), fixture);

        // With the table empty the trigger's WHEN is false, so the same update now passes at once.
        // The backup from the killed start is still there when this one begins.
        QVERIFY(lmcSqlExec(user, {"DELETE FROM stall"}));
        startAndQuit();
        QCOMPARE(value(user, "general", "Version"), QString("5.4.1"));
        // 3 * 40 = 120, then (120 - 50) / 5: each step once
        QCOMPARE(value(user, "filedialog", "Zoom"), QString("14"));
        QCOMPARE(value(user, "thumbnails", "Size"), QString("14"));
        QCOMPARE(value(user, "filetypes", "VideoBackend"), QString("libmpv:://::qt"));
        // The old row has to go once its value has been turned into the backend order.
        QCOMPARE(value(user, "filetypes", "VideoPreferLibmpv"), QString("<none>"));
    }
};

#include "tst_startupmigration.moc"

LUMENTO_TEST_GUILESS_MAIN(TestStartupMigration)
