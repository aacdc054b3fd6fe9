/*
 * Gives QML one object through which it calls the shortcut singleton and hears its signals. The
 * facade keeps no data of its own: tables and timestamps live in LMCScriptsShortcuts, so C++ and
 * QML work on the same state. Calls go down as plain forwards, while signals come up through
 * connections made in the constructor.
 */
#pragma once

#include "lmc_scriptsshortcuts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the shortcut services: forwards the calls and relays every command
// signal. The relay runs one way only, so QML may emit these on the facade itself.
class LMCScriptsShortcutsQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsShortcuts)
    QML_SINGLETON

    static LMCScriptsShortcuts &s() { return LMCScriptsShortcuts::get(); }

public:
    // Creating the facade also creates the singleton if nothing has used it yet. Qt drops the
    // connections when the facade is destroyed, so the longer-lived singleton does not signal a
    // dead object.
    explicit LMCScriptsShortcutsQML(QObject *parent = nullptr) : QObject(parent) {
// The macro uses one name for both ends, so a signal must be called the same in both classes. A
// new command signal needs a declaration in each class and a line in this list; without the line,
// QML handlers stay silent when C++ emits it.
#define LMC_RELAY(sig) connect(&s(), &LMCScriptsShortcuts::sig, this, &LMCScriptsShortcutsQML::sig)
        LMC_RELAY(sendShortcutShowGlobalContextMenuAt);
        LMC_RELAY(sendShortcutDismissGlobalContextMenu);
        LMC_RELAY(executeInternalCommand);
        LMC_RELAY(executeInternalCommandWithMousePos);
        LMC_RELAY(sendShortcutShowNextImage);
        LMC_RELAY(sendShortcutShowPrevImage);
        LMC_RELAY(sendShortcutShowNextArcDocImage);
        LMC_RELAY(sendShortcutShowPrevArcDocImage);
        LMC_RELAY(sendShortcutShowFirstImage);
        LMC_RELAY(sendShortcutShowLastImage);
        LMC_RELAY(sendShortcutShowRandomImage);
        LMC_RELAY(sendShortcutShowFile);
        LMC_RELAY(sendShortcutZoomIn);
        LMC_RELAY(sendShortcutZoomOut);
        LMC_RELAY(sendShortcutZoomReset);
        LMC_RELAY(sendShortcutZoomActual);
        LMC_RELAY(sendShortcutZoomKenBurns);
        LMC_RELAY(sendShortcutRotateClock);
        LMC_RELAY(sendShortcutRotateAntiClock);
        LMC_RELAY(sendShortcutRotateReset);
        LMC_RELAY(sendShortcutMirrorHorizontal);
        LMC_RELAY(sendShortcutMirrorVertical);
        LMC_RELAY(sendShortcutMirrorReset);
#undef LMC_RELAY
    }

    Q_INVOKABLE bool executeExternal(QString exe, QString args, QString currentfile) { return s().executeExternal(exe, args, currentfile); }
    Q_INVOKABLE QStringList analyzeModifier(Qt::KeyboardModifiers mods) { return s().analyzeModifier(mods); }
    Q_INVOKABLE QString analyzeMouseWheel(QPoint angleDelta) { return s().analyzeMouseWheel(angleDelta); }
    Q_INVOKABLE QString analyzeMouseButton(Qt::MouseButton button) { return s().analyzeMouseButton(button); }
    Q_INVOKABLE QString analyzeMouseDirection(QPoint prevPoint, QPoint curPoint) { return s().analyzeMouseDirection(prevPoint, curPoint); }
    Q_INVOKABLE QString analyzeKeyPress(Qt::Key key) { return s().analyzeKeyPress(key); }
    // To be called when a command has run; getCurrentTimestampDiffLessThan measures from the
    // latest such call, whether it came from QML or from C++.
    Q_INVOKABLE void setCurrentTimestamp() { s().setCurrentTimestamp(); }
    Q_INVOKABLE int getCurrentTimestampDiffLessThan(int threshold) { return s().getCurrentTimestampDiffLessThan(threshold); }
    // A double because QML numbers are doubles, which hold whole milliseconds exactly up to 2^53.
    // The value can be kept and handed back later through setReplayedKeyTimestamp. The time of the
    // live key can be read here but not set: setInputTimestamp is not forwarded.
    Q_INVOKABLE double keyTimestamp() const { return s().keyTimestamp(); }
    Q_INVOKABLE void setReplayedKeyTimestamp(double stamp) { s().setReplayedKeyTimestamp(stamp); }
    Q_INVOKABLE QString translateShortcut(QString combo) { return s().translateShortcut(combo); }
    Q_INVOKABLE QString translateMouseDirection(QStringList combo) { return s().translateMouseDirection(combo); }

Q_SIGNALS:
    // The parameters must fit those of the singleton's signals, as the connections are checked
    // when compiling.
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
};
