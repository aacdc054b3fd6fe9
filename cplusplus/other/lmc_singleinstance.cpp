#include "other/lmc_singleinstance.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "other/lmc_commandlineparser.h"
#include "other/lmc_display.h"
#include "other/lmc_popupkeys.h"
#include "other/lmc_singleinstancemessage.h"
#include "other/lmc_startuphandler.h"
#include "other/lmc_startuppath.h"
#include "singletons/engines/lmc_settingupdate.h"
#include "singletons/scripts/lmc_scriptsshortcuts.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray &tokenPrefix = LMCInstanceMessage::tokenPrefix;
const QByteArray &filePrefix = LMCInstanceMessage::filePrefix;
const QByteArray &shortcutPrefix = LMCInstanceMessage::shortcutPrefix;
const QByteArray &settingPrefix = LMCInstanceMessage::settingPrefix;
const QString &fileSeparator = LMCInstanceMessage::fileSeparator;

constexpr int messageTimeoutMs = 2000;
// a running viewer that is still loading its interface answers once its event loop runs
constexpr int verdictTimeoutMs = 30000;

// Ends this start before it becomes anything: no server, no configuration touched.
[[noreturn]] void endWithError(const QString &message) {
    std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

// What a start that needs a window says when it cannot have one.
[[noreturn]] void endWithoutDisplay(bool settingOrShortcut) {
    if(settingOrShortcut)
        endWithError(QStringLiteral("No running instance of Lumento to hand this to, and no display to start one on: %1.")
                         .arg(LMCDisplay::reason()));
    endWithError(QStringLiteral("Lumento cannot show its window: %1. Nothing was started; the options --help, --version, "
                                "--show-info, --export, --import, --check-config and --reset-config work without a display.")
                     .arg(LMCDisplay::reason()));
}

// Waits for the running instance's verdict on the setting; refusal holds its reason.
// False when no answer came (a running instance of an older version gives none).
bool readVerdict(QLocalSocket &socket, QString &refusal) {
    QByteArray answer;
    QElapsedTimer since;
    since.start();
    while(since.elapsed() < verdictTimeoutMs) {
        answer += socket.readAll();
        for(const QByteArray &line : answer.split('\n')) {
            if(line.startsWith(LMCInstanceMessage::refusedPrefix))
                refusal = QString::fromUtf8(line.mid(LMCInstanceMessage::refusedPrefix.size()));
            else if(line == LMCInstanceMessage::doneLine)
                return true;
        }
        if(socket.state() != QLocalSocket::ConnectedState)
            return false;
        socket.waitForReadyRead(100);
    }
    return false;
}

} // namespace

LMCSingleInstance::LMCSingleInstance(int &argc, char *argv[]) : QApplication(argc, argv) {

    LMCDisplay::platformChosen();

    QList<Actions> requests;
    QStringList files;
    QString shortcut, settingName, settingValue, settingProblem;
    int result = 0;
    {
        LMCCommandLineParser parser(*this);
        result = parser.getResult();
        settingProblem = parser.settingProblem();

        if(result & LMCCommandLineParser::File) {
            requests << File;
            // a path that is not there keeps its name, so that whoever opens it can say so
            for(const QString &f : parser.filenames()) {
                const QFileInfo info(f);
                const QString canonical = info.canonicalFilePath();
                files << (canonical.isEmpty() ? info.absoluteFilePath() : canonical);
            }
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

    // a setting that cannot be read apart is nothing to hand over
    if(!settingProblem.isEmpty())
        endWithError(settingProblem);
    const bool forRunningInstance = requests.contains(Setting) || requests.contains(Shortcut);
    // This start becomes the viewer: it needs a window, and takes its own setting
    // only when it can apply it.
    auto beforeBecomingViewer = [&]() {
        // nothing runs that could quit: no window, no wizard, nothing stored
        if(requests.contains(Quit)) {
            std::printf("No running instance of Lumento to quit.\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        if(LMCDisplay::missing())
            endWithoutDisplay(forRunningInstance);
        if(!settingName.isEmpty()) {
            const QString refusal = LMCSettingUpdate::refusal(settingName, settingValue);
            if(!refusal.isEmpty())
                endWithError(QStringLiteral("Unable to apply the setting %1: %2").arg(settingName, refusal));
        }
    };

    auto storeRequests = [&]() {
        m_receivedFiles = files;
        if(!shortcut.isEmpty())
            m_receivedShortcut = shortcut;
        if(!settingName.isEmpty())
            m_receivedSetting = {settingName, settingValue};
    };

    // the files are opened by openStartupFiles, once the loading plug-ins can say
    // whether they read them
    if(multipleInstancesAllowed()) {
        beforeBecomingViewer();
        importConfig();
        storeRequests();
        handleMessage(requests, false);
        m_startupFilesPending = requests.contains(File);
        return;
    }

    // a running instance takes over
    m_socket = new QLocalSocket;
    const QString name = socketName();
    bool serve = !name.isEmpty();
    if(serve)
        m_socket->connectToServer(name, QIODevice::ReadWrite);
    if(serve && m_socket->waitForConnected(100) && !peerIsUser(m_socket->socketDescriptor(), getuid())) {
        // whoever listens there is not us: it gets nothing, and this start stays alone
        qWarning().noquote() << "Unable to hand over to the running instance: its socket" << name << "belongs to another user";
        m_socket->abort();
        serve = false;
    } else if(serve && m_socket->state() == QLocalSocket::ConnectedState) {
        if(requests.isEmpty())
            requests << Show;
        // Only a setting waits for an answer; everything else is handed over as it
        // always was, also to a running instance of an older version.
        const bool wantsVerdict = !settingName.isEmpty();
        m_socket->write(buildMessage(requests, files, shortcut, settingName, settingValue, wantsVerdict));
        m_socket->flush();
        // without a verdict to wait for the running instance reads until we hang up,
        // so all of it must be out first
        while(m_socket->bytesToWrite() > 0 && m_socket->waitForBytesWritten(2000)) {
        }
        std::printf("Running instance of Lumento detected, connecting to existing instance.\n");
        std::fflush(stdout);
        QString refusal;
        const bool answered = wantsVerdict && readVerdict(*m_socket, refusal);
        m_socket->disconnectFromServer();
        if(m_socket->state() != QLocalSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
        if(wantsVerdict) {
            if(!answered)
                endWithError(QStringLiteral("The running instance of Lumento gave no answer on the setting %1: it may not have been applied.")
                                 .arg(settingName));
            if(!refusal.isEmpty())
                endWithError(QStringLiteral("Unable to apply the setting %1: %2").arg(settingName, refusal));
            std::printf("The running instance took the setting %s.\n", qPrintable(settingName));
            std::fflush(stdout);
        }
        std::_Exit(0);
    }

    beforeBecomingViewer();

    importConfig();
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if(serve) {
        QLocalServer::removeServer(name);
        if(!m_server->listen(name))
            qWarning() << "Unable to listen for other instances:" << m_server->errorString();
    }
    connect(m_server, &QLocalServer::newConnection, this, &LMCSingleInstance::newConnection);

    storeRequests();
    handleMessage(requests, false);
    m_startupFilesPending = requests.contains(File);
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
    if(!dir.isEmpty() && QFileInfo(dir).isDir())
        return dir + QStringLiteral("/org.lumento.Lumento.socket");
    // without a runtime folder (su, cron) a folder of our own in the temporary folder:
    // a name anybody can predict must not be one anybody can take first
    dir = QDir::tempPath() + QStringLiteral("/lumento-%1").arg(getuid());
    if(!ensurePrivateFolder(dir, getuid())) {
        qWarning().noquote() << "Unable to use" << dir << "for the instance socket: not a private folder of this user";
        return QString();
    }
    return dir + QStringLiteral("/org.lumento.Lumento.socket");
}

bool LMCSingleInstance::viewerRunning() {
    const QString name = socketName();
    if(name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    const bool running = socket.waitForConnected(100) && peerIsUser(socket.socketDescriptor(), getuid());
    // an empty message asks the viewer for nothing
    socket.abort();
    return running;
}

bool LMCSingleInstance::peerIsUser(qintptr descriptor, uint uid) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    if(descriptor < 0 || getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == uid;
}

bool LMCSingleInstance::ensurePrivateFolder(const QString &path, uint uid) {
    const QByteArray p = QFile::encodeName(path);
    if(::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    if(::lstat(p.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

bool LMCSingleInstance::multipleInstancesAllowed() {
    const QString userDb = LMCConfigFiles::get().userSettingsDbFile();
    if(!QFileInfo::exists(userDb))
        return false;

    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("settings"))
                          ? QSqlDatabase::database(QStringLiteral("settings"), false)
                          : QSqlDatabase::addDatabase(LMCStartupHandler::sqliteDriver(), QStringLiteral("settings"));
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

bool LMCSingleInstance::importConfig() { return LMCStartupHandler::applyStagedImport(); }

QByteArray LMCSingleInstance::buildMessage(const QList<Actions> &requests, const QStringList &files, const QString &shortcut,
                                           const QString &settingName, const QString &settingValue, bool wantsReply) {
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
    if(wantsReply)
        return lines.join('\n') + '\n' + LMCInstanceMessage::replyRequest + '\n';
    return lines.join('\n');
}

void LMCSingleInstance::newConnection() {
    QLocalSocket *conn = m_server->nextPendingConnection();
    if(!conn)
        return;

    // Read until the sender hangs up, within a size and a time bound, so that a message
    // split over several packets is not cut short and a stuck peer is not waited for.
    m_pending.insert(conn, Pending());
    auto *timeout = new QTimer(conn);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, conn, [this, conn]() {
        qWarning() << "Incomplete message from another instance, dropped";
        m_pending.remove(conn);
        conn->abort();
        conn->deleteLater();
    });
    connect(conn, &QLocalSocket::readyRead, conn, [this, conn]() {
        if(!m_pending.contains(conn))
            return;
        Pending &pending = m_pending[conn];
        const QByteArray chunk = conn->readAll();
        pending.bytes += chunk;
        // counted as it comes: a flood of lines is dropped before any of it is parsed
        pending.lines += int(chunk.count('\n'));
        const bool oversized = pending.bytes.size() > LMCInstanceMessage::maxSize;
        if(oversized || pending.lines > LMCInstanceMessage::maxLines) {
            qWarning().noquote() << (oversized ? QStringLiteral("Oversized message from another instance, dropped")
                                               : QStringLiteral("Message of more than %1 lines from another instance, dropped")
                                                     .arg(LMCInstanceMessage::maxLines));
            m_pending.remove(conn);
            conn->abort();
            conn->deleteLater();
            return;
        }
        // a sender that waits for the verdict does not hang up first
        if(LMCInstanceMessage::complete(pending.bytes)) {
            const QByteArray answer = processMessage(m_pending.take(conn).bytes);
            conn->write(answer);
            conn->flush();
            conn->disconnectFromServer();
            conn->deleteLater();
        }
    });
    connect(conn, &QLocalSocket::disconnected, conn, [this, conn]() {
        if(!m_pending.contains(conn))
            return;
        QByteArray msg = m_pending.take(conn).bytes + conn->readAll();
        conn->deleteLater();
        processMessage(msg);
    });
    timeout->start(messageTimeoutMs);
    if(conn->bytesAvailable() > 0)
        Q_EMIT conn->readyRead();
    if(conn->state() == QLocalSocket::UnconnectedState)
        Q_EMIT conn->disconnected();
}

QByteArray LMCSingleInstance::processMessage(const QByteArray &message) {
    const LMCInstanceMessage parsed = LMCInstanceMessage::parse(message);
    QByteArray answer;
    if(parsed.hasToken)
        qputenv("XDG_ACTIVATION_TOKEN", parsed.token);
    if(parsed.hasFiles)
        m_receivedFiles = parsed.files;
    if(parsed.hasShortcut)
        m_receivedShortcut = parsed.shortcut;
    // a setting the catalogue refuses goes no further than the answer
    bool settingRefused = false;
    if(!parsed.setting.isEmpty()) {
        const QString refusal = LMCSettingUpdate::refusal(parsed.setting[0], parsed.setting[1]);
        if(refusal.isEmpty()) {
            m_receivedSetting = parsed.setting;
        } else {
            qWarning().noquote() << QStringLiteral("Unable to apply the setting %1: %2").arg(parsed.setting[0], refusal);
            answer += LMCInstanceMessage::refusedPrefix + refusal.toUtf8() + '\n';
            settingRefused = true;
        }
    }
    // once per message, however many
    if(parsed.tooManyLines)
        qWarning().noquote() << QStringLiteral("Message of more than %1 lines from another instance, dropped").arg(LMCInstanceMessage::maxLines);
    if(parsed.malformedSettings > 0)
        qWarning().noquote() << QStringLiteral("Malformed setting lines from another instance skipped: %1").arg(parsed.malformedSettings);
    if(parsed.malformedLines > 0)
        qWarning().noquote() << QStringLiteral("Malformed lines from another instance skipped: %1").arg(parsed.malformedLines);
    QList<Actions> requests;
    for(const int a : parsed.actions)
        if(!(settingRefused && a == Setting))
            requests << Actions(a);
    handleMessage(requests, true);
    return answer + LMCInstanceMessage::doneLine + '\n';
}

void LMCSingleInstance::handleMessage(const QList<Actions> &msg, bool includeFileProcessing) {
    qDebug() << "args: msg" << msg;
    qDebug() << "args: includeFileProcessing =" << includeFileProcessing;

    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    bool openFiles = false;

    for(const Actions a : msg) {
        switch(a) {
        case File:
            openFiles = includeFileProcessing;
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

    if(openFiles)
        openReceivedFiles(true);
}

void LMCSingleInstance::openStartupFiles() {
    if(!m_startupFilesPending)
        return;
    m_startupFilesPending = false;
    openReceivedFiles(false);
}

void LMCSingleInstance::openReceivedFiles(bool fromOtherInstance) {
    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    QStringList files, folders, problems;
    for(const QString &path : std::as_const(m_receivedFiles)) {
        if(path.isEmpty())
            continue;
        const QFileInfo info(path);
        qDebug() << (info.isDir() ? "received folder:" : "received file:") << path;
        const QString problem = LMCStartupPath::problem(path);
        if(!problem.isEmpty()) {
            qWarning().noquote() << "Unable to open a path from the command line:" << problem;
            problems << problem;
            continue;
        }
        (info.isDir() ? folders : files) << path;
    }

    if(!files.isEmpty() || !folders.isEmpty()) {
        const bool several = files.length() + folders.length() > 1;
        if(several) {
            hub.setVirtualFiles(files);
            hub.setVirtualFolders(folders);
        }
        hub.setFilePath(files.isEmpty() ? folders.first() : files.first());
        Q_EMIT hub.pathsOpened(several);
    } else if(fromOtherInstance && !problems.isEmpty()) {
        // nothing opens that would bring the window up: it has to show why
        Q_EMIT hub.cmdShow();
    }
    // after the path: the interface tells apart a problem beside what opens
    hub.setFileProblem(problems.join(QLatin1Char('\n')));
}

bool LMCSingleInstance::notify(QObject *receiver, QEvent *event) {
    // scan codes are X keycodes only there
    static const bool xkbScanCodes = platformName() == QLatin1String("xcb") || platformName().startsWith(QLatin1String("wayland"));
    if(receiver->isWindowType()) {
        // a system dialog or message box (a widget window) handles its keys alone: its
        // Escape must not also close what lies behind it
        const bool ownWindow = qobject_cast<QQuickWindow *>(receiver) != nullptr;
        switch(event->type()) {
        case QEvent::KeyPress: {
            if(!ownWindow)
                break;
            // an open menu or drop-down handles its keys itself: Escape closes it alone
            if(LMCPopupKeys::takenByPopup(receiver))
                break;
            const auto *k = static_cast<QKeyEvent *>(event);
            // the dispatcher handles the key within the signal: while it does, the key's
            // own time stands for it (a modal box's loop inside may handle other keys)
            LMCScriptsShortcuts &shortcuts = LMCScriptsShortcuts::get();
            const quint64 outer = shortcuts.inputTimestamp();
            shortcuts.setInputTimestamp(k->timestamp());
            Q_EMIT LMCNotifyCPP::get().keyPress(shortcutKey(k->key(), int(k->modifiers()), xkbScanCodes ? k->nativeScanCode() : 0), int(k->modifiers()));
            shortcuts.setInputTimestamp(outer);
            break;
        }
        case QEvent::KeyRelease: {
            if(!ownWindow)
                break;
            const auto *k = static_cast<QKeyEvent *>(event);
            Q_EMIT LMCNotifyCPP::get().keyRelease(shortcutKey(k->key(), int(k->modifiers()), xkbScanCodes ? k->nativeScanCode() : 0), int(k->modifiers()));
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

int LMCSingleInstance::shortcutKey(int key, int modifiers, quint32 nativeScanCode) {
    // X keycodes (evdev + 8, also under Wayland) of the digit row: 10 is "1", 19 is "0".
    // Only a printable symbol that is neither digit nor letter is taken back, so a
    // layout that gives digits or letters on that row keeps its own keys.
    if(!(modifiers & Qt::ShiftModifier) || nativeScanCode < 10 || nativeScanCode > 19)
        return key;
    if(key <= Qt::Key_Space || key > Qt::Key_AsciiTilde || (key >= Qt::Key_0 && key <= Qt::Key_9)
       || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    return Qt::Key_0 + int(nativeScanCode - 9) % 10;
}
