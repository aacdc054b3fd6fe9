#include "lmc_e2e.h"

#include "../helpers/lmc_testexiv2.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lmce2e;

// The integrated interface as a new user meets it, with the variant stored before the
// start: the menu bar, the metadata side bar at the right, the footer and the start
// message; then a folder of tagged photos: the side bar's rows and stars, the menus, the side bar moved and resized, and File > Quit. Every
// photo is of one colour, so the picture is told by the colour in the image area.
class TestIntegrated : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_photos, m_first;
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
        return m_e2e->xdoOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(m_e2e->programPid())})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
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
    QString titles(QList<QPoint> &out) {
        const QDeadlineTimer dl{10000};
        for(;;) {
            const QImage img = m_e2e->grab();
            out.clear();
            for(const auto &c : columns(img, QRect(m_client.left() + 1, m_client.top() + 3, 700, 14), 10))
                out << QPoint((c.first + c.second) / 2, m_client.top() + 10);
            if(out.size() == 6)
                return {};
            if(dl.hasExpired())
                return m_e2e->failure(QStringLiteral("six menu titles"), QStringLiteral("%1 found").arg(out.size()));
            QTest::qWait(100);
        }
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        if(QStandardPaths::findExecutable(QStringLiteral("exiv2")).isEmpty())
            QSKIP("exiv2 is not installed (scripts/install-deps.sh installs it)");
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
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(lookAtWindow());
        // a start without a file opens the file dialog: it goes with Escape
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the file dialog at the start"), 60000, [this](const QImage &img) -> QString {
            return drawnIn(img, QRect(m_client.left() + 400, m_client.top() + 30, 1000, 40)) ? QString() : QStringLiteral("no dialog's tool bar");
        }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the empty integrated window"), 30000, emptyWindow(300)));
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
        QList<QPair<int, int>> head, rows;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the header, the stars and 16 rows"), 20000, [&](const QImage &img) -> QString {
            head = bands(img, QRect(barX + 60, t[0].y() + 15, 180, 150), 4);
            if(head.size() < 2)
                return QStringLiteral("%1 bands for the header and the stars").arg(head.size());
            // the lines of one row lie closer than 8 px, the rows farther
            rows = bands(img, QRect(barX + 10 + 112, head[1].second + 20, 165, m_client.height() - 200), 8);
            int labels = bands(img, QRect(barX + 10, head[1].second + 20, 100, m_client.height() - 200), 8).size();
            return rows.size() >= 16 && labels >= 16 ? QString() : QStringLiteral("%1 values, %2 labels").arg(rows.size()).arg(labels);
        }));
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
        // back in a window (of whatever size the window manager gives it) with its titles;
        // a key lost under load is pressed once more
        const QDeadlineTimer back{15000};
        const QDeadlineTimer again{5000};
        bool pressedAgain = false;
        do {
            QTest::qWait(200);
            m_client = m_e2e->windowGeometry();
            if(!pressedAgain && again.hasExpired() && m_client.width() >= 1920 && m_client.height() >= 1080) {
                pressedAgain = true;
                LMC_E2E(m_e2e->key(QStringLiteral("F11")));
            }
        } while((m_client.width() >= 1920 && m_client.height() >= 1080) && !back.hasExpired());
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

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestIntegrated)
#include "tst_integrated.moc"
