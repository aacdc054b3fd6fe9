#pragma once

#include <QQuickImageProvider>

// "image://svgcolor/colour:://::path": an SVG resource whose white parts take the
// given colour and whose other visible parts become a faint inverse of it.
class LMCProviderSVGColor : public QQuickImageProvider {

public:
    LMCProviderSVGColor() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
