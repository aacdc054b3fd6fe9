/*
 * The QML singleton over LMCScriptsOther. Plain calls return the service's result at once, while
 * those that open a dialog are handed to LMCDeferredDialog as a lambda and return nothing to the
 * script. Notification failures travel the other way, from the service's signal to the one
 * declared here.
 */
#pragma once

#include "lmc_deferreddialog.h"
#include "lmc_scriptsother.h"
#include "other/lmc_graphicswarmup.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the miscellaneous services; every call goes straight through.
class LMCScriptsOtherQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsOther)
    QML_SINGLETON

    static LMCScriptsOther &s() { return LMCScriptsOther::get(); }

public:
    // QML can only connect to signals of this object, so the service's signal is passed on. Qt
    // drops the connection when either object is destroyed.
    explicit LMCScriptsOtherQML(QObject *parent = nullptr) : QObject(parent) {
        connect(&s(), &LMCScriptsOther::desktopNotificationFailed, this, &LMCScriptsOtherQML::desktopNotificationFailed);
    }

    Q_INVOKABLE void deleteScreenshots() { s().deleteScreenshots(); }
    Q_INVOKABLE bool isSystemTrayAvailable() { return s().isSystemTrayAvailable(); }
    // before the main window is first shown
    Q_INVOKABLE void awaitGraphicsDriver() { LMCGraphicsWarmUp::awaitDriver(5000); }
    // Milliseconds since 1970 stay far below 2^53, so a script number holds them exactly.
    Q_INVOKABLE qint64 getTimestamp() { return s().getTimestamp(); }
    Q_INVOKABLE QString getUniqueId() { return s().getUniqueId(); }
    Q_INVOKABLE int getCurrentScreen(QPoint pos) { return s().getCurrentScreen(pos); }
    // the print dialog opens once the current event is handled
    Q_INVOKABLE void printFile(QString filename) {
        // The lambda copies filename because it runs after this call has returned. The empty
        // QJSValue stands where selectColor passes its callback, as printing has no result to
        // report.
        LMCDeferredDialog::open(this, QJSValue(), [=]() { s().printFile(filename); });
    }
    Q_INVOKABLE QString addAlphaToColor(QString rgb, int alpha) { return s().addAlphaToColor(rgb, alpha); }
    Q_INVOKABLE QVariantList convertHexToRgba(QString hex) { return s().convertHexToRgba(hex); }
    Q_INVOKABLE QString convertRgbaToHex(QVariantList rgba) { return s().convertRgbaToHex(rgba); }
    Q_INVOKABLE QString convertRgbToHex(QVariantList rgb) { return s().convertRgbToHex(rgb); }
    // The colour cannot be the return value, as the dialog has yet to open when this returns. The
    // lambda yields the chosen components, or an empty list on cancel, and done is handed over
    // with it.
    Q_INVOKABLE void selectColor(QVariantList def, QJSValue done) {
        LMCDeferredDialog::open(this, done, [=]() { return s().selectColor(def); });
    }
    Q_INVOKABLE void setPointingHandCursor() { s().setPointingHandCursor(); }
    Q_INVOKABLE void restoreOverrideCursor() { s().restoreOverrideCursor(); }
    Q_INVOKABLE bool showDesktopNotification(QString summary, QString txt) { return s().showDesktopNotification(summary, txt); }
    // Taken as a QVariant since an array may arrive as a script value or as a list already
    // converted; the service reads both.
    Q_INVOKABLE QStringList convertJSArrayToStringList(QVariant val) { return s().convertJSArrayToStringList(val); }

Q_SIGNALS:
    void desktopNotificationFailed(QString summary, QString txt);
};
