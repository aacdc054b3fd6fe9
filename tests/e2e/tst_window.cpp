#include "lmc_e2e.h"

#include <QSettings>

using namespace lmce2e;

// The window without its frame, under a window manager: it starts where its saved
// geometry says with an edge of its own, a double click on its top strip maximises and
// restores it, and a drag there moves it, also right above the status info. The
// screen's root has a colour of its own, so the window's extent shows on the screen.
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

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_window"));
        m_file = m_e2e->folder(QStringLiteral("pictures")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_picture)).save(m_file));
        LMC_E2E(m_e2e->start());

        // a first start makes the data folder; the frame and the geometry are set while it is closed
        LMC_E2E(m_e2e->launch({m_file}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("first start shows the picture"), 60000, [this](const QImage &img) -> QString {
            return near(at(img, img.rect().center()), m_picture) ? QString()
                                                                  : QStringLiteral("expected %1 in the middle, found %2").arg(hex(m_picture), describe(img, {img.rect().center()}));
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("q")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("first start ends by its key Q"), 10000));
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("WindowDecoration"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")}}));
        QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
        geometry.setValue(QStringLiteral("mainWindowGeometry"), QRectF(m_normal));
        geometry.setValue(QStringLiteral("mainWindowMaximized"), false);
        geometry.sync();
        QCOMPARE(geometry.status(), QSettings::NoError);
    }

    // No frame: the root shows right above the window's top edge.
    void framelessAtSavedGeometry() {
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
