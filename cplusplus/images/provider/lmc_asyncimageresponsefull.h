#pragma once

#include "images/provider/lmc_queuedimageresponse.h"

#include <QSize>
#include <QString>

// One request of "image://full/": queued on creation, decoded on the full-image
// queue, delivered on the thread the response lives in. finished() comes exactly
// once, also after cancel().
class LMCAsyncImageResponseFull : public LMCQueuedImageResponse {

    Q_OBJECT

public:
    LMCAsyncImageResponseFull(const QString &id, const QSize &requestedSize);
    ~LMCAsyncImageResponseFull() override;

    // The picture, handed on to the first texture made of it and not kept after that.
    QQuickTextureFactory *textureFactory() const override;

protected:
    bool removeFromQueue() override;

private:
    static QImage decode(const QString &path, const QSize &requestedSize, QString &missing);

    quint64 m_ticket = 0;
};
