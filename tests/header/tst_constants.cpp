/*
 * Tests LMCConstants, the object QML reads its shared state from, and its traffic with the hub
 * LMCNotifyCPP: some setters forward their value to the hub, and start-up data, colour profiles
 * and log lines come back from it. A test makes its own LMCConstants, or has the QML engine make
 * one, and counts the signals of either side with QSignalSpy. The hub, the file model and the
 * settings mirror are shared by the whole process, so init() resets the settings and the current
 * file before each run, and tests that change the hub tidy up where it matters. The main function
 * at the end fixes the scale factor that the pixel ratio test expects.
 */
#include "../helpers/lmc_testmirror.h"
#include "lmc_constants.h"
#include "lmc_notify.h"
#include "lmc_notifycpp.h"
#include "main/lmc_messagehandler.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "../helpers/lmc_testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <thread>

// Pulls the statically linked QML module into the program and registers it. Without this line the
// "import Lumento" in reachableFromQml would not find its module.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// what a stretch of code logs, without going through QTest's own handler
QStringList s_captured;
// Writes to the same list as the lambda in resolutionStoredBeforeForward, so log lines and signals
// can be compared in the order they happened.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &msg) { s_captured << msg; }

// Counting starts at methodOffset(), which leaves out the signals inherited from QObject, such as
// destroyed; slots and invokable methods are skipped by their type.
int ownSignals(const QMetaObject &mo) {
    int n = 0;
    for(int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if(mo.method(i).methodType() == QMetaMethod::Signal)
            ++n;
    return n;
}

// The flags that each make isModalOpen true on their own. modalWindowOpen and modalCoversWindow do
// not, so they are missing here and get rows of their own in modalRule_data.
const char *const modalFlags[] = {
    "modalElementOpen", "modalFileDialogOpen", "modalAboutOpen", "modalSettingsManagerOpen", "modalFileRenameOpen",
    "modalFileDeleteOpen", "modalMapExplorerOpen", "modalFilterOpen", "modalSlideshowControlsOpen",
    "modalSlideshowSetupOpen", "modalAdvancedSortOpen", "modalChromecastManagerOpen", "modalFindOpen",
    "modalFaceTaggerOpen", "modalEnterZoomLevel"};

} // namespace

class TestConstants : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    // The mirror is opened on a scratch database before the settings singleton is first asked for,
    // so the singleton is not created ahead of it.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
    }

    // Qt Test calls this before every test function and again before every data row, so a setting
    // switched in one row is back at its start value in the next.
    void init() {
        LMCTestMirror::set("interface", "PopoutFileDialogNonModal", "0");
        LMCTestMirror::set("interface", "PopoutSettingsManagerNonModal", "0");
        LMCTestMirror::set("interface", "PopoutMapExplorerNonModal", "0");
        LMCTestMirror::set("imageview", "RespectDevicePixelRatio", "1");
        LMCFileFolderModelCPP::get().setCurrentFile(QString());
    }

    void propertiesAndSignals() {
        const QMetaObject &mo = LMCConstants::staticMetaObject;
        // Both counts have to be adapted when a property is added. As each property has a notify
        // signal named after it, equal counts also mean that the class declares no signal beyond
        // those.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 123);
        QCOMPARE(ownSignals(mo), 123);
        for(int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            QVERIFY2(p.hasNotifySignal(), p.name());
            QCOMPARE(p.notifySignal().name(), QByteArray(p.name()) + "Changed");
            // whichContextMenusOpen is the one read-only property; it changes through the add and
            // remove methods, which contextMenus tests.
            QCOMPARE(p.isWritable(), QByteArray(p.name()) != "whichContextMenusOpen");
        }
    }

    void initialValues() {
        LMCConstants c;
        QCOMPARE(c.windowMaxAndNotWindowed(), true);
        QCOMPARE(c.displayTextMaxLength(), 1000);
        // A string, not a bool. In JavaScript the non-empty text "false" counts as true, so a
        // binding has to compare the text.
        QCOMPARE(c.filedialogPlacesCurrentEntryHidden(), QString("false"));
        QCOMPARE(c.thumbnailsMenuReloadIndex(), -1);
        QCOMPARE(c.filedialogCurrentIndex(), -1);
        QCOMPARE(c.currentStarRating(), -1);
        QCOMPARE(c.currentVisibleContentPos(), QPoint(-1, -1));
        QCOMPARE(c.currentVisibleContentSize(), QSize(-1, -1));
        QCOMPARE(c.extraControlsLocation(), QPoint(-1, -1));
        QCOMPARE(c.currentImageResolution(), QSize(0, 0));
        QCOMPARE(c.statusInfoCurrentRect(), QRect(0, 0, 0, 0));
        QCOMPARE(c.currentZValue(), 1);
        QCOMPARE(c.devicePixelRatio(), 1.0);
        QCOMPARE(c.slideshowVolume(), 1.0);
        QCOMPARE(c.statusinfoIsVisible(), true);
        QCOMPARE(c.openGLAvailableForSpheres(), true);
        QVERIFY(c.whichContextMenusOpen().isEmpty());
        QVERIFY(c.debugLogMessages().isEmpty());
    }

    void settersCompare() {
        LMCConstants c;
        QSignalSpy scale(&c, &LMCConstants::currentImageScaleChanged);
        // Writing the start value is no change, so this also pins the default scale to 1.0.
        c.setCurrentImageScale(1.0);
        QCOMPARE(scale.count(), 0);
        c.setCurrentImageScale(2.0);
        QCOMPARE(scale.count(), 1);
        // a NaN always differs
        c.setCurrentImageScale(std::nan(""));
        c.setCurrentImageScale(std::nan(""));
        // One signal for 2.0 and one for each NaN, since NaN is unequal even to itself.
        QCOMPARE(scale.count(), 3);

        QSignalSpy rect(&c, &LMCConstants::statusInfoCurrentRectChanged);
        // Equal to the default, so of these three writes only the second one signals.
        c.setStatusInfoCurrentRect(QRect(0, 0, 0, 0));
        c.setStatusInfoCurrentRect(QRect(1, 2, 3, 4));
        c.setStatusInfoCurrentRect(QRect(1, 2, 3, 4));
        QCOMPARE(rect.count(), 1);

        // through the meta-object, as QML writes
        QSignalSpy search(&c, &LMCConstants::searchTextChanged);
        QVERIFY(c.setProperty("searchText", "cat"));
        // setProperty reports whether the property could be written, not whether it changed: the
        // repeat returns true as well, but sends no signal.
        QVERIFY(c.setProperty("searchText", "cat"));
        QCOMPARE(search.count(), 1);
        QVERIFY(!c.setProperty("whichContextMenusOpen", QStringList{"x"}));
    }

    // --- modal state ---

    void modalRule_data() {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("modal");
        for(const char *f : modalFlags)
            QTest::newRow(f) << QByteArray(f) << true;
        QTest::newRow("modalWindowOpen") << QByteArray("modalWindowOpen") << false;
        QTest::newRow("modalCoversWindow") << QByteArray("modalCoversWindow") << false;
    }
    // The flag is written by its name, so one body serves every row. A misspelt name does not pass
    // unnoticed, because setProperty returns false for a property the class does not declare.
    void modalRule() {
        QFETCH(QByteArray, flag);
        QFETCH(bool, modal);
        LMCConstants c;
        QSignalSpy spy(&c, &LMCConstants::isModalOpenChanged);
        QVERIFY(c.setProperty(flag.constData(), true));
        QCOMPARE(c.isModalOpen(), modal);
        QVERIFY(c.setProperty(flag.constData(), false));
        QCOMPARE(c.isModalOpen(), false);
        // emitted on every evaluation, changed or not; never for modalWindowOpen
        QCOMPARE(spy.count(), modal ? 2 : 0);
    }

    // Three elements can be popped out into windows that do not block the main one. With the
    // setting at 1 their open flag no longer counts as modal.
    void modalNonModalPopouts_data() {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("setting");
        QTest::newRow("file dialog") << QByteArray("modalFileDialogOpen") << "PopoutFileDialogNonModal";
        QTest::newRow("settings manager") << QByteArray("modalSettingsManagerOpen") << "PopoutSettingsManagerNonModal";
        QTest::newRow("map explorer") << QByteArray("modalMapExplorerOpen") << "PopoutMapExplorerNonModal";
    }
    void modalNonModalPopouts() {
        QFETCH(QByteArray, flag);
        QFETCH(QString, setting);
        LMCConstants c;
        // Has to come before the flag is raised, because the setting is looked up while that
        // change is evaluated.
        LMCTestMirror::set("interface", setting, "1");
        QVERIFY(c.setProperty(flag.constData(), true));
        QCOMPARE(c.isModalOpen(), false);
        // the setting is read only when a flag changes
        LMCTestMirror::set("interface", setting, "0");
        QCOMPARE(c.isModalOpen(), false);
        // modalWindowOpen starts no evaluation, so the result stays false although the setting has
        // gone back to 0.
        c.setModalWindowOpen(true);
        QCOMPARE(c.isModalOpen(), false);
        // This flag does start one. All flags are looked at again, now with the setting at 0, so
        // the popped-out element counts from here on and keeps isModalOpen true after Find has
        // closed.
        c.setModalFindOpen(true);
        QCOMPARE(c.isModalOpen(), true);
        c.setModalFindOpen(false);
        QCOMPARE(c.isModalOpen(), true);
    }

    // The names cannot be derived from the flags by a rule: "facetagger" is in lower case and
    // "EnterZoom" belongs to modalEnterZoomLevel. There are 14 names for 15 flags, because
    // modalElementOpen has none.
    void checkIsModalOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("flag");
        QTest::newRow("FileDialog") << "FileDialog" << QByteArray("modalFileDialogOpen");
        QTest::newRow("About") << "About" << QByteArray("modalAboutOpen");
        QTest::newRow("SettingsManager") << "SettingsManager" << QByteArray("modalSettingsManagerOpen");
        QTest::newRow("FileRename") << "FileRename" << QByteArray("modalFileRenameOpen");
        QTest::newRow("FileDelete") << "FileDelete" << QByteArray("modalFileDeleteOpen");
        QTest::newRow("MapExplorer") << "MapExplorer" << QByteArray("modalMapExplorerOpen");
        QTest::newRow("Filter") << "Filter" << QByteArray("modalFilterOpen");
        QTest::newRow("SlideshowSetup") << "SlideshowSetup" << QByteArray("modalSlideshowSetupOpen");
        QTest::newRow("SlideshowControls") << "SlideshowControls" << QByteArray("modalSlideshowControlsOpen");
        QTest::newRow("AdvancedSort") << "AdvancedSort" << QByteArray("modalAdvancedSortOpen");
        QTest::newRow("ChromecastManager") << "ChromecastManager" << QByteArray("modalChromecastManagerOpen");
        QTest::newRow("Find") << "Find" << QByteArray("modalFindOpen");
        QTest::newRow("facetagger") << "facetagger" << QByteArray("modalFaceTaggerOpen");
        QTest::newRow("EnterZoom") << "EnterZoom" << QByteArray("modalEnterZoomLevel");
    }
    void checkIsModalOpen() {
        QFETCH(QString, name);
        QFETCH(QByteArray, flag);
        LMCConstants c;
        QCOMPARE(c.checkIsModalOpen(name), false);
        QVERIFY(c.setProperty(flag.constData(), true));
        QCOMPARE(c.checkIsModalOpen(name), true);
        // no other name answers for this flag
        for(const char *other : {"FileDialog", "About", "Find", "facetagger"})
            if(name != QLatin1String(other))
                QCOMPARE(c.checkIsModalOpen(other), false);
    }

    void checkIsModalOpenUnknown_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("letter case") << "filedialog";
        QTest::newRow("face tagger capitalised") << "FaceTagger";
        QTest::newRow("element has no name") << "Element";
        QTest::newRow("empty") << "";
    }
    void checkIsModalOpenUnknown() {
        QFETCH(QString, name);
        LMCConstants c;
        // With these flags up, a lookup that ignored letter case or knew "Element" would return
        // true, so the false below is due to the name alone.
        c.setModalFileDialogOpen(true);
        c.setModalFaceTaggerOpen(true);
        c.setModalElementOpen(true);
        // Qt Test also fails the run if an expected message does not come, so this line checks the
        // warning as well as hiding it. The inner quotes are those qDebug and its kin put around a
        // QString.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("ERROR: Unknown modal window passed on: \"" + name + "\""));
        QCOMPARE(c.checkIsModalOpen(name), false);
        QCOMPARE(c.modalFileDialogOpen(), true);
    }

    // --- context menus ---

    void contextMenus() {
        // The list works as a set that keeps the order of opening. Three additions give two
        // signals, because "main" is already there the second time, and removing an unknown name
        // gives none.
        LMCConstants c;
        QSignalSpy spy(&c, &LMCConstants::whichContextMenusOpenChanged);
        c.addToWhichContextMenusOpen("main");
        c.addToWhichContextMenusOpen("main");
        c.addToWhichContextMenusOpen("thumbnails");
        QCOMPARE(c.getWhichContextMenusOpen(), QStringList({"main", "thumbnails"}));
        QCOMPARE(spy.count(), 2);
        QVERIFY(c.isContextmenuOpen("main"));
        QVERIFY(!c.isContextmenuOpen("Main"));
        c.removeFromWhichContextMenusOpen("nothing");
        QCOMPARE(spy.count(), 2);
        c.removeFromWhichContextMenusOpen("main");
        QCOMPARE(c.whichContextMenusOpen(), QStringList({"thumbnails"}));
        QCOMPARE(spy.count(), 3);
    }

    // --- resolution hand-off and forwards ---

    void resolutionStoredBeforeForward() {
        LMCConstants c;
        LMCFileFolderModelCPP::get().setCurrentFile("/pictures/a.jpg");
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        s_captured.clear();
        const QMetaObject::Connection conn = connect(&hub, &LMCNotifyCPP::currentImageResolutionChanged, this,
                                                     [](QSize s) { s_captured << QString("forward %1x%2").arg(s.width()).arg(s.height()); });
        // Installed only around the three setters, so nothing else the test logs ends up in the
        // list.
        const QtMessageHandler prev = qInstallMessageHandler(captureMessages);
        c.setCurrentImageResolution(QSize(4000, 3000));
        // empty sizes are forwarded but not stored
        c.setCurrentImageResolution(QSize(0, 0));
        // QSize counts as empty when either side is zero or less, so 10x0 is treated like 0x0:
        // forwarded, without the two lines that storing logs.
        c.setCurrentImageResolution(QSize(10, 0));
        qInstallMessageHandler(prev);
        // The hub outlives this test; without the disconnect, later resolution changes would go on
        // filling s_captured.
        disconnect(conn);
        QCOMPARE(s_captured, QStringList({"args: filename = \"/pictures/a.jpg\"", "args: res = QSize(4000, 3000)",
                                          "forward 4000x3000", "forward 0x0", "forward 10x0"}));
    }

    // init() has cleared the current file. The values are still handed on, with an empty file
    // name, and the test fails if one of the two messages is missing.
    void resolutionWithoutCurrentFile() {
        LMCConstants c;
        QTest::ignoreMessage(QtDebugMsg, "args: filename = \"\"");
        QTest::ignoreMessage(QtDebugMsg, "args: res = QSize(20, 10)");
        c.setCurrentImageResolution(QSize(20, 10));
    }

    void forwards() {
        LMCConstants c;
        LMCNotifyCPP &hub = LMCNotifyCPP::get();

        QSignalSpy area(&hub, &LMCNotifyCPP::currentlyVisibleAreaChanged);
        // The hub gets the whole area with each change of one part. Setting y first sends (0, 0.5,
        // 0, 0), then x sends (0.25, 0.5, 0, 0).
        c.setCurrentVisibleAreaY(0.5);
        c.setCurrentVisibleAreaX(0.25);
        QCOMPARE(area.count(), 2);
        QCOMPARE(area.at(1).at(0).toRectF(), QRectF(0.25, 0.5, 0.0, 0.0));

        QSignalSpy size(&hub, &LMCNotifyCPP::currentWindowSizeChanged);
        // Width and height are separate properties, so a resize reaches the hub in two steps and a
        // receiver first sees 1200x0 before 1200x900.
        c.setAvailableWidth(1200);
        c.setAvailableHeight(900);
        QCOMPARE(size.count(), 2);
        QCOMPARE(size.at(0).at(0).toSize(), QSize(1200, 0));
        QCOMPARE(size.at(1).at(0).toSize(), QSize(1200, 900));

        QSignalSpy rot(&hub, &LMCNotifyCPP::currentImageRotationChanged);
        c.setCurrentImageRotation(90);
        QCOMPARE(rot.count(), 1);
        QCOMPARE(rot.at(0).at(0).toInt(), 90);

        QSignalSpy scale(&hub, &LMCNotifyCPP::currentImageScaleChanged);
        c.setCurrentImageScale(1.5);
        QCOMPARE(scale.at(0).at(0).toDouble(), 1.5);
    }

    // Each row names both ends, because the hub's signal often differs from the property's name:
    // currentlyShowingVideo arrives as currentImageIsVideoChanged.
    void boolForwards_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("hubSignal");
        QTest::newRow("video") << QByteArray("currentlyShowingVideo") << QByteArray("currentImageIsVideoChanged");
        QTest::newRow("animated") << QByteArray("currentImageIsAnimated") << QByteArray("currentImageIsAnimatedChanged");
        QTest::newRow("archive") << QByteArray("currentImageIsArchive") << QByteArray("currentImageIsArchiveChanged");
        QTest::newRow("document") << QByteArray("currentImageIsDocument") << QByteArray("currentImageIsDocumentChanged");
        QTest::newRow("motion") << QByteArray("currentImageIsMotionPhoto") << QByteArray("currentImageIsMotionPhotoChanged");
        QTest::newRow("sphere") << QByteArray("currentImageIsPhotoSphere") << QByteArray("currentImageIsPhotoSphereChanged");
        QTest::newRow("inside sphere") << QByteArray("showingPhotoSphere") << QByteArray("insidePhotoSphereChanged");
        QTest::newRow("motion playing") << QByteArray("motionPhotoIsPlaying") << QByteArray("motionPhotoIsPlayingChanged");
        QTest::newRow("animation playing") << QByteArray("animatedImageIsPlaying") << QByteArray("animatedImageIsPlayingChanged");
        QTest::newRow("barcodes") << QByteArray("barcodeDisplayed") << QByteArray("barcodesAreDisplayedChanged");
        QTest::newRow("slideshow") << QByteArray("slideshowRunning") << QByteArray("slideshowActiveChanged");
    }
    void boolForwards() {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, hubSignal);
        LMCConstants c;
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        // The signal is looked up by its full signature. A name that does not exist gives index -1
        // and an invalid method, which the next line catches before the spy is made.
        const QMetaMethod sig = hub.metaObject()->method(hub.metaObject()->indexOfSignal((hubSignal + "(bool)").constData()));
        QVERIFY(sig.isValid());
        QSignalSpy spy(&hub, sig);
        QVERIFY(c.setProperty(property.constData(), true));
        QVERIFY(c.setProperty(property.constData(), true));
        QVERIFY(c.setProperty(property.constData(), false));
        // Three writes but two signals: the repeated true is not forwarded.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    // a motion photo's playing state does not outlive the motion photo
    void motionPhotoPlayingEndsWithMotionPhoto() {
        LMCConstants c;
        c.setCurrentImageIsMotionPhoto(true);
        c.setMotionPhotoIsPlaying(true);
        // Writing the same value again must not stop the playback; only the change to false does.
        c.setCurrentImageIsMotionPhoto(true);
        QCOMPARE(c.motionPhotoIsPlaying(), true);
        c.setCurrentImageIsMotionPhoto(false);
        QCOMPARE(c.motionPhotoIsPlaying(), false);
    }

    // --- start-up mirror and colour profiles ---

    void startupMirror() {
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        // Set before the object exists: the constructor has to take over what the hub already
        // knows, since no signal will repeat it.
        hub.setFilePath(m_tmp.path());
        LMCConstants c;
        QCOMPARE(c.startupFilePath(), m_tmp.path());
        QCOMPARE(c.startupFileIsFolder(), true);

        QSignalSpy path(&c, &LMCConstants::startupFilePathChanged);
        QSignalSpy folder(&c, &LMCConstants::startupFileIsFolderChanged);
        // The same path once more is signalled again, so opening a file that is already open still
        // reaches QML.
        hub.setFilePath(m_tmp.path());
        QCOMPARE(path.count(), 1);
        QCOMPARE(folder.count(), 1);
        // Neither a path that does not exist nor an empty one counts as a folder, although the
        // path before them was one.
        hub.setFilePath(m_tmp.filePath("missing.jpg"));
        QCOMPARE(c.startupFileIsFolder(), false);
        hub.setFilePath(QString());
        QCOMPARE(c.startupFileIsFolder(), false);

        QSignalSpy debug(&c, &LMCConstants::debugModeChanged);
        hub.setDebug(false);
        QCOMPARE(debug.count(), 1);

        QSignalSpy update(&c, &LMCConstants::startupHaveSettingUpdateChanged);
        hub.setSettingUpdate({"interfaceLanguage", "de"});
        QCOMPARE(c.startupHaveSettingUpdate(), QStringList({"interfaceLanguage", "de"}));
        QCOMPARE(update.count(), 1);

        // a request with the same problem as the last is told again
        QSignalSpy problem(&c, &LMCConstants::startupFileProblemChanged);
        hub.setFileProblem("The file /a.jpg does not exist");
        hub.setFileProblem("The file /a.jpg does not exist");
        QCOMPARE(problem.count(), 2);
        QCOMPARE(c.startupFileProblem(), QString("The file /a.jpg does not exist"));
        // A new object reads the problem from the hub, just as it does the file path.
        QCOMPARE(LMCConstants().startupFileProblem(), QString("The file /a.jpg does not exist"));
        // Cleared because every LMCConstants made by a later test would take it over.
        hub.setFileProblem(QString());

        hub.setStartInTray(true);
        QCOMPARE(c.startupStartInTray(), true);
        hub.setHaveScreenshots(true);
        QCOMPARE(c.startupHaveScreenshots(), true);
        hub.setStartInTray(false);
        hub.setHaveScreenshots(false);
    }

    // Unlike the plain setters, this one does not compare: three reports give three signals,
    // although the second repeats the first. For one path the last report wins.
    void colorProfiles() {
        LMCConstants c;
        QSignalSpy spy(&c, &LMCConstants::colorProfileCacheChanged);
        Q_EMIT LMCNotifyCPP::get().setColorProfileFor("/a.jpg", "sRGB");
        Q_EMIT LMCNotifyCPP::get().setColorProfileFor("/a.jpg", "sRGB");
        Q_EMIT LMCNotifyCPP::get().setColorProfileFor("/a.jpg", "Adobe RGB");
        QCOMPARE(spy.count(), 3);
        QCOMPARE(c.colorProfileCache().value("/a.jpg").toString(), QString("Adobe RGB"));
    }

    // --- device pixel ratio (the test runs with QT_SCALE_FACTOR 2) ---

    void devicePixelRatio() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        LMCConstants c;
        // Found by its object name, so renaming the timer breaks this test. The interval of 300000
        // ms is five minutes.
        QTimer *timer = c.findChild<QTimer *>("devicePixelRatioTimer");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 300000);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        // The constructor does not work the ratio out: it stays at 1.0 until a trigger comes, even
        // though the application already reports 2.0.
        QCOMPARE(c.devicePixelRatio(), 1.0);

        QSignalSpy spy(&c, &LMCConstants::devicePixelRatioChanged);
        c.setCurrentScreenModelName("Screen A");
        QCOMPARE(c.devicePixelRatio(), 2.0);
        QCOMPARE(spy.count(), 1);

        // the setting alone triggers nothing; the next trigger applies it
        LMCTestMirror::set("imageview", "RespectDevicePixelRatio", "0");
        QCOMPARE(c.devicePixelRatio(), 2.0);
        // Fires the timer by hand instead of waiting five minutes. The direct call runs the
        // connected slots before it returns, so the new ratio can be checked on the next line.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        QCOMPARE(c.devicePixelRatio(), 1.0);
        QCOMPARE(spy.count(), 2);
        // A trigger, but with the setting off the result is 1.0 as before, so no signal follows.
        c.setCurrentScreenModelName("Screen B");
        QCOMPARE(spy.count(), 2);

        LMCTestMirror::set("imageview", "RespectDevicePixelRatio", "1");
        // The setting allows 2.0 again, but an empty screen name does not bring it into effect.
        c.setCurrentScreenModelName(QString());
        QCOMPARE(c.devicePixelRatio(), 1.0);
        QCOMPARE(spy.count(), 2);
    }

    // --- log text ---

    void logLineFromWorkerThread() {
        LMCConstants c;
        QSignalSpy changed(&c, &LMCConstants::debugLogMessagesChanged);
        // The application's own handler is installed so that the line takes the real way, from
        // qWarning through the hub to the log text. It stays until the worker has been joined; a
        // line logged later would go to Qt Test.
        const QtMessageHandler prev = qInstallMessageHandler(messageHandler);
        Qt::HANDLE workerId = nullptr;
        std::thread worker([&workerId]() {
            workerId = QThread::currentThreadId();
            qWarning() << "line from a worker thread";
        });
        worker.join();
        qInstallMessageHandler(prev);
        QVERIFY(workerId != QThread::currentThreadId());

        // queued: nothing arrives before the GUI thread runs its events
        QVERIFY(c.debugLogMessages().isEmpty());
        QTRY_VERIFY(c.debugLogMessages().contains("line from a worker thread"));
        const QString text = c.debugLogMessages();
        // The line carries its level as a letter, W for a warning, and the source file it came
        // from.
        QVERIFY(text.contains(" [W] tst_constants.cpp::"));
        QVERIFY(text.endsWith("line from a worker thread\n"));
        // Waits again because the signal comes later than the text: it is held back to gather a
        // burst of lines.
        QTRY_COMPARE(changed.count(), 1);
    }

    void logLinesInOrderAndCoalesced() {
        LMCConstants c;
        QSignalSpy changed(&c, &LMCConstants::debugLogMessagesChanged);
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        // Sent from the thread the object lives in, so each line is appended during the emit and
        // the text is complete without running the event loop. Only the change signal is delayed.
        for(int i = 0; i < 1000; ++i)
            Q_EMIT hub.addDebugLogMessages(QString("line %1\n").arg(i));
        QVERIFY(c.debugLogMessages().startsWith("line 0\nline 1\n"));
        QVERIFY(c.debugLogMessages().endsWith("line 998\nline 999\n"));
        // one notification for the whole burst, at most logNotifyDelayMs later
        QCOMPARE(changed.count(), 0);
        QVERIFY(changed.wait(2000));
        // Waits two more delays, so that a second notification for the same burst would be seen.
        QTest::qWait(2 * LMCConstants::logNotifyDelayMs);
        QCOMPARE(changed.count(), 1);
    }

    void logBounded() {
        LMCConstants c;
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        const QString pad(50, QLatin1Char('x'));
        const int lines = 200000; // about 12 million characters in all
        QElapsedTimer t;
        t.start();
        for(int i = 0; i < lines; ++i)
            Q_EMIT hub.addDebugLogMessages(QString::number(i) + QLatin1Char(' ') + pad + QLatin1Char('\n'));
        const qint64 ms = t.elapsed();
        const QString text = c.debugLogMessages();
        QVERIFY(text.size() <= LMCConstants::logMaxLength);
        // Text is cut at the start of a line, so slightly less than logTrimLength may be left. The
        // slack of 100 covers one line: from number 100000 on a line has 6 + 1 + 50 + 1 = 58
        // characters.
        QVERIFY(text.size() >= LMCConstants::logTrimLength - 100);
        QVERIFY(text.endsWith(QString::number(lines - 1) + QLatin1Char(' ') + pad + QLatin1Char('\n')));
        // the kept text begins with a whole line and holds the newest lines without gaps
        const QStringList kept = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The number at the start of the first kept line tells how many must follow: if it were
        // 190000, exactly 200000 - 190000 = 10000 lines would have to be left.
        const int first = kept.first().section(QLatin1Char(' '), 0, 0).toInt();
        QCOMPARE(kept.first(), QString::number(first) + QLatin1Char(' ') + pad);
        QCOMPARE(kept.size(), lines - first);
        // linear: a quadratic log would need minutes here
        QVERIFY2(ms < 5000, qPrintable(QString("%1 ms").arg(ms)));
    }

    // The limit gives way to the newest line. It is 11 characters too long with its line break,
    // yet it is kept whole, and only the older line is dropped.
    void logKeepsOverlongLastLine() {
        LMCConstants c;
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        Q_EMIT hub.addDebugLogMessages("short\n");
        const QString longLine = QString(LMCConstants::logMaxLength + 10, QLatin1Char('y')) + QLatin1Char('\n');
        Q_EMIT hub.addDebugLogMessages(longLine);
        QCOMPARE(c.debugLogMessages(), longLine);
    }

    // --- shutting down ---

    void shuttingDownClearedWhenHidingToTray() {
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        LMCNotify qml;
        LMCConstants c;

        // a close that quits: the flag is set and stays set
        c.setLumentoShuttingDown(true);
        Q_EMIT qml.lumentoShuttingDown();
        QVERIFY(hub.getShuttingDown());
        c.setLumentoShuttingDown(true);
        QVERIFY(hub.getShuttingDown());

        // a close that only hides the window to the tray sets it back
        c.setLumentoShuttingDown(false);
        QVERIFY(!hub.getShuttingDown());

        // the same through QML's property write
        Q_EMIT qml.lumentoShuttingDown();
        // Raised first, so that the write of false below is a change.
        QVERIFY(c.setProperty("lumentoShuttingDown", true));
        QVERIFY(hub.getShuttingDown());
        QVERIFY(c.setProperty("lumentoShuttingDown", false));
        QVERIFY(!hub.getShuttingDown());
    }

    // --- QML ---

    void reachableFromQml() {
        // Declared before the object, so it is destroyed after it; a QML object must not outlive
        // its engine.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import Lumento\n"
                          "QtObject {\n"
                          "  property bool modal: LMCConstants.isModalOpen\n"
                          "  property bool about: LMCConstants.checkIsModalOpen(\"About\")\n"
                          "  function open() { LMCConstants.modalAboutOpen = true }\n"
                          "}\n",
                          QUrl("qrc:/test/constants.qml"));
        // create() hands the object over to the caller and returns null on an error, whose text
        // the next line prints.
        QScopedPointer<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("modal").toBool(), false);
        // The function writes the property from QML, and "modal" follows through its notify
        // signal. "about" calls a method, which has no such signal, so that answer is fetched from
        // the C++ object below.
        QVERIFY(QMetaObject::invokeMethod(obj.data(), "open"));
        QCOMPARE(obj->property("modal").toBool(), true);

        // The type id is known once the module has been imported. The engine then returns the very
        // instance the QML code has written to, not a new one.
        const int id = qmlTypeId("Lumento", 1, 0, "LMCConstants");
        QVERIFY(id >= 0);
        auto *c = engine.singletonInstance<LMCConstants *>(id);
        QVERIFY(c);
        QCOMPARE(c->modalAboutOpen(), true);
        QCOMPARE(c->checkIsModalOpen("About"), true);
    }
};

LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    // a device pixel ratio other than 1.0, so that its recomputation shows
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestConstants test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_constants.moc"
