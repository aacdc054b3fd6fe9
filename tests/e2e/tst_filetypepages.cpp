#include "lmc_e2e.h"
#include "lmc_e2e_look.h"

#include <QDir>

#include <algorithm>

using namespace lmce2e;

// The pages on documents, photo spheres, the file dialog and slideshows, used as a new
// user uses them over a folder of four one-colour pictures (a.jpg red, b.png green,
// c.png blue, d.jpg yellow). The manager's left column says which page shows; the
// boxes, sliders, combo boxes and the music list are found on the screen. Stored
// before: a PDF quality of 400 (above the slider), a music file that no longer exists,
// a file dialog size of 30 of its own, and the manager in a window of its own. Each
// choice is applied with Ctrl+S and read back from the settings database; a restart
// then shows every page as it was applied.
class TestFiletypePages : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_yellow = 0xffdcdc28;
    // the pages' background, the current entry in the left column, a ticked box's fill,
    // the music list's frame; the combo boxes and sliders as the default accent draws them
    const QRgb m_page = 0xff222222;
    const QRgb m_current = 0xff595959;
    const QRgb m_ticked = 0xff434343;
    const QRgb m_frame = 0xff4d4d4d;
    const Look m_look = lookOf();
    const QString m_title = QStringLiteral("Settings Manager");
    QString m_first, m_gone, m_song;
    QRect m_client;
    // the sphere page's combo box as it showed when applied
    QImage m_spheresApplied;
    QRect m_spheresCombo;

    QString stored(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }
    // a setting equal to its default is not stored: `fallback` is what it reads then
    QString stored(const QString &table, const QString &name, const QString &fallback) const {
        const QString v = stored(table, name);
        return v.isEmpty() ? fallback : v;
    }
    QString storedIs(const QString &step, const QString &table, const QString &name, const QString &value, const QString &fallback = QString()) {
        return m_e2e->until(step, 15000, [&] { return stored(table, name, fallback) == value; },
                            [&] { return QStringLiteral("%1/%2 is \"%3\", expected \"%4\"").arg(table, name, stored(table, name), value); });
    }

    // what a user would look at, kept beside the failures' screenshots
    QString shows(const QString &step, QRgb colour) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), colour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        });
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_first}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(m_e2e->until(step + QStringLiteral(": the window is mapped"), 30000,
                                    [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                                    [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));
        LMC_E2E_RETURN(shows(step + QStringLiteral(": a.jpg shows"), m_red));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }
    // The manager opens in a window of its own while the stored size of the main window
    // is the first start's, else inside the main window; its left column shows either way.
    QRect managerArea() const {
        const QRect own = managerWindow();
        const QRect area = own.isValid() ? own : m_client;
        return place(m_e2e->grab(), area).category >= 0 ? area : QRect();
    }

    QString openManager(const QString &step, QRect &manager) {
        manager = QRect();
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(m_e2e->until(step, 30000, [&] { return (manager = managerArea()).isValid(); },
                                    [] { return QStringLiteral("no manager with its column of categories"); }));
        // the pointer rests outside it: nothing on the pages is hovered
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(m_client.left() + 100, m_client.bottom() - 120)));
        m_e2e->settled();
        QTest::qWait(1000);
        return {};
    }

    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        return m_e2e->until(step, 20000, [&] { return !managerWindow().isValid() && place(m_e2e->grab(), m_client).category < 0; },
                            [&] { return QStringLiteral("the manager is still there"); });
    }

    // The manager's left column: the open category's title and its current page are
    // framed, one row of 40 px each from 74 px down; categories above the open one
    // show their titles only. The page right of it, above the buttons' bar.
    static int tabsWidth(const QRect &manager) { return qBound(200, manager.width() / 4, 350); }
    static QRect pageArea(const QRect &manager) {
        const int tabs = tabsWidth(manager);
        return QRect(manager.left() + tabs + 2, manager.top() + 56, manager.width() - tabs - 16, manager.height() - 56 - 72);
    }

    struct Place {
        int category = -1, entry = -1;
        bool operator==(const Place &o) const { return category == o.category && entry == o.entry; }
    };
    static QString placeText(const Place &p) { return QStringLiteral("category %1, page %2").arg(p.category).arg(p.entry); }

    Place place(const QImage &img, const QRect &manager) const {
        // the middles of the framed runs down a column of the left column
        const auto framed = [&](int x, int minLength) {
            QList<int> middles;
            int from = -1;
            for(int y = manager.top() + 56; y <= manager.bottom() - 72; ++y) {
                const bool on = near(at(img, QPoint(x, y)), m_current, 3);
                if(on && from < 0)
                    from = y;
                if(!on && from >= 0) {
                    if(y - from >= minLength)
                        middles << (from + y) / 2 - manager.top();
                    from = -1;
                }
            }
            return middles;
        };
        const QList<int> titles = framed(manager.left() + 12, 25);
        if(titles.size() != 1)
            return {};
        Place p;
        p.category = qRound((titles.first() - 74) / 40.0);
        // the page's frame starts right of the title's text: its run is unbroken
        for(int m : framed(manager.left() + 35, 25))
            if(qAbs(m - titles.first()) > 30)
                p.entry = qRound((m - 74) / 40.0) - p.category - 1;
        return p;
    }

    // The column animates while a category opens: it is read once three readings
    // 150 ms apart agree (a focused field's cursor keeps the screen itself changing).
    Place restingPlace(const QRect &manager) const {
        Place last = place(m_e2e->grab(), manager);
        QDeadlineTimer dl(3000);
        for(int same = 0; same < 2 && !dl.hasExpired();) {
            QTest::qWait(150);
            const Place now = place(m_e2e->grab(), manager);
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

    // Ctrl+Down to the category, then Ctrl+Tab to the page: each key once, and the
    // frame has to move on before the next one.
    QString showPage(const QString &step, const QRect &manager, int category, int entry) {
        const Place target{category, entry};
        // eight categories, at most eleven pages in one
        for(int keys = 0; keys < 20; ++keys) {
            const Place now = restingPlace(manager);
            if(now == target)
                return {};
            if(now.category < 0)
                return m_e2e->failure(step, QStringLiteral("no framed category in the column"));
            LMC_E2E_RETURN(m_e2e->key(now.category != category ? QStringLiteral("ctrl+Down") : QStringLiteral("ctrl+Tab")));
            LMC_E2E_RETURN(m_e2e->until(step + QStringLiteral(": the frame moves on"), 10000, [&] { return !(place(m_e2e->grab(), manager) == now); },
                                        [&] { return QStringLiteral("the column still shows %1").arg(placeText(now)); }));
        }
        return m_e2e->failure(step, QStringLiteral("the column shows %1, expected %2").arg(placeText(restingPlace(manager)), placeText(target)));
    }

    // The check boxes and radio buttons in `area`, top to bottom and left to right:
    // blobs of 14 to 18 px a side apart from the page's background, either a grey ring
    // around the background (not ticked) or filled with the highlight (ticked).
    struct Mark {
        QRect box;
        bool ticked;
    };
    QList<Mark> marks(const QImage &img, const QRect &area) const {
        const QRect a = area.intersected(img.rect());
        QVector<bool> seen(a.width() * a.height(), false);
        const auto background = [&](int x, int y) { return near(img.pixel(x, y), m_page, 6); };
        QList<Mark> found;
        for(int y0 = a.top(); y0 <= a.bottom(); ++y0)
            for(int x0 = a.left(); x0 <= a.right(); ++x0) {
                if(seen[(y0 - a.top()) * a.width() + x0 - a.left()] || background(x0, y0))
                    continue;
                // the blob's extent, and its brightest channel
                QList<QPoint> todo{{x0, y0}};
                seen[(y0 - a.top()) * a.width() + x0 - a.left()] = true;
                int l = x0, r = x0, t = y0, b = y0, brightest = 0;
                while(!todo.isEmpty()) {
                    const QPoint p = todo.takeLast();
                    const QRgb c = img.pixel(p);
                    brightest = qMax(brightest, qMax(qRed(c), qMax(qGreen(c), qBlue(c))));
                    l = qMin(l, p.x());
                    r = qMax(r, p.x());
                    t = qMin(t, p.y());
                    b = qMax(b, p.y());
                    for(const QPoint &d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        if(!a.contains(q))
                            continue;
                        const int i = (q.y() - a.top()) * a.width() + q.x() - a.left();
                        if(!seen[i] && !background(q.x(), q.y())) {
                            seen[i] = true;
                            todo.append(q);
                        }
                    }
                }
                const int w = r - l + 1, h = b - t + 1;
                if(w < 14 || w > 18 || h < 14 || h > 18 || qAbs(w - h) > 2)
                    continue;
                // inside, away from a tick's stroke and a radio button's dot
                const QList<QPoint> inside{{l + 4, t + 4}, {l + 8, t + 3}, {r - 4, b - 4}};
                const bool filled = std::all_of(inside.begin(), inside.end(), [&](QPoint p) { return near(img.pixel(p), m_ticked, 10); });
                const bool ring = brightest <= 0xb0 && std::all_of(inside.begin(), inside.end(), [&](QPoint p) { return background(p.x(), p.y()); });
                // the frame passes the middles of all four sides: no letter does
                const QList<QPoint> sides{{l, (t + b) / 2}, {r, (t + b) / 2}, {(l + r) / 2, t}, {(l + r) / 2, b}};
                const bool framed = std::all_of(sides.begin(), sides.end(), [&](QPoint p) { return qGreen(img.pixel(p)) >= 0x30 && qGreen(img.pixel(p)) <= 0xb0; });
                if(framed && (filled || ring))
                    found.append({QRect(QPoint(l, t), QPoint(r, b)), filled});
            }
        std::sort(found.begin(), found.end(), [](const Mark &m, const Mark &n) {
            return qAbs(m.box.top() - n.box.top()) > 8 ? m.box.top() < n.box.top() : m.box.left() < n.box.left();
        });
        return found;
    }
    static QString marksText(const QList<Mark> &m) {
        QStringList parts;
        for(const Mark &k : m)
            parts << QStringLiteral("%1%2").arg(rectText(k.box), k.ticked ? QStringLiteral(" ticked") : QString());
        return parts.isEmpty() ? QStringLiteral("no boxes") : parts.join(QStringLiteral(", "));
    }

    // waits until the boxes in view hold `ok`; `found` gets them
    QString marksHold(const QString &step, const QRect &area, const std::function<bool(const QList<Mark> &)> &ok, QList<Mark> &found) {
        return m_e2e->waitFor(step, 15000, [&](const QImage &img) -> QString {
            found = marks(img, area);
            return ok(found) ? QString() : marksText(found);
        });
    }
    static bool ticked(const QList<Mark> &m, int i) { return i < m.size() && m[i].ticked; }

    // The sliders in `area`, top to bottom: along the groove's middle row, the filled
    // part up to the handle and the groove after it; the handle lies in the gap.
    struct Slider {
        int y = 0, left = 0, right = 0, filledTo = -1, grooveFrom = -1;
    };
    QList<Slider> sliders(const QImage &img, const QRect &area) const {
        QList<Slider> found;
        for(int y = area.top(); y <= area.bottom(); ++y) {
            const QList<Run> runs = sliderRunsAlong(img, y, area, m_look);
            for(int i = 0; i < runs.size();) {
                Slider s;
                s.y = y;
                s.left = runs[i].from;
                s.right = runs[i].to;
                for(; i < runs.size() && runs[i].from - s.right <= 20; ++i) {
                    s.right = runs[i].to;
                    if(runs[i].colour == m_look.filled)
                        s.filledTo = runs[i].to;
                    else if(s.grooveFrom < 0)
                        s.grooveFrom = runs[i].from;
                }
                if(s.right - s.left >= 100)
                    found.append(s);
            }
        }
        return found;
    }

    // the face of the page's combo box, closed or with its list below: the rows with a
    // long run of its colour (the page's text makes short runs only)
    QRect comboBox(const QImage &img, const QRect &area) const {
        QRect box;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : boxFaceAlong(img, y, area, m_look))
                box |= QRect(r.from, y, r.to - r.from + 1, 1);
        return box;
    }

    // The music list: a frame about 500 px wide whose top and bottom edges are runs of its
    // colour, with entries of that colour inside; how many entries it shows.
    QRect musicList(const QImage &img, const QRect &area) const {
        int top = -1, bottom = -1, left = 0;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_frame}, 495, 3))
                if(r.to - r.from <= 505 && r.from >= area.left()) {
                    if(top < 0)
                        top = y;
                    bottom = y;
                    left = r.from;
                }
        return top >= 0 && bottom - top > 200 ? QRect(left, top, 500, bottom - top + 1) : QRect();
    }
    int musicEntries(const QImage &img, const QRect &list) const {
        int entries = 0, run = 0;
        for(int y = list.top() + 2; y < list.bottom() - 1; ++y) {
            // between an entry's left edge and its text
            run = near(at(img, QPoint(list.left() + 7, y)), m_frame, 3) ? run + 1 : 0;
            entries += run == 35 ? 1 : 0;
        }
        return entries;
    }

    // The wheel over the page's margin, left of its controls: nothing there is hovered.
    QString wheel(const QRect &manager, int notches) {
        const QRect page = pageArea(manager);
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(page.left() + 4, page.center().y())));
        return m_e2e->xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(notches), QStringLiteral("--delay"), QStringLiteral("20"),
                           QStringLiteral("5")});
    }

    QString scrollToEnd(const QRect &manager) {
        LMC_E2E_RETURN(wheel(manager, 60));
        m_e2e->settled();
        return {};
    }

    // The wheel down the page until the size slider shows: the slider with the two
    // radio buttons of the size's source left of it.
    QString scrollToSizeSlider(const QString &step, const QRect &manager, Slider &found) {
        const QRect page = pageArea(manager);
        for(int i = 0; i < 20; ++i) {
            const QImage now = m_e2e->settled();
            const QList<Mark> m = marks(now, page);
            for(const Slider &s : sliders(now, page)) {
                const auto beside = [&](const Mark &k) { return k.box.right() < s.left && qAbs(k.box.center().y() - s.y) < 40; };
                if(std::count_if(m.begin(), m.end(), beside) == 2) {
                    found = s;
                    return {};
                }
            }
            LMC_E2E_RETURN(wheel(manager, 3));
        }
        return m_e2e->failure(step, QStringLiteral("no slider beside two radio buttons came into view"));
    }

    // a click in the middle of `r`, the pointer back out of the manager afterwards
    QString clickOn(const QPoint &p) {
        LMC_E2E_RETURN(m_e2e->clickAt(p));
        QTest::qWait(150);
        return m_e2e->pointTo(QPoint(m_client.left() + 100, m_client.bottom() - 120));
    }

    // opens the page's combo box and picks its `index`-th entry (40 px each, below the box)
    QString pick(const QString &step, const QRect &area, int index, QRect &combo) {
        combo = comboBox(m_e2e->settled(), area);
        if(combo.height() < 30 || combo.height() > 50)
            return m_e2e->failure(step, QStringLiteral("no closed combo box on the page, found %1").arg(rectText(combo)));
        LMC_E2E_RETURN(m_e2e->clickAt(combo.center()));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the list opens"), 10000, [&](const QImage &img) -> QString {
            const QRect open = comboBox(img, area);
            return open.height() > combo.height() + 80 ? QString() : QStringLiteral("the box is %1").arg(rectText(open));
        }));
        m_e2e->settled();
        LMC_E2E_RETURN(clickOn(QPoint(combo.center().x(), combo.bottom() + 20 + 40 * index)));
        return m_e2e->waitFor(step + QStringLiteral(": the list closes"), 10000, [&](const QImage &img) -> QString {
            const QRect closed = comboBox(img, area);
            return qAbs(closed.height() - combo.height()) <= 2 ? QString() : QStringLiteral("the box is %1").arg(rectText(closed));
        });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_filetypepages"));
        const QString dir = m_e2e->folder(QStringLiteral("pics"));
        m_first = dir + QStringLiteral("/a.jpg");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(0xff28dc28)).save(dir + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(0xff2828dc)).save(dir + QStringLiteral("/c.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_yellow)).save(dir + QStringLiteral("/d.jpg")));
        // the dialog lists files by their name only
        m_song = m_e2e->folder(QStringLiteral("music")) + QStringLiteral("/song.mp3");
        QFile song(m_song);
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(4096, '\1'));
        song.close();
        m_gone = m_e2e->folder(QStringLiteral("unplugged")) + QStringLiteral("/old.mp3");
        LMC_E2E(m_e2e->start());
        // a first start makes the settings
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        // the manager in its own window, which stays on top, as on the first start
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutSettingsManager"), QStringLiteral("1"), QStringLiteral("bool")},
                                      {QStringLiteral("filetypes"), QStringLiteral("PDFQuality"), QStringLiteral("400"), QStringLiteral("int")},
                                      {QStringLiteral("slideshow"), QStringLiteral("MusicFiles"), m_gone, QStringLiteral("list")},
                                      {QStringLiteral("filedialog"), QStringLiteral("Zoom"), QStringLiteral("30"), QStringLiteral("int")}}));
        LMC_E2E(start(QStringLiteral("start with the stored values")));
    }

    // "Automatically enter document viewer" ticked and applied keeps the quality of 400;
    // "never" stores both flags of entering spheres false, "through central big button"
    // only the big button's. Ctrl+Tab from the last page of the category shows its first.
    void documentsAndSpheres() {
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(showPage(QStringLiteral("\"Documents\""), manager, 3, 4));
        QList<Mark> boxes;
        // the escape key, the exit button, entering automatically; the two of the documents
        LMC_E2E(marksHold(QStringLiteral("the page shows its five boxes"), page, [](const QList<Mark> &m) { return m.size() == 5 && !m[2].ticked; }, boxes));
        LMC_E2E(clickOn(boxes[2].box.center()));
        LMC_E2E(marksHold(QStringLiteral("\"Automatically enter document viewer\" is ticked"), page, [](const QList<Mark> &m) { return ticked(m, 2); }, boxes));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores entering documents"), QStringLiteral("filetypes"), QStringLiteral("DocumentAlwaysEnterAutomatically"), QStringLiteral("1")));
        QCOMPARE(stored(QStringLiteral("filetypes"), QStringLiteral("PDFQuality")), QStringLiteral("400"));
        m_e2e->keepShot(QStringLiteral("1-documents-applied"), m_e2e->settled());

        LMC_E2E(showPage(QStringLiteral("\"Photo spheres\""), manager, 3, 7));
        QRect combo;
        LMC_E2E(pick(QStringLiteral("\"never\""), page, 2, combo));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores never entering"), QStringLiteral("filetypes"), QStringLiteral("PhotoSphereAutoLoad"), QStringLiteral("0")));
        QCOMPARE(stored(QStringLiteral("filetypes"), QStringLiteral("PhotoSphereBigButton"), QStringLiteral("0")), QStringLiteral("0"));
        LMC_E2E(pick(QStringLiteral("\"through central big button\""), page, 1, combo));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the big button"), QStringLiteral("filetypes"), QStringLiteral("PhotoSphereBigButton"), QStringLiteral("1")));
        QCOMPARE(stored(QStringLiteral("filetypes"), QStringLiteral("PhotoSphereAutoLoad")), QStringLiteral("0"));
        m_spheresApplied = m_e2e->settled();
        m_spheresCombo = combo;
        m_e2e->keepShot(QStringLiteral("2-spheres-applied"), m_spheresApplied);

        // once: the list page, which focuses its filter, must not take the key again
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+Tab")));
        Place now;
        LMC_E2E(m_e2e->until(QStringLiteral("Ctrl+Tab shows the category's first page"), 10000, [&] {
            return (now = place(m_e2e->grab(), manager)) == Place{3, 0};
        }, [&] { return QStringLiteral("the column shows ") + placeText(now); }));
        QTest::qWait(500);
        QCOMPARE(placeText(restingPlace(manager)), placeText(Place{3, 0}));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
    }

    // "descending order" applied: Home opens d.jpg at once; "list view" stores "list";
    // the size slider, following the global size, writes only the global one
    void fileDialogPage() {
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager again"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(showPage(QStringLiteral("\"File dialog\""), manager, 7, 0));
        QList<Mark> boxes;
        // ascending, descending; grid, list, masonry
        LMC_E2E(marksHold(QStringLiteral("the sort order and the layouts"), page,
                          [](const QList<Mark> &m) { return m.size() >= 5 && m[0].ticked && !m[1].ticked && m[2].ticked && !m[3].ticked; }, boxes));
        LMC_E2E(clickOn(boxes[1].box.center()));
        LMC_E2E(clickOn(boxes[3].box.center()));
        LMC_E2E(marksHold(QStringLiteral("descending and list view are chosen"), page,
                          [](const QList<Mark> &m) { return m.size() >= 5 && !m[0].ticked && m[1].ticked && !m[2].ticked && m[3].ticked; }, boxes));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the descending order"), QStringLiteral("imageview"), QStringLiteral("SortImagesAscending"), QStringLiteral("0")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the list view"), QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("list")));
        m_e2e->keepShot(QStringLiteral("3-filedialog-applied"), m_e2e->settled());

        Slider size;
        LMC_E2E(scrollToSizeSlider(QStringLiteral("the size slider"), manager, size));
        if(size.filledTo < 0 || size.grooveFrom < 0)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the size slider"), QStringLiteral("no handle between filled part and groove at y %1").arg(size.y))));
        // its right end: the largest size
        LMC_E2E(clickOn(QPoint(size.right - 1, size.y)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the handle goes to the right end"), 10000, [&](const QImage &img) -> QString {
            for(const Slider &s : sliders(img, pageArea(manager)))
                if(s.y == size.y)
                    return s.grooveFrom < 0 ? QString() : QStringLiteral("the groove starts at %1").arg(s.grooveFrom);
            return QStringLiteral("no slider at y %1").arg(size.y);
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the global size"), QStringLiteral("thumbnails"), QStringLiteral("Size"), QStringLiteral("100")));
        QCOMPARE(stored(QStringLiteral("filedialog"), QStringLiteral("Zoom")), QStringLiteral("30"));
        QCOMPARE(stored(QStringLiteral("filedialog"), QStringLiteral("ThumbnailSizeFollowsGlobalThumbnails"), QStringLiteral("1")), QStringLiteral("1"));
        m_e2e->keepShot(QStringLiteral("4-filedialog-size-applied"), m_e2e->settled());

        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the file dialog page")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(shows(QStringLiteral("a.jpg is still shown"), m_red));
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(shows(QStringLiteral("Home opens d.jpg, the first in descending order"), m_yellow));
    }

    // the speed at 3 stores 12, animations off store 0; a music file added through the
    // dialog comes after the stored one that no longer exists
    void slideshowPage() {
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager for the slideshow"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(showPage(QStringLiteral("\"Slideshow\""), manager, 7, 1));
        QList<Slider> all;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the speed slider shows"), 10000, [&](const QImage &img) -> QString {
            all = sliders(img, page);
            return !all.isEmpty() && all.first().filledTo > 0 && all.first().grooveFrom > 0 ? QString() : QStringLiteral("%1 sliders").arg(all.size());
        }));
        const Slider speed = all.first();
        // 15 steps over the groove less the handle's width
        const int handle = speed.grooveFrom - speed.filledTo - 1;
        const auto middleOf = [&](int p) { return speed.left + handle / 2 + p * (speed.right - speed.left - handle) / 15; };
        LMC_E2E(clickOn(QPoint(middleOf(3), speed.y)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the handle goes to 3"), 10000, [&](const QImage &img) -> QString {
            const QList<Slider> s = sliders(img, page);
            const int at = s.isEmpty() ? -1 : (s.first().filledTo + s.first().grooveFrom) / 2;
            return qAbs(at - middleOf(3)) <= 4 ? QString() : QStringLiteral("the handle is at %1, expected %2").arg(at).arg(middleOf(3));
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores the speed"), QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("12")));

        QList<Mark> boxes;
        LMC_E2E(marksHold(QStringLiteral("\"Enable animations\" is ticked"), page, [](const QList<Mark> &m) { return ticked(m, 0); }, boxes));
        LMC_E2E(clickOn(boxes[0].box.center()));
        LMC_E2E(marksHold(QStringLiteral("\"Enable animations\" is off"), page, [](const QList<Mark> &m) { return !m.isEmpty() && !m[0].ticked; }, boxes));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores no animation"), QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("0")));
        m_e2e->keepShot(QStringLiteral("5-slideshow-applied"), m_e2e->settled());

        LMC_E2E(scrollToEnd(manager));
        QRect list;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the music list shows the missing file"), 10000, [&](const QImage &img) -> QString {
            list = musicList(img, page);
            const int n = list.isValid() ? musicEntries(img, list) : -1;
            return n == 1 ? QString() : QStringLiteral("the list %1 shows %2 entries").arg(rectText(list)).arg(n);
        }));
        // "enable music", then "shuffle order" below the list
        LMC_E2E(marksHold(QStringLiteral("the music's boxes"), page, [](const QList<Mark> &m) { return m.size() >= 2 && !m[m.size() - 2].ticked; }, boxes));
        LMC_E2E(clickOn(boxes[boxes.size() - 2].box.center()));
        LMC_E2E(marksHold(QStringLiteral("\"enable music\" is ticked"), page, [](const QList<Mark> &m) { return m.size() >= 2 && m[m.size() - 2].ticked; }, boxes));
        const QImage before = m_e2e->settled();
        // "Add music files" below the list
        LMC_E2E(clickOn(QPoint(list.left() + 105, list.bottom() + 30)));
        const QString dialog = QStringLiteral("Open");
        QRect shown;
        LMC_E2E(m_e2e->until(QStringLiteral("\"Add music files\" opens a file dialog"), 20000, [&] { return (shown = m_e2e->windowNamed(dialog)).isValid(); },
                             [] { return QStringLiteral("no window \"Open\""); }));
        // it shows above the manager's window, which stays on top
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the file dialog shows above the manager"), 10000, [&](const QImage &img) -> QString {
            const QRect drawn = changed(before, img, shown);
            return drawn.width() * drawn.height() * 10 >= shown.width() * shown.height() * 8
                       ? QString() : QStringLiteral("only %1 of the dialog's %2 changed").arg(rectText(drawn), rectText(shown));
        }));
        m_e2e->keepShot(QStringLiteral("6-music-dialog"), m_e2e->lastScreen());
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), m_song}));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->until(QStringLiteral("the file dialog closes"), 20000, [&] { return !m_e2e->windowNamed(dialog).isValid(); },
                             [] { return QStringLiteral("the window \"Open\" is still there"); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the list shows both files"), 10000, [&](const QImage &img) -> QString {
            const int n = musicEntries(img, list);
            return n == 2 ? QString() : QStringLiteral("%1 entries").arg(n);
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(storedIs(QStringLiteral("Ctrl+S stores both files, the missing one first"), QStringLiteral("slideshow"), QStringLiteral("MusicFiles"),
                         m_gone + QStringLiteral(":://::") + m_song));
        QCOMPARE(stored(QStringLiteral("slideshow"), QStringLiteral("Music")), QStringLiteral("1"));
        m_e2e->keepShot(QStringLiteral("7-music-applied"), m_e2e->settled());
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the slideshow page")));
    }

    // every page shows what was applied, as read from the settings again
    void restartShowsChoices() {
        m_e2e->stopProgram();
        LMC_E2E(start(QStringLiteral("restart")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(shows(QStringLiteral("after a restart Home opens d.jpg"), m_yellow));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager after the restart"), manager));
        const QRect page = pageArea(manager);
        QList<Mark> boxes;

        LMC_E2E(showPage(QStringLiteral("\"Documents\" after the restart"), manager, 3, 4));
        LMC_E2E(marksHold(QStringLiteral("entering documents is ticked"), page, [](const QList<Mark> &m) { return m.size() == 5 && m[2].ticked; }, boxes));
        m_e2e->keepShot(QStringLiteral("8-documents-restarted"), m_e2e->lastScreen());
        QCOMPARE(stored(QStringLiteral("filetypes"), QStringLiteral("PDFQuality")), QStringLiteral("400"));

        LMC_E2E(showPage(QStringLiteral("\"Photo spheres\" after the restart"), manager, 3, 7));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the combo box says \"through central big button\""), 10000, [&](const QImage &img) -> QString {
            const QRect differs = changed(m_spheresApplied, img, m_spheresCombo);
            return differs.isNull() ? QString() : QStringLiteral("%1 differs from the box as applied").arg(rectText(differs));
        }));
        m_e2e->keepShot(QStringLiteral("9-spheres-restarted"), m_e2e->lastScreen());

        LMC_E2E(showPage(QStringLiteral("\"File dialog\" after the restart"), manager, 7, 0));
        LMC_E2E(marksHold(QStringLiteral("descending and list view are chosen"), page,
                          [](const QList<Mark> &m) { return m.size() >= 5 && !m[0].ticked && m[1].ticked && !m[2].ticked && m[3].ticked; }, boxes));
        m_e2e->keepShot(QStringLiteral("10-filedialog-restarted"), m_e2e->lastScreen());
        Slider size;
        LMC_E2E(scrollToSizeSlider(QStringLiteral("the size slider after the restart"), manager, size));
        if(size.grooveFrom >= 0)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the size slider is at its right end"), QStringLiteral("its groove starts at %1").arg(size.grooveFrom))));
        m_e2e->keepShot(QStringLiteral("11-filedialog-size-restarted"), m_e2e->lastScreen());

        LMC_E2E(showPage(QStringLiteral("\"Slideshow\" after the restart"), manager, 7, 1));
        LMC_E2E(marksHold(QStringLiteral("animations are off"), page, [](const QList<Mark> &m) { return !m.isEmpty() && !m[0].ticked; }, boxes));
        m_e2e->keepShot(QStringLiteral("12-slideshow-restarted"), m_e2e->lastScreen());
        LMC_E2E(scrollToEnd(manager));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("music is on with both files"), 10000, [&](const QImage &img) -> QString {
            const QRect list = musicList(img, page);
            const QList<Mark> m = marks(img, page);
            const int n = list.isValid() ? musicEntries(img, list) : -1;
            return n == 2 && m.size() >= 2 && m[m.size() - 2].ticked ? QString() : QStringLiteral("%1 entries; %2").arg(n).arg(marksText(m));
        }));
        m_e2e->keepShot(QStringLiteral("13-music-restarted"), m_e2e->lastScreen());
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the restart")));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestFiletypePages)
#include "tst_filetypepages.moc"
