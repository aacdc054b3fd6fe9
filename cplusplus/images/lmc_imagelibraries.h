#pragma once

#include <QByteArray>

// ImageMagick needs one global initialisation before its first use (DevIL runs in a
// decoder program of its own). The plug-in asks the library for its coders when the image handler creates
// it, so start-up initialises before anything creates the handler: ImageMagick with
// our policy and limits. The plug-in asks for it too, so a handler created earlier
// (a console mode, a test) never meets a library without our policy.
class LMCImageLibraries {

public:
    // Initialises ImageMagick once per process. Safe from any thread: a caller that
    // comes while the initialisation runs waits for it to finish.
    static void ensureInitialised();

    // True once it is ready; false while not yet asked or after ImageMagick failed,
    // which includes a policy of ours that could not be installed.
    static bool isInitialised();

    // The ImageMagick policy the program installs (a resource).
    static QByteArray magickPolicy();
};
