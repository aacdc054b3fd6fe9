/*
 * Exercises the helper singleton through Qt Test slots that compare return values or look at side
 * effects such as deleted files and the override cursor. The slots reach the one shared instance
 * through s(), and screenIndex takes its rows from screenIndex_data, which Qt Test pairs with it
 * by name. The environment variable and the cursor stack belong to the whole process, so what one
 * slot leaves there is seen by the next.
 */
#include "singletons/scripts/lmc_scriptsother.h"

#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsOther : public QObject {
    Q_OBJECT

    LMCScriptsOther &s() { return LMCScriptsOther::get(); }

private Q_SLOTS:

    void colours() {
        // Qt writes alpha first in the hex form but the list carries it last, so the leading 80
        // becomes the closing 128.
        QCOMPARE(s().convertHexToRgba("#80ff0000"), QVariantList({255, 0, 0, 128}));
        QCOMPARE(s().convertHexToRgba("#00ff00"), QVariantList({0, 255, 0, 255}));
        QCOMPARE(s().convertHexToRgba("navy"), QVariantList({0, 0, 128, 255}));
        QCOMPARE(s().convertHexToRgba("not a colour"), QVariantList());
        QCOMPARE(s().convertRgbaToHex({255, 0, 0, 128}), QString("#80ff0000"));
        QCOMPARE(s().addAlphaToColor("#ff0000", 128), QString("#80ff0000"));
        // 256 is out of range and gives black; it is not clamped to ff.
        QCOMPARE(s().convertRgbToHex({256, 0, 0}), QString("#000000"));
        QCOMPARE(s().convertRgbToHex({18, 52, 86}), QString("#123456"));
        QCOMPARE(s().convertRgbToHex({"18", 52.0, 86}), QString("#123456"));
    }

    void timestamps() {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 t = s().getTimestamp();
        QVERIFY(t >= before && t <= QDateTime::currentMSecsSinceEpoch());
        bool ok = false;
        // toLongLong returns 0 for text that is no number, so ok is checked as well.
        QVERIFY(s().getUniqueId().toLongLong(&ok) >= t);
        QVERIFY(ok);
    }

    void screenIndex_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << QPoint(100, 100) << 0;
        QTest::newRow("second") << QPoint(2500, 500) << 1;
        // A QRect starting at 0 with width 1920 ends at x 1919, so 1920 already belongs to the
        // second screen.
        QTest::newRow("left edge of the second") << QPoint(1920, 500) << 1;
        QTest::newRow("top left of the first") << QPoint(0, 0) << 0;
        // A point on no screen falls back to index 0, so callers get no -1.
        QTest::newRow("outside every screen") << QPoint(5000, 5000) << 0;
    }
    void screenIndex() {
        QFETCH(QPoint, pos);
        QFETCH(int, index);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(LMCScriptsOther::screenIndexAt(screens, pos), index);
    }
    void currentScreen() { QCOMPARE(s().getCurrentScreen(QPoint(10, 10)), 0); }

    void deleteScreenshots() {
        QTemporaryDir tmp;
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
        const QString folder = LMCConfigFiles::get().cacheDir() + "/screenshots/";
        QDir().mkpath(folder);
        for(const char *n : {"0.jpg", "1.jpg"})
            QVERIFY(QFile(folder + n).open(QIODevice::WriteOnly));
        s().deleteScreenshots();
        QVERIFY(!QFileInfo::exists(folder + "0.jpg"));
        QVERIFY(!QFileInfo::exists(folder + "1.jpg"));
        QVERIFY(QFileInfo(LMCConfigFiles::get().cacheDir()).isDir());
    }

    void cursor() {
        QVERIFY(!QGuiApplication::overrideCursor());
        s().setPointingHandCursor();
        // Qt stacks override cursors, so a second push would outlive the single restore below; the
        // repeated call must not add one.
        s().setPointingHandCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        s().restoreOverrideCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void desktopNotification() { QVERIFY(!s().showDesktopNotification("sum", "txt")); }

    void jsArray() {
        QJSEngine engine;
        QCOMPARE(s().convertJSArrayToStringList(QVariant::fromValue(engine.evaluate("['a', 2, true]"))), QStringList({"a", "2", "true"}));
        // An object that is no array gives an empty list.
        QCOMPARE(s().convertJSArrayToStringList(QVariant::fromValue(engine.evaluate("({x: 1})"))), QStringList());
        QCOMPARE(s().convertJSArrayToStringList(QVariantList{"a", 2}), QStringList({"a", "2"}));
        QCOMPARE(s().convertJSArrayToStringList(QVariant()), QStringList());
    }
};

LUMENTO_TEST_MAIN(TestScriptsOther)
#include "tst_scriptsother.moc"
