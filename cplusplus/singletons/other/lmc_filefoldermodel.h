#pragma once

#include "other/lmc_filefoldermodelcache.h"
#include "other/lmc_folderlister.h"

#include <QFileSystemWatcher>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class LMCFileFolderModel;

// What the listing jobs share with the model that started them. A job may outlive the
// model by one folder read: it only ever reaches the model through this pointer, which
// the model's destructor clears, and only while its generation is still current.
struct LMCFileFolderModelLink {
    QMutex mutex;
    LMCFileFolderModel *model = nullptr; // under mutex
    std::atomic<quint64> mainView{0};
    std::atomic<quint64> fileDialog{0};
};

// The lists of the main view and the file dialog: listing, filters, sort, the current
// index and file, and the reloads after changes. A folder is listed by a job on the
// model's own pool (a first listing of 100,000 files would hold the GUI thread for
// most of a second); its result is applied on the GUI thread with the same change
// signals in the same order as a listing made there. Each load carries a generation:
// a newer request supersedes the older one, whose job stops at its next check and
// whose result is dropped. A listing that the cache holds is applied at once.
// Viewer mode lists the pages of a document or the members of an archive the same way.
class LMCFileFolderModel : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCFileFolderModel)
    QML_SINGLETON

    Q_PROPERTY(QString fileInFolderMainView READ getFileInFolderMainView WRITE setFileInFolderMainView NOTIFY fileInFolderMainViewChanged)
    Q_PROPERTY(QString folderFileDialog READ getFolderFileDialog WRITE setFolderFileDialog NOTIFY folderFileDialogChanged)
    Q_PROPERTY(bool firstFolderMainViewLoaded READ getFirstFolderMainViewLoaded WRITE setFirstFolderMainViewLoaded NOTIFY firstFolderMainViewLoadedChanged)
    Q_PROPERTY(bool folderFileDialogExists READ getFolderFileDialogExists WRITE setFolderFileDialogExists NOTIFY folderFileDialogExistsChanged)
    // why the main view's folder could not be listed (it vanished, no permission);
    // empty when it was listed
    Q_PROPERTY(QString folderError READ getFolderError NOTIFY folderErrorChanged)
    // false once the dialog's folder was found to be there but not to be read: it
    // lists as empty, and the dialog must not call it a folder without images
    Q_PROPERTY(bool folderFileDialogReadable READ getFolderFileDialogReadable NOTIFY folderFileDialogReadableChanged)
    Q_PROPERTY(int countMainView READ getCountMainView WRITE setCountMainView NOTIFY countMainViewChanged)
    Q_PROPERTY(int countFoldersFileDialog READ getCountFoldersFileDialog WRITE setCountFoldersFileDialog NOTIFY countFoldersFileDialogChanged)
    Q_PROPERTY(int countFilesFileDialog READ getCountFilesFileDialog WRITE setCountFilesFileDialog NOTIFY countFilesFileDialogChanged)
    Q_PROPERTY(int countAllFileDialog READ getCountAllFileDialog NOTIFY countAllFileDialogChanged)
    Q_PROPERTY(QStringList entriesFileDialog READ getEntriesFileDialog NOTIFY entriesFileDialogChanged)
    Q_PROPERTY(QStringList entriesMainView READ getEntriesMainView NOTIFY entriesMainViewChanged)
    Q_PROPERTY(bool includeFilesInSubFolders READ getIncludeFilesInSubFolders WRITE setIncludeFilesInSubFolders NOTIFY includeFilesInSubFoldersChanged)
    Q_PROPERTY(QStringList virtualFolders READ getVirtualFolders WRITE setVirtualFolders NOTIFY virtualFoldersChanged)
    Q_PROPERTY(QStringList virtualFiles READ getVirtualFiles WRITE setVirtualFiles NOTIFY virtualFilesChanged)
    Q_PROPERTY(bool loadVirtualFolderFileDialog READ getLoadVirtualFolderFileDialog WRITE setLoadVirtualFolderFileDialog NOTIFY loadVirtualFolderFileDialogChanged)
    Q_PROPERTY(bool loadVirtualFolderMainView READ getLoadVirtualFolderMainView WRITE setLoadVirtualFolderMainView NOTIFY loadVirtualFolderMainViewChanged)
    // lists to QML, which cannot hand over or read a set
    Q_PROPERTY(QStringList restrictToSuffixes READ getRestrictToSuffixesList WRITE setRestrictToSuffixesList NOTIFY restrictToSuffixesChanged)
    Q_PROPERTY(QStringList nameFilters READ getNameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QStringList filenameFilters READ getFilenameFilters WRITE setFilenameFilters NOTIFY filenameFiltersChanged)
    Q_PROPERTY(int ratingsFilter READ getRatingsFilter WRITE setRatingsFilter NOTIFY ratingsFilterChanged)
    Q_PROPERTY(QStringList restrictToMimeTypes READ getRestrictToMimeTypesList WRITE setRestrictToMimeTypesList NOTIFY restrictToMimeTypesChanged)
    Q_PROPERTY(QSize imageResolutionFilter READ getImageResolutionFilter WRITE setImageResolutionFilter NOTIFY imageResolutionFilterChanged)
    Q_PROPERTY(qint64 fileSizeFilter READ getFileSizeFilter WRITE setFileSizeFilter NOTIFY fileSizeFilterChanged)
    Q_PROPERTY(bool filterCurrentlyActive READ getFilterCurrentlyActive NOTIFY filterCurrentlyActiveChanged)
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int currentIndexNoDelay READ getCurrentIndexNoDelay NOTIFY currentIndexNoDelayChanged)
    Q_PROPERTY(QString currentFile READ getCurrentFile NOTIFY currentFileChanged)
    Q_PROPERTY(QString currentFileNoDelay READ getCurrentFileNoDelay NOTIFY currentFileNoDelayChanged)

    // viewer mode
    Q_PROPERTY(bool readDocumentOnly READ getReadDocumentOnly WRITE setReadDocumentOnly NOTIFY readDocumentOnlyChanged)
    Q_PROPERTY(bool readArchiveOnly READ getReadArchiveOnly WRITE setReadArchiveOnly NOTIFY readArchiveOnlyChanged)
    Q_PROPERTY(bool isPDF READ getIsPDF NOTIFY isPDFChanged)
    Q_PROPERTY(bool isARC READ getIsARC NOTIFY isARCChanged)
    Q_PROPERTY(QString pdfName READ getPdfName NOTIFY pdfNameChanged)
    Q_PROPERTY(int pdfNum READ getPdfNum NOTIFY pdfNumChanged)
    Q_PROPERTY(QString arcName READ getArcName NOTIFY arcNameChanged)
    Q_PROPERTY(QString arcFile READ getArcFile NOTIFY arcFileChanged)
    Q_PROPERTY(bool justLeftViewerMode READ getJustLeftViewerMode WRITE setJustLeftViewerMode NOTIFY justLeftViewerModeChanged)
    Q_PROPERTY(bool activeViewerMode READ getActiveViewerMode WRITE setActiveViewerMode NOTIFY activeViewerModeChanged)

public:
    explicit LMCFileFolderModel(QObject *parent = nullptr);
    ~LMCFileFolderModel() override;

    // listing (also used by the tests and the benchmark)
    Q_INVOKABLE QStringList getAllFiles(const QString folder, const bool ignoreFiltersExceptDefault, const bool noSubFolders);
    QStringList getAllFolders(const QString folder, const bool forceShowHidden);
    LMCFileFolderModelCache &cache() { return *m_cache; }
    // Until no listing job runs (tests and benchmarks); their results still wait in
    // the event queue. False when msecs passed first.
    bool waitForListingJobs(int msecs = -1) { return m_pool->waitForDone(msecs); }

    Q_INVOKABLE void forceReloadMainView();
    Q_INVOKABLE void forceReloadFileDialog();
    Q_INVOKABLE bool isUserFilterSet() const;
    Q_INVOKABLE void removeAllUserFilter();
    Q_INVOKABLE void resetModel();

    Q_INVOKABLE int getIndexOf(QString file) const;
    Q_INVOKABLE int getIndexOfMainView(QString filepath) const;
    Q_INVOKABLE QString getFirstMatchFileDialog(QString partial);
    Q_INVOKABLE QString getFilenameOfMostRecentFile(QString folder) const;
    Q_INVOKABLE void loadNextMatchOfSearch(QString search);
    Q_INVOKABLE void removeEntryMainView(int index);

    QString getFileInFolderMainView() const { return m_fileInFolderMainView; }
    void setFileInFolderMainView(QString val);
    QString getFolderFileDialog() const { return m_folderFileDialog; }
    void setFolderFileDialog(QString val);
    bool getFirstFolderMainViewLoaded() const { return m_firstFolderMainViewLoaded; }
    // a load of the main view is asked for and has not landed yet
    bool isMainViewLoadPending() const { return m_mainViewPending || m_mainViewReloadTimer->isActive() || m_reloadAfterLanding; }
    void setFirstFolderMainViewLoaded(bool val);
    bool getFolderFileDialogExists() const { return m_folderFileDialogExists; }
    QString getFolderError() const { return m_folderError; }
    bool getFolderFileDialogReadable() const { return m_folderFileDialogReadable; }
    void setFolderFileDialogExists(bool val);
    int getCountMainView() const { return m_countMainView; }
    void setCountMainView(int val);
    int getCountFoldersFileDialog() const { return m_countFoldersFileDialog; }
    void setCountFoldersFileDialog(int val);
    int getCountFilesFileDialog() const { return m_countFilesFileDialog; }
    void setCountFilesFileDialog(int val);
    int getCountAllFileDialog() const { return m_countAllFileDialog; }
    QStringList getEntriesFileDialog() const { return m_entriesFileDialog; }
    QStringList getEntriesMainView() const { return m_entriesMainView; }
    bool getIncludeFilesInSubFolders() const { return m_includeFilesInSubFolders; }
    void setIncludeFilesInSubFolders(bool val);
    QStringList getVirtualFolders() const { return m_virtualFolders; }
    void setVirtualFolders(QStringList val);
    QStringList getVirtualFiles() const { return m_virtualFiles; }
    void setVirtualFiles(QStringList val);
    bool getLoadVirtualFolderFileDialog() const { return m_loadVirtualFolderFileDialog; }
    void setLoadVirtualFolderFileDialog(bool val);
    bool getLoadVirtualFolderMainView() const { return m_loadVirtualFolderMainView; }
    void setLoadVirtualFolderMainView(bool val);
    QSet<QString> getRestrictToSuffixes() const { return m_restrictToSuffixes; }
    void setRestrictToSuffixes(QSet<QString> val);
    QStringList getRestrictToSuffixesList() const { return QStringList(m_restrictToSuffixes.cbegin(), m_restrictToSuffixes.cend()); }
    void setRestrictToSuffixesList(const QStringList &val) { setRestrictToSuffixes(QSet<QString>(val.cbegin(), val.cend())); }
    QStringList getNameFilters() const { return m_nameFilters; }
    void setNameFilters(QStringList val);
    QStringList getFilenameFilters() const { return m_filenameFilters; }
    void setFilenameFilters(QStringList val);
    int getRatingsFilter() const { return m_ratingsFilter; }
    void setRatingsFilter(int val);
    QSet<QString> getRestrictToMimeTypes() const { return m_restrictToMimeTypes; }
    QStringList getRestrictToMimeTypesList() const { return QStringList(m_restrictToMimeTypes.cbegin(), m_restrictToMimeTypes.cend()); }
    void setRestrictToMimeTypesList(const QStringList &val) { setRestrictToMimeTypes(QSet<QString>(val.cbegin(), val.cend())); }
    void setRestrictToMimeTypes(QSet<QString> val);
    QSize getImageResolutionFilter() const { return m_imageResolutionFilter; }
    void setImageResolutionFilter(QSize val);
    qint64 getFileSizeFilter() const { return m_fileSizeFilter; }
    void setFileSizeFilter(qint64 val);
    bool getFilterCurrentlyActive() const { return m_filterCurrentlyActive; }
    int getCurrentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int val);
    int getCurrentIndexNoDelay() const { return m_currentIndexNoDelay; }
    QString getCurrentFile() const { return m_currentFile; }
    QString getCurrentFileNoDelay() const { return m_currentFileNoDelay; }

    // viewer mode
    Q_INVOKABLE void enableViewerMode(QString baseFile, int page);
    Q_INVOKABLE void enableViewerMode(QString baseFile);
    Q_INVOKABLE void disableViewerMode(bool bufferDisabling);
    Q_INVOKABLE void disableViewerMode();
    // "N::PDF::document" for every page, in order; empty when the document does not
    // open. Safe on any thread: the main view's listing job calls it.
    static QStringList listPDFPages(QString path);

    bool getReadDocumentOnly() const { return m_readDocumentOnly; }
    void setReadDocumentOnly(bool val);
    bool getReadArchiveOnly() const { return m_readArchiveOnly; }
    void setReadArchiveOnly(bool val);
    bool getIsPDF() const { return m_isPDF; }
    bool getIsARC() const { return m_isARC; }
    QString getPdfName() const { return m_pdfName; }
    int getPdfNum() const { return m_pdfNum; }
    QString getArcName() const { return m_arcName; }
    QString getArcFile() const { return m_arcFile; }
    bool getJustLeftViewerMode() const { return m_justLeftViewerMode; }
    void setJustLeftViewerMode(bool val);
    bool getActiveViewerMode() const { return m_activeViewerMode; }
    void setActiveViewerMode(bool val);

    // natural order of two names: numeric, ignoring case and punctuation
    static bool naturalLess(const QString &a, const QString &b);

    // Why the folder cannot be listed, with its path; empty when it can.
    static QString folderProblem(const QString &folder);
    // there (or hidden behind a folder that cannot be entered) but not to be listed
    static bool folderUnreadable(const QString &folder);

public Q_SLOTS:
    void loadDataMainView();
    void loadDataFileDialog();
    void handleNewDataLoadedMainView();

Q_SIGNALS:
    void fileInFolderMainViewChanged();
    void folderFileDialogChanged();
    void firstFolderMainViewLoadedChanged();
    void folderFileDialogExistsChanged();
    void folderErrorChanged();
    void folderFileDialogReadableChanged();
    void countMainViewChanged();
    void countFoldersFileDialogChanged();
    void countFilesFileDialogChanged();
    void countAllFileDialogChanged();
    void entriesFileDialogChanged();
    void entriesMainViewChanged();
    void includeFilesInSubFoldersChanged();
    void virtualFoldersChanged();
    void virtualFilesChanged();
    void loadVirtualFolderFileDialogChanged();
    void loadVirtualFolderMainViewChanged();
    void restrictToSuffixesChanged();
    void nameFiltersChanged();
    void filenameFiltersChanged();
    void ratingsFilterChanged();
    void restrictToMimeTypesChanged();
    void imageResolutionFilterChanged();
    void fileSizeFilterChanged();
    void filterCurrentlyActiveChanged();
    void currentIndexChanged();
    void currentIndexNoDelayChanged();
    void currentFileChanged();
    void currentFileNoDelayChanged();
    void newDataLoadedMainView();
    void newDataLoadedFileDialog();

    // viewer mode
    void readDocumentOnlyChanged();
    void readArchiveOnlyChanged();
    void isPDFChanged();
    void isARCChanged();
    void pdfNameChanged();
    void pdfNumChanged();
    void arcNameChanged();
    void arcFileChanged();
    void justLeftViewerModeChanged();
    void activeViewerModeChanged();

private:
    // one load of the main view, from the request to its result
    struct MainViewRequest {
        enum class Kind { Nothing, Virtual, Folder, Document, Archive };
        quint64 generation = 0;
        Kind kind = Kind::Nothing;
        QString path; // the file or folder shown; for a page or member, its container
        bool isFolder = false;
        QString folder; // the folder listed
        QString folderError;
        QStringList virtualFiles;
        QStringList virtualFolders;
        int pageFromPath = 0; // the number before the page marker
        // made current once the list is in: an index (-1 none), else this entry
        int startIndex = -1;
        QString startEntry;
        // the file current when the listing began: a step away from it meanwhile stays
        QString currentAtStart;
        LMCFolderListingOptions options;
    };
    struct FileDialogRequest {
        quint64 generation = 0;
        bool isVirtual = false;
        QString folder;
        QStringList virtualFiles;
        QStringList virtualFolders;
        LMCFolderListingOptions options;
    };

    // Every new load of the main view starts here: what was being listed for it is
    // superseded from now on.
    quint64 beginMainViewRequest();
    quint64 beginFileDialogRequest();
    // a reload after the timer, which supersedes what runs now
    void scheduleMainViewReload(int interval = -1);
    void scheduleFileDialogReload(int interval = -1);
    // the watched folder changed: list it again, keeping the current file
    void reloadFromWatcher();
    // another instance handed over paths: both views follow as at a first start
    void openHandedPaths(bool asVirtualFolder);
    // formats were switched on or off: both listings follow, around the current file
    void followEnabledFormats();
    void loadMainView(int startIndex);
    void startMainViewJob(MainViewRequest r);
    void startFileDialogJob(FileDialogRequest r);
    // Both views' listing jobs: list(r, cache, stop) runs on the pool, and what it
    // returns goes to apply(model, r, result) on the GUI thread. Each step is skipped
    // once a newer request of that view began (its counter in the link; "what" names
    // the dropped listing in the log), and nothing reaches a model that is gone.
    template<typename Request, typename List, typename Apply>
    void startListingJob(std::atomic<quint64> LMCFileFolderModelLink::*counter, Request r, const QString &what, List list, Apply apply);
    void applyMainView(const MainViewRequest &r, const QStringList &list);
    void applyFileDialog(const FileDialogRequest &r, const QStringList &folders, const QStringList &files, bool readable = true);
    LMCFolderListingOptions listingOptions() const;
    void resetWatcher(QFileSystemWatcher *w, const QString &path);

    // viewer mode
    void detectDocumentOrArchive();
    void finishLeavingViewerMode();

    QFileSystemWatcher *makeWatcher(bool mainView);
    void startReloadTimers();
    void updateFilterCurrentlyActive();
    void setEntriesMainViewInternal(const QStringList &list);
    // Makes list the main view's entries with current the current file, and tells the
    // readers: the count passes through 0 (so a view rebuilds even when the number of
    // entries stays the same), and the list's signal (only when the list is another)
    // and the count's come once list, count, index and file all hold their new values.
    // loaded: a load landed, with newDataLoadedMainView.
    void announceMainView(const QStringList &list, const QString &current, bool loaded = true);
    void setFolderError(const QString &val);

    // shared with the listing jobs, which look up and save from the pool
    std::shared_ptr<LMCFileFolderModelCache> m_cache = std::make_shared<LMCFileFolderModelCache>();
    std::shared_ptr<LMCFileFolderModelLink> m_link = std::make_shared<LMCFileFolderModelLink>();
    QThreadPool *m_pool = nullptr;

    QFileSystemWatcher *m_mainViewWatcher = nullptr;
    QFileSystemWatcher *m_fileDialogWatcher = nullptr;
    QTimer *m_mainViewReloadTimer = nullptr;
    QTimer *m_fileDialogReloadTimer = nullptr;
    QTimer *m_currentIndexTimer = nullptr;
    QTimer *m_leftViewerModeTimer = nullptr;

    QString m_fileInFolderMainView;
    // the last main-view folder checked for names that cannot be listed
    QString m_namesCheckedFolder;
    QString m_folderFileDialog;
    bool m_firstFolderMainViewLoaded = false;
    bool m_folderFileDialogExists = false;
    QString m_folderError;
    bool m_folderFileDialogReadable = true;
    int m_countMainView = 0;
    int m_countFoldersFileDialog = 0;
    int m_countFilesFileDialog = 0;
    int m_countAllFileDialog = 0;
    QStringList m_entriesFileDialog;
    QStringList m_entriesMainView;
    bool m_includeFilesInSubFolders = false;
    QStringList m_virtualFolders;
    QStringList m_virtualFiles;
    bool m_loadVirtualFolderFileDialog = false;
    bool m_loadVirtualFolderMainView = false;
    QSet<QString> m_restrictToSuffixes;
    QStringList m_nameFilters;
    QStringList m_filenameFilters;
    int m_ratingsFilter = 0;
    QSet<QString> m_restrictToMimeTypes;
    QSize m_imageResolutionFilter = QSize(0, 0);
    qint64 m_fileSizeFilter = 0;
    bool m_filterCurrentlyActive = false;
    int m_currentIndex = -1;
    int m_currentIndexNoDelay = -1;
    QString m_currentFile;
    QString m_currentFileNoDelay;

    // viewer mode
    QString m_viewerModeBaseFile;
    bool m_readDocumentOnly = false;
    bool m_readArchiveOnly = false;
    bool m_isPDF = false;
    bool m_isARC = false;
    QString m_pdfName;
    int m_pdfNum = 0;
    QString m_arcName;
    QString m_arcFile;
    bool m_justLeftViewerMode = false;
    bool m_activeViewerMode = false;
    // 0: not leaving; 1: leaving; 2: leaving, buffered. Finished when the container's
    // folder is in: only then does the container become current.
    int m_leavingViewerMode = 0;

    // a main-view load is asked for and not yet applied
    bool m_mainViewPending = false;
    // ... and it is the watcher's own reload
    bool m_pendingFromWatcher = false;
    // the folder changed while another load was pending
    bool m_reloadAfterLanding = false;
    // advanced sort of the main view by the files' contents, dates or ratings (lmc_filefoldermodel_sort.cpp)
    Q_PROPERTY(int advancedSortDone READ getAdvancedSortDone NOTIFY advancedSortDoneChanged)
public:
    Q_INVOKABLE void advancedSortMainView(QString advSortCriteria, bool advSortAscending, QString advSortQuality, QStringList advDateCriteria);
    Q_INVOKABLE void advancedSortMainViewCANCEL();
    int getAdvancedSortDone() const { return m_advancedSortDone; }
    bool isAdvancedSortRunning() const { return m_advancedSortJob != nullptr; }
    // The key of one file (index: its place in the list, the last date key); false when
    // a pixel criterion cannot load the image or the sort was cancelled meanwhile.
    static bool advancedSortKey(const QString &path, int index, const QString &criteria, const QString &quality,
                                const QStringList &dateCriteria, qint64 &key, const std::atomic<bool> *cancelled = nullptr);
Q_SIGNALS:
    void advancedSortDoneChanged();
    void advancedSortingComplete();
private:
    struct AdvancedSortJob;
    void advancedSortStop();
    void advancedSortProgress();
    void advancedSortApply(const std::shared_ptr<AdvancedSortJob> &job);
    bool advancedSortReusable(const QString &criteria, bool ascending, const QStringList &entries) const;
    void advancedSortBeforeLoad();
    void advancedSortAfterListing(bool notAFolder, const QStringList &list, const QString &current);
    void advancedSortShutdown();
    std::shared_ptr<AdvancedSortJob> m_advancedSortJob;
    std::unique_ptr<QThreadPool> m_advancedSortPool;
    QTimer *m_advancedSortProgressTimer = nullptr;
    quint64 m_advancedSortGeneration = 0;
    int m_advancedSortDone = 0;
    QStringList m_advancedSortResult;
    QString m_advancedSortFolder;
    QString m_advancedSortLastCriteria;
    qint64 m_advancedSortFileTime = 0;
    bool m_advancedSortLastAscending = true;
    // both in plain order, for the reuse test: what was sorted and what came out
    QStringList m_advancedSortInput;
    QStringList m_advancedSortOutput;
    // a sort that a load cancelled, to run again once that load lands in its folder
    QString m_advancedSortInterruptedFolder;
};
