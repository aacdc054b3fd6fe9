#include "lmc_scriptsimages.h"

#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "other/lmc_naturalorder.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_libarchive.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include <QCollator>
#include <QColorSpace>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QTransform>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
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

LMCScriptsImages::LMCScriptsImages() : QObject(nullptr), m_frames(kRememberedFiles) {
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
    return animatedBySuffix(path);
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

bool LMCScriptsImages::isPDFDocument(QString path) {
    qDebug() << "args: path =" << path;
    LMCImageHandler &h = LMCImageHandler::get();
    const QFileInfo info(path);
    const QSet<QString> suffixes = h.getEnabledSuffixes(QStringLiteral("pdf"));
    if(suffixes.contains(info.suffix().toLower()) || suffixes.contains(info.completeSuffix().toLower()))
        return true;
    // while the format is off there is nothing to match: the file is not read
    const QSet<QString> mimetypes = h.getEnabledMimetypes(QStringLiteral("pdf"));
    return !mimetypes.isEmpty() && mimetypes.contains(QMimeDatabase().mimeTypeForFile(path).name());
}

bool LMCScriptsImages::isArchive(QString path, bool skipMimeTypeCheck) {
    LMCImageHandler &h = LMCImageHandler::get();
    const QFileInfo info(path);
    const QSet<QString> suffixes = h.getEnabledSuffixes(archivePluginId);
    if(suffixes.contains(info.suffix().toLower()) || suffixes.contains(info.completeSuffix().toLower()))
        return true;
    if(skipMimeTypeCheck)
        return false;
    // without MIME types to match, the file need not be read at all
    const QSet<QString> mimetypes = h.getEnabledMimetypes(archivePluginId);
    return !mimetypes.isEmpty() && mimetypes.contains(QMimeDatabase().mimeTypeForFile(path).name());
}
