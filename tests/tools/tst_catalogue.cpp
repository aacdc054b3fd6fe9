/*
 * Checks the catalogue reader from both sides: a well-formed catalogue must come out in the
 * expected order and stored forms, and a faulty one must be refused with a message that tells the
 * fault. Each case writes a small file into a temporary directory and hands its path to
 * lmcReadCatalogue. The faults are data rows that share one test body, so a new check in the
 * reader needs just one more row.
 */
#include "lmc_catalogue.h"
#include "../helpers/lmc_testmain.h"

#include <QTemporaryDir>
#include <QtTest>

// The build refuses a catalogue with a fault rather than ship a wrong default.
class TestCatalogue : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString write(const QString &body) {
        const QString path = m_tmp.filePath("catalogue.tsv");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("# comment\ntable\tname\ttype\tdefault\tmin\tmax\n");
        f.write(body.toUtf8());
        return path;
    }

private Q_SLOTS:

    void storedForms() {
        LMCCatalogue cat;
        QString error;
        // The Flag row stops after its default, which relies on the reader filling missing cells
        // with empty text.
        QVERIFY2(lmcReadCatalogue(write("b\tZed\tbool\ttrue\t\t\n"
                                        "a\tSize\tsize\t450.0,900\t\t\n"
                                        "b\tAll\tlist\tx:://::\t\t\n"
                                        "a\tMax\tint\t5\t1\t9\tyes\n"
                                        "a\tFlag\tbool\tfalse\n"),
                                  cat, error),
                 qPrintable(error));
        QCOMPARE(cat.tables, (QStringList{"b", "a"}));
        QStringList order, stored;
        for(const LMCCatalogueEntry &e : cat.entries) {
            order << e.propertyName();
            stored << e.storedValue;
        }
        QCOMPARE(order, (QStringList{"aFlag", "aMax", "aSize", "bAll", "bZed"}));
        QCOMPARE(stored, (QStringList{"0", "5", "450,900", "x:://::", "1"}));
        // Index 1 is aMax after sorting, although Max is the fourth row of the body.
        QCOMPARE(cat.entries[1].minValue, QString("1"));
        QVERIFY(cat.entries[1].mirrored);
        QVERIFY(!cat.entries[0].mirrored);
    }

    void faults_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown type") << "a\tX\tfloat\t1\t\t" << "unknown type";
        QTest::newRow("bool word") << "a\tX\tbool\tyes\t\t" << "true or false";
        QTest::newRow("int text") << "a\tX\tint\tten\t\t" << "no integer";
        QTest::newRow("point count") << "a\tX\tpoint\t1,2,3\t\t" << "two numbers";
        QTest::newRow("range on text") << "a\tX\tstring\tx\t1\t2" << "a range needs";
        QTest::newRow("default off range") << "a\tX\tint\t30\t1\t20" << "outside its range";
        QTest::newRow("small row name") << "a\tx\tint\t1\t\t" << "capital letter";
        QTest::newRow("duplicate") << "a\tX\tint\t1\t\t\na\tX\tint\t2\t\t" << "duplicate setting aX";
        QTest::newRow("mirror flag") << "a\tX\tint\t1\t\t\tno" << "mirror must be yes or empty";
        // Nine tabs make ten cells, two more than allowed.
        QTest::newRow("extra column") << "a\tX\tint\t1\t\t\t\t\t\t" << "expected 8 columns";
        QTest::newRow("values of a number") << "a\tX\tint\t1\t\t\t\tx|y" << "only a string setting has a set of values";
        QTest::newRow("default none of its values") << "a\tX\tstring\tz\t\t\t\tx|y" << "default 'z' is none of its values";
        // The empty word before '|' permits the empty default, so only the unknown kind is left to
        // refuse.
        QTest::newRow("unknown kind of value") << "a\tX\tstring\t\t\t\t\t|@colours" << "unknown kind of value '@colours'";
    }
    void faults() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        LMCCatalogue cat;
        QString error;
        QVERIFY(!lmcReadCatalogue(write(line + "\n"), cat, error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains("catalogue.tsv:"), qPrintable(error));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
