#include "singletons/scripts/lmc_scriptsother.h"

#include "images/lmc_imagehandler.h"
#include "lmc_notifycpp.h"
#include "other/lmc_helper.h"
#include "other/lmc_printtabimageoptions.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

QString LMCScriptsOther::printOutputFileName(QString filename) {
    // a page of a document or a member of an archive prints beside its container
    const QFileInfo info(LMCHelper::getContainerFileFromPath(filename));
    QString out = info.absolutePath() + QStringLiteral("/") + info.baseName();
    // a name without a dot would offer the image itself as the file to overwrite
    if(out == info.absoluteFilePath())
        out += QStringLiteral(".pdf");
    return out;
}

bool LMCScriptsOther::printImage(QPrinter &printer, const QImage &image, const LMCPrintPlacement &placement) {
    QPainter painter;
    if(!painter.begin(&printer)) {
        qWarning() << "LMCScriptsOther::printImage: cannot start printing to" << printer.printerName()
                   << printer.outputFileName();
        return false;
    }
    const QRect area = painter.viewport();
    const QRect target = placement.target(area.size(), image.size(), image.dotsPerMeterX(), image.dotsPerMeterY(),
                                          printer.resolution());
    painter.setViewport(target);
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}

void LMCScriptsOther::printFile(QString filename) {

    QSize fullSize;
    QString error;
    const QImage image = LMCImageHandler::get().loadImage(filename, QSize(), fullSize, error);
    const QString name = QFileInfo(LMCHelper::getContainerFileFromPath(filename)).fileName();

    // an empty page for a file that cannot be read helps nobody: say so instead
    if(image.isNull()) {
        qWarning() << "LMCScriptsOther::printFile: cannot load" << filename << error;
        Q_EMIT LMCNotifyCPP::get().showNotificationMessage(tr("Printing failed"),
                                                           tr("The image could not be loaded: %1").arg(name));
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(printOutputFileName(filename));

    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(tr("Print"));
    // made after the dialog, so it goes first while it may still sit in the dialog
    auto tab = std::make_unique<LMCPrintTabImageOptions>(printer.pageLayout().pageSize().size(QPageSize::Millimeter));
    dialog.setOptionTabs({tab.get()});

    if(dialog.exec() != QDialog::Accepted)
        return;

    tab->storeSettings();
    const LMCPrintPlacement placement = tab->placement();
    tab.reset();

    if(!printImage(printer, image, placement))
        Q_EMIT LMCNotifyCPP::get().showNotificationMessage(tr("Printing failed"),
                                                           tr("The image could not be printed: %1").arg(name));
}
