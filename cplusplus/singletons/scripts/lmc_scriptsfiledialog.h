#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariantList>

#include <utility>

class QDomDocument;
class QDomElement;
class QFileSystemWatcher;

// The file dialog's back end: its places (bookmarked folders) in the desktop's own XBEL
// file, which its file managers and file dialogs read and write too (see
// LMCConfigFiles::userPlacesFileFor); the last folder it showed; the mounted devices; a folder's siblings; the number of
// images in a folder.
//
// Every places operation reads the whole file. Only an edit of the user writes it, and
// then only the bytes of what changed are replaced in the text read (through a save
// file: a write that fails keeps the previous file); the rest, also what this dialog
// does not know (other schemes, separators, folders, metadata, attributes, comments,
// layout, character references), stays byte for byte. A bookmark without an id of
// ours gets one for this session only. A file that cannot be read (too large,
// damaged, not a bookmarks file) is never written: the listing is empty and
// placesNotice() says why; an edit that cannot be stored is said there too. What is
// read is bounded, so the synchronous calls from the panel stay short. Only the
// image count runs off the GUI thread, on a pool of its own. The file is watched
// once listed: placesFileChanged() follows a change on disk, by whatever program.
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

    // Emitted on the GUI thread when the places file changed on disk since it was last
    // listed (also when another program replaced it).
Q_SIGNALS:
    void placesFileChanged();

public:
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

    // the places file's text as read, its document and where each element stands in it
    struct Source;
    struct Edit;

private:
    LMCScriptsFileDialog();

    // problem, when given, gets the reason shown to the user on failure
    static bool readSource(Source &src, QString *problem = nullptr);
    static bool readSource(const QString &path, Source &src, QString *problem);
    // false when nothing was written: the file could not be written, or it would be a
    // file that cannot be read back; the reason waits for the next listing's notice
    bool writeEdits(const Source &src, QList<Edit> edits);

    // the bookmarks the panel counts (folders and trash) with their ids: the file's,
    // or one kept for this session for a bookmark without
    QList<std::pair<QDomElement, QString>> countedWithIds(const QDomDocument &doc);

    void watchPlacesFile();
    QByteArray placesStamp() const;

    QMutex folderCountMutex;
    QHash<QString, int> folderCountCache;
    QThreadPool m_countPool;
    QString m_placesNotice;
    QString m_writeProblem;
    // href and its count among the id-less bookmarks of that href, to the session's id
    QHash<QString, QString> m_sessionIds;
    QPointer<QFileSystemWatcher> m_watcher;
    QByteArray m_listedStamp;
};
