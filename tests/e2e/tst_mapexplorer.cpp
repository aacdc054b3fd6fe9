#include "lmc_e2e.h"
#include "../helpers/lmc_testexiv2.h"
#include "../helpers/lmc_testtileserver.h"

#include <QScopeGuard>
#include <QTcpServer>

using namespace lmce2e;

// The map explorer as a new user meets it, against a tile server on loopback: its key
// opens it in a window of its own, the map draws the server's tiles (asked for with the
// program's User-Agent) with the folder's three located images as one marker "3",
// Escape closes it; with the server gone, a second start still draws the tiles it
// fetched before.
//
// Where things stand is read off the screen: the server draws a black cross at each
// mark below, a marker is a white frame of 68 px around its thumbnail (every picture
// has a colour of its own), the pin is red. The test follows the map's camera as the
// user moves it (Web Mercator about the map's middle) and finds every cross where
// the camera puts it, the markers on them.
class TestMapExplorer : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    LMCTestTileServer m_server;
    QString m_dir, m_first;
    // the pictures a, b, c (located) and d (not): green, purple, amber, cyan
    const QRgb m_colour = 0xff30a030;
    const QRgb m_colourB = 0xff8040c0;
    const QRgb m_colourC = 0xffe0a020;
    const QRgb m_colourD = 0xff20c0c0;
    // the pictures added to the folder in a check: e far off, m between a and b
    const QRgb m_colourE = 0xffc03070;
    const QRgb m_colourM = 0xff3060c0;
    static constexpr double latA = 48.003, latB = 48.009, latC = 50.0, lon = 8.0;

    struct Camera {
        double lat = 0, lon = 0, zoom = 0;
    };

    // where the map item lies on the screen: the left half of the explorer's window
    // above the tweaks bar
    struct View {
        QRect win;
        QRectF map;
        QPointF middle() const { return map.center(); }
        QRectF list() const {
            const double left = map.right() + 8;
            return QRectF(left, win.top(), win.right() + 1 - left, win.height() - 50);
        }
    };

    QString view(View &v) const {
        const QRect named = m_e2e->windowNamed(QStringLiteral("Map explorer"));
        if(!named.isValid())
            return QStringLiteral("no window \"Map explorer\"");
        // where its inside lies, the frame's offset included
        v.win = named;
        for(const QRect &r : m_e2e->programWindows())
            if(r.size() == named.size())
                v.win = r;
        v.map = QRectF(v.win.left(), v.win.top(), v.win.width() / 2.0, v.win.height() - 50);
        return QString();
    }

    // the camera the explorer resets to: the middle of the positions, a quarter of
    // the way from the smallest zoom to the largest
    static Camera overview(const View &v, const QList<QPointF> &positions) {
        double n = -999, s = 999, w = 999, e = -999;
        for(const QPointF &p : positions) {
            n = std::max(n, p.x());
            s = std::min(s, p.x());
            e = std::max(e, p.y());
            w = std::min(w, p.y());
        }
        const double minZoom = LMCMapProjection::minimumZoomFor(v.map.size());
        if(positions.isEmpty())
            return {0, 0, minZoom};
        return {(n + s) / 2, (w + e) / 2, (19 - minZoom) * 0.25};
    }

    static QPointF screenOf(const View &v, const Camera &c, double lat, double lon) {
        return v.middle() + LMCMapProjection::toWorld(lat, lon, c.zoom) - LMCMapProjection::toWorld(c.lat, c.lon, c.zoom);
    }

    // the camera after the map was dragged by `d` on the screen
    static Camera dragged(const Camera &c, QPointF d) {
        const QPointF pos = LMCMapProjection::fromWorld(LMCMapProjection::toWorld(c.lat, c.lon, c.zoom) - d, c.zoom);
        return {pos.x(), pos.y(), c.zoom};
    }

    static bool dark(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 110; }

    // The middle of the cross around `approx` (within about 10 px), read off its arms
    // just outside a marker's body standing on it: the rows of the arms to its left and
    // right, the columns of those above and below.
    static QString crossAt(const QImage &img, QPointF approx, QPointF &found) {
        const int ax = qRound(approx.x()), ay = qRound(approx.y());
        long sumY = 0, sumX = 0;
        int left = 0, right = 0, up = 0, down = 0;
        for(int d = 37; d <= 62; ++d)
            for(int o = -14; o <= 14; ++o) {
                if(dark(at(img, QPoint(ax - d, ay + o)))) { ++left; sumY += ay + o; }
                if(dark(at(img, QPoint(ax + d, ay + o)))) { ++right; sumY += ay + o; }
                if(dark(at(img, QPoint(ax + o, ay - d)))) { ++up; sumX += ax + o; }
                if(dark(at(img, QPoint(ax + o, ay + d)))) { ++down; sumX += ax + o; }
            }
        if(left < 20 || right < 20 || up < 20 || down < 20)
            return QStringLiteral("no cross near (%1,%2): its arms show left %3, right %4, above %5, below %6 dark pixels")
                .arg(ax).arg(ay).arg(left).arg(right).arg(up).arg(down);
        found = QPointF(double(sumX) / (up + down), double(sumY) / (left + right));
        return QString();
    }

    struct Marker {
        QRect frame;
        QPoint middle() const { return frame.center(); }
    };

    // The markers in the map: white frames of about 68 px (the count's white digits
    // and the boxes along the bottom edge are not).
    static QList<Marker> markersIn(const QImage &img, const QRectF &map) {
        const QRect area = map.toRect().adjusted(0, 0, 0, -40).intersected(img.rect());
        QVector<uchar> seen(area.width() * area.height(), 0);
        const auto white = [&](int x, int y) { return near(img.pixel(x, y), 0xffffffff, 8); };
        QList<Marker> found;
        QVector<QPoint> stack;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(int x = area.left(); x <= area.right(); ++x) {
                uchar &s0 = seen[(y - area.top()) * area.width() + x - area.left()];
                if(s0 || !white(x, y))
                    continue;
                s0 = 1;
                QRect box(x, y, 1, 1);
                stack = {QPoint(x, y)};
                while(!stack.isEmpty()) {
                    const QPoint p = stack.takeLast();
                    box = box.united(QRect(p, QSize(1, 1)));
                    for(const QPoint q : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                        if(!area.contains(q))
                            continue;
                        uchar &s = seen[(q.y() - area.top()) * area.width() + q.x() - area.left()];
                        if(!s && white(q.x(), q.y())) {
                            s = 1;
                            stack.append(q);
                        }
                    }
                }
                if(box.width() >= 62 && box.width() <= 74 && box.height() >= 62 && box.height() <= 74)
                    found.append({box});
            }
        return found;
    }

    // the count's blue bubble over a marker's top right corner
    static bool bubbled(const QImage &img, const Marker &m) {
        const QRect corner(m.frame.right() - 30, m.frame.top() - 12, 45, 30);
        return share(img, corner, 0xff0088ff, 1, 30) > 0.1;
    }

    struct Expect {
        QString name;
        double lat, lon;
        // the thumbnail of the marker standing on it; 0: no marker
        QRgb thumb;
        bool bubble;
    };

    // Every expected mark where the camera puts it, each marker on its mark with its
    // thumbnail and bubble (or none), and no other marker.
    static QString standing(const QImage &img, const View &v, const Camera &c, const QList<Expect> &expected,
                            QHash<QString, QPointF> *marks = nullptr) {
        const QList<Marker> markers = markersIn(img, v.map);
        int wanted = 0;
        for(const Expect &e : expected) {
            const QPointF p = screenOf(v, c, e.lat, e.lon);
            QPointF cross;
            const QString missing = crossAt(img, p, cross);
            if(!missing.isEmpty())
                return QStringLiteral("%1: %2").arg(e.name, missing);
            if((cross - p).manhattanLength() > 6)
                return QStringLiteral("%1: the cross is at (%2,%3), the camera puts it at (%4,%5)")
                    .arg(e.name).arg(cross.x(), 0, 'f', 1).arg(cross.y(), 0, 'f', 1).arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
            if(marks != nullptr)
                marks->insert(e.name, cross);
            if(e.thumb == 0)
                continue;
            ++wanted;
            const Marker *on = nullptr;
            for(const Marker &m : markers)
                if((QPointF(m.frame.topLeft()) + QPointF(m.frame.width() - 1, m.frame.height() - 1) / 2 - cross).manhattanLength() <= 5)
                    on = &m;
            if(on == nullptr)
                return QStringLiteral("%1: no marker on the cross at (%2,%3); %4 markers").arg(e.name).arg(cross.x()).arg(cross.y()).arg(markers.size());
            if(!near(at(img, on->middle()), e.thumb, 30))
                return QStringLiteral("%1: the marker shows %2, not %3").arg(e.name, describe(img, {on->middle()}), hex(e.thumb));
            if(bubbled(img, *on) != e.bubble)
                return QStringLiteral("%1: the marker %2 a count").arg(e.name, e.bubble ? QStringLiteral("lacks") : QStringLiteral("has"));
        }
        if(markers.size() != wanted) {
            QStringList at;
            for(const Marker &m : markers)
                at << rectText(m.frame);
            return QStringLiteral("expected %1 markers, found %2: %3").arg(wanted).arg(markers.size()).arg(at.join(QStringLiteral(", ")));
        }
        return QString();
    }

    // The list's tiles from the top left in the order of `colours`, and after them no
    // tile; the unlocated picture nowhere.
    QString listed(const QImage &img, const View &v, const QList<QRgb> &colours) const {
        const QRectF list = v.list();
        const int columns = std::max(1, int(list.width() / 110));
        const double cell = list.width() / columns;
        for(int i = 0; i <= colours.size() && i < 2 * columns; ++i) {
            const QPoint p(qRound(list.left() + (i % columns + 0.5) * cell), qRound(list.top() + 1 + (i / columns) * 110 + 35));
            const QRgb c = at(img, p);
            if(i < colours.size() && !near(c, colours[i], 30))
                return QStringLiteral("tile %1 shows %2, expected %3").arg(i).arg(describe(img, {p}), hex(colours[i]));
            if(i == colours.size())
                for(const QRgb other : {m_colour, m_colourB, m_colourC, m_colourD, m_colourE, m_colourM})
                    if(near(c, other, 30))
                        return QStringLiteral("a tile after the last: %1").arg(describe(img, {p}));
        }
        if(share(img, list.toRect(), m_colourD, 4, 30) > 0)
            return QStringLiteral("the picture without a position is listed");
        return QString();
    }

    // The list's tweaks bar ends inside the window: its last text (the check box's) is
    // followed by the bar's own colour up to the window's edge, not cut off there.
    static QString barWhole(const QImage &img, const View &v) {
        const QRect bar(qRound(v.list().left()), v.win.bottom() - 40, qRound(v.list().width()), 30);
        int last = -1;
        for(int x = bar.left(); x <= bar.right(); ++x)
            for(int y = bar.top(); y <= bar.bottom(); ++y)
                if(qGray(at(img, QPoint(x, y))) > 170)
                    last = x;
        if(last < 0)
            return QStringLiteral("no text in the list's bar at %1").arg(rectText(bar));
        if(last > bar.right() - 6)
            return QStringLiteral("the list's bar is cut off: its text runs to x %1, the window ends at %2").arg(last).arg(v.win.right());
        return QString();
    }

    // the lowest pixels of the red pin in `r`: its tip
    static QString pinTip(const QImage &img, const QRect &r, QPointF &tip) {
        const QRect area = r.intersected(img.rect());
        for(int y = area.bottom(); y >= area.top(); --y) {
            int n = 0;
            long sx = 0;
            for(int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                if(near(c, 0xffd7261e, 40) || near(c, 0xff8e130e, 40)) {
                    ++n;
                    sx += x;
                }
            }
            if(n > 0) {
                tip = QPointF(double(sx) / n, y);
                return QString();
            }
        }
        return QStringLiteral("no pin in %1").arg(rectText(r));
    }

    // The settings manager (P) at its last category ("Other") and that one's last page
    // ("Map explorer"); the address typed into the page's first line (the first long box
    // of the lines' colour) and applied (Ctrl+S). The manager stays open.
    QString typeTileServer(const QString &address) {
        const QRgb line = 0xff272727;
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(300, 900)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("P opens the settings manager"), 20000, [this](const QImage &img) {
            return pictureShown(img).isEmpty() ? QStringLiteral("the picture still shows") : QString();
        }));
        m_e2e->settled();
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+Up")));
        m_e2e->settled();
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+shift+Tab")));
        m_e2e->settled();
        QPoint field;
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the page \"Map explorer\" with its address line"), 20000, [&](const QImage &img) -> QString {
            for(int y = 60; y < 800; ++y)
                for(const Run &r : runsAlong(img, y, {line}, 400, 3))
                    if(r.from > 300 && !runsAlong(img, y + 20, {line}, 400, 3).isEmpty()) {
                        field = QPoint(r.from + 60, y + 15);
                        return QString();
                    }
            return QStringLiteral("no long box of the lines' colour right of the tabs");
        }));
        LMC_E2E_RETURN(m_e2e->clickAt(field));
        QTest::qWait(300);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), address}));
        QTest::qWait(300);
        return m_e2e->key(QStringLiteral("ctrl+s"));
    }

    // the shortcut opens the explorer; its map settled with the folder's markers
    QString openExplorer(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("m")));
        return m_e2e->waitFor(step, 30000, [](const QImage &img) { return explorerShown(img); });
    }

    // at the overview the one marker "3" (a's thumbnail, a count) on the cross where
    // the three meet, and no other marker
    QString overviewMarker(const QString &step) {
        View v;
        LMC_E2E_RETURN(view(v));
        const Camera cam = overview(v, {{latA, lon}, {latB, lon}, {latC, lon}});
        return m_e2e->waitFor(step, 15000, [&](const QImage &img) {
            return standing(img, v, cam, {{QStringLiteral("48 N 8 E"), 48.0, lon, m_colour, true}});
        });
    }

    QString launchAt(const QString &file, const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 60000, [this](const QImage &img) { return pictureShown(img); }));
        return m_e2e->waitForFocus(step + QStringLiteral(": the keyboard"), 20000);
    }

    // the pointer at `p`, pressed, moved by `d` in steps as a hand drags, released
    QString dragBy(QPoint p, QPoint d) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QStringList args{QStringLiteral("mousedown"), QStringLiteral("1")};
        for(int i = 1; i <= 10; ++i)
            args << QStringLiteral("mousemove") << QString::number(p.x() + d.x() * i / 10) << QString::number(p.y() + d.y() * i / 10)
                 << QStringLiteral("sleep") << QStringLiteral("0.03");
        args << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
        LMC_E2E_RETURN(m_e2e->xdo(args));
        return m_e2e->pointTo(p + d);
    }

    static QStringList gps(double lat, double lon) {
        const auto dms = [](double v) {
            const double a = std::abs(v);
            const int d = int(a);
            const int m = int((a - d) * 60);
            const int s100 = int(std::lround(((a - d) * 60 - m) * 60 * 100));
            return QStringLiteral("%1/1 %2/1 %3/100").arg(d).arg(m).arg(s100);
        };
        return {QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef ") + (lat < 0 ? "S" : "N"),
                QStringLiteral("set Exif.GPSInfo.GPSLatitude ") + dms(lat),
                QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef ") + (lon < 0 ? "W" : "E"),
                QStringLiteral("set Exif.GPSInfo.GPSLongitude ") + dms(lon)};
    }

    static QString photo(const QString &path, const QStringList &tags, QRgb colour) {
        if(!solid(QSize(800, 600), QColor(colour)).save(path, "JPEG", 95))
            return QStringLiteral("cannot write ") + path;
        if(!tags.isEmpty() && !lmcExiv2Modify(path, tags))
            return QStringLiteral("exiv2 failed on ") + path;
        return QString();
    }

    QString pictureShown(const QImage &img) const {
        const QRect client = m_e2e->windowGeometry();
        const QPoint c = client.center();
        return near(at(img, c), m_colour) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(img, {c}));
    }

    // the box of what shows tiles of the loopback server (pastel: saturation 90 of 255
    // at value 230, a hue per tile), and how many sampled pixels lie in it
    static QRect tilesOn(const QImage &img, int &hits) {
        hits = 0;
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for(int y = 0; y < img.height(); y += 8)
            for(int x = 0; x < img.width(); x += 8) {
                const QColor c = QColor::fromRgb(img.pixel(x, y));
                if(std::abs(c.hsvSaturation() - 90) > 6 || std::abs(c.value() - 230) > 6)
                    continue;
                ++hits;
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
        return hits == 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
    }

    // wherever its window stands: the map's tiles, and on them a marker (a white frame
    // around its thumbnail) with its blue count bubble
    static QString explorerShown(const QImage &img) {
        int hits = 0;
        const QRect map = tilesOn(img, hits);
        if(hits < 1500)
            return QStringLiteral("expected the map's tiles, %1 sampled pixels show them").arg(hits);
        const double white = share(img, map, 0xffffffff, 2, 8);
        const double bubble = share(img, map, 0xff0088ff, 2, 20);
        if(white <= 0 || bubble <= 0)
            return QStringLiteral("expected a marker with its count on the map at %1,%2 %3x%4, white %5 and blue %6 of it")
                .arg(map.x()).arg(map.y()).arg(map.width()).arg(map.height()).arg(white).arg(bubble);
        return QString();
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        LMC_E2E_TOOLS(QStringLiteral("exiv2"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_mapexplorer"));
        const QString dir = m_e2e->folder(QStringLiteral("trip"));
        m_dir = dir;
        m_first = dir + QStringLiteral("/a.jpg");
        // two 0.006 degrees apart, one about two degrees away, one without a position
        QCOMPARE(photo(m_first, gps(latA, lon), m_colour), QString());
        QCOMPARE(photo(dir + QStringLiteral("/b.jpg"), gps(latB, lon), m_colourB), QString());
        QCOMPARE(photo(dir + QStringLiteral("/c.jpg"), gps(latC, lon), m_colourC), QString());
        QCOMPARE(photo(dir + QStringLiteral("/d.jpg"), {}, m_colourD), QString());
        // where the three cluster at the overview, each picture, the one added later, 0 0
        for(const auto &[la, lo] : QList<QPair<double, double>>{{48.0, 8.0}, {latA, lon}, {latB, lon}, {latC, lon}, {44.0, 2.0}, {0.0, 0.0}})
            m_server.addMark(la, lo);
        QVERIFY(m_server.listen());
        m_server.rememberPort();

        LMC_E2E(m_e2e->start());
        // a first start makes the databases; then the tile server and the key
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first start"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("mapview"), QStringLiteral("TileServer"), m_server.address(), QStringLiteral("string")}}));
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("M"), QStringLiteral("__showMapExplorer")}}));
    }

    void showAndClose() {
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 20000));
        QTest::qWait(2000);
        m_server.clearRequests();
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the map with its marker"), 30000, [](const QImage &img) { return explorerShown(img); }));
        const auto requests = m_server.requests();
        QVERIFY(!requests.isEmpty());
        for(const auto &r : requests)
            QCOMPARE(r.userAgent, QStringLiteral("Lumento Image Viewer"));
        // the first view, the map untouched: the list filled, its bar whole in the window
        View v;
        LMC_E2E(view(v));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first view's list: a, b, c"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first view's bars whole"), 10000, [&](const QImage &img) { return barWhole(img, v); }));

        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed by Escape"), 20000, [this](const QImage &img) { return pictureShown(img); }));
        m_e2e->stopProgram();
    }

    // A double click on the list's second tile (b.jpg, in path order) shows that image
    // in the main view and closes the explorer.
    void doubleClickLoads() {
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown for the list"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard for the list"), 20000));
        QTest::qWait(2000);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the map before the list"), 30000, [](const QImage &img) { return explorerShown(img); }));
        // the tiles come after the map: a click before them meets the empty list
        View v;
        LMC_E2E(view(v));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list to click: a, b, c"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        const QRect win = m_e2e->windowNamed(QStringLiteral("Map explorer"));
        QVERIFY2(win.isValid(), "no window \"Map explorer\"");
        // the list fills the right pane from its top: rows of 110 px, columns sharing the width
        const double listLeft = win.left() + win.width() / 2.0 + 4;
        const double listWidth = win.right() - listLeft;
        const double cell = listWidth / std::max(1, int(listWidth / 110));
        const QPoint second(int(listLeft + 1.5 * cell), win.top() + 1 + 55);
        LMC_E2E(m_e2e->pointTo(second));
        QTest::qWait(300);
        LMC_E2E(m_e2e->click(1, 2));
        QDeadlineTimer dl(20000);
        while(!dl.hasExpired() && (m_e2e->windowNamed(QStringLiteral("Map explorer")).isValid()
                                   || !m_e2e->windowNamed(QStringLiteral("b.jpg | Lumento")).isValid()))
            QTest::qWait(200);
        QVERIFY2(!m_e2e->windowNamed(QStringLiteral("Map explorer")).isValid(), "the explorer is still open");
        QVERIFY2(m_e2e->windowNamed(QStringLiteral("b.jpg | Lumento")).isValid(), "the main view does not show b.jpg");
        m_e2e->stopProgram();
    }

    // The map as the user moves it. The overview: one marker "3" (a's thumbnail, a
    // count) on the cross where the three meet, the list a, b, c in path order; a click
    // on the marker: one level in toward it, where the count splits into a and b's
    // marker and c's own. The wheel zooms about the middle by 0.375 a notch, a drag
    // moves every cross with the pointer, a double click doubles their distances from
    // the middle. Hovering a tile puts the pin's tip on its picture's cross and dims
    // the markers; a click glides the map there. Zoomed in to detail level 1, a and b
    // stand apart on their own crosses with their own thumbnails.
    void markersAndGestures() {
        // the check before left the pointer on a list tile, where the explorer opens again:
        // its hover would put the pin on the map and dim the markers
        LMC_E2E(m_e2e->pointTo(QPoint(200, 540)));
        LMC_E2E(launchAt(m_first, QStringLiteral("the picture shown for the gestures")));
        QTest::qWait(1000);
        LMC_E2E(openExplorer(QStringLiteral("the explorer for the gestures")));
        View v;
        LMC_E2E(view(v));
        Camera cam = overview(v, {{latA, lon}, {latB, lon}, {latC, lon}});
        QHash<QString, QPointF> marks;
        const auto wait = [&](const QString &step, const QList<Expect> &expected) {
            return m_e2e->waitFor(step, 15000, [&](const QImage &img) { return standing(img, v, cam, expected, &marks); });
        };
        // and the map has come to rest with `name` in its middle (it glides there)
        const auto atMiddle = [&](const QString &step, const QList<Expect> &expected, const QString &name) {
            return m_e2e->waitFor(step, 15000, [&](const QImage &img) {
                const QString off = standing(img, v, cam, expected, &marks);
                if(!off.isEmpty())
                    return off;
                const double from = (marks.value(name) - v.middle()).manhattanLength();
                return from <= 4 ? QString() : QStringLiteral("%1 stands %2 px from the middle").arg(name).arg(from);
            });
        };

        LMC_E2E(wait(QStringLiteral("one marker 3 on the cross at 48 N 8 E"), {{QStringLiteral("48 N 8 E"), 48.0, lon, m_colour, true}}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list: a, b, c in path order"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));

        // the marker's click: its cluster's position at the middle, one level in
        LMC_E2E(m_e2e->clickAt(v.middle().toPoint() + (screenOf(v, cam, 48.0, lon) - v.middle()).toPoint()));
        cam = {48.0, lon, cam.zoom + 1};
        const QList<Expect> split{{QStringLiteral("a and b"), 48.0, lon, m_colour, true}, {QStringLiteral("c"), latC, lon, m_colourC, false}};
        LMC_E2E(atMiddle(QStringLiteral("the marker's click: one level in toward it"), split, QStringLiteral("a and b")));

        // two notches of the wheel over the map, away from the markers
        const QPoint aside = (v.middle() + QPointF(150, 150)).toPoint();
        LMC_E2E(m_e2e->pointTo(aside));
        QTest::qWait(200);
        const QHash<QString, QPointF> beforeWheel = marks;
        LMC_E2E(m_e2e->click(4, 2));
        cam.zoom += 0.75;
        LMC_E2E(wait(QStringLiteral("the wheel zooms in by 0.75"), split));
        {
            const double was = QLineF(beforeWheel.value(QStringLiteral("a and b")), beforeWheel.value(QStringLiteral("c"))).length();
            const double now = QLineF(marks.value(QStringLiteral("a and b")), marks.value(QStringLiteral("c"))).length();
            QVERIFY2(std::abs(now / was - std::exp2(0.75)) < 0.04, qPrintable(QStringLiteral("the crosses' distance grew %1 times").arg(now / was)));
        }

        const QHash<QString, QPointF> beforeDrag = marks;
        const QPoint by(-60, 40);
        LMC_E2E(dragBy(aside, by));
        cam = dragged(cam, by);
        LMC_E2E(wait(QStringLiteral("a drag moves the map with the pointer"), split));
        for(const QString &k : {QStringLiteral("a and b"), QStringLiteral("c")}) {
            const QPointF moved = marks.value(k) - beforeDrag.value(k);
            QVERIFY2((moved - QPointF(by)).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1 moved by (%2,%3)").arg(k).arg(moved.x()).arg(moved.y())));
        }

        const QHash<QString, QPointF> beforeDouble = marks;
        LMC_E2E(m_e2e->pointTo(aside));
        QTest::qWait(200);
        LMC_E2E(m_e2e->click(1, 2));
        cam.zoom += 1;
        LMC_E2E(wait(QStringLiteral("a double click zooms in by one"), split));
        for(const QString &k : {QStringLiteral("a and b"), QStringLiteral("c")}) {
            const QPointF was = beforeDouble.value(k) - v.middle(), now = marks.value(k) - v.middle();
            QVERIFY2((now - 2 * was).manhattanLength() <= 6,
                     qPrintable(QStringLiteral("%1 from the middle: (%2,%3), before (%4,%5)").arg(k).arg(now.x()).arg(now.y()).arg(was.x()).arg(was.y())));
        }

        // the list follows the area shown: still all three
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list after the gestures"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        const QRectF list = v.list();
        const double cell = list.width() / std::max(1, int(list.width() / 110));
        const auto tile = [&](int i) { return QPoint(qRound(list.left() + (i + 0.5) * cell), qRound(list.top() + 40)); };
        const auto pinOn = [&](const QString &k) {
            return [&, k](const QImage &img) -> QString {
                const QPointF mark = marks.value(k);
                QPointF tip;
                const QString none = pinTip(img, QRectF(mark - QPointF(60, 80), QSizeF(130, 100)).toRect(), tip);
                if(!none.isEmpty())
                    return none;
                if((tip - mark).manhattanLength() > 5)
                    return QStringLiteral("the pin's tip at (%1,%2), the cross of %3 at (%4,%5)").arg(tip.x()).arg(tip.y()).arg(k).arg(mark.x()).arg(mark.y());
                // dimmed: the markers' frames are no longer white
                if(!markersIn(img, v.map).isEmpty())
                    return QStringLiteral("the markers are not dimmed");
                return QString();
            };
        };
        LMC_E2E(m_e2e->pointTo(tile(2)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("hovering c's tile: the pin on c's cross, the markers dimmed"), 10000, pinOn(QStringLiteral("c"))));
        // its tool tip (the palette's pale yellow) comes over the list and leaves the pin be
        LMC_E2E(m_e2e->waitFor(QStringLiteral("c's tool tip over the list, the pin still on c's cross"), 10000, [&](const QImage &img) -> QString {
            const QRect tip = boxOf(img, v.list().toRect(), 0xffffffdc, 3);
            if(tip.width() < 150 || tip.height() < 100)
                return QStringLiteral("no tool tip over the list: %1 of its colour").arg(rectText(tip));
            const double over = share(img, v.map.toRect(), 0xffffffdc, 2, 3);
            if(over > 0.002)
                return QStringLiteral("the tool tip covers %1 of the map").arg(over);
            return pinOn(QStringLiteral("c"))(img);
        }));
        LMC_E2E(m_e2e->pointTo(tile(0)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("hovering a's tile: the pin on a's cross"), 10000, pinOn(QStringLiteral("a and b"))));
        LMC_E2E(m_e2e->pointTo(aside));
        LMC_E2E(wait(QStringLiteral("the pointer off the list: no pin, the markers bright"), split));

        // a click on a tile: the map glides to its picture, at half the largest zoom
        LMC_E2E(m_e2e->clickAt(tile(0)));
        LMC_E2E(m_e2e->pointTo(aside));
        cam = {latA, lon, 9};
        LMC_E2E(wait(QStringLiteral("a click on a's tile takes the map to a"), {{QStringLiteral("a and b"), 48.0, lon, m_colour, true}}));

        // six double clicks from 9: zoom 15, detail level 1, where a and b stand apart
        for(int i = 0; i < 6; ++i) {
            LMC_E2E(m_e2e->click(1, 2));
            cam.zoom += 1;
            m_e2e->settled();
        }
        LMC_E2E(wait(QStringLiteral("at detail level 1 a and b on their own crosses"),
                     {{QStringLiteral("a"), latA, lon, m_colour, false}, {QStringLiteral("b"), latB, lon, m_colourB, false},
                      {QStringLiteral("48 N 8 E"), 48.0, lon, 0, false}}));

        // shown again, the map is back at the overview; there a click on c's tile
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed by Escape"), 20000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(openExplorer(QStringLiteral("the explorer shown again")));
        cam = overview(v, {{latA, lon}, {latB, lon}, {latC, lon}});
        LMC_E2E(wait(QStringLiteral("the overview again"), {{QStringLiteral("48 N 8 E"), 48.0, lon, m_colour, true}}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list of the overview again"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        // the list refilters 500 ms after the map last reported its area, which it does
        // every 500 ms: a click lands on a tile that stays
        m_e2e->settled();
        QTest::qWait(1200);
        LMC_E2E(m_e2e->clickAt(tile(2)));
        LMC_E2E(m_e2e->pointTo(aside));
        cam = {latC, lon, 9};
        LMC_E2E(atMiddle(QStringLiteral("a click on c's tile takes the map to c"), {{QStringLiteral("c"), latC, lon, m_colourC, false}}, QStringLiteral("c")));

        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed after the gestures"), 20000, [this](const QImage &img) { return pictureShown(img); }));
        m_e2e->stopProgram();
    }

    // A picture added to the folder while the explorer is hidden is read at its next
    // showing: its own marker on its cross, its tile after c's. An image of a folder
    // without positions: the list's message, no marker, the map at 0 0 (where the four
    // tiles of the middle meet).
    void newFileAndFolderWithout() {
        const QString added = m_dir + QStringLiteral("/e.jpg");
        const QString between = m_dir + QStringLiteral("/m.jpg");
        const auto cleanup = qScopeGuard([&] {
            QFile::remove(added);
            QFile::remove(between);
        });
        LMC_E2E(launchAt(m_first, QStringLiteral("the picture shown before the new file")));
        QTest::qWait(1000);
        LMC_E2E(openExplorer(QStringLiteral("the explorer before the new file")));
        View v;
        LMC_E2E(view(v));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list before the new file"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed before the new file"), 20000, [this](const QImage &img) { return pictureShown(img); }));

        // m between a and b: the overview, and with it the area shown, stays as it was; the
        // pointer off the list, where the explorer opens again
        QCOMPARE(photo(between, gps(48.006, lon), m_colourM), QString());
        LMC_E2E(m_e2e->pointTo(QPoint(200, 540)));
        LMC_E2E(openExplorer(QStringLiteral("the explorer after a new file inside the view")));
        LMC_E2E(view(v));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list with the new picture inside the view"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC, m_colourM}); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed after the file inside"), 20000, [this](const QImage &img) { return pictureShown(img); }));

        QCOMPARE(photo(added, gps(44.0, 2.0), m_colourE), QString());
        LMC_E2E(openExplorer(QStringLiteral("the explorer after the new file")));
        LMC_E2E(view(v));
        const Camera cam = overview(v, {{latA, lon}, {latB, lon}, {latC, lon}, {44.0, 2.0}});
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the new picture's marker on its cross"), 15000, [&](const QImage &img) {
            return standing(img, v, cam, {{QStringLiteral("48 N 8 E"), 48.0, lon, m_colour, true}, {QStringLiteral("e"), 44.0, 2.0, m_colourE, false}});
        }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list with the new picture"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC, m_colourE, m_colourM}); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed after the new file"), 20000, [this](const QImage &img) { return pictureShown(img); }));

        // the main view goes to a folder of pictures without positions
        const QString plain = m_e2e->folder(QStringLiteral("plain")) + QStringLiteral("/x.jpg");
        QCOMPARE(photo(plain, {}, m_colourD), QString());
        LMC_E2E(m_e2e->second({plain}));
        // its picture shown: the title changes before the view has the folder
        LMC_E2E(m_e2e->waitFor(QStringLiteral("x.jpg shown"), 20000, [&](const QImage &img) {
            const QPoint c = m_e2e->windowGeometry().center();
            return near(at(img, c), m_colourD) ? QString() : QStringLiteral("expected x.jpg, found %1").arg(describe(img, {c}));
        }));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->until(QStringLiteral("the explorer for the folder without positions"), 20000,
                             [&] { return view(v).isEmpty(); }, [] { return QStringLiteral("no explorer window"); }));
        const Camera world = overview(v, {});
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the folder without positions"), 15000, [&](const QImage &img) -> QString {
            // the four tiles around 0 0 at the tile zoom, the cross of 0 0 on their corner
            const int z = int(std::floor(world.zoom));
            const QPoint m = v.middle().toPoint();
            const QList<QPair<QPoint, QRgb>> quarters{{m + QPoint(-20, -70), LMCTestTileServer::colourOf(z, (1 << z) / 2 - 1, (1 << z) / 2 - 1)},
                                                      {m + QPoint(20, -70), LMCTestTileServer::colourOf(z, (1 << z) / 2, (1 << z) / 2 - 1)},
                                                      {m + QPoint(-20, 70), LMCTestTileServer::colourOf(z, (1 << z) / 2 - 1, (1 << z) / 2)},
                                                      {m + QPoint(20, 70), LMCTestTileServer::colourOf(z, (1 << z) / 2, (1 << z) / 2)}};
            for(const auto &[p, c] : quarters)
                if(!near(at(img, p), c, 6))
                    return QStringLiteral("around the middle %1, expected %2").arg(describe(img, {p}), hex(c));
            const QString s = standing(img, v, world, {{QStringLiteral("0 0"), 0.0, 0.0, 0, false}});
            if(!s.isEmpty())
                return s;
            // the message: lines of text across the list's middle, no tiles
            const QRectF list = v.list();
            const QRect middle(int(list.left()), int(list.center().y()) - 40, int(list.width()), 80);
            if(textLines(img, middle) < 1)
                return QStringLiteral("no message in the list's middle");
            if(share(img, QRect(int(list.left()), int(list.top()) + 5, int(list.width()), 80), m_colourD, 4, 30) > 0)
                return QStringLiteral("the picture without a position is listed");
            return QString();
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        m_e2e->stopProgram();
    }

    // Clusters whose markers would overlap at the overview (n1 and n2 in one cell, n3
    // alone in the next one east, 4.2 degrees off: some 60 px) show as one marker on the
    // larger one's cross with the count of all three: one marker no longer lies over the
    // other's count.
    void closeClusters() {
        const QString dir = m_e2e->folder(QStringLiteral("near"));
        const QString n1 = dir + QStringLiteral("/n1.jpg");
        QCOMPARE(photo(n1, gps(48.0, 8.0), m_colour), QString());
        QCOMPARE(photo(dir + QStringLiteral("/n2.jpg"), gps(48.1, 8.1), m_colourB), QString());
        QCOMPARE(photo(dir + QStringLiteral("/n3.jpg"), gps(48.0, 12.2), m_colourC), QString());
        LMC_E2E(launchAt(n1, QStringLiteral("the picture shown for the close clusters")));
        QTest::qWait(1000);
        LMC_E2E(openExplorer(QStringLiteral("the explorer for the close clusters")));
        View v;
        LMC_E2E(view(v));
        const Camera cam = overview(v, {{48.0, 8.0}, {48.1, 8.1}, {48.0, 12.2}});
        LMC_E2E(m_e2e->waitFor(QStringLiteral("one marker with a count for the three"), 15000, [&](const QImage &img) {
            return standing(img, v, cam, {{QStringLiteral("48 N 8 E"), 48.0, 8.0, m_colour, true}});
        }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list of the three"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        m_e2e->stopProgram();
    }

    // The tile server the user names is the one asked: given whole to a second start's
    // --setting (the address holds colons), and typed into the settings manager's page.
    void tileServerFromSettings() {
        LMCTestTileServer given, typed;
        QVERIFY(given.listen());
        QVERIFY(typed.listen());
        const auto restore = qScopeGuard([&] {
            m_e2e->stopProgram();
            m_e2e->writeSettings({{QStringLiteral("mapview"), QStringLiteral("TileServer"), m_server.address(), QStringLiteral("string")}});
        });
        LMC_E2E(launchAt(m_first, QStringLiteral("the picture shown for the tile server settings")));
        QTest::qWait(1000);
        const QString stored = QStringLiteral("the stored tile server");
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("mapviewTileServer:") + given.address()}));
        LMC_E2E(m_e2e->until(QStringLiteral("the address given by --setting stored whole"), 10000,
                             [&] { return m_e2e->storedSetting(QStringLiteral("mapview"), QStringLiteral("TileServer")) == given.address(); },
                             [&] { return stored + QStringLiteral(": ") + m_e2e->storedSetting(QStringLiteral("mapview"), QStringLiteral("TileServer")); }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the keyboard after the second start"), 20000));
        LMC_E2E(openExplorer(QStringLiteral("the explorer with the address given by --setting")));
        QVERIFY2(!given.requests().isEmpty(), "the server given by --setting was not asked");
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the explorer closed after --setting"), 20000, [this](const QImage &img) { return pictureShown(img); }));

        LMC_E2E(typeTileServer(typed.address()));
        LMC_E2E(m_e2e->until(QStringLiteral("the address typed into the page stored"), 10000,
                             [&] { return m_e2e->storedSetting(QStringLiteral("mapview"), QStringLiteral("TileServer")) == typed.address(); },
                             [&] { return stored + QStringLiteral(": ") + m_e2e->storedSetting(QStringLiteral("mapview"), QStringLiteral("TileServer")); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the manager closed"), 20000, [this](const QImage &img) { return pictureShown(img); }));
        given.clearRequests();
        LMC_E2E(openExplorer(QStringLiteral("the explorer with the typed address")));
        QVERIFY2(!typed.requests().isEmpty(), "the server typed into the settings was not asked");
        QVERIFY2(given.requests().isEmpty(), "the server set before was still asked");
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
    }

    // A tile server that cannot be reached, that answers 500 or garbage: the line over
    // the map, the log's warning, and the markers, the list and the map's menu working
    // on; tiles that come again take the line away.
    void badTileServers() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        LMCTestTileServer bad;
        const QString address = QStringLiteral("http://127.0.0.1:%1/%z/%x/%y.png").arg(port);
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("mapview"), QStringLiteral("TileServer"), address, QStringLiteral("string")}}));
        const auto restore = qScopeGuard([&] {
            m_e2e->stopProgram();
            m_e2e->writeSettings({{QStringLiteral("mapview"), QStringLiteral("TileServer"), m_server.address(), QStringLiteral("string")}});
        });
        LMC_E2E(launchAt(m_first, QStringLiteral("the picture shown for the bad servers")));
        QTest::qWait(1000);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        View v;
        LMC_E2E(m_e2e->until(QStringLiteral("the explorer for the bad servers"), 20000, [&] { return view(v).isEmpty(); },
                             [] { return QStringLiteral("no explorer window"); }));
        const Camera cam = overview(v, {{latA, lon}, {latB, lon}, {latC, lon}});

        // the line: a dark box at the map's top middle with white text in it
        const auto line = [&](const QImage &img) -> QString {
            const QRect box(qRound(v.middle().x()) - 60, qRound(v.map.top()) + 11, 120, 3);
            if(share(img, box, 0xff000000, 1, 40) < 0.9)
                return QStringLiteral("no message box over the map at %1").arg(rectText(box));
            if(share(img, QRect(box.left(), box.top() + 4, box.width(), 18), 0xffffffff, 1, 60) <= 0)
                return QStringLiteral("no text in the message box");
            return QString();
        };
        const auto noLine = [&](const QImage &img) -> QString {
            int hits = 0;
            tilesOn(img, hits);
            if(hits < 1500)
                return QStringLiteral("no tiles drawn");
            return line(img).isEmpty() ? QStringLiteral("the message still shows") : QString();
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a closed port: the message"), 20000, line));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a closed port: the marker"), 10000, [&](const QImage &img) -> QString {
            const QPoint p = screenOf(v, cam, 48.0, lon).toPoint();
            for(const Marker &m : markersIn(img, v.map))
                if((m.middle() - p).manhattanLength() <= 5 && near(at(img, m.middle()), m_colour, 30) && bubbled(img, m))
                    return QString();
            return QStringLiteral("no marker with its count at (%1,%2)").arg(p.x()).arg(p.y());
        }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a closed port: the list"), 15000,
                               [&](const QImage &img) { return listed(img, v, {m_colour, m_colourB, m_colourC}); }));
        QVERIFY2(m_e2e->programOutput().contains(QStringLiteral("Unable to load map tiles from \"%1\"").arg(address))
                     || m_e2e->programOutput().contains(QStringLiteral("Unable to load map tiles from %1").arg(address)),
                 "no warning naming the address in the log");

        // the map's copy menu opens at a right click and goes at a click beside it
        const QPoint aside = (v.middle() + QPointF(150, 150)).toPoint();
        LMC_E2E(m_e2e->pointTo(aside));
        const QImage before = m_e2e->settled();
        LMC_E2E(m_e2e->click(3));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a closed port: the map's menu"), 10000, [&](const QImage &img) -> QString {
            const QRect menu = changed(before, img, v.map.toRect().adjusted(0, 60, 0, 0));
            return textLines(img, menu) >= 3 ? QString() : QStringLiteral("no menu of three lines: %1 changed").arg(rectText(menu));
        }));
        LMC_E2E(m_e2e->clickAt((v.middle() + QPointF(-150, -120)).toPoint()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a closed port: the menu gone"), 10000, [&](const QImage &img) -> QString {
            const QRect menu = changed(before, img, v.map.toRect().adjusted(0, 60, 0, -40));
            return menu.isNull() ? QString() : QStringLiteral("%1 still differs").arg(rectText(menu));
        }));

        // each step in zooms one level: its tiles are new, asked for afresh
        const auto zoomIn = [&]() -> QString {
            LMC_E2E_RETURN(m_e2e->pointTo(aside));
            QTest::qWait(150);
            LMC_E2E_RETURN(m_e2e->click(1, 2));
            return QString();
        };
        QVERIFY(bad.listen(port));
        LMC_E2E(zoomIn());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the server back: tiles and no message"), 20000, noLine));
        bad.setMode(LMCTestTileServer::Mode::Status500);
        LMC_E2E(zoomIn());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("answers 500: the message"), 20000, line));
        bad.setMode(LMCTestTileServer::Mode::Tiles);
        LMC_E2E(zoomIn());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("tiles again: no message"), 20000, noLine));
        bad.setMode(LMCTestTileServer::Mode::Garbage);
        LMC_E2E(zoomIn());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("garbage: the message"), 20000, line));
    }

    // In German the explorer needs a wider window than its default one: its window
    // still lies on the screen as a whole, its map and list's bar in view.
    void germanWithinTheScreen() {
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("Language"), QStringLiteral("de_DE"), QStringLiteral("string")}}));
        const auto english = qScopeGuard([&] {
            m_e2e->stopProgram();
            m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("Language"), QStringLiteral("en"), QStringLiteral("string")}});
        });
        LMC_E2E(launchAt(m_first, QStringLiteral("in German: the picture")));
        const QRect main = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        QRect own;
        LMC_E2E(m_e2e->until(QStringLiteral("in German: the explorer's window lies on the screen"), 30000, [&] {
            own = QRect();
            for(const QRect &r : m_e2e->programWindows())
                if(r != main)
                    own = r;
            // wider than the default 1024 px: laid out for the German texts
            return own.width() > 1100 && QRect(0, 0, 1920, 1080).contains(own);
        }, [&] { return QStringLiteral("its window is at %1").arg(rectText(own)); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("in German: the map with its marker"), 30000, [](const QImage &img) { return explorerShown(img); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("in German: the explorer closed"), 20000, [this](const QImage &img) { return pictureShown(img); }));
    }

    // The explorer without a window manager: shown with its tiles and the marker on its
    // cross, closed by Escape; shown again after a file came from a second start, which
    // raised the viewer's window, it is in front of it once more.
    void withoutWindowManager() {
        m_e2e->stopProgram();
        auto bare = std::make_unique<LMCE2E>(QStringLiteral("tst_mapexplorer_nowm"));
        LMC_E2E(bare->start(QString()));
        // the data of this session's first start: its settings, shortcuts and databases
        const std::function<bool(const QString &, const QString &)> copy = [&](const QString &from, const QString &to) {
            QDir().mkpath(to);
            for(const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
                const QString target = to + QLatin1Char('/') + fi.fileName();
                if(fi.isDir() ? !copy(fi.filePath(), target) : (!QFile::exists(target) && !QFile::copy(fi.filePath(), target)))
                    return false;
            }
            return true;
        };
        QVERIFY(copy(m_e2e->dataFolder(), bare->dataFolder()));
        // the checks below drive the bare session
        std::swap(m_e2e, bare);
        const auto back = qScopeGuard([&] {
            m_e2e->stopProgram();
            std::swap(m_e2e, bare);
        });
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("without a window manager: the picture"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        // nothing gives the window the keyboard but a click into it
        LMC_E2E(m_e2e->clickAt(QPoint(300, 900)));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("without a window manager: the keyboard after a click"), 20000));
        QTest::qWait(1000);
        LMC_E2E(openExplorer(QStringLiteral("without a window manager: the explorer")));
        LMC_E2E(overviewMarker(QStringLiteral("without a window manager: the marker 3 on its cross")));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->until(QStringLiteral("without a window manager: the explorer closed"), 20000,
                             [&] { return !m_e2e->windowNamed(QStringLiteral("Map explorer")).isValid(); },
                             [] { return QStringLiteral("the explorer's window is still shown"); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("without a window manager: the picture again"), 20000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(m_e2e->second({m_dir + QStringLiteral("/b.jpg")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("without a window manager: the file of the second start"), 20000, [this](const QImage &img) {
            const QPoint c = m_e2e->windowGeometry().center();
            return near(at(img, c), m_colourB) ? QString() : QStringLiteral("expected b.jpg, found %1").arg(describe(img, {c}));
        }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("without a window manager: the keyboard after the second start"), 20000));
        LMC_E2E(openExplorer(QStringLiteral("without a window manager: the explorer in front again")));
        View v;
        LMC_E2E(view(v));
        LMC_E2E(m_e2e->until(QStringLiteral("without a window manager: the explorer has the keyboard"), 10000, [&] { return m_e2e->activeWindow() == v.win; },
                             [&] { return QStringLiteral("the keyboard is with %1, the explorer at %2").arg(rectText(m_e2e->activeWindow()), rectText(v.win)); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->until(QStringLiteral("without a window manager: the explorer closed again"), 20000,
                             [&] { return !m_e2e->windowNamed(QStringLiteral("Map explorer")).isValid(); },
                             [] { return QStringLiteral("the explorer's window is still shown"); }));
    }

    // the disk cache: a second start draws what the first fetched, the server gone; the
    // server's crosses stand where the camera puts them, so these are the right tiles
    void cachedTilesWithoutServer() {
        m_server.close();
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown again"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard again"), 20000));
        QTest::qWait(2000);
        LMC_E2E(openExplorer(QStringLiteral("the cached map with its marker")));
        LMC_E2E(overviewMarker(QStringLiteral("the cached map: the marker 3 on its cross")));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestMapExplorer)
#include "tst_mapexplorer.moc"
