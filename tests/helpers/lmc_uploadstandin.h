#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <unistd.h>

// The image service and its client-id endpoint, played on the loopback address over
// HTTPS by tests/helpers/lmc_uploadstandin.py with a certificate from a throw-away
// authority made for the run. The path's first part chooses the answer (see the
// script); address("ok") is what a client is given.
class LMCUploadStandIn {
public:
    // why a stand-in cannot run here, or nothing
    static QString unavailable() {
        for(const QString &tool : {QStringLiteral("python3"), QStringLiteral("openssl")})
            if(QStandardPaths::findExecutable(tool).isEmpty())
                return tool + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
        return {};
    }

    // unshare with the namespace option `what` (-m, -n): a user that is not root gets a
    // user namespace of its own beside it, in which it may make the other
    static QStringList unshare(const QString &what) {
        QStringList command{QStringLiteral("unshare")};
        if(::geteuid() != 0)
            command << QStringLiteral("--map-root-user");
        return command << what;
    }

    // An authority "<folder>/<name>-ca.pem" and a certificate for 127.0.0.1 signed by it.
    static QString makeAuthority(const QString &folder, const QString &name) {
        const QString base = folder + QLatin1Char('/') + name;
        QFile ext(base + QStringLiteral("-ext.cnf"));
        if(!ext.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + ext.fileName();
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                             QStringLiteral("-nodes")};
        const QList<QStringList> steps{
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                QStringList{QStringLiteral("-keyout"), base + QStringLiteral("-ca.key"), QStringLiteral("-out"), base + QStringLiteral("-ca.pem"),
                            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Lumento test authority ") + name,
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
            QStringList{QStringLiteral("req")} + ec +
                QStringList{QStringLiteral("-keyout"), base + QStringLiteral("-server.key"), QStringLiteral("-out"), base + QStringLiteral("-server.csr"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
            QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), base + QStringLiteral("-server.csr"), QStringLiteral("-CA"),
                        base + QStringLiteral("-ca.pem"), QStringLiteral("-CAkey"), base + QStringLiteral("-ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-out"), base + QStringLiteral("-server.pem"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                        ext.fileName()},
        };
        for(const QStringList &args : steps) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral("openssl"), args);
            if(!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                return QStringLiteral("openssl %1 failed: %2").arg(args.first(), QString::fromLocal8Bit(p.readAll()));
        }
        return {};
    }

    // serves with the certificate that makeAuthority made under `name`
    LMCUploadStandIn(const QString &folder, const QString &name) : m_base(folder + QLatin1Char('/') + name) {}
    LMCUploadStandIn(const LMCUploadStandIn &) = delete;
    LMCUploadStandIn &operator=(const LMCUploadStandIn &) = delete;

    ~LMCUploadStandIn() {
        if(m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }

    QString start() {
        m_server.setStandardErrorFile(m_base + QStringLiteral("-server.err"));
        // it must not outlive a test that dies
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_server.start(QStringLiteral("python3"), {QStringLiteral(LUMENTO_TEST_HELPERS_DIR "/lmc_uploadstandin.py"), m_base + QStringLiteral("-server.pem"),
                                                   m_base + QStringLiteral("-server.key"), logFile()});
        if(!m_server.waitForStarted(10000))
            return QStringLiteral("the stand-in did not start: ") + m_server.errorString();
        QByteArray line;
        while(!line.contains('\n') && m_server.waitForReadyRead(20000))
            line += m_server.readAllStandardOutput();
        m_port = line.trimmed().toInt();
        if(m_port <= 0)
            return QStringLiteral("the stand-in gave no port: ") + QString::fromLocal8Bit(line);
        return {};
    }

    QString authority() const { return m_base + QStringLiteral("-ca.pem"); }
    QString address(const QString &mode) const { return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(mode); }

    // the requests so far, oldest first
    QList<QJsonObject> requests() const {
        QList<QJsonObject> out;
        QFile f(logFile());
        if(f.open(QIODevice::ReadOnly))
            for(const QByteArray &line : f.readAll().split('\n'))
                if(!line.trimmed().isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }
    QList<QJsonObject> requests(const QString &method) const {
        QList<QJsonObject> out;
        for(const QJsonObject &r : requests())
            if(r.value(QStringLiteral("method")).toString() == method)
                out << r;
        return out;
    }
    void clearRequests() const { QFile::remove(logFile()); }

    // the permission bits of a file or folder, -1 when it is missing
    static int modeOf(const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }

private:
    QString logFile() const { return m_base + QStringLiteral("-requests.log"); }

    QString m_base;
    QProcess m_server;
    int m_port = 0;
};
