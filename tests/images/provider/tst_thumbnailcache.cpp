/*
 * Exercises LMCThumbnailCache on real files in a temporary folder: choosing a size folder, naming
 * entries, describing an original, then writing, reading and removing entries. Most tests follow
 * one path: original() puts a file with a known content and time on disk, sourceFor() takes a
 * snapshot of it, bucketFor() picks the folder, and write() and read() work with that snapshot. A
 * snapshot does not follow the file, so a test that touches the original must call sourceFor()
 * again to see the change. Results are also checked without the cache's own reader, by parsing PNG
 * chunks, asking for file modes and decoding through QImage.
 */
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testrerun.h"
#include "images/provider/lmc_thumbnailcache.h"
#include "lmc_configfiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using LMCThumbnailCache::Lookup;

// Lets Lookup be a column type in the data tables and be fetched with QFETCH. The macro has to
// stand outside any namespace, hence its place above the unnamed one.
Q_DECLARE_METATYPE(LMCThumbnailCache::Lookup)

namespace {

// 14 Nov 2023 and 1 Jan 2040: the second does not fit 32 bits
constexpr qint64 kTime = 1700000000;
// Above 2147483647, the largest signed 32-bit value. Cut to 32 bits it becomes 2208988800 -
// 4294967296 = -2085978496, which one row of foreignEntries_data uses.
constexpr qint64 k2040 = 2208988800;

// Setting the time needs an open file. ReadWrite is used since it leaves the content alone, where
// WriteOnly alone would empty the file.
bool setMTime(const QString &path, qint64 secs) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(QDateTime::fromSecsSinceEpoch(secs), QFileDevice::FileModificationTime);
}

// Returns -1 if the file cannot be examined, which equals no real mode, so a missing file or
// folder fails the comparison instead of passing by chance.
int modeOf(const QString &path) {
    struct stat st {};
    if(::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits but keeps setuid, setgid and sticky along with the
    // permissions, so a stray special bit would also be noticed.
    return int(st.st_mode & 07777);
}

// The text chunks of a PNG as key=value, in file order, with their chunk type.
QStringList textChunks(const QString &file) {
    // Walks the chunks by hand rather than through QImage, because QImage hides what the tests
    // want to know: the order of the keys and whether a value was stored plain, compressed or as
    // UTF-8. An unreadable file gives an empty list.
    QFile f(file);
    if(!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray png = f.readAll();
    QStringList out;
    // Skips the 8 signature bytes. From there a chunk is 4 bytes of length, 4 of type, the data
    // and 4 of checksum, so 12 bytes is the least that can follow.
    qsizetype pos = 8;
    while(pos + 12 <= png.size()) {
        const qsizetype len = qFromBigEndian<quint32>(png.constData() + pos);
        const QByteArray type = png.mid(pos + 4, 4);
        const QByteArray data = png.mid(pos + 8, len);
        // The first zero byte ends the keyword. In tEXt the value is all that comes after it.
        const qsizetype nul = data.indexOf('\0');
        if(type == "tEXt")
            out << QStringLiteral("tEXt ") + QString::fromLatin1(data.left(nul)) + QLatin1Char('=') + QString::fromLatin1(data.mid(nul + 1));
        else if(type == "iTXt") {
            // keyword, flag, method, language\0, translated keyword\0, text
            const qsizetype lang = data.indexOf('\0', nul + 3);
            // Starting at nul + 3 steps over the zero byte, the flag and the method. For "K\0",
            // two bytes, "en\0", "\0", "x" the keyword ends at 1, the language at 6 and the
            // translated keyword at 7, so the text begins at 8.
            const qsizetype text = data.indexOf('\0', lang + 1);
            out << QStringLiteral("iTXt ") + QString::fromLatin1(data.left(nul)) + QLatin1Char('=') + QString::fromUtf8(data.mid(text + 1));
        } else if(type == "zTXt")
            out << QStringLiteral("zTXt ") + QString::fromLatin1(data.left(nul));
        // The length counts the data alone, so the other 12 bytes are added: a chunk with 19 bytes
        // of data moves the position by 31.
        pos += 12 + len;
    }
    return out;
}

// The fixed seed makes the image the same on each call with the same size, so it can be compared
// later. Random pixels hardly compress, which keeps the PNG large enough for damagedEntries to cut
// thousands of bytes and still be inside the pixel data.
QImage noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for(int y = 0; y < h; ++y)
        for(int x = 0; x < w; ++x)
            img.setPixel(x, y, rng.generate() | 0xFF000000u);
    return img;
}

// Works out the expected name apart from the cache's code: 32 lower-case hex digits of the MD5
// sum, then ".png".
QByteArray md5Name(const QByteArray &uri) {
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

} // namespace

// Qt Test runs the private slots as tests, feeds one from the slot with the same name plus _data,
// and calls init() before each test and each data row. The originals' folder is shared by all
// tests and reused between rows, while the cache folder is new each time, so no entry from an
// earlier row can turn a miss into a hit.
class TestThumbnailCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_base;     // cache folder, made anew for every test
    QString m_pictures; // the originals
    mode_t m_umask = 0;
    int m_run = 0;

    // Creates or overwrites an original and returns its path, or a null string if writing or
    // dating it failed. Rows that reuse a name start again from fresh content.
    QString original(const QString &name, const QByteArray &content, qint64 mtime = kTime) {
        const QString path = m_pictures + QLatin1Char('/') + name;
        QFile f(path);
        if(!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        // Closing flushes the data first. If the time were set before that, the late write would
        // move it to the present and the expected MTime values would not match.
        f.close();
        return setMTime(path, mtime) ? path : QString();
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // the modes must not come from the umask: a usual one would give 0755/0644
        m_umask = ::umask(022);
        // Points the program's data location into the temporary folder, so that the run stays away
        // from the user's own files.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        m_pictures = m_tmp.filePath("home/user/Pictures");
        QVERIFY(QDir().mkpath(m_pictures));
    }
    // The umask belongs to the whole process, so the value saved in initTestCase() is put back.
    void cleanupTestCase() { ::umask(m_umask); }

    // Only a path is made here, not the folder: the cache has to create it, and modes() checks the
    // permissions it gets. The counter makes the name differ for every row.
    void init() { m_base = m_tmp.filePath(QStringLiteral("home/user/.cache/thumbnails%1").arg(m_run++)); }

    // The rows sit on both sides of each limit. A request gets a folder whose edge is larger than
    // its longer side, so 127 goes to 128 but 128 goes on to 256, and 255x40 is judged by its 255.
    // Past 512 the largest folder serves everything, even 4000. A size with a missing or zero side
    // says nothing useful and gets 512, as 100x0 shows, although 100 alone would mean "normal".
    void buckets_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("edge");
        QTest::newRow("127") << QSize(127, 127) << "normal" << 128;
        QTest::newRow("128") << QSize(128, 128) << "large" << 256;
        QTest::newRow("255") << QSize(255, 40) << "large" << 256;
        QTest::newRow("256") << QSize(256, 256) << "x-large" << 512;
        QTest::newRow("511") << QSize(511, 511) << "x-large" << 512;
        QTest::newRow("512") << QSize(512, 512) << "xx-large" << 1024;
        QTest::newRow("4000") << QSize(4000, 10) << "xx-large" << 1024;
        QTest::newRow("none") << QSize() << "x-large" << 512;
        QTest::newRow("zero") << QSize(0, 0) << "x-large" << 512;
        QTest::newRow("no height") << QSize(100, 0) << "x-large" << 512;
    }
    void buckets() {
        QFETCH(QSize, requested);
        QFETCH(QString, folder);
        QFETCH(int, edge);
        const LMCThumbnailCache::Bucket b = LMCThumbnailCache::bucketFor(requested);
        QCOMPARE(b.folder, folder);
        QCOMPARE(b.edge, edge);
    }

    // The URI is what other programs hash: written out here by hand, not by any URL class.
    void names_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QByteArray>("hashed");
        // For ordinary files the stored URI is also the text that is hashed, so these rows pass it
        // twice. Only the archive member and the document page below need two different values.
        const auto plain = [](const char *tag, const QString &path, const QByteArray &uri) { QTest::newRow(tag) << path << uri << uri; };
        plain("plain", "/home/user/Pictures/a.png", "file:///home/user/Pictures/a.png");
        plain("space", "/p/a b.png", "file:///p/a%20b.png");
        plain("e acute", QString::fromUtf8("/p/\xc3\xa9t\xc3\xa9.jpg"), "file:///p/%C3%A9t%C3%A9.jpg");
        plain("japanese", QString::fromUtf8("/p/\xe6\x97\xa5\xe6\x9c\xac.png"), "file:///p/%E6%97%A5%E6%9C%AC.png");
        plain("percent", "/p/100%.png", "file:///p/100%25.png");
        plain("hash", "/p/a#1.png", "file:///p/a%231.png");
        plain("semicolon", "/p/a;b.png", "file:///p/a%3Bb.png");
        plain("brackets", "/p/[x].png", "file:///p/%5Bx%5D.png");
        // Apart from the space, which becomes %20, none of these characters may be escaped.
        // Escaping one of them would change the hash, and the entry would no longer be found under
        // the name other programs use.
        plain("kept as they are", "/p/it's (1)+&=,~!$*@:_-.png", "file:///p/it's%20(1)+&=,~!$*@:_-.png");
        plain("others escaped", "/p/a\"<>?^`{|}\\.png", "file:///p/a%22%3C%3E%3F%5E%60%7B%7C%7D%5C.png");
        // earlier versions' names: the URI plain, the name from the default URL text
        QTest::newRow("member") << QString::fromUtf8("photos/\xc3\xa9 b%.png::ARC::/p/album.zip")
                                << QByteArray("file://photos/\xc3\xa9 b%.png::ARC::/p/album.zip")
                                << QByteArray("file:photos/\xc3\xa9 b%25.png::ARC::/p/album.zip");
        // The two texts differ by a single slash: the URI has two after "file:", the hashed text
        // three. Making them alike would change the file name and orphan entries already in the
        // cache.
        QTest::newRow("page") << "3::PDF::/p/the doc.pdf" << QByteArray("file://3::PDF::/p/the doc.pdf")
                              << QByteArray("file:///3::PDF::/p/the doc.pdf");
    }
    void names() {
        QFETCH(QString, path);
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, hashed);
        QCOMPARE(LMCThumbnailCache::fileUri(path), uri);
        const QString name = QString::fromLatin1(md5Name(hashed));
        QCOMPARE(LMCThumbnailCache::fileName(path), name);
        // 300 is over the 256 limit, so the path must go through x-large. This ties the folder,
        // the separator and the hashed name together.
        QCOMPARE(LMCThumbnailCache::cachePath("/c", LMCThumbnailCache::bucketFor(QSize(300, 300)), path), "/c/x-large/" + name);
    }

    // Covers what a snapshot holds for a plain file, for unknown content, for an archive member
    // and for a file that is gone. The byte arrays are given with their lengths because they
    // contain zero bytes, at which a plain C string would end.
    void sourceFor() {
        const QString png = original("photo.png", lmcTestPng(4, 4, Qt::red));
        const QString binary = original("data.png", QByteArray("\x00\x01\x02\x03\xfe\xff\x00\x00", 8), k2040);
        const QString zip = original("album.zip", QByteArray("PK\x03\x04\x14\x00", 6) + QByteArray(24, '\0'), kTime + 5);

        LMCThumbnailCache::Source s = LMCThumbnailCache::sourceFor(png);
        QCOMPARE(s.path, png);
        QCOMPARE(s.container, png);
        QVERIFY(s.exists);
        QVERIFY(s.readable);
        QCOMPARE(s.mtime, kTime);
        // The size is taken from the file system, since the length of the encoded test PNG is not
        // fixed here.
        QCOMPARE(s.size, QFileInfo(png).size());
        QCOMPARE(s.mimeType, "image/png");

        // by content, not by name; octet-stream counts as unknown
        s = LMCThumbnailCache::sourceFor(binary);
        QCOMPARE(s.mimeType, QString());
        QCOMPARE(s.mtime, k2040);

        // a member carries the archive's time and size
        const QString member = "inner/a.png::ARC::" + zip;
        s = LMCThumbnailCache::sourceFor(member);
        QCOMPARE(s.path, member);
        QCOMPARE(s.container, zip);
        QVERIFY(s.exists);
        QCOMPARE(s.mtime, kTime + 5);
        // 6 header bytes plus 24 zero bytes make the 30 expected here; the member itself need not
        // exist in the archive for its snapshot to be filled.
        QCOMPARE(s.size, 30);
        QCOMPARE(s.mimeType, "application/zip");

        s = LMCThumbnailCache::sourceFor(m_pictures + "/gone.png");
        QVERIFY(!s.exists);
        QVERIFY(!s.readable);
    }

    // a file that permissions keep from being read exists, and is not readable
    void sourceForUnreadable() {
        // Root can open a file whatever its mode, so the test means something only when run as an
        // ordinary user.
        LMC_RUN_AS_USER();
        const QString locked = original("locked.png", lmcTestPng(4, 4, Qt::red));
        QVERIFY(QFile::setPermissions(locked, QFile::WriteOwner));
        const LMCThumbnailCache::Source s = LMCThumbnailCache::sourceFor(locked);
        // Permissions are restored before the results are checked, because a failing QVERIFY
        // leaves the function at once and the file would stay locked.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(s.exists);
        QVERIFY(!s.readable);
    }

    // Ours: keys in the usual order before the pixels, the original's own text gone,
    // and read back whole. A member name outside Latin-1 goes into iTXt.
    void ownEntries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("member");
        QTest::newRow("plain file") << "a b.png" << false;
        QTest::newRow("member") << QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac.png") << true;
    }
    void ownEntries() {
        QFETCH(QString, name);
        QFETCH(bool, member);
        QImage sourceImage(40, 30, QImage::Format_RGB32);
        sourceImage.fill(Qt::green);
        sourceImage.setText("Comment", "from the camera");
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(sourceImage.save(&buf, "PNG"));
        // For the member row the PNG bytes are stored under the name album.zip. The type is found
        // by content, so both rows expect image/png, and time and size come from this container.
        const QString file = original(member ? "album.zip" : name, bytes);
        const QString path = member ? name + "::ARC::" + file : file;

        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(200, 200));
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(path);
        // Fits the folder chosen for 200x200, whose edge is 256. The camera text is set on the
        // thumbnail too, so its absence from the entry shows that write() leaves it out.
        QImage thumb = noise(256, 192);
        thumb.setText("Comment", "from the camera");
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, thumb));

        const QString entry = LMCThumbnailCache::cachePath(m_base, bucket, path);
        const QString uri = QString::fromUtf8(LMCThumbnailCache::fileUri(path));
        const QString size = QString::number(QFileInfo(file).size());
        // Compares the whole list, so an extra text chunk, a missing one or another order fails as
        // well. The number is kTime, which original() gave the file.
        QCOMPARE(textChunks(entry), QStringList({(member ? "iTXt Thumb::URI=" : "tEXt Thumb::URI=") + uri,
                                                 "tEXt Thumb::MTime=1700000000", "tEXt Thumb::Mimetype=image/png",
                                                 "tEXt Thumb::Size=" + size}));
        // other readers see the same: libpng through Qt's decode
        QCOMPARE(QImage(entry).text("Thumb::URI"), uri);

        QImage got;
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, source, got), Lookup::Hit);
        QCOMPARE(got.convertToFormat(QImage::Format_RGB32), thumb);
        // The entry is in "large" and this asks in "normal", so there is no fallback to another
        // size. The image still held the pixels of the hit before, and must come back null.
        QCOMPARE(LMCThumbnailCache::read(m_base, LMCThumbnailCache::bucketFor(QSize(100, 100)), source, got), Lookup::Missing);
        QVERIFY(got.isNull());

        // touched: stale; dated 2040 and written again: a hit
        QVERIFY(setMTime(file, kTime + 1));
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, LMCThumbnailCache::sourceFor(path), got), Lookup::Stale);
        QVERIFY(got.isNull());
        QVERIFY(setMTime(file, k2040));
        // The snapshot from the start still carries kTime. Writing with it would store the old
        // time and the next read would find the entry stale.
        const LMCThumbnailCache::Source later = LMCThumbnailCache::sourceFor(path);
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, later, thumb));
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, LMCThumbnailCache::sourceFor(path), got), Lookup::Hit);
        QCOMPARE(QImage(entry).text("Thumb::MTime"), "2208988800");

        // the original gone: nothing to show for it
        QVERIFY(QFile::remove(file));
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, LMCThumbnailCache::sourceFor(path), got), Lookup::Stale);
    }

    // Written the way another program writes it: QImage text, sorted and compressed by Qt.
    void foreignEntries_data() {
        QTest::addColumn<QString>("mtime");
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("dated");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<Lookup>("expected");
        QTest::newRow("all match") << "{mtime}" << "{size}" << kTime << QSize(128, 96) << Lookup::Hit;
        QTest::newRow("no size") << "{mtime}" << "" << kTime << QSize(128, 96) << Lookup::Hit;
        // A zero is appended to the true size, so 70 would become 700. Together with the row above
        // it shows that a missing size is accepted but a wrong one is not, while the time has to
        // be there and be right.
        QTest::newRow("size differs") << "{mtime}" << "{size}0" << kTime << QSize(128, 96) << Lookup::Stale;
        QTest::newRow("mtime differs") << "1700000001" << "{size}" << kTime << QSize(128, 96) << Lookup::Stale;
        QTest::newRow("no mtime") << "" << "{size}" << kTime << QSize(128, 96) << Lookup::Stale;
        QTest::newRow("mtime not a number") << "soon" << "{size}" << kTime << QSize(128, 96) << Lookup::Stale;
        // Qt compresses values of 40 characters and more
        QTest::newRow("compressed keys") << QString(40, ' ') + "{mtime}" << QString(40, ' ') + "{size}" << kTime << QSize(128, 96) << Lookup::Hit;
        QTest::newRow("dated 2040") << "{mtime}" << "{size}" << k2040 << QSize(128, 96) << Lookup::Hit;
        // keys that fit, but no thumbnail of this bucket: replaced, not decoded
        QTest::newRow("far too large") << "{mtime}" << "{size}" << kTime << QSize(300, 20) << Lookup::Broken;
        // what a 32-bit reading of the 2040 time would give
        QTest::newRow("2040 cut to 32 bits") << "-2085978496" << "{size}" << k2040 << QSize(128, 96) << Lookup::Stale;
    }
    void foreignEntries() {
        QFETCH(QString, mtime);
        QFETCH(QString, size);
        QFETCH(qint64, dated);
        QFETCH(QSize, pixels);
        QFETCH(Lookup, expected);
        const QString file = original("holiday photo.jpg", lmcTestPng(8, 8, Qt::blue), dated);
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(file);
        // A request for 100x100 selects "normal" with an edge of 128. The 128x96 images fit it,
        // the 300x20 one does not.
        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(100, 100));

        QImage img(pixels, QImage::Format_ARGB32);
        img.fill(Qt::yellow);
        img.setText("Thumb::URI", QString::fromLatin1(LMCThumbnailCache::fileUri(file)));
        if(!mtime.isEmpty())
            img.setText("Thumb::MTime", QString(mtime).replace("{mtime}", QString::number(dated)));
        if(!size.isEmpty())
            img.setText("Thumb::Size", QString(size).replace("{size}", QString::number(source.size)));
        // QImage::save() creates no folders, and write(), which would, is bypassed here.
        QVERIFY(QDir().mkpath(m_base + "/normal"));
        const QString entry = LMCThumbnailCache::cachePath(m_base, bucket, file);
        QVERIFY(img.save(entry, "PNG"));
        // Makes sure the row tests what it claims: 40 spaces plus the 7 characters of the
        // placeholder pass the limit and must give a compressed chunk, the others must not. The
        // spaces in front must then not keep the number from being read.
        QCOMPARE(textChunks(entry).contains("zTXt Thumb::MTime"), mtime.size() >= 40);

        QImage got;
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, source, got), expected);
        QCOMPARE(got.isNull(), expected != Lookup::Hit);
        if(expected == Lookup::Hit)
            QCOMPARE(got.size(), QSize(128, 96));
    }

    // Keys that match over pixels that do not decode: Broken, so that it is replaced,
    // never shown. Damage that hides the keys is simply stale. None of it may crash.
    void damagedEntries_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<Lookup>("expected");
        // The number in a row is a count of bytes. 12 is just the end chunk, which has no data; 33
        // is the signature of 8 plus the header chunk of 25, so the keys after it are gone.
        QTest::newRow("truncated in the pixels") << "cut 4000" << Lookup::Broken;
        QTest::newRow("end chunk cut off") << "cut 12" << Lookup::Broken;
        QTest::newRow("pixels overwritten") << "overwrite" << Lookup::Broken;
        QTest::newRow("header only") << "keep 33" << Lookup::Stale;
        QTest::newRow("signature only") << "keep 8" << Lookup::Stale;
        QTest::newRow("empty") << "keep 0" << Lookup::Stale;
        QTest::newRow("not a PNG") << "gif" << Lookup::Stale;
        QTest::newRow("absurd header") << "huge" << Lookup::Stale;
    }
    void damagedEntries() {
        QFETCH(QString, damage);
        QFETCH(Lookup, expected);
        const QString file = original("damaged.png", lmcTestPng(8, 8, Qt::red));
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(file);
        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(256, 256));
        // Writes a valid entry first, large enough that the cut and the overwriting in the middle
        // hit the pixels and leave the keys in front of them whole.
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, noise(512, 384)));
        const QString entry = LMCThumbnailCache::cachePath(m_base, bucket, file);

        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bad = f.readAll();
        // Takes the word after the first space. Where there is none the result is 0 and is not
        // used.
        const int n = damage.section(' ', 1).toInt();
        if(damage.startsWith("cut"))
            bad.chop(n);
        else if(damage.startsWith("keep"))
            bad.truncate(n);
        else if(damage == "overwrite")
            bad.replace(bad.size() / 2, 2000, QByteArray(2000, '\x5a'));
        else if(damage == "gif")
            bad = QByteArray("GIF89a\x01\x00\x01\x00 and then nothing", 29);
        else if(damage == "huge")
            bad = bad.left(8) + QByteArray("\x00\x00\x00\x0dIHDR\x7f\xff\xff\xff\x7f\xff\xff\xff\x08\x06\x00\x00\x00\x12\x34\x56\x78", 25);
        // Reading left the position at the end. Emptying the file brings it back to the start, so
        // that the damaged bytes replace the old content instead of following a gap.
        QVERIFY(f.resize(0));
        QCOMPARE(f.write(bad), bad.size());
        // Flushes the bytes; otherwise read() might look at a file that is still empty.
        f.close();

        QImage got;
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, source, got), expected);
        QVERIFY(got.isNull());
        // and the writer replaces it
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, noise(64, 64)));
        // 64x64 is far below the edge of 512 and still a hit: an image smaller than its folder's
        // size is valid.
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, source, got), Lookup::Hit);
    }

    // Two writers of one entry and a reader beside them: the reader never sees half a
    // file, and one complete PNG stays, with no temporary file left over.
    void concurrentWriters() {
        const QString file = original("busy.png", lmcTestPng(8, 8, Qt::red));
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(file);
        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(256, 256));

        // The threads only count their failures and the checks come after the joins, because a
        // failing QCOMPARE just returns from the function it is in and would not stop the test
        // from another thread.
        std::atomic<int> failedWrites{0};
        std::atomic<int> badReads{0};
        std::atomic<bool> writing{true};
        const auto writer = [&](QRgb colour) {
            // A single colour makes mixing visible: if the first and last pixel differ, the image
            // holds parts of two writes.
            QImage img(512, 384, QImage::Format_RGB32);
            img.fill(colour);
            for(int i = 0; i < 40; ++i)
                if(!LMCThumbnailCache::write(m_base, bucket, source, img))
                    ++failedWrites;
        };
        std::thread reader([&] {
            bool seen = false;
            while(writing) {
                QImage got;
                const Lookup r = LMCThumbnailCache::read(m_base, bucket, source, got);
                if(r == Lookup::Hit) {
                    seen = true;
                    if(got.pixel(0, 0) != got.pixel(511, 383))
                        ++badReads;
                } else if(r != Lookup::Missing || seen)
                    ++badReads;
            }
        });
        std::thread a(writer, qRgb(255, 0, 0));
        std::thread b(writer, qRgb(0, 0, 255));
        a.join();
        b.join();
        // Cleared only once both writers are done, so that the reader runs beside all 80 writes.
        // It has to come before reader.join(), which would otherwise wait forever.
        writing = false;
        reader.join();

        QCOMPARE(failedWrites.load(), 0);
        QCOMPARE(badReads.load(), 0);
        // Hidden and system entries are listed too, so a temporary file with a leading dot would
        // show up.
        const QStringList left = QDir(m_base + "/x-large").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList({LMCThumbnailCache::fileName(file)}));
        QImage got;
        QCOMPARE(LMCThumbnailCache::read(m_base, bucket, source, got), Lookup::Hit);
        // Which writer came last is open, so either colour is right.
        QVERIFY(got.pixel(0, 0) == qRgb(255, 0, 0) || got.pixel(0, 0) == qRgb(0, 0, 255));
    }

    // umask 022 is set: 0755/0644 would come from it, 0700/0600 only from the cache.
    void modes() {
        const QString file = original("private.png", lmcTestPng(8, 8, Qt::red));
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(file);
        const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(64, 64));
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, noise(128, 128)));
        QVERIFY(LMCThumbnailCache::writeFailure(m_base, source));
        // Failure entries lie two levels down, in "fail" and a folder below it, and both are
        // checked, since an intermediate folder could easily be made with default permissions.
        const QString failure = LMCThumbnailCache::failureFolder(m_base);
        for(const QString &folder : {m_base, m_base + "/normal", m_base + "/fail", failure})
            QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(LMCThumbnailCache::cachePath(m_base, bucket, file)), 0600);
        QCOMPARE(modeOf(failure + "/" + LMCThumbnailCache::fileName(file)), 0600);

        // an entry another program left readable to all is ours again once rewritten
        const QString entry = LMCThumbnailCache::cachePath(m_base, bucket, file);
        QVERIFY(::chmod(QFile::encodeName(entry).constData(), 0644) == 0);
        QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, noise(128, 128)));
        QCOMPARE(modeOf(entry), 0600);

        // a folder that was there keeps its mode
        const QString shared = m_tmp.filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0755) == 0);
        QVERIFY(LMCThumbnailCache::write(shared, bucket, source, noise(128, 128)));
        QCOMPARE(modeOf(shared), 0755);
        // Only what the cache creates is closed to others: the folder inside gets 0700 although
        // its parent stays 0755.
        QCOMPARE(modeOf(shared + "/normal"), 0700);

        // the configured folder and its size folders
        LMCConfigFiles::get().setThumbnailCacheBaseDir(m_base + "-configured/thumbs");
        // Nothing has been written there, so setting the folder must itself create all four size
        // folders, and the missing parent as well, with private modes.
        for(const char *folder : {"-configured", "-configured/thumbs", "-configured/thumbs/normal", "-configured/thumbs/large",
                                  "-configured/thumbs/x-large", "-configured/thumbs/xx-large"})
            QCOMPARE(modeOf(m_base + folder), 0700);
    }

    void failureEntries() {
        // Starts with the PNG signature but has no chunks after it: 8 bytes plus 11 of text give
        // the 19 expected as Thumb::Size.
        const QString file = original("undecodable.png", QByteArray("\x89PNG\r\n\x1a\n not really", 19));
        const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(file);
        QVERIFY(!LMCThumbnailCache::hasValidFailure(m_base, source));
        QVERIFY(LMCThumbnailCache::writeFailure(m_base, source));

        // The version is part of the folder name, so a failure noted under one version is not
        // found under another and the file gets a new chance.
        QCOMPARE(LMCThumbnailCache::failureFolder(m_base), m_base + "/fail/lumento-" LUMENTO_VERSION);
        const QString entry = m_base + "/fail/lumento-" LUMENTO_VERSION "/" + LMCThumbnailCache::fileName(file);
        // The single pixel is only a carrier for the keys, which are what makes a failure valid or
        // not.
        QCOMPARE(QImage(entry).size(), QSize(1, 1));
        QCOMPARE(textChunks(entry), QStringList({"tEXt Thumb::URI=" + QString::fromLatin1(LMCThumbnailCache::fileUri(file)),
                                                 "tEXt Thumb::MTime=1700000000", "tEXt Thumb::Size=19"}));
        QVERIFY(LMCThumbnailCache::hasValidFailure(m_base, source));

        // touched: tried again
        QVERIFY(setMTime(file, kTime + 60));
        QVERIFY(!LMCThumbnailCache::hasValidFailure(m_base, LMCThumbnailCache::sourceFor(file)));
        // same time, other content
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write("more");
        f.close();
        // Appending moved the time. Putting it back leaves the size, now 23 instead of 19, as the
        // only difference, so the size alone must void the failure.
        QVERIFY(setMTime(file, kTime));
        QVERIFY(!LMCThumbnailCache::hasValidFailure(m_base, LMCThumbnailCache::sourceFor(file)));
    }

    void removeForAll() {
        const QString file = original("remove me.png", lmcTestPng(8, 8, Qt::red));
        const QString other = original("keep me.png", lmcTestPng(8, 8, Qt::red));
        QStringList entries;
        for(const QString &path : {file, other}) {
            const LMCThumbnailCache::Source source = LMCThumbnailCache::sourceFor(path);
            // These widths lead to the edges 128, 256, 512 and 1024, one entry in each size
            // folder.
            for(const int w : {64, 128, 256, 512}) {
                const LMCThumbnailCache::Bucket bucket = LMCThumbnailCache::bucketFor(QSize(w, w));
                QVERIFY(LMCThumbnailCache::write(m_base, bucket, source, noise(bucket.edge, bucket.edge / 2)));
                entries << LMCThumbnailCache::cachePath(m_base, bucket, path);
            }
            QVERIFY(LMCThumbnailCache::writeFailure(m_base, source));
            // Each file adds five paths, four thumbnails and then its failure: 0 to 4 belong to
            // the file to be removed, 5 to 9 to the one that stays. The check after the removal
            // relies on this order.
            entries << LMCThumbnailCache::failureFolder(m_base) + "/" + LMCThumbnailCache::fileName(path);
        }
        for(const QString &e : std::as_const(entries))
            QVERIFY2(QFile::exists(e), qPrintable(e));

        LMCThumbnailCache::removeFor(m_base, file);
        // Checks both directions in one go: below 5 the entry must be gone, from 5 on it must
        // still exist.
        for(int i = 0; i < entries.size(); ++i)
            QVERIFY2(QFile::exists(entries.at(i)) == (i >= 5), qPrintable(entries.at(i)));
        // nothing there: nothing to do
        LMCThumbnailCache::removeFor(m_base, file);
        LMCThumbnailCache::removeFor(m_tmp.filePath("no cache here"), file);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below, where the class is known.
LUMENTO_TEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
