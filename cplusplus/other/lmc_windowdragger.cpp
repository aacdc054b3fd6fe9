#include "lmc_windowdragger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

LMCWindowDragger::LMCWindowDragger(QObject *parent) : QObject(parent) {
    m_maximizeCheck.setSingleShot(true);
    m_maximizeCheck.setInterval(MaximizeWaitMs);
    connect(&m_maximizeCheck, &QTimer::timeout, this, &LMCWindowDragger::maximizeIfNobodyDid);
}

LMCWindowDragger::~LMCWindowDragger() {
    stop();
}

void LMCWindowDragger::setWindow(QWindow *w) {
    if(w == m_window)
        return;
    stop();
    if(m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = w;
    m_selfMaximized = false;
    m_maximizeCheck.stop();
    if(m_window) {
        connect(m_window, &QWindow::windowStateChanged, this, &LMCWindowDragger::windowStateChanged);
        if(m_window->windowState() == Qt::WindowMaximized)
            m_maximizeCheck.start();
    }
    Q_EMIT windowChanged();
}

void LMCWindowDragger::windowStateChanged(Qt::WindowState state) {
    if(state == Qt::WindowMaximized) {
        m_maximizeCheck.start();
        return;
    }
    m_maximizeCheck.stop();
    if(!m_selfMaximized)
        return;
    m_selfMaximized = false;
    if(state == Qt::WindowNoState && m_window)
        m_window->setGeometry(m_normalGeometry);
}

void LMCWindowDragger::maximizeIfNobodyDid() {
    if(!m_window || m_window->windowState() != Qt::WindowMaximized || !m_window->screen())
        return;
    const QRect area = m_window->screen()->availableGeometry();
    // a window manager's maximised window fills the area with or without its frame
    if(m_window->frameGeometry().size() == area.size() || m_window->geometry().size() == area.size())
        return;
    m_normalGeometry = m_window->geometry();
    m_selfMaximized = true;
    m_window->setGeometry(area);
}

bool LMCWindowDragger::startMove() {
    return startAt(MoveOnly, QCursor::pos());
}

bool LMCWindowDragger::startResize(int edges) {
    return startAt(edges, QCursor::pos());
}

bool LMCWindowDragger::startAt(int edges, QPoint globalPos) {
    if(!m_window) {
        qWarning() << "LMCWindowDragger::startAt: no window";
        return false;
    }
    const bool wasActive = active();
    if(!wasActive)
        m_window->installEventFilter(this);
    m_edges = edges & (Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    m_startPointer = globalPos;
    // the frame's position is the one the window is moved by
    m_startGeometry = QRect(m_window->position(), m_window->size());
    if(!wasActive)
        Q_EMIT activeChanged();
    return true;
}

void LMCWindowDragger::stop() {
    if(!active())
        return;
    if(m_window)
        m_window->removeEventFilter(this);
    m_edges = NotActive;
    Q_EMIT activeChanged();
}

QRect LMCWindowDragger::geometryFor(const QRect &start, int edges, QPoint delta, QSize minimum) {
    if(edges == MoveOnly)
        return start.translated(delta);
    int left = start.left(), top = start.top(), right = start.right(), bottom = start.bottom();
    const int minW = std::max(1, minimum.width()), minH = std::max(1, minimum.height());
    // an edge stops where the window would fall below its minimum size
    if(edges & Qt::LeftEdge)
        left = std::min(left + delta.x(), right - minW + 1);
    if(edges & Qt::RightEdge)
        right = std::max(right + delta.x(), left + minW - 1);
    if(edges & Qt::TopEdge)
        top = std::min(top + delta.y(), bottom - minH + 1);
    if(edges & Qt::BottomEdge)
        bottom = std::max(bottom + delta.y(), top + minH - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool LMCWindowDragger::eventFilter(QObject *obj, QEvent *ev) {
    if(obj != m_window || !active())
        return QObject::eventFilter(obj, ev);
    if(ev->type() == QEvent::MouseButtonRelease) {
        stop();
        return false;
    }
    if(ev->type() != QEvent::MouseMove)
        return false;
    const auto *me = static_cast<QMouseEvent *>(ev);
    // a release outside the window may never reach it
    if(me->buttons() == Qt::NoButton) {
        stop();
        return false;
    }
    const QPoint delta = me->globalPosition().toPoint() - m_startPointer;
    const QRect geo = geometryFor(m_startGeometry, m_edges, delta, m_window->minimumSize());
    if(m_edges == MoveOnly)
        m_window->setPosition(geo.topLeft());
    else
        m_window->setGeometry(geo);
    return false;
}
