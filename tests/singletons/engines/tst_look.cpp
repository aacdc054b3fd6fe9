/*
 * Tests how the interface look is derived from stored settings: an accent colour gives the
 * application palette and the icon, text and border colours, and one font size gives the others.
 * Settings are written through LMCTestMirror or LMCSettingsCPP, and the results are read from an
 * LMCLook and from QApplication's palette. The settings and the palette are shared by the whole
 * process, so init() puts the settings back before each test, and a test that needs other start
 * values sets them before it builds its LMCLook.
 */
#include "../../helpers/lmc_testmirror.h"
#include "singletons/engines/lmc_look.h"
#include "../../helpers/lmc_testmain.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// HexArgb puts the alpha first, so an opaque #222222 reads #ff222222.
QString baseColor() { return QApplication::palette().color(QPalette::Base).name(QColor::HexArgb); }

} // namespace

class TestLook : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        // Fetches the settings object once the database is open, before init() writes to it for
        // the first time.
        LMCSettingsCPP::get();
    }

    // Earlier tests leave their values behind, such as the integrated variant or a weight of 950.
    // A look reads the settings when it is built, so they have to be reset before that.
    void init() {
        LMCSettingsCPP::get().setGeneralInterfaceVariant("modern");
        LMCTestMirror::set("interface", "AccentColor", "#222222");
        LMCTestMirror::set("interface", "FontBoldWeight", "700");
        LMCTestMirror::set("interface", "FontNormalWeight", "400");
    }

    // Starting at methodOffset() leaves out what QObject brings along. The meta object lists
    // signals first and then the other methods, each group as declared, so moving a declaration
    // changes this list.
    void signalOrder() {
        const QMetaObject &mo = LMCLook::staticMetaObject;
        QStringList names;
        for(int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            names << QString::fromLatin1(mo.method(i).name());
        QCOMPARE(names, QStringList({"fontSizeChanged", "fontSizeSChanged", "fontSizeLChanged", "fontSizeXLChanged",
                                     "fontSizeXXLChanged", "fontWeightBoldChanged", "fontWeightNormalChanged",
                                     "iconShadeChanged", "highlightedTextChanged", "highlightChanged",
                                     "baseBorderChanged", "brightTextChanged", "getColorNames", "getColorHexes",
                                     "testColor"}));
        QVERIFY(!mo.property(mo.indexOfProperty("iconShade")).isWritable());
    }

    // A dark accent gets light icons and opaque white text. The highlight is the same white with
    // alpha 7d, 125 of 255, and the border has alpha 32, 50 of 255. The alternate base is 15
    // percent brighter than the accent.
    void defaultAccent() {
        LMCLook look;
        QCOMPARE(look.iconShade(), QString("light"));
        QCOMPARE(look.highlightedText(), QString("#ffffffff"));
        QCOMPARE(look.highlight(), QString("#7dffffff"));
        QVERIFY(look.baseBorder().startsWith("#32"));
        QCOMPARE(baseColor(), QString("#ff222222"));
        QCOMPARE(QApplication::palette().color(QPalette::AlternateBase), QColor("#222222").lighter(115));
    }

    // The mirror image of the dark case: black replaces white with the same alphas, and the
    // alternate base gets darker instead of lighter.
    void lightAccent() {
        LMCTestMirror::set("interface", "AccentColor", "#dddddd");
        LMCLook look;
        QCOMPARE(look.iconShade(), QString("dark"));
        QCOMPARE(look.highlightedText(), QString("#ff000000"));
        QCOMPARE(look.highlight(), QString("#7d000000"));
        QVERIFY(look.baseBorder().startsWith("#32"));
        QCOMPARE(baseColor(), QString("#ffdddddd"));
        QCOMPARE(QApplication::palette().color(QPalette::AlternateBase), QColor("#dddddd").darker(105));
    }

    // Names and colours belong together by index, so both lists have to change in step. The five
    // dark presets come before the five light ones.
    void presets() {
        LMCLook look;
        QCOMPARE(look.getColorHexes(), QStringList({"#222222", "#110505", "#051105", "#050b11", "#110b02", "#dddddd",
                                                    "#ff8080", "#a4c4a4", "#a4a4ff", "#ffd7c0"}));
        QCOMPARE(look.getColorNames(), QStringList({"dark gray", "dark red", "dark green", "dark blue", "dark orange",
                                                    "light gray", "light red", "light green", "light blue", "light orange"}));
    }

    void shades_data() {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("shade");
        const char *const hexes[] = {"#222222", "#110505", "#051105", "#050b11", "#110b02",
                                     "#dddddd", "#ff8080", "#a4c4a4", "#a4a4ff", "#ffd7c0"};
        for(int i = 0; i < 10; ++i)
            QTest::newRow(hexes[i]) << QString(hexes[i]) << QString(i < 5 ? "light" : "dark");
        // The limit lies between these two greys: a lightness of 96 already counts as light and
        // gets dark icons, 95 does not. For navy, #000080, the HSL lightness is 128/2 = 64, so its
        // icons are light.
        QTest::newRow("lightness 96") << "#606060" << "dark";
        QTest::newRow("lightness 95") << "#5f5f5f" << "light";
        QTest::newRow("name") << "navy" << "light";
    }
    // Both signals come once for each tested colour even if the shade stays the same: the look
    // starts with light icons, and half of the presets keep them.
    void shades() {
        QFETCH(QString, color);
        QFETCH(QString, shade);
        LMCLook look;
        QSignalSpy shadeSpy(&look, &LMCLook::iconShadeChanged);
        QSignalSpy borderSpy(&look, &LMCLook::baseBorderChanged);
        look.testColor(color);
        QCOMPARE(look.iconShade(), shade);
        QCOMPARE(shadeSpy.count(), 1);
        QCOMPARE(borderSpy.count(), 1);
        QVERIFY(look.baseBorder().startsWith("#32"));
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor::fromString(color));
    }

    void storedAccentName() {
        LMCLook look;
        QStringList order;
        connect(&look, &LMCLook::iconShadeChanged, this, [&order]() { order << "iconShade"; });
        connect(&look, &LMCLook::baseBorderChanged, this, [&order]() { order << "baseBorder"; });
        // Expected messages have to be registered before the call that prints them. The first
        // shows that the stored name red arrives as #ffff0000.
        QTest::ignoreMessage(QtDebugMsg, "args: name = \"#ffff0000\"");
        QTest::ignoreMessage(QtDebugMsg, "m_interfaceModernVariant = true");
        LMCTestMirror::set("interface", "AccentColor", "red");
        QCOMPARE(order, QStringList({"iconShade", "baseBorder"}));
        QCOMPARE(baseColor(), QString("#ffff0000"));
        QCOMPARE(look.iconShade(), QString("dark"));
    }

    // A preview changes the look and the palette but not the stored accent, which is why a null
    // string can bring the stored colour back.
    void previewAndRestore() {
        LMCLook look;
        look.testColor("#a4a4ff");
        QCOMPARE(look.iconShade(), QString("dark"));
        QCOMPARE(baseColor(), QString("#ffa4a4ff"));
        QCOMPARE(LMCSettingsCPP::get().getInterfaceAccentColor(), QString("#222222"));
        QSignalSpy shadeSpy(&look, &LMCLook::iconShadeChanged);
        look.testColor(QString());
        QCOMPARE(shadeSpy.count(), 1);
        QCOMPARE(look.iconShade(), QString("light"));
        QCOMPARE(baseColor(), QString("#ff222222"));
        QCOMPARE(LMCSettingsCPP::get().getInterfaceAccentColor(), QString("#222222"));
    }

    // The other sizes follow the base by fixed distances of -3, +4, +9 and +14, so 14 gives 11,
    // 18, 23 and 28.
    void fontSizes() {
        LMCLook look;
        QCOMPARE(look.fontSize(), 11);
        QCOMPARE(look.fontSizeS(), 8);
        QCOMPARE(look.fontSizeL(), 15);
        QCOMPARE(look.fontSizeXL(), 20);
        QCOMPARE(look.fontSizeXXL(), 25);

        QStringList order;
        connect(&look, &LMCLook::fontSizeChanged, this, [&order]() { order << "fontSize"; });
        connect(&look, &LMCLook::fontSizeSChanged, this, [&order]() { order << "fontSizeS"; });
        connect(&look, &LMCLook::fontSizeLChanged, this, [&order]() { order << "fontSizeL"; });
        connect(&look, &LMCLook::fontSizeXLChanged, this, [&order]() { order << "fontSizeXL"; });
        connect(&look, &LMCLook::fontSizeXXLChanged, this, [&order]() { order << "fontSizeXXL"; });

        look.setFontSize(14);
        QCOMPARE(look.fontSize(), 14);
        QCOMPARE(look.fontSizeS(), 11);
        QCOMPARE(look.fontSizeL(), 18);
        QCOMPARE(look.fontSizeXL(), 23);
        QCOMPARE(look.fontSizeXXL(), 28);
        QCOMPARE(order, QStringList({"fontSize", "fontSizeS", "fontSizeL", "fontSizeXL", "fontSizeXXL"}));
        // Setting the size it already has sends no signal.
        look.setFontSize(14);
        QCOMPARE(order.size(), 5);

        // the other sizes are set alone
        look.setFontSizeL(30);
        // Of the two calls with 30 only the first signals, which makes six entries in all, and the
        // base size stays at 14.
        look.setFontSizeL(30);
        QCOMPARE(look.fontSizeL(), 30);
        QCOMPARE(look.fontSize(), 14);
        QCOMPARE(order.size(), 6);
    }

    void fontWeights() {
        LMCTestMirror::set("interface", "FontBoldWeight", "950");
        LMCTestMirror::set("interface", "FontNormalWeight", "50");
        LMCLook look;
        // Weights are limited to 100 to 900 while the look is built, so 950 becomes 900 and 50
        // becomes 100.
        QCOMPARE(look.fontWeightBold(), 900);
        QCOMPARE(look.fontWeightNormal(), 100);

        QSignalSpy bold(&look, &LMCLook::fontWeightBoldChanged);
        // A change at run time is taken as it stands: 950 stays 950. The step to 600 comes first
        // because 950 is already stored, so both writes are real changes.
        LMCTestMirror::set("interface", "FontBoldWeight", "600");
        LMCTestMirror::set("interface", "FontBoldWeight", "950");
        QCOMPARE(look.fontWeightBold(), 950);
        QCOMPARE(bold.count(), 2);

        QSignalSpy normal(&look, &LMCLook::fontWeightNormalChanged);
        LMCTestMirror::set("interface", "FontNormalWeight", "300");
        QCOMPARE(look.fontWeightNormal(), 300);
        QCOMPARE(normal.count(), 1);
    }

    void integratedVariant_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("windowText");
        QTest::addColumn<QString>("shade");
        QTest::newRow("dark palette") << "#202020" << "#f0f0f0" << "light";
        QTest::newRow("light palette") << "#f0f0f0" << "#202020" << "dark";
    }
    // In this variant the shade comes from the application's palette, not from the accent. Palette
    // and variant are therefore set before the look is built.
    void integratedVariant() {
        QFETCH(QString, window);
        QFETCH(QString, windowText);
        QFETCH(QString, shade);
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::Window, QColor::fromString(window));
        pal.setColor(QPalette::WindowText, QColor::fromString(windowText));
        QApplication::setPalette(pal);

        LMCSettingsCPP::get().setGeneralInterfaceVariant("integrated");
        LMCLook look;
        QCOMPARE(look.iconShade(), shade);
        QVERIFY(look.getColorHexes().isEmpty());
        QVERIFY(look.getColorNames().isEmpty());
        // the palette stays the one the look found
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromString(window));

        // Neither a preview reset nor a new stored accent may reach the look here: no signal, the
        // same shade, the same window colour.
        QSignalSpy shadeSpy(&look, &LMCLook::iconShadeChanged);
        look.testColor(QString());
        LMCTestMirror::set("interface", "AccentColor", "#dddddd");
        QCOMPARE(shadeSpy.count(), 0);
        QCOMPARE(look.iconShade(), shade);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromString(window));
    }

    // QML reaches the look by its type name. The size starts at 11 + 4 = 15; after bigger() sets
    // the base to 12 the binding must follow to 16, which needs the change signal of the large
    // size.
    void reachableFromQml() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import Lumento\n"
                          "QtObject {\n"
                          "  property string shade: LMCLook.iconShade\n"
                          "  property int size: LMCLook.fontSizeL\n"
                          "  property var hexes: LMCLook.getColorHexes()\n"
                          "  function bigger() { LMCLook.fontSize = 12 }\n"
                          "}\n",
                          QUrl("qrc:/test/look.qml"));
        QScopedPointer<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("shade").toString(), QString("light"));
        QCOMPARE(obj->property("size").toInt(), 15);
        QCOMPARE(obj->property("hexes").toStringList().size(), 10);
        QVERIFY(QMetaObject::invokeMethod(obj.data(), "bigger"));
        QCOMPARE(obj->property("size").toInt(), 16);
    }

};

// The palette calls need a QApplication, which has to exist before the test object and outlive it.
LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    QApplication app(argc, argv);
    TestLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
