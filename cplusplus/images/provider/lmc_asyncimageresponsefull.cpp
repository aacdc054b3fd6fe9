#include "images/provider/lmc_asyncimageresponsefull.h"

#include "images/provider/lmc_decodeahead.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGTexture>

#include <limits>
#include <utility>

namespace {

// A photo decoded at screen size, once on screen, is held by its texture: a copy kept
// here as well would double its memory as long as it is shown. The texture keeps the
// pixels until it has uploaded them. A picture still in a hidden slot has no texture
// yet and keeps its copy until it is shown.
class TextureTakesImage : public QQuickTextureFactory {
public:
    explicit TextureTakesImage(const QImage &image) : m_image(image), m_size(image.size()), m_bytes(image.sizeInBytes()) {}

    QSGTexture *createTexture(QQuickWindow *window) const override {
        QImage image;
        {
            const QMutexLocker lock(&m_mutex);
            image = std::exchange(m_image, QImage());
        }
        // asked again (another window, a scene graph made afresh): a clear pixel, drawn
        // as nothing, which the scene graph keeps instead of asking on every frame
        if(image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }
    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return int(qMin<qsizetype>(m_bytes, std::numeric_limits<int>::max())); }
    QImage image() const override {
        const QMutexLocker lock(&m_mutex);
        return m_image;
    }

private:
    mutable QMutex m_mutex;
    mutable QImage m_image;
    const QSize m_size;
    const qsizetype m_bytes;
};

} // namespace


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

QQuickTextureFactory *LMCAsyncImageResponseFull::textureFactory() const {
    // the engine takes ownership of every factory it is given
    return m_image.isNull() ? nullptr : new TextureTakesImage(m_image);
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
