#pragma once

#include <QByteArray>
#include <QString>

struct LMCImageModule;

// The heavy image libraries live in modules beside the program, loaded the first time
// a file needs one (see LMCImageDecoder). ImageMagick also needs one global
// initialisation with our policy and limits before its first use; the plug-in asks
// for it before it decodes, so no caller meets the library without our policy. DevIL
// runs in a decoder program of its own.
class LMCImageLibraries {

public:
    // Loads the ImageMagick module and initialises the library once per process.
    // Safe from any thread: a caller that comes while the initialisation runs waits.
    static void ensureInitialised();

    // True once it is ready; false while not yet asked or after ImageMagick failed,
    // which includes a missing module and a policy of ours that could not be installed.
    static bool isInitialised();
    // True once the initialisation was tried and failed.
    static bool initialisationFailed();

    // The ImageMagick policy the program installs (a resource).
    static QByteArray magickPolicy();

    // The module of a key, loaded on the first call. Null, with one warning naming
    // what is missing, when it cannot be loaded: its formats are then unavailable.
    static const LMCImageModule *module(const QString &key);

    // Whether the module is registered or its file can be found and has not failed
    // to load; asks the disk only, loads nothing.
    static bool moduleAvailable(const QString &key);

    // The module file in the modules' folder (beside the program); empty when it is not there.
    static QString moduleFile(const QString &key);

    // The version of the module's library as it runs; empty when it cannot be loaded.
    static QString libraryVersion(const QString &key);
};
