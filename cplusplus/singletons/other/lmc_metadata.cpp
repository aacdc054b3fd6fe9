/*
 * Keeps a set of EXIF, IPTC and size values in step with the file current in the main view.
 * Signals from the mirror restart a timer; when it runs out, updateMetadata looks up the current
 * entry and hands its path to a one-thread pool. There readPath and readFile fill an Answer
 * without touching the object, and a watcher brings it back to the object's own thread, where take
 * copies it into the members and sends the set out as a map. A request number shared by
 * updateMetadata and its callbacks drops answers that were overtaken.
 */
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
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <sstream>

namespace {

// The raw value as the value itself writes it (rationals as n/d, components separated
// by spaces), not Exiv2's interpreted print form: the formatters expect this.
QString valueText(const Exiv2::Metadatum &datum) {
    // An f-number stored as 28 over 10 comes out as "28/10", where the print form would read F2.8;
    // a latitude comes out as its rationals in one string.
    std::ostringstream os;
    os << datum.value();
    return QString::fromStdString(os.str());
}

} // namespace

LMCMetaData::LMCMetaData(QObject *parent) : QObject(parent) {

    LMCExiv2::initialise();

    // one read at a time; the latest is the one that counts
    m_reader.setMaxThreadCount(1);

    m_delay = new QTimer(this);
    // Changes at 0, 200 and 400 ms give a single timeout at 900 ms, since each start begins the
    // wait anew.
    m_delay->setInterval(500);
    m_delay->setSingleShot(true);
    connect(m_delay, &QTimer::timeout, this, &LMCMetaData::updateMetadata);

    // A burst of changes restarts the delay and ends in one read. The file is watched
    // too: a new folder shown at the same index changes the file but not the index.
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    // QTimer::start also has a form that takes an interval; the empty overload picks the one that
    // restarts with the interval set above.
    connect(&mirror, &LMCFileFolderModelCPP::currentIndexChanged, m_delay, qOverload<>(&QTimer::start));
    connect(&mirror, &LMCFileFolderModelCPP::currentFileChanged, m_delay, qOverload<>(&QTimer::start));
    // the index can come before the listing it points into
    connect(&mirror, &LMCFileFolderModelCPP::entriesMainViewChanged, m_delay, qOverload<>(&QTimer::start));
    // made when a panel first asks for it, which can be after the start-up file was shown
    if(mirror.getCurrentIndex() >= 0)
        m_delay->start();
}

LMCMetaData::~LMCMetaData() {
    // reads not begun are of no use; the one running ends before its watcher goes
    m_reader.clear();
    // The queue is emptied first, or this wait would last through the reads still waiting in it as
    // well.
    m_reader.waitForDone();
}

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

// The member and its signal come as a pair, so one comparison serves all the text properties. The
// value is stored before the signal goes out, so a slot that reads the property back gets the new
// one.
void LMCMetaData::setText(QString &member, const QString &val, void (LMCMetaData::*changed)()) {
    if(val == member)
        return;
    member = val;
    Q_EMIT(this->*changed)();
}

// The row order is a contract: setTexts pairs row i with texts[i], and readFile fills texts by the
// Text... constants. exifMake is row 0, so TextExifMake must be 0 too; a row added or moved here
// needs the same change there. The names double as the keys of the map.
const std::array<LMCMetaData::Field, LMCMetaData::textCount> &LMCMetaData::fields() {
    static const std::array<Field, textCount> table{{
        {"exifMake", &LMCMetaData::m_exifMake, &LMCMetaData::exifMakeChanged},
        {"exifModel", &LMCMetaData::m_exifModel, &LMCMetaData::exifModelChanged},
        {"exifSoftware", &LMCMetaData::m_exifSoftware, &LMCMetaData::exifSoftwareChanged},
        {"exifDateTimeOriginal", &LMCMetaData::m_exifDateTimeOriginal, &LMCMetaData::exifDateTimeOriginalChanged},
        {"exifExposureTime", &LMCMetaData::m_exifExposureTime, &LMCMetaData::exifExposureTimeChanged},
        {"exifFlash", &LMCMetaData::m_exifFlash, &LMCMetaData::exifFlashChanged},
        {"exifISOSpeedRatings", &LMCMetaData::m_exifISOSpeedRatings, &LMCMetaData::exifISOSpeedRatingsChanged},
        {"exifSceneCaptureType", &LMCMetaData::m_exifSceneCaptureType, &LMCMetaData::exifSceneCaptureTypeChanged},
        {"exifFocalLength", &LMCMetaData::m_exifFocalLength, &LMCMetaData::exifFocalLengthChanged},
        {"exifFNumber", &LMCMetaData::m_exifFNumber, &LMCMetaData::exifFNumberChanged},
        {"exifLightSource", &LMCMetaData::m_exifLightSource, &LMCMetaData::exifLightSourceChanged},
        {"exifPixelXDimension", &LMCMetaData::m_exifPixelXDimension, &LMCMetaData::exifPixelXDimensionChanged},
        {"exifPixelYDimension", &LMCMetaData::m_exifPixelYDimension, &LMCMetaData::exifPixelYDimensionChanged},
        {"exifGPS", &LMCMetaData::m_exifGPS, &LMCMetaData::exifGPSChanged},
        {"iptcKeywords", &LMCMetaData::m_iptcKeywords, &LMCMetaData::iptcKeywordsChanged},
        {"iptcLocation", &LMCMetaData::m_iptcLocation, &LMCMetaData::iptcLocationChanged},
        {"iptcCopyright", &LMCMetaData::m_iptcCopyright, &LMCMetaData::iptcCopyrightChanged},
    }};
    return table;
}

// An empty Texts clears every text property, and those that were empty already send no signal.
void LMCMetaData::setTexts(const Texts &texts) {
    for(std::size_t i = 0; i < textCount; ++i)
        setText(this->*fields()[i].member, texts[i], fields()[i].changed);
}

// Reads the members as they stand, so callers run the setters first.
QVariantMap LMCMetaData::toMap() const {
    QVariantMap map{{QStringLiteral("fileSize"), m_fileSize}};
    for(const Field &f : fields())
        map.insert(QLatin1String(f.name), this->*f.member);
    return map;
}

// The number goes up even when there turns out to be nothing to read, so an answer still on its
// way cannot refill the cleared properties. If request 5 starts while 4 is being read, 4 no longer
// matches m_request and is dropped.
void LMCMetaData::updateMetadata() {

    // whatever answer is still out is for a file no longer asked about
    const quint64 request = ++m_request;

    const LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    const int index = mirror.getCurrentIndex();
    const QStringList entries = mirror.getEntriesMainView();
    // Index and list are fetched separately and may not fit each other yet: index 7 with 5 entries
    // is treated as no file, and the later change of the list starts the delay again.
    if(index < 0 || index >= entries.size() || entries.at(index).isEmpty()) {
        setTexts({});
        if(index >= 0 && index < entries.size()) {
            setValidFile(true);
            setFileSize(0);
        }
        Q_EMIT LMCMetadataCPP::get().metadataUpdatedMap(toMap());
        return;
    }

    // a document page or an archive member is described by its container
    const QString path = LMCHelper::getArchiveFileFromPath(LMCHelper::getPDFFileFromPath(entries.at(index)));

    // the file is opened on the reader thread: a slow disk or a large file must not stop the window
    auto *watcher = new QFutureWatcher<Answer>(this);
    // Connected before the future is set, so that a read that ends at once is not missed. With
    // this as the context the slot runs on the object's thread, where the members may be changed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, path]() {
        watcher->deleteLater();
        if(request == m_request)
            take(path, watcher->result());
    });
    // The job captures the path alone and hands everything back by value, so it shares no members
    // with the object's thread.
    watcher->setFuture(QtConcurrent::run(&m_reader, [path]() { return readPath(path); }));
}

// The path is that of the container, so a position found for an archive or document is stored
// under the container's file.
void LMCMetaData::take(const QString &path, const Answer &answer) {
    if(!answer.exists) {
        qWarning() << "ERROR: File does not exist:" << path;
        setTexts({});
        setValidFile(false);
    } else {
        setValidFile(true);
        setFileSize(answer.size);
        setTexts(answer.texts);
        if(answer.position.has_value())
            Q_EMIT LMCNotifyCPP::get().storeLocationToDatabase(path, *answer.position);
    }
    // also after a read that stopped early, so that no listener keeps the last file's values
    Q_EMIT LMCMetadataCPP::get().metadataUpdatedMap(toMap());
}

// The result of readFile is not needed here: a file that exists but has no readable metadata still
// counts as valid, with its size and empty texts.
LMCMetaData::Answer LMCMetaData::readPath(const QString &path) {
    Answer answer;
    const QFileInfo info(path);
    answer.exists = info.exists();
    if(!answer.exists)
        return answer;
    answer.size = info.size();
    readFile(path, answer);
    return answer;
}

// Fills the answer step by step and returns false when a step fails; what was filled before that
// stays in it and is shown.
bool LMCMetaData::readFile(const QString &path, Answer &answer) {

    // The AutoPtr owns the image and frees it on every way out of this method.
    Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(path);
    if(image.get() == nullptr)
        return false;

    LMCScriptsMetaData &fmt = LMCScriptsMetaData::get();

    // These values arrive under separate keys in whatever order the file holds them, so they are
    // collected first and combined after the loop.
    QString dateText, offsetText, latRef, lat, lonRef, lon;
    try {
        const Exiv2::ExifData exif = image->exifData();
        // Each match assigns, so if a key occurs twice the later entry wins.
        for(const Exiv2::Exifdatum &d : exif) {
            const std::string key = d.key();
            if(key == "Exif.Image.Make")
                answer.texts[TextExifMake] = valueText(d);
            else if(key == "Exif.Image.Model")
                answer.texts[TextExifModel] = valueText(d);
            else if(key == "Exif.Image.Software")
                answer.texts[TextExifSoftware] = valueText(d);
            else if(key == "Exif.Photo.DateTimeOriginal")
                dateText = valueText(d);
            else if(key == "Exif.Photo.OffsetTimeOriginal")
                offsetText = valueText(d);
            else if(key == "Exif.Photo.ExposureTime")
                answer.texts[TextExifExposureTime] = fmt.analyzeExposureTime(valueText(d));
            else if(key == "Exif.Photo.Flash")
                answer.texts[TextExifFlash] = fmt.analyzeFlash(valueText(d));
            else if(key == "Exif.Photo.ISOSpeedRatings")
                answer.texts[TextExifISOSpeedRatings] = valueText(d);
            else if(key == "Exif.Photo.SceneCaptureType")
                answer.texts[TextExifSceneCaptureType] = fmt.analyzeSceneCaptureType(valueText(d));
            else if(key == "Exif.Photo.FocalLength")
                answer.texts[TextExifFocalLength] = fmt.analyzeFocalLength(valueText(d));
            else if(key == "Exif.Photo.FNumber")
                answer.texts[TextExifFNumber] = fmt.analyzeFNumber(valueText(d));
            else if(key == "Exif.Photo.LightSource")
                answer.texts[TextExifLightSource] = fmt.analyzeLightSource(valueText(d));
            else if(key == "Exif.Photo.PixelXDimension")
                answer.texts[TextExifPixelXDimension] = valueText(d);
            else if(key == "Exif.Photo.PixelYDimension")
                answer.texts[TextExifPixelYDimension] = valueText(d);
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
        // Leaves before the position, the date and the IPTC part, but keeps the texts already
        // taken.
        return false;
    }

    // Both coordinates are needed; a missing hemisphere reference is passed on as an empty string.
    if(!lat.isEmpty() && !lon.isEmpty()) {
        const QPointF pos = fmt.convertGPSToDecimal(latRef, lat, lonRef, lon);
        if(LMCLocation::isValidPosition(pos))
            answer.position = pos;
        else
            qDebug() << "No usable position in" << path << "of" << lat << lon;
        // The text is set even when the position was rejected; only an accepted position reaches
        // the location database through take.
        answer.texts[TextExifGPS] = fmt.analyzeGPS(latRef, lat, lonRef, lon);
    }

    // The offset is optional and is empty when the file has no such tag.
    if(!dateText.isEmpty())
        answer.texts[TextExifDateTimeOriginal] = fmt.analyzeDateTimeOriginal(dateText, offsetText);

    QStringList keywords;
    QString city, country;
    // A separate try, so that a failure in the IPTC part leaves the EXIF values above in place.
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
                answer.texts[TextIptcCopyright] = valueText(d);
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read iptc metadata:" << e.what();
        return false;
    }

    // Keywords "sea" and "boat" become "sea, boat"; without keywords the text is empty.
    answer.texts[TextIptcKeywords] = keywords.join(QStringLiteral(", "));
    // The comma appears only between two parts: "Paris, France" with both, "Paris" or "France"
    // with one, and an empty text with neither.
    if(!city.isEmpty() && !country.isEmpty())
        answer.texts[TextIptcLocation] = city + QStringLiteral(", ") + country;
    else
        answer.texts[TextIptcLocation] = city.isEmpty() ? country : city;

    return true;
}
