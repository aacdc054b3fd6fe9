/*
 * Runs copying, moving, renaming, deleting, trashing and undoing on real files in a temporary
 * folder, then checks what is on disk. Most cases build a small tree, take a listing with tree(),
 * make one call and compare the listing, the contents and lastError() with what was expected. The
 * object under test is a singleton, so its undo history and last error outlive a case. init()
 * therefore gives each case a new folder, a new XDG_DATA_HOME and a new current file before
 * anything else runs. The trash checks rely on that order, since they look for the trash below the
 * data home set there.
 */
#include "singletons/scripts/lmc_scriptsfilemanagement.h"

#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "../../helpers/lmc_testasnobody.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Every case works in a folder of its own, with a data home of its own that does not
// exist yet, and makes that folder the main view's: the undo history starts empty.
class TestScriptsFileManagement : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_tmp;

    // The same instance serves every case, so whatever one case leaves in the history or in
    // lastError() is still there when the next one starts.
    LMCScriptsFileManagement &s() { return LMCScriptsFileManagement::get(); }

    QString path(const QString &rel) const { return m_tmp->filePath(rel); }
    QString dataHome() const { return path("xdg/data"); }
    QString trash() const { return dataHome() + "/Trash"; }

    // Makes the missing parent folders first and replaces an existing file, so a case can name a
    // deep path directly. The absolute path comes back for use in later calls.
    QString write(const QString &rel, const QByteArray &content) {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return p;
    }
    // A file that cannot be opened gives the text "<missing>" instead of an empty array, so a
    // comparison can tell a lost file from an empty one.
    static QByteArray read(const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // every name below the folder, links not followed
    QStringList tree(const QString &rel = QString()) const {
        QStringList out;
        // Hidden and System are needed to list dot files and dangling links as well. Without them
        // a leftover temporary file or a broken link would escape the before and after
        // comparisons.
        QDirIterator it(path(rel), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while(it.hasNext())
            out << QDir(path(rel)).relativeFilePath(it.next());
        // The iterator promises no order, so two listings of the same folder are comparable only
        // once sorted.
        out.sort();
        return out;
    }
    // lstat looks at the name itself and not at what a link points to. A missing file gives 0.
    static ino_t inode(const QString &p) {
        struct stat st;
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : 0;
    }
    // Keeps the set-id and sticky bits along with the nine permission bits, so 01777 and 0777 stay
    // distinct. A missing file gives -1, which equals no expected mode.
    static int mode(const QString &p) {
        struct stat st;
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    void show(const QString &file) { LMCFileFolderModelCPP::get().setCurrentFile(file); }

private Q_SLOTS:

    void init() {
        // The new folder is created before reset() deletes the old one, so the two cannot share a
        // path. Were the path the same, the view would not change folders and an earlier case's
        // undo entries could stay.
        m_tmp.reset(new QTemporaryDir);
        QVERIFY(m_tmp->isValid());
        // Set again for each case because trash() is derived from the current folder. The data
        // home itself is not created here, which leaves that to the first trashing or to a case
        // that puts something in its place.
        qputenv("XDG_DATA_HOME", dataHome().toUtf8());
        QDir().mkpath(path("pics"));
        // Only the path is handed to the model; a.jpg does not exist yet, and each case that needs
        // it writes it later.
        show(path("pics/a.jpg"));
    }

    // Paths that resolve to the source: nothing is touched and the call succeeds.
    void sameFile_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("equal") << "pics/a.jpg";
        QTest::newRow("dot") << "pics/./a.jpg";
        QTest::newRow("dot dot") << "pics/sub/../a.jpg";
        QTest::newRow("link to it") << "pics/link.jpg";
        QTest::newRow("hard link") << "pics/hard.jpg";
    }
    void sameFile() {
        QFETCH(QString, target);
        const QString a = write("pics/a.jpg", "source");
        // The "dot dot" row passes through pics/sub, and the system resolves such a path only if
        // that folder exists.
        QDir().mkpath(path("pics/sub"));
        QVERIFY(QFile::link(a, path("pics/link.jpg")));
        // Qt offers no call for hard links, hence the system's own. Both names then share one
        // inode, so comparing path text or resolving links would not show that they are the same
        // file.
        QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(path("pics/hard.jpg")).constData()), 0);
        // Taken after both links are made, so they belong to the state that has to survive.
        const QStringList before = tree();

        QVERIFY(LMCScriptsFileManagement::isSameFile(a, path(target)));
        QVERIFY(s().copyFile(a, path(target)));
        QVERIFY(s().moveFile(a, path(target)));
        // The folder of each target is pics, so this pastes the file into the folder it already
        // lies in. The unchanged listing below shows that no second, renamed copy appears.
        QVERIFY(s().copyFileToHere(a, QFileInfo(path(target)).absolutePath()));
        QCOMPARE(tree(), before);
        QCOMPARE(read(a), QByteArray("source"));
        // The listing holds names only, so a link replaced by a regular file of the same name
        // would pass it. This check catches that.
        QVERIFY(QFileInfo(path("pics/link.jpg")).isSymLink());

        // a case change is another file on this volume
        QVERIFY(!LMCScriptsFileManagement::isSameFile(a, path("pics/A.jpg")));
    }

    // A replaced target holds the complete source; a move within the volume is a
    // rename, the copy's stand-in leaves nothing behind.
    void replaceTarget_data() {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }
    void replaceTarget() {
        QFETCH(bool, move);
        // 3 << 20 is 3145728 bytes, or 3 MiB.
        const QByteArray content(3 << 20, 'x'); // more than one read
        const QString a = write("pics/a.jpg", content);
        const QString b = write("other/b.jpg", "old target");
        // Owner read and write plus group read is 0640, a mode chosen on the source so that the
        // target's mode can be traced back to it.
        QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Read before the call, because after a move the source name is gone and inode() would
        // give 0.
        const ino_t source = inode(a);

        QVERIFY(move ? s().moveFile(a, b) : s().copyFile(a, b));
        QCOMPARE(read(b), content);
        // The target takes the mode of the source; the one the old b.jpg had is not kept.
        QCOMPARE(mode(b), 0640);
        QCOMPARE(QFileInfo::exists(a), !move);
        // A rename carries the inode to the new name, while a copy must have one of its own. For
        // the copy row both sides are therefore false, for the move row both true.
        QCOMPARE(inode(b) == source, move);
        QCOMPARE(tree("other"), QStringList{"b.jpg"});
    }

    // A failure leaves source and target as they were, and no stray file, and says
    // why until the next call succeeds.
    void failedCopy_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // whether a move and a paste into the target's folder fail as well
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("reason");
        QTest::newRow("target folder is a file") << "pics/a.jpg" << "plain/b.jpg" << true << true << "a part of the path is not a folder";
        // A move of the folder is not run here: the false in the move column leaves it out, while
        // copy and paste both have to refuse a folder as the source.
        QTest::newRow("source is a folder") << "pics" << "other/b.jpg" << false << true << "not a regular file";
        QTest::newRow("source missing") << "pics/none.jpg" << "other/b.jpg" << true << true << "no such file or folder";
        // The paste goes into the folder that holds the target, here the temporary folder itself.
        // No a.jpg is in the way there, so the paste is left out.
        QTest::newRow("target is a folder") << "pics/a.jpg" << "other" << true << false << "a folder is in the way";
    }
    void failedCopy() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, move);
        QFETCH(bool, paste);
        QFETCH(QString, reason);
        write("pics/a.jpg", "source");
        write("other/b.jpg", "target");
        // A regular file where the first row needs a folder: plain/b.jpg cannot be reached through
        // it.
        write("plain", "a file, no folder");
        const QStringList before = tree();

        QVERIFY(!s().copyFile(path(source), path(target)));
        // The reason is compared after each call and not once at the end, since the next call
        // replaces it.
        QCOMPARE(s().lastError(), reason);
        if(move) {
            QVERIFY(!s().moveFile(path(source), path(target)));
            QCOMPARE(s().lastError(), reason);
        }
        if(paste) {
            QVERIFY(!s().copyFileToHere(path(source), QFileInfo(path(target)).absolutePath()));
            QCOMPARE(s().lastError(), reason);
        }
        QCOMPARE(tree(), before);
        QCOMPARE(read(path("pics/a.jpg")), QByteArray("source"));
        QCOMPARE(read(path("other/b.jpg")), QByteArray("target"));
        QCOMPARE(read(path("plain")), QByteArray("a file, no folder"));

        // A success must clear the reason, otherwise a caller would read the old failure as
        // belonging to the new call.
        QVERIFY(s().copyFile(path("pics/a.jpg"), path("other/c.jpg")));
        QCOMPARE(s().lastError(), QString());
    }

    // In a folder the user may not write to, each way of taking or putting a file
    // fails with the system's reason and leaves both folders as they were.
    void lockedFolder_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("paste into it") << "paste";
        QTest::newRow("move out of it") << "move";
        QTest::newRow("delete in it") << "delete";
        QTest::newRow("trash from it") << "trash";
    }
    void lockedFolder() {
        QFETCH(QString, action);
        // the checks run as another user, who must reach the folders
        QVERIFY(QFile::setPermissions(m_tmp->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const QString locked = write("locked/a.jpg", "a");
        const QString open = write("open/b.jpg", "b");
        // The open folder and the whole trash are made beforehand and opened to everybody. The
        // locked folder is then the only thing that can stop the action, and the reason checked
        // below can come from nowhere else.
        for(const QString &folder : {path("open"), trash(), trash() + "/files", trash() + "/info"}) {
            QDir().mkpath(folder);
            ::chmod(QFile::encodeName(folder).constData(), 0777);
        }
        ::chmod(QFile::encodeName(path("locked")).constData(), 0555);
        // Runs on each way out, including the early returns inside QSKIP and QVERIFY, so that the
        // temporary folder can be emptied afterwards.
        auto unlock = qScopeGuard([this]() { ::chmod(QFile::encodeName(path("locked")).constData(), 0755); });
        const QStringList before = tree();

        // Starts as true so that the check below fails unless the chosen action really reported a
        // failure.
        bool done = true;
        {
            // The switch of user lasts for this block only; the listing and the contents are
            // compared after it ends.
            LMCTestAsNobody nobody;
            QFile probe(path("locked/probe"));
            // If a file can be created here in spite of mode 0555, the lock has no effect in this
            // environment and the case would prove nothing, so it is skipped.
            if(probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("cannot take away write permission here");
            }
            QFile reached(path("open/probe"));
            // Shows that the other user gets through the parent folders. Without this, "permission
            // denied" could just as well come from a path that user cannot enter.
            QVERIFY2(reached.open(QIODevice::WriteOnly), "the other user reaches the folders");
            reached.remove();
            if(action == "paste")
                done = s().copyFileToHere(open, path("locked"));
            else if(action == "move")
                done = s().moveFile(locked, path("open/a.jpg"));
            else if(action == "delete")
                done = s().deletePermanent(locked);
            else
                done = s().moveFileToTrash(locked);
        }
        QVERIFY(!done);
        QCOMPARE(s().lastError(), QString("permission denied"));
        QCOMPARE(tree(), before);
        QCOMPARE(read(locked), QByteArray("a"));
    }

    // A link goes alone, and the walk through a folder never follows one.
    void deleteLinks_data() {
        QTest::addColumn<QString>("victim");
        QTest::addColumn<QStringList>("left");
        // Only gone/link disappears. The folder real and its contents must stay, which a deletion
        // that followed the link would empty.
        QTest::newRow("link to a folder") << "gone/link" << QStringList{"gone", "gone/file", "real", "real/a.jpg", "real/sub", "real/sub/b.jpg"};
        QTest::newRow("link to a file") << "gone/file" << QStringList{"gone", "gone/link", "real", "real/a.jpg", "real/sub", "real/sub/b.jpg"};
        QTest::newRow("folder holding links") << "gone" << QStringList{"real", "real/a.jpg", "real/sub", "real/sub/b.jpg"};
    }
    void deleteLinks() {
        QFETCH(QString, victim);
        QFETCH(QStringList, left);
        // init() made pics, which would otherwise turn up in each expected listing.
        QDir(path("pics")).removeRecursively();
        write("real/a.jpg", "a");
        write("real/sub/b.jpg", "b");
        QDir().mkpath(path("gone"));
        QVERIFY(QFile::link(path("real"), path("gone/link")));
        QVERIFY(QFile::link(path("real/a.jpg"), path("gone/file")));

        QVERIFY(s().deletePermanent(path(victim)));
        QCOMPARE(tree(), left);
        QCOMPARE(read(path("real/sub/b.jpg")), QByteArray("b"));
        // A path that does not exist counts as a failure, not as something already deleted.
        QVERIFY(!s().deletePermanent(path("nothing here")));
    }

    void renameRefusals_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::newRow("existing name") << "pics" << "a.jpg" << "b.jpg";
        QTest::newRow("empty") << "pics" << "a.jpg" << "";
        QTest::newRow("dot") << "pics" << "a.jpg" << ".";
        QTest::newRow("dot dot") << "pics" << "a.jpg" << "..";
        QTest::newRow("into a folder") << "pics" << "a.jpg" << "sub/a.jpg";
        QTest::newRow("out of the folder") << "pics" << "a.jpg" << "../a.jpg";
        // A NUL ends a C string, so a system call given this name would see only "b.jpg", a file
        // that exists. The name has to be refused as a whole.
        QTest::newRow("NUL") << "pics" << "a.jpg" << QString("b.jpg") + QChar(0) + "x";
        // The path leads back to the real a.jpg, so a plain lookup would find it. It is refused
        // because the old name must be a name and not a path.
        QTest::newRow("old name a path") << "pics" << "../pics/a.jpg" << "c.jpg";
        QTest::newRow("missing") << "pics" << "none.jpg" << "c.jpg";
        QTest::newRow("no folder") << "" << "a.jpg" << "c.jpg";
    }
    void renameRefusals() {
        QFETCH(QString, dir);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        write("pics/a.jpg", "a");
        write("pics/b.jpg", "b");
        QDir().mkpath(path("pics/sub"));
        const QStringList before = tree();

        // An empty folder is passed on as it is, since path() would turn it into the temporary
        // folder.
        QVERIFY(!s().renameFile(dir.isEmpty() ? dir : path(dir), oldName, newName));
        QCOMPARE(tree(), before);
        QCOMPARE(read(path("pics/b.jpg")), QByteArray("b"));

        // The same file takes an acceptable name afterwards, which shows that the refusals came
        // from the arguments and not from the file or its folder.
        QVERIFY(s().renameFile(path("pics"), "a.jpg", "c.jpg"));
        QCOMPARE(read(path("pics/c.jpg")), QByteArray("a"));
    }

    // Undo takes the last one first, each back under its name, with its information
    // file gone only then, and asks the main view to show it.
    void trashAndUndo() {
        const QString a = write("pics/a.jpg", "a");
        const QString b = write("pics/b.jpg", "b");
        // With no data home yet, the modes checked below are those the trashing itself gave to the
        // folders it made.
        QVERIFY(!QFileInfo::exists(dataHome()));
        QSignalSpy shown(&LMCFileFolderModelCPP::get(), &LMCFileFolderModelCPP::setFileInFolderMainView);

        QVERIFY(s().moveFileToTrash(a));
        QVERIFY(s().moveFileToTrash(b));
        QCOMPARE(mode(dataHome()), 0700);
        for(const char *sub : {"", "/files", "/info"})
            QCOMPARE(mode(trash() + sub), 0700);
        QCOMPARE(QDir(trash() + "/files").entryList(QDir::Files), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(QDir(trash() + "/info").entryList(QDir::Files), (QStringList{"a.jpg.trashinfo", "b.jpg.trashinfo"}));
        QVERIFY(!QFileInfo::exists(a) && !QFileInfo::exists(b));

        // An unknown action leaves the history alone, as the next undo still restores b.jpg.
        // Messages that report a failure start with a minus sign.
        QCOMPARE(s().undoLastAction("copy"), QString("-Unknown action: copy"));
        QCOMPARE(s().undoLastAction("trash"), QString("File restored from Trash"));
        QCOMPARE(read(b), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(a));
        // Only the entry of the restored file goes; the one for a.jpg is still needed for the next
        // undo.
        QCOMPARE(QDir(trash() + "/info").entryList(QDir::Files), QStringList{"a.jpg.trashinfo"});
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), b);

        QCOMPARE(s().undoLastAction("trash"), QString("File restored from Trash"));
        QCOMPARE(read(a), QByteArray("a"));
        QCOMPARE(shown.at(1).at(0).toString(), a);
        QCOMPARE(QDir(trash() + "/files").entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(trash() + "/info").entryList(QDir::Files), QStringList());
        // With both files back the history is used up, and an undo answers with an empty string
        // instead of an error.
        QCOMPARE(s().undoLastAction("trash"), QString());
    }

    // A second file of one name gets a name of its own in the trash; one whose name
    // is taken again stays for a later undo; one emptied from the trash goes.
    void undoBlocked() {
        const QString a = write("pics/a.jpg", "first");
        const QString c = write("pics/c.jpg", "c");
        QVERIFY(s().moveFileToTrash(c));
        QVERIFY(s().moveFileToTrash(a));
        write("pics/a.jpg", "second");
        QVERIFY(s().moveFileToTrash(a));
        // The trash order is c.jpg, the first a.jpg, the second a.jpg. The name a.jpg is taken by
        // then, so the second becomes a.2.jpg, with the number in front of the suffix.
        QCOMPARE(QDir(trash() + "/files").entryList(QDir::Files), (QStringList{"a.2.jpg", "a.jpg", "c.jpg"}));
        // The information file follows the trash name, but its Path holds the original one. That
        // is how a.2.jpg finds its way back to a.jpg.
        QVERIFY(read(trash() + "/info/a.2.jpg.trashinfo").contains("Path=" + QFile::encodeName(a)));

        QCOMPARE(s().undoLastAction("trash"), QString("File restored from Trash"));
        QCOMPARE(read(a), QByteArray("second"));
        // The first a.jpg is now the latest entry, but its name is occupied by "second". Asking
        // twice shows that a blocked undo neither drops the entry nor moves on to c.jpg.
        for(int i = 0; i < 2; ++i)
            QCOMPARE(s().undoLastAction("trash"), QString("-File with original filename exists already"));
        QCOMPARE(read(trash() + "/files/a.jpg"), QByteArray("first"));

        QVERIFY(QFile::remove(a));
        // With the original name free again and the trashed file gone, the entry can never be
        // restored. It is reported once and dropped, so the undo after it reaches c.jpg.
        QVERIFY(QFile::remove(trash() + "/files/a.jpg"));
        QCOMPARE(s().undoLastAction("trash"), "-Failed to recover file: " + a);
        QCOMPARE(s().undoLastAction("trash"), QString("File restored from Trash"));
        QCOMPARE(read(c), QByteArray("c"));
    }

    // The history belongs to the folder on view; an empty view is no other folder.
    void historyPerFolder_data() {
        QTest::addColumn<QString>("shownNext");
        QTest::addColumn<bool>("kept");
        // The "@" stands for the temporary folder. Qt Test calls the data function before init(),
        // so the folder of the case does not exist yet, and the path is filled in by the test
        // itself.
        QTest::newRow("other folder") << "@/other/x.jpg" << false;
        // The folder has to be taken from the part after the page prefix, so the file that counts
        // is other/x.pdf.
        QTest::newRow("page in another folder") << "2::PDF::@/other/x.pdf" << false;
        QTest::newRow("same folder") << "@/pics/b.jpg" << true;
        QTest::newRow("nothing shown") << "" << true;
    }
    void historyPerFolder() {
        QFETCH(QString, shownNext);
        QFETCH(bool, kept);
        const QString a = write("pics/a.jpg", "a");
        QVERIFY(s().moveFileToTrash(a));
        show(shownNext.replace("@", m_tmp->path()));
        QCOMPARE(s().undoLastAction("trash"), kept ? QString("File restored from Trash") : QString());
        QCOMPARE(QFileInfo::exists(a), kept);
    }

    // Nothing recorded when the file did not go: the undo that follows has nothing.
    void failedTrashNotRecorded_data() {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("trash is a file") << "xdg/data/Trash";
        QTest::newRow("data home is a file") << "xdg/data";
        QTest::newRow("files is a file") << "xdg/data/Trash/files";
    }
    void failedTrashNotRecorded() {
        QFETCH(QString, blocker);
        const QString a = write("pics/a.jpg", "a");
        // write() also makes the folders above the blocker, so in each row exactly one part of the
        // trash path is a file instead of a folder.
        write(blocker, "in the way");
        QVERIFY(!s().moveFileToTrash(a));
        QCOMPARE(s().lastError(), QString("the trash cannot be used: a part of the path is not a folder"));
        // The trash is still blocked here, yet the reason names the missing source, which
        // therefore takes precedence.
        QVERIFY(!s().moveFileToTrash(path("pics/none.jpg")));
        QCOMPARE(s().lastError(), QString("no such file or folder"));
        QCOMPARE(read(a), QByteArray("a"));
        QCOMPARE(s().undoLastAction("trash"), QString());
    }

    // what a desktop's trash reads to put the file back
    void trashInfoText() {
        const QString a = write("pics/a b%ä#.jpg", "a");
        // The date in the information file has whole seconds only. A deletion at 10:00:00.700 is
        // noted as 10:00:00, earlier than the moment just before it, so the lower bound is set
        // back by one second.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(s().moveFileToTrash(a));
        const QString text = QString::fromUtf8(read(trash() + "/info/a b%ä#.jpg.trashinfo"));
        const QStringList lines = text.split('\n');
        // Three lines, each ended by a newline, split into four pieces; the last one is empty and
        // is checked below.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("[Trash Info]"));
        // Slashes stay readable while the other special characters are encoded byte by byte in
        // UTF-8: a space is %20, the percent sign %25, ä becomes %C3%A4 and # is %23.
        QCOMPARE(lines[1], "Path=" + QString::fromUtf8(QFile::encodeName(path("pics")).toPercentEncoding("/")) + "/a%20b%25%C3%A4%23.jpg");
        QVERIFY(lines[2].startsWith("DeletionDate="));
        // "DeletionDate=" is 13 characters long, so mid(13) is the bare date.
        const QDateTime when = QDateTime::fromString(lines[2].mid(13), "yyyy-MM-dd'T'hh:mm:ss");
        QVERIFY(when.isValid() && when >= before && when <= QDateTime::currentDateTime());
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(lines[2].mid(13)).hasMatch());
        QCOMPARE(lines[3], QString());
        QCOMPARE(mode(trash() + "/info/a b%ä#.jpg.trashinfo"), 0600);
        // The name is worked out from the path alone: files becomes info and .trashinfo is added.
        // No x.jpg has to exist for this.
        QCOMPARE(LMCScriptsFileManagement::trashInfoFileFor(trash() + "/files/x.jpg"), trash() + "/info/x.jpg.trashinfo");
    }

    // the trash of another volume, below its top folder
    void topdirTrash_data() {
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("result");
        const QString uid = QString::number(::getuid());
        // For user id 1000 this is .Trash-1000 directly in the top folder, while a usable shared
        // trash gives .Trash/1000.
        QTest::newRow("none yet") << "" << "" << ".Trash-" + uid;
        QTest::newRow("sticky shared") << "sticky" << "" << ".Trash/" + uid;
        QTest::newRow("shared not sticky") << "plain" << "" << ".Trash-" + uid;
        QTest::newRow("shared a link") << "link" << "" << ".Trash-" + uid;
        QTest::newRow("shared a file") << "file" << "" << ".Trash-" + uid;
        // When the user's own folder is a link or a file there is nothing left to fall back on,
        // and the result is empty.
        QTest::newRow("own a link") << "" << "link" << "";
        QTest::newRow("own a file") << "" << "file" << "";
    }
    void topdirTrash() {
        QFETCH(QString, shared);
        QFETCH(QString, own);
        QFETCH(QString, result);
        const QString top = path("volume");
        QDir().mkpath(top);
        QDir().mkpath(path("elsewhere"));
        ::chmod(QFile::encodeName(path("elsewhere")).constData(), 01777);
        // An empty kind makes nothing. The "link" kind points at elsewhere, which is sticky and
        // writable for all, so it would pass as a shared trash if the link were followed.
        auto make = [&](const QString &kind, const QString &name) {
            const QString p = top + "/" + name;
            if(kind == "sticky" || kind == "plain") {
                QDir().mkpath(p);
                ::chmod(QFile::encodeName(p).constData(), kind == "sticky" ? 01777 : 0777);
            } else if(kind == "link") {
                // A failing check returns from the lambda only, but Qt Test still records the
                // failure for the row.
                QVERIFY(QFile::link(path("elsewhere"), p));
            } else if(kind == "file") {
                write("volume/" + name, "x");
            }
        };
        make(shared, ".Trash");
        make(own, ".Trash-" + QString::number(::getuid()));

        const QString trash = LMCScriptsFileManagement::topdirTrash(top);
        QCOMPARE(trash, result.isEmpty() ? QString() : top + "/" + result);
        if(!trash.isEmpty()) {
            for(const char *sub : {"", "/files", "/info"})
                QCOMPARE(mode(trash + sub), 0700);
        }
        // Nothing may have been created through a link, so the folder it points to has to be empty
        // in each row.
        QCOMPARE(QDir(path("elsewhere")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
LUMENTO_TEST_MAIN(TestScriptsFileManagement)
#include "tst_scriptsfilemanagement.moc"
