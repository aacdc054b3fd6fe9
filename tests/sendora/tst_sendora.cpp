#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_uploadstandin.h"
#include "extensions/lmc_extensionactions.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMutex>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>


namespace {

// what the plug-in logged while a check ran
QMutex logMutex;
// Guarded by logMutex, since a message handler is called on whichever thread logs.
QStringList logged;
// Set by upload() while recordLog is installed. It can still be null for a message that arrives
// between the installation and the assignment, hence the test in recordLog.
QtMessageHandler previousHandler = nullptr;
// Records each message, debug ones included, but passes on just the others to the handler it
// replaced. The inner block ends the lock first, so that handler runs without the mutex held.
void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
    {
        QMutexLocker lock(&logMutex);
        logged << msg;
    }
    if(type != QtDebugMsg && previousHandler != nullptr)
        previousHandler(type, context, msg);
}


// Drops the progress messages, whose number depends on how the data happens to leave the socket,
// and keeps the rest in their order, so that the outcome of an upload can be compared exactly. A
// message is a list with its name in front; value(0) of an empty list is an invalid variant, which
// is kept here.
QVariantList withoutProgress(const QVariantList &messages) {
    QVariantList out;
    for(const QVariant &m : messages)
        if(m.toList().value(0).toString() != QLatin1String("progress"))
            out << m;
    return out;
}

// Makes nested lists keep their shape: list({list({"a"}), "b"}) has two elements, the first a list
// itself. Appending a QVariantList to another with << would splice its elements in instead.
QVariantList list(std::initializer_list<QVariant> items) { return QVariantList(items); }

} // namespace

// The upload plug-in as the program meets it: loaded by the plug-in loader and cast by
// the interface identifier, driven by command lists, its messages recorded. Uploads go
// to stand-ins on the loopback address, trusted through the process's default TLS
// configuration; a second stand-in's authority is not trusted.
class TestSendora : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Not owned here. It stays valid after the local loader in initTestCase() is gone, because
    // destroying a QPluginLoader does not unload its library.
    LMCExtensionActions *m_plugin = nullptr;
    // Filled by the connection made in initTestCase(), on this object's thread. A message emitted
    // on another thread is queued and shows up here after the event loop has run.
    QVariantList m_messages;
    std::unique_ptr<LMCUploadStandIn> m_trusted;
    // Its authority is created like the other one but never added to the default TLS
    // configuration, so connections to it fail in the handshake.
    std::unique_ptr<LMCUploadStandIn> m_untrusted;
    QString m_noStandIn;
    QString m_image;
    QByteArray m_imageBytes;
    // The mask found at the start, put back by cleanupTestCase().
    mode_t m_umask = 0;

    // Clears the record first, so that afterwards m_messages holds what this one command sent.
    // Called from this object's thread, the messages emitted on it are delivered directly and are
    // there when action() returns. Code that needs earlier messages must copy them before the next
    // call.
    QVariant act(const QVariant &additional, const QString &path = QString()) {
        m_messages.clear();
        return m_plugin->action(path, additional);
    }

    // start with the stand-in's addresses and a client id, or an empty one to ask for it
    QVariant startUpload(const QString &service, const QString &access, const QString &clientId = QString()) {
        // The command carries the upload service, then the address that hands out credentials,
        // then the client id; the file travels separately as the path.
        return act(list({QStringLiteral("start"), service, access, clientId}), m_image);
    }

    // True if an interface that is up and not loop-back has an IPv4 address; a machine with IPv6
    // addresses alone counts as having none.
    static bool machineHasNetwork() {
        for(const QNetworkInterface &i : QNetworkInterface::allInterfaces())
            if(i.flags().testFlag(QNetworkInterface::IsUp) && !i.flags().testFlag(QNetworkInterface::IsLoopBack))
                for(const QNetworkAddressEntry &e : i.addressEntries())
                    if(e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                        return true;
        return false;
    }

    // why the network checks cannot run here, or nothing
    QString networkMissing() const {
        if(!m_noStandIn.isEmpty())
            return m_noStandIn;
        if(!machineHasNetwork())
            return QStringLiteral("this machine has no network address besides loop-back: the plug-in refuses to upload without one");
        return {};
    }


    // The resident size of the process in KiB; with `resetPeak` it restarts the peak
    // count first and gives the current size, else it gives the peak since.
    static qint64 residentKiB(bool resetPeak) {
        // Call it with true before the work and with false after it: the difference is how far the
        // peak rose above the size at the start. Where the peak cannot be restarted, the second
        // figure also covers memory used before.
        if(resetPeak) {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if(clear.open(QIODevice::WriteOnly))
                clear.write("5");
        }
        QFile status(QStringLiteral("/proc/self/status"));
        if(!status.open(QIODevice::ReadOnly))
            return 0;
        // A line such as "VmHWM:    51234 kB" loses its six-character key, is trimmed to "51234
        // kB" and split at the space, which gives 51234.
        const QByteArray key = resetPeak ? "VmRSS:" : "VmHWM:";
        for(const QByteArray &line : status.readAll().split('\n'))
            if(line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
        // Zero stands for a size that could not be read, here as above.
        return 0;
    }

    // The answer is a pair, the name "pastUploads" and the list of entries; the second part is
    // returned, or an empty list if it is missing. It goes through act() and therefore wipes
    // m_messages, so look at those before calling this.
    QVariantList pastUploads() {
        const QVariantList answer = act(list({QStringLiteral("getPastUploads")})).toList();
        return answer.value(1).toList();
    }

private Q_SLOTS:

    void initTestCase() {
        // the plug-in's folders below this test's, made under a umask that would open them to all
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.path() + QStringLiteral("/config")));
        // Both variables are set before the plug-in is loaded, so that nothing it does on loading
        // can reach the user's real configuration or cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tmp.path() + QStringLiteral("/cache")));
        // With a mask of 0 the modes compared in history() come from the plug-in itself. Under a
        // mask of 077, a file created with 0666 would end up as 0600 without the plug-in having
        // done anything for it.
        m_umask = ::umask(0);

        QPluginLoader loader(QStringLiteral(LUMENTO_SENDORA_PLUGIN));
        // The meta-data is readable without running the plug-in's code, so a wrong interface
        // identifier shows here and not as a failed cast further down.
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral(LMCExtensionActions_iid));
        QCOMPARE(loader.metaData().value(QStringLiteral("className")).toString(), QStringLiteral("Methods"));
        QVERIFY(loader.metaData().value(QStringLiteral("MetaData")).toObject().isEmpty());
        QObject *root = loader.instance();
        QVERIFY2(root != nullptr, qPrintable(loader.errorString()));
        m_plugin = qobject_cast<LMCExtensionActions *>(root);
        QVERIFY(m_plugin != nullptr);
        // A second loader for the same library must give the same root object, so state such as a
        // running upload is shared by everyone who loads the plug-in.
        QCOMPARE(QPluginLoader(QStringLiteral(LUMENTO_SENDORA_PLUGIN)).instance(), root);
        // Naming this object as the context ties the lambda to its thread: messages from a pool
        // thread are queued, and m_messages is changed on one thread alone, without a lock.
        connect(m_plugin, &LMCExtensionActions::sendMessage, this, [this](const QVariant &v) { m_messages << v; });

        m_image = m_tmp.path() + QStringLiteral("/picture.png");
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(60, 180, 200));
        QVERIFY(img.save(m_image));
        QFile f(m_image);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read back from the saved file, since upload() compares the digest of the posted body
        // with the bytes on disk and not with the pixels.
        m_imageBytes = f.readAll();

        // inside a network namespace of its own the loop-back is down: no stand-ins there
        if(qEnvironmentVariableIsSet("LMC_SENDORA_NETNS"))
            return;
        m_noStandIn = LMCUploadStandIn::unavailable();
        if(!m_noStandIn.isEmpty())
            return;
        for(const QString &name : {QStringLiteral("trusted"), QStringLiteral("untrusted")}) {
            const QString made = LMCUploadStandIn::makeAuthority(m_tmp.path(), name);
            QVERIFY2(made.isEmpty(), qPrintable(made));
        }
        m_trusted = std::make_unique<LMCUploadStandIn>(m_tmp.path(), QStringLiteral("trusted"));
        m_untrusted = std::make_unique<LMCUploadStandIn>(m_tmp.path(), QStringLiteral("untrusted"));
        for(LMCUploadStandIn *s : {m_trusted.get(), m_untrusted.get()}) {
            const QString started = s->start();
            QVERIFY2(started.isEmpty(), qPrintable(started));
        }
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // Added to the authorities already present. The configuration applies to connections
        // opened later, so this has to be done before the first upload.
        ssl.addCaCertificates(QSslCertificate::fromPath(m_trusted->authority()));
        QSslConfiguration::setDefaultConfiguration(ssl);
    }

    void cleanupTestCase() { ::umask(m_umask); }

    // Lists that name no command of an operation: false from action, nothing from
    // actionWithImage, no message, nothing copied.
    void dispatch_data() {
        QTest::addColumn<QVariant>("additional");
        // Chooses the entry point: true sends the list to actionWithImage(), false to action().
        QTest::addColumn<bool>("viaImage");
        QTest::newRow("no list") << QVariant() << false;
        QTest::newRow("empty list") << QVariant(QVariantList()) << false;
        QTest::newRow("empty list with image") << QVariant(QVariantList()) << true;
        // Command names are case-sensitive: "start" is a command, "Start" is not.
        QTest::newRow("capital Start") << QVariant(list({QStringLiteral("Start")})) << false;
        QTest::newRow("unknown") << QVariant(list({QStringLiteral("upload")})) << false;
        // Complete in its arguments, yet saving to the history belongs to actionWithImage(), so
        // action() treats it as unknown.
        QTest::newRow("history save without image") << QVariant(list({QStringLiteral("saveToHistory"), QStringLiteral("u"), QStringLiteral("h")})) << false;
        QTest::newRow("delete without key") << QVariant(list({QStringLiteral("deletePastUploadEntry")})) << false;
        QTest::newRow("copy without text") << QVariant(list({QStringLiteral("copyTextToClipboard")})) << false;
        // The command returns false while an upload runs too, as interrupt() shows, so what this
        // row adds is that no message is sent.
        QTest::newRow("interrupt, nothing running") << QVariant(list({QStringLiteral("interruptUpload")})) << false;
        // The reverse case: "start" is a command of action() and means nothing to
        // actionWithImage().
        QTest::newRow("unknown with image") << QVariant(list({QStringLiteral("start")})) << true;
        QTest::newRow("history save without hash") << QVariant(list({QStringLiteral("saveToHistory"), QStringLiteral("u")})) << true;
    }
    void dispatch() {
        QFETCH(QVariant, additional);
        QFETCH(bool, viaImage);
        // A known text on the clipboard shows up a "copyTextToClipboard" without an argument that
        // would empty it.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // The number of entries is taken before the command and compared after it, so the check
        // does not depend on the history being empty.
        const int entries = int(pastUploads().size());
        m_messages.clear();
        QImage img(10, 10, QImage::Format_RGB32);
        const QVariant result = viaImage ? m_plugin->actionWithImage(m_image, img, additional) : m_plugin->action(m_image, additional);
        // The two entry points refuse differently. actionWithImage() gives an invalid variant for
        // a list it does not know, but false for an empty list, just as action() does.
        if(viaImage && !additional.toList().isEmpty()) {
            QVERIFY(!result.isValid());
            // A save replaces the image by its thumbnail, which history() expects to fit 256 x
            // 256. An unchanged 10 x 10 image therefore shows that no save was begun.
            QCOMPARE(img.size(), QSize(10, 10));
        } else {
            QCOMPARE(result.typeId(), QMetaType::Bool);
            QCOMPARE(result.toBool(), false);
        }
        // Has to come before the last comparison, because pastUploads() clears the messages.
        QCOMPARE(m_messages, QVariantList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(int(pastUploads().size()), entries);
    }

    void copyToClipboard() {
        // A successful copy returns false, the same as an unknown command in dispatch(), so the
        // clipboard is the real evidence.
        QCOMPARE(act(list({QStringLiteral("copyTextToClipboard"), QStringLiteral("https://i.example.org/x.png")})), QVariant(false));
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://i.example.org/x.png"));
    }

    // Run again in a network namespace that has only its loop-back, down.
    void noNetwork() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty(), "unshare is not installed (util-linux)");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LMC_SENDORA_NETNS"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // unshare reports a refusal on the error channel; merging the channels brings that text
        // into the failure message below.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The helper gives the program first and its arguments after it. Behind "--" come this
        // executable and the name of one test function, so the child runs that function and not
        // the whole suite.
        const QStringList unshare = LMCUploadStandIn::unshare(QStringLiteral("-n"));
        child.start(unshare.first(), unshare.mid(1) + QStringList{QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                                                                  QStringLiteral("noNetworkInNamespace")});
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        // Two failures are told apart. If the function's name is not in the output, the child
        // never got as far as the test, and the start of the output says why; otherwise the
        // child's complete output is shown.
        QVERIFY2(out.contains(QLatin1String("noNetworkInNamespace")), qPrintable(QStringLiteral("no network namespace made: ") + out.trimmed().left(200)));
        // The exit code is not enough, as a skipped test also ends with 0; the PASS line proves
        // that the function really ran.
        QVERIFY2(child.exitCode() == 0 && out.contains(QLatin1String("PASS   : TestSendora::noNetworkInNamespace()")), qPrintable(out));
    }
    void noNetworkInNamespace() {
        if(!qEnvironmentVariableIsSet("LMC_SENDORA_NETNS"))
            QSKIP("runs inside the network namespace of noNetwork()");
        // The picture exists and both addresses are https, so nothing but the missing network can
        // turn the command away. The result is a bare string here, not a "setupError" list.
        QCOMPARE(startUpload(QStringLiteral("https://127.0.0.1:1/ok"), QStringLiteral("https://127.0.0.1:1/ok")), QVariant(QStringLiteral("nointernet")));
        QCOMPARE(m_messages, QVariantList());
    }

    // Refused before any request: no message.
    void startRefused_data() {
        QTest::addColumn<QVariantList>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("result");
        // Well formed, so that it passes the address check; the rows expect a refusal before
        // anything is sent to it.
        const QString https = QStringLiteral("https://127.0.0.1:1/ok");
        const QVariant filename(list({QStringLiteral("setupError"), QStringLiteral("IMGUR_FILENAME_ERROR")}));
        const QVariant address(list({QStringLiteral("setupError"), QStringLiteral("IMGUR_ADDRESS_ERROR")}));
        // A path of blanks gets the same code as an empty path and as a file that does not exist.
        QTest::newRow("blank path") << list({QStringLiteral("start"), https, https, QStringLiteral("id")}) << QStringLiteral("   ") << filename;
        QTest::newRow("empty path") << list({QStringLiteral("start"), https, https, QStringLiteral("id")}) << QString() << filename;
        QTest::newRow("missing file") << list({QStringLiteral("start"), https, https, QStringLiteral("id")}) << QStringLiteral("/nonexistent/a.png") << filename;
        // The path here is just "x". Unless a file of that name lies in the working folder, the
        // expected address error also means that the addresses are checked before the file.
        QTest::newRow("plain http service") << list({QStringLiteral("start"), QStringLiteral("http://127.0.0.1:1/ok"), https, QStringLiteral("id")})
                                            << QStringLiteral("x") << address;
        // The client id is left empty, so the access address would really be needed.
        QTest::newRow("plain http access") << list({QStringLiteral("start"), https, QStringLiteral("http://127.0.0.1:1/ok"), QString()})
                                           << QStringLiteral("x") << address;
    }
    void startRefused() {
        QVERIFY2(machineHasNetwork(), "this machine has no network address besides loop-back: the plug-in refuses to upload without one");
        QFETCH(QVariantList, command);
        QFETCH(QString, path);
        QFETCH(QVariant, result);
        QCOMPARE(act(command, path), result);
        QCOMPARE(m_messages, QVariantList());
    }

    // The whole way: the id fetched once, the file's bytes posted with it, the messages
    // in order before the result, and nothing secret in the log.
    void upload() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Requests left by earlier checks would spoil the counts below.
        m_trusted->clearRequests();
        {
            QMutexLocker lock(&logMutex);
            logged.clear();
        }
        // Installed around the three uploads alone; recordLog forwards to the handler returned
        // here.
        previousHandler = qInstallMessageHandler(recordLog);
        // The first two uploads bring no client id. The first fetches one and the second has to
        // reuse it, which is why a single GET is expected for both. This needs the id not to have
        // been fetched from this address earlier in the process.
        const QVariant first = startUpload(m_trusted->address(QStringLiteral("ok")), m_trusted->address(QStringLiteral("ok")));
        // Copied, because the next startUpload() clears m_messages.
        const QVariantList firstMessages = m_messages;
        const QVariant second = startUpload(m_trusted->address(QStringLiteral("ok")), m_trusted->address(QStringLiteral("ok")));
        const QVariantList secondMessages = m_messages;
        // An id given in the command is used as it is and replaces the fetched one for this
        // upload.
        const QVariant own = startUpload(m_trusted->address(QStringLiteral("ok")), m_trusted->address(QStringLiteral("ok")), QStringLiteral("users-own-id"));
        // Restored before the first comparison: a failed one leaves the function, and recordLog
        // would then stay installed for the checks that follow.
        qInstallMessageHandler(previousHandler);

        const QVariant uploading(list({QStringLiteral("uploading")}));
        QCOMPARE(first, uploading);
        QCOMPARE(second, uploading);
        QCOMPARE(own, uploading);
        for(const QVariantList &messages : {firstMessages, secondMessages}) {
            // At least one progress message has to come, and it has to be the first message of the
            // upload.
            QVERIFY2(!messages.isEmpty() && messages.first().toList().value(0) == QStringLiteral("progress"), qPrintable(QVariant(messages).toString()));
            for(const QVariant &m : messages) {
                const QVariantList l = m.toList();
                if(l.value(0) == QStringLiteral("progress"))
                    QVERIFY2(l.value(1).typeId() == QMetaType::Double && l.value(1).toDouble() >= 0 && l.value(1).toDouble() <= 1,
                             qPrintable(l.value(1).toString()));
            }
            // The link comes before the delete hash, and "uploadFinished" closes the sequence.
            QCOMPARE(withoutProgress(messages), list({list({QStringLiteral("url"), QStringLiteral("https://i.example.org/standin.png")}),
                                                      list({QStringLiteral("deleteHash"), QStringLiteral("standinDeleteHash77")}),
                                                      list({QStringLiteral("uploadFinished")})}));
        }

        const QList<QJsonObject> gets = m_trusted->requests(QStringLiteral("GET"));
        QCOMPARE(gets.size(), 1);
        // The plug-in appends its own path to the address it was given, so the "/ok" of the
        // address stays in front, here and in the posts.
        QCOMPARE(gets[0].value(QStringLiteral("path")).toString(), QStringLiteral("/ok/appaccess/oauth2imgur.php"));
        QCOMPARE(gets[0].value(QStringLiteral("referer")).toString(), QStringLiteral("Lumento"));
        QCOMPARE(gets[0].value(QStringLiteral("contentType")).toString(), QStringLiteral("application/x-www-form-urlencoded"));
        const QList<QJsonObject> posts = m_trusted->requests(QStringLiteral("POST"));
        QCOMPARE(posts.size(), 3);
        // An equal digest means that the body is the file byte for byte, although the content type
        // speaks of a form.
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(m_imageBytes, QCryptographicHash::Sha256).toHex());
        for(int i = 0; i < 3; ++i) {
            QCOMPARE(posts[i].value(QStringLiteral("path")).toString(), QStringLiteral("/ok/3/image.xml"));
            QCOMPARE(posts[i].value(QStringLiteral("sha256")).toString(), digest);
            QCOMPARE(posts[i].value(QStringLiteral("contentType")).toString(), QStringLiteral("application/x-www-form-urlencoded"));
            // Posts 0 and 1 carry the fetched id, post 2 the one from the command.
            QCOMPARE(posts[i].value(QStringLiteral("authorization")).toString(),
                     i < 2 ? QStringLiteral("Client-ID standin-id-42") : QStringLiteral("Client-ID users-own-id"));
        }

        QMutexLocker lock(&logMutex);
        // With an empty log the search below would prove nothing.
        QVERIFY(!logged.isEmpty());
        // Debug messages are searched as well, since recordLog stores them even though it does not
        // pass them on.
        for(const QString &line : std::as_const(logged))
            for(const char *secret : {"standin-id-42", "standin-secret-42", "standinDeleteHash77", "users-own-id"})
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    }

    // Credentials that cannot be had: the code as the result and no upload.
    void credentials_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QVariant>("result");
        // A bad status, a late answer and a failed handshake share this code; an answer that
        // arrives but lacks what is needed gets "IMGUR_NETWORK_REPLY_ERROR".
        const QVariant offline(QStringLiteral("IMGUR_NOT_CONNECTED_TO_INET"));
        // The carriage returns must not end up in the id: credentials() expects exactly "Client-ID
        // standin-id-42" in the post.
        QTest::newRow("line ends with carriage returns") << QStringLiteral("crlf") << true << QVariant(list({QStringLiteral("uploading")}));
        QTest::newRow("no client_secret=") << QStringLiteral("nosecret") << true << QVariant(QStringLiteral("IMGUR_NETWORK_REPLY_ERROR"));
        QTest::newRow("status 500, empty body") << QStringLiteral("e500") << true << offline;
        QTest::newRow("answer after 3.5 s") << QStringLiteral("slow") << true << offline;
        QTest::newRow("untrusted certificate") << QStringLiteral("ok") << false << offline;
    }
    void credentials() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QFETCH(QString, mode);
        QFETCH(bool, trusted);
        QFETCH(QVariant, result);
        m_trusted->clearRequests();
        const LMCUploadStandIn &endpoint = trusted ? *m_trusted : *m_untrusted;
        // For the "slow" row the time shows that the plug-in did wait; the bound of 2400 ms leaves
        // 100 ms for timers that fire early.
        QElapsedTimer took;
        took.start();
        // No client id is passed, so it has to come from the access address. The failing rows hold
        // even after upload() was given an id by the "ok" address: an id kept from there must not
        // serve for another access address.
        QCOMPARE(startUpload(m_trusted->address(QStringLiteral("ok")), endpoint.address(mode)), result);
        // given up after its 2.5 s: the answer at 3.5 s would have been taken
        if(mode == QLatin1String("slow"))
            QVERIFY2(took.elapsed() >= 2400, qPrintable(QString::number(took.elapsed())));
        const QList<QJsonObject> posts = m_trusted->requests(QStringLiteral("POST"));
        // The type of the expected result tells the cases apart: a bare string is an error code,
        // with no message and no post, and a list means that the upload took place once.
        if(result.typeId() == QMetaType::QString) {
            QCOMPARE(m_messages, QVariantList());
            QCOMPARE(posts.size(), 0);
        } else {
            QCOMPARE(posts.size(), 1);
            QCOMPARE(posts[0].value(QStringLiteral("authorization")).toString(), QStringLiteral("Client-ID standin-id-42"));
        }
    }

    // The service's failures reach the extension as messages only.
    void uploadFailures_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QVariantList>("messages");
        if(!networkMissing().isEmpty()) {
            QTest::newRow("no stand-in") << QString() << QVariantList();
            return;
        }
        // Listening for a moment makes the system pick a free port. Once it is closed nobody
        // listens there, so a connection to it is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        const QVariant finished(list({QStringLiteral("uploadFinished")}));
        const QString hash = QStringLiteral("standinDeleteHash77");
        // Network failures are reported as the number of the QNetworkReply error, the plug-in's
        // own findings as a text code, so a receiver has to expect both types in second place.
        QTest::newRow("403") << m_trusted->address(QStringLiteral("e403"))
                             << list({list({QStringLiteral("uploadError"), int(QNetworkReply::ContentAccessDenied)}), finished});
        QTest::newRow("untrusted certificate") << m_untrusted->address(QStringLiteral("ok"))
                                               << list({list({QStringLiteral("uploadError"), int(QNetworkReply::SslHandshakeFailedError)}), finished});
        QTest::newRow("connection refused") << QStringLiteral("https://127.0.0.1:%1/ok").arg(port)
                                            << list({list({QStringLiteral("uploadError"), int(QNetworkReply::ConnectionRefusedError)}), finished});
        // An answer that reports no success, or that has a link but no delete hash, yields neither
        // an error nor a link: "uploadFinished" is the sole outcome.
        QTest::newRow("success=\"0\" with a link") << m_trusted->address(QStringLiteral("refuse")) << list({finished});
        QTest::newRow("link without hash") << m_trusted->address(QStringLiteral("nohash")) << list({finished});
        // A link is passed on if it is https and has a host. The next three rows break that rule
        // in different ways and expect the code in place of "url" and "deleteHash".
        const QVariant badLink(list({QStringLiteral("uploadError"), QStringLiteral("IMGUR_LINK_ERROR")}));
        QTest::newRow("file: link") << m_trusted->address(QStringLiteral("filelink")) << list({badLink, finished});
        QTest::newRow("http link") << m_trusted->address(QStringLiteral("httplink")) << list({badLink, finished});
        QTest::newRow("https link without host") << m_trusted->address(QStringLiteral("nohost")) << list({badLink, finished});
        // The expected link still contains "&amp;": the extension receives the entity and not a
        // bare "&".
        QTest::newRow("entity in the link") << m_trusted->address(QStringLiteral("entity"))
                                            << list({list({QStringLiteral("url"), QStringLiteral("https://i.example.org/a.png?x=1&amp;y=2")}),
                                                     list({QStringLiteral("deleteHash"), hash}), finished});
    }
    void uploadFailures() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QFETCH(QString, service);
        QFETCH(QVariantList, messages);
        // The plug-in logs this warning in the bad-link rows alone. ignoreMessage() also demands
        // that the message comes, so announcing it for the other rows would make them fail. Where
        // the first message has no second element, value(1) is invalid and does not match.
        if(messages.value(0).toList().value(1) == QStringLiteral("IMGUR_LINK_ERROR"))
            QTest::ignoreMessage(QtWarningMsg, "The upload service returned a link that is no https address");
        // The id is given, so no credentials request can interfere. "start" answers "uploading"
        // even for a failed upload; the failure is visible in the messages alone.
        QCOMPARE(startUpload(service, m_trusted->address(QStringLiteral("ok")), QStringLiteral("given-id")), QVariant(list({QStringLiteral("uploading")})));
        QCOMPARE(withoutProgress(m_messages), messages);
    }

    // Cancelled while the service holds its answer, from the thread of the upload and
    // from another: no "uploadError", an empty link, and "start" returns as usual. A
    // second "start" meanwhile is turned away.
    void interrupt_data() {
        QTest::addColumn<bool>("onPool");
        QTest::newRow("blocking start") << false;
        QTest::newRow("start on a pool thread") << true;
    }
    void interrupt() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QFETCH(bool, onPool);
        // The service address is the one that holds; with an id in the command the access address
        // is not what the upload waits for.
        const QString hold = m_trusted->address(QStringLiteral("hold"));
        const QString ok = m_trusted->address(QStringLiteral("ok"));
        // Cleared once by hand, as the commands below go straight to action(). act() would clear
        // the record again with the second "start" and, on the pool thread, touch it from outside
        // this object's thread.
        m_messages.clear();
        QElapsedTimer took;
        took.start();
        QVariant result, busy;
        // The wait below takes any POST as a sign that this upload has arrived, so older ones have
        // to go.
        m_trusted->clearRequests();
        if(onPool) {
            QFuture<QVariant> f = QtConcurrent::run([&]() { return m_plugin->action(m_image, list({QStringLiteral("start"), hold, ok, QStringLiteral("id")})); });
            // the service has the whole file and holds its answer
            QTRY_VERIFY_WITH_TIMEOUT(!m_trusted->requests(QStringLiteral("POST")).isEmpty(), 10000);
            // The first upload is certainly under way by now, so this "start" must be refused. It
            // has to come before the interrupt, which ends the busy state.
            busy = m_plugin->action(m_image, list({QStringLiteral("start"), ok, ok, QStringLiteral("id")}));
            QCOMPARE(m_plugin->action(QString(), list({QStringLiteral("interruptUpload")})), QVariant(false));
            // Waits with the event loop running, so that whatever the pool thread queues for this
            // thread is handled meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 8000);
            result = f.result();
        } else {
            // "start" blocks below but keeps events running on this thread, so the timer fires
            // inside that call. The lambda uses local variables by reference, which holds as long
            // as "start" returns after the timer has fired.
            QTimer::singleShot(500, this, [&]() {
                busy = m_plugin->action(m_image, list({QStringLiteral("start"), ok, ok, QStringLiteral("id")}));
                m_plugin->action(QString(), list({QStringLiteral("interruptUpload")}));
            });
            result = m_plugin->action(m_image, list({QStringLiteral("start"), hold, ok, QStringLiteral("id")}));
        }
        // Shows that the interrupt ended the wait, not the stall time-out, which stalled() sets to
        // 30000 ms for normal use.
        QVERIFY2(took.elapsed() < 8000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(busy, QVariant(list({QStringLiteral("setupError"), QStringLiteral("IMGUR_BUSY")})));
        QCOMPARE(result, QVariant(list({QStringLiteral("uploading")})));
        // the pool thread's messages are all in once its result is
        QTRY_COMPARE_WITH_TIMEOUT(withoutProgress(m_messages), list({list({QStringLiteral("url"), QString()}), list({QStringLiteral("uploadFinished")})}), 5000);
    }

    // Answers of 200 MB are read no further than a real answer would need: the
    // process grows by little, the credentials are not taken, the upload fails.
    void answerCaps_data() {
        QTest::addColumn<bool>("credentials");
        QTest::newRow("credentials answer") << true;
        QTest::newRow("upload answer") << false;
    }
    void answerCaps() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QFETCH(bool, credentials);
        m_trusted->clearRequests();
        const QString huge = m_trusted->address(QStringLiteral("huge"));
        const QString ok = m_trusted->address(QStringLiteral("ok"));
        // Taken right before the command: it restarts the peak, so that memory used by earlier
        // checks does not count.
        const qint64 before = residentKiB(true);
        // The huge answer comes either from the access address or from the service. In the second
        // case an id is given, so the upload does not depend on fetching one.
        const QVariant result = credentials ? startUpload(ok, huge) : startUpload(huge, ok, QStringLiteral("given-id"));
        const qint64 grown = residentKiB(false) - before;
        qInfo("a 200 MB %s: the peak of the process grew by %lld KiB", credentials ? "credentials answer" : "upload answer", grown);
        // The limit is 32768 KiB, about a sixth of the answer: room for ordinary buffers, but not
        // for holding the whole answer in memory.
        QVERIFY2(grown < 32 * 1024, qPrintable(QString::number(grown)));
        // An oversized credentials answer gets the same code as one without a secret and stops
        // before the post. An oversized upload answer leaves the result of "start" unchanged and
        // is reported by message.
        if(credentials) {
            QCOMPARE(result, QVariant(QStringLiteral("IMGUR_NETWORK_REPLY_ERROR")));
            QCOMPARE(m_trusted->requests(QStringLiteral("POST")).size(), 0);
            QCOMPARE(m_messages, QVariantList());
        } else {
            QCOMPARE(result, QVariant(list({QStringLiteral("uploading")})));
            QCOMPARE(withoutProgress(m_messages),
                     list({list({QStringLiteral("uploadError"), QStringLiteral("IMGUR_ANSWER_TOO_LARGE")}), list({QStringLiteral("uploadFinished")})}));
        }
    }

    // A service that takes the upload and never answers is given up once nothing has
    // moved for the time-out; one whose answer keeps coming, slower than that in all,
    // is waited for.
    void stalled_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantList>("messages");
        const QVariant finished(list({QStringLiteral("uploadFinished")}));
        QTest::newRow("never answers") << QStringLiteral("never")
                                       << list({list({QStringLiteral("uploadError"), int(QNetworkReply::TimeoutError)}), finished});
        // The answer takes longer in total than the time-out set below, but never pauses that
        // long, so the upload has to succeed.
        QTest::newRow("answer trickles in") << QStringLiteral("trickle")
                                            << list({list({QStringLiteral("url"), QStringLiteral("https://i.example.org/standin.png")}),
                                                     list({QStringLiteral("deleteHash"), QStringLiteral("standinDeleteHash77")}), finished});
    }
    void stalled() {
        const QString missing = networkMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QFETCH(QString, mode);
        QFETCH(QVariantList, messages);
        // Called by name through the meta-object, so a changed name or parameter type in the
        // plug-in is noticed here at run time and not by the compiler.
        QVERIFY(QMetaObject::invokeMethod(m_plugin, "setStallTimeout", Q_ARG(int, 1500)));
        QElapsedTimer took;
        took.start();
        const QVariant result = startUpload(m_trusted->address(mode), m_trusted->address(QStringLiteral("ok")), QStringLiteral("given-id"));
        const qint64 ms = took.elapsed();
        // Set back before the first comparison, because a failed one leaves the function and the
        // short time-out would then apply to later uploads.
        QVERIFY(QMetaObject::invokeMethod(m_plugin, "setStallTimeout", Q_ARG(int, 30000)));
        qInfo("%s: \"start\" returned after %lld ms", qPrintable(mode), ms);
        QCOMPARE(result, QVariant(list({QStringLiteral("uploading")})));
        QCOMPARE(withoutProgress(m_messages), messages);
        // "never" has to end near 1500 ms, with 100 ms for early timers and a generous upper
        // bound. "trickle" has to last at least 2500 ms, well beyond the time-out, which shows
        // that the time counts from the last data and not from the start.
        if(mode == QLatin1String("never"))
            QVERIFY2(ms >= 1400 && ms < 8000, qPrintable(QString::number(ms)));
        else
            QVERIFY2(ms >= 2500, qPrintable(QString::number(ms)));
    }

    // Calls the plug-in's handlers directly. 512 of 1024 bytes gives 0.5; a total of 0 sends
    // nothing, as there is no fraction to form; a null reply gives an "uploadError" without an
    // "uploadFinished" after it.
    void progressMessages() {
        m_messages.clear();
        QVERIFY(QMetaObject::invokeMethod(m_plugin, "uploadProgress", Q_ARG(qint64, 512), Q_ARG(qint64, 1024)));
        QVERIFY(QMetaObject::invokeMethod(m_plugin, "uploadProgress", Q_ARG(qint64, 0), Q_ARG(qint64, 0)));
        QVERIFY(QMetaObject::invokeMethod(m_plugin, "uploadFinished", Q_ARG(QNetworkReply *, nullptr)));
        QCOMPARE(m_messages, list({list({QStringLiteral("progress"), 0.5}), list({QStringLiteral("uploadError"), QStringLiteral("NetworkReply is nullptr")})}));
    }

    // The template the history starts from: one empty table and nothing else.
    void historyTemplate() {
        const QString copy = m_tmp.path() + QStringLiteral("/template.db");
        QVERIFY(QFile::copy(QStringLiteral(":/imgurhistory.db"), copy));
        // A file copied out of Qt's resources is read-only like its source, so the owner gets
        // write permission before the database is opened.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The inner block ends the life of the query and the connection object before
            // removeDatabase(), which complains about a connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("template"));
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT type, name FROM sqlite_master")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString(), QStringLiteral("table history"));
            // sqlite_master lists indexes, views and triggers too, so a single row rules those out
            // as well.
            QVERIFY(!q.next());
            QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(history)")));
            QStringList columns;
            // In each row of table_info column 1 is the name and column 2 the type; the comparison
            // below fixes the order of the columns too.
            while(q.next())
                columns << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
            QCOMPARE(columns, QStringList({QStringLiteral("timestamp INTEGER"), QStringLiteral("thumbnail BLOB"), QStringLiteral("imageurl TEXT"),
                                           QStringLiteral("deletehash TEXT")}));
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
            QCOMPARE(q.value(0).toInt(), 4096);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM history")) && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("template"));
    }

    // Entries stored with their thumbnails, listed newest first (also for a call from
    // another thread), deleted one by one or all; private files throughout.
    void history() {
        // Both locations follow the variables set in initTestCase(), so they are the folders the
        // plug-in uses.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The key "xxx" deletes all entries, so the check starts from an empty history whatever
        // ran before; on an empty one the answer is the same.
        QCOMPARE(act(list({QStringLiteral("deletePastUploadEntry"), QStringLiteral("xxx")})), QVariant(list({QStringLiteral("deletedPastEntry")})));
        QCOMPARE(act(list({QStringLiteral("getPastUploads")})), QVariant(list({QStringLiteral("pastUploads"), QVariantList()})));

        const struct {
            QSize size;
            QSize thumb;
            const char *url;
            // The second hash contains a slash on purpose: a file named after it could not be
            // created in the cache folder.
            const char *hash;
        } saves[] = {{{100, 50}, {256, 128}, "https://i.example.org/1.png", "hashOne"}, {{1024, 2048}, {128, 256}, "https://i.example.org/2.png", "hash/Two"}};
        for(const auto &s : saves) {
            QImage img(s.size, QImage::Format_RGB32);
            img.fill(Qt::darkCyan);
            m_messages.clear();
            // The image is passed by reference and comes back as the thumbnail, which is how its
            // new size can be checked; the returned variant is invalid even on success.
            const QVariant r = m_plugin->actionWithImage(m_image, img, list({QStringLiteral("saveToHistory"), QString::fromLatin1(s.url), QString::fromLatin1(s.hash)}));
            QVERIFY(!r.isValid());
            QCOMPARE(img.size(), s.thumb);
        }

        // a link that is no https address is not kept
        QImage other(10, 10, QImage::Format_RGB32);
        QTest::ignoreMessage(QtWarningMsg, "Not kept in the upload history: the link is no https address");
        m_plugin->actionWithImage(m_image, other, list({QStringLiteral("saveToHistory"), QStringLiteral("file:///etc/passwd"), QStringLiteral("hashThree")}));

        const QVariantList entries = pastUploads();
        // Two entries and not three: the file: link above left nothing behind.
        QCOMPARE(entries.size(), 2);
        // Starts at the largest value so that the first entry passes. The strict comparison
        // demands different timestamps even for quick saves, since the timestamp is the key for
        // deleting and names the thumbnail file.
        qint64 previous = std::numeric_limits<qint64>::max();
        for(int i = 0; i < 2; ++i) {
            const QVariantList e = entries[i].toList();
            // Newest first, so entry 0 is saves[1] and entry 1 is saves[0].
            const auto &s = saves[1 - i];
            // An entry holds the timestamp in milliseconds, the date as text, the link, the delete
            // hash and the path of the thumbnail file.
            QCOMPARE(e.size(), 5);
            QCOMPARE(e[0].typeId(), QMetaType::LongLong);
            const qint64 ts = e[0].toLongLong();
            QVERIFY(ts < previous);
            previous = ts;
            QCOMPARE(e[1].toString(), QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(ts), QLocale::LongFormat));
            QCOMPARE(e[2].toString(), QString::fromLatin1(s.url));
            QCOMPARE(e[3].toString(), QString::fromLatin1(s.hash));
            QCOMPARE(e[4].toString(), cache + QLatin1Char('/') + QString::number(ts) + QStringLiteral(".jpg"));
            QImageReader thumb(e[4].toString());
            QCOMPARE(thumb.format(), QByteArray("jpeg"));
            QCOMPARE(thumb.size(), s.thumb);
        }
        // the thumbnails as stored
        {
            // A connection name of its own keeps this look into the plug-in's database apart from
            // any other connection in the process.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(config + QStringLiteral("/imgurhistory.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Ascending by time, which is the order of the saves array and the reverse of the
            // plug-in's list. The database holds PNG, while the files in the cache are JPEG.
            QVERIFY(q.exec(QStringLiteral("SELECT thumbnail FROM history ORDER BY timestamp")));
            for(const auto &s : saves) {
                QVERIFY(q.next());
                QBuffer png;
                png.setData(q.value(0).toByteArray());
                QImageReader r(&png);
                QCOMPARE(r.format(), QByteArray("png"));
                QCOMPARE(r.size(), s.thumb);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));

        // no file anywhere named by a delete hash
        for(const QString &name : QDir(cache).entryList(QDir::Files))
            QVERIFY2(!name.contains(QLatin1String("hash")), qPrintable(name));
        // initTestCase() set the mask to 0, so these modes are the plug-in's own doing.
        QCOMPARE(LMCUploadStandIn::modeOf(config), 0700);
        QCOMPARE(LMCUploadStandIn::modeOf(cache), 0700);
        QCOMPARE(LMCUploadStandIn::modeOf(config + QStringLiteral("/imgurhistory.db")), 0600);

        // from a pool thread the history is read on the object's thread
        QFuture<QVariant> f = QtConcurrent::run([this]() { return m_plugin->action(QString(), list({QStringLiteral("getPastUploads")})); });
        // This thread has to keep its event loop running, because the plug-in answers the pool
        // thread's call here. Calling f.result() at once would block this thread, and both would
        // wait for each other.
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 10000);
        QCOMPARE(f.result().toList().value(1).toList(), entries);

        // The key is the entry's timestamp written as text.
        const QString older = entries[1].toList()[0].toString();
        QCOMPARE(act(list({QStringLiteral("deletePastUploadEntry"), older})), QVariant(list({QStringLiteral("deletedPastEntry")})));
        QCOMPARE(pastUploads(), QVariantList({entries[0]}));
        // An unknown key deletes nothing but gets the same answer, so the answer does not tell
        // whether an entry was removed.
        QCOMPARE(act(list({QStringLiteral("deletePastUploadEntry"), QStringLiteral("12345")})), QVariant(list({QStringLiteral("deletedPastEntry")})));
        QCOMPARE(pastUploads().size(), 1);
        QCOMPARE(act(list({QStringLiteral("deletePastUploadEntry"), QStringLiteral("xxx")})), QVariant(list({QStringLiteral("deletedPastEntry")})));
        QCOMPARE(pastUploads(), QVariantList());
    }
};

// The class is declared in a source file and not in a header, so the code that moc generates for
// its Q_OBJECT is included below, where the full class is known.
LUMENTO_TEST_MAIN(TestSendora)
#include "tst_sendora.moc"
