/*
 * Runs desktop notifications end to end over D-Bus, with a private bus daemon and a fake
 * notification service in the same process. Setup starts the daemon and points the session bus at
 * it; the test slots then call send() and check its result, the failed signal and what the service
 * recorded. Qt Test runs the slots in declaration order, so the case without a service comes
 * before the one that registers it. Both use the single object behind n().
 */
#include "other/lmc_desktopnotification.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// The notification service of a desktop, as far as the program talks to it.
class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app, icon, summary, body;
        QVariantMap hints;
    };
    QList<Call> calls;
    bool refuse = false;

public Q_SLOTS:
    // The D-Bus signature is derived from the parameter types, so the unnamed, unused ones must
    // stay for a caller's message to match this slot.
    uint Notify(const QString &app, uint, const QString &icon, const QString &summary, const QString &body, const QStringList &,
                const QVariantMap &hints, int) {
        calls.append({app, icon, summary, body, hints});
        // The call is already recorded here, so a refused notification still counts in calls. Once
        // the error reply is sent, Qt drops the return value below.
        if(refuse)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
        // The size is taken after the append, so the first notification gets id 1 and never 0.
        return uint(calls.size());
    }
};

} // namespace

class TestDesktopNotification : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QProcess m_bus;
    QString m_address;

    LMCDesktopNotification &n() { return LMCDesktopNotification::get(); }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        // a session bus of the test's own, before anything connects to one, that
        // starts no service the machine has installed
        QFile config(m_tmp.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + m_tmp.path().toUtf8() + "</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        // Closing flushes the buffered text, so the daemon reads a complete file.
        config.close();
        // Without forking, the daemon stays the direct child that cleanup kills; its address goes
        // to standard output, where it is read below.
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is needed");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        // sessionBus() reads this variable when it first connects and then keeps that connection,
        // so it must be set before the first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void withoutServiceTheCallerShowsItsOwn() {
        QSignalSpy failed(&n(), &LMCDesktopNotification::failed);
        QVERIFY(!n().send(QStringLiteral("Title"), QStringLiteral("text")));
        QCOMPARE(failed.count(), 0);
    }

    void serviceShowsItWithNameAndIcon() {
        // The service gets its own named connection, so calls from the session connection travel
        // through the daemon.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
        QVERIFY(bus.isConnected());
        NotificationService service;
        // The object goes first, so whoever sees the name can already reach it.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value());

        QSignalSpy failed(&n(), &LMCDesktopNotification::failed);
        QVERIFY(n().send(QStringLiteral("Copied"), QStringLiteral("<b>a & b</b>")));
        // Waiting runs the event loop, which is also what delivers Notify to the service in this
        // thread.
        QTRY_COMPARE(service.calls.size(), 1);
        const auto &c = service.calls.first();
        QCOMPARE(c.app, QStringLiteral("Lumento"));
        QCOMPARE(c.summary, QStringLiteral("Copied"));
        QCOMPARE(c.body, QStringLiteral("<b>a & b</b>"));
        QCOMPARE(c.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.lumento.Lumento"));
        const QString icon = QUrl(c.icon).toLocalFile();
        QVERIFY2(QFileInfo(icon).isFile(), qPrintable(c.icon));
        QVERIFY(!QImage(icon).isNull());
        // A failure would arrive asynchronously, so a late signal gets 100 ms to show up before
        // the count is checked.
        QTest::qWait(100);
        QCOMPARE(failed.count(), 0);

        // a service that takes the call and refuses the notification is reported
        service.refuse = true;
        // send() is true even here: it tells that a service was there to take the call, while the
        // refusal follows through failed with the same title and text.
        QVERIFY(n().send(QStringLiteral("Second"), QStringLiteral("two")));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first(), QVariantList({QStringLiteral("Second"), QStringLiteral("two")}));

        // With the name released, send() must return false again, although earlier calls found a
        // service.
        QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value());
        QVERIFY(!n().send(QStringLiteral("Gone"), QStringLiteral("again")));
    }
};

LUMENTO_TEST_MAIN(TestDesktopNotification)
#include "tst_desktopnotification.moc"
