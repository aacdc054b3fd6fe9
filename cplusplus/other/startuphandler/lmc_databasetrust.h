#pragma once

// Every SQLite connection the process opens from now on treats the schema of its
// database as untrusted ("PRAGMA trusted_schema=OFF"): triggers, views and column
// defaults that a foreign database brings cannot call functions with side effects.
// Call once, before the first connection; later calls do nothing. false when SQLite
// would not take the hook (it is logged).
namespace LMCDatabaseTrust {

bool distrustSchemas();

} // namespace LMCDatabaseTrust
