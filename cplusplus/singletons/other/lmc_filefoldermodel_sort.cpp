#include "lmc_filefoldermodel.h"

#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/lmc_exiv2.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <vector>

// One run of the sort: its inputs, the keys as the workers find them, and the way
// back to the model, which the model cuts when it drops the run.
struct LMCFileFolderModel::AdvancedSortJob {
    quint64 generation = 0;
    QString folder;
    QStringList files;
    QString criteria;
    bool ascending = true;
    QString quality;
    QStringList dateCriteria;

    std::atomic<bool> cancelled{false};
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> workersLeft{0};
    // slot i is written only by the worker that took index i
    std::vector<qint64> keys;
    std::vector<char> haveKey;

    QMutex modelLock;
    LMCFileFolderModel *model = nullptr;
};

namespace {

// How often the progress reaches QML while a sort runs: a queued signal per file
// would flood the event loop with thousands of small files.
constexpr int progressIntervalMs = 50;

bool isCancelled(const std::atomic<bool> *cancelled) { return cancelled != nullptr && cancelled->load(std::memory_order_relaxed); }

// The largest side the quality decodes at; 0 is the full size. Unknown values count as "low".
int qualityBound(const QString &quality) {
    if(quality == QLatin1String("medium"))
        return 1024;
    if(quality == QLatin1String("high"))
        return 0;
    return 512;
}

// The image for the pixel criteria, at most bound pixels a side: a fresh shared
// thumbnail of exactly that bound when there is one, else a reduced decode (the
// JPEG reader scales while decoding when it is given the smaller size).
QImage loadForPixels(const QString &path, int bound, QString &errorText) {
    if(bound == 512 || bound == 1024) {
        const QString base = LMCConfigFiles::get().thumbnailCacheBaseDir();
        if(!base.isEmpty()) {
            const LMCThumbnailCache::Bucket bucket{bound == 512 ? QStringLiteral("x-large") : QStringLiteral("xx-large"), bound};
            const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(path);
            QImage thumb;
            if(source.exists && LMCThumbnailCache::read(base, bucket, source, thumb) == LMCThumbnailCache::Lookup::Hit)
                return thumb;
        }
    }
    QSize fullSize;
    QImage img;
    try {
        img = LMCImageHandler::get().loadImage(path, bound > 0 ? QSize(bound, bound) : QSize(), fullSize, errorText);
    } catch(const std::exception &e) {
        errorText += QString::fromLocal8Bit(e.what());
        return QImage();
    }
    if(!img.isNull() && fullSize.isValid())
        LMCResolutionCache::get().saveResolution(path, fullSize);
    return img;
}

// The mean of max(r, g, b), summed exactly: a solid colour gives its own value.
bool luminosityKey(const QImage &rgb, qint64 &key, const std::atomic<bool> *cancelled) {
    const int w = rgb.width();
    const int h = rgb.height();
    quint64 total = 0;
    for(int y = 0; y < h; ++y) {
        if(isCancelled(cancelled))
            return false;
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for(int x = 0; x < w; ++x)
            total += std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
    }
    key = qint64(total / (quint64(w) * quint64(h)));
    return true;
}

using Histogram = std::array<quint64, 256>;

bool histograms(const QImage &rgb, Histogram &r, Histogram &g, Histogram &b, const std::atomic<bool> *cancelled) {
    r.fill(0);
    g.fill(0);
    b.fill(0);
    const int w = rgb.width();
    for(int y = 0; y < rgb.height(); ++y) {
        if(isCancelled(cancelled))
            return false;
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for(int x = 0; x < w; ++x) {
            ++r[qRed(line[x])];
            ++g[qGreen(line[x])];
            ++b[qBlue(line[x])];
        }
    }
    return !isCancelled(cancelled);
}

// The first of the fullest bins of ten values (250 to 255 share the last), times ten.
qint64 dominantOf(const Histogram &h) {
    std::array<quint64, 26> bins{};
    for(int v = 0; v < 256; ++v)
        bins[std::size_t(std::min(v / 10, 25))] += h[std::size_t(v)];
    return qint64(std::max_element(bins.cbegin(), bins.cend()) - bins.cbegin()) * 10;
}

qint64 averageOf(const Histogram &h) {
    quint64 sum = 0;
    quint64 count = 0;
    for(int v = 0; v < 256; ++v) {
        sum += quint64(v) * h[std::size_t(v)];
        count += h[std::size_t(v)];
    }
    return count == 0 ? 0 : qint64(sum / count);
}

// The file's metadata for the Exif date sources, opened once for all of them.
class ExifReader {
public:
    explicit ExifReader(const QString &path) : m_path(path) {}

    // ms since the epoch of the tag read as local time; false without a usable date
    bool date(const char *tag, qint64 &ms) {
        if(!open())
            return false;
        try {
            const Exiv2::ExifData &exif = m_image->exifData();
            const auto it = exif.findKey(Exiv2::ExifKey(tag));
            if(it == exif.end())
                return false;
            const QString text = QString::fromStdString(it->toString()).trimmed();
            const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd hh:mm:ss"));
            if(!when.isValid())
                return false;
            ms = when.toMSecsSinceEpoch();
            return ms >= 1;
        } catch(const std::exception &e) {
            qWarning() << "ERROR: Unable to read exif metadata:" << e.what();
            return false;
        }
    }

private:
    bool open() {
        if(m_tried)
            return m_image.get() != nullptr;
        m_tried = true;
        // the shared opener keeps videos and other files away from parsers that may never return
        m_image = LMCExiv2::openWithMetadata(m_path);
        return m_image.get() != nullptr;
    }

    QString m_path;
    bool m_tried = false;
    Exiv2::Image::AutoPtr m_image;
};

qint64 dateKey(const QString &path, int index, const QStringList &dateCriteria) {
    ExifReader exif(path);
    for(const QString &source : dateCriteria) {
        qint64 ms = 0;
        if(source == QLatin1String("exiforiginal")) {
            if(exif.date("Exif.Photo.DateTimeOriginal", ms))
                return ms;
        } else if(source == QLatin1String("exifdigital")) {
            if(exif.date("Exif.Photo.DateTimeDigitized", ms))
                return ms;
        } else if(source == QLatin1String("filecreation")) {
            const QDateTime born = QFileInfo(path).birthTime();
            if(born.isValid() && born.toMSecsSinceEpoch() >= 1)
                return born.toMSecsSinceEpoch();
        } else if(source == QLatin1String("filemodification")) {
            return QFileInfo(path).lastModified().toMSecsSinceEpoch();
        } else {
            qWarning() << "ERROR unknown item:" << source;
        }
    }
    return index;
}

QStringList plainOrder(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

bool LMCFileFolderModel::advancedSortKey(const QString &path, int index, const QString &criteria, const QString &quality,
                                         const QStringList &dateCriteria, qint64 &key, const std::atomic<bool> *cancelled) {

    if(criteria == QLatin1String("resolution")) {
        QSize size = LMCResolutionCache::get().getResolution(path);
        if(!size.isValid()) {
            size = LMCImageHandler::get().getSize(path);
            if(size.isValid())
                LMCResolutionCache::get().saveResolution(path, size);
        }
        key = size.isValid() ? qint64(size.width()) + size.height() : -2;
        return true;
    }

    if(criteria == QLatin1String("exifdate")) {
        key = dateKey(path, index, dateCriteria);
        return true;
    }

    if(criteria == QLatin1String("rating")) {
        key = LMCScriptsImages::get().getStarRating(path);
        return true;
    }

    const bool lum = criteria == QLatin1String("luminosity");
    const bool dominant = criteria == QLatin1String("dominantcolor");
    if(!lum && !dominant && criteria != QLatin1String("averagecolor")) {
        qWarning() << "LMCFileFolderModel::advancedSortKey: unknown criterion:" << criteria;
        return false;
    }

    QString errorText;
    const QImage loaded = loadForPixels(path, qualityBound(quality), errorText);
    if(loaded.isNull() || loaded.width() <= 0 || loaded.height() <= 0) {
        if(!isCancelled(cancelled))
            qWarning() << "Error loading image:" << errorText.trimmed();
        return false;
    }
    const QImage rgb = loaded.convertToFormat(QImage::Format_RGB32);

    if(lum)
        return luminosityKey(rgb, key, cancelled);

    Histogram r, g, b;
    if(!histograms(rgb, r, g, b, cancelled))
        return false;
    if(dominant)
        key = dominantOf(r) * 1000000 + dominantOf(g) * 1000 + dominantOf(b);
    else
        key = averageOf(r) * 1000000 + averageOf(g) * 1000 + averageOf(b);
    return true;
}

void LMCFileFolderModel::advancedSortMainView(QString advSortCriteria, bool advSortAscending, QString advSortQuality,
                                              QStringList advDateCriteria) {

    qDebug() << "";
    qDebug() << "args: advSortCriteria =" << advSortCriteria;
    qDebug() << "args: advSortAscending =" << advSortAscending;
    qDebug() << "args: advSortQuality =" << advSortQuality;
    qDebug() << "args: advDateCriteria =" << advDateCriteria;

    // one sort at a time over the main view
    advancedSortStop();
    m_advancedSortInterruptedFolder.clear();

    if(advancedSortReusable(advSortCriteria, advSortAscending, m_entriesMainView)) {
        announceMainView(m_advancedSortResult, m_currentFile);
        Q_EMIT advancedSortingComplete();
        return;
    }

    auto job = std::make_shared<AdvancedSortJob>();
    job->generation = ++m_advancedSortGeneration;
    job->folder = QFileInfo(m_fileInFolderMainView).absolutePath();
    job->files = m_entriesMainView;
    job->criteria = advSortCriteria;
    job->ascending = advSortAscending;
    job->quality = advSortQuality;
    job->dateCriteria = advDateCriteria;
    const int n = int(job->files.size());
    job->keys.assign(std::size_t(n), 0);
    job->haveKey.assign(std::size_t(n), 0);
    job->model = this;
    m_advancedSortJob = job;

    m_advancedSortDone = 0;
    Q_EMIT advancedSortDoneChanged();

    if(n == 0) {
        QMetaObject::invokeMethod(this, [this, job]() { advancedSortApply(job); }, Qt::QueuedConnection);
        return;
    }

    if(!m_advancedSortPool) {
        m_advancedSortPool = std::make_unique<QThreadPool>();
        m_advancedSortPool->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        m_advancedSortProgressTimer = new QTimer(this);
        m_advancedSortProgressTimer->setInterval(progressIntervalMs);
        connect(m_advancedSortProgressTimer, &QTimer::timeout, this, &LMCFileFolderModel::advancedSortProgress);
    }
    m_advancedSortProgressTimer->start();

    // Workers take the next index until none is left; each key lands in the slot of
    // its index, so the result does not depend on which worker was quicker.
    const int workers = std::min(n, m_advancedSortPool->maxThreadCount());
    job->workersLeft.store(workers);
    for(int w = 0; w < workers; ++w) {
        m_advancedSortPool->start([job]() {
            const int count = int(job->files.size());
            while(!job->cancelled.load()) {
                const int i = job->next.fetch_add(1);
                if(i >= count)
                    break;
                qint64 key = 0;
                if(advancedSortKey(job->files.at(i), i, job->criteria, job->quality, job->dateCriteria, key, &job->cancelled) &&
                   !job->cancelled.load()) {
                    job->keys[std::size_t(i)] = key;
                    job->haveKey[std::size_t(i)] = 1;
                    job->done.fetch_add(1);
                }
            }
            if(job->workersLeft.fetch_sub(1) != 1 || job->cancelled.load())
                return;
            const QMutexLocker lock(&job->modelLock);
            LMCFileFolderModel *model = job->model;
            if(model != nullptr)
                QMetaObject::invokeMethod(model, [model, job]() { model->advancedSortApply(job); }, Qt::QueuedConnection);
        });
    }
}

void LMCFileFolderModel::advancedSortMainViewCANCEL() {
    qDebug() << "";
    // the count reached stays on show
    advancedSortProgress();
    advancedSortStop();
    m_advancedSortInterruptedFolder.clear();
}

// Drops the running sort: its workers stop at their next check and whatever they
// still deliver finds a newer generation and no model.
void LMCFileFolderModel::advancedSortStop() {
    if(m_advancedSortProgressTimer != nullptr)
        m_advancedSortProgressTimer->stop();
    if(!m_advancedSortJob)
        return;
    m_advancedSortJob->cancelled.store(true);
    {
        const QMutexLocker lock(&m_advancedSortJob->modelLock);
        m_advancedSortJob->model = nullptr;
    }
    m_advancedSortJob.reset();
    ++m_advancedSortGeneration;
}

void LMCFileFolderModel::advancedSortProgress() {
    if(!m_advancedSortJob)
        return;
    const int done = m_advancedSortJob->done.load();
    if(done == m_advancedSortDone)
        return;
    m_advancedSortDone = done;
    Q_EMIT advancedSortDoneChanged();
}

// entries: the list the result would replace
bool LMCFileFolderModel::advancedSortReusable(const QString &criteria, bool ascending, const QStringList &entries) const {
    if(m_advancedSortFolder.isEmpty())
        return false;
    const QFileInfo info(m_fileInFolderMainView);
    if(info.absolutePath() != m_advancedSortFolder || criteria != m_advancedSortLastCriteria || ascending != m_advancedSortLastAscending)
        return false;
    if(info.lastModified().toMSecsSinceEpoch() != m_advancedSortFileTime)
        return false;
    // a file added or removed meanwhile makes the old result wrong
    const QStringList now = plainOrder(entries);
    return now == m_advancedSortOutput || now == m_advancedSortInput;
}

void LMCFileFolderModel::advancedSortApply(const std::shared_ptr<AdvancedSortJob> &job) {

    if(job != m_advancedSortJob || job->generation != m_advancedSortGeneration)
        return;
    if(QFileInfo(m_fileInFolderMainView).absolutePath() != job->folder) {
        qDebug() << "Advanced sort of another folder finished, dropped:" << job->folder;
        advancedSortStop();
        return;
    }

    advancedSortProgress();
    // an empty list never started the timer (nor made it)
    if(m_advancedSortProgressTimer != nullptr)
        m_advancedSortProgressTimer->stop();
    m_advancedSortJob.reset();

    std::vector<std::pair<qint64, QString>> sorted;
    sorted.reserve(job->files.size());
    for(qsizetype i = 0; i < job->files.size(); ++i) {
        if(job->haveKey[std::size_t(i)] != 0)
            sorted.emplace_back(job->keys[std::size_t(i)], job->files.at(i));
    }
    const bool asc = job->ascending;
    std::stable_sort(sorted.begin(), sorted.end(), [asc](const auto &a, const auto &b) {
        if(a.first != b.first)
            return asc ? a.first < b.first : a.first > b.first;
        const int c = a.second.compare(b.second, Qt::CaseInsensitive);
        return asc ? c < 0 : c > 0;
    });
    QStringList result;
    result.reserve(qsizetype(sorted.size()));
    for(const auto &entry : sorted)
        result << entry.second;

    m_advancedSortResult = result;
    // the current file keeps its place in the new order
    announceMainView(result, m_currentFile);
    Q_EMIT advancedSortingComplete();

    const QFileInfo info(m_fileInFolderMainView);
    m_advancedSortFolder = info.absolutePath();
    m_advancedSortFileTime = info.lastModified().toMSecsSinceEpoch();
    m_advancedSortLastCriteria = job->criteria;
    m_advancedSortLastAscending = job->ascending;
    m_advancedSortInput = plainOrder(job->files);
    m_advancedSortOutput = plainOrder(result);
}

void LMCFileFolderModel::advancedSortBeforeLoad() {
    if(!m_advancedSortJob)
        return;
    qDebug() << "A new load of the main view cancels the advanced sort of" << m_advancedSortJob->folder;
    // only a reload of the same folder sorts again once it lands
    const bool sameFolder = !m_fileInFolderMainView.isEmpty() && QFileInfo(m_fileInFolderMainView).absolutePath() == m_advancedSortJob->folder;
    m_advancedSortInterruptedFolder = sameFolder ? m_advancedSortJob->folder : QString();
    advancedSortStop();
}

// A load that lands in the folder sorted last (or in the one whose sort it cut
// short) shows the remembered order while that still holds for the listing, at once;
// else the listing, which the stored choices then sort again. Any other load shows
// its listing.
void LMCFileFolderModel::advancedSortAfterListing(bool notAFolder, const QStringList &list, const QString &current) {
    const QString folder = QFileInfo(m_fileInFolderMainView).absolutePath();
    const bool again = !notAFolder && !m_fileInFolderMainView.isEmpty() &&
                       (folder == m_advancedSortFolder || folder == m_advancedSortInterruptedFolder);
    m_advancedSortInterruptedFolder.clear();
    if(!again) {
        m_advancedSortFolder.clear();
        announceMainView(list, current);
        return;
    }
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    const QString criteria = s.getImageviewAdvancedSortCriteria();
    const bool ascending = s.getImageviewAdvancedSortAscending();
    if(advancedSortReusable(criteria, ascending, list)) {
        announceMainView(m_advancedSortResult, current);
        Q_EMIT advancedSortingComplete();
        return;
    }
    // the readers never hold a list with files gone or without files come meanwhile
    announceMainView(list, current);
    advancedSortMainView(criteria, ascending, s.getImageviewAdvancedSortQuality(), s.getImageviewAdvancedSortDateCriteria());
}

void LMCFileFolderModel::advancedSortShutdown() {
    advancedSortStop();
    // the workers use the image services, which must outlive them
    if(m_advancedSortPool)
        m_advancedSortPool->waitForDone();
    m_advancedSortPool.reset();
}
