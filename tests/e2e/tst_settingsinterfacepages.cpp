#include "lmc_e2e.h"

#include <algorithm>
#include <QElapsedTimer>

using namespace lmce2e;

// The window-button and edge pages as a new user meets them, over a folder of
// one-colour pictures: on the window-button page, dragging "main menu" onto the first
// tile reorders the tiles at once, "add" appends "previous image", the tile menu makes
// "keep window on top" fullscreen-only, and Ctrl+S stores it all (an untouched stored
// timeout of 1500 ms stays); the top-right corner then shows one button more, also
// after a restart. On the edge page, "Thumbnails" for the top edge clears the bottom,
// and the thumbnail bar then comes at the top edge and no longer at the bottom.
class TestSettingsInterfacePages : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QList<QRgb> m_colours{0xffdc2828, 0xff28b428, 0xff2850dc, 0xffdcc828, 0xffc828c8};
    const QRgb m_red = 0xffdc2828;
    // in the default look: the strip (the palette's alternate base) around tiles of the
    // page's own colour, and the borders of the edge sketch
    const QRgb m_strip = 0xff272727;
    const QRgb m_border = 0xff4d4d4d;
    QString m_folder;
    QRect m_client;

    QString stored(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 30000) {
        return m_e2e->until(step, ms, ok, found);
    }

    QString storedIs(const QString &step, const QString &table, const QString &name, const QString &value) {
        return until(step, [&] { return stored(table, name) == value; },
                     [&] { return QStringLiteral("%1/%2 is \"%3\", expected \"%4\"").arg(table, name, stored(table, name), value); });
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_folder + QStringLiteral("/pic_1.png")}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(step + QStringLiteral(": the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the picture shows"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        // the interface loads its panels behind the first picture
        QTest::qWait(1500);
        return {};
    }

    QString clickAt(QPoint p, int button = 1) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(150);
        return m_e2e->click(button);
    }

    // The window buttons' drawings: groups of columns in the window's top-right corner
    // with light pixels (over the red picture or the black beside it). One button more
    // is one group more when it is an arrow.
    int windowButtons(const QImage &img) const {
        const QRect corner(m_client.right() - 400, m_client.top() + 5, 400, 36);
        QList<QPair<int, int>> groups;
        int gap = 100;
        for(int x = corner.left(); x < corner.right(); ++x) {
            bool ink = false;
            for(int y = corner.top(); y < corner.bottom() && !ink; ++y)
                ink = qGreen(img.pixel(x, y)) > 80;
            if(ink) {
                if(gap >= 4)
                    groups.append({x, x});
                groups.last().second = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return int(groups.size());
    }

    // The strip of tiles: along a row through them, the strip's colour shows only in the
    // 5 px before, between and after the tiles; a tile is what lies between two such runs.
    struct Strip {
        QList<Run> tiles;
        int y = 0;
    };
    Strip strip(const QImage &img) const {
        Strip best;
        for(int y = m_client.top() + 60; y < m_client.bottom() - 60; y += 3) {
            const QList<Run> runs = runsAlong(img, y, {m_strip}, 4, 1);
            QList<Run> tiles;
            for(int i = 1; i < runs.size(); ++i) {
                const int from = runs[i - 1].to + 1, to = runs[i].from - 1;
                if(to - from >= 40 && to - from <= 90 && runs[i - 1].to - runs[i - 1].from <= 6)
                    tiles.append({from, to, m_strip});
            }
            if(tiles.size() > best.tiles.size()) {
                best.tiles = tiles;
                best.y = y;
            }
        }
        return best;
    }

    // the first row below the first tile that is the strip's, by the tile's left edge
    // (left of its icon and above its mark)
    int tileBottom(const QImage &img, const Strip &s) const {
        const int x = s.tiles[0].from + 2;
        int y = s.y;
        while(y < img.height() - 1 && !near(img.pixel(x, y), m_strip, 1))
            ++y;
        return y;
    }

    // "add": right of the box that offers the buttons, in the row below the strip's hint
    QPoint addButton(const QImage &img, const Strip &s) const {
        const int stripBottom = tileBottom(img, s) + 5;
        const int contentLeft = s.tiles[0].from - 5;
        // the box is 200 px wide; the hint above the row is one line
        return QPoint(contentLeft + 200 + 10 + 25, stripBottom + 10 + 18 + 10 + 15);
    }

    // The middle of the edge sketch's top bar: a 200 px border line with its twin 49 px
    // below, and the bottom bar's 250 px further down.
    QPoint topBar(const QImage &img) const {
        QList<QPair<int, Run>> lines;
        for(int y = m_client.top() + 40; y < m_client.bottom() - 40; ++y)
            for(const Run &r : runsAlong(img, y, {m_border}, 190, 12))
                if(r.to - r.from >= 196 && r.to - r.from <= 204 && r.from > m_client.left() + 300)
                    lines.append({y, r});
        auto has = [&](int y, int x) {
            return std::any_of(lines.begin(), lines.end(), [&](const QPair<int, Run> &l) { return qAbs(l.first - y) <= 1 && qAbs(l.second.from - x) <= 2; });
        };
        for(const auto &[y, r] : lines)
            if(has(y + 49, r.from) && has(y + 250, r.from))
                return QPoint((r.from + r.to) / 2, y + 25);
        return {};
    }

    // Tiles of the pictures' colours no wider than a thumbnail, along the best row of
    // the window's top or bottom 300 px.
    int thumbnailTiles(const QImage &img, bool atTop) const {
        int best = 0;
        const int from = atTop ? m_client.top() + 5 : m_client.bottom() - 300;
        for(int y = from; y < from + 295; y += 3) {
            QList<Run> runs = runsAlong(img, y, m_colours, 30);
            runs.removeIf([&](const Run &r) { return r.to - r.from > 400 || r.from < m_client.left() || r.to > m_client.right(); });
            best = qMax(best, int(runs.size()));
        }
        return best;
    }

    // The pop-out list's frame, by its lowest 50 px: the line over the button bar and the
    // frame's bottom border, as wide as each other (600 px or more, up to 900 as the page
    // has room) and 49 px apart (the filter line covers the top border); the frame's
    // top-left corner and width.
    QRect popoutFrame(const QImage &img) const {
        QList<QPair<int, Run>> lines;
        for(int y = m_client.top() + 40; y < m_client.bottom() - 40; ++y)
            for(const Run &r : runsAlong(img, y, {m_border}, 560, 12))
                if(r.to - r.from >= 592 && r.to - r.from <= 906 && r.from > m_client.left() + 200)
                    lines.append({y, r});
        for(const auto &[y, r] : lines)
            for(const auto &[y2, r2] : lines)
                if(qAbs(y2 - y - 49) <= 1 && qAbs(r2.from - r.from) <= 2 && qAbs(r2.to - r.to) <= 2)
                    return QRect(r.from, y - 300, r.to - r.from, 350);
        return {};
    }

    // P, then Ctrl+Tab page by page until `found` accepts the screen; every key has to
    // frame the next page in the manager's column before the next key
    QString openPage(const QString &step, const std::function<QString(const QImage &)> &found) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 200)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(until(step + QStringLiteral(": P opens the manager"), [&] { return !near(at(m_e2e->grab(), m_client.center()), m_red); },
                             [] { return QStringLiteral("the picture still shows"); }));
        // in a window of its own or over the viewer's
        const QRect own = m_e2e->windowNamed(QStringLiteral("Settings Manager")).intersected(QRect(0, 0, 1920, 1080));
        const QRect manager = own.isValid() ? own : m_client;
        const QRect column(manager.left(), manager.top() + 56, qBound(200, manager.width() / 4, 350), manager.height() - 128);
        QString last;
        for(int tab = 0; tab <= 12; ++tab) {
            QDeadlineTimer dl(4000);
            while(!dl.hasExpired() && !(last = found(m_e2e->grab())).isEmpty())
                QTest::qWait(100);
            const QImage page = m_e2e->settled();
            if((last = found(page)).isEmpty())
                return {};
            LMC_E2E_RETURN(m_e2e->keyChanging(step + QStringLiteral(": Ctrl+Tab shows the next page"), QStringLiteral("ctrl+Tab"), page, column));
        }
        return m_e2e->failure(step, last);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_settingsinterfacepages"));
        m_folder = m_e2e->folder(QStringLiteral("pics"));
        for(int i = 0; i < m_colours.size(); ++i)
            QVERIFY(solid(QSize(1920, 1080), QColor(m_colours[i])).save(m_folder + QStringLiteral("/pic_%1.png").arg(i + 1)));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings: a timeout that is no whole number of seconds
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("WindowButtonsAutoHideTimeout"), QStringLiteral("1500"), QStringLiteral("int")}}));
    }

    void windowButtons() {
        LMC_E2E(start(QStringLiteral("start")));
        int before = 0;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the window buttons show"), 20000, [&](const QImage &img) -> QString {
            before = windowButtons(img);
            return before >= 3 ? QString() : QStringLiteral("%1 buttons in the top-right corner").arg(before);
        }));
        // the most seen until none has come for two seconds: under a full test load the
        // last of them came seconds after the first
        QElapsedTimer held;
        held.start();
        for(QDeadlineTimer dl(15000); !dl.hasExpired() && held.elapsed() < 2000; QTest::qWait(200)) {
            const int n = windowButtons(m_e2e->grab());
            if(n > before) {
                before = n;
                held.restart();
            }
        }
        before = std::max(before, windowButtons(m_e2e->settled()));

        Strip tiles;
        LMC_E2E(openPage(QStringLiteral("P and Ctrl+Tab show the window buttons' tiles"), [&](const QImage &img) -> QString {
            tiles = strip(img);
            return tiles.tiles.size() == 5 ? QString() : QStringLiteral("tiles: %1").arg(runsText(tiles.tiles));
        }));
        const int step = tiles.tiles[1].from - tiles.tiles[0].from;

        // "main menu" onto the first tile: the others make room while it moves
        const QPoint grip((tiles.tiles[2].from + tiles.tiles[2].to) / 2, tiles.y);
        LMC_E2E(m_e2e->pointTo(grip));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for(int dx = 4; dx <= 2 * step + 10; dx += 4) {
            LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(grip.x() - dx), QString::number(grip.y())}));
            QTest::qWait(15);
        }
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(m_e2e->pointTo(grip + QPoint(0, 200)));

        // add "previous image", as the box offers first
        QPoint add;
        LMC_E2E(until(QStringLiteral("the strip's add button"), [&] { return !(add = addButton(m_e2e->settled(), tiles)).isNull(); },
                      [] { return QStringLiteral("no add button beside the tiles"); }));
        LMC_E2E(clickAt(add));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"add\" adds a sixth tile"), 10000, [&](const QImage &img) -> QString {
            tiles = strip(img);
            return tiles.tiles.size() == 6 ? QString() : QStringLiteral("tiles: %1").arg(runsText(tiles.tiles));
        }));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        const QString added = QStringLiteral("menu_0|0|0:://::left_0|0|0:://::right_0|0|0:://::ontop_0|1|1:://::fullscreen_0|0|1:://::left_0|0|1");
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the order and the new button"), QStringLiteral("interface"), QStringLiteral("WindowButtonsItems"), added));
        QCOMPARE(stored(QStringLiteral("interface"), QStringLiteral("WindowButtonsAutoHideTimeout")), QStringLiteral("1500"));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the corner shows one button more"), 20000, [&](const QImage &img) -> QString {
            const int n = windowButtons(img);
            return near(at(img, m_client.center()), m_red) && n == before + 1 ? QString() : QStringLiteral("%1 buttons, %2 before").arg(n).arg(before);
        }));

        // the menu of "keep window on top", now the fourth tile: fullscreen only, so
        // the window shows it no longer
        LMC_E2E(openPage(QStringLiteral("P shows the tiles again"), [&](const QImage &img) -> QString {
            tiles = strip(img);
            return tiles.tiles.size() == 6 ? QString() : QStringLiteral("tiles: %1").arg(runsText(tiles.tiles));
        }));
        QTest::qWait(700);
        const Run ontop = tiles.tiles[3];
        LMC_E2E(clickAt(QPoint((ontop.from + ontop.to) / 2, tiles.y), 3));
        QTest::qWait(600);
        LMC_E2E(clickAt(QPoint(ontop.from + 60, tileBottom(m_e2e->settled(), tiles) + 1 + 16)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        const QString items = QStringLiteral("menu_0|0|0:://::left_0|0|0:://::right_0|0|0:://::ontop_1|0|1:://::fullscreen_0|0|1:://::left_0|0|1");
        LMC_E2E(storedIs(QStringLiteral("\"only in fullscreen\" and Ctrl+S store the flag"), QStringLiteral("interface"), QStringLiteral("WindowButtonsItems"), items));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the windowed corner leaves out the fullscreen-only button"), 20000, [&](const QImage &img) -> QString {
            const int n = windowButtons(img);
            return near(at(img, m_client.center()), m_red) && n == before ? QString() : QStringLiteral("%1 buttons, %2 before").arg(n).arg(before);
        }));

        m_e2e->stopProgram();
        LMC_E2E(start(QStringLiteral("restart")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("after a restart too"), 20000, [&](const QImage &img) -> QString {
            const int n = windowButtons(img);
            return n == before ? QString() : QStringLiteral("%1 buttons, %2 before").arg(n).arg(before);
        }));
        QCOMPARE(stored(QStringLiteral("interface"), QStringLiteral("WindowButtonsItems")), items);
        QCOMPARE(stored(QStringLiteral("interface"), QStringLiteral("WindowButtonsAutoHideTimeout")), QStringLiteral("1500"));
        m_e2e->stopProgram();
    }

    void edges() {
        LMC_E2E(start(QStringLiteral("start for the edges")));
        QPoint top;
        LMC_E2E(openPage(QStringLiteral("Ctrl+Tab shows the edges' sketch"), [&](const QImage &img) -> QString {
            top = topBar(img);
            return top.isNull() ? QStringLiteral("no sketch of four bars") : QString();
        }));
        LMC_E2E(clickAt(top));
        QTest::qWait(600);
        // the menu opens at the pointer: "No action", "Thumbnails"
        LMC_E2E(clickAt(top + QPoint(60, 1 + 32 + 16)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores thumbnails at the top"), QStringLiteral("interface"), QStringLiteral("EdgeTopAction"), QStringLiteral("thumbnails")));
        QCOMPARE(stored(QStringLiteral("interface"), QStringLiteral("EdgeBottomAction")), QString());
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the manager closes"), 20000, [&](const QImage &img) -> QString {
            return topBar(img).isNull() ? QString() : QStringLiteral("the sketch is still there");
        }));

        // the bar comes at the top edge, and no longer at the bottom
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.center().x(), m_client.bottom() - 2)));
        QTest::qWait(1500);
        QVERIFY2(thumbnailTiles(m_e2e->settled(), false) == 0, "a bar shows at the bottom edge");
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.center().x(), m_client.top() + 2)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the thumbnail bar comes at the top edge"), 20000, [&](const QImage &img) -> QString {
            const int n = thumbnailTiles(img, true);
            return n >= 4 ? QString() : QStringLiteral("%1 tiles along the top").arg(n);
        }));
        m_e2e->stopProgram();
    }

    // "Invert" on the pop-out page ticks "Settings manager" among eleven others and
    // unticks the four ticked by default ("Map explorer" first); Ctrl+S stores all
    // fifteen, those after the manager's own too, and only then does the manager move
    // into a window of its own.
    void popoutApplyStoresEveryEntry() {
        LMC_E2E(start(QStringLiteral("start for the pop-outs")));
        QRect frame;
        LMC_E2E(openPage(QStringLiteral("Ctrl+Tab shows the pop-out list"), [&](const QImage &img) -> QString {
            frame = popoutFrame(img);
            return frame.isNull() ? QStringLiteral("no frame 600 to 900 px wide with a bar of buttons 50 px high") : QString();
        }));
        QVERIFY(!m_e2e->windowNamed(QStringLiteral("Settings Manager")).isValid());
        // the button bar's last third, 25 px into its 50
        const int third = (frame.width() - 20) / 3;
        LMC_E2E(clickAt(frame.topLeft() + QPoint(5 + 2 * (third + 5) + third / 2, 300 + 25)));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        const QList<QPair<QString, bool>> byDefault{
            {QStringLiteral("PopoutFileDialog"), false},   {QStringLiteral("PopoutMapExplorer"), true},
            {QStringLiteral("PopoutSettingsManager"), false}, {QStringLiteral("PopoutMainMenu"), false},
            {QStringLiteral("PopoutMetadata"), false},     {QStringLiteral("PopoutSlideshowSetup"), true},
            {QStringLiteral("PopoutSlideshowControls"), false}, {QStringLiteral("PopoutFileRename"), false},
            {QStringLiteral("PopoutFileDelete"), false},   {QStringLiteral("PopoutAbout"), false},
            {QStringLiteral("PopoutFilter"), false},       {QStringLiteral("PopoutAdvancedSort"), true},
            {QStringLiteral("PopoutChromecast"), true},    {QStringLiteral("MinimapPopout"), false},
            {QStringLiteral("PopoutFind"), false}};
        for(const auto &[name, on] : byDefault)
            LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores ") + name, QStringLiteral("interface"), name, on ? QStringLiteral("0") : QStringLiteral("1")));
        LMC_E2E(until(QStringLiteral("the manager moves into a window of its own"),
                      [&] { return m_e2e->windowNamed(QStringLiteral("Settings Manager")).isValid(); },
                      [] { return QStringLiteral("no window \"Settings Manager\""); }, 20000));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSettingsInterfacePages)
#include "tst_settingsinterfacepages.moc"
