/*
 * Finds cast devices, sends them a picture and lets them go again, with a Python script run as a
 * child process for each of these steps. Discovery fills the device list, connectToDevice picks an
 * entry by its index and calls castImage, which writes a JPEG into the private folder, has the
 * local server offer it and starts the cast script with address, port and token. Address and port
 * are kept between casts, and the disconnect script gets them too. The scripts run asynchronously:
 * castImage returning true means that the start was requested, and the outcome arrives through
 * QProcess signals.
 */
#include "singletons/scripts/lmc_scriptschromecast.h"

#include "images/lmc_imagehandler.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPainter>
#include <QRandomGenerator>

LMCScriptsChromeCast::LMCScriptsChromeCast() : QObject(nullptr) {

    // the device list is read from the whole output once the script has ended: a
    // device's two lines may arrive in separate chunks
    connect(&m_procDiscovery, &QProcess::readyReadStandardOutput, this,
            [this]() { m_discoveryOutput += m_procDiscovery.readAllStandardOutput(); });
    connect(&m_procDiscovery, &QProcess::finished, this, &LMCScriptsChromeCast::discoveryEnded);
    connect(&m_procDiscovery, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // a program that never started sends no "finished"
        if(error == QProcess::FailedToStart)
            discoveryEnded();
    });

    for(QProcess *proc : {&m_procCast, &m_procDisconnect}) {
        proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Nothing here reads what these two scripts print, so it is thrown away rather than left
        // to pile up in QProcess's buffer; their errors go to this program's own error output.
        proc->setStandardOutputFile(QProcess::nullDevice());
        // A cast script killed to make way for the next one does not end normally either, so it is
        // logged here as well.
        connect(proc, &QProcess::finished, this, [proc](int exitCode, QProcess::ExitStatus status) {
            if(status != QProcess::NormalExit || exitCode != 0)
                qWarning() << "LMCScriptsChromeCast: script failed:" << proc->arguments().value(0) << "exit code" << exitCode;
        });
        connect(proc, &QProcess::errorOccurred, this, [proc](QProcess::ProcessError error) {
            if(error == QProcess::FailedToStart)
                qWarning() << "LMCScriptsChromeCast: interpreter did not start:" << proc->program() << proc->errorString();
        });
    }
}

LMCScriptsChromeCast::~LMCScriptsChromeCast() {
    if(m_connected) {
        const QString script = prepareScript(QStringLiteral("chromecast_disconnect.py"));
        if(!script.isEmpty()) {
            m_procDisconnect.start(interpreter(), {script, m_curDeviceName, m_localIP, QString::number(m_localPort)});
            // the script must be done with its folder before the folder goes
            m_procDisconnect.waitForFinished(5000);
        }
    }
}

QString LMCScriptsChromeCast::interpreter() {
    return qEnvironmentVariable("LUMENTO_CHROMECAST_PYTHON", QStringLiteral("/usr/bin/python3"));
}

QTemporaryDir *LMCScriptsChromeCast::castDir() {
    // A folder that could not be made stays in m_dir as invalid: the warning comes once, there is
    // no second try, and later calls return null.
    if(!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumento-cast-XXXXXX"));
        if(!m_dir->isValid())
            qWarning() << "LMCScriptsChromeCast: no private temporary folder, casting not available:" << m_dir->errorString();
        // picturePath() calls castDir() again. That ends at once because m_dir is already set, so
        // this line must stay below the assignment.
        m_server.setServedFile(picturePath());
    }
    return m_dir->isValid() ? m_dir.get() : nullptr;
}

QString LMCScriptsChromeCast::picturePath() {
    QTemporaryDir *dir = castDir();
    return dir ? dir->filePath(QStringLiteral("lumentochromecast.jpg")) : QString();
}

QString LMCScriptsChromeCast::prepareScript(const QString &name) {
    QTemporaryDir *dir = castDir();
    if(!dir)
        return QString();
    const QString target = dir->filePath(name);
    // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to go
    // first.
    if(QFile::exists(target)) {
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(target);
    }
    if(!QFile::copy(QStringLiteral(":/") + name, target))
        return QString();
    // a copy of a resource is read-only; the next copy must be able to replace it
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

void LMCScriptsChromeCast::setInDiscovery(bool val) {
    m_inDiscovery = val;
    Q_EMIT inDiscoveryChanged();
}

bool LMCScriptsChromeCast::startDiscovery() {
    qDebug() << "";

    // A second request joins the running search, whose end will report to both callers.
    if(m_procDiscovery.state() != QProcess::NotRunning) {
        qDebug() << "LMCScriptsChromeCast::startDiscovery: discovery already running";
        return true;
    }

    // Set before the script is prepared, so a failure below still gives listeners a change to true
    // and back to false; the device list stays as it was.
    setInDiscovery(true);

    const QString script = prepareScript(QStringLiteral("chromecast_discovery.py"));
    if(script.isEmpty()) {
        qWarning() << "LMCScriptsChromeCast::startDiscovery: ERROR preparing discovery python script, chromecast not available";
        setInDiscovery(false);
        return false;
    }

    m_discoveryOutput.clear();
    // Only asks for the start. An interpreter that cannot be run is reported later, through
    // errorOccurred, which leads to discoveryEnded().
    m_procDiscovery.start(interpreter(), {script});
    return true;
}

void LMCScriptsChromeCast::discoveryEnded() {
    if(m_procDiscovery.error() == QProcess::FailedToStart)
        qWarning() << "LMCScriptsChromeCast: discovery did not start:" << m_procDiscovery.program()
                   << m_procDiscovery.errorString();
    else if(m_procDiscovery.exitStatus() != QProcess::NormalExit || m_procDiscovery.exitCode() != 0)
        qWarning() << "LMCScriptsChromeCast: discovery failed, exit code" << m_procDiscovery.exitCode() << "-"
                   << QString::fromUtf8(m_procDiscovery.readAllStandardError()).trimmed();

    // Picks up what arrived after the last readyRead signal. Output of a failed run is parsed too,
    // and no output at all gives an empty list.
    m_discoveryOutput += m_procDiscovery.readAllStandardOutput();
    // Stored before both signals below, so a slot that asks the service for the list gets the new
    // one from either.
    m_availableDevices = parseDiscoveryOutput(m_discoveryOutput);
    m_discoveryOutput.clear();

    setInDiscovery(false);
    Q_EMIT availableDevicesChanged();
}

QVariantList LMCScriptsChromeCast::parseDiscoveryOutput(const QByteArray &output) {
    const QString text = QString::fromUtf8(output);
    QVariantList devices;
    if(text.trimmed() == QStringLiteral("x"))
        return devices;
    // a trailing line feed leaves an empty last part, which pairs with nothing
    const QStringList parts = text.split(QLatin1Char('\n'));
    // The integer division drops an unpaired last part: "TV\nhost\n" splits into three parts, 3 /
    // 2 is 1, and the single pair is TV and host.
    for(qsizetype j = 0; j < parts.size() / 2; ++j)
        devices.append(QVariant(QStringList{parts.at(2 * j).trimmed(), parts.at(2 * j + 1).trimmed()}));
    return devices;
}

bool LMCScriptsChromeCast::connectToDevice(int deviceId) {
    qDebug() << "args: index =" << deviceId;

    // The id is an index into the list of the latest discovery, so an id kept from before a new
    // search may mean another device.
    if(deviceId < 0 || deviceId >= m_availableDevices.size())
        return false;

    const QStringList device = m_availableDevices.at(deviceId).toStringList();
    m_curDeviceName = device.value(0);
    m_curDeviceHost = device.value(1);
    Q_EMIT curDeviceNameChanged();
    // Connected means here that a device is chosen. No script has spoken to it yet, and the value
    // returned is that of the first cast.
    m_connected = true;
    Q_EMIT connectedChanged();

    const LMCFileFolderModelCPP &model = LMCFileFolderModelCPP::get();
    // With no current file the name stays empty, which makes castImage send the logo instead.
    const QString file = (model.getCountMainView() > 0 && model.getCurrentIndex() >= 0) ? model.getCurrentFile() : QString();
    return castImage(file);
}

QString LMCScriptsChromeCast::chooseLocalIP() {
    // Takes the first IPv4 address that is not a loopback one, in the order Qt lists them; a
    // machine with several networks gets no further choice. Empty when there is none.
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for(const QHostAddress &address : addresses) {
        if(address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString text = address.toString();
        if(text != QStringLiteral("127.0.0.1") && text != QStringLiteral("localhost"))
            return text;
    }
    return QString();
}

QImage LMCScriptsChromeCast::framePicture(const QImage &loaded, bool fitInWindow) {
    QImage picture = loaded;
    // Only the height is checked: 3000x2160 becomes 1500x1080, while 800x600 keeps its size.
    if(picture.height() > screenHeight)
        picture = picture.scaledToHeight(screenHeight, Qt::FastTransformation);
    if(fitInWindow || (picture.width() >= screenWidth && picture.height() >= screenHeight))
        return picture;

    QImage canvas(screenWidth, screenHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The rest is split evenly between both sides: 800x600 is drawn at x = (1920 - 800) / 2 = 560
    // and y = (1080 - 600) / 2 = 240.
    painter.drawImage((screenWidth - picture.width()) / 2, (screenHeight - picture.height()) / 2, picture);
    painter.end();
    return canvas;
}

bool LMCScriptsChromeCast::castImage(QString filename) {
    qDebug() << "args: filename =" << filename;

    if(m_curDeviceName.isEmpty()) {
        qDebug() << "Not connected to chromecast device.";
        return false;
    }

    // QProcess refuses to start while it is still running, so the old script is killed and waited
    // for, which can block the caller for up to three seconds.
    if(m_procCast.state() != QProcess::NotRunning) {
        m_procCast.kill();
        m_procCast.waitForFinished(3000);
    }

    // The address is chosen when the server starts and then kept for later casts, as long as the
    // server goes on listening.
    if(!m_server.isListening()) {
        m_localIP = chooseLocalIP();
        m_localPort = m_server.start(m_localIP);
    }
    if(m_localPort == 0) {
        qWarning() << "LMCScriptsChromeCast::castImage: no local address to serve the picture from:" << m_localIP;
        return false;
    }
    // the device's own address, when discovery gave one, is the only peer served
    m_server.setAllowedPeer(QHostAddress(m_curDeviceHost));

    if(filename.isEmpty()) {
        const QImage logo(QStringLiteral(":/other/logo_chromecast.jpg"));
        if(logo.isNull() || !logo.save(picturePath(), "JPG", 100)) {
            qWarning() << "LMCScriptsChromeCast::castImage: Failed to save default image.";
            return false;
        }
    } else {
        // a requested size is a size to fit, upwards too: ask only pictures larger
        // than the screen to come smaller
        const QSize screen(screenWidth, screenHeight);
        const QSize header = LMCImageHandler::get().getSize(filename);
        // 1600x900 bounded to the screen is unchanged, so no size is asked for; 4000x1000 becomes
        // 1920x1000, differs, and is requested at screen size. An unreadable header also asks for
        // screen size.
        const QSize requested = (header.isValid() && header.boundedTo(screen) == header) ? QSize() : screen;
        QSize fullSize;
        QString error;
        const QImage loaded = LMCImageHandler::get().loadImage(filename, requested, fullSize, error);
        // sending a black screen for it would tell nobody why
        if(loaded.isNull()) {
            qWarning() << "LMCScriptsChromeCast::castImage: Failed to load image:" << filename << "-" << error;
            return false;
        }
        const QImage picture = framePicture(loaded, LMCSettingsCPP::get().getImageviewFitInWindow());
        if(!picture.save(picturePath(), "JPG", 100)) {
            qWarning() << "LMCScriptsChromeCast::castImage: Failed to save image:" << filename;
            return false;
        }
    }

    const QString script = prepareScript(QStringLiteral("chromecast_cast.py"));
    if(script.isEmpty()) {
        qWarning() << "LMCScriptsChromeCast::castImage: ERROR preparing cast python script, chromecast not available";
        return false;
    }

    // a new URL for every cast, which nobody else on the network can guess
    quint32 words[4];
    // Four 32-bit words from the system's random source make 16 bytes, written as 32 hex digits.
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
    // The picture is already saved and the token set before the script starts, so the device can
    // fetch the URL as soon as it hears of it.
    m_server.setToken(token);

    m_procCast.start(interpreter(), {script, m_curDeviceName, m_localIP, QString::number(m_localPort), token});
    return true;
}

// Hides the QObject::disconnect overloads within this class; removing a signal connection here
// needs the QObject:: prefix.
bool LMCScriptsChromeCast::disconnect() {
    qDebug() << "";

    if(!m_connected)
        return true;

    // Prepared before any state changes: when this fails the device still counts as connected, and
    // the call can be repeated.
    const QString script = prepareScript(QStringLiteral("chromecast_disconnect.py"));
    if(script.isEmpty()) {
        qWarning() << "LMCScriptsChromeCast::disconnect: ERROR preparing disconnect python script, chromecast won't properly shut down";
        return false;
    }

    m_server.stop();
    m_server.setToken(QString());

    if(m_procDisconnect.state() != QProcess::NotRunning) {
        m_procDisconnect.kill();
        m_procDisconnect.waitForFinished(3000);
    }
    m_procDisconnect.start(interpreter(), {script, m_curDeviceName, m_localIP, QString::number(m_localPort)});

    // The script already has its own copy of the name, so it can be cleared here. Listeners hear
    // of the disconnection without waiting for the script to end.
    m_curDeviceName.clear();
    m_curDeviceHost.clear();
    Q_EMIT curDeviceNameChanged();
    m_connected = false;
    Q_EMIT connectedChanged();
    return true;
}
