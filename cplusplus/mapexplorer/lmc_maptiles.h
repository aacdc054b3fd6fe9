#pragma once

#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

class QNetworkAccessManager;
class QNetworkCacheMetaData;
class QNetworkDiskCache;
class QNetworkReply;

// One map tile: zoom, column, row (column already wrapped into the world).
struct LMCTileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    quint64 id() const { return (quint64(z) << 48) | (quint64(quint32(x)) << 24) | quint64(quint32(y)); }
    static LMCTileKey fromId(quint64 id) {
        return {int(id >> 48), int((id >> 24) & 0xffffff), int(id & 0xffffff)};
    }
};

// Fetches the tiles of one tile server, two at a time, through a disk cache below the
// cache folder, and keeps the decoded ones in memory. The wanted list decides: what
// left it is cancelled, nothing outside it is fetched. GUI thread only; the tiles are
// decoded on worker threads.
class LMCMapTiles : public QObject {

    Q_OBJECT

public:
    static constexpr qint64 maxReplyBytes = 1024 * 1024;
    // what a reply may hold unread: a tile is read in slices of this
    static constexpr qint64 readSlice = 64 * 1024;
    static constexpr int maxTilePixels = 512;
    static constexpr int maxRunning = 2;

    explicit LMCMapTiles(QObject *parent = nullptr);
    ~LMCMapTiles() override;

    // An address of one tile with %z, %x and %y, http or https; anything else is not used.
    void setServer(const QString &address);
    QString server() const { return m_server; }
    bool usable() const { return m_usable; }
    static bool isUsableAddress(const QString &address);

    // the folder of the disk cache; empty keeps no disk cache
    void setCacheDirectory(const QString &dir);

    // how long a transfer may go without any data before it is given up
    void setTransferTimeout(int ms) { m_transferTimeout = ms; }

    // The tiles the view draws now, nearest to its centre first.
    void want(const QVector<LMCTileKey> &tiles);

    // the decoded tile, or nullptr
    const QImage *image(const LMCTileKey &key) const { return m_images.object(key.id()); }

    // "" while tiles arrive; otherwise the sentence shown over the map
    QString errorText() const { return m_errorText; }

    int running() const { return int(m_running.size()); }
    int queued() const { return int(m_queue.size()); }

Q_SIGNALS:
    void tileReady();
    void errorTextChanged();

private:
    // what a reply brought so far, read in slices up to the cap
    struct Incoming {
        QByteArray data;
        bool tooLarge = false;
    };

    struct Failure {
        int attempts = 0;
        QDeadlineTimer retryAt;
    };

    void startNext();
    void start(quint64 id, bool cacheOnly);
    void readSlices(QNetworkReply *reply);
    void dropConnections();
    void finished(QNetworkReply *reply);
    // how a tile that passed the cap goes into the disk cache, as the server lets it be
    // cached; invalid when it may not be
    QNetworkCacheMetaData cacheMetaData(QNetworkReply *reply) const;
    void decoded(quint64 id, quint64 generation, bool fromCache, const QImage &img, const QSize &size);
    // decoded, being fetched or being decoded: nothing to start for it
    bool haveOrComing(quint64 id) const { return m_images.contains(id) || m_running.contains(id) || m_decoding.contains(id); }
    void failed(quint64 id, const QString &why);
    void setErrorText(const QString &text);
    QString hostName() const;

    QNetworkAccessManager *m_nam;
    QNetworkDiskCache *m_disk = nullptr;
    QString m_server;
    bool m_usable = false;
    int m_transferTimeout = 15000;

    QCache<quint64, QImage> m_images;
    QVector<quint64> m_queue;
    QSet<quint64> m_wanted;
    QHash<quint64, QNetworkReply *> m_running;
    QHash<QNetworkReply *, Incoming> m_incoming;
    // replies read, their tiles being decoded on a worker thread
    QSet<quint64> m_decoding;
    // counts the servers set: a tile decoded for an earlier one is dropped
    quint64 m_generation = 0;
    QHash<quint64, Failure> m_failures;
    QTimer m_retry;
    QSet<QString> m_warned;
    QString m_errorText;
};
