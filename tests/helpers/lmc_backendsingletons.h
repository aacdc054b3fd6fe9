#pragma once

#include "other/lmc_startuphandler.h"

// What main makes on the GUI thread before any worker can ask, for tests that run
// without main: on the test's main thread, once the data folder and the settings
// connection are set. The image handler is left to the tests, which prepare its
// plug-in folder first.
inline void lmcCreateThreadAffineSingletons() {
    LMCStartupHandler::createThreadAffineSingletons();
}
