/*
 * Writes settings databases in the shape older versions left them, runs LMCMigrateSettings on them
 * and reads the result back through SQL. makeSettings() creates the file, then a test calls either
 * migrate() with a stored version or a single step, and value() or dump() turns the outcome into
 * text to compare. All tests share one database path and the "settings" connection, so the helpers
 * close that connection before they replace or read the file, and tests that call a step directly
 * open it again first.
 */
#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_migratesettings.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Settings databases of older versions, written as SQL here, brought up to date.
class TestMigrateSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Filled once in initTestCase() and handed to each migrate() call as the list of versions it
    // knows.
    QStringList m_versions;

    static QString db() { return LMCConfigFiles::get().userSettingsDbFile(); }

    // The false argument fetches the connection without opening it, which the default in
    // openSettings() would do.
    static void closeSettings() { QSqlDatabase::database("settings", false).close(); }
    static bool openSettings() { return QSqlDatabase::database("settings").isOpen(); }

    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The ten tables as an old version left them: before 4.9 without a unique name
    // column, before 4.0 with "openfile" in place of "filedialog".
    static bool makeSettings(const QString &version, bool unique, bool openfile, const QStringList &rows) {
        // The file is about to be deleted and created anew; a connection left open could go on
        // using the deleted one.
        closeSettings();
        QFile::remove(db());
        QStringList sql{"BEGIN"};
        for(const char *t : {"filedialog", "filetypes", "general", "imageview", "interface", "mainmenu", "mapview", "metadata",
                             "slideshow", "thumbnails"}) {
            const QString table = openfile && QString(t) == "filedialog" ? "openfile" : t;
            sql << QString("CREATE TABLE %1 (name TEXT%2, value TEXT, datatype TEXT)").arg(table, unique ? " UNIQUE" : "");
        }
        for(const QString &row : rows) {
            // A row is "table|name|value|datatype", and a missing type means string:
            // "filedialog|Layout|icons" is stored with type string. The value itself therefore
            // cannot contain a "|".
            QStringList p = row.split('|');
            if(openfile && p[0] == "filedialog")
                p[0] = "openfile";
            // Only the value has its quotes doubled, so "it's mine" goes in as 'it''s mine'; names
            // and types must come without quotes. All four texts are filled in by one arg() call,
            // so a "%1" inside a value would not be replaced again.
            sql << QString("INSERT INTO %1 VALUES ('%2', '%3', '%4')").arg(p[0], p[1], QString(p[2]).replace("'", "''"), p.value(3, "string"));
        }
        // Null and empty differ here: a null version leaves the Version row out, an empty one
        // would store an empty text.
        if(!version.isNull())
            sql << QString("INSERT INTO general VALUES ('Version', '%1', 'string')").arg(version);
        sql << "COMMIT";
        return lmcSqlExec(db(), sql);
    }

    // every table's rows as "table|name|value|datatype", sorted
    static QStringList dump(const QString &file) {
        closeSettings();
        QStringList out;
        for(const QStringList &t : lmcSqlRows(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
            for(const QStringList &r : lmcSqlRows(file, QString("SELECT * FROM \"%1\"").arg(t[0])))
                out << t[0] + "|" + r.join("|");
        // Sorting keeps the comparison independent of the order in which rows are stored. A table
        // without rows adds no line, so dump() does not show that it exists.
        out.sort();
        return out;
    }

    static QString value(const QString &table, const QString &name) {
        closeSettings();
        const LMCSqlRows r = lmcSqlRows(db(), QString("SELECT value, datatype FROM %1 WHERE name='%2'").arg(table, name));
        return r.isEmpty() ? QString("<none>") : r.size() > 1 ? QString("<duplicate>") : r[0].join('/');
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before any path is asked for, so that the settings land in the temporary folder. The
        // apostrophe puts the same strain on paths used in SQL as on values.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/data with an ' in it").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().configDir());
        LMCStartupHandler::setupDatabaseConnections();
        m_versions = LMCStartupHandler(false, false).knownVersions();
    }

    // One database with the old form of what every step converts, migrated from each
    // kind of stored version; each probe must show its step ran exactly when expected.
    void migrate_data() {
        // "steps" names the steps that must run, while "zoom" and "size" are the final values of
        // two settings that several steps change in turn.
        QTest::addColumn<QString>("version"); // a null text: no Version row
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<QString>("size");

        // Must stay in ascending order, because after() cuts the list at a step: after("510") is
        // 510, 530, 540.
        const QStringList all{"400", "440", "450", "470", "480", "490", "491", "500", "510", "530", "540"};
        auto after = [&](const QString &step) { return all.mid(all.indexOf(step)); };
        // Zoom: 400 makes 10.0 of ZoomLevel 13, 530 multiplies by 40, 540 takes (z-50)/5;
        // Size: 491 raises 20 to 32, 540 takes (s-50)/5 toward zero
        QTest::newRow("no version row") << QString() << all << "70/int" << "-3/int";
        // Zoom when all steps run: (13 - 9) * 2.5 = 10, times 40 is 400, and (400 - 50) / 5 = 70.
        // Size goes from 20 to 32, and (32 - 50) / 5 = -3.6 becomes -3.
        QTest::newRow("dev") << "dev" << all << "70/int" << "-3/int";
        QTest::newRow("3.x") << "3.6" << all << "70/int" << "-3/int";
        QTest::newRow("some other text") << "beta" << all << "70/int" << "-3/int";
        // Without step 400 the stored Zoom of 3 is the start: 3 * 40 = 120, and (120 - 50) / 5 =
        // 14.
        QTest::newRow("4.0") << "4.0" << after("440") << "14/int" << "-3/int";
        // The step named after the stored version is not repeated: 4.4 goes on with 450.
        QTest::newRow("4.4") << "4.4" << after("450") << "14/int" << "-3/int";
        QTest::newRow("4.5") << "4.5" << after("470") << "14/int" << "-3/int";
        QTest::newRow("4.7") << "4.7" << after("480") << "14/int" << "-3/int";
        QTest::newRow("4.8") << "4.8" << after("490") << "14/int" << "-3/int";
        QTest::newRow("4.8.1") << "4.8.1" << after("490") << "14/int" << "-3/int";
        // A version that lies between two steps starts at the next higher one.
        QTest::newRow("between 4.8.1 and 4.9") << "4.8.5" << after("490") << "14/int" << "-3/int";
        QTest::newRow("4.9") << "4.9" << after("491") << "14/int" << "-3/int";
        // Step 491 no longer runs, so Size stays 20 until 540: (20 - 50) / 5 = -6.
        QTest::newRow("4.9.1") << "4.9.1" << after("500") << "14/int" << "-6/int";
        QTest::newRow("5.0") << "5.0" << after("510") << "14/int" << "-6/int";
        // There is no step 520, so 5.1 and 5.2 both go on with 530.
        QTest::newRow("5.1") << "5.1" << after("530") << "14/int" << "-6/int";
        QTest::newRow("5.2") << "5.2" << after("530") << "14/int" << "-6/int";
        // Only 540 is left, so Zoom is not multiplied: (3 - 50) / 5 = -9.4 becomes -9.
        QTest::newRow("5.3") << "5.3" << after("540") << "-9/int" << "-6/int";
        QTest::newRow("between 5.3 and 5.4") << "5.3.7" << after("540") << "-9/int" << "-6/int";
        // No step runs, so Zoom and Size keep the values that makeSettings() stored.
        QTest::newRow("5.4") << "5.4" << QStringList() << "3/int" << "20/int";
        QTest::newRow("5.4.1") << "5.4.1" << QStringList() << "3/int" << "20/int";
    }
    void migrate() {
        QFETCH(QString, version);
        QFETCH(QStringList, steps);
        QFETCH(QString, zoom);
        QFETCH(QString, size);

        // The shape of the tables follows from the expected steps: no unique names if 490 is still
        // to come, and "openfile" if 400 is. The rows are the same for all versions, so a step
        // that runs too early or too late shows up in its probe.
        QVERIFY(makeSettings(version, !steps.contains("490"), steps.contains("400"),
                             {"filedialog|ZoomLevel|13|int", "filedialog|Zoom|3|int", "filedialog|PreviewColorIntensity|5|int",
                              "filedialog|Layout|icons", "filedialog|KeepLastLocation|1|bool",
                              "imageview|AdvancedSortDateCriteria|exifdate:://::1:://::filedate:://::0|list",
                              "imageview|PopoutSlideShowSettings|1|bool", "imageview|Cache|128|int", "imageview|ZoomToCenter|1|bool",
                              "imageview|InterpolationThreshold|5|int", "imageview|MinimapSizeLevel|2|int",
                              "imageview|InterpolationDisableForSmallImages|1|bool", "interface|PopoutFileSaveAs|1|bool",
                              "interface|PopoutFileDialogKeepOpen|1|bool", "interface|AccentColor|red",
                              "interface|WindowButtonsDuplicateDecorationButtons|1|int", "interface|NavigationTopRight|1|int",
                              "interface|NavigationTopRightLeftRight|left", "interface|NavigationTopRightAlways|0|int",
                              "slideshow|MusicFile|/music/it's.mp3|list", "thumbnails|Size|20|int", "filetypes|VideoPreferLibmpv|1|bool",
                              "general|ExtensionsEnabled|Sendora:://::it's mine|list"}));

        QVERIFY(LMCMigrateSettings::migrate(version, m_versions));

        struct Probe {
            const char *step, *table, *name, *before, *after;
        };
        // Steps 491 and 540 have no probe of their own; the Size and Zoom checks below cover them.
        // A new probe needs a setting that no other step changes, or its two values do not hold
        // for all versions.
        static const Probe probes[] = {
            {"400", "filedialog", "ZoomLevel", "13/int", "<none>"},
            {"400", "imageview", "AdvancedSortDateCriteria", "exifdate:://::1:://::filedate:://::0/list", "exifdate:://::filedate/list"},
            {"400", "interface", "PopoutFileSaveAs", "1/bool", "<none>"},
            {"400", "interface", "PopoutExport", "<none>", "1/bool"},
            {"400", "imageview", "PopoutSlideShowSettings", "1/bool", "<none>"},
            {"400", "interface", "PopoutSlideshowSetup", "<none>", "1/bool"},
            {"440", "filedialog", "PreviewColorIntensity", "5/int", "50/int"},
            {"450", "slideshow", "MusicFile", "/music/it's.mp3/list", "<none>"},
            {"450", "slideshow", "MusicFiles", "<none>", "/music/it's.mp3/list"},
            {"450", "interface", "PopoutFileDialogNonModal", "<none>", "1/bool"},
            {"470", "interface", "AccentColor", "red/string", "#110505/string"},
            {"470", "imageview", "Cache", "128/int", "256/int"},
            {"480", "imageview", "ZoomToCenter", "1/bool", "0/bool"},
            {"490", "interface", "WindowButtonsItems", "<none>",
             "left_1|0|0:://::right_1|0|0:://::menu_1|0|0:://::ontop_0|1|1:://::minimize_0|1|1:://::maximize_0|1|1:://::"
             "fullscreen_0|0|1:://::close_0|0|1/list"},
            {"490", "interface", "NavigationTopRight", "1/int", "<none>"},
            {"490", "interface", "WindowButtonsDuplicateDecorationButtons", "1/int", "<none>"},
            {"490", "filedialog", "Layout", "icons/string", "grid/string"},
            {"490", "imageview", "InterpolationThreshold", "5/int", "<none>"},
            {"500", "imageview", "MinimapSizeLevel", "2/int", "3/int"},
            {"510", "filedialog", "KeepLastLocation", "1/bool", "<none>"},
            {"510", "filedialog", "StartupRestorePrevious", "<none>", "1/bool"},
            {"530", "filetypes", "VideoPreferLibmpv", "1/bool", "<none>"},
            {"530", "filetypes", "VideoBackend", "<none>", "libmpv:://::qt/list"},
            {"530", "imageview", "InterpolationDisableForSmallImages", "1/bool", "<none>"},
            {"530", "imageview", "RescalingWhichImages", "<none>", "1/int"},
            {"530", "general", "ExtensionsEnabled", "Sendora:://::it's mine/list", "Sendora:://::it's mine:://::ThumbnailGenerator/list"},
        };
        for(const Probe &p : probes) {
            const QString expected = steps.contains(p.step) ? p.after : p.before;
            // The table and name stand on both sides, so that a failed comparison tells which
            // setting it was about.
            QCOMPARE(QString(p.table) + "/" + p.name + ": " + value(p.table, p.name),
                     QString(p.table) + "/" + p.name + ": " + expected);
        }
        QCOMPARE(value("filedialog", "Zoom"), zoom);
        QCOMPARE(value("thumbnails", "Size"), size);
        // the version is stored with the steps; every table ends up with a unique name column
        QCOMPARE(value("general", "Version"), QString("5.4.1/string"));
        QCOMPARE(lmcSqlRows(db(), "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), (LMCSqlRows{{"10"}}));
        // SQLite creates an index with this name prefix for a UNIQUE column, so ten of them match
        // ten tables with unique names.
        QCOMPARE(lmcSqlRows(db(), "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE 'sqlite_autoindex_%'"),
                 (LMCSqlRows{{"10"}}));
    }

    // A newer version's settings (a downgrade) and too old ones are not migrated.
    void notMigrated_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("newer") << "5.5" << false;
        // Compared as text, "12.0" would sort before "5.4" and pass for an old version.
        QTest::newRow("newer, major 12: no text compare") << "12.0" << false;
        QTest::newRow("2.5: too old") << "2.5" << true;
        QTest::newRow("1.0: too old") << "1.0" << true;
    }
    void notMigrated() {
        QFETCH(QString, version);
        QFETCH(bool, replaced);

        QVERIFY(makeSettings(version, true, false, {"imageview|Cache|128|int", "thumbnails|Size|20|int"}));
        const QStringList before = dump(db());
        // The dump serves the case where the contents must stay; the bytes serve the other, where
        // the backup must be an exact copy of the old file.
        const QByteArray bytes = read(db());
        QFile older(db() + ".bak");
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older backup") > 0);
        older.close();

        // Leaving a newer database alone and replacing one that is too old both count as success.
        QVERIFY(LMCMigrateSettings::migrate(version, m_versions));

        if(!replaced) {
            QCOMPARE(dump(db()), before);
            QCOMPARE(read(db() + ".bak"), QByteArray("an older backup"));
            return;
        }
        // a current template in its place, the old database as the backup
        QCOMPARE(read(db() + ".bak"), bytes);
        // dump() lists rows, so this single line means that the Version row is the only one in the
        // new database: the old Cache and Size are gone.
        QCOMPARE(dump(db()), QStringList{"general|Version|5.4.1|string"});
    }

    // When the new version cannot be stored, nothing of the steps stays either.
    void failedCommitLeavesDatabase() {
        // From 5.2 the steps 530 and 540 are due, and these two rows are ones they would change,
        // so a partial migration would show in the dump.
        QVERIFY(makeSettings("5.2", true, false, {"filedialog|Zoom|3|int", "filetypes|VideoPreferLibmpv|1|bool"}));
        // The trigger is added after makeSettings() has stored its own Version row, which it would
        // otherwise refuse too. RAISE(ABORT) makes the inserting statement fail.
        QVERIFY(lmcSqlExec(db(), {"CREATE TRIGGER refuse BEFORE INSERT ON general WHEN NEW.name='Version' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        const QStringList before = dump(db());
        QVERIFY(!LMCMigrateSettings::migrate("5.2", m_versions));
        // The dump includes the Version row, so this also shows that the stored version is still
        // 5.2.
        QCOMPARE(dump(db()), before);
    }

    // Each table is rebuilt whole or not at all; an existing new-style row is kept.
    void rebuild() {
        // The tables have no unique names here, as step 490 expects to find them, and
        // WindowButtonsItems already exists next to one of the old settings it replaces.
        QVERIFY(makeSettings("4.8.1", false, false, {"interface|WindowButtonsItems|mine|list", "interface|NavigationTopRight|0|int",
                                                     "imageview|Cache|300|int"}));
        // With one table missing, the step has to cope with nine.
        QVERIFY(lmcSqlExec(db(), {"DROP TABLE mapview"}));
        closeSettings();
        QSqlDatabase settings = QSqlDatabase::database("settings");
        // The step is called on its own here, so the test supplies the transaction around it.
        QVERIFY(settings.transaction());
        LMCMigrateSettings::migrate490();
        QVERIFY(settings.commit());

        // The missing table must not be created, and no table used on the way may remain.
        const LMCSqlRows tables = lmcSqlRows(db(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
        QCOMPARE(tables, (LMCSqlRows{{"filedialog"}, {"filetypes"}, {"general"}, {"imageview"}, {"interface"}, {"mainmenu"},
                                     {"metadata"}, {"slideshow"}, {"thumbnails"}}));
        QCOMPARE(value("interface", "WindowButtonsItems"), QString("mine/list"));
        // The old setting goes even though the existing new-style row was kept.
        QCOMPARE(value("interface", "NavigationTopRight"), QString("<none>"));
        QCOMPARE(value("imageview", "Cache"), QString("300/int"));
    }

    void renameRecords() {
        // Without a unique name column the database itself would not stop a second "New" row, so
        // value() would report "<duplicate>" if the rename only added one.
        QVERIFY(makeSettings("5.0", false, false, {"filedialog|Old|7|int", "filedialog|New|x|string", "filedialog|Keep|1|bool"}));
        QVERIFY(openSettings());
        // A record is old name, old table, new name, new table. Only the first is usable: the
        // others name a table that does not exist, a setting that does not exist, and too few
        // fields.
        LMCMigrateSettings::migrationHelperChangeSettingsName({{"Old", "filedialog", "New", "filedialog"},
                                                              {"Keep", "nosuchtable", "Other", "filedialog"},
                                                              {"Missing", "filedialog", "Other", "filedialog"},
                                                              {"too", "short"}});
        // onto an existing setting: its value and type replaced, no second row
        QCOMPARE(value("filedialog", "New"), QString("7/int"));
        QCOMPARE(value("filedialog", "Old"), QString("<none>"));
        QCOMPARE(value("filedialog", "Keep"), QString("1/bool"));
        // Neither of the two records that aim at "Other" may create it.
        QCOMPARE(value("filedialog", "Other"), QString("<none>"));
    }

    // Stored numbers may carry a fraction; (level - 9) * 2.5 keeps one.
    void zoomLevel_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("zoom");
        // The result is written with one decimal even when it is whole, and the type stays int:
        // (13 - 9) * 2.5 is stored as "10.0".
        QTest::newRow("13") << "13" << "10.0/int";
        QTest::newRow("14") << "14" << "12.5/int";
        QTest::newRow("13.0") << "13.0" << "10.0/int";
    }
    void zoomLevel() {
        QFETCH(QString, level);
        QFETCH(QString, zoom);
        // The rows start out in "openfile", but value() looks in "filedialog", so the checks also
        // need the step to have renamed the table.
        QVERIFY(makeSettings("3.9", true, false, {"filedialog|ZoomLevel|" + level + "|int", "filedialog|Zoom|0|int"}));
        QVERIFY(openSettings());
        LMCMigrateSettings::migrate400();
        QCOMPARE(value("filedialog", "Zoom"), zoom);
        QCOMPARE(value("filedialog", "ZoomLevel"), QString("<none>"));
    }

    void enabledExtensions_data() {
        QTest::addColumn<QString>("stored"); // a null text: no row
        QTest::addColumn<QString>("expected");
        // Empty but not null, so the row exists with no extension in it; the result must not begin
        // with a separator.
        QTest::newRow("empty list") << "" << "ThumbnailGenerator/list";
        QTest::newRow("already there") << "ThumbnailGenerator:://::Other" << "ThumbnailGenerator:://::Other/list";
        QTest::newRow("no row: nothing made") << QString() << "<none>";
    }
    void enabledExtensions() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // isNull() keeps the two cases apart: null writes no row at all, while an empty text
        // writes a row with an empty value.
        QVERIFY(makeSettings("5.2", true, false, stored.isNull() ? QStringList() : QStringList{"general|ExtensionsEnabled|" + stored + "|list"}));
        QVERIFY(openSettings());
        LMCMigrateSettings::migrate530();
        QCOMPARE(value("general", "ExtensionsEnabled"), expected);
        // no old row: the new ones take the "off" choices
        QCOMPARE(value("filetypes", "VideoBackend"), QString("qt:://::libmpv/list"));
        // The probes in migrate() show the other side: with the old settings at 1, the results are
        // 1 here and libmpv ahead of qt.
        QCOMPARE(value("imageview", "RescalingWhichImages"), QString("2/int"));
    }
};

#include "tst_migratesettings.moc"

LUMENTO_TEST_GUILESS_MAIN(TestMigrateSettings)
