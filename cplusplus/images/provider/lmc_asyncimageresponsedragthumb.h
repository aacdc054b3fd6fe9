#pragma once

#include "images/provider/lmc_asyncimageresponsethumbbase.h"

#include <QString>

#include <functional>

// One request of "image://dragthumb/" + path + ":://::" + count: the picture that
// follows the mouse while entries are dragged out of the file dialog, the thumbnail
// of the file (or a folder icon) with the number of entries in a badge when there
// is more than one. The requested size is not used.
class LMCAsyncImageResponseDragThumb : public LMCAsyncImageResponseThumbBase {

    Q_OBJECT

public:
    explicit LMCAsyncImageResponseDragThumb(const QString &id);

    std::function<QImage()> job() const override;

    static QImage makeDragThumbnail(const QString &path, int count);

private:
    QString m_path;
    int m_count = 0;
};
