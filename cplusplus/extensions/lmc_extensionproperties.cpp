/*
 * Mirrors the viewer's state into fields that QML can bind to. The constructor fetches the current
 * file and the file list from the model once, then connects to the model, the metadata object and
 * LMCNotifyCPP. From then on their signals overwrite the fields, and the matching change signals
 * are emitted. Values that are not fetched keep the defaults from the header until their first
 * signal arrives.
 */
#include "extensions/lmc_extensionproperties.h"

#include "lmc_notifycpp.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_metadatacpp.h"

#include <QFileInfo>

namespace {

// The folder of "/pics/a/x.jpg" is "/pics/a"; no file gives no folder.
QString folderOf(const QString &file) { return file.isEmpty() ? QString() : QFileInfo(file).absolutePath(); }

} // namespace

LMCExtensionProperties::LMCExtensionProperties(QObject *parent) : QObject(parent) {
    LMCFileFolderModelCPP &model = LMCFileFolderModelCPP::get();
    // The model may already hold a file and a list, so they are read here: waiting for the next
    // change would leave both empty till then. No signal is emitted, as nobody can be connected
    // during construction.
    m_currentFile = model.getCurrentFile();
    m_currentFolder = folderOf(m_currentFile);
    m_currentFileList = model.getEntriesMainView();

    connect(&model, &LMCFileFolderModelCPP::currentFileChanged, this, &LMCExtensionProperties::takeCurrentFile);
    // The handler takes no value from this signal and fetches the list from the model again.
    connect(&model, &LMCFileFolderModelCPP::entriesMainViewChanged, this, [this]() {
        m_currentFileList = LMCFileFolderModelCPP::get().getEntriesMainView();
        Q_EMIT currentFileListChanged();
    });
    connect(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap, this, [this](const QVariantMap &dat) {
        m_currentMetadata = dat;
        Q_EMIT currentMetadataChanged();
    });

    // every report is passed on, the same value again too
    LMCNotifyCPP &n = LMCNotifyCPP::get();
    // The field is set before the emit, so that bindings which read the property in response see
    // the new value. Passing this as context ends the connection when this object is destroyed.
    // The handlers below follow the same pattern.
    connect(&n, &LMCNotifyCPP::currentImageResolutionChanged, this, [this](const QSize &val) {
        m_currentImageResolution = val;
        Q_EMIT currentImageResolutionChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageRotationChanged, this, [this](int val) {
        m_currentImageRotation = val;
        Q_EMIT currentImageRotationChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageScaleChanged, this, [this](double val) {
        m_currentImageScale = val;
        Q_EMIT currentImageScaleChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsVideoChanged, this, [this](bool val) {
        m_currentImageIsVideo = val;
        Q_EMIT currentImageIsVideoChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsPhotoSphereChanged, this, [this](bool val) {
        m_currentImageIsPhotoSphere = val;
        Q_EMIT currentImageIsPhotoSphereChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsMotionPhotoChanged, this, [this](bool val) {
        m_currentImageIsMotionPhoto = val;
        Q_EMIT currentImageIsMotionPhotoChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsAnimatedChanged, this, [this](bool val) {
        m_currentImageIsAnimated = val;
        Q_EMIT currentImageIsAnimatedChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsDocumentChanged, this, [this](bool val) {
        m_currentImageIsDocument = val;
        Q_EMIT currentImageIsDocumentChanged();
    });
    connect(&n, &LMCNotifyCPP::currentImageIsArchiveChanged, this, [this](bool val) {
        m_currentImageIsArchive = val;
        Q_EMIT currentImageIsArchiveChanged();
    });
    connect(&n, &LMCNotifyCPP::insidePhotoSphereChanged, this, [this](bool val) {
        m_insidePhotoSphere = val;
        Q_EMIT insidePhotoSphereChanged();
    });
    connect(&n, &LMCNotifyCPP::motionPhotoIsPlayingChanged, this, [this](bool val) {
        m_motionPhotoIsPlaying = val;
        Q_EMIT motionPhotoIsPlayingChanged();
    });
    connect(&n, &LMCNotifyCPP::animatedImageIsPlayingChanged, this, [this](bool val) {
        m_animatedImageIsPlaying = val;
        Q_EMIT animatedImageIsPlayingChanged();
    });
    connect(&n, &LMCNotifyCPP::barcodesAreDisplayedChanged, this, [this](bool val) {
        m_barcodesAreDisplayed = val;
        Q_EMIT barcodesAreDisplayedChanged();
    });
    connect(&n, &LMCNotifyCPP::slideshowActiveChanged, this, [this](bool val) {
        m_slideshowActive = val;
        Q_EMIT slideshowActiveChanged();
    });
    connect(&n, &LMCNotifyCPP::currentlyVisibleAreaChanged, this, [this](const QRectF &val) {
        m_currentVisibleArea = val;
        Q_EMIT currentVisibleAreaChanged();
    });
    connect(&n, &LMCNotifyCPP::currentWindowSizeChanged, this, [this](const QSize &val) {
        m_currentWindowSize = val;
        Q_EMIT currentWindowSizeChanged();
    });
}

// currentFileChanged goes out on each call, currentFolderChanged just when the folder differs:
// going from "/pics/a.jpg" to "/pics/b.jpg" sends the first alone, going on to "/trip/c.jpg" sends
// both.
void LMCExtensionProperties::takeCurrentFile() {
    m_currentFile = LMCFileFolderModelCPP::get().getCurrentFile();
    Q_EMIT currentFileChanged();
    const QString folder = folderOf(m_currentFile);
    // Compared with the field as it stands, which QML may have written in the meantime.
    if(folder != m_currentFolder) {
        m_currentFolder = folder;
        Q_EMIT currentFolderChanged();
    }
}
