#include "other/lmc_shutdown.h"

#include "images/provider/lmc_fullimagequeue.h"
#include "lmc_notifycpp.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> runningJobs{0};

// Never destroyed: what it holds may still be in use by its threads when the static
// destructors run.
struct Kept {
    QMutex mutex;
    QList<std::shared_ptr<void>> owners;
};
Kept &kept() {
    static Kept *instance = new Kept;
    return *instance;
}

} // namespace

LMCShutdown::RunningJob::RunningJob() {
    runningJobs.fetch_add(1);
}

LMCShutdown::RunningJob::~RunningJob() {
    runningJobs.fetch_sub(1);
}

bool LMCShutdown::jobsSettled(int msecs) {
    const QDeadlineTimer deadline(msecs);
    while(runningJobs.load() > 0) {
        if(deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

bool LMCShutdown::releaseInterface(std::unique_ptr<QQmlEngine> engine, int graceMs) {
    const QDeadlineTimer deadline(graceMs);
    // The thumbnail queues take no further job; a painting or a video frame being
    // read gives up.
    Q_EMIT LMCNotifyCPP::get().lumentoShuttingDown();
    // nothing new starts while the interface goes
    LMCFullImageQueue::get().settle(0);
    // the responses go with it: a result that still comes is dropped
    engine.reset();
    const bool settled = jobsSettled(int(qMax<qint64>(0, deadline.remainingTime())));
    if(!settled)
        qDebug() << "Ending without waiting for the decodes still running";
    return settled;
}

void LMCShutdown::endNow(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

void LMCShutdown::endAfter(int exitCode, int ms) {
    std::thread([exitCode, ms]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // not through the message handler: the objects it uses may be going
        std::fputs("Ending: the teardown waits for work that is still running\n", stderr);
        endNow(exitCode);
    }).detach();
}

void LMCShutdown::keepUntilExit(std::shared_ptr<void> owner) {
    const QMutexLocker lock(&kept().mutex);
    kept().owners.append(std::move(owner));
}
