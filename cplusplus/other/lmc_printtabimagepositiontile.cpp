/*
 * A press marks the cell and emits its id, but only checkIfIAmStillSelected clears a mark, so the
 * chosen id must reach the other cells to leave a single one marked.
 */
#include "other/lmc_printtabimagepositiontile.h"

LMCPrintTabImagePositionTile::LMCPrintTabImagePositionTile(int id, bool sel, QWidget *parent)
    : QLabel(parent), posId(id), selected(sel) {
    setFixedSize(40, 40);
    setLook(selected);
}

void LMCPrintTabImagePositionTile::setLook(bool grey) {
    // the outer edge of the grid is black, the lines between the cells grey
    QString css = QStringLiteral("border: 1px solid rgb(200,200,200)");
    // These edge rules must follow the border shorthand, which would otherwise reset them to grey.
    if(posId <= 2)
        css += QStringLiteral(";border-top: 1px solid black");
    if(posId > 5)
        css += QStringLiteral(";border-bottom: 1px solid black");
    // Ids count from 0 row by row, so 2, 5 and 8 end a row: (5 + 1) % 3 is 0.
    if((posId + 1) % 3 == 0)
        css += QStringLiteral(";border-right: 1px solid black");
    if(posId % 3 == 0)
        css += QStringLiteral(";border-left: 1px solid black");
    css += grey ? QStringLiteral(";background: rgb(125,125,125);") : QStringLiteral(";background: white;");
    setStyleSheet(css);
}

void LMCPrintTabImagePositionTile::mousePressEvent(QMouseEvent *e) {
    Q_UNUSED(e)
    selected = true;
    setLook(true);
    Q_EMIT newPosSelected(posId);
}

void LMCPrintTabImagePositionTile::leaveEvent(QEvent *e) {
    Q_UNUSED(e)
    if(!selected)
        setLook(false);
}

void LMCPrintTabImagePositionTile::checkIfIAmStillSelected(int newid) {
    // The pressed cell keeps its mark if its own id comes back.
    if(newid == posId)
        return;
    selected = false;
    setLook(false);
}
