#pragma once

#include <QQuickImageProvider>

#include <memory>

class LMCProviderSVG;

// "image://theme/": icons of places and folders by their desktop icon names, drawn
// from the program's own icons.
class LMCProviderTheme : public QQuickImageProvider {

public:
    LMCProviderTheme();
    ~LMCProviderTheme() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QString iconPathFor(const QString &id);

private:
    std::unique_ptr<LMCProviderSVG> m_svg;
};
