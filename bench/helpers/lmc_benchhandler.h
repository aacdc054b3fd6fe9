#pragma once

#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"

#include <benchmark/benchmark.h>

#include <chrono>

inline double lmcMsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Loads the file through the handler once per iteration, each time with an empty
// decoded-image cache; answers the total milliseconds of the loads alone.
inline double lmcTimeHandlerLoads(benchmark::State &state, const QString &path, const QSize &requested) {
    double total = 0;
    for(auto _ : state) {
        state.PauseTiming();
        LMCImageCache::get().resetData();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        QSize full;
        QString err;
        const QImage img = LMCImageHandler::get().loadImage(path, requested, full, err);
        if(img.isNull())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img.constBits());
        total += lmcMsSince(start);
    }
    return total;
}
