#include "lmc_e2e.h"

#include <QRegularExpression>

using namespace lmce2e;

// The filter, find and about pop-ups as a new user meets them, on a folder of four
// pictures whose names differ in case and suffix. Each picture is of one colour, and
// the window's title names the shown file: the two together tell which file the view
// shows, and stepping through with Right tells which files it lists.
class TestFilterFind : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_dir;
    QRect m_client;
    // in the order the view sorts them
    const QStringList m_names{QStringLiteral("bar2.png"), QStringLiteral("baz.jpg"), QStringLiteral("foo1.jpg"),
                              QStringLiteral("IMG_0001.JPG")};
    const QList<QRgb> m_colours{0xffdc2828, 0xff28b43c, 0xff2850dc, 0xffe6c81e};

    QString title(int i) const { return QRegularExpression::escape(m_names[i]) + QStringLiteral(" \\| Lumento"); }

    // the picture of file `i` fills the window's middle and the title names it
    std::function<QString(const QImage &)> showing(int i) const {
        return [this, i](const QImage &img) -> QString {
            const QRect client = m_client.isNull() ? QRect(0, 0, 1920, 1080) : m_client;
            // not the middle itself: a notification shows there
            const QPoint c = client.center();
            const QList<QPoint> points{c + QPoint(-400, -200), c + QPoint(400, 200), c + QPoint(0, 300)};
            for(const QPoint &p : points)
                if(!near(at(img, p), m_colours[i]))
                    return QStringLiteral("expected %1 (%2) in the window's middle, found %3")
                        .arg(m_names[i], hex(m_colours[i]), describe(img, points));
            if(!m_e2e->windowNamed(title(i)).isValid())
                return QStringLiteral("the picture of %1 shows, but no window is titled \"%1 | Lumento\"").arg(m_names[i]);
            return {};
        };
    }
    QString shows(const QString &step, int i, int ms = 15000) { return m_e2e->waitFor(step, ms, showing(i)); }

    // The middle of the window: a pop-up in the window covers it.
    QRect middle() const {
        return m_client.adjusted(m_client.width() / 4, m_client.height() / 4, -m_client.width() / 4, -m_client.height() / 4);
    }
    std::function<QString(const QImage &)> popupOver(int i) const {
        return [this, i](const QImage &img) -> QString {
            const double p = share(img, middle(), m_colours[i]);
            return p < 0.5 ? QString()
                           : QStringLiteral("expected a pop-up over %1, %2 of the middle is its picture").arg(m_names[i]).arg(p);
        };
    }

    // Right from the first of `order` (indices) shows each of the others in turn, then the first again.
    QString stepsThrough(const QString &what, const QList<int> &order) {
        for(int k = 1; k <= order.size(); ++k) {
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Right")));
            const int next = order[k % order.size()];
            LMC_E2E_RETURN(shows(QStringLiteral("%1: Right shows %2").arg(what, m_names[next]), next));
        }
        return {};
    }

    // The viewer started on file `i`, its window settled and its shortcuts ready.
    QString launchOn(int i) {
        m_client = QRect();
        LMC_E2E_RETURN(m_e2e->launch({m_dir + QLatin1Char('/') + m_names[i]}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E_RETURN(shows(QStringLiteral("the first picture shown"), i, 60000));
        m_client = m_e2e->windowGeometry();
        // the interface's elements load behind the first picture
        QTest::qWait(2000);
        return shows(QStringLiteral("the first picture in the window"), i);
    }

    QString type(const QString &text) const {
        return m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    // The filter's summary below the status info, shown while a filter is in force.
    std::function<QString(const QImage &)> filterBox(int i, bool shown) const {
        return [this, i, shown](const QImage &img) -> QString {
            const QRect area(m_client.topLeft() + QPoint(30, 62), QSize(450, 48));
            const QRect box = foreground(img, area, m_colours[i]);
            // the status info's shadow reaches into the area by a few rows
            if((box.width() > 60 && box.height() > 20) == shown)
                return {};
            return QStringLiteral("expected the filter's summary %1 below the status info, found %2 there")
                .arg(shown ? QStringLiteral("shown") : QStringLiteral("gone"), rectText(box));
        };
    }

    // A notification in the middle of the window: a line of light text reaching well to
    // both sides of the middle, which neither the pop-ups' own rows there nor the busy
    // overlay's signs do.
    static bool notificationIn(const QImage &img, QPoint c) {
        for(int y = c.y() - 70; y <= c.y() + 70; ++y) {
            int left = 0, right = 0;
            for(int x = c.x() - 150; x <= c.x() - 70; ++x)
                left += qGray(at(img, {x, y})) > 220 ? 1 : 0;
            for(int x = c.x() + 70; x <= c.x() + 150; ++x)
                right += qGray(at(img, {x, y})) > 220 ? 1 : 0;
            if(left >= 3 && right >= 3)
                return true;
        }
        return false;
    }
    std::function<QString(const QImage &)> notification(bool shown) const {
        return [this, shown](const QImage &img) -> QString {
            return notificationIn(img, m_client.center()) == shown
                       ? QString()
                       : QStringLiteral("expected %1 notification in the window's middle").arg(shown ? QStringLiteral("a") : QStringLiteral("no"));
        };
    }

    // The name field of the filter (its frame, 300 px wide, the topmost of its kind) and
    // the check box left of it, as the pop-up shows them now; nothing while not shown.
    struct NameRow {
        QRect field;
        QPoint box;
    };
    NameRow nameRow(const QImage &img) const {
        const QRect area = middle().adjusted(-300, -200, 300, 200);
        for(int y = area.top(); y <= area.bottom(); ++y) {
            for(const Run &r : runsAlong(img, y, {0xff4d4d4d}, 280, 6)) {
                if(r.to - r.from > 320)
                    continue;
                const int row = y + 20;
                const QRgb background = at(img, {r.from - 420, row});
                for(int x = r.from - 400; x < r.from - 5; ++x)
                    if(!near(at(img, {x, row}), background))
                        return {QRect(r.from, y, r.to - r.from + 1, 40), QPoint(x + 8, row)};
            }
        }
        return {};
    }

    // "F", the name box ticked, `terms` typed and Enter, on file `i`.
    QString filterBy(const QString &terms, int i) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("f")));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("F opens the filter"), 20000, popupOver(i)));
        NameRow name;
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the filter's name row shown"), 10000, [&](const QImage &img) -> QString {
            name = nameRow(img);
            return name.field.isNull() ? QStringLiteral("no name field (a frame 300 px wide) in the pop-up") : QString();
        }));
        const QImage before = m_e2e->settled();
        const QRect indicator(name.box - QPoint(10, 10), QSize(20, 20));
        LMC_E2E_RETURN(m_e2e->clickAt(name.box));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the name box ticked"), 10000, [&](const QImage &img) -> QString {
            return changed(before, img, indicator).isNull() ? QStringLiteral("the check box at %1 did not change").arg(rectText(indicator))
                                                            : QString();
        }));
        // the ticked box gives the field the keyboard
        LMC_E2E_RETURN(type(terms));
        QTest::qWait(300);
        return m_e2e->key(QStringLiteral("Return"));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        // it reads the clipboard
        LMC_E2E_TOOLS(QStringLiteral("xclip"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_filterfind"));
        m_dir = m_e2e->folder(QStringLiteral("pictures"));
        for(int i = 0; i < m_names.size(); ++i) {
            const QString format = m_names[i].endsWith(QLatin1String("png")) ? QStringLiteral("PNG") : QStringLiteral("JPEG");
            QVERIFY(solid(QSize(1920, 1080), QColor(m_colours[i])).save(m_dir + QLatin1Char('/') + m_names[i], qPrintable(format), 95));
        }
        LMC_E2E(m_e2e->start());
    }

    // Name terms and suffixes narrow the listing; a suffix in capitals finds the files of
    // either case; a filter that matches nothing is taken back with a notification and
    // leaves the pop-up open with what was typed.
    void filter() {
        LMC_E2E(launchOn(0));
        LMC_E2E(filterBy(QStringLiteral("foo .jpg bar .png"), 0));
        LMC_E2E(shows(QStringLiteral("the filter closes on bar2.png"), 0));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the filter named below the status info"), 10000, filterBox(0, true)));
        LMC_E2E(stepsThrough(QStringLiteral("foo .jpg bar .png"), {0, 2}));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape removes the filter"), 10000, filterBox(0, false)));
        LMC_E2E(stepsThrough(QStringLiteral("no filter"), {0, 1, 2, 3}));
        // the status info over the whole folder, on baz.jpg
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("baz.jpg in the whole folder"), 1));
        const QImage whole = m_e2e->settled();

        LMC_E2E(filterBy(QStringLiteral(".JPG"), 1));
        LMC_E2E(shows(QStringLiteral("the filter closes on baz.jpg"), 1));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the suffix named below the status info"), 10000, filterBox(1, true)));
        const QImage jpegs = m_e2e->settled();
        LMC_E2E(stepsThrough(QStringLiteral(".JPG"), {1, 2, 3}));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape removes the suffix filter"), 10000, filterBox(1, false)));

        LMC_E2E(filterBy(QStringLiteral(".xyz"), 1));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("no match brings a notification"), 10000, notification(true)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the notification fades"), 15000, notification(false)));
        LMC_E2E(popupOver(1)(m_e2e->settled()));
        // the text is still there: Enter tries it again
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Enter again brings the notification again"), 10000, notification(true)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the second notification fades"), 15000, notification(false)));
        LMC_E2E(popupOver(1)(m_e2e->settled()));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(shows(QStringLiteral("Escape closes the filter"), 1));
        // The status info names the position in the listing: as over the whole folder,
        // not as over the three JPEGs. (It lies beneath the open filter, which shades it.)
        const QImage closed = m_e2e->settled();
        const QRect status = foreground(whole, QRect(m_client.topLeft() + QPoint(30, 12), QSize(400, 40)), m_colours[1]).adjusted(6, 6, -6, -6);
        QVERIFY2(status.width() > 60, qPrintable(QStringLiteral("no status info found: %1").arg(rectText(status))));
        QVERIFY2(changed(whole, closed, status).isNull(),
                 qPrintable(QStringLiteral("the status info differs from the whole folder's at %1").arg(rectText(changed(whole, closed, status)))));
        QVERIFY2(!changed(jpegs, closed, status).isNull(), "the status info reads as over the three JPEGs");
        LMC_E2E(stepsThrough(QStringLiteral("after no match"), {1, 2, 3, 0}));
    }

    // A term found in a name of another case; the same term again wraps around to the
    // file itself; another term wraps to the first file; the term is kept for the next time.
    void find() {
        LMC_E2E(launchOn(1));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+f")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Ctrl+F opens the search"), 20000, popupOver(1)));
        m_e2e->settled();
        LMC_E2E(type(QStringLiteral("img")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(shows(QStringLiteral("img finds IMG_0001.JPG"), 3));

        LMC_E2E(m_e2e->key(QStringLiteral("F3")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("F3 wraps around"), 10000, notification(true)));
        LMC_E2E(shows(QStringLiteral("F3 stays on IMG_0001.JPG"), 3));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the notification fades"), 15000, notification(false)));
        LMC_E2E(showing(3)(m_e2e->settled()));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+f")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Ctrl+F opens the search again"), 20000, popupOver(3)));
        m_e2e->settled();
        // the last term comes selected: typing replaces it
        LMC_E2E(type(QStringLiteral("BA")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(shows(QStringLiteral("BA wraps around to bar2.png"), 0));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("BA says it wrapped around"), 10000, notification(true)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("that notification fades"), 15000, notification(false)));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+f")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Ctrl+F opens the search a third time"), 20000, popupOver(0)));
        m_e2e->settled();
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(shows(QStringLiteral("Enter alone searches BA again: baz.jpg"), 1));
        // found ahead of bar2.png: no wrapping, nothing to say
        const QImage found = m_e2e->settled();
        QVERIFY2(!notificationIn(found, m_client.center()), "a notification after a match ahead of the current file");
    }

    // "I" over the picture and Escape; the configuration overview copied as plain text,
    // read back by another program; Escape closes the overview first, the pop-up second.
    void about() {
        LMC_E2E(launchOn(0));
        LMC_E2E(m_e2e->key(QStringLiteral("i")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("I opens the about pop-up"), 20000, popupOver(0)));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(shows(QStringLiteral("Escape closes it"), 0));

        LMC_E2E(m_e2e->key(QStringLiteral("i")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("I opens it again"), 20000, popupOver(0)));
        // its rows of light text in the middle column, from the top: the logo's sun, the
        // version, the licence, the web site and the contact (drawn once its page is in)
        const QPoint c = m_client.center();
        QList<QPair<int, int>> rows;
        const auto textRows = [&](const QImage &shown) {
            rows.clear();
            for(int y = c.y() - 300; y <= c.y() + 300; ++y) {
                int light = 0;
                for(int x = c.x() - 150; x <= c.x() + 150; ++x)
                    light += qGray(at(shown, {x, y})) > 200 ? 1 : 0;
                if(light < 3)
                    continue;
                if(!rows.isEmpty() && y - rows.last().second <= 3)
                    rows.last().second = y;
                else
                    rows.append({y, y});
            }
            return rows.size() >= 5 ? QString() : QStringLiteral("%1 rows of text in the about pop-up").arg(rows.size());
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the about pop-up shows its rows of text"), 20000, textRows));
        textRows(m_e2e->settled());
        QVERIFY2(rows.size() >= 5, qPrintable(QStringLiteral("%1 rows of text in the about pop-up once settled").arg(rows.size())));
        const int version = (rows[rows.size() - 4].first + rows[rows.size() - 4].second) / 2;
        LMC_E2E(m_e2e->clickAt({c.x(), version}));
        QRect config;
        LMC_E2E(m_e2e->until(QStringLiteral("the version opens the configuration window"), 20000, [&] {
            for(const QRect &r : m_e2e->programWindows())
                if(r.size() == QSize(600, 400))
                    config = r;
            return !config.isNull();
        }, [] { return QStringLiteral("no 600x400 window of the viewer"); }));
        m_e2e->settled();
        // "Copy to clipboard" is the left of the two buttons centred along the bottom
        LMC_E2E(m_e2e->clickAt({config.center().x() - 90, config.bottom() - 31}));
        QString copied;
        LMC_E2E(m_e2e->until(QStringLiteral("the overview on the clipboard"), 10000, [&] {
            QByteArray out;
            m_e2e->runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, &out);
            copied = QString::fromUtf8(out);
            return copied.contains(QLatin1String("Qt"));
        }, [&] { return QStringLiteral("the clipboard holds \"%1\"").arg(copied.left(200)); }));
        QVERIFY2(!copied.contains(QLatin1String("<b>")) && !copied.contains(QLatin1String("<br>")), qPrintable(copied));
        QVERIFY2(copied.count(QLatin1Char('\n')) >= 5, qPrintable(QStringLiteral("one line for each part: %1").arg(copied)));

        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->until(QStringLiteral("Escape closes the configuration window"), 10000, [&] {
            for(const QRect &r : m_e2e->programWindows())
                if(r.size() == QSize(600, 400))
                    return false;
            return true;
        }, [] { return QStringLiteral("the configuration window is still there"); }));
        LMC_E2E(popupOver(0)(m_e2e->settled()));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(shows(QStringLiteral("the second Escape closes the pop-up"), 0));
    }
};

LUMENTO_E2E_MAIN(TestFilterFind)
#include "tst_filterfind.moc"
