/*
 * Checks that a cached folder listing is served while it still holds and refused once it does not.
 * A listing is kept under a key made from the folder's time stamp and the listing's inputs, so a
 * new entry or a changed setting asks under another key, while an entry rewritten in place has to
 * be caught by the lookup itself. The slots up to the last drive the cache directly; the last one
 * goes through the folder model. They share m_tmp and the settings opened in initTestCase, and
 * those that write files keep to subfolders of their own.
 */
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testmirror.h"
#include "other/lmc_filefoldermodelcache.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// The listing cache's staleness: the stamp of the listed folder, and the entries a
// listing holds, which can be rewritten in place without the folder noticing.
class TestFileFolderModelCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Creates missing parent folders, then writes the file from scratch. Called again for an
    // existing path it truncates the same file, so the folder's own time stays put; a new name
    // moves it. The tests rely on both effects. The file is closed, and so flushed, when f goes
    // out of scope.
    QString make(const QString &rel, const QByteArray &content = "x") {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }
    // files and folders alike, to the millisecond
    static void setTime(const QString &path, const QDateTime &t) {
        const qint64 ms = t.toMSecsSinceEpoch();
        // Splits milliseconds into seconds and nanoseconds: 1250 ms gives 1 s and 250000000 ns.
        // The first element is the access time, the second the modification time.
        const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
        QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
    // An hour back, so that a real write made during the test gets a clearly different time. The
    // added 250 ms would show up a stamp that was cut to whole seconds.
    static QDateTime past() { return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600).addMSecs(250); }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before the settings are opened, so that the data location already points into the
        // temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
    }

    void stampIsTheListedFolder() {
        const QString folder = m_tmp.filePath("stamp/listed");
        QDir().mkpath(folder);
        const QString beside = make("stamp/beside.txt");
        const QString inside = make("stamp/listed/in.jpg");
        // Has to come after both files are made, since creating in.jpg moves the folder's time to
        // now.
        setTime(folder, past());
        const qint64 s1 = LMCFileFolderModelCache::getLastModified(folder, true, false);
        QCOMPARE(s1, past().toMSecsSinceEpoch());
        // The two flags ask for files and for folders; the stamp is the same for either kind.
        QCOMPARE(LMCFileFolderModelCache::getLastModified(folder, false, true), s1);

        // what lies beside the folder is no part of its listing
        setTime(beside, past().addMSecs(7));
        QCOMPARE(LMCFileFolderModelCache::getLastModified(folder, true, false), s1);
        // a rewrite in place leaves the folder alone: the entries are checked instead
        make("stamp/listed/in.jpg", "rewritten");
        QCOMPARE(LMCFileFolderModelCache::getLastModified(folder, true, false), s1);
        // a new entry moves it
        make("stamp/listed/new.jpg");
        // The folder's time was an hour old, and creating new.jpg sets it to the present, so the
        // two stamps cannot fall together.
        QVERIFY(LMCFileFolderModelCache::getLastModified(folder, true, false) != s1);
        Q_UNUSED(inside);

        // The expected warning must be announced before the call that prints it. With neither
        // files nor folders asked for, the stamp is 0.
        QTest::ignoreMessage(QtWarningMsg, "Need to specify files and/or folders!");
        QCOMPARE(LMCFileFolderModelCache::getLastModified(folder, false, false), qint64(0));
    }

    void heldEntryChanged_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("hit");
        QTest::newRow("untouched") << "none" << true;
        QTest::newRow("same time, other size") << "size" << false;
        QTest::newRow("same size, 2 ms later") << "time" << false;
        QTest::newRow("removed") << "remove" << false;
        QTest::newRow("a folder's contents") << "folder" << false;
    }
    // Saves one listing of files and one of folders, changes a single thing on disk, and looks
    // both up again under their old keys. Each row works in a folder named after its change, so no
    // row sees another's files.
    void heldEntryChanged() {
        QFETCH(QString, change);
        QFETCH(bool, hit);
        const QString dir = m_tmp.filePath("held/" + change);
        const QString a = make("held/" + change + "/a.jpg", "aaaa");
        const QString b = make("held/" + change + "/b.jpg", "bbbb");
        const QString sub = dir + "/sub";
        QDir().mkpath(sub);
        for(const QString &p : {a, b, sub})
            setTime(p, past());

        // ordered by time: the entries' times and sizes matter
        LMCFolderListingInputs in;
        in.folder = dir;
        in.sortBy = "time";
        // The stamp is fixed at 1 instead of read from the folder. Removing b.jpg moves the
        // folder's real time, but the key stays the same, so a miss can come from nothing but the
        // check of the held entries.
        const quint64 filesKey = LMCFileFolderModelCache::getKey(1, in);
        in.showHidden = true;
        const quint64 foldersKey = LMCFileFolderModelCache::getKey(1, in);
        LMCFileFolderModelCache c;
        c.saveFiles(dir, filesKey, {a, b});
        c.saveFolders(dir, foldersKey, {sub});

        if(change == "size") {
            // Grows b.jpg from 4 to 8 bytes and then puts its old time back, which leaves the size
            // as the one difference.
            make("held/" + change + "/b.jpg", "bbbbbbbb");
            setTime(b, past());
        } else if(change == "time") {
            // Both times lie within the same second, so a comparison in whole seconds would miss
            // this change.
            setTime(b, past().addMSecs(2));
        } else if(change == "remove") {
            QVERIFY(QFile::remove(b));
        } else if(change == "folder") {
            // The new file moves the time of sub, which is an entry of the folders listing. The
            // files listing holds a.jpg and b.jpg, which are untouched, so it must still be a hit.
            make("held/" + change + "/sub/new.jpg");
        }

        QStringList got;
        const bool files = c.getCachedFiles(filesKey, got);
        const bool folders = c.getCachedFolders(foldersKey, got);
        if(change == "folder") {
            QVERIFY(files);
            QVERIFY(!folders);
        } else {
            QCOMPARE(files, hit);
            QVERIFY(folders);
        }
        // a stale listing is gone, not found again after the entry changes back
        if(!hit && change != "folder") {
            QVERIFY(!c.getCachedFiles(filesKey, got));
            // The count falls from 1 to 0: the refused lookup removes the listing rather than
            // passing over it.
            QCOMPARE(c.countFiles(), 0);
        }
    }

    // The entries are checked where the order or a filter goes by their time or size;
    // a listing by name is the same after a rewrite in place and is not stat-ed again.
    void entriesCheckedWhereTheyMatter_data() {
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<qint64>("sizeFilter");
        QTest::addColumn<QSize>("resolutionFilter");
        QTest::addColumn<bool>("archiveLimit");
        QTest::addColumn<bool>("ignoreFilters");
        QTest::addColumn<bool>("checked");
        QTest::newRow("natural name") << "naturalname" << qint64(0) << QSize(0, 0) << false << false << false;
        QTest::newRow("by type") << "type" << qint64(0) << QSize(0, 0) << false << false << false;
        QTest::newRow("by size") << "size" << qint64(0) << QSize(0, 0) << false << false << true;
        QTest::newRow("by time") << "time" << qint64(0) << QSize(0, 0) << false << false << true;
        QTest::newRow("size filter") << "name" << qint64(100) << QSize(0, 0) << false << false << true;
        // Same filter as the row above, but switched off by ignoreFilters, so sizes no longer
        // decide what is listed.
        QTest::newRow("size filter, filters ignored") << "name" << qint64(100) << QSize(0, 0) << false << true << false;
        // One side of the resolution above zero is enough to make the filter count.
        QTest::newRow("resolution filter") << "name" << qint64(0) << QSize(10, 0) << false << false << true;
        // The archive limit still counts while the filters are ignored, unlike the size filter.
        QTest::newRow("archive size limit") << "name" << qint64(0) << QSize(0, 0) << true << true << true;
    }
    void entriesCheckedWhereTheyMatter() {
        QFETCH(QString, sortBy);
        QFETCH(qint64, sizeFilter);
        QFETCH(QSize, resolutionFilter);
        QFETCH(bool, archiveLimit);
        QFETCH(bool, ignoreFilters);
        QFETCH(bool, checked);
        LMCFolderListingInputs in;
        in.folder = m_tmp.filePath("matter");
        in.sortBy = sortBy;
        in.fileSizeFilter = sizeFilter;
        in.resolutionFilter = resolutionFilter;
        in.archiveIgnoreLarger = archiveLimit;
        in.ignoreFiltersExceptDefault = ignoreFilters;
        // Asks for the rule itself first; the rest of the test shows that the lookup follows it.
        QCOMPARE(LMCFileFolderModelCache::entriesMatter(in), checked);

        // The rows share this file. Writing it anew brings it back to 5 bytes after the previous
        // row left it longer.
        const QString f = make("matter/f.jpg", "short");
        const quint64 key = LMCFileFolderModelCache::getKey(9, in);
        LMCFileFolderModelCache c;
        c.saveFiles(in.folder, key, {f});
        // Goes from 5 to 17 bytes, so the entry differs even if both writes get the same time. The
        // listing is then looked up under the unchanged key: a hit where entries are not checked,
        // a miss where they are.
        make("matter/f.jpg", "rewritten, longer");
        QStringList got;
        QCOMPARE(c.getCachedFiles(key, got), !checked);
    }

    // A folder keeps one listing: a new key for it replaces the old one, whether the
    // folder or a setting changed, and by either kind of key.
    void oneListingPerFolder_data() {
        QTest::addColumn<bool>("fullKey");
        QTest::addColumn<bool>("settingChanges");
        QTest::newRow("full key, folder changed") << true << false;
        QTest::newRow("full key, sort changed") << true << true;
        QTest::newRow("hash, folder changed") << false << false;
        QTest::newRow("hash, sort changed") << false << true;
    }
    void oneListingPerFolder() {
        QFETCH(bool, fullKey);
        QFETCH(bool, settingChanges);
        // Turns the row's name into a folder name: "full key, sort changed" becomes
        // "full_key_sort_changed".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(',');
        const QString dir = m_tmp.filePath("one/" + tag);
        const QString other = m_tmp.filePath("one/" + tag + "_other");
        const QString a = make("one/" + tag + "/a.jpg");
        const QString o = make("one/" + tag + "_other/o.jpg");
        setTime(dir, past());

        LMCFileFolderModelCache c;
        LMCFolderListingInputs in;
        in.sortBy = "naturalname";
        QStringList got;
        // lists the folder as the model does: a hit, or a save under the new key
        auto list = [&](const QString &folder, const QStringList &files) {
            // The inputs are captured by reference, so a later change of in.sortBy takes effect
            // here, and in.folder is left at the folder listed last.
            in.folder = folder;
            const qint64 stamp = LMCFileFolderModelCache::getLastModified(folder, true, false);
            const LMCFolderListingKey key = LMCFileFolderModelCache::makeKey(stamp, in);
            const bool hit = fullKey ? c.getCachedFiles(key, got) : c.getCachedFiles(key.hash, got);
            if(!hit) {
                if(fullKey)
                    c.saveFiles(key, files);
                else
                    c.saveFiles(folder, key.hash, files);
                // A miss leaves the caller with the given files, a hit with the cached ones, so
                // got can be compared after either.
                got = files;
            }
            return hit;
        };

        QVERIFY(!list(dir, {a}));
        QVERIFY(list(dir, {a}));
        // Rebuilds the key of the first listing, which works because in still names dir and the
        // old sort order. It must be made before the change below.
        const LMCFolderListingKey before = LMCFileFolderModelCache::makeKey(past().toMSecsSinceEpoch(), in);
        QStringList now{a};
        if(settingChanges) {
            // The folder is not touched in this case; going from "naturalname" to "name" is enough
            // to give another key.
            in.sortBy = "name";
        } else {
            now << make("one/" + tag + "/b.jpg");
            // Creating b.jpg has moved the folder's time to now. It is set back to 3 ms after the
            // first stamp, so the keys must tell milliseconds apart.
            setTime(dir, past().addMSecs(3));
        }
        QVERIFY(!list(dir, now));
        // Still one listing after the second save: the new one took the old one's place, and the
        // next line shows that the old key finds nothing.
        QCOMPARE(c.countFiles(), 1);
        QVERIFY(fullKey ? !c.getCachedFiles(before, got) : !c.getCachedFiles(before.hash, got));
        QVERIFY(list(dir, now));
        QCOMPARE(got, now);

        // two folders, two listings; a folder dropped takes only its own
        QVERIFY(!list(other, {o}));
        QCOMPARE(c.countFiles(), 2);
        QVERIFY(list(dir, now));
        QVERIFY(list(other, {o}));
        // The folder was saved without the trailing slash, so both spellings must lead to the same
        // listing.
        c.dropFolder(dir + "/");
        QCOMPARE(c.countFiles(), 1);
        QVERIFY(list(other, {o}));
        QCOMPARE(got, QStringList{o});

        // listings of folders are apart from those of files
        c.saveFolders(other, 7, {});
        QCOMPARE(c.countFiles(), 1);
        // An empty listing counts as one as well: knowing that a folder has no subfolders is a
        // result worth keeping.
        QCOMPARE(c.countFolders(), 1);
    }

    // A key that hashes like another is not taken for it, and the listing that gives way
    // to it leaves the other folder's later listings alone.
    void hashCollision_data() {
        QTest::addColumn<QString>("differs");
        QTest::newRow("folder") << "folder";
        QTest::newRow("stamp") << "stamp";
        QTest::newRow("filter") << "filter";
    }
    // Makes two different keys share a hash by hand, then checks that the lookup compares the rest
    // of the key. The paths need not exist, since a listing by name does not have its entries
    // checked.
    void hashCollision() {
        QFETCH(QString, differs);
        LMCFolderListingInputs in;
        in.folder = "/pictures/a";
        in.sortBy = "naturalname";
        const LMCFolderListingKey first = LMCFileFolderModelCache::makeKey(100, in);
        if(differs == "folder")
            in.folder = "/pictures/b";
        else if(differs == "filter")
            in.nameFilters = {"png"};
        LMCFolderListingKey second = LMCFileFolderModelCache::makeKey(differs == "stamp" ? 200 : 100, in);
        // The hashes must differ before they are made equal, which shows that the folder, the
        // stamp and the filter each go into the hash.
        QVERIFY(second.hash != first.hash);
        second.hash = first.hash;

        LMCFileFolderModelCache c;
        QStringList got;
        c.saveFiles(first, {"/pictures/a/1.jpg"});
        QVERIFY(!c.getCachedFiles(second, got));
        QVERIFY(got.isEmpty());
        c.saveFiles(second, {"/pictures/x/2.jpg"});
        // One hash holds one listing, so saving the second key pushes the first out.
        QCOMPARE(c.countFiles(), 1);
        QVERIFY(!c.getCachedFiles(first, got));
        QVERIFY(c.getCachedFiles(second, got));
        QCOMPARE(got, QStringList{"/pictures/x/2.jpg"});

        // a new listing of the first folder keeps the second's where they are apart
        in.folder = "/pictures/a";
        // Brings the inputs back to those of the first key, so that the third differs from it by
        // its stamp, 300 instead of 100.
        in.nameFilters.clear();
        const LMCFolderListingKey third = LMCFileFolderModelCache::makeKey(300, in);
        c.saveFiles(third, {"/pictures/a/3.jpg"});
        QVERIFY(c.getCachedFiles(third, got));
        // With differs at "folder" the second listing belongs to /pictures/b and must survive,
        // giving two listings. A cache that still counted the shared hash as belonging to
        // /pictures/a would drop it here. In the other rows both keys are for /pictures/a, so the
        // third replaces the second and one is left.
        QCOMPARE(c.getCachedFiles(second, got), differs == "folder");
        QCOMPARE(c.countFiles(), differs == "folder" ? 2 : 1);
    }

    // Through the folder model: sorted by size, a file that grew in place moves.
    void modelSortedBySizeSeesARewrite() {
        QVERIFY(LMCTestMirror::set("imageview", "SortImagesBy", "size"));
        const QString dir = m_tmp.filePath("bysize");
        make("bysize/small.jpg", QByteArray(10, 'x'));
        make("bysize/large.jpg", QByteArray(1000, 'x'));
        LMCFileFolderModel m;
        const QStringList before = m.getAllFiles(dir, false, false);
        QCOMPARE(before.size(), 2);
        QCOMPARE(m.getAllFiles(dir, false, false), before);

        const QDateTime folderTime = QFileInfo(dir).lastModified();
        // Grows from 10 to 5000 bytes, past the 1000 of large.jpg, so the order of the two must
        // swap.
        make("bysize/small.jpg", QByteArray(5000, 'x'));
        // Makes sure that the folder's time did not give the change away; otherwise a new stamp
        // alone could explain the new order.
        QCOMPARE(QFileInfo(dir).lastModified(), folderTime);
        const QStringList after = m.getAllFiles(dir, false, false);
        QVERIFY(after != before);
        // A model built after the rewrite supplies the expected order, so the test need not know
        // which end the sort starts from.
        LMCFileFolderModel fresh;
        QCOMPARE(after, fresh.getAllFiles(dir, false, false));
        // The setting lives in the mirror shared by the whole class, so it is put back after use.
        QVERIFY(LMCTestMirror::set("imageview", "SortImagesBy", "naturalname"));
    }
};

LUMENTO_TEST_MAIN(TestFileFolderModelCache)
#include "tst_filefoldermodelcache.moc"
