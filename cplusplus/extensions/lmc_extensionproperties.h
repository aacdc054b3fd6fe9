/*
 * Holds one field and one change signal per property. The properties use MEMBER, so moc generates
 * the access: a read returns the field, and a write from QML stores into it and emits the NOTIFY
 * signal if the value differs. There is therefore no setter here in which a value could be
 * checked. Updates from the back end assign the fields directly and have to emit the signal
 * themselves.
 */
#pragma once

#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The viewer's state for an extension's own QML, copied from what the back end
// publishes. A write from QML changes only this copy, until the next update.
class LMCExtensionProperties : public QObject {

    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString currentFile MEMBER m_currentFile NOTIFY currentFileChanged)
    Q_PROPERTY(QString currentFolder MEMBER m_currentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QVariantMap currentMetadata MEMBER m_currentMetadata NOTIFY currentMetadataChanged)
    Q_PROPERTY(QSize currentImageResolution MEMBER m_currentImageResolution NOTIFY currentImageResolutionChanged)
    Q_PROPERTY(int currentImageRotation MEMBER m_currentImageRotation NOTIFY currentImageRotationChanged)
    Q_PROPERTY(double currentImageScale MEMBER m_currentImageScale NOTIFY currentImageScaleChanged)
    Q_PROPERTY(bool currentImageIsVideo MEMBER m_currentImageIsVideo NOTIFY currentImageIsVideoChanged)
    Q_PROPERTY(bool currentImageIsPhotoSphere MEMBER m_currentImageIsPhotoSphere NOTIFY currentImageIsPhotoSphereChanged)
    Q_PROPERTY(bool currentImageIsMotionPhoto MEMBER m_currentImageIsMotionPhoto NOTIFY currentImageIsMotionPhotoChanged)
    Q_PROPERTY(bool currentImageIsAnimated MEMBER m_currentImageIsAnimated NOTIFY currentImageIsAnimatedChanged)
    Q_PROPERTY(bool currentImageIsDocument MEMBER m_currentImageIsDocument NOTIFY currentImageIsDocumentChanged)
    Q_PROPERTY(bool currentImageIsArchive MEMBER m_currentImageIsArchive NOTIFY currentImageIsArchiveChanged)
    Q_PROPERTY(bool insidePhotoSphere MEMBER m_insidePhotoSphere NOTIFY insidePhotoSphereChanged)
    Q_PROPERTY(bool motionPhotoIsPlaying MEMBER m_motionPhotoIsPlaying NOTIFY motionPhotoIsPlayingChanged)
    Q_PROPERTY(bool animatedImageIsPlaying MEMBER m_animatedImageIsPlaying NOTIFY animatedImageIsPlayingChanged)
    Q_PROPERTY(bool barcodesAreDisplayed MEMBER m_barcodesAreDisplayed NOTIFY barcodesAreDisplayedChanged)
    Q_PROPERTY(bool slideshowActive MEMBER m_slideshowActive NOTIFY slideshowActiveChanged)
    Q_PROPERTY(QRectF currentVisibleArea MEMBER m_currentVisibleArea NOTIFY currentVisibleAreaChanged)
    Q_PROPERTY(QSize currentWindowSize MEMBER m_currentWindowSize NOTIFY currentWindowSizeChanged)
    Q_PROPERTY(QStringList currentFileList MEMBER m_currentFileList NOTIFY currentFileListChanged)

public:
    // A new property needs its field, its signal and a connection in this constructor; without the
    // connection it stays at its default.
    explicit LMCExtensionProperties(QObject *parent = nullptr);

    // Calling it from QML is enough to create the singleton, whose constructor makes the
    // connections; the body has nothing to add.
    Q_INVOKABLE void setup() {}

Q_SIGNALS:
    // The signals carry no value: a listener reads the property, so the field must be set before
    // the emit.
    void currentFileChanged();
    void currentFolderChanged();
    void currentMetadataChanged();
    void currentImageResolutionChanged();
    void currentImageRotationChanged();
    void currentImageScaleChanged();
    void currentImageIsVideoChanged();
    void currentImageIsPhotoSphereChanged();
    void currentImageIsMotionPhotoChanged();
    void currentImageIsAnimatedChanged();
    void currentImageIsDocumentChanged();
    void currentImageIsArchiveChanged();
    void insidePhotoSphereChanged();
    void motionPhotoIsPlayingChanged();
    void animatedImageIsPlayingChanged();
    void barcodesAreDisplayedChanged();
    void slideshowActiveChanged();
    void currentVisibleAreaChanged();
    void currentWindowSizeChanged();
    void currentFileListChanged();

private:
    // Keeps folder and file in step: the folder is derived from the file and is not reported by
    // the model.
    void takeCurrentFile();

    QString m_currentFile = QString();
    QString m_currentFolder = QString();
    QVariantMap m_currentMetadata = QVariantMap();
    // QSize(-1, -1) is invalid in Qt's terms, which tells "not reported yet" from a real size.
    QSize m_currentImageResolution = QSize(-1, -1);
    int m_currentImageRotation = 0;
    double m_currentImageScale = 1.0;
    bool m_currentImageIsVideo = false;
    bool m_currentImageIsPhotoSphere = false;
    bool m_currentImageIsMotionPhoto = false;
    bool m_currentImageIsAnimated = false;
    bool m_currentImageIsDocument = false;
    bool m_currentImageIsArchive = false;
    bool m_insidePhotoSphere = false;
    bool m_motionPhotoIsPlaying = false;
    bool m_animatedImageIsPlaying = false;
    bool m_barcodesAreDisplayed = false;
    bool m_slideshowActive = false;
    // An empty rectangle until the first report.
    QRectF m_currentVisibleArea = QRectF();
    // Like the image resolution, invalid until the first report.
    QSize m_currentWindowSize = QSize(-1, -1);
    // Replaced as a whole when the model reports a change, not edited entry by entry.
    QStringList m_currentFileList = QStringList();
};
