// The settings manager: the window's first frame, then the manager's first frame after
// the request "__settings" sends (in the window, then in a window of its own), each
// repeated; then every listed page in turn by Ctrl+Tab and Ctrl+Down as key events, 4
// a second for 10 s, while a 60 Hz ticker keeps frames coming and a 5 ms timer measures
// the longest stall of the GUI thread; with 40 imported colour profiles, then the
// image-processing and metadata pages opened and their filters typed into key by key.
// Goals: first frames within 300 ms, no stall over 50 ms. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsmanager [repeats]
#include "../../tests/helpers/lmc_iccprofile.h"
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "header/lmc_configfiles.h"
#include "images/provider/lmc_providersvg.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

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
    if(auto *item = qobject_cast<QQuickItem *>(o))
        for(QQuickItem *c : item->childItems())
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

} // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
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
    std::printf("window's first frame: median %.1f ms\n", median(windowFirst));
    std::printf("manager's first frame after the request, in the window: median %.1f ms (max %.1f)\n", median(inWindow),
                *std::max_element(inWindow.begin(), inWindow.end()));
    std::printf("manager's first frame after the request, own window: median %.1f ms (max %.1f)\n", median(poppedOut),
                *std::max_element(poppedOut.begin(), poppedOut.end()));

    // every listed page in turn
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
    std::vector<std::pair<double, QString>> perPage; // the longest stall of each step and the page it made
    while(run.elapsed() < 10000) {
        const bool sub = (steps % 3) != 2;
        stepStall = 0;
        h.call("key", int(sub ? Qt::Key_Tab : Qt::Key_Down), int(Qt::ControlModifier));
        ++steps;
        lmcBenchWaitFor([]() { return false; }, 250);
        perPage.emplace_back(stepStall, shownPage(h.root));
    }
    recording = false;
    std::printf("%d page steps in 10 s: frame times median %.1f ms, max %.1f ms; longest GUI-thread stall %.1f ms\n", steps,
                median(frames), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), longestStall);
    std::sort(perPage.begin(), perPage.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("longest stalls by the page a step made:");
    for(size_t i = 0; i < perPage.size() && i < 10; ++i)
        std::printf(" %s %.0f ms%s", qPrintable(perPage[i].second), perPage[i].first, i + 1 < std::min<size_t>(perPage.size(), 10) ? "," : "\n");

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
    return 0;
}
