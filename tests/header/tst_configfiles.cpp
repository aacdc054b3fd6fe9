/*
 * Checks which paths LMCConfigFiles hands out, which folders it creates and how it switches the
 * thumbnail folder, all below a temporary data folder named by an environment variable.
 * initTestCase sets that variable before the tests ask for the singleton, so the expected paths
 * can be built from m_p. The static functions are tested apart from the singleton, with the
 * environment changed for one call and then put back. The singleton keeps its state from test to
 * test, so the order of the test functions matters: thumbnailFolder creates folders whose absence
 * is checked before it.
 */
#include "lmc_configfiles.h"
#include "../helpers/lmc_testmain.h"

#include <QTemporaryDir>
#include <QtTest>

class TestConfigFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The data folder without a trailing slash; the relative paths in the tables bring their own
    // leading slash.
    QString m_p;

    // Static because a Qt message handler is a plain function and has no object to count in.
    static int s_warnings;
    static int s_refusals;
    // Compares only the start of a message, since the folder follows it. Nothing is passed on to
    // the previous handler, so other messages are swallowed while this one is installed.
    static void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if(type == QtWarningMsg && msg.startsWith(QLatin1String("Setting thumbnail cache base dir to:")))
            ++s_warnings;
        if(type == QtWarningMsg && msg.startsWith(QLatin1String("Cannot use as thumbnail cache base dir:")))
            ++s_refusals;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_p = m_tmp.path() + "/LumentoData";
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_p.toUtf8());
    }

    void portableDataFolder_data() {
        QTest::addColumn<QByteArray>("portable");
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        // Both variables are set here, so the row also shows which one wins. The umlaut checks
        // that the bytes are decoded as UTF-8.
        QTest::newRow("variable set") << QByteArray("/srv/ä data") << QByteArray("/x") << QString::fromUtf8("/srv/ä data");
        QTest::newRow("xdg data home") << QByteArray() << QByteArray("/home/u/data") << QString("/home/u/data/LumentoData");
        QTest::newRow("home default") << QByteArray() << QByteArray() << QDir::homePath() + "/.local/share/LumentoData";
    }
    void portableDataFolder() {
        QFETCH(QByteArray, portable);
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, expected);
        const QByteArray savedP = qgetenv("LUMENTO_PORTABLE_DATA_LOCATION");
        const QByteArray savedX = qgetenv("XDG_DATA_HOME");
        // An empty value in a row stands for a variable that is not set at all, which is what
        // leads to the next fallback.
        portable.isEmpty() ? qunsetenv("LUMENTO_PORTABLE_DATA_LOCATION") : qputenv("LUMENTO_PORTABLE_DATA_LOCATION", portable);
        xdgDataHome.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdgDataHome);
        const QString got = LMCConfigFiles::portableDataFolder();
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once
        // and the later tests would run with this row's environment. The portable variable needs
        // no unset case: initTestCase has set it.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", savedP);
        savedX.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", savedX);
        QCOMPARE(got, expected);
    }

    // The default data folder shares the desktop's places file; one of its own keeps
    // the private file, one per host, in its cache folder.
    void userPlacesFile_data() {
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        // The doubled slash is part of the expected text: the folder ends with one and the file
        // name is appended with another. QCOMPARE compares the strings, not the places they lead
        // to.
        const QString own = "/cache//user-places-" + QSysInfo::machineHostName() + ".xbel";
        QTest::newRow("default below XDG_DATA_HOME") << "/x/share/LumentoData" << QByteArray("/x/share") << "/x/share/user-places.xbel";
        // Doubled and trailing slashes on either side must not turn the default folder into a
        // private one, and the result comes back without them.
        QTest::newRow("spelt otherwise") << "/x/share//LumentoData/" << QByteArray("/x/share/") << "/x/share/user-places.xbel";
        QTest::newRow("default below home") << home + "/.local/share/LumentoData" << QByteArray() << home + "/.local/share/user-places.xbel";
        // The XDG base directory rules demand absolute paths. The folder given is the one "rel"
        // would mean from the current directory, and still the file below home is expected.
        QTest::newRow("a relative XDG_DATA_HOME is ignored") << QDir::currentPath() + "/rel/LumentoData" << QByteArray("rel")
                                                             << home + "/.local/share/user-places.xbel";
        QTest::newRow("portable") << "/srv/portable" << QByteArray("/x/share") << "/srv/portable" + own;
        // Lying below XDG_DATA_HOME is not enough to share the desktop's file; the folder has to
        // be the default one, LumentoData.
        QTest::newRow("portable inside XDG_DATA_HOME") << "/x/share/Other" << QByteArray("/x/share") << "/x/share/Other" + own;
    }
    void userPlacesFile() {
        QFETCH(QString, dataFolder);
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, expected);
        const QByteArray savedX = qgetenv("XDG_DATA_HOME");
        xdgDataHome.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdgDataHome);
        const QString got = LMCConfigFiles::userPlacesFileFor(dataFolder);
        savedX.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", savedX);
        QCOMPARE(got, expected);
    }

    // The getters run while the table is built, so all of them have been called before the first
    // row is compared.
    void paths_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("relative");
        const LMCConfigFiles &c = LMCConfigFiles::get();
        const QString host = QSysInfo::machineHostName();
        QTest::newRow("configDir") << c.configDir() << "/config/";
        QTest::newRow("extensionsConfigDir") << c.extensionsConfigDir() << "/config//extensions/";
        QTest::newRow("extensionsDataDir") << c.extensionsDataDir() << "/data//extensions/";
        QTest::newRow("extensionsCacheDir") << c.extensionsCacheDir() << "/cache//extensions/";
        QTest::newRow("dataDir") << c.dataDir() << "/data/";
        QTest::newRow("cacheDir") << c.cacheDir() << "/cache/";
        // a data folder of its own: the private places file
        QTest::newRow("userPlacesXbelFile") << c.userPlacesXbelFile() << "/cache//user-places-" + host + ".xbel";
        // The same path as in the row above: with a data folder of its own, the current and the
        // legacy file coincide.
        QTest::newRow("legacyUserPlacesXbelFile") << c.legacyUserPlacesXbelFile() << "/cache//user-places-" + host + ".xbel";
        QTest::newRow("contextMenuDbFile") << c.contextMenuDbFile() << "/config//contextmenu.db";
        QTest::newRow("defaultSettingsDbFile") << c.defaultSettingsDbFile() << "/cache//defaultsettings.db";
        QTest::newRow("userSettingsDbFile") << c.userSettingsDbFile() << "/config//usersettings.db";
        QTest::newRow("legacySettingsDbFile") << c.legacySettingsDbFile() << "/config//settings.db";
        QTest::newRow("shortcutsDbFile") << c.shortcutsDbFile() << "/config//shortcuts.db";
        QTest::newRow("locationDbFile") << c.locationDbFile() << "/config//location.db";
        QTest::newRow("windowGeometryFile") << c.windowGeometryFile() << "/config//geometry";
        QTest::newRow("fileDialogLastLocationFile") << c.fileDialogLastLocationFile() << "/cache//filedialoglastlocation";
        QTest::newRow("lastImageLoadedFile") << c.lastImageLoadedFile() << "/config//lastimageloaded";
        QTest::newRow("iccProfilesDir") << c.iccProfilesDir() << "/cache//icc";
        QTest::newRow("imagePluginsDir") << c.imagePluginsDir() << "/config//imageplugins";
    }
    void paths() {
        QFETCH(QString, got);
        QFETCH(QString, relative);
        QCOMPARE(got, m_p + relative);
    }

    // Runs after paths_data has called the getters for the extension, icc and plug-in folders, so
    // it also shows that asking for a path does not create it. It must stay before
    // thumbnailFolder, which makes /thumbnails.
    void constructionCreatesOnlyTheBaseFolders() {
        LMCConfigFiles::get();
        for(const char *d : {"/config", "/data", "/cache"})
            QVERIFY2(QFileInfo(m_p + d).isDir(), d);
        for(const char *d : {"/config/extensions", "/data/extensions", "/cache/icc", "/config/imageplugins", "/thumbnails"})
            QVERIFY2(!QFileInfo::exists(m_p + d), d);
    }

    void thumbnailFolder() {
        LMCConfigFiles &c = LMCConfigFiles::get();
        // Before the first call of the setter the path has no trailing slash; the setter's default
        // below has one.
        QCOMPARE(c.thumbnailCacheBaseDir(), m_p + "/thumbnails");

        s_warnings = 0;
        QtMessageHandler old = qInstallMessageHandler(countWarnings);

        // An empty string selects the default folder, and the call creates one subfolder for each
        // thumbnail size.
        c.setThumbnailCacheBaseDir(QString());
        QCOMPARE(c.thumbnailCacheBaseDir(), m_p + "/thumbnails/");
        for(const char *d : {"normal", "large", "x-large", "xx-large"})
            QVERIFY2(QFileInfo(m_p + "/thumbnails/" + d).isDir(), d);
        // The folder is already in use, so the count stays at 1: a message is logged for a change,
        // not for a call.
        c.setThumbnailCacheBaseDir(QString());
        QCOMPARE(s_warnings, 1);

        // the folder the user chose is used, not the default
        const QString custom = m_tmp.path() + "/elsewhere/";
        c.setThumbnailCacheBaseDir(custom);
        QCOMPARE(c.thumbnailCacheBaseDir(), custom);
        QVERIFY(QFileInfo(custom + "/xx-large/").isDir());
        // One message for the switch to the custom folder and none for this repeat, which makes 2
        // in all.
        c.setThumbnailCacheBaseDir(custom);
        QCOMPARE(s_warnings, 2);

        c.setThumbnailCacheBaseDir(QString());
        QCOMPARE(c.thumbnailCacheBaseDir(), m_p + "/thumbnails/");

        // a folder that cannot be made (below a file) is refused and changes nothing;
        // requests that keep asking for it are warned about once
        QFile plain(m_tmp.path() + "/plainfile");
        // Opening for writing creates the file. A folder cannot be made below it, whatever rights
        // the user running the test has.
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(!c.setThumbnailCacheBaseDir(plain.fileName() + "/thumbs"));
        QVERIFY(!c.setThumbnailCacheBaseDir(plain.fileName() + "/thumbs"));
        QCOMPARE(s_refusals, 1);
        QCOMPARE(c.thumbnailCacheBaseDir(), m_p + "/thumbnails/");
        // A refusal does not block the next request: a usable folder is accepted right after it.
        QVERIFY(c.setThumbnailCacheBaseDir(custom));
        QCOMPARE(c.thumbnailCacheBaseDir(), custom);

        qInstallMessageHandler(old);
    }
};

int TestConfigFiles::s_warnings = 0;
int TestConfigFiles::s_refusals = 0;

LUMENTO_TEST_GUILESS_MAIN(TestConfigFiles)
#include "tst_configfiles.moc"
