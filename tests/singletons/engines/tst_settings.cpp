/*
 * Drives the settings object through loading, changing, committing and destruction on an SQLite
 * file, and compares its in-memory values with the rows a separate connection reads. init()
 * rebuilds that file and registers the "settings" connection before a test runs, so a test puts
 * its special rows, dropped tables or file permissions in place before it constructs LMCSettings,
 * which reads them as it starts. Several tests end the object's scope before they read the file,
 * because its destructor commits what is still pending. LMCConfigFiles, LMCNotifyCPP and
 * LMCSettingsCPP are singletons that outlive the single tests, so whatever a test leaves in them
 * is seen by the next one.
 */
#include "singletons/engines/lmc_settings.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "../../helpers/lmc_testmain.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The settings store against a real user database in a temporary data folder, read
// back through a second connection as another process would see it.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // The path comes from the singleton, so initTestCase() has to set the data location before
    // anything calls this.
    static QString userDb() { return LMCConfigFiles::get().userSettingsDbFile(); }

    // what start-up does before the settings object exists
    static void registerConnection() {
        // This registers the connection without opening it. The first
        // QSqlDatabase::database("settings") call that does not pass false opens it, which is what
        // writeRows() relies on.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "settings");
        db.setDatabaseName(userDb());
    }

    // Leaves a closed, newly registered connection and either an unused copy of the template or,
    // with false, no file at all, as on a first start.
    static void freshDatabase(bool withTemplate = true) {
        // The old connection goes first: an open handle would otherwise keep pointing at the
        // deleted file while the new one is being copied.
        QSqlDatabase::removeDatabase("settings");
        // A failing check returns from a test at once, so readOnlyDatabaseKeepsChangesInMemory()
        // may leave the file read-only. On a missing file this call just returns false.
        QFile::setPermissions(userDb(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(userDb());
        if(withTemplate) {
            QFile::copy(":/usersettings.db", userDb());
            // QFile::copy() carries the permissions over, and files in Qt resources are read-only,
            // so without this line the copy could not be written.
            QFile::setPermissions(userDb(), QFile::ReadOwner | QFile::WriteOwner);
        }
        registerConnection();
    }

    // rows as committed, seen from a connection of our own; a NULL value reads "NULL"
    static QMap<QString, QString> committed(const QString &table) {
        // Maps a row's name to "value|datatype", for example "1024|int". A missing row gives an
        // empty string from value(), and a missing table gives an empty map because the query
        // fails, so the two look alike to a caller.
        QMap<QString, QString> out;
        {
            // The inner block destroys the query and the database handle before removeDatabase()
            // runs; Qt warns about a connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
            db.setDatabaseName(userDb());
            db.open();
            QSqlQuery q(db);
            // An SQL NULL would turn into an empty string in QString and look like stored empty
            // text. With coalesce, empty text reads "|string" and NULL reads "NULL|string".
            q.exec(QString("SELECT name, coalesce(value, 'NULL'), datatype FROM '%1'").arg(table));
            while(q.next())
                out.insert(q.value(0).toString(), q.value(1).toString() + "|" + q.value(2).toString());
        }
        QSqlDatabase::removeDatabase("reader");
        return out;
    }

    // Takes rows as table, name, value and datatype, the last being "string" when left out. It has
    // to run before LMCSettings is constructed, since the object would not see rows added behind
    // its back.
    static void writeRows(const QList<QStringList> &rows) {
        QSqlDatabase db = QSqlDatabase::database("settings");
        for(const QStringList &r : rows) {
            QSqlQuery q(db);
            // A table name cannot be a bound value in SQL, so it goes into the text, while the
            // other three are bound. A null QString is bound as SQL NULL, which
            // malformedRowsReadBack() uses.
            q.prepare(QString("INSERT INTO '%1' (name, value, datatype) VALUES (:n, :v, :t)").arg(r[0]));
            q.bindValue(":n", r[1]);
            q.bindValue(":v", r[2]);
            q.bindValue(":t", r.value(3, "string"));
            // On failure this returns from the helper only; the test is marked failed but its next
            // line still runs.
            QVERIFY2(q.exec(), qPrintable(r.join(",")));
        }
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The order matters: the variable is set before the first LMCConfigFiles::get(), so that
        // the tests work in the temporary folder and not in the user's own.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/LumentoData").toUtf8());
        // The starting value of interfaceWindowDecoration depends on this variable, so the desktop
        // the tests run on must not show through.
        qunsetenv("XDG_CURRENT_DESKTOP");
        LMCConfigFiles::get();
    }

    // Qt Test calls this before each test function and before each data row, so rows of a
    // table-driven test do not see each other's changes.
    void init() { freshDatabase(); }

    void firstStartWritesOnlyTheVersion() {
        freshDatabase(false);
        {
            // No database file exists here, so the values checked below are those the object
            // starts with on its own.
            LMCSettings s;
            QCOMPARE(s.generalVersion(), QString("5.4.1"));
            QCOMPARE(s.imageviewZoomMax(), 500);
            QVERIFY(s.filedialogDevices());
            QCOMPARE(s.thumbnailsExcludeFolders(), QStringList());
            // The comparison is retried while the event loop runs, so the version row may be
            // committed a little later than the constructor returns.
            QTRY_COMPARE(committed("general").value("Version"), QString("5.4.1|string"));
        }
        // Checked after the object is gone, so a default written by the destructor would show up
        // here too.
        for(const char *t : {"interface", "imageview", "thumbnails", "mainmenu", "metadata", "filetypes", "filedialog", "slideshow", "mapview"})
            QVERIFY2(committed(t).isEmpty(), t);
        QCOMPARE(committed("general").size(), 1);
        // the working copy of the defaults is renewed at every start
        QVERIFY(QFileInfo::exists(LMCConfigFiles::get().defaultSettingsDbFile()));
    }

    // A change on its own is committed before its setter returns; a stream of changes
    // is committed every gap while it goes on, not only once it ends.
    void changesAreCommittedAtOnce() {
        LMCSettings s;
        // A commit followed by more than one full gap makes the next change a change on its own,
        // which is the case that has to be stored before the setter returns.
        s.commitDatabase();
        QTest::qWait(LMCSettings::commitGap + 20);
        // LMCSettingsCPP holds a copy of the value for C++ code; one change must reach it as
        // exactly one signal.
        QSignalSpy mirror(&LMCSettingsCPP::get(), &LMCSettingsCPP::imageviewCacheChanged);
        s.setImageviewCache(1024);
        // no event loop in between
        QCOMPARE(committed("imageview").value("Cache"), QString("1024|int"));
        QCOMPARE(mirror.count(), 1);
        QCOMPARE(LMCSettingsCPP::get().getImageviewCache(), 1024);

        // Twenty changes 30 ms apart keep the stream going for about 600 ms, with qWait() running
        // the event loop in between so that timers can fire.
        for(int i = 1; i <= 20; ++i) {
            s.setImageviewZoomSpeed(i);
            QTest::qWait(30);
        }
        // Takes the number before the bar, so "17|int" gives 17. A store that waited for a pause
        // in the changes would still show an early number here, while 10 or more proves a commit
        // during the stream.
        const int stored = committed("imageview").value("ZoomSpeed").section('|', 0, 0).toInt();
        QVERIFY2(stored >= 10, qPrintable(QString("committed while the changes went on: %1").arg(stored)));
        // The last value may fall inside a gap, so it is given time to arrive by the commit that
        // follows the stream.
        QTRY_COMPARE(committed("imageview").value("ZoomSpeed"), QString("20|int"));
    }

    // Stored, then killed at once: the change is there at the next open.
    void changeSurvivesAKill() {
        // An SQLite connection must not be carried across fork(), so the parent closes it and the
        // child opens its own. The false keeps this lookup from opening the connection just to
        // close it.
        QSqlDatabase::database("settings", false).close();
        // The pipe lets the child report that the setter has returned; killing it earlier would
        // prove nothing.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if(pid == 0) {
            ::close(ready[0]);
            // This object is never destroyed, because the child waits in pause() until it is
            // killed. That rules out the destructor's commit as the source of the stored row.
            LMCSettings s;
            // well after the last commit: a change on its own
            s.commitDatabase();
            // qSleep() blocks without running the event loop, so the row cannot come from a timer.
            QTest::qSleep(LMCSettings::commitGap + 20);
            s.setImageviewCache(777);
            const char done = 1;
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], &done, 1);
            for(;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        // Blocks until the child's byte arrives. As the parent has closed its own write end, a
        // child that dies early makes this return 0 instead of hanging.
        const ssize_t got = ::read(ready[0], &done, 1);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(ready[0]);
        // The checks come after kill and waitpid, because a failing check returns at once and
        // would leave the child running.
        QCOMPARE(got, ssize_t(1));
        // True only if a signal ended the child, so an ordinary exit that could have run clean-up
        // code does not pass.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(committed("imageview").value("Cache"), QString("777|int"));
    }

    // Pairs a property value with the exact text and type expected in its row. The row name is the
    // property name without the table's prefix.
    void valueTexts_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("stored");
        QTest::newRow("bool false") << "interfaceWindowMode" << QVariant(false) << "interface" << "WindowMode" << "0|bool";
        QTest::newRow("bool true") << "interfaceKeepWindowOnTop" << QVariant(true) << "interface" << "KeepWindowOnTop" << "1|bool";
        // The setter stores -3 although updateFromCommandLine() refuses it as outside 1 to 100:
        // the range is checked for the command line, not here.
        QTest::newRow("int") << "imageviewZoomMin" << QVariant(-3) << "imageview" << "ZoomMin" << "-3|int";
        QTest::newRow("string") << "interfaceAccentColor" << QVariant("#AbCdEf") << "interface" << "AccentColor" << "#AbCdEf|string";
        // Items are joined with ":://::", so "a" and an empty item give "a:://::" with nothing
        // behind the separator.
        QTest::newRow("list") << "interfaceStatusInfoList" << QVariant(QStringList{"a", ""}) << "interface" << "StatusInfoList" << "a:://::|list";
        // A single empty item joins to empty text, the same as the empty list two rows below. The
        // two cannot be told apart in the file, and empty text is read back as an empty list.
        QTest::newRow("list of one empty item") << "thumbnailsExcludeFolders" << QVariant(QStringList{""}) << "thumbnails" << "ExcludeFolders" << "|list";
        // QString() is a null string, which would be bound as SQL NULL if passed on as it is; the
        // expected text shows that empty text is stored instead.
        QTest::newRow("empty text, not NULL") << "interfaceAccentColor" << QVariant(QString()) << "interface" << "AccentColor" << "|string";
        QTest::newRow("empty list, not NULL") << "interfaceStatusInfoList" << QVariant(QStringList()) << "interface" << "StatusInfoList" << "|list";
        QTest::newRow("point") << "metadataElementPosition" << QVariant(QPointF(100.5, 20)) << "metadata" << "ElementPosition" << "100.5,20|point";
        // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06 and
        // would be read back as 1234570.
        QTest::newRow("size, six digits") << "mapviewCurrentSize" << QVariant(QSizeF(1234567, 0.25)) << "mapview" << "CurrentSize" << "1.23457e+06,0.25|size";
        // The lower-case m of the property has to carry over into the row name unchanged.
        QTest::newRow("small m") << "imageviewSiblingFilemaxLevelDown" << QVariant(7) << "imageview" << "SiblingFilemaxLevelDown" << "7|int";
    }
    void valueTexts() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QString, stored);
        {
            LMCSettings s;
            // setProperty() returns true only for a declared, writable property, so a misspelt
            // name in the data fails here.
            QVERIFY(s.setProperty(qPrintable(property), value));
        }
        // destroyed within 400 ms: the destructor commits
        QCOMPARE(committed(table).value(row), stored);
    }

    // A row that exists but cannot be parsed gives the zero value of its type, not the default;
    // the default is kept only where no row matches the setting.
    void malformedRowsReadBack() {
        writeRows({{"interface", "WindowMode", "true", "bool"},
                   {"interface", "KeepWindowOnTop", "2", "bool"},
                   {"imageview", "ZoomMax", "abc", "int"},
                   {"imageview", "ZoomMin", "7", "string"}, // the type text is not consulted
                   {"metadata", "ElementPosition", "100", "point"},
                   {"mainmenu", "ElementPosition", "100.5,20", "point"},
                   {"mapview", "CurrentSize", "1,2,3", "size"},
                   {"interface", "StatusInfoList", "", "list"},
                   // as older versions stored an empty text
                   {"interface", "AccentColor", QString(), "string"},
                   {"interface", "EdgeLeftAction", QString(), "string"},
                   {"interface", "QuickActionsItems", "x", "list"},
                   {"interface", "WindowButtonsItems", "a:://::", "list"},
                   {"interface", "NoSuchSetting", "1", "bool"},
                   {"imageview", "zoomspeed", "99", "int"}});
        LMCSettings s;
        // Flags are read as numbers: "true" is not one and gives false, while "2" is non-zero and
        // gives true.
        QCOMPARE(s.interfaceWindowMode(), false);
        QCOMPARE(s.interfaceKeepWindowOnTop(), true);
        // "abc" gives 0 even though the default is 500.
        QCOMPARE(s.imageviewZoomMax(), 0);
        QCOMPARE(s.imageviewZoomMin(), 7);
        // One part instead of two gives (0, 0), not the default of (100, 100); three parts do the
        // same to the size below.
        QCOMPARE(s.metadataElementPosition(), QPointF(0, 0));
        QCOMPARE(s.mainmenuElementPosition(), QPointF(100.5, 20));
        QCOMPARE(s.mapviewCurrentSize(), QSizeF(0, 0));
        // Empty text means an empty list, although the default has four entries.
        QCOMPARE(s.interfaceStatusInfoList(), QStringList());
        // A NULL value is a present row with empty text, so it replaces the default "#222222" as
        // well.
        QCOMPARE(s.interfaceAccentColor(), QString());
        QCOMPARE(s.interfaceEdgeLeftAction(), QString());
        QCOMPARE(s.interfaceQuickActionsItems(), QStringList{"x"});
        // The separator at the end yields a second, empty item, which makes this the reverse of
        // what valueTexts() stores for the same list.
        QCOMPARE(s.interfaceWindowButtonsItems(), (QStringList{"a", ""}));
        // Row names are matched with their case, so "zoomspeed" is passed over and the default of
        // 20 stays.
        QCOMPARE(s.imageviewZoomSpeed(), 20);
    }

    void missingTableDoesNotStopTheOthers() {
        writeRows({{"imageview", "Cache", "64", "int"}});
        QSqlQuery(QSqlDatabase::database("settings")).exec("DROP TABLE interface");
        // Expected messages are announced before the object that logs them is built. Qt Test fails
        // the test if an announced message does not arrive.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Settings table interface is not in the database"));
        LMCSettings s;
        QCOMPARE(s.imageviewCache(), 64);
        QCOMPARE(s.interfaceAccentColor(), QString("#222222"));
    }

    // A settings file that is not a database: defaults, one warning, and a notification
    // that waits until the interface listens; the file itself is left for --check-config.
    void damagedDatabaseIsSaidOnScreen() {
        QSqlDatabase::removeDatabase("settings");
        // SQLite recognises its files by a fixed header, so a file of nothing but x bytes can be
        // opened but not read as a database.
        const QByteArray garbage(4096, 'x');
        {
            // The block closes the file, and so flushes it, before SQLite looks at it.
            QFile f(userDb());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(garbage);
        }
        registerConnection();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The settings database .* cannot be read"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Settings table .* is not in the database"));
        // The queue belongs to a singleton and may hold entries from earlier tests, so the check
        // below looks for one more than before.
        const qsizetype before = LMCNotifyCPP::get().pendingNotifications().size();
        {
            LMCSettings s;
            QCOMPARE(s.interfaceAccentColor(), QString("#222222"));
        }
        const QList<QStringList> pending = LMCNotifyCPP::get().pendingNotifications();
        QCOMPARE(pending.size(), before + 1);
        QCOMPARE(pending.last().value(0), QString("Settings could not be read"));
        QVERIFY2(pending.last().value(1).contains(userDb()), qPrintable(pending.last().value(1)));
        QFile f(userDb());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared after the object was destroyed: neither loading nor the commit at the end may
        // touch the damaged file.
        QCOMPARE(f.readAll(), garbage);

        QSignalSpy shown(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        // Hands the waiting notifications over as signals and empties the queue. From here on, the
        // notifications of this process are shown directly, which the second half of the test
        // reads from the spy.
        LMCNotifyCPP::get().interfaceListens();
        QCOMPARE(shown.size(), 1);
        QVERIFY(LMCNotifyCPP::get().pendingNotifications().isEmpty());

        // no change looks stored: each one is said to be lost
        registerConnection();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The settings database .* cannot be read"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Settings table .* is not in the database"));
        LMCSettings s;
        // Drops what the start of this second object has shown, so that the count at the end
        // covers the two changes alone.
        shown.clear();
        for(const QString &key : {"interfaceAccentColor", "imageviewCache"}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not in the database, not saved"));
            if(key == "imageviewCache")
                s.setImageviewCache(99);
            else
                s.setInterfaceAccentColor("#123456");
            // The notification must already be there when the setter returns, as no event loop
            // runs between the change and this line.
            QCOMPARE(shown.last().value(0).toString(), QString("Setting not saved"));
            QVERIFY2(shown.last().value(1).toString().contains(key), qPrintable(shown.last().value(1).toString()));
        }
        QCOMPARE(shown.size(), 2);
    }

    // Table names go into the statement text: a table the database lacks is refused
    // with a log line and no statement runs, while the other tables are still written.
    void missingTableIsRefusedNotQueried() {
        QSqlQuery(QSqlDatabase::database("settings")).exec("DROP TABLE slideshow");
        // From here on, any warning containing "SQL Error" fails the test, which is how a
        // statement run against the dropped table would be noticed.
        QTest::failOnWarning(QRegularExpression("SQL Error"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Settings table slideshow is not in the database"));
        {
            LMCSettings s;
            // The quotation marks are optional in the pattern, so it fits whether or not the
            // logging puts strings in quotes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings table \"?slideshow\"? is not in the database, not saved: \"?slideshowLoop"));
            // Inverting the current value guarantees a real change whatever the default is;
            // setting an equal value would do nothing and log nothing.
            s.setSlideshowLoop(!s.slideshowLoop());
            // A second change to a table that does exist shows that the refused one does not hold
            // back the rest of the commit.
            s.setImageviewMargin(9);
        }
        QCOMPARE(committed("imageview").value("Margin"), QString("9|int"));
        QCOMPARE(committed("general").value("Version"), QString("5.4.1|string"));
    }

    // In the integrated variant the left edge gives up "thumbnails", and the top edge takes it if
    // it is free. The bottom edge keeps its own in all three cases.
    void integratedVariantMovesThumbnailEdges_data() {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QStringList>("expectedLeftTopBottom");
        QTest::newRow("moved to the top") << "integrated" << "" << QStringList{"", "thumbnails", "thumbnails"};
        // With the top already holding "mainmenu" the left edge is still emptied, so its action is
        // dropped rather than moved.
        QTest::newRow("top taken") << "integrated" << "mainmenu" << QStringList{"", "mainmenu", "thumbnails"};
        QTest::newRow("modern untouched") << "modern" << "" << QStringList{"thumbnails", "", "thumbnails"};
    }
    void integratedVariantMovesThumbnailEdges() {
        QFETCH(QString, variant);
        QFETCH(QString, top);
        QFETCH(QStringList, expectedLeftTopBottom);
        // All three edges are written out, so the result does not rest on their defaults.
        writeRows({{"general", "InterfaceVariant", variant}, {"interface", "EdgeLeftAction", "thumbnails"},
                   {"interface", "EdgeBottomAction", "thumbnails"}, {"interface", "EdgeTopAction", top}});
        LMCSettings s;
        QCOMPARE((QStringList{s.interfaceEdgeLeftAction(), s.interfaceEdgeTopAction(), s.interfaceEdgeBottomAction()}), expectedLeftTopBottom);
    }

    void setterEquality() {
        LMCSettings s;
        QSignalSpy pos(&s, &LMCSettings::mainmenuElementPositionChanged);
        QSignalSpy lst(&s, &LMCSettings::interfaceStatusInfoListChanged);
        QSignalSpy str(&s, &LMCSettings::interfaceAccentColorChanged);
        // Points compare as QPointF does, within about one part in 10^12. Here the difference of
        // 1e-11 on 100 is one part in 10^13, so the value counts as unchanged; the 1e-9 of the
        // next call is one part in 10^11 and counts as a change.
        s.setMainmenuElementPosition(QPointF(100.00000000001, 100));
        QCOMPARE(pos.count(), 0);
        s.setMainmenuElementPosition(QPointF(100.000000001, 100));
        QCOMPARE(pos.count(), 1);
        s.setMainmenuElementPosition(QPointF(0, 0));
        // Next to zero a relative comparison has no meaning, so the limit is absolute at 1e-12:
        // 1e-13 still equals 0, while 1e-11 below does not.
        s.setMainmenuElementPosition(QPointF(1e-13, 0));
        QCOMPARE(pos.count(), 2);
        s.setMainmenuElementPosition(QPointF(1e-11, 0));
        QCOMPARE(pos.count(), 3);
        // This is the default in its own order and so no change; the same items in another order
        // are one.
        s.setInterfaceStatusInfoList({"counter", "filename", "zoom", "rotation"});
        QCOMPARE(lst.count(), 0);
        s.setInterfaceStatusInfoList({"filename", "counter", "zoom", "rotation"});
        QCOMPARE(lst.count(), 1);
        // Equal to the default, so no signal. The two calls after it each count, the second
        // because strings are compared with their case.
        s.setInterfaceAccentColor("#222222");
        s.setInterfaceAccentColor("#22222A");
        s.setInterfaceAccentColor("#22222a");
        QCOMPARE(str.count(), 2);
    }

    void windowDecorationOnGnome_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<bool>("decoration");
        // The variable is a colon-separated list of names. GNOME is found behind another entry,
        // but only in capitals, as the next row shows.
        QTest::newRow("after another name") << QByteArray("ubuntu:GNOME") << false;
        QTest::newRow("small letters") << QByteArray("gnome") << true;
        QTest::newRow("other desktop") << QByteArray("KDE") << true;
        QTest::newRow("unset") << QByteArray() << true;
    }
    void windowDecorationOnGnome() {
        QFETCH(QByteArray, desktop);
        QFETCH(bool, decoration);
        // An empty variable and an unset one are different things to a program, so the empty data
        // row removes it.
        desktop.isEmpty() ? qunsetenv("XDG_CURRENT_DESKTOP") : qputenv("XDG_CURRENT_DESKTOP", desktop);
        LMCSettings s;
        // Removed right after construction, which is when the object has read it, so a failing
        // check below cannot leave it set for later tests.
        qunsetenv("XDG_CURRENT_DESKTOP");
        QCOMPARE(s.interfaceWindowDecoration(), decoration);
        // The desktop changes the starting value only; the default getter gives true everywhere,
        // so a reset on GNOME would turn the decoration on.
        QCOMPARE(s.getDefaultForInterfaceWindowDecoration(), true);
    }

    void defaults() {
        LMCSettings s;
        // A fresh object does not hold its default getter's answer for every setting: this one
        // starts as true while the getter says false.
        QCOMPARE(s.getDefaultForFiledialogDevices(), false);
        QVERIFY(s.filedialogDevices());
        QCOMPARE(s.getDefaultForGeneralVersion(), QString());
        QCOMPARE(s.getDefaultForGeneralExtensionsEnabled().value(4), QString("Sendora"));
        QCOMPARE(s.getDefaultForGeneralExtensionsEnabled().length(), 10);
        // One empty item, unlike the empty list a fresh object holds, as
        // firstStartWritesOnlyTheVersion() checks.
        QCOMPARE(s.getDefaultForThumbnailsExcludeFolders(), QStringList{QString()});
        QCOMPARE(s.getDefaultForMainmenuElementSize(), QSizeF(450, 900));

        QSignalSpy speed(&s, &LMCSettings::imageviewZoomSpeedChanged);
        s.setImageviewZoomSpeed(35);
        // The first call goes from 35 back to 20 and signals; the second finds 20 already there
        // and stays silent, so the count is two with the change to 35.
        s.setDefaultForImageviewZoomSpeed();
        s.setDefaultForImageviewZoomSpeed();
        QCOMPARE(s.imageviewZoomSpeed(), 20);
        QCOMPARE(speed.count(), 2);

        QSignalSpy size(&s, &LMCSettings::mainmenuElementSizeChanged);
        // The difference of 1e-10 on 900 is about one part in 10^13, so this equals the default
        // and neither call signals.
        s.setMainmenuElementSize(QSizeF(450, 900.0000000001));
        s.setDefaultForMainmenuElementSize();
        QCOMPARE(size.count(), 0);
    }

    void resetToDefault() {
        LMCSettings s;
        s.commitDatabase();
        s.setImageviewZoomSpeed(35);

        QList<QByteArray> changed;
        // Starting at propertyOffset() leaves out the properties inherited from QObject, such as
        // objectName.
        for(int i = s.metaObject()->propertyOffset(); i < s.metaObject()->propertyCount(); ++i) {
            const QMetaProperty p = s.metaObject()->property(i);
            // The spy carries the property's name and is parented to the test object, so
            // findChildren() can collect the spies and report which settings changed.
            auto *spy = new QSignalSpy(&s, p.notifySignal());
            spy->setObjectName(p.name());
            spy->setParent(this);
        }
        s.resetToDefault();
        for(QSignalSpy *spy : findChildren<QSignalSpy *>())
            if(spy->count() > 0)
                changed << spy->objectName().toLatin1();
        qDeleteAll(findChildren<QSignalSpy *>());
        // Sorted so that the comparison does not depend on the order in which the children are
        // found.
        std::sort(changed.begin(), changed.end());
        // Only imageviewZoomSpeed was changed by hand. The other five signal because their
        // starting value differs from their default getter, as defaults() shows for two of them.
        QCOMPARE(changed, (QList<QByteArray>{"filedialogDevices", "generalExtensionsAllowUntrusted", "generalExtensionsFloatingSetup",
                                            "imageviewZoomSpeed", "slideshowMusicFiles", "thumbnailsExcludeFolders"}));

        // every property now holds what its default getter says, the version excepted
        for(int i = s.metaObject()->propertyOffset(); i < s.metaObject()->propertyCount(); ++i) {
            const QMetaProperty p = s.metaObject()->property(i);
            const QByteArray name = p.name();
            if(name == "generalVersion")
                continue;
            QVariant def;
            // Builds the getter's name from the property: "imageviewZoomSpeed" becomes
            // "getDefaultForImageviewZoomSpeed". A setting whose getter is missing or not
            // invokable fails the check below.
            const QByteArray getter = "getDefaultFor" + name.left(1).toUpper() + name.mid(1);
            const QMetaMethod m = s.metaObject()->method(s.metaObject()->indexOfMethod((getter + "()").constData()));
            QVERIFY2(m.isValid(), getter.constData());
            // An empty value of the property's own type gives invoke() correctly typed memory to
            // write the result into.
            def = QVariant(p.metaType());
            QVERIFY(m.invoke(&s, Qt::DirectConnection, QGenericReturnArgument(p.metaType().name(), def.data())));
            QVERIFY2(p.read(&s) == def, name.constData());
        }
        // the version keeps naming the running program
        QCOMPARE(s.generalVersion(), QString("5.4.1"));

        s.commitDatabase();
        QCOMPARE(committed("filedialog").value("Devices"), QString("0|bool"));
        // The default of one empty item is stored as empty text, as valueTexts() shows.
        QCOMPARE(committed("thumbnails").value("ExcludeFolders"), QString("|list"));
        QCOMPARE(committed("general").value("Version"), QString("5.4.1|string"));
        // A reset writes rows only for settings whose value changed. This one was at its default,
        // so no row appears.
        QVERIFY(!committed("imageview").contains("ZoomMax"));
    }

    void readOnlyDatabaseKeepsChangesInMemory() {
        writeRows({{"imageview", "ZoomMax", "300", "int"}});
        // The row is written first, as this takes the write permission away from the file.
        QFile::setPermissions(userDb(), QFile::ReadOwner | QFile::ReadGroup);
        {
            LMCSettings s;
            QSignalSpy spy(&s, &LMCSettings::imageviewZoomMaxChanged);
            QCOMPARE(s.imageviewZoomMax(), 300);
            s.setImageviewZoomMax(900);
            QCOMPARE(s.imageviewZoomMax(), 900);
            QCOMPARE(spy.count(), 1);
            // Going back to the default works in memory too: 500, although the file still says
            // 300.
            s.setDefaultForImageviewZoomMax();
            QCOMPARE(s.imageviewZoomMax(), 500);
        }
        QFile::setPermissions(userDb(), QFile::ReadOwner | QFile::WriteOwner);
        // Neither 900 nor 500 has reached the file, not even through the destructor.
        QCOMPARE(committed("imageview").value("ZoomMax"), QString("300|int"));
    }

    // A change to an existing row replaces its value and leaves the datatype as found: "string"
    // stays although the setting is an int. A new row would get "int".
    void existingRowKeepsItsTypeText() {
        writeRows({{"imageview", "ZoomMax", "300", "string"}});
        {
            LMCSettings s;
            s.setImageviewZoomMax(301);
        }
        QCOMPARE(committed("imageview").value("ZoomMax"), QString("301|string"));
    }

    void colourSpaceSwitchOff() {
        LMCSettings s;
        QSignalSpy spy(&s, &LMCSettings::imageviewColorSpaceEnableChanged);
        Q_EMIT LMCNotifyCPP::get().disableColorSpaceSupport();
        // The second signal finds the setting already off, so the change is announced once.
        Q_EMIT LMCNotifyCPP::get().disableColorSpaceSupport();
        QCOMPARE(s.imageviewColorSpaceEnable(), false);
        QCOMPARE(spy.count(), 1);
        s.commitDatabase();
        QCOMPARE(committed("imageview").value("ColorSpaceEnable"), QString("0|bool"));

        // from an image-loading thread it arrives queued on this thread
        s.setImageviewColorSpaceEnable(true);
        QThread *t = QThread::create([]() { Q_EMIT LMCNotifyCPP::get().disableColorSpaceSupport(); });
        t->start();
        // wait() has to come before delete, as destroying a running QThread aborts the program. It
        // does not run this thread's event loop, so the queued call is delivered only during the
        // retried comparison below.
        t->wait();
        delete t;
        QTRY_COMPARE(s.imageviewColorSpaceEnable(), false);
    }

    void closeAndChangeAgain() {
        LMCSettings s;
        s.closeDatabase();
        // The false asks for the connection without opening it; with the default argument the
        // lookup itself would reopen it.
        QVERIFY(!QSqlDatabase::database("settings", false).isOpen());
        // A change after closing has to open the database again by itself, with no call from
        // outside.
        s.setImageviewMargin(9);
        QTRY_COMPARE(committed("imageview").value("Margin"), QString("9|int"));
    }

    // The update as it arrives from the command line: applied and stored like a change
    // made in the interface, or refused with a warning naming the setting.
    void updateFromCommandLine_data() {
        QTest::addColumn<QStringList>("update");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("stored"); // committed row, empty when refused
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QString>("warning");
        const QString noSetting = "Unable to apply the setting %1: there is no setting of that name";
        const QString badValue = "Unable to apply the setting %1: the value '%2' cannot be used";
        // The language is the one setting in this table whose name is returned to the caller; the
        // other accepted updates return an empty list.
        QTest::newRow("language") << QStringList{"interfaceLanguage", "de"} << "interfaceLanguage" << QVariant("de") << "de|string"
                                  << QStringList{"interfaceLanguage"} << "";
        QTest::newRow("int") << QStringList{"imageviewCache", "1024"} << "imageviewCache" << QVariant(1024) << "1024|int" << QStringList() << "";
        QTest::newRow("int at its range's end") << QStringList{"imageviewZoomMin", "100"} << "imageviewZoomMin" << QVariant(100) << "100|int"
                                                << QStringList() << "";
        // The refused value leaves the default of 20 in place, with no signal and no row.
        QTest::newRow("int outside its range") << QStringList{"imageviewZoomMin", "-3"} << "imageviewZoomMin" << QVariant(20) << ""
                                               << QStringList() << "Unable to apply the setting imageviewZoomMin: the value '-3' is outside its range, 1 to 100";
        // This setting has no range, so a negative number passes.
        QTest::newRow("negative int") << QStringList{"metadataSideBarWidth", "-3"} << "metadataSideBarWidth" << QVariant(-3) << "-3|int"
                                      << QStringList() << "";
        // 512 is already the current value, yet a signal and a stored row are expected. A setter
        // would do nothing here, so the command line does not go by that equality test.
        QTest::newRow("same value still stored") << QStringList{"imageviewCache", "512"} << "imageviewCache" << QVariant(512) << "512|int"
                                                 << QStringList() << "";
        QTest::newRow("int not a number") << QStringList{"imageviewCache", "lots"} << "imageviewCache" << QVariant(512) << ""
                                          << QStringList() << badValue.arg("imageviewCache", "lots");
        QTest::newRow("int with a fraction") << QStringList{"imageviewCache", "10.5"} << "imageviewCache" << QVariant(512) << ""
                                             << QStringList() << badValue.arg("imageviewCache", "10.5");
        QTest::newRow("int empty") << QStringList{"imageviewCache", ""} << "imageviewCache" << QVariant(512) << "" << QStringList()
                                   << badValue.arg("imageviewCache", "");
        QTest::newRow("bool 1") << QStringList{"interfaceWindowDecoration", "1"} << "interfaceWindowDecoration" << QVariant(true) << "1|bool"
                                << QStringList() << "";
        QTest::newRow("bool 0") << QStringList{"interfaceStatusInfoShow", "0"} << "interfaceStatusInfoShow" << QVariant(false) << "0|bool"
                                << QStringList() << "";
        // Stricter than loading: a row holding "2" reads as true, but from the command line only
        // "0" and "1" are accepted.
        QTest::newRow("bool 2") << QStringList{"interfaceWindowDecoration", "2"} << "interfaceWindowDecoration" << QVariant(true) << ""
                                << QStringList() << badValue.arg("interfaceWindowDecoration", "2");
        QTest::newRow("bool word") << QStringList{"interfaceStatusInfoShow", "false"} << "interfaceStatusInfoShow" << QVariant(true) << ""
                                   << QStringList() << badValue.arg("interfaceStatusInfoShow", "false");
        QTest::newRow("string") << QStringList{"interfaceStatusInfoPosition", "center"} << "interfaceStatusInfoPosition" << QVariant("center")
                                << "center|string" << QStringList() << "";
        QTest::newRow("wrong case") << QStringList{"ImageviewCache", "1"} << "imageviewCache" << QVariant(512) << "" << QStringList()
                                    << noSetting.arg("ImageviewCache");
        QTest::newRow("no table") << QStringList{"Cache", "1"} << "imageviewCache" << QVariant(512) << "" << QStringList() << noSetting.arg("Cache");
        QTest::newRow("point") << QStringList{"metadataElementPosition", "100,200"} << "metadataElementPosition" << QVariant(QPointF(100, 200))
                               << "100,200|point" << QStringList() << "";
        QTest::newRow("point fraction") << QStringList{"metadataElementPosition", "10.5,20"} << "metadataElementPosition"
                                        << QVariant(QPointF(10.5, 20)) << "10.5,20|point" << QStringList() << "";
        // A malformed point is refused and the old position stays, whereas the same text in a row
        // is loaded as (0, 0).
        QTest::newRow("point one part") << QStringList{"metadataElementPosition", "100"} << "metadataElementPosition" << QVariant(QPointF(100, 100))
                                        << "" << QStringList() << badValue.arg("metadataElementPosition", "100");
        QTest::newRow("point three parts") << QStringList{"metadataElementPosition", "1,2,3"} << "metadataElementPosition"
                                           << QVariant(QPointF(100, 100)) << "" << QStringList() << badValue.arg("metadataElementPosition", "1,2,3");
        QTest::newRow("point not numbers") << QStringList{"metadataElementPosition", "a,b"} << "metadataElementPosition"
                                           << QVariant(QPointF(100, 100)) << "" << QStringList() << badValue.arg("metadataElementPosition", "a,b");
        QTest::newRow("size") << QStringList{"mainmenuElementSize", "400,700"} << "mainmenuElementSize" << QVariant(QSizeF(400, 700))
                              << "400,700|size" << QStringList() << "";
        QTest::newRow("list of one") << QStringList{"thumbnailsExcludeFolders", "/pics/private"} << "thumbnailsExcludeFolders"
                                     << QVariant(QStringList{"/pics/private"}) << "/pics/private|list" << QStringList() << "";
        // Empty text gives a list of one empty item here, while an empty row is loaded as an empty
        // list; both are stored as the same text.
        QTest::newRow("list empty") << QStringList{"thumbnailsExcludeFolders", ""} << "thumbnailsExcludeFolders" << QVariant(QStringList{""})
                                    << "|list" << QStringList() << "";
        // not a pending update at all: nothing to say
        QTest::newRow("three entries") << QStringList{"imageviewCache", "1", "x"} << "imageviewCache" << QVariant(512) << "" << QStringList() << "";
        QTest::newRow("empty") << QStringList() << "imageviewCache" << QVariant(512) << "" << QStringList() << "";
    }
    void updateFromCommandLine() {
        QFETCH(QStringList, update);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QFETCH(QString, stored);
        QFETCH(QStringList, result);
        QFETCH(QString, warning);
        // The catalogue entry supplies the table and row to look at. It is found through the
        // property column and not the update, since some updates name no existing setting.
        const LMCSettings::Setting *setting = nullptr;
        for(const LMCSettings::Setting &s : LMCSettings::settings())
            if(property == QLatin1String(s.property))
                setting = &s;
        QVERIFY(setting);

        LMCSettings s;
        // Gets the start-up writes out of the way before the update is applied.
        s.commitDatabase();
        const QMetaProperty p = s.metaObject()->property(s.metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy spy(&s, p.notifySignal());
        LMCNotifyCPP::get().setSettingUpdate(update);
        // The text is escaped because it holds characters special to a pattern, and anchored at
        // the start only, so the message may go on after it.
        if(!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(s.updateFromCommandLine(), result);
        QCOMPARE(p.read(&s), expected);
        // An accepted update signals once, a refused or ignored one not at all; an empty stored
        // column stands for both of the latter.
        QCOMPARE(spy.count(), stored.isEmpty() ? 0 : 1);
        s.commitDatabase();
        QCOMPARE(committed(QLatin1String(setting->table)).value(QLatin1String(setting->row)), stored);
        // The update sits in a singleton, so it is cleared for the tests that follow.
        LMCNotifyCPP::get().setSettingUpdate({});
    }

    void catalogueShape() {
        // one property and one table row per row of the catalogue
        QFile tsv(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../../../resources/databases/settings.tsv"));
        QVERIFY(tsv.open(QIODevice::ReadOnly));
        // Starting at -1 cancels the header line, which the loop counts like any other. Blank
        // lines and lines starting with # are skipped.
        int rows = -1; // the header
        for(const QByteArray &line : tsv.readAll().split('\n'))
            if(!line.trimmed().isEmpty() && !line.startsWith('#'))
                ++rows;
        // A lower bound, so that an empty or cut-off catalogue cannot pass by matching an equally
        // empty class.
        QVERIFY(rows > 250);
        const QMetaObject &mo = LMCSettings::staticMetaObject;
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), rows);
        QCOMPARE(int(LMCSettings::settings().size()), rows);
        // byte-wise order: capital letters first
        QByteArray last;
        for(int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            // Strictly less, so a name occurring twice fails as well. The empty starting value
            // sorts before the first name.
            QVERIFY2(last < QByteArray(mo.property(i).name()), mo.property(i).name());
            last = mo.property(i).name();
        }
        // The names part at "L" and "a". Capitals have the lower byte values, so FLength comes
        // first; an order that ignored case would put FaceTagsBorder before it.
        QVERIFY(mo.indexOfProperty("metadataFLength") < mo.indexOfProperty("metadataFaceTagsBorder"));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
