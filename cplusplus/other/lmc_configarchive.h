#pragma once

#include <QList>
#include <QString>

// Reading and applying a configuration archive ("lmt"). An archive is trusted only
// after all of it has been read: every entry known, a regular file of a sane size,
// its data complete, databases readable by SQLite that hold tables and no triggers
// or views, shortcuts with at least one binding, the nested plug-in archive a few
// small plain files. What it would make the program run or load, send elsewhere, or
// write outside the data folder, is listed for the user to agree to. Applying never
// leaves a half-replaced configuration, and a staged archive is applied once: whatever
// the outcome, it is gone afterwards.
class LMCConfigArchive {

public:
    // entries whose content is a database
    static QStringList databaseEntries();
    // the six entry names an archive may hold
    static QStringList knownEntries();

    // A database of a real configuration weighs some 10 to 100 KiB, the plug-in
    // archive well under 1 KiB; a header claiming more than these is refused unread.
    static constexpr qint64 maxEntrySize = 8 * 1024 * 1024;
    static constexpr qint64 maxPluginsEntrySize = 256 * 1024;
    // all six entries at their caps, with room for the archive's own headers
    static constexpr qint64 maxArchiveSize = 5 * maxEntrySize + maxPluginsEntrySize + 1024 * 1024;
    static qint64 maxSizeOf(const QString &entry);

    struct Entry {
        QString name;
        QString file; // where its data was extracted
    };

    // Reads and verifies the whole archive, extracting every entry into the folder
    // (named as the entry; the plug-in archive goes to nestedFile when that is given).
    // False and a warning on anything that is not a sound configuration archive; reason
    // then says why in the user's words, one sentence.
    static bool extract(const QString &archive, const QString &folder, QList<Entry> &entries,
                        const QString &nestedFile = QString(), QString *reason = nullptr);

    // true when the file is an archive extract() accepts; effects receives what it
    // brings that runs or writes elsewhere (see externalEffects)
    static bool check(const QString &archive, QStringList *effects = nullptr, QString *reason = nullptr);

    // One line for each program the extracted configuration runs (external commands
    // of shortcuts and context-menu entries), each extension it trusts or switches on
    // beyond the configuration in place now (with its folder), a map tile server other
    // than the one in use now (it learns where the user's photos were taken), and each
    // folder outside the data folder it writes to (the thumbnail folder); at most
    // maxEffectLines and a last line counting the rest.
    static QStringList externalEffects(const QList<Entry> &entries);
    static constexpr int maxEffectLines = 30;

    // Applies a staged archive (to_be_imported.lmt of the configuration folder): true
    // when there was none or it was applied whole; on false nothing was changed. The
    // staged archive is removed either way, so a failed import never comes back. First
    // it removes what an import killed on its way left in the configuration folder; an
    // import killed while it applied is applied again, whole.
    static bool applyStaged();

    // The copy that an import checks before staging it, in the configuration folder:
    // named after the process, so that one left by a killed import can be told apart.
    static QString checkCopyTemplate();

    static QString stagingFile();
    static QString nestedTempFile();
};
