// Every log line of every thread passes through the formatter; with debug output on
// that is thousands of lines per folder load.
#include "main/lmc_messagehandler.h"

#include <benchmark/benchmark.h>

static void BM_FormatLogLine(benchmark::State &state) {
    const QDateTime time = QDateTime::currentDateTime();
    const QString file = QStringLiteral("lmc_imagehandler.cpp");
    const QString function = QStringLiteral("QImage LMCImageHandler::loadImage(QString, QSize, QSize&, QString&)");
    const QString msg = QStringLiteral("args: filename = /home/user/Pictures/2026/holiday/IMG_20260812_101112.jpg");
    for(auto _ : state)
        benchmark::DoNotOptimize(lmcFormatLogLine(QtDebugMsg, time, file, function, 123, msg));
}
BENCHMARK(BM_FormatLogLine);

BENCHMARK_MAIN();
