#include "lmc_e2e.h"
#include "../helpers/lmc_testexiv2.h"
#include "../helpers/lmc_testtileserver.h"

using namespace lmce2e;

// The map explorer as a new user meets it, against a tile server on loopback: its key
// opens it in a window of its own, the map draws the server's tiles (asked for with the
// program's User-Agent) with the folder's three located images as one marker "3",
// Escape closes it; with the server gone, a second start still draws the tiles it
// fetched before.
class TestMapExplorer : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    LMCTestTileServer m_server;
    QString m_first;
    const QRgb m_colour = 0xff3c8cc8;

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

    QString photo(const QString &path, const QStringList &tags) const {
        if(!solid(QSize(800, 600), QColor(m_colour)).save(path, "JPEG", 95))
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
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        if(QStandardPaths::findExecutable(QStringLiteral("exiv2")).isEmpty())
            QSKIP("exiv2 is not installed");
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_mapexplorer"));
        const QString dir = m_e2e->folder(QStringLiteral("trip"));
        m_first = dir + QStringLiteral("/a.jpg");
        // two 0.006 degrees apart, one about two degrees away, one without a position
        QCOMPARE(photo(m_first, gps(48.003, 8.0)), QString());
        QCOMPARE(photo(dir + QStringLiteral("/b.jpg"), gps(48.009, 8.0)), QString());
        QCOMPARE(photo(dir + QStringLiteral("/c.jpg"), gps(50.0, 8.0)), QString());
        QCOMPARE(photo(dir + QStringLiteral("/d.jpg"), {}), QString());
        m_server.addMark(48.0, 8.0);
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

    // the disk cache: a second start draws what the first fetched, the server gone
    void cachedTilesWithoutServer() {
        m_server.close();
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown again"), 60000, [this](const QImage &img) { return pictureShown(img); }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard again"), 20000));
        QTest::qWait(2000);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the cached map with its marker"), 30000, [](const QImage &img) { return explorerShown(img); }));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestMapExplorer)
#include "tst_mapexplorer.moc"
