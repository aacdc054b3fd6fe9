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

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QString g_jpeg;

void makeFixture(const QString &dir) {
    QImage img(6000, 4000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 6000, 4000);
    g.setColorAt(0, QColor(20, 60, 200));
    g.setColorAt(0.5, QColor(240, 200, 40));
    g.setColorAt(1, QColor(180, 30, 60));
    p.fillRect(img.rect(), g);
    // some detail, so the encoder has real work and the file a realistic size
    for(int i = 0; i < 4000; ++i) {
        p.setPen(QColor::fromHsv((i * 37) % 360, 200, 220));
        p.drawLine((i * 7919) % 6000, (i * 104729) % 4000, (i * 1299709) % 6000, (i * 15485863) % 4000);
    }
    p.end();
    g_jpeg = dir + "/fixture-24mp.jpg";
    img.save(g_jpeg, "JPEG", 90);
}

// The time column is already in ms; the counter repeats it under a name that a
// script comparing runs can grep for.
void setMs(benchmark::State &state, double totalMs) {
    state.counters["ms_per_image"] = totalMs / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Handler(benchmark::State &state) {
    const QSize requested = state.range(0) ? QSize(1920, 1080) : QSize();
    double total = 0;
    for(auto _ : state) {
        state.PauseTiming();
        LMCImageCache::get().resetData();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        QSize full;
        QString err;
        const QImage img = LMCImageHandler::get().loadImage(g_jpeg, requested, full, err);
        if(img.isNull())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img.constBits());
        total += msSince(start);
    }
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
        total += msSince(start);
    }
    setMs(state, total);
}
BENCHMARK(BM_QImageReader)->ArgName("screen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg) {
    if(type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
    qInstallMessageHandler(quiet);
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    makeFixture(tmp.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
