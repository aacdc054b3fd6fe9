#include "lmc_e2e.h"
#include "../helpers/lmc_testexiv2.h"

using namespace lmce2e;

// What the build has is offered and works as a user reaches it: the main menu's row
// "Map Explorer" (the last one of its first section, "navigation") opens the explorer
// in its window, which lists the folder's located picture; the key bound to entering
// a photo sphere turns a panorama shown flat into the sphere, which fills the window
// with the panorama where the flat picture left the background around it.
class TestBuildFeatures : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_photo, m_panorama;
    QRect m_client;
    const QRgb m_picture = 0xff3c8cc8;
    const QRgb m_sphere = 0xffd07020;
    // the tile server: nothing listens there, the map says so and the list still works
    const QString m_noServer = QStringLiteral("http://127.0.0.1:9/%z/%x/%y.png");

    QString startOn(const QString &file, QRgb colour, const QPoint &probe) {
        m_e2e->stopProgram();
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000, [&](const QImage &img) -> QString {
            const QPoint c = m_e2e->windowGeometry().center() + probe;
            return near(at(img, c), colour) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(img, {c}));
        }));
        LMC_E2E_RETURN(m_e2e->waitForPlacedWindow(m_client));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 20000));
        // the edges and keys answer once the window has settled
        QTest::qWait(3000);
        return {};
    }

    // Rows of the column [left, right] that hold something other than the panel's
    // colour, as bands of consecutive rows; `wide` keeps those filled across most of
    // the column (the section headings), otherwise those that are not (the entries).
    static QList<QPair<int, int>> bands(const QImage &img, int left, int right, int top, int bottom, QRgb panel, bool wide) {
        QList<QPair<int, int>> out;
        int start = -1;
        for(int y = top; y <= bottom + 1; ++y) {
            int other = 0;
            if(y <= bottom)
                for(int x = left; x <= right; ++x)
                    other += near(at(img, QPoint(x, y)), panel, 3) ? 0 : 1;
            const bool filled = wide ? other > (right - left) * 8 / 10 : (other > 0 && other <= (right - left) * 8 / 10);
            if(filled && start < 0)
                start = y;
            if(!filled && start >= 0) {
                if(y - start >= 4)
                    out.append({start, y - 1});
                start = -1;
            }
        }
        return out;
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        LMC_E2E_TOOLS(QStringLiteral("exiv2"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_buildfeatures"));
        const QString trip = m_e2e->folder(QStringLiteral("trip"));
        m_photo = trip + QStringLiteral("/located.jpg");
        QVERIFY(solid(QSize(800, 600), QColor(m_picture)).save(m_photo, "JPEG", 95));
        QVERIFY(lmcExiv2Modify(m_photo, {QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef N"), QStringLiteral("set Exif.GPSInfo.GPSLatitude 48/1 0/1 0/1"),
                                         QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef E"), QStringLiteral("set Exif.GPSInfo.GPSLongitude 8/1 0/1 0/1")}));
        // small, so that shown flat it leaves most of the window to the background
        m_panorama = m_e2e->folder(QStringLiteral("pano")) + QStringLiteral("/sphere.jpg");
        QVERIFY(solid(QSize(400, 200), QColor(m_sphere)).save(m_panorama, "JPEG", 95));
        QVERIFY(lmcExiv2Modify(m_panorama, {QStringLiteral("set Xmp.GPano.ProjectionType equirectangular")}));

        LMC_E2E(m_e2e->start());
        // a first start makes the databases
        LMC_E2E(startOn(m_photo, m_picture, {}));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("mapview"), QStringLiteral("TileServer"), m_noServer, QStringLiteral("string")},
                                      // entered by the key only
                                      {QStringLiteral("filetypes"), QStringLiteral("PhotoSphereAutoLoad"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filetypes"), QStringLiteral("PhotoSpherePanOnLoad"), QStringLiteral("0"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("P"), QStringLiteral("__enterPhotoSphere")}}));
    }

    void mainMenuOpensMapExplorer() {
        LMC_E2E(startOn(m_photo, m_picture, {}));
        // The main menu waits behind the right edge, 450 px wide and 40 px from it. It is
        // read once it has slid in: its colour runs down its right margin, on which
        // nothing is drawn; the pointer stays at the edge, beside it, lighting no entry.
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.right(), m_client.center().y())));
        const int margin = m_client.right() - 45;
        const int left = m_client.right() - 479, right = m_client.right() - 50;
        QList<QPair<int, int>> entries;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the main menu with its section \"navigation\""), 10000, [&](const QImage &menu) -> QString {
            const QRgb base = at(menu, QPoint(margin, m_client.center().y()));
            int top = m_client.center().y(), bottom = top;
            while(top > m_client.top() && near(at(menu, QPoint(margin, top - 1)), base, 3))
                --top;
            while(bottom < m_client.bottom() && near(at(menu, QPoint(margin, bottom + 1)), base, 3))
                ++bottom;
            if(bottom - top < 600)
                return QStringLiteral("no panel down x=%1: a run of %2 from %3 to %4").arg(margin).arg(hex(base)).arg(top).arg(bottom);
            const auto headings = bands(menu, left, right, top, bottom, base, true);
            if(headings.size() < 2)
                return QStringLiteral("%1 section headings in the panel from %2 to %3").arg(headings.size()).arg(top).arg(bottom);
            // between the first two: previous/next, first/last, "Browse images" and, last, "Map Explorer"
            entries = bands(menu, left, right, headings[0].second + 1, headings[1].first - 1, base, false);
            return entries.size() == 4 ? QString() : QStringLiteral("%1 entries in the section \"navigation\"").arg(entries.size());
        }));
        m_e2e->keepShot(QStringLiteral("mainmenu"), m_e2e->lastScreen());
        const QPoint row(left + 60, (entries.last().first + entries.last().second) / 2);
        LMC_E2E(m_e2e->pointTo(row));
        LMC_E2E(m_e2e->clickAt(row));

        LMC_E2E(m_e2e->until(QStringLiteral("the window \"Map explorer\""), 20000,
                             [&]() { return m_e2e->windowNamed(QStringLiteral("Map explorer")).isValid(); },
                             []() { return QStringLiteral("no such window"); }));
        // Drawn, its list (the right half above the tweaks) holds the located picture's
        // tile at its top and its own background below, where the main window's
        // picture lay before the explorer covered it.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the located picture in the explorer's list"), 30000, [&](const QImage &img) -> QString {
            const QRect named = m_e2e->windowNamed(QStringLiteral("Map explorer"));
            QRect win = named;
            for(const QRect &r : m_e2e->programWindows())
                if(r.size() == named.size())
                    win = r;
            const int listLeft = win.center().x() + 8;
            const QRect tiles(listLeft, win.top(), win.right() - listLeft, 110);
            const QRect below(listLeft, win.top() + 200, win.right() - listLeft, win.height() - 300);
            const double tile = share(img, tiles, m_picture, 2), rest = share(img, below, m_picture, 2);
            if(tile > 0.03 && rest < 0.01)
                return QString();
            return QStringLiteral("expected the picture's tile atop the list in %1 (%2 of it) and none below in %3 (%4 of it)")
                .arg(rectText(tiles)).arg(tile).arg(rectText(below)).arg(rest);
        }));
        m_e2e->keepShot(QStringLiteral("mapexplorer"), m_e2e->lastScreen());
        m_e2e->stopProgram();
    }

    void keyEntersPhotoSphere() {
        // shown flat: the picture in the middle, the background beside it
        const QPoint beside(-400, -300);
        LMC_E2E(startOn(m_panorama, m_sphere, {}));
        const QImage flat = m_e2e->settled(3000);
        QVERIFY2(!near(at(flat, m_client.center() + beside), m_sphere, 20), qPrintable(describe(flat, {m_client.center() + beside})));
        LMC_E2E(m_e2e->key(QStringLiteral("p")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the sphere filling the window"), 20000, [&](const QImage &img) -> QString {
            const QList<QPoint> spots = {m_client.center() + beside, m_client.center() + QPoint(400, 300), m_client.center()};
            for(const QPoint &p : spots)
                if(!near(at(img, p), m_sphere, 20))
                    return QStringLiteral("expected the panorama all round, found %1").arg(describe(img, spots));
            return QString();
        }));
        m_e2e->keepShot(QStringLiteral("sphere"), m_e2e->lastScreen());
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestBuildFeatures)
#include "tst_buildfeatures.moc"
