#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "singletons/other/lmc_filefoldermodel.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

class TestFileFolderModelSort : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString path(const QString &rel) const { return m_tmp.filePath(rel); }

    // an image of one colour, or of two: the left three quarters in c, the rest in d
    QString makeImage(const QString &rel, QSize size, QColor c, QColor d = QColor(), const char *format = "PNG") {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(c);
        if(d.isValid()) {
            QPainter painter(&img);
            painter.fillRect(QRect(size.width() * 3 / 4, 0, size.width() - size.width() * 3 / 4, size.height()), d);
        }
        img.save(p, format, 100);
        return p;
    }

    QString makeBytes(const QString &rel, const QByteArray &bytes) {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }

    static void setTime(const QString &p, const QDateTime &t) {
        QFile f(p);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(t, QFileDevice::FileModificationTime);
    }

    static QStringList names(const QStringList &paths) {
        QStringList r;
        for(const QString &p : paths)
            r << QFileInfo(p).fileName();
        return r;
    }

    // Listing may land later than the call: waits for the model to announce it.
    static bool load(LMCFileFolderModel &m, const QString &file) {
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.setFileInFolderMainView(file);
        m.forceReloadMainView();
        return !loaded.isEmpty() || loaded.wait(10000);
    }

    static bool sortAndWait(LMCFileFolderModel &m, const QString &criteria, bool asc, const QStringList &dates = defaultDates(),
                            const QString &quality = QStringLiteral("medium")) {
        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        m.advancedSortMainView(criteria, asc, quality, dates);
        return !complete.isEmpty() || complete.wait(20000);
    }

    static QStringList defaultDates() { return {"exiforiginal", "exifdigital", "filecreation", "filemodification"}; }

    // Many files that take a while each, so that a sort is still running when the test acts.
    QString makeSlowFolder(const QString &folder, int count) {
        const QString first = makeImage(folder + "/f0000.png", QSize(1600, 1600), QColor(90, 90, 90));
        for(int i = 1; i < count; ++i) {
            const QString link = path(folder + QStringLiteral("/f%1.png").arg(i, 4, 10, QLatin1Char('0')));
            if(::link(QFile::encodeName(first).constData(), QFile::encodeName(link).constData()) != 0)
                QFile::copy(first, link);
        }
        return first;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
        LMCTestMirror::set("imageview", "SortImagesBy", "naturalname");
        LMCTestMirror::set("imageview", "SortImagesAscending", "1");
    }

    // The key of one file by each criterion, on solid and two-coloured fixtures.
    void keys_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("key");

        const QString solid = makeImage("keys/solid.png", QSize(30, 20), QColor(200, 100, 50));
        const QString edges = makeImage("keys/edges.png", QSize(30, 20), QColor(255, 7, 249));
        // the left three quarters (10, 20, 30), the right quarter white-ish
        const QString two = makeImage("keys/two.png", QSize(40, 10), QColor(10, 20, 30), QColor(250, 250, 250));
        // far larger than "low" allows: the key holds for the reduced decode too
        const QString big = makeImage("keys/big.jpg", QSize(3000, 2000), QColor(0, 0, 255), QColor(), "JPEG");
        const QString broken = makeBytes("keys/broken.png", "\x89PNG\r\n\x1a\n and then nothing");

        QTest::newRow("luminosity solid") << solid << "luminosity" << "medium" << true << qint64(200);
        QTest::newRow("luminosity two") << two << "luminosity" << "high" << true << qint64((30 * 3 + 250) / 4);
        QTest::newRow("luminosity reduced") << big << "luminosity" << "low" << true << qint64(254);
        QTest::newRow("dominant solid") << solid << "dominantcolor" << "medium" << true << qint64(200100050);
        QTest::newRow("dominant last bins") << edges << "dominantcolor" << "medium" << true << qint64(250000240);
        QTest::newRow("dominant two") << two << "dominantcolor" << "high" << true << qint64(10020030);
        QTest::newRow("average solid") << solid << "averagecolor" << "low" << true << qint64(200100050);
        QTest::newRow("average two") << two << "averagecolor" << "high" << true << qint64(70077085);
        QTest::newRow("resolution") << solid << "resolution" << "medium" << true << qint64(50);
        QTest::newRow("resolution unknown") << broken << "resolution" << "medium" << true << qint64(-2);
        QTest::newRow("luminosity broken") << broken << "luminosity" << "medium" << false << qint64(0);
    }
    void keys() {
        QFETCH(QString, file);
        QFETCH(QString, criteria);
        QFETCH(QString, quality);
        QFETCH(bool, ok);
        QFETCH(qint64, key);
        if(!ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error loading image:"));
        qint64 got = -12345;
        QCOMPARE(LMCFileFolderModel::advancedSortKey(file, 0, criteria, quality, defaultDates(), got), ok);
        if(ok) {
            // a reduced JPEG decode may move a channel by one
            if(criteria == "luminosity" && quality == "low")
                QVERIFY2(qAbs(got - key) <= 1, qPrintable(QString::number(got)));
            else
                QCOMPARE(got, key);
        }
    }

    // A fresh shared thumbnail of the quality's bound answers instead of the file.
    void keyFromThumbnail() {
        const QString file = makeImage("thumb/a.png", QSize(2000, 1500), QColor(40, 40, 40));
        const QString base = LMCConfigFiles::get().thumbnailCacheBaseDir();
        QImage thumb(1024, 768, QImage::Format_RGB32);
        thumb.fill(QColor(180, 10, 10));
        QVERIFY(LMCThumbnailCache::write(base, {"xx-large", 1024}, LMCThumbnailCache::sourceFor(file), thumb));
        qint64 key = 0;
        QVERIFY(LMCFileFolderModel::advancedSortKey(file, 0, "luminosity", "medium", {}, key));
        QCOMPARE(key, qint64(180));
        // another bound, no thumbnail: the file itself
        QVERIFY(LMCFileFolderModel::advancedSortKey(file, 0, "luminosity", "low", {}, key));
        QCOMPARE(key, qint64(40));
        // the file changes: the thumbnail is stale
        setTime(file, QDateTime::currentDateTime().addSecs(-100));
        QVERIFY(LMCFileFolderModel::advancedSortKey(file, 0, "luminosity", "medium", {}, key));
        QCOMPARE(key, qint64(40));
    }

    // The model's order by each criterion and direction.
    void order_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("asc");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("expected");

        // 100x100 (200) before 200x50 (250); equal keys in case-insensitive path order
        makeImage("res/b.png", QSize(200, 50), Qt::red);
        makeImage("res/C.png", QSize(100, 100), Qt::red);
        makeImage("res/a.png", QSize(100, 100), Qt::red);
        QTest::newRow("resolution") << "res" << "resolution" << true << defaultDates() << QStringList{"a.png", "C.png", "b.png"};
        QDir().mkpath(path("empty"));
        QTest::newRow("nothing to sort") << "empty" << "luminosity" << true << defaultDates() << QStringList();
        QTest::newRow("resolution desc") << "res" << "resolution" << false << defaultDates() << QStringList{"b.png", "C.png", "a.png"};

        // value order differs from name order; the broken file is left out
        makeImage("lum/1.png", QSize(8, 8), QColor(0, 0, 250));
        makeImage("lum/2.png", QSize(8, 8), QColor(120, 120, 120));
        makeImage("lum/3.png", QSize(8, 8), QColor(0, 200, 0));
        makeBytes("lum/4.png", "not an image");
        QTest::newRow("luminosity") << "lum" << "luminosity" << true << defaultDates() << QStringList{"2.png", "3.png", "1.png"};

        // dates years apart; "d.jpg" has no Exif date and falls back
        const QDateTime now = QDateTime::currentDateTime();
        const QString a = makeBytes("date/a.jpg", lmcTestPhoto("JPEG"));
        const QString b = makeBytes("date/b.jpg", lmcTestPhoto("JPEG"));
        const QString c = makeBytes("date/c.jpg", lmcTestPhoto("JPEG"));
        const QString d = makeBytes("date/d.jpg", lmcTestPhoto("JPEG"));
        QVERIFY(lmcTestSetTags(a, {{"Exif.Photo.DateTimeOriginal", "2015:06:01 10:00:00"}}));
        QVERIFY(lmcTestSetTags(b, {{"Exif.Photo.DateTimeOriginal", "1999:12:31 23:59:59"}}));
        // only the digitized date
        QVERIFY(lmcTestSetTags(c, {{"Exif.Photo.DateTimeDigitized", "2008:01:01 00:00:00"}}));
        for(const QString &f : {a, b, c})
            setTime(f, now.addDays(-1));
        setTime(d, QDateTime(QDate(2010, 3, 3), QTime(12, 0)));
        // (the birth time is left out: most file systems here record it, as now)
        QTest::newRow("dates") << "date" << "exifdate" << true << QStringList{"exiforiginal", "exifdigital", "filemodification"}
                               << QStringList{"b.jpg", "c.jpg", "d.jpg", "a.jpg"};
        // without the other sources, c and d have their index (2 and 3) as key
        QTest::newRow("original only") << "date" << "exifdate" << true << QStringList{"exiforiginal"}
                                       << QStringList{"c.jpg", "d.jpg", "b.jpg", "a.jpg"};
        QTest::newRow("original only desc") << "date" << "exifdate" << false << QStringList{"exiforiginal"}
                                            << QStringList{"a.jpg", "b.jpg", "d.jpg", "c.jpg"};
    }
    void order() {
        QFETCH(QString, folder);
        QFETCH(QString, criteria);
        QFETCH(bool, asc);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, expected);
        if(folder == "lum")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error loading image:"));
        LMCFileFolderModel m;
        QVERIFY(load(m, path(folder) + "/"));
        QSignalSpy changed(&m, &LMCFileFolderModel::entriesMainViewChanged);
        QVERIFY(sortAndWait(m, criteria, asc, dates));
        QCOMPARE(names(m.getEntriesMainView()), expected);
        QCOMPARE(m.getCountMainView(), int(expected.size()));
        QCOMPARE(LMCFileFolderModelCPP::get().getEntriesMainView(), m.getEntriesMainView());
        // the list's signal where the order made another list
        QCOMPARE(changed.count(), expected.isEmpty() ? 0 : 1);
        QVERIFY(!m.isAdvancedSortRunning());
        // the current file keeps its place in the new order
        if(!expected.isEmpty())
            QCOMPARE(m.getEntriesMainView().value(m.getCurrentIndex()), m.getCurrentFile());
    }

    // Cancelled half-way: the list stays, the progress stays where it was, nothing completes.
    void cancelHalfWay() {
        makeSlowFolder("slow", 300);
        LMCFileFolderModel m;
        QVERIFY(load(m, path("slow/f0007.png")));
        const QStringList before = m.getEntriesMainView();
        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        m.advancedSortMainView("luminosity", false, "medium", {});
        QVERIFY(m.isAdvancedSortRunning());
        QTRY_VERIFY_WITH_TIMEOUT(m.getAdvancedSortDone() > 0, 20000);
        m.advancedSortMainViewCANCEL();
        const int reached = m.getAdvancedSortDone();
        QVERIFY(reached > 0 && reached < 300);
        QVERIFY(!m.isAdvancedSortRunning());

        // a later sort runs behind the cancelled workers in the pool: once it is
        // done, nothing of the first can still arrive
        QSignalSpy doneChanged(&m, &LMCFileFolderModel::advancedSortDoneChanged);
        QVERIFY(sortAndWait(m, "resolution", true));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m.getEntriesMainView().size(), before.size());
        // the progress of a large sort comes in batches, not once per file
        QVERIFY2(doneChanged.count() < 50, qPrintable(QString::number(doneChanged.count())));
    }

    // A new sort cancels the running one: only the newer result arrives.
    void newSortWins() {
        makeSlowFolder("wins", 120);
        LMCFileFolderModel m;
        QVERIFY(load(m, path("wins/f0000.png")));
        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        m.advancedSortMainView("luminosity", true, "medium", {});
        QVERIFY(sortAndWait(m, "exifdate", false, {"exiforiginal"}));
        // by index, descending: the listing reversed
        QStringList reversed = m.getEntriesMainView();
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(names(reversed).first(), QString("f0000.png"));
        QCOMPARE(complete.count(), 1);
    }

    // A reload of the folder mid-sort sorts it again, by the stored choices.
    void reloadMidSortSortsAgain() {
        makeSlowFolder("again", 150);
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "exifdate");
        LMCTestMirror::set("imageview", "AdvancedSortAscending", "0");
        LMCTestMirror::set("imageview", "AdvancedSortDateCriteria", "exiforiginal");
        LMCFileFolderModel m;
        QVERIFY(load(m, path("again/f0000.png")));
        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        m.advancedSortMainView("luminosity", true, "medium", {});
        m.forceReloadMainView();
        QVERIFY(complete.count() == 1 || complete.wait(20000));
        // by index, descending: the listing reversed
        QCOMPARE(names(m.getEntriesMainView()).first(), QString("f0149.png"));
        QCOMPARE(m.getCountMainView(), 150);
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "resolution");
        LMCTestMirror::set("imageview", "AdvancedSortAscending", "1");
        LMCTestMirror::set("imageview", "AdvancedSortDateCriteria", "exiforiginal:://::exifdigital:://::filecreation:://::filemodification");
    }

    // Another folder shown while a sort runs: that folder's view is left alone.
    void staleCompletionIgnored() {
        makeSlowFolder("stale", 200);
        makeImage("other/b.png", QSize(10, 10), Qt::white);
        makeImage("other/a.png", QSize(20, 20), Qt::black);
        LMCFileFolderModel m;
        QVERIFY(load(m, path("stale/f0000.png")));
        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        m.advancedSortMainView("luminosity", true, "medium", {});
        QVERIFY(load(m, path("other/b.png")));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.png", "b.png"}));
        QVERIFY(!m.isAdvancedSortRunning());
        // sorting the other folder waits behind the cancelled workers
        QVERIFY(sortAndWait(m, "resolution", true));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"b.png", "a.png"}));
        QCOMPARE(m.getCurrentFile(), path("other/b.png"));
        QCOMPARE(m.getCurrentIndex(), 0);
    }

    // The same sort again on an unchanged folder answers at once, also with another
    // quality; a reload of that folder sorts it again.
    void reuse() {
        makeImage("reuse/a.png", QSize(30, 30), QColor(250, 250, 250));
        makeImage("reuse/b.png", QSize(30, 30), QColor(10, 10, 10));
        const QString c = makeImage("reuse/c.png", QSize(30, 30), QColor(100, 100, 100));
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "luminosity");
        LMCTestMirror::set("imageview", "AdvancedSortAscending", "1");
        LMCFileFolderModel m;
        QVERIFY(load(m, path("reuse/a.png")));
        QVERIFY(sortAndWait(m, "luminosity", true, {}, "low"));
        const QStringList sorted{"b.png", "c.png", "a.png"};
        QCOMPARE(names(m.getEntriesMainView()), sorted);

        QSignalSpy complete(&m, &LMCFileFolderModel::advancedSortingComplete);
        QSignalSpy loaded(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.advancedSortMainView("luminosity", true, "high", {});
        QCOMPARE(complete.count(), 1);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!m.isAdvancedSortRunning());
        QCOMPARE(names(m.getEntriesMainView()), sorted);

        // the other direction is a new sort
        m.advancedSortMainView("luminosity", false, "medium", {});
        QVERIFY(m.isAdvancedSortRunning());
        QVERIFY(complete.wait(10000));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.png", "c.png", "b.png"}));

        // the stored choices ascending: a reload of the folder sorts by them
        QVERIFY(load(m, path("reuse/a.png")));
        QTRY_COMPARE_WITH_TIMEOUT(names(m.getEntriesMainView()), sorted, 10000);

        // a file removed meanwhile: the reload does not bring it back
        QVERIFY(sortAndWait(m, "luminosity", true, {}, "low"));
        QVERIFY(QFile::remove(c));
        complete.clear();
        QVERIFY(load(m, path("reuse/a.png")));
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 10000);
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"b.png", "a.png"}));
        QCOMPARE(m.getCountMainView(), 2);

        // another folder forgets the sort: coming back shows the listing order
        QVERIFY(load(m, path("res/a.png")));
        QVERIFY(load(m, path("reuse/b.png")));
        QCOMPARE(names(m.getEntriesMainView()), (QStringList{"a.png", "b.png"}));
        LMCTestMirror::set("imageview", "AdvancedSortCriteria", "resolution");
    }

    // A model destroyed mid-sort waits for its workers, and nothing reaches it later.
    void destroyedMidSort() {
        makeSlowFolder("gone", 100);
        auto m = std::make_unique<LMCFileFolderModel>();
        QVERIFY(load(*m, path("gone/f0000.png")));
        m->advancedSortMainView("luminosity", true, "medium", {});
        QTRY_VERIFY_WITH_TIMEOUT(m->getAdvancedSortDone() > 0, 20000);
        m.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

LUMENTO_TEST_MAIN(TestFileFolderModelSort)
#include "tst_filefoldermodel_sort.moc"
