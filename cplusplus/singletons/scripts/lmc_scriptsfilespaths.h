#pragma once

#include <QDateTime>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

// Path and file-name services for the back end and, through its facade, for QML:
// cleaning, splitting, encoding and testing paths, the network volumes and the
// thumbnail-cache exclusions, the cloud-client folders, file dialogs, the log file
// and the temporary copies of animated images.
//
// The path operations keep no state and run on any thread (image providers clean
// their paths here). isOnNetwork and isExcludeDirFromCaching are asked by thumbnail
// workers while the GUI thread rebuilds the network volumes, hence the lock.
class LMCScriptsFilesPaths : public QObject {

    Q_OBJECT

public:
    static LMCScriptsFilesPaths &get() {
        static LMCScriptsFilesPaths instance;
        return instance;
    }

    LMCScriptsFilesPaths(const LMCScriptsFilesPaths &) = delete;
    LMCScriptsFilesPaths &operator=(const LMCScriptsFilesPaths &) = delete;

    // paths and names
    QString cleanPath(QString path);
    QString pathWithNativeSeparators(QString path);
    QString pathFromNativeSeparators(QString path);
    QString toPercentEncoding(QString str);
    QString fromPercentEncoding(QString str);
    // a local file as a URL for a player: "#" and "?" in the name stay part of it
    QUrl localFileUrl(QString path);
    QString getSuffix(QString path);
    QString getSuffixLowerCase(QString path);
    QString getCompleteSuffix(QString path);
    QString getCompleteSuffixLowerCase(QString path);
    QString getBasename(QString fullpath);
    QString getFilename(QString fullpath);
    QString getDir(QString fullpath);
    QString getDirname(QString fullpath);
    QString getFullArchivePath(QString path);
    bool isUrl(QString path);
    bool areDirsTheSame(QString folder1, QString folder2);
    bool isFolder(QString path);
    bool doesItExist(QString path);
    QStringList getFoldersIn(QString path);
    QString goUpOneLevel(QString path);
    QDateTime getFileModified(QString path);
    QString getFileType(QString path);
    QString getFileSizeHumanReadable(QString path);
    double convertBytesToGB(qint64 bytes);
    QString createTooltipFilename(QString fname);
    QString getSiblingFile(QString currentFile, int direction, int remainingIteration, int remainingLevelUp, int remainingLevelDown);

    // volumes and caching
    bool isOnNetwork(QString filename);
    QString getWindowsDriveLetter(QString path);
    bool isExcludeDirFromCaching(QString filename);

    // locations
    QString getHomeDir();
    QString getTempDir();
    QString getApplicationCacheDir();
    QString findDropBoxFolder();
    QString findNextcloudFolder();
    QString findOwnCloudFolder();
    void openInDefaultFileManager(QString filename);

    // dialogs (modal, GUI thread)
    QString openFileFromDialog(QString buttonlabel, QString preselectFile, QSet<QString> endings);
    QStringList openFilesFromDialog(QString buttonlabel, QString preselectFile, QSet<QString> endings);
    QString selectFileFromDialog(QString buttonlabel, QString preselectFile, QString suffix, bool confirmOverwrite);
    QString selectFileFromDialog(QString buttonlabel, QString preselectFile, bool confirmOverwrite);
    QString selectFolderFromDialog(QString buttonlabel, QString preselectFolder);
    QString getExistingDirectory(QString startDir);
    // Asks for a file and writes the log to it: answers the chosen file when it could
    // not be written, else (saved, or the dialog was cancelled) the empty text.
    QString saveLogToFile(QString txt);
    // replaces the file's content with the text as a whole, or leaves it untouched
    bool writeLogFile(QString path, QString txt);

    // temporary files: the original, percent-encoded, at once; animatedCopyReady
    // follows once a worker has copied it
    QString handleAnimatedImagePathAndEncode(QString path);
    void cleanupTemporaryFiles();
    bool setThumbnailBaseCacheDir(QString dir);

    // The pieces of the above that decide something without a dialog or a mount,
    // kept apart so that they can be checked on their own.
    static QString humanReadableSize(qint64 bytes);
    static bool isNetworkFileSystemType(const QByteArray &type);
    static bool isPathInFolder(const QString &path, const QString &folder);
    static QString dropboxFolderFromInfo(const QByteArray &json);
    static QString cloudFolderFromConfig(const QString &text);
    static QString openDialogNameFilter(const QSet<QString> &endings);
    static QString saveDialogProposedName(const QString &preselectFile);
    static QString saveDialogResult(const QString &selected, const QString &suffix);

public Q_SLOTS:
    void detectNetworkShares();

Q_SIGNALS:
    void animatedCopyReady(QString original, QString copy);

private:
    LMCScriptsFilesPaths();

    void takeAnimatedCopy(const QString &original, const QString &copy, quint64 generation);

    void sortNaturally(QStringList &list, bool ascending);
    QString _findFirstFileinFolderAndSubFolder(const QString &folder, bool ascending, int &iterations, int &levelsDown,
                                               const QSet<QString> &suffixes, const QSet<QString> &mimetypes);

    QTimer networkSharesTimer;
    QSet<QString> networkShares;
    int animatedTempIndex = 0;

    mutable QReadWriteLock m_sharesLock;
    // The current file of each of the five rotating copies (empty: none yet). GUI
    // thread only: the workers hand their copy back through the event loop.
    QString m_animatedCopies[5];
    // grows with every clean-up, so a copy finished after it is dropped
    quint64 m_animatedGeneration = 0;

    friend class TestScriptsFilesPaths;
};
