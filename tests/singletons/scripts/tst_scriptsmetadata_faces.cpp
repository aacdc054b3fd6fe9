/*
 * Writes and reads face regions and the Exif orientation through the metadata service, and uses
 * the exiv2 program as the second opinion. photo() makes a JPEG and tags it with commands from
 * regionList() and region(); regionTags() reads a file back through exiv2, and expectedRegions()
 * builds what it should show. The tests cover round trips, the rules for what counts as a face,
 * data that has to survive a write, writes that fail, and access from QML. Fixtures share one
 * temporary folder, with a running number in the photo names to keep them apart.
 */
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Links in the static QML plugin that qmlFacade imports as Lumento.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

using Tags = QMap<QString, QString>;

// Face tags in the XMP region list, and the Exif orientation. Fixtures are tagged
// and checked with the exiv2 program, independently of the library calls under test.
class TestScriptsMetaDataFaces : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Raised for each photo, so a test never reuses a file tagged by an earlier one.
    int m_count = 0;

    static LMCScriptsMetaData &s() { return LMCScriptsMetaData::get(); }

    // runs exiv2 with the arguments; its standard output (never null), or a null
    // string on failure
    static QString exiv2(const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("exiv2"), args);
        // waitForFinished() also returns false if the program could not be started or runs longer
        // than a minute, so those cases end as a null string too.
        if(!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning() << "exiv2" << args << "failed:" << p.readAllStandardError();
            return QString();
        }
        // Commands that change a file may print nothing. The result must still differ from a
        // failure, because photo() and initTestCase test it with isNull().
        return QString::fromUtf8(p.readAllStandardOutput()) + QLatin1String("");
    }

    // key -> value of `exiv2 -px` (or -pa, -pv ...): the columns key, type, count, value
    static Tags printed(const QString &option, const QString &path) {
        // Stays empty if exiv2 fails, so comparisons with expected tags then fail as well. If a
        // key is printed twice, the later value replaces the earlier one.
        Tags ret;
        // The space before the value is optional, so a tag with an empty value still matches.
        // Lines that do not have the four columns are skipped.
        static const QRegularExpression line(QStringLiteral("^(\\S+)\\s+(\\S+)\\s+(\\d+)\\s?(.*)$"));
        const QStringList lines = exiv2({option, path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for(const QString &l : lines) {
            const QRegularExpressionMatch m = line.match(l);
            if(m.hasMatch())
                ret.insert(m.captured(1), m.captured(4).trimmed());
        }
        return ret;
    }
    // Narrows the output to the region list, so that other XMP data does not disturb an exact
    // comparison of maps.
    static Tags regionTags(const QString &path) {
        Tags ret;
        const Tags all = printed(QStringLiteral("-px"), path);
        for(auto it = all.cbegin(); it != all.cend(); ++it)
            if(it.key().startsWith(QLatin1String("Xmp.MP.RegionInfo")))
                ret.insert(it.key(), it.value());
        return ret;
    }

    // a fresh JPEG under a name of its own, tagged by exiv2 with "set key [type] value"
    // commands; the fixture is checked to hold every key it was given
    QString photo(const QStringList &sets = {}) {
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("face%1.jpg").arg(++m_count), lmcTestPhoto("JPEG"));
        if(sets.isEmpty())
            return path;
        // One argument per command, with the path appended last; exiv2 changes the file in place.
        QStringList args;
        for(const QString &set : sets)
            args << QStringLiteral("-Mset ") + set;
        if(exiv2(args << path).isNull())
            return QString();
        const Tags all = printed(QStringLiteral("-pa"), path);
        // The key is everything before the first space. Checking it here keeps a test from passing
        // on a photo that lacks the tag it is about; the callers see the failure as an empty path.
        for(const QString &set : sets) {
            const QString key = set.section(QLatin1Char(' '), 0, 0);
            if(!all.contains(key)) {
                qWarning() << "fixture lacks" << key;
                return QString();
            }
        }
        return path;
    }

    // the exiv2 commands of one region
    static QStringList region(int n, const QString &rectangle, const QString &name = QString()) {
        // The number in brackets is the region's position in the list, counted from 1.
        const QString base = QStringLiteral("Xmp.MP.RegionInfo/MPRI:Regions[%1]").arg(n);
        // The region itself is declared as a structure before any field is put into it. A null
        // rectangle or name leaves that field out, which is how incomplete regions are built.
        QStringList ret{base + QStringLiteral(" XmpText type=\"Struct\"")};
        if(!rectangle.isNull())
            ret << base + QStringLiteral("/MPReg:Rectangle ") + rectangle;
        if(!name.isNull())
            ret << base + QStringLiteral("/MPReg:PersonDisplayName ") + name;
        return ret;
    }
    // The containers for region(): a structure holding an unordered list. They stand first in
    // every command list here, because the regions are placed inside them.
    static QStringList regionList() {
        return {QStringLiteral("Xmp.MP.RegionInfo XmpText type=\"Struct\""), QStringLiteral("Xmp.MP.RegionInfo/MPRI:Regions XmpText type=\"Bag\"")};
    }

    // what exiv2 -px shows of faces written as regions 1, 2, ...: rectangle and name each
    // (an empty bag reads back as a bag of no values)
    static Tags expectedRegions(const QList<QStringList> &faces) {
        Tags ret{{"Xmp.MP.RegionInfo", "type=\"Struct\""}, {"Xmp.MP.RegionInfo/MPRI:Regions", faces.isEmpty() ? "" : "type=\"Bag\""}};
        // Positions start at 1 while the C++ list starts at 0. A null rectangle or name means that
        // the tag must be absent, not empty.
        for(int i = 0; i < faces.size(); ++i) {
            const QString base = QStringLiteral("Xmp.MP.RegionInfo/MPRI:Regions[%1]").arg(i + 1);
            ret.insert(base, "type=\"Struct\"");
            if(!faces[i].at(0).isNull())
                ret.insert(base + "/MPReg:Rectangle", faces[i].at(0));
            if(!faces[i].at(1).isNull())
                ret.insert(base + "/MPReg:PersonDisplayName", faces[i].at(1));
        }
        return ret;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // readable by others: the failing write below runs with the rights of nobody
        QFile::setPermissions(m_tmp.path(), QFile::permissions(m_tmp.path()) | QFile::ExeOther | QFile::ReadOther);
        // Asking for the version shows early that the program can be run, with a clear message
        // instead of many failing fixtures.
        QVERIFY2(!exiv2({"--version"}).isNull(), "the exiv2 program is needed for the fixtures");
    }

    // Written faces as exiv2 sees them, and as they are read back.
    void writeAndRead_data() {
        // "before" is written first if it is not empty, then "tags" replaces it; "faces" holds the
        // rectangle and name of each region that should remain.
        QTest::addColumn<QVariantList>("before");
        QTest::addColumn<QVariantList>("tags");
        QTest::addColumn<QList<QStringList>>("faces");
        // The list is flat, with six entries per face: index, x, y, width, height and name. So
        // mid(0, 12) is Alice and Bob, and mid(6) drops Alice.
        const QVariantList three{"1", 0.1, 0.2, 0.3, 0.4, "Alice", "2", 0.5, 0.5, 0.25, 0.25, "Bob", "3", 0, 0, 1, 1, "Carol"};
        QTest::newRow("two faces") << QVariantList() << three.mid(0, 12)
                                   << QList<QStringList>{{"0.1, 0.2, 0.3, 0.4", "Alice"}, {"0.5, 0.5, 0.25, 0.25", "Bob"}};
        // the thirteenth entry starts no face
        QTest::newRow("13 entries") << QVariantList() << three.mid(0, 13)
                                    << QList<QStringList>{{"0.1, 0.2, 0.3, 0.4", "Alice"}, {"0.5, 0.5, 0.25, 0.25", "Bob"}};
        // the index entry is not used: faces are numbered in list order
        QTest::newRow("first of three deleted") << three << three.mid(6)
                                                << QList<QStringList>{{"0.5, 0.5, 0.25, 0.25", "Bob"}, {"0, 0, 1, 1", "Carol"}};
        QTest::newRow("all deleted") << three << QVariantList() << QList<QStringList>{};
        // Numbers may also arrive as strings, and the comma in the name must not be confused with
        // those in the rectangle.
        QTest::newRow("name with spaces and comma") << QVariantList() << QVariantList{"9", "0.125", "0.5", "0.25", "0.5", "Doe, Jane Q."}
                                                    << QList<QStringList>{{"0.125, 0.5, 0.25, 0.5", "Doe, Jane Q."}};
    }
    void writeAndRead() {
        QFETCH(QVariantList, before);
        QFETCH(QVariantList, tags);
        QFETCH(QList<QStringList>, faces);
        // The rating has nothing to do with faces; the end of the test checks that it is still
        // there.
        const QString path = photo({"Xmp.xmp.Rating 3"});
        QVERIFY(!path.isEmpty());
        if(!before.isEmpty())
            QVERIFY(s().setFaceTags(path, before));

        QVERIFY(s().setFaceTags(path, tags));
        // Checked through exiv2 before the service reads its own output, so a mistake made the
        // same way in writing and reading is still noticed.
        QCOMPARE(regionTags(path), expectedRegions(faces));
        QVariantList read;
        // Builds the flat list again from the expected regions. The values are strings now, and
        // the index is the new position: Bob comes back as "1" after the first face was deleted.
        for(int i = 0; i < faces.size(); ++i) {
            read << QString::number(i + 1);
            for(const QString &v : faces[i][0].split(", "))
                read << v;
            read << faces[i][1];
        }
        QCOMPARE(s().getFaceTags(path), read);
        QCOMPARE(printed("-px", path).value("Xmp.xmp.Rating"), "3");
    }

    // Only named regions of non-zero size are faces; they come by their index as text.
    void readRules() {
        QStringList sets = regionList();
        // Eleven valid faces, enough to tell text order from number order. For n = 10 the x value
        // is "0.10", and the expectation keeps that zero: rectangle values come back as the text
        // in the file.
        for(int n = 1; n <= 11; ++n)
            sets << region(n, QStringLiteral("0.%1, 0.1, 0.2, 0.2").arg(n), QStringLiteral("p%1").arg(n));
        // Each of 12 to 16 breaks one rule: no width, no height, no name, three numbers, no
        // rectangle. Number 17 is valid, and the spaces around its numbers have to be trimmed.
        sets << region(12, "0.1, 0.1, 0, 0.5", "zero width") << region(13, "0.1, 0.1, 0.5, 0", "zero height")
             << region(14, "0.1, 0.1, 0.5, 0.5") << region(15, "0.1, 0.1, 0.5", "three numbers") << region(16, QString(), "no rectangle")
             << region(17, " 0.7 ,0.8,  0.1,0.1 ", "spaced");
        const QString path = photo(sets);
        QVERIFY(!path.isEmpty());

        QVariantList want;
        // Sorted as text, "10", "11" and "17" come before "2". The gap from 12 to 16 shows that
        // the index is the region's own position and not a count of the faces found.
        for(const int n : {1, 10, 11, 17, 2, 3, 4, 5, 6, 7, 8, 9}) {
            if(n == 17)
                want << "17" << "0.7" << "0.8" << "0.1" << "0.1" << "spaced";
            else
                want << QString::number(n) << QStringLiteral("0.%1").arg(n) << "0.1" << "0.2" << "0.2" << QStringLiteral("p%1").arg(n);
        }
        QCOMPARE(s().getFaceTags(path), want);
    }

    // Regions another program wrote that the list cannot hold, and everything else
    // in the file, survive a write of the list.
    void foreignDataSurvives() {
        // Alice is an ordinary face. Region 2 has no name but carries a property the flat list has
        // no place for, and region 3 has a name but no size, so getFaceTags reports neither.
        QStringList sets = QStringList(regionList())
                           << region(1, "0.1, 0.1, 0.2, 0.2", "Alice") << region(2, "0.6, 0.6, 0.3, 0.3")
                           << "Xmp.MP.RegionInfo/MPRI:Regions[2]/MPReg:PersonEmailDigest 0123abcd"
                           << region(3, "0.4, 0.4, 0, 0", "Nobody");
        // more than nine: they keep their order as numbers
        QList<QStringList> foreign{{"0.6, 0.6, 0.3, 0.3", QString()}, {"0.4, 0.4, 0, 0", "Nobody"}};
        // With unnamed regions up to 11, sorting the kept ones as text would put 10 and 11 before
        // 2 and fail the comparison.
        for(int n = 4; n <= 11; ++n) {
            sets << region(n, QStringLiteral("0.%1, 0.5, 0.1, 0.1").arg(n));
            foreign << QStringList{QStringLiteral("0.%1, 0.5, 0.1, 0.1").arg(n), QString()};
        }
        const QString path = photo(sets << "Xmp.xmp.Rating 4" << "Xmp.dc.title lang=x-default Beach" << "Exif.Image.Artist Someone"
                                        << "Exif.Photo.FNumber Rational 28/10" << "Iptc.Application2.City Berlin");
        QVERIFY(!path.isEmpty());
        // A snapshot of the Exif, IPTC and remaining XMP tags, with the region data taken out
        // because that part is meant to change.
        Tags others = printed("-pa", path);
        others.removeIf([](const auto &it) { return it.key().startsWith(QLatin1String("Xmp.MP.")); });
        // Guards against an empty snapshot, which would make the later comparison worthless.
        QVERIFY(others.contains("Exif.Image.Artist") && others.contains("Iptc.Application2.City"));

        QVERIFY(s().setFaceTags(path, {"1", 0.5, 0.25, 0.125, 0.125, "Bob"}));

        // New faces come first and the kept regions follow in their old order. One face replaces
        // one here, so region 2 lands on position 2 again and its digest is expected there.
        Tags want = expectedRegions(QList<QStringList>{{"0.5, 0.25, 0.125, 0.125", "Bob"}} + foreign);
        want.insert("Xmp.MP.RegionInfo/MPRI:Regions[2]/MPReg:PersonEmailDigest", "0123abcd");
        QCOMPARE(regionTags(path), want);
        Tags after = printed("-pa", path);
        after.removeIf([](const auto &it) { return it.key().startsWith(QLatin1String("Xmp.MP.")); });
        QCOMPARE(after, others);
        // The kept regions are in the file but are not reported as faces.
        QCOMPARE(s().getFaceTags(path), (QVariantList{"1", "0.5", "0.25", "0.125", "0.125", "Bob"}));

        // and again: the kept regions do not pile up
        QVERIFY(s().setFaceTags(path, {"1", 0.5, 0.25, 0.125, 0.125, "Bob"}));
        // If the kept regions were added again on each write, this second result would be longer
        // than the first.
        QCOMPARE(regionTags(path), want);
    }

    // A write that cannot happen leaves the file as it was, byte for byte.
    void failedWrite_data() {
        // "locked" fails because the folder takes no new files, "text" because the content is no
        // image.
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only folder") << "locked";
        QTest::newRow("not an image") << "text";
    }
    void failedWrite() {
        QFETCH(QString, kind);
        QString path;
        if(kind == QLatin1String("text")) {
            path = lmcWriteTestFile(m_tmp, "plain.jpg", "no photo here");
        } else {
            // The photo is tagged while the folder can still be written, then moved in, and the
            // folder is locked last.
            path = photo(QStringList(regionList()) << region(1, "0.1, 0.1, 0.2, 0.2", "Alice"));
            QVERIFY(!path.isEmpty());
            QVERIFY(QDir(m_tmp.path()).mkpath("locked"));
            const QString moved = m_tmp.filePath("locked/" + QFileInfo(path).fileName());
            QVERIFY(QFile::rename(path, moved));
            path = moved;
            // the file itself may be written: only a write in place could change it
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
            QVERIFY(QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
        // Gives the folder its write permission back however the test ends, also after a failed
        // check or QSKIP, so that the temporary folder can be cleaned up.
        auto unlock = qScopeGuard([this]() {
            QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QByteArray before = lmcTestBytes(path);
        // Hidden entries are included so that a temporary file left by the failed write would be
        // noticed.
        const QStringList entries = QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

        // Starts as true, so the check below passes only on a real refusal from setFaceTags.
        bool stored = true;
        {
            // Limited to this block: the checks after it read the file and folder with the test's
            // own rights again.
            LMCTestAsNobody nobody;
            if(kind == QLatin1String("locked")) {
                // Permissions do not bind every account or file system. If a file can be created
                // here anyway, the write would succeed and the row would prove nothing, so it is
                // skipped.
                QFile probe(m_tmp.filePath("locked/probe"));
                if(probe.open(QIODevice::WriteOnly)) {
                    probe.remove();
                    QSKIP("cannot take away write permission here");
                }
            }
            stored = s().setFaceTags(path, {"1", 0.5, 0.5, 0.1, 0.1, "Bob"});
        }
        QVERIFY(!stored);
        QCOMPARE(lmcTestBytes(path), before);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }

    // Files whose XMP Exiv2 can write; never a page of a document or a member of an
    // archive, even when the path after the marker is a tagged photo.
    void supported_data() {
        // "supported" is the answer expected for the path that the test builds from "kind".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("supported");
        QTest::newRow("jpeg") << "jpeg" << true;
        QTest::newRow("png") << "png" << true;
        QTest::newRow("bmp") << "bmp" << false;
        QTest::newRow("text") << "text" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("document page") << "page" << false;
        QTest::newRow("archive member") << "member" << false;
    }
    void supported() {
        QFETCH(QString, kind);
        QFETCH(bool, supported);
        // Page and member paths end in this photo, which does hold a face. A service that looked
        // just at the part after the marker would wrongly accept them.
        const QString tagged = photo(QStringList(regionList()) << region(1, "0.1, 0.1, 0.2, 0.2", "Alice"));
        QVERIFY(!tagged.isEmpty());
        QString path;
        if(kind == "jpeg")
            path = tagged;
        else if(kind == "png" || kind == "bmp")
            path = lmcWriteTestFile(m_tmp, "picture." + kind, lmcTestPhoto(kind.toUpper().toLatin1().constData()));
        else if(kind == "text")
            path = lmcWriteTestFile(m_tmp, "notes.jpg", "no photo here");
        else if(kind == "missing")
            path = m_tmp.filePath("nowhere.jpg");
        else if(kind == "page")
            path = "0::PDF::" + tagged;
        else
            path = "inner.jpg::ARC::" + tagged;
        QCOMPARE(s().areFaceTagsSupported(path), supported);
        // Reading faces from these paths must give an empty list and not those of the photo behind
        // the marker.
        if(kind == "page" || kind == "member" || kind == "text" || kind == "missing")
            QCOMPARE(s().getFaceTags(path), QVariantList());
    }

    // The values 1 to 8 are returned as they are. A missing tag, 0, 9 and a file that is no image
    // all give 1, the upright position.
    void orientation_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("orientation");
        QTest::newRow("none") << "" << 1;
        for(int v = 0; v <= 9; ++v)
            QTest::addRow("%d", v) << QString::number(v) << (v >= 1 && v <= 8 ? v : 1);
        QTest::newRow("not an image") << "text" << 1;
    }
    void orientation() {
        QFETCH(QString, value);
        QFETCH(int, orientation);
        // An empty value stands for a photo without the orientation tag; it still gets a rating,
        // so it has metadata but no orientation.
        QString path;
        if(value == "text")
            path = lmcWriteTestFile(m_tmp, "orientation.jpg", "no photo here");
        else
            path = photo(value.isEmpty() ? QStringList{"Xmp.xmp.Rating 1"} : QStringList{"Exif.Image.Orientation Short " + value});
        QVERIFY(!path.isEmpty());
        QCOMPARE(s().getExifOrientation(path), orientation);
    }

    // QML reaches the six operations under the service's name.
    void qmlFacade() {
        const QString path = photo(QStringList(regionList()) << region(1, "0.1, 0.1, 0.2, 0.2", "Alice")
                                                            << "Exif.Image.Orientation Short 6");
        QVERIFY(!path.isEmpty());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The text is escaped twice, once for C++ and once for the QML string, hence \\\" for the
        // seconds mark. The bindings run during creation, and the write waits until it is called.
        component.setData("import QtQml\nimport Lumento\nQtObject {\n"
                          " property string path\n"
                          " property int orientation: LMCScriptsMetaData.getExifOrientation(path)\n"
                          " property string degrees: LMCScriptsMetaData.convertGPSDecimalToDegree(10.1, -0.5)\n"
                          " property string map: LMCScriptsMetaData.convertGPSToDecimalForOpenStreetMap(\"52°30'12\\\" N, 13°24'0\\\" E\")\n"
                          " property bool supported: LMCScriptsMetaData.areFaceTagsSupported(path)\n"
                          " property var tags: LMCScriptsMetaData.getFaceTags(path)\n"
                          " function write() { LMCScriptsMetaData.setFaceTags(path, ['x', 0.5, 0.5, 0.25, 0.25, 'Bob']) }\n"
                          "}",
                          QUrl());
        // The path is passed as an initial property so that the bindings see it when they are
        // evaluated. The object is declared after the engine and is therefore destroyed before it.
        std::unique_ptr<QObject> obj(component.createWithInitialProperties({{"path", path}}));
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("orientation").toInt(), 6);
        // 0.5 degrees is 30 minutes, and the minus sign turns into W.
        QCOMPARE(obj->property("degrees").toString(), QString::fromUtf8("10\u00b0 6' 0\" N, 0\u00b0 30' 0\" W"));
        QCOMPARE(obj->property("map").toString(), "52.5033/13.4");
        QVERIFY(obj->property("supported").toBool());
        QCOMPARE(obj->property("tags").toStringList(), (QStringList{"1", "0.1", "0.1", "0.2", "0.2", "Alice"}));
        // The QML function returns nothing, so its effect is read back from the file through C++.
        // The index 'x' it passes is ignored: Bob comes back as face 1, in Alice's place.
        QVERIFY(QMetaObject::invokeMethod(obj.get(), "write"));
        QCOMPARE(s().getFaceTags(path), (QVariantList{"1", "0.5", "0.5", "0.25", "0.25", "Bob"}));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestScriptsMetaDataFaces)

#include "tst_scriptsmetadata_faces.moc"
