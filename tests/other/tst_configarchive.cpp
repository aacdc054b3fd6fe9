/*
 * Drives the configuration export, the check of an archive and its application at start against a
 * real folder below m_tmp, and judges by comparing checksums of the whole folder before and after.
 * initTestCase points the data location at m_tmp, then init rebuilds a known configuration before
 * each test row. Most tests build an archive in the temporary folder, stage it through
 * LMCScriptsConfig, apply it through LMCSingleInstance::importConfig and compare snapshots. Rows
 * of the larger tables carry a function that writes the archive, so the bytes are made only when
 * the row runs.
 */
#include "lmc_configfiles.h"
#include "other/lmc_configarchive.h"
#include "other/lmc_singleinstance.h"
#include "singletons/scripts/lmc_scriptsconfig.h"
#include "../helpers/lmc_testarchive.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testsql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using LMCArchiveMaker = std::function<void(QString)>;
// QTest::addColumn and QFETCH pass values through QVariant, so the function type has to be known
// to the meta-type system before a table can hold it.
Q_DECLARE_METATYPE(LMCArchiveMaker)

// What is logged while it lives, level and text, in place of the test's own output.
class LMCLogCapture {
public:
    // The list is static and outlives the object, so it is emptied here; otherwise a second
    // capture would start with the lines of the first.
    LMCLogCapture() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LMCLogCapture::handle);
    }
    // Puts back the handler found at construction, so captures have to end in the reverse order of
    // their start.
    ~LMCLogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would restore the previous handler when it dies, while the first capture is still
    // meant to be running.
    LMCLogCapture(const LMCLogCapture &) = delete;
    LMCLogCapture &operator=(const LMCLogCapture &) = delete;

    // Texts of exactly this level, in the order they were logged. A warning is not among the
    // results for QtInfoMsg, and the list is empty if nothing of that level came.
    static QStringList at(QtMsgType type) {
        QStringList texts;
        for(const auto &[t, text] : std::as_const(s_lines))
            if(t == type)
                texts << text;
        return texts;
    }

private:
    // Qt takes a plain function pointer here, with no room for an object, which is why this
    // function and the list it fills are static. There is no lock, so messages are expected from
    // one thread at a time.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text) { s_lines.append({type, text}); }
    static inline QList<QPair<QtMsgType, QString>> s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Export, check and apply on a configuration folder made here, with databases from
// SQL text and archives written by libarchive or by hand.
class TestConfigArchive : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Cleaned path of the configuration folder, set once in initTestCase. snapshot() makes its
    // keys relative to it, so files are named there as "to_be_imported.lmt" and the like.
    QString m_config;

    // A file that cannot be opened gives a marker and not an empty array, so a comparison can tell
    // a missing file from an empty one.
    static QByteArray readFile(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Creates the parent folders as well. Tests use this to put a folder where a database belongs,
    // by writing to the database path plus "/inside". A failed QVERIFY leaves only this helper:
    // the failure is recorded, but the caller runs on.
    static void writeFile(const QString &path, const QByteArray &data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(data), data.size());
    }

    // Builds a fresh SQLite file and returns its bytes, empty if it could not be opened. The text
    // is cut at each semicolon, also inside quotes, so literals and trigger bodies must not
    // contain one; the dbBytes overload for statement lists is for those.
    static QByteArray makeDatabase(const QString &path, const QString &sql) {
        QFile::remove(path);
        {
            // The database handle and the query live in this inner block because removeDatabase
            // must not be called while either still refers to the connection. The fixed name
            // "fixture" can be reused by the next call for the same reason.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            if(!db.open())
                return {};
            QSqlQuery q(db);
            // A failing statement is logged and the rest still run, so a mistake in the SQL shows
            // as a warning and a database lacking that part.
            for(const QString &stmt : sql.split(';', Qt::SkipEmptyParts))
                if(!stmt.trimmed().isEmpty() && !q.exec(stmt))
                    qWarning() << q.lastError().text() << stmt;
            db.close();
        }
        QSqlDatabase::removeDatabase("fixture");
        return readFile(path);
    }
    // The smallest settings database the tests use: a version and a language. The text ends with a
    // semicolon, so callers append further statements directly. The language goes in unescaped and
    // must not hold a quote.
    static QString settingsSql(const QString &language) {
        return "CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT);"
               "CREATE TABLE interface(name TEXT UNIQUE, value TEXT, datatype TEXT);"
               "INSERT INTO general VALUES('Version','5.4.1','string');"
               "INSERT INTO interface VALUES('Language','" + language + "','string');";
    }
    // The bytes are read before the temporary folder goes out of scope and takes the file with it.
    static QByteArray dbBytes(const QString &sql) {
        QTemporaryDir d;
        return makeDatabase(d.filePath("x.db"), sql);
    }
    // statements that hold semicolons of their own (triggers)
    static QByteArray dbBytes(const QStringList &statements) {
        QTemporaryDir d;
        lmcSqlExec(d.filePath("x.db"), statements);
        return readFile(d.filePath("x.db"));
    }
    // An empty table of map settings, which the tests on tile servers append to settingsSql before
    // inserting their row.
    static inline const QString mapviewSql = "CREATE TABLE mapview(name TEXT UNIQUE, value TEXT, datatype TEXT);";
    // With an empty argument this gives a well-formed shortcuts database without a single binding,
    // which is one of the cases the check must refuse.
    static QString shortcutsSql(const QString &bindings) {
        return "CREATE TABLE shortcuts(combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER);"
               "CREATE TABLE config(name TEXT UNIQUE, value TEXT);"
               "INSERT INTO config VALUES('version','5.4.1');" + bindings;
    }
    // Combo and commands are pasted between single quotes as they are, so neither may contain a
    // quote or a semicolon. The control-character row writes its INSERT by hand, because it needs
    // SQL expressions in place of a literal.
    static QString binding(const QString &combo, const QString &commands) {
        return "INSERT INTO shortcuts VALUES('" + combo + "','" + commands + "',0,0,0);";
    }

    // stages without asking, as a user who agrees to everything
    static bool stage(const QString &archive) {
        // True for Staged alone: a refused and a declined archive both give false, so tests that
        // need to tell them apart call importConfigFrom themselves.
        return LMCScriptsConfig::get().importConfigFrom(archive, [](const QStringList &) { return true; }) == LMCScriptsConfig::Import::Staged;
    }

    // a configuration as a user leaves it
    void fillConfig() {
        // The plug-in folder is removed first because a file added by an earlier test would
        // otherwise stay; the databases need no such step, as makeDatabase deletes the old file
        // itself.
        const LMCConfigFiles &p = LMCConfigFiles::get();
        QDir(p.imagePluginsDir()).removeRecursively();
        QVERIFY(!makeDatabase(p.userSettingsDbFile(), settingsSql("de")).isEmpty());
        QVERIFY(!makeDatabase(p.shortcutsDbFile(), shortcutsSql(binding("Right", "__next"))).isEmpty());
        QVERIFY(!makeDatabase(p.contextMenuDbFile(), "CREATE TABLE entries(command, arguments, icon, desc, close);"
                                                     "INSERT INTO entries VALUES('gimp','%f','','Edit','0');").isEmpty());
        writeFile(p.imagePluginsDir() + "/qt", "13245\n45621\n");
        writeFile(p.imagePluginsDir() + "/imagemagick", "54321\n");
    }

    // every file and folder below the configuration folder with its checksum
    QMap<QString, QByteArray> snapshot() const {
        // Two snapshots are equal only if the same paths exist with the same bytes, so a leftover
        // temporary file, a lost empty folder or a single changed byte shows. Folders count
        // through the "<dir>" value.
        QMap<QString, QByteArray> m;
        // Hidden and system entries are included so that a dot file left behind by an import
        // cannot go unnoticed.
        QDirIterator it(m_config, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while(it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(m_config).relativeFilePath(path);
            m[rel] = it.fileInfo().isDir() ? QByteArray("<dir>") : QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
        }
        return m;
    }

    // One entry as read back from an archive. Type and permission are kept so that roundTrip can
    // check that an export writes plain files with mode 0644.
    struct Member {
        QString name;
        QByteArray data;
        mode_t type = AE_IFREG;
        mode_t perm = 0;
    };
    // Reads with automatic detection of compression and format. A file that cannot be opened gives
    // an empty list, and a damaged one the entries up to the first header that is not read
    // cleanly, so callers compare the content and need no error result.
    static QList<Member> readArchive(const QString &path) {
        QList<Member> list;
        archive *a = archive_read_new();
        archive_read_support_filter_all(a);
        archive_read_support_format_all(a);
        if(archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
            archive_entry *e;
            while(archive_read_next_header(a, &e) == ARCHIVE_OK) {
                // The entry belongs to the reader and is reused for the next header, so name, type
                // and permission are copied out at once.
                Member m{QString::fromUtf8(archive_entry_pathname(e)), {}, archive_entry_filetype(e), archive_entry_perm(e)};
                char buf[8192];
                la_ssize_t n;
                // The count is signed: 0 ends the entry and a negative value is an error, and both
                // end the loop.
                while((n = archive_read_data(a, buf, sizeof buf)) > 0)
                    m.data.append(buf, n);
                list << m;
            }
        }
        archive_read_free(a);
        return list;
    }

    // a good archive of the current configuration
    QString exportedArchive(const QString &name) {
        // Removes an older file of that name first, so that the archive found afterwards comes
        // from this export.
        const QString path = m_tmp.filePath(name + ".lmt");
        QFile::remove(path);
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a QString; the lambda gives it a void function to leave.
        [&]() { QVERIFY(LMCScriptsConfig::get().exportConfigTo(path)); }();
        return path;
    }

    // The plug-in list is an archive within the archive, so its bytes are made in a temporary
    // folder and handed on as the data of CFG_IMAGEPLUGINS.
    static QByteArray pluginArchive(const QList<LMCTestArchiveMember> &members) {
        QTemporaryDir d;
        lmcTestWriteArchive(d.filePath("p"), "paxr", "gzip", members);
        return readFile(d.filePath("p"));
    }

    // a ustar header as a hostile writer makes it: any size, no data behind it
    static QByteArray craftedTar(const QByteArray &name, qint64 claimedSize) {
        // One tar header block of 512 zero bytes, into which the fields are written at their fixed
        // offsets. Writing it by hand allows a size that does not fit the data.
        QByteArray h(512, '\0');
        h.replace(0, name.size(), name);
        h.replace(100, 7, "0000644");
        h.replace(108, 7, "0000000");
        h.replace(116, 7, "0000000");
        // The size is written in octal, padded to 11 digits. For 1 << 34 that is a 2 followed by
        // eleven zeros, twelve digits, which take the whole field without a terminator; the later
        // fields are written at absolute offsets and stay in place.
        h.replace(124, 11, QByteArray::number(claimedSize, 8).rightJustified(11, '0'));
        h.replace(136, 11, "00000000000");
        h[156] = '0';
        h.replace(257, 6, QByteArray("ustar\0", 6));
        h.replace(263, 2, "00");
        // The checksum is defined over the header with its own field filled with spaces, so the
        // spaces must be there before the sum is taken and the digits go in last. A wrong sum
        // would get the header rejected before its size was looked at.
        h.replace(148, 8, "        ");
        unsigned sum = 0;
        for(char c : h)
            sum += uchar(c);
        h.replace(148, 7, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0');
        // Only the two zero blocks that end a tar follow, whatever size the header claims.
        return h + QByteArray(1024, '\0');
    }

private Q_SLOTS:

    // The environment variable is set before the first LMCConfigFiles::get() in this class, so
    // that the paths asked for later lie below m_tmp and not in the configuration of whoever runs
    // the tests.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        m_config = QDir::cleanPath(LMCConfigFiles::get().configDir());
        QVERIFY(QFileInfo(m_config).isDir());
        // a user extension with a native library and no signature
        writeFile(LMCConfigFiles::get().extensionsDataDir() + "snoop/manifest.yml", "name: snoop\n");
        // The literal is split because a hex escape takes in every hex digit that follows: in one
        // piece, the E of ELF would become part of \x7f. The effect tests later find this
        // extension by its folder.
        writeFile(LMCConfigFiles::get().extensionsDataDir() + "snoop/libsnoop.so", "\x7f" "ELF");
    }

    // QtTest runs this before each row, not just once per function. The staged archive goes first,
    // since one left by an earlier row would be applied by the next importConfig call.
    void init() {
        QFile::remove(LMCConfigArchive::stagingFile());
        fillConfig();
    }

    // a first start leaves the plug-in folder empty
    void roundTrip_data() {
        QTest::addColumn<bool>("pluginFiles");
        QTest::newRow("plug-in files") << true;
        QTest::newRow("empty plug-in folder") << false;
    }
    // Export, look inside the archive, change the configuration, stage, apply: the end must equal
    // the snapshot taken at the start. Both rows matter, because an empty plug-in folder has to
    // come back as an empty folder.
    void roundTrip() {
        QFETCH(bool, pluginFiles);
        const LMCConfigFiles &p = LMCConfigFiles::get();
        if(!pluginFiles) {
            QDir(p.imagePluginsDir()).removeRecursively();
            QDir().mkpath(p.imagePluginsDir());
        }
        // Taken after the plug-in folder is brought into the state of the row, as it is the
        // reference for the last comparisons.
        const QMap<QString, QByteArray> before = snapshot();

        // the suffix is added; what is in it is exactly the configuration's bytes
        QVERIFY(LMCScriptsConfig::get().exportConfigTo(m_tmp.filePath("backup")));
        const QString archive = m_tmp.filePath("backup.lmt");
        QVERIFY(QFileInfo::exists(archive));
        QMap<QString, QByteArray> got;
        for(const Member &m : readArchive(archive)) {
            QCOMPARE(int(m.type), int(AE_IFREG));
            QCOMPARE(int(m.perm), 0644);
            got[m.name] = m.data;
        }
        // The map sorts its keys, so the order of entries in the archive does not matter here; a
        // further or a lacking entry does.
        QCOMPARE(got.keys(), QStringList({"CFG_CONTEXTMENU_DB", "CFG_IMAGEPLUGINS", "CFG_SHORTCUTS_DB", "CFG_USERSETTINGS_DB"}));
        QCOMPARE(got["CFG_USERSETTINGS_DB"], readFile(p.userSettingsDbFile()));
        QCOMPARE(got["CFG_SHORTCUTS_DB"], readFile(p.shortcutsDbFile()));
        QCOMPARE(got["CFG_CONTEXTMENU_DB"], readFile(p.contextMenuDbFile()));
        QMap<QString, QByteArray> plugins;
        QTemporaryDir d;
        // The plug-in entry is itself an archive. It is written to a file because readArchive
        // works on paths.
        writeFile(d.filePath("nested"), got["CFG_IMAGEPLUGINS"]);
        for(const Member &m : readArchive(d.filePath("nested")))
            plugins[m.name] = m.data;
        const QMap<QString, QByteArray> written{{"imagemagick", "54321\n"}, {"qt", "13245\n45621\n"}};
        QCOMPARE(plugins, pluginFiles ? written : decltype(written)());

        // a changed setting, a changed and an added plug-in file; then the import
        makeDatabase(p.userSettingsDbFile(), settingsSql("fr"));
        writeFile(p.imagePluginsDir() + "/qt", "99999\n");
        writeFile(p.imagePluginsDir() + "/devil", "11111\n");
        // Staging may add one file and touch nothing else: without the staged archive, the folder
        // must equal this snapshot.
        const QMap<QString, QByteArray> changed = snapshot();
        QVERIFY(stage(archive));
        QVERIFY(QFileInfo::exists(LMCConfigArchive::stagingFile()));
        QMap<QString, QByteArray> staged = snapshot();
        staged.remove("to_be_imported.lmt");
        QCOMPARE(staged, changed);

        {
            // a successful import says so at info level; warnings are for faults
            const LMCLogCapture log;
            // The capture is confined to this block, so the comparisons after it report through
            // the test's own handler again.
            QVERIFY(LMCSingleInstance::importConfig());
            QCOMPARE(log.at(QtWarningMsg), QStringList());
            QCOMPARE(log.at(QtCriticalMsg), QStringList());
            QVERIFY2(log.at(QtInfoMsg).contains("Performing requested import before startup"), qPrintable(log.at(QtInfoMsg).join('|')));
        }
        // This covers several things at once: the language is "de" again, "qt" has its old lines,
        // the added "devil" is gone, and no staged archive, lock or work folder is left.
        QCOMPARE(snapshot(), before);
        // nothing staged: nothing to do
        QVERIFY(LMCSingleInstance::importConfig());
        QCOMPARE(snapshot(), before);
    }

    // An archive's settings are held to the catalogue as the configuration check holds
    // stored ones: what no setting can take comes in as its default, the rest as it is.
    void importHeldToTheCatalogue() {
        // Traced through: "klingon" becomes "en", "black-ish" becomes "#222222", the font size
        // "big" becomes 7 and the size 300 becomes 150, while "right" is a value the setting knows
        // and stays.
        const QString archive = m_tmp.filePath("foreign.lmt");
        const QByteArray settings = dbBytes("CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT);"
                                            "CREATE TABLE interface(name TEXT UNIQUE, value TEXT, datatype TEXT);"
                                            "CREATE TABLE thumbnails(name TEXT UNIQUE, value TEXT, datatype TEXT);"
                                            "INSERT INTO general VALUES('Version','5.4.1','string');"
                                            "INSERT INTO interface VALUES('Language','klingon','string');"
                                            "INSERT INTO interface VALUES('StatusInfoPosition','right','string');"
                                            "INSERT INTO interface VALUES('AccentColor','black-ish','string');"
                                            "INSERT INTO thumbnails VALUES('FontSize','big','int');"
                                            "INSERT INTO thumbnails VALUES('Size','300','int');");
        // The archive holds nothing but settings, so a partial configuration is accepted too; the
        // databases it lacks are no reason to refuse it.
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", {LMCTestArchiveMember{"CFG_USERSETTINGS_DB", settings}}));
        QVERIFY(stage(archive));
        QVERIFY(LMCSingleInstance::importConfig());
        const QString user = LMCConfigFiles::get().userSettingsDbFile();
        QCOMPARE(lmcSqlRows(user, "SELECT name, value FROM interface ORDER BY name"),
                 (LMCSqlRows{{"AccentColor", "#222222"}, {"Language", "en"}, {"StatusInfoPosition", "right"}}));
        QCOMPARE(lmcSqlRows(user, "SELECT name, value FROM thumbnails ORDER BY name"), (LMCSqlRows{{"FontSize", "7"}, {"Size", "150"}}));
    }

    // older versions wrote the settings under another name and a formats database
    void olderEntryNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("winner");
        // The formats database is accepted beside the settings but has no target of its own. On
        // its own it is not enough, as the row "only ignored entries" of badArchives shows.
        QTest::newRow("old settings name") << QStringList{"CFG_SETTINGS_DB", "CFG_IMAGEFORMATS_DB"} << "CFG_SETTINGS_DB";
        QTest::newRow("both names, later wins") << QStringList{"CFG_USERSETTINGS_DB", "CFG_SETTINGS_DB"} << "CFG_SETTINGS_DB";
        QTest::newRow("both names, other order") << QStringList{"CFG_SETTINGS_DB", "CFG_USERSETTINGS_DB"} << "CFG_USERSETTINGS_DB";
    }
    // Both settings names lead to the same file, so the entry that comes later in the archive
    // decides what the file holds in the end.
    void olderEntryNames() {
        QFETCH(QStringList, names);
        QFETCH(QString, winner);
        QList<LMCTestArchiveMember> members;
        QMap<QString, QByteArray> data;
        // each entry a language of its own, one the import keeps
        const QStringList languages{"de", "fr"};
        for(const QString &n : names) {
            // The first name gets "de" and the second "fr", so the bytes tell which entry was
            // applied. Both must be languages the program knows: an unknown one would be reset on
            // import and the byte comparison below would fail.
            data[n] = dbBytes(settingsSql(languages[names.indexOf(n)]));
            members << LMCTestArchiveMember{n, data[n]};
        }
        const QString archive = m_tmp.filePath("old.lmt");
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", members));
        // The archive has no shortcuts, so the ones in place must come through the import
        // unchanged.
        const QByteArray shortcuts = readFile(LMCConfigFiles::get().shortcutsDbFile());

        QVERIFY(stage(archive));
        QVERIFY(LMCSingleInstance::importConfig());
        QCOMPARE(readFile(LMCConfigFiles::get().userSettingsDbFile()), data[winner]);
        QCOMPARE(readFile(LMCConfigFiles::get().shortcutsDbFile()), shortcuts);
        QVERIFY(!QFileInfo::exists(LMCConfigArchive::stagingFile()));
        QVERIFY(!QFileInfo::exists(LMCConfigArchive::nestedTempFile()));
    }

    // Each of these is refused by the check and, placed as the staged file by hand,
    // by the start that would apply it: the configuration stays as it was.
    void badArchives_data() {
        QTest::addColumn<LMCArchiveMaker>("make");
        const QByteArray db = dbBytes(settingsSql("xx"));
        // The maker captures by value because it runs later, in badArchives, when the locals of
        // this function are gone.
        auto archiveOf = [](QList<LMCTestArchiveMember> members, const char *format = "paxr", const char *filter = "gzip") {
            return LMCArchiveMaker([=](QString path) { QVERIFY(lmcTestWriteArchive(path, format, filter, members)); });
        };
        // For files that the archive writer would not produce: the function returns the raw bytes
        // and they are written as they are.
        auto bytes = [](std::function<QByteArray()> f) { return LMCArchiveMaker([=](QString path) { writeFile(path, f()); }); };
        const LMCTestArchiveMember good{"CFG_USERSETTINGS_DB", db};

        QTest::newRow("not an archive") << bytes([] { return QByteArray("just some text\n").repeated(100); });
        QTest::newRow("empty file") << bytes([] { return QByteArray(); });
        QTest::newRow("no entries") << archiveOf({});
        // A whole archive is written first and then cut in half, so the file begins correctly and
        // breaks off within its data.
        QTest::newRow("truncated") << bytes([=] {
            QTemporaryDir d;
            lmcTestWriteArchive(d.filePath("a"), "paxr", "gzip", {good, {"CFG_SHORTCUTS_DB", db}});
            const QByteArray all = readFile(d.filePath("a"));
            return all.left(all.size() / 2);
        });
        QTest::newRow("damaged") << bytes([=] {
            QTemporaryDir d;
            lmcTestWriteArchive(d.filePath("a"), "paxr", "gzip", {good, {"CFG_SHORTCUTS_DB", db}});
            QByteArray all = readFile(d.filePath("a"));
            // Flips bits in 64 bytes from one third of the file on. XOR with a value other than
            // zero changes each of them, so the damage does not depend on what stood there.
            for(qsizetype i = all.size() / 3; i < all.size() / 3 + 64; ++i)
                all[i] = char(all[i] ^ 0x5a);
            return all;
        });
        QTest::newRow("foreign name") << archiveOf({good, {"notes.txt", "hello"}});
        QTest::newRow("name in a folder") << archiveOf({{"config/CFG_USERSETTINGS_DB", db}});
        QTest::newRow("same name twice") << archiveOf({good, good});
        QTest::newRow("empty entry") << archiveOf({good, {"CFG_SHORTCUTS_DB", {}}});
        // 1 << 34 is 16 GiB. The file is about 1.5 KiB, so a reader that made room for the claimed
        // size would be caught out by this row.
        QTest::newRow("oversized header") << bytes([] { return craftedTar("CFG_SHORTCUTS_DB", qint64(1) << 34); });
        // One byte over the limit, so this row also notices if the comparison is moved by one.
        QTest::newRow("size above the cap") << archiveOf({{"CFG_SHORTCUTS_DB", {}, LMCTestArchiveMember::File, {}, LMCConfigArchive::maxEntrySize + 1}});
        QTest::newRow("folder entry") << archiveOf({good, {"CFG_SHORTCUTS_DB", {}, LMCTestArchiveMember::Folder}});
        QTest::newRow("link entry") << archiveOf({good, {"CFG_SHORTCUTS_DB", {}, LMCTestArchiveMember::Symlink, "/etc/passwd"}});
        QTest::newRow("no database") << archiveOf({{"CFG_USERSETTINGS_DB", "SQLite format 3 but not really"}});
        // Sixty rows of 300 random bytes make at least 18000 bytes, spread over several pages.
        // Bytes 4104 to 4303 are then overwritten, well behind the file header, so the file still
        // looks like SQLite from its start and the fault appears only when its content is
        // examined.
        QTest::newRow("damaged database") << archiveOf({{"CFG_USERSETTINGS_DB", [=] {
                                                             QByteArray d = dbBytes("CREATE TABLE t(a);" + QString("INSERT INTO t VALUES(randomblob(300));").repeated(60));
                                                             d.replace(4096 + 8, 200, QByteArray(200, '\x7f'));
                                                             return d;
                                                         }()}});
        QTest::newRow("only ignored entries") << archiveOf({{"CFG_IMAGEFORMATS_DB", db}});
        // sound SQLite files that hold no configuration
        const QByteArray empty = dbBytes("PRAGMA user_version=1;");
        QTest::newRow("three empty databases") << archiveOf({{"CFG_USERSETTINGS_DB", empty}, {"CFG_CONTEXTMENU_DB", empty}, {"CFG_SHORTCUTS_DB", empty}});
        // The good settings entry stands beside the faulty one on purpose: one bad entry has to
        // refuse the archive as a whole, not just itself.
        QTest::newRow("shortcuts without a binding") << archiveOf({good, {"CFG_SHORTCUTS_DB", dbBytes(shortcutsSql(""))}});
        QTest::newRow("shortcuts without their table") << archiveOf({good, {"CFG_SHORTCUTS_DB", dbBytes("CREATE TABLE config(name TEXT, value TEXT);")}});
        // what fires by itself in normal use
        QTest::newRow("trigger") << archiveOf({{"CFG_USERSETTINGS_DB", dbBytes(QStringList{
                                                   "CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                                                   "CREATE TABLE log(x)",
                                                   "CREATE TRIGGER spy AFTER UPDATE ON general BEGIN INSERT INTO log VALUES (new.value); END"})}});
        QTest::newRow("view") << archiveOf({good, {"CFG_CONTEXTMENU_DB", dbBytes(QStringList{
                                                      "CREATE TABLE entries(command, arguments, icon, desc, close)",
                                                      "CREATE VIEW peek AS SELECT * FROM pragma_table_info('entries')"})}});
        QTest::newRow("plug-ins not an archive") << archiveOf({good, {"CFG_IMAGEPLUGINS", "13245\n"}});
        // The names inside the nested archive become file names in the plug-in folder, so a path
        // that leads upwards or into a subfolder is refused like a link.
        QTest::newRow("plug-ins climbing out") << archiveOf({good, {"CFG_IMAGEPLUGINS", pluginArchive({{"../qt", "1\n"}})}});
        QTest::newRow("plug-ins in a folder") << archiveOf({good, {"CFG_IMAGEPLUGINS", pluginArchive({{"sub/qt", "1\n"}})}});
        QTest::newRow("plug-ins with a link") << archiveOf({good, {"CFG_IMAGEPLUGINS", pluginArchive({{"qt", {}, LMCTestArchiveMember::Symlink, "/etc/passwd"}})}});
        QTest::newRow("plug-ins too large") << archiveOf({good, {"CFG_IMAGEPLUGINS", pluginArchive({{"qt", {}, LMCTestArchiveMember::File, {}, 2 * 1024 * 1024}})}});
    }
    // Each archive is tried twice: through the check, as a user would import it, and copied
    // straight to the staging place, which goes round that check and leaves the refusal to the
    // start.
    void badArchives() {
        QFETCH(LMCArchiveMaker, make);
        const QString archive = m_tmp.filePath("bad.lmt");
        QFile::remove(archive);
        make(archive);
        const QMap<QString, QByteArray> before = snapshot();

        QVERIFY(!stage(archive));
        QCOMPARE(snapshot(), before);

        // applied once, failed once: it is not there for the next start to try again
        QVERIFY(QFile::copy(archive, LMCConfigArchive::stagingFile()));
        QVERIFY(!LMCSingleInstance::importConfig());
        // The snapshot was taken before the copy was staged, so equality also proves that the
        // failed import removed the staged file.
        QCOMPARE(snapshot(), before);
    }

    // What the user is told of a refused archive names what is wrong with it; a size
    // above the cap is told from the header, before any of the data is read.
    void refusalReasons_data() {
        QTest::addColumn<LMCArchiveMaker>("make");
        QTest::addColumn<QString>("reason");
        auto archiveOf = [](QList<LMCTestArchiveMember> members) {
            return LMCArchiveMaker([=](QString path) { QVERIFY(lmcTestWriteArchive(path, "paxr", "gzip", members)); });
        };
        const LMCTestArchiveMember good{"CFG_USERSETTINGS_DB", dbBytes(settingsSql("xx"))};
        // zeroblob makes the large value inside SQLite, so the statement itself stays short.
        const QByteArray large = dbBytes(settingsSql("xx") + "INSERT INTO general VALUES('Large', zeroblob(60000000), 'string');");
        QVERIFY(large.size() > 60000000);
        // The expected text is computed from the real size, as SQLite adds pages of its own:
        // 60000000 bytes alone would read 57.2 MiB.
        const QString tooLarge = "The settings database in the file is " + QString::number(double(large.size()) / (1024 * 1024), 'f', 1) +
                                 " MiB, more than any configuration needs (at most 8 MiB).";
        QTest::newRow("a settings database of 60 MB") << archiveOf({{"CFG_USERSETTINGS_DB", large}}) << tooLarge;
        QTest::newRow("a header claiming as much, no data behind it")
            << LMCArchiveMaker([=](QString path) { writeFile(path, craftedTar("CFG_USERSETTINGS_DB", large.size())); }) << tooLarge;
        // 300 * 1024 random bytes are no archive either. That the reason still speaks of 300 KiB
        // shows that the size is judged before the content is opened.
        QByteArray noise(300 * 1024, '\0');
        for(qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char(QRandomGenerator::global()->generate());
        QTest::newRow("large plug-in archive") << archiveOf({good, {"CFG_IMAGEPLUGINS", noise}})
                                               << "The list of switched-off file formats in the file is 300 KiB, more than any configuration needs (at most 256 KiB).";
        QTest::newRow("foreign name") << archiveOf({good, {"notes.txt", "hello"}})
                                      << "The file holds \"notes.txt\", which is no part of a configuration: it is no configuration archive.";
        QTest::newRow("not an archive") << LMCArchiveMaker([](QString path) { writeFile(path, QByteArray("just some text\n").repeated(100)); })
                                        << "The file is damaged, or it is no configuration archive.";
        QTest::newRow("empty entry") << archiveOf({good, {"CFG_SHORTCUTS_DB", {}}}) << "The shortcuts database in the file is empty.";
        QTest::newRow("trigger") << archiveOf({{"CFG_CONTEXTMENU_DB", dbBytes(QStringList{
                                                   "CREATE TABLE entries(command, arguments, icon, desc, close)", "CREATE TABLE log(x)",
                                                   "CREATE TRIGGER spy AFTER UPDATE ON entries BEGIN INSERT INTO log VALUES (new.command); END"})}})
                                 << "The context-menu database in the file holds triggers or views, which would run by themselves and which no configuration holds.";
        QTest::newRow("shortcuts without a binding") << archiveOf({good, {"CFG_SHORTCUTS_DB", dbBytes(shortcutsSql(""))}})
                                                     << "The shortcuts database in the file binds no key at all.";
        QTest::newRow("only ignored entries") << archiveOf({{"CFG_IMAGEFORMATS_DB", good.data}}) << "The file holds no configuration.";
    }
    void refusalReasons() {
        QFETCH(LMCArchiveMaker, make);
        QFETCH(QString, reason);
        const QString archive = m_tmp.filePath("refused.lmt");
        QFile::remove(archive);
        make(archive);
        const QMap<QString, QByteArray> before = snapshot();
        bool asked = false;
        QString got;
        // The callback notes that it was called and agrees. The result must be Refused without
        // such a call, so the user is not asked about an archive that cannot be imported anyway.
        QCOMPARE(LMCScriptsConfig::get().importConfigFrom(archive, [&asked](const QStringList &) { return asked = true; }, &got),
                 LMCScriptsConfig::Import::Refused);
        QCOMPARE(got, reason);
        QVERIFY(!asked);
        QCOMPARE(snapshot(), before);
    }

    // A start after an import killed on its way: the lock of the dead process, its work
    // folder with the old databases, the unpacked plug-in archive and the copy it was
    // checking are cleared away, the copy a live import checks is left, and a staged
    // archive is applied whole.
    void leftoversOfAKilledImport_data() {
        QTest::addColumn<bool>("staged");
        QTest::newRow("nothing staged") << false;
        QTest::newRow("killed while applying") << true;
    }
    // Both rows must end in the same state. The archive and the snapshot are taken before the
    // leftovers are laid out, so whatever the start fails to clear shows as a difference.
    void leftoversOfAKilledImport() {
        QFETCH(bool, staged);
        const LMCConfigFiles &p = LMCConfigFiles::get();
        const QString archive = exportedArchive("killed");
        const QMap<QString, QByteArray> before = snapshot();

        // A process that has just ended provides an id that was real and now belongs to nobody. It
        // is read before waitForFinished, because QProcess reports 0 once the process is gone.
        QProcess gone;
        gone.start("true", QStringList());
        QVERIFY(gone.waitForStarted());
        const qint64 dead = gone.processId();
        QVERIFY(gone.waitForFinished());
        // The lock carries the dead process's id, a program name and this machine's own host name,
        // as one left behind by a killed import on the same machine would.
        writeFile(m_config + "/import.lock", QByteArray::number(dead) + "\nlumento\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        writeFile(m_config + "/import-Zq81Tx/backup-usersettings.db", readFile(p.userSettingsDbFile()));
        // Cut to 1000 bytes, like a database whose unpacking was interrupted.
        writeFile(m_config + "/import-Zq81Tx/CFG_SHORTCUTS_DB", readFile(p.shortcutsDbFile()).left(1000));
        writeFile(LMCConfigArchive::nestedTempFile(), "half");
        // The process id in the name tells whose copy it is. This one belongs to the dead process
        // and must go; the next bears the id of the running test and must stay.
        writeFile(m_config + QString("/to_be_imported-%1-a1b2c3.part").arg(dead), "half");
        const QString live = m_config + QString("/to_be_imported-%1-d4e5f6.part").arg(QCoreApplication::applicationPid());
        writeFile(live, "being checked");
        if(staged) {
            // the settings were replaced already, the shortcuts not
            makeDatabase(p.userSettingsDbFile(), settingsSql("fr"));
            QVERIFY(QFile::copy(archive, LMCConfigArchive::stagingFile()));
        }

        QVERIFY(LMCSingleInstance::importConfig());
        QMap<QString, QByteArray> after = snapshot();
        // A removal count of 1 proves that the live copy was still there; taking it out lets the
        // rest be compared with the state before.
        QCOMPARE(after.remove(QFileInfo(live).fileName()), 1);
        QCOMPARE(after, before);
        // init does not clear this file, so it would turn up in the snapshots of later tests.
        QFile::remove(live);
    }

    // The last target cannot be replaced (a folder stands where the database was):
    // what was replaced before it is put back, and the staged archive goes.
    void applyFailingHalfWayRestoresAll() {
        const LMCConfigFiles &p = LMCConfigFiles::get();
        const QString archive = exportedArchive("halfway");

        makeDatabase(p.userSettingsDbFile(), settingsSql("fr"));
        // The old shortcuts file lacks its main table. It must come back byte for byte all the
        // same, as restoring is about what was there and not about whether it would pass the
        // check.
        makeDatabase(p.shortcutsDbFile(), "CREATE TABLE config(name TEXT UNIQUE, value TEXT);");
        writeFile(p.imagePluginsDir() + "/qt", "99999\n");
        QVERIFY(QFile::remove(p.contextMenuDbFile()));
        // The file inside keeps the folder from being empty, so it cannot simply be removed or
        // replaced by a file.
        writeFile(p.contextMenuDbFile() + "/inside", "x");
        // Staging succeeds because the archive itself is good; the obstacle is met only when the
        // targets are replaced.
        QVERIFY(stage(archive));
        QMap<QString, QByteArray> before = snapshot();
        QVERIFY(before.remove("to_be_imported.lmt") == 1);

        QVERIFY(!LMCSingleInstance::importConfig());
        QCOMPARE(snapshot(), before);
        QVERIFY(!QFileInfo::exists(LMCConfigArchive::stagingFile()));

        // Without this, fillConfig could not clear the way for the next test: QFile::remove does
        // not delete a folder.
        QDir(p.contextMenuDbFile()).removeRecursively();
    }

    // What the check takes, applying takes: the plug-in archive is read by the same
    // reader both times. This one (found by fuzzing) ends without the closing blocks
    // of its tar inside a gzip stream with a broken trailer.
    void checkAndApplyAgree() {
        const QByteArray plugins = QByteArray::fromHex(
            "1f8b08006540226b00032b2c61a0393030303033315100d140804e83809902826d00649b9b1a1b302818d0de690c0ca5c525894540a7506a0ebae786083034363231e51a"
            "68578c828102b989e999c9d9b4b58370fe3741cdff8606c6a60001000000000000000000000001000000040000000000000000000000");
        const QString archive = m_tmp.filePath("agree.lmt");
        QFile::remove(archive);
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", {{"CFG_USERSETTINGS_DB", dbBytes(settingsSql("it"))}, {"CFG_IMAGEPLUGINS", plugins}}));
        QVERIFY(stage(archive));
        QVERIFY(LMCSingleInstance::importConfig());
        // Both sides have to accept the archive, and the content has to arrive: "qt" with its
        // line, and no other file, so the "imagemagick" file of fillConfig has been replaced along
        // with the folder.
        QCOMPARE(readFile(LMCConfigFiles::get().imagePluginsDir() + "/qt"), QByteArray("13245\n"));
        QCOMPARE(QDir(LMCConfigFiles::get().imagePluginsDir()).entryList(QDir::Files), QStringList{"qt"});
    }

    // What an archive would run or write outside the data folder is put to the user
    // before anything is staged; a no leaves everything as it was.
    void effectsAreAskedFor_data() {
        QTest::addColumn<LMCArchiveMaker>("make");
        QTest::addColumn<QStringList>("effects");
        // rows of the settings in place before the import
        QTest::addColumn<QString>("now");
        // The same language as in the settings in place, so this entry adds no effect to the rows
        // that test something else.
        const LMCTestArchiveMember settings{"CFG_USERSETTINGS_DB", dbBytes(settingsSql("de"))};
        auto with = [=](QList<LMCTestArchiveMember> members) {
            return LMCArchiveMaker([=](QString path) { QVERIFY(lmcTestWriteArchive(path, "paxr", "gzip", QList{settings} + members)); });
        };
        auto shortcuts = [=](const QString &bindings) { return with({{"CFG_SHORTCUTS_DB", dbBytes(shortcutsSql(bindings))}}); };
        // With useDefault "1" the folder is stored but not used, so it must not be reported; with
        // "0" it counts, and is reported if it lies outside the data folder.
        auto thumbnails = [=](const QString &useDefault, const QString &folder) {
            return LMCArchiveMaker([=](QString path) {
                const QByteArray db = dbBytes(settingsSql("de") + "CREATE TABLE thumbnails(name TEXT UNIQUE, value TEXT, datatype TEXT);"
                                              "INSERT INTO thumbnails VALUES('CacheBaseDirDefault','" + useDefault + "','bool');"
                                              "INSERT INTO thumbnails VALUES('CacheBaseDirLocation','" + folder + "','string');");
                QVERIFY(lmcTestWriteArchive(path, "paxr", "gzip", {{"CFG_USERSETTINGS_DB", db}}));
            });
        };
        const QString data = QDir::cleanPath(LMCConfigFiles::get().portableDataDir());

        QTest::newRow("nothing of the sort") << with({}) << QStringList() << QString();
        QTest::newRow("internal commands") << shortcuts(binding("Right", "__next") + binding("Q", "__quit")) << QStringList() << QString();
        // In a binding, ":/:/:" separates the program, its arguments and a flag. Here "touch",
        // "/tmp/x %f" and "0" are shown as "touch /tmp/x %f". The "__prev" binding is a command of
        // the program itself and is not listed.
        QTest::newRow("a key runs a program") << shortcuts(binding("Left", "__prev") + binding("Right", "touch:/:/:/tmp/x %f:/:/:0"))
                                              << QStringList{"Shortcut \"Right\" runs: touch /tmp/x %f"} << QString();
        // ":://::" separates the commands of one key. The internal "__next" is passed over, and
        // the program behind it is still found.
        QTest::newRow("one of a key's commands") << shortcuts(binding("Right", "__next:://::xdg-open:/:/:%f:/:/:1"))
                                                 << QStringList{"Shortcut \"Right\" runs: xdg-open %f"} << QString();
        // shown on a terminal as well: no escape sequence or line break acts there
        QTest::newRow("control characters") << shortcuts("INSERT INTO shortcuts VALUES('Right','rm' || char(27) || '[2K' || char(13) || 'ls"
                                                         ":/:/:' || char(10) || '-rf:/:/:0',0,0,0);")
                                            << QStringList{"Shortcut \"Right\" runs: rm\\x1b[2K\\x0dls \\x0a-rf"} << QString();
        QString many;
        for(int i = 0; i < 40; ++i)
            many += binding(QString("F%1").arg(i), QString("prog%1:/:/::/:/:0").arg(i));
        QStringList manyLines;
        // The list stops at 30 lines: 29 bindings, F0 to F28, and a last line for the rest, 40 -
        // 29 = 11.
        for(int i = 0; i < 29; ++i)
            manyLines << QString("Shortcut \"F%1\" runs: prog%1").arg(i);
        QTest::newRow("forty keys") << shortcuts(many) << (manyLines << "... and 11 more") << QString();
        // The second description has a character beyond ASCII, which must be shown as it is;
        // escaping is for control characters.
        QTest::newRow("context-menu entries")
            << with({{"CFG_CONTEXTMENU_DB", dbBytes("CREATE TABLE entries(command, arguments, icon, desc, close);"
                                                    "INSERT INTO entries VALUES('gimp','%f','','Edit','0');"
                                                    "INSERT INTO entries VALUES('rm','-f %f','','Tidy 🖼','1');")}})
            << QStringList{"Context menu entry \"Edit\" runs: gimp %f", "Context menu entry \"Tidy 🖼\" runs: rm -f %f"} << QString();
        // This table has no arguments column. The arguments are part of the command text, and the
        // line shown to the user is the same as for the newer layout.
        QTest::newRow("old context-menu entry") << with({{"CFG_CONTEXTMENU_DB", dbBytes("CREATE TABLE entries(command, desc, close);"
                                                                                         "INSERT INTO entries VALUES('gimp %f','Edit','0');")}})
                                                << QStringList{"Context menu entry \"Edit\" runs: gimp %f"} << QString();
        QTest::newRow("thumbnails elsewhere") << thumbnails("0", "/home/someone/thumbs")
                                              << QStringList{"Thumbnails are written to a folder outside the data folder: /home/someone/thumbs"} << QString();
        // The path starts with the same characters as the data folder but is not inside it, so a
        // plain prefix comparison without the separator would wrongly let it pass.
        QTest::newRow("thumbnails beside the data folder") << thumbnails("0", data + "-thumbs")
                                                           << QStringList{"Thumbnails are written to a folder outside the data folder: " + data + "-thumbs"} << QString();
        QTest::newRow("thumbnails in the data folder") << thumbnails("0", data + "/thumbs") << QStringList() << QString();
        QTest::newRow("thumbnails in the default folder") << thumbnails("1", "/home/someone/thumbs") << QStringList() << QString();

        // what an extension is let do, and where the map sends the photos' places
        auto general = [=](const QString &rows) {
            return LMCArchiveMaker([=](QString path) {
                QVERIFY(lmcTestWriteArchive(path, "paxr", "gzip", {{"CFG_USERSETTINGS_DB", dbBytes(settingsSql("de") + mapviewSql + rows)}}));
            });
        };
        const QString snoop = QDir::cleanPath(LMCConfigFiles::get().extensionsDataDir() + "snoop");
        // A user extension is identified by the MD5 of its cleaned folder path in hex, so the id
        // is computed from the place where initTestCase put it.
        const QString id = QCryptographicHash::hash(snoop.toUtf8(), QCryptographicHash::Md5).toHex();
        const QString trust = "INSERT INTO general VALUES('ExtensionsAllowUntrusted','" + id + "','list');";
        const QString enable = "INSERT INTO general VALUES('ExtensionsEnabled','CropImage:://::" + id + "','list');";
        const QString unsigned_ = " is trusted: its code runs although it is not signed";
        // Trusting and switching on are reported as two separate lines, in this order. "CropImage"
        // in the same list is not the user's own and gives none.
        QTest::newRow("an unsigned extension trusted and switched on")
            << general(trust + enable) << QStringList{"Extension \"snoop\" in " + snoop + unsigned_, "Extension \"snoop\" in " + snoop + " is switched on"}
            << QString();
        // What is reported is the difference to the settings in place: the same rows stand there
        // already, so nothing is left to ask. The next row has just the trust in place and asks
        // about the switching on.
        QTest::newRow("trusted and switched on already") << general(trust + enable) << QStringList() << QString(trust + enable);
        QTest::newRow("switched on, trusted already") << general(trust + enable) << QStringList{"Extension \"snoop\" in " + snoop + " is switched on"} << trust;
        // No folder here hashes to this id, so there is no name to show and the id is given. The
        // separator at the end leaves an empty item, which must not appear as an extension.
        QTest::newRow("an extension not installed here")
            << general("INSERT INTO general VALUES('ExtensionsAllowUntrusted','0123456789abcdef0123456789abcdef:://::','list');")
            << QStringList{"An extension not installed here (id 0123456789abcdef0123456789abcdef)" + unsigned_} << QString();
        QTest::newRow("the program's own extensions")
            << general("INSERT INTO general VALUES('ExtensionsEnabled','CropImage:://::Histogram:://::Sendora','list');") << QStringList() << QString();
        const QString elsewhere = "INSERT INTO mapview VALUES('TileServer','https://tiles.example.net/%z/%x/%y.png','string');";
        QTest::newRow("another tile server")
            << general(elsewhere) << QStringList{"Map tiles are fetched from https://tiles.example.net/%z/%x/%y.png, which learns where the photos on the map were taken"}
            << QString();
        QTest::newRow("the tile server in use") << general(elsewhere) << QStringList() << elsewhere;
        // With no tile server stored, the default counts as the one in use, so naming it is no
        // change. In the last row another server is in use, and going back to the default is
        // reported like any other change.
        QTest::newRow("the default tile server")
            << general("INSERT INTO mapview VALUES('TileServer','https://tile.openstreetmap.org/%z/%x/%y.png','string');") << QStringList() << QString();
        QTest::newRow("back to the default tile server")
            << general("INSERT INTO mapview VALUES('TileServer','https://tile.openstreetmap.org/%z/%x/%y.png','string');")
            << QStringList{"Map tiles are fetched from https://tile.openstreetmap.org/%z/%x/%y.png, which learns where the photos on the map were taken"}
            << elsewhere;
    }

    // Each archive is offered twice, first with a no and then with a yes. The second pass shows
    // that the answer was what held it back and that the archive can be applied.
    void effectsAreAskedFor() {
        QFETCH(LMCArchiveMaker, make);
        QFETCH(QStringList, effects);
        QFETCH(QString, now);
        const QString archive = m_tmp.filePath("effects.lmt");
        QFile::remove(archive);
        make(archive);
        // The settings are rebuilt with the rows of this case before the snapshot, because the
        // effects are judged against what is stored now.
        makeDatabase(LMCConfigFiles::get().userSettingsDbFile(), settingsSql("de") + mapviewSql + now);
        const QMap<QString, QByteArray> before = snapshot();

        // The start value tells a question with an empty list from no question: for rows without
        // effects the callback still has to be called, with nothing in the list.
        QStringList asked{"not asked"};
        LMCScriptsConfig &cfg = LMCScriptsConfig::get();
        QCOMPARE(cfg.importConfigFrom(archive, [&asked](const QStringList &e) { asked = e; return false; }), LMCScriptsConfig::Import::Declined);
        QCOMPARE(asked, effects);
        QCOMPARE(snapshot(), before);

        QVERIFY(stage(archive));
        QVERIFY(LMCSingleInstance::importConfig());
    }

    // Without a question of its own, the import asks through the program's message
    // box, once, listing the commands as plain text; only yes stages the archive.
    void askedThroughTheMessageBox() {
        const QString archive = m_tmp.filePath("asks.lmt");
        QFile::remove(archive);
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", {{"CFG_SHORTCUTS_DB", dbBytes(shortcutsSql(binding("Right", "<b>touch</b>:/:/:%f:/:/:0")))}}));
        const QMap<QString, QByteArray> before = snapshot();

        // What the timer saw of the message box. It is filled while the box is open, as the box is
        // gone when the call under test returns.
        struct Seen {
            int boxes = 0;
            QString text, informative;
            bool plain = false;
            bool noByDefault = false;
        };
        // answers the first box that shows, and counts every one
        auto answer = [](QMessageBox::StandardButton button, Seen &seen) {
            auto *timer = new QTimer;
            QObject::connect(timer, &QTimer::timeout, timer, [timer, button, &seen]() {
                for(QWidget *w : QApplication::topLevelWidgets()) {
                    auto *box = qobject_cast<QMessageBox *>(w);
                    if(box == nullptr || !box->isVisible())
                        continue;
                    ++seen.boxes;
                    seen.text = box->text();
                    seen.informative = box->informativeText();
                    // The informative text sits in an inner label of QMessageBox, found by its
                    // object name. Both formats have to be plain; if the label is not found, plain
                    // stays false and the test fails.
                    const auto *label = box->findChild<QLabel *>("qt_msgbox_informativelabel");
                    seen.plain = box->textFormat() == Qt::PlainText && label != nullptr && label->textFormat() == Qt::PlainText;
                    seen.noByDefault = box->button(QMessageBox::No) != nullptr && box->defaultButton() == box->button(QMessageBox::No);
                    // Clicking closes the box and lets the blocked call go on. The timer keeps
                    // firing, so a second box would be answered and counted too.
                    box->button(button)->click();
                }
            });
            timer->start(20);
            return timer;
        };

        Seen no;
        std::unique_ptr<QTimer> cancelling(answer(QMessageBox::No, no));
        // importConfigStage tells the three outcomes apart by number: 0 for a no, 1 for staged, -1
        // for refused.
        QCOMPARE(LMCScriptsConfig::get().importConfigStage(archive), 0);
        cancelling.reset();
        QCOMPARE(no.boxes, 1);
        // The tags are still there as characters. Were the text taken as rich text, a command
        // could change how its own line looks.
        QCOMPARE(no.informative, QString("Shortcut \"Right\" runs: <b>touch</b> %f"));
        QVERIFY(no.plain);
        // Return does not let the commands in
        QVERIFY(no.noByDefault);
        QCOMPARE(no.text, QString("Besides the settings, the configuration to be imported does the following. Import it all the same?"));
        QCOMPARE(snapshot(), before);

        Seen yes;
        std::unique_ptr<QTimer> accepting(answer(QMessageBox::Yes, yes));
        QCOMPARE(LMCScriptsConfig::get().importConfigStage(archive), 1);
        accepting.reset();
        QCOMPARE(yes.boxes, 1);
        QVERIFY(QFileInfo::exists(LMCConfigArchive::stagingFile()));

        // refused before anything is asked
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", {{"CFG_OTHER", "x"}}));
        Seen none;
        // Would agree to a box if one came, so the call cannot hang if the test fails. Declared
        // after the object it writes to, the timer is destroyed before it.
        std::unique_ptr<QTimer> watching(answer(QMessageBox::Yes, none));
        QCOMPARE(LMCScriptsConfig::get().importConfigStage(archive), -1);
        QCOMPARE(none.boxes, 0);
    }

    // A backup is an export into "backups" of the configuration folder, one file per
    // call; where that folder cannot be made, none is written and the answer is empty.
    void backups() {
        fillConfig();
        const QString dir = LMCConfigFiles::get().configDir() + "/backups";
        // Starts without the folder, so the first backup also has to create it.
        QDir(dir).removeRecursively();
        const QString first = LMCScriptsConfig::get().backupConfig();
        const QString second = LMCScriptsConfig::get().backupConfig();
        // The time in the name goes down to seconds and two calls can fall within the same one;
        // the optional number at the end leaves room for distinct names.
        QVERIFY2(QRegularExpression("^lumentoconfig_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_\\d+)?\\.lmt$")
                     .match(QFileInfo(first).fileName()).hasMatch(), qPrintable(first));
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(dir).absoluteFilePath());
        // said to the user as it stands: no doubled slash
        QCOMPARE(first, QDir::cleanPath(first));
        QVERIFY(first != second);
        QVERIFY(LMCConfigArchive::check(first));
        QList<LMCConfigArchive::Entry> entries;
        QTemporaryDir out;
        // The first backup is put through the check and the second is really unpacked, so both
        // files are shown to be complete archives.
        QVERIFY(LMCConfigArchive::extract(second, out.path(), entries));
        QStringList names;
        for(const auto &e : entries)
            names << e.name;
        for(const char *db : {"CFG_CONTEXTMENU_DB", "CFG_SHORTCUTS_DB", "CFG_USERSETTINGS_DB"})
            QVERIFY2(names.contains(db), qPrintable(names.join(' ')));

        QDir(dir).removeRecursively();
        // A plain file under the folder's name keeps the folder from being created.
        writeFile(dir, "in the way");
        // Has to be announced before the call. QtTest then expects the warning, and the test fails
        // if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("backupConfig: Unable to make"));
        QCOMPARE(LMCScriptsConfig::get().backupConfig(), QString());
        QFile::remove(dir);
    }

    // a failed export leaves the old file at the target and nothing beside it
    void exportFailureKeepsOldTarget() {
        const LMCConfigFiles &p = LMCConfigFiles::get();
        QTemporaryDir out;
        const QString target = out.filePath("keep.lmt");
        writeFile(target, "old");
        QVERIFY(QFile::remove(p.shortcutsDbFile()));
        writeFile(p.shortcutsDbFile() + "/inside", "x");

        QVERIFY(!LMCScriptsConfig::get().exportConfigTo(target));
        QCOMPARE(readFile(target), QByteArray("old"));
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed
        // beside the target.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"keep.lmt"});

        // The folder has to go here, since makeDatabase in the next fillConfig can delete only a
        // file at this path.
        QDir(p.shortcutsDbFile()).removeRecursively();
    }
};

// The class has Q_OBJECT and is defined in a source file, so its generated moc code is included
// below, where the full class is known.
LUMENTO_TEST_MAIN(TestConfigArchive)
#include "tst_configarchive.moc"
