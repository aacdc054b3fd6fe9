#include "../../helpers/lmc_testmirror.h"
#include "images/plugins/lmc_imageplugin_video.h"
#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestImagePluginVideo : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_bin;
    QByteArray m_path;
    std::unique_ptr<LMCImagePluginVideo> m_plugin;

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
        QSize fullSize(7, 7);
        QString err;
        QVERIFY(m_plugin->loadImage(m_tmp.filePath("clip.mp4"), QSize(256, 256), fullSize, err).isNull());
        QCOMPARE(err, error);
        QCOMPARE(fullSize, QSize(7, 7));
    }

    void sizeIsUnknown() {
        QCOMPARE(m_plugin->loadSize(m_tmp.filePath("clip.mp4")), QSize(-1, -1));
        QImage img(2, 2, QImage::Format_RGB32);
        QVERIFY(!m_plugin->writeImage(img, m_tmp.filePath("x.mp4")));
    }

    // The path reaches the generator as one argument; no shell interprets it.
    void thumbnailerGetsThePathVerbatim() {
        installFakeThumbnailer();
        setThumbnailer("ffmpegthumbnailer");
        const QString video = m_tmp.filePath("clip $(touch INJECTED) ; 'x'.mp4");
        QFile(video).open(QIODevice::WriteOnly);

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(video, QSize(160, 160), fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(fullSize, QSize(320, 180));
        QCOMPARE(img.size(), QSize(160, 90));

        QFile args(m_bin + "/args");
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QStringList got = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(got.value(0), QString("-i"));
        QCOMPARE(got.value(1), video);
        QVERIFY(!QFile::exists(m_tmp.filePath("INJECTED")));
        QVERIFY(!QFile::exists("INJECTED"));
    }

    void failingThumbnailerIsAnError() {
        const QString script = m_bin + "/ffmpegthumbnailer";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\necho 'cannot decode' >&2\nexit 3\n");
        f.close();
        setThumbnailer("ffmpegthumbnailer");
        QSize fullSize;
        QString err;
        QVERIFY(m_plugin->loadImage(m_tmp.filePath("clip.mp4"), QSize(), fullSize, err).isNull());
        QCOMPARE(err, QString("Video thumbnailer failed: cannot decode\n"));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImagePluginVideo)
#include "tst_imageplugin_video.moc"
