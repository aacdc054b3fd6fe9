/*
 * Checks how the image scripts singleton tells animated files and SVGs from others, and how it
 * drops a file's cached thumbnails. The tests write small files into one temporary folder, ask the
 * singleton, and compare its answers and its animatedLearned signals. The singleton lives as long
 * as the process, so what one test or data row records about a path is still known to the next;
 * the file names therefore differ between them. initTestCase() has to come first, as it points the
 * data location into the temporary folder and opens the settings.
 */
#include "singletons/scripts/lmc_scriptsimages.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/plugins/lmc_imageplugin_qt.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
    }

    // The view asks on the GUI thread for every file: the answer opens none but those
    // named as animations. Before a decode has looked it goes by the name, after it by
    // the content.
    void animated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<bool>("byContent");
        QTest::newRow("two frames") << "anim.gif" << lmcTestAnimatedGif() << true << true;
        QTest::newRow("two frames, misnamed") << "anim.png" << lmcTestAnimatedGif() << false << true;
        QTest::newRow("single frame") << "still.png" << lmcTestPng(4, 4, Qt::green) << false << false;
        QTest::newRow("single frame named gif") << "still.gif" << lmcTestPng(4, 4, Qt::green) << true << false;
        QTest::newRow("upper-case suffix") << "ANIM.GIF" << lmcTestAnimatedGif() << true << true;
    }
    void animated() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, byName);
        QFETCH(bool, byContent);
        const QString path = lmcWriteTestFile(m_tmp, name, content);
        LMCScriptsImages &s = LMCScriptsImages::get();
        // Has to be asked before the decode below: once loadImage() has run, the singleton holds a
        // record for this path and the name no longer counts.
        QCOMPARE(s.isItAnimated(path), byName);

        // the Qt plug-in's decode tells, and says so when that changes the answer
        QSignalSpy learned(&s, &LMCScriptsImages::animatedLearned);
        LMCImagePluginQt plugin;
        QSize full;
        QString error;
        QVERIFY(!plugin.loadImage(path, QSize(), full, error).isNull());
        QCOMPARE(s.isItAnimated(path), byContent);
        // still.gif goes from true to false and signals once; anim.gif is true both times and
        // stays silent.
        QCOMPARE(learned.count(), byName == byContent ? 0 : 1);
        if(!learned.isEmpty()) {
            QCOMPARE(learned.at(0).at(0).toString(), path);
            QCOMPARE(learned.at(0).at(1).toBool(), byContent);
        }
    }

    // nothing is read: a file that is not there is judged by its name alone
    void unknownFilesByName() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        QVERIFY(s.isItAnimated(m_tmp.filePath("nothing.gif")));
        QVERIFY(s.isItAnimated(m_tmp.filePath("nothing.mng")));
        QVERIFY(!s.isItAnimated(m_tmp.filePath("photo.webp")));
        // Only a suffix of the last path part counts: a bare "gif" has no dot, and in a.gif/b the
        // dot belongs to the folder.
        QVERIFY(!s.isItAnimated(m_tmp.filePath("gif")));
        QVERIFY(!s.isItAnimated(m_tmp.filePath("a.gif/b")));
    }

    // a rewritten file is judged by its last decode; the record stays bounded
    void recordFollowsLastDecode() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString path = m_tmp.filePath("record.webp");
        QSignalSpy learned(&s, &LMCScriptsImages::animatedLearned);
        // The .webp name already says not animated, so one frame changes nothing. 12 frames turn
        // the answer (first signal), 12 again leave it, and 0 turns it back (second signal).
        s.recordFrameCount(path, 1);
        QCOMPARE(learned.count(), 0);
        s.recordFrameCount(path, 12);
        QVERIFY(s.isItAnimated(path));
        s.recordFrameCount(path, 12);
        s.recordFrameCount(path, 0);
        QVERIFY(!s.isItAnimated(path));
        QCOMPARE(learned.count(), 2);

        // More paths than the record holds, so the first has dropped out by the end and its name
        // decides again, while the newest is still known as animated. A bound raised to 5000 or
        // more would need a longer loop here.
        for(int i = 0; i < 5000; ++i)
            s.recordFrameCount(m_tmp.filePath(QStringLiteral("many%1.webp").arg(i)), 3);
        QVERIFY(!s.isItAnimated(m_tmp.filePath("many0.webp")));
        QVERIFY(s.isItAnimated(m_tmp.filePath("many4999.webp")));
    }

    // every size and the failure entry, in the configured folder; other files' stay
    void removeThumbnailFor() {
        const QString base = LMCConfigFiles::get().thumbnailCacheBaseDir();
        const QString path = lmcWriteTestFile(m_tmp, "reload me.png", lmcTestPng(4, 4, Qt::red));
        const QString other = lmcWriteTestFile(m_tmp, "other.png", lmcTestPng(4, 4, Qt::red));
        QStringList mine;
        QStringList kept;
        for(const QString &p : {path, other}) {
            const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(p);
            for(const int w : {100, 200, 300, 600}) {
                const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(w, w));
                QVERIFY(LMCThumbnailCache::write(base, bucket, source, QImage::fromData(lmcTestPng(bucket.edge, 8, Qt::blue))));
                (p == path ? mine : kept) << LMCThumbnailCache::cachePath(base, bucket, p);
            }
            QVERIFY(LMCThumbnailCache::writeFailure(base, source));
            (p == path ? mine : kept) << LMCThumbnailCache::failureFolder(base) + "/" + LMCThumbnailCache::fileName(p);
        }

        LMCScriptsImages::get().removeThumbnailFor(path);
        for(const QString &f : std::as_const(mine))
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        // The same sizes were written for the other file, so a removal that cleared whole folders
        // would show here.
        for(const QString &f : std::as_const(kept))
            QVERIFY2(QFile::exists(f), qPrintable(f));
    }

    void svgBySuffix() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        // No file is written for these paths; the name alone gives the answer, in either letter
        // case and by the last suffix only.
        QVERIFY(s.isSVG("/pics/a.svg"));
        QVERIFY(s.isSVG("/pics/A.SVGZ"));
        QVERIFY(!s.isSVG("/pics/a.svg.png"));
        QVERIFY(!s.isSVG("/pics/svg"));
    }
};

// The application object is built first and so outlives the test object with its temporary folder.
LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    QGuiApplication app(argc, argv);
    TestScriptsImages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_scriptsimages.moc"
