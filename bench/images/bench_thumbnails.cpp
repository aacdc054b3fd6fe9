// Thumbnails of a folder of 24-megapixel photos through the "thumb" provider, at the
// size a thumbnail tile asks for (none, so the provider's default: at most 512 px),
// every file requested at once: first with an empty thumbnail cache, then again from
// the cache. On the same files vipsthumbnail makes 512 px thumbnails, one process per
// core, each with its share of the files, as a reference for the cold pass.
// Run by hand: bench_thumbnails [picture folder]. The pictures are made once and kept
// (about 300 MB); they must not lie below the temp folder, whose files are never cached.
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../../tests/helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kFiles = 32;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// the bucket a request without a size lands in
constexpr int kThumbEdge = 512;
constexpr int kTimeoutMs = 15 * 60 * 1000;

QString fileName(const QString &folder, int i) {
    return QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
}

// Gradients, shapes, fine lines and grain, different in every file: a decoder and an
// encoder have as much to do as with a photo, which flat colour would not give them.
QImage makePicture(int seed) {
    std::mt19937 rng(quint32(seed) * 2654435761u + 17);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kWidth * 0.3, kHeight);
    const int hue = (seed * 47) % 360;
    sky.setColorAt(0, QColor::fromHsv(hue, 120, 240));
    sky.setColorAt(0.55, QColor::fromHsv((hue + 40) % 360, 90, 170));
    sky.setColorAt(1, QColor::fromHsv((hue + 160) % 360, 160, 60));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    for(int k = 0; k < 400; ++k) {
        QRadialGradient g(uniform(0, kWidth), uniform(0, kHeight), uniform(40, 900));
        g.setColorAt(0, QColor::fromHsv(uniform(0, 359), uniform(40, 255), uniform(60, 255), uniform(60, 220)));
        g.setColorAt(1, QColor::fromHsv(uniform(0, 359), uniform(40, 255), uniform(20, 200), 0));
        p.setBrush(g);
        const QPointF c = g.center();
        const qreal r = g.radius();
        p.drawEllipse(c, r * (0.5 + uniform(0, 100) / 100.0), r);
    }
    for(int k = 0; k < 300; ++k) {
        QPolygonF poly;
        const QPointF c(uniform(0, kWidth), uniform(0, kHeight));
        for(int v = uniform(3, 7); v > 0; --v)
            poly << c + QPointF(uniform(-400, 400), uniform(-400, 400));
        p.setBrush(QColor::fromHsv(uniform(0, 359), uniform(0, 255), uniform(0, 255), uniform(80, 255)));
        p.drawPolygon(poly);
    }
    for(int k = 0; k < 6000; ++k) {
        p.setPen(QPen(QColor::fromHsv(uniform(0, 359), uniform(0, 200), uniform(0, 255), uniform(100, 255)),
                      uniform(1, 4) * 0.5));
        const QPointF a(uniform(0, kWidth), uniform(0, kHeight));
        p.drawLine(a, a + QPointF(uniform(-250, 250), uniform(-250, 250)));
    }
    p.end();

    // sensor-like grain: luminance with a little chroma
    quint32 x = quint32(seed) * 747796405u + 2891336453u;
    for(int y = 0; y < kHeight; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for(int i = 0; i < kWidth; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int l = int(x & 31) - 16;
            const int cr = int((x >> 8) & 7) - 4;
            const int cb = int((x >> 12) & 7) - 4;
            const QRgb px = line[i];
            line[i] = qRgb(std::clamp(qRed(px) + l + cr, 0, 255), std::clamp(qGreen(px) + l, 0, 255),
                           std::clamp(qBlue(px) + l + cb, 0, 255));
        }
    }
    return img;
}

bool usable(const QString &path) {
    return QImageReader(path).size() == QSize(kWidth, kHeight);
}

// Makes the pictures that are not there yet, on every core; a file written only in
// part never takes a real one's name.
bool makeFixtures(const QString &folder, int threads) {
    if(!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    std::vector<int> missing;
    for(int i = 0; i < kFiles; ++i)
        if(!usable(fileName(folder, i)))
            missing.push_back(i);
    if(missing.empty())
        return true;
    std::printf("making %zu pictures of %dx%d in %s ...\n", missing.size(), kWidth, kHeight, qPrintable(folder));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> workers;
    for(int w = 0; w < threads; ++w) {
        workers.emplace_back([&]() {
            for(size_t k = next++; k < missing.size(); k = next++) {
                const int i = missing[k];
                QSaveFile f(fileName(folder, i));
                if(!f.open(QIODevice::WriteOnly) || !makePicture(i).save(&f, "JPEG", 90) || !f.commit())
                    ++failed;
            }
        });
    }
    for(std::thread &w : workers)
        w.join();
    std::printf("  made in %.1f s\n", t.elapsed() / 1000.0);
    if(failed > 0)
        std::fprintf(stderr, "%d pictures could not be written\n", int(failed));
    return failed == 0;
}

bool below(const QString &path, const QString &folder) {
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return path == f || path.startsWith(f == QLatin1String("/") ? f : f + QLatin1Char('/'));
}

struct Pass {
    double seconds = 0;
    int good = 0;   // a picture of kThumbEdge on its longer side
    int other = 0;  // anything else: null, an icon, a wrong size
    bool timedOut = false;
};

// Requests every file at once and waits for all of them. finished() is delivered
// through this thread's event loop, so connecting after the request misses nothing.
Pass requestAll(QQuickAsyncImageProvider &provider, const QStringList &files) {
    Pass pass;
    std::vector<QQuickImageResponse *> responses;
    responses.reserve(files.size());
    int done = 0;
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    for(const QString &f : files) {
        QQuickImageResponse *r = provider.requestImageResponse(f, QSize());
        responses.push_back(r);
        QObject::connect(r, &QQuickImageResponse::finished, &loop, [&]() {
            if(++done == int(files.size()))
                loop.quit();
        });
    }
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    if(done < int(files.size()))
        loop.exec();
    pass.seconds = t.nsecsElapsed() / 1e9;
    pass.timedOut = done < int(files.size());

    for(QQuickImageResponse *r : responses) {
        if(pass.timedOut) {
            r->cancel();
            continue;
        }
        QQuickTextureFactory *factory = r->textureFactory();
        const QImage img = factory ? factory->image() : QImage();
        delete factory;
        if(!img.isNull() && qMax(img.width(), img.height()) == kThumbEdge)
            ++pass.good;
        else
            ++pass.other;
        delete r;
    }
    if(pass.timedOut) {
        // cancelled ones still finish: let them, then let them go
        QElapsedTimer guard;
        guard.start();
        while(done < int(files.size()) && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for(QQuickImageResponse *r : responses)
            r->deleteLater();
    }
    return pass;
}

int countFiles(const QString &folder, const QString &pattern) {
    int n = 0;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// vipsthumbnail on `parallel` processes at once, each given its share of the files on
// one command line, so that its start-up counts once per process and not once per
// file; the seconds taken. failures counts the files of processes that failed.
double runVips(const QString &program, const QStringList &files, const QString &outDir, int parallel, int &failures) {
    const int processes = qBound(1, parallel, int(files.size()));
    std::vector<QStringList> shares(static_cast<size_t>(processes));
    for(int i = 0; i < int(files.size()); ++i)
        shares[size_t(i % processes)] << files.at(i);

    QEventLoop loop;
    int running = 0;
    failures = 0;
    std::vector<std::unique_ptr<QProcess>> started;
    // a process that never started sends no finished()
    auto ended = [&](const QStringList &share, bool ok) {
        if(!ok)
            failures += int(share.size());
        if(--running == 0)
            loop.quit();
    };
    QElapsedTimer t;
    t.start();
    for(const QStringList &share : shares) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(program);
        p->setArguments(QStringList{QStringLiteral("--size"), QString::number(kThumbEdge), QStringLiteral("-o"),
                                    outDir + QStringLiteral("/%s.png")} +
                        share);
        p->setStandardOutputFile(QProcess::nullDevice());
        QProcess *raw = p.get();
        QObject::connect(raw, &QProcess::errorOccurred, &loop, [&, share](QProcess::ProcessError e) {
            if(e == QProcess::FailedToStart)
                ended(share, false);
        });
        QObject::connect(raw, &QProcess::finished, &loop, [&, share](int code, QProcess::ExitStatus status) {
            ended(share, status == QProcess::NormalExit && code == 0);
        });
        ++running;
        started.push_back(std::move(p));
        raw->start();
    }
    if(running > 0)
        lmcBenchExec(loop, kTimeoutMs, QStringLiteral("vipsthumbnail on %1 files").arg(files.size()));
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv) {
    qInstallMessageHandler(lmcBenchQuietLog);
    if(qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
       qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if(args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: %s [picture folder]\n", argv[0]);
        return 2;
    }
    const QString folder = QDir::cleanPath(QFileInfo(args.size() == 2 ? args.at(1)
                                                                      : QCoreApplication::applicationDirPath() +
                                                                            QStringLiteral("/bench_thumbnails_pictures"))
                                               .absoluteFilePath());
    if(below(folder, QDir::tempPath())) {
        std::fprintf(stderr, "%s is below the temp folder %s, whose files are never cached: choose another\n",
                     qPrintable(folder), qPrintable(QDir::tempPath()));
        return 2;
    }
    const int cores = qMax(1, QThread::idealThreadCount());
    if(!makeFixtures(folder, cores))
        return 1;
    QStringList files;
    qint64 bytes = 0;
    for(int i = 0; i < kFiles; ++i) {
        files << fileName(folder, i);
        bytes += QFileInfo(files.last()).size();
    }

    // a data folder of its own: the thumbnail cache starts empty on every run
    QTemporaryDir data(folder + QStringLiteral("-data-XXXXXX"));
    if(!data.isValid()) {
        std::fprintf(stderr, "cannot create a data folder beside %s\n", qPrintable(folder));
        return 1;
    }
    lmcPrepareQuickTestData(data.path());
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    // the setting allows 1 to 8
    const int threads = qBound(1, cores, 8);
    if(!LMCTestMirror::set(QStringLiteral("thumbnails"), QStringLiteral("MaxNumberThreads"), QString::number(threads)))
        return 1;
    LMCImageHandler::get();

    std::printf("%d pictures of %dx%d, JPEG quality 90, %.1f MB each on average, in %s\n", kFiles, kWidth, kHeight,
                bytes / double(kFiles) / 1e6, qPrintable(folder));
    std::printf("thumb provider with %d threads, requests without a size (pictures of at most %d px)\n", threads,
                kThumbEdge);

    const QString cacheDir = LMCConfigFiles::get().thumbnailCacheBaseDir();
    auto *provider = new LMCAsyncImageProviderThumb;
    const Pass cold = requestAll(*provider, files);
    const int cached = countFiles(cacheDir, QStringLiteral("*.png"));
    const Pass warm = cold.timedOut ? Pass{0, 0, 0, true} : requestAll(*provider, files);
    delete provider;

    auto report = [](const char *what, const Pass &p) {
        if(p.timedOut)
            lmcBenchFail(QStringLiteral("timed out after %1 s waiting for the thumbnails (%2)").arg(kTimeoutMs / 1000).arg(QString::fromLatin1(what).remove(QLatin1Char(':'))));
        std::printf("%-34s %6.2f s  %7.2f files/s", what, p.seconds, kFiles / p.seconds);
        if(p.other > 0)
            std::printf("  (%d of them not a %d px thumbnail)", p.other, kThumbEdge);
        std::printf("\n");
    };
    report("thumb provider, empty cache:", cold);
    std::printf("%-34s %d thumbnails written\n", "", cached);
    report("thumb provider, from the cache:", warm);

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if(vips.isEmpty()) {
        std::printf("vipsthumbnail is not installed (package libvips-tools): its part is skipped\n");
    } else {
        const QString out = data.filePath(QStringLiteral("vips"));
        QDir().mkpath(out);
        int failures = 0;
        const double s = runVips(vips, files, out, cores, failures);
        std::printf("%-34s %6.2f s  %7.2f files/s  (%d processes, each with its share of the files", "vipsthumbnail --size 512:",
                    s, kFiles / s, qMin(cores, kFiles));
        if(failures > 0)
            std::printf(", %d failed", failures);
        std::printf(", %d written)\n", countFiles(out, QStringLiteral("*.png")));
        if(!cold.timedOut)
            std::printf("%-34s %6.2f\n", "ratio cold / vipsthumbnail:", (kFiles / cold.seconds) / (kFiles / s));
    }
    return cold.timedOut || warm.timedOut || cold.other > 0 || warm.other > 0 ? 1 : 0;
}
