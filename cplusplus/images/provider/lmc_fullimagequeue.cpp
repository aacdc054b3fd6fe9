#include "images/provider/lmc_fullimagequeue.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelimits.h"
#include "other/lmc_shutdown.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>

#include <exception>
#include <limits>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A decoded photo takes megabytes. After the first such buffer is freed the allocator
// raises its threshold above it and serves the next ones from the decoding threads'
// heaps, which keep what is freed: stepping through large photos left tens of MiB
// behind in each. Set once, the threshold stays, and a freed picture goes back to the
// system at once.
void returnLargeBuffers() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

// What a decode freed below that threshold (the decoder's rows, the scaler's tables)
// is handed back too, rather than kept in the worker's heap for the next one.
void trimFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

LMCFullImageQueue::LMCFullImageQueue() {
    // A job still running at exit uses these; made first, they are destroyed after
    // this queue has waited for it.
    LMCImageHandler::get();
    LMCImageCache::get();
    LMCScriptsColorProfiles::get();
    LMCScriptsFilesPaths::get();
    LMCFileFolderModelCPP::get();
    returnLargeBuffers();
    pool().setMaxThreadCount(defaultThreadCount());
    // made first above, so it outlives this queue
    LMCFileFolderModelCPP *mirror = &LMCFileFolderModelCPP::get();
    QObject::connect(mirror, &LMCFileFolderModelCPP::currentFileChanged, mirror, [this]() { currentChanged(); }, Qt::DirectConnection);
    // The workers end with the application object, while fonts and the rest of Qt
    // still exist, not among the static destructors after main.
    qAddPostRoutine([]() { LMCFullImageQueue::get().stop(); });
}

QThreadPool &LMCFullImageQueue::pool() {
    static QThreadPool p;
    return p;
}

void LMCFullImageQueue::startWorkerEarly() {
    pool().start([]() {});
}

LMCFullImageQueue::~LMCFullImageQueue() {
    stop();
}

void LMCFullImageQueue::stop() {
    settle(-1);
}

bool LMCFullImageQueue::settle(int msecs) {
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.clear();
    }
    // done, it also ends the idle threads
    return pool().waitForDone(msecs);
}

int LMCFullImageQueue::defaultThreadCount() {
    return qMax(1, QThread::idealThreadCount() - 1);
}

void LMCFullImageQueue::setMaxThreadCount(int count) {
    pool().setMaxThreadCount(qMax(1, count));
}

int LMCFullImageQueue::maxThreadCount() const {
    return pool().maxThreadCount();
}

int LMCFullImageQueue::pendingCount() const {
    const QMutexLocker lock(&m_mutex);
    return int(m_pending.size());
}

quint64 LMCFullImageQueue::enqueue(const QString &path, const QString &plainPath, std::function<void()> work) {
    quint64 ticket = 0;
    {
        const QMutexLocker lock(&m_mutex);
        ticket = m_nextTicket++;
        m_pending.append({ticket, path, plainPath, std::move(work)});
    }
    // One runnable per job, but a runnable takes whichever job is best when it
    // starts; one whose job was removed finds nothing (or another) and ends.
    pool().start([this]() { runNext(); });
    return ticket;
}

bool LMCFullImageQueue::remove(quint64 ticket) {
    const QMutexLocker lock(&m_mutex);
    for(qsizetype i = 0; i < m_pending.size(); ++i) {
        if(m_pending.at(i).ticket == ticket) {
            m_pending.removeAt(i);
            return true;
        }
    }
    return false;
}

qsizetype LMCFullImageQueue::pickLocked(bool &preload) {

    preload = false;
    if(m_pending.isEmpty())
        return -1;

    const LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    const QString current = mirror.getCurrentFile();
    const int currentIndex = mirror.getCurrentIndex();

    // The list is shared with the mirror, so taking it costs nothing; the index is
    // rebuilt only when the mirror holds another list than the last one seen. Holding
    // the old copy keeps its data alive, so the address cannot be reused meanwhile.
    const QStringList entries = mirror.getEntriesMainView();
    if(entries.size() != m_entries.size() || entries.constData() != m_entries.constData()) {
        m_entries = entries;
        m_indexOf.clear();
        m_indexOf.reserve(entries.size());
        // backwards, so that a name listed twice keeps its first place
        for(qsizetype i = entries.size() - 1; i >= 0; --i)
            m_indexOf.insert(entries.at(i), int(i));
    }

    auto rank = [&](const Job &job) -> qint64 {
        if(!current.isEmpty() && (job.path == current || job.plainPath == current))
            return 0;
        auto it = m_indexOf.constFind(job.path);
        if(it == m_indexOf.constEnd())
            it = m_indexOf.constFind(job.plainPath);
        if(it == m_indexOf.constEnd())
            return std::numeric_limits<qint64>::max();
        return 1 + qAbs(qint64(it.value()) - qint64(currentIndex));
    };

    constexpr qint64 outside = std::numeric_limits<qint64>::max();
    auto isPreload = [](qint64 r) { return r > 0 && r != outside; };
    // a pre-load waits while another runs; its runnable starts the next when done
    const bool preloadFree = m_runningPreloads == 0;

    qsizetype best = -1;
    qint64 bestRank = 0;
    for(qsizetype i = 0; i < m_pending.size(); ++i) {
        const qint64 r = rank(m_pending.at(i));
        if(!preloadFree && isPreload(r))
            continue;
        if(m_pending.at(i).shownOnly && r != 0)
            continue;
        // tickets grow with every request: a later one wins a tie
        if(best < 0 || r < bestRank || (r == bestRank && m_pending.at(i).ticket > m_pending.at(best).ticket)) {
            best = i;
            bestRank = r;
        }
    }
    preload = best >= 0 && isPreload(bestRank);
    return best;
}

void LMCFullImageQueue::currentChanged() {
    bool shown = false;
    {
        const QMutexLocker lock(&m_mutex);
        for(const Job &job : std::as_const(m_pending))
            shown = shown || job.shownOnly;
    }
    // the worker finds out whether the put-off job is the one on screen now
    if(shown)
        pool().start([this]() { runNext(); });
}

void LMCFullImageQueue::runNext() {
    Job job;
    std::optional<LMCShutdown::RunningJob> running;
    bool preload = false;
    {
        const QMutexLocker lock(&m_mutex);
        const qsizetype i = pickLocked(preload);
        if(i < 0)
            return;
        job = m_pending.takeAt(i);
        if(preload)
            ++m_runningPreloads;
        running.emplace();
    }
    bool deferred = false;
    {
        const LMCDecodeScope scope(preload ? LMCDecodePurpose::Ahead : LMCDecodePurpose::Shown);
        // a decoder library may throw; nothing may escape into the pool's thread
        try {
            job.work();
        } catch(const std::exception &e) {
            qWarning() << "Decoding a full image failed:" << e.what();
        } catch(...) {
            qWarning() << "Decoding a full image failed with an unknown exception";
        }
        deferred = LMCDecodeScope::deferred();
    }
    trimFreedMemory();
    if(deferred) {
        // under its own ticket, which the response still takes off when it goes
        job.shownOnly = true;
        {
            const QMutexLocker lock(&m_mutex);
            m_pending.append(std::move(job));
        }
        // its file may have come on screen while it ran
        pool().start([this]() { runNext(); });
    }
    if(!preload)
        return;
    bool waiting = false;
    {
        const QMutexLocker lock(&m_mutex);
        --m_runningPreloads;
        waiting = !m_pending.isEmpty();
    }
    // the runnables of the pre-loads held back have ended without a job
    if(waiting)
        pool().start([this]() { runNext(); });
}
