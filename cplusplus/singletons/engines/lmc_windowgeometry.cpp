#include "singletons/engines/lmc_windowgeometry.h"

#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

struct WindowInfo {
    const char *key;
    int width, height;         // default size, centred; 0 x 0: the empty rectangle
    int thresholdW, thresholdH; // pop-out threshold
};

constexpr WindowInfo windowTable[] = {
#define LMC_WG_INFO(P, k, C, w, h, tw, th) {#k, w, h, tw, th},
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_INFO)
#undef LMC_WG_INFO
};
static_assert(std::size(windowTable) == LMCWindowGeometry::WindowCount);

const QString geometrySuffix = QStringLiteral("Geometry");
const QString maximizedSuffix = QStringLiteral("Maximized");

} // namespace

QString LMCWindowGeometry::windowName(Window w) { return QLatin1String(windowTable[w].key); }

LMCWindowGeometry::LMCWindowGeometry(QObject *parent) : QObject(parent) {

    m_settings = new QSettings(LMCConfigFiles::get().windowGeometryFile(), QSettings::IniFormat);

    if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr && QGuiApplication::primaryScreen() != nullptr)
        m_screen = QGuiApplication::primaryScreen()->size();
    const QSizeF &screen = m_screen;
    for(int i = 0; i < WindowCount; ++i) {
        const WindowInfo &info = windowTable[i];
        Entry &e = m_windows[i];
        if(info.width == 0 && info.height == 0)
            e.geometry = QRectF(0, 0, 0, 0);
        else
            e.geometry = QRectF((screen.width() - info.width) * 0.5, (screen.height() - info.height) * 0.5, info.width, info.height);
        e.threshold = QSize(info.thresholdW, info.thresholdH);
        e.maximized = false;
        e.forcePopout = false;
    }

    m_saveTimer = new QTimer(this);
    m_saveTimer->setObjectName(QStringLiteral("saveTimer"));
    m_saveTimer->setInterval(200);
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, &LMCWindowGeometry::save);

    // every change starts the 200 ms again
    const auto restart = [this]() { m_saveTimer->start(); };
#define LMC_WG_CONNECT(P, k, C, w, h, tw, th)                               \
    connect(this, &LMCWindowGeometry::k##GeometryChanged, this, restart);        \
    connect(this, &LMCWindowGeometry::k##PopoutThresholdChanged, this, restart); \
    connect(this, &LMCWindowGeometry::k##MaximizedChanged, this, restart);       \
    connect(this, &LMCWindowGeometry::k##ForcePopoutChanged, this, restart);
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_CONNECT)
#undef LMC_WG_CONNECT
    // the flags follow the window's size once it has settled
    connect(this, &LMCWindowGeometry::mainWindowCurrentSizeChanged, this, restart);

    readFile();
    // stored when the event loop ends: the teardown after it may be cut short
    if(QCoreApplication::instance() != nullptr)
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this]() {
            storePending();
            m_settings->sync();
        });
}

void LMCWindowGeometry::storePending() {
    if(!m_saveTimer->isActive())
        return;
    m_saveTimer->stop();
    save();
    // the save's own flag updates restarted it
    m_saveTimer->stop();
}

LMCWindowGeometry::~LMCWindowGeometry() {
    storePending();
    delete m_saveTimer;
    m_saveTimer = nullptr;
    // writes out what the saves handed to it
    delete m_settings;
    m_settings = nullptr;
}

// Values are assigned directly: reading emits nothing and does not start the timer.
void LMCWindowGeometry::readFile() {
    const QStringList keys = m_settings->allKeys();
    for(const QString &key : keys) {
        for(int i = 0; i < WindowCount; ++i) {
            const QLatin1String name(windowTable[i].key);
            if(!key.startsWith(name))
                continue;
            const QStringView rest = QStringView(key).mid(name.size());
            if(rest == geometrySuffix) {
                // whole pixels: Qt's conversion rounds each coordinate
                m_windows[i].geometry = QRectF(m_settings->value(key).toRect());
                break;
            }
            if(rest == maximizedSuffix) {
                m_windows[i].maximized = m_settings->value(key).toBool();
                break;
            }
        }
    }
}

void LMCWindowGeometry::save() {
    for(int i = 0; i < WindowCount; ++i) {
        const QString name = QLatin1String(windowTable[i].key);
        m_settings->setValue(name + geometrySuffix, m_windows[i].geometry);
        m_settings->setValue(name + maximizedSuffix, m_windows[i].maximized);
    }
    computeSmallSizeBehavior();
}

QSize LMCWindowGeometry::screenArea(const QWindow *window, bool fullScreen) {
    const QScreen *s = window != nullptr ? window->screen() : nullptr;
    if(s == nullptr)
        return {};
    return fullScreen ? s->geometry().size() : s->availableGeometry().size();
}

QRect LMCWindowGeometry::workArea(const QWindow *window) {
    const QScreen *s = window != nullptr ? window->screen() : nullptr;
    return s != nullptr ? s->availableGeometry().marginsRemoved(window->frameMargins()) : QRect();
}

bool LMCWindowGeometry::isDefaultPlace(const QRectF &r) const {
    // the file holds whole pixels: a default place of x.5 comes back rounded
    return qAbs(r.x() - (m_screen.width() - r.width()) * 0.5) <= 1 && qAbs(r.y() - (m_screen.height() - r.height()) * 0.5) <= 1;
}

void LMCWindowGeometry::computeSmallSizeBehavior() {
    const bool enabled = LMCSettingsCPP::get().getInterfacePopoutWhenWindowIsSmall();
    // The size the window has now; the stored windowed one (truncated toward zero)
    // only until the window has told it: a maximized window keeps its restore size
    // there, the default 800 x 600 on a first start.
    const QSize &now = m_mainWindowCurrentSize;
    const bool told = now.width() > 0 && now.height() > 0;
    const int mainW = told ? now.width() : static_cast<int>(m_windows[Window_mainWindow].geometry.width());
    const int mainH = told ? now.height() : static_cast<int>(m_windows[Window_mainWindow].geometry.height());
    const auto forced = [&](Window w) {
        const QSize &t = m_windows[w].threshold;
        return enabled && (mainH < t.height() || mainW < t.width());
    };
#define LMC_WG_FORCE(P, k, C, w, h, tw, th) set##C##ForcePopout(forced(Window_##k));
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_FORCE)
#undef LMC_WG_FORCE
}
