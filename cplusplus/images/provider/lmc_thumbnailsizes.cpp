/*
 * Reads image sizes on a pool of one thread and hands them to the GUI thread as queued signals.
 * Both request forms go through start(), which draws a ticket by raising the shared counter; a
 * pass is current only while the counter still equals its ticket. Raising the counter is therefore
 * all it takes to end older work, and the destructor does the same before it waits.
 */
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
        // A size of 0 by 0 is valid to Qt but empty, so both tests are needed to turn it into (-1,
        // -1).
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

int LMCImageSizePassQML::request(const QStringList &paths) { return start(paths, int(paths.size()), false); }

int LMCImageSizePassQML::requestInParts(const QStringList &paths, int firstPart) { return start(paths, qMax(1, firstPart), true); }

int LMCImageSizePassQML::start(const QStringList &paths, int firstPart, bool inParts) {
    const int ticket = m_latest->fetch_add(1) + 1;
    std::shared_ptr<std::atomic<int>> latest = m_latest;
    QPointer<LMCImageSizePassQML> self(this);
    m_pool.start([paths, firstPart, inParts, ticket, latest, self]() {
        const auto stopped = [&]() { return latest->load() != ticket; };
        // each part twice the one before, up to a size whose handling on the GUI
        // thread stays short
        constexpr qsizetype largestPart = 1024;
        qsizetype from = 0, part = firstPart;
        // The body runs once even for an empty list, so that request is answered too, with empty
        // lists and last set.
        do {
            // With 100 paths and a first part of 20 the parts are 20, 40 and 40; request() passes
            // the full length and so gets one part.
            const qsizetype n = qMin(part, paths.size() - from);
            const QList<QSize> sizes = LMCThumbnailSizes::uprightSizes(paths.mid(from, n), stopped);
            // A stopped read returns a shortened list, which must not go out as a full part.
            if(stopped())
                return;
            QList<int> w, h;
            w.reserve(sizes.size());
            h.reserve(sizes.size());
            for(const QSize &s : sizes) {
                w.append(s.width());
                h.append(s.height());
            }
            const bool last = from + n >= paths.size();
            const int at = int(from);
            // the object outlives the pool's work (its destructor waits for it)
            QMetaObject::invokeMethod(self.data(), [self, ticket, w, h, latest, at, last, inParts]() {
                // Checked again on the GUI thread, as a newer request may have come while this
                // answer waited in the event queue.
                if(!self || latest->load() != ticket)
                    return;
                if(inParts)
                    Q_EMIT self->sizesPart(ticket, at, w, h, last);
                else
                    Q_EMIT self->sizesReady(ticket, w, h);
            }, Qt::QueuedConnection);
            from += n;
            part = qMin(part * 2, largestPart);
        } while(from < paths.size());
    });
    return ticket;
}
