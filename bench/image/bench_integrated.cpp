// The integrated interface (menu bar, metadata side bar and footer shown) in the main
// window on a folder of 10,000 generated pictures: 500 steps to the next image at 10
// per second. A 60 Hz ticker keeps frames coming, so a blocked GUI thread shows as a
// long frame. Prints frame-time median, p99 and maximum, the longest GUI-thread stall,
// and the processor time the GUI thread spent per step, which a busy machine does not
// inflate as it does the wall-clock figures. "bare" hides the side bar and the footer,
// to tell what they cost. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_integrated [count] [bare]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

int main(int argc, char **argv) {
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const bool bare = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("bare");
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();

    const QString folder = tmp.path() + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QImage img(160, 120, QImage::Format_RGB32);
    for(int i = 0; i < count; ++i) {
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + (i * 13) % 180));
        img.save(QStringLiteral("%1/img%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')), "JPEG", 90);
    }

    QQmlApplicationEngine engine;
    QObject *sets = nullptr;
    QObject *model = nullptr;
    QObject *constants = nullptr;
    {
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Lumento\nQtObject { property var m: LMCFileFolderModel; property var s: LMCSettings; property var k: LMCConstants }", QUrl());
        QObject *o = c.create();
        model = qvariant_cast<QObject *>(o->property("m"));
        sets = qvariant_cast<QObject *>(o->property("s"));
        constants = qvariant_cast<QObject *>(o->property("k"));
    }
    sets->setProperty("generalInterfaceVariant", QStringLiteral("integrated"));
    sets->setProperty("metadataSideBar", !bare);
    sets->setProperty("interfaceStatusInfoShow", !bare);
    sets->setProperty("imageviewAnimationDuration", 1);

    // the first picture as if named on the command line: a bare start opens the file
    // dialog over the window, and the steps would be measured beneath it
    QQuickWindow *window = lmcBenchShowMainWindow(engine, 1280, 800, folder + QStringLiteral("/img00000.jpg"));
    if(window == nullptr)
        return 1;

    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(window, frames);

    lmcBenchRequire([&]() { return model->property("countMainView").toInt() == count; }, 60000, QStringLiteral("the folder listed"));
    lmcBenchIdle(3000);
    if(constants->property("modalFileDialogOpen").toBool())
        lmcBenchFail(QStringLiteral("the file dialog is open over the window"));

    LMCBenchStallWatch stalls;
    stalls.take();
    frames.start();
    double longest = 0;
    std::vector<std::pair<double, int>> worst; // the longest stall of each step, and the step
    std::vector<double> cpu;                   // the GUI thread's processor time of each step
    for(int i = 0; i < 500; ++i) {
        const double before = lmcBenchThreadCpuMs();
        model->setProperty("currentIndex", model->property("currentIndex").toInt() + 1);
        // waits as the program's own loop does: a loop that polls would use the
        // processor all the time and count as stalls whenever the machine preempts it
        lmcBenchIdle(100);
        cpu.push_back(lmcBenchThreadCpuMs() - before);
        const double s = stalls.take();
        longest = std::max(longest, s);
        worst.emplace_back(s, i + 1);
    }
    frames.print(bare ? QStringLiteral("500 steps at 10/s, side bar and footer hidden") : QStringLiteral("500 steps at 10/s, side bar and footer shown"));
    std::printf("longest GUI-thread stall %.1f ms\n", longest);
    std::printf("GUI-thread processor time per step: median %.1f ms, p99 %.1f ms, max %.1f ms\n", lmcBenchPercentile(cpu, 0.5),
                lmcBenchPercentile(cpu, 0.99), lmcBenchPercentile(cpu, 1));
    std::sort(worst.begin(), worst.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("longest stalls by step:");
    for(int i = 0; i < 5 && i < int(worst.size()); ++i)
        std::printf(" #%d %.0f ms", worst[i].second, worst[i].first);
    std::printf("\n");
    ticker.stop();
    return 0;
}
