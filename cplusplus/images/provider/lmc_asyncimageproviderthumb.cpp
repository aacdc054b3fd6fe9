#include "images/provider/lmc_asyncimageproviderthumb.h"

#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageresponsedragthumb.h"
#include "images/provider/lmc_asyncimageresponsefolderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_thumbnailjobqueue.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_shutdown.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QThreadPool>

LMCAsyncImageProviderThumbBase::LMCAsyncImageProviderThumbBase() : QQuickAsyncImageProvider(), m_queue(std::make_shared<LMCThumbnailJobQueue>()) {
    // The jobs use these; made here, on the thread that registers the provider, they
    // exist before any worker asks and are destroyed after the queue has stopped.
    LMCSettingsCPP::get();
    LMCConfigFiles::get();
    LMCNotifyCPP::get();
    LMCScriptsFilesPaths::get();
    LMCImageHandler::get();
    m_queue->setMaxThreadCount(LMCSettingsCPP::get().getThumbnailsMaxNumberThreads());
}

LMCAsyncImageProviderThumbBase::~LMCAsyncImageProviderThumbBase() {
    // The responses hold the queue only weakly: it goes now, after its running jobs.
    // At the end of the run a job inside a decoder is not waited for; the queue and
    // its threads then stay until the process ends.
    if(!LMCNotifyCPP::get().getShuttingDown())
        m_queue->stop();
    else if(!m_queue->stop(0))
        LMCShutdown::keepUntilExit(m_queue);
}

int LMCAsyncImageProviderThumbBase::pendingCount() const {
    return m_queue->pendingCount();
}

int LMCAsyncImageProviderThumbBase::maxThreadCount() const {
    return m_queue->maxThreadCount();
}

QSize LMCAsyncImageProviderThumbBase::sizeFor(const QSize &requested) {
    return (!requested.isValid() || requested.isNull()) ? QSize(256, 256) : requested;
}

QQuickImageResponse *LMCAsyncImageProviderThumbBase::start(LMCAsyncImageResponseThumbBase *response) {
    const int threads = qMax(1, LMCSettingsCPP::get().getThumbnailsMaxNumberThreads());
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    m_queue->setMaxThreadCount(threads);
    response->start(m_queue);
    return response;
}

QQuickImageResponse *LMCAsyncImageProviderThumb::requestImageResponse(const QString &id, const QSize &requestedSize) {
    return start(new LMCAsyncImageResponseThumb(id, sizeFor(requestedSize)));
}

QQuickImageResponse *LMCAsyncImageProviderMipMap::requestImageResponse(const QString &id, const QSize &requestedSize) {
    return start(new LMCAsyncImageResponseMipMap(id, sizeFor(requestedSize)));
}

QQuickImageResponse *LMCAsyncImageProviderTooltipThumb::requestImageResponse(const QString &id, const QSize &requestedSize) {
    return start(new LMCAsyncImageResponseTooltipThumb(id, sizeFor(requestedSize)));
}

QQuickImageResponse *LMCAsyncImageProviderFolderThumb::requestImageResponse(const QString &id, const QSize &requestedSize) {
    return start(new LMCAsyncImageResponseFolderThumb(id, sizeFor(requestedSize)));
}

QQuickImageResponse *LMCAsyncImageProviderDragThumb::requestImageResponse(const QString &id, const QSize &) {
    return start(new LMCAsyncImageResponseDragThumb(id));
}
