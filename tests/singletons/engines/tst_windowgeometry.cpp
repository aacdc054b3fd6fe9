/*
 * Checks the window geometry object from four sides: its declared properties, the defaults it
 * works out from the primary screen, the settings file it writes and reads, and the flags that
 * force a window out when the main window is small. The custom main fixes the data folder and an
 * offscreen screen of known size before the application object exists. init then removes the
 * geometry file, so a test starts from defaults. A typical test sets properties, lets save(), the
 * timer or the destructor carry out the save, and compares getters or the file, read through a
 * separate QSettings.
 */
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"
#include "singletons/engines/lmc_windowgeometry.h"
#include "../../helpers/lmc_testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// The plugin is linked in statically, so it has to be named here; without it the "import Lumento"
// in reachableFromQml finds no module.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The primary screen is fixed per run: ctest starts this test once per screen size
// (LUMENTO_TEST_SCREEN, "1920x1080" when unset), see tests/CMakeLists.txt.

namespace {

// The order is part of the test: metaObject walks the property indices in step with this list. The
// 21 names also give the totals used below: 21 x 4 = 84 window properties and 21 x 2 = 42 keys in
// the file. A new window changes all of these.
const char *const windowNames[] = {"mainWindow", "export", "about", "scale", "mainmenu", "metadata", "filedialog",
                                   "histogram", "mapcurrent", "filedelete", "filerename", "filter", "advancedsort",
                                   "slideshowsetup", "slideshowcontrols", "mapexplorer", "chromecastmanager",
                                   "settingsmanager", "crop", "quickactions", "find"};

// property prefix: only the histogram's begins with a capital
QByteArray propertyPrefix(const char *name) {
    QByteArray p(name);
    // File keys and signal names keep the small h, so code that builds those uses the bare name.
    // This helper is for property lookups: "histogram" gives HistogramForcePopout, whose signal is
    // still histogramForcePopoutChanged.
    if(p == "histogram")
        p[0] = 'H';
    return p;
}

QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

} // namespace

class TestWindowGeometry : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_file;

    void removeFile() {
        // The result is ignored because remove() also fails when there is no file, which is the
        // normal case for a first test. What counts is the check after it. A failing QVERIFY
        // returns from this helper, not from its caller.
        QFile::remove(m_file);
        QVERIFY(!QFile::exists(m_file));
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
        // The path is asked for here rather than in a member initialiser because it depends on the
        // data folder that main puts into the environment.
        m_file = LMCConfigFiles::get().windowGeometryFile();
        // init deletes this file before each test, so it must lie below the temporary data folder
        // and not among a user's own settings.
        QVERIFY(m_file.startsWith(qEnvironmentVariable("LUMENTO_PORTABLE_DATA_LOCATION")));
        QVERIFY(m_file.endsWith("/geometry"));
    }

    void init() {
        // Geometry objects are locals of the tests, so a save made by a destructor is on disk
        // before this removal and cannot reach the next test. The setting is put back to 1 because
        // forcePopoutSettingOff leaves it at 0.
        removeFile();
        LMCTestMirror::set("interface", "PopoutWhenWindowIsSmall", "1");
    }

    void metaObject() {
        const QMetaObject &mo = LMCWindowGeometry::staticMetaObject;
        // the 84 of the windows, then the main window's current size
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 85);
        int signalCount = 0, slotCount = 0;
        // Counting from methodOffset() leaves out what QObject itself declares. Each comparison
        // adds 0 or 1, and a method that is neither a signal nor a slot adds to neither sum.
        for(int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            signalCount += m.methodType() == QMetaMethod::Signal;
            slotCount += m.methodType() == QMetaMethod::Slot;
        }
        QCOMPARE(signalCount, 85);
        QCOMPARE(slotCount, 2);
        // declared window by window, four properties each, signals named by the key prefix
        int i = mo.propertyOffset();
        for(const char *name : windowNames) {
            for(const char *suffix : {"Geometry", "PopoutThreshold", "Maximized", "ForcePopout"}) {
                const QMetaProperty p = mo.property(i++);
                QCOMPARE(p.name(), propertyPrefix(name) + suffix);
                QCOMPARE(p.notifySignal().name(), QByteArray(name) + suffix + "Changed");
                QVERIFY(p.isWritable());
            }
        }
        QCOMPARE(mo.property(i).name(), "mainWindowCurrentSize");
        QCOMPARE(mo.property(i).notifySignal().name(), "mainWindowCurrentSizeChanged");
        QVERIFY(mo.indexOfProperty("HistogramGeometry") >= 0);
        // Property names are case-sensitive, so the small spelling must not be found, while the
        // signal exists in just that spelling. indexOfSignal takes a full signature, hence the
        // empty parentheses.
        QCOMPARE(mo.indexOfProperty("histogramGeometry"), -1);
        QVERIFY(mo.indexOfSignal("histogramGeometryChanged()") >= 0);
    }

    void defaultsCentred() {
        const QSize s = screenSize();
        LMCWindowGeometry g;
        QCOMPARE(g.mainWindowGeometry(), QRectF((s.width() - 800) * 0.5, (s.height() - 600) * 0.5, 800, 600));
        QCOMPARE(g.settingsmanagerGeometry(), QRectF((s.width() - 1000) * 0.5, (s.height() - 800) * 0.5, 1000, 800));
        QCOMPARE(g.HistogramGeometry(), QRectF((s.width() - 300) * 0.5, (s.height() - 200) * 0.5, 300, 200));
        // A window of size 0 x 0 is not centred: its default is the origin. On a 1920 x 1080
        // screen the formula used for the others would give 960, 540 instead.
        QCOMPARE(g.quickactionsGeometry(), QRectF(0, 0, 0, 0));
        QCOMPARE(g.mainWindowMaximized(), false);
        QCOMPARE(g.filedialogPopoutThreshold(), QSize(800, 700));
        QCOMPARE(g.HistogramPopoutThreshold(), QSize(500, 350));
        QCOMPARE(g.settingsmanagerPopoutThreshold(), QSize(1100, 800));
        QCOMPARE(g.findPopoutThreshold(), QSize(0, 0));

        // the documented examples, literally
        if(s == QSize(1920, 1080)) {
            QCOMPARE(g.mainWindowGeometry(), QRectF(560, 240, 800, 600));
        } else if(s == QSize(1366, 768)) {
            QCOMPARE(g.mainWindowGeometry().x(), 283.0);
            QCOMPARE(g.mainWindowGeometry().y(), 84.0);
        } else if(s == QSize(1365, 768)) {
            // (1365 - 800) * 0.5 keeps its half: a default is not rounded, unlike a rectangle read
            // from the file (see readFile). For the settings window the height gives (768 - 800) *
            // 0.5 = -16, and that is not clamped to 0.
            QCOMPARE(g.mainWindowGeometry().x(), 282.5);
            // a window larger than the screen goes to a negative coordinate
            QCOMPARE(g.settingsmanagerGeometry().y(), -16.0);
        }
    }

    // every ForcePopout false until the first save; nothing written without a change
    void constructionWritesNothing() {
        {
            LMCWindowGeometry g;
            QCOMPARE(g.settingsmanagerForcePopout(), false);
        }
        // The inner block has ended, so this covers the destructor as well as the constructor:
        // with no change pending it must not create the file.
        QVERIFY(!QFile::exists(m_file));
    }

    void savedFile() {
        {
            LMCWindowGeometry g;
            // One changed value is enough to show that a save writes all windows and not just the
            // one touched, as the full key list below proves.
            g.setSettingsmanagerMaximized(true);
            g.save();
        }
        QSettings ini(m_file, QSettings::IniFormat);
        QStringList expected;
        for(const char *name : windowNames)
            expected << QString(name) + "Geometry" << QString(name) + "Maximized";
        QStringList keys = ini.allKeys();
        // windowNames is in declaration order, not in alphabetical order, so both lists are sorted
        // before they are compared. A superfluous key fails here just as a missing one does.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QVERIFY(ini.childGroups().isEmpty());

        const QSize s = screenSize();
        QCOMPARE(ini.value("mainWindowGeometry").toRectF(), QRectF((s.width() - 800) * 0.5, (s.height() - 600) * 0.5, 800, 600));
        QCOMPARE(ini.value("quickactionsGeometry").toRectF(), QRectF(0, 0, 0, 0));
        QCOMPARE(ini.value("settingsmanagerMaximized").toBool(), true);
        QCOMPARE(ini.value("histogramMaximized").toBool(), false);

        QFile f(m_file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.startsWith("[General]\n"));
        // QSettings' own serialisation of a QRectF (Qt 6: a QDataStream variant)
        for(const char *name : windowNames) {
            // The leading line break ties the key to the start of a line, so that a longer key
            // ending in the same text cannot match. The type check after it makes sure that the
            // value comes back as a QRectF and not as something merely convertible to one.
            QVERIFY(text.contains("\n" + QString(name) + "Geometry=@Variant("));
            QCOMPARE(ini.value(QString(name) + "Geometry").typeId(), int(QMetaType::QRectF));
        }
        if(s == QSize(1920, 1080))
            QCOMPARE(ini.value("mainWindowGeometry").toRectF(), QRectF(560, 240, 800, 600));
        else if(s == QSize(1365, 768))
            QCOMPARE(ini.value("mainWindowGeometry").toRectF(), QRectF(282.5, 84, 800, 600));
        QVERIFY(text.contains("\nsettingsmanagerMaximized=true\n"));
    }

    void readFile() {
        {
            // QSettings writes its changes out when it is destroyed, so the inner block has to end
            // before the file's bytes are taken for the later comparison.
            QSettings ini(m_file, QSettings::IniFormat);
            ini.setValue("mainWindowGeometry", QRectF(10.6, 20.4, 1000.2, 700.7));
            ini.setValue("settingsmanagerMaximized", true);
            ini.setValue("histogramGeometry", QRectF(1, 2, 3, 4));
            // differs only in letter case: ignored
            ini.setValue("FilterGeometry", QRectF(5, 5, 5, 5));
            ini.setValue("aboutmaximized", true);
            ini.setValue("somethingElse", 42);
        }
        const QByteArray before = [this]() {
            QFile f(m_file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        const QSize s = screenSize();
        {
            LMCWindowGeometry g;
            // Fractions in the file are rounded to whole pixels on reading: 10.6 becomes 11, 20.4
            // becomes 20, 1000.2 becomes 1000 and 700.7 becomes 701.
            QCOMPARE(g.mainWindowGeometry(), QRectF(11, 20, 1000, 701));
            QCOMPARE(g.settingsmanagerMaximized(), true);
            QCOMPARE(g.HistogramGeometry(), QRectF(1, 2, 3, 4));
            QCOMPARE(g.filterGeometry(), QRectF((s.width() - 600) * 0.5, (s.height() - 400) * 0.5, 600, 400));
            QCOMPARE(g.aboutMaximized(), false);
            // reading computes no flags; the file stays as it was (below)
            QCOMPARE(g.settingsmanagerForcePopout(), false);
        }
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The object has been destroyed by now. Equal bytes show that loading left no save
        // pending, and so the unknown key and the two misspelt ones are still there too.
        QCOMPARE(f.readAll(), before);
    }

    void unreadableValues() {
        {
            QSettings ini(m_file, QSettings::IniFormat);
            ini.setValue("mainWindowGeometry", "not a rectangle");
        }
        LMCWindowGeometry g;
        // A key that is present but holds no rectangle gives an empty one. The centred default is
        // for a missing key, as filterGeometry shows in readFile.
        QCOMPARE(g.mainWindowGeometry(), QRectF(0, 0, 0, 0));
    }

    void forcePopoutSmallMainWindow() {
        LMCWindowGeometry g;
        QSignalSpy settingsSpy(&g, &LMCWindowGeometry::settingsmanagerForcePopoutChanged);
        g.setMainWindowGeometry(QRectF(0, 0, 1000, 700));
        g.save();
        // 1000 x 700 is below the settings window's 1100 x 800 but not below the file dialog's 800
        // x 700: its height equals the threshold, and equal is large enough. So the settings flag
        // alone is raised, with a single signal.
        QCOMPARE(g.settingsmanagerForcePopout(), true);
        QCOMPARE(settingsSpy.count(), 1);
        const QMetaObject &mo = LMCWindowGeometry::staticMetaObject;
        for(const char *name : windowNames) {
            const QByteArray prop = propertyPrefix(name) + "ForcePopout";
            const bool expected = prop == "settingsmanagerForcePopout";
            QVERIFY2(mo.property(mo.indexOfProperty(prop.constData())).read(&g).toBool() == expected, prop.constData());
        }
        QCOMPARE(g.filedialogForcePopout(), false);
    }

    void forcePopoutTruncates() {
        LMCWindowGeometry g;
        // The width is cut to 649 before it is compared, which is less than the filter window's
        // 650. Rounding would give 650 and leave that window alone. The height of 2000 makes sure
        // that the width alone decides.
        g.setMainWindowGeometry(QRectF(0, 0, 649.9, 2000));
        g.computeSmallSizeBehavior();
        // thresholds 650 wide and more are forced, 600 wide and 0 x 0 are not
        QCOMPARE(g.filterForcePopout(), true);
        QCOMPARE(g.advancedsortForcePopout(), true);
        QCOMPARE(g.cropForcePopout(), true);
        QCOMPARE(g.mapcurrentForcePopout(), true);
        QCOMPARE(g.filedialogForcePopout(), true);
        QCOMPARE(g.aboutForcePopout(), false);
        QCOMPARE(g.exportForcePopout(), false);
        QCOMPARE(g.HistogramForcePopout(), false);
        QCOMPARE(g.mainWindowForcePopout(), false);
        QCOMPARE(g.findForcePopout(), false);
    }

    // The in-window main menu shows only in a window of more than 500 x 500: in a
    // smaller one it is forced into its own window, or the user would see nothing.
    void mainMenuForcedWhereThePanelCannotShow_data() {
        QTest::addColumn<QSize>("current");
        QTest::addColumn<bool>("forced");
        QTest::newRow("600 x 400") << QSize(600, 400) << true;
        // This row and the next have one side at 500 and the other far above it: one side at the
        // limit is enough to force the menu out. 501 x 501 is then the smallest size that does
        // not.
        QTest::newRow("500 high") << QSize(1200, 500) << true;
        QTest::newRow("500 wide") << QSize(500, 900) << true;
        QTest::newRow("501 x 501") << QSize(501, 501) << false;
        QTest::newRow("maximised") << QSize(1920, 1061) << false;
    }
    void mainMenuForcedWhereThePanelCannotShow() {
        QFETCH(QSize, current);
        LMCWindowGeometry g;
        // The stored geometry stays at its default of 800 x 600, which lies above the limit on
        // both sides. The rows that expect true therefore hold only if the current size is the one
        // compared.
        g.setMainWindowCurrentSize(current);
        g.computeSmallSizeBehavior();
        QTEST(g.mainmenuForcePopout(), "forced");
    }

    void forcePopoutCurrentSize_data() {
        QTest::addColumn<QRectF>("stored");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<bool>("filedialog");
        QTest::addColumn<bool>("settingsmanager");
        // a first start: the default restore size, the window maximised
        QTest::newRow("maximised over 800 x 600") << QRectF(560, 240, 800, 600) << QSize(1920, 1061) << false << false;
        // 650 is less than the file dialog's 700 in height, and 1000 less than the settings
        // window's 1100 in width. The large stored size would force neither, so it must not be
        // used here.
        QTest::newRow("small with a large restore size") << QRectF(0, 0, 1900, 1040) << QSize(1000, 650) << true << true;
        // 1100 x 800 is exactly the settings window's threshold and still counts as large enough.
        // The stored 300 x 300 would force both windows.
        QTest::newRow("just large enough") << QRectF(0, 0, 300, 300) << QSize(1100, 800) << false << false;
        // until the window tells its size the stored one stands for it
        QTest::newRow("not told yet") << QRectF(0, 0, 800, 600) << QSize() << true << true;
        // A size of 0 x 0 is treated like an unset one: the stored 1900 x 1040 is compared and
        // forces nothing. Taken literally, 0 x 0 would force both windows. The unset QSize() in
        // the row above is -1 x -1.
        QTest::newRow("told nothing usable") << QRectF(0, 0, 1900, 1040) << QSize(0, 0) << false << false;
    }

    // The rule reads the window's size as it is, not the windowed size to restore.
    void forcePopoutCurrentSize() {
        QFETCH(QRectF, stored);
        QFETCH(QSize, current);
        LMCWindowGeometry g;
        g.setMainWindowGeometry(stored);
        g.setMainWindowCurrentSize(current);
        g.computeSmallSizeBehavior();
        QTEST(g.filedialogForcePopout(), "filedialog");
        QTEST(g.settingsmanagerForcePopout(), "settingsmanager");
        QCOMPARE(g.findForcePopout(), false);
    }

    // a new size alone brings the flags along, 200 ms after it settles; it is not stored
    void currentSizeRecomputesAndIsNotStored() {
        {
            LMCWindowGeometry g;
            QSignalSpy forced(&g, &LMCWindowGeometry::filedialogForcePopoutChanged);
            g.setMainWindowCurrentSize(QSize(700, 500));
            // wait() runs the event loop, without which the timer behind the recomputation could
            // not fire. 700 x 500 is below the file dialog's 800 x 700 and raises the flag; the
            // larger size set next clears it again.
            QVERIFY(forced.wait(2000));
            QCOMPARE(g.filedialogForcePopout(), true);
            g.setMainWindowCurrentSize(QSize(1920, 1061));
            QVERIFY(forced.wait(2000));
            QCOMPARE(g.filedialogForcePopout(), false);
            QCOMPARE(g.mainWindowGeometry().size(), QSizeF(800, 600));
        }
        QSettings ini(m_file, QSettings::IniFormat);
        // Still two keys for each of the 21 windows: the saves that ran here added none for the
        // current size, and a new object starts with the unset size again.
        QCOMPARE(ini.allKeys().size(), 42);
        LMCWindowGeometry g;
        QCOMPARE(g.mainWindowCurrentSize(), QSize());
    }

    void forcePopoutSettingOff() {
        LMCWindowGeometry g;
        g.setMainWindowGeometry(QRectF(0, 0, 100, 100));
        g.save();
        QCOMPARE(g.settingsmanagerForcePopout(), true);
        // the setting alone changes nothing until the next save
        LMCTestMirror::set("interface", "PopoutWhenWindowIsSmall", "0");
        QCOMPARE(g.settingsmanagerForcePopout(), true);
        // With the setting off, the save clears the flags instead of leaving them as they were,
        // although the window is still 100 x 100 and below the thresholds that raised them.
        g.save();
        const QMetaObject &mo = LMCWindowGeometry::staticMetaObject;
        for(const char *name : windowNames) {
            const QByteArray prop = propertyPrefix(name) + "ForcePopout";
            QVERIFY2(!mo.property(mo.indexOfProperty(prop.constData())).read(&g).toBool(), prop.constData());
        }
    }

    void deferredSave() {
        LMCWindowGeometry g;
        // a save shows by its recomputation of the flags
        QSignalSpy forced(&g, &LMCWindowGeometry::settingsmanagerForcePopoutChanged);
        QSignalSpy changed(&g, &LMCWindowGeometry::mainWindowGeometryChanged);

        // The timer is found by its object name among the children of the geometry object, so it
        // needs both that name and that parent.
        QTimer *timer = g.findChild<QTimer *>("saveTimer");
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 200);

        // writing the current value emits nothing and starts nothing
        g.setMainWindowGeometry(g.mainWindowGeometry());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!timer->isActive());

        g.setMainWindowGeometry(QRectF(0, 0, 1000, 700));
        QVERIFY(timer->isActive());
        // no event loop in between: the save cannot run before the second change
        QTest::qSleep(150);
        QCOMPARE(forced.count(), 0);
        // Both heights keep the window below 1100 x 800, so the flag changes once whichever is
        // saved. After 150 ms of sleep a timer that had not been restarted would have about 50 ms
        // left, well under the 150 asked for below.
        g.setMainWindowGeometry(QRectF(0, 0, 1000, 699));
        // started again from zero by the second change
        QVERIFY2(timer->remainingTime() > 150, qPrintable(QString::number(timer->remainingTime())));
        QVERIFY(forced.wait(2000));
        // the recomputation's own change starts one more save, which changes nothing
        // and starts no further one
        QTRY_VERIFY(!timer->isActive());
        QCOMPARE(forced.count(), 1);
        QCOMPARE(g.settingsmanagerForcePopout(), true);
    }

    void destructionCarriesOutPendingSave() {
        {
            LMCWindowGeometry g;
            // No event loop runs in this block, so the timer cannot fire, and the values reach the
            // file through the destructor alone. The 42 keys show that this is a full save and not
            // one of the two changed values.
            g.setFindGeometry(QRectF(1, 2, 300, 400));
            g.setFindMaximized(true);
        }
        QSettings ini(m_file, QSettings::IniFormat);
        QCOMPARE(ini.value("findGeometry").toRectF(), QRectF(1, 2, 300, 400));
        QCOMPARE(ini.value("findMaximized").toBool(), true);
        QCOMPARE(ini.allKeys().size(), 42);
    }

    void thresholdsNotPersisted() {
        {
            LMCWindowGeometry g;
            g.setFilterPopoutThreshold(QSize(1, 1));
            g.setFilterForcePopout(true);
            g.save();
        }
        LMCWindowGeometry g;
        // Neither a threshold nor a forced flag has a key in the file, so the next object starts
        // with the built-in 650 x 450 and with the flag down, whatever the first one held.
        QCOMPARE(g.filterPopoutThreshold(), QSize(650, 450));
        QCOMPARE(g.filterForcePopout(), false);
    }

    void reachableFromQml() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import Lumento\n"
                          "QtObject {\n"
                          "  property rect main: LMCWindowGeometry.mainWindowGeometry\n"
                          "  property bool forced: LMCWindowGeometry.settingsmanagerForcePopout\n"
                          "  property rect histogram: LMCWindowGeometry.HistogramGeometry\n"
                          "  function shrink() { LMCWindowGeometry.mainWindowGeometry = Qt.rect(0, 0, 500, 500); LMCWindowGeometry.save() }\n"
                          "}\n",
                          QUrl("qrc:/test/geometry.qml"));
        // The engine is declared first and therefore outlives the component and the object made
        // from it. If creation fails, the message carries the QML error, for example an unknown
        // import.
        QScopedPointer<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("main").toRectF().size(), QSizeF(800, 600));
        QCOMPARE(obj->property("forced").toBool(), false);
        QCOMPARE(obj->property("histogram").toRectF().size(), QSizeF(300, 200));
        QVERIFY(QMetaObject::invokeMethod(obj.data(), "shrink"));
        // The bindings read the singleton once, at creation. That this one has turned true shows
        // that the notify signal reaches QML: 500 x 500 is below 1100 x 800, and the save inside
        // shrink() recomputes the flags.
        QCOMPARE(obj->property("forced").toBool(), true);
    }
};

LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    // the primary screen of this run
    QString screen = qEnvironmentVariable("LUMENTO_TEST_SCREEN");
    if(screen.isEmpty())
        screen = QStringLiteral("1920x1080");
    const QStringList wh = screen.split(QLatin1Char('x'));
    if(wh.size() != 2)
        qFatal("LUMENTO_TEST_SCREEN must be WIDTHxHEIGHT");

    // Declared before the application and the test object, so it is destroyed after both, and a
    // late save still finds its folder.
    QTemporaryDir dir;
    if(!dir.isValid())
        qFatal("no temporary folder");
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", dir.filePath("LumentoData").toUtf8());

    const QString config = dir.filePath("screens.json");
    QFile f(config);
    if(!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the screen configuration");
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"S1\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                           "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                .arg(wh[0], wh[1])
                .toUtf8());
    // The file has to be closed, and so written out, before the platform plugin reads it while the
    // application object is being constructed. The same goes for the environment variables: set
    // later, they would have no effect.
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());

    QGuiApplication app(argc, argv);
    // Several tests expect literal coordinates for a known screen, so a configuration that was not
    // taken up must end the run here. Text that is no number becomes 0 in toInt() and does not
    // match either.
    if(QGuiApplication::primaryScreen()->size() != QSize(wh[0].toInt(), wh[1].toInt()))
        qFatal("the offscreen platform did not take the screen size");
    TestWindowGeometry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowgeometry.moc"
