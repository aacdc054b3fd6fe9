#include "lmc_scriptsfiledialog.h"

#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QSet>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QXmlStreamReader>

const QString LMCScriptsFileDialog::nsMime = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString LMCScriptsFileDialog::nsBookmark = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString LMCScriptsFileDialog::nsPrivate = QStringLiteral("http://www.kde.org/kdepriv");
const QString LMCScriptsFileDialog::ownerBookmark = QStringLiteral("http://freedesktop.org");
const QString LMCScriptsFileDialog::ownerPrivate = QStringLiteral("http://www.kde.org");

namespace {

QDomElement firstDescendant(const QDomElement &e, const QString &name) {
    return e.elementsByTagName(name).item(0).toElement();
}

QString textOfFirst(const QDomElement &e, const QString &name, const QString &fallback = QString()) {
    const QDomElement d = firstDescendant(e, name);
    return d.isNull() ? fallback : d.text();
}

void setText(QDomElement e, const QString &text) {
    while(e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(text));
}

QDomElement textElement(QDomDocument &doc, const QString &name, const QString &text) {
    QDomElement e = doc.createElement(name);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// all bookmarks at any depth, in document order; a copy, as the edits change the tree
QList<QDomElement> bookmarksOf(const QDomDocument &doc) {
    QList<QDomElement> ret;
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("bookmark"));
    for(int i = 0; i < list.count(); ++i)
        ret << list.item(i).toElement();
    return ret;
}

bool hasIdElement(const QDomElement &bm) { return !firstDescendant(bm, QStringLiteral("ID")).isNull(); }
QString idOf(const QDomElement &bm) { return textOfFirst(bm, QStringLiteral("ID")); }

QString decodedHref(const QDomElement &bm) {
    return QUrl::fromPercentEncoding(bm.attribute(QStringLiteral("href")).toUtf8());
}

// An address longer than any path can be is not followed: such a bookmark stays in
// the file as it is, like one of a scheme this dialog does not show.
bool hrefTooLong(const QDomElement &bm) { return bm.attribute(QStringLiteral("href")).size() > LMCScriptsFileDialog::maxPlacesHrefLength; }

bool isFileBookmark(const QDomElement &bm) { return !hrefTooLong(bm) && decodedHref(bm).startsWith(QLatin1String("file:")); }

bool isTrashBookmark(const QDomElement &bm) {
    if(hrefTooLong(bm))
        return false;
    const QString href = decodedHref(bm);
    return href == QLatin1String("trash:") || href == QLatin1String("trash:/");
}

// The href is a URL: reading it as one keeps a name holding "%41" as it is and
// gives an absolute path for every form of the file scheme.
QString folderOf(const QDomElement &bm) { return QUrl(bm.attribute(QStringLiteral("href"))).toLocalFile(); }

QStringList countedIds(const QDomDocument &doc) {
    QStringList ids;
    for(const QDomElement &bm : bookmarksOf(doc))
        if(isFileBookmark(bm) || isTrashBookmark(bm))
            ids << idOf(bm);
    return ids;
}

QDomElement findById(const QDomDocument &doc, const QString &id) {
    for(const QDomElement &bm : bookmarksOf(doc))
        if(hasIdElement(bm) && idOf(bm) == id)
            return bm;
    return QDomElement();
}

QSet<QString> asSet(const QStringList &ids) { return QSet<QString>(ids.cbegin(), ids.cend()); }

// number "/" counter, the counter the smallest that makes the id new. Ids made in a
// row from one number pass `from`, where the last search ended: every counter below
// it is taken, and searching again from 0 each time made a listing of thousands of
// bookmarks without ids take minutes.
QString makeId(qint64 number, const QSet<QString> &taken, int *from = nullptr) {
    for(int counter = from != nullptr ? *from : 0;; ++counter) {
        const QString id = QString::number(number) + QLatin1Char('/') + QString::number(counter);
        if(!taken.contains(id)) {
            if(from != nullptr)
                *from = counter + 1;
            return id;
        }
    }
}

QDomElement desktopMetadata(QDomDocument &doc, const QString &icon) {
    QDomElement meta = doc.createElement(QStringLiteral("metadata"));
    meta.setAttribute(QStringLiteral("owner"), LMCScriptsFileDialog::ownerBookmark);
    QDomElement iconElement = doc.createElement(QStringLiteral("bookmark:icon"));
    iconElement.setAttribute(QStringLiteral("name"), icon);
    meta.appendChild(iconElement);
    return meta;
}

QDomElement privateMetadata(QDomDocument &doc, const QString &id, const QDomElement &hidden, bool systemItem) {
    QDomElement meta = doc.createElement(QStringLiteral("metadata"));
    meta.setAttribute(QStringLiteral("owner"), LMCScriptsFileDialog::ownerPrivate);
    meta.appendChild(textElement(doc, QStringLiteral("ID"), id));
    meta.appendChild(hidden);
    meta.appendChild(textElement(doc, QStringLiteral("isSystemItem"), systemItem ? QStringLiteral("true") : QStringLiteral("false")));
    return meta;
}

QDomElement privateMetadata(QDomDocument &doc, const QString &id) {
    return privateMetadata(doc, id, textElement(doc, QStringLiteral("IsHidden"), QStringLiteral("false")), false);
}

QDomElement firstPrivateMetadata(const QDomElement &bm) {
    const QDomNodeList list = bm.elementsByTagName(QStringLiteral("metadata"));
    for(int i = 0; i < list.count(); ++i) {
        const QDomElement m = list.item(i).toElement();
        if(m.attribute(QStringLiteral("owner")) == LMCScriptsFileDialog::ownerPrivate)
            return m;
    }
    return QDomElement();
}

// Folder names may hold control characters that XML cannot: written as they are, they
// would leave a file that no reader takes. The href keeps the name, percent-encoded.
QString xmlSafe(const QString &text) {
    QString out;
    out.reserve(text.size());
    for(qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if(c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const ushort u = c.unicode();
        const bool allowed = (u >= 0x20 || u == 0x09 || u == 0x0a || u == 0x0d) && !c.isSurrogate() && u != 0xfffe && u != 0xffff;
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QDomElement newBookmark(QDomDocument &doc, const QString &path, const QString &title, const QString &icon, const QString &id,
                        bool systemItem) {
    QDomElement bm = doc.createElement(QStringLiteral("bookmark"));
    bm.setAttribute(QStringLiteral("href"), QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
    bm.appendChild(textElement(doc, QStringLiteral("title"), xmlSafe(title)));
    QDomElement info = doc.createElement(QStringLiteral("info"));
    info.appendChild(desktopMetadata(doc, xmlSafe(icon)));
    info.appendChild(privateMetadata(doc, id, textElement(doc, QStringLiteral("IsHidden"), QStringLiteral("false")), systemItem));
    bm.appendChild(info);
    return bm;
}

// Gives a bookmark written elsewhere the id it lacks, adding only the metadata it misses.
void repairId(QDomDocument &doc, QDomElement bm, const QString &id) {
    // an empty ID element takes the id: another one after it would never be read
    QDomElement existing = firstDescendant(bm, QStringLiteral("ID"));
    if(!existing.isNull()) {
        setText(existing, id);
        return;
    }
    QDomElement info = firstDescendant(bm, QStringLiteral("info"));
    if(info.isNull()) {
        info = doc.createElement(QStringLiteral("info"));
        info.appendChild(desktopMetadata(doc, QStringLiteral("folder")));
        info.appendChild(privateMetadata(doc, id));
        bm.appendChild(info);
        return;
    }
    if(firstDescendant(bm, QStringLiteral("metadata")).isNull()) {
        info.appendChild(desktopMetadata(doc, QStringLiteral("folder")));
        info.appendChild(privateMetadata(doc, id));
        return;
    }
    QDomElement priv = firstPrivateMetadata(bm);
    if(!priv.isNull())
        priv.appendChild(textElement(doc, QStringLiteral("ID"), id));
    else
        info.appendChild(privateMetadata(doc, id));
}

QString folderName(const QString &path) { return QFileInfo(QDir::cleanPath(path)).fileName(); }

QString placesFile() { return LMCConfigFiles::get().userPlacesXbelFile(); }

int rootCount(const QDomDocument &doc) { return doc.elementsByTagName(QStringLiteral("xbel")).count(); }

// The declaration written: the file is always written as UTF-8, whatever the one read
// declared (Qt writes UTF-8 under the old declaration, and the next reader garbles it).
QDomProcessingInstruction declaration(QDomDocument &doc, bool standalone) {
    return doc.createProcessingInstruction(QStringLiteral("xml"), standalone ? QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")
                                                                            : QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
}

// Reads a document keeping all it holds, for the file is shared with other programs:
// comments, processing instructions, CDATA, and text that is only spaces, which Qt's
// own parser drops (a title " ", the space between two words of mixed text). Spaces
// between elements that hold no text of their own are layout and go; the writer
// indents anew.
bool parseKeeping(const QByteArray &data, QDomDocument &doc, QString *message, int *line, int *column) {
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    struct Open {
        QDomNode node;
        QList<QDomNode> spaces;
        bool text = false;
        bool other = false;
    };
    QList<Open> open;
    bool standalone = false;
    bool made = false;
    // what comes before the doctype waits for the document, which takes the doctype when made
    QList<std::pair<QString, QString>> early;
    const auto make = [&](const QDomDocumentType &type) {
        doc = type.isNull() ? QDomDocument() : QDomDocument(type);
        doc.appendChild(declaration(doc, standalone));
        for(const auto &[target, value] : early)
            doc.appendChild(target.isNull() ? QDomNode(doc.createComment(value)) : QDomNode(doc.createProcessingInstruction(target, value)));
        made = true;
    };
    const auto append = [&](const QDomNode &node) {
        if(open.isEmpty()) {
            doc.appendChild(node);
        } else {
            open.last().node.appendChild(node);
            open.last().other = true;
        }
    };
    while(!reader.atEnd()) {
        switch(reader.readNext()) {
        case QXmlStreamReader::StartDocument: standalone = reader.isStandaloneDocument(); break;
        case QXmlStreamReader::DTD:
            if(!made)
                make(QDomImplementation().createDocumentType(reader.dtdName().toString(), reader.dtdPublicId().toString(),
                                                             reader.dtdSystemId().toString()));
            break;
        case QXmlStreamReader::StartElement: {
            if(!made)
                make(QDomDocumentType());
            QDomElement e = doc.createElement(reader.qualifiedName().toString());
            for(const QXmlStreamAttribute &a : reader.attributes())
                e.setAttribute(a.qualifiedName().toString(), a.value().toString());
            append(e);
            open.append(Open{e, {}, false, false});
            break;
        }
        case QXmlStreamReader::EndElement: {
            Open done = open.takeLast();
            if(!done.text && done.other)
                for(QDomNode space : done.spaces)
                    done.node.removeChild(space);
            // Qt's writer indents (adds text) at an edge of text content that no text
            // node touches: an empty one there keeps mixed text as it was
            if(done.text) {
                bool text = false;
                for(QDomNode child = done.node.firstChild(); !child.isNull(); child = child.nextSibling()) {
                    const bool isText = child.isText() || child.isCDATASection();
                    if(!isText && !text)
                        done.node.insertBefore(doc.createTextNode(QString()), child);
                    text = isText;
                }
                if(!text)
                    done.node.appendChild(doc.createTextNode(QString()));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            // outside the root only layout can stand
            if(open.isEmpty())
                break;
            if(reader.isCDATA()) {
                open.last().node.appendChild(doc.createCDATASection(reader.text().toString()));
                open.last().text = true;
            } else {
                const QDomNode t = open.last().node.appendChild(doc.createTextNode(reader.text().toString()));
                if(reader.isWhitespace())
                    open.last().spaces.append(t);
                else
                    open.last().text = true;
            }
            break;
        case QXmlStreamReader::Comment:
            if(!made)
                early.append({QString(), reader.text().toString()});
            else
                append(doc.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if(!made)
                early.append({reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString()});
            else
                append(doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                       reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference: append(doc.createEntityReference(reader.name().toString())); break;
        default: break;
        }
    }
    if(reader.hasError()) {
        *message = reader.errorString();
        *line = int(reader.lineNumber());
        *column = int(reader.columnNumber());
        doc.clear();
        return false;
    }
    return true;
}

// The document as written, or why it must not be: a file that this reader would refuse
// (too large, not well-formed) would lock the user out of the bookmarks.
QByteArray serialised(const QDomDocument &doc, QString *problem) {
    QByteArray data = doc.toByteArray(1);
    if(data.size() > LMCScriptsFileDialog::maxPlacesFileBytes) {
        *problem = QStringLiteral("it would be larger than %1 bytes").arg(LMCScriptsFileDialog::maxPlacesFileBytes);
        return QByteArray();
    }
    QXmlStreamReader check(data);
    while(!check.atEnd())
        check.readNext();
    if(check.hasError()) {
        *problem = QStringLiteral("it would not be well-formed: ") + check.errorString();
        return QByteArray();
    }
    return data;
}

// Replaces the file only once all of data is written. Unbuffered, as a buffered save
// file takes a short write (a full disk, a size limit) for success and commits the
// cut file.
bool saveWhole(const QString &path, const QByteArray &data, QString *error) {
    QSaveFile file(path);
    if(!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if(file.write(data) != data.size()) {
        *error = QStringLiteral("the write was cut short");
        file.cancelWriting();
        file.commit();
        return false;
    }
    if(!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

LMCScriptsFileDialog::LMCScriptsFileDialog() {
    // made first, gone last: a count still running at exit reads its suffixes
    LMCImageHandler::get();
    // the counts take turns on one lock: a second thread would only wait
    m_countPool.setMaxThreadCount(1);
}

LMCScriptsFileDialog::~LMCScriptsFileDialog() {
    m_countPool.clear();
    m_countPool.waitForDone();
}

bool LMCScriptsFileDialog::readDocument(QDomDocument &doc, QString *problem) { return readDocument(placesFile(), doc, problem); }

bool LMCScriptsFileDialog::readDocument(const QString &path, QDomDocument &doc, QString *problem) {
    const auto fail = [problem](const QString &why) {
        if(problem != nullptr)
            *problem = why;
        return false;
    };
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open file to read user places. Either file doesn't exist (yet) or cannot be read...";
        return fail(QCoreApplication::translate("filedialog", "it cannot be opened: %1").arg(file.errorString()));
    }
    // at most one byte past the bound: a file growing meanwhile is refused all the same
    const QByteArray data = file.size() > maxPlacesFileBytes ? QByteArray() : file.read(maxPlacesFileBytes + 1);
    if(file.size() > maxPlacesFileBytes || data.size() > maxPlacesFileBytes) {
        qWarning() << "Unable to read user places:" << path << "is larger than" << maxPlacesFileBytes << "bytes";
        return fail(QCoreApplication::translate("filedialog", "it is larger than %1 MB").arg(maxPlacesFileBytes / (1024 * 1024)));
    }
    QString message;
    int line = 0;
    int column = 0;
    if(!parseKeeping(data, doc, &message, &line, &column)) {
        qWarning() << "Unable to read user places. Either file doesn't exist (yet) or cannot be read...";
        qWarning().noquote() << "LMCScriptsFileDialog::readDocument:" << path << "line" << line << "column" << column << "-" << message;
        while(message.endsWith(QLatin1Char('.')))
            message.chop(1);
        return fail(QCoreApplication::translate("filedialog", "it is damaged at line %1, column %2: %3").arg(line).arg(column).arg(message));
    }
    // another document edited as bookmarks would gain a second root and be lost
    if(doc.documentElement().tagName() != QLatin1String("xbel")) {
        qWarning() << "Unable to read user places:" << path << "is not a bookmarks file, its root is"
                   << doc.documentElement().tagName();
        doc.clear();
        return fail(QCoreApplication::translate("filedialog", "it is not a bookmarks file"));
    }
    return true;
}

bool LMCScriptsFileDialog::writeDocument(const QDomDocument &doc) {
    QString error;
    const QByteArray data = serialised(doc, &error);
    if(data.isEmpty() || !saveWhole(placesFile(), data, &error)) {
        qWarning() << "LMCScriptsFileDialog::writeDocument: unable to write" << placesFile() << "-" << error;
        return false;
    }
    return true;
}

QVariantList LMCScriptsFileDialog::getPlaces(bool performEmptyCheck) {

    qDebug() << "args: performEmptyCheck =" << performEmptyCheck;

    if(!QFile::exists(placesFile())) {
        qDebug() << "Loading default user_places.xbel file";
        // the desktop's data folder may not be there yet
        LMCConfigFiles::makePrivateFolder(QFileInfo(placesFile()).absolutePath());
        QString error;
        if(!saveWhole(placesFile(),
                      QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel xmlns:mime=\"") + nsMime.toUtf8() +
                          QByteArray("\" xmlns:bookmark=\"") + nsBookmark.toUtf8() + QByteArray("\">\n</xbel>"),
                      &error))
            qWarning() << "LMCScriptsFileDialog::getPlaces: unable to write" << placesFile() << "-" << error;
    }
    migrateLegacyPlaces();

    m_placesNotice.clear();
    QDomDocument doc;
    QString problem;
    if(!readDocument(doc, &problem)) {
        // no default entries either: they would be written over the user's bookmarks
        m_placesNotice = QCoreApplication::translate("filedialog", "The bookmarks file cannot be read, %1. It is left as it is: %2")
                             .arg(problem, QDir::toNativeSeparators(placesFile()));
        return QVariantList();
    }

    const QString homeName = QStandardPaths::displayName(QStandardPaths::HomeLocation);
    QSet<QString> taken = asSet(countedIds(doc));
    const qint64 idNumber = QDateTime::currentSecsSinceEpoch();
    int idFrom = 0;
    bool changed = false;
    int fileBookmarks = 0;
    int tooLong = 0;
    bool titleCut = false;
    QVariantList ret;
    for(const QDomElement &bm : bookmarksOf(doc)) {
        if(hrefTooLong(bm)) {
            ++tooLong;
            continue;
        }
        if(!isFileBookmark(bm))
            continue;
        // the rest is kept in the file and counted, but neither listed nor repaired
        if(++fileBookmarks > maxPlacesListed)
            continue;
        QString title = textOfFirst(bm, QStringLiteral("title"));
        QString icon = firstDescendant(bm, QStringLiteral("bookmark:icon")).attribute(QStringLiteral("name"));
        QString id = idOf(bm);
        const QString hidden = textOfFirst(bm, QStringLiteral("IsHidden"), QStringLiteral("false"));
        if(id.isEmpty()) {
            // ids made here join the list at once: two bookmarks repaired together
            // must not share one
            id = makeId(idNumber, taken, &idFrom);
            taken.insert(id);
            repairId(doc, bm, id);
            changed = true;
        }
        // a home entry whose icon name was stored as a flag
        if(icon == QLatin1String("true") && (title == QLatin1String("Home") || title == homeName))
            icon = QStringLiteral("user-home");
        if(title.size() > maxPlacesTitleLength) {
            // shortened for the panel only: the file keeps the whole title
            title = title.left(maxPlacesTitleLength) + QChar(0x2026);
            titleCut = true;
        }
        ret << title << folderOf(bm) << icon.left(maxPlacesTitleLength) << id << hidden;
    }

    if(changed)
        writeDocument(doc);

    QStringList notices;
    if(fileBookmarks > maxPlacesListed)
        notices << QCoreApplication::translate("filedialog", "Only the first %1 of %2 bookmarks are shown.")
                       .arg(QLocale().toString(maxPlacesListed), QLocale().toString(fileBookmarks));
    if(tooLong > 0)
        notices << QCoreApplication::translate("filedialog", "%1 bookmarks with an address longer than %2 characters are left out.")
                       .arg(tooLong)
                       .arg(maxPlacesHrefLength);
    if(titleCut)
        notices << QCoreApplication::translate("filedialog", "Titles longer than %1 characters are shown shortened.").arg(maxPlacesTitleLength);
    if(!notices.isEmpty()) {
        qWarning().noquote() << "LMCScriptsFileDialog::getPlaces:" << placesFile() << "-" << notices.join(QLatin1Char(' '));
        m_placesNotice = notices.join(QLatin1Char('\n'));
    }

    if(ret.isEmpty() && performEmptyCheck) {
        struct Standard {
            QStandardPaths::StandardLocation location;
            const char *title;
            const char *icon;
        };
        static const Standard standard[] = {{QStandardPaths::HomeLocation, "Home", "user-home"},
                                            {QStandardPaths::DesktopLocation, "Desktop", "user-desktop"},
                                            {QStandardPaths::PicturesLocation, "Pictures", "folder-documents"},
                                            {QStandardPaths::DownloadLocation, "Downloads", "folder-downloads"}};
        for(const Standard &s : standard) {
            QString title = QStandardPaths::displayName(s.location);
            if(title.isEmpty())
                title = QLatin1String(s.title);
            addPlacesEntry(QStandardPaths::writableLocation(s.location), 0, title, QLatin1String(s.icon), true);
        }
        return getPlaces(false);
    }

    return ret;
}

void LMCScriptsFileDialog::addPlacesEntry(QString path, int pos, QString titlestring, QString icon, bool isSystemItem) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: pos =" << pos;
    qDebug() << "args: titlestring =" << titlestring;
    qDebug() << "args: icon =" << icon;
    qDebug() << "args: isSystemItem =" << isSystemItem;

    QDomDocument doc;
    if(!readDocument(doc))
        return;

    const QStringList ids = countedIds(doc);
    const QString id = makeId(QDateTime::currentMSecsSinceEpoch(), asSet(ids));

    QDomElement root = doc.elementsByTagName(QStringLiteral("xbel")).item(0).toElement();
    if(root.isNull()) {
        root = doc.createElement(QStringLiteral("xbel"));
        root.setAttribute(QStringLiteral("xmlns:bookmark"), nsBookmark);
        root.setAttribute(QStringLiteral("xmlns:kdepriv"), nsPrivate);
        root.setAttribute(QStringLiteral("xmlns:mime"), nsMime);
        doc.appendChild(root);
    }

    if(ids.isEmpty()) {
        const QString title = titlestring.isEmpty() ? folderName(path) : titlestring;
        root.appendChild(newBookmark(doc, path, title, icon, id, isSystemItem));
    } else {
        // a row past the end appends after the last bookmark
        const int index = qBound(0, pos - 2, int(ids.size()) - 1);
        const QString anchorId = ids.at(index);
        const QDomElement anchor = anchorId.isEmpty() ? bookmarksOf(doc).value(0) : findById(doc, anchorId);
        if(!anchor.isNull() && anchor.parentNode() == root)
            root.insertAfter(newBookmark(doc, path, folderName(path), icon, id, false), anchor);
    }

    writeDocument(doc);
}

void LMCScriptsFileDialog::deletePlacesEntry(QString id) {

    qDebug() << "args: id =" << id;

    QDomDocument doc;
    if(!readDocument(doc))
        return;

    const QDomElement bm = findById(doc, id);
    if(!bm.isNull()) {
        const int roots = rootCount(doc);
        if(roots != 1) {
            qWarning() << "ERROR: Expected exactly 1 xbel tag, but found" << roots;
            return;
        }
        doc.elementsByTagName(QStringLiteral("xbel")).item(0).removeChild(bm);
    }

    writeDocument(doc);
}

void LMCScriptsFileDialog::hidePlacesEntry(QString id, bool hidden) {

    qDebug() << "args: id =" << id;
    qDebug() << "args: hidden =" << hidden;

    QDomDocument doc;
    if(!readDocument(doc))
        return;

    const QString value = hidden ? QStringLiteral("true") : QStringLiteral("false");
    QSet<QString> taken = asSet(countedIds(doc));
    for(QDomElement bm : bookmarksOf(doc)) {
        if(idOf(bm) != id)
            continue;
        QDomElement flag = firstDescendant(bm, QStringLiteral("IsHidden"));
        if(!flag.isNull()) {
            // an empty flag is set too: left empty the entry could never be hidden
            setText(flag, value);
            continue;
        }
        flag = textElement(doc, QStringLiteral("IsHidden"), value);
        QDomElement priv = firstPrivateMetadata(bm);
        if(!priv.isNull()) {
            priv.appendChild(flag);
            continue;
        }
        const QString newId = makeId(QDateTime::currentSecsSinceEpoch(), taken);
        taken.insert(newId);
        QDomElement info = firstDescendant(bm, QStringLiteral("info"));
        if(info.isNull()) {
            info = doc.createElement(QStringLiteral("info"));
            bm.appendChild(info);
        }
        info.appendChild(privateMetadata(doc, newId, flag, false));
    }

    writeDocument(doc);
}

void LMCScriptsFileDialog::movePlacesEntry(QString id, bool moveDown, int howmany) {

    qDebug() << "args: id =" << id;
    qDebug() << "args: moveDown =" << moveDown;
    qDebug() << "args: howmany =" << howmany;

    QDomDocument doc;
    if(!readDocument(doc))
        return;

    const QStringList ids = countedIds(doc);
    const int n = int(ids.size());
    const int k = int(ids.indexOf(id));

    QDomElement moved = findById(doc, id);
    if(!moved.isNull()) {
        int target = -1;
        bool before = false;
        if(moveDown) {
            target = qMin(n - 1, k + howmany);
        } else {
            const int c = k - howmany - 1;
            target = qMax(c, 0);
            before = c < 0;
        }
        const QDomElement targetElement = (target >= 0 && target < n) ? findById(doc, ids.at(target)) : QDomElement();
        if(!targetElement.isNull()) {
            const int roots = rootCount(doc);
            if(roots != 1) {
                qWarning() << "ERROR: Expected exactly 1 xbel tag, but found" << roots;
                return;
            }
            QDomElement root = doc.elementsByTagName(QStringLiteral("xbel")).item(0).toElement();
            if(targetElement != moved && targetElement.parentNode() == root) {
                // a bookmark inside a folder leaves it for its place beside the target
                moved.parentNode().removeChild(moved);
                if(before)
                    root.insertBefore(moved, targetElement);
                else
                    root.insertAfter(moved, targetElement);
            }
        }
    }

    writeDocument(doc);
}

QString LMCScriptsFileDialog::legacyMigratedMarker() { return LMCConfigFiles::get().legacyUserPlacesXbelFile() + QStringLiteral(".migrated"); }

bool LMCScriptsFileDialog::migrateLegacyPlaces() {
    const QString legacy = LMCConfigFiles::get().legacyUserPlacesXbelFile();
    const QString marker = legacyMigratedMarker();
    if(QDir::cleanPath(legacy) == QDir::cleanPath(placesFile()) || !QFileInfo(legacy).isFile() || QFileInfo::exists(marker))
        return false;

    // a file that cannot be read now is tried again at the next listing
    QDomDocument old;
    QString problem;
    if(!readDocument(legacy, old, &problem)) {
        qWarning().noquote() << "LMCScriptsFileDialog::migrateLegacyPlaces: the bookmarks of" << legacy << "are not taken over -" << problem;
        return false;
    }
    QList<QDomElement> wanted;
    for(const QDomElement &bm : bookmarksOf(old))
        if(isFileBookmark(bm))
            wanted << bm;

    int added = 0;
    if(!wanted.isEmpty()) {
        QDomDocument doc;
        if(!readDocument(doc, &problem)) {
            qWarning().noquote() << "LMCScriptsFileDialog::migrateLegacyPlaces: the bookmarks of" << legacy << "are not taken over -" << problem;
            return false;
        }
        // a folder the shared file has already is not added twice
        QSet<QString> present;
        for(const QDomElement &bm : bookmarksOf(doc))
            if(isFileBookmark(bm))
                present.insert(QDir::cleanPath(folderOf(bm)));
        QSet<QString> taken = asSet(countedIds(doc));
        const qint64 idNumber = QDateTime::currentSecsSinceEpoch();
        int idFrom = 0;
        QDomElement root = doc.documentElement();
        for(const QDomElement &bm : wanted) {
            if(present.contains(QDir::cleanPath(folderOf(bm))))
                continue;
            QDomElement copy = doc.importNode(bm, true).toElement();
            // ids are the panel's handle on an entry: one already in use is replaced
            const QString id = idOf(copy);
            if(!id.isEmpty() && taken.contains(id)) {
                const QString fresh = makeId(idNumber, taken, &idFrom);
                setText(firstDescendant(copy, QStringLiteral("ID")), fresh);
                taken.insert(fresh);
            } else if(!id.isEmpty()) {
                taken.insert(id);
            }
            root.appendChild(copy);
            ++added;
        }
        if(added > 0 && !writeDocument(doc))
            return false;
    }

    // the old file stays, it is the user's; the marker keeps entries deleted later from coming back
    QString error;
    if(!saveWhole(marker, placesFile().toUtf8() + '\n', &error))
        qWarning() << "LMCScriptsFileDialog::migrateLegacyPlaces: unable to write" << marker << "-" << error;
    qDebug().noquote() << "took over" << added << "of" << wanted.size() << "bookmarks of" << legacy << "into" << placesFile();
    return added > 0;
}

QString LMCScriptsFileDialog::getUniquePlacesId() {
    QDomDocument doc;
    if(!readDocument(doc))
        return QString();
    return makeId(QDateTime::currentSecsSinceEpoch(), asSet(countedIds(doc)));
}

QString LMCScriptsFileDialog::getLastLocation() {
    QFile file(LMCConfigFiles::get().fileDialogLastLocationFile());
    if(!file.open(QIODevice::ReadOnly))
        return QString();
    const QString folder = QString::fromUtf8(file.readAll()).trimmed();
    return (!folder.isEmpty() && QFileInfo(folder).isDir()) ? folder : QString();
}

void LMCScriptsFileDialog::setLastLocation(QString fname) {
    qDebug() << "args: fname =" << fname;
    storeLastLocation(fname);
}

bool LMCScriptsFileDialog::storeLastLocation(const QString &folder) {
    QString error;
    if(saveWhole(LMCConfigFiles::get().fileDialogLastLocationFile(), folder.toUtf8(), &error))
        return true;
    qWarning() << "LMCScriptsFileDialog::storeLastLocation: unable to write" << LMCConfigFiles::get().fileDialogLastLocationFile() << "-"
               << error;
    return false;
}

bool LMCScriptsFileDialog::isTemporaryVolume(const QByteArray &fileSystemType) {
    const QByteArray lower = fileSystemType.toLower();
    return lower == "tmpfs" || lower == "squashfs" || (lower.startsWith("fuse") && fileSystemType.endsWith("AppImage"));
}

QVariantList LMCScriptsFileDialog::getDevices() {
    return getDevices(LMCSettingsCPP::get().getFiledialogDevicesShowTmpfs());
}

QVariantList LMCScriptsFileDialog::getDevices(bool showTemporary) {
    QVariantList ret;
    for(const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if(!volume.isValid())
            continue;
        const QByteArray fs = volume.fileSystemType();
        if(!showTemporary && isTemporaryVolume(fs))
            continue;
        QString name = volume.name();
        if(name.isEmpty())
            name = QDir::toNativeSeparators(volume.rootPath());
        ret << name << qint64(volume.bytesTotal()) << QString::fromUtf8(fs) << volume.rootPath();
    }
    return ret;
}

QString LMCScriptsFileDialog::uriList(const QStringList &paths) {
    QStringList lines;
    lines.reserve(paths.size());
    for(const QString &path : paths)
        if(!path.isEmpty())
            lines << QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    return lines.join(QStringLiteral("\r\n"));
}

QString LMCScriptsFileDialog::getSiblingFolder(QString currentFolder, int direction) {

    qDebug() << "args: currentFolder =" << currentFolder;
    qDebug() << "args: direction =" << direction;

    QFileInfo info(currentFolder);
    const QString folder = QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
    const QFileInfo folderInfo(folder);
    const QString name = folderInfo.fileName();
    const QDir parent(folderInfo.absolutePath());
    const QStringList siblings = parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    qDebug() << folder << siblings << QStringLiteral("//") + name;

    const int index = name.isEmpty() ? -1 : int(siblings.indexOf(name));
    if(index < 0) {
        qWarning() << "Current folder not found... not sure what to do.";
        return QString();
    }
    int sibling = -1;
    if(direction == -1)
        sibling = index - 1;
    else if(direction == 1)
        sibling = index + 1;
    if(sibling < 0 || sibling >= siblings.size())
        return QString();
    // filePath keeps the root's children free of a doubled slash
    return parent.filePath(siblings.at(sibling));
}

int LMCScriptsFileDialog::getNumberOfFilesInFolder(QString path) {

    // milliseconds: a folder changed twice within a second gets a new count
    const QString key = path + QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);

    QMutexLocker lock(&folderCountMutex);
    const auto cached = folderCountCache.constFind(key);
    if(cached != folderCountCache.constEnd())
        return cached.value();

    // a copy, taken under the image handler's lock
    const QSet<QString> suffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));
    int count = 0;
    // files only, hidden ones left out; a name counts when the text after any of its
    // dots is an enabled suffix, as "*.<suffix>" would match it ignoring case
    QDirIterator it(path, QDir::Files);
    while(it.hasNext()) {
        it.next();
        const QString name = it.fileName().toLower();
        for(qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0; dot = name.indexOf(QLatin1Char('.'), dot + 1)) {
            if(suffixes.contains(name.mid(dot + 1))) {
                ++count;
                break;
            }
        }
    }
    folderCountCache.insert(key, count);
    return count;
}
