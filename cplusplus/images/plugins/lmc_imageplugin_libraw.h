#pragma once

#include "images/plugins/lmc_imageplugin.h"

#include <libraw/libraw_types.h>

// Camera raw files through LibRaw. Every request decides between the camera's
// embedded preview, a half-size and a full development; only full developments are
// colour-managed and cached. Each call owns its LibRaw processor, so calls on
// several threads share nothing.
class LMCImagePluginLibraw : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginLibraw(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("libraw"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    // How a request is served, from the preview size P, the processing size I and the
    // full size F that LibRaw reports on opening the file. `half` also says how to
    // develop when the preview turns out to be unreadable.
    struct Source {
        bool preview = false;
        bool half = false;
    };
    static Source chooseSource(QSize requested, QSize preview, QSize processing, QSize full, bool useEmbedded);

    // LibRaw's memory image as a QImage: a JPEG preview or packed 8/16-bit rows of
    // one or three samples. A null image and the reason in `error` when it cannot be.
    // Takes the memory image over: it is freed, or lives on as the answer's pixels.
    static QImage imageFromMemory(libraw_processed_image_t *mem, QString &error);
};
