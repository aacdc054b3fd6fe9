#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariantList>

class QDomDocument;

// The file dialog's back end: its places (bookmarked folders) in the desktop's own XBEL
// file, which its file managers and file dialogs read and write too (see
// LMCConfigFiles::userPlacesFileFor); the last folder it showed; the mounted devices; a folder's siblings; the number of
// images in a folder.
//
// Every places operation reads the whole file, edits the document and writes it
// back whole through a save file: a write that fails keeps the previous file. What
// this dialog does not know (other schemes, separators, folders, metadata, attributes,
// comments) is written back as it was read. A file
// that cannot be read (too large, damaged, not a bookmarks file) is never written:
// the listing is empty and placesNotice() says why. What is read is bounded, so the
// synchronous calls from the panel stay short. Only the image count runs off the GUI
// thread, on a pool of its own.
class LMCScriptsFileDialog : public QObject {

    Q_OBJECT

public:
    static LMCScriptsFileDialog &get() {
        static LMCScriptsFileDialog instance;
        return instance;
    }

    LMCScriptsFileDialog(const LMCScriptsFileDialog &) = delete;
    LMCScriptsFileDialog &operator=(const LMCScriptsFileDialog &) = delete;
    ~LMCScriptsFileDialog() override;

    // Five strings per folder bookmark: title, folder path, icon, id, hidden flag.
    // A missing file is created; an empty list gets the four standard folders.
    QVariantList getPlaces(bool performEmptyCheck);
    // pos counts the panel's rows: 0 is its heading, 1 the first bookmark
    void addPlacesEntry(QString path, int pos, QString titlestring, QString icon, bool isSystemItem);
    void deletePlacesEntry(QString id);
    void hidePlacesEntry(QString id, bool hidden);
    void movePlacesEntry(QString id, bool moveDown, int howmany);
    QString getUniquePlacesId();

    // Once per data folder: the folder bookmarks of the private places file of older
    // versions that the shared file lacks (by folder) are added at its end, with their
    // metadata. The old file is kept; a marker beside it says it was taken over. Nothing
    // happens while either file cannot be read. getPlaces() calls it first; true when
    // bookmarks were added.
    bool migrateLegacyPlaces();
    static QString legacyMigratedMarker();

    // What the last getPlaces() could not show, for the panel: why the file could not
    // be read, or which bound cut the listing; empty when all is shown.
    QString placesNotice() const { return m_placesNotice; }

    // the bounds of what is read: larger files are refused, longer titles shortened,
    // longer addresses and further bookmarks left out of the listing (kept in the file)
    static constexpr qint64 maxPlacesFileBytes = 2 * 1024 * 1024;
    static constexpr int maxPlacesListed = 10000;
    static constexpr int maxPlacesTitleLength = 1000;
    static constexpr int maxPlacesHrefLength = 16384;

    QString getLastLocation();
    void setLastLocation(QString fname);
    // the one writer of the last-location file, also used by the folder model
    static bool storeLastLocation(const QString &folder);

    // four values per volume: name, total bytes, file-system type, root path; the
    // temporary ones as the mirrored setting says, or as the caller says (the mirror
    // takes a change only after the settings commit)
    QVariantList getDevices();
    QVariantList getDevices(bool showTemporary);
    static bool isTemporaryVolume(const QByteArray &fileSystemType);

    QString getSiblingFolder(QString currentFolder, int direction);

    // What a drag of entries carries to other programs: one encoded local-file URL per
    // path, joined by CRLF, so that "#", "?", "%" and spaces in names arrive intact.
    static QString uriList(const QStringList &paths);

    // Blocking; the facade runs it on countPool().
    int getNumberOfFilesInFolder(QString path);
    QThreadPool &countPool() { return m_countPool; }

    // the namespaces and metadata owners of the desktops' places files
    static const QString nsMime;
    static const QString nsBookmark;
    static const QString nsPrivate;
    static const QString ownerBookmark;
    static const QString ownerPrivate;

private:
    LMCScriptsFileDialog();

    // problem, when given, gets the reason shown to the user on failure
    static bool readDocument(QDomDocument &doc, QString *problem = nullptr);
    static bool readDocument(const QString &path, QDomDocument &doc, QString *problem);
    // false when nothing was written: the file could not be written, or the document
    // would be a file that cannot be read back
    static bool writeDocument(const QDomDocument &doc);

    QMutex folderCountMutex;
    QHash<QString, int> folderCountCache;
    QThreadPool m_countPool;
    QString m_placesNotice;
};
