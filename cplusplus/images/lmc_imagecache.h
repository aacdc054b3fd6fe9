#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>

#include <memory>

// Recently decoded images, least recently used first out, within a budget in MiB.
// One image per file state and colour profile request: the file's path, its
// modification time in milliseconds and its size, so that a rewrite within the same
// second is not answered with the old picture. The requested size is not part of the
// key (only full images are stored). Every operation holds the mutex, lookups
// included, because a lookup reorders the entries.
class LMCImageCache : public QObject {

    Q_OBJECT

public:
    static LMCImageCache &get() {
        static LMCImageCache instance;
        return instance;
    }

    LMCImageCache(const LMCImageCache &) = delete;
    LMCImageCache &operator=(const LMCImageCache &) = delete;

    // Compared in full on every look-up: two keys with one hash never share an image.
    struct Key {
        QString path;
        QString profile;
        qint64 modified = 0; // ms since the epoch, 0 for a missing file
        qint64 size = -1;

        bool operator==(const Key &o) const {
            return modified == o.modified && size == o.size && path == o.path && profile == o.profile;
        }
        friend size_t qHash(const Key &k, size_t seed = 0) { return qHashMulti(seed, k.path, k.profile, k.modified, k.size); }
    };

    bool getCachedImage(const QString &path, const QString &profile, QImage &image);
    // False when nothing was stored: a null image, or one larger than the whole budget
    // (it would push out everything else and be the next to go).
    bool saveImageToCache(const QString &path, const QString &profile, const QImage &image);

    // Pages and archive members are keyed on their container file's state.
    static Key cacheKey(const QString &path, const QString &profile);
    // whole MiB, at least one
    static int costFor(const QImage &image);

    int maxCost() const { return m_maxCost; }

    // Counters for tests and diagnostics.
    quint64 hits() const;
    quint64 misses() const;
    int totalCost() const;

public Q_SLOTS:
    void resetData();

private:
    LMCImageCache();

    std::unique_ptr<QCache<Key, QImage>> m_cache;
    int m_maxCost;
    mutable QMutex m_mutex;
    quint64 m_hits = 0;
    quint64 m_misses = 0;
};
