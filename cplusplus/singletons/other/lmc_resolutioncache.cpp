/*
 * Remembers picture sizes under a key mixed from path and byte size, with one mutex guarding the
 * map.
 */
#include "singletons/other/lmc_resolutioncache.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>

quint64 LMCResolutionCache::resolutionKey(const QString &path) {
    const quint64 s = quint64(QFileInfo(path).size());
    return s ^ (quint64(qHash(path, 0)) + 0x9e3779b9ULL + (s << 6) + (s >> 2));
}

void LMCResolutionCache::saveResolution(QString filename, QSize res) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: res =" << res;
    const quint64 key = resolutionKey(filename);
    QMutexLocker lock(&m_mutex);
    m_resolutions.insert(key, res);
}

QSize LMCResolutionCache::getResolution(QString filename) {
    // Made before locking, so the file lookup holds up no other thread.
    const quint64 key = resolutionKey(filename);
    QMutexLocker lock(&m_mutex);
    // An invalid size means nothing is recorded.
    return m_resolutions.value(key, QSize(-1, -1));
}
