/*
 * Builds photos, MP4 boxes and XMP tags in memory and checks what LMCScriptsImages makes of them:
 * whether a photo has a video belonging to it, where an embedded video starts, whether an image is
 * a photo sphere and how a cropped panorama is padded. The static helpers produce the bytes,
 * writeXmp() adds tags to a file already on disk, and the slots compare the answer or the file it
 * leads to. Extracted videos and padded textures are looked for under the cache folder given by
 * LMCConfigFiles. initTestCase() has to run first, because it prepares the settings and the XMP
 * namespace that later rows use.
 */
#include "singletons/scripts/lmc_scriptsimages.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"
#include "other/lmc_exiv2.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include <utility>

using XmpTags = QList<std::pair<QString, QString>>;
// Lets QTest carry the tag lists as a column type. The alias is needed here, as the comma in the
// pair's template arguments would split the macro's argument in two.
Q_DECLARE_METATYPE(XmpTags)

class TestScriptsImagesMotion : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static LMCScriptsImages &s() { return LMCScriptsImages::get(); }

    // one "ftyp" box as cameras write it: size, type, brand, minor version, one compatible brand
    static QByteArray ftyp(const QByteArray &brand, quint32 size = 20) {
        // The box has five fields of 4 bytes, 20 in all. The size argument changes just the number
        // in the header, not the bytes that follow, so a row can claim a length that is wrong.
        QByteArray box(4, '\0');
        qToBigEndian<quint32>(size, box.data());
        return box + "ftyp" + brand + QByteArray(4, '\0') + brand;
    }
    static QByteArray mp4(const QByteArray &brand) {
        QByteArray mdat(4, '\0');
        // The mdat box counts 24 bytes: 4 of size, 4 of type and the 16 of the text. MP4 stores
        // sizes in big-endian order.
        qToBigEndian<quint32>(24, mdat.data());
        return ftyp(brand) + mdat + "mdat" + QByteArray("sixteen bytes...");
    }

    // Calls with the same size have to give the same bytes: extractReuse() encodes the photo again
    // just to learn where it ends and the video begins.
    static QByteArray jpeg(int w = 8, int h = 8) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPEG");
        return out;
    }

    // XMP written by Exiv2 itself, the way other software leaves it in the file
    static bool writeXmp(const QString &path, const XmpTags &tags) {
        try {
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
            // What the file already holds is read first, so that writing it back changes the XMP
            // and keeps the rest. Nothing reaches the disk before writeMetadata().
            image->readMetadata();
            Exiv2::XmpData xmp = image->xmpData();
            for(const auto &[key, value] : tags)
                xmp[key.toStdString()] = value.toStdString();
            image->setXmpData(xmp);
            image->writeMetadata();
            return true;
        } catch(const std::exception &e) {
            // An exception of Exiv2 becomes a logged warning and false, so the QVERIFY around the
            // call fails in the row concerned.
            qWarning() << e.what();
            return false;
        }
    }

    // Has to name the same folder that extractMotionPhoto() writes to, as extract() checks both
    // the returned path and the folder's content against it.
    QString motionFolder() const { return LMCConfigFiles::get().cacheDir() + "/motionphotos"; }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
        // Comes before the first use of XMP. The namespace after it must be registered before
        // writeXmp() meets a GCamera key, since Exiv2 throws on a key with an unknown prefix.
        LMCExiv2::initialise();
        // not among Exiv2's own namespaces
        Exiv2::XmpProperties::registerNs("http://ns.google.com/photos/1.0/camera/", "GCamera");
    }

    void isMotionPhoto_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<XmpTags>("xmp");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("motion");
        // 1 stands for a partner video next to the photo, 2 for the MotionPhoto tag, 3 for the
        // MicroVideo tag and 0 for neither.
        QTest::addColumn<int>("code");
        const XmpTags marked{{"Xmp.GCamera.MotionPhoto", "1"}};
        QTest::newRow("motion photo") << "a.jpg" << marked << "" << true << true << 2;
        QTest::newRow("capital suffix") << "a.JPG" << marked << "" << true << true << 2;
        QTest::newRow("older kind") << "a.jpeg" << XmpTags{{"Xmp.GCamera.MicroVideo", "1"}} << "" << true << true << 3;
        // The tag counts with the value "1" alone; "true" is not accepted. The next row shows that
        // the group matters too, not just the last part of the key.
        QTest::newRow("value not 1") << "a.jpg" << XmpTags{{"Xmp.GCamera.MotionPhoto", "true"}} << "" << true << true << 0;
        QTest::newRow("other group") << "a.jpg" << XmpTags{{"Xmp.GPano.MotionPhoto", "1"}} << "" << true << true << 0;
        QTest::newRow("motion off") << "a.jpg" << marked << "" << true << false << 0;
        // Has both a tag and a partner, either of which would be enough for a JPEG, so the 0 can
        // only come from the file type.
        QTest::newRow("png never") << "a.png" << marked << "a.mov" << true << true << 0;
        QTest::newRow("partner wins") << "IMG_1.jpg" << marked << "IMG_1.mov" << true << true << 1;
        QTest::newRow("partner in capitals") << "IMG_1.HEIC" << XmpTags{} << "IMG_1.MOV" << true << true << 1;
        // The partner is looked up by the name up to the first dot: "IMG_1.edit.jpg" leads to
        // "IMG_1.mov".
        QTest::newRow("partner by base name") << "IMG_1.edit.jpg" << XmpTags{} << "IMG_1.mov" << true << true << 1;
        // "mov" and "MOV" are found, a mixed spelling is not. On a file system that ignores case
        // this row would see the partner after all.
        QTest::newRow("partner of mixed case") << "IMG_1.jpg" << XmpTags{} << "IMG_1.Mov" << true << true << 0;
        QTest::newRow("live off") << "IMG_1.jpg" << XmpTags{} << "IMG_1.mov" << false << true << 0;
        QTest::newRow("unmarked") << "a.jpg" << XmpTags{} << "" << true << true << 0;
    }
    void isMotionPhoto() {
        QFETCH(QString, name);
        QFETCH(XmpTags, xmp);
        QFETCH(QString, partner);
        QFETCH(bool, live);
        QFETCH(bool, motion);
        QFETCH(int, code);

        // Each row has a folder of its own, because several use the name IMG_1 and a video left by
        // one would become the partner of another.
        const QString folder = m_tmp.filePath(QString("kind/") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/" + name;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The HEIC row gets JPEG bytes as well, which is enough, as its answer comes from the
        // partner and not from the content.
        f.write(name.endsWith("png") ? lmcTestPng(8, 8, Qt::red) : jpeg());
        f.close();
        if(!xmp.isEmpty())
            QVERIFY(writeXmp(path, xmp));
        // The partner is left empty: its existence is what counts.
        if(!partner.isEmpty())
            QVERIFY(QFile(folder + "/" + partner).open(QIODevice::WriteOnly));

        // Both settings are written for each row, since they would otherwise keep the values of
        // the row before.
        QVERIFY(LMCTestMirror::set("filetypes", "LoadAppleLivePhotos", live ? "1" : "0"));
        QVERIFY(LMCTestMirror::set("filetypes", "LoadMotionPhotos", motion ? "1" : "0"));
        QCOMPARE(s().isMotionPhoto(path), code);
    }

    void extract_data() {
        QTest::addColumn<QByteArray>("content");
        // The position where the video starts in the file, or -1 if none may be found.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("warning");
        const QByteArray photo = jpeg();
        for(const char *brand : {"mp42", "mp41", "isom", "iso2", "avc1", "M4V "})
            QTest::newRow(brand) << photo + mp4(brand) << int(photo.size()) << "";
        // 16 bytes are the least that is searched at all. One byte less gives a different warning
        // from that for a search without a result.
        QTest::newRow("15 bytes") << QByteArray(15, 'x') << -1 << "File too small to contain embedded video";
        QTest::newRow("16 bytes") << QByteArray(16, 'x') << -1 << "no embedded MP4 video found";
        // Size, type, brand and version alone make the smallest box that is accepted. It starts at
        // 0, so the whole file is taken as the video.
        QTest::newRow("box of 16 bytes only") << ftyp("isom", 16).left(16) << 0 << "";
        QTest::newRow("unknown brand") << photo + mp4("qt  ") << -1 << "no embedded MP4 video found";
        QTest::newRow("brand case") << photo + mp4("ISOM") << -1 << "no embedded MP4 video found";
        // A box cannot be shorter than its own 8-byte header, so the first match is passed over.
        // The search goes on and finds the real one 20 bytes later.
        QTest::newRow("box size 7") << photo + ftyp("isom", 7) + mp4("mp42") << int(photo.size() + 20) << "";
        // The header claims 100000 bytes where 20 are left. The next row claims exactly those 20
        // and is accepted.
        QTest::newRow("box past the end") << photo + ftyp("isom", 100000) << -1 << "no embedded MP4 video found";
        QTest::newRow("box exactly to the end") << photo + ftyp("isom", 20) << int(photo.size()) << "";
        // A HEIF starts with an ftyp box too, but its brand is not one of a video. The box has 20
        // bytes plus 4 of filling, 40 more follow, and so the video starts at 64.
        QTest::newRow("own ftyp of a HEIF") << ftyp("heic", 24) + QByteArray(4, '\0') + QByteArray(40, 'h') + mp4("mp42")
                                            << 64 << "";
    }
    void extract() {
        QFETCH(QByteArray, content);
        QFETCH(int, offset);
        QFETCH(QString, warning);
        const QString path = lmcWriteTestFile(m_tmp, QString("extract %1.jpg").arg(QTest::currentDataTag()), content);
        // An announced message has to arrive: Qt Test fails the row if the warning does not come.
        if(!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

        const QString video = s().extractMotionPhoto(path);
        if(offset < 0) {
            QVERIFY(video.isEmpty());
            return;
        }
        QVERIFY(video.startsWith(motionFolder() + "/"));
        QVERIFY(video.endsWith(".mp4"));
        QFile f(video);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The video is everything from the box to the end of the file, byte for byte.
        QCOMPARE(f.readAll(), content.mid(offset));
        // written under a temporary name: nothing but finished videos in the folder
        for(const QString &name : QDir(motionFolder()).entryList(QDir::Files))
            QVERIFY2(name.endsWith(".mp4"), qPrintable(name));
    }

    void extractMissingPhoto() {
        QVERIFY(s().extractMotionPhoto(m_tmp.filePath("gone.jpg")).isEmpty());
        // A folder in place of a photo is refused like a missing file, with an empty path.
        QVERIFY(s().extractMotionPhoto(m_tmp.path()).isEmpty());
    }

    // an extract is reused while it is not older than the photo, and made anew after
    void extractReuse() {
        const QByteArray first = jpeg() + mp4("isom");
        const QString path = lmcWriteTestFile(m_tmp, "reuse.jpg", first);
        // The photo is dated an hour back, so that the extract written now is clearly the newer of
        // the two.
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        {
            // Opened for reading and writing, because WriteOnly would empty the photo while all
            // that should change is its time.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
        }
        const QString video = s().extractMotionPhoto(path);
        QVERIFY(!video.isEmpty());

        // the photo is not read again: new bytes under the old time are not seen
        const QByteArray second = jpeg(16, 16) + mp4("mp42");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(second);
            // written out first, or the close would stamp the file anew
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
        }
        QCOMPARE(s().extractMotionPhoto(path), video);
        QFile v(video);
        QVERIFY(v.open(QIODevice::ReadOnly));
        // Still the video of the first photo, although the file now holds the second.
        QCOMPARE(v.readAll(), first.mid(jpeg().size()));
        v.close();

        // an extract older than the photo belongs to an earlier version of it
        {
            // The extract is dated a minute before the photo, which is what forces a new one.
            QFile f(video);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(past.addSecs(-60), QFileDevice::FileModificationTime));
        }
        // The new extract takes the place of the old under the same path, so comparing paths
        // proves nothing about its age; the content below does.
        QCOMPARE(s().extractMotionPhoto(path), video);
        QVERIFY(v.open(QIODevice::ReadOnly));
        QCOMPARE(v.readAll(), second.mid(jpeg(16, 16).size()));
    }

    void isPhotoSphere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<XmpTags>("xmp");
        QTest::addColumn<bool>("sphere");
        QTest::newRow("equirectangular") << "s.jpg" << jpeg() << XmpTags{{"Xmp.GPano.ProjectionType", "equirectangular"}} << true;
        QTest::newRow("png") << "s.png" << lmcTestPng(8, 8, Qt::red) << XmpTags{{"Xmp.GPano.ProjectionType", "equirectangular"}}
                             << true;
        // The value is compared exactly, so a capital letter is enough to miss it.
        QTest::newRow("letter case") << "s.jpg" << jpeg() << XmpTags{{"Xmp.GPano.ProjectionType", "Equirectangular"}} << false;
        QTest::newRow("other projection") << "s.jpg" << jpeg() << XmpTags{{"Xmp.GPano.ProjectionType", "cylindrical"}} << false;
        // Other panorama tags do not make a sphere; the projection type decides.
        QTest::newRow("other tag") << "s.jpg" << jpeg() << XmpTags{{"Xmp.GPano.UsePanoramaViewer", "True"}} << false;
        QTest::newRow("no XMP") << "s.jpg" << jpeg() << XmpTags{} << false;
        QTest::newRow("no image") << "s.jpg" << QByteArray("plain text, not a picture") << XmpTags{} << false;
    }
    void isPhotoSphere() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(XmpTags, xmp);
        QFETCH(bool, sphere);
        // Most rows share the name "s.jpg", so the row's title goes in front to keep their files
        // apart.
        const QString path = lmcWriteTestFile(m_tmp, QString("%1 %2").arg(QTest::currentDataTag(), name), content);
        if(!xmp.isEmpty())
            QVERIFY(writeXmp(path, xmp));
        QCOMPARE(s().isPhotoSphere(path), sphere);
    }

    void unreadableIsNoSphere() {
        // The pattern stops at the colon, because the text after it comes from the exception.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ERROR reading exiv data \\(caught exception\\):"));
        QVERIFY(!s().isPhotoSphere(m_tmp.filePath("missing.jpg")));
    }

    void padding_data() {
        QTest::addColumn<QSize>("cropped");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<int>("textureLimit");
        QTest::addColumn<qint64>("allocationLimit");
        // empty: the photo's own path; else the texture and the photo's rectangle in it
        QTest::addColumn<QSize>("texture");
        QTest::addColumn<QRect>("photo");
        // 64 MiB, far above the 80 * 40 * 4 = 12800 bytes that the ordinary rows need.
        const qint64 plenty = 64 * 1024 * 1024;
        // The margins are half the difference: (80 - 60) / 2 = 10 on the left and (40 - 30) / 2 =
        // 5 at the top. Odd differences are rounded down, so 21 and 11 in the next row give 10 and
        // 5 again.
        QTest::newRow("centred") << QSize(60, 30) << QSize(80, 40) << 0 << plenty << QSize(80, 40) << QRect(10, 5, 60, 30);
        QTest::newRow("odd margins") << QSize(60, 30) << QSize(81, 41) << 0 << plenty << QSize(81, 41) << QRect(10, 5, 60, 30);
        QTest::newRow("whole panorama") << QSize(60, 30) << QSize(60, 30) << 0 << plenty << QSize() << QRect();
        // Both sides are short by exactly 10 pixels, which still counts as complete. One more
        // pixel on one side, as in the next row, and both are padded.
        QTest::newRow("within 10 pixels") << QSize(60, 30) << QSize(70, 40) << 0 << plenty << QSize() << QRect();
        QTest::newRow("one side short") << QSize(60, 30) << QSize(71, 40) << 0 << plenty << QSize(71, 40) << QRect(5, 5, 60, 30);
        // A height of 0 tells padding() to leave that tag out altogether.
        QTest::newRow("tag missing") << QSize(60, 30) << QSize(80, 0) << 0 << plenty << QSize() << QRect();
        // The limit of 40 halves everything: the texture becomes 40x20 and the photo 30x15, with
        // margins of (40 - 30) / 2 = 5 and (20 - 15) / 2 = 2, rounded down.
        QTest::newRow("scaled into the limit") << QSize(60, 30) << QSize(80, 40) << 40 << plenty << QSize(40, 20)
                                               << QRect(5, 2, 30, 15);
        // A width equal to the limit is allowed and not scaled.
        QTest::newRow("limit not reached") << QSize(60, 30) << QSize(80, 40) << 80 << plenty << QSize(80, 40)
                                           << QRect(10, 5, 60, 30);
        // At 4 bytes a pixel the texture needs 12800 bytes, and the limit is one byte below that.
        QTest::newRow("past the allocation limit") << QSize(60, 30) << QSize(80, 40) << 0 << qint64(80 * 40 * 4 - 1) << QSize()
                                                   << QRect();
        // sizes a file can claim: never allocated
        QTest::newRow("giant, no texture limit") << QSize(60, 30) << QSize(2000000000, 1000000000) << 0 << plenty << QSize()
                                                 << QRect();
        // Scaled to 16384x8192 it would still take 512 MiB at 4 bytes a pixel, eight times the
        // allocation limit. The scaled size is thus checked as well.
        QTest::newRow("giant, scaled still too large") << QSize(60, 30) << QSize(2000000000, 1000000000) << 16384 << plenty
                                                       << QSize() << QRect();
    }
    void padding() {
        QFETCH(QSize, cropped);
        QFETCH(QSize, full);
        QFETCH(int, textureLimit);
        QFETCH(qint64, allocationLimit);
        QFETCH(QSize, texture);
        QFETCH(QRect, photo);

        const QString name = QString("pano %1.png").arg(QTest::currentDataTag());
        // The image is 60x30 in each row, the same as the cropped size in the tags.
        const QString path = lmcWriteTestFile(m_tmp, name, lmcTestPng(60, 30, Qt::red));
        XmpTags tags{{"Xmp.GPano.ProjectionType", "equirectangular"},
                     {"Xmp.GPano.CroppedAreaImageWidthPixels", QString::number(cropped.width())},
                     {"Xmp.GPano.CroppedAreaImageHeightPixels", QString::number(cropped.height())},
                     {"Xmp.GPano.FullPanoWidthPixels", QString::number(full.width())},
                     // offsets the photo is centred regardless of
                     {"Xmp.GPano.CroppedAreaLeftPixels", "0"},
                     {"Xmp.GPano.CroppedAreaTopPixels", "0"}};
        if(full.height() > 0)
            tags.append({"Xmp.GPano.FullPanoHeightPixels", QString::number(full.height())});
        QVERIFY(writeXmp(path, tags));

        // refused for its size, not for want of padding
        const QByteArray tag = QTest::currentDataTag();
        // The expected warning hangs on how the row's title begins, so renaming a "past" or
        // "giant" row breaks it.
        if(tag.startsWith("past") || tag.startsWith("giant"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too large to pad"));
        const QString result = s().prepareSphereFile(path, textureLimit, allocationLimit);
        if(texture.isEmpty()) {
            // Without padding the photo's own path comes back, and no texture is looked for.
            QCOMPARE(result, path);
            return;
        }
        QCOMPARE(result, LMCConfigFiles::get().cacheDir() + "/sphere/" + name);
        const QImage img(result);
        QCOMPARE(img.size(), texture);
        QVERIFY(!img.hasAlphaChannel());
        const QRgb red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
        QCOMPARE(img.pixel(photo.topLeft()), red);
        // The right and bottom edges of a QRect lie inside it: with left 10 and width 60, right()
        // is 69. This pixel is therefore still red, and the black margin starts one further.
        QCOMPARE(img.pixel(photo.bottomRight()), red);
        // One pixel outside the photo on each of the four sides must be black, which catches a
        // photo that is shifted or scaled by a single pixel.
        QCOMPARE(img.pixel(photo.left() - 1, photo.top()), black);
        QCOMPARE(img.pixel(photo.left(), photo.top() - 1), black);
        QCOMPARE(img.pixel(photo.right() + 1, photo.bottom()), black);
        QCOMPARE(img.pixel(photo.right(), photo.bottom() + 1), black);
    }

    // the public call, and one without any of the tags
    void paddingPublic() {
        const QString plain = lmcWriteTestFile(m_tmp, "plain.png", lmcTestPng(8, 8, Qt::red));
        QCOMPARE(s().prepareSphereFile(plain), plain);
        const QString path = lmcWriteTestFile(m_tmp, "public.png", lmcTestPng(60, 30, Qt::red));
        // Neither a projection type nor an offset is written here: the four sizes are enough for
        // padding.
        QVERIFY(writeXmp(path, {{"Xmp.GPano.CroppedAreaImageWidthPixels", "60"},
                                {"Xmp.GPano.CroppedAreaImageHeightPixels", "30"},
                                {"Xmp.GPano.FullPanoWidthPixels", "80"},
                                {"Xmp.GPano.FullPanoHeightPixels", "40"}}));
        // The call without limits finds its own, and they must leave a texture of 80x40 at full
        // size.
        const QString result = s().prepareSphereFile(path);
        QCOMPARE(result, LMCConfigFiles::get().cacheDir() + "/sphere/public.png");
        QCOMPARE(QImage(result).size(), QSize(80, 40));
    }

    // The texture URL leads back to the file whatever its name holds; a path glued to
    // "file:/" would name the host "tmp" and lose what follows "#".
    void textureUrl() {
        QDir().mkpath(m_tmp.filePath("a b #1"));
        // The space, "#", "?" and the "%" that starts no escape are the characters that a URL
        // built by simple joining would misread.
        const QString path = lmcWriteTestFile(m_tmp, "a b #1/100% pano?.png", lmcTestPng(8, 8, Qt::red));
        const QUrl url = s().sphereTextureUrl(path);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.host(), QString());
        QCOMPARE(url.toLocalFile(), path);
        // The URL must also survive being turned into text and parsed again.
        QCOMPARE(QUrl(url.toString()).toLocalFile(), path);
        // No path gives an empty URL, not one that points to the root or the current folder.
        QVERIFY(s().sphereTextureUrl(QString()).isEmpty());
    }
};

LUMENTO_TEST_MAIN(TestScriptsImagesMotion)
#include "tst_scriptsimages_motion.moc"
