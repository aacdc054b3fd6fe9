#pragma once

#include <QObject>
#include <QString>

// The image services for the back end and, through its facade, for QML. It holds
// what is used so far: the pixel density and the kind tests of the image view.
class LMCScriptsImages : public QObject {

    Q_OBJECT

public:
    static LMCScriptsImages &get();

    LMCScriptsImages(const LMCScriptsImages &) = delete;
    LMCScriptsImages &operator=(const LMCScriptsImages &) = delete;

    // The application's device pixel ratio as the GUI application reports it (the
    // highest of all screens); the screen name is not used. 1.0 without a GUI application.
    double getPixelDensity(QString modelName);

    // More than one frame in a format that animates, judged from the file's content;
    // false for single frames and unreadable files.
    bool isItAnimated(QString path);
    // By suffix, in any case: "svg" or "svgz".
    bool isSVG(QString path);

private:
    LMCScriptsImages();
};
