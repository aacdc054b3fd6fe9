// A Ken Burns slideshow of 24-MP JPEGs (5 s a slide, transition 4) in a 1280 x 800
// window for 20 s by default. Prints the frame times (p50, p99) and the longest
// stall of the GUI thread, both counted from the first image on screen. The scene
// graph renders on the GUI thread here, so a frame's time is the GUI thread's too.
// Goal: p99 under 33 ms and no stall over 50 ms.
// Run under xvfb-run (xcb); the seconds to run are the first argument (20).
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchcall.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchscene.h"
#include "../helpers/lmc_benchwait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Writes five tinted JPEGs, shows the first in a QML window, starts the slideshow and lets it run
// for the given seconds while two handlers collect figures. One notes the gap between consecutive
// frame swaps; the other, on a 5 ms timer, notes how late it fires and counts changes of the image
// source. Both write to plain locals of main, which works because the basic render loop keeps the
// swaps on the GUI thread. Measuring begins only once the first image is displayed and the
// slideshow reports itself running.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

constexpr int kImages = 5;

// shown goes to true with the first displayed image and is not set back; main polls it as a
// property. Looping is on because five slides of 5 s last about 25 s, and a longer run would
// otherwise reach the end.
const char *kScene = R"(
import QtQuick
import QtQuick.Window
import Lumento

Window {
    width: 1280
    height: 800
    visible: true
    color: "black"

    property bool shown: false

    function open(file) {
        LMCSettings.slideshowTypeAnimation = "kenburns"
        LMCSettings.slideshowTime = 5
        LMCSettings.slideshowImageTransition = 4
        LMCSettings.slideshowLoop = true
        LMCSettings.slideshowShuffle = false
        LMCSettings.slideshowMusic = false
        LMCSettings.slideshowIncludeSubFolders = false
        LMCFileFolderModel.resetModel()
        LMCConstants.currentImageSource = ""
        LMCFileFolderModel.fileInFolderMainView = file
        LMCFileFolderModel.forceReloadMainView()
    }
    function start() { handler.show() }
    function stop() { handler.hide() }
    function current() { return LMCConstants.currentImageSource }
    function running() { return LMCConstants.slideshowRunning }

    Connections {
        target: LMCNotify
        function onNewImageHasBeenDisplayed() { shown = true }
    }

    LMImage { id: view }
    LMSlideshowHandler { id: handler }
}
)";

// The files are copies of one scene under a colour wash. Painting on img detaches it from base,
// which stays untinted for the next file. The hues run 0, 70, 140, 210 and 280, so none repeats.
void makeFixtures(const QString &dir) {
    QDir().mkpath(dir);
    const QImage base = lmcBenchScene();
    for(int i = 0; i < kImages; ++i) {
        // a tint per file, so that no two decode to the same picture
        QImage img = base;
        QPainter p(&img);
        p.fillRect(img.rect(), QColor::fromHsv((i * 70) % 360, 255, 255, 60));
        p.end();
        img.save(QStringLiteral("%1/slide%2.jpg").arg(dir).arg(i), "JPEG", 90);
    }
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    lmcPrepareQuickTestData(tmp.path());
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();
    const QString folder = tmp.filePath(QStringLiteral("pictures"));
    makeFixtures(folder);

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("mipmap"), new LMCAsyncImageProviderMipMap);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/kenburns.qml")));
    std::unique_ptr<QObject> root(component.create());
    if(!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());

    QMetaObject::invokeMethod(root.get(), "open", Q_ARG(QVariant, folder + QStringLiteral("/slide0.jpg")));
    // A miss returns through main, so the scene and the temporary folder are torn down, which
    // lmcBenchRequire would not do.
    if(!lmcBenchWaitFor([&]() { return root->property("shown").toBool(); }, 60000)) {
        std::fprintf(stderr, "the first image never showed\n");
        return 1;
    }
    lmcBenchIdle(300);
    lmcBenchCall(root.get(), "start");
    // Without this check a window standing still would be measured as a slideshow.
    if(!lmcBenchCall(root.get(), "running").toBool()) {
        std::fprintf(stderr, "the slideshow did not start\n");
        return 1;
    }

    std::vector<double> frames; // ms between consecutive swaps
    double stall = 0;           // longest late tick of a 5-ms timer, ms
    int slides = 0;
    // Read after the start, so that the picture set at this moment is not counted as a change.
    QString lastSource = lmcBenchCall(root.get(), "current").toString();
    QElapsedTimer clock;
    clock.start();
    // Stays -1 until the first swap, which only sets the mark: n swaps give n - 1 gaps.
    qint64 lastSwap = -1;
    const auto frameConn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if(lastSwap >= 0)
            frames.push_back(double(now - lastSwap) / 1e6);
        lastSwap = now;
    }, Qt::DirectConnection);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    qint64 lastTick = clock.nsecsElapsed();
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        // Only the lateness counts: ticks 55 ms apart are a stall of 50 ms, which still meets the
        // goal printed below.
        stall = std::max(stall, double(now - lastTick) / 1e6 - 5);
        lastTick = now;
        const QString src = lmcBenchCall(root.get(), "current").toString();
        if(src != lastSource) {
            ++slides;
            lastSource = src;
        }
    });
    ticker.start();
    lmcBenchIdle(seconds * 1000);
    ticker.stop();
    // Cut before the stop, so that frames of the closing slideshow are not measured, and because
    // the handler refers to locals that are destroyed before the window at the end of main.
    QObject::disconnect(frameConn);
    lmcBenchCall(root.get(), "stop");

    std::printf("Ken Burns slideshow, %d x 24 MP JPEG, %d s, %d slide changes\n", kImages, seconds, slides);
    // max_element on an empty range gives the end iterator, which must not be read, hence the 0.0.
    std::printf("frames %zu  p50 %6.2f ms  p99 %6.2f ms  longest frame %6.2f ms  longest GUI stall %6.2f ms\n", frames.size(),
                lmcBenchPercentile(frames, 0.5), lmcBenchPercentile(frames, 0.99), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()),
                stall);
    std::printf("goal: p99 < 33 ms (%s), no stall > 50 ms (%s)\n", lmcBenchPercentile(frames, 0.99) < 33 ? "met" : "missed",
                stall <= 50 ? "met" : "missed");
    return 0;
}
