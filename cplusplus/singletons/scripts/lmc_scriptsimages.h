#pragma once

#include <QCache>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The image services for the back end and, through its facade, for QML. It holds
// what is used so far: the pixel density, the kind tests of the image view and the
// removal of a file's thumbnails.
class LMCScriptsImages : public QObject {

    Q_OBJECT

public:
    static LMCScriptsImages &get();

    LMCScriptsImages(const LMCScriptsImages &) = delete;
    LMCScriptsImages &operator=(const LMCScriptsImages &) = delete;

    // The application's device pixel ratio as the GUI application reports it (the
    // highest of all screens); the screen name is not used. 1.0 without a GUI application.
    double getPixelDensity(QString modelName);

    // More than one frame, as the last decode of the file found; until a decode has
    // looked, whether its suffix names a format made for animation (GIF, MNG). The
    // file is never opened here: the view asks on the GUI thread for every file.
    bool isItAnimated(QString path);
    // By suffix, in any case: "svg" or "svgz".
    bool isSVG(QString path);

    // Deletes the file's cached thumbnails in every size and its failure entry, so
    // that the next request makes them anew. Nothing is reported.
    void removeThumbnailFor(QString path);

    // A document by its enabled suffix or complete suffix for "pdf", else by its
    // MIME type (name and content).
    bool isPDFDocument(QString path);

    // An archive by its enabled suffix or complete suffix for "libarchive", else by
    // its MIME type unless skipMimeTypeCheck (member names are no files on disk).
    bool isArchive(QString path, bool skipMimeTypeCheck);

    // The archive's image members (regular files only) in natural order, from the
    // cache when the archive, the sort direction and the member limit are unchanged.
    // An empty cacheKey is built from the path. Safe on any thread.
    QStringList listArchiveContentWithoutThread(QString path, QString cacheKey);

    // Turns a decoded image upright by the file's Exif orientation (fast, exact
    // quarter turns and mirrors); the colour space stays. Safe on any thread.
    void applyExifOrientation(QString path, QImage &img);

    // star ratings and bar codes
    // Whether a rating can be stored in the file: Exiv2 reads it and can write XMP
    // into its type.
    bool canHaveStarRating(QString path);
    // 0 to 5 stars from the file's Exif, else its XMP; 0 when it has none or cannot
    // be read. Safe on any thread.
    int getStarRating(QString path);
    // Stores the stars (0 removes the rating) in the file's Exif and XMP. True when
    // the file now holds them; on a failure the file is left as it was.
    bool setStarRating(int star, QString path);
    // Each bar or QR code in the file's image (at most ten): its text, its top-left
    // corner and its size as a point, in pixels of the full-size image.
    QVariantList getZXingData(QString path);
    // The same for an image at hand.
    QVariantList getZXingData(const QImage &img);

    // What a decode found out about the file; called on the decoding threads.
    // animatedLearned follows when that changes the answer of isItAnimated.
    void recordFrameCount(const QString &path, int frames);

Q_SIGNALS:
    void animatedLearned(QString path, bool animated);

private:
    LMCScriptsImages();

    static bool animatedBySuffix(const QString &path);
    static QString archiveCacheKey(const QString &path);

    // guards m_archiveContent, which listings on several threads fill
    QMutex m_archiveMutex;
    // cache key -> member list; emptied when the enabled formats change
    QMap<QString, QStringList> m_archiveContent;

    QMutex m_framesLock;
    // path -> frame count; bounded, the least recently asked go first
    QCache<QString, int> m_frames;
};
