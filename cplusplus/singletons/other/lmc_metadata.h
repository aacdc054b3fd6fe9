#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

class QTimer;

// The Exif and IPTC metadata of the file the main view shows, for the metadata panels.
// Read half a second after the current index last changed, so that flicking through
// a folder does not open every file on the way, and on a thread of its own: only the
// answer to the latest request is taken. The object itself lives on the GUI thread.
class LMCMetaData : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCMetaData)
    QML_SINGLETON

    Q_PROPERTY(bool validFile READ getValidFile WRITE setValidFile NOTIFY validFileChanged)
    Q_PROPERTY(qint64 fileSize READ getFileSize WRITE setFileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(QString exifMake READ getExifMake WRITE setExifMake NOTIFY exifMakeChanged)
    Q_PROPERTY(QString exifModel READ getExifModel WRITE setExifModel NOTIFY exifModelChanged)
    Q_PROPERTY(QString exifSoftware READ getExifSoftware WRITE setExifSoftware NOTIFY exifSoftwareChanged)
    Q_PROPERTY(QString exifDateTimeOriginal READ getExifDateTimeOriginal WRITE setExifDateTimeOriginal NOTIFY exifDateTimeOriginalChanged)
    Q_PROPERTY(QString exifExposureTime READ getExifExposureTime WRITE setExifExposureTime NOTIFY exifExposureTimeChanged)
    Q_PROPERTY(QString exifFlash READ getExifFlash WRITE setExifFlash NOTIFY exifFlashChanged)
    Q_PROPERTY(QString exifISOSpeedRatings READ getExifISOSpeedRatings WRITE setExifISOSpeedRatings NOTIFY exifISOSpeedRatingsChanged)
    Q_PROPERTY(QString exifSceneCaptureType READ getExifSceneCaptureType WRITE setExifSceneCaptureType NOTIFY exifSceneCaptureTypeChanged)
    Q_PROPERTY(QString exifFocalLength READ getExifFocalLength WRITE setExifFocalLength NOTIFY exifFocalLengthChanged)
    Q_PROPERTY(QString exifFNumber READ getExifFNumber WRITE setExifFNumber NOTIFY exifFNumberChanged)
    Q_PROPERTY(QString exifLightSource READ getExifLightSource WRITE setExifLightSource NOTIFY exifLightSourceChanged)
    Q_PROPERTY(QString exifPixelXDimension READ getExifPixelXDimension WRITE setExifPixelXDimension NOTIFY exifPixelXDimensionChanged)
    Q_PROPERTY(QString exifPixelYDimension READ getExifPixelYDimension WRITE setExifPixelYDimension NOTIFY exifPixelYDimensionChanged)
    Q_PROPERTY(QString exifGPS READ getExifGPS WRITE setExifGPS NOTIFY exifGPSChanged)
    Q_PROPERTY(QString iptcKeywords READ getIptcKeywords WRITE setIptcKeywords NOTIFY iptcKeywordsChanged)
    Q_PROPERTY(QString iptcLocation READ getIptcLocation WRITE setIptcLocation NOTIFY iptcLocationChanged)
    Q_PROPERTY(QString iptcCopyright READ getIptcCopyright WRITE setIptcCopyright NOTIFY iptcCopyrightChanged)

public:
    explicit LMCMetaData(QObject *parent = nullptr);
    ~LMCMetaData() override;

    Q_INVOKABLE void forceUpdateMetadata() { updateMetadata(); }

    // What the map of LMCMetadataCPP carries: fileSize and the 17 texts.
    QVariantMap toMap() const;

    bool getValidFile() const { return m_validFile; }
    void setValidFile(bool val);
    qint64 getFileSize() const { return m_fileSize; }
    void setFileSize(qint64 val);

    QString getExifMake() const { return m_exifMake; }
    void setExifMake(const QString &val) { setText(m_exifMake, val, &LMCMetaData::exifMakeChanged); }
    QString getExifModel() const { return m_exifModel; }
    void setExifModel(const QString &val) { setText(m_exifModel, val, &LMCMetaData::exifModelChanged); }
    QString getExifSoftware() const { return m_exifSoftware; }
    void setExifSoftware(const QString &val) { setText(m_exifSoftware, val, &LMCMetaData::exifSoftwareChanged); }
    QString getExifDateTimeOriginal() const { return m_exifDateTimeOriginal; }
    void setExifDateTimeOriginal(const QString &val) { setText(m_exifDateTimeOriginal, val, &LMCMetaData::exifDateTimeOriginalChanged); }
    QString getExifExposureTime() const { return m_exifExposureTime; }
    void setExifExposureTime(const QString &val) { setText(m_exifExposureTime, val, &LMCMetaData::exifExposureTimeChanged); }
    QString getExifFlash() const { return m_exifFlash; }
    void setExifFlash(const QString &val) { setText(m_exifFlash, val, &LMCMetaData::exifFlashChanged); }
    QString getExifISOSpeedRatings() const { return m_exifISOSpeedRatings; }
    void setExifISOSpeedRatings(const QString &val) { setText(m_exifISOSpeedRatings, val, &LMCMetaData::exifISOSpeedRatingsChanged); }
    QString getExifSceneCaptureType() const { return m_exifSceneCaptureType; }
    void setExifSceneCaptureType(const QString &val) { setText(m_exifSceneCaptureType, val, &LMCMetaData::exifSceneCaptureTypeChanged); }
    QString getExifFocalLength() const { return m_exifFocalLength; }
    void setExifFocalLength(const QString &val) { setText(m_exifFocalLength, val, &LMCMetaData::exifFocalLengthChanged); }
    QString getExifFNumber() const { return m_exifFNumber; }
    void setExifFNumber(const QString &val) { setText(m_exifFNumber, val, &LMCMetaData::exifFNumberChanged); }
    QString getExifLightSource() const { return m_exifLightSource; }
    void setExifLightSource(const QString &val) { setText(m_exifLightSource, val, &LMCMetaData::exifLightSourceChanged); }
    QString getExifPixelXDimension() const { return m_exifPixelXDimension; }
    void setExifPixelXDimension(const QString &val) { setText(m_exifPixelXDimension, val, &LMCMetaData::exifPixelXDimensionChanged); }
    QString getExifPixelYDimension() const { return m_exifPixelYDimension; }
    void setExifPixelYDimension(const QString &val) { setText(m_exifPixelYDimension, val, &LMCMetaData::exifPixelYDimensionChanged); }
    QString getExifGPS() const { return m_exifGPS; }
    void setExifGPS(const QString &val) { setText(m_exifGPS, val, &LMCMetaData::exifGPSChanged); }
    QString getIptcKeywords() const { return m_iptcKeywords; }
    void setIptcKeywords(const QString &val) { setText(m_iptcKeywords, val, &LMCMetaData::iptcKeywordsChanged); }
    QString getIptcLocation() const { return m_iptcLocation; }
    void setIptcLocation(const QString &val) { setText(m_iptcLocation, val, &LMCMetaData::iptcLocationChanged); }
    QString getIptcCopyright() const { return m_iptcCopyright; }
    void setIptcCopyright(const QString &val) { setText(m_iptcCopyright, val, &LMCMetaData::iptcCopyrightChanged); }

public Q_SLOTS:
    void updateMetadata();

Q_SIGNALS:
    void validFileChanged();
    void fileSizeChanged();
    void exifMakeChanged();
    void exifModelChanged();
    void exifSoftwareChanged();
    void exifDateTimeOriginalChanged();
    void exifExposureTimeChanged();
    void exifFlashChanged();
    void exifISOSpeedRatingsChanged();
    void exifSceneCaptureTypeChanged();
    void exifFocalLengthChanged();
    void exifFNumberChanged();
    void exifLightSourceChanged();
    void exifPixelXDimensionChanged();
    void exifPixelYDimensionChanged();
    void exifGPSChanged();
    void iptcKeywordsChanged();
    void iptcLocationChanged();
    void iptcCopyrightChanged();

private:
    // the 17 texts, in the order of fields()
    enum Text {
        TextExifMake,
        TextExifModel,
        TextExifSoftware,
        TextExifDateTimeOriginal,
        TextExifExposureTime,
        TextExifFlash,
        TextExifISOSpeedRatings,
        TextExifSceneCaptureType,
        TextExifFocalLength,
        TextExifFNumber,
        TextExifLightSource,
        TextExifPixelXDimension,
        TextExifPixelYDimension,
        TextExifGPS,
        TextIptcKeywords,
        TextIptcLocation,
        TextIptcCopyright,
        textCount
    };
    using Texts = std::array<QString, textCount>;
    struct Field {
        const char *name;
        QString LMCMetaData::*member;
        void (LMCMetaData::*changed)();
    };
    static const std::array<Field, textCount> &fields();

    // what a read of one file found, made off the GUI thread
    struct Answer {
        bool exists = false;
        qint64 size = 0;
        Texts texts;
        // a usable GPS position, for the location cache
        std::optional<QPointF> position;
    };
    static Answer readPath(const QString &path);
    // Fills the texts from the file at path (a container already resolved); false
    // when Exiv2 cannot give what is needed, with the texts read so far kept.
    static bool readFile(const QString &path, Answer &answer);
    void take(const QString &path, const Answer &answer);

    void setText(QString &member, const QString &val, void (LMCMetaData::*changed)());
    void setTexts(const Texts &texts);

    QTimer *m_delay;
    // its own pool: a read never waits behind image loading, and the object can be
    // made anew in a forked test process, where a shared pool's threads are gone
    QThreadPool m_reader;
    // counts the reads asked for: an answer to an earlier one is dropped
    quint64 m_request = 0;

    bool m_validFile = true;
    qint64 m_fileSize = 0;
    QString m_exifMake;
    QString m_exifModel;
    QString m_exifSoftware;
    QString m_exifDateTimeOriginal;
    QString m_exifExposureTime;
    QString m_exifFlash;
    QString m_exifISOSpeedRatings;
    QString m_exifSceneCaptureType;
    QString m_exifFocalLength;
    QString m_exifFNumber;
    QString m_exifLightSource;
    QString m_exifPixelXDimension;
    QString m_exifPixelYDimension;
    QString m_exifGPS;
    QString m_iptcKeywords;
    QString m_iptcLocation;
    QString m_iptcCopyright;
};
