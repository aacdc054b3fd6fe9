/*
 * The cases drive the shared chromecast service against a shell script that poses as the Python
 * interpreter, and the two talk through plain files in m_tmp. A case writes what discovery should
 * print, starts the service and spins the event loop until the run ends; the script logs its
 * arguments to "calls", where the case finds the port and token it needs to fetch the picture over
 * TCP as the device would. The service lives on from case to case, so a case that connects must
 * disconnect again, and noFolderBeforeCasting must stay first.
 */
#include "singletons/scripts/lmc_scriptschromecast.h"
#include "singletons/scripts/lmc_scriptschromecastqml.h"

#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every byte a peer receives for one request, until the server closes.
QByteArray fetch(const QString &address, int port, const QByteArray &path) {
    // readyRead collects the bytes while the wait below spins the event loop, so a server living
    // in this same thread gets its turn to answer.
    QByteArray received;
    QTcpSocket client;
    QObject::connect(&client, &QTcpSocket::readyRead, [&]() { received += client.readAll(); });
    client.connectToHost(QHostAddress(address), quint16(port));
    // The socket is still connecting here; Qt buffers the request and sends it once the connection
    // stands.
    client.write("GET " + path + " HTTP/1.1\r\nHost: " + address.toLatin1() + "\r\n\r\n");
    // A refused connection ends in the same state as a closed one, so both finish the wait early
    // and a refusal yields an empty result. After ten seconds the wait gives up with a warning,
    // and whatever has arrived is returned.
    if(!QTest::qWaitFor([&]() { return client.state() == QAbstractSocket::UnconnectedState; }, 10000))
        qWarning() << "the server did not close the connection";
    return received + client.readAll();
}

// The header lines end in a bare LF, so the first "\n\n" marks the start of the JPEG. Data that
// cannot be decoded gives a null image, which then fails the callers' size checks.
QImage bodyOf(const QByteArray &reply) {
    return QImage::fromData(reply.mid(reply.indexOf("\n\n") + 2), "JPG");
}

// the smallest rectangle holding every clearly red pixel
QRect redArea(const QImage &image) {
    // A default QRect is null, and uniting it with a pixel's rectangle gives just that pixel; an
    // image without red returns the null rectangle.
    QRect area;
    for(int y = 0; y < image.height(); ++y)
        for(int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The thresholds leave room for JPEG losses: the pictures are pure red on black, so a
            // slightly altered 250, 4, 3 still counts as red.
            if(qRed(p) > 128 && qGreen(p) < 100 && qBlue(p) < 100)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// JPEG blurs the border between picture and canvas, so each edge may be off by up to two pixels.
bool nearly(const QRect &a, const QRect &b) {
    return qAbs(a.left() - b.left()) <= 2 && qAbs(a.top() - b.top()) <= 2 && qAbs(a.right() - b.right()) <= 2
           && qAbs(a.bottom() - b.bottom()) <= 2;
}

// A connection made to the machine's own address normally also comes from it, so with this address
// as the device's, fetch() can play the device. An empty result makes the cases that need it skip.
QString firstLocalIPv4() {
    for(const QHostAddress &a : QNetworkInterface::allAddresses())
        if(!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

} // namespace

// The scripts run in a stand-in interpreter written here: it copies the script it is
// given, records its arguments and, for discovery, prints what the test set out.
class TestScriptsChromeCast : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    LMCScriptsChromeCast &s() { return LMCScriptsChromeCast::get(); }
    QString file(const QString &name) const { return m_tmp.filePath(name); }

    // A file that does not exist reads as empty, which lets calls() return an empty list before
    // the first run.
    static QByteArray readAll(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &content) {
        QFile f(path);
        // A failing QVERIFY leaves this helper but not the test that called it; the test is marked
        // as failed and runs on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // the runs of the stand-in so far, each its list of arguments
    QList<QStringList> calls() const {
        // The script writes one argument per line and an empty line after each run:
        // "a\nb\n\nc\n\n" becomes {a, b} and {c}. An empty argument would look like the end of a
        // run.
        QList<QStringList> runs;
        const QString text = QString::fromUtf8(readAll(file("calls")));
        for(const QString &run : text.split("\n\n", Qt::SkipEmptyParts))
            runs.append(run.split('\n'));
        return runs;
    }

    // Runs one whole discovery. Both files must be in place before the start, because the script
    // reads them as it runs; the final wait lets the event loop deliver its output and exit.
    void discover(const QByteArray &output, int exitCode = 0) {
        write(file("discovery.out"), output);
        write(file("discovery.rc"), QByteArray::number(exitCode));
        QVERIFY(s().startDiscovery());
        QTRY_VERIFY(!s().getInDiscovery());
    }

    // Sets the model's file, count and index together, as for a folder with that one file at index
    // 0; an empty path stands for no files, with count 0 and index -1.
    void setCurrentFile(const QString &path) {
        LMCFileFolderModelCPP::get().setCurrentFile(path);
        LMCFileFolderModelCPP::get().setCountMainView(path.isEmpty() ? 0 : 1);
        LMCFileFolderModelCPP::get().setCurrentIndex(path.isEmpty() ? -1 : 0);
    }

    // The picture is plain red so that redArea() can find where it ends up on the canvas.
    void writeImage(const QString &name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file(name)));
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before the first LMCConfigFiles::get() below, so that the paths asked for lie inside
        // the temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));

        const QString dir = m_tmp.path();
        // The run is logged before the script answers. If discovery.rest exists, the script prints
        // discovery.out, creates discovery.half as a sign that it got there, and waits for
        // discovery.go before printing the rest. The raw string's %1 is filled by arg(), which
        // leaves printf's %s alone.
        write(file("python"), QString::fromUtf8(R"sh(#!/bin/sh
dir='%1'
cp "$1" "$dir/last_$(basename "$1")"
for a in "$@"; do printf '%s\n' "$a" >> "$dir/calls"; done
printf '\n' >> "$dir/calls"
case "$1" in
*chromecast_discovery.py)
    cat "$dir/discovery.out"
    if [ -e "$dir/discovery.rest" ]; then
        touch "$dir/discovery.half"
        while [ ! -e "$dir/discovery.go" ]; do sleep 0.02; done
        cat "$dir/discovery.rest"
    fi
    exit "$(cat "$dir/discovery.rc")" ;;
esac
exit 0
)sh")
                                  .arg(dir)
                                  .toUtf8());
        // Without the execute permission the script could not be started as a program.
        QVERIFY(QFile::setPermissions(file("python"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("LUMENTO_CHROMECAST_PYTHON", file("python").toUtf8());
    }

    // An empty log makes calls().at(0) the first run of the current case. The discovery files stay
    // until they are overwritten.
    void init() { QFile::remove(file("calls")); }

    // first: a start that never casts leaves no folder in the temporary folder
    void noFolderBeforeCasting() {
        // TMPDIR points to an empty folder just for this get(), so whatever the service creates
        // there on construction shows up in the listing. Qt Test runs the cases in the order they
        // are declared; had an earlier one already fetched the service, this check would prove
        // nothing.
        const QByteArray old = qgetenv("TMPDIR");
        const QString tmp = m_tmp.filePath("tmp");
        QVERIFY(QDir().mkpath(tmp));
        qputenv("TMPDIR", tmp.toUtf8());
        LMCScriptsChromeCast::get();
        const QStringList made = QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The variable is put back before the comparison, since a failing QCOMPARE returns at once
        // and would leave it changed for the later cases.
        qputenv("TMPDIR", old);
        // qgetenv() gives an empty value for an unset variable too, so an empty one is removed
        // rather than left set to nothing.
        if(old.isEmpty())
            qunsetenv("TMPDIR");
        QCOMPARE(made, QStringList());
    }

    // The list comes from whole lines of the whole output, as pairs of name and
    // address; discovery ends with the script, also when it fails.
    void discovery_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QVariantList>("devices");
        const auto dev = [](const QString &name, const QString &host) { return QVariant(QStringList{name, host}); };
        // A single line has no partner to form a pair with, so it yields no device.
        QTest::newRow("none found") << QByteArray("x\n") << 0 << QVariantList{};
        QTest::newRow("two devices") << QByteArray("Kitchen\n192.168.1.5\nHall\n192.168.1.6\n") << 0
                                     << QVariantList{dev("Kitchen", "192.168.1.5"), dev("Hall", "192.168.1.6")};
        QTest::newRow("an odd last line is dropped") << QByteArray("Kitchen\n192.168.1.5\nHall") << 0
                                                     << QVariantList{dev("Kitchen", "192.168.1.5")};
        QTest::newRow("CR LF and spaces") << QByteArray("  Living room \r\n 10.0.0.7\r\n") << 0
                                          << QVariantList{dev("Living room", "10.0.0.7")};
        // The literal is split because a hex escape takes every hex digit that follows: "\xbcche"
        // would read the c as part of the escape.
        QTest::newRow("UTF-8 name") << QByteArray("K\xc3\xbc" "che\n10.0.0.8\n") << 0 << QVariantList{dev("Küche", "10.0.0.8")};
        QTest::newRow("script failed") << QByteArray() << 2 << QVariantList{};
    }
    void discovery() {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(QVariantList, devices);
        QSignalSpy changed(&s(), &LMCScriptsChromeCast::availableDevicesChanged);
        // The expected warning is announced before the run; Qt Test fails the case if it never
        // comes.
        if(exitCode != 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("discovery failed"));
        discover(output, exitCode);
        QCOMPARE(s().getAvailableDevices(), devices);
        // One change signal is expected in each row, also where the list ends up empty.
        QCOMPARE(changed.size(), 1);
    }

    // A device's two lines arriving in two chunks still make one device, and the
    // first chunk ends nothing.
    void discoveryInTwoChunks() {
        write(file("discovery.out"), "Kitchen\n");
        write(file("discovery.rest"), "192.168.1.5\n");
        write(file("discovery.rc"), "0");
        QVERIFY(s().startDiscovery());
        QVERIFY(s().getInDiscovery());
        // Once discovery.half exists the first line has left the script, and processing events
        // gives the service the chance to read it. Then the list must still be empty, as the name
        // has no address yet.
        QTRY_VERIFY(QFile::exists(file("discovery.half")));
        QCoreApplication::processEvents();
        QVERIFY(s().getInDiscovery());
        QCOMPARE(s().getAvailableDevices(), QVariantList{});
        write(file("discovery.go"), "");
        QTRY_VERIFY(!s().getInDiscovery());
        QCOMPARE(s().getAvailableDevices(), QVariantList{QVariant(QStringList{"Kitchen", "192.168.1.5"})});
        // A leftover discovery.rest without discovery.go would keep the script waiting in each
        // later discovery.
        for(const char *name : {"discovery.rest", "discovery.half", "discovery.go"})
            QFile::remove(file(name));
    }

    // The script runs from a folder only this account can enter, as our own file.
    void scriptsInPrivateFolder() {
        discover("x\n");
        const QList<QStringList> runs = calls();
        QCOMPARE(runs.size(), 1);
        // The script's path is the one argument discovery gets.
        QCOMPARE(runs.at(0).size(), 1);
        const QFileInfo script(runs.at(0).at(0));
        QCOMPARE(script.fileName(), QString("chromecast_discovery.py"));
        QVERIFY(!script.absolutePath().startsWith(m_tmp.path()));
        const QFile::Permissions folder = QFileInfo(script.absolutePath()).permissions();
        // The mask drops the owner's bits, so the comparison demands that group and others have no
        // permission at all.
        QCOMPARE(folder & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                           | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFile::Permissions());
        QCOMPARE(readAll(file("last_chromecast_discovery.py")), readAll(":/chromecast_discovery.py"));
    }

    void missingInterpreter() {
        qputenv("LUMENTO_CHROMECAST_PYTHON", file("no-such-python").toUtf8());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("discovery did not start"));
        // The start is reported as accepted even though the program does not exist; the failure
        // arrives later through the event loop and ends the discovery.
        QVERIFY(s().startDiscovery());
        QTRY_VERIFY(!s().getInDiscovery());
        QCOMPARE(s().getAvailableDevices(), QVariantList{});
        // The later cases need the working interpreter again.
        qputenv("LUMENTO_CHROMECAST_PYTHON", file("python").toUtf8());
    }

    void connectToInvalidIndex_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        // Discovery finds one device, so 0 is the valid index and 1 is the first one past the end.
        QTest::newRow("the list's size") << 1;
    }
    void connectToInvalidIndex() {
        QFETCH(int, index);
        discover("Kitchen\n192.168.1.5\n");
        QSignalSpy connected(&s(), &LMCScriptsChromeCast::connectedChanged);
        QSignalSpy name(&s(), &LMCScriptsChromeCast::curDeviceNameChanged);
        QVERIFY(!s().connectToDevice(index));
        QVERIFY(!s().getConnected());
        QCOMPARE(connected.size(), 0);
        QCOMPARE(name.size(), 0);
    }

    // With no device connected, casting is refused while disconnecting counts as done, and neither
    // runs a script.
    void nothingConnected() {
        QVERIFY(!s().castImage(""));
        QVERIFY(s().disconnect());
        QCOMPARE(calls().size(), 0);
    }

    // What the device is shown: large pictures brought to the screen's height, small
    // ones centred on black, none framed when the view fits images into the window.
    void framePicture_data() {
        QTest::addColumn<QSize>("loaded");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("picture");
        // The margins are half of what is left over: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 =
        // 240.
        QTest::newRow("800x600") << QSize(800, 600) << false << QSize(1920, 1080) << QRect(560, 240, 800, 600);
        // Scaled to a height of 1080 the width becomes 4000 * 1080 / 3000 = 1440, which leaves
        // (1920 - 1440) / 2 = 240 on each side.
        QTest::newRow("4000x3000") << QSize(4000, 3000) << false << QSize(1920, 1080) << QRect(240, 0, 1440, 1080);
        QTest::newRow("4000x3000, fit in window") << QSize(4000, 3000) << true << QSize(1440, 1080) << QRect(0, 0, 1440, 1080);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false << QSize(1920, 1080) << QRect(0, 0, 1920, 1080);
        QTest::newRow("800x600, fit in window") << QSize(800, 600) << true << QSize(800, 600) << QRect(0, 0, 800, 600);
        // (1920 - 801) / 2 = 559.5 and (1080 - 601) / 2 = 239.5, cut to 559 and 239.
        QTest::newRow("odd margins round down") << QSize(801, 601) << false << QSize(1920, 1080) << QRect(559, 239, 801, 601);
    }
    void framePicture() {
        QFETCH(QSize, loaded);
        QFETCH(bool, fit);
        QFETCH(QSize, size);
        QFETCH(QRect, picture);
        QImage image(loaded, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QImage framed = LMCScriptsChromeCast::framePicture(image, fit);
        QCOMPARE(framed.size(), size);
        // No JPEG lies in between here, so the area must match exactly, unlike in the cases that
        // go through the server.
        QCOMPARE(redArea(framed), picture);
        // The pixel just outside the picture must be pure black. Where the picture touches the
        // edge there is no such pixel to look at.
        if(picture.left() > 0)
            QCOMPARE(framed.pixel(picture.left() - 1, picture.center().y()), qRgb(0, 0, 0));
        if(picture.top() > 0)
            QCOMPARE(framed.pixel(picture.center().x(), picture.top() - 1), qRgb(0, 0, 0));
    }

    // Connecting casts the current file: the cast script is told the device, our
    // address and port and a fresh token, and the server hands the framed picture to
    // that token only; disconnecting stops the server and tells the script.
    void castAndDisconnect() {
        const QString ip = firstLocalIPv4();
        if(ip.isEmpty())
            QSKIP("no network address besides the loopback one");

        writeImage("photo.png", QSize(800, 600));
        // The current file must be set before connecting, because connecting itself starts the
        // first cast.
        setCurrentFile(file("photo.png"));
        discover(QStringLiteral("Lounge\n%1\nFar\n198.51.100.9\n").arg(ip).toUtf8());

        QSignalSpy connected(&s(), &LMCScriptsChromeCast::connectedChanged);
        QVERIFY(s().connectToDevice(0));
        QVERIFY(s().getConnected());
        QCOMPARE(s().getCurDeviceName(), QString("Lounge"));
        QCOMPARE(connected.size(), 1);

        // Run 0 is the discovery, run 1 the cast. The script runs as a process of its own, hence
        // the waiting.
        QTRY_COMPARE(calls().size(), 2);
        const QStringList cast = calls().at(1);
        QCOMPARE(cast.size(), 5);
        QCOMPARE(QFileInfo(cast.at(0)).fileName(), QString("chromecast_cast.py"));
        QCOMPARE(readAll(file("last_chromecast_cast.py")), readAll(":/chromecast_cast.py"));
        QCOMPARE(cast.at(1), QString("Lounge"));
        QCOMPARE(cast.at(2), ip);
        const int port = cast.at(3).toInt();
        QVERIFY(port > 0);
        const QString token = cast.at(4);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(token).hasMatch());

        const QByteArray reply = fetch(ip, port, "/" + token.toLatin1());
        QVERIFY(reply.startsWith("HTTP/1.0 200 Ok\nContent-Type: image/jpg\nContent-Length: "));
        const QImage shown = bodyOf(reply);
        QCOMPARE(shown.size(), QSize(1920, 1080));
        QVERIFY2(nearly(redArea(shown), QRect(560, 240, 800, 600)), qPrintable(QDebug::toString(redArea(shown))));
        // The first 13 characters are the status up to the space after 404; the wording that
        // follows is left open.
        QCOMPARE(fetch(ip, port, "/").left(13), QByteArray("HTTP/1.0 404 "));

        // the next cast has a token of its own; the old one is worth nothing
        writeImage("large.png", QSize(4000, 3000));
        QVERIFY(s().castImage(file("large.png")));
        QTRY_COMPARE(calls().size(), 3);
        const QString next = calls().at(2).at(4);
        QVERIFY(next != token);
        // The server keeps its port from one cast to the next; what changes is the token.
        QCOMPARE(calls().at(2).at(3).toInt(), port);
        QCOMPARE(fetch(ip, port, "/" + token.toLatin1()).left(13), QByteArray("HTTP/1.0 404 "));
        const QImage large = bodyOf(fetch(ip, port, "/" + next.toLatin1()));
        QCOMPARE(large.size(), QSize(1920, 1080));
        QVERIFY(nearly(redArea(large), QRect(240, 0, 1440, 1080)));

        // the view fits images into the window: the picture goes without canvas
        QVERIFY(LMCTestMirror::set("imageview", "FitInWindow", "1"));
        QVERIFY(s().castImage(file("large.png")));
        QTRY_COMPARE(calls().size(), 4);
        QCOMPARE(bodyOf(fetch(ip, port, "/" + calls().at(3).at(4).toLatin1())).size(), QSize(1440, 1080));
        // The setting goes back to 0 so that the next cast, and the later cases, get the canvas
        // again.
        QVERIFY(LMCTestMirror::set("imageview", "FitInWindow", "0"));

        // no file: the program's own picture
        QVERIFY(s().castImage(""));
        QTRY_COMPARE(calls().size(), 5);
        QCOMPARE(bodyOf(fetch(ip, port, "/" + calls().at(4).at(4).toLatin1())).size(), QSize(1920, 1080));

        // a file that cannot be loaded sends nothing
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("castImage: Failed to load image"));
        QVERIFY(!s().castImage(file("missing.png")));

        QVERIFY(s().disconnect());
        QVERIFY(!s().getConnected());
        QCOMPARE(s().getCurDeviceName(), QString());
        // Six runs in total also show that the failed cast of missing.png started no script: run 5
        // is already the disconnect.
        QTRY_COMPARE(calls().size(), 6);
        const QStringList disconnect = calls().at(5);
        QCOMPARE(QFileInfo(disconnect.at(0)).fileName(), QString("chromecast_disconnect.py"));
        QCOMPARE(disconnect.mid(1), (QStringList{"Lounge", ip, QString::number(port)}));
        // With the server stopped nothing listens on the port, so even the last token brings back
        // no byte.
        QVERIFY(fetch(ip, port, "/" + calls().at(4).at(4).toLatin1()).isEmpty());

        QVERIFY(!s().castImage(""));
        QCOMPARE(calls().size(), 6);
    }

    // Discovery named the device's address: nobody else gets the picture.
    void onlyTheDeviceIsServed() {
        const QString ip = firstLocalIPv4();
        if(ip.isEmpty())
            QSKIP("no network address besides the loopback one");
        setCurrentFile(QString());
        discover(QStringLiteral("Lounge\n%1\nFar\n198.51.100.9\n").arg(ip).toUtf8());
        // The service now expects Far, but the request below comes from this machine's own
        // address. It carries the right path and token and is still closed without a reply, so the
        // address alone decides.
        QVERIFY(s().connectToDevice(1));
        QTRY_COMPARE(calls().size(), 2);
        const QStringList cast = calls().at(1);
        QCOMPARE(cast.at(1), QString("Far"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("connection refused"));
        QVERIFY(fetch(ip, cast.at(3).toInt(), "/" + cast.at(4).toLatin1()).isEmpty());
        // The service outlives this case, and facadeCopies expects it to be disconnected.
        QVERIFY(s().disconnect());
    }

    // The facade keeps copies: empty until the service next changes, then refreshed;
    // what QML writes stays on the facade.
    void facadeCopies() {
        discover("Kitchen\n192.168.1.5\n");
        LMCScriptsChromeCastQML facade;
        // The service already knows one device here, yet a new facade starts empty until the next
        // change signal.
        QCOMPARE(facade.getAvailableDevices(), QVariantList{});
        QCOMPARE(facade.getInDiscovery(), false);

        QSignalSpy devices(&facade, &LMCScriptsChromeCastQML::availableDevicesChanged);
        QSignalSpy discovering(&facade, &LMCScriptsChromeCastQML::inDiscoveryChanged);
        discover("Kitchen\n192.168.1.5\nHall\n192.168.1.6\n");
        QCOMPARE(devices.size(), 1);
        // The flag changes twice in one discovery: to true at the start and to false at the end.
        QCOMPARE(discovering.size(), 2);
        QCOMPARE(facade.getAvailableDevices().size(), 2);
        QCOMPARE(facade.getInDiscovery(), false);

        QSignalSpy connected(&facade, &LMCScriptsChromeCastQML::connectedChanged);
        facade.setConnected(true);
        // Setting the value it already has sends no second signal.
        facade.setConnected(true);
        QCOMPARE(connected.size(), 1);
        QVERIFY(facade.getConnected());
        QVERIFY(!s().getConnected());
    }
};

LUMENTO_TEST_MAIN(TestScriptsChromeCast)
#include "tst_scriptschromecast.moc"
