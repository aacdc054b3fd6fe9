#include "lmc_e2e.h"

using namespace lmce2e;

// The minimap as a user meets it on a 4000 x 2000 picture of five upright bands: "1"
// shows the picture at full size and the minimap at the lower right, bright at first
// and faint after two seconds; a click on it moves the view there, "0" hides it, and
// its menu sets its size and switches it off. The two outer bands lie outside the view
// at full size, so where they show on the screen, the minimap is, and brightly.
class TestMinimap : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QList<QRgb> m_bands{0xffdc2828, 0xff28b43c, 0xff2850dc, 0xffe6c81e, 0xffc828c8};
    static constexpr int bandWidth = 800;
    QString m_file;
    QRect m_client;
    qint64 m_zoomedAt = 0;
    QElapsedTimer m_clock;

    static QImage bands(const QList<QRgb> &colours, int bandWidth, int height) {
        QImage img(QSize(bandWidth * int(colours.size()), height), QImage::Format_RGB32);
        for(int i = 0; i < colours.size(); ++i)
            for(int y = 0; y < height; ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
                std::fill(line + i * bandWidth, line + (i + 1) * bandWidth, colours[i]);
            }
        return img;
    }

    // where the minimap can be: the lower right of the window
    QRect corner() const { return QRect(m_client.right() - 900, m_client.bottom() - 600, 900, 600).intersected(m_client); }

    // The minimap's picture as its outer bands show it at full strength: nothing while
    // the minimap is faint or gone.
    QRect brightPicture(const QImage &img) const {
        const QRect left = boxOf(img, corner(), m_bands.first());
        const QRect right = boxOf(img, corner(), m_bands.last());
        if(left.isNull() || right.isNull())
            return {};
        return left.united(right);
    }

    // the full-size view shows image column `x` (the view's own left is `contentX`) at this screen column
    int screenColumn(int imageX, int contentX) const { return m_client.left() + imageX - contentX; }

    // The band boundaries along the window's middle row, as screen columns with the
    // bands left and right of each.
    QList<QPair<int, QPair<QRgb, QRgb>>> boundaries(const QImage &img) const {
        const QList<Run> runs = runsAlong(img, m_client.center().y(), m_bands, 8, 12);
        QList<QPair<int, QPair<QRgb, QRgb>>> found;
        for(int i = 1; i < runs.size(); ++i)
            if(runs[i].from - runs[i - 1].to <= 3)
                found.append({runs[i].from, {runs[i - 1].colour, runs[i].colour}});
        return found;
    }

    // The rows of text in a menu's box, top to bottom: the entries a click can choose.
    static QList<QPair<int, int>> textRows(const QImage &img, const QRect &box) {
        const QRect inner = box.adjusted(4, 4, -4, -4).intersected(img.rect());
        QHash<QRgb, int> counts;
        for(int y = inner.top(); y <= inner.bottom(); y += 2)
            for(int x = inner.left(); x <= inner.right(); x += 2)
                ++counts[img.pixel(x, y)];
        QRgb background = 0;
        int most = -1;
        for(auto it = counts.cbegin(); it != counts.cend(); ++it)
            if(it.value() > most) {
                most = it.value();
                background = it.key();
            }
        QList<QPair<int, int>> rows;
        int start = -1, last = -100;
        for(int y = inner.top(); y <= inner.bottom(); ++y) {
            int text = 0;
            for(int x = inner.left(); x <= inner.right(); ++x)
                text += near(img.pixel(x, y), background, 25) ? 0 : 1;
            if(text < 2)
                continue;
            if(y - last > 4) {
                if(start >= 0 && last - start >= 3)
                    rows.append({start, last});
                start = y;
            }
            last = y;
        }
        if(start >= 0 && last - start >= 3)
            rows.append({start, last});
        return rows;
    }

    QString showPicture(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("1")));
        m_zoomedAt = m_clock.elapsed();
        // the same box on two screens in a row: not one read while a frame was drawn
        QRect previous;
        return m_e2e->waitFor(step, 20000, [&](const QImage &img) -> QString {
            const QRect pic = brightPicture(img);
            const bool same = pic == previous;
            previous = pic;
            return pic.width() > 50 && pic.height() > 30 && same
                       ? QString()
                       : QStringLiteral("expected the minimap's outer bands at the lower right, found %1").arg(rectText(pic));
        });
    }

    // The box of an open menu within `search`: the rows and columns mostly of one dark
    // grey, the most common one there (the minimap's frame ring is thin beside it).
    static QRect menuBox(const QImage &img, const QRect &search) {
        const QRect area = search.intersected(img.rect());
        QHash<QRgb, int> counts;
        for(int y = area.top(); y <= area.bottom(); y += 2)
            for(int x = area.left(); x <= area.right(); x += 2) {
                const QRgb c = img.pixel(x, y);
                const int hi = qMax(qRed(c), qMax(qGreen(c), qBlue(c))), lo = qMin(qRed(c), qMin(qGreen(c), qBlue(c)));
                if(hi < 90 && hi - lo < 8)
                    ++counts[c];
            }
        QRgb grey = 0;
        int most = 0;
        for(auto it = counts.cbegin(); it != counts.cend(); ++it)
            if(it.value() > most) {
                most = it.value();
                grey = it.key();
            }
        if(most == 0)
            return {};
        // the longest run of rows with 100 to 400 pixels of it (a separator and the entry
        // under the pointer, lighter, go on)
        int bestTop = -1, bestLen = 0, top = -1, lastRow = -100;
        for(int y = area.top(); y <= area.bottom() + 42; ++y) {
            int n = 0;
            if(y <= area.bottom())
                for(int x = area.left(); x <= area.right(); ++x)
                    n += near(img.pixel(x, y), grey, 3) ? 1 : 0;
            if(n >= 100 && n <= 400) {
                if(top < 0)
                    top = y;
                lastRow = y;
            } else if(top >= 0 && y - lastRow > 40) {
                if(lastRow + 1 - top > bestLen) {
                    bestLen = lastRow + 1 - top;
                    bestTop = top;
                }
                top = -1;
            }
        }
        if(bestLen < 100)
            return {};
        int left = INT_MAX, right = INT_MIN;
        for(int x = area.left(); x <= area.right(); ++x) {
            int n = 0;
            for(int y = bestTop; y < bestTop + bestLen; ++y)
                n += near(img.pixel(x, y), grey, 3) ? 1 : 0;
            if(n * 2 >= bestLen) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        return left == INT_MAX ? QRect() : QRect(left, bestTop, right - left + 1, bestLen);
    }

    // Right-clicks the minimap at `p` and clicks the menu's first or last entry.
    QString chooseFromMenu(const QString &step, QPoint p, bool last) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        m_e2e->settled();
        LMC_E2E_RETURN(m_e2e->click(3));
        const QRect search = QRect(p - QPoint(450, 450), QSize(900, 900)).intersected(m_client);
        QRect box;
        QList<QPair<int, int>> rows;
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the menu opened"), 10000, [&](const QImage &img) -> QString {
            box = menuBox(img, search);
            rows = box.isNull() ? QList<QPair<int, int>>() : textRows(img, box);
            return rows.size() == 6 ? QString()
                                    : QStringLiteral("expected a menu of six entries, found %1 with %2 rows of text").arg(rectText(box)).arg(rows.size());
        }));
        const QPair<int, int> row = last ? rows.last() : rows.first();
        return m_e2e->clickAt(QPoint(box.center().x(), (row.first + row.second) / 2));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_clock.start();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_minimap"));
        m_file = m_e2e->folder(QStringLiteral("pictures")) + QStringLiteral("/bands.png");
        QVERIFY(bands(m_bands, bandWidth, 2000).save(m_file));
        LMC_E2E(m_e2e->start());
        const auto fitted = [&](const QImage &img) -> QString {
            const QRect client = m_e2e->windowGeometry();
            const QPoint c = client.center();
            return near(at(img, c), m_bands[2]) && near(at(img, QPoint(client.left() + client.width() / 10, c.y())), m_bands[0])
                       ? QString()
                       : QStringLiteral("expected the whole picture, found %1").arg(describe(img, {c}));
        };
        // a first start makes the settings database; the largest minimap was chosen before
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000, fitted));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("imageview"), QStringLiteral("MinimapSizeLevel"), QStringLiteral("4"), QStringLiteral("int")}}));
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown again"), 60000, fitted));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        // the window where the window manager leaves it, and the picture fitted into it
        LMC_E2E(m_e2e->waitForPlacedWindow(m_client));
        QVERIFY2(m_client.width() > 1500 && m_client.height() > 800, qPrintable(rectText(m_client)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture fitted into the placed window"), 20000, fitted));
        // the pointer rests away from the minimap and the window's edges
        LMC_E2E(m_e2e->pointTo(m_client.topLeft() + QPoint(500, 300)));
    }

    void init() {
        if(m_client.isNull())
            QSKIP("no window of the viewer to work in");
    }

    // "1": the minimap at its level's box and 50 px from the lower right, in a 3-px frame;
    // bright after the zoom, faint two seconds later.
    void brightThenFaint() {
        // A first look at full size and back: the first zoom of a start decodes the whole
        // picture, and under load its first frame came after the two bright seconds.
        const QPoint leftPart(m_client.left() + m_client.width() / 10, m_client.center().y());
        LMC_E2E(m_e2e->key(QStringLiteral("1")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("full size at a first 1"), 20000, [&](const QImage &img) -> QString {
            return near(at(img, leftPart), m_bands[1]) ? QString() : QStringLiteral("expected the second band at the left");
        }));
        // the zoom's frames reach the second band before the zoom has ended: a "0" that
        // soon after a start's first "1" is lost
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("0")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the whole picture again"), 20000, [&](const QImage &img) -> QString {
            return near(at(img, leftPart), m_bands[0]) ? QString() : QStringLiteral("expected the first band at the left");
        }));
        // the zoom back started the minimap's two seconds, which a later change does not renew
        QTest::qWait(2500);
        LMC_E2E(showPicture(QStringLiteral("the minimap shown by 1")));
        const QImage shown = m_e2e->lastScreen();
        const QRect pic = brightPicture(shown);
        // the frame is the ring of 3 px around the picture, of one colour, unlike the view
        const QRect frame = pic.adjusted(-3, -3, 3, 3);
        const QRgb ring = at(shown, QPoint(frame.left() + 1, frame.center().y()));
        const QList<QPoint> ringPoints{QPoint(frame.left(), frame.center().y()), QPoint(frame.right(), frame.center().y()),
                                       QPoint(frame.center().x(), frame.top()), QPoint(frame.center().x(), frame.bottom()),
                                       QPoint(frame.left() + 2, frame.top() + 2), QPoint(frame.right() - 2, frame.bottom() - 2)};
        bool ringOk = true;
        for(const QPoint &p : ringPoints)
            ringOk = ringOk && near(at(shown, p), ring, 4);
        for(QRgb band : m_bands)
            ringOk = ringOk && !near(ring, band);
        const QString seen = QStringLiteral("the picture is %1, its frame %2 of %3 (%4), the window %5")
                                 .arg(rectText(pic), rectText(frame), hex(ring), ringOk ? QStringLiteral("one colour") : describe(shown, ringPoints),
                                      rectText(m_client));
        qInfo("%s", qPrintable(seen));
        QVERIFY2(qAbs(pic.width() - 650) <= 1 && qAbs(pic.height() - 325) <= 1, qPrintable(seen));
        QVERIFY2(qAbs(frame.width() - 656) <= 1 && qAbs(frame.height() - 331) <= 1 && ringOk, qPrintable(seen));
        QVERIFY2(qAbs(m_client.right() + 1 - 50 - (frame.right() + 1)) <= 1 && qAbs(m_client.bottom() + 1 - 50 - (frame.bottom() + 1)) <= 1,
                 qPrintable(seen));

        LMC_E2E(m_e2e->waitFor(QStringLiteral("the minimap faint"), 15000, [&](const QImage &img) -> QString {
            if(!brightPicture(img).isNull())
                return QStringLiteral("expected the minimap faint, its bands are at full strength");
            // still there: its frame is not the view beneath
            const QRgb now = at(img, QPoint(frame.left() + 1, frame.center().y()));
            return near(now, m_bands[2]) || near(now, m_bands[3]) ? QStringLiteral("expected the faint minimap, found the view only")
                                                                    : QString();
        }));
        const qint64 bright = m_e2e->matchedAt() - m_zoomedAt;
        qInfo("faint %lld ms after the key", bright);
        QVERIFY2(bright >= 1900, qPrintable(QStringLiteral("the minimap went faint %1 ms after the zoom").arg(bright)));
    }

    // A click on the minimap's right part, below the visible area's mark, brings that
    // column to the middle of the view; the rows go as far down as the picture allows.
    void clickMovesTheView() {
        QRect pic = brightPicture(m_e2e->grab());
        if(pic.isNull()) {
            // faint: the frame is still where the first step found it
            pic = QRect(m_client.right() + 1 - 50 - 3 - 650, m_client.bottom() + 1 - 50 - 3 - 325, 650, 325);
        }
        const double fx = 0.6, fy = 0.9;
        const QPoint target(pic.left() + qRound(fx * pic.width()), pic.top() + qRound(fy * pic.height()));
        LMC_E2E(m_e2e->clickAt(target));
        // the boundary of the middle and the fourth band (image column 2400) in the middle
        const int want = m_client.center().x();
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the clicked column in the middle"), 10000, [&](const QImage &img) -> QString {
            for(const auto &b : boundaries(img))
                if(b.second.first == m_bands[2] && b.second.second == m_bands[3] && qAbs(b.first - want) <= 3)
                    return QString();
            QStringList seen;
            for(const auto &b : boundaries(img))
                seen << QStringLiteral("%1|%2 at %3").arg(hex(b.second.first), hex(b.second.second)).arg(b.first);
            return QStringLiteral("expected the boundary of %1 and %2 at x %3, found %4")
                .arg(hex(m_bands[2]), hex(m_bands[3])).arg(want).arg(seen.isEmpty() ? QStringLiteral("no boundary") : seen.join(QStringLiteral(", ")));
        }));
    }

    // "0" goes back to the whole picture, where no minimap is needed.
    void zeroHides() {
        LMC_E2E(m_e2e->pointTo(m_client.topLeft() + QPoint(500, 300)));
        LMC_E2E(m_e2e->key(QStringLiteral("0")));
        const int top = m_client.top() + m_client.height() / 3;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the minimap gone with the zoom"), 10000, [&](const QImage &img) -> QString {
            // the upright bands: each column of the lower right as above, no minimap in it
            for(int x = m_client.right() - 720; x < m_client.right() - 20; x += 8)
                for(int y : {m_client.bottom() - 360, m_client.bottom() - 220, m_client.bottom() - 100})
                    if(!near(at(img, QPoint(x, y)), at(img, QPoint(x, top)), 12))
                        return QStringLiteral("expected the whole picture at the lower right, found %1 below %2")
                            .arg(describe(img, {QPoint(x, y)}), describe(img, {QPoint(x, top)}));
            return near(at(img, m_client.center()), m_bands[2]) ? QString() : QStringLiteral("expected the whole picture");
        }));
    }

    // The menu: its first entry makes the minimap very small, its last switches it off,
    // and the viewer stores that.
    void menuSizeAndHide() {
        LMC_E2E(showPicture(QStringLiteral("the minimap shown again")));
        const QRect pic = brightPicture(m_e2e->lastScreen());
        LMC_E2E(chooseFromMenu(QStringLiteral("Very small minimap"), QPoint(pic.left() + 40, pic.center().y()), false));
        // the small one lies where the pointer is not: the pointer brings it to full strength
        const QPoint small(m_client.right() + 1 - 50 - 3 - 38, m_client.bottom() + 1 - 50 - 3 - 19);
        LMC_E2E(m_e2e->pointTo(small));
        QRect smallPic;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the very small minimap"), 10000, [&](const QImage &img) -> QString {
            smallPic = brightPicture(img);
            return qAbs(smallPic.width() - 75) <= 1 && qAbs(smallPic.height() - 37) <= 1
                       ? QString()
                       : QStringLiteral("expected a picture of 75 x 37 px, found %1").arg(rectText(smallPic));
        }));
        LMC_E2E(chooseFromMenu(QStringLiteral("Hide minimap"), smallPic.center() + QPoint(-25, 0), true));
        LMC_E2E(m_e2e->pointTo(m_client.topLeft() + QPoint(500, 300)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("no minimap"), 10000, [&](const QImage &img) -> QString {
            // hovered or not, faint or bright: nothing but the view at the lower right
            const QRect r = corner();
            for(int y = r.top(); y < r.bottom(); y += 6)
                for(int x = r.left(); x < r.right(); x += 6)
                    if(!near(at(img, QPoint(x, y)), m_bands[1]) && !near(at(img, QPoint(x, y)), m_bands[2])
                       && !near(at(img, QPoint(x, y)), m_bands[3]))
                        return QStringLiteral("expected the view alone at the lower right, found %1").arg(describe(img, {QPoint(x, y)}));
            return QString();
        }));
        LMC_E2E(m_e2e->until(QStringLiteral("the minimap switched off in the settings"), 20000,
                             [&] { return m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("ShowMinimap")) == QLatin1String("0"); },
                             [&] { return QStringLiteral("the stored value is \"%1\"").arg(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("ShowMinimap"))); }));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestMinimap)
#include "tst_minimap.moc"
