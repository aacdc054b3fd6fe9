#pragma once

#include "lmc_benchframes.h"
#include "images/provider/lmc_imageproviders.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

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
inline QQuickWindow *lmcBenchShowMainWindow(QQmlApplicationEngine &engine, int w, int h) {
    lmcAddImageProviders(engine);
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
