#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSize>

// Pixel sizes of files seen so far, so that sorting by resolution need not open every
// file again. Memory only. The key uses the file's byte size, not its modification
// time: a file rewritten with the same size keeps its recorded resolution.
class LMCResolutionCache : public QObject {

    Q_OBJECT

public:
    static LMCResolutionCache &get() {
        static LMCResolutionCache instance;
        return instance;
    }

    LMCResolutionCache(const LMCResolutionCache &) = delete;
    LMCResolutionCache &operator=(const LMCResolutionCache &) = delete;

    Q_INVOKABLE void saveResolution(QString filename, QSize res);
    QSize getResolution(QString filename);

    static quint64 resolutionKey(const QString &path);

private:
    LMCResolutionCache() = default;

    QMap<quint64, QSize> m_resolutions;
    QMutex m_mutex;
};
