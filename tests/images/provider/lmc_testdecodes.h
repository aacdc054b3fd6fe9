/*
 * Lets a provider test count and pause decodes, and make requests as the engine does. To pause
 * one, a test calls holdAt() before the decode can start, waitUntilHeld() to know that it has
 * stopped, and release() to let it go on. The observer blocks the decoding thread itself, so what
 * it shares with the test is guarded by the mutex.
 */
#pragma once

#include "images/provider/lmc_providerfull.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

// Every decode the queue starts, in order; a decode of the held path waits until
// release(), so that the jobs behind it queue up.
class DecodeLog {
public:
    DecodeLog() {
        LMCProviderFull::setDecodeObserver([this](const QString &path, const QSize &requested) { started(path, requested); });
    }
    ~DecodeLog() {
        // Frees a decode still held when a test returns early; the observer goes next because it
        // captures this object.
        release();
        LMCProviderFull::setDecodeObserver(nullptr);
    }

    void holdAt(const QString &path) {
        const QMutexLocker lock(&m_mutex);
        m_hold = path;
    }
    bool waitUntilHeld() { return m_held.tryAcquire(1, 10000); }
    void release() {
        {
            const QMutexLocker lock(&m_mutex);
            // A second call adds no permit, which would let the next held decode run straight
            // through.
            if(m_hold.isEmpty())
                return;
            m_hold.clear();
        }
        m_gate.release();
    }

    QStringList paths() const {
        const QMutexLocker lock(&m_mutex);
        return m_paths;
    }
    int count(const QString &path) const {
        const QMutexLocker lock(&m_mutex);
        return int(m_paths.count(path));
    }
    QSize requestedFor(const QString &path) const {
        const QMutexLocker lock(&m_mutex);
        // QSize() is (-1, -1) and can be a real request, so a path never decoded gets a different
        // value.
        return m_sizes.value(path, QSize(-2, -2));
    }

private:
    void started(const QString &path, const QSize &requested) {
        bool hold = false;
        {
            const QMutexLocker lock(&m_mutex);
            m_paths << path;
            m_sizes.insert(path, requested);
            hold = path == m_hold;
        }
        // Waits outside the mutex; otherwise release() could never lock it to end the wait.
        if(hold) {
            m_held.release();
            m_gate.acquire();
        }
    }

    mutable QMutex m_mutex;
    QString m_hold;
    QStringList m_paths;
    QHash<QString, QSize> m_sizes;
    QSemaphore m_held;
    QSemaphore m_gate;
};

// One request as the engine makes it, with what it delivered.
struct Request {
    std::unique_ptr<QQuickImageResponse> response;
    std::unique_ptr<QSignalSpy> finished;

    Request(LMCProviderFull &provider, const QString &path, QSize size = QSize())
        : response(provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")), size)),
          finished(new QSignalSpy(response.get(), &QQuickImageResponse::finished)) {}

    // The count comes first because wait() only sees signals emitted after it begins.
    bool waitFinished() { return finished->count() > 0 || finished->wait(20000); }
    QImage image() const {
        const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image() : QImage();
    }
};
