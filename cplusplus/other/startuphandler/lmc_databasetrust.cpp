#include "other/startuphandler/lmc_databasetrust.h"

#include <QDebug>

#include <mutex>
#include <sqlite3.h>

namespace {

// Qt's SQLite driver uses the same system library, so the hook reaches its
// connections too.
int distrust(sqlite3 *db, char **, const sqlite3_api_routines *) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int *>(nullptr));
    return SQLITE_OK;
}

} // namespace

bool LMCDatabaseTrust::distrustSchemas() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, []() {
        const int r = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&distrust));
        ok = r == SQLITE_OK;
        if(!ok)
            qWarning() << "Unable to make database schemas untrusted, SQLite error" << r;
    });
    return ok;
}
