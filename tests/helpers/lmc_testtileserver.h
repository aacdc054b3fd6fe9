#pragma once

#include "mapexplorer/lmc_mapprojection.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QHostAddress>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>
#include <functional>

// A map tile server on loopback, in the test's own event loop: every tile
// "/<z>/<x>/<y>.png" is a 256-px PNG in a colour of its own (colourOf), with a black
// cross at each mark: arms of 64 px each way, 3 px thick, long enough to show around
// a 68-px marker standing on it at any drawn scale, and a square of 8 px in its middle. It records the paths and User-Agents asked,
// and can answer with an error, late, too much, or garbage; ChunkedHuge sends 100 MB for
// each tile in chunked encoding (no length announced), as fast as the client takes it.
class LMCTestTileServer : public QObject {

public:
    enum class Mode { Tiles, Status500, NotFound, Garbage, Oversized, Slow, Tile512, LeftHalfClear, ChunkedHuge };
    static constexpr qint64 hugeTileBytes = 100LL * 1000 * 1000;

    struct Request {
        QString path;
        QString userAgent;
    };

    // the server is a child: moved to another thread with its owner
    explicit LMCTestTileServer(QObject *parent = nullptr) : QObject(parent), m_server(this) {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while(QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
    }

    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/%z/%x/%y.png").arg(m_port ? m_port : port()); }
    void rememberPort() { m_port = port(); }

    void setMode(Mode m) { m_mode = m; }
    // Cache-Control max-age of the answers; 0 sends none
    void setMaxAge(int seconds) { m_maxAge = seconds; }
    void addMark(double lat, double lon) { m_marks.append({lat, lon}); }

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    int concurrentPeak() const { return m_peak; }
    // bytes of tile bodies handed to the sockets
    qint64 bodyBytesSent() const { return m_bodySent; }

    static QRgb colourOf(int z, int x, int y) {
        const int h = (z * 97 + x * 31 + y * 17) % 360;
        return QColor::fromHsv(h, 90, 230).rgb();
    }

    // the tile image as served
    QImage tile(int z, int x, int y, int size = 256) const {
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(colourOf(z, x, y));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        const double k = size / 256.0;
        for(const auto &m : m_marks) {
            // a cross that reaches into this tile from a neighbour is drawn too
            const QPointF w = LMCMapProjection::toWorld(m.first, m.second, z) - QPointF(x * 256.0, y * 256.0);
            if(!QRectF(-70, -70, 256 + 140, 256 + 140).contains(w))
                continue;
            p.fillRect(QRectF((w - QPointF(64, 1.5)) * k, QSizeF(128, 3) * k), Qt::black);
            p.fillRect(QRectF((w - QPointF(1.5, 64)) * k, QSizeF(3, 128) * k), Qt::black);
            p.fillRect(QRectF((w - QPointF(4, 4)) * k, QSizeF(8, 8) * k), Qt::black);
        }
        return img;
    }

private:
    void serve(QTcpSocket *s) {
        auto *buf = new QByteArray;
        QObject::connect(s, &QTcpSocket::disconnected, s, [s, buf]() {
            delete buf;
            s->deleteLater();
        });
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buf]() {
            buf->append(s->readAll());
            if(!buf->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> lines = buf->split('\n');
            buf->clear();
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            Request r;
            r.path = QString::fromLatin1(first.value(1));
            for(const QByteArray &l : lines)
                if(l.toLower().startsWith("user-agent:"))
                    r.userAgent = QString::fromLatin1(l.mid(11).trimmed());
            m_requests.append(r);
            ++m_open;
            m_peak = std::max(m_peak, m_open);
            if(m_mode == Mode::Slow) {
                QPointer<QTcpSocket> guard(s);
                QTimer::singleShot(5000, this, [this, guard, r]() {
                    if(guard)
                        answer(guard, r.path);
                    --m_open;
                });
                return;
            }
            answer(s, r.path);
            --m_open;
        });
    }

    void answer(QTcpSocket *s, const QString &path) {
        static const QRegularExpression re(QStringLiteral("^/(\\d+)/(\\d+)/(\\d+)\\.png$"));
        const auto m = re.match(path);
        QByteArray status = "200 OK", body, type = "image/png";
        if(!m.hasMatch() || m_mode == Mode::NotFound) {
            status = "404 Not Found";
            body = "no such tile";
            type = "text/plain";
        } else if(m_mode == Mode::Status500) {
            status = "500 Internal Server Error";
            type = "text/plain";
        } else if(m_mode == Mode::Garbage) {
            body = QByteArray(4000, 'x');
        } else if(m_mode == Mode::Oversized) {
            body = QByteArray(1536 * 1024, '\x89');
        } else if(m_mode == Mode::ChunkedHuge) {
            streamChunked(s);
            return;
        } else {
            const int size = m_mode == Mode::Tile512 ? 512 : 256;
            QBuffer b(&body);
            b.open(QIODevice::WriteOnly);
            QImage img = tile(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), size);
            // an overlay's tile: nothing drawn in its left half
            if(m_mode == Mode::LeftHalfClear) {
                img = img.convertToFormat(QImage::Format_ARGB32);
                QPainter p(&img);
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.fillRect(0, 0, size / 2, size, Qt::transparent);
            }
            img.save(&b, "PNG");
        }
        QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n";
        if(m_maxAge > 0)
            head += "Cache-Control: max-age=" + QByteArray::number(m_maxAge) + "\r\n";
        s->write(head + "\r\n" + body);
        s->disconnectFromHost();
    }

    // chunks of 64 KiB, topped up while less than 256 KiB waits in the socket
    void streamChunked(QTcpSocket *s) {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        auto *left = new qint64(hugeTileBytes);
        QObject::connect(s, &QObject::destroyed, [left]() { delete left; });
        const auto topUp = [this, s, left]() {
            static const QByteArray chunk = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64 * 1024 - 8, 'x');
            while(*left > 0 && s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
                const QByteArray part = chunk.left(int(std::min<qint64>(*left, chunk.size())));
                s->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n");
                *left -= part.size();
                m_bodySent += part.size();
            }
            if(*left == 0) {
                *left = -1;
                s->write("0\r\n\r\n");
                s->disconnectFromHost();
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, topUp);
        topUp();
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    Mode m_mode = Mode::Tiles;
    int m_maxAge = 3600;
    QList<QPair<double, double>> m_marks;
    QList<Request> m_requests;
    int m_open = 0;
    int m_peak = 0;
    qint64 m_bodySent = 0;
};
