/*
 * Asks LMCPopupKeys::takenByPopup about a real Qt Quick window while its pop-ups open and close.
 * The scene is loaded once from a QML string and shared; the tests find its objects by objectName,
 * open a pop-up, send keys to the window and ask again. The pop-up tests close what they opened,
 * so the next one starts with the keys free.
 */
#include "other/lmc_popupkeys.h"
#include "../helpers/lmc_testmain.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <QtTest>

// Which keys an open pop-up takes: while a menu (or its sub-menu) or a combo box's
// drop-down is open, the keys of its window are its own; closed again, they are not.
class TestPopupKeys : public QObject {
    Q_OBJECT

    QQmlApplicationEngine m_engine;
    // Belongs to m_engine, which owns its root objects; set once in initTestCase.
    QQuickWindow *m_window = nullptr;

    // Follows QObject parents and not the tree of items, because a Menu is a QObject but not a
    // QQuickItem.
    QObject *find(const char *name) const { return m_window->findChild<QObject *>(QLatin1String(name)); }

    // Transitions may delay both opening and closing, so the property is polled. Callers wait for
    // "opened" to become true but for "visible" to become false: "opened" already drops when
    // closing begins, while the pop-up is still on screen.
    bool waitFor(QObject *popup, const char *property, bool value) const {
        return QTest::qWaitFor([&] { return popup->property(property).toBool() == value; }, 5000);
    }

private Q_SLOTS:

    void initTestCase() {
        m_engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            Window {
                width: 400; height: 400; visible: true
                Item { objectName: "plain"; width: 50; height: 50; focus: true }
                ComboBox { objectName: "combo"; y: 100; model: ["a", "b", "c"] }
                Menu {
                    objectName: "menu"
                    MenuItem { text: "x" }
                    Menu { objectName: "sub"; title: "sub"; MenuItem { text: "y" } }
                }
            })");
        QVERIFY(!m_engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
        QVERIFY(m_window != nullptr);
        m_window->requestActivate();
        // Active focus and key handling depend on the window being active.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void plainFocusTakesNothing() {
        qobject_cast<QQuickItem *>(find("plain"))->forceActiveFocus();
        QVERIFY(!LMCPopupKeys::takenByPopup(m_window));
        // A window without Qt Quick content and no window at all are valid arguments, and both
        // answer false.
        QWindow bare;
        QVERIFY(!LMCPopupKeys::takenByPopup(&bare));
        QVERIFY(!LMCPopupKeys::takenByPopup(nullptr));
    }

    void comboBoxWithItsListOpen() {
        auto *combo = qobject_cast<QQuickItem *>(find("combo"));
        combo->forceActiveFocus();
        QVERIFY(!LMCPopupKeys::takenByPopup(m_window));
        QObject *list = combo->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(list, "open");
        QVERIFY(waitFor(list, "opened", true));
        QVERIFY(LMCPopupKeys::takenByPopup(m_window));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitFor(list, "visible", false));
        QVERIFY(!LMCPopupKeys::takenByPopup(m_window));
    }

    void menuAndSubMenu() {
        QObject *menu = find("menu");
        QObject *sub = find("sub");
        QMetaObject::invokeMethod(menu, "open");
        QVERIFY(waitFor(menu, "opened", true));
        QVERIFY(LMCPopupKeys::takenByPopup(m_window));
        // the second entry opens the sub-menu: Escape there closes it alone
        QTest::keyClick(m_window, Qt::Key_Down);
        // An opened menu has no current entry yet: the first Down reaches "x", this one reaches
        // "sub", and Right opens it.
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Right);
        QVERIFY(waitFor(sub, "opened", true));
        QVERIFY(LMCPopupKeys::takenByPopup(m_window));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitFor(sub, "visible", false));
        // Escape must close one level only; the outer menu stays open and goes on taking the keys.
        QVERIFY(menu->property("visible").toBool());
        QVERIFY(LMCPopupKeys::takenByPopup(m_window));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(waitFor(menu, "visible", false));
        QVERIFY(!LMCPopupKeys::takenByPopup(m_window));
    }
};

LUMENTO_TEST_MAIN(TestPopupKeys)
#include "tst_popupkeys.moc"
