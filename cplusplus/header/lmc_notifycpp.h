#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <utility>

// The back end's signal hub: start-up state of the running instance, input events,
// requests of back-end services to the interface, and the state of the shown image.
// debug and shuttingDown are read from worker threads, hence atomic; the other values
// are touched on the GUI thread only. Setters emit even when the value is unchanged.
class LMCNotifyCPP : public QObject {

    Q_OBJECT

public:
    static LMCNotifyCPP &get() {
        static LMCNotifyCPP instance;
        return instance;
    }

    LMCNotifyCPP(const LMCNotifyCPP &) = delete;
    LMCNotifyCPP &operator=(const LMCNotifyCPP &) = delete;

    bool getDebug() const { return m_debug.load(std::memory_order_relaxed); }
    void setDebug(bool val) {
        m_debug.store(val, std::memory_order_relaxed);
        Q_EMIT debugChanged(val);
    }

    QString getFilePath() const { return m_filePath; }
    void setFilePath(const QString &val) {
        m_filePath = val;
        Q_EMIT filePathChanged(val);
    }

    // Why paths of the latest request cannot be opened, one line each; empty when all
    // can. Set with every request that names a path, after its file path.
    QString getFileProblem() const { return m_fileProblem; }
    void setFileProblem(const QString &val) {
        m_fileProblem = val;
        Q_EMIT fileProblemChanged(val);
    }

    bool getStartInTray() const { return m_startInTray; }
    void setStartInTray(bool val) {
        m_startInTray = val;
        Q_EMIT startInTrayChanged(val);
    }

    bool getHaveScreenshots() const { return m_haveScreenshots; }
    void setHaveScreenshots(bool val) {
        m_haveScreenshots = val;
        Q_EMIT haveScreenshotsChanged(val);
    }

    // Notifications that arrive before the interface listens (a damaged database found
    // while the back end starts) wait for it; the interface says once when it listens.
    void interfaceListens() {
        if(m_interfaceListens)
            return;
        m_interfaceListens = true;
        const QList<QStringList> pending = std::exchange(m_pendingNotifications, {});
        if(pending.size() == 1) {
            Q_EMIT showNotificationMessage(pending[0][0], pending[0][1]);
        } else if(pending.size() > 1) {
            // the box takes one message at a time: several go as one
            QStringList lines;
            for(const QStringList &n : pending)
                lines << (n[1].isEmpty() ? n[0] : n[0] + QStringLiteral(": ") + n[1]);
            Q_EMIT showNotificationMessage(tr("Problems at start"), lines.join(QLatin1Char('\n')));
        }
    }
    QList<QStringList> pendingNotifications() const { return m_pendingNotifications; }

    QStringList getSettingUpdate() const { return m_settingUpdate; }
    void setSettingUpdate(const QStringList &val) {
        m_settingUpdate = val;
        Q_EMIT settingUpdateChanged(val);
    }

    QStringList getVirtualFolders() const { return m_virtualFolders; }
    void setVirtualFolders(const QStringList &val) {
        m_virtualFolders = val;
        Q_EMIT virtualFoldersChanged(val);
    }

    QStringList getVirtualFiles() const { return m_virtualFiles; }
    void setVirtualFiles(const QStringList &val) {
        m_virtualFiles = val;
        Q_EMIT virtualFilesChanged(val);
    }

    // Set when the interface announces the end of the program. A close that only
    // hides the window to the tray must clear it again, or documents that check it
    // while decoding could never be loaded once the window comes back.
    bool getShuttingDown() const { return m_shuttingDown.load(std::memory_order_relaxed); }
    void clearShuttingDown() { m_shuttingDown.store(false, std::memory_order_relaxed); }

Q_SIGNALS:
    // session and shut-down, emitted through the forwards of the QML hub
    void resetSessionData();
    void reprocessStartupMessage();
    void lumentoShuttingDown();

    // change signals of the state values
    void filePathChanged(QString val);
    void fileProblemChanged(QString val);
    void virtualFilesChanged(QStringList val);
    void virtualFoldersChanged(QStringList val);
    // A request that opens paths, told after its file path: several open together as
    // the virtual folder (its lists are set just before), one in its own folder.
    void pathsOpened(bool asVirtualFolder);
    void debugChanged(bool val);
    void startInTrayChanged(bool val);
    void haveScreenshotsChanged(bool val);
    void settingUpdateChanged(QStringList val);

    // one formatted log line, emitted on whatever thread logged it
    void addDebugLogMessages(QString val);

    // colour profiles
    void setColorProfileFor(QString path, QString val);
    void disableColorSpaceSupport();

    // requests of other instances
    void cmdOpen();
    void cmdShow();
    void cmdHide();
    void cmdQuit();
    void cmdToggle();
    void cmdShortcutSequence(QString seq);
    void cmdTray(bool tray);

    // input events
    void keyPress(int key, int modifiers);
    void keyRelease(int key, int modifiers);
    void mouseWindowExit();
    void mouseWindowEnter();

    // requests of back-end services to the interface
    void showNotificationMessage(QString title, QString msg);
    void storeLocationToDatabase(QString path, QPointF location);
    void showExtension(QString ele);
    void showSettingsForExtension(QString id);

    // state of the shown image, forwarded by the shared UI state
    void currentlyVisibleAreaChanged(QRectF val);
    void currentWindowSizeChanged(QSize sze);
    void currentImageResolutionChanged(QSize sze);
    void currentImageRotationChanged(int rot);
    void currentImageScaleChanged(double scale);
    void currentImageIsVideoChanged(bool val);
    void currentImageIsPhotoSphereChanged(bool val);
    void currentImageIsMotionPhotoChanged(bool val);
    void currentImageIsAnimatedChanged(bool val);
    void currentImageIsDocumentChanged(bool val);
    void currentImageIsArchiveChanged(bool val);
    void insidePhotoSphereChanged(bool val);
    void motionPhotoIsPlayingChanged(bool val);
    void animatedImageIsPlayingChanged(bool val);
    void barcodesAreDisplayedChanged(bool val);
    void slideshowActiveChanged(bool val);

private:
    LMCNotifyCPP() {
        connect(this, &LMCNotifyCPP::lumentoShuttingDown, this,
                [this]() { m_shuttingDown.store(true, std::memory_order_relaxed); });
        connect(this, &LMCNotifyCPP::showNotificationMessage, this, [this](const QString &title, const QString &msg) {
            if(!m_interfaceListens)
                m_pendingNotifications.append({title, msg});
        });
    }

    std::atomic<bool> m_debug{false};
    QString m_filePath;
    QString m_fileProblem;
    bool m_startInTray = false;
    bool m_haveScreenshots = false;
    QStringList m_settingUpdate;
    QStringList m_virtualFolders;
    QStringList m_virtualFiles;
    std::atomic<bool> m_shuttingDown{false};
    bool m_interfaceListens = false;
    QList<QStringList> m_pendingNotifications;
};
