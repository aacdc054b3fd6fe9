/*
 * Runs the built program with "--check-config" as a process of its own and compares its exact
 * output, its exit code and the files it leaves behind. Before each test init() points m_data at a
 * folder of its own, and check() starts the program on that folder. Most tests call prepare()
 * first to get a configuration that passes, damage one or more databases with plain SQL or raw
 * bytes, and run the check again. What the program did is then read back from the databases, and
 * often another run has to find nothing left to repair.
 */
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QCryptographicHash>
#include <QSet>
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
    // Set by init() before each test function and each data row. The program runs and the path
    // helpers both build on it, so the SQL of a test damages the same files the program then
    // checks.
    QString m_data;

    // The output is compared as a whole, so the version in this text has to match the one the
    // program prints.
    static QString header() { return "\nLumento v5.4.1\n > Validating configuration... \n"; }
    static QString healthy() { return header() + " >> Done: all is well, nothing to repair.\n\n"; }
    // the lines between the header and the summary, one for each repair and failed check
    static QString report(const QStringList &lines, int repaired, int failed) {
        QString out = header();
        for(const QString &l : lines)
            out += " >> " + l + "\n";
        // The counts come from the caller and are not taken from the list, because one element may
        // hold more than one line: unreadableDatabase() passes a single element with a line break
        // in it and a failed count of 2.
        return out + QString(" >> Done: %1 repaired, %2 failed.\n\n").arg(repaired).arg(failed);
    }

    using Run = LMCProgramRun;
    // The data folder differs from test to test, while the runtime folder is shared by them and
    // has to exist already, which init() sees to. The exit code is 0 when nothing was wrong and 1
    // as soon as something was repaired or failed.
    Run check() { return lmcRunProgram(lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"), {"--check-config"}); }

    // a configuration as the first check leaves it, which a second check finds healthy
    void prepare() {
        // The first run creates the folders and databases, which counts as repairs, hence the 1. A
        // QCOMPARE that fails returns from this helper only: the test is marked as failed, but its
        // body goes on.
        QCOMPARE(check().code, 1);
        const Run again = check();
        QCOMPARE(again.out, healthy());
        QCOMPARE(again.code, 0);
    }

    QString config(const QString &name) const { return m_data + "/config/" + name; }
    // A file the check may use while it runs; the tests that look for it expect it to be gone once
    // the program has ended.
    QString workingCopy() const { return m_data + "/cache/lumento_check.db"; }

    static bool exec(const QString &file, const QStringList &statements) { return lmcSqlExec(file, statements); }

    // Each row comes back as a list of strings, so numbers are compared as text: a count of ten is
    // "10".
    static Rows rows(const QString &file, const QString &sql) { return lmcSqlRows(file, sql); }

    // A file that cannot be opened gives an empty array, which can never equal a real SHA-256 of
    // 32 bytes.
    static QByteArray checksum(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

private Q_SLOTS:

    void init() {
        QVERIFY(m_tmp.isValid());
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
        // Without a data row the tag is null and becomes an empty string, so newUser() gets the
        // folder "newUser-" and a data row gets "unreadableDatabase-settings". The folder is only
        // named here and not created, as newUser() depends on finding nothing there.
        m_data = m_tmp.path() + "/" + QTest::currentTestFunction() + "-" + QString::fromUtf8(QTest::currentDataTag());
    }

    // nothing there yet: everything is made, and said
    void newUser() {
        const Run r = check();
        const QString thumbs = m_data + "/thumbnails";
        // The whole text is compared, so the order counts too: folders first, parents before their
        // subfolders, then the four databases.
        QCOMPARE(r.out, report({"Repaired: created the missing folder " + m_data + "/config/imageplugins",
                                "Repaired: created the missing folder " + thumbs,
                                "Repaired: created the missing folder " + thumbs + "/normal",
                                "Repaired: created the missing folder " + thumbs + "/large",
                                "Repaired: created the missing folder " + thumbs + "/x-large",
                                "Repaired: created the missing folder " + thumbs + "/xx-large",
                                "Repaired: settings db was missing, made anew: " + config("usersettings.db"),
                                "Repaired: shortcuts db was missing, made anew: " + config("shortcuts.db"),
                                "Repaired: context menu db was missing, made anew: " + config("contextmenu.db"),
                                "Repaired: location db was missing, made anew: " + config("location.db")},
                               10, 0));
        QCOMPARE(r.code, 1);
        for(const char *db : {"usersettings.db", "shortcuts.db", "contextmenu.db", "location.db"})
            QVERIFY2(QFileInfo(config(db)).isFile(), db);
        // "/data" has to exist as well, although the report has no line for it.
        for(const char *dir : {"/config/imageplugins", "/thumbnails/normal", "/thumbnails/xx-large", "/data"})
            QVERIFY2(QFileInfo(m_data + dir).isDir(), dir);
        // A table added to or taken from the settings template changes this number.
        QCOMPARE(rows(config("usersettings.db"), "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), (Rows{{"10"}}));
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    void settingsValues() {
        prepare();
        // Two kinds of repair are mixed with values that must survive. A number out of range moves
        // to the nearer bound: 10 becomes 15, 20000 becomes 10000, -3 becomes 1. Text in a number
        // setting has no nearer bound and falls back to the default: 'big' becomes 7. Time,
        // HotEdgeSize and Size are valid, so ten rows give seven repairs.
        QVERIFY(exec(config("usersettings.db"), {"INSERT INTO imageview VALUES ('Cache', '10', 'int')",
                                                 "INSERT INTO imageview VALUES ('ZoomMax', '20000', 'int')",
                                                 "INSERT INTO slideshow VALUES ('Time', '300', 'int')",
                                                 "INSERT INTO interface VALUES ('HotEdgeSize', '1', 'int')",
                                                 "INSERT INTO thumbnails VALUES ('FontSize', 'big', 'int')",
                                                 "INSERT INTO slideshow VALUES ('ImageTransition', 'none', 'int')",
                                                 "INSERT INTO thumbnails VALUES ('Size', '14', 'int')",
                                                 "INSERT INTO imageview VALUES ('Margin', '9999', 'int')",
                                                 "INSERT INTO interface VALUES ('StatusInfoFontSize', '500', 'int')",
                                                 "INSERT INTO filedialog VALUES ('Zoom', '-3', 'int')"}));
        const Run r = check();
        const QStringList repaired = r.out.split('\n').filter(" >> Repaired: ");
        // Compared as sets, so the order of these lines is left open. A set would hide a line
        // printed twice; the count of 7 in the summary below catches that.
        QCOMPARE(QSet<QString>(repaired.begin(), repaired.end()),
                 (QSet<QString>{" >> Repaired: setting imageviewCache held '10', outside 15 to 5120: set to 15",
                                " >> Repaired: setting imageviewZoomMax held '20000', outside 100 to 10000: set to 10000",
                                " >> Repaired: setting thumbnailsFontSize held 'big', which it cannot take (not a whole number): set to its default '7'",
                                " >> Repaired: setting slideshowImageTransition held 'none', which it cannot take (not a whole number): set to its default '4'",
                                " >> Repaired: setting imageviewMargin held '9999', outside 0 to 100: set to 100",
                                " >> Repaired: setting interfaceStatusInfoFontSize held '500', outside 5 to 30: set to 30",
                                " >> Repaired: setting filedialogZoom held '-3', outside 1 to 100: set to 1"}));
        QVERIFY2(r.out.endsWith(" >> Done: 7 repaired, 0 failed.\n\n"), qPrintable(r.out));
        QCOMPARE(r.code, 1);
        const QString user = config("usersettings.db");
        // Reading the table without a filter also shows that the repair updated the existing rows
        // and added none.
        QCOMPARE(rows(user, "SELECT name, value FROM imageview ORDER BY name"), (Rows{{"Cache", "15"}, {"Margin", "100"}, {"ZoomMax", "10000"}}));
        QCOMPARE(rows(user, "SELECT name, value FROM slideshow ORDER BY name"), (Rows{{"ImageTransition", "4"}, {"Time", "300"}}));
        QCOMPARE(rows(user, "SELECT name, value FROM interface ORDER BY name"), (Rows{{"HotEdgeSize", "1"}, {"StatusInfoFontSize", "30"}}));
        QCOMPARE(rows(user, "SELECT value FROM filedialog WHERE name='Zoom'"), (Rows{{"1"}}));
        // the thumbnail size counts steps of 5 pixels above 50: 14 is well inside
        QCOMPARE(rows(user, "SELECT name, value FROM thumbnails ORDER BY name"), (Rows{{"FontSize", "7"}, {"Size", "14"}}));
        // The values written by the repair must pass the same check, or each start would repair
        // them again.
        QCOMPARE(check().out, healthy());
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    // A value that is not of its setting's kind, a number setting holding text or a text
    // setting outside the values its page offers, goes back to its default, and is named.
    void valuesOfWrongKind() {
        prepare();
        // One entry drives the whole test: the row to store, the line expected for it and the
        // value to be found afterwards.
        struct Case {
            QString table, row, stored;
            QString repaired; // what the check says, empty when the value is kept
            QString after;
        };
        // 1 << 20 is 1048576 characters. The report has to show only the beginning of such a value
        // together with its length.
        const QString megabyte(1 << 20, 'x');
        // A default need not be among the values named in the message: EdgeTopAction goes back to
        // an empty string although only "nothing" and "thumbnails" are listed, and the later
        // healthy run accepts it. The entries without a message are valid values close to the
        // refused ones, such as an empty colour and one with eight digits.
        const QList<Case> cases{
            {"imageview", "Margin", megabyte,
             "setting imageviewMargin held 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (1048576 characters), which it cannot take (not a whole number): set to its default '5'",
             "5"},
            {"imageview", "ZoomSpeed", "12abc", "setting imageviewZoomSpeed held '12abc', which it cannot take (not a whole number): set to its default '20'", "20"},
            {"interface", "StatusInfoPosition", "bogus",
             "setting interfaceStatusInfoPosition held 'bogus', which it cannot take (one of: left, center, right): set to its default 'left'", "left"},
            {"interface", "Language", "klingon",
             "setting interfaceLanguage held 'klingon', which it cannot take (a language the program has a translation for): set to its default 'en'", "en"},
            {"interface", "AccentColor", "nocolour",
             "setting interfaceAccentColor held 'nocolour', which it cannot take (a colour such as #rrggbb): set to its default '#222222'", "#222222"},
            {"interface", "EdgeTopAction", "metadata",
             "setting interfaceEdgeTopAction held 'metadata', which it cannot take (one of: nothing, thumbnails): set to its default ''", ""},
            {"interface", "BackgroundCustomOverlayColor", "", "", ""},
            {"metadata", "FaceTagsBorderColor", "#80112233", "", "#80112233"},
            {"filedialog", "Layout", "masonry", "", "masonry"},
            {"interface", "NotificationLocation", "bottomright", "", "bottomright"},
            {"imageview", "SortImagesBy", "time", "", "time"},
        };
        QStringList inserts;
        // The datatype follows from the table: rows of imageview are "int" except SortImagesBy,
        // all others "string". A number setting from another table needs this condition extended.
        // The values go into the SQL between single quotes as they are, so none may contain one.
        for(const Case &c : cases)
            inserts << QString("INSERT OR REPLACE INTO %1 VALUES ('%2', '%3', '%4')")
                           .arg(c.table, c.row, c.stored, c.table == "imageview" && c.row != "SortImagesBy" ? "int" : "string");
        QVERIFY(exec(config("usersettings.db"), inserts));

        const Run r = check();
        QStringList expected;
        for(const Case &c : cases)
            if(!c.repaired.isEmpty())
                expected << " >> Repaired: " + c.repaired;
        const QStringList repaired = r.out.split('\n').filter(" >> Repaired: ");
        // Equality works both ways: a missing repair fails, and so does a line about a value that
        // should have been kept.
        QCOMPARE(QSet<QString>(repaired.begin(), repaired.end()), QSet<QString>(expected.begin(), expected.end()));
        QCOMPARE(r.code, 1);
        for(const Case &c : cases)
            QCOMPARE(rows(config("usersettings.db"), QString("SELECT value FROM %1 WHERE name='%2'").arg(c.table, c.row)), (Rows{{c.after}}));
        // Covers the kept values as well as the repaired ones, since all of them are still stored.
        QCOMPARE(check().out, healthy());

        // a language code without its country is one the settings page shows
        QVERIFY(exec(config("usersettings.db"), {"INSERT OR REPLACE INTO interface VALUES ('Language', 'fr', 'string')"}));
        QCOMPARE(check().out, healthy());
    }

    void missingTableAndDatabases() {
        prepare();
        // The Version row is there to show that adding a table leaves the other contents of the
        // same database alone.
        QVERIFY(exec(config("usersettings.db"), {"DROP TABLE mainmenu", "INSERT OR REPLACE INTO general VALUES ('Version', '5.4.1', 'string')"}));
        QVERIFY(QFile::remove(config("shortcuts.db")));
        QVERIFY(QFile::remove(config("location.db")));
        // An entry of the user's own in a database that needs no repair; it has to come through
        // unchanged while its neighbours are remade.
        QVERIFY(exec(config("contextmenu.db"), {"INSERT INTO entries VALUES ('prog', '%f', '', 'Mine', '1')"}));

        const Run r = check();
        QCOMPARE(r.out, report({"Repaired: settings db: added the missing table 'mainmenu'",
                                "Repaired: shortcuts db was missing, made anew: " + config("shortcuts.db"),
                                "Repaired: location db was missing, made anew: " + config("location.db")},
                               3, 0));
        QCOMPARE(r.code, 1);
        QCOMPARE(check().out, healthy());
        QCOMPARE(rows(config("usersettings.db"), "SELECT name FROM pragma_table_info('mainmenu')"), (Rows{{"name"}, {"value"}, {"datatype"}}));
        QCOMPARE(rows(config("usersettings.db"), "SELECT value FROM general"), (Rows{{"5.4.1"}}));
        // SQLite answers a comparison with 1 or 0. Asking for more than 50 shows that the defaults
        // were filled in without fixing their exact number.
        QCOMPARE(rows(config("shortcuts.db"), "SELECT COUNT(*) > 50 FROM shortcuts"), (Rows{{"1"}}));
        // A file copied out of Qt's resources starts out read-only, so a database made anew is
        // checked for the owner's write permission.
        QVERIFY(QFileInfo(config("location.db")).permissions() & QFileDevice::WriteOwner);
        QCOMPARE(rows(config("contextmenu.db"), "SELECT command, arguments, desc FROM entries"), (Rows{{"prog", "%f", "Mine"}}));
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }

    void oldContextMenu() {
        prepare();
        // The current file has to go first, otherwise CREATE TABLE would meet the entries table
        // that is already there.
        QVERIFY(QFile::remove(config("contextmenu.db")));
        QVERIFY(exec(config("contextmenu.db"), {"CREATE TABLE entries (command TEXT, desc TEXT, close TEXT)",
                                                "INSERT INTO entries VALUES ('lmcnoprogram --new-window %f', 'First', '1')",
                                                "INSERT INTO entries VALUES ('other %d', 'Second', '0')"}));
        const Run r = check();
        // Three repairs for two entries: one for each added column and a single one for splitting
        // all command lines.
        QCOMPARE(r.out, report({"Repaired: context menu db: added the missing column 'icon'",
                                "Repaired: context menu db: added the missing column 'arguments'",
                                "Repaired: context menu db: split the command lines of 2 old entries into command and arguments"},
                               3, 0));
        QCOMPARE(r.code, 1);
        // The split is at the first space: "lmcnoprogram --new-window %f" becomes "lmcnoprogram"
        // and "--new-window %f", keeping the second space. The columns are named because the old
        // table had them in another arrangement, and rowid keeps the order of insertion.
        QCOMPARE(rows(config("contextmenu.db"), "SELECT command, arguments, icon, desc, close FROM entries ORDER BY rowid"),
                 (Rows{{"lmcnoprogram", "--new-window %f", "", "First", "1"}, {"other", "%d", "", "Second", "0"}}));
    }

    // no key does anything without a binding: the defaults come back
    void shortcutsWithoutBindings_data() {
        QTest::addColumn<QStringList>("damage");
        // An empty table and a missing one must end in the same report and the same bindings.
        QTest::newRow("empty table") << QStringList{"DELETE FROM shortcuts"};
        QTest::newRow("no table") << QStringList{"DROP TABLE shortcuts"};
    }
    void shortcutsWithoutBindings() {
        QFETCH(QStringList, damage);
        // the first check sets the data folder up
        check();
        // Taken from what the program itself just created, so this test needs no list of the
        // default shortcuts to keep in step.
        const Rows defaults = rows(config("shortcuts.db"), "SELECT combo, commands FROM shortcuts ORDER BY combo");
        // Without this, an unreadable database could give two empty lists that compare as equal at
        // the end.
        QVERIFY(defaults.size() > 50);
        QVERIFY(exec(config("shortcuts.db"), damage));

        const Run r = check();
        QCOMPARE(r.out, report({"Repaired: shortcuts db: no key binding found, the default shortcuts restored"}, 1, 0));
        QCOMPARE(r.code, 1);
        QCOMPARE(rows(config("shortcuts.db"), "SELECT combo, commands FROM shortcuts ORDER BY combo"), defaults);
        // The dropped table is back, config is still there, and no helper table of the repair was
        // left behind.
        QCOMPARE(rows(config("shortcuts.db"), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"), (Rows{{"config"}, {"shortcuts"}}));
        QVERIFY(!QFileInfo::exists(m_data + "/cache/shortcutstmp.db"));
    }

    // The commands of moving on and zooming without a key of their own: they get their
    // default keys back, where no other command took them; the rest stays.
    void essentialShortcuts_data() {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("failures");
        QTest::addColumn<LMCSqlRows>("next"); // the keys of __next afterwards
        // Matches only bindings whose whole command is one of the two; a key that runs either
        // together with another command would stay.
        const QStringList unbind{"DELETE FROM shortcuts WHERE commands IN ('__next', '__zoomIn')"};
        QTest::newRow("unbound") << unbind
                                 << QStringList{"Repaired: shortcuts db: __next had no key of its own, bound to its defaults Right, Space, Right Button+E",
                                                "Repaired: shortcuts db: __zoomIn had no key of its own, bound to its defaults +, =, Keypad++, Ctrl++, "
                                                "Ctrl+=, Ctrl+Wheel Up, Wheel Up"}
                                 << 0 << LMCSqlRows{{"Right"}, {"Right Button+E"}, {"Space"}};
        // only together with another command, which is no way to reach it alone
        QTest::newRow("in company, one key taken")
            << QStringList{"UPDATE shortcuts SET commands='__next:://::__zoomIn' WHERE combo='Right'",
                           "DELETE FROM shortcuts WHERE commands='__next' AND combo != 'Space'",
                           "UPDATE shortcuts SET commands='__prev' WHERE combo='Space'"}
            << QStringList{"Repaired: shortcuts db: __next had no key of its own, bound to its defaults Right Button+E"} << 0
            << LMCSqlRows{{"Right Button+E"}};
        // With all its keys given to __prev, __next has no free default to return to. The check
        // reports a failure and takes no key away, so the expected list is empty.
        QTest::newRow("every default key taken")
            << QStringList{"UPDATE shortcuts SET commands='__prev' WHERE commands='__next'"} << QStringList{"Failed: essential shortcuts"} << 1
            << LMCSqlRows{};
    }
    void essentialShortcuts() {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, lines);
        QFETCH(int, failures);
        QFETCH(LMCSqlRows, next);
        prepare();
        QVERIFY(exec(config("shortcuts.db"), damage));
        // Read after the damage and before the check, so it holds the bindings the repair has to
        // leave alone, including a key that runs __next in company with another command.
        const Rows others = rows(config("shortcuts.db"), "SELECT combo, commands FROM shortcuts WHERE commands NOT IN ('__next', '__zoomIn') ORDER BY combo");

        const Run r = check();
        // Each element is one line here, so the repairs are what remains after the failures: 2 - 0
        // = 2 when unbound, 1 - 1 = 0 when every key is taken.
        QCOMPARE(r.out, report(lines, int(lines.length()) - failures, failures));
        QCOMPARE(r.code, 1);
        // In the row with company, Right runs two commands and Space belongs to __prev. Of the
        // three defaults only Right Button+E is free, so it is the only key __next gets.
        QCOMPARE(rows(config("shortcuts.db"), "SELECT combo FROM shortcuts WHERE commands='__next' ORDER BY combo"), next);
        QCOMPARE(rows(config("shortcuts.db"), "SELECT combo, commands FROM shortcuts WHERE commands NOT IN ('__next', '__zoomIn') ORDER BY combo"), others);
        QVERIFY(!QFileInfo::exists(m_data + "/cache/shortcutstmp.db"));
        // After a failure __next still has no key, so only the repaired rows can be expected to
        // pass a second run.
        if(failures == 0)
            QCOMPARE(check().out, healthy());
    }

    // A trigger in the settings fires when the check repairs a value; it cannot reach
    // what an untrusted schema may not use, on any connection the program opens.
    void untrustedSchema() {
        check();
        QVERIFY(exec(config("usersettings.db"), {"INSERT INTO imageview VALUES ('Cache', '10', 'int')",
                                                 "CREATE TABLE spied(name TEXT)",
                                                 "CREATE TRIGGER spy AFTER UPDATE ON imageview BEGIN "
                                                 "INSERT INTO spied SELECT name FROM pragma_table_info('imageview'); END"}));
        check();
        QCOMPARE(rows(config("usersettings.db"), "SELECT COUNT(*) FROM spied"), (Rows{{"0"}}));
    }

    void unreadableDatabase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("failures");
        // One damaged file fails two checks, as the values cannot be read without the database.
        // report() puts its prefix only before the element, so the second line carries its own "
        // >> ".
        QTest::newRow("settings") << "usersettings.db" << "settings db\n >> Failed: settings values" << 2;
        QTest::newRow("shortcuts") << "shortcuts.db" << "shortcuts db" << 1;
        QTest::newRow("context menu") << "contextmenu.db" << "context menu db" << 1;
        QTest::newRow("location") << "location.db" << "location db" << 1;
    }
    void unreadableDatabase() {
        QFETCH(QString, file);
        QFETCH(QString, lines);
        QFETCH(int, failures);
        prepare();
        {
            // The inner block closes the file, and with that flushes it, before it is hashed and
            // the program reads it. 22 bytes times 50 make 1100, well past the 100 bytes of an
            // SQLite header; an empty file would not do, because SQLite takes it for an empty
            // database.
            QFile f(config(file));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("not a database at all\n").repeated(50));
        }
        const QByteArray before = checksum(config(file));

        const Run r = check();
        QCOMPARE(r.out, report({"Failed: " + lines}, 0, failures));
        QCOMPARE(r.code, 1);
        // Unlike a missing database, an unreadable one is reported and not made anew: its bytes
        // must be the same as before.
        QCOMPARE(checksum(config(file)), before);
        QVERIFY(!QFileInfo::exists(workingCopy()));
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc output included after the class, under the
// name of this source file.
LUMENTO_TEST_MAIN(TestCheckConfig)
#include "tst_checkconfig.moc"
