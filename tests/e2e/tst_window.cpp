#include "lmc_e2e.h"

#include <QSettings>

#include <algorithm>

using namespace lmce2e;

// The main window's states under a window manager, read as the window manager holds
// them: a first start maximises it and opens the file dialog inside it; full screen
// and back gives the state before it again, maximised or windowed at its place; the
// small windows of its own open in its middle. Then the window without its frame: it
// starts where its saved geometry says with an edge of its own, a double click on its
// top strip maximises and restores it, and a drag there moves it, also right above the
// status info. The screen's root has a colour of its own, so the window's extent shows
// on the screen.
class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_picture = 0xffdc2828;
    const QRect m_normal{300, 200, 1200, 700};
    QString m_file;

    // the window covers `r` and the root shows around it (or nowhere, for the whole screen)
    std::function<QString(const QImage &)> windowAt(const QRect &r, const QString &what) const {
        const QRgb picture = m_picture;
        return [=](const QImage &img) -> QString {
            const bool whole = r == img.rect();
            QList<QPoint> inside{r.center(), r.topLeft() + QPoint(6, 6), r.topRight() + QPoint(-6, 6), r.bottomLeft() + QPoint(6, -6),
                                 r.bottomRight() + QPoint(-6, -6)};
            QList<QPoint> outside;
            if(!whole)
                outside = {r.topLeft() + QPoint(r.width() / 2, -6), r.bottomLeft() + QPoint(r.width() / 2, 6), r.topLeft() + QPoint(-6, r.height() / 2),
                           r.topRight() + QPoint(6, r.height() / 2), QPoint(3, 3), img.rect().bottomRight() - QPoint(3, 3)};
            bool ok = near(at(img, r.center()), picture);
            for(const QPoint &p : inside)
                ok = ok && !near(at(img, p), rootColour, 6);
            for(const QPoint &p : outside)
                ok = ok && near(at(img, p), rootColour, 6);
            if(ok)
                return QString();
            return QStringLiteral("expected the window %1 (%2, the picture %3 in its middle, the root %4 around it); "
                                  "inside: %5; outside: %6")
                .arg(what, rectText(r), hex(picture), hex(rootColour), describe(img, inside),
                     outside.isEmpty() ? QStringLiteral("-") : describe(img, outside));
        };
    }

    // A line of its own at the window's left and right ends: its outer pixel is not the
    // root, its inner one stands out from the window's background just inside it, and
    // the picture begins a few pixels further in.
    std::function<QString(const QImage &)> edgeAt(const QRect &r) const {
        const QRgb picture = m_picture;
        return [=](const QImage &img) -> QString {
            const int y = r.center().y();
            const QList<QPoint> outer{QPoint(r.left(), y), QPoint(r.right(), y)};
            const QList<QPoint> inner{QPoint(r.left() + 1, y), QPoint(r.right() - 1, y)};
            const QList<QPoint> background{QPoint(r.left() + 4, y), QPoint(r.right() - 4, y)};
            const QList<QPoint> inside{QPoint(r.left() + 12, y), QPoint(r.right() - 12, y)};
            bool ok = true;
            for(int i = 0; i < 2; ++i)
                ok = ok && !near(at(img, outer[i]), rootColour, 6) && !near(at(img, inner[i]), at(img, background[i]), 20)
                     && !near(at(img, inner[i]), picture) && near(at(img, inside[i]), picture);
            if(ok)
                return QString();
            return QStringLiteral("expected the window's edge at its ends (not the root %1, its inner line unlike the background "
                                  "inside), the picture %2 further in; outer: %3; inner: %4; background: %5; further in: %6")
                .arg(hex(rootColour), hex(picture), describe(img, outer), describe(img, inner), describe(img, background), describe(img, inside));
        };
    }

    const QString m_maximised = QStringLiteral("maximized_horz maximized_vert");

    QString pictureShown(const QString &step) {
        return m_e2e->waitFor(step, 60000, [this](const QImage &img) -> QString {
            return near(at(img, img.rect().center()), m_picture)
                       ? QString()
                       : QStringLiteral("expected %1 in the middle, found %2").arg(hex(m_picture), describe(img, {img.rect().center()}));
        });
    }

    // the window manager holds the viewer's window in `state` (see LMCE2E::windowState)
    QString stateBecomes(const QString &step, const QString &state) {
        return m_e2e->until(step, 20000, [&] { return m_e2e->windowState() == state; }, [&] {
            return QStringLiteral("expected the state \"%1\", found \"%2\" with the window at %3")
                .arg(state, m_e2e->windowState(), rectText(m_e2e->windowGeometry()));
        });
    }

    QString geometryBecomes(const QString &step, const QRect &r) {
        return m_e2e->until(step, 20000, [&] { return m_e2e->windowGeometry() == r; }, [&] {
            return QStringLiteral("expected the window at %1, found %2 (state \"%3\")").arg(rectText(r), rectText(m_e2e->windowGeometry()), m_e2e->windowState());
        });
    }

    // The file dialog inside the main window: its entry area's #222222 out to where a
    // dialog in a window of its own (1024 x 768 in the screen's middle) does not reach,
    // and the viewer has no other window, still a moment later.
    QString fileDialogInside(const QString &step) {
        const auto inside = [this](const QImage &img) -> QString {
            const QList<QPoint> points{QPoint(1800, 600), QPoint(1750, 850), QPoint(1000, 950)};
            for(const QPoint &p : points)
                if(!near(at(img, p), 0xff222222, 8))
                    return QStringLiteral("expected the dialog's #222222 across the window, found %1").arg(describe(img, points));
            const QList<QRect> windows = m_e2e->programWindows();
            if(windows.size() != 1) {
                QStringList all;
                for(const QRect &r : windows)
                    all << rectText(r);
                return QStringLiteral("the viewer shows %1 windows: %2").arg(windows.size()).arg(all.join(QStringLiteral(", ")));
            }
            return QString();
        };
        LMC_E2E_RETURN(m_e2e->waitFor(step, 30000, inside));
        // the rule that moves pop-ups out follows the window's size 400 ms late
        QTest::qWait(1500);
        return m_e2e->waitFor(step + QStringLiteral(", a moment later"), 1, inside);
    }

    // the viewer's visible window other than the main one (the largest), or nothing
    QRect otherWindow() const {
        const QList<QRect> windows = m_e2e->programWindows();
        const QRect main = m_e2e->windowGeometry();
        for(const QRect &r : windows)
            if(r != main)
                return r;
        return {};
    }

    // the next start opens the window windowed at `r`
    QString windowedAt(const QRect &r) const {
        QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
        geometry.setValue(QStringLiteral("mainWindowGeometry"), QRectF(r));
        geometry.setValue(QStringLiteral("mainWindowMaximized"), false);
        geometry.sync();
        return geometry.status() == QSettings::NoError ? QString() : QStringLiteral("cannot write ") + geometry.fileName();
    }

    QString quit() {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+q")));
        return m_e2e->waitForEnd(QStringLiteral("Ctrl+Q ends the program"), 20000);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_window"));
        m_file = m_e2e->folder(QStringLiteral("pictures")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_picture)).save(m_file));
        LMC_E2E(m_e2e->start());
    }

    // A fresh profile: the window comes up maximised and the dialog opens inside it,
    // not in a window of its own sized for the stored 800 x 600 restore size.
    void firstStartOpensTheFileDialogInside() {
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(stateBecomes(QStringLiteral("a first start maximises the window"), m_maximised));
        LMC_E2E(fileDialogInside(QStringLiteral("a first start opens the file dialog inside the window")));
        LMC_E2E(quit());
    }

    // F11 twice gives the maximised window back, and the file dialog still opens inside it.
    void fullScreenTwiceGivesBackMaximised() {
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(pictureShown(QStringLiteral("the picture shows")));
        LMC_E2E(stateBecomes(QStringLiteral("the window starts maximised"), m_maximised));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 20000));
        const QRect maximised = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->key(QStringLiteral("F11")));
        LMC_E2E(stateBecomes(QStringLiteral("F11 goes full screen"), QStringLiteral("fullscreen")));
        LMC_E2E(geometryBecomes(QStringLiteral("full screen covers the screen"), QRect(0, 0, 1920, 1080)));
        LMC_E2E(m_e2e->key(QStringLiteral("F11")));
        LMC_E2E(stateBecomes(QStringLiteral("F11 again gives the maximised window back"), m_maximised));
        LMC_E2E(geometryBecomes(QStringLiteral("the maximised window has its place again"), maximised));
        LMC_E2E(m_e2e->key(QStringLiteral("o")));
        LMC_E2E(fileDialogInside(QStringLiteral("after full screen the file dialog opens inside the window")));
        LMC_E2E(quit());
    }

    // A windowed window at its saved place: the full-screen window button there and
    // back gives it its size and place again; Delete, F2 and the zoom-level key open
    // their windows in its middle.
    void windowedAndItsSmallWindows() {
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("Ctrl+Alt+Z"), QStringLiteral("__zoomEnter")}}));
        LMC_E2E(windowedAt(m_normal));
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(geometryBecomes(QStringLiteral("the window starts at its saved place"), m_normal));
        LMC_E2E(stateBecomes(QStringLiteral("the window starts windowed"), QString()));
        LMC_E2E(pictureShown(QStringLiteral("the picture shows")));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 20000));

        // the full-screen button is the last of the row in the top-right corner, 30 px, 5 px in;
        // the row is made in the background after the picture, so it is clicked once its
        // light icon shows (the dark band above a letterboxed picture is no sign of it)
        const QPoint button = m_normal.topRight() + QPoint(-20, 20);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the full-screen button shows"), 20000, [&](const QImage &img) -> QString {
            int light = 0;
            for(int dy = -15; dy <= 15; ++dy)
                for(int dx = -15; dx <= 15; ++dx) {
                    const QRgb c = at(img, button + QPoint(dx, dy));
                    light += std::min({qRed(c), qGreen(c), qBlue(c)}) > 170;
                }
            return light >= 12 ? QString() : QStringLiteral("%1 light pixels around %2,%3").arg(light).arg(button.x()).arg(button.y());
        }));
        LMC_E2E(m_e2e->clickAt(button));
        LMC_E2E(stateBecomes(QStringLiteral("the window button goes full screen"), QStringLiteral("fullscreen")));
        LMC_E2E(geometryBecomes(QStringLiteral("full screen covers the screen"), QRect(0, 0, 1920, 1080)));
        LMC_E2E(m_e2e->clickAt(QPoint(1920 - 20, 20)));
        LMC_E2E(stateBecomes(QStringLiteral("the window button leaves full screen"), QString()));
        LMC_E2E(geometryBecomes(QStringLiteral("the window has its size and place back"), m_normal));

        const struct {
            const char *key;
            const char *title;
        } windows[] = {{"Delete", "Delete\\?"}, {"F2", "Rename file"}, {"ctrl+alt+z", "Zoom level"}};
        for(const auto &w : windows) {
            const QString what = QString::fromLatin1(w.key);
            LMC_E2E(m_e2e->pointTo(m_normal.center() + QPoint(0, 200)));
            LMC_E2E(m_e2e->key(what));
            LMC_E2E(m_e2e->until(what + QStringLiteral(" opens its window"), 20000, [&] { return m_e2e->windowNamed(QLatin1String(w.title)).isValid(); },
                                 [&] { return QStringLiteral("no window \"%1\"").arg(QLatin1String(w.title)); }));
            QRect own;
            LMC_E2E(m_e2e->until(what + QStringLiteral(": its window lies in the middle of the main window"), 10000, [&] {
                own = otherWindow();
                return own.isValid() && (own.center() - m_normal.center()).manhattanLength() <= 2;
            }, [&] { return QStringLiteral("the window is at %1, the main window at %2").arg(rectText(own), rectText(m_normal)); }));
            LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
            LMC_E2E(m_e2e->until(what + QStringLiteral(": Escape closes its window"), 10000, [&] { return !otherWindow().isValid(); },
                                 [&] { return QStringLiteral("a window at %1").arg(rectText(otherWindow())); }));
        }
        LMC_E2E(quit());
    }

    // A window of 600 x 400 is too small for the main menu's panel and for the file
    // dialog and the settings manager inside it: each opens in a window of its own, as
    // the log window always does, in front of the viewer (its middle covers the viewer's
    // picture), with the keyboard, over the viewer's middle as far as the screen allows,
    // and Escape or the window manager's close puts it away again.
    void smallWindowOpensItsWindowsInFront() {
        const QRect small(300, 200, 600, 400);
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("WindowDecoration"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(windowedAt(small));
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(geometryBecomes(QStringLiteral("the window starts at 600 x 400"), small));
        const auto pictureInSmall = [&](const QImage &img) -> QString {
            return near(at(img, small.center()), m_picture) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(img, {small.center()}));
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shows in the small window"), 60000, pictureInSmall));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the small window has the keyboard"), 20000));

        // the viewer's window other than the small main one (which may be the smaller)
        const auto ownWindow = [&] {
            for(const QRect &r : m_e2e->programWindows())
                if(r != small)
                    return r;
            return QRect();
        };
        const struct {
            const char *key;
            const char *close;
            const char *what;
        } windows[] = {{"m", "alt+F4", "the main menu"},
                       {"o", "Escape", "the file dialog"},
                       {"p", "Escape", "the settings manager"},
                       {"ctrl+alt+shift+d", "alt+F4", "the log window"}};
        for(const auto &w : windows) {
            const QString what = QString::fromLatin1(w.what);
            LMC_E2E(m_e2e->key(QString::fromLatin1(w.key)));
            QRect own;
            LMC_E2E(m_e2e->until(what + QStringLiteral(" opens a window of its own over the viewer's middle"), 20000, [&] {
                own = ownWindow();
                // as far as the work area lets it: the main menu is higher than the space above and below
                const QRect wanted(small.center() - QPoint(own.width() / 2, own.height() / 2), own.size());
                const int y = std::clamp(wanted.y(), 0, 1080 - own.height());
                return own.isValid() && qAbs(own.center().x() - small.center().x()) <= 2 && qAbs(own.y() - y) <= 40;
            }, [&] { return QStringLiteral("its window is at %1, the viewer at %2").arg(rectText(own), rectText(small)); }));
            LMC_E2E(m_e2e->waitFor(what + QStringLiteral(" in front of the viewer"), 10000, [&](const QImage &img) -> QString {
                return !near(at(img, small.center()), m_picture) ? QString()
                                                                 : QStringLiteral("the viewer's picture shows at %1").arg(describe(img, {small.center()}));
            }));
            LMC_E2E(m_e2e->until(what + QStringLiteral(" has the keyboard"), 10000, [&] { return m_e2e->activeWindow() == own; },
                                 [&] { return QStringLiteral("the active window is at %1, its window at %2").arg(rectText(m_e2e->activeWindow()), rectText(own)); }));
            LMC_E2E(m_e2e->key(QString::fromLatin1(w.close)));
            LMC_E2E(m_e2e->until(what + QStringLiteral(": its window goes"), 10000, [&] { return !ownWindow().isValid(); },
                                 [&] { return QStringLiteral("a window at %1").arg(rectText(ownWindow())); }));
            LMC_E2E(m_e2e->until(what + QStringLiteral(": the viewer has the keyboard again"), 10000, [&] { return m_e2e->activeWindow() == small; },
                                 [&] { return QStringLiteral("the active window is at %1").arg(rectText(m_e2e->activeWindow())); }));
        }
        LMC_E2E(quit());
    }

    // No frame: the root shows right above the window's top edge.
    void framelessAtSavedGeometry() {
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("WindowDecoration"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(windowedAt(m_normal));
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("frameless window at its saved geometry"), 60000, windowAt(m_normal, QStringLiteral("without frame"))));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the frameless window shows its edge"), 30000, edgeAt(m_normal)));
        m_e2e->keepShot(QStringLiteral("frameless-edge"), m_e2e->lastScreen());
    }

    // The strip runs along the whole top, also right above the status info (which
    // rests 40 px from the left, 20 px down), where a double click maximises and restores.
    void doubleClickMaximisesAndRestores() {
        // the strip comes with the elements after the first image: its cursor says it is there
        LMC_E2E(m_e2e->pointTo(m_normal.topLeft() + QPoint(200, 15)));
        LMC_E2E(m_e2e->waitForCursor(QStringLiteral("the move strip shows its arrows above the status info"), 30000, QStringLiteral("centred")));
        LMC_E2E(m_e2e->click(1, 2));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("double click on the top strip maximises"), 10000, windowAt(QRect(0, 0, 1920, 1080), QStringLiteral("maximised"))));
        LMC_E2E(m_e2e->pointTo(QPoint(200, 15)));
        LMC_E2E(m_e2e->waitForCursor(QStringLiteral("the maximised window's strip"), 10000, QStringLiteral("centred")));
        LMC_E2E(m_e2e->click(1, 2));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("double click on the top strip restores"), 10000, windowAt(m_normal, QStringLiteral("restored"))));
    }

    // a drag that begins on the strip above the status info takes the window along
    void dragAboveStatusInfoMoves() {
        const QPoint grip = m_normal.topLeft() + QPoint(200, 15);
        LMC_E2E(m_e2e->pointTo(grip));
        LMC_E2E(m_e2e->waitForCursor(QStringLiteral("the move strip above the status info"), 10000, QStringLiteral("centred")));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        LMC_E2E(m_e2e->pointTo(grip + QPoint(150, 100)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // the window manager takes over once the drag distance is passed: the window
        // follows the rest of the way, so it ends up most of the way along
        QRect moved;
        LMC_E2E(m_e2e->until(QStringLiteral("the drag moved the window"), 10000, [&] {
            moved = m_e2e->windowGeometry();
            return moved.size() == m_normal.size() && moved.x() >= m_normal.x() + 100 && moved.y() >= m_normal.y() + 60
                   && moved.x() <= m_normal.x() + 150 && moved.y() <= m_normal.y() + 100;
        }, [&] { return QStringLiteral("the window at %1, from %2 dragged by 150, 100").arg(rectText(moved), rectText(m_normal)); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the screen shows the moved window"), 10000, windowAt(moved, QStringLiteral("moved by the drag"))));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the moved window keeps its edge"), 10000, edgeAt(moved)));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestWindow)
#include "tst_window.moc"
