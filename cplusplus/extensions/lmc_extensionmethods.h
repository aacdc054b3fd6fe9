/*
 * Declares what QML can call and the signals it can listen to. Apart from the watcher of
 * background image writes there is no state of its own: answers are fetched at the moment of the
 * call.
 */
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The service object of an extension's own QML: its plug-in's calls and messages,
// requests to the program, image formats and addresses, file dialogs, copies of
// images with their metadata, and every key combination the user presses.
class LMCExtensionMethods : public QObject {

    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LMCExtensionMethods(QObject *parent = nullptr);
    ~LMCExtensionMethods() override;

    Q_INVOKABLE QVariant callAction(QString id, QVariant additional = QVariant());
    Q_INVOKABLE QVariant callActionWithImage(QString id, QVariant additional = QVariant());
    Q_INVOKABLE void callActionNonBlocking(QString id, QVariant additional = QVariant());
    Q_INVOKABLE void callActionWithImageNonBlocking(QString id, QVariant additional = QVariant());

    Q_INVOKABLE void executeInternalCommand(QString cmd);
    Q_INVOKABLE void showNotification(QString title, QString txt);
    Q_INVOKABLE void runExtension(QString id);
    Q_INVOKABLE void showSettingsFor(QString id);

    Q_INVOKABLE QSet<int> getEnabledFormats();
    Q_INVOKABLE QSet<QString> getEnabledSuffixes();
    Q_INVOKABLE QSet<QString> getEnabledMimetypes();
    Q_INVOKABLE QSet<int> getWritableFormats();
    Q_INVOKABLE QStringList getSuffixesForFormat(int format);
    Q_INVOKABLE QStringList getMimetypesForFormat(int format);
    Q_INVOKABLE QString getDescriptionOfFormat(int format);
    Q_INVOKABLE int getFormatOfFile(QString file);
    // Returns an empty string for an empty path; thumb takes precedence over the file type.
    Q_INVOKABLE QString path2ImageProvider(QString path, bool thumb = false);
    Q_INVOKABLE QSize getSizeOfImage(QString file);

    // An empty rectangle means the whole picture, and a size below 1 on either side means
    // unscaled. With async the return value is true at once and writeImageSuccess carries the
    // result.
    Q_INVOKABLE bool writeImage(QString sourceFile, QString targetFile, QRect sourceRect = QRect(), QSize targetSize = QSize(-1, -1), bool async = false);
    Q_INVOKABLE bool writeImage(QString sourceFile, QString targetFile, bool async);

    Q_INVOKABLE QString getExistingDirectory(QString caption = QString(), QString dir = QString());
    Q_INVOKABLE QString getOpenFileName(QString caption = QString(), QString dir = QString(), QString filter = QString());
    Q_INVOKABLE QStringList getOpenFileNames(QString caption = QString(), QString dir = QString(), QString filter = QString());
    Q_INVOKABLE QString getSaveFileName(QString caption = QString(), QString dir = QString(), QString filter = QString());

    // Has no work to do: the QML engine creates a singleton at its first use, so calling this is
    // enough to run the constructor and make its connections.
    Q_INVOKABLE void setup() {}

    // the copy itself, on the calling thread
    static bool writeImageNow(const QString &sourceFile, const QString &targetFile, const QRect &sourceRect, const QSize &targetSize);

Q_SIGNALS:
    void communicateBetweenExtensions(QString fromId, QString toId, QVariant arguments);
    void resetGeometry(QString id);
    void replyForActionWithImage(QString id, QVariant val);
    void replyForAction(QString id, QVariant val);
    // The modifiers and the key joined by "+", in the form analyzeModifier and analyzeKeyPress
    // give them.
    void receivedShortcut(QString combo);
    void receivedMessage(QString id, QVariant val);
    // Sent after an async write and not after a direct one.
    void writeImageSuccess(bool success);

private:
    void relayKeyPress(int key, int modifiers);

    // Follows one future at a time: setFuture replaces the one it watched before.
    QFutureWatcher<bool> *m_writeWatcher;
};
