// The map explorer on a folder of 10,000 geotagged JPEGs (positions written here, spread
// over about 3 x 3 degrees), with tiles from a loopback server on a thread of its own.
// Prints the time to read the positions, and beside it the time from the request to
// the first frame with markers (goal: at most 1 s more); then zooms through all 13
// detail levels and pans for 10 s, with frame times and the longest GUI-thread stall
// (goal: p99 under 33 ms, no stall over 50 ms). Run under xvfb-run (xcb).
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../../tests/helpers/lmc_testtileserver.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "singletons/engines/lmc_location.h"
#include "../helpers/lmc_benchcall.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

constexpr int kImages = 10000;

const char *kScene = R"(
import QtQuick
import QtQuick.Window
import Lumento

Window {
    width: 1600
    height: 900
    visible: true

    property alias explorer: explorer
    function open(file) { LMCFileFolderModel.fileInFolderMainView = file }
    function current() { return LMCFileFolderModel.currentFile }
    function markersShown() {
        const m = explorer.map.map
        for (let i = 0; i < m.children.length; ++i)
            if (m.children[i].filename !== undefined && m.children[i].visible)
                return true
        return false
    }

    LMMapExplorer {
        id: explorer
        anchors.fill: parent
    }

    // something always moves, as a glide or a fade does: the time between two frames
    // is then time the window could not draw, not time it had nothing new to draw
    Rectangle {
        width: 2
        height: 2
        z: 10
        NumberAnimation on x { from: 0; to: 100; duration: 1000; loops: Animation.Infinite }
    }
}
)";

std::string rational(double v) {
    const double a = std::abs(v);
    const int d = int(a);
    const int m = int((a - d) * 60);
    const long s = std::lround(((a - d) * 60 - m) * 60 * 1000);
    return std::to_string(d) + "/1 " + std::to_string(m) + "/1 " + std::to_string(s) + "/1000";
}

bool writeFixtures(const QString &dir) {
    QDir().mkpath(dir);
    QImage img(32, 24, QImage::Format_RGB32);
    img.fill(QColor(90, 140, 200));
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 80);
    QRandomGenerator rng(7);
    try {
        for(int i = 0; i < kImages; ++i) {
            const QString path = QStringLiteral("%1/img%2.jpg").arg(dir).arg(i, 5, 10, QLatin1Char('0'));
            QFile f(path);
            if(!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size())
                return false;
            f.close();
            const double lat = 47.5 + rng.generateDouble() * 3;
            const double lon = 7.0 + rng.generateDouble() * 3;
            auto image = Exiv2::ImageFactory::open(path.toStdString());
            image->readMetadata();
            Exiv2::ExifData &exif = image->exifData();
            exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
            exif["Exif.GPSInfo.GPSLatitude"] = rational(lat);
            exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
            exif["Exif.GPSInfo.GPSLongitude"] = rational(lon);
            image->writeMetadata();
        }
    } catch(const Exiv2::AnyError &e) {
        std::fprintf(stderr, "exiv2: %s\n", e.what());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Exiv2::XmpParser::initialize();
    lmcPrepareQuickTestData(tmp.path());
    const QString folder = tmp.filePath(QStringLiteral("trip"));
    std::printf("writing %d geotagged JPEGs ...\n", kImages);
    if(!writeFixtures(folder))
        return 1;

    QThread serverThread;
    auto *server = new LMCTestTileServer;
    server->moveToThread(&serverThread);
    serverThread.start();
    QMetaObject::invokeMethod(server, [server]() { server->listen(); }, Qt::BlockingQueuedConnection);
    const QString address = server->address();

    // the providers the program gives the explorer: markers and list load thumbnails
    LMCImageHandler::get();
    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
    engine.addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/mapexplorer.qml")));
    std::unique_ptr<QObject> root(component.create());
    if(!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    // as the program's application engine does for its first window: asynchronous
    // loaders are made over frames, not at once
    engine.setIncubationController(window->incubationController());
    QObject *settings = engine.singletonInstance<QObject *>(qmlTypeId("Lumento", 1, 0, "LMCSettings"));
    settings->setProperty("mapviewTileServer", address);
    settings->setProperty("generalDisableAllAnimations", true);

    const QString first = folder + QStringLiteral("/img00000.jpg");
    QMetaObject::invokeMethod(root.get(), "open", Q_ARG(QVariant, first));
    if(!lmcBenchWaitFor([&]() { return lmcBenchCall(root.get(), "current").toString() == first; }, 60000)) {
        std::fprintf(stderr, "the folder never loaded\n");
        return 1;
    }

    // the positions alone, as the explorer's first showing reads them
    auto *location = engine.singletonInstance<LMCLocation *>(qmlTypeId("Lumento", 1, 0, "LMCLocation"));
    QDir d(folder);
    QStringList files;
    for(const QString &n : d.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files << d.filePath(n);
    QElapsedTimer t;
    t.start();
    location->scanForLocations(files);
    location->processSummary(folder);
    const double readMs = double(t.nsecsElapsed()) / 1e6;

    // the explorer's showing then finds every position stored: it measures what the
    // map and its markers add to the read
    QObject *explorer = root->property("explorer").value<QObject *>();
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() { swapped = true; }, Qt::DirectConnection);
    t.restart();
    QMetaObject::invokeMethod(explorer, "showing");
    swapped = false;
    if(!lmcBenchWaitFor([&]() { return swapped && lmcBenchCall(root.get(), "markersShown").toBool(); }, 60000)) {
        std::fprintf(stderr, "no marker showed\n");
        return 1;
    }
    const double firstFrameMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("reading the positions of %d files: %.0f ms; the explorer's first frame with markers: %.0f ms (goal: at most %.0f ms)\n",
                kImages, readMs, firstFrameMs, readMs + 1000);

    LMCBenchFrameClock frames;
    frames.clock.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() { frames.swapped(); }, Qt::DirectConnection);
    LMCBenchStallWatch stalls;
    QObject *mapView = explorer->property("map").value<QObject *>()->property("map").value<QObject *>();
    // each stall over 50 ms with the zoom it ended at: where they come from
    struct Stall { double ms, zoom; bool panning; };
    std::vector<Stall> long_;
    bool panning = false;
    stalls.onLongGap = [&](double gap) { long_.push_back({gap, mapView->property("zoomLevel").toDouble(), panning}); };

    // the pointer over the map, as a hand that zooms and pans it has it: where the
    // screen leaves it at first, a tile of the list is hovered, its pin shown and
    // every marker dimmed
    if(auto *mapItem = qobject_cast<QQuickItem *>(mapView)) {
        QCursor::setPos(window->screen(), mapItem->mapToGlobal(QPointF(mapItem->width() / 2, mapItem->height() / 2)).toPoint());
        lmcBenchSpin(500);
    }
    frames.start();
    stalls.take();
    const double cpuStart = lmcBenchThreadCpuMs();
    const double processStart = lmcBenchProcessCpuMs();
    // through every detail level, from the coarsest to the finest
    for(double z = 3.0; z <= 17.0; z += 0.25) {
        explorer->setProperty("mapZoomLevel", z);
        lmcBenchSpin(60);
    }
    const double zoomStall = stalls.take();
    const double cpuZoom = lmcBenchThreadCpuMs() - cpuStart;
    const double processZoom = lmcBenchProcessCpuMs() - processStart;
    const size_t zoomFrames = frames.intervals.size();
    panning = true;
    QElapsedTimer pan;
    pan.start();
    double phase = 0;
    while(pan.elapsed() < 10000) {
        phase += 0.02;
        explorer->setProperty("mapZoomLevel", 9 + 3 * std::sin(phase / 3));
        QMetaObject::invokeMethod(mapView, "pan", Q_ARG(qreal, 6 * std::cos(phase)), Q_ARG(qreal, 6 * std::sin(phase)));
        lmcBenchSpin(16);
    }
    const double stall = std::max(zoomStall, stalls.take());
    const double cpuPan = lmcBenchThreadCpuMs() - cpuStart - cpuZoom;
    const double processPan = lmcBenchProcessCpuMs() - processStart - processZoom;
    const size_t panFrames = frames.intervals.size() - zoomFrames;
    stalls.onLongGap = nullptr;
    std::vector<double> v = frames.intervals;
    frames.print(QStringLiteral("zoom through 13 levels, then pan and zoom for 10 s"));
    std::printf("GUI thread CPU time: zoom through %.0f ms over %zu frames (%.1f ms a frame), pan %.0f ms over %zu frames (%.1f ms a frame)\n",
                cpuZoom, zoomFrames, cpuZoom / double(std::max<size_t>(1, zoomFrames)), cpuPan, panFrames,
                cpuPan / double(std::max<size_t>(1, panFrames)));
    std::printf("process CPU time, all threads (rasteriser, workers, tile server): zoom through %.1f ms a frame, pan %.1f ms a frame\n",
                processZoom / double(std::max<size_t>(1, zoomFrames)), processPan / double(std::max<size_t>(1, panFrames)));
    std::printf("stalls over 50 ms: %zu while zooming through, %zu while panning\n",
                size_t(std::count_if(long_.begin(), long_.end(), [](const Stall &s) { return !s.panning; })),
                size_t(std::count_if(long_.begin(), long_.end(), [](const Stall &s) { return s.panning; })));
    std::sort(long_.begin(), long_.end(), [](const Stall &a, const Stall &b) { return a.ms > b.ms; });
    for(size_t i = 0; i < std::min<size_t>(5, long_.size()); ++i)
        std::printf("  %.1f ms at zoom %.2f%s\n", long_[i].ms, long_[i].zoom, long_[i].panning ? " (panning)" : "");
    std::printf("longest GUI stall %.1f ms; goal: p99 < 33 ms (%s), no stall > 50 ms (%s)\n", stall,
                lmcBenchPercentile(v, 0.99) < 33 ? "met" : "missed", stall <= 50 ? "met" : "missed");

    QMetaObject::invokeMethod(server, [server]() { server->close(); delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
