/*
 * Turns a drag request into one picture. The constructor splits the id into a path and a count,
 * job() packs both into a closure, and makeDragThumbnail picks a folder icon, a suffix icon or a
 * real thumbnail. The count is painted on last, over whichever picture was chosen.
 */
#include "images/provider/lmc_asyncimageresponsedragthumb.h"

#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providericon.h"
#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

namespace {

const QString idSeparator = QStringLiteral(":://::");
const QSize dragSize(128, 128);

// Changes img in place, and converting may replace its format. The caller passes only non-null
// images.
void paintBadge(QImage &img, int count) {
    // a palette or one-bit image takes no antialiased drawing
    if(img.format() != QImage::Format_ARGB32_Premultiplied && img.format() != QImage::Format_ARGB32 && img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(0, 0, 0, 160));
    // On a 128 pixel wide image the badge runs from x = 78 to 126, which leaves 2 pixels free at
    // the right edge.
    const QRectF badge(img.width() - 50, 2, 48, 32);
    painter.drawRoundedRect(badge, 2, 2);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(count));
    painter.end();
}

} // namespace

LMCAsyncImageResponseDragThumb::LMCAsyncImageResponseDragThumb(const QString &id) {
    // The last separator counts, so a path may contain one itself. Without a separator the whole
    // id is the path and the count stays 0, which paints no badge.
    const qsizetype at = id.lastIndexOf(idSeparator);
    m_path = at < 0 ? id : id.left(at);
    if(at >= 0) {
        bool ok = false;
        const int count = id.mid(at + idSeparator.size()).toInt(&ok);
        m_count = ok ? count : 0;
    }
}

std::function<QImage()> LMCAsyncImageResponseDragThumb::job() const {
    // Captured by value, so the closure does not reach back into the response when it runs.
    return [path = m_path, count = m_count]() { return makeDragThumbnail(path, count); };
}

QImage LMCAsyncImageResponseDragThumb::makeDragThumbnail(const QString &path, int count) {

    // the path in the form the thumbnail request reads it
    const QString plain = LMCAsyncImageResponseThumb::pathFromId(path);

    QImage img;
    if(QFileInfo(plain).isDir()) {
        LMCProviderIcon icons;
        img = icons.requestImage(QStringLiteral("folder_listicon"), nullptr, dragSize);
    } else if(LMCScriptsFilesPaths::get().isExcludeDirFromCaching(LMCHelper::getContainerFileFromPath(plain))) {
        // the whole path as the icon name resolves to the icon of its suffix
        LMCProviderIcon icons;
        img = icons.requestImage(plain, nullptr, dragSize);
    } else {
        // Takes the path as it came, not plain: decoding it twice would garble a name that holds a
        // '%'.
        LMCAsyncImageResponseThumb thumb(path, dragSize);
        thumb.loadImage();
        img = thumb.image();
    }

    // a missing file gives no picture to put a badge on
    if(count > 1 && !img.isNull())
        paintBadge(img, count);
    return img;
}
