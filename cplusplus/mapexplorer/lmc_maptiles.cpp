/*
 * Turns a list of wanted tiles into decoded images in memory. want() and setServer() fill a queue,
 * startNext() takes from it while a request slot is free, and start() sends the request, whose
 * body is collected under a byte cap. finished() judges the reply and hands its bytes to a worker
 * thread; decoded() stores the image, announces it and calls startNext() again. Failed tiles that
 * are still wanted wait in the queue for their retry time, which a timer watches. To cancel a
 * reply it is first taken out of m_running and then aborted, so that finished() ignores it;
 * decodes that outlive a change of server are told apart by a generation number.
 */
#include "mapexplorer/lmc_maptiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkCacheMetaData>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// set on a request: the tile it fetches, and whether it may only come from the disk cache
constexpr auto TileAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
constexpr auto CacheOnlyAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 2);

// A null image with a valid size is a tile too large or damaged; with an invalid size the data was
// not recognised as an image. decoded() words its message by this.
struct DecodedTile {
    QImage image;
    QSize size; // as the header gives it; invalid when it is not an image
};

// A format with an alpha channel may still hold no transparent pixel, so the pixels decide. The
// conversion to ARGB32 makes each line readable as QRgb whatever the format was.
bool allOpaque(const QImage &img) {
    if(!img.hasAlphaChannel())
        return true;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for(int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for(int x = 0; x < argb.width(); ++x)
            if(qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// off the GUI thread: a zoom step brings a screenful of tiles at once
DecodedTile decodeTile(const QByteArray &data, int maxPixels) {
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    DecodedTile out;
    // The size comes from the header, before any pixels are decoded, so a small file that
    // announces a huge image takes no memory for it. maxPixels limits each side, not the area: 512
    // x 512 passes, 513 x 256 does not.
    out.size = reader.size();
    if(out.size.isValid() && out.size.width() <= maxPixels && out.size.height() <= maxPixels)
        out.image = reader.read();
    if(out.image.isNull())
        return out;
    // An opaque tile is drawn without blending, in the renderer's opaque pass: with a
    // software rasteriser blending a screenful of tiles costs every frame.
    out.image = out.image.convertToFormat(allOpaque(out.image) ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied);
    return out;
}

}

// Costs in the image cache are counted in KiB, so its limit is 64 MiB: a 256 x 256 tile with four
// bytes a pixel costs 256, and 256 such tiles fit.
LMCMapTiles::LMCMapTiles(QObject *parent)
    : QObject(parent)
    , m_nam(new QNetworkAccessManager(this))
    , m_images(64 * 1024) {

    // no hop to another host than the one the user named
    m_nam->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &LMCMapTiles::startNext);
    connect(m_nam, &QNetworkAccessManager::finished, this, &LMCMapTiles::finished);
    m_errorText = QCoreApplication::translate("mapexplorer", "No usable map tile server is set");
}

LMCMapTiles::~LMCMapTiles() {
    // abort() runs finished() at once. With m_running emptied first it finds nothing to handle
    // there, and the loop walks a copy that nothing changes.
    const auto running = m_running;
    m_running.clear();
    for(QNetworkReply *r : running) {
        r->abort();
        r->deleteLater();
    }
}

bool LMCMapTiles::isUsableAddress(const QString &address) {
    if(!address.contains(QStringLiteral("%z")) || !address.contains(QStringLiteral("%x")) || !address.contains(QStringLiteral("%y")))
        return false;
    // The placeholders are not valid percent-encoding and would fail the strict parse, so
    // /%z/%x/%y.png is checked as /0/0/0.png.
    const QUrl url(QString(address).replace(QStringLiteral("%z"), QStringLiteral("0"))
                                   .replace(QStringLiteral("%x"), QStringLiteral("0"))
                                   .replace(QStringLiteral("%y"), QStringLiteral("0")), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

void LMCMapTiles::setServer(const QString &address) {
    if(address == m_server)
        return;
    m_server = address;
    m_usable = isUsableAddress(address);

    const auto running = m_running;
    m_running.clear();
    for(QNetworkReply *r : running)
        r->abort();
    m_queue.clear();
    m_failures.clear();
    m_images.clear();
    m_decoding.clear();
    // Decodes under way cannot be called back; they return with the old number and are dropped.
    // m_decoding is emptied above so that the same tiles can be fetched from the new server
    // meanwhile.
    ++m_generation;

    if(!m_usable) {
        if(!m_warned.contains(address)) {
            m_warned.insert(address);
            qWarning() << "Unable to load map tiles from" << address << "(not an http or https address with %z, %x and %y)";
        }
        setErrorText(QCoreApplication::translate("mapexplorer", "No usable map tile server is set"));
    } else {
        setErrorText(QString());
        // The wanted set outlives the change, so the view need not ask again. A set has no order:
        // nearest first holds again from the next want().
        for(quint64 id : std::as_const(m_wanted))
            m_queue.append(id);
        startNext();
    }
}

void LMCMapTiles::setCacheDirectory(const QString &dir) {
    if(dir.isEmpty()) {
        // The manager owns its cache and deletes the old one when another or none is set, so
        // m_disk must not keep pointing to it.
        m_nam->setCache(nullptr);
        m_disk = nullptr;
        return;
    }
    QDir().mkpath(dir);
    m_disk = new QNetworkDiskCache(m_nam);
    m_disk->setCacheDirectory(dir);
    m_disk->setMaximumCacheSize(50 * 1024 * 1024);
    m_nam->setCache(m_disk);
}

QString LMCMapTiles::hostName() const {
    return QUrl(QString(m_server).replace(QLatin1Char('%'), QStringLiteral("0"))).host();
}

void LMCMapTiles::want(const QVector<LMCTileKey> &tiles) {

    QSet<quint64> wanted;
    QVector<quint64> queue;
    wanted.reserve(tiles.size());
    for(const LMCTileKey &k : tiles) {
        const quint64 id = k.id();
        // A tile named twice keeps its first place, the one nearer to the centre.
        if(wanted.contains(id))
            continue;
        wanted.insert(id);
        // A tile that failed before is queued as well; its retry time stays in m_failures and
        // startNext() still heeds it.
        if(!haveOrComing(id))
            queue.append(id);
    }

    // what left the view is not waited for
    const auto running = m_running;
    for(auto it = running.cbegin(); it != running.cend(); ++it)
        if(!wanted.contains(it.key())) {
            m_running.remove(it.key());
            it.value()->abort();
        }

    // Tiles already being decoded are left to finish even when no longer wanted; their images go
    // into the memory cache.
    m_wanted = wanted;
    m_queue = queue;
    startNext();
}

void LMCMapTiles::startNext() {
    if(!m_usable)
        return;
    QDeadlineTimer soonest = QDeadlineTimer::Forever;
    // Tiles waiting for a retry keep their place and are passed over. With A waiting in the queue
    // A, B, C, D and two free slots, B and C start and A, D remain. After a removal i stays, as
    // the next tile has moved to it.
    for(qsizetype i = 0; i < m_queue.size() && m_running.size() < maxRunning;) {
        const quint64 id = m_queue.at(i);
        if(haveOrComing(id)) {
            m_queue.remove(i);
            continue;
        }
        const auto fail = m_failures.constFind(id);
        if(fail != m_failures.cend() && !fail->retryAt.hasExpired()) {
            if(fail->retryAt < soonest)
                soonest = fail->retryAt;
            ++i;
            continue;
        }
        m_queue.remove(i);
        start(id, false);
    }
    // The loop above ends when the slots are full, so retry times further back have not been seen
    // yet.
    for(quint64 id : std::as_const(m_queue)) {
        const auto fail = m_failures.constFind(id);
        if(fail != m_failures.cend() && fail->retryAt < soonest)
            soonest = fail->retryAt;
    }
    if(!soonest.isForever())
        m_retry.start(std::max<qint64>(10, soonest.remainingTime()));
}

void LMCMapTiles::start(quint64 id, bool cacheOnly) {
    const LMCTileKey k = LMCTileKey::fromId(id);
    QString address = m_server;
    address.replace(QStringLiteral("%z"), QString::number(k.z))
           .replace(QStringLiteral("%x"), QString::number(k.x))
           .replace(QStringLiteral("%y"), QString::number(k.y));
    QNetworkRequest req{QUrl(address)};
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Lumento Image Viewer"));
    req.setAttribute(TileAttribute, id);
    req.setAttribute(CacheOnlyAttribute, cacheOnly);
    // PreferNetwork still answers from the disk cache while an entry is fresh. AlwaysCache stays
    // off the network and ends in an error when there is no entry.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                     cacheOnly ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
    req.setTransferTimeout(m_transferTimeout);
    // The disk cache would take the reply as it arrives, past any cap when no length is
    // announced: a tile goes into it only once read whole and decoded (cacheMetaData).
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = m_nam->get(req);
    // the network thread waits while a slice is unread: nothing races past the cap
    reply->setReadBufferSize(readSlice);
    m_running.insert(id, reply);
    // Kept by reply and not by tile, so a cancelled reply and a newer one for the same tile cannot
    // mix their data.
    m_incoming.insert(reply, Incoming());
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() { readSlices(reply); });
    // an announced length past the cap is not waited for
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64, qint64 total) {
        const auto in = m_incoming.find(reply);
        // An unknown length is reported as -1 and passes here; readSlices() then finds the excess
        // by counting. The flag is set before abort(), because finished() reads it at once.
        if(total > maxReplyBytes && in != m_incoming.end() && !in->tooLarge) {
            in->tooLarge = true;
            reply->abort();
        }
    });
}

void LMCMapTiles::readSlices(QNetworkReply *reply) {
    const auto in = m_incoming.find(reply);
    if(in == m_incoming.end() || in->tooLarge)
        return;
    while(reply->bytesAvailable() > 0) {
        // Asks for one byte more than the cap has left: with 1,000,000 bytes held, at most 48,577.
        // That extra byte proves the tile too large without reading further, and the amount asked
        // for never falls to 0.
        in->data += reply->read(maxReplyBytes + 1 - in->data.size());
        if(in->data.size() > maxReplyBytes) {
            in->tooLarge = true;
            in->data.clear();
            // finishes at once: `in` is gone after this
            reply->abort();
            return;
        }
    }
}

void LMCMapTiles::finished(QNetworkReply *reply) {
    reply->deleteLater();
    // Taken out before any return, so cancelled replies leave no buffer behind.
    Incoming in = m_incoming.take(reply);
    const quint64 id = reply->request().attribute(TileAttribute).toULongLong();
    const bool cacheOnly = reply->request().attribute(CacheOnlyAttribute).toBool();
    const auto run = m_running.constFind(id);
    // cancelled, or replaced by a newer request
    if(run == m_running.cend() || run.value() != reply)
        return;
    m_running.remove(id);

    if(!in.tooLarge && reply->error() == QNetworkReply::NoError) {
        // Picks up what arrived after the last readyRead, under the same cap.
        in.data += reply->read(maxReplyBytes + 1 - in.data.size());
        in.tooLarge = in.data.size() > maxReplyBytes;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if(in.tooLarge)
        dropConnections();
    // A status of 0 means none was reported. Any other than 200 counts as a failure, even one that
    // is no network error, such as 204.
    if(in.tooLarge || reply->error() != QNetworkReply::NoError || (status != 0 && status != 200)) {
        // what is aborted here and still wanted is too large or went without data for the time-out
        const bool timedOut = !in.tooLarge
                              && (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError);
        const QString why = in.tooLarge ? QStringLiteral("tile larger than 1 MiB")
                            : timedOut  ? QStringLiteral("no data for %1 s (timed out)").arg(m_transferTimeout / 1000.0)
                            : status != 0 && status != 200 ? QStringLiteral("HTTP %1").arg(status)
                                                            : reply->errorString();
        // Without an HTTP status no answer came, as with a refused connection. A 404 or 500 is an
        // answer, so the disk cache is not asked in its place.
        const bool unreachable = status == 0 && !in.tooLarge && reply->error() != QNetworkReply::OperationCanceledError;
        // the server is away: what the disk cache holds still draws
        if(!cacheOnly && unreachable && m_disk != nullptr && m_wanted.contains(id)) {
            // The cache request takes the slot just freed, while failed() queues the tile for a
            // later try over the network. If the cache delivers, startNext() strikes it from the
            // queue; if not, it waits there for its retry time.
            start(id, true);
            failed(id, why);
            return;
        }
        // A miss in the cache is not a second failure: the one that led to it has been counted
        // already, and counting both would lengthen the pause.
        if(!cacheOnly)
            failed(id, why);
        startNext();
        return;
    }

    const bool fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    // Read now, since the reply is deleted before the worker's result is handled. What came from
    // the disk cache gets invalid metadata and so is not written back.
    const QNetworkCacheMetaData meta = fromCache ? QNetworkCacheMetaData() : cacheMetaData(reply);
    const quint64 generation = m_generation;
    // Marked before startNext() runs below: the tile has left m_running, and without the mark it
    // could be fetched a second time.
    m_decoding.insert(id);
    auto *watcher = new QFutureWatcher<DecodedTile>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id, generation, fromCache, meta, data = in.data]() {
        watcher->deleteLater();
        const DecodedTile t = watcher->result();
        // only what decodes is kept
        if(!t.image.isNull() && meta.isValid() && m_disk != nullptr) {
            // An entry not written completely is given up through remove(), which also discards
            // one that was prepared but not inserted. Entries go by the tile's full URL, so a
            // change of server during the decode does no harm here.
            QIODevice *out = m_disk->prepare(meta);
            if(out != nullptr && out->write(data) == data.size())
                m_disk->insert(out);
            else if(out != nullptr)
                m_disk->remove(meta.url());
        }
        decoded(id, generation, fromCache, t.image, t.size);
    });
    // Set only after the signal is connected, so that a quick decode cannot finish unnoticed.
    watcher->setFuture(QtConcurrent::run(decodeTile, in.data, int(maxTilePixels)));
    startNext();
}

// An aborted reply's connection can go on taking the rest of the body, unbounded, in the
// network thread: after a tile past the cap the connections go, and the other tiles
// under way are asked for anew after a pause, as that server just misbehaved.
void LMCMapTiles::dropConnections() {
    const auto running = m_running;
    m_running.clear();
    for(auto it = running.cbegin(); it != running.cend(); ++it) {
        it.value()->abort();
        Failure &f = m_failures[it.key()];
        // A later retry time stands. The attempts are not raised, so these tiles pause without a
        // longer back-off for a fault that was not theirs.
        if(f.retryAt.remainingTime() < 1000)
            f.retryAt = QDeadlineTimer(1000);
        if(m_wanted.contains(it.key()) && !m_queue.contains(it.key()))
            m_queue.append(it.key());
    }
    m_nam->clearConnectionCache();
}

QNetworkCacheMetaData LMCMapTiles::cacheMetaData(QNetworkReply *reply) const {
    const QByteArray control = reply->rawHeader("Cache-Control").toLower();
    // Metadata without a URL is invalid, and that is what finished() tests before it writes to the
    // disk cache.
    if(m_disk == nullptr || control.contains("no-store"))
        return QNetworkCacheMetaData();

    QNetworkCacheMetaData meta;
    meta.setUrl(reply->request().url());
    // the headers that describe the tile, not the connection it came on
    static const QList<QByteArray> hopByHop{"connection", "keep-alive", "proxy-authenticate", "proxy-authorization", "te",
                                            "trailer", "trailers", "transfer-encoding", "upgrade", "set-cookie"};
    QNetworkCacheMetaData::RawHeaderList headers;
    for(const auto &h : reply->rawHeaderPairs())
        if(!hopByHop.contains(h.first.toLower()))
            headers.append(h);
    meta.setRawHeaders(headers);
    meta.setLastModified(reply->header(QNetworkRequest::LastModifiedHeader).toDateTime());

    // fresh for max-age, or until Expires; without either the next view asks the server again
    static const QRegularExpression maxAge(QStringLiteral("(?:^|[,\\s])max-age\\s*=\\s*\"?(\\d+)"));
    const QRegularExpressionMatch m = maxAge.match(QString::fromLatin1(control));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if(m.hasMatch()) {
        // Time the tile already spent in caches on the way is taken off: max-age 3600 with Age 600
        // leaves 3000 seconds, and with Age 4000 it is stale at once. A missing Age counts as 0.
        const qint64 age = reply->rawHeader("Age").trimmed().toLongLong();
        meta.setExpirationDate(now.addSecs(std::max<qint64>(0, m.captured(1).toLongLong() - age)));
    } else if(reply->hasRawHeader("Expires")) {
        // The C locale, because the header has English day and month names whatever the user's
        // language.
        QDateTime expires = QLocale::c().toDateTime(QString::fromLatin1(reply->rawHeader("Expires").trimmed()),
                                                    QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
        // GMT is matched only as literal text, so the parsed time has to be declared UTC. A date
        // that cannot be read expires now.
        expires.setTimeSpec(Qt::UTC);
        meta.setExpirationDate(expires.isValid() ? expires : now);
    }
    meta.setSaveToDisk(true);
    QNetworkCacheMetaData::AttributesMap attributes;
    // A reply served from the disk cache later carries these attributes as its own, and finished()
    // reads the status from them.
    attributes.insert(QNetworkRequest::HttpStatusCodeAttribute, 200);
    attributes.insert(QNetworkRequest::HttpReasonPhraseAttribute, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute));
    meta.setAttributes(attributes);
    return meta;
}

void LMCMapTiles::decoded(quint64 id, quint64 generation, bool fromCache, const QImage &img, const QSize &size) {
    // decoded for another server
    if(generation != m_generation)
        return;
    // Only after the generation check: an outdated result must not clear the mark of the same tile
    // being decoded for the new server.
    m_decoding.remove(id);
    if(img.isNull()) {
        failed(id, size.isValid() ? QStringLiteral("tile of %1x%2 px").arg(size.width()).arg(size.height())
                                  : QStringLiteral("not an image"));
        startNext();
        return;
    }
    // The cache owns the copy and may drop older tiles to make room, so a pointer from image() is
    // good only until the next insert. The cost is at least 1, or tiles under 1 KiB would count as
    // nothing.
    m_images.insert(id, new QImage(img), std::max<qsizetype>(1, img.sizeInBytes() / 1024));
    // A tile from the disk cache says nothing about the server, so the error text and the retry
    // pause stay.
    if(!fromCache) {
        m_failures.remove(id);
        setErrorText(QString());
    }
    Q_EMIT tileReady();
    startNext();
}

void LMCMapTiles::failed(quint64 id, const QString &why) {
    Failure &f = m_failures[id];
    f.attempts += 1;
    // 1, 2, 4 … seconds, at most a minute
    f.retryAt = QDeadlineTimer(std::min<qint64>(60000, 1000LL << std::min(f.attempts - 1, 6)));
    // Goes to the end of the queue, or nowhere if the view has left it; its failure record stays
    // either way.
    if(m_wanted.contains(id) && !m_queue.contains(id))
        m_queue.append(id);
    // One warning for each address, with the first cause; later failures show only in the error
    // text.
    if(!m_warned.contains(m_server)) {
        m_warned.insert(m_server);
        qWarning() << "Unable to load map tiles from" << m_server << ":" << why;
    }
    setErrorText(QCoreApplication::translate("mapexplorer", "Map tiles could not be loaded from %1").arg(hostName()));
}

void LMCMapTiles::setErrorText(const QString &text) {
    // Each tile fetched sets the empty text again, so the signal has to be kept to real changes.
    if(text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}
