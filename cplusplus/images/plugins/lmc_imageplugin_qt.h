#pragma once

#include "images/plugins/lmc_imageplugin.h"

// Decodes with Qt's own image readers and renders SVG files with Qt SVG.
class LMCImagePluginQt : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginQt(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("Qt"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage image, QString path) override;
};
