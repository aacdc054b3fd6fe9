/*
 * Builds the private folder tree and puts a fresh configuration into it. A reset first makes the
 * folders private, then adds the places and thumbnail folders, copies a template over each
 * database and empties the plug-in folder. A step that fails is logged and the later ones still
 * run, so one bad file does not stop the rest.
 */
#include "other/lmc_datafolder.h"

#include "lmc_configfiles.h"
#include "other/startuphandler/lmc_databasetemplate.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>

void LMCDataFolder::close() {
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    constexpr QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for(const QString &folder : {paths.portableDataDir(), paths.configDir(), paths.dataDir(), paths.cacheDir()}) {
        if(!LMCConfigFiles::makePrivateFolder(folder)) {
            qWarning().noquote() << "Unable to create folder:" << folder;
            // Without the folder there is nothing to set permissions on; the remaining folders are
            // still tried.
            continue;
        }
        // Sets the whole mode rather than adding bits, so access that group or others had to an
        // existing folder is taken away.
        if(!QFile::setPermissions(folder, mode))
            qWarning().noquote() << "Unable to make folder private:" << folder;
    }
}

QStringList LMCDataFolder::setupFresh() {
    qDebug() << "";
    LMCConfigFiles &paths = LMCConfigFiles::get();

    // Comes first so that the folders exist, closed to others, before any database is written into
    // them.
    close();
    QDir dir;
    dir.mkpath(QFileInfo(paths.userPlacesXbelFile()).absolutePath());
    const QString thumbs = paths.thumbnailCacheBaseDir();
    // The empty entry stands for the base folder itself. mkpath also succeeds on folders that
    // exist, so this can be repeated.
    for(const char *sub : {"", "/normal/", "/large/", "/x-large/", "/xx-large/"})
        dir.mkpath(thumbs + QLatin1String(sub));

    struct Database {
        QString file;
        QString resource;
        QString warning;
        QString what;
    };
    const QList<Database> databases{
        {paths.userSettingsDbFile(), QStringLiteral(":/usersettings.db"), QStringLiteral("Unable to create settings database"),
         QStringLiteral("the settings")},
        {paths.locationDbFile(), QStringLiteral(":/location.db"), QStringLiteral("Unable to create location database"),
         QStringLiteral("the cached GPS positions")},
        {paths.shortcutsDbFile(), QStringLiteral(":/shortcuts.db"), QStringLiteral("Unable to create shortcuts database"),
         QStringLiteral("the shortcuts")},
        {paths.contextMenuDbFile(), QStringLiteral(":/contextmenu.db"), QStringLiteral("Unable to create default contextmenu database"),
         QStringLiteral("the context menu entries")}};
    // Gathers the wording for the user, while the warning of each entry goes to the log only.
    QStringList failed;
    // the template replaces the file in one step: a copy that fails leaves it as it was
    for(const Database &d : databases) {
        if(!LMCDatabaseTemplate::copyCurrent(d.resource, d.file)) {
            qWarning().noquote() << d.warning;
            failed << d.what;
        }
    }

    QDir plugins(paths.configDir() + QStringLiteral("/imageplugins"));
    // A missing folder needs no removal. When removal fails, the || stops there and mkpath is not
    // tried.
    if((plugins.exists() && !plugins.removeRecursively()) || !dir.mkpath(plugins.path())) {
        qWarning().noquote() << "Unable to reset the enabled image formats in" << plugins.path();
        failed << QStringLiteral("the enabled file formats");
    }
    // Empty when every database was copied and the plug-in folder was emptied.
    return failed;
}
