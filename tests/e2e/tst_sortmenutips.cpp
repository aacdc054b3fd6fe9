#include "lmc_e2e.h"

#include <unistd.h>

using namespace lmce2e;

// Three things a user sees and touches beside the picture: the busy overlay of the
// advanced sort, under which the pop-up's buttons take no click of any button while
// a long sort runs; the main menu's padlocks, a set one in the full colour of the
// menu's icons; the thumbnail tool tip, whose first line is the file's name in bold,
// as typed.
class TestSortMenuTips : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_picture = 0xff3c8cc8;
    const QRgb m_second = 0xffc8643c;
    QString m_sortFirst, m_tipsFirst;
    QRect m_client;
    // a name of markup, whose first word the tool tip's lines below it begin with too
    const QString m_tipName = QStringLiteral("File <i>x&y.png");

    QString startOn(const QString &file, const QList<QStringList> &settings) {
        m_e2e->stopProgram();
        if(!settings.isEmpty())
            LMC_E2E_RETURN(m_e2e->writeSettings(settings));
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000, [&](const QImage &now) -> QString {
            const QPoint c = m_e2e->windowGeometry().center();
            return near(at(now, c), m_picture) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(now, {c}));
        }));
        LMC_E2E_RETURN(m_e2e->waitForPlacedWindow(m_client));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        // the shortcuts and edges answer once the window has settled
        QTest::qWait(3000);
        return {};
    }

    static int luma(QRgb c) { return qGray(c); }

    // The runs of columns of `box` between `top` and `bottom` that hold ink (pixels much
    // darker than the tool tip's background): the words of a line, split at gaps of
    // three columns or more. Each run's ink is the darkness summed over its pixels.
    struct Word {
        int from, to;
        double ink;
    };
    static QList<Word> words(const QImage &img, const QRect &box, int top, int bottom, int background) {
        QList<Word> found;
        int gap = 99;
        for(int x = box.left() + 2; x <= box.right() - 2; ++x) {
            double ink = 0;
            for(int y = top; y <= bottom; ++y)
                ink += qMax(0, background - luma(img.pixel(x, y)) - 30);
            if(ink <= 0) {
                ++gap;
                continue;
            }
            if(gap >= 3 || found.isEmpty())
                found.append({x, x, 0});
            found.last().to = x;
            found.last().ink += ink;
            gap = 0;
        }
        return found;
    }
    // the rows of `box` that hold ink, as runs: the lines of text
    static QList<QPair<int, int>> lines(const QImage &img, const QRect &box, int background) {
        QList<QPair<int, int>> found;
        int last = -100;
        for(int y = box.top() + 2; y <= box.bottom() - 2; ++y) {
            bool ink = false;
            for(int x = box.left() + 2; x <= box.right() - 2 && !ink; ++x)
                ink = luma(img.pixel(x, y)) < background - 80;
            if(!ink)
                continue;
            if(y - last > 1)
                found.append({y, y});
            found.last().second = y;
            last = y;
        }
        return found;
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_sortmenutips"));
        // A large picture under many names: sorting by luminosity at high quality
        // decodes each in full, long enough to act while it runs.
        const QString sort = m_e2e->folder(QStringLiteral("sort"));
        m_sortFirst = sort + QStringLiteral("/img0000.jpg");
        QVERIFY(solid(QSize(6000, 4000), m_picture).save(m_sortFirst, "JPEG", 90));
        for(int i = 1; i < 1000; ++i) {
            const QByteArray name = QFile::encodeName(sort + QStringLiteral("/img%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            QVERIFY2(::link(QFile::encodeName(m_sortFirst).constData(), name.constData()) == 0, name.constData());
        }
        const QString tips = m_e2e->folder(QStringLiteral("tips"));
        m_tipsFirst = tips + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), m_picture).save(m_tipsFirst));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_second)).save(tips + QLatin1Char('/') + m_tipName, "PNG"));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings database
        LMC_E2E(startOn(m_tipsFirst, {}));
    }

    // While the sort runs, neither a right click on "Sort images" (whose menu would
    // start another sort) nor a click on "Cancel" of the pop-up's own row does
    // anything; the overlay's cancel button stops the sort and the pop-up stays.
    void sortOverlayTakesTheClicks() {
        LMC_E2E(startOn(m_sortFirst, {{QStringLiteral("imageview"), QStringLiteral("AdvancedSortCriteria"), QStringLiteral("luminosity"), QStringLiteral("string")},
                                      {QStringLiteral("imageview"), QStringLiteral("AdvancedSortQuality"), QStringLiteral("high"), QStringLiteral("string")}}));
        const QString title = QStringLiteral("Advanced image sort");
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        QRect popup;
        // where its inside lies: the viewer's window other than the main one
        const auto popupWindow = [&] {
            for(const QRect &r : m_e2e->programWindows())
                if(r != m_client && r.width() >= 600 && r.height() >= 400 && r.width() < m_client.width())
                    return r;
            return QRect();
        };
        LMC_E2E(m_e2e->until(
            QStringLiteral("the pop-up in a window of its own"), 20000,
            [&] { return m_e2e->windowNamed(title).isValid() && (popup = popupWindow()).isValid(); },
            [&] { return QStringLiteral("a window \"%1\" at %2").arg(title, rectText(popup)); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the pop-up drawn"), 20000, [&](const QImage &img) -> QString {
            const double p = share(img, popup, m_picture);
            return p < 0.05 ? QString() : QStringLiteral("%1 of the window shows the picture behind it").arg(p);
        }));
        const QImage idle = m_e2e->settled(3000);
        // its row of buttons along the bottom, and the two buttons on it
        const QRect row(popup.left(), popup.bottom() - 45, popup.width(), 40);
        const QRgb rowColour = commonColour(idle, row);
        const QRect buttons = foreground(idle, row.adjusted(0, 8, 0, -8), rowColour);
        QVERIFY2(buttons.width() > 100 && buttons.width() < popup.width() / 2,
                 qPrintable(m_e2e->failure(QStringLiteral("the row of buttons"), QStringLiteral("the buttons of the row %1 (%2) are %3")
                                                                                    .arg(rectText(row), hex(rowColour), rectText(buttons)))));
        const QPoint sortButton(buttons.left() + 25, row.center().y());
        const QPoint cancelButton(buttons.right() - 25, row.center().y());
        const auto rowDimmed = [&](const QImage &now) {
            return luma(commonColour(now, row)) < luma(rowColour) - 5;
        };

        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the busy overlay over the whole pop-up, its row too"), 10000, [&](const QImage &now) -> QString {
            return rowDimmed(now) ? QString()
                                  : QStringLiteral("expected the row darker than %1, found %2").arg(hex(rowColour), hex(commonColour(now, row)));
        }));

        LMC_E2E(m_e2e->pointTo(sortButton));
        QTest::qWait(500);
        // around the button, the turning arcs and the count left out
        const QRect around(sortButton.x() - 5, sortButton.y() - 120, 300, popup.bottom() - sortButton.y() + 120);
        const QImage before = m_e2e->grab();
        LMC_E2E(m_e2e->click(3));
        QTest::qWait(1000);
        QImage now = m_e2e->grab();
        const QRect menu = changed(before, now, around.intersected(popup));
        if(!menu.isNull())
            m_e2e->keepShot(QStringLiteral("menu-under-overlay"), now);
        QVERIFY2(menu.isNull(), qPrintable(m_e2e->failure(QStringLiteral("no menu from a right click under the overlay"),
                                                          QStringLiteral("something showed at %1 beside the pointer").arg(rectText(menu)))));

        LMC_E2E(m_e2e->clickAt(cancelButton));
        QTest::qWait(1000);
        now = m_e2e->grab();
        QVERIFY2(m_e2e->windowNamed(title).isValid() && rowDimmed(now),
                 qPrintable(m_e2e->failure(QStringLiteral("\"Cancel\" of the row under the overlay closes nothing"),
                                           QStringLiteral("the pop-up window is %1, its row %2")
                                               .arg(rectText(m_e2e->windowNamed(title)), hex(commonColour(now, row))))));

        // the overlay fills the window; its own cancel button lies 200 below the middle
        LMC_E2E(m_e2e->clickAt(QPoint(popup.center().x(), popup.top() + popup.height() / 2 + 200)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the overlay's cancel ends the busy state"), 10000, [&](const QImage &img) -> QString {
            return !rowDimmed(img) ? QString() : QStringLiteral("the row is still dimmed: %1").arg(hex(commonColour(img, row)));
        }));
        QVERIFY2(m_e2e->windowNamed(title).isValid(), "the pop-up closed with the overlay");
        // the overlay fades out before the pop-up takes its keys again
        m_e2e->settled();
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->until(QStringLiteral("Escape closes the pop-up"), 10000, [&] { return !m_e2e->windowNamed(title).isValid(); },
                             [&] { return QStringLiteral("the pop-up is still at %1").arg(rectText(m_e2e->windowNamed(title))); }));
    }

    // The zoom padlock set from a second start while the menu is shown: the only thing
    // that changes in the menu is that padlock, and it then shows in the full white of
    // the menu's icons; unset, it is a faint trace.
    void mainMenuPadlocks() {
        LMC_E2E(startOn(m_tipsFirst, {{QStringLiteral("imageview"), QStringLiteral("PreserveZoom"), QStringLiteral("0"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.right(), m_client.center().y())));
        const QRect probe(m_client.right() - 400, m_client.top() + 300, 300, 500);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("main menu shown at the right edge"), 10000, [&](const QImage &img) -> QString {
            return share(img, probe, m_picture) < 0.1 ? QString() : QStringLiteral("expected the main menu over %1").arg(rectText(probe));
        }));
        // at rest on an empty part of the panel, below its entries
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.right() - 200, m_client.bottom() - 150)));
        const QImage unset = m_e2e->settled(3000);
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("imageviewPreserveZoom:1")}));
        const QRect panel(m_client.right() - 480, m_client.top() + 40, 470, m_client.height() - 200);
        QRect lock;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the zoom padlock set"), 10000, [&](const QImage &img) -> QString {
            lock = changed(unset, img, panel, 30);
            const bool small = !lock.isNull() && lock.width() < 40 && lock.height() < 40;
            int brightest = 0;
            for(int y = lock.top(); small && y <= lock.bottom(); ++y)
                for(int x = lock.left(); x <= lock.right(); ++x)
                    brightest = qMax(brightest, luma(img.pixel(x, y)));
            if(small && brightest >= 235)
                return {};
            return QStringLiteral("expected one small change in the menu, a padlock in full white, found %1 reaching %2")
                .arg(rectText(lock)).arg(brightest);
        }));
        m_e2e->keepShot(QStringLiteral("padlock-set"), m_e2e->lastScreen());
        // unset: drawn at a tenth, there but faint
        int trace = 0;
        const QRgb panelColour = commonColour(unset, lock.adjusted(-10, -10, 10, 10));
        for(int y = lock.top(); y <= lock.bottom(); ++y)
            for(int x = lock.left(); x <= lock.right(); ++x)
                trace = qMax(trace, luma(unset.pixel(x, y)) - luma(panelColour));
        QVERIFY2(trace >= 10 && trace <= 45, qPrintable(QStringLiteral("the unset padlock rises %1 over the panel's %2").arg(trace).arg(hex(panelColour))));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
    }

    // The tool tip of a tile: its first line, the name, in bold; the first word of the
    // name, "File", is heavier there than the same word beginning the lines below it.
    void thumbnailToolTipName() {
        LMC_E2E(startOn(m_tipsFirst, {}));
        const QRect band(m_client.left(), m_client.bottom() - 200, m_client.width(), 200);
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.center().x(), m_client.bottom())));
        QRect tile;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the tile of the second picture"), 15000, [&](const QImage &img) -> QString {
            tile = boxOf(img, band, m_second, 24);
            return tile.width() > 40 && tile.height() > 40 ? QString() : QStringLiteral("found %1 of its colour").arg(rectText(tile));
        }));
        LMC_E2E(m_e2e->pointTo(tile.center()));
        // the tool tip: a light box above the tile
        const QRect above(tile.center().x() - 400, tile.top() - 250, 800, 250);
        QRect tip;
        QRgb tipColour = 0;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the tile's tool tip"), 10000, [&](const QImage &img) -> QString {
            // the first light pixel straight above the tile (which may have lifted)
            tipColour = 0;
            for(int y = tile.top(); y > above.top() && tipColour == 0; --y)
                if(luma(at(img, QPoint(tile.center().x(), y))) > 200)
                    tipColour = at(img, QPoint(tile.center().x(), y));
            tip = tipColour != 0 ? boxOf(img, above, tipColour, 6) : QRect();
            return tip.width() > 80 && tip.height() > 40 ? QString()
                                                         : QStringLiteral("expected a light box above the tile, found %1 of %2").arg(rectText(tip), hex(tipColour));
        }));
        const QImage shot = m_e2e->settled(1000);
        m_e2e->keepShot(QStringLiteral("tooltip"), shot);
        const int background = luma(tipColour);
        const QList<QPair<int, int>> rows = lines(shot, tip, background);
        QVERIFY2(rows.size() >= 3, qPrintable(m_e2e->failure(QStringLiteral("three lines in the tool tip"),
                                                             QStringLiteral("%1 lines in %2").arg(rows.size()).arg(rectText(tip)))));
        const QList<Word> name = words(shot, tip, rows.first().first, rows.first().second, background);
        const QList<Word> last = words(shot, tip, rows.last().first, rows.last().second, background);
        QVERIFY2(!name.isEmpty() && !last.isEmpty(), "no words found");
        const double ratio = name.first().ink / last.first().ink;
        qInfo("\"File\" in the name: %d px wide, ink %.0f; beginning the last line: %d px, ink %.0f", name.first().to - name.first().from + 1,
              name.first().ink, last.first().to - last.first().from + 1, last.first().ink);
        QVERIFY2(ratio > 1.25 && name.first().to - name.first().from >= last.first().to - last.first().from,
                 qPrintable(m_e2e->failure(QStringLiteral("the name in bold"),
                                           QStringLiteral("\"File\" of the name has %1 times the ink of the same word below it").arg(ratio))));
        // the whole name, as typed, is wider than the word "File" alone
        QVERIFY2(name.size() >= 2, qPrintable(QStringLiteral("%1 words on the name's line").arg(name.size())));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSortMenuTips)
#include "tst_sortmenutips.moc"
