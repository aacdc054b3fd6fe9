#include "images/provider/lmc_asyncimageresponsethumbbase.h"

#include "images/provider/lmc_thumbnailjobqueue.h"

#include <QDebug>

#include <exception>

LMCAsyncImageResponseThumbBase::~LMCAsyncImageResponseThumbBase() {
    detach();
    removeFromQueue();
}

bool LMCAsyncImageResponseThumbBase::removeFromQueue() {
    const std::shared_ptr<LMCThumbnailJobQueue> queue = m_queue.lock();
    return queue && queue->remove(m_ticket);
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
    if(m_started)
        return;
    m_started = true;
    m_queue = queue;

    // The job holds the state, never the response: the response may be gone by the
    // time a worker gets to it.
    std::shared_ptr<LMCImageJobState> state = this->state();
    const std::function<QImage()> work = job();
    auto dropped = [state]() { dropJob(state); };
    auto run = [state, work]() { runJob(state, [work](QString &) { return work(); }, QStringLiteral("Making a thumbnail failed:")); };
    m_ticket = queue ? queue->enqueue(run, dropped) : 0;
    // a queue that has stopped takes nothing: finished all the same
    if(m_ticket == 0)
        dropped();
}
