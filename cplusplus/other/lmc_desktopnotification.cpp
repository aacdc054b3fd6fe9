/*
 * Sends a notification as an asynchronous D-Bus call and reports a refusal later through a signal.
 * send() first makes sure that a service exists or can be started, then gets the icon file, queues
 * the call and returns. The reply arrives through a watcher once the event loop runs, so a true
 * result means sent, not shown.
 */
#include "other/lmc_desktopnotification.h"

#include "lmc_configfiles.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString servicePath = QStringLiteral("/org/freedesktop/Notifications");
// how long the desktop shows it; -1 lets the service decide
constexpr int expireTimeout = -1;
} // namespace

bool LMCDesktopNotification::serviceAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if(!bus.isConnected() || bus.interface() == nullptr)
        return false;
    // asks the bus daemon only, which answers at once; the service itself may be
    // one the bus starts on the first call
    if(bus.interface()->isServiceRegistered(serviceName).value())
        return true;
    // Not running now, but the bus can start it on demand: the Notify call itself then brings it
    // up.
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(serviceName);
}

// Looks at the remembered path, then at the file in the cache folder, and draws the logo only when
// neither is there. A file deleted while the program runs is therefore drawn again. Returns an
// empty string on failure.
QString LMCDesktopNotification::iconFile() {
    if(!m_iconFile.isEmpty() && QFileInfo::exists(m_iconFile))
        return m_iconFile;
    const QString file = LMCConfigFiles::get().cacheDir() + QStringLiteral("/notification-icon.png");
    if(!QFileInfo::exists(file)) {
        QSvgRenderer svg(QStringLiteral(":/other/logo.svg"));
        if(!svg.isValid())
            return {};
        QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show through wherever the logo is
        // transparent.
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p);
        // The painter has to let go of the image before it is saved.
        p.end();
        QDir().mkpath(QFileInfo(file).absolutePath());
        if(!img.save(file, "PNG")) {
            qWarning() << "Unable to write the notification icon to" << file;
            return {};
        }
    }
    // Remembered only once the file exists, so a failed attempt is repeated at the next call.
    m_iconFile = file;
    return m_iconFile;
}

bool LMCDesktopNotification::send(const QString &summary, const QString &body) {
    if(!serviceAvailable()) {
        qDebug() << "No desktop notification service on the session bus";
        return false;
    }

    const QString icon = iconFile();
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.lumento.Lumento"));
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, servicePath, serviceName, QStringLiteral("Notify"));
    // The order and exact integer types follow the Notify signature: application name, id to
    // replace (0 for a new notification), icon, summary, body, actions, hints, timeout. A plain
    // int for the id would be sent as the wrong D-Bus type.
    call << QStringLiteral("Lumento") << quint32(0) << (icon.isEmpty() ? QString() : QUrl::fromLocalFile(icon).toString()) << summary << body
         << QStringList() << hints << qint32(expireTimeout);

    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // Summary and body are captured by value, since send() has returned by the time this runs.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, summary, body]() {
        const QDBusPendingReply<quint32> reply = *watcher;
        // Deleted later because the watcher is still emitting the signal that is being handled
        // here.
        watcher->deleteLater();
        if(reply.isError()) {
            qWarning() << "The desktop notification service refused the notification:" << reply.error().message();
            Q_EMIT failed(summary, body);
        }
    });
    return true;
}
