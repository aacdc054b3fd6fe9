#include "lmc_exiv2.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <exiv2/exiv2.hpp>
// not among what exiv2.hpp brings
#include <exiv2/matroskavideo.hpp>
#include <exiv2/quicktimevideo.hpp>
#include <exiv2/riffvideo.hpp>

#include <exception>
#include <mutex>

#include <sys/stat.h>

namespace {

// Exiv2's own header of this type does not compile on its own
constexpr int asfType = 24;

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

bool LMCExiv2::isVideoType(int imageType) {
    return imageType == Exiv2::ImageType::riff || imageType == Exiv2::ImageType::mkv || imageType == Exiv2::ImageType::qtime
           || imageType == asfType;
}

namespace {

// a pipe or a device is read for ever, and one named like a photo would freeze us
bool isSpecialFile(const QByteArray &name) {
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

} // namespace

int LMCExiv2::imageType(const QString &path) {
    initialise();
    const QByteArray name = QFile::encodeName(path);
    if(isSpecialFile(name))
        return -1;
    try {
        Exiv2::FileIo io(name.toStdString());
        const int type = Exiv2::ImageFactory::getType(io);
        return type == Exiv2::ImageType::none ? -1 : type;
    } catch(const std::exception &e) {
        qDebug() << "No image type of" << path << "-" << e.what();
    }
    return -1;
}

Exiv2::Image::AutoPtr LMCExiv2::openWithMetadata(const QString &path, bool quiet, const char *failure) {
    initialise();
    const QByteArray name = QFile::encodeName(path);
    if(isSpecialFile(name)) {
        if(!quiet)
            qDebug() << "Metadata is read from regular files only, not from" << path;
        return Exiv2::Image::AutoPtr();
    }
    try {
        // a local file whatever the name: Exiv2 itself fetches names beginning "http://"
        // over the network, reads "-" from standard input and decodes "data:" names
        Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(name.toStdString()));
        if(isVideoType(Exiv2::ImageFactory::getType(*io))) {
            if(!quiet)
                qDebug() << "Metadata of videos is not read:" << path;
            return Exiv2::Image::AutoPtr();
        }
        // throws with the reason when the file does not open; null when no type is its
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        if(image.get() == nullptr)
            throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType, name.toStdString());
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
