#include "images/lmc_imagelibraries.h"

#include "images/plugins/lmc_imagemodule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QRecursiveMutex>
#include <QSet>

#include <atomic>
#include <mutex>

namespace {
std::once_flag initOnce;
std::atomic<bool> initialised{false};
std::atomic<bool> initialisationTried{false};

// A module registers itself from inside the load, on the loading thread, which holds
// the lock already.
QRecursiveMutex &registryMutex() {
    static QRecursiveMutex m;
    return m;
}
QHash<QString, const LMCImageModule *> &registry() {
    static QHash<QString, const LMCImageModule *> r;
    return r;
}
// asked once: a module that failed is not tried again for every file
QSet<QString> &failedModules() {
    static QSet<QString> f;
    return f;
}

QString moduleName(const QString &key) {
    return QStringLiteral("lumento_imagemodule_%1.so").arg(key);
}
} // namespace

bool LMCImageModules::add(const LMCImageModule *module) {
    QMutexLocker lock(&registryMutex());
    registry().insert(QString::fromLatin1(module->key), module);
    return true;
}

QString LMCImageLibraries::moduleFile(const QString &key) {
    QStringList dirs;
    if(QCoreApplication::instance() != nullptr)
        dirs << QCoreApplication::applicationDirPath();
#ifdef LUMENTO_MODULE_BUILD_DIR
    dirs << QStringLiteral(LUMENTO_MODULE_BUILD_DIR);
#endif
    for(const QString &dir : std::as_const(dirs)) {
        const QString file = dir + QLatin1Char('/') + moduleName(key);
        if(QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

bool LMCImageLibraries::moduleAvailable(const QString &key) {
    QMutexLocker lock(&registryMutex());
    if(registry().contains(key))
        return true;
    return !failedModules().contains(key) && !moduleFile(key).isEmpty();
}

const LMCImageModule *LMCImageLibraries::module(const QString &key) {
    QMutexLocker lock(&registryMutex());
    if(const LMCImageModule *m = registry().value(key, nullptr))
        return m;
    if(failedModules().contains(key))
        return nullptr;

    const QString file = moduleFile(key);
    if(file.isEmpty()) {
        qWarning().noquote() << "The image module" << moduleName(key)
                             << "is neither beside the program nor in the build tree: its formats are unavailable";
        failedModules().insert(key);
        return nullptr;
    }
    QElapsedTimer timer;
    timer.start();
    // never unloaded: its decoders and the library's state live until the end
    QLibrary lib(file);
    if(!lib.load()) {
        qWarning().noquote() << "The image module" << file << "could not be loaded, its formats are unavailable:" << lib.errorString();
        failedModules().insert(key);
        return nullptr;
    }
    const LMCImageModule *m = registry().value(key, nullptr);
    if(m == nullptr) {
        qWarning().noquote() << "The image module" << file << "does not provide" << key << "- its formats are unavailable";
        failedModules().insert(key);
        return nullptr;
    }
    qDebug().noquote() << "image module" << key << "loaded in" << timer.elapsed() << "ms";
    return m;
}

QString LMCImageLibraries::libraryVersion(const QString &key) {
    const LMCImageModule *m = module(key);
    return m != nullptr && m->libraryVersion != nullptr ? m->libraryVersion() : QString();
}

void LMCImageLibraries::ensureInitialised() {
    std::call_once(initOnce, []() {
        const LMCImageModule *m = module(QStringLiteral("magick"));
        // a failed ImageMagick is not reported as ready
        initialised = m != nullptr && m->initialise != nullptr && m->initialise();
        initialisationTried = true;
    });
}

bool LMCImageLibraries::isInitialised() {
    return initialised;
}

bool LMCImageLibraries::initialisationFailed() {
    return initialisationTried && !initialised;
}

QByteArray LMCImageLibraries::magickPolicy() {
    QFile f(QStringLiteral(":/magick/policy.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
