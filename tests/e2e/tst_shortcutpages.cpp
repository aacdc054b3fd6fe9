#include "lmc_e2e.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

using namespace lmce2e;

// The shortcut pages of the settings manager as a new user uses them, over a folder of
// three pictures of one colour ("a b;c.png" red, b.png green, c.png blue):
// - "Keyboard & Mouse", the shortcut list: a filter leaves "Go to last image", its add
//   button opens the recording overlay, F6 is saved after the overlay's countdown,
//   Ctrl+S stores it and F6 goes to the last picture at once;
// - the overlay left alone closes by itself after its 15 s and stages nothing;
// - "External Shortcuts": a new card for a script outside the search path, "%f" as its
//   flags, "quit after calling executable" and F8; F8 runs the script with the current
//   file as one argument and the viewer ends;
// - after a restart F6 still works, the card is there, and a combination bound to two
//   commands shows as a row of "Duplicate Shortcuts".
// Keys to the viewer are spaced well apart: its dispatcher drops a second internal
// command within 100 ms.
class TestShortcutPages : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28b428;
    const QRgb m_blue = 0xff2850dc;
    // the frames of rows, fields, buttons and cards; the bars above the rows of duplicates
    const QRgb m_frame = 0xff4d4d4d;
    const QRgb m_bar = 0xffa7a7a7;
    // the pages' background and the recording overlay's veil
    const QRgb m_page = 0xff222222;
    const QRgb m_veil = 0xff272727;
    const QString m_title = QStringLiteral("Settings Manager");
    QString m_folder, m_first, m_script, m_marker;
    QRect m_client;

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 30000) {
        return m_e2e->until(step, ms, ok, found);
    }

    QString clickAt(QPoint p) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(200);
        return m_e2e->click(1);
    }

    // one key, and time for it to arrive before the next
    QString press(const QString &keys) {
        LMC_E2E_RETURN(m_e2e->key(keys));
        QTest::qWait(400);
        return {};
    }

    // "commands|cycle|cycletimeout|simultaneous" stored for a combination, "" when none
    QString stored(const QString &combo) const {
        const QString connection = QStringLiteral("e2e-shortcutpeek");
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT commands, cycle, cycletimeout, simultaneous FROM shortcuts WHERE combo = ?"));
                q.addBindValue(combo);
                if(q.exec() && q.next())
                    value = QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join(
                        QLatin1Char('|'));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return value;
    }
    QString storedAs(const QString &step, const QString &combo, const QString &expected) {
        return until(step, [&] { return stored(combo) == expected; },
                     [&] { return QStringLiteral("%1 is stored as \"%2\", expected \"%3\"").arg(combo, stored(combo), expected); }, 15000);
    }

    std::function<QString(const QImage &)> showing(QRgb colour) const {
        return [this, colour](const QImage &now) -> QString {
            return near(at(now, m_client.center()), colour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        };
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_first}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(step + QStringLiteral(": the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the first picture shows"), 30000, showing(m_red)));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }
    // The manager opens in a window of its own or inside the viewer's window.
    QRect managerArea() const {
        const QRect own = managerWindow();
        return own.isValid() ? own : m_client;
    }
    bool pictureShows(const QImage &img) const {
        const QRgb c = at(img, m_client.center());
        return near(c, m_red) || near(c, m_green) || near(c, m_blue);
    }
    // the manager's page covers the middle of the screen
    bool managerShown(const QImage &img) const {
        return managerWindow().isValid() || share(img, QRect(m_client.center() - QPoint(200, 150), QSize(400, 300)), m_page, 4, 3) > 0.5;
    }
    // the manager's pages: right of its column of categories, above its buttons
    static QRect pageArea(const QRect &manager) {
        const int tabs = qBound(200, manager.width() / 4, 350);
        return QRect(manager.left() + tabs - 10, manager.top(), manager.width() - tabs, manager.height() - 60);
    }

    // The boxes on the page (rows, fields, buttons, cards): runs of the frame colour
    // along a row, at least `minWidth` long (half the page), paired top and bottom edge
    // (the next edge that starts where a top edge starts is its bottom edge; the edges
    // of fields inside a card start further right).
    QList<QRect> boxes(const QImage &img, const QRect &area, int minWidth = 0) const {
        QList<QRect> found;
        int top = -1, left = 0, right = 0;
        for(int y = area.top(); y <= area.bottom(); ++y) {
            for(const Run &r : runsAlong(img, y, {m_frame}, minWidth > 0 ? minWidth : area.width() / 2, 6)) {
                if(r.from < area.left() - 5 || r.to > area.right() + 5)
                    continue;
                if(top >= 0 && y - top > 4 && qAbs(r.from - left) <= 6) {
                    found.append(QRect(QPoint(left, top), QPoint(right, y)));
                    top = -1;
                } else if(top < 0) {
                    top = y;
                    left = r.from;
                    right = r.to;
                }
                break;
            }
        }
        return found;
    }
    // The shortcut list's filter field and the rows below it: boxes 40 px high and as
    // wide as the field, the field first.
    QList<QRect> listRows(const QImage &img, const QRect &area) const {
        QList<QRect> rows = boxes(img, area);
        rows.removeIf([](const QRect &r) { return qAbs(r.height() - 40) > 4; });
        if(rows.isEmpty())
            return rows;
        const QRect field = rows.first();
        // the rows' rounded corners and the scroll bar over their right end shorten their edges
        rows.removeIf([&](const QRect &r) { return qAbs(r.left() - field.left()) > 6 || qAbs(r.width() - field.width()) > 20; });
        return rows;
    }
    // the list: its field, and a first row right below it or below a heading
    bool listShown(const QImage &img, const QRect &area) const {
        const QList<QRect> rows = listRows(img, area);
        return rows.size() >= 2 && rows[1].top() - rows[0].bottom() >= 5 && rows[1].top() - rows[0].bottom() <= 70;
    }
    // the bars above the rows of "Duplicate Shortcuts" (and the list's headings)
    int bars(const QImage &img, const QRect &area) const {
        int count = 0, last = -100;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_bar}, area.width() / 2, 4))
                if(r.from >= area.left() - 5 && r.to <= area.right() + 5) {
                    count += y - last > 3 ? 1 : 0;
                    last = y;
                    break;
                }
        return count;
    }
    // the recording overlay's veil covers the page
    bool overlayShown(const QImage &img, const QRect &manager) const { return share(img, pageArea(manager), m_veil, 6, 2) > 0.6; }

    // P over the picture; on a loaded machine a key now and then never arrives: P again
    QString openManager(const QString &step, QRect &manager) {
        bool shown = false;
        for(int i = 0; i < 4 && !shown; ++i) {
            LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300 - 80 * i)));
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
            QDeadlineTimer dl(10000);
            while(!dl.hasExpired() && !(shown = managerShown(m_e2e->grab())))
                QTest::qWait(200);
        }
        if(!shown)
            return m_e2e->failure(step, QStringLiteral("no manager after P"));
        // the first page is drawn and has the keyboard before the keys go to it
        m_e2e->settled();
        QTest::qWait(1500);
        manager = managerArea();
        qInfo("the manager is at %s", qPrintable(rectText(manager)));
        return {};
    }

    // Ctrl+Down until the shortcut list shows (the manager keeps its page while hidden)
    QString toShortcutList(const QString &step, const QRect &manager) {
        const QRect page = pageArea(manager);
        for(int i = 0; i < 9; ++i) {
            if(i > 0)
                LMC_E2E_RETURN(press(QStringLiteral("ctrl+Down")));
            QDeadlineTimer dl(5000);
            while(!dl.hasExpired()) {
                if(listShown(m_e2e->grab(), page) && listShown(m_e2e->settled(), page))
                    return {};
                QTest::qWait(200);
            }
        }
        return m_e2e->failure(step, QStringLiteral("no page with rows of shortcuts in %1").arg(rectText(page)));
    }

    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, [&](const QImage &now) {
            return !managerWindow().isValid() && pictureShows(now) ? QString() : QStringLiteral("the manager is still there");
        }));
        return m_e2e->waitForFocus(step + QStringLiteral(": the viewer has the keyboard"), 20000);
    }

    // `text` typed into the filter field; one row remains
    QString filterTo(const QString &step, const QRect &manager, const QString &text, QRect &row) {
        const QRect page = pageArea(manager);
        const QList<QRect> rows = listRows(m_e2e->settled(), page);
        if(rows.isEmpty())
            return m_e2e->failure(step, QStringLiteral("no filter field"));
        LMC_E2E_RETURN(clickAt(rows.first().center()));
        QTest::qWait(300);
        LMC_E2E_RETURN(press(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text}));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const QList<QRect> left = listRows(now, page);
            return left.size() == 2 && listShown(now, page) ? QString() : QStringLiteral("%1 rows").arg(left.size() - 1);
        }));
        row = listRows(m_e2e->settled(), page).value(1);
        return row.isNull() ? m_e2e->failure(step, QStringLiteral("the row went")) : QString();
    }

    // the add button of a row: after its title, whose column is half the row, 200 to 350 px
    static QPoint addButton(const QRect &row) { return QPoint(row.left() + 10 + qBound(200, row.width() / 2, 350) + 10 + 10, row.center().y()); }

    QString overlayOpens(const QString &step, const QRect &manager) {
        LMC_E2E_RETURN(m_e2e->waitFor(step, 10000, [&](const QImage &now) {
            return overlayShown(now, manager) ? QString() : QStringLiteral("no overlay over %1").arg(rectText(manager));
        }));
        // it has faded in and takes the keys
        QTest::qWait(500);
        return {};
    }
    QString overlayCloses(const QString &step, const QRect &manager, int ms) {
        return m_e2e->waitFor(step, ms, [&](const QImage &now) { return overlayShown(now, manager) ? QStringLiteral("the overlay is still there") : QString(); });
    }

    // "External Shortcuts" with the button "add new external shortcut action" (40 px
    // high) and `cards` cards below it
    QString externalPage(const QString &step, const QRect &page, int cards, QList<QRect> &found) {
        const auto check = [&](const QImage &now) -> QString {
            found = boxes(now, page, 300);
            const bool ok = found.size() == cards + 1 && qAbs(found.first().height() - 40) <= 4
                            && std::all_of(found.cbegin() + 1, found.cend(), [](const QRect &r) { return r.height() > 150; });
            QStringList seen;
            for(const QRect &r : std::as_const(found))
                seen << rectText(r);
            return ok ? QString() : QStringLiteral("boxes: %1").arg(seen.isEmpty() ? QStringLiteral("none") : seen.join(QStringLiteral(", ")));
        };
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, check));
        const QString again = check(m_e2e->settled());
        return again.isEmpty() ? QString() : m_e2e->failure(step, again);
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_shortcutpages"));
        m_folder = m_e2e->folder(QStringLiteral("pics"));
        m_first = m_folder + QStringLiteral("/a b;c.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(m_folder + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_blue)).save(m_folder + QStringLiteral("/c.png")));
        // a program outside the search path: it notes its arguments
        const QString tools = m_e2e->folder(QStringLiteral("tools"));
        m_script = tools + QStringLiteral("/note-args");
        m_marker = tools + QStringLiteral("/called.txt");
        QFile s(m_script);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > '%1.part' && mv '%1.part' '%1'\n").arg(m_marker).toUtf8());
        s.close();
        QVERIFY(s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        LMC_E2E(m_e2e->start());
        // a first start makes the databases
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        QVERIFY2(stored(QStringLiteral("F6")).isEmpty() && stored(QStringLiteral("F8")).isEmpty(), "F6 or F8 is bound by default");
    }

    void recordedKeyWorksAtOnce() {
        LMC_E2E(start(QStringLiteral("start")));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("Ctrl+Down reaches \"Keyboard & Mouse\""), manager));
        QRect row;
        LMC_E2E(filterTo(QStringLiteral("the filter leaves \"Go to last image\""), manager, QStringLiteral("last image"), row));
        const QImage before = m_e2e->settled();
        LMC_E2E(clickAt(addButton(row)));
        LMC_E2E(overlayOpens(QStringLiteral("the add button opens the overlay"), manager));
        QElapsedTimer recorded;
        LMC_E2E(m_e2e->key(QStringLiteral("F6")));
        recorded.start();
        // saved by its countdown of 2 s
        LMC_E2E(overlayCloses(QStringLiteral("F6 is saved and the overlay closes"), manager, 15000));
        QVERIFY2(recorded.elapsed() > 1500, qPrintable(QStringLiteral("the overlay closed %1 ms after F6").arg(recorded.elapsed())));
        const QRect strip(addButton(row).x() + 15, row.top() + 5, row.right() - addButton(row).x() - 20, row.height() - 10);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a chip joins the row"), 10000, [&](const QImage &now) -> QString {
            const QRect c = changed(before, now, strip);
            return c.width() > 20 ? QString() : QStringLiteral("a change of %1 in %2").arg(rectText(c), rectText(strip));
        }));
        QCOMPARE(stored(QStringLiteral("F6")), QString());
        LMC_E2E(press(QStringLiteral("ctrl+s")));
        LMC_E2E(storedAs(QStringLiteral("Ctrl+S stores F6"), QStringLiteral("F6"), QStringLiteral("__goToLast|1|0|0")));
        QCOMPARE(stored(QStringLiteral("End")), QStringLiteral("__goToLast|1|0|0"));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("F6")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("F6 goes to the last picture"), 20000, showing(m_blue)));
        LMC_E2E(press(QStringLiteral("Home")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Home goes back to the first"), 20000, showing(m_red)));
    }

    void overlayClosesByItself() {
        if(stored(QStringLiteral("F6")).isEmpty())
            QSKIP("nothing was recorded");
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager again"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("the manager shows the shortcut list"), manager));
        QRect row;
        LMC_E2E(filterTo(QStringLiteral("the filter leaves \"Go to last image\" again"), manager, QStringLiteral("last image"), row));
        LMC_E2E(clickAt(addButton(row)));
        QElapsedTimer shown;
        shown.start();
        LMC_E2E(overlayOpens(QStringLiteral("the add button opens the overlay again"), manager));
        LMC_E2E(overlayCloses(QStringLiteral("the overlay closes by itself"), manager, 40000));
        qInfo("the overlay closed by itself %lld ms after the click", shown.elapsed());
        QVERIFY2(shown.elapsed() > 13000, qPrintable(QStringLiteral("the overlay closed after %1 ms").arg(shown.elapsed())));
        // nothing was staged: Escape closes without asking
        m_e2e->settled();
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager without asking")));
        QCOMPARE(stored(QStringLiteral("F6")), QStringLiteral("__goToLast|1|0|0"));
    }

    void externalProgramQuits() {
        if(m_e2e->programExitCode() != -1 || m_client.isNull())
            QSKIP("the viewer does not run");
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager for the external shortcuts"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("the manager shows the shortcut list once more"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        QList<QRect> found;
        LMC_E2E(externalPage(QStringLiteral("Ctrl+Tab shows \"External Shortcuts\" without cards"), page, 0, found));
        LMC_E2E(clickAt(found.first().center()));
        LMC_E2E(externalPage(QStringLiteral("\"add new external shortcut action\" adds a card"), page, 1, found));
        // the card's rows: executable, flags, the check box, "add shortcut"
        const QRect card = found.last();
        LMC_E2E(clickAt(QPoint(card.center().x(), card.top() + 30)));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), m_script}));
        LMC_E2E(clickAt(QPoint(card.center().x(), card.top() + 80)));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("%f")}));
        LMC_E2E(clickAt(QPoint(card.left() + 24, card.bottom() - 75)));
        QTest::qWait(500);
        LMC_E2E(clickAt(QPoint(card.left() + 60, card.bottom() - 30)));
        LMC_E2E(overlayOpens(QStringLiteral("\"add shortcut\" opens the overlay"), manager));
        LMC_E2E(m_e2e->key(QStringLiteral("F8")));
        LMC_E2E(overlayCloses(QStringLiteral("F8 is saved and the overlay closes"), manager, 15000));
        m_e2e->settled();
        LMC_E2E(press(QStringLiteral("ctrl+s")));
        LMC_E2E(storedAs(QStringLiteral("Ctrl+S stores F8"), QStringLiteral("F8"), m_script + QStringLiteral(":/:/:%f:/:/:1|1|0|0")));
        QCOMPARE(stored(QStringLiteral("F6")), QStringLiteral("__goToLast|1|0|0"));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the card")));

        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("F8")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("F8 runs the program and the viewer ends"), 30000));
        LMC_E2E(until(QStringLiteral("the program notes its arguments"), [&] { return QFileInfo::exists(m_marker); },
                      [] { return QStringLiteral("no note"); }, 15000));
        QFile note(m_marker);
        QVERIFY(note.open(QIODevice::ReadOnly));
        // the current file, its blank and semicolon included, as one argument
        QCOMPARE(QString::fromUtf8(note.readAll()), QStringLiteral("1\n") + m_first + QLatin1Char('\n'));
    }

    void keptAfterRestart() {
        if(stored(QStringLiteral("F6")).isEmpty() || stored(QStringLiteral("F8")).isEmpty())
            QSKIP("nothing was stored");
        m_e2e->stopProgram();
        // one combination for two commands, beside what the pages stored
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("F9"), QStringLiteral("__goToFirst:://::__goToLast")}}));
        LMC_E2E(start(QStringLiteral("restart")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("F6")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("after a restart F6 goes to the last picture"), 20000, showing(m_blue)));

        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager after the restart"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("Ctrl+Down reaches the shortcut list after the restart"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        QList<QRect> found;
        LMC_E2E(externalPage(QStringLiteral("\"External Shortcuts\" shows the card after the restart"), page, 1, found));
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Duplicate Shortcuts\" shows one row"), 20000, [&](const QImage &now) -> QString {
            const int n = bars(now, page);
            // the row's bar stands where its frame's top edge would be
            return n == 1 && boxes(now, page).isEmpty() ? QString() : QStringLiteral("%1 bars, %2 boxes").arg(n).arg(boxes(now, page).size());
        }));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the restart")));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestShortcutPages)
#include "tst_shortcutpages.moc"
