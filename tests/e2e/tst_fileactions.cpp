/*
 * Plays a user at the keyboard against a running program: the keys, typed names and window
 * searches go out through xdotool-style commands, and the results are read from the screen's
 * colours and from the disk. The test slots share one harness, m_e2e, which initTestCase makes
 * before they run. A slot fills its own folders with pictures, calls show() to start the program,
 * sends keys, waits for windows by title and for files by content, and ends with stopProgram().
 * The helpers hand back a QString that is empty on success and otherwise tells what was found, so
 * a failure deep in a helper reaches the slot as text.
 */
#include "lmc_e2e.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace lmce2e;

// Renaming, deleting, copying and moving the shown file as a new user does it, in a
// folder with a space in its name; the files on disk are checked after every step.
// Pictures are of one colour, so the main view is told by the colour at the window's
// middle; the question windows and boxes are told by their titles.
class TestFileActions : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    // Opaque 0xAARRGGBB values: 0xffdc2828 is red 220, green 40, blue 40. The same constants paint
    // the files and check the screen, so they must stay far enough apart for near() to tell
    // neighbours in a folder from one another.
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28b43c;
    const QRgb m_blue = 0xff2850dc;
    const QRgb m_yellow = 0xffdcc828;

    // A file that is missing or cannot be opened gives an empty array. Comparing with the bytes of
    // a real picture therefore also proves that the file exists.
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // QDir sorts by name, ignoring case, and leaves out hidden files and folders. The exact
    // comparisons in the tests rely on that order; a stray extra file makes them fail too.
    static QString listing(const QString &dir) { return QDir(dir).entryList(QDir::Files).join(QLatin1Char(',')); }

    // `found` is a function and not a string, so that its text can describe the state at the time
    // it is called, not at the time the wait is set up.
    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 20000) {
        return m_e2e->until(step, ms, ok, found);
    }

    // The title is searched as a regular expression, so it is escaped and anchored to match as a
    // whole. Unescaped, the question mark of "Delete?" would make the last e optional, and the bar
    // in "beach.png | Lumento" would split the title into two alternatives. The output lists
    // window ids, so blank output means that no visible window has the title.
    bool hasWindow(const QString &title) const {
        return !m_e2e->xdoOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
                    .trimmed()
                    .isEmpty();
    }

    // A visible window need not have the keyboard yet. Callers that go on to send keys pause first
    // or wait with windowActive().
    QString windowShows(const QString &step, const QString &title) {
        return until(step, [&] { return hasWindow(title); }, [&] { return QStringLiteral("no window \"%1\"").arg(title); });
    }
    // This succeeds at once if the window was not there to begin with, so it proves something only
    // after windowShows() has seen the same title.
    QString windowGoes(const QString &step, const QString &title) {
        return until(step, [&] { return !hasWindow(title); }, [&] { return QStringLiteral("the window \"%1\" is still there").arg(title); });
    }

    // the picture of `colour` fills the window's middle
    std::function<QString(const QImage &)> middle(QRgb colour) const {
        // The colour is captured by value because the returned function is called after middle()
        // has ended.
        return [=](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            // Both points must match. In a 1920x1080 shot the centre is (959, 539), which gives
            // (1109, 539) and (1259, 739).
            const QList<QPoint> points{c + QPoint(150, 0), c + QPoint(300, 200)};
            for(const QPoint &p : points)
                if(!near(at(img, p), colour))
                    return QStringLiteral("expected %1 in the window's middle, found %2").arg(hex(colour), describe(img, points));
            return QString();
        };
    }

    // the picture of `colour` still fills the window around a dialog in its middle
    std::function<QString(const QImage &)> around(QRgb colour) const {
        return [=](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            // Left, right, below and above the dialog. In a 1920x1080 shot these are (200, 539),
            // (1720, 539), (959, 960) and (959, 150); a dialog large enough to cover one of them
            // would fail the check.
            const QList<QPoint> points{QPoint(200, c.y()), QPoint(img.width() - 200, c.y()), QPoint(c.x(), img.height() - 120),
                                       QPoint(c.x(), 150)};
            for(const QPoint &p : points)
                if(!near(at(img, p), colour))
                    return QStringLiteral("expected %1 around the dialog, found %2").arg(hex(colour), describe(img, points));
            return QString();
        };
    }

    // The picture must be on disk before this call. Focus is awaited before the colour, because
    // the tests send keys as soon as this returns and keys go to the window that has the keyboard.
    QString show(const QString &step, const QString &file, QRgb colour) {
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 30000, middle(colour)));
        // the interface's elements load behind the first picture
        QTest::qWait(1000);
        return {};
    }

    // The text goes to whichever window has the keyboard, with 20 ms between the keys.
    QString type(const QString &text) const {
        return m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

    // QImage takes the format from the suffix. The tests pass .png, which is lossless, so the file
    // holds exactly the colour that is looked for later. The folder must exist already.
    QString picture(const QString &path, QRgb colour) const {
        return solid(QSize(1920, 1080), QColor(colour)).save(path) ? QString() : QStringLiteral("cannot write ") + path;
    }

    // the window of this title has the keyboard
    QString windowActive(const QString &step, const QString &title) {
        // The two commands are chained: the first finds the active window and the second prints
        // its name. The result is compared as plain text, so the title needs no escaping here,
        // unlike in hasWindow().
        return until(step, [&] { return m_e2e->xdoOutput({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed() == title; },
                     [&] { return QStringLiteral("the keyboard is at \"%1\"").arg(m_e2e->xdoOutput({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed()); });
    }

    // A command by a second start, as another program or a script sends it: the next
    // follows the end of the one before at once.
    QString command(const QString &combination) {
        return m_e2e->second({QStringLiteral("--send-shortcut"), combination});
    }

    // the save dialog of a copy or move, answered with `target`
    QString saveAs(const QString &step, const QString &target) {
        // Visible first, then active, then the keys: typing any earlier could land in the main
        // window and trigger its shortcuts. This returns once Enter is sent, not once the file has
        // been written, so callers follow it with until() on the files.
        LMC_E2E_RETURN(windowShows(step + QStringLiteral(": the save dialog opens"), QStringLiteral("Save As")));
        LMC_E2E_RETURN(windowActive(step + QStringLiteral(": the save dialog has the keyboard"), QStringLiteral("Save As")));
        // Selects the name the dialog proposes, so that the typed full path replaces it instead of
        // being added to it.
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(type(target));
        return m_e2e->key(QStringLiteral("Return"));
    }

    bool running() const { return m_e2e->programPid() != 0; }

    // Deleted files are looked for in files/ below this folder, and their .trashinfo records in
    // info/. The slots share the harness, so file names sent to the trash should differ between
    // tests.
    QString trash() const { return m_e2e->dataFolder() + QStringLiteral("/../home/data/Trash"); }

private Q_SLOTS:

    // Qt Test calls this once before the other slots and runs none of them if it fails, so they
    // can use m_e2e without a null check.
    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_fileactions"));
        LMC_E2E(m_e2e->start());
    }

    // F2, a new name, Enter; then a name that is taken; then a name with two dots unchanged
    void rename() {
        const QString dir = m_e2e->folder(QStringLiteral("my pics"));
        LMC_E2E(picture(dir + QStringLiteral("/a.png"), m_red));
        LMC_E2E(picture(dir + QStringLiteral("/b.png"), m_green));
        LMC_E2E(picture(dir + QStringLiteral("/photo.2024.png"), m_blue));
        // Read before the program starts, as the reference for the checks below. The two pictures
        // differ in colour and so in bytes, which shows up a file that was overwritten by the
        // other.
        const QByteArray a = bytes(dir + QStringLiteral("/a.png"));
        const QByteArray b = bytes(dir + QStringLiteral("/b.png"));
        LMC_E2E(show(QStringLiteral("b.png shows"), dir + QStringLiteral("/b.png"), m_green));

        LMC_E2E(m_e2e->key(QStringLiteral("F2")));
        LMC_E2E(windowShows(QStringLiteral("F2 opens the rename window"), QStringLiteral("Rename file")));
        QTest::qWait(300);
        // Only the base name is typed, yet beach.png is expected: the typed text has to replace
        // the old name while the suffix is kept.
        LMC_E2E(type(QStringLiteral("beach")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        // Both halves are needed: a copy that left b.png behind would pass the second one alone.
        LMC_E2E(until(QStringLiteral("Enter renames b.png to beach.png"),
                      [&] { return !QFileInfo::exists(dir + QStringLiteral("/b.png")) && bytes(dir + QStringLiteral("/beach.png")) == b; },
                      [&] { return listing(dir); }));
        LMC_E2E(windowShows(QStringLiteral("the title names beach.png"), QStringLiteral("beach.png | Lumento")));
        LMC_E2E(windowGoes(QStringLiteral("the rename window closes"), QStringLiteral("Rename file")));
        // hasWindow() looks only once, so a check that no box appears has to give a late one time
        // to open.
        QTest::qWait(1000);
        QVERIFY2(!hasWindow(QStringLiteral("Error")), "an error box after a rename that worked");

        LMC_E2E(m_e2e->key(QStringLiteral("F2")));
        LMC_E2E(windowShows(QStringLiteral("F2 again"), QStringLiteral("Rename file")));
        QTest::qWait(300);
        // With the suffix kept, this asks for a.png, which exists. Neither file may change, so
        // both contents are compared while the error box is still open.
        LMC_E2E(type(QStringLiteral("a")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(windowShows(QStringLiteral("the name of another file gives the error box"), QStringLiteral("Error")));
        QCOMPARE(bytes(dir + QStringLiteral("/a.png")), a);
        QCOMPARE(bytes(dir + QStringLiteral("/beach.png")), b);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(windowGoes(QStringLiteral("Enter closes the box"), QStringLiteral("Error")));
        // Checked only after the box has gone: the rename window has to outlive it, so that
        // another name can be entered.
        QVERIFY2(hasWindow(QStringLiteral("Rename file")), "the rename window closed with the box");
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(windowGoes(QStringLiteral("Escape closes the rename window"), QStringLiteral("Rename file")));
        QCOMPARE(listing(dir), QStringLiteral("a.png,beach.png,photo.2024.png"));

        // By name the folder now reads a.png, beach.png, photo.2024.png, so one step to the right
        // of the renamed file is the blue picture. It also shows that the main window takes keys
        // again.
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the keys are back: Right shows photo.2024.png"), 20000, middle(m_blue)));
        LMC_E2E(m_e2e->key(QStringLiteral("F2")));
        LMC_E2E(windowShows(QStringLiteral("F2 on photo.2024.png"), QStringLiteral("Rename file")));
        QTest::qWait(300);
        // Nothing is typed, so the name goes back as it was offered. If the part after the first
        // dot were lost, the listing below would differ.
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(windowGoes(QStringLiteral("Enter on the unchanged name closes the window"), QStringLiteral("Rename file")));
        QTest::qWait(1000);
        QVERIFY2(!hasWindow(QStringLiteral("Error")), "an error box after an unchanged name");
        QCOMPARE(listing(dir), QStringLiteral("a.png,beach.png,photo.2024.png"));
        m_e2e->stopProgram();
    }

    // Delete and Enter to the trash, Shift+Enter for good, the keypad's Enter and Escape nothing
    void remove() {
        const QString dir = m_e2e->folder(QStringLiteral("to delete"));
        LMC_E2E(picture(dir + QStringLiteral("/a.png"), m_red));
        LMC_E2E(picture(dir + QStringLiteral("/b.png"), m_green));
        LMC_E2E(picture(dir + QStringLiteral("/c.png"), m_blue));
        LMC_E2E(show(QStringLiteral("a.png shows"), dir + QStringLiteral("/a.png"), m_red));

        LMC_E2E(m_e2e->key(QStringLiteral("Delete")));
        LMC_E2E(windowShows(QStringLiteral("Delete asks"), QStringLiteral("Delete?")));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        // Gone from the folder is not enough, as a permanent deletion would look the same. The
        // file and its info record must both have arrived in the trash.
        LMC_E2E(until(QStringLiteral("Enter moves a.png into the trash"),
                      [&] { return !QFileInfo::exists(dir + QStringLiteral("/a.png")) && QFileInfo::exists(trash() + QStringLiteral("/files/a.png"))
                                   && QFileInfo::exists(trash() + QStringLiteral("/info/a.png.trashinfo")); },
                      [&] { return listing(dir) + QStringLiteral(" | trash: ") + listing(trash() + QStringLiteral("/files")); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the next picture shows"), 20000, middle(m_green)));

        // Goes to the last file on purpose: with no next picture left, deleting c.png has to lead
        // back to b.png, whereas deleting a.png led forward.
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("c.png, the last, shows"), 20000, middle(m_blue)));
        LMC_E2E(m_e2e->key(QStringLiteral("Delete")));
        LMC_E2E(windowShows(QStringLiteral("Delete asks again"), QStringLiteral("Delete?")));
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("shift+Return")));
        LMC_E2E(until(QStringLiteral("Shift+Enter removes c.png for good"), [&] { return !QFileInfo::exists(dir + QStringLiteral("/c.png")); },
                      [&] { return listing(dir); }));
        // This needs a trash into which no earlier test has put a c.png.
        QVERIFY(!QFileInfo::exists(trash() + QStringLiteral("/files/c.png")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture before it shows"), 20000, middle(m_green)));

        LMC_E2E(m_e2e->key(QStringLiteral("Delete")));
        LMC_E2E(windowShows(QStringLiteral("Delete asks a third time"), QStringLiteral("Delete?")));
        QTest::qWait(300);
        // X has separate key symbols for the keypad's Enter and for Return, so the dialog can
        // treat them differently. The question must still be open a second later.
        LMC_E2E(m_e2e->key(QStringLiteral("KP_Enter")));
        QTest::qWait(1000);
        QVERIFY2(hasWindow(QStringLiteral("Delete?")), "the keypad's Enter closed the question");
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(windowGoes(QStringLiteral("Escape closes the question"), QStringLiteral("Delete?")));
        QTest::qWait(500);
        QCOMPARE(listing(dir), QStringLiteral("b.png"));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("b.png still shows"), 20000, middle(m_green)));
        m_e2e->stopProgram();
    }

    // a copy to another folder, a move there, and a move onto the shown file through a
    // linked folder, with the overwrite question answered
    void copyAndMove() {
        const QString dir = m_e2e->folder(QStringLiteral("to move"));
        const QString other = m_e2e->folder(QStringLiteral("other place"));
        // A symbolic link to the picture folder, so linked/here/b.png and the b.png in `dir` are
        // one file under two different paths.
        const QString linked = m_e2e->folder(QStringLiteral("linked")) + QStringLiteral("/here");
        QVERIFY(QFile::link(dir, linked));
        LMC_E2E(picture(dir + QStringLiteral("/a.png"), m_red));
        LMC_E2E(picture(dir + QStringLiteral("/b.png"), m_green));
        LMC_E2E(picture(dir + QStringLiteral("/c.png"), m_blue));
        const QByteArray a = bytes(dir + QStringLiteral("/a.png"));
        const QByteArray b = bytes(dir + QStringLiteral("/b.png"));
        LMC_E2E(show(QStringLiteral("a.png shows"), dir + QStringLiteral("/a.png"), m_red));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+c")));
        LMC_E2E(windowShows(QStringLiteral("Ctrl+Shift+C opens the save dialog"), QStringLiteral("Save As")));
        QTest::qWait(800);
        // The dialog covers the middle of the window, so the colour is checked around it.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a.png stays shown under the copy dialog"), 5000, around(m_red)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(type(other + QStringLiteral("/copy.png")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        // The contents are polled rather than the file's existence, so a copy that is only partly
        // written does not end the wait.
        LMC_E2E(until(QStringLiteral("an identical copy in the other folder"), [&] { return bytes(other + QStringLiteral("/copy.png")) == a; },
                      [&] { return listing(other); }));
        QCOMPARE(bytes(dir + QStringLiteral("/a.png")), a);
        LMC_E2E(windowGoes(QStringLiteral("the dialog closes"), QStringLiteral("Save As")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a.png still shows"), 20000, middle(m_red)));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+m")));
        LMC_E2E(windowShows(QStringLiteral("Ctrl+M opens the save dialog"), QStringLiteral("Save As")));
        QTest::qWait(800);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a.png stays shown under the move dialog"), 5000, around(m_red)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(type(other + QStringLiteral("/a.png")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        // A move is complete only when the target has the full content and the source is gone.
        LMC_E2E(until(QStringLiteral("a.png is there and gone here"),
                      [&] { return bytes(other + QStringLiteral("/a.png")) == a && !QFileInfo::exists(dir + QStringLiteral("/a.png")); },
                      [&] { return listing(dir) + QStringLiteral(" | there: ") + listing(other); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the neighbour shows"), 20000, middle(m_green)));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+m")));
        LMC_E2E(windowShows(QStringLiteral("Ctrl+M once more"), QStringLiteral("Save As")));
        QTest::qWait(800);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        // The target is the shown file itself, reached through the link. Comparing the two paths
        // as text would not reveal that.
        LMC_E2E(type(linked + QStringLiteral("/b.png")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        // The question's title is not searched for, so a fixed pause gives it time to open before
        // the letter is sent.
        QTest::qWait(1500);
        // the overwrite question: its Yes answers to its letter
        LMC_E2E(m_e2e->key(QStringLiteral("y")));
        LMC_E2E(windowGoes(QStringLiteral("the dialog closes after the question"), QStringLiteral("Save As")));
        QTest::qWait(1500);
        // Clearing the target before moving would destroy the source here, as they are the same
        // file. The pause above leaves time for such a loss to show.
        QCOMPARE(bytes(dir + QStringLiteral("/b.png")), b);
        QVERIFY2(!hasWindow(QStringLiteral("Error")), "an error box for a move onto itself");
        LMC_E2E(m_e2e->waitFor(QStringLiteral("b.png still shows"), 20000, middle(m_green)));
        QCOMPARE(listing(dir), QStringLiteral("b.png,c.png"));
        m_e2e->stopProgram();
    }

    // Moves, a copy, a rename and a deletion of the shown file one right after the other,
    // in a folder where the shown file is the last one: each takes the file's display
    // away while the next command's dialog opens. The program stays, and so do the files.
    void quickSuccession() {
        const QString dir = m_e2e->folder(QStringLiteral("sort these"));
        const QString other = m_e2e->folder(QStringLiteral("sorted"));
        const QList<QPair<QString, QRgb>> pictures{{QStringLiteral("a"), m_red}, {QStringLiteral("b"), m_green},
                                                   {QStringLiteral("c"), m_blue}, {QStringLiteral("d"), m_yellow}};
        // The original bytes by base name, for comparison after the files have changed folder or
        // name.
        QHash<QString, QByteArray> content;
        for(const auto &[name, colour] : pictures) {
            LMC_E2E(picture(dir + QLatin1Char('/') + name + QStringLiteral(".png"), colour));
            content.insert(name, bytes(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
        LMC_E2E(show(QStringLiteral("d.png shows"), dir + QStringLiteral("/d.png"), m_yellow));
        // Captures by reference, so both folders are listed when the text is asked for. It also
        // tells whether the program has ended, which would otherwise look like a mere timeout.
        const auto found = [&] {
            return QStringLiteral("here: %1 | there: %2 | %3").arg(listing(dir), listing(other),
                                                                   running() ? QStringLiteral("running") : QStringLiteral("the program ended"));
        };
        const auto movedAway = [&](const QString &name) {
            // The name is copied because the inner function runs after movedAway() has returned,
            // when its parameter may be gone. The folders and contents stay references, as they
            // live until the slot ends.
            return [&, name] {
                return !QFileInfo::exists(dir + QLatin1Char('/') + name + QStringLiteral(".png"))
                       && bytes(other + QLatin1Char('/') + name + QStringLiteral(".png")) == content.value(name);
            };
        };

        // Ctrl+M acts on the shown file, so this order must follow the display: d.png is last,
        // moving it brings up c.png, and moving that brings up b.png.
        for(const QString &name : {QStringLiteral("d"), QStringLiteral("c")}) {
            const QString step = QStringLiteral("Ctrl+M on %1.png").arg(name);
            LMC_E2E(command(QStringLiteral("Ctrl+M")));
            LMC_E2E(saveAs(step, other + QLatin1Char('/') + name + QStringLiteral(".png")));
            // Waits for the file only, not for the dialog to close or the next picture to show, so
            // the next command arrives while the display is still changing.
            LMC_E2E(until(step + QStringLiteral(": the file is moved"), movedAway(name), found));
        }

        // A copy leaves b.png in place and shown, so the F2 that follows still applies to it.
        LMC_E2E(command(QStringLiteral("Ctrl+Shift+C")));
        LMC_E2E(saveAs(QStringLiteral("Ctrl+Shift+C on b.png"), other + QStringLiteral("/b copy.png")));
        LMC_E2E(until(QStringLiteral("Ctrl+Shift+C on b.png: the copy is there"),
                      [&] { return bytes(other + QStringLiteral("/b copy.png")) == content.value(QStringLiteral("b")); }, found));

        LMC_E2E(command(QStringLiteral("F2")));
        LMC_E2E(windowShows(QStringLiteral("F2 on b.png"), QStringLiteral("Rename file")));
        LMC_E2E(windowActive(QStringLiteral("the rename window has the keyboard"), QStringLiteral("Rename file")));
        // Selects the whole entry. The check expects renamed.png although only "renamed" is typed,
        // so the suffix has to come from the old name.
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E(type(QStringLiteral("renamed")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("b.png is renamed"),
                      [&] { return !QFileInfo::exists(dir + QStringLiteral("/b.png")) && bytes(dir + QStringLiteral("/renamed.png")) == content.value(QStringLiteral("b")); },
                      found));

        LMC_E2E(command(QStringLiteral("Delete")));
        LMC_E2E(windowShows(QStringLiteral("Delete on renamed.png"), QStringLiteral("Delete?")));
        LMC_E2E(windowActive(QStringLiteral("the question has the keyboard"), QStringLiteral("Delete?")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("renamed.png goes to the trash"),
                      [&] { return !QFileInfo::exists(dir + QStringLiteral("/renamed.png")) && QFileInfo::exists(trash() + QStringLiteral("/files/renamed.png")); },
                      found));

        // d.png and c.png are moved and renamed.png is in the trash, so a.png is the only picture
        // left to show. Moving it empties the folder.
        LMC_E2E(command(QStringLiteral("Ctrl+M")));
        LMC_E2E(saveAs(QStringLiteral("Ctrl+M on a.png"), other + QStringLiteral("/a.png")));
        LMC_E2E(until(QStringLiteral("Ctrl+M on a.png: the file is moved"), movedAway(QStringLiteral("a")), found));

        // Asked before the listings, since the files could be right even if the program had ended
        // after the last move.
        QVERIFY2(running(), qPrintable(found()));
        // An empty folder joins to an empty string, which QCOMPARE treats as equal to a null
        // QString.
        QCOMPARE(listing(dir), QString());
        QCOMPARE(listing(other), QStringLiteral("a.png,b copy.png,c.png,d.png"));
        m_e2e->stopProgram();
    }

    // a key bound to the zoom entry; 100 and Enter on a 4000x3000 picture: its middle
    // square of 400 image pixels covers 400 screen pixels
    void zoomLevel() {
        const QString dir = m_e2e->folder(QStringLiteral("zoom here"));
        QImage img = solid(QSize(4000, 3000), QColor(m_red));
        // Rows 1300 to 1699 and columns 1800 to 2199 make a 400x400 square around the middle of
        // the picture, (2000, 1500).
        for(int y = 1300; y < 1700; ++y)
            for(int x = 1800; x < 2200; ++x)
                img.setPixel(x, y, m_green);
        QVERIFY(img.save(dir + QStringLiteral("/big.png")));
        // the first start makes the shortcuts database
        LMC_E2E(show(QStringLiteral("the picture shows"), dir + QStringLiteral("/big.png"), m_red));
        m_e2e->stopProgram();
        // Written between the two runs, so that the second start finds the key already bound.
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("F9"), QStringLiteral("__zoomEnter")}}));

        // Red is expected although the middle is green. Fitted to a 1920x1080 window the scale is
        // at most 1080 / 3000 = 0.36, so the square is about 144 px wide and ends 72 px from the
        // centre, short of the points that middle() reads.
        LMC_E2E(show(QStringLiteral("the picture shows again"), dir + QStringLiteral("/big.png"), m_red));
        const QRect win = m_e2e->windowGeometry();
        QVERIFY2(win.isValid(), "no window");
        // Limits the search to 900x900 px around the window's centre. A fitted picture 1080 px
        // high is 1440 px wide, so this area lies wholly inside it and the window's background
        // stays out. The name hides the around() method within this slot.
        const QRect around(win.center() - QPoint(450, 450), QSize(900, 900));
        // A side of 400 accepts 394 to 406 px both ways. For 0 the rectangle must also be valid,
        // because an empty one has width and height 0 and would pass as a small square.
        const auto square = [&](int side) {
            return [=, this](const QImage &shot) -> QString {
                const QRect g = foreground(shot, around, m_red, 40);
                // 0: any size of a fitted picture, well below the full one
                if(side == 0 ? (g.isValid() && g.width() < 300 && qAbs(g.width() - g.height()) <= 3)
                             : (qAbs(g.width() - side) <= 6 && qAbs(g.height() - side) <= 6))
                    return QString();
                return QStringLiteral("expected a square of %1 px, found %2").arg(side).arg(rectText(g));
            };
        };
        // Establishes the starting point: a square already at 400 px fails the limit of 300, so
        // the later match must come from the zoom entry.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture fits the window"), 20000, square(0)));
        LMC_E2E(m_e2e->key(QStringLiteral("F9")));
        LMC_E2E(windowShows(QStringLiteral("the key opens the zoom entry"), QStringLiteral("Zoom level")));
        QTest::qWait(300);
        LMC_E2E(type(QStringLiteral("100")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(windowGoes(QStringLiteral("Enter closes the zoom entry"), QStringLiteral("Zoom level")));
        // At 100 percent the 400 image pixels cover 400 screen pixels, up from about 144 when
        // fitted.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("one image pixel per screen pixel"), 20000, square(400)));
        m_e2e->stopProgram();
    }
};

// The Q_OBJECT class is defined in a source file, so its moc code has to be included after it;
// without that the build lacks the meta-object through which Qt Test finds the slots.
LUMENTO_E2E_MAIN(TestFileActions)
#include "tst_fileactions.moc"
