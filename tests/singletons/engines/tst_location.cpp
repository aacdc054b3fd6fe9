/*
 * Tests a cache of photo positions in an SQLite file: reading GPS tags, storing rows, and grouping
 * one folder's photos into map cells. Photos are made in a temporary folder with the exiv2
 * helpers. LMCLocation works on the connection named location, while the checks read the same file
 * over a second one, which sees committed rows only. The database is removed before each test, and
 * a test builds its LMCLocation before it opens the second connection.
 */
#include "lmc_configfiles.h"
#include "singletons/engines/lmc_location.h"
#include "../../helpers/lmc_testexiv2.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_notifycpp.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// 52 + 30/60 + 12.34/3600 gives 52.50342778, and 13 + 24/60 gives 13.4. The seconds are a
// fraction, so a conversion that ignores the denominator shows in the stored text.
const QStringList northEast{"set Exif.GPSInfo.GPSLatitudeRef N", "set Exif.GPSInfo.GPSLatitude 52/1 30/1 1234/100",
                            "set Exif.GPSInfo.GPSLongitudeRef E", "set Exif.GPSInfo.GPSLongitude 13/1 24/1 0/1"};
// South and west turn the sign: 22 + 54/60 + 30/3600 becomes -22.90833333, and 43 + 11/60 +
// 47/3600 becomes -43.19638889.
const QStringList southWest{"set Exif.GPSInfo.GPSLatitudeRef S", "set Exif.GPSInfo.GPSLatitude 22/1 54/1 30/1",
                            "set Exif.GPSInfo.GPSLongitudeRef W", "set Exif.GPSInfo.GPSLongitude 43/1 11/1 47/1"};

// The row id, a hex digest of the full path's UTF-8 bytes. It depends on the path alone, so a
// photo with changed content keeps its id.
QString md5(const QString &path) {
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
}

qint64 mtime(const QString &path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

// Qt sets a file time only on an open file. ReadWrite keeps the content, where WriteOnly alone
// would truncate the photo.
void setMtime(const QString &path, qint64 secs) {
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::fromSecsSinceEpoch(secs), QFileDevice::FileModificationTime);
}

} // namespace

class TestLocation : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Counts up over the whole run, so no two tests share a folder, a path or an id.
    int m_folders = 0;

    // a second connection on the database file: what is really stored
    static QSqlDatabase inspect() { return QSqlDatabase::database(QStringLiteral("inspect")); }

    // every row as "typeof(id)|id|folder|filename|latitude|longitude|lastmodified", by filename
    static QStringList rows() {
        QStringList r;
        QSqlQuery q(inspect());
        // A failed query comes back as one marked line, so a comparison with an empty table fails
        // and shows the reason.
        if(!q.exec(QStringLiteral("SELECT typeof(id), id, folder, filename, latitude, longitude, lastmodified FROM location "
                                  "ORDER BY filename")))
            return {QStringLiteral("<query failed: ") + q.lastError().text() + QLatin1Char('>')};
        while(q.next()) {
            QStringList cols;
            for(int i = 0; i < 7; ++i)
                cols << q.value(i).toString();
            r << cols.join(QLatin1Char('|'));
        }
        return r;
    }

    // The modification time is read at the call, so call this after the last change to the file.
    // The id has to be a blob, and positions are text with eight decimals.
    static QString row(const QString &path, const char *lat, const char *lon) {
        const QFileInfo info(path);
        return QStringList{"blob", md5(path), info.absolutePath(), info.fileName(), lat, lon, QString::number(mtime(path))}
            .join(QLatin1Char('|'));
    }

    // a folder of its own for each test
    QString newFolder() {
        const QString f = m_tmp.filePath(QStringLiteral("pics%1").arg(++m_folders));
        QDir().mkpath(f);
        return f;
    }

    static QString photo(const QString &folder, const QString &name, const QStringList &tags = {}) {
        return lmcExiv2Photo(folder + QLatin1Char('/') + name, tags);
    }

    // a row as older versions could have left it, for files that need not hold any tags
    static bool insertRaw(const QString &folder, const QString &name, const QString &lat, const QString &lon) {
        QSqlQuery q(inspect());
        q.prepare(QStringLiteral("INSERT INTO location VALUES (?, ?, ?, ?, ?, 0)"));
        // A byte array is bound as a blob, the type that the cache's own rows have too.
        q.addBindValue(md5(folder + QLatin1Char('/') + name).toLatin1());
        q.addBindValue(folder);
        q.addBindValue(name);
        q.addBindValue(lat);
        q.addBindValue(lon);
        return q.exec();
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before locationDbFile() is asked below: both connections are registered with the
        // path it returns then and keep it for the whole run.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("location"))
            .setDatabaseName(LMCConfigFiles::get().locationDbFile());
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"))
            .setDatabaseName(LMCConfigFiles::get().locationDbFile());
    }

    // every test starts without a database: the cache makes it from the template
    void init() {
        // With false the connection is handed out without being opened. Both are closed before the
        // file is removed, because an open handle could go on using the deleted database or block
        // its removal.
        QSqlDatabase::database(QStringLiteral("location"), false).close();
        QSqlDatabase::database(QStringLiteral("inspect"), false).close();
        QFile::remove(LMCConfigFiles::get().locationDbFile());
    }

    // Three ways into the table: reading the tags, being handed a position, and the same position
    // sent as a signal. All must end in the same rows.
    void rowsAsStored_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("scan") << "scan";
        QTest::newRow("store") << "store";
        QTest::newRow("hub") << "hub";
    }
    void rowsAsStored() {
        QFETCH(QString, how);
        const QString folder = newFolder();
        const QString ne = photo(folder, "ne.jpg", northEast);
        const QString sw = photo(folder, "sw.jpg", southWest);
        // the fixtures as the exiv2 program reads them
        QCOMPARE(lmcExiv2Print(ne, "-pv").value("Exif.GPSInfo.GPSLatitude"), QStringList{"52/1 30/1 1234/100"});
        QCOMPARE(lmcExiv2Print(sw, "-pv").value("Exif.GPSInfo.GPSLongitude"), QStringList{"43/1 11/1 47/1"});
        QCOMPARE(lmcExiv2Print(sw, "-pa").value("Exif.GPSInfo.GPSLatitudeRef"), QStringList{"South"});

        // The cache is built before the second connection opens, since SQLite would create an
        // empty file, without the table, for whoever comes first.
        LMCLocation loc;
        QVERIFY(inspect().open());
        const QStringList expected{row(ne, "52.50342778", "13.40000000"), row(sw, "-22.90833333", "-43.19638889")};
        if(how == "scan") {
            // A scan has committed when it returns: the other connection sees both rows without a
            // turn of the event loop.
            loc.scanForLocations({ne, sw});
            QCOMPARE(rows(), expected);
        } else {
            // Latitude is the point's x, longitude its y. Nine decimals go in and eight are
            // stored: 52.503427777 becomes 52.50342778, the same text that a scan writes.
            for(const auto &[path, pos] : {std::pair{ne, QPointF(52.503427777, 13.4)}, std::pair{sw, QPointF(-22.908333333, -43.196388888)}}) {
                if(how == "store")
                    loc.storeLocation(path, pos);
                else
                    Q_EMIT LMCNotifyCPP::get().storeLocationToDatabase(path, pos);
            }
            // committed on the timer, not at once
            QCOMPARE(rows(), QStringList());
            // Runs the event loop until the timer has fired; until then the second connection
            // cannot see the rows.
            QTRY_COMPARE(rows(), expected);
            // a second store of the same path replaces its row
            loc.storeLocation(ne, QPointF(1, 2));
            QTRY_COMPARE(rows().first(), row(ne, "1.00000000", "2.00000000"));
            QCOMPARE(rows().size(), 2);
        }
    }

    // neither the failure value of the conversion nor any other point off the globe
    // becomes a row
    void noFailureValueStored_data() {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QPointF>("pos");
        const QStringList none;
        // The tags feed the scan and the point feeds storeLocation, so each row tries both ways
        // in. Here the point is the conversion's failure value itself.
        QTest::newRow("four components") << QStringList{"set Exif.GPSInfo.GPSLatitude 1/1 2/1 3/1 4/1", "set Exif.GPSInfo.GPSLongitude 13/1"}
                                         << QPointF(9999, 9999);
        QTest::newRow("latitude beyond 90") << QStringList{"set Exif.GPSInfo.GPSLatitude 91/1 0/1 0/1", "set Exif.GPSInfo.GPSLongitude 13/1 0/1 0/1"}
                                            << QPointF(91, 13);
        QTest::newRow("longitude beyond 180") << QStringList{"set Exif.GPSInfo.GPSLatitude 10/1 0/1 0/1", "set Exif.GPSInfo.GPSLongitudeRef W", "set Exif.GPSInfo.GPSLongitude 181/1 0/1 0/1"}
                                              << QPointF(10, -181);
        // NaN compares false with every limit, so a check that only asks whether a value is too
        // large or too small would let it pass. Without tags, only storeLocation is tried.
        QTest::newRow("not a number") << none << QPointF(std::nan(""), 0);
    }
    void noFailureValueStored() {
        QFETCH(QStringList, tags);
        QFETCH(QPointF, pos);
        const QString folder = newFolder();
        const QString path = photo(folder, "bad.jpg", tags);
        LMCLocation loc;
        QVERIFY(inspect().open());
        if(!tags.isEmpty()) {
            loc.scanForLocations({path});
            QCOMPARE(rows(), QStringList());
        }
        loc.storeLocation(path, pos);
        // Closing commits whatever is waiting, so an empty table means that the point was refused,
        // not that its commit was still to come.
        loc.closeDatabase();
        QCOMPARE(rows(), QStringList());
    }

    void secondScanOpensNoUnchangedFile() {
        const QString folder = newFolder();
        const QString tagged = photo(folder, "a.jpg", northEast);
        const QString plain = photo(folder, "b.jpg");
        LMCLocation loc;
        QVERIFY(inspect().open());
        loc.scanForLocations({tagged, plain});
        const QString before = row(tagged, "52.50342778", "13.40000000");
        QCOMPARE(rows(), QStringList{before});

        // New positions behind unchanged modification times: only a file that is
        // opened again can show them.
        const qint64 t1 = mtime(tagged), t2 = mtime(plain);
        QVERIFY(lmcExiv2Modify(tagged, southWest));
        QVERIFY(lmcExiv2Modify(plain, southWest));
        // Rewriting the tags can move the modification times, so they are put back after both
        // changes and before the next scan.
        setMtime(tagged, t1);
        setMtime(plain, t2);

        loc.scanForLocations({tagged, plain});
        // the file without a row (no position last time) is read every time
        QCOMPARE(rows(), QStringList({before, row(plain, "-22.90833333", "-43.19638889")}));
    }

    void changedFileReplacedUnderItsId() {
        const QString folder = newFolder();
        const QString path = photo(folder, "a.jpg", northEast);
        LMCLocation loc;
        QVERIFY(inspect().open());
        loc.scanForLocations({path});
        QVERIFY(lmcExiv2Modify(path, southWest));
        // The rewrite may fall into the same second as the first version. Ten seconds more make
        // the change visible in a column that holds whole seconds.
        setMtime(path, mtime(path) + 10);
        loc.scanForLocations({path});
        QCOMPARE(rows(), QStringList{row(path, "-22.90833333", "-43.19638889")});
    }

    // Of the six rows only b10.jpg and B9.jpg count: gone.jpg has no file, old.jpg and older.jpg
    // lie off the globe, and elsewhere.jpg is in another folder.
    void summaryOfOneCell() {
        const QString folder = newFolder();
        const QString other = newFolder();
        LMCLocation loc;
        QVERIFY(inspect().open());
        for(const char *name : {"b10.jpg", "B9.jpg", "gone.jpg", "old.jpg", "older.jpg"})
            photo(folder, name);
        QFile::remove(folder + "/gone.jpg");
        photo(other, "elsewhere.jpg");
        // query order is insertion order: b10 comes first
        QVERIFY(insertRaw(folder, "b10.jpg", "48.85660000", "2.35220000"));
        QVERIFY(insertRaw(folder, "B9.jpg", "48.85661000", "2.35221000"));
        QVERIFY(insertRaw(folder, "gone.jpg", "10.00000000", "10.00000000"));
        QVERIFY(insertRaw(folder, "old.jpg", "9999.00000000", "9999.00000000"));
        QVERIFY(insertRaw(folder, "older.jpg", "-95.00000000", "0.00000000"));
        QVERIFY(insertRaw(other, "elsewhere.jpg", "1.00000000", "1.00000000"));

        QSignalSpy spy(&loc, &LMCLocation::allImagesChanged);
        loc.processSummary(folder);
        QCOMPARE(spy.count(), 1);

        const QString b10 = folder + "/b10.jpg", b9 = folder + "/B9.jpg";
        // Case is ignored and digits compare as numbers, so B9 comes before b10. The stored texts
        // come out as numbers.
        QCOMPARE(loc.getAllImages(), QVariantList({QVariantList{b9, 48.85661, 2.35221}, QVariantList{b10, 48.8566, 2.3522}}));
        QCOMPARE(loc.getMinimumLocation(), QPointF(48.8566, 2.3522));
        QCOMPARE(loc.getMaximumLocation(), QPointF(48.85661, 2.35221));

        // A key is the position rounded to a step; the value holds an image, its own position, and
        // the indices of the steps where the cell occurs. Index 0 is a step of 0.001: 48.8566 and
        // 48.85661 both round to 48.857, 2.3522 and 2.35221 to 2.352. Index 2 is 0.01 and gives
        // 48.86 and 2.35.
        const QVariantMap cells = loc.getImageList();
        // a cell stands for its first image in folder order, whatever the query's order
        QCOMPARE(cells.value("48.85700000::2.35200000").toList(), QVariantList({b9, 48.85661, 2.35221, 0}));
        QCOMPARE(cells.value("48.86000000::2.35000000").toList(), QVariantList({b9, 48.85661, 2.35221, 2}));
        QCOMPARE(cells.value("48.00000000::0.00000000").toList(), QVariantList({b9, 48.85661, 2.35221, 11, 12}));
        const QVariantMap labels = loc.getLabelList();
        // A label key starts with the step index, and its value is the number of images. Both
        // images share one cell at each of the 13 steps, hence 13 labels.
        QCOMPARE(labels.size(), 13);
        QCOMPARE(labels.value("0::48.85700000::2.35200000"), QVariant(2));
        QCOMPARE(labels.value("12::48.00000000::0.00000000"), QVariant(2));
        // the same cell key at several steps gives one entry naming each step once
        int steps = 0;
        // An entry starts with the image and two coordinates, so its size less 3 is its number of
        // steps.
        for(const QVariant &v : cells)
            steps += int(v.toList().size()) - 3;
        QCOMPARE(steps, 13);
    }

    // A cell met first at a coarse step and later at a finer one stands for the first
    // image at the finer step: a one-image marker there shows that image in its place.
    void summaryRepresentativeAtFinestStep() {
        const QString folder = newFolder();
        photo(folder, "a1.jpg");
        const QString a2 = photo(folder, "a2.jpg");
        LMCLocation loc;
        QVERIFY(inspect().open());
        // The latitude 48.014 stays as it is at step 0.001 and rounds to 48.015 at 0.005; only at
        // 0.01 does it become 48.01, where a2 is at all three steps.
        QVERIFY(insertRaw(folder, "a1.jpg", "48.01400000", "8.01000000"));
        QVERIFY(insertRaw(folder, "a2.jpg", "48.01000000", "8.01000000"));
        loc.processSummary(folder);
        // a1 meets the cell at the 0.01 step only, a2 at 0.001, 0.005 and 0.01
        QCOMPARE(loc.getImageList().value("48.01000000::8.01000000").toList(), QVariantList({a2, 48.01, 8.01, 2, 0, 1}));
        // The steps above read 2, 0, 1 because they are listed as met: a1 entered 2, then a2 added
        // 0 and 1 and took over as the image. The counts stay separate for each step.
        QCOMPARE(loc.getLabelList().value("0::48.01000000::8.01000000"), QVariant(1));
        QCOMPARE(loc.getLabelList().value("1::48.01000000::8.01000000"), QVariant(1));
        QCOMPARE(loc.getLabelList().value("2::48.01000000::8.01000000"), QVariant(2));
    }

    // The clusters as the map takes them: south to north by number, not by the keys'
    // text ("10.5" sorts before "9.5"), each with its levels and the counts at them.
    void markerRowsSouthToNorth() {
        const QString folder = newFolder();
        photo(folder, "a1.jpg");
        const QString a2 = photo(folder, "a2.jpg");
        photo(folder, "n.jpg");
        photo(folder, "s.jpg");
        LMCLocation loc;
        QVERIFY(inspect().open());
        QVERIFY(insertRaw(folder, "a1.jpg", "48.01400000", "8.01000000"));
        QVERIFY(insertRaw(folder, "a2.jpg", "48.01000000", "8.01000000"));
        QVERIFY(insertRaw(folder, "n.jpg", "10.50000000", "1.00000000"));
        QVERIFY(insertRaw(folder, "s.jpg", "9.50000000", "1.00000000"));
        loc.processSummary(folder);
        const QVariantList rows = loc.markerRows();
        QCOMPARE(rows.size(), loc.getImageList().size());
        // The lowest latitude there is, so the first row passes. Equal latitudes are allowed, as
        // cells may differ in longitude alone.
        double last = -90;
        for(const QVariant &r : rows) {
            const QVariantList row = r.toList();
            QCOMPARE(row.size(), 7);
            QVERIFY2(row.at(0).toDouble() >= last, qPrintable(row.at(0).toString()));
            last = row.at(0).toDouble();
            // The first two columns joined are the key of the image list, so they must keep their
            // eight decimals.
            QVERIFY(loc.getImageList().contains(row.at(0).toString() + "::" + row.at(1).toString()));
        }
        QVariantList cell;
        for(const QVariant &r : rows)
            if(r.toList().at(0) == QVariant("48.01000000") && r.toList().at(1) == QVariant("8.01000000"))
                cell = r.toList();
        // The steps are joined in the order they were met, and the map counts images by step: a2
        // alone at 0 and 1, both at 2. The last two columns are text without trailing zeros.
        QCOMPARE(cell, QVariantList({"48.01000000", "8.01000000", a2, "2_0_1", QVariantMap({{"0", 1}, {"1", 1}, {"2", 2}}), "48.01", "8.01"}));
    }

    void summaryOnGridLine() {
        const QString folder = newFolder();
        const QString path = photo(folder, "a.jpg");
        LMCLocation loc;
        QVERIFY(inspect().open());
        // Both numbers are whole multiples of each step, so rounding has to return them unchanged.
        // A rounding error at one step would make a second key instead of one entry with the
        // indices 0 to 12.
        QVERIFY(insertRaw(folder, "a.jpg", "-24.00000000", "48.00000000"));
        loc.processSummary(folder);
        QVariantList entry{path, -24.0, 48.0};
        for(int i = 0; i < 13; ++i)
            entry << i;
        QCOMPARE(loc.getImageList(), QVariantMap({{"-24.00000000::48.00000000", entry}}));
        QCOMPARE(loc.getLabelList().size(), 13);
        QCOMPARE(loc.getLabelList().value("4::-24.00000000::48.00000000"), QVariant(1));
    }

    void summaryOfEmptyFolder() {
        const QString folder = newFolder();
        LMCLocation loc;
        QStringList order;
        // Each signal adds its name when it fires, so the comparison below checks the order and
        // also that none fires twice.
        for(const auto &[sig, name] : {std::pair{&LMCLocation::imageListChanged, "imageList"}, {&LMCLocation::labelListChanged, "labelList"},
                                       {&LMCLocation::allImagesChanged, "allImages"}, {&LMCLocation::minimumLocationChanged, "minimum"},
                                       {&LMCLocation::maximumLocationChanged, "maximum"}})
            connect(&loc, sig, this, [&order, name = QString::fromLatin1(name)]() { order << name; });
        QCOMPARE(loc.getMinimumLocation(), QPointF(0, 0));
        loc.processSummary(folder);
        QCOMPARE(order, QStringList({"imageList", "labelList", "allImages", "minimum", "maximum"}));
        QVERIFY(loc.getImageList().isEmpty());
        QVERIFY(loc.getLabelList().isEmpty());
        QVERIFY(loc.getAllImages().isEmpty());
        // With no image the corners keep start values outside the range of any position. A minimum
        // above the maximum therefore marks an empty summary, unlike the 0, 0 before the first
        // one.
        QCOMPARE(loc.getMinimumLocation(), QPointF(999, 999));
        QCOMPARE(loc.getMaximumLocation(), QPointF(-999, -999));
    }

    // closing commits what waits for the timer, and leaves no commit to run later
    void closeAndDestroyCommit_data() {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("close") << false;
        QTest::newRow("destroy") << true;
    }
    void closeAndDestroyCommit() {
        QFETCH(bool, destroy);
        const QString folder = newFolder();
        const QString path = photo(folder, "a.jpg");
        auto loc = std::make_unique<LMCLocation>();
        QVERIFY(inspect().open());
        // The commit timer is a child object of the cache and dies with it, so the destroy case
        // must not touch this pointer after the reset.
        QTimer *timer = loc->findChild<QTimer *>();
        QVERIFY(timer);
        loc->storeLocation(path, QPointF(1, 2));
        QVERIFY(timer->isActive());
        if(destroy) {
            loc.reset();
        } else {
            loc->closeDatabase();
            QVERIFY(!timer->isActive());
            // Asked with false, because the default would reopen the connection and isOpen() would
            // then be true.
            QVERIFY(!QSqlDatabase::database(QStringLiteral("location"), false).isOpen());
        }
        // No event loop has run since the store, so the row can only come from a commit made while
        // closing or destroying.
        QCOMPARE(rows(), QStringList{row(path, "1.00000000", "2.00000000")});
    }

    void storeOfMissingFileWritesNothing() {
        LMCLocation loc;
        QVERIFY(inspect().open());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File does not exist"));
        loc.storeLocation(m_tmp.filePath("nothing.jpg"), QPointF(1, 2));
        // An idle timer shows that nothing waits for a commit, so the empty table below is final.
        QVERIFY(!loc.findChild<QTimer *>()->isActive());
        QCOMPARE(rows(), QStringList());
    }
};

LUMENTO_TEST_MAIN(TestLocation)
#include "tst_location.moc"
