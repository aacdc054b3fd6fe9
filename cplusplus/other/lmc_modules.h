#pragma once

#include <QString>

// The parts of the back end that need a library the start does not live in modules
// beside the program (<name>.so), each loaded the first time it is asked for, so that
// the dynamic linker does not map the library, and all it pulls in, at every start. A
// module registers what it offers while it is loaded (a static object in it, see
// LUMENTO_MODULE); a program or test that links a module's code directly has it
// registered from the start and loads nothing.
namespace LMCModules {

// called by a module's static registration
bool add(const QString &name, const void *offer);

// What the module offers, loaded on the first call. Null when it cannot be loaded,
// with one warning naming the module and what is lost without it (lost: "its formats
// are unavailable"); a module that failed is not tried again.
const void *offer(const QString &name, const QString &lost);

// Whether the module is registered, or its file can be found and has not failed to
// load; asks the disk only, loads nothing.
bool available(const QString &name);

// The module's file in the modules' folder; empty when it is not there.
QString file(const QString &name);

// The folder modules are loaded from: beside the program, unless a test that runs
// from elsewhere in the build tree names the folder that holds them. Never a folder
// the program was built in: an installed copy must not load what lies there now.
void setFolder(const QString &folder);
QString folder();

} // namespace LMCModules

// The offer of a module, as the type the module registered.
template<typename Offer>
const Offer *lmcModule(const QString &name, const QString &lost) {
    return static_cast<const Offer *>(LMCModules::offer(name, lost));
}

#define LUMENTO_MODULE(id, name, offer) \
    namespace { \
    [[maybe_unused]] const bool lumentoModuleRegistered_##id = LMCModules::add(QStringLiteral(name), &(offer)); \
    }
