#pragma once

#include <QBasicTimer>
#include <QNetworkReply>
#include <QObject>
#include <QTimerEvent>

// Closes a reply that has not finished within a fixed span from its start; it lives
// as the reply's child and dies with it. A closed reply ends as cancelled, with an
// empty answer.
class LMCHTTPReplyTimeout : public QObject {

    Q_OBJECT

public:
    LMCHTTPReplyTimeout(QNetworkReply *reply, int milliseconds) : QObject(reply) {
        // precise: a coarse timer may fire up to 5 % early
        if(reply != nullptr && reply->isRunning())
            m_timer.start(milliseconds, Qt::PreciseTimer, this);
    }

protected:
    void timerEvent(QTimerEvent *ev) override {
        if(!m_timer.isActive() || ev->timerId() != m_timer.timerId())
            return;
        auto *reply = static_cast<QNetworkReply *>(parent());
        if(reply->isRunning())
            reply->close();
        m_timer.stop();
    }

private:
    QBasicTimer m_timer;
};
