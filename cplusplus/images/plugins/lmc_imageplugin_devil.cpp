/*
 * Decodes pictures in a separate helper process and reads the answer from its standard output: a
 * header, a message, then raw RGBA pixels. The size query and the full load both go through one
 * routine, which starts the helper, checks each part as it arrives and turns every failure into an
 * error text. Files that hang or crash the helper are remembered under a lock, so the next call on
 * the unchanged file fails without starting a process. A full load also reserves memory from the
 * decode budget before the pixels are allocated, then scales, turns or caches the result.
 */
#include "images/plugins/lmc_imageplugin_devil.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "lmc_devilanswer.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QProcess>

#include <climits>
#include <cstring>

namespace {

const char *const decoderName = "lumento-devil-decoder";

// Ids are the hash keys, so each must be unique: inserting an id twice would silently replace the
// earlier format. Suffixes are lower case and without a dot; an empty MIME list leaves a format to
// be found by suffix alone.
LMCImagePlugin::FormatTable devilFormats() {
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes, QStringList mimetypes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, mimetypes});
    };
    add(26486, "Adobe PhotoShop", {"psd", "psb", "psdt"}, {"image/vnd.adobe.photoshop"});
    add(55462, "Alias/Wavefront RLE image format", {"pix", "als", "alias"}, {});
    add(45621, "BMP: Microsoft Windows bitmap", {"bmp", "dib"}, {"image/bmp", "image/x-ms-bmp"});
    add(58156, "CUR: Microsoft Windows cursor format", {"cur"}, {"image/x-win-bitmap"});
    add(44562, "Digital Imaging and Communications in Medicine (DICOM) image", {"dic", "dcm"}, {"application/dicom", "image/dicom-rle"});
    add(74447, "DirectDraw Surface", {"dds"}, {});
    add(13444, "Dr. Halo", {"cut", "pal"}, {});
    add(12444, "FITS: Flexible Image Transport System", {"fits", "fit", "fts"}, {"image/fits"});
    add(52412, "GIF: Graphics Interchange Format", {"gif"}, {"image/gif"});
    add(11113, "HDR: Radiance RGBE image format", {"rgbe", "hdr", "rad"}, {});
    add(19991, "Heavy Metal: FAKK 2", {"ftx"}, {});
    add(28882, "Interchange File Format", {"iff"}, {});
    add(37773, "Interlaced Bitmap", {"lbm"}, {});
    add(11485, "JPEG: Joint Photographic Experts Group JFIF format", {"jpeg", "jpg", "jpe", "jif"}, {"image/jpeg"});
    add(66646, "Microsoft Windows icon format", {"ico"}, {"image/vnd.microsoft.icon", "image/x-icon"});
    add(16685, "PBM: Portable bitmap format (black and white)", {"pbm"}, {"image/x-portable-anymap"});
    add(85444, "PGM: Portable graymap format (gray scale)", {"pgm"}, {"image/x-portable-greymap", "image/x-portable-anymap"});
    add(46215, "PNG: Portable Network Graphics", {"png"}, {"image/png"});
    add(77521, "PPM: Portable pixmap format (color)", {"ppm", "pnm"}, {"image/x-portable-pixmap", "image/x-portable-anymap"});
    add(56231, "Photo CD", {"pcd", "pcds"}, {});
    add(33352, "SGI images", {"rgba", "rgb", "sgi", "bw"}, {"image/sgi"});
    add(85621, "TGA: Truevision Targa image", {"tga", "icb", "vda", "vst"}, {"image/x-targa", "image/x-tga"});
    add(44462, "TIFF: Tagged Image File Format", {"tiff", "tif"}, {"image/tiff", "image/tiff-fx"});
    add(46664, "Valve Texture Format", {"vtf"}, {});
    return f;
}

// Qt counts this limit in megabytes and takes 0 as no limit, which is replaced here so that the
// helper gets a real bound: 0 becomes 2048, 512 stays 512.
int limitMB() {
    const int limit = QImageReader::allocationLimit();
    return limit > 0 ? limit : LMCImagePluginDevIL::fallbackLimitMB;
}

// Never negative, because QProcess takes -1 as waiting without end; an expired deadline gives 0,
// which only polls.
int remainingMs(const QDeadlineTimer &deadline) { return int(qBound(qint64(0), deadline.remainingTime(), qint64(INT_MAX))); }

} // namespace

LMCImagePluginDevIL::LMCImagePluginDevIL(QObject *parent) : LMCImagePlugin(parent) {
    setupFormats(devilFormats(), QStringLiteral("devil"), {});
}

// The path may name a program that is not there; decode() tests it and puts it in the error.
QString LMCImagePluginDevIL::decoderProgram() const {
    {
        QMutexLocker lock(&m_programMutex);
        if(!m_program.isEmpty())
            return m_program;
    }
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(decoderName);
#ifdef LUMENTO_DEVIL_DECODER_FALLBACK
    if(!QFileInfo(beside).isExecutable()) {
        const QString built = QStringLiteral(LUMENTO_DEVIL_DECODER_FALLBACK);
        if(QFileInfo(built).isExecutable())
            return built;
    }
#endif
    return beside;
}

// An empty string brings back the lookup beside the program. A decode already running keeps the
// path it has read.
void LMCImagePluginDevIL::setDecoderProgram(const QString &program) {
    QMutexLocker lock(&m_programMutex);
    m_program = program;
}

// Reads while it waits, so a helper writing more than the pipe holds never blocks on
// us; the pixels go straight into the image that is handed out.
LMCImagePluginDevIL::Answer LMCImagePluginDevIL::decode(const QString &path, bool sizeOnly, int limit) const {

    Answer a;
    const QString program = decoderProgram();
    if(!QFileInfo(program).isExecutable()) {
        a.error = QStringLiteral("DevIL decoder not found: %1").arg(program);
        return a;
    }

    a.error = knownToBreak(path);
    if(!a.error.isEmpty())
        return a;

    const QStringList args{sizeOnly ? QStringLiteral("size") : QStringLiteral("image"), path, QString::number(limit)};

    QProcess proc;
    // A helper that reads its input sees the end at once, and whatever the library prints as
    // errors is dropped, leaving standard output to the answer alone.
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    // One deadline covers start-up and the waits that follow, so a helper sending a few bytes at a
    // time cannot stretch the limit with each read.
    QDeadlineTimer deadline(defaultTimeLimitMs);
    proc.start(program, args, QIODevice::ReadOnly);
    if(!proc.waitForStarted(remainingMs(deadline))) {
        a.error = QStringLiteral("DevIL decoder could not be started: %1").arg(proc.errorString());
        // Still starting when the time ran out. The error text was taken before the kill, which
        // would change it.
        if(proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished();
        }
        return a;
    }

    auto readExactly = [&proc, &deadline](char *to, qint64 bytes) {
        while(bytes > 0) {
            // Buffered bytes are used before any wait. They are looked at again after a failed
            // one, since a helper that has ended makes the wait fail though its last bytes may be
            // there to read.
            if(proc.bytesAvailable() == 0 && !proc.waitForReadyRead(remainingMs(deadline)) && proc.bytesAvailable() == 0)
                return false;
            const qint64 got = proc.read(to, bytes);
            if(got < 0)
                return false;
            to += got;
            bytes -= got;
        }
        return true;
    };

    bool timedOut = false;
    // Whatever went wrong is told by how the helper ended, and only a helper that
    // ended normally can have given a malformed answer.
    auto endWith = [&](const QString &answerError) {
        // The order of the tests matters: a killed process also counts as crashed, so the time-out
        // has to be told first. A short read caused by a crash is thus reported as the crash, not
        // as a malformed answer.
        if(proc.state() != QProcess::NotRunning && !proc.waitForFinished(remainingMs(deadline))) {
            proc.kill();
            proc.waitForFinished();
            timedOut = true;
        }
        if(timedOut) {
            const QString error = QStringLiteral("DevIL decoder stopped: no answer within %1 s").arg(defaultTimeLimitMs / 1000);
            rememberBreaking(path, error);
            return error;
        }
        if(proc.exitStatus() == QProcess::CrashExit) {
            const QString error = QStringLiteral("DevIL decoder crashed on this file");
            rememberBreaking(path, error);
            return error;
        }
        // Not remembered, unlike a hang or a crash: the next call runs the helper again.
        if(proc.exitCode() != 0)
            return QStringLiteral("DevIL decoder failed with exit code %1").arg(proc.exitCode());
        if(answerError.isEmpty() && proc.bytesAvailable() > 0)
            return QStringLiteral("DevIL decoder gave a malformed answer");
        return answerError;
    };
    const QString malformed = QStringLiteral("DevIL decoder gave a malformed answer");

    lmcdevil::AnswerHeader h;
    // The bytes land directly in the struct, so the helper has to use the same layout of
    // AnswerHeader.
    if(!readExactly(reinterpret_cast<char *>(&h), sizeof(h))) {
        a.error = endWith(malformed);
        return a;
    }
    // Checked before messageLength decides how much is allocated.
    if(std::memcmp(h.magic, lmcdevil::answerMagic, sizeof(h.magic)) != 0 || h.messageLength > lmcdevil::maxMessageLength ||
       (h.status != lmcdevil::Decoded && h.status != lmcdevil::Failed)) {
        a.error = endWith(malformed);
        return a;
    }
    QByteArray message(qsizetype(h.messageLength), Qt::Uninitialized);
    // Read for a decoded picture too, since the message lies ahead of the pixels; an empty one
    // succeeds at once.
    if(!readExactly(message.data(), message.size())) {
        a.error = endWith(malformed);
        return a;
    }

    // A failure without a message must still give an error, as an empty one would count as
    // success.
    if(h.status == lmcdevil::Failed) {
        a.error = endWith(message.isEmpty() ? malformed : QString::fromUtf8(message));
        return a;
    }

    // pixels are never allocated beyond what the helper was allowed to decode
    const bool sizeValid = h.width >= 1 && h.height >= 1 && h.width <= INT_MAX && h.height <= INT_MAX &&
                           (sizeOnly || LMCImageLimits::refusal(h.width, h.height, 4, LMCImagePluginDevIL::fallbackLimitMB).isEmpty());
    if(!sizeValid) {
        a.error = endWith(malformed);
        return a;
    }

    if(!sizeOnly) {
        // the helper holds its copy until it has sent it; its time runs again once the
        // budget lets the decode go on
        const qint64 bytes = qint64(h.width) * h.height * 4;
        QString refusal;
        // Twice the pixels, for the two copies: 4000 x 3000 needs 48,000,000 bytes and reserves
        // 96,000,000. The reservation lives as long as the answer, in loadImage() through scaling
        // and caching.
        a.reservation = LMCDecodeBudget::get().reserve(2 * bytes, refusal);
        if(!refusal.isEmpty()) {
            // Ended here and not through endWith(), which would take the kill for a crash and
            // remember the file as a breaking one.
            proc.kill();
            proc.waitForFinished();
            a.error = refusal;
            a.refused = true;
            return a;
        }
        deadline.setRemainingTime(defaultTimeLimitMs);
        QImage img(int(h.width), int(h.height), QImage::Format_RGBA8888);
        if(img.isNull()) {
            a.error = endWith(QStringLiteral("Failed to create QImage with DevIL (unknown error)!"));
            return a;
        }
        // rows of 4-byte pixels have no padding
        if(!readExactly(reinterpret_cast<char *>(img.bits()), img.sizeInBytes())) {
            a.error = endWith(malformed);
            return a;
        }
        a.image = img;
    }

    // Even with all pixels received, the picture counts only if the helper then exits normally
    // with nothing left over.
    a.error = endWith(QString());
    if(!a.error.isEmpty()) {
        a.image = QImage();
        return a;
    }
    a.fullSize = QSize(int(h.width), int(h.height));
    return a;
}

QString LMCImagePluginDevIL::knownToBreak(const QString &path) const {
    const QFileInfo info(path);
    // Held until the text is copied: the cache owns the entry, and an insert on another thread may
    // delete it.
    QMutexLocker lock(&m_breakingMutex);
    const Breaking *b = m_breaking.object(path);
    if(b == nullptr || b->mtimeMs != info.lastModified().toMSecsSinceEpoch() || b->size != info.size())
        return QString();
    return b->error;
}

void LMCImagePluginDevIL::rememberBreaking(const QString &path, const QString &error) const {
    const QFileInfo info(path);
    QMutexLocker lock(&m_breakingMutex);
    // The cache takes ownership. Each entry costs 1, so beyond 256 files the least recently used
    // is dropped; a changed file that breaks again replaces its old entry.
    m_breaking.insert(path, new Breaking{info.lastModified().toMSecsSinceEpoch(), info.size(), error});
}

QSize LMCImagePluginDevIL::loadSize(QString path) {
    const Answer a = decode(path, true, limitMB());
    if(!a.error.isEmpty()) {
        qWarning().noquote() << a.error;
        return QSize(-1, -1);
    }
    return a.fullSize;
}

QImage LMCImagePluginDevIL::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    // a thumbnail too large for its bound is refused by the helper already, which
    // then never converts it: the picture and the helper's copy within the bound
    int limit = limitMB();
    // The shift divides by 2^20 for megabytes and by 2 for the two copies: a bound of 256 MB gives
    // a limit of 128. It never falls below 1.
    if(LMCDecodeScope::current() == LMCDecodePurpose::Thumbnail)
        limit = int(qMin(qint64(limit), qMax(qint64(1), LMCDecodeBudget::get().speculativeLimit() >> 21)));
    Answer a = decode(path, false, limit);
    if(!a.error.isEmpty())
        return a.refused ? refusedLoad(errorText, a.error) : failLoad(errorText, a.error);

    fullSize = a.fullSize;
    QImage img = a.image;
    // A size such as (-1, -1) counts as empty and asks for the whole picture. Otherwise the result
    // fits inside the request: 4000 x 3000 asked for at 800 x 800 becomes 800 x 600, while
    // fullSize keeps 4000 x 3000.
    const bool scaled = !requestedSize.isEmpty();
    if(scaled)
        img = img.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Comes before the caching below, so the cached picture is already turned.
    if(LMCSettingsCPP::get().getMetadataAutoRotation())
        LMCScriptsImages::get().applyExifOrientation(path, img);

    // a scaled result stands in for the picture: no profile, no cache
    if(!scaled) {
        applyProfileAndCache(path, img);
    }
    return img;
}
