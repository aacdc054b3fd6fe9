/*
 * Lists the files or the subfolders of a folder, from the cache where it can and from disk
 * otherwise. The options are a snapshot of the settings, so one lister works with the same values
 * throughout. For each folder it checks the permission, makes a key with keyFor, asks the cache,
 * and after a miss reads, filters, sorts and saves. cachedFiles and cachedFolders stop after the
 * cache, and must build the same key as files and folders to find what those saved. A run that
 * finds itself stopped returns what it has and does not save the listing at hand.
 */
#include "other/lmc_folderlister.h"

#include "images/lmc_imagehandler.h"
#include "lmc_settingscpp.h"
#include "other/lmc_naturalorder.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>

#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// entries filtered between two looks at whether the listing is still wanted
constexpr qsizetype kStopCheckEvery = 512;
}

// The folder and ignoreFiltersExceptDefault are left at their defaults here, as keyFor sets them
// for each call. The rating filter and the subfolder switch stay outside inputs and so outside the
// cache key: listings by rating bypass the cache, and a listing with subfolders is joined from
// separate listings of single folders.
LMCFolderListingOptions LMCFolderListingOptions::current(const QStringList &nameFilters, const QSet<QString> &restrictToSuffixes,
                                                         const QStringList &filenameFilters, const QSet<QString> &restrictToMimeTypes,
                                                         QSize resolutionFilter, qint64 fileSizeFilter, int ratingsFilter,
                                                         bool includeFilesInSubFolders) {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    LMCFolderListingOptions o;
    LMCFolderListingInputs &in = o.inputs;
    in.showHidden = s.getFiledialogShowHiddenFilesFolders();
    in.descending = !s.getImageviewSortImagesAscending();
    in.sortBy = s.getImageviewSortImagesBy();
    in.nameFilters = nameFilters;
    in.restrictToSuffixes = restrictToSuffixes;
    in.filenameFilters = filenameFilters;
    in.restrictToMimeTypes = restrictToMimeTypes;
    in.resolutionFilter = resolutionFilter;
    in.fileSizeFilter = fileSizeFilter;
    in.loadLivePhotos = s.getFiletypesLoadAppleLivePhotos();
    in.archiveIgnoreLarger = s.getFiletypesArchiveIgnoreLargerThan();
    in.archiveIgnoreLargerSize = s.getFiletypesArchiveIgnoreLargerThanSize();
    o.includeFilesInSubFolders = includeFilesInSubFolders;
    o.ratingsFilter = ratingsFilter;
    return o;
}

// The cache is used without a null test, so it must be there for as long as the lister works.
LMCFolderLister::LMCFolderLister(const LMCFolderListingOptions &options, LMCFileFolderModelCache *cache, std::function<bool()> stop)
    : m_opt(options), m_cache(cache), m_stop(std::move(stop)) {}

// For "naturalname" QDir is told not to sort, as the order is made afterwards from the names and
// the direction is handed over there. A sortBy that matches none of the strings falls back to the
// name.
QDir::SortFlags LMCFolderLister::sortFlags() const {
    const QString &by = m_opt.inputs.sortBy;
    if(by == QLatin1String("naturalname"))
        return QDir::Unsorted;
    QDir::SortFlags flags = QDir::IgnoreCase;
    if(by == QLatin1String("time"))
        flags |= QDir::Time;
    else if(by == QLatin1String("size"))
        flags |= QDir::Size;
    else if(by == QLatin1String("type"))
        flags |= QDir::Type;
    else
        flags |= QDir::Name;
    if(m_opt.inputs.descending)
        flags |= QDir::Reversed;
    return flags;
}

// Has to test for the same string as sortFlags: if the two differed, a listing could be left in
// the order the disk gave.
bool LMCFolderLister::naturalSort() const { return m_opt.inputs.sortBy == QLatin1String("naturalname"); }

// True also for a path that is missing or no folder, so that the callers' own exists() test
// reports that case and this warning is kept for refused access. Reading the names needs the read
// right and reaching the entries the search right, hence both.
bool LMCFolderLister::readableIfThere(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if(::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return true;
    if(::access(native.constData(), R_OK | X_OK) == 0)
        return true;
    qWarning() << "ERROR: No permission to read folder:" << folder;
    return false;
}

// Reads the raw bytes with readdir, since QDir leaves such names out. A folder that cannot be
// opened gives an empty list. The names serve the warning alone and do not enter the listing.
QStringList LMCFolderLister::undecodableNames(const QString &folder) {
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if(!dir)
        return names;
    while(const dirent *entry = ::readdir(dir)) {
        // Copied at once, because the next readdir may overwrite the entry.
        const QByteArray name(entry->d_name);
        if(!name.isValidUtf8())
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    // readdir returns names in no fixed order; sorted, the warning reads the same each time.
    names.sort();
    return names;
}

// showHidden is a parameter because folders() may force it on. ignoreFiltersExceptDefault is part
// of the key, so the filtered and the unfiltered listing of a folder have different keys.
LMCFolderListingKey LMCFolderLister::keyFor(const QString &folder, bool ignoreFiltersExceptDefault, bool filesListing,
                                            bool showHidden) const {
    LMCFolderListingInputs in = m_opt.inputs;
    in.folder = folder;
    in.ignoreFiltersExceptDefault = ignoreFiltersExceptDefault;
    in.showHidden = showHidden;
    // The stamp is taken here, before the folder is read. An entry added during the reading moves
    // the folder's time on, so the listing saved under the older stamp is not found by the next
    // look-up.
    return LMCFileFolderModelCache::makeKey(LMCFileFolderModelCache::getLastModified(folder, filesListing, !filesListing), in);
}

// False only means that the cache has no answer; nothing is read from the folder to fill it. It
// covers the one folder, even where includeFilesInSubFolders is set.
bool LMCFolderLister::cachedFiles(const QString &folder, bool ignoreFiltersExceptDefault, QStringList &list) {
    // a rating changes inside the file, which leaves the folder's stamp alone
    if(!ignoreFiltersExceptDefault && m_opt.ratingsFilter != 0)
        return false;
    // Asked before the cache: taking away the read right does not move the folder's modification
    // time, so the old listing would still be a hit.
    if(!readableIfThere(folder))
        return false;
    return m_cache->getCachedFiles(keyFor(folder, ignoreFiltersExceptDefault, true, m_opt.inputs.showHidden), list);
}

bool LMCFolderLister::cachedFolders(const QString &folder, bool forceShowHidden, QStringList &list) {
    if(!readableIfThere(folder))
        return false;
    // The two false values must match those in folders(), or the keys would differ and the look-up
    // would miss.
    return m_cache->getCachedFolders(keyFor(folder, false, false, forceShowHidden || m_opt.inputs.showHidden), list);
}

QStringList LMCFolderLister::files(const QString &folder, bool ignoreFiltersExceptDefault, bool noSubFolders) {

    qDebug() << "args: folder =" << folder;
    qDebug() << "args: ignoreFiltersExceptDefault =" << ignoreFiltersExceptDefault;

    // The folder itself comes first, so its files lead the result.
    QStringList folders{folder};
    if(m_opt.includeFilesInSubFolders && !noSubFolders) {
        // hidden folders are neither listed nor entered without QDir::Hidden
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        int added = 0;
        // Bounds the walk through a large tree: the count is tested after the append, so it ends
        // with the 101st subfolder. Without FollowSymlinks the iterator lists linked folders but
        // does not enter them.
        while(it.hasNext() && !stopped()) {
            folders << it.next();
            if(++added > 100)
                break;
        }
    }

    QStringList ret;
    for(const QString &f : std::as_const(folders)) {
        if(stopped())
            break;
        // Each folder is sorted and cached by itself, so the order holds within a folder and not
        // across the joined list.
        ret << oneFolder(f, ignoreFiltersExceptDefault);
    }
    return ret;
}

QStringList LMCFolderLister::oneFolder(const QString &folder, bool ignoreFiltersExceptDefault) {

    if(!readableIfThere(folder))
        return {};

    const bool userFilters = !ignoreFiltersExceptDefault;
    const bool byRating = userFilters && m_opt.ratingsFilter != 0;
    const LMCFolderListingInputs &in = m_opt.inputs;

    const LMCFolderListingKey key = keyFor(folder, ignoreFiltersExceptDefault, true, in.showHidden);
    QStringList cached;
    // The rating is not part of the key: a hit here would return a listing made without it.
    if(!byRating && m_cache->getCachedFiles(key, cached))
        return cached;

    QDir dir(folder);
    if(!dir.exists()) {
        qWarning() << "ERROR: Folder location does not exist:" << folder;
        return {};
    }

    QDir::Filters filter = QDir::Files | QDir::NoDotAndDotDot;
    if(in.showHidden)
        filter |= QDir::Hidden;
    const QFileInfoList entries = dir.entryInfoList(filter, sortFlags());
    // Qt skips them without a word; the user at least learns which ones
    const QStringList undecodable = undecodableNames(folder);
    if(!undecodable.isEmpty())
        qWarning().noquote() << "Unable to list files whose names are not valid UTF-8 in the folder" << folder + ":"
                             << undecodable.join(QStringLiteral(", "));

    // The two restrict sets are tested without userFilters, because they stay in force under
    // ignoreFiltersExceptDefault.
    const bool filtered = (userFilters && !in.nameFilters.isEmpty()) || !in.restrictToSuffixes.isEmpty() ||
                          !in.restrictToMimeTypes.isEmpty() || (userFilters && in.resolutionFilter != QSize(0, 0)) ||
                          (userFilters && in.fileSizeFilter != 0) || byRating;

    // The paths of one folder share everything up to the name: the names alone give
    // the natural order of the paths, at a fraction of the collator's work.
    const bool natural = naturalSort();
    QStringList list, names;
    list.reserve(entries.size());
    if(natural)
        names.reserve(entries.size());
    for(qsizetype i = 0; i < entries.size(); ++i) {
        // Asked at entry 0, 512, 1024 and so on, as each test may read a file. The part listed so
        // far goes back unsaved.
        if(i % kStopCheckEvery == 0 && stopped())
            return list;
        const QFileInfo &info = entries.at(i);
        const bool keep = filtered ? keepFiltered(info, ignoreFiltersExceptDefault) : keepPlain(info);
        if(!keep)
            continue;
        list << (filtered ? info.absoluteFilePath() : dir.filePath(info.fileName()));
        // Appended only together with a path, so that names and list stay matched index by index
        // for the sort.
        if(natural)
            names << info.fileName();
    }

    if(natural && !stopped())
        LMCNaturalOrder::sort(list, names, !in.descending);

    // Asked again after the sort: a partial or unsorted list must not reach the cache, where it
    // would pass for the full one.
    if(stopped())
        return list;
    if(!byRating)
        m_cache->saveFiles(key, list);
    return list;
}

// A video counts as part of a live photo when a .heic file with the same base name lies beside it:
// IMG_1.mov is left out next to IMG_1.heic. The suffix has to come in lower case.
bool LMCFolderLister::isLivePhotoVideo(const QFileInfo &info, const QString &suffix) const {
    if(suffix != QLatin1String("mov") || !m_opt.inputs.loadLivePhotos)
        return false;
    return QFile::exists(info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".heic"));
}

bool LMCFolderLister::isArchiveOverLimit(const QFileInfo &info) const {
    if(!m_opt.inputs.archiveIgnoreLarger)
        return false;
    // the size first: it spares the archive test, which may read the file, for most files
    if(info.size() <= qint64(m_opt.inputs.archiveIgnoreLargerSize) * 1048576)
        return false;
    return LMCScriptsImages::get().isArchive(info.absoluteFilePath(), false);
}

bool LMCFolderLister::keepPlain(const QFileInfo &info) const {
    // the live-photo rule and the archive limit are separate switches: both apply
    if(isLivePhotoVideo(info, info.suffix().toLower()))
        return false;
    return !isArchiveOverLimit(info);
}

// The first failing test drops the file. With ignoreFiltersExceptDefault what remains are the
// restrict sets, the live-photo rule and the archive limit.
bool LMCFolderLister::keepFiltered(const QFileInfo &info, bool ignoreFiltersExceptDefault) {

    const bool user = !ignoreFiltersExceptDefault;
    const LMCFolderListingInputs &in = m_opt.inputs;

    // The sign gives the direction: 1000 keeps files of 1000 bytes or more, -1000 those of 1000
    // bytes or fewer.
    if(user && in.fileSizeFilter != 0) {
        if(in.fileSizeFilter > 0 && info.size() < in.fileSizeFilter)
            return false;
        if(in.fileSizeFilter < 0 && info.size() > -in.fileSizeFilter)
            return false;
    }

    if(user && in.resolutionFilter != QSize(0, 0)) {
        const QString path = info.absoluteFilePath();
        QSize res = LMCResolutionCache::get().getResolution(path);
        // Only a valid size is stored, so a file whose size could not be found is tried again next
        // time.
        if(!res.isValid()) {
            res = LMCImageHandler::get().getSize(path);
            if(res.isValid())
                LMCResolutionCache::get().saveResolution(path, res);
        }
        const int w = in.resolutionFilter.width();
        const int h = in.resolutionFilter.height();
        // Each side works like the file size, and 0 leaves it unchecked. A size of -1 by -1 fails
        // a minimum of 1920, yet passes a maximum given as -1920, since -1 is not above 1920.
        if((w > 0 && res.width() < w) || (w < 0 && res.width() > -w))
            return false;
        if((h > 0 && res.height() < h) || (h < 0 && res.height() > -h))
            return false;
    }

    QString suffix, completeSuffix;
    // A link is judged by its target's name, so a link "photo" to "a.jpg" counts as jpg. exists()
    // follows the link, so a broken one is judged by its own name.
    if(info.isSymLink() && info.exists()) {
        const QFileInfo target(info.symLinkTarget());
        suffix = target.suffix().toLower();
        completeSuffix = target.completeSuffix().toLower();
    } else {
        suffix = info.suffix().toLower();
        completeSuffix = info.completeSuffix().toLower();
    }

    // Both forms are needed: "a.tar.gz" has the suffix "gz" and the complete suffix "tar.gz",
    // while "a.b.jpg" matches "jpg" by the short one alone. Both are in lower case here, so the
    // filters have to be too.
    if(user && !in.nameFilters.isEmpty() && !in.nameFilters.contains(suffix) && !in.nameFilters.contains(completeSuffix))
        return false;

    const bool bySuffix =
        in.restrictToSuffixes.isEmpty() || in.restrictToSuffixes.contains(suffix) || in.restrictToSuffixes.contains(completeSuffix);
    if(!bySuffix) {
        // The MIME type is a second chance for a suffix outside the restrict set, and is not given
        // when the user has named suffixes.
        if(user && !in.nameFilters.isEmpty())
            return false;
        if(!in.restrictToMimeTypes.contains(m_mimeDb.mimeTypeForFile(info).name()))
            return false;
    }

    if(bySuffix && isLivePhotoVideo(info, suffix))
        return false;

    if(isArchiveOverLimit(info))
        return false;

    if(user && !in.filenameFilters.isEmpty()) {
        // The base name ends at the first dot and the match is case-sensitive; one fragment found
        // is enough. For "IMG_12.tar.gz" the fragment "12" matches and "tar" does not.
        const QString base = info.baseName();
        bool found = false;
        for(const QString &frag : in.filenameFilters) {
            if(base.contains(frag)) {
                found = true;
                break;
            }
        }
        if(!found)
            return false;
    }

    // last, as it reads the metadata: the tests before it are cheap and drop alike
    if(user && m_opt.ratingsFilter != 0) {
        // A rating of 0 passes only the filter value 100, which in turn keeps nothing else. A
        // filter of 3 keeps 3 stars and more; -3 keeps 3 and fewer, but not 0.
        const int stars = LMCScriptsImages::get().getStarRating(info.absoluteFilePath());
        if(stars == 0)
            return m_opt.ratingsFilter == 100;
        if(m_opt.ratingsFilter == 100)
            return false;
        if(m_opt.ratingsFilter > 0)
            return stars >= m_opt.ratingsFilter;
        return stars <= -m_opt.ratingsFilter;
    }

    return true;
}

// The filters are not applied to folders, though they are part of the key, so a changed filter
// means a fresh listing.
QStringList LMCFolderLister::folders(const QString &folder, bool forceShowHidden) {

    qDebug() << "args: folder =" << folder;

    const bool showHidden = forceShowHidden || m_opt.inputs.showHidden;

    if(!readableIfThere(folder))
        return {};

    // the forced flag changes the list as much as the setting does
    const LMCFolderListingKey key = keyFor(folder, false, false, showHidden);
    QStringList cached;
    if(m_cache->getCachedFolders(key, cached))
        return cached;

    QDir dir(folder);
    if(!dir.exists()) {
        qWarning() << "ERROR: Folder location does not exist:" << folder;
        return {};
    }

    QDir::Filters filter = QDir::Dirs | QDir::NoDotAndDotDot;
    if(showHidden)
        filter |= QDir::Hidden;
    const QFileInfoList entries = dir.entryInfoList(filter, sortFlags());

    QStringList list;
    list.reserve(entries.size());
    for(const QFileInfo &i : entries)
        list << i.filePath();
    if(naturalSort()) {
        QStringList names;
        names.reserve(entries.size());
        for(const QFileInfo &i : entries)
            names << i.fileName();
        // The names are gathered in the order of entries, as list was, so both match by index.
        LMCNaturalOrder::sort(list, names, !m_opt.inputs.descending);
    }

    if(stopped())
        return list;
    m_cache->saveFolders(key, list);
    return list;
}
