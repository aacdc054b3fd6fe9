#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

#include <functional>
#include <memory>

class LMCQueuedImageResponse;

// What a response and its queued job share. The engine may delete the response at
// any time, from its own thread or at shut-down from another; the job only ever
// reaches it through here, under the lock.
struct LMCImageJobState {
    QMutex mutex;
    LMCQueuedImageResponse *response = nullptr; // null once the response is gone
    bool cancelled = false;
    QImage image;
    QString error;
};

// A response whose work waits on a queue of its own kind (full images, thumbnails).
// The result is delivered on the thread the response lives in, and finished() comes
// exactly once: after the work, after cancel(), or when the job is dropped unrun.
class LMCQueuedImageResponse : public QQuickImageResponse {

    Q_OBJECT

public:
    ~LMCQueuedImageResponse() override;

    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override { return m_error; }

public Q_SLOTS:
    void cancel() override;

protected:
    // The work of a job: the image, with the error text where it failed.
    using Work = std::function<QImage(QString &error)>;

    LMCQueuedImageResponse();

    // The state that a job holds in place of the response.
    const std::shared_ptr<LMCImageJobState> &state() const { return m_state; }
    // Runs the work for the state's response unless it is gone or cancelled, and
    // delivers; an exception is logged after the text given and counts as a failure.
    static void runJob(const std::shared_ptr<LMCImageJobState> &state, const Work &work, const QString &what);
    // A job that will never run: finished all the same.
    static void dropJob(const std::shared_ptr<LMCImageJobState> &state);

    // Takes the job off its queue; true when it had not started.
    virtual bool removeFromQueue() = 0;
    // For the destructors of subclasses, before they take the job off the queue.
    void detach();

    QImage m_image;

private:
    // under the state's lock: hand the result to the response's own thread
    static void postDelivery(LMCQueuedImageResponse *response);
    void deliver();

    std::shared_ptr<LMCImageJobState> m_state;
    QString m_error;
    bool m_finished = false;
};
