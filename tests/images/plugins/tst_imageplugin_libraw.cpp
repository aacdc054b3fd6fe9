/*
 * Checks the LibRaw plug-in against small DNG files that the tests write themselves, so sensor
 * size, preview size and orientation are known exactly. A test builds a fixture with dng(), sets
 * the user settings it depends on and calls loadImage(). It then compares the picture's size and
 * colours, the reported full size, the error text and, where these matter, the image cache and the
 * applied colour profile. The picture has one red quarter, which shows how it was turned. The
 * tests share one plug-in instance, one temporary directory and the settings database, and init()
 * puts the two settings back before each run. initTestCase() has to come first, because it opens
 * that database and creates the plug-in.
 */
#include "../../helpers/lmc_dngwriter.h"
#include "../../helpers/lmc_testmirror.h"
#include "../lmc_testphotos.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_libraw.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtConcurrent>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

// The static helpers at the top build fixtures and question the shared services; the slots below
// are run by Qt Test in the order of their declaration. A slot named with the suffix _data
// supplies the rows for the slot of the same name without it.
class TestImagePluginLibraw : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Created in initTestCase() and not as a member initialiser, so that the data location and the
    // settings database are in place before its constructor runs.
    std::unique_ptr<LMCImagePluginLibraw> m_plugin;
    // Counts up in dng() and is never reset, so a path is not reused within a run and one test's
    // cache entry cannot answer another's question.
    int m_fileCount = 0;

    // blue, with the top-left quarter red: where that quarter ends up tells how the
    // picture was turned
    static QImage scene(QSize size) {
        // RGB32 has no alpha channel, so a fixture brings no transparency of its own. With the
        // usual 64 x 48 the red rectangle covers x 0 to 31 and y 0 to 23.
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(40, 60, 210));
        QPainter p(&img);
        p.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), Qt::red);
        return img;
    }

    // every fixture under a name of its own: the cache and the profile service key on paths
    QString dng(QSize raw, QSize preview, quint16 orientation = 0) {
        // The scene stays 64 x 48 whatever sizes are asked for; raw and preview only set the
        // dimensions of the two pictures in the file. An empty preview size stands for a file
        // without a preview, and orientation 0 for one without the tag. The answer is an empty
        // string when writing fails.
        LMCDngFixture fixture;
        fixture.scene = scene(QSize(64, 48));
        fixture.raw = raw;
        fixture.preview = preview;
        fixture.orientation = orientation;
        const QString path = m_tmp.filePath(QStringLiteral("raw%1.dng").arg(++m_fileCount));
        return lmcWriteDng(path, fixture) ? path : QString();
    }

    // QVERIFY returns only from the function it stands in. When the setting cannot be stored, the
    // test is marked as failed, but the caller still runs on.
    static void setEmbedded(bool on) { QVERIFY(LMCTestMirror::set("filetypes", "RAWUseEmbeddedIfAvailable", on ? "1" : "0")); }
    static void setAutoRotation(bool on) { QVERIFY(LMCTestMirror::set("metadata", "AutoRotation", on ? "1" : "0")); }

    // Looks under an empty profile name, the second argument. The size is written whether or not
    // an image was found, so callers should use it only after a true answer.
    static bool isCached(const QString &path, QSize *size = nullptr) {
        QImage img;
        const bool found = LMCImageCache::get().getCachedImage(path, QString(), img);
        if(size != nullptr)
            *size = img.size();
        return found;
    }
    // Judges by the profile service's record for the path: a profile name that is not empty means
    // that colour management has run for this file.
    static bool colourManaged(const QString &path) { return !LMCScriptsColorProfiles::get().getAppliedColorProfileFor(path).isEmpty(); }

    // Runs f with the process's stderr sent to a file; answers what arrived there.
    static QByteArray stderrDuring(const std::function<void()> &f) {
        // This works on file descriptor 2 and not on the stream object, so it also catches what C
        // code such as LibRaw prints by itself. The redirection holds for the whole process while
        // f runs, so other threads' output would land here too.
        QTemporaryFile out;
        // The text returned here is deliberately not empty: a caller that expects silence then
        // fails instead of passing without a capture.
        if(!out.open())
            return "<no capture file>";
        // Empties the stream first, so that text printed earlier goes to the real stderr and is
        // not counted as output of f.
        std::fflush(stderr);
        // Keeps a second descriptor for the real stderr, since dup2 closes the old descriptor 2
        // when it puts the file in its place.
        const int saved = dup(2);
        dup2(out.handle(), 2);
        f();
        // Must come before descriptor 2 is restored. Text still buffered in the stream would
        // otherwise go to the real stderr and be absent from the answer.
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        // Writing through the duplicated descriptor moved the file position they share to the end,
        // so reading has to start again from 0.
        out.seek(0);
        return out.readAll();
    }

private Q_SLOTS:

    // Runs once, before the first init(). Data directory, settings database and fixtures are
    // placed beneath m_tmp, which removes them when the test object is destroyed.
    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        // as main sets it: 24 MP developments need more than Qt's default
        QImageReader::setAllocationLimit(2048);
        m_plugin = std::make_unique<LMCImagePluginLibraw>();
    }

    // Qt Test calls this before each row of a data-driven test as well. A row that turns a setting
    // off, as choice() and exifOrientation() do, therefore leaves nothing behind for the next one.
    void init() {
        setEmbedded(true);
        setAutoRotation(true);
    }

    void formatTable() {
        // There are fewer formats than suffixes, 29 against 50, so some formats go by several
        // suffixes, and only 4 MIME types are listed. A change to the plug-in's table has to be
        // matched in these counts.
        QCOMPARE(m_plugin->formats().size(), 29);
        QCOMPARE(m_plugin->pluginId(), QString("libraw"));
        QCOMPARE(m_plugin->getPluginName(), QString("libraw"));
        QCOMPARE(m_plugin->getCategory(), QString("image"));
        QVERIFY(m_plugin->defaultDisabledFormats().isEmpty());
        QVERIFY(m_plugin->disabledFormats().isEmpty());
        QVERIFY(m_plugin->writableFormats().isEmpty());
        // no suffix is listed twice
        QCOMPARE(m_plugin->enabledSuffixes().size(), 50);
        QCOMPARE(m_plugin->enabledMimetypes().size(), 4);
        // The numbers are the format ids that the suffix and MIME tables lead to. An absent key
        // would yield 0 from value(), so these lines also prove that the entries exist.
        QCOMPARE(m_plugin->suffixToFormat().value("dng"), 19119);
        QCOMPARE(m_plugin->suffixToFormat().value("cr3"), 61616);
        QCOMPARE(m_plugin->suffixToFormat().value("arq"), 91111);
        QCOMPARE(m_plugin->mimetypeToFormat().value("image/x-pentax-pef"), 64444);
        // The plug-in only reads: it lists no writable formats, and writing must answer false even
        // for a suffix that it can load.
        QVERIFY(!m_plugin->writeImage(QImage(4, 4, QImage::Format_RGB32), m_tmp.filePath("out.dng")));
    }

    // Preview, half-size or full development: what comes back, how large, and whether
    // it was colour-managed and cached (full developments only).
    void choice_data() {
        // The source column names what must have been decoded: the embedded preview, a half-size
        // development or a full one. The size column is what comes back, which for a full
        // development is scaled to the request.
        QTest::addColumn<QSize>("raw");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");

        // A default QSize is -1 x -1 and counts as empty. It serves both as a fixture without a
        // preview and as a request without a size.
        const QSize none;
        const QSize r1040(1040, 1040);
        // the setting's path, no requested size: within 2.5 % of the sensor in both sides
        QTest::newRow("preview 2.5 % narrower") << r1040 << QSize(1014, 1040) << none << true << "preview" << QSize(1014, 1040);
        // 2.5 % of 1040 is 26, so sides from 1014 to 1066 are accepted. The rows try width and
        // height separately, because one side out of range is enough to refuse the preview.
        QTest::newRow("preview 2.5 % lower") << r1040 << QSize(1040, 1014) << none << true << "preview" << QSize(1040, 1014);
        QTest::newRow("preview 2.5 % wider") << r1040 << QSize(1066, 1040) << none << true << "preview" << QSize(1066, 1040);
        // 1013 is 27 pixels short, about 2.6 %, and so just past the limit; the raw data is
        // developed instead.
        QTest::newRow("preview 2.6 % narrower") << r1040 << QSize(1013, 1040) << none << true << "full" << r1040;
        QTest::newRow("preview 2.6 % lower") << r1040 << QSize(1040, 1013) << none << true << "full" << r1040;
        // Even a preview of exactly the sensor's size is passed over when the setting is off and
        // no size was requested.
        QTest::newRow("exact preview, setting off") << r1040 << r1040 << none << false << "full" << r1040;
        QTest::newRow("no preview") << r1040 << none << none << true << "full" << r1040;
        // strictly over 1000 pixels on both sides
        QTest::newRow("1001 x 1001") << QSize(1001, 1001) << QSize(1001, 1001) << none << true << "preview" << QSize(1001, 1001);
        // Here preview and sensor agree fully and the setting is on, so only the limit of more
        // than 1000 pixels can turn the preview down. The row after it shows that one side of
        // exactly 1000 is enough.
        QTest::newRow("1000 x 1000") << QSize(1000, 1000) << QSize(1000, 1000) << none << true << "full" << QSize(1000, 1000);
        QTest::newRow("1040 x 1000") << QSize(1040, 1000) << QSize(1040, 1000) << none << true << "full" << QSize(1040, 1000);
        // a requested size: the preview when it covers it, whatever the setting
        QTest::newRow("request fits the preview") << r1040 << QSize(300, 200) << QSize(300, 200) << false << "preview" << QSize(300, 200);
        // 301 is wider than the preview's 300, so the preview no longer covers the request. Half
        // the sensor, 520 x 520, does, and it is returned without being scaled down to the
        // request.
        QTest::newRow("request 1 px wider than the preview")
            << r1040 << QSize(300, 200) << QSize(301, 200) << false << "half" << QSize(520, 520);
        // Half size is allowed while twice the request still fits the sensor: 2 x 520 = 1040
        // passes, while 2 x 521 = 1042 in the next row does not and needs the full development.
        QTest::newRow("request half the sensor") << r1040 << none << QSize(520, 520) << true << "half" << QSize(520, 520);
        QTest::newRow("request over half the sensor") << r1040 << none << QSize(521, 521) << true << "full" << QSize(521, 521);
        // Only the height is too large for half size here. The full development is then fitted
        // into 520 x 521 with its shape kept, which gives 520 x 520.
        QTest::newRow("request over half the sensor's height") << r1040 << none << QSize(520, 521) << true << "full" << QSize(520, 520);
        // larger than the preview, but the preview is close enough to the sensor
        QTest::newRow("request above the preview, setting on")
            << r1040 << QSize(1020, 1020) << QSize(1030, 1030) << true << "preview" << QSize(1020, 1020);
        // With the setting off, closeness to the sensor no longer counts and the preview is
        // smaller than the request. Twice 1030 exceeds 1040, so half size is out as well and the
        // full development is scaled to 1030.
        QTest::newRow("request above the preview, setting off")
            << r1040 << QSize(1020, 1020) << QSize(1030, 1030) << false << "full" << QSize(1030, 1030);
    }
    void choice() {
        QFETCH(QSize, raw);
        QFETCH(QSize, preview);
        QFETCH(QSize, requested);
        QFETCH(bool, embedded);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        // Must be set before loadImage(), as the setting decides there whether a preview close to
        // the sensor's size may be used.
        setEmbedded(embedded);
        const QString path = dng(raw, preview);
        QVERIFY(!path.isEmpty());

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QVERIFY(err.isEmpty());
        QCOMPARE(img.size(), size);
        QVERIFY(!img.hasAlphaChannel());
        // a stand-in reports its own size; a full development the sensor's
        QCOMPARE(fullSize, source == "full" ? raw : size);
        // Only full developments may enter the cache. Later requests for the same path are
        // answered from it, so a preview or half-size picture stored there would be served in
        // place of the real one.
        QSize cached;
        QCOMPARE(isCached(path, &cached), source == "full");
        QCOMPARE(colourManaged(path), source == "full");
        // The cache holds the development before it is scaled. For the request of 521 x 521 the
        // caller gets 521 x 521, while the cached image is still 1040 x 1040.
        if(source == "full")
            QCOMPARE(cached, raw);
        // the measured size is the one a full-size request is answered with
        if(requested.isEmpty())
            QCOMPARE(m_plugin->loadSize(path), size);
    }

    // A 24 MP sensor with the common 1616 x 1080 preview, the setting off.
    void sixThousandByFourThousand() {
        setEmbedded(false);
        const QString path = dng(QSize(6000, 4000), QSize(1616, 1080));
        QVERIFY(!path.isEmpty());
        // With the setting off and no request, the measured size has to be the sensor's, even
        // though the file carries a preview.
        QCOMPARE(m_plugin->loadSize(path), QSize(6000, 4000));

        // The cases share one file, so their order matters: the full development comes last,
        // because once it is cached the two expectations of an uncached path could no longer hold.
        // Its 2001 x 1334 results from 4000 x 2001 / 6000 = 1334.
        struct Case {
            QSize requested, size, fullSize;
            bool cached;
        };
        // 256: the preview; 2000: half size (6000 >= 4000, 4000 >= 4000); 2001: full
        for(const Case &c : {Case{{256, 256}, {1616, 1080}, {1616, 1080}, false}, Case{{2000, 2000}, {3000, 2000}, {3000, 2000}, false},
                             Case{{2001, 2001}, {2001, 1334}, {6000, 4000}, true}}) {
            QSize fullSize;
            QString err;
            const QImage img = m_plugin->loadImage(path, c.requested, fullSize, err);
            QVERIFY2(!img.isNull(), qPrintable(err));
            QCOMPARE(img.size(), c.size);
            QCOMPARE(fullSize, c.fullSize);
            QCOMPARE(isCached(path), c.cached);
        }
    }

    // Upright by the Exif orientation, on the preview path and on a development, and
    // measured as it is shown.
    void exifOrientation_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("autoRotation");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("red");

        // Orientations 5 to 8 exchange the sides, so the 64 x 48 picture is shown as 48 x 64; 1 to
        // 4 keep its shape.
        const QSize wide(64, 48), tall(48, 64);
        struct Row {
            int orientation;
            QSize size;
            const char *red;
        };
        // The letters name the corner in which the red quarter, stored top left, must appear.
        // Orientation 6 is a quarter turn clockwise and takes it to the top right, while 8 turns
        // the other way and takes it to the bottom left. Size and corner together tell the eight
        // apart.
        const QList<Row> rows = {{1, wide, "TL"}, {2, wide, "TR"}, {3, wide, "BR"}, {4, wide, "BL"},
                                 {5, tall, "TL"}, {6, tall, "TR"}, {7, tall, "BR"}, {8, tall, "BL"}};
        // The 64 x 48 preview covers a request of 32 x 32 and is taken. Without a request it is
        // too small to replace the sensor data, so the same file is developed even though the
        // setting is on.
        for(const Row &r : rows) {
            QTest::addRow("%d, preview", r.orientation) << r.orientation << true << QSize(32, 32) << r.size << r.red;
            QTest::addRow("%d, developed", r.orientation) << r.orientation << true << QSize() << r.size << r.red;
        }
        // Orientation 0 leaves the tag out, and 9 lies beyond the defined range of 1 to 8. Both
        // have to be shown as stored.
        QTest::newRow("no tag") << 0 << true << QSize() << wide << "TL";
        QTest::newRow("out of range") << 9 << true << QSize() << wide << "TL";
        // With automatic rotation off, a picture tagged 6 keeps its stored shape and its red
        // top-left corner, on both paths.
        QTest::newRow("6, auto-rotation off") << 6 << false << QSize() << wide << "TL";
        QTest::newRow("6, auto-rotation off, preview") << 6 << false << QSize(32, 32) << wide << "TL";
    }
    void exifOrientation() {
        QFETCH(int, orientation);
        QFETCH(bool, autoRotation);
        QFETCH(QSize, requested);
        QFETCH(QSize, size);
        QFETCH(QString, red);
        setAutoRotation(autoRotation);
        // Preview and sensor have the same size here, so the expected values do not depend on
        // which of the two was decoded.
        const QString path = dng(QSize(64, 48), QSize(64, 48), quint16(orientation));
        // The metadata service answers 1 where the tag is absent or out of range. It still reports
        // 6 when automatic rotation is off, so it is the plug-in that has to respect the setting.
        QCOMPARE(LMCScriptsMetaData::get().getExifOrientation(path), orientation >= 1 && orientation <= 8 ? orientation : 1);

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), size);
        // The full size is also given as turned: orientation 6 must report 48 x 64 and not the
        // sensor's 64 x 48.
        QCOMPARE(fullSize, size);
        QCOMPARE(lmcTestRedQuarter(img), red);
        if(requested.isEmpty())
            QCOMPARE(m_plugin->loadSize(path), size);
    }

    // Files LibRaw rejects: the reason in the error text, a null image, the size
    // untouched, and nothing of LibRaw's on stderr.
    void rejected_data() {
        // The error column is what the caller gets back, without the closing line break. The log
        // column is part of a message of LibRaw's own that must arrive as a Qt warning; when
        // empty, none is expected.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("log");
        QTest::newRow("garbage") << "garbage"
                                 << "Failed to run open_file: Unsupported file format or not RAW file"
                                 << "";
        QTest::newRow("empty") << "empty"
                               << "Failed to run open_file: Input/output error"
                               << "";
        QTest::newRow("missing") << "missing"
                                 << "Failed to run open_file: Input/output error"
                                 << "";
        // The file's header survives the cut, so opening succeeds and the failure appears only
        // when the sensor data is unpacked.
        QTest::newRow("sensor data cut short") << "truncated"
                                               << "Failed to run unpack: Input/output error"
                                               << "Unexpected end of file";
    }
    void rejected() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, log);
        // The kind "missing" has no branch below, so its path is used without a file being
        // created.
        QString path = m_tmp.filePath(kind + ".dng");
        if(kind == "garbage") {
            QByteArray junk(64 * 1024, '\0');
            // The fixed seed yields the same bytes in each run, so a failure can be repeated.
            QRandomGenerator rng(23);
            for(char &c : junk)
                c = char(rng.bounded(256));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        } else if(kind == "empty") {
            // Opening for writing creates the file, and closing it without a write leaves it at 0
            // bytes.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if(kind == "truncated") {
            path = dng(QSize(1040, 1040), QSize(), 0);
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        }

        if(!log.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LibRaw: .*" + QRegularExpression::escape(log)));
        // An announced message must arrive, or the test fails. This therefore also checks that the
        // plug-in logs the same reason that it returns.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
        // Both variables start with recognisable values: the size must keep its 7 x 7, and the
        // error text must be added after "earlier" and not replace it.
        QSize fullSize(7, 7);
        QString err = "earlier\n";
        QImage img;
        const QByteArray printed = stderrDuring([&]() { img = m_plugin->loadImage(path, QSize(), fullSize, err); });
        QVERIFY(img.isNull());
        QCOMPARE(err, "earlier\n" + error + "\n");
        QCOMPARE(fullSize, QSize(7, 7));
        QCOMPARE(printed, QByteArray());
        QVERIFY(!isCached(path));

        // The truncated file is left out because its fault shows only during unpacking, after the
        // file was opened successfully.
        if(kind != "truncated") {
            // An ignoreMessage call covers one message only, so measuring the size needs an
            // announcement of its own.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
            QCOMPARE(m_plugin->loadSize(path), QSize(-1, -1));
        }
    }

    // A preview LibRaw cannot read (its byte count runs far past the end of the
    // file) is replaced by a development, which then counts as one.
    void unreadablePreviewIsDeveloped() {
        // The request of 32 x 32 made below would normally be met by this 64 x 48 preview, so a
        // development can only come from the damage done here.
        const QString path = dng(QSize(64, 48), QSize(64, 48));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first 512 bytes have to hold the whole first directory. From offset 10, with 12
        // bytes an entry, there is room for 41 entries.
        QByteArray head = f.read(512);
        // In these fixtures the first TIFF directory follows the 8-byte header directly: a 2-byte
        // entry count at offset 8, then the entries.
        const int entries = qFromLittleEndian<quint16>(head.constData() + 8);
        bool patched = false;
        for(int i = 0; i < entries; ++i) {
            const int at = 10 + 12 * i;
            // Tag 279 is TIFF's StripByteCounts. An entry's value lies 8 bytes into it, so for the
            // third entry, at 10 + 24 = 34, the four bytes at 42 are replaced. The new count is
            // 256 MB, far more than the file has.
            if(qFromLittleEndian<quint16>(head.constData() + at) == 279) {
                qToLittleEndian<quint32>(0x10000000u, head.data() + at + 8);
                patched = true;
            }
        }
        // Without this check, a fixture whose first directory lacks the tag would leave the
        // preview intact and the test would no longer exercise the fallback.
        QVERIFY(patched);
        // Writes the same number of bytes back over the start, so the file's length and the rest
        // of its data stay unchanged.
        f.seek(0);
        f.write(head);
        f.close();

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(32, 32), fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        // Half size is not enough here: twice 32 fits the width of 64 but not the height of 48.
        // The full development is made, fitted into 32 x 32 as 32 x 24, and cached.
        QCOMPARE(img.size(), QSize(32, 24));
        QCOMPARE(fullSize, QSize(64, 48));
        QVERIFY(isCached(path));
        QCOMPARE(lmcTestRedQuarter(img), QString("TL"));
    }

    // A development that would need more than the process-wide allocation limit is
    // refused before anything is unpacked; the half-size one of the same file fits.
    void developmentWithinTheAllocationLimit() {
        const QString path = dng(QSize(1040, 1040), QSize());
        const int before = QImageReader::allocationLimit();
        // At 4 bytes a pixel, 1040 x 1040 takes 4,326,400 bytes, just above 4 MB (4,194,304). The
        // half-size picture has a quarter as many pixels.
        QImageReader::setAllocationLimit(4);
        const QString error = "Image too large: 1040 x 1040 pixels exceed the memory limit of 4 MB";
        QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
        QSize fullSize;
        QString err;
        const QImage refused = m_plugin->loadImage(path, QSize(), fullSize, err);
        // Twice 500 fits into 1040, so half size is enough. The call shares err with the refused
        // one, and the comparison below thus also shows that it added no error.
        const QImage half = m_plugin->loadImage(path, QSize(500, 500), fullSize, err);
        // The limit applies to the whole process, so it is restored before the first check: a
        // failing check leaves the function at once and would pass the 4 MB on to later tests.
        QImageReader::setAllocationLimit(before);
        QVERIFY(refused.isNull());
        QCOMPARE(err, error + "\n");
        QCOMPARE(half.size(), QSize(520, 520));
    }

    // LibRaw's memory images, as the conversion sees them: rows packed without
    // padding (odd widths make QImage pad its own), 16-bit samples in host order.
    void memoryImages_data() {
        QTest::addColumn<int>("colors");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("error");
        QTest::newRow("rgb 8") << 3 << 8 << int(QImage::Format_RGB888) << "";
        // QImage has no format of three 16-bit channels, so these samples have to be spread over
        // four, with the last one filled as opaque.
        QTest::newRow("rgb 16") << 3 << 16 << int(QImage::Format_RGBX64) << "";
        QTest::newRow("grey 8") << 1 << 8 << int(QImage::Format_Grayscale8) << "";
        QTest::newRow("grey 16") << 1 << 16 << int(QImage::Format_Grayscale16) << "";
        // Nothing is converted on a guess: a count of four colours or a depth of 12 bits is
        // refused with the numbers in the message.
        QTest::newRow("four colours") << 4 << 8 << int(QImage::Format_Invalid) << "Unsupported RAW output format (colors=4 bits=8)";
        QTest::newRow("12 bits") << 3 << 12 << int(QImage::Format_Invalid) << "Unsupported RAW output format (colors=3 bits=12)";
    }
    void memoryImages() {
        QFETCH(int, colors);
        QFETCH(int, bits);
        QFETCH(int, format);
        QFETCH(QString, error);
        // With a width of 3, an 8-bit RGB row has 9 bytes where QImage uses 12, and a grey row 3
        // where it uses 4. Copying the data as one block would shift the second row.
        const int w = 3, h = 2;
        const int bytes = bits == 16 ? 2 : 1;
        const int samples = w * h * colors;
        // as LibRaw makes them: one malloc block, which the conversion takes over
        auto *mem = static_cast<libraw_processed_image_t *>(std::malloc(sizeof(libraw_processed_image_t) + size_t(samples * bytes)));
        mem->type = LIBRAW_IMAGE_BITMAP;
        mem->width = w;
        mem->height = h;
        mem->colors = ushort(colors);
        mem->bits = ushort(bits);
        mem->data_size = unsigned(samples * bytes);
        // sample i holds 1000 * i + 7 (16 bits) or 10 * i + 3 (8 bits)
        auto value = [bits](int i) { return bits == 16 ? 1000 * i + 7 : 10 * i + 3; };
        // The values fit their type: the largest 8-bit one is 233, for sample 23 of the
        // four-colour row, and the largest 16-bit one is 17007. No two samples of an image are
        // equal, so a misplaced one is noticed.
        for(int i = 0; i < samples; ++i) {
            if(bytes == 2) {
                const quint16 v = quint16(value(i));
                std::memcpy(mem->data + 2 * i, &v, 2);
            } else {
                mem->data[i] = uchar(value(i));
            }
        }

        QString err;
        // The block belongs to the conversion from here on, in the error rows too. The test
        // neither frees it nor looks at it again.
        const QImage img = LMCImagePluginLibraw::imageFromMemory(mem, err);
        QCOMPARE(err, error);
        QCOMPARE(int(img.format()), format);
        if(format == QImage::Format_Invalid) {
            QVERIFY(img.isNull());
            return;
        }
        QCOMPARE(img.size(), QSize(w, h));
        QVERIFY(!img.hasAlphaChannel());
        for(int y = 0; y < h; ++y) {
            for(int x = 0; x < w; ++x) {
                // Index of the pixel's first sample in the packed data. For the RGB pixel (1, 1)
                // it is (1 * 3 + 1) * 3 = 12, which holds 123 at 8 bits.
                const int i = (y * w + x) * colors;
                const uchar *line = img.constScanLine(y);
                if(format == QImage::Format_RGBX64) {
                    const QRgba64 px = reinterpret_cast<const QRgba64 *>(line)[x];
                    QCOMPARE(px.red(), quint16(value(i)));
                    QCOMPARE(px.green(), quint16(value(i + 1)));
                    QCOMPARE(px.blue(), quint16(value(i + 2)));
                    QCOMPARE(px.alpha(), quint16(0xFFFF));
                } else if(format == QImage::Format_RGB888) {
                    QCOMPARE(img.pixel(x, y), qRgb(value(i), value(i + 1), value(i + 2)));
                    QCOMPARE(img.convertToFormat(QImage::Format_RGB32).pixel(x, y), img.pixel(x, y));
                } else if(format == QImage::Format_Grayscale16) {
                    QCOMPARE(reinterpret_cast<const quint16 *>(line)[x], quint16(value(i)));
                } else {
                    QCOMPARE(int(line[x]), value(i));
                }
            }
        }
    }

    // A picture of 2 x 2 pixels with three 8-bit colours needs 12 bytes, but data_size says 8, so
    // it has to be refused before the pixels are copied. With the JPEG type the same eight zero
    // bytes go to the JPEG reader, which cannot decode them either.
    void memoryImageOfTooFewBytes() {
        auto make = [](LibRaw_image_formats type) {
            auto *mem = static_cast<libraw_processed_image_t *>(std::calloc(1, sizeof(libraw_processed_image_t) + 8));
            *mem = {type, 2, 2, 3, 8, 8, {0}};
            return mem;
        };
        QString err;
        QVERIFY(LMCImagePluginLibraw::imageFromMemory(make(LIBRAW_IMAGE_BITMAP), err).isNull());
        QCOMPARE(err, QString("Failed to create memory image: fewer bytes than pixels"));
        err.clear();
        QVERIFY(LMCImagePluginLibraw::imageFromMemory(make(LIBRAW_IMAGE_JPEG), err).isNull());
        QCOMPARE(err, QString("Failed to load JPEG data!"));
    }

    // Each call owns its processor: calls at the same time give what one call alone gives.
    void concurrentCalls() {
        // The two files lead to different work: a has a preview and has to be turned, while b can
        // only be developed.
        const QString a = dng(QSize(64, 48), QSize(64, 48), 6);
        const QString b = dng(QSize(96, 64), QSize());
        const QList<QPair<QString, QSize>> jobs = {{a, QSize(32, 32)}, {a, QSize()}, {b, QSize(40, 40)}, {b, QSize()}};
        QList<QPair<QString, QSize>> all;
        // Repeats the four jobs four times, so 16 calls compete and the same file is loaded by
        // several of them at once.
        for(int i = 0; i < 4; ++i)
            all << jobs;
        LMCImagePluginLibraw *plugin = m_plugin.get();
        // The results come back in the order of the jobs, whichever thread finishes first, so
        // images.at(i) belongs to all.at(i) below.
        const QList<QImage> images = QtConcurrent::blockingMapped(all, [plugin](const QPair<QString, QSize> &job) {
            QSize fullSize;
            QString err;
            return plugin->loadImage(job.first, job.second, fullSize, err);
        });
        for(qsizetype i = 0; i < images.size(); ++i) {
            const auto &[path, requested] = all.at(i);
            QSize fullSize;
            QString err;
            const QImage alone = m_plugin->loadImage(path, requested, fullSize, err);
            QVERIFY2(!alone.isNull(), qPrintable(err));
            // Both sides are brought to one format, so colours are compared and not the pixel
            // layout. A null image from a concurrent call also fails here, as the single call has
            // been checked not to be null.
            QCOMPARE(images.at(i).convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
        }
    }

    // Raw files reach the plug-in through the handler by their suffix, and a full
    // development is answered from the cache the next time.
    void throughTheHandler() {
        LMCImageHandler &h = LMCImageHandler::get();
        QVERIFY(h.loadOrder().contains("libraw"));
        const QString path = dng(QSize(1040, 1040), QSize(), 6);
        QCOMPARE(h.getSize(path), QSize(1040, 1040));

        QSize fullSize;
        QString err;
        const QImage first = h.loadImage(path, QSize(), fullSize, err);
        QVERIFY2(!first.isNull(), qPrintable(err));
        // Taken after the first load, so that only lookups made by the second one count.
        const quint64 hits = LMCImageCache::get().hits();
        const QImage second = h.loadImage(path, QSize(400, 400), fullSize, err);
        QCOMPARE(LMCImageCache::get().hits(), hits + 1);
        // Without the cache, a request of 400 x 400 would be met by a half-size development and
        // come back as 520 x 520 with that as its full size. The scaled 400 x 400 and the full
        // size of 1040 show that the cached development was used.
        QCOMPARE(second.size(), QSize(400, 400));
        QCOMPARE(fullSize, QSize(1040, 1040));
    }
};

// The test class is defined in a .cpp file, so the moc output has to be included after it; without
// that the signal and slot tables would be undefined when linking.
LUMENTO_TEST_MAIN(TestImagePluginLibraw)
#include "tst_imageplugin_libraw.moc"
