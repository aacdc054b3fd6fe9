/*
 * Hands QML calls on to the one LMCScriptsContextMenu instance and passes its change signal along;
 * it keeps no entries itself.
 */
#pragma once

#include "lmc_scriptscontextmenu.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the custom context-menu entries.
class LMCScriptsContextMenuQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsContextMenu)
    QML_SINGLETON

public:
    explicit LMCScriptsContextMenuQML(QObject *parent = nullptr) : QObject(parent) {
        // Signal to signal: a setEntries call made from C++ reaches QML too. The connection ends
        // with this object, while the instance it listens to lives on.
        connect(&LMCScriptsContextMenu::get(), &LMCScriptsContextMenu::customEntriesChanged, this,
                &LMCScriptsContextMenuQML::customEntriesChanged);
    }

    Q_INVOKABLE QVariantList getEntries() { return LMCScriptsContextMenu::get().getEntries(); }
    Q_INVOKABLE bool setEntries(QVariantList entries) { return LMCScriptsContextMenu::get().setEntries(entries); }
    Q_INVOKABLE QVariantList detectSystemEntries() { return LMCScriptsContextMenu::get().detectSystemEntries(); }
    Q_INVOKABLE void closeDatabase() { LMCScriptsContextMenu::get().closeDatabase(); }

Q_SIGNALS:
    void customEntriesChanged();
};
