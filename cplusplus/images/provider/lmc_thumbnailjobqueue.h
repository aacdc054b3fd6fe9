#pragma once

#include <QMutex>
#include <QThreadPool>

#include <functional>
#include <map>

// The waiting and running work of one thumbnail provider, oldest first. The pool
// never sees the waiting jobs: a few workers take them one by one, so that a job
// can be dropped before it starts (a tile scrolled out of view) and stopping with
// thousands waiting costs no more than with none.
class LMCThumbnailJobQueue {

public:
    LMCThumbnailJobQueue();
    // stops
    ~LMCThumbnailJobQueue();

    LMCThumbnailJobQueue(const LMCThumbnailJobQueue &) = delete;
    LMCThumbnailJobQueue &operator=(const LMCThumbnailJobQueue &) = delete;

    // Queues work; dropped runs instead when the queue stops before the work started.
    // Returns the ticket that remove() takes, 0 (and runs neither) once stopped.
    quint64 enqueue(std::function<void()> work, std::function<void()> dropped);

    // Takes a job out that has not started. False when it runs, ran or never was.
    bool remove(quint64 ticket);

    // at least 1
    void setMaxThreadCount(int count);
    int maxThreadCount() const;
    int pendingCount() const;

    // Drops the waiting jobs (running their dropped parts) and waits at most msecs (-1:
    // as long as it takes) for the running ones; true when none runs any more. Nothing
    // is queued afterwards; a later call waits again.
    bool stop(int msecs = -1);

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> dropped;
    };

    void work();

    mutable QMutex m_mutex;
    // tickets grow: the first entry is the oldest request
    std::map<quint64, Job> m_pending;
    quint64 m_nextTicket = 1;
    int m_workers = 0;
    int m_maxThreads = 1;
    bool m_stopped = false;

    // last: destroyed, and so waited for, before the members the workers use
    QThreadPool m_pool;
};
