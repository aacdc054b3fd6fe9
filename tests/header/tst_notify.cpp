/*
 * Checks the signals that LMCNotifyCPP, one shared back-end object, and LMCNotify, its QML-side
 * counterpart, pass to each other. The tests that need both build a new LMCNotify, emit on one
 * side and count with QSignalSpy on the other. No event loop is run between emit and count, so a
 * relay has to deliver synchronously to be seen. State set on the shared object outlives a test.
 */
#include "lmc_notify.h"
#include "lmc_notifycpp.h"
#include "../helpers/lmc_testmain.h"

#include <QMetaMethod>
#include <QtTest>

namespace {

// Starting at methodOffset() leaves out the signals inherited from QObject. A signal with a
// defaulted argument counts twice, since moc also lists the shorter form.
int countSignals(const QMetaObject &mo) {
    int n = 0;
    for(int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if(mo.method(i).methodType() == QMetaMethod::Signal)
            ++n;
    return n;
}

// Only an overload without parameters matches. With no match the result is an invalid QMetaMethod,
// which callers can detect with isValid() or by a failing invoke().
QMetaMethod signalNamed(const QObject &obj, const QByteArray &name) {
    const QMetaObject *mo = obj.metaObject();
    for(int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if(m.methodType() == QMetaMethod::Signal && m.name() == name && m.parameterCount() == 0)
            return m;
    }
    return {};
}

} // namespace

class TestNotify : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void signalSets() {
        QCOMPARE(countSignals(LMCNotifyCPP::staticMetaObject), 46);
        // two slideshow signals also appear without their defaulted argument
        QCOMPARE(countSignals(LMCNotify::staticMetaObject), 93);
        // The QML side carries this one as loaderShowExtension, so the back end's name must not
        // exist here.
        QCOMPARE(LMCNotify::staticMetaObject.indexOfSignal("showExtension(QString)"), -1);
    }

    // Setting an equal value still emits: two identical calls give two signals, not one.
    void settersAlwaysEmit() {
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        QSignalSpy path(&hub, &LMCNotifyCPP::filePathChanged);
        QSignalSpy debug(&hub, &LMCNotifyCPP::debugChanged);
        hub.setFilePath("/a.jpg");
        hub.setFilePath("/a.jpg");
        hub.setDebug(false);
        hub.setDebug(false);
        QCOMPARE(path.count(), 2);
        QCOMPARE(path.at(1).at(0).toString(), QString("/a.jpg"));
        QCOMPARE(debug.count(), 2);
        QCOMPARE(hub.getFilePath(), QString("/a.jpg"));
    }

    void relaysReachQml() {
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();
        LMCNotify qml;

        QSignalSpy key(&qml, &LMCNotify::keyPress);
        Q_EMIT cpp.keyPress(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(key.count(), 1);
        QCOMPARE(key.at(0).at(0).toInt(), int(Qt::Key_A));
        QCOMPARE(key.at(0).at(1).toInt(), int(Qt::ControlModifier));

        QSignalSpy ext(&qml, &LMCNotify::loaderShowExtension);
        Q_EMIT cpp.showExtension("Histogram");
        QCOMPARE(ext.count(), 1);
        QCOMPARE(ext.at(0).at(0).toString(), QString("Histogram"));

        QSignalSpy loc(&qml, &LMCNotify::storeLocationToDatabase);
        Q_EMIT cpp.storeLocationToDatabase("/p.jpg", QPointF(48.8, 2.3));
        QCOMPARE(loc.count(), 1);
        QCOMPARE(loc.at(0).at(1).toPointF(), QPointF(48.8, 2.3));
    }

    // every parameterless relay, by name
    void parameterlessRelays_data() {
        QTest::addColumn<QByteArray>("name");
        for(const char *n : {"mouseWindowEnter", "mouseWindowExit", "cmdOpen", "cmdShow", "cmdHide", "cmdQuit", "cmdToggle"})
            QTest::newRow(n) << QByteArray(n);
    }
    void parameterlessRelays() {
        QFETCH(QByteArray, name);
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();
        LMCNotify qml;
        const QMetaMethod target = signalNamed(qml, name);
        QVERIFY(target.isValid());
        QSignalSpy spy(&qml, target);
        // Invoking a signal's meta-method emits it. If the back end has no parameterless signal of
        // that name, invoke() returns false and the row fails here.
        QVERIFY(signalNamed(cpp, name).invoke(&cpp, Qt::DirectConnection));
        QCOMPARE(spy.count(), 1);
    }

    void relaysRunOneWay() {
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();
        LMCNotify qml;
        QSignalSpy backQuit(&cpp, &LMCNotifyCPP::cmdQuit);
        QSignalSpy qmlQuit(&qml, &LMCNotify::cmdQuit);
        Q_EMIT qml.cmdQuit();
        QCOMPARE(qmlQuit.count(), 1);
        QCOMPARE(backQuit.count(), 0);
    }

    void forwardsReachBackEnd() {
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();
        LMCNotify qml;
        QSignalSpy reset(&cpp, &LMCNotifyCPP::resetSessionData);
        QSignalSpy reprocess(&cpp, &LMCNotifyCPP::reprocessStartupMessage);
        // Guards against an echo: if the back end's signal were relayed back to QML, this spy
        // would count 2 instead of 1.
        QSignalSpy qmlReset(&qml, &LMCNotify::resetSessionData);
        Q_EMIT qml.resetSessionData();
        Q_EMIT qml.reprocessStartupMessage();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(qmlReset.count(), 1);
        QCOMPARE(reprocess.count(), 1);
    }

    void shuttingDownFlag() {
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();
        LMCNotify qml;
        // The flag lives in the shared object, so this needs it false on entry, and the test ends
        // by clearing it again.
        QVERIFY(!cpp.getShuttingDown());
        Q_EMIT qml.lumentoShuttingDown();
        QVERIFY(cpp.getShuttingDown());
        // hiding to the tray instead of quitting
        cpp.clearShuttingDown();
        QVERIFY(!cpp.getShuttingDown());
    }

    void slideshowDefaultArgument() {
        LMCNotify qml;
        QSignalSpy next(&qml, &LMCNotify::slideshowNextImage);
        // Called by name without arguments, this resolves to the short form of the signal. The spy
        // on the full form still records one argument, the default false.
        QVERIFY(QMetaObject::invokeMethod(&qml, "slideshowNextImage"));
        Q_EMIT qml.slideshowNextImage(true);
        QCOMPARE(next.count(), 2);
        QCOMPARE(next.at(0).at(0).toBool(), false);
        QCOMPARE(next.at(1).at(0).toBool(), true);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestNotify)
#include "tst_notify.moc"
