#pragma once

#include <QCache>
#include <QMutex>
#include <QObject>
#include <QString>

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

    // What a decode found out about the file; called on the decoding threads.
    // animatedLearned follows when that changes the answer of isItAnimated.
    void recordFrameCount(const QString &path, int frames);

Q_SIGNALS:
    void animatedLearned(QString path, bool animated);

private:
    LMCScriptsImages();

    static bool animatedBySuffix(const QString &path);

    QMutex m_framesLock;
    // path -> frame count; bounded, the least recently asked go first
    QCache<QString, int> m_frames;
};
