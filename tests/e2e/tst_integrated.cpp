#include "lmc_e2e.h"

#include "../helpers/lmc_testexiv2.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

using namespace lmce2e;

// The integrated interface as a new user meets it, with the variant stored before the
// start: the menu bar, the metadata side bar at the right, the footer and the start
// message; then a folder of tagged photos: the side bar's rows and stars, the menus, the side bar moved and resized, and File > Quit. Every
// photo is of one colour, so the picture is told by the colour in the image area.
// Then the GPS value's clicks (the clipboard read as any X client reads it, the map
// address handed to a stand-in xdg-open), which entries are enabled when, the footer's
// menu, the Extensions menu, and files whose names and tags are markup.
class TestIntegrated : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_photos, m_first;
    // what the stand-in xdg-open was handed, a line per call
    QString m_opened;
    // markup in names and tags points here: nothing may connect
    QTcpServer m_web;
    QPoint m_fileTitle;
    int m_full = 0;
    QRect m_client;
    const QList<QRgb> m_colours{0xffdc2828, 0xff28b43c, 0xff2850dc};

    // the window's inside as the last look found it
    QString lookAtWindow() {
        const QDeadlineTimer dl{30000};
        for(;;) {
            m_client = m_e2e->windowGeometry();
            if(m_client.width() > 1000 && m_client.height() > 700)
                return {};
            if(dl.hasExpired())
                return m_e2e->failure(QStringLiteral("the window is maximised"), rectText(m_client));
            QTest::qWait(100);
        }
    }

    // where the image area's background shows: the colour a little above the footer,
    // left of the side bar
    static QRgb areaColour(const QImage &img, const QRect &c, int barWidth) {
        return at(img, QPoint(c.left() + (c.width() - barWidth) / 6, c.bottom() - 60));
    }

    // Something drawn in a band of the window, against the colour at its first pixel.
    static bool drawnIn(const QImage &img, const QRect &band) {
        const QRgb bg = at(img, band.topLeft());
        return !foreground(img, band, bg, 40).isNull();
    }

    // the empty window: titles in the bar, the side bar of `barWidth` at the right with
    // its text, the footer's hint, and the ring centred in the image area
    std::function<QString(const QImage &)> emptyWindow(int barWidth) {
        return [this, barWidth](const QImage &img) -> QString {
            const QRect c = m_client;
            const int area = c.width() - barWidth;
            const QRgb bg = areaColour(img, c, barWidth);
            QStringList missing;
            if(!drawnIn(img, QRect(c.left() + 2, c.top() + 2, 400, 18)))
                missing << QStringLiteral("menu titles");
            if(!drawnIn(img, QRect(c.left() + 2, c.bottom() - 24, 300, 20)))
                missing << QStringLiteral("footer hint");
            // the bar's own colour differs from the image area's, up to its edge line
            const QRgb bar = at(img, QPoint(c.left() + area + barWidth / 2, c.top() + 60));
            if(near(bar, bg, 6))
                missing << QStringLiteral("side bar (%1 like the area %2)").arg(hex(bar), hex(bg));
            if(!near(at(img, QPoint(c.left() + area - 3, c.top() + 60)), bg, 6))
                missing << QStringLiteral("the area up to x %1").arg(area);
            if(!drawnIn(img, QRect(c.left() + area + 20, c.top() + c.height() / 2 - 40, barWidth - 40, 80)))
                missing << QStringLiteral("\"No file loaded\"");
            // the ring and its pointer: centred in the image area, nothing at the sides
            const QRect ring = foreground(img, QRect(c.left() + area / 2 - 60, c.top() + 100, 120, c.height() / 2), bg, 40);
            if(ring.isNull() || qAbs(ring.center().x() - (c.left() + area / 2)) > 20)
                missing << QStringLiteral("ring centred at x %1 (found %2)").arg(c.left() + area / 2).arg(rectText(ring));
            return missing.isEmpty() ? QString() : QStringLiteral("missing: ") + missing.join(QStringLiteral(", "));
        };
    }

    int shownWindows() const {
        return int(m_e2e->programWindowIds().size());
    }

    QString clickAt(QPoint p, int button = 1) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(150);
        return m_e2e->click(button);
    }

    static QString settingValue(const QString &data, const QString &table, const QString &name) {
        const QString connection = QStringLiteral("e2e-read");
        QString v;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(data + QStringLiteral("/config/usersettings.db"));
            if(db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM \"%1\" WHERE name = ?").arg(table));
                q.addBindValue(name);
                if(q.exec() && q.next())
                    v = q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return v;
    }

    QString waitForSetting(const QString &step, const QString &table, const QString &name, const QString &want) {
        const QDeadlineTimer dl{10000};
        QString now;
        while((now = settingValue(m_e2e->dataFolder(), table, name)) != want) {
            if(dl.hasExpired())
                return m_e2e->failure(step, QStringLiteral("%1 %2 is \"%3\", not \"%4\"").arg(table, name, now, want));
            QTest::qWait(100);
        }
        return {};
    }

    // the picture of `colour` fills the image area
    std::function<QString(const QImage &)> picture(QRgb colour, int barWidth = 300) {
        return [this, colour, barWidth](const QImage &img) -> QString {
            const QPoint p(m_client.left() + (m_client.width() - barWidth) / 2, m_client.center().y());
            return near(at(img, p), colour) ? QString()
                                            : QStringLiteral("expected %1 in the image area, found %2").arg(hex(colour), describe(img, {p}));
        };
    }

    // Bands of rows in `r` where something other than the colour at its top-left
    // corner is drawn, parted where at least `gap` clear rows lie between.
    static QList<QPair<int, int>> bands(const QImage &img, const QRect &r, int gap) {
        const QRgb bg = at(img, r.topLeft());
        QList<QPair<int, int>> out;
        int clear = gap;
        for(int y = r.top(); y <= r.bottom(); ++y) {
            bool drawn = false;
            for(int x = r.left(); x <= r.right() && !drawn; ++x)
                drawn = !near(img.pixel(x, y), bg, 40);
            if(drawn) {
                if(clear >= gap || out.isEmpty())
                    out.append({y, y});
                else
                    out.last().second = y;
                clear = 0;
            } else {
                ++clear;
            }
        }
        return out;
    }
    // the same across: columns of `r` with something drawn
    static QList<QPair<int, int>> columns(const QImage &img, const QRect &r, int gap) {
        const QRgb bg = at(img, r.topLeft());
        QList<QPair<int, int>> out;
        int clear = gap;
        for(int x = r.left(); x <= r.right(); ++x) {
            bool drawn = false;
            for(int y = r.top(); y <= r.bottom() && !drawn; ++y)
                drawn = !near(img.pixel(x, y), bg, 40);
            if(drawn) {
                if(clear >= gap || out.isEmpty())
                    out.append({x, x});
                else
                    out.last().second = x;
                clear = 0;
            } else {
                ++clear;
            }
        }
        return out;
    }

    // pixels that differ from the colour at the top-left corner
    static int inkPixels(const QImage &img, const QRect &r) {
        const QRgb bg = at(img, r.topLeft());
        int n = 0;
        for(int y = r.top(); y <= r.bottom(); ++y)
            for(int x = r.left(); x <= r.right(); ++x)
                n += near(img.pixel(x, y), bg, 40) ? 0 : 1;
        return n;
    }

    // a filled star is drawn dark, an empty one as a faint outline
    static int darkPixels(const QImage &img, const QRect &r) {
        int n = 0;
        for(int y = r.top(); y <= r.bottom(); ++y)
            for(int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 80 ? 1 : 0;
        return n;
    }

    // the menu titles' middles, left to right, and the bar's lower edge
    // how strongly the File title, which can always be used, stands out from the bar
    int fullContrast(const QImage &img) const {
        const QRgb bg = at(img, QPoint(m_client.left() + 1, m_fileTitle.y()));
        int c = 0;
        for(int y = m_fileTitle.y() - 8; y <= m_fileTitle.y() + 8; ++y)
            for(int x = m_fileTitle.x() - 12; x <= m_fileTitle.x() + 12; ++x)
                c = qMax(c, qAbs(qGray(at(img, QPoint(x, y))) - qGray(bg)));
        return c;
    }

    QString titles(QList<QPoint> &out) {
        // no title lit by the pointer resting on it
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(m_client.left() + 100, m_client.center().y())));
        const QDeadlineTimer dl{10000};
        for(;;) {
            const QImage img = m_e2e->grab();
            out.clear();
            for(const auto &c : columns(img, QRect(m_client.left() + 1, m_client.top() + 3, 700, 14), 10))
                out << QPoint((c.first + c.second) / 2, m_client.top() + 10);
            if(out.size() == 6) {
                m_fileTitle = out[0];
                m_full = fullContrast(img);
                return {};
            }
            if(dl.hasExpired())
                return m_e2e->failure(QStringLiteral("six menu titles"), QStringLiteral("%1 found").arg(out.size()));
            QTest::qWait(100);
        }
    }

    // A start without a file: it opens the file dialog, which goes with Escape and
    // leaves the empty integrated window.
    QString startEmpty() {
        LMC_E2E_RETURN(m_e2e->launch({}));
        LMC_E2E_RETURN(lookAtWindow());
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the file dialog at the start"), 60000, [this](const QImage &img) -> QString {
            return drawnIn(img, QRect(m_client.left() + 400, m_client.top() + 30, 1000, 40)) ? QString() : QStringLiteral("no dialog's tool bar");
        }));
        // The dialog stays in the main window while the window manager maximises it: a
        // window of its own flashing up took the keyboard, and the Escape below was lost.
        qsizetype most = 0;
        for(const QDeadlineTimer dl{1500}; !dl.hasExpired(); QTest::qWait(40))
            most = qMax(most, m_e2e->programWindows().size());
        if(most != 1)
            return m_e2e->failure(QStringLiteral("one window at the start"), QStringLiteral("%1 windows showed").arg(most));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        // the dialog takes keys once it has been laid out and filled
        m_e2e->settled(5000);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        return m_e2e->waitFor(QStringLiteral("the empty integrated window"), 30000, emptyWindow(300));
    }

    // The clipboard's text as another X client reads it: empty when no one holds it.
    QString clipboardText() const {
        QByteArray out;
        m_e2e->runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, &out);
        return QString::fromUtf8(out);
    }

    QStringList openedUrls() const {
        QFile f(m_opened);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }

    // the side bar at the right in its first width, as at a first start
    QString barAtTheRight() {
        return m_e2e->writeSettings({{QStringLiteral("metadata"), QStringLiteral("SideBarLocation"), QStringLiteral("right"), QStringLiteral("string")},
                                     {QStringLiteral("metadata"), QStringLiteral("SideBarWidth"), QStringLiteral("300"), QStringLiteral("int")},
                                     {QStringLiteral("metadata"), QStringLiteral("SideBar"), QStringLiteral("1"), QStringLiteral("bool")}});
    }

    // the first band no higher than a pixel: the line below the name and the stars
    static int lineIn(const QList<QPair<int, int>> &b) {
        for(int i = 0; i < b.size(); ++i)
            if(b[i].second - b[i].first <= 1)
                return i;
        return -1;
    }

    // Where the values begin in a row of the side bar of 300 px at `barX`: past the
    // right-aligned label and the gap beside it, which is wider than the space between
    // a label's words; -1 when the row has no second column.
    static int valueLeft(const QImage &img, int barX, const QPair<int, int> &row) {
        const QRect r(barX + 5, row.first, 285, row.second - row.first + 1);
        const QRgb bg = at(img, QPoint(r.left(), r.top() - 2));
        const auto ink = [&](int x) {
            for(int y = r.top(); y <= r.bottom(); ++y)
                if(!near(img.pixel(x, y), bg, 40))
                    return true;
            return false;
        };
        int x = r.left();
        while(x <= r.right() && !ink(x))
            ++x;
        for(int gap = 0; x <= r.right(); ++x) {
            if(!ink(x)) {
                ++gap;
                continue;
            }
            if(gap >= 8)
                return x;
            gap = 0;
        }
        return -1;
    }

    // The side bar of 300 px at the right as the screen shows it now: the bands of its
    // column (the name, the stars when shown, the line, the rows; the manage button and
    // the scroll bar left out), where its values begin, and the bands of the values
    // below the line.
    struct SideBar {
        QList<QPair<int, int>> column, values;
        int line = -1;
        int valueX = -1;
    };
    SideBar readSideBar(const QImage &img, int titleY) const {
        const int barX = m_client.right() + 1 - 300;
        SideBar s;
        // the lines of one row lie closer than 8 px, the rows farther
        s.column = bands(img, QRect(barX + 15, titleY + 15, 250, m_client.height() - 200), 8);
        s.line = lineIn(s.column);
        if(s.line >= 0 && s.line + 1 < s.column.size())
            s.valueX = valueLeft(img, barX, s.column[s.line + 1]);
        if(s.valueX > 0)
            s.values = bands(img, QRect(s.valueX, s.column[s.line].first + 3, barX + 280 - s.valueX, m_client.height() - 200), 8);
        return s;
    }

    // One line of text in a menu: where it lies, how strongly it stands out from the
    // menu's colour (a disabled entry is drawn faded), and whether a line is drawn
    // through it.
    struct MenuLine {
        int top = 0, bottom = 0, contrast = 0;
        bool struck = false;
        int left = INT_MAX, right = -1;
        int middle() const { return (top + bottom) / 2; }
    };
    static QList<MenuLine> menuLines(const QImage &img, const QRect &menu) {
        // text starts right of the icons and ends left of a submenu's arrow
        const QRect inner = QRect(menu.left() + 28, menu.top() + 3, menu.width() - 60, menu.height() - 6).intersected(img.rect());
        const QRgb bg = commonColour(img, inner);
        QList<MenuLine> out;
        int lastInk = -100;
        for(int y = inner.top(); y <= inner.bottom(); ++y) {
            int contrast = 0, run = 0, longest = 0, left = INT_MAX, right = -1;
            for(int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                const int d = qAbs(qGray(p) - qGray(bg));
                contrast = qMax(contrast, d);
                if(d > 30) {
                    ++run;
                    left = qMin(left, x);
                    right = x;
                } else {
                    run = 0;
                }
                longest = qMax(longest, run);
            }
            if(contrast <= 30)
                continue;
            if(y - lastInk > 4 || out.isEmpty())
                out.append(MenuLine{y, y});
            MenuLine &l = out.last();
            l.bottom = y;
            l.left = qMin(l.left, left);
            l.right = qMax(l.right, right);
            l.contrast = qMax(l.contrast, contrast);
            // a stroke through the text: one row inked along most of it
            l.struck = l.struck || (longest >= 25 && longest * 10 >= (right - left) * 7);
            lastInk = y;
        }
        // a separator is no line of text
        out.erase(std::remove_if(out.begin(), out.end(), [](const MenuLine &l) { return l.bottom - l.top < 4; }), out.end());
        return out;
    }

    // Which lines of a menu are drawn in full ('1') and which faded ('0'), top to bottom.
    // `strongest`: how an enabled text stands out, as the File title does
    static QString enabledPattern(const QList<MenuLine> &lines, int strongest) {
        QString out;
        for(const MenuLine &l : lines)
            out += l.contrast * 100 >= strongest * 85 ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

    // Opens the menu below the title at `title` by a click, or, given the box of an
    // open menu, the submenu of its entry at `title` by pointing at it; waits until it
    // has opened and settled: its box on the screen, and the screen before.
    QString openMenu(const QString &step, QPoint title, QRect &box, QImage &closed, const QRect &parent = {}) {
        closed = m_e2e->settled();
        const bool sub = parent.isValid();
        if(sub)
            LMC_E2E_RETURN(m_e2e->pointTo(title));
        else
            LMC_E2E_RETURN(clickAt(title));
        // below the bar, or right of the open menu
        const QRect where = sub ? QRect(parent.right() + 2, m_client.top() + 30, 500, m_client.height() - 60)
                                : QRect(title.x() - 60, title.y() + 18, 500, m_client.height() - 60);
        LMC_E2E_RETURN(m_e2e->waitFor(step, 15000, [&](const QImage &img) -> QString {
            box = changed(closed, img, where);
            return box.height() > 40 && box.width() > 120 ? QString() : QStringLiteral("nothing opened (%1)").arg(rectText(box));
        }));
        box = changed(closed, m_e2e->settled(), where);
        return {};
    }

    // Which of the menu's lines are struck through ('1'), once there are as many as in `want`.
    QString struckLines(const QString &step, const QRect &box, const QString &want, QList<MenuLine> &lines) {
        return m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            lines = menuLines(img, box);
            QString now;
            for(const MenuLine &l : lines)
                now += l.struck ? QLatin1Char('1') : QLatin1Char('0');
            return now == want ? QString() : QStringLiteral("lines struck through: %1, expected %2").arg(now, want);
        });
    }

    // The lines of the menu at `box`, once `want` lines are there.
    QString linesOf(const QString &step, const QRect &box, int want, QList<MenuLine> &lines) {
        return m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            lines = menuLines(img, box);
            return lines.size() == want ? QString() : QStringLiteral("%1 lines of text in %2, not %3").arg(lines.size()).arg(rectText(box)).arg(want);
        });
    }

    // A click on the side bar's empty lower part, where a left click does nothing,
    // closes the menus (Escape would also run its shortcut, which opens the file
    // dialog): the screen is as it was before they opened.
    QString closeMenus(const QString &step, const QImage &closed, const QRect &box) {
        LMC_E2E_RETURN(clickAt(QPoint(m_client.right() - 150, m_client.bottom() - 80)));
        return m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            const QRect left = changed(closed, img, box);
            return left.height() < 20 ? QString() : QStringLiteral("%1 still differs").arg(rectText(left));
        });
    }

    // Opens the menu at `title`, compares which of its lines are enabled ('1') and
    // which faded ('0'), and closes it.
    QString menuShows(const QString &step, QPoint title, const QString &pattern) {
        QRect box;
        QImage closed;
        LMC_E2E_RETURN(openMenu(step + QStringLiteral(": the menu opens"), title, box, closed));
        QString now;
        LMC_E2E_RETURN(m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            now = enabledPattern(menuLines(img, box), m_full);
            return now == pattern ? QString() : QStringLiteral("entries enabled %1, expected %2").arg(now, pattern);
        }));
        return closeMenus(step + QStringLiteral(": the menu closes"), closed, box);
    }

    // how strongly each title stands out from the bar, against the strongest
    QString titlePattern(const QImage &img, const QList<QPoint> &t) const {
        QList<int> contrast;
        const QRgb bg = at(img, QPoint(m_client.left() + 1, t[0].y()));
        for(const QPoint &p : t) {
            int c = 0;
            for(int y = p.y() - 8; y <= p.y() + 8; ++y)
                for(int x = p.x() - 15; x <= p.x() + 15; ++x)
                    c = qMax(c, qAbs(qGray(at(img, QPoint(x, y))) - qGray(bg)));
            contrast << c;
        }
        const int strongest = *std::max_element(contrast.cbegin(), contrast.cend());
        QString out;
        for(int c : contrast)
            out += c * 100 >= strongest * 70 ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        LMC_E2E_TOOLS(QStringLiteral("exiv2"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_integrated"));
        m_photos = m_e2e->folder(QStringLiteral("photos"));
        const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b_with_a_much_longer_name.jpg"), QStringLiteral("c.jpg")};
        for(int i = 0; i < names.size(); ++i) {
            const QString path = m_photos + QLatin1Char('/') + names[i];
            QVERIFY(solid(QSize(800, 1200), m_colours[i]).save(path, "JPEG", 95));
            if(i == 0)
                QVERIFY(lmcExiv2Modify(path, {QStringLiteral("set Exif.Image.Make Testmaker"), QStringLiteral("set Exif.Image.Model T-1"),
                                              QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef N"),
                                              QStringLiteral("set Exif.GPSInfo.GPSLatitude 48/1 51/1 24/1"),
                                              QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef E"),
                                              QStringLiteral("set Exif.GPSInfo.GPSLongitude 2/1 21/1 35/10")}));
        }
        m_first = m_photos + QStringLiteral("/a.jpg");
        // a stand-in for the desktop's opener, first on the program's PATH
        const QString bin = m_e2e->folder(QStringLiteral("bin"));
        m_opened = bin + QStringLiteral("/opened.txt");
        {
            QFile f(bin + QStringLiteral("/xdg-open"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(m_opened).toUtf8());
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + qgetenv("PATH"));
        QVERIFY(m_web.listen(QHostAddress::LocalHost));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings, then the variant is stored
        LMC_E2E(m_e2e->launch({}));
        const QString db = m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db");
        const QDeadlineTimer made{60000};
        while(!QFileInfo::exists(db) && !made.hasExpired())
            QTest::qWait(100);
        QVERIFY2(QFileInfo::exists(db), "a first start made no settings");
        LMC_E2E(lookAtWindow());
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("InterfaceVariant"), QStringLiteral("integrated"), QStringLiteral("string")}}));
    }

    void emptyWindow() {
        LMC_E2E(startEmpty());
        QList<QPoint> t;
        LMC_E2E(titles(t));

        // Alt alone underlines the titles' letters: more of the bar is drawn
        const QRect titleBand(m_client.left() + 1, t[0].y() - 10, 400, 20);
        const int plain = inkPixels(m_e2e->lastScreen(), titleBand);
        LMC_E2E(m_e2e->xdo({QStringLiteral("keydown"), QStringLiteral("alt")}));
        const QString underlined = m_e2e->waitFor(QStringLiteral("Alt underlines the titles"), 10000, [&](const QImage &img) -> QString {
            const int now = inkPixels(img, titleBand);
            return now >= plain + 10 ? QString() : QStringLiteral("%1 drawn pixels in the titles, %2 without Alt").arg(now).arg(plain);
        });
        LMC_E2E(m_e2e->xdo({QStringLiteral("keyup"), QStringLiteral("alt")}));
        LMC_E2E(underlined);

        // a click in the image area close to the side bar opens the file dialog
        LMC_E2E(clickAt(QPoint(m_client.right() - 300 - 150, m_client.center().y() + 200)));
        // in the window, or in one of its own once the window was moved
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a click beside the side bar opens the file dialog"), 15000, [this](const QImage &img) -> QString {
            return drawnIn(img, QRect(m_client.left() + 400, m_client.top() + 30, 1000, 40)) || shownWindows() > 1
                       ? QString() : QStringLiteral("no file dialog");
        }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the dialog has the keyboard"), 10000));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the dialog closes"), 15000, emptyWindow(300)));
        m_e2e->stopProgram();
    }

    void photos() {
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first photo"), 60000, picture(m_colours[0])));
        QList<QPoint> t;
        LMC_E2E(titles(t));
        const int barX = m_client.right() + 1 - 300;
        // the header, the stars, and the rows of labels and values
        QList<QPair<int, int>> head, rows, labels;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the header, the stars and 16 rows"), 20000, [&](const QImage &img) -> QString {
            head = bands(img, QRect(barX + 60, t[0].y() + 15, 180, 150), 4);
            if(head.size() < 2)
                return QStringLiteral("%1 bands for the header and the stars").arg(head.size());
            // the lines of one row lie closer than 8 px, the rows farther
            const QRect below(barX + 15, head[1].second + 20, 250, m_client.height() - 200);
            // the first row of text, past the line under the stars
            int valueX = -1;
            for(const auto &band : bands(img, below, 8))
                if(band.second - band.first > 5) {
                    valueX = valueLeft(img, barX, band);
                    break;
                }
            if(valueX < 0)
                return QStringLiteral("no values beside the labels");
            rows = bands(img, QRect(valueX, below.top(), barX + 280 - valueX, below.height()), 8);
            labels = bands(img, QRect(barX + 10, below.top(), valueX - 8 - (barX + 10), below.height()), 8);
            labels.removeIf([](const QPair<int, int> &b) { return b.second - b.first <= 5; });
            return rows.size() >= 16 && labels.size() >= 16 ? QString() : QStringLiteral("%1 values, %2 labels").arg(rows.size()).arg(labels.size());
        }));
        // every label on one line: none (Dimensions, GPS Position, Exposure Time, ...)
        // breaks, so each stands as high as the shortest
        int lineHeight = INT_MAX;
        for(const auto &l : labels)
            lineHeight = qMin(lineHeight, l.second - l.first + 1);
        for(int i = 0; i < labels.size(); ++i)
            if(labels[i].second - labels[i].first + 1 > lineHeight + 4)
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("labels on one line"), QStringLiteral("label %1 is %2 px high, one line is %3 px")
                                                                                         .arg(i).arg(labels[i].second - labels[i].first + 1).arg(lineHeight))));
        const int starsY = (head[1].first + head[1].second) / 2;

        // the fourth star writes 4 into the file, and the stars follow
        LMC_E2E(clickAt(QPoint(barX + 10 + 55 + 100 + 12, starsY)));
        const QDeadlineTimer rated{15000};
        while(lmcExiv2Print(m_first, QStringLiteral("-pa")).value(QStringLiteral("Xmp.xmp.Rating")) != QStringList{QStringLiteral("4")}) {
            if(rated.hasExpired())
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("rating 4 in the file"), QStringLiteral("exiv2 -pa shows no rating 4"))));
            QTest::qWait(200);
        }
        LMC_E2E(m_e2e->pointTo(QPoint(barX - 400, m_client.center().y())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("four stars filled"), 10000, [&](const QImage &img) -> QString {
            const QRect fourth(barX + 10 + 55 + 100, head[1].first, 20, 20);
            const QRect fifth(barX + 10 + 55 + 125, head[1].first, 20, 20);
            const int dark4 = darkPixels(img, fourth), dark5 = darkPixels(img, fifth);
            return dark4 > 40 && dark5 < 10 ? QString() : QStringLiteral("dark pixels of the 4th and 5th star: %1 and %2").arg(dark4).arg(dark5);
        }));

        // Navigation > Next steps and the menu stays open; Last closes it
        auto footerWidth = [this](const QImage &img) {
            const QRect band(m_client.left() + 1, m_client.bottom() - 22, 900, 18);
            return foreground(img, band, at(img, band.topLeft()), 40).width();
        };
        const int shortName = footerWidth(m_e2e->lastScreen());
        LMC_E2E(clickAt(t[1]));
        QTest::qWait(400);
        LMC_E2E(clickAt(QPoint(t[1].x(), t[1].y() + 31)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Next shows the second photo, the menu stays"), 15000, [&](const QImage &img) -> QString {
            if(!near(at(img, QPoint(m_client.left() + (m_client.width() - 300) / 2, m_client.center().y())), m_colours[1]))
                return QStringLiteral("not the second photo");
            if(!drawnIn(img, QRect(t[1].x() - 10, t[1].y() + 22, 80, 18)))
                return QStringLiteral("the menu closed");
            if(footerWidth(img) <= shortName + 50)
                return QStringLiteral("the footer is %1 px wide, as for the short name (%2)").arg(footerWidth(img)).arg(shortName);
            return {};
        }));
        LMC_E2E(clickAt(QPoint(t[1].x(), t[1].y() + 95)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Last shows the third photo and closes the menu"), 15000, [&](const QImage &img) -> QString {
            if(!near(at(img, QPoint(m_client.left() + (m_client.width() - 300) / 2, m_client.center().y())), m_colours[2]))
                return QStringLiteral("not the third photo");
            return drawnIn(img, QRect(t[1].x() - 10, t[1].y() + 22, 80, 18)) ? QStringLiteral("the menu is open") : QString();
        }));

        // the manage menu moves the bar to the left edge
        LMC_E2E(clickAt(QPoint(barX + 282, t[0].y() + 31)));
        QTest::qWait(400);
        LMC_E2E(clickAt(QPoint(barX + 100, t[0].y() + 92)));
        LMC_E2E(waitForSetting(QStringLiteral("the bar moved to the left"), QStringLiteral("metadata"), QStringLiteral("SideBarLocation"), QStringLiteral("left")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar at the left edge"), 15000, [&](const QImage &img) -> QString {
            const QRgb bar = at(img, QPoint(m_client.left() + 150, m_client.bottom() - 60));
            const QRgb right = at(img, QPoint(m_client.right() - 150, m_client.bottom() - 60));
            return near(bar, right, 6) ? QStringLiteral("the left and the right edge look alike (%1)").arg(hex(bar)) : QString();
        }));

        // the inner edge dragged far out settles at a third of the window, far in at 200
        const int y = m_client.center().y();
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.left() + 300, y)));
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for(int i = 0; i < 40; ++i)
            LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(m_client.left() + 1880 + i % 2), QString::number(y)}));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(waitForSetting(QStringLiteral("dragged out to a third"), QStringLiteral("metadata"), QStringLiteral("SideBarWidth"),
                               QString::number(m_client.width() / 3)));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(m_client.left() + m_client.width() / 3), QString::number(y)}));
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for(int i = 0; i < 20; ++i)
            LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(m_client.left() + 10 + i % 2), QString::number(y)}));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(waitForSetting(QStringLiteral("dragged in to 200"), QStringLiteral("metadata"), QStringLiteral("SideBarWidth"), QStringLiteral("200")));

        // full screen hides the bar and the footer, and leaving it shows them again
        LMC_E2E(m_e2e->key(QStringLiteral("F11")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("full screen without bar and footer"), 15000, [&](const QImage &img) -> QString {
            // right of the side bar, left of the picture
            const QRect top(250, 2, 400, 20);
            const QRect bottom(250, img.height() - 24, 400, 20);
            if(drawnIn(img, top) || drawnIn(img, bottom))
                return QStringLiteral("titles or footer drawn at the screen's edges");
            return {};
        }));
        // the dispatcher runs one command per 100 ms: a key right after the first is dropped
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("F11")));
        // back in a window (of whatever size the window manager gives it) with its titles
        LMC_E2E(m_e2e->until(QStringLiteral("F11 leaves full screen"), 15000, [&] {
            m_client = m_e2e->windowGeometry();
            return m_client.width() < 1920 || m_client.height() < 1080;
        }, [&] { return QStringLiteral("the window is %1").arg(rectText(m_client)); }));
        LMC_E2E(titles(t));

        // File > Quit ends the program well, once the menu has opened and settled
        const QRect menuArea(t[0].x() - 10, t[0].y() + 15, 260, 110);
        const QImage closed = m_e2e->settled();
        LMC_E2E(clickAt(t[0]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the File menu opens"), 15000, [&](const QImage &img) -> QString {
            return changed(closed, img, menuArea).height() > 60 ? QString() : QStringLiteral("the menu's place is unchanged");
        }));
        m_e2e->settled();
        LMC_E2E(clickAt(QPoint(t[0].x() + 40, t[0].y() + 97)));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("File > Quit ends the viewer"), 15000));
        QCOMPARE(m_e2e->programExitCode(), 0);
    }

    // A plain click on the GPS value copies it; Ctrl+click hands the web map's address
    // (of the default service) to the desktop's opener. A photo without GPS shows "--",
    // and its value neither copies nor opens anything.
    void gpsValue() {
        LMC_E2E(barAtTheRight());
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the photo with GPS"), 60000, picture(m_colours[0])));
        QList<QPoint> t;
        LMC_E2E(titles(t));
        const int barX = m_client.right() + 1 - 300;
        SideBar bar;
        const auto rowsShown = [&](const QImage &img) -> QString {
            bar = readSideBar(img, t[0].y());
            return bar.values.size() >= 16 ? QString() : QStringLiteral("%1 rows of values").arg(bar.values.size());
        };
        // Type, Size, Dimensions, Image #, then the GPS position
        const auto gpsAt = [&]() { return QPoint(bar.valueX + 20, (bar.values[4].first + bar.values[4].second) / 2); };
        // how wide the GPS row's value is drawn: "--" is narrower than 25 px
        const auto gpsWidth = [&](const QImage &img) {
            return foreground(img, QRect(bar.valueX - 2, bar.values[4].first, barX + 280 - bar.valueX, bar.values[4].second - bar.values[4].first + 1),
                              at(img, QPoint(bar.valueX - 2, bar.values[4].first - 2)), 40).width();
        };
        // the metadata is read half a second after the file is listed: until then the
        // row shows "--" and takes no click
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the GPS position"), 20000, [&](const QImage &img) -> QString {
            if(!rowsShown(img).isEmpty())
                return rowsShown(img);
            return gpsWidth(img) > 60 ? QString() : QStringLiteral("the GPS value is %1 px wide").arg(gpsWidth(img));
        }));
        QCOMPARE(clipboardText(), QString());

        LMC_E2E(clickAt(gpsAt()));
        QString copied;
        LMC_E2E(m_e2e->until(QStringLiteral("the GPS text on the clipboard"), 10000, [&]() { return !(copied = clipboardText()).isEmpty(); },
                             [&]() { return QStringLiteral("the clipboard holds \"%1\"").arg(copied); }));
        // the seconds as the metadata service writes them, whole
        static const QRegularExpression gpsText(QStringLiteral("^48\\x{00b0}51'24\" N, 2\\x{00b0}21'3\" E$"));
        QVERIFY2(gpsText.match(copied).hasMatch(), qPrintable(copied));
        QCOMPARE(openedUrls(), QStringList());

        LMC_E2E(m_e2e->xdo({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
        const QString clicked = m_e2e->click(1);
        LMC_E2E(m_e2e->xdo({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
        LMC_E2E(clicked);
        LMC_E2E(m_e2e->until(QStringLiteral("the map address handed to xdg-open"), 15000, [&]() { return !openedUrls().isEmpty(); },
                             []() { return QStringLiteral("xdg-open was not run"); }));
        static const QRegularExpression osm(QStringLiteral("^https://www\\.openstreetmap\\.org/#map=15/48\\.856\\d*/2\\.350\\d*$"));
        QVERIFY2(openedUrls().size() == 1 && osm.match(openedUrls().constFirst()).hasMatch(), qPrintable(openedUrls().join(QLatin1Char('\n'))));

        // the next photo has no GPS: its name is longer, so the rows are found anew
        LMC_E2E(m_e2e->second({m_photos + QStringLiteral("/b_with_a_much_longer_name.jpg")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the photo without GPS"), 30000, picture(m_colours[1])));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"--\" for its GPS position"), 20000, [&](const QImage &img) -> QString {
            if(!rowsShown(img).isEmpty())
                return rowsShown(img);
            const int w = gpsWidth(img);
            return w > 0 && w < 25 ? QString() : QStringLiteral("the GPS value is %1 px wide").arg(w);
        }));
        LMC_E2E(clickAt(gpsAt()));
        LMC_E2E(m_e2e->xdo({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
        const QString again = m_e2e->click(1);
        LMC_E2E(m_e2e->xdo({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
        LMC_E2E(again);
        // the program answers the clipboard's question after it took the clicks
        QCOMPARE(clipboardText(), copied);
        QTest::qWait(1000);
        QCOMPARE(openedUrls().size(), 1);
        m_e2e->stopProgram();
    }

    // Which entries can be used: without files, with files, with a search term, and
    // while the settings manager is open, which the footer's menu opens.
    void enabledEntries() {
        LMC_E2E(barAtTheRight());
        LMC_E2E(startEmpty());
        QList<QPoint> t;
        LMC_E2E(titles(t));
        // File: Open, Settings manager, Quit; Navigation: Next, Previous, Last, First,
        // Open, Map explorer; Folder: Slideshow, Advanced sort, Find, Find next, Filter,
        // Streaming (usable only while casting is switched on, which it is not here),
        // Open in the file manager
        LMC_E2E(menuShows(QStringLiteral("File without files"), t[0], QStringLiteral("111")));
        LMC_E2E(menuShows(QStringLiteral("Navigation without files"), t[1], QStringLiteral("000010")));
        LMC_E2E(menuShows(QStringLiteral("Folder without files"), t[3], QStringLiteral("0000000")));
        m_e2e->stopProgram();

        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first photo"), 60000, picture(m_colours[0])));
        LMC_E2E(titles(t));
        LMC_E2E(menuShows(QStringLiteral("Navigation with files"), t[1], QStringLiteral("111111")));
        LMC_E2E(menuShows(QStringLiteral("Folder before a search"), t[3], QStringLiteral("1110101")));

        // Folder > Find, a term, Return: the match is shown and "Find next" can be used
        QRect box;
        QImage closed;
        LMC_E2E(openMenu(QStringLiteral("the Folder menu"), t[3], box, closed));
        QList<MenuLine> lines = menuLines(m_e2e->lastScreen(), box);
        QCOMPARE(lines.size(), 7);
        LMC_E2E(clickAt(QPoint(box.left() + 80, lines[2].middle())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Find opens"), 15000, [&](const QImage &img) -> QString {
            return changed(closed, img, m_client.adjusted(0, 40, -300, -40)).width() > 200 ? QString() : QStringLiteral("nothing opened");
        }));
        QTest::qWait(500);
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("c.jpg")}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the match shown"), 15000, picture(m_colours[2])));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Find closed"), 15000, [&](const QImage &img) -> QString {
            const QPoint c(m_client.left() + (m_client.width() - 300) / 2, m_client.center().y());
            return share(img, QRect(c.x() - 200, c.y() - 300, 400, 600), m_colours[2], 8) > 0.95 ? QString() : QStringLiteral("the photo is covered");
        }));
        LMC_E2E(menuShows(QStringLiteral("Folder after a search"), t[3], QStringLiteral("1111101")));

        // a right click on the footer's first element opens its menu, whose entry opens
        // the settings manager
        QRect footer;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the footer's elements"), 10000, [&](const QImage &img) -> QString {
            const QRect band(m_client.left() + 1, m_client.bottom() - 22, 600, 18);
            footer = foreground(img, band, at(img, band.topLeft()), 40);
            return footer.width() > 100 ? QString() : QStringLiteral("the footer shows %1").arg(rectText(footer));
        }));
        // the pointer at the bottom brings up the thumbnails: the screen before the
        // click is the one with them
        LMC_E2E(m_e2e->pointTo(QPoint(footer.left() + 4, footer.center().y())));
        QTest::qWait(500);
        const QImage before = m_e2e->settled(5000);
        LMC_E2E(m_e2e->click(3));
        QRect menu;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the footer's menu"), 15000, [&](const QImage &img) -> QString {
            // at the pointer, left of the thumbnails
            menu = changed(before, img, QRect(m_client.left(), m_client.bottom() - 150, 400, 151));
            return menu.height() > 40 && menu.width() > 120 && menuLines(img, menu.adjusted(0, 0, qMin(0, 250 - menu.width()), 0)).size() == 2
                       ? QString() : QStringLiteral("%1 changed").arg(rectText(menu));
        }));
        // the menu itself, not what else changed beside it in the footer
        menu.setWidth(qMin(menu.width(), 250));
        lines = menuLines(m_e2e->settled(), menu);
        QCOMPARE(enabledPattern(lines, m_full), QStringLiteral("01"));
        LMC_E2E(clickAt(QPoint(menu.left() + 80, lines[1].middle())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the settings manager opens"), 30000, [&](const QImage &img) -> QString {
            const QPoint c(m_client.left() + (m_client.width() - 300) / 2, m_client.center().y());
            return share(img, QRect(c.x() - 200, c.y() - 300, 400, 600), m_colours[2], 8) < 0.2 || shownWindows() > 1 ? QString() : QStringLiteral("the photo is still to be seen");
        }));
        m_e2e->settled();
        // with it open (a window of its own, in front) only the File title is drawn usable
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the titles with the settings manager open"), 10000, [&](const QImage &img) -> QString {
            const QString now = titlePattern(img, t);
            return now == QStringLiteral("100000") ? QString() : QStringLiteral("titles enabled %1").arg(now);
        }));
        m_e2e->stopProgram();

        // The manager is modal: the window's bar then takes neither clicks nor Alt+F. Opened
        // by another start's shortcut while File is open, its entry greys out in the menu.
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first photo again"), 60000, picture(m_colours[0])));
        LMC_E2E(titles(t));
        LMC_E2E(openMenu(QStringLiteral("the File menu"), t[0], box, closed));
        QCOMPARE(enabledPattern(menuLines(m_e2e->lastScreen(), box), m_full), QStringLiteral("111"));
        LMC_E2E(m_e2e->second({QStringLiteral("--send-shortcut"), QStringLiteral("P")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Settings manager greyed out in the open File menu"), 30000, [&](const QImage &img) -> QString {
            const QString now = enabledPattern(menuLines(img, box), m_full);
            return now == QStringLiteral("101") && shownWindows() > 1 ? QString()
                                                                      : QStringLiteral("entries enabled %1, %2 windows").arg(now).arg(shownWindows());
        }));
        m_e2e->stopProgram();
    }

    // The Extensions menu with the shipped extension, a trusted user extension and a
    // disabled one: the enabled ones first, the disabled one struck through; enabling
    // and disabling is stored at once.
    void extensionsMenu() {
        const QString user = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions"));
        const auto extension = [&](const QString &folder, const QString &name) {
            const QString dir = user + QLatin1Char('/') + folder;
            QDir().mkpath(dir + QStringLiteral("/qml"));
            QFile m(dir + QStringLiteral("/manifest.yml"));
            if(m.open(QIODevice::WriteOnly))
                m.write(QStringLiteral("about:\n  version: 1\n  name: %1\n  description: A sample\n  author: Tester\n"
                                       "  contact: t@example.org\n  website: https://example.org\n  targetAPI: 3\n"
                                       "setup:\n  integrated:\n    allow: true\n")
                            .arg(name)
                            .toUtf8());
            QFile q(dir + QStringLiteral("/qml/") + folder + QStringLiteral(".qml"));
            if(q.open(QIODevice::WriteOnly))
                q.write("import QtQuick\nItem {}\n");
            // the id the scan gives a user extension
            return QString::fromLatin1(QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Md5).toHex());
        };
        const QString on = extension(QStringLiteral("Trusted"), QStringLiteral("A trusted sample extension"));
        const QString off = extension(QStringLiteral("Off"), QStringLiteral("Off sample"));
        const QString sep = QStringLiteral(":://::");
        LMC_E2E(barAtTheRight());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), QStringLiteral("Sendora") + sep + on, QStringLiteral("list")},
                                      {QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), on + sep + off, QStringLiteral("list")}}));
        const auto stored = [&]() {
            return m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")).split(sep, Qt::SkipEmptyParts);
        };

        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first photo"), 60000, picture(m_colours[0])));
        QList<QPoint> t;
        LMC_E2E(titles(t));

        // Manage extensions; the shipped one, the trusted one, the disabled one
        QRect box;
        QImage closed;
        QList<MenuLine> lines;
        LMC_E2E(openMenu(QStringLiteral("the Extensions menu"), t[4], box, closed));
        LMC_E2E(struckLines(QStringLiteral("four entries, the last struck through"), box, QStringLiteral("0001"), lines));
        // the enabled in the order found (the user's, then the shipped one), then the
        // disabled: the trusted one's name is the longest, the disabled one's the shortest
        {
            const auto w = [&](int i) { return lines[i].right - lines[i].left; };
            if(!(w(1) > w(2) + 20 && w(2) > w(3) + 20))
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the trusted one, the shipped one, the disabled one"),
                                                QStringLiteral("the names are %1, %2 and %3 px wide").arg(w(1)).arg(w(2)).arg(w(3)))));
        }

        // the disabled one's submenu: it cannot be shown, it can be enabled
        QRect sub;
        QImage open;
        LMC_E2E(openMenu(QStringLiteral("the disabled one's submenu"), QPoint(box.left() + 80, lines[3].middle()), sub, open, box));
        QList<MenuLine> entries;
        LMC_E2E(linesOf(QStringLiteral("its two entries"), sub, 2, entries));
        QCOMPARE(enabledPattern(entries, m_full), QStringLiteral("01"));
        // across to the submenu along its row, as a hand does
        LMC_E2E(m_e2e->pointTo(QPoint(sub.left() + 20, entries[0].middle())));
        LMC_E2E(clickAt(QPoint(sub.left() + 80, entries[1].middle())));
        LMC_E2E(m_e2e->until(QStringLiteral("enabling is stored"), 10000, [&]() { return stored().contains(off); },
                             [&]() { return QStringLiteral("ExtensionsEnabled is %1").arg(stored().join(QLatin1Char(' '))); }));
        QVERIFY(stored().contains(on));
        LMC_E2E(closeMenus(QStringLiteral("the menu closed"), closed, box));

        // no longer struck through; the trusted one disabled is stored at once, and struck
        LMC_E2E(openMenu(QStringLiteral("the Extensions menu again"), t[4], box, closed));
        LMC_E2E(struckLines(QStringLiteral("four entries, none struck through"), box, QStringLiteral("0000"), lines));
        LMC_E2E(openMenu(QStringLiteral("the trusted one's submenu"), QPoint(box.left() + 80, lines[1].middle()), sub, open, box));
        LMC_E2E(linesOf(QStringLiteral("its two entries"), sub, 2, entries));
        QCOMPARE(enabledPattern(entries, m_full), QStringLiteral("11"));
        LMC_E2E(m_e2e->pointTo(QPoint(sub.left() + 20, entries[0].middle())));
        LMC_E2E(clickAt(QPoint(sub.left() + 80, entries[1].middle())));
        LMC_E2E(m_e2e->until(QStringLiteral("disabling is stored"), 10000, [&]() { return !stored().contains(on); },
                             [&]() { return QStringLiteral("ExtensionsEnabled is %1").arg(stored().join(QLatin1Char(' '))); }));
        // the shipped one and the one enabled before
        QCOMPARE(stored().size(), 2);
        QVERIFY(stored().contains(off));
        LMC_E2E(closeMenus(QStringLiteral("the menu closed again"), closed, box));
        LMC_E2E(openMenu(QStringLiteral("the Extensions menu a third time"), t[4], box, closed));
        LMC_E2E(struckLines(QStringLiteral("four entries, the trusted one struck through"), box, QStringLiteral("0100"), lines));
        LMC_E2E(closeMenus(QStringLiteral("the menu closed a third time"), closed, box));
        m_e2e->stopProgram();
    }

    // Names and tags that are markup show as typed and fetch nothing; a file that
    // cannot hold a rating has no stars, and the rows below keep their place.
    void markupAndNoRating() {
        const QString odd = m_e2e->folder(QStringLiteral("odd"));
        const QString plain = odd + QStringLiteral("/plain.jpg"), bmp = odd + QStringLiteral("/plain.bmp");
        const QString port = QString::number(m_web.serverPort());
        const QString marked = odd + QStringLiteral("/<img src=\"http:&#47;&#47;127.0.0.1:%1&#47;name.png\"><b>x.jpg").arg(port);
        const QRgb grey = 0xff787878, olive = 0xff8c8c28, violet = 0xff6a3ca0;
        QVERIFY(solid(QSize(800, 1200), grey).save(plain, "JPEG", 95));
        QVERIFY(solid(QSize(800, 1200), olive).save(bmp, "BMP"));
        QVERIFY(solid(QSize(800, 1200), violet).save(marked, "JPEG", 95));
        const QString make = QStringLiteral("<b>x</b>");
        const QString model = QStringLiteral("<img src=\"http://127.0.0.1:%1/model.png\">").arg(port);
        // every row down to Model has a value: none is drawn faded, each is found as a band
        QVERIFY(lmcExiv2Modify(marked, {QStringLiteral("set Exif.Image.Make Ascii ") + make, QStringLiteral("set Exif.Image.Model Ascii ") + model,
                                        QStringLiteral("set Exif.Photo.DateTimeOriginal 2020:01:02 03:04:05"),
                                        QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef N"), QStringLiteral("set Exif.GPSInfo.GPSLatitude 10/1 0/1 0/1"),
                                        QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef E"), QStringLiteral("set Exif.GPSInfo.GPSLongitude 20/1 0/1 0/1")}));
        const QMap<QString, QStringList> tags = lmcExiv2Print(marked, QStringLiteral("-pa"));
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.Make")), QStringList{make});
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.Model")), QStringList{model});

        LMC_E2E(barAtTheRight());
        LMC_E2E(m_e2e->launch({plain}));
        LMC_E2E(lookAtWindow());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the plain JPEG"), 60000, picture(grey)));
        // no tool tip over the rows
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.left() + 100, m_client.center().y())));
        QList<QPoint> t;
        LMC_E2E(titles(t));
        const int barX = m_client.right() + 1 - 300;
        // the whole width of the column: the header, the stars, the line, then the rows
        const QRect column(barX + 15, t[0].y() + 15, 250, m_client.height() - 200);
        QList<QPair<int, int>> withStars;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("name, stars, line and rows"), 20000, [&](const QImage &img) -> QString {
            withStars = bands(img, column, 8);
            return lineIn(withStars) == 2 && withStars.size() > 12 ? QString() : QStringLiteral("the line is band %1 of %2").arg(lineIn(withStars)).arg(withStars.size());
        }));
        const int footerPlain = foreground(m_e2e->lastScreen(), QRect(m_client.left() + 1, m_client.bottom() - 22, 1500, 18),
                                           at(m_e2e->lastScreen(), QPoint(m_client.left() + 1, m_client.bottom() - 22)), 40)
                                    .width();

        LMC_E2E(m_e2e->second({bmp}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the BMP"), 30000, picture(olive)));
        QList<QPair<int, int>> noStars;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("no stars, the line and the rows in place"), 20000, [&](const QImage &img) -> QString {
            noStars = bands(img, column, 8);
            const int line = lineIn(noStars);
            if(line != 1)
                return QStringLiteral("the line is band %1 of %2").arg(line).arg(noStars.size());
            if(qAbs(noStars[1].first - withStars[2].first) > 1 || qAbs(noStars[2].first - withStars[3].first) > 1)
                return QStringLiteral("the line and the first row at %1 and %2, with stars at %3 and %4")
                    .arg(noStars[1].first).arg(noStars[2].first).arg(withStars[2].first).arg(withStars[3].first);
            return {};
        }));

        LMC_E2E(m_e2e->second({marked}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the file named with markup"), 30000, picture(violet)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("its name and tags as typed"), 20000, [&](const QImage &img) -> QString {
            const SideBar bar = readSideBar(img, t[0].y());
            // Type, Size, Dimensions, Image #, GPS, Created, Last modified, Make, Model
            if(bar.line < 1 || bar.values.size() < 9)
                return QStringLiteral("the line is band %1, %2 rows of values").arg(bar.line).arg(bar.values.size());
            const auto width = [&](int x, const QPair<int, int> &band, int w) {
                return foreground(img, QRect(x, band.first, w, band.second - band.first + 1), at(img, QPoint(x, band.first - 3)), 40).width();
            };
            QStringList wrong;
            // the name as typed fills lines across the bar; as markup it would be "x.jpg"
            const int header = width(barX + 15, bar.column[0], 250);
            if(header < 200)
                wrong << QStringLiteral("the header is %1 px wide").arg(header);
            const QPair<int, int> makeRow = bar.values[7], modelRow = bar.values[8];
            const int makeWidth = width(bar.valueX - 2, makeRow, 155), modelWidth = width(bar.valueX - 2, modelRow, 155);
            if(makeWidth < 40)
                wrong << QStringLiteral("Make is %1 px wide").arg(makeWidth);
            if(modelWidth < 100 || modelRow.second - modelRow.first < 25)
                wrong << QStringLiteral("Model is %1 px wide, %2 px high").arg(modelWidth).arg(modelRow.second - modelRow.first + 1);
            const int footer = foreground(img, QRect(m_client.left() + 1, m_client.bottom() - 22, 1500, 18),
                                          at(img, QPoint(m_client.left() + 1, m_client.bottom() - 22)), 40).width();
            if(footer < footerPlain + 250)
                wrong << QStringLiteral("the footer is %1 px wide, %2 for plain.jpg").arg(footer).arg(footerPlain);
            return wrong.join(QStringLiteral("; "));
        }));
        // what markup would load has had time to ask
        QTest::qWait(3000);
        QVERIFY2(!m_web.hasPendingConnections(), "the listener was asked for an image");
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestIntegrated)
#include "tst_integrated.moc"
