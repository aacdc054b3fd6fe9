#include "lmc_exiv2.h"

#include <QDebug>
#include <QString>

#include <exiv2/exiv2.hpp>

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
        if(!Exiv2::XmpParser::initialize(&lockXmp, &xmpLock))
            qWarning() << "Unable to set up the XMP toolkit of Exiv2";
    });
}
