// Decoding a 24-megapixel JPEG through the image handler, at full size and at a
// screen-sized request, beside a plain QImageReader doing the same. The decoded-image
// cache is emptied before every run, so each iteration decodes.
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include "../helpers/lmc_benchhandler.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchscene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QString g_jpeg;

void makeFixture(const QString &dir) {
    const QImage img = lmcBenchScene();
    g_jpeg = dir + "/fixture-24mp.jpg";
    img.save(g_jpeg, "JPEG", 90);
}

// The time column is already in ms; the counter repeats it under a name that a
// script comparing runs can grep for.
void setMs(benchmark::State &state, double totalMs) {
    state.counters["ms_per_image"] = totalMs / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}


void BM_Handler(benchmark::State &state) {
    const QSize requested = state.range(0) ? QSize(1920, 1080) : QSize();
    const double total = lmcTimeHandlerLoads(state, g_jpeg, requested);
    setMs(state, total);
}
BENCHMARK(BM_Handler)->ArgName("screen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QImageReader(benchmark::State &state) {
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QImageReader reader(g_jpeg);
        if(state.range(0))
            reader.setScaledSize(reader.size().scaled(QSize(1920, 1080), Qt::KeepAspectRatio));
        const QImage img = reader.read();
        if(img.isNull())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img.constBits());
        total += lmcMsSince(start);
    }
    setMs(state, total);
}
BENCHMARK(BM_QImageReader)->ArgName("screen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
    qInstallMessageHandler(lmcBenchQuietLog);
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    makeFixture(tmp.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
