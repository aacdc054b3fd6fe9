/*
 * Turns percent-encoded ids into decoded images and remembers, per cleaned path, how the last load
 * went. Engine requests go to a response object, while loadImageNow decodes on the calling thread;
 * its work is done in loadPath, which asks the image handler for the picture, updates the three
 * records and draws a failure picture when decoding fails. The records are shared static state
 * behind one lock, as decoding threads write what the GUI thread reads.
 */
#include "images/provider/lmc_providerfull.h"

#include "images/provider/lmc_asyncimageresponsefull.h"
#include "images/provider/lmc_fullimagequeue.h"

#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imageplugin.h"
#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCache>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>

namespace {

// Written on the decoding threads, read on the GUI thread. Bounded: a long session
// of browsing would otherwise keep every path ever shown; the least recently used
// go first.
constexpr int kRecordedPaths = 4096;

// One lock for all three caches, needed for reading too, since QCache::object() changes the order
// of use. Each entry has the default cost of 1, so every cache holds up to 4096 paths.
QMutex recordsLock;
QCache<QString, QString> failures(kRecordedPaths);
QCache<QString, QString> partials(kRecordedPaths);
QCache<QString, QSize> fullSizes(kRecordedPaths);

QMutex observerLock;
LMCProviderFull::DecodeObserver decodeObserver;

} // namespace

bool LMCProviderFull::rendersAtAnySize(const QString &path) {
    if(path.contains(QLatin1String("::PDF::")))
        return true;
    // Lower-cased so that "A.SVGZ" counts as well; only the name is looked at, not the content.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

LMCProviderFull::LMCProviderFull() : QQuickAsyncImageProvider() {
    // made here, on the thread that registers the provider, not on the engine's
    // loader thread that asks first
    LMCFullImageQueue::get();
}

QQuickImageResponse *LMCProviderFull::requestImageResponse(const QString &id, const QSize &requestedSize) {
    return new LMCAsyncImageResponseFull(id, requestedSize);
}

QString LMCProviderFull::failureFor(const QString &path) {
    const QMutexLocker lock(&recordsLock);
    const QString *reason = failures.object(path);
    // Returns a copy made under the lock: the cache owns the string, and a later insert on another
    // thread may delete it.
    return reason == nullptr ? QString() : *reason;
}

QString LMCProviderFull::partialFor(const QString &path) {
    const QMutexLocker lock(&recordsLock);
    const QString *reason = partials.object(path);
    return reason == nullptr ? QString() : *reason;
}

QSize LMCProviderFull::fullSizeFor(const QString &path) {
    const QMutexLocker lock(&recordsLock);
    const QSize *size = fullSizes.object(path);
    return size == nullptr ? QSize() : *size;
}

void LMCProviderFull::recordFailure(const QString &path, const QString &reason) {
    const QMutexLocker lock(&recordsLock);
    // An empty reason means success and erases what an earlier load left, so a lookup finds an
    // entry only after a failure. The cache takes ownership of the new string and deletes one it
    // replaces.
    if(reason.isEmpty())
        failures.remove(path);
    else
        failures.insert(path, new QString(reason));
}

void LMCProviderFull::recordPartial(const QString &path, const QString &reason) {
    const QMutexLocker lock(&recordsLock);
    if(reason.isEmpty())
        partials.remove(path);
    else
        partials.insert(path, new QString(reason));
}

void LMCProviderFull::recordFullSize(const QString &path, const QSize &size) {
    const QMutexLocker lock(&recordsLock);
    // An invalid size takes the entry out, which makes fullSizeFor() answer with an invalid size
    // again.
    if(size.isValid())
        fullSizes.insert(path, new QSize(size));
    else
        fullSizes.remove(path);
}

void LMCProviderFull::setDecodeObserver(DecodeObserver observer) {
    const QMutexLocker lock(&observerLock);
    decodeObserver = std::move(observer);
}

void LMCProviderFull::reportDecodeStart(const QString &path, const QSize &requested) {
    qDebug() << "full image decode:" << path << "into" << requested;
    DecodeObserver observer;
    {
        const QMutexLocker lock(&observerLock);
        observer = decodeObserver;
    }
    // called outside the lock: a test's observer may hold the decode back
    if(observer)
        observer(path, requested);
}

QString LMCProviderFull::plainPathFromId(const QString &id) {
    // the one decoding of what the items encoded once
    return QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8(), '%'));
}

QSize LMCProviderFull::decodeSizeFor(const QString &path, const QSize &requestedSize) {
    // An empty request has no box to fit into, and for formats drawn at any size a bigger box
    // gives more detail, so neither needs the header read.
    if(requestedSize.isEmpty() || rendersAtAnySize(path))
        return requestedSize;
    // The header is enough to know; decoded whole, the image also goes into the cache.
    const QSize header = LMCImageHandler::get().getSize(path);
    // Both sides must fit: an 800x600 image asked for in 1920x1080 is decoded at its own size,
    // while one of 4000x600 keeps the box. An unreadable header gives an invalid size and keeps
    // the box too.
    if(header.isValid() && header.width() <= requestedSize.width() && header.height() <= requestedSize.height())
        return QSize();
    return requestedSize;
}

QImage LMCProviderFull::loadImageNow(const QString &id, QSize *size, const QSize &requestedSize) {
    // The records are keyed by the cleaned path, so the id is decoded and cleaned before loading;
    // lookups must use the same spelling.
    return loadPath(LMCScriptsFilesPaths::get().cleanPath(plainPathFromId(id)), size, requestedSize, nullptr);
}

QImage LMCProviderFull::loadPath(const QString &path, QSize *size, const QSize &requestedSize, QString *missing) {

    // For a page or an archive member the file to check is the container, since the full path
    // names nothing on disk.
    const QString container = LMCHelper::getContainerFileFromPath(path);
    if(!QFileInfo::exists(container)) {
        const QString reason = QCoreApplication::translate("imageprovider", "File failed to load, it does not exist!");
        qWarning().noquote() << "ERROR:" << reason;
        qWarning() << "Filename:" << container;
        recordFailure(path, reason);
        // Clears what an earlier load of the path recorded, so that only the failure remains. The
        // caller's size is left untouched here.
        recordPartial(path, QString());
        recordFullSize(path, QSize());
        if(missing != nullptr)
            *missing = reason;
        return QImage();
    }

    QSize full;
    QString errorText;
    QImage img = LMCImageHandler::get().loadImage(path, requestedSize, full, errorText);
    // a pre-load put off: nothing is known yet, and nothing is delivered
    if(img.isNull() && LMCDecodeScope::deferred())
        return QImage();

    if(!img.isNull()) {
        recordFailure(path, QString());
        recordPartial(path, LMCImagePlugin::partialReason(img));
        recordFullSize(path, full);
        if(size != nullptr)
            *size = full;
        // A decoder may return more pixels than asked for. With a full size of 4000x3000, a box of
        // 1000x1000 and a decoded 2000x1500, the result is scaled to 1000x750. An image that
        // exceeds the box on one side only is returned as decoded.
        if(requestedSize.width() > 2 && requestedSize.height() > 2 && full.width() > requestedSize.width() &&
           full.height() > requestedSize.height() &&
           (img.width() > requestedSize.width() || img.height() > requestedSize.height()))
            return img.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return img;
    }

    // The reason must not be blank, because recordFailure() takes an empty one as success and the
    // failure picture would pass for the real image.
    recordFailure(path, errorText.trimmed().isEmpty() ? QStringLiteral("Unknown error") : errorText.trimmed());
    recordPartial(path, QString());
    img = failurePicture(errorText);
    // The natural size of what we hand out is the picture itself; the view sizes
    // the item by it.
    recordFullSize(path, img.size());
    if(size != nullptr)
        *size = img.size();
    return img;
}

QImage LMCProviderFull::failurePicture(QString errorText) {

    if(errorText.isEmpty())
        errorText = QStringLiteral("Unknown error\n");

    QFont font = QGuiApplication::font();
    font.setPointSize(30);
    const QFontMetrics fm(font);
    const QRect rect = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, errorText);
    // The number of line breaks, with 0 and 1 both counted as 1, so the divisions below never
    // divide by zero.
    int n = int(errorText.count(QLatin1Char('\n')));
    if(n < 2)
        n = 1;

    int height = rect.height() / n + fm.lineSpacing() * (n + 5) + 20;
    // The height ends up between 900 and 1500. The width is at least 1.25 times that, so 1125 for
    // the lowest picture, and is capped at 1500.
    height = qBound(600, height, 1200) + 300;
    int width = rect.width() / n + 100;
    width = qMin(qMax(width, int(height * 1.25)), 1500);

    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QColor(0, 0, 0, 175));
    painter.setBrush(QColor(0, 0, 0, 175));
    painter.drawRoundedRect(QRect(0, 0, width, height), 20, 20);

    QSize sadSize;
    QString sadError;
    // Loaded through the "qt" plug-in by name, from the resources; if that fails, the picture is
    // drawn without the face.
    const QImage sad = LMCImageHandler::get().getImageWithPlugin(QStringLiteral("qt"), QStringLiteral(":/other/sadface.svg"), QSize(128, 128), sadSize, sadError);
    if(!sad.isNull())
        painter.drawImage((width - sad.width()) / 2, 50, sad);

    painter.setPen(Qt::white);
    QFont title = QGuiApplication::font();
    title.setPointSize(45);
    title.setWeight(QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(10, 200, width - 20, 100), Qt::AlignHCenter, QCoreApplication::translate("imageprovider", "Image failed to load!"));

    QFont body = QGuiApplication::font();
    body.setPointSize(30);
    body.setWeight(QFont::Normal);
    painter.setFont(body);
    // Starts below the title's band, which ends at 300, and stops 10 pixels above the lower edge.
    painter.drawText(QRect(10, 330, width - 20, height - 340), Qt::AlignHCenter, errorText);
    painter.end();

    return img;
}
