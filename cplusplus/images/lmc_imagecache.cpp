#include "images/lmc_imagecache.h"

#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

LMCImageCache::LMCImageCache() : QObject() {
    m_maxCost = LMCSettingsCPP::get().getImageviewCache();
    m_cache = std::make_unique<QCache<quint64, QImage>>(m_maxCost);
    // Direct: the cache may have been created on a worker thread without an event loop.
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::resetSessionData, this, &LMCImageCache::resetData, Qt::DirectConnection);
}

quint64 LMCImageCache::cacheKey(const QString &path, const QString &profile) {
    // Pages and members are not files: the container's modification time is the one
    // that changes when the document or archive is edited.
    const QString file = LMCHelper::getContainerFileFromPath(path);
    const QDateTime mod = QFileInfo(file).lastModified();
    quint64 k = mod.isValid() ? quint64(mod.toSecsSinceEpoch()) : 0;
    k ^= quint64(qHash(path, 0)) + 0x9e3779b9ULL + (k << 6) + (k >> 2);
    k ^= quint64(qHash(profile, 0)) + 0x9e3779b9ULL + (k << 6) + (k >> 2);
    return k;
}

int LMCImageCache::costFor(const QImage &image, int maxCost) {
    const qint64 bytes = image.sizeInBytes();
    const qint64 mib = (bytes + 1048575) / 1048576;
    return int(qMin<qint64>(qMax<qint64>(1, mib), maxCost));
}

bool LMCImageCache::getCachedImage(const QString &path, const QString &profile, QImage &image) {
    const quint64 key = cacheKey(path, profile);
    QMutexLocker lock(&m_mutex);
    const QImage *found = m_cache->object(key);
    if(found == nullptr) {
        ++m_misses;
        return false;
    }
    ++m_hits;
    image = *found;
    return true;
}

bool LMCImageCache::saveImageToCache(const QString &path, const QString &profile, const QImage &image) {
    const quint64 key = cacheKey(path, profile);
    QMutexLocker lock(&m_mutex);
    // QCache drops least recently used entries until the new one fits.
    m_cache->insert(key, new QImage(image), costFor(image, m_maxCost));
    return true;
}

void LMCImageCache::resetData() {
    QMutexLocker lock(&m_mutex);
    m_cache = std::make_unique<QCache<quint64, QImage>>(m_maxCost);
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
