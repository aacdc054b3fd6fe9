/*
 * Drives the bookmark store of the file dialog through its singleton and checks the XML file it
 * leaves on disk. init() deletes the shared file, the legacy file and the migration marker before
 * each case, then a case writes a fixture, calls the store, and reads the result back as rows, as
 * titles in order, as raw bytes or as a normalised tree. Equal bytes and an equal inode together
 * show that the file was left alone, while the parsed forms show what an edit changed. The store
 * object itself lives for the whole run, so only the files are reset between cases. initTestCase()
 * has to point the environment at a temporary folder before any path is used.
 */
#include "singletons/scripts/lmc_scriptsfiledialog.h"
#include "singletons/scripts/lmc_scriptsfiledialogqml.h"

#include "../../helpers/lmc_testmain.h"
#include "lmc_configfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtQml/qqmlextensionplugin.h>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

// A statically linked QML plugin is only pulled in when something refers to it; without this line
// the "import Lumento" in facadeFromQml() would find no module.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The places file as the desktops write it: every case starts from a fixture (or
// none) and checks the file by reading it back with a namespace-aware XML reader.
// The data folder is the default one, so the file is the desktop's own, below the
// test's XDG_DATA_HOME.
class TestScriptsFileDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static LMCScriptsFileDialog &s() { return LMCScriptsFileDialog::get(); }
    static QString file() { return LMCConfigFiles::get().userPlacesXbelFile(); }
    static QString legacyFile() { return LMCConfigFiles::get().legacyUserPlacesXbelFile(); }

    // A plain string given to QTest::ignoreMessage has to match the whole message, and a case
    // fails when the announced message does not come. This text must therefore equal the store's
    // warning letter for letter.
    static const char *openWarning() {
        return "Unable to open file to read user places. Either file doesn't exist (yet) or cannot be read...";
    }

    // one bookmark of the fixtures: ID and IsHidden are left out when empty ("-")
    static QString bookmark(const QString &href, const QString &title, const QString &id, const QString &hidden = "false",
                            const QString &icon = "folder") {
        QString priv;
        // Only "-" drops the element. An empty string still writes <ID></ID>, which is a case of
        // its own in missingIdsKeptForTheSession().
        if(id != "-")
            priv += "<ID>" + id + "</ID>";
        if(hidden != "-")
            priv += "<IsHidden>" + hidden + "</IsHidden>";
        return QString("<bookmark href=\"%1\"><title>%2</title><info><metadata owner=\"%3\"><bookmark:icon name=\"%4\"/></metadata>"
                       "<metadata owner=\"%5\">%6<isSystemItem>false</isSystemItem></metadata></info></bookmark>\n")
            .arg(href, title, LMCScriptsFileDialog::ownerBookmark, icon, LMCScriptsFileDialog::ownerPrivate, priv);
    }
    static QString place(const QString &name, const QString &id) { return bookmark("file:///places/" + name, name, id); }

    static QByteArray document(const QString &body) {
        // The body may contain percent signs, as it is inserted in the same single pass as the
        // namespaces. The bookmark prefix has to be declared on the root, or a namespace-aware
        // reader such as the one in structure() stops with an error at the first icon.
        return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                       "<xbel xmlns:bookmark=\"%1\" xmlns:kdepriv=\"%2\" xmlns:mime=\"%3\">\n%4</xbel>\n")
            .arg(LMCScriptsFileDialog::nsBookmark, LMCScriptsFileDialog::nsPrivate, LMCScriptsFileDialog::nsMime, body)
            .toUtf8();
    }
    static void writeBytes(const QString &path, const QByteArray &content) {
        QFile f(path);
        // These macros return from this helper only, not from the case that called it; the failure
        // is recorded, but the caller goes on with whatever is on disk.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }
    static void writeFixture(const QString &body) { writeBytes(file(), document(body)); }
    // A, B, C and D at the root, E inside a folder, a trash entry last
    static QString fourAndNested() {
        // Six bookmarks in document order, five of them with a file address. The add, remove and
        // move tables are all written against this order.
        return place("A", "a/0") + place("B", "b/0") + place("C", "c/0") + place("D", "d/0") +
               "<folder><title>Group</title>" + place("E", "e/0") + "</folder>\n" + bookmark("trash:/", "Trash", "t/0");
    }

    // Per bookmark in document order: parent element, href, title, icon, ID, IsHidden,
    // isSystemItem ("-" when absent, "!ns" for an icon outside the bookmarks namespace).
    static QList<QStringList> structure(QString *error = nullptr) {
        QList<QStringList> rows;
        QFile f(file());
        if(!f.open(QIODevice::ReadOnly)) {
            if(error)
                *error = "missing";
            return rows;
        }
        QXmlStreamReader r(&f);
        QStringList stack;
        // The row being filled, or -1 outside a bookmark. It keeps the title of a folder, or
        // metadata of the root, from landing in the row of an earlier bookmark.
        qsizetype current = -1;
        // The position plus 2 is the column of the text: title goes to 2, ID to 4, IsHidden to 5
        // and isSystemItem to 6. The empty name holds the place of column 3, which the icon fills
        // from an attribute instead.
        static const QStringList texts = {"title", "", "ID", "IsHidden", "isSystemItem"};
        while(!r.atEnd()) {
            r.readNext();
            if(r.isStartElement()) {
                const QString name = r.qualifiedName().toString();
                if(name == "bookmark") {
                    // The top of the stack is the parent, as the bookmark itself is pushed only
                    // below. value() gives an empty string instead of asserting when the bookmark
                    // is the root element.
                    rows << QStringList{stack.value(stack.size() - 1), r.attributes().value("href").toString(), "-", "-", "-", "-", "-"};
                    current = rows.size() - 1;
                } else if(current >= 0 && name == "bookmark:icon") {
                    // The first icon counts. It was matched by its prefix, so the namespace is
                    // compared as well: a prefix bound to something else shows up as "!ns" instead
                    // of passing for a valid icon.
                    if(rows[current][3] == "-")
                        rows[current][3] = r.namespaceUri() == LMCScriptsFileDialog::nsBookmark ? r.attributes().value("name").toString() : "!ns";
                } else if(current >= 0 && !name.isEmpty() && texts.contains(name)) {
                    const qsizetype column = 2 + texts.indexOf(name);
                    const QString text = r.readElementText();
                    // A repeated element does not change the row, the first text stays. Checks for
                    // duplicates have to count in the raw bytes, as hide() does.
                    if(rows[current][column] == "-")
                        rows[current][column] = text;
                    // readElementText() has already consumed the end tag. Pushing the name as well
                    // would leave it on the stack for good and give later bookmarks a wrong
                    // parent.
                    continue;
                }
                stack << name;
            } else if(r.isEndElement()) {
                stack.removeLast();
                if(r.qualifiedName() == QLatin1String("bookmark"))
                    current = -1;
            }
        }
        // Three outcomes: "missing" when the file cannot be opened, the parser's message when it
        // is malformed, and an empty string when it was read to the end. Rows found before an
        // error are still returned, so callers that care must check the error too.
        if(error)
            *error = r.hasError() ? r.errorString() : QString();
        return rows;
    }
    // titles in document order, those inside a folder marked
    static QStringList order() {
        // Parse errors are dropped here, so a file that breaks after the last bookmark still gives
        // the expected titles. Cases that edit the file therefore check the error of structure()
        // as well.
        QStringList out;
        for(const QStringList &row : structure())
            out << (row[0] == "folder" ? "folder/" + row[2] : row[2]);
        return out;
    }
    // The store returns one flat list with five values per entry: title, path, icon, id, hidden.
    // Ten values make two rows, at 0 and 5. An incomplete group at the end is dropped, so cases
    // that depend on the length compare the flat list itself.
    static QList<QStringList> rowsOf(const QVariantList &places) {
        QList<QStringList> out;
        for(int i = 0; i + 4 < places.size(); i += 5)
            out << QStringList{places[i].toString(), places[i + 1].toString(), places[i + 2].toString(), places[i + 3].toString(),
                               places[i + 4].toString()};
        return out;
    }
    // Replacing a file by renaming a new one over it changes the inode even if the content is the
    // same. Comparing the number before and after thus catches a needless rewrite that a
    // comparison of bytes would not see. 0 means that there is no file.
    static ino_t inode() {
        struct stat st;
        return ::stat(QFile::encodeName(file()).constData(), &st) == 0 ? st.st_ino : 0;
    }
    // An absent or unreadable file gives the same empty result as an empty one.
    static QByteArray bytes(const QString &path = file()) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What a file means, one line per item in document order: elements with their
    // attributes sorted, text (CDATA as text), comments, processing instructions. Spaces
    // between the elements of one that holds no text are layout and left out.
    static QStringList meaning(const QByteArray &data, QString *error) {
        // A node owns its children by value, so an element is attached to its parent only once its
        // end tag is reached and its content is complete.
        struct Node {
            QString line;
            // Marks text that is nothing but whitespace and may be layout. Whether it really is
            // can be told only when all siblings are known.
            bool space = false;
            QList<Node> children;
        };
        QXmlStreamReader r(data);
        // With namespace processing off, xmlns declarations are reported as ordinary attributes,
        // so a declaration that was lost or altered shows up in the comparison.
        r.setNamespaceProcessing(false);
        // The empty node at the bottom stands for the document. It gives comments, instructions
        // and the document type outside the root element a parent, and keeps last() valid after
        // the root is closed.
        QList<Node> stack{Node{}};
        while(!r.atEnd()) {
            r.readNext();
            if(r.isStartElement()) {
                QStringList attributes;
                for(const QXmlStreamAttribute &a : r.attributes())
                    attributes << a.qualifiedName().toString() + "=" + a.value().toString();
                // The order of attributes has no meaning in XML, so two files that differ only in
                // it must compare equal.
                attributes.sort();
                stack << Node{"<" + r.qualifiedName().toString() + " " + attributes.join(' '), false, {}};
            } else if(r.isEndElement()) {
                Node done = stack.takeLast();
                // Whitespace goes only when an element has child markup and no real text. A title
                // of a single space has no markup and keeps it, and in "two <b>bold</b>
                // <i>words</i>" the space between the two elements stays because of the word
                // "two".
                bool text = false, markup = false;
                for(const Node &c : done.children) {
                    text = text || (c.line.startsWith('"') && !c.space);
                    markup = markup || !c.line.startsWith('"');
                }
                if(markup && !text)
                    done.children.removeIf([](const Node &c) { return c.space; });
                // The parent is on top again after takeLast() above, and the bottom node is never
                // taken off, as each end tag has its start tag on the stack.
                stack.last().children << done;
            } else if(r.isCharacters() && stack.size() > 1) {
                // The leading quote marks a text node and is what the end-tag branch tests for;
                // the other kinds start with other characters, so a comment can never equal a text
                // of the same words. Whitespace written as CDATA is deliberate content and not
                // counted as layout. Text outside the root element is skipped.
                stack.last().children << Node{"\"" + r.text().toString() + "\"", r.isWhitespace() && !r.isCDATA(), {}};
            } else if(r.isComment()) {
                stack.last().children << Node{"#" + r.text().toString(), false, {}};
            } else if(r.isProcessingInstruction()) {
                stack.last().children << Node{"?" + r.processingInstructionTarget().toString() + " " + r.processingInstructionData().toString(), false, {}};
            } else if(r.isDTD()) {
                stack.last().children << Node{"!" + r.dtdName().toString(), false, {}};
            }
        }
        *error = r.hasError() ? r.errorString() : QString();
        // After a parse error, elements still open were never attached and are absent from the
        // result. Two damaged inputs could then look equal, so callers compare the error strings
        // too.
        QStringList out;
        // Held in a std::function so that the lambda can call itself. One space of indent per
        // level makes the nesting part of each line, so an element that moved to another depth
        // makes a difference.
        const std::function<void(const Node &, int)> flatten = [&](const Node &n, int depth) {
            out << QString(depth, ' ') + n.line;
            for(const Node &c : n.children)
                flatten(c, depth + 1);
        };
        for(const Node &c : stack.first().children)
            flatten(c, 0);
        return out;
    }

    // written by a desktop: entries, separators, folders, metadata, attributes,
    // namespaces and markup this dialog knows nothing of, around one bookmark of its own
    static QString foreignBody() {
        // Each item is something a careless rewrite would lose. The tab and the line break in the
        // attributes are character references because a parser turns literal ones into spaces.
        // Only the first bookmark and "Mine" have file addresses, so these two are what a listing
        // shows. The %u is no marker for arg(), since no digit follows.
        return QString("<info><metadata owner=\"%2\"><layoutVersion>4</layoutVersion>"
                       "<PanelState>false</PanelState></metadata></info>\n"
                       "<!-- kept as it is -->\n<?desktop-state open=\"1\"?>\n"
                       "<bookmark href=\"file:///home/u\" added=\"2024-01-01T10:00:00Z\" visited=\"2024-02-01T10:00:00Z\">\n"
                       " <title>Home &amp; &lt;work&gt;</title>\n <desc><![CDATA[with <markup> inside]]></desc>\n"
                       " <info>\n  <metadata owner=\"%1\"><bookmark:icon name=\"user-home\"/><mime:mime-type type=\"inode/directory\"/>"
                       "<bookmark:applications><bookmark:application name=\"viewer\" exec=\"&apos;viewer&apos; %u\" count=\"3\"/>"
                       "</bookmark:applications></metadata>\n"
                       "  <metadata owner=\"%2\"><ID>1600000000/0</ID><IsHidden>false</IsHidden><isSystemItem>true</isSystemItem>"
                       "<ShownIn></ShownIn></metadata>\n </info>\n</bookmark>\n"
                       "<separator/>\n"
                       "<bookmark href=\"remote:/\"><title> </title><info><metadata owner=\"%2\"><ID>1600000000/1</ID></metadata></info></bookmark>\n"
                       "<folder folded=\"no\" id=\"f1\"><title>Group</title>"
                       "<bookmark href=\"other:/today\" tab=\"a&#9;b\" nl=\"a&#10;b\"><title>Today</title></bookmark></folder>\n"
                       "<alias ref=\"f1\"/>\n"
                       "<x:extra xmlns:x=\"urn:example:extra\" x:kind=\"note\">two <b>bold</b> <i>words</i></x:extra>\n")
                   .arg(LMCScriptsFileDialog::ownerBookmark, LMCScriptsFileDialog::ownerPrivate) +
               place("Mine", "m/0") + bookmark("trash:/", "Trash", "t/0", "false", "user-trash");
    }

private Q_SLOTS:

    // Runs once before all cases; if it fails, Qt Test runs none of them. The checks of both paths
    // at its end thus ensure that no case writes or deletes a file outside the temporary folder.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("XDG_DATA_HOME", m_tmp.filePath("share").toUtf8());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("share/LumentoData").toUtf8());
        // the standard folders of the default entries
        qputenv("HOME", m_tmp.filePath("home").toUtf8());
        // QStandardPaths looks for the user's own folder names in user-dirs.dirs below this
        // folder. There is none here, so Downloads, Pictures and Desktop resolve to their plain
        // names below HOME, whatever the machine running the tests has set.
        qputenv("XDG_CONFIG_HOME", m_tmp.filePath("config").toUtf8());
        QDir().mkpath(m_tmp.filePath("home"));
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // QFile creates no parent folders, so the folders have to be there before a fixture is
        // written.
        QDir().mkpath(LMCConfigFiles::get().cacheDir());
        QCOMPARE(file(), m_tmp.filePath("share/user-places.xbel"));
        // The doubled slash is part of the expected string, because paths are compared here as
        // text and not normalised.
        QCOMPARE(legacyFile(), m_tmp.filePath("share/LumentoData") + "/cache//user-places-" + QSysInfo::machineHostName() + ".xbel");
    }
    // Runs before every row of a data table as well. The marker has to go together with the files:
    // with it in place, the bookmarks of an old file would count as taken over already.
    void init() {
        for(const QString &f : {file(), legacyFile(), LMCScriptsFileDialog::legacyMigratedMarker()})
            QFile::remove(f);
    }

    // The first listing writes the skeleton and then the four standard folders; only
    // the first keeps its display name and counts as a system entry.
    void noFileGivesDefaults() {
        // With false, the listing of an absent file returns nothing and leaves only the skeleton,
        // an empty root. The four standard folders come with the call that passes true, further
        // down.
        QCOMPARE(s().getPlaces(false), QVariantList());
        QCOMPARE(bytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel xmlns:mime=\"") + LMCScriptsFileDialog::nsMime.toUtf8() +
                              "\" xmlns:bookmark=\"" + LMCScriptsFileDialog::nsBookmark.toUtf8() + "\">\n</xbel>");

        // The skeleton of the first call has to go, so that the second listing again starts
        // without a file.
        QFile::remove(file());
        const QString home = m_tmp.filePath("home");
        const QList<QStringList> listed = rowsOf(s().getPlaces(true));
        QCOMPARE(listed.size(), 4);
        const QStringList paths{home, home + "/Downloads", home + "/Pictures", home + "/Desktop"};
        const QStringList titles{"Home", "Downloads", "Pictures", "Desktop"};
        const QStringList icons{"user-home", "folder-downloads", "folder-documents", "user-desktop"};
        QStringList ids;
        for(int i = 0; i < 4; ++i) {
            QCOMPARE(listed[i][0], titles[i]);
            QCOMPARE(listed[i][1], paths[i]);
            QCOMPARE(listed[i][2], icons[i]);
            QCOMPARE(listed[i][4], "false");
            // A generated id is thirteen digits, a slash and a number, for example
            // "1700000000000/0". The exact value depends on the time of the run, so only the form
            // is checked here and the uniqueness below.
            QVERIFY2(QRegularExpression("^\\d{13}/\\d+$").match(listed[i][3]).hasMatch(), qPrintable(listed[i][3]));
            ids << listed[i][3];
        }
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 4);

        QString error;
        const QList<QStringList> rows = structure(&error);
        QCOMPARE(error, QString());
        QCOMPARE(rows.size(), 4);
        for(int i = 0; i < 4; ++i) {
            QCOMPARE(rows[i][0], "xbel");
            // The listing gives plain local paths, while the file holds them as encoded URLs; the
            // same folder is therefore compared in two forms.
            QCOMPARE(rows[i][1], QString::fromLatin1(QUrl::fromLocalFile(paths[i]).toEncoded()));
            QCOMPARE(rows[i][3], icons[i]);
            QCOMPARE(rows[i][5], "false");
            QCOMPARE(rows[i][6], i == 0 ? "true" : "false");
        }

        // home is named in the user's language, the others as their folders are
        QFile::remove(file());
        // The titles are stored when the entries are created, so the file was removed once more to
        // have them made while the French translation is active.
        QTranslator french;
        QVERIFY(french.load(":/lang/lumento_fr_FR.qm"));
        QCoreApplication::installTranslator(&french);
        const QList<QStringList> named = rowsOf(s().getPlaces(true));
        // Taken out before the comparison, since a failing QCOMPARE leaves the function at once
        // and later cases would then run in French.
        QCoreApplication::removeTranslator(&french);
        QStringList frenchTitles;
        for(const QStringList &row : named)
            frenchTitles << row[0];
        QCOMPARE(frenchTitles, (QStringList{"Dossier personnel", "Downloads", "Pictures", "Desktop"}));
    }

    // Only file bookmarks are listed, at any depth; hrefs are read as URLs.
    void listing_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected"); // title|path|icon|id|hidden per entry

        // Addresses are decoded exactly once: in "caf%C3%A9%2541" the %25 becomes a percent sign
        // and the 41 after it stays, giving "café%41" and not "caféA". Likewise %23 becomes a "#"
        // that belongs to the path. The remote and trash entries are not listed, and an entry
        // without a hidden flag is listed as "false".
        QTest::newRow("written by a desktop")
            << bookmark("file:///home/u", "Home", "1600000000/0", "-", "user-home") + bookmark("remote:/", "Network", "1600000000/1") +
                   bookmark("trash:/", "Trash", "1600000000/2", "-", "user-trash") +
                   bookmark("file:///home/u/My%20Pictures", "My Pictures", "1600000000/3", "true") +
                   bookmark("file:///home/u/caf%C3%A9%2541", "Café", "1600000000/4") + bookmark("file:///mnt/a%23b", "Hash", "1600000000/5")
            << QStringList{"Home|/home/u|user-home|1600000000/0|false", "My Pictures|/home/u/My Pictures|folder|1600000000/3|true",
                           "Café|/home/u/café%41|folder|1600000000/4|false", "Hash|/mnt/a#b|folder|1600000000/5|false"};
        QTest::newRow("nested folders")
            << place("A", "a/0") + "<folder><title>Outer</title><folder><title>Inner</title>" + place("B", "b/0") + "</folder></folder>\n"
            << QStringList{"A|/places/A|folder|a/0|false", "B|/places/B|folder|b/0|false"};
        // One slash and three slashes after the scheme are both valid spellings of a local path
        // and must give the same kind of result.
        QTest::newRow("forms of the file scheme")
            << bookmark("file:/one", "one", "1/0") + bookmark("file:///two", "two", "2/0")
            << QStringList{"one|/one|folder|1/0|false", "two|/two|folder|2/0|false"};
        QTest::newRow("only trash") << bookmark("trash:/", "Trash", "t/0") + bookmark("trash:", "Trash 2", "t/1") << QStringList();
        // No icon element at all and an icon with an empty name both fall back to "folder".
        QTest::newRow("no icon")
            << QString("<bookmark href=\"file:///n\"><title>N</title><info><metadata owner=\"%1\"><ID>n/0</ID></metadata></info></bookmark>"
                       "<bookmark href=\"file:///e\"><title>E</title><info><metadata owner=\"%2\"><bookmark:icon name=\"\"/></metadata>"
                       "<metadata owner=\"%1\"><ID>e/0</ID></metadata></info></bookmark>")
                   .arg(LMCScriptsFileDialog::ownerPrivate, LMCScriptsFileDialog::ownerBookmark)
            << QStringList{"N|/n|folder|n/0|false", "E|/e|folder|e/0|false"};
        // An icon name of "true" is replaced by "user-home" for the entry Home only; for the other
        // entry it is passed on as it stands.
        QTest::newRow("icon stored as a flag")
            << bookmark("file:///h", "Home", "h/0", "false", "true") + bookmark("file:///o", "Other", "o/0", "false", "true")
            << QStringList{"Home|/h|user-home|h/0|false", "Other|/o|true|o/0|false"};
    }
    void listing() {
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        writeFixture(body);
        const ino_t before = inode();
        QStringList listed;
        // false is needed here: with true, the row that holds nothing but trash entries would get
        // the standard folders added and the file rewritten.
        for(const QStringList &row : rowsOf(s().getPlaces(false)))
            listed << row.join('|');
        QCOMPARE(listed, expected);
        QCOMPARE(inode(), before); // nothing to repair: not rewritten
    }

    // A bookmark without an id of ours gets one for the session: listing it writes
    // nothing, the next listing gives the same id, and an edit by that id is stored
    // with only what it needs added.
    void missingIdsKeptForTheSession_data() {
        // Each row lacks the id at a different level, from a bookmark without any content to an ID
        // element that is there but empty, so the edit has to add a different amount each time.
        QTest::addColumn<QString>("entry");
        QTest::newRow("no info") << "<bookmark href=\"file:///x\"><title>X</title></bookmark>";
        QTest::newRow("empty bookmark") << "<bookmark href=\"file:///x\"/>";
        QTest::newRow("info without metadata") << "<bookmark href=\"file:///x\"><title>X</title><info/></bookmark>";
        QTest::newRow("only the icon")
            << QString("<bookmark href=\"file:///x\"><title>X</title><info><metadata owner=\"%1\"><bookmark:icon name=\"user-home\"/>"
                       "</metadata></info></bookmark>")
                   .arg(LMCScriptsFileDialog::ownerBookmark);
        QTest::newRow("private metadata without ID") << bookmark("file:///x", "X", "-", "false");
        QTest::newRow("empty ID") << bookmark("file:///x", "X", "", "false");
    }
    void missingIdsKeptForTheSession() {
        QFETCH(QString, entry);
        // two of them, of one folder: they must not share an id
        writeFixture(place("A", "a/0") + entry + entry);
        // Both are taken after the fixture was written and before the first listing, so any write
        // by a listing would show.
        const QByteArray before = bytes();
        const ino_t was = inode();
        const QList<QStringList> first = rowsOf(s().getPlaces(true));
        QCOMPARE(first.size(), 3);
        QVERIFY(!first[1][3].isEmpty());
        // Address and title of the twins are the same, so an id derived from these alone would
        // collide. The id that is really in the file must not be handed out either.
        QVERIFY(first[1][3] != first[2][3]);
        QVERIFY(first[1][3] != "a/0");
        // Whole rows are compared, so the second listing must repeat the ids it gave out as well
        // as everything else.
        QCOMPARE(rowsOf(s().getPlaces(true)), first);
        QCOMPARE(bytes(), before);
        QCOMPARE(inode(), was);

        // The edit goes to the second twin, which only its session id tells from the first. If the
        // store looked for the address instead, the first would be hidden.
        s().hidePlacesEntry(first[2][3], true);
        const QList<QStringList> after = rowsOf(s().getPlaces(true));
        QCOMPARE(after[1][4], "false");
        QCOMPARE(after[2][4], "true");
        QString error;
        QCOMPARE(structure(&error)[2][5], "true");
        QCOMPARE(error, QString());
        // the first of the two is as it was
        QCOMPARE(bytes().left(before.indexOf(entry.toUtf8()) + entry.size()), before.left(before.indexOf(entry.toUtf8()) + entry.size()));
    }

    // With only trash entries the standard folders go after the first of them.
    void trashOnlyGetsDefaultsAfterIt() {
        // Home comes last here and is called "home" after its folder, without the system flag. In
        // the list made for an absent file it is the first entry and has both a display name and
        // the flag.
        writeFixture(bookmark("trash:/", "Trash", "t/0"));
        const QString home = m_tmp.filePath("home");
        QStringList paths;
        for(const QStringList &row : rowsOf(s().getPlaces(true)))
            paths << row[1];
        QCOMPARE(paths, (QStringList{home + "/Downloads", home + "/Pictures", home + "/Desktop", home}));
        QCOMPARE(order(), (QStringList{"Trash", "Downloads", "Pictures", "Desktop", "home"}));
        // mid(1) skips the trash entry, which is not one of those added.
        for(const QStringList &row : structure().mid(1))
            QCOMPARE(row[6], "false");
    }

    void operationsOnMissingFileCreateNothing_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("add") << 0;
        QTest::newRow("delete") << 1;
        QTest::newRow("hide") << 2;
        QTest::newRow("move") << 3;
        QTest::newRow("unique id") << 4;
    }
    void operationsOnMissingFileCreateNothing() {
        QFETCH(int, operation);
        // Every operation has to give this warning exactly as worded, because an announced message
        // that does not arrive fails the row. Doing nothing silently is thus not enough.
        QTest::ignoreMessage(QtWarningMsg, openWarning());
        switch(operation) {
        case 0: s().addPlacesEntry("/tmp", 1, "", "folder", false); break;
        case 1: s().deletePlacesEntry("a/0"); break;
        case 2: s().hidePlacesEntry("a/0", true); break;
        case 3: s().movePlacesEntry("a/0", true, 1); break;
        case 4: QCOMPARE(s().getUniquePlacesId(), QString()); break;
        }
        QVERIFY(!QFile::exists(file()));
    }

    // pos counts the panel's rows (0 the heading): the new entry goes after the
    // bookmark of the row above, always with its folder's name.
    void add_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QStringList>("expected");
        // A position p puts the entry after bookmark p - 1, kept between the first and the last of
        // the six. So 3 inserts after B, 0 and 1 still insert after A, and 40 ends up after Trash.
        const QStringList tail{"D", "folder/E", "Trash"};
        QTest::newRow("heading") << 0 << QStringList{"A", "new", "B", "C"} + tail;
        QTest::newRow("row 1") << 1 << QStringList{"A", "new", "B", "C"} + tail;
        QTest::newRow("row 2") << 2 << QStringList{"A", "new", "B", "C"} + tail;
        QTest::newRow("row 3") << 3 << QStringList{"A", "B", "new", "C"} + tail;
        QTest::newRow("row 5") << 5 << QStringList{"A", "B", "C", "D", "new", "folder/E", "Trash"};
        // after the nested entry: after its folder, where the panel can reach it
        QTest::newRow("after nested") << 6 << QStringList{"A", "B", "C", "D", "folder/E", "new", "Trash"};
        QTest::newRow("after the last") << 7 << QStringList{"A", "B", "C", "D", "folder/E", "Trash", "new"};
        QTest::newRow("past the end") << 40 << QStringList{"A", "B", "C", "D", "folder/E", "Trash", "new"};
    }
    void add() {
        QFETCH(int, pos);
        QFETCH(QStringList, expected);
        writeFixture(fourAndNested());
        // Title and system flag are passed on purpose: in a list that already has entries both are
        // dropped, so the loop below expects the folder's name and "false".
        // addToEmptyListAndReadBack() covers the opposite case.
        s().addPlacesEntry("/somewhere/new", pos, "Ignored title", "folder-red", true);
        QString error;
        const QList<QStringList> rows = structure(&error);
        QCOMPARE(error, QString());
        QCOMPARE(order(), expected);
        for(const QStringList &row : rows) {
            // Only the new entry is looked at. That it exists was settled by the comparison of the
            // order above, so the loop cannot pass by finding nothing.
            if(row[2] != "new")
                continue;
            QCOMPARE(row[1], "file:///somewhere/new");
            QCOMPARE(row[3], "folder-red");
            QCOMPARE(row[5], "false");
            QCOMPARE(row[6], "false");
        }
    }

    // The first entry of an empty list keeps its title and system flag; names that
    // look like percent-encoding, spaces and non-ASCII letters come back unchanged.
    void addToEmptyListAndReadBack_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("listedTitle");
        QTest::addColumn<QString>("href");
        // A percent sign in a folder name has to be encoded itself: "a%41" becomes "a%2541", or
        // reading it back would give "aA". An unencoded "#" or "?" would end the path and begin a
        // fragment or query. The slash at the end stays in the address but not in the title.
        QTest::newRow("own title") << "/data/pics" << "Mine" << "Mine" << "file:///data/pics";
        QTest::newRow("folder name") << "/data/pics/" << "" << "pics" << "file:///data/pics/";
        QTest::newRow("percent, space, accent") << "/data/a%41 b é" << "" << "a%41 b é" << "file:///data/a%2541%20b%20%C3%A9";
        QTest::newRow("hash and question mark") << "/data/x#1?y" << "" << "x#1?y" << "file:///data/x%231%3Fy";
        // not a character of XML: the title takes a stand-in, the path stays whole
        QTest::newRow("control character") << "/data/bell\a" << "" << "bell\uFFFD" << "file:///data/bell%07";
    }
    void addToEmptyListAndReadBack() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, listedTitle);
        QFETCH(QString, href);
        // An empty root is not the same as no file: on an absent file addPlacesEntry() creates
        // nothing.
        writeFixture(QString());
        s().addPlacesEntry(path, 1, title, "folder", true);
        const QList<QStringList> rows = structure();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][1], href);
        QCOMPARE(rows[0][6], "true");
        const QList<QStringList> listed = rowsOf(s().getPlaces(false));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0][0], listedTitle);
        QCOMPARE(listed[0][1], path);
    }

    // ids made in a row stay apart, also within one millisecond
    void addedIdsAreUnique() {
        // Twelve quick additions are likely to share a timestamp, so the number after the slash
        // has to tell them apart.
        writeFixture(QString());
        for(int i = 0; i < 12; ++i)
            s().addPlacesEntry("/p/" + QString::number(i), 1, "", "folder", false);
        QStringList ids;
        for(const QStringList &row : structure())
            ids << row[4];
        QCOMPARE(ids.size(), 12);
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 12);
    }

    void remove_data() {
        // Rows that expect the full list are those where nothing may be deleted: an entry inside a
        // folder, an id that does not occur, and an empty id.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("middle") << "b/0" << QStringList{"A", "C", "D", "folder/E", "Trash"};
        QTest::newRow("trash") << "t/0" << QStringList{"A", "B", "C", "D", "folder/E"};
        QTest::newRow("nested stays") << "e/0" << QStringList{"A", "B", "C", "D", "folder/E", "Trash"};
        QTest::newRow("unknown") << "zz/9" << QStringList{"A", "B", "C", "D", "folder/E", "Trash"};
        QTest::newRow("empty id") << "" << QStringList{"A", "B", "C", "D", "folder/E", "Trash"};
    }
    void remove() {
        QFETCH(QString, id);
        QFETCH(QStringList, expected);
        // The extra bookmark has no ID element. An absent id reads as an empty string, so a plain
        // comparison would delete this entry when asked for the empty id.
        writeFixture(fourAndNested() + bookmark("file:///noid", "NoId", "-"));
        expected << "NoId";
        s().deletePlacesEntry(id);
        QCOMPARE(order(), expected);
    }

    // a document with two roots is left alone
    void twoRootsAreNotEdited_data() {
        QTest::addColumn<bool>("move");
        QTest::newRow("delete") << false;
        QTest::newRow("move") << true;
    }
    void twoRootsAreNotEdited() {
        QFETCH(bool, move);
        // The second xbel element sits inside a folder of the first, so the document is still
        // well-formed and only a count of the tags reveals it. The two rows aim at one entry in
        // the inner and one in the outer root.
        writeFixture("<folder><xbel>" + place("A", "a/0") + "</xbel></folder>" + place("B", "b/0"));
        const QByteArray before = bytes();
        const ino_t was = inode();
        QTest::ignoreMessage(QtWarningMsg, "ERROR: Expected exactly 1 xbel tag, but found 2");
        if(move)
            s().movePlacesEntry("a/0", true, 1);
        else
            s().deletePlacesEntry("b/0");
        QCOMPARE(bytes(), before);
        QCOMPARE(inode(), was);
    }

    void hide_data() {
        // The rows differ in how much has to be created: only the text of the flag, the flag
        // itself, our metadata block, or the info element around it. An empty flag is tried as a
        // pair of tags and as a single tag, which mean the same in XML but are different bytes to
        // edit.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("id"); // empty: the one listed
        QTest::newRow("flag present") << bookmark("file:///x", "X", "x/0", "false") << "x/0";
        QTest::newRow("flag empty") << bookmark("file:///x", "X", "x/0", "") << "x/0";
        QTest::newRow("flag written empty") << bookmark("file:///x", "X", "x/0", "").replace("<IsHidden></IsHidden>", "<IsHidden/>") << "x/0";
        QTest::newRow("no flag") << bookmark("file:///x", "X", "x/0", "-") << "x/0";
        QTest::newRow("no private metadata")
            << QString("<bookmark href=\"file:///x\"><title>X</title><info><metadata owner=\"%1\"><bookmark:icon name=\"folder\"/>"
                       "</metadata></info></bookmark>")
                   .arg(LMCScriptsFileDialog::ownerBookmark)
            << "";
        QTest::newRow("no info") << "<bookmark href=\"file:///x\"><title>X</title></bookmark>" << "";
    }
    void hide() {
        QFETCH(QString, entry);
        QFETCH(QString, id);
        writeFixture(place("A", "a/0") + entry);
        // Entries without an ID can only be addressed by the id that a listing hands out, so one
        // has to be made first. value() gives an empty string if the entry is not listed, and the
        // checks below then fail instead of crashing.
        if(id.isEmpty())
            id = rowsOf(s().getPlaces(false)).value(1).value(3);
        s().hidePlacesEntry(id, true);
        QList<QStringList> rows = structure();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][5], "true");
        QCOMPARE(rows[0][5], "false");
        // metadata made for the flag carries the id the panel knows the entry by
        QCOMPARE(rows[1][4], id);
        const QString nowId = rows[1][4];

        // The id read from the file is used now, which shows that the entry can still be found by
        // it after the first edit.
        s().hidePlacesEntry(nowId, false);
        rows = structure();
        QCOMPARE(rows[1][5], "false");
        QCOMPARE(rows[1][4], nowId);
        // One flag per entry. A second IsHidden appended by the second call would not show in
        // structure(), which keeps the first text, so the tags are counted.
        QCOMPARE(bytes().count("<IsHidden>"), 2);
    }

    // The panel passes the distance between the rows; ends stay ends.
    void move_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("howmany");
        QTest::addColumn<QStringList>("expected");
        // The distance counts bookmarks in document order, including the one in the folder. B down
        // 2 passes C and D, and E up 2 goes from fifth to third place and leaves its folder. D
        // down 1 stays, because its neighbour E is inside the folder that already follows D.
        const QStringList same{"A", "B", "C", "D", "folder/E", "Trash"};
        QTest::newRow("A down 1") << "a/0" << true << 1 << QStringList{"B", "A", "C", "D", "folder/E", "Trash"};
        QTest::newRow("B down 2") << "b/0" << true << 2 << QStringList{"A", "C", "D", "B", "folder/E", "Trash"};
        QTest::newRow("C up 1") << "c/0" << false << 1 << QStringList{"A", "C", "B", "D", "folder/E", "Trash"};
        QTest::newRow("D up 3") << "d/0" << false << 3 << QStringList{"D", "A", "B", "C", "folder/E", "Trash"};
        QTest::newRow("A up 1") << "a/0" << false << 1 << same;
        QTest::newRow("last down 1") << "t/0" << true << 1 << same;
        QTest::newRow("B down past the end") << "b/0" << true << 9 << QStringList{"A", "C", "D", "folder/E", "Trash", "B"};
        QTest::newRow("next to nested") << "d/0" << true << 1 << same;
        QTest::newRow("nested leaves its folder") << "e/0" << false << 2 << QStringList{"A", "B", "E", "C", "D", "Trash"};
        QTest::newRow("unknown") << "zz/1" << true << 1 << same;
    }
    void move() {
        QFETCH(QString, id);
        QFETCH(bool, down);
        QFETCH(int, howmany);
        QFETCH(QStringList, expected);
        writeFixture(fourAndNested());
        s().movePlacesEntry(id, down, howmany);
        QString error;
        // Called for the error alone, as order() does not report one.
        structure(&error);
        QCOMPARE(error, QString());
        QCOMPARE(order(), expected);
    }

    void uniqueIdAvoidsTaken() {
        const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
        // Taken are numbers 0 and 1 of the current second and 0 of the next.
        writeFixture(place("A", now + "/0") + place("B", now + "/1") + place("C", QString::number(now.toLongLong() + 1) + "/0"));
        const QString id = s().getUniquePlacesId();
        // The clock may move on between the fixture and the call. Within the same second the first
        // free number is 2, in the next one it is 1, and an id on another time may start at 0.
        QVERIFY2(id == now + "/2" || id == QString::number(now.toLongLong() + 1) + "/1" || id.endsWith("/0"), qPrintable(id));
    }

    // A write that is cut short (here by the file-size limit) keeps the old file.
    void cutWriteKeepsOldFile() {
        writeFixture(place("A", "a/0"));
        const QByteArray before = bytes();
        // Starts the second file from a known content, so that the check at the end can tell the
        // old location from a cut one.
        QFile::remove(LMCConfigFiles::get().fileDialogLastLocationFile());
        QVERIFY(LMCScriptsFileDialog::storeLastLocation("/old/folder"));

        // Exceeding the file-size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit old;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        // Only the soft limit is lowered, since an unprivileged process may raise it again up to
        // the hard one. 100 bytes above the present size leave room for the old content, but not
        // for an entry with a name of 400 characters.
        small.rlim_cur = rlim_t(before.size() + 100);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("LMCScriptsFileDialog::writeEdits: unable to write"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("LMCScriptsFileDialog::storeLastLocation: unable to write"));
        s().addPlacesEntry("/" + QString(400, 'x'), 9, "", "folder", false);
        // The result is only stored here and checked later: a failing macro would return with the
        // limit and the signal handling still in place, and all later cases would run under them.
        const bool stored = LMCScriptsFileDialog::storeLastLocation(QString(before.size() + 200, 'y'));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);

        QVERIFY(!stored);
        QCOMPARE(bytes(), before);
        QFile last(LMCConfigFiles::get().fileDialogLastLocationFile());
        QVERIFY(last.open(QIODevice::ReadOnly));
        QCOMPARE(last.readAll(), QByteArray("/old/folder"));
    }

    // Whatever the operation, what the dialog does not know comes back byte for byte:
    // listing writes nothing, an edit undone leaves the file as it was read; a file in
    // another encoding is written as UTF-8 under a declaration that says so.
    void foreignEntriesKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("operation");
        const QByteArray desktop = document(foreignBody());
        QTest::newRow("listed") << desktop << "list";
        QTest::newRow("added and deleted") << desktop << "add";
        QTest::newRow("hidden and shown") << desktop << "hide";
        // The text is converted to single bytes, so the é is one byte that is not valid UTF-8.
        // Only a reader that honours the declaration gets the name right.
        QTest::newRow("declared Latin-1")
            << QString::fromUtf8(document(place("Caf\u00e9", "1600000000/0"))).replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"").toLatin1()
            << "hide";
    }
    void foreignEntriesKept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, operation);
        writeBytes(file(), content);
        const ino_t was = inode();
        if(operation == "list") {
            QVERIFY(!rowsOf(s().getPlaces(true)).isEmpty());
            QCOMPARE(inode(), was);
        } else if(operation == "add") {
            // Position 99 is past the end, so the new entry is the last one listed and its
            // generated id can be taken from there to delete it again.
            s().addPlacesEntry("/new/folder", 99, "", "folder", false);
            const QList<QStringList> rows = rowsOf(s().getPlaces(false));
            QCOMPARE(rows.last()[1], "/new/folder");
            s().deletePlacesEntry(rows.last()[3]);
        } else {
            // This id is the first file entry in both kinds of fixture, which is why first() is
            // the row to look at. Its flag is "false" in the fixture, so hiding and showing it can
            // lead back to the very same bytes.
            s().hidePlacesEntry("1600000000/0", true);
            QCOMPARE(rowsOf(s().getPlaces(false)).first()[4], "true");
            s().hidePlacesEntry("1600000000/0", false);
        }
        // Equal bytes cannot be asked for when the encoding changes, as the é takes two bytes in
        // UTF-8 and the declaration is another. That row is compared by meaning(), which does not
        // record the declaration, and the declaration is then checked by itself.
        if(QTest::currentDataTag() != QLatin1String("declared Latin-1")) {
            QCOMPARE(bytes(), content);
            return;
        }
        QString readError, writtenError;
        QCOMPARE(meaning(bytes(), &writtenError), meaning(content, &readError));
        QCOMPARE(readError, QString());
        QCOMPARE(writtenError, QString());
        QVERIFY(bytes().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
        QCOMPARE(rowsOf(s().getPlaces(false)).first()[0], "Caf\u00e9");
    }

    // Another program's layout (tabs, CRLF, its order of attributes, single quotes,
    // character references) and its bookmark without an id of ours, with metadata of
    // its own: listing leaves every byte, and an edit changes only its own place.
    void foreignLayoutKeptByteForByte() {
        const QByteArray head = "<?xml version='1.0' encoding='UTF-8'?>\r\n<xbel xmlns:bookmark='" + LMCScriptsFileDialog::nsBookmark.toUtf8() +
                                "' xmlns:mime='" + LMCScriptsFileDialog::nsMime.toUtf8() + "'>\r\n";
        const QByteArray theirs = "\t<bookmark visited='2024-02-01' href='file:///srv/caf&#xE9;' added=\"2024-01-01\">\r\n"
                                  "\t\t<title>Caf&#233; &amp; more</title>\r\n"
                                  "\t\t<info>\r\n"
                                  "\t\t\t<metadata owner='http://freedesktop.org'><bookmark:icon name='folder-pictures' /></metadata>\r\n"
                                  "\t\t\t<metadata owner='urn:example:other'><state open='1'/></metadata>\r\n"
                                  "\t\t</info>\r\n"
                                  "\t</bookmark>";
        const QByteArray tail = "\r\n</xbel>\r\n";
        writeBytes(file(), head + theirs + tail);
        const QList<QStringList> rows = rowsOf(s().getPlaces(true));
        QCOMPARE(rows.size(), 1);
        // The fourth column is left out, since the file has no id and the one listed is made up
        // during the run.
        QCOMPARE((QStringList{rows[0][0], rows[0][1], rows[0][2]}), (QStringList{"Caf\u00e9 & more", "/srv/caf\u00e9", "folder-pictures"}));
        QCOMPARE(bytes(), head + theirs + tail);

        // hidden: only our metadata is added, after theirs
        s().hidePlacesEntry(rows[0][3], true);
        // The added block takes over the line ending and the three tabs of the metadata before it,
        // and carries the id that the listing handed out.
        const QByteArray ours = "\r\n\t\t\t<metadata owner=\"http://www.kde.org\"><ID>" + rows[0][3].toUtf8() +
                                "</ID><IsHidden>true</IsHidden><isSystemItem>false</isSystemItem></metadata>";
        QByteArray hidden = theirs;
        hidden.replace("<state open='1'/></metadata>", "<state open='1'/></metadata>" + ours);
        QCOMPARE(bytes(), head + hidden + tail);
        QCOMPARE(rowsOf(s().getPlaces(true))[0][4], "true");

        // added after it, on a line of its own as it stands
        s().addPlacesEntry("/srv/new", 2, "", "folder", false);
        const QByteArray added = bytes();
        // The new bookmark starts on a new line with the one tab of its neighbour. The text is
        // only compared up to the title, because the id that follows depends on the time.
        const QByteArray before = head + hidden + "\r\n\t<bookmark href=\"file:///srv/new\"><title>new</title>";
        QVERIFY2(added.startsWith(before), added.constData());
        QVERIFY2(added.endsWith("</bookmark>" + tail), added.constData());
        // What lies between the known start and the known tail is the rest of the new entry. For
        // it to be a single line, no line feed may occur there.
        QVERIFY(!added.mid(before.size(), added.size() - before.size() - tail.size()).contains('\n'));
    }

    // A file without the bookmarks namespace declaration is changed all the same, and
    // the declaration added: every reader takes the file.
    void missingNamespaceDeclared_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("root");
        // The fixture uses the bookmark prefix without declaring it, so structure() would report
        // an error on it as it stands. The root is written by hand because document() adds the
        // declarations.
        const QByteArray one = "<xbel>\n" + place("A", "a/0").toUtf8() + "</xbel>";
        QTest::newRow("hide") << "hide" << one;
        QTest::newRow("add") << "add" << one;
        // A root written as a single tag has no inside to insert into; it has to be opened into a
        // pair of tags first.
        QTest::newRow("add to an empty root") << "add" << QByteArray("<xbel/>");
    }
    void missingNamespaceDeclared() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, root);
        writeBytes(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root + "\n");
        if(operation == "hide")
            s().hidePlacesEntry("a/0", true);
        else
            s().addPlacesEntry("/places/B", 2, "", "folder", false);
        QString error;
        const QList<QStringList> rows = structure(&error);
        QCOMPARE(error, QString());
        // The space in the search text keeps <bookmark:icon> from being counted as a bookmark. The
        // empty root counts 0, so adding gives one row, and then first and last row are the same
        // entry.
        QCOMPARE(rows.size(), root.count("<bookmark ") + (operation == "hide" ? 0 : 1));
        QCOMPARE(rows[0][5], operation == "hide" ? "true" : "false");
        QCOMPARE(rows.last()[1], operation == "hide" ? "file:///places/A" : "file:///places/B");
        // This also proves the namespace, since an icon whose prefix is bound to another one would
        // read as "!ns".
        for(const QStringList &row : rows)
            QCOMPARE(row[3], "folder");
        QVERIFY(bytes().contains("<xbel xmlns:bookmark=\"" + LMCScriptsFileDialog::nsBookmark.toUtf8() + "\">"));
        QCOMPARE(s().getPlaces(true).size(), rows.size() * 5);
    }

    // Another program replaces the file (by a rename, as writers do) while it is
    // listed: each change is told, and the next listing has it.
    void changeOnDiskIsTold() {
        writeFixture(place("A", "a/0"));
        QSignalSpy told(&s(), &LMCScriptsFileDialog::placesFileChanged);
        QCOMPARE(rowsOf(s().getPlaces(true)).size(), 1);
        // Two rounds are needed. A watch that is tied to the file itself is lost once a rename
        // puts another in its place, so only the second change shows that the store goes on
        // noticing.
        for(const QString &name : {QStringLiteral("B"), QStringLiteral("C")}) {
            const qsizetype before = told.size();
            QSaveFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(document(place("A", "a/0") + place(name, name.toLower() + "/0")));
            QVERIFY(f.commit());
            // One replacement may be told more than once, so the count only has to grow. The macro
            // runs the event loop while it waits and ends as soon as the condition holds.
            QTRY_VERIFY_WITH_TIMEOUT(told.size() > before, 10000);
            const QList<QStringList> rows = rowsOf(s().getPlaces(true));
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[1][0], name);
        }
    }

    // An edit that would make the file larger than is read is not written: the panel
    // would lose all bookmarks at the next listing.
    void editPastTheBoundIsNotWritten() {
        const QByteArray frame = document(place("A", "a/0") + "<desc></desc>\n");
        // The frame is the same document with an empty desc, so the filler brings the file to
        // exactly 150 bytes below the bound. It can still be read, but a new entry with its
        // metadata takes more than is left.
        writeFixture(place("A", "a/0") + "<desc>" + QString(int(LMCScriptsFileDialog::maxPlacesFileBytes - frame.size() - 150), 'p') +
                     "</desc>\n");
        const QByteArray before = bytes();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("writeEdits: unable to write .*it would be larger than"));
        s().addPlacesEntry("/new/folder", 9, "", "folder", false);
        QCOMPARE(bytes(), before);
        QCOMPARE(rowsOf(s().getPlaces(true)).size(), 1);
    }

    // the private file of older versions: A at the root, B hidden in a folder, and
    // entries of other schemes that stay behind
    static QString legacyBody() {
        return place("A", "a/0") + "<folder><title>Old</title>" + bookmark("file:///places/B", "B", "b/0", "true") + "</folder>\n" +
               bookmark("trash:/", "Old trash", "t/9") + bookmark("remote:/", "Old network", "r/9");
    }

    // The bookmarks of the old private file join the shared one once: those of folders
    // it lacks are added at its end with their ids and flags, those it has are not
    // doubled, an id in use is replaced; the old file stays as it was, and what the
    // user deletes afterwards does not come back.
    void legacyBookmarksTakenOver_data() {
        // The second row has the folder of A with a slash at the end and the old file has it
        // without one; both count as the same folder, so A is not added again. In the third row
        // the id of B belongs to another entry, so B joins under a new one.
        QTest::addColumn<QString>("shared"); // its body, "-" for no file
        QTest::addColumn<QStringList>("expected"); // title|path|id|hidden; "*" a fresh id
        QTest::newRow("no shared file") << "-" << QStringList{"A|/places/A|a/0|false", "B|/places/B|b/0|true"};
        QTest::newRow("a desktop's file") << foreignBody() + bookmark("file:///places/A/", "Desktop's A", "x/0")
                                          << QStringList{"Home & <work>|/home/u|1600000000/0|false", "Mine|/places/Mine|m/0|false",
                                                         "Desktop's A|/places/A/|x/0|false", "B|/places/B|b/0|true"};
        QTest::newRow("an id in use") << place("Other", "b/0")
                                      << QStringList{"Other|/places/Other|b/0|false", "A|/places/A|a/0|false", "B|/places/B|*|true"};
    }
    void legacyBookmarksTakenOver() {
        QFETCH(QString, shared);
        QFETCH(QStringList, expected);
        const QByteArray old = document(legacyBody());
        writeBytes(legacyFile(), old);
        const QByteArray before = shared == "-" ? QByteArray() : document(shared);
        if(!before.isEmpty())
            writeBytes(file(), before);

        const QList<QStringList> rows = rowsOf(s().getPlaces(true));
        QStringList listed;
        for(const QStringList &row : rows) {
            // The size of the list so far is the index of the row at hand. A fresh id cannot be
            // predicted, so it is replaced by "*" for the comparison and checked separately for
            // being set and unlike those in use.
            const bool fresh = expected.value(listed.size()).contains("|*|");
            listed << QStringList{row[0], row[1], fresh ? "*" : row[3], row[4]}.join('|');
            if(fresh)
                QVERIFY2(!row[3].isEmpty() && row[3] != "b/0" && row[3] != "a/0", qPrintable(row[3]));
        }
        QCOMPARE(listed, expected);
        QCOMPARE(bytes(legacyFile()), old);
        QVERIFY(QFile::exists(LMCScriptsFileDialog::legacyMigratedMarker()));
        if(!before.isEmpty()) {
            // the shared file as it was, the new entries after it
            QString error;
            // New entries go to the end of the root, so in document order all lines of the former
            // content come first and can be compared as a prefix.
            const QStringList was = meaning(before, &error);
            QCOMPARE(meaning(bytes(), &error).mid(0, was.size()), was);
        }

        // The deleted entry is still in the old file, which was checked to be unchanged. Were the
        // takeover repeated at the next listing, the count would not drop by one.
        s().deletePlacesEntry(rows.last()[3]);
        QCOMPARE(rowsOf(s().getPlaces(true)).size(), expected.size() - 1);
    }

    // While either file cannot be read nothing is taken over and nothing written; once
    // both can be, the next listing takes the bookmarks over.
    void legacyWaitsForReadableFiles_data() {
        QTest::addColumn<bool>("sharedDamaged");
        QTest::newRow("shared file damaged") << true;
        QTest::newRow("old file damaged") << false;
    }
    void legacyWaitsForReadableFiles() {
        QFETCH(bool, sharedDamaged);
        // Cut in the middle of an end tag, as an interrupted write would leave it. The bookmark
        // before the cut must not be used either.
        const QByteArray damaged = "<?xml version=\"1.0\"?>\n<xbel>\n<bookmark href=\"file:///srv/photos\"><title>Photos</ti";
        const QByteArray old = sharedDamaged ? document(legacyBody()) : damaged;
        const QByteArray shared = sharedDamaged ? damaged : document(place("S", "s/0"));
        writeBytes(legacyFile(), old);
        writeBytes(file(), shared);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("migrateLegacyPlaces: the bookmarks of .* are not taken over - it is damaged"));
        const QList<QStringList> rows = rowsOf(s().getPlaces(true));
        // A damaged shared file gives no rows although the standard folders were asked for, and
        // only this case sets the notice. Damage in the old file leaves the shared one listed as
        // usual.
        QCOMPARE(rows.size(), sharedDamaged ? 0 : 1);
        QCOMPARE(s().placesNotice().startsWith("The bookmarks file cannot be read"), sharedDamaged);
        QCOMPARE(bytes(), shared);
        QCOMPARE(bytes(legacyFile()), old);
        // Without the marker the takeover stays open, which is what lets the listing below succeed
        // after both files were written anew.
        QVERIFY(!QFile::exists(LMCScriptsFileDialog::legacyMigratedMarker()));

        writeBytes(file(), document(place("S", "s/0")));
        writeBytes(legacyFile(), document(legacyBody()));
        QStringList titles;
        for(const QStringList &row : rowsOf(s().getPlaces(true)))
            titles << row[0];
        QCOMPARE(titles, (QStringList{"S", "A", "B"}));
    }

    // Thousands of bookmarks, with ids and (written by hand) without: the listing is
    // linear. The bound only catches a listing that grows with the square or worse
    // (seconds for these), with room for a loaded machine and a Debug build.
    void manyBookmarksListQuickly_data() {
        QTest::addColumn<bool>("withIds");
        QTest::newRow("with ids") << true;
        QTest::newRow("without ids") << false;
    }
    void manyBookmarksListQuickly() {
        QFETCH(bool, withIds);
        QString body;
        // arg() replaces every occurrence of %1, so one number serves both address and title.
        for(int i = 0; i < 5000; ++i)
            body += withIds ? place("p" + QString::number(i), "1600000000/" + QString::number(i))
                            : QString("<bookmark href=\"file:///places/p%1\"><title>p%1</title></bookmark>\n").arg(i);
        writeFixture(body);
        QElapsedTimer clock;
        clock.start();
        const QList<QStringList> rows = rowsOf(s().getPlaces(true));
        const qint64 ms = clock.elapsed();
        qInfo() << "5000 bookmarks" << (withIds ? "with" : "without") << "ids listed in" << ms << "ms";
        QCOMPARE(rows.size(), 5000);
        QCOMPARE(rows.last()[0], "p4999");
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        QCOMPARE(s().placesNotice(), QString());
        if(!withIds) {
            // Session ids have to stay distinct at this size too, and none of them may have been
            // written to the file.
            QSet<QString> ids;
            for(const QStringList &row : rows)
                ids.insert(row[3]);
            QCOMPARE(ids.size(), 5000);
            QCOMPARE(bytes().count("<ID>"), 0);
        }
    }

    // What lies past a bound is cut from the listing, said once, and kept in the file.
    void boundsAreSaid_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("notice");
        // The count comes from the store's constant, but the notices below spell out their
        // numbers; changing a bound means changing these texts as well.
        const int cap = LMCScriptsFileDialog::maxPlacesListed;
        QString many;
        // Each entry holds no more than a title and an id. The whole document has to stay below
        // the size limit of the file, or it would be refused as too large instead of being cut to
        // the cap.
        for(int i = 0; i < cap + 2; ++i)
            many += QString("<bookmark href=\"file:///m/%1\"><title>m</title><info><metadata owner=\"%2\"><ID>m/%1</ID></metadata></info></bookmark>\n")
                        .arg(i)
                        .arg(LMCScriptsFileDialog::ownerPrivate);
        QTest::newRow("more bookmarks than listed") << many << cap << QString("Only the first 10,000 of 10,002 bookmarks are shown.");
        QTest::newRow("a long title") << place("A", "a/0") + bookmark("file:///t", QString(5000, 'T'), "t/0") << 2
                                      << QString("Titles longer than 1000 characters are shown shortened.");
        QTest::newRow("a long address") << place("A", "a/0") + bookmark("file:///" + QString(20000, 'h'), "H", "h/0") + place("B", "b/0") << 2
                                        << QString("1 bookmarks with an address longer than 16384 characters are left out.");
    }
    void boundsAreSaid() {
        QFETCH(QString, body);
        QFETCH(int, listed);
        QFETCH(QString, notice);
        writeFixture(body);
        const QByteArray before = bytes();
        // The notice is escaped because its full stops and other signs would act as a pattern. The
        // same text has to appear in the log and in placesNotice().
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getPlaces: .* - " + QRegularExpression::escape(notice)));
        const QList<QStringList> rows = rowsOf(s().getPlaces(true));
        QCOMPARE(rows.size(), listed);
        QCOMPARE(s().placesNotice(), notice);
        // One more than the bound, for the ellipsis that is put after a shortened title.
        for(const QStringList &row : rows)
            QVERIFY(row[0].size() <= LMCScriptsFileDialog::maxPlacesTitleLength + 1);
        if(QTest::currentDataTag() == QLatin1String("a long title"))
            QCOMPARE(rows[1][0], QString(1000, 'T') + QChar(0x2026));
        QCOMPARE(bytes(), before);
    }

    // A file that cannot be read is said, never written over (not by the defaults, not
    // by an edit), and not read whole when it is too large: a title of 50 MB cost 2 GB.
    void unreadableFileIsKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n<bookmark href=\"file:///a\"><title>";
        QTest::newRow("cut short") << head + "A</title><info><meta" << "it is damaged at line 3";
        QTest::newRow("empty") << QByteArray() << "it is damaged at line";
        // The length is given explicitly because the data contains zero bytes, at the first of
        // which a plain string would end.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "it is damaged at line";
        QTest::newRow("another document") << QByteArray("<?xml version=\"1.0\"?>\n<html><bookmark href=\"file:///a\"/></html>\n")
                                          << "it is not a bookmarks file";
        QTest::newRow("too large") << head + QByteArray(50 * 1024 * 1024, 'x') + "</title></bookmark></xbel>\n" << "it is larger than 2 MB";
    }
    void unreadableFileIsKept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        {
            // The inner block closes the file before the store reads it; until then part of the
            // content could still sit in the buffer.
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(content), content.size());
        }
        const ino_t was = inode();
        // The peak memory of a process never goes down, so the difference of two readings is what
        // the listing added to it. Both are taken right around the call.
        struct rusage before;
        QCOMPARE(::getrusage(RUSAGE_SELF, &before), 0);
        // From here on any warning from the writing code fails the case, so even an attempt to
        // write that comes to nothing is caught.
        QTest::failOnWarning(QRegularExpression("writeEdits"));
        const QVariantList places = s().getPlaces(true);
        struct rusage after;
        QCOMPARE(::getrusage(RUSAGE_SELF, &after), 0);
        QCOMPARE(places, QVariantList());
        const QString notice = s().placesNotice();
        QVERIFY2(notice.startsWith("The bookmarks file cannot be read, " + why), qPrintable(notice));
        QVERIFY2(notice.endsWith("It is left as it is: " + file()), qPrintable(notice));
        // the peak size of the process, in KiB: the fixture itself is 50 MB
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 32 * 1024, qPrintable(QString::number(after.ru_maxrss - before.ru_maxrss)));

        // Each operation is tried on the damaged file, two of them with an empty id, which must
        // not pick some entry that has none. Inode and bytes are compared once, after all of them.
        s().addPlacesEntry("/new", 1, "", "folder", false);
        s().deletePlacesEntry("a/0");
        s().hidePlacesEntry("", true);
        s().movePlacesEntry("", true, 1);
        QCOMPARE(s().getUniquePlacesId(), QString());
        QCOMPARE(inode(), was);
        QCOMPARE(bytes(), content);
    }

    // QML reaches the store through the facade and its defaults.
    void facadeFromQml() {
        writeFixture(place("A", "a/0"));
        QQmlEngine engine;
        QQmlComponent c(&engine);
        // The first call leaves out title, icon and system flag, the second only the flag, so the
        // defaults declared by the facade are what fills them in.
        c.setData("import QtQml\nimport Lumento\nQtObject {\n"
                  " Component.onCompleted: { LMCScriptsFileDialog.addPlacesEntry('/q/two', 9);"
                  " LMCScriptsFileDialog.addPlacesEntry('/q/three', 9, 't', 'folder-blue') }\n"
                  " property var places: LMCScriptsFileDialog.getPlaces()\n}\n",
                  QUrl());
        QScopedPointer<QObject> obj(c.create());
        QVERIFY2(obj, qPrintable(c.errorString()));
        const QList<QStringList> rows = structure();
        QCOMPARE(rows.size(), 3);
        QCOMPARE((QStringList{rows[1][2], rows[1][3], rows[1][6]}), (QStringList{"two", "folder", "false"}));
        // The title 't' is not used, as the list already has an entry and the folder's name is
        // taken.
        QCOMPARE((QStringList{rows[2][2], rows[2][3], rows[2][6]}), (QStringList{"three", "folder-blue", "false"}));
        // Five values are one entry: the property is evaluated before Component.onCompleted runs,
        // so it shows the list as it was before the two additions.
        QCOMPARE(obj->property("places").toList().size(), 5);
    }
};

// The class has Q_OBJECT but is declared in a source file, so the code moc generates for it has to
// be included at the end, after the full declaration.
LUMENTO_TEST_MAIN(TestScriptsFileDialog)
#include "tst_scriptsfiledialog.moc"
