#pragma once

#include <QString>

// The SQLite driver and the named connections to the databases of the data folder.
// Below the start-up handler, so that its steps (validation, migrations, backups)
// reach them without reaching back up into it.
class LMCDatabaseConnections {

public:
    // The SQLite driver to use, empty when there is none.
    static QString sqliteDriver();

    // "settings" when it is not set up yet; "shortcuts", "location" and "contextmenu"
    // made anew, pointing at the files of the data folder.
    static void setup();
};
