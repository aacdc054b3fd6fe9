/*
 * Checks the image cache through its one shared instance: which lookups hit, what an image costs
 * against the budget and what is evicted. Images are stored under a path and a profile, and the
 * tests change the file on disk between saving and looking up to see that the old picture is no
 * longer given. initTestCase has to come first, because it sets the budget of 15 on which the
 * arithmetic of later tests rests. The cache outlives each test, so tests that need the whole
 * budget empty it first.
 */
#include "../helpers/lmc_testmirror.h"
#include "images/lmc_imagecache.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "../helpers/lmc_testmain.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class TestImageCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Writes one byte and truncates a file of that name left by an earlier data row, so each row
    // starts from the same size. The QFile is closed on return, before the caller sets a time.
    QString touchFile(const QString &name) {
        const QString path = m_tmp.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }
    // setFileTime needs an open file, and ReadWrite keeps the content, so only the time changes. A
    // failing QVERIFY leaves just this helper: the test is marked as failed, but the caller
    // carries on.
    static void setModified(const QString &path, const QDateTime &when) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // one MiB per step of `mib`
    static QImage imageOf(int mib) { return QImage(512, 512 * mib, QImage::Format_ARGB32); }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        // the budget is read once, when the cache is created
        QVERIFY(LMCTestMirror::set("imageview", "Cache", "15"));
        QCOMPARE(LMCImageCache::get().maxCost(), 15);
    }

    void cost_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("cost");
        // 512 x 512 x 4 bytes are 1048576, one MiB to the byte, so nothing is rounded up. The next
        // row has 262145 x 4 = 1048580 bytes, four over, and counts as 2.
        QTest::newRow("exactly 1 MiB") << QImage(512, 512, QImage::Format_ARGB32) << 1;
        // a single byte over the MiB is not to be had with 32-bit pixels; four will do
        QTest::newRow("just over 1 MiB") << QImage(1, 262145, QImage::Format_ARGB32) << 2;
        QTest::newRow("empty image") << QImage() << 1;
        // not cut down to the budget: it is refused instead
        QTest::newRow("larger than the budget") << imageOf(20) << 20;
    }
    void cost() {
        QFETCH(QImage, image);
        QFETCH(int, cost);
        QCOMPARE(LMCImageCache::costFor(image), cost);
    }

    void profilesAndModificationTime() {
        LMCImageCache &c = LMCImageCache::get();
        const QString path = touchFile("a.png");
        setModified(path, QDateTime::currentDateTime().addSecs(-100));
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage blue(4, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        c.saveImageToCache(path, "sRGB", red);
        c.saveImageToCache(path, "Adobe RGB", blue);

        QImage got;
        QVERIFY(c.getCachedImage(path, "sRGB", got));
        QCOMPARE(got.pixel(0, 0), QColor(Qt::red).rgb());
        QVERIFY(c.getCachedImage(path, "Adobe RGB", got));
        QCOMPARE(got.pixel(0, 0), QColor(Qt::blue).rgb());
        QVERIFY(!c.getCachedImage(path, "Display P3", got));

        // Only the time moves here; the size stays at one byte. Both entries must miss, as the
        // time belongs to the file and not to a profile.
        setModified(path, QDateTime::currentDateTime());
        QVERIFY(!c.getCachedImage(path, "sRGB", got));
        QVERIFY(!c.getCachedImage(path, "Adobe RGB", got));
    }

    // A page or member is refreshed when its document or archive is edited.
    void containerModificationTimeIsInTheKey() {
        LMCImageCache &c = LMCImageCache::get();
        const QString doc = touchFile("doc.pdf");
        setModified(doc, QDateTime::currentDateTime().addSecs(-100));
        // Neither string is the path of a file on disk; only the part behind the last pair of
        // colons is. The cache has to take the time from there to notice that the document was
        // changed.
        const QString page = "3::PDF::" + doc;
        const QString member = "sub/p.jpg::ARC::" + doc;
        c.saveImageToCache(page, "sRGB", QImage(2, 2, QImage::Format_RGB32));
        c.saveImageToCache(member, "sRGB", QImage(2, 2, QImage::Format_RGB32));
        QImage got;
        QVERIFY(c.getCachedImage(page, "sRGB", got));
        QVERIFY(c.getCachedImage(member, "sRGB", got));
        setModified(doc, QDateTime::currentDateTime());
        QVERIFY(!c.getCachedImage(page, "sRGB", got));
        QVERIFY(!c.getCachedImage(member, "sRGB", got));
    }

    void leastRecentlyUsedIsEvictedFirst() {
        LMCImageCache &c = LMCImageCache::get();
        c.resetData();
        const QString a = touchFile("lru_a"), b = touchFile("lru_b"), d = touchFile("lru_d");
        c.saveImageToCache(a, "p", imageOf(6));
        c.saveImageToCache(b, "p", imageOf(6));
        QImage got;
        QVERIFY(c.getCachedImage(a, "p", got)); // a is now the most recent
        c.saveImageToCache(d, "p", imageOf(6)); // 18 > 15: one must go
        QVERIFY(c.getCachedImage(a, "p", got));
        // b went because the lookup above renewed a: 6 + 6 + 6 = 18 is over 15, and dropping one
        // entry brings the total to 12.
        QVERIFY(!c.getCachedImage(b, "p", got));
        QVERIFY(c.getCachedImage(d, "p", got));
        QVERIFY(c.totalCost() <= 15);

        // an image beyond the whole budget is not cached and pushes nothing out
        const int before = c.totalCost();
        // A cost of 20 is above the budget of 15, so the total must stay at 12. If room were made
        // first, a and d would be lost for an image that cannot be kept.
        QVERIFY(!c.saveImageToCache(touchFile("huge"), "p", imageOf(20)));
        QCOMPARE(c.totalCost(), before);
        QVERIFY(!c.getCachedImage(m_tmp.filePath("huge"), "p", got));
        QVERIFY(c.getCachedImage(a, "p", got));
        QVERIFY(c.getCachedImage(d, "p", got));
        // exactly the budget still fits, at the cost of the others
        QVERIFY(c.saveImageToCache(m_tmp.filePath("huge"), "p", imageOf(15)));
        QCOMPARE(c.totalCost(), 15);
    }

    void saveAnswersWhetherStored() {
        LMCImageCache &c = LMCImageCache::get();
        c.resetData();
        const QString path = touchFile("answer.png");
        QVERIFY(c.saveImageToCache(path, "p", QImage(2, 2, QImage::Format_RGB32)));
        QVERIFY(!c.saveImageToCache(path, "q", QImage()));
        QImage got;
        QVERIFY(!c.getCachedImage(path, "q", got));
        QVERIFY(c.getCachedImage(path, "p", got));
    }

    // The file's state is in the key to the millisecond and byte: a rewrite within the
    // same second must not be answered with the old picture.
    void rewriteWithinTheSameSecondIsAMiss_data() {
        QTest::addColumn<int>("laterMs");
        QTest::addColumn<QByteArray>("content");
        // The size grows from 1 byte to 14 while the time stays equal, so only the size can tell
        // the two apart. The other two rows do the reverse.
        QTest::newRow("same time, other size") << 0 << QByteArray("longer content");
        QTest::newRow("same size, 300 ms later") << 300 << QByteArray("x");
        QTest::newRow("same size, 1 ms later") << 1 << QByteArray("x");
    }
    void rewriteWithinTheSameSecondIsAMiss() {
        QFETCH(int, laterMs);
        QFETCH(QByteArray, content);
        LMCImageCache &c = LMCImageCache::get();
        const QString path = touchFile("rewrite.png");
        // whole second plus 100 ms: every row stays within that second
        const QDateTime when = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 50).addMSecs(100);
        setModified(path, when);
        QVERIFY(c.saveImageToCache(path, "p", QImage(2, 2, QImage::Format_RGB32)));
        QImage got;
        QVERIFY(c.getCachedImage(path, "p", got));

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        // Closed before the time is set, since writing out buffered data afterwards would move the
        // modification time to now and undo the offset of the row.
        f.close();
        setModified(path, when.addMSecs(laterMs));
        QVERIFY(!c.getCachedImage(path, "p", got));
    }

    // Every key finds its own image, whatever the paths, pages and profiles have in common.
    void keysNeverShareAnImage() {
        LMCImageCache &c = LMCImageCache::get();
        c.resetData();
        const QString doc = touchFile("keys.pdf");
        const QStringList paths{touchFile("k1"), touchFile("k2"), "1::PDF::" + doc, "2::PDF::" + doc, "1::ARC::" + doc};
        const QStringList profiles{"", "::0", "::2"};
        QCOMPARE(int(paths.size() * profiles.size()), c.maxCost()); // one MiB each: all of them fit
        int n = 0;
        for(const QString &p : paths)
            for(const QString &prof : profiles) {
                QImage img(2, 2, QImage::Format_RGB32);
                // The colour carries the running number: 0 gives (0, 255, 7) and 14, the last,
                // gives (14, 241, 7). The second pass must walk paths and profiles in the same
                // order to expect the right one.
                img.fill(qRgb(n, 255 - n, 7));
                QVERIFY(c.saveImageToCache(p, prof, img));
                ++n;
            }
        n = 0;
        for(const QString &p : paths)
            for(const QString &prof : profiles) {
                QImage got;
                QVERIFY2(c.getCachedImage(p, prof, got), qPrintable(p + " " + prof));
                QCOMPARE(got.pixel(0, 0), qRgb(n, 255 - n, 7));
                ++n;
            }
        QImage none;
        QVERIFY(!c.getCachedImage(paths.first(), "::1", none));
    }

    void resetSessionDataEmptiesTheCache() {
        LMCImageCache &c = LMCImageCache::get();
        const QString path = touchFile("reset.png");
        c.saveImageToCache(path, "p", QImage(2, 2, QImage::Format_RGB32));
        QImage got;
        QVERIFY(c.getCachedImage(path, "p", got));
        // The next line looks at once, with no event loop in between, so the cache must be empty
        // by the time the emit returns.
        Q_EMIT LMCNotifyCPP::get().resetSessionData();
        QVERIFY(!c.getCachedImage(path, "p", got));
        QCOMPARE(c.totalCost(), 0);
    }

    void concurrentUse() {
        LMCImageCache &c = LMCImageCache::get();
        const QString path = touchFile("shared");
        QList<QThread *> threads;
        for(int t = 0; t < 4; ++t) {
            // t is captured by value because the loop variable changes while the threads run. At
            // the same i the four threads write four different keys out of the same seven, so
            // saves and lookups overlap.
            threads << QThread::create([&c, path, t]() {
                QImage got;
                for(int i = 0; i < 500; ++i) {
                    c.saveImageToCache(path, QString::number((t + i) % 7), QImage(16, 16, QImage::Format_RGB32));
                    c.getCachedImage(path, QString::number(i % 7), got);
                }
            });
            threads.last()->start();
        }
        for(QThread *th : threads) {
            // A running QThread must not be destroyed, so delete comes only after a wait that
            // succeeded. On a timeout QVERIFY returns before it.
            QVERIFY(th->wait(20000));
            delete th;
        }
        QVERIFY(c.totalCost() <= 15);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
