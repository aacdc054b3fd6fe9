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
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <sys/stat.h>

const QString LMCScriptsFileDialog::nsMime = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString LMCScriptsFileDialog::nsBookmark = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString LMCScriptsFileDialog::nsPrivate = QStringLiteral("http://www.kde.org/kdepriv");
const QString LMCScriptsFileDialog::ownerBookmark = QStringLiteral("http://freedesktop.org");
const QString LMCScriptsFileDialog::ownerPrivate = QStringLiteral("http://www.kde.org");

// Where an element stands in the text: its start tag from open to openEnd, its end tag
// from close to end; an empty element written "<x/>" has close == end == openEnd.
struct Span {
    qsizetype open = -1;
    qsizetype openEnd = -1;
    qsizetype close = -1;
    qsizetype end = -1;
    bool valid() const { return open >= 0 && end >= openEnd; }
    bool empty() const { return end == openEnd; }
};

struct LMCScriptsFileDialog::Source {
    // a byte-order mark, written back as it was
    QByteArray bom;
    QString text;
    // read in another encoding than UTF-8: written as UTF-8 under a declaration that says so
    bool recode = false;
    QDomDocument doc;
    // every element in document order, and where it stands in text
    QList<QDomElement> elements;
    QList<Span> spans;
    Span spanOf(const QDomElement &e) const {
        const qsizetype i = elements.indexOf(e);
        return i < 0 ? Span() : spans.at(i);
    }
};

// replaces removed characters at `at` with inserted
struct LMCScriptsFileDialog::Edit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QString inserted;
};

namespace {

using Source = LMCScriptsFileDialog::Source;
using Edit = LMCScriptsFileDialog::Edit;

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

// all bookmarks at any depth, in document order
QList<QDomElement> bookmarksOf(const QDomDocument &doc) {
    QList<QDomElement> ret;
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("bookmark"));
    for(int i = 0; i < list.count(); ++i)
        ret << list.item(i).toElement();
    return ret;
}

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

QDomElement findById(const QList<std::pair<QDomElement, QString>> &counted, const QString &id) {
    for(const auto &[bm, bmId] : counted)
        if(bmId == id)
            return bm;
    return QDomElement();
}

QStringList idsOf(const QList<std::pair<QDomElement, QString>> &counted) {
    QStringList ids;
    ids.reserve(counted.size());
    for(const auto &entry : counted)
        ids << entry.second;
    return ids;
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

QDomElement privateMetadata(QDomDocument &doc, const QString &id, const QString &hidden, bool systemItem) {
    QDomElement meta = doc.createElement(QStringLiteral("metadata"));
    meta.setAttribute(QStringLiteral("owner"), LMCScriptsFileDialog::ownerPrivate);
    meta.appendChild(textElement(doc, QStringLiteral("ID"), id));
    meta.appendChild(textElement(doc, QStringLiteral("IsHidden"), hidden));
    meta.appendChild(textElement(doc, QStringLiteral("isSystemItem"), systemItem ? QStringLiteral("true") : QStringLiteral("false")));
    return meta;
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
    info.appendChild(privateMetadata(doc, id, QStringLiteral("false"), systemItem));
    bm.appendChild(info);
    return bm;
}

// an element made here as text on one line, for splicing into the file
QString markup(const QDomNode &node) {
    QString out;
    QTextStream stream(&out);
    node.save(stream, -1);
    stream.flush();
    return out;
}

QString folderName(const QString &path) { return QFileInfo(QDir::cleanPath(path)).fileName(); }

QString placesFile() { return LMCConfigFiles::get().userPlacesXbelFile(); }

int rootCount(const QDomDocument &doc) { return doc.elementsByTagName(QStringLiteral("xbel")).count(); }

bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// The line break and indent that stand before pos (without blank lines above it), so
// that an element added beside another is laid out as that one; empty when it shares
// its line.
QString indentBefore(const QString &text, qsizetype pos) {
    qsizetype from = pos;
    while(from > 0 && isSpace(text.at(from - 1)))
        --from;
    const QString space = text.mid(from, pos - from);
    qsizetype br = space.lastIndexOf(QLatin1Char('\n'));
    if(br < 0)
        return space;
    if(br > 0 && space.at(br - 1) == QLatin1Char('\r'))
        --br;
    return space.mid(br);
}

// markup added after an element, each piece on a line of its own as the element stands
Edit insertAfter(const Source &src, const QDomElement &e, const QStringList &pieces) {
    const Span s = src.spanOf(e);
    const QString indent = indentBefore(src.text, s.open);
    QString text;
    for(const QString &piece : pieces)
        text += indent + piece;
    return Edit{s.end, 0, text};
}

// markup added as the last content of an element, laid out as its last child; one
// written "<x/>" is opened
Edit appendInside(const Source &src, const QDomElement &e, const QString &content) {
    const QDomElement last = e.lastChildElement();
    if(!last.isNull() && last.nextSibling().isNull())
        return insertAfter(src, last, {content});
    const Span s = src.spanOf(e);
    if(s.empty())
        return Edit{s.openEnd - 2, 2, QLatin1Char('>') + content + QStringLiteral("</") + e.tagName() + QLatin1Char('>')};
    return Edit{s.close, 0, content};
}

// markup added as the last children of the root
Edit appendToRoot(const Source &src, const QStringList &pieces) {
    const QDomElement root = src.doc.documentElement();
    const QDomElement last = root.lastChildElement();
    if(!last.isNull())
        return insertAfter(src, last, pieces);
    const Span s = src.spanOf(root);
    const QString closing = s.empty() ? QString() : indentBefore(src.text, s.close);
    const QString indent = closing.isEmpty() ? QStringLiteral("\n ") : closing + QLatin1Char(' ');
    QString text;
    for(const QString &piece : pieces)
        text += indent + piece;
    if(s.empty())
        return appendInside(src, root, text + QLatin1Char('\n'));
    return Edit{s.close - closing.size(), 0, text};
}

// an element and the line break and indent before it
Edit removal(const Source &src, const QDomElement &e) {
    const Span s = src.spanOf(e);
    const qsizetype indent = indentBefore(src.text, s.open).size();
    return Edit{s.open - indent, s.end - s.open + indent, QString()};
}

// Reads a document keeping all it holds, and where each element stands in the text:
// comments, processing instructions, CDATA, and text that is only spaces, which Qt's
// own parser drops (a title " ", the space between two words of mixed text). Spaces
// between elements that hold no text of their own are layout and go.
bool parseKeeping(Source &src, QString *message, int *line, int *column) {
    QDomDocument &doc = src.doc;
    const QString &text = src.text;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    struct Open {
        QDomNode node;
        qsizetype index = -1;
        QList<QDomNode> spaces;
        bool text = false;
        bool other = false;
    };
    QList<Open> open;
    bool made = false;
    // what comes before the doctype waits for the document, which takes the doctype when made
    QList<std::pair<QString, QString>> early;
    const auto make = [&](const QDomDocumentType &type) {
        doc = type.isNull() ? QDomDocument() : QDomDocument(type);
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
            // the start tag ends at the offset; "<" stands in no attribute value
            const qsizetype openEnd = reader.characterOffset();
            src.elements << e;
            src.spans << Span{text.lastIndexOf(QLatin1Char('<'), openEnd - 1), openEnd, -1, -1};
            open.append(Open{e, src.spans.size() - 1, {}, false, false});
            break;
        }
        case QXmlStreamReader::EndElement: {
            Open done = open.takeLast();
            Span &span = src.spans[done.index];
            span.end = reader.characterOffset();
            span.close = span.end == span.openEnd ? span.end : text.lastIndexOf(QLatin1Char('<'), span.end - 1);
            if(!done.text && done.other)
                for(QDomNode space : done.spaces)
                    done.node.removeChild(space);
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
        src.elements.clear();
        src.spans.clear();
        return false;
    }
    return true;
}

// The text of the file as its declaration (or byte-order mark) says; false with the
// place of the first fault when it is not in that encoding.
bool decode(const QByteArray &data, Source &src, QString *message, int *line, int *column) {
    QByteArray body = data;
    if(data.startsWith("\xef\xbb\xbf")) {
        src.bom = data.left(3);
        body = data.mid(3);
    }
    QByteArray name = "UTF-8";
    if(src.bom.isEmpty() && (data.startsWith("\xff\xfe") || data.startsWith("\xfe\xff"))) {
        name = "UTF-16";
    } else {
        static const QRegularExpression declared(QStringLiteral("^\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
        const QString named = declared.match(QString::fromLatin1(body.left(200))).captured(1);
        if(!named.isEmpty())
            name = named.toLatin1();
    }
    QStringDecoder decoder(name.constData());
    if(!decoder.isValid()) {
        *message = QStringLiteral("the encoding %1 is not known").arg(QString::fromLatin1(name));
        *line = 1;
        *column = 1;
        return false;
    }
    // written back as UTF-8 whatever it was, so the declaration must say so
    const QByteArray lower = name.toLower();
    src.recode = lower != "utf-8" && lower != "utf8";
    src.text = decoder(body);
    if(decoder.hasError()) {
        // the reader says where
        QXmlStreamReader reader(data);
        while(!reader.atEnd())
            reader.readNext();
        *message = reader.hasError() ? reader.errorString() : QStringLiteral("Encountered incorrectly encoded content.");
        *line = int(reader.lineNumber());
        *column = int(reader.columnNumber());
        return false;
    }
    return true;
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

// the root's start tag lacks the declaration of prefix, which the text uses
bool undeclared(const Source &src, const QString &text, const QString &prefix) {
    if(!text.contains(QLatin1Char('<') + prefix + QLatin1Char(':')))
        return false;
    const Span root = src.spanOf(src.doc.documentElement());
    const QRegularExpression declaration(QStringLiteral("\\sxmlns:") + prefix + QStringLiteral("\\s*="));
    return !declaration.match(src.text.mid(root.open, root.openEnd - root.open)).hasMatch();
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

bool LMCScriptsFileDialog::readSource(Source &src, QString *problem) { return readSource(placesFile(), src, problem); }

bool LMCScriptsFileDialog::readSource(const QString &path, Source &src, QString *problem) {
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
    if(!decode(data, src, &message, &line, &column) || !parseKeeping(src, &message, &line, &column)) {
        qWarning() << "Unable to read user places. Either file doesn't exist (yet) or cannot be read...";
        qWarning().noquote() << "LMCScriptsFileDialog::readSource:" << path << "line" << line << "column" << column << "-" << message;
        while(message.endsWith(QLatin1Char('.')))
            message.chop(1);
        return fail(QCoreApplication::translate("filedialog", "it is damaged at line %1, column %2: %3").arg(line).arg(column).arg(message));
    }
    // another document edited as bookmarks would gain a second root and be lost
    if(src.doc.documentElement().tagName() != QLatin1String("xbel")) {
        qWarning() << "Unable to read user places:" << path << "is not a bookmarks file, its root is"
                   << src.doc.documentElement().tagName();
        src.doc.clear();
        return fail(QCoreApplication::translate("filedialog", "it is not a bookmarks file"));
    }
    return true;
}

bool LMCScriptsFileDialog::writeEdits(const Source &src, QList<Edit> edits) {
    if(edits.isEmpty())
        return true;

    // what the edits add may use a prefix that the file never declared: declared on
    // the root, so that every reader takes the file
    QString added;
    for(const Edit &e : std::as_const(edits))
        added += e.inserted;
    const Span root = src.spanOf(src.doc.documentElement());
    for(const auto &[prefix, uri] : {std::pair{QStringLiteral("bookmark"), nsBookmark}, std::pair{QStringLiteral("mime"), nsMime}})
        if(undeclared(src, src.text + added, prefix))
            edits << Edit{root.openEnd - (root.empty() ? 2 : 1), 0, QStringLiteral(" xmlns:%1=\"%2\"").arg(prefix, uri)};

    // from the end, so that every place stays where it was read; at one place the
    // removal goes before what is inserted there
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.at != b.at ? a.at > b.at : a.removed > b.removed;
    });
    QString text = src.text;
    for(const Edit &e : std::as_const(edits))
        text.replace(e.at, e.removed, e.inserted);
    if(src.recode) {
        static const QRegularExpression encoding(QStringLiteral("^(\\s*<\\?xml[^>]*?encoding\\s*=\\s*)([\"'])[A-Za-z0-9._-]+\\2"));
        text.replace(encoding, QStringLiteral("\\1\"UTF-8\""));
    }

    // a file that this reader would refuse (too large, not well-formed) would lock the
    // user out of the bookmarks
    QString error;
    const QByteArray data = src.bom + text.toUtf8();
    Source check;
    check.text = text;
    QString message;
    int line = 0;
    int column = 0;
    if(data.size() > maxPlacesFileBytes)
        error = QStringLiteral("it would be larger than %1 bytes").arg(maxPlacesFileBytes);
    else if(!parseKeeping(check, &message, &line, &column))
        error = QStringLiteral("it would not be well-formed: ") + message;
    if(!error.isEmpty() || !saveWhole(placesFile(), data, &error)) {
        qWarning() << "LMCScriptsFileDialog::writeEdits: unable to write" << placesFile() << "-" << error;
        m_writeProblem = QCoreApplication::translate("filedialog", "The change could not be stored, %1. The bookmarks file is left as it is: %2")
                             .arg(error, QDir::toNativeSeparators(placesFile()));
        return false;
    }
    return true;
}

QList<std::pair<QDomElement, QString>> LMCScriptsFileDialog::countedWithIds(const QDomDocument &doc) {
    const QList<QDomElement> all = bookmarksOf(doc);
    QSet<QString> taken;
    for(const QDomElement &bm : all) {
        const QString id = idOf(bm);
        if(!id.isEmpty())
            taken.insert(id);
    }
    const qint64 idNumber = QDateTime::currentSecsSinceEpoch();
    int idFrom = 0;
    QHash<QString, int> seen;
    QList<std::pair<QDomElement, QString>> ret;
    for(const QDomElement &bm : all) {
        if(!isFileBookmark(bm) && !isTrashBookmark(bm))
            continue;
        QString id = idOf(bm);
        if(id.isEmpty()) {
            // the same bookmark gets the same id at every listing of this session;
            // one that a file id has taken meanwhile is made anew
            const QString href = bm.attribute(QStringLiteral("href"));
            const QString key = href + QLatin1Char('\n') + QString::number(seen[href]++);
            id = m_sessionIds.value(key);
            if(id.isEmpty() || taken.contains(id)) {
                id = makeId(idNumber, taken, &idFrom);
                m_sessionIds.insert(key, id);
            }
            taken.insert(id);
        }
        ret.append({bm, id});
    }
    return ret;
}

QByteArray LMCScriptsFileDialog::placesStamp() const {
    struct stat st;
    if(::stat(QFile::encodeName(placesFile()).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_ino)) + '/' + QByteArray::number(qlonglong(st.st_size)) + '/' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

void LMCScriptsFileDialog::watchPlacesFile() {
    QCoreApplication *app = QCoreApplication::instance();
    m_listedStamp = placesStamp();
    if(m_watcher != nullptr || app == nullptr || QThread::currentThread() != app->thread())
        return;
    // Writers replace the file by a rename, which ends the watch of the file: the
    // folder's watch sees the new one, and the file is watched again. Changes close
    // together are taken as one; a change of another file in the folder is none.
    m_watcher = new QFileSystemWatcher(app);
    QFileSystemWatcher *watcher = m_watcher;
    const auto watch = [watcher]() {
        const QString file = placesFile();
        const QString folder = QFileInfo(file).absolutePath();
        if(!watcher->files().contains(file) && QFileInfo::exists(file))
            watcher->addPath(file);
        if(!watcher->directories().contains(folder) && QFileInfo(folder).isDir())
            watcher->addPath(folder);
    };
    auto *settle = new QTimer(watcher);
    settle->setSingleShot(true);
    settle->setInterval(100);
    const auto changed = [watch, settle]() {
        watch();
        settle->start();
    };
    connect(watcher, &QFileSystemWatcher::fileChanged, settle, changed);
    connect(watcher, &QFileSystemWatcher::directoryChanged, settle, changed);
    connect(settle, &QTimer::timeout, watcher, [this]() {
        const QByteArray stamp = placesStamp();
        if(stamp == m_listedStamp)
            return;
        m_listedStamp = stamp;
        Q_EMIT placesFileChanged();
    });
    watch();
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

    // read from here on: a change on disk after this is told
    watchPlacesFile();

    QStringList notices;
    if(!m_writeProblem.isEmpty())
        notices << m_writeProblem;
    m_writeProblem.clear();
    m_placesNotice.clear();
    Source src;
    QString problem;
    if(!readSource(src, &problem)) {
        // no default entries either: they would be written over the user's bookmarks
        m_placesNotice = QCoreApplication::translate("filedialog", "The bookmarks file cannot be read, %1. It is left as it is: %2")
                             .arg(problem, QDir::toNativeSeparators(placesFile()));
        return QVariantList();
    }

    const QString homeName = QStandardPaths::displayName(QStandardPaths::HomeLocation);
    int fileBookmarks = 0;
    int tooLong = 0;
    bool titleCut = false;
    QVariantList ret;
    for(const QDomElement &bm : bookmarksOf(src.doc))
        if(hrefTooLong(bm))
            ++tooLong;
    for(const auto &[bm, id] : countedWithIds(src.doc)) {
        if(!isFileBookmark(bm))
            continue;
        // the rest is kept in the file and counted, but not listed
        if(++fileBookmarks > maxPlacesListed)
            continue;
        QString title = textOfFirst(bm, QStringLiteral("title"));
        QString icon = firstDescendant(bm, QStringLiteral("bookmark:icon")).attribute(QStringLiteral("name"));
        const QString hidden = textOfFirst(bm, QStringLiteral("IsHidden"), QStringLiteral("false"));
        // a home entry whose icon name was stored as a flag
        if(icon == QLatin1String("true") && (title == QLatin1String("Home") || title == homeName))
            icon = QStringLiteral("user-home");
        // every entry is a folder: one without an icon of its own is shown as one
        if(icon.trimmed().isEmpty())
            icon = QStringLiteral("folder");
        if(title.size() > maxPlacesTitleLength) {
            // shortened for the panel only: the file keeps the whole title
            title = title.left(maxPlacesTitleLength) + QChar(0x2026);
            titleCut = true;
        }
        ret << title << folderOf(bm) << icon.left(maxPlacesTitleLength) << id << hidden;
    }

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
        // the first, home, is named in the user's language when it is made (Qt's own name
        // stays English without Qt's catalogues, which the program does not load); the
        // others take their folders' names, which the desktop gives in that language
        static const Standard standard[] = {{QStandardPaths::HomeLocation, QT_TRANSLATE_NOOP("filedialog", "Home"), "user-home"},
                                            {QStandardPaths::DesktopLocation, nullptr, "user-desktop"},
                                            {QStandardPaths::PicturesLocation, nullptr, "folder-documents"},
                                            {QStandardPaths::DownloadLocation, nullptr, "folder-downloads"}};
        for(const Standard &s : standard) {
            const QString title = s.title != nullptr ? QCoreApplication::translate("filedialog", s.title) : QString();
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

    Source src;
    if(!readSource(src))
        return;

    const QList<std::pair<QDomElement, QString>> counted = countedWithIds(src.doc);
    const QString id = makeId(QDateTime::currentMSecsSinceEpoch(), asSet(idsOf(counted)));
    const QDomElement root = src.doc.documentElement();

    QList<Edit> edits;
    if(counted.isEmpty()) {
        const QString title = titlestring.isEmpty() ? folderName(path) : titlestring;
        edits << appendToRoot(src, {markup(newBookmark(src.doc, path, title, icon, id, isSystemItem))});
    } else {
        // a row past the end appends after the last bookmark; one inside a folder is
        // followed after the folder, where the new entry stays within reach of the panel
        const int index = qBound(0, pos - 2, int(counted.size()) - 1);
        QDomElement anchor = counted.at(index).first;
        while(!anchor.isNull() && anchor.parentNode() != root)
            anchor = anchor.parentNode().toElement();
        if(!anchor.isNull())
            edits << insertAfter(src, anchor, {markup(newBookmark(src.doc, path, folderName(path), icon, id, false))});
    }

    writeEdits(src, edits);
}

void LMCScriptsFileDialog::deletePlacesEntry(QString id) {

    qDebug() << "args: id =" << id;

    Source src;
    if(!readSource(src))
        return;

    const QDomElement bm = findById(countedWithIds(src.doc), id);
    if(bm.isNull())
        return;
    const int roots = rootCount(src.doc);
    if(roots != 1) {
        qWarning() << "ERROR: Expected exactly 1 xbel tag, but found" << roots;
        return;
    }
    if(bm.parentNode() == src.doc.documentElement())
        writeEdits(src, {removal(src, bm)});
}

void LMCScriptsFileDialog::hidePlacesEntry(QString id, bool hidden) {

    qDebug() << "args: id =" << id;
    qDebug() << "args: hidden =" << hidden;

    Source src;
    if(!readSource(src))
        return;

    const QString value = hidden ? QStringLiteral("true") : QStringLiteral("false");
    QList<Edit> edits;
    for(const auto &[bm, bmId] : countedWithIds(src.doc)) {
        if(bmId != id)
            continue;
        // only what the flag needs is added: the bookmark of another program keeps the rest
        const QDomElement flag = firstDescendant(bm, QStringLiteral("IsHidden"));
        if(!flag.isNull()) {
            // an empty flag is set too: left empty the entry could never be hidden
            const Span s = src.spanOf(flag);
            if(s.empty())
                edits << Edit{s.open, s.end - s.open, QStringLiteral("<%1>%2</%1>").arg(flag.tagName(), value)};
            else if(flag.text() != value)
                edits << Edit{s.openEnd, s.close - s.openEnd, value};
            continue;
        }
        const QDomElement priv = firstPrivateMetadata(bm);
        if(!priv.isNull()) {
            edits << appendInside(src, priv, QStringLiteral("<IsHidden>%1</IsHidden>").arg(value));
            continue;
        }
        // the session's id goes with the new metadata: the panel knows the entry by it
        const QString meta = markup(privateMetadata(src.doc, bmId, value, false));
        const QDomElement info = firstDescendant(bm, QStringLiteral("info"));
        edits << (info.isNull() ? appendInside(src, bm, QStringLiteral("<info>") + meta + QStringLiteral("</info>")) : appendInside(src, info, meta));
    }

    writeEdits(src, edits);
}

void LMCScriptsFileDialog::movePlacesEntry(QString id, bool moveDown, int howmany) {

    qDebug() << "args: id =" << id;
    qDebug() << "args: moveDown =" << moveDown;
    qDebug() << "args: howmany =" << howmany;

    Source src;
    if(!readSource(src))
        return;

    const QList<std::pair<QDomElement, QString>> counted = countedWithIds(src.doc);
    const QStringList ids = idsOf(counted);
    const int n = int(ids.size());
    const int k = int(ids.indexOf(id));
    if(k < 0)
        return;

    const QDomElement moved = counted.at(k).first;
    int target = -1;
    bool before = false;
    if(moveDown) {
        target = qMin(n - 1, k + howmany);
    } else {
        const int c = k - howmany - 1;
        target = qMax(c, 0);
        before = c < 0;
    }
    const QDomElement targetElement = (target >= 0 && target < n) ? counted.at(target).first : QDomElement();
    if(targetElement.isNull())
        return;
    const int roots = rootCount(src.doc);
    if(roots != 1) {
        qWarning() << "ERROR: Expected exactly 1 xbel tag, but found" << roots;
        return;
    }
    const Span from = src.spanOf(moved);
    const Span to = src.spanOf(targetElement);
    // a bookmark inside a folder leaves it for its place beside the target
    if(targetElement == moved || targetElement.parentNode() != src.doc.documentElement() || (to.open <= from.open && from.end <= to.end) ||
       (from.open <= to.open && to.end <= from.end))
        return;
    const QString element = src.text.mid(from.open, from.end - from.open);
    const QString indent = indentBefore(src.text, to.open);
    writeEdits(src, {removal(src, moved), before ? Edit{to.open, 0, element + indent} : Edit{to.end, 0, indent + element}});
}

QString LMCScriptsFileDialog::legacyMigratedMarker() { return LMCConfigFiles::get().legacyUserPlacesXbelFile() + QStringLiteral(".migrated"); }

bool LMCScriptsFileDialog::migrateLegacyPlaces() {
    const QString legacy = LMCConfigFiles::get().legacyUserPlacesXbelFile();
    const QString marker = legacyMigratedMarker();
    if(QDir::cleanPath(legacy) == QDir::cleanPath(placesFile()) || !QFileInfo(legacy).isFile() || QFileInfo::exists(marker))
        return false;

    // a file that cannot be read now is tried again at the next listing
    Source old;
    QString problem;
    if(!readSource(legacy, old, &problem)) {
        qWarning().noquote() << "LMCScriptsFileDialog::migrateLegacyPlaces: the bookmarks of" << legacy << "are not taken over -" << problem;
        return false;
    }
    QList<QDomElement> wanted;
    for(const QDomElement &bm : bookmarksOf(old.doc))
        if(isFileBookmark(bm))
            wanted << bm;

    int added = 0;
    if(!wanted.isEmpty()) {
        Source src;
        if(!readSource(src, &problem)) {
            qWarning().noquote() << "LMCScriptsFileDialog::migrateLegacyPlaces: the bookmarks of" << legacy << "are not taken over -" << problem;
            return false;
        }
        // a folder the shared file has already is not added twice
        QSet<QString> present;
        for(const QDomElement &bm : bookmarksOf(src.doc))
            if(isFileBookmark(bm))
                present.insert(QDir::cleanPath(folderOf(bm)));
        QSet<QString> taken = asSet(idsOf(countedWithIds(src.doc)));
        const qint64 idNumber = QDateTime::currentSecsSinceEpoch();
        int idFrom = 0;
        QStringList pieces;
        for(const QDomElement &bm : wanted) {
            if(present.contains(QDir::cleanPath(folderOf(bm))))
                continue;
            QDomElement copy = src.doc.importNode(bm, true).toElement();
            // ids are the panel's handle on an entry: one already in use is replaced
            const QString id = idOf(copy);
            if(!id.isEmpty() && taken.contains(id)) {
                const QString fresh = makeId(idNumber, taken, &idFrom);
                setText(firstDescendant(copy, QStringLiteral("ID")), fresh);
                taken.insert(fresh);
            } else if(!id.isEmpty()) {
                taken.insert(id);
            }
            pieces << markup(copy);
            ++added;
        }
        if(added > 0 && !writeEdits(src, {appendToRoot(src, pieces)}))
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
    Source src;
    if(!readSource(src))
        return QString();
    return makeId(QDateTime::currentSecsSinceEpoch(), asSet(idsOf(countedWithIds(src.doc))));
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
