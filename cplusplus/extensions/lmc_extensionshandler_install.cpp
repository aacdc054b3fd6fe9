/*
 * Installs an extension package: checks the archive, shows its manifest data and asks, unpacks
 * into a staging folder, then moves the result into place by renames and enters it in the live
 * registry. The archive is read twice, each time through a PackageReader of its own: checkPackage
 * judges the headers and fetches the manifest, and unpack tests member names and types again while
 * it writes. Up to the first rename nothing installed is touched, so an early return leaves the
 * staging folder's destructor to clean up. A freshly registered extension goes into the disabled
 * or failed list, not the enabled one.
 */
#include "extensions/lmc_extensionshandler.h"
#include "extensions/lmc_extensionlimits.h"

#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptslocalization.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>

#include <archive.h>
#include <archive_entry.h>
#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Size of the read buffers, which are local arrays, so raising it costs stack in checkPackage and
// unpack.
constexpr size_t chunk = 65536;

// A reader for the package formats only: zip, and tar compressed or not. Filters that
// would hand the data to an outside program are never enabled.
struct PackageReader {
    // Created with the object and freed by the destructor whether or not open succeeds. A copy
    // would free the same handle twice, hence the deleted copy operations.
    archive *a = archive_read_new();
    // Set only after archive_read_open_filename succeeded, so that the destructor closes just what
    // was opened; the free happens in either case.
    bool opened = false;
    QString error;

    PackageReader() = default;
    PackageReader(const PackageReader &) = delete;
    PackageReader &operator=(const PackageReader &) = delete;
    ~PackageReader() {
        if(opened) {
            const int r = archive_read_close(a);
            if(r != ARCHIVE_OK)
                qWarning() << "ERROR: archive_read_close() returned code of" << r;
        }
        const int r = archive_read_free(a);
        if(r != ARCHIVE_OK)
            qWarning() << "ERROR: archive_read_free() returned code of" << r;
    }

    bool open(const QString &path) {
        archive_read_support_format_zip(a);
        archive_read_support_format_tar(a);
        // ARCHIVE_WARN would mean libarchive runs an outside program for the filter
        if(archive_read_support_filter_gzip(a) != ARCHIVE_OK || archive_read_support_filter_bzip2(a) != ARCHIVE_OK ||
           archive_read_support_filter_xz(a) != ARCHIVE_OK) {
            error = QStringLiteral("The compression filters of this system would run another program");
            return false;
        }
        // 10240 is the number of bytes libarchive reads from the file at a time. The encoded name
        // is a temporary that lives until the call has returned.
        const int r = archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240);
        if(r != ARCHIVE_OK) {
            error = QStringLiteral("ERROR: archive_read_open_filename() returned code of %1").arg(r);
            return false;
        }
        opened = true;
        return true;
    }
};

// The member's path with a leading "./" dropped and a folder's trailing "/" removed,
// or an error when it could lead anywhere but below the top folder.
QString memberPath(archive_entry *e, QString &error) {
    // The UTF-8 form is null when the stored name cannot be converted; the raw bytes are used
    // then, and fromUtf8 puts replacement characters where they are not UTF-8.
    const char *raw = archive_entry_pathname_utf8(e);
    if(raw == nullptr)
        raw = archive_entry_pathname(e);
    QString p = QString::fromUtf8(raw == nullptr ? "" : raw);
    if(p.isEmpty()) {
        error = QStringLiteral("Member without a name");
        return {};
    }
    if(p.startsWith(QLatin1Char('/')) || p.contains(QLatin1Char('\\')) || p.contains(QChar(0))) {
        error = QStringLiteral("Member with an absolute path: %1").arg(p);
        return {};
    }
    // "./demo/qml/" becomes "demo/qml", so that archives packed with and without the "./" prefix
    // compare equal in checkPackage. "./" alone ends up empty and is answered as ".", the
    // archive's root, which both callers skip when it is a folder.
    while(p.startsWith(QLatin1String("./")))
        p = p.mid(2);
    while(p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if(p.isEmpty() || p == QLatin1String("."))
        return QStringLiteral(".");
    // Each component is tested because the first test saw only the name as stored: ".//etc" passes
    // it, turns into "/etc" once "./" is dropped, and is caught here by its empty first component.
    // "demo//a" and "demo/./a" are refused the same way, "demo/../a" by the ".." test.
    for(const QString &c : p.split(QLatin1Char('/'))) {
        if(c == QLatin1String("..")) {
            error = QStringLiteral("Member that leaves its folder: %1").arg(QString::fromUtf8(raw));
            return {};
        }
        if(c.isEmpty() || c == QLatin1String(".")) {
            error = QStringLiteral("Member with an unclean path: %1").arg(QString::fromUtf8(raw));
            return {};
        }
    }
    return p;
}

// Result of checkPackage: top and manifest may be used only when error is empty, as an early
// return leaves them partly filled.
struct PackageCheck {
    QString top;
    QByteArray manifest;
    QString error;
};

// One pass over every header: a single top folder holding everything, only files and
// folders, sizes within bounds, the manifest right inside the top folder.
PackageCheck checkPackage(const QString &filepath) {
    PackageCheck out;
    PackageReader reader;
    if(!reader.open(filepath)) {
        out.error = reader.error;
        return out;
    }
    qint64 total = 0;
    bool haveManifest = false;
    bool havePanel = false;
    archive_entry *e = nullptr;
    for(;;) {
        // Moving to the next header skips whatever data of the previous member was not read, so
        // apart from the manifest no file content is fetched in this pass.
        const int r = archive_read_next_header(reader.a, &e);
        if(r == ARCHIVE_EOF)
            break;
        if(r != ARCHIVE_OK) {
            out.error = QStringLiteral("Unreadable archive: %1").arg(QString::fromUtf8(archive_error_string(reader.a)));
            return out;
        }
        // A fresh string for each member: memberPath sets the error but does not clear it.
        QString err;
        const QString p = memberPath(e, err);
        if(!err.isEmpty()) {
            out.error = err;
            return out;
        }
        const mode_t type = archive_entry_filetype(e);
        const bool isDir = type == AE_IFDIR;
        // A hard link in a tar can carry the type of a regular file, so the link targets are asked
        // for as well as the type.
        if((type != AE_IFREG && !isDir) || archive_entry_hardlink(e) != nullptr || archive_entry_symlink(e) != nullptr) {
            out.error = QStringLiteral("Member that is neither file nor folder: %1").arg(p);
            return out;
        }
        if(p == QLatin1String(".")) {
            if(isDir)
                continue;
            out.error = QStringLiteral("Member without a name");
            return out;
        }
        // The first member fixes the folder name that the others must share. After
        // "demo/manifest.yml", a member "readme.txt" has the top "readme.txt" and is refused as
        // outside of demo.
        const QString top = p.section(QLatin1Char('/'), 0, 0);
        if(out.top.isEmpty())
            out.top = top;
        if(top != out.top) {
            out.error = QStringLiteral("Member outside the folder %1: %2").arg(out.top, p);
            return out;
        }
        if(isDir)
            continue;
        // Reached when the very first member is a plain file: "readme.txt" is then its own top
        // folder, so the comparison above cannot reject it.
        if(p == top) {
            out.error = QStringLiteral("File outside of a folder: %1").arg(p);
            return out;
        }
        const qint64 size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
        if(size > LMCExtensionLimits::file) {
            out.error = QStringLiteral("Member too large: %1").arg(p);
            return out;
        }
        total += size;
        if(total > LMCExtensionLimits::total) {
            out.error = QStringLiteral("Package too large");
            return out;
        }
        if(p == top + QStringLiteral("/qml/") + top + QStringLiteral(".qml"))
            havePanel = true;
        // The manifest is read on the spot because the archive is a forward stream: after the next
        // header its data is gone.
        if(p == top + QStringLiteral("/manifest.yml")) {
            if(size > LMCExtensionLimits::manifest) {
                out.error = QStringLiteral("Manifest too large");
                return out;
            }
            QByteArray buf;
            char block[chunk];
            for(;;) {
                const la_ssize_t n = archive_read_data(reader.a, block, sizeof(block));
                if(n < 0) {
                    out.error = QStringLiteral("Invalid chunk read: ") + QString::fromUtf8(archive_error_string(reader.a));
                    return out;
                }
                if(n == 0)
                    break;
                // The size in the header is only a declaration, so the bytes that really arrive
                // are counted too, before they are appended.
                if(buf.size() + n > LMCExtensionLimits::manifest) {
                    out.error = QStringLiteral("Manifest too large");
                    return out;
                }
                buf.append(block, qsizetype(n));
            }
            out.manifest = buf;
            // Kept apart from the bytes because an empty manifest.yml is present as well; it
            // passes here and fails later, when getExtensionZipMetadata looks up its keys.
            haveManifest = true;
        }
    }
    // Reached with no top when the archive has no members or just "." folders.
    if(out.top.isEmpty()) {
        out.error = QStringLiteral("Empty package");
        return out;
    }
    if(!haveManifest)
        out.error = QStringLiteral("No manifest.yml in the folder %1").arg(out.top);
    // the panel is what choosing the extension shows: without it, it would do nothing
    else if(!havePanel)
        out.error = QStringLiteral("No panel: the file %1/qml/%1.qml is missing, so the extension would show nothing when chosen").arg(out.top);
    return out;
}

// Writes every member below staging, each file streamed in chunks into a file that
// did not exist before; false with the reason on the first failure.
bool unpack(const QString &filepath, const QString &staging, QString &error) {
    // Error must be empty on entry, since it is also how a refusal by memberPath is recognised
    // below. On failure the files written so far stay in staging, and removing them is the
    // caller's part.
    PackageReader reader;
    if(!reader.open(filepath)) {
        error = reader.error;
        return false;
    }
    qint64 total = 0;
    archive_entry *e = nullptr;
    for(;;) {
        const int r = archive_read_next_header(reader.a, &e);
        if(r == ARCHIVE_EOF)
            return true;
        if(r != ARCHIVE_OK) {
            error = QString::fromUtf8(archive_error_string(reader.a));
            return false;
        }
        // the package may have changed since it was checked: every header again
        const QString p = memberPath(e, error);
        if(!error.isEmpty())
            return false;
        const mode_t type = archive_entry_filetype(e);
        if((type != AE_IFREG && type != AE_IFDIR) || archive_entry_hardlink(e) != nullptr || archive_entry_symlink(e) != nullptr) {
            error = QStringLiteral("Member that is neither file nor folder: %1").arg(p);
            return false;
        }
        if(p == QLatin1String("."))
            continue;
        const QString target = staging + QStringLiteral("/") + p;
        if(type == AE_IFDIR) {
            if(!QDir().mkpath(target)) {
                error = QStringLiteral("Unable to make path: %1").arg(target);
                return false;
            }
            continue;
        }
        // An archive need not list its folders, or may list them after their files, so the parent
        // is made for each file; mkpath also succeeds when the folder exists.
        const QString parent = QFileInfo(target).path();
        if(!QDir().mkpath(parent)) {
            error = QStringLiteral("Unable to make path: %1").arg(parent);
            return false;
        }
        // a name twice, or a link, is refused here by O_EXCL and O_NOFOLLOW
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if(fd < 0) {
            error = QStringLiteral("ERROR: Unable to write file '%1'").arg(p);
            return false;
        }
        qint64 written = 0;
        // From here to the close, failures set this flag and break instead of returning, so that
        // the descriptor is closed on every path.
        bool ok = true;
        char block[chunk];
        for(;;) {
            const la_ssize_t n = archive_read_data(reader.a, block, sizeof(block));
            if(n < 0) {
                error = QStringLiteral("Invalid chunk read: ") + QString::fromUtf8(archive_error_string(reader.a));
                ok = false;
                break;
            }
            if(n == 0)
                break;
            written += n;
            total += n;
            // Counts real bytes, for this file and across the whole package, and does so before
            // the block is written. A member whose header understates its size is therefore
            // stopped here, although it passed checkPackage.
            if(written > LMCExtensionLimits::file || total > LMCExtensionLimits::total) {
                error = QStringLiteral("Member too large: %1").arg(p);
                ok = false;
                break;
            }
            const char *at = block;
            la_ssize_t left = n;
            // A write may take fewer bytes than offered. If 65536 are offered and 40000 taken, the
            // next round offers the remaining 25536 from the advanced pointer; an interrupted call
            // is simply repeated.
            while(left > 0) {
                const ssize_t w = ::write(fd, at, size_t(left));
                if(w < 0 && errno == EINTR)
                    continue;
                if(w <= 0) {
                    error = QStringLiteral("ERROR: Unable to write file '%1'").arg(p);
                    ok = false;
                    break;
                }
                at += w;
                left -= w;
            }
            if(!ok)
                break;
        }
        // Close can report a write error that was delayed until then, so its result counts. An
        // error noted earlier is kept, being the first cause.
        if(::close(fd) != 0 && ok) {
            error = QStringLiteral("ERROR: Unable to write file '%1'").arg(p);
            ok = false;
        }
        if(!ok)
            return false;
    }
}

// removes the id from the list setting of the user settings, as the settings page stores it
void removeFromListSetting(const QString &name, const QString &id) {
    // Just two names are meant to be passed: any name other than ExtensionsAllowUntrusted selects
    // the enabled list, which would then be stored under that name.
    QStringList list = name == QLatin1String("ExtensionsAllowUntrusted") ? LMCSettingsCPP::get().getGeneralExtensionsAllowUntrusted()
                                                                        : LMCSettingsCPP::get().getGeneralExtensionsEnabled();
    // Without the id in the list there is nothing to change, and the database is not touched.
    if(!list.removeAll(id))
        return;
    // The false keeps Qt from opening the connection by itself; it is opened on the next line if
    // needed, where a failure can be logged.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"), false);
    if(!db.isOpen() && !db.open()) {
        qWarning() << "Unable to update value general" + name << db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`,`value`,`datatype`) VALUES (:name, :val, 'list')"));
    query.bindValue(QStringLiteral(":name"), name);
    // an empty list is '' (a null text would bind as NULL)
    query.bindValue(QStringLiteral(":val"), list.isEmpty() ? QStringLiteral("") : list.join(QStringLiteral(":://::")));
    if(!query.exec()) {
        qWarning() << "Unable to update value general" + name << query.lastError().text();
        return;
    }
    // The row was written past the settings object, so it has to read the database again;
    // otherwise it could go on with the old list.
    LMCSettingsCPP::get().readDB();
}

} // namespace

// Callers must test for "error" first: the hash can hold other fields beside it, such as nameId,
// or all of them when only the API version is too new. nameId is the package's top folder, not a
// manifest value.
QVariantHash LMCExtensionsHandler::getExtensionZipMetadata(const QString &filepath) {
    qDebug() << "args: filepath =" << filepath;
    QVariantHash ret;
    const PackageCheck check = checkPackage(filepath);
    if(!check.error.isEmpty()) {
        qWarning() << check.error;
        ret.insert(QStringLiteral("error"), check.error);
        return ret;
    }
    ret.insert(QStringLiteral("nameId"), check.top);

    YAML::Node doc;
    try {
        doc = YAML::Load(check.manifest.toStdString());
    } catch(const YAML::Exception &e) {
        const QString err = QStringLiteral("Failed to load YAML file: ") + QString::fromUtf8(e.what());
        qWarning() << err;
        ret.insert(QStringLiteral("error"), err);
        return ret;
    }
    // Looked up through a const node, because operator[] on a non-const one may add the key asked
    // for. An absent "about" or key then yields an invalid node whose conversion throws, which the
    // catch below turns into an error.
    const YAML::Node root = doc;
    // All seven keys are required, and the first that is absent or of the wrong kind ends the
    // reading. A version of "1.5" fails, for example, since it must convert to an int.
    for(const char *key : {"version", "name", "description", "author", "contact", "website", "targetAPI"}) {
        const bool isInt = qstrcmp(key, "version") == 0 || qstrcmp(key, "targetAPI") == 0;
        try {
            const YAML::Node n = root["about"][key];
            if(isInt)
                ret.insert(QLatin1String(key), n.as<int>());
            else
                ret.insert(QLatin1String(key), QString::fromStdString(n.as<std::string>()));
        } catch(const YAML::Exception &e) {
            const QString err = QStringLiteral("Failed to read value for '%1': ").arg(QLatin1String(key)) + QString::fromUtf8(e.what());
            qWarning() << err;
            ret.insert(QStringLiteral("error"), err);
            return ret;
        }
    }
    const int api = ret.value(QStringLiteral("targetAPI")).toInt();
    // With supportedApi at 3, a package asking for 4 is refused, while 3 and lower numbers pass.
    if(api > supportedApi) {
        const QString err = QStringLiteral("Required API version - %1 - newer than what's supported: %2").arg(api).arg(supportedApi);
        qWarning() << err;
        ret.insert(QStringLiteral("error"), err);
    }
    return ret;
}

namespace {
// hidden, so that the scan never lists it; the process id follows
const QString stagingPrefix = QStringLiteral(".install-");
} // namespace

void LMCExtensionsHandler::removeInstallLeftovers(const QString &folder) {
    const QDir dir(folder);
    // Repeats the text of stagingPrefix, so both must change together, along with the name built
    // in installExtension. ".install-4321-a1B2c3" yields the process id 4321.
    static const QRegularExpression own(QStringLiteral("^\\.install-(\\d+)-"));
    for(const QString &name : dir.entryList({stagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = own.match(name);
        // A name without a number, or with one too large to convert, gives 0 and counts as a
        // leftover.
        const qint64 pid = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does
        // but belongs to another user. The test for pid > 0 must come first, as kill with 0
        // addresses the caller's own process group and would succeed.
        if(pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            continue;
        qWarning() << "Removing what an interrupted extension install left:" << dir.filePath(name);
        if(!QDir(dir.filePath(name)).removeRecursively())
            qWarning() << "Unable to remove" << dir.filePath(name);
    }
}

// Shows message boxes, so it must run on the GUI thread. The steps are ordered by what they can
// damage: check, ask, unpack, verify and parse all come before the first change to the installed
// folder.
int LMCExtensionsHandler::installExtension(const QString &filepath) {
    qDebug() << "args: filepath =" << filepath;
    m_installProblem.clear();
    // why it failed, for whoever asked for the install (the console too)
    const auto failed = [this](const QString &why, int code) {
        qWarning().noquote() << "Extension not installed:" << why;
        m_installProblem = why;
        return code;
    };
    const QVariantHash meta = getExtensionZipMetadata(filepath);

    if(meta.contains(QStringLiteral("error"))) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid extension"),
                        QStringLiteral("The extension does not appear to be valid and cannot be installed.\n\nError message:\n") +
                            meta.value(QStringLiteral("error")).toString(),
                        QMessageBox::Ok);
        // The message can quote member names from the package, which must not be interpreted as
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return 0;
    }

    // The question is rich text, so the manifest's strings are escaped; a name such as "<b>x</b>"
    // is then shown literally.
    const auto field = [&meta](const char *key) { return meta.value(QLatin1String(key)).toString().toHtmlEscaped(); };
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Install extension?"),
                    QStringLiteral("Do you want to install this extension?<br><br><b>Name:</b> ") + field("name") +
                        QStringLiteral(" (version: ") + QString::number(meta.value(QStringLiteral("version")).toInt()) +
                        QStringLiteral(")<br><b>Description:</b> ") + field("description") + QStringLiteral("<br><b>Author:</b> ") +
                        field("author") + QStringLiteral("<br><b>Contact:</b> ") + field("contact") +
                        QStringLiteral("<br><b>Website:</b> ") + field("website"),
                    QMessageBox::Yes | QMessageBox::No);
    ask.setTextFormat(Qt::RichText);
    ask.setDefaultButton(QMessageBox::No);
    // Closing the box or pressing Escape counts as No, and so does Return through the default
    // button.
    ask.setEscapeButton(QMessageBox::No);
    ask.setWindowFlag(Qt::WindowStaysOnTopHint);
    if(ask.exec() != QMessageBox::Yes)
        return -1;

    const QString nameId = meta.value(QStringLiteral("nameId")).toString();
    // The id is a hash of the path's text, so the path needs one fixed spelling: "/data/ext/" and
    // "/data/ext" would otherwise lead to different ids for the same folder.
    const QString dataDir = QDir::cleanPath(LMCConfigFiles::get().extensionsDataDir());
    if(!QDir().mkpath(dataDir))
        return failed(QStringLiteral("unable to make the folder %1").arg(dataDir), 0);
    // a hidden folder beside the installed ones: the scan never lists it
    QTemporaryDir staging(dataDir + QStringLiteral("/") + stagingPrefix + QString::number(QCoreApplication::applicationPid()) +
                          QStringLiteral("-XXXXXX"));
    if(!staging.isValid())
        return failed(QStringLiteral("unable to make a staging folder in %1: %2").arg(dataDir, staging.errorString()), 0);
    QString error;
    // From here on each return removes the staging folder through the destructor of QTemporaryDir.
    if(!unpack(filepath, staging.path(), error))
        return failed(error, 0);
    // Only this one folder is moved into place later; anything else in staging goes away with it.
    const QString staged = staging.path() + QStringLiteral("/") + nameId;
    const QString location = dataDir + QStringLiteral("/") + nameId;
    // MD5 gives 16 bytes, hence the 32 lower-case hexadecimal digits of an id. It depends on the
    // location alone, so a package with the same top folder name gets the id of the one it
    // replaces.
    const QString id = QString::fromLatin1(QCryptographicHash::hash(location.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString label = nameId + QStringLiteral(" (") + location + QStringLiteral(")");

    QByteArray manifestBytes;
    QString reason;
    if(LMCExtensionLimits::readFile(staged + QStringLiteral("/manifest.yml"), LMCExtensionLimits::manifest, manifestBytes, reason, true) !=
       LMCExtensionLimits::Read::Ok)
        return failed(QStringLiteral("unable to read manifest.yml: %1").arg(reason), -1);
    const QString manifest = QString::fromUtf8(manifestBytes);

    // Decided by the folder, not by the record map: before the scan (an install from the
    // command line) the map is empty, yet the user's trust belongs to the old content.
    const bool replacing = QFileInfo::exists(location) || QFileInfo(location).isSymLink();
    // Verified in staging, before the move, so the result is known while the installed folder is
    // still untouched.
    const bool verified = verifyExtension(staged, nameId);
    // A verified package is trusted in either case. An unverified one is trusted only if its id is
    // on the user's list and no folder of that name existed; over an existing one the listing does
    // not carry over to the new content.
    const bool trusted = verified || (!replacing && LMCSettingsCPP::get().getGeneralExtensionsAllowUntrusted().contains(id));

    // read into a side registry: nothing of the live one changes unless all succeeds
    auto info = std::make_shared<LMCExtensionInfo>();
    info->id = id;
    info->nameId = nameId;
    // The record already holds the final path, although the files are still in staging; the
    // manifest is therefore handed to loadExtension as text.
    info->location = location;
    Registry side;
    // Passed as not enabled, so no library of the package is loaded during the install.
    if(!loadExtension(info, nameId, id, location, manifest, false, trusted, LMCScriptsLocalization::get().getAvailableTranslations(), side))
        return failed(QStringLiteral("its manifest.yml cannot be used (the log says why)"), -1);

    // Over an installed one the old folder is moved aside, never written into: a
    // library of it may be loaded, and must not be truncated under the process.
    QString aside;
    if(replacing) {
        QTemporaryDir asideDir(dataDir + QStringLiteral("/.replaced-XXXXXX"));
        if(!asideDir.isValid())
            return failed(QStringLiteral("unable to move aside %1").arg(location), 0);
        // The object goes out of scope at the end of this block and would delete the old folder
        // with it, yet that folder is still needed for going back if the second rename fails. From
        // here on the removal is done by hand.
        asideDir.setAutoRemove(false);
        aside = asideDir.path() + QStringLiteral("/") + nameId;
        if(!QDir().rename(location, aside)) {
            QDir(asideDir.path()).removeRecursively();
            return failed(QStringLiteral("unable to move aside %1").arg(location), 0);
        }
    }
    // Staging lies inside the data folder, so this is a rename and not a copy across file systems.
    // It needs the name to be free, which is why the old folder was moved away first.
    if(!QDir().rename(staged, location)) {
        if(replacing && !QDir().rename(aside, location))
            qWarning() << "Unable to restore" << location << "from" << aside;
        if(replacing)
            QDir(QFileInfo(aside).path()).removeRecursively();
        return failed(QStringLiteral("unable to move the extension into place: %1").arg(location), 0);
    }
    // The parent of aside is the temporary ".replaced-" folder itself. A library already loaded
    // from it stays mapped in the process after its file is removed.
    if(replacing)
        QDir(QFileInfo(aside).path()).removeRecursively();

    if(replacing) {
        // the old code may still run: the extension waits for the next start, and a scan
        // still to come in this run leaves it disabled too
        m_replaced.insert(id);
        if(!verified) {
            removeFromListSetting(QStringLiteral("ExtensionsAllowUntrusted"), id);
            m_reg.trusted.remove(id);
        }
        // Looked up only now because the boxes above run an event loop, in which the scan's
        // results may have arrived. The existing record is kept and goes on describing the old
        // content, which may still be running; info is dropped.
        if(m_reg.records.contains(id)) {
            // Only an id that was enabled moves to the disabled list, and not twice; one in the
            // failed list stays there.
            if(m_reg.enabled.removeAll(id) > 0 && !m_reg.disabled.contains(id))
                m_reg.disabled.append(id);
            m_refreshTimer.start();
            return 2;
        }
    }

    // Reached when the id has no record: the extension is new, or its folder existed but has not
    // been scanned yet.
    m_translators.insert(id, std::make_shared<QTranslator>());
    qDebug() << "Successfully loaded extension" << label;
    // an id left enabled by an earlier install would start it at the next start unasked
    removeFromListSetting(QStringLiteral("ExtensionsEnabled"), id);
    // Without trust the id goes into the failed list, whose members cannot be enabled. The install
    // still counts as done, since the files are in place.
    if(trusted) {
        m_reg.disabled.append(id);
        m_reg.trusted.insert(id);
    } else {
        m_reg.failed.append(id);
    }
    m_reg.records.insert(id, info);
    m_refreshTimer.start();
    // 2 is returned here for a folder that was replaced before the scan knew of it.
    return replacing ? 2 : 1;
}
