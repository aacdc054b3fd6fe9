#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"
#include "images/provider/lmc_providertheme.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestProviders : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static QString encode(const QString &path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); }

    QString fixture(const QString &name, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(250, 180, 20));
        const QString path = m_tmp.filePath(name);
        img.save(path, "PNG");
        return path;
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    }

    void fullImage_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("natural") << QSize() << QSize(600, 400);
        QTest::newRow("smaller") << QSize(300, 300) << QSize(300, 200);
        QTest::newRow("tiny width") << QSize(2, 100) << QSize(600, 400);
    }
    void fullImage() {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        // blanks, a hash and non-ASCII letters survive the percent-encoding
        const QString path = fixture(QString::fromUtf8("Ferien #1 ä.png"), {600, 400});
        LMCProviderFull full;
        QSize size;
        const QImage img = full.requestImage(encode(path), &size, requested);
        QCOMPARE(img.size(), expected);
        QCOMPARE(size, QSize(600, 400));
        QCOMPARE(img.pixel(10, 10), qRgb(250, 180, 20));
    }

    void missingFileGivesNoPicture() {
        LMCProviderFull full;
        QSize size;
        QTest::ignoreMessage(QtWarningMsg, "ERROR: File failed to load, it does not exist!");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Filename:"));
        QVERIFY(full.requestImage(encode(m_tmp.filePath("missing.png")), &size, QSize()).isNull());
        QCOMPARE(LMCProviderFull::failureFor(m_tmp.filePath("missing.png")), "File failed to load, it does not exist!");
        // a page of a missing document is checked by its document
        QTest::ignoreMessage(QtWarningMsg, "ERROR: File failed to load, it does not exist!");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Filename:.*missing.pdf"));
        QVERIFY(full.requestImage(encode("2::PDF::" + m_tmp.filePath("missing.pdf")), &size, QSize()).isNull());
    }

    void undecodableFileGivesTheFailurePicture() {
        const QString path = m_tmp.filePath("broken.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
        f.close();
        LMCProviderFull full;
        QSize size;
        const QImage img = full.requestImage(encode(path), &size, QSize(800, 600));
        QVERIFY(!img.isNull());
        QVERIFY2(img.width() >= 1125 && img.height() >= 900 && img.width() <= 1500 && img.height() <= 1500,
                 qPrintable(QString("%1 x %2").arg(img.width()).arg(img.height())));
        QCOMPARE(size, img.size());
        // the items tell this picture from a real one by the recorded reason
        QVERIFY(!LMCProviderFull::failureFor(path).isEmpty());
        // translucent dark rounded box: a corner is clear, the middle is not
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QVERIFY(qAlpha(img.pixel(img.width() / 2, img.height() - 20)) > 150);
    }

    void failurePictureWithoutReason() {
        const QImage img = LMCProviderFull::failurePicture(QString());
        QCOMPARE(img.size(), QSize(1125, 900));
        QCOMPARE(img.format(), QImage::Format_ARGB32_Premultiplied);
        // the sad face is drawn near the top, centred
        bool white = false;
        for(int y = 50; y < 178 && !white; ++y)
            white = qRed(img.pixel(img.width() / 2 - 40, y)) > 200 || qRed(img.pixel(img.width() / 2, y)) > 200;
        QVERIFY(white);
    }

    // The items build "image://full/" + the back end's percent-encoding of the path;
    // the engine hands the provider its id and the provider decodes it once. A name
    // decoded twice ("%41" -> "A", "%2F" -> "/") would name another, missing file.
    void imageUrlRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("percent") << "100% sure.png";
        QTest::newRow("encoded-looking") << "a%41 b%2Fc%25.png";
        QTest::newRow("hash") << "#1 best.png";
        QTest::newRow("question mark") << "why?.png";
        QTest::newRow("query and fragment") << "a?b=c#d.png";
        QTest::newRow("spaces") << "  two  spaces .png";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Größe ü 夏 😀.png");
    }
    void imageUrlRoundTrip() {
        QFETCH(QString, name);
        const QString path = fixture(name, {30, 20});
        const QString url = "image://full/" + LMCScriptsFilesPaths::get().toPercentEncoding(path);

        QQmlEngine engine;
        engine.addImageProvider("full", new LMCProviderFull);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { asynchronous: false }", QUrl());
        std::unique_ptr<QObject> image(component.createWithInitialProperties({{"source", url}}));
        QVERIFY2(image, qPrintable(component.errorString()));
        QCOMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(30, 20));
        QVERIFY(LMCProviderFull::failureFor(LMCScriptsFilesPaths::get().cleanPath(path)).isEmpty());
    }

    void iconNames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("upper case suffix") << "JPG" << ":/filetypes/jpg.svg";
        QTest::newRow("network variant by suffix") << "network_foo.png" << ":/filetypes/network_png.svg";
        QTest::newRow("name with suffix") << "holiday.tiff" << ":/filetypes/tiff.svg";
        QTest::newRow("unknown") << "xyzzy" << ":/filetypes/unknown.svg";
        QTest::newRow("network unknown") << "network_xyzzy" << ":/filetypes/network_unknown.svg";
        QTest::newRow("folder") << "folder_listicon_small" << ":/filetypes/folder_listicon_small.svg";
    }
    void iconNames() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        QCOMPARE(LMCProviderIcon::iconPathFor(id), path);
        QVERIFY(QFile::exists(path));
        LMCProviderIcon icon;
        QSize size;
        const QImage img = icon.requestImage(id, &size, QSize(64, 64));
        QCOMPARE(img.size(), QSize(64, 64));
        QCOMPARE(size, QSize(256, 256));
    }

    void themeNames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("inode-directory") << "inode-directory" << ":/other/filedialog-folder.svg";
        QTest::newRow("folder") << "folder" << ":/other/filedialog-folder.svg";
        QTest::newRow("any directory") << "network-directory" << ":/other/filedialog-folder.svg";
        QTest::newRow("place") << "user-home" << ":/other/filedialog-user-home.svg";
        QTest::newRow("file type") << "png" << ":/filetypes/png.svg";
        QTest::newRow("unknown") << "printer" << ":/filetypes/unknown.svg";
    }
    void themeNames() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        QCOMPARE(LMCProviderTheme::iconPathFor(id), path);
        QVERIFY(QFile::exists(path));
    }

    void everyPlaceIconExists() {
        for(const char *name : {"folder", "folder-pictures", "user-trash", "user-desktop", "user-home", "drive-harddisk"}) {
            const QString path = QString(":/other/filedialog-%1.svg").arg(name);
            LMCProviderSVG svg;
            QSize size;
            QVERIFY2(!svg.requestImage(path, &size, QSize(32, 32)).isNull(), qPrintable(path));
        }
    }

    void svgProvider() {
        LMCProviderSVG svg;
        QSize size;
        QImage img = svg.requestImage(":/other/sadface.svg", &size, QSize());
        QCOMPARE(size, QSize(128, 128));
        QCOMPARE(img.format(), QImage::Format_ARGB32_Premultiplied);
        img = svg.requestImage(":/other/sadface.svg", &size, QSize(64, 32));
        QCOMPARE(img.size(), QSize(32, 32));
        QCOMPARE(img.format(), QImage::Format_ARGB32);
        QTest::ignoreMessage(QtWarningMsg, "Error: invalid svg file");
        QVERIFY(svg.requestImage(":/no/such.svg", &size, QSize()).isNull());
    }

    void svgColor() {
        LMCProviderSVGColor color;
        QSize size;
        const QImage empty = color.requestImage("red:://:::/other/sadface.svg", &size, QSize(0, 0));
        QCOMPARE(empty.size(), QSize(1, 1));
        QCOMPARE(qAlpha(empty.pixel(0, 0)), 0);

        // the face is white: its strokes take the colour, the background stays clear
        const QImage img = color.requestImage("#00ff00:://:::/other/sadface.svg", &size, QSize(128, 128));
        QCOMPARE(img.size(), QSize(128, 128));
        QCOMPARE(img.pixel(44, 50), qRgba(0, 255, 0, 255));
        QCOMPARE(qAlpha(img.pixel(64, 64)), 0);
        const QImage plain = color.requestImage(":/other/sadface.svg", &size, QSize(128, 128));
        QCOMPARE(plain.pixel(44, 50), qRgba(255, 255, 255, 255));
    }
};

QTEST_MAIN(TestProviders)
#include "tst_providers.moc"
