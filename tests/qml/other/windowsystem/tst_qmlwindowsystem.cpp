#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testxserver.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The main window on an X server of its own, under the window manager named by
// LUMENTO_TEST_WM ("none" without one): real pointer input through the X server and
// the geometry the server gives the window, next to what the interface is laid out in.
class WindowSystem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString manager READ manager CONSTANT)
    Q_PROPERTY(int running READ running NOTIFY runningChanged)

    LMCTestXServer &m_x;
    QString m_manager;

public:
    WindowSystem(LMCTestXServer &x, const QString &manager) : m_x(x), m_manager(manager) {}
    QString manager() const { return m_manager; }
    int running() const { return m_running; }

    // Pointer moves and clicks as a user makes them ("mousemove 10 20 click 1"), sent
    // while the program goes on handling what arrives; `running` counts down when done.
    Q_INVOKABLE void xdotool(const QString &args) {
        auto *p = new QProcess(this);
        ++m_running;
        Q_EMIT runningChanged();
        const auto done = [this, p]() {
            p->deleteLater();
            --m_running;
            Q_EMIT runningChanged();
        };
        connect(p, &QProcess::finished, this, done);
        connect(p, &QProcess::errorOccurred, this, [done](QProcess::ProcessError e) {
            if(e == QProcess::FailedToStart)
                done();
        });
        p->start(QStringLiteral("xdotool"), args.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    Q_INVOKABLE QString windowId(QObject *window) const {
        auto *w = qobject_cast<QWindow *>(window);
        return w ? QString::number(w->winId()) : QString();
    }
    Q_INVOKABLE bool pauseManager(bool paused) { return m_x.pauseManager(paused); }
    // The program too busy to read its events for a while, as beside a loaded machine:
    // what the X server sent meanwhile waits in its queue.
    Q_INVOKABLE void busy(int ms) { QThread::msleep(ulong(ms)); }

    // the window's rectangle on the X server, in root coordinates; empty if unknown
    Q_INVOKABLE QRect serverGeometry(QObject *window) const {
        auto *w = qobject_cast<QWindow *>(window);
        if(!w || !w->handle())
            return {};
        xcb_connection_t *c = xcb_connect(m_x.display().toLatin1().constData(), nullptr);
        QRect r;
        const auto id = xcb_window_t(w->winId());
        if(xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr)) {
            if(xcb_translate_coordinates_reply_t *t =
                   xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr)) {
                r = QRect(t->dst_x, t->dst_y, g->width, g->height);
                std::free(t);
            }
            std::free(g);
        }
        xcb_disconnect(c);
        return r;
    }

Q_SIGNALS:
    void runningChanged();

private:
    int m_running = 0;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_image;
    WindowSystem &m_system;

public:
    explicit Setup(WindowSystem &system) : m_system(system) {}

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        m_image = lmcWriteQuickTestImage(m_tmp.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
        engine->rootContext()->setContextProperty(QStringLiteral("testImage"), m_image);
        engine->rootContext()->setContextProperty(QStringLiteral("windowSystem"), &m_system);
    }
};

int main(int argc, char **argv) {
    const QString manager = qEnvironmentVariable("LUMENTO_TEST_WM", QStringLiteral("none"));
    LMCTestXServer x(manager);
    if(!x.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.error()));
        return 1;
    }
    WindowSystem system(x, manager);
    Setup setup(system);
    QTEST_SET_MAIN_SOURCE_PATH
    return quick_test_main_with_setup(argc, argv, "qmlwindowsystem", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qmlwindowsystem.moc"
