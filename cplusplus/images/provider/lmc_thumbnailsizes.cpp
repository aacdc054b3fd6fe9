#include "images/provider/lmc_thumbnailsizes.h"

#include "images/lmc_imagehandler.h"
#include "lmc_settingscpp.h"

#include <QMetaObject>
#include <QPointer>

QList<QSize> LMCThumbnailSizes::uprightSizes(const QStringList &paths, const std::function<bool()> &stop) {
    QList<QSize> out;
    out.reserve(paths.size());
    for(const QString &p : paths) {
        if(stop && stop())
            break;
        const QSize s = LMCImageHandler::get().getSize(p);
        out.append(s.isValid() && !s.isEmpty() ? s : QSize(-1, -1));
    }
    return out;
}

LMCImageSizePassQML::LMCImageSizePassQML(QObject *parent) : QObject(parent), m_latest(std::make_shared<std::atomic<int>>(0)) {
    // made here, on the GUI thread, before the worker asks for them
    LMCImageHandler::get();
    LMCSettingsCPP::get();
    m_pool.setMaxThreadCount(1);
}

LMCImageSizePassQML::~LMCImageSizePassQML() {
    // a running pass stops at its next file
    m_latest->fetch_add(1);
    m_pool.waitForDone();
}

int LMCImageSizePassQML::request(const QStringList &paths) {
    const int ticket = m_latest->fetch_add(1) + 1;
    std::shared_ptr<std::atomic<int>> latest = m_latest;
    QPointer<LMCImageSizePassQML> self(this);
    m_pool.start([paths, ticket, latest, self]() {
        const QList<QSize> sizes = LMCThumbnailSizes::uprightSizes(paths, [&]() { return latest->load() != ticket; });
        if(latest->load() != ticket)
            return;
        QList<int> w, h;
        w.reserve(sizes.size());
        h.reserve(sizes.size());
        for(const QSize &s : sizes) {
            w.append(s.width());
            h.append(s.height());
        }
        // the object outlives the pool's work (its destructor waits for it)
        QMetaObject::invokeMethod(self.data(), [self, ticket, w, h, latest]() {
            if(self && latest->load() == ticket)
                Q_EMIT self->sizesReady(ticket, w, h);
        }, Qt::QueuedConnection);
    });
    return ticket;
}
