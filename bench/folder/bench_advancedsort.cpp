// The advanced sort by luminosity of a folder of 1,000 24 MP JPEGs (hard links to a
// few generated ones) at "medium": the whole sort on the model's pool, one file's key
// on one thread, and beside them one full decode per file.
#include "images/lmc_imagecache.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include "../helpers/lmc_benchhandler.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int fileCount = 1000;
QString g_folder;
QStringList g_files;

// 6000 x 4000 of smooth gradients with fine texture: the decoder has real work, and
// each pixel is written directly (painting thousands of lines is far slower here).
QImage makeScene(int variant) {
    QImage img(6000, 4000, QImage::Format_RGB32);
    quint32 noise = 12345u + quint32(variant);
    for(int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for(int x = 0; x < img.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            line[x] = qRgb((x / 24 + n + variant * 60) & 255, (y / 16 + n) & 255, ((x + y) / 40 + 3 * n) & 255);
        }
    }
    return img;
}

void makeFixture(const QString &dir) {
    g_folder = dir + QStringLiteral("/photos");
    QDir().mkpath(g_folder);
    QStringList originals;
    for(int v = 0; v < 3; ++v) {
        const QString file = dir + QStringLiteral("/original%1.jpg").arg(v);
        makeScene(v).save(file, "JPEG", 90);
        originals << file;
    }
    for(int i = 0; i < fileCount; ++i) {
        const QString link = QStringLiteral("%1/IMG_%2.jpg").arg(g_folder).arg(i, 4, 10, QLatin1Char('0'));
        if(::link(QFile::encodeName(originals.at(i % 3)).constData(), QFile::encodeName(link).constData()) != 0)
            QFile::copy(originals.at(i % 3), link);
        g_files << link;
    }
}

// The whole sort as the pop-up starts it: listing, then the keys on the pool.
void BM_SortLuminosityMedium(benchmark::State &state) {
    LMCFileFolderModel model;
    model.setFileInFolderMainView(g_files.first());
    model.forceReloadMainView();
    // the listing lands later: a sort asked for before it sorts nothing
    lmcBenchRequire([&]() { return model.getCountMainView() == fileCount && !model.isMainViewLoadPending(); }, 60000,
                    QStringLiteral("the folder of %1 files listed").arg(fileCount));
    bool asc = true;
    for(auto _ : state) {
        LMCImageCache::get().resetData();
        // the other direction each time: a new sort, not the remembered result
        asc = !asc;
        QEventLoop loop;
        QObject::connect(&model, &LMCFileFolderModel::advancedSortingComplete, &loop, &QEventLoop::quit);
        const auto start = std::chrono::steady_clock::now();
        model.advancedSortMainView(QStringLiteral("luminosity"), asc, QStringLiteral("medium"), {});
        if(model.isAdvancedSortRunning())
            lmcBenchExec(loop, 600000, QStringLiteral("the sort by luminosity of %1 files").arg(fileCount));
        const double ms = lmcMsSince(start);
        state.SetIterationTime(ms / 1000.0);
        if(model.getCountMainView() != fileCount)
            state.SkipWithError("files left out");
        state.counters["total_ms"] = ms;
        state.counters["ms_per_file"] = ms / fileCount;
    }
}
BENCHMARK(BM_SortLuminosityMedium)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// One file's key on one thread: the reduced decode and the pass over its pixels.
void BM_KeyLuminosityMedium(benchmark::State &state) {
    double total = 0;
    int i = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        qint64 key = 0;
        if(!LMCFileFolderModel::advancedSortKey(g_files.at(i++ % fileCount), 0, QStringLiteral("luminosity"),
                                                QStringLiteral("medium"), {}, key))
            state.SkipWithError("no key");
        benchmark::DoNotOptimize(key);
        total += lmcMsSince(start);
    }
    state.counters["ms_per_file"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_KeyLuminosityMedium)->Unit(benchmark::kMillisecond)->Iterations(30);

// What the key would cost with the whole picture decoded.
void BM_FullDecode(benchmark::State &state) {
    double total = 0;
    int i = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QImageReader reader(g_files.at(i++ % fileCount));
        const QImage img = reader.read();
        if(img.isNull())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img.constBits());
        total += lmcMsSince(start);
    }
    state.counters["ms_per_file"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.filePath(QStringLiteral("data")).toUtf8());
    qInstallMessageHandler(lmcBenchQuietLog);
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
    db.setDatabaseName(tmp.filePath(QStringLiteral("settings.db")));
    db.open();
    // the mirror keeps its defaults without rows
    LMCSettingsCPP::get();
    makeFixture(tmp.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
