#pragma once

#include "images/plugins/lmc_imageplugin.h"

// Owns the video formats: what it holds enabled is what the program treats as a
// video. Frames come only from an external thumbnail generator, if one is set and
// installed.
class LMCImagePluginVideo : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginVideo(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("Qt Video"); }
    QString getCategory() override { return QStringLiteral("video"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    // How long one run of the thumbnail generator may take before it is ended, and
    // how often the wait looks whether the program is closing.
    static constexpr int thumbnailerTimeoutMs = 20000;
    static constexpr int thumbnailerWaitSliceMs = 100;

private:
    static bool applicationClosing();
};
