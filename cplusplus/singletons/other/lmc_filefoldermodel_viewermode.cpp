// Viewer mode: the main view lists the pages of a document or the image members of an
// archive in place of a folder, and leaves again to the container's folder.
#include "lmc_filefoldermodel.h"

#include "other/lmc_helper.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QPdfDocument>

void LMCFileFolderModel::enableViewerMode(QString baseFile) { enableViewerMode(baseFile, 0); }

void LMCFileFolderModel::enableViewerMode(QString baseFile, int page) {

    qDebug() << "args: baseFile =" << baseFile;
    qDebug() << "args: page =" << page;

    m_viewerModeBaseFile = baseFile;
    m_activeViewerMode = true;
    Q_EMIT activeViewerModeChanged();

    // The pages and members are listed by the load's job, and the page asked for is
    // made current once they are in. A member's name is only known from that listing:
    // until then the path names the archive alone.
    const QString inside = LMCScriptsImages::get().isPDFDocument(baseFile) ? QString::number(page) + LMCHelper::pdfMarker
                                                                           : QString(LMCHelper::archiveMarker);
    setFileInFolderMainView(inside + baseFile);

    m_mainViewReloadTimer->stop();
    loadMainView(qMax(0, page));
}

void LMCFileFolderModel::disableViewerMode() { disableViewerMode(true); }

void LMCFileFolderModel::disableViewerMode(bool bufferDisabling) {

    qDebug() << "";

    m_activeViewerMode = false;
    m_viewerModeBaseFile.clear();
    Q_EMIT activeViewerModeChanged();

    if(bufferDisabling)
        m_justLeftViewerMode = true;

    // the flags fall and the buffer starts once the container's folder is in
    m_leavingViewerMode = bufferDisabling ? 2 : 1;
    setFileInFolderMainView(LMCHelper::getContainerFileFromPath(m_currentFile));

    m_mainViewReloadTimer->stop();
    loadDataMainView();
}

void LMCFileFolderModel::finishLeavingViewerMode() {
    if(m_leavingViewerMode == 0)
        return;
    const bool buffered = m_leavingViewerMode == 2;
    m_leavingViewerMode = 0;
    m_isPDF = m_isARC = false;
    Q_EMIT isARCChanged();
    Q_EMIT isPDFChanged();
    // QML skips its automatic entry for the container that has just become current
    if(buffered)
        m_leftViewerModeTimer->start();
}

QStringList LMCFileFolderModel::listPDFPages(QString path) {

    qDebug() << "args: path =" << path;

    QPdfDocument doc;
    doc.load(path);
    if(doc.status() != QPdfDocument::Status::Ready || doc.error() != QPdfDocument::Error::None)
        return {};
    const int pages = doc.pageCount();
    QStringList list;
    list.reserve(pages);
    for(int i = 0; i < pages; ++i)
        list << QString::number(i) + LMCHelper::pdfMarker + path;
    return list;
}

// After every burst of index changes. A path holding both markers is a page, as the
// load reads it; each flag that changes comes with its own signals.
void LMCFileFolderModel::detectDocumentOrArchive() {

    QString inside, container;

    const bool d = LMCHelper::splitContainerPath(m_currentFile, LMCHelper::pdfMarker, inside, container);
    if(d != m_isPDF) {
        m_isPDF = d;
        if(d) {
            m_pdfNum = inside.toInt();
            m_pdfName = container;
        }
        Q_EMIT isPDFChanged();
        Q_EMIT pdfNameChanged();
        Q_EMIT pdfNumChanged();
    }

    const bool a = !d && LMCHelper::splitContainerPath(m_currentFile, LMCHelper::archiveMarker, inside, container);
    if(a == m_isARC)
        return;
    m_isARC = a;
    if(a) {
        m_arcFile = inside;
        m_arcName = container;
    }
    Q_EMIT isARCChanged();
    Q_EMIT arcNameChanged();
    Q_EMIT arcFileChanged();
}
