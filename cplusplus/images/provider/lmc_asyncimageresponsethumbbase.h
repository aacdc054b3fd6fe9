#pragma once

#include "images/provider/lmc_queuedimageresponse.h"

#include <functional>
#include <memory>

class LMCThumbnailJobQueue;

// The common part of the thumbnail responses ("thumb", "mipmap", "tooltipthumb",
// "folderthumb", "dragthumb"): each says what its job makes (job()); the job holds
// copies of the request, never the response.
class LMCAsyncImageResponseThumbBase : public LMCQueuedImageResponse {

    Q_OBJECT

public:
    ~LMCAsyncImageResponseThumbBase() override;

    // The work of this request, safe to run on any thread once the response is gone.
    virtual std::function<QImage()> job() const = 0;

    // The whole work at once, on the caller's thread: image() holds the result after.
    // For responses that are not started on a queue.
    void loadImage();
    QImage image() const { return m_image; }

    // Queues the job; called once, by the provider.
    void start(const std::shared_ptr<LMCThumbnailJobQueue> &queue);

protected:
    LMCAsyncImageResponseThumbBase() = default;
    bool removeFromQueue() override;

private:
    // the provider owns the queue and may go first
    std::weak_ptr<LMCThumbnailJobQueue> m_queue;
    quint64 m_ticket = 0;
    bool m_started = false;
};
