#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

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

    bool operator==(const LMCFolderListingInputs &) const = default;
};

// The whole of what a listing is keyed by. The hash finds the entry; a hit needs all of
// it equal, so two folders or settings that hash alike never answer for each other.
struct LMCFolderListingKey {
    qint64 stamp = 0;
    LMCFolderListingInputs in; // its folder as normalFolder gives it
    quint64 hash = 0;
};

// In-memory folder listings of the folder model, keyed by folder, a staleness stamp,
// sort and filters. The model's listing jobs look up and save from its worker threads
// while the GUI thread drops and resets: every member function takes one lock.
// Each folder keeps one listing of files and one of folders: a listing under a new key
// (the folder changed, or the sort or a filter did) replaces the folder's old one, so
// the cache holds no more listings than folders were listed.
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
    // getKey's hash together with all it was made of
    static LMCFolderListingKey makeKey(qint64 stamp, const LMCFolderListingInputs &in);
    // whether the listing depends on the time or size of the entries it holds
    static bool entriesMatter(const LMCFolderListingInputs &in);

    // the folder as it is recorded, so that a watcher's path finds its entries
    static QString normalFolder(const QString &folder);

    // False also when an entry the listing holds changed time or size since it was saved.
    bool getCachedFiles(const LMCFolderListingKey &key, QStringList &list);
    bool getCachedFolders(const LMCFolderListingKey &key, QStringList &list);
    void saveFiles(const LMCFolderListingKey &key, const QStringList &list);
    void saveFolders(const LMCFolderListingKey &key, const QStringList &list);
    // By the hash alone, which is then trusted to tell folders apart; a listing saved
    // this way is never a hit for a full key.
    bool getCachedFiles(quint64 key, QStringList &list);
    bool getCachedFolders(quint64 key, QStringList &list);
    void saveFiles(const QString &folder, quint64 key, const QStringList &list);
    void saveFolders(const QString &folder, quint64 key, const QStringList &list);

    // A watcher saw the folder change: its listings can no longer be trusted, whatever
    // the stamp says (a file rewritten in place leaves the stamp alone).
    void dropFolder(const QString &folder);

    void resetData();

    int countFiles() const {
        const QMutexLocker lock(&m_mutex);
        return int(m_files.byHash.size());
    }
    int countFolders() const {
        const QMutexLocker lock(&m_mutex);
        return int(m_folders.byHash.size());
    }

private:
    struct Listing {
        QString folder; // normalised
        // all of the key, where it was given
        std::optional<LMCFolderListingKey> full;
        QStringList list;
        // modification time (ms) and size of each entry of list, in its order; empty
        // where they do not matter
        QList<QPair<qint64, qint64>> states;
    };
    // Every listing is in both tables: a folder names the hash of its one listing.
    struct Store {
        QHash<quint64, Listing> byHash;
        QHash<QString, quint64> hashOfFolder;
    };
    static quint64 hashOf(qint64 stamp, const LMCFolderListingInputs &in, const QString &folder);
    static QList<QPair<qint64, qint64>> statesOf(const QStringList &list);
    static bool lookUp(Store &store, quint64 hash, const LMCFolderListingKey *full, QStringList &list);
    static void save(Store &store, const QString &folder, quint64 hash, const LMCFolderListingKey *full,
                     const QStringList &list);

    mutable QMutex m_mutex;
    Store m_files;
    Store m_folders;
};
