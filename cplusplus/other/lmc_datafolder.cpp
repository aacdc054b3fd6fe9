#include "other/lmc_datafolder.h"

#include "lmc_configfiles.h"
#include "other/startuphandler/lmc_databasetemplate.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

void LMCDataFolder::close() {
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    constexpr QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for(const QString &folder : {paths.portableDataDir(), paths.configDir(), paths.dataDir(), paths.cacheDir()}) {
        if(!LMCConfigFiles::makePrivateFolder(folder)) {
            qWarning().noquote() << "Unable to create folder:" << folder;
            continue;
        }
        if(!QFile::setPermissions(folder, mode))
            qWarning().noquote() << "Unable to make folder private:" << folder;
    }
}

void LMCDataFolder::setupFresh() {
    qDebug() << "";
    LMCConfigFiles &paths = LMCConfigFiles::get();

    close();
    QDir dir;
    dir.mkpath(QFileInfo(paths.userPlacesXbelFile()).absolutePath());
    const QString thumbs = paths.thumbnailCacheBaseDir();
    for(const char *sub : {"", "/normal/", "/large/", "/x-large/", "/xx-large/"})
        dir.mkpath(thumbs + QLatin1String(sub));

    const QList<QPair<QString, QString>> databases{
        {QStringLiteral("settings"), paths.userSettingsDbFile()},
        {QStringLiteral("location"), paths.locationDbFile()},
        {QStringLiteral("shortcuts"), paths.shortcutsDbFile()},
        {QStringLiteral("contextmenu"), paths.contextMenuDbFile()}};
    const QList<QPair<QString, QString>> templates{
        {QStringLiteral(":/usersettings.db"), QStringLiteral("Unable to create settings database")},
        {QStringLiteral(":/location.db"), QStringLiteral("Unable to create location database")},
        {QStringLiteral(":/shortcuts.db"), QStringLiteral("Unable to create shortcuts database")},
        {QStringLiteral(":/contextmenu.db"), QStringLiteral("Unable to create default contextmenu database")}};
    for(int i = 0; i < databases.length(); ++i) {
        QFile::remove(databases[i].second);
        if(!LMCDatabaseTemplate::copyCurrent(templates[i].first, databases[i].second))
            qWarning().noquote() << templates[i].second;
    }

    QDir plugins(paths.configDir() + QStringLiteral("/imageplugins"));
    if(plugins.exists())
        plugins.removeRecursively();
    dir.mkpath(plugins.path());
}
