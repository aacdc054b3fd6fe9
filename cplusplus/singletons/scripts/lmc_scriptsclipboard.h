#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QClipboard;

// Files and text on the system clipboard (never the selection). Files travel as
// local-file URLs; archive members and document pages are first written out as
// files of their own, since no other program can read our container paths.
class LMCScriptsClipboard : public QObject {

    Q_OBJECT

public:
    static LMCScriptsClipboard &get() {
        static LMCScriptsClipboard instance;
        return instance;
    }

    LMCScriptsClipboard(const LMCScriptsClipboard &) = delete;
    LMCScriptsClipboard &operator=(const LMCScriptsClipboard &) = delete;

    bool areFilesInClipboard();
    // A member or page that cannot be written out is left off, so the clipboard
    // never offers a path that does not exist; when nothing is left the clipboard
    // keeps what it held.
    void copyFilesToClipboard(QStringList files);
    QStringList getListOfFilesInClipboard();
    void copyTextToClipboard(QString txt, bool removeHTML);
    QString getTextFromClipboard();

Q_SIGNALS:
    void clipboardUpdated();

private:
    LMCScriptsClipboard();

    QClipboard *m_clipboard = nullptr;
};
