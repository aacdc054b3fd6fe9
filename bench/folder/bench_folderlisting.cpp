// Listing and sorting a folder of generated empty image files through the folder model:
// the first listing reads the folder, the cached one only the staleness stamp. The
// loads of the main view run as the program runs them: requested on the GUI thread,
// listed on the model's pool, applied on the GUI thread; a 1 ms timer on the GUI
// thread meanwhile measures the longest gap between two of its ticks (the longest
// time the window could not have answered).
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

QTemporaryDir *g_tmp = nullptr;

QString folderOf(int count) {
    const QString dir = g_tmp->filePath(QStringLiteral("f%1").arg(count));
    if(QDir(dir).exists())
        return dir;
    QDir().mkpath(dir);
    const char *suffixes[] = {"jpg", "png", "webp", "tif"};
    for(int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/IMG_%2.%3").arg(dir).arg(i).arg(QLatin1String(suffixes[i % 4])));
        f.open(QIODevice::WriteOnly);
    }
    return dir;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstListing(benchmark::State &state) {
    const QString dir = folderOf(int(state.range(0)));
    LMCFileFolderModel model;
    double total = 0;
    for(auto _ : state) {
        model.cache().resetData();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(model.getAllFiles(dir, false, false));
        total += msSince(start);
    }
    state.counters["ms_per_listing"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}

void BM_CachedListing(benchmark::State &state) {
    const QString dir = folderOf(int(state.range(0)));
    LMCFileFolderModel model;
    model.getAllFiles(dir, false, false);
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(model.getAllFiles(dir, false, false));
        total += msSince(start);
    }
    state.counters["ms_per_listing"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}

// Opens a file of the folder in the main view and runs the event loop until the list
// is in. Reports the whole load and the longest GUI-thread stall.
struct LoadFigures {
    double totalMs = 0;
    double stallMs = 0;
};

LoadFigures loadWithProbe(LMCFileFolderModel &model, const QString &file) {
    using clock = std::chrono::steady_clock;
    LoadFigures f;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    clock::time_point last = clock::now();
    QObject::connect(&probe, &QTimer::timeout, [&]() {
        const clock::time_point now = clock::now();
        f.stallMs = std::max(f.stallMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    const QMetaObject::Connection done =
        QObject::connect(&model, &LMCFileFolderModel::newDataLoadedMainView, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    probe.start();
    const clock::time_point start = clock::now();
    model.setFileInFolderMainView(file);
    model.forceReloadMainView();
    // the request's own share, before the loop runs again
    f.stallMs = std::max(f.stallMs, msSince(start));
    last = clock::now();
    lmcBenchExec(loop, 60000, QStringLiteral("the main view's listing of ") + file);
    f.totalMs = msSince(start);
    // the tick after the landing closes the gap it made
    QEventLoop after;
    QTimer::singleShot(3, &after, &QEventLoop::quit);
    after.exec();
    probe.stop();
    QObject::disconnect(done);
    return f;
}

void runLoads(benchmark::State &state, bool cached) {
    const QString dir = folderOf(int(state.range(0)));
    // another folder between two loads, so that each load is one of a new folder
    const QString other = folderOf(1);
    LMCFileFolderModel model;
    if(cached) {
        loadWithProbe(model, dir + QStringLiteral("/IMG_1.png"));
        loadWithProbe(model, other + QStringLiteral("/IMG_0.jpg"));
    }
    double total = 0, worstStall = 0;
    for(auto _ : state) {
        if(!cached)
            model.cache().resetData();
        const LoadFigures f = loadWithProbe(model, dir + QStringLiteral("/IMG_1.png"));
        total += f.totalMs;
        worstStall = std::max(worstStall, f.stallMs);
        state.PauseTiming();
        loadWithProbe(model, other + QStringLiteral("/IMG_0.jpg"));
        state.ResumeTiming();
    }
    state.counters["ms_per_load"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
    state.counters["max_stall_ms"] = worstStall;
}

void BM_FirstLoadMainView(benchmark::State &state) { runLoads(state, false); }
void BM_CachedLoadMainView(benchmark::State &state) { runLoads(state, true); }

BENCHMARK(BM_FirstListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CachedListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstLoadMainView)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CachedLoadMainView)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    g_tmp = &tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.filePath(QStringLiteral("data")).toUtf8());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
    db.setDatabaseName(tmp.filePath(QStringLiteral("settings.db")));
    db.open();
    // the mirror keeps its defaults (natural order) without rows
    LMCSettingsCPP::get();
    // the listing's debug lines would swamp the table
    qInstallMessageHandler(lmcBenchQuietLog);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
