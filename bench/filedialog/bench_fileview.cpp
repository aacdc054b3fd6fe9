// The file dialog's entries on a folder of 10,000 generated pictures, in a window of
// their own: the grid and then the list (a) scrolled from end to end by wheel events,
// (b) walked with Down held for 5 s (30 presses a second). A 60 Hz ticker keeps frames
// coming, so a blocked GUI thread shows as a long frame; a 1 ms timer measures the
// longest stall of the GUI thread. Prints frame-time median, p99 and maximum, the
// longest stall, the most cells alive at once, the thumbnail requests started and
// cancelled, the image-count requests and the time to the first painted cells.
// Run under xvfb-run (xcb): xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_filedialog [count]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsfiledialogqml.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchlog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

struct ThumbStats {
    QMutex mutex;
    int started = 0;
    int withImage = 0;
    int cancelled = 0;
};
ThumbStats g_stats;

class CountingProviderThumb : public LMCAsyncImageProviderThumb {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override {
        QQuickImageResponse *r = LMCAsyncImageProviderThumb::requestImageResponse(id, requestedSize);
        {
            QMutexLocker lock(&g_stats.mutex);
            ++g_stats.started;
        }
        QObject::connect(r, &QQuickImageResponse::finished, r, [r]() {
            QQuickTextureFactory *f = r->textureFactory();
            const bool empty = f == nullptr || f->textureSize().isEmpty();
            delete f;
            QMutexLocker lock(&g_stats.mutex);
            ++(empty ? g_stats.cancelled : g_stats.withImage);
        }, Qt::DirectConnection);
        return r;
    }
};

// the cells of the layout: the delegates below its content item
int cellsAlive(QQuickItem *layout) {
    QQuickItem *content = qvariant_cast<QQuickItem *>(layout->property("contentItem"));
    int n = 0;
    if(content != nullptr)
        for(QQuickItem *c : content->childItems())
            if(c->property("modelData").isValid())
                ++n;
    return n;
}

void makeFolder(const QString &dir, int count) {
    QDir().mkpath(dir);
    QImage img(160, 120, QImage::Format_RGB32);
    for(int i = 0; i < count; ++i) {
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + (i * 13) % 180));
        img.save(QStringLiteral("%1/img%2.png").arg(dir).arg(i, 5, 10, QLatin1Char('0')), "PNG", 100);
    }
}

void printStats(const char *what, int maxCells, double stall, int counts) {
    QMutexLocker lock(&g_stats.mutex);
    std::printf("%s: longest GUI stall %.1f ms; most cells alive %d; thumbnail requests started %d, finished %d, cancelled %d;"
                " image-count requests %d\n", what, stall, maxCells, g_stats.started, g_stats.withImage, g_stats.cancelled, counts);
    g_stats.started = g_stats.withImage = g_stats.cancelled = 0;
}

} // namespace

int main(int argc, char **argv) {
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    // lines as they come, also into a file
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
    engine.addImageProvider(QStringLiteral("thumb"), new CountingProviderThumb);
    engine.addImageProvider(QStringLiteral("folderthumb"), new LMCAsyncImageProviderFolderThumb);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\n"
              "Window { width: 1280; height: 800; color: palette.base\n"
              "  property var m: LMCFileFolderModel; property var s: LMCSettings; property var d: LMCScriptsFileDialog\n"
              "  property alias view: fv\n"
              "  LMFileView { id: fv; anchors.fill: parent } }",
              QUrl());
    auto *window = qobject_cast<QQuickWindow *>(c.create());
    if(window == nullptr) {
        std::printf("the window did not load: %s\n", qPrintable(c.errorString()));
        return 1;
    }
    QObject *model = qvariant_cast<QObject *>(window->property("m"));
    QObject *sets = qvariant_cast<QObject *>(window->property("s"));
    auto *dialog = qvariant_cast<QObject *>(window->property("d"));
    QQuickItem *view = qvariant_cast<QQuickItem *>(window->property("view"));
    int counts = 0;
    // every count request goes through the facade's method; its answers are counted
    QObject::connect(qobject_cast<LMCScriptsFileDialogQML *>(dialog), &LMCScriptsFileDialogQML::figuredOutNumberOfFilesInFolder,
                     [&counts]() { ++counts; });
    sets->setProperty("filedialogLayout", QStringLiteral("grid"));
    sets->setProperty("generalDisableAllAnimations", true);
    window->show();

    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(window, frames);
    LMCBenchStallWatch stalls;

    for(const QString layoutName : {QStringLiteral("grid"), QStringLiteral("list")}) {
        sets->setProperty("filedialogLayout", layoutName);
        QElapsedTimer first;
        first.start();
        // a new folder each time, so that the layout starts from nothing
        model->setProperty("folderFileDialog", QString());
        lmcBenchSpin(200);
        model->setProperty("folderFileDialog", folder);
        QQuickItem *layout = nullptr;
        if(!lmcBenchWaitFor([&]() {
               layout = qvariant_cast<QQuickItem *>(qvariant_cast<QObject *>(view->property("layoutHost"))->property("item"));
               return layout != nullptr && layout->property("count").toInt() == count;
           }, 60000))
            lmcBenchFail(QStringLiteral("timed out after 60000 ms waiting for the %1 entries in the %2").arg(count).arg(layoutName));
        // the first painted cells: every cell on screen has its picture
        lmcBenchRequire([&]() {
            QQuickItem *content = qvariant_cast<QQuickItem *>(layout->property("contentItem"));
            int ready = 0, seen = 0;
            for(QQuickItem *cell : content->childItems()) {
                if(!cell->property("modelData").isValid() || cell->y() > layout->height())
                    continue;
                ++seen;
                for(QQuickItem *part : cell->childItems())
                    if(part->property("myIndex").isValid() && part->property("status").isValid() && part->property("status").toInt() == 1)
                        ++ready;
            }
            return seen > 0 && ready == seen;
        }, 60000, layoutName + QStringLiteral(": the pictures of the cells on screen"));
        std::printf("%s: first painted cells after %lld ms\n", qPrintable(layoutName), first.elapsed());
        printStats(qPrintable(layoutName + QStringLiteral(" start")), cellsAlive(layout), stalls.take(), counts);
        counts = 0;
        lmcBenchSpin(300);

        // (a) end to end by wheel events, 60 a second
        int maxCells = 0;
        stalls.take();
        frames.start();
        const QPointF at(640, 400);
        const double end = layout->property("contentHeight").toDouble() - layout->height();
        int events = 0;
        QElapsedTimer scroll, still;
        scroll.start();
        still.start();
        double lastY = layout->property("contentY").toDouble();
        // to within a pixel and a half: a grid whose rows are not whole pixels can rest a
        // pixel short of its end. The wheel flicks the list at a bounded speed, so its end
        // is minutes away; a view that has not moved for 2 s is stuck, and its figures
        // would be those of events that move nothing.
        while(layout->property("contentY").toDouble() < end - 1.5) {
            QWheelEvent ev(at, window->mapToGlobal(at), QPoint(), QPoint(0, -1200), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &ev);
            ++events;
            lmcBenchSpin(16);
            maxCells = std::max(maxCells, cellsAlive(layout));
            const double y = layout->property("contentY").toDouble();
            if(y != lastY) {
                lastY = y;
                still.restart();
            } else if(still.elapsed() > 2000) {
                lmcBenchFail(QStringLiteral("%1: the view stood still for 2 s under the wheel after %2 events (at %3 of %4 px)")
                                 .arg(layoutName).arg(events).arg(y).arg(end));
            }
        }
        frames.print(qPrintable(layoutName + QStringLiteral(" (a) wheel from end to end")));
        std::printf("%s (a): %d wheel events in %.1f s\n", qPrintable(layoutName), events, double(scroll.elapsed()) / 1000.0);
        printStats(qPrintable(layoutName + QStringLiteral(" (a)")), maxCells, stalls.take(), counts);
        counts = 0;

        // (b) Down held for 5 s from the top
        layout->setProperty("contentY", 0);
        view->setProperty("currentIndex", 0);
        lmcBenchSpin(500);
        maxCells = 0;
        stalls.take();
        frames.start();
        QElapsedTimer held;
        held.start();
        while(held.elapsed() < 5000) {
            QMetaObject::invokeMethod(view, "handleKeyEvent", Q_ARG(QVariant, int(Qt::Key_Down)), Q_ARG(QVariant, 0));
            lmcBenchSpin(33);
            maxCells = std::max(maxCells, cellsAlive(layout));
        }
        frames.print(qPrintable(layoutName + QStringLiteral(" (b) Down held for 5 s")));
        std::printf("%s (b): current entry %d\n", qPrintable(layoutName), view->property("currentIndex").toInt());
        printStats(qPrintable(layoutName + QStringLiteral(" (b)")), maxCells, stalls.take(), counts);
        counts = 0;
        std::printf("%s bound: cells on screen %.0f + cache buffer\n", qPrintable(layoutName),
                    layoutName == QLatin1String("grid") ? (1280 / 120) * (800.0 / 120 + 1) : 800.0 / 90 + 1);
    }
    ticker.stop();
    return 0;
}
