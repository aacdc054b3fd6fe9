#include "lmc_windowdragger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

LMCWindowDragger::LMCWindowDragger(QObject *parent) : QObject(parent) {}

LMCWindowDragger::~LMCWindowDragger() {
    setWindow(nullptr);
}

void LMCWindowDragger::setWindow(QWindow *w) {
    if(w == m_window)
        return;
    stop();
    if(m_window) {
        disconnect(m_window, nullptr, this, nullptr);
        m_window->removeEventFilter(this);
    }
    m_window = w;
    m_selfMaximized = false;
    m_restorePending = false;
    if(m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::windowStateChanged, this, &LMCWindowDragger::windowStateChanged);
        connect(m_window, &QWindow::xChanged, this, &LMCWindowDragger::pointerCheckSoon);
        connect(m_window, &QWindow::yChanged, this, &LMCWindowDragger::pointerCheckSoon);
        if(m_window->windowState() == Qt::WindowMaximized)
            maximizeIfNobodyDoes();
    }
    Q_EMIT windowChanged();
}

void LMCWindowDragger::windowStateChanged(Qt::WindowState state) {
    if(state == Qt::WindowMaximized) {
        maximizeIfNobodyDoes();
        return;
    }
    if(!m_selfMaximized)
        return;
    // minimised or full screen: the windowing system has the geometry now
    if(state != Qt::WindowNoState) {
        m_selfMaximized = false;
        return;
    }
    // A state that the windowing system reports (a manager writing its own state list
    // when it maps the window) comes with a spontaneous event, before or after this
    // signal as Qt delivers it; only the program's own request gets the old geometry
    // back.
    if(m_systemStateChange) {
        m_selfMaximized = false;
        return;
    }
    m_restorePending = true;
    QMetaObject::invokeMethod(this, &LMCWindowDragger::restoreIfAsked, Qt::QueuedConnection);
}

void LMCWindowDragger::restoreIfAsked() {
    if(!m_restorePending)
        return;
    m_restorePending = false;
    m_selfMaximized = false;
    // a window that its manager has placed elsewhere meanwhile stays where it is
    if(m_window && m_window->geometry() == m_maximizedGeometry)
        m_window->setGeometry(m_normalGeometry);
}

void LMCWindowDragger::pointerCheckSoon() {
    if(m_pointerCheckPending)
        return;
    m_pointerCheckPending = true;
    QMetaObject::invokeMethod(this, &LMCWindowDragger::tellWhereThePointerIs, Qt::QueuedConnection);
}

void LMCWindowDragger::tellWhereThePointerIs() {
    m_pointerCheckPending = false;
    // a drag's own events tell where the pointer is
    if(!m_window || !m_window->isVisible() || active() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QPoint global = QCursor::pos(m_window->screen());
    const QPointF local = m_window->mapFromGlobal(QPointF(global));
    if(QRectF(QPointF(0, 0), QSizeF(m_window->size())).contains(local)) {
        QMouseEvent ev(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton, QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(m_window, &ev);
    } else {
        QEvent ev(QEvent::Leave);
        QCoreApplication::sendEvent(m_window, &ev);
    }
}

void LMCWindowDragger::maximizeIfNobodyDoes() {
    if(!m_window || m_selfMaximized || !m_window->screen() || windowManagerMaximizes())
        return;
    const QRect area = m_window->screen()->availableGeometry();
    // one that fills the area already (its maximised state was lost) keeps the geometry to go back to
    if(m_window->geometry() != area || !m_normalGeometry.isValid())
        m_normalGeometry = m_window->geometry();
    m_maximizedGeometry = area;
    m_selfMaximized = true;
    m_window->setGeometry(area);
}

namespace {

// The window that a property of type WINDOW on `win` names, or XCB_WINDOW_NONE; also
// XCB_WINDOW_NONE when `win` is gone (a stale hint left by a window manager that ended).
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t win, xcb_atom_t atom) {
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, win, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if(reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&named, xcb_get_property_value(reply), sizeof(named));
    std::free(reply);
    return named;
}

// XCB_ATOM_NONE when no client has named it yet
xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// the program's connection to the X server, or nullptr on another windowing system
xcb_connection_t *x11Connection() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool LMCWindowDragger::windowManagerMaximizes() {
    xcb_connection_t *c = x11Connection();
    // elsewhere the windowing system itself maximises
    if(!c)
        return true;
    if(!windowManagerRunsOn(c))
        return false;
    // and announces the two maximised states among the hints it supports
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    const xcb_atom_t vert = internAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horz = internAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    bool hasVert = false, hasHorz = false;
    for(auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it)) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, it.data->root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
        if(reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for(int i = 0; i < count; ++i) {
                hasVert = hasVert || atoms[i] == vert;
                hasHorz = hasHorz || atoms[i] == horz;
            }
        }
        std::free(reply);
    }
    return hasVert && hasHorz;
}

bool LMCWindowDragger::windowManagerRunsOn(xcb_connection_t *c) {
    const xcb_atom_t atom = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    if(atom == XCB_ATOM_NONE)
        return false;
    // a manager names a window of its own on the root, and that window names itself
    for(auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it)) {
        const xcb_window_t check = windowProperty(c, it.data->root, atom);
        if(check != XCB_WINDOW_NONE && windowProperty(c, check, atom) == check)
            return true;
    }
    return false;
}

QPoint LMCWindowDragger::pressPosition() const {
    // The pointer may be far from the press by the time a busy program reads it: where
    // the press that is being handled now was made is where the drag begins.
    return m_pressDelivering ? m_pressPointer : QCursor::pos();
}

bool LMCWindowDragger::startMove() {
    return startAt(MoveOnly, pressPosition());
}

bool LMCWindowDragger::startResize(int edges) {
    return startAt(edges, pressPosition());
}

bool LMCWindowDragger::startAt(int edges, QPoint globalPos) {
    if(!m_window) {
        qWarning() << "LMCWindowDragger::startAt: no window";
        return false;
    }
    const bool wasActive = active();
    m_edges = edges & (Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    m_following = false;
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
    m_edges = NotActive;
    m_following = false;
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
    if(obj != m_window)
        return QObject::eventFilter(obj, ev);
    if(ev->type() == QEvent::WindowStateChange && ev->spontaneous()) {
        m_restorePending = false;
        // Qt 6.4 emits the state's signal while it delivers this event
        m_systemStateChange = true;
        QMetaObject::invokeMethod(this, [this]() { m_systemStateChange = false; }, Qt::QueuedConnection);
        return false;
    }
    if(ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::TouchBegin) {
        auto *pe = static_cast<QPointerEvent *>(ev);
        if(pe->pointCount() > 0) {
            m_pressPointer = pe->point(0).globalPosition().toPoint();
            m_pressDelivering = true;
            // runs once the window has handed the press to its items
            QMetaObject::invokeMethod(this, [this]() { m_pressDelivering = false; }, Qt::QueuedConnection);
        }
    }
    if(!active())
        return false;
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
    if(!m_following) {
        if(delta.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return false;
        if(handToWindowSystem()) {
            stop();
            return false;
        }
        m_following = true;
    }
    const QRect geo = geometryFor(m_startGeometry, m_edges, delta, m_window->minimumSize());
    if(m_edges == MoveOnly)
        m_window->setPosition(geo.topLeft());
    else
        m_window->setGeometry(geo);
    return false;
}

bool LMCWindowDragger::buttonHeldOnServer() {
    xcb_connection_t *c = x11Connection();
    // elsewhere the events are all the program knows of
    if(!c)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    const bool held = reply && (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3));
    std::free(reply);
    return held;
}

bool LMCWindowDragger::handToWindowSystem() {
    // A busy program reads the drag from its queue after the button went up: a manager
    // asked then would move nothing, and the rest of the drag is in the queue to follow.
    if(!buttonHeldOnServer())
        return false;
    if(m_edges == MoveOnly)
        return m_window->startSystemMove();
    return m_window->startSystemResize(Qt::Edges(m_edges));
}
