#include "lmc_graphicswarmup.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QOpenGLContext>

std::unique_ptr<QThread> &LMCGraphicsWarmUp::thread() {
    static std::unique_ptr<QThread> t;
    return t;
}

void LMCGraphicsWarmUp::start() {
    if(thread() || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    const QString platform = QGuiApplication::platformName();
    if(platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return;
    thread().reset(QThread::create([]() {
        // The image plug-ins first: loaded on the interface thread while the driver's
        // libraries hold the dynamic loader, they would wait for them.
        QImageReader::supportedImageFormats();
        QImageWriter::supportedImageFormats();
        QElapsedTimer timer;
        timer.start();
        QOpenGLContext context;
        const bool made = context.create();
        qDebug() << "graphics driver" << (made ? "loaded" : "not usable") << "in" << timer.elapsed() << "ms";
    }));
    thread()->setObjectName(QStringLiteral("graphics warm-up"));
    thread()->start();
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
