#include "lmc_filefoldermodelcache.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

inline void combine(quint64 &seed, quint64 part) {
    seed ^= part + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
}

inline void combineList(quint64 &seed, const QStringList &list) {
    combine(seed, quint64(list.size()));
    for(const QString &s : list)
        combine(seed, qHash(s));
}

}

qint64 LMCFileFolderModelCache::getLastModified(const QString &path, bool files, bool folders) {
    const QFileInfo info(path);
    if(!info.exists())
        return 0;

    QDir::Filters filter = QDir::NoDotAndDotDot;
    if(files && folders)
        filter |= QDir::Files | QDir::Dirs;
    else if(files)
        filter |= QDir::Files;
    else if(folders)
        filter |= QDir::Dirs;
    else {
        qWarning() << "Need to specify files and/or folders!";
        return 0;
    }

    qint64 stamp = info.lastModified().toMSecsSinceEpoch();
    const QFileInfoList entries = info.absoluteDir().entryInfoList(filter, QDir::Unsorted);
    for(const QFileInfo &e : entries)
        stamp = qMax(stamp, e.lastModified().toMSecsSinceEpoch());
    return stamp;
}

quint64 LMCFileFolderModelCache::getKey(qint64 stamp, const LMCFolderListingInputs &in) {
    quint64 seed = quint64(stamp);
    combine(seed, qHash(normalFolder(in.folder)));
    combine(seed, in.showHidden ? 1 : 0);
    combine(seed, in.descending ? 1 : 0);
    combine(seed, qHash(in.sortBy));
    combineList(seed, in.nameFilters);
    combine(seed, qHash(in.restrictToSuffixes));
    combineList(seed, in.filenameFilters);
    combine(seed, qHash(in.restrictToMimeTypes));
    combine(seed, quint64(quint32(in.resolutionFilter.width())));
    combine(seed, quint64(quint32(in.resolutionFilter.height())));
    combine(seed, quint64(in.fileSizeFilter));
    combine(seed, in.ignoreFiltersExceptDefault ? 1 : 0);
    // these change which files a listing holds just as much as the filters do
    combine(seed, in.loadLivePhotos ? 1 : 0);
    combine(seed, in.archiveIgnoreLarger ? 1 : 0);
    combine(seed, quint64(quint32(in.archiveIgnoreLargerSize)));
    return seed;
}

QString LMCFileFolderModelCache::normalFolder(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool LMCFileFolderModelCache::getCachedFiles(quint64 key, QStringList &list) const {
    const auto it = m_cachedFiles.constFind(key);
    if(it == m_cachedFiles.constEnd())
        return false;
    list = it.value();
    return true;
}

bool LMCFileFolderModelCache::getCachedFolders(quint64 key, QStringList &list) const {
    const auto it = m_cachedFolders.constFind(key);
    if(it == m_cachedFolders.constEnd())
        return false;
    list = it.value();
    return true;
}

void LMCFileFolderModelCache::saveFiles(const QString &folder, quint64 key, const QStringList &list) {
    m_cachedFiles.insert(key, list);
    m_keysOfFolder[normalFolder(folder)].insert(key);
}

void LMCFileFolderModelCache::saveFolders(const QString &folder, quint64 key, const QStringList &list) {
    m_cachedFolders.insert(key, list);
    m_keysOfFolder[normalFolder(folder)].insert(key);
}

void LMCFileFolderModelCache::dropFolder(const QString &folder) {
    const QString f = normalFolder(folder);
    const QSet<quint64> keys = m_keysOfFolder.take(f);
    for(quint64 k : keys) {
        m_cachedFiles.remove(k);
        m_cachedFolders.remove(k);
    }
}

void LMCFileFolderModelCache::resetData() {
    qDebug() << "";
    m_cachedFiles.clear();
    m_cachedFolders.clear();
    m_keysOfFolder.clear();
}
