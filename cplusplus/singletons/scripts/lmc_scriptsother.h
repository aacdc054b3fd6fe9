#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QImage;
class QPrinter;
struct LMCPrintPlacement;

// Small services the QML interface cannot do itself: colour texts and component
// lists, a colour picker, time stamps, the screen under a point, removal of old
// screen grabs, the hand cursor over links and the conversion of script arrays.
class LMCScriptsOther : public QObject {

    Q_OBJECT

public:
    static LMCScriptsOther &get() {
        static LMCScriptsOther instance;
        return instance;
    }

    LMCScriptsOther(const LMCScriptsOther &) = delete;
    LMCScriptsOther &operator=(const LMCScriptsOther &) = delete;

    void deleteScreenshots();
    // without a tray, hiding there would leave a window nobody can bring back
    bool isSystemTrayAvailable();
    qint64 getTimestamp();
    QString getUniqueId();
    int getCurrentScreen(QPoint pos);

    QString addAlphaToColor(QString rgb, int alpha);
    QVariantList convertHexToRgba(QString hex);
    QString convertRgbaToHex(QVariantList rgba);
    QString convertRgbToHex(QVariantList rgb);
    QVariantList selectColor(QVariantList rgba);

    void setPointingHandCursor();
    void restoreOverrideCursor();

    // through the desktop's notification service; false when there is none
    bool showDesktopNotification(QString summary, QString txt);
    QStringList convertJSArrayToStringList(QVariant val);

    // loads the image, asks in the print dialog where and how large, prints one page
    void printFile(QString filename);
    // where a print to a file goes by default: beside the image, named as it up to its first dot
    static QString printOutputFileName(QString filename);
    // one page with the image placed on the printable area; false when printing did not start or finish
    static bool printImage(QPrinter &printer, const QImage &image, const LMCPrintPlacement &placement);

    // index of the first geometry holding the point, 0 when none does
    static int screenIndexAt(const QList<QRect> &screens, QPoint pos);

Q_SIGNALS:
    // the service took the call but refused the notification: show it another way
    void desktopNotificationFailed(QString summary, QString txt);

private:
    LMCScriptsOther();
};
