#include "lmc_scriptsimages.h"

#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Only a flag per file: a long session of browsing stays far below a megabyte.
constexpr int kRememberedFiles = 4096;

} // namespace

LMCScriptsImages &LMCScriptsImages::get() {
    static LMCScriptsImages instance;
    return instance;
}

LMCScriptsImages::LMCScriptsImages() : QObject(nullptr), m_frames(kRememberedFiles) {}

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
