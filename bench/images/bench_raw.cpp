// A 24-megapixel DNG (6000 x 4000, 1616 x 1080 JPEG preview, textured pixels)
// through the image handler: a thumbnail request (the preview), a 2000 x 2000
// request (a half-size development) and the full size (a full development), each
// with filetypesRAWUseEmbeddedIfAvailable on and off. Beside it LibRaw's own
// command-line tool, and dcraw where it is installed, doing the same three jobs.
// The decoded-image cache is emptied before every run, so each iteration decodes.
#include "../../tests/helpers/lmc_dngwriter.h"
#include "../../tests/helpers/lmc_testmirror.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../helpers/lmc_benchhandler.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchscene.h"
#include "../helpers/lmc_benchwait.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

QString g_dng;

// mode ("preview", "half", "full") -> tool -> ms per run
QMap<QString, QMap<QString, double>> g_results;

// The same three jobs for the command-line tools.
const QList<QPair<QString, QStringList>> &toolModes() {
    static const QList<QPair<QString, QStringList>> modes = {
        {QStringLiteral("preview"), {QStringLiteral("-e")}},
        {QStringLiteral("half"), {QStringLiteral("-h"), QStringLiteral("-w"), QStringLiteral("-q"), QStringLiteral("2")}},
        {QStringLiteral("full"), {QStringLiteral("-w"), QStringLiteral("-q"), QStringLiteral("2")}},
    };
    return modes;
}

bool makeFixture(const QString &dir) {
    QImage scene = lmcBenchScene();
    // sensor noise, so neither the demosaic nor the preview's encoder sees flat areas
    QRandomGenerator rng(24);
    for(int y = 0; y < scene.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(scene.scanLine(y));
        for(int x = 0; x < scene.width(); ++x) {
            const int n = int(rng.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }

    LMCDngFixture fixture;
    fixture.scene = scene;
    fixture.raw = QSize(6000, 4000);
    fixture.preview = QSize(1616, 1080);
    g_dng = dir + "/fixture-24mp.dng";
    return lmcWriteDng(g_dng, fixture);
}


double perRun(benchmark::State &state, double totalMs) {
    const double ms = totalMs / double(qMax<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_per_image"] = ms;
    return ms;
}

QString modeOf(int requested) {
    return requested == 256 ? QStringLiteral("preview") : requested == 2000 ? QStringLiteral("half") : QStringLiteral("full");
}

// range(0): the requested square side, 0 for the full size; range(1): the setting
void BM_Handler(benchmark::State &state) {
    const int side = int(state.range(0));
    const bool embedded = state.range(1) != 0;
    const QSize requested = side > 0 ? QSize(side, side) : QSize();
    LMCTestMirror::set(QStringLiteral("filetypes"), QStringLiteral("RAWUseEmbeddedIfAvailable"), embedded ? "1" : "0");
    const double total = lmcTimeHandlerLoads(state, g_dng, requested);
    g_results[modeOf(side)][embedded ? QStringLiteral("handler, setting on") : QStringLiteral("handler, setting off")] =
        perRun(state, total);
}
BENCHMARK(BM_Handler)
    ->ArgNames({"side", "embedded"})
    ->Args({256, 1})
    ->Args({256, 0})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One run of a command-line tool on the fixture; its output lands beside the file.
void runTool(benchmark::State &state, const QString &program, const QString &label, int mode) {
    const auto &[name, args] = toolModes().at(mode);
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QProcess proc;
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(program, QStringList(args) << g_dng);
        // it ran before the timing: a time-out or failure now has no time to report
        if(!proc.waitForFinished(120000))
            lmcBenchFail(QStringLiteral("timed out after 120000 ms waiting for %1 %2").arg(label, QStringList(args).join(QLatin1Char(' '))));
        if(proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
            lmcBenchFail(QStringLiteral("%1 %2 failed: %3").arg(label, QStringList(args).join(QLatin1Char(' ')), QString::fromLocal8Bit(proc.readAll())));
        total += lmcMsSince(start);
    }
    g_results[name][label] = perRun(state, total);
}

// Whether the tool takes the job's options on the fixture, tried once before timing.
bool toolRuns(const QString &program, const QStringList &args) {
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, QStringList(args) << g_dng);
    return proc.waitForFinished(120000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
}

// `previewProgram` stands in for the preview job when the tool itself cannot do it.
void registerTool(const QString &label, const QString &program, const QString &previewProgram = QString()) {
    for(int mode = 0; mode < toolModes().size(); ++mode) {
        const QStringList &args = toolModes().at(mode).second;
        QString runs = program;
        if(mode == 0 && !toolRuns(program, args)) {
            if(previewProgram.isEmpty() || !toolRuns(previewProgram, args)) {
                std::printf("%s cannot extract the preview: not compared\n", qPrintable(label));
                continue;
            }
            std::printf("%s has no %s: the preview job runs %s %s instead\n", qPrintable(label), qPrintable(args.join(' ')),
                        qPrintable(QFileInfo(previewProgram).fileName()), qPrintable(args.join(' ')));
            runs = previewProgram;
        }
        const QString name = QStringLiteral("BM_%1/%2").arg(QFileInfo(runs).fileName(), args.join(QLatin1Char(' ')));
        benchmark::RegisterBenchmark(qPrintable(name), [runs, label, mode](benchmark::State &s) { runTool(s, runs, label, mode); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

void printSummary(const QStringList &tools) {
    QStringList columns = {QStringLiteral("handler, setting on"), QStringLiteral("handler, setting off")};
    columns << tools;
    std::printf("\nms per image (6000 x 4000 DNG, 1616 x 1080 preview)\n%-9s", "");
    for(const QString &c : columns)
        std::printf(" %22s", qPrintable(c));
    std::printf("\n");
    for(const QString &mode : {QStringLiteral("preview"), QStringLiteral("half"), QStringLiteral("full")}) {
        std::printf("%-9s", qPrintable(mode));
        for(const QString &c : columns) {
            if(g_results[mode].contains(c))
                std::printf(" %22.1f", g_results[mode][c]);
            else
                std::printf(" %22s", "-");
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.filePath("data").toUtf8());
    qInstallMessageHandler(lmcBenchQuietLog);
    QCoreApplication app(argc, argv);
    // as main sets it: a 24 MP development needs more than Qt's default
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    if(!LMCTestMirror::open(tmp.filePath("usersettings.db"))) {
        std::fprintf(stderr, "cannot open the settings database\n");
        return 1;
    }
    if(!makeFixture(tmp.path())) {
        std::fprintf(stderr, "cannot write the DNG fixture\n");
        return 1;
    }

    // the handler and its plug-ins are made by the first request, which is not timed
    QSize warmSize;
    QString warmError;
    if(LMCImageHandler::get().loadImage(g_dng, QSize(256, 256), warmSize, warmError).isNull()) {
        std::fprintf(stderr, "the handler cannot load the fixture: %s\n", qPrintable(warmError));
        return 1;
    }

    QStringList tools;
    for(const QString &tool : {QStringLiteral("dcraw_emu"), QStringLiteral("dcraw")}) {
        const QString program = QStandardPaths::findExecutable(tool);
        if(program.isEmpty()) {
            std::printf("%s is not installed: not compared\n", qPrintable(tool));
            continue;
        }
        // LibRaw 0.20's dcraw_emu has no -e; its sample simple_dcraw extracts previews
        registerTool(tool, program,
                     tool == QLatin1String("dcraw_emu") ? QStandardPaths::findExecutable(QStringLiteral("simple_dcraw")) : QString());
        tools << tool;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary(tools);
    return 0;
}
