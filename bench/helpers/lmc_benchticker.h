#pragma once

#include "lmc_benchframes.h"
#include "lmc_benchwait.h"
#include "images/provider/lmc_imageproviders.h"
#include "lmc_notifycpp.h"

#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// Runs the event loop until the window swaps its next frame; none within ms fails the
// benchmark, naming `what`: a time-out is no figure of a frame.
inline void lmcBenchNextFrame(QQuickWindow *window, int ms, const QString &what) {
    bool swapped = false;
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&]() {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    if(!swapped)
        lmcBenchFail(QStringLiteral("timed out after %1 ms waiting for %2").arg(ms).arg(what));
}

// Asks the window for a frame at 60 Hz and lets the frame clock follow its swaps, so
// that a blocked GUI thread shows as a long frame even while nothing on screen moves.
struct LMCBenchTicker {
    QTimer timer;

    void follow(QQuickWindow *window, LMCBenchFrameClock &frames) {
        frames.clock.start();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames]() { frames.swapped(); }, Qt::DirectConnection);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(16);
        QObject::connect(&timer, &QTimer::timeout, window, [window]() { window->update(); });
        timer.start();
    }
    void stop() { timer.stop(); }
};

// Loads the program's main window into the engine and shows it at w x h; null, with a
// line saying so, when it does not load. The engine gets every image provider the
// program registers, besides those the benchmark put in first to count its requests:
// a picture asked of a missing provider costs nothing and would flatter the figures.
// `startFile` opens as if named on the command line; without one the window starts
// as a bare start does, with the file dialog open over everything.
inline QQuickWindow *lmcBenchShowMainWindow(QQmlApplicationEngine &engine, int w, int h, const QString &startFile = {}) {
    lmcAddImageProviders(engine);
    if(!startFile.isEmpty())
        LMCNotifyCPP::get().setFilePath(startFile);
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Lumento/qml/LMMainWindow.qml")));
    if(engine.rootObjects().isEmpty()) {
        std::printf("the main window did not load\n");
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->setWidth(w);
    window->setHeight(h);
    window->show();
    return window;
}
