#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// Copies, moves, renames and deletes files for the interface and moves them to the
// desktop's trash, with an undo per call. The undo history belongs to the folder on
// view: it goes when the main view turns to a file of another folder, so an undo
// never brings a file back into a folder that is not being looked at.
//
// Nothing here loses a file on a failure: a copy is written beside its target and
// renamed over it only when complete, a move renames within a volume and removes its
// source last across volumes, and a file returns from the trash by a rename that
// never replaces. GUI thread only.
class LMCScriptsFileManagement : public QObject {

    Q_OBJECT

public:
    static LMCScriptsFileManagement &get() {
        static LMCScriptsFileManagement instance;
        return instance;
    }

    LMCScriptsFileManagement(const LMCScriptsFileManagement &) = delete;
    LMCScriptsFileManagement &operator=(const LMCScriptsFileManagement &) = delete;

    // A target that exists is replaced: the caller has asked the user first.
    bool copyFile(QString filename, QString targetFilename);
    bool copyFileToHere(QString filename, QString targetdir);
    bool moveFile(QString filename, QString targetFilename);
    // never replaces; refuses names that are no plain name in dir
    bool renameFile(QString dir, QString oldName, QString newName);
    // a link goes alone, also a link to a folder; a folder goes with its tree
    bool deletePermanent(QString filename);
    bool moveFileToTrash(QString filename);
    // why the last copy, move, deletion or trashing failed, in the user's words, as
    // the system reported it; "" after one that succeeded
    QString lastError() const { return m_lastError; }

    // "" when nothing was recorded, "-" and an error text, or a success text
    QString undoLastAction(QString action);

    // Whether two paths name one file: equal strings, or one device and inode once
    // links, "." and ".." are resolved (also a case change on a case-blind volume).
    static bool isSameFile(const QString &a, const QString &b);
    // a name that stays inside its folder: not empty, ".", "..", no "/" and no NUL
    static bool isPlainName(const QString &name);
    // the trash of a volume other than the home one below its top folder, with its
    // "files" and "info" folders made: "" when neither form is usable
    static QString topdirTrash(const QString &topdir);
    static QString trashInfoText(const QString &path, const QDateTime &deleted);
    // the information file that belongs to a path inside a trash's "files"
    static QString trashInfoFileFor(const QString &trashedPath);

Q_SIGNALS:
    // for the interface; nothing here emits them
    void scaleCompleted(bool success);
    void cropCompleted(bool success);

private:
    LMCScriptsFileManagement();

    void recordAction(QString action, QVariantList args);
    void followCurrentFile();
    // keeps the reason for lastError(); false, for the caller to return
    bool fail(const QString &reason);
    bool fail(int error);

    // folder of the file the main view shows
    QString currentDir;
    // oldest first: [former path, path inside the trash]
    QList<QVariantList> recordedActions;
    QString m_lastError;
};
