#pragma once

#include <QObject>
#include <QString>

// Checks the user's configuration and repairs what it can: the folders, missing
// databases (from their templates), missing tables and columns of older versions,
// and numeric settings outside their allowed ranges. Holds no state: make one on the
// stack and run the checks in any order. The connections "settings", "shortcuts"
// and "contextmenu" must have been set up before a check opens them.
class LMCValidate : public QObject {

    Q_OBJECT

public:
    explicit LMCValidate(QObject *parent = nullptr);

    // Every check, one line on standard output for each that fails; true when all passed.
    bool validateConsole();

    // An empty folder means the default thumbnail folder.
    bool validateDirectories(const QString &thumb_cache_basedir);
    bool validateSettingsDatabase();
    bool validateSettingsValues();
    // the same against another range table than the shipped one
    bool validateSettingsValues(const QString &rangeTemplate);
    bool validateShortcutsDatabase();
    bool validateContextMenuDatabase();
    bool validateLocationDatabase();

    // The thumbnail folder the user configured, empty for the default one. Reads the
    // settings only when their database exists: opening a missing one would create it
    // empty, and it would no longer count as missing.
    static QString configuredThumbnailFolder();
};
