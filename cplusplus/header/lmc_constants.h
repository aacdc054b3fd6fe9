/*
 * Expands one table of properties four times, into Qt properties, accessors, signals and members,
 * so that a new row is complete by itself. Writes from QML pass through a comparing setter, whose
 * change signal drives what is wired in the constructor: derived values, the stored resolution and
 * the forwards to the back-end hub. In the other direction, hub signals set members directly and
 * emit without comparing. The slots of a signal run in the order they were connected, so the order
 * of the connect calls matters. Log lines take a path of their own, being appended at once but
 * announced in batches.
 */
#pragma once

#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The plain properties of the shared UI state, grouped by what they describe:
// X(type, name, Name, initial value). Each one becomes a Q_PROPERTY with a getter
// name(), a setter setName() that stores and emits nameChanged() only when the value
// differs (a NaN double always differs), and the change signal. The one read-only
// property, whichContextMenusOpen, is declared by hand below the table.
#define LMC_CONSTANTS_PROPERTIES(X)                                                      \
    /* 1. log */                                                                         \
    X(bool, debugMode, DebugMode, false)                                                 \
    X(QString, debugLogMessages, DebugLogMessages, {})                                   \
    /* 2. start-up values, mirrored from the back-end hub */                             \
    X(QString, startupFilePath, StartupFilePath, {})                                     \
    X(bool, startupFileIsFolder, StartupFileIsFolder, false)                             \
    X(QString, startupFileProblem, StartupFileProblem, {})                               \
    X(bool, startupStartInTray, StartupStartInTray, false)                               \
    X(bool, startupHaveScreenshots, StartupHaveScreenshots, false)                       \
    X(QStringList, startupHaveSettingUpdate, StartupHaveSettingUpdate, {})               \
    /* 3. modal state */                                                                 \
    X(bool, isModalOpen, IsModalOpen, false)                                             \
    X(bool, modalElementOpen, ModalElementOpen, false)                                   \
    X(bool, modalFileDialogOpen, ModalFileDialogOpen, false)                             \
    X(bool, modalAboutOpen, ModalAboutOpen, false)                                       \
    X(bool, modalSettingsManagerOpen, ModalSettingsManagerOpen, false)                   \
    X(bool, modalFileRenameOpen, ModalFileRenameOpen, false)                             \
    X(bool, modalFileDeleteOpen, ModalFileDeleteOpen, false)                             \
    X(bool, modalMapExplorerOpen, ModalMapExplorerOpen, false)                           \
    X(bool, modalFilterOpen, ModalFilterOpen, false)                                     \
    X(bool, modalSlideshowControlsOpen, ModalSlideshowControlsOpen, false)               \
    X(bool, modalSlideshowSetupOpen, ModalSlideshowSetupOpen, false)                     \
    X(bool, modalAdvancedSortOpen, ModalAdvancedSortOpen, false)                         \
    X(bool, modalChromecastManagerOpen, ModalChromecastManagerOpen, false)               \
    X(bool, modalFindOpen, ModalFindOpen, false)                                         \
    X(bool, modalFaceTaggerOpen, ModalFaceTaggerOpen, false)                             \
    X(bool, modalEnterZoomLevel, ModalEnterZoomLevel, false)                             \
    X(bool, modalWindowOpen, ModalWindowOpen, false)                                     \
    X(bool, modalCoversWindow, ModalCoversWindow, false)                                 \
    /* 4. main window and screen */                                                      \
    X(int, availableWidth, AvailableWidth, 0)                                            \
    X(int, availableHeight, AvailableHeight, 0)                                          \
    X(int, menuBarHeight, MenuBarHeight, 0)                                              \
    X(int, footerHeight, FooterHeight, 0)                                                \
    X(bool, mainWindowBeingResized, MainWindowBeingResized, false)                       \
    X(int, windowState, WindowState, 0)                                                  \
    X(bool, windowFullScreen, WindowFullScreen, false)                                   \
    X(bool, windowMaxAndNotWindowed, WindowMaxAndNotWindowed, true)                      \
    X(bool, lumentoShuttingDown, LumentoShuttingDown, false)                             \
    X(QString, currentScreenModelName, CurrentScreenModelName, {})                       \
    X(double, devicePixelRatio, DevicePixelRatio, 1.0)                                   \
    X(bool, touchGestureActive, TouchGestureActive, false)                               \
    /* 5. keyboard and commands */                                                       \
    X(bool, altKeyPressed, AltKeyPressed, false)                                         \
    X(bool, shiftKeyPressed, ShiftKeyPressed, false)                                     \
    X(bool, ctrlKeyPressed, CtrlKeyPressed, false)                                       \
    X(QString, lastExecutedShortcutCommand, LastExecutedShortcutCommand, {})             \
    /* 6. other interface values */                                                      \
    X(bool, ignoreFileFolderChangesTemporary, IgnoreFileFolderChangesTemporary, false)   \
    X(int, displayTextMaxLength, DisplayTextMaxLength, 1000)                             \
    X(QString, searchText, SearchText, {})                                               \
    X(bool, openGLAvailableForSpheres, OpenGLAvailableForSpheres, true)                  \
    X(QString, currentFilterString, CurrentFilterString, {})                             \
    X(bool, advancedSortQuickStart, AdvancedSortQuickStart, false)                       \
    /* 7. floating elements */                                                           \
    X(QRect, statusInfoCurrentRect, StatusInfoCurrentRect, QRect(0, 0, 0, 0))            \
    X(QRect, quickActionsCurrentRect, QuickActionsCurrentRect, QRect(0, 0, 0, 0))        \
    X(QRect, windowButtonsCurrentRect, WindowButtonsCurrentRect, QRect(0, 0, 0, 0))      \
    X(bool, statusInfoMovedManually, StatusInfoMovedManually, false)                     \
    X(bool, quickActionsMovedManually, QuickActionsMovedManually, false)                 \
    X(bool, statusInfoMovedDown, StatusInfoMovedDown, false)                             \
    X(bool, statusinfoIsVisible, StatusinfoIsVisible, true)                              \
    X(int, thumbnailsBarWidth, ThumbnailsBarWidth, 0)                                    \
    X(int, thumbnailsBarHeight, ThumbnailsBarHeight, 0)                                  \
    X(double, thumbnailsBarOpacity, ThumbnailsBarOpacity, 0.0)                           \
    X(int, thumbnailsMenuReloadIndex, ThumbnailsMenuReloadIndex, -1)                     \
    X(double, mainmenuOpacity, MainmenuOpacity, 0.0)                                     \
    X(double, metadataOpacity, MetadataOpacity, 0.0)                                     \
    X(double, mainmenuShowWhenReady, MainmenuShowWhenReady, 0.0)                         \
    X(double, metadataShowWhenReady, MetadataShowWhenReady, 0.0)                         \
    /* 8. file dialog */                                                                 \
    X(QList<int>, filedialogCurrentSelection, FiledialogCurrentSelection, {})            \
    X(int, filedialogCurrentIndex, FiledialogCurrentIndex, -1)                           \
    X(QString, filedialogPlacesCurrentEntryId, FiledialogPlacesCurrentEntryId, {})       \
    X(QString, filedialogPlacesCurrentEntryHidden, FiledialogPlacesCurrentEntryHidden,   \
      QStringLiteral("false"))                                                           \
    X(bool, filedialogPlacesShowHidden, FiledialogPlacesShowHidden, false)               \
    X(QStringList, filedialogHistory, FiledialogHistory, {})                             \
    X(int, filedialogHistoryIndex, FiledialogHistoryIndex, 0)                            \
    X(int, filedialogPlacesWidth, FiledialogPlacesWidth, 0)                              \
    X(int, filedialogFileviewWidth, FiledialogFileviewWidth, 0)                          \
    X(bool, filedialogAddressEditVisible, FiledialogAddressEditVisible, false)           \
    X(int, filedialogBreadcrumbsHeight, FiledialogBreadcrumbsHeight, 0)                  \
    X(int, filedialogTweaksHeight, FiledialogTweaksHeight, 0)                            \
    X(int, filedialogTweaksZoomMoveUpHeight, FiledialogTweaksZoomMoveUpHeight, 0)        \
    X(bool, filedialogSplitviewResizing, FiledialogSplitviewResizing, false)             \
    /* 9. settings manager */                                                            \
    X(bool, settingsManagerSettingChanged, SettingsManagerSettingChanged, false)         \
    X(QString, settingsManagerStartWithExtensionOpen, SettingsManagerStartWithExtensionOpen, {}) \
    X(QVariantList, settingsManagerCacheShortcutNames, SettingsManagerCacheShortcutNames, {}) \
    /* 10. the shown image */                                                            \
    X(QString, currentImageSource, CurrentImageSource, {})                               \
    X(double, currentImageScale, CurrentImageScale, 1.0)                                 \
    X(int, currentImageRotation, CurrentImageRotation, 0)                                \
    X(QSize, currentImageResolution, CurrentImageResolution, QSize(0, 0))                \
    X(double, currentImageDefaultScale, CurrentImageDefaultScale, 1.0)                   \
    X(int, currentFileInsideNum, CurrentFileInsideNum, 0)                                \
    X(int, currentFileInsideTotal, CurrentFileInsideTotal, 0)                            \
    X(QString, currentFileInsideName, CurrentFileInsideName, {})                         \
    X(QStringList, currentFileInsideList, CurrentFileInsideList, {})                     \
    X(bool, currentArchiveComboOpen, CurrentArchiveComboOpen, false)                     \
    X(int, currentStarRating, CurrentStarRating, -1)                                     \
    X(bool, imageInitiallyLoaded, ImageInitiallyLoaded, false)                           \
    X(QPoint, currentVisibleContentPos, CurrentVisibleContentPos, QPoint(-1, -1))        \
    X(QSize, currentVisibleContentSize, CurrentVisibleContentSize, QSize(-1, -1))        \
    X(double, currentVisibleAreaX, CurrentVisibleAreaX, 0.0)                             \
    X(double, currentVisibleAreaY, CurrentVisibleAreaY, 0.0)                             \
    X(double, currentVisibleAreaWidthRatio, CurrentVisibleAreaWidthRatio, 0.0)           \
    X(double, currentVisibleAreaHeightRatio, CurrentVisibleAreaHeightRatio, 0.0)         \
    X(bool, currentImageIsPhotoSphere, CurrentImageIsPhotoSphere, false)                 \
    X(bool, currentImageIsMotionPhoto, CurrentImageIsMotionPhoto, false)                 \
    X(bool, currentImageIsAnimated, CurrentImageIsAnimated, false)                       \
    X(bool, currentImageIsDocument, CurrentImageIsDocument, false)                       \
    X(bool, currentImageIsArchive, CurrentImageIsArchive, false)                         \
    X(bool, showingPhotoSphere, ShowingPhotoSphere, false)                               \
    X(bool, motionPhotoIsPlaying, MotionPhotoIsPlaying, false)                           \
    X(bool, animatedImageIsPlaying, AnimatedImageIsPlaying, false)                       \
    X(bool, barcodeDisplayed, BarcodeDisplayed, false)                                   \
    X(bool, faceTaggingMode, FaceTaggingMode, false)                                     \
    X(int, currentZValue, CurrentZValue, 1)                                              \
    X(QPoint, extraControlsLocation, ExtraControlsLocation, QPoint(-1, -1))              \
    X(QVariantMap, cacheCurrentViewPosScaleMirrorPerImage, CacheCurrentViewPosScaleMirrorPerImage, {}) \
    X(QVariantList, cacheCurrentViewPosScaleMirrorGlobal, CacheCurrentViewPosScaleMirrorGlobal, {}) \
    X(QVariantMap, colorProfileCache, ColorProfileCache, {})                             \
    /* the default scale without the room a held thumbnail bar takes */                  \
    X(double, currentImageUnreservedDefaultScale, CurrentImageUnreservedDefaultScale, 1.0) \
    /* 11. video */                                                                      \
    X(bool, currentlyShowingVideo, CurrentlyShowingVideo, false)                         \
    X(bool, currentlyShowingVideoHasAudio, CurrentlyShowingVideoHasAudio, false)         \
    X(bool, currentlyShowingVideoPlaying, CurrentlyShowingVideoPlaying, false)           \
    X(int, currentlyShowingVideoDuration, CurrentlyShowingVideoDuration, 0)              \
    X(int, currentlyShowingVideoPosition, CurrentlyShowingVideoPosition, 0)              \
    /* 12. slideshow */                                                                  \
    X(bool, slideshowRunning, SlideshowRunning, false)                                   \
    X(bool, slideshowRunningAndPlaying, SlideshowRunningAndPlaying, false)               \
    X(double, slideshowVolume, SlideshowVolume, 1.0)

// The blackboard of the interface: state that QML components of many subsystems write
// and read. Besides holding values it mirrors the start-up state of
// the back-end hub, forwards 16 changes to it, computes isModalOpen, tracks open
// context menus, collects the log text, recomputes the device pixel ratio and hands
// the shown image's resolution to the resolution cache.
//
// The log text is bounded, so that debug mode stays cheap for hours: it keeps the newest lines, at most
// logMaxLength characters; once it grows past that, the oldest whole lines are dropped
// down to logTrimLength, so trimming costs amortised constant time per character. Its
// change signal is coalesced: the first line after a quiet spell starts a single-shot
// timer of logNotifyDelayMs, and one debugLogMessagesChanged covers every line that
// arrived meanwhile. QML thus re-reads the (bounded) text at most ten times a second
// instead of once per line, which made debug mode quadratic.
class LMCConstants : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCConstants)
    QML_SINGLETON

#define LMC_CONSTANTS_DECLARE_PROPERTY(Type, name, Name, init) \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed)
    LMC_CONSTANTS_PROPERTIES(LMC_CONSTANTS_DECLARE_PROPERTY)
#undef LMC_CONSTANTS_DECLARE_PROPERTY
    Q_PROPERTY(QStringList whichContextMenusOpen READ whichContextMenusOpen NOTIFY whichContextMenusOpenChanged)

public:
    // The bound of the log text, in UTF-16 characters (about 5,000 typical lines).
    static constexpr qsizetype logMaxLength = 500000;
    // What remains after a trim: the newest whole lines that fit.
    static constexpr qsizetype logTrimLength = 400000;
    // The longest a log line waits before QML hears of it.
    static constexpr int logNotifyDelayMs = 100;

    // Both halves of the mirror are needed: what the hub knows already is read through its
    // getters, and what it learns later arrives through the connections. Nothing outside can be
    // connected to this object yet, so the start-up values are assigned without change signals.
    // Connections made first run first, on which the resolution and the motion photo steps below
    // depend.
    explicit LMCConstants(QObject *parent = nullptr) : QObject(parent) {

        LMCNotifyCPP &hub = LMCNotifyCPP::get();

        // the resolution store comes before the forward of the same signal
        connect(this, &LMCConstants::currentImageResolutionChanged, this, &LMCConstants::storeResolution);

        // the bound of the log text: its notification waits for a short batch
        m_logNotifyTimer = new QTimer(this);
        // The object names let findChild() reach the two timers from outside, without an accessor.
        m_logNotifyTimer->setObjectName(QStringLiteral("logNotifyTimer"));
        m_logNotifyTimer->setSingleShot(true);
        m_logNotifyTimer->setInterval(logNotifyDelayMs);
        // The timeout is tied straight to the change signal, so addDebugLogMessages has only to
        // start the timer and never emits by itself.
        connect(m_logNotifyTimer, &QTimer::timeout, this, &LMCConstants::debugLogMessagesChanged);

        m_devicePixelRatioTimer = new QTimer(this);
        m_devicePixelRatioTimer->setObjectName(QStringLiteral("devicePixelRatioTimer"));
        // 300000 ms are five minutes. No signal of the settings is connected here, so a changed
        // pixel ratio setting is noticed at the next tick or at the next change of the screen
        // name, whichever comes first.
        m_devicePixelRatioTimer->setInterval(300000);
        m_devicePixelRatioTimer->setSingleShot(false);
        connect(m_devicePixelRatioTimer, &QTimer::timeout, this, &LMCConstants::recomputeDevicePixelRatio);
        // The first tick comes after a full interval, not at once. Until then, or until a screen
        // name is set, the ratio keeps its initial 1.0.
        m_devicePixelRatioTimer->start();
        // A move to another screen is handled at once, without waiting for the timer. The setter
        // emits only for a different name, so writing the same name again does not recompute.
        connect(this, &LMCConstants::currentScreenModelNameChanged, this, &LMCConstants::recomputeDevicePixelRatio);

        m_whichContextMenusOpen.clear();
        m_colorProfileCache.clear();

        // These fifteen flags are the ones recheckModalOpenStates combines. A new modal element
        // needs its signal here and its flag in that expression: with the signal missing,
        // isModalOpen would stay stale until some other flag changed. modalWindowOpen and
        // modalCoversWindow take no part in it.
        for(auto sig : {&LMCConstants::modalElementOpenChanged, &LMCConstants::modalFileDialogOpenChanged,
                        &LMCConstants::modalAboutOpenChanged, &LMCConstants::modalSettingsManagerOpenChanged,
                        &LMCConstants::modalFileRenameOpenChanged, &LMCConstants::modalFileDeleteOpenChanged,
                        &LMCConstants::modalMapExplorerOpenChanged, &LMCConstants::modalFilterOpenChanged,
                        &LMCConstants::modalSlideshowControlsOpenChanged, &LMCConstants::modalSlideshowSetupOpenChanged,
                        &LMCConstants::modalAdvancedSortOpenChanged, &LMCConstants::modalChromecastManagerOpenChanged,
                        &LMCConstants::modalFindOpenChanged, &LMCConstants::modalFaceTaggerOpenChanged,
                        &LMCConstants::modalEnterZoomLevelChanged})
            connect(this, sig, this, &LMCConstants::recheckModalOpenStates);

        // Passing this as the context object ends the connection together with the object and
        // makes the lambda run on its thread.
        connect(&hub, &LMCNotifyCPP::setColorProfileFor, this, [this](QString path, QString val) {
            // The entry is changed in place, so the comparing setter is not involved and the
            // signal has to be emitted by hand. A second profile for the same path replaces the
            // first: two calls for one file leave one entry and emit twice.
            m_colorProfileCache.insert(path, val);
            Q_EMIT colorProfileCacheChanged();
        });

        // the start-up mirror
        m_debugMode = hub.getDebug();
        // The log starts empty. Lines the hub announced before this object was connected are not
        // collected afterwards.
        m_debugLogMessages.clear();
        m_startupFilePath = hub.getFilePath();
        // The folder check is made once per path and then kept; a folder removed or created later
        // does not change the flag until the hub reports a path again.
        m_startupFileIsFolder = isFolder(m_startupFilePath);
        m_startupFileProblem = hub.getFileProblem();
        m_startupStartInTray = hub.getStartInTray();
        m_startupHaveScreenshots = hub.getHaveScreenshots();
        m_startupHaveSettingUpdate = hub.getSettingUpdate();

        // Both members are set before either signal goes out. A handler of startupFilePathChanged
        // that also reads startupFileIsFolder thus sees the flag of the new path and not that of
        // the one before. Neither value is compared, so when the hub reports the same path again,
        // QML is told again.
        connect(&hub, &LMCNotifyCPP::filePathChanged, this, [this](QString val) {
            m_startupFilePath = val;
            m_startupFileIsFolder = isFolder(val);
            Q_EMIT startupFilePathChanged();
            Q_EMIT startupFileIsFolderChanged();
        });
        // every request is told, also one with the same problem as the last
        connect(&hub, &LMCNotifyCPP::fileProblemChanged, this, [this](QString val) {
            m_startupFileProblem = val;
            Q_EMIT startupFileProblemChanged();
        });
        // The mirror runs one way: a write of debugMode from QML changes this copy and emits its
        // signal, but nothing in this class hands it back to the hub.
        connect(&hub, &LMCNotifyCPP::debugChanged, this, [this](bool val) {
            m_debugMode = val;
            Q_EMIT debugModeChanged();
        });
        // automatic: a line logged on a worker thread arrives queued on the GUI thread
        connect(&hub, &LMCNotifyCPP::addDebugLogMessages, this, &LMCConstants::addDebugLogMessages);
        // As with the path, the member is set before the signal, and a report of an equal value is
        // passed on too, which the generated setter would swallow.
        connect(&hub, &LMCNotifyCPP::startInTrayChanged, this, [this](bool val) {
            m_startupStartInTray = val;
            Q_EMIT startupStartInTrayChanged();
        });
        connect(&hub, &LMCNotifyCPP::haveScreenshotsChanged, this, [this](bool val) {
            m_startupHaveScreenshots = val;
            Q_EMIT startupHaveScreenshotsChanged();
        });
        // The whole list is replaced by the new one, not added to: after reports of two entries
        // and then of one, startupHaveSettingUpdate holds one.
        connect(&hub, &LMCNotifyCPP::settingUpdateChanged, this, [this](QStringList val) {
            m_startupHaveSettingUpdate = val;
            Q_EMIT startupHaveSettingUpdateChanged();
        });

        // A close that only hides the window to the tray sets lumentoShuttingDown back
        // to false; the back end's flag, set when the interface announced the end, has
        // to follow, or SAI documents could never be decoded again.
        connect(this, &LMCConstants::lumentoShuttingDownChanged, this, [this]() {
            // Only the change back to false is acted on. The change to true passes without effect
            // here.
            if(!m_lumentoShuttingDown)
                LMCNotifyCPP::get().clearShuttingDown();
        });

        // Whatever showed the last motion photo, no motion photo plays once none is
        // shown: the next one, opened stopped, must not show "pause".
        connect(this, &LMCConstants::currentImageIsMotionPhotoChanged, this, [this]() {
            // Uses the setter so that the stop is also announced, and only if a motion photo was
            // playing. This lambda is connected before the forward of the same signal further
            // down, so the hub first hears that playing has ended and then that no motion photo is
            // shown.
            if(!m_currentImageIsMotionPhoto)
                setMotionPhotoIsPlaying(false);
        });

        // the sixteen forwards to the back-end hub
        connect(this, &LMCConstants::currentVisibleAreaXChanged, this, &LMCConstants::forwardVisibleArea);
        // Four properties make up one rectangle, and each of them sends it. A move from (0.1, 0.2)
        // to (0.3, 0.5), written as x and then y, gives the hub (0.3, 0.2) first and (0.3, 0.5)
        // second, so its listeners have to cope with the value in between.
        connect(this, &LMCConstants::currentVisibleAreaYChanged, this, &LMCConstants::forwardVisibleArea);
        connect(this, &LMCConstants::currentVisibleAreaWidthRatioChanged, this, &LMCConstants::forwardVisibleArea);
        connect(this, &LMCConstants::currentVisibleAreaHeightRatioChanged, this, &LMCConstants::forwardVisibleArea);
        // Twenty connections feed the sixteen hub signals: four for the visible area, two for the
        // window size and one for each of the fourteen forwards that follow.
        connect(this, &LMCConstants::availableWidthChanged, this, &LMCConstants::forwardWindowSize);
        connect(this, &LMCConstants::availableHeightChanged, this, &LMCConstants::forwardWindowSize);
        // The hub also receives empty sizes, which storeResolution leaves out. As that slot was
        // connected earlier, the resolution cache has been handed the new size before listeners of
        // the hub react to it.
        forward(&LMCConstants::currentImageResolutionChanged, &LMCNotifyCPP::currentImageResolutionChanged, &LMCConstants::m_currentImageResolution);
        forward(&LMCConstants::currentImageRotationChanged, &LMCNotifyCPP::currentImageRotationChanged, &LMCConstants::m_currentImageRotation);
        forward(&LMCConstants::currentImageScaleChanged, &LMCNotifyCPP::currentImageScaleChanged, &LMCConstants::m_currentImageScale);
        // The two sides do not always share a name: currentlyShowingVideo becomes
        // currentImageIsVideo here, and further down showingPhotoSphere becomes insidePhotoSphere
        // and slideshowRunning becomes slideshowActive.
        forward(&LMCConstants::currentlyShowingVideoChanged, &LMCNotifyCPP::currentImageIsVideoChanged, &LMCConstants::m_currentlyShowingVideo);
        forward(&LMCConstants::currentImageIsAnimatedChanged, &LMCNotifyCPP::currentImageIsAnimatedChanged, &LMCConstants::m_currentImageIsAnimated);
        forward(&LMCConstants::currentImageIsArchiveChanged, &LMCNotifyCPP::currentImageIsArchiveChanged, &LMCConstants::m_currentImageIsArchive);
        forward(&LMCConstants::currentImageIsDocumentChanged, &LMCNotifyCPP::currentImageIsDocumentChanged, &LMCConstants::m_currentImageIsDocument);
        forward(&LMCConstants::currentImageIsMotionPhotoChanged, &LMCNotifyCPP::currentImageIsMotionPhotoChanged, &LMCConstants::m_currentImageIsMotionPhoto);
        forward(&LMCConstants::currentImageIsPhotoSphereChanged, &LMCNotifyCPP::currentImageIsPhotoSphereChanged, &LMCConstants::m_currentImageIsPhotoSphere);
        forward(&LMCConstants::showingPhotoSphereChanged, &LMCNotifyCPP::insidePhotoSphereChanged, &LMCConstants::m_showingPhotoSphere);
        forward(&LMCConstants::motionPhotoIsPlayingChanged, &LMCNotifyCPP::motionPhotoIsPlayingChanged, &LMCConstants::m_motionPhotoIsPlaying);
        forward(&LMCConstants::animatedImageIsPlayingChanged, &LMCNotifyCPP::animatedImageIsPlayingChanged, &LMCConstants::m_animatedImageIsPlaying);
        forward(&LMCConstants::barcodeDisplayedChanged, &LMCNotifyCPP::barcodesAreDisplayedChanged, &LMCConstants::m_barcodeDisplayed);
        // The hub is told whether a slideshow is running, not whether it is paused:
        // slideshowRunningAndPlaying has no forward.
        forward(&LMCConstants::slideshowRunningChanged, &LMCNotifyCPP::slideshowActiveChanged, &LMCConstants::m_slideshowRunning);
    }

    // getters and comparing setters of the table
#define LMC_CONSTANTS_DEFINE_ACCESSORS(Type, name, Name, init) \
    Type name() const { return m_##name; }                    \
    void set##Name(const Type &val) {                         \
        if(m_##name == val)                                   \
            return;                                           \
        m_##name = val;                                       \
        Q_EMIT name##Changed();                               \
    }
    // The member is assigned before the signal, so handlers read the new value, and a handler that
    // writes the same value again ends the chain at the comparison. Lists and maps are compared by
    // content. isModalOpen gets a public setter too, but whatever is written through it lasts only
    // until the next recheck.
    LMC_CONSTANTS_PROPERTIES(LMC_CONSTANTS_DEFINE_ACCESSORS)
#undef LMC_CONSTANTS_DEFINE_ACCESSORS

    QStringList whichContextMenusOpen() const { return m_whichContextMenusOpen; }

    // registers an open context menu; a name already registered is kept once
    Q_INVOKABLE void addToWhichContextMenusOpen(QString val) {
        // Because a name is kept once, one removal is enough: a menu announced twice and closed
        // once counts as closed. The second announcement emits nothing.
        if(m_whichContextMenusOpen.contains(val))
            return;
        m_whichContextMenusOpen.append(val);
        Q_EMIT whichContextMenusOpenChanged();
    }
    // A name that is not registered is ignored without a signal, so a menu may report its closing
    // more than once.
    Q_INVOKABLE void removeFromWhichContextMenusOpen(QString val) {
        // removeOne() both removes and tells whether it found something, which spares a separate
        // search.
        if(!m_whichContextMenusOpen.removeOne(val))
            return;
        Q_EMIT whichContextMenusOpenChanged();
    }
    // Returns the same list as the property but as a call. A binding that uses the call is not run
    // again on whichContextMenusOpenChanged; one that reads the property is.
    Q_INVOKABLE QStringList getWhichContextMenusOpen() const { return m_whichContextMenusOpen; }
    // Compares the full name, case included. Like the other calls, it tells the state at this
    // moment and does not keep a binding up to date.
    Q_INVOKABLE bool isContextmenuOpen(QString which) const { return m_whichContextMenusOpen.contains(which); }

    // the open flag of the modal element with that (case-sensitive) name
    Q_INVOKABLE bool checkIsModalOpen(QString mdl) const {
        // Maps names to members, not to values, so the static table is built once and still gives
        // the current flag. It holds the raw flags: with the file dialog open and its pop-out set
        // to non-modal, the answer for "FileDialog" is true while isModalOpen may be false. The
        // spellings are not uniform, as "facetagger" and "EnterZoom" show, and callers have to
        // match them exactly. modalElementOpen has no name here.
        static const struct {
            const char *name;
            bool LMCConstants::*flag;
        } table[] = {
            {"FileDialog", &LMCConstants::m_modalFileDialogOpen},
            {"About", &LMCConstants::m_modalAboutOpen},
            {"SettingsManager", &LMCConstants::m_modalSettingsManagerOpen},
            {"FileRename", &LMCConstants::m_modalFileRenameOpen},
            {"FileDelete", &LMCConstants::m_modalFileDeleteOpen},
            {"MapExplorer", &LMCConstants::m_modalMapExplorerOpen},
            {"Filter", &LMCConstants::m_modalFilterOpen},
            {"SlideshowSetup", &LMCConstants::m_modalSlideshowSetupOpen},
            {"SlideshowControls", &LMCConstants::m_modalSlideshowControlsOpen},
            {"AdvancedSort", &LMCConstants::m_modalAdvancedSortOpen},
            {"ChromecastManager", &LMCConstants::m_modalChromecastManagerOpen},
            {"Find", &LMCConstants::m_modalFindOpen},
            {"facetagger", &LMCConstants::m_modalFaceTaggerOpen},
            {"EnterZoom", &LMCConstants::m_modalEnterZoomLevel},
        };
        for(const auto &entry : table)
            if(mdl == QLatin1String(entry.name))
                return this->*entry.flag;
        // A mistyped name such as "filedialog" ends here. The caller gets false, just as for a
        // closed element, so the warning is the only sign of the mistake.
        qWarning() << "ERROR: Unknown modal window passed on:" << mdl;
        return false;
    }

Q_SIGNALS:
#define LMC_CONSTANTS_DECLARE_SIGNAL(Type, name, Name, init) void name##Changed();
    // All these signals have the same signature without arguments. This is what allows the
    // constructor to loop over a list of them and lets one forward() template serve properties of
    // different types.
    LMC_CONSTANTS_PROPERTIES(LMC_CONSTANTS_DECLARE_SIGNAL)
#undef LMC_CONSTANTS_DECLARE_SIGNAL
    void whichContextMenusOpenChanged();

private Q_SLOTS:
    // One formatted log line, newline included. Appended under the mutex; the oldest
    // lines go once the text outgrows its bound; QML hears of it within logNotifyDelayMs.
    void addDebugLogMessages(QString val) {
        {
            // The inner block ends the lock before the timer is touched, so the mutex is held for
            // the text alone.
            QMutexLocker lock(&m_logMutex);
            m_debugLogMessages.append(val);
            // For instance, 499,990 characters and a line of 80 make 500,070, which is over the
            // bound, and trimLog brings them down to at most 400,000. About 100,000 further
            // characters then fit before the next trim.
            if(m_debugLogMessages.size() > logMaxLength)
                trimLog();
        }
        // A running timer is left alone. Starting it again with each line would push the
        // notification back each time, and under a steady stream of lines QML would hear nothing
        // until the stream paused.
        if(!m_logNotifyTimer->isActive())
            m_logNotifyTimer->start();
    }

    // isModalOpen from the modal flags and three pop-out settings read at this moment;
    // emits every time, changed or not
    void recheckModalOpenStates() {
        const LMCSettingsCPP &s = LMCSettingsCPP::get();
        // An open file dialog, settings manager or map explorer counts only while its non-modal
        // setting is off; the other twelve flags count whenever they are set. The settings are not
        // watched, so switching one while its element is open shows in isModalOpen only after the
        // next change of a flag.
        m_isModalOpen = (m_modalFileDialogOpen && !s.getInterfacePopoutFileDialogNonModal())
                        || (m_modalSettingsManagerOpen && !s.getInterfacePopoutSettingsManagerNonModal())
                        || (m_modalMapExplorerOpen && !s.getInterfacePopoutMapExplorerNonModal())
                        || m_modalFileDeleteOpen || m_modalFilterOpen || m_modalAboutOpen || m_modalSlideshowSetupOpen
                        || m_modalAdvancedSortOpen || m_modalChromecastManagerOpen || m_modalFindOpen
                        || m_modalFileRenameOpen || m_modalElementOpen || m_modalFaceTaggerOpen
                        || m_modalSlideshowControlsOpen || m_modalEnterZoomLevel;
        Q_EMIT isModalOpenChanged();
    }

private:
    // A path that does not exist is no folder, while a link to a folder counts as one. An empty
    // path, as when nothing was passed at start-up, is answered without asking the file system.
    static bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

    // Drops the oldest whole lines so that at most logTrimLength characters remain;
    // a single line longer than that is kept whole. Called under the log mutex.
    void trimLog() {
        // The index of the first character that may stay. The caller trims only above 500,000
        // characters, so this is always greater than 100,000 and the search position from - 1
        // cannot become negative, which indexOf would count from the end.
        const qsizetype from = m_debugLogMessages.size() - logTrimLength;
        // The search starts one character early because a line break at from - 1 is already the
        // ideal cut. With 500,070 characters from is 100,070: a break at 100,069 leaves exactly
        // 400,000, and a later one leaves fewer, starting at a whole line.
        qsizetype cut = m_debugLogMessages.indexOf(QLatin1Char('\n'), from - 1);
        // Finding no break, or only the closing one, means that the last line alone exceeds the
        // limit, and cutting at the closing break would empty the log. The search then goes
        // backwards for the break before that line, starting at size - 2 to skip the closing one.
        // With 150,000 characters of older lines and a last line of 450,000, the cut falls at
        // 149,999 and the long line stays whole.
        if(cut < 0 || cut == m_debugLogMessages.size() - 1)
            cut = m_debugLogMessages.lastIndexOf(QLatin1Char('\n'), m_debugLogMessages.size() - 2);
        // With a single line there is no break before it, cut is -1 and nothing is removed. A line
        // of 600,000 characters thus stays until the next line arrives, when the break at 599,999
        // becomes a valid cut and the long line goes.
        if(cut >= 0)
            m_debugLogMessages.remove(0, cut + 1);
    }

    // Called by the five-minute timer and by a change of the screen name. A ratio written from
    // outside through the setter lasts only until one of these occurs.
    void recomputeDevicePixelRatio() {
        // The old value is kept because the member is overwritten in steps, and bindings should
        // hear only of a real difference between start and end. Most ticks of the timer are
        // expected to find the same ratio.
        const double before = m_devicePixelRatio;
        m_devicePixelRatio = 1.0;
        // Without the setting, or without a screen name to ask for, the ratio falls back to 1.0. A
        // ratio of 2.0 thus becomes 1.0 at the first recompute after the setting is turned off,
        // and the signal goes out then.
        if(LMCSettingsCPP::get().getImageviewRespectDevicePixelRatio() && !m_currentScreenModelName.isEmpty())
            m_devicePixelRatio = LMCScriptsImages::get().getPixelDensity(m_currentScreenModelName);
        if(!(before == m_devicePixelRatio))
            Q_EMIT devicePixelRatioChanged();
    }

    void storeResolution() {
        // A size with a side of zero or less, such as the initial 0 x 0 or the -1 x -1 of a
        // default QSize, stands for no known resolution and must not be stored for the file.
        if(m_currentImageResolution.width() <= 0 || m_currentImageResolution.height() <= 0)
            return;
        // The file is the one the model names at this moment, not currentImageSource. The
        // resolution therefore has to be set while the model's current file is the image it
        // belongs to, or it would be saved for another file.
        LMCResolutionCache::get().saveResolution(LMCFileFolderModelCPP::get().getCurrentFile(), m_currentImageResolution);
    }

    void forwardVisibleArea() {
        // Reads all four members at the moment of the call, so the rectangle always holds the
        // latest values whichever of them changed. The ratios serve as its width and height.
        Q_EMIT LMCNotifyCPP::get().currentlyVisibleAreaChanged(QRectF(m_currentVisibleAreaX, m_currentVisibleAreaY,
                                                                      m_currentVisibleAreaWidthRatio, m_currentVisibleAreaHeightRatio));
    }
    // Works like the visible area: a resize from 800 x 600 to 1000 x 700, written width first,
    // sends 1000 x 600 and then 1000 x 700.
    void forwardWindowSize() { Q_EMIT LMCNotifyCPP::get().currentWindowSizeChanged(QSize(m_availableWidth, m_availableHeight)); }

    // a change signal of ours -> the hub's signal with the member's value at that moment
    template <typename T, typename Arg>
    void forward(void (LMCConstants::*changed)(), void (LMCNotifyCPP::*target)(Arg), T LMCConstants::*member) {
        // The change signal has no argument, so the lambda keeps a pointer to the member and reads
        // it when the signal fires; capturing the value here would send the start-up one for ever.
        // T and Arg are deduced separately, which lets the hub's parameter differ from the
        // member's type as long as it converts. The call runs inside the setter's emit, before the
        // setter returns.
        connect(this, changed, this, [this, target, member]() { Q_EMIT(LMCNotifyCPP::get().*target)(this->*member); });
    }

#define LMC_CONSTANTS_DECLARE_MEMBER(Type, name, Name, init) Type m_##name = init;
    // The initial values are in place before the constructor body runs, and the mirror then
    // overwrites the start-up ones. A table entry must not contain a comma outside parentheses,
    // since the preprocessor would split it into two arguments: QRect(0, 0, 0, 0) is fine, a
    // template type with two parameters is not.
    LMC_CONSTANTS_PROPERTIES(LMC_CONSTANTS_DECLARE_MEMBER)
#undef LMC_CONSTANTS_DECLARE_MEMBER
    QStringList m_whichContextMenusOpen;

    // Taken by addDebugLogMessages around the append and the trim. trimLog relies on its caller
    // holding it and must not lock it again, as a QMutex is not recursive and the thread would
    // wait for itself.
    QMutex m_logMutex;
    // Both timers are children of this object and are deleted with it, so these pointers do not
    // own them and need no delete.
    QTimer *m_logNotifyTimer = nullptr;
    QTimer *m_devicePixelRatioTimer = nullptr;
};
