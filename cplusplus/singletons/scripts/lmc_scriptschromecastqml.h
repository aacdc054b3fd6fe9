/*
 * Forwards QML's calls to the one casting service and mirrors its state for bindings. Calls go
 * straight through and hand back the service's own result; state comes back the other way, when a
 * service signal makes the matching slot copy the value and emit the signal of the same name here.
 * QML knows this type under the service's class name, while C++ code uses the service itself.
 */
#pragma once

#include "lmc_scriptschromecast.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What QML sees of the casting service. The four properties are copies, refreshed at
// every change signal of the service; QML may write them, which changes only the
// copy here.
class LMCScriptsChromeCastQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsChromeCast)
    QML_SINGLETON

    Q_PROPERTY(QVariantList availableDevices READ getAvailableDevices WRITE setAvailableDevices NOTIFY availableDevicesChanged)
    Q_PROPERTY(QString curDeviceName READ getCurDeviceName WRITE setCurDeviceName NOTIFY curDeviceNameChanged)
    Q_PROPERTY(bool inDiscovery READ getInDiscovery WRITE setInDiscovery NOTIFY inDiscoveryChanged)
    Q_PROPERTY(bool connected READ getConnected WRITE setConnected NOTIFY connectedChanged)

public:
    // The lambdas may keep the service reference after the constructor returns, since it refers to
    // the static instance and not to a local object. With this as context, the connections end
    // when this object is destroyed. Each copy is stored before its signal goes out, so bindings
    // read the new value.
    explicit LMCScriptsChromeCastQML(QObject *parent = nullptr) : QObject(parent) {
        LMCScriptsChromeCast &service = LMCScriptsChromeCast::get();
        connect(&service, &LMCScriptsChromeCast::availableDevicesChanged, this, [this, &service]() {
            m_availableDevices = service.getAvailableDevices();
            Q_EMIT availableDevicesChanged();
        });
        connect(&service, &LMCScriptsChromeCast::curDeviceNameChanged, this, [this, &service]() {
            m_curDeviceName = service.getCurDeviceName();
            Q_EMIT curDeviceNameChanged();
        });
        connect(&service, &LMCScriptsChromeCast::inDiscoveryChanged, this, [this, &service]() {
            m_inDiscovery = service.getInDiscovery();
            Q_EMIT inDiscoveryChanged();
        });
        connect(&service, &LMCScriptsChromeCast::connectedChanged, this, [this, &service]() {
            m_connected = service.getConnected();
            Q_EMIT connectedChanged();
        });
    }

    Q_INVOKABLE bool startDiscovery() { return LMCScriptsChromeCast::get().startDiscovery(); }
    // The service emits its name and connection signals during this call, so on the same thread
    // the copies here are already refreshed when it returns.
    Q_INVOKABLE bool connectToDevice(int deviceId) { return LMCScriptsChromeCast::get().connectToDevice(deviceId); }
    Q_INVOKABLE bool castImage(QString filename) { return LMCScriptsChromeCast::get().castImage(filename); }
    Q_INVOKABLE bool disconnect() { return LMCScriptsChromeCast::get().disconnect(); }

    QVariantList getAvailableDevices() const { return m_availableDevices; }
    // Unlike the service slots above, which emit at every signal, the setters stay silent when the
    // value is unchanged.
    void setAvailableDevices(const QVariantList &val) {
        if(m_availableDevices == val)
            return;
        m_availableDevices = val;
        Q_EMIT availableDevicesChanged();
    }

    QString getCurDeviceName() const { return m_curDeviceName; }
    void setCurDeviceName(const QString &val) {
        if(m_curDeviceName == val)
            return;
        m_curDeviceName = val;
        Q_EMIT curDeviceNameChanged();
    }

    bool getInDiscovery() const { return m_inDiscovery; }
    void setInDiscovery(bool val) {
        if(m_inDiscovery == val)
            return;
        m_inDiscovery = val;
        Q_EMIT inDiscoveryChanged();
    }

    bool getConnected() const { return m_connected; }
    // Setting this to true neither connects nor casts, and the service's next signal overwrites
    // it.
    void setConnected(bool val) {
        if(m_connected == val)
            return;
        m_connected = val;
        Q_EMIT connectedChanged();
    }

Q_SIGNALS:
    void availableDevicesChanged();
    void curDeviceNameChanged();
    void inDiscoveryChanged();
    void connectedChanged();

private:
    QVariantList m_availableDevices;
    QString m_curDeviceName;
    bool m_inDiscovery = false;
    bool m_connected = false;
};
