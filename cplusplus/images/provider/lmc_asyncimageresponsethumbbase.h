#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <functional>
#include <memory>

class LMCAsyncImageResponseThumbBase;
class LMCThumbnailJobQueue;

// What a thumbnail response and its job share. The engine may delete the response at
// any time, from its own thread or at shut-down from another; the job only ever
// reaches it through here, under the lock.
struct LMCThumbnailJobState {
    QMutex mutex;
    LMCAsyncImageResponseThumbBase *response = nullptr; // null once the response is gone
    bool cancelled = false;
    QImage image;
};

// The common part of the thumbnail responses ("thumb", "mipmap", "tooltipthumb",
// "folderthumb", "dragthumb"): each says what its job makes (job()); the job holds
// copies of the request, never the response. The result is delivered on the thread
// the response lives in, and finished() comes exactly once: after the work, after
// cancel(), or when the provider goes with the job still waiting.
class LMCAsyncImageResponseThumbBase : public QQuickImageResponse {

    Q_OBJECT

public:
    ~LMCAsyncImageResponseThumbBase() override;

    QQuickTextureFactory *textureFactory() const override;

    // The work of this request, safe to run on any thread once the response is gone.
    virtual std::function<QImage()> job() const = 0;

    // The whole work at once, on the caller's thread: image() holds the result after.
    // For responses that are not started on a queue.
    void loadImage();
    QImage image() const { return m_image; }

    // Queues the job; called once, by the provider.
    void start(const std::shared_ptr<LMCThumbnailJobQueue> &queue);

public Q_SLOTS:
    void cancel() override;

protected:
    LMCAsyncImageResponseThumbBase() = default;

private:
    static void run(const std::shared_ptr<LMCThumbnailJobState> &state, const std::function<QImage()> &work);
    // under the state's lock: hand the result to the response's own thread
    static void postDelivery(LMCAsyncImageResponseThumbBase *response);
    void deliver();

    QImage m_image;
    std::shared_ptr<LMCThumbnailJobState> m_state;
    // the provider owns the queue and may go first
    std::weak_ptr<LMCThumbnailJobQueue> m_queue;
    quint64 m_ticket = 0;
    bool m_finished = false;
};
