#pragma once

#include <QImage>
#include <QVariantList>

// The bar code reader, in the module lumento_module_barcodes: its library is needed
// only when the user asks for the codes in a picture.
struct LMCBarcodeModule {
    // per code found in img, which is not empty: its text, the top left corner and the
    // size of its box
    QVariantList (*read)(const QImage &img);
};
