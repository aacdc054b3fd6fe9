#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTcpServer;

// Hands the picture being cast to the device, over HTTP/1.0 on one local address.
// Only "GET /<token>" receives it, where the token is made anew for every cast and
// given to the device in its URL; every other request gets 404 and nothing of the
// picture. When the device's address is known, no other peer is answered at all.
// Replies are written as the socket can take them, so a peer that does not read
// never holds up the GUI thread; each connection is closed after its reply, when the
// peer goes, or when its time is up.
class LMCLocalHttpServer : public QObject {

    Q_OBJECT

public:
    explicit LMCLocalHttpServer(QObject *parent = nullptr);
    ~LMCLocalHttpServer() override;

    // the JPEG whose picture is served; read anew for every answered request
    void setServedFile(const QString &path);
    // the path a request must name, without the leading "/"; empty serves nothing
    void setToken(const QString &token);
    // the only peer answered; a null address answers any
    void setAllowedPeer(const QHostAddress &peer);
    // how long a connection may take from its acceptance to its end
    void setConnectionTimeout(int ms);

    bool isListening() const;

    // The exact reply to a request for the picture: its bytes re-encoded as JPEG
    // after the status, type and length lines, each ended by a line feed.
    static QByteArray pictureReply(const QString &file);
    static QByteArray notFoundReply();

    // the longest request (line and headers) read before the connection is dropped
    static constexpr int maxRequestSize = 8192;

public Q_SLOTS:
    // Listens on the given local address, on a port the system picks; returns the
    // port, or 0 at once when listening is not possible there.
    int start(const QString &address);
    void stop();
    void serve();

private:
    QTcpServer *m_tcpServer;
    QString m_servedFile;
    QString m_token;
    QHostAddress m_allowedPeer;
    int m_connectionTimeout = 30000;
};
