#pragma once

#include <QApplication>
#include <QHash>
#include <QList>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The application object. Its constructor parses the command line and then either
// records a console request for main, hands the requests to a running instance and
// ends the process, or becomes the running instance and serves later ones.
class LMCSingleInstance : public QApplication {

    Q_OBJECT

public:
    enum Actions {
        File = 257,
        Open = 258,
        Show = 259,
        Hide = 260,
        Quit = 261,
        Toggle = 262,
        StartInTray = 263,
        EnableTray = 264,
        DisableTray = 265,
        Shortcut = 266,
        Debug = 267,
        NoDebug = 268,
        Setting = 269,
    };

    LMCSingleInstance(int &argc, char *argv[]);
    ~LMCSingleInstance() override;

    QString exportPath() const { return m_exportPath; }
    QString importPath() const { return m_importPath; }
    QString extensionPackage() const { return m_extensionPackage; }
    bool checkConfig() const { return m_checkConfig; }
    bool resetConfig() const { return m_resetConfig; }
    bool showInfo() const { return m_showInfo; }
    bool forceModern() const { return m_forceModern; }
    bool forceIntegrated() const { return m_forceIntegrated; }
    bool showWizard() const { return m_showWizard; }
    bool skipWizard() const { return m_skipWizard; }

    void handleMessage(const QList<Actions> &msg, bool includeFileProcessing);

    // Opens the files and folders of this start's own command line. They wait for this
    // call, made once the loading plug-ins exist, which decide whether a file can be
    // shown; a later call does nothing.
    void openStartupFiles();

    // Has the start-up handler apply a configuration archive staged for an import,
    // before any database opens: true when none was staged or it was applied whole.
    static bool importConfig();

    // Where the running instance listens: private to the user; empty when no private
    // folder could be had.
    static QString socketName();

    // True when a viewer of this user listens there (one started with multiple
    // instances allowed does not listen, and is not seen). It is sent nothing.
    static bool viewerRunning();

    // True when the other end of the connected local socket runs as the given user.
    static bool peerIsUser(qintptr descriptor, uint uid);

    // Makes the folder (mode 0700) when it is missing; true when it is a real folder,
    // no symbolic link, owned by the given user and closed to everybody else.
    static bool ensurePrivateFolder(const QString &path, uint uid);

    // The message a second instance sends; also parsed back by the running one. With
    // wantsReply it ends with the line that asks for the verdict on the setting.
    static QByteArray buildMessage(const QList<Actions> &requests, const QStringList &files, const QString &shortcut,
                                   const QString &settingName, const QString &settingValue, bool wantsReply = false);
    // Dispatches the message; returns the answer to a sender that waits for one.
    QByteArray processMessage(const QByteArray &message);

    bool notify(QObject *receiver, QEvent *event) override;

    // The key a shortcut is looked up by. With Shift a key of the digit row reports
    // its shifted symbol ("@" for 2 on a US layout); the digit is what was bound.
    static int shortcutKey(int key, int modifiers, quint32 nativeScanCode);

private Q_SLOTS:
    void newConnection();

private:
    bool multipleInstancesAllowed();
    // What cannot be opened is logged and handed to the hub's file problem; the rest
    // becomes its file path.
    void openReceivedFiles(bool fromOtherInstance);

    QString m_exportPath;
    QString m_importPath;
    bool m_checkConfig = false;
    bool m_resetConfig = false;
    bool m_showInfo = false;
    QString m_extensionPackage;
    bool m_forceModern = false;
    bool m_forceIntegrated = false;
    QLocalSocket *m_socket = nullptr;
    QLocalServer *m_server = nullptr;
    QStringList m_receivedFiles;
    QString m_receivedShortcut;
    QStringList m_receivedSetting;
    QList<Actions> m_startupMessage;
    bool m_startupFilesPending = false;
    bool m_showWizard = false;
    bool m_skipWizard = false;
    // what each connection sent so far, and its lines
    struct Pending {
        QByteArray bytes;
        int lines = 0;
    };
    QHash<QLocalSocket *, Pending> m_pending;
};
