#pragma once

#include <QList>
#include <QString>

// Reading and applying a configuration archive ("lmt"). An archive is trusted only
// after all of it has been read: every entry known, a regular file of a sane size,
// its data complete, databases readable by SQLite, the nested plug-in archive a few
// small plain files. Applying never leaves a half-replaced configuration.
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

    // true when the file is an archive extract() accepts
    static bool check(const QString &archive);

    // Applies a staged archive (to_be_imported.lmt of the configuration folder): true
    // when there was none or it was applied whole; on false nothing was changed and
    // the staged archive stays for the next start.
    static bool applyStaged();

    static QString stagingFile();
    static QString nestedTempFile();
};
