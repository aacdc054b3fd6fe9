/*
 * Exercises the options tab of the print dialog and, apart from it, the arithmetic of
 * LMCPrintPlacement. The tab tests build the widget, find its inputs by type or label, operate
 * them and read the getters. Choices persist through QSettings, which initTestCase redirects to a
 * temporary folder and init empties, so each test and data row starts from the defaults. The
 * placement rows fill an LMCPrintPlacement by hand and compare the rectangle it returns.
 */
#include "other/lmc_printplacement.h"
#include "other/lmc_printtabimageoptions.h"
#include "other/lmc_printtabimagepositiontile.h"

#include "../helpers/lmc_testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The options tab of the print dialog on its own, and the sizing and placing of an
// image on the printable area that printing applies.
class TestPrintTabImageOptions : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // The visible label is the only handle on a button, so the texts used in these tests must
    // follow those of the tab; an unknown one gives nullptr.
    template<class T>
    static T *child(QWidget *w, const QString &text) {
        const QList<T *> all = w->findChildren<T *>();
        for(T *c : all)
            if(c->text() == text)
                return c;
        return nullptr;
    }

    // Sorted by position id, so that with all nine tiles present at(6) is the tile with id 6,
    // whatever order they were created in.
    static QList<LMCPrintTabImagePositionTile *> tilesOf(QWidget *w) {
        QList<LMCPrintTabImagePositionTile *> tiles = w->findChildren<LMCPrintTabImagePositionTile *>();
        std::sort(tiles.begin(), tiles.end(), [](auto *a, auto *b) { return a->getPosId() < b->getPosId(); });
        return tiles;
    }

    // Reads the state from the end of the style sheet, the only part in which a chosen tile
    // differs from a plain one, as tileLook checks.
    static bool grey(const QWidget *tile) { return tile->styleSheet().endsWith(";background: rgb(125,125,125);"); }

    // Returns a list, so that two grey tiles or none show up as a failure too.
    static QList<int> greyTiles(QWidget *w) {
        QList<int> ids;
        for(auto *t : tilesOf(w))
            if(grey(t))
                ids << t->getPosId();
        return ids;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // These names decide which file a QSettings without arguments uses. As the organization
        // name is empty, the domain takes its place, which gives lumento.org/Lumento.conf.
        QCoreApplication::setApplicationName("Lumento");
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setOrganizationDomain("lumento.org");
        // Must come before the first QSettings is made. Otherwise init would clear the settings of
        // the user who runs the test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tmp.path());
    }

    void init() { QSettings().clear(); }

    void firstUse() {
        // The fractions show that the paper size is cut and not rounded: 210.9 becomes 210.
        LMCPrintTabImageOptions tab(QSizeF(210.9, 297.2));
        QCOMPARE(tab.windowTitle(), QString("Image Settings"));
        QCOMPARE(tab.getImagePos(), 4);
        QVERIFY(tab.getFitImagePage());
        QVERIFY(!tab.getEnlargeSmall());
        QVERIFY(!tab.getScaleTo());
        QVERIFY(!tab.getNoScaling());
        QCOMPARE(tab.getScaleToSize(), QSizeF(210, 297));
        QCOMPARE(tab.getScaleToUnit(), 0);
        QCOMPARE(greyTiles(&tab), QList<int>{4});
        // nothing is written by looking
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    // Every choice comes back in a new tab, from the settings file of the application.
    void storedAndRestored() {
        {
            // This tab is gone at the end of the block, so the second one can only know the
            // choices from the stored settings.
            LMCPrintTabImageOptions tab(QSizeF(210, 297));
            QTest::mouseClick(tilesOf(&tab).at(6), Qt::LeftButton);
            child<QRadioButton>(&tab, "Scale to:")->setChecked(true);
            // The boxes come in order of creation: the first is the width, the second the height.
            const QList<QDoubleSpinBox *> boxes = tab.findChildren<QDoubleSpinBox *>();
            QCOMPARE(boxes.size(), 2);
            boxes.at(0)->setValue(12.75);
            boxes.at(1)->setValue(9.5);
            tab.findChild<QComboBox *>()->setCurrentIndex(1);
            child<QCheckBox>(&tab, "Keep ratio")->setChecked(true);
            tab.storeSettings();
        }
        const QString file = m_tmp.filePath("lumento.org/Lumento.conf");
        QVERIFY(QFile::exists(file));
        // Opened by path as an INI file, which shows that the settings landed in this very file.
        QSettings stored(file, QSettings::IniFormat);
        QCOMPARE(stored.allKeys().size(), 8);
        // Whole numbers are stored, cut and not rounded: 9.5 becomes 9, where rounding would give
        // 10.
        QCOMPARE(stored.value("printScaleToSize").toSize(), QSize(12, 9));

        LMCPrintTabImageOptions tab(QSizeF(210, 297));
        QCOMPARE(tab.getImagePos(), 6);
        QCOMPARE(greyTiles(&tab), QList<int>{6});
        QVERIFY(tab.getScaleTo());
        QVERIFY(!tab.getFitImagePage());
        QCOMPARE(tab.getScaleToSize(), QSizeF(12, 9));
        QCOMPARE(tab.getScaleToUnit(), 1);
        QVERIFY(tab.getKeepRatio());
        // Unit 1 is centimetres, so the stored 12 and 9 are divided by 2.54.
        QCOMPARE(tab.getScaleToSizeInches(), QSizeF(12 / 2.54, 9 / 2.54));
    }

    void inches_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QSizeF>("value");
        // All three rows describe the same 10 x 5 inches: 254 / 25.4, 25.4 / 2.54 and 10 / 1 each
        // give 10.
        QTest::newRow("millimetres") << 0 << QSizeF(254, 127);
        QTest::newRow("centimetres") << 1 << QSizeF(25.4, 12.7);
        QTest::newRow("inches") << 2 << QSizeF(10, 5);
    }
    void inches() {
        QFETCH(int, unit);
        QFETCH(QSizeF, value);
        LMCPrintTabImageOptions tab(QSizeF(210, 297));
        const QList<QDoubleSpinBox *> boxes = tab.findChildren<QDoubleSpinBox *>();
        boxes.at(0)->setValue(value.width());
        boxes.at(1)->setValue(value.height());
        // The unit is chosen after the numbers and must change only how they are read. If it
        // converted them, 25.4 typed under millimetres would become 2.54 centimetres, which is 1
        // inch and not 10.
        tab.findChild<QComboBox *>()->setCurrentIndex(unit);
        const QSizeF in = tab.getScaleToSizeInches();
        // The division leaves tiny floating-point errors, hence a tolerance and no exact
        // comparison.
        QVERIFY2(qAbs(in.width() - 10) < 1e-9 && qAbs(in.height() - 5) < 1e-9,
                 qPrintable(QString("%1 x %2").arg(in.width()).arg(in.height())));
    }

    void tileLook_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("edges");
        // Ids run row by row, 0 to 2 at the top and 6 to 8 at the bottom. Black lines mark only
        // the sides on the rim of the grid: id 6 is row 6 / 3 = 2, column 6 % 3 = 0, so it gets
        // bottom and left, while the centre gets none.
        QTest::newRow("top left") << 0 << ";border-top: 1px solid black;border-left: 1px solid black";
        QTest::newRow("top right") << 2 << ";border-top: 1px solid black;border-right: 1px solid black";
        QTest::newRow("centre") << 4 << "";
        QTest::newRow("right middle") << 5 << ";border-right: 1px solid black";
        QTest::newRow("bottom left") << 6 << ";border-bottom: 1px solid black;border-left: 1px solid black";
        QTest::newRow("bottom middle") << 7 << ";border-bottom: 1px solid black";
    }
    void tileLook() {
        QFETCH(int, id);
        QFETCH(QString, edges);
        LMCPrintTabImagePositionTile plain(id, false), chosen(id, true);
        QCOMPARE(plain.size(), QSize(40, 40));
        QCOMPARE(plain.styleSheet(), "border: 1px solid rgb(200,200,200)" + edges + ";background: white;");
        QCOMPARE(chosen.styleSheet(), "border: 1px solid rgb(200,200,200)" + edges + ";background: rgb(125,125,125);");
        QVERIFY(chosen.isSelected() && !plain.isSelected());
    }

    // One grey tile at a time; the pointer leaving keeps the chosen one grey.
    void tileClicks() {
        LMCPrintTabImageOptions tab(QSizeF(210, 297));
        const auto tiles = tilesOf(&tab);
        QCOMPARE(tiles.size(), 9);
        QSignalSpy spy(&tab, &LMCPrintTabImageOptions::notifyNewPosSelected);

        // The right button chooses a tile as well as the left one does.
        QTest::mouseClick(tiles.at(2), Qt::RightButton);
        QCOMPARE(greyTiles(&tab), QList<int>{2});
        QCOMPARE(tab.getImagePos(), 2);
        QTest::mouseClick(tiles.at(8), Qt::LeftButton);
        QCOMPARE(greyTiles(&tab), QList<int>{8});
        QCOMPARE(tab.getImagePos(), 8);
        // One signal for each of the two clicks so far.
        QCOMPARE(spy.count(), 2);

        // Sent directly, so the test does not depend on where the real pointer is. Both tiles get
        // it, as the chosen one must stay grey and the other white.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tiles.at(8), &leave);
        QApplication::sendEvent(tiles.at(2), &leave);
        QCOMPARE(greyTiles(&tab), QList<int>{8});
        QVERIFY(tiles.at(8)->isSelected() && !tiles.at(2)->isSelected());

        // the same tile again stays chosen
        QTest::mouseClick(tiles.at(8), Qt::LeftButton);
        QCOMPARE(greyTiles(&tab), QList<int>{8});
    }

    // Which radio button is on decides which of the dependent inputs can be used.
    void enabledStates_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<bool>("scaleInputs");
        QTest::newRow("no scaling") << "No scaling" << false << false;
        QTest::newRow("fit") << "Fit image to page" << true << false;
        QTest::newRow("scale to") << "Scale to:" << false << true;
    }
    void enabledStates() {
        QFETCH(QString, radio);
        QFETCH(bool, enlarge);
        QFETCH(bool, scaleInputs);
        // from each starting choice, stored beforehand
        for(const char *start : {"printNoScaling", "printFitImagePage", "printScaleTo"}) {
            // Just one of the three flags ends up true, as with the radio buttons they stand for.
            QSettings s;
            s.setValue("printNoScaling", false);
            s.setValue("printFitImagePage", false);
            s.setValue("printScaleTo", false);
            s.setValue(start, true);
            s.sync();
            LMCPrintTabImageOptions tab(QSizeF(210, 297));
            // In the pass where the stored choice is the wanted one, the button is already on and
            // stays on. The inputs must be right then too, not only after a change.
            child<QRadioButton>(&tab, radio)->click();
            QCOMPARE(tab.findChildren<QRadioButton *>().size(), 3);
            int checked = 0;
            for(auto *r : tab.findChildren<QRadioButton *>())
                checked += r->isChecked() ? 1 : 0;
            // Restoring the settings and clicking must together leave exactly one button on.
            QCOMPARE(checked, 1);
            QCOMPARE(child<QCheckBox>(&tab, "Enlarge smaller images")->isEnabled(), enlarge);
            QCOMPARE(child<QCheckBox>(&tab, "Keep ratio")->isEnabled(), scaleInputs);
            QCOMPARE(tab.findChild<QComboBox *>()->isEnabled(), scaleInputs);
            for(auto *box : tab.findChildren<QDoubleSpinBox *>())
                QCOMPARE(box->isEnabled(), scaleInputs);
        }
    }

    void numberBoxes() {
        LMCPrintTabImageOptions tab(QSizeF(210, 297));
        for(auto *box : tab.findChildren<QDoubleSpinBox *>()) {
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), 9999.0);
        }
        QCOMPARE(tab.findChild<QComboBox *>()->count(), 3);
        QCOMPARE(tab.findChild<QComboBox *>()->itemText(2), QString("Inches"));
    }

    // Where the image lands in the printable area, in printer pixels.
    void placement_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("dpm");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QRect>("expected");
        const QSize area(1000, 800);
        QTest::newRow("small, top left") << 0 << "fit" << area << QSize(200, 100) << 0 << 1200 << QRect(0, 0, 200, 100);
        // The free space is 1000 - 200 = 800 across and 800 - 100 = 700 down. The middle takes
        // half of each, 400 and 350; the right and bottom edges take all of it.
        QTest::newRow("small, centre") << 4 << "fit" << area << QSize(200, 100) << 0 << 1200 << QRect(400, 350, 200, 100);
        QTest::newRow("small, bottom right") << 8 << "fit" << area << QSize(200, 100) << 0 << 1200 << QRect(800, 700, 200, 100);
        QTest::newRow("small, top middle") << 1 << "fit" << area << QSize(200, 100) << 0 << 1200 << QRect(400, 0, 200, 100);
        QTest::newRow("small, left middle") << 3 << "fit" << area << QSize(200, 100) << 0 << 1200 << QRect(0, 350, 200, 100);
        // The smaller of the factors 1000 / 200 = 5 and 800 / 100 = 8 wins, so the image becomes
        // 1000 x 500 and (800 - 500) / 2 = 150 is left above it.
        QTest::newRow("small, enlarged") << 4 << "fit+enlarge" << area << QSize(200, 100) << 0 << 1200 << QRect(0, 150, 1000, 500);
        // The width asks for a quarter, giving 1000 x 250 and (800 - 250) / 2 = 275 above.
        QTest::newRow("wider than the area") << 4 << "fit" << area << QSize(4000, 1000) << 0 << 1200 << QRect(0, 275, 1000, 250);
        // The width would fit, but the height asks for half: 250 x 800, with (1000 - 250) / 2 =
        // 375 to the left.
        QTest::newRow("only taller than the area") << 4 << "fit" << area << QSize(500, 1600) << 0 << 1200 << QRect(375, 0, 250, 800);
        // 100 mm are 100 / 25.4 * 600 = 2362.2 pixels and 50 mm are 1181.1, both cut to whole
        // ones. The square image is stretched to 2:1 here.
        QTest::newRow("scale to 100 x 50 mm at 600 dpi") << 0 << "scale" << QSize(4960, 7016) << QSize(300, 300) << 0 << 600
                                                         << QRect(0, 0, 2362, 1181);
        // 11811 dots per metre are 300 dpi, so on a 600 dpi printer each side doubles to 6000 x
        // 4000. Centred, the image reaches beyond the area: (4000 - 6000) / 2 = -1000.
        QTest::newRow("no scaling, 300 dpi image on 600 dpi") << 4 << "none" << QSize(4000, 5000) << QSize(3000, 2000) << 11811
                                                              << 600 << QRect(-1000, 500, 6000, 4000);
        // An image resolution of 0 means unknown; one image pixel then becomes one printer pixel.
        QTest::newRow("no scaling without resolution") << 8 << "none" << area << QSize(300, 200) << 0 << 600
                                                       << QRect(700, 600, 300, 200);
        // halves truncate toward zero, also when the image is the larger
        QTest::newRow("cut alike on both sides") << 4 << "none" << QSize(1001, 100) << QSize(1004, 10) << 0 << 600
                                                 << QRect(-1, 45, 1004, 10);
    }
    void placement() {
        QFETCH(int, pos);
        QFETCH(QString, mode);
        QFETCH(QSize, area);
        QFETCH(QSize, image);
        QFETCH(int, dpm);
        QFETCH(int, resolution);
        QFETCH(QRect, expected);
        LMCPrintPlacement p;
        p.pos = pos;
        // Matches both "fit" and "fit+enlarge". The mode "none" leaves all three flags false,
        // which stands for no scaling.
        p.fitImagePage = mode.startsWith("fit");
        p.enlargeSmall = mode == "fit+enlarge";
        p.scaleTo = mode == "scale";
        p.scaleToSizeInches = QSizeF(100 / 25.4, 50 / 25.4);
        // In the last row (1001 - 1004) / 2 is -1.5 and has to become -1; rounding down would give
        // -2.
        QCOMPARE(p.target(area, image, dpm, dpm, resolution), expected);
    }
};

LUMENTO_TEST_MAIN(TestPrintTabImageOptions)
#include "tst_printtabimageoptions.moc"
