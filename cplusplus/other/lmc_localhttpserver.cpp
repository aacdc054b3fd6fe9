/*
 * Hands one picture to one device over HTTP: start() opens a port on a given address, and serve()
 * then takes each incoming connection through its life on the event loop. A connection from
 * another peer is dropped at once; otherwise its bytes gather until the headers are complete, one
 * request line is judged, and one reply is sent before the socket closes. The file, token and peer
 * are read from members when needed, so a change also affects the server while it is listening.
 * The socket owns the per-connection state, and that state owns the deadline timer, so deleting
 * the socket ends all three.
 */
#include "other/lmc_localhttpserver.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// What one connection has sent so far; lives as a child of its socket.
class Connection : public QObject {
public:
    explicit Connection(QTcpSocket *socket) : QObject(socket) {}
    QByteArray request;
    bool answered = false;
};

// The end of the request line and headers, -1 while it has not arrived. The device
// ends lines with CR LF; a bare LF is taken as well.
qsizetype headerEnd(const QByteArray &request) {
    // Gives the position where the blank line begins: "GET /a HTTP/1.0\r\n\r\n" yields 15. Both
    // searches are tested for -1 first, because qMin would prefer it to a real position.
    const qsizetype crlf = request.indexOf("\r\n\r\n");
    const qsizetype lf = request.indexOf("\n\n");
    if(crlf < 0)
        return lf;
    if(lf < 0)
        return crlf;
    return qMin(crlf, lf);
}

} // namespace

LMCLocalHttpServer::LMCLocalHttpServer(QObject *parent) : QObject(parent), m_tcpServer(new QTcpServer(this)) {
    connect(m_tcpServer, &QTcpServer::newConnection, this, &LMCLocalHttpServer::serve);
}

LMCLocalHttpServer::~LMCLocalHttpServer() {
    if(m_tcpServer->isListening())
        m_tcpServer->close();
}

void LMCLocalHttpServer::setServedFile(const QString &path) {
    m_servedFile = path;
}

void LMCLocalHttpServer::setToken(const QString &token) {
    m_token = token;
}

void LMCLocalHttpServer::setAllowedPeer(const QHostAddress &peer) {
    m_allowedPeer = peer;
}

void LMCLocalHttpServer::setConnectionTimeout(int ms) {
    m_connectionTimeout = ms;
}

bool LMCLocalHttpServer::isListening() const {
    return m_tcpServer->isListening();
}

// Returns the port, or 0 on failure. A running server is closed first, so the port may differ
// after each call.
int LMCLocalHttpServer::start(const QString &address) {
    if(m_tcpServer->isListening())
        m_tcpServer->close();
    // never "any": the picture is meant for one device on one network
    const QHostAddress host(address);
    // Port 0 lets the system pick a free one. The address must be numeric: a host name is not
    // resolved and leaves host null.
    if(host.isNull() || !m_tcpServer->listen(host, 0)) {
        qWarning() << "LMCLocalHttpServer::start: ERROR: server unable to listen on" << address << "-"
                   << m_tcpServer->errorString();
        return 0;
    }
    return m_tcpServer->serverPort();
}

void LMCLocalHttpServer::stop() {
    // Ends listening only; connections that serve() has already taken finish by themselves or at
    // their deadline.
    m_tcpServer->close();
}

void LMCLocalHttpServer::serve() {
    if(!m_tcpServer->hasPendingConnections()) {
        qWarning() << "LMCLocalHttpServer::serve: No pending connection";
        return;
    }
    while(QTcpSocket *socket = m_tcpServer->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

        // With no peer set, every address is accepted. The conversion lets an IPv4 device match
        // when a dual-stack socket reports it in mapped IPv6 form.
        if(!m_allowedPeer.isNull() && !socket->peerAddress().isEqual(m_allowedPeer, QHostAddress::ConvertV4MappedToIPv4)) {
            qWarning() << "LMCLocalHttpServer::serve: connection refused from" << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
            continue;
        }

        auto *connection = new Connection(socket);
        auto *deadline = new QTimer(connection);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket]() {
            qWarning() << "LMCLocalHttpServer::serve: connection timed out, closed:" << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
        });
        // Started once and not renewed by arriving data, so it limits the whole exchange,
        // including the sending of the reply.
        deadline->start(m_connectionTimeout);

        const auto readRequest = [this, socket, connection]() {
            // Read even after the answer, so that late bytes are discarded instead of piling up in
            // the socket.
            const QByteArray data = socket->readAll();
            if(connection->answered)
                return;
            connection->request += data;
            const qsizetype end = headerEnd(connection->request);
            if((end < 0 && connection->request.size() >= maxRequestSize) || end >= maxRequestSize) {
                qWarning() << "LMCLocalHttpServer::serve: request too large, closed:" << socket->peerAddress().toString();
                socket->abort();
                socket->deleteLater();
                return;
            }
            if(end < 0)
                return;

            // A header end was found, so a line feed exists; trimmed() removes the CR before it.
            const QByteArray line = connection->request.left(connection->request.indexOf('\n')).trimmed();
            const QList<QByteArray> parts = line.split(' ');
            // With the token "abc", only "GET /abc HTTP/..." gets the picture. An empty token
            // matches nothing, not even "/".
            const bool wanted = !m_token.isEmpty() && parts.size() == 3 && parts.at(0) == "GET"
                                && parts.at(1) == "/" + m_token.toLatin1() && parts.at(2).startsWith("HTTP/");

            connection->answered = true;
            connection->request.clear();
            // queued by the socket and sent as the peer takes it; the socket closes
            // once everything is out
            socket->write(wanted ? pictureReply(m_servedFile) : notFoundReply());
            socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::readyRead, connection, readRequest);
        // the request may have arrived with the connection
        if(socket->bytesAvailable() > 0)
            readRequest();
    }
}

// Encodes into memory first, since Content-Length must precede the body; an unreadable picture
// gives a length of 0.
QByteArray LMCLocalHttpServer::pictureReply(const QString &file) {
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    const QImage picture(file);
    if(!picture.isNull())
        picture.save(&buffer, "JPG");
    else
        qWarning() << "LMCLocalHttpServer::pictureReply: picture could not be read:" << file;

    // the device takes these lines as they are: LF only, "Ok", "image/jpg"
    QByteArray reply = "HTTP/1.0 200 Ok\nContent-Type: image/jpg\nContent-Length: ";
    reply += QByteArray::number(body.size());
    reply += "\n\n";
    reply += body;
    return reply;
}

QByteArray LMCLocalHttpServer::notFoundReply() {
    return "HTTP/1.0 404 Not Found\nContent-Length: 0\n\n";
}
