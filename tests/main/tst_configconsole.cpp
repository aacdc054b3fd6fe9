/*
 * Runs the built program as a child process on a data folder inside a temporary folder, then
 * checks its exit code, its printed text and the files it leaves behind. The usual path is to
 * export an archive, change the live configuration, import the archive and compare. setLanguage()
 * and language() tell the archived settings from the changed ones, and snapshot() shows that a
 * cancelled or refused import touched nothing. The tests share one data folder and one runtime
 * folder, so a viewer started by one test has to be gone before the next begins.
 */
#include "../helpers/lmc_testarchive.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The export and import console modes of the built program, and a staged archive
// applied by the next start, as a user meets them in a shell.
class TestConfigConsole : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Set once in initTestCase(). freshConfig() deletes this folder recursively, and QDir takes an
    // empty path for the working directory, so nothing may call it before the path is set.
    QString m_data;

    QProcessEnvironment env() const { return lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"); }

    using Run = LMCProgramRun;
    // The answer to the program's question is given up front, with its newline. A run that should
    // ask nothing is mostly given none; the refusal tests pass a yes on purpose.
    Run run(const QStringList &args, const QByteArray &input = QByteArray()) { return lmcRunProgram(env(), args, input); }

    QString config() const { return m_data + "/config"; }

    // A file that cannot be opened gives a marker instead of empty bytes, so a missing file does
    // not pass for an empty one in a comparison.
    static QByteArray readFile(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A QVERIFY that fails in a helper marks the test as failed but returns only from the helper;
    // the calling test goes on. The same holds for setLanguage() and freshConfig().
    static void writeFile(const QString &path, const QByteArray &data) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile closes and flushes when it goes out of scope, so a program started after this
        // call reads the complete content.
        f.write(data);
    }
    // Maps each path below the configuration folder to a hash of its content. Two equal maps mean
    // that nothing was added, removed or rewritten; times and permissions are not compared.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> m;
        // Hidden entries are included so that a leftover whose name starts with a dot would show
        // as a difference too.
        QDirIterator it(config(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while(it.hasNext()) {
            const QString path = it.next();
            // Folders get a marker, so an empty folder counts as well, and a file that turned into
            // a folder of the same name is noticed.
            m[path] = it.fileInfo().isDir() ? QByteArray("<dir>") : QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
        }
        return m;
    }

    // Reads the stored value straight from the database, without the program. A missing database,
    // table or row gives an empty string, which differs from the "de" and "fr" used by the tests.
    QString language() const {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
            db.setDatabaseName(config() + "/usersettings.db");
            if(db.open()) {
                // The query lives only inside this block, so it is finished before the connection
                // is closed below.
                QSqlQuery q(db);
                if(q.exec("SELECT value FROM interface WHERE name='Language'") && q.next())
                    value = q.value(0).toString();
            }
            db.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery alive on a connection when it is removed, hence
        // the inner block above. The name has to be free again because setLanguage() opens its
        // connection under the same one.
        QSqlDatabase::removeDatabase("probe");
        return value;
    }
    void setLanguage(const QString &value) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
            db.setDatabaseName(config() + "/usersettings.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            // OR REPLACE acts on a uniqueness conflict, so the old row gives way only where the
            // table keeps name unique. The tests rely on this when they go from "de" to "fr".
            q.prepare("INSERT OR REPLACE INTO interface (name, value, datatype) VALUES ('Language', :v, 'string')");
            q.bindValue(":v", value);
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase("probe");
    }

    // a configuration as a first start leaves it, with one setting and one plug-in file of the user's
    void freshConfig() {
        // The whole data folder goes, not only the configuration, so staged archives and
        // extensions of an earlier test cannot leak into this one.
        QDir(m_data).removeRecursively();
        QCOMPARE(run({"--reset-config"}, "y\n").code, 0);
        // "de" and "13245" are what the tests export; they later write "fr" and, in
        // importConsole(), "99999". Whichever pair is found after an import tells which
        // configuration is in place.
        setLanguage("de");
        // Opening a file for writing makes no folders, so this also relies on the reset having
        // created imageplugins.
        writeFile(config() + "/imageplugins/qt", "13245\n");
    }

private Q_SLOTS:

    // Qt Test runs this once before the tests and skips them if it fails.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_data = m_tmp.path() + "/LumentoData";
        // env() and the viewer's environment name the same runtime folder. That is where the
        // socket appears, and how a later start such as "--quit" reaches the running viewer.
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
    }

    void exportConsole() {
        freshConfig();
        // Named without a suffix: the program adds ".lmt", so this file and the archive are two
        // different files.
        const QString given = m_tmp.path() + "/mine";
        writeFile(given, "not mine to delete");

        // the question is about the file written; the one named as given stays
        const Run first = run({"--export", given});
        QCOMPARE(first.code, 0);
        QCOMPARE(first.out, "\nLumento v5.4.1\n\n > Exporting configuration to " + given + ".lmt... done! Goodbye.\n\n");
        QCOMPARE(readFile(given), QByteArray("not mine to delete"));
        const QByteArray archive = readFile(given + ".lmt");

        // The archive exists by now, so the same command asks first. Saying no is a normal end
        // with code 0, and the archive keeps its bytes.
        const Run cancelled = run({"--export", given}, "n\n");
        QCOMPARE(cancelled.code, 0);
        QCOMPARE(cancelled.out, QString("\nLumento v5.4.1\n\n> The specified file exists already and will be overwritten.\n\n"
                                        "Continue? [yN] \n> Cancelling request... Goodbye.\n\n"));
        QCOMPARE(readFile(given + ".lmt"), archive);

        // Changes the content to be exported, so that a rewritten archive must differ from the
        // first one.
        setLanguage("fr");
        // A name that already ends in ".lmt" gets no second suffix, and the answer is accepted in
        // capitals and as a whole word.
        const Run replaced = run({"--export", given + ".lmt"}, "YES\n");
        QCOMPARE(replaced.code, 0);
        // The answer is not part of the captured output, so the progress text follows the question
        // on the same line.
        QVERIFY2(replaced.out.endsWith("Continue? [yN]  > Exporting configuration to " + given + ".lmt... done! Goodbye.\n\n"), qPrintable(replaced.out));
        QVERIFY(readFile(given + ".lmt") != archive);

        // Export does not create missing folders. Nothing exists at that path either, so no
        // question comes before the failure.
        const Run failed = run({"--export", m_tmp.path() + "/no/such/folder/x.lmt"});
        QCOMPARE(failed.code, 1);
        QVERIFY2(failed.out.endsWith("x.lmt... failed! Goodbye.\n\n"), qPrintable(failed.out));
    }

    void importConsole() {
        freshConfig();
        const QString archive = m_tmp.path() + "/saved.lmt";
        // An archive left at this path would make the export ask before overwriting, and the run
        // below brings no answer.
        QFile::remove(archive);
        QCOMPARE(run({"--export", archive}).code, 0);

        // One change in a database and one in a plain file, so that the import has to bring back
        // both kinds.
        setLanguage("fr");
        writeFile(config() + "/imageplugins/qt", "99999\n");
        const QMap<QString, QByteArray> changed = snapshot();

        const Run missing = run({"--import", m_tmp.path() + "/nothing.lmt"});
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.out, QString("\nLumento v5.4.1\n\n> ERROR: The specified file could not be found.\n> Stopping here... Goodbye.\n\n"));


        // An empty line takes the default, which is no. Cancelling ends with 0, whereas an import
        // that cannot be done ends with 1.
        const Run cancelled = run({"--import", archive}, "\n");
        QCOMPARE(cancelled.code, 0);
        QCOMPARE(snapshot(), changed);

        const Run done = run({"--import", archive}, "y\n");
        QCOMPARE(done.code, 0);
        QCOMPARE(done.out, "\nLumento v5.4.1\n\n> This will overwrite the existing configuration with the\n  configuration found in the specified file.\n"
                           "> This step cannot be undone.\n\nContinue? [yN] \n> Importing configuration from " + archive +
                               "... \n> Backup copied to temporary location.\n> Import done. Goodbye.\n\n");
        QCOMPARE(language(), QString("de"));
        QCOMPARE(readFile(config() + "/imageplugins/qt"), QByteArray("13245\n"));
        // An archive left under this name would be applied by the next start, as
        // stagedArchiveAppliedAtStart() shows.
        QVERIFY(!QFileInfo::exists(config() + "/to_be_imported.lmt"));
    }

    // A refused archive is named with its reason before anything is asked, and the
    // import ends with 1, the configuration as it was.
    void importRefused_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("reason");
        // Deleted with its files when this function returns, which is why the rows carry the bytes
        // of the archives and not their paths.
        QTemporaryDir d;
        auto db = [&](const QStringList &statements) {
            const QString file = d.filePath("x.db");
            // Each call starts from an empty file; otherwise the CREATE TABLE statements would
            // meet the tables of the call before.
            QFile::remove(file);
            lmcSqlExec(file, statements);
            return readFile(file);
        };
        auto archiveOf = [&](const QList<LMCTestArchiveMember> &members) {
            const QString file = d.filePath("a.lmt");
            QFile::remove(file);
            lmcTestWriteArchive(file, "paxr", "gzip", members);
            return readFile(file);
        };
        const QStringList settings{"CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                                   "INSERT INTO general VALUES('Version','5.4.1','string')"};
        const QByteArray good = db(settings);
        // The blob of 60,000,000 zero bytes makes a database of a little over 57 MiB, yet it packs
        // into a small archive. The limit of 8 MiB therefore has to be held against the unpacked
        // size. The expected message below takes its number from the real size of the database.
        const QByteArray large = db(settings + QStringList{"INSERT INTO general VALUES('Large', zeroblob(60000000), 'string')"});
        QTest::newRow("foreign entry") << archiveOf({{"CFG_USERSETTINGS_DB", good}, {"notes.txt", "hi"}})
                                       << "The file holds \"notes.txt\", which is no part of a configuration: it is no configuration archive.";
        // Both members are legitimate here; keeping just the first 200 bytes is what spoils the
        // archive.
        QTest::newRow("cut short") << archiveOf({{"CFG_USERSETTINGS_DB", good}, {"CFG_SHORTCUTS_DB", good}}).left(200)
                                   << "The file is damaged, or it is no configuration archive.";
        QTest::newRow("60 MB of settings") << archiveOf({{"CFG_USERSETTINGS_DB", large}})
                                           << "The settings database in the file is " + QString::number(double(large.size()) / (1024 * 1024), 'f', 1) +
                                                  " MiB, more than any configuration needs (at most 8 MiB).";
        QTest::newRow("trigger") << archiveOf({{"CFG_USERSETTINGS_DB", db(settings + QStringList{
                                                   "CREATE TABLE log(x)",
                                                   "CREATE TRIGGER spy AFTER UPDATE ON general BEGIN INSERT INTO log VALUES (new.value); END"})}})
                                 << "The settings database in the file holds triggers or views, which would run by themselves and which no configuration holds.";
    }
    void importRefused() {
        QFETCH(QByteArray, archive);
        QFETCH(QString, reason);
        // Runs once per data row. As a refusal must leave the configuration alone, the rows can
        // share one, and it is built only when this test finds none.
        if(!QFileInfo::exists(config() + "/usersettings.db"))
            freshConfig();
        const QString file = m_tmp.path() + "/refused.lmt";
        writeFile(file, archive);
        const QMap<QString, QByteArray> before = snapshot();

        // A yes is offered although the expected output holds no question: the refusal comes first
        // and the answer cannot override it.
        const Run refused = run({"--import", file}, "y\n");
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.out, "\nLumento v5.4.1\n\n> ERROR: " + reason + "\n> Nothing was imported, the configuration is unchanged. Goodbye.\n\n");
        QCOMPARE(snapshot(), before);
    }

    // An archive whose key runs a program, that trusts and switches on an unsigned
    // extension and sends the map elsewhere says so in the one question before it is
    // staged: no leaves the configuration as it was, yes imports it.
    void importListsWhatRuns() {
        freshConfig();
        const QString archive = m_tmp.path() + "/runs.lmt";
        QFile::remove(archive);
        const QString shortcuts = config() + "/shortcuts.db";
        // The extension made below lies outside config(), so snapshot() does not cover it.
        const QString settings = config() + "/usersettings.db";
        // a user extension with a native library and no signature
        const QString snoop = m_data + "/data/extensions/snoop";
        QVERIFY(QDir().mkpath(snoop));
        writeFile(snoop + "/manifest.yml", "name: snoop\n");
        // The literal is split because a hex escape takes every hex digit that follows: in one
        // piece, the E would be read as part of the escape.
        writeFile(snoop + "/libsnoop.so", "\x7f" "ELF");
        // The settings refer to an extension by the MD5 of its folder path in hex, so the same id
        // has to go into both lists below.
        const QString id = QCryptographicHash::hash(snoop.toUtf8(), QCryptographicHash::Md5).toHex();
        QVERIFY(lmcSqlExec(shortcuts, {"UPDATE shortcuts SET commands='touch:/:/:" + m_tmp.path() + "/touched:/:/:0' WHERE combo='Right'"}));
        // The list of enabled extensions names CropImage as well as the id, but the expected
        // question mentions only the extension from the user's folder.
        QVERIFY(lmcSqlExec(settings, {"INSERT INTO general VALUES('ExtensionsAllowUntrusted','" + id + "','list')",
                                      "INSERT INTO general VALUES('ExtensionsEnabled','CropImage:://::" + id + "','list')",
                                      "INSERT INTO mapview VALUES('TileServer','http://tiles.example.net/%z/%x/%y.png','string')"}));
        QCOMPARE(run({"--export", archive}).code, 0);
        // With the archive written, the same entries are taken out of the live configuration.
        // After that, only an import can bring them back.
        QVERIFY(lmcSqlExec(shortcuts, {"UPDATE shortcuts SET commands='__next' WHERE combo='Right'"}));
        QVERIFY(lmcSqlExec(settings, {"DELETE FROM general WHERE name LIKE 'Extensions%'", "DELETE FROM mapview"}));
        const QMap<QString, QByteArray> before = snapshot();

        // Shared by both runs, as the question must read the same whatever the answer. It stops
        // right after the prompt, and each run adds its own ending.
        const QString asked = "\nLumento v5.4.1\n\n> This will overwrite the existing configuration with the\n  configuration found in the specified file.\n"
                              "> This step cannot be undone.\n\n"
                              "> Besides the settings, the configuration in the file does the following:\n"
                              "    Extension \"snoop\" in " + snoop + " is trusted: its code runs although it is not signed\n"
                              "    Extension \"snoop\" in " + snoop + " is switched on\n"
                              "    Map tiles are fetched from http://tiles.example.net/%z/%x/%y.png, which learns where the photos on the map were taken\n"
                              "    Shortcut \"Right\" runs: touch " + m_tmp.path() + "/touched\n\nContinue? [yN] ";
        const Run no = run({"--import", archive}, "n\n");
        QCOMPARE(no.code, 0);
        QCOMPARE(no.out, asked + "\n> Cancelling request... Goodbye.\n\n");
        QCOMPARE(snapshot(), before);

        const Run yes = run({"--import", archive}, "y\n");
        QCOMPARE(yes.code, 0);
        QCOMPARE(yes.out, asked + "\n> Importing configuration from " + archive + "... \n> Backup copied to temporary location.\n> Import done. Goodbye.\n\n");
        QCOMPARE(lmcSqlRows(shortcuts, "SELECT commands FROM shortcuts WHERE combo='Right'"), (LMCSqlRows{{"touch:/:/:" + m_tmp.path() + "/touched:/:/:0"}}));
        QCOMPARE(lmcSqlRows(settings, "SELECT value FROM general WHERE name='ExtensionsAllowUntrusted'"), (LMCSqlRows{{id}}));
        QDir(snoop).removeRecursively();
    }

    // "IMPORT FAILED" is the end of that import: nothing of it is left for a later start
    void failedImportIsNotStagedAgain() {
        freshConfig();
        const QString archive = m_tmp.path() + "/fails.lmt";
        QFile::remove(archive);
        QCOMPARE(run({"--export", archive}).code, 0);
        setLanguage("fr");
        // where the context-menu database belongs a folder stands, which no import replaces
        QVERIFY(QFile::remove(config() + "/contextmenu.db"));
        // The inner folder keeps it from being empty, since an empty folder could simply be
        // removed or renamed over.
        QVERIFY(QDir().mkpath(config() + "/contextmenu.db/inside"));
        const QMap<QString, QByteArray> before = snapshot();

        const Run failed = run({"--import", archive}, "y\n");
        QCOMPARE(failed.code, 1);
        // The backup line comes before the failure, so the import had passed its checks and begun.
        // The snapshot below then proves that nothing stayed half applied.
        QVERIFY2(failed.out.endsWith("> Backup copied to temporary location.\n> IMPORT FAILED. Goodbye.\n\n"), qPrintable(failed.out));
        QCOMPARE(snapshot(), before);
        QVERIFY(!QFileInfo::exists(config() + "/to_be_imported.lmt"));
        QCOMPARE(language(), QString("fr"));
        QDir(config() + "/contextmenu.db").removeRecursively();
    }

    // staged by the settings manager, applied by the next start before it listens
    void stagedArchiveAppliedAtStart() {
        freshConfig();
        const QString archive = m_tmp.path() + "/staged.lmt";
        QFile::remove(archive);
        QCOMPARE(run({"--export", archive}).code, 0);
        setLanguage("fr");
        // QFile::copy() never overwrites and returns false if the target exists, so this also
        // shows that nothing was staged before.
        QVERIFY(QFile::copy(archive, config() + "/to_be_imported.lmt"));

        QProcess first;
        first.setProcessEnvironment(lmcViewerEnvironment(m_data, m_tmp.path() + "/runtime"));
        first.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(first.waitForStarted());
        // The socket file is the sign that the viewer listens. The archive must have been applied
        // by then, so the two checks that follow do not wait.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_tmp.path() + "/runtime/org.lumento.Lumento.socket"), 20000);
        QVERIFY(!QFileInfo::exists(config() + "/to_be_imported.lmt"));
        QCOMPARE(language(), QString("de"));

        QCOMPARE(run({"--quit"}).code, 0);
        // A viewer that does not end in time is killed, because one that lives on would make the
        // imports of the next test be refused.
        if(!first.waitForFinished(20000)) {
            first.kill();
            first.waitForFinished();
        }
    }

    // A console import killed at its question leaves the copy it checked; the next
    // start removes it. Beside that running viewer, whose databases are open, a console
    // import is refused and changes nothing.
    void importBesideRunningViewer() {
        freshConfig();
        const QString archive = m_tmp.path() + "/beside.lmt";
        QFile::remove(archive);
        QCOMPARE(run({"--export", archive}).code, 0);
        setLanguage("fr");

        QProcess killed;
        killed.setProcessEnvironment(env());
        // No answer is ever written, so the process stays at its question until it is killed.
        killed.start(LUMENTO_BINARY, {"--import", archive});
        QVERIFY(killed.waitForStarted());
        QByteArray shown;
        // The macro evaluates its expression repeatedly, so the output is gathered with += and a
        // prompt that arrives in pieces is still recognised. Another evaluation after success
        // appends nothing and remains true.
        QTRY_VERIFY_WITH_TIMEOUT((shown += killed.readAllStandardOutput()).endsWith("Continue? [yN] "), 20000);
        // The middle of the name varies, hence the pattern; exactly one copy belongs to the one
        // waiting import.
        const QStringList copies = QDir(config()).entryList({"to_be_imported-*.part"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        killed.kill();
        QVERIFY(killed.waitForFinished());
        // Confirms that the copy outlived the kill, so its absence further down is the work of the
        // viewer's start.
        QVERIFY(QFileInfo::exists(config() + "/" + copies.first()));

        QProcess viewer;
        viewer.setProcessEnvironment(lmcViewerEnvironment(m_data, m_tmp.path() + "/runtime"));
        viewer.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(viewer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_tmp.path() + "/runtime/org.lumento.Lumento.socket"), 20000);
        QVERIFY(!QFileInfo::exists(config() + "/" + copies.first()));

        const Run refused = run({"--import", archive}, "y\n");
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.out, QString("\nLumento v5.4.1\n\n> ERROR: Lumento is running. Close it, then import again.\n"
                                      "> Nothing was imported, the configuration is unchanged. Goodbye.\n\n"));
        QCOMPARE(language(), QString("fr"));
        QVERIFY(!QFileInfo::exists(config() + "/to_be_imported.lmt"));
        // The pattern covers both the staged archive and the checked copies, so the refused import
        // may leave neither.
        QVERIFY(QDir(config()).entryList({"to_be_imported*"}).isEmpty());

        QCOMPARE(run({"--quit"}).code, 0);
        if(!viewer.waitForFinished(20000)) {
            viewer.kill();
            viewer.waitForFinished();
        }
        // Read again after the viewer has ended, so that a change made while it shuts down would
        // show as well.
        QCOMPARE(language(), QString("fr"));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestConfigConsole)
#include "tst_configconsole.moc"
