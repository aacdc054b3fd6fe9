/*
 * Offers the formats that the installed ImageMagick can really handle, and passes reading and
 * writing to a decoder module. The constructor starts from a fixed candidate table, learns from a
 * cache file or from the decoder which coders can read or write, and registers what is left. It
 * also fills the two lookup tables, suffix to ImageMagick name and coder to format ids, which the
 * other methods here only read. Loading and writing run ensureInitialised() before they ask for
 * decoder(), so that the policy is in place before ImageMagick works. SVG files are turned away
 * before either step.
 */
#include "images/plugins/lmc_imageplugin_magick.h"

#include "images/lmc_imagelibraries.h"
#include "images/lmc_svgsafe.h"
#include "lmc_configfiles.h"

// the version and paths ImageMagick was built with: macros only, nothing is linked
#include <magick/magick-baseconfig.h>
#include <magick/method-attribute.h>
#include <magick/version.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// No SVG: it is left to Qt alone (leftToQt).
LMCImagePlugin::FormatTable candidateFormats() {
    // Candidates only: the constructor drops the suffixes whose coder cannot read. Each entry
    // holds three lists in a fixed order, description, suffixes and MIME types, which the
    // constructor reads as at(0), at(1) and at(2). A suffix may stand in more than one entry, as
    // ttf does in 45678 and 46464.
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes, QStringList mimetypes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, mimetypes});
    };
    add(46588, "AAI Dune image", {"aai"}, {});
    add(48547, "AI: Adobe Illustrator (PDF compatible)", {"ai"}, {});
    add(33323, "APNG: Animated Portable Network Graphics", {"apng"}, {});
    add(66696, "AVIF: AV1 Image File Format", {"avif", "avifs"}, {"image/avif", "image/avif-sequence"});
    add(11322, "AVS X image", {"avs", "mbfavs"}, {"application/x-fpt"});
    add(19119, "Adobe Digital Negative Raw Image Format", {"dng"}, {});
    add(15687, "Adobe Encapsulated PostScript Interchange format", {"epi"}, {"application/postscript"});
    add(23556, "Adobe Encapsulated PostScript Interchange format with TIFF preview", {"ept"}, {"image/x-eps"});
    add(13477, "Adobe Level III PostScript file", {"ps", "ps2", "ps3"}, {"application/postscript"});
    add(26486, "Adobe PhotoShop", {"psd", "psb", "psdt"}, {"image/vnd.adobe.photoshop"});
    add(55462, "Alias/Wavefront RLE image format", {"pix", "als", "alias"}, {});
    add(54789, "Apple Icon Image", {"icns"}, {});
    add(45621, "BMP: Microsoft Windows bitmap", {"bmp", "dib"}, {"image/bmp", "image/x-ms-bmp"});
    add(27272, "BPG: Better Portable Graphics", {"bpg"}, {"image/bpg"});
    add(15612, "CALS: Continuous Acquisition and Life-cycle Support Type 1 image", {"cals", "ct1", "ct2", "ct3", "ct4", "c4", "cal", "nif", "ras"}, {});
    add(58156, "CUR: Microsoft Windows cursor format", {"cur"}, {"image/x-win-bitmap"});
    add(61616, "Canon Digital Camera Raw Image Format", {"crw", "crr", "cr2", "cr3"}, {"image/x-canon-crw", "image/x-canon-cr2"});
    add(65432, "Cube Color lookup table converted to a HALD image", {"cube"}, {});
    add(22647, "DEC SIXEL Graphics Format", {"sixel"}, {});
    add(44562, "Digital Imaging and Communications in Medicine (DICOM) image", {"dic", "dcm"}, {"application/dicom", "image/dicom-rle"});
    add(12347, "Digital Moving Picture Exchange", {"dpx"}, {"image/x-dpx"});
    add(74447, "DirectDraw Surface", {"dds"}, {});
    add(43433, "DjVu digital document format ", {"djvu", "djv"}, {"image/vnd.djvu"});
    add(13444, "Dr. Halo", {"cut", "pal"}, {});
    add(45612, "EPS: Encapsulated PostScript", {"eps", "epsf", "epsi"}, {"application/postscript", "application/eps", "application/x-eps", "image/eps", "image/x-eps"});
    add(55555, "Embrid Embroidery Format", {"pes"}, {});
    add(85223, "FAX: CCITT Group 3", {"cg3", "g3"}, {});
    add(56789, "FAX: CCITT Group 4", {"cg4", "g4"}, {});
    add(12444, "FITS: Flexible Image Transport System", {"fits", "fit", "fts"}, {"image/fits"});
    add(71711, "FilmLight floating point image format", {"fl32"}, {});
    add(33333, "Fuji CCD Raw Image Format", {"raf"}, {});
    add(52412, "GIF: Graphics Interchange Format", {"gif"}, {"image/gif"});
    add(16443, "Gimp XCF", {"xcf"}, {"image/x-xcf"});
    add(11113, "HDR: Radiance RGBE image format", {"rgbe", "hdr", "rad"}, {});
    add(22226, "HEIF: High Efficiency Image Format", {"heif", "heic"}, {"image/heic", "image/heif"});
    add(28882, "Interchange File Format", {"iff"}, {});
    add(68974, "JBIG: Joint Bi-level Image experts Group file interchange format (JBIG)", {"jbig", "jbg", "bie"}, {"application/x-pnf"});
    add(71111, "JPEG 2000 uncompressed format", {"pgx"}, {});
    add(69532, "JPEG Network Graphics", {"jng"}, {"video/x-jng"});
    add(34567, "JPEG XL", {"jxl"}, {"image/jxl"});
    add(13245, "JPEG-2000", {"jpeg2000", "j2k", "jp2", "jpc", "jpx"}, {"image/jp2", "image/jpx", "image/jpm"});
    add(11485, "JPEG: Joint Photographic Experts Group JFIF format", {"jpeg", "jpg", "jpe", "jif"}, {"image/jpeg"});
    add(66554, "Khoros Visualization Image File Format", {"viff", "xv"}, {});
    add(88854, "Kodak Cineon Raw Image Format", {"dcr", "kdc", "drf", "k25", "dcs", "dc2", "kc2"}, {});
    add(22222, "LEGO Mindstorms EV3 Robot Graphics File", {"rgf"}, {});
    add(12348, "MATLAB image format", {"mat"}, {});
    add(13695, "MNG: Multiple-image Network Graphics", {"mng"}, {"video/x-mng"});
    add(18866, "MTV ray tracer bitmap", {"mtv", "pic"}, {});
    add(77755, "Magick Persistent Cache image file format", {"mpc"}, {});
    add(76532, "Magick Vector Graphics", {"mvg"}, {"image/x-mvg"});
    add(56214, "Magick image file format", {"miff", "mif"}, {"image/x-miff"});
    add(66646, "Microsoft Windows icon format", {"ico"}, {"image/vnd.microsoft.icon", "image/x-icon"});
    add(66111, "Multi-face font package", {"dfont"}, {});
    add(73333, "Olympus Digital Camera Raw Image Format", {"orf", "ori"}, {"image/x-olympus-orf"});
    add(32547, "On-the-air Bitmap", {"otb"}, {});
    add(74586, "OpenEXR", {"exr"}, {"image/x-exr"});
    add(84523, "OpenRaster", {"ora"}, {"image/openraster"});
    add(45678, "OpenType font file", {"otf", "otc", "ttf", "ttc"}, {"font/opentype", "application/vnd.ms-opentype"});
    add(16685, "PBM: Portable bitmap format (black and white)", {"pbm"}, {"image/x-portable-anymap"});
    add(25566, "PCX: ZSoft PiCture eXchange", {"pcx"}, {"image/vnd.zbrush.pcx", "image/x-pcx"});
    add(32286, "PFS: 1st Publisher", {"art"}, {});
    add(85444, "PGM: Portable graymap format (gray scale)", {"pgm"}, {"image/x-portable-greymap", "image/x-portable-anymap"});
    add(46215, "PNG: Portable Network Graphics", {"png"}, {"image/png"});
    add(77521, "PPM: Portable pixmap format (color)", {"ppm", "pnm"}, {"image/x-portable-pixmap", "image/x-portable-anymap"});
    add(15151, "PSX TIM (PlayStation Graphics)", {"tim"}, {});
    add(99951, "Palm Database ImageViewer Format", {"pdb"}, {});
    add(53214, "Palm pixmap", {"palm"}, {});
    add(64444, "Pentax Raw Image Format", {"pef", "ptx"}, {"image/x-pentax-pef"});
    add(12211, "Personal Icon", {"picon"}, {"image/x-xpmi"});
    add(56231, "Photo CD", {"pcd", "pcds"}, {});
    add(89774, "Portable Arbitrary Map format", {"pam"}, {"image/x-portable-arbitrarymap", "image/x-portable-pixmap"});
    add(44444, "Portable Float Map", {"pfm"}, {});
    add(98765, "Portable float map format 16-bit half", {"phm"}, {});
    add(55511, "Postscript Type 1 font ", {"pfb", "pfm", "afm", "inf", "pfa", "ofm"}, {});
    add(45122, "Pyramid encoded TIFF", {"ptiff", "ptif"}, {"image/tiff"});
    add(11998, "QuickDraw/PICT", {"pict", "pct", "pic"}, {});
    add(31111, "Quite OK image format", {"qoi"}, {});
    add(33352, "SGI images", {"rgba", "rgb", "sgi", "bw"}, {"image/sgi"});
    add(91919, "SUN Rasterfile", {"sun", "ras", "sr", "im1", "im24", "im32", "im8", "rast", "rs", "scr"}, {});
    add(56223, "Scitex Continuous Tone Picture", {"sct", "ch", "ct"}, {});
    add(11162, "Seattle File Works image", {"sfw", "alb", "pwm", "pwp"}, {});
    add(88888, "Slow-scan television", {"hrz"}, {});
    add(91111, "Sony (Minolta) Raw Image Format", {"srf", "mrw", "sr2", "arq"}, {});
    add(13131, "Sony Digital Camera Alpha Raw Image Format", {"arw"}, {});
    add(85621, "TGA: Truevision Targa image", {"tga", "icb", "vda", "vst"}, {"image/x-targa", "image/x-tga"});
    add(44462, "TIFF: Tagged Image File Format", {"tiff", "tif"}, {"image/tiff", "image/tiff-fx"});
    add(46464, "TrueType font file", {"ttf"}, {"font/sfnt"});
    add(99885, "Utah Run length encoded image file", {"rle"}, {});
    add(32321, "VICAR rasterfile format", {"vicar", "vic", "img"}, {});
    add(28282, "WEBP: Google web image format", {"webp"}, {"image/webp"});
    add(65423, "Wavefront RLA File Format", {"rla"}, {});
    add(11111, "Windows Metafile", {"wmf", "wmz", "apm"}, {});
    add(12788, "Wireless Bitmap", {"wbmp"}, {"image/vnd.wap.wbmp"});
    add(39393, "Word Perfect Graphics File", {"wpg"}, {});
    add(87775, "X BitMap", {"xbm", "bm"}, {"image/x-xbitmap", "image/x-xbm"});
    add(44474, "X PixMap", {"xpm", "pm"}, {"image/x-xpixmap", "image/x-xpmi"});
    add(87654, "X Windows system window dump", {"xwd"}, {});
    add(66688, "Xv Visual Schnauzer thumbnail format", {"p7"}, {});
    add(85521, "ZSoft IBM PC multi-page Paintbrush image", {"dcx"}, {});
    add(99775, "ZX-Spectrum SCREEN", {"scr"}, {});
    add(42422, "farbfeld", {"ff"}, {});
    return f;
}

// Formats that are registered but handed to setupFormats as disabled: the PostScript family (EPS,
// EPI, EPT, PS), BPG, Group 4 fax and JPEG-2000. The ids must match those in candidateFormats();
// one that matches no entry has no effect.
const QSet<int> &defaultOff() {
    static const QSet<int> ids = {45612, 15687, 23556, 13477, 27272, 56789, 13245};
    return ids;
}

// Named as Qt's alone, even as the last resort: what Qt refused ImageMagick would
// parse to any depth, and draw the files it names. Qt has said why it has no picture.
// By content too: under another name ImageMagick still knows an SVG when it sees one.
bool leftToQt(const QString &path) {
    // Lower-cased so that "A.SVG" is caught too. The content test comes last, so a file with a
    // telling suffix need not be looked into.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz") || LMCSvgSafe::fileLooksLikeSvg(path);
}

// The answers of the last start, when nothing they depend on has changed since;
// empty otherwise. One line of the key, then one line per format name.
QHash<QString, LMCImagePluginMagick::Coder> readCoderCache(const QString &file, const QByteArray &key) {
    QHash<QString, LMCImagePluginMagick::Coder> coders;
    QFile f(file);
    if(!f.open(QIODevice::ReadOnly))
        return coders;
    // trimmed() takes off the newline that writeCoderCache puts after the key. Any change in what
    // the key covers ends here with an empty result, which the constructor takes as a reason to
    // ask again.
    if(f.readLine().trimmed() != key)
        return coders;
    while(!f.atEnd()) {
        const QList<QByteArray> parts = f.readLine().trimmed().split(' ');
        // One malformed line voids the whole file, hence the empty return instead of the entries
        // gathered so far. A file cut off exactly between two lines passes here, but the
        // constructor then finds names missing.
        if(parts.size() != 3 || parts.at(0).isEmpty())
            return {};
        // A line "JPEG 1 0" means that the JPEG coder reads but does not write. Anything other
        // than "1" counts as no.
        coders.insert(QString::fromLatin1(parts.at(0)), {parts.at(1) == "1", parts.at(2) == "1"});
    }
    return coders;
}

// Writes the layout that readCoderCache expects, so the two must change together. A failure is
// only logged, since the cost is no more than asking the coders again at the next start.
void writeCoderCache(const QString &file, const QByteArray &key, const QHash<QString, LMCImagePluginMagick::Coder> &coders) {
    // QSaveFile writes to a temporary file and puts it in place on commit(), so another process
    // that starts meanwhile finds the old answers or the new ones, not half a file.
    QSaveFile f(file);
    if(!f.open(QIODevice::WriteOnly)) {
        qWarning() << "LMCImagePluginMagick: unable to write" << file;
        return;
    }
    QByteArray out = key + '\n';
    for(auto it = coders.constBegin(); it != coders.constEnd(); ++it)
        out += it.key().toLatin1() + ' ' + (it.value().readable ? '1' : '0') + ' ' + (it.value().writable ? '1' : '0') + '\n';
    f.write(out);
    if(!f.commit())
        qWarning() << "LMCImagePluginMagick: unable to write" << file;
}

} // namespace

// The result is a SHA-256 digest in hex, 64 characters without spaces or line breaks, so it fits
// the single key line of the cache file and survives the trimming there.
QByteArray LMCImagePluginMagick::coderCacheKey() {
    // Everything the answers depend on, read without loading ImageMagick: the version
    // built against, our rules and the site's policy files, and the coder modules
    // present (a package update replaces them), so that a start whose answers are kept
    // maps none of its libraries.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Adjacent string literals joined at compile time. The quantum depth is a number, so it has to
    // be turned into text first; a depth of 16 ends the string in " Q16".
    hash.addData(QByteArrayLiteral(MagickLibVersionText MagickLibAddendum " Q" QT_STRINGIFY(MAGICKCORE_QUANTUM_DEPTH)));
    hash.addData(LMCImageLibraries::magickPolicy());

    // The variable may name several folders. Empty parts are skipped because an empty folder name
    // would turn into "/policy.xml" at the root of the file system.
    QStringList configDirs = qEnvironmentVariable("MAGICK_CONFIGURE_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    configDirs << QString::fromUtf8(MAGICKCORE_CONFIGURE_PATH) << QString::fromUtf8(MAGICKCORE_SHARE_PATH);
    const QString home = qEnvironmentVariable("HOME");
    const QString xdgConfig = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    configDirs << xdgConfig + QStringLiteral("/ImageMagick") << home + QStringLiteral("/.magick");
    for(const QString &dir : std::as_const(configDirs)) {
        // A missing policy file adds nothing to the hash, so creating one later changes the key
        // just as editing one does. The folder name is hashed along with the content, so a policy
        // that moves to another folder counts as a change as well.
        QFile policy(dir + QStringLiteral("/policy.xml"));
        if(policy.open(QIODevice::ReadOnly))
            hash.addData(dir.toUtf8() + '\n' + policy.readAll());
    }

    // the modules present, so an added or replaced coder is asked anew
    QStringList dirs = qEnvironmentVariable("MAGICK_CODER_MODULE_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs << QString::fromUtf8(MAGICKCORE_LIBRARY_PATH);
    for(const QString &dir : std::as_const(dirs)) {
        QStringList entries;
        // Coder modules lie in folders below the library path, so the search has to descend. A
        // folder that does not exist yields no entries and leaves just an empty string to hash.
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        while(it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // Path, size and modification time stand in for the content: reading every library at
            // start-up would cost much of what the cache saves.
            entries << QStringLiteral("%1 %2 %3").arg(info.absoluteFilePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
        }
        // QDirIterator promises no order. Without sorting, the same set of files could hash
        // differently on the next start and the cache would be thrown away for nothing.
        entries.sort();
        hash.addData(entries.join(QLatin1Char('\n')).toUtf8());
    }
    // and the module that asks them
    const QFileInfo module(LMCImageLibraries::moduleFile(QStringLiteral("magick")));
    // A rebuilt module may answer differently even when ImageMagick itself is unchanged, so its
    // size and time are part of the key.
    hash.addData(QStringLiteral("%1 %2").arg(module.size()).arg(module.lastModified().toMSecsSinceEpoch()).toUtf8());
    return hash.result().toHex();
}

// Kept in the cache folder because it can be deleted at any time: the constructor then asks the
// coders and writes it anew.
QString LMCImagePluginMagick::coderCacheFile() {
    return QDir(LMCConfigFiles::get().cacheDir()).filePath(QStringLiteral("imagemagick-coders"));
}

// The order matters. The suffix map must be filled before magickFormat() is first called, the
// module named before moduleKey() and decoder() are used, and the answers gathered before the
// formats are registered.
LMCImagePluginMagick::LMCImagePluginMagick(QObject *parent) : LMCImagePlugin(parent) {

    // Only suffixes whose upper-case form is not the wanted name need an entry, since
    // magickFormat() falls back to upper case. Keys must be written in lower case, as the lookups
    // lower-case the suffix first.
    auto map = [this](const char *format, std::initializer_list<const char *> suffixes) {
        for(const char *s : suffixes)
            m_suffixToMagickFormat.insert(QString::fromLatin1(s), QString::fromLatin1(format));
    };
    map("BMP", {"dib"});
    map("EPS", {"epsf", "epsi"});
    map("JP2", {"jpeg2000", "j2k", "jpc", "jpx", "jpf", "j2c"});
    map("JPEG", {"jpg", "jpe", "jif"});
    map("PPM", {"pnm"});
    map("RGB", {"rgba", "sgi", "bw"});
    map("TGA", {"icb", "vda", "vst"});
    // With this entry "tiff" and "tif" both come out as "TIF", so one answer serves the two.
    map("TIF", {"tiff"});
    map("XBM", {"bm"});
    map("SCT", {"ch", "ct"});
    map("RAS", {"sun", "sr", "im1", "im24", "im32", "im8", "rast", "rs", "scr"});
    map("XPM", {"pm"});
    map("AVIF", {"avifs"});

    setModule(QStringLiteral("magick"));
    // without its module nothing is offered
    const bool ready = LMCImageLibraries::moduleAvailable(moduleKey());

    const FormatTable candidates = candidateFormats();
    // Asking loads nearly every coder module with the libraries behind it, on the GUI
    // thread at start-up: the answers are kept for the next start.
    QHash<QString, Coder> coders;
    // Without the module coders stays empty, so the loop further down keeps no candidate and an
    // empty table is registered.
    if(ready) {
        QElapsedTimer timer;
        timer.start();
        // Computed once and used for both reading and writing, so the stored answers carry the key
        // of the state found before the coders were asked.
        const QByteArray key = coderCacheKey();
        coders = readCoderCache(coderCacheFile(), key);
        // The key does not cover the candidate table. Checking that every suffix has an answer
        // catches a cache written before a suffix was added to it.
        bool complete = !coders.isEmpty();
        for(auto it = candidates.constBegin(); complete && it != candidates.constEnd(); ++it)
            for(const QString &suffix : it.value().at(1))
                complete = complete && coders.contains(magickFormat(suffix));
        if(!complete) {
            // Old answers are not mixed with new ones: the set that is written back comes from a
            // single round of questions.
            coders.clear();
            // only now is ImageMagick loaded, and initialised with our policy first
            LMCImageLibraries::ensureInitialised();
            // isInitialised() is tested first, so decoder() is not asked for after a failed
            // initialisation. The cast relies on the "magick" module supplying an
            // LMCMagickDecoder.
            auto *magick = LMCImageLibraries::isInitialised() ? static_cast<LMCMagickDecoder *>(decoder()) : nullptr;
            // With no decoder nothing is written either, so a failed start does not leave a cache
            // of empty answers and the next start tries again.
            if(magick != nullptr) {
                for(auto it = candidates.constBegin(); it != candidates.constEnd(); ++it)
                    for(const QString &suffix : it.value().at(1)) {
                        // Suffixes that share a coder are asked about once: jpeg, jpg, jpe and jif
                        // all lead to "JPEG".
                        const QString name = magickFormat(suffix);
                        if(!coders.contains(name))
                            coders.insert(name, magick->queryCoder(name));
                    }
                writeCoderCache(coderCacheFile(), key, coders);
            }
        }
        qDebug() << "coders" << (complete ? "from the cache" : "asked") << "in" << timer.elapsed() << "ms";
    }

    FormatTable kept;
    QSet<int> writable;
    QSet<int> disabled;
    for(auto it = candidates.constBegin(); it != candidates.constEnd(); ++it) {
        // Decided suffix by suffix. Should PS be readable while PS2 and PS3 can only be written,
        // entry 13477 keeps just "ps" and is still marked writable.
        QStringList readable;
        bool canWrite = false;
        for(const QString &suffix : it.value().at(1)) {
            const Coder c = coders.value(magickFormat(suffix));
            if(c.readable && !readable.contains(suffix))
                readable << suffix;
            canWrite = canWrite || c.writable;
        }
        // Recorded before the readable test below, so a format that can be written but not read is
        // in writable although it is missing from kept.
        if(canWrite)
            writable.insert(it.key());
        if(readable.isEmpty())
            continue;
        // Description and MIME types are taken over unchanged; only the suffix list shrinks to
        // what can be read.
        kept.insert(it.key(), {it.value().at(0), readable, it.value().at(2)});
        if(defaultOff().contains(it.key()))
            disabled.insert(it.key());
        // what ImageMagick reports as the coder of a file it read: the format name
        // or the suffix itself ("TIFF" for a file read with the hint "TIF")
        for(const QString &suffix : std::as_const(readable))
            for(const QString &coder : {magickFormat(suffix), suffix.toUpper()})
                if(!m_coderToFormats.value(coder).contains(it.key()))
                    m_coderToFormats[coder] << it.key();
    }

    setupFormats(kept, QStringLiteral("imagemagick"), disabled);
    setWritableFormats(writable);
}

// Loads nothing, so it is cheap to call. The answer can turn from true to false: a present module
// counts as available until an initialisation has been tried and has failed.
bool LMCImagePluginMagick::isAvailable() {
    // before the first decode: whether it can be tried
    return LMCImageLibraries::isInitialised() ||
           (!LMCImageLibraries::initialisationFailed() && LMCImageLibraries::moduleAvailable(moduleKey()));
}

// Gives the name under which coders are asked and cached: "JPG" becomes "JPEG" through the map,
// "png" is not in the map and becomes "PNG". An empty suffix gives an empty name.
QString LMCImagePluginMagick::magickFormat(const QString &suffix) const {
    const QString lower = suffix.toLower();
    return m_suffixToMagickFormat.value(lower, lower.toUpper());
}

// The format names to try for a file, the most literal first: "a.jpg" gives "JPG", "JPEG" and an
// empty string, "a.png" gives "PNG" and an empty string. The empty hint names no format and closes
// the list in every case, so the result is never empty, even for a file without a suffix.
QStringList LMCImagePluginMagick::formatHints(const QString &path) const {
    QStringList hints;
    const QString s = QFileInfo(path).suffix().toUpper();
    if(!s.isEmpty())
        hints << s;
    const QString mapped = m_suffixToMagickFormat.value(s.toLower());
    if(!mapped.isEmpty())
        hints << mapped.toUpper();
    hints << QString();
    return hints;
}

// A coder counts as disabled only when every format it belongs to is switched off. TTF can belong
// to both 45678 and 46464, so switching off one of them still lets the other's files through.
bool LMCImagePluginMagick::isCoderDisabled(const QString &coder) const {
    const QList<int> ids = m_coderToFormats.value(coder.toUpper());
    // A coder that no registered format claims is not held back: there is no setting that could
    // have switched it off.
    if(ids.isEmpty())
        return false;
    for(int id : ids)
        if(isFormatEnabled(id))
            return false;
    return true;
}

// An invalid size stands for every failure here: an SVG, a failed initialisation or a missing
// decoder.
QSize LMCImagePluginMagick::loadSize(QString path) {
    if(leftToQt(path))
        return QSize();
    LMCImageLibraries::ensureInitialised();
    LMCImageDecoder *d = LMCImageLibraries::isInitialised() ? decoder() : nullptr;
    return d != nullptr ? d->loadSize(path) : QSize();
}

QImage LMCImagePluginMagick::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {
    // errorText and fullSize are left untouched on purpose, so that a reason already given for
    // this SVG is not overwritten.
    if(leftToQt(path))
        return QImage();
    LMCImageLibraries::ensureInitialised();
    // Told apart from the case below: here ImageMagick did not start, there it is the module that
    // is missing, and the user sees a different message for each.
    if(!LMCImageLibraries::isInitialised())
        return failLoad(errorText, QStringLiteral("ImageMagick is not available"));
    LMCImageDecoder *d = decoder();
    return d != nullptr ? d->loadImage(path, requestedSize, fullSize, errorText) : moduleMissing(errorText);
}

bool LMCImagePluginMagick::writeImage(QImage image, QString path) {
    // the suffix as written: the table knows lower-case suffixes only
    const int format = suffixToFormat().value(QFileInfo(path).suffix(), -1);
    // An unknown suffix gives -1, which is no format's id, so it is refused here before
    // ImageMagick is initialised for nothing.
    if(!writableFormats().contains(format)) {
        qDebug() << "Magick plugin does not support writing this format";
        return false;
    }
    LMCImageLibraries::ensureInitialised();
    LMCImageDecoder *d = LMCImageLibraries::isInitialised() ? decoder() : nullptr;
    // False covers both a missing decoder and a failed write, so the caller cannot tell the two
    // apart from the result.
    return d != nullptr && d->writeImage(image, path);
}
