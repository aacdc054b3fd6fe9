#include "lmc_httpreplytimeout.h"
#include "lmc_sendora.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// The text after the first `open` up to the next `close` or `open`, or the end.
QString between(const QString &text, const QString &open, const QString &close) {
    const qsizetype from = text.indexOf(open);
    if(from < 0)
        return QString();
    const qsizetype begin = from + open.length();
    qsizetype end = text.length();
    for(const QString &stop : {close, open}) {
        const qsizetype at = stop.isEmpty() ? -1 : text.indexOf(stop, begin);
        if(at >= 0 && at < end)
            end = at;
    }
    return text.mid(begin, end - begin);
}

} // namespace

bool Methods::isHttpsLink(const QString &link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::shared_ptr<Methods::Answer> Methods::readBounded(QNetworkReply *reply) {
    auto answer = std::make_shared<Answer>();
    // the network layer holds back what is not read yet
    reply->setReadBufferSize(16 * 1024);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, answer]() { readSlices(reply, *answer); });
    return answer;
}

void Methods::readSlices(QNetworkReply *reply, Answer &answer) {
    while(!answer.tooLarge && reply->isOpen() && reply->bytesAvailable() > 0) {
        answer.data += reply->read(maxAnswerBytes + 1 - answer.data.size());
        if(answer.data.size() > maxAnswerBytes) {
            answer.tooLarge = true;
            answer.data.clear();
            reply->abort();
        }
    }
}

QString Methods::obtainClientIdSecret(QNetworkAccessManager &manager, const QString &accessAddress) {
    qDebug() << "obtainClientIdSecret()";
    if(!m_clientId.isEmpty() && m_haveSecret && m_clientIdFrom == accessAddress)
        return QString();

    QNetworkRequest request(QUrl(accessAddress + QStringLiteral("/appaccess/oauth2imgur.php")));
    request.setRawHeader("Referer", "Lumento");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.get(request);
    new LMCHTTPReplyTimeout(reply, 2500);
    const std::shared_ptr<Answer> read = readBounded(reply);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if(!reply->isFinished())
        loop.exec();
    readSlices(reply, *read);
    // a reply closed by its time-out has nothing to read
    const bool closed = !reply->isOpen();
    reply->deleteLater();
    if(read->tooLarge)
        return QStringLiteral("IMGUR_NETWORK_REPLY_ERROR");
    const QString answer = closed ? QString() : QString::fromUtf8(read->data);

    // no connection, an error status without a body and the time-out alike
    if(answer.trimmed().isEmpty())
        return QStringLiteral("IMGUR_NOT_CONNECTED_TO_INET");

    const QString idKey = QStringLiteral("client_id=");
    const QString secretKey = QStringLiteral("client_secret=");
    if(!answer.contains(idKey) || !answer.contains(secretKey))
        return QStringLiteral("IMGUR_NETWORK_REPLY_ERROR");

    m_clientId = between(answer, idKey, QStringLiteral("\n")).trimmed();
    // the secret is only part of the endpoint's answer: nothing here sends it
    m_haveSecret = !between(answer, secretKey, QStringLiteral("\n")).trimmed().isEmpty();
    m_clientIdFrom = accessAddress;
    return QString();
}

QString Methods::upload(QNetworkAccessManager &manager, const QString &serviceAddress, const QString &clientId, const QString &filename) {
    qDebug() << "args: filename =" << filename;
    if(filename.trimmed().isEmpty() || !QFileInfo::exists(filename))
        return QStringLiteral("IMGUR_FILENAME_ERROR");

    auto *file = new QFile(filename);
    if(!file->open(QIODevice::ReadOnly)) {
        delete file;
        return QStringLiteral("IMGUR_FILE_OPEN_ERROR");
    }

    QNetworkRequest request(QUrl(serviceAddress + QStringLiteral("/3/image.xml")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Authorization", "Client-ID " + clientId.toLatin1());
    QNetworkReply *reply = manager.post(request, file);
    // read as the request is sent: it stays open until the reply goes
    file->setParent(reply);
    const std::shared_ptr<Answer> answer = readBounded(reply);

    // Given up when nothing moves either way for the time-out, as from a service that
    // takes the upload and never answers; a slow one that still sends is waited for.
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(m_stallTimeout.load());
    connect(&stall, &QTimer::timeout, reply, [reply, answer]() {
        answer->stalled = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, &stall, [&stall]() { stall.start(); });
    connect(reply, &QNetworkReply::downloadProgress, &stall, [&stall]() { stall.start(); });
    stall.start();

    // handled on this thread, where the reply lives; an interrupt from another
    // thread reaches the reply through this thread's events
    connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64 total) { uploadProgress(sent, total); });
    connect(reply, &QNetworkReply::errorOccurred, reply, [this](QNetworkReply::NetworkError err) { uploadError(err); });
    connect(this, &Methods::abortUpload, reply, &QNetworkReply::abort);

    bool done = false;
    const QMetaObject::Connection finished = connect(reply, &QNetworkReply::finished, reply, [this, reply, answer, &done]() {
        finishUpload(reply, *answer);
        done = true;
    }, Qt::DirectConnection);
    // a reply that goes without finishing must not leave the wait below running
    const QMetaObject::Connection gone = connect(reply, &QObject::destroyed, [&done]() { done = true; });

    while(!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    stall.stop();
    // both refer to this frame
    disconnect(finished);
    disconnect(gone);
    return QString();
}

void Methods::uploadProgress(qint64 bytesSent, qint64 bytesTotal) {
    qDebug() << "uploadProgress()";
    qDebug() << "args: bytesSent =" << bytesSent;
    qDebug() << "args: bytesTotal =" << bytesTotal;
    // nothing while the size is unknown, nor for the closing 0 of 0
    if(bytesTotal > 0)
        Q_EMIT sendMessage(QVariantList{QStringLiteral("progress"), double(bytesSent) / double(bytesTotal)});
}

void Methods::uploadError(QNetworkReply::NetworkError err) {
    qDebug() << "uploadError()";
    qDebug() << "args: err =" << err;
    // an interrupted or timed-out upload is no error to report
    if(err != QNetworkReply::OperationCanceledError)
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadError"), int(err)});
}

void Methods::uploadFinished(QNetworkReply *reply) {
    Answer answer;
    finishUpload(reply, answer);
}

void Methods::finishUpload(QNetworkReply *reply, Answer &answer) {
    qDebug() << "uploadFinished()";
    if(reply == nullptr) {
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadError"), QStringLiteral("NetworkReply is nullptr")});
        return;
    }
    // given up here, not by the user: said as an error
    if(answer.tooLarge || answer.stalled) {
        reply->deleteLater();
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadError"), answer.tooLarge ? QVariant(QStringLiteral("IMGUR_ANSWER_TOO_LARGE"))
                                                                                        : QVariant(int(QNetworkReply::TimeoutError))});
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
        return;
    }
    if(!reply->isOpen()) {
        Q_EMIT sendMessage(QVariantList{QStringLiteral("url"), QString()});
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
        return;
    }
    readSlices(reply, answer);
    reply->deleteLater();
    if(answer.tooLarge) {
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadError"), QStringLiteral("IMGUR_ANSWER_TOO_LARGE")});
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
        return;
    }
    const QString text = QString::fromUtf8(answer.data);

    if(text.contains(QLatin1String("success=\"0\""))) {
        Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
        return;
    }
    const QString linkOpen = QStringLiteral("<link>");
    const QString hashOpen = QStringLiteral("<deletehash>");
    if(text.contains(linkOpen) && text.contains(hashOpen)) {
        // entities stay as the service wrote them
        const QString link = between(text, linkOpen, QStringLiteral("</link>"));
        const QString hash = between(text, hashOpen, QStringLiteral("</deletehash>"));
        // a file: or any other link would be shown, kept and opened by the desktop
        if(!isHttpsLink(link)) {
            qWarning() << "The upload service returned a link that is no https address";
            Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadError"), QStringLiteral("IMGUR_LINK_ERROR")});
            Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
            return;
        }
        qDebug() << "URL:" << link;
        Q_EMIT sendMessage(QVariantList{QStringLiteral("url"), link});
        Q_EMIT sendMessage(QVariantList{QStringLiteral("deleteHash"), hash});
    }
    Q_EMIT sendMessage(QVariantList{QStringLiteral("uploadFinished")});
}
