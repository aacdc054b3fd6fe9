#include "other/lmc_configarchive.h"

#include "other/lmc_archivereader.h"

#include "lmc_configfiles.h"
#include "other/lmc_helper.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr qsizetype bufferSize = 65536;
// the plug-in folder holds one short list of format ids per plug-in
constexpr int maxNestedEntries = 64;
constexpr qint64 maxNestedEntrySize = 64 * 1024;

const QString pluginsEntry = QStringLiteral("CFG_IMAGEPLUGINS");

// The first reason given is the one the user hears.
void refuse(QString *reason, const QString &text) {
    if(reason != nullptr && reason->isEmpty())
        *reason = text;
}

// what an entry is, as the user knows it
QString described(const QString &entry) {
    if(entry == QLatin1String("CFG_USERSETTINGS_DB") || entry == QLatin1String("CFG_SETTINGS_DB"))
        return QStringLiteral("settings database");
    if(entry == QLatin1String("CFG_SHORTCUTS_DB"))
        return QStringLiteral("shortcuts database");
    if(entry == QLatin1String("CFG_CONTEXTMENU_DB"))
        return QStringLiteral("context-menu database");
    if(entry == QLatin1String("CFG_IMAGEFORMATS_DB"))
        return QStringLiteral("file-format database of an older version");
    return QStringLiteral("list of switched-off file formats");
}

QString sizeText(qint64 bytes) {
    constexpr qint64 mib = 1024 * 1024;
    if(bytes < mib)
        return QStringLiteral("%1 KiB").arg((bytes + 1023) / 1024);
    return QStringLiteral("%1 MiB").arg(bytes % mib == 0 ? QString::number(bytes / mib) : QString::number(double(bytes) / mib, 'f', 1));
}

// Reads the data of the current entry to its end. The bytes go to out when given;
// anything but exactly the size of the header is damage.
bool readEntryData(archive *a, qint64 size, QFile *out, const QString &name) {
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    qint64 total = 0;
    while(true) {
        const la_ssize_t len = archive_read_data(a, buffer.get(), bufferSize);
        if(len == 0)
            break;
        if(len < 0) {
            qWarning() << "LMCConfigArchive: Invalid chunk read:" << name << archive_error_string(a);
            return false;
        }
        total += len;
        if(total > size)
            break;
        if(out != nullptr && out->write(buffer.get(), len) != len) {
            qWarning() << "LMCConfigArchive: Unable to write" << out->fileName() << out->errorString();
            return false;
        }
    }
    if(total != size) {
        qWarning().noquote() << QStringLiteral("LMCConfigArchive: Failed to read file data, read size (%1) doesn't match expected size (%2).")
                                    .arg(total)
                                    .arg(size);
        return false;
    }
    return true;
}

bool isPlainName(const QString &name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

// The members of an archive that must carry its own data, in their order to its end:
// visit(reader, entry, name) checks each and reads or skips its data. False, with a
// warning naming `what`, when it does not open or a header or its end is damaged;
// false too at the first member visit refuses.
template<typename Visit>
bool walkMembers(const QString &file, const char *what, QString *reason, const QString &damaged, Visit visit) {
    LMCArchiveReader a(LMCArchiveReader::Formats::OwnData);
    const int opened = a.open(file);
    if(opened != ARCHIVE_OK) {
        qWarning() << "LMCConfigArchive: Unable to open" << what << "- code" << opened << archive_error_string(a.get());
        refuse(reason, damaged);
        return false;
    }
    while(true) {
        archive_entry *e = nullptr;
        const int r = archive_read_next_header(a.get(), &e);
        if(r == ARCHIVE_EOF)
            break;
        if(r != ARCHIVE_OK) {
            qWarning() << "LMCConfigArchive: Damaged" << what << archive_error_string(a.get());
            refuse(reason, damaged);
            return false;
        }
        const char *raw = archive_entry_pathname(e);
        if(!visit(a.get(), e, raw == nullptr ? QString() : QFile::decodeName(raw)))
            return false;
    }
    // some damage shows only at the end
    if(a.close() != ARCHIVE_OK) {
        qWarning() << "LMCConfigArchive: Damaged end of" << what << archive_error_string(a.get());
        refuse(reason, damaged);
        return false;
    }
    return true;
}

// The nested archive of the plug-in folder: a few small regular files, flat.
bool isSoundPluginArchive(const QString &file, QString *reason) {
    int count = 0;
    const QString damaged = QStringLiteral("The list of switched-off file formats in the file is damaged or holds more than lists of formats.");
    return walkMembers(file, "image plug-in settings", reason, damaged, [&](archive *a, archive_entry *e, const QString &name) {
        if(++count > maxNestedEntries || !isPlainName(name) || archive_entry_filetype(e) != AE_IFREG ||
           archive_entry_hardlink(e) != nullptr || !archive_entry_size_is_set(e) || archive_entry_size(e) < 0 ||
           archive_entry_size(e) > maxNestedEntrySize) {
            qWarning() << "LMCConfigArchive: Unexpected entry in image plug-in settings:" << name;
            refuse(reason, damaged);
            return false;
        }
        if(!readEntryData(a, archive_entry_size(e), nullptr, name)) {
            refuse(reason, damaged);
            return false;
        }
        return true;
    });
}

// A read-only connection of its own to a file taken from an archive, closed and
// removed again when it goes. Foreign input: its schema runs no functions.
class ForeignDatabase {
public:
    explicit ForeignDatabase(const QString &file)
        : m_name(QStringLiteral("configarchive-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if(db.open())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA trusted_schema=OFF"));
    }
    ~ForeignDatabase() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    ForeignDatabase(const ForeignDatabase &) = delete;
    ForeignDatabase &operator=(const ForeignDatabase &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

// The first column of every row, empty when the query fails.
QStringList column(const QSqlDatabase &db, const QString &sql, bool *ok = nullptr) {
    QStringList ret;
    QSqlQuery q(db);
    const bool done = q.exec(sql);
    while(done && q.next())
        ret << q.value(0).toString();
    if(ok != nullptr)
        *ok = done;
    return ret;
}

// SQLite must be able to read it whole, and it must hold a configuration: tables,
// for shortcuts at least one binding, and nothing that runs by itself when the
// program writes to it later (triggers) or reads it (views).
bool isSoundDatabase(const QString &file, const QString &entry, QString *reason) {
    const QString shown = QFileInfo(file).fileName();
    const QString what = QStringLiteral("The ") + described(entry) + QStringLiteral(" in the file");
    {
        QFile f(file);
        if(!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16)) {
            qWarning() << "LMCConfigArchive: Not a database:" << shown;
            refuse(reason, what + QStringLiteral(" is no database."));
            return false;
        }
    }
    const ForeignDatabase foreign(file);
    const QSqlDatabase db = foreign.db();
    if(!db.isOpen()) {
        qWarning() << "LMCConfigArchive: Unable to open database:" << shown << db.lastError().text();
        refuse(reason, what + QStringLiteral(" is damaged."));
        return false;
    }
    bool ok = false;
    {
        QSqlQuery q(db);
        if(q.exec(QStringLiteral("PRAGMA quick_check")) && q.next())
            ok = q.value(0).toString() == QLatin1String("ok") && !q.next();
        if(!ok) {
            qWarning() << "LMCConfigArchive: Damaged database:" << shown << q.lastError().text();
            refuse(reason, what + QStringLiteral(" is damaged."));
            return false;
        }
    }
    const QStringList running = column(db, QStringLiteral("SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('trigger','view')"), &ok);
    if(!ok || !running.isEmpty()) {
        qWarning() << "LMCConfigArchive: Database holds what no configuration holds:" << shown << running;
        refuse(reason, what + QStringLiteral(" holds triggers or views, which would run by themselves and which no configuration holds."));
        return false;
    }
    if(column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")).isEmpty()) {
        qWarning() << "LMCConfigArchive: Database holds no configuration:" << shown;
        refuse(reason, what + QStringLiteral(" holds no configuration."));
        return false;
    }
    if(entry == QLatin1String("CFG_SHORTCUTS_DB")) {
        const QStringList bindings = column(db, QStringLiteral("SELECT COUNT(*) FROM shortcuts"), &ok);
        if(!ok || bindings.value(0).toLongLong() < 1) {
            qWarning() << "LMCConfigArchive: Shortcuts database without any binding:" << shown;
            refuse(reason, what + QStringLiteral(" binds no key at all."));
            return false;
        }
    }
    return true;
}

// The lines go to a terminal too: a control character of the archive's (an escape
// sequence, a line break) is shown as its code instead of acting on the screen.
QString shown(const QString &text) {
    QString out;
    for(qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        qsizetype width = 1;
        if(text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            width = 2;
        }
        if(QChar::isPrint(c))
            out += text.mid(i, width);
        else
            out += QStringLiteral("\\x%1").arg(uint(c), c < 0x100 ? 2 : 4, 16, QLatin1Char('0'));
        i += width - 1;
    }
    return out;
}

QString commandLine(const QString &program, const QString &arguments) {
    return arguments.trimmed().isEmpty() ? program : program + QLatin1Char(' ') + arguments;
}

// the external commands bound to keys: "program:/:/:arguments:/:/:close", the
// commands of a binding joined by ":://::"; internal ones begin with "__"
void shortcutEffects(const QSqlDatabase &db, QStringList &out) {
    QSqlQuery q(db);
    if(!q.exec(QStringLiteral("SELECT combo, commands FROM shortcuts ORDER BY rowid")))
        return;
    while(q.next()) {
        const QString combo = q.value(0).toString();
        for(const QString &cmd : q.value(1).toString().split(QStringLiteral(":://::"))) {
            const QStringList parts = cmd.split(QStringLiteral(":/:/:"));
            if(!cmd.startsWith(QLatin1String("__")) && parts.size() == 3)
                out << QStringLiteral("Shortcut \"%1\" runs: %2").arg(combo, commandLine(parts.at(0), parts.at(1)));
        }
    }
}

// every entry runs a program; entries of old versions keep the whole line in "command"
void contextMenuEffects(const QSqlDatabase &db, QStringList &out) {
    QSqlQuery q(db);
    if(!q.exec(QStringLiteral("SELECT * FROM entries ORDER BY rowid")))
        return;
    const int command = q.record().indexOf(QStringLiteral("command"));
    const int arguments = q.record().indexOf(QStringLiteral("arguments"));
    const int desc = q.record().indexOf(QStringLiteral("desc"));
    if(command < 0)
        return;
    while(q.next()) {
        const QString program = q.value(command).toString();
        if(program.trimmed().isEmpty())
            continue;
        out << QStringLiteral("Context menu entry \"%1\" runs: %2")
                   .arg(desc < 0 ? QString() : q.value(desc).toString(), commandLine(program, arguments < 0 ? QString() : q.value(arguments).toString()));
    }
}

bool isInside(const QString &path, const QString &folder) {
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// The thumbnail folder is the only one a setting moves. Either way of reading the
// switch that would use the custom folder counts.
void settingsEffects(const QSqlDatabase &db, QStringList &out) {
    QSqlQuery q(db);
    if(!q.exec(QStringLiteral("SELECT name, value FROM thumbnails WHERE name IN ('CacheBaseDirDefault','CacheBaseDirLocation')")))
        return;
    bool custom = false;
    QString folder;
    while(q.next()) {
        if(q.value(0).toString() == QLatin1String("CacheBaseDirDefault"))
            custom = q.value(1).toString().toInt() != 1;
        else
            folder = q.value(1).toString();
    }
    if(custom && !folder.isEmpty() && !isInside(folder, LMCConfigFiles::get().portableDataDir()))
        out << QStringLiteral("Thumbnails are written to a folder outside the data folder: %1").arg(folder);
}

// A setting as a settings database holds it; found is false when it has no row.
QString settingRow(const QSqlDatabase &db, const QString &table, const QString &name, const QString &valueColumn, bool *found) {
    *found = false;
    QSqlQuery q(db);
    // the table name is one of ours, never the archive's
    q.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE name=:n").arg(valueColumn, table));
    q.bindValue(QStringLiteral(":n"), name);
    if(!q.exec() || !q.next())
        return QString();
    *found = true;
    return q.value(0).toString();
}

QStringList listItems(const QString &stored) {
    QStringList items = stored.split(QStringLiteral(":://::"), Qt::SkipEmptyParts);
    items.removeDuplicates();
    return items;
}

// The settings in place now, against which an archive's are told apart: the user's
// row, else the default the program ships.
class CurrentSettings {
public:
    CurrentSettings() {
        const QString user = LMCConfigFiles::get().userSettingsDbFile();
        if(QFileInfo(user).isFile())
            m_user = std::make_unique<ForeignDatabase>(user);
        // SQLite opens no resource: the shipped defaults are read from a copy
        const QString defaults = m_work.filePath(QStringLiteral("defaults.db"));
        if(m_work.isValid() && QFile::copy(QStringLiteral(":/defaultsettings.db"), defaults))
            m_defaults = std::make_unique<ForeignDatabase>(defaults);
    }

    QString value(const QString &table, const QString &name) const {
        bool found = false;
        if(m_user != nullptr && m_user->db().isOpen()) {
            const QString v = settingRow(m_user->db(), table, name, QStringLiteral("value"), &found);
            if(found)
                return v;
        }
        if(m_defaults != nullptr && m_defaults->db().isOpen())
            return settingRow(m_defaults->db(), table, name, QStringLiteral("defaultvalue"), &found);
        return QString();
    }

private:
    QTemporaryDir m_work;
    std::unique_ptr<ForeignDatabase> m_user, m_defaults;
};

struct InstalledExtension {
    QString nameId, location;
    bool system = false;
};

// The extensions found here, by the id the extension scan gives them; those shipped
// with the program also by their folder name, as the enabled list may name them.
QHash<QString, InstalledExtension> installedExtensions() {
    QHash<QString, InstalledExtension> found;
    const QString userFolder = LMCConfigFiles::get().extensionsDataDir();
    for(const QString &nameId : QDir(userFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString location = QDir::cleanPath(QDir(userFolder).absoluteFilePath(nameId));
        found.insert(QString::fromLatin1(QCryptographicHash::hash(location.toUtf8(), QCryptographicHash::Md5).toHex()),
                     {nameId, location, false});
    }
    if(QCoreApplication::instance() == nullptr)
        return found;
    const QString systemFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/extensions");
    for(const QString &nameId : QDir(systemFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const InstalledExtension ext{nameId, QDir::cleanPath(QDir(systemFolder).absoluteFilePath(nameId)), true};
        found.insert(QString::fromLatin1(QCryptographicHash::hash(nameId.toUtf8(), QCryptographicHash::Md5).toHex()), ext);
        found.insert(nameId, ext);
    }
    return found;
}

bool looksLikeExtensionId(const QString &id) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(id).hasMatch();
}

// Extensions the archive trusts although unsigned, or switches on, beyond those the
// configuration in place trusts or switches on: their code loads at the next start.
// The program's own extensions are never checked and are left out.
void extensionEffects(const QSqlDatabase &db, const CurrentSettings &now, QStringList &out) {
    const QHash<QString, InstalledExtension> installed = installedExtensions();
    const QList<QPair<QString, QString>> lists{
        {QStringLiteral("ExtensionsAllowUntrusted"), QStringLiteral("is trusted: its code runs although it is not signed")},
        {QStringLiteral("ExtensionsEnabled"), QStringLiteral("is switched on")}};
    for(const auto &[name, does] : lists) {
        bool found = false;
        const QStringList items = listItems(settingRow(db, QStringLiteral("general"), name, QStringLiteral("value"), &found));
        const QStringList before = listItems(now.value(QStringLiteral("general"), name));
        for(const QString &id : items) {
            if(before.contains(id))
                continue;
            const auto ext = installed.constFind(id);
            if(ext != installed.cend() && ext->system)
                continue;
            if(ext != installed.cend())
                out << QStringLiteral("Extension \"%1\" in %2 %3").arg(ext->nameId, ext->location, does);
            else if(looksLikeExtensionId(id))
                out << QStringLiteral("An extension not installed here (id %1) %2").arg(id, does);
        }
    }
}

// The map explorer sends the tile server the places it shows: those of the photos.
void tileServerEffects(const QSqlDatabase &db, const CurrentSettings &now, QStringList &out) {
    bool found = false;
    const QString server = settingRow(db, QStringLiteral("mapview"), QStringLiteral("TileServer"), QStringLiteral("value"), &found).trimmed();
    if(found && !server.isEmpty() && server != now.value(QStringLiteral("mapview"), QStringLiteral("TileServer")).trimmed())
        out << QStringLiteral("Map tiles are fetched from %1, which learns where the photos on the map were taken").arg(server);
}

void removeStaged(const QString &staging) {
    if(QFile::remove(staging) || !QFileInfo::exists(staging))
        return;
    qWarning() << "UNABLE TO REMOVE FILE TO BE IMPORTED:" << staging;
    qWarning() << "It will likely be imported again at each subsequent start of Lumento unless it is deleted.";
}

bool processRuns(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// What an import killed on its way leaves in the configuration folder: its work folder
// (a copy of every database, the old ones among them), the unpacked plug-in archive,
// and the copy an import checks before staging it. Only an import that holds the lock
// makes a work folder, so with the lock held every one found is left over; a copy
// being checked belongs to a process that still runs.
void removeLeftovers(const QString &configDir) {
    QDir dir(configDir);
    for(const QString &name : dir.entryList({QStringLiteral("import-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        qWarning() << "LMCConfigArchive: Removing what an interrupted import left:" << name;
        if(!QDir(dir.filePath(name)).removeRecursively())
            qWarning() << "LMCConfigArchive: Unable to remove" << dir.filePath(name);
    }
    QFile::remove(LMCConfigArchive::nestedTempFile());
    static const QRegularExpression copyName(QStringLiteral("^to_be_imported-(\\d+)-.*\\.part$"));
    for(const QString &name : dir.entryList({QStringLiteral("to_be_imported-*.part")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = copyName.match(name);
        if(m.hasMatch() && processRuns(m.captured(1).toLongLong()))
            continue;
        qWarning() << "LMCConfigArchive: Removing what an interrupted import left:" << name;
        QFile::remove(dir.filePath(name));
    }
}

bool renameOver(const QString &from, const QString &to) {
    if(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    qWarning() << "LMCConfigArchive: Unable to move" << from << "to" << to << std::strerror(errno);
    return false;
}

} // namespace

QStringList LMCConfigArchive::databaseEntries() {
    return {QStringLiteral("CFG_USERSETTINGS_DB"), QStringLiteral("CFG_CONTEXTMENU_DB"), QStringLiteral("CFG_SHORTCUTS_DB"),
            QStringLiteral("CFG_SETTINGS_DB"), QStringLiteral("CFG_IMAGEFORMATS_DB")};
}

QStringList LMCConfigArchive::knownEntries() { return databaseEntries() << pluginsEntry; }

QString LMCConfigArchive::stagingFile() { return LMCConfigFiles::get().configDir() + QStringLiteral("/to_be_imported.lmt"); }

QString LMCConfigArchive::nestedTempFile() {
    return LMCConfigFiles::get().configDir() + QStringLiteral("/to_be_imported_imageplugins.lmt");
}

qint64 LMCConfigArchive::maxSizeOf(const QString &entry) { return entry == pluginsEntry ? maxPluginsEntrySize : maxEntrySize; }

QString LMCConfigArchive::checkCopyTemplate() {
    return LMCConfigFiles::get().configDir() + QStringLiteral("/to_be_imported-%1-XXXXXX.part").arg(QCoreApplication::applicationPid());
}

bool LMCConfigArchive::extract(const QString &archivePath, const QString &folder, QList<Entry> &entries, const QString &nestedFile,
                               QString *reason) {

    entries.clear();
    const QStringList known = knownEntries();
    const QStringList databases = databaseEntries();

    QSet<QString> seen;
    const QString damaged = QStringLiteral("The file is damaged, or it is no configuration archive.");
    const bool sound = walkMembers(archivePath, "configuration archive", reason, damaged, [&](archive *a, archive_entry *e, const QString &name) {
        if(!known.contains(name)) {
            qWarning() << "LMCConfigArchive: Unexpected file found, likely invalid archive:" << name;
            refuse(reason, QStringLiteral("The file holds \"%1\", which is no part of a configuration: it is no configuration archive.").arg(shown(name)));
            return false;
        }
        const QString what = QStringLiteral("The ") + described(name) + QStringLiteral(" in the file");
        if(seen.contains(name)) {
            qWarning() << "LMCConfigArchive: File found twice, likely invalid archive:" << name;
            refuse(reason, QStringLiteral("The file holds the %1 twice.").arg(described(name)));
            return false;
        }
        seen.insert(name);
        if(archive_entry_filetype(e) != AE_IFREG || archive_entry_hardlink(e) != nullptr) {
            qWarning() << "LMCConfigArchive: Entry is no regular file:" << name;
            refuse(reason, what + QStringLiteral(" is no plain file."));
            return false;
        }
        const qint64 size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
        if(size < 1 || size > maxSizeOf(name)) {
            qWarning() << "LMCConfigArchive: Invalid size of file in archive:" << name << size;
            if(size > maxSizeOf(name))
                refuse(reason, what + QStringLiteral(" is %1, more than any configuration needs (at most %2).")
                                          .arg(sizeText(size), sizeText(maxSizeOf(name))));
            else
                refuse(reason, what + (size == 0 ? QStringLiteral(" is empty.") : QStringLiteral(" does not say its size.")));
            return false;
        }

        const QString target = name == pluginsEntry && !nestedFile.isEmpty() ? nestedFile : folder + QLatin1Char('/') + name;
        {
            QFile out(target);
            if(!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                qWarning() << "LMCConfigArchive: Unable to write" << target << out.errorString();
                refuse(reason, QStringLiteral("The file cannot be unpacked here: %1.").arg(out.errorString()));
                return false;
            }
            entries << Entry{name, target};
            if(!readEntryData(a, size, &out, name)) {
                refuse(reason, out.error() != QFileDevice::NoError ? QStringLiteral("The file cannot be unpacked here: %1.").arg(out.errorString())
                                                                    : what + QStringLiteral(" is incomplete or damaged."));
                return false;
            }
            if(!out.flush()) {
                qWarning() << "LMCConfigArchive: Unable to write" << target << out.errorString();
                refuse(reason, QStringLiteral("The file cannot be unpacked here: %1.").arg(out.errorString()));
                return false;
            }
        }
        return databases.contains(name) ? isSoundDatabase(target, name, reason) : isSoundPluginArchive(target, reason);
    });
    if(!sound)
        return false;

    const bool applicable = std::any_of(entries.cbegin(), entries.cend(),
                                        [](const Entry &x) { return x.name != QLatin1String("CFG_IMAGEFORMATS_DB"); });
    if(!applicable) {
        qWarning() << "LMCConfigArchive: No configuration found in archive:" << archivePath;
        refuse(reason, QStringLiteral("The file holds no configuration."));
        return false;
    }
    return true;
}

bool LMCConfigArchive::check(const QString &archive, QStringList *effects, QString *reason) {
    QTemporaryDir work;
    if(!work.isValid()) {
        qWarning() << "LMCConfigArchive: Unable to create temporary folder:" << work.errorString();
        refuse(reason, QStringLiteral("No temporary folder can be made to check the file in: %1.").arg(work.errorString()));
        return false;
    }
    QList<Entry> entries;
    if(!extract(archive, work.path(), entries, QString(), reason))
        return false;
    if(effects != nullptr)
        *effects = externalEffects(entries);
    return true;
}

QStringList LMCConfigArchive::externalEffects(const QList<Entry> &entries) {
    QStringList all;
    std::unique_ptr<CurrentSettings> now;
    for(const Entry &e : entries) {
        const bool settings = e.name == QLatin1String("CFG_USERSETTINGS_DB") || e.name == QLatin1String("CFG_SETTINGS_DB");
        if(!settings && e.name != QLatin1String("CFG_SHORTCUTS_DB") && e.name != QLatin1String("CFG_CONTEXTMENU_DB"))
            continue;
        const ForeignDatabase foreign(e.file);
        if(!foreign.db().isOpen())
            continue;
        if(e.name == QLatin1String("CFG_SHORTCUTS_DB")) {
            shortcutEffects(foreign.db(), all);
        } else if(e.name == QLatin1String("CFG_CONTEXTMENU_DB")) {
            contextMenuEffects(foreign.db(), all);
        } else {
            if(now == nullptr)
                now = std::make_unique<CurrentSettings>();
            extensionEffects(foreign.db(), *now, all);
            tileServerEffects(foreign.db(), *now, all);
            settingsEffects(foreign.db(), all);
        }
    }
    for(QString &line : all)
        line = shown(line);
    all.removeDuplicates();
    if(all.size() > maxEffectLines) {
        const qsizetype rest = all.size() - (maxEffectLines - 1);
        all.resize(maxEffectLines - 1);
        all << QStringLiteral("... and %1 more").arg(rest);
    }
    return all;
}

bool LMCConfigArchive::applyStaged() {

    const LMCConfigFiles &paths = LMCConfigFiles::get();
    const QString staging = stagingFile();

    // One import at a time applies, and clears away what a killed one left: the lock
    // of a process that is gone counts for nothing.
    QLockFile lock(paths.configDir() + QStringLiteral("/import.lock"));
    lock.setStaleLockTime(0);
    if(!lock.tryLock(30000)) {
        if(lock.error() == QLockFile::LockFailedError) {
            qWarning() << "LMCConfigArchive::applyStaged: Another start is importing a configuration, leaving it to that one";
            return !QFileInfo::exists(staging);
        }
        // a folder that cannot be written: the import fails below and says so
        qWarning() << "LMCConfigArchive::applyStaged: Unable to lock the configuration folder for the import";
    } else {
        removeLeftovers(paths.configDir());
    }

    if(!QFileInfo::exists(staging))
        return true;

    // a step of a successful start, not a fault
    qInfo() << "Performing requested import before startup";

    // Applied once: an import that failed (and said so) does not come back at a later
    // start, behind the user's back.
    bool applied = false;
    const auto dropFailed = qScopeGuard([&]() {
        if(!applied)
            removeStaged(staging);
    });

    QTemporaryDir work(paths.configDir() + QStringLiteral("/import-XXXXXX"));
    if(!work.isValid()) {
        qWarning() << "LMCConfigArchive::applyStaged: Unable to create temporary folder:" << work.errorString();
        return false;
    }

    // the nested archive is not needed once it is unpacked
    struct RemoveOnExit {
        QString path;
        ~RemoveOnExit() { QFile::remove(path); }
    } nested{nestedTempFile()};

    QList<Entry> entries;
    if(!extract(staging, work.path(), entries, nested.path)) {
        qWarning() << "LMCConfigArchive::applyStaged: Staged configuration not usable, nothing imported";
        return false;
    }

    // what replaces what; of two settings databases the later one in the archive wins
    const QHash<QString, QString> targets{{QStringLiteral("CFG_USERSETTINGS_DB"), paths.userSettingsDbFile()},
                                          {QStringLiteral("CFG_SETTINGS_DB"), paths.userSettingsDbFile()},
                                          {QStringLiteral("CFG_CONTEXTMENU_DB"), paths.contextMenuDbFile()},
                                          {QStringLiteral("CFG_SHORTCUTS_DB"), paths.shortcutsDbFile()}};
    QHash<QString, QString> sourceFor;
    QString newPlugins;
    for(const Entry &e : entries) {
        if(e.name == pluginsEntry) {
            newPlugins = work.path() + QStringLiteral("/imageplugins");
            if(!LMCHelper::unzipDirectory(e.file, newPlugins)) {
                qWarning() << "LMCConfigArchive::applyStaged: Failed to import imageplugins config!";
                return false;
            }
        } else if(targets.contains(e.name)) {
            sourceFor.insert(targets.value(e.name), e.file);
        }
    }

    struct Step {
        QString target, source, backup;
        bool folder = false;
        bool existed = false;
        bool placed = false;
    };
    QList<Step> steps;
    if(!newPlugins.isEmpty())
        steps << Step{paths.imagePluginsDir(), newPlugins, QString(), true};
    for(const QString &t : {paths.userSettingsDbFile(), paths.shortcutsDbFile(), paths.contextMenuDbFile()})
        if(sourceFor.contains(t))
            steps << Step{t, sourceFor.value(t)};

    // Each old file is copied aside before the new one is renamed over it, so a
    // target is never missing; the old folder is moved aside whole.
    bool ok = true;
    QList<Step> done;
    for(Step s : steps) {
        s.backup = work.path() + QStringLiteral("/backup-") + QFileInfo(s.target).fileName();
        const QFileInfo info(s.target);
        s.existed = info.exists() || info.isSymLink();
        if(s.folder) {
            if(s.existed && (!info.isDir() || !renameOver(s.target, s.backup))) {
                qWarning() << "LMCConfigArchive::applyStaged: Unable to replace" << s.target;
                ok = false;
                break;
            }
        } else if(s.existed && (!info.isFile() || !QFile::copy(s.target, s.backup))) {
            qWarning() << "LMCConfigArchive::applyStaged: Unable to back up" << s.target;
            ok = false;
            break;
        }
        done << s;
        if(!renameOver(s.source, s.target)) {
            ok = false;
            break;
        }
        done.last().placed = true;
    }

    if(!ok) {
        for(auto it = done.crbegin(); it != done.crend(); ++it) {
            const Step &s = *it;
            if(s.folder) {
                if(s.placed)
                    renameOver(s.target, s.source);
                if(s.existed)
                    renameOver(s.backup, s.target);
            } else if(s.existed) {
                if(s.placed)
                    renameOver(s.backup, s.target);
            } else if(s.placed) {
                QFile::remove(s.target);
            }
        }
        qWarning() << "LMCConfigArchive::applyStaged: Import failed, previous configuration restored";
        return false;
    }

    applied = true;
    removeStaged(staging);
    return true;
}
