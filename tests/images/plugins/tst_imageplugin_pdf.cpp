/*
 * Runs a PDF image plug-in against documents that Ghostscript writes when the run starts. The
 * fixtures lie in one temporary folder; tests address a page as "N::PDF::" followed by the
 * document path, and compare sizes, colours, error texts and cache contents. Between the first and
 * last test the plug-in object is called directly, and it renders although its format is disabled;
 * those two tests go through the shared image handler, where the enabled state counts. Settings,
 * allocation limit and image cache are shared by the whole process, so tests put changed values
 * back or work on a copy under a path of their own.
 */
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_pdf.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared, after initTestCase, and a slot
// whose name ends in _data supplies the rows for the slot of the same name. The first test needs
// the plug-in still disabled, so the test that enables it stands last.
class TestImagePluginPDF : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Owned by the tests and separate from the instance that LMCImageHandler hands out in
    // enabledThroughTheHandler.
    std::unique_ptr<LMCImagePluginPDF> m_plugin;
    // red and green pages of 2 x 1 inch, then a blue page of 1 x 2 inch
    QString m_three;
    // The same three pages behind a user password. documentsThatDoNotOpen reaches the file by its
    // name in m_tmp.
    QString m_encrypted;
    // 200 x 100 inch, its upper left half left unpainted
    QString m_huge;

    // PostScript through Ghostscript's PDF writer; extra arguments go before the output.
    QString makePdf(const QString &name, const QByteArray &postscript, const QStringList &extra = {}) {
        // An empty result stands for each way this can fail: gs is not found, does not start, runs
        // over 30 seconds or exits with an error. Callers have to test for it before using the
        // path.
        const QString gs = QStandardPaths::findExecutable("gs");
        if(gs.isEmpty())
            return QString();
        const QString ps = lmcWriteTestFile(m_tmp, name + ".ps", postscript);
        const QString out = m_tmp.filePath(name);
        QProcess p;
        // Ghostscript works through its arguments from left to right, so the passwords in extra
        // have to be known before -o names the output and the script is run.
        p.start(gs, QStringList{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite"} + extra + QStringList{"-o", out, ps});
        if(!p.waitForFinished(30000) || p.exitCode() != 0)
            return QString();
        return out;
    }

    // The three small pages are filled edge to edge with one colour, so the middle pixel tells
    // which page was rendered, and smoothing at the borders cannot touch it.
    static QColor centre(const QImage &img) { return img.pixelColor(img.width() / 2, img.height() / 2); }

private Q_SLOTS:

    void initTestCase() {
        // Set before the first LMCConfigFiles::get() and before the plug-in is made, so that
        // nothing looks up its data folder without it.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        m_plugin = std::make_unique<LMCImagePluginPDF>();

        // PostScript measures in points of 1/72 inch, so 144 x 72 is 2 x 1 inch. Filling the clip
        // path paints the whole page, and showpage ends it.
        const QByteArray pages = "<< /PageSize [144 72] >> setpagedevice 1 0 0 setrgbcolor clippath fill showpage\n"
                                 "<< /PageSize [144 72] >> setpagedevice 0 1 0 setrgbcolor clippath fill showpage\n"
                                 "<< /PageSize [72 144] >> setpagedevice 0 0 1 setrgbcolor clippath fill showpage\n";
        // A failed check in initTestCase keeps Qt Test from running the tests at all, so they can
        // rely on the fixtures being there.
        m_three = makePdf("three.pdf", pages);
        QVERIFY2(!m_three.isEmpty(), "Ghostscript (gs) could not write the fixtures; scripts/install-deps.sh installs it");
        m_encrypted = makePdf("encrypted.pdf", pages, {"-sOwnerPassword=owner", "-sUserPassword=user"});
        QVERIFY(!m_encrypted.isEmpty());
        // 14400 / 72 = 200 inch. PostScript's origin is the lower left corner, so the triangle
        // (0,0), (14400,7200), (14400,0) covers the lower right half, and the diagonal rises from
        // bottom left to top right.
        m_huge = makePdf("huge.pdf", "<< /PageSize [14400 7200] >> setpagedevice 1 0.5 0 setrgbcolor "
                                     "0 0 moveto 14400 7200 lineto 14400 0 lineto closepath fill showpage\n");
        QVERIFY(!m_huge.isEmpty());
    }

    void formatTableAndDefaultDisabled() {
        QCOMPARE(m_plugin->formats().size(), 1);
        QCOMPARE(m_plugin->formats().value(54321).value(0), QStringList{"PDF: Adobe Portable Document Format"});
        QCOMPARE(m_plugin->formats().value(54321).value(1), QStringList{"pdf"});
        QCOMPARE(m_plugin->formats().value(54321).value(2).size(), 4);
        QCOMPARE(m_plugin->pluginId(), QString("pdf"));
        QCOMPARE(m_plugin->getCategory(), QString("document"));
        QCOMPARE(m_plugin->defaultDisabledFormats(), QSet<int>{54321});
        // no file in "imageplugins": off until the user turns it on
        QCOMPARE(m_plugin->disabledFormats(), QSet<int>{54321});
        QVERIFY(!m_plugin->hasEnabledSuffix("pdf", "pdf"));
        QVERIFY(!m_plugin->hasEnabledMimetype("application/pdf"));
        QVERIFY(m_plugin->writableFormats().isEmpty());
        QVERIFY(!m_plugin->writeImage(QImage(2, 2, QImage::Format_RGB32), m_tmp.filePath("out.pdf")));
        // Asking for the defaults must not write them out: a settings file created by the calls
        // above would show here.
        QVERIFY(!QFile::exists(m_plugin->settingsFile()));

        // the handler does not hand the document to a disabled plug-in
        LMCImageHandler &h = LMCImageHandler::get();
        // Available and enabled are separate states: the handler knows the plug-in, but its one
        // format is off.
        QVERIFY(h.isPluginAvailable("pdf"));
        QVERIFY(!h.isEnabled("PDF", 54321));
        QVERIFY(!LMCScriptsImages::get().isPDFDocument(m_three));
        QSize fullSize;
        QString err;
        QVERIFY(h.loadImage(m_three, QSize(), fullSize, err).isNull());
        // "QtPDF" and "page" occur in the plug-in's own messages, as in "Unable to read page 3".
        // An error without them shows that the plug-in was not asked.
        QVERIFY2(!err.contains("QtPDF") && !err.contains("page"), qPrintable(err));
    }

    // N counted from 0; a plain document path is the first page. loadSize gives the
    // size loadImage renders at: q/72 pixels per point, no screen in it.
    void pagePaths_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("size");
        // At the default quality of 150 the long side is 144 x 150 / 72 = 300 pixels and the short
        // one 72 x 150 / 72 = 150.
        QTest::newRow("plain path") << "" << QColor(Qt::red) << QSize(300, 150);
        QTest::newRow("page 0") << "0::PDF::" << QColor(Qt::red) << QSize(300, 150);
        QTest::newRow("page 1") << "1::PDF::" << QColor(Qt::green) << QSize(300, 150);
        QTest::newRow("page 2, upright") << "2::PDF::" << QColor(Qt::blue) << QSize(150, 300);
    }
    void pagePaths() {
        QFETCH(QString, prefix);
        QFETCH(QColor, colour);
        QFETCH(QSize, size);
        const QString path = prefix + m_three;
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(), fullSize, err);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(img.size(), size);
        QCOMPARE(fullSize, size);
        // The size given without rendering has to agree with the rendered image, or a caller would
        // lay out the page for the wrong size.
        QCOMPARE(m_plugin->loadSize(path), size);
        QCOMPARE(centre(img), colour);
        QVERIFY(!img.hasAlphaChannel());
    }

    // Both follow the document resolution as soon as it changes.
    void qualitySetting() {
        // pagePaths has already rendered page 2 of this document at 150, so an image kept from
        // then would show up here as 150 x 300.
        QVERIFY(LMCTestMirror::set("filetypes", "PDFQuality", "300"));
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage("2::PDF::" + m_three, QSize(), fullSize, err);
        const QSize measured = m_plugin->loadSize("2::PDF::" + m_three);
        // Put back before the comparisons: a failing QCOMPARE returns at once and would leave 300
        // in force for the tests that follow.
        QVERIFY(LMCTestMirror::set("filetypes", "PDFQuality", "150"));
        // The upright page is 72 x 144 points: 72 x 300 / 72 = 300 wide and 144 x 300 / 72 = 600
        // high.
        QCOMPARE(img.size(), QSize(300, 600));
        QCOMPARE(fullSize, QSize(300, 600));
        QCOMPARE(measured, QSize(300, 600));
    }

    // Fitted inside the request with the aspect ratio kept, smaller or larger (a page
    // renders at any size); the full size stays the page's.
    void requestedSizes_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("rendered");
        // The page is 300 x 150 at full size. Fitting it into 256 x 256 scales by 256 / 300, which
        // gives 256 x 128; fitting it into 600 x 600 doubles it to 600 x 300.
        QTest::newRow("smaller") << QSize(256, 256) << QSize(256, 128);
        QTest::newRow("larger, more detail") << QSize(600, 600) << QSize(600, 300);
    }
    void requestedSizes() {
        QFETCH(QSize, requested);
        QFETCH(QSize, rendered);
        // a copy of its own, so no earlier full render is found in the cache
        const QString doc = m_tmp.filePath(QString("fitted_%1.pdf").arg(requested.width()));
        QVERIFY(QFile::copy(m_three, doc));
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage("1::PDF::" + doc, requested, fullSize, err);
        QCOMPARE(img.size(), rendered);
        QCOMPARE(fullSize, QSize(300, 150));
        QCOMPARE(centre(img), QColor(Qt::green));
        QImage cached;
        // A fitted render must not be stored under the page's path, or a later request for the
        // full size would be answered with the small picture.
        QVERIFY(!LMCImageCache::get().getCachedImage("1::PDF::" + doc, QString(), cached));
    }

    void pagesThatDoNotExist_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("error");
        // Pages count from 0, so a document of three ends at page 2, and 3 is the first number
        // that fails.
        QTest::newRow("just past the end") << "3::PDF::" << "Unable to read page 3\n";
        QTest::newRow("far past the end") << "7::PDF::" << "Unable to read page 7\n";
        QTest::newRow("negative") << "-1::PDF::" << "Unable to read page -1\n";
    }
    void pagesThatDoNotExist() {
        QFETCH(QString, prefix);
        QFETCH(QString, error);
        QSize fullSize;
        // The text already in err has to survive: the plug-in appends its message and does not
        // overwrite what an earlier attempt left there.
        QString err = "earlier\n";
        // The plug-in also logs the message as a warning. ignoreMessage has to come before the
        // call, and the test fails if the announced warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(error.trimmed()));
        QVERIFY(m_plugin->loadImage(prefix + m_three, QSize(), fullSize, err).isNull());
        QCOMPARE(err, "earlier\n" + error);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to read page"));
        QVERIFY(!m_plugin->loadSize(prefix + m_three).isValid());
    }

    // Each page under its own path, so one page is never shown for another; a page
    // rendered again replaces its entry.
    void oneCacheEntryPerPage() {
        LMCImageCache &c = LMCImageCache::get();
        // Emptied first, so that totalCost below counts the pages of this test and nothing left by
        // earlier ones.
        c.resetData();
        const QString doc = m_tmp.filePath("cached.pdf");
        QVERIFY(QFile::copy(m_three, doc));
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        QSize fullSize;
        QString err;
        for(int page = 0; page < 3; ++page)
            QVERIFY(!m_plugin->loadImage(QString("%1::PDF::%2").arg(page).arg(doc), QSize(), fullSize, err).isNull());
        const int cost = c.totalCost();
        // Three entries, each with a cost of at least one.
        QVERIFY(cost >= 3);
        for(int page = 0; page < 3; ++page) {
            QImage cached;
            QVERIFY(c.getCachedImage(QString("%1::PDF::%2").arg(page).arg(doc), QString(), cached));
            QCOMPARE(centre(cached), colours.at(page));
        }
        QImage cached;
        // Pages are stored under the exact path they were asked with. The bare document path was
        // not loaded here, so it must find nothing, not even page 0.
        QVERIFY(!c.getCachedImage(doc, QString(), cached));
        QVERIFY(!m_plugin->loadImage("1::PDF::" + doc, QSize(), fullSize, err).isNull());
        // An unchanged total shows that the second render of page 1 took the place of the first
        // instead of being added to it.
        QCOMPARE(c.totalCost(), cost);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    // 30000 x 15000 pixels at 150 dpi; rendered within the allocation limit instead,
    // aspect kept, and the full size says what was rendered. What the page leaves
    // transparent comes out white.
    void hugePageIsBoundedByTheAllocationLimit() {
        // The limit is one value in megabytes for the whole process. It is restored before the
        // first check, because a failed check leaves the function.
        const int before = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(32);
        // Four bytes a pixel: 32 MB hold 8388608 pixels. For a page twice as wide as high that is
        // 4096 x 2048, hence the range of 4000 to 4096 for the width below.
        const qint64 maxPixels = 32LL * 1024 * 1024 / 4;
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(m_huge, QSize(), fullSize, err);
        const QSize measured = m_plugin->loadSize(m_huge);
        // a request far beyond the limit is held to it as well
        QSize fittedFull;
        const QImage asked = m_plugin->loadImage("0::PDF::" + m_huge, QSize(40000, 40000), fittedFull, err);
        QImageReader::setAllocationLimit(before);

        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(fullSize, img.size());
        QCOMPARE(measured, img.size());
        QVERIFY(qint64(img.width()) * img.height() <= maxPixels);
        QVERIFY(img.width() > 4000 && img.width() <= 4096);
        // Width and height are whole pixels, so the 2:1 ratio may be off by the rounding.
        QVERIFY(qAbs(img.width() - 2 * img.height()) <= 2);
        // A tenth in from the top left lies above the diagonal, where nothing was painted; ten
        // pixels in from the bottom right lies in the triangle. Its green of 0.5 becomes 128 of
        // 255.
        QCOMPARE(img.pixelColor(img.width() / 10, img.height() / 10), QColor(Qt::white));
        QCOMPARE(img.pixelColor(img.width() - 10, img.height() - 10), QColor(255, 128, 0));
        QCOMPARE(asked.size(), img.size());
        QCOMPARE(fittedFull, img.size());
    }

    // No password is asked for: the number stays, the reason is added in words.
    void documentsThatDoNotOpen_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        // The numbers are those of QPdfDocument::Error: 3 is FileNotFound, 4 InvalidFileFormat, 5
        // IncorrectPassword.
        QTest::newRow("encrypted") << "encrypted.pdf" << "Unable to load pdf using QtPDF: 5 (the document is encrypted and needs a password)\n";
        QTest::newRow("encrypted, a page") << "1::PDF::encrypted.pdf" << "Unable to load pdf using QtPDF: 5 (the document is encrypted and needs a password)\n";
        QTest::newRow("damaged") << "damaged.pdf" << "Unable to load pdf using QtPDF: 4 (not a valid PDF file)\n";
        QTest::newRow("missing") << "missing.pdf" << "Unable to load pdf using QtPDF: 3 (file not found)\n";
    }
    void documentsThatDoNotOpen() {
        QFETCH(QString, file);
        QFETCH(QString, error);
        // It begins like a PDF but holds no objects, so the parser has to reject it, not a look at
        // the first bytes.
        lmcWriteTestFile(m_tmp, "damaged.pdf", "%PDF-1.4\nnot really\n");
        // The rows carry bare file names, since m_tmp is not part of them. "::PDF::" is 7
        // characters long: for "1::PDF::encrypted.pdf" sep is 1, left(8) keeps "1::PDF::", and the
        // folder goes in front of mid(8), "encrypted.pdf". A negative sep means a plain name.
        const qsizetype sep = file.indexOf("::PDF::");
        const QString path = sep < 0 ? m_tmp.filePath(file) : file.left(sep + 7) + m_tmp.filePath(file.mid(sep + 7));
        QSize fullSize;
        QString err;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(error.trimmed()));
        QVERIFY(m_plugin->loadImage(path, QSize(), fullSize, err).isNull());
        QCOMPARE(err, error);
        // loadSize has no error argument and logs a fixed text, whatever the cause.
        QTest::ignoreMessage(QtWarningMsg, "Error occurred loading PDF");
        QVERIFY(!m_plugin->loadSize(path).isValid());
    }

    // Once enabled, pages reach the plug-in through the handler, and the image
    // services call the file a document by suffix or by content.
    void enabledThroughTheHandler() {
        LMCImageHandler &h = LMCImageHandler::get();
        LMCImagePlugin *pdf = h.plugin("pdf");
        QVERIFY(pdf);
        // Switched on at the instance the handler returned, as h.loadImage below has to find it
        // enabled.
        pdf->setFormatEnabled(54321, true);
        pdf->flushPendingSave();

        QSize fullSize;
        QString err;
        const QImage img = h.loadImage("2::PDF::" + m_three, QSize(), fullSize, err);
        QCOMPARE(centre(img), QColor(Qt::blue));
        QCOMPARE(h.getSize("2::PDF::" + m_three), img.size());

        const QString renamed = m_tmp.filePath("document.bin");
        QVERIFY(QFile::copy(m_three, renamed));
        LMCScriptsImages &s = LMCScriptsImages::get();
        QVERIFY(s.isPDFDocument(m_three));
        // No file of this name is ever made, so the answer comes from the suffix alone, in upper
        // case too. The renamed copy on the next line is the opposite case: ".bin" says nothing,
        // so the content decides.
        QVERIFY(s.isPDFDocument(m_tmp.filePath("UPPER.PDF")));
        QVERIFY(s.isPDFDocument(renamed));
        QVERIFY(!s.isPDFDocument(lmcWriteTestFile(m_tmp, "notes.txt", "plain text")));

        // Back to the default. The same file that was a document a moment ago no longer counts as
        // one, so the answer depends on the format being enabled.
        pdf->setFormatEnabled(54321, false);
        pdf->flushPendingSave();
        QVERIFY(!s.isPDFDocument(renamed));
    }
};

LUMENTO_TEST_MAIN(TestImagePluginPDF)

#include "tst_imageplugin_pdf.moc"
