// The shortcut list page against a shortcuts table of 2,000 bindings: the page's load
// (the rows in view and their chips made), then a 12-character filter typed one key at
// a time. Each keystroke is timed until every row the list has made has reached its
// filtered height, with the height animations on; a 1 ms timer measures the longest GUI-thread stall while
// typing. Goals: load under 250 ms, no stall over 50 ms. Run under xvfb-run (xcb):
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_shortcutslist [repeats]
#include "../../tests/helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_benchframes.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchwait.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

// The QML module is linked in statically, so its plugin has to be named here, or the window's
// "import Lumento" would not find the types.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// 2,000 combinations, each bound to one or two of the catalogue's commands
bool fillShortcuts(const QString &file) {
    const char *commands[] = {"__next", "__prev", "__zoomIn", "__zoomOut", "__rotateR", "__rotateL", "__open", "__settings",
                              "__copy", "__move", "__crop", "__slideshow", "__quit", "__flipH", "__find", "__about"};
    // The 8 modifiers divide evenly into the 16 commands, so a row's first command always meets
    // the same modifier: __zoomIn, at index 2, comes with Shift. It meets Ctrl only as a second
    // command, as in row 75, Ctrl+Alt+F75.
    const char *mods[] = {"Ctrl", "Alt", "Shift", "Ctrl+Alt", "Ctrl+Shift", "Alt+Shift", "Meta", "Ctrl+Meta"};
    bool ok = true;
    {
        // The inner block ends the life of the handle and the query before removeDatabase below,
        // which needs the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        // One transaction holds the delete and all inserts, which spares SQLite a commit for each
        // of the 2,000 rows. Once a step fails, ok stays false and nothing is committed.
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("DELETE FROM shortcuts"));
        q.prepare(QStringLiteral("INSERT INTO shortcuts VALUES (?, ?, 1, 0, 0)"));
        for(int i = 0; ok && i < 2000; ++i) {
            QString cmds = QString::fromLatin1(commands[i % 16]);
            // Every fifth row, 400 in all, gets a second command seven places on. Row 10 holds
            // __crop and __prev, since (10 + 7) % 16 is 1.
            if(i % 5 == 0)
                cmds += QStringLiteral(":://::") + QString::fromLatin1(commands[(i + 7) % 16]);
            // The row number in the key keeps each combination unique although the modifiers
            // repeat: row 2 is Shift+F2, row 10 Shift+F10.
            q.addBindValue(QStringLiteral("%1+F%2").arg(QString::fromLatin1(mods[i % 8])).arg(i));
            q.addBindValue(cmds);
            ok = q.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    QTemporaryDir tmp;
    qInstallMessageHandler(lmcBenchQuietLog);
    // The graphics API must be chosen before the first QQuickWindow is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    lmcPrepareQuickTestData(tmp.path());
    const QString file = tmp.path() + QStringLiteral("/config/shortcuts.db");
    QFile::copy(QStringLiteral(":/shortcuts.db"), file);
    // A file copied out of the Qt resources is read-only, and the fill below has to write to it.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    if(!fillShortcuts(file)) {
        std::printf("the shortcuts table could not be filled\n");
        return 1;
    }
    // This registers the connection by name without opening it. It comes after the fill, which
    // used a connection of its own.
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts")).setDatabaseName(file);

    QQmlEngine engine;
    // The engine takes ownership of both providers. They are registered before any page can ask
    // for their images.
    engine.addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    engine.addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
    QQmlComponent win(&engine);
    // A row counts as settled at exactly 50 high with a command, 40 without one, or 0 when
    // filtered out, so a height still being animated fails the test. An empty list is never
    // settled. In make(), destroy() is deferred, so the old page is not torn down within the timed
    // call.
    win.setData("import QtQuick\nimport Lumento\n"
                "Window { width: 1400; height: 1000; visible: true\n"
                "  property Item page: null\n"
                "  Component { id: pageComp; LMSettingsShortcutsList { width: 1300; availableHeight: 950 } }\n"
                "  function make() { if (page !== null) page.destroy(); page = pageComp.createObject(contentItem) }\n"
                "  function type(t) { page.filterText = t }\n"
                // the list makes only the rows in and near its view
                "  function made() { const m = []; for (let i = 0; i < page.rows.count; ++i) {\n"
                "      const l = page.rows.itemAtIndex(i); if (l !== null && l.item !== null) m.push(l.item) }\n"
                "    return m }\n"
                "  function settled() { const m = made(); return m.length > 0 &&\n"
                "    m.every(r => r.height === (r.keepVisible ? (r.cmd === undefined ? 40 : 50) : 0)) }\n"
                "  function kept() { return page.shownCount }\n"
                "  function shown() { return made().filter(r => r.visible).length }\n"
                "}",
                QUrl());
    QObject *root = win.create();
    if(root == nullptr) {
        std::printf("the window did not load: %s\n", qPrintable(win.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root);
    lmcBenchRequire([window]() { return window->isExposed(); }, 5000, QStringLiteral("the window on screen"));

    // Untyped QML functions take and return QVariant. An invalid argument selects the call without
    // parameters.
    const auto call = [root](const char *f, const QVariant &a = {}) {
        QVariant r;
        if(a.isValid())
            QMetaObject::invokeMethod(root, f, Q_RETURN_ARG(QVariant, r), Q_ARG(QVariant, a));
        else
            QMetaObject::invokeMethod(root, f, Q_RETURN_ARG(QVariant, r));
        return r;
    };

    std::vector<double> loads;
    for(int r = 0; r < repeats; ++r) {
        QElapsedTimer t;
        t.start();
        call("make");
        loads.push_back(double(t.nsecsElapsed()) / 1e6);
        lmcBenchIdle(200);
    }
    std::printf("page load with 2000 bindings: median %.1f ms, max %.1f ms\n", lmcBenchPercentile(loads, 0.5),
                lmcBenchPercentile(loads, 1.0));

    const QString filter = QStringLiteral("zoom in ctrl");
    LMCBenchStallWatch stall;
    double longest = 0;
    for(int i = 1; i <= filter.size(); ++i) {
        // Discards any stall from before this keystroke, so that the take() below covers only the
        // typing, the settling and the short idle.
        stall.take();
        QElapsedTimer t;
        t.start();
        call("type", filter.left(i));
        lmcBenchRequire([&]() { return call("settled").toBool(); }, 5000, QStringLiteral("the list settled after \"%1\"").arg(filter.left(i)));
        // Read before the idle, which would otherwise add its 50 ms.
        const double took = double(t.nsecsElapsed()) / 1e6;
        lmcBenchIdle(50);
        const double s = stall.take();
        longest = std::max(longest, s);
        std::printf("\"%s\": %.1f ms to the settled list (%d rows kept, %d of them made and shown), longest stall %.1f ms\n",
                    qPrintable(filter.left(i)), took, call("kept").toInt(), call("shown").toInt(), s);
    }
    std::printf("longest GUI-thread stall while typing: %.1f ms\n", longest);
    // The caller owns what create() returns, and the window must go before the engine, which is
    // destroyed when main returns.
    delete root;
    return 0;
}
