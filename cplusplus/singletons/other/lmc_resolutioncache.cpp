#include "lmc_resolutioncache.h"

#include <QDebug>
#include <QFileInfo>

LMCResolutionCache &LMCResolutionCache::get() {
    static LMCResolutionCache instance;
    return instance;
}

LMCResolutionCache::LMCResolutionCache() : QObject(nullptr) {}

quint64 LMCResolutionCache::resolutionKey(const QString &filename) {
    const QFileInfo info(filename);
    const quint64 s = info.exists() ? quint64(info.size()) : 0;
    const quint64 h = quint64(qHash(filename, size_t(0)));
    return s ^ (h + (s << 6) + (s >> 2) + quint64(0x9E3779B9));
}

void LMCResolutionCache::saveResolution(QString filename, QSize res) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: res =" << res;
    const quint64 key = resolutionKey(filename);
    QMutexLocker lock(&m_mutex);
    m_resolutions.insert(key, res);
}
