/*
 * Feeds SVG files that name a green picture on disk to the routes by which an image is loaded, and
 * looks for green in what comes back. The drawing itself is a blue square: green pixels mean that
 * another file was read, while a blue centre means that the drawing came through. A result without
 * green is not enough, since an empty image has none, so the two checks are used together. The
 * later tests call the sanitising step directly, to see what it keeps, what it removes and how
 * many bytes it measures.
 */
#include "../helpers/lmc_backendsingletons.h"
#include "../helpers/lmc_onecolourpng.h"
#include "../helpers/lmc_testfiles.h"
#include "../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "images/lmc_svgsafe.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "../helpers/lmc_testmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <zlib.h>

// An SVG draws from nothing but itself: the pictures and style sheets it names on
// disk, by path, relative path or file: address, are never read, whichever plug-in or
// provider gets the file, well-formed or not, and under any name.

namespace {

// the colour of the user's other picture, and of the drawing itself
const QColor kSecret(0, 255, 0);
const QColor kDrawing(0, 0, 255);

// One deflate call with Z_FINISH must take the whole input, so the output buffer is sized for the
// worst case first. compressBound reckons with the zlib wrapper; the 64 extra bytes leave room for
// gzip's longer header and trailer, 18 bytes against 6.
QByteArray gzip(const QByteArray &text) {
    QByteArray out(int(compressBound(uLong(text.size()))) + 64, '\0');
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper, which is what an svgz file
    // has.
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// 100 x 100: the drawing's blue square, then what the markup adds over all of it
QByteArray svg(const QByteArray &inside, const QByteArray &before = QByteArray()) {
    // What is passed as before comes ahead of the root element, where a style sheet instruction
    // belongs. What is passed as inside follows the blue square and is therefore painted over it.
    return before + "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\">"
                    "<rect width=\"100\" height=\"100\" fill=\"#0000ff\"/>" +
           inside + "</svg>";
}

QByteArray picture(const QByteArray &href) {
    return "<image x=\"0\" y=\"0\" width=\"100\" height=\"100\" xlink:href=\"" + href + "\"/>";
}

// pixels of the other picture's green
int secretPixels(QImage img) {
    if(img.isNull())
        return 0;
    img = img.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for(int y = 0; y < img.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        // Each pixel that meets all four limits adds 1. They admit shades near (0, 255, 0), so
        // that scaled or converted pixels count, while the blue (0, 0, 255) is far outside.
        for(int x = 0; x < img.width(); ++x)
            n += qAlpha(row[x]) > 200 && qRed(row[x]) < 40 && qGreen(row[x]) > 215 && qBlue(row[x]) < 40;
    }
    return n;
}

// Compares the middle pixel exactly. A picture drawn over the square would cover that point too,
// so this fails both for a missing drawing and for one painted over.
bool showsDrawing(const QImage &img) {
    return !img.isNull() && img.pixelColor(img.width() / 2, img.height() / 2).toRgb() == kDrawing;
}

} // namespace

class TestSvgReferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Gives each row a folder of its own, so that neither the image cache nor the thumbnail cache
    // can answer with the result of an earlier row.
    int m_files = 0;

    QString files() const { return m_tmp.filePath("files"); }
    QString secret() const { return files() + "/secret.png"; }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // thumbnails of files in the temporary folder are not kept
        QDir().mkpath(m_tmp.filePath("t"));
        // m_tmp was made before this, under the old setting, so files/ now lies beside the
        // temporary folder and not in it. Otherwise references() would not find its thumbnails
        // kept.
        qputenv("TMPDIR", QFile::encodeName(m_tmp.filePath("t")));
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        QImageReader::setAllocationLimit(2048);
        lmcCreateThreadAffineSingletons();
        LMCImageLibraries::ensureInitialised();
        LMCImageHandler::get();

        QVERIFY(QDir().mkpath(files()));
        QImage other(100, 100, QImage::Format_RGB32);
        other.fill(kSecret);
        QVERIFY(other.save(secret()));
        // Turns the blue square itself green if it is applied, so a style sheet that was read
        // shows up in the same pixel count as a picture.
        QVERIFY(lmcWriteTestFile(m_tmp, "files/secret.css", "rect { fill: #00ff00; }") != QString());
    }

    void references_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // States what is expected rather than how the text is formed: true where the drawing must
        // appear. Junk behind the closing tag still counts as true, an unclosed group does not.
        QTest::addColumn<bool>("wellFormed");

        const QByteArray absolute = QFile::encodeName(secret());
        const QByteArray fileUrl = QUrl::fromLocalFile(secret()).toEncoded();
        const QList<QPair<const char *, QByteArray>> refs = {{"absolute", absolute}, {"relative", "secret.png"}, {"file URL", fileUrl}};
        for(const auto &[what, ref] : refs) {
            const QByteArray whole = svg(picture(ref));
            // Qt refuses it, so the next plug-ins get it
            const QByteArray broken = svg(picture(ref) + "<g>");
            QTest::addRow("%s", what) << "a.svg" << whole << true;
            QTest::addRow("%s, junk after the end", what) << "a.svg" << whole + "<junk" << true;
            QTest::addRow("%s, malformed", what) << "a.svg" << broken << false;
            QTest::addRow("%s, svgz", what) << "a.svgz" << gzip(whole) << true;
            QTest::addRow("%s, malformed svgz", what) << "a.svgz" << gzip(broken) << false;
            QTest::addRow("%s, named png", what) << "a.png" << whole << true;
            QTest::addRow("%s, named png, malformed", what) << "a.png" << broken << false;
            QTest::addRow("%s, named jpg, compressed", what) << "a.jpg" << gzip(whole) << true;
        }
        // The # makes this a reference within the document. references() puts a file of just that
        // name beside the SVG, so reading it as a path would find a picture.
        QTest::newRow("picture named as a fragment") << "a.svg" << svg(picture("#secret.png")) << true;
        QTest::newRow("style sheet") << "a.svg" << svg("", "<?xml-stylesheet type=\"text/css\" href=\"" + absolute + "\"?>").replace(absolute, QFile::encodeName(files() + "/secret.css"))
                                     << true;
        // a data: address is the file's own, but an SVG in it names files too
        QTest::newRow("SVG in a data address")
            << "a.svg" << svg(picture("data:image/svg+xml;base64," + svg(picture(absolute)).toBase64())) << true;
        // The path inside shows only after both the base64 and the gzip layer are undone, so
        // looking at the outer text or at the decoded bytes alone would miss it.
        QTest::newRow("compressed SVG in a data address")
            << "a.svg" << svg(picture("data:image/svg+xml;base64," + gzip(svg(picture(absolute))).toBase64())) << true;
    }

    // Every route a file takes to the screen or the thumbnail cache.
    void references() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, wellFormed);
        const QString dir = files() + QStringLiteral("/case%1").arg(++m_files);
        QVERIFY(QDir().mkpath(dir));
        // beside the file as well, for the relative reference
        QVERIFY(QFile::copy(secret(), dir + "/secret.png"));
        QVERIFY(QFile::copy(secret(), dir + "/#secret.png"));
        const QString path = dir + QLatin1Char('/') + name;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();

        LMCImageHandler &h = LMCImageHandler::get();
        QSize full;
        QString error;

        for(const QSize &requested : {QSize(), QSize(50, 50)}) {
            error.clear();
            const QImage shown = h.loadImage(path, requested, full, error);
            QCOMPARE(secretPixels(shown), 0);
            QCOMPARE(showsDrawing(shown), wellFormed);
        }
        // Named directly, the plug-ins are not shielded by the handler's choice of another one.
        // Only qt has to draw; the others may return nothing, as long as there is no green.
        for(const char *plugin : {"qt", "magick", "devil"}) {
            error.clear();
            const QImage img = h.getImageWithPlugin(QString::fromLatin1(plugin), path, QSize(), full, error);
            QVERIFY2(secretPixels(img) == 0, plugin);
            if(qstrcmp(plugin, "qt") == 0)
                QCOMPARE(showsDrawing(img), wellFormed);
        }
        QCOMPARE(h.getSize(path).isValid(), wellFormed);

        QSize natural;
        const QImage provided = LMCProviderSVG().requestImage(path, &natural, QSize());
        QCOMPARE(secretPixels(provided), 0);
        QCOMPARE(showsDrawing(provided), wellFormed);

        // the icon of a context-menu entry, and the texture of a photo sphere entered by hand
        const QString icon = LMCScriptsImages::get().loadIconAndConvertToBase64(path);
        QCOMPARE(secretPixels(QImage::fromData(QByteArray::fromBase64(icon.toLatin1()), "PNG")), 0);
        QCOMPARE(icon.isEmpty(), !wellFormed);
        const QUrl texture = LMCScriptsImages::get().sphereTextureUrl(path);
        QCOMPARE(texture.isEmpty(), !wellFormed);
        if(!texture.isEmpty()) {
            QImageReader reader(texture.toLocalFile());
            // The texture must already be pixels. Were it still an SVG, whatever loads it would
            // draw it again by its own rules.
            QVERIFY(!LMCSvgSafe::isSvgFormat(reader.format()));
            const QImage sphere = reader.read();
            QCOMPARE(secretPixels(sphere), 0);
            QVERIFY(showsDrawing(sphere));
        }

        const QSize box(256, 256);
        const QImage thumb = LMCAsyncImageResponseThumb::makeThumbnail(path, box);
        QCOMPARE(secretPixels(thumb), 0);
        QCOMPARE(showsDrawing(thumb), wellFormed);
        QImage kept;
        // Comes after makeThumbnail, which is expected to have stored its result for the same box.
        // A file whose drawing does not appear must not be a hit, so that no empty thumbnail is
        // kept for it.
        const LMCThumbnailCache::Lookup lookup = LMCThumbnailCache::read(LMCConfigFiles::get().thumbnailCacheBaseDir(),
                                                                         LMCThumbnailCache::bucketFor(box), LMCThumbnailCache::sourceFor(path), kept);
        QCOMPARE(lookup == LMCThumbnailCache::Lookup::Hit, wellFormed);
        QCOMPARE(secretPixels(kept), 0);
    }

    // What is the file's own stays: pictures written into it, references within it,
    // and the rest of the drawing around what was taken out.
    void ownContentKept() {
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "png"));
        // The gradient h has no stops of its own and takes the single red one of g through its
        // reference, which has to survive. The last picture is the only part that names a file,
        // hence exactly one drop below.
        const QByteArray text = svg("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ff0000\"/></linearGradient>"
                                    "<linearGradient id=\"h\" xlink:href=\"#g\"/></defs>" +
                                    picture("data:image/png;base64," + png.toBase64()) +
                                    "<rect x=\"40\" y=\"40\" width=\"20\" height=\"20\" fill=\"url(#h)\"/>" + picture(QFile::encodeName(secret())));
        QString why;
        int dropped = 0;
        const QByteArray safe = LMCSvgSafe::sanitise(text, why, &dropped);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(dropped, 1);
        QVERIFY(safe.contains("xlink:href=\"#g\""));
        QVERIFY(safe.contains("data:image/png;base64,"));
        QVERIFY(!safe.contains(QFile::encodeName(secret())));

        const QString path = lmcWriteTestFile(m_tmp, "files/own.svg", text);
        QSize full;
        QString error;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The SVG names other files, which are not read"));
        const QImage img = LMCImageHandler::get().getImageWithPlugin("qt", path, QSize(), full, error);
        QCOMPARE(full, QSize(100, 100));
        // (10, 10) is on the embedded PNG, outside the small rectangle that runs from 40 to 60.
        // Blue here would mean that the PNG was lost, green that the last picture was read.
        QCOMPARE(img.pixelColor(10, 10).toRgb(), QColor(Qt::red));
        QCOMPARE(img.pixelColor(50, 50).toRgb(), QColor(Qt::red));
    }

    // The renderer decodes the pictures written into an SVG whole as it loads it: what
    // that takes is measured from their headers, an SVG among them counted at its own
    // size, and a picture larger than a decode may be is taken out before it is decoded.
    void picturesMeasured_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keepPictures");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("pictureKept");

        auto png = [](int w, int h) {
            QImage img(w, h, QImage::Format_RGB32);
            img.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "png");
            return "data:image/png;base64," + bytes.toBase64();
        };
        const QByteArray small = svg(picture(png(300, 200)));
        QTest::newRow("PNG of 300 x 200") << small << true << qint64(300 * 200 * 4) << true;
        // With keepPictures false the same picture is taken out and nothing is counted for it.
        // This is no error: why must stay empty.
        QTest::newRow("left out") << small << false << qint64(0) << false;
        // 4in counts as 360 pixels, 90 to the inch, and the missing height is taken from the
        // viewBox, 100. Together that is 360 x 100 x 4 + 10 x 10 x 4 = 144400 bytes, the outer SVG
        // itself not included.
        const QByteArray inner = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"4in\" "
                                 "viewBox=\"0 0 10 100\">" + picture(png(10, 10)) + "</svg>";
        QTest::newRow("SVG of 360 x 100 with a PNG of 10 x 10")
            << svg(picture("data:image/svg+xml;base64," + inner.toBase64())) << true << qint64(360 * 100 * 4 + 10 * 10 * 4) << true;

        // 25000 x 25000: 2.5 GB decoded, 1.5 MB written
        const QString huge = m_tmp.filePath("huge.png");
        // 25000 x 25000 x 4 = 2500000000 bytes are more than the 2048 MiB, or 2147483648 bytes,
        // set as the limit in initTestCase.
        QVERIFY(lmcWriteOneColourPng(huge, 25000, Qt::green));
        QFile f(huge);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTest::newRow("PNG beyond the allocation limit")
            << svg(picture("data:image/png;base64," + f.readAll().toBase64())) << true << qint64(0) << false;
    }
    void picturesMeasured() {
        QFETCH(QByteArray, content);
        QFETCH(bool, keepPictures);
        QFETCH(qint64, bytes);
        QFETCH(bool, pictureKept);
        QString why;
        // Starts at -1 so that a value never written is not mistaken for the 0 that two rows
        // expect.
        qint64 measured = -1;
        if(QByteArray(QTest::currentDataTag()).startsWith("PNG beyond"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A picture written into the SVG is not drawn: Image too large"));
        const QByteArray safe = LMCSvgSafe::sanitise(content, why, nullptr, &measured, keepPictures);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(measured, bytes);
        QCOMPARE(safe.contains("data:image/"), pictureKept);
        // the drawing around it stays
        QVERIFY(safe.contains("<rect"));
    }

    // An SVG named as an animation is not given to the animated item, which would read
    // it with Qt's own reader.
    void notAnAnimation() {
        const QString path = lmcWriteTestFile(m_tmp, "files/drawing.gif", svg(picture(QFile::encodeName(secret()))));
        QVERIFY(!LMCScriptsImages::get().isItAnimated(path));
        // The counterpart, so that an isItAnimated that answered false to everything would not
        // pass.
        QVERIFY(LMCScriptsImages::get().isItAnimated(lmcWriteTestFile(m_tmp, "files/anim.gif", lmcTestAnimatedGif())));
    }
};

LUMENTO_TEST_MAIN(TestSvgReferences)
#include "tst_svgreferences.moc"
