#pragma once

#include "other/lmc_localhttpserver.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// Casts the current image to a device on the local network. The device's protocol is
// spoken by three small Python scripts of ours (discovery, cast, disconnect); the
// picture goes to the device through our own local server, at a URL that holds a
// token made for each cast. Scripts and picture live in a folder of this process's
// own (mode 0700), which no other account can reach into.
class LMCScriptsChromeCast : public QObject {

    Q_OBJECT

public:
    static LMCScriptsChromeCast &get() {
        static LMCScriptsChromeCast instance;
        return instance;
    }

    LMCScriptsChromeCast(const LMCScriptsChromeCast &) = delete;
    LMCScriptsChromeCast &operator=(const LMCScriptsChromeCast &) = delete;

    // at exit a device still connected is let go, then the private folder goes
    ~LMCScriptsChromeCast() override;

    bool startDiscovery();
    bool connectToDevice(int deviceId);
    bool castImage(QString filename);
    bool disconnect();

    QVariantList getAvailableDevices() const { return m_availableDevices; }
    bool getInDiscovery() const { return m_inDiscovery; }
    bool getConnected() const { return m_connected; }
    QString getCurDeviceName() const { return m_curDeviceName; }

    // The picture as the device shows it: loaded pictures higher than the screen are
    // brought to its height; smaller ones are centred on a black screen-sized canvas,
    // unless the view fits images into the window.
    static QImage framePicture(const QImage &loaded, bool fitInWindow);
    // One [friendly name, host] pair per two whole lines; "x" alone means none.
    static QVariantList parseDiscoveryOutput(const QByteArray &output);

    // The interpreter that runs the scripts: $LUMENTO_CHROMECAST_PYTHON when set,
    // else the system's Python 3.
    static QString interpreter();

    static constexpr int screenWidth = 1920;
    static constexpr int screenHeight = 1080;

Q_SIGNALS:
    void availableDevicesChanged();
    void inDiscoveryChanged();
    void connectedChanged();
    void curDeviceNameChanged();

private:
    LMCScriptsChromeCast();

    void discoveryEnded();
    void setInDiscovery(bool val);
    // a fresh copy of the script in the private folder, "" when that fails
    QString prepareScript(const QString &name);
    QString picturePath();
    // the private folder of the cast picture and scripts, made when first needed
    QTemporaryDir *castDir();
    static QString chooseLocalIP();

    QProcess m_procDiscovery;
    QProcess m_procCast;
    QProcess m_procDisconnect;
    QByteArray m_discoveryOutput;

    QVariantList m_availableDevices;
    bool m_inDiscovery = false;
    bool m_connected = false;
    QString m_curDeviceName;
    QString m_curDeviceHost;

    LMCLocalHttpServer m_server;
    int m_localPort = 0;
    QString m_localIP;

    std::unique_ptr<QTemporaryDir> m_dir;
};
