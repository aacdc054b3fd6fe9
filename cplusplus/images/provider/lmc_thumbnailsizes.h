#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>

// The pixel sizes of a folder's images as they are shown upright (the image handler
// turns them by the Exif orientation while auto-rotation is on), read without
// decoding. Gives the thumbnail strip its tile lengths before any picture has
// arrived. An image whose size cannot be read gives (-1, -1).
class LMCThumbnailSizes {
public:
    // stop() is asked between files; when it answers true the list ends there
    static QList<QSize> uprightSizes(const QStringList &paths, const std::function<bool()> &stop = {});
};

// The size pass for QML, on a thread of its own: request() answers at once with a
// ticket; sizesReady() follows on the GUI thread with that ticket. A newer request
// ends an older one that is still running, which then answers nothing.
class LMCThumbnailSizesQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCThumbnailSizes)
    QML_SINGLETON

public:
    explicit LMCThumbnailSizesQML(QObject *parent = nullptr);
    ~LMCThumbnailSizesQML() override;

    Q_INVOKABLE int request(const QStringList &paths);

Q_SIGNALS:
    // widths and heights of the upright sizes, one entry per path
    void sizesReady(int ticket, const QList<int> &widths, const QList<int> &heights);

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<int>> m_latest;
};
