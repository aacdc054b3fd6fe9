/*
 * Builds small shortcut databases from SQL, runs LMCMigrateShortcuts::migrate() on them and
 * compares what is left: bindings, the version entry, the backup and the extensions' settings
 * files. initTestCase() comes first; it points the data location to a temporary folder and fetches
 * the version list that the later migrate() calls receive. A test then replaces the database
 * through makeShortcuts() and reads it back with commands(), dump() or lmcSqlRows(). The
 * "shortcuts" connection of the code under test uses the same file, so the helpers close it before
 * they replace or read the database.
 */
#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_migrateshortcuts.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QCryptographicHash>
#include <QtTest>

// Shortcut databases of older versions, written as SQL here, brought up to date.
class TestMigrateShortcuts : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Taken from LMCStartupHandler in initTestCase(), so that no second list of versions has to be
    // kept here.
    QStringList m_versions;

    static QString db() { return LMCConfigFiles::get().shortcutsDbFile(); }
    // The false fetches the connection without opening it; opening would make SQLite create a file
    // that isn't there.
    static void closeShortcuts() { QSqlDatabase::database("shortcuts", false).close(); }

    // An unreadable file gives a text instead of an empty array, so a missing backup can't compare
    // equal to an empty file.
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // rows "combo|commands"; a null version: no config table at all
    static bool makeShortcuts(const QString &version, const QStringList &rows, bool table = true) {
        closeShortcuts();
        QFile::remove(db());
        // Settings files written for an earlier data row would break the "<no file>" expectations
        // of the next one.
        QDir(LMCConfigFiles::get().extensionsConfigDir()).removeRecursively();
        // BEGIN and the COMMIT at the end need lmcSqlExec() to run the whole list on one
        // connection.
        QStringList sql{"BEGIN", "CREATE TABLE config (name TEXT UNIQUE, value TEXT)"};
        if(table)
            sql << "CREATE TABLE shortcuts (combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)";
        for(const QString &row : rows) {
            const QStringList p = row.split('|');
            // Only the combo has its quotes doubled, so a command in a row must not hold a single
            // quote. A row also needs exactly one '|', since p[1] is read unchecked and anything
            // behind a second bar is dropped.
            sql << QString("INSERT INTO shortcuts VALUES ('%1', '%2', 1, 0, 0)").arg(QString(p[0]).replace("'", "''"), p[1]);
        }
        sql << QString("INSERT INTO config VALUES ('version', '%1')").arg(version) << "COMMIT";
        return lmcSqlExec(db(), sql);
    }

    // The lines carry their table's name and are sorted, so two dumps are equal whenever the
    // contents are, whatever order the rows have in the file.
    static QStringList dump() {
        closeShortcuts();
        QStringList out;
        for(const char *table : {"shortcuts", "config"})
            for(const QStringList &r : lmcSqlRows(db(), QString("SELECT * FROM %1").arg(table)))
                out << QString(table) + "|" + r.join("|");
        out.sort();
        return out;
    }

    static QString commands(const QString &combo) {
        closeShortcuts();
        QString out("<none>");
        {
            // The inner block destroys the query and the handle before removeDatabase(), which
            // complains about a connection still in use.
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "probe");
            d.setDatabaseName(db());
            if(d.open()) {
                QSqlQuery q(d);
                q.prepare("SELECT commands FROM shortcuts WHERE combo=:c");
                q.bindValue(":c", combo);
                if(q.exec() && q.next())
                    out = q.value(0).toString();
            }
            d.close();
        }
        QSqlDatabase::removeDatabase("probe");
        return out;
    }

    // the settings file of the system extension in that folder, named after its id
    static QString extensionShortcut(const QString &nameId) {
        const QString id = QString::fromLatin1(QCryptographicHash::hash(nameId.toUtf8(), QCryptographicHash::Md5).toHex());
        const QString file = LMCConfigFiles::get().extensionsConfigDir() + "/" + id;
        // A file without the key gives an empty text, so a missing file needs a text of its own.
        if(!QFileInfo::exists(file))
            return "<no file>";
        return QSettings(file, QSettings::IniFormat).value("ExtShortcut").toString();
    }

    static const QStringList fixtureRows;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // the cache folder's name reaches SQL only as a bound value
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/data with an ' in it").toUtf8());
        // SQLite creates a missing database file but not the folder it goes into.
        QDir().mkpath(LMCConfigFiles::get().configDir());
        QDir().mkpath(LMCConfigFiles::get().cacheDir());
        LMCStartupHandler::setupDatabaseConnections();
        m_versions = LMCStartupHandler(false, false).knownVersions();
    }

    void migrate_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("steps");

        const QStringList all{"400", "440", "460", "491", "500", "530"};
        // Gives the named step and those behind it: after("491") is 491, 500, 530. The step must
        // be an entry of the list above.
        auto after = [&](const QString &step) { return all.mid(all.indexOf(step)); };
        QTest::newRow("empty") << "" << all;
        QTest::newRow("dev") << "dev" << all;
        QTest::newRow("3.x") << "3.6" << all;
        QTest::newRow("4.0") << "4.0" << after("440");
        QTest::newRow("4.4") << "4.4" << after("460");
        QTest::newRow("4.6") << "4.6" << after("491");
        QTest::newRow("4.9") << "4.9" << after("491");
        QTest::newRow("4.9.1") << "4.9.1" << after("500");
        QTest::newRow("4.9.2") << "4.9.2" << after("500");
        QTest::newRow("between 4.9.2 and 5.0") << "4.9.5" << after("500");
        QTest::newRow("5.0") << "5.0" << after("530");
        QTest::newRow("5.2") << "5.2" << after("530");
        // No step is left from here on, yet migrate() still expects the version entry to read
        // 5.4.1 afterwards.
        QTest::newRow("5.3") << "5.3" << QStringList();
        QTest::newRow("5.4.1") << "5.4.1" << QStringList();
    }
    void migrate() {
        QFETCH(QString, version);
        QFETCH(QStringList, steps);

        QVERIFY(makeShortcuts(version, fixtureRows));
        QVERIFY(LMCMigrateShortcuts::migrate(version, m_versions));

        // The after value is expected when the row's steps contain the probe's step, otherwise
        // before. Where both are the same, the probe shows that the step leaves the binding alone.
        struct Probe {
            const char *step, *combo, *before, *after;
        };
        static const Probe probes[] = {
            {"491", "Escape", "__close", "<none>"},
            {"491", "Esc", "<none>", "__close"},
            {"491", "Shift+Escape", "__quit", "<none>"},
            {"491", "Shift+Esc", "<none>", "__quit"},
            // Ctrl+Z is taken by another command; an external command whose name holds
            // the undo takes Ctrl+Shift+Z, so the next free one gets it
            {"460", "Ctrl+Z", "__undo", "__undo"},
            {"460", "Ctrl+Shift+Z", "my__undoTrash.sh", "my__undoTrash.sh"},
            {"460", "Ctrl+Alt+Shift+Z", "<none>", "__undoTrash"},
            {"500", "C", "__crop", "<none>"},
            {"500", "Ctrl+S", "__save", "<none>"},
            {"500", "Ctrl+Shift+S", "__saveAs", "<none>"},
            // "_" is no wildcard, and a shared binding is no binding of the command alone
            {"500", "K", "xxcrop", "xxcrop"},
            {"500", "Ctrl+K", "__crop:://::__scale", "__crop:://::__scale"},
            {"530", "Shift+1", "mine", "mine"},
            {"530", "Shift+2", "<none>", "__setRating2"},
            {"530", "Shift+\"", "<none>", "__setRating2"},
        };
        // For version 4.9.2 the steps are 500 and 530: Escape still holds __close, as 491 doesn't
        // run, while C has lost __crop. The combo in front of both texts names the probe in a
        // failure.
        for(const Probe &p : probes)
            QCOMPARE(QString(p.combo) + ": " + commands(p.combo), QString(p.combo) + ": " + (steps.contains(p.step) ? p.after : p.before));

        // Step 500 takes the crop and save bindings out of the table and puts C and Ctrl+S into
        // the extensions' files. ScaleImage gets no file, because __scale occurs only in the
        // shared Ctrl+K binding.
        const bool moved = steps.contains("500");
        QCOMPARE(extensionShortcut("CropImage"), moved ? QString("STR_C") : QString("<no file>"));
        QCOMPARE(extensionShortcut("ExportImage"), moved ? QString("STR_Ctrl+S") : QString("<no file>"));
        QCOMPARE(extensionShortcut("ScaleImage"), QString("<no file>"));
        QCOMPARE(lmcSqlRows(db(), "SELECT value FROM config WHERE name='version'"), (LMCSqlRows{{"5.4.1"}}));
    }

    void notMigrated_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("replaced");
        // Needs a comparison by number: as text, "5.10" and "12.0" would both sort before "5.4.1"
        // and look old.
        QTest::newRow("newer") << "5.10" << false;
        QTest::newRow("newer, major 12") << "12.0" << false;
        QTest::newRow("2.5: too old") << "2.5" << true;
    }
    void notMigrated() {
        QFETCH(QString, version);
        QFETCH(bool, replaced);

        QVERIFY(makeShortcuts(version, fixtureRows));
        const QStringList before = dump();
        const QByteArray bytes = read(db());
        // Leaving a newer database untouched counts as success, just like replacing one that is
        // too old.
        QVERIFY(LMCMigrateShortcuts::migrate(version, m_versions));

        if(!replaced) {
            QCOMPARE(dump(), before);
            return;
        }
        QCOMPARE(read(db() + ".bak"), bytes);
        QCOMPARE(lmcSqlRows(db(), "SELECT value FROM config WHERE name='version'"), (LMCSqlRows{{"5.4.1"}}));
        // The fixture binds this combo, so its absence shows that the old rows were not merged
        // into the defaults.
        QCOMPARE(commands("Ctrl+Shift+Z"), QString("<none>"));
        // The fixture has ten rows, so more than that can't be the old table.
        QVERIFY(lmcSqlRows(db(), "SELECT COUNT(*) FROM shortcuts")[0][0].toInt() > 10);
    }

    // A commit that fails undoes every step; the extension files written before it are
    // written the same way by the next run, which then removes the bindings.
    void failedCommitIsRepeatable() {
        QVERIFY(makeShortcuts("4.9.2", fixtureRows));
        // The trigger fires on an INSERT into config, so the run fails when it stores the version,
        // after the bindings' files have been written.
        QVERIFY(lmcSqlExec(db(), {"CREATE TRIGGER refuse BEFORE INSERT ON config BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        const QStringList before = dump();
        QVERIFY(!LMCMigrateShortcuts::migrate("4.9.2", m_versions));
        QCOMPARE(dump(), before);
        QCOMPARE(extensionShortcut("CropImage"), QString("STR_C"));

        QVERIFY(lmcSqlExec(db(), {"DROP TRIGGER refuse"}));
        QVERIFY(LMCMigrateShortcuts::migrate("4.9.2", m_versions));
        QCOMPARE(commands("C"), QString("<none>"));
        QCOMPARE(extensionShortcut("CropImage"), QString("STR_C"));
    }

    // Without a shortcuts table the defaults come in through an attached copy, which
    // goes again with the attachment; a copy left by a stopped start is no obstacle.
    void defaultsWithoutTable() {
        QVERIFY(makeShortcuts("", {}, false));
        const QString copy = LMCConfigFiles::get().cacheDir() + "/shortcutstmp.db";
        // Plain text is no SQLite database, so the run passes only if it replaces this file before
        // attaching it.
        QFile stale(copy);
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("stale") > 0);
        stale.close();

        QVERIFY(LMCMigrateShortcuts::migrate("", m_versions));

        QVERIFY(!QFileInfo::exists(copy));
        {
            QSqlQuery q(QSqlDatabase::database("shortcuts"));
            // Column 1 holds the schema name; a database still attached would be listed beside
            // "main".
            QVERIFY(q.exec("PRAGMA database_list"));
            QStringList attached;
            while(q.next())
                attached << q.value(1).toString();
            QCOMPARE(attached, QStringList{"main"});
        }
        QVERIFY(lmcSqlRows(db(), "SELECT COUNT(*) FROM shortcuts")[0][0].toInt() > 10);
        QCOMPARE(commands("Shift+2"), QString("__setRating2"));
    }
};

const QStringList TestMigrateShortcuts::fixtureRows{
    "Escape|__close",      "Shift+Escape|__quit", "Ctrl+Z|__undo", "Ctrl+Shift+Z|my__undoTrash.sh", "C|__crop",
    "Ctrl+S|__save",       "Ctrl+Shift+S|__saveAs", "K|xxcrop",    "Ctrl+K|__crop:://::__scale",    "Shift+1|mine"};

#include "tst_migrateshortcuts.moc"

LUMENTO_TEST_GUILESS_MAIN(TestMigrateShortcuts)
