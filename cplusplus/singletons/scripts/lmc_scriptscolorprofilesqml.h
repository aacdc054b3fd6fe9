#pragma once

#include "singletons/scripts/lmc_deferreddialog.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the colour-profile service; it forwards and holds nothing.
class LMCScriptsColorProfilesQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsColorProfiles)
    QML_SINGLETON

public:
    explicit LMCScriptsColorProfilesQML(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QStringList getImportedColorProfiles() { return LMCScriptsColorProfiles::get().getImportedColorProfiles(); }
    Q_INVOKABLE QStringList getColorProfiles() { return LMCScriptsColorProfiles::get().getColorProfiles(); }
    Q_INVOKABLE QStringList getColorProfileDescriptions() { return LMCScriptsColorProfiles::get().getColorProfileDescriptions(); }
    Q_INVOKABLE QString getColorProfileID(int index) { return LMCScriptsColorProfiles::get().getColorProfileID(index); }
    Q_INVOKABLE void setColorProfileById(QString path, int index) { LMCScriptsColorProfiles::get().setColorProfileById(path, index); }
    Q_INVOKABLE QString getColorProfileFor(QString path) { return LMCScriptsColorProfiles::get().getColorProfileFor(path); }
    // the file dialog opens once the current event is handled; done gets false for a file that is no profile
    Q_INVOKABLE void importColorProfile(QJSValue done) {
        LMCDeferredDialog::open(this, done, []() { return LMCScriptsColorProfiles::get().importColorProfile(); });
    }
    Q_INVOKABLE bool removeImportedColorProfile(int index) { return LMCScriptsColorProfiles::get().removeImportedColorProfile(index); }
    Q_INVOKABLE QString detectVideoColorProfile(QString path) { return LMCScriptsColorProfiles::get().detectVideoColorProfile(path); }
};
