/*
 * Moves file lists and text between the program and the system clipboard through one QClipboard
 * pointer that the constructor fetches. Without a GUI application that pointer stays null, and
 * each method tests it first, so reads give an empty answer and writes do nothing. Copying turns
 * paths into URLs, reading turns URLs back into paths, and a change of the clipboard's data is
 * passed on as clipboardUpdated.
 */
#include "lmc_scriptsclipboard.h"

#include "other/lmc_helper.h"
#include "lmc_scriptsimages.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QUrl>

LMCScriptsClipboard::LMCScriptsClipboard() {
    // a program without a GUI application has no clipboard to talk to
    if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr) {
        qWarning() << "LMCScriptsClipboard: no GUI application, the clipboard is not available";
        return;
    }
    m_clipboard = QGuiApplication::clipboard();
    connect(m_clipboard, &QClipboard::dataChanged, this, &LMCScriptsClipboard::clipboardUpdated);
}

bool LMCScriptsClipboard::areFilesInClipboard() {
    if(m_clipboard == nullptr)
        return false;
    // The mime data can be null, so it is tested before it is asked for URLs. Web addresses count
    // here too, so true does not promise that getListOfFilesInClipboard finds a local path.
    const QMimeData *data = m_clipboard->mimeData(QClipboard::Clipboard);
    return data != nullptr && data->hasUrls();
}

void LMCScriptsClipboard::copyFilesToClipboard(QStringList files) {

    qDebug() << "args: files =" << files;

    if(m_clipboard == nullptr || files.isEmpty())
        return;

    QList<QUrl> urls;
    for(const QString &path : std::as_const(files)) {
        QString local = path;
        // The archive marker is tested first, so a path holding both markers is extracted as an
        // archive member. A plain path goes on unchanged.
        if(path.contains(LMCHelper::archiveMarker)) {
            local = LMCScriptsImages::get().extractArchiveFileToTempLocation(path);
            if(local.isEmpty()) {
                qWarning() << "LMCScriptsClipboard::copyFilesToClipboard: archive member could not be extracted, left off:" << path;
                continue;
            }
        } else if(path.contains(LMCHelper::pdfMarker)) {
            local = LMCScriptsImages::get().extractDocumentPageToTempLocation(path);
            if(local.isEmpty()) {
                qWarning() << "LMCScriptsClipboard::copyFilesToClipboard: document page could not be rendered, left off:" << path;
                continue;
            }
        }
        urls.append(QUrl::fromLocalFile(local));
    }

    if(urls.isEmpty())
        return;

    // the clipboard takes ownership
    QMimeData *data = new QMimeData;
    data->setUrls(urls);
    m_clipboard->setMimeData(data, QClipboard::Clipboard);
}

QStringList LMCScriptsClipboard::getListOfFilesInClipboard() {
    qDebug() << "";
    QStringList out;
    if(m_clipboard == nullptr)
        return out;
    const QMimeData *data = m_clipboard->mimeData(QClipboard::Clipboard);
    if(data == nullptr || !data->hasUrls())
        return out;
    const QList<QUrl> urls = data->urls();
    for(const QUrl &url : urls) {
        // Other URLs are dropped because they have no local path.
        if(url.isLocalFile())
            out.append(url.toLocalFile());
    }
    return out;
}

void LMCScriptsClipboard::copyTextToClipboard(QString txt, bool removeHTML) {

    qDebug() << "args: txt.length =" << txt.length();
    qDebug() << "args: removeHTML =" << removeHTML;

    if(m_clipboard == nullptr)
        return;

    // Parsing as HTML also resolves entities: "<b>a</b> &amp; b" becomes "a & b".
    if(removeHTML)
        txt = QTextDocumentFragment::fromHtml(txt).toPlainText();
    m_clipboard->setText(txt, QClipboard::Clipboard);
}

QString LMCScriptsClipboard::getTextFromClipboard() {
    qDebug() << "";
    if(m_clipboard == nullptr)
        return QString();
    return m_clipboard->text(QClipboard::Clipboard);
}
