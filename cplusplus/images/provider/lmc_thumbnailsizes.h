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
// ticket; sizesReady() follows on the GUI thread with that ticket. requestInParts()
// answers in parts from the first path on, a small one first and larger ones after,
// through sizesPart(): its user works with the first sizes while the rest are read.
// A newer request ends an older one of the same object that is still running, which
// then answers nothing more. Each user makes one of its own (the file dialog's
// masonry does), so one user's request never ends another's.
class LMCImageSizePassQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCImageSizePass)

public:
    explicit LMCImageSizePassQML(QObject *parent = nullptr);
    ~LMCImageSizePassQML() override;

    Q_INVOKABLE int request(const QStringList &paths);
    Q_INVOKABLE int requestInParts(const QStringList &paths, int firstPart);

Q_SIGNALS:
    // widths and heights of the upright sizes, one entry per path
    void sizesReady(int ticket, const QList<int> &widths, const QList<int> &heights);
    // the sizes of the paths from `from` on; `last` with the part that ends the list
    void sizesPart(int ticket, int from, const QList<int> &widths, const QList<int> &heights, bool last);

private:
    int start(const QStringList &paths, int firstPart, bool inParts);

    QThreadPool m_pool;
    std::shared_ptr<std::atomic<int>> m_latest;
};

// The thumbnail strip's pass, one for the whole program.
class LMCThumbnailSizesQML : public LMCImageSizePassQML {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCThumbnailSizes)
    QML_SINGLETON

public:
    explicit LMCThumbnailSizesQML(QObject *parent = nullptr) : LMCImageSizePassQML(parent) {}
};
