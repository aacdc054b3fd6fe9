/*
 * Gives QML code one object to call and passes the calls on to the program's singletons. Extension
 * calls go to LMCExtensionsHandler, and their replies come back through signals chained in the
 * constructor. Copying an image is done here: the metadata is read, the picture is loaded, cropped
 * or scaled and written, and then the metadata is put into the new file. That copy runs on the
 * calling thread or in a pool thread, where m_writeWatcher reports its end.
 */
#include "extensions/lmc_extensionmethods.h"

#include "extensions/lmc_extensionshandler.h"
#include "images/lmc_imagehandler.h"
#include "lmc_notifycpp.h"
#include "other/lmc_exiv2.h"
#include "singletons/scripts/lmc_scriptsshortcuts.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QtConcurrent>

#include <exiv2/exiv2.hpp>

// The handler's replies are chained signal to signal, so listeners have to tell them apart by the
// id argument. resetGeometry runs the other way, from here to the handler.
LMCExtensionMethods::LMCExtensionMethods(QObject *parent) : QObject(parent), m_writeWatcher(new QFutureWatcher<bool>(this)) {
    LMCExtensionsHandler &h = LMCExtensionsHandler::get();
    connect(&h, &LMCExtensionsHandler::replyForAction, this, &LMCExtensionMethods::replyForAction);
    connect(&h, &LMCExtensionsHandler::replyForActionWithImage, this, &LMCExtensionMethods::replyForActionWithImage);
    connect(&h, &LMCExtensionsHandler::receivedMessage, this, &LMCExtensionMethods::receivedMessage);
    connect(this, &LMCExtensionMethods::resetGeometry, &h, &LMCExtensionsHandler::resetGeometry);
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::keyPress, this, &LMCExtensionMethods::relayKeyPress);
    connect(m_writeWatcher, &QFutureWatcher<bool>::finished, this, [this]() { Q_EMIT writeImageSuccess(m_writeWatcher->result()); });
}

// writeImageNow is static and works on copies of its arguments, so a running write does not need
// this object. The watcher is a child and is deleted later, by the QObject base; with the
// connection cut, its lambda can no longer run for this object.
LMCExtensionMethods::~LMCExtensionMethods() {
    // a write still running finishes on its own; nothing waits for it here
    m_writeWatcher->disconnect(this);
}

QVariant LMCExtensionMethods::callAction(QString id, QVariant additional) { return LMCExtensionsHandler::get().callAction(id, additional); }
QVariant LMCExtensionMethods::callActionWithImage(QString id, QVariant additional) {
    return LMCExtensionsHandler::get().callActionWithImage(id, additional);
}
void LMCExtensionMethods::callActionNonBlocking(QString id, QVariant additional) { LMCExtensionsHandler::get().callActionNonBlocking(id, additional); }
void LMCExtensionMethods::callActionWithImageNonBlocking(QString id, QVariant additional) {
    LMCExtensionsHandler::get().callActionWithImageNonBlocking(id, additional);
}

void LMCExtensionMethods::executeInternalCommand(QString cmd) { Q_EMIT LMCScriptsShortcuts::get().executeInternalCommand(cmd); }
void LMCExtensionMethods::showNotification(QString title, QString txt) { Q_EMIT LMCNotifyCPP::get().showNotificationMessage(title, txt); }
void LMCExtensionMethods::runExtension(QString id) { Q_EMIT LMCNotifyCPP::get().showExtension(id); }
void LMCExtensionMethods::showSettingsFor(QString id) { Q_EMIT LMCNotifyCPP::get().showSettingsForExtension(id); }

QSet<int> LMCExtensionMethods::getEnabledFormats() { return LMCImageHandler::get().getEnabledFormats(QStringLiteral("all")); }
QSet<QString> LMCExtensionMethods::getEnabledSuffixes() { return LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all")); }
QSet<QString> LMCExtensionMethods::getEnabledMimetypes() { return LMCImageHandler::get().getEnabledMimetypes(QStringLiteral("all")); }
QSet<int> LMCExtensionMethods::getWritableFormats() { return LMCImageHandler::get().getWritableFormats(QStringLiteral("all")); }
QStringList LMCExtensionMethods::getSuffixesForFormat(int format) { return LMCImageHandler::get().getAllSuffixesForFormat(format); }
QStringList LMCExtensionMethods::getMimetypesForFormat(int format) { return LMCImageHandler::get().getMimetypesForFormat(format); }
QString LMCExtensionMethods::getDescriptionOfFormat(int format) { return LMCImageHandler::get().getFormatName(format); }
int LMCExtensionMethods::getFormatOfFile(QString file) { return LMCImageHandler::get().getFormatOfFile(file); }
QSize LMCExtensionMethods::getSizeOfImage(QString file) { return LMCImageHandler::get().getSize(file); }

QString LMCExtensionMethods::path2ImageProvider(QString path, bool thumb) {
    if(path.isEmpty())
        return QString();
    // encoded as the program's own image items do: "#", "?" and "%" would cut the address
    const QString encoded = QString::fromLatin1(path.toUtf8().toPercentEncoding());
    if(thumb)
        return QStringLiteral("image://thumb/") + encoded;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if(suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        return QStringLiteral("image://svg/") + encoded;
    return QStringLiteral("image://full/") + encoded;
}

// The result means different things: without async it says whether the file was written, with
// async just that the job was handed over. The outcome of an async write comes through
// writeImageSuccess, which a direct write does not emit.
bool LMCExtensionMethods::writeImage(QString sourceFile, QString targetFile, QRect sourceRect, QSize targetSize, bool async) {
    if(!async)
        return writeImageNow(sourceFile, targetFile, sourceRect, targetSize);
    m_writeWatcher->setFuture(QtConcurrent::run(&LMCExtensionMethods::writeImageNow, sourceFile, targetFile, sourceRect, targetSize));
    return true;
}

bool LMCExtensionMethods::writeImage(QString sourceFile, QString targetFile, bool async) {
    // QRect() has width 0 and the size is negative, which writeImageNow reads as the whole picture
    // at its own size.
    return writeImage(sourceFile, targetFile, QRect(), QSize(-1, -1), async);
}

bool LMCExtensionMethods::writeImageNow(const QString &sourceFile, const QString &targetFile, const QRect &sourceRect, const QSize &targetSize) {
    LMCExiv2::initialise();
    // Metadata is copied out before anything is written, because the target may be the same file
    // as the source. haveMeta turns true after the third copy, so a failed read leaves the picture
    // to be written without metadata.
    bool haveMeta = false;
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    try {
        Exiv2::Image::AutoPtr src = LMCExiv2::openWithMetadata(sourceFile, false, "ERROR reading exif data (caught exception):");
        if(src.get() != nullptr) {
            exif = src->exifData();
            iptc = src->iptcData();
            xmp = src->xmpData();
            haveMeta = true;
        }
    } catch(const Exiv2::AnyError &e) {
        qDebug() << "ERROR reading exif data (caught exception):" << e.what();
    } catch(const std::exception &e) {
        qDebug() << "ERROR reading exif data (caught exception):" << e.what();
    }

    // One unusable side discards the whole value: a target size of 800x0 counts as no size.
    const bool rectEmpty = sourceRect.width() <= 0 || sourceRect.height() <= 0;
    const bool sizeEmpty = targetSize.width() < 1 || targetSize.height() < 1;
    QSize full;
    QString error;
    QImage img = LMCImageHandler::get().loadImage(sourceFile, QSize(-1, -1), full, error);
    if(rectEmpty && sizeEmpty) {
        qDebug() << "write image only";
    } else if(sizeEmpty) {
        qDebug() << "write subrect of image";
        // The rectangle is in pixels of the loaded image. QImage::copy fills parts outside it with
        // zero pixels: x 80 and width 40 on an image 100 pixels wide gives 20 filled columns.
        img = img.copy(sourceRect);
    } else if(rectEmpty) {
        qDebug() << "write image with new size";
        img = img.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        qDebug() << "write subrect of image with new size";
        img = img.copy(sourceRect).scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // copy and scaled return a null image for a null image, so this one test covers a failed load
    // in the four branches.
    if(img.isNull()) {
        qWarning() << "FAILED to load image, null image";
        return false;
    }
    if(!LMCImageHandler::get().writeImage(img, targetFile)) {
        qWarning() << "FAILED to write image";
        return false;
    }

    if(haveMeta) {
        try {
            // the pixel size of what was written, given or not
            exif["Exif.Photo.PixelXDimension"] = int32_t(img.width());
            exif["Exif.Photo.PixelYDimension"] = int32_t(img.height());
            // Exiv2 edits an existing file, so the picture has to be on disk by now. The setters
            // change memory, writeMetadata changes the file.
            Exiv2::Image::AutoPtr target = Exiv2::ImageFactory::open(targetFile.toStdString());
            target->setExifData(exif);
            target->setIptcData(iptc);
            target->setXmpData(xmp);
            target->writeMetadata();
        } catch(const Exiv2::AnyError &e) {
            // The picture is already written, so failed metadata is logged and the method still
            // returns true.
            qWarning() << "ERROR writing exif data (caught exception):" << e.what();
        } catch(const std::exception &e) {
            qWarning() << "ERROR writing exif data (caught exception):" << e.what();
        }
    }
    return true;
}

void LMCExtensionMethods::relayKeyPress(int key, int modifiers) {
    LMCScriptsShortcuts &sh = LMCScriptsShortcuts::get();
    // If the modifiers come out as "Ctrl" and "Shift" and the key as "E", this builds
    // "Ctrl+Shift+E"; without modifiers the key stands alone, with no leading plus.
    QString combo = sh.analyzeModifier(Qt::KeyboardModifiers(modifiers)).join(QStringLiteral("+"));
    if(!combo.isEmpty())
        combo += QStringLiteral("+");
    combo += sh.analyzeKeyPress(Qt::Key(key));
    Q_EMIT receivedShortcut(combo);
}

// These dialogs block the caller until closed; cancelling gives an empty string, or an empty list
// from getOpenFileNames.
QString LMCExtensionMethods::getExistingDirectory(QString caption, QString dir) {
    return QFileDialog::getExistingDirectory(nullptr, caption, dir, QFileDialog::ShowDirsOnly);
}
QString LMCExtensionMethods::getOpenFileName(QString caption, QString dir, QString filter) {
    return QFileDialog::getOpenFileName(nullptr, caption, dir, filter);
}
QStringList LMCExtensionMethods::getOpenFileNames(QString caption, QString dir, QString filter) {
    return QFileDialog::getOpenFileNames(nullptr, caption, dir, filter);
}
QString LMCExtensionMethods::getSaveFileName(QString caption, QString dir, QString filter) {
    return QFileDialog::getSaveFileName(nullptr, caption, dir, filter);
}
