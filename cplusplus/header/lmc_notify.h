/*
 * Joins two signal hubs by connecting signal to signal in the constructor, so that an emission on
 * one side emits its partner on the other and passes the arguments on. The signals without a
 * connection here travel only between those who emit and handle them through this singleton. The
 * QML engine creates the object when it is first used, so what the back-end hub emits before then
 * is not relayed. notificationsListening() is the one direct call into that hub.
 */
#pragma once

#include "lmc_notifycpp.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The QML hub: signals through which QML components talk to each other. It relays
// some of the back-end hub's signals to QML and forwards three of its own back.
// It holds no state and decides nothing.
class LMCNotify : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCNotify)
    QML_SINGLETON

public:
    // The default parent makes the class constructible without arguments, which QML_SINGLETON
    // needs as there is no static create() function. The connections use Qt's default type: an
    // emission in this object's thread is relayed before the emitter goes on, one from another
    // thread is queued for this object's event loop.
    explicit LMCNotify(QObject *parent = nullptr) : QObject(parent) {
        // Qt drops the connections when either object is destroyed, so no destructor has to undo
        // them.
        LMCNotifyCPP &cpp = LMCNotifyCPP::get();

        // back end -> QML
        connect(&cpp, &LMCNotifyCPP::keyPress, this, &LMCNotify::keyPress);
        // Signals are given as member pointers, so parameters that no longer fit on one side stop
        // the build instead of failing at run time.
        connect(&cpp, &LMCNotifyCPP::keyRelease, this, &LMCNotify::keyRelease);
        connect(&cpp, &LMCNotifyCPP::mouseWindowEnter, this, &LMCNotify::mouseWindowEnter);
        connect(&cpp, &LMCNotifyCPP::mouseWindowExit, this, &LMCNotify::mouseWindowExit);
        // In place before notificationsListening() can be called on this object, so messages
        // released by that call find their way to QML.
        connect(&cpp, &LMCNotifyCPP::showNotificationMessage, this, &LMCNotify::showNotificationMessage);
        connect(&cpp, &LMCNotifyCPP::cmdOpen, this, &LMCNotify::cmdOpen);
        connect(&cpp, &LMCNotifyCPP::cmdShow, this, &LMCNotify::cmdShow);
        connect(&cpp, &LMCNotifyCPP::cmdHide, this, &LMCNotify::cmdHide);
        connect(&cpp, &LMCNotifyCPP::cmdQuit, this, &LMCNotify::cmdQuit);
        connect(&cpp, &LMCNotifyCPP::cmdToggle, this, &LMCNotify::cmdToggle);
        connect(&cpp, &LMCNotifyCPP::cmdShortcutSequence, this, &LMCNotify::cmdShortcutSequence);
        connect(&cpp, &LMCNotifyCPP::cmdTray, this, &LMCNotify::cmdTray);
        connect(&cpp, &LMCNotifyCPP::storeLocationToDatabase, this, &LMCNotify::storeLocationToDatabase);
        // The one pair whose names differ: showExtension there arrives as loaderShowExtension
        // here.
        connect(&cpp, &LMCNotifyCPP::showExtension, this, &LMCNotify::loaderShowExtension);
        connect(&cpp, &LMCNotifyCPP::showSettingsForExtension, this, &LMCNotify::showSettingsForExtension);

        // QML -> back end
        connect(this, &LMCNotify::resetSessionData, &cpp, &LMCNotifyCPP::resetSessionData);
        // No signal may be connected in both directions, or one emission would go round between
        // the hubs without end.
        connect(this, &LMCNotify::reprocessStartupMessage, &cpp, &LMCNotifyCPP::reprocessStartupMessage);
        connect(this, &LMCNotify::lumentoShuttingDown, &cpp, &LMCNotifyCPP::lumentoShuttingDown);
    }

    // The notification hub is ready: what the back end said before comes now.
    Q_INVOKABLE void notificationsListening() { LMCNotifyCPP::get().interfaceListens(); }

Q_SIGNALS:
    // forwarded to the back-end hub
    void resetSessionData();
    void reprocessStartupMessage();
    void lumentoShuttingDown();

    // relayed from the back-end hub
    void keyPress(int key, int modifiers);
    // The relay runs one way: emitting one of these from QML reaches the handlers of this object
    // but not the back-end hub.
    void keyRelease(int key, int modifiers);
    void mouseWindowExit();
    void mouseWindowEnter();
    void cmdOpen();
    void cmdShow();
    void cmdHide();
    void cmdQuit();
    void cmdToggle();
    void cmdShortcutSequence(QString seq);
    void cmdTray(bool tray);
    void showNotificationMessage(QString title, QString msg);
    void storeLocationToDatabase(QString path, QPointF location);
    void showSettingsForExtension(QString id);

    // main window
    void setWindowState(int state);
    void windowRaiseAndFocus();
    void windowClose();
    void windowTitleOverride(QString title);
    void windowStartSystemMove();
    void windowStartSystemResize(int edge);
    void lumentoQuit();

    // photo spheres
    void enterPhotoSphere();
    void exitPhotoSphere();
    void animatePhotoSphere(int direction);

    // the current view
    void currentViewFlick(QString direction);
    void currentViewMove(QString direction);
    // The int parameter cuts off fractions passed from QML: 12.7 arrives as 12.
    void currentFlickableSetContentX(int x);
    void currentFlickableSetContentY(int y);
    void currentFlickableReturnToBounds();
    void currentFlickableAnimateContentPosChange(double propX, double propY);
    void applyZoomLevel(double fact);

    // the current image item and its control bars
    void currentImageDetectBarCodes();
    void currentArchiveCloseCombo();
    void currentVideoJump(int s);
    void currentVideoToPos(int pos);
    void currentVideoMuteUnmute();
    void currentVideoControlsResetPosition();
    void currentAnimatedJump(int leftright);
    void currentDocumentJump(int leftright);
    void currentDocumentControlsResetPosition();
    void currentArchiveJump(int leftright);
    void currentArchiveJumpTo(int index);
    void currentImageReload();
    void currentAnimatedSaveFrame();
    void currentFaceTagsReload();
    void stopFaceTagging();
    void playPauseAnimationVideo();

    // image navigation and display
    void newImageHasBeenDisplayed();
    void imageShowNext();
    void imageShowPrev();
    void imageSetRandomAnimation(QString val);
    void currentImageLoadedAndDisplayed(QString filename);
    void showBusyIndicatorWhileImageIsLoading();
    void thumbnailReloadImage(int index);

    // context menus
    void closeAllContextMenus();

    // pointer input
    void mouseWheel(QPointF pos, QPointF angleDelta, int modifiers);
    // Modifiers are Qt flags here but a plain int in mouseWheel and keyPress, so C++ code handing
    // such an int on must convert it explicitly.
    void mousePressed(Qt::KeyboardModifiers modifiers, Qt::MouseButton button, QPointF pos);
    void mouseReleased(Qt::KeyboardModifiers modifiers, Qt::MouseButton button, QPointF pos);
    void mouseMove(double x, double y);
    void mouseDoubleClicked(Qt::KeyboardModifiers modifiers, Qt::MouseButton button, QPointF pos);

    // file dialog
    void filedialogReloadCurrentThumbnail();
    void filedialogLoadNewPath(QString path);
    void filedialogReloadPlaces();
    void filedialogClose();
    void filedialogSelectAll(bool sel);
    void filedialogDeleteFiles();
    void filedialogCutFiles(bool forceSelection);
    void filedialogCopyFiles(bool forceSelection);
    void filedialogPasteFiles();
    void filedialogTweaksSetFiletypesButtonText(QString txt);
    void filedialogGoBackInHistory();
    void filedialogGoForwardsInHistory();
    void filedialogShowAddressEdit(bool edit);

    // pop-ups, panels and the settings manager
    void openSettingsManagerAt(int categoryIndex, QString subcategory);
    // Every connected handler receives each emission, so a handler has to compare elementId
    // itself; nothing here filters by it.
    void elementSignal(QString elementId, QString what);
    void settingsmanagerSendCommand(QString what, QVariantList args);
    void loaderShow(QString ele);
    // Has two sources, QML code that emits it and the back-end hub's showExtension, and handlers
    // cannot tell them apart.
    void loaderShowExtension(QString ele);
    void loaderSetupExtension(QString ele);
    void loaderPassOn(QString what, QVariantList args);
    void loaderOverrideVisibleItem(QString ele);

    // tool tips and focus
    void showToolTip(QString txt, QPoint mouseXY);
    void hideToolTip(QString txt);
    void resetActiveFocus();

    // slideshow
    void slideshowHideHandler();
    void slideshowToggle();
    // Called without an argument, it reaches handlers with switchedManually false, so a manual
    // switch has to pass true.
    void slideshowNextImage(bool switchedManually = false);
    void slideshowPrevImage(bool switchedManually = false);
};
