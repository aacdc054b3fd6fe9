/*
 * Converts decoded images between colour profiles and keeps the lists of profiles a user can pick
 * from. For each image, applyColorProfile tries the file's chosen profile, then the embedded one,
 * then the default, and stops at the first conversion that yields a description; an empty
 * description means failure and leads to the next candidate. Ids are either "::n" for a built-in
 * profile or the path of a profile file, and list positions are only used to look ids up. Lists
 * and per-file caches share one mutex that is not recursive, so methods release it before they
 * call another method that locks it or emit a signal.
 */
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <lcms2.h>

namespace {

// The LittleCMS pixel type that matches a QImage format, 0 for none.
cmsUInt32Number lcmsTypeForFormat(QImage::Format f) {
    // Formats with a fourth channel map to types that treat it as an extra channel, not as colour.
    // RGB32 and ARGB32 are 32-bit words, which little-endian memory holds as B, G, R, A.
    // Premultiplied and indexed formats are absent on purpose of the mapping: they give 0, and the
    // caller converts them first.
    switch(f) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return TYPE_BGRA_8;
    case QImage::Format_RGB888:
        return TYPE_RGB_8;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        return TYPE_RGBA_8;
    case QImage::Format_Grayscale8:
        return TYPE_GRAY_8;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        return TYPE_RGBA_16;
    case QImage::Format_Grayscale16:
        return TYPE_GRAY_16;
    case QImage::Format_BGR888:
        return TYPE_BGR_8;
    default:
        return 0;
    }
}

QString profileDescription(cmsHPROFILE profile) {
    // this LittleCMS has no UTF-8 variant; the wide one carries the same text
    wchar_t buf[256];
    // The size is passed in bytes, not characters, hence sizeof. Setting the last element to zero
    // below guarantees an end for fromWCharArray, so a long description is cut to at most 255
    // characters.
    const cmsUInt32Number n = cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", buf, sizeof(buf));
    if(n == 0)
        return QString();
    buf[255] = L'\0';
    return QString::fromWCharArray(buf);
}

cmsHPROFILE openProfileFile(const QString &path) {
    // The encoded name is a temporary that lives until the call returns. The result is null when
    // the file cannot be opened as a profile; otherwise the caller must close the handle.
    return cmsOpenProfileFromFile(QFile::encodeName(path).constData(), "r");
}

// Whether any colour channel of any pixel is above zero (alpha not counted).
bool hasNonBlackPixel(const QImage &img) {
    const int w = img.width();
    for(int y = 0; y < img.height(); ++y) {
        const uchar *line = img.constScanLine(y);
        switch(img.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32: {
            // QRgb holds alpha in its top byte, so the mask 0x00ffffff keeps only red, green and
            // blue: opaque black 0xff000000 gives 0.
            const QRgb *px = reinterpret_cast<const QRgb *>(line);
            for(int x = 0; x < w; ++x)
                if(px[x] & 0x00ffffff)
                    return true;
            break;
        }
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
            for(int x = 0; x < w; ++x)
                if(line[4 * x] | line[4 * x + 1] | line[4 * x + 2])
                    return true;
            break;
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64: {
            // These formats have 16 bits per channel, so x counts in steps of four quint16 values
            // and the fourth, alpha, is left out.
            const quint16 *px = reinterpret_cast<const quint16 *>(line);
            for(int x = 0; x < w; ++x)
                if(px[4 * x] | px[4 * x + 1] | px[4 * x + 2])
                    return true;
            break;
        }
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
        case QImage::Format_Grayscale8:
        case QImage::Format_Grayscale16: {
            // No alpha here, so any non-zero byte means a non-black pixel, whatever the channel
            // width. The count leaves out the padding at the end of a scan line: 10 pixels of
            // RGB888 are 30 bytes, while the line takes 32.
            const int bytes = w * img.depth() / 8;
            for(int x = 0; x < bytes; ++x)
                if(line[x])
                    return true;
            break;
        }
        // Slow but valid for other formats, since pixel() converts each value to QRgb. The formats
        // known to lcmsTypeForFormat all have a case above.
        default:
            for(int x = 0; x < w; ++x)
                if(img.pixel(x, y) & 0x00ffffff)
                    return true;
        }
    }
    return false;
}

QString srgbDescription() {
    return QColorSpace(QColorSpace::SRgb).description();
}

// A profile without a description tag was still applied: PNGs that carry only gAMA
// and cHRM (as ImageMagick writes them) get such a profile from Qt. Describe it by
// what Qt reads from it, else as sRGB, rather than count the conversion as failed.
QString describeApplied(cmsHPROFILE profile) {
    const QString own = profileDescription(profile);
    if(!own.isEmpty())
        return own;
    // The first call, without a buffer, only reports the size needed; the second fills a buffer of
    // that size. If either fails, the sRGB text is used, so the caller does not take a finished
    // conversion for a failed one.
    cmsUInt32Number len = 0;
    if(cmsSaveProfileToMem(profile, nullptr, &len) && len > 0) {
        QByteArray data(qsizetype(len), '\0');
        if(cmsSaveProfileToMem(profile, data.data(), &len)) {
            const QString qt = QColorSpace::fromIccProfile(data).description();
            if(!qt.isEmpty())
                return qt;
        }
    }
    return srgbDescription();
}

} // namespace

LMCScriptsColorProfiles::LMCScriptsColorProfiles() : QObject() {
    m_lastLocationFile.setFileName(LMCConfigFiles::get().cacheDir() + QStringLiteral("/colorlastlocation"));
    loadColorProfileInfo();
    m_failureCount = 0;
}

void LMCScriptsColorProfiles::loadColorProfileInfo() {

    QStringList paths;
    QStringList descriptions;

    // Files are read into local lists without the mutex, so decoding threads do not wait for the
    // disk. The members are then replaced together under the lock, and no reader sees new paths
    // beside old descriptions.
    const QDir dir(LMCConfigFiles::get().iccProfilesDir());
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.icc"), QStringLiteral("*.icm"), QStringLiteral("*.ICC"), QStringLiteral("*.ICM")}, QDir::Files);
    for(const QFileInfo &info : files) {
        const QString path = info.filePath();
        cmsHPROFILE profile = openProfileFile(path);
        // A file that does not open is left out of both lists, which keeps a path and its
        // description at the same index.
        if(profile == nullptr) {
            qWarning() << "Unable to create imported color profile:" << path;
            continue;
        }
        const QString desc = profileDescription(profile);
        cmsCloseProfile(profile);
        paths << path;
        // the description comes from a file: it is text, not markup
        descriptions << QStringLiteral("%1 <i>(imported)</i>").arg(desc.toHtmlEscaped());
    }

    QMutexLocker lock(&m_profileMutex);
    m_importedColorProfiles = paths;
    m_importedColorProfileDescriptions = descriptions;
    // This method runs again after every import and removal, while the built-in profiles never
    // change. Without this test their descriptions would be appended a second time and the indexes
    // would no longer match. The order matters as well, because "::n" is a position in this list:
    // "::3" is DisplayP3.
    if(m_integratedColorProfiles.isEmpty()) {
        m_integratedColorProfiles = {QColorSpace::SRgb, QColorSpace::SRgbLinear, QColorSpace::AdobeRgb, QColorSpace::DisplayP3, QColorSpace::ProPhotoRgb};
        for(const int id : std::as_const(m_integratedColorProfiles))
            m_integratedColorProfileDescriptions << QColorSpace(QColorSpace::NamedColorSpace(id)).description();
    }
}

bool LMCScriptsColorProfiles::isKnownProfileFile(const QString &path) {
    // The comparison is on the exact path text, so a profile removed from the lists stops being
    // accepted even if a file's choice still names it.
    QMutexLocker lock(&m_profileMutex);
    return m_importedColorProfiles.contains(path) || m_externalColorProfiles.contains(path);
}

QString LMCScriptsColorProfiles::_applyColorSpaceQt(QImage &img, QString filename, QColorSpace space) {
    // Here the profile is the target and the image's own colour space the source; the LittleCMS
    // path instead takes the profile as source and converts to sRGB. The image needs a valid
    // colour space, or the result is null.
    const QImage converted = img.convertedToColorSpace(space);
    if(converted.isNull()) {
        qWarning() << "Integrated color profile could not be applied.";
        return QString();
    }
    // The fall-back text keeps the answer from being empty, which callers would read as a failure.
    const QString desc = space.description().isEmpty() ? srgbDescription() : space.description();
    qDebug() << "Applying integrated color profile:" << desc;
    Q_EMIT LMCNotifyCPP::get().setColorProfileFor(filename, desc);
    img = converted;
    return desc;
}

QString LMCScriptsColorProfiles::_applyColorSpaceLCMS2(QImage &img, QString filename, void *handle) {

    cmsHPROFILE profile = static_cast<cmsHPROFILE>(handle);

    // One pixel type serves both input and output of the transform, so the result must have the
    // same memory layout as the source.
    cmsUInt32Number type = lcmsTypeForFormat(img.format());
    QImage::Format outFormat = img.format();

    if(type == 0) {
        qWarning() << "Unknown image format. Attempting to convert image to format known to LCMS2.";
        // An image with alpha keeps it: premultiplied or indexed transparency would
        // otherwise turn into black.
        const bool alpha = img.hasAlphaChannel();
        img.convertTo(QImage::Format_ARGB32);
        // RGB32 shares the layout of ARGB32, so the type computed below fits either. An image
        // without alpha thus stays marked as opaque.
        outFormat = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        if(img.isNull()) {
            qWarning() << "Error converting image to ARGB32. Not applying color profile.";
            return QString();
        }
        type = lcmsTypeForFormat(img.format());
        if(type == 0) {
            qWarning() << "Unable to 'fix' image format. Not applying color profile.";
            return QString();
        }
    }

    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Alpha is no colour: it is carried over unchanged.
    cmsHTRANSFORM transform = cmsCreateTransform(profile, type, srgb, type, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    // The transform no longer needs the sRGB profile once it is created. The source profile
    // belongs to the caller and is left open on every path.
    cmsCloseProfile(srgb);
    if(transform == nullptr) {
        qWarning() << "Error creating transform for external color profile";
        return QString();
    }

    QImage result(img.size(), outFormat);
    if(!result.isNull()) {
        // A new QImage has undefined contents. Starting from black means that a transform which
        // writes nothing is caught by the black test further down.
        result.fill(Qt::black);
        // The transform runs line by line because scan lines can end in padding that is no pixel
        // data.
        for(int y = 0; y < img.height(); ++y)
            cmsDoTransform(transform, img.constScanLine(y), result.scanLine(y), cmsUInt32Number(img.width()));
    }
    // Freed before the result is examined, so the early returns below need no clean-up.
    cmsDeleteTransform(transform);

    if(result.isNull()) {
        qWarning() << "Failed to apply external color profile, null image returned";
        return QString();
    }

    // Only a black result of a picture that was not black itself means the transform failed.
    if(!hasNonBlackPixel(result) && hasNonBlackPixel(img)) {
        qWarning() << "Failed to apply external color profile, image completely black";
        return QString();
    }

    const QString desc = describeApplied(profile);
    qDebug() << "Applying external color profile:" << desc;
    Q_EMIT LMCNotifyCPP::get().setColorProfileFor(filename, desc);
    img = result;
    return desc;
}

// The file name is only a key for the caches and signals; the pixels come from img. The answer is
// never used as an id: it is display text, while chosenOut receives the id.
QString LMCScriptsColorProfiles::applyColorProfile(QString filename, QImage &img, QString *chosenOut) {

    qDebug() << "args: filename =" << filename;
    qDebug() << "args: img";

    // the result goes into its own map: the choice is asked for again next time
    auto answer = [this, &filename](const QString &desc, bool failed = false) {
        {
            // The cache owns the new entry and deletes the one it replaces. The inner scope
            // releases the mutex before the signal goes out, because a directly connected slot
            // that asked this class for a profile would otherwise deadlock.
            QMutexLocker lock(&m_profileMutex);
            m_appliedForFile.insert(filename, new Applied{desc, failed});
        }
        Q_EMIT LMCNotifyCPP::get().setColorProfileFor(filename, desc);
        return desc;
    };

    // Read once and used throughout, so a choice changed by another thread during the conversion
    // cannot make chosenOut differ from what was applied.
    const QString chosen = getColorProfileFor(filename);
    if(chosenOut != nullptr)
        *chosenOut = chosen;

    const LMCSettingsCPP &settings = LMCSettingsCPP::get();

    // With colour handling off the pixels stay as decoded, yet an entry is still recorded and
    // announced as sRGB.
    if(!settings.getImageviewColorSpaceEnable()) {
        qDebug() << "Color space handling disabled";
        return answer(srgbDescription());
    }

    bool attempted = false;
    bool skipEmbedded = false;

    // An untagged image is taken to be sRGB, since Qt cannot convert from an unknown space. The
    // embedded step must then be skipped, or it would find the tag set here and treat it as a
    // profile from the file.
    if(!chosen.isEmpty() && !img.colorSpace().isValid()) {
        img.setColorSpace(QColorSpace(QColorSpace::SRgb));
        skipEmbedded = true;
    }

    auto integrated = [this](const QString &id) -> QColorSpace {
        bool ok = false;
        // The number follows the two colons: "::1" gives 1, which is SRgbLinear. Text that is no
        // number or lies outside the list gives an invalid space, and the caller moves on to the
        // next candidate.
        const int n = id.mid(2).toInt(&ok, 10);
        QMutexLocker lock(&m_profileMutex);
        if(!ok || n < 0 || n >= m_integratedColorProfiles.size() || n >= 5)
            return QColorSpace();
        return QColorSpace(QColorSpace::NamedColorSpace(m_integratedColorProfiles.at(n)));
    };

    auto applyFile = [this, &img, &filename](const QString &path, bool &opened) -> QString {
        cmsHPROFILE profile = openProfileFile(path);
        // Tells a profile that could not be opened from one that opened but failed to convert.
        // Only the default step below makes use of the difference.
        opened = profile != nullptr;
        if(!opened)
            return QString();
        const QString d = _applyColorSpaceLCMS2(img, filename, profile);
        cmsCloseProfile(profile);
        return d;
    };

    if(chosen.startsWith(QLatin1String("::"))) {
        qDebug() << "Loading integrated color profile:" << chosen;
        const QColorSpace space = integrated(chosen);
        if(space.isValid()) {
            const QString d = _applyColorSpaceQt(img, filename, space);
            if(!d.isEmpty())
                return answer(d);
        }
    } else if(!chosen.isEmpty()) {
        qDebug() << "Loading external color profile:" << chosen;
        // A choice whose profile is no longer listed is passed over without counting as an
        // attempt, and the embedded or default profile gets its turn.
        if(isKnownProfileFile(chosen)) {
            attempted = true;
            bool opened = false;
            const QString d = applyFile(chosen, opened);
            if(!d.isEmpty()) {
                m_failureCount = 0;
                return answer(d);
            }
        }
    }

    if(!skipEmbedded && settings.getImageviewColorSpaceLoadEmbedded()) {
        qDebug() << "Checking for embedded color profiles";
        // An image without an embedded profile gives no bytes, and that is not an attempt, so it
        // cannot lead to a failure message.
        const QByteArray icc = img.colorSpace().iccProfile();
        cmsHPROFILE profile = icc.isEmpty() ? nullptr : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
        if(profile != nullptr) {
            attempted = true;
            const QString d = _applyColorSpaceLCMS2(img, filename, profile);
            cmsCloseProfile(profile);
            if(!d.isEmpty()) {
                m_failureCount = 0;
                return answer(d);
            }
        }
    }

    bool defaultFailed = false;
    const QString def = settings.getImageviewColorSpaceDefault();
    if(!def.isEmpty()) {
        qDebug() << "Applying color profile selected as default:" << def;
        // As for a chosen profile, Qt needs a source space before it can convert to a built-in
        // default. The LittleCMS route works from the profile handle and does not look at this
        // tag.
        if(!img.colorSpace().isValid())
            img.setColorSpace(QColorSpace(QColorSpace::SRgb));
        if(def.startsWith(QLatin1String("::"))) {
            const QColorSpace space = integrated(def);
            if(space.isValid()) {
                const QString d = _applyColorSpaceQt(img, filename, space);
                if(!d.isEmpty())
                    return answer(d);
            }
        } else if(isKnownProfileFile(def)) {
            bool opened = false;
            const QString d = applyFile(def, opened);
            // A default file that cannot be opened is not reported as a failure; one that opens
            // but does not convert is.
            if(opened) {
                if(!d.isEmpty()) {
                    m_failureCount = 0;
                    return answer(d);
                }
                defaultFailed = true;
            }
        }
    }

    // Failures are only counted for files without a choice of their own. With chosen empty,
    // attempted can only come from the embedded profile.
    const bool failed = (attempted || defaultFailed) && chosen.isEmpty();
    bool reportedBefore = false;
    if(failed) {
        QMutexLocker lock(&m_profileMutex);
        // This has to happen before the final answer(), which overwrites the entry. The pointer is
        // valid only under the lock, since an insert from another thread may delete the entry, so
        // just the flag is carried out. A file that has dropped out of the cache is counted anew.
        const Applied *last = m_appliedForFile.object(filename);
        reportedBefore = last != nullptr && last->failed;
    }
    // a file that failed before is not counted again each time it is shown
    if(failed && !reportedBefore) {
        // The atomic increment gives each thread its own number. Failures 1 to 5 show the file
        // name only; the sixth also asks for colour handling to be switched off and explains that
        // in a second message. A successful LittleCMS conversion sets the count back to 0.
        const int count = ++m_failureCount;
        const QString title = QCoreApplication::translate("imageprovider", "Application of color profile failed.");
        const QString name = LMCScriptsFilesPaths::get().getFilename(filename);
        if(count <= 5) {
            Q_EMIT LMCNotifyCPP::get().showNotificationMessage(title, name);
        } else {
            Q_EMIT LMCNotifyCPP::get().disableColorSpaceSupport();
            Q_EMIT LMCNotifyCPP::get().showNotificationMessage(title, name);
            Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
                QCoreApplication::translate("imageprovider", "Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager."),
                QString());
        }
    }

    qDebug() << "Using default color profile";
    return answer(srgbDescription(), failed);
}

QString LMCScriptsColorProfiles::getColorProfileFor(QString path) {
    qDebug() << "args: path =" << path;
    QMutexLocker lock(&m_profileMutex);
    // The cache may delete the string on a later insert, so it is copied while the lock is held.
    // The lookup also marks the file as recently used, which delays its eviction.
    const QString *id = m_chosenForFile.object(path);
    return id == nullptr ? QString() : *id;
}

QString LMCScriptsColorProfiles::getAppliedColorProfileFor(QString path) {
    QMutexLocker lock(&m_profileMutex);
    const Applied *a = m_appliedForFile.object(path);
    return a == nullptr ? QString() : a->description;
}

void LMCScriptsColorProfiles::setColorProfileById(QString path, int index) {
    qDebug() << "args: path =" << path;
    qDebug() << "args: index =" << index;
    // An index of -1 withdraws the choice, so the next decode goes back to the embedded or default
    // profile.
    if(index == -1) {
        QMutexLocker lock(&m_profileMutex);
        m_chosenForFile.remove(path);
        return;
    }
    // getColorProfileID takes the mutex itself, so it must run before the lock below. The id is
    // stored rather than the index because imports and removals shift positions. An index out of
    // range stores an empty id, which reads the same as no choice.
    const QString id = getColorProfileID(index);
    QMutexLocker lock(&m_profileMutex);
    m_chosenForFile.insert(path, new QString(id));
}

QStringList LMCScriptsColorProfiles::getColorProfiles() {
    QMutexLocker lock(&m_profileMutex);
    // The order of imported, built-in, external must match getColorProfileDescriptions, since
    // callers pair the two by index. With two imported profiles, index 3 is "::1".
    QStringList ret = m_importedColorProfiles;
    for(int i = 0; i < m_integratedColorProfiles.size(); ++i)
        ret << QStringLiteral("::%1").arg(i);
    ret << m_externalColorProfiles;
    return ret;
}

QStringList LMCScriptsColorProfiles::getColorProfileDescriptions() {
    QMutexLocker lock(&m_profileMutex);
    return m_importedColorProfileDescriptions + m_integratedColorProfileDescriptions + m_externalColorProfileDescriptions;
}

QString LMCScriptsColorProfiles::getColorProfileID(int index) {
    const QStringList all = getColorProfiles();
    // The bounds are checked against a copy, so a reload on another thread cannot shrink the list
    // between the test and the access.
    if(index < 0 || index >= all.size())
        return QString();
    return all.at(index);
}

QStringList LMCScriptsColorProfiles::getImportedColorProfiles() {
    QMutexLocker lock(&m_profileMutex);
    return m_importedColorProfiles;
}

bool LMCScriptsColorProfiles::importColorProfile() {

    QString startDir = QDir::homePath();
    // On the first run the file does not exist, the open fails and the dialog starts in the home
    // directory. The same happens when the remembered directory is gone.
    if(m_lastLocationFile.open(QIODevice::ReadOnly)) {
        const QString last = QString::fromUtf8(m_lastLocationFile.readAll()).trimmed();
        m_lastLocationFile.close();
        if(!last.isEmpty() && QFileInfo::exists(last))
            startDir = last;
    }

    QFileDialog diag;
    // the settings manager's own window stays on top: the dialog must show above it
    diag.setWindowFlag(Qt::WindowStaysOnTopHint);
    diag.setLabelText(QFileDialog::Accept, QStringLiteral("Import"));
    diag.setFileMode(QFileDialog::AnyFile);
    diag.setAcceptMode(QFileDialog::AcceptOpen);
    diag.setNameFilter(QStringLiteral("*.icc *.icm *.ICM *.ICC;;All Files (*.*)"));
    diag.setDirectory(startDir);
    // Cancelling is no error and answers true; false is kept for a file that is no profile or
    // could not be stored.
    if(diag.exec() != QDialog::Accepted || diag.selectedFiles().isEmpty())
        return true;

    const QString file = diag.selectedFiles().first();
    // Opened only to check that it is a profile, before anything is written to disk.
    cmsHPROFILE profile = openProfileFile(file);
    if(profile == nullptr) {
        qWarning() << "invalid ICC profile, import cancelled";
        return false;
    }
    cmsCloseProfile(profile);

    if(m_lastLocationFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_lastLocationFile.write(QFileInfo(file).absolutePath().toUtf8());
        m_lastLocationFile.close();
    }

    const QString dir = LMCConfigFiles::get().iccProfilesDir();
    // mkpath also succeeds when the directory already exists.
    if(!QDir().mkpath(dir)) {
        qWarning() << "Unable to create internal ICC directory";
        return false;
    }

    const QString target = dir + QLatin1Char('/') + QFileInfo(file).fileName();
    if(QFileInfo::exists(target))
        QFile::remove(target);
    if(!QFile::copy(file, target)) {
        qWarning() << "Unable to import file";
        return false;
    }
    // Reading the whole directory again puts the new profile where the directory order has it,
    // with its description beside it.
    loadColorProfileInfo();
    return true;
}

bool LMCScriptsColorProfiles::removeImportedColorProfile(int index) {
    qDebug() << "args: index =" << index;
    QString path;
    {
        // The lock covers only the lookup, because loadColorProfileInfo below locks the same
        // mutex. Imported profiles come first in getColorProfiles, so an index from that list fits
        // here as well.
        QMutexLocker lock(&m_profileMutex);
        if(index < 0 || index >= m_importedColorProfiles.size())
            return false;
        path = m_importedColorProfiles.at(index);
    }
    // If the file cannot be deleted the lists stay as they are and still match the directory.
    if(!QFile::remove(path))
        return false;
    loadColorProfileInfo();
    return true;
}

QString LMCScriptsColorProfiles::detectVideoColorProfile(QString path) {
    qDebug() << "args: path =" << path;
    return QString();
}
