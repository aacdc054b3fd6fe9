#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Brings the shortcuts database (connection "shortcuts") of an older version up to the
// running one: the steps and the new config/version row in one transaction. The
// extension settings files that a step fills are written before the commit and would
// be written the same way again by a repeated run. Back the file up before calling.
class LMCMigrateShortcuts : public QObject {

    Q_OBJECT

public:
    // As LMCMigrateSettings::migrate: the steps after oldVersion, too-old databases
    // replaced by the template, those of a newer version left alone. false when the
    // transaction could not be committed (nothing changed then).
    static bool migrate(const QString &oldVersion, const QStringList &versions);

    static void migrate400();
    static void migrate440();
    static void migrate460();
    static void migrate491();
    static void migrate500();
    static void migrate530();

    // Moves the first binding of these commands into the extension's settings file
    // ("ExtShortcut") and removes the bindings of all of them.
    static void migrate500_helperMoveShortcut(const QStringList &commands, const QString &nameId);
    static bool helperCheckIfComboPresent(const QString &combo);
    static void helperInsertShortcut(const QString &combo, const QString &commands, int cycle, int cycletimeout, int simultaneous);
};
