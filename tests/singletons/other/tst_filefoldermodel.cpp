/*
 * Tests the folder model against real files in a temporary folder: filtering and sorting, the
 * listing cache, the current index and file, the file dialog's separate view, and what is reported
 * for folders that cannot be read. Listings run in the background, so tests change the model, the
 * disk or a setting and then wait for the signal that a new list is in; direct calls of
 * getAllFiles need no wait. Settings reach the model through the test mirror, and several tests
 * also follow the shared objects that other parts of the program use, so state changed there is
 * put back afterwards.
 */
#include "lmc_notifycpp.h"
#include "../../helpers/lmc_testmirror.h"
#include "other/lmc_filefoldermodelcache.h"
#include "singletons/other/lmc_filefoldermodel.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "images/lmc_imagehandler.h"

#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testrerun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

// One temporary folder serves all tests. Tests that count files work in a subfolder of their own,
// as a file left by another test would change their lists.
class TestFileFolderModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString make(const QString &rel, int bytes = 1) {
        const QString path = m_tmp.filePath(rel);
        // Missing parent folders are created on the way and an existing file is overwritten, so
        // data rows may make the same file again. The content is just the letter x: such a file is
        // listed by its suffix, but no image size can be read from it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, 'x'));
        return path;
    }

    // a real PNG of the given size, padded to a byte count (readers ignore the tail)
    QString makePng(const QString &rel, QSize size, int bytes) {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(path, "PNG");
        QFile f(path);
        // Append keeps the image that was just saved. The byte count is a lower limit: if the PNG
        // is already larger, qMax makes the padding zero and the file stays as it is.
        f.open(QIODevice::Append);
        f.write(QByteArray(qMax(0, bytes - int(f.size())), '\0'));
        return path;
    }

    static void setTime(const QString &path, const QDateTime &t) {
        QFile f(path);
        // ReadWrite keeps the content, while WriteOnly alone would empty the file and spoil the
        // sizes the sort fixture depends on. The file must be open for its time to be set.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(t, QFileDevice::FileModificationTime);
    }

    static QStringList names(const QStringList &paths) {
        QStringList r;
        for(const QString &p : paths)
            r << QFileInfo(p).fileName();
        return r;
    }

    // the listing runs on the model's pool: until its result is in
    static void load(LMCFileFolderModel &m, const QString &file) {
        m.setFileInFolderMainView(file);
        reload(m);
    }
    static void reload(LMCFileFolderModel &m) {
        // The spy has to exist before the reload is started, since the signal may come at once. In
        // that case the count is already 1, and waiting for a further signal would run into the
        // timeout.
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.forceReloadMainView();
        QVERIFY(loaded.count() == 1 || loaded.wait(5000));
    }
    static void reloadDialog(LMCFileFolderModel &m) {
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedFileDialog);
        m.forceReloadFileDialog();
        QVERIFY(loaded.count() == 1 || loaded.wait(5000));
    }

    static void sortBy(const char *by, bool asc) {
        // The mirror holds settings as text, so the flag goes in as "1" or "0". Models that
        // already exist react to the change, as sortChangeAndMirrorRequest shows.
        LMCTestMirror::set("imageview", "SortImagesBy", QString::fromLatin1(by));
        LMCTestMirror::set("imageview", "SortImagesAscending", asc ? "1" : "0");
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The data folder is set before the settings objects are first used, so that what they
        // store ends up in the temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();

        // the sort fixture: sizes, times and resolutions all differ
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        // The order by size (3000, 2000, 1000, 500 bytes), the order by time (40, 30, 20, 10
        // seconds after the base) and the order by name all differ, so a wrong sort key cannot
        // pass by chance. The text file must not turn up in any listing.
        setTime(make("sort/img2.jpg", 3000), base.addSecs(20));
        setTime(make("sort/img10.jpg", 1000), base.addSecs(40));
        setTime(makePng("sort/Img1.png", QSize(40, 30), 2000), base.addSecs(10));
        setTime(makePng("sort/a-1.png", QSize(10, 10), 500), base.addSecs(30));
        make("sort/c.txt", 10);
    }

    void init() {
        // Tests leave these settings changed: livePhotos ends with its switch off, and
        // archiveLimit may end with the limit on. Setting them here makes a test independent of
        // the one before it.
        sortBy("naturalname", true);
        LMCTestMirror::set("filetypes", "LoadAppleLivePhotos", "1");
        LMCTestMirror::set("filetypes", "ArchiveIgnoreLargerThan", "0");
    }

    void sortAndFilter_data() {
        QTest::addColumn<QString>("by");
        QTest::addColumn<bool>("asc");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QSize>("res");
        QTest::addColumn<QStringList>("expected");

        const QStringList none;
        const QSize nores(0, 0);
        QTest::newRow("natural") << "naturalname" << true << none << none << qint64(0) << nores
                                 << QStringList{"a-1.png", "Img1.png", "img2.jpg", "img10.jpg"};
        QTest::newRow("natural desc") << "naturalname" << false << none << none << qint64(0) << nores
                                      << QStringList{"img10.jpg", "img2.jpg", "Img1.png", "a-1.png"};
        // Plain name order compares character by character, so img10 comes before img2. The
        // natural order above reads the digits as numbers, 2 before 10. Neither puts capitals
        // first: Img1 comes after a-1.
        QTest::newRow("name") << "name" << true << none << none << qint64(0) << nores
                              << QStringList{"a-1.png", "Img1.png", "img10.jpg", "img2.jpg"};
        QTest::newRow("name desc") << "name" << false << none << none << qint64(0) << nores
                                   << QStringList{"img2.jpg", "img10.jpg", "Img1.png", "a-1.png"};
        // Ascending by size means the largest first: 3000, 2000, 1000, 500 bytes. Time works the
        // same way in the next row, with the newest file first.
        QTest::newRow("size") << "size" << true << none << none << qint64(0) << nores
                              << QStringList{"img2.jpg", "Img1.png", "img10.jpg", "a-1.png"};
        QTest::newRow("time") << "time" << true << none << none << qint64(0) << nores
                              << QStringList{"img10.jpg", "a-1.png", "img2.jpg", "Img1.png"};
        // Grouped by suffix, jpg before png. Within a suffix the plain name order holds, not the
        // natural one, which is why img10 precedes img2.
        QTest::newRow("type") << "type" << true << none << none << qint64(0) << nores
                              << QStringList{"img10.jpg", "img2.jpg", "a-1.png", "Img1.png"};
        QTest::newRow("ending png") << "naturalname" << true << QStringList{"png"} << none << qint64(0) << nores
                                    << QStringList{"a-1.png", "Img1.png"};
        QTest::newRow("ending PNG keeps nothing") << "naturalname" << true << QStringList{"PNG"} << none << qint64(0) << nores
                                                  << QStringList{};
        QTest::newRow("fragment, case-sensitive") << "naturalname" << true << none << QStringList{"img"} << qint64(0) << nores
                                                  << QStringList{"img2.jpg", "img10.jpg"};
        // The sign chooses the direction: 1500 keeps files of at least that many bytes (2000 and
        // 3000), and -1000 in the next row those of at most 1000. The limit itself is included, as
        // the file of exactly 1000 bytes shows.
        QTest::newRow("size at least") << "naturalname" << true << none << none << qint64(1500) << nores
                                       << QStringList{"Img1.png", "img2.jpg"};
        QTest::newRow("size at most") << "naturalname" << true << none << none << qint64(-1000) << nores
                                      << QStringList{"a-1.png", "img10.jpg"};
        // the jpg files hold no image: their size is unknown (-1) and fails a minimum
        QTest::newRow("height at least") << "naturalname" << true << none << none << qint64(0) << QSize(0, 20)
                                         << QStringList{"Img1.png"};
        // The unknown size of -1 passes a maximum, so both jpg files stay, while the 40 x 30 image
        // goes. In the row above, the 0 for the width sets no limit and the height of 20 alone
        // decides.
        QTest::newRow("at most 20x20") << "naturalname" << true << none << none << qint64(0) << QSize(-20, -20)
                                       << QStringList{"a-1.png", "img2.jpg", "img10.jpg"};
    }

    void sortAndFilter() {
        QFETCH(QString, by);
        QFETCH(bool, asc);
        QFETCH(QStringList, nameFilters);
        QFETCH(QStringList, fragments);
        QFETCH(qint64, size);
        QFETCH(QSize, res);
        QFETCH(QStringList, expected);

        sortBy(by.toLatin1().constData(), asc);
        LMCFileFolderModel m;
        QVERIFY(m.getRestrictToSuffixes().contains("jpg"));
        m.setNameFilters(nameFilters);
        m.setFilenameFilters(fragments);
        m.setFileSizeFilter(size);
        m.setImageResolutionFilter(res);
        QCOMPARE(names(m.getAllFiles(m_tmp.filePath("sort"), false, false)), expected);
        // the file dialog ignores the user filters
        QCOMPARE(m.getAllFiles(m_tmp.filePath("sort"), true, true).size(), 4);
    }

    void naturalOrder() {
        QVERIFY(LMCFileFolderModel::naturalLess("img2.jpg", "img10.jpg"));
        QVERIFY(LMCFileFolderModel::naturalLess("IMG2.jpg", "img10.jpg"));
        // By character code the underscore (95) sorts after the 1 (49), so a plain comparison
        // would give the opposite order. The line before shows that case makes no difference
        // either.
        QVERIFY(LMCFileFolderModel::naturalLess("img_2.jpg", "img10.jpg"));
        QVERIFY(!LMCFileFolderModel::naturalLess("img10.jpg", "img2.jpg"));
    }

    // the live-photo switch changes the listing: a cached list must not survive it
    void livePhotos() {
        // Two pairs, one with its suffix in capitals, plus a film without a picture and an
        // ordinary image. The film of a pair is hidden behind its picture, whatever the case of
        // its suffix; IMG_2.mov has no partner and stays.
        for(const char *n : {"live/IMG_1.heic", "live/IMG_1.mov", "live/IMG_3.heic", "live/IMG_3.MOV", "live/IMG_2.mov", "live/b.JPG"})
            make(n);
        LMCFileFolderModel m;
        m.setRestrictToSuffixes({"heic", "mov", "jpg"});
        const QString dir = m_tmp.filePath("live");
        QCOMPARE(names(m.getAllFiles(dir, false, false)), (QStringList{"b.JPG", "IMG_1.heic", "IMG_2.mov", "IMG_3.heic"}));
        LMCTestMirror::set("filetypes", "LoadAppleLivePhotos", "0");
        // The same model is asked for the same folder, and nothing on disk has changed. All six
        // files appear only because the switch is part of the cache key, which cacheKey checks
        // directly.
        QCOMPARE(m.getAllFiles(dir, false, false).size(), 6);
    }

    // Sparse 3 GB files: the size is real, no byte of it is written. Archives by the
    // archive test (suffix, complete suffix), others untouched, in both listings.
    void archiveLimit_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"big.bin", "big.tar.Z", "big.zip", "small.zip"};
        const QStringList limited{"big.bin", "small.zip"};
        for(const bool plain : {false, true}) {
            const QString kind = plain ? "plain: " : "filtered: ";
            // the filtered listing keeps only enabled suffixes: no .bin
            const QStringList allShown = plain ? all : QStringList{"big.tar.Z", "big.zip", "small.zip"};
            const QStringList limitedShown = plain ? limited : QStringList{"small.zip"};
            QTest::newRow(qPrintable(kind + "off")) << false << 2048 << plain << allShown;
            // The files hold 3072 MB, which is over a limit of 2048 and under one of 4096. Of the
            // three large files, big.bin is no archive and stays in the plain listing even with
            // the lower limit.
            QTest::newRow(qPrintable(kind + "on at 2048 MB")) << true << 2048 << plain << limitedShown;
            QTest::newRow(qPrintable(kind + "on at 4096 MB")) << true << 4096 << plain << allShown;
        }
    }
    void archiveLimit() {
        QFETCH(bool, on);
        QFETCH(int, megabytes);
        QFETCH(bool, plain);
        QFETCH(QStringList, expected);
        // The first factor is widened to 64 bits, so the whole product is computed in 64 bits. As
        // an int, 3 * 1024 * 1024 * 1024 = 3221225472 would overflow.
        const qint64 threeGB = qint64(3) * 1024 * 1024 * 1024;
        for(const char *n : {"archives/big.zip", "archives/big.tar.Z", "archives/big.bin"}) {
            QFile f(m_tmp.filePath(n));
            // The rows share these files: the first row creates them and later rows find them at
            // full size. resize() on an empty file sets the length without writing data.
            if(f.size() != threeGB) {
                QDir().mkpath(QFileInfo(f).absolutePath());
                QVERIFY(f.open(QIODevice::WriteOnly));
                QVERIFY(f.resize(threeGB));
            }
        }
        make("archives/small.zip", 100);
        LMCTestMirror::set("filetypes", "ArchiveIgnoreLargerThan", on ? "1" : "0");
        LMCTestMirror::set("filetypes", "ArchiveIgnoreLargerThanSize", QString::number(megabytes));
        LMCFileFolderModel m;
        if(plain) {
            // With both restriction lists empty the model takes files of any kind, which brings
            // big.bin into the list. This is the plain listing of the data rows.
            m.setRestrictToSuffixes({});
            m.setRestrictToMimeTypes({});
        }
        QCOMPARE(names(m.getAllFiles(m_tmp.filePath("archives"), false, false)), expected);
        // init resets the switch but not this size, so it is put back here.
        LMCTestMirror::set("filetypes", "ArchiveIgnoreLargerThanSize", "2048");
    }

    void cacheKey() {
        LMCFolderListingInputs in;
        in.folder = "/a";
        const quint64 k = LMCFileFolderModelCache::getKey(5, in);
        QCOMPARE(LMCFileFolderModelCache::getKey(5, in), k);
        QVERIFY(LMCFileFolderModelCache::getKey(6, in) != k);
        // Each entry changes one field of otherwise equal inputs, and the key must differ; on
        // failure the index printed below names the entry. The file size filter uses 2^40, whose
        // lower 32 bits are all zero, so a key that cut the value to 32 bits would treat it like
        // 0. A new input field needs an entry here.
        const QList<std::function<void(LMCFolderListingInputs &)>> changes = {
            [](auto &i) { i.folder = "/b"; },
            [](auto &i) { i.showHidden = true; },
            [](auto &i) { i.descending = true; },
            [](auto &i) { i.sortBy = "size"; },
            [](auto &i) { i.nameFilters = {"png"}; },
            [](auto &i) { i.restrictToSuffixes = {"png"}; },
            [](auto &i) { i.filenameFilters = {"x"}; },
            [](auto &i) { i.restrictToMimeTypes = {"image/png"}; },
            [](auto &i) { i.resolutionFilter = QSize(0, 1); },
            [](auto &i) { i.fileSizeFilter = qint64(1) << 40; },
            [](auto &i) { i.ignoreFiltersExceptDefault = true; },
            [](auto &i) { i.loadLivePhotos = false; },
            [](auto &i) { i.archiveIgnoreLarger = true; },
            [](auto &i) { i.archiveIgnoreLargerSize = 4096; },
        };
        for(int c = 0; c < changes.size(); ++c) {
            LMCFolderListingInputs other = in;
            changes[c](other);
            QVERIFY2(LMCFileFolderModelCache::getKey(5, other) != k, qPrintable(QString::number(c)));
        }
    }

    void cacheStampAndDrop() {
        // A folder that does not exist has the stamp 0 and does not count as an error.
        QCOMPARE(LMCFileFolderModelCache::getLastModified(m_tmp.filePath("nowhere"), true, false), qint64(0));
        // what the stamp follows is tested with the cache itself (tst_filefoldermodelcache)

        LMCFileFolderModelCache c;
        // Saved with a trailing slash and dropped without one: both spellings must mean the same
        // folder. Dropping takes the files and the subfolders stored for it, while its neighbour
        // /x/z keeps its entry until the full reset.
        c.saveFiles("/x/y/", 1, {"a"});
        c.saveFolders("/x/y", 2, {"b"});
        c.saveFiles("/x/z", 3, {"c"});
        c.dropFolder("/x/y");
        QStringList l;
        QVERIFY(!c.getCachedFiles(1, l));
        QVERIFY(!c.getCachedFolders(2, l));
        QVERIFY(c.getCachedFiles(3, l));
        c.resetData();
        QVERIFY(!c.getCachedFiles(3, l));
    }

    void subFolders() {
        make("sub/a.jpg");
        make("sub/.hidden/h.jpg");
        // This makes 150 visible subfolders with one file each, far more than the walk below
        // returns, so the test also covers where it stops.
        for(int i = 0; i < 150; ++i)
            make(QStringLiteral("sub/s%1/x%1.jpg").arg(i));
        LMCFileFolderModel m;
        const QString dir = m_tmp.filePath("sub");
        QCOMPARE(m.getAllFiles(dir, false, false).size(), 1);
        m.setIncludeFilesInSubFolders(true);
        const QStringList all = m.getAllFiles(dir, false, false);
        // a.jpg and one file each from 101 subfolders: the walk ends before it has seen all 150.
        // The folder's own file comes first, and the hidden subfolder is left out.
        QCOMPARE(all.size(), 102);
        QCOMPARE(names(all).first(), "a.jpg");
        QVERIFY(!names(all).contains("h.jpg"));
        // the file dialog never walks
        QCOMPARE(m.getAllFiles(dir, true, true).size(), 1);
        // a second walk comes from the cache, one entry per folder
        const int cached = m.cache().countFiles();
        QCOMPARE(m.getAllFiles(dir, false, false), all);
        // An unchanged number of entries shows that the second walk found what the first had
        // stored and added nothing of its own.
        QCOMPARE(m.cache().countFiles(), cached);
    }

    void cacheHitAndReload() {
        make("reload/a.jpg");
        make("reload/b.jpg");
        const QString c = make("reload/c.jpg");
        LMCFileFolderModel m;
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        // Unlike the load() helper, this forces no reload: setting a file in a new folder has to
        // start the listing by itself. The index becomes 1 because b.jpg is second in the list.
        m.setFileInFolderMainView(m_tmp.filePath("reload/b.jpg"));
        QVERIFY(loaded.wait(1000));
        QCOMPARE(m.getCountMainView(), 3);
        QCOMPARE(m.getCurrentIndex(), 1);
        // The shared object used by the back end must hold the same list as soon as the model
        // announces it.
        QCOMPARE(LMCFileFolderModelCPP::get().getCountMainView(), 3);
        QCOMPARE(LMCFileFolderModelCPP::get().getEntriesMainView(), m.getEntriesMainView());

        // unchanged folder: answered from the cache
        const int cached = m.cache().countFiles();
        QCOMPARE(m.getAllFiles(m_tmp.filePath("reload"), false, false), m.getEntriesMainView());
        QCOMPARE(m.cache().countFiles(), cached);

        // deleted and added files reach the list after the watcher, in the same second
        QElapsedTimer timer;
        timer.start();
        QFile::remove(c);
        QVERIFY(loaded.wait(2000));
        // Changes on disk are gathered for a while before the folder is listed again. The lower
        // bound of 400 ms proves that delay and leaves some room for timer inaccuracy.
        QVERIFY(timer.elapsed() >= 400);
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("reload/b.jpg"));
        make("reload/d.jpg");
        QVERIFY(loaded.wait(2000));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.jpg", "b.jpg", "d.jpg"}));

        // a step while the watcher's reload waits: the reload keeps the file stepped to
        QFile::remove(m_tmp.filePath("reload/a.jpg"));
        // Long enough for the watcher to notice the removal, short enough for the delayed reload
        // to be still waiting. Index 2 is d.jpg in the old list; in the new one the same file is
        // at index 1, so the reload has to go by file and not by number.
        QTest::qWait(100);
        m.setCurrentIndex(2);
        QVERIFY(loaded.wait(2000));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"b.jpg", "d.jpg"}));
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("reload/d.jpg"));

        // from now on a delayed reload waits 500 ms
        timer.restart();
        // The files are one byte each and pass this maximum, so the list stays the same. What is
        // tested is that a change of filter also goes through the delayed reload.
        m.setFileSizeFilter(-100);
        QVERIFY(loaded.wait(2000));
        QVERIFY(timer.elapsed() >= 400);

        m.resetModel();
        QTRY_COMPARE(m.getCountMainView(), 0);
        QCOMPARE(m.getCurrentIndex(), -1);
        QCOMPARE(m.getCurrentFile(), QString());
    }

    void currentIndexSignals() {
        for(int i = 0; i < 6; ++i)
            make(QStringLiteral("index/f%1.jpg").arg(i));
        LMCFileFolderModel m;
        // A path that ends in a slash names a folder and no file; the first file of the list then
        // becomes the current one.
        load(m, m_tmp.filePath("index/"));
        QCOMPARE(m.getCountMainView(), 6);
        QCOMPARE(m.getCurrentIndex(), 0);
        QCOMPARE(m.getFileInFolderMainView(), m_tmp.filePath("index/f0.jpg"));

        QSignalSpy settled(&m, &LMCFileFolderModel::currentIndexChanged);
        m.setCurrentIndex(3);
        // The delayed signal of this first step has to be over before the next spies are created,
        // or it would be counted together with theirs.
        QTRY_COMPARE(settled.count(), 1);
        QSignalSpy now(&m, &LMCFileFolderModel::currentIndexNoDelayChanged);
        QSignalSpy later(&m, &LMCFileFolderModel::currentIndexChanged);
        m.setCurrentIndex(4);
        m.setCurrentIndex(5);
        // Two quick steps give two immediate signals but a single delayed one, because the second
        // step starts the waiting time again. The shared object follows at once, without the
        // delay.
        QCOMPARE(now.count(), 2);
        QCOMPARE(later.count(), 0);
        QCOMPARE(LMCFileFolderModelCPP::get().getCurrentIndex(), 5);
        QTRY_COMPARE(later.count(), 1);
        // three times the 100 ms of the index timer
        QTest::qWait(300);
        QCOMPARE(later.count(), 1);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("index/f5.jpg"));

        // another file of the same folder: at once, no listing
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.setFileInFolderMainView(m_tmp.filePath("index/f2.jpg"));
        QCOMPARE(m.getCurrentIndex(), 2);
        QTest::qWait(300);
        QCOMPARE(loaded.count(), 0);

        // a shrunken list pulls the index to its end
        m.setCurrentIndex(5);
        // A positive value is a minimum, and these files have one byte each, so none of the six is
        // left. For an empty list the index is -1, not 0.
        m.setFileSizeFilter(5);
        reload(m);
        QCOMPARE(m.getCountMainView(), 0);
        QCOMPARE(m.getCurrentIndex(), -1);
        QVERIFY(m.getFilterCurrentlyActive());
        QVERIFY(m.isUserFilterSet());
        QSignalSpy ratings(&m, &LMCFileFolderModel::ratingsFilterChanged);
        QSignalSpy relisted(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.removeAllUserFilter();
        // The ratings signal is sent although no ratings filter had been set: removing the user's
        // filters resets all of them together.
        QCOMPARE(ratings.count(), 1);
        QVERIFY(!m.getFilterCurrentlyActive());
        // the folder comes back although no file was left to show
        QVERIFY(relisted.wait(5000));
        QCOMPARE(m.getCountMainView(), 6);
        // f2.jpg was the last file set by its path. The model remembers it while the list is empty
        // and finds its place again once the files are back.
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("index/f2.jpg"));

        // a filter that leaves some, a step inside it: all six again, on the file shown
        m.setNameFilters({"jpg"});
        // Both filters have to match, so f3 and f4 remain and index 1 is f4.jpg. The current file
        // catches up with the index after the delay, hence the retrying comparison below.
        m.setFilenameFilters({"f3", "f4"});
        reload(m);
        QCOMPARE(m.getCountMainView(), 2);
        m.setCurrentIndex(1);
        QTRY_COMPARE(m.getCurrentFile(), m_tmp.filePath("index/f4.jpg"));
        relisted.clear();
        m.removeAllUserFilter();
        QVERIFY(relisted.wait(5000));
        QCOMPARE(m.getCountMainView(), 6);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("index/f4.jpg"));
    }

    // A format switched off leaves both listings at once, long before the plug-ins
    // write it; the file shown stays current while it is listed.
    void followsSwitchedFormats() {
        for(const char *n : {"fmt/a.jpg", "fmt/b.png", "fmt/c.png", "fmt/d.jpg"})
            make(n);
        LMCImageHandler &h = LMCImageHandler::get();
        LMCFileFolderModel m;
        load(m, m_tmp.filePath("fmt/a.jpg"));
        m.setFolderFileDialog(m_tmp.filePath("fmt"));
        reloadDialog(m);
        QCOMPARE(m.getCountFilesFileDialog(), 4);
        m.setCurrentIndex(3);
        QTRY_COMPARE(m.getCurrentFile(), m_tmp.filePath("fmt/d.jpg"));

        QSignalSpy listed(&m, &LMCFileFolderModel::newDataLoadedMainView);
        QSignalSpy dialog(&m, &LMCFileFolderModel::newDataLoadedFileDialog);
        QElapsedTimer t;
        t.start();
        // The image handler is shared by the whole process, so the change reaches the model
        // through the handler and not through a call on the model. The formats are switched on
        // again at the end, as later tests list .png files too.
        h.setAllEnabled(46215, false);
        QVERIFY(listed.wait(5000));
        QVERIFY2(t.elapsed() < 450, "the listing waited for the plug-ins' write");
        // Both .png files are gone. d.jpg was at index 3 and is now at index 1, yet it remains the
        // current file.
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.jpg", "d.jpg"}));
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("fmt/d.jpg"));
        QTRY_VERIFY(dialog.count() > 0);
        QCOMPARE(m.getCountFilesFileDialog(), 2);

        // the write that follows lists nothing again
        listed.clear();
        // This wait spans the later write of the plug-ins. That write must not cause another
        // listing, since the lists already match it.
        QTest::qWait(900);
        QCOMPARE(listed.count(), 0);

        h.setAllEnabled(46215, true);
        QVERIFY(listed.wait(5000));
        QCOMPARE(m.getCountMainView(), 4);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("fmt/d.jpg"));
        QTRY_COMPARE(m.getCountFilesFileDialog(), 4);
    }

    void sortChangeAndMirrorRequest() {
        make("resort/a1.jpg", 1);
        make("resort/a2.jpg", 5);
        LMCFileFolderModel m;
        load(m, m_tmp.filePath("resort/a1.jpg"));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a1.jpg", "a2.jpg"}));
        // a sort change lists again without the timer
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        // The model is connected to this setting, so changing it is enough to start a listing. By
        // size the larger file comes first, which moves the current a1.jpg from index 0 to index
        // 1: the file is kept, not the position.
        sortBy("size", true);
        QVERIFY(loaded.count() == 1 || loaded.wait(1000));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a2.jpg", "a1.jpg"}));
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("resort/a1.jpg"));
        QCOMPARE(m.getCurrentIndex(), 1);

        // a back-end service asks for another file
        Q_EMIT LMCFileFolderModelCPP::get().setFileInFolderMainView(m_tmp.filePath("resort/a2.jpg"));
        QCOMPARE(m.getCurrentIndex(), 0);
        QCOMPARE(LMCFileFolderModelCPP::get().getCurrentFile(), m_tmp.filePath("resort/a2.jpg"));
    }

    void search_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("title");
        // The search ignores case and starts behind the current file. An empty title in the last
        // column means that no notification is expected.
        QTest::newRow("forward") << 5 << "DOG" << 7 << "";
        QTest::newRow("wraps") << 8 << "cat" << 2 << "Wrapped around";
        // The search goes round the whole list and ends on the file it started from, which counts
        // as a match found by wrapping and not as nothing found.
        QTest::newRow("only the current one") << 7 << "dog" << 7 << "Wrapped around";
        QTest::newRow("nothing") << 5 << "zzz" << 5 << "Nothing found";
        QTest::newRow("empty") << 5 << "" << 5 << "Nothing to search";
    }

    void search() {
        QFETCH(int, current);
        QFETCH(QString, text);
        QFETCH(int, found);
        QFETCH(QString, title);
        for(int i = 0; i < 10; ++i)
            make(QStringLiteral("search/p%1%2.jpg").arg(i).arg(i == 7 ? "Dog" : i == 2 ? "cat" : ""));
        LMCFileFolderModel m;
        load(m, m_tmp.filePath("search/"));
        QCOMPARE(m.getCountMainView(), 10);
        m.setCurrentIndex(current);
        // Created after the listing, so the spy counts only what the search itself reports.
        QSignalSpy note(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        m.loadNextMatchOfSearch(text);
        QCOMPARE(m.getCurrentIndex(), found);
        QCOMPARE(note.count(), title.isEmpty() ? 0 : 1);
        if(!title.isEmpty())
            QCOMPARE(note.first().first().toString(), title);
    }

    // Names the listing cannot give a path for are said once a folder, named as the
    // user sees them; the images beside them are listed.
    void namesNotUtf8() {
        const QString a = make("notutf8/a.jpg");
        // The bytes 0xff and 0xfe do not occur in valid UTF-8. The name is built as raw bytes and
        // the file created with the system call, because QFile takes a QString, which cannot carry
        // these bytes faithfully.
        const QByteArray bad = QFile::encodeName(m_tmp.filePath("notutf8/")) + "b\xff\xfe.jpg";
        const int fd = ::open(bad.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        LMCFileFolderModel m;
        QSignalSpy note(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        load(m, a);
        QCOMPARE(m.getCountMainView(), 1);
        QCOMPARE(note.count(), 1);
        // The second argument is the message text. The name appears there as decodeName shows it,
        // with replacements for the bytes that cannot be read.
        QCOMPARE(note.first().at(1).toString(), "These names in " + m_tmp.filePath("notutf8") +
                                                    " are not valid UTF-8 and cannot be opened: " +
                                                    QFile::decodeName("b\xff\xfe.jpg"));
        reload(m);
        // The same folder listed again must not repeat the message, otherwise each reload would
        // bring it up once more.
        QCOMPARE(note.count(), 1);
        ::unlink(bad.constData());
    }

    void removeEntry_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        // Removing an entry moves to the one behind it, counted in the list as it still stands:
        // from 1 to 2. The last entry has none behind it, so the step goes back from 4 to 3. -1
        // stands for no file left.
        QTest::newRow("middle") << 5 << 1 << 2;
        QTest::newRow("last") << 5 << 4 << 3;
        QTest::newRow("only one") << 1 << 0 << -1;
    }

    void removeEntry() {
        QFETCH(int, files);
        QFETCH(int, current);
        QFETCH(int, next);
        // The folder name contains the number of files, so the row with one file does not find the
        // five of the other rows.
        const QString dir = QStringLiteral("remove%1/").arg(files);
        for(int i = 0; i < files; ++i)
            make(dir + QStringLiteral("r%1.jpg").arg(i));
        LMCFileFolderModel m;
        load(m, m_tmp.filePath(dir));
        m.setCurrentIndex(current);
        m.removeEntryMainView(current);
        if(next >= 0) {
            QCOMPARE(m.getCurrentIndex(), next);
        } else {
            // Without another entry to move to, the model gives up its file. The reload then has
            // no folder to list and ends empty.
            QCOMPARE(m.getFileInFolderMainView(), QString());
            reload(m);
            QCOMPARE(m.getCountMainView(), 0);
        }
        // outside the list: nothing moves
        const int before = m.getCurrentIndex();
        // The index equal to the number of files is the first one outside the list.
        m.removeEntryMainView(files);
        QCOMPARE(m.getCurrentIndex(), before);
    }

    void completionAndFileDialog() {
        make("complete/ab.jpg");
        make("complete/zz.jpg");
        QDir().mkpath(m_tmp.filePath("complete/abc"));
        QDir().mkpath(m_tmp.filePath("complete/.hid"));
        const QString base = m_tmp.filePath("complete/");
        LMCFileFolderModel m;
        // "ab" fits both the folder abc and the file ab.jpg; the folder wins and comes back with a
        // slash, ready for typing on. Case counts, so "Ab" finds nothing, and hidden folders are
        // offered when the typed text begins with a dot.
        QCOMPARE(m.getFirstMatchFileDialog(base + "ab"), base + "abc/");
        QCOMPARE(m.getFirstMatchFileDialog(base + "z"), base + "zz.jpg");
        QCOMPARE(m.getFirstMatchFileDialog(base + "Ab"), QString());
        QCOMPARE(m.getFirstMatchFileDialog(base + ".h"), base + ".hid/");

        // the completion's hidden folders must not leak into the dialog's listing
        m.setFolderFileDialog(m_tmp.filePath("complete"));
        QVERIFY(m.getFolderFileDialogExists());
        reloadDialog(m);
        // This is abc alone: .hid was offered by the completion just before but does not belong in
        // the listing. With the two files the total is 3.
        QCOMPARE(m.getCountFoldersFileDialog(), 1);
        QCOMPARE(m.getCountFilesFileDialog(), 2);
        QCOMPARE(m.getCountAllFileDialog(), 3);
        QFile last(LMCConfigFiles::get().fileDialogLastLocationFile());
        QVERIFY(last.open(QIODevice::ReadOnly));
        // The dialog's folder is also kept in a file of its own, as plain text without a line
        // break at the end.
        QCOMPARE(QString::fromUtf8(last.readAll()), m_tmp.filePath("complete"));

        QVERIFY(!m.getFilenameOfMostRecentFile(m_tmp.filePath("complete")).isEmpty());
        QCOMPARE(m.getFilenameOfMostRecentFile(m_tmp.filePath("nowhere")), QString());
    }

    // Paths handed to the running viewer open as a first start with them does: several
    // as the virtual folder in both views with the first file current, also when that
    // file lies in the folder shown (where the interface's new file path lists nothing);
    // one path afterwards in its own folder again.
    void pathsHandedOver() {
        const QString a1 = make("handed/a/a1.jpg"), a2 = make("handed/a/a2.jpg");
        const QString b1 = make("handed/b/b1.jpg"), c1 = make("handed/c/c1.jpg");
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        LMCFileFolderModel m;
        // what the interface does with a new file path
        connect(&hub, &LMCNotifyCPP::filePathChanged, &m, &LMCFileFolderModel::setFileInFolderMainView);
        load(m, a1);
        m.setFolderFileDialog(m_tmp.filePath("handed/a"));
        reloadDialog(m);

        const auto handOver = [&](const QStringList &files, const QStringList &folders) {
            QSignalSpy mainView(&m, &LMCFileFolderModel::newDataLoadedMainView);
            QSignalSpy dialog(&m, &LMCFileFolderModel::newDataLoadedFileDialog);
            const bool several = files.size() + folders.size() > 1;
            // The order matters: the lists have to be in the hub before the path changes and
            // before pathsOpened tells the model to read them. A single path leaves the lists as
            // they are, which the end of this test relies on.
            if(several) {
                hub.setVirtualFiles(files);
                hub.setVirtualFolders(folders);
            }
            hub.setFilePath(files.isEmpty() ? folders.first() : files.first());
            Q_EMIT hub.pathsOpened(several);
            // Both views must have been listed again. The spies are created at each call, so
            // signals from an earlier hand-over do not count.
            return QTest::qWaitFor([&] { return mainView.count() > 0 && dialog.count() > 0; }, 5000);
        };

        QVERIFY(handOver({a2, b1}, {m_tmp.filePath("handed/c")}));
        QVERIFY(m.getLoadVirtualFolderMainView() && m.getLoadVirtualFolderFileDialog());
        // The folder handed over is replaced by its content, c1.jpg, after the files given by
        // name. a1.jpg is missing although its folder was on screen before: the virtual folder
        // holds what was handed over and nothing else.
        QCOMPARE(m.getEntriesMainView(), QStringList({a2, b1, c1}));
        QCOMPARE(m.getCurrentFile(), a2);
        QCOMPARE(m.getCurrentIndex(), 0);
        QCOMPARE(m.getEntriesFileDialog(), QStringList({a2, b1, c1}));
        QCOMPARE(m.getCountFoldersFileDialog(), 0);

        QVERIFY(handOver({b1}, {}));
        QVERIFY(!m.getLoadVirtualFolderMainView() && !m.getLoadVirtualFolderFileDialog());
        QCOMPARE(m.getEntriesMainView(), QStringList({b1}));
        QCOMPARE(m.getCurrentFile(), b1);
        // the lists stay for the places panel's entry
        QCOMPARE(m.getVirtualFiles(), QStringList({a2, b1}));

        // The hub is shared by the whole process, so the lists are emptied for the tests that
        // follow.
        hub.setVirtualFiles({});
        hub.setVirtualFolders({});
    }

    // a real photo with the tags, written in place as other programs do
    QString ratedPhoto(const QString &rel, const QMap<QString, QString> &tags) {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // Failures are reported as an empty path, which callers turn into a failed check. The file
        // is closed before the tags are set, because that step opens it again by its path.
        if(!f.open(QIODevice::WriteOnly) || f.write(lmcTestPhoto("JPEG")) < 0)
            return QString();
        f.close();
        return tags.isEmpty() || lmcTestSetTags(path, tags) ? path : QString();
    }

    // Unrated, two stars in Exif, four in XMP, five as the 100 percent of other
    // programs. The file dialog ignores the filter.
    void ratingsFilter_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("off") << 0 << QStringList{"five.jpg", "four.jpg", "none.jpg", "two.jpg"};
        // A positive number is a minimum, a negative one a maximum, 100 keeps the unrated files
        // and 0 turns the filter off. A maximum does not let unrated files through: -5 lists all
        // but none.jpg.
        QTest::newRow("at least 3") << 3 << QStringList{"five.jpg", "four.jpg"};
        QTest::newRow("at least 5") << 5 << QStringList{"five.jpg"};
        QTest::newRow("at most 3") << -3 << QStringList{"two.jpg"};
        QTest::newRow("at most 5") << -5 << QStringList{"five.jpg", "four.jpg", "two.jpg"};
        QTest::newRow("only unrated") << 100 << QStringList{"none.jpg"};
    }
    void ratingsFilter() {
        QFETCH(int, filter);
        QFETCH(QStringList, expected);
        const QString dir = m_tmp.filePath("rated");
        // The photos are written for the first row and used again by the others.
        if(!QFile::exists(dir)) {
            QVERIFY(!ratedPhoto("rated/none.jpg", {}).isEmpty());
            QVERIFY(!ratedPhoto("rated/two.jpg", {{"Exif.Image.Rating", "2"}}).isEmpty());
            QVERIFY(!ratedPhoto("rated/four.jpg", {{"Xmp.xmp.Rating", "4"}}).isEmpty());
            QVERIFY(!ratedPhoto("rated/five.jpg", {{"Xmp.MicrosoftPhoto.Rating", "100"}}).isEmpty());
        }
        LMCFileFolderModel m;
        m.setRatingsFilter(filter);
        QCOMPARE(m.isUserFilterSet(), filter != 0);
        QCOMPARE(m.getFilterCurrentlyActive(), filter != 0);
        QCOMPARE(names(m.getAllFiles(dir, false, false)), expected);
        QCOMPARE(m.getAllFiles(dir, true, true).size(), 4);
    }

    // A rating changed inside a file leaves the folder's stamp alone: the listing
    // reads the files again instead of answering from the cache.
    void ratingsFilterFollowsFiles() {
        const QString a = ratedPhoto("rerated/a.jpg", {{"Exif.Image.Rating", "1"}});
        QVERIFY(!ratedPhoto("rerated/b.jpg", {}).isEmpty());
        const QString dir = m_tmp.filePath("rerated");
        LMCFileFolderModel m;
        load(m, a);
        QCOMPARE(m.getCountMainView(), 2);

        m.setRatingsFilter(3);
        // One star and no rating both fail a minimum of 3. The list is now empty, and that result
        // may be cached under the folder's present stamp.
        QTRY_COMPARE(m.getCountMainView(), 0);
        const QDateTime stamp = QFileInfo(dir).lastModified();
        QVERIFY(lmcTestSetTags(a, {{"Exif.Image.Rating", "4"}}));
        // A precondition of the test: if writing the tags changed the folder's time, the cache
        // would be passed over for that reason and the check below would prove nothing.
        QCOMPARE(QFileInfo(dir).lastModified(), stamp);
        QCOMPARE(names(m.getAllFiles(dir, false, false)), QStringList{"a.jpg"});

        m.removeAllUserFilter();
        QCOMPARE(m.getRatingsFilter(), 0);
        QVERIFY(!m.getFilterCurrentlyActive());
    }

    void folderProblem_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        make("problem/file.jpg");
        QTest::newRow("readable") << m_tmp.filePath("problem") << QString();
        QTest::newRow("missing") << m_tmp.filePath("problem/gone") << "does not exist";
        QTest::newRow("below a missing one") << m_tmp.filePath("problem/gone/deeper") << "does not exist";
        QTest::newRow("a file") << m_tmp.filePath("problem/file.jpg") << "is not a folder";
    }
    void folderProblem() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString problem = LMCFileFolderModel::folderProblem(path);
        if(expected.isEmpty()) {
            QCOMPARE(problem, QString());
        } else {
            QVERIFY2(problem.contains(expected), qPrintable(problem));
            // The message has to name the path that was asked for, also when it is really a parent
            // of it that is missing.
            QVERIFY(problem.contains(path));
        }
    }

    // A folder without permission lists as empty; the model says why and logs it.
    void unreadableFolder() {
        // Root may read a folder whatever its permission bits say, so the test makes sense for an
        // ordinary user alone.
        LMC_RUN_AS_USER();
        make("locked/a.jpg");
        make("locked/b.jpg");
        const QString folder = m_tmp.filePath("locked");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
        // If a check fails, the test returns early; the guard then restores the rights, without
        // which the temporary folder could not be cleared away at the end.
        auto restore = qScopeGuard([&folder]() { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });

        QVERIFY(LMCFileFolderModel::folderProblem(folder).contains("No permission"));
        QVERIFY(LMCFileFolderModel::folderProblem(folder + "/a.jpg").contains("No permission"));

        LMCFileFolderModel m;
        QSignalSpy changed(&m, &LMCFileFolderModel::folderErrorChanged);
        // The expected message has to be announced before the call that logs it. If it does not
        // appear, the test fails, so this line is also the check that the warning is written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No permission to read the folder " + QRegularExpression::escape(folder)));
        load(m, folder + "/");
        QCOMPARE(m.getCountMainView(), 0);
        QVERIFY(m.getFolderError().contains(folder));
        QCOMPARE(changed.count(), 1);

        // From here on the rights are restored by hand, so that the result can be checked and the
        // folder listed again.
        restore.dismiss();
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        reload(m);
        QCOMPARE(m.getCountMainView(), 2);
        QCOMPARE(m.getFolderError(), QString());
    }

    // The dialog's folder without permission lists as empty, and the model says that
    // it cannot be read, also for a folder below it; readable again, it lists.
    void unreadableFolderInDialog() {
        LMC_RUN_AS_USER();
        make("dlocked/a.jpg");
        QVERIFY(QDir().mkpath(m_tmp.filePath("dlocked/sub")));
        const QString folder = m_tmp.filePath("dlocked");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
        auto restore = qScopeGuard([&folder]() { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });

        LMCFileFolderModel m;
        // Before a folder is set the dialog counts as readable, which makes the single change
        // signal further down meaningful.
        QVERIFY(m.getFolderFileDialogReadable());
        QSignalSpy changed(&m, &LMCFileFolderModel::folderFileDialogReadableChanged);
        m.setFolderFileDialog(folder);
        // The folder exists, since its parent can be read; it is its content that cannot be. The
        // model keeps these two states apart.
        QVERIFY(m.getFolderFileDialogExists());
        reloadDialog(m);
        QCOMPARE(m.getCountAllFileDialog(), 0);
        QVERIFY(!m.getFolderFileDialogReadable());
        QCOMPARE(changed.count(), 1);

        // The subfolder keeps its own rights but cannot be reached through the locked folder above
        // it, which counts as unreadable and not as missing.
        m.setFolderFileDialog(folder + "/sub");
        reloadDialog(m);
        QVERIFY(!m.getFolderFileDialogReadable());

        // a missing folder is not an unreadable one
        m.setFolderFileDialog(m_tmp.filePath("dlocked-gone"));
        reloadDialog(m);
        QVERIFY(m.getFolderFileDialogReadable());
        QVERIFY(!m.getFolderFileDialogExists());

        // Back to the locked folder, so that the last reload starts from the unreadable state and
        // shows it being cleared without the folder being set again.
        m.setFolderFileDialog(folder);
        reloadDialog(m);
        QVERIFY(!m.getFolderFileDialogReadable());
        restore.dismiss();
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        reloadDialog(m);
        // The two entries are a.jpg and the folder sub.
        QCOMPARE(m.getCountAllFileDialog(), 2);
        QVERIFY(m.getFolderFileDialogReadable());
    }

    // The folder shown is removed: the reload says that it is gone; a good folder clears it.
    void vanishedFolder() {
        make("vanish/a.jpg");
        make("vanish/b.jpg");
        make("stays/c.jpg");
        LMCFileFolderModel m;
        load(m, m_tmp.filePath("vanish/b.jpg"));
        QCOMPARE(m.getCountMainView(), 2);
        QCOMPARE(m.getFolderError(), QString());

        QVERIFY(QDir(m_tmp.filePath("vanish")).removeRecursively());
        // Both warnings are announced before the reload that logs them, and the test fails if
        // either one does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("folder " + QRegularExpression::escape(m_tmp.filePath("vanish")) + " does not exist"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Folder location does not exist"));
        reload(m);
        QCOMPARE(m.getCountMainView(), 0);
        QVERIFY(m.getFolderError().contains(m_tmp.filePath("vanish")));

        // The error belongs to the folder shown: a successful listing elsewhere has to clear it,
        // or the old message would stay beside a good list.
        load(m, m_tmp.filePath("stays/c.jpg"));
        QCOMPARE(m.getCountMainView(), 1);
        QCOMPARE(m.getFolderError(), QString());
    }
};

LUMENTO_TEST_MAIN(TestFileFolderModel)
#include "tst_filefoldermodel.moc"
