/*
 * Runs thumbnail jobs on a bounded set of pool threads, oldest ticket first. Jobs wait in a map,
 * and each worker started on the pool loops in work(), taking one job after another until none is
 * left. The mutex guards the map, the worker count, the limit and the stop flag; the jobs and
 * their dropped callbacks run outside it.
 */
#include "images/provider/lmc_thumbnailjobqueue.h"

#include "lmc_notifycpp.h"
#include "other/lmc_shutdown.h"

#include <QDebug>
#include <QMutexLocker>

#include <exception>
#include <optional>

LMCThumbnailJobQueue::LMCThumbnailJobQueue() {
    m_pool.setMaxThreadCount(m_maxThreads);
}

LMCThumbnailJobQueue::~LMCThumbnailJobQueue() {
    stop();
}

// Returns 0 once stopped, and then neither function is called.
quint64 LMCThumbnailJobQueue::enqueue(std::function<void()> work, std::function<void()> dropped) {
    quint64 ticket = 0;
    bool startWorker = false;
    {
        const QMutexLocker lock(&m_mutex);
        if(m_stopped)
            return 0;
        ticket = m_nextTicket++;
        m_pending.emplace(ticket, Job{std::move(work), std::move(dropped)});
        if(m_workers < m_maxThreads) {
            // Counted before the thread starts, so that simultaneous callers cannot together
            // exceed the limit.
            ++m_workers;
            startWorker = true;
        }
    }
    if(startWorker)
        m_pool.start([this]() { this->work(); });
    return ticket;
}

// False once a worker or stop() has taken the job. A removed job's dropped callback is not called.
bool LMCThumbnailJobQueue::remove(quint64 ticket) {
    const QMutexLocker lock(&m_mutex);
    return m_pending.erase(ticket) > 0;
}

void LMCThumbnailJobQueue::setMaxThreadCount(int count) {
    count = qMax(1, count);
    int extra = 0;
    {
        const QMutexLocker lock(&m_mutex);
        if(count == m_maxThreads)
            return;
        m_maxThreads = count;
        m_pool.setMaxThreadCount(count);
        // more threads allowed: as many more workers as there is work for them
        if(!m_stopped) {
            // With 2 workers, 3 jobs pending and a new limit of 6 this gives 1. A lowered limit
            // gives zero or less, and nothing starts.
            extra = int(qMin<qsizetype>(qsizetype(m_pending.size()), qsizetype(m_maxThreads)) - m_workers);
            if(extra > 0)
                m_workers += extra;
        }
    }
    for(int i = 0; i < extra; ++i)
        m_pool.start([this]() { this->work(); });
}

int LMCThumbnailJobQueue::maxThreadCount() const {
    const QMutexLocker lock(&m_mutex);
    return m_maxThreads;
}

int LMCThumbnailJobQueue::pendingCount() const {
    const QMutexLocker lock(&m_mutex);
    return int(m_pending.size());
}

bool LMCThumbnailJobQueue::stop(int msecs) {
    std::map<quint64, Job> dropped;
    {
        const QMutexLocker lock(&m_mutex);
        m_stopped = true;
        // Swapped out so that the callbacks run without the lock and may call the queue
        // themselves. A second stop() finds the map empty and drops nothing twice.
        dropped.swap(m_pending);
    }
    for(auto &[ticket, job] : dropped)
        if(job.dropped)
            job.dropped();
    // False when jobs are still running after msecs.
    return m_pool.waitForDone(msecs);
}

void LMCThumbnailJobQueue::work() {
    for(;;) {
        Job job;
        std::optional<LMCShutdown::RunningJob> running;
        {
            const QMutexLocker lock(&m_mutex);
            // A lowered thread count takes effect as the surplus workers finish a job.
            // At the end of the run nothing new starts, whether or not the provider
            // goes with the engine.
            if(m_pending.empty() || m_workers > m_maxThreads || LMCNotifyCPP::get().getShuttingDown()) {
                // Leaving is decided and counted under one lock, so a job enqueued just afterwards
                // sees the lower count and starts a new worker. If the limit falls from 4 to 2,
                // the first two workers to get here leave.
                --m_workers;
                return;
            }
            auto first = m_pending.begin();
            job = std::move(first->second);
            m_pending.erase(first);
            running.emplace();
        }
        // a decoder library may throw; nothing may escape into the pool's thread
        try {
            job.work();
        } catch(const std::exception &e) {
            qWarning() << "Making a thumbnail failed:" << e.what();
        } catch(...) {
            qWarning() << "Making a thumbnail failed with an unknown exception";
        }
    }
}
