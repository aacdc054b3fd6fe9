#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class LMCImagePlugin;

// The part of a loading plug-in that needs a heavy library. It lives in a module of
// its own beside the program (lumento_imagemodule_<key>.so), which is loaded the
// first time a file needs it, so that the dynamic linker does not map the library
// and all it pulls in at every start. The plug-in object in the core keeps the format
// tables and hands each decode to its decoder.
class LMCImageDecoder {
public:
    virtual ~LMCImageDecoder() = default;
    virtual QSize loadSize(const QString &path) = 0;
    virtual QImage loadImage(const QString &path, QSize requestedSize, QSize &fullSize, QString &errorText) = 0;
    virtual bool writeImage(const QImage &, const QString &) { return false; }
};

// What a module offers. It registers itself while it is loaded (a static object in
// the module, see LUMENTO_IMAGE_MODULE); a program or test that links a module's code
// directly has it registered from the start and loads nothing.
struct LMCImageModule {
    const char *key;
    // a decoder working for the plug-in object, which outlives it
    LMCImageDecoder *(*create)(LMCImagePlugin *plugin);
    // the version of the library as it runs
    QString (*libraryVersion)();
    // the library's one global set-up, when it has one; false when it failed
    bool (*initialise)();
};

namespace LMCImageModules {
// called by the module's static registration
bool add(const LMCImageModule *module);
}

#define LUMENTO_IMAGE_MODULE(name, module) \
    namespace { \
    [[maybe_unused]] const bool lumentoImageModuleRegistered_##name = LMCImageModules::add(&(module)); \
    }
