/*
 * Gives QML access to the LMCScriptsLocalization singleton without keeping any state of its own. A
 * call to updateTranslation has already switched the catalogue and refreshed the bindings by the
 * time it returns.
 */
#pragma once

#include "lmc_scriptslocalization.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the interface-language service; every call goes straight through.
class LMCScriptsLocalizationQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsLocalization)
    QML_SINGLETON

public:
    // Passes the service's signal on to QML handlers; the connection ends with this object.
    explicit LMCScriptsLocalizationQML(QObject *parent = nullptr) : QObject(parent) {
        connect(&LMCScriptsLocalization::get(), &LMCScriptsLocalization::translationInstalled, this,
                &LMCScriptsLocalizationQML::translationInstalled);
    }

    Q_INVOKABLE QStringList getAvailableTranslations() { return LMCScriptsLocalization::get().getAvailableTranslations(); }
    Q_INVOKABLE void updateTranslation(QString code) { LMCScriptsLocalization::get().updateTranslation(code); }
    Q_INVOKABLE QString getNameForLocalizationCode(QString code) { return LMCScriptsLocalization::get().getNameForLocalizationCode(code); }
    Q_INVOKABLE QString getCatalogueForCode(QString code) { return LMCScriptsLocalization::get().getCatalogueForCode(code); }
    Q_INVOKABLE QString getCurrentTranslation() { return LMCScriptsLocalization::get().getCurrentTranslation(); }

Q_SIGNALS:
    // Fires inside the updateTranslation call when made on the GUI thread, after the bindings were
    // refreshed.
    void translationInstalled();
};
