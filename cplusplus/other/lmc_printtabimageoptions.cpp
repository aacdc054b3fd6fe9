/*
 * Lets the user choose where an image goes on the printed page and how it is scaled. The
 * constructor fills the widgets from the stored settings; from then on the widgets and imagePos
 * hold the state. placement() turns that state into the values the page geometry is computed from,
 * and storeSettings() writes it back under the keys the constructor reads. Nothing is stored until
 * storeSettings() is called.
 */
#include "other/lmc_printtabimageoptions.h"
#include "other/lmc_printtabimagepositiontile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// a row that starts 25 px in, under the radio button it belongs to
QHBoxLayout *indentedRow() {
    auto *row = new QHBoxLayout;
    row->addSpacing(25);
    return row;
}

QDoubleSpinBox *sizeBox(double value) {
    auto *box = new QDoubleSpinBox;
    box->setDecimals(2);
    // The range has to come before the value: a new spin box ends at 99.99 and would cut a width
    // of 210 down to that.
    box->setRange(0, 9999);
    box->setValue(value);
    return box;
}

} // namespace

LMCPrintTabImageOptions::LMCPrintTabImageOptions(QSizeF pageSizeMM, QWidget *parent) : QWidget(parent) {

    imagePos = settings.value(QStringLiteral("printImagePos"), 4).toInt();
    const bool noScalingSet = settings.value(QStringLiteral("printNoScaling"), false).toBool();
    const bool fitSet = settings.value(QStringLiteral("printFitImagePage"), true).toBool();
    const bool enlargeSet = settings.value(QStringLiteral("printEnlargeSmall"), false).toBool();
    const bool scaleToSet = settings.value(QStringLiteral("printScaleTo"), false).toBool();
    // With no stored size the page's own is proposed, in whole millimetres to match the default
    // unit 0: a page of 215.9 × 279.4 gives 215 × 279.
    const QSize sizeSet = settings.value(QStringLiteral("printScaleToSize"),
                                         QSize(static_cast<int>(pageSizeMM.width()), static_cast<int>(pageSizeMM.height())))
                              .toSize();
    const int unitSet = settings.value(QStringLiteral("printScaleToUnit"), 0).toInt();
    const bool keepRatioSet = settings.value(QStringLiteral("printKeepRatio"), false).toBool();

    setWindowTitle(QStringLiteral("Image Settings"));

    auto *top = new QHBoxLayout(this);

    // where the image goes
    auto *posFrame = new QFrame;
    posFrame->setFrameShape(QFrame::Box);
    posFrame->setStyleSheet(QStringLiteral("border: 1px solid rgb(200,200,200)"));
    auto *posLayout = new QVBoxLayout(posFrame);
    posLayout->setSpacing(10);
    auto *posTitle = new QLabel(QStringLiteral("Image Position"));
    posTitle->setAlignment(Qt::AlignHCenter);
    // A style sheet without a selector reaches the frame's children too, so the title has to take
    // the border off again.
    posTitle->setStyleSheet(QStringLiteral("border: none"));
    posLayout->addWidget(posTitle);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for(int row = 0; row < 3; ++row) {
        for(int col = 0; col < 3; ++col) {
            // The numbering LMCPrintPlacement::target() takes apart again: row 2, column 1 gives
            // 7, and there 7 / 3 = 2 and 7 % 3 = 1.
            const int id = 3 * row + col;
            auto *tile = new LMCPrintTabImagePositionTile(id, id == imagePos);
            // A tile reports its id to this widget, which sends it on to all the tiles, the
            // reporting one included; the tiles need not know each other.
            connect(tile, &LMCPrintTabImagePositionTile::newPosSelected, this, &LMCPrintTabImageOptions::newPosSelected);
            connect(this, &LMCPrintTabImageOptions::notifyNewPosSelected, tile,
                    &LMCPrintTabImagePositionTile::checkIfIAmStillSelected);
            grid->addWidget(tile, row, col);
            tiles << tile;
        }
    }
    posLayout->addLayout(grid);
    posLayout->addStretch();

    // how it is scaled
    auto *scaleFrame = new QFrame;
    scaleFrame->setFrameShape(QFrame::Box);
    scaleFrame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(200,200,200); }"));
    auto *scaleLayout = new QVBoxLayout(scaleFrame);
    auto *scaleTitle = new QLabel(QStringLiteral("Scaling"));
    scaleTitle->setAlignment(Qt::AlignHCenter);
    // QLabel derives from QFrame, so the frame's rule would draw a box round this label as well.
    scaleTitle->setStyleSheet(QStringLiteral("border: none"));
    scaleLayout->addWidget(scaleTitle);

    noScaling = new QRadioButton(QStringLiteral("No scaling"));
    fitImagePage = new QRadioButton(QStringLiteral("Fit image to page"));
    enlargeSmall = new QCheckBox(QStringLiteral("Enlarge smaller images"));
    scaleTo = new QRadioButton(QStringLiteral("Scale to:"));
    scaleToWidth = sizeBox(sizeSet.width());
    scaleToHeight = sizeBox(sizeSet.height());
    scaleToUnit = new QComboBox;
    // The order is a contract: the index is what gets stored, and getScaleToSizeInches() picks its
    // divisor by it. A new unit belongs at the end, with a case of its own there.
    scaleToUnit->addItems({QStringLiteral("Millimeters"), QStringLiteral("Centimeters"), QStringLiteral("Inches")});
    keepRatio = new QCheckBox(QStringLiteral("Keep ratio"));

    // Makes the three exclusive already here, before the layout gives them a common parent. Should
    // the settings hold more than one of them as true, the last one checked below wins.
    auto *group = new QButtonGroup(this);
    group->addButton(noScaling);
    group->addButton(fitImagePage);
    group->addButton(scaleTo);

    noScaling->setChecked(noScalingSet);
    fitImagePage->setChecked(fitSet);
    enlargeSmall->setChecked(enlargeSet);
    scaleTo->setChecked(scaleToSet);
    scaleToUnit->setCurrentIndex(unitSet);
    keepRatio->setChecked(keepRatioSet);

    scaleLayout->addWidget(noScaling);
    scaleLayout->addWidget(fitImagePage);
    auto *enlargeRow = indentedRow();
    enlargeRow->addWidget(enlargeSmall);
    scaleLayout->addLayout(enlargeRow);
    scaleLayout->addWidget(scaleTo);
    auto *sizeRow = indentedRow();
    sizeRow->addWidget(scaleToWidth);
    auto *times = new QLabel(QStringLiteral("x"));
    times->setStyleSheet(QStringLiteral("border: none"));
    sizeRow->addWidget(times);
    sizeRow->addWidget(scaleToHeight);
    sizeRow->addWidget(scaleToUnit);
    sizeRow->addStretch();
    scaleLayout->addLayout(sizeRow);
    auto *ratioRow = indentedRow();
    ratioRow->addWidget(keepRatio);
    scaleLayout->addLayout(ratioRow);
    scaleLayout->addStretch();

    top->addWidget(posFrame);
    top->addWidget(scaleFrame);

    auto enableScaleTo = [this](bool on) {
        scaleToWidth->setEnabled(on);
        scaleToHeight->setEnabled(on);
        scaleToUnit->setEnabled(on);
        keepRatio->setEnabled(on);
    };
    // Set by hand once, because the connections below are made after the stored states were
    // applied and toggled() comes only with a change.
    enlargeSmall->setEnabled(fitImagePage->isChecked());
    enableScaleTo(scaleTo->isChecked());
    connect(fitImagePage, &QRadioButton::toggled, enlargeSmall, &QWidget::setEnabled);
    connect(scaleTo, &QRadioButton::toggled, this, enableScaleTo);
}

// imagePos changes before the signal goes out, so a slot that asks for placement() gets the new
// position.
void LMCPrintTabImageOptions::newPosSelected(int id) {
    imagePos = id;
    Q_EMIT notifyNewPosSelected(id);
}

// These getters read the widgets, not the settings, and so give the current choice even before it
// is stored.
bool LMCPrintTabImageOptions::getNoScaling() const { return noScaling->isChecked(); }
bool LMCPrintTabImageOptions::getFitImagePage() const { return fitImagePage->isChecked(); }
bool LMCPrintTabImageOptions::getEnlargeSmall() const { return enlargeSmall->isChecked(); }
bool LMCPrintTabImageOptions::getScaleTo() const { return scaleTo->isChecked(); }
bool LMCPrintTabImageOptions::getKeepRatio() const { return keepRatio->isChecked(); }
int LMCPrintTabImageOptions::getScaleToUnit() const { return scaleToUnit->currentIndex(); }
// In the unit chosen in scaleToUnit, not converted.
QSizeF LMCPrintTabImageOptions::getScaleToSize() const { return QSizeF(scaleToWidth->value(), scaleToHeight->value()); }

// Both 210 mm / 25.4 and 21 cm / 2.54 give about 8.27 inches. Millimetres are the default case,
// which also takes an index of -1, when no unit is selected.
QSizeF LMCPrintTabImageOptions::getScaleToSizeInches() const {
    const QSizeF s = getScaleToSize();
    switch(scaleToUnit->currentIndex()) {
    case 2: return s;
    case 1: return s / 2.54;
    default: return s / 25.4;
    }
}

// "No scaling" needs no field of its own: with fitImagePage and scaleTo both false, target() falls
// back to the image's own resolution. The size is filled in either way, but target() reads it only
// for scaleTo: 210 mm at 600 dots per inch become 4960 dots.
LMCPrintPlacement LMCPrintTabImageOptions::placement() const {
    LMCPrintPlacement p;
    p.pos = imagePos;
    p.fitImagePage = getFitImagePage();
    p.enlargeSmall = getEnlargeSmall();
    p.scaleTo = getScaleTo();
    p.scaleToSizeInches = getScaleToSizeInches();
    return p;
}

// The keys must stay the same as in the constructor, or a choice is lost at the next opening.
void LMCPrintTabImageOptions::storeSettings() {
    settings.setValue(QStringLiteral("printImagePos"), imagePos);
    settings.setValue(QStringLiteral("printNoScaling"), getNoScaling());
    settings.setValue(QStringLiteral("printFitImagePage"), getFitImagePage());
    settings.setValue(QStringLiteral("printEnlargeSmall"), getEnlargeSmall());
    settings.setValue(QStringLiteral("printScaleTo"), getScaleTo());
    // The numbers are in the unit shown beside them, so they mean something only together with
    // printScaleToUnit.
    settings.setValue(QStringLiteral("printScaleToSize"),
                      QSize(static_cast<int>(scaleToWidth->value()), static_cast<int>(scaleToHeight->value())));
    settings.setValue(QStringLiteral("printScaleToUnit"), getScaleToUnit());
    settings.setValue(QStringLiteral("printKeepRatio"), getKeepRatio());
    // Writes the values out now instead of leaving it to a later moment.
    settings.sync();
}
