#pragma once

#include <QString>

class QSqlDatabase;

// Databases made from the templates in the resources, and the version rows that tell
// the next start whether to migrate them.
namespace LMCDatabaseTemplate {

// Copies the template (":/usersettings.db", ":/shortcuts.db", ...) to file, writable by
// the owner, replacing what is there. The settings and shortcuts templates get the
// running version stored, so that a new database counts as current and is never
// migrated. The copy is made under a temporary name and renamed into place: file is
// either the complete new database or what it was before. false on failure.
bool copyCurrent(const QString &resource, const QString &file);

// general/Version and config/version, written through an open connection (inside the
// caller's transaction when there is one). false, logged, on failure.
bool storeSettingsVersion(QSqlDatabase &db, const QString &version);
bool storeShortcutsVersion(QSqlDatabase &db, const QString &version);

// The default shortcuts as "defaultdb" on db: a fresh copy of the template in the cache
// folder (one left by a stopped run is replaced), attached by a bound path. The caller
// detaches it and may remove defaultShortcutsCopy(). false, logged, on failure.
QString defaultShortcutsCopy();
bool attachDefaultShortcuts(QSqlDatabase &db);

} // namespace LMCDatabaseTemplate
