// The settings manager: the window's first frame, then the manager's first frame after
// the request "__settings" sends (in the window, then in a window of its own), each
// repeated; then every listed page in turn by Ctrl+Tab and Ctrl+Down as key events, 4
// a second for 10 s, while a 60 Hz ticker keeps frames coming and a 5 ms timer measures
// the longest stall of the GUI thread; with 40 imported colour profiles, then the
// image-processing and metadata pages opened and their filters typed into key by key;
// last, in the main window on a folder of pictures with the thumbnail bar held visible,
// the size slider of "Image" dragged by the mouse across its range and back under
// auto-save, the bar laying its tiles out anew at every stored size. Each page step
// tells how long the page took to be made, how long the deletions it left to the event
// loop took (the page before, where it goes at once) and how long the script engine
// collected garbage within it; the median time to make each page follows. Goals: first
// frames within 300 ms, no stall over 50 ms. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsmanager [repeats]
// (0 repeats: the page steps and the slider only)
#include "../../tests/helpers/lmc_iccprofile.h"
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "header/lmc_configfiles.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchticker.h"
#include "../helpers/lmc_benchfolder.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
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
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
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
    QEventLoop loop;
    QObject::connect(w, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return double(start.nsecsElapsed()) / 1e6;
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

// the type of the page the manager shows, without the engine's suffix
QString shownPage(QObject *root) {
    QObject *manager = findType(root, "LMSettingsManager_QML");
    QObject *loader = manager ? manager->property("settings_loader").value<QObject *>() : nullptr;
    QObject *page = loader ? loader->property("item").value<QObject *>() : nullptr;
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : QStringLiteral("(none)");
}


// A drag of the mouse's left button on a window from `from` to `to` in `moves` moves,
// one a frame; `each` runs after every move has been handled.
void drag(QQuickWindow *w, QPointF from, QPointF to, int moves, const std::function<void()> &each) {
    QTest::mousePress(w, Qt::LeftButton, {}, from.toPoint());
    for(int i = 1; i <= moves; ++i) {
        QTest::mouseMove(w, (from + (to - from) * (double(i) / moves)).toPoint());
        each();
        lmcBenchWaitFor([]() { return false; }, 16);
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
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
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
    lmcBenchWaitFor([&]() {
        strip = window->findChild<QQuickItem *>(QStringLiteral("thumbnailsstrip"));
        return strip != nullptr && strip->property("count").toInt() == 1000;
    }, 60000);
    if(strip == nullptr) {
        std::printf("no thumbnail strip\n");
        return 1;
    }
    // the hub is built after the window's first frames: ask until the page is there
    QQuickItem *slider = nullptr;
    QElapsedTimer asking;
    asking.start();
    lmcBenchWaitFor([&]() {
        if(asking.elapsed() > 1000) {
            QMetaObject::invokeMethod(access.get(), "openAt", Q_ARG(QVariant, 2), Q_ARG(QVariant, QStringLiteral("imag")));
            asking.restart();
        }
        QObject *size = findNamed(window->contentItem(), QStringLiteral("thumb_size"));
        slider = size ? qobject_cast<QQuickItem *>(findType(size, "LMSlider_QML")) : nullptr;
        return slider != nullptr && slider->isVisible() && slider->width() > 0;
    }, 30000);
    if(slider == nullptr) {
        std::printf("no size slider on the page \"Image\"\n");
        return 1;
    }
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
    const auto note = [&]() { stored.insert(sets->property("thumbnailsSize").toInt()); };
    stalls.take();
    frames.start();
    g_gcMicros = 0;
    g_gcRuns = 0;
    drag(slider->window(), handle, left, 20, note);
    drag(slider->window(), left, right, 150, note);
    drag(slider->window(), right, left, 150, note);
    lmcBenchWaitFor([]() { return false; }, 500);
    const double longest = stalls.take();
    frames.print(QStringLiteral("size slider dragged across its range and back under auto-save"));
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
    for(int i = 0; i < 40; ++i)
        lmcWriteIccProfile(LMCConfigFiles::get().iccProfilesDir(), QStringLiteral("bench%1").arg(i), QStringLiteral("Bench profile %1").arg(i));
    LMCScriptsColorProfiles::get().loadColorProfileInfo();

    std::vector<double> windowFirst, inWindow, poppedOut;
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
                lmcBenchWaitFor([&]() {
                    for(QWindow *w : QGuiApplication::topLevelWindows())
                        if(w != h.window && w->isVisible())
                            shown = qobject_cast<QQuickWindow *>(w);
                    return shown != h.window;
                }, 10000);
            }
            (popout ? poppedOut : inWindow).push_back(untilFrame(shown, m));
            h.call("key", int(Qt::Key_Escape), 0);
            lmcBenchWaitFor([&h]() { return !h.isOpen(); }, 5000);
            h.call("setPopout", false);
        }
    }
    // no repeats: the page steps and the slider only
    if(repeats > 0) {
        std::printf("window's first frame: median %.1f ms\n", median(windowFirst));
        std::printf("manager's first frame after the request, in the window: median %.1f ms (max %.1f)\n", median(inWindow),
                    *std::max_element(inWindow.begin(), inWindow.end()));
        std::printf("manager's first frame after the request, own window: median %.1f ms (max %.1f)\n", median(poppedOut),
                    *std::max_element(poppedOut.begin(), poppedOut.end()));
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
        lmcBenchWaitFor([]() { return false; }, 500);
        recording = true;
        QElapsedTimer run;
        run.start();
        int steps = 0;
        // each step's longest stall, the time its key took (the page made at once), the
        // deletions it left to the event loop (the page before, if let go of at once),
        // the garbage collection within the step, and the pages it left and made
        struct Step {
            double stall, made, gone, gc;
            QString from, page;
        };
        std::vector<Step> perPage;
        while(run.elapsed() < 10000) {
            const bool sub = (steps % 3) != 2;
            stepStall = 0;
            g_gcMicros = 0;
            const QString from = shownPage(h.root);
            QElapsedTimer made;
            made.start();
            h.call("key", int(sub ? Qt::Key_Tab : Qt::Key_Down), int(Qt::ControlModifier));
            const double madeMs = double(made.nsecsElapsed()) / 1e6;
            // the first round of the wait below, with its deletions timed
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            made.restart();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double goneMs = double(made.nsecsElapsed()) / 1e6;
            ++steps;
            lmcBenchWaitFor([]() { return false; }, 250);
            perPage.push_back({stepStall, madeMs, goneMs, g_gcMicros / 1000.0, from, shownPage(h.root)});
        }
        recording = false;
        std::printf("%d page steps in 10 s: frame times median %.1f ms, max %.1f ms; longest GUI-thread stall %.1f ms\n", steps,
                    median(frames), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), longestStall);
        std::sort(perPage.begin(), perPage.end(), [](const Step &a, const Step &b) { return a.stall > b.stall; });
        std::printf("longest stalls by the page a step made (stall / key handled / deletions left at once / garbage collection):\n");
        for(size_t i = 0; i < perPage.size() && i < 10; ++i)
            std::printf("  %s (from %s) %.0f / %.0f / %.0f / %.0f ms\n", qPrintable(perPage[i].page), qPrintable(perPage[i].from),
                        perPage[i].stall, perPage[i].made, perPage[i].gone, perPage[i].gc);
        // less at the mercy of other processes than a stall: the work of one event
        std::map<QString, std::vector<double>> madeBy;
        for(const Step &s : perPage)
            madeBy[s.page].push_back(s.made);
        std::vector<std::pair<double, QString>> byMedian;
        for(const auto &[page, times] : madeBy)
            byMedian.push_back({median(times), page});
        std::sort(byMedian.rbegin(), byMedian.rend());
        std::printf("key handled (the page made), median per page:");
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
            lmcBenchWaitFor([&h]() { return !h.isOpen(); }, 5000);
            lmcBenchWaitFor([]() { return false; }, 300);
            longestStall = 0;
            frames.clear();
            lastTick = -1;
            recording = true;
            h.call("openAt", f.category, QString::fromLatin1(f.page));
            QObject *field = nullptr;
            lmcBenchWaitFor([&]() { return (field = findNamed(h.root, QString::fromLatin1(f.field))) != nullptr; }, 5000);
            lmcBenchWaitFor([]() { return false; }, 500);
            const double opening = longestStall;
            longestStall = 0;
            if(field == nullptr) {
                std::printf("page %s: no field %s\n", f.page, f.field);
                return 1;
            }
            // one key at a time, as the field's text grows under typing
            for(int i = 1; i <= f.typed.size(); ++i) {
                field->setProperty("text", f.typed.left(i));
                lmcBenchWaitFor([]() { return false; }, 120);
            }
            lmcBenchWaitFor([]() { return false; }, 500);
            recording = false;
            std::printf("page %s (%lld profiles): longest GUI-thread stall %.1f ms while it opens, %.1f ms while \"%s\" is typed (now \"%s\")\n",
                        f.page, qlonglong(LMCScriptsColorProfiles::get().getColorProfiles().size()), opening, longestStall,
                        qPrintable(f.typed), qPrintable(field->property("text").toString()));
        }
    }
    return dragSizeSlider(tmp.path());
}
