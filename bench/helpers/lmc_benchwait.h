#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

// Runs the event loop until cond holds or ms have passed; false on the deadline. A
// figure taken after a missed deadline times the deadline, so the answer must be used:
// lmcBenchRequire ends the benchmark on it, lmcBenchPause waits without a condition.
[[nodiscard]] inline bool lmcBenchWaitFor(const std::function<bool()> &cond, int ms) {
    QElapsedTimer t;
    t.start();
    while(!cond()) {
        if(t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // as the program's event loop does: objects let go of with deleteLater() go,
        // and their destruction counts where it happens
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop for ms, for what a benchmark lets settle between steps or a
// step that lasts a fixed time; `each` runs after every pass.
inline void lmcBenchPause(int ms, const std::function<void()> &each = {}) {
    QElapsedTimer t;
    t.start();
    while(t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if(each)
            each();
    }
}

// A benchmark that did not reach what it measures has no figure: says which wait
// failed and ends the program with status 1, without the teardown of a scene that may
// be half made.
[[noreturn]] inline void lmcBenchFail(const QString &what) {
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::_Exit(1);
}

// Waits as lmcBenchWaitFor does; a missed deadline fails the benchmark naming `what`.
inline void lmcBenchRequire(const std::function<bool()> &cond, int ms, const QString &what) {
    if(!lmcBenchWaitFor(cond, ms))
        lmcBenchFail(QStringLiteral("timed out after %1 ms waiting for %2").arg(ms).arg(what));
}

// Runs `loop` until something quits it; ms without that fail the benchmark naming `what`.
inline void lmcBenchExec(QEventLoop &loop, int ms, const QString &what) {
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&]() {
        timedOut = true;
        loop.quit();
    });
    deadline.start(ms);
    loop.exec();
    if(timedOut)
        lmcBenchFail(QStringLiteral("timed out after %1 ms waiting for %2").arg(ms).arg(what));
}
