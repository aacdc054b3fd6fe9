/*
 * Checks how Qt log messages become lines of the program's log: the text of a line, the switch for
 * debug messages, delivery from another thread, and the end of the process after a fatal one. The
 * installed messageHandler passes lines on through the addDebugLogMessages signal of LMCNotifyCPP,
 * where a QSignalSpy collects them; the fatal case reads a child's standard error instead. Handler
 * and debug switch are shared by the whole process, so cleanup() resets both after each test.
 */
#include "main/lmc_messagehandler.h"
#include "lmc_notifycpp.h"
#include "../helpers/lmc_testmain.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestMessageHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void cleanup() {
        // A null handler brings back Qt's default one.
        qInstallMessageHandler(nullptr);
        LMCNotifyCPP::get().setDebug(false);
    }

    void format_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("expected");
        // The time format() passes in, with every part padded: hour 8 becomes 08 and 42
        // milliseconds become .042.
        const QString t = "2026-12-15 08:09:10.042";
        QTest::newRow("debug") << int(QtDebugMsg) << "lmc_a.cpp" << "void f()" << 12 << "hello"
                               << t + " [D] lmc_a.cpp::void f()::12: hello\n";
        QTest::newRow("warning") << int(QtWarningMsg) << "a.cpp" << "g" << 1 << "w" << t + " [W] a.cpp::g::1: w\n";
        QTest::newRow("critical") << int(QtCriticalMsg) << "a.cpp" << "g" << 1 << "c" << t + " [C] a.cpp::g::1: c\n";
        QTest::newRow("fatal") << int(QtFatalMsg) << "a.cpp" << "g" << 1 << "f" << t + " [F] a.cpp::g::1: f\n";
        QTest::newRow("info") << int(QtInfoMsg) << "a.cpp" << "g" << 1 << "i" << t + " [I] a.cpp::g::1: i\n";
        // Empty parts keep their separators: nothing, "::", nothing, "::" and 0 give "::::0".
        QTest::newRow("no context") << int(QtInfoMsg) << "" << "" << 0 << "x" << t + " [I] ::::0: x\n";
        // Text that looks like a QString::arg() marker has to come through as it is. With chained
        // arg() calls, the "%2" in the file name would be replaced by a later argument.
        QTest::newRow("placeholders stay") << int(QtWarningMsg) << "%2.cpp" << "%3" << 5 << "50%1 %5 done"
                                           << t + " [W] %2.cpp::%3::5: 50%1 %5 done\n";
    }
    void format() {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QString, function);
        QFETCH(int, line);
        QFETCH(QString, msg);
        QFETCH(QString, expected);
        const QDateTime time(QDate(2026, 12, 15), QTime(8, 9, 10, 42));
        QCOMPARE(lmcFormatLogLine(QtMsgType(type), time, file, function, line, msg), expected);
    }

    void debugGating() {
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        QSignalSpy lines(&hub, &LMCNotifyCPP::addDebugLogMessages);
        qInstallMessageHandler(messageHandler);

        qDebug() << "hidden";
        qInfo() << "shown";
        QCOMPARE(lines.count(), 1);
        // The file name follows the tag directly, so the line carries it without its folder.
        QVERIFY(lines.at(0).at(0).toString().contains(" [I] tst_messagehandler.cpp::"));
        QVERIFY(lines.at(0).at(0).toString().endsWith(": shown\n"));

        hub.setDebug(true);
        qDebug() << "now visible";
        QCOMPARE(lines.count(), 2);
        QVERIFY(lines.at(1).at(0).toString().contains(" [D] "));
        QVERIFY(lines.at(1).at(0).toString().endsWith(": now visible\n"));

        hub.setDebug(false);
        qDebug() << "hidden again";
        QCOMPARE(lines.count(), 2);
    }

    void linesFromWorkerThreadsAreDelivered() {
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        QSignalSpy lines(&hub, &LMCNotifyCPP::addDebugLogMessages);
        qInstallMessageHandler(messageHandler);
        QThread *t = QThread::create([]() { qWarning() << "from a worker"; });
        t->start();
        t->wait();
        delete t;
        // No event loop runs between the end of the thread and this check, so the line must have
        // been recorded by the time wait() returns.
        QCOMPARE(lines.count(), 1);
        QVERIFY(lines.at(0).at(0).toString().endsWith(": from a worker\n"));
    }

    void fatalEndsWithExitCodeOne() {
        int fds[2];
        QVERIFY(pipe(fds) == 0);
        // A fatal message ends the process, so it is sent in a child and the test process survives
        // to look at the result.
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if(pid == 0) {
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            qInstallMessageHandler(messageHandler);
            qFatal("cannot go on");
            // A code other than 1, so that a qFatal() that returned would fail the check below,
            // and the child would not run on into the remaining tests.
            _exit(42); // not reached
        }
        // While the parent holds the write end open, read() never reports the end of the data and
        // the loop below would hang.
        close(fds[1]);
        QByteArray err;
        char buf[512];
        ssize_t n;
        // The pipe is drained before waitpid(), so a child with much to say cannot block on a full
        // pipe.
        while((n = read(fds[0], buf, sizeof buf)) > 0)
            err.append(buf, n);
        close(fds[0]);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        // Tells an orderly exit from a death by signal, such as the abort Qt's own fatal handling
        // uses.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QVERIFY2(err.contains(" [F] tst_messagehandler.cpp::") && err.endsWith(": cannot go on\n"), err.constData());
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestMessageHandler)
#include "tst_messagehandler.moc"
