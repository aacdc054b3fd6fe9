#pragma once

#include "images/provider/lmc_asyncimageresponsethumbbase.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// One request of "image://folderthumb/" + folder + ":://::" + n: the thumbnail of the
// n-th image file (counted from 1, round and round) of a folder in the order in
// which the file dialog sorts its contents; a 1 x 1 transparent image when there is
// none to show.
class LMCAsyncImageResponseFolderThumb : public LMCAsyncImageResponseThumbBase {

    Q_OBJECT

public:
    LMCAsyncImageResponseFolderThumb(const QString &id, const QSize &size);

    std::function<QImage()> job() const override;

    static QImage makeFolderThumbnail(const QString &folder, int n, const QSize &size);

    // The folder's files with an enabled suffix, in the order of the criterion
    // ("name", "naturalname", "time", "size", "type"; anything else is by name).
    static QStringList listImages(const QString &folder, const QString &sortBy, bool ascending);

private:
    QString m_folder;
    int m_n = 0;
    QSize m_size;
};
