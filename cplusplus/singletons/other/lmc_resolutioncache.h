#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

// The resolution cache of Image loading (subsystem 3): the pixel size of image files
// that were already shown or measured, in memory only, keyed by file size and path.
//
// This file holds only what is used so far: get() and saveResolution,
// called by the shared UI state. Image loading completes it.
// The mutex is there because the advanced sort of the file model will save and read
// from its worker thread; the key is computed before the lock is taken.
class LMCResolutionCache : public QObject {

    Q_OBJECT

public:
    static LMCResolutionCache &get();

    LMCResolutionCache(const LMCResolutionCache &) = delete;
    LMCResolutionCache &operator=(const LMCResolutionCache &) = delete;

    // Stores res under the key of the file, replacing an earlier entry.
    Q_INVOKABLE void saveResolution(QString filename, QSize res);

    // s XOR (h + (s << 6) + (s >> 2) + 0x9E3779B9), s the file size (0 when the file
    // does not exist), h the string hash of the path with seed 0; modulo 2^64.
    static quint64 resolutionKey(const QString &filename);

private:
    LMCResolutionCache();

    QMutex m_mutex;
    QHash<quint64, QSize> m_resolutions;
};
