/*
 * Offers the camera raw formats and leaves their reading to a decoder module reached through
 * decoder(); nothing here calls LibRaw itself. The constructor names the module and registers the
 * format table only when that module is present. loadSize and loadImage pass the request on, or
 * report failure when decoder() gives null. chooseSource is plain arithmetic on four sizes and a
 * flag and touches neither a file nor a member.
 */
#include "images/plugins/lmc_imageplugin_libraw.h"

#include "images/lmc_imagelibraries.h"
#include "images/plugins/lmc_imagemodule.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// A format that the ImageMagick plugin lists as well has the same id there, such as 19119 for dng,
// so change an id in both tables or in neither.
LMCImagePlugin::FormatTable rawFormats() {
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes, QStringList mimetypes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, mimetypes});
    };
    add(77777, "ARRIFLEX Raw Image Format", {"ari"}, {});
    add(19119, "Adobe Digital Negative Raw Image Format", {"dng"}, {});
    add(61616, "Canon Digital Camera Raw Image Format", {"crw", "crr", "cr2", "cr3"}, {"image/x-canon-crw", "image/x-canon-cr2"});
    add(45435, "CaptureShop 1-shot Raw Image", {"cs1"}, {});
    add(99999, "Casio Raw Image Format", {"bay"}, {});
    add(43758, "DxO PureRaw", {"dxo"}, {});
    add(82228, "Epson Raw Image Format", {"erf"}, {});
    add(33333, "Fuji CCD Raw Image Format", {"raf"}, {});
    add(11121, "GoPro GPR Raw Image Format", {"gpr"}, {});
    add(66666, "Hasselblad Raw Image Format", {"3fr", "fff"}, {});
    add(88854, "Kodak Cineon Raw Image Format", {"dcr", "kdc", "drf", "k25", "dcs", "dc2", "kc2"}, {});
    add(96669, "Leaf Raw Image Format", {"mos"}, {});
    add(63336, "Leica Raw Image Format", {"raw", "rwl"}, {});
    add(52225, "Logitech Raw Image Format", {"pxn"}, {});
    add(85558, "Mamiya Raw Image Format", {"mef", "mfw"}, {});
    add(73337, "Minolta/Agfa Raw Image Format", {"mdc"}, {});
    add(82222, "Nikon Digital SLR Camera Raw Image Format", {"nef", "nrw"}, {});
    add(34343, "NuCore RAW image file", {"bmq"}, {});
    add(73333, "Olympus Digital Camera Raw Image Format", {"orf", "ori"}, {"image/x-olympus-orf"});
    add(41114, "Panasonic Raw Image Format", {"rw2"}, {});
    add(64444, "Pentax Raw Image Format", {"pef", "ptx"}, {"image/x-pentax-pef"});
    add(91119, "Phase One Raw Image Format", {"cap", "eip", "liq", "iiq"}, {});
    add(77445, "Rawzor RAW image", {"rwz"}, {});
    add(44567, "Rollei RAW Image", {"rdc"}, {});
    add(66643, "Samsung Raw Image Format", {"srw"}, {});
    add(66633, "Sigma Digital Camera Raw Image", {"x3f"}, {});
    add(99333, "Sinar CaptureShop RAW image", {"sti"}, {});
    add(91111, "Sony (Minolta) Raw Image Format", {"srf", "mrw", "sr2", "arq"}, {});
    add(13131, "Sony Digital Camera Alpha Raw Image Format", {"arw"}, {});
    return f;
}

} // namespace

LMCImagePluginLibraw::LMCImagePluginLibraw(QObject *parent) : LMCImagePlugin(parent) {
    setModule(QStringLiteral("libraw"));
    // without its module no raw file can be read: none is offered
    setupFormats(LMCImageLibraries::moduleAvailable(moduleKey()) ? rawFormats() : FormatTable(), QStringLiteral("libraw"), {});
}

LMCImagePluginLibraw::Source LMCImagePluginLibraw::chooseSource(QSize requested, QSize preview, QSize processing, QSize full,
                                                                bool useEmbedded) {
    Source s;
    if(!requested.isEmpty()) {
        // Both sides must reach the request, so that the preview need not be enlarged: 1620x1080
        // serves 800x600, 1620x500 does not. half stays false on this return.
        if(preview.width() >= requested.width() && preview.height() >= requested.height()) {
            s.preview = true;
            return s;
        }
        // Half the processing size must still cover the request: for 800x600, 6000x4000 qualifies
        // (6000 >= 1600, 4000 >= 1200); for 3200x2400 it does not (6000 < 6400).
        if(processing.width() >= 2 * requested.width() && processing.height() >= 2 * requested.height())
            s.half = true;
    }
    // Also reached without a requested size, and possibly with half already set, so both flags can
    // be true together.
    if(useEmbedded && full.width() > 1000 && full.height() > 1000 && preview.width() != 0 && preview.height() != 0) {
        // The double divisor keeps the fraction. Against 6000x4000, a 5900x3950 preview is off by
        // about 0.0167 and 0.0125 and passes for the full image; 5760x3840 is off by 0.04 and does
        // not.
        const double dh = std::abs(full.height() - preview.height()) / double(full.height());
        const double dw = std::abs(full.width() - preview.width()) / double(full.width());
        if(std::max(dh, dw) <= 0.025)
            s.preview = true;
    }
    return s;
}

QSize LMCImagePluginLibraw::loadSize(QString path) {
    LMCImageDecoder *d = decoder();
    return d != nullptr ? d->loadSize(path) : QSize(-1, -1);
}

QImage LMCImagePluginLibraw::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {
    LMCImageDecoder *d = decoder();
    return d != nullptr ? d->loadImage(path, requestedSize, fullSize, errorText) : moduleMissing(errorText);
}
