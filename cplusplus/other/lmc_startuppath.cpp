#include "other/lmc_startuppath.h"

#include "images/lmc_imagehandler.h"
#include "other/lmc_filefoldermodelcache.h"
#include "other/lmc_folderlister.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cerrno>

#include <sys/stat.h>

namespace {

QString fileProblem(const QString &path) {
    // opened, not only asked about: that is what the image view will do
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly))
        return LMCStartupPath::tr("No permission to read the file %1").arg(path);
    file.close();

    LMCImageHandler &handler = LMCImageHandler::get();
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const QString completeSuffix = info.completeSuffix().toLower();
    // as the folder listing decides: by suffix, else by content
    const QSet<QString> enabled = handler.getEnabledSuffixes(QStringLiteral("all"));
    if(enabled.contains(suffix) || enabled.contains(completeSuffix))
        return QString();
    const QString mime = QMimeDatabase().mimeTypeForFile(info).name();
    if(handler.getEnabledMimetypes(QStringLiteral("all")).contains(mime))
        return QString();

    const QSet<QString> disabled = handler.getDisabledSuffixes(QStringLiteral("all"));
    if(disabled.contains(suffix) || disabled.contains(completeSuffix) ||
       handler.getDisabledMimetypes(QStringLiteral("all")).contains(mime)) {
        const QString name = handler.getFormatName(path);
        return name.isEmpty() ? LMCStartupPath::tr("The format of the file %1 is switched off in the settings").arg(path)
                              : LMCStartupPath::tr("The format of the file %1 (%2) is switched off in the settings").arg(path, name);
    }
    return LMCStartupPath::tr("The file %1 is not of a format that can be shown").arg(path);
}

QString folderProblem(const QString &path) {
    const QString problem = LMCFileFolderModel::folderProblem(path);
    if(!problem.isEmpty())
        return problem;
    // what the main view will list there, without the user's filters, which a
    // command line does not set
    LMCImageHandler &handler = LMCImageHandler::get();
    const LMCFolderListingOptions options = LMCFolderListingOptions::current(
        {}, handler.getEnabledSuffixes(QStringLiteral("all")), {}, handler.getEnabledMimetypes(QStringLiteral("all")),
        QSize(0, 0), 0, 0, false);
    LMCFileFolderModelCache cache;
    if(LMCFolderLister(options, &cache).files(path, false, true).isEmpty())
        return LMCStartupPath::tr("The folder %1 holds no files that can be shown").arg(path);
    return QString();
}

// The first part of the path that is not there, when the folder before it holds an
// entry of that (lossy) name that is not valid UTF-8: the name on the command line
// was decoded into one that no longer names the file.
QString undecodablePart(const QString &path) {
    QString part = QFileInfo(path).absoluteFilePath();
    QString parent = QFileInfo(part).absolutePath();
    while(!QFileInfo::exists(parent) && parent != QFileInfo(parent).absolutePath()) {
        part = parent;
        parent = QFileInfo(parent).absolutePath();
    }
    if(LMCFolderLister::undecodableNames(parent).contains(QFileInfo(part).fileName()))
        return part;
    return QString();
}

} // namespace

QString LMCStartupPath::problem(const QString &path) {
    struct stat st;
    if(::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if(errno == EACCES)
            return tr("No permission to open the file %1").arg(path);
        const QString undecodable = undecodablePart(path);
        if(!undecodable.isEmpty())
            return tr("The name %1 is not valid UTF-8: the file cannot be opened").arg(undecodable);
        return tr("The file %1 does not exist").arg(path);
    }
    if(S_ISDIR(st.st_mode))
        return folderProblem(path);
    // a pipe or a device would hold the check up, and no plug-in reads one
    if(!S_ISREG(st.st_mode))
        return tr("%1 is not a file").arg(path);
    return fileProblem(path);
}
