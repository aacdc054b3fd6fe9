#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The built program as a user runs it from a shell: no display, a fresh data folder.
class TestProgram : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_data;

    QProcessEnvironment env() const { return lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"); }

    using Run = LMCProgramRun;
    Run run(const QStringList &args, const QByteArray &input = QByteArray()) { return lmcRunProgram(env(), args, input); }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_data = m_tmp.path() + "/LumentoData";
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
    }

    void versionAndHelp() {
        const Run v = run({"--version"});
        QCOMPARE(v.code, 0);
        QCOMPARE(v.out, QString("Lumento 5.4.1\n"));

        const Run h = run({"--help"});
        QCOMPARE(h.code, 0);
        for(const char *text : {"Image Viewer", "--send-shortcut <shortcut>", "Simulate a shortcut sequence",
                                "--setting <settingname:value>", "--install-extension <extension.lme>",
                                "Show configuration overview.", "Image file to open."})
            QVERIFY2(h.out.contains(text), text);
    }

    void unknownOption() {
        const Run r = run({"--bogus"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("Unknown option 'bogus'."), qPrintable(r.err));
    }

    void resetConfig() {
        const Run no = run({"--reset-config"}, "n\n");
        QCOMPARE(no.code, 0);
        QVERIFY2(no.out.contains("\nLumento v5.4.1\n\n> This will reset Lumento to its default state.\n"), qPrintable(no.out));
        QVERIFY(no.out.contains("Continue? [yN] \n> Cancelling request... Goodbye.\n"));
        QVERIFY(!QFileInfo::exists(m_data + "/config/usersettings.db"));

        const Run yes = run({"--reset-config"}, "YES\n");
        QCOMPARE(yes.code, 0);
        QVERIFY2(yes.out.contains(" > Resetting to default configuration... done! Goodbye.\n"), qPrintable(yes.out));
        for(const char *db : {"usersettings.db", "location.db", "shortcuts.db", "contextmenu.db"}) {
            const QFileInfo f(m_data + "/config/" + db);
            QVERIFY2(f.exists() && f.permission(QFile::WriteOwner), db);
        }
    }

    void showInfo() {
        const Run r = run({"--show-info"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith("\n ** Lumento configuration:\n\n"), qPrintable(r.out));
        QVERIFY2(r.out.contains(QString::fromLatin1(qVersion())), qPrintable(r.out));
        // a fresh start names only what this build uses: the plug-ins that exist
        for(const char *used : {" - LittleCMS: ", " - Video through Qt\n", " - LibRaw: ", " - QtPDF\n", " - LibArchive: ", " - LibSai\n", " - ImageMagick: ", " - DevIL: ", " - Motion Photo\n", " - ZXing: ", " - Exiv2: "})
            QVERIFY2(r.out.contains(used), qPrintable(r.out));
        for(const char *unused : {"Location"})
            QVERIFY2(!r.out.contains(unused), unused);
    }

    // a running instance on a fresh data folder, then a second one handing it requests
    void secondInstanceHandsOver() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/my photo 100%.jpg";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(env());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_tmp.path() + "/runtime/org.lumento.Lumento.socket"), 20000);

        // the first start makes the databases from the templates, writable by their owner;
        // it listens before it checks the configuration, so give it a moment
        for(const char *db : {"usersettings.db", "location.db", "shortcuts.db", "contextmenu.db"})
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(m_data + "/config/" + db).permission(QFile::WriteOwner), db, 20000);
        QCOMPARE(QFileInfo(m_tmp.path() + "/runtime/org.lumento.Lumento.socket").permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());

        const Run second = run({photo, "--send-shortcut", "Ctrl+N", "--setting", "imageviewCache:1024"});
        QCOMPARE(second.code, 0);
        QVERIFY(second.out.contains("Running instance of Lumento detected, connecting to existing instance."));

        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(first.readAllStandardError())).contains("request action: settings update:"), 10000);
        QVERIFY2(log.contains("received file: \"" + photo + "\""), qPrintable(log));
        QVERIFY(log.contains("request action: shortcut: \"Ctrl+N\""));
        QVERIFY(log.contains("QList(\"imageviewCache\", \"1024\")"));

        const Run quit = run({"--quit"});
        QCOMPARE(quit.code, 0);
        first.waitForFinished(3000);
        if(first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    }

    // A start with a file builds the interface in its stages; "--quit" from a second
    // process ends it cleanly and, with the setting on, remembers the image.
    void startWithFileThenQuit() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/last.jpg";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(env());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", photo, "--setting", "interfaceRememberLastImage:1"});
        QVERIFY(first.waitForStarted());

        // the image view never reports this image shown: stage 2 comes at the latest check
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(first.readAllStandardError())).contains("stage 2: floating extensions"), 30000);
        const qsizetype stage1 = log.indexOf("stage 1:");
        const qsizetype stage2 = log.indexOf("stage 2: extensions");
        QVERIFY2(stage1 >= 0 && stage1 < stage2 && stage2 < log.indexOf("stage 2: floating extensions"), qPrintable(log));

        const Run quit = run({"--quit"});
        QCOMPARE(quit.code, 0);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        QFile last(m_data + "/config/lastimageloaded");
        QVERIFY(last.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(last.readAll()), photo);
    }

    // ImageMagick is ready, with its policy, before the image handler's plug-in asks it
    // for its coders, also when the window starts hidden and draws no frame.
    void imageLibrariesBeforeHandler() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/hidden.png";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(env());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", "--start-in-tray", photo});
        QVERIFY(first.waitForStarted());

        QString log;
        QElapsedTimer since;
        since.start();
        while(since.elapsed() < 20000 && !log.contains(QRegularExpression("coders (asked|from the cache) in"))) {
            first.waitForReadyRead(100);
            log += QString::fromLocal8Bit(first.readAllStandardError());
        }
        const qsizetype ready = log.indexOf("image libraries initialised");
        QVERIFY2(ready >= 0, qPrintable(log));
        QVERIFY2(ready < log.indexOf(QRegularExpression("coders (asked|from the cache) in")), qPrintable(log));
        QVERIFY2(!log.contains("policy could not be installed"), qPrintable(log));

        QCOMPARE(run({"--quit"}).code, 0);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitCode(), 0);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
