#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Brings the user settings database (connection "settings") of an older version up to
// the layout of the running one. All steps and the new general/Version row go into one
// transaction: a failed or interrupted run leaves the database as it was, and the next
// start runs the same steps again, once. Back the file up before calling.
class LMCMigrateSettings : public QObject {

    Q_OBJECT

public:
    // Runs the step of every version after oldVersion (versions: oldest first, the
    // running one last), then beforeCommit inside the same transaction, then stores the
    // running version and commits. A database of major version 1 or 2 is replaced by
    // the template (holding the running version), and beforeCommit runs after that; one
    // of a newer version is left alone.
    // false when the transaction could not be committed (nothing changed then).
    static bool migrate(const QString &oldVersion, const QStringList &versions,
                        const std::function<void()> &beforeCommit = {});

    // Records of four texts: old name, old table, new name, new table. An empty new
    // name removes the old setting; all three empty but the old table drops that table.
    static void migrationHelperChangeSettingsName(const QList<QStringList> &mig);
    static QVariant migrationHelperGetOldValue(const QString &table, const QString &setting);
    // value: [value to store, default (unused), data type]; true when the row is there
    // afterwards (an existing row is left as it is)
    static bool migrationHelperInsertValue(const QString &table, const QString &setting, const QVariantList &value);
    static void migrationHelperRemoveValue(const QString &table, const QString &setting);
    static void migrationHelperSetNewValue(const QString &table, const QString &setting, const QVariant &value);

    static void migrate400();
    static void migrate440();
    static void migrate450();
    static void migrate470();
    static void migrate480();
    static void migrate490();
    static void migrate491();
    static void migrate500();
    static void migrate510();
    static void migrate530();
    static void migrate540();
};
