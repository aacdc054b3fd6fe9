/*
 * Checks how typed settings are read, encoded, stored and followed, against files whose text is
 * written by hand before the handler scans. Both extensions and their stored files are made in
 * initTestCase, and the ids kept there open the same files in later slots. What a slot stores
 * stays in the file, so the order matters: readsDefaultsAndStored expects ExtPopout to be false,
 * and qmlForm later stores true.
 */
#include "extensions/lmc_extensionshandler.h"
#include "other/lmc_extensionsettings.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"

#include <QPoint>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The typed settings file of one extension: defaults from the manifest, what is
// stored, the resets at set-up, and two objects of one extension in step.
class TestExtensionSettings : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    QString id;
    QString modalId;

    // The settings file carries the bare id as its name, without an ending.
    QString file(const QString &ext) const { return env.tmp.path() + QStringLiteral("/config/extensions/") + ext; }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(env.init());
        // An item is name, type and default as text. The last four are edge cases: a point with
        // fractions, a size with one number, an item without default and an unknown type.
        const QString settings = QStringLiteral(
            "  defaultShortcut: Ctrl+Shift+S\n"
            "  settings:\n"
            "    - [count, int, \"5\"]\n    - [ratio, double, \"0.25\"]\n    - [names, list, \"a:://::b\"]\n"
            "    - [none, list, \"\"]\n    - [where, point, \"3.9,4.2\"]\n    - [bad, size, \"3\"]\n"
            "    - [short, int]\n    - [odd, colour, \"red\"]\n");
        const QString dir = lmcTestExtension(env.userFolder, QStringLiteral("Settled"), lmcTestManifest(3, settings));
        const QString modal = lmcTestExtension(env.userFolder, QStringLiteral("Modal"), lmcTestManifest(3, QStringLiteral("  modal: true\n")));
        id = lmcTestUserId(dir);
        modalId = lmcTestUserId(modal);
        const QString both = id + QStringLiteral(":://::") + modalId;
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), both));
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), both));
        // stored by a run that ended with a forced pop-out, and a shown modal extension
        QVERIFY(QDir().mkpath(env.tmp.path() + QStringLiteral("/config/extensions")));
        // A stored value is a type prefix, an underscore and the text. The position is quoted
        // because QSettings would split an unquoted value at the comma into a list. ExtSize lacks
        // its second number on purpose, and stray is declared nowhere.
        lmcTestWrite(file(id), "[General]\nExtPopout=BOL_1\nExtForcePopout=BOL_1\nExtPosition=\"PTF_10.5,20\"\n"
                               "names=LST_x:://:::://::y\nExtSize=SZE_7\nstray=value\n");
        lmcTestWrite(file(modalId), "[General]\nExtShow=BOL_1\n");

        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QSignalSpy done(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged);
        // Runs after the files are written, so that the scan meets them as leftovers of an earlier
        // run.
        h.setup();
        QVERIFY(done.wait(10000));
        QCOMPARE(h.getExtensions().size(), 2);
    }

    void readsDefaultsAndStored() {
        // Both messages must be announced before the object is made, because its construction
        // reads the values. This one comes from the manifest default of bad, the next from the
        // stored ExtSize.
        QTest::ignoreMessage(QtWarningMsg, "ERROR: invalid format of QSize for setting 'bad': '3'");
        QTest::ignoreMessage(QtWarningMsg, "Invalid QSize format: \"7\"");
        ExtensionSettings s(id);
        QCOMPARE(s.getStatus(), 1);
        // the stored pop-out was forced: both are reset
        QCOMPARE(s.value(QStringLiteral("ExtPopout")), QVariant(false));
        QCOMPARE(s.value(QStringLiteral("ExtForcePopout")), QVariant(false));
        QCOMPARE(s.value(QStringLiteral("ExtPosition")), QVariant(QPointF(10.5, 20)));
        // The stored "7" has no second number, so the result is 0 by 0 and not half a size.
        QCOMPARE(s.value(QStringLiteral("ExtSize")), QVariant(QSize(0, 0)));
        // Nothing is stored under this key, so the built-in default shows.
        QCOMPARE(s.value(QStringLiteral("ExtPopoutPosition")), QVariant(QPoint(-1, -1)));
        QCOMPARE(s.value(QStringLiteral("ExtShow")), QVariant(0));
        QCOMPARE(s.value(QStringLiteral("ExtShortcut")), QVariant(QStringLiteral("Ctrl+Shift+S")));
        // a list with an empty element
        QCOMPARE(s.value(QStringLiteral("names")), QVariant(QStringList({QStringLiteral("x"), QString(), QStringLiteral("y")})));
        QCOMPARE(s.value(QStringLiteral("count")), QVariant(5));
        // Fractions are cut off, not rounded: 3.9 and 4.2 become 3 and 4, where rounding would
        // give 4 and 4.
        QCOMPARE(s.value(QStringLiteral("where")), QVariant(QPoint(3, 4)));
        // An empty default text means a list without elements, not a list holding one empty
        // string.
        QCOMPARE(s.value(QStringLiteral("none")), QVariant(QStringList()));
        // A stored key that is not declared is not taken over, nor are declared items without a
        // default or with an unknown type.
        QVERIFY(!s.contains(QStringLiteral("stray")));
        QVERIFY(!s.contains(QStringLiteral("short")));
        QVERIFY(!s.contains(QStringLiteral("odd")));
        QCOMPARE(s.getDefaultFor(QStringLiteral("count")), QVariant(5));
        // Still the manifest's a and b, although the file holds x, an empty string and y: the
        // default does not depend on what is stored.
        QCOMPARE(s.getDefaultFor(QStringLiteral("names")), QVariant(QStringList({QStringLiteral("a"), QStringLiteral("b")})));
        QCOMPARE(s.getDefaultFor(QStringLiteral("ExtShow")), QVariant(QString()));
        QCOMPARE(LMCExtensionsHandler::get().getExtensionForShortcut(QStringLiteral("Ctrl+Shift+S")), id);

        // a modal extension never starts shown
        ExtensionSettings m(modalId);
        // The file says BOL_1 for this extension, so false here shows that the stored value was
        // reset.
        QCOMPARE(m.value(QStringLiteral("ExtShow")), QVariant(false));
    }

    void encoding_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("bool") << QVariant(true) << "BOL_1";
        QTest::newRow("int") << QVariant(-3) << "INT_-3";
        // The sum of 0.1 and 0.2 is not the double nearest to 0.3, and it takes 17 digits to read
        // back the same number. Shorter output would store a different value.
        QTest::newRow("double, shortest exact form") << QVariant(0.1 + 0.2) << "DBL_0.30000000000000004";
        QTest::newRow("point f") << QVariant(QPointF(10.5, 20)) << "PTF_10.5,20";
        QTest::newRow("size") << QVariant(QSize(3, 4)) << "SZE_3,4";
        // Two separators in a row stand for the empty element between them.
        QTest::newRow("list with an empty element") << QVariant(QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")})) << "LST_a:://:::://::b";
        QTest::newRow("empty list") << QVariant(QStringList()) << "LST_";
        QTest::newRow("text") << QVariant(QStringLiteral("Ctrl+K")) << "STR_Ctrl+K";
    }
    void encoding() {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QCOMPARE(ExtensionSettings::encode(value), stored);
        // Compares variants, so the prefix must bring back the type as well as the value.
        QCOMPARE(ExtensionSettings::decode(stored), value);
    }

    // What one object stores is in the file at once, and the other object follows.
    void twoObjectsInStep() {
        ExtensionSettings a(id);
        ExtensionSettings b(id);
        QSignalSpy spy(&a, &QObject::destroyed);
        a.saveExtensionValue(QStringLiteral("ratio"), 0.1 + 0.2);
        QSettings raw(file(id), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("ratio")).toString(), QStringLiteral("DBL_0.30000000000000004"));
        // The second object learns of the change later, so the check is retried while the event
        // loop runs.
        QTRY_COMPARE(b.value(QStringLiteral("ratio")), QVariant(0.1 + 0.2));
        // and again after the file was rewritten
        a.saveExtensionValue(QStringLiteral("ratio"), 2.5);
        // An object that followed just the first change would pass the check above and fail here.
        QTRY_COMPARE(b.value(QStringLiteral("ratio")), QVariant(2.5));
    }

    // As QML uses it: the id set later, writes stored by assignment.
    void qmlForm() {
        qmlRegisterType<ExtensionSettings>("ExtensionSettings", 1, 0, "ExtensionSettings");
        QQmlEngine engine;
        QQmlComponent c(&engine);
        // The id is already assigned when Component.onCompleted runs, so the write goes to the
        // file of that extension.
        c.setData(QStringLiteral("import QtQml\nimport ExtensionSettings\nExtensionSettings {\n  extensionId: \"%1\"\n"
                                 "  Component.onCompleted: this[\"ExtPopout\"] = true\n}").arg(id).toUtf8(),
                  QUrl());
        // The caller owns what create returns. Declared after the engine and the component, the
        // object is destroyed before both.
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("status").toInt(), o->property("Ready").toInt());
        QSettings raw(file(id), QSettings::IniFormat);
        QTRY_COMPARE(raw.value(QStringLiteral("ExtPopout")).toString(), QStringLiteral("BOL_1"));

        // an id that is none makes no file
        c.setData("import QtQml\nimport ExtensionSettings\nExtensionSettings { extensionId: \"../../x\" }", QUrl());
        std::unique_ptr<QObject> bad(c.create());
        // A bad id does not keep the object from being created; it shows in the status, which
        // stays 0 instead of reaching Ready.
        QVERIFY(bad);
        QCOMPARE(bad->property("status").toInt(), 0);
        QVERIFY(!QFileInfo::exists(env.tmp.path() + QStringLiteral("/config/x")));
    }
};

LUMENTO_TEST_MAIN(TestExtensionSettings)
#include "tst_extensionsettings.moc"
