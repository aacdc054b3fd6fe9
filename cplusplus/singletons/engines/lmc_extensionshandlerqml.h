/*
 * Holds no data of its own: a property read or a lookup from QML goes straight to the one
 * LMCExtensionsHandler that get() returns. Changes travel the other way, as the constructor ties
 * the handler's change signals to the signals of the same name here, and these make QML bindings
 * read their list again. A further list would need all four parts: property, getter, signal and
 * connection.
 */
#pragma once

#include "lmc_extensionshandler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the extension handler: its menu lists and lookups, forwarded.
class LMCExtensionsHandlerQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCExtensionsHandler)
    QML_SINGLETON

    Q_PROPERTY(QStringList contextMenuManipulate READ getContextMenuManipulate NOTIFY contextMenuManipulateChanged)
    Q_PROPERTY(QStringList contextMenuUse READ getContextMenuUse NOTIFY contextMenuUseChanged)
    Q_PROPERTY(QStringList contextMenuAbout READ getContextMenuAbout NOTIFY contextMenuAboutChanged)
    Q_PROPERTY(QStringList contextMenuOther READ getContextMenuOther NOTIFY contextMenuOtherChanged)
    Q_PROPERTY(QStringList mainmenu READ getMainmenu NOTIFY mainmenuChanged)

public:
    explicit LMCExtensionsHandlerQML(QObject *parent = nullptr) : QObject(parent) {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // Signal is joined to signal, with no slot between. Without this a binding would keep the
        // list it read first. With `this` as receiver, Qt drops the connections when this object
        // is destroyed, even if the handler lives on.
        connect(&h, &LMCExtensionsHandler::contextMenuManipulateChanged, this, &LMCExtensionsHandlerQML::contextMenuManipulateChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuUseChanged, this, &LMCExtensionsHandlerQML::contextMenuUseChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuAboutChanged, this, &LMCExtensionsHandlerQML::contextMenuAboutChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuOtherChanged, this, &LMCExtensionsHandlerQML::contextMenuOtherChanged);
        connect(&h, &LMCExtensionsHandler::mainmenuChanged, this, &LMCExtensionsHandlerQML::mainmenuChanged);
    }

    QStringList getContextMenuManipulate() const { return LMCExtensionsHandler::get().getContextMenuManipulate(); }
    QStringList getContextMenuUse() const { return LMCExtensionsHandler::get().getContextMenuUse(); }
    QStringList getContextMenuAbout() const { return LMCExtensionsHandler::get().getContextMenuAbout(); }
    QStringList getContextMenuOther() const { return LMCExtensionsHandler::get().getContextMenuOther(); }
    QStringList getMainmenu() const { return LMCExtensionsHandler::get().getMainmenu(); }

    // The lookups take an argument and so cannot be properties. No change signal belongs to them:
    // a binding that calls one is not evaluated again on their account.
    Q_INVOKABLE QString getExtensionLocation(QString id) { return LMCExtensionsHandler::get().getExtensionLocation(id); }
    Q_INVOKABLE QString getExtensionLongName(QString id) { return LMCExtensionsHandler::get().getExtensionLongName(id); }
    Q_INVOKABLE QString getExtensionForShortcut(QString combo) { return LMCExtensionsHandler::get().getExtensionForShortcut(combo); }

Q_SIGNALS:
    void contextMenuManipulateChanged();
    void contextMenuUseChanged();
    void contextMenuAboutChanged();
    void contextMenuOtherChanged();
    void mainmenuChanged();
};
