#include "lmc_e2e.h"
#include "lmc_e2e_look.h"
#include "lmc_e2e_ocr.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lmce2e;

// The settings manager over a picture of one colour, used as a new user uses it: P
// opens it, a click on the margin slider stages an edit, Ctrl+S writes it and the
// picture shrinks from the window's edges at once; an edit left pending is neither
// written by Ctrl+Shift+S nor by a close that the user answers with "Discard". Then, in
// a window of its own at a stored place: the tabs moved by clicks and keys, "compact",
// the buttons and the question's other answers, a file handed over, "auto-save", a
// restart, the main menu and the context menu; and the manager inside a main window
// large enough. The settings database is
// read after every step.
class TestSettingsManager : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    // the sliders' colours, and the buttons of the question
    const Look m_look = lookOf();
    const QRgb m_button = 0xff222222;
    // the manager's own background
    const QRgb m_face = 0xff222222;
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
    using Slider = SliderRow;
    Slider slider(const QImage &img, const QRect &manager) const {
        Slider best;
        for(int y = manager.top(); y < manager.top() + manager.height() / 2; ++y) {
            const Slider s = sliderAlong(img, y, manager, m_look);
            if(s.covered > best.covered)
                best = s;
        }
        return best.covered >= 60 ? best : Slider();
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

    // polls the screen meanwhile, so that a failure keeps the screen as it was then
    QString until(const QString &step, const std::function<bool()> &ok, const QString &found) {
        return m_e2e->until(step, 30000, ok, [&] { return found; });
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

    // The manager's face inside its window: the box of its background colour, the band of
    // the tabs and the page between the title and the bottom row.
    QRect face(const QImage &img, const QRect &window) const {
        int l = INT_MAX, r = INT_MIN;
        const QRect area = window.intersected(img.rect());
        for(int y = area.top(); y <= area.bottom(); y += 2)
            for(int x = area.left(); x <= area.right(); ++x)
                if(near(img.pixel(x, y), m_face, 2)) {
                    l = qMin(l, x);
                    r = qMax(r, x);
                }
        if(l == INT_MAX)
            return {};
        // the bottom row's buttons share the colour: top and bottom are those of the
        // longest run down the margin between the tab column and the page (the column is
        // a quarter of the manager, 200 to 350 px)
        const int x = l + qBound(200, (r - l + 1) / 4, 350) + 5;
        int best = 0, from = -1;
        for(int y = area.top(), start = -1; y <= area.bottom() + 1; ++y) {
            const bool in = y <= area.bottom() && img.valid(x, y) && near(img.pixel(x, y), m_face, 2);
            if(in && start < 0)
                start = y;
            if(!in && start >= 0) {
                if(y - start > best) {
                    best = y - start;
                    from = start;
                }
                start = -1;
            }
        }
        return best < 100 ? QRect() : QRect(l, from, r - l + 1, best);
    }

    // Places by the manager's layout: the tab rows of 40 px from the face's top, the
    // bottom row's controls below it, the page right of the 250 px tab column.
    static QPoint tabRow(const QRect &f, int row, bool sub) { return {f.left() + (sub ? 110 : 80), f.top() + 20 + 40 * row}; }
    static QPoint bottomRow(const QRect &f, int x) { return {f.left() + x, f.bottom() + 25}; }
    static QRect pageArea(const QRect &f) { return QRect(f.left() + 262, f.top() + 5, f.width() - 290, f.height() - 10); }

    // Waits until the page looks as `reference` (same) or clearly not (!same).
    QString page(const QString &step, const QImage &reference, const QRect &f, bool same) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const QRect d = changed(reference, now, pageArea(f));
            if(same ? d.isNull() : d.width() > 200)
                return {};
            return same ? QStringLiteral("the page differs at %1").arg(rectText(d)) : QStringLiteral("the page is the same (%1 changed)").arg(rectText(d));
        });
    }

    // the page once its fade has ended
    QImage settledPage() {
        QTest::qWait(400);
        return m_e2e->settled();
    }

    QString startOnRed(const QString &step) {
        const QString file = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
        if(!QFileInfo::exists(file) && !solid(QSize(1920, 1080), QColor(m_red)).save(file))
            return QStringLiteral("cannot write ") + file;
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(step + QStringLiteral(": the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             QStringLiteral("no window of the viewer wider than 1000 px")));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }


    QString stored(const QString &step, const QString &table, const QString &name, const QString &value) {
        return until(step, [&] { return m_e2e->storedSetting(table, name) == value; },
                     QStringLiteral("%1 is \"%2\", not \"%3\"").arg(name, m_e2e->storedSetting(table, name), value));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_settingsmanager"));
        LMC_E2E(m_e2e->start());
    }

    void marginAppliedAndDiscarded() {
        // a first start makes the data folder; from the next one the manager opens in a
        // window of its own, so that the picture's edges stay in sight beside it
        LMC_E2E(startOnRed(QStringLiteral("a first start")));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->popOutSettingsManager(QRect(400, 120, 1000, 800)));
        LMC_E2E(startOnRed(QStringLiteral("the picture shows")));
        const QRect wide = picture(m_e2e->settled());
        QVERIFY2(wide.width() > m_client.width() - 200 || wide.height() > m_client.height() - 100, qPrintable(rectText(wide)));
        const QString before = storedMargin();

        QRect manager;
        Slider shown;
        LMC_E2E(open(QStringLiteral("P opens the manager"), manager, shown));
        // at the default of a few pixels, a click near the groove's right end stages about 90 px
        LMC_E2E(m_e2e->clickAt(QPoint(shown.left + shown.length() * 9 / 10, shown.y)));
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
        LMC_E2E(m_e2e->clickAt(QPoint(shown.left + shown.length() / 4, shown.y)));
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
        LMC_E2E(m_e2e->clickAt(discard));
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

    // The tabs move by a click on a page or a category, and back and forth by the three
    // pairs of keys; a category remembers its page.
    void tabsMoveByClickAndKeys() {
        LMC_E2E(m_e2e->popOutSettingsManager(QRect(400, 120, 1000, 800)));
        LMC_E2E(startOnRed(QStringLiteral("the picture shows for the tabs")));
        QRect manager;
        Slider look;
        LMC_E2E(open(QStringLiteral("P opens the manager at Look"), manager, look));
        const QImage shot = settledPage();
        const QRect f = face(shot, manager);
        QVERIFY2(f.width() > 900 && f.height() > 600, qPrintable(rectText(f)));

        // Image view is open: its pages below it, the first "Look", the second "Interaction"
        LMC_E2E(m_e2e->clickAt(tabRow(f, 3, true)));
        LMC_E2E(page(QStringLiteral("a click on the second page's tab shows it"), shot, f, false));
        LMC_E2E(m_e2e->clickAt(tabRow(f, 2, true)));
        LMC_E2E(page(QStringLiteral("a click on Look's tab shows it again"), shot, f, true));
        // "Interface" first, then "Image view" below its eleven pages
        LMC_E2E(m_e2e->clickAt(tabRow(f, 0, false)));
        LMC_E2E(page(QStringLiteral("a click on Interface shows its page"), shot, f, false));
        LMC_E2E(m_e2e->clickAt(tabRow(f, 12, false)));
        LMC_E2E(page(QStringLiteral("a click on Image view shows Look, its page"), shot, f, true));

        // the pointer rests on the tab column's empty foot
        LMC_E2E(m_e2e->pointTo(QPoint(f.left() + 120, f.bottom() - 80)));
        const QList<QPair<QString, QString>> pairs = {{QStringLiteral("ctrl+Tab"), QStringLiteral("ctrl+shift+Tab")},
                                                      {QStringLiteral("alt+Down"), QStringLiteral("alt+Up")},
                                                      {QStringLiteral("ctrl+Down"), QStringLiteral("ctrl+Up")}};
        for(const auto &[forth, back] : pairs) {
            LMC_E2E(m_e2e->key(forth));
            LMC_E2E(page(forth + QStringLiteral(" leaves Look"), shot, f, false));
            LMC_E2E(m_e2e->key(back));
            LMC_E2E(page(back + QStringLiteral(" comes back to Look"), shot, f, true));
        }

        // "compact" folds the help texts at once: the slider moves up, and back
        LMC_E2E(m_e2e->clickAt(bottomRow(f, 123)));
        LMC_E2E(stored(QStringLiteral("\"compact\" is stored at once"), QStringLiteral("general"), QStringLiteral("CompactSettings"), QStringLiteral("1")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the help text above the slider folds"), 20000, [&](const QImage &now) -> QString {
            const Slider s = slider(now, manager);
            return s.length() > 0 && s.y < look.y - 40 ? QString() : QStringLiteral("the slider is at y %1, was at %2").arg(s.y).arg(look.y);
        }));
        LMC_E2E(m_e2e->clickAt(bottomRow(f, 123)));
        LMC_E2E(stored(QStringLiteral("\"compact\" off is stored at once"), QStringLiteral("general"), QStringLiteral("CompactSettings"), QStringLiteral("0")));
        LMC_E2E(page(QStringLiteral("the help texts unfold"), shot, f, true));
        m_e2e->stopProgram();
    }

    // "Apply changes" lights up on an edit and writes it; "Close" with an edit asks:
    // "Cancel" keeps the edit and the manager, "Apply" writes and closes; a file handed
    // to the running program closes the manager without writing.
    void buttonsAndTheQuestion() {
        LMC_E2E(startOnRed(QStringLiteral("the picture shows for the buttons")));
        QRect manager;
        Slider shown;
        LMC_E2E(open(QStringLiteral("P opens the manager for the buttons"), manager, shown));
        const QImage unlit = settledPage();
        const QRect f = face(unlit, manager);
        const QRect buttons(f.left() + 250, f.bottom() + 5, 420, 40);
        const QString before = storedMargin();
        const auto around = [](double fraction) { return [fraction](int m) { return qAbs(m - fraction * 100) <= 15; }; };
        const auto spot = [&](double fraction) { return QPoint(shown.left + qRound(shown.length() * fraction), shown.y); };
        // away from the margin stored before
        const double first = shown.handle > shown.left + shown.length() / 2 ? 0.25 : 0.9;

        LMC_E2E(m_e2e->clickAt(spot(first)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("an edit lights up \"Apply changes\""), 20000, [&](const QImage &now) -> QString {
            const QRect d = changed(unlit, now, buttons);
            return d.width() > 60 ? QString() : QStringLiteral("the buttons changed at %1 only").arg(rectText(d));
        }));
        QCOMPARE(storedMargin(), before);
        LMC_E2E(m_e2e->clickAt(bottomRow(f, 373)));
        LMC_E2E(marginStored(QStringLiteral("\"Apply changes\" writes the margin"), around(first)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the buttons go dim again"), 20000, [&](const QImage &now) -> QString {
            const QRect d = changed(unlit, now, buttons);
            return d.isNull() ? QString() : QStringLiteral("the buttons still differ at %1").arg(rectText(d));
        }));
        const int applied = storedMargin().toInt();

        // an edit, then "Close": the question; "Cancel" keeps both
        LMC_E2E(m_e2e->clickAt(spot(0.6)));
        QTest::qWait(800);
        const Slider edited = slider(m_e2e->settled(), manager);
        LMC_E2E(m_e2e->clickAt(bottomRow(f, 666)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Close\" shows \"Unsaved changes\""), 10000, [&](const QImage &now) -> QString {
            return slider(now, manager).length() > 0 ? QStringLiteral("the page is not dimmed") : QString();
        }));
        QList<QPoint> answers = threeButtons(m_e2e->settled(), manager, m_button);
        if(answers.size() != 3)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the question's buttons after Close"), QStringLiteral("no row of three buttons"))));
        LMC_E2E(m_e2e->clickAt(answers[2]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Cancel\" keeps the manager and the edit"), 10000, [&](const QImage &now) -> QString {
            const Slider s = slider(now, manager);
            return s.length() > 0 && qAbs(s.handle - edited.handle) <= 3 ? QString() : QStringLiteral("the handle is at %1, was edited to %2").arg(s.handle).arg(edited.handle);
        }));
        QTest::qWait(1000);
        QVERIFY(managerWindow().isValid());
        QCOMPARE(storedMargin().toInt(), applied);

        // Escape asks again; "Apply" writes and closes. The pointer leaves "Cancel",
        // whose hover would tint it.
        LMC_E2E(m_e2e->pointTo(QPoint(f.left() + 120, f.bottom() - 40)));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape shows the question"), 10000, [&](const QImage &now) -> QString {
            return slider(now, manager).length() > 0 ? QStringLiteral("the page is not dimmed") : QString();
        }));
        answers = threeButtons(m_e2e->settled(), manager, m_button);
        if(answers.size() != 3)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the question's buttons after Escape"), QStringLiteral("no row of three buttons"))));
        LMC_E2E(m_e2e->clickAt(answers[0]));
        LMC_E2E(marginStored(QStringLiteral("\"Apply\" writes the edit"), around(0.6)));
        LMC_E2E(until(QStringLiteral("\"Apply\" closes the manager"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        const int second = storedMargin().toInt();

        // an edit pending, and a file handed over by a second start
        LMC_E2E(open(QStringLiteral("P opens the manager before a file comes"), manager, shown));
        LMC_E2E(m_e2e->clickAt(spot(first)));
        QTest::qWait(800);
        const QString other = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/blue.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(0, 0, 200)).save(other));
        LMC_E2E(m_e2e->second({other}));
        LMC_E2E(until(QStringLiteral("a file handed over closes the manager"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the file handed over shows"), 20000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), qRgb(0, 0, 200)) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        QTest::qWait(1000);
        QCOMPARE(storedMargin().toInt(), second);
        m_e2e->stopProgram();
    }

    // "auto-save" writes each edit at once; the margin stays after a restart.
    void autoSaveAndRestart() {
        LMC_E2E(startOnRed(QStringLiteral("the picture shows for auto-save")));
        QRect manager;
        Slider shown;
        LMC_E2E(open(QStringLiteral("P opens the manager for auto-save"), manager, shown));
        const QRect f = face(settledPage(), manager);
        LMC_E2E(m_e2e->clickAt(bottomRow(f, 24)));
        LMC_E2E(stored(QStringLiteral("\"auto-save\" is stored at once"), QStringLiteral("general"), QStringLiteral("AutoSaveSettings"), QStringLiteral("1")));
        // away from the 60 px the buttons' check left
        const int clickX = shown.left + shown.length() * 3 / 10;
        LMC_E2E(m_e2e->clickAt(QPoint(clickX, shown.y)));
        LMC_E2E(marginStored(QStringLiteral("the edit is written at once"), [](int m) { return m >= 15 && m <= 45; }));
        const int margin = storedMargin().toInt();
        // the value is stored before the window draws the handle at its new place
        Slider saved;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the handle follows the click"), 10000, [&](const QImage &now) -> QString {
            saved = slider(now, manager);
            return saved.length() > 0 && qAbs(saved.handle - clickX) <= 12
                       ? QString()
                       : QStringLiteral("the handle is at %1, the click was at %2").arg(saved.handle).arg(clickX);
        }));
        // nothing pending: Escape closes without a question
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(until(QStringLiteral("Escape closes the auto-saved manager"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        m_e2e->stopProgram();

        LMC_E2E(startOnRed(QStringLiteral("the picture shows after a restart")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the margin is kept after a restart"), 20000, [&](const QImage &now) -> QString {
            const QRect p = picture(now);
            const int in = (margin - 5) / 2;
            return p.left() - m_client.left() >= in && m_client.right() - p.right() >= in && p.top() - m_client.top() >= in
                           && m_client.bottom() - p.bottom() >= in
                       ? QString()
                       : QStringLiteral("the picture is %1 in %2").arg(rectText(p), rectText(m_client));
        }));
        Slider again;
        LMC_E2E(open(QStringLiteral("P opens the manager after the restart"), manager, again));
        QVERIFY2(qAbs(again.handle - saved.handle) <= 3, qPrintable(QStringLiteral("the handle is at %1, was at %2").arg(again.handle).arg(saved.handle)));
        m_e2e->stopProgram();
    }

    // The main menu's "Settings" and the context menu's "Open settings manager" (under
    // "Manage Lumento", the menu's last row, the entry before "Quit") open the manager.
    void openedFromTheMenus() {
        // the menus' rows as the program has them without extensions: an enabled one adds
        // its own (the shipped upload would start at a wrong click)
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), QString(), QStringLiteral("list")}}));
        LMC_E2E(startOnRed(QStringLiteral("the picture shows for the menus")));
        // the menu hides once the pointer moves outside it: the pointer waits where it
        // will show, away from the edge that shows it by itself
        const QRect right(m_client.right() - 600, m_client.top() + 40, 600, m_client.height() - 80);
        LMC_E2E(m_e2e->pointTo(QPoint(m_client.right() - 250, m_client.center().y())));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        QRect menu;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("M shows the main menu"), 20000, [&](const QImage &now) -> QString {
            menu = foreground(now, right, m_red, 40);
            return menu.width() > 300 && menu.height() > 600 ? QString() : QStringLiteral("the main menu is %1").arg(rectText(menu));
        }));
        const QImage shown = m_e2e->settled();
        menu = foreground(shown, right, m_red, 40);
        // the row by its text: rows above it come and go with what the build offers
        const QRect settingsRow = lmce2e::textAt(shown, menu, QStringLiteral("Settings"));
        QVERIFY2(settingsRow.isValid(), qPrintable(m_e2e->failure(QStringLiteral("the main menu's \"Settings\" row"),
                                                                    QStringLiteral("the menu reads \"%1\"").arg(lmce2e::textIn(shown, menu)))));
        LMC_E2E(m_e2e->clickAt(settingsRow.center()));
        LMC_E2E(until(QStringLiteral("\"Settings\" opens the manager"), [&] { return managerWindow().isValid(); },
                      QStringLiteral("no window \"%1\"").arg(m_title)));
        QTest::qWait(1000);
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(until(QStringLiteral("Escape closes the manager opened from the main menu"), [&] { return !managerWindow().isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(m_title)));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the main window has the keyboard again"), 20000));
        LMC_E2E(m_e2e->pointTo(m_client.center() - QPoint(400, 0)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the main menu hides"), 20000, [&](const QImage &now) -> QString {
            const QRect b = foreground(now, right, m_red, 40);
            // the dark band beside a picture with a margin stays
            return b.width() < 200 ? QString() : QStringLiteral("the main menu is still %1").arg(rectText(b));
        }));

        const QPoint at = m_client.center() - QPoint(300, 300);
        LMC_E2E(m_e2e->pointTo(at));
        QTest::qWait(300);
        LMC_E2E(m_e2e->click(3));
        const QRect below(at, QSize(500, 500));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a right click shows the context menu"), 20000, [&](const QImage &now) -> QString {
            menu = foreground(now, below, m_red, 40);
            return menu.width() > 150 && menu.height() > 150 ? QString() : QStringLiteral("the context menu is %1").arg(rectText(menu));
        }));
        menu = foreground(m_e2e->settled(), below, m_red, 40);
        // along the last row into its submenu, as a hand does
        LMC_E2E(m_e2e->pointTo(QPoint(menu.left() + 40, menu.bottom() - 16)));
        LMC_E2E(m_e2e->pointTo(QPoint(menu.right() - 30, menu.bottom() - 16)));
        const QRect beside(menu.right() + 2, menu.bottom() - 60, 400, 300);
        QRect sub;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Manage Lumento\" opens its submenu"), 20000, [&](const QImage &now) -> QString {
            sub = foreground(now, beside, m_red, 40);
            return sub.width() > 150 && sub.height() > 80 ? QString() : QStringLiteral("the submenu is %1").arg(rectText(sub));
        }));
        sub = foreground(m_e2e->settled(), beside, m_red, 40);
        LMC_E2E(m_e2e->pointTo(QPoint(sub.left() + 40, menu.bottom() - 16)));
        LMC_E2E(m_e2e->clickAt(QPoint(sub.left() + 80, sub.bottom() - 16 - 32)));
        LMC_E2E(until(QStringLiteral("\"Open settings manager\" opens the manager"), [&] { return managerWindow().isValid(); },
                      QStringLiteral("no window \"%1\"").arg(m_title)));
        m_e2e->stopProgram();
    }

    // With "interfacePopoutSettingsManager" the manager opens in its own window at its
    // stored geometry; without it, it stays inside a main window large enough for it.
    void insideTheWindowOrItsOwn() {
        const QRect wanted(300, 120, 1150, 850);
        LMC_E2E(m_e2e->popOutSettingsManager(wanted));
        LMC_E2E(startOnRed(QStringLiteral("the picture shows with the manager popped out")));
        LMC_E2E(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E(m_e2e->key(QStringLiteral("p")));
        QRect own;
        LMC_E2E(until(QStringLiteral("P opens the manager in its own window"), [&] { return (own = m_e2e->windowNamed(m_title)).isValid(); },
                      QStringLiteral("no window \"%1\"").arg(m_title)));
        LMC_E2E(until(QStringLiteral("the manager's window has its stored size and place"), [&] {
            own = m_e2e->windowNamed(m_title);
            return own.size() == wanted.size() && (own.topLeft() - wanted.topLeft()).manhattanLength() <= 60;
        }, QStringLiteral("the window is not at the stored %1").arg(rectText(wanted))));
        m_e2e->stopProgram();

        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutSettingsManager"), QStringLiteral("0"), QStringLiteral("bool")}}));
        {
            QSettings file(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
            file.setValue(QStringLiteral("mainWindowGeometry"), QRectF(0, 0, 1900, 1040));
            file.sync();
            QCOMPARE(file.status(), QSettings::NoError);
        }
        LMC_E2E(startOnRed(QStringLiteral("the picture shows in a large window")));
        LMC_E2E(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E(m_e2e->key(QStringLiteral("p")));
        QRect inside;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("P opens the manager inside the window"), 30000, [&](const QImage &now) -> QString {
            inside = face(now, m_client);
            return inside.width() > 900 && inside.height() > 600 ? QString() : QStringLiteral("the manager's face is %1").arg(rectText(inside));
        }));
        QTest::qWait(1500);
        QVERIFY2(!m_e2e->windowNamed(m_title).isValid(), "the manager has a window of its own");
        QVERIFY2(m_client.contains(inside), qPrintable(rectText(inside)));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSettingsManager)
#include "tst_settingsmanager.moc"
