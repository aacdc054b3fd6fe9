/*
 * Runs tables of raw Exif strings and coordinates through the metadata service and compares the
 * exact texts or numbers that come back. Most methods come in pairs: a _data method fills the
 * rows, and its namesake fetches one row and makes the call. The service is one shared object, so
 * the tests that change its surroundings matter to the others: translated installs a translator
 * and takes it away again, and dateTimeOriginal writes the language into the settings opened by
 * initTestCase. The GPS tests cover each conversion alone, and roundTrip then chains three of
 * them.
 */
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"

#include <QPointF>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>

// Marks every text it is asked for in the service's context.
class MarkingTranslator : public QTranslator {
public:
    // Angle brackets around a piece show that it was looked up for translation by itself; text
    // outside them was added untranslated. The plural count is ignored.
    QString translate(const char *context, const char *source, const char *, int) const override {
        // A null string means "no translation here", so Qt moves on and other contexts keep their
        // usual text.
        if(qstrcmp(context, "LMCScriptsMetaData") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
    // The base class reports a translator without loaded data as empty, and installTranslator()
    // returns false for an empty one, which would fail the QVERIFY in translated.
    bool isEmpty() const override { return false; }
};

// The texts the metadata panels show for raw Exif values, and the GPS conversions.
class TestScriptsMetaData : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static LMCScriptsMetaData &s() { return LMCScriptsMetaData::get(); }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // dateTimeOriginal stores its language here, so this has to succeed before that test runs.
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
    }

    // The fraction is reduced by the greatest common divisor: for "10/1250" that is 10, giving
    // "1/125". A zero or unreadable part gives "0", while text without exactly one slash comes
    // back as it is.
    void exposureTime_data() {
        QTest::addColumn<QString>("val");
        QTest::addColumn<QString>("text");
        QTest::newRow("reduced") << "10/1250" << "1/125";
        QTest::newRow("already reduced") << "1/200" << "1/200";
        QTest::newRow("whole seconds") << "30/1" << "30/1";
        QTest::newRow("zero") << "0/1" << "0";
        QTest::newRow("zero denominator") << "1/0" << "0";
        QTest::newRow("unreadable part") << "x/100" << "0";
        QTest::newRow("not a fraction") << "abc" << "abc";
        QTest::newRow("two slashes") << "1/2/3" << "1/2/3";
        // The denominator is read as 100, the rest after the space is dropped, and 4/100 reduces
        // to 1/25.
        QTest::newRow("denominator up to a space") << "4/100 7" << "1/25";
    }
    void exposureTime() {
        QFETCH(QString, val);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeExposureTime(val), text);
    }

    // F-number and focal length follow one rule
    void quotients_data() {
        // A usable fraction is divided and shown with up to six significant digits: 28/10 gives
        // "2.8" and 1/3 gives "0.333333". What cannot be divided is returned unchanged, including
        // a zero denominator.
        QTest::addColumn<QString>("val");
        QTest::addColumn<QString>("text");
        QTest::newRow("rational") << "28/10" << "2.8";
        QTest::newRow("whole") << "50/1" << "50";
        QTest::newRow("six digits") << "1/3" << "0.333333";
        // A leading "f/" is dropped if a full fraction follows it; in "f/2.8" there is none, so
        // that text stays whole.
        QTest::newRow("f and rational") << "f/28/10" << "2.8";
        QTest::newRow("f and number") << "f/2.8" << "f/2.8";
        QTest::newRow("plain number") << "2.8" << "2.8";
        QTest::newRow("three parts") << "1/2/3" << "1/2/3";
        // cameras write 0/0 for unknown: no "nan" on the panel
        QTest::newRow("unknown") << "0/0" << "0/0";
        QTest::newRow("zero denominator") << "5/0" << "5/0";
    }
    void quotients() {
        QFETCH(QString, val);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeFNumber(val), text);
        // The same row is checked against both methods, so a change to one of them alone shows up
        // here.
        QCOMPARE(s().analyzeFocalLength(val), text);
    }

    void flash_data() {
        QTest::addColumn<QString>("val");
        QTest::addColumn<QString>("text");
        // Short names for the building blocks. Their order in the text is not uniform: 77 puts the
        // red-eye part before the return light, 93 puts it after. Joining the parts in one fixed
        // order would break one of these rows.
        const QString cfm = "compulsory flash mode", am = "auto mode", rr = "red-eye reduction mode";
        const QString rd = "return light detected", rnd = "return light not detected";
        // Names the row after its code, so a failure reports the flash value directly.
        const auto add = [](int code, const QString &text) { QTest::addRow("%d", code) << QString::number(code) << text; };
        add(0, "no");
        add(1, "yes");
        add(5, "strobe return light not detected");
        add(7, "strobe return light detected");
        add(9, "yes (" + cfm + ")");
        add(13, "yes (" + cfm + ", " + rnd + ")");
        add(15, "yes (" + cfm + ", " + rd + ")");
        add(16, "no (" + cfm + ")");
        add(24, "no (" + am + ")");
        add(25, "yes (" + am + ")");
        add(29, "yes (" + am + ", " + rnd + ")");
        add(31, "yes (" + am + ", " + rd + ")");
        add(32, "No flash function");
        add(65, "yes (" + rr + ")");
        add(69, "yes (" + rr + ", " + rnd + ")");
        add(71, "yes (" + rr + ", " + rd + ")");
        add(73, "yes (" + cfm + ", " + rr + ")");
        add(77, "yes (" + cfm + ", " + rr + ", " + rnd + ")");
        add(79, "yes (" + cfm + ", " + rr + ", " + rd + ")");
        add(89, "yes (" + am + ", " + rr + ")");
        add(93, "yes (" + am + ", " + rnd + ", " + rr + ")");
        add(95, "yes (" + am + ", " + rd + ", " + rr + ")");
        // Codes outside the table, negative ones included, keep their number in the text instead
        // of being mapped to a neighbour.
        for(int code : {2, 6, 8, 33, 96, 255, -1})
            add(code, "Invalid flash " + QString::number(code));
    }
    void flash() {
        QFETCH(QString, val);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeFlash(val), text);
    }

    // The last four entries are gaps next to valid codes, such as 16 between 15 and 17, so a range
    // check that is too wide would fail.
    void lightSource_data() {
        QTest::addColumn<QString>("val");
        QTest::addColumn<QString>("text");
        const QList<std::pair<int, QString>> table{
            {0, "Unknown"},
            {1, "Daylight"},
            {2, "Fluorescent"},
            {3, "Tungsten (incandescent light)"},
            {4, "Flash"},
            {9, "Fine weather"},
            {10, "Cloudy Weather"},
            {11, "Shade"},
            {12, "Daylight fluorescent (D 5700 - 7100K)"},
            {13, "Day white fluorescent (N 4600 - 5400K)"},
            {14, "Cool white fluorescent (W 3900 - 4500K)"},
            {15, "White fluorescent (WW 3200 - 3700K)"},
            {17, "Standard light A"},
            {18, "Standard light B"},
            {19, "Standard light C"},
            {20, "D55"},
            {21, "D65"},
            {22, "D75"},
            {23, "D50"},
            {24, "ISO studio tungsten"},
            {255, "Other light source"},
            {5, "Invalid light source 5"},
            {16, "Invalid light source 16"},
            {25, "Invalid light source 25"},
            {254, "Invalid light source 254"}};
        // The value is passed as text because the service takes strings; the number also names the
        // row.
        for(const auto &[code, text] : table)
            QTest::addRow("%d", code) << QString::number(code) << text;
    }
    void lightSource() {
        QFETCH(QString, val);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeLightSource(val), text);
    }

    // a text that is no number comes back, with a warning
    void notANumber() {
        // The expected warning has to be announced before the call, and the test fails if it does
        // not arrive. "2.5" shows that a decimal number is not cut down to 2.
        QTest::ignoreMessage(QtWarningMsg, "converting \"x\" to int failed.");
        QCOMPARE(s().analyzeFlash("x"), "x");
        QTest::ignoreMessage(QtWarningMsg, "converting \"2.5\" to int failed.");
        QCOMPARE(s().analyzeLightSource("2.5"), "2.5");
    }

    // each building block on its own, the fixed parts of the texts untranslated
    void translated() {
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // A failing QCOMPARE returns at once, so the removal sits in a guard. The guard is
        // declared after the translator and therefore runs before the translator is destroyed. The
        // tests that follow expect unmarked English.
        auto remove = qScopeGuard([&marking]() { QCoreApplication::removeTranslator(&marking); });
        QCOMPARE(s().analyzeFlash("13"), "<yes> (<compulsory flash mode>, <return light not detected>)");
        QCOMPARE(s().analyzeFlash("32"), "<No flash function>");
        QCOMPARE(s().analyzeFlash("6"), "<Invalid flash> 6");
        // The colour temperatures stay outside the marks, so translators get just the words. Code
        // 24 below is not offered for translation at all.
        QCOMPARE(s().analyzeLightSource("12"), "<Daylight fluorescent> (D 5700 - 7100K)");
        QCOMPARE(s().analyzeLightSource("18"), "<Standard light> B");
        QCOMPARE(s().analyzeLightSource("24"), "ISO studio tungsten");
        QCOMPARE(s().analyzeLightSource("16"), "<Invalid light source> 16");
        QCOMPARE(s().analyzeSceneCaptureType("3"), "<Night Scene>");
        QCOMPARE(s().analyzeSceneCaptureType("00"), "<Invalid Scene Type> 00");
    }

    // The value is compared as text and not as a number: "00" is invalid although "0" is known.
    // Empty input leaves the message with a trailing space.
    void sceneCaptureType_data() {
        QTest::addColumn<QString>("val");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "0" << "Standard";
        QTest::newRow("1") << "1" << "Landscape";
        QTest::newRow("2") << "2" << "Portrait";
        QTest::newRow("3") << "3" << "Night Scene";
        QTest::newRow("00") << "00" << "Invalid Scene Type 00";
        QTest::newRow("4") << "4" << "Invalid Scene Type 4";
        QTest::newRow("empty") << "" << "Invalid Scene Type ";
    }
    void sceneCaptureType() {
        QFETCH(QString, val);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeSceneCaptureType(val), text);
    }

    // A readable date is written in the long form of the stored language, with the offset after
    // "UTC". The Spanish literal is split in two because the "b" after the escape would otherwise
    // be taken as another hex digit.
    void dateTimeOriginal_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "2023:05:06 14:15:16" << "" << "Saturday, May 6, 2023 2:15:16 PM";
        QTest::newRow("en offset") << "en" << "2023:05:06 14:15:16" << "+02:00" << "Saturday, May 6, 2023 2:15:16 PM UTC+02:00";
        QTest::newRow("de") << "de" << "2023:05:06 14:15:16" << "" << "Samstag, 6. Mai 2023 14:15:16";
        QTest::newRow("de offset west") << "de" << "2023:05:06 14:15:16" << "-05:30" << "Samstag, 6. Mai 2023 14:15:16 UTC-05:30";
        // the zone stands in brackets there: they go with it
        QTest::newRow("es") << "es" << "2023:05:06 14:15:16" << "" << QString::fromUtf8("s\xc3\xa1""bado, 6 de mayo de 2023 14:15:16");
        // All zeros is not a valid date, so the raw text is kept and the offset follows it
        // directly, without a space or "UTC".
        QTest::newRow("zeros") << "en" << "0000:00:00 00:00:00" << "" << "0000:00:00 00:00:00";
        QTest::newRow("zeros offset") << "en" << "0000:00:00 00:00:00" << "+01:00" << "0000:00:00 00:00:00+01:00";
        QTest::newRow("not a date") << "en" << "yesterday" << "" << "yesterday";
    }
    void dateTimeOriginal() {
        QFETCH(QString, language);
        QFETCH(QString, dateTime);
        QFETCH(QString, offset);
        QFETCH(QString, text);
        // The call takes no language argument; it gets the language from the settings, so the row
        // stores it first.
        QVERIFY(LMCTestMirror::set("interface", "Language", language));
        QCOMPARE(s().analyzeDateTimeOriginal(dateTime, offset), text);
    }

    // Each coordinate holds up to three fractions separated by single spaces: degrees, minutes and
    // seconds. Missing ones count as 0, and empty references become N and E.
    void degreeText_data() {
        QTest::addColumn<QString>("latRef");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lonRef");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("text");
        // 1234/100 is 12.34, and the seconds are cut to 12 in this text.
        QTest::newRow("whole seconds") << "N" << "52/1 30/1 1234/100" << "E" << "13/1 24/1 0/1" << "52°30'12\" N, 13°24'0\" E";
        // A fraction of a minute moves into the seconds: 3045/100 is 30.45 minutes, so 30' remain
        // and 0.45 * 60 gives 27".
        QTest::newRow("fractional minutes") << "N" << "52/1 3045/100 0/1" << "W" << "0/1 3/2 0/1" << "52°30'27\" N, 0°1'30\" W";
        QTest::newRow("empty references") << "" << "1/1 2/1 3/1" << "" << "4/1 5/1 6/1" << "1°2'3\" N, 4°5'6\" E";
        QTest::newRow("two and one parts") << "S" << "52/1 30/1" << "W" << "13/1" << "52°30'0\" S, 13°0'0\" W";
        // Two spaces in a row enclose an empty part, which counts as 0. A part that cannot be
        // divided, such as "x/y" or "13/0", is shown as written while its neighbours are still
        // converted.
        QTest::newRow("empty and unreadable parts") << "N" << "52/1  x/y" << "E" << "13/0 7/1 8/1" << "52°0'x/y\" N, 13/0°7'8\" E";
        // With more than three parts the coordinate is not taken apart: its raw text stands before
        // the reference.
        QTest::newRow("four parts") << "N" << "1/1 2/1 3/1 4/1" << "E" << "" << "1/1 2/1 3/1 4/1 N, 0°0'0\" E";
    }
    void degreeText() {
        QFETCH(QString, latRef);
        QFETCH(QString, lat);
        QFETCH(QString, lonRef);
        QFETCH(QString, lon);
        QFETCH(QString, text);
        QCOMPARE(s().analyzeGPS(latRef, lat, lonRef, lon), text);
    }

    // The result is degrees + minutes / 60 + seconds / 3600, negative for S and W in either case.
    // For example, 33 + 54/60 + 36/3600 is 33.91, and "s" makes it -33.91.
    void toDecimal_data() {
        QTest::addColumn<QString>("latRef");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lonRef");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("north west, padded") << "N" << "52/1 30/1 0/1" << "W" << "13/1" << QPointF(52.5, -13);
        QTest::newRow("south east, lower case") << "s" << "33/1 54/1 36/1" << "e" << "18/1 25/1 12/1" << QPointF(-33.91, 18.42);
        QTest::newRow("empty references") << "" << "10/1 30/1" << "" << "20/1" << QPointF(10.5, 20);
        // Here a zero denominator leaves the numerator, so "52/0" is 52, and the plain "30" adds
        // half a degree. This differs from analyzeGPS, which shows such a part as written.
        QTest::newRow("zero denominator, plain numbers") << "N" << "52/0 30 0" << "E" << "1.5" << QPointF(52.5, 1.5);
        // A fourth component in one coordinate makes both results 9999, a value outside the range
        // of real coordinates.
        QTest::newRow("four components") << "N" << "52/1 30/1 0/1 1/1" << "E" << "13/1" << QPointF(9999, 9999);
        QTest::newRow("four components east") << "N" << "52/1" << "E" << "1/1 2/1 3/1 4/1" << QPointF(9999, 9999);
    }
    void toDecimal() {
        QFETCH(QString, latRef);
        QFETCH(QString, lat);
        QFETCH(QString, lonRef);
        QFETCH(QString, lon);
        QFETCH(QPointF, point);
        // Latitude is x and longitude is y.
        const QPointF got = s().convertGPSToDecimal(latRef, lat, lonRef, lon);
        // Compared with a tolerance because the sums are not exact in binary. A NaN fails too,
        // since comparisons with it are false.
        QVERIFY2(qAbs(got.x() - point.x()) < 1e-9 && qAbs(got.y() - point.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(got.x(), 0, 'g', 17).arg(got.y(), 0, 'g', 17)));
    }

    // Unlike analyzeGPS, this text has spaces after the marks and seconds rounded to thousandths.
    // A coordinate of exactly zero gets no letter.
    void decimalToDegree_data() {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("text");
        QTest::newRow("origin") << 0.0 << 0.0 << "0° 0' 0\", 0° 0' 0\"";
        QTest::newRow("north east") << 52.503333333 << 13.4 << "52° 30' 12\" N, 13° 24' 0\" E";
        QTest::newRow("south west, thousandths") << -33.9034291667 << -18.4167 << "33° 54' 12.345\" S, 18° 25' 0.12\" W";
        // rounded seconds of 60 are a minute, 60 minutes a degree
        QTest::newRow("carry into minutes") << 10.1 << 0.0 << "10° 6' 0\" N, 0° 0' 0\"";
        // 0.99999999 degrees is 59' and about 59.99996", which rounds to 60.000". That carries to
        // 60' and then to the next degree, so 11° 0' 0" appears and not 10° 59' 60".
        QTest::newRow("carry into degrees") << 10.99999999 << -20.9999999 << "11° 0' 0\" N, 21° 0' 0\" W";
        // One coordinate that is not finite is enough to replace the whole text.
        QTest::newRow("not a number") << qQNaN() << 1.0 << "NaN";
        QTest::newRow("infinite") << 1.0 << qInf() << "NaN";
    }
    void decimalToDegree() {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, text);
        QCOMPARE(s().convertGPSDecimalToDegree(lat, lon), text);
    }

    // Reads a degree text back into "latitude/longitude" with up to six significant digits: 52 +
    // 30/60 + 12/3600 is 52.50333..., shown as 52.5033. Spacing is free, but a missing comma,
    // seconds mark or degree sign gives an empty string.
    void mapText_data() {
        QTest::addColumn<QString>("gps");
        QTest::addColumn<QString>("text");
        QTest::newRow("panel text") << "52°30'12\" N, 13°24'0\" E" << "52.5033/13.4";
        QTest::newRow("south west") << "33°54'36\" S, 18°25'12\" W" << "-33.91/-18.42";
        QTest::newRow("spaced") << "52° 30' 12\" N, 13° 24' 0\" E" << "52.5033/13.4";
        QTest::newRow("no comma") << "52°30'12\" N 13°24'0\" E" << "";
        QTest::newRow("no seconds mark") << "52°30'12 N, 13°24'0\" E" << "";
        QTest::newRow("no degree sign") << "52°30'12\" N, 13 24'0\" E" << "";
        QTest::newRow("empty") << "" << "";
    }
    void mapText() {
        QFETCH(QString, gps);
        QFETCH(QString, text);
        QCOMPARE(s().convertGPSToDecimalForOpenStreetMap(gps), text);
    }

    // Exif rationals -> decimal -> degree text -> map text ends where it started,
    // to the map text's 6 significant digits
    void roundTrip_data() {
        QTest::addColumn<QString>("latRef");
        QTest::addColumn<QString>("lonRef");
        QTest::addColumn<QString>("degrees");
        const QString lat = "48/1 51/1 2961/100", lon = "2/1 17/1 4012/100";
        QTest::newRow("north east") << "N" << "E" << "48° 51' 29.61\" N, 2° 17' 40.12\" E";
        QTest::newRow("north west") << "N" << "W" << "48° 51' 29.61\" N, 2° 17' 40.12\" W";
        QTest::newRow("south east") << "S" << "E" << "48° 51' 29.61\" S, 2° 17' 40.12\" E";
        QTest::newRow("south west") << "S" << "W" << "48° 51' 29.61\" S, 2° 17' 40.12\" W";
    }
    void roundTrip() {
        QFETCH(QString, latRef);
        QFETCH(QString, lonRef);
        QFETCH(QString, degrees);
        const QPointF p = s().convertGPSToDecimal(latRef, "48/1 51/1 2961/100", lonRef, "2/1 17/1 4012/100");
        // Worked out from the same numbers without the service, so an error shared by its
        // conversions cannot hide. The northern latitude is 48.858225.
        const double lat = (48 + 51 / 60.0 + 29.61 / 3600) * (latRef == "S" ? -1 : 1);
        const double lon = (2 + 17 / 60.0 + 40.12 / 3600) * (lonRef == "W" ? -1 : 1);
        QVERIFY(qAbs(p.x() - lat) < 1e-12 && qAbs(p.y() - lon) < 1e-12);
        const QString text = s().convertGPSDecimalToDegree(p.x(), p.y());
        QCOMPARE(text, degrees);
        // The degree text rounds seconds to thousandths, an error far below the sixth digit, so
        // the unrounded value can serve as the expectation: "48.8582" for that latitude.
        QCOMPARE(s().convertGPSToDecimalForOpenStreetMap(text), QString::number(lat, 'g', 6) + "/" + QString::number(lon, 'g', 6));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestScriptsMetaData)

#include "tst_scriptsmetadata.moc"
