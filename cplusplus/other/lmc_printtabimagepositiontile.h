#pragma once

#include <QLabel>

// One cell of the 3 × 3 picker of where the image goes on the page. A cell turns
// grey when pressed and stays so until another cell is chosen.
class LMCPrintTabImagePositionTile : public QLabel {

    Q_OBJECT

public:
    LMCPrintTabImagePositionTile(int id, bool sel, QWidget *parent = nullptr);

    int getPosId() const { return posId; }
    bool isSelected() const { return selected; }

public Q_SLOTS:
    void checkIfIAmStillSelected(int newid);

Q_SIGNALS:
    void newPosSelected(int id);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void setLook(bool grey);

    int posId;
    bool selected;
};
