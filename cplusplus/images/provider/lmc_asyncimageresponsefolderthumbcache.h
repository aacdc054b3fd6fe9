#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

// The sorted image files of the folders whose contents the file dialog shows as a
// slide show, so that each folder is listed once per state. The key holds the
// folder's modification time and the sort order; a folder keeps only its latest
// listing, as an older state never comes back. Every lookup and store holds the one
// mutex: the folder responses run on several threads at once.
class LMCAsyncImageResponseFolderThumbCache {

public:
    static LMCAsyncImageResponseFolderThumbCache &get() {
        static LMCAsyncImageResponseFolderThumbCache instance;
        return instance;
    }

    LMCAsyncImageResponseFolderThumbCache(const LMCAsyncImageResponseFolderThumbCache &) = delete;
    LMCAsyncImageResponseFolderThumbCache &operator=(const LMCAsyncImageResponseFolderThumbCache &) = delete;

    // True, with the files, when the folder's listing was stored under this key.
    bool lookup(const QString &folder, const QString &key, QStringList &files) const;
    // Replaces the folder's listing; of two threads listing one folder the later wins.
    void store(const QString &folder, const QString &key, const QStringList &files);

private:
    LMCAsyncImageResponseFolderThumbCache() = default;

    struct Listing {
        QString key;
        QStringList files;
    };

    mutable QMutex m_mutex;
    QHash<QString, Listing> m_listings;
};
