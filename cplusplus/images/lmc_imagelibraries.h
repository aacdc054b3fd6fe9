#pragma once

#include <QByteArray>

// ImageMagick and DevIL need one global initialisation before their first use. The
// first image does not need either, so it never runs at start-up: once its first frame
// is on screen the program asks for it if a registered plug-in needs it, and whatever
// decodes through these libraries asks for it before it does.
class LMCImageLibraries {

public:
    // Initialises both libraries once per process. Safe from any thread: a caller that
    // comes while the initialisation runs waits for it to finish.
    static void ensureInitialised();

    // True once both are ready; false while not yet asked or after ImageMagick failed,
    // which includes a policy of ours that could not be installed.
    static bool isInitialised();

    // The ImageMagick policy the program installs (a resource).
    static QByteArray magickPolicy();

    // Whether a registered image plug-in decodes through either library. GUI thread:
    // it asks the image handler.
    static bool isNeeded();
};
