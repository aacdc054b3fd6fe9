#pragma once

#include <QString>

// A database of the data folder that a start finds unusable: it is kept aside under a
// dated name beside it, never deleted, and its template takes its place, so that the
// program starts on working defaults.
namespace LMCDamagedDatabase {

enum class Kind { Settings, Shortcuts };

// Why the database at `file` cannot be used, or an empty text when it can: SQLite
// cannot read it (no database, truncated, damaged), or it holds nothing the program
// can use (no settings table at all; no table of shortcuts or not a single binding).
// A missing file is no damage: start-up makes it from its template.
QString problem(const QString &file, Kind kind);

// The name the damaged file is kept under: file + ".damaged-" + date and time, with a
// number added when that name is taken.
QString asideName(const QString &file);

// Moves `file` (and a journal of it) to asideName() and puts the template of `kind`
// in its place. Returns the path the damaged file is kept under; on failure an empty
// text, `error` says why, and the damaged file is back where it was (the store then
// falls back on its own defaults). No connection may be open on `file`.
QString replace(const QString &file, Kind kind, QString *error);

} // namespace LMCDamagedDatabase
