/*
 * Stores folder listings, answers look-ups and drops what has gone stale, in one store for files
 * and one for folders. The public calls take the mutex and pass on to lookUp and save, which take
 * no lock themselves and so must run with it held. hashOf turns the inputs into a number whose
 * lowest bit tells save to record the time and size of the entries through EntryStates, and lookUp
 * then compares them. A caller makes the key first, looks up with it, and after a miss saves its
 * fresh listing under that same key.
 */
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

// The seed is mixed with shifted copies of itself, so the order of the parts counts: hashOf has to
// feed its inputs in one fixed order for an equal key to be found again.
inline void combine(quint64 &seed, quint64 part) {
    seed ^= part + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
}

// The size goes in first, so that an empty list takes part in the hash too.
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
    // The destructor closes the descriptor, so a copy would close the same one twice.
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
            // m_folder is recorded even when the open fails. The following entries of that folder
            // then skip the open and all come out as {0, -1}. A path whose only slash is the
            // leading one, or that has none, goes to the plain stat below instead.
            if(folder != m_folder) {
                if(m_fd >= 0)
                    ::close(m_fd);
                m_folder = folder.toString();
                m_fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            // Without flags fstatat follows symbolic links, as stat does below, so a link reports
            // the time and size of its target.
            r = m_fd < 0 ? -1 : ::fstatat(m_fd, QFile::encodeName(path.mid(slash + 1)).constData(), &st, 0);
        } else {
            r = ::stat(QFile::encodeName(path).constData(), &st);
        }
        if(r != 0)
            return {0, -1};
        // Whole milliseconds: 5 s and 250,000,000 ns give 5250.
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

    // The flags do not alter the time returned. With both off the call is taken for a caller's
    // mistake, logged and answered like a missing folder.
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

bool LMCFileFolderModelCache::lookUp(Store &store, quint64 hash, const LMCFolderListingKey *full, QStringList &list) {
    const auto it = store.byHash.find(hash);
    if(it == store.byHash.end())
        return false;
    const Listing &l = it.value();
    // Another folder's listing under the same hash, or one whose key is unknown: not
    // ours, and left for the save that follows the miss to replace.
    if(full && (!l.full || l.full->stamp != full->stamp || l.full->in != full->in))
        return false;
    EntryStates stateOf;
    // states is empty for a listing saved under an even hash, so the loop does not run and the hit
    // costs no stat. Otherwise the first entry that differs ends the check.
    for(qsizetype i = 0; i < l.states.size(); ++i) {
        if(stateOf(l.list.at(i)) != l.states.at(i)) {
            // l refers into byHash, so its folder is needed before the erase destroys it. The
            // caller's list stays untouched on a miss.
            store.hashOfFolder.remove(l.folder);
            store.byHash.erase(it);
            return false;
        }
    }
    list = l.list;
    return true;
}

void LMCFileFolderModelCache::save(Store &store, const QString &folder, quint64 hash, const LMCFolderListingKey *full,
                                   const QStringList &list) {
    // the folder's older listing is not asked for again once the folder or the
    // settings moved on
    const auto old = store.hashOfFolder.constFind(folder);
    // With an equal hash the insert below overwrites the entry, so nothing has to be removed
    // first.
    if(old != store.hashOfFolder.constEnd() && old.value() != hash)
        store.byHash.remove(old.value());
    // nor is another folder's listing that happens to share the hash
    const auto clash = store.byHash.constFind(hash);
    // Left in place, the other folder's record would name a hash that now holds this listing, and
    // that folder's next save or drop would remove it.
    if(clash != store.byHash.constEnd() && clash->folder != folder)
        store.hashOfFolder.remove(clash->folder);

    // The bit is read from the hash itself, which also works for callers that pass a bare key,
    // provided it came from getKey or makeKey.
    Listing l{folder, std::nullopt, list, (hash & 1) ? statesOf(list) : QList<QPair<qint64, qint64>>()};
    if(full)
        l.full = *full;
    store.byHash.insert(hash, std::move(l));
    store.hashOfFolder.insert(folder, hash);
}

bool LMCFileFolderModelCache::entriesMatter(const LMCFolderListingInputs &in) {
    // The file size, resolution and other user filters are void under ignoreFiltersExceptDefault,
    // so they cannot make entries matter then. The sort and the archive limit still apply. Sorting
    // by name with neither filter nor limit gives false.
    const bool user = !in.ignoreFiltersExceptDefault;
    return in.sortBy == QLatin1String("time") || in.sortBy == QLatin1String("size") || (user && in.fileSizeFilter != 0) ||
           (user && in.resolutionFilter != QSize(0, 0)) || in.archiveIgnoreLarger;
}

quint64 LMCFileFolderModelCache::getKey(qint64 stamp, const LMCFolderListingInputs &in) {
    return hashOf(stamp, in, normalFolder(in.folder));
}

// The folder is normalised inside the key as well, because lookUp compares the inputs field by
// field: two spellings of one folder would otherwise share a hash and still miss.
LMCFolderListingKey LMCFileFolderModelCache::makeKey(qint64 stamp, const LMCFolderListingInputs &in) {
    LMCFolderListingKey key{stamp, in, 0};
    key.in.folder = normalFolder(in.folder);
    key.hash = hashOf(stamp, key.in, key.in.folder);
    return key;
}

quint64 LMCFileFolderModelCache::hashOf(qint64 stamp, const LMCFolderListingInputs &in, const QString &folder) {
    quint64 seed = quint64(stamp);
    combine(seed, qHash(folder));
    combine(seed, in.showHidden ? 1 : 0);
    combine(seed, in.descending ? 1 : 0);
    combine(seed, qHash(in.sortBy));
    combineList(seed, in.nameFilters);
    combine(seed, qHash(in.restrictToSuffixes));
    combineList(seed, in.filenameFilters);
    combine(seed, qHash(in.restrictToMimeTypes));
    // The cast to 32 bits keeps a negative width from being sign-extended: -1920 goes in as
    // 4294965376, distinct from 1920.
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

// Makes the path absolute, then drops a trailing slash and resolves "." and ".." by text alone, so
// "/a/b/../c/" becomes "/a/c". Symbolic links are not resolved.
QString LMCFileFolderModelCache::normalFolder(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool LMCFileFolderModelCache::getCachedFiles(const LMCFolderListingKey &key, QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    return lookUp(m_files, key.hash, &key, list);
}

bool LMCFileFolderModelCache::getCachedFolders(const LMCFolderListingKey &key, QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    return lookUp(m_folders, key.hash, &key, list);
}

void LMCFileFolderModelCache::saveFiles(const LMCFolderListingKey &key, const QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    save(m_files, key.in.folder, key.hash, &key, list);
}

void LMCFileFolderModelCache::saveFolders(const LMCFolderListingKey &key, const QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    save(m_folders, key.in.folder, key.hash, &key, list);
}

bool LMCFileFolderModelCache::getCachedFiles(quint64 key, QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    return lookUp(m_files, key, nullptr, list);
}

bool LMCFileFolderModelCache::getCachedFolders(quint64 key, QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    return lookUp(m_folders, key, nullptr, list);
}

void LMCFileFolderModelCache::saveFiles(const QString &folder, quint64 key, const QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    // The folder comes as the caller spells it and is normalised here, since dropFolder searches
    // by the normal form.
    save(m_files, normalFolder(folder), key, nullptr, list);
}

void LMCFileFolderModelCache::saveFolders(const QString &folder, quint64 key, const QStringList &list) {
    const QMutexLocker lock(&m_mutex);
    save(m_folders, normalFolder(folder), key, nullptr, list);
}

void LMCFileFolderModelCache::dropFolder(const QString &folder) {
    const QString f = normalFolder(folder);
    const QMutexLocker lock(&m_mutex);
    for(Store *store : {&m_files, &m_folders}) {
        const auto it = store->hashOfFolder.constFind(f);
        if(it == store->hashOfFolder.constEnd())
            continue;
        // The hash is read through the iterator, so the listing goes first and the folder's record
        // after it.
        store->byHash.remove(it.value());
        store->hashOfFolder.erase(it);
    }
}

void LMCFileFolderModelCache::resetData() {
    qDebug() << "";
    const QMutexLocker lock(&m_mutex);
    for(Store *store : {&m_files, &m_folders}) {
        store->byHash.clear();
        store->hashOfFolder.clear();
    }
}
