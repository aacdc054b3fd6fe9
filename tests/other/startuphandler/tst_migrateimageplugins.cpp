/*
 * Builds the old imageformats.db with three known rows, calls LMCMigrateImagePlugins::migrate()
 * with a stored version and checks what became of the database, its ".bak" and the plug-ins'
 * files. The tests share one temporary data folder and the list of known versions, both set up in
 * initTestCase(), so each test first restores the files it depends on.
 */
#include "lmc_configfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_migrateimageplugins.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The old single database of enabled formats, carried over to the plug-ins' files.
class TestMigrateImagePlugins : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QStringList m_versions;

    static QString oldDb() { return LMCConfigFiles::get().configDir() + "/imageformats.db"; }
    static QString pluginsDir() { return LMCConfigFiles::get().imagePluginsDir(); }

    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Reads one id per line; a set makes order and repeats irrelevant. The ids expected here are
    // those of the formats that are off. A missing file gives {0}, since "<missing>" is no number,
    // so it cannot pass for an empty list.
    static QSet<int> pluginFile(const QString &id) {
        QSet<int> out;
        for(const QByteArray &line : read(pluginsDir() + "/" + id).split('\n'))
            if(!line.trimmed().isEmpty())
                out.insert(line.trimmed().toInt());
        return out;
    }

    static bool makeOldDb() {
        QFile::remove(oldDb());
        // BMP off, JPEG-2000 on (off by default), JPEG with no state: off
        return lmcSqlExec(oldDb(), {"CREATE TABLE imageformats (uniqueid INTEGER, enabled INTEGER, category TEXT)",
                                    "INSERT INTO imageformats VALUES (45621, 0, 'img')", "INSERT INTO imageformats VALUES (13245, 1, 'img')",
                                    "INSERT INTO imageformats VALUES (11485, NULL, 'img')"});
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/LumentoData").toUtf8());
        QDir().mkpath(pluginsDir());
        LMCImageLibraries::ensureInitialised();
        m_versions = LMCStartupHandler(false, false).knownVersions();
    }

    void migrate_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("migrated");
        QTest::newRow("5.4: nothing to carry over") << "5.4" << false;
        QTest::newRow("dev") << "dev" << false;
        QTest::newRow("newer") << "5.5" << false;
        QTest::newRow("5.3") << "5.3" << true;
        QTest::newRow("between 5.3 and 5.4") << "5.3.2" << true;
        QTest::newRow("empty") << "" << true;
    }
    void migrate() {
        QFETCH(QString, version);
        QFETCH(bool, migrated);

        QDir(pluginsDir()).removeRecursively();
        QVERIFY(QDir().mkpath(pluginsDir()));
        // The older backup has different content from the database, so the end of the test can
        // tell a backup that was left alone from one that was replaced.
        QFile::remove(oldDb() + ".bak");
        QFile older(oldDb() + ".bak");
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older backup") > 0);
        older.close();
        QVERIFY(makeOldDb());
        const QByteArray bytes = read(oldDb());

        LMCMigrateImagePlugins::migrate(version, m_versions);

        // Without a migration nothing may be touched: same database bytes, same older backup and
        // no plug-in file.
        if(!migrated) {
            QCOMPARE(read(oldDb()), bytes);
            QCOMPARE(read(oldDb() + ".bak"), QByteArray("an older backup"));
            QVERIFY(QDir(pluginsDir()).isEmpty());
            return;
        }
        // written at once, not after the quiet period
        QCOMPARE(pluginFile("qt"), (QSet<int>{45621, 11485}));
        // Only the BMP id is checked here, so further ids in this file do not fail the test.
        QVERIFY(pluginFile("imagemagick").contains(45621));
        QVERIFY(!QFileInfo::exists(oldDb()));
        QCOMPARE(read(oldDb() + ".bak"), bytes);
    }

    // Files that cannot be written keep the old database for the next start.
    void unwritableFilesKeepDatabase() {
        QDir(pluginsDir()).removeRecursively();
        // A plain file now sits where the plug-ins' folder belongs, so no file can be created
        // below that path.
        QFile blocker(pluginsDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(makeOldDb());
        const QByteArray bytes = read(oldDb());

        LMCMigrateImagePlugins::migrate("5.3", m_versions);

        QCOMPARE(read(oldDb()), bytes);
        // Removes the blocking file and puts the folder back, as initTestCase() had left it.
        QFile::remove(pluginsDir());
        QVERIFY(QDir().mkpath(pluginsDir()));
    }
};

#include "tst_migrateimageplugins.moc"

LUMENTO_TEST_MAIN(TestMigrateImagePlugins)
