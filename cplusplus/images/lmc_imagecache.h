#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QObject>

#include <memory>

// Recently decoded images, least recently used first out, within a budget in MiB.
// One image per file, modification time and colour profile; the requested size is
// not part of the key. Every operation holds the mutex, lookups included, because
// a lookup reorders the entries.
class LMCImageCache : public QObject {

    Q_OBJECT

public:
    static LMCImageCache &get() {
        static LMCImageCache instance;
        return instance;
    }

    LMCImageCache(const LMCImageCache &) = delete;
    LMCImageCache &operator=(const LMCImageCache &) = delete;

    bool getCachedImage(const QString &path, const QString &profile, QImage &image);
    bool saveImageToCache(const QString &path, const QString &profile, const QImage &image);

    static quint64 cacheKey(const QString &path, const QString &profile);
    static int costFor(const QImage &image, int maxCost);

    int maxCost() const { return m_maxCost; }

    // Counters for tests and diagnostics.
    quint64 hits() const;
    quint64 misses() const;
    int totalCost() const;

public Q_SLOTS:
    void resetData();

private:
    LMCImageCache();

    std::unique_ptr<QCache<quint64, QImage>> m_cache;
    int m_maxCost;
    mutable QMutex m_mutex;
    quint64 m_hits = 0;
    quint64 m_misses = 0;
};
