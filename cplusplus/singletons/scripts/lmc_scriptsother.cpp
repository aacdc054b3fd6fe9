/*
 * Helpers behind the QML interface that hold no data of their own. Colours pass as lists of red,
 * green, blue and alpha, which colorFrom reads and componentsOf writes, or as hex texts with alpha
 * in front. The rest wraps Qt's screens, cursor and tray, the cache folder, the desktop
 * notifications and script arrays.
 */
#include "singletons/scripts/lmc_scriptsother.h"

#include "other/lmc_desktopnotification.h"
#include "lmc_configfiles.h"

#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJSValue>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {

// Missing colour components count as 0 and a missing alpha as 255, opaque. Only the low eight bits
// of a number are used, so 300 becomes 44 and QColor gets no value outside 0 to 255.
QColor colorFrom(const QVariantList &list, bool withAlpha) {
    auto component = [&list](int i) { return i < list.size() ? (list.at(i).toInt() & 0xff) : 0; };
    QColor c(component(0), component(1), component(2));
    if(withAlpha)
        c.setAlpha(list.size() > 3 ? (list.at(3).toInt() & 0xff) : 255);
    return c;
}

QVariantList componentsOf(const QColor &c) {
    return QVariantList{c.red(), c.green(), c.blue(), c.alpha()};
}

} // namespace

bool LMCScriptsOther::isSystemTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void LMCScriptsOther::deleteScreenshots() {
    qDebug() << "Deleting screenshots";
    // the grabs of the window background, where start-up stores them
    QDir(LMCConfigFiles::get().cacheDir() + QStringLiteral("/screenshots")).removeRecursively();
}

qint64 LMCScriptsOther::getTimestamp() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The same millisecond count as getTimestamp, as text.
QString LMCScriptsOther::getUniqueId() {
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// With screens at x 0 and 1920, each 1920 wide, x = 1920 is outside the first, whose last column
// is 1919, and gives index 1. Where geometries overlap, the first in the list wins.
int LMCScriptsOther::screenIndexAt(const QList<QRect> &screens, QPoint pos) {
    // the left and top edge lines belong to their screen: a window centred on the
    // seam of two screens is on the right-hand one, not on the first of the list
    for(int i = 0; i < screens.size(); ++i)
        if(screens.at(i).contains(pos))
            return i;
    return 0;
}

// The geometries keep the order of QGuiApplication::screens(), so the result is an index into that
// list.
int LMCScriptsOther::getCurrentScreen(QPoint pos) {
    QList<QRect> geometries;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for(const QScreen *screen : screens)
        geometries << screen->geometry();
    return screenIndexAt(geometries, pos);
}

// "#ff0000" with alpha 128 gives "#80ff0000"; an alpha already in the text is replaced.
QString LMCScriptsOther::addAlphaToColor(QString rgb, int alpha) {
    qDebug() << "args: rgb =" << rgb;
    qDebug() << "args: alpha =" << alpha;
    QColor c = QColor::fromString(rgb);
    c.setAlpha(alpha);
    return c.name(QColor::HexArgb);
}

// "#80ff0000" gives 255, 0, 0, 128, and a text without alpha gets 255. An empty list means the
// text is no colour.
QVariantList LMCScriptsOther::convertHexToRgba(QString hex) {
    qDebug() << "args: hex =" << hex;
    const QColor c = QColor::fromString(hex);
    if(!c.isValid())
        return QVariantList();
    return componentsOf(c);
}

// The way back from convertHexToRgba: 255, 0, 0, 128 gives "#80ff0000", and a list of three gives
// an opaque colour.
QString LMCScriptsOther::convertRgbaToHex(QVariantList rgba) {
    qDebug() << "args: rgba =" << rgba;
    return colorFrom(rgba, true).name(QColor::HexArgb);
}

// A fourth entry is ignored: 255, 128, 0 gives "#ff8000" with or without it.
QString LMCScriptsOther::convertRgbToHex(QVariantList rgb) {
    qDebug() << "args: rgb =" << rgb;
    return colorFrom(rgb, false).name(QColor::HexRgb);
}

// Blocks in exec() until the dialog is closed; an empty list tells the caller that no colour was
// chosen.
QVariantList LMCScriptsOther::selectColor(QVariantList rgba) {
    qDebug() << "args: rgba =" << rgba;
    QColorDialog dlg;
    dlg.setOption(QColorDialog::ShowAlphaChannel, true);
    dlg.setWindowTitle(QStringLiteral("Select color"));
    dlg.setCurrentColor(colorFrom(rgba, true));
    if(dlg.exec() != QDialog::Accepted)
        return QVariantList();
    const QColor c = dlg.selectedColor();
    if(!c.isValid())
        return QVariantList();
    return componentsOf(c);
}

// Qt stacks override cursors. Taking the top one off first keeps repeated calls from piling up
// entries that would each need a restoreOverrideCursor.
void LMCScriptsOther::setPointingHandCursor() {
    if(QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}

void LMCScriptsOther::restoreOverrideCursor() {
    QGuiApplication::restoreOverrideCursor();
}

LMCScriptsOther::LMCScriptsOther() {
    connect(&LMCDesktopNotification::get(), &LMCDesktopNotification::failed, this, &LMCScriptsOther::desktopNotificationFailed);
}

bool LMCScriptsOther::showDesktopNotification(QString summary, QString txt) {
    qDebug() << "args: summary =" << summary;
    qDebug() << "args: txt =" << txt;
    return LMCDesktopNotification::get().send(summary, txt);
}

QStringList LMCScriptsOther::convertJSArrayToStringList(QVariant val) {
    // the engine hands a script array over as a variant list when the target is a
    // plain QVariant; that is the same array and must not come back empty
    if(val.typeId() == QMetaType::QVariantList || val.typeId() == QMetaType::QStringList)
        return val.toStringList();

    // A variant that holds no script value becomes an undefined QJSValue, which has no length and
    // so ends as an empty list.
    const QJSValue js = val.value<QJSValue>();
    QStringList result;
    if(!js.hasProperty(QStringLiteral("length")))
        return result;
    const int n = js.property(QStringLiteral("length")).toInt();
    // Entries are turned into text by script rules, so [1, "a", null] gives "1", "a", "null". The
    // cast selects the lookup by array index over the one by property name.
    for(int i = 0; i < n; ++i)
        result << js.property(static_cast<quint32>(i)).toString();
    return result;
}
