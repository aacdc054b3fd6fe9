#pragma once

#include "lmc_extensionactions.h"

#include <QNetworkReply>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// The native half of the upload extension: uploads the current file to the image
// service, reports progress and outcome as messages, keeps a private history of
// uploads with thumbnails, and copies text to the clipboard. It lives on the GUI
// thread; an upload runs on the thread of its "start" and handles its reply there.
class Methods : public LMCExtensionActions {

    Q_OBJECT
    Q_PLUGIN_METADATA(IID LMCExtensionActions_iid)
    Q_INTERFACES(LMCExtensionActions)

public:
    Methods();
    ~Methods() override;

    QVariant action(QString filepath, QVariant additional) override;
    QVariant actionWithImage(QString filepath, QImage &image, QVariant additional) override;

    // what a "start" without addresses uses
    static constexpr const char *defaultServiceAddress = "https://api.imgur.com";
    static constexpr const char *defaultAccessAddress = "https://lumento.org";
    static constexpr const char *defaultClientId = "";

    // an answer of the service or of the access endpoint is a few KiB: past this it is not read
    static constexpr qint64 maxAnswerBytes = 64 * 1024;
    // an upload is given up once nothing moved either way for this long
    static constexpr int defaultStallTimeout = 30000;
    Q_INVOKABLE void setStallTimeout(int ms) { m_stallTimeout = ms; }

    // the only links shown, kept or opened: https with a host
    static bool isHttpsLink(const QString &link);

Q_SIGNALS:
    void abortUpload();

public Q_SLOTS:
    void uploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void uploadError(QNetworkReply::NetworkError err);
    void uploadFinished(QNetworkReply *reply);

private:
    // what a reply brought, read in slices as it arrives and no further than the cap
    struct Answer {
        QByteArray data;
        bool tooLarge = false;
        bool stalled = false;
    };
    static std::shared_ptr<Answer> readBounded(QNetworkReply *reply);
    static void readSlices(QNetworkReply *reply, Answer &answer);
    void finishUpload(QNetworkReply *reply, Answer &answer);

    QVariant start(const QString &filepath, const QStringList &args);
    static bool checkIfConnectedToInternet();
    QString obtainClientIdSecret(QNetworkAccessManager &manager, const QString &accessAddress);
    QString upload(QNetworkAccessManager &manager, const QString &serviceAddress, const QString &clientId, const QString &filename);

    // the commands that touch the history or the clipboard, on the object's thread
    QVariant onOwnThread(const std::function<QVariant()> &run);
    void setupDatabase();
    bool openDatabase();
    QVariant saveToHistory(const QString &url, const QString &deleteHash, QImage &image);
    QVariant getPastUploads();
    QVariant deletePastUploadEntry(const QString &key);

    QSqlDatabase m_db;
    // private folders of this application, taken at construction
    QString m_configFolder;
    QString m_cacheFolder;
    // the id fetched from the access endpoint, and the address it came from; the
    // secret that came with it is only checked, never kept
    QString m_clientId;
    QString m_clientIdFrom;
    bool m_haveSecret = false;
    std::atomic<bool> m_uploading{false};
    std::atomic<int> m_stallTimeout{defaultStallTimeout};
};
