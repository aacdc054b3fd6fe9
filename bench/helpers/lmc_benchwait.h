#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs the event loop until cond holds or ms have passed; false on the deadline.
inline bool lmcBenchWaitFor(const std::function<bool()> &cond, int ms) {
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
