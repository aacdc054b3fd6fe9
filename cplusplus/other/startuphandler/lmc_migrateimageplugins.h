#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Carries the enabled states of the old single format database ("imageformats.db")
// over to the loading plug-ins' own files, once, and retires that database.
class LMCMigrateImagePlugins : public QObject {

    Q_OBJECT

public:
    // Runs migrate540 when "5.4" lies after oldVersion; nothing for a newer version.
    static void migrate(const QString &oldVersion, const QStringList &versions);

    // The plug-ins' files are written at once and read back; only then is the old
    // database kept as its backup (".bak") and removed. Run again after an interrupted
    // start, it writes the same files.
    static void migrate540();
};
