/*
 * Tests the image plug-in built on Qt's readers and writers: its format table, full and fitted
 * loading, SVG, oversized and damaged files, orientation, colour profiles and writing. Tests
 * generate their pictures in m_tmp, pass them to the one shared m_plugin, and compare the image,
 * the reported full size, the error text and what LMCImageCache holds afterwards. The early order
 * matters: initTestCase notes whether Qt's image plug-ins are loaded before any picture is read or
 * written, and writableFormatsWithoutProbeFiles relies on that note. The reader's allocation limit
 * belongs to the whole process, so tests that vary it by row restore it before their checks.
 */
#include "../../helpers/lmc_testfiles.h"
#include "../lmc_testphotos.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/plugins/lmc_imageplugin_qt.h"
#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

// gzip, as .svgz files are packed
static QByteArray gzip(const QByteArray &data) {
    // Zeroed, so that zlib finds null allocator pointers and uses its own malloc and free.
    z_stream z{};
    // The fourth argument, 31, is the largest window of 15 bits plus 16, and the 16 makes zlib
    // write a gzip header and trailer instead of its own.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    // deflateBound has to follow deflateInit2, whose settings it takes into account. It gives the
    // largest size the output can reach, so a single deflate call with Z_FINISH is enough and no
    // loop is needed.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + 64, '\0');
    // zlib declares the input pointer without const but does not write through it, so the cast
    // leaves data unchanged.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from its upper bound to the bytes really written. The tail of zeros would
    // otherwise end up in the test file.
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// whether one of Qt's image format plug-ins is mapped into this process
static bool qtImagePluginLoaded() {
    // Linux lists the libraries mapped into a process here, and Qt keeps these plug-ins in a
    // folder named imageformats. Where the list cannot be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Slots run in the order they are declared, with initTestCase first; a slot ending in _data
// supplies the rows of its namesake.
class TestImagePluginQt : public QObject {
    Q_OBJECT

    bool m_pluginsBeforeAsking = true;

    QTemporaryDir m_tmp;
    // Becomes TMPDIR in initTestCase. m_tmp is created before that and lies outside it, so
    // anything found in this folder was put there by code using the temporary folder.
    QTemporaryDir m_sharedTemp;
    // Made in initTestCase and not earlier, because the plug-in check has to run once before it
    // exists and once right after.
    std::unique_ptr<LMCImagePluginQt> m_plugin;

    // Draws a blue picture whose top left quarter is red, and saves it. A null format lets Qt
    // choose by the suffix of the name.
    QString fixture(const QString &name, QSize size, const char *format = nullptr) {
        QImage img(size, QImage::Format_RGB32);
        QPainter p(&img);
        p.fillRect(img.rect(), QColor(30, 120, 200));
        p.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), QColor(220, 60, 40));
        // The painter has to let go of the image before it is saved.
        p.end();
        const QString path = m_tmp.filePath(name);
        img.save(path, format);
        return path;
    }
    QString textFile(const QString &name, const QByteArray &content) { return lmcWriteTestFile(m_tmp, name, content); }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        // the write probe must leave the shared temporary folder alone
        qputenv("TMPDIR", m_sharedTemp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // Were a plug-in mapped already, the note taken after construction would say nothing about
        // the constructor.
        QVERIFY(!qtImagePluginLoaded());
        m_plugin = std::make_unique<LMCImagePluginQt>();
        m_pluginsBeforeAsking = qtImagePluginLoaded();
    }

    void formatTable() {
        QCOMPARE(m_plugin->formats().size(), 45);
        QCOMPARE(m_plugin->defaultDisabledFormats(), QSet<int>({13245}));
        QCOMPARE(m_plugin->disabledFormats(), QSet<int>({13245}));
        QCOMPARE(m_plugin->pluginId(), QString("qt"));
        QCOMPARE(m_plugin->mimetypeToFormat().value("image/svg+xml"), 26112);
        QCOMPARE(m_plugin->suffixToFormat().value("jpg"), 11485);
        QVERIFY(!m_plugin->hasEnabledSuffix("jp2", "jp2"));
    }

    void writableFormatsWithoutProbeFiles() {
        // the start makes the plug-in, and asks Qt what it writes only when needed
        QVERIFY(!m_pluginsBeforeAsking);
        const QSet<int> w = m_plugin->writableFormats();
        // The call above is what loads Qt's plug-ins. Seeing true here also shows that the check
        // can detect them, which gives the earlier false its meaning.
        QVERIFY(qtImagePluginLoaded());
        QVERIFY(w.contains(46215)); // png
        QVERIFY(w.contains(11485)); // jpeg
        QVERIFY(w.contains(45621)); // bmp
        QVERIFY(!w.contains(26112)); // svg is read only
        QVERIFY(!w.contains(13245)); // disabled at start
        QVERIFY(m_plugin->writableSuffixes().contains("jpg"));
        QVERIFY2(QDir(m_sharedTemp.path()).isEmpty(), "the probe created files in the temporary folder");
    }

    void fullLoadIsCachedFittedLoadIsNot() {
        const QString full = fixture("full.png", {400, 300});
        QSize fullSize;
        QString err;
        QImage img = m_plugin->loadImage(full, QSize(), fullSize, err);
        QCOMPARE(img.size(), QSize(400, 300));
        QCOMPARE(fullSize, QSize(400, 300));
        QVERIFY(err.isEmpty());
        // kept under the choice for the file (none), the key the handler asks with
        QImage cached;
        // The empty string is the choice of plug-in for this file. An image stored under another
        // choice would not be found, and the file would be decoded again.
        QVERIFY(LMCImageCache::get().getCachedImage(full, QString(), cached));
        QCOMPARE(cached.size(), QSize(400, 300));

        const QString fitted = fixture("fitted.jpg", {400, 300});
        img = m_plugin->loadImage(fitted, QSize(100, 100), fullSize, err);
        // 400 x 300 fitted into 100 x 100 is scaled by a quarter, to 100 x 75. The full size still
        // reports the file's own 400 x 300.
        QCOMPARE(img.size(), QSize(100, 75));
        QCOMPARE(fullSize, QSize(400, 300));
        // Stored under the plain path, the small version would later be taken for the whole
        // picture.
        QVERIFY(!LMCImageCache::get().getCachedImage(fitted, QString(), cached));
    }

    // The bounded limit that the program sets stays in force after a decode.
    void allocationLimitIsLeftAlone() {
        // In megabytes. It is not put back, so 2048 stays in force for the tests after this one,
        // apart from those that set their own limit for a while.
        QImageReader::setAllocationLimit(2048);
        QSize fullSize;
        QString err;
        QVERIFY(!m_plugin->loadImage(fixture("limit.png", {64, 64}), QSize(), fullSize, err).isNull());
        QCOMPARE(QImageReader::allocationLimit(), 2048);
    }

    // Refused by the header before the decoder allocates or works through what the
    // file claims, at any requested size.
    void allocationLimitRefusesByTheHeader_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limitMB");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("refusal");
        // At four bytes a pixel, 100000 x 100000 needs 40 billion bytes, about 38000 MB.
        const QString forged = "Image too large: 100000 x 100000 pixels exceed the memory limit of 2048 MB\n";
        QTest::newRow("forged header, whole") << "forged" << 2048 << QSize() << forged;
        QTest::newRow("forged header, at the shown size") << "forged" << 2048 << QSize(1920, 1080) << forged;
        // For QImageReader a limit of 0 means no limit, so there is nothing to refuse by, and the
        // decoder meets the forged file itself.
        QTest::newRow("forged header, no limit set") << "forged" << 0 << QSize(1920, 1080) << QString();
        // 4000 x 3000 x 4 bytes are 48 million, about 46 MB: above 16 and below 64. Asking for 400
        // x 300 does not help in the next row, since the size in the file is what counts.
        QTest::newRow("real image above the limit") << "real" << 16 << QSize() << "Image too large: 4000 x 3000 pixels exceed the memory limit of 16 MB\n";
        QTest::newRow("real image above the limit, asked smaller") << "real" << 16 << QSize(400, 300) << "Image too large: 4000 x 3000 pixels exceed the memory limit of 16 MB\n";
        QTest::newRow("real image within the limit, asked smaller") << "real" << 64 << QSize(400, 300) << QString();
        // decoded at eight bytes a pixel, not four
        QTest::newRow("16-bit header") << "deep" << 1024 << QSize(1920, 1080)
                                       << "Image too large: 12000 x 12000 pixels exceed the memory limit of 1024 MB\n";
    }
    void allocationLimitRefusesByTheHeader() {
        QFETCH(QString, name);
        QFETCH(int, limitMB);
        QFETCH(QSize, requested);
        QFETCH(QString, refusal);
        // The deep file shows why the pixel depth matters: 12000 x 12000 at four bytes is about
        // 549 MB and would pass the limit of 1024, while at the eight bytes of 16-bit channels it
        // is about 1099 MB and must be refused.
        const QString path = name == "forged" ? textFile("forged.png", lmcTestForgedPng(100000, 100000))
                             : name == "deep" ? textFile("deep.png", lmcTestForgedPng(12000, 12000, 16))
                                              : fixture("real.png", {4000, 3000});
        const int before = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(limitMB);
        // The refusal is logged as well as returned. The expected warning has to be announced
        // before the load, and the test fails if it does not come.
        if(!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal.trimmed()));
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        // Restored ahead of the checks, which leave the function when they fail.
        QImageReader::setAllocationLimit(before);
        if(!refusal.isEmpty()) {
            QVERIFY(img.isNull());
            QCOMPARE(err, refusal);
        } else if(name == "real") {
            // 4000 x 3000 and 400 x 300 have the same ratio, so the fitted image fills the request
            // exactly.
            QCOMPARE(img.size(), requested);
            QVERIFY(err.isEmpty());
        } else {
            // without a limit the decoder's own checks end it; no refusal of ours
            QVERIFY(!err.startsWith("Image too large"));
        }
    }

    // The reader's own turning would drop the colour space, and with it the profile.
    void rotatedPhotoKeepsItsProfile() {
        const QColor adobe(200, 100, 50);
        // Orientation 6 in EXIF means that the stored picture is shown turned 90 degrees
        // clockwise, so 400 x 300 as stored becomes 300 x 400.
        const QString path = textFile("turned.jpg", lmcTestTaggedJpeg(400, 300, adobe, 6, QColorSpace(QColorSpace::AdobeRgb)));
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(), fullSize, err);
        QCOMPARE(fullSize, QSize(300, 400));
        QCOMPARE(img.size(), QSize(300, 400));
        // the stored top-left quarter is top right once upright
        QVERIFY(qRed(img.pixel(250, 50)) > 200 && qGreen(img.pixel(250, 50)) < 60);
        // Qt itself converts one pixel from Adobe RGB to sRGB to get the wanted colour. Had the
        // plug-in lost the profile while turning, the pixel would keep values near 200, 100, 50
        // and miss it.
        QImage expected(1, 1, QImage::Format_RGB32);
        expected.fill(adobe);
        expected.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        const QColor want = expected.convertedToColorSpace(QColorSpace(QColorSpace::SRgb)).pixelColor(0, 0);
        // Low on the left, well outside the marked quarter, which covers x from 150 and y up to
        // 200 once the picture is upright.
        const QColor got = img.pixelColor(50, 300);
        // JPEG is lossy, so each channel may be off by up to 6.
        QVERIFY2(qAbs(got.red() - want.red()) <= 6 && qAbs(got.green() - want.green()) <= 6 && qAbs(got.blue() - want.blue()) <= 6,
                 qPrintable(QString("got %1, want %2").arg(got.name(), want.name())));
    }

    void fittingEnlargesToo() {
        const QString small = fixture("small.png", {200, 100});
        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(small, QSize(512, 512), fullSize, err);
        // 512 / 200 = 2.56 is the smaller of the two factors, and 100 x 2.56 = 256.
        QCOMPARE(img.size(), QSize(512, 256));
        QCOMPARE(fullSize, QSize(200, 100));
    }

    // a one-bit picture whose two colours are neither black nor white, fitted both ways
    void oneBitImageKeepsItsColours_data() {
        QTest::addColumn<QSize>("requested");
        // Each request keeps the picture's ratio of 10:1, so no row depends on how a side is
        // rounded.
        QTest::newRow("smaller") << QSize(100, 10);
        QTest::newRow("larger") << QSize(4000, 400);
        QTest::newRow("full") << QSize();
    }
    void oneBitImageKeepsItsColours() {
        QFETCH(QSize, requested);
        QImage mono(2000, 200, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 192, 0), qRgb(200, 40, 40)});
        // Each pixel takes index 0, the green entry. A path that treats the bits as black and
        // white, or drops the colour table while scaling, would return another colour.
        mono.fill(0);
        const QString path = m_tmp.filePath("onebit.png");
        QVERIFY(mono.save(path));
        // Makes sure the PNG really is read as one bit a pixel; otherwise the test would pass
        // without touching the case it is meant for.
        QCOMPARE(QImageReader(path).imageFormat(), QImage::Format_Mono);

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(fullSize, QSize(2000, 200));
        const QPoint centre(img.width() / 2, img.height() / 2);
        QCOMPARE(QColor(img.pixel(centre)), QColor(0, 192, 0));
    }

    void svgRendering_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expectedFull");
        QTest::addColumn<QSize>("expectedImage");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("limitMB");
        const QByteArray nosize = "<svg xmlns='http://www.w3.org/2000/svg'><circle cx='100' cy='100' r='50'/></svg>";
        const QByteArray sized = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'><rect width='64' height='32' fill='red'/></svg>";
        // arg() replaces every occurrence of the lowest marker, so w fills both places of %1 and h
        // both of %2, and the red rectangle covers the whole claimed area.
        auto claiming = [](int w, int h) {
            return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'><rect width='%1' height='%2' fill='red'/></svg>")
                .arg(w)
                .arg(h)
                .toUtf8();
        };
        // The pixel format tells two ways through the plug-in apart: rows without a requested size
        // expect premultiplied pixels, rows with one plain ARGB32.
        const int premultiplied = int(QImage::Format_ARGB32_Premultiplied), plain = int(QImage::Format_ARGB32);
        // Qt gives a drawing without width, height and view box 100 x 100
        QTest::newRow("no size, natural") << nosize << QSize() << QSize(100, 100) << QSize(100, 100) << premultiplied << 0;
        // The square of 100 x 100 is held by the lower side of the request, so it becomes 50 x 50.
        QTest::newRow("no size, fitted") << nosize << QSize(100, 50) << QSize(100, 100) << QSize(50, 50) << plain << 0;
        QTest::newRow("sized, enlarged") << sized << QSize(128, 128) << QSize(64, 32) << QSize(128, 64) << plain << 0;
        QTest::newRow("compressed") << gzip(sized) << QSize() << QSize(64, 32) << QSize(64, 32) << premultiplied << 0;
        // a few bytes may claim any size: never beyond the largest texture, nor the limit
        const int side = LMCImageLimits::textureSide();
        // The longer side is cut to the texture side and the other scaled along. With a side of
        // 16384 the height would be 20 x 16384 / 40000 = 8.19, so 8; qMax keeps a very flat
        // drawing at one pixel or more. The full size still reports the claim.
        QTest::newRow("claim beyond the texture side") << claiming(40000, 20) << QSize() << QSize(40000, 20)
                                                       << QSize(side, qMax(1, int(20.0 * side / 40000))) << premultiplied << 0;
        // 16 MB at four bytes a pixel are 4194304 pixels, which is 2048 x 2048 for a square.
        QTest::newRow("claim beyond the limit") << claiming(100000, 100000) << QSize() << QSize(100000, 100000) << QSize(2048, 2048)
                                                << premultiplied << 16;
        // A request of 50000 x 50000 lies below the claimed size but far above the limit, so it
        // ends at the same 2048 x 2048.
        QTest::newRow("claim beyond the limit, asked larger") << claiming(100000, 100000) << QSize(50000, 50000) << QSize(100000, 100000)
                                                              << QSize(2048, 2048) << plain << 16;
    }
    void svgRendering() {
        QFETCH(QByteArray, svg);
        QFETCH(QSize, requested);
        QFETCH(QSize, expectedFull);
        QFETCH(QSize, expectedImage);
        QFETCH(int, format);
        QFETCH(int, limitMB);
        // The row's name goes into the file name, giving each row its own file. The compressed row
        // is gzip data under the suffix .svg as well, so its packing has to be recognised by
        // content.
        const QString path = textFile(QString("img%1.svg").arg(QTest::currentDataTag()).replace(' ', '_').replace(',', '_'), svg);
        QSize fullSize;
        QString err;
        const int before = QImageReader::allocationLimit();
        // Here 0 means that the limit in force stays as it is; it is not passed on, since the
        // reader would take it as no limit.
        if(limitMB > 0)
            QImageReader::setAllocationLimit(limitMB);
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QImageReader::setAllocationLimit(before);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(fullSize, expectedFull);
        // Measured after the limit is back. loadSize gives the size the drawing claims, also where
        // the rendered image had to be smaller.
        QCOMPARE(m_plugin->loadSize(path), expectedFull);
        QCOMPARE(img.size(), expectedImage);
        QCOMPARE(int(img.format()), format);
        QImage cached;
        // Drawings stay out of the cache at any size, the natural one included, unlike the PNG in
        // fullLoadIsCachedFittedLoadIsNot.
        QVERIFY(!LMCImageCache::get().getCachedImage(path, QString(), cached));
    }

    void failures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("invalid svg") << "bad.svg" << QByteArray("<svg") << "Error: invalid svg file\n";
        // an empty screen at "100%" would say nothing
        QTest::newRow("svg that draws nothing") << "empty.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><g/></svg>")
                                                << "The SVG draws nothing\n";
        // A gzip header takes the first 10 bytes, so a cut at 20 leaves it whole and breaks the
        // packed data behind it.
        QTest::newRow("svgz, damaged") << "cut.svgz" << gzip("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'/>").left(20)
                                       << "The compressed SVG is damaged\n";
        // 65 << 20 is 65 MB of spaces, just over the bound. They pack into a small file, so the
        // size on disk gives no warning, and the unpacking itself has to stop.
        QTest::newRow("svgz unpacking beyond 64 MB") << "bomb.svgz"
                                                     << gzip("<svg xmlns='http://www.w3.org/2000/svg'><!--" + QByteArray(65 << 20, ' ') + "--></svg>")
                                                     << "The compressed SVG unpacks to more than 64 MB\n";
        QTest::newRow("text as png") << "text.png" << QByteArray("not an image at all") << "image reader and QImage unable to read image\n";
    }
    void failures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QSize fullSize;
        // Starts with a message so that the comparison shows the new one added behind it.
        QString err = "earlier\n";
        const QImage img = m_plugin->loadImage(textFile(name, content), QSize(), fullSize, err);
        QVERIFY(img.isNull());
        QCOMPARE(err, "earlier\n" + error);
    }

    // A JPEG cut short still decodes, the rest grey: the picture says it is partial,
    // also from the cache and scaled. Data after the end marker (a motion photo's
    // video) is no cut, and a file's own text under the key counts for nothing.
    void partialJpeg_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("partial");
        QTest::newRow("whole") << "whole" << QSize() << false;
        QTest::newRow("cut in half") << "cut" << QSize() << true;
        // Scaling makes a new image, and the mark has to be carried over to it.
        QTest::newRow("cut in half, asked smaller") << "cut" << QSize(200, 150) << true;
        QTest::newRow("progressive, cut") << "progressive" << QSize() << true;
        // The picture's end marker no longer stands at the end of the file, so looking at the last
        // bytes alone would call this one cut.
        QTest::newRow("video appended") << "appended" << QSize() << false;
        QTest::newRow("cut inside a segment") << "header" << QSize() << true;
        QTest::newRow("PNG claiming to be partial") << "claim" << QSize() << false;
    }
    void partialJpeg() {
        QFETCH(QString, kind);
        QFETCH(QSize, requested);
        QFETCH(bool, partial);
        QImage img(400, 300, QImage::Format_RGB32);
        // A busy pattern compresses badly and gives a long scan, so half the file's length falls
        // well behind the header.
        for(int y = 0; y < img.height(); ++y)
            for(int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QByteArray data;
        {
            // The buffer writes straight into data. The block ends its life before data is
            // shortened or extended below.
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            if(kind == "claim") {
                QImage claiming = img;
                // PNG stores image text, so the key comes back with the picture when it is loaded.
                claiming.setText("LumentoPartial", "forged");
                QVERIFY(claiming.save(&buffer, "PNG"));
            } else {
                QImageWriter writer(&buffer, "jpeg");
                // A progressive JPEG sends the whole picture in several passes. Cut in half it
                // lacks detail rather than its lower rows, and has to be reported as partial all
                // the same.
                writer.setProgressiveScanWrite(kind == "progressive");
                QVERIFY(writer.write(img));
            }
        }
        // The appended kind ends with the opening bytes of another JPEG, so a new start behind the
        // end marker must not count as an unfinished picture. The header kind keeps 30 bytes, too
        // few to reach any pixels.
        if(kind == "cut" || kind == "progressive")
            data.truncate(data.size() / 2);
        else if(kind == "appended")
            data += QByteArray(5000, '\x42') + QByteArray("\xff\xd8\xff", 3);
        else if(kind == "header")
            data.truncate(30);
        // The requested width keeps rows of one kind apart: an invalid QSize has width -1, so the
        // cut file is written once with -1 and once with 200 in its name.
        const QString path = textFile(QStringLiteral("partial-%1-%2.%3").arg(kind).arg(requested.width()).arg(kind == "claim" ? "png" : "jpg"), data);
        QSize fullSize;
        QString err;
        const QImage out = m_plugin->loadImage(path, requested, fullSize, err);
        if(kind == "header") {
            // nothing to show of a picture whose header is cut: a failure, not a part
            QVERIFY(out.isNull());
            return;
        }
        QVERIFY2(!out.isNull(), qPrintable(err));
        // isEmpty() is true for the invalid QSize() of the full rows, which then expect the
        // picture's own size.
        QCOMPARE(out.size(), requested.isEmpty() ? QSize(400, 300) : requested);
        QCOMPARE(LMCImagePlugin::partialReason(out).isEmpty(), !partial);
        if(partial)
            QCOMPARE(LMCImagePlugin::partialReason(out), QString("The file is incomplete: the rest of the picture is missing"));
        QImage cached;
        // Fitted images are not cached, so there is no entry to look at.
        if(!requested.isEmpty())
            return;
        QVERIFY(LMCImageCache::get().getCachedImage(path, QString(), cached));
        // The reason has to travel with the cached image, or a second view of a cut file would
        // pass for whole.
        QCOMPARE(LMCImagePlugin::partialReason(cached).isEmpty(), !partial);
    }

    // No JPEG XL reader exists here: a readable file named .jxl is measured but,
    // as for a real one, not decoded by the reader.
    void jxlIsNotReadByTheReader() {
        const QString png = fixture("disguised.png", {40, 30});
        const QString jxl = m_tmp.filePath("disguised.jxl");
        // The content is a PNG, which Qt reads without trouble, so a null image below can only
        // come from the name.
        QVERIFY(QFile::copy(png, jxl));
        QSize fullSize;
        QString err;
        QVERIFY(m_plugin->loadImage(jxl, QSize(), fullSize, err).isNull());
        // The full size is filled in although no image is returned.
        QCOMPARE(fullSize, QSize(40, 30));
        QVERIFY(err.endsWith('\n'));
    }

    void loadSizeReadsTheHeaderOnly() {
        // a JPEG cut off after its header: the size is known, the pixels are not
        const QString whole = fixture("cut.jpg", {640, 480});
        QFile f(whole);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. The 700 bytes
        // left are then the file's own beginning.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.resize(700);
        f.close();
        QCOMPARE(m_plugin->loadSize(whole), QSize(640, 480));

        // QSize(-1, -1) equals a default QSize, the invalid size that stands for unknown.
        QCOMPARE(m_plugin->loadSize(textFile("noise.png", "nothing")), QSize(-1, -1));
        QCOMPARE(m_plugin->loadSize(textFile("s.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'/>")), QSize(20, 10));
    }

    void exifRotationSwapsTheSize() {
        QImage img(300, 100, QImage::Format_RGB32);
        img.fill(Qt::green);
        const QString path = m_tmp.filePath("rotated.jpg");
        QImageWriter w(path);
        // Without this option the file would carry no orientation, and the swapped sizes below
        // could not be expected.
        if(!w.supportsOption(QImageIOHandler::ImageTransformation))
            QSKIP("this JPEG writer stores no orientation");
        // The writer stores the turn as a tag. The pixels stay 300 x 100 in the file, and a reader
        // that ignores the tag would report that size.
        w.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(w.write(img));

        QCOMPARE(m_plugin->loadSize(path), QSize(100, 300));
        QSize fullSize;
        QString err;
        const QImage fitted = m_plugin->loadImage(path, QSize(50, 50), fullSize, err);
        QCOMPARE(fullSize, QSize(100, 300));
        // 100 x 300 fits into 50 x 50 by its height, at a sixth, so the width is about 16.7. The
        // check leaves its rounding open and fixes only the height.
        QVERIFY(fitted.width() <= 50 && fitted.height() <= 50);
        QCOMPARE(fitted.height(), 50);
    }

    void writeImage() {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QVERIFY(m_plugin->writeImage(img, m_tmp.filePath("out.png")));
        // Read back by QImage and not by the plug-in, so the result does not depend on its own
        // reader.
        QCOMPARE(QImage(m_tmp.filePath("out.png")).size(), QSize(8, 8));
        // SVG can be read but not written. The refusal also has to come before a file is created,
        // as an empty out.svg would be left behind otherwise.
        QVERIFY(!m_plugin->writeImage(img, m_tmp.filePath("out.svg")));
        QVERIFY(!QFile::exists(m_tmp.filePath("out.svg")));
    }
};

LUMENTO_TEST_MAIN(TestImagePluginQt)
#include "tst_imageplugin_qt.moc"
