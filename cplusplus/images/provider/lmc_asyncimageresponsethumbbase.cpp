#include "images/provider/lmc_asyncimageresponsethumbbase.h"

#include "images/provider/lmc_thumbnailjobqueue.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include <exception>

LMCAsyncImageResponseThumbBase::~LMCAsyncImageResponseThumbBase() {
    if(!m_state)
        return;
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->response = nullptr;
    }
    if(const std::shared_ptr<LMCThumbnailJobQueue> queue = m_queue.lock())
        queue->remove(m_ticket);
}

QQuickTextureFactory *LMCAsyncImageResponseThumbBase::textureFactory() const {
    // the engine takes ownership of every factory it is given
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

void LMCAsyncImageResponseThumbBase::loadImage() {
    const std::function<QImage()> work = job();
    try {
        m_image = work();
    } catch(const std::exception &e) {
        qWarning() << "Making a thumbnail failed:" << e.what();
        m_image = QImage();
    } catch(...) {
        qWarning() << "Making a thumbnail failed with an unknown exception";
        m_image = QImage();
    }
}

void LMCAsyncImageResponseThumbBase::start(const std::shared_ptr<LMCThumbnailJobQueue> &queue) {
    if(m_state)
        return;
    m_state = std::make_shared<LMCThumbnailJobState>();
    m_state->response = this;
    m_queue = queue;

    // The job holds the state, never the response: the response may be gone by the
    // time a worker gets to it.
    std::shared_ptr<LMCThumbnailJobState> state = m_state;
    const std::function<QImage()> work = job();
    auto dropped = [state]() {
        const QMutexLocker lock(&state->mutex);
        if(state->response != nullptr)
            postDelivery(state->response);
    };
    m_ticket = queue ? queue->enqueue([state, work]() { run(state, work); }, dropped) : 0;
    // a queue that has stopped takes nothing: finished all the same
    if(m_ticket == 0)
        dropped();
}

void LMCAsyncImageResponseThumbBase::cancel() {
    if(m_finished || !m_state)
        return;
    const std::shared_ptr<LMCThumbnailJobQueue> queue = m_queue.lock();
    const bool waiting = queue && queue->remove(m_ticket);
    const QMutexLocker lock(&m_state->mutex);
    m_state->cancelled = true;
    m_state->image = QImage();
    // A running job delivers when it ends; one that never starts is delivered here.
    // Either way finished() follows, from the event loop, not from inside cancel().
    if(waiting)
        postDelivery(this);
}

void LMCAsyncImageResponseThumbBase::postDelivery(LMCAsyncImageResponseThumbBase *response) {
    // Posted while the caller holds the state's lock: the destructor takes that lock
    // before the object goes, and a deleted object's posted calls are dropped.
    QMetaObject::invokeMethod(response, [response]() { response->deliver(); }, Qt::QueuedConnection);
}

void LMCAsyncImageResponseThumbBase::deliver() {
    if(m_finished)
        return;
    {
        const QMutexLocker lock(&m_state->mutex);
        m_image = m_state->image;
        m_state->image = QImage();
    }
    m_finished = true;
    Q_EMIT finished();
}

void LMCAsyncImageResponseThumbBase::run(const std::shared_ptr<LMCThumbnailJobState> &state, const std::function<QImage()> &work) {

    {
        const QMutexLocker lock(&state->mutex);
        if(state->response == nullptr)
            return;
        // cancelled between being taken from the queue and getting here
        if(state->cancelled) {
            postDelivery(state->response);
            return;
        }
    }

    QImage img;
    try {
        img = work();
    } catch(const std::exception &e) {
        qWarning() << "Making a thumbnail failed:" << e.what();
        img = QImage();
    } catch(...) {
        qWarning() << "Making a thumbnail failed with an unknown exception";
        img = QImage();
    }

    const QMutexLocker lock(&state->mutex);
    if(!state->cancelled)
        state->image = img;
    if(state->response != nullptr)
        postDelivery(state->response);
}
