/*
 * Puts databases and folders into a known state, runs LMCValidate on them and checks both its
 * return value and what it leaves on disk. The tests share the same few files, so each one builds,
 * removes or overwrites what it needs instead of relying on an earlier test. makeDatabase() and
 * rows() close the named connections before they touch a file, since the validators work on the
 * same files through those connections. initTestCase() has to run first, because it moves the data
 * location into a temporary folder, sets up the connections and makes the folder for the helper
 * databases.
 */
#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_validate.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<QStringList>;

class TestValidate : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Names that aren't registered are skipped, and the false keeps a closed connection from being
    // opened just to be closed again.
    static void closeConnections() {
        for(const char *name : {"settings", "shortcuts", "contextmenu", "location"})
            if(QSqlDatabase::contains(QLatin1String(name)))
                QSqlDatabase::database(QLatin1String(name), false).close();
    }

    // A database made from SQL text, one statement per line.
    static bool makeDatabase(const QString &file, const QString &sql) {
        // A connection still open would go on using the removed file; once closed, it opens the
        // new one the next time it is used.
        closeConnections();
        QFile::remove(file);
        return lmcSqlExec(file, sql.split('\n', Qt::SkipEmptyParts));
    }

    static Rows rows(const QString &file, const QString &sql) {
        closeConnections();
        return lmcSqlRows(file, sql);
    }

    // Leaves the connections as they are, so a caller that needs them closed does that itself. It
    // reads Qt resources as well as files. An unreadable file gives an empty array, which means
    // that two missing files compare equal.
    static QByteArray checksum(const QString &file) {
        QFile f(file);
        if(!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    static QString fixtures() { return LMCConfigFiles::get().cacheDir() + "/fixtures"; }

    // The text ends with a line break, so that a further statement can be appended, as
    // contextMenuConversionFails() does.
    static const char *const oldContextMenu;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/LumentoData").toUtf8());
        LMCStartupHandler::setupDatabaseConnections();
        QDir().mkpath(fixtures());
        // an icon theme of our own for the context-menu conversion
        const QString apps = m_tmp.path() + "/icons/hicolor/32x32/apps";
        QDir().mkpath(apps);
        // Larger than the 32x32 folder it is saved in: contextMenuConversion() expects 48x48 back,
        // so the stored icon must keep the size of the image.
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        QVERIFY(icon.save(apps + "/lmcviewer.png"));
        // Replaces the search paths, so icons installed on the system can't get in. "hicolor" is
        // the theme that icon lookup falls back to, whichever theme is set.
        QIcon::setThemeSearchPaths({m_tmp.path() + "/icons"});
    }

    void settingsValues_data() {
        QTest::addColumn<QString>("datatype");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("passed");
        // range 127.5 to 255
        QTest::newRow("int below: bound truncated") << "int" << "100" << "127" << true;
        // The datatype decides how a bound is written: 100 lies below 127.5, which an int setting
        // gets cut to 127 and a double setting gets in full.
        QTest::newRow("double below: bound as is") << "double" << "100" << "127.5" << true;
        QTest::newRow("int above") << "int" << "300.7" << "255" << true;
        // A value equal to a bound counts as inside and isn't rewritten, so 127.5 stays even in an
        // int setting.
        QTest::newRow("at the lower bound") << "int" << "127.5" << "127.5" << true;
        QTest::newRow("at the upper bound") << "int" << "255" << "255" << true;
        QTest::newRow("inside") << "int" << "200" << "200" << true;
        // what is no number at all goes back to the catalogue's default, not to a bound
        QTest::newRow("not a number: not a range's to mend") << "int" << "abc" << "abc" << true;
        QTest::newRow("empty: not a range's to mend") << "int" << "" << "" << true;
        // The value lies below the range, but with this datatype it can't be mended: it stays, and
        // the return value reports that.
        QTest::newRow("no numeric datatype: left, and failed") << "string" << "100" << "100" << false;
    }
    void settingsValues() {
        QFETCH(QString, datatype);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, passed);

        // A range file made here keeps the test independent of the shipped ranges. 'Absent' and
        // 'Zoom' have ranges but no stored value in the user database, and such ranges must be
        // passed over without an error.
        const QString ranges = fixtures() + "/ranges.db";
        QVERIFY(makeDatabase(ranges, "CREATE TABLE entries (tablename TEXT, setting TEXT, minvalue REAL, maxvalue REAL)\n"
                                     "INSERT INTO entries VALUES ('interface', 'OverlayColorAlpha', 127.5, 255)\n"
                                     "INSERT INTO entries VALUES ('interface', 'Absent', 1, 2)\n"
                                     "INSERT INTO entries VALUES ('mapview', 'Zoom', 1, 2)"));
        // the same name in another table is no business of the interface row
        const QString user = LMCConfigFiles::get().userSettingsDbFile();
        // 'Other' is the reverse case, a setting without a range, and has to keep its 0.
        QVERIFY(makeDatabase(user, QString("CREATE TABLE interface (name TEXT UNIQUE, value TEXT, datatype TEXT)\n"
                                           "CREATE TABLE mapview (name TEXT UNIQUE, value TEXT, datatype TEXT)\n"
                                           "INSERT INTO interface VALUES ('OverlayColorAlpha', '%1', '%2')\n"
                                           "INSERT INTO interface VALUES ('Other', '0', 'int')\n"
                                           "INSERT INTO mapview VALUES ('OverlayColorAlpha', '0', 'int')")
                                       .arg(stored, datatype)));

        QCOMPARE(LMCValidate().validateSettingsValues(ranges), passed);
        QCOMPARE(rows(user, "SELECT name, value FROM interface ORDER BY name"),
                 (Rows{{"Other", "0"}, {"OverlayColorAlpha", expected}}));
        QCOMPARE(rows(user, "SELECT value FROM mapview"), (Rows{{"0"}}));
        // The check must not leave this file behind in the cache folder.
        QVERIFY(!QFileInfo::exists(LMCConfigFiles::get().cacheDir() + "/lumento_check.db"));
    }

    void shippedRanges() {
        const QString user = LMCConfigFiles::get().userSettingsDbFile();
        closeConnections();
        QFile::remove(user);
        // With the file gone, this creates it with its tables, which the inserts below need.
        QVERIFY(LMCValidate().validateSettingsDatabase());
        {
            // The block releases the query and the handle before rows() closes the connection.
            QSqlDatabase db = QSqlDatabase::database("settings");
            QSqlQuery query(db);
            // Cache is a number outside its range, FontSize and ImageTransition are no numbers,
            // and Time and Size are values that must come through unchanged.
            for(const char *row : {"INSERT INTO imageview VALUES ('Cache', '10', 'int')",
                                   "INSERT INTO thumbnails VALUES ('FontSize', 'abc', 'int')",
                                   "INSERT INTO slideshow VALUES ('ImageTransition', 'abc', 'int')",
                                   "INSERT INTO slideshow VALUES ('Time', '300', 'int')",
                                   "INSERT INTO thumbnails VALUES ('Size', '3', 'int')"})
                QVERIFY2(query.exec(row), row);
        }
        QStringList repairs;
        // This overload gets no range file and so uses the shipped ranges; the list receives a
        // sentence for each repair. Its order is compared too: the settings put back to their
        // defaults come first, then the value moved to a bound, here 10 raised to 15.
        QVERIFY(LMCValidate().validateSettingsValues(&repairs));
        // text in a number setting, in range or not, is no number: its default comes back
        QCOMPARE(repairs, (QStringList{"setting slideshowImageTransition held 'abc', which it cannot take (not a whole number): set to its default '4'",
                                       "setting thumbnailsFontSize held 'abc', which it cannot take (not a whole number): set to its default '7'",
                                       "setting imageviewCache held '10', outside 15 to 5120: set to 15"}));
        QCOMPARE(rows(user, "SELECT value FROM imageview WHERE name='Cache'"), (Rows{{"15"}}));
        QCOMPARE(rows(user, "SELECT name, value FROM thumbnails ORDER BY name"), (Rows{{"FontSize", "7"}, {"Size", "3"}}));
        QCOMPARE(rows(user, "SELECT name, value FROM slideshow ORDER BY name"), (Rows{{"ImageTransition", "4"}, {"Time", "300"}}));
        QVERIFY(!QFileInfo::exists(LMCConfigFiles::get().cacheDir() + "/lumento_check.db"));
    }

    void missingTables() {
        const QString user = LMCConfigFiles::get().userSettingsDbFile();
        QString sql;
        // Eight of the ten tables; mainmenu and mapview are left out and have to be added.
        for(const char *table : {"general", "interface", "imageview", "thumbnails", "metadata", "filetypes", "filedialog", "slideshow"})
            sql += QString("CREATE TABLE %1 (name TEXT UNIQUE, value TEXT, datatype TEXT)\n").arg(table);
        sql += "INSERT INTO general VALUES ('Version', '5.4', 'string')";
        QVERIFY(makeDatabase(user, sql));

        QVERIFY(LMCValidate().validateSettingsDatabase());
        // Counts tables only, so the indexes that SQLite makes for the UNIQUE columns don't show
        // up in the 10.
        QCOMPARE(rows(user, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), (Rows{{"10"}}));
        for(const char *added : {"mainmenu", "mapview"}) {
            QCOMPARE(rows(user, QString("SELECT name, type FROM pragma_table_info('%1')").arg(added)),
                     (Rows{{"name", "TEXT"}, {"value", "TEXT"}, {"datatype", "TEXT"}}));
            QCOMPARE(rows(user, QString("SELECT COUNT(*) FROM %1").arg(added)), (Rows{{"0"}}));
        }
        // Adding tables is no migration: the stored version stays at 5.4.
        QCOMPARE(rows(user, "SELECT value FROM general"), (Rows{{"5.4"}}));
    }

    void missingDatabases() {
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        closeConnections();
        // Pairs a file with the resource it belongs to. Only the context menu and location
        // databases are expected to equal their resource byte for byte; the other two carry a
        // version entry and are checked by that.
        const QList<QPair<QString, QString>> databases{{paths.userSettingsDbFile(), ":/usersettings.db"},
                                                       {paths.shortcutsDbFile(), ":/shortcuts.db"},
                                                       {paths.contextMenuDbFile(), ":/contextmenu.db"},
                                                       {paths.locationDbFile(), ":/location.db"}};
        for(const auto &db : databases)
            QFile::remove(db.first);

        LMCValidate validate;
        QVERIFY(validate.validateSettingsDatabase());
        QVERIFY(validate.validateShortcutsDatabase());
        QVERIFY(validate.validateContextMenuDatabase());
        QVERIFY(validate.validateLocationDatabase());
        // the settings and shortcuts are current: the next start does not migrate them
        for(const auto &[file, resource] : databases) {
            if(resource == ":/usersettings.db")
                QCOMPARE(rows(file, "SELECT name, value FROM general"), (Rows{{"Version", "5.4.1"}}));
            else if(resource == ":/shortcuts.db")
                QCOMPARE(rows(file, "SELECT name, value FROM config"), (Rows{{"version", "5.4.1"}}));
            else
                QCOMPARE(checksum(file), checksum(resource));
            // A file copied out of Qt's resources is read-only at first, so the right to write has
            // to be granted separately.
            QVERIFY2(QFileInfo(file).permissions() & QFileDevice::WriteOwner, qPrintable(file));
        }
        // the template holds no rows, so there is nothing to clamp
        const QByteArray made = checksum(paths.userSettingsDbFile());
        QVERIFY(validate.validateSettingsValues());
        QCOMPARE(checksum(paths.userSettingsDbFile()), made);
    }

    void unreadableDatabases_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("damaged");
        for(const char *which : {"settings", "shortcuts", "contextmenu", "location"}) {
            QTest::addRow("%s: no database", which) << which << false;
            QTest::addRow("%s: damaged page", which) << which << true;
        }
    }
    // Damages or replaces one database and expects its validator to return false and leave the
    // file as it was. A damaged file may still hold data of the user, so it must not be replaced
    // by a new one.
    void unreadableDatabases() {
        QFETCH(QString, which);
        QFETCH(bool, damaged);
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        const QString file = which == "settings"    ? paths.userSettingsDbFile()
                             : which == "shortcuts" ? paths.shortcutsDbFile()
                             : which == "location"  ? paths.locationDbFile()
                                                    : paths.contextMenuDbFile();
        if(damaged) {
            // A hundred blobs of 200 bytes are about 20 kB, far more than one page, so the bytes
            // overwritten below lie well within the file.
            QString sql = "CREATE TABLE filler (x BLOB)\n";
            for(int i = 0; i < 100; ++i)
                sql += "INSERT INTO filler VALUES (randomblob(200))\n";
            QVERIFY(makeDatabase(file, sql));
            // page 2 is the root of the table
            QFile f(file);
            // ReadWrite keeps the content; WriteOnly alone would empty the file.
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Assumes SQLite's default page size of 4096: page 1 takes bytes 0 to 4095, so page 2
            // starts at 4096. Page 1 with the file header stays whole, so the damage shows only
            // when the table's content is read.
            QVERIFY(f.seek(4096));
            f.write(QByteArray(4096, '\xab'));
        } else {
            closeConnections();
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file must not be empty, since SQLite takes an empty file for a new database. The
            // repeated text is also longer than SQLite's 100-byte header.
            f.write(QByteArray("these are no settings, just text that someone saved here\n").repeated(40));
        }
        // The QFile above is out of scope by now, so its buffered data has been written.
        const QByteArray before = checksum(file);

        LMCValidate validate;
        const bool passed = which == "settings"    ? validate.validateSettingsDatabase()
                            : which == "shortcuts" ? validate.validateShortcutsDatabase()
                            : which == "location"  ? validate.validateLocationDatabase()
                                                   : validate.validateContextMenuDatabase();
        QVERIFY(!passed);
        // The value check reads the same file and must fail as well, not report that there is
        // nothing to repair.
        if(which == "settings")
            QVERIFY(!validate.validateSettingsValues());
        // Closed first, so that nothing the connection still holds can reach the file after the
        // comparison.
        closeConnections();
        QCOMPARE(checksum(file), before);
    }

    void shortcutsConfigTable() {
        const QString file = LMCConfigFiles::get().shortcutsDbFile();
        QVERIFY(makeDatabase(file, "CREATE TABLE shortcuts (combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)\n"
                                   "INSERT INTO shortcuts VALUES ('Esc', '__open', 1, 0, 0)"));
        QVERIFY(LMCValidate().validateShortcutsDatabase());
        // The added table says 4.9.1, not the 5.4.1 of a newly made database, so the bindings
        // still count as old and the later migration steps apply to them.
        QCOMPARE(rows(file, "SELECT name, value FROM config"), (Rows{{"version", "4.9.1"}}));
        // a table that exists is left alone
        QVERIFY(LMCValidate().validateShortcutsDatabase());
        QCOMPARE(rows(file, "SELECT name, value FROM config"), (Rows{{"version", "4.9.1"}}));
        QCOMPARE(rows(file, "SELECT combo, commands FROM shortcuts"), (Rows{{"Esc", "__open"}}));
    }

    void contextMenuConversion() {
        const QString file = LMCConfigFiles::get().contextMenuDbFile();
        QVERIFY(makeDatabase(file, oldContextMenu));

        QVERIFY(LMCValidate().validateContextMenuDatabase());
        // Ordered by rowid, so the checks by index below also show that the entries keep their
        // order.
        const Rows converted = rows(file, "SELECT command, arguments, desc, close, icon FROM entries ORDER BY rowid");
        QCOMPARE(converted.length(), 4);
        // The icon is left out here and checked as an image further down, because the bytes of a
        // PNG depend on the encoder.
        QCOMPARE(converted[0].mid(0, 4), (QStringList{"lmcviewer", "--fullscreen %f", "View it", "1"}));
        QCOMPARE(converted[1], (QStringList{"plain", "", "Only a program", "0", ""}));
        // Only the first blank separates the program from its arguments: 'spaced  two  blanks'
        // becomes 'spaced' and ' two  blanks', with the second blank kept at the front.
        QCOMPARE(converted[2], (QStringList{"spaced", " two  blanks", "Blanks kept", "0", ""}));
        QCOMPARE(converted[3], (QStringList{"boom", "now", "Last", "1", ""}));
        // no icon and no arguments are empty texts, not NULL
        QCOMPARE(rows(file, "SELECT count(*) FROM entries WHERE icon IS NULL OR arguments IS NULL"), (Rows{{"0"}}));
        QImage icon;
        // The column holds the PNG as base64 text, so it is decoded before loading.
        QVERIFY(icon.loadFromData(QByteArray::fromBase64(converted[0][4].toLatin1()), "PNG"));
        QCOMPARE(icon.size(), QSize(48, 48));
        QCOMPARE(icon.pixelColor(10, 10), QColor(Qt::red));

        // both columns there: nothing to do
        QVERIFY(LMCValidate().validateContextMenuDatabase());
        // A second conversion would split the commands again or lose the icon; the rows must be
        // the same as after the first.
        QCOMPARE(rows(file, "SELECT command, arguments, desc, close, icon FROM entries ORDER BY rowid"), converted);
    }

    void contextMenuConversionFails() {
        const QString file = LMCConfigFiles::get().contextMenuDbFile();
        // The trigger refuses the command 'boom', which is what 'boom now' becomes once its
        // arguments are split off. The conversion therefore fails while writing entries, not
        // before it has begun.
        QVERIFY(makeDatabase(file, QString(oldContextMenu) +
                                       "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.command = 'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QByteArray before = checksum(file);

        QVERIFY(!LMCValidate().validateContextMenuDatabase());
        closeConnections();
        QCOMPARE(checksum(file), before);
        // The new columns must be gone too: a table with arguments and icon but unconverted
        // entries would be taken for converted at the next run.
        QCOMPARE(rows(file, "SELECT name FROM pragma_table_info('entries')"), (Rows{{"command"}, {"desc"}, {"close"}}));
    }

    void directories_data() {
        // -1 makes no folder at the path of the favourites file, 0 an empty one and 1 a folder
        // with a file in it.
        QTest::addColumn<int>("placesEntries");
        QTest::addColumn<bool>("placesKept");
        QTest::newRow("no user-places folder") << -1 << false;
        QTest::newRow("empty user-places folder removed") << 0 << false;
        QTest::newRow("user-places folder with content kept") << 1 << true;
    }
    void directories() {
        QFETCH(int, placesEntries);
        QFETCH(bool, placesKept);
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        const QString places = paths.userPlacesXbelFile();
        // The row before may have left a folder here and other tests a file, so both are removed.
        QDir(places).removeRecursively();
        QFile::remove(places);
        if(placesEntries >= 0)
            QDir().mkpath(places);
        // Opening the temporary QFile for writing is enough to create the file; it is closed again
        // at once.
        if(placesEntries > 0)
            QFile(places + "/bookmarks").open(QIODevice::WriteOnly);
        // A folder name for each row, so that the thumbnail folders are missing, and reported as
        // created, every time.
        const QString thumbs = m_tmp.path() + "/thumbs-" + QString::number(placesEntries);

        QStringList repairs;
        // a folder full of something in place of the favourites file is not ours to remove
        QCOMPARE(LMCValidate().validateDirectories(thumbs, &repairs), !placesKept);
        // the first row also makes the configuration's own folders
        repairs.removeIf([&paths](const QString &r) { return r.contains(QDir::cleanPath(paths.configDir())); });
        // The order counts: the parent folder first, then its subfolders, then the removed folder.
        QStringList expected;
        for(const char *sub : {"", "/normal", "/large", "/x-large", "/xx-large"})
            expected << "created the missing folder " + thumbs + sub;
        if(placesEntries == 0)
            expected << "removed the empty folder that stood in place of the favourites file " + QDir::cleanPath(places);
        QCOMPARE(repairs, expected);
        for(const QString &dir : {paths.configDir(), paths.cacheDir(), paths.dataDir(), paths.configDir() + "/imageplugins"})
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
        for(const char *sub : {"", "/normal", "/large", "/x-large", "/xx-large"}) {
            const QFileInfo info(thumbs + sub);
            QVERIFY2(info.isDir(), sub);
            // Neither group nor others may read these folders. The subfolders are checked one by
            // one, as the rights of the parent say nothing about theirs.
            QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        }
        QCOMPARE(QFileInfo(places).isDir(), placesKept);
    }

    void directoryThatCannotBeMade() {
        // A plain file as parent makes creation fail whatever rights the user has, whereas a
        // read-only folder would not stop root.
        const QString blocker = m_tmp.path() + "/a-file";
        QFile(blocker).open(QIODevice::WriteOnly);
        QVERIFY(!LMCValidate().validateDirectories(blocker + "/thumbnails"));
    }
};

// Entries of the old layout: the whole command line in the command column.
const char *const TestValidate::oldContextMenu =
    "CREATE TABLE entries (command TEXT, desc TEXT, close TEXT)\n"
    "INSERT INTO entries VALUES ('lmcviewer --fullscreen %f', 'View it', '1')\n"
    "INSERT INTO entries VALUES ('plain', 'Only a program', '0')\n"
    "INSERT INTO entries VALUES ('spaced  two  blanks', 'Blanks kept', '0')\n"
    "INSERT INTO entries VALUES ('boom now', 'Last', '1')\n";

LUMENTO_TEST_MAIN(TestValidate)
#include "tst_validate.moc"
