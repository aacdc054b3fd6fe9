/*
 * Turns a library key into a module name, leaves registering, finding and loading to LMCModules,
 * and keeps the outcome of the one ImageMagick start in two atomics that other threads can read
 * without waiting.
 */
#include "images/lmc_imagelibraries.h"

#include "images/plugins/lmc_imagemodule.h"

#include "other/lmc_modules.h"

#include <QFile>

#include <atomic>
#include <mutex>

namespace {
std::once_flag initOnce;
std::atomic<bool> initialised{false};
std::atomic<bool> initialisationTried{false};

// Registration and lookup both build the name here, so they cannot drift apart: "magick" becomes
// "lumento_imagemodule_magick".
QString moduleName(const QString &key) {
    return QStringLiteral("lumento_imagemodule_") + key;
}
const QString lost = QStringLiteral("its formats are unavailable");
} // namespace

bool LMCImageModules::add(const LMCImageModule *module) {
    return LMCModules::add(moduleName(QString::fromLatin1(module->key)), module);
}

QString LMCImageLibraries::moduleFile(const QString &key) {
    return LMCModules::file(moduleName(key));
}

bool LMCImageLibraries::moduleAvailable(const QString &key) {
    return LMCModules::available(moduleName(key));
}

const LMCImageModule *LMCImageLibraries::module(const QString &key) {
    return lmcModule<LMCImageModule>(moduleName(key), lost);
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
        // Set after the result: initialisationFailed() reads this flag first, so a start that
        // succeeded is not taken for a failed one in between.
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
