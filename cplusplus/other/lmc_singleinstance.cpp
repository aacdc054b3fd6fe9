#include "other/lmc_singleinstance.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "other/lmc_commandlineparser.h"
#include "other/lmc_configarchive.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const QByteArray tokenPrefix = QByteArrayLiteral("_T_O_K_E_N_");
const QByteArray filePrefix = QByteArrayLiteral("_F_I_L_E_");
const QByteArray shortcutPrefix = QByteArrayLiteral("_S_H_O_R_T_C_U_T_");
const QByteArray settingPrefix = QByteArrayLiteral("_S_E_T_T_I_N_G_");
const QString fileSeparator = QStringLiteral(":://:://::");

// a second instance has no business sending more than this
constexpr qint64 maxMessageSize = 4 * 1024 * 1024;
constexpr int messageTimeoutMs = 2000;

} // namespace

LMCSingleInstance::LMCSingleInstance(int &argc, char *argv[]) : QApplication(argc, argv) {

    QList<Actions> requests;
    QStringList files;
    QString shortcut, settingName, settingValue;
    int result = 0;
    {
        LMCCommandLineParser parser(*this);
        result = parser.getResult();

        if(result & LMCCommandLineParser::File) {
            requests << File;
            for(const QString &f : parser.filenames())
                files << QFileInfo(f).canonicalFilePath();
        }
        const QList<QPair<int, Actions>> order{{LMCCommandLineParser::Open, Open},
                                               {LMCCommandLineParser::Show, Show},
                                               {LMCCommandLineParser::Hide, Hide},
                                               {LMCCommandLineParser::Quit, Quit},
                                               {LMCCommandLineParser::Toggle, Toggle}};
        for(const auto &[bit, action] : order)
            if(result & bit)
                requests << action;
        if(result & LMCCommandLineParser::Shortcut) {
            requests << Shortcut;
            shortcut = parser.shortcut();
        }
        const QList<QPair<int, Actions>> rest{{LMCCommandLineParser::StartInTray, StartInTray},
                                              {LMCCommandLineParser::EnableTray, EnableTray},
                                              {LMCCommandLineParser::DisableTray, DisableTray},
                                              {LMCCommandLineParser::Debug, Debug},
                                              {LMCCommandLineParser::NoDebug, NoDebug}};
        for(const auto &[bit, action] : rest)
            if(result & bit)
                requests << action;
        m_forceModern = result & LMCCommandLineParser::Modern;
        m_forceIntegrated = result & LMCCommandLineParser::Integrated;
        m_showWizard = result & LMCCommandLineParser::ShowWizard;
        m_skipWizard = result & LMCCommandLineParser::SkipWizard;
        if(result & LMCCommandLineParser::Setting) {
            settingName = parser.settingName();
            settingValue = parser.settingValue();
            requests << Setting;
        }
        if(result & LMCCommandLineParser::InstallExtension)
            m_extensionPackage = parser.extensionPackage();
        m_exportPath = parser.exportPath();
        m_importPath = parser.importPath();
    }

    // console requests: the first one given wins; main runs it and nothing is dispatched
    const QString exportPath = m_exportPath, importPath = m_importPath;
    m_exportPath.clear();
    m_importPath.clear();
    if(result & LMCCommandLineParser::CheckConfig)
        m_checkConfig = true;
    else if(result & LMCCommandLineParser::ResetConfig)
        m_resetConfig = true;
    else if(result & LMCCommandLineParser::ShowInfo)
        m_showInfo = true;
    else if(result & LMCCommandLineParser::Export)
        m_exportPath = exportPath;
    else if(result & LMCCommandLineParser::Import)
        m_importPath = importPath;
    if(m_checkConfig || m_resetConfig || m_showInfo || !m_exportPath.isEmpty() || !m_importPath.isEmpty()) {
        m_socket = new QLocalSocket;
        m_server = new QLocalServer;
        return;
    }

    auto storeRequests = [&]() {
        m_receivedFiles = files;
        if(!shortcut.isEmpty())
            m_receivedShortcut = shortcut;
        if(!settingName.isEmpty())
            m_receivedSetting = {settingName, settingValue};
    };

    if(multipleInstancesAllowed()) {
        importConfig();
        storeRequests();
        handleMessage(requests, true);
        return;
    }

    // a running instance takes over
    m_socket = new QLocalSocket;
    m_socket->connectToServer(socketName(), QIODevice::ReadWrite);
    if(m_socket->waitForConnected(100)) {
        if(requests.isEmpty())
            requests << Show;
        m_socket->write(buildMessage(requests, files, shortcut, settingName, settingValue));
        m_socket->flush();
        // the running instance reads until we hang up, so all of it must be out first
        while(m_socket->bytesToWrite() > 0 && m_socket->waitForBytesWritten(2000)) {
        }
        m_socket->disconnectFromServer();
        if(m_socket->state() != QLocalSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
        std::printf("Running instance of Lumento detected, connecting to existing instance.\n");
        std::fflush(stdout);
        std::_Exit(0);
    }

    importConfig();
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketName());
    if(!m_server->listen(socketName()))
        qWarning() << "Unable to listen for other instances:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &LMCSingleInstance::newConnection);

    storeRequests();
    handleMessage(requests, true);
    m_startupMessage = requests;
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::reprocessStartupMessage, this,
            [this]() { handleMessage(m_startupMessage, false); });
}

LMCSingleInstance::~LMCSingleInstance() {
    delete m_socket;
    if(m_server)
        m_server->close();
    delete m_server;
}

QString LMCSingleInstance::socketName() {
    // A full path: Qt would otherwise put one socket for all users into /tmp.
    QString dir = QString::fromUtf8(qgetenv("XDG_RUNTIME_DIR"));
    if(dir.isEmpty() || !QFileInfo(dir).isDir())
        return QDir::tempPath() + QStringLiteral("/org.lumento.Lumento-%1.socket").arg(getuid());
    return dir + QStringLiteral("/org.lumento.Lumento.socket");
}

bool LMCSingleInstance::multipleInstancesAllowed() {
    const QString userDb = LMCConfigFiles::get().userSettingsDbFile();
    if(!QFileInfo::exists(userDb))
        return false;

    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("settings"))
                          ? QSqlDatabase::database(QStringLiteral("settings"), false)
                          : QSqlDatabase::addDatabase(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")) ? QStringLiteral("QSQLITE3")
                                                                                                              : QStringLiteral("QSQLITE"),
                                                      QStringLiteral("settings"));
    db.setDatabaseName(userDb);
    if(!db.open()) {
        qWarning() << "Unable to check how to handle multiple instances:" << db.lastError().text();
        qWarning() << "Assuming only a single instance is to be used";
        return false;
    }
    bool allowed = false;
    {
        QSqlQuery query(db);
        if(!query.exec(QStringLiteral("SELECT `value` FROM interface WHERE `name`='AllowMultipleInstances'")))
            qWarning() << "Unable to check for interfaceAllowMultipleInstances setting";
        else if(query.next())
            allowed = query.value(0).toInt() != 0;
    }
    db.close();
    return allowed;
}

bool LMCSingleInstance::importConfig() { return LMCConfigArchive::applyStaged(); }

QByteArray LMCSingleInstance::buildMessage(const QList<Actions> &requests, const QStringList &files, const QString &shortcut,
                                           const QString &settingName, const QString &settingValue) {
    QList<QByteArray> lines;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if(QGuiApplication::platformName() == QLatin1String("wayland") && !token.isEmpty())
        lines << tokenPrefix + token;
    for(const Actions a : requests)
        lines << QByteArray::number(int(a));
    if(!files.isEmpty())
        lines << filePrefix + files.join(fileSeparator).toUtf8();
    if(!shortcut.isEmpty())
        lines << shortcutPrefix + shortcut.toUtf8();
    if(!settingName.isEmpty())
        lines << settingPrefix + (settingName + QLatin1Char(':') + settingValue).toUtf8();
    return lines.join('\n');
}

void LMCSingleInstance::newConnection() {
    QLocalSocket *conn = m_server->nextPendingConnection();
    if(!conn)
        return;

    // Read until the sender hangs up, within a size and a time bound, so that a message
    // split over several packets is not cut short and a stuck peer is not waited for.
    m_pending.insert(conn, QByteArray());
    auto *timeout = new QTimer(conn);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, conn, [this, conn]() {
        qWarning() << "Incomplete message from another instance, dropped";
        m_pending.remove(conn);
        conn->abort();
        conn->deleteLater();
    });
    connect(conn, &QLocalSocket::readyRead, conn, [this, conn]() {
        QByteArray &buf = m_pending[conn];
        buf += conn->readAll();
        if(buf.size() > maxMessageSize) {
            qWarning() << "Oversized message from another instance, dropped";
            m_pending.remove(conn);
            conn->abort();
            conn->deleteLater();
        }
    });
    connect(conn, &QLocalSocket::disconnected, conn, [this, conn]() {
        if(!m_pending.contains(conn))
            return;
        QByteArray msg = m_pending.take(conn) + conn->readAll();
        conn->deleteLater();
        processMessage(msg);
    });
    timeout->start(messageTimeoutMs);
    if(conn->bytesAvailable() > 0)
        Q_EMIT conn->readyRead();
    if(conn->state() == QLocalSocket::UnconnectedState)
        Q_EMIT conn->disconnected();
}

void LMCSingleInstance::processMessage(const QByteArray &message) {
    QList<Actions> requests;
    for(const QByteArray &line : message.split('\n')) {
        if(line.startsWith(tokenPrefix)) {
            qputenv("XDG_ACTIVATION_TOKEN", line.mid(tokenPrefix.size()));
        } else if(line.startsWith(filePrefix)) {
            m_receivedFiles = QString::fromUtf8(line.mid(filePrefix.size())).split(fileSeparator);
        } else if(line.startsWith(shortcutPrefix)) {
            m_receivedShortcut = QString::fromUtf8(line.mid(shortcutPrefix.size()));
        } else if(line.startsWith(settingPrefix)) {
            const QStringList parts = QString::fromUtf8(line.mid(settingPrefix.size())).split(QLatin1Char(':'));
            if(parts.length() == 2)
                m_receivedSetting = parts;
            else
                qWarning() << "Malformed setting line from another instance skipped";
        } else {
            for(const QByteArray &code : line.split('/')) {
                bool ok = false;
                const int c = code.trimmed().toInt(&ok);
                if(ok)
                    requests << Actions(c);
                else if(!code.trimmed().isEmpty())
                    qWarning() << "Malformed line from another instance skipped";
            }
        }
    }
    handleMessage(requests, true);
}

void LMCSingleInstance::handleMessage(const QList<Actions> &msg, bool includeFileProcessing) {
    qDebug() << "args: msg" << msg;
    qDebug() << "args: includeFileProcessing =" << includeFileProcessing;

    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    QStringList files, folders;

    for(const Actions a : msg) {
        switch(a) {
        case File:
            for(const QString &path : std::as_const(m_receivedFiles)) {
                const QFileInfo info(path);
                qDebug() << (info.isDir() ? "received folder:" : "received file:") << path;
                if(!includeFileProcessing || path.isEmpty() || !info.exists())
                    continue;
                (info.isDir() ? folders : files) << path;
            }
            break;
        case Open:
            qDebug() << "request action: open";
            Q_EMIT hub.cmdOpen();
            break;
        case Show:
            qDebug() << "request action: show";
            Q_EMIT hub.cmdShow();
            break;
        case Hide:
            qDebug() << "request action: hide";
            Q_EMIT hub.cmdHide();
            break;
        case Quit:
            qDebug() << "request action: quit";
            Q_EMIT hub.cmdQuit();
            break;
        case Toggle:
            qDebug() << "request action: toggle";
            Q_EMIT hub.cmdToggle();
            break;
        case StartInTray:
            qDebug() << "request action: strat in tray";
            hub.setStartInTray(true);
            break;
        case EnableTray:
            qDebug() << "request action: tray";
            Q_EMIT hub.cmdTray(true);
            break;
        case DisableTray:
            qDebug() << "request action: no tray";
            Q_EMIT hub.cmdTray(false);
            break;
        case Shortcut:
            qDebug() << "request action: shortcut:" << m_receivedShortcut;
            Q_EMIT hub.cmdShortcutSequence(m_receivedShortcut);
            break;
        case Debug:
            qDebug() << "request action: debug";
            hub.setDebug(true);
            break;
        case NoDebug:
            qDebug() << "request action: no debug";
            hub.setDebug(false);
            break;
        case Setting:
            qDebug() << "request action: settings update:" << m_receivedSetting;
            hub.setSettingUpdate(m_receivedSetting);
            break;
        default:
            qWarning() << "Unknown action received:" << int(a);
        }
    }

    if(!includeFileProcessing || (files.isEmpty() && folders.isEmpty()))
        return;
    if(files.length() + folders.length() > 1) {
        hub.setVirtualFiles(files);
        hub.setVirtualFolders(folders);
    }
    hub.setFilePath(files.isEmpty() ? folders.first() : files.first());
}

bool LMCSingleInstance::notify(QObject *receiver, QEvent *event) {
    if(receiver->isWindowType()) {
        switch(event->type()) {
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(event);
            Q_EMIT LMCNotifyCPP::get().keyPress(k->key(), int(k->modifiers()));
            break;
        }
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(event);
            Q_EMIT LMCNotifyCPP::get().keyRelease(k->key(), int(k->modifiers()));
            break;
        }
        case QEvent::Enter:
            Q_EMIT LMCNotifyCPP::get().mouseWindowEnter();
            break;
        case QEvent::Leave:
            Q_EMIT LMCNotifyCPP::get().mouseWindowExit();
            break;
        default:
            break;
        }
    }
    return QApplication::notify(receiver, event);
}
