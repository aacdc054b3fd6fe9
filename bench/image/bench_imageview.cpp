// From the step command to the new image on screen, with the neighbours pre-loaded
// (1 each way) and without (0), on a folder of large generated JPEGs. Each
// iteration steps once; between iterations the view gets time to pre-load. Run
// under xvfb-run (xcb) or with QT_QPA_PLATFORM=offscreen.
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchticker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

// Draws 16 JPEGs into a temporary folder, then lets Google Benchmark run BM_StepToNewImage once
// for each preload value. A run builds its own window on the shared engine, opens the first
// picture and calls stepAndWait once per iteration; the time that one returns is what gets
// reported. The benchmark function receives nothing but its State, so main hands it the folder and
// the engine through globals, which must be set before the benchmarks run.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Half of them less one is the number of steps, 16 / 2 - 1 = 7, so a run from img00 ends at img07
// and does not reach the end of the folder.
constexpr int kImages = 16;

QString g_folder;
QQmlEngine *g_engine = nullptr;

const char *kScene = R"(
import QtQuick
import QtQuick.Window
import Lumento

Window {
    width: 1280
    height: 800
    visible: true
    color: "black"

    function prepare(preload, file) {
        LMCSettings.imageviewPreloadInBackground = preload
        LMCSettings.imageviewAnimationDuration = 0
        LMCFileFolderModel.resetModel()
        LMCConstants.currentImageSource = ""
        LMCFileFolderModel.fileInFolderMainView = file
        LMCFileFolderModel.forceReloadMainView()
    }
    function step() { view.showNext() }
    function current() { return LMCConstants.currentImageSource }

    LMImage { id: view }
}
)";

// The gradient's hues repeat after nine files, since 9 * 40 = 360, so img09 has the background of
// img00; the lines' hues are shifted by i and still tell the two apart.
void makeFixtures(const QString &dir) {
    QDir().mkpath(dir);
    for(int i = 0; i < kImages; ++i) {
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 4000, 3000);
        g.setColorAt(0, QColor::fromHsv((i * 40) % 360, 200, 220));
        g.setColorAt(1, QColor::fromHsv((i * 40 + 180) % 360, 200, 120));
        p.fillRect(img.rect(), g);
        // 64-bit products: in int they overflow, and the compiler, free to assume they
        // do not, made of this a loop that never ended
        for(qint64 k = 0; k < 1500; ++k) {
            p.setPen(QColor::fromHsv(int((k * 37 + i) % 360), 180, 230));
            // The last product passes the int limit at k = 139: 139 * 15485863 = 2152534957.
            p.drawLine(int((k * 7919) % 4000), int((k * 104729) % 3000), int((k * 1299709) % 4000), int((k * 15485863) % 3000));
        }
        p.end();
        img.save(QStringLiteral("%1/img%2.jpg").arg(dir).arg(i, 2, 10, QLatin1Char('0')), "JPEG", 90);
    }
}

// Asks the scene which image source is set. If the call fails, the variant stays invalid and the
// answer is empty, which reads like no image yet.
QString current(QObject *root) {
    QVariant v;
    QMetaObject::invokeMethod(root, "current", Q_RETURN_ARG(QVariant, v));
    return v.toString();
}

// Steps once and returns the milliseconds until a frame with the new image was swapped.
double stepAndWait(QObject *root, QQuickWindow *window) {
    const QString before = current(root);
    const auto start = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(root, "step");
    lmcBenchRequire([&]() { return current(root) != before; }, 10000, QStringLiteral("the step to the next image"));
    // lmcBenchNextFrame sees only swaps made after it connects, so a frame is asked for in case
    // the one with the new image went out during the wait above.
    window->requestUpdate();
    lmcBenchNextFrame(window, 2000, QStringLiteral("a frame with the next image"));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_StepToNewImage(benchmark::State &state) {
    const int preload = int(state.range(0));
    // Without this, pictures decoded for the earlier preload value could serve this run.
    LMCImageCache::get().resetData();
    QQmlComponent component(g_engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/scene.qml")));
    std::unique_ptr<QObject> root(component.create());
    if(!root) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QMetaObject::invokeMethod(root.get(), "prepare", Q_ARG(QVariant, preload),
                              Q_ARG(QVariant, g_folder + QStringLiteral("/img00.jpg")));
    // prepare has set the source to empty, so any text here means that a source was set since
    // then.
    lmcBenchRequire([&]() { return !current(root.get()).isEmpty(); }, 10000, QStringLiteral("the first image"));
    double total = 0;
    for(auto _ : state) {
        state.PauseTiming();
        // time to pre-load the neighbours of the image on screen
        lmcBenchIdle(1500);
        state.ResumeTiming();
        const double ms = stepAndWait(root.get(), window);
        // Manual time replaces the library's own and is in seconds: 250 ms go in as 0.25.
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    state.counters["ms_per_step"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_StepToNewImage)->ArgName("preload")->Arg(0)->Arg(1)->Iterations(kImages / 2 - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QGuiApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    // The limit is in megabytes; a decoded 4000 x 3000 picture takes about 48 at 4 bytes a pixel.
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();
    g_folder = tmp.path() + QStringLiteral("/pictures");
    QElapsedTimer made;
    made.start();
    makeFixtures(g_folder);
    std::printf("%d pictures of 4000 x 3000 made in %.1f s\n", kImages, double(made.elapsed()) / 1000.0);
    std::fflush(stdout);

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    g_engine = &engine;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
