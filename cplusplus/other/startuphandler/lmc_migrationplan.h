#pragma once

#include <QString>
#include <QStringList>

// What a migration does with a stored version, given the known versions oldest first
// (the last is the running one). Versions of digits and dots compare as numbers.
namespace LMCMigrationPlan {

enum class Kind {
    Steps,  // run the steps of versions[first] to the end
    TooOld, // major version 1 or 2: the database is replaced by its template
    Newer,  // written by a newer version (a downgrade): run nothing, change nothing
};

struct Plan {
    Kind kind = Kind::Steps;
    int first = 0;
    // neither the empty text, "dev", nor one of the list (the "needs to be added" warning)
    bool unknown = false;
};

Plan choose(const QString &oldVersion, const QStringList &versions);

// true when both are numeric and a < b (fewer parts count as zeros: "5.4" == "5.4.0")
bool numericLess(const QString &a, const QString &b);

} // namespace LMCMigrationPlan
