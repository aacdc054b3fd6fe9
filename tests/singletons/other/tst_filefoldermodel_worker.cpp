#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "singletons/other/lmc_filefoldermodel.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/scripts/lmc_scriptsfilemanagement.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Every change signal of the model, by name, in the order they come.
class SignalLog : public QObject {
    Q_OBJECT
public:
    explicit SignalLog(LMCFileFolderModel *m) {
        const QMetaObject *mo = m->metaObject();
        for(int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod s = mo->method(i);
            if(s.methodType() != QMetaMethod::Signal || s.parameterCount() != 0)
                continue;
            const QString name = QString::fromLatin1(s.name());
            connect(m, s, this, metaObject()->method(metaObject()->indexOfSlot("record()")));
            m_names.insert(i, name);
        }
    }
    QStringList names;
    bool has(const QString &n) const { return names.contains(n); }
public Q_SLOTS:
    void record() { names << m_names.value(senderSignalIndex()); }

private:
    QHash<int, QString> m_names;
};

// The folder model lists on its own pool and applies the result on the GUI thread
// with the signals of a listing made there.
class TestFileFolderModelWorker : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString make(const QString &rel) {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    // a folder large enough that its listing is still running when the next request comes
    QString bigFolder() {
        const QString dir = m_tmp.filePath("big");
        if(!QDir(dir).exists()) {
            QDir().mkpath(dir);
            for(int i = 0; i < 20000; ++i)
                QFile(QStringLiteral("%1/b%2.jpg").arg(dir).arg(i)).open(QIODevice::WriteOnly);
        }
        return dir;
    }

    QString makePng(const QString &rel) {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::gray);
        img.save(path, "PNG");
        return path;
    }

    // what a load of a listed folder sends, after the model's own change of the file;
    // the list's own signal only where the list is another
    const QStringList loadedSame{"countMainViewChanged",       "countMainViewChanged",     "newDataLoadedMainView",
                                 "currentIndexChanged",        "currentFileChanged",       "currentIndexNoDelayChanged",
                                 "currentFileNoDelayChanged"};
    const QStringList loaded{"countMainViewChanged",       "entriesMainViewChanged", "countMainViewChanged",
                             "newDataLoadedMainView",      "currentIndexChanged",    "currentFileChanged",
                             "currentIndexNoDelayChanged", "currentFileNoDelayChanged"};

    // shows the file and waits for its listing to land
    static bool show(LMCFileFolderModel &m, const QString &file) {
        QSignalSpy landed(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.setFileInFolderMainView(file);
        m.forceReloadMainView();
        return !landed.isEmpty() || landed.wait(5000);
    }

    // the last name of a path; of a page or member, its own name
    static QStringList names(const QStringList &paths) {
        QStringList r;
        for(const QString &p : paths)
            r << (p.contains("::") ? p.left(p.indexOf("::")) : QFileInfo(p).fileName());
        return r;
    }

    static void settle(LMCFileFolderModel &m) {
        QVERIFY(m.waitForListingJobs(20000));
        QCoreApplication::processEvents();
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
        for(const char *n : {"one/a.jpg", "one/b.jpg", "one/c.jpg", "two/x.jpg", "two/y.jpg"})
            make(n);
    }

    // Another folder: nothing changes until the job is back, then the signals of a
    // listing in their order; the same folder again comes from the cache, at once.
    void anotherFolderThenCached() {
        LMCFileFolderModel m;
        SignalLog log(&m);
        m.setFileInFolderMainView(m_tmp.filePath("one/b.jpg"));
        m.forceReloadMainView();
        QCOMPARE(m.getCountMainView(), 0);
        QCOMPARE(log.names, QStringList{"fileInFolderMainViewChanged"});
        QTRY_VERIFY(log.has("newDataLoadedMainView"));
        QCOMPARE(log.names, QStringList{"fileInFolderMainViewChanged"} + loaded + QStringList{"firstFolderMainViewLoadedChanged"});
        QCOMPARE(m.getCountMainView(), 3);
        QCOMPARE(m.getCurrentIndex(), 1);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("one/b.jpg"));
        QCOMPARE(LMCFileFolderModelCPP::get().getEntriesMainView(), m.getEntriesMainView());
        QCOMPARE(LMCFileFolderModelCPP::get().getCurrentIndex(), 1);

        log.names.clear();
        m.forceReloadMainView();
        QCOMPARE(log.names, loadedSame);
        QCOMPARE(m.getCurrentIndex(), 1);
    }

    // A file of the folder shown: at once and without a listing.
    void fileOfSameFolder() {
        LMCFileFolderModel m;
        m.setFileInFolderMainView(m_tmp.filePath("one/a.jpg"));
        m.forceReloadMainView();
        QTRY_COMPARE(m.getCountMainView(), 3);
        SignalLog log(&m);
        m.setFileInFolderMainView(m_tmp.filePath("one/c.jpg"));
        QCOMPARE(log.names, (QStringList{"fileInFolderMainViewChanged", "currentFileChanged", "currentIndexChanged",
                                         "currentFileNoDelayChanged", "currentIndexNoDelayChanged"}));
        QCOMPARE(m.getCurrentIndex(), 2);
        QCOMPARE(LMCFileFolderModelCPP::get().getCurrentFile(), m_tmp.filePath("one/c.jpg"));
    }

    // A file deleted beside the current one: the watcher's reload lists the folder
    // afresh (not from the cache) and keeps the current file.
    void reloadAfterDeletion() {
        for(const char *n : {"del/a.jpg", "del/b.jpg", "del/c.jpg"})
            make(n);
        LMCFileFolderModel m;
        m.setFileInFolderMainView(m_tmp.filePath("del/b.jpg"));
        m.forceReloadMainView();
        QTRY_COMPARE(m.getCountMainView(), 3);
        SignalLog log(&m);
        QVERIFY(QFile::remove(m_tmp.filePath("del/a.jpg")));
        QTRY_VERIFY_WITH_TIMEOUT(log.has("newDataLoadedMainView"), 3000);
        QCOMPARE(log.names, loaded);
        QCOMPARE(m.getCountMainView(), 2);
        QCOMPARE(m.getCurrentIndex(), 0);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("del/b.jpg"));
    }

    // A step while the folder is listed again (a sort change, a change on disk, new
    // formats) is not undone when the listing lands: the file stepped to stays shown.
    void stepDuringRelisting() {
        for(const char *n : {"step/a.jpg", "step/b.jpg", "step/c.jpg", "step/d.jpg"})
            make(n);
        LMCTestMirror::set("imageview", "SortImagesAscending", "1");
        LMCFileFolderModel m;
        QVERIFY(show(m, m_tmp.filePath("step/b.jpg")));
        QSignalSpy newData(&m, &LMCFileFolderModel::newDataLoadedMainView);
        // the change starts a listing of its own, which lands through the event loop:
        // this step comes before it (a second load here could find the first's result
        // in the cache and land at once)
        LMCTestMirror::set("imageview", "SortImagesAscending", "0");
        QVERIFY(m.isMainViewLoadPending());
        m.setCurrentIndex(2);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("step/c.jpg"));
        QTRY_VERIFY(!newData.isEmpty());
        settle(m);
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"d.jpg", "c.jpg", "b.jpg", "a.jpg"}));
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("step/c.jpg"));
        QCOMPARE(m.getCurrentIndex(), 1);
        LMCTestMirror::set("imageview", "SortImagesAscending", "1");
    }

    // While a large folder lists, a newer request comes: only the newer one is applied,
    // once; the older job stops, or its result is dropped.
    void supersededMidListing_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("loads");
        QTest::newRow("another folder") << 0 << 2 << 1;
        QTest::newRow("filter change") << 1 << 0 << 1;
        QTest::newRow("forced reload") << 2 << 20000 << 1;
        QTest::newRow("reset") << 3 << 0 << 1;
        QTest::newRow("sort change") << 4 << 20000 << 1;
    }
    void supersededMidListing() {
        QFETCH(int, action);
        QFETCH(int, count);
        QFETCH(int, loads);
        const QString big = bigFolder();
        LMCTestMirror::set("imageview", "SortImagesAscending", "1");
        LMCFileFolderModel m;
        QSignalSpy newData(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.setFileInFolderMainView(big + "/b7.jpg");
        m.forceReloadMainView();
        QCOMPARE(m.getCountMainView(), 0);
        switch(action) {
        case 0:
            m.setFileInFolderMainView(m_tmp.filePath("two/y.jpg"));
            m.forceReloadMainView();
            break;
        case 1:
            m.setNameFilters({"png"});
            m.forceReloadMainView();
            break;
        case 2:
            m.forceReloadMainView();
            break;
        case 3:
            m.resetModel();
            m.forceReloadMainView();
            break;
        case 4:
            LMCTestMirror::set("imageview", "SortImagesAscending", "0");
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(newData.count(), loads, 20000);
        settle(m);
        QCOMPARE(newData.count(), loads);
        QCOMPARE(m.getCountMainView(), count);
        if(action == 0)
            QCOMPARE(m.getCurrentFile(), m_tmp.filePath("two/y.jpg"));
        if(action == 4) {
            QCOMPARE(QFileInfo(m.getEntriesMainView().first()).fileName(), "b19999.jpg");
            QCOMPARE(m.getCurrentFile(), big + "/b7.jpg");
        }
        LMCTestMirror::set("imageview", "SortImagesAscending", "1");
    }

    // Every new list reaches its readers by its change signal, once, and whoever reads
    // on that signal (or on the count's) finds the list, its count and the mirror's
    // list agreeing with what the model ends with. A list equal to the last one has
    // no signal of its own.
    void announcesEveryListing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("signalled");
        const QStringList abc{"a.png", "b.png", "c.png"};
        const QStringList cba{"c.png", "b.png", "a.png"};
        QTest::newRow("first load") << "load" << abc << 1;
        QTest::newRow("change of folder") << "folder" << QStringList{"x.png", "y.png"} << 1;
        QTest::newRow("same folder again") << "reload" << abc << 0;
        QTest::newRow("deletion beside the current file") << "delete" << QStringList{"b.png", "c.png"} << 1;
        QTest::newRow("advanced sort") << "sort" << cba << 1;
        QTest::newRow("advanced sort reused") << "sort again" << cba << 0;
        QTest::newRow("reload of the sorted folder") << "sorted reload" << cba << 0;
        QTest::newRow("sorted folder, file added") << "sorted add" << QStringList{"d.png", "c.png", "b.png", "a.png"} << 2;
        QTest::newRow("archive") << "archive" << QStringList{"m1.png", "m2.png"} << 1;
        QTest::newRow("nothing to show") << "empty" << QStringList{} << 1;
        QTest::newRow("reset") << "reset" << QStringList{} << 1;
    }
    void announcesEveryListing() {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        QFETCH(int, signalled);
        // by index, descending: the listing reversed (the pictures carry no dates)
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "exifdate");
        LMCTestMirror::set("imageview", "AdvancedSortAscending", "0");
        LMCTestMirror::set("imageview", "AdvancedSortDateCriteria", "exiforiginal");
        const QString dir = m_tmp.filePath("listings/" + action);
        for(const char *n : {"a.png", "b.png", "c.png"})
            makePng("listings/" + action + "/" + n);
        const auto sort = [](LMCFileFolderModel &m) {
            QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
            m.advancedSortMainView("exifdate", false, "medium", {"exiforiginal"});
            return !complete.isEmpty() || complete.wait(10000);
        };

        LMCFileFolderModel m;
        if(action != "load")
            QVERIFY(show(m, dir + "/b.png"));
        if(action.startsWith("sort") && action != "sort")
            QVERIFY(sort(m));
        settle(m);

        struct Seen {
            QStringList entries, mirror;
            int count;
        };
        QList<Seen> onList, onCount;
        connect(&m, &LMCFileFolderModel::entriesMainViewChanged, this, [&]() {
            onList << Seen{m.getEntriesMainView(), LMCFileFolderModelCPP::get().getEntriesMainView(), m.getCountMainView()};
        });
        connect(&m, &LMCFileFolderModel::countMainViewChanged, this, [&]() {
            onCount << Seen{m.getEntriesMainView(), LMCFileFolderModelCPP::get().getEntriesMainView(), m.getCountMainView()};
        });
        QSignalSpy landed(&m, &LMCFileFolderModel::newDataLoadedMainView);
        QSignalSpy sorted(&m, &LMCFileFolderModel::advancedSortingComplete);

        if(action == "load") {
            QVERIFY(show(m, dir + "/b.png"));
        } else if(action == "folder") {
            makePng("listings/other/x.png");
            makePng("listings/other/y.png");
            QVERIFY(show(m, m_tmp.filePath("listings/other/x.png")));
        } else if(action == "reload" || action == "sorted reload") {
            m.forceReloadMainView();
        } else if(action == "delete") {
            QVERIFY(QFile::remove(dir + "/a.png"));
            QVERIFY(landed.wait(3000));
        } else if(action == "sort" || action == "sort again") {
            QVERIFY(sort(m));
        } else if(action == "sorted add") {
            // the remembered order no longer holds: the listing, then its sorted order
            // (the picture comes in by one rename: one change of the folder)
            QVERIFY(QFile::rename(makePng("listings/d.png"), dir + "/d.png"));
            QTRY_COMPARE_WITH_TIMEOUT(sorted.count(), 1, 10000);
        } else if(action == "archive") {
            const QString cbz = dir + "/comic.cbz";
            QVERIFY(lmcTestWriteArchive(cbz, "zip", nullptr, {{"m2.png", "2"}, {"m1.png", "1"}}));
            m.enableViewerMode(cbz, 0);
            QTRY_COMPARE(landed.count(), 1);
        } else if(action == "empty") {
            m.setFileInFolderMainView(QString());
            m.forceReloadMainView();
        } else if(action == "reset") {
            m.resetModel();
            // and the empty load the reset schedules
            QVERIFY(landed.wait(3000));
        }
        settle(m);

        QCOMPARE(names(m.getEntriesMainView()), expected);
        QCOMPARE(m.getCountMainView(), int(expected.size()));
        QCOMPARE(onList.size(), signalled);
        for(const Seen &s : onList) {
            QCOMPARE(s.count, int(s.entries.size()));
            QCOMPARE(s.mirror, s.entries);
        }
        if(signalled > 0)
            QCOMPARE(onList.last().entries, m.getEntriesMainView());
        // a count, once it is not 0, is that of the list then in place
        for(const Seen &s : onCount) {
            if(s.count > 0)
                QCOMPARE(s.count, int(s.entries.size()));
        }
        if(!expected.isEmpty()) {
            QVERIFY(m.getCurrentIndex() >= 0);
            QCOMPARE(m.getEntriesMainView().value(m.getCurrentIndex()), m.getCurrentFile());
        }
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "resolution");
        LMCTestMirror::set("imageview", "AdvancedSortAscending", "1");
        LMCTestMirror::set("imageview", "AdvancedSortDateCriteria", "exiforiginal:://::exifdigital:://::filecreation:://::filemodification");
    }

    // Undoing a move to the trash shows the restored file at once, at its place in the
    // list, and never an index outside the list on the way.
    void undoShowsRestoredFile() {
        qputenv("XDG_DATA_HOME", m_tmp.filePath("xdg/data").toUtf8());
        for(const char *n : {"undo/a.jpg", "undo/b.jpg", "undo/c.jpg", "undo/d.jpg", "undo/e.jpg"})
            make(n);
        const QString c = m_tmp.filePath("undo/c.jpg");
        LMCFileFolderModel m;
        QVERIFY(show(m, c));
        QCOMPARE(m.getCurrentIndex(), 2);
        LMCScriptsFileManagement &files = LMCScriptsFileManagement::get();
        // as the shortcut does: the file goes, then the view moves to its neighbour
        QVERIFY(files.moveFileToTrash(c));
        m.removeEntryMainView(2);
        QCOMPARE(m.getCurrentFile(), m_tmp.filePath("undo/d.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(m.getCountMainView(), 4, 3000);
        settle(m);

        QList<int> indices;
        connect(&m, &LMCFileFolderModel::currentIndexNoDelayChanged, this, [&]() { indices << m.getCurrentIndexNoDelay(); });
        QCOMPARE(files.undoLastAction("trash"), QString("File restored from Trash"));
        settle(m);
        QCOMPARE(m.getCurrentFile(), c);
        QCOMPARE(m.getCurrentIndex(), 2);
        QCOMPARE(m.getCountMainView(), 5);
        QCOMPARE(LMCFileFolderModelCPP::get().getCurrentIndex(), 2);
        QVERIFY2(!indices.contains(-1), qPrintable(QString::number(indices.size())));
    }

    // The model goes while its job lists: the job neither reaches it nor keeps the
    // program from ending.
    void modelDestroyedWhileListing() {
        const QString big = bigFolder();
        {
            LMCFileFolderModel m;
            m.setFileInFolderMainView(big + "/b1.jpg");
            m.forceReloadMainView();
        }
        QCoreApplication::processEvents();
        // a model made afterwards lists normally
        LMCFileFolderModel m;
        m.setFileInFolderMainView(m_tmp.filePath("two/x.jpg"));
        m.forceReloadMainView();
        QTRY_COMPARE(m.getCountMainView(), 2);
    }

    // The file dialog lists on the pool too; its counts come with each load, and a
    // second load of an unchanged folder is answered at once.
    void fileDialog() {
        QDir().mkpath(m_tmp.filePath("dialog/sub"));
        make("dialog/p.jpg");
        LMCFileFolderModel m;
        QSignalSpy counts(&m, &LMCFileFolderModel::countAllFileDialogChanged);
        m.setFolderFileDialog(m_tmp.filePath("dialog"));
        m.forceReloadFileDialog();
        QCOMPARE(counts.count(), 0);
        QTRY_COMPARE(counts.count(), 1);
        QCOMPARE(m.getEntriesFileDialog(), (QStringList{m_tmp.filePath("dialog/sub"), m_tmp.filePath("dialog/p.jpg")}));
        m.forceReloadFileDialog();
        QCOMPARE(counts.count(), 2);
        QCOMPARE(m.getCountAllFileDialog(), 2);

        // another folder while the first lists: the later one wins
        m.setFolderFileDialog(bigFolder());
        m.forceReloadFileDialog();
        m.setFolderFileDialog(m_tmp.filePath("two"));
        m.forceReloadFileDialog();
        QTRY_COMPARE(counts.count(), 3);
        settle(m);
        QCOMPARE(counts.count(), 3);
        QCOMPARE(m.getCountFilesFileDialog(), 2);
    }
};

LUMENTO_TEST_MAIN(TestFileFolderModelWorker)
#include "tst_filefoldermodel_worker.moc"
