#pragma once

#include "images/plugins/lmc_imageplugin.h"
#include "images/plugins/lmc_imagemodule.h"

#include <QHash>

// Everything ImageMagick reads that no earlier plug-in took, and the loader of last
// resort. The table keeps only the rows whose coders this ImageMagick has and our
// policy lets read; the library itself is in the module "magick", loaded and
// initialised at the first decode (or when the kept answers about its coders are
// stale). The tables never change after construction.
class LMCImagePluginMagick : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginMagick(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("ImageMagick"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override;
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage image, QString path) override;

    // The ImageMagick format name for a suffix: "tiff" gives "TIF", "png" "PNG".
    QString magickFormat(const QString &suffix) const;

    // The formats to try for a path, in order; the last is always the empty one,
    // which lets ImageMagick find out for itself.
    QStringList formatHints(const QString &path) const;

    // Small targets go through the cheaper thumbnail scaling.
    static bool scalesAsThumbnail(QSize target) { return target.width() < 300 && target.height() < 300; }

    // Whether the coder that read a file is one of our formats, all of whose rows the
    // user has switched off here.
    bool isCoderDisabled(const QString &coder) const;

    // What the constructor learnt from ImageMagick about one format name.
    struct Coder {
        bool readable = false;
        bool writable = false;
    };

    // The coder answers are kept in the cache folder under a key of the ImageMagick
    // version, the policies in force and the coder modules present, read without
    // loading the library.
    static QByteArray coderCacheKey();
    static QString coderCacheFile();

private:
    QHash<QString, QString> m_suffixToMagickFormat;
    // coder name -> the rows it reads for
    QHash<QString, QList<int>> m_coderToFormats;
};

// The module's decoder also answers what the constructor asks about the coders.
class LMCMagickDecoder : public LMCImageDecoder {
public:
    virtual LMCImagePluginMagick::Coder queryCoder(const QString &name) = 0;
};
