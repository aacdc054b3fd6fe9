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
};
