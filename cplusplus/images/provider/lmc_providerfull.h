#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <functional>

// "image://full/<percent-encoded path>": the decoded image of a file, document page
// or archive member, or a picture that says why it failed. Requests are answered
// asynchronously from a queue of their own that serves the image on screen first
// (LMCFullImageQueue); a request that would enlarge a raster image decodes it at
// its own size instead.
class LMCProviderFull : public QQuickAsyncImageProvider {

public:
    LMCProviderFull();

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The whole decode at once, on the caller's thread, for code that needs the image
    // itself (saving, printing). id as in the URL; size receives the full size, or the
    // failure picture's; a missing file gives a null image.
    static QImage loadImageNow(const QString &id, QSize *size, const QSize &requestedSize);

    // The picture shown in place of an image that no plug-in could decode.
    static QImage failurePicture(QString errorText);

    // Why the last request for this (cleaned) path failed, empty when it did not.
    // A failure picture arrives as a picture; the items tell it from one by this.
    static QString failureFor(const QString &path);

    // Why the last picture delivered for this path is only part of the file's (cut
    // short, layers unreadable), empty for a whole one.
    static QString partialFor(const QString &path);

    // The size of the file's image before any fitting (the failure picture's size for
    // a failed load), recorded before a response finishes; invalid when unknown.
    static QSize fullSizeFor(const QString &path);

    // Called on the worker thread as each queued decode starts, with the cleaned path
    // and the size actually asked of the handler. For tests and benchmarks; null by
    // default.
    using DecodeObserver = std::function<void(const QString &path, const QSize &requested)>;
    static void setDecodeObserver(DecodeObserver observer);

private:
    friend class LMCAsyncImageResponseFull;
    friend class LMCDecodeAhead;

    static QString plainPathFromId(const QString &id);
    // formats drawn at whatever size is asked: a larger request is more detail there,
    // not an enlargement
    static bool rendersAtAnySize(const QString &path);
    // the requested size, or an empty one when the image fits inside it anyway
    static QSize decodeSizeFor(const QString &path, const QSize &requestedSize);
    static void reportDecodeStart(const QString &path, const QSize &requested);
    // missing receives the reason when the file does not exist (null image then)
    static QImage loadPath(const QString &path, QSize *size, const QSize &requestedSize, QString *missing);

    static void recordFailure(const QString &path, const QString &reason);
    static void recordPartial(const QString &path, const QString &reason);
    static void recordFullSize(const QString &path, const QSize &size);
};
