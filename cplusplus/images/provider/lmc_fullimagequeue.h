#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

// The decodes of the "full" provider, on a pool of their own. Which waiting job
// runs next is decided when a worker becomes free, not when the job was queued:
// the image on screen first, then by distance from the current index of the main
// view, paths outside the folder last; among equals the newest request. The
// pre-loads of the main view's other entries run one at a time: each holds a
// decode of a large photo in memory at once, and only the image on screen is
// waited for. A pre-load that would take more memory than speculative work may is
// put off, and runs once its file is the image on screen.
class LMCFullImageQueue {

public:
    static LMCFullImageQueue &get() {
        static LMCFullImageQueue instance;
        return instance;
    }

    LMCFullImageQueue(const LMCFullImageQueue &) = delete;
    LMCFullImageQueue &operator=(const LMCFullImageQueue &) = delete;
    // drops the waiting jobs and waits for the running ones
    ~LMCFullImageQueue();

    // Queues work for a path (and the spelling it had before cleaning, which the
    // folder list may hold instead); returns the ticket that remove() takes.
    quint64 enqueue(const QString &path, const QString &plainPath, std::function<void()> work);

    // Drops a job that has not started. False when it runs, ran or never was.
    bool remove(quint64 ticket);

    // max(1, cores - 1) by default; tests set 1 to see the order.
    void setMaxThreadCount(int count);
    int maxThreadCount() const;
    static int defaultThreadCount();

    int pendingCount() const;

    // Makes the pool's first worker now, without the queue: a thread made while the
    // graphics driver's libraries load waits for them.
    static void startWorkerEarly();

    // Drops the waiting jobs and waits at most msecs (-1: as long as it takes) for the
    // running ones; true when none runs any more.
    bool settle(int msecs);

private:
    LMCFullImageQueue();
    // drops the waiting jobs, waits for the running ones and ends the threads
    void stop();

    struct Job {
        quint64 ticket;
        QString path;
        QString plainPath;
        std::function<void()> work;
        // a pre-load put off for its size: run once its file is the one on screen
        bool shownOnly = false;
    };

    // starts a worker for a put-off job whose file has become the one on screen
    void currentChanged();

    void runNext();
    // the job to run now, -1 for none; preload tells whether it is a pre-load
    qsizetype pickLocked(bool &preload);

    mutable QMutex m_mutex;
    QList<Job> m_pending;
    quint64 m_nextTicket = 1;
    int m_runningPreloads = 0;

    // index of every entry of the main view's list, rebuilt when the list changes
    QStringList m_entries;
    QHash<QString, int> m_indexOf;

    // made before the queue when a worker is started early, so it outlives the queue
    static QThreadPool &pool();
};
