/*
 * Tests printing from the output name and the placement arithmetic up to the whole dialog. The
 * page test computes a target rectangle, prints a solid red image to PDF, renders that file and
 * compares the red area with the target. The dialog tests call printFile, which blocks in a modal
 * dialog, so a repeating timer started in initTestCase finds the dialog and passes it to the
 * callback in m_onDialog. The counters, the callback and the settings are shared by the slots and
 * are reset by init before each one.
 */
#include "singletons/scripts/lmc_scriptsother.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_notifycpp.h"
#include "other/lmc_printplacement.h"
#include "other/lmc_printtabimageoptions.h"
#include "other/lmc_printtabimagepositiontile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Printing an image: pages are printed into PDF files and rendered back to see
// where the image landed; the print dialog is driven as a user would.
class TestScriptsOtherPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Print dialogs seen since init; each dialog counts once however many timer ticks it lives
    // through.
    int m_dialogs = 0;
    // Message boxes the timer had to close, for instance a question about overwriting a file.
    int m_unexpected = 0;
    QTimer m_watch;
    // Set by a test before printFile; when empty, the timer rejects the dialog so that the run
    // cannot hang.
    std::function<void(QPrintDialog *)> m_onDialog;

    QString file(const QString &name) const { return m_tmp.filePath(name); }

    // A dpm of 0 leaves the density QImage chose itself; otherwise it is set in dots per metre on
    // both axes.
    static QImage solid(QSize size, int dpm = 0) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::red);
        if(dpm > 0) {
            img.setDotsPerMeterX(dpm);
            img.setDotsPerMeterY(dpm);
        }
        return img;
    }

    // the red part of the first page, rendered at two pixels per point
    static QRect printedBox(const QString &pdf) {
        QPdfDocument doc;
        // A file that fails to load or has more or less than one page gives a null rectangle,
        // which then fails the comparison in the caller.
        if(doc.load(pdf) != QPdfDocument::Error::None || doc.pageCount() != 1)
            return QRect();
        const QImage page = doc.render(0, (doc.pagePointSize(0) * 2).toSize()).convertToFormat(QImage::Format_RGB32);
        QRect box;
        for(int y = 0; y < page.height(); ++y)
            for(int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The limits leave room for slightly changed colours, while pixels blended half
                // with the white paper at the edges are left out.
                if(c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    }

    // a rectangle in printer pixels of the printable area, in pixels of printedBox
    static QRect onRender(const QPrinter &printer, QRect target) {
        // Targets count from the corner of the printable area, but the render shows the whole
        // sheet, so the margins are added before scaling.
        const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
        // A point is 1/72 inch and is drawn as two pixels. At 1200 dpi the factor is 0.12, so 600
        // printer pixels become 72 rendered ones.
        const double k = 2.0 * 72.0 / printer.resolution();
        const QRectF r = QRectF(target.translated(paint.topLeft())).intersected(QRectF(printer.pageLayout().fullRectPixels(printer.resolution())));
        return QRect(qRound(r.x() * k), qRound(r.y() * k), qRound(r.width() * k), qRound(r.height() * k));
    }

    // Each edge may be off by two rendered pixels, which is one point, to absorb rounding and
    // smoothing.
    static bool near(QRect a, QRect b) {
        return qAbs(a.left() - b.left()) <= 2 && qAbs(a.top() - b.top()) <= 2 && qAbs(a.right() - b.right()) <= 2 &&
               qAbs(a.bottom() - b.bottom()) <= 2;
    }

    static QString text(QRect r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

    static LMCPrintTabImagePositionTile *tile(QWidget *w, int id) {
        for(auto *t : w->findChildren<LMCPrintTabImagePositionTile *>())
            if(t->getPosId() == id)
                return t;
        return nullptr;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", file("data").toUtf8());
        QVERIFY(LMCTestMirror::open(file("settings.db")));
        QCoreApplication::setApplicationName("Lumento");
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setOrganizationDomain("lumento.org");
        // With an empty organisation name a default QSettings uses the domain. Its native user
        // files are redirected into the temporary directory, because init clears the settings and
        // would otherwise wipe real ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, file("config"));

        // hands each print dialog to the test and closes any question it did not expect
        m_watch.setInterval(20);
        // The timer keeps firing inside the nested event loop of a modal dialog, which is the only
        // way to act while printFile is still waiting.
        connect(&m_watch, &QTimer::timeout, this, [this]() {
            QWidget *modal = QApplication::activeModalWidget();
            if(auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++m_unexpected;
                box->reject();
            } else if(auto *dialog = qobject_cast<QPrintDialog *>(modal); dialog != nullptr && dialog->isVisible()) {
                if(dialog->property("lmcSeen").toBool())
                    return;
                // Marked before the callback runs, since a click in it may open another event loop
                // in which the timer would hand over the same dialog again.
                dialog->setProperty("lmcSeen", true);
                ++m_dialogs;
                if(m_onDialog)
                    m_onDialog(dialog);
                else
                    dialog->reject();
            }
        });
        m_watch.start();
    }

    void init() {
        QSettings().clear();
        m_dialogs = 0;
        m_unexpected = 0;
        // The callbacks capture locals of their test by reference, so one left over would point to
        // variables that no longer exist.
        m_onDialog = nullptr;
    }

    void outputName_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up to the first dot") << "/p/q/photo.x.png" << "/p/q/photo";
        QTest::newRow("no dot: never the image itself") << "/p/q/photo" << "/p/q/photo.pdf";
        // What stands before the PDF or ARC marker is dropped, and the path of the containing file
        // is cut at its first dot, so doc.v2.pdf gives doc.
        QTest::newRow("document page") << "3::PDF::/p/doc.v2.pdf" << "/p/doc";
        QTest::newRow("archive member") << "in/a.png::ARC::/p/comic.cbz" << "/p/comic";
    }
    void outputName() {
        QFETCH(QString, image);
        QFETCH(QString, expected);
        QCOMPARE(LMCScriptsOther::printOutputFileName(image), expected);
    }

    // One page into a PDF file at the printer's resolution; the red image must cover
    // exactly the place the options give it.
    void printedPage_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("dpm");
        QTest::addColumn<int>("resolution");
        // An empty QSize marks the rows where the image is fitted and its size depends on the
        // paper.
        QTest::addColumn<QSize>("printedSize");
        QTest::newRow("small, top left") << 0 << "fit" << QSize(600, 300) << 0 << 1200 << QSize(600, 300);
        QTest::newRow("small, centre") << 4 << "fit" << QSize(600, 300) << 0 << 1200 << QSize(600, 300);
        QTest::newRow("small, bottom right") << 8 << "fit" << QSize(600, 300) << 0 << 1200 << QSize(600, 300);
        QTest::newRow("small, enlarged") << 4 << "fit+enlarge" << QSize(600, 300) << 0 << 1200 << QSize();
        // 12000 pixels at 1200 dpi are ten inches, wider than an upright A4 or Letter sheet, so
        // the image has to shrink.
        QTest::newRow("wider than the page") << 4 << "fit" << QSize(12000, 600) << 0 << 1200 << QSize();
        // 100 mm are 3.937 inches, times 600 gives 2362; 50 mm give 1181. The square image is
        // stretched, as this mode ignores its ratio.
        QTest::newRow("scale to 100 x 50 mm at 600 dpi") << 0 << "scale" << QSize(40, 40) << 0 << 600 << QSize(2362, 1181);
        // 11811 dots per metre are 300 dpi. On a 600 dpi printer each image pixel takes two, so
        // 300 x 150 becomes 600 x 300.
        QTest::newRow("no scaling at 11811 dots per metre") << 4 << "none" << QSize(300, 150) << 11811 << 600 << QSize(600, 300);
    }
    void printedPage() {
        QFETCH(int, pos);
        QFETCH(QString, mode);
        QFETCH(QSize, image);
        QFETCH(int, dpm);
        QFETCH(int, resolution);
        QFETCH(QSize, printedSize);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(resolution);
        const QString pdf = file(QString("page_%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
        printer.setOutputFileName(pdf);

        LMCPrintPlacement p;
        p.pos = pos;
        // The mode "fit+enlarge" turns on both flags, while "none" leaves fitting and scaling off.
        p.fitImagePage = mode.startsWith("fit");
        p.enlargeSmall = mode == "fit+enlarge";
        p.scaleTo = mode == "scale";
        p.scaleToSizeInches = QSizeF(100 / 25.4, 50 / 25.4);

        const QRect area = printer.pageLayout().paintRectPixels(resolution);
        const QRect target = p.target(QSize(area.width(), area.height()), image, dpm, dpm, resolution);
        if(printedSize.isValid())
            QCOMPARE(target.size(), printedSize);
        else // fitted: one side fills the area, the ratio stays
            QVERIFY2(target.width() == area.width() || target.height() == area.height(), qPrintable(text(target)));

        // The PDF must be complete when this returns, because it is read back while the printer
        // object still exists.
        QVERIFY(LMCScriptsOther::printImage(printer, solid(image, dpm), p));
        const QRect printed = printedBox(pdf);
        const QRect expected = onRender(printer, target);
        QVERIFY2(near(printed, expected), qPrintable(text(printed) + " expected " + text(expected)));
    }

    // Cancelling keeps the stored choices, whatever was clicked, and prints nothing.
    void cancelStoresNothing() {
        const QString img = lmcWriteTestFile(m_tmp, "cancel.png", lmcTestPng(60, 30, Qt::red));
        // A choice stored beforehand shows that the tab starts from the settings, and gives
        // cancelling something to preserve.
        QSettings().setValue("printImagePos", 2);
        bool sawTab = false;
        m_onDialog = [&sawTab](QPrintDialog *dialog) {
            auto *tab = dialog->findChild<LMCPrintTabImageOptions *>();
            sawTab = tab != nullptr && tab->getImagePos() == 2;
            if(tab) {
                // Changes both the position and the scaling mode, so that a tab saving on click
                // would be caught below.
                QTest::mouseClick(tile(tab, 0), Qt::LeftButton);
                for(auto *r : tab->findChildren<QRadioButton *>())
                    if(r->text() == "Scale to:")
                        r->click();
            }
            dialog->reject();
        };
        LMCScriptsOther::get().printFile(img);
        QCOMPARE(m_dialogs, 1);
        QVERIFY(sawTab);
        QSettings s;
        QCOMPARE(s.allKeys(), QStringList{"printImagePos"});
        QCOMPARE(s.value("printImagePos").toInt(), 2);
        // The output name is cut at the dot and gets no suffix, so cancel.png would have printed
        // to "cancel".
        QVERIFY(!QFile::exists(file("cancel")));
    }

    // The dialog is titled, carries the tab, prints beside the image and keeps the choices.
    void acceptPrintsBesideTheImage() {
        const QString img = lmcWriteTestFile(m_tmp, "photo.x.png", lmcTestPng(600, 300, Qt::red));
        QString title;
        QString tabTitle;
        m_onDialog = [&](QPrintDialog *dialog) {
            title = dialog->windowTitle();
            auto *tab = dialog->findChild<LMCPrintTabImageOptions *>();
            if(tab) {
                tabTitle = tab->windowTitle();
                QTest::mouseClick(tile(tab, 8), Qt::LeftButton);
            }
            // Only direct children are searched, to get the dialog's own buttons and not a box
            // nested deeper inside.
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
            if(buttons && buttons->button(QDialogButtonBox::Ok))
                buttons->button(QDialogButtonBox::Ok)->click();
            else
                dialog->reject();
        };
        LMCScriptsOther::get().printFile(img);
        QCOMPARE(m_dialogs, 1);
        QCOMPARE(m_unexpected, 0);
        QCOMPARE(title, QString("Print"));
        QCOMPARE(tabTitle, QString("Image Settings"));

        const QString pdf = file("photo");
        QVERIFY(QFile::exists(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(5), QByteArray("%PDF-"));

        QSettings s;
        // init cleared the settings, so these eight keys all come from accepting: the tab stores
        // its full set of choices, not just the changed one.
        QCOMPARE(s.allKeys().size(), 8);
        QCOMPARE(s.value("printImagePos").toInt(), 8);
        QVERIFY(s.value("printFitImagePage").toBool());

        // bottom right of the printable area, one image pixel per printer pixel
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        // Tile 8 puts the image flush with the right and bottom edges, so its corner is the area's
        // size minus 600 and 300.
        const QRect target(area.width() - 600, area.height() - 300, 600, 300);
        const QRect printed = printedBox(pdf);
        QVERIFY2(near(printed, onRender(printer, target)), qPrintable(text(printed)));
    }

    // What cannot be loaded is reported, and no dialog offers to print an empty page.
    void brokenImageOpensNoDialog() {
        // The PNG signature is intact but no image data follows, so the file looks like a PNG and
        // fails only on decoding.
        const QString img = lmcWriteTestFile(m_tmp, "broken.png", QByteArray("\x89PNG\r\n\x1a\n not an image", 22));
        // The spy has to be connected before printFile, as the message is sent during that call.
        QSignalSpy notes(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        LMCScriptsOther::get().printFile(img);
        QCOMPARE(m_dialogs, 0);
        QCOMPARE(notes.count(), 1);
        QVERIFY(!notes.at(0).at(0).toString().isEmpty());
        QVERIFY(notes.at(0).at(1).toString().contains("broken.png"));
        QVERIFY(!QFile::exists(file("broken")));
        QVERIFY(QSettings().allKeys().isEmpty());
    }
};

LUMENTO_TEST_MAIN(TestScriptsOtherPrint)
#include "tst_scriptsother_print.moc"
