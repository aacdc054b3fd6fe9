/*
 * Drives the file dialog singleton against real files in a temporary directory, and against the
 * mounted volumes and root folder of the machine it runs on. initTestCase has to come first: it
 * points the data location into that directory, opens the settings mirror and checks the image
 * suffixes that the counting tests lean on. The singleton, its last-location file and the mirror
 * live on from test to test, so tests write the state they read and keep to their own subfolders.
 * Most tests call the singleton directly and compare return values. The last two go through the
 * QML facade, where counts arrive later as signals and need a running event loop.
 */
#include "singletons/scripts/lmc_scriptsfiledialog.h"
#include "singletons/scripts/lmc_scriptsfiledialogqml.h"

#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// The file dialog's last folder, devices, sibling folders and image counts.
class TestScriptsFileDialogLocations : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static LMCScriptsFileDialog &s() { return LMCScriptsFileDialog::get(); }
    static QString lastFile() { return LMCConfigFiles::get().fileDialogLastLocationFile(); }

    QString path(const QString &rel) const { return m_tmp.filePath(rel); }
    // Creates missing parent folders and an empty file, then returns its full path so that calls
    // can be nested. Since the files have no content, the image counts below can only come from
    // names, not from image data.
    QString touch(const QString &rel) {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        return p;
    }
    // Returns void because QVERIFY leaves the enclosing function with a plain return on failure.
    static void writeLast(const QByteArray &content) {
        QFile f(lastFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Keeps the full timespec, including nanoseconds, so that a folder's time can be put back
    // exactly with setMtime.
    static struct timespec mtime(const QString &p) {
        struct stat st;
        ::stat(QFile::encodeName(p).constData(), &st);
        return st.st_mtim;
    }
    static void setMtime(const QString &p, struct timespec t) {
        // The first entry is the access time and the second the modification time; both get the
        // same value.
        const struct timespec times[2] = {t, t};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, 0), 0);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before the first LMCConfigFiles::get() here, so that the paths asked for afterwards
        // belong to the temporary directory.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", path("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QDir().mkpath(LMCConfigFiles::get().cacheDir());
        QVERIFY(LMCTestMirror::open(path("settings.db")));
        const QSet<QString> suffixes = LMCImageHandler::get().getEnabledSuffixes("all");
        // A precondition for the counting tests: their expected numbers hold only while jpg and
        // png are enabled and txt is not.
        QVERIFY(suffixes.contains("jpg") && suffixes.contains("png") && !suffixes.contains("txt"));
        QDir().mkpath(path("folders/existing"));
    }

    void lastLocation_data() {
        QTest::addColumn<QByteArray>("content"); // "@" stands for the folder of the test
        QTest::addColumn<bool>("found");
        QTest::newRow("folder") << QByteArray("@") << true;
        QTest::newRow("with line end") << QByteArray("@\n") << true;
        QTest::newRow("blanks around") << QByteArray("  @ \r\n") << true;
        QTest::newRow("deleted folder") << QByteArray("@/gone") << false;
        // Resolves to folders/file.txt, which the test creates, so the path exists but is not a
        // folder.
        QTest::newRow("a file") << QByteArray("@/../file.txt") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // A marker, not content: the test then leaves the file removed, unlike the row above,
        // which writes an empty one.
        QTest::newRow("no file") << QByteArray("<none>") << false;
    }
    void lastLocation() {
        QFETCH(QByteArray, content);
        QFETCH(bool, found);
        touch("folders/file.txt");
        const QByteArray folder = path("folders/existing").toUtf8();
        QFile::remove(lastFile());
        if(content != "<none>")
            writeLast(QByteArray(content).replace("@", folder));
        QCOMPARE(s().getLastLocation(), found ? QString::fromUtf8(folder) : QString());
    }

    // stored as given, nothing added; the file is replaced, not rewritten in place
    void setLastLocationStoresExactly() {
        // The non-ASCII letter and the blank show that the path is written as UTF-8 with no
        // quoting or escaping.
        const QString folder = path("folders/ä b");
        s().setLastLocation(folder);
        QFile f(lastFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), folder.toUtf8());
        // The stored text stays as it is; existence is checked on reading. That is why the same
        // value is returned once the folder has been made, without storing it again.
        QCOMPARE(s().getLastLocation(), QString()); // does not exist
        QDir().mkpath(folder);
        QCOMPARE(s().getLastLocation(), folder);
    }

    void temporaryVolumes_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << true;
        QTest::newRow("upper case") << QByteArray("TmpFS") << true;
        QTest::newRow("squashfs") << QByteArray("squashfs") << true;
        QTest::newRow("app image") << QByteArray("fuse.Tool-1.2-x86_64.AppImage") << true;
        // The type name itself is matched in any case ("TmpFS" above), but the AppImage ending is
        // case-sensitive.
        QTest::newRow("app image, other case") << QByteArray("fuse.tool.appimage") << false;
        QTest::newRow("other fuse") << QByteArray("fuse.sshfs") << false;
        QTest::newRow("ext4") << QByteArray("ext4") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void temporaryVolumes() {
        QFETCH(QByteArray, type);
        QFETCH(bool, temporary);
        QCOMPARE(LMCScriptsFileDialog::isTemporaryVolume(type), temporary);
    }

    // four values per valid volume, in the system's order; the temporary ones only on
    // request: by the mirrored setting, or by the caller against the mirror
    void devices_data() {
        QTest::addColumn<bool>("showTemporary");
        QTest::addColumn<bool>("asArgument");
        QTest::newRow("without temporary") << false << false;
        QTest::newRow("with temporary") << true << false;
        QTest::newRow("argument without, mirror with") << false << true;
        QTest::newRow("argument with, mirror without") << true << true;
    }
    void devices() {
        QFETCH(bool, showTemporary);
        QFETCH(bool, asArgument);
        // The mirror gets the opposite of the wanted result when the argument is used. For
        // "argument with, mirror without", true != true is false, so "0" is stored and only the
        // argument can bring the temporary volumes in.
        QVERIFY(LMCTestMirror::set("filedialog", "DevicesShowTmpfs", (showTemporary != asArgument) ? "1" : "0"));
        QVariantList expected;
        for(const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
            if(!v.isValid() || (!showTemporary && LMCScriptsFileDialog::isTemporaryVolume(v.fileSystemType())))
                continue;
            // One volume is name, size in bytes, file system type and root path, in that order. A
            // volume without a name shows its root path instead.
            expected << (v.name().isEmpty() ? QDir::toNativeSeparators(v.rootPath()) : v.name()) << qint64(v.bytesTotal())
                     << QString::fromUtf8(v.fileSystemType()) << v.rootPath();
        }
        const QVariantList devices = asArgument ? s().getDevices(showTemporary) : s().getDevices();
        QCOMPARE(devices.size() % 4, 0);
        QVERIFY(!devices.isEmpty());
        // sizes move while other programs write: compare the rest
        QCOMPARE(devices.size(), expected.size());
        // Index 1 of each group of four is the size, so 1, 5, 9 and so on are skipped.
        for(int i = 0; i < devices.size(); ++i)
            if(i % 4 != 1)
                QCOMPARE(devices[i], expected[i]);
        // Index 2 of each group is the file system type. This checks for tmpfs without going
        // through isTemporaryVolume, which the expected list above relies on.
        for(int i = 2; i < devices.size(); i += 4)
            QCOMPARE(devices[i].toString() == "tmpfs" && !showTemporary, false);
        // Puts the setting back to "0" so that later tests do not inherit this row's value.
        QVERIFY(LMCTestMirror::set("filedialog", "DevicesShowTmpfs", "0"));
    }

    // siblings are the visible folders of the parent, sorted ignoring case
    void sibling_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warns");
        // Ignoring case gives alpha, Beta, gamma. A case-sensitive sort would put Beta first and
        // leave it with no previous folder.
        QTest::newRow("previous") << "sib/Beta" << -1 << "sib/alpha" << false;
        QTest::newRow("next") << "sib/Beta" << 1 << "sib/gamma" << false;
        QTest::newRow("before the first") << "sib/alpha" << -1 << "" << false;
        QTest::newRow("after the last") << "sib/gamma" << 1 << "" << false;
        QTest::newRow("no direction") << "sib/Beta" << 0 << "" << false;
        // A file stands for the folder that holds it, so the search starts at sib/alpha and the
        // next one is sib/Beta.
        QTest::newRow("from a file") << "sib/alpha/photo.jpg" << 1 << "sib/Beta" << false;
        QTest::newRow("trailing slash") << "sib/Beta/" << 1 << "sib/gamma" << false;
        QTest::newRow("hidden folder") << "sib/.hidden" << 1 << "" << true;
        QTest::newRow("missing folder") << "sib/none" << 1 << "" << true;
        QTest::newRow("root") << "/" << 1 << "" << true;
    }
    void sibling() {
        QFETCH(QString, from);
        QFETCH(int, direction);
        QFETCH(QString, expected);
        QFETCH(bool, warns);
        for(const char *d : {"sib/alpha", "sib/Beta", "sib/gamma", "sib/.hidden"})
            QDir().mkpath(path(d));
        touch("sib/alpha/photo.jpg");
        // Sorts after gamma, so "after the last" would return it if files were taken as siblings.
        touch("sib/zeta.txt");
        // ignoreMessage also fails the test if the warning never comes, so each row checks the
        // warning both ways: expected here, forbidden in the other branch.
        if(warns)
            QTest::ignoreMessage(QtWarningMsg, "Current folder not found... not sure what to do.");
        else
            QTest::failOnWarning(QRegularExpression("Current folder not found"));
        // Only the "/" row is absolute and is used as it stands; the others lie below the
        // temporary directory.
        const QString start = from.startsWith('/') ? from : path(from);
        QCOMPARE(s().getSiblingFolder(start, direction), expected.isEmpty() ? QString() : path(expected));
    }

    // children of the root come back with a single slash
    void siblingBelowRoot() {
        // Uses the machine's own root folders, filtered and sorted like siblings, so top[1] must
        // follow top[0]. At least two visible folders are needed.
        const QStringList top = QDir::root().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        QVERIFY(top.size() >= 2);
        QCOMPARE(s().getSiblingFolder("/" + top[0], 1), "/" + top[1]);
    }

    // image files directly inside, any case of the suffix; hidden files, folders and
    // other files do not count
    void count_data() {
        QTest::addColumn<QStringList>("files"); // a trailing "/" makes a folder
        QTest::addColumn<int>("expected");
        // Counted are a.JPG, b.png and two.dots.jpg, which makes 3. sub.jpg is a folder, sub/c.jpg
        // lies one level down, and x.jpg.txt ends in txt.
        QTest::newRow("mixed") << QStringList{"a.JPG", "b.png", "notes.txt", ".hidden.jpg", "sub.jpg/", "sub/c.jpg", "x.jpg.txt",
                                              "two.dots.jpg"}
                               << 3;
        QTest::newRow("empty folder") << QStringList{} << 0;
        // The file "jpg" has no dot and so no suffix, and "png/" is a folder.
        QTest::newRow("no images") << QStringList{"a.txt", "jpg", "png/"} << 0;
    }
    void count() {
        QFETCH(QStringList, files);
        QFETCH(int, expected);
        // Each row gets a folder named after its tag, so files of one row cannot add to the count
        // of another.
        const QString folder = path(QString("count/") + QTest::currentDataTag());
        QDir().mkpath(folder);
        // Both branches are cast to void because mkpath and touch return different types, which
        // the conditional operator could not combine.
        for(const QString &f : files)
            f.endsWith('/') ? void(QDir().mkpath(folder + "/" + f)) : void(touch(QString("count/") + QTest::currentDataTag() + "/" + f));
        QCOMPARE(s().getNumberOfFilesInFolder(folder), expected);
    }

    // A folder is listed again only when its modification time changes.
    void countIsCachedByModificationTime() {
        const QString folder = path("cached");
        QDir().mkpath(folder);
        touch("cached/a.jpg");
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 1);

        const struct timespec was = mtime(folder);
        touch("cached/b.jpg");
        // Adding b.jpg changed the folder's time; putting the old one back hides the new file, so
        // the cached 1 is still returned.
        setMtime(folder, was);
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 1);

        struct timespec later = was;
        // The modulo keeps nanoseconds below one second, as utimensat requires. With 998000000 the
        // sum 1003000000 becomes 3000000, and the added second still makes the result later than
        // before.
        later.tv_nsec = (later.tv_nsec + 5000000) % 1000000000;
        later.tv_sec += 1;
        setMtime(folder, later);
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 2);
    }

    // a missing path counts 0; once it exists it is counted
    void missingPathCountsZero() {
        const QString folder = path("later");
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 0);
        // Asked twice so that a remembered 0 would show; the count after the folder appears must
        // still be 1.
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 0);
        touch("later/a.png");
        QCOMPARE(s().getNumberOfFilesInFolder(folder), 1);
        // The path of a file, even of an image, counts 0 because it is not a folder.
        QCOMPARE(s().getNumberOfFilesInFolder(touch("later/a.png")), 0);
    }

    // The facade's requests come back as signals on the GUI thread, one per request.
    void facadeSignalsEveryRequest() {
        QStringList folders;
        for(int i = 0; i < 25; ++i) {
            const QString rel = "many/" + QString::number(i);
            QDir().mkpath(path(rel));
            // Folder i holds i % 4 images, so counts run 0, 1, 2, 3 and repeat; folder 7 holds 3.
            for(int k = 0; k < i % 4; ++k)
                touch(rel + "/" + QString::number(k) + ".jpg");
            folders << path(rel);
        }
        folders << path("many/missing") << touch("many/file.jpg");

        LMCScriptsFileDialogQML facade;
        QSignalSpy spy(&facade, &LMCScriptsFileDialogQML::figuredOutNumberOfFilesInFolder);
        QList<QThread *> threads;
        // A direct connection runs the lambda in the thread that emits, so the list records where
        // the signal was really sent from.
        connect(&facade, &LMCScriptsFileDialogQML::figuredOutNumberOfFilesInFolder, this,
                [&threads]() { threads << QThread::currentThread(); }, Qt::DirectConnection);
        for(const QString &f : folders)
            facade.getNumberOfFilesInFolder(f);
        // Runs the event loop until every reply is in; their order is not fixed, so they are
        // matched by path below.
        QTRY_COMPARE(spy.count(), folders.size());

        QHash<QString, int> got;
        for(const QList<QVariant> &args : spy)
            got.insert(args.at(0).toString(), args.at(1).toInt());
        // All requested paths differ, so equal sizes mean that each path was answered once and
        // none was answered twice in place of another.
        QCOMPARE(got.size(), folders.size());
        // The default -1 keeps a missing answer apart from a real count of 0.
        for(int i = 0; i < 25; ++i)
            QCOMPARE(got.value(folders[i], -1), i % 4);
        QCOMPARE(got.value(path("many/missing"), -1), 0);
        QCOMPARE(got.value(path("many/file.jpg"), -1), 0);
        for(QThread *t : threads)
            QCOMPARE(t, QThread::currentThread());
    }

    // Counts still running when their facade goes tell nobody; the next facade is served.
    void destroyedFacadeIsNotTold() {
        QDir().mkpath(path("gone"));
        auto *facade = new LMCScriptsFileDialogQML;
        for(int i = 0; i < 40; ++i)
            facade->getNumberOfFilesInFolder(path("gone/" + QString::number(i)));
        delete facade;
        // Waits for the counts still running and then delivers whatever they queued, so that any
        // late call to the deleted facade would happen here, before the next one exists.
        s().countPool().waitForDone();
        QCoreApplication::processEvents();

        LMCScriptsFileDialogQML next;
        QSignalSpy spy(&next, &LMCScriptsFileDialogQML::figuredOutNumberOfFilesInFolder);
        next.getNumberOfFilesInFolder(path("gone"));
        QVERIFY(spy.wait());
        // A single signal, carrying the new path, shows that no result of the 40 earlier requests
        // reached this facade.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), path("gone"));
    }
};

LUMENTO_TEST_MAIN(TestScriptsFileDialogLocations)
#include "tst_scriptsfiledialog_locations.moc"
