#include "lmc_e2e.h"
#include "lmc_e2e_look.h"

#include <algorithm>

using namespace lmce2e;

// The thumbnail bar held visible over a folder of one-colour pictures, and the settings
// manager's thumbnails pages as a user reaches them: the bar's menu entry "Manage in
// settings manager" opens the page with the size slider, 200 px typed into its field and
// Ctrl+S store 30 and grow the tiles at once, and a restart keeps them at that size.
class TestThumbnailSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QList<QRgb> m_colours{0xffdc2828, 0xff28b428, 0xff2850dc, 0xffdcc828, 0xffc828c8};
    const Look m_look = lookOf();
    const QString m_title = QStringLiteral("Settings Manager");
    QString m_folder;
    QRect m_client;

    QString stored(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 30000) {
        return m_e2e->until(step, ms, ok, found);
    }

    // The tiles along the bar's best row in the window's lower part: runs of a picture's
    // colour no longer than a tile can be (the picture above the bar is wider).
    QList<Run> tileRow(const QImage &img) const {
        QList<Run> best;
        const int top = qMax(m_client.top(), m_client.bottom() - 450);
        for(int y = m_client.bottom() - 5; y >= top; y -= 3) {
            QList<Run> runs = runsAlong(img, y, m_colours, 30);
            runs.removeIf([&](const Run &r) { return r.to - r.from > 900 || r.from < m_client.left() || r.to > m_client.right(); });
            if(runs.size() > best.size())
                best = runs;
        }
        return best;
    }
    // all five tiles, each about `size` pixels wide
    std::function<QString(const QImage &)> tiles(int size) const {
        return [this, size](const QImage &img) -> QString {
            const QList<Run> runs = tileRow(img);
            QList<int> widths;
            for(const Run &r : runs)
                widths << r.to - r.from;
            std::sort(widths.begin(), widths.end());
            if(runs.size() == m_colours.size() && qAbs(widths[widths.size() / 2] - size) <= 4)
                return QString();
            return QStringLiteral("expected %1 tiles of %2 px along the bottom, found %3").arg(m_colours.size()).arg(size).arg(runsText(runs));
        };
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_folder + QStringLiteral("/pic_1.png")}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        return until(step + QStringLiteral(": the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                     [] { return QStringLiteral("no window of the viewer wider than 1000 px"); });
    }

    // the manager's own window, or else the main window it opens in
    QRect managerArea() const {
        // a little around it: the position xdotool reports may be off by the frame
        const QRect named = m_e2e->windowNamed(m_title);
        const QRect own = named.isValid() ? named.adjusted(-40, -40, 40, 40).intersected(QRect(0, 0, 1920, 1080)) : QRect();
        return own.isValid() ? own : m_client;
    }

    // The page's first slider: the row in the manager's upper half with the longest runs
    // of the groove's two colours.
    using Groove = SliderRow;
    Groove groove(const QImage &img, const QRect &manager) const {
        Groove best;
        for(int y = manager.top(); y < manager.top() + manager.height() / 2; ++y) {
            const Groove g = sliderAlong(img, y, manager, m_look);
            if(g.covered > best.covered)
                best = g;
        }
        return best.covered >= 60 ? best : Groove();
    }

    // Right of the groove: the maximum's label, then the value's button; the middle of
    // the second group of columns that differ from the page behind them.
    static QPoint valueButton(const QImage &img, const Groove &g, const QRect &manager) {
        const QRgb page = img.pixel(qMin(manager.right() - 60, img.width() - 1), g.y);
        QList<QPair<int, int>> groups;
        int gap = 100;
        for(int x = g.right + 4; x < manager.right() - 40; ++x) {
            bool ink = false;
            for(int y = g.y - 10; y <= g.y + 10 && !ink; ++y)
                ink = !near(img.pixel(x, y), page, 40);
            if(ink) {
                if(gap >= 6)
                    groups.append({x, x});
                groups.last().second = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return groups.size() >= 2 ? QPoint((groups[1].first + groups[1].second) / 2, g.y) : QPoint();
    }

    QString clickAt(QPoint p, int button = 1) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(150);
        return m_e2e->click(button);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_thumbnailsettings"));
        m_folder = m_e2e->folder(QStringLiteral("pics"));
        for(int i = 0; i < m_colours.size(); ++i)
            QVERIFY(solid(QSize(1920, 1080), QColor(m_colours[i])).save(m_folder + QStringLiteral("/pic_%1.png").arg(i + 1)));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings; the bar is then held visible from the start on
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("thumbnails"), QStringLiteral("Visibility"), QStringLiteral("1"), QStringLiteral("int")}}));
    }

    void tilesAtStart() {
        LMC_E2E(start(QStringLiteral("start with the bar held")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("five tiles of 120 px"), 30000, tiles(120)));
    }

    void sizeFromTheBarsMenu() {
        if(m_client.isNull())
            QSKIP("the viewer did not start");
        const QString sizeBefore = stored(QStringLiteral("thumbnails"), QStringLiteral("Size"));
        // right of the tiles, where no tile takes the click
        const QPoint at(m_client.right() - 100, m_client.bottom() - 50);
        LMC_E2E(m_e2e->pointTo(at));
        const QImage before = m_e2e->settled();
        LMC_E2E(m_e2e->click(3));
        // The menu opens at the pointer, moved left and up to fit: it lies in the window's
        // bottom-right corner, right of the picture, its last entry at the bottom. A change
        // that ends higher up is something else (a slow machine showed the picture still
        // taking its place above the bar).
        const QRect search(m_client.right() - 150, m_client.bottom() - 300, 150, 300);
        QRect box;
        const auto menuShown = [&](const QImage &img) -> QString {
            box = changed(before, img, search);
            return box.width() > 80 && box.height() > 100 && box.bottom() >= m_client.bottom() - 20
                       ? QString()
                       : QStringLiteral("a change of %1").arg(rectText(box));
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar's menu opens"), 10000, menuShown));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar's menu, settled"), 10000, [&](const QImage &) { return menuShown(m_e2e->settled()); }));
        LMC_E2E(clickAt(QPoint(m_client.right() - 60, box.bottom() - 16)));
        QRect manager;
        Groove g;
        // slider and value button in one picture: the manager's window may still be drawn
        // anew (a first showing in a window of its own) after its slider first showed
        QPoint value;
        const auto sliderShown = [&](const QImage &img) -> QString {
            manager = managerArea();
            g = groove(img, manager);
            if(g.right <= g.left)
                return QStringLiteral("no slider in %1 (the menu was at %2)").arg(rectText(manager), rectText(box));
            value = valueButton(img, g, manager);
            return value.isNull() ? QStringLiteral("nothing right of the groove") : QString();
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Manage in settings manager\" opens the size slider"), 30000, sliderShown));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the slider's value button, settled"), 10000, [&](const QImage &) {
            return sliderShown(m_e2e->settled());
        }));
        LMC_E2E(clickAt(value));
        // the field takes the groove's place
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the value's field opens"), 10000, [&](const QImage &img) -> QString {
            return groove(img, manager).right - groove(img, manager).left < (g.right - g.left) / 2 ? QString() : QStringLiteral("the groove is still there");
        }));
        m_e2e->settled();
        LMC_E2E(clickAt(QPoint((g.left + g.right) / 2, g.y)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("200")}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        QTest::qWait(500);
        QCOMPARE(stored(QStringLiteral("thumbnails"), QStringLiteral("Size")), sizeBefore);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("Ctrl+S stores 30"), [&] { return stored(QStringLiteral("thumbnails"), QStringLiteral("Size")) == QStringLiteral("30"); },
                      [&] { return QStringLiteral("thumbnails/Size is \"%1\"").arg(stored(QStringLiteral("thumbnails"), QStringLiteral("Size"))); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape closes the manager"), 20000, [&](const QImage &img) -> QString {
            return groove(img, manager).right > groove(img, manager).left ? QStringLiteral("the slider is still there") : QString();
        }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the tiles are 200 px"), 20000, tiles(200)));
    }

    void sizeKeptAfterRestart() {
        if(stored(QStringLiteral("thumbnails"), QStringLiteral("Size")) != QStringLiteral("30"))
            QSKIP("no size was stored");
        m_e2e->stopProgram();
        LMC_E2E(start(QStringLiteral("restart")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the tiles are 200 px after a restart"), 30000, tiles(200)));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestThumbnailSettings)
#include "tst_thumbnailsettings.moc"
