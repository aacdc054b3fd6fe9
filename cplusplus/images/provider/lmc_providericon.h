#pragma once

#include <QQuickImageProvider>

#include <memory>

class LMCProviderSVG;

// "image://icon/": the file-type icon of a suffix (or of a folder), with a
// "network_" variant of each.
class LMCProviderIcon : public QQuickImageProvider {

public:
    LMCProviderIcon();
    ~LMCProviderIcon() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The resource that an icon name resolves to.
    static QString iconPathFor(const QString &id);

private:
    std::unique_ptr<LMCProviderSVG> m_svg;
};
