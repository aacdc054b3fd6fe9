/*
 * Keeps two lists of files, one for the main view and one for the file dialog, and brings each up
 * to date when a path, a filter, a setting or the folder on disk changes. Most changes restart a
 * single-shot timer; when it fires, a request with the path, the options and a generation number
 * is put together on the GUI thread. The list then comes from the cache at once, or from a job in
 * a thread pool whose result is queued back and dropped if a newer request has raised the
 * generation. Applying a result sets the members and a C++ mirror object before the signals that
 * announce them. Moving to another file of the folder already shown normally needs no listing and
 * changes the current index and file alone.
 */
#include "lmc_filefoldermodel.h"

#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"
#include "other/lmc_naturalorder.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsfiledialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPair>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

LMCFileFolderModel::LMCFileFolderModel(QObject *parent) : QObject(parent) {

    m_mainViewReloadTimer = new QTimer;
    m_fileDialogReloadTimer = new QTimer;
    m_currentIndexTimer = new QTimer;
    m_leftViewerModeTimer = new QTimer;
    // Starting a running QTimer restarts it, so a burst of changes that follow each other within
    // the interval ends in one timeout and one listing.
    for(QTimer *t : {m_mainViewReloadTimer, m_fileDialogReloadTimer, m_currentIndexTimer, m_leftViewerModeTimer}) {
        t->setInterval(100);
        t->setSingleShot(true);
    }

    // Jobs reach the model through this link and not through a captured this, so that the
    // destructor can cut them off by clearing one pointer under the link's mutex.
    m_link->model = this;
    // the main view and the file dialog list side by side; a superseded job that is
    // still in a large folder must not hold up the next one
    m_pool = new QThreadPool;
    m_pool->setMaxThreadCount(4);
    // made here, on the GUI thread, before a job reaches them from the pool
    LMCScriptsImages::get();
    LMCResolutionCache::get();

    m_mainViewWatcher = makeWatcher(true);
    m_fileDialogWatcher = makeWatcher(false);

    // Assigned directly, because the two setters would also start the reload timers.
    // followEnabledFormats later compares against these sets to see whether anything really
    // changed.
    m_restrictToSuffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));
    m_restrictToMimeTypes = LMCImageHandler::get().getEnabledMimetypes(QStringLiteral("all"));
    connect(&LMCImageHandler::get(), &LMCImageHandler::formatsSwitched, this, &LMCFileFolderModel::followEnabledFormats);
    connect(&LMCImageHandler::get(), &LMCImageHandler::formatsUpdated, this, &LMCFileFolderModel::followEnabledFormats);

    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    m_virtualFolders = hub.getVirtualFolders();
    m_virtualFiles = hub.getVirtualFiles();
    // One path is enough for both views to start in the virtual folder: 0 folders and 1 file give
    // a sum of 1, and both flags become true.
    m_loadVirtualFolderFileDialog = m_loadVirtualFolderMainView = (m_virtualFolders.size() + m_virtualFiles.size()) > 0;

    connect(m_mainViewReloadTimer, &QTimer::timeout, this, [this]() {
        // a reload for a change on disk lists around the file shown when it runs, not
        // when the change was noticed: the user may have stepped on while it waited
        if(m_pendingFromWatcher && !m_currentFile.isEmpty())
            m_fileInFolderMainView = m_currentFile;
        loadDataMainView();
    });
    connect(m_fileDialogReloadTimer, &QTimer::timeout, this, &LMCFileFolderModel::loadDataFileDialog);
    // Each step to another file restarts this timer, so quick stepping ends in one round of these
    // signals and one document check, 100 ms after the last step. The NoDelay signals went out
    // with each step already.
    connect(m_currentIndexTimer, &QTimer::timeout, this, [this]() {
        Q_EMIT currentIndexChanged();
        Q_EMIT currentFileChanged();
        detectDocumentOrArchive();
    });
    connect(m_leftViewerModeTimer, &QTimer::timeout, this, [this]() { m_justLeftViewerMode = false; });
    // Sender and receiver live in one thread, so this is a direct call: the index is brought into
    // range in the middle of announceMainView, before that method emits its index and file
    // signals.
    connect(this, &LMCFileFolderModel::newDataLoadedMainView, this, &LMCFileFolderModel::handleNewDataLoadedMainView);

    LMCSettingsCPP &settings = LMCSettingsCPP::get();
    // A changed sort order or hidden-files setting lists both views at once, without waiting for
    // the timers.
    auto reloadBoth = [this]() {
        loadDataFileDialog();
        loadDataMainView();
    };
    connect(&settings, &LMCSettingsCPP::imageviewSortImagesAscendingChanged, this, reloadBoth);
    connect(&settings, &LMCSettingsCPP::imageviewSortImagesByChanged, this, reloadBoth);
    connect(&settings, &LMCSettingsCPP::filedialogShowHiddenFilesFoldersChanged, this, reloadBoth);

    connect(&hub, &LMCNotifyCPP::resetSessionData, this, &LMCFileFolderModel::resetModel);
    // Stores the names without listing them; the views change with the next load of the virtual
    // folder.
    connect(&hub, &LMCNotifyCPP::virtualFoldersChanged, this, [this](QStringList val) {
        m_virtualFolders = val;
        Q_EMIT virtualFoldersChanged();
    });
    connect(&hub, &LMCNotifyCPP::virtualFilesChanged, this, [this](QStringList val) {
        m_virtualFiles = val;
        Q_EMIT virtualFilesChanged();
    });
    connect(&hub, &LMCNotifyCPP::pathsOpened, this, &LMCFileFolderModel::openHandedPaths);
    // C++ code asks for a file through a signal of the mirror, which ends in the same setter as
    // any other request and so follows the same rules about folders and reloads.
    connect(&LMCFileFolderModelCPP::get(), &LMCFileFolderModelCPP::setFileInFolderMainView, this,
            &LMCFileFolderModel::setFileInFolderMainView);
}

// The order matters: first the jobs lose their way back to the model, then their generations go
// stale, then the pool is emptied and waited for, and the timers and watchers go last.
LMCFileFolderModel::~LMCFileFolderModel() {
    advancedSortShutdown();
    {
        // A job holds this mutex from reading the pointer until its call is posted. Once the lock
        // is taken here, a job has either posted already or will find null; a call already posted
        // is discarded by Qt together with its receiver.
        const QMutexLocker lock(&m_link->mutex);
        m_link->model = nullptr;
    }
    // Jobs test their generation for equality, so raising the counter by one makes every request
    // handed out so far stale.
    ++m_link->mainView;
    ++m_link->fileDialog;
    // queued jobs never start; a running one stops at its next check
    m_pool->clear();
    // Deleting a QThreadPool waits for its running jobs, so a job deep in a large folder holds up
    // this line until it notices that it is stale.
    delete m_pool;
    delete m_mainViewReloadTimer;
    delete m_fileDialogReloadTimer;
    delete m_currentIndexTimer;
    delete m_leftViewerModeTimer;
    delete m_mainViewWatcher;
    delete m_fileDialogWatcher;
}

// Builds a watcher without a parent, so the model has to delete it: the destructor does so, and
// resetModel swaps it for a new one. Both kinds drop the folder from the cache before they ask for
// a reload.
QFileSystemWatcher *LMCFileFolderModel::makeWatcher(bool mainView) {
    QFileSystemWatcher *w = new QFileSystemWatcher;
    if(mainView) {
        connect(w, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
            // the folder changed on disk: its cached listing would answer the reload
            // with the old list whatever its stamp says
            m_cache->dropFolder(path);
            // A load asked for but not in yet has a file of its own to show (or
            // nothing, when the folder's last file went): the current file is the one
            // before it. The reload follows once it is in.
            if(m_mainViewPending && !m_pendingFromWatcher) {
                // applyMainView reads this flag once the awaited list is in place and then calls
                // reloadFromWatcher. A pending reload that came from the watcher itself is not
                // held back but simply scheduled again.
                m_reloadAfterLanding = true;
                return;
            }
            reloadFromWatcher();
        });
    } else {
        connect(w, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
            m_cache->dropFolder(path);
            // A copy of many files reports many changes; each restarts the half second, so the
            // listing comes when the folder has gone quiet.
            scheduleFileDialogReload(500);
        });
    }
    return w;
}

/**************************************************************/
// listing

LMCFolderListingOptions LMCFileFolderModel::listingOptions() const {
    // Gathers the filters and restrictions into one object on the GUI thread. A job works from
    // that object and need not read members that a setter may change while it runs.
    return LMCFolderListingOptions::current(m_nameFilters, m_restrictToSuffixes, m_filenameFilters, m_restrictToMimeTypes,
                                            m_imageResolutionFilter, m_fileSizeFilter, m_ratingsFilter, m_includeFilesInSubFolders);
}

bool LMCFileFolderModel::naturalLess(const QString &a, const QString &b) { return LMCNaturalOrder::less(a, b); }

// QDir lists an unreadable folder as an empty one: ask the system why instead.
QString LMCFileFolderModel::folderProblem(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    // A missing search permission on a folder further up the path gives EACCES; other failures are
    // reported as a folder that does not exist. An empty string at the end of the method means
    // that no problem was found.
    if(::stat(native.constData(), &st) != 0) {
        if(errno == EACCES)
            return QCoreApplication::translate("filefoldermodel", "No permission to open the folder %1").arg(folder);
        return QCoreApplication::translate("filefoldermodel", "The folder %1 does not exist").arg(folder);
    }
    if(!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("filefoldermodel", "%1 is not a folder").arg(folder);
    // Reading the names takes read permission and reaching the entries takes search permission, so
    // a folder that grants one of the two is still reported.
    if(::access(native.constData(), R_OK | X_OK) != 0)
        return QCoreApplication::translate("filefoldermodel", "No permission to read the folder %1").arg(folder);
    return QString();
}

// Asks about permission alone: a path that does not exist, or one that is a plain file, gives
// false. The file dialog's job calls it from the pool, so it must not touch the model's members.
bool LMCFileFolderModel::folderUnreadable(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if(::stat(native.constData(), &st) != 0)
        return errno == EACCES;
    return S_ISDIR(st.st_mode) && ::access(native.constData(), R_OK | X_OK) != 0;
}

// Lists in the calling thread with the filters set now. There is no job and no generation, and the
// entries of the two views stay as they are.
QStringList LMCFileFolderModel::getAllFiles(const QString folder, const bool ignoreFiltersExceptDefault, const bool noSubFolders) {
    return LMCFolderLister(listingOptions(), m_cache.get()).files(folder, ignoreFiltersExceptDefault, noSubFolders);
}

QStringList LMCFileFolderModel::getAllFolders(const QString folder, const bool forceShowHidden) {
    return LMCFolderLister(listingOptions(), m_cache.get()).folders(folder, forceShowHidden);
}

/**************************************************************/
// loading

void LMCFileFolderModel::announceMainView(const QStringList &list, const QString &current, bool loaded) {
    // Puts a list and its current file in place together. The new list, index and file are all
    // stored, here and in the mirror, before their signals go out, so a slot that reads one of
    // them finds the others matching.
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    const int n = int(list.size());
    // Has to be compared before the member is replaced below; afterwards the two lists would
    // always be equal and the entries signal would never be emitted.
    const bool changed = list != m_entriesMainView;
    // The count drops to 0 and then rises to the new value. A view bound to it thus notices a new
    // list of the same length: 5, 0, 5 is a change where 5 to 5 is none.
    if(n > 0) {
        m_countMainView = 0;
        mirror.setCountMainView(0);
        Q_EMIT countMainViewChanged();
    }
    setEntriesMainViewInternal(list);
    m_countMainView = n;
    mirror.setCountMainView(n);
    // Gives -1 when the file is not in the list. If a load is announced,
    // handleNewDataLoadedMainView then moves to entry 0; for an empty list the index stays at -1
    // and the file keeps the name passed in.
    m_currentIndex = m_currentIndexNoDelay = int(list.indexOf(current));
    m_currentFile = m_currentFileNoDelay = current;
    mirror.setCurrentFile(current);
    mirror.setCurrentIndex(m_currentIndex);
    if(changed)
        Q_EMIT entriesMainViewChanged();
    Q_EMIT countMainViewChanged();
    // resetModel passes false: it empties the view, which is not the arrival of a load.
    if(loaded)
        Q_EMIT newDataLoadedMainView();
    Q_EMIT currentIndexChanged();
    Q_EMIT currentFileChanged();
    Q_EMIT currentIndexNoDelayChanged();
    Q_EMIT currentFileNoDelayChanged();
}

void LMCFileFolderModel::setEntriesMainViewInternal(const QStringList &list) {
    // Member and mirror are set as a pair, so that C++ code reading the mirror sees the list the
    // view shows.
    m_entriesMainView = list;
    LMCFileFolderModelCPP::get().setEntriesMainView(list);
}

void LMCFileFolderModel::setFolderError(const QString &val) {
    if(val == m_folderError)
        return;
    m_folderError = val;
    Q_EMIT folderErrorChanged();
}

// Raising the counter supersedes each main view request made before. A job started as generation 7
// finds the counter at 8, stops, and has its result dropped. The returned value belongs to the new
// request.
quint64 LMCFileFolderModel::beginMainViewRequest() { return ++m_link->mainView; }

quint64 LMCFileFolderModel::beginFileDialogRequest() { return ++m_link->fileDialog; }

void LMCFileFolderModel::reloadFromWatcher() {
    m_fileInFolderMainView = m_currentFile;
    scheduleMainViewReload(500);
    // Must come after the call above, which clears the flag. Set earlier it would be lost, and the
    // timer's slot would not move the request to the file shown at that moment.
    m_pendingFromWatcher = true;
}

void LMCFileFolderModel::followEnabledFormats() {
    LMCImageHandler &h = LMCImageHandler::get();
    const QSet<QString> suffixes = h.getEnabledSuffixes(QStringLiteral("all"));
    const QSet<QString> mimetypes = h.getEnabledMimetypes(QStringLiteral("all"));
    // the plug-ins' later write announces the same sets again
    if(suffixes == m_restrictToSuffixes && mimetypes == m_restrictToMimeTypes)
        return;
    qDebug() << "Enabled formats changed, listing again";
    // the file shown stays current when it is still listed; the folder is the same
    if(!m_currentFile.isEmpty() && !m_loadVirtualFolderMainView)
        m_fileInFolderMainView = m_currentFile;
    // Both sets are in place before either signal goes out, and one pair of reloads follows. Going
    // through the setters would announce the first set while the second was still the old one.
    m_restrictToSuffixes = suffixes;
    m_restrictToMimeTypes = mimetypes;
    Q_EMIT restrictToSuffixesChanged();
    Q_EMIT restrictToMimeTypesChanged();
    startReloadTimers();
}

// Supersedes a running listing now and not when the timer fires, so an old result cannot land
// during the wait. The pending flag stays set until applyMainView has run, which makes the watcher
// hold its own reloads back. A negative interval starts the timer with the interval it already
// has.
void LMCFileFolderModel::scheduleMainViewReload(int interval) {
    beginMainViewRequest();
    m_mainViewPending = true;
    m_pendingFromWatcher = false;
    if(interval < 0)
        m_mainViewReloadTimer->start();
    else
        m_mainViewReloadTimer->start(interval);
}

void LMCFileFolderModel::scheduleFileDialogReload(int interval) {
    beginFileDialogRequest();
    if(interval < 0)
        m_fileDialogReloadTimer->start();
    else
        m_fileDialogReloadTimer->start(interval);
}

// Makes path the one thing watched, or nothing when it is empty. Both checks are there because
// QFileSystemWatcher prints a warning when it is given an empty list or an empty path.
void LMCFileFolderModel::resetWatcher(QFileSystemWatcher *w, const QString &path) {
    const QStringList watched = w->directories() + w->files();
    if(!watched.isEmpty())
        w->removePaths(watched);
    if(!path.isEmpty())
        w->addPath(path);
}

void LMCFileFolderModel::loadDataMainView() { loadMainView(-1); }

// Turns the path, the flags and the options into a request and sends it one of three ways: an
// empty path and a folder list found in the cache are applied at once, the rest goes to the pool.
// startIndex picks the page or member to show in a document or archive; a negative value leaves
// that choice to the path.
void LMCFileFolderModel::loadMainView(int startIndex) {

    qDebug() << "";
    advancedSortBeforeLoad();

    MainViewRequest r;
    r.generation = beginMainViewRequest();
    // Set again here because forceReloadMainView and the settings slots arrive without
    // scheduleMainViewReload. From now on a change reported by the watcher waits until this load
    // has landed.
    m_mainViewPending = true;
    m_pendingFromWatcher = false;
    r.startIndex = startIndex;
    r.options = listingOptions();

    // what the path names is read here; the job only lists
    QString p = m_fileInFolderMainView;
    bool document = m_readDocumentOnly;
    bool archive = m_readArchiveOnly;
    if(m_loadVirtualFolderMainView) {
        qDebug() << "Loading virtual folder:" << m_virtualFolders << m_virtualFiles;
        r.kind = MainViewRequest::Kind::Virtual;
        r.virtualFiles = m_virtualFiles;
        r.virtualFolders = m_virtualFolders;
    } else if(p.isEmpty()) {
        applyMainView(r, {});
        return;
    } else {
        QString inside, container;
        // A page or member path is made of the inner part, a marker and the path of the container,
        // the form startMainViewJob builds for archives. The split hands back the first part in
        // inside and the last in container.
        if(LMCHelper::splitContainerPath(p, LMCHelper::pdfMarker, inside, container)) {
            document = true;
            // not a number: page 0
            r.pageFromPath = inside.toInt();
            p = container;
        } else if(LMCHelper::splitContainerPath(p, LMCHelper::archiveMarker, inside, container)) {
            archive = true;
            r.pageFromPath = inside.toInt();
            // The whole path is kept before p shrinks to the container: the entries of the coming
            // list have this same form, so applyMainView can search the list for it.
            r.startEntry = p;
            p = container;
        }
        m_fileInFolderMainView = p;
        // Either the marker in the path or the flag set beforehand makes a load a document or an
        // archive. If both flags are set, the document wins.
        if(document)
            r.kind = MainViewRequest::Kind::Document;
        else if(archive)
            r.kind = MainViewRequest::Kind::Archive;
        else
            r.kind = MainViewRequest::Kind::Folder;
    }
    // taken by this load: a later one must not list a document because this one did
    m_readDocumentOnly = m_readArchiveOnly = false;

    r.path = p;
    // Lets applyMainView tell later whether the user moved to another file while the job was
    // running.
    r.currentAtStart = m_currentFile;
    if(!p.isEmpty()) {
        const QFileInfo info(p);
        // A path that does not exist counts as a file unless it ends in a slash, so the folder of
        // a deleted file is still listed: /a/b.png leads to /a, while /a/b/ stands for itself.
        r.isFolder = (info.exists() && !info.isFile()) || p.endsWith(QLatin1Char('/'));
        r.folder = r.isFolder ? p : info.absolutePath();
        // For a document or archive this watches the folder that holds the container.
        resetWatcher(m_mainViewWatcher, r.folder);
    }

    // An index given by the caller beats the page in the path: with page 4 in the path, a
    // startIndex of -1 opens 4 and a startIndex of 2 opens 2. Archives are left out, since they
    // find their member by name.
    if(r.kind == MainViewRequest::Kind::Document)
        r.startIndex = (startIndex >= 0) ? startIndex : r.pageFromPath;

    if(r.kind == MainViewRequest::Kind::Folder) {
        // An empty list alone would not tell an empty folder from an unreadable one. The load goes
        // on even with a problem, so that the list and the message reach the view together in
        // applyMainView.
        r.folderError = folderProblem(r.folder);
        if(!r.folderError.isEmpty())
            qWarning().noquote() << "Unable to list the main view's folder:" << r.folderError;
        // once a folder: the listing leaves them out, the user learns which ones
        if(r.folderError.isEmpty() && r.folder != m_namesCheckedFolder) {
            // Holds one folder, so a reload in place does not repeat the message, while going
            // elsewhere and coming back checks the names again.
            m_namesCheckedFolder = r.folder;
            const QStringList names = LMCFolderLister::undecodableNames(r.folder);
            if(!names.isEmpty())
                Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
                    QCoreApplication::translate("filefoldermodel", "Files left out"),
                    QCoreApplication::translate("filefoldermodel", "These names in %1 are not valid UTF-8 and cannot be opened: %2")
                        .arg(r.folder, names.join(QStringLiteral(", "))));
        }
        // a listing the cache holds costs a stat: no job for it
        QStringList cached;
        if(!r.options.includeFilesInSubFolders && r.folderError.isEmpty() &&
           LMCFolderLister(r.options, m_cache.get()).cachedFiles(r.folder, false, cached)) {
            // Applied directly, still within this call. That needs no generation check, because
            // the request was numbered a few steps above and older jobs are stale since then.
            applyMainView(r, cached);
            return;
        }
    }

    startMainViewJob(std::move(r));
}

// Runs list in the pool and then apply in the model's thread. The counter is passed as a pointer
// to a member of the link, so one template serves both views while each keeps its own generations.
// The generation is checked three times: before listing, after it, and when the queued call
// finally runs, as the user may have moved on while that call waited. The job captures the link
// and the cache but not this.
template<typename Request, typename List, typename Apply>
void LMCFileFolderModel::startListingJob(std::atomic<quint64> LMCFileFolderModelLink::*counter, Request r, const QString &what, List list,
                                         Apply apply) {
    m_pool->start([link = m_link, cache = m_cache, counter, r = std::move(r), what, list = std::move(list), apply = std::move(apply)]() {
        const quint64 generation = r.generation;
        const auto stop = [&link, counter, generation]() { return ((*link).*counter).load() != generation; };
        if(stop())
            return;

        auto result = list(r, cache.get(), std::function<bool()>(stop));
        // A listing broken off by stop may be incomplete; this check keeps it from being posted.
        if(stop())
            return;

        // Held until the call has been posted, so the destructor cannot take the model away
        // between the test and the use of the pointer.
        const QMutexLocker lock(&link->mutex);
        if(LMCFileFolderModel *model = link->model) {
            QMetaObject::invokeMethod(
                model,
                [model, counter, r, what, result = std::move(result), apply]() {
                    // The pointer is still valid here, because Qt discards queued calls whose
                    // receiver has been destroyed. The counter may have moved since the job's last
                    // check, so it is compared once more.
                    if(r.generation != ((*model->m_link).*counter).load()) {
                        qDebug() << "Dropping a superseded listing of" << what;
                        return;
                    }
                    apply(model, r, result);
                },
                Qt::QueuedConnection);
        }
    });
}

void LMCFileFolderModel::startMainViewJob(MainViewRequest r) {
    // The lambda captures nothing: it runs in a pool thread and has to work from its copy of the
    // request, without access to the model that the GUI thread is changing.
    const auto listing = [](const MainViewRequest &r, LMCFileFolderModelCache *cache, const std::function<bool()> &stop) {
        QStringList list;
        switch(r.kind) {
        case MainViewRequest::Kind::Virtual: {
            LMCFolderLister lister(r.options, cache, stop);
            // Files named one by one come first, then the contents of each folder in the order the
            // folders were given. The parts are not merged, so a file that was named and also lies
            // in one of the folders appears twice.
            list = r.virtualFiles;
            for(const QString &f : r.virtualFolders)
                list << lister.files(f, false, false);
            break;
        }
        case MainViewRequest::Kind::Folder:
            list = LMCFolderLister(r.options, cache, stop).files(r.folder, false, false);
            break;
        case MainViewRequest::Kind::Document:
            // Pages and archive members are listed without the stop function. A superseded listing
            // of this kind runs to its end, and its result is dropped afterwards.
            list = listPDFPages(r.path);
            break;
        case MainViewRequest::Kind::Archive: {
            const QStringList members = LMCScriptsImages::get().listArchiveContentWithoutThread(r.path, QString());
            list.reserve(members.size());
            // Each entry carries its container: the member a/1.png becomes a/1.png, the marker and
            // the archive's path, which loadMainView can split again when that entry is asked for.
            for(const QString &m : members)
                list << m + LMCHelper::archiveMarker + r.path;
            break;
        }
        case MainViewRequest::Kind::Nothing:
            break;
        }
        return list;
    };
    // Copied out first, because arguments of one call have no fixed order: r could be moved away
    // before r.path was read.
    const QString what = r.path;
    startListingJob(&LMCFileFolderModelLink::mainView, std::move(r), what, listing,
                    [](LMCFileFolderModel *model, const MainViewRequest &r, const QStringList &list) { model->applyMainView(r, list); });
}

void LMCFileFolderModel::applyMainView(const MainViewRequest &r, const QStringList &list) {

    using Kind = MainViewRequest::Kind;

    // A folder, document or archive counts even with an empty list, so a folder's error message
    // still gets through. A virtual folder needs both entries and a file to show.
    const bool showSomething = r.kind == Kind::Virtual ? !list.isEmpty() && !m_fileInFolderMainView.isEmpty()
                                                       : r.kind != Kind::Nothing;

    if(showSomething) {
        // made current together with the list: the file asked for; of pages and
        // members, the one asked for (the path names only their container)
        QString current = m_fileInFolderMainView;
        switch(r.kind) {
        case Kind::Document:
        case Kind::Archive: {
            setFolderError(QString());
            int start = r.startIndex;
            if(start < 0 && !r.startEntry.isEmpty())
                start = int(list.indexOf(r.startEntry));
            // Clamps an index that is too large: with 5 pages, a start of 9 gives entry 4, the
            // last one. A start still at -1, as when the member is no longer in the archive,
            // leaves the container's path as the current file.
            if(start >= 0 && !list.isEmpty())
                current = list.at(std::min(start, int(list.size()) - 1));
            qDebug() << "Found" << list.size() << (r.kind == Kind::Document ? "pages in document" : "files in archive");
            break;
        }
        case Kind::Folder:
            setFolderError(r.folderError);
            qDebug() << "Found" << list.size() << "files";
            // unless another file of this folder was asked for meanwhile
            if(r.isFolder && !list.isEmpty() && m_fileInFolderMainView == r.path)
                m_fileInFolderMainView = current = list.first();
            // the user stepped on within this folder while it was listed again: a
            // listing around the file it began with would take that step back
            else if(!r.isFolder && m_fileInFolderMainView == r.path && m_currentFile != r.currentAtStart && !m_currentFile.isEmpty() &&
                    list.contains(m_currentFile))
                m_fileInFolderMainView = current = m_currentFile;
            break;
        default:
            setFolderError(QString());
            break;
        }

        // an advanced sort of this folder takes over from here
        advancedSortAfterListing(r.kind != Kind::Folder, list, current);

        // a page or member raises its flags as after a step to it
        if((r.kind == Kind::Document || r.kind == Kind::Archive) && m_currentIndex >= 0)
            m_currentIndexTimer->start();

    } else {
        qDebug() << "No file in main view -> nothing here";
        setFolderError(QString());
        // With nothing shown, a change in the folder watched before must not start a reload.
        resetWatcher(m_mainViewWatcher, QString());
        announceMainView({}, QString());
    }

    // The setter returns early on an equal value, so later loads do not emit the signal again.
    setFirstFolderMainViewLoaded(true);
    finishLeavingViewerMode();

    // Cleared before the delayed reload below, which sets it to true again for its own request.
    // The other way round, the new request would look as if it had already landed.
    m_mainViewPending = false;
    if(m_reloadAfterLanding) {
        m_reloadAfterLanding = false;
        reloadFromWatcher();
    }
}

// Follows the same path as loadMainView but with its own counter, timer and watcher, so a request
// for one view never supersedes a listing for the other.
void LMCFileFolderModel::loadDataFileDialog() {

    qDebug() << "";

    FileDialogRequest r;
    r.generation = beginFileDialogRequest();
    r.options = listingOptions();

    if(m_loadVirtualFolderFileDialog) {
        qDebug() << "Loading virtual folder:" << m_virtualFolders << m_virtualFiles;
        r.isVirtual = true;
        r.virtualFiles = m_virtualFiles;
        r.virtualFolders = m_virtualFolders;
    } else if(m_folderFileDialog.isEmpty()) {
        applyFileDialog(r, {}, {});
        return;
    } else {
        r.folder = m_folderFileDialog;
        resetWatcher(m_fileDialogWatcher, r.folder);
        // both halves in the cache: no job
        QStringList folders, files;
        LMCFolderLister lister(r.options, m_cache.get());
        // The flags have to match those the job passes to files() and folders(); otherwise the
        // dialog would show one list from the cache and another from a job.
        if(lister.cachedFiles(r.folder, true, files) && lister.cachedFolders(r.folder, false, folders)) {
            applyFileDialog(r, folders, files);
            return;
        }
    }

    startFileDialogJob(std::move(r));
}

void LMCFileFolderModel::startFileDialogJob(FileDialogRequest r) {
    // Carries the halves of one listing from the pool to applyFileDialog. readable stays true for
    // a virtual folder, where there is no single folder to ask about.
    struct Found {
        QStringList folders;
        QStringList files;
        bool readable = true;
    };
    const auto listing = [](const FileDialogRequest &r, LMCFileFolderModelCache *cache, const std::function<bool()> &stop) {
        LMCFolderLister lister(r.options, cache, stop);
        Found found;
        if(r.isVirtual) {
            found.files = r.virtualFiles;
            for(const QString &f : r.virtualFolders)
                found.files << lister.files(f, false, false);
        } else {
            found.folders = lister.folders(r.folder, false);
            found.files = lister.files(r.folder, true, true);
            // asked here, off the GUI thread; an unreadable folder is never served from the cache
            found.readable = !folderUnreadable(r.folder);
        }
        return found;
    };
    const QString what = r.folder;
    startListingJob(&LMCFileFolderModelLink::fileDialog, std::move(r), what, listing,
                    [](LMCFileFolderModel *model, const FileDialogRequest &r, const Found &found) {
                        model->applyFileDialog(r, found.folders, found.files, found.readable);
                    });
}

void LMCFileFolderModel::applyFileDialog(const FileDialogRequest &r, const QStringList &folders, const QStringList &files, bool readable) {
    if(r.isVirtual) {
        m_entriesFileDialog = files;
        m_countFoldersFileDialog = 0;
        m_countFilesFileDialog = int(files.size());
        m_countAllFileDialog = m_countFilesFileDialog;
    } else if(r.folder.isEmpty()) {
        m_entriesFileDialog.clear();
        m_countFoldersFileDialog = m_countFilesFileDialog = m_countAllFileDialog = 0;
    } else {
        // Folders come before files, so the folder count is also the index of the first file: with
        // 3 folders and 10 files, entries 0 to 2 are folders and entry 3 is the first file.
        m_entriesFileDialog = folders + files;
        m_countFoldersFileDialog = int(folders.size());
        m_countFilesFileDialog = int(files.size());
        m_countAllFileDialog = m_countFoldersFileDialog + m_countFilesFileDialog;
        qDebug() << "Found" << m_countFoldersFileDialog << "folders and" << m_countFilesFileDialog << "files";
    }
    if(readable != m_folderFileDialogReadable) {
        m_folderFileDialogReadable = readable;
        Q_EMIT folderFileDialogReadableChanged();
    }

    // Entries and all three counts are set by now, so a slot on the first of these signals already
    // finds them in agreement.
    Q_EMIT newDataLoadedFileDialog();
    Q_EMIT countFoldersFileDialogChanged();
    Q_EMIT countFilesFileDialogChanged();
    Q_EMIT countAllFileDialogChanged();
}

// Brings the index into the new list. With 3 entries, 5 becomes 2, 1 stays 1, and -1 becomes 0.
// With no entries, an old index of 0 becomes n - 1, which is -1 and means no file.
void LMCFileFolderModel::handleNewDataLoadedMainView() {
    const int n = m_countMainView;
    const int c = m_currentIndex;
    if(c >= n)
        setCurrentIndex(n - 1);
    else if(c != -1)
        setCurrentIndex(c);
    else
        setCurrentIndex(n > 0 ? 0 : -1);
}

void LMCFileFolderModel::forceReloadMainView() {
    // A reload already waiting on the timer would otherwise list the same folder a second time
    // shortly after this one.
    m_mainViewReloadTimer->stop();
    loadDataMainView();
}

void LMCFileFolderModel::forceReloadFileDialog() {
    m_fileDialogReloadTimer->stop();
    loadDataFileDialog();
}

void LMCFileFolderModel::startReloadTimers() {
    scheduleMainViewReload();
    scheduleFileDialogReload();
}

/**************************************************************/
// filters

bool LMCFileFolderModel::isUserFilterSet() const {
    // An empty list, a size of 0 by 0 and a plain 0 mean that a filter is not set;
    // removeAllUserFilter writes these same values and must stay in step. The suffix and MIME type
    // restrictions are left out, so switching a format on or off does not make a filter count as
    // active.
    return !m_nameFilters.isEmpty() || !m_filenameFilters.isEmpty() || m_imageResolutionFilter != QSize(0, 0) ||
           m_fileSizeFilter != 0 || m_ratingsFilter != 0;
}

void LMCFileFolderModel::updateFilterCurrentlyActive() {
    const bool val = isUserFilterSet();
    if(val == m_filterCurrentlyActive)
        return;
    m_filterCurrentlyActive = val;
    Q_EMIT filterCurrentlyActiveChanged();
}

void LMCFileFolderModel::removeAllUserFilter() {
    qDebug() << "";
    // Cleared directly and not through the setters: all five are gone before the first signal, so
    // a slot never sees some filters removed and others still set.
    m_nameFilters.clear();
    m_filenameFilters.clear();
    m_imageResolutionFilter = QSize(0, 0);
    m_fileSizeFilter = 0;
    m_ratingsFilter = 0;
    Q_EMIT nameFiltersChanged();
    Q_EMIT filenameFiltersChanged();
    Q_EMIT imageResolutionFilterChanged();
    Q_EMIT fileSizeFilterChanged();
    Q_EMIT ratingsFilterChanged();
    updateFilterCurrentlyActive();
    // The whole folder is listed again, around the file shown, or around the file asked
    // for when the filter left none. Moving to a file of the same folder lists nothing.
    const QString keep = m_currentFile.isEmpty() ? m_fileInFolderMainView : m_currentFile;
    if(keep != m_fileInFolderMainView) {
        m_fileInFolderMainView = keep;
        Q_EMIT fileInFolderMainViewChanged();
    }
    startReloadTimers();
}

void LMCFileFolderModel::resetModel() {
    qDebug() << "";
    // deleteLater keeps the old watchers alive until the event loop runs again, so they are
    // disconnected first; a late change on disk would otherwise still ask for a reload.
    for(QFileSystemWatcher **w : {&m_fileDialogWatcher, &m_mainViewWatcher}) {
        (*w)->disconnect(this);
        (*w)->deleteLater();
    }
    m_fileDialogWatcher = makeWatcher(false);
    m_mainViewWatcher = makeWatcher(true);

    setFileInFolderMainView(QString());
    // Set without their setters, which would each schedule another load of the main view.
    m_readDocumentOnly = m_readArchiveOnly = false;
    m_includeFilesInSubFolders = false;
    m_cache->resetData();
    // Has to be read before announceMainView sets the index to -1. If a file was shown, the timer
    // then sends the delayed signals and the document check for the emptied view.
    const bool hadIndex = m_currentIndex != -1;
    announceMainView({}, QString(), false);
    if(hadIndex)
        m_currentIndexTimer->start();
    // a listing still running for the folder shown before must not bring it back
    // (the setter above supersedes it only when a file was shown)
    beginMainViewRequest();
}

/**************************************************************/
// setters

void LMCFileFolderModel::setFileInFolderMainView(QString val) {
    // Has three outcomes: the same path does nothing, a file of the same folder becomes current
    // right away, and a path in another folder, or an empty one, schedules a load. The folders are
    // compared, not the paths, so going from /a/x.png to /a/y.png counts as a step within /a.
    if(val == m_fileInFolderMainView)
        return;
    if(!m_fileInFolderMainView.isEmpty() && !val.isEmpty() && QFileInfo(m_fileInFolderMainView).absoluteDir() == QFileInfo(val).absoluteDir()) {
        const int index = int(m_entriesMainView.indexOf(val));
        // A file of this folder that the list does not hold yet (one restored from the
        // trash, one written meanwhile) comes with a listing made now: an index outside
        // the list until the watcher's reload would show it as no entry at all.
        if(index < 0 && QFileInfo::exists(val)) {
            // Without this, the load below could be answered from the cache with the very list
            // that lacks the file.
            m_cache->dropFolder(QFileInfo(val).absolutePath());
            m_fileInFolderMainView = val;
            Q_EMIT fileInFolderMainViewChanged();
            m_mainViewReloadTimer->stop();
            loadDataMainView();
            return;
        }
        LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
        m_currentFile = val;
        mirror.setCurrentFile(val);
        // The index is -1 here if the path is neither in the list nor on disk.
        m_currentIndex = m_currentIndexNoDelay = index;
        mirror.setCurrentIndex(m_currentIndex);
        m_currentFileNoDelay = val;
        m_fileInFolderMainView = val;
        Q_EMIT fileInFolderMainViewChanged();
        Q_EMIT currentFileChanged();
        Q_EMIT currentIndexChanged();
        Q_EMIT currentFileNoDelayChanged();
        Q_EMIT currentIndexNoDelayChanged();
        return;
    }
    m_fileInFolderMainView = val;
    scheduleMainViewReload();
    Q_EMIT fileInFolderMainViewChanged();
}

void LMCFileFolderModel::setFolderFileDialog(QString val) {
    if(val == m_folderFileDialog)
        return;
    m_folderFileDialog = val;
    // Worked out before either signal, so a slot on the folder change already reads the right
    // value.
    m_folderFileDialogExists = QDir(val).exists();
    Q_EMIT folderFileDialogChanged();
    Q_EMIT folderFileDialogExistsChanged();
    scheduleFileDialogReload();
    // An empty path clears the dialog and is not a place to come back to, so it is not stored.
    if(!val.isEmpty()) {
        LMCScriptsFileDialog::storeLastLocation(val);
    }
}

void LMCFileFolderModel::setCurrentIndex(int val) {
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    // Done before the early return, so that the mirror is brought into line even when the model's
    // own index does not change.
    mirror.setCurrentIndex(val);
    if(val == m_currentIndex)
        return;
    m_currentIndex = val;
    // value() keeps an index from QML outside the list from reading past it
    m_currentFile = (val == -1) ? QString() : m_entriesMainView.value(val);
    mirror.setCurrentFile(m_currentFile);
    m_currentIndexNoDelay = val;
    m_currentFileNoDelay = m_currentFile;
    Q_EMIT currentIndexNoDelayChanged();
    Q_EMIT currentFileNoDelayChanged();
    // currentIndexChanged and currentFileChanged follow from the timer. Code that has to react to
    // each step listens to the two NoDelay signals above.
    m_currentIndexTimer->start();
}

void LMCFileFolderModel::setCountMainView(int val) {
    LMCFileFolderModelCPP::get().setCountMainView(val);
    if(val == m_countMainView)
        return;
    m_countMainView = val;
    Q_EMIT countMainViewChanged();
}

void LMCFileFolderModel::setCountFoldersFileDialog(int val) {
    if(val == m_countFoldersFileDialog)
        return;
    m_countFoldersFileDialog = val;
    // The total is derived and has to be worked out anew whenever either count changes: going from
    // 3 to 4 folders beside 10 files turns 13 into 14.
    m_countAllFileDialog = m_countFoldersFileDialog + m_countFilesFileDialog;
    Q_EMIT countFoldersFileDialogChanged();
    Q_EMIT countAllFileDialogChanged();
}

void LMCFileFolderModel::setCountFilesFileDialog(int val) {
    if(val == m_countFilesFileDialog)
        return;
    m_countFilesFileDialog = val;
    m_countAllFileDialog = m_countFoldersFileDialog + m_countFilesFileDialog;
    Q_EMIT countFilesFileDialogChanged();
    Q_EMIT countAllFileDialogChanged();
}

// Defines a setter that returns on an equal value, and otherwise stores the new one and runs the
// statements passed in. The early return matters for the setters that reload: writing the same
// value back would start another listing. Taking the statements as variadic arguments lets them
// contain commas.
#define LMC_SIMPLE_SETTER(name, member, type, ...)                                                                      \
    void LMCFileFolderModel::name(type val) {                                                                          \
        if(val == member)                                                                                              \
            return;                                                                                                    \
        member = val;                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

// The statements decide what a change costs. Filters and format restrictions reload both views,
// the subfolder and read-only-this-kind flags reload the main view, and the remaining flags just
// emit. The user's filters also update the filter-active flag, which has to follow the stored
// value.
LMC_SIMPLE_SETTER(setFirstFolderMainViewLoaded, m_firstFolderMainViewLoaded, bool, Q_EMIT firstFolderMainViewLoadedChanged();)
LMC_SIMPLE_SETTER(setFolderFileDialogExists, m_folderFileDialogExists, bool, Q_EMIT folderFileDialogExistsChanged();)
LMC_SIMPLE_SETTER(setIncludeFilesInSubFolders, m_includeFilesInSubFolders, bool, Q_EMIT includeFilesInSubFoldersChanged();
                  scheduleMainViewReload();)
LMC_SIMPLE_SETTER(setReadDocumentOnly, m_readDocumentOnly, bool, Q_EMIT readDocumentOnlyChanged(); scheduleMainViewReload();)
LMC_SIMPLE_SETTER(setReadArchiveOnly, m_readArchiveOnly, bool, Q_EMIT readArchiveOnlyChanged(); scheduleMainViewReload();)
LMC_SIMPLE_SETTER(setJustLeftViewerMode, m_justLeftViewerMode, bool, Q_EMIT justLeftViewerModeChanged();)
LMC_SIMPLE_SETTER(setActiveViewerMode, m_activeViewerMode, bool, Q_EMIT activeViewerModeChanged();)
LMC_SIMPLE_SETTER(setNameFilters, m_nameFilters, QStringList, Q_EMIT nameFiltersChanged(); startReloadTimers();
                  updateFilterCurrentlyActive();)
LMC_SIMPLE_SETTER(setFilenameFilters, m_filenameFilters, QStringList, Q_EMIT filenameFiltersChanged(); startReloadTimers();
                  updateFilterCurrentlyActive();)
LMC_SIMPLE_SETTER(setImageResolutionFilter, m_imageResolutionFilter, QSize, Q_EMIT imageResolutionFilterChanged();
                  startReloadTimers(); updateFilterCurrentlyActive();)
LMC_SIMPLE_SETTER(setFileSizeFilter, m_fileSizeFilter, qint64, Q_EMIT fileSizeFilterChanged(); startReloadTimers();
                  updateFilterCurrentlyActive();)
LMC_SIMPLE_SETTER(setRestrictToSuffixes, m_restrictToSuffixes, QSet<QString>, Q_EMIT restrictToSuffixesChanged();
                  startReloadTimers();)
LMC_SIMPLE_SETTER(setRestrictToMimeTypes, m_restrictToMimeTypes, QSet<QString>, Q_EMIT restrictToMimeTypesChanged();
                  startReloadTimers();)
LMC_SIMPLE_SETTER(setRatingsFilter, m_ratingsFilter, int, Q_EMIT ratingsFilterChanged(); startReloadTimers();
                  updateFilterCurrentlyActive();)

#undef LMC_SIMPLE_SETTER

// Paths handed over by another instance open as they would at a first start with
// them: several as the virtual folder in both views, one in its own folder. The
// interface has set the file path already, which in a folder shown lists nothing.
void LMCFileFolderModel::openHandedPaths(bool asVirtualFolder) {
    // Read before the two setters below overwrite both flags.
    const bool wasVirtual = m_loadVirtualFolderMainView || m_loadVirtualFolderFileDialog;
    setLoadVirtualFolderMainView(asVirtualFolder);
    setLoadVirtualFolderFileDialog(asVirtualFolder);
    // Not virtual now and not before: no reload is needed here. Coming from the virtual folder
    // does need one, because the lists still hold its entries.
    if(!asVirtualFolder && !wasVirtual)
        return;
    const QString path = LMCNotifyCPP::get().getFilePath();
    if(m_fileInFolderMainView != path) {
        // Assigned without the setter, which may merely move within the list when the folder is
        // the same. Here a listing has to follow in any case.
        m_fileInFolderMainView = path;
        Q_EMIT fileInFolderMainViewChanged();
    }
    scheduleMainViewReload();
    scheduleFileDialogReload();
}

// This setter and the three after it emit even for an equal value and start no listing. The caller
// has to ask for a reload, as openHandedPaths does.
void LMCFileFolderModel::setVirtualFolders(QStringList val) {
    m_virtualFolders = val;
    Q_EMIT virtualFoldersChanged();
}
void LMCFileFolderModel::setVirtualFiles(QStringList val) {
    m_virtualFiles = val;
    Q_EMIT virtualFilesChanged();
}
void LMCFileFolderModel::setLoadVirtualFolderFileDialog(bool val) {
    m_loadVirtualFolderFileDialog = val;
    Q_EMIT loadVirtualFolderFileDialogChanged();
}
void LMCFileFolderModel::setLoadVirtualFolderMainView(bool val) {
    m_loadVirtualFolderMainView = val;
    Q_EMIT loadVirtualFolderMainViewChanged();
}

/**************************************************************/
// queries

int LMCFileFolderModel::getIndexOf(QString file) const { return int(m_entriesMainView.indexOf(file)); }

int LMCFileFolderModel::getIndexOfMainView(QString filepath) const { return int(m_entriesMainView.indexOf(filepath)); }

QString LMCFileFolderModel::getFirstMatchFileDialog(QString partial) {
    qDebug() << "args: partial =" << partial;
    // Splits at the last slash: /home/pi gives the folder /home/ and the name pi. Without a slash
    // the index is -1, the folder is empty, and there is nothing to complete.
    const qsizetype slash = partial.lastIndexOf(QLatin1Char('/'));
    const QString folder = partial.left(slash + 1);
    const QString name = partial.mid(slash + 1);
    if(folder.isEmpty())
        return QString();

    // runs at every key typed into the address edit, over folders of thousands of
    // entries: the names are compared in place
    const auto matches = [&folder, &name](const QString &f) { return QStringView(f).mid(folder.length()).startsWith(name); };
    // Folders are tried first, so a folder wins over a file with the same beginning, and the slash
    // added to it lets typing go on inside. The comparison skips as many characters as the typed
    // folder has, so it relies on entries being that folder followed by a name. If the text ends
    // in a slash, the name is empty and the first entry matches.
    const QStringList folders = getAllFolders(folder, true);
    for(const QString &f : folders) {
        if(matches(f))
            return f + QLatin1Char('/');
    }
    const QStringList files = getAllFiles(folder, true, true);
    for(const QString &f : files) {
        if(matches(f))
            return f;
    }
    return QString();
}

QString LMCFileFolderModel::getFilenameOfMostRecentFile(QString folder) const {
    // QDir::Time sorts by modification time with the newest first, so the first entry is the
    // answer. Hidden files are not considered, as the filter does not ask for them.
    const QStringList list = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    qDebug() << "args: folder =" << folder;
    qDebug() << "files:" << list;
    if(list.isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(folder, list.first());
}

void LMCFileFolderModel::loadNextMatchOfSearch(QString search) {
    qDebug() << "args: search =" << search;
    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    if(search.isEmpty()) {
        Q_EMIT hub.showNotificationMessage(QStringLiteral("Nothing to search"), QStringLiteral("No search term to search for yet."));
        return;
    }
    // the name alone, compared in place: a search runs over every entry of large folders
    auto matches = [this, &search](int i) {
        const QString &path = m_entriesMainView.at(i);
        return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(search, Qt::CaseInsensitive);
    };
    const int n = int(m_entriesMainView.size());
    // Starts behind the current entry, so repeated calls walk from match to match. With no current
    // entry the index is -1 and the search begins at 0.
    for(int i = m_currentIndex + 1; i < n; ++i) {
        if(matches(i)) {
            setFileInFolderMainView(m_entriesMainView.at(i));
            return;
        }
    }
    // The second round covers the rest up to and including the current entry: with 5 entries and
    // index 2, the order is 3, 4, then 0, 1, 2. A sole match on the current entry is therefore
    // found and reported as wrapped around. The test against n keeps an index beyond the list from
    // being read.
    for(int i = 0; i <= m_currentIndex && i < n; ++i) {
        if(matches(i)) {
            setFileInFolderMainView(m_entriesMainView.at(i));
            Q_EMIT hub.showNotificationMessage(QStringLiteral("Wrapped around"),
                                               QStringLiteral("Search wrapped around from the beginning."));
            return;
        }
    }
    Q_EMIT hub.showNotificationMessage(QStringLiteral("Nothing found"), QStringLiteral("The current search term returned no results."));
}

// Moves the view away from an entry that is to go. The list itself is not changed here; the entry
// stays in it until a new listing leaves it out.
void LMCFileFolderModel::removeEntryMainView(int index) {
    qDebug() << "args: index =" << index;
    // an index outside the list names no entry: nothing to move away from
    if(index < 0 || index >= m_entriesMainView.size())
        return;
    QString next;
    // With 5 entries, removing the current entry 2 moves to entry 3, and removing the current last
    // entry 4 moves back to entry 3. With a single entry, next stays empty, and the setter then
    // schedules a load that clears the main view.
    if(m_currentIndex < m_countMainView - 1)
        next = m_entriesMainView.value(index + 1);
    else if(m_countMainView < 2)
        next = QString();
    else
        next = m_entriesMainView.value(index - 1);
    setFileInFolderMainView(next);
}
