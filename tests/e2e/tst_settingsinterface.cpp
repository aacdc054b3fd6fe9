#include "lmc_e2e.h"

using namespace lmce2e;

// The accent colour page as a new user meets it: P opens the manager, the page is
// reached by Ctrl+Tab, hovering "light blue" tints the whole manager and leaving it
// brings the stored colour back; a click and Ctrl+S store "#a4a4ff" and the manager
// stays light blue.
class TestSettingsInterface : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_lightBlue = 0xffa4a4ff;
    const QString m_title = QStringLiteral("Settings Manager");
    QRect m_client;

    QString stored(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found) {
        return m_e2e->until(step, 30000, ok, found);
    }

    QRect managerWindow() const { return m_e2e->windowNamed(m_title); }

    // The middle of a swatch: the row inside the manager holding the longest run of
    // the colour, at least a swatch wide.
    QPoint swatch(const QImage &img, const QRect &manager, QRgb colour) const {
        QPoint best;
        int longest = 0;
        for(int y = manager.top(); y < manager.bottom(); y += 2)
            for(const Run &r : runsAlong(img, y, {colour}, 80, 6))
                if(r.from >= manager.left() && r.to <= manager.right() && r.to - r.from > longest && r.to - r.from < 110) {
                    longest = r.to - r.from;
                    best = QPoint((r.from + r.to) / 2, y);
                }
        return best;
    }

    // Where the manager shows its own colour and nothing reacts to the pointer: the
    // page's empty lower right, below the colours (the tab column's entries light up
    // under the pointer, and the interface category lists all its pages).
    static QPoint quietSpot(const QRect &manager) { return QPoint(manager.right() - 150, manager.bottom() - 130); }
    QRgb managerColour(const QImage &img, const QRect &manager) const { return at(img, quietSpot(manager)); }
    static bool bluish(QRgb c) { return qBlue(c) > qRed(c) + 20 && qBlue(c) > qGreen(c) + 20; }

    // P, and Ctrl+Tab page by page until the page with the swatch of `colour` shows;
    // every key must move the manager on
    QString openAccentPage(const QString &step, QRect &manager, QPoint &found, QRgb colour) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        // in a window of its own, or over the viewer's when that is large enough
        LMC_E2E_RETURN(until(step + QStringLiteral(": P opens the manager"), [&] {
            manager = managerWindow();
            if(!manager.isValid() && !near(at(m_e2e->grab(), m_client.center()), m_red))
                manager = m_client;
            return manager.isValid();
        }, [&] { return QStringLiteral("no window \"%1\" and the picture still shows after P").arg(m_title); }));
        // the manager keeps its page while hidden: it may be open at the colours already
        for(int tab = 0; tab <= 6; ++tab) {
            // the page draws after the manager shows
            QDeadlineTimer dl(5000);
            while(!dl.hasExpired() && (found = swatch(m_e2e->grab(), manager, colour)).isNull())
                QTest::qWait(100);
            const QImage page = m_e2e->settled();
            if(!(found = swatch(page, manager, colour)).isNull())
                return {};
            // the column of pages frames the next one (a field's cursor blinks on the page)
            const QRect column(manager.left(), manager.top() + 56, qBound(200, manager.width() / 4, 350), manager.height() - 128);
            LMC_E2E_RETURN(m_e2e->keyChanging(step + QStringLiteral(": Ctrl+Tab shows the next page"), QStringLiteral("ctrl+Tab"), page, column));
        }
        return m_e2e->failure(step, QStringLiteral("no page with a swatch of %1 after six Ctrl+Tab").arg(hex(colour)));
    }

    QString waitClosed(const QString &step) {
        return until(step, [&] { return !managerWindow().isValid() && near(at(m_e2e->grab(), m_client.center()), m_red); },
                     [&] { return QStringLiteral("the manager is still there"); });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_settingsinterface"));
        LMC_E2E(m_e2e->start());
    }

    void accentPreviewAndApply() {
        const QString file = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(file));
        LMC_E2E(m_e2e->launch({file}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(until(QStringLiteral("the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                      [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shows"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        QTest::qWait(1500);

        QRect manager;
        QPoint blue;
        LMC_E2E(openAccentPage(QStringLiteral("P and Ctrl+Tab show the accent colours"), manager, blue, m_lightBlue));
        const QRgb plain = managerColour(m_e2e->settled(), manager);
        QVERIFY2(!bluish(plain), qPrintable(hex(plain)));

        // hovering previews, leaving brings the stored colour back
        LMC_E2E(m_e2e->pointTo(blue));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("hovering \"light blue\" tints the manager"), 10000, [&](const QImage &now) -> QString {
            const QRgb c = managerColour(now, manager);
            return bluish(c) ? QString() : QStringLiteral("the manager is %1").arg(hex(c));
        }));
        LMC_E2E(m_e2e->pointTo(quietSpot(manager)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("leaving the swatch brings the stored colour back"), 10000, [&](const QImage &now) -> QString {
            const QRgb c = managerColour(now, manager);
            return near(c, plain, 8) ? QString() : QStringLiteral("the manager is %1, it was %2").arg(hex(c), hex(plain));
        }));

        // a click and Ctrl+S store it
        LMC_E2E(m_e2e->clickAt(blue));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("Ctrl+S stores light blue"), [&] { return stored(QStringLiteral("interface"), QStringLiteral("AccentColor")) == QStringLiteral("#a4a4ff"); },
                      [&] { return QStringLiteral("the stored accent is \"%1\"").arg(stored(QStringLiteral("interface"), QStringLiteral("AccentColor"))); }));
        LMC_E2E(m_e2e->pointTo(quietSpot(manager)));
        QTest::qWait(1000);
        const QRgb tinted = managerColour(m_e2e->settled(), manager);
        QVERIFY2(bluish(tinted), qPrintable(hex(tinted)));

        // nothing pending: Escape closes without asking
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(waitClosed(QStringLiteral("Escape closes the manager")));
        QCOMPARE(stored(QStringLiteral("interface"), QStringLiteral("AccentColor")), QStringLiteral("#a4a4ff"));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSettingsInterface)
#include "tst_settingsinterface.moc"
