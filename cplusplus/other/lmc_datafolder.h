#pragma once

#include <QStringList>

// The data folder as a first start (or a reset) leaves it. Apart from the start-up
// handler, so that the configuration service that resets it does not reach into the
// handler, which itself calls that service for the console modes.
class LMCDataFolder {

public:
    // The data folder and its configuration, data and cache folders are the user's
    // alone (0700): made so when missing, closed when they were left open.
    static void close();

    // Every database replaced by its template, the thumbnail folders made, the image
    // plug-in settings emptied. Returns what could not be reset, in words ("the
    // shortcuts"); that part is left as it was.
    static QStringList setupFresh();
};
