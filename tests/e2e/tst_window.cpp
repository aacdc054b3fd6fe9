#include "lmc_e2e.h"

#include <QSettings>

using namespace lmce2e;

// The window without its frame, under a window manager: it starts where its saved
// geometry says, and a double click on its top strip maximises and restores it. The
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
    }

    // the strip lies along the window's top, between the status info and the buttons
    void doubleClickMaximisesAndRestores() {
        // the strip comes with the elements after the first image: its cursor says it is there
        LMC_E2E(m_e2e->pointTo(QPoint(m_normal.center().x(), m_normal.top() + 20)));
        LMC_E2E(m_e2e->waitForCursor(QStringLiteral("the move strip shows its arrows"), 30000, QStringLiteral("centred")));
        LMC_E2E(m_e2e->click(1, 2));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("double click on the top strip maximises"), 10000, windowAt(QRect(0, 0, 1920, 1080), QStringLiteral("maximised"))));
        LMC_E2E(m_e2e->pointTo(QPoint(960, 20)));
        LMC_E2E(m_e2e->click(1, 2));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("double click on the top strip restores"), 10000, windowAt(m_normal, QStringLiteral("restored"))));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestWindow)
#include "tst_window.moc"
