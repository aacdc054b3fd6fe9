#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Moves or resizes a window by the pointer where the windowing system cannot: with
// no window manager, or one that ignores interactive move requests, the system move
// and resize calls of QWindow answer false. From a start on, the window follows the
// pointer's global position until the button is released. Such a system does not
// maximise either: a window asked to be maximised that keeps its size is given the
// screen's available area here, and its old geometry back when it is restored.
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

    // How long a window manager may take to maximise before the window does it itself.
    static constexpr int MaximizeWaitMs = 250;

    static constexpr int MoveOnly = 0;
    static constexpr int NotActive = -1;

Q_SIGNALS:
    void windowChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void windowStateChanged(Qt::WindowState state);
    void maximizeIfNobodyDid();

    QPointer<QWindow> m_window;
    QTimer m_maximizeCheck;
    bool m_selfMaximized = false;
    QRect m_normalGeometry;
    int m_edges = NotActive;
    QPoint m_startPointer;
    QRect m_startGeometry;
};
