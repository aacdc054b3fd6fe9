#include "lmc_e2e_shortcutpages.h"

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
class TestShortcutPages : public LMCE2EShortcutPages {
    Q_OBJECT

    QString m_folder, m_script, m_marker;

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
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
