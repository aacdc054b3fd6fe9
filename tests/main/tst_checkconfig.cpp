#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<QStringList>;

// "--check-config" of the built program as a user runs it from a shell: no display,
// a data folder of its own.
class TestCheckConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_data;

    static QString healthy() { return "\nLumento v5.4.1\n > Validating configuration... \n >> Done!\n\n"; }
    static QString failed(const QString &line) {
        return "\nLumento v5.4.1\n > Validating configuration... \n >> Failed: " + line + "\n >> Done!\n\n";
    }

    using Run = LMCProgramRun;
    Run check() { return lmcRunProgram(lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"), {"--check-config"}); }

    QString config(const QString &name) const { return m_data + "/config/" + name; }
    QString workingCopy() const { return m_data + "/cache/lumento_check.db"; }

    static bool exec(const QString &file, const QStringList &statements) { return lmcSqlExec(file, statements); }

    static Rows rows(const QString &file, const QString &sql) { return lmcSqlRows(file, sql); }

    static QByteArray checksum(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

private Q_SLOTS:

    void init() {
        QVERIFY(m_tmp.isValid());
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
        m_data = m_tmp.path() + "/" + QTest::currentTestFunction() + "-" + QString::fromUtf8(QTest::currentDataTag());
    }

    void newUser() {
        const Run r = check();
        QCOMPARE(r.out, healthy());
        QCOMPARE(r.code, 0);
        for(const char *db : {"usersettings.db", "shortcuts.db", "contextmenu.db", "location.db"})
            QVERIFY2(QFileInfo(config(db)).isFile(), db);
        for(const char *dir : {"/config/imageplugins", "/thumbnails/normal", "/thumbnails/xx-large", "/data"})
            QVERIFY2(QFileInfo(m_data + dir).isDir(), dir);
        QCOMPARE(rows(config("usersettings.db"), "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), (Rows{{"10"}}));
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    void settingsValues() {
        QCOMPARE(check().code, 0);
        QVERIFY(exec(config("usersettings.db"), {"INSERT INTO imageview VALUES ('Cache', '10', 'int')",
                                                 "INSERT INTO imageview VALUES ('ZoomMax', '5000', 'int')",
                                                 "INSERT INTO slideshow VALUES ('Time', '300', 'int')",
                                                 "INSERT INTO interface VALUES ('HotEdgeSize', '1', 'int')",
                                                 "INSERT INTO thumbnails VALUES ('FontSize', 'big', 'int')",
                                                 "INSERT INTO slideshow VALUES ('ImageTransition', 'none', 'int')",
                                                 "INSERT INTO thumbnails VALUES ('Size', '14', 'int')"}));
        const Run r = check();
        QCOMPARE(r.out, healthy());
        QCOMPARE(r.code, 0);
        const QString user = config("usersettings.db");
        QCOMPARE(rows(user, "SELECT name, value FROM imageview ORDER BY name"), (Rows{{"Cache", "15"}, {"ZoomMax", "1000"}}));
        QCOMPARE(rows(user, "SELECT name, value FROM slideshow ORDER BY name"), (Rows{{"ImageTransition", "none"}, {"Time", "300"}}));
        QCOMPARE(rows(user, "SELECT value FROM interface WHERE name='HotEdgeSize'"), (Rows{{"1"}}));
        // the thumbnail size of this version's scale has no range to be raised into
        QCOMPARE(rows(user, "SELECT name, value FROM thumbnails ORDER BY name"), (Rows{{"FontSize", "5"}, {"Size", "14"}}));
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    void missingTableAndDatabases() {
        QCOMPARE(check().code, 0);
        QVERIFY(exec(config("usersettings.db"), {"DROP TABLE mainmenu", "INSERT OR REPLACE INTO general VALUES ('Version', '5.4.1', 'string')"}));
        QVERIFY(QFile::remove(config("shortcuts.db")));
        QVERIFY(QFile::remove(config("location.db")));
        QVERIFY(exec(config("contextmenu.db"), {"INSERT INTO entries VALUES ('prog', '%f', '', 'Mine', '1')"}));

        const Run r = check();
        QCOMPARE(r.out, healthy());
        QCOMPARE(r.code, 0);
        QCOMPARE(rows(config("usersettings.db"), "SELECT name FROM pragma_table_info('mainmenu')"), (Rows{{"name"}, {"value"}, {"datatype"}}));
        QCOMPARE(rows(config("usersettings.db"), "SELECT value FROM general"), (Rows{{"5.4.1"}}));
        QCOMPARE(rows(config("shortcuts.db"), "SELECT COUNT(*) > 50 FROM shortcuts"), (Rows{{"1"}}));
        QVERIFY(QFileInfo(config("location.db")).permissions() & QFileDevice::WriteOwner);
        QCOMPARE(rows(config("contextmenu.db"), "SELECT command, arguments, desc FROM entries"), (Rows{{"prog", "%f", "Mine"}}));
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    void oldContextMenu() {
        QCOMPARE(check().code, 0);
        QVERIFY(QFile::remove(config("contextmenu.db")));
        QVERIFY(exec(config("contextmenu.db"), {"CREATE TABLE entries (command TEXT, desc TEXT, close TEXT)",
                                                "INSERT INTO entries VALUES ('lmcnoprogram --new-window %f', 'First', '1')",
                                                "INSERT INTO entries VALUES ('other %d', 'Second', '0')"}));
        const Run r = check();
        QCOMPARE(r.out, healthy());
        QCOMPARE(r.code, 0);
        QCOMPARE(rows(config("contextmenu.db"), "SELECT command, arguments, icon, desc, close FROM entries ORDER BY rowid"),
                 (Rows{{"lmcnoprogram", "--new-window %f", "", "First", "1"}, {"other", "%d", "", "Second", "0"}}));
    }

    void unreadableDatabase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lines");
        QTest::newRow("settings") << "usersettings.db" << "settings db\n >> Failed: settings values";
        QTest::newRow("shortcuts") << "shortcuts.db" << "shortcuts db";
        QTest::newRow("context menu") << "contextmenu.db" << "context menu db";
        QTest::newRow("location") << "location.db" << "location db";
    }
    void unreadableDatabase() {
        QFETCH(QString, file);
        QFETCH(QString, lines);
        QCOMPARE(check().code, 0);
        {
            QFile f(config(file));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("not a database at all\n").repeated(50));
        }
        const QByteArray before = checksum(config(file));

        const Run r = check();
        QCOMPARE(r.out, failed(lines));
        QCOMPARE(r.code, 1);
        QCOMPARE(checksum(config(file)), before);
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }
};

LUMENTO_TEST_MAIN(TestCheckConfig)
#include "tst_checkconfig.moc"
