#include "images/provider/lmc_asyncimageresponsethumb.h"

#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <exception>

namespace {

QMutex observerLock;
LMCAsyncImageResponseThumb::DecodeObserver decodeObserver;

void reportDecode(const QString &path) {
    LMCAsyncImageResponseThumb::DecodeObserver observer;
    {
        const QMutexLocker lock(&observerLock);
        observer = decodeObserver;
    }
    // outside the lock: a test's observer may hold the decode back
    if(observer)
        observer(path);
}

// While the user's own folder is chosen every response sets it, so that a change in
// the settings applies to the next thumbnail; switched back to the default, the next
// response returns there.
void followCacheFolderSetting() {
    const LMCSettingsCPP &settings = LMCSettingsCPP::get();
    LMCConfigFiles &files = LMCConfigFiles::get();
    if(!settings.getThumbnailsCacheBaseDirDefault()) {
        files.setThumbnailCacheBaseDir(settings.getThumbnailsCacheBaseDirLocation());
        return;
    }
    // the default folder is written in two spellings; either is where we want to be
    const QString current = QDir::cleanPath(files.thumbnailCacheBaseDir());
    if(current != QDir::cleanPath(files.portableDataDir() + QStringLiteral("/thumbnails")))
        files.setThumbnailCacheBaseDir(QString());
}

// Thumbnails of the cache's own files, and of files in the temporary folder that
// are gone soon, are made but not kept. Whole path components count: "/srv/tx/a.png"
// is not in "/srv/t".
bool locationMayBeCached(const QString &container, const QString &base) {
    const QString file = QDir::cleanPath(QFileInfo(container).absoluteFilePath());
    for(const QString &folder : {base, QDir::tempPath()})
        if(!folder.isEmpty() && LMCScriptsFilesPaths::isPathInFolder(file, QDir::cleanPath(folder)))
            return false;
    return true;
}

// A video gives no frame while its generator is missing; that says nothing about the
// file, so no failure is remembered for it.
bool videoWithoutThumbnailer(const LMCThumbnailCache::Source &source) {
    const LMCImagePlugin *video = LMCImageHandler::get().plugin(QStringLiteral("video"));
    if(video == nullptr)
        return false;
    const QFileInfo info(source.container);
    const bool isVideo = video->hasEnabledSuffix(info.suffix().toLower(), info.completeSuffix().toLower()) ||
                         (!source.mimeType.isEmpty() && video->hasEnabledMimetype(source.mimeType));
    if(!isVideo)
        return false;
    // the only generator the video plug-in runs
    const QString name = LMCSettingsCPP::get().getFiletypesVideoThumbnailer();
    return name != QLatin1String("ffmpegthumbnailer") || QStandardPaths::findExecutable(name).isEmpty();
}

// A decode broken off because the program closes failed for no fault of the file.
bool applicationClosing() {
    return QCoreApplication::closingDown() || LMCNotifyCPP::get().getShuttingDown();
}

} // namespace

LMCAsyncImageResponseThumb::LMCAsyncImageResponseThumb(const QString &url, const QSize &size) : m_url(url), m_size(size) {
    followCacheFolderSetting();
}

std::function<QImage()> LMCAsyncImageResponseThumb::job() const {
    return [url = m_url, size = m_size]() { return makeThumbnail(url, size); };
}

void LMCAsyncImageResponseThumb::setDecodeObserver(DecodeObserver observer) {
    const QMutexLocker lock(&observerLock);
    decodeObserver = std::move(observer);
}

QString LMCAsyncImageResponseThumb::pathFromId(const QString &id) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8(), '%')).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
}

QImage LMCAsyncImageResponseThumb::fileTypeIcon(const QString &file, const QSize &size) {
    const QString icon = LMCProviderIcon::iconPathFor(QFileInfo(file).suffix());
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QSvgRenderer svg(icon);
    if(!svg.isValid()) {
        qWarning() << "Failed to load svg:" << icon;
        return img;
    }
    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return img;
}

QImage LMCAsyncImageResponseThumb::makeThumbnail(const QString &url, const QSize &size) {

    const QString path = pathFromId(url);
    const QString container = LMCHelper::getContainerFileFromPath(path);
    const LMCSettingsCPP &settings = LMCSettingsCPP::get();

    if(settings.getThumbnailsIconsOnly() || LMCScriptsFilesPaths::get().isExcludeDirFromCaching(container)) {
        LMCProviderIcon icons;
        return icons.requestImage(QFileInfo(path).suffix(), nullptr, size);
    }

    const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(size);
    const QSize bucketSize(bucket.edge, bucket.edge);

    // A named pipe or a device would block the worker in open() or feed it forever.
    const QFileInfo containerInfo(container);
    if(containerInfo.exists() && !containerInfo.isFile()) {
        qDebug() << "Not a regular file, showing its icon:" << container;
        return fileTypeIcon(container, bucketSize);
    }

    const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(path);

    if(!source.exists) {
        qWarning().noquote() << "ERROR:" << QCoreApplication::translate("imageprovider", "File failed to load, it does not exist!");
        qWarning() << "Filename:" << container;
        return QImage();
    }
    // Nothing to decode and nothing to learn about its content: not even a failure
    // entry, the permissions may change.
    if(!source.readable) {
        qDebug() << "File cannot be read, showing its icon:" << container;
        return fileTypeIcon(container, bucketSize);
    }

    const QString base = LMCConfigFiles::get().thumbnailCacheBaseDir();
    const bool useCache = settings.getThumbnailsCache() && locationMayBeCached(container, base);

    if(useCache) {
        QImage cached;
        switch(LMCThumbnailCache::read(base, bucket, source, cached)) {
        case LMCThumbnailCache::Lookup::Hit:
            return cached;
        case LMCThumbnailCache::Lookup::Stale:
            qDebug() << "Image was modified since thumbnail creation, not using cached thumbnail:" << QFileInfo(path).fileName();
            break;
        case LMCThumbnailCache::Lookup::Broken:
            qDebug() << "Cached thumbnail cannot be read, making it anew:" << QFileInfo(path).fileName();
            break;
        case LMCThumbnailCache::Lookup::Missing:
            break;
        }
        // known not to decode in this state: not tried again
        if(LMCThumbnailCache::hasValidFailure(base, source))
            return fileTypeIcon(container, bucketSize);
    }

    reportDecode(path);
    QSize fullSize;
    QString errorText;
    QImage img;
    try {
        // bounded: a picture that only a decode of its full size could shrink, and that
        // is too large for that, gets its icon
        const LMCDecodeScope scope(LMCDecodePurpose::Thumbnail);
        img = LMCImageHandler::get().loadImage(path, bucketSize, fullSize, errorText);
    } catch(const std::exception &e) {
        qWarning() << "Decoding a thumbnail failed:" << path << e.what();
        img = QImage();
    } catch(...) {
        qWarning() << "Decoding a thumbnail failed with an unknown exception:" << path;
        img = QImage();
    }

    if(img.isNull()) {
        if(useCache && !videoWithoutThumbnailer(source) && !applicationClosing())
            LMCThumbnailCache::writeFailure(base, source);
        return fileTypeIcon(container, bucketSize);
    }

    // a plug-in that does not enlarge: one cache file per bucket would hold less than its size
    if(img.width() < bucket.edge && img.height() < bucket.edge)
        return img;

    if(img.width() > bucket.edge || img.height() > bucket.edge)
        img = img.scaled(bucketSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    if(useCache)
        LMCThumbnailCache::write(base, bucket, source, img);

    return img;
}

/***************************************************************************/

LMCAsyncImageResponseMipMap::LMCAsyncImageResponseMipMap(const QString &url, const QSize &size) : m_url(url), m_size(size) {}

std::function<QImage()> LMCAsyncImageResponseMipMap::job() const {
    return [url = m_url, size = m_size]() {
        LMCAsyncImageResponseThumb inner(url, size);
        inner.loadImage();
        const QImage img = inner.image();
        if(img.isNull())
            return img;
        return img.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    };
}

/***************************************************************************/

LMCAsyncImageResponseTooltipThumb::LMCAsyncImageResponseTooltipThumb(const QString &url, const QSize &size) : m_url(url), m_size(size) {}

std::function<QImage()> LMCAsyncImageResponseTooltipThumb::job() const {
    return [url = m_url, size = m_size]() {
        LMCAsyncImageResponseThumb inner(url, size);
        inner.loadImage();
        if(inner.image().isNull())
            return QImage();
        const QImage scaled = inner.image().scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);

        QImage canvas(size.width(), qMin(scaled.height(), size.height()), QImage::Format_ARGB32);
        canvas.fill(QColor::fromRgba(0x10FFFFFF));
        QPainter painter(&canvas);
        painter.drawImage((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2, scaled);
        painter.end();
        return canvas;
    };
}
