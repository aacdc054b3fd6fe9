/*
 * Drives the video image plugin with a shell script in the place of the real thumbnail generator,
 * so that its arguments, output, exit status and running time are under the test's control. PATH
 * is narrowed to one temporary folder before the plugin is made, and later tests write their
 * script into that folder. The order of the slots matters: the "not installed" row of
 * messagesWithoutAFrame() holds only as long as no earlier test has put a script there.
 */
#include "../../helpers/lmc_testmirror.h"
#include "images/plugins/lmc_imageplugin_video.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestImagePluginVideo : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The one folder on PATH during the run. The script lives here, with the files it reads or
    // writes beside it: frame.png, args and pid.
    QString m_bin;
    // PATH as it was before initTestCase() changed it, kept for cleanupTestCase().
    QByteArray m_path;
    std::unique_ptr<LMCImagePluginVideo> m_plugin;

    // A QVERIFY that fails in a helper returns from the helper alone; the calling test runs on
    // with the failure recorded.
    void setThumbnailer(const QString &name) { QVERIFY(LMCTestMirror::set("filetypes", "VideoThumbnailer", name)); }

    // A stand-in for the generator: records its arguments one per line and writes
    // the prepared frame to the file named after -o.
    void installFakeThumbnailer() {
        QImage frame(320, 180, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        QVERIFY(frame.save(m_bin + "/frame.png"));
        const QString script = m_bin + "/ffmpegthumbnailer";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // PATH is set again because the inherited one names only m_bin and would hide dirname and
        // cp. The args file is emptied first, so it holds the arguments of one run. The loop looks
        // at $2 before it shifts, so with "-o out.png" the name is taken while -o is still in
        // front.
        f.write("#!/bin/sh\n"
                "PATH=/usr/bin:/bin\n"
                "here=$(dirname \"$0\")\n"
                ": > \"$here/args\"\n"
                "out=\n"
                "while [ $# -gt 0 ]; do\n"
                "  printf '%s\\n' \"$1\" >> \"$here/args\"\n"
                "  if [ \"$1\" = -o ]; then out=$2; fi\n"
                "  shift\n"
                "done\n"
                "cp \"$here/frame.png\" \"$out\"\n");
        // Closing writes out the buffered text, and Linux can refuse to execute a file that is
        // still open for writing.
        f.close();
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        m_bin = m_tmp.filePath("bin");
        QDir().mkpath(m_bin);
        m_path = qgetenv("PATH");
        // only the stand-in can be found, whatever the machine has installed
        qputenv("PATH", QFile::encodeName(m_bin));
        m_plugin = std::make_unique<LMCImagePluginVideo>();
    }
    void cleanupTestCase() { qputenv("PATH", m_path); }

    void formatTable() {
        // The count here and the id below are pinned exactly, so adding a format to the plugin
        // means changing this test too.
        QCOMPARE(m_plugin->formats().size(), 17);
        QVERIFY(m_plugin->defaultDisabledFormats().isEmpty());
        QVERIFY(m_plugin->disabledFormats().isEmpty());
        QVERIFY(m_plugin->writableFormats().isEmpty());
        QCOMPARE(m_plugin->suffixToFormat().value("webm"), 99929);
        QVERIFY(m_plugin->hasEnabledMimetype("video/mp4"));
        QCOMPARE(m_plugin->getCategory(), QString("video"));
    }

    void messagesWithoutAFrame_data() {
        QTest::addColumn<QString>("thumbnailer");
        QTest::addColumn<QString>("error");
        QTest::newRow("none chosen") << "" << "No video thumbnailer selected\n";
        QTest::newRow("unknown") << "totem" << "Unknown video thumbnailer used: totem\n";
        QTest::newRow("default, not installed") << "ffmpegthumbnailer" << "Video thumbnailer not found: ffmpegthumbnailer\n";
    }
    void messagesWithoutAFrame() {
        QFETCH(QString, thumbnailer);
        QFETCH(QString, error);
        setThumbnailer(thumbnailer);
        // A size no clip would report by chance; it shows that a failed load leaves the caller's
        // value alone.
        QSize fullSize(7, 7);
        QString err;
        // No test creates clip.mp4, and still each message is about the generator, not about the
        // missing file.
        QVERIFY(m_plugin->loadImage(m_tmp.filePath("clip.mp4"), QSize(256, 256), fullSize, err).isNull());
        QCOMPARE(err, error);
        QCOMPARE(fullSize, QSize(7, 7));
    }

    // Truncating replaces the script an earlier test left, so each test that calls this sets its
    // own behaviour and does not depend on the one before.
    void writeThumbnailer(const QByteArray &body) {
        const QString script = m_bin + "/ffmpegthumbnailer";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
        f.close();
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Asked per file by the resolution filter: the answer is "unknown", quietly,
    // whatever the thumbnailer setting.
    void sizeIsUnknown_data() {
        QTest::addColumn<QString>("thumbnailer");
        QTest::newRow("none chosen") << "";
        QTest::newRow("default") << "ffmpegthumbnailer";
        QTest::newRow("unknown") << "totem";
    }
    void sizeIsUnknown() {
        QFETCH(QString, thumbnailer);
        setThumbnailer(thumbnailer);
        // From here to the end of the row any warning fails it, which is how "quietly" is checked.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(m_plugin->loadSize(m_tmp.filePath("clip.mp4")), QSize(-1, -1));
        QImage img(2, 2, QImage::Format_RGB32);
        QVERIFY(!m_plugin->writeImage(img, m_tmp.filePath("x.mp4")));
    }

    // The path reaches the generator as one argument; no shell interprets it.
    void thumbnailerGetsThePathVerbatim() {
        installFakeThumbnailer();
        setThumbnailer("ffmpegthumbnailer");
        // A shell that expanded this name would run touch and split the rest at the spaces and the
        // semicolon.
        const QString video = m_tmp.filePath("clip $(touch INJECTED) ; 'x'.mp4");
        // Creates an empty file; the temporary QFile closes it at the end of the statement.
        QFile(video).open(QIODevice::WriteOnly);

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(video, QSize(160, 160), fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        // The full size is that of the frame the script delivered. Fitted into 160 x 160, 320 x
        // 180 is halved to 160 x 90.
        QCOMPARE(fullSize, QSize(320, 180));
        QCOMPARE(img.size(), QSize(160, 90));

        QFile args(m_bin + "/args");
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the piece after the last line break; value() gives an empty
        // string, not an assertion, if there are too few arguments.
        const QStringList got = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(got.value(0), QString("-i"));
        QCOMPARE(got.value(1), video);
        QVERIFY(!QFile::exists(m_tmp.filePath("INJECTED")));
        // The same check for the working directory, where a relative touch from this process would
        // land.
        QVERIFY(!QFile::exists("INJECTED"));
    }

    void failingThumbnailerIsAnError() {
        // The message carries the text from stderr; the status 3 only marks the run as failed.
        writeThumbnailer("echo 'cannot decode' >&2\nexit 3\n");
        setThumbnailer("ffmpegthumbnailer");
        QSize fullSize;
        QString err;
        QVERIFY(m_plugin->loadImage(m_tmp.filePath("clip.mp4"), QSize(), fullSize, err).isNull());
        QCOMPARE(err, QString("Video thumbnailer failed: cannot decode\n"));
    }

    // A generator that hangs does not hold the reader thread for its full time-out
    // once the program is closing, and is ended.
    void closingStopsTheWait() {
        // exec turns the shell into sleep under the same process id, so the id written to the file
        // is that of the process which has to end. Without it, sleep would be a child with another
        // id.
        writeThumbnailer("echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 60\n");
        setThumbnailer("ffmpegthumbnailer");
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        // The delay leaves time for the script to start and write its id. The timer needs a
        // running event loop, which the QTRY macro below provides while the worker blocks.
        QTimer::singleShot(300, &hub, [&hub]() { Q_EMIT hub.lumentoShuttingDown(); });

        // Only this flag is read while the worker runs; gotImage and err are plain variables and
        // are read after wait().
        std::atomic<bool> done{false};
        bool gotImage = true;
        QString err;
        QElapsedTimer took;
        took.start();
        QThread *worker = QThread::create([&]() {
            QSize fullSize;
            gotImage = !m_plugin->loadImage(m_tmp.filePath("clip.mp4"), QSize(), fullSize, err).isNull();
            done = true;
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker->wait();
        delete worker;
        // Called before the checks, since a failing one returns at once and would skip it for the
        // tests that follow.
        hub.clearShuttingDown();

        QVERIFY(!gotImage);
        QCOMPARE(err, QString("Video thumbnailer stopped: the application is closing\n"));
        // Ending within half the time-out shows that the signal ended the wait, not the time-out
        // itself.
        QVERIFY2(took.elapsed() < LMCImagePluginVideo::thumbnailerTimeoutMs / 2, qPrintable(QString::number(took.elapsed())));
        QFile pidFile(m_bin + "/pid");
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const QByteArray pid = pidFile.readAll().trimmed();
        QVERIFY(!pid.isEmpty());
        // On Linux this entry stays until an ended process has been reaped, so the check asks for
        // both.
        QVERIFY2(!QFileInfo::exists("/proc/" + pid), pid.constData());
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImagePluginVideo)
#include "tst_imageplugin_video.moc"
