#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Checks the user's configuration and repairs what it can: the folders, missing
// databases (from their templates), missing tables and columns of older versions,
// and numeric settings outside their allowed ranges. Holds no state: make one on the
// stack and run the checks in any order. The connections "settings", "shortcuts"
// and "contextmenu" must have been set up before a check opens them.
class LMCValidate : public QObject {

    Q_OBJECT

public:
    explicit LMCValidate(QObject *parent = nullptr);

    // Every check, on standard output one line for each repair and one for each check
    // that failed; true when there was nothing to repair and every check passed.
    bool validateConsole();

    // Each check returns false when it found something it could not repair; what it
    // did repair it appends, one sentence each, to `repairs` when given.
    // An empty folder means the default thumbnail folder.
    bool validateDirectories(const QString &thumb_cache_basedir, QStringList *repairs = nullptr);
    bool validateSettingsDatabase(QStringList *repairs = nullptr);
    bool validateSettingsValues(QStringList *repairs = nullptr);
    // the same against another range table than the shipped one
    bool validateSettingsValues(const QString &rangeTemplate, QStringList *repairs = nullptr);
    bool validateShortcutsDatabase(QStringList *repairs = nullptr);
    // The commands of moving between images and zooming each have a key of their own:
    // an unbound one gets its default keys back where nothing else uses them.
    bool validateEssentialShortcuts(QStringList *repairs = nullptr);
    bool validateContextMenuDatabase(QStringList *repairs = nullptr);
    bool validateLocationDatabase(QStringList *repairs = nullptr);

    // The thumbnail folder the user configured, empty for the default one. Reads the
    // settings only when their database exists: opening a missing one would create it
    // empty, and it would no longer count as missing.
    static QString configuredThumbnailFolder();
};
