#include "other/lmc_startuphandler.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "images/lmc_imagecache.h"
#include "other/lmc_singleinstance.h"
#include "other/startuphandler/lmc_validate.h"
#include "other/startuphandler/lmc_wizard.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsconfig.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

const QString runningVersion = QStringLiteral(LUMENTO_VERSION);

void out(const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

void outLine(const QString &text = QString()) { out(text + QLatin1Char('\n')); }

void header() {
    outLine();
    outLine(QStringLiteral("Lumento v") + runningVersion);
    outLine();
}

// "Continue? [yN] ": only y or yes, in any letter case, goes on
bool confirm() {
    out(QStringLiteral("Continue? [yN] "));
    std::string line;
    std::getline(std::cin, line);
    const QString answer = QString::fromLocal8Bit(line.c_str()).trimmed().toLower();
    if(answer == QLatin1String("y") || answer == QLatin1String("yes"))
        return true;
    outLine();
    outLine(QStringLiteral("> Cancelling request... Goodbye."));
    outLine();
    return false;
}

// A copy of a read-only resource that the owner may write.
bool copyTemplate(const QString &resource, const QString &file) {
    if(!QFile::copy(resource, file))
        return false;
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    return true;
}

} // namespace

LMCStartupHandler::LMCStartupHandler(bool showWizard, bool skipWizard, QObject *parent)
    : QObject(parent), m_showWizard(showWizard), m_skipWizard(skipWizard) {

    if(sqliteDriver().isEmpty()) {
        if(qobject_cast<QApplication *>(QCoreApplication::instance()))
            QMessageBox::critical(nullptr, QCoreApplication::translate("LMCStartup", "SQLite error"),
                                  QCoreApplication::translate("LMCStartup", "You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!"));
        qCritical() << "ERROR: SQLite driver not available. Available drivers are:" << QSqlDatabase::drivers().join(QStringLiteral(","));
        qCritical() << "Lumento cannot function without SQLite available.";
        std::exit(0);
    }

    m_knownVersions = {"4.0", "4.1", "4.2",   "4.3", "4.4",   "4.5",   "4.6", "4.7", "4.8", "4.8.1",
                       "4.9", "4.9.1", "4.9.2", "5.0", "5.1", "5.2", "5.3", "5.4", "5.4.1"};
}

QString LMCStartupHandler::sqliteDriver() {
    if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")))
        return QStringLiteral("QSQLITE3");
    if(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return QStringLiteral("QSQLITE");
    return QString();
}

void LMCStartupHandler::setupDatabaseConnections() {
    const QString driver = sqliteDriver();
    if(driver.isEmpty())
        return;
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    if(!QSqlDatabase::contains(QStringLiteral("settings")))
        QSqlDatabase::addDatabase(driver, QStringLiteral("settings")).setDatabaseName(paths.userSettingsDbFile());

    const QList<QPair<QString, QString>> replaced{{QStringLiteral("shortcuts"), paths.shortcutsDbFile()},
                                                  {QStringLiteral("location"), paths.locationDbFile()},
                                                  {QStringLiteral("contextmenu"), paths.contextMenuDbFile()}};
    for(const auto &[name, file] : replaced) {
        if(QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        QSqlDatabase::addDatabase(driver, name).setDatabaseName(file);
    }
}

int LMCStartupHandler::performChecksAndUpdates() {
    qDebug() << "";

    LMCValidate validate;
    validate.validateDirectories(LMCValidate::configuredThumbnailFolder());

    const LMCConfigFiles &paths = LMCConfigFiles::get();
    QString storedVersion;
    int result = 0;

    if(QFileInfo::exists(paths.userSettingsDbFile())) {
        setupDatabaseConnections();
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
        if(db.isOpen()) {
            QSqlQuery query(db);
            if(query.exec(QStringLiteral("SELECT `value` FROM general WHERE `name`='Version'"))) {
                result = 2;
                if(query.next()) {
                    storedVersion = query.value(0).toString();
                    if(storedVersion == runningVersion)
                        result = 0;
                }
            } else {
                qWarning() << "Unable to check for generalVersion setting";
                result = 0;
            }
            query.clear();
            db.close();
        } else {
            qWarning() << "Unable to check old version number:" << db.lastError().text();
            qWarning() << "Assuming we came from and are on the current version";
            result = 0;
        }
        if(result == 0 && m_showWizard)
            showStartupWizard(false);
    } else if(!QFileInfo::exists(paths.legacySettingsDbFile())) {
        setupFresh();
        setupDatabaseConnections();
        if(!m_skipWizard)
            showStartupWizard(true);
        return 1;
    } else {
        if(QFile::copy(paths.legacySettingsDbFile(), paths.userSettingsDbFile()))
            QFile::remove(paths.legacySettingsDbFile());
        storedVersion = QStringLiteral("4.8.1");
        result = 2;
    }

    if(result == 2) {
        setupDatabaseConnections();
        qDebug() << "updating from version" << storedVersion;
        // (the migrations and the validation of the stored settings run here once they exist)
        if(!m_skipWizard || m_showWizard)
            showStartupWizard(false);
    }

    checkShortcutsDatabase();
    applyNextStartupVariant();
    return result;
}

void LMCStartupHandler::checkShortcutsDatabase() {
    const LMCConfigFiles &paths = LMCConfigFiles::get();

    if(!QFileInfo::exists(paths.shortcutsDbFile())) {
        if(!copyTemplate(QStringLiteral(":/shortcuts.db"), paths.shortcutsDbFile()))
            qWarning() << "Unable to create shortcuts database";
        return;
    }

    if(!QSqlDatabase::contains(QStringLiteral("shortcuts")))
        QSqlDatabase::addDatabase(sqliteDriver(), QStringLiteral("shortcuts")).setDatabaseName(paths.shortcutsDbFile());
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"));
    QString shortcutVersion;
    bool update = false;
    if(db.isOpen()) {
        QSqlQuery query(db);
        if(query.exec(QStringLiteral("SELECT `value` FROM config WHERE `name`='version'"))) {
            if(query.next() && query.value(0).toString() != runningVersion) {
                update = true;
                shortcutVersion = query.value(0).toString();
            }
        } else {
            qWarning() << "Unable to check for version value";
        }
        query.clear();
    } else {
        qWarning() << "Unable to check old version number:" << db.lastError().text();
        qWarning() << "Assuming we came from and are on the current version";
    }

    if(update) {
        qDebug() << "updating shortcuts from version" << shortcutVersion;
        // (the migration and the validation of the stored shortcuts run here once they exist)
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE config SET `value`=:ver WHERE `name`='version'"));
        query.bindValue(QStringLiteral(":ver"), runningVersion);
        if(!query.exec())
            qWarning() << "ERROR storing version number in shortcut database";
    }
    db.close();
}

void LMCStartupHandler::applyNextStartupVariant() {
    const QString path = LMCConfigFiles::get().cacheDir() + QStringLiteral("/nextstartupvariant");
    QFile file(path);
    if(!file.exists())
        return;

    if(file.open(QIODevice::ReadOnly)) {
        const QString variant = QString::fromUtf8(file.readAll()).trimmed();
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`, `value`, `datatype`) VALUES ('InterfaceVariant', :val, 'string')"));
        query.bindValue(QStringLiteral(":val"), variant);
        if(!query.exec())
            qWarning() << "Unable to store interface selection:" << query.lastError().text();
    } else {
        qWarning() << "Unable to read file to set new interface variant";
    }
    file.close();
    // a broken file is tried once only
    if(!file.remove()) {
        qWarning() << "Unable to remove file at:" << path;
        qWarning() << "Interface variant will be re-set again next time";
    }
}

void LMCStartupHandler::setupFresh() {
    qDebug() << "";
    LMCConfigFiles &paths = LMCConfigFiles::get();

    QDir dir;
    dir.mkpath(paths.configDir());
    dir.mkpath(paths.cacheDir());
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
        if(!copyTemplate(templates[i].first, databases[i].second))
            qWarning().noquote() << templates[i].second;
    }

    QDir plugins(paths.configDir() + QStringLiteral("/imageplugins"));
    if(plugins.exists())
        plugins.removeRecursively();
    dir.mkpath(plugins.path());
}

void LMCStartupHandler::showStartupWizard(bool freshInstall) {
    qDebug() << "";
    // every choice is stored as it is made: how the wizard ends does not matter
    LMCWizard wizard(freshInstall);
    wizard.exec();
}

bool LMCStartupHandler::exportConfigConsole(QString path) {
    header();
    // the question is about the file that will be written, and only that one is replaced
    if(!path.endsWith(QLatin1String(".lmt")))
        path += QStringLiteral(".lmt");
    if(QFileInfo::exists(path)) {
        outLine(QStringLiteral("> The specified file exists already and will be overwritten."));
        outLine();
        if(!confirm())
            return true;
    }
    out(QStringLiteral(" > Exporting configuration to ") + path + QStringLiteral("... "));
    const bool ok = LMCScriptsConfig::get().exportConfigTo(path);
    outLine(ok ? QStringLiteral("done! Goodbye.") : QStringLiteral("failed! Goodbye."));
    outLine();
    return ok;
}

bool LMCStartupHandler::importConfigConsole(const QString &path) {
    header();
    if(!QFileInfo::exists(path)) {
        outLine(QStringLiteral("> ERROR: The specified file could not be found."));
        outLine(QStringLiteral("> Stopping here... Goodbye."));
        outLine();
        return false;
    }
    outLine(QStringLiteral("> This will overwrite the existing configuration with the"));
    outLine(QStringLiteral("  configuration found in the specified file."));
    outLine(QStringLiteral("> This step cannot be undone."));
    outLine();
    if(!confirm())
        return true;
    outLine();
    outLine(QStringLiteral("> Importing configuration from ") + path + QStringLiteral("... "));
    bool ok = LMCScriptsConfig::get().importConfigFrom(path);
    if(!ok) {
        outLine(QStringLiteral("> Failed! Goodbye."));
    } else {
        outLine(QStringLiteral("> Backup copied to temporary location."));
        ok = LMCSingleInstance::importConfig();
        outLine(ok ? QStringLiteral("> Import done. Goodbye.") : QStringLiteral("> IMPORT FAILED. Goodbye."));
    }
    outLine();
    return ok;
}

void LMCStartupHandler::resetConfigConsole() {
    header();
    outLine(QStringLiteral("> This will reset Lumento to its default state."));
    outLine(QStringLiteral("> This step cannot be undone."));
    outLine();
    if(!confirm())
        return;
    outLine();
    out(QStringLiteral(" > Resetting to default configuration... "));
    setupFresh();
    outLine(QStringLiteral("done! Goodbye."));
    outLine();
}

void LMCStartupHandler::showInfoConsole() {
    outLine();
    outLine(QStringLiteral(" ** Lumento configuration:"));
    outLine();
    outLine(LMCScriptsConfig::get().getConfigInfo(false));
}

void LMCStartupHandler::createThreadAffineSingletons() {
    LMCNotifyCPP::get();
    LMCFileFolderModelCPP::get();
    LMCScriptsFilesPaths::get();
    LMCImageCache::get();
    LMCScriptsColorProfiles::get();
    // the texture limit is found on this thread, before any window holds a context
    LMCScriptsImages::get().getMaxTextureLimit();
    LMCResolutionCache::get();
}
