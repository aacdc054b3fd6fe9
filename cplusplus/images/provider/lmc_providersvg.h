#pragma once

#include <QQuickImageProvider>

// "image://svg/": an SVG resource or file rendered at the requested size. The other
// icon providers render through it. Keeps no state, so the engine's loader threads
// may call it at once.
class LMCProviderSVG : public QQuickImageProvider {

public:
    LMCProviderSVG() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
