#include "lmc_scriptsimages.h"
#include "images/lmc_svgsafe.h"

#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "other/lmc_naturalorder.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_libarchive.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include <QCollator>
#include <QColorSpace>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPixmap>
#include <QQuickWindow>
#include <QThread>
#include <QTransform>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace {

// Only a flag per file: a long session of browsing stays far below a megabyte.
constexpr int kRememberedFiles = 4096;

const QString archivePluginId = QStringLiteral("libarchive");

} // namespace

LMCScriptsImages &LMCScriptsImages::get() {
    static LMCScriptsImages instance;
    return instance;
}

LMCScriptsImages::LMCScriptsImages() : QObject(nullptr), m_frames(kRememberedFiles), m_alpha(kRememberedFiles) {
    // Direct: the first caller may be a decoding thread without an event loop, which
    // would then own this object and never run a queued slot.
    connect(
        &LMCImageHandler::get(), &LMCImageHandler::formatsUpdated, this,
        [this]() {
            const QMutexLocker lock(&m_archiveMutex);
            m_archiveContent.clear();
        },
        Qt::DirectConnection);
}

double LMCScriptsImages::getPixelDensity(QString modelName) {
    Q_UNUSED(modelName)
    if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return 1.0;
    return qApp->devicePixelRatio();
}

bool LMCScriptsImages::animatedBySuffix(const QString &path) {
    // WebP is no candidate: most are photos, and the animated item would decode a
    // large still on the GUI thread; a decode that finds frames says so
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if(dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return false;
    const QString suffix = path.mid(dot + 1).toLower();
    return suffix == QLatin1String("gif") || suffix == QLatin1String("mng");
}

bool LMCScriptsImages::isItAnimated(QString path) {
    qDebug() << "args: path =" << path;
    {
        const QMutexLocker lock(&m_framesLock);
        if(const int *frames = m_frames.object(path))
            return *frames > 1;
    }
    // The animated item reads the file with Qt's own reader, whose SVG reader follows
    // what a drawing names: an SVG named as an animation is no candidate. Only the
    // start of a file named so is read.
    return animatedBySuffix(path) && !LMCSvgSafe::fileLooksLikeSvg(path);
}

void LMCScriptsImages::applyExifOrientation(QString path, QImage &img) {

    qDebug() << "args: path =" << path;

    const int orientation = LMCScriptsMetaData::get().getExifOrientation(path);
    if(orientation == 1)
        return;

    // the turned copies are new images: the colour space would be lost with them
    const QColorSpace space = img.colorSpace();
    auto rotate = [&img](int degrees) { img = img.transformed(QTransform().rotate(degrees), Qt::FastTransformation); };
    auto mirror = [&img]() { img = img.mirrored(true, false); };
    switch(orientation) {
    case 2:
        mirror();
        break;
    case 3:
        rotate(180);
        break;
    case 4:
        mirror();
        rotate(180);
        break;
    case 5:
        rotate(90);
        mirror();
        break;
    case 6:
        rotate(90);
        break;
    case 7:
        rotate(270);
        mirror();
        break;
    case 8:
        rotate(270);
        break;
    default:
        qWarning() << "Unexpected orientation value received:" << orientation;
        return;
    }
    if(space.isValid())
        img.setColorSpace(space);
}

void LMCScriptsImages::recordFrameCount(const QString &path, int frames) {
    const bool animated = frames > 1;
    bool before = false;
    {
        const QMutexLocker lock(&m_framesLock);
        const int *known = m_frames.object(path);
        before = known != nullptr ? *known > 1 : animatedBySuffix(path);
        m_frames.insert(path, new int(frames));
    }
    if(before != animated)
        Q_EMIT animatedLearned(path, animated);
}

bool LMCScriptsImages::isSVG(QString path) {
    qDebug() << "args: path =" << path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

void LMCScriptsImages::removeThumbnailFor(QString path) {
    qDebug() << "args: path =" << path;
    LMCThumbnailCache::removeFor(LMCConfigFiles::get().thumbnailCacheBaseDir(), path);
}

bool LMCScriptsImages::hasEnabledFormat(const QString &path, const QString &plugin, bool checkMimeType) {
    LMCImageHandler &h = LMCImageHandler::get();
    const QFileInfo info(path);
    const QSet<QString> suffixes = h.getEnabledSuffixes(plugin);
    if(suffixes.contains(info.suffix().toLower()) || suffixes.contains(info.completeSuffix().toLower()))
        return true;
    if(!checkMimeType)
        return false;
    // without MIME types to match, the file need not be read at all
    const QSet<QString> mimetypes = h.getEnabledMimetypes(plugin);
    return !mimetypes.isEmpty() && mimetypes.contains(QMimeDatabase().mimeTypeForFile(path).name());
}

bool LMCScriptsImages::isPDFDocument(QString path) {
    qDebug() << "args: path =" << path;
    return hasEnabledFormat(path, QStringLiteral("pdf"), true);
}

bool LMCScriptsImages::isArchive(QString path, bool skipMimeTypeCheck) {
    return hasEnabledFormat(path, archivePluginId, !skipMimeTypeCheck);
}

bool LMCScriptsImages::isQtVideo(QString path) {
    qDebug() << "args: path =" << path;
    return hasEnabledFormat(path, QStringLiteral("video"), true);
}

bool LMCScriptsImages::isMpvVideo(QString path) {
    qDebug() << "args: path =" << path;
    return false;
}

bool LMCScriptsImages::isComicBook(QString path) {
    qDebug() << "args: path =" << path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("cbt") || suffix == QLatin1String("cbr") || suffix == QLatin1String("cbz") ||
           suffix == QLatin1String("cb7");
}

bool LMCScriptsImages::animatedByContent(const QString &path) {
    {
        const QMutexLocker lock(&m_framesLock);
        if(const int *frames = m_frames.object(path))
            return *frames > 1;
    }
    QImageReader reader(path);
    return reader.supportsAnimation() && reader.imageCount() > 1;
}

bool LMCScriptsImages::isNormalImage(QString path) {
    qDebug() << "args: path =" << path;
    // isItAnimated goes by the name until a decode has looked; a still GIF is a
    // normal image, so the frames are counted here
    return !isMpvVideo(path) && !isQtVideo(path) && !isPDFDocument(path) && !isArchive(path, false) &&
           !animatedByContent(path) && !isSVG(path);
}

void LMCScriptsImages::recordAlphaChannel(const QString &path, bool hasAlpha) {
    const QMutexLocker lock(&m_framesLock);
    m_alpha.insert(path, new bool(hasAlpha));
}

bool LMCScriptsImages::supportsTransparency(QString path) {
    qDebug() << "args: path =" << path;
    {
        const QMutexLocker lock(&m_framesLock);
        if(const bool *alpha = m_alpha.object(path))
            return *alpha;
    }
    // the header's pixel format where the reader tells it without decoding
    QImageReader reader(path);
    const QImage::Format format = reader.imageFormat();
    if(format != QImage::Format_Invalid)
        return QImage(1, 1, format).hasAlphaChannel();
    // GIF tells nothing before its first frame; once decoded it is remembered
    if(!reader.canRead())
        return false;
    const QImage first = reader.read();
    if(first.isNull())
        return false;
    recordAlphaChannel(path, first.hasAlphaChannel());
    return first.hasAlphaChannel();
}

QString LMCScriptsImages::getMimetypeForFile(QString path) {
    return QMimeDatabase().mimeTypeForFile(path).name();
}

QString LMCScriptsImages::getNameFromMimetype(QString mimetype, QString filename) {
    const QString comment = QMimeDatabase().mimeTypeForName(mimetype).comment();
    if(!comment.isEmpty())
        return comment;
    return LMCImageHandler::get().getFormatName(filename);
}

int LMCScriptsImages::probeMaxTextureSize() {
    QOpenGLContext context;
    if(!context.create()) {
        qDebug() << "no OpenGL context: texture limit unknown";
        return 0;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if(!surface.isValid() || !context.makeCurrent(&surface)) {
        qDebug() << "OpenGL context not usable: texture limit unknown";
        return 0;
    }
    GLint size = 0;
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    context.doneCurrent();
    return size > 0 ? int(size) : 0;
}

void LMCScriptsImages::followSceneGraph(QQuickWindow *window) {
    if(window == nullptr)
        return;
    // on the render thread, with the window's context current
    QObject::connect(window, &QQuickWindow::sceneGraphInitialized, window, [this]() {
        QOpenGLContext *context = QOpenGLContext::currentContext();
        if(context == nullptr || m_textureProbed.load())
            return;
        GLint size = 0;
        context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        if(size <= 0)
            return;
        m_maxTextureSize.store(int(size));
        m_textureProbed.store(true);
        qDebug() << "largest texture side:" << int(size);
    }, Qt::DirectConnection);
    // What the start cost until the first frame, in processor time, which a busy
    // machine does not inflate as it does the clock. Single shot: the connection is
    // gone as the first frame is swapped, so no later frame queues a second line.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [this]() {
        timespec thread{}, process{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
        qDebug().nospace() << "first frame: " << thread.tv_sec * 1000 + thread.tv_nsec / 1000000 << " ms of processor time on the interface thread, "
                           << process.tv_sec * 1000 + process.tv_nsec / 1000000 << " ms in all";
        m_firstFrameShown = true;
        Q_EMIT firstFrameShownChanged();
    }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

int LMCScriptsImages::getMaxTextureLimit() {
    if(!m_textureProbed.load()) {
        // contexts and offscreen surfaces belong on the GUI thread; elsewhere the
        // answer stays unknown until the GUI thread has asked
        const QCoreApplication *app = QCoreApplication::instance();
        if(qobject_cast<const QGuiApplication *>(app) == nullptr || QThread::currentThread() != app->thread())
            return m_maxTextureSize.load();
        m_maxTextureSize.store(probeMaxTextureSize());
        m_textureProbed.store(true);
        qDebug() << "largest texture side:" << m_maxTextureSize.load();
    }
    return m_maxTextureSize.load();
}

QString LMCScriptsImages::convertSecondsToPosition(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

namespace {

QString pngBase64(const QImage &img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if(!img.save(&buffer, "PNG"))
        return QString();
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

QString LMCScriptsImages::loadIconAndConvertToBase64(QString filename) {
    qDebug() << "args: filename =" << filename;
    const QString path = LMCScriptsFilesPaths::get().cleanPath(filename);
    // an SVG is drawn by the Qt plug-in: Qt's own SVG reader follows what it names
    if(LMCSvgSafe::isSvgFormat(QImageReader(path).format())) {
        QSize full;
        QString error;
        const QImage img = LMCImageHandler::get().getImageWithPlugin(QStringLiteral("qt"), path, QSize(64, 64), full, error);
        return img.isNull() ? QString() : pngBase64(img);
    }
    QPixmap pix;
    if(!pix.load(path))
        return QString();
    if(pix.width() > 64 || pix.height() > 64)
        pix = pix.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pngBase64(pix.toImage());
}

QString LMCScriptsImages::loadImageAndConvertToBase64(QString filename, QSize sze) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: sze =" << sze;
    QSize full;
    QString error;
    const QImage img = LMCImageHandler::get().loadImage(filename, sze, full, error);
    if(img.isNull())
        return QString();
    return pngBase64(img);
}

QString LMCScriptsImages::getIconPathFromTheme(QString binary) {
    qDebug() << "args: binary =" << binary;
    const QString name = binary.trimmed();
    if(name.isEmpty())
        return QString();
    static const char *const candidates[][2] = {{"32x32", ".png"}, {"22x22", ".png"}, {"24x24", ".png"},
                                                {"32x32", ".svg"}, {"22x22", ".svg"}, {"24x24", ".svg"}};
    const QStringList folders = QIcon::themeSearchPaths();
    for(const QString &folder : folders) {
        for(const auto &c : candidates) {
            const QString candidate = folder + QStringLiteral("/hicolor/") + QLatin1String(c[0]) + QStringLiteral("/apps/") + name +
                                      QLatin1String(c[1]);
            if(QFileInfo(candidate).isFile())
                return QStringLiteral("file:") + candidate;
        }
    }
    return QString();
}

LMCScriptsImages::FrameSave LMCScriptsImages::saveFrame(QString path, int frameNumber) {
    qDebug() << "args: path =" << path;
    qDebug() << "args: frameNumber =" << frameNumber;

    // Each read() gives the next frame. A jump before it would skip one where the
    // reader supports jumping, and fail where it does not (GIF).
    QImageReader reader(path);
    QImage frame = reader.read();
    for(int i = 0; i < frameNumber && !frame.isNull(); ++i)
        frame = reader.read();
    // no dialog for a frame that is not there: saving it could only fail
    if(frame.isNull()) {
        qWarning() << "LMCScriptsImages::saveFrame: unable to read frame" << frameNumber << "of" << path << ":"
                   << reader.errorString();
        return {FrameSave::Failed, tr("Frame %1 could not be read: %2").arg(frameNumber).arg(reader.errorString())};
    }

    const QString format = frame.hasAlphaChannel() ? QStringLiteral("png") : QStringLiteral("jpg");
    const QFileInfo info(path);
    const QString proposed =
        info.absolutePath() + QLatin1Char('/') + info.baseName() + QLatin1Char('_') + QString::number(frameNumber) + QLatin1Char('.') + format;

    const QString target = LMCScriptsFilesPaths::get().selectFileFromDialog(tr("Save"), proposed, format, true);
    if(target.isEmpty())
        return {FrameSave::Cancelled, QString()};

    QImageWriter writer(target);
    if(!writer.write(frame)) {
        qWarning() << "LMCScriptsImages::saveFrame: unable to save frame to" << target << ":" << writer.errorString();
        return {FrameSave::Failed, tr("The file %1 could not be written: %2").arg(target, writer.errorString())};
    }
    qDebug() << "frame saved to" << target;
    return {FrameSave::Saved, QString()};
}

bool LMCScriptsImages::extractFrameAndSave(QString path, int frameNumber) {
    return saveFrame(path, frameNumber).outcome == FrameSave::Saved;
}
