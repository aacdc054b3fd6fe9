#pragma once

#include <QList>
#include <QString>

// Reading and applying a configuration archive ("lmt"). An archive is trusted only
// after all of it has been read: every entry known, a regular file of a sane size,
// its data complete, databases readable by SQLite that hold tables and no triggers
// or views, shortcuts with at least one binding, the nested plug-in archive a few
// small plain files. What it would make the program run, or write outside the data
// folder, is listed for the user to agree to. Applying never leaves a half-replaced
// configuration, and a staged archive is applied once: whatever the outcome, it is
// gone afterwards.
class LMCConfigArchive {

public:
    // entries whose content is a database
    static QStringList databaseEntries();
    // the six entry names an archive may hold
    static QStringList knownEntries();

    // far above any real configuration; a header claiming more is refused unread
    static constexpr qint64 maxEntrySize = 64 * 1024 * 1024;

    struct Entry {
        QString name;
        QString file; // where its data was extracted
    };

    // Reads and verifies the whole archive, extracting every entry into the folder
    // (named as the entry; the plug-in archive goes to nestedFile when that is given).
    // False and a warning on anything that is not a sound configuration archive.
    static bool extract(const QString &archive, const QString &folder, QList<Entry> &entries,
                        const QString &nestedFile = QString());

    // true when the file is an archive extract() accepts; effects receives what it
    // brings that runs or writes elsewhere (see externalEffects)
    static bool check(const QString &archive, QStringList *effects = nullptr);

    // One line for each program the extracted configuration runs (external commands
    // of shortcuts and context-menu entries) and each folder outside the data folder
    // it writes to (the thumbnail folder); at most maxEffectLines and a last line
    // counting the rest.
    static QStringList externalEffects(const QList<Entry> &entries);
    static constexpr int maxEffectLines = 30;

    // Applies a staged archive (to_be_imported.lmt of the configuration folder): true
    // when there was none or it was applied whole; on false nothing was changed. The
    // staged archive is removed either way, so a failed import never comes back.
    static bool applyStaged();

    static QString stagingFile();
    static QString nestedTempFile();
};
