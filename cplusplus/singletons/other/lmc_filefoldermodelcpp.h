#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>

// The back end's mirror of the main view's folder model: what native code needs to
// know of the main view without reaching into QML. The model writes it on the GUI
// thread; other services (also on pool threads) read it, hence the lock around the
// string and list members.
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
    QString getCurrentFile() const {
        QMutexLocker lock(&m_mutex);
        return m_currentFile;
    }
    void setCurrentFile(const QString &val) {
        {
            QMutexLocker lock(&m_mutex);
            if(m_currentFile == val)
                return;
            m_currentFile = val;
        }
        Q_EMIT currentFileChanged();
    }

    int getCurrentIndex() const { return m_currentIndex.loadRelaxed(); }
    void setCurrentIndex(int val) {
        if(m_currentIndex.loadRelaxed() == val)
            return;
        m_currentIndex.storeRelaxed(val);
        Q_EMIT currentIndexChanged();
    }

    int getCountMainView() const { return m_countMainView.loadRelaxed(); }
    void setCountMainView(int val) {
        if(m_countMainView.loadRelaxed() == val)
            return;
        m_countMainView.storeRelaxed(val);
        Q_EMIT countMainViewChanged();
    }

    QStringList getEntriesMainView() const {
        QMutexLocker lock(&m_mutex);
        return m_entriesMainView;
    }
    void setEntriesMainView(const QStringList &val) {
        {
            QMutexLocker lock(&m_mutex);
            if(m_entriesMainView == val)
                return;
            m_entriesMainView = val;
        }
        Q_EMIT entriesMainViewChanged();
    }

Q_SIGNALS:
    void currentFileChanged();
    void currentIndexChanged();
    void countMainViewChanged();
    void entriesMainViewChanged();

    // a back-end service asks the main view to show this file
    void setFileInFolderMainView(QString val);

private:
    LMCFileFolderModelCPP() : QObject(nullptr) {}

    mutable QMutex m_mutex;
    QString m_currentFile;
    QStringList m_entriesMainView;
    QAtomicInt m_currentIndex = -1;
    QAtomicInt m_countMainView = 0;
};
