// The settings manager: the window's first frame, then the manager's first frame after
// the request "__settings" sends (in the window, then in a window of its own), each
// repeated; then every listed page in turn by Ctrl+Tab and Ctrl+Down as key events, 4
// a second for 10 s, while a 60 Hz ticker keeps frames coming and a 5 ms timer measures
// the longest stall of the GUI thread; with 40 imported colour profiles, then the
// image-processing and metadata pages opened and their filters typed into key by key;
// last, in the main window with the thumbnail bar held visible on a folder, the
// thumbnails pages opened one after the other and the size slider dragged across its
// range under auto-save, the bar re-laying out its tiles at every step.
// Goals: first frames within 300 ms, no stall over 50 ms. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsmanager [repeats] [sync]
#include "../../tests/helpers/lmc_iccprofile.h"
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "header/lmc_configfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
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

// every loader loads at once, as before pages were made over several frames
bool g_sync = false;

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
        // as the program's engine does for its main window: asynchronous loaders are
        // spread over this window's frames; "sync" leaves it out, and they load at once
        if(!g_sync)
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

// the manager's page loader below `root`
QObject *pageLoader(QObject *root) {
    QObject *manager = findType(root, "LMSettingsManager_QML");
    return manager ? manager->property("settings_loader").value<QObject *>() : nullptr;
}

// the page loader's page once it is whole
QObject *readyPage(QObject *loader) {
    // Loader.Ready
    return loader && loader->property("status").toInt() == 1 ? loader->property("item").value<QObject *>() : nullptr;
}

// the type of the page the manager shows, without the engine's suffix
QString shownPage(QObject *loader) {
    QObject *page = readyPage(loader);
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : QStringLiteral("(none)");
}

// The longest stall of the GUI thread (a 5 ms timer that comes late) and the frame
// intervals of a window kept drawing at 60 Hz, while recording.
struct StallMeter {
    QElapsedTimer clock;
    QTimer ticker;
    QTimer timer;
    qint64 lastTick = -1;
    qint64 lastFrame = -1;
    bool recording = false;
    double longest = 0;
    std::vector<double> frames;
    QMetaObject::Connection frameConnection;

    StallMeter() {
        clock.start();
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(16);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            const qint64 now = clock.nsecsElapsed();
            if(recording && lastTick >= 0)
                longest = std::max(longest, double(now - lastTick) / 1e6);
            lastTick = now;
        });
        timer.start();
    }
    void watch(QQuickWindow *w) {
        QObject::disconnect(frameConnection);
        ticker.disconnect();
        frameConnection = QObject::connect(w, &QQuickWindow::frameSwapped, w, [this]() {
            const qint64 now = clock.nsecsElapsed();
            if(recording && lastFrame >= 0)
                frames.push_back(double(now - lastFrame) / 1e6);
            lastFrame = now;
        }, Qt::DirectConnection);
        QObject::connect(&ticker, &QTimer::timeout, w, [w]() { w->update(); });
        ticker.start();
    }
    void start() {
        longest = 0;
        frames.clear();
        lastTick = -1;
        lastFrame = -1;
        recording = true;
    }
    // the longest stall since start() or the last take, and a new start of that figure
    double take() {
        const double l = longest;
        longest = 0;
        return l;
    }
    double maxFrame() const { return frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()); }
};

void makeFolder(const QString &dir, int count) {
    QDir().mkpath(dir);
    QImage img(160, 120, QImage::Format_RGB32);
    for(int i = 0; i < count; ++i) {
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + (i * 13) % 180));
        img.save(QStringLiteral("%1/img%2.png").arg(dir).arg(i, 4, 10, QLatin1Char('0')), "PNG", 100);
    }
}

void sendMouse(QQuickWindow *w, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons) {
    QMouseEvent ev(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// The main window with the bar held visible on a folder, the manager opened at
// "Image", the next thumbnails pages by Ctrl+Tab, then back at "Image" the size slider
// dragged from its handle to either end under auto-save, a move every frame.
int thumbnailsPages(const QString &dataDir) {
    lmcRestoreQuickTestConnections(dataDir);
    QImageReader::setAllocationLimit(1024);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();
    const int count = 300;
    const QString folder = dataDir + QStringLiteral("/pictures");
    makeFolder(folder, count);

    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Lumento/qml/LMMainWindow.qml")));
    if(engine.rootObjects().isEmpty()) {
        std::printf("the main window did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // the engine took the main window's incubation controller
    if(g_sync)
        engine.setIncubationController(nullptr);
    window->setWidth(1600);
    window->setHeight(1000);
    window->show();
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Lumento\n"
              "QtObject { property var m: LMCFileFolderModel; property var s: LMCSettings\n"
              "  function openAt(c, p) { LMCNotify.openSettingsManagerAt(c, p) }\n"
              "  function key(k, m) { LMCNotify.loaderPassOn(\"keyEvent\", [k, m]) } }",
              QUrl());
    QObject *helper = c.create();
    QObject *model = qvariant_cast<QObject *>(helper->property("m"));
    QObject *sets = qvariant_cast<QObject *>(helper->property("s"));
    sets->setProperty("thumbnailsVisibility", 1);
    sets->setProperty("interfacePopoutSettingsManager", false);
    sets->setProperty("generalAutoSaveSettings", true);
    sets->setProperty("thumbnailsSize", 14);
    model->setProperty("fileInFolderMainView", folder + QStringLiteral("/img0000.png"));
    QQuickItem *strip = nullptr;
    if(!lmcBenchWaitFor([&]() {
           strip = window->findChild<QQuickItem *>(QStringLiteral("thumbnailsstrip"));
           return strip != nullptr && strip->property("count").toInt() == count;
       }, 60000)) {
        std::printf("no thumbnail bar with %d tiles\n", count);
        return 1;
    }
    StallMeter meter;
    meter.watch(window);
    lmcBenchIdle(1000);

    meter.start();
    QMetaObject::invokeMethod(helper, "openAt", Q_ARG(QVariant, 2), Q_ARG(QVariant, QStringLiteral("imag")));
    QElapsedTimer made;
    made.start();
    QObject *loader = nullptr;
    lmcBenchWaitFor([&]() { return (loader = pageLoader(window)) != nullptr; }, 10000);
    lmcBenchWaitFor([&]() { return shownPage(loader) == QLatin1String("LMSettingsThumbnailsImage"); }, 10000);
    std::printf("thumbnails page LMSettingsThumbnailsImage (manager opened): whole after %lld ms", made.elapsed());
    lmcBenchWaitFor([]() { return false; }, 500);
    std::printf(", longest GUI-thread stall %.1f ms\n", meter.take());
    for(const char *next : {"LMSettingsThumbnailsInfo", "LMSettingsThumbnailsBar", "LMSettingsThumbnailsManage", "LMSettingsThumbnailsImage"}) {
        QMetaObject::invokeMethod(helper, "key", Q_ARG(QVariant, int(Qt::Key_Tab)), Q_ARG(QVariant, int(Qt::ControlModifier)));
        made.restart();
        lmcBenchWaitFor([&]() { return shownPage(loader) == QLatin1String(next); }, 10000);
        std::printf("thumbnails page %s (Ctrl+Tab): whole after %lld ms", next, made.elapsed());
        lmcBenchWaitFor([]() { return false; }, 500);
        std::printf(", longest GUI-thread stall %.1f ms\n", meter.take());
    }

    QObject *sizeSlider = findNamed(readyPage(loader), QStringLiteral("thumb_size"));
    auto *slider = qobject_cast<QQuickItem *>(findFirst(sizeSlider, [](QObject *o) { return o->inherits("QQuickSlider"); }));
    auto *handle = slider ? slider->property("handle").value<QQuickItem *>() : nullptr;
    if(handle == nullptr) {
        std::printf("no size slider on the page\n");
        return 1;
    }
    const double left = slider->property("leftPadding").toDouble();
    const double track = slider->property("availableWidth").toDouble();
    const double y = slider->height() / 2;
    QPointF at = slider->mapToScene(handle->mapToItem(slider, QPointF(handle->width() / 2, handle->height() / 2)));
    const QPointF toStart = slider->mapToScene(QPointF(left, y));
    const QPointF toEnd = slider->mapToScene(QPointF(left + track, y));
    int moves = 0;
    int writes = 0;
    int lastSize = sets->property("thumbnailsSize").toInt();
    meter.take();
    meter.frames.clear();
    sendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    for(const QPointF target : {toStart, toEnd}) {
        const double dir = target.x() > at.x() ? 1 : -1;
        while((target.x() - at.x()) * dir > 0) {
            at.setX(dir > 0 ? std::min(target.x(), at.x() + 3) : std::max(target.x(), at.x() - 3));
            sendMouse(window, QEvent::MouseMove, at, Qt::LeftButton);
            ++moves;
            lmcBenchSpin(16);
            const int size = sets->property("thumbnailsSize").toInt();
            if(size != lastSize) {
                ++writes;
                lastSize = size;
            }
        }
    }
    sendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    lmcBenchWaitFor([]() { return false; }, 500);
    meter.recording = false;
    std::printf("size slider dragged from its handle to 50 px and on to 800 px under auto-save: %d moves, %d sizes stored (now %d); "
                "frame times median %.1f ms, max %.1f ms; longest GUI-thread stall %.1f ms\n",
                moves, writes, sets->property("thumbnailsSize").toInt(), median(meter.frames), meter.maxFrame(), meter.longest);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    g_sync = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("sync");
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

    {
        // every listed page in turn
        lmcRestoreQuickTestConnections(tmp.path());
        Host h;
        if(!h.make())
            return 1;
        h.call("setPopout", false);
        h.call("show");
        QObject *loader = nullptr;
        lmcBenchWaitFor([&]() { return (loader = pageLoader(h.root)) != nullptr; }, 5000);
        StallMeter meter;
        meter.watch(h.window);
        lmcBenchWaitFor([]() { return false; }, 500);
        meter.start();
        QElapsedTimer run;
        run.start();
        int steps = 0;
        // the longest stall of each step, the page it made and the time until that page was whole
        struct Step {
            double stall;
            QString page;
            qint64 whole;
        };
        std::vector<Step> perPage;
        std::vector<double> wholeAfter;
        while(run.elapsed() < 10000) {
            const bool sub = (steps % 3) != 2;
            meter.take();
            QObject *before = readyPage(loader);
            h.call("key", int(sub ? Qt::Key_Tab : Qt::Key_Down), int(Qt::ControlModifier));
            ++steps;
            QElapsedTimer step;
            step.start();
            qint64 whole = -1;
            while(step.elapsed() < 250) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QObject *now = readyPage(loader);
                if(whole < 0 && now != nullptr && now != before)
                    whole = step.elapsed();
            }
            if(whole >= 0)
                wholeAfter.push_back(double(whole));
            perPage.push_back({meter.take(), shownPage(loader), whole});
        }
        meter.recording = false;
        double longestStall = 0;
        for(const Step &s : perPage)
            longestStall = std::max(longestStall, s.stall);
        std::printf("%d page steps in 10 s: frame times median %.1f ms, max %.1f ms; longest GUI-thread stall %.1f ms; "
                    "page whole after median %.0f ms (max %.0f), %d not whole within the step\n", steps, median(meter.frames),
                    meter.maxFrame(), longestStall, median(wholeAfter),
                    wholeAfter.empty() ? 0.0 : *std::max_element(wholeAfter.begin(), wholeAfter.end()), int(perPage.size() - wholeAfter.size()));
        std::sort(perPage.begin(), perPage.end(), [](const Step &a, const Step &b) { return a.stall > b.stall; });
        std::printf("longest stalls by the page a step made:");
        for(size_t i = 0; i < perPage.size() && i < 10; ++i)
            std::printf(" %s %.0f ms%s", qPrintable(perPage[i].page), perPage[i].stall, i + 1 < std::min<size_t>(perPage.size(), 10) ? "," : "\n");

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
            meter.start();
            h.call("openAt", f.category, QString::fromLatin1(f.page));
            QObject *field = nullptr;
            lmcBenchWaitFor([&]() { return (field = findNamed(readyPage(pageLoader(h.root)), QString::fromLatin1(f.field))) != nullptr; }, 5000);
            lmcBenchWaitFor([]() { return false; }, 500);
            const double opening = meter.take();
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
            meter.recording = false;
            std::printf("page %s (%lld profiles): longest GUI-thread stall %.1f ms while it opens, %.1f ms while \"%s\" is typed (now \"%s\")\n",
                        f.page, qlonglong(LMCScriptsColorProfiles::get().getColorProfiles().size()), opening, meter.longest,
                        qPrintable(f.typed), qPrintable(field->property("text").toString()));
        }
    }
    return thumbnailsPages(tmp.path());
}
