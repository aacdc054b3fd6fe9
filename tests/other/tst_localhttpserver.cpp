/*
 * Drives an LMCLocalHttpServer over real loopback sockets and compares the raw bytes that come
 * back. One server, started in initTestCase, answers most tests from a JPEG in a temporary folder;
 * init resets its token, allowed peer and timeout before each test, while the served file stays as
 * the last test wrote it. Requests go through exchange, which runs the event loop that client and
 * server share, or through silentPeer, a raw socket that never reads. Expected replies are rebuilt
 * from the file on disk, not kept as constants.
 */
#include "other/lmc_localhttpserver.h"

#include "../helpers/lmc_testmain.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");

// What a peer receives for one request: every byte until the server closes.
struct Exchange {
    QByteArray received;
    // Stays false if the connection was still open after the ten seconds exchange waits; received
    // then holds what had come so far.
    bool closed = false;
};

Exchange exchange(quint16 port, const QByteArray &request, const QString &from = QString(),
                  const QString &to = QStringLiteral("127.0.0.1")) {
    Exchange result;
    QTcpSocket client;
    QObject::connect(&client, &QTcpSocket::readyRead, [&]() { result.received += client.readAll(); });
    if(!from.isEmpty())
        client.bind(QHostAddress(from));
    client.connectToHost(QHostAddress(to), port);
    // The connection need not stand yet: QTcpSocket buffers the bytes and sends them once it does.
    client.write(request);
    result.closed = QTest::qWaitFor([&]() { return client.state() == QAbstractSocket::UnconnectedState; }, 10000);
    // Picks up what was still buffered at the close. readAll removes what it returns, so nothing
    // is counted twice.
    result.received += client.readAll();
    return result;
}

// Decodes the file and encodes it again with the default quality, which is what the server has to
// send. The tests save the file with quality 100, so its own bytes would not match.
QByteArray jpegOf(const QString &file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(file).save(&buffer, "JPG");
    return bytes;
}

qsizetype largestSendBuffer() {
    QFile f(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    // tcp_wmem lists minimum, default and maximum in bytes, and the third is wanted. simplified
    // turns the tabs between them into single spaces, so split gives exactly three parts;
    // otherwise 4 MiB is assumed.
    const QList<QByteArray> values = f.open(QIODevice::ReadOnly) ? f.readAll().simplified().split(' ') : QList<QByteArray>();
    return values.size() == 3 ? values.at(2).toLongLong() : 4 * 1024 * 1024;
}

// a peer that asks and then never reads, with the smallest receive window
int silentPeer(quint16 port, const QByteArray &request) {
    // The caller owns the returned descriptor and has to close it; after -1 there is nothing to
    // close.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The buffer size has to be set before connect, because the window scaling is settled in the
    // handshake.
    int size = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // This blocks the thread the server runs in, yet it returns: the kernel completes the
    // handshake for a listening socket before the server accepts.
    if(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    if(!request.isEmpty())
        ::send(fd, request.constData(), request.size(), 0);
    return fd;
}

} // namespace

class TestLocalHttpServer : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_file;
    // Tests that start or stop a server use one of their own, so this one keeps its port for the
    // whole run. It is destroyed before m_tmp, being declared after it.
    LMCLocalHttpServer m_server;
    quint16 m_port = 0;

    // Lines end in bare line feeds and Content-Length counts the body alone. The comparison is
    // byte for byte, so a changed header, letter case or line ending in the server shows up as a
    // failure.
    static QByteArray pictureReply(const QByteArray &jpeg) {
        return "HTTP/1.0 200 Ok\nContent-Type: image/jpg\nContent-Length: " + QByteArray::number(jpeg.size()) + "\n\n" + jpeg;
    }

    // Relies on accepted sockets being children of the server and being deleted when their
    // connection ends.
    int openConnections() { return int(m_server.findChildren<QTcpSocket *>().size()); }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_file = m_tmp.filePath("lumentochromecast.jpg");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_file, "JPG", 100));
        m_server.setServedFile(m_file);
        m_port = quint16(m_server.start("127.0.0.1"));
        // Without a port no test can work; a failure in initTestCase makes QtTest leave out the
        // test functions.
        QVERIFY(m_port > 0);
        QVERIFY(m_server.isListening());
    }

    // QtTest calls this before each data row too, so a row may set an empty token or a short
    // timeout without affecting the next.
    void init() {
        m_server.setToken(token);
        m_server.setAllowedPeer(QHostAddress());
        m_server.setConnectionTimeout(30000);
    }

    // Only the cast's own path gets the picture, byte for byte as the device expects
    // it; anything else is answered 404 without it, an oversized request not at all.
    void requests_data() {
        QTest::addColumn<QString>("servedToken");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("answer");
        const QByteArray t = token.toLatin1();
        // As long as the whole limit by itself, so any method and path in front of it push the
        // request over.
        const QByteArray filler(LMCLocalHttpServer::maxRequestSize, 'a');
        QTest::newRow("the token path") << token << "GET /" + t + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n" << "picture";
        QTest::newRow("line feeds only") << token << "GET /" + t + " HTTP/1.0\n\n" << "picture";
        QTest::newRow("the root") << token << QByteArray("GET / HTTP/1.1\r\n\r\n") << "404";
        QTest::newRow("another token") << token << QByteArray("GET /00000000000000000000000000000000 HTTP/1.1\r\n\r\n") << "404";
        // The path has to equal the token as a whole: comparing only the beginning would serve
        // this row and the next two.
        QTest::newRow("a longer path") << token << "GET /" + t + "x HTTP/1.1\r\n\r\n" << "404";
        QTest::newRow("below the token") << token << "GET /" + t + "/a HTTP/1.1\r\n\r\n" << "404";
        QTest::newRow("a query") << token << "GET /" + t + "?a=1 HTTP/1.1\r\n\r\n" << "404";
        QTest::newRow("HEAD") << token << "HEAD /" + t + " HTTP/1.1\r\n\r\n" << "404";
        QTest::newRow("POST") << token << "POST /" + t + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n" << "404";
        QTest::newRow("no version") << token << "GET /" + t + "\r\n\r\n" << "404";
        // With an empty token, "/" is exactly a slash plus the token, and must still not be
        // served.
        QTest::newRow("not casting") << QString() << QByteArray("GET / HTTP/1.1\r\n\r\n") << "404";
        QTest::newRow("not casting, a path") << QString() << QByteArray("GET /x HTTP/1.1\r\n\r\n") << "404";
        // The request never ends, so only the size limit can close it in time: the timeout is 30
        // seconds, and exchange waits 10.
        QTest::newRow("oversized, unended") << token << "GET /" + filler << "nothing";
        QTest::newRow("oversized headers") << token << "GET /" + t + " HTTP/1.1\r\nX-A: " + filler + "\r\n\r\n" << "nothing";
    }
    void requests() {
        QFETCH(QString, servedToken);
        QFETCH(QByteArray, request);
        QFETCH(QString, answer);
        m_server.setToken(servedToken);

        const Exchange got = exchange(m_port, request);
        QVERIFY(got.closed);
        if(answer == "picture")
            QCOMPARE(got.received, pictureReply(jpegOf(m_file)));
        else if(answer == "404")
            QCOMPARE(got.received, QByteArray("HTTP/1.0 404 Not Found\nContent-Length: 0\n\n"));
        else
            QCOMPARE(got.received, QByteArray());
    }

    // Each request reads the file anew: the next cast's picture reaches the next request.
    void servesTheCurrentFile() {
        const QByteArray request = "GET /" + token.toLatin1() + " HTTP/1.1\r\n\r\n";
        const QByteArray first = exchange(m_port, request).received;
        // Two equal replies for an unchanged file show that encoding is repeatable, so the
        // difference found below comes from the new picture.
        QCOMPARE(exchange(m_port, request).received, first);

        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(m_file, "JPG", 100));
        const QByteArray second = exchange(m_port, request).received;
        QVERIFY(second != first);
        QCOMPARE(second, pictureReply(jpegOf(m_file)));
        // The first pair of line feeds ends the header, and adding 2 steps over it to the start of
        // the JPEG data.
        QCOMPARE(QImage::fromData(second.mid(second.indexOf("\n\n") + 2)).size(), QSize(30, 20));
    }

    // With the device's address known, no other peer hears anything.
    void allowedPeer_data() {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("served");
        QTest::newRow("anyone") << QString() << "127.0.0.2" << true;
        QTest::newRow("the device") << "127.0.0.2" << "127.0.0.2" << true;
        QTest::newRow("another peer") << "127.0.0.2" << "127.0.0.1" << false;
        // Strict QHostAddress comparison treats the mapped IPv6 form and the plain IPv4 form as
        // different, yet both name the same device.
        QTest::newRow("the device, mapped form") << "::ffff:127.0.0.2" << "127.0.0.2" << true;
    }
    void allowedPeer() {
        QFETCH(QString, allowed);
        QFETCH(QString, from);
        QFETCH(bool, served);
        m_server.setAllowedPeer(QHostAddress(allowed));
        const Exchange got = exchange(m_port, "GET /" + token.toLatin1() + " HTTP/1.1\r\n\r\n", from);
        QVERIFY(got.closed);
        QCOMPARE(got.received.startsWith("HTTP/1.0 200 Ok\n"), served);
        if(!served)
            QCOMPARE(got.received, QByteArray());
    }

    // The server is reached on its own address only, never on the others of the host.
    void listensOnItsAddressOnly() {
        // On Linux the whole 127 block leads to the loopback interface, so a server listening on
        // every address would accept this connection.
        QTcpSocket client;
        client.connectToHost(QHostAddress("127.0.0.2"), m_port);
        QVERIFY(QTest::qWaitFor([&]() { return client.state() == QAbstractSocket::UnconnectedState; }, 5000));
        QCOMPARE(client.error(), QAbstractSocket::ConnectionRefusedError);
    }

    // A peer that asks for a picture larger than the socket buffers and never reads
    // holds nothing up: another request is answered meanwhile, and the connection
    // goes when the peer does.
    void silentPeerDoesNotStall() {
        QImage noise(4000, 3000, QImage::Format_RGB32);
        for(int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            // Random pixels hardly compress, which makes the JPEG large enough. One 32-bit value
            // fills one RGB32 pixel, so the width is also the count of values.
            QRandomGenerator::global()->fillRange(line, noise.width());
        }
        QVERIFY(noise.save(m_file, "JPG", 100));
        const QByteArray expected = pictureReply(jpegOf(m_file));
        // more than the largest send buffer this system grants, and the peer's window
        QVERIFY2(expected.size() > largestSendBuffer() + 512 * 1024, QByteArray::number(expected.size()).constData());

        const QByteArray request = "GET /" + token.toLatin1() + " HTTP/1.1\r\n\r\n";
        const int silent = silentPeer(m_port, request);
        QVERIFY(silent >= 0);
        // Running the event loop here lets the server accept. The count is absolute, so
        // connections of earlier tests must be gone as well.
        QTRY_COMPARE(openConnections(), 1);

        const Exchange other = exchange(m_port, request);
        QVERIFY(other.closed);
        QCOMPARE(other.received.size(), expected.size());
        QVERIFY(other.received == expected);
        // Exactly one: the silent peer has not been dropped, and the answered connection is
        // already gone.
        QCOMPARE(openConnections(), 1);

        ::close(silent);
        QTRY_COMPARE(openConnections(), 0);
    }

    // A peer that connects and sends nothing is closed when its time is up.
    void silentConnectionTimesOut() {
        m_server.setConnectionTimeout(200);
        const int silent = silentPeer(m_port, QByteArray());
        QVERIFY(silent >= 0);
        // Seeing the connection first matters: without this wait the next line could pass before
        // the server had accepted anything.
        QTRY_COMPARE(openConnections(), 1);
        QTRY_COMPARE(openConnections(), 0);
        char byte;
        // 0 is an orderly close and -1 a reset; only a received byte would be wrong.
        QCOMPARE(::recv(silent, &byte, 1, 0) <= 0, true);
        ::close(silent);
    }

    // Where listening is impossible the answer is 0 at once.
    void startFails_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("an address of no interface here") << "198.51.100.7";
        QTest::newRow("no address") << "";
        QTest::newRow("a name") << "localhost";
    }
    void startFails() {
        QFETCH(QString, address);
        LMCLocalHttpServer server;
        // QtTest fails a test whose announced message does not come, so the warning is required
        // and not merely tolerated.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to listen"));
        QCOMPARE(server.start(address), 0);
        QVERIFY(!server.isListening());
    }

    void stopAndStartAgain() {
        LMCLocalHttpServer server;
        QVERIFY(server.start("127.0.0.1") > 0);
        server.stop();
        QVERIFY(!server.isListening());
        // The second start may get another port, so the request below uses this value and not the
        // first one.
        const int port = server.start("127.0.0.1");
        QVERIFY(port > 0);
        QVERIFY(server.isListening());
        // No token was set on this server, so the root gives 404. The 13 characters are the
        // version, the code and the blank after it.
        QCOMPARE(exchange(quint16(port), "GET / HTTP/1.1\r\n\r\n").received.left(13), QByteArray("HTTP/1.0 404 "));
    }
};

LUMENTO_TEST_MAIN(TestLocalHttpServer)
#include "tst_localhttpserver.moc"
