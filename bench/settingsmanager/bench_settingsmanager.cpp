// The settings manager: the window's first frame, then the manager's first frame after
// the request "__settings" sends (in the window, then in a window of its own, beside a
// bare window of the same size as its floor), each repeated; then every listed page in
// turn by Ctrl+Tab and Ctrl+Down as key events, 4 a second for 10 s, while a 60 Hz
// ticker keeps frames coming and a 5 ms timer measures the longest stall of the GUI
// thread; with 40 imported colour profiles, then the image-processing and metadata
// pages opened and their filters typed into key by key; a bare window redrawn at 60 Hz
// as the floor of both; last, in the main window on a folder of pictures with the
// thumbnail bar held visible, the size slider of "Image" dragged by the mouse across
// its range and back under auto-save, the bar laying its tiles out anew at every stored
// size. Each page step tells how long its key took (the page is made over the frames
// after it), how long the deletions it left to the event loop took, how long the
// script engine collected garbage within it, when the page was shown, and the render
// thread's longest sync, render and swap in it; the median time per page of the key
// follows. Goals: first frames within 300 ms, no stall over 50 ms. Run under xvfb-run
// (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsmanager [repeats]
// (0 repeats: the page steps and the slider only; LMC_BENCH_PASS=slider: the slider alone)
#include "../../tests/helpers/lmc_iccprofile.h"
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "header/lmc_configfiles.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchfolder.h"
#include "images/provider/lmc_providersvg.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "other/startuphandler/lmc_databasetemplate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSet>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Microseconds the script engine spent marking and sweeping, from its statistics lines.
double g_gcMicros = 0;
int g_gcRuns = 0;

void benchLog(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
    if(ctx.category != nullptr && qstrncmp(ctx.category, "qt.qml.gc.", 10) == 0) {
        static const QRegularExpression re(QStringLiteral("^(Marked|Sweeped) object in (\\d+) us"));
        const QRegularExpressionMatch m = re.match(msg);
        if(m.hasMatch()) {
            g_gcMicros += m.captured(2).toDouble();
            if(m.captured(1) == QLatin1String("Marked"))
                ++g_gcRuns;
        }
        return;
    }
    lmcBenchQuietLog(type, ctx, msg);
}

double median(std::vector<double> v) {
    if(v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// the time until the next frame of the window after start
double untilFrame(QQuickWindow *w, const QElapsedTimer &start) {
    lmcBenchNextFrame(w, 10000, QStringLiteral("a frame of the window"));
    return double(start.nsecsElapsed()) / 1e6;
}

// The render thread's share of each frame: sync (the GUI thread blocked), render (the
// scene graph's draw calls) and swap (where the software rasteriser fills the pixels),
// the longest of each since take(). The GUI thread waits for the frame before to be
// swapped when it syncs the next one: a long swap stalls it too.
struct PhaseClock {
    QElapsedTimer clock;
    std::atomic<qint64> syncStart{0}, syncEnd{0}, renderEnd{0};
    std::atomic<qint64> maxSync{0}, maxRender{0}, maxSwap{0};

    void follow(QQuickWindow *w) {
        clock.start();
        const auto now = [this]() { return clock.nsecsElapsed(); };
        const auto keep = [](std::atomic<qint64> &m, qint64 v) {
            if(v > m.load())
                m.store(v);
        };
        QObject::connect(w, &QQuickWindow::beforeSynchronizing, w, [=, this]() { syncStart = now(); }, Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::afterSynchronizing, w, [=, this]() {
            syncEnd = now();
            keep(maxSync, syncEnd - syncStart);
        }, Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::afterRendering, w, [=, this]() {
            renderEnd = now();
            keep(maxRender, renderEnd - syncEnd);
        }, Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::frameSwapped, w, [=, this]() { keep(maxSwap, now() - renderEnd); }, Qt::DirectConnection);
    }
    // longest sync, render and swap in ms since the last take
    std::array<double, 3> take() {
        const std::array<double, 3> r{double(maxSync.exchange(0)) / 1e6, double(maxRender.exchange(0)) / 1e6, double(maxSwap.exchange(0)) / 1e6};
        return r;
    }
};

// The first frame of a bare top-level window of `size` made from QML in the running
// program: what any new window costs here before anything of ours is in it.
double bareWindowFirstFrame(QQmlEngine &engine, QSize size) {
    QQmlComponent c(&engine);
    c.setData(QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; visible: true; color: \"#202020\"\n"
                             "  Rectangle { anchors.fill: parent; anchors.margins: 20; color: \"#303030\"; radius: 5 } }")
                  .arg(size.width()).arg(size.height()).toUtf8(), QUrl());
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QObject> o(c.create());
    auto *w = qobject_cast<QQuickWindow *>(o.get());
    if(w == nullptr)
        return -1;
    return untilFrame(w, t);
}

// The floor of the page steps and the slider: a bare window of `size` with one small
// rectangle, asked for a frame at 60 Hz for `ms`, its frames and the GUI thread's
// longest stall measured as theirs are.
void bareWindowStalls(QSize size, int ms) {
    QQmlEngine engine;
    QQmlComponent c(&engine);
    c.setData(QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; visible: true; color: \"black\"\n"
                             "  Rectangle { width: 10; height: 10; color: \"red\" } }")
                  .arg(size.width()).arg(size.height()).toUtf8(), QUrl());
    std::unique_ptr<QObject> o(c.create());
    auto *w = qobject_cast<QQuickWindow *>(o.get());
    if(w == nullptr)
        return;
    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(w, frames);
    PhaseClock phases;
    phases.follow(w);
    lmcBenchIdle(500);
    LMCBenchStallWatch stalls;
    lmcBenchIdle(20);
    stalls.take();
    phases.take();
    frames.start();
    lmcBenchIdle(ms);
    const double longest = stalls.take();
    const std::array<double, 3> p = phases.take();
    frames.print(QStringLiteral("floor: a bare %1x%2 window asked for a frame at 60 Hz for %3 s").arg(size.width()).arg(size.height()).arg(ms / 1000));
    std::printf("  longest GUI-thread stall %.1f ms; the render thread's longest sync / render / swap %.0f / %.0f / %.0f ms\n", longest, p[0], p[1], p[2]);
    ticker.stop();
}

struct Host {
    QQmlEngine engine;
    QObject *root = nullptr;
    QQuickWindow *window = nullptr;

    bool make() {
        engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Lumento\n"
                  "Window { width: 1600; height: 1000; visible: true; color: \"black\"\n"
                  "  Component.onCompleted: { LMCConstants.availableWidth = width; LMCConstants.availableHeight = height }\n"
                  "  function show() { LMCNotify.loaderShow(\"SettingsManager\") }\n"
                  "  function key(k, m) { LMCNotify.loaderPassOn(\"keyEvent\", [k, m]) }\n"
                  "  function setPopout(v) { LMCSettings.interfacePopoutSettingsManager = v }\n"
                  "  function isOpen() { return LMCConstants.modalSettingsManagerOpen }\n"
                  "  function openAt(c, p) { LMCNotify.openSettingsManagerAt(c, p) }\n"
                  "  LMLoader { id: hub } }",
                  QUrl());
        root = c.create();
        if(root == nullptr) {
            std::printf("the window did not load: %s\n", qPrintable(c.errorString()));
            return false;
        }
        window = qobject_cast<QQuickWindow *>(root);
        // as the program's engine does with its window: asynchronous loaders build
        // between frames
        engine.setIncubationController(window->incubationController());
        return true;
    }
    void call(const char *f) { QMetaObject::invokeMethod(root, f); }
    void call(const char *f, const QVariant &a) { QMetaObject::invokeMethod(root, f, Q_ARG(QVariant, a)); }
    void call(const char *f, const QVariant &a, const QVariant &b) { QMetaObject::invokeMethod(root, f, Q_ARG(QVariant, a), Q_ARG(QVariant, b)); }
    bool isOpen() {
        QVariant r;
        QMetaObject::invokeMethod(root, "isOpen", Q_RETURN_ARG(QVariant, r));
        return r.toBool();
    }
    ~Host() { delete root; }
};

// the first object below `o`, through objects and items alike, that `is` picks
QObject *findFirst(QObject *o, const std::function<bool(QObject *)> &is) {
    if(o == nullptr)
        return nullptr;
    if(is(o))
        return o;
    for(QObject *c : o->children())
        if(QObject *f = findFirst(c, is))
            return f;
    // an item that is also a child object was seen above: twice at every level
    // made the search grow with the power of the tree's depth
    if(auto *item = qobject_cast<QQuickItem *>(o))
        for(QQuickItem *c : item->childItems())
            if(c->parent() != o)
                if(QObject *f = findFirst(c, is))
                    return f;
    return nullptr;
}

QObject *findNamed(QObject *o, const QString &name) {
    return findFirst(o, [&](QObject *c) { return c->objectName() == name; });
}

// by the start of its QML type's name
QObject *findType(QObject *o, const char *prefix) {
    return findFirst(o, [&](QObject *c) { return qstrncmp(c->metaObject()->className(), prefix, qstrlen(prefix)) == 0; });
}

// the manager's page holder
QObject *pageLoader(QObject *root) {
    QObject *manager = findType(root, "LMSettingsManager_QML");
    return manager ? manager->property("settings_loader").value<QObject *>() : nullptr;
}

// the type of the page the holder shows, without the engine's suffix
QString shownPage(QObject *loader) {
    QObject *page = loader ? loader->property("item").value<QObject *>() : nullptr;
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : QStringLiteral("(none)");
}


// A drag of the mouse's left button on a window from `from` to `to` in `moves` moves,
// one a frame; `each` runs after every move has been handled, with the time the move's
// event took (the slider's value, the store's write under auto-save, the bar's bindings).
void drag(QQuickWindow *w, QPointF from, QPointF to, int moves, const std::function<void(double)> &each) {
    QTest::mousePress(w, Qt::LeftButton, {}, from.toPoint());
    for(int i = 1; i <= moves; ++i) {
        QElapsedTimer handled;
        handled.start();
        QTest::mouseMove(w, (from + (to - from) * (double(i) / moves)).toPoint());
        each(double(handled.nsecsElapsed()) / 1e6);
        lmcBenchPause(16);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, to.toPoint());
}

// The main window on a folder with the bar held visible, the manager open at "Image"
// under auto-save, and its size slider dragged from end to end and back.
int dragSizeSlider(const QString &data) {
    const QString folder = data + QStringLiteral("/pictures");
    lmcBenchMakeFolder(folder, 1000);
    lmcRestoreQuickTestConnections(data);
    QQmlApplicationEngine engine;
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\nQtObject { property var k: LMCConstants; property var s: LMCSettings\n"
              "  function openAt(c, p) { LMCNotify.openSettingsManagerAt(c, p) } }",
              QUrl());
    std::unique_ptr<QObject> access(c.create());
    QObject *sets = qvariant_cast<QObject *>(access->property("s"));
    sets->setProperty("thumbnailsVisibility", 1);
    sets->setProperty("thumbnailsSize", 20);
    sets->setProperty("generalAutoSaveSettings", true);
    sets->setProperty("interfacePopoutSettingsManager", false);
    // the stored main window is small: keep the manager in it all the same
    sets->setProperty("interfacePopoutWhenWindowIsSmall", false);
    // as if the picture were named on the command line: no file dialog comes up
    qvariant_cast<QObject *>(access->property("k"))->setProperty("startupFilePath", folder + QStringLiteral("/img00000.png"));
    QQuickWindow *window = lmcBenchShowMainWindow(engine, 1600, 1000);
    if(window == nullptr)
        return 1;
    QQuickItem *strip = nullptr;
    lmcBenchRequire([&]() {
        strip = window->findChild<QQuickItem *>(QStringLiteral("thumbnailsstrip"));
        return strip != nullptr && strip->property("count").toInt() == 1000;
    }, 60000, QStringLiteral("a thumbnail strip of 1000 tiles"));
    // the hub is built after the window's first frames: ask until the page is there
    QQuickItem *slider = nullptr;
    QElapsedTimer asking;
    asking.start();
    lmcBenchRequire([&]() {
        if(asking.elapsed() > 1000) {
            QMetaObject::invokeMethod(access.get(), "openAt", Q_ARG(QVariant, 2), Q_ARG(QVariant, QStringLiteral("imag")));
            asking.restart();
        }
        QObject *size = findNamed(window->contentItem(), QStringLiteral("thumb_size"));
        slider = size ? qobject_cast<QQuickItem *>(findType(size, "LMSlider_QML")) : nullptr;
        return slider != nullptr && slider->isVisible() && slider->width() > 0;
    }, 30000, QStringLiteral("the size slider on the page \"Image\""));
    lmcBenchIdle(1500);

    LMCBenchStallWatch stalls;
    LMCBenchFrameClock frames;
    LMCBenchTicker ticker;
    ticker.follow(window, frames);
    lmcBenchIdle(300);
    // the handle's ends, inside the track
    const double pad = slider->property("leftPadding").toDouble();
    const double avail = slider->property("availableWidth").toDouble();
    const QPointF left = slider->mapToScene(QPointF(pad + 2, slider->height() / 2));
    const QPointF right = slider->mapToScene(QPointF(pad + avail - 2, slider->height() / 2));
    const QPointF handle = slider->mapToScene(QPointF(pad + avail * slider->property("visualPosition").toDouble(), slider->height() / 2));
    QSet<int> stored;
    std::vector<double> sizeMoves, otherMoves;
    int last = sets->property("thumbnailsSize").toInt();
    const auto note = [&](double ms) {
        const int now = sets->property("thumbnailsSize").toInt();
        stored.insert(now);
        // a move that stored a new size, or one that did not
        (now != last ? sizeMoves : otherMoves).push_back(ms);
        last = now;
    };
    PhaseClock phases;
    phases.follow(window);
    stalls.take();
    phases.take();
    frames.start();
    g_gcMicros = 0;
    g_gcRuns = 0;
    drag(slider->window(), handle, left, 20, note);
    drag(slider->window(), left, right, 150, note);
    drag(slider->window(), right, left, 150, note);
    lmcBenchPause(500);
    const double longest = stalls.take();
    const std::array<double, 3> longestPhases = phases.take();
    frames.print(QStringLiteral("size slider dragged across its range and back under auto-save"));
    std::printf("  a move's event handled: median %.1f ms, max %.1f ms where it stored a new size (%zu), median %.1f ms elsewhere; "
                "the render thread's longest sync / render / swap %.0f / %.0f / %.0f ms\n",
                median(sizeMoves), sizeMoves.empty() ? 0.0 : *std::max_element(sizeMoves.begin(), sizeMoves.end()), sizeMoves.size(),
                median(otherMoves), longestPhases[0], longestPhases[1], longestPhases[2]);
    std::printf("  longest GUI-thread stall %.1f ms; %lld sizes stored; garbage collected %d times, %.1f ms; tiles now %s px, %d of %d made\n",
                longest, qlonglong(stored.size()), g_gcRuns, g_gcMicros / 1000.0, qPrintable(strip->property("barS").toString()),
                int(strip->property("contentItem").value<QQuickItem *>()->childItems().size()), strip->property("count").toInt());
    ticker.stop();
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    QTemporaryDir tmp;
    qInstallMessageHandler(benchLog);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.gc.statistics.debug=true\nqt.qml.gc.allocatorStats.debug=true"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    // as start-up does: the shortcuts and context-menu databases from their templates,
    // each on its connection; without them the shortcuts fell back to a read-only copy
    // and the context menus had no entries
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    for(const auto &[name, resource, file] : {std::tuple{QStringLiteral("shortcuts"), QStringLiteral(":/shortcuts.db"), paths.shortcutsDbFile()},
                                              std::tuple{QStringLiteral("contextmenu"), QStringLiteral(":/contextmenu.db"), paths.contextMenuDbFile()}}) {
        if(!LMCDatabaseTemplate::copyCurrent(resource, file))
            std::printf("cannot make %s\n", qPrintable(file));
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name).setDatabaseName(file);
    }
    if(qEnvironmentVariable("LMC_BENCH_PASS") == QLatin1String("slider"))
        return dragSizeSlider(tmp.path());
    for(int i = 0; i < 40; ++i)
        lmcWriteIccProfile(LMCConfigFiles::get().iccProfilesDir(), QStringLiteral("bench%1").arg(i), QStringLiteral("Bench profile %1").arg(i));
    LMCScriptsColorProfiles::get().loadColorProfileInfo();

    std::vector<double> windowFirst, inWindow, poppedOut, bareWindow;
    QSize poppedSize;
    for(int r = 0; r < repeats; ++r) {
        for(const bool popout : {false, true}) {
            // an engine that went took the settings connection with it
            lmcRestoreQuickTestConnections(tmp.path());
            QElapsedTimer t;
            t.start();
            Host h;
            if(!h.make())
                return 1;
            if(!popout)
                windowFirst.push_back(untilFrame(h.window, t));
            else
                untilFrame(h.window, t);
            h.call("setPopout", popout);
            QElapsedTimer m;
            m.start();
            h.call("show");
            QQuickWindow *shown = h.window;
            if(popout) {
                lmcBenchRequire([&]() {
                    for(QWindow *w : QGuiApplication::topLevelWindows())
                        if(w != h.window && w->isVisible())
                            shown = qobject_cast<QQuickWindow *>(w);
                    return shown != h.window;
                }, 10000, QStringLiteral("the manager's own window"));
            }
            (popout ? poppedOut : inWindow).push_back(untilFrame(shown, m));
            if(popout)
                poppedSize = shown->size();
            h.call("key", int(Qt::Key_Escape), 0);
            lmcBenchRequire([&h]() { return !h.isOpen(); }, 5000, QStringLiteral("the manager closed by Escape"));
            h.call("setPopout", false);
            if(popout) {
                lmcBenchPause(200);
                bareWindow.push_back(bareWindowFirstFrame(h.engine, poppedSize));
            }
        }
    }
    // no repeats: the page steps and the slider only
    if(repeats > 0) {
        std::printf("window's first frame: median %.1f ms\n", median(windowFirst));
        std::printf("manager's first frame after the request, in the window: median %.1f ms (max %.1f)\n", median(inWindow),
                    *std::max_element(inWindow.begin(), inWindow.end()));
        std::printf("manager's first frame after the request, own window: median %.1f ms (max %.1f)\n", median(poppedOut),
                    *std::max_element(poppedOut.begin(), poppedOut.end()));
        std::printf("  floor: a bare top-level window of the same size (%dx%d) from the running program: first frame median %.1f ms (max %.1f)\n",
                    poppedSize.width(), poppedSize.height(), median(bareWindow), *std::max_element(bareWindow.begin(), bareWindow.end()));
    }

    // every listed page in turn, on an engine that goes before the main window comes
    {
        lmcRestoreQuickTestConnections(tmp.path());
        Host h;
        if(!h.make())
            return 1;
        h.call("setPopout", false);
        h.call("show");
        std::vector<double> frames;
        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = -1;
        bool recording = false;
        QObject::connect(h.window, &QQuickWindow::frameSwapped, h.window, [&]() {
            const qint64 now = clock.nsecsElapsed();
            if(recording && lastFrame >= 0)
                frames.push_back(double(now - lastFrame) / 1e6);
            lastFrame = now;
        }, Qt::DirectConnection);
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(16);
        QObject::connect(&ticker, &QTimer::timeout, h.window, [&h]() { h.window->update(); });
        ticker.start();
        double longestStall = 0;
        double stepStall = 0;
        qint64 lastTick = -1;
        QTimer stall;
        stall.setTimerType(Qt::PreciseTimer);
        stall.setInterval(5);
        QObject::connect(&stall, &QTimer::timeout, [&]() {
            const qint64 now = clock.nsecsElapsed();
            if(recording && lastTick >= 0) {
                longestStall = std::max(longestStall, double(now - lastTick) / 1e6);
                stepStall = std::max(stepStall, double(now - lastTick) / 1e6);
            }
            lastTick = now;
        });
        stall.start();
        PhaseClock phases;
        phases.follow(h.window);
        lmcBenchPause(500);
        QObject *loader = nullptr;
        lmcBenchRequire([&]() { return (loader = pageLoader(h.root)) != nullptr; }, 5000, QStringLiteral("the settings manager"));
        // The status info comes after the window's first frames, as at start-up, and
        // the software rasteriser compiles its shadow's blur when it is first drawn:
        // 150-250 ms on the render thread, once per process. Steps start after it.
        lmcBenchRequire([&]() {
            const auto *info = qobject_cast<QQuickItem *>(findType(h.window->contentItem(), "LMStatusInfoModern_QML"));
            return info != nullptr && info->isVisible() && info->opacity() == 1;
        }, 5000, QStringLiteral("the status info shown before the steps"));
        lmcBenchIdle(500);
        recording = true;
        QElapsedTimer run;
        run.start();
        int steps = 0;
        // each step's longest stall, the time its key took, the deletions it left to the
        // event loop (the page before, if let go of at once), the garbage collection
        // within the step, when the page was shown, the render thread's longest phases,
        // and the pages it left and made
        struct Step {
            double stall, made, gone, gc, ready;
            std::array<double, 3> frame;
            QString from, page;
        };
        std::vector<Step> perPage;
        while(run.elapsed() < 10000) {
            const bool sub = (steps % 3) != 2;
            stepStall = 0;
            g_gcMicros = 0;
            const QString from = shownPage(loader);
            QElapsedTimer made, fromKey;
            made.start();
            fromKey.start();
            h.call("key", int(sub ? Qt::Key_Tab : Qt::Key_Down), int(Qt::ControlModifier));
            const double madeMs = double(made.nsecsElapsed()) / 1e6;
            // the first round of the wait below, with its deletions timed
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            made.restart();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double goneMs = double(made.nsecsElapsed()) / 1e6;
            ++steps;
            // until the page asked for is shown (made over frames), within the step's 250 ms
            double readyMs = -1;
            lmcBenchPause(250, [&]() {
                if(readyMs < 0 && loader->property("item").value<QObject *>() != nullptr && shownPage(loader) != from)
                    readyMs = double(fromKey.nsecsElapsed()) / 1e6;
            });
            perPage.push_back({stepStall, madeMs, goneMs, g_gcMicros / 1000.0, readyMs, phases.take(), from, shownPage(loader)});
        }
        recording = false;
        std::printf("%d page steps in 10 s: frame times median %.1f ms, max %.1f ms; longest GUI-thread stall %.1f ms\n", steps,
                    median(frames), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), longestStall);
        std::sort(perPage.begin(), perPage.end(), [](const Step &a, const Step &b) { return a.stall > b.stall; });
        std::printf("longest stalls by the page a step made (stall / key handled / deletions left at once / garbage collection / "
                    "page shown after; the render thread's longest sync / render / swap):\n");
        for(size_t i = 0; i < perPage.size() && i < 10; ++i)
            std::printf("  %s (from %s) %.0f / %.0f / %.0f / %.0f / %.0f ms; %.0f / %.0f / %.0f ms\n", qPrintable(perPage[i].page),
                        qPrintable(perPage[i].from), perPage[i].stall, perPage[i].made, perPage[i].gone, perPage[i].gc, perPage[i].ready,
                        perPage[i].frame[0], perPage[i].frame[1], perPage[i].frame[2]);
        std::vector<double> readies, swaps;
        for(const Step &s : perPage) {
            readies.push_back(s.ready);
            swaps.push_back(s.frame[2]);
        }
        std::printf("page shown after the key: median %.0f ms, max %.0f ms (-1: not within the step); longest swap per step: median %.0f ms\n",
                    median(readies), *std::max_element(readies.begin(), readies.end()), median(swaps));
        // each page's longest step, "(none)" for steps that ended before their page showed
        std::map<QString, double> longestBy;
        for(const Step &s : perPage)
            longestBy[s.page] = std::max(longestBy[s.page], s.stall);
        std::printf("longest stall per page shown:");
        for(const auto &[page, ms] : longestBy)
            std::printf(" %s %.0f;", qPrintable(page.startsWith(QLatin1String("LMSettings")) ? page.mid(10) : page), ms);
        std::printf("\n");
        // less at the mercy of other processes than a stall: the work of one event
        std::map<QString, std::vector<double>> madeBy;
        for(const Step &s : perPage)
            madeBy[s.page].push_back(s.made);
        std::vector<std::pair<double, QString>> byMedian;
        for(const auto &[page, times] : madeBy)
            byMedian.push_back({median(times), page});
        std::sort(byMedian.rbegin(), byMedian.rend());
        std::printf("key handled, median per page:");
        for(const auto &[ms, page] : byMedian)
            std::printf(" %s %.0f;", qPrintable(page.mid(10)), ms);
        std::printf("\n");

        // a page with a filter opened, then its filter typed into key by key
        struct Filtered {
            int category;
            const char *page;
            const char *field;
            QString typed;
        };
        const Filtered filtered[] = {{1, "impr", "color_filter", QStringLiteral("bench profile 3")},
                                     {1, "meta", "labels_filter", QStringLiteral("focal length")}};
        for(const Filtered &f : filtered) {
            // a request for a page waits for the open manager to close
            h.call("key", int(Qt::Key_Escape), 0);
            lmcBenchRequire([&h]() { return !h.isOpen(); }, 5000, QStringLiteral("the manager closed by Escape"));
            lmcBenchPause(300);
            longestStall = 0;
            frames.clear();
            lastTick = -1;
            recording = true;
            h.call("openAt", f.category, QString::fromLatin1(f.page));
            QObject *field = nullptr;
            lmcBenchRequire([&]() { return (field = findNamed(h.root, QString::fromLatin1(f.field))) != nullptr; }, 5000,
                            QStringLiteral("the field %1 of the page %2").arg(QString::fromLatin1(f.field), QString::fromLatin1(f.page)));
            lmcBenchPause(500);
            const double opening = longestStall;
            longestStall = 0;
            // one key at a time, as the field's text grows under typing
            for(int i = 1; i <= f.typed.size(); ++i) {
                field->setProperty("text", f.typed.left(i));
                lmcBenchPause(120);
            }
            lmcBenchPause(500);
            recording = false;
            std::printf("page %s (%lld profiles): longest GUI-thread stall %.1f ms while it opens, %.1f ms while \"%s\" is typed (now \"%s\")\n",
                        f.page, qlonglong(LMCScriptsColorProfiles::get().getColorProfiles().size()), opening, longestStall,
                        qPrintable(f.typed), qPrintable(field->property("text").toString()));
        }
    }
    bareWindowStalls(QSize(1600, 1000), 5000);
    return dragSizeSlider(tmp.path());
}
