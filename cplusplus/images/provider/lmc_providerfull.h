#pragma once

#include <QQuickImageProvider>

// "image://full/<percent-encoded path>": the decoded image of a file, document page
// or archive member, or a picture that says why it failed. The engine waits for it,
// so it runs on the engine's loader threads for asynchronous items.
class LMCProviderFull : public QQuickImageProvider {

public:
    LMCProviderFull() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture shown in place of an image that no plug-in could decode.
    static QImage failurePicture(QString errorText);

    // Why the last request for this (cleaned) path failed, empty when it did not.
    // A failure picture arrives as a picture; the items tell it from one by this.
    static QString failureFor(const QString &path);

private:
    static void recordFailure(const QString &path, const QString &reason);
};
