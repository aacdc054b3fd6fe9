#pragma once

#include "lmc_benchframes.h"

#include <QQuickWindow>
#include <QTimer>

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
