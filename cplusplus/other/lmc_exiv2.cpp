#include "lmc_exiv2.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <mutex>

namespace {

// Exiv2 writes its complaints to stderr by default. Most are about odd maker notes
// of files it still reads, so only its errors are warnings here.
void logExiv2(int level, const char *msg) {
    const QString text = QString::fromLocal8Bit(msg).trimmed();
    if(level >= Exiv2::LogMsg::error)
        qWarning().noquote() << "Exiv2:" << text;
    else
        qDebug().noquote() << "Exiv2:" << text;
}

// The XMP toolkit calls this around its namespace registry, which is global.
void lockXmp(void *data, bool lock) {
    auto *m = static_cast<std::recursive_mutex *>(data);
    if(lock)
        m->lock();
    else
        m->unlock();
}

} // namespace

void LMCExiv2::initialise() {
    static std::once_flag once;
    static std::recursive_mutex xmpLock;
    std::call_once(once, []() {
        Exiv2::LogMsg::setHandler(&logExiv2);
        try {
            if(!Exiv2::XmpParser::initialize(&lockXmp, &xmpLock))
                qWarning() << "Unable to set up the XMP toolkit of Exiv2";
#ifdef EXV_ENABLE_BMFF
            // HEIF photos carry their XMP in boxes that Exiv2 0.27 reads only when asked to
            Exiv2::enableBMFF(true);
#endif
        } catch(const std::exception &e) {
            qWarning() << "LMCExiv2::initialise: ERROR setting up Exiv2 (caught exception):" << e.what();
        }
    });
}

Exiv2::Image::AutoPtr LMCExiv2::openWithMetadata(const QString &path, bool quiet, const char *failure) {
    initialise();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if(image.get() != nullptr)
            image->readMetadata();
        return image;
    } catch(const Exiv2::AnyError &e) {
        // a file of a type Exiv2 does not know is no fault of the file
        if(!quiet && e.code() == Exiv2::kerFileContainsUnknownImageType)
            qDebug() << failure << e.what();
        else if(!quiet)
            qWarning() << failure << e.what();
    } catch(const std::exception &e) {
        if(!quiet)
            qWarning() << failure << e.what();
    }
    return Exiv2::Image::AutoPtr();
}
