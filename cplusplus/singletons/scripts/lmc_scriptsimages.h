#pragma once

#include <QObject>
#include <QString>

// The image services of Image loading (subsystem 3) for the back end and, through its
// facade, for QML.
//
// This file holds only what is used so far: get() and getPixelDensity,
// asked by the shared UI state. Image loading completes it.
class LMCScriptsImages : public QObject {

    Q_OBJECT

public:
    static LMCScriptsImages &get();

    LMCScriptsImages(const LMCScriptsImages &) = delete;
    LMCScriptsImages &operator=(const LMCScriptsImages &) = delete;

    // The application's device pixel ratio as the GUI application reports it (the
    // highest of all screens); the screen name is not used. 1.0 without a GUI application.
    double getPixelDensity(QString modelName);

private:
    LMCScriptsImages();
};
