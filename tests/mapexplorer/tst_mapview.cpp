#include "mapexplorer/lmc_mapprojection.h"
#include "mapexplorer/lmc_maptiles.h"
#include "mapexplorer/lmc_mapview.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testtileserver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QThread>

#include <memory>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// a map of its own size in a window of its own, its tiles from `server`
struct MapInWindow {
    QQuickWindow window;
    LMCMapView *map;

    MapInWindow(const QSize &size, const QString &server, const QString &cache) {
        window.resize(size);
        map = new LMCMapView(window.contentItem());
        map->setCacheDirectory(cache);
        // made as the QML engine makes it
        auto *status = static_cast<QQmlParserStatus *>(map);
        status->classBegin();
        map->setSize(size);
        map->setTileServer(server);
        status->componentComplete();
    }
};

// bytes passed to read() and write() (files and sockets alike), from /proc/<…>/io
struct IoBytes {
    qint64 read = 0;
    qint64 written = 0;
};
IoBytes ioOf(const QString &path) {
    QFile f(path);
    IoBytes io;
    if(!f.open(QIODevice::ReadOnly))
        return io;
    for(const QByteArray &line : f.readAll().split('\n')) {
        if(line.startsWith("rchar:"))
            io.read = line.mid(6).trimmed().toLongLong();
        else if(line.startsWith("wchar:"))
            io.written = line.mid(6).trimmed().toLongLong();
    }
    return io;
}

qint64 bytesBelow(const QString &dir) {
    qint64 sum = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        it.next();
        sum += it.fileInfo().size();
    }
    return sum;
}

// A tile server on a thread of its own, so that what the client side of this process
// reads and writes can be told from what the server does.
struct ServerThread {
    QThread thread;
    QObject home;
    LMCTestTileServer *server = nullptr;
    long tid = 0;

    explicit ServerThread(LMCTestTileServer::Mode mode) {
        thread.start();
        home.moveToThread(&thread);
        QMetaObject::invokeMethod(&home, [this, mode]() {
            server = new LMCTestTileServer;
            server->setMode(mode);
            server->listen();
            tid = long(::syscall(SYS_gettid));
        }, Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(&home, [this]() { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QString address() const { return server->address(); }
    // the whole process less the server's thread
    IoBytes client() const {
        const IoBytes all = ioOf(QStringLiteral("/proc/self/io"));
        const IoBytes srv = ioOf(QStringLiteral("/proc/self/task/%1/io").arg(tid));
        return {all.read - srv.read, all.written - srv.written};
    }
};

bool near(QRgb a, QRgb b, int tol = 6) {
    return qAbs(qRed(a) - qRed(b)) <= tol && qAbs(qGreen(a) - qGreen(b)) <= tol && qAbs(qBlue(a) - qBlue(b)) <= tol;
}

}

class TestMapView : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_caches = 0;

    QString newCache() { return m_tmp.filePath(QStringLiteral("cache%1").arg(++m_caches)); }

    static LMCMapView *bareMap(const QSizeF &size, double lat, double lon, double zoom) {
        auto *map = new LMCMapView;
        map->setSize(size);
        map->setCenter(QGeoCoordinate(lat, lon));
        map->setZoomLevel(zoom);
        return map;
    }

private Q_SLOTS:

    void visibleRegion_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QList<double>>("nwse");
        QTest::newRow("Karlsruhe") << QSizeF(600, 400) << 49.01 << 8.40 << 10.0
                                   << QList<double>{49.189830, 7.988013, 48.829518, 8.811987};
        // the world no wider than the view: the whole longitude band
        QTest::newRow("world fits") << QSizeF(600, 400) << 0.0 << 0.0 << 1.2288 << QList<double>{NAN, -180, NAN, 180};
        // across the 180th meridian the west edge lies east of the east edge
        QTest::newRow("meridian") << QSizeF(600, 400) << 0.0 << 179.9 << 10.0 << QList<double>{NAN, 179.488013, NAN, -179.688013};
    }
    void visibleRegion() {
        QFETCH(QSizeF, size);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, zoom);
        QFETCH(QList<double>, nwse);
        std::unique_ptr<LMCMapView> map(bareMap(size, lat, lon, zoom));
        const QGeoRectangle r = map->visibleRegion();
        const QList<double> got{r.topLeft().latitude(), r.topLeft().longitude(), r.bottomRight().latitude(), r.bottomRight().longitude()};
        for(int i = 0; i < 4; ++i)
            if(!std::isnan(nwse[i]))
                QVERIFY2(qAbs(got[i] - nwse[i]) < 1e-6, qPrintable(QStringLiteral("%1: %2 for %3").arg(i).arg(got[i], 0, 'f', 6).arg(nwse[i], 0, 'f', 6)));
    }

    // points and coordinates map into each other, and a coordinate can be put under a point
    void pointsAndCoordinates() {
        std::unique_ptr<LMCMapView> map(bareMap(QSizeF(600, 400), 49.01, 8.40, 10));
        QCOMPARE(map->fromCoordinate(QGeoCoordinate(49.01, 8.40)), QPointF(300, 200));
        const QGeoCoordinate c = map->toCoordinate(QPointF(100, 50));
        const QPointF back = map->fromCoordinate(c);
        QVERIFY(qAbs(back.x() - 100) < 1e-6 && qAbs(back.y() - 50) < 1e-6);
        QVERIFY(!map->toCoordinate(QPointF(601, 10)).isValid());
        QVERIFY(map->toCoordinate(QPointF(601, 10), false).isValid());
        QVERIFY(std::isnan(map->fromCoordinate(QGeoCoordinate(0, 0)).x()));

        map->alignCoordinateToPoint(QGeoCoordinate(49.0, 8.5), QPointF(10, 20));
        const QPointF p = map->fromCoordinate(QGeoCoordinate(49.0, 8.5));
        QVERIFY(qAbs(p.x() - 10) < 1e-6 && qAbs(p.y() - 20) < 1e-6);

        // a pan moves the map under the pointer: what was at (310, 200) is in the middle
        map->setCenter(QGeoCoordinate(49.01, 8.40));
        const QGeoCoordinate right = map->toCoordinate(QPointF(310, 200));
        map->pan(10, 0);
        QVERIFY(qAbs(map->center().longitude() - right.longitude()) < 1e-9);

        // across the meridian the nearest copy counts
        map->setCenter(QGeoCoordinate(0, 179.99));
        QVERIFY(qAbs(map->fromCoordinate(QGeoCoordinate(0, -179.99)).x() - (300 + 0.02 / 360 * 256 * 1024)) < 1e-6);
    }

    // the smallest zoom shows the world across the longer side, and follows a resize
    void minimumZoom() {
        std::unique_ptr<LMCMapView> map(bareMap(QSizeF(600, 400), 0, 0, 5));
        QCOMPARE(map->minimumZoomLevel(), std::log2(600.0 / 256));
        map->setZoomLevel(0);
        QCOMPARE(map->zoomLevel(), std::log2(600.0 / 256));
        QSignalSpy zoomSpy(map.get(), &LMCMapView::zoomLevelChanged);
        map->setSize(QSizeF(1024, 300));
        QCOMPARE(map->minimumZoomLevel(), 2.0);
        QCOMPARE(map->zoomLevel(), 2.0);
        QCOMPARE(zoomSpy.count(), 1);
        map->setZoomLevel(25);
        QCOMPARE(map->zoomLevel(), 19.0);
        std::unique_ptr<LMCMapView> tiny(bareMap(QSizeF(100, 100), 0, 0, 0));
        QCOMPARE(tiny->minimumZoomLevel(), 0.0);
    }

    // the tiles of a view, nearest the centre first, wrapped, none beyond the poles
    void tileSet() {
        std::unique_ptr<LMCMapView> map(bareMap(QSizeF(512, 512), 0, 0, 2));
        QList<QString> keys;
        for(const LMCTileKey &k : map->visibleTiles())
            keys << QStringLiteral("%1/%2/%3").arg(k.z).arg(k.x).arg(k.y);
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, QList<QString>({"2/1/1", "2/1/2", "2/2/1", "2/2/2"}));

        // a fractional zoom draws the tiles of its whole part, scaled
        map->setZoomLevel(2.5);
        QCOMPARE(map->visibleTiles().first().z, 2);

        map->setSize(QSizeF(256, 256));
        map->setZoomLevel(3);
        map->setCenter(QGeoCoordinate(0, 180));
        QSet<int> xs;
        for(const LMCTileKey &k : map->visibleTiles())
            xs.insert(k.x);
        QCOMPARE(xs, QSet<int>({7, 0}));

        map->setCenter(QGeoCoordinate(85, 0));
        for(const LMCTileKey &k : map->visibleTiles())
            QVERIFY(k.y >= 0);
    }

    void markersPlaced() {
        std::unique_ptr<LMCMapView> map(bareMap(QSizeF(600, 400), 49.01, 8.40, 10));
        auto *inside = new LMCMapMarker(map.get());
        inside->setSize(QSizeF(20, 10));
        inside->setAnchorPoint(QPointF(10, 10));
        inside->setCoordinate(QGeoCoordinate(49.01, 8.40));
        QCOMPARE(inside->position(), QPointF(290, 190));
        QVERIFY(inside->inView());

        auto *outside = new LMCMapMarker(map.get());
        outside->setCoordinate(QGeoCoordinate(49.01, 7.0));
        QVERIFY(!outside->inView());

        // one pass per change of the view moves every marker
        map->setCenter(QGeoCoordinate(49.01, 7.0));
        QVERIFY(outside->inView());
        QVERIFY(!inside->inView());
        QCOMPARE(outside->position(), QPointF(300, 200));

        // the overlap test: a marker of 20 px whose left edge lies 20 px or more left of the map is out
        inside->setAnchorPoint(QPointF(0, 0));
        map->alignCoordinateToPoint(inside->coordinate(), QPointF(-20.5, 100));
        QVERIFY(!inside->inView());
        map->alignCoordinateToPoint(inside->coordinate(), QPointF(-19.5, 100));
        QVERIFY(inside->inView());
    }

    // Requests carry the User-Agent, two at a time, and only for the tiles in view once
    // the view is shown;
    // what arrives is drawn, and a stopped server leaves the cached tiles.
    void tilesFetchedDrawnAndCached() {
        LMCTestTileServer server;
        QVERIFY(server.listen());
        server.rememberPort();
        const QString cache = newCache();
        {
            MapInWindow w(QSize(512, 512), server.address(), cache);
            w.map->setZoomLevel(2);
            w.map->setCenter(QGeoCoordinate(0, 0));
            // the views set before the window shows are not shown: nothing is asked for them
            QCOMPARE(w.map->tiles()->running(), 0);
            w.window.show();
            QTRY_VERIFY_WITH_TIMEOUT(server.requests().size() >= 4, 10000);
            QTRY_COMPARE(w.map->tiles()->running(), 0);
            QStringList paths;
            for(const auto &r : server.requests()) {
                QCOMPARE(r.userAgent, QStringLiteral("Lumento Image Viewer"));
                paths << r.path;
            }
            // each tile in view once, and nothing else
            paths.sort();
            QCOMPARE(paths, QStringList({"/2/1/1.png", "/2/1/2.png", "/2/2/1.png", "/2/2/2.png"}));
            // tiles are decoded on workers, each in its own time
            QTRY_VERIFY(w.map->tiles()->image({2, 1, 1}) != nullptr && w.map->tiles()->image({2, 2, 2}) != nullptr);
            // tile 2/1/1 fills the top-left quarter of the view, 2/2/2 the bottom-right one
            QImage shot;
            QTRY_VERIFY_WITH_TIMEOUT((shot = w.window.grabWindow(), near(shot.pixel(100, 100), LMCTestTileServer::colourOf(2, 1, 1))
                                                                        && near(shot.pixel(400, 400), LMCTestTileServer::colourOf(2, 2, 2))),
                                     5000);
            QCOMPARE(w.map->errorText(), QString());
        }
        server.close();
        {
            MapInWindow w(QSize(512, 512), server.address(), cache);
            w.map->setZoomLevel(2);
            w.map->setCenter(QGeoCoordinate(0, 0));
            w.window.show();
            QTRY_VERIFY_WITH_TIMEOUT(w.map->tiles()->image({2, 2, 2}) != nullptr, 10000);
            QImage shot;
            QTRY_VERIFY_WITH_TIMEOUT((shot = w.window.grabWindow(), near(shot.pixel(400, 400), LMCTestTileServer::colourOf(2, 2, 2))), 5000);
        }
    }

    void twoAtATimeAndCancelled() {
        LMCTestTileServer server;
        QVERIFY(server.listen());
        server.setMode(LMCTestTileServer::Mode::Slow);
        LMCMapTiles tiles;
        tiles.setServer(server.address());
        QVector<LMCTileKey> many;
        for(int x = 0; x < 8; ++x)
            many.append({3, x, 3});
        tiles.want(many);
        QCOMPARE(tiles.running(), 2);
        QCOMPARE(tiles.queued(), 6);
        QTRY_COMPARE(server.requests().size(), 2);
        // the view moved on: what left it is not waited for, the new tiles start
        tiles.want({{3, 0, 0}, {3, 1, 0}});
        QCOMPARE(tiles.queued(), 0);
        QCOMPARE(tiles.running(), 2);
        QTRY_COMPARE(server.requests().size(), 4);
        QCOMPARE(server.requests().at(2).path, QStringLiteral("/3/0/0.png"));
        QVERIFY(server.concurrentPeak() <= 4);
    }

    // Errors leave the drawn tiles alone, say which host failed and warn once per address,
    // naming what happened.
    void failures_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("why");
        QTest::newRow("404") << int(LMCTestTileServer::Mode::NotFound) << QStringLiteral("HTTP 404");
        QTest::newRow("500") << int(LMCTestTileServer::Mode::Status500) << QStringLiteral("HTTP 500");
        QTest::newRow("garbage") << int(LMCTestTileServer::Mode::Garbage) << QStringLiteral("not an image");
        QTest::newRow("oversized") << int(LMCTestTileServer::Mode::Oversized) << QStringLiteral("tile larger than 1 MiB");
        QTest::newRow("no answer in time") << int(LMCTestTileServer::Mode::Slow) << QStringLiteral("no data for 0.5 s (timed out)");
        QTest::newRow("refused") << -1 << QStringLiteral("Connection refused");
    }
    void failures() {
        QFETCH(int, mode);
        QFETCH(QString, why);
        LMCTestTileServer server;
        QVERIFY(server.listen());
        const QString address = server.address();
        if(mode < 0)
            server.close();
        else
            server.setMode(LMCTestTileServer::Mode(mode));
        LMCMapTiles tiles;
        tiles.setTransferTimeout(500);
        QSignalSpy ready(&tiles, &LMCMapTiles::tileReady);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to load map tiles from \"http://127\\.0\\.0\\.1[^\"]*\" : \"%1\"$")
                                                                   .arg(QRegularExpression::escape(why))));
        tiles.setServer(address);
        tiles.want({{1, 0, 0}, {1, 1, 0}});
        QTRY_COMPARE_WITH_TIMEOUT(tiles.errorText(), QStringLiteral("Map tiles could not be loaded from 127.0.0.1"), 10000);
        QCOMPARE(ready.count(), 0);
        QVERIFY(tiles.image({1, 0, 0}) == nullptr);
        // the retry waits: no storm of requests at the failing server
        if(mode >= 0) {
            const int asked = int(server.requests().size());
            QTest::qWait(300);
            QCOMPARE(int(server.requests().size()), asked);
        }
    }

    // A 512-px tile is taken (high-DPI servers); anything larger is refused.
    void tileSizes() {
        LMCTestTileServer server;
        QVERIFY(server.listen());
        server.setMode(LMCTestTileServer::Mode::Tile512);
        LMCMapTiles tiles;
        tiles.setServer(server.address());
        tiles.want({{0, 0, 0}});
        QTRY_VERIFY(tiles.image({0, 0, 0}) != nullptr);
        QCOMPARE(tiles.image({0, 0, 0})->size(), QSize(512, 512));
    }

    // An opaque tile is kept without alpha (drawn without blending); one with clear
    // parts keeps them, so the map's background shows there.
    void tileTransparency_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("opaque") << int(LMCTestTileServer::Mode::Tiles) << false;
        QTest::newRow("left half clear") << int(LMCTestTileServer::Mode::LeftHalfClear) << true;
    }
    void tileTransparency() {
        QFETCH(int, mode);
        QFETCH(bool, alpha);
        LMCTestTileServer server;
        QVERIFY(server.listen());
        server.setMode(LMCTestTileServer::Mode(mode));
        LMCMapTiles tiles;
        tiles.setServer(server.address());
        tiles.want({{0, 0, 0}});
        QTRY_VERIFY(tiles.image({0, 0, 0}) != nullptr);
        const QImage *img = tiles.image({0, 0, 0});
        QCOMPARE(img->hasAlphaChannel(), alpha);
        QCOMPARE(qAlpha(img->pixel(10, 128)), alpha ? 0 : 255);
        QCOMPARE(QColor(img->pixel(250, 128)).rgb(), LMCTestTileServer::colourOf(0, 0, 0));
    }

    // The background is drawn only where no opaque tile covers the map: it must
    // still show past the world's edge, through a tile's clear parts and before any
    // tile came, and a full cover of opaque tiles must show the tiles.
    void backgroundWhereNoOpaqueTile_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("server");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("background");
        const int tiles = int(LMCTestTileServer::Mode::Tiles);
        QTest::newRow("covered by opaque tiles") << tiles << true << 0.0 << QPoint(100, 100) << false;
        QTest::newRow("past the northern edge") << tiles << true << 85.0 << QPoint(256, 20) << true;
        QTest::newRow("tile with a clear half") << int(LMCTestTileServer::Mode::LeftHalfClear) << true << 0.0 << QPoint(20, 100) << true;
        QTest::newRow("no tile came") << tiles << false << 0.0 << QPoint(100, 100) << true;
    }
    void backgroundWhereNoOpaqueTile() {
        QFETCH(int, mode);
        QFETCH(bool, server);
        QFETCH(double, latitude);
        QFETCH(QPoint, pixel);
        QFETCH(bool, background);
        LMCTestTileServer tileServer;
        QVERIFY(tileServer.listen());
        tileServer.setMode(LMCTestTileServer::Mode(mode));
        MapInWindow w(QSize(512, 512), server ? tileServer.address() : QString(), newCache());
        w.map->setZoomLevel(1);
        w.map->setCenter(QGeoCoordinate(latitude, 0));
        w.window.show();
        if(server)
            QTRY_VERIFY_WITH_TIMEOUT(w.map->tiles()->image({1, 0, 0}) != nullptr && w.map->tiles()->image({1, 1, 0}) != nullptr, 10000);
        const QRgb want = background ? w.map->backgroundColor().rgb() : LMCTestTileServer::colourOf(1, 0, 0);
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = w.window.grabWindow(), near(shot.pixel(pixel), want)), 5000);
    }

    // A server that answers each tile with 100 MB in chunked encoding: what is read
    // stops near the cap and nothing of it reaches the disk cache.
    void chunkedHugeTiles() {
        QVERIFY2(QFile::exists(QStringLiteral("/proc/self/io")), "no I/O accounting in /proc");
        ServerThread st(LMCTestTileServer::Mode::ChunkedHuge);
        const QString cache = newCache();
        LMCMapTiles tiles;
        tiles.setCacheDirectory(cache);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to load map tiles from .* : \"tile larger than 1 MiB\"$")));
        const IoBytes before = st.client();
        tiles.setServer(st.address());
        tiles.want({{1, 0, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!tiles.errorText().isEmpty() && tiles.running() == 0, 60000);
        // what the network thread might still take after the abort counts too (the retry waits a second)
        QTest::qWait(500);
        const IoBytes after = st.client();
        const qint64 read = after.read - before.read;
        const qint64 written = after.written - before.written;
        const qint64 kept = bytesBelow(cache);
        qInfo("one 100 MB chunked tile: %lld bytes read, %lld bytes written, %lld bytes in the cache folder", read, written, kept);
        // how much the network thread takes before the abort lands depends on the load
        // (under 2 MB here alone, 9 MB once with six runs on two processors): what counts
        // is that the tile is given up long before the server's 100 MB
        QVERIFY2(read < LMCTestTileServer::hugeTileBytes / 5, qPrintable(QString::number(read)));
        QVERIFY2(written < 2 * 1024 * 1024, qPrintable(QString::number(written)));
        QVERIFY2(kept < 2 * 1024 * 1024, qPrintable(QString::number(kept)));
        QVERIFY(tiles.image({1, 0, 0}) == nullptr);
    }

    void unusableAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("no placeholders") << QStringLiteral("https://tiles.example/tile.png");
        QTest::newRow("no %y") << QStringLiteral("https://tiles.example/%z/%x.png");
        QTest::newRow("file") << QStringLiteral("file:///tmp/%z/%x/%y.png");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/%z/%x/%y.png");
    }
    void unusableAddresses() {
        QFETCH(QString, address);
        QVERIFY(!LMCMapTiles::isUsableAddress(address));
        LMCMapTiles tiles;
        tiles.setServer(QStringLiteral("http://127.0.0.1:1/%z/%x/%y.png"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to load map tiles from")));
        tiles.setServer(address);
        tiles.want({{0, 0, 0}});
        QCOMPARE(tiles.running(), 0);
        QCOMPARE(tiles.errorText(), QStringLiteral("No usable map tile server is set"));
    }
};

LUMENTO_TEST_MAIN(TestMapView)
#include "tst_mapview.moc"
