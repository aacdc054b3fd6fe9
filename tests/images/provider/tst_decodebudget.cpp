#include "../../helpers/lmc_backendsingletons.h"
#include "../../helpers/lmc_onecolourpng.h"
#include "../../helpers/lmc_saiwriter.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/sai/lmc_sai.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_configfiles.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "../../helpers/lmc_testmain.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPdfWriter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// The process's peak resident memory so far, in bytes.
qint64 peakResident() {
    QFile f(QStringLiteral("/proc/self/status"));
    if(!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for(const QByteArray &line : f.readAll().split('\n'))
        if(line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An SVG of a PNG of side x side written into it, and a painting of a few KB on a canvas
// of that size, read with the program's keys.
bool writeSvgBomb(const QString &path, int side) {
    const QString png = path + QStringLiteral(".png");
    QFile f(png);
    if(!lmcWriteOneColourPng(png, side, QColor(40, 120, 200)) || !f.open(QIODevice::ReadOnly))
        return false;
    return writeFile(path, lmcSvgAroundPicture(f.readAll(), 500)) && f.remove();
}
bool writeSaiBomb(const QString &path, int side) {
    lmcsai::Keys keys;
    std::copy(sai::pageKeyTable().begin(), sai::pageKeyTable().end(), keys.begin());
    const std::string painting = lmcsai::bareCanvas(std::uint32_t(side), std::uint32_t(side), keys);
    return writeFile(path, QByteArray(painting.data(), qsizetype(painting.size())));
}

QString encode(const QString &path) {
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// One request as the engine makes it.
struct Request {
    std::unique_ptr<QQuickImageResponse> response;
    std::unique_ptr<QSignalSpy> finished;

    Request(QQuickAsyncImageProvider &provider, const QString &path, QSize size)
        : response(provider.requestImageResponse(encode(path), size)),
          finished(new QSignalSpy(response.get(), &QQuickImageResponse::finished)) {}

    bool waitFinished(int ms = 60000) { return finished->count() > 0 || finished->wait(ms); }
    QImage image() const {
        const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image().convertToFormat(QImage::Format_ARGB32) : QImage();
    }
};

// A decode of one purpose on a thread of its own: it reserves, says so, and holds its
// share until let go.
class Holder {
public:
    Holder(LMCDecodePurpose purpose, qint64 bytes, QAtomicInt *order = nullptr) {
        m_thread.reset(QThread::create([this, purpose, bytes, order]() {
            const LMCDecodeScope scope(purpose);
            LMCDecodeReservation r = LMCDecodeBudget::get().reserve(bytes, m_refusal);
            if(order != nullptr)
                m_place = order->fetchAndAddOrdered(1);
            m_got.release();
            m_letGo.acquire();
        }));
        m_thread->start();
    }
    ~Holder() {
        letGo();
        m_thread->wait();
    }
    bool got(int ms = 10000) { return m_got.tryAcquire(1, ms); }
    void letGo() {
        if(!m_released) {
            m_released = true;
            m_letGo.release();
        }
    }
    QString refusal() const { return m_refusal; }
    int place() const { return m_place; }

private:
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_got, m_letGo;
    QString m_refusal;
    int m_place = -1;
    bool m_released = false;
};

bool waitForWaiters(int n) {
    QDeadlineTimer dl(10000);
    while(LMCDecodeBudget::get().waiting() != n && !dl.hasExpired())
        QThread::msleep(5);
    return LMCDecodeBudget::get().waiting() == n;
}

constexpr qint64 MB = qint64(1) << 20;

} // namespace

class TestDecodeBudget : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_folder;
    QString m_photo;
    QStringList m_bombs;
    std::unique_ptr<LMCAsyncImageProviderThumb> m_thumb;
    std::unique_ptr<LMCProviderFull> m_full;

    static void showInMainView(const QStringList &list, const QString &current) {
        LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
        mirror.setEntriesMainView(list);
        mirror.setCurrentIndex(int(list.indexOf(current)));
        mirror.setCurrentFile(current);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_work.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_work.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_work.filePath("usersettings.db")));
        QImageReader::setAllocationLimit(2048);
        lmcCreateThreadAffineSingletons();
        LMCImageHandler::get();
        QVERIFY(LMCTestMirror::set("thumbnails", "MaxNumberThreads", "4"));
        QVERIFY(LMCTestMirror::set("thumbnails", "Cache", "1"));

        // four pictures of 20000 x 20000 pixels, 1.6 GB each once decoded, beside a photo
        m_folder = m_work.filePath("folder");
        QDir().mkpath(m_folder);
        m_photo = m_folder + "/a_photo.jpg";
        QImage photo(3000, 2000, QImage::Format_RGB32);
        photo.fill(QColor(220, 40, 40));
        QVERIFY(photo.save(m_photo, "JPEG", 90));
        const QString first = m_folder + "/bomb1.png";
        QVERIFY(lmcWriteOneColourPng(first, 20000, QColor(40, 120, 200)));
        QVERIFY(QFileInfo(first).size() < 2 * MB);
        m_bombs << first;
        for(int i = 2; i <= 4; ++i) {
            m_bombs << m_folder + QString("/bomb%1.png").arg(i);
            QVERIFY(QFile::copy(first, m_bombs.last()));
        }
        QCOMPARE(QImageReader(first).size(), QSize(20000, 20000));
        // an SVG with such a PNG written into it, and a painting of 13000 x 13000 (2 GB
        // to compose) without a thumbnail of its own
        for(int i = 1; i <= 2; ++i) {
            m_bombs << m_folder + QString("/drawing%1.svg").arg(i);
            QVERIFY(writeSvgBomb(m_bombs.last(), 20000));
            m_bombs << m_folder + QString("/painting%1.sai").arg(i);
            QVERIFY(writeSaiBomb(m_bombs.last(), 13000));
        }

        m_thumb = std::make_unique<LMCAsyncImageProviderThumb>();
        m_full = std::make_unique<LMCProviderFull>();
    }

    void cleanupTestCase() {
        showInMainView({}, QString());
        m_thumb.reset();
        LMCFullImageQueue::get().settle(-1);
    }

    void cleanup() {
        LMCDecodeBudget::get().setCapacity(0);
        LMCDecodeBudget::get().setSpeculativeLimit(0);
    }

    // The photo on screen, the thumbnails of the whole folder four at a time and the
    // pre-loads of its neighbours: every bomb is one a thumbnail or a pre-load must
    // not decode, so the process stays far below one of them, and the photo and its
    // thumbnail come as they always do.
    void folderOfBombsStaysBounded() {
        const QStringList entries = QStringList{m_photo} + m_bombs;
        showInMainView(entries, m_photo);

        Request shown(*m_full, m_photo, QSize(1920, 1080));
        std::vector<std::unique_ptr<Request>> thumbs;
        for(const QString &path : entries)
            thumbs.push_back(std::make_unique<Request>(*m_thumb, path, QSize(256, 256)));
        Request next(*m_full, m_bombs.first(), QSize(1920, 1080));
        Request previous(*m_full, m_bombs.last(), QSize(1920, 1080));

        QVERIFY(shown.waitFinished());
        for(const auto &t : thumbs)
            QVERIFY(t->waitFinished());

        QCOMPARE(shown.image().size(), QSize(1620, 1080));
        QVERIFY(LMCProviderFull::failureFor(m_photo).isEmpty());
        const QImage photoThumb = thumbs.front()->image();
        QCOMPARE(photoThumb.size(), QSize(512, 341));
        QVERIFY(qAbs(qRed(photoThumb.pixel(256, 170)) - 220) < 8);
        // the bombs' thumbnails are their file-type icon
        for(size_t i = 1; i < thumbs.size(); ++i)
            QCOMPARE(thumbs[i]->image(), LMCAsyncImageResponseThumb::fileTypeIcon(entries.at(qsizetype(i)), QSize(512, 512)).convertToFormat(QImage::Format_ARGB32));

        // the pre-loads wait for their turn on screen, with nothing said against the files
        QTest::qWait(300);
        QCOMPARE(next.finished->count(), 0);
        QCOMPARE(previous.finished->count(), 0);
        QVERIFY(LMCProviderFull::failureFor(m_bombs.first()).isEmpty());

        const qint64 peak = peakResident();
        qInfo("peak resident memory: %lld MB", peak / MB);
        QVERIFY2(peak > 0 && peak < 1024 * MB, qPrintable(QString("peak %1 MB").arg(peak / MB)));
        showInMainView({}, QString());
    }

    // A pre-load that costs more than speculative work may is put off, not failed:
    // it runs once its file is the one on screen.
    void preloadPutOffUntilShown() {
        LMCDecodeBudget::get().setSpeculativeLimit(2 * MB);
        const QString small = m_work.filePath("folder2/a.png");
        const QString large = m_work.filePath("folder2/b.png");
        QDir().mkpath(m_work.filePath("folder2"));
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save(small));
        img = QImage(1200, 900, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(large));
        showInMainView({small, large}, small);

        QAtomicInt started;
        LMCProviderFull::setDecodeObserver([&](const QString &path, const QSize &) {
            if(path == large)
                started.ref();
        });
        Request preload(*m_full, large, QSize(800, 600));
        // begun, and back in the queue
        QDeadlineTimer dl(10000);
        while((started.loadAcquire() == 0 || LMCFullImageQueue::get().pendingCount() != 1) && !dl.hasExpired())
            QTest::qWait(10);
        LMCProviderFull::setDecodeObserver(nullptr);
        QCOMPARE(started.loadAcquire(), 1);
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 1);
        QTest::qWait(100);
        QCOMPARE(preload.finished->count(), 0);

        showInMainView({small, large}, large);
        QVERIFY(preload.waitFinished(10000));
        QCOMPARE(preload.image().size(), QSize(800, 600));
        QCOMPARE(preload.image().pixel(400, 300), qRgb(0, 0, 255));
        QVERIFY(LMCProviderFull::failureFor(large).isEmpty());
        showInMainView({}, QString());
    }

    // A decode that does not fit waits for those before it to give back their share;
    // the image on screen goes ahead of a thumbnail that waited longer.
    void waitsInLineImageOnScreenFirst() {
        LMCDecodeBudget::get().setCapacity(100 * MB);
        QAtomicInt order;
        auto first = std::make_unique<Holder>(LMCDecodePurpose::Thumbnail, 90 * MB, &order);
        QVERIFY(first->got());
        Holder thumbnail(LMCDecodePurpose::Thumbnail, 60 * MB, &order);
        QVERIFY(waitForWaiters(1));
        Holder shown(LMCDecodePurpose::Shown, 50 * MB, &order);
        QVERIFY(waitForWaiters(2));
        QVERIFY(!thumbnail.got(100));
        QCOMPARE(LMCDecodeBudget::get().inUse(), 90 * MB);

        first.reset();
        QVERIFY(shown.got());
        QCOMPARE(shown.place(), 1);
        // 50 + 60 do not fit together: the thumbnail waits for the image on screen
        QVERIFY(!thumbnail.got(100));
        shown.letGo();
        QVERIFY(thumbnail.got());
        QCOMPARE(thumbnail.place(), 2);
        QVERIFY(thumbnail.refusal().isEmpty());
        QVERIFY(shown.refusal().isEmpty());
        thumbnail.letGo();
    }

    // A decoder that calls another holds a share already: it gets more at once rather
    // than wait for itself.
    void nestedReservationDoesNotWait() {
        LMCDecodeBudget::get().setCapacity(100 * MB);
        QString outerWhy, innerWhy;
        qint64 during = 0;
        std::unique_ptr<QThread> t(QThread::create([&]() {
            LMCDecodeReservation outer = LMCDecodeBudget::get().reserve(80 * MB, outerWhy);
            LMCDecodeReservation inner = LMCDecodeBudget::get().reserve(40 * MB, innerWhy);
            during = LMCDecodeBudget::get().inUse();
        }));
        t->start();
        QVERIFY(t->wait(10000));
        QVERIFY(outerWhy.isEmpty());
        QVERIFY(innerWhy.isEmpty());
        QCOMPARE(during, 120 * MB);
        QCOMPARE(LMCDecodeBudget::get().inUse(), 0);
    }

    void refusals_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("deferred");
        QTest::newRow("more than the whole budget") << int(LMCDecodePurpose::Shown) << 200 * MB << "more than all decodes together" << false;
        QTest::newRow("thumbnail above its bound") << int(LMCDecodePurpose::Thumbnail) << 30 * MB << "more than a thumbnail may take" << false;
        QTest::newRow("pre-load above its bound") << int(LMCDecodePurpose::Ahead) << 30 * MB << "decoded once shown" << true;
        QTest::newRow("thumbnail within") << int(LMCDecodePurpose::Thumbnail) << 20 * MB << "" << false;
    }
    void refusals() {
        QFETCH(int, purpose);
        QFETCH(qint64, bytes);
        QFETCH(QString, said);
        QFETCH(bool, deferred);
        LMCDecodeBudget::get().setCapacity(100 * MB);
        LMCDecodeBudget::get().setSpeculativeLimit(20 * MB);
        QString why;
        bool wasDeferred = false, wasRefused = false;
        qint64 held = -1;
        std::unique_ptr<QThread> t(QThread::create([&]() {
            const LMCDecodeScope scope{LMCDecodePurpose(purpose)};
            LMCDecodeReservation r = LMCDecodeBudget::get().reserve(bytes, why);
            wasDeferred = LMCDecodeScope::deferred();
            wasRefused = LMCDecodeScope::refused();
            held = r.bytes();
        }));
        t->start();
        QVERIFY(t->wait(10000));
        QVERIFY2(said.isEmpty() ? why.isEmpty() : why.contains(said), qPrintable(why));
        QCOMPARE(wasDeferred, deferred);
        QCOMPARE(wasRefused, !said.isEmpty());
        QCOMPARE(held, said.isEmpty() ? bytes : 0);
        QCOMPARE(LMCDecodeBudget::get().inUse(), 0);
    }

    // Every decoder asks the budget before it allocates what a file claims: with room
    // for less than the picture, each refuses it and says so; with room, it decodes.
    void everyDecoderReserves_data() {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("file");
        QTest::newRow("qt, PNG") << "qt" << "big.png";
        QTest::newRow("qt, PNG written into an SVG") << "qt" << "drawing.svg";
        QTest::newRow("libsai, canvas") << "libsai" << "painting.sai";
        QTest::newRow("devil, PNG") << "devil" << "big.png";
        QTest::newRow("pdf, page") << "pdf" << "page.pdf";
    }
    void everyDecoderReserves() {
        QFETCH(QString, plugin);
        QFETCH(QString, file);
        // 3000 x 3000 pixels, 36 MB at four bytes a pixel
        const QString dir = m_work.filePath("reserving");
        const QString path = dir + QLatin1Char('/') + file;
        if(!QFileInfo::exists(path)) {
            QDir().mkpath(dir);
            if(file.endsWith(".png")) {
                QVERIFY(lmcWriteOneColourPng(path, 3000, QColor(40, 120, 200)));
            } else if(file.endsWith(".svg")) {
                QVERIFY(writeSvgBomb(path, 3000));
            } else if(file.endsWith(".sai")) {
                QVERIFY(writeSaiBomb(path, 3000));
            } else {
                // 1440 points at 150 dots an inch
                QPdfWriter pdf(path);
                pdf.setPageSize(QPageSize(QSizeF(1440, 1440), QPageSize::Point));
                pdf.setPageMargins(QMarginsF());
                QPainter p(&pdf);
                p.fillRect(QRect(0, 0, 100, 100), Qt::blue);
            }
        }
        LMCImageHandler &handler = LMCImageHandler::get();
        QSize full;
        QString error;
        LMCDecodeBudget::get().setCapacity(20 * MB);
        QImage img = handler.getImageWithPlugin(plugin, path, QSize(), full, error);
        QVERIFY(img.isNull());
        QVERIFY2(error.contains("more than all decodes together may take (20 MB)"), qPrintable(error));
        QCOMPARE(LMCDecodeBudget::get().inUse(), 0);

        LMCDecodeBudget::get().setCapacity(0);
        error.clear();
        img = handler.getImageWithPlugin(plugin, path, QSize(), full, error);
        QVERIFY2(!img.isNull(), qPrintable(error));
        QVERIFY(img.width() >= 500);
        QCOMPARE(LMCDecodeBudget::get().inUse(), 0);
    }

    // The GUI thread never waits: what does not fit now is refused there.
    void guiThreadDoesNotWait() {
        LMCDecodeBudget::get().setCapacity(100 * MB);
        Holder other(LMCDecodePurpose::Shown, 80 * MB);
        QVERIFY(other.got());
        QString why;
        QElapsedTimer took;
        took.start();
        LMCDecodeReservation r = LMCDecodeBudget::get().reserve(40 * MB, why);
        QVERIFY(took.elapsed() < 1000);
        QVERIFY2(why.contains("Not enough memory free"), qPrintable(why));
        QCOMPARE(r.bytes(), 0);
        LMCDecodeReservation fits = LMCDecodeBudget::get().reserve(20 * MB, why);
        QVERIFY(why.isEmpty());
        QCOMPARE(LMCDecodeBudget::get().inUse(), 100 * MB);
    }

    // Half the memory, and never less than one decode may take alone: photos never wait.
    void defaultBudget() {
        const qint64 physical = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
        const qint64 budget = LMCDecodeBudget::defaultCapacity();
        QVERIFY(budget >= LMCImageLimits::limitBytes(LMCImageLimits::fallbackLimitMB));
        QVERIFY(budget >= physical / 2);
        QCOMPARE(LMCDecodeBudget::get().capacity(), budget);
    }
};

LUMENTO_TEST_MAIN(TestDecodeBudget)
#include "tst_decodebudget.moc"
