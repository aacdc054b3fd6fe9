/*
 * Tests the thumbnail, mipmap, tooltip, folder and drag providers from the outside: a Request asks
 * a provider for a response, waits for its finished signal and reads the picture back. The tests
 * then compare that picture, the files below the cache folder, the log and the list of started
 * decodes. DecodeLog can park a decode on its pool thread, which makes queue lengths and
 * cancellation predictable. Settings go through a test database and are reset before each data
 * row, while the cache itself is kept, so tests that count decodes or entries need file names of
 * their own.
 */
#include "../../helpers/lmc_backendsingletons.h"
#include "../../helpers/lmc_testmirror.h"
#include "../../helpers/lmc_testvideo.h"
#include "../lmc_testphotos.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testrerun.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <utime.h>

namespace {

// Every decode a thumbnail job starts, in order; the first decode of the held path
// waits until release(), so that the requests behind it stay queued.
class DecodeLog {
public:
    // The observer captures this and is set through a static function, so it outlives the object
    // unless the destructor takes it out again.
    DecodeLog() {
        LMCAsyncImageResponseThumb::setDecodeObserver([this](const QString &path) { started(path); });
    }
    // A decode still parked in started() is let go first; otherwise its thread would go on waiting
    // on a semaphore that is about to be destroyed.
    ~DecodeLog() {
        release();
        LMCAsyncImageResponseThumb::setDecodeObserver(nullptr);
    }

    // Call this before making the request whose decode is to wait. The hold is good for one
    // decode, as started() clears it when it matches.
    void holdAt(const QString &path) {
        const QMutexLocker lock(&m_mutex);
        m_hold = path;
    }
    // Gives up after 20 seconds and returns false, so a decode that doesn't start fails the
    // caller's check instead of hanging the run.
    bool waitUntilHeld() { return m_held.tryAcquire(1, 20000); }
    // Can be called repeatedly: m_holding lets one permit through for a held decode, and a second
    // call, such as the destructor's after a test's own, returns early. With no decode held it
    // does nothing.
    void release() {
        {
            const QMutexLocker lock(&m_mutex);
            if(!m_holding)
                return;
            m_holding = false;
        }
        m_gate.release();
    }

    // Returns a copy made under the lock, because pool threads may append while the test compares.
    QStringList paths() const {
        const QMutexLocker lock(&m_mutex);
        return m_paths;
    }

private:
    // Runs on the thread that does the decode. The decision to hold is made under the mutex, but
    // the wait happens outside it; waiting with the mutex held would block release() and paths(),
    // and with them the test.
    void started(const QString &path) {
        bool hold = false;
        {
            const QMutexLocker lock(&m_mutex);
            m_paths << path;
            hold = path == m_hold;
            if(hold) {
                // Cleared at the first match, so a later decode of the same path runs straight
                // through.
                m_hold.clear();
                // Set before m_held is released, so a test that returns from waitUntilHeld() and
                // calls release() is sure to find it true.
                m_holding = true;
            }
        }
        if(hold) {
            m_held.release();
            m_gate.acquire();
        }
    }

    // Guards m_hold, m_holding and m_paths; the two semaphores need no lock. Mutable because
    // paths() is const.
    mutable QMutex m_mutex;
    QString m_hold;
    bool m_holding = false;
    QStringList m_paths;
    // Signals from the decoding thread to the test that the held decode has been reached.
    QSemaphore m_held;
    // Signals the other way, from release() to the parked decode.
    QSemaphore m_gate;
};

// The messages of all threads while it exists; warnings are passed on.
class LogCapture {
public:
    // Holds the mutex across the installation, so a message that another thread logs in between
    // waits in handle() until s_previous is known.
    LogCapture() {
        const QMutexLocker lock(&s_mutex);
        s_self = this;
        s_previous = qInstallMessageHandler(handle);
    }
    // Leaves s_previous set on purpose of order: a thread that had already entered handle() and
    // was waiting for the mutex finds no capture to record into, but can still pass its warning
    // on.
    ~LogCapture() {
        const QMutexLocker lock(&s_mutex);
        qInstallMessageHandler(s_previous);
        s_self = nullptr;
    }
    // Counts messages, not occurrences: a message that contains the text twice adds one.
    int count(const QString &text) const {
        const QMutexLocker lock(&s_mutex);
        int n = 0;
        for(const QString &line : m_lines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    QString all() const {
        const QMutexLocker lock(&s_mutex);
        return m_lines.join('\n');
    }

private:
    // Static because Qt takes a plain function pointer, which is why the state it needs is static
    // too. Debug and info messages are recorded and go no further; the other types also reach the
    // handler that was installed before.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
        const QMutexLocker lock(&s_mutex);
        if(s_self != nullptr)
            s_self->m_lines << msg;
        if(type != QtDebugMsg && type != QtInfoMsg && s_previous != nullptr)
            s_previous(type, context, msg);
    }

    // One element for each message, guarded by the static mutex since messages arrive from several
    // threads.
    QStringList m_lines;
    static QMutex s_mutex;
    // The capture that handle() writes to. There is room for one, so captures must not overlap.
    static LogCapture *s_self;
    static QtMessageHandler s_previous;
};
QMutex LogCapture::s_mutex;
LogCapture *LogCapture::s_self = nullptr;
QtMessageHandler LogCapture::s_previous = nullptr;

// the form the engine's texture factory hands out
QImage premultiplied(const QImage &img) {
    // Null passes through unchanged, so callers can still test for a missing picture. Expected
    // pictures are sent through here as well, because a comparison of images needs both in the
    // same format.
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One request as the engine makes it, with what it delivered.
struct Request {
    // Declared before the spy that watches it: members are built in this order and destroyed in
    // reverse, so the spy is made from a live response and goes before it.
    std::unique_ptr<QQuickImageResponse> response;
    std::unique_ptr<QSignalSpy> finished;

    // The default size is an invalid QSize, which stands for a request without a size. The spy
    // attaches after requestImageResponse() has returned, so the tests rely on finished not being
    // emitted before that.
    Request(QQuickAsyncImageProvider &provider, const QString &id, QSize size = QSize())
        : response(provider.requestImageResponse(id, size)), finished(new QSignalSpy(response.get(), &QQuickImageResponse::finished)) {}

    // The count is looked at first because wait() waits for a new signal: if finished had already
    // arrived, it would run into its 20 second limit and report a failure.
    bool waitFinished() { return finished->count() > 0 || finished->wait(20000); }
    // The caller owns the factory that textureFactory() returns, hence the unique_ptr. No factory
    // and a factory with a null picture both end as a null image, which is what tests of cancelled
    // and missing files look for. Call it after waitFinished().
    QImage image() const {
        const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? premultiplied(factory->image()) : QImage();
    }
};

// Encodes in memory, so that damagedFiles_data() can cut the bytes at a chosen place before they
// reach the disk.
QByteArray encoded(const QImage &img, const char *format) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// The fixed seed gives the same picture on each run. Noise hardly compresses, so the encoded file
// is long and a cut at half its size falls into the picture data.
QImage noise(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(42);
    // Format_RGB32 expects its unused top byte to be 0xFF, so it is set over the random value.
    for(int y = 0; y < size.height(); ++y)
        for(int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, gen.generate() | 0xFF000000u);
    return img;
}

// The file must be open for setFileTime(), and ReadWrite opens it without truncating, so the
// content stays as it was. A failed check leaves this helper but not the calling test.
void setTime(const QString &path, const QDateTime &t) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
}

// Compares channel by channel, so a small rounding difference from scaling passes: with a
// tolerance of 6, a red of 95 matches 101 but not 102.
bool similar(QRgb a, QRgb b, int tolerance = 3) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance && qAbs(qBlue(a) - qBlue(b)) <= tolerance &&
           qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each data row. Nothing
// empties the cache between rows, so a file name used before may be answered without a decode.
class TestThumbnails : public QObject {
    Q_OBJECT

    // Below the system's temporary folder: "t" stands in for it (TMPDIR), fixtures
    // live in "tx", whose name begins with the same letter but is another folder.
    QTemporaryDir m_work;
    QString m_temp;
    QString m_files;
    // TMPDIR as initTestCase() found it; cleanupTestCase() puts it back.
    QByteArray m_previousTmp;
    // PATH as initTestCase() found it; cleanup() puts it back after each row, because videos()
    // replaces it.
    QByteArray m_previousPath;

    // The providers live for the whole run. They are made after the environment, the settings
    // database and the singletons are ready.
    std::unique_ptr<LMCAsyncImageProviderThumb> m_thumb;
    std::unique_ptr<LMCAsyncImageProviderMipMap> m_mipmap;
    std::unique_ptr<LMCAsyncImageProviderTooltipThumb> m_tooltip;
    std::unique_ptr<LMCAsyncImageProviderFolderThumb> m_folder;
    std::unique_ptr<LMCAsyncImageProviderDragThumb> m_drag;

    // A write that fails marks the running test as failed, but QVERIFY returns from this helper
    // alone and the caller carries on.
    static void set(const char *table, const char *name, const QString &value) {
        QVERIFY(LMCTestMirror::set(QLatin1String(table), QLatin1String(name), value));
    }

    // Asked anew at each use rather than stored, since customCacheFolder() moves the folder during
    // a test.
    static QString base() { return LMCConfigFiles::get().thumbnailCacheBaseDir(); }

    // The name may contain subfolders, which are created as needed. An existing file of that name
    // is overwritten and so gets a new modification time. The picture is one flat opaque colour,
    // which leaves size and shape to tell fixtures apart.
    QString fixture(const QString &name, QSize size, const QColor &colour = QColor(250, 180, 20), const char *format = "PNG") {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = QDir(m_files).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        img.save(path, format);
        return path;
    }
    // Writes the bytes as they are, so the suffix can promise a format that the content doesn't
    // have.
    QString writeFile(const QString &name, const QByteArray &content) {
        const QString path = QDir(m_files).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if(f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

    // what the cache holds for a file: thumbnails in any bucket and its failure entry
    static QStringList entriesFor(const QString &path) {
        QStringList found;
        // The widths are chosen so that each picks another bucket. A width equal to a bucket's
        // edge goes to the next one up, as buckets_data() shows: 128 gives large and 512 gives
        // xx-large.
        for(const int w : {64, 128, 256, 512}) {
            const QString file = LMCThumbnailCache::cachePath(base(), LMCThumbnailCache::bucketFor(QSize(w, w)), path);
            if(QFileInfo::exists(file))
                found << file;
        }
        // The failure entry has the same file name as a thumbnail but its own folder. A result of
        // one entry can therefore mean either kind, and tests that care also ask
        // hasValidFailure().
        const QString failure = LMCThumbnailCache::failureFolder(base()) + "/" + LMCThumbnailCache::fileName(path);
        if(QFileInfo::exists(failure))
            found << failure;
        return found;
    }

    // The folder tests tell their pictures apart by shape alone, which works at whatever size the
    // provider delivers as long as it keeps the proportions.
    static QString sliceOf(const QImage &img) {
        if(img.width() > img.height())
            return "wide";
        if(img.width() < img.height())
            return "tall";
        return "square";
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_work.isValid());
        m_temp = m_work.filePath("t");
        m_files = m_work.filePath("tx");
        QDir().mkpath(m_temp);
        QDir().mkpath(m_files);
        // Set before the first use of LMCConfigFiles below, so that the program's folders lie
        // inside m_work; customCacheFolder() counts on the default cache being data/thumbnails
        // there.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_work.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // Has to be open before set() can write a setting.
        QVERIFY(LMCTestMirror::open(m_work.filePath("usersettings.db")));
        m_previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp));
        // Makes sure the switch took effect: the "temporary folder" row of neverCached() means
        // nothing if Qt still reports another one.
        QCOMPARE(QDir::tempPath(), m_temp);
        m_previousPath = qgetenv("PATH");
        // The limit is in megabytes. The forged PNG of damagedFiles_data() claims 60000 x 60000
        // pixels, which at four bytes a pixel is about 13,700 MB, far more than a reader may
        // allocate.
        QImageReader::setAllocationLimit(2048);

        // Done here, on the test's own thread, before a request can start a job on a pool thread
        // that would touch them first.
        lmcCreateThreadAffineSingletons();
        LMCImageHandler::get();

        m_thumb = std::make_unique<LMCAsyncImageProviderThumb>();
        m_mipmap = std::make_unique<LMCAsyncImageProviderMipMap>();
        m_tooltip = std::make_unique<LMCAsyncImageProviderTooltipThumb>();
        m_folder = std::make_unique<LMCAsyncImageProviderFolderThumb>();
        m_drag = std::make_unique<LMCAsyncImageProviderDragThumb>();
    }

    // The providers go before TMPDIR is put back, so no job of theirs is still running when the
    // temporary folder changes.
    void cleanupTestCase() {
        m_thumb.reset();
        m_mipmap.reset();
        m_tooltip.reset();
        m_folder.reset();
        m_drag.reset();
        qputenv("TMPDIR", m_previousTmp);
    }

    // Runs before each data row, so a test can change these settings without putting them back,
    // even when it stops at a failed check.
    void init() {
        set("thumbnails", "Cache", "1");
        set("thumbnails", "IconsOnly", "0");
        set("thumbnails", "MaxNumberThreads", "4");
        set("thumbnails", "CacheBaseDirDefault", "1");
        set("thumbnails", "ExcludeFolders", "");
        set("filedialog", "FolderContentThumbnailsSortBy", "name");
        set("filedialog", "FolderContentThumbnailsSortAscending", "1");
        // A request makes the base folder follow the settings, as customCacheFolder() shows;
        // clearing it here keeps one test's choice from reaching the next before a request is
        // made.
        LMCConfigFiles::get().setThumbnailCacheBaseDir(QString());
    }

    // Runs after a failed test too, so a row of videos() that stops halfway doesn't leave its
    // short PATH behind.
    void cleanup() { qputenv("PATH", m_previousPath); }

    // The request's width picks the bucket; the picture fits it and is what the cache keeps.
    void buckets_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("edge");
        // Many other tests ask without a size and expect this bucket, which is where their 512
        // comes from.
        QTest::newRow("no size") << QSize() << "x-large" << 512;
        // The rows sit on both sides of a border: 127 still fits normal, while 128 already moves
        // on to large, and likewise 511 and 512.
        QTest::newRow("127") << QSize(127, 127) << "normal" << 128;
        QTest::newRow("128") << QSize(128, 40) << "large" << 256;
        QTest::newRow("511") << QSize(511, 511) << "x-large" << 512;
        QTest::newRow("512") << QSize(512, 512) << "xx-large" << 1024;
    }
    void buckets() {
        QFETCH(QSize, requested);
        QFETCH(QString, folder);
        QFETCH(int, edge);
        const QString path = fixture(QString("bucket-%1.png").arg(QTest::currentDataTag()), {1200, 800});
        Request r(*m_thumb, path, requested);
        QVERIFY(r.waitFinished());
        // For the x-large row, 1200 x 800 fitted into 512 x 512 is 512 x 341, as 800 * 512 / 1200
        // is 341.3 and the fraction is dropped.
        const QSize expected = QSize(1200, 800).scaled(edge, edge, Qt::KeepAspectRatio);
        QCOMPARE(r.image().size(), expected);
        const QString entry = LMCThumbnailCache::cachePath(base(), {folder, edge}, path);
        // Compares the whole list, which also shows that no other bucket and no failure entry was
        // written.
        QCOMPARE(entriesFor(path), QStringList{entry});
        QCOMPARE(QImage(entry).size(), expected);
    }

    // The first request decodes, the second is answered from the cache, and the third decodes
    // again because the file's time has moved.
    void touchedFileIsRebuilt() {
        const QString path = fixture("touched.png", {800, 800});
        DecodeLog decodes;
        {
            Request first(*m_thumb, path);
            QVERIFY(first.waitFinished());
            Request second(*m_thumb, path);
            QVERIFY(second.waitFinished());
            QCOMPARE(second.image().size(), QSize(512, 512));
        }
        QCOMPARE(decodes.paths().size(), 1);

        // The content stays the same, so it is the modification time alone that outdates the
        // entry. A full minute is well beyond the resolution of a file system's times.
        setTime(path, QFileInfo(path).lastModified().addSecs(60));
        LogCapture log;
        Request again(*m_thumb, path);
        QVERIFY(again.waitFinished());
        QCOMPARE(again.image().size(), QSize(512, 512));
        QCOMPARE(decodes.paths().size(), 2);
        // The quotation marks belong to the text: QDebug puts them around a QString.
        QCOMPARE(log.count("Image was modified since thumbnail creation, not using cached thumbnail: \"touched.png\""), 1);

        QImage cached;
        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize());
        // A hit shows that the rebuilt entry replaced the old one and matches the new time;
        // otherwise each later request would decode again.
        QCOMPARE(LMCThumbnailCache::read(base(), bucket, LMCThumbnailCache::sourceFor(path), cached), LMCThumbnailCache::Lookup::Hit);
    }

    // Each of these gives a picture, and the cache never sees it.
    void neverCached_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("cached");
        // The counter-check: the path of "tx" begins with that of "t", so a test for the temporary
        // folder that compared bare prefixes would leave this file out of the cache too.
        QTest::newRow("beside the temporary folder") << "tx" << true;
        QTest::newRow("temporary folder") << "temp" << false;
        QTest::newRow("thumbnail folder") << "thumbnails" << false;
        QTest::newRow("smaller than its bucket") << "small" << false;
        QTest::newRow("icons only") << "iconsonly" << false;
        QTest::newRow("excluded folder") << "excluded" << false;
        QTest::newRow("cache off") << "cacheoff" << false;
    }
    void neverCached() {
        QFETCH(QString, where);
        QFETCH(bool, cached);

        QString path;
        // The fixtures of 600 x 600 come out at this size in the bucket used for a request without
        // a size.
        QSize expected(512, 512);
        bool icon = false;
        if(where == "temp") {
            path = m_temp + "/in-temp.png";
            QVERIFY(QImage(plainImage()).save(path));
        } else if(where == "thumbnails") {
            path = base() + "/own/pic.png";
            QDir().mkpath(base() + "/own");
            QVERIFY(QImage(plainImage()).save(path));
        } else if(where == "small") {
            // a plug-in that does not enlarge: here the decoded-image cache, which
            // answers with the image as it holds it
            path = fixture("small.png", {40, 30});
            QImage small(40, 30, QImage::Format_RGB32);
            small.fill(Qt::darkGreen);
            // The key consists of the path and its colour profile, and has to be the one the
            // thumbnail job looks up. If it missed, the file itself would be decoded and enlarged
            // to 512 x 384, and the expected 40 x 30 would not be met.
            QVERIFY(LMCImageCache::get().saveImageToCache(path, LMCScriptsColorProfiles::get().getColorProfileFor(path), small));
            expected = QSize(40, 30);
        } else if(where == "excluded") {
            path = fixture("excluded/pic.png", {600, 600});
            set("thumbnails", "ExcludeFolders", m_files + "/excluded");
            icon = true;
        } else {
            path = fixture(where + ".png", {600, 600});
            if(where == "iconsonly") {
                set("thumbnails", "IconsOnly", "1");
                icon = true;
            }
            if(where == "cacheoff")
                set("thumbnails", "Cache", "0");
        }

        Request r(*m_thumb, path);
        QVERIFY(r.waitFinished());
        const QImage img = r.image();
        if(icon) {
            // The rows that expect an icon get the one for the suffix at 256 x 256; a file that
            // fails to decode is compared with fileTypeIcon() at 512 x 512 in other tests.
            LMCProviderIcon icons;
            QCOMPARE(img, premultiplied(icons.requestImage("png", nullptr, QSize(256, 256))));
        } else {
            QCOMPARE(img.size(), expected);
        }
        // The list covers the failure folder as well, so zero also means the file wasn't noted as
        // broken.
        QCOMPARE(entriesFor(path).size(), cached ? 1 : 0);
    }

    // A file that does not decode is remembered, and not decoded again until it changes.
    void failureEntry() {
        const QString path = writeFile("broken.png", "this is no picture");
        const QImage icon = premultiplied(LMCAsyncImageResponseThumb::fileTypeIcon(path, {512, 512}));
        DecodeLog decodes;
        for(int i = 0; i < 2; ++i) {
            Request r(*m_thumb, path);
            QVERIFY(r.waitFinished());
            QCOMPARE(r.image(), icon);
        }
        // The second request was answered with the same icon from the failure entry, without a
        // second decode.
        QCOMPARE(decodes.paths().size(), 1);
        QVERIFY(LMCThumbnailCache::hasValidFailure(base(), LMCThumbnailCache::sourceFor(path)));
        // no thumbnail, only the failure entry
        QCOMPARE(entriesFor(path).size(), 1);

        // Like a thumbnail, the failure entry holds for one modification time. The content is
        // still broken, so the new decode below comes from the changed time and nothing else.
        setTime(path, QFileInfo(path).lastModified().addSecs(60));
        Request changed(*m_thumb, path);
        QVERIFY(changed.waitFinished());
        QCOMPARE(decodes.paths().size(), 2);
    }

    // Broken files give a picture without a crash, and the cache never holds a partial file.
    void damagedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Both files come from the same noise, so the truncated rows lose real picture data and
        // not just a trailer.
        const QByteArray jpeg = encoded(noise({600, 400}), "JPEG");
        const QByteArray png = encoded(noise({600, 400}), "PNG");
        QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() / 2);
        QTest::newRow("JPEG header only") << "header.jpg" << jpeg.left(400);
        QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2);
        QTest::newRow("PNG signature only") << "signature.png" << png.left(8);
        QTest::newRow("forged PNG header") << "forged.png" << lmcTestForgedPng(60000, 60000);
        QTest::newRow("empty JPEG") << "empty.jpg" << QByteArray();
        QTest::newRow("text as JPEG") << "text.jpg" << QByteArray("no picture here\n");
    }
    void damagedFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = writeFile("damaged/" + name, content);
        // The two sizes ask for different buckets, and the second request also meets whatever the
        // first one left in the cache.
        for(const QSize size : {QSize(), QSize(100, 100)}) {
            Request r(*m_thumb, path, size);
            QVERIFY(r.waitFinished());
            // Either outcome is accepted here, a partly decoded picture or the icon; a null image
            // is not.
            QVERIFY(!r.image().isNull());
        }
        // The sweep covers the whole cache as it stands, with the entries of earlier rows and
        // tests.
        QStringList folders{LMCThumbnailCache::failureFolder(base())};
        for(const char *bucket : {"normal", "large", "x-large", "xx-large"})
            folders << base() + "/" + bucket;
        for(const QString &folder : std::as_const(folders)) {
            // Hidden files are included, so a half-written file under a name that begins with a
            // dot would be found too.
            QDirIterator it(folder, QDir::Files | QDir::Hidden);
            while(it.hasNext()) {
                const QString file = it.next();
                // A finished entry is named by 32 hexadecimal digits. A temporary name left behind
                // after a failed write would not match.
                QVERIFY2(QRegularExpression("^[0-9a-f]{32}\\.png$").match(QFileInfo(file).fileName()).hasMatch(), qPrintable(file));
                // Holds for failure entries as well: they are readable pictures, not empty
                // markers.
                QVERIFY2(!QImage(file).isNull(), qPrintable(file));
            }
        }
    }

    // Tiles scrolled away before their turn: no decode, each finished once, the queue goes on.
    void cancelledRequestsDoNoWork() {
        set("thumbnails", "MaxNumberThreads", "1");
        // With one thread, the held decode of this file occupies the pool, and the requests for
        // the other file can't start.
        const QString slow = fixture("slow.png", {300, 300});
        const QString other = fixture("other.png", {300, 300});
        DecodeLog decodes;
        decodes.holdAt(slow);
        Request first(*m_thumb, slow);
        // Needed before the count below: until the decode is reached, the first job might itself
        // still be waiting in the queue.
        QVERIFY(decodes.waitUntilHeld());

        std::vector<std::unique_ptr<Request>> queued;
        for(int i = 0; i < 40; ++i)
            queued.push_back(std::make_unique<Request>(*m_thumb, other));
        QCOMPARE(m_thumb->pendingCount(), 40);
        for(auto &r : queued)
            r->response->cancel();
        // Cancelling takes the jobs out of the queue at once, while the one thread is still held,
        // so it doesn't depend on a worker getting round to them.
        QCOMPARE(m_thumb->pendingCount(), 0);
        for(auto &r : queued)
            QVERIFY(r->waitFinished());

        decodes.release();
        QVERIFY(first.waitFinished());
        QCOMPARE(first.image().size(), QSize(512, 512));
        QCOMPARE(decodes.paths(), QStringList{slow});

        // Shows that the queue still runs after the cancellations. That this request decodes its
        // file also proves that none of the forty had put a thumbnail into the cache.
        Request last(*m_thumb, other);
        QVERIFY(last.waitFinished());
        QCOMPARE(decodes.paths(), (QStringList{slow, other}));

        // a cancel after the end changes nothing
        for(auto &r : queued)
            r->response->cancel();
        first.response->cancel();
        // Gives a finished signal that was posted by the late cancels the chance to arrive; the
        // counts below would then be 2.
        QCoreApplication::processEvents();
        for(auto &r : queued) {
            QCOMPARE(r->finished->count(), 1);
            QVERIFY(r->image().isNull());
        }
        QCOMPARE(first.finished->count(), 1);
    }

    void finishedOnceOnEveryPath_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("decoded") << "decoded";
        QTest::newRow("from the cache") << "cached";
        QTest::newRow("missing") << "missing";
        QTest::newRow("undecodable") << "undecodable";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("icons only") << "iconsonly";
    }
    void finishedOnceOnEveryPath() {
        QFETCH(QString, kind);
        // Each kind starts from a good picture under a name of its own, which the branches below
        // then spoil or replace.
        QString path = fixture("every-" + kind + ".png", {300, 200});
        if(kind == "cached") {
            Request warm(*m_thumb, path);
            QVERIFY(warm.waitFinished());
        } else if(kind == "missing") {
            QFile::remove(path);
        } else if(kind == "undecodable") {
            path = writeFile("every-undecodable.png", "garbage");
        } else if(kind == "unreadable") {
            // Root can read a file whatever its permissions say, so this row needs an ordinary
            // user to mean anything.
            LMC_RUN_AS_USER();
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            QVERIFY(!QFileInfo(path).isReadable());
        } else if(kind == "pipe") {
            path = m_files + "/every.pipe.png";
            // Opening a pipe for reading blocks until someone writes to it, and nobody does here.
            // A job that tried would never finish, and waitFinished() would time out.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if(kind == "iconsonly") {
            set("thumbnails", "IconsOnly", "1");
        }

        LogCapture log;
        Request r(*m_thumb, path);
        QVERIFY(r.waitFinished());
        QCoreApplication::processEvents();
        QCOMPARE(r.finished->count(), 1);

        const QImage img = r.image();
        if(kind == "missing") {
            // A missing file delivers no picture at all, unlike the broken and unreadable ones,
            // which get their icon.
            QVERIFY(img.isNull());
            QCOMPARE(log.count("ERROR: File failed to load, it does not exist!"), 1);
            QCOMPARE(log.count("Filename: \"" + path + "\""), 1);
        } else if(kind == "unreadable" || kind == "undecodable" || kind == "pipe") {
            QCOMPARE(img, premultiplied(LMCAsyncImageResponseThumb::fileTypeIcon(path, {512, 512})));
            // nothing to learn from a file that could not be opened
            QCOMPARE(entriesFor(path).size(), kind == "undecodable" ? 1 : 0);
        } else {
            QVERIFY(!img.isNull());
        }
    }

    // The mipmap and the tool-tip share the thumbnail's cache entry and fit it into the request.
    void mipmapAndTooltip_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("mipmap");
        QTest::addColumn<QSize>("tooltip");
        QTest::addColumn<QPoint>("margin");
        // The picture of 600 x 1200 fits 300 x 300 as 150 x 300. The mipmap delivers just that,
        // while the tooltip fills the full width, so 150 columns stay uncovered and the point (10,
        // 150) lies in them.
        QTest::newRow("tall") << QSize(600, 1200) << QSize(300, 300) << QSize(150, 300) << QSize(300, 300) << QPoint(10, 150);
        // A margin of (-1, -1) means that there is none to look at: the picture fills the
        // tooltip's full size.
        QTest::newRow("wide") << QSize(1200, 600) << QSize(300, 300) << QSize(300, 150) << QSize(300, 150) << QPoint(-1, -1);
        QTest::newRow("no size") << QSize(1200, 600) << QSize() << QSize(256, 128) << QSize(256, 128) << QPoint(-1, -1);
    }
    void mipmapAndTooltip() {
        QFETCH(QSize, source);
        QFETCH(QSize, requested);
        QFETCH(QSize, mipmap);
        QFETCH(QSize, tooltip);
        QFETCH(QPoint, margin);
        const QColor colour(30, 90, 200);
        const QString path = fixture(QString("mini-%1.png").arg(QTest::currentDataTag()), source, colour);
        DecodeLog decodes;

        Request m(*m_mipmap, path, requested);
        QVERIFY(m.waitFinished());
        QCOMPARE(m.image().size(), mipmap);
        QVERIFY(similar(m.image().pixel(mipmap.width() / 2, mipmap.height() / 2), colour.rgb()));
        // The mipmap went through the cache, which is what lets the tooltip below do without a
        // decode.
        QCOMPARE(entriesFor(path).size(), 1);

        Request t(*m_tooltip, path, requested);
        QVERIFY(t.waitFinished());
        const QImage tip = t.image();
        QCOMPARE(tip.size(), tooltip);
        QVERIFY(similar(tip.pixel(tooltip.width() / 2, tooltip.height() / 2), colour.rgb()));
        // pixel() returns the stored value, which is premultiplied in this format. White at alpha
        // 0x10 is therefore expected as 0x10101010.
        if(margin.x() >= 0)
            QCOMPARE(tip.pixel(margin), qPremultiply(QRgb(0x10FFFFFF)));
        // the second came from the entry the first made
        QCOMPARE(decodes.paths().size(), 1);
        QCOMPARE(m.finished->count(), 1);
        QCOMPARE(t.finished->count(), 1);
    }

    // Alpha.jpg: tall, smallest, newest; img9.png: wide, middle size, oldest;
    // img10.png: square, largest, in between.
    void folderThumbnails_data() {
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        // The three files are named by their shapes, the form in which sliceOf() reports them.
        const QString alpha = "tall", nine = "wide", ten = "square";
        // Compared as plain text, img10 comes before img9 because "1" sorts before "9"; the
        // natural order further down reads the numbers and puts 9 first.
        QTest::newRow("name, ascending") << "name" << true << QStringList{alpha, ten, nine};
        QTest::newRow("name, descending") << "name" << false << QStringList{nine, ten, alpha};
        QTest::newRow("natural name, ascending") << "naturalname" << true << QStringList{alpha, nine, ten};
        QTest::newRow("natural name, descending") << "naturalname" << false << QStringList{ten, nine, alpha};
        QTest::newRow("time, ascending") << "time" << true << QStringList{nine, ten, alpha};
        QTest::newRow("time, descending") << "time" << false << QStringList{alpha, ten, nine};
        QTest::newRow("size, ascending") << "size" << true << QStringList{alpha, nine, ten};
        QTest::newRow("size, descending") << "size" << false << QStringList{ten, nine, alpha};
        // Files of the same type fall back to their names: jpg comes before png, and img10 before
        // img9. Descending turns the whole list round, ties included.
        QTest::newRow("type, ascending") << "type" << true << QStringList{alpha, ten, nine};
        QTest::newRow("type, descending") << "type" << false << QStringList{nine, ten, alpha};
        // the main view's order: newest first there, whatever the dialog's own direction
        QTest::newRow("default") << "default" << true << QStringList{alpha, ten, nine};
    }
    void folderThumbnails() {
        QFETCH(QString, sortBy);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);

        const QString folder = m_files + "/slides";
        // The first row builds the folder and the later ones use it again, with its sizes and
        // times unchanged.
        if(!QFileInfo::exists(folder)) {
            const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
            // Pads the file with zero bytes to an exact size, so the order by size doesn't depend
            // on the encoder; the target must be larger than the encoded picture. Decoders stop at
            // the end of the picture and ignore the rest.
            auto make = [&](const QString &name, QSize size, const char *format, int bytes, int age) {
                const QString path = fixture("slides/" + name, size, Qt::gray, format);
                QFile f(path);
                QVERIFY(f.open(QIODevice::Append));
                f.write(QByteArray(bytes - int(f.size()), '\0'));
                // Closed before the time is set, because flushing the appended bytes afterwards
                // would change the time again.
                f.close();
                setTime(path, t0.addSecs(age));
            };
            make("Alpha.jpg", {100, 200}, "JPEG", 20000, 200);
            make("img9.png", {200, 100}, "PNG", 40000, 0);
            make("img10.png", {150, 150}, "PNG", 80000, 100);
            // neither a folder nor a file of another type takes a turn
            QDir().mkpath(folder + "/sub.png");
            writeFile("slides/notes.txt", "text");
        }
        set("filedialog", "FolderContentThumbnailsSortBy", sortBy);
        set("filedialog", "FolderContentThumbnailsSortAscending", ascending ? "1" : "0");
        set("imageview", "SortImagesBy", "time");
        set("imageview", "SortImagesAscending", "0");

        QStringList got;
        // Three pictures and four requests: numbers 1 to 3 go through the order, and 4 wraps round
        // to the first.
        for(int n = 1; n <= 4; ++n) {
            Request r(*m_folder, folder + ":://::" + QString::number(n));
            QVERIFY(r.waitFinished());
            QCOMPARE(r.finished->count(), 1);
            got << sliceOf(r.image());
        }
        // after the last, the first again
        QCOMPARE(got, order + QStringList{order.first()});
    }

    void folderPlaceholder_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("exclude");
        const QString folder = m_files + "/placeholder";
        QTest::newRow("n is 0") << folder + ":://::0" << QString();
        QTest::newRow("no number") << folder << QString();
        QTest::newRow("not a number") << folder + ":://::x" << QString();
        QTest::newRow("excluded folder") << folder + ":://::1" << folder;
        // This folder exists but holds just a subfolder and a text file.
        QTest::newRow("no images") << m_files + "/placeholder/empty:://::1" << QString();
    }
    void folderPlaceholder() {
        QFETCH(QString, id);
        QFETCH(QString, exclude);
        // The folder does contain a picture, so in the rows with a bad number or an exclusion the
        // placeholder can't come from a lack of images.
        fixture("placeholder/one.png", {300, 300});
        QDir().mkpath(m_files + "/placeholder/empty/sub");
        writeFile("placeholder/empty/readme.txt", "text");
        set("thumbnails", "ExcludeFolders", exclude);
        Request r(*m_folder, id);
        QVERIFY(r.waitFinished());
        // The placeholder is a single transparent pixel.
        QCOMPARE(r.image().size(), QSize(1, 1));
        QCOMPARE(qAlpha(r.image().pixel(0, 0)), 0);
    }

    // With names ascending, as init() sets it, a.png pushes b.png off the first place. The answer
    // for number 1 therefore turns from square to wide if the folder is listed again, and stays
    // square if an old listing is used.
    void folderListedAnewWhenItChanges() {
        const QString folder = m_files + "/changing";
        fixture("changing/b.png", {300, 300});
        Request before(*m_folder, folder + ":://::1");
        QVERIFY(before.waitFinished());
        QCOMPARE(sliceOf(before.image()), QString("square"));

        fixture("changing/a.png", {300, 100});
        // the folder's time as a later second would leave it
        const QByteArray native = QFile::encodeName(folder);
        const time_t later = time_t(QFileInfo(folder).lastModified().toSecsSinceEpoch() + 10);
        // Access time first, modification time second; both are moved ten seconds on, so the
        // change shows even where times are kept in whole seconds.
        const utimbuf times{later, later};
        QCOMPARE(::utime(native.constData(), &times), 0);

        Request after(*m_folder, folder + ":://::1");
        QVERIFY(after.waitFinished());
        QCOMPARE(sliceOf(after.image()), QString("wide"));
    }

    // The folder comes percent-encoded, like the path of every provider URL, and is
    // decoded once: a look-alike folder that a second decoding would name is not asked.
    void folderNamedWithEscapes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lookalike");
        QTest::newRow("percent, hash and an escape") << "odd 100% #1 a%20b" << "odd 100% #1 a b";
        // On the way in, the name b%41c is encoded as b%2541c. Decoded once it is b%41c again;
        // decoded twice it would become bAc, the look-alike.
        QTest::newRow("an escape of a letter") << "b%41c" << "bAc";
        QTest::newRow("a lone percent") << "100%" << "";
    }
    void folderNamedWithEscapes() {
        QFETCH(QString, name);
        QFETCH(QString, lookalike);
        // The real folder holds a square picture and the look-alike a wide one, so the shape tells
        // which of them was read.
        fixture(name + "/c.png", {300, 300});
        if(!lookalike.isEmpty())
            fixture(lookalike + "/c.png", {300, 100});
        const QString folder = m_files + "/" + name;
        // Just the path is encoded; the separator and the number follow as plain text.
        Request r(*m_folder, QString::fromLatin1(folder.toUtf8().toPercentEncoding()) + ":://::1");
        QVERIFY(r.waitFinished());
        QCOMPARE(sliceOf(r.image()), QString("square"));
    }

    void dragBadge_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("badge");
        QTest::newRow("one file") << "file" << 1 << false;
        // A count of -1 stands for an id without the separator and number.
        QTest::newRow("no count") << "file" << -1 << false;
        QTest::newRow("twelve files") << "file" << 12 << true;
        QTest::newRow("two files") << "file" << 2 << true;
        QTest::newRow("one folder") << "folder" << 1 << false;
        QTest::newRow("twelve with a folder") << "folder" << 12 << true;
    }
    void dragBadge() {
        QFETCH(QString, target);
        QFETCH(int, count);
        QFETCH(bool, badge);
        // White, so that the dark badge stands out and its blended colour can be foretold.
        QString path = fixture("drag.png", {400, 400}, Qt::white);
        if(target == "folder") {
            path = m_files + "/dragged";
            QDir().mkpath(path);
        }
        const QString id = count < 0 ? path : path + ":://::" + QString::number(count);

        Request r(*m_drag, id, QSize(50, 50));
        QVERIFY(r.waitFinished());
        // The same target with a count of 1, which carries no badge, serves as the reference:
        // whatever differs from it is the badge.
        Request plain(*m_drag, path + ":://::1");
        QVERIFY(plain.waitFinished());
        const QImage img = r.image();
        const QImage reference = plain.image();
        // the requested size plays no part: a file at the large bucket, a folder's icon at 128
        QCOMPARE(img.size(), target == "file" ? QSize(256, 256) : QSize(128, 128));
        // A folder shows the list icon in place of a picture, at 128 x 128.
        if(target == "folder")
            QCOMPARE(plain.image(), premultiplied(LMCProviderIcon().requestImage("folder_listicon", nullptr, QSize(128, 128))));

        // The points below are measured from the right edge, where the badge sits, so they hold
        // for both widths: 46 from the right is x = 210 in a file's picture and x = 82 in a
        // folder's.
        const int w = img.width();
        // inside the badge, left of the number
        const QPoint inside(w - 46, 18);
        if(!badge) {
            QCOMPARE(img, reference);
            return;
        }
        QVERIFY(img.pixel(inside) != reference.pixel(inside));
        // The folder icon may be transparent at this point, so there the opacity is what can be
        // checked; an exact grey is expected over the white file alone.
        QVERIFY2(qAlpha(img.pixel(inside)) >= 155, qPrintable(QString::number(img.pixel(inside), 16)));
        if(target == "file")
            QVERIFY(similar(img.pixel(inside), qRgb(95, 95, 95), 6));
        // the number in white on the dark ground
        int bright = 0;
        // Relies on the ground having been found dark above, since the white picture would be just
        // as bright without a badge.
        for(int y = 8; y < 28; ++y)
            for(int x = w - 40; x < w - 12; ++x)
                bright += qRed(img.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY(bright > 5);
        // and nothing outside it
        QCOMPARE(img.pixel(w - 60, 60), reference.pixel(w - 60, 60));
    }

    void encodedAndPlainShareTheEntry() {
        const QString path = fixture("it's #1 ä.png", {600, 600});
        DecodeLog decodes;
        // The slashes are kept and the rest is encoded, so the name begins with it%27s%20%231.
        const QString encodedId = QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
        // The third form carries the apostrophe as an HTML entity.
        QString apostrophe = path;
        apostrophe.replace("'", "&#39;");
        for(const QString &id : {path, encodedId, apostrophe}) {
            Request r(*m_thumb, id);
            QVERIFY(r.waitFinished());
            QCOMPARE(r.image().size(), QSize(512, 512));
        }
        // One decode, under the plain path: the other two ids were turned back into it before the
        // cache was asked.
        QCOMPARE(decodes.paths(), QStringList{path});
        QCOMPARE(entriesFor(path).size(), 1);
    }

    // The user's folder is used while chosen; the default returns as soon as it is chosen again.
    void customCacheFolder() {
        // The same file is requested under both settings. The entry made in the first folder is of
        // no use to the second, so each has to receive its own.
        const QString custom = m_work.filePath("custom");
        set("thumbnails", "CacheBaseDirDefault", "0");
        set("thumbnails", "CacheBaseDirLocation", custom);
        const QString path = fixture("custom.png", {600, 600});
        {
            Request r(*m_thumb, path);
            QVERIFY(r.waitFinished());
        }
        // The folder is compared after the request, as it is the request that takes up the changed
        // setting.
        QCOMPARE(QDir::cleanPath(base()), custom);
        QVERIFY(QFileInfo::exists(LMCThumbnailCache::cachePath(custom, {"x-large", 512}, path)));

        set("thumbnails", "CacheBaseDirDefault", "1");
        {
            Request r(*m_thumb, path);
            QVERIFY(r.waitFinished());
        }
        const QString standard = m_work.filePath("data") + "/thumbnails";
        QCOMPARE(QDir::cleanPath(base()), standard);
        QVERIFY(QFileInfo::exists(LMCThumbnailCache::cachePath(standard, {"x-large", 512}, path)));
    }

    // Without its generator a video shows its icon and is tried again next time; a
    // generator that fails on it marks it as failed; the installed one (the set-up's
    // ffmpegthumbnailer) gives the video's frame, kept like any thumbnail.
    void videos_data() {
        QTest::addColumn<QString>("generator");
        QTest::newRow("generator missing") << "missing";
        QTest::newRow("generator fails") << "failing";
        QTest::newRow("generator installed") << "installed";
    }
    void videos() {
        QFETCH(QString, generator);
        set("filetypes", "VideoThumbnailer", "ffmpegthumbnailer");
        QString path;
        const QColor frame(40, 110, 200);
        if(generator == "installed") {
            // PATH is still the original one here, since cleanup() restores it after each row.
            QVERIFY2(!QStandardPaths::findExecutable("ffmpegthumbnailer").isEmpty(),
                     "ffmpegthumbnailer is not installed (scripts/install-deps.sh installs it)");
            path = QDir(m_files).filePath("clip.avi");
            // The eight frames share one colour, so it doesn't matter which of them the generator
            // picks.
            QVERIFY(lmcWriteTestVideo(path, QSize(640, 360), 4, QList<QColor>(8, frame)));
        } else {
            const QString bin = m_work.filePath("bin-" + generator);
            QDir().mkpath(bin);
            if(generator == "failing") {
                const QString script = bin + "/ffmpegthumbnailer";
                QFile f(script);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("#!/bin/sh\necho 'cannot decode' >&2\nexit 3\n");
                f.close();
                QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
            // PATH now holds this one folder. It is empty when the generator should be missing;
            // otherwise it has the script, which runs through /bin/sh by its full path and uses
            // nothing but shell built-ins.
            qputenv("PATH", QFile::encodeName(bin));
            path = writeFile(generator + ".mp4", QByteArray(4096, '\x17'));
        }

        LogCapture log;
        Request r(*m_thumb, path);
        QVERIFY(r.waitFinished());
        if(generator == "missing")
            QCOMPARE(log.count("Video thumbnailer not found: ffmpegthumbnailer"), 1);
        if(generator != "installed") {
            QCOMPARE(r.image(), premultiplied(LMCAsyncImageResponseThumb::fileTypeIcon(path, {512, 512})));
            // Separates the two cases that show the same icon: a missing generator says nothing
            // about the video and leaves no failure entry, while a generator that ran and failed
            // does.
            QCOMPARE(LMCThumbnailCache::hasValidFailure(base(), LMCThumbnailCache::sourceFor(path)), generator == "failing");
            return;
        }
        const QImage img = r.image();
        // 640 x 360 fitted into 512 gives a height of 360 * 512 / 640 = 288. On a mismatch the
        // captured log is printed as well.
        QVERIFY2(img.width() == 512 && img.height() == 288, qPrintable(QString("%1x%2\n%3").arg(img.width()).arg(img.height()).arg(log.all())));
        const QColor centre = img.pixelColor(img.rect().center());
        // A wider tolerance than that of similar(), because the colour has been through the
        // video's encoding, the generator and the scaling.
        QVERIFY2(qAbs(centre.red() - frame.red()) < 12 && qAbs(centre.green() - frame.green()) < 12 && qAbs(centre.blue() - frame.blue()) < 12,
                 qPrintable(centre.name()));
        QVERIFY(!LMCThumbnailCache::hasValidFailure(base(), LMCThumbnailCache::sourceFor(path)));
        QVERIFY(QFileInfo::exists(LMCThumbnailCache::cachePath(base(), {"x-large", 512}, path)));
    }

    // Each request bounds both the provider's own pool and the global one.
    void threadCount_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("threads");
        QTest::newRow("2") << "2" << 2;
        // A pool of no threads would leave requests waiting without end, so the setting is raised
        // to 1.
        QTest::newRow("0 is 1") << "0" << 1;
    }
    void threadCount() {
        QFETCH(QString, setting);
        QFETCH(int, threads);
        set("thumbnails", "MaxNumberThreads", setting);

        // The observer uses these two by reference. It has to be taken out, and the decodes
        // through it finished, before they go out of scope.
        QAtomicInt started;
        QSemaphore gate;
        LMCAsyncImageResponseThumb::setDecodeObserver([&](const QString &) {
            started.fetchAndAddOrdered(1);
            gate.acquire();
        });
        std::vector<std::unique_ptr<Request>> requests;
        // The setting is part of the name, so the second row doesn't find the first one's
        // thumbnails; a request answered from the cache would not reach the observer.
        for(int i = 0; i < 4; ++i)
            requests.push_back(std::make_unique<Request>(*m_thumb, fixture(QString("threads-%1-%2.png").arg(setting).arg(i), {300, 300})));
        // Jobs start on pool threads, so the count is polled. It then stands still, as the running
        // decodes wait at the gate.
        QTRY_COMPARE(started.loadAcquire(), threads);
        // A running job no longer counts as pending: with 2 threads, 2 of the 4 requests are left,
        // with 1 thread, 3.
        QCOMPARE(m_thumb->pendingCount(), 4 - threads);
        QCOMPARE(m_thumb->maxThreadCount(), threads);
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), threads);
        // One permit for each of the four requests, including those whose decode starts later.
        gate.release(4);
        for(auto &r : requests)
            QVERIFY(r->waitFinished());
        LMCAsyncImageResponseThumb::setDecodeObserver(nullptr);
    }

    // Quitting with the thumbnail bar's thousands of requests waiting: the provider
    // goes at once, after the one running job, and every response still finishes once.
    void providerDeletedWithThousandsQueued() {
        set("thumbnails", "MaxNumberThreads", "1");
        const QString held = fixture("quit-held.png", {300, 300});
        const QString waiting = fixture("quit-waiting.png", {300, 300});
        // A provider of its own, as the test destroys it and m_thumb is needed by the other tests.
        auto provider = std::make_unique<LMCAsyncImageProviderThumb>();
        DecodeLog decodes;
        decodes.holdAt(held);
        Request first(*provider, held);
        QVERIFY(decodes.waitUntilHeld());

        std::vector<std::unique_ptr<Request>> queued;
        for(int i = 0; i < 3000; ++i)
            queued.push_back(std::make_unique<Request>(*provider, waiting));
        // the engine deletes some responses while their jobs wait
        queued.erase(queued.begin(), queued.begin() + 1000);
        // Of 3000 requests, 1000 were deleted with their responses, and their jobs have left the
        // queue with them.
        QCOMPARE(provider->pendingCount(), 2000);

        QElapsedTimer timer;
        timer.start();
        // Must come before reset(): the provider's destructor waits for the running job, and that
        // job is parked until this call.
        decodes.release();
        provider.reset();
        const qint64 took = timer.elapsed();
        QVERIFY2(took < 5000, qPrintable(QString::number(took) + " ms"));
        // Some of the waiting jobs may start between the release and the destruction, so the limit
        // leaves room for a few; decoding the queue to its end would go far beyond it.
        QVERIFY2(decodes.paths().size() < 20, qPrintable(QString::number(decodes.paths().size())));

        QVERIFY(first.waitFinished());
        // The responses outlive their provider and still report. Polling lets the event loop
        // deliver their signals.
        QTRY_VERIFY(std::all_of(queued.begin(), queued.end(), [](const auto &r) { return r->finished->count() > 0; }));
        QCoreApplication::processEvents();
        for(const auto &r : queued)
            QCOMPARE(r->finished->count(), 1);
        QCOMPARE(first.finished->count(), 1);
    }

private:
    // Larger than the 512 bucket, so in the rows that use it the file's place, and not its size,
    // is what keeps it out of the cache.
    static QImage plainImage() {
        QImage img(600, 600, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        return img;
    }
};

LUMENTO_TEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
