#include "images/lmc_imagelibraries.h"


#include <Magick++.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <atomic>
#include <exception>
#include <mutex>

namespace {
std::once_flag initOnce;
std::atomic<bool> initialised{false};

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
} // namespace

void LMCImageLibraries::ensureInitialised() {
    std::call_once(initOnce, []() {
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
        // a failed ImageMagick is not reported as ready
        initialised = magick;
        if(magick)
            qDebug() << "image libraries initialised in" << timer.elapsed() << "ms";
    });
}

bool LMCImageLibraries::isInitialised() {
    return initialised;
}

QByteArray LMCImageLibraries::magickPolicy() {
    QFile f(QStringLiteral(":/magick/policy.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
