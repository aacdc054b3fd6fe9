/*
 * Receives the extension's commands as a list whose first entry names the command, and carries
 * each out on the thread it needs. An upload runs on the calling thread, one at a time, guarded by
 * an atomic flag. History and clipboard work is passed to the object's own thread, and the caller
 * waits for its result. The private folders are prepared in the constructor, before any command
 * can arrive.
 */
#include "lmc_sendora.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

namespace {

// A folder only its owner can enter, whatever the umask; one that exists is
// narrowed to that too, since the history's files are written into it.
void makePrivateFolder(const QString &folder) {
    // writableLocation gives an empty string when it finds no place; there is nothing to create
    // then.
    if(folder.isEmpty())
        return;
    constexpr QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Without a trailing slash, path() below gives the parent and not the folder itself.
    const QString dir = QDir::cleanPath(folder);
    if(!QFileInfo(dir).isDir()) {
        const QString up = QFileInfo(dir).path();
        // Missing parents are made first and are private as well; the comparison ends the climb at
        // the root. If only "/a" exists, "/a/b/c" creates "/a/b" and then "/a/b/c", and "/a" keeps
        // its permissions.
        if(up != dir && !QFileInfo(up).isDir())
            makePrivateFolder(up);
        QDir().mkdir(dir, mode);
    }
    QFile::setPermissions(dir, mode);
}

// The commands whose arguments are not logged: they carry addresses, the client
// id, a delete hash or whatever the user copies.
bool logsOnlyItsName(const QString &cmd) {
    return cmd == QLatin1String("start") || cmd == QLatin1String("saveToHistory") || cmd == QLatin1String("copyTextToClipboard");
}

// Needs a list with at least one entry, which both callers check before they call.
void logCall(const QString &filepath, const QVariantList &list) {
    qDebug() << "args: filepath =" << filepath;
    const QString cmd = list.first().toString();
    if(logsOnlyItsName(cmd))
        qDebug() << "args: additional =" << cmd;
    else
        qDebug() << "args: additional =" << list;
}

} // namespace

Methods::Methods() {
    m_configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    m_cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    makePrivateFolder(m_configFolder);
    makePrivateFolder(m_cacheFolder);
}

Methods::~Methods() = default;

// A command that is unknown or lacks its argument returns false, as does an empty list.
QVariant Methods::action(QString filepath, QVariant additional) {
    const QVariantList list = additional.toList();
    if(list.isEmpty())
        return false;
    logCall(filepath, list);

    const QString cmd = list.first().toString();
    QStringList args;
    for(qsizetype i = 1; i < list.size(); ++i)
        args << list[i].toString();

    if(cmd == QLatin1String("start"))
        return start(filepath, args);
    if(cmd == QLatin1String("getPastUploads"))
        return onOwnThread([this]() { return getPastUploads(); });
    if(cmd == QLatin1String("deletePastUploadEntry") && !args.isEmpty())
        return onOwnThread([this, key = args.first()]() { return deletePastUploadEntry(key); });
    if(cmd == QLatin1String("interruptUpload")) {
        // Emitted straight from the calling thread, not through onOwnThread, so an interruption
        // does not wait for the object's thread to become free.
        Q_EMIT abortUpload();
        return false;
    }
    if(cmd == QLatin1String("copyTextToClipboard") && !args.isEmpty()) {
        onOwnThread([text = args.first()]() {
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
            return QVariant();
        });
        return false;
    }
    return false;
}

QVariant Methods::actionWithImage(QString filepath, QImage &image, QVariant additional) {
    const QVariantList list = additional.toList();
    if(list.isEmpty())
        return false;
    logCall(filepath, list);

    if(list.first().toString() == QLatin1String("saveToHistory") && list.size() >= 3) {
        const QString url = list[1].toString();
        const QString hash = list[2].toString();
        if(!isHttpsLink(url)) {
            qWarning() << "Not kept in the upload history: the link is no https address";
            return QVariant();
        }
        // The image is captured by reference, without a copy; that holds because onOwnThread
        // returns only after the work is done.
        return onOwnThread([this, url, hash, &image]() { return saveToHistory(url, hash, image); });
    }
    return QVariant();
}

// One SQL connection serves one thread: a call from elsewhere waits for the
// object's own thread to run it.
QVariant Methods::onOwnThread(const std::function<QVariant()> &run) {
    // A blocking queued call to the thread one is already on would wait for itself forever, so the
    // work is run directly. From elsewhere, the object's thread must be running its event loop, or
    // the caller never gets on.
    if(QThread::currentThread() == thread())
        return run();
    QVariant result;
    QMetaObject::invokeMethod(this, [&result, &run]() { result = run(); }, Qt::BlockingQueuedConnection);
    return result;
}

QVariant Methods::start(const QString &filepath, const QStringList &args) {
    // the waiting upload would never end if its network manager were replaced
    if(m_uploading.exchange(true))
        return QVariantList{QStringLiteral("setupError"), QStringLiteral("IMGUR_BUSY")};
    // Clears the flag on every way out of the function. It is set up only after the busy test, so
    // a refused call leaves the running upload's flag alone.
    struct Done {
        std::atomic<bool> &flag;
        ~Done() { flag = false; }
    } done{m_uploading};

    const auto address = [&args](int i, const char *fallback) {
        QString a = args.size() > i ? args[i].trimmed() : QString::fromLatin1(fallback);
        while(a.endsWith(QLatin1Char('/')))
            a.chop(1);
        return a;
    };
    const QString service = address(0, defaultServiceAddress);
    const QString access = address(1, defaultAccessAddress);
    const QString givenId = args.size() > 2 ? args[2].trimmed() : QString::fromLatin1(defaultClientId);

    const QLatin1String https("https://");
    // The access address matters only when no client id was given, so it is not checked otherwise.
    if(!service.startsWith(https) || (givenId.isEmpty() && !access.startsWith(https)))
        return QVariantList{QStringLiteral("setupError"), QStringLiteral("IMGUR_ADDRESS_ERROR")};

    // made on this thread, which handles its replies, and gone with the upload
    QNetworkAccessManager manager;

    if(!checkIfConnectedToInternet())
        return QStringLiteral("nointernet");

    QString clientId = givenId;
    if(clientId.isEmpty()) {
        const QString code = obtainClientIdSecret(manager, access);
        // This code is returned as a bare string, like "nointernet", while a failed upload comes
        // back as a list starting with "setupError". Callers have to handle both forms.
        if(!code.isEmpty())
            return code;
        clientId = m_clientId;
    }

    const QString code = upload(manager, service, clientId, filepath);
    if(!code.isEmpty())
        return QVariantList{QStringLiteral("setupError"), code};
    return QVariantList{QStringLiteral("uploading")};
}

// Judges by the local network interfaces and addresses alone and sends nothing, so true does not
// prove that the service can be reached.
bool Methods::checkIfConnectedToInternet() {
    qDebug() << "checkIfConnectedToInternet()";
    static const QRegularExpression dottedQuad(QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}"));
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for(const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if(!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        for(const QHostAddress &a : addresses) {
            const QString text = a.toString();
            if(text != QLatin1String("127.0.0.1") && dottedQuad.match(text).hasMatch())
                return true;
        }
    }
    return false;
}
