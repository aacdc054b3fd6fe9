#pragma once

#include <QString>

// A safety copy of a database file before anything deletes or rewrites it.
namespace LMCDatabaseBackup {

// The backup's name: the database path with ".bak" appended.
QString backupPath(const QString &dbPath);

// Copies dbPath to backupPath(dbPath): first to a temporary name beside it, then checks
// that the copy has the size and the bytes of the original and that SQLite finds it
// intact, and only then renames it over an older backup, which is never deleted first.
// On failure everything stays as it was (the database and any older backup), the
// temporary copy is gone, false is returned and *error names the cause.
//
// A dbPath that does not exist has nothing to lose: true, nothing is written and an
// older backup stays. Callers that must have a backup check the file themselves.
//
// Open no write transaction on the database while this runs: the copy is taken from
// the file on disk. A journal left by an interrupted writer is settled first, so the
// copy holds what SQLite would read.
bool backup(const QString &dbPath, QString *error = nullptr);

} // namespace LMCDatabaseBackup
