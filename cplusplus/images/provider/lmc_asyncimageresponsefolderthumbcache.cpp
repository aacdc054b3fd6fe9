/*
 * Keeps one listing per folder in a hash and hands it out only while the caller's key equals the
 * stored one.
 */
#include "images/provider/lmc_asyncimageresponsefolderthumbcache.h"

#include <QMutexLocker>

bool LMCAsyncImageResponseFolderThumbCache::lookup(const QString &folder, const QString &key, QStringList &files) const {
    const QMutexLocker lock(&m_mutex);
    const auto it = m_listings.constFind(folder);
    // On a miss, files stays untouched; an entry with another key remains until store() overwrites
    // it.
    if(it == m_listings.constEnd() || it->key != key)
        return false;
    files = it->files;
    return true;
}

void LMCAsyncImageResponseFolderThumbCache::store(const QString &folder, const QString &key, const QStringList &files) {
    const QMutexLocker lock(&m_mutex);
    m_listings.insert(folder, Listing{key, files});
}
