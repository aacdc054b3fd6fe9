/*
 * Gives QML access to the clipboard by forwarding each call to the one C++ instance and repeating
 * that instance's change signal. It keeps no clipboard state of its own.
 */
#pragma once

#include "lmc_scriptsclipboard.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the clipboard service.
class LMCScriptsClipboardQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsClipboard)
    QML_SINGLETON

public:
    explicit LMCScriptsClipboardQML(QObject *parent = nullptr) : QObject(parent) {
        // The first get() creates the service if nothing has used it yet. With this object as the
        // receiver, Qt drops the connection when the QML engine destroys the wrapper, while the
        // service lives on.
        connect(&LMCScriptsClipboard::get(), &LMCScriptsClipboard::clipboardUpdated, this,
                &LMCScriptsClipboardQML::clipboardUpdated);
    }

    Q_INVOKABLE bool areFilesInClipboard() { return LMCScriptsClipboard::get().areFilesInClipboard(); }
    Q_INVOKABLE void copyFilesToClipboard(QStringList files) { LMCScriptsClipboard::get().copyFilesToClipboard(files); }
    Q_INVOKABLE QStringList getListOfFilesInClipboard() { return LMCScriptsClipboard::get().getListOfFilesInClipboard(); }
    // text fields copy what they show: markup stays unless asked otherwise
    Q_INVOKABLE void copyTextToClipboard(QString txt, bool removeHTML = false) {
        LMCScriptsClipboard::get().copyTextToClipboard(txt, removeHTML);
    }
    Q_INVOKABLE QString getTextFromClipboard() { return LMCScriptsClipboard::get().getTextFromClipboard(); }

Q_SIGNALS:
    void clipboardUpdated();
};
