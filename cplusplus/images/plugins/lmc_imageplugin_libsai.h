#pragma once

#include "images/plugins/lmc_imageplugin.h"
#include "images/plugins/sai/lmc_sai.h"
#include "images/plugins/sai/lmc_sailayer.h"

#include <cstdint>
#include <vector>

// SAI paintings: the embedded thumbnail for small requests, otherwise every layer
// decoded and painted over white with its visibility, opacity, position and clipping.
// The container's key table is an argument, so tests read paintings of their own.
class LMCImagePluginLibsai : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginLibsai(const sai::KeyTable &keys = sai::pageKeyTable(), QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("libsai"); }
    QString getCategory() override { return QStringLiteral("image"); }
    // false while the key table is the stand-in: no real painting can be read then
    bool isAvailable() override { return sai::readsRealPaintings(m_keys); }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    using LayerHeader = sai::LayerHeader;

    // The layer's pixels, width x height x 4 bytes (blue, green, red, alpha), within
    // maxBytes (0: the program's allocation limit); empty when there are none.
    // complete as sai::decodeLayerTiles tells it.
    static std::vector<std::uint8_t> decodeLayerTiles(const LayerHeader &header, sai::VirtualFileEntry &entry, std::uint64_t maxBytes = 0,
                                                      bool *complete = nullptr);

    // Said for every painting while the key table is the stand-in.
    static QString unreadableError();
    // The format's name in the file-type settings when no painting can be read.
    static QString unreadableFormatName();

    // The warning for a blend layer's mode, empty for modes that have none.
    static QString blendModeWarning(std::uint32_t code);

private:
    sai::KeyTable m_keys;
};
