#pragma once

#include <QSet>
#include <QString>

// Stateless helpers that several parts of the program share: the container of a
// document page or archive member path, joins of sets, and packing a folder into a
// gzip-compressed tar archive and back. All are safe on any thread.
class LMCHelper {

public:
    // A document page path is "page::PDF::document", an archive member path
    // "member::ARC::archive"; both functions give the path unchanged otherwise.
    static QString getArchiveFileFromPath(QString path);
    static QString getPDFFileFromPath(QString path);
    // "::PDF::" is looked for first, whatever the positions of the two markers.
    static QString getContainerFileFromPath(QString path);

    static constexpr QLatin1String archiveMarker{"::ARC::"};
    static constexpr QLatin1String pdfMarker{"::PDF::"};
    // Cuts the path at the first marker into what is inside (member or page) and the
    // container; false, with both untouched, when the marker is not there.
    static bool splitContainerPath(const QString &path, QLatin1String marker, QString &inside, QString &container);

    static QString joinIntSet(QSet<int> set, QString separator);
    static QString joinStringSet(QSet<QString> set, QString separator);

    // True only when every file went in (or came out) whole and the archive closed
    // cleanly. A failed entry is logged and the others are still done; the answer is
    // false. Unpacking refuses members that would land outside the target folder
    // (absolute names, "..", links) and counts them as failures too.
    static bool zipDirectory(QString folder, QString archiveFile);
    static bool unzipDirectory(QString archiveFile, QString targetFolder);
};
