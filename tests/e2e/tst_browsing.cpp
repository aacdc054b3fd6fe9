#include "lmc_e2e.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>

using namespace lmce2e;

// A folder browsed as a user browses it, in one start of the viewer: the first image,
// stepping, the status info, the thumbnail bar, the panels behind the window edges and
// their keys, the menus near the window's corner, another folder handed to the running
// viewer, files of two folders handed to it together, a setting handed to it, and a
// slideshow. Every picture is of one colour, so
// what the window shows is told by the colour at its centre.
class TestBrowsing : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QList<QRgb> m_first{0xffdc2828, 0xff28b43c, 0xff2850dc, 0xffe6c81e, 0xffc828c8, 0xff1ec8d2};
    const QList<QRgb> m_second{0xfffa8c14, 0xff824614, 0xffa0e63c};
    QStringList m_firstFiles, m_secondFiles;
    QRect m_client;
    QRgb m_current = 0;
    // the slideshow's interval, set at the start
    static constexpr int slideshowSeconds = 2;

    static QStringList writeFolder(const QString &folder, const QString &stem, const QList<QRgb> &colours) {
        QStringList files;
        for(int i = 0; i < colours.size(); ++i) {
            const QString path = folder + QStringLiteral("/%1_%2.png").arg(stem).arg(i + 1);
            // larger than the window: it is fitted in and fills it
            solid(QSize(1920, 1080), colours[i]).save(path);
            files << path;
        }
        return files;
    }

    QList<QRgb> allColours() const { return m_first + m_second; }

    // the picture of `colour` fills the window's middle
    std::function<QString(const QImage &)> showing(QRgb colour) const {
        const QRect client = m_client.isNull() ? QRect(0, 0, 1920, 1080) : m_client;
        return [client, colour](const QImage &img) -> QString {
            const QPoint c = client.center();
            const QList<QPoint> points{c, c + QPoint(-400, -200), c + QPoint(400, 200)};
            for(const QPoint &p : points)
                if(!near(at(img, p), colour))
                    return QStringLiteral("expected %1 in the window's middle, found %2").arg(hex(colour), describe(img, points));
            return QString();
        };
    }

    QString show(const QString &step, QRgb colour, int ms = 10000) {
        const QString failed = m_e2e->waitFor(step, ms, showing(colour));
        if(failed.isEmpty())
            m_current = colour;
        return failed;
    }

    // The status info: what is not the picture in the window's top-left corner (the
    // picture's thin black margins left out).
    QRect statusBox(const QImage &img) const {
        return foreground(img, QRect(m_client.topLeft() + QPoint(30, 12), QSize(700, 130)), m_current);
    }
    static int lightPixels(const QImage &img, const QRect &r) {
        int n = 0;
        for(int y = r.top(); y <= r.bottom(); ++y)
            for(int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) > 170 ? 1 : 0;
        return n;
    }
    std::function<QString(const QImage &)> statusShown() const {
        return [this](const QImage &img) -> QString {
            const QRect box = statusBox(img);
            const int light = box.isNull() ? 0 : lightPixels(img, box);
            if(box.width() < 100 || box.height() < 15 || box.height() > 120 || light < 40)
                return QStringLiteral("expected the status info (a box with light text) in the top-left corner, found %1 "
                                      "with %2 light pixels")
                    .arg(rectText(box)).arg(light);
            return QString();
        };
    }

    // The panel in `probe` covers it: hardly any of the picture's colour is left there.
    std::function<QString(const QImage &)> covered(const QString &what, const QRect &probe, bool shown) const {
        const QRgb colour = m_current;
        return [=](const QImage &img) -> QString {
            const double picture = share(img, probe, colour);
            if(shown ? picture < 0.1 : picture > 0.9)
                return QString();
            return QStringLiteral("expected the %1 %2 over %3, found %4% of the picture's colour %5 there (%6)")
                .arg(what, shown ? QStringLiteral("shown") : QStringLiteral("hidden"), rectText(probe))
                .arg(qRound(picture * 100))
                .arg(hex(colour), describe(img, {probe.center(), probe.topLeft(), probe.bottomRight()}));
        };
    }
    QRect rightPanelProbe() const { return QRect(m_client.right() - 400, m_client.top() + 300, 300, 500); }
    QRect leftPanelProbe() const { return QRect(m_client.left() + 80, m_client.top() + 300, 300, 500); }

    // The tiles of the thumbnail bar along its best row, as colours from left to right:
    // runs of a fixture's colour as long as a tile, not the picture above the bar.
    static QList<Run> bestTileRow(const QImage &img, const QRect &band, const QList<QRgb> &palette) {
        QList<Run> best;
        for(int y = band.top(); y <= band.bottom(); y += 3) {
            QList<Run> runs = runsAlong(img, y, palette, 40);
            runs.removeIf([](const Run &r) { return r.to - r.from > 400; });
            if(runs.size() > best.size())
                best = runs;
        }
        return best;
    }
    std::function<QString(const QImage &)> tiles(const QList<QRgb> &expected) const {
        const QRect band(m_client.left(), m_client.bottom() - 200, m_client.width(), 200);
        const QList<QRgb> palette = allColours();
        return [=](const QImage &img) -> QString {
            const QList<Run> runs = bestTileRow(img, band, palette);
            QList<QRgb> found;
            for(const Run &r : runs)
                found << r.colour;
            if(found == expected)
                return QString();
            QStringList want;
            for(QRgb c : expected)
                want << hex(c);
            return QStringLiteral("expected %1 tiles of %2 from left to right along the bottom, found %3 (the bar: %4)")
                .arg(expected.size())
                .arg(want.join(QStringLiteral(", ")), runsText(runs),
                     describe(img, {QPoint(band.center().x(), band.bottom() - 60), QPoint(band.left() + 100, band.bottom() - 60)}));
        };
    }
    QPoint bottomEdge() const { return QPoint(m_client.center().x(), m_client.bottom()); }

    // Opens a menu by a right click at `at` and returns its box: what changed on the
    // screen. The pointer stays, so where it rests decides whether a sub-menu opens by
    // itself: the callers click where it comes to rest on an entry without one.
    QString openMenu(const QString &step, QPoint at, const QRect &search, QRect *box, QImage *before) {
        LMC_E2E_RETURN(m_e2e->pointTo(at));
        *before = m_e2e->settled();
        LMC_E2E_RETURN(m_e2e->click(3));
        const QImage was = *before;
        LMC_E2E_RETURN(m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            const QRect now = changed(was, img, search);
            if(now.width() < 100 || now.height() < 60)
                return QStringLiteral("expected a menu near (%1,%2), found a change of %3").arg(at.x()).arg(at.y()).arg(rectText(now));
            return QString();
        }));
        // where the menu's colour is the bar's, its border and text still mark its box
        *box = changed(was, m_e2e->settled(), search);
        return QString();
    }
    // Escape closes the menu: the screen in `search` is as before it opened.
    QString closeMenu(const QString &step, const QImage &before, const QRect &search) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        return m_e2e->waitFor(step, 10000, [&](const QImage &img) -> QString {
            const QRect left = changed(before, img, search);
            return left.isNull() ? QString() : QStringLiteral("expected the menu gone, found %1 changed").arg(rectText(left));
        });
    }

    // A second start from a shell: with the display the viewer runs on, or without any
    // (as over ssh); the exit status and what it printed.
    int shellStart(const QStringList &args, bool withDisplay, QString &out) const {
        QProcessEnvironment env = m_e2e->env();
        if(!withDisplay) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(LMCE2E::program(), args);
        if(!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            out = QStringLiteral("did not end within 30 s");
            return -1;
        }
        out = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_browsing"));
        m_firstFiles = writeFolder(m_e2e->folder(QStringLiteral("first")), QStringLiteral("img"), m_first);
        m_secondFiles = writeFolder(m_e2e->folder(QStringLiteral("second")), QStringLiteral("pic"), m_second);
        LMC_E2E(m_e2e->start());
        // one setting at the start: the slideshow's interval, kept short
        // with its debug lines, which tell how the graphics came up
        LMC_E2E(m_e2e->launch({QStringLiteral("--debug"), QStringLiteral("--setting"), QStringLiteral("slideshowTime:%1").arg(slideshowSeconds), m_firstFiles[0]}));
    }

    // every step after the first works in the window that the first one found
    void init() {
        if(m_client.isNull() && qstrcmp(QTest::currentTestFunction(), "firstImageShown") != 0)
            QSKIP("no window of the viewer to work in: the first image was not shown");
    }

    void firstImageShown() {
        LMC_E2E(show(QStringLiteral("first image shown"), m_first[0], 60000));
        m_client = m_e2e->windowGeometry();
        QVERIFY2(m_client.width() > 1000 && m_client.height() > 700, qPrintable(QStringLiteral("the viewer's window is %1").arg(rectText(m_client))));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        // The first image comes before the folder's listing, which the status info waits
        // for: a key before it finds no other image to go to.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info shown once the folder is listed"), 30000, statusShown()));
        m_e2e->settled();
        LMC_E2E(m_e2e->pointTo(m_client.center()));

        // The driver was loaded beside the interface, and the texture limit came once,
        // from the window's own context: no probe context of its own before the window.
        const QString log = m_e2e->programOutput();
        QVERIFY2(log.contains(QStringLiteral("graphics driver loaded in")), qPrintable(log.right(4000)));
        static const QRegularExpression side(QStringLiteral("largest texture side: (\\d+)"));
        const QStringList sides = log.split(QLatin1Char('\n')).filter(side);
        QVERIFY2(sides.size() == 1 && sides.first().contains(QStringLiteral("followSceneGraph")), qPrintable(sides.join(QLatin1Char('\n'))));
        QVERIFY2(side.match(sides.first()).captured(1).toInt() >= 2048, qPrintable(sides.first()));
        // the cost of the start until its first frame, told once
        static const QRegularExpression cost(QStringLiteral("first frame: (\\d+) ms of processor time on the interface thread, (\\d+) ms in all"));
        const QStringList costs = log.split(QLatin1Char('\n')).filter(cost);
        QVERIFY2(costs.size() == 1, qPrintable(costs.join(QLatin1Char('\n'))));
        const QRegularExpressionMatch c = cost.match(costs.first());
        QVERIFY2(c.captured(1).toInt() > 0 && c.captured(1).toInt() <= c.captured(2).toInt(), qPrintable(costs.first()));
        // The first picture is asked for before the window has its maximised size from
        // the manager: in the box the window opens with, never in the small window's.
        static const QRegularExpression decode(QStringLiteral("full image decode: \"(.*)\" into QSize\\((-?\\d+), (-?\\d+)\\)"));
        int firstDecodes = 0;
        for(const QString &line : log.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch d = decode.match(line);
            if(!d.hasMatch() || d.captured(1) != m_firstFiles[0])
                continue;
            ++firstDecodes;
            QVERIFY2(d.captured(2).toInt() >= 1800 && d.captured(3).toInt() >= 1000, qPrintable(line));
        }
        QVERIFY2(firstDecodes >= 1, qPrintable(log.right(4000)));
        // the pop-up hub, not needed for the first image, is made after its frame
        const qsizetype hub = log.indexOf(QStringLiteral("pop-up hub made"));
        QVERIFY2(hub > log.indexOf(costs.first()), qPrintable(log.right(4000)));
    }

    void stepRightAndLeft() {
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(show(QStringLiteral("Right shows the second image"), m_first[1]));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(show(QStringLiteral("Right shows the third image"), m_first[2]));
        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(show(QStringLiteral("Left shows the second image again"), m_first[1]));
        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(show(QStringLiteral("Left shows the first image again"), m_first[0]));
    }

    // The status info in the top-left corner carries text, and its text follows the image.
    void statusInfoText() {
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info shown on the first image"), 10000, statusShown()));
        const QImage first = m_e2e->settled();
        const QRect a = statusBox(first);
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(show(QStringLiteral("Right for the status info"), m_first[1]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info shown on the second image"), 10000, statusShown()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info text follows the image"), 10000, [&](const QImage &img) -> QString {
            const QRect b = statusBox(img);
            const QRect both = a.united(b);
            int differ = 0;
            for(int y = both.top(); y <= both.bottom(); ++y)
                for(int x = both.left(); x <= both.right(); ++x)
                    differ += (qGray(first.pixel(x, y)) > 170) != (qGray(img.pixel(x, y)) > 170) ? 1 : 0;
            if(differ < 20)
                return QStringLiteral("expected other text in the status info (%1) than on the first image (%2), %3 pixels differ")
                    .arg(rectText(b), rectText(a))
                    .arg(differ);
            return QString();
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(show(QStringLiteral("Left after the status info"), m_first[0]));
    }

    void thumbnailTiles() {
        LMC_E2E(m_e2e->pointTo(bottomEdge()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("thumbnail tiles of the first folder at the bottom edge"), 15000, tiles(m_first)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
    }

    void mainMenu() {
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.right(), m_client.center().y())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("main menu shown at the right edge"), 10000, covered(QStringLiteral("main menu"), rightPanelProbe(), true)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("main menu hidden when the pointer leaves it"), 10000, covered(QStringLiteral("main menu"), rightPanelProbe(), false)));
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("main menu shown by its key M"), 10000, covered(QStringLiteral("main menu"), rightPanelProbe(), true)));
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("main menu hidden by its key M"), 10000, covered(QStringLiteral("main menu"), rightPanelProbe(), false)));
    }

    void metadataPanel() {
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.left(), m_client.center().y())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("metadata shown at the left edge"), 10000, covered(QStringLiteral("metadata panel"), leftPanelProbe(), true)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("metadata hidden when the pointer leaves it"), 10000, covered(QStringLiteral("metadata panel"), leftPanelProbe(), false)));
        LMC_E2E(m_e2e->key(QStringLiteral("e")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("metadata shown by its key E"), 10000, covered(QStringLiteral("metadata panel"), leftPanelProbe(), true)));
        LMC_E2E(m_e2e->key(QStringLiteral("e")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("metadata hidden by its key E"), 10000, covered(QStringLiteral("metadata panel"), leftPanelProbe(), false)));
    }

    // Opened near the bottom-right corner, the image's menu is the same whole menu as in
    // the middle, inside the window.
    void contextMenuInsideWindow() {
        const QPoint middle = m_client.center();
        const QRect middleArea(middle - QPoint(500, 500), QSize(1000, 1000));
        QRect inMiddle, inCorner;
        QImage before;
        LMC_E2E(openMenu(QStringLiteral("context menu opened in the middle"), middle, middleArea, &inMiddle, &before));
        const int linesInMiddle = textLines(m_e2e->lastScreen(), inMiddle);
        LMC_E2E(closeMenu(QStringLiteral("context menu closed in the middle"), before, middleArea));
        // Near the corner the menu must move left and up to fit; the click is where the
        // moved menu's first entry comes to lie under the pointer (an entry without sub-menu).
        const QPoint corner(m_client.right() - 40, m_client.bottom() - inMiddle.height() + 15);
        const QRect cornerArea(corner - QPoint(700, 700), m_client.bottomRight());
        LMC_E2E(openMenu(QStringLiteral("context menu opened near the bottom-right corner"), corner, cornerArea, &inCorner, &before));
        const int linesInCorner = textLines(m_e2e->lastScreen(), inCorner);
        const QString seen = QStringLiteral("the menu is %1 with %2 lines of text near the corner and %3 with %4 in the middle, the window %5")
                                 .arg(rectText(inCorner))
                                 .arg(linesInCorner)
                                 .arg(rectText(inMiddle))
                                 .arg(linesInMiddle)
                                 .arg(rectText(m_client));
        qInfo("%s", qPrintable(seen));
        QString failed;
        if(!m_client.contains(inCorner) || qAbs(inCorner.width() - inMiddle.width()) > 2 || qAbs(inCorner.height() - inMiddle.height()) > 2
           || linesInCorner != linesInMiddle)
            failed = m_e2e->failure(QStringLiteral("context menu whole inside the window"), seen);
        // closed either way: an open menu would take the keys of the checks that follow
        LMC_E2E(closeMenu(QStringLiteral("context menu closed near the corner"), before, cornerArea));
        LMC_E2E(failed);
    }

    // The thumbnail bar's menu, opened on the bar near the bottom-right corner, shows all
    // its entries inside the window: its title, the image and visibility sub-menus, the
    // label and tool-tip switches and the way into the settings.
    void thumbnailMenuInsideWindow() {
        LMC_E2E(m_e2e->pointTo(bottomEdge()));
        const QRect barProbe(m_client.left() + 40, m_client.bottom() - 100, 300, 80);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("thumbnail bar shown for its menu"), 10000, covered(QStringLiteral("thumbnail bar"), barProbe, true)));
        // right of the tiles: the bar's own menu, without the entry for one tile. The
        // pointer stays on the bar, which keeps it shown, and comes to rest on one of the
        // last entries, which have no sub-menu.
        const QPoint at(m_client.right() - 80, m_client.bottom() - 40);
        const QRect area(at - QPoint(700, 700), m_client.bottomRight());
        QRect box;
        QImage before;
        LMC_E2E(openMenu(QStringLiteral("thumbnail menu opened near the bottom-right corner"), at, area, &box, &before));
        const int lines = textLines(m_e2e->lastScreen(), box);
        LMC_E2E(closeMenu(QStringLiteral("thumbnail menu closed near the corner"), before, area));
        // the same menu opened left of the tiles, where only the bottom edge is near: the
        // corner must cost it neither size nor entries (the settings entry comes with the
        // settings manager, so the count of entries is not fixed here)
        const QPoint atLeft(m_client.left() + 80, m_client.bottom() - 40);
        const QRect areaLeft(QPoint(m_client.left(), m_client.bottom() - 700), QPoint(m_client.left() + 700, m_client.bottom()));
        QRect boxLeft;
        LMC_E2E(openMenu(QStringLiteral("thumbnail menu opened near the bottom-left corner"), atLeft, areaLeft, &boxLeft, &before));
        const int linesLeft = textLines(m_e2e->lastScreen(), boxLeft);
        // a sub-menu beside it would make the box twice as wide, and add its lines
        QString failed;
        if(!m_client.contains(box) || !m_client.contains(boxLeft) || lines < 5 || lines != linesLeft || box.width() > 400
           || qAbs(box.height() - boxLeft.height()) > 2)
            failed = m_e2e->failure(QStringLiteral("thumbnail menu whole inside the window"),
                                    QStringLiteral("expected at least 5 lines (the title Thumbnails, thumbnail image, visibility, "
                                                   "show filename labels, show tooltips) inside the window %1, the same near "
                                                   "either corner; found a menu of %2 with %3 lines of text at the right, %4 with %5 at the left")
                                        .arg(rectText(m_client), rectText(box))
                                        .arg(lines)
                                        .arg(rectText(boxLeft))
                                        .arg(linesLeft));
        LMC_E2E(closeMenu(QStringLiteral("thumbnail menu closed"), before, areaLeft));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(failed);
    }

    // Another folder handed to the running viewer: its first image, then its tiles.
    void otherFolder() {
        LMC_E2E(m_e2e->second({m_secondFiles[0]}));
        LMC_E2E(show(QStringLiteral("the other folder's first image"), m_second[0]));
        LMC_E2E(m_e2e->pointTo(bottomEdge()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("thumbnail tiles of the other folder"), 15000, tiles(m_second)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
    }

    // Files of two folders handed over together open as a first start with them does:
    // as one list of just those files, the first shown, also when it lies in the folder
    // the viewer shows (where the path alone lists nothing new). One file then opens
    // in its own folder again.
    void severalHandedOver() {
        LMC_E2E(m_e2e->second({m_secondFiles[2], m_firstFiles[3]}));
        LMC_E2E(show(QStringLiteral("the first of the files handed over"), m_second[2]));
        LMC_E2E(m_e2e->pointTo(bottomEdge()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("thumbnail tiles of just the files handed over"), 15000, tiles({m_second[2], m_first[3]})));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(show(QStringLiteral("Right: the second file handed over"), m_first[3]));
        LMC_E2E(m_e2e->second({m_secondFiles[0]}));
        LMC_E2E(show(QStringLiteral("one file: its folder's first image"), m_second[0]));
        LMC_E2E(m_e2e->pointTo(bottomEdge()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("thumbnail tiles of its folder again"), 15000, tiles(m_second)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
    }

    // A setting handed to the running viewer takes effect there.
    void settingOnRunningViewer() {
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info shown before the setting"), 10000, statusShown()));
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("interfaceStatusInfoShow:0")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info hidden by --setting interfaceStatusInfoShow:0"), 10000, [this](const QImage &img) -> QString {
            const QRect box = statusBox(img);
            return box.isNull() ? QString() : QStringLiteral("expected only the picture in the top-left corner, found %1 of something else").arg(rectText(box));
        }));
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("interfaceStatusInfoShow:1")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info back by --setting interfaceStatusInfoShow:1"), 10000, statusShown()));
    }

    // The running viewer refuses a setting it cannot use, and the second start says so
    // and fails; a start from a shell without a display hands its file to the viewer on
    // the desktop all the same.
    void refusedSettingAndShellWithoutDisplay() {
        QString out;
        const int refused = shellStart({QStringLiteral("--setting"), QStringLiteral("interfaceStatusInfoShow:true")}, true, out);
        QVERIFY2(refused == 1 && out.contains(QStringLiteral("Unable to apply the setting interfaceStatusInfoShow: the value 'true' cannot be used")),
                 qPrintable(QStringLiteral("%1: %2").arg(refused).arg(out)));
        const int outside = shellStart({QStringLiteral("--setting"), QStringLiteral("interfaceWindowButtonsSize:300")}, false, out);
        QVERIFY2(outside == 1 && out.contains(QStringLiteral("is outside its range, 5 to 25")), qPrintable(QStringLiteral("%1: %2").arg(outside).arg(out)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info still shown after the refused setting"), 10000, statusShown()));

        const int handed = shellStart({m_firstFiles[0]}, false, out);
        QVERIFY2(handed == 0 && out.contains(QStringLiteral("connecting to existing instance")), qPrintable(QStringLiteral("%1: %2").arg(handed).arg(out)));
        LMC_E2E(show(QStringLiteral("the file handed over from a shell without a display"), m_first[0]));
        LMC_E2E(m_e2e->second({m_secondFiles[0]}));
        LMC_E2E(show(QStringLiteral("back in the other folder"), m_second[0]));
    }

    // Started by its shortcut sent from a second start, the slideshow steps through the
    // folder at the interval set (2 s). Its start dims the picture for a moment, which
    // delays the first step's arrival: the steps after it are timed.
    void slideshowSteps() {
        LMC_E2E(show(QStringLiteral("the other folder's first image before the slideshow"), m_second[0]));
        LMC_E2E(m_e2e->second({QStringLiteral("--send-shortcut"), QStringLiteral("Shift+S")}));
        QList<qint64> arrivals;
        // the second image, the third, the first (the slideshow loops), the second again
        for(int step = 1; step <= 4; ++step) {
            const QRgb next = m_second[step % m_second.size()];
            LMC_E2E(m_e2e->waitFor(QStringLiteral("slideshow step %1").arg(step), (slideshowSeconds + 6) * 1000, showing(next)));
            arrivals << m_e2e->matchedAt();
        }
        QStringList steps;
        bool ok = true;
        for(int i = 1; i < arrivals.size(); ++i) {
            const double took = (arrivals[i] - arrivals[i - 1]) / 1000.0;
            steps << QString::number(took, 'f', 2);
            if(i >= 2)
                ok = ok && took > slideshowSeconds - 0.5 && took < slideshowSeconds + 1.0;
        }
        qInfo("slideshow steps after %s s", qPrintable(steps.join(QStringLiteral(", "))));
        if(!ok)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("slideshow at its interval"),
                                            QStringLiteral("expected a step every %1 s after the first, found steps after %2 s")
                                                .arg(slideshowSeconds)
                                                .arg(steps.join(QStringLiteral(", "))))));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestBrowsing)
#include "tst_browsing.moc"
