#pragma once

#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <memory>

class LMCAsyncImageResponseThumbBase;
class LMCThumbnailJobQueue;

// The common part of the thumbnail providers: a queue and pool of their own, at most
// thumbnailsMaxNumberThreads threads (at least one), which every request also sets
// on the global pool. The engine owns the providers and deletes them as it goes:
// the waiting requests are dropped (finished, with no image) and the running ones
// waited for, so no work outlives the provider; at the end of the run they are not
// waited for (LMCShutdown).
class LMCAsyncImageProviderThumbBase : public QQuickAsyncImageProvider {

public:
    ~LMCAsyncImageProviderThumbBase() override;

    int pendingCount() const;
    int maxThreadCount() const;

protected:
    LMCAsyncImageProviderThumbBase();

    // the requested size, or 256 x 256 without one
    static QSize sizeFor(const QSize &requested);
    // Applies the thread count and queues the response's work.
    QQuickImageResponse *start(LMCAsyncImageResponseThumbBase *response);

private:
    std::shared_ptr<LMCThumbnailJobQueue> m_queue;
};

// "image://thumb/" + path, plain or percent-encoded.
class LMCAsyncImageProviderThumb : public LMCAsyncImageProviderThumbBase {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// "image://mipmap/" + path: the minimap of the current image.
class LMCAsyncImageProviderMipMap : public LMCAsyncImageProviderThumbBase {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// "image://tooltipthumb/" + path.
class LMCAsyncImageProviderTooltipThumb : public LMCAsyncImageProviderThumbBase {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// "image://folderthumb/" + folder + ":://::" + n.
class LMCAsyncImageProviderFolderThumb : public LMCAsyncImageProviderThumbBase {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// "image://dragthumb/" + path + ":://::" + number of dragged entries.
class LMCAsyncImageProviderDragThumb : public LMCAsyncImageProviderThumbBase {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
