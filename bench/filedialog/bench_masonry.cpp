// The file dialog's masonry against its grid on a folder of generated JPEGs of mixed
// proportions (5,000 by default), in a window of their own: the time from listing to
// the first painted tiles, the longest GUI-thread stall while opening, frame times
// while wheel-scrolling from end to end, while the window is resized and after a step
// to another number of columns and back, and the most tiles alive at once. A 60 Hz
// ticker keeps frames coming, so a blocked GUI thread shows as a long frame; a 1 ms
// timer measures the longest stall. The layout "floor" (LMC_BENCH_LAYOUTS=floor,masonry)
// runs the same passes over plain rectangles: the part of each figure that is the
// toolkit's and the software rasteriser's alone.
// Run under xvfb-run (xcb): xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_masonry [count]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QQmlComponent>
#include <QQmlDebuggingEnabler>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// the entries of a layout, found below its content item: grid cells or masonry tiles
void entries(QQuickItem *item, std::vector<QQuickItem *> &out) {
    for(QQuickItem *c : item->childItems()) {
        if(c->property("modelData").isValid())
            out.push_back(c);
        else
            entries(c, out);
    }
}

std::vector<QQuickItem *> entriesOf(QQuickItem *layout) {
    std::vector<QQuickItem *> out;
    if(auto *content = qvariant_cast<QQuickItem *>(layout->property("contentItem")))
        entries(content, out);
    return out;
}

// every entry on screen shows its picture, and the entries reach the view's bottom in
// every column: a layout that makes its tiles over several frames has painted its
// first screen only once all of them are there
bool firstPainted(QQuickItem *layout) {
    int seen = 0, ready = 0;
    const double top = layout->property("contentY").toDouble();
    auto *content = qvariant_cast<QQuickItem *>(layout->property("contentItem"));
    std::function<bool(QQuickItem *)> hasReady = [&](QQuickItem *i) {
        if(i->property("myIndex").isValid() && i->property("status").isValid() && i->property("status").toInt() == 1)
            return true;
        for(QQuickItem *c : i->childItems())
            if(hasReady(c))
                return true;
        return false;
    };
    QMap<int, double> columnBottoms;
    double widest = 0;
    for(QQuickItem *e : entriesOf(layout)) {
        if(!e->isVisible())
            continue;
        const QRectF r = e->mapRectToItem(content, QRectF(0, 0, e->width(), e->height()));
        if(r.top() - top > layout->height() || r.bottom() < top)
            continue;
        ++seen;
        if(hasReady(e))
            ++ready;
        columnBottoms[qRound(r.left())] = std::max(columnBottoms.value(qRound(r.left())), r.bottom());
        widest = std::max(widest, r.width());
    }
    // a column without an entry on screen yet
    if(widest <= 0 || columnBottoms.size() < int(layout->width() / widest))
        return false;
    for(const double bottom : columnBottoms)
        if(bottom < top + layout->height() - 1)
            return false;
    return seen > 0 && ready == seen;
}

// Processor time in ms of the process's threads by kind, from the scheduler's own
// count (/proc/self/task/*/schedstat): the render thread, the software rasteriser's
// threads and the rest (decoding workers and Qt's own).
struct ThreadTimes {
    double render = 0, rasteriser = 0, others = 0;
};

ThreadTimes threadTimes() {
    ThreadTimes t;
    const QString gui = QString::number(QCoreApplication::applicationPid());
    for(const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid)), stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        if(tid == gui || !comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        const double ms = stat.readAll().split(' ').value(0).toDouble() / 1e6;
        if(name == "QSGRenderThread")
            t.render += ms;
        else if(name.startsWith("llvmpipe"))
            t.rasteriser += ms;
        else
            t.others += ms;
    }
    return t;
}

void makeFolder(const QString &dir, int count) {
    QDir().mkpath(dir);
    static const QSize sizes[] = {{160, 120}, {120, 160}, {200, 100}, {100, 200}, {150, 150}, {240, 90}};
    for(int i = 0; i < count; ++i) {
        QImage img(sizes[i % 6], QImage::Format_RGB32);
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + (i * 13) % 180));
        img.save(QStringLiteral("%1/img%2.jpg").arg(dir).arg(i, 5, 10, QLatin1Char('0')), "JPEG", 80);
    }
}

// The floor: the same window scrolled and resized the same way over plain rectangles
// in the masonry's columns, about as many as its tiles, at the same proportions. What
// it costs is the toolkit's and the software rasteriser's share of every pass. Each
// column repeats one block of rectangles and moves it by whole blocks as the view
// scrolls, so nothing is made while the passes run. Hidden, it has no columns: its
// bindings would follow every resize of the other layouts' passes.
QByteArray floorQml() {
    return "  Flickable { id: floorView; anchors.fill: parent; visible: false; clip: true\n"
           "    contentWidth: width; boundsBehavior: Flickable.StopAtBounds\n"
           "    readonly property int numColumns: Math.max(1, Math.floor(width / 120))\n"
           "    readonly property real columnWidth: width / numColumns\n"
           "    readonly property var ratios: [0.75, 1.3333, 0.5, 2, 1, 0.375]\n"
           "    readonly property real block: 5.9583 * columnWidth\n"
           "    contentHeight: 500 * 0.9931 * columnWidth\n"
           "    function slotTop(i, c) { let y = 0; for (let j = 0; j < i; ++j) y += ratios[(j + c) % 6]; return y * columnWidth }\n"
           "    LMScrollManager { flickable: floorView }\n"
           "    Repeater { model: floorView.visible ? floorView.numColumns : 0\n"
           "      Item { id: col; required property int index\n"
           "        x: index * floorView.columnWidth; width: floorView.columnWidth\n"
           "        y: Math.max(0, Math.floor((floorView.contentY - floorView.height / 2) / floorView.block)) * floorView.block\n"
           "        Repeater { model: 18\n"
           "          Rectangle { required property int index; property int modelData: index\n"
           "            width: floorView.columnWidth; y: floorView.slotTop(index, col.index)\n"
           "            height: floorView.ratios[(index + col.index) % 6] * floorView.columnWidth\n"
           "            color: Qt.hsva(((index * 37 + col.index * 11) % 360) / 360, 0.8, 0.6, 1) } } } } }\n";
}

} // namespace

int main(int argc, char **argv) {
    int count = 5000;
    for(int i = 1; i < argc; ++i)
        if(argv[i][0] != '-')
            count = QString::fromLocal8Bit(argv[i]).toInt();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // LMC_BENCH_QMLDEBUG: a QML profiler may attach (qmlprofiler starts it with -qmljsdebugger=...)
    if(qEnvironmentVariableIsSet("LMC_BENCH_QMLDEBUG"))
        QQmlDebuggingEnabler::enableDebugging(true);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();

    const QString folder = tmp.path() + QStringLiteral("/pictures");
    QElapsedTimer gen;
    gen.start();
    makeFolder(folder, count);
    std::printf("%d pictures made in %.1f s\n", count, double(gen.elapsed()) / 1000.0);

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
    engine.addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
    engine.addImageProvider(QStringLiteral("folderthumb"), new LMCAsyncImageProviderFolderThumb);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\n"
              "Window { width: 1280; height: 800; color: palette.base\n"
              "  property var m: LMCFileFolderModel; property var s: LMCSettings\n"
              "  property alias view: fv\n"
              "  property alias floor: floorView\n"
              "  LMFileView { id: fv; anchors.fill: parent }\n"
              + floorQml() + "}",
              QUrl());
    auto *window = qobject_cast<QQuickWindow *>(c.create());
    if(window == nullptr) {
        std::printf("the window did not load: %s\n", qPrintable(c.errorString()));
        return 1;
    }
    // as the program's engine does with its window: asynchronous loaders build
    // between frames
    engine.setIncubationController(window->incubationController());
    QObject *model = qvariant_cast<QObject *>(window->property("m"));
    QObject *sets = qvariant_cast<QObject *>(window->property("s"));
    QQuickItem *view = qvariant_cast<QQuickItem *>(window->property("view"));
    sets->setProperty("generalDisableAllAnimations", true);
    window->show();

    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(window, frames);
    LMCBenchStallWatch stalls;
    // LMC_BENCH_GAPS=ms: each stall over ms is told as it ends, on the clock of Qt's own lines
    if(qEnvironmentVariableIsSet("LMC_BENCH_GAPS")) {
        stalls.longGap = qEnvironmentVariableIntValue("LMC_BENCH_GAPS");
        stalls.onLongGap = [](double gap) {
            QMessageLogContext ctx(nullptr, 0, nullptr, "qt.bench.gap");
            struct timespec ts;
            clock_gettime(CLOCK_MONOTONIC, &ts);
            lmcBenchQuietLog(QtDebugMsg, ctx, QStringLiteral("stall %1 ms, ended at %2").arg(gap, 0, 'f', 1).arg(double(ts.tv_sec) + ts.tv_nsec / 1e9, 0, 'f', 4));
        };
    }

    // while looking for where the time goes: LMC_BENCH_LAYOUTS=masonry runs one layout
    // (grid, masonry, floor), LMC_BENCH_PASSES=resizing,columns some passes (wheel,
    // resizing, columns)
    const QStringList layouts = qEnvironmentVariable("LMC_BENCH_LAYOUTS", QStringLiteral("grid,masonry")).split(QLatin1Char(','));
    const QStringList passes = qEnvironmentVariable("LMC_BENCH_PASSES", QStringLiteral("wheel,resizing,columns")).split(QLatin1Char(','));
    const auto mark = [](const QString &what) {
        QMessageLogContext ctx(nullptr, 0, nullptr, "qt.bench.pass");
        lmcBenchQuietLog(QtDebugMsg, ctx, what);
    };
    QQuickItem *floor = qvariant_cast<QQuickItem *>(window->property("floor"));
    for(const QString &layoutName : layouts) {
        QQuickItem *layout = nullptr;
        const bool isFloor = layoutName == QLatin1String("floor");
        view->setVisible(!isFloor);
        floor->setVisible(isFloor);
        model->setProperty("folderFileDialog", QString());
        if(isFloor) {
            layout = floor;
            lmcBenchSpin(800);
            std::printf("floor: plain rectangles, %zu alive\n", entriesOf(layout).size());
        } else {
            sets->setProperty("filedialogLayout", layoutName);
            lmcBenchSpin(300);
            stalls.take();
            QElapsedTimer first;
            first.start();
            model->setProperty("folderFileDialog", folder);
            if(!lmcBenchWaitFor([&]() {
                   layout = qvariant_cast<QQuickItem *>(qvariant_cast<QObject *>(view->property("layoutHost"))->property("item"));
                   return layout != nullptr && layout->property("model").toInt() == count && firstPainted(layout);
               }, 120000))
                lmcBenchFail(QStringLiteral("timed out after 120000 ms waiting for the first painted tiles of the %1 entries in the %2")
                                 .arg(count).arg(layoutName));
            std::printf("%s: first painted tiles after %lld ms, longest GUI stall %.1f ms, tiles alive %zu\n", qPrintable(layoutName),
                        first.elapsed(), stalls.take(), entriesOf(layout).size());
        }
        lmcBenchSpin(500);

        // Wheel towards the end, 60 events a second, for at most 120 s: the flicks the
        // wheel gives go at most 1500 px/s, so 60,000 px take about 45 s. Each event
        // carries its time, as a real one does: a view that has never been pressed
        // has no clock of its own and takes an event without time as no time passed,
        // which moves nothing.
        size_t most = 0;
        // The passes wait between their steps as the program's event loop does,
        // asleep until the next event: a spinning wait keeps a core busy, which the
        // render thread and the software rasteriser's threads of this machine miss,
        // and it hides how long the GUI thread itself works. Its processor time in
        // a pass hardly grows when other programs share the machine.
        // The other threads' time: the render thread's, the rasteriser's, the
        // workers'.
        double cpuFrom = 0;
        ThreadTimes othersFrom;
        const auto begin = [&](const QString &pass) {
            mark(layoutName + QLatin1Char(' ') + pass);
            most = 0;
            stalls.take();
            frames.start();
            cpuFrom = lmcBenchThreadCpuMs();
            othersFrom = threadTimes();
        };
        const auto end = [&](const QString &pass) {
            const double cpu = lmcBenchThreadCpuMs() - cpuFrom;
            const ThreadTimes others = threadTimes();
            std::printf("%s %s: longest GUI stall %.1f ms, most tiles alive %zu, GUI thread busy %.0f ms, render thread %.0f ms, "
                        "rasteriser %.0f ms, other threads %.0f ms\n",
                        qPrintable(layoutName), qPrintable(pass), stalls.take(), most, cpu, others.render - othersFrom.render,
                        others.rasteriser - othersFrom.rasteriser, others.others - othersFrom.others);
        };
        if(passes.contains(QStringLiteral("wheel"))) {
            begin(QStringLiteral("wheel"));
            const QPointF at(640, 400);
            int events = 0;
            QElapsedTimer wheelClock;
            wheelClock.start();
            const quint64 wheelStart = quint64(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
            // to within a pixel and a half: a grid whose rows are not whole pixels can rest a pixel short of its end
            while(layout->property("contentY").toDouble() < layout->property("contentHeight").toDouble() - layout->height() - 1.5
                  && wheelClock.elapsed() < 120000) {
                QWheelEvent ev(at, window->mapToGlobal(at), QPoint(), QPoint(0, -1200), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                ev.setTimestamp(wheelStart + quint64(wheelClock.elapsed()));
                QCoreApplication::sendEvent(window, &ev);
                ++events;
                lmcBenchIdle(16);
                most = std::max(most, entriesOf(layout).size());
            }
            // a view short of its end after 120 s is stuck: the frames of its last events are no figures of scrolling
            if(layout->property("contentY").toDouble() < layout->property("contentHeight").toDouble() - layout->height() - 1.5)
                lmcBenchFail(QStringLiteral("%1: the view did not reach its end by the wheel in 120 s (%2 events, at %3 of %4 px)")
                                 .arg(layoutName).arg(events).arg(layout->property("contentY").toDouble(), 0, 'f', 0)
                                 .arg(layout->property("contentHeight").toDouble() - layout->height(), 0, 'f', 0));
            frames.print(layoutName + QStringLiteral(" wheel (%1 events in %4 s, reached %2 of %3 px)").arg(events)
                                          .arg(layout->property("contentY").toDouble(), 0, 'f', 0)
                                          .arg(layout->property("contentHeight").toDouble() - layout->height(), 0, 'f', 0)
                                          .arg(double(wheelClock.elapsed()) / 1000.0, 0, 'f', 1));
            end(QStringLiteral("wheel"));
        }

        // the window narrowed and widened again, a step a frame: from 10 columns to 7
        // and back at the default zoom
        if(passes.contains(QStringLiteral("resizing"))) {
            begin(QStringLiteral("resizing"));
            for(int step = 0; step < 120; ++step) {
                window->setWidth(1280 - 6 * (step < 60 ? step : 120 - step));
                lmcBenchIdle(16);
                most = std::max(most, entriesOf(layout).size());
            }
            lmcBenchIdle(500);
            frames.print(layoutName + QStringLiteral(" resizing"));
            end(QStringLiteral("resizing"));
        }

        // one step to a width with fewer columns, then back, each followed by a rest:
        // the layout over the new number of columns
        if(passes.contains(QStringLiteral("columns"))) {
            begin(QStringLiteral("new column count"));
            for(const int w : {1000, 1280}) {
                window->setWidth(w);
                for(int t = 0; t < 40; ++t) {
                    lmcBenchIdle(16);
                    most = std::max(most, entriesOf(layout).size());
                }
            }
            frames.print(layoutName + QStringLiteral(" new column count"));
            end(QStringLiteral("new column count"));
        }
    }
    ticker.stop();
    return 0;
}
