/*
 * Turns the allocation limit of QImageReader into bounds on picture sizes, and makes the decodes
 * of all threads share one memory budget. A scope sets the purpose of its thread; reserve() reads
 * it, turns the request away or queues it by rank, and hands out a reservation whose release goes
 * through give() and wakes the queue. Purpose, verdict and held bytes are kept per thread, while
 * the counters and the queue are shared under one mutex.
 */
#include "images/lmc_imagelimits.h"

#include "lmc_notifycpp.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QMutexLocker>
#include <QThread>

#include <climits>
#include <cmath>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

qint64 LMCImageLimits::limitBytes(int fallbackMB) {
    // A positive Qt limit wins over the fallback. The widening to qint64 below comes before the
    // multiplication, because 2048 MB is 2^31 bytes and would overflow an int.
    const int mb = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : fallbackMB;
    return qint64(qMax(0, mb)) * 1024 * 1024;
}

QString LMCImageLimits::refusal(qint64 width, qint64 height, int bytesPerPixel, int fallbackMB) {
    const qint64 limit = limitBytes(fallbackMB);
    if(limit <= 0)
        return QString();
    // sides beyond 2^31 cannot come from a header we read; the product stays in range
    const qint64 w = qBound(qint64(0), width, qint64(INT_MAX));
    const qint64 h = qBound(qint64(0), height, qint64(INT_MAX));
    // The limit is divided instead of multiplying the pixels by their bytes, which could overflow.
    // With 256 MB and 4 bytes a pixel 67108864 pixels are allowed: 8192 x 8192 passes, 8193 x 8192
    // is refused. A side of zero or less gives no refusal, so callers have to check for empty
    // sizes themselves.
    if(w == 0 || h == 0 || w * h <= limit / qMax(1, bytesPerPixel))
        return QString();
    return QStringLiteral("Image too large: %1 x %2 pixels exceed the memory limit of %3 MB").arg(width).arg(height).arg(limit >> 20);
}

qint64 LMCImageLimits::maxPixels(int bytesPerPixel, int fallbackMB) {
    const qint64 limit = limitBytes(fallbackMB);
    return (limit > 0 ? limit : qint64(INT_MAX)) / qMax(1, bytesPerPixel);
}

QSize LMCImageLimits::fitted(const QSize &size, int bytesPerPixel, int maxSide, int fallbackMB) {
    if(size.isEmpty())
        return size;
    double w = size.width();
    double h = size.height();
    // The side bound comes first: 20000 x 10000 with maxSide 16384 is scaled by 0.8192 to 16384 x
    // 8192.
    if(maxSide > 0 && (w > maxSide || h > maxSide)) {
        const double f = qMin(maxSide / w, maxSide / h);
        w *= f;
        h *= f;
    }
    const double pixels = double(maxPixels(bytesPerPixel, fallbackMB));
    if(w * h > pixels) {
        // Both sides shrink by f, so the area shrinks by its square; hence the root. If 67108864
        // pixels are allowed, 16384 x 8192 is twice too many, f is about 0.7071 and the result is
        // 11585 x 5792.
        const double f = std::sqrt(pixels / (w * h));
        w *= f;
        h *= f;
    }
    // Rounding down keeps the bounds, and the small addend stops a side such as 16383.9999999 from
    // losing a pixel to floating point. A very thin picture may round to 0 on one side, which is
    // raised to 1.
    return QSize(qMax(1, int(std::floor(w + 1e-6))), qMax(1, int(std::floor(h + 1e-6))));
}

int LMCImageLimits::textureSide() {
    const int side = LMCScriptsImages::get().knownMaxTextureLimit();
    return side > 0 ? side : 16384;
}

/***************************************************************************/

namespace {

// A thread without a scope counts as Shown, so its decodes are not held to the speculative limit.
thread_local LMCDecodePurpose t_purpose = LMCDecodePurpose::Shown;
thread_local bool t_deferred = false;
thread_local bool t_refused = false;
// what this thread holds of the budget: a decoder inside a decoder does not wait
thread_local qint64 t_held = 0;

// Position in the queue: the lower rank goes first, see mayGoLocked().
int rankOf(LMCDecodePurpose purpose) {
    switch(purpose) {
    case LMCDecodePurpose::Shown:
        return 0;
    case LMCDecodePurpose::Ahead:
        return 1;
    case LMCDecodePurpose::Thumbnail:
        return 2;
    }
    return 2;
}

bool onGuiThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

bool closing() {
    return QCoreApplication::closingDown() || LMCNotifyCPP::get().getShuttingDown();
}

// Rounds up, so one byte over 512 MB reads as 513 in a refusal and not as the limit itself.
QString megabytes(qint64 bytes) {
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

} // namespace

// Starts with a clean verdict and puts the old one back at the end, so nested scopes do not mix.
// Whoever wants deferred() or refused() has to ask before the scope ends.
LMCDecodeScope::LMCDecodeScope(LMCDecodePurpose purpose)
    : m_previous(t_purpose), m_previousDeferred(t_deferred), m_previousRefused(t_refused) {
    t_purpose = purpose;
    t_deferred = false;
    t_refused = false;
}

LMCDecodeScope::~LMCDecodeScope() {
    t_purpose = m_previous;
    t_deferred = m_previousDeferred;
    t_refused = m_previousRefused;
}

bool LMCDecodeScope::refused() {
    return t_refused;
}

void LMCDecodeScope::clearVerdict() {
    t_deferred = false;
    t_refused = false;
}

LMCDecodePurpose LMCDecodeScope::current() {
    return t_purpose;
}

bool LMCDecodeScope::deferred() {
    return t_deferred;
}

// A deferral counts as a refusal too; deferred() tells the two apart.
void LMCDecodeScope::markDeferred() {
    t_deferred = true;
    t_refused = true;
}

LMCDecodeReservation &LMCDecodeReservation::operator=(LMCDecodeReservation &&other) noexcept {
    if(this != &other) {
        // The old share goes back first, or it would stay counted for good. The new one is already
        // counted by now, so both are for a moment.
        release();
        m_bytes = other.m_bytes;
        other.m_bytes = 0;
    }
    return *this;
}

// on the thread that reserved: what it holds is counted per thread
void LMCDecodeReservation::release() {
    // An empty, moved-from or already released share gives nothing back, so the destructor may
    // follow an explicit release().
    if(m_bytes <= 0)
        return;
    LMCDecodeBudget::get().give(m_bytes);
    m_bytes = 0;
}

LMCDecodeBudget &LMCDecodeBudget::get() {
    // never destroyed: a decode still running at exit gives its share back after the
    // static destructors
    static LMCDecodeBudget *instance = new LMCDecodeBudget;
    return *instance;
}

LMCDecodeBudget::LMCDecodeBudget() : m_capacity(defaultCapacity()) {}

qint64 LMCDecodeBudget::defaultCapacity() {
    // one decode alone may always take what the allocation rule lets it
    const qint64 floor = LMCImageLimits::limitBytes(LMCImageLimits::fallbackLimitMB);
    qint64 physical = 0;
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if(pages > 0 && pageSize > 0)
        physical = qint64(pages) * pageSize;
#endif
    // With 16 GB of memory and a floor of 2 GB this gives 8 GB. Where the memory size is not
    // known, physical is 0 and the floor decides.
    return qMax(floor, physical / 2);
}

qint64 LMCDecodeBudget::capacity() const {
    const QMutexLocker lock(&m_mutex);
    return m_capacity;
}

qint64 LMCDecodeBudget::inUse() const {
    const QMutexLocker lock(&m_mutex);
    return m_inUse;
}

int LMCDecodeBudget::waiting() const {
    const QMutexLocker lock(&m_mutex);
    return int(m_waiters.size());
}

void LMCDecodeBudget::setCapacity(qint64 bytes) {
    const QMutexLocker lock(&m_mutex);
    m_capacity = bytes > 0 ? bytes : defaultCapacity();
    // A larger budget may let waiters go at once, without a release.
    m_changed.wakeAll();
}

qint64 LMCDecodeBudget::speculativeLimit() const {
    const QMutexLocker lock(&m_mutex);
    return m_speculative;
}

void LMCDecodeBudget::setSpeculativeLimit(qint64 bytes) {
    const QMutexLocker lock(&m_mutex);
    m_speculative = bytes > 0 ? bytes : qint64(speculativeLimitMB) << 20;
}

// Call with m_mutex held. With 8 GB in all and 7 GB in use, a shown image of 2 GB waits, and so
// does a thumbnail of 100 MB behind it.
bool LMCDecodeBudget::mayGoLocked(quint64 ticket, qint64 bytes) const {
    if(m_inUse + bytes > m_capacity)
        return false;
    // the first in line: the best purpose, and among equals the oldest; those behind
    // it wait even where they would fit, so that a large one is not passed for good
    const Waiter *first = nullptr;
    for(const Waiter &w : m_waiters)
        if(first == nullptr || w.rank < first->rank || (w.rank == first->rank && w.ticket < first->ticket))
            first = &w;
    return first == nullptr || first->ticket == ticket;
}

LMCDecodeReservation LMCDecodeBudget::reserve(qint64 bytes, QString &refusal) {
    refusal.clear();
    if(bytes <= 0)
        return LMCDecodeReservation();

    const LMCDecodePurpose purpose = t_purpose;
    // Read before the lock below: speculativeLimit() takes the same mutex, which is not recursive.
    const qint64 speculative = speculativeLimit();
    if(purpose != LMCDecodePurpose::Shown && bytes > speculative) {
        if(purpose == LMCDecodePurpose::Ahead) {
            LMCDecodeScope::markDeferred();
            refusal = QStringLiteral("Decoding needs %1 MB, more than a pre-load may take (%2 MB): decoded once shown")
                          .arg(megabytes(bytes), megabytes(speculative));
        } else {
            refusal = QStringLiteral("Decoding needs %1 MB, more than a thumbnail may take (%2 MB)").arg(megabytes(bytes), megabytes(speculative));
            t_refused = true;
        }
        return LMCDecodeReservation();
    }

    QMutexLocker lock(&m_mutex);
    if(t_held > 0) {
        // This may push m_inUse past the capacity; threads that hold nothing then wait until
        // enough is given back.
        m_inUse += bytes;
        t_held += bytes;
        return LMCDecodeReservation(bytes);
    }
    // Such a request would never fit, so queueing it would block everyone behind it.
    if(bytes > m_capacity) {
        refusal = QStringLiteral("Decoding needs %1 MB, more than all decodes together may take (%2 MB)").arg(megabytes(bytes), megabytes(m_capacity));
        t_refused = true;
        return LMCDecodeReservation();
    }

    // A ticket is drawn even if there is room, since a newcomer must not overtake those already
    // waiting.
    const quint64 ticket = m_nextTicket++;
    m_waiters.append({ticket, rankOf(purpose), bytes});
    // Runs under the lock on both ways out of the queue. A ticket left behind could become the
    // first in line and stop all others.
    auto leave = [this, ticket]() {
        for(qsizetype i = 0; i < m_waiters.size(); ++i) {
            if(m_waiters.at(i).ticket == ticket) {
                m_waiters.removeAt(i);
                break;
            }
        }
        // the next in line may go now
        m_changed.wakeAll();
    };

    const bool gui = onGuiThread();
    while(!mayGoLocked(ticket, bytes)) {
        // The GUI thread is turned away here also when the memory would do but another waiter
        // stands ahead.
        if(gui || closing()) {
            leave();
            refusal = gui ? QStringLiteral("Not enough memory free for decoding now: %1 MB needed, %2 MB of %3 MB in use")
                                .arg(megabytes(bytes), megabytes(m_inUse), megabytes(m_capacity))
                          : QStringLiteral("Decoding stopped: the program is closing");
            t_refused = true;
            return LMCDecodeReservation();
        }
        // woken by every release; the timeout only notices the end of the run
        m_changed.wait(&m_mutex, 250);
    }
    // Leaving and counting happen under one lock, so the waiters woken here check against the new
    // m_inUse.
    leave();
    m_inUse += bytes;
    t_held += bytes;
    return LMCDecodeReservation(bytes);
}

void LMCDecodeBudget::give(qint64 bytes) {
    const QMutexLocker lock(&m_mutex);
    m_inUse -= bytes;
    t_held = qMax<qint64>(0, t_held - bytes);
    // All are woken because only the first in line may go, and a single wake-up could reach
    // another one.
    m_changed.wakeAll();
}
