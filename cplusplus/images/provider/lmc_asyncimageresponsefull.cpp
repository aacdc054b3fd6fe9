#include "images/provider/lmc_asyncimageresponsefull.h"

#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include <exception>

LMCAsyncImageResponseFull::LMCAsyncImageResponseFull(const QString &id, const QSize &requestedSize)
    : m_state(std::make_shared<LMCFullImageJobState>()) {

    m_state->response = this;

    const QString plain = LMCProviderFull::plainPathFromId(id);
    const QString path = LMCScriptsFilesPaths::get().cleanPath(plain);

    // The work holds the state, never the response: the response may be gone by the
    // time a worker gets to it.
    std::shared_ptr<LMCFullImageJobState> state = m_state;
    m_ticket = LMCFullImageQueue::get().enqueue(path, plain, [state, path, requestedSize]() { run(state, path, requestedSize); });
}

LMCAsyncImageResponseFull::~LMCAsyncImageResponseFull() {
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->response = nullptr;
    }
    LMCFullImageQueue::get().remove(m_ticket);
}

QQuickTextureFactory *LMCAsyncImageResponseFull::textureFactory() const {
    // the engine takes ownership of every factory it is given
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString LMCAsyncImageResponseFull::errorString() const {
    return m_error;
}

void LMCAsyncImageResponseFull::cancel() {
    if(m_finished)
        return;
    const bool waiting = LMCFullImageQueue::get().remove(m_ticket);
    const QMutexLocker lock(&m_state->mutex);
    m_state->cancelled = true;
    m_state->image = QImage();
    m_state->error.clear();
    // A running decode delivers when it ends; one that never starts is delivered
    // here. Either way finished() follows, from the event loop, not from inside cancel().
    if(waiting)
        postDelivery(this);
}

void LMCAsyncImageResponseFull::postDelivery(LMCAsyncImageResponseFull *response) {
    // Posted while the caller holds the state's lock: the destructor takes that lock
    // before the object goes, and a deleted object's posted calls are dropped.
    QMetaObject::invokeMethod(response, [response]() { response->deliver(); }, Qt::QueuedConnection);
}

void LMCAsyncImageResponseFull::deliver() {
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

void LMCAsyncImageResponseFull::run(const std::shared_ptr<LMCFullImageJobState> &state, const QString &path, const QSize &requestedSize) {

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
    QString missing;
    try {
        const QSize size = LMCProviderFull::decodeSizeFor(path, requestedSize);
        LMCProviderFull::reportDecodeStart(path, size);
        QSize full;
        img = LMCProviderFull::loadPath(path, &full, size, &missing);
    } catch(const std::exception &e) {
        qWarning() << "Decoding failed:" << path << e.what();
        missing = QString::fromUtf8(e.what());
        img = QImage();
    } catch(...) {
        qWarning() << "Decoding failed with an unknown exception:" << path;
        missing = QStringLiteral("Unknown error");
        img = QImage();
    }

    const QMutexLocker lock(&state->mutex);
    if(!state->cancelled) {
        state->image = img;
        state->error = missing;
    }
    if(state->response != nullptr)
        postDelivery(state->response);
}
