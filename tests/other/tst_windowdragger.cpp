#include "other/lmc_windowdragger.h"
#include "../helpers/lmc_testmain.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>

namespace {
struct HoverItem : QQuickItem {
    bool hovered = false;
    HoverItem() { setAcceptHoverEvents(true); }
    void hoverEnterEvent(QHoverEvent *) override { hovered = true; }
    void hoverLeaveEvent(QHoverEvent *) override { hovered = false; }
};
} // namespace

// The window follows the pointer by itself where the windowing system does not
// move or resize it: geometry by edge set, and the drag from press to release.
class TestWindowDragger : public QObject {
    Q_OBJECT

    static void sendMove(QWindow *w, QPoint global, Qt::MouseButtons buttons) {
        const QPointF local = QPointF(global - w->position());
        QMouseEvent ev(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &ev);
    }

private Q_SLOTS:

    void geometry_data() {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 400, 300);
        QTest::newRow("move") << 0 << QPoint(-30, 20) << start.translated(-30, 20);
        QTest::newRow("left 2") << int(Qt::LeftEdge) << QPoint(-50, 99) << QRect(50, 100, 450, 300);
        QTest::newRow("right 4") << int(Qt::RightEdge) << QPoint(50, 99) << QRect(100, 100, 450, 300);
        QTest::newRow("top 1") << int(Qt::TopEdge) << QPoint(99, 30) << QRect(100, 130, 400, 270);
        QTest::newRow("bottom 8") << int(Qt::BottomEdge) << QPoint(99, -30) << QRect(100, 100, 400, 270);
        QTest::newRow("top-left 3") << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(10, 10) << QRect(110, 110, 390, 290);
        QTest::newRow("top-right 5") << int(Qt::TopEdge | Qt::RightEdge) << QPoint(10, 10) << QRect(100, 110, 410, 290);
        QTest::newRow("bottom-left 10") << int(Qt::BottomEdge | Qt::LeftEdge) << QPoint(10, 10) << QRect(110, 100, 390, 310);
        QTest::newRow("bottom-right 12") << int(Qt::BottomEdge | Qt::RightEdge) << QPoint(10, 10) << QRect(100, 100, 410, 310);
        // an edge stops at the minimum size (300 by 200) instead of pushing the window
        QTest::newRow("left past the minimum") << int(Qt::LeftEdge) << QPoint(500, 0) << QRect(200, 100, 300, 300);
        QTest::newRow("bottom past the minimum") << int(Qt::BottomEdge) << QPoint(0, -500) << QRect(100, 100, 400, 200);
    }
    void geometry() {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(LMCWindowDragger::geometryFor(QRect(100, 100, 400, 300), edges, delta, QSize(300, 200)), expected);
    }

    void dragUntilRelease_data() {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("move") << 0 << QRect(140, 130, 400, 300);
        QTest::newRow("bottom-right") << int(Qt::BottomEdge | Qt::RightEdge) << QRect(100, 100, 440, 330);
    }
    void dragUntilRelease() {
        QFETCH(int, edges);
        QFETCH(QRect, expected);
        QWindow w;
        w.setMinimumSize(QSize(300, 200));
        w.setGeometry(100, 100, 400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        LMCWindowDragger d;
        QTest::ignoreMessage(QtWarningMsg, "LMCWindowDragger::startAt: no window");
        QVERIFY(!d.startMove());
        d.setWindow(&w);
        QSignalSpy active(&d, &LMCWindowDragger::activeChanged);
        QVERIFY(d.startAt(edges, QPoint(300, 200)));
        QVERIFY(d.active());
        sendMove(&w, QPoint(320, 215), Qt::LeftButton);
        sendMove(&w, QPoint(340, 230), Qt::LeftButton);
        QTRY_COMPARE(QRect(w.position(), w.size()), expected);
        // released: later moves leave the window alone
        QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), QPointF(340, 230), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &rel);
        QVERIFY(!d.active());
        QCOMPARE(active.count(), 2);
        sendMove(&w, QPoint(400, 400), Qt::LeftButton);
        QCOMPARE(QRect(w.position(), w.size()), expected);
    }

    // a release that never reached the window shows as a move without buttons
    void moveWithoutButtonStops() {
        QWindow w;
        w.setGeometry(100, 100, 400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        LMCWindowDragger d;
        d.setWindow(&w);
        QVERIFY(d.startAt(0, QPoint(300, 200)));
        sendMove(&w, QPoint(350, 250), Qt::NoButton);
        QVERIFY(!d.active());
        QCOMPARE(w.position(), QPoint(100, 100));
    }

    // A press that the pointer has not yet dragged away from leaves the window alone, so
    // that a click and a double click stay with the program; past the drag distance the
    // window follows the pointer from where it was pressed.
    void waitsForTheDragDistance() {
        QWindow w;
        w.setGeometry(100, 100, 400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        LMCWindowDragger d;
        d.setWindow(&w);
        const int distance = QGuiApplication::styleHints()->startDragDistance();
        QVERIFY(distance > 1);
        QVERIFY(d.startAt(0, QPoint(300, 200)));
        sendMove(&w, QPoint(300 + distance - 1, 200), Qt::LeftButton);
        QVERIFY(d.active());
        QCOMPARE(w.position(), QPoint(100, 100));
        // a release without a drag: a click
        QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), QPointF(300, 200), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &rel);
        QVERIFY(!d.active());
        QCOMPARE(w.position(), QPoint(100, 100));

        QVERIFY(d.startAt(0, QPoint(300, 200)));
        sendMove(&w, QPoint(300 + distance, 200), Qt::LeftButton);
        QTRY_COMPARE(w.position(), QPoint(100 + distance, 100));
    }

    // This test runs on an X server without a window manager, which maximises nothing:
    // the window fills the screen's area itself and gets its own geometry back when
    // restored.
    void maximiseWhereNobodyDoes() {
        QVERIFY(!LMCWindowDragger::windowManagerMaximizes());
        QWindow w;
        w.setGeometry(100, 100, 400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        LMCWindowDragger d;
        d.setWindow(&w);
        const QRect area = w.screen()->availableGeometry();
        w.showMaximized();
        QTRY_COMPARE(w.frameGeometry(), area);
        w.showNormal();
        QTRY_COMPARE(w.geometry(), QRect(100, 100, 400, 300));
    }

    // A manager that writes its own state list as it maps the window, as matchbox does
    // without maximising, reports the window unmaximised: no request to restore it, so
    // the window keeps filling the screen instead of shrinking for a frame.
    void stateWrittenByTheSystemKeepsTheGeometry() {
        QWindow w;
        w.setGeometry(100, 100, 400, 300);
        LMCWindowDragger d;
        d.setWindow(&w);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.screen()->availableGeometry();
        QTRY_COMPARE(w.frameGeometry(), area);

        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 != nullptr);
        xcb_connection_t *c = x11->connection();
        const char name[] = "_NET_WM_STATE";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        QVERIFY(atom != nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w.winId()), atom->atom, XCB_ATOM_ATOM, 32, 0, nullptr);
        std::free(atom);
        xcb_flush(c);
        QTRY_COMPARE(w.windowState(), Qt::WindowNoState);
        // the old geometry would come back through a queued call
        QTest::qWait(200);
        QCOMPARE(w.geometry(), area);
    }

    // A window moved under a resting pointer gets no event from the windowing system:
    // what lay under the pointer before stays hovered unless the window is told.
    void movedUnderARestingPointer() {
        QQuickWindow w;
        w.setGeometry(100, 100, 400, 300);
        HoverItem item;
        item.setParentItem(w.contentItem());
        item.setSize(QSizeF(50, 50));
        LMCWindowDragger d;
        d.setWindow(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCursor::setPos(w.screen(), QPoint(120, 120));
        QTRY_VERIFY(item.hovered);
        // the pointer is still inside the window, beside the item
        w.setPosition(50, 50);
        QTRY_VERIFY(!item.hovered);
        w.setPosition(100, 100);
        QTRY_VERIFY(item.hovered);
        // the window has left the pointer
        w.setPosition(500, 500);
        QTRY_VERIFY(!item.hovered);
    }
};

LUMENTO_TEST_MAIN(TestWindowDragger)
#include "tst_windowdragger.moc"
