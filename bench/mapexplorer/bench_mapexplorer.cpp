// The map explorer on a folder of 10,000 geotagged JPEGs (positions written here, spread
// over about 3 x 3 degrees), with tiles from a loopback server on a thread of its own.
// Prints the time to read the positions, and beside it the time from the request to
// the first frame with markers (goal: at most 1 s more); then zooms through all 13
// detail levels and pans for 10 s, with frame times and the longest GUI-thread stall
// (goal: p99 under 33 ms, no stall over 50 ms). Then the floor, driven the same way in
// a window of the same size: the map item and its tiles alone where the explorer has
// its map, then the explorer's map with its markers but no list or bars. Run under
// xvfb-run (xcb); the argument "explorer" leaves the floor out.
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../../tests/helpers/lmc_testtileserver.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "mapexplorer/lmc_mapclusters.h"
#include "mapexplorer/lmc_mapimages.h"
#include "mapexplorer/lmc_maptiles.h"
#include "mapexplorer/lmc_mapview.h"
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
#include <cstring>
#include <functional>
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

// The floor: in a window of the explorer's size, at its map's place, the map item
// alone or the explorer's map with its markers; nothing else but the mover.
const char *kFloorScene = R"(
import QtQuick
import QtQuick.Window
import Lumento

Window {
    width: 1600
    height: 900
    visible: true

    required property rect area
    required property bool markers
    required property string cacheDir

    readonly property Item mapView: loader.item === null ? null : markers ? loader.item.map : loader.item
    function setZoom(z) {
        if (markers)
            loader.item.mapZoomLevel = z
        else
            loader.item.zoomLevel = z
    }
    function markersShown() {
        const m = mapView
        for (let i = 0; i < m.children.length; ++i)
            if (m.children[i].filename !== undefined && m.children[i].visible)
                return true
        return false
    }

    Loader {
        id: loader
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        sourceComponent: markers ? withMarkers : alone
    }
    Component {
        id: alone
        LMCMapView {
            tileServer: LMCSettings.mapviewTileServer
            cacheDirectory: cacheDir
        }
    }
    Component {
        id: withMarkers
        LMMapExplorerMap {
            mapVisible: true
            Component.onCompleted: {
                map.cacheDirectory = cacheDir
                addSummary(LMCLocation)
                const minL = LMCLocation.minimumLocation
                const maxL = LMCLocation.maximumLocation
                setMapCenter((minL.x + maxL.x) / 2, (minL.y + maxL.y) / 2)
                computeDetailLevel()
            }
        }
    }

    Rectangle {
        width: 2
        height: 2
        z: 10
        NumberAnimation on x { from: 0; to: 100; duration: 1000; loops: Animation.Infinite }
    }
}
)";

// What one drive gave.
struct DriveResult {
    double p99 = 0, median = 0, stall = 0;
};

// What a frame brought: the detail level, the markers shown, made and with their
// thumbnails, the marker rows handed on, the list's rows that came or went, the tiles that arrived. Told beside each
// frame over 50 ms: what the long frames had to do.
struct FrameProbe {
    struct State { int level = -1, shown = 0, made = 0, thumbs = 0; long rows = 0, list = 0, tiles = 0; };
    QQuickItem *map = nullptr;
    State counts;
    State last;
    std::vector<QMetaObject::Connection> links;

    FrameProbe(QQuickItem *mapView, QObject *scene) : map(mapView) {
        auto count = [this](long State::*field) { return [this, field]() { ++(counts.*field); }; };
        if(auto *clusters = map->findChild<LMCMapClusters *>()) {
            links.push_back(QObject::connect(clusters, &QAbstractItemModel::dataChanged, count(&State::rows)));
            links.push_back(QObject::connect(clusters, &QAbstractItemModel::rowsInserted, count(&State::rows)));
        }
        if(auto *images = scene->findChild<LMCMapImages *>()) {
            links.push_back(QObject::connect(images, &QAbstractItemModel::rowsInserted, count(&State::list)));
            links.push_back(QObject::connect(images, &QAbstractItemModel::rowsRemoved, count(&State::list)));
        }
        if(auto *v = qobject_cast<LMCMapView *>(map))
            links.push_back(QObject::connect(v->tiles(), &LMCMapTiles::tileReady, count(&State::tiles)));
        last = now();
    }
    ~FrameProbe() {
        for(const auto &l : links)
            QObject::disconnect(l);
    }
    State now() {
        State s = counts;
        const QVariant level = map->parentItem() != nullptr ? map->parentItem()->property("detaillevel") : QVariant();
        s.level = level.isValid() ? level.toInt() : -1;
        const auto children = map->childItems();
        for(QQuickItem *c : children) {
            // the cluster markers: the pins have no file
            if(qobject_cast<LMCMapMarker *>(c) == nullptr || !c->isVisible() || !c->property("filename").isValid())
                continue;
            ++s.shown;
            // the marker's content (its loader's item) and the content's thumbnail
            for(QQuickItem *loader : c->childItems()) {
                const auto body = loader->property("item").value<QQuickItem *>();
                if(body == nullptr)
                    continue;
                ++s.made;
                const auto parts = body->childItems();
                if(!parts.isEmpty() && parts.first()->isVisible() && parts.first()->property("status").toInt() == 1)
                    ++s.thumbs;
            }
        }
        return s;
    }
    // the change since the frame before, as text
    std::string step() {
        const State s = now();
        std::string out;
        if(s.level != last.level)
            out += " level " + std::to_string(last.level) + "->" + std::to_string(s.level) + ",";
        out += " markers shown " + std::to_string(last.shown) + "->" + std::to_string(s.shown) + ",";
        if(s.made != last.made)
            out += " with content " + std::to_string(last.made) + "->" + std::to_string(s.made) + ",";
        if(s.thumbs != last.thumbs)
            out += " thumbnails drawn " + std::to_string(last.thumbs) + "->" + std::to_string(s.thumbs) + ",";
        if(s.rows != last.rows)
            out += " marker rows handed " + std::to_string(s.rows - last.rows) + "x,";
        if(s.list != last.list)
            out += " list rows came or went " + std::to_string(s.list - last.list) + "x,";
        if(s.tiles != last.tiles)
            out += " tiles " + std::to_string(s.tiles - last.tiles) + ",";
        last = s;
        out.pop_back();
        return out;
    }
};

// Zooms through every detail level, then pans and zooms for 10 s; prints what the
// frames, the GUI thread and the whole process took, the stalls over 50 ms and what
// the longest frames brought.
DriveResult drive(QQuickWindow *window, QObject *mapView, const std::function<void(double)> &setZoom, const QString &what) {
    LMCBenchFrameClock frames;
    frames.clock.start();
    FrameProbe probe(qobject_cast<QQuickItem *>(mapView), window);
    struct LongFrame { double ms, zoom; std::string what; };
    std::vector<LongFrame> longFrames;
    const auto swaps = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() {
        frames.swapped();
        // a frame and what it brought (the basic render loop swaps on the GUI thread)
        const std::string step = probe.step();
        if(frames.recording && !frames.intervals.empty() && frames.intervals.back() > 50)
            longFrames.push_back({frames.intervals.back(), mapView->property("zoomLevel").toDouble(), step});
    }, Qt::DirectConnection);
    LMCBenchStallWatch stalls;
    // each stall over 50 ms with the zoom it ended at: where they come from
    struct Stall { double ms, zoom; bool panning; };
    std::vector<Stall> long_;
    bool panning = false;
    stalls.onLongGap = [&](double gap) { long_.push_back({gap, mapView->property("zoomLevel").toDouble(), panning}); };

    frames.start();
    stalls.take();
    const double cpuStart = lmcBenchThreadCpuMs();
    const double processStart = lmcBenchProcessCpuMs();
    // through every detail level, from the coarsest to the finest
    for(double z = 3.0; z <= 17.0; z += 0.25) {
        setZoom(z);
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
        setZoom(9 + 3 * std::sin(phase / 3));
        QMetaObject::invokeMethod(mapView, "pan", Q_ARG(qreal, 6 * std::cos(phase)), Q_ARG(qreal, 6 * std::sin(phase)));
        lmcBenchSpin(16);
    }
    DriveResult r;
    r.stall = std::max(zoomStall, stalls.take());
    const double cpuPan = lmcBenchThreadCpuMs() - cpuStart - cpuZoom;
    const double processPan = lmcBenchProcessCpuMs() - processStart - processZoom;
    const size_t panFrames = frames.intervals.size() - zoomFrames;
    stalls.onLongGap = nullptr;
    QObject::disconnect(swaps);
    r.p99 = lmcBenchPercentile(frames.intervals, 0.99);
    r.median = lmcBenchPercentile(frames.intervals, 0.5);
    frames.print(what);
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
    std::printf("longest GUI stall %.1f ms\n", r.stall);
    std::sort(longFrames.begin(), longFrames.end(), [](const LongFrame &a, const LongFrame &b) { return a.ms > b.ms; });
    std::printf("frames over 50 ms: %zu\n", longFrames.size());
    for(size_t i = 0; i < std::min<size_t>(8, longFrames.size()); ++i)
        std::printf("  %.1f ms at zoom %.2f:%s\n", longFrames[i].ms, longFrames[i].zoom, longFrames[i].what.c_str());
    return r;
}

// The floor scene, with or without markers, driven as the explorer is.
DriveResult driveFloor(QQmlEngine &engine, const QRectF &area, bool markers, const QString &cacheDir, const QString &what) {
    QQmlComponent component(&engine);
    component.setData(kFloorScene, QUrl(QStringLiteral("qrc:/bench/mapexplorerfloor.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("area"), area}, {QStringLiteral("markers"), markers}, {QStringLiteral("cacheDir"), cacheDir}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QObject *mapView = window == nullptr ? nullptr : root->property("mapView").value<QObject *>();
    if(mapView == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    if(markers)
        lmcBenchRequire([&]() { return lmcBenchCall(root.get(), "markersShown").toBool(); }, 60000,
                        QStringLiteral("the markers on the floor's map (%1)").arg(what.trimmed()));
    lmcBenchSpin(500);
    return drive(window, mapView, [&](double z) { QMetaObject::invokeMethod(root.get(), "setZoom", Q_ARG(QVariant, z)); }, what);
}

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

    QObject *mapView = explorer->property("map").value<QObject *>()->property("map").value<QObject *>();
    auto *mapItem = qobject_cast<QQuickItem *>(mapView);
    // the pointer over the map, as a hand that zooms and pans it has it: where the
    // screen leaves it at first, a tile of the list is hovered, its pin shown and
    // every marker dimmed
    QCursor::setPos(window->screen(), mapItem->mapToGlobal(QPointF(mapItem->width() / 2, mapItem->height() / 2)).toPoint());
    lmcBenchSpin(500);
    const DriveResult full = drive(window, mapView, [&](double z) { explorer->setProperty("mapZoomLevel", z); },
                                   QStringLiteral("zoom through 13 levels, then pan and zoom for 10 s"));
    std::printf("goal: p99 < 33 ms (%s), no stall > 50 ms (%s)\n", full.p99 < 33 ? "met" : "missed",
                full.stall <= 50 ? "met" : "missed");

    auto stopServer = [&]() {
        QMetaObject::invokeMethod(server, [server]() { server->close(); delete server; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
        return 0;
    };
    // "explorer" on the command line leaves the floor out, for runs that compare the explorer alone
    if(argc > 1 && std::strcmp(argv[1], "explorer") == 0)
        return stopServer();

    // the floor: the same window and map area, driven the same way, each with a disk
    // cache of its own so that its tiles come from the server as the explorer's did
    const QRectF area(mapItem->mapToScene(QPointF(0, 0)), mapItem->size());
    const QString cacheRoot = tmp.filePath(QStringLiteral("floorcache"));
    root.reset();
    lmcBenchSpin(200);
    std::printf("floor: the map item alone, %.0f x %.0f at %.0f, %.0f of the window\n", area.width(), area.height(), area.x(), area.y());
    const DriveResult alone = driveFloor(engine, area, false, cacheRoot + QStringLiteral("/alone"), QStringLiteral("  map alone"));
    std::printf("floor: the explorer's map with its markers, no list or bars\n");
    const DriveResult withMarkers = driveFloor(engine, area, true, cacheRoot + QStringLiteral("/markers"), QStringLiteral("  map and markers"));
    std::printf("p99 / median frame: explorer %.1f / %.1f ms, map and markers %.1f / %.1f ms, map alone %.1f / %.1f ms\n", full.p99,
                full.median, withMarkers.p99, withMarkers.median, alone.p99, alone.median);

    return stopServer();
}
