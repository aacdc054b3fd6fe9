#include "lmc_e2e.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lmce2e;

// The settings manager over a picture of one colour, used as a new user uses it: P
// opens it, a click on the margin slider stages an edit, Ctrl+S writes it and the
// picture shrinks from the window's edges at once; an edit left pending is neither
// written by Ctrl+Shift+S nor by a close that the user answers with "Discard". The
// settings database is read after every step.
class TestSettingsManager : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    // the slider's groove left and right of its handle, and the buttons of the question
    const QRgb m_filled = 0xff37a0e2;
    const QRgb m_groove = 0xffd8d8d8;
    const QRgb m_button = 0xff222222;
    const QString m_title = QStringLiteral("Settings Manager");
    QRect m_client;

    QString storedMargin() const {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                if(q.exec(QStringLiteral("SELECT value FROM imageview WHERE name = 'Margin'")) && q.next())
                    value = q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        return value;
    }

    QString marginStored(const QString &step, const std::function<bool(int)> &ok) {
        QDeadlineTimer dl(10000);
        QString now;
        while(!dl.hasExpired()) {
            now = storedMargin();
            if(!now.isEmpty() && ok(now.toInt()))
                return {};
            QTest::qWait(100);
        }
        return m_e2e->failure(step, QStringLiteral("the stored margin is \"%1\"").arg(now));
    }

    // the manager's own window, or nothing; the position xdotool reports may be off by
    // the frame: a little around it is searched too
    QRect managerWindow() const {
        const QRect r = m_e2e->windowNamed(m_title);
        return r.isValid() ? r.adjusted(-40, -40, 40, 40) : QRect();
    }

    // The margin slider, the page's first control: the row in the manager's upper half
    // whose runs of the groove's two colours (filled left of the handle, plain right of
    // it) are longest; the handle stands where the filled part ends.
    struct Slider {
        int left = 0, right = -1, handle = 0, y = 0;
        int length() const { return right - left; }
    };
    Slider slider(const QImage &img, const QRect &manager) const {
        Slider best;
        int most = 0;
        for(int y = manager.top(); y < manager.top() + manager.height() / 2; ++y) {
            Slider s;
            int total = 0;
            for(const Run &r : runsAlong(img, y, {m_filled, m_groove}, 3, 10)) {
                if(r.from < manager.left() || r.to > manager.right())
                    continue;
                total += r.to - r.from;
                s.left = s.right < 0 ? r.from : s.left;
                s.right = r.to;
                if(r.colour == m_filled)
                    s.handle = r.to;
            }
            s.handle = qMax(s.handle, s.left);
            s.y = y;
            if(total > most) {
                most = total;
                best = s;
            }
        }
        return most >= 60 ? best : Slider();
    }

    // the red box: the picture at its default zoom
    QRect picture(const QImage &img) const {
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        const QRect area = m_client.intersected(img.rect());
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(int x = area.left(); x <= area.right(); ++x)
                if(near(img.pixel(x, y), m_red, 16)) {
                    l = qMin(l, x);
                    r = qMax(r, x);
                    t = qMin(t, y);
                    b = qMax(b, y);
                }
        return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
    }

    QString until(const QString &step, const std::function<bool()> &ok, const QString &found) {
        QDeadlineTimer dl(30000);
        while(!dl.hasExpired()) {
            if(ok())
                return {};
            QTest::qWait(100);
        }
        return m_e2e->failure(step, found);
    }

    // P over the picture: the manager's window, found with the slider on its page
    QString open(const QString &step, QRect &manager, Slider &found) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(until(step, [&] { return (manager = managerWindow()).isValid(); }, QStringLiteral("no window \"%1\"").arg(m_title)));
        // The manager first opens at the interface pages and keeps its page while hidden:
        // "Look" is the next category's first page.
        QDeadlineTimer atLook(5000);
        while(!atLook.hasExpired() && slider(m_e2e->grab(), manager).length() <= 0)
            QTest::qWait(100);
        if(slider(m_e2e->grab(), manager).length() <= 0)
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+Down")));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the margin slider"), 30000, [&](const QImage &now) -> QString {
            found = slider(now, manager);
            return found.length() > 0 ? QString() : QStringLiteral("no slider in the manager at %1").arg(rectText(manager));
        }));
        // once the page has faded in
        found = slider(m_e2e->settled(), manager);
        return found.length() > 0 ? QString() : m_e2e->failure(step, QStringLiteral("the slider went"));
    }

    QString clickAt(QPoint p) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(150);
        return m_e2e->click(1);
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_settingsmanager"));
        LMC_E2E(m_e2e->start());
    }

    void marginAppliedAndDiscarded() {
        const QString file = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(file));
        LMC_E2E(m_e2e->launch({file}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(until(QStringLiteral("the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                      QStringLiteral("no window of the viewer wider than 1000 px")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shows"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        const QRect wide = picture(m_e2e->settled());
        QVERIFY2(wide.width() > m_client.width() - 200 || wide.height() > m_client.height() - 100, qPrintable(rectText(wide)));
        const QString before = storedMargin();

        QRect manager;
        Slider shown;
        LMC_E2E(open(QStringLiteral("P opens the manager"), manager, shown));
        // at the default of a few pixels, a click near the groove's right end stages about 90 px
        LMC_E2E(clickAt(QPoint(shown.left + shown.length() * 9 / 10, shown.y)));
        QTest::qWait(800);
        QCOMPARE(storedMargin(), before);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(marginStored(QStringLiteral("Ctrl+S writes the margin"), [](int m) { return m >= 70 && m <= 100; }));
        const int margin = storedMargin().toInt();
        QRect narrow;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shrinks from the edges"), 20000, [&](const QImage &now) -> QString {
            narrow = picture(now);
            const int in = (margin - 5) / 2;
            if(narrow.left() - wide.left() >= in && wide.right() - narrow.right() >= in && narrow.top() - wide.top() >= in
               && wide.bottom() - narrow.bottom() >= in && (narrow.center() - wide.center()).manhattanLength() <= 6)
                return QString();
            return QStringLiteral("the picture was %1, is %2").arg(rectText(wide), rectText(narrow));
        }));
        const Slider applied = slider(m_e2e->settled(), manager);
        QVERIFY2(applied.handle - applied.left > applied.length() * 2 / 3, qPrintable(QString::number(applied.handle)));

        // an edit pending: Ctrl+Shift+S writes nothing, Escape asks, "Discard" closes
        LMC_E2E(clickAt(QPoint(shown.left + shown.length() / 4, shown.y)));
        QTest::qWait(800);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+s")));
        QTest::qWait(2000);
        QCOMPARE(storedMargin().toInt(), margin);
        QCOMPARE(picture(m_e2e->settled()), narrow);
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape shows \"Unsaved changes\""), 10000, [&](const QImage &now) -> QString {
            return slider(now, manager).length() > 0 ? QStringLiteral("the page is not dimmed") : QString();
        }));
        // once faded in: three buttons in a row, Apply, Discard, Cancel
        const QPoint discard = middleOfThreeButtons(m_e2e->settled(), manager, m_button);
        if(discard.isNull())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the question's buttons"), QStringLiteral("no row of three buttons"))));
        QVERIFY(managerWindow().isValid());
        LMC_E2E(clickAt(discard));
        LMC_E2E(until(QStringLiteral("\"Discard\" closes the manager"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        QTest::qWait(1500);
        QCOMPARE(storedMargin().toInt(), margin);
        QCOMPARE(picture(m_e2e->settled()), narrow);

        // the next opening shows the stored margin, not the discarded one
        Slider again;
        LMC_E2E(open(QStringLiteral("P opens the manager again"), manager, again));
        QVERIFY2(qAbs(again.handle - applied.handle) <= 3,
                 qPrintable(QStringLiteral("the handle is at %1, it was at %2 after the margin was applied").arg(again.handle).arg(applied.handle)));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(until(QStringLiteral("Escape without an edit closes the manager"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        QCOMPARE(storedMargin().toInt(), margin);
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSettingsManager)
#include "tst_settingsmanager.moc"
