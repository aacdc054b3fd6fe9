// The path bar of the file dialog in a window of its own: (a) a 30-character name typed
// key by key into the address edit over a folder of 10,000 entries, each key checked and
// completed at once; (b) the subfolder menu of a crumb opened on a folder with 5,000
// subfolders, the first time (listed) and a second time (kept). Prints the check time per
// key (median, p99, maximum) and the time until each menu is open. Both run on the GUI
// thread, so their times are its stalls. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_pathbar [entries] [subfolders]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchwait.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_benchlog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

void printTimes(const char *what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const double median = v[v.size() / 2];
    const double p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    std::printf("%s: %zu keys, median %.2f ms, p99 %.2f ms, max %.2f ms\n", what, v.size(), median, p99, v.back());
}

QObject *child(QObject *o, const char *name) {
    return qvariant_cast<QObject *>(o->property(name));
}

} // namespace

int main(int argc, char **argv) {
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int subfolders = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    LMCImageHandler::get();

    // files are listed by their names: empty ones do
    const QString big = tmp.path() + QStringLiteral("/big");
    const QString many = tmp.path() + QStringLiteral("/many");
    QDir().mkpath(big);
    for(int i = 0; i < entries; ++i) {
        QFile f(big + QStringLiteral("/IMG_%1_holiday_at_the_sea.jpg").arg(i, 5, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
    }
    for(int i = 0; i < subfolders; ++i)
        QDir().mkpath(many + QStringLiteral("/folder %1").arg(i, 4, 10, QLatin1Char('0')));

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    QQmlComponent comp(&engine);
    comp.setData("import QtQuick\nimport Lumento\n"
                 "Window {\n"
                 "    width: 1280; height: 400; visible: true\n"
                 "    property alias bar: bar\n"
                 "    property var model: LMCFileFolderModel\n"
                 "    property var notify: LMCNotify\n"
                 "    LMBreadCrumbs { id: bar }\n"
                 "    Component.onCompleted: {\n"
                 "        LMCConstants.filedialogPlacesWidth = 290\n"
                 "        LMCConstants.filedialogFileviewWidth = 900\n"
                 "    }\n"
                 "}\n",
                 QUrl(QStringLiteral("file:///bench_pathbar.qml")));
    QObject *root = comp.create();
    if(root == nullptr) {
        std::printf("the bar did not load: %s\n", qPrintable(comp.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root);
    QObject *bar = child(root, "bar");
    QObject *model = child(root, "model");
    QObject *row = child(bar, "addressedit");
    QObject *edit = child(row, "addressedit");
    QObject *strip = child(bar, "strip");
    lmcBenchRequire([&]() { return window->isExposed(); }, 5000, QStringLiteral("the window on screen"));

    // (a) typing
    model->setProperty("folderFileDialog", big);
    QMetaObject::invokeMethod(row, "show");
    const QString typed = QStringLiteral("IMG_04321_holiday_at_the_sea.j");
    const QString start = big + QStringLiteral("/");
    for(int round = 0; round < 2; ++round) {
        edit->setProperty("text", start);
        std::vector<double> times;
        QElapsedTimer t;
        for(int i = 1; i <= typed.size(); ++i) {
            t.start();
            edit->setProperty("text", start + typed.left(i));
            times.push_back(double(t.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        printTimes(round == 0 ? "check per key, first folder read" : "check per key, listing known", times);
    }
    std::printf("completion at the end: %s\n", qPrintable(row->property("completedPath").toString().mid(big.size())));
    QMetaObject::invokeMethod(row, "hide");

    // (b) the subfolder menu of the last crumb
    model->setProperty("folderFileDialog", many);
    QObject *repeater = child(strip, "repeater");
    const int count = repeater->property("count").toInt();
    QQuickItem *crumb = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, crumb), Q_ARG(int, count - 1));
    QObject *folderlist = child(crumb, "folderlist");
    for(int round = 0; round < 2; ++round) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(crumb, "openFolderList");
        const double call = double(t.nsecsElapsed()) / 1e6;
        lmcBenchRequire([&]() { return folderlist->property("opened").toBool(); }, 30000, QStringLiteral("the subfolder menu open"));
        const double open = double(t.nsecsElapsed()) / 1e6;
        std::printf("subfolder menu, %s: %d entries, call %.1f ms, open after %.1f ms\n",
                    round == 0 ? "first opening" : "second opening",
                    int(folderlist->property("subfolders").toStringList().size()), call, open);
        QMetaObject::invokeMethod(folderlist, "close");
        lmcBenchRequire([&]() { return !folderlist->property("visible").toBool(); }, 5000, QStringLiteral("the subfolder menu closed"));
    }
    delete root;
    return 0;
}
