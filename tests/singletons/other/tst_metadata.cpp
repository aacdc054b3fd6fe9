/*
 * Checks the metadata reader end to end with small files made in a temporary directory. A test
 * puts a file into the folder model, asks LMCMetaData for a read, waits for the map that
 * LMCMetadataCPP emits, then compares the object's properties and that map with the expected
 * values. Stored tags are also listed with the exiv2 program, so the expected texts rest on what
 * the file really holds. The singletons keep their state from one test to the next, so each test
 * first sets the entries, index and file it needs. initTestCase makes the sample files that later
 * tests look up by name.
 */
#include "lmc_notifycpp.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/other/lmc_metadata.h"
#include "singletons/other/lmc_metadatacpp.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"
#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testchild.h"
#include "../../helpers/lmc_testexiv2.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testmirror.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Each name is both a property of LMCMetaData and a key of the emitted map. These 17 names and
// fileSize make up the 18 entries that values() counts.
const QStringList texts{"exifMake",           "exifModel",           "exifSoftware",   "exifDateTimeOriginal",
                        "exifExposureTime",   "exifFlash",           "exifISOSpeedRatings", "exifSceneCaptureType",
                        "exifFocalLength",    "exifFNumber",         "exifLightSource", "exifPixelXDimension",
                        "exifPixelYDimension", "exifGPS",            "iptcKeywords",   "iptcLocation",
                        "iptcCopyright"};

// makes the mirror show entries[index], as the folder model does
void show(const QStringList &entries, int index) {
    // The list goes in first, so the index and the file already have something to point into. For
    // index -1, or one past the end, entries.value() gives an empty string, which stands for no
    // current file.
    LMCFileFolderModelCPP &m = LMCFileFolderModelCPP::get();
    m.setEntriesMainView(entries);
    m.setCurrentIndex(index);
    m.setCurrentFile(entries.value(index));
}

// Asks for a read and waits for its answer, which comes from another thread; the
// listeners' map of that answer.
QVariantMap read(LMCMetaData &md) {
    // The spy has to exist before the request, or a quick answer would be missed.
    QSignalSpy spy(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap);
    md.forceUpdateMetadata();
    // wait() only notices emissions that come after it is called, so an answer already recorded is
    // checked for first. After five seconds without one the result is an empty map.
    if(spy.isEmpty() && !spy.wait(5000))
        return {};
    return spy.first().first().toMap();
}

} // namespace

class TestMetaData : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Short file name to full path. photo() fills it in itself, while callers of writeText() do so
    // where they need it. An unknown name yields an empty path.
    QMap<QString, QString> m_files;

    QString photo(const QString &name, const QStringList &tags) {
        const QString path = lmcExiv2Photo(m_tmp.filePath(name), tags);
        m_files.insert(name, path);
        return path;
    }

    // The QFile goes out of scope on return and is closed then, so the content is on disk before
    // the caller uses the path. Nothing is added to m_files here.
    QString writeText(const QString &name, const QByteArray &content) {
        QFile f(m_tmp.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }

    // strings of the object and of the last map, which must agree
    static void verifyAllTextsEmpty(const LMCMetaData &md, const QVariantMap &map) {
        // A failing QVERIFY2 returns from this helper only. The calling test is marked as failed
        // but goes on with its next line. A key absent from the map counts as empty too.
        for(const QString &t : texts) {
            QVERIFY2(md.property(t.toLatin1().constData()).toString().isEmpty(), qPrintable(t));
            QVERIFY2(map.value(t).toString().isEmpty(), qPrintable(t));
        }
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The data location and the mirror are set up before this class first asks for the
        // settings singleton; keep that order.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();

        // The one sample with a value for each text. Some raw values differ from their display on
        // purpose: 10/1250 has to be reduced, and 1234/100 seconds has a fraction. The position is
        // 52 + 30/60 + 12.34/3600 = 52.5034277778 north and 13 + 24/60 = 13.4 east.
        photo("full.jpg", {"set Exif.Image.Make Canon",
                           "set Exif.Image.Model Canon EOS 5D Mark IV",
                           "set Exif.Image.Software Darkroom 2.1",
                           "set Exif.Photo.DateTimeOriginal 2023:05:01 12:34:56",
                           "set Exif.Photo.OffsetTimeOriginal +02:00",
                           "set Exif.Photo.ExposureTime 10/1250",
                           "set Exif.Photo.FNumber 28/10",
                           "set Exif.Photo.FocalLength 50/1",
                           "set Exif.Photo.Flash 16",
                           "set Exif.Photo.LightSource 1",
                           "set Exif.Photo.ISOSpeedRatings 200",
                           "set Exif.Photo.SceneCaptureType 0",
                           "set Exif.Photo.PixelXDimension 24",
                           "set Exif.Photo.PixelYDimension 16",
                           "set Exif.GPSInfo.GPSLatitudeRef N",
                           "set Exif.GPSInfo.GPSLatitude 52/1 30/1 1234/100",
                           "set Exif.GPSInfo.GPSLongitudeRef E",
                           "set Exif.GPSInfo.GPSLongitude 13/1 24/1 0/1",
                           "add Iptc.Application2.Keywords sea",
                           "add Iptc.Application2.Keywords beach",
                           "set Iptc.Application2.City Berlin",
                           "set Iptc.Application2.CountryName Germany",
                           "set Iptc.Application2.Copyright (c) 2023 A. Person",
                           "set Xmp.xmp.Rating 3"});
        // Covers the southern and western signs, a date without offset and a city without country.
        // It must stay without a make, since several tests step here from full.jpg and expect
        // exifMake to become empty.
        photo("sw.jpg", {"set Exif.Photo.DateTimeOriginal 2020:01:02 03:04:05",
                         "set Exif.Photo.Flash 7",
                         "set Exif.Photo.LightSource 255",
                         "set Exif.GPSInfo.GPSLatitudeRef S",
                         "set Exif.GPSInfo.GPSLatitude 22/1 54/1 30/1",
                         "set Exif.GPSInfo.GPSLongitudeRef W",
                         "set Exif.GPSInfo.GPSLongitude 43/1 11/1 47/1",
                         "add Iptc.Application2.Keywords harbour",
                         "set Iptc.Application2.City Rio de Janeiro"});
        // Half a position: there is no longitude to go with it.
        photo("latonly.jpg", {"set Exif.GPSInfo.GPSLatitudeRef N", "set Exif.GPSInfo.GPSLatitude 52/1 30/1 0/1"});
        // Has no N/S or E/W letters, and its longitude has degrees only, without minutes and
        // seconds.
        photo("norefs.jpg", {"set Exif.GPSInfo.GPSLatitude 52/1 30/1 0/1", "set Exif.GPSInfo.GPSLongitude 13/1"});
        // The latitude has four components instead of three, which must not pass as a position.
        photo("fourparts.jpg", {"set Exif.GPSInfo.GPSLatitude 52/1 30/1 0/1 1/1", "set Exif.GPSInfo.GPSLongitude 13/1 0/1 0/1"});
        photo("country.jpg", {"set Iptc.Application2.CountryName Chile"});
        // No tags at all, so empty texts are the right answer for a file that does exist.
        photo("plain.jpg", {});
        m_files.insert("notes.txt", writeText("notes.txt", "hello world, plain text\n"));
        QVERIFY(lmcTestWriteArchive(m_tmp.filePath("photos.cbz"), "zip", nullptr, {{"pics/a.jpg", lmcTestPhoto("JPEG")}}));
        m_files.insert("photos.cbz", m_tmp.filePath("photos.cbz"));

        // painter.end() finishes the document, so the file is complete before a test compares its
        // size.
        QPdfWriter pdf(m_tmp.filePath("doc.pdf"));
        QPainter painter(&pdf);
        painter.drawText(100, 100, "page");
        painter.end();
        m_files.insert("doc.pdf", m_tmp.filePath("doc.pdf"));
    }

    // What we show against what the exiv2 program lists: the raw value (-pv for Exif,
    // -pa for IPTC, several records joined by "|") and our text.
    void values_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        // The values must be streamed in the order of the columns above. QTest turns the const
        // char pointers into QString, which is the type the columns declare.
        auto row = [](const char *name, const char *file, const char *prop, const char *key, const char *raw, const QString &exp) {
            QTest::newRow(name) << file << prop << key << raw << exp;
        };
        row("make", "full.jpg", "exifMake", "Exif.Image.Make", "Canon", "Canon");
        row("model", "full.jpg", "exifModel", "Exif.Image.Model", "Canon EOS 5D Mark IV", "Canon EOS 5D Mark IV");
        row("software", "full.jpg", "exifSoftware", "Exif.Image.Software", "Darkroom 2.1", "Darkroom 2.1");
        // Numerator and denominator are divided by 10, giving 1/125.
        row("exposure", "full.jpg", "exifExposureTime", "Exif.Photo.ExposureTime", "10/1250", "1/125");
        row("f-number", "full.jpg", "exifFNumber", "Exif.Photo.FNumber", "28/10", "2.8");
        row("focal length", "full.jpg", "exifFocalLength", "Exif.Photo.FocalLength", "50/1", "50");
        row("flash 16", "full.jpg", "exifFlash", "Exif.Photo.Flash", "16", "no (compulsory flash mode)");
        row("flash 7", "sw.jpg", "exifFlash", "Exif.Photo.Flash", "7", "strobe return light detected");
        row("light source 1", "full.jpg", "exifLightSource", "Exif.Photo.LightSource", "1", "Daylight");
        row("light source 255", "sw.jpg", "exifLightSource", "Exif.Photo.LightSource", "255", "Other light source");
        row("iso", "full.jpg", "exifISOSpeedRatings", "Exif.Photo.ISOSpeedRatings", "200", "200");
        row("scene", "full.jpg", "exifSceneCaptureType", "Exif.Photo.SceneCaptureType", "0", "Standard");
        row("width", "full.jpg", "exifPixelXDimension", "Exif.Photo.PixelXDimension", "24", "24");
        row("height", "full.jpg", "exifPixelYDimension", "Exif.Photo.PixelYDimension", "16", "16");
        // 1234/100 is 12.34 seconds, and the text shows 12. The raw check looks at the latitude
        // only, while the expected text covers both halves.
        row("gps N/E", "full.jpg", "exifGPS", "Exif.GPSInfo.GPSLatitude", "52/1 30/1 1234/100", "52°30'12\" N, 13°24'0\" E");
        row("gps S/W", "sw.jpg", "exifGPS", "Exif.GPSInfo.GPSLongitude", "43/1 11/1 47/1", "22°54'30\" S, 43°11'47\" W");
        // Missing minutes and seconds count as 0, and missing letters read as N and E.
        row("gps no references", "norefs.jpg", "exifGPS", "Exif.GPSInfo.GPSLongitude", "13/1", "52°30'0\" N, 13°0'0\" E");
        // Without a longitude the text stays empty, even though the latitude is stored.
        row("gps latitude only", "latonly.jpg", "exifGPS", "Exif.GPSInfo.GPSLatitude", "52/1 30/1 0/1", "");
        // Two separate records in the file: "sea|beach" is this test's way of joining them, "sea,
        // beach" is the text shown.
        row("keywords", "full.jpg", "iptcKeywords", "Iptc.Application2.Keywords", "sea|beach", "sea, beach");
        row("one keyword", "sw.jpg", "iptcKeywords", "Iptc.Application2.Keywords", "harbour", "harbour");
        row("city and country", "full.jpg", "iptcLocation", "Iptc.Application2.CountryName", "Germany", "Berlin, Germany");
        row("city only", "sw.jpg", "iptcLocation", "Iptc.Application2.City", "Rio de Janeiro", "Rio de Janeiro");
        row("country only", "country.jpg", "iptcLocation", "Iptc.Application2.CountryName", "Chile", "Chile");
        row("copyright", "full.jpg", "iptcCopyright", "Iptc.Application2.Copyright", "(c) 2023 A. Person", "(c) 2023 A. Person");
        // the formatter's own text; what matters here is that it got the stored values
        row("date with offset", "full.jpg", "exifDateTimeOriginal", "Exif.Photo.OffsetTimeOriginal", "+02:00", "date");
        row("date without offset", "sw.jpg", "exifDateTimeOriginal", "Exif.Photo.DateTimeOriginal", "2020:01:02 03:04:05", "date");
    }
    // Checks the sample file first, then the reader. If the raw comparison fails, the fault lies
    // in the sample or the listing and not in the text made from it.
    void values() {
        QFETCH(QString, file);
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QString, raw);
        QFETCH(QString, expected);

        const QString path = m_files.value(file);
        const QMap<QString, QStringList> listed = lmcExiv2Print(path, key.startsWith("Exif.") ? "-pv" : "-pa");
        QCOMPARE(listed.value(key).join('|'), raw);

        // "date" is a marker and not a text to compare with. The expected value is worked out from
        // the stored tags by the same formatter, so only the values handed to it are under test.
        if(expected == "date") {
            const QMap<QString, QStringList> pv = lmcExiv2Print(path, "-pv");
            const QString date = pv.value("Exif.Photo.DateTimeOriginal").value(0);
            // sw.jpg has no offset tag, so value(0) gives an empty string here.
            const QString offset = pv.value("Exif.Photo.OffsetTimeOriginal").value(0);
            expected = LMCScriptsMetaData::get().analyzeDateTimeOriginal(date, offset);
            // the formatter hands back what it could not parse
            QVERIFY2(expected != date + offset, qPrintable(expected));
        }

        LMCMetaData md;
        // Set up before the file is shown, so that an extra answer caused by show() would be
        // counted with the requested one.
        QSignalSpy spy(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap);
        show({path}, 0);
        read(md);
        QCOMPARE(md.property(property.toLatin1().constData()).toString(), expected);
        QCOMPARE(spy.count(), 1);
        const QVariantMap map = spy.first().first().toMap();
        QCOMPARE(map.size(), 18);
        QCOMPARE(map.value(property).toString(), expected);
        // toLongLong() would also convert a smaller integer type, so the stored type is checked
        // separately.
        QCOMPARE(map.value("fileSize").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("fileSize").toLongLong(), QFileInfo(path).size());
        // validFile is a property of the object alone; listeners to the map do not get it.
        QVERIFY(!map.contains("validFile"));
    }

    // the position goes to the hub for the location cache, and only a real one
    void announcedPosition_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QPointF>("pos");
        // x is the latitude and y the longitude, in decimal degrees.
        QTest::newRow("N/E") << "full.jpg" << true << QPointF(52.5034277778, 13.4);
        // South and west turn negative: 22 + 54/60 + 30/3600 = 22.9083333333 and 43 + 11/60 +
        // 47/3600 = 43.1963888889.
        QTest::newRow("S/W") << "sw.jpg" << true << QPointF(-22.9083333333, -43.1963888889);
        QTest::newRow("no references") << "norefs.jpg" << true << QPointF(52.5, 13);
        QTest::newRow("latitude only") << "latonly.jpg" << false << QPointF();
        QTest::newRow("four components") << "fourparts.jpg" << false << QPointF();
        QTest::newRow("no GPS") << "plain.jpg" << false << QPointF();
    }
    void announcedPosition() {
        QFETCH(QString, file);
        QFETCH(bool, announced);
        QFETCH(QPointF, pos);
        LMCMetaData md;
        QSignalSpy spy(&LMCNotifyCPP::get(), &LMCNotifyCPP::storeLocationToDatabase);
        show({m_files.value(file)}, 0);
        read(md);
        // There is no further wait, so the position has to be announced no later than the map that
        // read() waited for.
        QCOMPARE(spy.count(), announced ? 1 : 0);
        if(announced) {
            QCOMPARE(spy.first().at(0).toString(), m_files.value(file));
            const QPointF got = spy.first().at(1).toPointF();
            // The expected numbers are written with ten decimals, so a difference below 1e-9 is
            // allowed.
            QVERIFY2(qAbs(got.x() - pos.x()) < 1e-9 && qAbs(got.y() - pos.y()) < 1e-9,
                     qPrintable(QString("%1, %2").arg(got.x(), 0, 'f', 10).arg(got.y(), 0, 'f', 10)));
        }
    }

    // Quick steps through a folder must end in a single read, of the file stepped to last.
    void threeChangesGiveOneRead() {
        const QStringList entries{m_files.value("full.jpg"), m_files.value("plain.jpg"), m_files.value("sw.jpg")};
        show(entries, -1);
        LMCMetaData md;
        // The delay is the object's child QTimer. Other tests find it the same way, so they depend
        // on it staying a child of the object.
        QTimer *delay = md.findChild<QTimer *>();
        QVERIFY(delay);
        QSignalSpy spy(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap);
        show(entries, 0);
        QTest::qWait(100);
        show(entries, 1);
        QTest::qWait(100);
        show(entries, 2);
        // each change starts the half second again
        QVERIFY2(delay->isActive() && delay->remainingTime() > 400, qPrintable(QString::number(delay->remainingTime())));
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toMap().value("iptcLocation").toString(), "Rio de Janeiro");
        // 800 ms is longer than the delay, so a second read still pending would show up here.
        QVERIFY(!spy.wait(800));
    }

    // made after the file was shown, as a panel made late asks for it: that file is read
    void madeAfterTheFileWasShown() {
        show({m_files.value("full.jpg")}, 0);
        LMCMetaData md;
        // No read is forced: the object has to pick up the file already shown by itself.
        QTRY_COMPARE(md.getExifMake(), "Canon");
    }

    // the index and the file can come before the listing they point into
    void listingAfterTheIndex() {
        show({}, -1);
        LMCMetaData md;
        LMCFileFolderModelCPP &m = LMCFileFolderModelCPP::get();
        m.setCurrentIndex(0);
        m.setCurrentFile(m_files.value("full.jpg"));
        // Outlasts the half second delay while the list is still empty, so the arrival of the list
        // alone has to bring about the read.
        QTest::qWait(700);
        m.setEntriesMainView({m_files.value("full.jpg")});
        QTRY_COMPARE(md.getExifMake(), "Canon");
    }

    // a folder shown at the same index changes the file only
    void newFolderAtSameIndex() {
        show({m_files.value("full.jpg")}, 0);
        LMCMetaData md;
        read(md);
        QCOMPARE(md.getExifMake(), "Canon");
        // The index stays 0, so a reader that watched the index alone would keep showing full.jpg.
        show({m_files.value("sw.jpg")}, 0);
        QTRY_COMPARE(md.getIptcLocation(), "Rio de Janeiro");
        QCOMPARE(md.getExifMake(), "");
    }

    // Steps come faster than files are read: only the answer for the file asked about
    // last is taken, whichever answer comes last.
    void earlierAnswerDropped() {
        const QStringList entries{m_files.value("full.jpg"), m_files.value("sw.jpg")};
        show(entries, 0);
        LMCMetaData md;
        // The object may already have a delayed read waiting for the file shown. Stopping the
        // timer leaves the two forced requests as the only ones.
        md.findChild<QTimer *>()->stop();
        QSignalSpy spy(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap);
        QSignalSpy made(&md, &LMCMetaData::exifMakeChanged);
        md.forceUpdateMetadata();
        // No event loop runs between the two requests, so the first answer cannot be handled
        // before the second file is asked for.
        show(entries, 1);
        md.forceUpdateMetadata();
        // Showing the second file can start the delay again, and its read would spoil the count of
        // one.
        md.findChild<QTimer *>()->stop();
        QTRY_COMPARE(md.getIptcLocation(), "Rio de Janeiro");
        // Leaves time for the dropped answer to turn up late.
        QVERIFY(!spy.wait(300));
        QCOMPARE(spy.count(), 1);
        // full.jpg's make never showed
        QCOMPARE(made.count(), 0);
        QCOMPARE(md.getExifMake(), "");
    }

    // every read starts from empty texts; validFile and fileSize change only where a file is
    void resetRules() {
        const QString full = m_files.value("full.jpg"), plain = m_files.value("plain.jpg"), sw = m_files.value("sw.jpg");
        const QString gone = m_tmp.filePath("gone.jpg");
        // Index 1 is a path that was never created and index 3 an empty path. They follow
        // different rules, and both differ from index -1, where there is no current entry.
        const QStringList entries{full, gone, plain, QString(), sw};
        LMCMetaData md;
        auto readAt = [&](int index) {
            show(entries, index);
            return read(md);
        };

        readAt(0);
        QCOMPARE(md.getExifMake(), "Canon");
        const qint64 fullSize = QFileInfo(full).size();
        QCOMPARE(md.getFileSize(), fullSize);

        // no current file: the texts go, the file's state stays; listeners learn it too
        QVariantMap map = readAt(-1);
        verifyAllTextsEmpty(md, map);
        // Still true and still the old size, both left from full.jpg.
        QVERIFY(md.getValidFile());
        QCOMPARE(md.getFileSize(), fullSize);

        readAt(0);
        // Has to be announced before the read that causes it. The test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File does not exist"));
        map = readAt(1);
        verifyAllTextsEmpty(md, map);
        QVERIFY(!md.getValidFile());
        // A missing file clears validFile but leaves the size of the file before.
        QCOMPARE(md.getFileSize(), fullSize);

        map = readAt(2);
        verifyAllTextsEmpty(md, map);
        QVERIFY(md.getValidFile());
        QCOMPARE(md.getFileSize(), QFileInfo(plain).size());
        QCOMPARE(map.value("fileSize").toLongLong(), QFileInfo(plain).size());

        readAt(0);
        // The empty path counts as valid with size 0, unlike the missing file above.
        readAt(3);
        QVERIFY(md.getValidFile());
        QCOMPARE(md.getFileSize(), 0);

        // fewer keys than the file before: nothing of that one stays
        readAt(0);
        map = readAt(4);
        QCOMPARE(md.getExifMake(), "");
        QCOMPARE(md.getExifFNumber(), "");
        QCOMPARE(md.getIptcCopyright(), "");
        QCOMPARE(map.value("iptcKeywords").toString(), "harbour");
    }

    // A damaged video stepped onto is read at once: its size, and nothing from Exiv2.
    void videoIsReadAtOnce() {
        // Run as a child with a limit of 10000, so that a read which does not finish shows as a
        // state of its own and is told apart from a wrong result.
        const QString avi = writeText("clip.avi", lmcTestVideoKinds().value(0).second);
        const QString photoPath = m_files.value("full.jpg");
        const LMCChildRun run = lmcRunInChild(
            [avi, photoPath]() {
                LMCMetaData md;
                // The tagged photo is read first, so an empty make afterwards shows that the
                // video's read replaced its texts.
                show({photoPath, avi}, 0);
                read(md);
                show({photoPath, avi}, 1);
                read(md);
                return md.getValidFile() && md.getFileSize() == QFileInfo(avi).size() && md.getExifMake().isEmpty() ? 1 : 0;
            },
            10000);
        QVERIFY2(run.state == LMCChildRun::Finished, lmcChildStateName(run.state));
        QCOMPARE(run.value, 1);
    }

    // a page or member path is described by its container; files Exiv2 does not know
    // are no warning
    void containers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("make");
        // The part before "::PDF::" or "::ARC::" names the page or member, and the container's
        // path follows.
        QTest::newRow("document page") << "3::PDF::" + m_files.value("doc.pdf") << m_files.value("doc.pdf") << "";
        QTest::newRow("archive member") << "pics/a.jpg::ARC::" + m_files.value("photos.cbz") << m_files.value("photos.cbz") << "";
        // A JPEG written as if it were a document: its Canon make can only come from the
        // container, which shows where the tags are read.
        QTest::newRow("tagged container") << "0::PDF::" + m_files.value("full.jpg") << m_files.value("full.jpg") << "Canon";
        QTest::newRow("not an image") << m_files.value("notes.txt") << m_files.value("notes.txt") << "";
    }
    void containers() {
        QFETCH(QString, path);
        QFETCH(QString, container);
        QFETCH(QString, make);
        // The pattern matches any warning with at least one character, so a single one fails the
        // row.
        QTest::failOnWarning(QRegularExpression("."));
        show({m_files.value("full.jpg"), path}, 0);
        LMCMetaData md;
        // Loads full.jpg first, so its make and size must be replaced by those of the container.
        // The spy comes after this read and counts the second answer only.
        read(md);
        QSignalSpy spy(&LMCMetadataCPP::get(), &LMCMetadataCPP::metadataUpdatedMap);
        show({m_files.value("full.jpg"), path}, 1);
        read(md);
        QVERIFY(md.getValidFile());
        QCOMPARE(md.getFileSize(), QFileInfo(container).size());
        QCOMPARE(md.getExifMake(), make);
        // full.jpg is the only container here with tags, so make and position are either both
        // there or both empty.
        QCOMPARE(md.getExifGPS().isEmpty(), make.isEmpty());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toMap().value("exifMake").toString(), make);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// below it.
LUMENTO_TEST_MAIN(TestMetaData)
#include "tst_metadata.moc"
