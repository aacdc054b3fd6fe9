#include "images/plugins/lmc_imageplugin_magick.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelibraries.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imagemodule.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <Magick++.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>
#include <exception>
#include <limits>

// The ImageMagick half of its plug-in, in the module lumento_imagemodule_magick.

namespace {

std::string pathForMagick(const QString &path) { return QFile::encodeName(path).toStdString(); }

QString exceptionText(const std::exception &e) { return QString::fromLocal8Bit(e.what()); }

bool authorized(MagickCore::PolicyRights rights, const QString &name) {
    return MagickCore::IsRightsAuthorized(MagickCore::CoderPolicyDomain, rights, name.toLatin1().constData()) == MagickCore::MagickTrue;
}

// A coder counts only with the policy's consent: CoderInfo still calls a denied
// coder readable.
LMCImagePluginMagick::Coder askCoder(const QString &name) {
    LMCImagePluginMagick::Coder c;
    try {
        const Magick::CoderInfo info(name.toStdString());
        c.readable = info.isReadable() && authorized(MagickCore::ReadPolicyRights, name);
        c.writable = info.isWritable() && authorized(MagickCore::WritePolicyRights, name);
    } catch(const std::exception &) {
        // not a format this ImageMagick knows
    }
    return c;
}

// Our rules on top of the site policy. False, with a warning, when they could not be
// installed or do not hold afterwards: ImageMagick is then not used at all.
bool installMagickPolicy() {
    const QByteArray policy = LMCImageLibraries::magickPolicy();
    if(policy.isEmpty()) {
        qWarning() << "ImageMagick policy missing from the resources";
        return false;
    }
    MagickCore::ExceptionInfo *exception = MagickCore::AcquireExceptionInfo();
    const bool set = MagickCore::SetMagickSecurityPolicy(policy.constData(), exception) == MagickCore::MagickTrue;
    if(exception->severity != MagickCore::UndefinedException)
        qWarning() << "ImageMagick policy:" << (exception->reason ? exception->reason : "") << (exception->description ? exception->description : "");
    MagickCore::DestroyExceptionInfo(exception);
    // a policy that was taken but does not answer as written is no policy
    auto refused = [](MagickCore::PolicyDomain domain, MagickCore::PolicyRights rights, const char *name) {
        return MagickCore::IsRightsAuthorized(domain, rights, name) == MagickCore::MagickFalse;
    };
    const bool holds = refused(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "EPI") &&
                       refused(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "MVG") &&
                       refused(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "SVG") &&
                       refused(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "MSVG") &&
                       refused(MagickCore::ModulePolicyDomain, MagickCore::ReadPolicyRights, "TIFF") &&
                       refused(MagickCore::DelegatePolicyDomain, MagickCore::ExecutePolicyRights, "svg:decode");
    if(!set || !holds) {
        qWarning() << "ImageMagick policy could not be installed, ImageMagick stays unused";
        return false;
    }
    return true;
}

// The same bound as for every other decoder: what the allocation limit lets Qt
// allocate for 32-bit pixels. ImageMagick keeps 16 bits a channel, so its cache may
// spill twice that to disk. A site policy can only lower these. The time resource
// is never set: this version counts it from the first pixel cache of the process and
// ends the process when it runs out.
void setMagickLimits() {
    const qint64 limitMB = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : 2048;
    const MagickCore::MagickSizeType bytes = MagickCore::MagickSizeType(limitMB) * 1024 * 1024;
    Magick::ResourceLimits::memory(bytes);
    Magick::ResourceLimits::map(bytes);
    Magick::ResourceLimits::disk(2 * bytes);
    Magick::ResourceLimits::area(bytes / 4);
    Magick::ResourceLimits::width(65536);
    Magick::ResourceLimits::height(65536);
    // one picture is shown; a file of thousands of frames is no picture
    Magick::ResourceLimits::listLength(1024);
}
bool initialiseMagick() {
    // Without a path ImageMagick looks up the running executable itself, which is
    // what argv[0] gave, and nothing here has to reach the application object.
    QElapsedTimer timer;
    timer.start();
    bool magick = true;
    try {
        Magick::InitializeMagick(nullptr);
        magick = installMagickPolicy();
        if(magick)
            setMagickLimits();
    } catch(const std::exception &e) {
        magick = false;
        qWarning() << "ImageMagick could not be initialised:" << e.what();
    }
    if(magick)
        qDebug() << "ImageMagick initialised in" << timer.elapsed() << "ms";
    return magick;
}

// "ImageMagick 6.9.11-60 Q16 x86_64 ..." -> "6.9.11-60"
QString magickVersion() {
    size_t number = 0;
    const QString txt = QString::fromLatin1(MagickCore::GetMagickVersion(&number));
    const QString prefix = QStringLiteral("ImageMagick ");
    return txt.startsWith(prefix) ? txt.mid(prefix.size()).section(QLatin1Char(' '), 0, 0) : txt;
}

// Each call works on its own Magick::Image: calls on several threads share nothing but
// the plug-in's tables.
class MagickDecoder : public LMCMagickDecoder {
public:
    explicit MagickDecoder(LMCImagePluginMagick *plugin) : m_plugin(plugin) {}
    QSize loadSize(const QString &path) override;
    QImage loadImage(const QString &path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(const QImage &image, const QString &path) override;
    LMCImagePluginMagick::Coder queryCoder(const QString &name) override { return askCoder(name); }

private:
    LMCImagePluginMagick *m_plugin;
};

const LMCImageModule magickModule = {
    "magick",
    [](LMCImagePlugin *plugin) -> LMCImageDecoder * { return new MagickDecoder(static_cast<LMCImagePluginMagick *>(plugin)); },
    &magickVersion,
    &initialiseMagick,
};

} // namespace

LUMENTO_IMAGE_MODULE(magick, magickModule)

QSize MagickDecoder::loadSize(const QString &path) {
    Magick::Image image;
    for(const QString &hint : m_plugin->formatHints(path)) {
        try {
            image.magick(hint.toStdString());
            image.ping(pathForMagick(path));
            break;
        } catch(const std::exception &e) {
            qWarning().noquote() << "LMCImagePluginMagick::loadSize:" << exceptionText(e);
        }
    }
    constexpr size_t maxSide = size_t(std::numeric_limits<int>::max());
    if(image.columns() > maxSide || image.rows() > maxSide)
        return QSize();
    return QSize(int(image.columns()), int(image.rows()));
}

QImage MagickDecoder::loadImage(const QString &path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;


    const QString suffix = QFileInfo(path).suffix().toUpper();
    QImage img;
    bool scaled = false;

    try {
        // Measured first: ImageMagick keeps four 16-bit samples a pixel, and the
        // picture handed out takes four bytes more. A file it cannot measure says why
        // when it is read.
        LMCDecodeReservation reservation;
        for(const QString &hint : m_plugin->formatHints(path)) {
            try {
                Magick::Image probe;
                probe.quiet(true);
                probe.magick(hint.toStdString());
                probe.ping(pathForMagick(path));
                const qint64 w = qint64(qMin<size_t>(probe.columns(), INT_MAX));
                const qint64 h = qint64(qMin<size_t>(probe.rows(), INT_MAX));
                const QString refusal = LMCImageLimits::refusal(w, h, 12);
                if(!refusal.isEmpty())
                    return LMCImagePlugin::failLoad(errorText, refusal);
                // shared with every decode running beside this one
                if(!LMCImagePlugin::reserveDecode(w * h * 12, reservation, errorText))
                    return QImage();
                break;
            } catch(const std::exception &) {
            }
        }

        Magick::Image image;
        bool read = false;
        for(const QString &hint : m_plugin->formatHints(path)) {
            try {
                image.magick(hint.toStdString());
                image.read(pathForMagick(path));
                image.orientation(Magick::UndefinedOrientation);
                read = true;
                break;
            } catch(const std::exception &e) {
                qWarning().noquote() << "LMCImagePluginMagick::loadImage:" << exceptionText(e);
            }
        }
        if(!read)
            return LMCImagePlugin::failLoad(errorText, QStringLiteral("Failed to read image"));

        // the content decides, not the name: a switched-off format stays off when a
        // file of it comes under another name or as the last resort
        if(m_plugin->isCoderDisabled(QString::fromStdString(image.magick())))
            return LMCImagePlugin::failLoad(errorText, QStringLiteral("This file format is disabled"));

        constexpr size_t maxSide = size_t(std::numeric_limits<int>::max()) / 4;
        if(image.columns() == 0 || image.rows() == 0 || image.columns() > maxSide || image.rows() > maxSide)
            return LMCImagePlugin::failLoad(errorText, QStringLiteral("Image size out of range: %1 x %2").arg(image.columns()).arg(image.rows()));
        fullSize = QSize(int(image.columns()), int(image.rows()));

        if(!requestedSize.isEmpty()) {
            scaled = true;
            const QSize target = fullSize.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            Magick::Geometry geometry(size_t(target.width()), size_t(target.height()), 0, 0);
            // the target keeps the aspect ratio already; fitted again, ImageMagick's
            // rounding can come out a pixel narrower than the size the caller expects
            geometry.aspect(true);
            if(LMCImagePluginMagick::scalesAsThumbnail(target))
                image.thumbnail(geometry);
            else
                image.resize(geometry);
        }

        // the export copies channels as stored: CMYK and the like would come out as
        // wrong colours
        const Magick::ColorspaceType space = image.colorSpace();
        if(space != Magick::sRGBColorspace && space != Magick::RGBColorspace && space != Magick::GRAYColorspace &&
           space != Magick::TransparentColorspace && space != Magick::UndefinedColorspace)
            image.colorSpace(Magick::sRGBColorspace);

        // Without an alpha channel the stored opacity means nothing, and several coders
        // (XWD, HEIF, TGA, Sun …) leave it unwritten: exported, it would be whatever
        // the heap held before.
        if(!image.matte())
            image.alphaChannel(Magick::OpaqueAlphaChannel);

        image.magick("RGBA");
        QImage out(int(image.columns()), int(image.rows()), QImage::Format_RGBA8888);
        if(out.isNull())
            return LMCImagePlugin::failLoad(errorText, QStringLiteral("Not enough memory for an image of %1 x %2").arg(image.columns()).arg(image.rows()));
        image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, out.bits());
        img = out;
    } catch(const std::exception &e) {
        LMCImagePlugin::failLoad(errorText, exceptionText(e));
        img = QImage();
    }

    if(img.isNull())
        return img;

    // HEIF decoders hand the picture over upright already
    if(LMCSettingsCPP::get().getMetadataAutoRotation() && suffix != QLatin1String("HEIF") && suffix != QLatin1String("HEIC"))
        LMCScriptsImages::get().applyExifOrientation(path, img);

    if(!scaled) {
        LMCImagePlugin::applyProfileAndCache(path, img);
    }

    return img;
}

bool MagickDecoder::writeImage(const QImage &image, const QString &path) {

    const QString suffix = QFileInfo(path).suffix();
    qDebug() << "Attempting to write image with Magick plugin";

    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if(rgba.isNull())
        return false;
    try {
        Magick::Image out(size_t(rgba.width()), size_t(rgba.height()), "RGBA", Magick::CharPixel, rgba.constBits());
        out.magick(m_plugin->magickFormat(suffix).toStdString());
        out.write(pathForMagick(path));
        return true;
    } catch(const std::exception &e) {
        qWarning().noquote() << "LMCImagePluginMagick::writeImage:" << exceptionText(e);
        return false;
    }
}
