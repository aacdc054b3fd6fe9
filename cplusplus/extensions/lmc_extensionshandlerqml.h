/*
 * Gives QML a thin front to the extension handler and keeps no state of its own: each getter,
 * setter and invokable looks the handler up through LMCExtensionsHandler::get() and returns what
 * it returns. Control runs from QML through a method here into the handler; news runs back through
 * signal-to-signal connections made once in the constructor. A write from QML is therefore seen by
 * bindings only when the handler emits its change signal, and they then read the value again
 * through the getter. Installing is the exception among the calls: it is put off and answers
 * through a callback.
 */
#pragma once

#include "extensions/lmc_extensionshandler.h"
#include "singletons/scripts/lmc_deferreddialog.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the extension handler: every call forwarded, every signal relayed.
// The relays are automatic connections, so what the handler emits elsewhere arrives
// queued on the GUI thread.
class LMCExtensionsHandlerQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCExtensionsHandler)
    QML_SINGLETON

    Q_PROPERTY(int numExtensionsEnabled READ getNumExtensionsEnabled WRITE setNumExtensionsEnabled NOTIFY numExtensionsEnabledChanged)
    Q_PROPERTY(int numExtensionsAll READ getNumExtensionsAll WRITE setNumExtensionsAll NOTIFY numExtensionsAllChanged)
    Q_PROPERTY(int numExtensionsFailed READ getNumExtensionsFailed WRITE setNumExtensionsFailed NOTIFY numExtensionsFailedChanged)
    Q_PROPERTY(QStringList contextMenuUse READ getContextMenuUse WRITE setContextMenuUse NOTIFY contextMenuUseChanged)
    Q_PROPERTY(QStringList contextMenuManipulate READ getContextMenuManipulate WRITE setContextMenuManipulate NOTIFY contextMenuManipulateChanged)
    Q_PROPERTY(QStringList contextMenuAbout READ getContextMenuAbout WRITE setContextMenuAbout NOTIFY contextMenuAboutChanged)
    Q_PROPERTY(QStringList contextMenuOther READ getContextMenuOther WRITE setContextMenuOther NOTIFY contextMenuOtherChanged)
    Q_PROPERTY(QStringList mainmenu READ getMainmenu WRITE setMainmenu NOTIFY mainmenuChanged)

public:
    // Wires the relays before QML can use the object. A change made before this point is not lost
    // to bindings, because their first read goes through the getters to the handler's present
    // values; a reply or message emitted earlier is not repeated. The connections need no
    // clean-up, as Qt drops them when either end is destroyed.
    explicit LMCExtensionsHandlerQML(QObject *parent = nullptr) : QObject(parent) {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // Connecting a signal to a signal needs no slot between them. The target has to be the
        // signal named as NOTIFY of the property: with a relay missing, bindings would keep the
        // old number although the getter already returns the new one.
        connect(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged, this, &LMCExtensionsHandlerQML::numExtensionsEnabledChanged);
        connect(&h, &LMCExtensionsHandler::numExtensionsAllChanged, this, &LMCExtensionsHandlerQML::numExtensionsAllChanged);
        connect(&h, &LMCExtensionsHandler::numExtensionsFailedChanged, this, &LMCExtensionsHandlerQML::numExtensionsFailedChanged);
        connect(&h, &LMCExtensionsHandler::mainmenuChanged, this, &LMCExtensionsHandlerQML::mainmenuChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuUseChanged, this, &LMCExtensionsHandlerQML::contextMenuUseChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuManipulateChanged, this, &LMCExtensionsHandlerQML::contextMenuManipulateChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuAboutChanged, this, &LMCExtensionsHandlerQML::contextMenuAboutChanged);
        connect(&h, &LMCExtensionsHandler::contextMenuOtherChanged, this, &LMCExtensionsHandlerQML::contextMenuOtherChanged);
        // This relay and the three after it carry arguments, so the parameter types on both sides
        // have to stay compatible. When the handler emits on another thread, Qt copies the
        // arguments into the queued event, which works because QString and QVariant are known to
        // its meta-type system.
        connect(&h, &LMCExtensionsHandler::replyForActionWithImage, this, &LMCExtensionsHandlerQML::replyForActionWithImage);
        connect(&h, &LMCExtensionsHandler::replyForAction, this, &LMCExtensionsHandlerQML::replyForAction);
        connect(&h, &LMCExtensionsHandler::receivedMessage, this, &LMCExtensionsHandlerQML::receivedMessage);
        connect(&h, &LMCExtensionsHandler::resetGeometry, this, &LMCExtensionsHandlerQML::resetGeometry);
    }

    // Asks the handler on each read instead of keeping a copy, so there is no second value that
    // could fall out of step with it.
    int getNumExtensionsEnabled() const { return LMCExtensionsHandler::get().getNumExtensionsEnabled(); }
    // Emits nothing itself. For example, a QML write of 5 ends in the handler's
    // setNumExtensionsEnabled(5), and bindings here run again only if that leads to
    // numExtensionsEnabledChanged from the handler. An emit added here could tell QML of the same
    // change twice.
    void setNumExtensionsEnabled(int val) { LMCExtensionsHandler::get().setNumExtensionsEnabled(val); }
    int getNumExtensionsAll() const { return LMCExtensionsHandler::get().getNumExtensionsAll(); }
    void setNumExtensionsAll(int val) { LMCExtensionsHandler::get().setNumExtensionsAll(val); }
    int getNumExtensionsFailed() const { return LMCExtensionsHandler::get().getNumExtensionsFailed(); }
    void setNumExtensionsFailed(int val) { LMCExtensionsHandler::get().setNumExtensionsFailed(val); }
    QStringList getContextMenuUse() const { return LMCExtensionsHandler::get().getContextMenuUse(); }
    // The list is taken by value and moved on, which spares a further copy; val must not be used
    // after the move. The other list setters work the same way.
    void setContextMenuUse(QStringList val) { LMCExtensionsHandler::get().setContextMenuUse(std::move(val)); }
    QStringList getContextMenuManipulate() const { return LMCExtensionsHandler::get().getContextMenuManipulate(); }
    void setContextMenuManipulate(QStringList val) { LMCExtensionsHandler::get().setContextMenuManipulate(std::move(val)); }
    QStringList getContextMenuAbout() const { return LMCExtensionsHandler::get().getContextMenuAbout(); }
    void setContextMenuAbout(QStringList val) { LMCExtensionsHandler::get().setContextMenuAbout(std::move(val)); }
    QStringList getContextMenuOther() const { return LMCExtensionsHandler::get().getContextMenuOther(); }
    void setContextMenuOther(QStringList val) { LMCExtensionsHandler::get().setContextMenuOther(std::move(val)); }
    QStringList getMainmenu() const { return LMCExtensionsHandler::get().getMainmenu(); }
    void setMainmenu(QStringList val) { LMCExtensionsHandler::get().setMainmenu(std::move(val)); }

    // The id is not checked in this or the following lookups: an unknown or empty one goes to the
    // handler as it is, and its answer comes back unchanged. A binding that calls such a method
    // runs again when the id it passes changes, not when the handler's data does, since QML tracks
    // property reads and not what a C++ method looks up.
    Q_INVOKABLE int getExtensionVersion(QString id) { return LMCExtensionsHandler::get().getExtensionVersion(id); }
    Q_INVOKABLE QString getExtensionName(QString id) { return LMCExtensionsHandler::get().getExtensionName(id); }
    Q_INVOKABLE QString getExtensionLongName(QString id) { return LMCExtensionsHandler::get().getExtensionLongName(id); }
    Q_INVOKABLE QString getExtensionAuthor(QString id) { return LMCExtensionsHandler::get().getExtensionAuthor(id); }
    Q_INVOKABLE QString getExtensionContact(QString id) { return LMCExtensionsHandler::get().getExtensionContact(id); }
    Q_INVOKABLE QString getExtensionDescription(QString id) { return LMCExtensionsHandler::get().getExtensionDescription(id); }
    Q_INVOKABLE QString getExtensionWebsite(QString id) { return LMCExtensionsHandler::get().getExtensionWebsite(id); }
    Q_INVOKABLE int getExtensionTargetAPIVersion(QString id) { return LMCExtensionsHandler::get().getExtensionTargetAPIVersion(id); }
    Q_INVOKABLE QString getExtensionNameId(QString id) { return LMCExtensionsHandler::get().getExtensionNameId(id); }
    Q_INVOKABLE bool getExtensionIntegratedAllow(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedAllow(id); }
    Q_INVOKABLE QSize getExtensionIntegratedMinimumRequiredWindowSize(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedMinimumRequiredWindowSize(id); }
    Q_INVOKABLE int getExtensionIntegratedDefaultPosition(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedDefaultPosition(id); }
    Q_INVOKABLE int getExtensionIntegratedDefaultDistanceFromEdge(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedDefaultDistanceFromEdge(id); }
    Q_INVOKABLE QSize getExtensionIntegratedDefaultSize(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedDefaultSize(id); }
    Q_INVOKABLE bool getExtensionIntegratedFixSizeToContent(QString id) { return LMCExtensionsHandler::get().getExtensionIntegratedFixSizeToContent(id); }
    Q_INVOKABLE QSize getExtensionPopoutDefaultSize(QString id) { return LMCExtensionsHandler::get().getExtensionPopoutDefaultSize(id); }
    Q_INVOKABLE bool getExtensionPopoutAllow(QString id) { return LMCExtensionsHandler::get().getExtensionPopoutAllow(id); }
    Q_INVOKABLE bool getExtensionPopoutFixSizeToContent(QString id) { return LMCExtensionsHandler::get().getExtensionPopoutFixSizeToContent(id); }
    Q_INVOKABLE bool getExtensionFloating(QString id) { return LMCExtensionsHandler::get().getExtensionFloating(id); }
    Q_INVOKABLE bool getExtensionModal(QString id) { return LMCExtensionsHandler::get().getExtensionModal(id); }
    Q_INVOKABLE bool getExtensionMainMenu(QString id) { return LMCExtensionsHandler::get().getExtensionMainMenu(id); }
    Q_INVOKABLE QString getExtensionDefaultShortcut(QString id) { return LMCExtensionsHandler::get().getExtensionDefaultShortcut(id); }
    Q_INVOKABLE bool getExtensionRememberGeometry(QString id) { return LMCExtensionsHandler::get().getExtensionRememberGeometry(id); }
    Q_INVOKABLE bool getExtensionCustomMouseHandling(QString id) { return LMCExtensionsHandler::get().getExtensionCustomMouseHandling(id); }
    Q_INVOKABLE QString getExtensionContextMenuSection(QString id) { return LMCExtensionsHandler::get().getExtensionContextMenuSection(id); }
    Q_INVOKABLE bool getExtensionHasCPPActions(QString id) { return LMCExtensionsHandler::get().getExtensionHasCPPActions(id); }
    // Returned by value, so a change QML makes to the nested lists stays in its own copy and does
    // not reach the handler.
    Q_INVOKABLE QList<QStringList> getExtensionSettings(QString id) { return LMCExtensionsHandler::get().getExtensionSettings(id); }
    // This list and the two after it are plain call results without a change signal of their own
    // in this class, so a page that shows them has to call again to see a change.
    Q_INVOKABLE QStringList getExtensions() { return LMCExtensionsHandler::get().getExtensions(); }
    Q_INVOKABLE QStringList getDisabledExtensions() { return LMCExtensionsHandler::get().getDisabledExtensions(); }
    Q_INVOKABLE QStringList getFailedExtensions() { return LMCExtensionsHandler::get().getFailedExtensions(); }
    Q_INVOKABLE bool isSystemExtension(QString id) { return LMCExtensionsHandler::get().isSystemExtension(id); }
    // QML finds invokables by their spelled name at run time. Renaming this or another method here
    // still compiles, but QML code that uses the former name then fails when it runs.
    Q_INVOKABLE QStringList getExtensionsEnabledAndDisabld() { return LMCExtensionsHandler::get().getExtensionsEnabledAndDisabld(); }
    Q_INVOKABLE QString getExtensionLocation(QString id) { return LMCExtensionsHandler::get().getExtensionLocation(id); }
    Q_INVOKABLE QString getExtensionConfigLocation(QString id) { return LMCExtensionsHandler::get().getExtensionConfigLocation(id); }
    Q_INVOKABLE QString getExtensionDataLocation(QString id) { return LMCExtensionsHandler::get().getExtensionDataLocation(id); }
    Q_INVOKABLE QString getExtensionCacheLocation(QString id) { return LMCExtensionsHandler::get().getExtensionCacheLocation(id); }
    Q_INVOKABLE bool getHasSettings(QString id) { return LMCExtensionsHandler::get().getHasSettings(id); }
    // Looks up by shortcut, while getShortcutForExtension goes the opposite way, from the id. Both
    // take and return a QString, so the compiler cannot tell one from the other when they are
    // mixed up.
    Q_INVOKABLE QString getExtensionForShortcut(QString sh) { return LMCExtensionsHandler::get().getExtensionForShortcut(sh); }
    Q_INVOKABLE QString getShortcutForExtension(QString id) { return LMCExtensionsHandler::get().getShortcutForExtension(id); }
    // The id comes first and the shortcut second. Both are strings, so swapped arguments pass
    // without complaint; the returned bool is the handler's own answer.
    Q_INVOKABLE bool addShortcut(QString id, QString sh) { return LMCExtensionsHandler::get().addShortcut(id, sh); }
    Q_INVOKABLE void removeShortcut(QString id) { LMCExtensionsHandler::get().removeShortcut(id); }
    // A direct call: QML waits until the handler's setup() has returned, and nothing is deferred
    // as it is for installExtension.
    Q_INVOKABLE void setup() { LMCExtensionsHandler::get().setup(); }
    // The two list calls give QML no result, whereas enableExtension and disableExtension for a
    // single id hand back the handler's bool.
    Q_INVOKABLE void setEnabledExtensions(QStringList ids) { LMCExtensionsHandler::get().setEnabledExtensions(ids); }
    Q_INVOKABLE void setDisabledExtensions(QStringList ids) { LMCExtensionsHandler::get().setDisabledExtensions(ids); }
    Q_INVOKABLE bool enableExtension(QString id) { return LMCExtensionsHandler::get().enableExtension(id); }
    Q_INVOKABLE bool disableExtension(QString id) { return LMCExtensionsHandler::get().disableExtension(id); }
    // its questions open once the current event is handled; done gets the result code
    Q_INVOKABLE void installExtension(QString filepath, QJSValue done) {
        // The path is captured by copy because the parameter is gone once this method has
        // returned, which is before the questions open; a capture by reference would then dangle.
        // QML gets no return value and has to go on in done.
        LMCDeferredDialog::open(this, done, [=]() { return LMCExtensionsHandler::get().installExtension(filepath); });
    }
    Q_INVOKABLE bool isExternalExtensionLibraryVerificationEnabled() { return LMCExtensionsHandler::get().isExternalExtensionLibraryVerificationEnabled(); }
    // Both arguments are strings, the folder first and the name id second. The bool is handed to
    // the caller and nothing else happens here on false.
    Q_INVOKABLE bool verifyExtension(QString extensionDir, QString nameId) { return LMCExtensionsHandler::get().verifyExtension(extensionDir, nameId); }

Q_SIGNALS:
    // The change signals carry no value, so a listener reads the getter when the signal arrives.
    // If the handler goes from 3 to 4 to 5 on another thread before the GUI thread gets to its
    // events, two notifications arrive and both may read 5.
    void numExtensionsEnabledChanged();
    void numExtensionsAllChanged();
    void numExtensionsFailedChanged();
    void mainmenuChanged();
    void contextMenuUseChanged();
    void contextMenuManipulateChanged();
    void contextMenuAboutChanged();
    void contextMenuOtherChanged();
    // Unlike the change signals, these carry their content, because no property keeps it: a
    // listener not connected at that moment misses it. Each listener receives the signal for each
    // extension and has to compare the id with its own.
    void replyForActionWithImage(QString id, QVariant val);
    void replyForAction(QString id, QVariant val);
    void receivedMessage(QString id, QVariant val);
    void resetGeometry(QString id);
};
