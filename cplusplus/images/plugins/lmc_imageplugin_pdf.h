#pragma once

#include "images/plugins/lmc_imageplugin.h"

// Renders one page of a PDF document with Qt PDF. A page is named
// "N::PDF::document" with N counted from 0; a plain document path is its first page.
// Every call opens its own document, so calls on several threads do not meet.
class LMCImagePluginPDF : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginPDF(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("PDF"); }
    QString getCategory() override { return QStringLiteral("document"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    // Used while the process sets no allocation limit of its own: the value the
    // program sets at start-up.
    static constexpr int fallbackLimitMB = 2048;

    // The page at the document's resolution (q/72 pixels a point), shrunk with its
    // aspect ratio kept until its 32-bit pixels fit within limitMB; at least 1 x 1.
    static QSize boundedPageSize(const QSizeF &points, int quality, int limitMB);
    // The allocation limit in force for renderings, in MB.
    static int renderLimitMB();
};
