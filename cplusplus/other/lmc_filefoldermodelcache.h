#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

// Everything that shapes the listing of one folder. A listing is only reused when all
// of it is equal, so every setting that changes which files appear, or their order,
// belongs in here.
struct LMCFolderListingInputs {
    QString folder;
    bool showHidden = false;
    bool descending = false;
    QString sortBy;
    QStringList nameFilters;
    QSet<QString> restrictToSuffixes;
    QStringList filenameFilters;
    QSet<QString> restrictToMimeTypes;
    QSize resolutionFilter = QSize(0, 0);
    qint64 fileSizeFilter = 0;
    bool ignoreFiltersExceptDefault = false;
    bool loadLivePhotos = true;
    bool archiveIgnoreLarger = false;
    int archiveIgnoreLargerSize = 2048;
};

// In-memory folder listings of the folder model, keyed by folder, a staleness stamp,
// sort and filters. GUI thread only.
class LMCFileFolderModelCache : public QObject {

    Q_OBJECT

public:
    explicit LMCFileFolderModelCache(QObject *parent = nullptr) : QObject(parent) {}

    // Newest modification time (ms since the epoch) of the path and of the files and/or
    // folders beside it; 0 for a missing path. Milliseconds, so that a change within
    // the same second as the listing still makes the old listing stale.
    static qint64 getLastModified(const QString &path, bool files, bool folders);

    static quint64 getKey(qint64 stamp, const LMCFolderListingInputs &in);

    // the folder as it is recorded, so that a watcher's path finds its entries
    static QString normalFolder(const QString &folder);

    bool getCachedFiles(quint64 key, QStringList &list) const;
    bool getCachedFolders(quint64 key, QStringList &list) const;
    void saveFiles(const QString &folder, quint64 key, const QStringList &list);
    void saveFolders(const QString &folder, quint64 key, const QStringList &list);

    // A watcher saw the folder change: its listings can no longer be trusted, whatever
    // the stamp says (a file rewritten in place leaves the stamp alone).
    void dropFolder(const QString &folder);

    void resetData();

    int countFiles() const { return int(m_cachedFiles.size()); }
    int countFolders() const { return int(m_cachedFolders.size()); }

private:
    QHash<quint64, QStringList> m_cachedFiles;
    QHash<quint64, QStringList> m_cachedFolders;
    // which keys belong to which folder, for dropFolder
    QHash<QString, QSet<quint64>> m_keysOfFolder;
};
