#pragma once

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

// Every configuration, data and cache path of the program, built once below the
// portable data folder (but for the desktop's places file, which the default data
// folder shares with the desktop). Folders end in "/" and names are appended with their own
// leading "/": the doubled separators are intended and relied upon by stored paths.
class LMCConfigFiles {

public:
    static LMCConfigFiles &get() {
        static LMCConfigFiles instance;
        return instance;
    }

    LMCConfigFiles(const LMCConfigFiles &) = delete;
    LMCConfigFiles &operator=(const LMCConfigFiles &) = delete;

    // The portable data folder: LUMENTO_PORTABLE_DATA_LOCATION when the environment
    // sets it, else the default one.
    static QString portableDataFolder() {
        const QByteArray env = qgetenv("LUMENTO_PORTABLE_DATA_LOCATION");
        if(!env.isEmpty())
            return QString::fromUtf8(env);
        return defaultDataFolder();
    }
    // the user's data folder ($XDG_DATA_HOME or ~/.local/share) + "/LumentoData"
    static QString defaultDataFolder() {
        QString base = QString::fromUtf8(qgetenv("XDG_DATA_HOME"));
        if(base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        return base + QStringLiteral("/LumentoData");
    }

    // The places file of a data folder. The default data folder shares the desktop's
    // own, "user-places.xbel" in the user's data folder, with its file managers and file
    // dialogs; a data folder of its own (a portable copy, a test) keeps the private file
    // of its cache folder, one per host, and never touches the desktop's.
    static QString userPlacesFileFor(const QString &dataFolder) {
        const auto clean = [](const QString &path) { return QDir::cleanPath(QDir().absoluteFilePath(path)); };
        if(clean(dataFolder) != clean(defaultDataFolder()))
            return legacyUserPlacesFileFor(dataFolder);
        // a relative XDG_DATA_HOME is to be ignored
        QString home = QString::fromUtf8(qgetenv("XDG_DATA_HOME"));
        if(home.isEmpty() || QDir::isRelativePath(home))
            home = QDir::homePath() + QStringLiteral("/.local/share");
        return QDir::cleanPath(home) + QStringLiteral("/user-places.xbel");
    }
    static QString legacyUserPlacesFileFor(const QString &dataFolder) {
        return dataFolder + QStringLiteral("/cache//user-places-") + QSysInfo::machineHostName() + QStringLiteral(".xbel");
    }

    QString portableDataDir() const { return m_portableDataDir; }
    QString configDir() const { return m_configDir; }
    QString extensionsConfigDir() const { return m_extensionsConfigDir; }
    QString extensionsDataDir() const { return m_extensionsDataDir; }
    QString extensionsCacheDir() const { return m_extensionsCacheDir; }
    QString dataDir() const { return m_dataDir; }
    QString cacheDir() const { return m_cacheDir; }
    QString userPlacesXbelFile() const { return m_userPlacesXbelFile; }
    // the private places file of older versions; the same as userPlacesXbelFile() for a
    // data folder of its own
    QString legacyUserPlacesXbelFile() const { return m_legacyUserPlacesXbelFile; }
    QString contextMenuDbFile() const { return m_contextMenuDbFile; }
    QString defaultSettingsDbFile() const { return m_defaultSettingsDbFile; }
    QString userSettingsDbFile() const { return m_userSettingsDbFile; }
    QString legacySettingsDbFile() const { return m_legacySettingsDbFile; }
    QString shortcutsDbFile() const { return m_shortcutsDbFile; }
    QString locationDbFile() const { return m_locationDbFile; }
    QString windowGeometryFile() const { return m_windowGeometryFile; }
    QString fileDialogLastLocationFile() const { return m_fileDialogLastLocationFile; }
    QString lastImageLoadedFile() const { return m_lastImageLoadedFile; }
    QString iccProfilesDir() const { return m_iccProfilesDir; }
    QString imagePluginsDir() const { return m_imagePluginsDir; }

    // The only path that changes after construction; thumbnail threads read it
    // while the settings page may set it, hence the lock.
    QString thumbnailCacheBaseDir() const {
        QMutexLocker lock(&m_thumbnailMutex);
        return m_thumbnailCacheBaseDir;
    }

    // Sets the thumbnail folder (empty: the default below the data folder) and creates
    // its size folders. Thumbnail requests call this all the time, so nothing happens
    // unless the folder really changes. A folder that cannot be made or written is
    // refused: the cache stays where it was and false comes back.
    bool setThumbnailCacheBaseDir(const QString &folder) {
        const QString dir = folder.isEmpty() ? m_portableDataDir + QStringLiteral("/thumbnails/") : folder;
        QMutexLocker lock(&m_thumbnailMutex);
        if(m_thumbnailFoldersCreated && dir == m_thumbnailCacheBaseDir)
            return true;
        bool made = makePrivatePath(dir) && QFileInfo(dir).isWritable();
        for(const char *size : {"/normal/", "/large/", "/x-large/", "/xx-large/"})
            made = made && makePrivatePath(dir + QLatin1String(size));
        if(!made) {
            // requests retry a stored folder that went bad: say so once
            if(dir != m_thumbnailRefusedDir)
                qWarning() << "Cannot use as thumbnail cache base dir:" << dir;
            m_thumbnailRefusedDir = dir;
            return false;
        }
        m_thumbnailRefusedDir.clear();
        if(dir != m_thumbnailCacheBaseDir)
            qWarning() << "Setting thumbnail cache base dir to:" << dir;
        m_thumbnailCacheBaseDir = dir;
        m_thumbnailFoldersCreated = true;
        return true;
    }

    // A folder and its missing parents, made as the thumbnail folders are (0700).
    static bool makePrivateFolder(const QString &folder) { return makePrivatePath(folder); }

private:
    // Thumbnails show what the user looked at: the folders made for them are 0700,
    // whatever the umask. Folders that exist already keep their mode.
    static bool makePrivatePath(const QString &folder) {
        const QString dir = QDir::cleanPath(folder);
        const QFileInfo info(dir);
        if(info.isDir())
            return true;
        if(info.path() != dir && !makePrivatePath(info.path()))
            return false;
        constexpr QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if(!QDir().mkdir(dir, mode))
            return QFileInfo(dir).isDir();
        return QFile::setPermissions(dir, mode);
    }

    LMCConfigFiles() {
        m_portableDataDir = portableDataFolder();
        const QString &p = m_portableDataDir;

        m_configDir = p + QStringLiteral("/config/");
        m_dataDir = p + QStringLiteral("/data/");
        m_cacheDir = p + QStringLiteral("/cache/");
        m_extensionsConfigDir = m_configDir + QStringLiteral("/extensions/");
        m_extensionsDataDir = m_dataDir + QStringLiteral("/extensions/");
        m_extensionsCacheDir = m_cacheDir + QStringLiteral("/extensions/");

        // failures show up when the files are opened
        QDir d;
        d.mkpath(m_configDir);
        d.mkpath(m_dataDir);
        d.mkpath(m_cacheDir);

        m_userPlacesXbelFile = userPlacesFileFor(p);
        m_legacyUserPlacesXbelFile = legacyUserPlacesFileFor(p);
        m_thumbnailCacheBaseDir = p + QStringLiteral("/thumbnails");
        m_contextMenuDbFile = m_configDir + QStringLiteral("/contextmenu.db");
        m_defaultSettingsDbFile = m_cacheDir + QStringLiteral("/defaultsettings.db");
        m_userSettingsDbFile = m_configDir + QStringLiteral("/usersettings.db");
        m_legacySettingsDbFile = m_configDir + QStringLiteral("/settings.db");
        m_shortcutsDbFile = m_configDir + QStringLiteral("/shortcuts.db");
        m_locationDbFile = m_configDir + QStringLiteral("/location.db");
        m_windowGeometryFile = m_configDir + QStringLiteral("/geometry");
        m_fileDialogLastLocationFile = m_cacheDir + QStringLiteral("/filedialoglastlocation");
        m_lastImageLoadedFile = m_configDir + QStringLiteral("/lastimageloaded");
        m_iccProfilesDir = m_cacheDir + QStringLiteral("/icc");
        m_imagePluginsDir = m_configDir + QStringLiteral("/imageplugins");
    }

    QString m_portableDataDir;
    QString m_configDir;
    QString m_extensionsConfigDir;
    QString m_extensionsDataDir;
    QString m_extensionsCacheDir;
    QString m_dataDir;
    QString m_cacheDir;
    QString m_userPlacesXbelFile;
    QString m_legacyUserPlacesXbelFile;
    QString m_thumbnailCacheBaseDir;
    QString m_thumbnailRefusedDir;
    QString m_contextMenuDbFile;
    QString m_defaultSettingsDbFile;
    QString m_userSettingsDbFile;
    QString m_legacySettingsDbFile;
    QString m_shortcutsDbFile;
    QString m_locationDbFile;
    QString m_windowGeometryFile;
    QString m_fileDialogLastLocationFile;
    QString m_lastImageLoadedFile;
    QString m_iccProfilesDir;
    QString m_imagePluginsDir;

    mutable QMutex m_thumbnailMutex;
    bool m_thumbnailFoldersCreated = false;
};
