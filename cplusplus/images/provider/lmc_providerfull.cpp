#include "images/provider/lmc_providerfull.h"

#include "images/lmc_imagehandler.h"
#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>

namespace {
// written on the engine's loader threads, read on the GUI thread
QMutex failuresLock;
QHash<QString, QString> failures;
} // namespace

QString LMCProviderFull::failureFor(const QString &path) {
    const QMutexLocker lock(&failuresLock);
    return failures.value(path);
}

void LMCProviderFull::recordFailure(const QString &path, const QString &reason) {
    const QMutexLocker lock(&failuresLock);
    if(reason.isEmpty())
        failures.remove(path);
    else
        failures.insert(path, reason);
}

QImage LMCProviderFull::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {

    // the one decoding of what the items encoded once
    const QString path = LMCScriptsFilesPaths::get().cleanPath(QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8(), '%')));

    const QString container = LMCHelper::getContainerFileFromPath(path);
    if(!QFileInfo::exists(container)) {
        const QString reason = QCoreApplication::translate("imageprovider", "File failed to load, it does not exist!");
        qWarning().noquote() << "ERROR:" << reason;
        qWarning() << "Filename:" << container;
        recordFailure(path, reason);
        return QImage();
    }

    QSize full;
    QString errorText;
    QImage img = LMCImageHandler::get().loadImage(path, requestedSize, full, errorText);

    if(!img.isNull()) {
        recordFailure(path, QString());
        if(size != nullptr)
            *size = full;
        if(requestedSize.width() > 2 && requestedSize.height() > 2 && full.width() > requestedSize.width() &&
           full.height() > requestedSize.height() &&
           (img.width() > requestedSize.width() || img.height() > requestedSize.height()))
            return img.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return img;
    }

    recordFailure(path, errorText.trimmed().isEmpty() ? QStringLiteral("Unknown error") : errorText.trimmed());
    img = failurePicture(errorText);
    // The natural size of what we hand out is the picture itself; the view sizes
    // the item by it.
    if(size != nullptr)
        *size = img.size();
    return img;
}

QImage LMCProviderFull::failurePicture(QString errorText) {

    if(errorText.isEmpty())
        errorText = QStringLiteral("Unknown error\n");

    QFont font = QGuiApplication::font();
    font.setPointSize(30);
    const QFontMetrics fm(font);
    const QRect rect = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, errorText);
    int n = int(errorText.count(QLatin1Char('\n')));
    if(n < 2)
        n = 1;

    int height = rect.height() / n + fm.lineSpacing() * (n + 5) + 20;
    height = qBound(600, height, 1200) + 300;
    int width = rect.width() / n + 100;
    width = qMin(qMax(width, int(height * 1.25)), 1500);

    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QColor(0, 0, 0, 175));
    painter.setBrush(QColor(0, 0, 0, 175));
    painter.drawRoundedRect(QRect(0, 0, width, height), 20, 20);

    QSize sadSize;
    QString sadError;
    const QImage sad = LMCImageHandler::get().getImageWithPlugin(QStringLiteral("qt"), QStringLiteral(":/other/sadface.svg"), QSize(128, 128), sadSize, sadError);
    if(!sad.isNull())
        painter.drawImage((width - sad.width()) / 2, 50, sad);

    painter.setPen(Qt::white);
    QFont title = QGuiApplication::font();
    title.setPointSize(45);
    title.setWeight(QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(10, 200, width - 20, 100), Qt::AlignHCenter, QCoreApplication::translate("imageprovider", "Image failed to load!"));

    QFont body = QGuiApplication::font();
    body.setPointSize(30);
    body.setWeight(QFont::Normal);
    painter.setFont(body);
    painter.drawText(QRect(10, 330, width - 20, height - 340), Qt::AlignHCenter, errorText);
    painter.end();

    return img;
}
