/*
 * Builds small archives in a temporary folder and checks how their picture members are listed,
 * measured and decoded. Archives are written by a test helper from lists of members, then
 * addressed as "member::ARC::archive path" or by the plain archive path, either straight at the
 * plug-in or through the image handler, which adds the route the viewer takes. initTestCase() has
 * to run first, because it sets the data location, opens the settings and writes the book archives
 * that many tests share. Besides pictures and error texts, the tests watch three side effects:
 * files left in the plug-in's working folder, bytes written by the process and entries in the
 * image cache. Settings and cache are shared by the whole process, so a test that depends on them
 * sets or clears them itself or relies on init().
 */
#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_libarchive.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <thread>


namespace {

using Member = LMCTestArchiveMember;

} // namespace

// QFETCH and addColumn need the type known to the meta-type system, here as QList<Member>. The
// macro specialises a Qt template and has to stand at global scope, which is why the anonymous
// namespace is closed before it and reopened after it.
Q_DECLARE_METATYPE(Member)

namespace {

QByteArray png(const QColor &colour, QSize size = QSize(100, 50)) {
    return lmcTestPng(size.width(), size.height(), colour);
}

// uncompressed true colour, top-left origin, with the footer Qt's reader wants;
// nothing recognises it by content
QByteArray tga(const QColor &colour, int w, int h) {
    // The header is 18 bytes, and whatever is not set below stays zero. Width and height are
    // stored low byte first: a width of 300 gives 0x2c in byte 12 and 0x01 in byte 13.
    QByteArray out(18, '\0');
    out[2] = 2;
    out[12] = char(w & 0xff);
    out[13] = char(w >> 8);
    out[14] = char(h & 0xff);
    out[15] = char(h >> 8);
    out[16] = 24;
    out[17] = 0x20;
    // Pixels of 24 bits are stored blue, green, red. All have the same colour, so the row order
    // cannot affect what centre() reads.
    for(int i = 0; i < w * h; ++i) {
        out += char(colour.blue());
        out += char(colour.green());
        out += char(colour.red());
    }
    out += QByteArray(8, '\0');
    // The text has 17 characters; the length of 18 takes in the terminating zero, which belongs to
    // the footer. With the 8 zero bytes before it the footer is 26 bytes long.
    out += QByteArray("TRUEVISION-XFILE.", 18);
    return out;
}


// A null image gives an invalid QColor, which compares equal to QColor(). Tests can therefore
// expect "no picture" with the same comparison they use for a colour.
QColor centre(const QImage &img) {
    return img.isNull() ? QColor() : QColor(img.pixel(img.width() / 2, img.height() / 2));
}

// Bitwise CRC-32 as PNG chunks use it, lowest bit first. It is slow without a table, but here it
// runs over 17 bytes only.
quint32 crc32(const QByteArray &data) {
    quint32 c = 0xffffffffu;
    for(const char ch : data) {
        c ^= quint8(ch);
        // 0u - (c & 1u) is a mask: all ones when the lowest bit is set, zero otherwise. The
        // polynomial is thus mixed in just for a set bit, without a branch.
        for(int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// PNG stores its numbers with the highest byte first, whatever the machine does. For example 6000
// is 0x1770 and becomes 00 00 17 70.
QByteArray bigEndian(quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// A PNG whose header claims w x h pixels, followed by zeros up to size bytes: enough
// for the header to be read, nothing that decodes.
QByteArray forgedPng(int w, int h, int bitDepth, qint64 size) {
    // IHDR data has to be 13 bytes: 4 for the width, 4 for the height, then bit depth, colour type
    // and three zero bytes for compression, filter and interlace.
    QByteArray ihdr = bigEndian(quint32(w)) + bigEndian(quint32(h));
    ihdr += char(bitDepth);
    ihdr += char(6); // RGBA
    ihdr += QByteArray(3, '\0');
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    // The checksum covers the chunk type and its data but not the length in front. It has to be
    // right, or a reader may reject the header before it looks at the claimed dimensions.
    out += bigEndian(quint32(ihdr.size())) + "IHDR" + ihdr + bigEndian(crc32("IHDR" + ihdr));
    // The data chunk claims the largest length PNG allows, so the zeros that follow are still
    // inside it when the file ends.
    out += bigEndian(0x7fffffffu) + "IDAT";
    // Signature, IHDR chunk and IDAT start take 8 + 25 + 8 = 41 bytes, so size has to be larger
    // than that for any padding to be added.
    out += QByteArray(size - out.size(), '\0');
    return out;
}

// Random bytes hardly compress, so an archive holding them stays about as large as they are. The
// fixed seed gives the same bytes in each run. The buffer is filled in 32-bit words, so size
// should be a multiple of 4; a remainder would stay uninitialised.
QByteArray noise(qint64 size) {
    QByteArray out(size, Qt::Uninitialized);
    QRandomGenerator gen(7);
    gen.fillRange(reinterpret_cast<quint32 *>(out.data()), size / 4);
    return out;
}

// Linux reports ru_maxrss in KiB, hence the factor. It is the highest value since the process
// began, so it includes what earlier tests used and does not go down again.
qint64 peakMemory() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_maxrss) * 1024;
}

} // namespace

class TestImagePluginLibarchive : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Bytes of a zip that becomes a member of the book archives. initTestCase() fills it before it
    // calls bookMembers(); until then that member would be empty.
    QByteArray m_innerZip;
    // Borrowed from the image handler and not deleted here.
    LMCImagePlugin *m_plugin = nullptr;

    QString file(const QString &name) const { return m_tmp.filePath(name); }

    // stored in this order, which is not the natural one
    QList<Member> bookMembers() const {
        // Each picture has its own colour, so the centre pixel of a result tells which member was
        // decoded. The folder, the text file and the inner zip are there to be left out of the
        // listing.
        return {
            {"p10.png", png(Qt::blue)},
            {"sub", {}, Member::Folder},
            {"notes.txt", "not an image"},
            {"p2.png", png(Qt::green)},
            {"sub/p3.png", png(Qt::yellow)},
            {"inner.zip", m_innerZip},
            {"p1.png", png(Qt::red)},
        };
    }
    // Natural order compares numbers by value, so p2 comes before p10, where a plain text sort
    // would put p10 between p1 and p2.
    const QStringList bookListing{"p1.png", "p2.png", "p10.png", "sub/p3.png"};

    // Names of the temporary member copies that exist right now. Hidden files are included, so a
    // copy whose name starts with a dot, such as one made for a member called ".png", would not go
    // unnoticed.
    static QStringList workingFiles() {
        return QDir(LMCImagePluginLibarchive::workingFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A limit of 0 switches the limit off; the count is then still written, as 2000, so no value
    // from an earlier test stays behind.
    static void setListing(bool ascending, int limit) {
        LMCTestMirror::set("imageview", "SortImagesAscending", ascending ? "1" : "0");
        LMCTestMirror::set("filetypes", "ArchiveDontLoadMoreFilesThan", limit > 0 ? "1" : "0");
        LMCTestMirror::set("filetypes", "ArchiveDontLoadMoreFilesThanCount", QString::number(limit > 0 ? limit : 2000));
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The data location is set before LMCConfigFiles is first asked for a folder, so that the
        // settings and working files of the test stay in the temporary folder and out of the
        // user's own data.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        m_plugin = LMCImageHandler::get().plugin("libarchive");
        QVERIFY(m_plugin != nullptr);

        // The inner zip is written and read back first, because bookMembers() copies its bytes
        // into the list that is built next.
        QVERIFY(lmcTestWriteArchive(file("inner.zip"), "zip", nullptr, {{"q.png", png(Qt::magenta)}}));
        QFile inner(file("inner.zip"));
        QVERIFY(inner.open(QIODevice::ReadOnly));
        m_innerZip = inner.readAll();

        const QList<Member> book = bookMembers();
        // The same members go into every container and compression, so one expected listing and
        // one set of colours hold for all of them. book.zip and book.cbz differ in nothing but the
        // suffix.
        QVERIFY(lmcTestWriteArchive(file("book.zip"), "zip", nullptr, book));
        QVERIFY(lmcTestWriteArchive(file("book.cbz"), "zip", nullptr, book));
        QVERIFY(lmcTestWriteArchive(file("book.7z"), "7zip", nullptr, book));
        QVERIFY(lmcTestWriteArchive(file("book.tar.gz"), "paxr", "gzip", book));
        QVERIFY(lmcTestWriteArchive(file("book.tar.xz"), "paxr", "xz", book));
        QVERIFY(lmcTestWriteArchive(file("book.tar.zst"), "paxr", "zstd", book));
        QVERIFY(lmcTestWriteArchive(file("book.tar.Z"), "paxr", "compress", book));
    }

    // Qt Test calls this before every test function and every data row, so the order and limit set
    // by listingOrderAndLimit() do not reach the next row.
    void init() { setListing(true, 0); }

    void formatTable() {
        QCOMPARE(m_plugin->formats().size(), 13);
        QVERIFY(m_plugin->defaultDisabledFormats().isEmpty());
        QVERIFY(m_plugin->disabledFormats().isEmpty());
        QCOMPARE(m_plugin->getPluginName(), QString("LibArchive"));
        QCOMPARE(m_plugin->getCategory(), QString("archive"));
        // The plug-in only reads: writing has to be declined by returning false.
        QVERIFY(!m_plugin->writeImage(QImage(4, 4, QImage::Format_RGB32), file("out.zip")));
        // the handler looks suffixes up in lower case: an upper-case one never matches
        for(const QList<QStringList> &row : m_plugin->formats()) {
            QVERIFY(row.at(2).isEmpty());
            for(const QString &s : row.at(1))
                QCOMPARE(s, s.toLower());
        }
        // The suffix of a .tar.Z file is entered in lower case, and the everyFormat and isArchive
        // tests check that names with the capital Z are still matched.
        QCOMPARE(m_plugin->formats().value(14473).at(1), QStringList({"tar.z", "tz"}));
        QCOMPARE(m_plugin->suffixToFormat().value("cbz"), 11223);
        QCOMPARE(m_plugin->suffixToFormat().value("tar.zst"), 12986);
    }

    // Through the handler, as the viewer asks: the complete suffix (tar.gz, tar.Z)
    // finds the plug-in, a plain archive path shows the first member in natural order.
    void everyFormat_data() {
        QTest::addColumn<QString>("name");
        for(const char *n : {"book.zip", "book.cbz", "book.7z", "book.tar.gz", "book.tar.xz", "book.tar.zst", "book.tar.Z"})
            QTest::newRow(n) << QString(n);
    }
    void everyFormat() {
        QFETCH(QString, name);
        const QString path = file(name);
        // The listing has to be the same for all containers, although the members are stored in
        // another order and p1.png comes last.
        QCOMPARE(LMCScriptsImages::get().listArchiveContentWithoutThread(path, QString()), bookListing);

        LMCImageHandler &h = LMCImageHandler::get();
        QSize full;
        QString err;
        const QImage first = h.loadImage(path, QSize(), full, err);
        // Red is p1.png. Taking the first member as stored would give p10.png, which is blue.
        QCOMPARE(centre(first), QColor(Qt::red));
        QCOMPARE(full, QSize(100, 50));
        QCOMPARE(centre(h.loadImage("sub/p3.png::ARC::" + path, QSize(), full, err)), QColor(Qt::yellow));
        QCOMPARE(err, QString());
        // the copy the size question makes waits for the decode, which takes it
        QCOMPARE(h.getSize("p2.png::ARC::" + path), QSize(100, 50));
        // p2.png of this archive has not been decoded before, so the size question had to unpack
        // it and leaves exactly one copy. Decoding it earlier in this test would let the cache
        // answer, and there would be no copy to count.
        QCOMPARE(workingFiles().size(), 1);
        QCOMPARE(centre(h.loadImage("p2.png::ARC::" + path, QSize(), full, err)), QColor(Qt::green));
        QVERIFY(workingFiles().isEmpty());
    }

    void memberLookup_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("exact name") << "p2.png" << QColor(Qt::green);
        QTest::newRow("in a sub-folder") << "sub/p3.png" << QColor(Qt::yellow);
        // An empty name asks the plug-in itself, which takes the stored order and finds the blue
        // p10.png. A plain archive path given to the handler yields the red p1.png instead, as
        // everyFormat() checks.
        QTest::newRow("empty: first stored with a suffix") << "" << QColor(Qt::blue);
        // a missing member is no failure to report: nothing, not even a line
        QTest::newRow("other letter case") << "P2.png" << QColor();
        QTest::newRow("not there") << "p3.png" << QColor();
    }
    void memberLookup() {
        QFETCH(QString, member);
        QFETCH(QColor, colour);
        const QString path = member + "::ARC::" + file("book.zip");
        // The odd start value shows whether the size was touched: for a member that is not found
        // it has to come back as 7 x 7.
        QSize full(7, 7);
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(), full, err);
        QCOMPARE(centre(img), colour);
        QCOMPARE(err, QString());
        QCOMPARE(full, colour.isValid() ? QSize(100, 50) : QSize(7, 7));
        QCOMPARE(m_plugin->loadSize(path), colour.isValid() ? QSize(100, 50) : QSize(-1, -1));
    }

    void requestedSizes_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("result");
        QTest::newRow("enlarged to fit") << QSize(200, 200) << QSize(200, 100);
        QTest::newRow("reduced to fit") << QSize(50, 50) << QSize(50, 25);
        QTest::newRow("0x0 is full size") << QSize(0, 0) << QSize(100, 50);
        QTest::newRow("invalid is full size") << QSize(-1, -1) << QSize(100, 50);
    }
    void requestedSizes() {
        QFETCH(QSize, requested);
        QFETCH(QSize, result);
        QSize full;
        QString err;
        // The picture is scaled to fit the requested box with its proportions kept: 100 x 50 into
        // 200 x 200 is doubled to 200 x 100, into 50 x 50 it is halved to 50 x 25.
        QCOMPARE(m_plugin->loadImage("p1.png::ARC::" + file("book.7z"), requested, full, err).size(), result);
        // The reported size is that of the stored picture, whatever size was requested.
        QCOMPARE(full, QSize(100, 50));
    }

    // Members that are not regular files, or whose names point outside the archive,
    // are neither listed nor read, even when they hold a decodable picture.
    void refusals_data() {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("reason");
        for(const char *a : {"hostile.tar.gz", "hostile.zip"}) {
            const QString n(a);
            QTest::newRow(qPrintable(n + ": ..")) << n << "../evil.png" << "its name climbs out with \"..\"";
            QTest::newRow(qPrintable(n + ": .. inside")) << n << "sub/../../evil.png" << "its name climbs out with \"..\"";
            QTest::newRow(qPrintable(n + ": absolute")) << n << "/abs.png" << "its name is absolute";
            QTest::newRow(qPrintable(n + ": symlink")) << n << "link.png" << "it is a link";
            // The folder is written as "dir.png" but asked for with a trailing slash, and the
            // error text repeats the name with the slash.
            QTest::newRow(qPrintable(n + ": folder")) << n << "dir.png/" << "it is a folder";
        }
        // Hard link and device are put into the tar only, so these two rows have no zip
        // counterpart.
        QTest::newRow("hostile.tar.gz: hard link") << "hostile.tar.gz" << "hard.png" << "it is a link";
        QTest::newRow("hostile.tar.gz: device") << "hostile.tar.gz" << "dev.png" << "it is not a regular file";
    }
    void refusals() {
        QFETCH(QString, archiveName);
        QFETCH(QString, member);
        QFETCH(QString, reason);
        const QString path = file(archiveName);
        // The first row that names an archive writes it and the later rows reuse it, so all
        // members the rows ask for have to be in the list from the start.
        if(!QFile::exists(path)) {
            const bool tar = archiveName.endsWith(".tar.gz");
            QList<Member> m{
                {"../evil.png", png(Qt::red)},   {"sub/../../evil.png", png(Qt::red)},
                {"/abs.png", png(Qt::red)},      {"link.png", {}, Member::Symlink, "ok.png"},
                {"dir.png", {}, Member::Folder}, {"ok.png", png(Qt::green)},
            };
            if(tar)
                m << Member{"hard.png", {}, Member::Hardlink, "ok.png"} << Member{"dev.png", {}, Member::Device};
            QVERIFY(lmcTestWriteArchive(path, tar ? "paxr" : "zip", tar ? "gzip" : nullptr, m));
        }
        // ok.png is the one ordinary member. Finding it in the listing shows that the others are
        // left out one by one and do not make the whole archive unreadable.
        QCOMPARE(LMCScriptsImages::get().listArchiveContentWithoutThread(path, QString()), QStringList{"ok.png"});

        QSize full;
        QString err;
        QVERIFY(m_plugin->loadImage(member + "::ARC::" + path, QSize(), full, err).isNull());
        QCOMPARE(err, QString("Archive member \"%1\" not read: %2\n").arg(member, reason));
        // The size question has to refuse as the decode does; otherwise a size would be shown for
        // a picture that cannot be loaded.
        QCOMPARE(m_plugin->loadSize(member + "::ARC::" + path), QSize(-1, -1));
        QVERIFY(workingFiles().isEmpty());
    }

    void sizeRefusals_data() {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<QList<Member>>("members");
        QTest::addColumn<QString>("error");
        QTest::newRow("stored with size 0") << "empty.zip" << QList<Member>{{"empty.png", {}}}
                                           << "Invalid image size of file in archive: 0\n";
        // zeros pack tens of thousands to one: the archive is small, the member is not
        QTest::newRow("over 512 MiB") << "huge.tar.zst" << QList<Member>{{"huge.png", {}, Member::File, {}, (qint64(512) << 20) + 1}}
                                     << "Archive member \"huge.png\" is too large: 536870913 bytes, at most 536870912 bytes are read\n";
    }
    void sizeRefusals() {
        QFETCH(QString, archiveName);
        QFETCH(QList<Member>, members);
        QFETCH(QString, error);
        const QString path = file(archiveName);
        const bool zip = archiveName.endsWith(".zip");
        // The suffix of the archive name picks container and filter, so a new row needs a name
        // ending in .zip or it is written as a zstd-compressed tar.
        QVERIFY(lmcTestWriteArchive(path, zip ? "zip" : "paxr", zip ? nullptr : "zstd", members));
        QSize full;
        QString err;
        QVERIFY(m_plugin->loadImage(path, QSize(), full, err).isNull());
        QCOMPARE(err, error);
        // refused by the header: no temporary file was even opened
        QVERIFY(workingFiles().isEmpty());
    }

    // Archives that unpack to far more than they hold, as the viewer meets them: the
    // size question, then the decode. Each is refused by its header or its first
    // bytes before it is written out, or stopped soon after, in bounded time.
    void bombs_data() {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<QList<Member>>("members");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("maxWritten");
        // 512 KiB, not zero: it leaves room for small writes that are not the member, yet is far
        // below the smallest unpacked member here, which has 2 MiB.
        const qint64 nothing = 512 << 10;
        // 64 MiB of zeros, and the name is nothing but a suffix. At 200 times its size an archive
        // would need more than 335000 bytes to be let through, and packed zeros take far less.
        QTest::newRow("7z: zeros named .png") << "zeros.7z" << QList<Member>{{".png", {}, Member::File, {}, qint64(64) << 20}} << ".png"
                                            << R"(Archive member ".png" not read: it would unpack to 67108864 bytes from an archive of \d+ bytes, more than 200 times its size)"
                                            << nothing;
        QTest::newRow("tar.gz: zeros") << "zeros.tar.gz" << QList<Member>{{"bomb.png", {}, Member::File, {}, qint64(96) << 20}} << "bomb.png"
                                     << R"(Archive member "bomb.png" not read: it would unpack to 100663296 bytes from an archive of \d+ bytes, more than 200 times its size)"
                                     << nothing;
        // stored as it is: the archive is as large as the member
        QTest::newRow("tar: forged picture size") << "forged.tar" << QList<Member>{{"big.png", forgedPng(40000, 40000, 8, qint64(24) << 20)}} << "big.png"
                                                << R"(Archive member "big.png" not read: its picture of 40000 x 40000 pixels exceeds the memory limit of 256 MB)"
                                                << nothing;
        // 144 MB at 4 bytes a pixel, but 16 bits a channel take 8
        QTest::newRow("tar: 16-bit picture") << "deep.tar" << QList<Member>{{"deep.png", forgedPng(6000, 6000, 16, qint64(2) << 20)}} << "deep.png"
                                           << R"(Archive member "deep.png" not read: its picture of 6000 x 6000 pixels exceeds the memory limit of 256 MB)"
                                           << nothing;
        // the archive is large for the member's header: only its data gives it away
        QTest::newRow("tar.gz: zeros behind noise")
            << "behind.tar.gz" << QList<Member>{{"noise.dat", noise(qint64(40) << 20)}, {"late.png", {}, Member::File, {}, qint64(256) << 20}} << "late.png"
            << R"(Archive member "late.png" not read: it unpacks to more than 200 times the data read for it)" << (qint64(33) << 20);
    }
    // The last row is the one that has to be stopped on the way: 256 MiB after 40 MiB of noise is
    // less than 7 times the archive, so the comparison of the two sizes lets it through. It may
    // write up to 33 MiB before the ratio of its own data ends it.
    void bombs() {
        QFETCH(QString, archiveName);
        QFETCH(QList<Member>, members);
        QFETCH(QString, member);
        QFETCH(QString, error);
        QFETCH(qint64, maxWritten);
        const QString archive = file(archiveName);
        // The name decides how the archive is built: ".tar" anywhere in it gives a tar, anything
        // else 7z, and gzip is added just for names ending in ".gz".
        const bool tar = archiveName.contains(".tar");
        const char *filter = archiveName.endsWith(".gz") ? "gzip" : nullptr;
        QVERIFY(lmcTestWriteArchive(archive, tar ? "paxr" : "7zip", filter, members));
        members.clear();
        // The allocation limit is a static setting of QImageReader and holds for the whole
        // process. The guard restores it on each way out, also when a failed QVERIFY returns
        // early. The value 256 appears in the expected error texts.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(256);
        auto restore = qScopeGuard([limit]() { QImageReader::setAllocationLimit(limit); });

        LMCImageHandler &h = LMCImageHandler::get();
        const QString path = member + "::ARC::" + archive;
        // Taken after the archive is written, so that the figure covers the size question and the
        // decode together but not the making of the archive.
        const qint64 writtenBefore = lmcBytesWritten();
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(h.getSize(path), QSize(-1, -1));
        QSize full;
        QString err;
        QVERIFY(h.loadImage(path, QSize(800, 600), full, err).isNull());
        const qint64 ms = timer.elapsed();
        const qint64 written = lmcBytesWritten() - writtenBefore;
        qInfo("%s: %lld ms, %lld bytes written, peak memory %lld MiB", QTest::currentDataTag(), ms, written, peakMemory() >> 20);

        // The pattern is not anchored, so other text may surround the message. The archive size is
        // matched as \d+ because it depends on the compression library.
        QVERIFY2(QRegularExpression(error).match(err).hasMatch(), qPrintable(err));
        QVERIFY2(written < maxWritten, qPrintable(QString::number(written)));
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        QVERIFY(workingFiles().isEmpty());
        // Frees the disk space before the next row. After a failed check this is not reached, and
        // the archive stays until the temporary folder is removed.
        QFile::remove(archive);
    }

    // The viewer asks for the size, then for the picture: the member is copied out
    // once, and a member already decoded is not copied again, for its size or for
    // the thumbnail of the archive.
    void oneCopyPerView() {
        // A row of 1024 pixels at 3 bytes is 3072 bytes, a multiple of 4, so the image has no
        // padding and the fill in 32-bit words covers it completely. The BMP made from it is about
        // 3 MiB, large enough to stand out from other writes.
        QImage pic(1024, 1024, QImage::Format_RGB888);
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(pic.bits()), int(pic.sizeInBytes() / 4));
        QByteArray bmp;
        QBuffer buf(&bmp);
        QVERIFY(buf.open(QIODevice::WriteOnly) && pic.save(&buf, "BMP"));
        const QString archive = file("view.zip");
        QVERIFY(lmcTestWriteArchive(archive, "zip", nullptr, {{"noise.bmp", bmp}}));
        // Starts with an empty cache, so the first size question really has to unpack the member
        // and the count below is that of one full view.
        LMCImageCache::get().resetData();

        LMCImageHandler &h = LMCImageHandler::get();
        const QString path = "noise.bmp::ARC::" + archive;
        const qint64 writtenBefore = lmcBytesWritten();
        QCOMPARE(h.getSize(path), QSize(1024, 1024));
        QCOMPARE(workingFiles().size(), 1);
        QSize full;
        QString err;
        // The square picture is bounded by the height of the box: 1024 x 1024 into 800 x 600 gives
        // 600 x 600.
        QCOMPARE(h.loadImage(path, QSize(800, 600), full, err).size(), QSize(600, 600));
        QCOMPARE(full, QSize(1024, 1024));
        QVERIFY(workingFiles().isEmpty());
        const qint64 written = lmcBytesWritten() - writtenBefore;
        // One copy writes about 1 time the member and two would write 2 times, so a bound of 1.5
        // tells them apart and leaves room for small writes.
        QVERIFY2(written < bmp.size() * 3 / 2, qPrintable(QString("%1 bytes written for a member of %2").arg(written).arg(bmp.size())));

        QCOMPARE(h.getSize(path), QSize(1024, 1024));
        QVERIFY(workingFiles().isEmpty());
        // the archive file's own thumbnail is its first member, decoded already
        QCOMPARE(h.loadImage(archive, QSize(128, 128), full, err).size(), QSize(128, 128));
        QCOMPARE(full, QSize(1024, 1024));
        QVERIFY(workingFiles().isEmpty());
        // The start value is still the one from before the first question, so this covers the
        // second size question and the thumbnail as well: neither may have added a copy.
        QVERIFY(lmcBytesWritten() - writtenBefore < bmp.size() * 3 / 2);
    }

    // The full view and the thumbnails ask for one member at the same time: one copy
    // serves them all.
    void simultaneousDecodesShareACopy() {
        QImage pic(1024, 1024, QImage::Format_RGB888);
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(pic.bits()), int(pic.sizeInBytes() / 4));
        QByteArray bmp;
        QBuffer buf(&bmp);
        QVERIFY(buf.open(QIODevice::WriteOnly) && pic.save(&buf, "BMP"));
        const QString archive = file("shared.zip");
        QVERIFY(lmcTestWriteArchive(archive, "zip", nullptr, {{"noise.bmp", bmp}}));
        LMCImageCache::get().resetData();

        const QString path = "noise.bmp::ARC::" + archive;
        const qint64 writtenBefore = lmcBytesWritten();
        // Holds the threads back until all four exist; release(4) then lets them go together,
        // which makes overlapping requests likely.
        QSemaphore start;
        // All four places exist before the threads start, and each thread writes to its own index,
        // so the list is neither resized nor shared between writers. It is read after the joins.
        QList<QSize> sizes(4);
        std::vector<std::thread> decodes;
        for(int i = 0; i < 4; ++i)
            decodes.emplace_back([&, i]() {
                start.acquire();
                QSize full;
                QString err;
                sizes[i] = LMCImageHandler::get().loadImage(path, QSize(256, 256), full, err).size();
            });
        start.release(4);
        // The joins come before any check: a failed QCOMPARE returns from the function, and
        // destroying a thread that can still be joined ends the program.
        for(std::thread &t : decodes)
            t.join();
        QCOMPARE(sizes, QList<QSize>(4, QSize(256, 256)));
        QVERIFY(workingFiles().isEmpty());
        // one copy, and a second at most for one that came as the first was done
        const qint64 written = lmcBytesWritten() - writtenBefore;
        // The bound of 2.5 times the member lets two copies pass and fails at three, so the test
        // does not depend on exact timing.
        QVERIFY2(written < bmp.size() * 5 / 2, qPrintable(QString("%1 bytes written for a member of %2").arg(written).arg(bmp.size())));
    }

    void truncatedArchive() {
        QByteArray noise(300000, '\0');
        for(int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) % 251);
        const QString path = file("cut.tar");
        QVERIFY(lmcTestWriteArchive(path, "paxr", nullptr, {{"big.png", noise}}));
        QFile f(path);
        // The tar is not compressed, so its header at the front survives the cut and still
        // promises 300000 bytes, while the data ends about halfway.
        QVERIFY(f.resize(f.size() / 2));

        QSize full;
        QString err;
        QVERIFY(m_plugin->loadImage("big.png::ARC::" + path, QSize(), full, err).isNull());
        // The error text has more than one line. MultilineOption lets ^ and $ match at each line,
        // so the size message is found after the first line, which reports the failed chunk.
        const QRegularExpression readSize(R"(^Failed to read image data, read size \((\d+)\) doesn't match expected size \(300000\)\.\.\.$)",
                                          QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = readSize.match(err);
        QVERIFY2(m.hasMatch(), qPrintable(err));
        QVERIFY(m.captured(1).toLongLong() < 300000);
        QVERIFY2(err.startsWith("Invalid chunk read: "), qPrintable(err));
        QVERIFY(workingFiles().isEmpty());
    }

    // The handler would give a member archive straight back to this plug-in; it is
    // refused instead of opened, so no archive can make the decode recurse.
    void nestedArchiveIsNotOpened() {
        QSize full;
        QString err;
        const QString path = "inner.zip::ARC::" + file("book.zip");
        QVERIFY(LMCImageHandler::get().loadImage(path, QSize(), full, err).isNull());
        QVERIFY2(err.startsWith("An archive inside an archive is not opened: "), qPrintable(err));
        // The size question goes through the same refusal, so it must not report the size of the
        // picture inside the inner zip.
        QCOMPARE(LMCImageHandler::get().getSize(path), QSize(-1, -1));
        QVERIFY(workingFiles().isEmpty());
    }

    // A TGA has no signature: the temporary copy keeps the suffix, or nothing reads it.
    void suffixChoosesTheDecoder() {
        const QString path = file("tga.zip");
        // The suffix is in mixed case, so the decoder has to be found without regard to case as
        // well.
        QVERIFY(lmcTestWriteArchive(path, "zip", nullptr, {{"Pic.TGA", tga(Qt::cyan, 6, 4)}}));
        QSize full;
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(), full, err);
        QCOMPARE(img.size(), QSize(6, 4));
        QCOMPARE(centre(img), QColor(Qt::cyan));
    }

    // One entry, under the member's path; the temporary copy is gone and its folder
    // is the owner's alone.
    void cacheAndTemporaryFile() {
        LMCImageCache &cache = LMCImageCache::get();
        cache.resetData();
        const QString path = "p10.png::ARC::" + file("book.tar.gz");
        QSize full;
        QString err;
        // A small size is requested on purpose: the checks below show that the cache receives the
        // full picture of 100 x 50, not the scaled one, so a later request for another size can be
        // served from it.
        QVERIFY(!m_plugin->loadImage(path, QSize(40, 40), full, err).isNull());
        QCOMPARE(cache.totalCost(), 1);
        QImage cached;
        // The lookup takes the colour profile along with the path, so the entry has to be stored
        // under the profile that belongs to this path.
        QVERIFY(cache.getCachedImage(path, LMCScriptsColorProfiles::get().getColorProfileFor(path), cached));
        QCOMPARE(cached.size(), QSize(100, 50));

        QVERIFY(workingFiles().isEmpty());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Masks out the owner's bits and requires the rest to be empty, so whatever the owner may
        // do is not checked here.
        QCOMPARE(QFile::permissions(LMCImagePluginLibarchive::workingFolder()) & others, QFileDevice::Permissions());
    }

    void listingOrderAndLimit_data() {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ascending") << true << 0 << bookListing;
        QTest::newRow("descending") << false << 0 << QStringList{"sub/p3.png", "p10.png", "p2.png", "p1.png"};
        // every entry read counts, and the one past the limit is still taken
        QTest::newRow("limit 3: four entries read") << true << 3 << QStringList{"p2.png", "p10.png"};
        // The entries read are p10.png, sub, notes.txt, p2.png, sub/p3.png and inner.zip, six for
        // a limit of 5. Three of them are pictures, and p1.png as the seventh is not reached. With
        // a limit of 3 reading ends after p2.png. Sorting comes after the cut.
        QTest::newRow("limit 5") << true << 5 << QStringList{"p2.png", "p10.png", "sub/p3.png"};
    }
    void listingOrderAndLimit() {
        QFETCH(bool, ascending);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        setListing(ascending, limit);
        // The same archive has already been listed under other settings, by everyFormat() and by
        // the rows before. An old listing must not answer once order or limit has changed.
        QCOMPARE(LMCScriptsImages::get().listArchiveContentWithoutThread(file("book.tar.xz"), QString()), expected);
    }

    void listingCacheEmptiedOnFormatsUpdated() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString path = file("changing.zip");
        QVERIFY(lmcTestWriteArchive(path, "zip", nullptr, {{"a.png", png(Qt::red)}}));
        const QDateTime stamp = QFileInfo(path).lastModified();
        QCOMPARE(s.listArchiveContentWithoutThread(path, QString()), QStringList{"a.png"});

        // the same modification time: only the cache can still answer the old list
        QVERIFY(lmcTestWriteArchive(path, "zip", nullptr, {{"a.png", png(Qt::red)}, {"b.png", png(Qt::green)}}));
        // The time can be set just on an open file, and it is closed before the listing so that
        // nothing written later changes the time again.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(s.listArchiveContentWithoutThread(path, QString()), QStringList{"a.png"});

        // Resetting the enabled formats has to empty the listing cache. Path and modification time
        // are unchanged, so seeing b.png proves that the archive was read again.
        LMCImageHandler::get().resetAllToDefaultEnabled();
        QCOMPARE(s.listArchiveContentWithoutThread(path, QString()), (QStringList{"a.png", "b.png"}));

        // an archive that does not open is not remembered as empty
        QVERIFY(s.listArchiveContentWithoutThread(file("missing.zip"), QString()).isEmpty());
        // Creating the archive after the failed listing has to be enough; the formats are not
        // reset in between.
        QVERIFY(lmcTestWriteArchive(file("missing.zip"), "zip", nullptr, {{"c.png", png(Qt::red)}}));
        QCOMPARE(s.listArchiveContentWithoutThread(file("missing.zip"), QString()), QStringList{"c.png"});
    }

    void isArchive_data() {
        // None of these names is created as a file: the answer has to come from the suffix alone.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("archive");
        QTest::newRow("zip") << "/x/book.zip" << true;
        QTest::newRow("upper-case cbz") << "A.CBZ" << true;
        QTest::newRow("complete suffix") << "a.tar.gz" << true;
        QTest::newRow("tar.Z") << "a.tar.Z" << true;
        QTest::newRow("tZ") << "a.tZ" << true;
        // the complete suffix starts after the first dot
        QTest::newRow("photos.tar.gz") << "my.photos.tar.gz" << false;
        QTest::newRow("image") << "photo.png" << false;
        QTest::newRow("no suffix") << "README" << false;
    }
    void isArchive() {
        QFETCH(QString, name);
        QFETCH(bool, archive);
        // Both values of the second argument have to give the same answer for all these names.
        QCOMPARE(LMCScriptsImages::get().isArchive(name, true), archive);
        QCOMPARE(LMCScriptsImages::get().isArchive(name, false), archive);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates is included after it.
LUMENTO_TEST_MAIN(TestImagePluginLibarchive)
#include "tst_imageplugin_libarchive.moc"
