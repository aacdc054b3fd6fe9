/*
 * Exports the settings databases and the packed image plug-in settings as one gzip-compressed tar
 * file, and imports such a file by staging a checked copy for the next start. An export first
 * reads its sources into memory, then streams them through libarchive into a QSaveFile, so the
 * target changes only at the final commit. An import copies the chosen file, checks the copy, asks
 * for approval of its effects and renames that same copy to the staging file. The running
 * configuration stays untouched by an import. The steps of both paths depend on this order.
 */
#include "lmc_scriptsconfig.h"

#include "lmc_configfiles.h"
#include "other/lmc_configarchive.h"
#include "other/lmc_helper.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString dialogFilter = QStringLiteral("Lumento Config File (*.lmt);;All Files (*.*)");

// A file dialog needs a widget application; console modes and tests have none.
bool haveWidgetApplication() {
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The dialog of the configuration file, above the settings manager's window (which
// stays on top): a file dialog of its own would open behind it. Empty when cancelled.
QString askForConfigFile(bool save) {
    QFileDialog dialog(nullptr, QStringLiteral("Select Location"), QDir::homePath(), dialogFilter);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet; an import must pick a file that
    // is already there.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if(save)
        dialog.selectFile(QDir::homePath() + QStringLiteral("/lumentoconfig.lmt"));
    if(dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Write callback for libarchive: client is the QSaveFile handed to archive_write_open2. A short
// write counts as a failure, and -1 makes the libarchive call that triggered it fail. The file's
// own error text is stored in the archive, so the archive_error_string calls below report the real
// cause.
la_ssize_t writeToSaveFile(archive *a, void *client, const void *buffer, size_t length) {
    auto *file = static_cast<QSaveFile *>(client);
    const qint64 written = file->write(static_cast<const char *>(buffer), qint64(length));
    if(written != qint64(length)) {
        archive_set_error(a, EIO, "%s", file->errorString().toLocal8Bit().constData());
        return -1;
    }
    return written;
}

} // namespace

bool LMCScriptsConfig::exportConfigTo(QString path) {

    qDebug() << "args: path =" << path;

    // An empty path asks for a target. A cancelled dialog returns false, just as a failed export
    // does.
    if(path.isEmpty()) {
        path = selectExportTarget();
        if(path.isEmpty())
            return false;
    }
    if(!path.endsWith(QLatin1String(".lmt")))
        path += QStringLiteral(".lmt");

    const LMCConfigFiles &paths = LMCConfigFiles::get();
    // On the left is the name of the entry inside the archive, on the right the file on disk, so
    // the archive carries no local paths.
    QList<QPair<QString, QString>> sources{{QStringLiteral("CFG_USERSETTINGS_DB"), paths.userSettingsDbFile()},
                                           {QStringLiteral("CFG_CONTEXTMENU_DB"), paths.contextMenuDbFile()},
                                           {QStringLiteral("CFG_SHORTCUTS_DB"), paths.shortcutsDbFile()}};

    // Declared at function level because its destructor deletes the file, which is still to be
    // read in the loop below. Without a plug-in folder the entry is simply left out; with one, the
    // whole folder travels as a single zip inside the archive.
    QTemporaryFile plugins;
    if(QFileInfo(paths.imagePluginsDir()).isDir()) {
        if(!plugins.open()) {
            qWarning() << "LMCScriptsConfig::exportConfigTo: Unable to create temporary file";
            return false;
        }
        if(!LMCHelper::zipDirectory(paths.imagePluginsDir(), plugins.fileName())) {
            qWarning() << "LMCScriptsConfig::exportConfigTo: Unable to pack the image plug-in settings";
            return false;
        }
        sources << qMakePair(QStringLiteral("CFG_IMAGEPLUGINS"), plugins.fileName());
    }

    // Everything is read before anything is written: an unreadable file fails the
    // export instead of leaving a configuration without it.
    QList<QPair<QString, QByteArray>> entries;
    // A database that does not exist is skipped, while one that exists but cannot be read ends the
    // export.
    for(const auto &[name, source] : sources) {
        if(!QFileInfo::exists(source))
            continue;
        QFile f(source);
        if(!f.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("LMCScriptsConfig::exportConfigTo: ERROR: Unable to read config file '%1':").arg(source)
                                 << f.errorString();
            return false;
        }
        QByteArray data = f.readAll();
        // readAll reports no failure through its result, so a read that broke off halfway shows
        // only here; unchecked, a truncated database would be exported as a whole one.
        if(f.error() != QFileDevice::NoError) {
            qWarning() << "LMCScriptsConfig::exportConfigTo: ERROR reading" << source << f.errorString();
            return false;
        }
        // an empty file holds no configuration, and no import would take it
        if(!data.isEmpty())
            entries << qMakePair(name, data);
    }
    if(entries.isEmpty()) {
        qWarning() << "LMCScriptsConfig::exportConfigTo: No configuration found to export";
        return false;
    }

    // written beside the target and renamed over it only when complete
    QSaveFile out(path);
    if(!out.open(QIODevice::WriteOnly)) {
        qWarning() << "LMCScriptsConfig::exportConfigTo: Failed to open archive for writing:" << path << out.errorString();
        return false;
    }

    // Restricted pax writes plain ustar headers and adds extended ones only where an entry needs
    // them.
    archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    // no padding after the compressed data: gzip would call it trailing garbage
    archive_write_set_bytes_in_last_block(a, 1);
    // No open or close callback is needed, since the QSaveFile is opened above and committed
    // below. Returning without a commit discards the temporary file and leaves an existing target
    // as it was.
    if(archive_write_open2(a, &out, nullptr, &writeToSaveFile, nullptr, nullptr) != ARCHIVE_OK) {
        qWarning() << "LMCScriptsConfig::exportConfigTo: Failed to open archive for writing:" << archive_error_string(a);
        archive_write_free(a);
        return false;
    }

    bool ok = true;
    for(const auto &[name, data] : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_copy_pathname(e, QFile::encodeName(name).constData());
        // A tar header stands before its data and names the size, so the size must be known before
        // archive_write_header. This works because the whole content is already in memory.
        archive_entry_set_size(e, data.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        if(archive_write_header(a, e) != ARCHIVE_OK) {
            qWarning() << "LMCScriptsConfig::exportConfigTo: Failed to write header information:" << archive_error_string(a);
            ok = false;
        } else if(archive_write_data(a, data.constData(), size_t(data.size())) != data.size()) {
            qWarning() << "LMCScriptsConfig::exportConfigTo: ERROR writing data:" << archive_error_string(a);
            ok = false;
        }
        // Freed before the break, so a failed entry is released as well.
        archive_entry_free(e);
        if(!ok)
            break;
    }
    // the compressed tail is written here
    if(archive_write_close(a) != ARCHIVE_OK) {
        // libarchive collects output in blocks, so a full disk may show only at this close and not
        // at the entry that caused it. The close also runs after a failed entry, and has to come
        // before the commit because it still writes into the QSaveFile.
        qWarning() << "LMCScriptsConfig::exportConfigTo: ERROR closing archive:" << archive_error_string(a);
        ok = false;
    }
    archive_write_free(a);

    if(!ok) {
        out.cancelWriting();
        return false;
    }
    // The target is replaced here and nowhere earlier; a failed commit keeps the old file.
    if(!out.commit()) {
        qWarning() << "LMCScriptsConfig::exportConfigTo: ERROR writing" << path << out.errorString();
        return false;
    }
    return true;
}

// Empty stands both for a cancelled dialog and for a program without widgets. The suffix is
// completed here so that the caller sees the final name: "mine" is returned as "mine.lmt", which
// exportConfigTo then leaves alone.
QString LMCScriptsConfig::selectExportTarget() {
    if(!haveWidgetApplication()) {
        qWarning() << "LMCScriptsConfig::selectExportTarget: no file dialog without a widget application";
        return QString();
    }
    QString path = askForConfigFile(true);
    if(path.trimmed().isEmpty())
        return QString();
    if(!path.endsWith(QLatin1String(".lmt")))
        path += QStringLiteral(".lmt");
    return path;
}

QString LMCScriptsConfig::backupConfig() {
    // the configuration folder ends in a slash: the path the user is told has one
    const QString dir = QDir::cleanPath(LMCConfigFiles::get().configDir() + QStringLiteral("/backups"));
    if(!QDir().mkpath(dir)) {
        qWarning() << "LMCScriptsConfig::backupConfig: Unable to make" << dir;
        return QString();
    }
    // Year first, so that the names sort by age, and no colons, which some file systems refuse.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // two resets within one second keep two backups
    QString path = dir + QStringLiteral("/lumentoconfig_") + stamp + QStringLiteral(".lmt");
    // The first backup of a second has no number, the next one ends in "_2", the one after it in
    // "_3".
    for(int n = 2; QFileInfo::exists(path); ++n)
        path = dir + QStringLiteral("/lumentoconfig_%1_%2.lmt").arg(stamp).arg(n);
    // The path is not empty and already ends in ".lmt", so no dialog opens and the path returned
    // is the one written.
    if(!exportConfigTo(path)) {
        qWarning() << "LMCScriptsConfig::backupConfig: Unable to write" << path;
        return QString();
    }
    return path;
}

// Only the outcome is passed on; a caller that wants the reason for a refusal needs the overload
// with the reason argument.
int LMCScriptsConfig::importConfigStage(QString path) {
    switch(importConfigFrom(path, askApproval())) {
    case Import::Staged:
        return 1;
    case Import::Declined:
        return 0;
    case Import::Refused:
        break;
    }
    return -1;
}

// An archive without effects is approved without a question. With effects and no widget
// application, askBeforeRisk answers false, so a console import of such an archive is declined.
// Capturing this is fine because the one instance lives until the program ends.
LMCScriptsConfig::ImportApproval LMCScriptsConfig::askApproval() {
    return [this](const QStringList &effects) {
        return effects.isEmpty() ||
               askBeforeRisk(QStringLiteral("Import configuration"),
                             QStringLiteral("Besides the settings, the configuration to be imported does the following. Import it all the same?"),
                             effects.join(QLatin1Char('\n')));
    };
}

// Declined and refused both become false here; importConfigStage keeps them apart.
bool LMCScriptsConfig::importConfigFrom(QString path) {
    return importConfigFrom(path, askApproval()) == Import::Staged;
}

LMCScriptsConfig::Import LMCScriptsConfig::importConfigFrom(QString path, const ImportApproval &approve, QString *reason) {

    qDebug() << "args: path =" << path;
    // Every refusal goes through here. The reason is written only then, so after Staged or
    // Declined the caller's string is unchanged.
    auto refuse = [reason](const QString &text) {
        if(reason != nullptr)
            *reason = text;
        return Import::Refused;
    };

    if(path.isEmpty()) {
        if(!haveWidgetApplication()) {
            qWarning() << "LMCScriptsConfig::importConfigFrom: no file given";
            return refuse(QStringLiteral("No file was named."));
        }
        path = askForConfigFile(false);
        // a cancelled dialog is the user's no, not a failure
        if(path.trimmed().isEmpty()) {
            qDebug() << "Import cancelled: no file chosen";
            return Import::Declined;
        }
    }

    QFile source(path);
    if(!source.open(QIODevice::ReadOnly)) {
        qWarning() << "LMCScriptsConfig::importConfigFrom: Unable to read" << path << source.errorString();
        return refuse(QStringLiteral("The file cannot be read: %1.").arg(source.errorString()));
    }
    // Checked before copying, so that an oversized file does not fill the disk. A file of exactly
    // the limit still passes.
    if(source.size() > LMCConfigArchive::maxArchiveSize) {
        qWarning() << "LMCScriptsConfig::importConfigFrom: File too large for a configuration archive:" << path;
        return refuse(QStringLiteral("The file is %1 MiB, larger than any configuration archive (at most %2 MiB).")
                          .arg(source.size() / (1024 * 1024))
                          .arg(LMCConfigArchive::maxArchiveSize / (1024 * 1024)));
    }

    // The copy is what is checked and then staged, so what is staged is what passed.
    const QString staging = LMCConfigArchive::stagingFile();
    const QString unwritable = QStringLiteral("The configuration folder cannot be written: %1.");
    // The template has to lie on the same file system as the staging file, because the rename
    // below cannot cross from one to another. Each early return destroys this object and so
    // deletes the copy.
    QTemporaryFile copy(LMCConfigArchive::checkCopyTemplate());
    if(!copy.open()) {
        qWarning() << "LMCScriptsConfig::importConfigFrom: Unable to create temporary file:" << copy.errorString();
        return refuse(unwritable.arg(copy.errorString()));
    }
    while(!source.atEnd()) {
        // Copying in pieces of 64 KiB keeps memory use small. An empty piece before the end means
        // the source failed, anything else that the copy did, and the reason is chosen
        // accordingly.
        const QByteArray chunk = source.read(65536);
        if(chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            qWarning() << "LMCScriptsConfig::importConfigFrom: Copying backup file to special import file failed! This is not good.";
            return refuse(chunk.isEmpty() ? QStringLiteral("The file cannot be read: %1.").arg(source.errorString()) : unwritable.arg(copy.errorString()));
        }
    }
    // The check opens the copy by its name and would miss bytes still held in this object's
    // buffer.
    if(!copy.flush()) {
        qWarning() << "LMCScriptsConfig::importConfigFrom: Copying backup file to special import file failed! This is not good.";
        return refuse(unwritable.arg(copy.errorString()));
    }

    QStringList effects;
    QString why;
    if(!LMCConfigArchive::check(copy.fileName(), &effects, &why)) {
        qWarning() << "LMCScriptsConfig::importConfigFrom: Not a valid configuration archive:" << path;
        return refuse(why);
    }
    // asked about what was checked, and what was checked is staged
    if(!approve || !approve(effects)) {
        // A missing approve function counts as a no, even for an archive without effects.
        qDebug() << "Import declined:" << path;
        return Import::Declined;
    }

    copy.close();
    // From here on the file must outlive this object, or the destructor could remove it.
    copy.setAutoRemove(false);
    // On POSIX this replaces an archive staged earlier in one step, where QFile::rename would
    // refuse an existing target. The last import before a restart therefore wins.
    if(std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(staging).constData()) != 0) {
        // Saved first, since the logging and the removal below may change errno.
        const int error = errno;
        qWarning() << "LMCScriptsConfig::importConfigFrom: Copying backup file to special import file failed! This is not good.";
        // Automatic removal is already off, so the copy has to be deleted by hand.
        QFile::remove(copy.fileName());
        return refuse(unwritable.arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    qDebug() << "Backup file validated and copied to special location. It will be imported at the next start of Lumento.";
    return Import::Staged;
}
