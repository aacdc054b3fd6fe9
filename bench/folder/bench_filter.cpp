// The user filters of the folder model on a folder of 10,000 small pictures, against
// what they cannot avoid: a name filter against the unfiltered listing, a resolution
// filter against reading every header with QImageReader alone, and a search with no
// match over the 10,000 names.
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int Count = 10000;
QTemporaryDir *g_tmp = nullptr;

// Each resolution run needs a folder whose sizes no cache knows yet.
QString freshFolder(const QString &name) {
    const QString dir = g_tmp->filePath(name);
    QDir().mkpath(dir);
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QImage large(12, 9, QImage::Format_RGB32);
    large.fill(Qt::darkBlue);
    for(int i = 0; i < Count; ++i)
        (i % 10 == 0 ? large : small).save(QStringLiteral("%1/pic_%2.png").arg(dir).arg(i), "PNG");
    return dir;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The milliseconds from `ask` until the main view's next load lands; a load that does
// not land within 20 s ends the benchmark.
double untilLoaded(LMCFileFolderModel &model, const std::function<void()> &ask) {
    QEventLoop loop;
    bool timedOut = false;
    const auto done = QObject::connect(&model, &LMCFileFolderModel::newDataLoadedMainView, &loop, &QEventLoop::quit,
                                       Qt::QueuedConnection);
    QTimer::singleShot(20000, &loop, [&]() {
        timedOut = true;
        loop.quit();
    });
    const auto start = std::chrono::steady_clock::now();
    ask();
    loop.exec();
    const double ms = msSince(start);
    QObject::disconnect(done);
    if(timedOut)
        lmcBenchFail(QStringLiteral("timed out after 20000 ms waiting for the main view's load"));
    return ms;
}

// one load of the main view from scratch, as the program runs it
double reload(LMCFileFolderModel &model) {
    model.cache().resetData();
    return untilLoaded(model, [&]() { model.forceReloadMainView(); });
}

// the folder open, the pending reloads of the filter writes landed
void settle(const LMCFileFolderModel &model) {
    lmcBenchRequire([&]() { return !model.isMainViewLoadPending(); }, 20000, QStringLiteral("the folder listed with its filters"));
}

QString g_names;

void BM_Unfiltered(benchmark::State &state) {
    LMCFileFolderModel model;
    model.setFileInFolderMainView(g_names + QStringLiteral("/pic_1.png"));
    settle(model);
    double total = 0;
    for(auto _ : state)
        total += reload(model);
    state.counters["ms_per_load"] = total / double(state.iterations());
    state.counters["files"] = model.getCountMainView();
}

void BM_NameFilter(benchmark::State &state) {
    LMCFileFolderModel model;
    model.setFileInFolderMainView(g_names + QStringLiteral("/pic_1.png"));
    model.setFilenameFilters({QStringLiteral("pic_1")});
    model.setNameFilters({QStringLiteral("png")});
    settle(model);
    double total = 0;
    for(auto _ : state)
        total += reload(model);
    state.counters["ms_per_load"] = total / double(state.iterations());
    state.counters["files"] = model.getCountMainView();
}

void BM_HeadersAlone(benchmark::State &state) {
    const QString dir = freshFolder(QStringLiteral("headers"));
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int larger = 0;
        for(const QString &f : QDir(dir).entryList(QDir::Files))
            if(QImageReader(dir + QLatin1Char('/') + f).size().width() > 10)
                ++larger;
        total += msSince(start);
        benchmark::DoNotOptimize(larger);
    }
    state.counters["ms_per_pass"] = total / double(state.iterations());
}

void BM_ResolutionFilter(benchmark::State &state) {
    const QString dir = freshFolder(QStringLiteral("resolution"));
    LMCFileFolderModel model;
    double total = 0;
    for(auto _ : state) {
        // the first reload after the write is the one that reads every header
        total += untilLoaded(model, [&]() {
            model.setImageResolutionFilter(QSize(10, 0));
            model.setFileInFolderMainView(dir + QStringLiteral("/pic_0.png"));
        });
    }
    state.counters["ms_per_load"] = total / double(state.iterations());
    state.counters["files"] = model.getCountMainView();
}

void BM_SearchNoMatch(benchmark::State &state) {
    LMCFileFolderModel model;
    model.setFileInFolderMainView(g_names + QStringLiteral("/pic_1.png"));
    settle(model);
    for(auto _ : state)
        model.loadNextMatchOfSearch(QStringLiteral("nowhere"));
    state.counters["files"] = model.getCountMainView();
}

BENCHMARK(BM_Unfiltered)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NameFilter)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HeadersAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResolutionFilter)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SearchNoMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    g_tmp = &tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.filePath(QStringLiteral("data")).toUtf8());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
    db.setDatabaseName(tmp.filePath(QStringLiteral("settings.db")));
    db.open();
    LMCSettingsCPP::get();
    qInstallMessageHandler(lmcBenchQuietLog);
    g_names = freshFolder(QStringLiteral("names"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
