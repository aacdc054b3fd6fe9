/*
 * Answers a request for the n-th image of a folder. The constructor splits the id, and job()
 * passes copies of the parts to makeFolderThumbnail. That settles the sort order, takes the file
 * list from a shared cache or from listImages, and leaves the picture itself to the ordinary
 * thumbnail response. Requests with nothing to show get a transparent placeholder instead of a
 * null image.
 */
#include "images/provider/lmc_asyncimageresponsefolderthumb.h"

#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageresponsefolderthumbcache.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "lmc_settingscpp.h"
#include "other/lmc_naturalorder.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// A new QImage has uninitialised pixels, so the fill is what makes it transparent.
QImage placeholder() {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

const QString idSeparator = QStringLiteral(":://::");

} // namespace

LMCAsyncImageResponseFolderThumb::LMCAsyncImageResponseFolderThumb(const QString &id, const QSize &size) : m_size(size) {
    // the number comes last; a folder name may hold anything
    const qsizetype at = id.lastIndexOf(idSeparator);
    // the folder comes percent-encoded, as every path in a provider URL
    m_folder = LMCAsyncImageResponseThumb::pathFromId(at < 0 ? id : id.left(at));
    if(at >= 0) {
        // A number that does not parse becomes 0, as does a missing one. Counting starts at 1, so
        // makeFolderThumbnail answers both with the placeholder.
        bool ok = false;
        const int n = id.mid(at + idSeparator.size()).toInt(&ok);
        m_n = ok ? n : 0;
    }
}

std::function<QImage()> LMCAsyncImageResponseFolderThumb::job() const {
    return [folder = m_folder, n = m_n, size = m_size]() { return makeFolderThumbnail(folder, n, size); };
}

QStringList LMCAsyncImageResponseFolderThumb::listImages(const QString &folder, const QString &sortBy, bool ascending) {

    // QDir matches name filters without regard to case unless told otherwise, so "*.jpg" also
    // finds "A.JPG". Hidden files stay out, because QDir::Hidden is not set.
    QDir dir(folder);
    QStringList filters;
    const QSet<QString> suffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));
    filters.reserve(suffixes.size());
    for(const QString &suffix : suffixes)
        filters << QStringLiteral("*.") + suffix;
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files);

    const bool natural = sortBy == QLatin1String("naturalname");
    if(natural) {
        // Sorted further down by LMCNaturalOrder, so sorting here would be wasted work.
        dir.setSorting(QDir::Unsorted);
    } else {
        // QDir puts the newest and the largest first, but names and types A to Z
        QDir::SortFlags flags = QDir::IgnoreCase;
        // Starts out right for names and types; time and size flip it. Ascending by time, for
        // example, needs QDir's newest-first order reversed to put the oldest file first.
        bool reversed = !ascending;
        if(sortBy == QLatin1String("time")) {
            flags |= QDir::Time;
            reversed = ascending;
        } else if(sortBy == QLatin1String("size")) {
            flags |= QDir::Size;
            reversed = ascending;
        } else if(sortBy == QLatin1String("type")) {
            flags |= QDir::Type;
        } else {
            flags |= QDir::Name;
        }
        if(reversed)
            flags |= QDir::Reversed;
        dir.setSorting(flags);
    }

    QStringList names = dir.entryList();
    // Descending swaps the arguments instead of reversing the list, so names that compare equal
    // keep their listed order in both directions.
    if(natural) {
        // the order of the folder model, numeric also in a C locale
        if(ascending)
            std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return LMCNaturalOrder::less(a, b); });
        else
            std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return LMCNaturalOrder::less(b, a); });
    }

    // entryList gives bare names; the thumbnail request needs the full path.
    QStringList files;
    files.reserve(names.size());
    for(const QString &name : std::as_const(names))
        files << dir.absoluteFilePath(name);
    return files;
}

QImage LMCAsyncImageResponseFolderThumb::makeFolderThumbnail(const QString &folder, int n, const QSize &size) {

    // Refused before the disk or the cache is touched. An n of 0 would also make the index below
    // negative.
    if(n < 1 || LMCScriptsFilesPaths::get().isExcludeDirFromCaching(folder))
        return placeholder();

    const LMCSettingsCPP &settings = LMCSettingsCPP::get();
    QString sortBy = settings.getFiledialogFolderContentThumbnailsSortBy();
    bool ascending = settings.getFiledialogFolderContentThumbnailsSortAscending();
    // Criterion and direction are replaced together, so the direction set for the file dialog has
    // no effect under "default".
    if(sortBy == QLatin1String("default")) {
        sortBy = settings.getImageviewSortImagesBy();
        ascending = settings.getImageviewSortImagesAscending();
    }

    // a file added or removed changes the folder's time, and so the key
    const QString key = folder + QStringLiteral("::") + QString::number(LMCImageHandler::get().getNumFormatsEnabled()) + QStringLiteral("::") +
                        QString::number(QFileInfo(folder).lastModified().toMSecsSinceEpoch()) + QStringLiteral("::") + sortBy +
                        QStringLiteral("::") + (ascending ? QStringLiteral("1") : QStringLiteral("0"));

    LMCAsyncImageResponseFolderThumbCache &cache = LMCAsyncImageResponseFolderThumbCache::get();
    QStringList files;
    // An empty list is stored like a full one. The key carries the criterion and the direction, so
    // a changed sort setting asks for a different list.
    if(!cache.lookup(folder, key, files)) {
        files = listImages(folder, sortBy, ascending);
        cache.store(folder, key, files);
    }
    // Has to come before the modulo, which would otherwise divide by zero. With 5 files, n = 7
    // gives (7 - 1) % 5 = 1, the second file.
    if(files.isEmpty())
        return placeholder();

    // the thumbnail request takes a percent-encoded path: a '%' in a name stays one
    const QString file = files.at(qsizetype((qint64(n) - 1) % files.size()));
    // Slashes are left out of the encoding so the path keeps its shape: "/a/50%.png" becomes
    // "/a/50%25.png". The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    LMCAsyncImageResponseThumb thumb(QString::fromLatin1(QUrl::toPercentEncoding(file, "/")), size);
    thumb.loadImage();
    return thumb.image();
}
