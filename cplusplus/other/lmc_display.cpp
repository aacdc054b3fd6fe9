#include "other/lmc_display.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace {

bool platformSet = false;
bool standIn = false;
QString why;

} // namespace

void LMCDisplay::choosePlatform() {
    if(!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const QString x = qEnvironmentVariable("DISPLAY");
    if(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    if(x.isEmpty()) {
        why = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // a server that is gone makes the X platform fail: the next one in the list stands
        // in, and what Qt says about the failure is ours to say
        why = QStringLiteral("the X display %1 cannot be reached").arg(x);
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb.warning=false\nqt.qpa.plugin.info=false"));
    }
    platformSet = true;
}

void LMCDisplay::platformChosen() {
    if(!platformSet)
        return;
    qunsetenv("QT_QPA_PLATFORM");
    QLoggingCategory::setFilterRules(QString());
    platformSet = false;
    standIn = QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool LMCDisplay::missing() { return standIn; }

QString LMCDisplay::reason() { return why; }
