#include "lmc_e2e.h"

#include <QDir>
#include <QElapsedTimer>

using namespace lmce2e;

// The file formats page, used as a new user uses it, over a folder of four pictures of
// one colour each (a.jpg red, b.png green, c.png blue, d.jpg yellow): P opens the
// settings manager, Ctrl+Down reaches the page, a filter leaves the PNG row, its box
// switches the format off in every plug-in and Ctrl+S applies; the plug-ins' files list
// it, the next step from a.jpg lands on d.jpg, the file dialog lists no PNG and a restart
// keeps it so. "Enable everything" and Ctrl+S bring the PNGs back, also after a restart.
// The panels of "Toggle a category" and "Toggle a plugin" switch the videos and Qt's
// formats, on the screen and in the plug-ins' files.
class TestFiletypes : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28dc28;
    const QRgb m_blue = 0xff2828dc;
    const QRgb m_yellow = 0xffdcdc28;
    // the panels' buttons: enable, disable
    const QRgb m_enable = 0xff1f2c1f;
    const QRgb m_disable = 0xff391f1f;
    // the frames of the cells: on, off
    const QRgb m_on = 0xff008000;
    const QRgb m_off = 0xffff0000;
    const QRgb m_button = 0xff222222;
    const QString m_title = QStringLiteral("Settings Manager");
    QRect m_client;

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }
    // one of the pictures fills the main window's middle: no manager over it
    bool pictureShows(const QImage &img) const {
        const QRgb c = at(img, m_client.center());
        return near(c, m_red) || near(c, m_green) || near(c, m_blue) || near(c, m_yellow);
    }
    // The manager opens in a window of its own while the stored size of the main window
    // is the first start's, else inside the main window.
    QRect managerArea() const {
        const QRect own = managerWindow();
        return own.isValid() ? own : (pictureShows(m_e2e->grab()) ? QRect() : m_client);
    }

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

    // P, then Ctrl+Down category by category until the page with the cells shows
    QString openPage(QRect &manager, Row &row) {
        manager = QRect();
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        QDeadlineTimer dl(30000);
        while(!dl.hasExpired() && !(manager = managerArea()).isValid())
            QTest::qWait(200);
        if(!manager.isValid())
            return m_e2e->failure(QStringLiteral("P opens the manager"), QStringLiteral("no window \"%1\", the picture still shows").arg(m_title));
        // the pointer rests outside the list: no tool tip over its rows
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.bottomLeft() + QPoint(100, -120)));
        // the manager's first page is drawn and has the keyboard before the keys go to it
        m_e2e->settled();
        QTest::qWait(1500);
        // the manager may open on the page it showed last; each Ctrl+Down has to show
        // another category before the next
        for(int category = 0; category < 8; ++category) {
            QDeadlineTimer drawn(6000);
            while(!drawn.hasExpired() && (row = firstRow(m_e2e->grab(), manager)).top < 0)
                QTest::qWait(100);
            const QImage page = m_e2e->settled();
            if((row = firstRow(page, manager)).top >= 0)
                return {};
            // the column of categories frames the next one (a field's cursor blinks on the page)
            const QRect column(manager.left(), manager.top() + 56, qBound(200, manager.width() / 4, 350), manager.height() - 128);
            LMC_E2E_RETURN(m_e2e->keyChanging(QStringLiteral("Ctrl+Down opens the next category"), QStringLiteral("ctrl+Down"), page, column));
        }
        return m_e2e->failure(QStringLiteral("Ctrl+Down reaches \"File types\""), QStringLiteral("no cells of formats in any category"));
    }

    QStringList disabledIn(const QString &plugin) const {
        QFile f(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins/") + plugin);
        if(!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // "Toggle a category", "Toggle a plugin" and "Enable everything": the row of three
    // buttons above the list, found on two rows above their text
    QList<QPoint> topButtons(const QImage &now, const Row &row) const {
        for(int y = row.top - 60; y > row.top - 260; --y) {
            QList<Run> buttons;
            for(const Run &r : runsAlong(now, y, {m_button}, 60, 2))
                if(r.from >= row.left - 5 && r.to <= row.right && r.to - r.from < 400)
                    buttons.append(r);
            if(buttons.size() >= 3)
                return {QPoint((buttons[0].from + buttons[0].to) / 2, y), QPoint((buttons[1].from + buttons[1].to) / 2, y),
                        QPoint((buttons[2].from + buttons[2].to) / 2, y)};
        }
        return {};
    }

    // The panel of a toggle: a column of green buttons (enable) beside one of red ones
    // (disable), `count` each, one per entry; the middle of one of them. The column is
    // where rows hold long runs of its colour (text edges elsewhere come close to it).
    QPoint panelButton(const QImage &img, const QRect &manager, bool enable, int index, int count) const {
        QRect column;
        for(int y = manager.top(); y <= manager.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {enable ? m_enable : m_disable}, 100, 6))
                if(r.from >= manager.left() && r.to <= manager.right())
                    column |= QRect(r.from, y, r.to - r.from + 1, 1);
        if(column.height() < 30 * count)
            return {};
        return QPoint(column.center().x(), column.top() + (2 * index + 1) * column.height() / (2 * count));
    }

    // opens a toggle's panel with its button above the list and clicks one of its buttons
    QString toggle(const QString &step, const QPoint &opener, const QRect &manager, bool enable, int index, int count) {
        LMC_E2E_RETURN(m_e2e->clickAt(opener));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the panel opens"), 10000, [&](const QImage &img) -> QString {
            return panelButton(img, manager, enable, index, count).isNull() ? QStringLiteral("no column of buttons") : QString();
        }));
        const QImage panel = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("panel-") + QString::number(count), panel);
        LMC_E2E_RETURN(m_e2e->clickAt(panelButton(panel, manager, enable, index, count)));
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.bottomLeft() + QPoint(100, -120)));
        return m_e2e->waitFor(step + QStringLiteral(": the panel closes"), 10000, [&](const QImage &img) -> QString {
            return panelButton(img, manager, enable, index, count).isNull() ? QString() : QStringLiteral("the panel is still open");
        });
    }

    // waits until the frames in the list hold `ok`
    QString framesHold(const QString &step, const QRect &manager, const std::function<QString(const QList<Frame> &)> &ok) {
        return m_e2e->waitFor(step, 15000, [&](const QImage &now) -> QString { return ok(frames(now, manager)); });
    }

    // what a user would look at, kept beside the failures' screenshots
    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        return m_e2e->until(step, 20000, [&] { return !managerWindow().isValid() && pictureShows(m_e2e->grab()); },
                            [&] { return QStringLiteral("the manager is still there"); });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_filetypes"));
        LMC_E2E(m_e2e->start());
    }

    void pngSwitchedOffAndBack() {
        const QString dir = m_e2e->folder(QStringLiteral("pics"));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(dir + QStringLiteral("/a.jpg")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(dir + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_blue)).save(dir + QStringLiteral("/c.png")));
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

        // O: the file dialog in the folder lists d.jpg right after a.jpg, and no PNG
        LMC_E2E(m_e2e->key(QStringLiteral("o")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the file dialog lists the JPEGs only"), 20000, [&](const QImage &now) -> QString {
            const QRect d = boxOf(now, m_client, m_yellow, 40);
            if(d.width() < 40 || d.width() > 400)
                return QStringLiteral("the tile of d.jpg is %1").arg(rectText(d));
            if(!boxOf(now, m_client, m_green, 40).isNull() || !boxOf(now, m_client, m_blue, 40).isNull())
                return QStringLiteral("a PNG's tile shows");
            // right before it the tile of a.jpg, lighter under its highlight
            for(const Run &r : runsAlong(now, d.center().y(), {m_red}, 40, 40))
                if(r.to < d.left() && d.left() - r.to <= 20 && r.to - r.from < 400)
                    return QString();
            return QStringLiteral("no tile of a.jpg right before d.jpg's: %1").arg(runsText(runsAlong(now, d.center().y(), {m_red}, 40, 40)));
        }));
        m_e2e->keepShot(QStringLiteral("1-dialog-without-png"), m_e2e->settled());
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(shows(QStringLiteral("Escape closes the file dialog"), m_red));

        LMC_E2E(start(a));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("after a restart a step from a.jpg still lands on d.jpg"), m_yellow));
        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(shows(QStringLiteral("back on a.jpg after the restart"), m_red));

        // "Enable everything": the third button of the row at the page's top
        LMC_E2E(openPage(manager, row));
        const QList<QPoint> buttons = topButtons(m_e2e->settled(), row);
        if(buttons.isEmpty())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the page's buttons"), QStringLiteral("no row of three buttons above the list"))));
        LMC_E2E(m_e2e->clickAt(buttons[2]));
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

    // "Toggle a category" with the red "videos" switches every video format off, shown
    // over the rows of the video plug-in and stored in its file; "Toggle a plugin" with
    // the red and then the green "Qt" switches Qt's column off and on again
    void bulkToggles() {
        const QString a = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/a.jpg");
        LMC_E2E(start(a));
        QRect manager;
        Row row;
        LMC_E2E(openPage(manager, row));
        const QList<QPoint> buttons = topButtons(m_e2e->settled(), row);
        if(buttons.isEmpty())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the page's buttons"), QStringLiteral("no row of three buttons above the list"))));
        // the plug-in filter: the right half of the row above the list
        const QPoint pluginFilter(row.right - (row.right - row.left) / 4, row.top - 30);
        LMC_E2E(m_e2e->clickAt(pluginFilter));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("video")}));
        // a row per format of the video plug-in, one cell in each
        const auto allOf = [](bool on, int least) {
            return [on, least](const QList<Frame> &f) -> QString {
                int match = 0;
                for(const Frame &fr : f)
                    match += fr.on == on ? 1 : 0;
                return match == f.size() && match >= least ? QString() : QStringLiteral("%1 of %2 frames %3").arg(match).arg(f.size()).arg(on ? "on" : "off");
            };
        };
        LMC_E2E(framesHold(QStringLiteral("the filter leaves the videos, all on"), manager, allOf(true, 8)));

        LMC_E2E(toggle(QStringLiteral("\"Toggle a category\", red \"videos\""), buttons[0], manager, false, 3, 4));
        LMC_E2E(framesHold(QStringLiteral("every video row is off"), manager, allOf(false, 8)));
        m_e2e->keepShot(QStringLiteral("2-videos-off"), m_e2e->settled());
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        const QStringList videos{QStringLiteral("11556"), QStringLiteral("15485"), QStringLiteral("16452"), QStringLiteral("23588"), QStringLiteral("33221"),
                                 QStringLiteral("33332"), QStringLiteral("44664"), QStringLiteral("45123"), QStringLiteral("46512"), QStringLiteral("47564"),
                                 QStringLiteral("55665"), QStringLiteral("56478"), QStringLiteral("82282"), QStringLiteral("88818"), QStringLiteral("93393"),
                                 QStringLiteral("99887"), QStringLiteral("99929")};
        const auto sorted = [](QStringList l) {
            l.sort();
            return l;
        };
        const auto listed = [&](const QString &plugin) {
            return [&, plugin] { return plugin + QStringLiteral(": ") + disabledIn(plugin).join(QLatin1Char(',')); };
        };
        LMC_E2E(m_e2e->until(QStringLiteral("the video plug-in stores every video format as off"), 10000,
                             [&] { return sorted(disabledIn(QStringLiteral("video"))) == videos; }, listed(QStringLiteral("video"))));

        // Qt's rows and the video rows; Qt's column is the first
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("qt")}));
        const auto qtColumn = [](bool on) {
            return [on](const QList<Frame> &f) -> QString {
                int first = INT_MAX;
                for(const Frame &fr : f)
                    first = qMin(first, fr.left);
                int cells = 0, match = 0;
                for(const Frame &fr : f)
                    if(qAbs(fr.left - first) <= 3) {
                        ++cells;
                        match += fr.on == on ? 1 : 0;
                    }
                return cells >= 5 && match == cells ? QString() : QStringLiteral("%1 of %2 cells in the first column %3").arg(match).arg(cells).arg(on ? "on" : "off");
            };
        };
        LMC_E2E(framesHold(QStringLiteral("the filter leaves Qt's rows, all on"), manager, qtColumn(true)));
        LMC_E2E(toggle(QStringLiteral("\"Toggle a plugin\", red \"Qt\""), buttons[1], manager, false, 0, 8));
        LMC_E2E(framesHold(QStringLiteral("Qt's column is off"), manager, qtColumn(false)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(m_e2e->until(QStringLiteral("Qt stores its formats as off"), 10000, [&] {
            const QStringList off = disabledIn(QStringLiteral("qt"));
            return off.size() >= 10 && off.contains(QStringLiteral("46215")) && off.contains(QStringLiteral("11485"));
        }, listed(QStringLiteral("qt"))));
        LMC_E2E(toggle(QStringLiteral("\"Toggle a plugin\", green \"Qt\""), buttons[1], manager, true, 0, 8));
        LMC_E2E(framesHold(QStringLiteral("Qt's column is on again"), manager, qtColumn(true)));
        m_e2e->keepShot(QStringLiteral("3-qt-on"), m_e2e->settled());
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(m_e2e->until(QStringLiteral("Qt stores no format as off"), 10000, [&] { return disabledIn(QStringLiteral("qt")).isEmpty(); },
                             listed(QStringLiteral("qt"))));
        QCOMPARE(sorted(disabledIn(QStringLiteral("video"))), videos);
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the toggles")));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestFiletypes)
#include "tst_filetypes.moc"
