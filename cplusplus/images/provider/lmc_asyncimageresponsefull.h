#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <memory>

class LMCAsyncImageResponseFull;

// What a response and its decode share. The engine may delete the response at any
// time, from its own thread or at shut-down from another; the decode only ever
// reaches it through here, under the lock.
struct LMCFullImageJobState {
    QMutex mutex;
    LMCAsyncImageResponseFull *response = nullptr; // null once the response is gone
    bool cancelled = false;
    QImage image;
    QString error;
};

// One request of "image://full/": queued on creation, decoded on the full-image
// queue, delivered on the thread the response lives in. finished() comes exactly
// once, also after cancel().
class LMCAsyncImageResponseFull : public QQuickImageResponse {

    Q_OBJECT

public:
    LMCAsyncImageResponseFull(const QString &id, const QSize &requestedSize);
    ~LMCAsyncImageResponseFull() override;

    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

public Q_SLOTS:
    void cancel() override;

private:
    static void run(const std::shared_ptr<LMCFullImageJobState> &state, const QString &path, const QSize &requestedSize);
    // under the state's lock: hand the result to the response's own thread
    static void postDelivery(LMCAsyncImageResponseFull *response);
    void deliver();

    std::shared_ptr<LMCFullImageJobState> m_state;
    quint64 m_ticket = 0;
    QImage m_image;
    QString m_error;
    bool m_finished = false;
};
