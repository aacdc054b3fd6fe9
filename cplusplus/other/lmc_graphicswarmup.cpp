#include "lmc_graphicswarmup.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QOpenGLContext>
#include <QSemaphore>

std::unique_ptr<QThread> &LMCGraphicsWarmUp::thread() {
    static std::unique_ptr<QThread> t;
    return t;
}

QSemaphore &LMCGraphicsWarmUp::released() {
    static QSemaphore s;
    return s;
}

void LMCGraphicsWarmUp::start() {
    if(thread() || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    const QString platform = QGuiApplication::platformName();
    if(platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return;
    // The window's render loop installs its animation driver in the thread's timer,
    // whose first use registers the timer's end with the thread; the window then asks
    // whether assistive technology listens, which starts the bus's thread. Both go
    // through the dynamic loader.
    {
        QAnimationDriver registration;
        registration.install();
        registration.uninstall();
    }
    QAccessible::isActive();
    thread().reset(QThread::create([]() {
        // The image plug-ins first: loaded on the interface thread while the driver's
        // libraries hold the dynamic loader, they would wait for them.
        QImageReader::supportedImageFormats();
        QImageWriter::supportedImageFormats();
        // a start that never says so loads the driver a little later
        released().tryAcquire(1, releaseTimeoutMs);
        QElapsedTimer timer;
        timer.start();
        QOpenGLContext context;
        const bool made = context.create();
        qDebug() << "graphics driver" << (made ? "loaded" : "not usable") << "in" << timer.elapsed() << "ms";
    }));
    thread()->setObjectName(QStringLiteral("graphics warm-up"));
    thread()->start();
}

void LMCGraphicsWarmUp::releaseDriver() {
    if(thread() && released().available() == 0)
        released().release();
}

bool LMCGraphicsWarmUp::wait(int ms) {
    if(!thread() || thread()->wait(QDeadlineTimer(ms)))
        return true;
    // a driver that hangs must not abort the end of the program with a running thread
    qWarning() << "the graphics driver did not load in time";
    thread().release();
    return false;
}

bool LMCGraphicsWarmUp::awaitDriver(int ms) {
    if(!thread() || thread()->wait(QDeadlineTimer(ms)))
        return true;
    qWarning() << "the graphics driver is still loading after" << ms << "ms; the window is shown without waiting longer";
    return false;
}

bool LMCGraphicsWarmUp::haveUnthreadedDriver(const QString &drmFolder) {
    const QFileInfoList cards = QDir(drmFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for(const QFileInfo &card : cards) {
        const QFileInfo driver(card.absoluteFilePath() + QStringLiteral("/device/driver"));
        if(driver.isSymLink() && QFileInfo(driver.symLinkTarget()).fileName() == QLatin1String("nouveau"))
            return true;
    }
    return false;
}

void LMCGraphicsWarmUp::skipThreadingProbe(const QString &drmFolder) {
    if(qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK") || qEnvironmentVariableIsSet("QT_XCB_NO_THREADED_OPENGL"))
        return;
    if(haveUnthreadedDriver(drmFolder))
        return;
    qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
}
