#pragma once

#include <QObject>
#include <QString>

// The back end's mirror of the main view's folder model (subsystem 4): what native
// code needs to know of the main view without reaching into QML.
//
// This file holds only what is used so far: get() and the current
// file, read by the shared UI state when the shown image reports its resolution.
// The file model completes it (current index, count, entries, their
// signals); it is then also read from pool threads and needs a lock around the file.
class LMCFileFolderModelCPP : public QObject {

    Q_OBJECT

public:
    static LMCFileFolderModelCPP &get() {
        static LMCFileFolderModelCPP instance;
        return instance;
    }

    LMCFileFolderModelCPP(const LMCFileFolderModelCPP &) = delete;
    LMCFileFolderModelCPP &operator=(const LMCFileFolderModelCPP &) = delete;

    // The path of the file shown in the main view, empty when there is none.
    QString getCurrentFile() const { return m_currentFile; }
    void setCurrentFile(const QString &val) {
        if(m_currentFile == val)
            return;
        m_currentFile = val;
        Q_EMIT currentFileChanged();
    }

Q_SIGNALS:
    void currentFileChanged();

private:
    LMCFileFolderModelCPP() : QObject(nullptr) {}

    QString m_currentFile;
};
