#include "lmc_filefoldermodelcache.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

inline void combine(quint64 &seed, quint64 part) {
    seed ^= part + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
}

inline void combineList(quint64 &seed, const QStringList &list) {
    combine(seed, quint64(list.size()));
    for(const QString &s : list)
        combine(seed, qHash(s));
}

// Modification time (ms) and size of entries, a vanished one differing from any file.
// Plain stat calls: QFileInfo's times go through the local time zone and cost several
// times as much. The entries of a listing share a folder, which is opened once and
// the names looked up in it.
class EntryStates {
public:
    EntryStates() = default;
    EntryStates(const EntryStates &) = delete;
    EntryStates &operator=(const EntryStates &) = delete;
    ~EntryStates() {
        if(m_fd >= 0)
            ::close(m_fd);
    }

    QPair<qint64, qint64> operator()(const QString &path) {
        struct stat st;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        int r;
        if(slash > 0) {
            const QStringView folder = QStringView(path).left(slash);
            if(folder != m_folder) {
                if(m_fd >= 0)
                    ::close(m_fd);
                m_folder = folder.toString();
                m_fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            r = m_fd < 0 ? -1 : ::fstatat(m_fd, QFile::encodeName(path.mid(slash + 1)).constData(), &st, 0);
        } else {
            r = ::stat(QFile::encodeName(path).constData(), &st);
        }
        if(r != 0)
            return {0, -1};
        return {qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, qint64(st.st_size)};
    }

private:
    QString m_folder;
    int m_fd = -1;
};

}

qint64 LMCFileFolderModelCache::getLastModified(const QString &path, bool files, bool folders) {
    const QFileInfo info(path);
    if(!info.exists())
        return 0;

    if(!files && !folders) {
        qWarning() << "Need to specify files and/or folders!";
        return 0;
    }
    return info.lastModified().toMSecsSinceEpoch();
}

QList<QPair<qint64, qint64>> LMCFileFolderModelCache::statesOf(const QStringList &list) {
    QList<QPair<qint64, qint64>> states;
    states.reserve(list.size());
    EntryStates stateOf;
    for(const QString &path : list)
        states.append(stateOf(path));
    return states;
}

bool LMCFileFolderModelCache::lookUp(QHash<quint64, Listing> &cache, quint64 key, QStringList &list) {
    const auto it = cache.find(key);
    if(it == cache.end())
        return false;
    const Listing &l = it.value();
    EntryStates stateOf;
    for(qsizetype i = 0; i < l.states.size(); ++i) {
        if(stateOf(l.list.at(i)) != l.states.at(i)) {
            cache.erase(it);
            return false;
        }
    }
    list = l.list;
    return true;
}

bool LMCFileFolderModelCache::entriesMatter(const LMCFolderListingInputs &in) {
    const bool user = !in.ignoreFiltersExceptDefault;
    return in.sortBy == QLatin1String("time") || in.sortBy == QLatin1String("size") || (user && in.fileSizeFilter != 0) ||
           (user && in.resolutionFilter != QSize(0, 0)) || in.archiveIgnoreLarger;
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
    // the lowest bit carries whether the held entries are checked on a look-up
    return (seed & ~quint64(1)) | (entriesMatter(in) ? 1 : 0);
}

QString LMCFileFolderModelCache::normalFolder(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool LMCFileFolderModelCache::getCachedFiles(quint64 key, QStringList &list) {
    return lookUp(m_cachedFiles, key, list);
}

bool LMCFileFolderModelCache::getCachedFolders(quint64 key, QStringList &list) {
    return lookUp(m_cachedFolders, key, list);
}

void LMCFileFolderModelCache::saveFiles(const QString &folder, quint64 key, const QStringList &list) {
    m_cachedFiles.insert(key, Listing{list, (key & 1) ? statesOf(list) : QList<QPair<qint64, qint64>>()});
    m_keysOfFolder[normalFolder(folder)].insert(key);
}

void LMCFileFolderModelCache::saveFolders(const QString &folder, quint64 key, const QStringList &list) {
    m_cachedFolders.insert(key, Listing{list, (key & 1) ? statesOf(list) : QList<QPair<qint64, qint64>>()});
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
