#include "other/lmc_exiv2.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include "../../helpers/lmc_testchild.h"
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <sys/stat.h>

using Tags = QMap<QString, QString>;

class TestScriptsImagesRatings : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    int m_count = 0;

    // a fresh photo with the tags, under a name of its own
    QString photo(const Tags &tags = {}, const char *format = "JPEG") {
        const QString suffix = QString::fromLatin1(format).toLower();
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("photo%1.%2").arg(++m_count).arg(suffix), lmcTestPhoto(format));
        if(!tags.isEmpty() && !lmcTestSetTags(path, tags))
            return QString();
        return path;
    }

    static Tags ratingTags(const QString &path) {
        Tags ret;
        const Tags all = lmcTestTags(path);
        for(const char *key : {"Exif.Image.Rating", "Exif.Image.RatingPercent", "Xmp.xmp.Rating", "Xmp.MicrosoftPhoto.Rating"})
            if(all.contains(QLatin1String(key)))
                ret.insert(QLatin1String(key), all.value(QLatin1String(key)));
        return ret;
    }

    // Draws a QR code of text with its top-left corner at pos, four pixels a module.
    static QRect drawQr(QImage &img, const QString &text, QPoint pos, const QColor &dark) {
        const ZXing::BitMatrix m = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text.toStdString(), 0, 0);
        QPainter p(&img);
        for(int y = 0; y < m.height(); ++y)
            for(int x = 0; x < m.width(); ++x)
                if(m.get(x, y))
                    p.fillRect(pos.x() + 4 * x, pos.y() + 4 * y, 4, 4, dark);
        return QRect(pos, QSize(4 * m.width(), 4 * m.height()));
    }

    // Colours whose grey values differ only when red and blue are read in their
    // right places: an image read in the wrong channel order shows no code.
    static const QColor &dark() {
        static const QColor c(0, 100, 94);
        return c;
    }
    static const QColor &light() {
        static const QColor c(255, 100, 0);
        return c;
    }

    static void compareCodes(const QVariantList &got, const QStringList &texts, const QList<QRect> &where) {
        QCOMPARE(got.size(), 3 * texts.size());
        QStringList seen;
        for(int i = 0; i < got.size(); i += 3) {
            const QString text = got.at(i).toString();
            const int k = texts.indexOf(text);
            QVERIFY2(k >= 0, qPrintable(text));
            seen << text;
            const QPoint topLeft = got.at(i + 1).toPoint();
            const QPoint size = got.at(i + 2).toPoint();
            const QRect r = where.at(k);
            // the corners lie on the outer modules, within a module of the drawn edge
            QVERIFY2((topLeft - r.topLeft()).manhattanLength() <= 8, qPrintable(QStringLiteral("%1,%2").arg(topLeft.x()).arg(topLeft.y())));
            QVERIFY2(qAbs(size.x() - r.width()) <= 8 && qAbs(size.y() - r.height()) <= 8,
                     qPrintable(QStringLiteral("%1x%2").arg(size.x()).arg(size.y())));
        }
        seen.sort();
        QStringList want = texts;
        want.sort();
        QCOMPARE(seen, want);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // readable by others: the failing writes below run with the rights of nobody
        QFile::setPermissions(m_tmp.path(), QFile::permissions(m_tmp.path()) | QFile::ExeOther | QFile::ReadOther);
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
        // made now, with the rights of root: it sets up the image handler
        LMCScriptsImages::get();
    }

    // Exif before XMP, stars before percentages; a value out of range is passed over.
    void readRules_data() {
        QTest::addColumn<Tags>("tags");
        QTest::addColumn<int>("stars");
        QTest::newRow("no rating") << Tags{{"Exif.Image.Artist", "someone"}} << 0;
        QTest::newRow("exif stars") << Tags{{"Exif.Image.Rating", "4"}} << 4;
        QTest::newRow("exif percent") << Tags{{"Exif.Image.RatingPercent", "75"}} << 4;
        QTest::newRow("exif stars out of range") << Tags{{"Exif.Image.Rating", "7"}, {"Exif.Image.RatingPercent", "50"}} << 3;
        QTest::newRow("exif before xmp") << Tags{{"Exif.Image.Rating", "2"}, {"Xmp.xmp.Rating", "5"}} << 2;
        QTest::newRow("exif zero counts") << Tags{{"Exif.Image.Rating", "0"}, {"Xmp.xmp.Rating", "5"}} << 0;
        QTest::newRow("xmp stars") << Tags{{"Xmp.xmp.Rating", "3"}} << 3;
        QTest::newRow("xmp percent") << Tags{{"Xmp.MicrosoftPhoto.Rating", "50"}} << 3;
        QTest::newRow("xmp rejected, then percent") << Tags{{"Xmp.xmp.Rating", "-1"}, {"Xmp.MicrosoftPhoto.Rating", "75"}} << 4;
        QTest::newRow("percent past 100") << Tags{{"Xmp.MicrosoftPhoto.Rating", "101"}} << 0;
        // percentages between the table's values go to the nearest stars
        for(const auto &[percent, stars] : std::initializer_list<std::pair<int, int>>{
                {0, 0}, {1, 1}, {12, 1}, {13, 2}, {37, 2}, {38, 3}, {62, 3}, {63, 4}, {87, 4}, {88, 5}, {99, 5}, {100, 5}})
            QTest::addRow("percent %d", percent) << Tags{{"Xmp.MicrosoftPhoto.Rating", QString::number(percent)}} << stars;
    }
    void readRules() {
        QFETCH(Tags, tags);
        QFETCH(int, stars);
        const QString path = photo(tags);
        QVERIFY(!path.isEmpty());
        QCOMPARE(LMCScriptsImages::get().getStarRating(path), stars);
    }

    void unreadable() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString text = lmcWriteTestFile(m_tmp, "notes.jpg", "no photo here");
        QCOMPARE(s.getStarRating(text), 0);
        QCOMPARE(s.getStarRating(m_tmp.filePath("missing.jpg")), 0);
        QVERIFY(!s.canHaveStarRating(text));
        QVERIFY(!s.canHaveStarRating(m_tmp.filePath("missing.jpg")));
    }

    // only types Exiv2 can write XMP into
    void canHaveRating_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("can");
        QTest::newRow("jpeg") << "a.jpg" << lmcTestPhoto("JPEG") << true;
        QTest::newRow("png") << "a.png" << lmcTestPhoto("PNG") << true;
        QTest::newRow("tiff") << "a.tif" << lmcTestPhoto("TIFF") << true;
        QTest::newRow("gif") << "a.gif" << lmcTestAnimatedGif() << false;
        QTest::newRow("bmp") << "a.bmp" << lmcTestPhoto("BMP") << false;
    }
    void canHaveRating() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, can);
        QCOMPARE(LMCScriptsImages::get().canHaveStarRating(lmcWriteTestFile(m_tmp, name, content)), can);
    }

    // stars and percentages in Exif and XMP, read back; 0 removes all four
    void writeRating_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("percent");
        for(const char *format : {"JPEG", "PNG"})
            for(const auto &[stars, percent] : std::initializer_list<std::pair<int, const char *>>{
                    {1, "1"}, {2, "25"}, {3, "50"}, {4, "75"}, {5, "99"}})
                QTest::addRow("%s %d", format, stars) << QByteArray(format) << stars << QString::fromLatin1(percent);
    }
    void writeRating() {
        QFETCH(QByteArray, format);
        QFETCH(int, stars);
        QFETCH(QString, percent);
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString path = photo({{"Exif.Image.Rating", "2"}, {"Xmp.MicrosoftPhoto.Rating", "25"}}, format.constData());
        QVERIFY(!path.isEmpty());

        QVERIFY(s.setStarRating(stars, path));
        const QString n = QString::number(stars);
        QCOMPARE(ratingTags(path), (Tags{{"Exif.Image.Rating", n}, {"Exif.Image.RatingPercent", percent},
                                        {"Xmp.xmp.Rating", n}, {"Xmp.MicrosoftPhoto.Rating", percent}}));
        QCOMPARE(s.getStarRating(path), stars);

        QVERIFY(s.setStarRating(0, path));
        QCOMPARE(ratingTags(path), Tags());
        QCOMPARE(s.getStarRating(path), 0);
    }

    // the rating is all that changes: tags, pixels and permissions stay
    void writeKeepsTheRest() {
        const Tags others{{"Exif.Image.Artist", "A. Person"},
                          {"Exif.Photo.DateTimeOriginal", "2024:05:06 07:08:09"},
                          {"Iptc.Application2.Caption", "a caption"},
                          {"Xmp.dc.title", "lang=\"x-default\" a title"}};
        const QString path = photo(others);
        QVERIFY(!path.isEmpty());
        // not what a new file gets
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        const LMCTestMode mode = lmcTestMode(path);
        Tags before = lmcTestTags(path);
        const QImage pixels(path);

        QVERIFY(LMCScriptsImages::get().setStarRating(3, path));
        Tags after = lmcTestTags(path);
        for(const QString &key : ratingTags(path).keys())
            after.remove(key);
        // where the Exif sub-folder starts moves with the new entries
        for(Tags *t : {&after, &before})
            t->remove("Exif.Image.ExifTag");
        QCOMPARE(after, before);
        QCOMPARE(QImage(path), pixels);
        QCOMPARE(lmcTestMode(path), mode);
    }

    // a write that cannot happen says so and leaves the file as it was
    void failedWrite_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("stars");
        QTest::newRow("read-only folder") << "locked" << 4;
        QTest::newRow("not an image") << "text" << 4;
        QTest::newRow("too many stars") << "photo" << 6;
        QTest::newRow("negative stars") << "photo" << -1;
    }
    void failedWrite() {
        QFETCH(QString, kind);
        QFETCH(int, stars);
        QString path;
        if(kind == QLatin1String("text")) {
            path = lmcWriteTestFile(m_tmp, "plain.jpg", "no photo here");
        } else {
            path = photo({{"Exif.Image.Rating", "1"}});
        }
        if(kind == QLatin1String("locked")) {
            QVERIFY(QDir(m_tmp.path()).mkpath("locked"));
            const QString moved = m_tmp.filePath("locked/" + QFileInfo(path).fileName());
            QVERIFY(QFile::rename(path, moved));
            path = moved;
            // the file itself may be written: only a write in place could change it
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
            QVERIFY(QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
        auto unlock = qScopeGuard([this]() {
            QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QByteArray before = lmcTestBytes(path);
        const QStringList entries = QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

        if(stars < 0 || stars > 5)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid star rating .*" + QString::number(stars)));
        bool stored = true;
        {
            LMCTestAsNobody nobody;
            if(kind == QLatin1String("locked")) {
                QFile probe(m_tmp.filePath("locked/probe"));
                if(probe.open(QIODevice::WriteOnly)) {
                    probe.remove();
                    QSKIP("cannot take away write permission here");
                }
            }
            stored = LMCScriptsImages::get().setStarRating(stars, path);
        }
        QVERIFY(!stored);
        QCOMPARE(lmcTestBytes(path), before);
        // no copy is left behind either
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }

    // The damaged AVI of 116 bytes that froze the window for good when stepped onto.
    void damagedAviAnswersAtOnce() {
        const QString path = lmcWriteTestFile(m_tmp, "v.avi", lmcTestVideoKinds().value(0).second);
        const LMCChildRun run = lmcRunInChild([path]() { return LMCScriptsImages::get().getStarRating(path); }, 10000);
        QVERIFY2(run.state == LMCChildRun::Finished, lmcChildStateName(run.state));
        QCOMPARE(run.value, 0);
        QVERIFY2(run.elapsed < 2000, qPrintable(QString::number(run.elapsed)));
    }

    // A video, named like a photo or not, and anything but a regular file never
    // reach Exiv2: no reader of metadata hangs, aborts or answers from them, and no
    // write changes them.
    void videosAreLeftAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        for(const auto &[kind, content] : lmcTestVideoKinds()) {
            // not the same base name: a photo with a video of its name is a live photo
            QTest::addRow("%s", qPrintable(kind)) << "clip " + kind + ".mov" << content;
            QTest::addRow("%s named .jpg", qPrintable(kind)) << kind + ".jpg" << content;
        }
        QTest::newRow("named pipe") << "pipe.jpg" << QByteArray();
    }
    void videosAreLeftAlone() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(m_tmp.filePath("videos")));
        QString path = m_tmp.filePath("videos/" + name);
        if(content.isEmpty())
            QVERIFY(QFile::exists(path) || ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            path = lmcWriteTestFile(m_tmp, "videos/" + name, content);

        const LMCChildRun run = lmcRunInChild(
            [path]() {
                LMCScriptsImages &images = LMCScriptsImages::get();
                LMCScriptsMetaData &meta = LMCScriptsMetaData::get();
                int wrong = 0;
                const auto expect = [&wrong](int bit, bool ok) { wrong |= ok ? 0 : 1 << bit; };
                expect(0, LMCExiv2::openWithMetadata(path).get() == nullptr);
                expect(1, images.getStarRating(path) == 0);
                expect(2, !images.canHaveStarRating(path));
                expect(3, meta.getExifOrientation(path) == 1);
                expect(4, !meta.areFaceTagsSupported(path));
                expect(5, meta.getFaceTags(path).isEmpty());
                expect(6, images.isMotionPhoto(path) == 0);
                expect(7, !images.isPhotoSphere(path));
                expect(8, !images.setStarRating(3, path));
                expect(9, !meta.setFaceTags(path, {"1", 0.1, 0.1, 0.2, 0.2, "someone"}));
                return wrong;
            },
            10000);
        QVERIFY2(run.state == LMCChildRun::Finished, lmcChildStateName(run.state));
        // one bit for each answer that came from the file, in the order asked
        QCOMPARE(run.value, 0);
        if(!content.isEmpty())
            QCOMPARE(lmcTestBytes(path), content);
    }

    // Rated by one name, the photo shows the rating by every name.
    void hardLinkSeesTheRating() {
        const QString path = photo({{"Exif.Image.Rating", "1"}});
        QVERIFY(!path.isEmpty());
        const QString other = m_tmp.filePath("second name.jpg");
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const LMCTestMode mode = lmcTestMode(path);

        QVERIFY(LMCScriptsImages::get().setStarRating(4, path));
        QCOMPARE(LMCScriptsImages::get().getStarRating(path), 4);
        QCOMPARE(LMCScriptsImages::get().getStarRating(other), 4);
        QCOMPARE(lmcTestBytes(other), lmcTestBytes(path));
        QCOMPARE(lmcTestMode(other), mode);
    }

    // A read-only photo keeps its rating and its mode, also for root.
    void readOnlyPhotoIsNotRated() {
        const QString path = photo({{"Exif.Image.Rating", "2"}});
        QVERIFY(!path.isEmpty());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = lmcTestBytes(path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the file is read-only"));
        QVERIFY(!LMCScriptsImages::get().setStarRating(5, path));
        QCOMPARE(lmcTestBytes(path), before);
        QCOMPARE(lmcTestMode(path).mode, 0444u);
        QCOMPARE(LMCScriptsImages::get().getStarRating(path), 2);
    }

    // what zxing-cpp reports, in pixels of the full image: two codes from a file
    void barCodesOfFile() {
        QImage img(640, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        const QList<QRect> where{drawQr(img, "first code", QPoint(40, 30), Qt::black),
                                 drawQr(img, QString::fromUtf8("zweiter Code \xc3\xa4"), QPoint(380, 110), Qt::black)};
        const QString path = m_tmp.filePath("codes.png");
        QVERIFY(img.save(path));
        compareCodes(LMCScriptsImages::get().getZXingData(path), {"first code", QString::fromUtf8("zweiter Code \xc3\xa4")}, where);
    }

    // each pixel format is handed over as what it is, or as grey
    void barCodesByFormat_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("rgb32") << QImage::Format_RGB32;
        QTest::newRow("argb32") << QImage::Format_ARGB32;
        QTest::newRow("argb32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("rgb888") << QImage::Format_RGB888;
        QTest::newRow("rgba8888") << QImage::Format_RGBA8888;
        QTest::newRow("rgbx8888") << QImage::Format_RGBX8888;
        QTest::newRow("grayscale8") << QImage::Format_Grayscale8;
        QTest::newRow("rgb16") << QImage::Format_RGB16;
    }
    void barCodesByFormat() {
        QFETCH(QImage::Format, format);
        // an odd width pads the rows of the three-byte format
        QImage img(601, 250, QImage::Format_RGB32);
        img.fill(light());
        const QList<QRect> where{drawQr(img, "left", QPoint(30, 30), dark()), drawQr(img, "right", QPoint(330, 50), dark())};
        compareCodes(LMCScriptsImages::get().getZXingData(img.convertToFormat(format)), {"left", "right"}, where);
    }

    void barCodesAtMostTen() {
        QImage img(4 * 160, 3 * 160, QImage::Format_RGB32);
        img.fill(Qt::white);
        QStringList all;
        for(int i = 0; i < 11; ++i) {
            all << QStringLiteral("code %1").arg(i);
            // off the grid: codes in exact rows and columns make the reader pair up
            // finder patterns of different codes
            drawQr(img, all.last(), QPoint(30 + 160 * (i % 4) + (i * 7) % 20, 30 + 160 * (i / 4) + (i * 13) % 20), Qt::black);
        }
        const QVariantList got = LMCScriptsImages::get().getZXingData(img);
        QCOMPARE(got.size(), 30);
        QSet<QString> seen;
        for(int i = 0; i < got.size(); i += 3) {
            QVERIFY(all.contains(got.at(i).toString()));
            seen.insert(got.at(i).toString());
        }
        QCOMPARE(seen.size(), 10);
    }

    void barCodesNone() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        QCOMPARE(s.getZXingData(QImage()), QVariantList());
        QImage blank(64, 64, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(s.getZXingData(blank), QVariantList());
        QCOMPARE(s.getZXingData(m_tmp.filePath("missing.png")), QVariantList());
    }
};

LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    QGuiApplication app(argc, argv);
    TestScriptsImagesRatings t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_scriptsimages_ratings.moc"
