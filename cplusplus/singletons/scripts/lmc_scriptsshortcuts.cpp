/*
 * Names keyboard, mouse and wheel input with fixed English words, and turns combination strings
 * built from such words into translated text. The analyze methods return the untranslated names;
 * translateShortcut takes a finished combination apart at its plus signs and looks each part up in
 * two tables that the constructor fills. External commands go through the helpers at the top,
 * which first split the argument template and then fill in the file's path, name and folder. The
 * two timestamp methods work as a pair: one records when a command ran, the other tells whether
 * the present key follows closely enough.
 */
#include "singletons/scripts/lmc_scriptsshortcuts.h"

#include "other/lmc_helper.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>
#include <QtMath>

namespace {

// Splits the argument template at spaces; a backslash followed by a space
// keeps that space inside the argument. Runs of spaces give no empty arguments.
QStringList splitArguments(const QString &args) {
    QStringList parts;
    QString cur;
    bool inArgument = false;
    for(int i = 0; i < args.length(); ++i) {
        const QChar c = args.at(i);
        if(c == QLatin1Char('\\') && i + 1 < args.length() && args.at(i + 1) == QLatin1Char(' ')) {
            cur += QLatin1Char(' ');
            inArgument = true;
            ++i;
        } else if(c == QLatin1Char(' ')) {
            if(inArgument)
                parts.append(cur);
            cur.clear();
            inArgument = false;
        } else {
            cur += c;
            inArgument = true;
        }
    }
    // The last argument has no space after it to close it, so it is added here.
    if(inArgument)
        parts.append(cur);
    return parts;
}

// A file name that starts an argument must not be read as an option.
QString notAnOption(const QString &path) {
    // For instance "-a.jpg" becomes "./-a.jpg", which names the same file but does not begin with
    // a dash.
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

// Replaces %f, %u and %d in one left-to-right pass: text that came from the
// file name is never searched again, so "100%done.jpg" arrives as it is.
QString substitute(const QString &part, const QString &file, const QString &name, const QString &dir) {
    QString ret;
    ret.reserve(part.length());
    for(int i = 0; i < part.length(); ++i) {
        if(part.at(i) == QLatin1Char('%') && i + 1 < part.length()) {
            const QChar n = part.at(i + 1);
            // A null pointer means the letter is no placeholder; the percent sign is then copied
            // as plain text and the scan goes on with the next character. "%x" therefore stays
            // "%x", and "%%f" gives a percent sign followed by the path.
            const QString *with = n == QLatin1Char('f') ? &file : n == QLatin1Char('u') ? &name : n == QLatin1Char('d') ? &dir : nullptr;
            if(with) {
                // The dash guard applies only while nothing stands before the inserted text. With
                // the file "-a.jpg", "%f" gives "./-a.jpg" but "--in=%f" gives "--in=-a.jpg",
                // where the dash cannot start an option.
                ret += ret.isEmpty() ? notAnOption(*with) : *with;
                ++i;
                continue;
            }
        }
        ret += part.at(i);
    }
    return ret;
}

} // namespace

// The table keys are the lower-case forms of the names used in combination strings, because
// translateShortcut lowers each part before the lookup; a key with a capital letter would never be
// found. The texts are translated once, when get() first creates the object, so a translator
// installed later does not change them.
LMCScriptsShortcuts::LMCScriptsShortcuts() {

    m_keyStrings.insert(QStringLiteral("alt"), tr("Alt"));
    m_keyStrings.insert(QStringLiteral("ctrl"), tr("Ctrl"));
    m_keyStrings.insert(QStringLiteral("shift"), tr("Shift"));
    m_keyStrings.insert(QStringLiteral("meta"), tr("Meta"));
    m_keyStrings.insert(QStringLiteral("keypad"), tr("Keypad"));
    m_keyStrings.insert(QStringLiteral("page up"), tr("Page Up"));
    m_keyStrings.insert(QStringLiteral("page down"), tr("Page Down"));
    // The key follows the "Esc" that analyzeKeyPress returns, while the text shown is the full
    // word.
    m_keyStrings.insert(QStringLiteral("esc"), tr("Escape"));
    m_keyStrings.insert(QStringLiteral("right"), tr("Right"));
    m_keyStrings.insert(QStringLiteral("left"), tr("Left"));
    m_keyStrings.insert(QStringLiteral("up"), tr("Up"));
    m_keyStrings.insert(QStringLiteral("down"), tr("Down"));
    m_keyStrings.insert(QStringLiteral("space"), tr("Space"));
    m_keyStrings.insert(QStringLiteral("delete"), tr("Delete"));
    m_keyStrings.insert(QStringLiteral("backspace"), tr("Backspace"));
    m_keyStrings.insert(QStringLiteral("home"), tr("Home"));
    m_keyStrings.insert(QStringLiteral("end"), tr("End"));
    m_keyStrings.insert(QStringLiteral("insert"), tr("Insert"));
    m_keyStrings.insert(QStringLiteral("tab"), tr("Tab"));
    m_keyStrings.insert(QStringLiteral("return"), tr("Return"));
    m_keyStrings.insert(QStringLiteral("enter"), tr("Enter"));

    m_mouseStrings.insert(QStringLiteral("left button"), tr("Left Button"));
    m_mouseStrings.insert(QStringLiteral("right button"), tr("Right Button"));
    m_mouseStrings.insert(QStringLiteral("middle button"), tr("Middle Button"));
    m_mouseStrings.insert(QStringLiteral("back button"), tr("Back Button"));
    m_mouseStrings.insert(QStringLiteral("forward button"), tr("Forward Button"));
    m_mouseStrings.insert(QStringLiteral("task button"), tr("Task Button"));
    m_mouseStrings.insert(QStringLiteral("button #7"), tr("Button #7"));
    m_mouseStrings.insert(QStringLiteral("button #8"), tr("Button #8"));
    m_mouseStrings.insert(QStringLiteral("button #9"), tr("Button #9"));
    m_mouseStrings.insert(QStringLiteral("button #10"), tr("Button #10"));
    m_mouseStrings.insert(QStringLiteral("double click"), tr("Double Click"));
    m_mouseStrings.insert(QStringLiteral("wheel up"), tr("Wheel Up"));
    m_mouseStrings.insert(QStringLiteral("wheel down"), tr("Wheel Down"));
    m_mouseStrings.insert(QStringLiteral("wheel left"), tr("Wheel Left"));
    m_mouseStrings.insert(QStringLiteral("wheel right"), tr("Wheel Right"));
    // These are whole words. The single letters of a gesture are not looked up here but drawn as
    // arrows by translateMouseDirection.
    m_mouseStrings.insert(QStringLiteral("east"), tr("East"));
    m_mouseStrings.insert(QStringLiteral("south"), tr("South"));
    m_mouseStrings.insert(QStringLiteral("west"), tr("West"));
    m_mouseStrings.insert(QStringLiteral("north"), tr("North"));
}

// The order of the names is fixed, whatever order the keys went down in, so the same set of
// modifiers always gives the same list. No modifier gives an empty list.
QStringList LMCScriptsShortcuts::analyzeModifier(Qt::KeyboardModifiers mods) {
    QStringList ret;
    if(mods & Qt::ControlModifier)
        ret << QStringLiteral("Ctrl");
    if(mods & Qt::AltModifier)
        ret << QStringLiteral("Alt");
    if(mods & Qt::ShiftModifier)
        ret << QStringLiteral("Shift");
    if(mods & Qt::MetaModifier)
        ret << QStringLiteral("Meta");
    if(mods & Qt::KeypadModifier)
        ret << QStringLiteral("Keypad");
    return ret;
}

// The names stay untranslated so that a combination reads the same in every interface language;
// translateShortcut makes the text for display.
QString LMCScriptsShortcuts::analyzeKeyPress(Qt::Key key) {

    switch(key) {
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. Both give "Tab", since the Shift is already named by
    // analyzeModifier.
    case Qt::Key_Backtab:
        return QStringLiteral("Tab");
    case Qt::Key_Return:
        return QStringLiteral("Return");
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Insert:
        return QStringLiteral("Insert");
    case Qt::Key_Delete:
        return QStringLiteral("Delete");
    case Qt::Key_Pause:
        return QStringLiteral("Pause");
    case Qt::Key_Print:
        return QStringLiteral("Print");
    case Qt::Key_SysReq:
        return QStringLiteral("SysReq");
    case Qt::Key_Clear:
        return QStringLiteral("Clear");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("End");
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_PageUp:
        return QStringLiteral("Page Up");
    case Qt::Key_PageDown:
        return QStringLiteral("Page Down");
    // A modifier pressed alone has no name here: analyzeModifier reports it, and naming it twice
    // would put it into the combination twice.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        return QString();
    case Qt::Key_CapsLock:
        return QStringLiteral("CapsLock");
    case Qt::Key_NumLock:
        return QStringLiteral("NumLock");
    case Qt::Key_ScrollLock:
        return QStringLiteral("ScrollLock");
    case Qt::Key_Super_L:
        return QStringLiteral("Super L");
    case Qt::Key_Super_R:
        return QStringLiteral("Super R");
    case Qt::Key_Menu:
        return QStringLiteral("Menu");
    case Qt::Key_Hyper_L:
        return QStringLiteral("Hyper L");
    case Qt::Key_Hyper_R:
        return QStringLiteral("Hyper R");
    case Qt::Key_Help:
        return QStringLiteral("Help");
    case Qt::Key_Direction_L:
        return QStringLiteral("Direction L");
    case Qt::Key_Direction_R:
        return QStringLiteral("Direction R");
    default:
        break;
    }

    // The function keys have consecutive values in Qt, so the distance from F1 gives the number:
    // for F5 it is 4, plus 1 makes "F5".
    if(key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);

    // PortableText is independent of the language, unlike NativeText. The plus key comes out as a
    // bare "+", which translateShortcut has to tell from the separator.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString LMCScriptsShortcuts::analyzeMouseButton(Qt::MouseButton button) {
    switch(button) {
    case Qt::LeftButton:
        return QStringLiteral("Left Button");
    case Qt::RightButton:
        return QStringLiteral("Right Button");
    case Qt::MiddleButton:
        return QStringLiteral("Middle Button");
    case Qt::BackButton:
        return QStringLiteral("Back Button");
    case Qt::ForwardButton:
        return QStringLiteral("Forward Button");
    case Qt::TaskButton:
        return QStringLiteral("Task Button");
    // Left, right, middle, back, forward and task are buttons one to six, so Qt's fourth extra
    // button is number seven.
    case Qt::ExtraButton4:
        return QStringLiteral("Button #7");
    case Qt::ExtraButton5:
        return QStringLiteral("Button #8");
    case Qt::ExtraButton6:
        return QStringLiteral("Button #9");
    case Qt::ExtraButton7:
        return QStringLiteral("Button #10");
    default:
        return QStringLiteral("Unknown Button");
    }
}

QString LMCScriptsShortcuts::analyzeMouseWheel(QPoint angleDelta) {

    // a horizontal turn of 2 or more wins; a stray 1 beside a vertical turn does not
    if(qAbs(angleDelta.x()) >= 2)
        return angleDelta.x() < 0 ? QStringLiteral("Wheel Left") : QStringLiteral("Wheel Right");

    if(angleDelta.y() < 0)
        return QStringLiteral("Wheel Down");
    if(angleDelta.y() > 0)
        return QStringLiteral("Wheel Up");
    // Reached when y is 0 and x is at most 1 either way: too little movement to name.
    return QString();
}

QString LMCScriptsShortcuts::analyzeMouseDirection(QPoint first, QPoint second) {

    const int dx = second.x() - first.x();
    const int dy = second.y() - first.y();

    // The products are computed in double because squaring a large int could overflow. The root is
    // cut to a whole number, so a stroke needs a length of at least 51: an offset of (30, 40) has
    // length 50 and counts as no direction.
    const int r = int(std::sqrt(double(dx) * dx + double(dy) * dy));
    if(r <= 50)
        return QString();

    const double a = qRadiansToDegrees(std::atan2(double(dy), double(dx)));
    const int t = int(-a);
    const int d = (360 - t) % 360;

    if(d >= 46 && d <= 135)
        return QStringLiteral("N");
    if(d >= 136 && d <= 225)
        return QStringLiteral("E");
    if(d >= 226 && d <= 315)
        return QStringLiteral("S");
    return QStringLiteral("W");
}

QString LMCScriptsShortcuts::translateShortcut(QString combo) {

    if(combo.isEmpty())
        return QString();

    // the plus key is written unescaped, so mark it before splitting at "+"
    combo.replace(QStringLiteral("++"), QStringLiteral("+PLUS"));
    // A lone plus has no second one beside it, so the replacement above misses it. "Ctrl++" has
    // become "Ctrl+PLUS" by now and ends up as "Ctrl + +".
    if(combo == QLatin1String("+"))
        combo = QStringLiteral("PLUS");

    // Even without a plus sign the split yields one entry, which last() below relies on.
    QStringList parts = combo.split(QLatin1Char('+'), Qt::KeepEmptyParts);

    QString gesture;
    // Only a combination with a mouse button can end in a gesture, so the E in "Ctrl+E" stays a
    // key. "Left Button+NE" gives up its "NE", which is appended at the end as two arrows.
    if(combo.contains(QLatin1String(" Button"))) {
        const QString &last = parts.last();
        bool allDirections = true;
        for(const QChar c : last) {
            if(c != QLatin1Char('N') && c != QLatin1Char('S') && c != QLatin1Char('E') && c != QLatin1Char('W')) {
                allDirections = false;
                break;
            }
        }
        // An empty last part passes the letter test too and is taken off, so "Left Button+" shows
        // just the button. The reference into the list is not used after this point.
        if(allDirections)
            gesture = parts.takeLast();
    }

    QString ret;
    for(const QString &p : std::as_const(parts)) {
        if(!ret.isEmpty())
            ret += QStringLiteral(" + ");
        if(p.isEmpty())
            continue;
        if(p == QLatin1String("PLUS")) {
            ret += QStringLiteral("+");
            continue;
        }
        const QString low = p.toLower();
        // Names found in neither table, such as "F5" or "A", are shown as they were written.
        if(m_keyStrings.contains(low))
            ret += m_keyStrings.value(low);
        else if(m_mouseStrings.contains(low))
            ret += m_mouseStrings.value(low);
        else
            ret += p;
    }

    if(!gesture.isEmpty()) {
        if(!ret.isEmpty())
            ret += QStringLiteral("  ");
        QStringList letters;
        for(const QChar c : std::as_const(gesture))
            letters << QString(c);
        ret += translateMouseDirection(letters);
    }

    return ret;
}

// Arrows are joined without a separator in the order given, and entries other than the four
// letters are skipped: N, E, X gives "↑→".
QString LMCScriptsShortcuts::translateMouseDirection(QStringList combo) {
    QString ret;
    for(const QString &c : std::as_const(combo)) {
        if(c == QLatin1String("N"))
            ret += QStringLiteral("↑");
        else if(c == QLatin1String("S"))
            ret += QStringLiteral("↓");
        else if(c == QLatin1String("E"))
            ret += QStringLiteral("→");
        else if(c == QLatin1String("W"))
            ret += QStringLiteral("←");
    }
    return ret;
}

bool LMCScriptsShortcuts::executeExternal(QString exe, QString args, QString currentfile) {

    qDebug() << "args: exe =" << exe;
    qDebug() << "args: args =" << args;
    qDebug() << "args: currentfile =" << currentfile;

    if(exe.isEmpty())
        return false;

    // a page of a document or a member of an archive: the program gets the file itself
    currentfile = LMCHelper::getContainerFileFromPath(currentfile);

    // Built only after the path was replaced by its container, so name and folder belong to the
    // same file as the path. For "/pics/a b.jpg" they are "a b.jpg" and "/pics".
    const QFileInfo info(currentfile);
    const QString file = QDir::toNativeSeparators(currentfile);
    const QString name = QDir::toNativeSeparators(info.fileName());
    const QString dir = QDir::toNativeSeparators(info.absolutePath());

    // substitution after the split: a path with spaces stays one argument
    QStringList arguments;
    // A part whose placeholders turn out empty is still passed, as an empty argument, so the
    // positions of the others do not shift.
    for(const QString &part : splitArguments(args))
        arguments.append(substitute(part, file, name, dir));

    // an argument list and no shell: nothing in a file name is ever interpreted
    if(!QProcess::startDetached(QDir::toNativeSeparators(exe), arguments)) {
        qWarning() << "LMCScriptsShortcuts::executeExternal: unable to start" << exe;
        return false;
    }
    // The program runs detached: its exit code is not awaited, and true says nothing about how it
    // ended.
    return true;
}

// Both clocks are recorded because the next check may come with or without a key time. Without one
// now, the stored press is 0 and that check falls back to the wall clock.
void LMCScriptsShortcuts::setCurrentTimestamp() {
    m_lastInternalShortcutExecuted = QDateTime::currentMSecsSinceEpoch();
    m_lastInputTimestamp = pressTimestamp();
}

int LMCScriptsShortcuts::getCurrentTimestampDiffLessThan(int threshold) {
    // both pressed keys: their own times, in the clock of the window system. A key
    // held at start counts at its press too: the replay's own spacing is no measure,
    // its timer runs in animation time and catches up after a busy moment.
    const quint64 stamp = pressTimestamp();
    if(stamp != 0 && m_lastInputTimestamp != 0) {
        // A press stamped earlier than the last one counts as not close. The values are unsigned,
        // so subtracting them here would wrap to a huge number.
        if(stamp < m_lastInputTimestamp)
            return 0;
        // A negative threshold is raised to 0 first, since converted to unsigned it would become
        // enormous and accept everything. With presses at 1000 and 1300, a threshold of 500 gives
        // 1 and a threshold of 300 gives 0.
        return stamp - m_lastInputTimestamp < quint64(qMax(threshold, 0)) ? 1 : 0;
    }
    // Before the first command the stored time is 0, so the difference is the whole time since the
    // epoch and the answer is 0.
    return (QDateTime::currentMSecsSinceEpoch() - m_lastInternalShortcutExecuted < qint64(threshold)) ? 1 : 0;
}
