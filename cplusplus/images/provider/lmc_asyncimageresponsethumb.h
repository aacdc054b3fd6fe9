#pragma once

#include "images/provider/lmc_asyncimageresponsethumbbase.h"

#include <QSize>
#include <QString>

#include <functional>

// One request of "image://thumb/": the thumbnail of a file, page or member at one
// of the cache's four bucket sizes, from the disk cache when it holds a valid one.
// Also made directly, with loadImage() on the caller's thread, by the responses
// that build on it, so that all thumbnails of a file share the cache entries.
class LMCAsyncImageResponseThumb : public LMCAsyncImageResponseThumbBase {

    Q_OBJECT

public:
    // url as requested (plain or percent-encoded), size already defaulted
    LMCAsyncImageResponseThumb(const QString &url, const QSize &size);

    std::function<QImage()> job() const override;

    static QImage makeThumbnail(const QString &url, const QSize &size);

    // The path a request names: percent-decoded, "&#39;" read as an apostrophe.
    static QString pathFromId(const QString &id);

    // The file-type icon of a file that gives no thumbnail, stretched to the size.
    static QImage fileTypeIcon(const QString &file, const QSize &size);

    // Called on the worker thread before each decode with the path, outside any
    // lock. For tests and benchmarks; null by default.
    using DecodeObserver = std::function<void(const QString &path)>;
    static void setDecodeObserver(DecodeObserver observer);

private:
    QString m_url;
    QSize m_size;
};

// "image://mipmap/": the thumbnail fitted into the requested size, quickly scaled.
class LMCAsyncImageResponseMipMap : public LMCAsyncImageResponseThumbBase {

    Q_OBJECT

public:
    LMCAsyncImageResponseMipMap(const QString &url, const QSize &size);

    std::function<QImage()> job() const override;

private:
    QString m_url;
    QSize m_size;
};

// "image://tooltipthumb/": the thumbnail centred on a pale canvas as wide as asked.
class LMCAsyncImageResponseTooltipThumb : public LMCAsyncImageResponseThumbBase {

    Q_OBJECT

public:
    LMCAsyncImageResponseTooltipThumb(const QString &url, const QSize &size);

    std::function<QImage()> job() const override;

private:
    QString m_url;
    QSize m_size;
};
