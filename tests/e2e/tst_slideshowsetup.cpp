#include "lmc_e2e.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lmce2e;

// The slideshow set-up as a new user meets it: "S" opens it over the picture, Escape
// closes it with nothing stored, Enter starts the slideshow with what it showed. A
// stored animation it does not know shows as, and is stored as, Ken Burns; a stored
// transition beyond the slider's range as its slowest. Then the slideshows it starts:
// a Ken Burns pan across a wide picture, which Space holds and continues, the darkened
// growing copy beside a tall one, and none beside it in an opacity slideshow.
class TestSlideshowSetup : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_first;
    const QRgb m_colour = 0xff3c8cc8;
    const QRgb m_second = 0xffc8643c;
    QString m_wide, m_tall;
    QRect m_client;
    // the tall picture's upright stripes
    const QRgb m_red = 0xffff2828, m_green = 0xff28ff28;
    // the crossfading pair
    QString m_crossFirst;
    const QRgb m_crossA = 0xffc86464, m_crossB = 0xff64c864;

    // A horizontal ramp of red over constant green and blue: the red at a point tells
    // which column of the picture is there.
    static QImage ramp(const QSize &size) {
        QImage img(size, QImage::Format_RGB32);
        for(int y = 0; y < size.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for(int x = 0; x < size.width(); ++x)
                line[x] = qRgb(20 + 220 * x / size.width(), 60, 140);
        }
        return img;
    }
    static bool onRamp(QRgb c) { return qAbs(qGreen(c) - 60) <= 8 && qAbs(qBlue(c) - 140) <= 8; }
    // the ramp's mean red across the middle of the window: the column the view is at, finer than one step of red
    double rampLevel(const QImage &img) const {
        const QPoint c = m_client.center();
        double sum = 0;
        int n = 0;
        for(int y = c.y() - 2; y <= c.y() + 2; ++y)
            for(int x = c.x() - 150; x <= c.x() + 150; ++x) {
                sum += qRed(at(img, QPoint(x, y)));
                ++n;
            }
        return sum / n;
    }

    // a stripe, not a boundary, in the middle
    QImage stripes(const QSize &size, int width) const {
        QImage img(size, QImage::Format_RGB32);
        for(int y = 0; y < size.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for(int x = 0; x < size.width(); ++x)
                line[x] = ((x + width / 2) / width) % 2 == 0 ? m_red : m_green;
        }
        return img;
    }
    // a darkened stripe: red or green far above the other channels, and dim
    static int darkStripe(QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if(qMax(r, g) > 120 || qMax(r, g) < 30)
            return 0;
        // the next picture fading in over black is dim too, but orange
        if(r * 0.35 > qMax(g, b))
            return 1;
        if(g * 0.35 > qMax(r, b))
            return 2;
        return 0;
    }
    // The stripe boundaries of the darkened copy along the middle row, left of the
    // picture and right of it: the screen columns where one dark stripe meets the other.
    QList<int> copyBoundaries(const QImage &img, int from, int to) const {
        QList<int> found;
        int last = 0, lastAt = -100;
        const int y = m_client.center().y();
        for(int x = from; x <= to; ++x) {
            const int s = darkStripe(at(img, QPoint(x, y)));
            if(s == 0)
                continue;
            if(last != 0 && s != last && x - lastAt <= 8)
                found << x;
            last = s;
            lastAt = x;
        }
        return found;
    }
    // the mean distance of neighbouring boundaries: the width of a stripe of the copy on screen
    static double stripeWidth(const QList<int> &b) { return b.size() < 2 ? 0 : double(b.last() - b.first()) / (b.size() - 1); }

    // the window title of the viewer's window
    QString title() const {
        for(const xcb_window_t id : m_e2e->programWindowIds()) {
            const QString name = m_e2e->xdoOutput({QStringLiteral("getwindowname"), QString::number(id)}).trimmed();
            if(name.endsWith(QLatin1String("Lumento")))
                return name;
        }
        return {};
    }

    // Starts the viewer on `file` with these settings stored, then "S" and Enter: the
    // slideshow runs once the pop-up has gone from the middle of the window. `isPicture`
    // tells a pixel of the picture.
    QString startSlideshow(const QString &file, const QList<QStringList> &settings, const std::function<bool(QRgb)> &isPicture) {
        m_e2e->stopProgram();
        LMC_E2E_RETURN(m_e2e->writeSettings(settings));
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the picture shown for the slideshow"), 60000, [&](const QImage &now) -> QString {
            return isPicture(at(now, m_e2e->windowGeometry().center())) ? QString() : QStringLiteral("expected the picture in the middle");
        }));
        // the window where the window manager leaves it: a geometry read while it was
        // still being placed put the sampled column beside the picture
        LMC_E2E_RETURN(m_e2e->waitForPlacedWindow(m_client));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        QTest::qWait(3000);
        // a column in the middle, narrower than the tall picture
        const QRect middle(m_client.center().x() - 100, m_client.center().y() - m_client.height() / 6, 200, m_client.height() / 3);
        const auto pictureShare = [&](const QImage &now) {
            int all = 0, hits = 0;
            for(int y = middle.top(); y <= middle.bottom(); y += 8)
                for(int x = middle.left(); x <= middle.right(); x += 8) {
                    ++all;
                    hits += isPicture(at(now, QPoint(x, y))) ? 1 : 0;
                }
            return double(hits) / qMax(1, all);
        };
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("s")));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the set-up opened on the picture"), 20000, [&](const QImage &now) -> QString {
            return pictureShare(now) < 0.5 ? QString() : QStringLiteral("expected the pop-up over the picture");
        }));
        QTest::qWait(500);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Return")));
        return m_e2e->waitFor(QStringLiteral("the set-up closed by Enter"), 20000, [&](const QImage &now) -> QString {
            const double p = pictureShare(now);
            // where stripes meet, their blend is neither
            return p > 0.9 ? QString() : QStringLiteral("expected the picture alone in %1, %2 of it is").arg(rectText(middle)).arg(p);
        });
    }

    // the stored value of a setting, as the viewer wrote it to its database
    QString storedSetting(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }

    QString showing(const QImage &img, const QRect &client) const {
        const QPoint c = client.center();
        return near(at(img, c), m_colour) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(img, {c}));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_slideshowsetup"));
        const QString dir = m_e2e->folder(QStringLiteral("pictures"));
        m_first = dir + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), m_colour).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_second)).save(dir + QStringLiteral("/b.png")));
        // larger than the window in both directions, wider than twice its height
        m_wide = m_e2e->folder(QStringLiteral("wide")) + QStringLiteral("/a-wide.png");
        QVERIFY(ramp(QSize(6000, 1500)).save(m_wide));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_second)).save(m_e2e->folder(QStringLiteral("wide")) + QStringLiteral("/b.png")));
        // narrower than three quarters of its height
        m_tall = m_e2e->folder(QStringLiteral("tall")) + QStringLiteral("/a-tall.png");
        QVERIFY(stripes(QSize(1000, 3000), 100).save(m_tall));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_second)).save(m_e2e->folder(QStringLiteral("tall")) + QStringLiteral("/b.png")));
        // two pictures of one brightness: their channels add up to the same
        m_crossFirst = m_e2e->folder(QStringLiteral("cross")) + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_crossA)).save(m_crossFirst));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_crossB)).save(m_e2e->folder(QStringLiteral("cross")) + QStringLiteral("/b.png")));
        LMC_E2E(m_e2e->start());
    }

    void escapeThenEnter() {
        // a first start makes the settings database; then an animation it does not know
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000,
                               [&](const QImage &now) { return showing(now, m_e2e->windowGeometry()); }));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("foo"), QStringLiteral("string")},
                                      {QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("15"), QStringLiteral("int")},
                                      {QStringLiteral("interface"), QStringLiteral("PopoutSlideshowSetup"), QStringLiteral("0"), QStringLiteral("bool")}}));

        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown again"), 60000,
                               [&](const QImage &now) { return showing(now, m_e2e->windowGeometry()); }));
        const QRect client = m_e2e->windowGeometry();
        QVERIFY(!client.isNull());
        // the shortcuts answer once the window has settled
        QTest::qWait(3000);
        // the pop-up covers the middle of the window
        const QRect middle = client.adjusted(client.width() / 4, client.height() / 4, -client.width() / 4, -client.height() / 4);
        const auto popupShown = [&](const QImage &now) -> QString {
            const double p = share(now, middle, m_colour);
            return p < 0.5 ? QString() : QStringLiteral("expected the pop-up over the picture, %1 of the middle is the picture").arg(p);
        };
        const auto popupGone = [&](const QImage &now) -> QString {
            const double p = share(now, middle, m_colour);
            return p > 0.98 ? QString() : QStringLiteral("expected the picture alone, %1 of the middle is the picture").arg(p);
        };

        LMC_E2E(m_e2e->key(QStringLiteral("s")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up opened"), 20000, popupShown));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up closed by Escape"), 20000, popupGone));
        QCOMPARE(storedSetting(QStringLiteral("slideshow"), QStringLiteral("TypeAnimation")), QStringLiteral("foo"));
        QCOMPARE(storedSetting(QStringLiteral("slideshow"), QStringLiteral("ImageTransition")), QStringLiteral("15"));

        LMC_E2E(m_e2e->key(QStringLiteral("s")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up opened again"), 20000, popupShown));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        QDeadlineTimer dl(20000);
        QString stored;
        // the first change of a series is stored at once, the rest within a tenth of a second
        while(!dl.hasExpired() && ((stored = storedSetting(QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"))) != QLatin1String("kenburns")
                                   || storedSetting(QStringLiteral("slideshow"), QStringLiteral("ImageTransition")) == QLatin1String("15")))
            QTest::qWait(200);
        QCOMPARE(stored, QStringLiteral("kenburns"));
        // the slider's slowest, as the pop-up showed it; the rest as it was
        QCOMPARE(storedSetting(QStringLiteral("slideshow"), QStringLiteral("ImageTransition")), QStringLiteral("14"));
        // (a default is not written down)
        const QString time = storedSetting(QStringLiteral("slideshow"), QStringLiteral("Time"));
        QVERIFY2(time.isEmpty() || time == QLatin1String("5"), qPrintable(time));
        // the control bar floats above the bottom edge, in full under the pointer
        const QPoint bar(client.center().x(), client.bottom() - 90);
        LMC_E2E(m_e2e->pointTo(bar));
        const QRect barArea(client.center().x() - 400, client.bottom() - 200, 800, 190);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the control bar shown"), 10000, [&](const QImage &now) -> QString {
            int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
            for(int y = barArea.top(); y <= barArea.bottom(); ++y)
                for(int x = barArea.left(); x <= barArea.right(); ++x) {
                    const QRgb c = now.pixel(x, y);
                    if(near(c, m_colour) || near(c, m_second))
                        continue;
                    l = qMin(l, x);
                    r = qMax(r, x);
                    t = qMin(t, y);
                    b = qMax(b, y);
                }
            const QRect box = l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
            return box.width() >= 120 && box.height() >= 60 && box.height() <= 100 && box.contains(bar)
                       ? QString()
                       : QStringLiteral("expected a bar of buttons about 80 px high under the pointer, found %1").arg(rectText(box));
        }));
        LMC_E2E(m_e2e->pointTo(client.center()));
        // the slideshow runs: the next picture replaces the first within its 5 s
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the slideshow stepped"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, client.center()), 0xffc8643c) ? QString()
                                                             : QStringLiteral("expected the second picture, found %1").arg(describe(now, {client.center()}));
        }));
    }

    // A wide picture larger than the window pans within one slide: the middle of the
    // window moves along the ramp while the title stays. Space holds it; a second Space
    // goes on from where it stood.
    void kenBurnsPan() {
        LMC_E2E(startSlideshow(m_wide,
                               {{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("kenburns"), QStringLiteral("string")},
                                {QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("4"), QStringLiteral("int")},
                                {QStringLiteral("slideshow"), QStringLiteral("Time"), QStringLiteral("120"), QStringLiteral("int")}},
                               onRamp));
        const QString shownTitle = title();
        QCOMPARE(shownTitle, QStringLiteral("a-wide.png | Lumento"));
        const double start = rampLevel(m_e2e->lastScreen());
        // the first motion goes right from the middle: the ramp's red rises
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the view pans"), 20000, [&](const QImage &now) -> QString {
            const double level = rampLevel(now);
            return level > start + 4 ? QString() : QStringLiteral("expected the red in the middle above %1, it is %2").arg(start + 4).arg(level);
        }));
        QCOMPARE(title(), shownTitle);

        LMC_E2E(m_e2e->key(QStringLiteral("space")));
        // held: two screens a second apart alike in the middle
        double frozen = -1;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the pan held by Space"), 10000, [&](const QImage &now) -> QString {
            const double a = rampLevel(now);
            QTest::qWait(1000);
            const double b = rampLevel(m_e2e->grab());
            frozen = b;
            return qAbs(a - b) < 0.05 ? QString() : QStringLiteral("expected the middle to stand, it went from %1 to %2 in a second").arg(a).arg(b);
        }));
        QTest::qWait(1500);
        const double still = rampLevel(m_e2e->grab());
        QVERIFY2(qAbs(still - frozen) < 0.05, qPrintable(QStringLiteral("held at %1, then %2").arg(frozen).arg(still)));

        LMC_E2E(m_e2e->key(QStringLiteral("space")));
        // on from there: never back towards the start, and the first move is a small one
        double firstMove = -1;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the pan goes on after a second Space"), 20000, [&](const QImage &now) -> QString {
            const double level = rampLevel(now);
            if(level < frozen - 0.3)
                return QStringLiteral("went back to %1 from %2").arg(level).arg(frozen);
            if(firstMove < 0 && level > frozen + 0.05)
                firstMove = level;
            return level > frozen + 3 ? QString() : QStringLiteral("expected the red above %1, it is %2").arg(frozen + 3).arg(level);
        }));
        QVERIFY2(firstMove < frozen + 2, qPrintable(QStringLiteral("held at %1, first seen again at %2").arg(frozen).arg(firstMove)));
        QCOMPARE(title(), shownTitle);
    }

    // Beside a tall picture the strips show a darkened copy of it out to the window's
    // edges, growing slowly: its stripes widen over the slide.
    void kenBurnsCopyBesideTall() {
        const auto isStripe = [&](QRgb c) { return near(c, m_red, 40) || near(c, m_green, 40); };
        LMC_E2E(startSlideshow(m_tall,
                               {{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("kenburns"), QStringLiteral("string")},
                                {QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("4"), QStringLiteral("int")},
                                {QStringLiteral("slideshow"), QStringLiteral("Time"), QStringLiteral("20"), QStringLiteral("int")}},
                               isStripe));
        // the picture's own edges along the middle row
        const QImage first = m_e2e->settled(1000);
        const int y = m_client.center().y();
        // (the blend where two stripes meet is neither: a gap of a few pixels goes on)
        const auto edge = [&](int step) {
            int x = m_client.center().x(), last = x;
            while(x > m_client.left() && x < m_client.right() && qAbs(x - last) <= 8) {
                x += step;
                if(isStripe(at(first, QPoint(x, y))))
                    last = x;
            }
            return last;
        };
        const int left = edge(-1), right = edge(1);
        QVERIFY2(left - m_client.left() > 300 && m_client.right() - right > 300,
                 qPrintable(QStringLiteral("the picture spans x %1 to %2 in %3").arg(left).arg(right).arg(rectText(m_client))));
        const auto sides = [&](const QImage &img) {
            return copyBoundaries(img, m_client.left() + 2, left - 10) + copyBoundaries(img, right + 10, m_client.right() - 2);
        };
        const auto describeSides = [&](const QImage &img) {
            return describe(img, {QPoint(m_client.left() + 20, y), QPoint(left - 40, y), QPoint(right + 40, y), QPoint(m_client.right() - 20, y)});
        };
        // far out: darkened stripes next to the window's edges on both sides
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the darkened copy in the strips"), 10000, [&](const QImage &img) -> QString {
            const bool out = darkStripe(at(img, QPoint(m_client.left() + 20, y))) != 0 && darkStripe(at(img, QPoint(m_client.right() - 20, y))) != 0;
            return out && sides(img).size() >= 4 ? QString()
                                                 : QStringLiteral("expected dark red and green stripes out to the edges, found %1").arg(describeSides(img));
        }));
        // a stripe's width on each side, while two boundaries are in view there
        const auto widths = [&](const QImage &img) {
            return qMakePair(stripeWidth(copyBoundaries(img, m_client.left() + 2, left - 10)),
                             stripeWidth(copyBoundaries(img, right + 10, m_client.right() - 2)));
        };
        const QPair<double, double> before = widths(m_e2e->lastScreen());
        QVERIFY2(before.first > 0 && before.second > 0, qPrintable(describeSides(m_e2e->lastScreen())));
        const qint64 seenAt = m_e2e->matchedAt();
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the copy grows"), 15000, [&](const QImage &img) -> QString {
            const QPair<double, double> now = widths(img);
            return now.first > before.first * 1.04 && now.second > before.second * 1.04
                       ? QString()
                       : QStringLiteral("expected stripes 4 %% wider than %1 and %2 px, found %3 and %4")
                             .arg(before.first).arg(before.second).arg(now.first).arg(now.second);
        }));
        // slowly: a tenth of its scale a second, not at once
        const qint64 took = m_e2e->matchedAt() - seenAt;
        qInfo("the copy's stripes widened from %.1f and %.1f px by 4 %% in %lld ms", before.first, before.second, took);
        QVERIFY2(took >= 800, qPrintable(QStringLiteral("the copy grew by 4 %% in %1 ms").arg(took)));
        QCOMPARE(title(), QStringLiteral("a-tall.png | Lumento"));
    }

    // An opacity slideshow shows the tall picture with empty strips beside it until the
    // next picture comes.
    void opacityWithoutCopy() {
        const auto isStripe = [&](QRgb c) { return near(c, m_red, 40) || near(c, m_green, 40); };
        LMC_E2E(startSlideshow(m_tall,
                               {{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("opacity"), QStringLiteral("string")},
                                {QStringLiteral("slideshow"), QStringLiteral("Time"), QStringLiteral("4"), QStringLiteral("int")}},
                               isStripe));
        const int y = m_client.center().y();
        QString copy;
        int screens = 0;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the next picture, the strips empty until then"), 30000, [&](const QImage &img) -> QString {
            ++screens;
            for(int x = m_client.left() + 10; x < m_client.left() + 300 && copy.isEmpty(); x += 10)
                for(const QPoint p : {QPoint(x, y), QPoint(m_client.right() - (x - m_client.left()), y)})
                    if(darkStripe(at(img, p)) != 0 && copy.isEmpty())
                        copy = describe(img, {p});
            return near(at(img, m_client.center()), m_second) ? QString() : QStringLiteral("expected the next picture");
        }));
        qInfo("%d screens of the tall picture's slide read", screens);
        QVERIFY2(copy.isEmpty(), qPrintable(QStringLiteral("a darkened copy showed in the strips: %1").arg(copy)));
    }

    // Crossfading two pictures of one brightness lets no background through: in the
    // middle of each fade the window's middle is a blend of the two, its channels
    // adding up to what either picture's do.
    void opacityCrossfadeStaysBright() {
        const auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
        LMC_E2E(startSlideshow(m_crossFirst,
                               {{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("opacity"), QStringLiteral("string")},
                                {QStringLiteral("slideshow"), QStringLiteral("ImageTransition"), QStringLiteral("14"), QStringLiteral("int")},
                                {QStringLiteral("slideshow"), QStringLiteral("Time"), QStringLiteral("2"), QStringLiteral("int")}},
                               [&](QRgb c) { return near(c, m_crossA, 12); }));
        const QPoint c = m_client.center();
        // the first step in full: the start of the slideshow is behind
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the second picture"), 30000, [&](const QImage &img) -> QString {
            return near(at(img, c), m_crossB, 8) ? QString() : QStringLiteral("expected the second picture, found %1").arg(describe(img, {c}));
        }));
        int mid = 0;
        QString dark;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("readings in the middle of the fades"), 60000, [&](const QImage &img) -> QString {
            const QRgb p = at(img, c);
            if(near(p, m_crossA, 16) || near(p, m_crossB, 16))
                return QStringLiteral("%1 readings in the middle of a fade so far").arg(mid);
            ++mid;
            if(sum(p) < sum(m_crossA) - 20) {
                dark = describe(img, {c});
                m_e2e->keepShot(QStringLiteral("crossfade-dark"), img);
                return {};
            }
            return mid >= 5 ? QString() : QStringLiteral("%1 readings in the middle of a fade so far").arg(mid);
        }));
        QVERIFY2(dark.isEmpty(), qPrintable(m_e2e->failure(QStringLiteral("the crossfade as bright as the pictures"),
                                                           QStringLiteral("the middle of a fade read %1, its channels adding up to less than %2")
                                                               .arg(dark)
                                                               .arg(sum(m_crossA)))));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
    }
};

LUMENTO_E2E_MAIN(TestSlideshowSetup)
#include "tst_slideshowsetup.moc"
