#include "lmc_filefoldermodel.h"

#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_naturalorder.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsfiledialog.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QDir::SortFlags listingSortFlags() {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    const QString by = s.getImageviewSortImagesBy();
    if(by == QLatin1String("naturalname"))
        return QDir::Unsorted;
    QDir::SortFlags flags = QDir::IgnoreCase;
    if(by == QLatin1String("time"))
        flags |= QDir::Time;
    else if(by == QLatin1String("size"))
        flags |= QDir::Size;
    else if(by == QLatin1String("type"))
        flags |= QDir::Type;
    else
        flags |= QDir::Name;
    if(!s.getImageviewSortImagesAscending())
        flags |= QDir::Reversed;
    return flags;
}

bool naturalSortWanted() { return LMCSettingsCPP::get().getImageviewSortImagesBy() == QLatin1String("naturalname"); }

}

LMCFileFolderModel::LMCFileFolderModel(QObject *parent) : QObject(parent) {

    m_mainViewReloadTimer = new QTimer;
    m_fileDialogReloadTimer = new QTimer;
    m_currentIndexTimer = new QTimer;
    for(QTimer *t : {m_mainViewReloadTimer, m_fileDialogReloadTimer, m_currentIndexTimer}) {
        t->setInterval(100);
        t->setSingleShot(true);
    }

    m_mainViewWatcher = makeWatcher(true);
    m_fileDialogWatcher = makeWatcher(false);

    m_restrictToSuffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));
    m_restrictToMimeTypes = LMCImageHandler::get().getEnabledMimetypes(QStringLiteral("all"));

    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    m_virtualFolders = hub.getVirtualFolders();
    m_virtualFiles = hub.getVirtualFiles();
    m_loadVirtualFolderFileDialog = m_loadVirtualFolderMainView = (m_virtualFolders.size() + m_virtualFiles.size()) > 0;

    connect(m_mainViewReloadTimer, &QTimer::timeout, this, &LMCFileFolderModel::loadDataMainView);
    connect(m_fileDialogReloadTimer, &QTimer::timeout, this, &LMCFileFolderModel::loadDataFileDialog);
    connect(m_currentIndexTimer, &QTimer::timeout, this, [this]() {
        Q_EMIT currentIndexChanged();
        Q_EMIT currentFileChanged();
    });
    connect(this, &LMCFileFolderModel::newDataLoadedMainView, this, &LMCFileFolderModel::handleNewDataLoadedMainView);

    LMCSettingsCPP &settings = LMCSettingsCPP::get();
    auto reloadBoth = [this]() {
        loadDataFileDialog();
        loadDataMainView();
    };
    connect(&settings, &LMCSettingsCPP::imageviewSortImagesAscendingChanged, this, reloadBoth);
    connect(&settings, &LMCSettingsCPP::imageviewSortImagesByChanged, this, reloadBoth);
    connect(&settings, &LMCSettingsCPP::filedialogShowHiddenFilesFoldersChanged, this, reloadBoth);

    connect(&hub, &LMCNotifyCPP::resetSessionData, this, &LMCFileFolderModel::resetModel);
    connect(&hub, &LMCNotifyCPP::virtualFoldersChanged, this, [this](QStringList val) {
        m_virtualFolders = val;
        Q_EMIT virtualFoldersChanged();
    });
    connect(&hub, &LMCNotifyCPP::virtualFilesChanged, this, [this](QStringList val) {
        m_virtualFiles = val;
        Q_EMIT virtualFilesChanged();
    });
    connect(&LMCFileFolderModelCPP::get(), &LMCFileFolderModelCPP::setFileInFolderMainView, this,
            &LMCFileFolderModel::setFileInFolderMainView);
}

LMCFileFolderModel::~LMCFileFolderModel() {
    delete m_mainViewReloadTimer;
    delete m_fileDialogReloadTimer;
    delete m_currentIndexTimer;
    delete m_mainViewWatcher;
    delete m_fileDialogWatcher;
}

QFileSystemWatcher *LMCFileFolderModel::makeWatcher(bool mainView) {
    QFileSystemWatcher *w = new QFileSystemWatcher;
    if(mainView) {
        connect(w, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
            // the folder changed on disk: its cached listing would answer the reload
            // with the old list whatever its stamp says
            m_cache.dropFolder(path);
            // a pending request to show nothing (the folder's last file went) stays
            if(!m_fileInFolderMainView.isEmpty())
                m_fileInFolderMainView = m_currentFile;
            m_mainViewReloadTimer->start(500);
        });
    } else {
        connect(w, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
            m_cache.dropFolder(path);
            m_fileDialogReloadTimer->start(500);
        });
    }
    return w;
}

/**************************************************************/
// listing

LMCFolderListingInputs LMCFileFolderModel::listingInputs(const QString &folder, bool ignoreFiltersExceptDefault) const {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    LMCFolderListingInputs in;
    in.folder = folder;
    in.showHidden = s.getFiledialogShowHiddenFilesFolders();
    in.descending = !s.getImageviewSortImagesAscending();
    in.sortBy = s.getImageviewSortImagesBy();
    in.nameFilters = m_nameFilters;
    in.restrictToSuffixes = m_restrictToSuffixes;
    in.filenameFilters = m_filenameFilters;
    in.restrictToMimeTypes = m_restrictToMimeTypes;
    in.resolutionFilter = m_imageResolutionFilter;
    in.fileSizeFilter = m_fileSizeFilter;
    in.ignoreFiltersExceptDefault = ignoreFiltersExceptDefault;
    in.loadLivePhotos = s.getFiletypesLoadAppleLivePhotos();
    in.archiveIgnoreLarger = s.getFiletypesArchiveIgnoreLargerThan();
    in.archiveIgnoreLargerSize = s.getFiletypesArchiveIgnoreLargerThanSize();
    return in;
}

bool LMCFileFolderModel::naturalLess(const QString &a, const QString &b) { return LMCNaturalOrder::less(a, b); }

// QDir lists an unreadable folder as an empty one: ask the system why instead.
QString LMCFileFolderModel::folderProblem(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if(::stat(native.constData(), &st) != 0) {
        if(errno == EACCES)
            return QCoreApplication::translate("filefoldermodel", "No permission to open the folder %1").arg(folder);
        return QCoreApplication::translate("filefoldermodel", "The folder %1 does not exist").arg(folder);
    }
    if(!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("filefoldermodel", "%1 is not a folder").arg(folder);
    if(::access(native.constData(), R_OK | X_OK) != 0)
        return QCoreApplication::translate("filefoldermodel", "No permission to read the folder %1").arg(folder);
    return QString();
}

QStringList LMCFileFolderModel::getAllFiles(const QString folder, const bool ignoreFiltersExceptDefault, const bool noSubFolders) {

    qDebug() << "args: folder =" << folder;
    qDebug() << "args: ignoreFiltersExceptDefault =" << ignoreFiltersExceptDefault;

    QStringList folders{folder};
    if(m_includeFilesInSubFolders && !noSubFolders) {
        // hidden folders are neither listed nor entered without QDir::Hidden
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        int added = 0;
        while(it.hasNext()) {
            folders << it.next();
            if(++added > 100)
                break;
        }
    }

    QStringList ret;
    for(const QString &f : std::as_const(folders))
        ret << listOneFolder(f, ignoreFiltersExceptDefault);
    return ret;
}

// An unreadable folder lists as empty, under the same stamp it has once it is
// readable again: such a listing is neither kept nor served from the cache.
bool LMCFileFolderModel::readableIfThere(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if(::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return true;
    if(::access(native.constData(), R_OK | X_OK) == 0)
        return true;
    qWarning() << "ERROR: No permission to read folder:" << folder;
    return false;
}

QStringList LMCFileFolderModel::listOneFolder(const QString &folder, bool ignoreFiltersExceptDefault) {

    if(!readableIfThere(folder))
        return {};

    const bool userFilters = !ignoreFiltersExceptDefault;
    // a rating changes inside the file, which leaves the folder's stamp alone
    const bool byRating = userFilters && m_ratingsFilter != 0;

    const LMCFolderListingKey key = LMCFileFolderModelCache::makeKey(LMCFileFolderModelCache::getLastModified(folder, true, false),
                                                                     listingInputs(folder, ignoreFiltersExceptDefault));
    QStringList cached;
    if(!byRating && m_cache.getCachedFiles(key, cached))
        return cached;

    QDir dir(folder);
    if(!dir.exists()) {
        qWarning() << "ERROR: Folder location does not exist:" << folder;
        return {};
    }

    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    QDir::Filters filter = QDir::Files | QDir::NoDotAndDotDot;
    if(s.getFiledialogShowHiddenFilesFolders())
        filter |= QDir::Hidden;
    const QFileInfoList entries = dir.entryInfoList(filter, listingSortFlags());

    const bool filtered = (userFilters && !m_nameFilters.isEmpty()) || !m_restrictToSuffixes.isEmpty() ||
                          !m_restrictToMimeTypes.isEmpty() || (userFilters && m_imageResolutionFilter != QSize(0, 0)) ||
                          (userFilters && m_fileSizeFilter != 0) || byRating;

    QStringList list;
    list.reserve(entries.size());
    for(const QFileInfo &info : entries) {
        if(filtered) {
            if(keepFiltered(info, ignoreFiltersExceptDefault))
                list << info.absoluteFilePath();
        } else if(keepPlain(info)) {
            list << dir.filePath(info.fileName());
        }
    }

    if(naturalSortWanted())
        LMCNaturalOrder::sort(list, s.getImageviewSortImagesAscending());

    if(!byRating)
        m_cache.saveFiles(key, list);
    return list;
}

bool LMCFileFolderModel::isLivePhotoVideo(const QFileInfo &info, const QString &suffix) const {
    if(suffix != QLatin1String("mov") || !LMCSettingsCPP::get().getFiletypesLoadAppleLivePhotos())
        return false;
    return QFile::exists(info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".heic"));
}

bool LMCFileFolderModel::isArchiveOverLimit(const QFileInfo &info) const {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    if(!s.getFiletypesArchiveIgnoreLargerThan())
        return false;
    // the size first: it spares the archive test, which may read the file, for most files
    if(info.size() <= qint64(s.getFiletypesArchiveIgnoreLargerThanSize()) * 1048576)
        return false;
    return LMCScriptsImages::get().isArchive(info.absoluteFilePath(), false);
}

bool LMCFileFolderModel::keepPlain(const QFileInfo &info) const {
    // the live-photo rule and the archive limit are separate switches: both apply
    if(isLivePhotoVideo(info, info.suffix().toLower()))
        return false;
    return !isArchiveOverLimit(info);
}

bool LMCFileFolderModel::keepFiltered(const QFileInfo &info, bool ignoreFiltersExceptDefault) {

    const bool user = !ignoreFiltersExceptDefault;

    if(user && m_fileSizeFilter != 0) {
        if(m_fileSizeFilter > 0 && info.size() < m_fileSizeFilter)
            return false;
        if(m_fileSizeFilter < 0 && info.size() > -m_fileSizeFilter)
            return false;
    }

    if(user && m_imageResolutionFilter != QSize(0, 0)) {
        const QString path = info.absoluteFilePath();
        QSize res = LMCResolutionCache::get().getResolution(path);
        if(!res.isValid()) {
            res = LMCImageHandler::get().getSize(path);
            if(res.isValid())
                LMCResolutionCache::get().saveResolution(path, res);
        }
        const int w = m_imageResolutionFilter.width();
        const int h = m_imageResolutionFilter.height();
        if((w > 0 && res.width() < w) || (w < 0 && res.width() > -w))
            return false;
        if((h > 0 && res.height() < h) || (h < 0 && res.height() > -h))
            return false;
    }

    QString suffix, completeSuffix;
    if(info.isSymLink() && info.exists()) {
        const QFileInfo target(info.symLinkTarget());
        suffix = target.suffix().toLower();
        completeSuffix = target.completeSuffix().toLower();
    } else {
        suffix = info.suffix().toLower();
        completeSuffix = info.completeSuffix().toLower();
    }

    if(user && !m_nameFilters.isEmpty() && !m_nameFilters.contains(suffix) && !m_nameFilters.contains(completeSuffix))
        return false;

    const bool bySuffix =
        m_restrictToSuffixes.isEmpty() || m_restrictToSuffixes.contains(suffix) || m_restrictToSuffixes.contains(completeSuffix);
    if(!bySuffix) {
        if(user && !m_nameFilters.isEmpty())
            return false;
        if(!m_restrictToMimeTypes.contains(m_mimeDb.mimeTypeForFile(info).name()))
            return false;
    }

    if(bySuffix && isLivePhotoVideo(info, suffix))
        return false;

    if(isArchiveOverLimit(info))
        return false;

    if(user && !m_filenameFilters.isEmpty()) {
        const QString base = info.baseName();
        bool found = false;
        for(const QString &frag : std::as_const(m_filenameFilters)) {
            if(base.contains(frag)) {
                found = true;
                break;
            }
        }
        if(!found)
            return false;
    }

    // last, as it reads the metadata: the tests before it are cheap and drop alike
    if(user && m_ratingsFilter != 0) {
        const int stars = LMCScriptsImages::get().getStarRating(info.absoluteFilePath());
        if(stars == 0)
            return m_ratingsFilter == 100;
        if(m_ratingsFilter == 100)
            return false;
        if(m_ratingsFilter > 0)
            return stars >= m_ratingsFilter;
        return stars <= -m_ratingsFilter;
    }

    return true;
}

QStringList LMCFileFolderModel::getAllFolders(const QString folder, const bool forceShowHidden) {

    qDebug() << "args: folder =" << folder;

    const bool showHidden = forceShowHidden || LMCSettingsCPP::get().getFiledialogShowHiddenFilesFolders();

    if(!readableIfThere(folder))
        return {};

    LMCFolderListingInputs in = listingInputs(folder, false);
    // the forced flag changes the list as much as the setting does
    in.showHidden = showHidden;
    const LMCFolderListingKey key = LMCFileFolderModelCache::makeKey(LMCFileFolderModelCache::getLastModified(folder, false, true), in);
    QStringList cached;
    if(m_cache.getCachedFolders(key, cached))
        return cached;

    QDir dir(folder);
    if(!dir.exists()) {
        qWarning() << "ERROR: Folder location does not exist:" << folder;
        return {};
    }

    QDir::Filters filter = QDir::Dirs | QDir::NoDotAndDotDot;
    if(showHidden)
        filter |= QDir::Hidden;
    const QFileInfoList entries = dir.entryInfoList(filter, listingSortFlags());

    QStringList list;
    list.reserve(entries.size());
    for(const QFileInfo &i : entries)
        list << i.filePath();
    if(naturalSortWanted()) {
        QStringList names;
        names.reserve(entries.size());
        for(const QFileInfo &i : entries)
            names << i.fileName();
        LMCNaturalOrder::sort(list, names, LMCSettingsCPP::get().getImageviewSortImagesAscending());
    }

    m_cache.saveFolders(key, list);
    return list;
}

/**************************************************************/
// loading

void LMCFileFolderModel::setEntriesMainViewInternal(const QStringList &list) {
    m_entriesMainView = list;
    LMCFileFolderModelCPP::get().setEntriesMainView(list);
}

void LMCFileFolderModel::setFolderError(const QString &val) {
    if(val == m_folderError)
        return;
    m_folderError = val;
    Q_EMIT folderErrorChanged();
}

void LMCFileFolderModel::loadDataMainView() {

    qDebug() << "";
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();

    bool showSomething = false;
    bool fromVirtual = false;

    if(m_loadVirtualFolderMainView) {
        qDebug() << "Loading virtual folder:" << m_virtualFolders << m_virtualFiles;
        QStringList list = m_virtualFiles;
        for(const QString &f : std::as_const(m_virtualFolders))
            list << getAllFiles(f, false, false);
        setEntriesMainViewInternal(list);
        m_countMainView = int(list.size());
        mirror.setCountMainView(m_countMainView);
        fromVirtual = !list.isEmpty();
        showSomething = fromVirtual && !m_fileInFolderMainView.isEmpty();
        setFolderError(QString());
    } else {
        showSomething = !m_fileInFolderMainView.isEmpty();
    }

    if(showSomething) {
        const QString p = m_fileInFolderMainView;
        const QFileInfo info(p);
        const bool isFolder = (info.exists() && !info.isFile()) || p.endsWith(QLatin1Char('/'));

        const QStringList watched = m_mainViewWatcher->directories() + m_mainViewWatcher->files();
        if(!watched.isEmpty())
            m_mainViewWatcher->removePaths(watched);
        m_mainViewWatcher->addPath(isFolder ? p : info.absolutePath());

        if(!fromVirtual) {
            const QString folder = isFolder ? p : info.absolutePath();
            const QString problem = folderProblem(folder);
            if(!problem.isEmpty())
                qWarning().noquote() << "Unable to list the main view's folder:" << problem;
            setFolderError(problem);
            const QStringList list = getAllFiles(folder, false, false);
            setEntriesMainViewInternal(list);
            m_countMainView = int(list.size());
            qDebug() << "Found" << m_countMainView << "files";
            if(isFolder && !list.isEmpty())
                m_fileInFolderMainView = list.first();
        }

        const int n = m_countMainView;
        m_countMainView = 0;
        mirror.setCountMainView(0);
        Q_EMIT countMainViewChanged();
        m_countMainView = n;
        mirror.setCountMainView(n);
        Q_EMIT countMainViewChanged();

        m_currentIndex = m_currentIndexNoDelay = int(m_entriesMainView.indexOf(m_fileInFolderMainView));
        m_currentFile = m_currentFileNoDelay = m_fileInFolderMainView;
        mirror.setCurrentFile(m_currentFile);
        Q_EMIT newDataLoadedMainView();
        Q_EMIT currentIndexChanged();
        Q_EMIT currentFileChanged();
        Q_EMIT currentIndexNoDelayChanged();
        Q_EMIT currentFileNoDelayChanged();

    } else {
        qDebug() << "No file in main view -> nothing here";
        setFolderError(QString());
        setEntriesMainViewInternal({});
        const QStringList watched = m_mainViewWatcher->directories() + m_mainViewWatcher->files();
        if(!watched.isEmpty())
            m_mainViewWatcher->removePaths(watched);
        m_countMainView = 0;
        mirror.setCountMainView(0);
        m_currentFile = m_currentFileNoDelay = QString();
        mirror.setCurrentFile(QString());
        m_currentIndex = m_currentIndexNoDelay = -1;
        Q_EMIT newDataLoadedMainView();
        Q_EMIT countMainViewChanged();
        Q_EMIT currentFileChanged();
        Q_EMIT currentIndexChanged();
        Q_EMIT currentFileNoDelayChanged();
        Q_EMIT currentIndexNoDelayChanged();
    }

    setFirstFolderMainViewLoaded(true);
}

void LMCFileFolderModel::loadDataFileDialog() {

    qDebug() << "";

    if(m_loadVirtualFolderFileDialog) {
        qDebug() << "Loading virtual folder:" << m_virtualFolders << m_virtualFiles;
        QStringList list = m_virtualFiles;
        for(const QString &f : std::as_const(m_virtualFolders))
            list << getAllFiles(f, false, false);
        m_entriesFileDialog = list;
        m_countFoldersFileDialog = 0;
        m_countFilesFileDialog = int(list.size());
        m_countAllFileDialog = m_countFilesFileDialog;
    } else if(m_folderFileDialog.isEmpty()) {
        m_entriesFileDialog.clear();
        m_countFoldersFileDialog = m_countFilesFileDialog = m_countAllFileDialog = 0;
    } else {
        const QStringList watched = m_fileDialogWatcher->directories() + m_fileDialogWatcher->files();
        if(!watched.isEmpty())
            m_fileDialogWatcher->removePaths(watched);
        m_fileDialogWatcher->addPath(m_folderFileDialog);
        const QStringList folders = getAllFolders(m_folderFileDialog, false);
        const QStringList files = getAllFiles(m_folderFileDialog, true, true);
        m_entriesFileDialog = folders + files;
        m_countFoldersFileDialog = int(folders.size());
        m_countFilesFileDialog = int(files.size());
        m_countAllFileDialog = m_countFoldersFileDialog + m_countFilesFileDialog;
        qDebug() << "Found" << m_countFoldersFileDialog << "folders and" << m_countFilesFileDialog << "files";
    }

    Q_EMIT newDataLoadedFileDialog();
    Q_EMIT countFoldersFileDialogChanged();
    Q_EMIT countFilesFileDialogChanged();
    Q_EMIT countAllFileDialogChanged();
}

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
    m_mainViewReloadTimer->stop();
    loadDataMainView();
}

void LMCFileFolderModel::forceReloadFileDialog() {
    m_fileDialogReloadTimer->stop();
    loadDataFileDialog();
}

void LMCFileFolderModel::startReloadTimers() {
    m_mainViewReloadTimer->start();
    m_fileDialogReloadTimer->start();
}

/**************************************************************/
// filters

bool LMCFileFolderModel::isUserFilterSet() const {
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
    setFileInFolderMainView(m_currentFile);
}

void LMCFileFolderModel::resetModel() {
    qDebug() << "";
    for(QFileSystemWatcher **w : {&m_fileDialogWatcher, &m_mainViewWatcher}) {
        (*w)->disconnect(this);
        (*w)->deleteLater();
    }
    m_fileDialogWatcher = makeWatcher(false);
    m_mainViewWatcher = makeWatcher(true);

    setEntriesMainViewInternal({});
    setFileInFolderMainView(QString());
    m_countMainView = 0;
    LMCFileFolderModelCPP::get().setCountMainView(0);
    m_includeFilesInSubFolders = false;
    setEntriesMainViewInternal({});
    m_cache.resetData();
    setCurrentIndex(-1);
}

/**************************************************************/
// setters

void LMCFileFolderModel::setFileInFolderMainView(QString val) {
    if(val == m_fileInFolderMainView)
        return;
    if(!m_fileInFolderMainView.isEmpty() && !val.isEmpty() && QFileInfo(m_fileInFolderMainView).absoluteDir() == QFileInfo(val).absoluteDir()) {
        LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
        m_currentFile = val;
        mirror.setCurrentFile(val);
        m_currentIndex = m_currentIndexNoDelay = int(m_entriesMainView.indexOf(val));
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
    m_mainViewReloadTimer->start();
    Q_EMIT fileInFolderMainViewChanged();
}

void LMCFileFolderModel::setFolderFileDialog(QString val) {
    if(val == m_folderFileDialog)
        return;
    m_folderFileDialog = val;
    m_folderFileDialogExists = QDir(val).exists();
    Q_EMIT folderFileDialogChanged();
    Q_EMIT folderFileDialogExistsChanged();
    m_fileDialogReloadTimer->start();
    if(!val.isEmpty()) {
        LMCScriptsFileDialog::storeLastLocation(val);
    }
}

void LMCFileFolderModel::setCurrentIndex(int val) {
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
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

#define LMC_SIMPLE_SETTER(name, member, type, ...)                                                                      \
    void LMCFileFolderModel::name(type val) {                                                                          \
        if(val == member)                                                                                              \
            return;                                                                                                    \
        member = val;                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

LMC_SIMPLE_SETTER(setFirstFolderMainViewLoaded, m_firstFolderMainViewLoaded, bool, Q_EMIT firstFolderMainViewLoadedChanged();)
LMC_SIMPLE_SETTER(setFolderFileDialogExists, m_folderFileDialogExists, bool, Q_EMIT folderFileDialogExistsChanged();)
LMC_SIMPLE_SETTER(setIncludeFilesInSubFolders, m_includeFilesInSubFolders, bool, Q_EMIT includeFilesInSubFoldersChanged();
                  m_mainViewReloadTimer->start();)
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
    const qsizetype slash = partial.lastIndexOf(QLatin1Char('/'));
    const QString folder = partial.left(slash + 1);
    const QString name = partial.mid(slash + 1);
    if(folder.isEmpty())
        return QString();

    const QStringList folders = getAllFolders(folder, true);
    for(const QString &f : folders) {
        if(f.mid(folder.length()).startsWith(name))
            return f + QLatin1Char('/');
    }
    const QStringList files = getAllFiles(folder, true, true);
    for(const QString &f : files) {
        if(f.mid(folder.length()).startsWith(name))
            return f;
    }
    return QString();
}

QString LMCFileFolderModel::getFilenameOfMostRecentFile(QString folder) const {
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
    const QString s = search.toLower();
    auto matches = [this, &s](int i) { return QFileInfo(m_entriesMainView.at(i)).fileName().toLower().contains(s); };
    const int n = int(m_entriesMainView.size());
    for(int i = m_currentIndex + 1; i < n; ++i) {
        if(matches(i)) {
            setFileInFolderMainView(m_entriesMainView.at(i));
            return;
        }
    }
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

void LMCFileFolderModel::removeEntryMainView(int index) {
    qDebug() << "args: index =" << index;
    // an index outside the list names no entry: nothing to move away from
    if(index < 0 || index >= m_entriesMainView.size())
        return;
    QString next;
    if(m_currentIndex < m_countMainView - 1)
        next = m_entriesMainView.value(index + 1);
    else if(m_countMainView < 2)
        next = QString();
    else
        next = m_entriesMainView.value(index - 1);
    setFileInFolderMainView(next);
}
