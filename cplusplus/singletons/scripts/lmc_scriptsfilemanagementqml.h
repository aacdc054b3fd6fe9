#pragma once

#include "lmc_scriptsfilemanagement.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What QML sees of file management.
class LMCScriptsFileManagementQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsFileManagement)
    QML_SINGLETON

public:
    explicit LMCScriptsFileManagementQML(QObject *parent = nullptr) : QObject(parent) {
        // made here, so that it follows the main view's folder from now on
        LMCScriptsFileManagement &s = LMCScriptsFileManagement::get();
        connect(&s, &LMCScriptsFileManagement::scaleCompleted, this, &LMCScriptsFileManagementQML::scaleCompleted);
        connect(&s, &LMCScriptsFileManagement::cropCompleted, this, &LMCScriptsFileManagementQML::cropCompleted);
    }

    Q_INVOKABLE bool copyFileToHere(QString filename, QString targetdir) {
        return LMCScriptsFileManagement::get().copyFileToHere(filename, targetdir);
    }
    Q_INVOKABLE bool deletePermanent(QString filename) { return LMCScriptsFileManagement::get().deletePermanent(filename); }
    Q_INVOKABLE bool moveFileToTrash(QString filename) { return LMCScriptsFileManagement::get().moveFileToTrash(filename); }
    // why the last of these calls failed, for the message that says it
    Q_INVOKABLE QString lastError() const { return LMCScriptsFileManagement::get().lastError(); }
    Q_INVOKABLE bool renameFile(QString dir, QString oldName, QString newName) {
        return LMCScriptsFileManagement::get().renameFile(dir, oldName, newName);
    }
    Q_INVOKABLE bool copyFile(QString filename, QString targetFilename) {
        return LMCScriptsFileManagement::get().copyFile(filename, targetFilename);
    }
    Q_INVOKABLE bool moveFile(QString filename, QString targetFilename) {
        return LMCScriptsFileManagement::get().moveFile(filename, targetFilename);
    }
    // one file on disk under both names: "./", a linked folder, another case on vfat
    Q_INVOKABLE bool isSameFile(QString a, QString b) { return LMCScriptsFileManagement::isSameFile(a, b); }
    Q_INVOKABLE QString undoLastAction(QString action) { return LMCScriptsFileManagement::get().undoLastAction(action); }

Q_SIGNALS:
    void scaleCompleted(bool success);
    void cropCompleted(bool success);
};
