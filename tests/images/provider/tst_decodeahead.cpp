/*
 * Checks the decode that is begun before the view asks for its first picture: when a request takes
 * over the result, when it has to decode again, when the result is let go, and which file and box
 * are chosen at startup. The decode tests start LMCDecodeAhead, send a Request through the
 * provider and count the decodes of that path with a DecodeLog. Thread count, keep time, file path
 * and tray flag are shared by the whole process, so cleanup() resets them after each row.
 */
#include "../../helpers/lmc_testmirror.h"
#include "images/provider/lmc_decodeahead.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_testdecodes.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "singletons/scripts/lmc_scriptsconfig.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QQuickImageProvider>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

class TestDecodeAhead : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    std::unique_ptr<LMCProviderFull> m_full;
    // Only ever counts up, so no two fixtures of a run share a path.
    int m_fixtures = 0;

    // a new file for every use: a decoded whole picture would otherwise come from the cache
    QString fixture(QSize size, const char *format = "PNG") {
        QImage img(size, QImage::Format_RGB32);
        // One flat colour in a lossless format stays the same when scaled, so the tests can
        // compare pixels exactly.
        img.fill(QColor(30, 120, 240));
        const QString path = m_tmp.filePath(QString("pic%1.%2").arg(++m_fixtures).arg(QString(format).toLower()));
        img.save(path, format);
        return path;
    }

    static bool waitForResult() {
        QDeadlineTimer deadline(20000);
        // qWait() keeps the event loop turning between looks. The state is asked once more after
        // the loop, so a result that arrives just at the deadline still counts.
        while(!LMCDecodeAhead::holdsResult() && !deadline.hasExpired())
            QTest::qWait(5);
        return LMCDecodeAhead::holdsResult();
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().configDir());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(LMCConfigFiles::get().configDir() + "/usersettings.db"));
        QImageReader::setAllocationLimit(2048);
        m_full = std::make_unique<LMCProviderFull>();
    }

    // Runs after a failed row too, where lines at the end of the test itself would have been
    // skipped.
    void cleanup() {
        LMCFullImageQueue::get().setMaxThreadCount(LMCFullImageQueue::defaultThreadCount());
        LMCDecodeAhead::setKeepMs(LMCDecodeAhead::defaultKeepMs);
        LMCNotifyCPP::get().setFilePath(QString());
        LMCNotifyCPP::get().setStartInTray(false);
    }

    // The provider's request finds the decode ahead done, running or not yet begun:
    // the file is decoded once in every case and the picture is the one asked for.
    void oneDecodeWhateverTheTiming_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("done") << "done";
        QTest::newRow("running") << "running";
        QTest::newRow("not begun") << "queued";
    }
    void oneDecodeWhateverTheTiming() {
        QFETCH(QString, when);
        const QString path = fixture({3000, 2000});
        const QSize box(1910, 1070);
        // Made before anything is started, so that no decode goes uncounted.
        DecodeLog decodes;
        std::unique_ptr<Request> blocker;
        if(when == "running") {
            // The hold is set before start(); set later, the decode could already have passed the
            // observer.
            decodes.holdAt(path);
        } else if(when == "queued") {
            // With a single thread, held by another small file, the decode ahead has to stay in
            // the queue until release().
            LMCFullImageQueue::get().setMaxThreadCount(1);
            const QString first = fixture({8, 8});
            decodes.holdAt(first);
            blocker = std::make_unique<Request>(*m_full, first, QSize());
            QVERIFY(decodes.waitUntilHeld());
        }

        LMCDecodeAhead::start(path, box);
        if(when == "done")
            QVERIFY(waitForResult());
        else if(when == "running")
            QVERIFY(decodes.waitUntilHeld());
        // the view asks in the box of the decode ahead, whatever the window's size then
        QCOMPARE(LMCDecodeAhead::boxFor(path), box);
        // The box belongs to the exact path; for another one the answer is an invalid size.
        QVERIFY(!LMCDecodeAhead::boxFor(path + "x").isValid());

        Request r(*m_full, path, box);
        if(when == "running") {
            // Gives a request that wrongly finishes early the time to show it; the decode it
            // depends on is still held.
            QTest::qWait(50);
            QCOMPARE(r.finished->count(), 0);
        }
        // Does nothing in the "done" case, where no path was held.
        decodes.release();
        QVERIFY(r.waitFinished());
        if(blocker)
            QVERIFY(blocker->waitFinished());
        // Waits until the queue is empty and idle, so that a surplus second decode would have run
        // and be in the count below.
        QTRY_COMPARE(LMCFullImageQueue::get().pendingCount(), 0);
        QVERIFY(LMCFullImageQueue::get().settle(5000));

        QCOMPARE(decodes.count(path), 1);
        // The height is the tighter side: 1070 / 2000 is 0.535, and 3000 times that is 1605.
        QCOMPARE(r.image().size(), QSize(1605, 1070));
        QCOMPARE(r.image().pixel(800, 500), qRgb(30, 120, 240));
        QCOMPARE(LMCProviderFull::fullSizeFor(path), QSize(3000, 2000));
        // The result is handed over once: after the request neither the picture nor its box is
        // kept.
        QVERIFY(!LMCDecodeAhead::holdsResult());
        QVERIFY(!LMCDecodeAhead::boxFor(path).isValid());
    }

    // The box guessed at start against the one the view asks for: a picture that holds
    // enough pixels serves (scaled down where the box is smaller, as under a title
    // bar); one that holds too few costs the second decode and nothing else.
    void guessedBox_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("guessed");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("decodes");
        QTest::newRow("same box") << QSize(3000, 2000) << QSize(1910, 1070) << QSize(1910, 1070) << 1;
        // The guess gave 1605 x 1070 and 1576 x 1051 is needed, so scaling down is enough.
        QTest::newRow("lower box") << QSize(3000, 2000) << QSize(1910, 1070) << QSize(1910, 1051) << 1;
        QTest::newRow("narrower box") << QSize(3000, 2000) << QSize(1910, 1070) << QSize(1000, 1070) << 1;
        // Needs 2100 x 1400, more than the 1605 x 1070 at hand, so the file is decoded again.
        QTest::newRow("larger box") << QSize(3000, 2000) << QSize(1910, 1070) << QSize(2500, 1400) << 2;
        QTest::newRow("whole picture asked") << QSize(3000, 2000) << QSize(1910, 1070) << QSize() << 2;
        QTest::newRow("small picture, other box") << QSize(64, 48) << QSize(1910, 1070) << QSize(790, 590) << 1;
        // The guess holds the whole 1500 x 1000, which is then scaled to 790 x 526 for the smaller
        // box.
        QTest::newRow("fits the box only as guessed") << QSize(1500, 1000) << QSize(1910, 1070) << QSize(790, 590) << 1;
    }
    void guessedBox() {
        QFETCH(QSize, image);
        QFETCH(QSize, guessed);
        QFETCH(QSize, asked);
        QFETCH(int, decodes);
        const QString path = fixture(image);
        DecodeLog log;
        LMCDecodeAhead::start(path, guessed);
        QVERIFY(waitForResult());
        Request r(*m_full, path, asked);
        QVERIFY(r.waitFinished());
        QCOMPARE(log.count(path), decodes);
        // Pictures are never enlarged: one that fits the box, or is asked for without a box, comes
        // at its own size.
        const QSize expected = asked.isEmpty() || (image.width() <= asked.width() && image.height() <= asked.height())
                                   ? image : image.scaled(asked, Qt::KeepAspectRatio);
        QCOMPARE(r.image().size(), expected);
        QCOMPARE(r.image().pixel(expected.width() / 2, expected.height() / 2), qRgb(30, 120, 240));
        // Holds for the rows with two decodes as well: a result too small for the request is
        // dropped, not kept for a later one.
        QVERIFY(!LMCDecodeAhead::holdsResult());
    }

    // A result nobody asks for is let go; so is one that a request for the path found
    // useless. A decode dropped unrun (as by quitting) leaves no request waiting.
    void nothingKept() {
        // Short enough to test quickly, but it has to stay well above the 5 ms steps of
        // waitForResult(), or the result could be gone before it is seen.
        LMCDecodeAhead::setKeepMs(100);
        const QString unasked = fixture({500, 400});
        LMCDecodeAhead::start(unasked, QSize(300, 300));
        QVERIFY(waitForResult());
        QTRY_VERIFY_WITH_TIMEOUT(!LMCDecodeAhead::holdsResult(), 5000);

        // The second half: one thread, kept busy by a held decode, leaves the next decode ahead
        // waiting in the queue.
        LMCFullImageQueue::get().setMaxThreadCount(1);
        DecodeLog decodes;
        const QString first = fixture({8, 8});
        decodes.holdAt(first);
        Request blocker(*m_full, first, QSize());
        QVERIFY(decodes.waitUntilHeld());
        const QString dropped = fixture({500, 400});
        LMCDecodeAhead::start(dropped, QSize(300, 300));
        // With no time to wait, settle() returns false because the held decode is still running;
        // the decode ahead queued behind it is dropped.
        QVERIFY(!LMCFullImageQueue::get().settle(0));
        decodes.release();
        QVERIFY(blocker.waitFinished());
        Request r(*m_full, dropped, QSize(300, 300));
        QVERIFY(r.waitFinished());
        // 500 x 400 fitted into 300 x 300 is limited by its width, which gives 300 x 240. The
        // single decode counted below is the request's own.
        QCOMPARE(r.image().size(), QSize(300, 240));
        QCOMPARE(decodes.count(dropped), 1);
    }

    // The box follows how the window opens: maximised into the available area, full
    // screen, or at its stored size; the integrated interface's side bar and the margin
    // come off, and the device pixel ratio applies.
    void startupBox_data() {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("windowMode");
        QTest::addColumn<bool>("saveGeometry");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("expected"); // "available" / "screen" or WxH
        QTest::newRow("maximised") << "modern" << true << false << false << 5 << "available";
        QTest::newRow("full screen") << "modern" << false << false << false << 5 << "screen";
        // The margin comes off both sides: 1024 - 2 * 5 is 1014, and 768 - 2 * 5 is 758.
        QTest::newRow("stored size") << "modern" << true << true << false << 5 << "1014x758";
        QTest::newRow("stored, maximised") << "modern" << true << true << true << 5 << "available";
        QTest::newRow("no margin") << "modern" << true << true << false << 0 << "1024x768";
        // 1024 less the margins is 1014, and the side bar takes another 300. The stored size
        // counts here although window mode is off.
        QTest::newRow("integrated with side bar") << "integrated" << false << true << false << 5 << "714x758";
    }
    void startupBox() {
        QFETCH(QString, variant);
        QFETCH(bool, windowMode);
        QFETCH(bool, saveGeometry);
        QFETCH(bool, maximized);
        QFETCH(int, margin);
        QFETCH(QString, expected);
        QVERIFY(LMCTestMirror::set("general", "InterfaceVariant", variant));
        QVERIFY(LMCTestMirror::set("interface", "WindowMode", windowMode ? "1" : "0"));
        QVERIFY(LMCTestMirror::set("interface", "SaveWindowGeometry", saveGeometry ? "1" : "0"));
        QVERIFY(LMCTestMirror::set("imageview", "Margin", QString::number(margin)));
        QVERIFY(LMCTestMirror::set("imageview", "RespectDevicePixelRatio", "1"));
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen != nullptr);
        // The 10 taken off below is twice the margin of 5 used by the rows that expect "available"
        // or "screen"; a row with another margin would need it changed.
        QSize want;
        if(expected == "available")
            want = screen->availableSize() - QSize(10, 10);
        else if(expected == "screen")
            want = screen->size() - QSize(10, 10);
        else
            want = QSize(expected.section('x', 0, 0).toInt(), expected.section('x', 1, 1).toInt());
        // The wanted size is in logical pixels, the box in device pixels: at a ratio of 2, 1014 x
        // 758 becomes 2028 x 1516.
        QCOMPARE(LMCDecodeAhead::startupBox(screen, QSize(1024, 768), maximized), want * qApp->devicePixelRatio());
    }

    // What the first image will be: the file named, else the remembered one; nothing
    // for what the view shows by other means or for a start in the tray.
    void startupFile_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "photo.jpg" << false << false << "photo.jpg";
        QTest::newRow("remembered file") << "" << true << false << "last.png";
        // last.png is stored in this row too, so it is the setting that decides, not whether a
        // path is known.
        QTest::newRow("nothing remembered") << "" << false << false << "";
        QTest::newRow("folder") << "." << false << false << "";
        QTest::newRow("vector picture") << "drawing.svg" << false << false << "";
        QTest::newRow("animation") << "moving.gif" << false << false << "";
        QTest::newRow("missing file") << "gone.jpg" << false << false << "";
        QTest::newRow("start in the tray") << "photo.jpg" << false << true << "";
    }
    void startupFile() {
        QFETCH(QString, named);
        QFETCH(bool, remembered);
        QFETCH(bool, tray);
        QFETCH(QString, expected);
        // The rows share this folder, and each writes its files again over those of the row
        // before.
        QDir dir(m_tmp.filePath("start"));
        QVERIFY(dir.mkpath("."));
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(dir.filePath("photo.jpg")) && img.save(dir.filePath("last.png")));
        // The SVG is complete, while the GIF is only its six-byte signature with no frame behind
        // it.
        for(const auto &[name, content] : {std::pair<const char *, QByteArray>{"drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>"},
                                           std::pair<const char *, QByteArray>{"moving.gif", "GIF89a"}}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        }

        QVERIFY(LMCTestMirror::set("interface", "RememberLastImage", remembered ? "1" : "0"));
        LMCScriptsConfig::get().setLastLoadedImage(dir.filePath("last.png"));
        LMCNotifyCPP::get().setStartInTray(tray);
        // cleanPath() turns the "." of the folder row into the folder's own path; an empty name
        // stands for a start without a file.
        LMCNotifyCPP::get().setFilePath(named.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(named)));
        QCOMPARE(LMCDecodeAhead::startupFile(), expected.isEmpty() ? QString() : dir.filePath(expected));
    }
};

LUMENTO_TEST_MAIN(TestDecodeAhead)
#include "tst_decodeahead.moc"
