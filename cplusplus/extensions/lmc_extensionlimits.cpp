#include "extensions/lmc_extensionlimits.h"

#include <QFile>
#include <QFileInfo>

namespace LMCExtensionLimits {

QString tooLarge(qint64 size, qint64 cap) {
    return size > cap ? QStringLiteral("too large: %1 bytes, at most %2 are read").arg(size).arg(cap)
                      : QStringLiteral("too large: more than %1 bytes").arg(cap);
}

Read readFile(const QString &path, qint64 cap, QByteArray &data, QString &reason, bool text) {
    data.clear();
    // a fifo or a device would block the open or never end
    const QFileInfo info(path);
    if(!info.exists()) {
        reason = QStringLiteral("no such file");
        return Read::Unreadable;
    }
    if(!info.isFile()) {
        reason = QStringLiteral("not a regular file");
        return Read::Unreadable;
    }
    if(info.size() > cap) {
        reason = tooLarge(info.size(), cap);
        return Read::TooLarge;
    }
    QFile f(path);
    if(!f.open(text ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly)) {
        reason = f.errorString();
        return Read::Unreadable;
    }
    // in slices, so that a file grown since its size was taken stops one slice past the cap
    constexpr qint64 slice = 65536;
    QByteArray out;
    out.reserve(qsizetype(info.size()));
    for(;;) {
        const QByteArray part = f.read(slice);
        if(part.isEmpty()) {
            if(f.error() != QFileDevice::NoError) {
                reason = f.errorString();
                return Read::Unreadable;
            }
            break;
        }
        out += part;
        if(out.size() > cap) {
            reason = tooLarge(-1, cap);
            return Read::TooLarge;
        }
    }
    data = std::move(out);
    return Read::Ok;
}

} // namespace LMCExtensionLimits
