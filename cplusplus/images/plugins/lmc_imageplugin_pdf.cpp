#include "images/plugins/lmc_imageplugin_pdf.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace {


struct PagePath {
    int page = 0;
    QString document;
};

PagePath parsePagePath(const QString &path) {
    QString page, document;
    if(!LMCHelper::splitContainerPath(path, LMCHelper::pdfMarker, page, document))
        return {0, path};
    return {page.toInt(), document};
}

int pdfQuality() {
    const int q = LMCSettingsCPP::get().getFiletypesPDFQuality();
    return q > 0 ? q : 150;
}

// The number alone does not tell the user that a password is missing.
QString reasonFor(QPdfDocument::Error error) {
    switch(error) {
    case QPdfDocument::Error::None:
        return QStringLiteral("no error");
    case QPdfDocument::Error::Unknown:
        return QStringLiteral("unknown error");
    case QPdfDocument::Error::DataNotYetAvailable:
        return QStringLiteral("the data is not available yet");
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("file not found");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("not a valid PDF file");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("the document is encrypted and needs a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("the document uses an unsupported security scheme");
    }
    return QStringLiteral("unknown error");
}

qint64 maxPixelsFor(int limitMB) {
    return qint64(limitMB) * 1024 * 1024 / 4;
}

// Shrinks with the aspect ratio kept until w x h fits maxPixels.
QSize fitPixels(const QSizeF &size, qint64 maxPixels) {
    double w = size.width();
    double h = size.height();
    if(w * h > double(maxPixels)) {
        const double f = std::sqrt(double(maxPixels) / (w * h));
        w = std::floor(w * f);
        h = std::floor(h * f);
        return QSize(qMax(1, int(w)), qMax(1, int(h)));
    }
    return QSize(qMax(1, qRound(w)), qMax(1, qRound(h)));
}

} // namespace

LMCImagePluginPDF::LMCImagePluginPDF(QObject *parent) : LMCImagePlugin(parent) {
    FormatTable f;
    f.insert(54321, {QStringList{QStringLiteral("PDF: Adobe Portable Document Format")}, QStringList{QStringLiteral("pdf")},
                     QStringList{QStringLiteral("application/pdf"), QStringLiteral("application/x-pdf"),
                                 QStringLiteral("application/x-bzpdf"), QStringLiteral("application/x-gzpdf")}});
    setupFormats(f, QStringLiteral("pdf"), {54321});
}

int LMCImagePluginPDF::renderLimitMB() {
    const int limit = QImageReader::allocationLimit();
    return limit > 0 ? limit : fallbackLimitMB;
}

QSize LMCImagePluginPDF::boundedPageSize(const QSizeF &points, int quality, int limitMB) {
    const double scale = double(quality) / 72.0;
    return fitPixels(QSizeF(points.width() * scale, points.height() * scale), maxPixelsFor(limitMB));
}

// The size loadImage renders at full size: the viewer lays the page out by it.
QSize LMCImagePluginPDF::loadSize(QString path) {

    const PagePath pp = parsePagePath(path);

    QPdfDocument doc;
    doc.load(pp.document);
    if(doc.error() != QPdfDocument::Error::None) {
        qWarning() << "Error occurred loading PDF";
        return QSize(-1, -1);
    }
    if(pp.page < 0 || pp.page >= doc.pageCount()) {
        qWarning() << "Unable to read page" << pp.page;
        return QSize(-1, -1);
    }
    return boundedPageSize(doc.pagePointSize(pp.page), pdfQuality(), renderLimitMB());
}

QImage LMCImagePluginPDF::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    auto fail = [&errorText](const QString &msg) { return failLoad(errorText, msg); };

    const PagePath pp = parsePagePath(path);

    // Nothing is connected to the password request: an encrypted document fails
    // with its reason instead of asking.
    QPdfDocument doc;
    const QPdfDocument::Error loaded = doc.load(pp.document);
    if(loaded != QPdfDocument::Error::None)
        return fail(QStringLiteral("Unable to load pdf using QtPDF: %1 (%2)").arg(int(loaded)).arg(reasonFor(loaded)));
    if(doc.error() != QPdfDocument::Error::None)
        return fail(QStringLiteral("Error occurred loading PDF"));

    // past the end the page has no size to render at
    if(pp.page < 0 || pp.page >= doc.pageCount())
        return fail(QStringLiteral("Unable to read page %1").arg(pp.page));

    const int limitMB = renderLimitMB();
    fullSize = boundedPageSize(doc.pagePointSize(pp.page), pdfQuality(), limitMB);

    // A larger request is more detail, but within the same limit.
    QSize renderSize = fullSize;
    if(!requestedSize.isEmpty())
        renderSize = fitPixels(QSizeF(fullSize.scaled(requestedSize, Qt::KeepAspectRatio)), maxPixelsFor(limitMB));

    // the page is rendered into the picture handed out: shared with every decode beside it
    LMCDecodeReservation reservation;
    if(!reserveDecode(qint64(renderSize.width()) * renderSize.height() * 4, reservation, errorText))
        return QImage();
    QImage img = doc.render(pp.page, renderSize);
    if(img.isNull())
        return fail(QStringLiteral("Unable to read page %1").arg(pp.page));

    // Transparent areas come out white; painted behind the page in place, since a
    // second image of a large page would double its memory.
    {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(img.rect(), Qt::white);
    }
    // every pixel is opaque now: the same bytes read as an opaque image
    if(img.format() == QImage::Format_ARGB32 || img.format() == QImage::Format_ARGB32_Premultiplied)
        img.reinterpretAsFormat(QImage::Format_RGB32);

    // Under the page path, the key the handler looks up, so each page has its own
    // entry; no profile is applied to a page, whatever was chosen for it.
    if(requestedSize.isEmpty())
        LMCImageCache::get().saveImageToCache(path, LMCScriptsColorProfiles::get().getColorProfileFor(path), img);

    return img;
}
