/*
 * Lets QML call the path singleton by plain method calls, in two ways. Queries and small actions
 * run at once on the caller's thread and return their result. Calls that show a dialog return
 * nothing: they pack their arguments into a callable, give it to LMCDeferredDialog::open and take
 * a JavaScript function for the answer. The object holds no data of its own, so each instance
 * works on the same back-end state, and the back end's one signal is passed on under the same
 * name.
 */
#pragma once

#include "lmc_deferreddialog.h"
#include "lmc_scriptsfilespaths.h"

#include <QDir>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the path services; every call goes straight through. QML has no
// set type, so the dialogs take their endings as a list.
class LMCScriptsFilesPathsQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsFilesPaths)
    QML_SINGLETON

    static LMCScriptsFilesPaths &s() { return LMCScriptsFilesPaths::get(); }
    // Duplicates collapse and the order is lost: "png", "jpg", "png" becomes a set of two. An
    // empty list gives an empty set.
    static QSet<QString> set(const QStringList &l) { return QSet<QString>(l.begin(), l.end()); }

public:
    // The default parent lets the QML engine create the singleton without arguments.
    explicit LMCScriptsFilesPathsQML(QObject *parent = nullptr) : QObject(parent) {
        // Signal to signal, so no slot is needed in between. The first s() call also creates the
        // back end if nothing has used it yet. With this object as the receiver, Qt drops the
        // connection when it is destroyed, while the static back end can live on.
        connect(&s(), &LMCScriptsFilesPaths::animatedCopyReady, this, &LMCScriptsFilesPathsQML::animatedCopyReady);
    }

    Q_INVOKABLE QString cleanPath(QString path) { return s().cleanPath(path); }
    Q_INVOKABLE QString pathWithNativeSeparators(QString path) { return s().pathWithNativeSeparators(path); }
    Q_INVOKABLE QString pathFromNativeSeparators(QString path) { return s().pathFromNativeSeparators(path); }
    Q_INVOKABLE QString toPercentEncoding(QString str) { return s().toPercentEncoding(str); }
    Q_INVOKABLE QString fromPercentEncoding(QString str) { return s().fromPercentEncoding(str); }
    Q_INVOKABLE QUrl localFileUrl(QString path) { return s().localFileUrl(path); }
    // The returned text can be used right away, while the copy is only announced later through
    // animatedCopyReady. The signal reaches every handler on this object, so a handler has to
    // compare original with the file it is interested in.
    Q_INVOKABLE QString handleAnimatedImagePathAndEncode(QString path) { return s().handleAnimatedImagePathAndEncode(path); }
    Q_INVOKABLE QString getSuffix(QString path) { return s().getSuffix(path); }
    Q_INVOKABLE QString getSuffixLowerCase(QString path) { return s().getSuffixLowerCase(path); }
    Q_INVOKABLE QString getCompleteSuffix(QString path) { return s().getCompleteSuffix(path); }
    Q_INVOKABLE QString getCompleteSuffixLowerCase(QString path) { return s().getCompleteSuffixLowerCase(path); }
    Q_INVOKABLE QString getBasename(QString fullpath) { return s().getBasename(fullpath); }
    Q_INVOKABLE QString getFilename(QString fullpath) { return s().getFilename(fullpath); }
    Q_INVOKABLE QString getDir(QString fullpath) { return s().getDir(fullpath); }
    Q_INVOKABLE QString getDirname(QString fullpath) { return s().getDirname(fullpath); }
    Q_INVOKABLE QString getFullArchivePath(QString path) { return s().getFullArchivePath(path); }
    Q_INVOKABLE bool isUrl(QString path) { return s().isUrl(path); }
    Q_INVOKABLE bool areDirsTheSame(QString folder1, QString folder2) { return s().areDirsTheSame(folder1, folder2); }
    Q_INVOKABLE bool isFolder(QString path) { return s().isFolder(path); }
    Q_INVOKABLE QStringList getFoldersIn(QString path) { return s().getFoldersIn(path); }
    Q_INVOKABLE QString goUpOneLevel(QString path) { return s().goUpOneLevel(path); }
    Q_INVOKABLE bool isExcludeDirFromCaching(QString filename) { return s().isExcludeDirFromCaching(filename); }
    Q_INVOKABLE QDateTime getFileModified(QString path) { return s().getFileModified(path); }
    Q_INVOKABLE QString getFileType(QString path) { return s().getFileType(path); }
    Q_INVOKABLE QString getFileSizeHumanReadable(QString path) { return s().getFileSizeHumanReadable(path); }
    Q_INVOKABLE double convertBytesToGB(qlonglong bytes) { return s().convertBytesToGB(bytes); }
    Q_INVOKABLE QString createTooltipFilename(QString fname) { return s().createTooltipFilename(fname); }
    Q_INVOKABLE void openInDefaultFileManager(QString filename) { s().openInDefaultFileManager(filename); }
    // A binding that calls this is evaluated again when its path argument changes, not when the
    // file appears or vanishes, because a method call has no change signal.
    Q_INVOKABLE bool doesItExist(QString path) { return s().doesItExist(path); }
    // The answer depends on the volumes known at the time of the call, so it may differ for the
    // same file after they have been detected again.
    Q_INVOKABLE bool isOnNetwork(QString filename) { return s().isOnNetwork(filename); }
    Q_INVOKABLE QString getHomeDir() { return s().getHomeDir(); }
    Q_INVOKABLE QString getTempDir() { return s().getTempDir(); }
    Q_INVOKABLE QString getApplicationCacheDir() { return s().getApplicationCacheDir(); }
    Q_INVOKABLE QString findDropBoxFolder() { return s().findDropBoxFolder(); }
    Q_INVOKABLE QString findNextcloudFolder() { return s().findNextcloudFolder(); }
    Q_INVOKABLE QString findOwnCloudFolder() { return s().findOwnCloudFolder(); }
    Q_INVOKABLE QString getWindowsDriveLetter(QString path) { return s().getWindowsDriveLetter(path); }
    // The dialogs open once the current event is handled and hand their answer to done.
    Q_INVOKABLE void selectFileFromDialog(QString buttonlabel, QString preselectFile, QString suffix, bool confirmOverwrite,
                                          QJSValue done) {
        // Captured by value because this method has returned, and its parameters are gone, before
        // the dialog opens. s() is static, so the callable does not hold on to this object.
        LMCDeferredDialog::open(this, done, [=]() { return s().selectFileFromDialog(buttonlabel, preselectFile, suffix, confirmOverwrite); });
    }
    // QML tells the two overloads apart by the number of arguments: four here, five with a suffix.
    // Leaving out done in the longer form would therefore end up here, with the arguments shifted.
    Q_INVOKABLE void selectFileFromDialog(QString buttonlabel, QString preselectFile, bool confirmOverwrite, QJSValue done) {
        LMCDeferredDialog::open(this, done, [=]() { return s().selectFileFromDialog(buttonlabel, preselectFile, confirmOverwrite); });
    }
    Q_INVOKABLE void selectFolderFromDialog(QString buttonlabel, QString preselectFolder, QJSValue done) {
        LMCDeferredDialog::open(this, done, [=]() { return s().selectFolderFromDialog(buttonlabel, preselectFolder); });
    }
    Q_INVOKABLE void saveLogToFile(QString txt, QJSValue done) {
        // Unlike the other dialogs, a text handed to done here reports a failure and not a choice
        // to go on with.
        LMCDeferredDialog::open(this, done, [=]() { return s().saveLogToFile(txt); });
    }
    Q_INVOKABLE void openFileFromDialog(QString buttonlabel, QString preselectFile, QStringList endings, QJSValue done) {
        // The list is captured and only turned into a set when the callable runs, so QML may
        // change its own array meanwhile.
        LMCDeferredDialog::open(this, done, [=]() { return s().openFileFromDialog(buttonlabel, preselectFile, set(endings)); });
    }
    Q_INVOKABLE void openFilesFromDialog(QString buttonlabel, QString preselectFile, QStringList endings, QJSValue done) {
        // The only dialog whose callable returns a list of strings instead of a single one, so
        // done has to expect an array-like value.
        LMCDeferredDialog::open(this, done, [=]() { return s().openFilesFromDialog(buttonlabel, preselectFile, set(endings)); });
    }
    Q_INVOKABLE void getExistingDirectory(QString startDir, QJSValue done) {
        LMCDeferredDialog::open(this, done, [=]() { return s().getExistingDirectory(startDir); });
    }
    // Shorthand that starts in the home folder; it goes through the two-argument overload, so it
    // is deferred in the same way.
    Q_INVOKABLE void getExistingDirectory(QJSValue done) { getExistingDirectory(QDir::homePath(), done); }
    // A copy still being made at this moment is dropped when it finishes, so a handler must not
    // count on animatedCopyReady for requests made before this call.
    Q_INVOKABLE void cleanupTemporaryFiles() { s().cleanupTemporaryFiles(); }
    Q_INVOKABLE bool setThumbnailBaseCacheDir(QString dir) { return s().setThumbnailBaseCacheDir(dir); }
    Q_INVOKABLE QString getSiblingFile(QString currentFile, int direction, int remainingIteration, int remainingLevelUp,
                                       int remainingLevelDown) {
        return s().getSiblingFile(currentFile, direction, remainingIteration, remainingLevelUp, remainingLevelDown);
    }

Q_SIGNALS:
    // the copy of an animated file asked for with handleAnimatedImagePathAndEncode
    void animatedCopyReady(QString original, QString copy);
};
