// Input: a configuration archive, staged as the import stages it and applied as the
// next start applies it, on a configuration folder of its own. Checked: the staged
// archive is gone afterwards; a refused archive, or one whose applying failed, leaves
// the configuration byte-identical; an applied one is exactly what the check
// extracted; what the check lists stays within its bound.

#include "lmc_archivefuzz.h"

#include "lmc_configfiles.h"
#include "other/lmc_configarchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using Snapshot = QMap<QString, QByteArray>;

// The marker keeps an unreadable file from looking like an empty one in a snapshot.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Maps each path below the folder, relative to it, to its content, with a marker for folders.
// Hidden and system entries are included so that stray files show up when two snapshots are
// compared.
Snapshot snapshot(const QString &folder) {
    Snapshot m;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        const QString path = it.next();
        m.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isDir() ? QByteArray("<dir>") : readFile(path));
    }
    return m;
}

// Empties the folder and rebuilds it from the snapshot. QMap iterates in key order, so
// "imageplugins" comes before "imageplugins/qt" and a folder exists before its files are written.
void restore(const QString &folder, const Snapshot &s) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for(auto it = s.cbegin(); it != s.cend(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        if(it.value() == "<dir>") {
            QDir().mkpath(path);
            continue;
        }
        QFile f(path);
        if(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(it.value());
    }
}

// The inner block destroys the query and the database handle before removeDatabase, which Qt
// requires for a connection no longer in use. Removing it frees the name for the next call.
void makeDatabase(const QString &file, const QStringList &statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-fixture"));
        db.setDatabaseName(file);
        if(db.open()) {
            QSqlQuery q(db);
            for(const QString &s : statements)
                q.exec(s);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-fixture"));
}

// These three are set once in LLVMFuzzerInitialize and only read by the runs; each run must leave
// the configuration folder equal to baseline.
QString dataFolder;
QString configFolder;
Snapshot baseline;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // in memory where there is a memory file system: every run writes a few files
    static QTemporaryDir data(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/lumento-fuzz-XXXXXX") : QString());
    dataFolder = data.path();
    // Set ahead of makeApplication and LMCConfigFiles::get, so that paths derived from it there
    // lead into the temporary folder.
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", dataFolder.toUtf8());
    lmcarchivefuzz::makeApplication();
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    configFolder = QDir::cleanPath(paths.configDir());
    makeDatabase(paths.userSettingsDbFile(), {"CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                                              "INSERT INTO general VALUES('Version','5.4.1','string')"});
    makeDatabase(paths.shortcutsDbFile(), {"CREATE TABLE shortcuts(combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)",
                                           "INSERT INTO shortcuts VALUES('Right','__next',0,0,0)"});
    makeDatabase(paths.contextMenuDbFile(), {"CREATE TABLE entries(command, arguments, icon, desc, close)"});
    QDir().mkpath(paths.imagePluginsDir());
    QFile plugins(paths.imagePluginsDir() + QStringLiteral("/qt"));
    if(plugins.open(QIODevice::WriteOnly))
        plugins.write("13245\n");
    plugins.close();
    // Taken last, once the databases and the plugin file are complete, since every later
    // comparison and restore relies on it.
    baseline = snapshot(configFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if(size > (std::size_t(1) << 20))
        return 0;
    // The inner block closes the file, flushing it, before anything reads it back. A failed write
    // aborts because the run could not be judged.
    const QString staging = LMCConfigArchive::stagingFile();
    {
        QFile f(staging);
        if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    // The expected state during the check is the baseline plus the staged archive and nothing
    // else.
    Snapshot staged = baseline;
    staged.insert(QDir(configFolder).relativeFilePath(staging), readFile(staging));

    // The work folder has to lie outside the configuration folder, or its files would show up in
    // the snapshot below. It is removed when the run returns.
    QTemporaryDir work(dataFolder + QStringLiteral("/work-XXXXXX"));
    QList<LMCConfigArchive::Entry> entries;
    const bool sound = LMCConfigArchive::extract(staging, work.path(), entries);
    QMap<QString, QByteArray> extracted;
    for(const LMCConfigArchive::Entry &e : std::as_const(entries)) {
        if(!LMCConfigArchive::knownEntries().contains(e.name) || !e.file.startsWith(work.path() + QLatin1Char('/')))
            __builtin_trap();
        // Entries are collected even if the archive was found unsound. Should a name occur twice,
        // the later one replaces the earlier.
        extracted.insert(e.name, readFile(e.file));
    }
    if(sound && LMCConfigArchive::externalEffects(entries).size() > LMCConfigArchive::maxEffectLines)
        __builtin_trap();
    // the check touches nothing of the configuration
    if(snapshot(configFolder) != staged)
        __builtin_trap();

    const bool applied = LMCConfigArchive::applyStaged();
    if(QFileInfo::exists(staging) || QFileInfo::exists(LMCConfigArchive::nestedTempFile()))
        __builtin_trap();
    // The check and the applying must reach the same verdict on the same bytes: what extract
    // accepts is applied, and what it rejects is not.
    if(applied != sound)
        __builtin_trap();
    const Snapshot after = snapshot(configFolder);
    // A refused archive has just been shown to leave the baseline intact, so this path returns
    // without a restore.
    if(!applied) {
        if(after != baseline)
            __builtin_trap();
        return 0;
    }
    const LMCConfigFiles &paths = LMCConfigFiles::get();
    // A file absent from the snapshot yields an empty array, which differs from any extracted
    // database that has content.
    auto placed = [&](const QString &file) { return after.value(QDir(configFolder).relativeFilePath(file)); };
    // of two settings databases the later one wins: either is right here
    const QByteArray settings = placed(paths.userSettingsDbFile());
    // Both names end up in the same settings file. If just one was extracted, the other looks up
    // as an empty array, so a settings file with content has to equal the one that was there.
    if((extracted.contains("CFG_USERSETTINGS_DB") || extracted.contains("CFG_SETTINGS_DB")) && settings != extracted.value("CFG_USERSETTINGS_DB") &&
       settings != extracted.value("CFG_SETTINGS_DB"))
        __builtin_trap();
    if(extracted.contains("CFG_SHORTCUTS_DB") && placed(paths.shortcutsDbFile()) != extracted.value("CFG_SHORTCUTS_DB"))
        __builtin_trap();
    if(extracted.contains("CFG_CONTEXTMENU_DB") && placed(paths.contextMenuDbFile()) != extracted.value("CFG_CONTEXTMENU_DB"))
        __builtin_trap();
    // Applying may add new paths only if they start with "imageplugins", as imageplugins/magick
    // from the seeds would; any other new name is a failure.
    for(const QString &name : after.keys())
        if(!baseline.contains(name) && !name.startsWith(QLatin1String("imageplugins")))
            __builtin_trap();
    // Undoes the applied import, so that the next input starts from the same configuration and a
    // finding does not depend on earlier inputs.
    restore(configFolder, baseline);
    return 0;
}
