#include "images/provider/lmc_queuedimageresponse.h"

#include "images/lmc_imagelimits.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include <exception>

LMCQueuedImageResponse::LMCQueuedImageResponse() : m_state(std::make_shared<LMCImageJobState>()) {
    m_state->response = this;
}

LMCQueuedImageResponse::~LMCQueuedImageResponse() {
    detach();
}

void LMCQueuedImageResponse::detach() {
    const QMutexLocker lock(&m_state->mutex);
    m_state->response = nullptr;
}

QQuickTextureFactory *LMCQueuedImageResponse::textureFactory() const {
    // the engine takes ownership of every factory it is given
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

void LMCQueuedImageResponse::cancel() {
    if(m_finished)
        return;
    const bool waiting = removeFromQueue();
    const QMutexLocker lock(&m_state->mutex);
    m_state->cancelled = true;
    m_state->image = QImage();
    m_state->error.clear();
    // A running job delivers when it ends; one that never starts is delivered here.
    // Either way finished() follows, from the event loop, not from inside cancel().
    if(waiting)
        postDelivery(this);
}

void LMCQueuedImageResponse::postDelivery(LMCQueuedImageResponse *response) {
    // Posted while the caller holds the state's lock: the destructor takes that lock
    // before the object goes, and a deleted object's posted calls are dropped.
    QMetaObject::invokeMethod(response, [response]() { response->deliver(); }, Qt::QueuedConnection);
}

void LMCQueuedImageResponse::deliver() {
    if(m_finished)
        return;
    {
        const QMutexLocker lock(&m_state->mutex);
        m_image = m_state->image;
        m_error = m_state->error;
        m_state->image = QImage();
    }
    m_finished = true;
    Q_EMIT finished();
}

void LMCQueuedImageResponse::dropJob(const std::shared_ptr<LMCImageJobState> &state) {
    const QMutexLocker lock(&state->mutex);
    if(state->response != nullptr)
        postDelivery(state->response);
}

void LMCQueuedImageResponse::runJob(const std::shared_ptr<LMCImageJobState> &state, const Work &work, const QString &what) {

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
    QString error;
    try {
        img = work(error);
    } catch(const std::exception &e) {
        qWarning().noquote() << what << e.what();
        error = QString::fromUtf8(e.what());
        img = QImage();
    } catch(...) {
        qWarning().noquote() << what << "(unknown exception)";
        error = QStringLiteral("Unknown error");
        img = QImage();
    }

    // Put off until its file is the one on screen: the queue runs it again then. One
    // cancelled meanwhile is not taken off the queue by that, and finishes now.
    if(LMCDecodeScope::deferred()) {
        const QMutexLocker lock(&state->mutex);
        if(state->cancelled && state->response != nullptr)
            postDelivery(state->response);
        return;
    }

    const QMutexLocker lock(&state->mutex);
    if(!state->cancelled) {
        state->image = img;
        state->error = error;
    }
    if(state->response != nullptr)
        postDelivery(state->response);
}
