#pragma once

#include <QString>
#include <QThread>

#include <memory>

class QSemaphore;

// The first OpenGL context of a process loads the graphics driver, and with a software
// rasteriser its whole compiler. The window makes its context only once the interface
// is built; one made and dropped on a worker meanwhile brings those libraries in while
// the interface loads, so the window's own context comes quickly.
class LMCGraphicsWarmUp {
public:
    // Starts the worker, once, where a window will use OpenGL (not on the offscreen
    // or minimal platforms). Does nothing when called again. While the driver's
    // libraries load, the dynamic loader holds every other thread that loads a library
    // or makes a thread, for some 30 ms on the software rasteriser: what the window
    // will do through it is done here first, on the calling thread; the worker loads
    // the image plug-ins, then waits for releaseDriver(), at most releaseTimeoutMs.
    static void start();
    // The interface thread has loaded the libraries and made the threads it needs
    // before its long stretch of work without them: the driver may load now.
    static void releaseDriver();
    static constexpr int releaseTimeoutMs = 1000;
    // Waits for the worker, at the end of the program.
    static bool wait(int ms);
    // Waits up to ms for the worker's context, before the first window is shown. A
    // thread that asks the driver anything while another still sets it up for the
    // display does the whole set-up again, some 20 ms on the software rasteriser, and
    // drops it. True when the worker is done or none runs.
    static bool awaitDriver(int ms);

    // Before the first window on X11, Qt makes a second context of the driver on the
    // interface thread only to decide whether the scene graph may render on a thread of
    // its own; on the software rasteriser that costs some 20 ms of the start. Its answer
    // is no only for drivers that crash with it, of which a current system can have
    // one: nouveau. Where no graphics card is driven by it, and the user decided neither
    // way, the question is left out (QT_OPENGL_NO_SANITY_CHECK). Called before any
    // thread exists: it changes the environment. drmFolder is where the kernel lists
    // the cards.
    static void skipThreadingProbe(const QString &drmFolder = QStringLiteral("/sys/class/drm"));
    // whether a card under drmFolder is driven by a driver that must not render on a thread
    static bool haveUnthreadedDriver(const QString &drmFolder);

private:
    static std::unique_ptr<QThread> &thread();
    static QSemaphore &released();
};
