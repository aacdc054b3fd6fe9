#pragma once

#include "other/lmc_printplacement.h"

#include <QList>
#include <QSettings>
#include <QSizeF>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class LMCPrintTabImagePositionTile;

// The "Image Settings" tab of the print dialog: where on the page the image goes and
// how it is scaled. Its choices live in the application's own settings store and are
// written only when the user prints.
class LMCPrintTabImageOptions : public QWidget {

    Q_OBJECT

public:
    // pageSizeMM only gives the first-use values of "Scale to:"
    explicit LMCPrintTabImageOptions(QSizeF pageSizeMM, QWidget *parent = nullptr);

    int getImagePos() const { return imagePos; }
    bool getNoScaling() const;
    bool getFitImagePage() const;
    bool getEnlargeSmall() const;
    bool getScaleTo() const;
    bool getKeepRatio() const;
    int getScaleToUnit() const;
    QSizeF getScaleToSize() const;
    QSizeF getScaleToSizeInches() const;

    LMCPrintPlacement placement() const;

    void storeSettings();

Q_SIGNALS:
    void notifyNewPosSelected(int id);

public Q_SLOTS:
    void newPosSelected(int id);

private:
    int imagePos;
    QSettings settings;

    QRadioButton *noScaling;
    QRadioButton *fitImagePage;
    QCheckBox *enlargeSmall;
    QRadioButton *scaleTo;
    QDoubleSpinBox *scaleToWidth;
    QDoubleSpinBox *scaleToHeight;
    QComboBox *scaleToUnit;
    QCheckBox *keepRatio;

    QList<LMCPrintTabImagePositionTile *> tiles;
};
