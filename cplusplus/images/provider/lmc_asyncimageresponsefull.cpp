#include "images/provider/lmc_asyncimageresponsefull.h"

#include "images/provider/lmc_decodeahead.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"


LMCAsyncImageResponseFull::LMCAsyncImageResponseFull(const QString &id, const QSize &requestedSize) {

    const QString plain = LMCProviderFull::plainPathFromId(id);
    const QString path = LMCScriptsFilesPaths::get().cleanPath(plain);

    // The work holds the state, never the response: the response may be gone by the
    // time a worker gets to it.
    std::shared_ptr<LMCImageJobState> job = state();
    m_ticket = LMCFullImageQueue::get().enqueue(path, plain, [job, path, requestedSize]() {
        runJob(job, [path, requestedSize](QString &missing) { return decode(path, requestedSize, missing); },
               QStringLiteral("Decoding failed: ") + path);
    });
}

LMCAsyncImageResponseFull::~LMCAsyncImageResponseFull() {
    detach();
    LMCFullImageQueue::get().remove(m_ticket);
}

bool LMCAsyncImageResponseFull::removeFromQueue() {
    return LMCFullImageQueue::get().remove(m_ticket);
}

QImage LMCAsyncImageResponseFull::decode(const QString &path, const QSize &requestedSize, QString &missing) {
    // the start-up image may have been decoded while the interface loaded
    if(std::optional<QImage> ahead = LMCDecodeAhead::take(path, requestedSize, missing))
        return *std::move(ahead);
    const QSize size = LMCProviderFull::decodeSizeFor(path, requestedSize);
    LMCProviderFull::reportDecodeStart(path, size);
    QSize full;
    return LMCProviderFull::loadPath(path, &full, size, &missing);
}
