/*
 * Keeps decoded images in a QCache whose costs are whole MiB, and finds them again by path, colour
 * profile and the state of the file on disk. A look-up and a store build their key the same way,
 * so an edited file misses and its old entry ages out. The signal resetSessionData empties the
 * cache, while the hit and miss counters run on.
 */
#include "images/lmc_imagecache.h"

#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHash>

#include <limits>

LMCImageCache::LMCImageCache() : QObject() {
    // Read once: a later change of the setting does not reach this instance, and resetData()
    // builds the new cache with the same budget.
    m_maxCost = LMCSettingsCPP::get().getImageviewCache();
    m_cache = std::make_unique<QCache<Key, QImage>>(m_maxCost);
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::resetSessionData, this, &LMCImageCache::resetData);
}

LMCImageCache::Key LMCImageCache::cacheKey(const QString &path, const QString &profile) {
    // Pages and members are not files: the container's state is the one that changes
    // when the document or archive is edited.
    const QFileInfo info(LMCHelper::getContainerFileFromPath(path));
    Key k;
    k.path = path;
    k.profile = profile;
    if(info.exists()) {
        const QDateTime mod = info.lastModified();
        k.modified = mod.isValid() ? mod.toMSecsSinceEpoch() : 0;
        k.size = info.size();
    }
    return k;
}

int LMCImageCache::costFor(const QImage &image) {
    const qint64 bytes = image.sizeInBytes();
    // Rounds up: 1048576 bytes cost 1, 1048577 cost 2, and 48000000 (4000 x 3000 at four bytes a
    // pixel) cost 46.
    const qint64 mib = (bytes + 1048575) / 1048576;
    return int(qBound<qint64>(1, mib, qint64(std::numeric_limits<int>::max())));
}

bool LMCImageCache::getCachedImage(const QString &path, const QString &profile, QImage &image) {
    const Key key = cacheKey(path, profile);
    QMutexLocker lock(&m_mutex);
    const QImage *found = m_cache->object(key);
    if(found == nullptr) {
        ++m_misses;
        return false;
    }
    ++m_hits;
    // Copied while the lock is held, because an insert from another thread may evict the entry and
    // delete what found points to.
    image = *found;
    return true;
}

bool LMCImageCache::saveImageToCache(const QString &path, const QString &profile, const QImage &image) {
    if(image.isNull())
        return false;
    const int cost = costFor(image);
    if(cost > m_maxCost) {
        qDebug() << "Image of" << cost << "MiB exceeds the cache of" << m_maxCost << "MiB, not cached:" << path;
        return false;
    }
    const Key key = cacheKey(path, profile);
    // The cache owns the new QImage from here on and deletes it on eviction.
    QMutexLocker lock(&m_mutex);
    // QCache drops least recently used entries until the new one fits.
    return m_cache->insert(key, new QImage(image), cost);
}

void LMCImageCache::resetData() {
    QMutexLocker lock(&m_mutex);
    m_cache = std::make_unique<QCache<Key, QImage>>(m_maxCost);
}

quint64 LMCImageCache::hits() const {
    QMutexLocker lock(&m_mutex);
    return m_hits;
}

quint64 LMCImageCache::misses() const {
    QMutexLocker lock(&m_mutex);
    return m_misses;
}

int LMCImageCache::totalCost() const {
    QMutexLocker lock(&m_mutex);
    return int(m_cache->totalCost());
}
