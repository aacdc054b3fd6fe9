#include "lmc_e2e.h"

#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/prctl.h>

#include <csignal>

using namespace lmce2e;

// The file dialog's masonry as a new user meets it, over a folder of one-colour
// pictures of different proportions, a subfolder of two and a file that does not
// decode. Each picture's colour is its own, so a tile is found on the screen by it.
class TestMasonry : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_pics;
    QString m_twin;
    struct Pic {
        QString name;
        QSize size;
        QRgb colour;
    };
    // in the order the dialog lists them (natural, by name)
    QList<Pic> m_list;

    QString cacheFile(const QString &name) const { return m_e2e->dataFolder() + QStringLiteral("/cache/") + name; }

    QString storeLastFolder(const QString &path) const {
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + f.fileName();
        f.write(path.toUtf8());
        return {};
    }

    static constexpr int padding = 1;
    // the entries' area of the dialog filling the main window: right of the bookmarks,
    // between the path bar and the bottom bar
    QRect m_view;
    QString findView(const QString &step) {
        return m_e2e->until(step, 20000, [&] {
            const QRect win = m_e2e->windowGeometry();
            m_view = QRect(win.left() + 298, win.top() + 51, win.width() - 298, win.height() - 102);
            return win.width() > 900;
        }, [&] { return QStringLiteral("the window is at %1").arg(rectText(m_e2e->windowGeometry())); });
    }
    static constexpr int tolerance = 6;

    // What the screen shows of the masonry: each picture's box by its colour, the
    // columns those boxes stand in, and the view's top left.
    struct Screen {
        QList<QRect> boxes;
        QList<int> columnLefts;
        double columnWidth = 0;
        // the view's top left in the content's frame: (x, y - scroll)
        QPoint origin;
        // pictures whose slot is whole in the view but whose colour is not there
        QList<int> hidden;
    };

    // One pass over the view: each pixel near a picture's colour widens that picture's box.
    Screen read(const QImage &img, const QRect &area) const {
        Screen s;
        // colours by their coarse bins, so a pixel is compared with the few near it
        QHash<int, QList<int>> bins;
        const auto bin = [](int r, int g, int b) { return ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4); };
        for(int i = 0; i < m_list.size(); ++i) {
            const QRgb c = m_list[i].colour;
            if(c == 0)
                continue;
            for(int dr : {-tolerance, tolerance})
                for(int dg : {-tolerance, tolerance})
                    for(int db : {-tolerance, tolerance}) {
                        QList<int> &l = bins[bin(qBound(0, qRed(c) + dr, 255), qBound(0, qGreen(c) + dg, 255), qBound(0, qBlue(c) + db, 255))];
                        if(!l.contains(i))
                            l << i;
                    }
        }
        QList<QRect> found(m_list.size());
        const QRect r = area.intersected(img.rect());
        for(int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for(int x = r.left(); x <= r.right(); ++x) {
                const QRgb px = line[x];
                const auto it = bins.constFind(bin(qRed(px), qGreen(px), qBlue(px)));
                if(it == bins.constEnd())
                    continue;
                for(int i : *it)
                    if(near(px, m_list[i].colour, tolerance)) {
                        found[i] |= QRect(x, y, 1, 1);
                        break;
                    }
            }
        }
        QList<int> lefts;
        QList<int> widths;
        for(QRect b : found) {
            // a speck of a like colour in an icon is no tile
            if(b.width() < 20 || b.height() < 8)
                b = QRect();
            s.boxes << b;
            if(!b.isNull()) {
                bool known = false;
                for(int l : lefts)
                    known = known || qAbs(l - b.left()) <= 2;
                if(!known)
                    lefts << b.left();
                widths << b.width();
            }
        }
        std::sort(lefts.begin(), lefts.end());
        std::sort(widths.begin(), widths.end());
        s.columnLefts = lefts;
        if(lefts.size() >= 2)
            s.columnWidth = double(lefts.last() - lefts.first()) / (lefts.size() - 1);
        else if(!widths.isEmpty())
            s.columnWidth = widths[widths.size() / 2] + 2 * padding;
        int top = INT_MAX;
        for(const QRect &b : s.boxes)
            if(!b.isNull())
                top = qMin(top, b.top());
        if(!lefts.isEmpty())
            s.origin = QPoint(lefts.first() - padding, top - padding);
        return s;
    }

    // The layout the masonry should have at this column width: the folder a square in
    // column 0, then each picture into the shortest column (the first among equal ones)
    // at its own proportions, at least 30 px high. Per picture: its column and its top.
    struct Slot {
        int column;
        double top;
        double height;
    };
    QList<Slot> expected(int columns, double width) const {
        QList<double> heights(columns, 0.0);
        heights[0] = width;
        QList<Slot> out;
        for(const Pic &p : m_list) {
            int c = 0;
            for(int k = 1; k < columns; ++k)
                if(heights[k] < heights[c])
                    c = k;
            // as the view reckons it, ratio first: near ties go the same way
            const double ratio = p.size.isValid() ? double(p.size.height()) / p.size.width() : -1;
            const double h = ratio > 0 ? qMax(30.0, ratio * width) : width;
            out.append({c, heights[c], h});
            heights[c] += h;
        }
        return out;
    }

    // The masonry as the screen shows it: every picture whose slot lies in the view
    // stands there in its colour, the one cut off by an edge starts or ends at its
    // slot's edge. Column count and width come from the pictures' lefts; the scroll
    // position from the pictures not cut at the top. Empty when all agree.
    QString matchesLayout(const QImage &img, const QRect &area, int minColumns, Screen *seen = nullptr) const {
        Screen s = read(img, area);
        const int n = s.columnLefts.size();
        if(n < minColumns)
            return QStringLiteral("pictures in %1 columns, at %2").arg(n).arg(describeLefts(s));
        for(int k = 1; k < n; ++k)
            if(qAbs(s.columnLefts[k] - s.columnLefts[0] - k * s.columnWidth) > 2)
                return QStringLiteral("columns not of one width: %1").arg(describeLefts(s));
        // the columns share the view's width exactly
        if(qAbs(s.columnWidth - double(area.width()) / n) > 0.5)
            return QStringLiteral("columns %1 px apart in a view of %2 px").arg(s.columnWidth).arg(area.width());
        s.columnWidth = double(area.width()) / n;
        const QList<Slot> places = expected(n, s.columnWidth);
        QList<double> tops;
        for(int i = 0; i < m_list.size(); ++i)
            if(!s.boxes[i].isNull() && s.boxes[i].top() > area.top() + 2)
                tops << s.boxes[i].top() - padding - places[i].top;
        if(tops.isEmpty())
            return QStringLiteral("no picture whole in the view");
        std::sort(tops.begin(), tops.end());
        s.origin = QPoint(s.columnLefts.first() - padding, qRound(tops[tops.size() / 2]));
        for(int i = 0; i < m_list.size(); ++i) {
            const Slot &slot = places[i];
            const QRect want = QRectF(s.origin.x() + slot.column * s.columnWidth + padding, s.origin.y() + slot.top + padding,
                                      s.columnWidth - 2 * padding, slot.height - 2 * padding).toRect();
            const QRect &got = s.boxes[i];
            const bool whole = want.top() >= area.top() - 1 && want.bottom() <= area.bottom() + 1;
            if(m_list[i].colour == 0) {
                // the file-type icon, light on the tile's dark ground, in the middle of a square
                const QRect icon = boxOf(img, want, 0xfff4f4f4, 12);
                if(whole && (icon.width() < want.width() / 3 || qAbs(icon.center().x() - want.center().x()) > 4
                             || qAbs(icon.center().y() - want.center().y()) > 8))
                    return QStringLiteral("%1: no icon in the middle of %2, found %3").arg(m_list[i].name, rectText(want), rectText(icon));
                continue;
            }
            if(got.isNull()) {
                // one may be under the current entry's highlight
                if(whole)
                    s.hidden << i;
                if(s.hidden.size() > 1)
                    return QStringLiteral("%1 (%2) missing, expected at %3").arg(m_list[i].name, hex(m_list[i].colour), rectText(want));
                continue;
            }
            const bool cutTop = want.top() < area.top() - 1;
            const bool placed = qAbs(got.left() - want.left()) <= 2 && qAbs(got.width() - want.width()) <= 3
                                && (cutTop || qAbs(got.top() - want.top()) <= 2)
                                && (whole ? qAbs(got.height() - want.height()) <= 3 : got.height() <= want.height() + 3);
            if(!placed)
                return QStringLiteral("%1 at %2, expected at %3 (column %4 of %5, %6 px wide)")
                    .arg(m_list[i].name, rectText(got), rectText(want))
                    .arg(slot.column)
                    .arg(n)
                    .arg(s.columnWidth, 0, 'f', 1);
        }
        if(seen)
            *seen = s;
        return QString();
    }

    QList<int> column(int c, int columns, double width) const {
        QList<int> entries;
        if(c == 0)
            entries << -1;
        const QList<Slot> places = expected(columns, width);
        for(int i = 0; i < places.size(); ++i)
            if(places[i].column == c)
                entries << i;
        return entries;
    }

    // the layout holds and the current entry is `current` (-1: the folder, no picture hidden)
    std::function<QString(const QImage &)> currentIs(int current, Screen *seen) const {
        return [this, current, seen](const QImage &img) -> QString {
            const QString layout = matchesLayout(img, m_view, 2, seen);
            if(!layout.isEmpty())
                return layout;
            const QList<int> want = current < 0 ? QList<int>() : QList<int>{current};
            if(seen->hidden != want) {
                QStringList names;
                for(int i : seen->hidden)
                    names << m_list[i].name;
                return QStringLiteral("under the highlight: %1").arg(names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", ")));
            }
            return QString();
        };
    }

    // Home's folder current, and the view back at the top: its scroll eases there, and a
    // screen read on the way holds the layout with the folder current too
    std::function<QString(const QImage &)> folderAtTop(Screen *seen) const {
        return [this, seen](const QImage &img) -> QString {
            const QString current = currentIs(-1, seen)(img);
            if(!current.isEmpty())
                return current;
            return qAbs(seen->origin.y() - m_view.top()) <= 2 ? QString()
                                                               : QStringLiteral("the view's top at %1").arg(seen->origin.y());
        };
    }

    // What the folder's square shows in its middle: 'r' or 'g' for the subfolder's two
    // pictures, '-' for anything else (its icon)
    QChar folderShows(const QImage &img, const Screen &seen) const {
        const int cw = int(seen.columnWidth);
        const QRect middle(seen.origin.x() + 12, seen.origin.y() + 40, cw - 24, cw - 80);
        const QRgb c = commonColour(img, middle);
        if(qRed(c) > qGreen(c) + 80)
            return QLatin1Char('r');
        if(qGreen(c) > qRed(c) + 80)
            return QLatin1Char('g');
        return QLatin1Char('-');
    }
    // The text of the "#n" badge centred at the top of the folder's square: the darker
    // pixels inside the badge's light ground.
    QList<bool> badgeInk(const QImage &img, const Screen &seen) const {
        const int cx = seen.origin.x() + qRound(seen.columnWidth / 2);
        const QRect inside(cx - 11, seen.origin.y() + 1 + 10 + 3, 22, 14);
        const int ground = qGray(commonColour(img, inside));
        QList<bool> ink;
        for(int y = inside.top(); y <= inside.bottom(); ++y)
            for(int x = inside.left(); x <= inside.right(); ++x)
                ink << (qGray(at(img, QPoint(x, y))) < ground - 30);
        return ink;
    }
    static int differ(const QList<bool> &a, const QList<bool> &b) {
        int n = qAbs(a.size() - b.size());
        for(int i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i] ? 1 : 0;
        return n;
    }

    // The ink of the white text inside `r` on a grid of 6x9 cells: the shape of a
    // digit whatever its exact pixel size.
    static QList<bool> inkShape(const QImage &img, const QRect &r) {
        const QRect ink = boxOf(img, r, 0xffffffff, 80);
        if(ink.width() < 3 || ink.height() < 5)
            return {};
        QList<bool> cells;
        for(int gy = 0; gy < 9; ++gy)
            for(int gx = 0; gx < 6; ++gx) {
                const QRect cell(ink.left() + gx * ink.width() / 6, ink.top() + gy * ink.height() / 9, qMax(1, ink.width() / 6),
                                 qMax(1, ink.height() / 9));
                cells << (share(img, cell, 0xffffffff, 1, 80) > 0.25);
            }
        return cells;
    }

    // The digit a drag image's badge shows: the closest in shape among 0 to 9 drawn
    // as the badge draws its count, white on the badge's colour.
    static QString badgeDigit(const QImage &img, const QRect &badge) {
        const QList<bool> seen = inkShape(img, badge);
        if(seen.isEmpty())
            return QStringLiteral("<no text>");
        QString best;
        int fewest = INT_MAX;
        for(int d = 0; d <= 9; ++d) {
            QImage ref(badge.size(), QImage::Format_RGB32);
            ref.fill(at(img, badge.topLeft() + QPoint(4, 4)));
            QPainter painter(&ref);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(0, 0, badge.width(), badge.height()), Qt::AlignCenter, QString::number(d));
            painter.end();
            const QList<bool> want = inkShape(ref, ref.rect());
            int differ = 0;
            for(int i = 0; i < want.size() && i < seen.size(); ++i)
                differ += want[i] != seen[i] ? 1 : 0;
            if(differ < fewest) {
                fewest = differ;
                best = QString::number(d);
            }
        }
        return best;
    }

    static QString describeLefts(const Screen &s) {
        QStringList l;
        for(int x : s.columnLefts)
            l << QString::number(x);
        return l.join(QLatin1Char(','));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_masonry"));
        m_pics = m_e2e->folder(QStringLiteral("pics"));
        const QString sub = m_pics + QStringLiteral("/sub 100%");
        QDir().mkpath(sub);
        QVERIFY(solid(QSize(200, 100), QColor(0xc82828)).save(sub + QStringLiteral("/one.png")));
        QVERIFY(solid(QSize(100, 200), QColor(0x28c828)).save(sub + QStringLiteral("/two.png")));
        // tall ones among them, so the columns reach below the view
        const QList<QSize> sizes{{200, 100}, {400, 100}, {300, 100}, {400, 100}, {100, 300}, {100, 200},
                                 {100, 400}, {300, 400}, {100, 250}, {100, 100}, {200, 300}};
        for(int i = 0; i < 52; ++i) {
            QString name = QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
            // names that an address would read otherwise, on tall pictures to drag
            if(i == 1)
                name = QStringLiteral("p01 a#1.png");
            else if(i == 2)
                name = QStringLiteral("p02 100%.png");
            else if(i == 4)
                name = QStringLiteral("p04 a%41b.png");
            else if(i == 5)
                name = QStringLiteral("p05 what?.png");
            // hues 7 degrees apart, bright and saturated: no two alike, none like the dialog
            const QColor c = QColor::fromHsv((i * 7) % 360, 200, 220);
            // column 0 gets eight rows, more than the view's height
            const QSize s = sizes[(i * 4) % sizes.size()];
            QVERIFY(solid(s, c).save(m_pics + QLatin1Char('/') + name));
            m_list.append({name, s, c.rgb()});
        }
        // a square with its file-type icon
        QFile broken(m_pics + QStringLiteral("/p99 broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\xff\xd8\xff\xe0 not a picture", 18));
        broken.close();
        m_list.append({QStringLiteral("p99 broken.jpg"), QSize(), 0});
        // the same pictures beside them
        m_twin = m_e2e->folder(QStringLiteral("pics twin"));
        for(const Pic &p : std::as_const(m_list))
            QVERIFY(QFile::copy(m_pics + QLatin1Char('/') + p.name, m_twin + QLatin1Char('/') + p.name));
        QDir().mkpath(m_twin + QStringLiteral("/sub 100%"));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings; then the masonry, in the main window
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the first start"), 60000));
        QTest::qWait(1500);
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("PopoutFileDialog"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("masonry"), QStringLiteral("string")}}));
        LMC_E2E(storeLastFolder(m_pics));
    }

    // 13 columns in the 1622 px of the view, each picture where the shortest-column
    // rule puts it at its own proportions, the broken file a square with its icon;
    // Down, Up, Page Down and Page Up move within column 0, Down stays on its last
    void layoutAndKeys() {
        // the pointer over the bookmarks: no tile is hovered
        LMC_E2E(m_e2e->pointTo(QPoint(100, 600)));
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the dialog has the keyboard"), 60000));
        LMC_E2E(findView(QStringLiteral("the window fills the screen")));
        Screen seen;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the masonry lays the folder out"), 30000, [&](const QImage &img) { return matchesLayout(img, m_view, 13, &seen); }));
        const int n = seen.columnLefts.size();
        QCOMPARE(n, m_view.width() / 120);
        QCOMPARE(seen.origin, m_view.topLeft() - QPoint(0, 1));

        const QList<int> col = column(0, n, seen.columnWidth);
        QVERIFY2(col.size() >= 8, "column 0 holds too few pictures for the row moves");
        // the folder is current in a folder met anew
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Home: the folder is current"), 10000, currentIs(-1, &seen)));
        int row = 0;
        const auto move = [&](const QString &key, int to) -> QString {
            row = qBound(0, to, int(col.size()) - 1);
            LMC_E2E_RETURN(m_e2e->key(key));
            return m_e2e->waitFor(QStringLiteral("%1 to row %2 of column 0").arg(key).arg(row), 10000, currentIs(col[row], &seen));
        };
        LMC_E2E(move(QStringLiteral("Down"), 1));
        LMC_E2E(move(QStringLiteral("Down"), 2));
        LMC_E2E(move(QStringLiteral("Next"), row + 5));
        LMC_E2E(move(QStringLiteral("Up"), row - 1));
        LMC_E2E(move(QStringLiteral("Prior"), row - 5));
        for(int k = 0; k < col.size() + 1; ++k)
            LMC_E2E(m_e2e->key(QStringLiteral("Down")));
        row = int(col.size()) - 1;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Down stops on the column's last picture, in view"), 10000, currentIs(col[row], &seen)));
    }

    // The current folder steps through its two pictures about once a second, its
    // "#n" badge with them; once another entry is current it keeps the last one.
    void folderPictures() {
        Screen seen;
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Home: the folder is current at the top"), 10000, folderAtTop(&seen)));
        QString shown;
        QList<qint64> changes;
        QHash<QChar, QList<bool>> ink;
        int inkDiffersWithin = 0;
        QChar before;
        QList<bool> inkBefore;
        QElapsedTimer clock;
        clock.start();
        while(clock.elapsed() < 7000) {
            const QImage img = m_e2e->grab();
            const QChar now = folderShows(img, seen);
            if(now != QLatin1Char('-') && (shown.isEmpty() || shown.back() != now)) {
                shown += now;
                changes << clock.elapsed();
            }
            // a badge read twice alike in a row: not caught between two pictures
            const QList<bool> badge = badgeInk(img, seen);
            if(now != QLatin1Char('-') && now == before && badge == inkBefore) {
                if(ink.contains(now))
                    inkDiffersWithin = qMax(inkDiffersWithin, differ(ink[now], badge));
                else
                    ink[now] = badge;
            }
            before = now;
            inkBefore = badge;
            QTest::qWait(40);
        }
        QVERIFY2(shown.count(QLatin1Char('r')) >= 2 && shown.count(QLatin1Char('g')) >= 2,
                 qPrintable(QStringLiteral("the folder showed %1").arg(shown)));
        for(int k = 2; k < changes.size(); ++k)
            QVERIFY2(changes[k] - changes[k - 1] >= 400 && changes[k] - changes[k - 1] <= 3000,
                     qPrintable(QStringLiteral("a picture for %1 ms").arg(changes[k] - changes[k - 1])));
        // the badge reads otherwise for the other picture, alike for the same one
        QVERIFY2(differ(ink[QLatin1Char('r')], ink[QLatin1Char('g')]) > inkDiffersWithin + 10,
                 qPrintable(QStringLiteral("badges differ by %1 px between the pictures, by %2 for one")
                                .arg(differ(ink[QLatin1Char('r')], ink[QLatin1Char('g')]))
                                .arg(inkDiffersWithin)));

        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right: the first picture is current"), 10000, currentIs(0, &seen)));
        const QChar last = folderShows(m_e2e->grab(), seen);
        QVERIFY(last != QLatin1Char('-'));
        clock.restart();
        while(clock.elapsed() < 3000) {
            QCOMPARE(folderShows(m_e2e->grab(), seen), last);
            QTest::qWait(100);
        }
    }

    // A tile cut off at the bottom, hovered, comes up until its bottom meets the
    // view's; a new file makes the folder list again and the view stays where it
    // was; the folder beside starts at the top.
    void hoverReloadOther() {
        Screen seen;
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Home: at the top"), 10000, folderAtTop(&seen)));
        // the view takes no hover for half a second after a key, as after any key
        QTest::qWait(600);
        const QList<Slot> places = expected(seen.columnLefts.size(), seen.columnWidth);
        int cut = -1;
        for(int i = 0; i < places.size() && cut < 0; ++i) {
            const double top = seen.origin.y() + places[i].top, bottom = top + places[i].height;
            if(m_list[i].colour != 0 && top < m_view.bottom() - 60 && bottom > m_view.bottom() + 20)
                cut = i;
        }
        QVERIFY2(cut >= 0, "no picture is cut off by the view's bottom");
        const int x = seen.origin.x() + qRound((places[cut].column + 0.5) * seen.columnWidth);
        LMC_E2E(m_e2e->pointTo(QPoint(x, m_view.bottom() - 20)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the hovered tile comes up to the view's bottom"), 10000, [&](const QImage &img) -> QString {
            const QString current = currentIs(cut, &seen)(img);
            if(!current.isEmpty())
                return current;
            const int bottom = seen.origin.y() + qRound(places[cut].top + places[cut].height);
            return qAbs(bottom - m_view.bottom()) <= 3 ? QString() : QStringLiteral("its bottom at %1, the view's at %2").arg(bottom).arg(m_view.bottom());
        }));
        LMC_E2E(m_e2e->pointTo(QPoint(100, 600)));
        const int scrolled = seen.origin.y();
        QVERIFY(scrolled < m_view.top() - 20);

        const QColor pale = QColor::fromHsv(300, 90, 250);
        QVERIFY(solid(QSize(200, 200), pale).save(m_pics + QStringLiteral("/q new.png")));
        m_list.append({QStringLiteral("q new.png"), QSize(200, 200), pale.rgb()});
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the new file is laid out, the view where it was"), 15000, [&](const QImage &img) -> QString {
            const QString layout = matchesLayout(img, m_view, 13, &seen);
            if(!layout.isEmpty())
                return layout;
            const QList<Slot> now = expected(seen.columnLefts.size(), seen.columnWidth);
            const bool inView = seen.origin.y() + now.last().top + now.last().height < m_view.bottom();
            if(inView && seen.boxes.last().isNull())
                return QStringLiteral("q new.png is not there");
            return seen.origin.y() == scrolled ? QString() : QStringLiteral("the view's top at %1, was %2").arg(seen.origin.y()).arg(scrolled);
        }));

        // the folder beside holds the same pictures, not the new one
        m_list.removeLast();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the folder beside starts at the top"), 15000, [&](const QImage &img) -> QString {
            const QString layout = matchesLayout(img, m_view, 13, &seen);
            if(!layout.isEmpty())
                return layout;
            return seen.origin.y() == m_view.top() - 1 ? QString() : QStringLiteral("the view's top at %1").arg(seen.origin.y());
        }));
    }

    // Started in a window of 1500 px, narrowed to 1000: fewer columns, laid out anew.
    void narrowerWindow() {
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")}}));
        {
            QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
            geometry.setValue(QStringLiteral("mainWindowGeometry"), QRectF(100, 60, 1500, 900));
            geometry.setValue(QStringLiteral("mainWindowMaximized"), false);
            geometry.sync();
            QCOMPARE(geometry.status(), QSettings::NoError);
        }
        LMC_E2E(storeLastFolder(m_twin));
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the dialog in a window"), 60000));
        Screen seen;
        for(const int width : {1500, 1000}) {
            if(width != 1500)
                LMC_E2E(m_e2e->xdo({QStringLiteral("getactivewindow"), QStringLiteral("windowsize"), QString::number(width), QStringLiteral("900")}));
            LMC_E2E(m_e2e->until(QStringLiteral("the window is %1 px wide").arg(width), 10000, [&] { return m_e2e->windowGeometry().width() == width; },
                                 [&] { return rectText(m_e2e->windowGeometry()); }));
            LMC_E2E(findView(QStringLiteral("the window at %1").arg(width)));
            const int columns = m_view.width() / 120;
            LMC_E2E(m_e2e->waitFor(QStringLiteral("%1 columns in %2 px").arg(columns).arg(m_view.width()), 15000, [&](const QImage &img) -> QString {
                const QString layout = matchesLayout(img, m_view, columns, &seen);
                if(!layout.isEmpty())
                    return layout;
                return seen.columnLefts.size() == columns ? QString() : QStringLiteral("%1 columns").arg(seen.columnLefts.size());
            }));
        }
    }

    // Dragging on: two tiles selected by their buttons, one of them dragged onto a
    // small window of another program. The drag image shows the badge "2"; the drop
    // delivers both files in the order they were selected, their names whole.
    void dragOut() {
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("DragDropFileviewMasonry"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(storeLastFolder(m_pics));
        const QRgb dropColour = 0xff8040c0;
        const QRect drop(1480, 720, 400, 300);
        const QString dropped = m_e2e->folder(QStringLiteral("dropped")) + QStringLiteral("/uris");
        QProcess target;
        target.setProcessEnvironment(m_e2e->env());
        target.setProcessChannelMode(QProcess::ForwardedChannels);
        target.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        target.start(QStringLiteral(LUMENTO_E2E_DROPTARGET),
                     {dropped, QString::number(drop.x()), QString::number(drop.y()), QString::number(drop.width()), QString::number(drop.height())});
        QVERIFY2(target.waitForStarted(), qPrintable(target.errorString()));
        const auto endTarget = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(3000);
        });

        LMC_E2E(m_e2e->pointTo(QPoint(100, 600)));
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the dialog for the drag"), 60000));
        LMC_E2E(findView(QStringLiteral("the window fills the screen again")));
        const int a = 1, b = 2;
        QRect tileA, tileB, dropOnScreen;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("both tiles and the drop window show"), 30000, [&](const QImage &img) -> QString {
            const Screen s = read(img, m_view);
            tileA = s.boxes[a];
            tileB = s.boxes[b];
            dropOnScreen = boxOf(img, img.rect(), dropColour, 8);
            if(tileA.height() < 200 || tileB.height() < 200 || dropOnScreen.width() < 300 || dropOnScreen.intersects(tileA)
               || dropOnScreen.intersects(tileB))
                return QStringLiteral("tiles at %1 and %2, the drop window at %3").arg(rectText(tileA), rectText(tileB), rectText(dropOnScreen));
            return QString();
        }));
        // the select buttons in the tiles' top left corners, a then b
        LMC_E2E(m_e2e->clickAt(tileA.topLeft() + QPoint(18, 18)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->clickAt(tileB.topLeft() + QPoint(18, 18)));
        QTest::qWait(300);

        LMC_E2E(m_e2e->pointTo(tileA.center()));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTest::qWait(300);
        LMC_E2E(m_e2e->pointTo(tileA.center() + QPoint(40, 40)));
        const QPoint onto = dropOnScreen.topLeft() + QPoint(60, 60);
        LMC_E2E(m_e2e->pointTo(onto));
        QTest::qWait(400);
        // a hand rests, but not quite: the drag image follows the last move
        LMC_E2E(m_e2e->pointTo(onto + QPoint(1, 1)));
        QString digit;
        const QString dragImage = m_e2e->waitFor(QStringLiteral("the drag image over the drop window"), 10000, [&](const QImage &img) -> QString {
            const QRect image = foreground(img, dropOnScreen.adjusted(2, 2, -2, -2), dropColour, 24);
            if(image.width() < 30 || share(img, image, m_list[a].colour, 2, 24) < 0.3)
                return QStringLiteral("no picture of %1 over the drop window: %2").arg(m_list[a].name, rectText(image));
            // the badge in the image's top right corner
            digit = badgeDigit(img, QRect(image.right() - 49 + 3, image.top() + 2 + 3, 48 - 6, 32 - 6));
            return digit == QStringLiteral("2") ? QString() : QStringLiteral("the badge reads %1").arg(digit);
        });
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(dragImage);
        LMC_E2E(m_e2e->until(QStringLiteral("the drop delivers both files"), 15000, [&] { return QFileInfo::exists(dropped); },
                             [&] { return QStringLiteral("nothing was dropped"); }));
        QFile got(dropped);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(got.readAll()),
                 m_pics + QLatin1Char('/') + m_list[a].name + QLatin1Char('\n') + m_pics + QLatin1Char('/') + m_list[b].name + QLatin1Char('\n'));
    }

    // The first switch from the grid to the masonry shows the pictures from the
    // thumbnails the grid made: none is decoded again at a larger size. The pictures
    // lie outside the program's temporary folder, whose thumbnails are never kept
    // (the session, and maybe the whole build, lies in the machine's).
    void firstSwitchFromGrid() {
        m_e2e->stopProgram();
        m_e2e->setProgramEnvironment(QStringLiteral("TMPDIR"), m_e2e->folder(QStringLiteral("program-tmp")));
        const auto sharedTemp = qScopeGuard([&] { m_e2e->setProgramEnvironment(QStringLiteral("TMPDIR"), QString()); });
        const QString photos = m_e2e->folder(QStringLiteral("kept"));
        // flat and square pictures larger than any thumbnail: their tiles are no
        // taller than a column is wide
        const QList<QSize> sizes{{1200, 400}, {1000, 1000}, {1600, 500}, {900, 600}};
        QList<QRgb> colours;
        for(int i = 0; i < 24; ++i) {
            const QColor c = QColor::fromHsv((i * 15) % 360, 210, 230);
            QVERIFY(solid(sizes[i % sizes.size()], c).save(photos + QStringLiteral("/f%1.png").arg(i, 2, 10, QLatin1Char('0'))));
            colours << c.rgb();
        }
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("grid"), QStringLiteral("string")}}));
        LMC_E2E(storeLastFolder(photos));
        const QString thumbs = m_e2e->dataFolder() + QStringLiteral("/thumbnails/");
        const auto count = [&](const QString &size) {
            return int(QDir(thumbs + size).entryList(QDir::Files).size());
        };
        const auto allShown = [&](const QString &layout) {
            return [&, layout](const QImage &img) -> QString {
                QStringList missing;
                // the first is current, under its highlight
                for(int i = 1; i < colours.size(); ++i)
                    if(boxOf(img, m_view, colours[i], 10).width() < 40)
                        missing << QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
                return missing.isEmpty() ? QString() : QStringLiteral("the %1 lacks %2").arg(layout, missing.join(QStringLiteral(", ")));
            };
        };
        LMC_E2E(m_e2e->pointTo(QPoint(100, 600)));
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the dialog in the grid"), 60000));
        LMC_E2E(findView(QStringLiteral("the window fills the screen for the grid")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the grid shows every picture"), 30000, allShown(QStringLiteral("grid"))));
        LMC_E2E(m_e2e->until(QStringLiteral("the grid's thumbnails are stored"), 15000, [&] { return count(QStringLiteral("normal")) == colours.size(); },
                             [&] { return QStringLiteral("%1 in normal").arg(count(QStringLiteral("normal"))); }));
        // the path bar's switches: the checked one has the grid's ground now
        const QRect win = m_e2e->windowGeometry();
        const QPoint gridSwitch = win.topLeft() + QPoint(176, 11), masonrySwitch = win.topLeft() + QPoint(266, 11);
        const QImage grid = m_e2e->grab();
        const QRgb checked = at(grid, gridSwitch), unchecked = at(grid, masonrySwitch);
        QVERIFY2(!near(checked, unchecked, 8), qPrintable(describe(grid, {gridSwitch, masonrySwitch})));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+3")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the masonry shows every picture"), 15000, [&](const QImage &img) -> QString {
            if(!near(at(img, masonrySwitch), checked, 8) || !near(at(img, gridSwitch), unchecked, 8))
                return QStringLiteral("the switches: %1").arg(describe(img, {gridSwitch, masonrySwitch}));
            return allShown(QStringLiteral("masonry"))(img);
        }));
        QTest::qWait(1500);
        QStringList made;
        for(const QString &size : {QStringLiteral("normal"), QStringLiteral("large"), QStringLiteral("x-large"), QStringLiteral("xx-large")})
            made << QStringLiteral("%1 %2").arg(count(size)).arg(size);
        QVERIFY2(count(QStringLiteral("normal")) == colours.size() && count(QStringLiteral("large")) + count(QStringLiteral("x-large")) + count(QStringLiteral("xx-large")) == 0,
                 qPrintable(QStringLiteral("thumbnails stored: %1").arg(made.join(QStringLiteral(", ")))));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestMasonry)
#include "tst_masonry.moc"
