#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

struct xcb_connection_t;

// Moves or resizes a window by the pointer, and maximises it where nothing else does.
//
// A move or resize asked for on a press waits until the pointer has travelled the drag
// distance with the button held. A click or a double click so never hands the pointer
// to the window manager, which would keep the release and the next press for itself
// (openbox ends its move on them, and the double click never arrives). Past the
// distance the windowing system is asked to take over; where it cannot (no window
// manager, or one that ignores move requests) the window follows the pointer's global
// position itself until the button is released.
//
// Without a window manager that maximises (none, or matchbox) a window asked to be
// maximised is given the screen's available area here, and its old geometry back when
// the program restores it. A manager that maximises is left to do it, however late it
// answers; and a state that a manager writes itself never resizes the window here: a
// window resized while matchbox was placing it kept its content laid out at the old
// size.
//
// A window moved under a resting pointer (a frame appearing as it leaves full screen)
// learns where the pointer is now: no event says so, and what was under the pointer's
// old place stayed lit with its tool tip until the pointer moved again.
class LMCWindowDragger : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCWindowDragger)

    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit LMCWindowDragger(QObject *parent = nullptr);
    ~LMCWindowDragger() override;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *w);
    // from the press until the button is released
    bool active() const { return m_edges != NotActive; }

    // From the pointer's current global position; false without a window.
    Q_INVOKABLE bool startMove();
    // edges: a bit set of Qt::Edge values (top 1, left 2, right 4, bottom 8)
    Q_INVOKABLE bool startResize(int edges);
    // Starts from a given global pointer position (tests and callers that know it).
    Q_INVOKABLE bool startAt(int edges, QPoint globalPos);
    Q_INVOKABLE void stop();

    // The geometry for a pointer moved by delta from where the drag began.
    static QRect geometryFor(const QRect &start, int edges, QPoint delta, QSize minimum);

    // False on X11 without a window manager that announces the maximised states among
    // the hints it supports on the root window.
    static bool windowManagerMaximizes();
    // Whether a window manager has announced itself on the root window.
    static bool windowManagerRunsOn(xcb_connection_t *connection);

    static constexpr int MoveOnly = 0;
    static constexpr int NotActive = -1;

Q_SIGNALS:
    void windowChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void windowStateChanged(Qt::WindowState state);
    void maximizeIfNobodyDoes();
    void restoreIfAsked();
    void pointerCheckSoon();
    void tellWhereThePointerIs();
    bool handToWindowSystem();
    // whether a pointer button is down now, not as far as the queued events tell
    static bool buttonHeldOnServer();
    QPoint pressPosition() const;

    QPointer<QWindow> m_window;
    bool m_selfMaximized = false;
    bool m_restorePending = false;
    bool m_pointerCheckPending = false;
    // within the delivery of a state change that the windowing system reported
    bool m_systemStateChange = false;
    QRect m_normalGeometry;
    QRect m_maximizedGeometry;
    int m_edges = NotActive;
    // the window follows the pointer here, not in the windowing system
    bool m_following = false;
    QPoint m_startPointer;
    // the global position of the press the window is delivering now
    QPoint m_pressPointer;
    bool m_pressDelivering = false;
    QRect m_startGeometry;
};
