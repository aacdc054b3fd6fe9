#include "lmc_e2e_shortcutpages.h"

#include <QMap>

// Recording combinations for external programs as a new user does it, over a folder of
// three pictures of one colour ("a b;c.png" red, b.png green, c.png blue), with F7
// bound beforehand to a script outside the search path with "%f" as its flags:
// - "External Shortcuts" shows the script as one card; its "add shortcut" opens the
//   overlay, counting down; Ctrl+Alt+Shift+R is refused and stops the count; F6,
//   Escape, Ctrl with the keypad's plus and a right-button stroke down then right are
//   each saved 2 s after they are made; "Apply changes" writes exactly those four for
//   the script and touches no other row; 15 s without input close the overlay with
//   nothing staged; F6 then runs the script with the current file as one argument;
// - "Duplicate Shortcuts" lists Esc, now bound to "__open" and the script: run all at
//   once with the script dragged first, and one Esc runs both;
// - a second card whose program is picked through "...", with "quit after calling
//   executable" and F8: F8 runs it and the viewer ends;
// - after a restart both pages show what was stored; the sibling settings of the
//   shortcut list show a stored levels-down of 25 at the slider's end, 20, and moving
//   "levels up" writes it at once, leaving the 25.
class TestShortcutRecording : public LMCE2EShortcutPages {
    Q_OBJECT

    QString m_script, m_marker, m_tool, m_toolMarker, m_command;
    QMap<QString, QString> m_before;

    // what a user would look at, kept beside the failures' screenshots
    // the band of the overlay's buttons ("Save", "Cancel"): its lowest fifth
    static QRect buttonBand(const QRect &manager) {
        const QRect page = pageArea(manager);
        return QRect(page.left(), page.top() + page.height() * 4 / 5, page.width(), page.height() / 5);
    }
    // the overlay's middle, where the recording and the messages show
    static QRect middleBand(const QRect &manager) {
        const QRect page = pageArea(manager);
        return QRect(page.left(), page.top() + page.height() / 4, page.width(), page.height() / 2);
    }

    // the count on the buttons goes on: their band changes within two seconds
    QString counting(const QString &step, const QRect &manager) {
        const QImage first = m_e2e->grab();
        return m_e2e->waitFor(step, 2500, [&](const QImage &now) -> QString {
            const QRect c = changed(first, now, buttonBand(manager));
            return c.width() > 5 ? QString() : QStringLiteral("the buttons stay as they were");
        });
    }

    // the first card's "add shortcut", found again: the legend of doubled combinations
    // above the cards can push them down
    QString addOnCard(const QString &step, const QRect &manager, int cards, int which) {
        QList<QRect> found;
        LMC_E2E_RETURN(externalPage(step + QStringLiteral(": the cards"), pageArea(manager), cards, found));
        const QRect card = found.value(1 + which);
        LMC_E2E_RETURN(clickAt(QPoint(card.left() + 60, card.bottom() - 30)));
        return overlayOpens(step, manager);
    }

    // One recording saved by the overlay's own 2 s, counted from the last input: a
    // key, or a stroke's last movement (its release does not count). The scene's timers
    // run ahead of the clock under Xvfb (see the 15 s below): 2 s can pass in 1.4.
    QString savedAfterTwo(const QString &step, const QRect &manager) {
        QElapsedTimer made;
        made.start();
        return savedAfterTwo(step, manager, made);
    }
    QString savedAfterTwo(const QString &step, const QRect &manager, const QElapsedTimer &made) {
        LMC_E2E_RETURN(overlayCloses(step, manager, 15000));
        if(made.elapsed() < 1000)
            return m_e2e->failure(step, QStringLiteral("the overlay closed %1 ms after the input").arg(made.elapsed()));
        m_e2e->settled();
        return {};
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_shortcutrecording"));
        const QString folder = m_e2e->folder(QStringLiteral("pics"));
        m_first = folder + QStringLiteral("/a b;c.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(folder + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_blue)).save(folder + QStringLiteral("/c.png")));
        // two programs outside the search path: each notes its arguments
        const QString tools = m_e2e->folder(QStringLiteral("tools"));
        const auto noting = [](const QString &path, const QString &note) {
            QFile s(path);
            if(!s.open(QIODevice::WriteOnly))
                return false;
            s.write(QStringLiteral("#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > '%1.part' && mv '%1.part' '%1'\n").arg(note).toUtf8());
            s.close();
            return s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        m_script = tools + QStringLiteral("/note-args");
        m_marker = tools + QStringLiteral("/called.txt");
        m_tool = tools + QStringLiteral("/quit-tool");
        m_toolMarker = tools + QStringLiteral("/tool-called.txt");
        QVERIFY(noting(m_script, m_marker));
        QVERIFY(noting(m_tool, m_toolMarker));
        m_command = m_script + QStringLiteral(":/:/:%f:/:/:0");
        LMC_E2E(m_e2e->start());
        // a first start makes the databases
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        for(const QString &combo : {QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8"), QStringLiteral("Ctrl+Keypad++"),
                                    QStringLiteral("Right Button+SE")})
            QVERIFY2(stored(combo).isEmpty(), qPrintable(combo + QStringLiteral(" is bound by default")));
        QCOMPARE(stored(QStringLiteral("Esc")), QStringLiteral("__open|1|0|0"));
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("F7"), m_command}}));
        m_before = allRows();
    }

    void recordedForTheCard() {
        LMC_E2E(start(QStringLiteral("start")));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("Ctrl+Down reaches \"Keyboard & Mouse\""), manager));
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        QList<QRect> found;
        LMC_E2E(externalPage(QStringLiteral("\"External Shortcuts\" shows F7's script as one card"), pageArea(manager), 1, found));
        const QImage unlit = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("01-external-one-card"), unlit);

        // waiting: "Cancel (15)" counts down
        LMC_E2E(addOnCard(QStringLiteral("\"add shortcut\" opens the overlay"), manager, 1, 0));
        m_e2e->keepShot(QStringLiteral("02-overlay-waiting"), m_e2e->grab());
        LMC_E2E(counting(QStringLiteral("the overlay counts down"), manager));

        // refused: the reserved box, and the count stops
        const QImage waiting = m_e2e->settled();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+shift+r")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Ctrl+Alt+Shift+R shows the reserved box"), 10000, [&](const QImage &now) -> QString {
            const QRect c = changed(waiting, now, middleBand(manager));
            return c.width() > 200 && c.height() > 40 ? QString() : QStringLiteral("the middle changed at %1").arg(rectText(c));
        }));
        QTest::qWait(1500);
        const QImage refused = m_e2e->grab();
        m_e2e->keepShot(QStringLiteral("03-overlay-refused"), refused);
        // the box's two sentences (close enough to count as one) above the three lines of the combination
        const int refusedLines = textLines(refused, middleBand(manager));
        qInfo("the refusal shows %d lines of text", refusedLines);
        if(refusedLines < 4)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the reserved box shows"), QStringLiteral("%1 lines of text").arg(refusedLines))));
        QTest::qWait(2500);
        {
            const QImage later = m_e2e->grab();
            const QRect c = changed(refused, later, buttonBand(manager));
            if(!c.isNull())
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the refusal stops the count"), QStringLiteral("the buttons changed at %1").arg(rectText(c)))));
            if(!overlayShown(later, manager))
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the refusal keeps the overlay"), QStringLiteral("it closed"))));
        }

        // complete: F6 replaces the refused combination and is saved 2 s later
        LMC_E2E(m_e2e->key(QStringLiteral("F6")));
        QTest::qWait(300);
        m_e2e->keepShot(QStringLiteral("04-overlay-complete"), m_e2e->grab());
        LMC_E2E(savedAfterTwo(QStringLiteral("F6 is saved"), manager));

        // Escape is recorded: the manager stays
        LMC_E2E(addOnCard(QStringLiteral("\"add shortcut\" opens the overlay for Escape"), manager, 1, 0));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(savedAfterTwo(QStringLiteral("Escape is saved"), manager));
        if(!managerShown(m_e2e->grab()))
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the manager stays after Escape"), QStringLiteral("it closed"))));

        LMC_E2E(addOnCard(QStringLiteral("\"add shortcut\" opens the overlay for the keypad"), manager, 1, 0));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+KP_Add")));
        LMC_E2E(savedAfterTwo(QStringLiteral("Ctrl with the keypad's plus is saved"), manager));

        // a right-button stroke: down, then right
        LMC_E2E(addOnCard(QStringLiteral("\"add shortcut\" opens the overlay for a stroke"), manager, 1, 0));
        const QPoint from = middleBand(manager).center() - QPoint(100, 100);
        LMC_E2E(m_e2e->pointTo(from));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("3")}));
        QTest::qWait(200);
        LMC_E2E(m_e2e->pointTo(from + QPoint(0, 80)));
        QTest::qWait(200);
        LMC_E2E(m_e2e->pointTo(from + QPoint(80, 80)));
        QElapsedTimer moved;
        moved.start();
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("3")}));
        LMC_E2E(savedAfterTwo(QStringLiteral("the stroke is saved"), manager, moved));
        m_e2e->keepShot(QStringLiteral("05-external-staged"), m_e2e->settled());
        QCOMPARE(allRows(), m_before);

        LMC_E2E(apply(QStringLiteral("Apply changes"), manager, unlit));
        LMC_E2E(storedAs(QStringLiteral("\"Apply changes\" stores F6"), QStringLiteral("F6"), m_command + QStringLiteral("|1|0|0")));
        QMap<QString, QString> expected = m_before;
        expected.insert(QStringLiteral("F6"), m_command + QStringLiteral("|1|0|0"));
        expected.insert(QStringLiteral("Ctrl+Keypad++"), m_command + QStringLiteral("|1|0|0"));
        expected.insert(QStringLiteral("Right Button+SE"), m_command + QStringLiteral("|1|0|0"));
        expected.insert(QStringLiteral("Esc"), QStringLiteral("__open:://::") + m_command + QStringLiteral("|1|0|0"));
        const QMap<QString, QString> after = allRows();
        for(auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(expected.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1 is stored as \"%2\", expected \"%3\"").arg(it.key(), it.value(), expected.value(it.key()))));
        QCOMPARE(after.size(), expected.size());

        // 15 s without input: the overlay closes by itself and stages nothing, so the
        // bottom buttons stay as "Apply changes" left them
        const QRect buttons(manager.left(), manager.bottom() - 50, manager.width(), 50);
        const QImage applied = m_e2e->settled();
        LMC_E2E(addOnCard(QStringLiteral("\"add shortcut\" opens the overlay to wait"), manager, 1, 0));
        QElapsedTimer waited;
        waited.start();
        LMC_E2E(overlayCloses(QStringLiteral("15 s without input close the overlay"), manager, 25000));
        // The scene's timers count in its animation time, which runs ahead of the clock
        // under Xvfb while frames are drawn without a vertical sync (15 s in about 10.5);
        // closing before 8 s would be no countdown of 15.
        if(waited.elapsed() < 8000)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the overlay waits 15 s"), QStringLiteral("it closed after %1 ms").arg(waited.elapsed()))));
        {
            // a lit label changes rows of text; a frame line of 2 px is focus, not an edit
            const QRect c = changed(applied, m_e2e->settled(), buttons);
            if(c.height() > 8)
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the closed overlay stages nothing"), QStringLiteral("the buttons changed at %1").arg(rectText(c)))));
        }
        QCOMPARE(allRows(), after);

        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        QFile::remove(m_marker);
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("F6")));
        LMC_E2E(until(QStringLiteral("F6 runs the script"), [&] { return QFileInfo::exists(m_marker); }, [] { return QStringLiteral("no note"); }, 15000));
        QFile note(m_marker);
        QVERIFY(note.open(QIODevice::ReadOnly));
        // the current file, its blank and semicolon included, as one argument
        QCOMPARE(QString::fromUtf8(note.readAll()), QStringLiteral("1\n") + m_first + QLatin1Char('\n'));
        QTest::qWait(1000);
        QCOMPARE(m_e2e->programExitCode(), -1);
    }

    void duplicateRunsAll() {
        if(!stored(QStringLiteral("Esc")).contains(m_script) || m_e2e->programExitCode() != -1)
            QSKIP("Esc was not recorded");
        QRect manager;
        // the manager opens again on the page it showed last, "External Shortcuts"
        LMC_E2E(openManager(QStringLiteral("P opens the manager for the duplicates"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        int barTop = -1;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Duplicate Shortcuts\" lists Esc"), 20000, [&](const QImage &now) -> QString {
            const int n = bars(now, page);
            return n == 1 ? QString() : QStringLiteral("%1 bars").arg(n);
        }));
        const QImage shown = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("06-duplicates"), shown);
        for(int y = page.top(); y <= page.bottom() && barTop < 0; ++y)
            if(!runsAlong(shown, y, {m_bar}, page.width() / 2, 4).isEmpty())
                barTop = y;
        QVERIFY(barTop > 0);
        // the row's bottom edge: the frame's run below the bar
        int bottom = -1, rowLeft = 0;
        for(int y = barTop + 60; y <= page.bottom() && bottom < 0; ++y)
            for(const Run &r : runsAlong(shown, y, {m_frame}, page.width() / 2, 6))
                if(r.from >= page.left() - 5 && bottom < 0) {
                    bottom = y;
                    rowLeft = r.from;
                }
        if(bottom < 0)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the row's frame"), QStringLiteral("no bottom edge below %1").arg(barTop))));
        // from the bottom: 20 px margin, two entries of 50 with 5 between, "run all" above them
        const QPoint second(rowLeft + 150, bottom - 20 - 25);
        const QPoint runAll(rowLeft + 40, bottom - 20 - 105 - 5 - 15);
        LMC_E2E(clickAt(runAll));
        QTest::qWait(500);
        LMC_E2E(m_e2e->pointTo(second));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTest::qWait(200);
        for(int dy = 5; dy <= 60; dy += 5) {
            LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(second.x()), QString::number(second.y() - dy)}));
            QTest::qWait(40);
        }
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        m_e2e->keepShot(QStringLiteral("07-duplicates-edited"), m_e2e->settled());
        LMC_E2E(apply(QStringLiteral("Apply changes on the duplicates"), manager, shown));
        LMC_E2E(storedAs(QStringLiteral("\"Apply changes\" stores Esc to run all, the script first"), QStringLiteral("Esc"),
                         m_command + QStringLiteral(":://::__open|0|0|1")));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the duplicates")));

        // one Escape: the script runs and the viewer's own file dialog opens
        QFile::remove(m_marker);
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(until(QStringLiteral("Escape runs the script"), [&] { return QFileInfo::exists(m_marker); }, [] { return QStringLiteral("no note"); }, 15000));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape opens the file dialog"), 20000, [&](const QImage &now) {
            return pictureShows(now) ? QStringLiteral("the picture still shows") : QString();
        }));
        m_e2e->keepShot(QStringLiteral("08-both-ran"), m_e2e->settled());
        LMC_E2E(press(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape closes the file dialog"), 20000, showing(m_red)));
    }

    void pickedProgramQuits() {
        if(m_e2e->programExitCode() != -1 || m_client.isNull())
            QSKIP("the viewer does not run");
        QRect manager;
        // back from "Duplicate Shortcuts", where the manager opens again
        LMC_E2E(openManager(QStringLiteral("P opens the manager for a second card"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(press(QStringLiteral("ctrl+shift+Tab")));
        QList<QRect> found;
        LMC_E2E(externalPage(QStringLiteral("\"External Shortcuts\" shows one card"), page, 1, found));
        const QImage unlit = m_e2e->settled();
        LMC_E2E(clickAt(found.first().center()));
        LMC_E2E(externalPage(QStringLiteral("\"add new external shortcut action\" adds a card"), page, 2, found));
        const QRect card = found.last();
        // "..." at the end of the executable's row
        LMC_E2E(clickAt(QPoint(card.right() - 60, card.top() + 30)));
        const QString dialog = QStringLiteral("Open");
        LMC_E2E(until(QStringLiteral("\"...\" opens a file dialog"), [&] { return m_e2e->windowNamed(dialog).isValid(); },
                      [] { return QStringLiteral("no window \"Open\""); }));
        QTest::qWait(800);
        m_e2e->keepShot(QStringLiteral("09-picker"), m_e2e->settled());
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), m_tool}));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("the file dialog closes"), [&] { return !m_e2e->windowNamed(dialog).isValid(); },
                      [] { return QStringLiteral("the window \"Open\" is still there"); }));
        m_e2e->settled();
        LMC_E2E(clickAt(QPoint(card.left() + 24, card.bottom() - 75)));
        QTest::qWait(500);
        LMC_E2E(addOnCard(QStringLiteral("the second card's \"add shortcut\" opens the overlay"), manager, 2, 1));
        LMC_E2E(m_e2e->key(QStringLiteral("F8")));
        LMC_E2E(savedAfterTwo(QStringLiteral("F8 is saved"), manager));
        m_e2e->keepShot(QStringLiteral("10-second-card"), m_e2e->settled());
        LMC_E2E(apply(QStringLiteral("Apply changes on the second card"), manager, unlit));
        // outside the search path: the full path is kept
        LMC_E2E(storedAs(QStringLiteral("\"Apply changes\" stores F8"), QStringLiteral("F8"), m_tool + QStringLiteral(":/:/::/:/:1|1|0|0")));
        QCOMPARE(stored(QStringLiteral("F6")), m_command + QStringLiteral("|1|0|0"));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the second card")));

        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("F8")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("F8 runs the program and the viewer ends"), 30000));
        LMC_E2E(until(QStringLiteral("the program notes its call"), [&] { return QFileInfo::exists(m_toolMarker); },
                      [] { return QStringLiteral("no note"); }, 15000));
    }

    void keptAfterRestart() {
        if(stored(QStringLiteral("F6")).isEmpty())
            QSKIP("nothing was stored");
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("imageview"), QStringLiteral("SiblingFilemaxLevelDown"), QStringLiteral("25"), QStringLiteral("int")}}));
        LMC_E2E(start(QStringLiteral("restart")));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager after the restart"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("Ctrl+Down reaches the shortcut list after the restart"), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        QList<QRect> found;
        const int cards = stored(QStringLiteral("F8")).isEmpty() ? 1 : 2;
        LMC_E2E(externalPage(QStringLiteral("\"External Shortcuts\" shows the cards after the restart"), page, cards, found));
        m_e2e->keepShot(QStringLiteral("11-external-after-restart"), m_e2e->settled());
        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Duplicate Shortcuts\" shows Esc after the restart"), 20000, [&](const QImage &now) -> QString {
            const int n = bars(now, page);
            return n == 1 ? QString() : QStringLiteral("%1 bars").arg(n);
        }));
        m_e2e->keepShot(QStringLiteral("12-duplicates-after-restart"), m_e2e->settled());

        // back on the shortcut list: the settings of "Next sibling file"
        LMC_E2E(press(QStringLiteral("ctrl+shift+Tab")));
        LMC_E2E(press(QStringLiteral("ctrl+shift+Tab")));
        LMC_E2E(listBack(QStringLiteral("the shortcut list again"), manager));
        QRect row;
        LMC_E2E(filterTo(QStringLiteral("the filter leaves \"Next sibling file\""), manager, QStringLiteral("next sibling"), row));
        const QImage before = m_e2e->settled();
        LMC_E2E(clickAt(QPoint(row.left() + 10 + 12, row.center().y())));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the settings button opens \"Sibling Settings\""), 10000, [&](const QImage &now) -> QString {
            const QRect c = changed(before, now, QRect(page.left(), page.bottom() - 250, page.width(), 250));
            return c.height() > 150 ? QString() : QStringLiteral("the bottom changed at %1").arg(rectText(c));
        }));
        const QImage opened = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("13-sibling-panel"), opened);
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("SiblingFilemaxLevelDown")), QStringLiteral("25"));
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("SiblingFileMaxLevelUp")), QString());

        // "levels up" dragged past its end: 20, the same look as "levels down" below it
        const int viewportBottom = manager.bottom() - 50;
        const int trackLeft = manager.left() + qBound(200, manager.width() / 4, 350) + 15;
        const int upY = viewportBottom - 100;
        const QRect upRow(trackLeft - 10, upY - 15, 260, 30);
        const auto downShift = [&](const QImage &img) {
            for(int dy = 55; dy <= 85; ++dy)
                if(changed(img.copy(upRow), img.copy(upRow.translated(0, dy)), QRect(QPoint(0, 0), upRow.size())).isNull())
                    return dy;
            return -1;
        };
        QCOMPARE(downShift(opened), -1);
        LMC_E2E(m_e2e->pointTo(QPoint(trackLeft + 60, upY)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        LMC_E2E(m_e2e->pointTo(QPoint(trackLeft + 300, upY)));
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(until(QStringLiteral("moving \"levels up\" writes it at once"),
                      [&] { return m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("SiblingFileMaxLevelUp")) == QStringLiteral("20"); },
                      [&] { return QStringLiteral("levels up is stored as \"%1\"").arg(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("SiblingFileMaxLevelUp"))); },
                      10000));
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("SiblingFilemaxLevelDown")), QStringLiteral("25"));
        const QImage moved = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("14-sibling-levels-up-moved"), moved);
        const int dy = downShift(moved);
        qInfo("levels down looks as levels up at 20 %d px below it", dy);
        if(dy < 0)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the stored 25 shows as 20"), QStringLiteral("levels down does not look as levels up at 20"))));

        // the panel goes first, then the manager
        LMC_E2E(clickAt(QPoint(manager.right() - 25, viewportBottom - 240)));
        QTest::qWait(800);
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the restart")));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestShortcutRecording)
#include "tst_shortcutrecording.moc"
