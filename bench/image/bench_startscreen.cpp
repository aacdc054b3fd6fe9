// The start screen over the window background at 1920x1080 for 10 s, then 50 resize
// steps of the window, 20 a second. Prints the frame times (median, p99, maximum), the
// longest stall of the GUI thread (gaps of a 5 ms ticker) and how often all animations
// restarted per resize step and per size the window took. Goals: p99 under 33 ms, no stall over 50 ms, one restart a
// step. Run under xvfb-run (xcb): xvfb-run -a -s "-screen 0 1920x1080x24"
// build/bench/bench_startscreen
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "../helpers/lmc_benchlog.h"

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
#include <vector>

// The QML module is linked in as a static plugin; without this line the import of Lumento in the
// component below would not resolve.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Keeps the event loop turning instead of sleeping, so timers, resizes and frames go on meanwhile.
// A slow handler can make it return later than ms.
void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while(t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

// Takes a copy because it sorts: the caller's samples stay in the order they came.
void printTimes(const char *what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if(v.empty()) {
        std::printf("%s: nothing measured\n", what);
        return;
    }
    // The cast cuts the index down: 250 samples give 247.5, so v[247], and the min keeps it inside
    // the vector. With an even count the median is the upper of the two middle values.
    const double p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    std::printf("%s: %zu samples, median %.1f ms, p99 %.1f ms, max %.1f ms\n", what, v.size(), v[v.size() / 2], p99, v.back());
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    // Has to be set before the first QQuickWindow is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\n"
              "Window {\n"
              "  width: 1920; height: 1080; color: 'transparent'\n"
              "  property alias screen: bgmsg\n"
              "  Binding { target: LMCConstants; property: 'availableWidth'; value: width }\n"
              "  Binding { target: LMCConstants; property: 'availableHeight'; value: height }\n"
              "  Component.onCompleted: LMGlobalItems.rootWindow = this\n"
              "  LMMainWindowBackgroundModern {}\n"
              "  LMBackgroundMessageModern { id: bgmsg }\n"
              "}\n",
              QUrl(QStringLiteral("bench_startscreen.qml")));
    // Null when the QML has errors and also when its root is no window. The object has no parent,
    // so main has to delete it.
    auto *window = qobject_cast<QQuickWindow *>(c.create());
    if(window == nullptr) {
        std::printf("the start screen did not load: %s\n", qPrintable(c.errorString()));
        return 1;
    }
    QObject *screen = qvariant_cast<QObject *>(window->property("screen"));
    window->show();

    QElapsedTimer clock;
    clock.start();
    std::vector<double> frames, stalls;
    // -1 means no earlier stamp: the next event then only sets the stamp and adds no sample.
    qint64 lastFrame = -1, lastTick = -1;
    bool recording = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if(recording && lastFrame >= 0)
            frames.push_back(double(now - lastFrame) / 1e6);
        lastFrame = now;
    }, Qt::DirectConnection);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    // Missed timeouts are not made up for, so a GUI thread held for 60 ms shows as one gap of
    // about 60 ms among gaps of about 5 ms.
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if(recording && lastTick >= 0)
            stalls.push_back(double(now - lastTick) / 1e6);
        lastTick = now;
    });
    ticker.start();
    // Warm-up: the stamps are kept up to date but nothing is recorded, which leaves loading and
    // the first frames out of the figures.
    runFor(1000);

    recording = true;
    runFor(10000);
    recording = false;
    printTimes("start screen 10 s, frame time", frames);
    printTimes("start screen 10 s, GUI thread gaps", stalls);

    frames.clear();
    stalls.clear();
    // Otherwise the first sample of the resize phase would include the time spent printing.
    lastFrame = lastTick = -1;
    recording = true;
    // the size reaches the window when the X server answers, sometimes a step late
    int sizeChanges = 0;
    QObject::connect(window, &QWindow::widthChanged, [&]() { ++sizeChanges; });
    const int restartsBefore = screen->property("restartCount").toInt();
    int once = 0, other = 0;
    QList<int> counts;
    for(int i = 0; i < 50; ++i) {
        const int before = screen->property("restartCount").toInt();
        // Goes from 1910x1074 in the first step to 1420x780 in the last. Width and height change
        // together, so counting width changes is enough.
        window->resize(1920 - 10 * (i + 1), 1080 - 6 * (i + 1));
        runFor(50);
        // A restart counts for the step in whose 50 ms it happens. A late one can give 0 here and
        // 2 in the next step, and both then land in other.
        const int restarts = screen->property("restartCount").toInt() - before;
        (restarts == 1 ? once : other) += 1;
        counts << restarts;
    }
    // What arrives after the last step still enters the totals below, but no step's count.
    runFor(500);
    recording = false;
    std::printf("window size changes %d, restarts %d\n", sizeChanges, screen->property("restartCount").toInt() - restartsBefore);
    printTimes("50 resize steps, frame time", frames);
    printTimes("50 resize steps, GUI thread gaps", stalls);
    QStringList seen;
    for(int n : counts)
        seen << QString::number(n);
    std::printf("resize steps with exactly one restart: %d of 50 (%d with another count); per step: %s\n", once, other,
                qPrintable(seen.join(QLatin1Char(' '))));
    // The window has to go before the engine, which is destroyed when main returns.
    delete window;
    return 0;
}
