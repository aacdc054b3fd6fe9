// The file dialog on a folder of 10,000 files: the time until its first rows are on
// screen, then Down passed to it 30 times a second for 5 s, as the shortcut hub
// passes a held key. A 60 Hz ticker keeps frames coming, so a blocked GUI thread
// shows as a long frame; a 5 ms timer measures the longest stall of the GUI thread.
// Prints frame-time median, p99 and maximum and the longest stall. Run under
// xvfb-run (xcb): xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_filedialog [count]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providertheme.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchticker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// The QML text in main imports Lumento. Its plugin is linked in statically, and this reference
// keeps the linker from dropping it.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Takes its values by copy, so sorting them leaves the caller's frames in the order they came. An
// even number of values gives the upper of the two middle ones as the median.
void printTimes(const char *what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if(v.empty()) {
        std::printf("%s: nothing measured\n", what);
        return;
    }
    // The index is rounded down: 150 frames give 148, the second largest value. With fewer than
    // 100 frames it is the last index, so p99 equals the maximum.
    const double p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    std::printf("%s: %zu, median %.1f ms, p99 %.1f ms, max %.1f ms\n", what, v.size(), v[v.size() / 2], p99, v.back());
}

// one small PNG written under every name: the listing, not the pictures, is measured
void makeFolder(const QString &dir, int count) {
    QDir().mkpath(dir);
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    // Same pattern as the names in the loop at index 0, which is why the loop starts at 1.
    const QString first = dir + QStringLiteral("/img00000.png");
    img.save(first, "PNG");
    QFile f(first);
    f.open(QIODevice::ReadOnly);
    // The encoded bytes are read back once and copied, so the PNG encoder runs for a single file,
    // however large the count.
    const QByteArray bytes = f.readAll();
    for(int i = 1; i < count; ++i) {
        QFile out(QStringLiteral("%1/img%2.png").arg(dir).arg(i, 5, 10, QLatin1Char('0')));
        if(out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
}

} // namespace

int main(int argc, char **argv) {
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    // Has to come before the first QQuickWindow is made; the scene graph takes its graphics API
    // from here.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    qputenv("HOME", tmp.path().toUtf8());
    lmcPrepareQuickTestData(tmp.path() + QStringLiteral("/data"));
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();

    const QString folder = tmp.path() + QStringLiteral("/pictures");
    QElapsedTimer gen;
    gen.start();
    makeFolder(folder, count);
    std::printf("%d files made in %.1f s\n", count, double(gen.elapsed()) / 1000.0);

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("theme"), new LMCProviderTheme);
    engine.addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
    engine.addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\n"
              "Window { width: 1280; height: 800; visible: true\n"
              "  property alias dialog: fd\n"
              "  property var model: LMCFileFolderModel; property var settings: LMCSettings\n"
              "  LMFileDialog { id: fd; anchors.fill: parent } }",
              QUrl());
    QObject *root = c.create();
    if(root == nullptr) {
        std::printf("the dialog did not load: %s\n", qPrintable(c.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root);
    QObject *dialog = qvariant_cast<QObject *>(root->property("dialog"));
    QObject *model = qvariant_cast<QObject *>(root->property("model"));
    QMetaObject::invokeMethod(dialog, "showing");

    std::vector<double> frames;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = -1;
    bool recording = false;
    // The direct connection runs this in the thread that emits the signal. A queued one would wait
    // for the GUI thread and stamp frames late whenever that thread is blocked.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if(recording && lastFrame >= 0)
            frames.push_back(double(now - lastFrame) / 1e6);
        // Kept up to date outside the recording too, so the first recorded interval runs from the
        // frame just before it and not from the loading phase.
        lastFrame = now;
    }, Qt::DirectConnection);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    // An update request draws a frame even when nothing in the scene has changed; without it an
    // idle window would leave gaps that look like slow frames.
    QObject::connect(&ticker, &QTimer::timeout, window, [window]() { window->update(); });
    ticker.start();
    // the longest gap between two 5 ms ticks: how long the GUI thread was away
    double longestStall = 0;
    qint64 lastTick = -1;
    QTimer stall;
    stall.setTimerType(Qt::PreciseTimer);
    stall.setInterval(5);
    QObject::connect(&stall, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        // The gap includes the timer's own interval, so an undisturbed run reads about 5 ms, not
        // 0.
        if(recording && lastTick >= 0)
            longestStall = std::max(longestStall, double(now - lastTick) / 1e6);
        lastTick = now;
    });
    stall.start();

    QElapsedTimer first;
    // Started before the call, so work that loadNewPath does before returning counts as well.
    first.start();
    QMetaObject::invokeMethod(dialog, "loadNewPath", Q_ARG(QVariant, folder));
    // the layout the settings choose (a grid by default), in the view's loader
    QQuickItem *list = nullptr;
    // The loader's item is looked up anew on each poll, as it may not exist yet. The last one
    // found stays in list for the figures printed later.
    if(!lmcBenchWaitFor([&]() {
           QObject *host = root->findChild<QObject *>(QStringLiteral("fileview"));
           list = host != nullptr ? qvariant_cast<QQuickItem *>(host->property("item")) : nullptr;
           return list != nullptr && list->property("count").toInt() == count;
       }, 60000))
        lmcBenchFail(QStringLiteral("timed out after 60000 ms waiting for the %1 entries in the view (it shows %2, the model has %3)")
                         .arg(count).arg(list != nullptr ? list->property("count").toInt() : -1).arg(model->property("countAllFileDialog").toInt()));
    // The count can be right before anything is drawn, so the time is read only after a further
    // frame.
    lmcBenchNextFrame(window, 10000, QStringLiteral("a frame with the first rows"));
    std::printf("first rows on screen after %lld ms (%s layout)\n", first.elapsed(),
                qPrintable(qvariant_cast<QObject *>(root->property("settings"))->property("filedialogLayout").toString()));

    recording = true;
    QElapsedTimer held;
    held.start();
    int keys = 0;
    while(held.elapsed() < 5000) {
        QMetaObject::invokeMethod(dialog, "handleKeyEvent", Q_ARG(QVariant, int(Qt::Key_Down)), Q_ARG(QVariant, 0));
        ++keys;
        // Started after the key is handled, so handling time adds to the 33 ms: slow handling
        // means fewer presses than the roughly 150 possible, not a backlog.
        QElapsedTimer step;
        step.start();
        while(step.elapsed() < 33)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    recording = false;
    std::printf("Down %d times in 5 s, current entry %d\n", keys, list->property("currentIndex").toInt());
    printTimes("frame times", frames);
    std::printf("longest GUI-thread stall %.1f ms\n", longestStall);
    return 0;
}
