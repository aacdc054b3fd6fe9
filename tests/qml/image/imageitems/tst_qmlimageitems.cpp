/*
 * Starts a Qt Quick Test program and generates the image, animation, vector, document and archive
 * files that its QML tests load, damaged and oddly named ones included. applicationAvailable()
 * runs first: it turns PDF support on, writes the files through the helpers of Setup and collects
 * their paths in one map. qmlEngineAvailable() then registers the "full" and "svg" providers and
 * passes a copy of the map to QML, so an entry added later would not reach the tests. The files
 * live as long as the temporary directory that Setup holds.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testarchive.h"
#include "../../../helpers/lmc_testfiles.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <exiv2/exiv2.hpp>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// four 16 x 12 frames in red, green, blue and yellow, 50 ms each, looping
static const char animatedGif[] =
    "\x47\x49\x46\x38\x39\x61\x10\x00\x0c\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04\x00\x05"
    "\x00\x00\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00\x00\x00\x2c\x00"
    "\x00\x00\x00\x10\x00\x0c\x00\x00\x02\x0c\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c\xb4\xda\x6b\x0a\x00\x21"
    "\xf9\x04\x00\x05\x00\x00\x00\x2c\x00\x00\x00\x00\x10\x00\x0c\x00\x80\x00\x80\x00\x00\x00\x00\x02"
    "\x0c\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c\xb4\xda\x6b\x0a\x00\x21\xf9\x04\x00\x05\x00\x00\x00\x2c\x00"
    "\x00\x00\x00\x10\x00\x0c\x00\x80\x00\x00\xff\x00\x00\x00\x02\x0c\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c"
    "\xb4\xda\x6b\x0a\x00\x21\xf9\x04\x00\x05\x00\x00\x00\x2c\x00\x00\x00\x00\x10\x00\x0c\x00\x80\xff"
    "\xff\x00\x00\x00\x00\x02\x0c\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c\xb4\xda\x6b\x0a\x00\x3b";

// What start-up gives the items: the settings, and the providers they load through.
// The fixture files are handed to the tests as the context property "fixtures".
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QVariantMap m_fixtures;

    // The format decides the encoding, not the suffix of the name, so a JPEG needs "JPEG" passed
    // along. A folder within the name must exist already, since save() does not create it and its
    // result is not checked here.
    QString picture(const QString &name, QSize size, bool alpha, const char *format = "PNG") {
        QImage img(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        img.fill(alpha ? QColor(0, 120, 200, 90) : QColor(0, 120, 200));
        const QString path = m_tmp.filePath(name);
        img.save(path, format);
        return path;
    }

    // a JPEG marked as a motion photo in its XMP, an MP4 appended as cameras do
    QString motionPhoto(const QString &name) {
        const QString path = picture(name, {120, 80}, false, "JPEG");
        try {
            // Exiv2 accepts an XMP key only if its prefix is known, so the namespace is registered
            // before the GCamera key is used.
            Exiv2::XmpProperties::registerNs("http://ns.google.com/photos/1.0/camera/", "GCamera");
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
            image->readMetadata();
            image->xmpData()["Xmp.GCamera.MotionPhoto"] = "1";
            image->writeMetadata();
        } catch(const std::exception &e) {
            // A failure only warns: the path is still returned, and the picture then lacks its
            // mark.
            qWarning() << "motion photo fixture:" << e.what();
        }
        QFile f(path);
        // Appended after Exiv2 has rewritten the JPEG, so that these bytes come last. They form
        // two MP4 boxes whose first four bytes give their size: 0x14 = 20 for ftyp and 0x10 = 16
        // for mdat, 36 in all. The length is passed because the data holds zero bytes, and the
        // literal is split after \x14 because the f of ftyp would otherwise be read as another hex
        // digit.
        if(f.open(QIODevice::Append))
            f.write(QByteArray("\0\0\0\x14" "ftypisom\0\0\0\0isom" "\0\0\0\x10" "mdatvideodat", 36));
        return path;
    }

    // pages of A6 in colours of their own, each with its number in large print
    QString pdf(const QString &name, const QList<QColor> &colours) {
        const QString path = m_tmp.filePath(name);
        QPdfWriter writer(path);
        // Page size and resolution are set before the painter starts, so they hold from the first
        // page on. At 72 dpi one unit is one point.
        writer.setPageSize(QPageSize(QPageSize::A6));
        writer.setResolution(72);
        QPainter p(&writer);
        for(int i = 0; i < colours.size(); ++i) {
            // The first page exists from the start; a call for i = 0 would leave a blank page in
            // front.
            if(i > 0)
                writer.newPage();
            const QRect page(0, 0, writer.width(), writer.height());
            p.fillRect(page, colours[i]);
            QFont font = p.font();
            font.setPixelSize(120);
            p.setFont(font);
            p.drawText(page, Qt::AlignCenter, QString::number(i + 1));
        }
        // Ending the painter finishes the document, so the file is complete when the path is
        // returned.
        p.end();
        return path;
    }

    QString archive(const QString &name, const QStringList &members) {
        QList<LMCTestArchiveMember> list;
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        // Three members get the sizes 40, 50 and 60 by 30, so they differ in size as well as
        // colour. The colours start over after four, and an empty list gives an archive without
        // members.
        for(int i = 0; i < members.size(); ++i)
            list.append({members[i], lmcTestPng(40 + 10 * i, 30, colours[i % colours.size()])});
        const QString path = m_tmp.filePath(name);
        lmcTestWriteArchive(path, "zip", nullptr, list);
        return path;
    }

    // an equirectangular panorama as its XMP marks it
    QString sphere(const QString &name) {
        const QString path = picture(name, {400, 200}, false, "JPEG");
        try {
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
            image->readMetadata();
            // The GPano prefix is built into Exiv2 and needs no registration. The picture is 400 x
            // 200 because a full equirectangular panorama is twice as wide as high.
            image->xmpData()["Xmp.GPano.ProjectionType"] = "equirectangular";
            image->writeMetadata();
        } catch(const std::exception &e) {
            qWarning() << "sphere fixture:" << e.what();
        }
        return path;
    }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        // documents are off until the user turns them on
        if(LMCImagePlugin *pdf = LMCImageHandler::get().plugin(QStringLiteral("pdf")))
            pdf->setFormatEnabled(54321, true);

        // names that only survive an image URL when every part is encoded once
        m_fixtures["still"] = picture("still.png", {120, 80}, false);
        // The %20 and %41 are literal parts of the file name. Decoded once too often, they would
        // turn into a space and an A and name a file that does not exist.
        m_fixtures["stillPercent"] = picture("100% a%20b %41.png", {120, 80}, false);
        // Left unencoded in a URL, # would start the fragment and ? the query, cutting the path
        // short.
        m_fixtures["stillHashQuery"] = picture("#1 what?.png", {120, 80}, false);
        m_fixtures["stillNonAscii"] = picture(QString::fromUtf8("Ferien Ä ü 夏.png"), {120, 80}, false);
        m_fixtures["alpha"] = picture("alpha.png", {120, 80}, true);
        m_fixtures["large"] = picture("large.png", {1000, 500}, false);
        m_fixtures["corrupt"] = lmcWriteTestFile(m_tmp, "corrupt.png", "this is no picture");
        // This path is never created, while the corrupt file exists but cannot be decoded: two
        // different ways to fail.
        m_fixtures["missing"] = m_tmp.filePath("missing.png");

        // The size comes from the array because the GIF contains zero bytes, at which a plain C
        // string would end; the 1 taken off is the literal's closing zero.
        const QByteArray gif(animatedGif, sizeof(animatedGif) - 1);
        m_fixtures["animated"] = lmcWriteTestFile(m_tmp, "animated.gif", gif);
        m_fixtures["animatedPercent"] = lmcWriteTestFile(m_tmp, "50% #2 ä.gif", gif);
        m_fixtures["motion"] = motionPhoto("motion.jpg");
        QDir().mkpath(m_tmp.filePath("live"));
        m_fixtures["live"] = picture("live/IMG_2.JPG", {120, 80}, false, "JPEG");
        // The partner shares folder and base name with the JPEG and differs only in suffix. Its
        // content is plain text, so it cannot be played.
        m_fixtures["livePartner"] = lmcWriteTestFile(m_tmp, "live/IMG_2.MOV", "a video");

        m_fixtures["animatedCorrupt"] = lmcWriteTestFile(m_tmp, "corrupt.gif", "GIF89a but nothing after");

        // a JPEG cut in half still decodes, the rest grey
        {
            // The busy pattern makes for plenty of compressed data, so the cut at half falls into
            // the picture and not into the headers. Pixel (300, 2), for example, gets 44, 2 and
            // 88.
            QImage img(400, 300, QImage::Format_RGB32);
            for(int y = 0; y < img.height(); ++y)
                for(int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            QByteArray data;
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "JPEG", 90);
            m_fixtures["cut"] = lmcWriteTestFile(m_tmp, "cut.jpg", data.left(data.size() / 2));
        }

        m_fixtures["vector"] = lmcWriteTestFile(m_tmp, "vector.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
            "<circle cx='25' cy='25' r='20' fill='#c03030'/></svg>");
        // The name really contains %25, so a second decoding would look for "drawing 100%.svg".
        m_fixtures["vectorPercent"] = lmcWriteTestFile(m_tmp, "drawing 100%25.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'><rect width='100' height='50'/></svg>");
        m_fixtures["vectorBroken"] = lmcWriteTestFile(m_tmp, "broken.svg", "<svg this is not");
        // a few bytes that claim 20000 x 10000 pixels
        m_fixtures["vectorHuge"] = lmcWriteTestFile(m_tmp, "huge.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='10000'><rect width='20000' height='10000' fill='#3030c0'/></svg>");
        // Well-formed and with a size, but with nothing to draw, unlike the broken one above.
        m_fixtures["vectorEmpty"] = lmcWriteTestFile(m_tmp, "empty.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'/>");

        m_fixtures["document"] = pdf("two pages.pdf", {Qt::red, Qt::green});
        m_fixtures["documentFive"] = pdf("five #pages 100%.pdf", {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan});
        m_fixtures["documentBroken"] = lmcWriteTestFile(m_tmp, "broken.pdf", "%PDF-1.4 but nothing after");
        // names that an unencoded member part of the address would break
        m_fixtures["archiveMembers"] = QStringList{"001 100%.png", "002 #3.png", "003.png"};
        // The members are read back from the map, so the list the tests see and the content of the
        // archive stay the same.
        m_fixtures["archive"] = archive("comic #1.cbz", m_fixtures["archiveMembers"].toStringList());
        m_fixtures["archiveOther"] = archive("other.cbz", {"a.png"});
        m_fixtures["archiveEmpty"] = archive("empty.zip", {});

        // The folder has to be there before sphere() saves into it; its name carries a # so that
        // the directory part needs encoding too.
        QDir().mkpath(m_tmp.filePath("pano dir #2"));
        m_fixtures["sphere"] = sphere("pano dir #2/sphere 100%.jpg");
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        // The engine takes ownership of both providers, so Setup does not delete them.
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlimageitems, Setup)
#include "tst_qmlimageitems.moc"
