#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// Runs the event loop for ms milliseconds, events handled as they come.
inline void lmcBenchSpin(int ms) {
    QElapsedTimer t;
    t.start();
    while(t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

// Runs the event loop for ms milliseconds, sleeping between events.
inline void lmcBenchIdle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor time of the calling thread, in ms: on a shared machine the wall time
// between frames also holds the time other programs had the cores.
inline double lmcBenchThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Processor time of the whole process, in ms: the software rasteriser and the workers
// draw and decode on threads of their own.
inline double lmcBenchProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The value at fraction p (0..1) of the sorted values, nearest rank; 0 when there are none.
inline double lmcBenchPercentile(std::vector<double> v, double p) {
    if(v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Intervals between swapped frames while recording; swapped() is called from the
// window's frameSwapped (a direct connection: on the render thread).
struct LMCBenchFrameClock {
    QElapsedTimer clock;
    qint64 last = -1;
    std::vector<double> intervals;
    bool recording = false;

    void swapped() {
        const qint64 now = clock.nsecsElapsed();
        if(recording && last >= 0)
            intervals.push_back(double(now - last) / 1e6);
        last = now;
    }
    void start() {
        intervals.clear();
        last = -1;
        recording = true;
    }
    void print(const QString &what) {
        recording = false;
        std::vector<double> v = intervals;
        std::sort(v.begin(), v.end());
        if(v.empty()) {
            std::printf("%s: no frames\n", qPrintable(what));
            return;
        }
        std::printf("%s: %zu frames, frame time median %.1f ms, p99 %.1f ms, max %.1f ms\n", qPrintable(what), v.size(), v[v.size() / 2],
                    v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))], v.back());
    }
};

// The longest gap between two runs of a 1 ms timer on the GUI thread; `onLongGap`, when
// set, hears each gap over `longGap` ms as it ends.
struct LMCBenchStallWatch {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = -1;
    double longest = 0;
    double longGap = 50;
    std::function<void(double)> onLongGap;
    LMCBenchStallWatch() {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            const qint64 now = clock.nsecsElapsed();
            if(last >= 0) {
                const double gap = double(now - last) / 1e6;
                longest = std::max(longest, gap);
                if(onLongGap && gap > longGap)
                    onLongGap(gap);
            }
            last = now;
        });
        clock.start();
        timer.start();
    }
    double take() {
        const double l = longest;
        longest = 0;
        last = -1;
        return l;
    }
};
