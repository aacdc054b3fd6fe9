#pragma once

#include <QCache>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QSize>
#include <QStringList>
#include <QVariantList>

#include <atomic>

class QQuickWindow;

// The image services for the back end and, through its facade, for QML: what kind
// of content a file holds, MIME names, small conversions and jobs on image files.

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
    // looked, whether its suffix names a format made for animation (GIF, MNG) and it
    // does not begin as an SVG. Only the first kilobyte of a file so named is read:
    // the view asks on the GUI thread for every file.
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

    // The same test for the formats of the "video" plug-in.
    bool isQtVideo(QString path);
    // There is no mpv back end here: always false.
    bool isMpvVideo(QString path);
    // By suffix, in any case: cbt, cbr, cbz or cb7.
    bool isComicBook(QString path);
    // None of the other kinds, tried in this order: video, document, archive,
    // animation (by content: the file is read when no decode has counted its
    // frames), SVG. Motion photos and photo spheres are normal images.
    bool isNormalImage(QString path);

    // Whether the file's picture has an alpha channel: as its last decode found,
    // else as its header says. False for opaque and unreadable files.
    bool supportsTransparency(QString path);
    // What a decode found; called on the decoding threads.
    void recordAlphaChannel(const QString &path, bool hasAlpha);

    // The MIME type's name by the file's name and content, e.g. "image/jpeg".
    QString getMimetypeForFile(QString path);
    // The MIME type's description, else the loading plug-ins' name for the file's format.
    QString getNameFromMimetype(QString mimetype, QString filename);

    // The largest texture side the graphics back end takes: as the window's scene
    // graph reported it, else found once by a probe on the GUI thread; 0 while unknown
    // (no OpenGL, or asked first on another thread).
    int getMaxTextureLimit();
    // The limit as far as it is known, without a probe: 0 until the scene graph (or an
    // earlier probe) told it. For what only needs a bound, such as icons drawn at start.
    int knownMaxTextureLimit() const { return m_maxTextureSize.load(); }
    // The window's scene graph tells its limit from its own context once it has one,
    // so a start needs no probe context of its own before the first frame.
    void followSceneGraph(QQuickWindow *window);
    // The followed window's first frame is on screen; what the first image does not
    // need is built after it.
    bool firstFrameShown() const { return m_firstFrameShown; }

    // "mm:ss", minutes unbounded: 3600 gives "60:00".
    QString convertSecondsToPosition(int seconds);

    // The file as PNG in Base64, at most 64 pixels a side (aspect kept); GUI thread only.
    QString loadIconAndConvertToBase64(QString filename);
    // The file decoded at the requested size as PNG in Base64; empty when not decoded.
    QString loadImageAndConvertToBase64(QString filename, QSize sze);
    // "file:" and the first hicolor application icon for the program name in the
    // theme search folders (32, 22, 24 pixels; PNG before SVG), else empty.
    QString getIconPathFromTheme(QString binary);

    // What became of a frame save; a failure says why, for the user.
    struct FrameSave {
        enum Outcome { Saved, Cancelled, Failed };
        Outcome outcome = Failed;
        QString reason;
    };
    // Saves one frame (0 the first) of an animation where the user chooses: PNG when
    // it has alpha, else JPEG. A frame that cannot be read fails before any dialog.
    // GUI thread.
    FrameSave saveFrame(QString path, int frameNumber);
    // The same, true only when the frame was written.
    bool extractFrameAndSave(QString path, int frameNumber);

    // The archive's image members (regular files only) in natural order, from the
    // cache when the archive, the sort direction and the member limit are unchanged.
    // An empty cacheKey is built from the path. Safe on any thread.
    QStringList listArchiveContentWithoutThread(QString path, QString cacheKey);

    // archives and documents
    // Answers at once; the listing follows as one haveArchiveContentFor per call, from
    // the cache on this thread or from a pool worker. A call while the same listing
    // runs waits 500 ms and asks again. Call it on the GUI thread.
    void listArchiveContent(QString path);
    // "member::ARC::archive" copied whole into the clipboard folder (member folders
    // kept); the file's path, or "" on failure. Members whose names would leave that
    // folder, links and members above the plug-in's size limit are refused.
    QString extractArchiveFileToTempLocation(QString path);
    // Pages of a document (or of a page path's document); 0 on failure.
    int getDocumentPageCount(QString path);
    // The same, quietly, and 0 for a blank path.
    int getNumberDocumentPages(QString path);
    // "N::PDF::document" rendered on white as "<N+1>.jpg" in the clipboard folder;
    // the file's path, or "" on failure. The rendering stays within the allocation limit.
    QString extractDocumentPageToTempLocation(QString path);
    // Where both extract operations write.
    static QString extractionFolder();

    // Turns a decoded image upright by the file's Exif orientation (fast, exact
    // quarter turns and mirrors); the colour space stays. Safe on any thread.
    void applyExifOrientation(QString path, QImage &img);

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
    // The texture of prepareSphereFile as a file URL; empty for an empty path. Built
    // by QUrl, not by prefixing "file:/": a path's first folder would read as a host.
    QUrl sphereTextureUrl(QString path);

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
    // archives and documents: the answer to listArchiveContent, from a worker thread
    void haveArchiveContentFor(QString filename, QStringList content);
    void firstFrameShownChanged();

private:
    LMCScriptsImages();

    // motion photos and photo spheres
    friend class TestScriptsImagesMotion;
    // the padding with the limits given: texture side (0 unknown) and bytes
    QString prepareSphereFile(const QString &path, int textureLimit, qint64 allocationLimit);

    static bool animatedBySuffix(const QString &path);
    static bool hasEnabledFormat(const QString &path, const QString &plugin, bool checkMimeType);
    // An SVG drawn safely into a PNG in the cache's "sphere" folder; empty on failure.
    QString drawnSphereFile(const QString &path);
    bool animatedByContent(const QString &path);
    static int probeMaxTextureSize();
    static QString archiveCacheKey(const QString &path);

    // guards m_archiveContent, which listings on several threads fill
    QMutex m_archiveMutex;
    // cache key -> member list; emptied when the enabled formats change
    QMap<QString, QStringList> m_archiveContent;
    // archives and documents: keys of listings running on a worker; under m_archiveMutex
    QStringList m_archiveLoading;

    QMutex m_framesLock;
    // path -> frame count; bounded, the least recently asked go first
    QCache<QString, int> m_frames;
    // path -> alpha channel found by the last decode; bounded like m_frames
    QCache<QString, bool> m_alpha;

    std::atomic<bool> m_textureProbed{false};
    bool m_firstFrameShown = false;
    std::atomic<int> m_maxTextureSize{0};
};
