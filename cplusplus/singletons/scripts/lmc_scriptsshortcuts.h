#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

// Names what the user pressed (keys, buttons, wheel turns, gesture strokes) so
// callers can build combination strings, shows those strings as text, starts
// external commands and carries the command signals of every shortcut.
class LMCScriptsShortcuts : public QObject {

    Q_OBJECT

public:
    static LMCScriptsShortcuts &get() {
        static LMCScriptsShortcuts instance;
        return instance;
    }

    LMCScriptsShortcuts(const LMCScriptsShortcuts &) = delete;
    LMCScriptsShortcuts &operator=(const LMCScriptsShortcuts &) = delete;

    Q_INVOKABLE QStringList analyzeModifier(Qt::KeyboardModifiers mods);
    Q_INVOKABLE QString analyzeKeyPress(Qt::Key key);
    Q_INVOKABLE QString analyzeMouseButton(Qt::MouseButton button);
    Q_INVOKABLE QString analyzeMouseWheel(QPoint angleDelta);
    Q_INVOKABLE QString analyzeMouseDirection(QPoint first, QPoint second);

    Q_INVOKABLE QString translateShortcut(QString combo);
    Q_INVOKABLE QString translateMouseDirection(QStringList combo);

    // true when the program was started
    Q_INVOKABLE bool executeExternal(QString exe, QString args, QString currentfile);

    Q_INVOKABLE void setCurrentTimestamp();
    Q_INVOKABLE int getCurrentTimestampDiffLessThan(int threshold);

    // The time the key being handed over was pressed (the event's own, in the window
    // system's milliseconds), for as long as it is handled; 0 for none. Commands of
    // two keys are timed by when they were pressed, not by when a busy program got to
    // them: two presses half a second apart both run, also when they arrive together.
    void setInputTimestamp(quint64 stamp) { m_inputTimestamp = stamp; }
    quint64 inputTimestamp() const { return m_inputTimestamp; }
    // A key the interface held back at start runs later, timed by when it was pressed
    // like any other key (0: none held).
    double keyTimestamp() const { return double(m_inputTimestamp); }
    void setReplayedKeyTimestamp(double stamp) { m_replayedTimestamp = stamp > 0 ? quint64(stamp) : 0; }

Q_SIGNALS:
    void sendShortcutShowGlobalContextMenuAt(QPoint pos);
    void sendShortcutDismissGlobalContextMenu();
    void executeInternalCommand(QString cmd);
    void executeInternalCommandWithMousePos(QString cmd, QPoint pos);
    void sendShortcutShowNextImage();
    void sendShortcutShowPrevImage();
    void sendShortcutShowNextArcDocImage();
    void sendShortcutShowPrevArcDocImage();
    void sendShortcutShowFirstImage();
    void sendShortcutShowLastImage();
    void sendShortcutShowRandomImage();
    void sendShortcutShowFile(QString path);
    void sendShortcutZoomIn(QPoint mousePos, QPoint wheelDelta);
    void sendShortcutZoomOut(QPoint mousePos, QPoint wheelDelta);
    void sendShortcutZoomReset();
    void sendShortcutZoomActual();
    void sendShortcutZoomKenBurns();
    void sendShortcutRotateClock();
    void sendShortcutRotateAntiClock();
    void sendShortcutRotateReset();
    void sendShortcutMirrorHorizontal();
    void sendShortcutMirrorVertical();
    void sendShortcutMirrorReset();

private:
    LMCScriptsShortcuts();

    QHash<QString, QString> m_keyStrings;
    QHash<QString, QString> m_mouseStrings;

    qint64 m_lastInternalShortcutExecuted = 0;
    quint64 m_inputTimestamp = 0;
    // the press that ran the last command; 0 when it came from elsewhere
    quint64 m_lastInputTimestamp = 0;
    quint64 m_replayedTimestamp = 0;
    // when the key now handled was pressed: a live key's own time, else a held one's
    quint64 pressTimestamp() const { return m_inputTimestamp != 0 ? m_inputTimestamp : m_replayedTimestamp; }
};
