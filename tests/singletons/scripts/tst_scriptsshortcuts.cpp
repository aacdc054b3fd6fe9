/*
 * Checks how input becomes shortcut text, how shortcuts are shown to the user, how repeated
 * commands are throttled and how external programs are started. Most slots are tables: a _data
 * slot fills rows and the slot of the same name runs once per row against the shared singleton.
 * The throttle tests depend on state kept in that singleton, so their order and their clean-up
 * matter. The external test writes a small shell script, has it started with the arguments under
 * test and reads back what the script received.
 */
#include "singletons/scripts/lmc_scriptsshortcuts.h"
#include "../../helpers/lmc_testmain.h"

#include <QMetaMethod>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsShortcuts : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Numbers the script and output file of each run, so a row cannot mistake an earlier row's
    // output for its own.
    int m_run = 0;

    LMCScriptsShortcuts &sc() { return LMCScriptsShortcuts::get(); }

private Q_SLOTS:

    // Later slots build their paths from this directory; if this check fails, Qt Test runs none of
    // them.
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    // before anything else touches the singleton's timestamp
    void timestamp() {
        // With no command recorded yet nothing is throttled. Qt Test runs slots in the order of
        // declaration, so this one has to stay first.
        QCOMPARE(sc().getCurrentTimestampDiffLessThan(100), 0);
        sc().setCurrentTimestamp();
        QCOMPARE(sc().getCurrentTimestampDiffLessThan(100000), 1);
        // The comparison is strict: even with no time passed, the difference is not less than 0.
        QCOMPARE(sc().getCurrentTimestampDiffLessThan(0), 0);
        QTest::qSleep(120);
        QCOMPARE(sc().getCurrentTimestampDiffLessThan(100), 0);
    }

    // Pressed keys are timed by their own stamps, whenever the program handles them,
    // also a key held at start and replayed later; anything else (a mouse button, a
    // second start) by the clock, as is a key after such a command.
    void inputTimestamps_data() {
        QTest::addColumn<quint64>("previous");
        QTest::addColumn<quint64>("current");
        QTest::addColumn<int>("throttled");
        QTest::addColumn<bool>("previousHeld");
        QTest::addColumn<bool>("currentHeld");
        QTest::newRow("pressed 500 ms apart, handled together") << quint64(10000) << quint64(10500) << 0 << false << false;
        QTest::newRow("pressed 99 ms apart") << quint64(10000) << quint64(10099) << 1 << false << false;
        // The limit itself passes: 10100 - 10000 is 100, which is not less than 100, while 99
        // above is throttled.
        QTest::newRow("pressed 100 ms apart") << quint64(10000) << quint64(10100) << 0 << false << false;
        // The difference is -9500, which a plain comparison would take as less than 100 and block
        // the key. A stamp running backwards must let it through.
        QTest::newRow("an older stamp (a new clock)") << quint64(10000) << quint64(500) << 0 << false << false;
        // A stamp of 0 means that no key is behind the command. The clock decides then, and as the
        // test handles both at once, the second is throttled.
        QTest::newRow("the command before came from elsewhere") << quint64(0) << quint64(10500) << 1 << false << false;
        QTest::newRow("this one comes from elsewhere") << quint64(10000) << quint64(0) << 1 << false << false;
        // a key held at start runs late; the next is timed against its press
        QTest::newRow("after a held key pressed 500 ms before") << quint64(10000) << quint64(10500) << 0 << true << false;
        // The press times differ by 50 ms, so the key is throttled although the earlier one was
        // replayed late.
        QTest::newRow("after a held key pressed 50 ms before") << quint64(10000) << quint64(10050) << 1 << true << false;
        // held keys replayed one right after the other, as a busy start runs them
        QTest::newRow("held keys pressed 150 ms apart") << quint64(10000) << quint64(10150) << 0 << true << true;
        QTest::newRow("held keys pressed 50 ms apart") << quint64(10000) << quint64(10050) << 1 << true << true;
        // Live and replayed stamps share one time scale, so the two kinds can be subtracted from
        // each other.
        QTest::newRow("a held key after a live one 150 ms before") << quint64(10000) << quint64(10150) << 0 << false << true;
    }
    void inputTimestamps() {
        QFETCH(quint64, previous);
        QFETCH(quint64, current);
        QFETCH(int, throttled);
        QFETCH(bool, previousHeld);
        QFETCH(bool, currentHeld);
        // QCOMPARE returns from the slot on failure, so a guard clears the stamps; otherwise they
        // would leak into the next row through the singleton.
        auto reset = qScopeGuard([this] {
            sc().setInputTimestamp(0);
            sc().setReplayedKeyTimestamp(0);
        });
        // Sets one stamp and clears the other, so a command is either live or replayed. Stamp 0
        // with held false clears both and stands for a command without a key.
        const auto handled = [this](quint64 stamp, bool held) {
            sc().setInputTimestamp(held ? 0 : stamp);
            sc().setReplayedKeyTimestamp(held ? double(stamp) : 0);
        };
        handled(previous, previousHeld);
        // Has to come between the two calls: it records the first command with the stamp in force,
        // before the second stamp replaces it.
        sc().setCurrentTimestamp();
        handled(current, currentHeld);
        // handled at once after the previous command
        QCOMPARE(sc().getCurrentTimestampDiffLessThan(100), throttled);
    }

    void modifiers_data() {
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << int(Qt::NoModifier) << "";
        // The output order is fixed and does not follow the order of the flags, so equal
        // combinations give equal text.
        QTest::newRow("shift, alt, ctrl") << int(Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier) << "Ctrl+Alt+Shift";
        QTest::newRow("all five") << int(Qt::KeypadModifier | Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)
                                  << "Ctrl+Alt+Shift+Meta+Keypad";
        QTest::newRow("group switch ignored") << int(Qt::GroupSwitchModifier | Qt::MetaModifier) << "Meta";
    }
    void modifiers() {
        QFETCH(int, mods);
        QFETCH(QString, expected);
        QCOMPARE(sc().analyzeModifier(Qt::KeyboardModifiers(mods)).join('+'), expected);
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        // Modifier keys give no key name, since analyzeModifier already reports them; otherwise
        // Ctrl would show up twice in a combination.
        QTest::newRow("control itself") << int(Qt::Key_Control) << "";
        QTest::newRow("shift itself") << int(Qt::Key_Shift) << "";
        // Qt reports Shift+Tab as Backtab; naming it Tab keeps the combination readable as
        // Shift+Tab.
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << "Tab";
        QTest::newRow("escape") << int(Qt::Key_Escape) << "Esc";
        QTest::newRow("F1") << int(Qt::Key_F1) << "F1";
        QTest::newRow("F35") << int(Qt::Key_F35) << "F35";
        QTest::newRow("page down") << int(Qt::Key_PageDown) << "Page Down";
        QTest::newRow("super") << int(Qt::Key_Super_R) << "Super R";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "Backspace";
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+";
        QTest::newRow("equal") << int(Qt::Key_Equal) << "=";
        QTest::newRow("exclamation") << int(Qt::Key_Exclam) << "!";
        QTest::newRow("letter") << int(Qt::Key_D) << "D";
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, expected);
        QCOMPARE(sc().analyzeKeyPress(Qt::Key(key)), expected);
    }

    void buttons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << int(Qt::LeftButton) << "Left Button";
        QTest::newRow("middle") << int(Qt::MiddleButton) << "Middle Button";
        QTest::newRow("back") << int(Qt::BackButton) << "Back Button";
        QTest::newRow("forward") << int(Qt::ForwardButton) << "Forward Button";
        QTest::newRow("task") << int(Qt::TaskButton) << "Task Button";
        // Button values are single bits. 64 is the seventh bit and gives #7, 512 the tenth and
        // gives #10; 1024 lies past the last one named.
        QTest::newRow("64") << 64 << "Button #7";
        QTest::newRow("512") << 512 << "Button #10";
        QTest::newRow("1024") << 1024 << "Unknown Button";
        // 3 is the left and right bits together, so it is no single button and gets no name.
        QTest::newRow("left and right") << 3 << "Unknown Button";
        QTest::newRow("none") << 0 << "Unknown Button";
    }
    void buttons() {
        QFETCH(int, button);
        QFETCH(QString, expected);
        QCOMPARE(sc().analyzeMouseButton(Qt::MouseButton(button)), expected);
    }

    void wheel_data() {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << QPoint(0, 120) << "Wheel Up";
        QTest::newRow("down") << QPoint(0, -120) << "Wheel Down";
        // A sideways step of 1 is taken as jitter, and the vertical direction decides.
        QTest::newRow("x 1 does not count") << QPoint(1, -120) << "Wheel Down";
        QTest::newRow("x -1 does not count") << QPoint(-1, 120) << "Wheel Up";
        // From 2 on the horizontal direction wins, even against a far larger vertical step of 120.
        QTest::newRow("x 2 wins") << QPoint(2, 120) << "Wheel Right";
        QTest::newRow("x -2 wins") << QPoint(-2, -120) << "Wheel Left";
        QTest::newRow("left") << QPoint(-120, 0) << "Wheel Left";
        QTest::newRow("nothing") << QPoint(0, 0) << "";
        QTest::newRow("x 1 alone") << QPoint(1, 0) << "";
    }
    void wheel() {
        QFETCH(QPoint, delta);
        QFETCH(QString, expected);
        QCOMPARE(sc().analyzeMouseWheel(delta), expected);
    }

    // the move from the last recorded position to the new one
    void direction_data() {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QString>("expected");
        QTest::newRow("50 right") << QPoint(50, 0) << "";
        QTest::newRow("51 right") << QPoint(51, 0) << "E";
        QTest::newRow("51 left") << QPoint(-51, 0) << "W";
        QTest::newRow("51 up") << QPoint(0, -51) << "N";
        QTest::newRow("51 down") << QPoint(0, 51) << "S";
        // The length is 50.9 but still counts as 50, which is not more than the limit; 37 and 37
        // give 52.3 and pass.
        QTest::newRow("36 right 36 down") << QPoint(36, 36) << "";
        QTest::newRow("37 right 37 down") << QPoint(37, 37) << "E";
        // Diagonals show where the sectors meet. With west at 0, north at 90, east at 180 and
        // south at 270 degrees, this move lies at 135 and still counts as north; 45 belongs to
        // west, 225 to east and 315 to south.
        QTest::newRow("51 right 51 up") << QPoint(51, -51) << "N";
        QTest::newRow("51 left 51 down") << QPoint(-51, 51) << "S";
        QTest::newRow("51 left 51 up") << QPoint(-51, -51) << "W";
        // the angle is truncated before the sectors are cut
        QTest::newRow("135.97 degrees") << QPoint(60, -58) << "N";
        // 136.47 becomes 136 and is east, while 135.97 above becomes 135 and is still north; with
        // rounding both would be east.
        QTest::newRow("136.47 degrees") << QPoint(60, -57) << "E";
    }
    void direction() {
        QFETCH(QPoint, move);
        QFETCH(QString, expected);
        // Any start works, as only the difference counts; the new position is passed first and the
        // last one second.
        const QPoint last(400, 300);
        QCOMPARE(sc().analyzeMouseDirection(last + move, last), expected);
    }

    void translate_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("esc") << "Esc" << "Escape";
        QTest::newRow("modifiers") << "Ctrl+Alt+Shift+D" << "Ctrl + Alt + Shift + D";
        // Plus is both separator and key: the first one separates and the second is the key
        // itself.
        QTest::newRow("keypad plus") << "Keypad++" << "Keypad + +";
        QTest::newRow("plus") << "+" << "+";
        QTest::newRow("ctrl plus") << "Ctrl++" << "Ctrl + +";
        // No key has been pressed yet, so the separator stays at the end.
        QTest::newRow("control alone") << "Ctrl+" << "Ctrl + ";
        // After a mouse button the letters are strokes and not keys: W and E become arrows, set
        // off by two spaces instead of a plus.
        QTest::newRow("gesture") << "Right Button+WE" << QString::fromUtf8("Right Button  ←→");
        QTest::newRow("one stroke") << "Right Button+E" << QString::fromUtf8("Right Button  →");
        // Without a mouse button the same E stays an ordinary key.
        QTest::newRow("E without button") << "Ctrl+E" << "Ctrl + E";
        QTest::newRow("button, empty gesture") << "Right Button+" << "Right Button";
        QTest::newRow("wheel") << "Shift+Wheel Down" << "Shift + Wheel Down";
        // Names are looked up without regard to case and come out in their standard spelling.
        QTest::newRow("lower case found") << "shift+page up" << "Shift + Page Up";
        QTest::newRow("unknown passes") << QString::fromUtf8("Ctrl+Alt+Shift+Ð") << QString::fromUtf8("Ctrl + Alt + Shift + Ð");
    }
    void translate() {
        QFETCH(QString, combo);
        QFETCH(QString, expected);
        QCOMPARE(sc().translateShortcut(combo), expected);
    }

    void translateDirection() {
        // Six entries give four arrows: x adds none, and s and S together add a single one.
        QCOMPARE(sc().translateMouseDirection({"N", "E", "x", "s", "S", "W"}), QString::fromUtf8("↑→↓←"));
    }

    void commandSignals() {
        QStringList names;
        const QMetaObject &mo = LMCScriptsShortcuts::staticMetaObject;
        // Starting at methodOffset leaves out the signals inherited from QObject.
        for(int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            if(mo.method(i).methodType() == QMetaMethod::Signal)
                names << QString::fromLatin1(mo.method(i).methodSignature());
        // The order counts too, so adding, renaming or moving a signal in the class means changing
        // this list.
        const QStringList expected{
            "sendShortcutShowGlobalContextMenuAt(QPoint)", "sendShortcutDismissGlobalContextMenu()", "executeInternalCommand(QString)",
            "executeInternalCommandWithMousePos(QString,QPoint)", "sendShortcutShowNextImage()", "sendShortcutShowPrevImage()",
            "sendShortcutShowNextArcDocImage()", "sendShortcutShowPrevArcDocImage()", "sendShortcutShowFirstImage()",
            "sendShortcutShowLastImage()", "sendShortcutShowRandomImage()", "sendShortcutShowFile(QString)",
            "sendShortcutZoomIn(QPoint,QPoint)", "sendShortcutZoomOut(QPoint,QPoint)", "sendShortcutZoomReset()",
            "sendShortcutZoomActual()", "sendShortcutZoomKenBurns()", "sendShortcutRotateClock()", "sendShortcutRotateAntiClock()",
            "sendShortcutRotateReset()", "sendShortcutMirrorHorizontal()", "sendShortcutMirrorVertical()", "sendShortcutMirrorReset()"};
        QCOMPARE(names, expected);
    }

    // The program is a script that records its argv; the file name holds
    // spaces and "%" and must never be split or substituted a second time.
    void external_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QStringList>("expected");
        // the current file as the view names it; empty: the plain file
        QTest::addColumn<QString>("current");
        const QString dir = m_tmp.path() + "/my pictures";
        // The name contains the placeholders themselves; replacing them one after another over the
        // whole text would expand the %u and %d inside the inserted name.
        const QString file = dir + "/100%done %u %d.jpg";
        QTest::newRow("whole path") << "%f" << QStringList{file} << "";
        QTest::newRow("name and folder") << "-n %u --in=%d" << QStringList{"-n", "100%done %u %d.jpg", "--in=" + dir} << "";
        QTest::newRow("inside text") << "--file=%f!" << QStringList{"--file=" + file + "!"} << "";
        // A backslash keeps the following space in the argument and is itself removed.
        QTest::newRow("escaped space") << "-t name\\ with\\ space" << QStringList{"-t", "name with space"} << "";
        QTest::newRow("escaped space alone") << "\\ " << QStringList{" "} << "";
        QTest::newRow("two spaces") << "a  b" << QStringList{"a", "b"} << "";
        QTest::newRow("spaces around") << "  a " << QStringList{"a"} << "";
        QTest::newRow("empty") << "" << QStringList{} << "";
        QTest::newRow("only spaces") << "   " << QStringList{} << "";
        // a file whose name looks like an option arrives as a file
        QTest::newRow("dash name") << "%u --name=%u %d/%u" << QStringList{"./-x.png", "--name=-x.png", dir + "/-x.png"} << dir + "/-x.png";
        // A bare relative name gets the same ./ in front, so the program cannot read it as an
        // option.
        QTest::newRow("dash relative path") << "%f" << QStringList{"./-x.png"} << "-x.png";
        // No shell is involved: the text is split at spaces only and its special characters arrive
        // unchanged.
        QTest::newRow("shell text stays text") << "$(touch x) ;|&" << QStringList{"$(touch", "x)", ";|&"} << "";
        // a document page or archive member: the program gets the file that holds it
        QTest::newRow("document page") << "%f %u %d" << QStringList{file, "100%done %u %d.jpg", dir} << "3::PDF::" + file;
        QTest::newRow("archive member") << "%f %u %d" << QStringList{file, "100%done %u %d.jpg", dir} << "in/x.png::ARC::" + file;
    }
    void external() {
        QFETCH(QString, args);
        QFETCH(QStringList, expected);
        QFETCH(QString, current);

        const QString dir = m_tmp.path() + "/my pictures";
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + "/100%done %u %d.jpg";

        const QString out = m_tmp.path() + QString("/argv%1").arg(++m_run);
        // The space in the folder and in the script name shows that the program path is taken
        // whole and not split like the arguments.
        const QString script = m_tmp.path() + QString("/bin dir/record %1.sh").arg(m_run);
        QVERIFY(QDir().mkpath(m_tmp.path() + "/bin dir"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes the argument count and then one argument per line. It fills a
        // temporary file and renames it, so the output file is complete as soon as it exists.
        f.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.tmp\" && mv \"$0.tmp\" '");
        f.write(out.toUtf8());
        f.write("'\n");
        // Closed before the start, both to flush the text and because Linux refuses to run a file
        // still open for writing.
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QVERIFY(sc().executeExternal(script, args, current.isEmpty() ? file : current));

        // The script runs on its own after executeExternal returns, so the test waits for its
        // output to appear.
        QTRY_VERIFY(QFile::exists(out));
        QFile r(out);
        QVERIFY(r.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(r.readAll()).split('\n');
        // The output ends with a newline, so splitting leaves one empty entry at the end, which is
        // removed first.
        QCOMPARE(lines.takeLast(), QString());
        // The count tells no argument at all from one empty argument.
        QCOMPARE(lines.takeFirst().toInt(), expected.size());
        QCOMPARE(lines, expected);
    }

    // the caller learns of a program that did not start, to tell the user
    void externalNotStarted_data() {
        QTest::addColumn<QString>("exe");
        QTest::newRow("no program") << "";
        QTest::newRow("missing") << m_tmp.path() + "/no such program";
        // The test creates this file without execute permission, so it exists but cannot be
        // started.
        QTest::newRow("not executable") << m_tmp.path() + "/plain.txt";
    }
    void externalNotStarted() {
        QFETCH(QString, exe);
        QFile f(m_tmp.path() + "/plain.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!sc().executeExternal(exe, "%f", m_tmp.path() + "/a.jpg"));
    }
};

LUMENTO_TEST_MAIN(TestScriptsShortcuts)
#include "tst_scriptsshortcuts.moc"
