#pragma once

#include <QObject>
#include <QString>

// Hands notifications to the desktop's notification service on the session bus.
// The call itself is asynchronous: the GUI thread never waits for the service.
class LMCDesktopNotification : public QObject {

    Q_OBJECT

public:
    static LMCDesktopNotification &get() {
        static LMCDesktopNotification instance;
        return instance;
    }

    LMCDesktopNotification(const LMCDesktopNotification &) = delete;
    LMCDesktopNotification &operator=(const LMCDesktopNotification &) = delete;

    // False when no notification service is on (or can be started by) the session bus;
    // true once the notification is on its way. A service that then refuses it is
    // reported through failed().
    bool send(const QString &summary, const QString &body);

    // the program's icon as a file the service can read, written once to the cache folder
    QString iconFile();

Q_SIGNALS:
    void failed(QString summary, QString body);

private:
    LMCDesktopNotification() = default;
    bool serviceAvailable();

    QString m_iconFile;
};
