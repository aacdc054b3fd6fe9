/*
 * Forwards calls from QML to the LMCScriptsImages singleton and passes that singleton's signals
 * back to QML. The constructor wires up the signals once; after that each invokable runs the
 * service's method directly in the calling thread and hands back its result, so a slow call holds
 * up the QML that made it. Results worked out on other threads come back as signals instead. No
 * image data or state is kept here. Only saveFrame reshapes its answer, turning a C++ struct into
 * a map that script can read.
 */
#pragma once

#include "lmc_scriptsimages.h"

#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What QML sees of the image services.
class LMCScriptsImagesQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsImages)
    QML_SINGLETON
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    // The engine creates this object itself, which is why the parent has a default value. Each
    // connection joins signal to signal with this object as receiver: Qt queues the delivery when
    // the emitting thread is another one, and drops the connection when this object is destroyed.
    explicit LMCScriptsImagesQML(QObject *parent = nullptr) : QObject(parent) {
        // queued from the decoding threads to the GUI thread
        connect(&LMCScriptsImages::get(), &LMCScriptsImages::animatedLearned, this, &LMCScriptsImagesQML::animatedLearned);
        // archives and documents: emitted on a worker, so queued here
        connect(&LMCScriptsImages::get(), &LMCScriptsImages::haveArchiveContentFor, this,
                &LMCScriptsImagesQML::haveArchiveContentFor);
        // Without this relay the property's NOTIFY signal would not fire, and bindings on
        // firstFrameShown would keep the value they read first.
        connect(&LMCScriptsImages::get(), &LMCScriptsImages::firstFrameShownChanged, this,
                &LMCScriptsImagesQML::firstFrameShownChanged);
    }

    // Read from the service each time instead of from a copy, so a binding that runs again after
    // the signal gets the current value.
    bool firstFrameShown() const { return LMCScriptsImages::get().firstFrameShown(); }

    Q_INVOKABLE double getPixelDensity(QString modelName) { return LMCScriptsImages::get().getPixelDensity(modelName); }
    Q_INVOKABLE bool isItAnimated(QString path) { return LMCScriptsImages::get().isItAnimated(path); }
    Q_INVOKABLE bool isSVG(QString path) { return LMCScriptsImages::get().isSVG(path); }
    // at once, not on a worker: the reload that follows must not find the old entry
    Q_INVOKABLE void removeThumbnailFor(QString path) { LMCScriptsImages::get().removeThumbnailFor(path); }
    Q_INVOKABLE bool isPDFDocument(QString path) { return LMCScriptsImages::get().isPDFDocument(path); }
    // The second argument is fixed here, so QML has no say in it.
    Q_INVOKABLE bool isArchive(QString path) { return LMCScriptsImages::get().isArchive(path, false); }
    // The list is the return value, so the caller waits for it. listArchiveContent returns
    // nothing, and its answer arrives through haveArchiveContentFor; the handler has to compare
    // the file name, since another request may have been made meanwhile.
    Q_INVOKABLE QStringList listArchiveContentWithoutThread(QString path) {
        return LMCScriptsImages::get().listArchiveContentWithoutThread(path, QString());
    }
    // archives and documents
    Q_INVOKABLE void listArchiveContent(QString path) { LMCScriptsImages::get().listArchiveContent(path); }
    Q_INVOKABLE int getNumberDocumentPages(QString path) { return LMCScriptsImages::get().getNumberDocumentPages(path); }
    Q_INVOKABLE int getDocumentPageCount(QString path) { return LMCScriptsImages::get().getDocumentPageCount(path); }
    Q_INVOKABLE QString extractArchiveFileToTempLocation(QString path) {
        return LMCScriptsImages::get().extractArchiveFileToTempLocation(path);
    }
    Q_INVOKABLE QString extractDocumentPageToTempLocation(QString path) {
        return LMCScriptsImages::get().extractDocumentPageToTempLocation(path);
    }

    // kinds of files, MIME names and small helpers
    Q_INVOKABLE bool isMpvVideo(QString path) { return LMCScriptsImages::get().isMpvVideo(path); }
    Q_INVOKABLE bool isQtVideo(QString path) { return LMCScriptsImages::get().isQtVideo(path); }
    Q_INVOKABLE bool isComicBook(QString path) { return LMCScriptsImages::get().isComicBook(path); }
    Q_INVOKABLE bool isNormalImage(QString path) { return LMCScriptsImages::get().isNormalImage(path); }
    Q_INVOKABLE bool supportsTransparency(QString path) { return LMCScriptsImages::get().supportsTransparency(path); }
    Q_INVOKABLE QString getMimetypeForFile(QString path) { return LMCScriptsImages::get().getMimetypeForFile(path); }
    Q_INVOKABLE QString getNameFromMimetype(QString mimetype, QString filename) {
        return LMCScriptsImages::get().getNameFromMimetype(mimetype, filename);
    }
    Q_INVOKABLE int getMaxTextureLimit() { return LMCScriptsImages::get().getMaxTextureLimit(); }
    Q_INVOKABLE QString convertSecondsToPosition(int seconds) { return LMCScriptsImages::get().convertSecondsToPosition(seconds); }
    Q_INVOKABLE QString loadIconAndConvertToBase64(QString filename) {
        return LMCScriptsImages::get().loadIconAndConvertToBase64(filename);
    }
    Q_INVOKABLE QString loadImageAndConvertToBase64(QString filename, QSize sze) {
        return LMCScriptsImages::get().loadImageAndConvertToBase64(filename, sze);
    }
    Q_INVOKABLE QString getIconPathFromTheme(QString binary) { return LMCScriptsImages::get().getIconPathFromTheme(binary); }
    // Gives only success or not. A caller that must tell a cancelled save from a failed one needs
    // saveFrame.
    Q_INVOKABLE bool extractFrameAndSave(QString path, int frameNumber) {
        return LMCScriptsImages::get().extractFrameAndSave(path, frameNumber);
    }
    // {"outcome": "saved", "cancelled" or "failed", "reason": why it failed}
    Q_INVOKABLE QVariantMap saveFrame(QString path, int frameNumber) {
        const LMCScriptsImages::FrameSave result = LMCScriptsImages::get().saveFrame(path, frameNumber);
        // Indexed by the numeric value of outcome, so these strings must keep the order of the
        // FrameSave values: 1 gives "cancelled". A value added to the enum needs its string here
        // too, or the lookup reads past the end of the array.
        static const char *const names[] = {"saved", "cancelled", "failed"};
        return {{QStringLiteral("outcome"), QString::fromLatin1(names[result.outcome])},
                {QStringLiteral("reason"), result.reason}};
    }

    // motion photos and photo spheres
    Q_INVOKABLE int isMotionPhoto(QString path) { return LMCScriptsImages::get().isMotionPhoto(path); }
    Q_INVOKABLE QString extractMotionPhoto(QString path) { return LMCScriptsImages::get().extractMotionPhoto(path); }
    Q_INVOKABLE bool isPhotoSphere(QString path) { return LMCScriptsImages::get().isPhotoSphere(path); }
    Q_INVOKABLE QString prepareSphereFile(QString path) { return LMCScriptsImages::get().prepareSphereFile(path); }
    Q_INVOKABLE QUrl sphereTextureUrl(QString path) { return LMCScriptsImages::get().sphereTextureUrl(path); }

    // star ratings and bar codes
    Q_INVOKABLE bool canHaveStarRating(QString path) { return LMCScriptsImages::get().canHaveStarRating(path); }
    // 0 means no stars, but also an empty path, a file that cannot be opened or one without a
    // usable rating. Ask canHaveStarRating to learn whether a rating can be stored at all.
    Q_INVOKABLE int getStarRating(QString path) { return LMCScriptsImages::get().getStarRating(path); }
    // A star outside 0 to 5 is refused before the file is touched, and 0 removes the stored
    // ratings. True comes back only when the rating read from the file after writing equals star.
    Q_INVOKABLE bool setStarRating(int star, QString path) { return LMCScriptsImages::get().setStarRating(star, path); }
    // The QString picks the overload that loads the image from its path first. An image that does
    // not load and an absent bar code module both give an empty list, the same as an image without
    // codes.
    Q_INVOKABLE QVariantList getZXingData(QString path) { return LMCScriptsImages::get().getZXingData(path); }

Q_SIGNALS:
    // a file shown as a still turned out to animate, or the other way round
    void animatedLearned(QString path, bool animated);
    // archives and documents
    void haveArchiveContentFor(QString filename, QStringList content);
    // Carries no value: QML reads the property again when this fires.
    void firstFrameShownChanged();
};
