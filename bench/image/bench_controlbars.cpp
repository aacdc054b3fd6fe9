// Stepping through a comic book's members and a PDF's pages with the bar's "next"
// button (a real click on it) and with the arrow-key lock (the move the dispatcher
// sends for Right), at ten steps a second. Prints the frame times (p50, p99), the
// longest stall of the GUI thread and the time from a step to the frame that shows
// it, and how much a button step costs against a lock step. The scene graph renders
// on the GUI thread here, so a frame's time is the GUI thread's too.
// Run under xvfb-run (xcb); the count of steps is the first argument (1000).
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../../tests/helpers/lmc_testarchive.h"
#include "../../tests/helpers/lmc_testfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchcall.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchwait.h"
#include "../helpers/lmc_benchlog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Writes a CBZ and a PDF, loads a QML window around an LMImage and steps through each file twice,
// first by the lock signal and then by clicks on the bar. main waits until the next button can be
// clicked before it measures; stepThrough collects its figures in a Run from two window signals
// and a 5 ms timer, and report and mean condense them. The signal handlers touch the scene and
// plain vectors without a lock, which works because the basic render loop emits the signals on the
// GUI thread.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// main and stepThrough call these functions by name, so a rename must be made on both sides. find
// walks the children depth first and answers the first match or null; nextButton turns null or a
// hidden button into (-1, -1), which main reads as not there yet. mapToItem(null, ...) gives
// window coordinates, as the click needs them.
const char *kScene = R"(
import QtQuick
import QtQuick.Window
import Lumento

Window {
    width: 1280
    height: 800
    visible: true
    color: "black"

    function open(file) {
        LMCSettings.imageviewAnimationDuration = 0
        LMCSettings.generalDisableAllAnimations = true
        LMCFileFolderModel.resetModel()
        LMCConstants.currentImageSource = ""
        LMCFileFolderModel.fileInFolderMainView = file
        LMCFileFolderModel.forceReloadMainView()
    }
    function inside() { return LMCConstants.currentFileInsideNum }
    function lockStep(archive) {
        if (archive)
            LMCNotify.currentArchiveJump(1)
        else
            LMCNotify.currentDocumentJump(1)
    }
    // the middle of the bar's "next" button in the window, or (-1, -1) while there is none
    function nextButton() {
        const b = find(view, "nextmouse")
        return b === null || !b.visible ? Qt.point(-1, -1) : b.mapToItem(null, b.width / 2, b.height / 2)
    }
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const f = find(item.children[i], name)
            if (f !== null)
                return f
        }
        return null
    }

    LMImage { id: view }
}
)";

// What one pass of stepThrough measured. latencies gets an entry only when a frame showed the
// awaited number before the next step began, so it can hold fewer entries than there were steps.
struct Run {
    std::vector<double> frames;   // ms from the start of a frame's synchronisation to its swap
    std::vector<double> latencies; // ms from a step to the frame that shows it
    double stall = 0;             // longest late tick of a 5-ms timer, ms
};

// The file must already be open and the button visible, since its position is read once before the
// first step. The handlers refer to this function's locals, so both window connections have to be
// cut before it returns.
Run stepThrough(QObject *root, QQuickWindow *window, bool archive, bool button, int steps) {
    Run run;
    QElapsedTimer clock;
    clock.start();
    qint64 frameStart = -1;
    qint64 stepAt = -1;
    // The member or page number a frame must show to end the pending step; -1 while no step is
    // pending.
    int waitingFor = -1;
    const auto startConn = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&]() {
        frameStart = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    const auto frameConn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if(frameStart >= 0)
            run.frames.push_back(double(now - frameStart) / 1e6);
        // Cleared after use, so that a swap without a synchronisation before it is not measured
        // from an old start.
        frameStart = -1;
        if(waitingFor >= 0 && lmcBenchCall(root, "inside").toInt() == waitingFor) {
            run.latencies.push_back(double(now - stepAt) / 1e6);
            waitingFor = -1;
        }
    }, Qt::DirectConnection);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    qint64 lastTick = clock.nsecsElapsed();
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        // The timer's own 5 ms are taken off: ticks 42 ms apart count as a stall of 37 ms. An
        // early tick gives a negative value, which the maximum drops.
        run.stall = std::max(run.stall, double(now - lastTick) / 1e6 - 5);
        lastTick = now;
    });
    ticker.start();
    const QPoint next = lmcBenchCall(root, "nextButton").toPointF().toPoint();
    for(int i = 0; i < steps; ++i) {
        const int before = lmcBenchCall(root, "inside").toInt();
        stepAt = clock.nsecsElapsed();
        // Drops a step still pending, so that a frame swapped during the click cannot be matched
        // with the earlier number.
        waitingFor = -1;
        if(button)
            QTest::mouseClick(window, Qt::LeftButton, {}, next);
        else
            lmcBenchCall(root, "lockStep", archive);
        // The step may take effect at once or later. From 7, a number that already reads 8 is
        // awaited as it is; one that still reads 7 makes the handler wait for 7 + 1 = 8.
        waitingFor = lmcBenchCall(root, "inside").toInt() != before ? lmcBenchCall(root, "inside").toInt() : before + 1;
        window->requestUpdate();
        lmcBenchIdle(100);
    }
    ticker.stop();
    QObject::disconnect(frameConn);
    QObject::disconnect(startConn);
    return run;
}

void report(const char *what, const Run &r) {
    std::printf("%-28s frames %5zu  p50 %6.2f ms  p99 %6.2f ms  longest stall %6.2f ms  step to frame p50 %6.2f ms  p99 %6.2f ms\n", what,
                r.frames.size(), lmcBenchPercentile(r.frames, 0.5), lmcBenchPercentile(r.frames, 0.99), r.stall, lmcBenchPercentile(r.latencies, 0.5),
                lmcBenchPercentile(r.latencies, 0.99));
}

double mean(const std::vector<double> &v) {
    double s = 0;
    for(double x : v)
        s += x;
    return v.empty() ? 0 : s / double(v.size());
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    // Has to be in the environment before the first window starts the scene graph, which picks its
    // render loop then.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;
    lmcPrepareQuickTestData(tmp.path());
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    if(LMCImagePlugin *pdf = LMCImageHandler::get().plugin(QStringLiteral("pdf")))
        pdf->setFormatEnabled(54321, true);

    // as many members and pages as steps, and one more, so that no step wraps
    const int count = steps + 1;
    const QString cbz = tmp.filePath(QStringLiteral("book.cbz"));
    {
        QList<LMCTestArchiveMember> members;
        // Five digits with leading zeros, as in 00007.png, keep the order by name and the order by
        // number the same.
        for(int i = 0; i < count; ++i)
            members.append({QStringLiteral("%1.png").arg(i, 5, 10, QLatin1Char('0')), lmcTestPng(320, 240, QColor::fromHsv(i % 360, 200, 200))});
        lmcTestWriteArchive(cbz, "zip", nullptr, members);
    }
    const QString pdf = tmp.filePath(QStringLiteral("pages.pdf"));
    {
        // The painter goes before the writer at the end of this block, which finishes the PDF
        // before anything opens it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A6));
        writer.setResolution(72);
        QPainter p(&writer);
        for(int i = 0; i < count; ++i) {
            // The writer begins with a page of its own, so a new one is asked for only from the
            // second on; otherwise the file would hold one page too many.
            if(i > 0)
                writer.newPage();
            p.fillRect(QRect(0, 0, writer.width(), writer.height()), QColor::fromHsv(i % 360, 200, 220));
        }
    }

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("full"), new LMCProviderFull);
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/controlbars.qml")));
    std::unique_ptr<QObject> root(component.create());
    if(!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());

    std::printf("%d steps at 10 a second\n", steps);
    for(const bool archive : {true, false}) {
        double lockCost = 0;
        // The lock run comes first because its mean latency is the divisor for the button run; a
        // mean of 0, from no latencies at all, prints the ratio as 0.
        for(const bool button : {false, true}) {
            lmcBenchCall(root.get(), "open", archive ? cbz : pdf);
            lmcBenchRequire([&]() { return lmcBenchCall(root.get(), "nextButton").toPointF().x() >= 0; }, 20000,
                            QStringLiteral("the bar's next button over the %1").arg(archive ? QStringLiteral("comic book") : QStringLiteral("PDF")));
            lmcBenchIdle(500);
            const Run r = stepThrough(root.get(), window, archive, button, steps);
            const QString what = QStringLiteral("%1, %2").arg(archive ? QStringLiteral("comic book") : QStringLiteral("PDF"),
                                                            button ? QStringLiteral("bar button") : QStringLiteral("lock key"));
            report(qPrintable(what), r);
            if(!button)
                lockCost = mean(r.latencies);
            else
                std::printf("%-28s a button step costs %.2fx a lock step\n", "", lockCost > 0 ? mean(r.latencies) / lockCost : 0.0);
        }
    }
    return 0;
}
