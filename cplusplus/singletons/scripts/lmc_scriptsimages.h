#pragma once

#include <QCache>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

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

    // The graphics back end's largest texture side; 0 when unknown.
    int getMaxTextureLimit();

    // motion photos and photo spheres
    // 0 none, 1 a live photo's video beside it (".mov" or ".MOV"), 2 a motion photo
    // marked "MotionPhoto", 3 an older one marked "MicroVideo"
    int isMotionPhoto(QString path);
    // The embedded MP4 written below the cache folder; empty when there is none. An
    // earlier extract is reused while it is not older than the photo.
    QString extractMotionPhoto(QString path);
    bool isPhotoSphere(QString path);
    // The texture to show for the sphere: a copy padded to the full panorama (scaled
    // into the texture limit), or path itself when nothing is to pad or it cannot be.
    QString prepareSphereFile(QString path);

    // What a decode found out about the file; called on the decoding threads.
    // animatedLearned follows when that changes the answer of isItAnimated.
    void recordFrameCount(const QString &path, int frames);

Q_SIGNALS:
    void animatedLearned(QString path, bool animated);

private:
    LMCScriptsImages();

    // motion photos and photo spheres
    friend class TestScriptsImagesMotion;
    // the padding with the limits given: texture side (0 unknown) and bytes
    QString prepareSphereFile(const QString &path, int textureLimit, qint64 allocationLimit);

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
