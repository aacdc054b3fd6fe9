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
// The stamp is the listed folder's own modification time: it moves when an entry is
// added, removed or renamed. A file rewritten in place leaves it alone, yet where the
// order or a filter goes by time or size (entriesMatter) its new time or size changes
// the listing; such a listing also remembers the time and size of the entries it
// holds, and a look-up that finds one of them changed drops it. Only held entries are
// checked, and only there: the stats are not free (about 30 ms for 10,000 files here,
// against 120 ms for listing them afresh by size), and a listing by name, which a
// rewrite cannot change, answers in under a millisecond.
class LMCFileFolderModelCache : public QObject {

    Q_OBJECT

public:
    explicit LMCFileFolderModelCache(QObject *parent = nullptr) : QObject(parent) {}

    // Modification time (ms since the epoch) of the listed folder itself, 0 for a
    // missing one; files and folders say what the listing holds, at least one of
    // them. Milliseconds, so that a change within the same second as the listing
    // still makes the old listing stale.
    static qint64 getLastModified(const QString &path, bool files, bool folders);

    // The lowest bit of a key is entriesMatter(in).
    static quint64 getKey(qint64 stamp, const LMCFolderListingInputs &in);
    // whether the listing depends on the time or size of the entries it holds
    static bool entriesMatter(const LMCFolderListingInputs &in);

    // the folder as it is recorded, so that a watcher's path finds its entries
    static QString normalFolder(const QString &folder);

    // False also when an entry the listing holds changed time or size since it was saved.
    bool getCachedFiles(quint64 key, QStringList &list);
    bool getCachedFolders(quint64 key, QStringList &list);
    void saveFiles(const QString &folder, quint64 key, const QStringList &list);
    void saveFolders(const QString &folder, quint64 key, const QStringList &list);

    // A watcher saw the folder change: its listings can no longer be trusted, whatever
    // the stamp says (a file rewritten in place leaves the stamp alone).
    void dropFolder(const QString &folder);

    void resetData();

    int countFiles() const { return int(m_cachedFiles.size()); }
    int countFolders() const { return int(m_cachedFolders.size()); }

private:
    struct Listing {
        QStringList list;
        // modification time (ms) and size of each entry of list, in its order; empty
        // where they do not matter
        QList<QPair<qint64, qint64>> states;
    };
    static QList<QPair<qint64, qint64>> statesOf(const QStringList &list);
    static bool lookUp(QHash<quint64, Listing> &cache, quint64 key, QStringList &list);

    QHash<quint64, Listing> m_cachedFiles;
    QHash<quint64, Listing> m_cachedFolders;
    // which keys belong to which folder, for dropFolder
    QHash<QString, QSet<quint64>> m_keysOfFolder;
};
