// The thumbnail bar held visible in the main window on a folder of 10,000 generated
// pictures: (a) 500 steps to the next image at 10 per second, (b) the strip scrolled
// from end to end by wheel events. A 60 Hz ticker keeps frames coming, so a blocked
// GUI thread shows as a long frame. Prints frame-time median, p99 and maximum, the
// most tiles alive at once, the thumbnail requests started, finished and cancelled
// (and cancelled ones that were decoded all the same), and the time to the first
// painted tiles from the window's load. Run under xvfb-run (xcb): xvfb-run -a -s "-screen 0 1280x800x24"
// build/bench/bench_thumbnailbar [count] [nobar]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchfolder.h"
#include "../helpers/lmc_benchlog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Requests and decodes of the "thumb" provider, by path.
struct ThumbStats {
    QMutex mutex;
    int started = 0;
    int finishedWithImage = 0;
    int finishedEmpty = 0;
    int cancelledButDecoded = 0;
    // path -> decodes begun so far
    QHash<QString, int> decodes;

    void decoded(const QString &path) {
        QMutexLocker lock(&mutex);
        decodes[path] += 1;
    }
    int decodesOf(const QString &path) {
        QMutexLocker lock(&mutex);
        return decodes.value(path);
    }
};

ThumbStats g_stats;

class CountingProviderThumb : public LMCAsyncImageProviderThumb {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override {
        const QString path = LMCAsyncImageResponseThumb::pathFromId(id);
        const int before = g_stats.decodesOf(path);
        QQuickImageResponse *r = LMCAsyncImageProviderThumb::requestImageResponse(id, requestedSize);
        {
            QMutexLocker lock(&g_stats.mutex);
            ++g_stats.started;
        }
        // A response that ends without a picture was cancelled (every file exists);
        // it must not have started a decode of its own.
        QObject::connect(r, &QQuickImageResponse::finished, r, [r, path, before]() {
            QQuickTextureFactory *f = r->textureFactory();
            const bool empty = f == nullptr || f->textureSize().isEmpty();
            delete f;
            QMutexLocker lock(&g_stats.mutex);
            if(empty) {
                ++g_stats.finishedEmpty;
                if(g_stats.decodes.value(path) > before)
                    ++g_stats.cancelledButDecoded;
            } else {
                ++g_stats.finishedWithImage;
            }
        }, Qt::DirectConnection);
        return r;
    }
};

int tilesAlive(QQuickItem *strip) {
    QQuickItem *content = qvariant_cast<QQuickItem *>(strip->property("contentItem"));
    if(content == nullptr)
        return 0;
    int n = 0;
    for(QQuickItem *c : content->childItems())
        if(c->property("modelData").isValid())
            ++n;
    return n;
}

// Tiles on screen whose picture has arrived, and tiles on screen.
QPair<int, int> visibleTilesReady(QQuickItem *strip) {
    QQuickItem *content = qvariant_cast<QQuickItem *>(strip->property("contentItem"));
    const double cx = strip->property("contentX").toDouble();
    int ready = 0, seen = 0;
    for(QQuickItem *c : content->childItems()) {
        if(!c->property("modelData").isValid())
            continue;
        if(c->x() + c->width() < cx || c->x() > cx + strip->width())
            continue;
        ++seen;
        QQuickItem *pic = qvariant_cast<QQuickItem *>(c->property("picture"));
        if(pic != nullptr && pic->property("status").toInt() == 1)
            ++ready;
    }
    return {ready, seen};
}

void printStats(const char *what, int maxTiles) {
    QMutexLocker lock(&g_stats.mutex);
    std::printf("%s: most tiles alive %d; thumbnail requests started %d, finished %d (cancelled %d), cancelled but decoded %d\n",
                what, maxTiles, g_stats.started, g_stats.finishedWithImage, g_stats.finishedEmpty, g_stats.cancelledButDecoded);
    g_stats.started = g_stats.finishedWithImage = g_stats.finishedEmpty = g_stats.cancelledButDecoded = 0;
}

} // namespace

int main(int argc, char **argv) {
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();
    LMCAsyncImageResponseThumb::setDecodeObserver([](const QString &path) { g_stats.decoded(path); });

    const QString folder = tmp.path() + QStringLiteral("/pictures");
    QElapsedTimer gen;
    gen.start();
    lmcBenchMakeFolder(folder, count);
    std::printf("%d pictures made in %.1f s\n", count, double(gen.elapsed()) / 1000.0);

    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("thumb"), new CountingProviderThumb);
    QObject *model = nullptr;
    QObject *sets = nullptr;
    {
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Lumento\nQtObject { property var m: LMCFileFolderModel; property var s: LMCSettings }", QUrl());
        QObject *o = c.create();
        model = qvariant_cast<QObject *>(o->property("m"));
        sets = qvariant_cast<QObject *>(o->property("s"));
    }
    // "nobar": the same steps without a bar, for comparison
    const bool noBar = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("nobar");
    sets->setProperty("thumbnailsVisibility", 1);
    if(noBar)
        sets->setProperty("interfaceEdgeBottomAction", QString());
    sets->setProperty("imageviewAnimationDuration", 1);

    // the first picture named as on the command line: a bare start opens the file
    // dialog over the window, which would take the wheel and draw over the bar
    QElapsedTimer first;
    first.start();
    QQuickWindow *window = lmcBenchShowMainWindow(engine, 1280, 800, folder + QStringLiteral("/img00000.png"));
    if(window == nullptr)
        return 1;

    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(window, frames);

    lmcBenchRequire([&]() { return model->property("countMainView").toInt() == count; }, 60000, QStringLiteral("the folder listed"));
    QQuickItem *strip = nullptr;
    if(noBar) {
        lmcBenchIdle(3000);
        frames.start();
        for(int i = 0; i < 500; ++i) {
            model->setProperty("currentIndex", model->property("currentIndex").toInt() + 1);
            QElapsedTimer step;
            step.start();
            while(step.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        frames.print("(a) without a bar, 500 steps at 10/s");
        return 0;
    }
    (void)lmcBenchWaitFor([&]() {
        strip = window->findChild<QQuickItem *>(QStringLiteral("thumbnailsstrip"));
        return strip != nullptr && strip->property("count").toInt() == count;
    }, 60000);
    if(strip == nullptr || strip->property("count").toInt() != count)
        lmcBenchFail(QStringLiteral("timed out after 60000 ms waiting for a thumbnail strip with all tiles (%1 of %2, model %3, current %4)")
                         .arg(strip != nullptr ? strip->property("count").toInt() : -1).arg(strip != nullptr ? strip->property("numModel").toInt() : -1)
                         .arg(strip != nullptr ? strip->property("model").toString() : QStringLiteral("-")).arg(model->property("currentIndex").toInt()));
    lmcBenchRequire([&]() {
        const auto r = visibleTilesReady(strip);
        return r.second > 0 && r.first == r.second;
    }, 60000, QStringLiteral("the thumbnails in view"));
    lmcBenchNextFrame(window, 10000, QStringLiteral("a frame with the thumbnails in view"));
    std::printf("first painted tiles after %lld ms from the window's load (%d on screen)\n", first.elapsed(), visibleTilesReady(strip).second);
    printStats("start", tilesAlive(strip));
    lmcBenchIdle(500);

    // (a) the next image 10 times a second
    int maxTiles = 0;
    frames.start();
    for(int i = 0; i < 500; ++i) {
        const int cur = model->property("currentIndex").toInt();
        model->setProperty("currentIndex", cur + 1);
        QElapsedTimer step;
        step.start();
        while(step.elapsed() < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            maxTiles = std::max(maxTiles, tilesAlive(strip));
        }
    }
    frames.print("(a) 500 steps at 10/s");
    printStats("(a)", maxTiles);

    // (b) end to end by wheel events of 1200 px, 60 a second
    maxTiles = 0;
    strip->setProperty("contentX", 0);
    lmcBenchIdle(300);
    frames.start();
    const QPointF at(640, 800 - 60);
    const auto end = [strip]() { return strip->property("contentWidth").toDouble() - strip->width(); };
    int events = 0;
    QElapsedTimer scroll;
    scroll.start();
    while(strip->property("contentX").toDouble() < end() - 0.5) {
        const double before = strip->property("contentX").toDouble();
        QWheelEvent ev(at, window->mapToGlobal(at), QPoint(), QPoint(0, -1200), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &ev);
        ++events;
        // the bar scrolls as it takes the event: a strip that stays put is stuck, and
        // the figures of its last events would be no figures of scrolling
        if(strip->property("contentX").toDouble() <= before)
            lmcBenchFail(QStringLiteral("the strip did not scroll on wheel event %1 at (%2, %3) (at %4 of %5 px)")
                             .arg(events).arg(at.x()).arg(at.y()).arg(before).arg(end()));
        QElapsedTimer tick;
        tick.start();
        while(tick.elapsed() < 16)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        maxTiles = std::max(maxTiles, tilesAlive(strip));
    }
    frames.print("(b) wheel from end to end");
    std::printf("(b) %d wheel events in %.1f s\n", events, double(scroll.elapsed()) / 1000.0);
    printStats("(b)", maxTiles);
    const double tilesOnScreen = strip->width() / 122.0;
    std::printf("bound: tiles on screen %.1f + cache buffer 2 x 320 px (%.1f tiles)\n", tilesOnScreen, 640.0 / 122.0);
    ticker.stop();
    return 0;
}
