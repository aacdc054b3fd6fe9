/*
 * Moves format states from an old database into the files of the image plug-ins and then removes
 * the database. migrate() decides from the version list whether migrate540() runs. That reads the
 * rows, passes them to the image handler, makes the plug-ins save, and compares their files with
 * what they hold. The database is deleted after that comparison and its backup have succeeded; an
 * earlier failure leaves it in place.
 */
#include "other/startuphandler/lmc_migrateimageplugins.h"

#include "lmc_configfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "other/startuphandler/lmc_databasebackup.h"
#include "other/startuphandler/lmc_databaseconnections.h"
#include "other/startuphandler/lmc_migrationplan.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// What a plug-in will read at the next start equals what it holds now.
bool onDisk(const LMCImagePlugin &plugin) {
    QFile file(plugin.settingsFile());
    // Without a file there is nothing to compare, so the plug-in counts as stored if it holds its
    // defaults.
    if(!file.exists())
        return plugin.disabledFormats() == plugin.defaultDisabledFormats();
    if(!file.open(QIODevice::ReadOnly))
        return false;
    QSet<int> stored;
    for(const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        bool ok = false;
        // Lines that are no number are skipped, and the set ignores order and repeats: the lines
        // "7", "", "3", "7" give {3, 7}.
        const int id = line.trimmed().toInt(&ok, 10);
        if(ok)
            stored.insert(id);
    }
    return stored == plugin.disabledFormats();
}

} // namespace

void LMCMigrateImagePlugins::migrate(const QString &oldVersion, const QStringList &versions) {
    qDebug() << "args: oldVersion =" << oldVersion;

    const LMCMigrationPlan::Plan plan = LMCMigrationPlan::choose(oldVersion, versions);
    if(plan.kind == LMCMigrationPlan::Kind::Newer)
        return;
    if(plan.unknown && !oldVersion.startsWith(QLatin1Char('3')))
        qCritical() << "WARNING: The current version number needs to be added to the migrate() functions";

    // "dev" looks at the last version only, which has no step
    const int first = oldVersion == QLatin1String("dev") ? int(versions.size()) - 1 : plan.first;
    // qMax covers an empty list, where "dev" would start at -1.
    for(int i = qMax(0, first); i < versions.size(); ++i)
        if(versions[i] == QLatin1String("5.4"))
            migrate540();
}

void LMCMigrateImagePlugins::migrate540() {
    qDebug() << "";
    const QString file = LMCConfigFiles::get().configDir() + QStringLiteral("/imageformats.db");
    if(!QFileInfo::exists(file))
        return;

    QList<QPair<int, bool>> states;
    bool read = false;
    const QString name = QStringLiteral("oldimageformats");
    {
        // A connection left under this name is reused without being opened, as its file name is
        // set below.
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                      : QSqlDatabase::addDatabase(LMCDatabaseConnections::sqliteDriver(), name);
        db.setDatabaseName(file);
        if(db.open()) {
            QSqlQuery query(db);
            if(query.exec(QStringLiteral("SELECT uniqueid,enabled FROM imageformats"))) {
                // An empty table counts as read too, and the migration then goes on with no states
                // to apply.
                read = true;
                while(query.next())
                    states.append({query.value(0).toInt(), query.value(1).toInt() != 0});
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if(!read)
        return;

    LMCImageHandler &handler = LMCImageHandler::get();
    for(const auto &[format, enabled] : std::as_const(states))
        handler.setAllEnabled(format, enabled);

    // the files now, not after the quiet period: the old database goes only once they are there
    bool written = true;
    // The loop goes on after a failure, so the log names each plug-in whose file does not match.
    for(const QString &key : handler.registeredPlugins()) {
        LMCImagePlugin *plugin = handler.plugin(key);
        plugin->flushPendingSave();
        if(!onDisk(*plugin)) {
            qWarning() << "Unable to store the formats of plug-in" << key << "- keeping" << file;
            written = false;
        }
    }
    if(!written)
        return;

    QString error;
    if(!LMCDatabaseBackup::backup(file, &error)) {
        qWarning() << "Unable to back up" << file << "- keeping it:" << error;
        return;
    }
    if(!QFile::remove(file))
        qWarning() << "Unable to remove" << file;
}
