#include "lmc_e2e.h"

#include <QElapsedTimer>

using namespace lmce2e;

// The file formats page, used as a new user uses it, over a folder of four pictures of
// one colour each (a.jpg red, b.png green, c.png blue, d.jpg yellow): P opens the
// settings manager, Ctrl+Down reaches the page, a filter leaves the PNG row, its box
// switches the format off in every plug-in and Ctrl+S applies; the plug-ins' files list
// it, and the next step from a.jpg lands on d.jpg. "Enable everything" and Ctrl+S bring
// the PNGs back, also after a restart.
class TestFiletypes : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28dc28;
    const QRgb m_yellow = 0xffdcdc28;
    // the frames of the cells: on, off
    const QRgb m_on = 0xff008000;
    const QRgb m_off = 0xffff0000;
    const QRgb m_button = 0xff222222;
    const QString m_title = QStringLiteral("Settings Manager");
    QRect m_client;

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }

    // The frames of the cells in view: the straight top edges of the rounded frames,
    // runs of 12 px or more in the frame colours.
    struct Frame {
        int left, right, y;
        bool on;
    };
    QList<Frame> frames(const QImage &img, const QRect &area) const {
        QList<Frame> found;
        for(int y = area.top(); y < area.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_on, m_off}, 12, 6))
                if(area.contains(r.from, y) && area.contains(r.to, y)) {
                    // one run per frame: the row below a top edge is the frame's fill
                    bool seen = false;
                    for(const Frame &f : std::as_const(found))
                        seen = seen || (qAbs(f.left - r.from) <= 2 && y - f.y < 40 && y > f.y);
                    if(!seen)
                        found.append({r.from, r.to, y, r.colour == m_on});
                }
        return found;
    }

    // the list's first row: its top, and the list's left and right ends (its bottom line)
    struct Row {
        int top = -1, left = 0, right = 0;
    };
    Row firstRow(const QImage &img, const QRect &area) const {
        const QList<Frame> f = frames(img, area);
        if(f.isEmpty())
            return {};
        int top = INT_MAX, x = 0;
        for(const Frame &fr : f)
            if(fr.y < top) {
                top = fr.y;
                x = fr.left + 6;
            }
        Row row;
        row.top = top - 5;
        const int line = row.top + 49;
        const QRgb border = at(img, QPoint(x, line));
        for(const Run &r : runsAlong(img, line, {border}, 300, 40))
            if(r.from <= x && r.to >= x) {
                row.left = r.from;
                row.right = r.to;
            }
        return row.right > row.left ? row : Row();
    }

    QString until(const QString &step, int ms, const std::function<bool()> &ok, const QString &found) {
        return m_e2e->until(step, ms, ok, [&] { return found; });
    }

    QString shows(const QString &step, QRgb colour) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), colour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        });
    }

    QString start(const QString &file) {
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(QStringLiteral("the window is mapped"), 30000, [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             QStringLiteral("no window of the viewer wider than 1000 px")));
        LMC_E2E_RETURN(shows(QStringLiteral("a.jpg shows"), m_red));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }

    // P, then Ctrl+Down until the page with the cells shows
    QString openPage(QRect &manager, Row &row) {
        manager = QRect();
        // on a loaded machine a key now and then never arrives: P once more
        for(int i = 0; i < 3 && !manager.isValid(); ++i) {
            LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300 - 100 * i)));
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
            QDeadlineTimer dl(15000);
            while(!dl.hasExpired() && !(manager = managerWindow()).isValid())
                QTest::qWait(200);
        }
        if(!manager.isValid())
            return m_e2e->failure(QStringLiteral("P opens the manager"), QStringLiteral("no window \"%1\"").arg(m_title));
        // the manager's first page is drawn and has the keyboard before the keys go to it
        m_e2e->settled();
        QTest::qWait(1500);
        // the manager may open on the page it showed last
        for(int i = 0; i < 9; ++i) {
            if(i > 0)
                LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+Down")));
            const QString found = m_e2e->waitFor(QStringLiteral("Ctrl+Down, the page with cells"), 6000, [&](const QImage &now) -> QString {
                row = firstRow(now, manager);
                return row.top >= 0 ? QString()
                                    : QStringLiteral("no list of cells in %1 (%2 frames)").arg(rectText(manager)).arg(frames(now, manager).size());
            });
            qInfo("%s", qPrintable(found));
            if(found.isEmpty()) {
                row = firstRow(m_e2e->settled(), manager);
                if(row.top >= 0)
                    return {};
            }
        }
        return m_e2e->failure(QStringLiteral("Ctrl+Down reaches \"File types\""), QStringLiteral("no cells of formats in any category"));
    }

    QStringList disabledIn(const QString &plugin) const {
        QFile f(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins/") + plugin);
        if(!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        return until(step, 20000, [&] { return !managerWindow().isValid(); }, QStringLiteral("the window \"%1\" is still there").arg(m_title));
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_filetypes"));
        LMC_E2E(m_e2e->start());
    }

    void pngSwitchedOffAndBack() {
        const QString dir = m_e2e->folder(QStringLiteral("pics"));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(dir + QStringLiteral("/a.jpg")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(dir + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(0xff2828dc)).save(dir + QStringLiteral("/c.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_yellow)).save(dir + QStringLiteral("/d.jpg")));
        const QString a = dir + QStringLiteral("/a.jpg");
        LMC_E2E(start(a));

        QRect manager;
        Row row;
        LMC_E2E(openPage(manager, row));
        const int width = row.right - row.left;
        // the description filter: the left half of the row above the list
        LMC_E2E(m_e2e->clickAt(QPoint(row.left + width / 4, row.top - 30)));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("png: portable network")}));
        QList<Frame> cells;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the filter leaves the PNG row"), 20000, [&](const QImage &now) -> QString {
            cells = frames(now, manager);
            int on = 0;
            for(const Frame &f : std::as_const(cells))
                on += (f.on && qAbs(f.y - (row.top + 5)) <= 3) ? 1 : 0;
            return on == 3 && cells.size() == 3 ? QString() : QStringLiteral("%1 frames, %2 on in the first row").arg(cells.size()).arg(on);
        }));

        // the row's box: every supporting plug-in at once
        LMC_E2E(m_e2e->clickAt(QPoint(row.left + 18, row.top + 25)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the box turns the row's cells off"), 20000, [&](const QImage &now) -> QString {
            const QList<Frame> f = frames(now, manager);
            int off = 0;
            for(const Frame &fr : f)
                off += fr.on ? 0 : 1;
            return off == 3 && f.size() == 3 ? QString() : QStringLiteral("%1 frames, %2 off").arg(f.size()).arg(off);
        }));
        QElapsedTimer applied;
        applied.start();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("the plug-ins store PNG as off"), 10000, [&] {
            return disabledIn(QStringLiteral("qt")).contains(QStringLiteral("46215")) && disabledIn(QStringLiteral("imagemagick")).contains(QStringLiteral("46215"))
                   && disabledIn(QStringLiteral("devil")).contains(QStringLiteral("46215"));
        }, QStringLiteral("qt: %1").arg(disabledIn(QStringLiteral("qt")).join(QLatin1Char(',')))));
        qInfo("the plug-ins' files list PNG %lld ms after Ctrl+S", applied.elapsed());

        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("a step from a.jpg lands on d.jpg"), m_yellow));

        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(shows(QStringLiteral("back on a.jpg"), m_red));

        // "Enable everything": the third button of the row at the page's top
        LMC_E2E(openPage(manager, row));
        QPoint everything;
        const QImage now = m_e2e->settled();
        for(int y = row.top - 60; y > row.top - 260 && everything.isNull(); --y) {
            QList<Run> buttons;
            for(const Run &r : runsAlong(now, y, {m_button}, 60, 2))
                if(r.from >= row.left - 5 && r.to <= row.right && r.to - r.from < 400)
                    buttons.append(r);
            if(buttons.size() >= 3)
                everything = QPoint((buttons[2].from + buttons[2].to) / 2, y);
        }
        if(everything.isNull())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the page's buttons"), QStringLiteral("no row of three buttons above the list"))));
        LMC_E2E(m_e2e->clickAt(everything));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("the plug-ins store PNG as on"), 10000, [&] {
            return !disabledIn(QStringLiteral("qt")).contains(QStringLiteral("46215"));
        }, QStringLiteral("qt: %1").arg(disabledIn(QStringLiteral("qt")).join(QLatin1Char(',')))));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager again")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("a step from a.jpg lands on b.png"), m_green));

        // a restart keeps what was applied last
        LMC_E2E(start(a));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("after a restart a step from a.jpg lands on b.png"), m_green));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestFiletypes)
#include "tst_filetypes.moc"
