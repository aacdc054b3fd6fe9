#pragma once

#include "other/lmc_filefoldermodelcache.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// What a listing depends on, taken at once on the GUI thread: a job lists with what
// was asked for, not with what the settings have become meanwhile.
struct LMCFolderListingOptions {
    // the shared part of every folder's cache key; folder and ignore flag are per call
    LMCFolderListingInputs inputs;
    bool includeFilesInSubFolders = false;
    int ratingsFilter = 0;

    // the folder model's filters and the listing settings as they are now
    static LMCFolderListingOptions current(const QStringList &nameFilters, const QSet<QString> &restrictToSuffixes,
                                           const QStringList &filenameFilters, const QSet<QString> &restrictToMimeTypes,
                                           QSize resolutionFilter, qint64 fileSizeFilter, int ratingsFilter,
                                           bool includeFilesInSubFolders);
};

// Lists the image files and the sub-folders of folders, filtered and sorted, through
// the listing cache. Safe on any thread: one lister per thread, and the cache locks.
// A listing asked to stop (stop() true) ends at its next check, returns what it has
// and is neither kept nor answered from the cache afterwards.
class LMCFolderLister {

public:
    LMCFolderLister(const LMCFolderListingOptions &options, LMCFileFolderModelCache *cache, std::function<bool()> stop = {});

    QStringList files(const QString &folder, bool ignoreFiltersExceptDefault, bool noSubFolders);
    QStringList folders(const QString &folder, bool forceShowHidden);

    // the cache entry of one folder's files, without reading the folder; false on a miss
    // and whenever the listing cannot be cached (a ratings filter)
    bool cachedFiles(const QString &folder, bool ignoreFiltersExceptDefault, QStringList &list);
    bool cachedFolders(const QString &folder, bool forceShowHidden, QStringList &list);

    bool stopped() const { return m_stop && m_stop(); }

    // An unreadable folder lists as empty, under the same stamp it has once it is
    // readable again: such a listing is neither kept nor served from the cache.
    static bool readableIfThere(const QString &folder);

    // The entries of a folder whose names are not valid UTF-8, as they show (lossy):
    // Qt cannot name them, so they are left out of every listing.
    static QStringList undecodableNames(const QString &folder);

private:
    LMCFolderListingKey keyFor(const QString &folder, bool ignoreFiltersExceptDefault, bool filesListing, bool showHidden) const;
    QStringList oneFolder(const QString &folder, bool ignoreFiltersExceptDefault);
    QDir::SortFlags sortFlags() const;
    bool naturalSort() const;
    bool keepFiltered(const QFileInfo &info, bool ignoreFiltersExceptDefault);
    bool keepPlain(const QFileInfo &info) const;
    bool isLivePhotoVideo(const QFileInfo &info, const QString &suffix) const;
    bool isArchiveOverLimit(const QFileInfo &info) const;

    LMCFolderListingOptions m_opt;
    LMCFileFolderModelCache *m_cache;
    std::function<bool()> m_stop;
    QMimeDatabase m_mimeDb;
};
