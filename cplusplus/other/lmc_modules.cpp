/*
 * Keeps one process-wide table from a module's name to the pointer it offers, and fills it by
 * loading shared libraries on demand. A request looks in the table, then among the remembered
 * failures, then on the disk. Loading runs the module's static objects, which call add() on the
 * same thread, so the table is read again afterwards. One recursive mutex guards the table, the
 * failures and the folder.
 */
#include "other/lmc_modules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QRecursiveMutex>
#include <QSet>

namespace {

// A module registers itself from inside the load, on the loading thread, which holds
// the lock already.
QRecursiveMutex &registryMutex() {
    // Built on first use, so a registration that runs during static initialisation finds it ready.
    static QRecursiveMutex m;
    return m;
}
QHash<QString, const void *> &registry() {
    static QHash<QString, const void *> r;
    return r;
}
// asked once: a module that failed is not tried again for every use
QSet<QString> &failedModules() {
    static QSet<QString> f;
    return f;
}

QString fileName(const QString &name) {
    return name + QStringLiteral(".so");
}

QString &namedFolder() {
    static QString f;
    return f;
}

} // namespace

bool LMCModules::add(const QString &name, const void *offer) {
    QMutexLocker lock(&registryMutex());
    registry().insert(name, offer);
    return true;
}

// Counts for later lookups only: modules already loaded or marked as failed stay so.
void LMCModules::setFolder(const QString &folder) {
    QMutexLocker lock(&registryMutex());
    namedFolder() = folder;
}

// Empty while no folder is named and no application object exists; file() then finds nothing.
QString LMCModules::folder() {
    QMutexLocker lock(&registryMutex());
    if(!namedFolder().isEmpty())
        return namedFolder();
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
}

QString LMCModules::file(const QString &name) {
    const QString dir = folder();
    if(dir.isEmpty())
        return QString();
    const QString f = dir + QLatin1Char('/') + fileName(name);
    return QFileInfo(f).isFile() ? f : QString();
}

bool LMCModules::available(const QString &name) {
    QMutexLocker lock(&registryMutex());
    if(registry().contains(name))
        return true;
    return !failedModules().contains(name) && !file(name).isEmpty();
}

const void *LMCModules::offer(const QString &name, const QString &lost) {
    // Held during the load too: another thread that wants the same module waits, then finds it
    // registered.
    QMutexLocker lock(&registryMutex());
    if(const void *o = registry().value(name, nullptr))
        return o;
    if(failedModules().contains(name))
        return nullptr;

    const QString f = file(name);
    if(f.isEmpty()) {
        qWarning().noquote() << "The module" << fileName(name) << "is not in" << folder() + QLatin1Char(':') << lost;
        failedModules().insert(name);
        return nullptr;
    }
    QElapsedTimer timer;
    timer.start();
    // never unloaded: what it made and the library's state live until the end
    QLibrary lib(f);
    if(!lib.load()) {
        qWarning().noquote() << "The module" << f << "could not be loaded," << lost + QLatin1Char(':') << lib.errorString();
        failedModules().insert(name);
        return nullptr;
    }
    // A library can load well and still register nothing under this name.
    const void *o = registry().value(name, nullptr);
    if(o == nullptr) {
        qWarning().noquote() << "The module" << f << "does not offer" << name << "-" << lost;
        failedModules().insert(name);
        return nullptr;
    }
    qDebug().noquote() << "module" << name << "loaded in" << timer.elapsed() << "ms";
    return o;
}
