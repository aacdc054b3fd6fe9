// The file formats page on the real loading plug-ins, in a window with a 60 Hz ticker:
// the time from making the page until every format is listed and drawn (repeated),
// then the longest GUI-thread stall while typing into either filter and clearing it,
// scrolling the list, clicking cells, and the time of each broadcast (everything, a
// category, a plug-in). Goals: listed within 500 ms, no stall over 50 ms, broadcasts
// within 500 ms. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_filetypes [repeats]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchticker.h"
#include "images/provider/lmc_providersvg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// the next frame of the window; none in 10 s ends the benchmark
void nextFrame(QQuickWindow *w) { lmcBenchNextFrame(w, 10000, QStringLiteral("a frame of the file types page's window")); }

struct Host {
    QQmlEngine engine;
    QObject *root = nullptr;
    QQuickWindow *window = nullptr;

    bool make() {
        engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Lumento\n"
                  "Window { width: 1600; height: 1000; visible: true; color: \"black\"\n"
                  "  property Item page: null\n"
                  "  Component { id: comp; LMSettingsFiletypesList { width: 1400; availableHeight: 950 } }\n"
                  "  function make() { page = comp.createObject(contentItem) }\n"
                  "  function drop() { page.destroy(); page = null } }",
                  QUrl());
        root = c.create();
        if(root == nullptr) {
            std::printf("the window did not load: %s\n", qPrintable(c.errorString()));
            return false;
        }
        window = qobject_cast<QQuickWindow *>(root);
        return true;
    }
    QObject *page() const { return root->property("page").value<QObject *>(); }
    QObject *child(const char *name) const { return page()->findChild<QObject *>(QString::fromLatin1(name)); }
    ~Host() { delete root; }
};

// runs step n times, a frame apart, and gives the longest stall around them
double stallOf(QQuickWindow *w, int n, const std::function<void(int)> &step) {
    LMCBenchStallWatch watch;
    lmcBenchIdle(200);
    watch.take();
    for(int i = 0; i < n; ++i) {
        step(i);
        nextFrame(w);
        lmcBenchIdle(30);
    }
    lmcBenchIdle(100);
    return watch.take();
}

} // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    lmcRestoreQuickTestConnections(tmp.path());

    Host h;
    if(!h.make())
        return 1;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, h.window, [&h]() { h.window->update(); });
    ticker.start();
    nextFrame(h.window);

    std::vector<double> listed;
    for(int r = 0; r < repeats; ++r) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(h.root, "make");
        nextFrame(h.window);
        listed.push_back(double(t.nsecsElapsed()) / 1e6);
        if(r + 1 < repeats) {
            QMetaObject::invokeMethod(h.root, "drop");
            lmcBenchIdle(200);
        }
    }
    const int rows = h.page()->property("rows").toList().size();
    std::printf("%d formats listed and drawn after making the page: median %.1f ms, max %.1f ms\n", rows, lmcBenchPercentile(listed, 0.5),
                lmcBenchPercentile(listed, 1));

    QObject *desc = h.child("descfilter");
    QObject *plugin = h.child("pluginfilter");
    const QString typed = QStringLiteral("portable network");
    for(QObject *field : {desc, plugin}) {
        const QString text = field == desc ? typed : QStringLiteral("magick");
        const double typing = stallOf(h.window, int(text.size()), [&](int i) { field->setProperty("text", text.left(i + 1)); });
        const double clearing = stallOf(h.window, 1, [&](int) { field->setProperty("text", QString()); });
        std::printf("%s filter: longest stall typing %.1f ms, clearing %.1f ms\n", field == desc ? "description" : "plug-in", typing, clearing);
    }

    QObject *list = h.child("formatlist");
    const double contentHeight = list->property("contentHeight").toDouble();
    const double scrolling = stallOf(h.window, 60, [&](int i) { list->setProperty("contentY", contentHeight * (i % 30) / 30.0); });
    std::printf("scrolling the list: longest stall %.1f ms\n", scrolling);

    const double clicking = stallOf(h.window, 40, [&](int i) {
        QMetaObject::invokeMethod(h.page(), "toggleCell", Q_ARG(QVariant, i % rows), Q_ARG(QVariant, 0));
    });
    std::printf("clicking cells: longest stall %.1f ms\n", clicking);

    const auto broadcast = [&](const char *what, const std::function<void()> &send) {
        QElapsedTimer t;
        LMCBenchStallWatch watch;
        lmcBenchIdle(100);
        watch.take();
        t.start();
        send();
        nextFrame(h.window);
        const double took = double(t.nsecsElapsed()) / 1e6;
        lmcBenchIdle(100);
        std::printf("%s: until drawn %.1f ms, longest stall %.1f ms\n", what, took, watch.take());
    };
    broadcast("enable everything", [&]() { QMetaObject::invokeMethod(h.page(), "enableEverything"); });
    broadcast("category images off", [&]() {
        QMetaObject::invokeMethod(h.page(), "setEnableCategory", Q_ARG(QString, QStringLiteral("image")), Q_ARG(bool, false));
    });
    broadcast("plug-in ImageMagick on", [&]() {
        QMetaObject::invokeMethod(h.page(), "setEnablePlugin", Q_ARG(QString, QStringLiteral("ImageMagick")), Q_ARG(bool, true));
    });
    // the staged edits are dropped: nothing is written
    QMetaObject::invokeMethod(h.root, "drop");
    return 0;
}
