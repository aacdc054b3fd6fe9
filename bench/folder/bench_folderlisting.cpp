// Listing and sorting a folder of generated empty image files through the folder model:
// the first listing reads the folder, the cached one only the staleness stamp.
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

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

BENCHMARK(BM_FirstListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CachedListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if(type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
