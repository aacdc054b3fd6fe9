#include "singletons/other/lmc_metadata.h"

#include "lmc_notifycpp.h"
#include "other/lmc_exiv2.h"
#include "other/lmc_helper.h"
#include "singletons/engines/lmc_location.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_metadatacpp.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <sstream>

namespace {

// The raw value as the value itself writes it (rationals as n/d, components separated
// by spaces), not Exiv2's interpreted print form: the formatters expect this.
QString valueText(const Exiv2::Metadatum &datum) {
    std::ostringstream os;
    os << datum.value();
    return QString::fromStdString(os.str());
}

} // namespace

LMCMetaData::LMCMetaData(QObject *parent) : QObject(parent) {

    LMCExiv2::initialise();

    m_delay = new QTimer(this);
    m_delay->setInterval(500);
    m_delay->setSingleShot(true);
    connect(m_delay, &QTimer::timeout, this, &LMCMetaData::updateMetadata);

    // A burst of changes restarts the delay and ends in one read. The file is watched
    // too: a new folder shown at the same index changes the file but not the index.
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    connect(&mirror, &LMCFileFolderModelCPP::currentIndexChanged, m_delay, qOverload<>(&QTimer::start));
    connect(&mirror, &LMCFileFolderModelCPP::currentFileChanged, m_delay, qOverload<>(&QTimer::start));
    // the index can come before the listing it points into
    connect(&mirror, &LMCFileFolderModelCPP::entriesMainViewChanged, m_delay, qOverload<>(&QTimer::start));
    // made when a panel first asks for it, which can be after the start-up file was shown
    if(mirror.getCurrentIndex() >= 0)
        m_delay->start();
}

LMCMetaData::~LMCMetaData() = default;

void LMCMetaData::setValidFile(bool val) {
    if(val == m_validFile)
        return;
    m_validFile = val;
    Q_EMIT validFileChanged();
}

void LMCMetaData::setFileSize(qint64 val) {
    if(val == m_fileSize)
        return;
    m_fileSize = val;
    Q_EMIT fileSizeChanged();
}

void LMCMetaData::setText(QString &member, const QString &val, void (LMCMetaData::*changed)()) {
    if(val == member)
        return;
    member = val;
    Q_EMIT(this->*changed)();
}

void LMCMetaData::resetTexts() {
    setExifMake(QString());
    setExifModel(QString());
    setExifSoftware(QString());
    setExifDateTimeOriginal(QString());
    setExifExposureTime(QString());
    setExifFlash(QString());
    setExifISOSpeedRatings(QString());
    setExifSceneCaptureType(QString());
    setExifFocalLength(QString());
    setExifFNumber(QString());
    setExifLightSource(QString());
    setExifPixelXDimension(QString());
    setExifPixelYDimension(QString());
    setExifGPS(QString());
    setIptcKeywords(QString());
    setIptcLocation(QString());
    setIptcCopyright(QString());
}

QVariantMap LMCMetaData::toMap() const {
    return {{QStringLiteral("fileSize"), m_fileSize},
            {QStringLiteral("exifMake"), m_exifMake},
            {QStringLiteral("exifModel"), m_exifModel},
            {QStringLiteral("exifSoftware"), m_exifSoftware},
            {QStringLiteral("exifDateTimeOriginal"), m_exifDateTimeOriginal},
            {QStringLiteral("exifExposureTime"), m_exifExposureTime},
            {QStringLiteral("exifFlash"), m_exifFlash},
            {QStringLiteral("exifISOSpeedRatings"), m_exifISOSpeedRatings},
            {QStringLiteral("exifSceneCaptureType"), m_exifSceneCaptureType},
            {QStringLiteral("exifFocalLength"), m_exifFocalLength},
            {QStringLiteral("exifFNumber"), m_exifFNumber},
            {QStringLiteral("exifLightSource"), m_exifLightSource},
            {QStringLiteral("exifPixelXDimension"), m_exifPixelXDimension},
            {QStringLiteral("exifPixelYDimension"), m_exifPixelYDimension},
            {QStringLiteral("exifGPS"), m_exifGPS},
            {QStringLiteral("iptcKeywords"), m_iptcKeywords},
            {QStringLiteral("iptcLocation"), m_iptcLocation},
            {QStringLiteral("iptcCopyright"), m_iptcCopyright}};
}

void LMCMetaData::updateMetadata() {

    resetTexts();

    [this]() {
        const LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
        const int index = mirror.getCurrentIndex();
        const QStringList entries = mirror.getEntriesMainView();
        if(index < 0 || index >= entries.size())
            return;

        QString path = entries.at(index);
        if(path.isEmpty()) {
            setValidFile(true);
            setFileSize(0);
            return;
        }

        // a document page or an archive member is described by its container
        path = LMCHelper::getPDFFileFromPath(path);
        path = LMCHelper::getArchiveFileFromPath(path);

        const QFileInfo info(path);
        if(!info.exists()) {
            qWarning() << "ERROR: File does not exist:" << path;
            setValidFile(false);
            return;
        }
        setValidFile(true);
        setFileSize(info.size());

        readFile(path);
    }();

    // also after a read that stopped early, so that no listener keeps the last file's values
    Q_EMIT LMCMetadataCPP::get().metadataUpdatedMap(toMap());
}

bool LMCMetaData::readFile(const QString &path) {

    Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(path);
    if(image.get() == nullptr)
        return false;

    LMCScriptsMetaData &fmt = LMCScriptsMetaData::get();

    QString dateText, offsetText, latRef, lat, lonRef, lon;
    try {
        const Exiv2::ExifData exif = image->exifData();
        for(const Exiv2::Exifdatum &d : exif) {
            const std::string key = d.key();
            if(key == "Exif.Image.Make")
                setExifMake(valueText(d));
            else if(key == "Exif.Image.Model")
                setExifModel(valueText(d));
            else if(key == "Exif.Image.Software")
                setExifSoftware(valueText(d));
            else if(key == "Exif.Photo.DateTimeOriginal")
                dateText = valueText(d);
            else if(key == "Exif.Photo.OffsetTimeOriginal")
                offsetText = valueText(d);
            else if(key == "Exif.Photo.ExposureTime")
                setExifExposureTime(fmt.analyzeExposureTime(valueText(d)));
            else if(key == "Exif.Photo.Flash")
                setExifFlash(fmt.analyzeFlash(valueText(d)));
            else if(key == "Exif.Photo.ISOSpeedRatings")
                setExifISOSpeedRatings(valueText(d));
            else if(key == "Exif.Photo.SceneCaptureType")
                setExifSceneCaptureType(fmt.analyzeSceneCaptureType(valueText(d)));
            else if(key == "Exif.Photo.FocalLength")
                setExifFocalLength(fmt.analyzeFocalLength(valueText(d)));
            else if(key == "Exif.Photo.FNumber")
                setExifFNumber(fmt.analyzeFNumber(valueText(d)));
            else if(key == "Exif.Photo.LightSource")
                setExifLightSource(fmt.analyzeLightSource(valueText(d)));
            else if(key == "Exif.Photo.PixelXDimension")
                setExifPixelXDimension(valueText(d));
            else if(key == "Exif.Photo.PixelYDimension")
                setExifPixelYDimension(valueText(d));
            else if(key == "Exif.GPSInfo.GPSLatitudeRef")
                latRef = valueText(d);
            else if(key == "Exif.GPSInfo.GPSLatitude")
                lat = valueText(d);
            else if(key == "Exif.GPSInfo.GPSLongitudeRef")
                lonRef = valueText(d);
            else if(key == "Exif.GPSInfo.GPSLongitude")
                lon = valueText(d);
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
        return false;
    }

    if(!lat.isEmpty() && !lon.isEmpty()) {
        const QPointF pos = fmt.convertGPSToDecimal(latRef, lat, lonRef, lon);
        if(LMCLocation::isValidPosition(pos))
            Q_EMIT LMCNotifyCPP::get().storeLocationToDatabase(path, pos);
        else
            qDebug() << "No usable position in" << path << "of" << lat << lon;
        setExifGPS(fmt.analyzeGPS(latRef, lat, lonRef, lon));
    }

    if(!dateText.isEmpty())
        setExifDateTimeOriginal(fmt.analyzeDateTimeOriginal(dateText, offsetText));

    QStringList keywords;
    QString city, country;
    try {
        const Exiv2::IptcData iptc = image->iptcData();
        for(const Exiv2::Iptcdatum &d : iptc) {
            const std::string key = d.key();
            // a repeatable record: every keyword counts, in the stored order
            if(key == "Iptc.Application2.Keywords")
                keywords << valueText(d);
            else if(key == "Iptc.Application2.City")
                city = valueText(d);
            else if(key == "Iptc.Application2.CountryName")
                country = valueText(d);
            else if(key == "Iptc.Application2.Copyright")
                setIptcCopyright(valueText(d));
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read iptc metadata:" << e.what();
        return false;
    }

    setIptcKeywords(keywords.join(QStringLiteral(", ")));
    if(!city.isEmpty() && !country.isEmpty())
        setIptcLocation(city + QStringLiteral(", ") + country);
    else
        setIptcLocation(city.isEmpty() ? country : city);

    return true;
}
