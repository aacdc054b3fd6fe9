/*
 * Tests the reader for PaintTool SAI paintings on files that the tests compose, encrypt with test
 * keys and often damage on purpose. A Painting or Builder becomes a Container of plain 4096-byte
 * pages, which save() encrypts and writes under a fresh name. The lower-level tests open the
 * result as a sai::PaintDocument and check pages, lookup, reading and seeking. The others go
 * through the plug-in's loadImage() and loadSize() and check pixels, error texts, the note on
 * partly read layers and the image cache. Damage to a Container must be done before save(), while
 * damage to the encrypted bytes serves to break a page's checksum.
 */
#include "../../helpers/lmc_saiwriter.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_libsai.h"
#include "images/plugins/sai/lmc_sai.h"
#include "images/plugins/sai/lmc_sailayer.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

using Layers = std::vector<lmcsai::Layer>;
using Check = std::function<void(lmcsai::Container &)>;
using Probe = QPair<QPoint, QColor>;
// Qt Test stores the columns of a data table as QVariant, so types of our own have to be known to
// the meta-type system before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(Layers)
Q_DECLARE_METATYPE(Check)

namespace {

// Whole is an image without a note, Partial an image whose partialReason() tells of unread layers,
// and Failed a null image with an error text. The data tables carry it as int, where -1 leaves the
// outcome unchecked.
enum class Outcome { Whole, Partial, Failed };

const sai::KeyTable &testKeys() {
    // Made once, on the first call, and kept until the program ends, so the reference handed to
    // documents and plug-ins stays valid.
    static const sai::KeyTable k = lmcsai::testKeys();
    return k;
}

// A layer of one colour with its top-left corner at (x, y) on the canvas. The pixels are stored
// row by row, and the position may be negative.
lmcsai::Layer layer(std::uint32_t id, std::uint32_t w, std::uint32_t h, QRgb colour, int x = 0, int y = 0) {
    lmcsai::Layer l;
    l.id = id;
    l.width = w;
    l.height = h;
    l.x = x;
    l.y = y;
    // Widened before the multiplication, which would otherwise be done in 32 bits and wrap for
    // very large layers.
    l.pixels.assign(std::size_t(w) * h, colour);
    return l;
}

// colour on the left half only, transparent on the right
lmcsai::Layer leftHalf(std::uint32_t id, std::uint32_t w, std::uint32_t h, QRgb colour) {
    // The columns from w / 2 on get the value 0, which is fully transparent. Tests of clipping and
    // merging can so see whether an upper layer respects the shape of the one beneath.
    lmcsai::Layer l = layer(id, w, h, colour);
    for(std::uint32_t y = 0; y < h; ++y)
        for(std::uint32_t x = w / 2; x < w; ++x)
            l.pixels[std::size_t(y) * w + x] = 0;
    return l;
}

// Takes the layer by value and returns the changed copy, so a variation can be written inline
// within a table row.
template<typename F> lmcsai::Layer with(lmcsai::Layer l, F change) {
    change(l);
    return l;
}

// bytes 0..n-1 of a recognisable pattern
std::string pattern(std::size_t n) {
    std::string s(n, '\0');
    // The term i / 251 makes pages differ. i * 7 alone repeats after 256 bytes, so each page would
    // start alike; with it byte 0 is 0, byte 4096 is 16 and byte 8192 is 32. A read from the wrong
    // page is noticed.
    for(std::size_t i = 0; i < n; ++i)
        s[i] = char((i * 7 + i / 251) & 0xFF);
    return s;
}

// Allows a difference of 2 in each colour channel for rounding in blending and scaling. Alpha is
// not compared.
bool near(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// directory entry `index` of the directory page `page`
void setEntryField(lmcsai::Container &c, std::uint32_t page, int index, int offset, std::uint32_t value) {
    // A directory entry takes 64 bytes, so a page holds 64 of them. This changes the plain page
    // before save() encrypts it, so the page still passes its checksum and the reader meets the
    // false value itself. Offset 44 is the size of the entry's file.
    lmcsai::put32(c.pages[page].data() + 64 * index + offset, value);
}

} // namespace

// The helpers on top turn bytes, containers or paintings into files; the slots below are run by Qt
// Test in the order of their declaration, each supplied by its _data slot where one exists.
class TestImagePluginLibsai : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Holds the test keys, unlike a plug-in made without arguments, and can therefore read what
    // save() writes.
    std::unique_ptr<LMCImagePluginLibsai> m_plugin;
    // Never reset, so a path is not used twice and a cached image cannot answer for a later file.
    int m_files = 0;

    // every file under a name of its own: the cache keys on paths
    QString save(const std::string &bytes) {
        const QString path = m_tmp.filePath(QStringLiteral("painting%1.sai").arg(++m_files));
        QFile f(path);
        // The file is opened before the write because || evaluates from the left. A short write
        // counts as a failure too, and the caller then gets an empty path.
        if(!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return QString();
        return path;
    }
    // The three overloads form a chain: a painting is built into a container, a container is
    // encrypted into bytes, and bytes are written to disk. A test enters at the stage that it
    // wants to damage.
    QString save(const lmcsai::Container &c) { return save(lmcsai::encrypt(c, testKeys())); }
    QString save(const lmcsai::Painting &p) { return save(p.builder().build()); }

    // The reader takes paths as std::string, so the name is converted to the encoding that the
    // file system uses.
    static std::string path(const QString &p) { return QFile::encodeName(p).toStdString(); }

    // The first layer in the list is the lowest one; those after it are painted over it.
    static lmcsai::Painting painting(std::uint32_t w, std::uint32_t h, Layers layers = {}) {
        lmcsai::Painting p;
        p.width = w;
        p.height = h;
        p.layers = std::move(layers);
        return p;
    }

private Q_SLOTS:

    // Configuration and settings go into m_tmp, so a run neither reads nor changes the user's own.
    // The plug-in is created last, when these are in place.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        QVERIFY(LMCTestMirror::set("imageview", "RescalingSmooth", "1"));
        // The error texts expected in errors_data() quote this limit of 256 MB, so both have to be
        // changed together.
        QImageReader::setAllocationLimit(256);
        m_plugin = std::make_unique<LMCImagePluginLibsai>(testKeys());
    }

    void formatTable() {
        QCOMPARE(m_plugin->pluginId(), QString("libsai"));
        QCOMPARE(m_plugin->getPluginName(), QString("libsai"));
        QCOMPARE(m_plugin->getCategory(), QString("image"));
        // The plug-in has exactly one format, found by its suffix alone, as the list of MIME types
        // is empty.
        QCOMPARE(m_plugin->formats().keys(), QList<int>{63535});
        QCOMPARE(m_plugin->formatDescription(63535), QString("PaintTool Sai"));
        QCOMPARE(m_plugin->enabledSuffixes(), QSet<QString>{"sai"});
        QVERIFY(m_plugin->enabledMimetypes().isEmpty());
        QVERIFY(m_plugin->defaultDisabledFormats().isEmpty());
        QVERIFY(!m_plugin->writeImage(QImage(4, 4, QImage::Format_RGB32), m_tmp.filePath("out.sai")));
    }

    // Only a table other than the stand-in reads real paintings: the plug-in with the
    // program's table names itself unavailable and its format as unreadable, while
    // the same reader with the keys a painting was written with shows it.
    void availableOnlyWithRealKeys() {
        QVERIFY(!sai::readsRealPaintings(sai::pageKeyTable()));
        QVERIFY(sai::readsRealPaintings(testKeys()));
        // Made without a table, so it uses the program's own. Availability and the description of
        // the format follow from the table that the plug-in was given.
        LMCImagePluginLibsai program;
        QVERIFY(!program.isAvailable());
        QCOMPARE(program.formatDescription(63535), QString("PaintTool Sai (cannot be read by this build)"));
        QVERIFY(m_plugin->isAvailable());
        // Written with the test keys, so the same painting that shows here would be refused by the
        // plug-in above.
        const QString file = save(painting(40, 30, {layer(2, 40, 30, 0xff2060c0)}));
        QSize full;
        QString error;
        QCOMPARE(m_plugin->loadImage(file, QSize(), full, error).size(), QSize(40, 30));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Only whole pages open; an empty file opens, but nothing in it can be read.
    void containerSize_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("opens");
        // No bytes are zero whole pages, which is why an empty file opens. One byte short of a
        // page or one too many must be refused.
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("4095 bytes") << 4095 << false;
        QTest::newRow("4096 bytes") << 4096 << true;
        QTest::newRow("4097 bytes") << 4097 << false;
    }
    void containerSize() {
        QFETCH(int, bytes);
        QFETCH(bool, opens);
        const QString file = save(std::string(std::size_t(bytes), '\x11'));
        sai::PaintDocument doc(path(file), testKeys());
        QCOMPARE(doc.isOpen(), opens);
        // The root directory lies on page 2, which none of these files reaches, so the root is
        // invalid even where the file opens.
        QVERIFY(!doc.hasValidRoot());
        QVERIFY(!doc.findEntry("canvas"));
        // the stream itself reads page 0, the first table page, when there is one
        sai::ifstream in(path(file), testKeys());
        char c;
        // Of the four sizes only 4096 gives both an accepted file and a byte to read; the empty
        // file opens but is at its end at once.
        QCOMPARE(bool(in.read(&c, 1)), bytes == 4096);
    }

    // A data page that fails its checksum fails, and the stream stays failed after it.
    void badChecksum() {
        lmcsai::Container c = painting(800, 600).builder().build();
        // The page number has to be taken from the container, as the encrypted bytes no longer
        // show where the canvas file lies.
        const std::uint32_t canvasPage = c.firstPage["canvas"];
        std::string bytes = lmcsai::encrypt(c, testKeys());
        {
            // First proves that the undamaged bytes can be read, the layer table included, so the
            // failures below can only come from the changed bit.
            sai::PaintDocument good(path(save(bytes)), testKeys());
            QCOMPARE(good.canvasSize().width, 800u);
            QCOMPARE(good.canvasSize().height, 600u);
            QVERIFY(good.findEntry("laytbl"));
        }
        // Changes one bit of the encrypted canvas page and leaves the other pages alone. The root
        // therefore still passes.
        bytes[std::size_t(canvasPage) * 4096 + 8] ^= 0x01;
        sai::PaintDocument doc(path(save(bytes)), testKeys());
        QVERIFY(doc.hasValidRoot());
        // This read has to come before the lookup below. It meets the bad page and puts the stream
        // into its failed state, and because of that the layer table, which is itself intact, is
        // no longer found.
        QCOMPARE(doc.canvasSize().width, 0u);
        QVERIFY(!doc.findEntry("laytbl"));
    }

    // Names split at "/" and "."; folders continue on a second directory page through
    // the table entry of the first, wherever it lies; the root is a single page.
    void lookup_data() {
        QTest::addColumn<std::uint32_t>("folderAt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // With 0 the builder chooses the folder's place. Page 600 lies beyond the 512 entries of 8
        // bytes that fit into one table page, so its successor has to be looked up in a later one.
        for(const std::uint32_t at : {0u, 600u}) {
            const QByteArray where = at == 0 ? "first pages" : "page 600";
            QTest::addRow("%s, layer 42", where.constData()) << at << QStringLiteral("/layers/0000002a") << true;
            QTest::addRow("%s, dot as separator", where.constData()) << at << QStringLiteral("layers.0000002a") << true;
            // A directory page holds 64 entries, and 0xb0 is the 78th of this folder: layer 42
            // comes first, then 100 to 176. It is reached only by following the chain to the
            // second page.
            QTest::addRow("%s, on the second directory page", where.constData()) << at << QStringLiteral("layers/000000b0") << true;
            QTest::addRow("%s, missing", where.constData()) << at << QStringLiteral("layers/000000ff") << false;
        }
        // The canvas is a plain file, so a further name after it must not be looked up within its
        // contents.
        QTest::newRow("file as folder") << 0u << QStringLiteral("canvas/x") << false;
        // The root does hold an entry called a.b, but the dot splits the requested name into a and
        // b, so it cannot be reached.
        QTest::newRow("name with a dot") << 0u << QStringLiteral("a.b") << false;
        QTest::newRow("65th root entry") << 0u << QStringLiteral("f64") << false;
        QTest::newRow("64th root entry") << 0u << QStringLiteral("f63") << true;
    }
    void lookup() {
        QFETCH(std::uint32_t, folderAt);
        QFETCH(QString, name);
        QFETCH(bool, found);
        lmcsai::Builder b;
        b.addFile("canvas", lmcsai::canvasFile(8, 8));
        b.addFile("a.b", "dotted");
        b.addFolder("layers", folderAt);
        b.addFile(lmcsai::layerName(42), "forty-two");
        // Adds 77 layers, 100 to 176, to layer 42, which makes 78 entries and fills a second
        // directory page.
        for(std::uint32_t id = 100; id <= 0xb0; ++id)
            b.addFile(lmcsai::layerName(id), "x");
        // canvas, a.b and layers are the first three root entries, so entry number i is called f(i
        // - 1). f63 is the 64th and still on the root page, while f64 is the 65th and out of
        // reach.
        for(int i = 4; i < 66; ++i)
            b.addFile("f" + std::to_string(i - 1), "root");
        const lmcsai::Container c = b.build();
        // Makes sure that the builder honoured the wish; otherwise the rows for page 600 would
        // only repeat the simple case.
        if(folderAt != 0)
            QCOMPARE(c.firstPage.at("layers"), folderAt);
        sai::PaintDocument doc(path(save(c)), testKeys());
        QCOMPARE(bool(doc.findEntry(name.toStdString())), found);
    }

    // Reads follow the chain and stop at the file's size; seeks land where reads would.
    void readAndSeek() {
        // 12388 bytes: three full pages and 100 bytes on a fourth.
        const std::string content = pattern(3 * 4096 + 100);
        lmcsai::Builder b;
        b.addFile("data", content);
        lmcsai::Container c = b.build();
        // the chain runs first, third, second, fourth page: reads and seeks must follow it
        const std::uint32_t first = c.firstPage["data"];
        // The contents of the two middle pages are exchanged along with the links, so the file's
        // bytes keep their order although its pages do not. A reader that simply took the next
        // page number would return bytes 8192 to 12287 too early.
        std::swap(c.pages[first + 1], c.pages[first + 2]);
        c.setNext(first, first + 2);
        c.setNext(first + 2, first + 1);
        c.setNext(first + 1, first + 3);
        sai::PaintDocument doc(path(save(c)), testKeys());
        std::optional<sai::VirtualFileEntry> e = doc.findEntry("data");
        QVERIFY(e);
        std::string all(content.size() + 50, '\0');
        // Asks for 50 bytes more than there are and must get the file's size, not the rest of the
        // last page as well.
        QCOMPARE(e->read(all.data(), all.size()), content.size());
        QCOMPARE(all.substr(0, content.size()), content);
        QCOMPARE(e->read(all.data(), 1), std::size_t(0));

        char four[4];
        // The offsets jump forwards and backwards. 5000 is byte 904 of the file's second page,
        // which is stored third; 9000 lies on the page stored second; 4096 is the first byte after
        // a page boundary.
        for(const std::uint64_t at : {5000ull, 100ull, 9000ull, 4096ull}) {
            QVERIFY(e->seek(at));
            QCOMPARE(e->tell(), at);
            QCOMPARE(e->read(four, 4), std::size_t(4));
            QCOMPARE(std::string(four, 4), content.substr(at, 4));
        }
        QVERIFY(e->seek(5000));
        // The end itself is no valid position, in contrast to ordinary files. A refused seek must
        // leave the position where it was, at 5000.
        QVERIFY(!e->seek(content.size()));
        QVERIFY(!e->seek(content.size() + 1));
        QCOMPARE(e->tell(), 5000ull);
        // the table page of the chain's pages
        const sai::Page table = e->readTablePage(first + 1);
        // A table entry has 8 bytes, with the next page in its second four. The page stored second
        // is the third of the chain, so its successor is first + 3.
        QCOMPARE(sai::readLE32(table.data() + 8 * (first + 1) + 4), first + 3);
    }

    // Corrupt chains end at the file's size, at a page outside the file, or after as
    // many pages as the container has.
    void brokenChains_data() {
        QTest::addColumn<Check>("damage");
        QTest::addColumn<std::size_t>("readable");
        const std::size_t all = 3 * 4096;
        QTest::newRow("intact") << Check([](lmcsai::Container &) {}) << all;
        // The second page leads back to the first, and the size no longer ends the read. Only the
        // count of pages does: after 210 pages the read must stop, with 210 x 4096 = 860160 bytes.
        // Page 2 is the root, and its entry 0 is "data", the file added first.
        QTest::newRow("looping file chain, huge size") << Check([](lmcsai::Container &c) {
            const std::uint32_t first = c.firstPage["data"];
            c.setNext(c.next(first), first);
            setEntryField(c, 2, 0, 44, 0xFFFFFFFFu);
        }) << std::size_t(c_pages * 4096);
        // The first page is still read, hence 4096 bytes. A next page outside the container, or
        // page 0, which is a table page, ends the chain there.
        QTest::newRow("next past the end") << Check([](lmcsai::Container &c) { c.setNext(c.firstPage["data"], 99999); }) << std::size_t(4096);
        QTest::newRow("next to a table page") << Check([](lmcsai::Container &c) { c.setNext(c.firstPage["data"], 0); }) << std::size_t(4096);
        // The folder's 200 entries take four directory pages, and the second now leads back to the
        // first. Entry e199 on the fourth can no longer be found, but looking for it has to come
        // to an end. The file "data" is not affected.
        QTest::newRow("looping directory") << Check([](lmcsai::Container &c) {
            const std::uint32_t first = c.firstPage["dir"];
            c.setNext(c.next(first), first);
        }) << all;
    }
    void brokenChains() {
        QFETCH(Check, damage);
        QFETCH(std::size_t, readable);
        lmcsai::Builder b;
        b.addFile("data", pattern(3 * 4096));
        // 200 entries at 64 a page need four directory pages, which gives the looping directory
        // pages beyond its loop.
        for(int i = 0; i < 200; ++i)
            b.addFile("dir/e" + std::to_string(i), "x");
        lmcsai::Container c = b.build();
        // The expected number of bytes for the looping file is worked out from c_pages, so the
        // builder's layout has to agree with it.
        QCOMPARE(c.pageCount(), c_pages);
        damage(c);
        sai::PaintDocument doc(path(save(c)), testKeys());
        std::optional<sai::VirtualFileEntry> e = doc.findEntry("data");
        QVERIFY(e);
        // Ten bytes more than the whole container, so a read that stops has been stopped by the
        // reader and not by the size of the buffer.
        std::vector<char> buf(c_pages * 4096 + 10);
        QCOMPARE(e->read(buf.data(), buf.size()), readable);
        QVERIFY(!e->seek(e->size()));
        // In a broken chain the last byte may be out of reach, and then the seek is allowed to
        // fail. Where it succeeds, at most that one byte may follow.
        if(e->seek(e->size() - 1))
            QVERIFY(e->read(buf.data(), 2) <= 1);
        // A name that does not exist makes the search go through the whole folder, which must end
        // even when its pages form a loop.
        QVERIFY(!doc.findEntry("dir/missing"));
        // the last page of the folder lies beyond the loop
        QCOMPARE(bool(doc.findEntry("dir/e199")), QByteArray(QTest::currentDataTag()) != "looping directory");
    }

    // Broken paintings load promptly with what can be read, as far as the canvas goes,
    // and say that it is not all; with nothing of any layer they fail.
    void hostilePaintings_data() {
        QTest::addColumn<Check>("damage");
        // of the first tile, on the layer's first page; unchecked when invalid
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<int>("outcome");
        const int whole = int(Outcome::Whole), partial = int(Outcome::Partial), failed = int(Outcome::Failed);
        const QColor red(Qt::red), white(Qt::white);
        auto layerEntry = [](lmcsai::Container &c) {
            // the layers folder's directory, entry of the only layer
            return std::make_pair(c.firstPage["layers"], 0);
        };
        QTest::newRow("intact") << Check([](lmcsai::Container &) {}) << red << whole;
        QTest::newRow("looping layer chain, huge size") << Check([&layerEntry](lmcsai::Container &c) {
            const std::uint32_t first = c.firstPage[lmcsai::layerName(1)];
            c.setNext(first, first);
            const auto [dir, index] = layerEntry(c);
            setEntryField(c, dir, index, 44, 0xFFFFFFFFu);
        }) << QColor() << -1;
        // The layer fills two pages, and only the second is lost. The first tile is still shown in
        // red, and the image carries the note about unread layers.
        QTest::newRow("layer next past the end") << Check([](lmcsai::Container &c) { c.setNext(c.firstPage[lmcsai::layerName(1)], 0x7FFFFFFF); })
                                                 << red << partial;
        // The table claims more than four billion layers but holds one. That one is painted, and
        // the remaining records are reported as unread without being gone through at length.
        QTest::newRow("layer table count 2^32-1") << Check([](lmcsai::Container &c) { lmcsai::put32(c.pages[c.firstPage["laytbl"]].data(), 0xFFFFFFFFu); })
                                                  << red << partial;
        // The only entry is cleared and the directory continues with itself, so the layer can
        // never be found. With no layer read at all, the load has to fail.
        QTest::newRow("layers folder is its own continuation") << Check([](lmcsai::Container &c) {
            const std::uint32_t dir = c.firstPage["layers"];
            c.setNext(dir, dir);
            setEntryField(c, dir, 0, 0, 0);
        }) << QColor() << failed;
        // The position becomes x = -2^31 and y = 2^31 - 1, where adding a width or height no
        // longer fits into 32 bits. The layer itself is readable but lies off the canvas, so the
        // result is white and counts as whole.
        QTest::newRow("layer at the ends of the coordinates") << Check([](lmcsai::Container &c) {
            std::uint8_t *header = c.pages[c.firstPage[lmcsai::layerName(1)]].data();
            lmcsai::put32(header + 8, 0x80000000u);
            lmcsai::put32(header + 12, 0x7FFFFFFFu);
        }) << white << whole;
        // The number of pixels would be 2^62. The layer must be refused by its size, before memory
        // is requested for it.
        QTest::newRow("layer of 2^31 x 2^31 pixels") << Check([](lmcsai::Container &c) {
            std::uint8_t *header = c.pages[c.firstPage[lmcsai::layerName(1)]].data();
            lmcsai::put32(header + 16, 0x80000000u);
            lmcsai::put32(header + 20, 0x80000000u);
        }) << QColor() << failed;
    }
    void hostilePaintings() {
        QFETCH(Check, damage);
        QFETCH(QColor, topLeft);
        QFETCH(int, outcome);
        // one red layer over two pages of tile data
        lmcsai::Layer l = layer(1, 64, 64, 0);
        // Neighbouring pixels alternate between blue 0 and 1, so the runs of equal samples that
        // would shrink the blue plane do not occur. The difference of 1 stays within what near()
        // tolerates, and the layer still passes for red.
        for(std::size_t i = 0; i < l.pixels.size(); ++i)
            l.pixels[i] = 0xFF000000u | 0xFF0000u | std::uint32_t(i % 2);
        lmcsai::Container c = painting(64, 64, {l}).builder().build();
        // Done on the plain container, before save() encrypts it, so the loader meets wrong values
        // on pages that are themselves valid.
        damage(c);
        const QString file = save(c);
        QSize full;
        QString err;
        const QImage img = m_plugin->loadImage(file, QSize(), full, err);
        // A failure must not come with a blank canvas, and the text gives the number of layers
        // that could not be read.
        if(outcome == int(Outcome::Failed)) {
            QVERIFY(img.isNull());
            QCOMPARE(err, QString("None of the 1 layers of the SAI file could be read.\n"));
            return;
        }
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(img.size(), QSize(64, 64));
        if(topLeft.isValid())
            QVERIFY(near(img.pixelColor(5, 5), topLeft));
        // An outcome of -1 leaves it open whether the layer counts as complete; such a row only
        // asks that loading ends and gives an image of the right size.
        if(outcome >= 0)
            QCOMPARE(LMCImagePlugin::partialReason(img).endsWith("layers of the SAI file could not be read in full."),
                     outcome == int(Outcome::Partial));
    }

    // A layer whose tile data runs past its tile is damaged: what shows of it comes
    // with a word that the painting is not whole, and a painting of which nothing
    // shows is an error, not a white canvas.
    void tilesRunningPast_data() {
        // Holds the compressed planes of one 32 x 32 tile in their order in the file: blue, green,
        // red, alpha, then four more that are passed over.
        QTest::addColumn<QByteArray>("planes");
        QTest::addColumn<bool>("secondLayer");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<int>("outcome");
        // A block is its length in two bytes, low byte first, followed by the packed data. 5000
        // bytes, for instance, get the prefix 88 13 in hexadecimal.
        auto block = [](const QByteArray &packed) {
            QByteArray b;
            b.append(char(packed.size() & 0xFF)).append(char(packed.size() >> 8)).append(packed);
            return b;
        };
        // `runs` repeats of 128 samples of v: 8 fill the plane
        auto fill = [&block](char v, int runs = 8) {
            // The byte 0x81 means that the next byte is repeated 257 - 129 = 128 times. Eight such
            // pairs give the 1024 samples of a plane.
            QByteArray p;
            for(int i = 0; i < runs; ++i)
                p.append(char(0x81)).append(v);
            return block(p);
        };
        QByteArray skipped;
        for(int i = 0; i < 4; ++i)
            skipped += fill('\0');
        const QByteArray blue = fill('\0'), green = fill('\0'), red = fill('\xff'), alpha = fill('\xff');
        const int whole = int(Outcome::Whole), partial = int(Outcome::Partial), failed = int(Outcome::Failed);
        const QColor white(Qt::white), redColour(Qt::red), greenColour(Qt::green);
        QTest::newRow("intact") << blue + green + red + alpha + skipped << false << redColour << whole;
        // 16 repeats make 2048 samples for a plane of 1024. The surplus has to be dropped; the
        // layer still shows in red but is reported as damaged.
        QTest::newRow("red runs past the tile") << blue + green + fill('\xff', 16) + alpha + skipped << false << redColour << partial;
        // 0x7f announces 128 literal bytes, and the block ends after one. Alpha is therefore 0 at
        // the centre, where the white canvas shows through.
        QTest::newRow("alpha runs past the block") << blue + green + red + block("\x7f\xff") + skipped << false << white << partial;
        // A block longer than 4096 bytes is not unpacked, so there is no alpha and nothing of the
        // only layer can be seen. That has to be an error and not an empty picture.
        QTest::newRow("alpha block larger than a tile") << blue + green + red + block(QByteArray(5000, '\x81')) + skipped << false << QColor() << failed;
        // The same damage above an intact green layer: the picture is worth showing, so it is
        // returned with the note that one of its two layers is incomplete.
        QTest::newRow("alpha block larger than a tile, over a whole layer")
            << blue + green + red + block(QByteArray(5000, '\x81')) + skipped << true << greenColour << partial;
    }
    void tilesRunningPast() {
        QFETCH(QByteArray, planes);
        QFETCH(bool, secondLayer);
        QFETCH(QColor, centre);
        QFETCH(int, outcome);
        Layers layers;
        // Added first, the intact layer lies beneath the damaged one in spite of its higher id.
        if(secondLayer)
            layers.push_back(layer(2, 32, 32, 0xFF00FF00));
        lmcsai::Layer damaged = layer(1, 32, 32, 0);
        // Replaces the layer's own encoding. The leading byte is the tile map, one byte for the
        // single tile of a 32 x 32 layer, and marks that tile as present.
        damaged.body = (QByteArray("\x01", 1) + planes).toStdString();
        layers.push_back(damaged);
        const QString file = save(painting(32, 32, layers));
        QSize full;
        QString err;
        // Both kinds of damage must also be logged. Only the wording differs: a failure names the
        // layers of which nothing could be read.
        if(outcome != int(Outcome::Whole))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(outcome == int(Outcome::Failed) ? "^None of the 1 layers" : "could not be read in full"));
        const QImage img = m_plugin->loadImage(file, QSize(), full, err);
        if(outcome == int(Outcome::Failed)) {
            QVERIFY(img.isNull());
            QCOMPARE(err, QString("None of the 1 layers of the SAI file could be read.\n"));
            return;
        }
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(near(img.pixelColor(16, 16), centre));
        const QString note = LMCImagePlugin::partialReason(img);
        QCOMPARE(note.isEmpty(), outcome == int(Outcome::Whole));
        // The count of damaged layers stays at 1 in both rows, while the total follows the
        // painting, 1 or 2.
        if(outcome == int(Outcome::Partial))
            QCOMPARE(note, QStringLiteral("1 of the %1 layers of the SAI file could not be read in full.").arg(layers.size()));
    }

    // The layer table is bounded by its own size; missing layer files are skipped.
    void layerTable() {
        lmcsai::Painting p = painting(64, 64, {layer(1, 32, 32, 0xFFFF0000), layer(2, 32, 32, 0xFF00FF00)});
        lmcsai::Container c = p.builder().build();
        // ids 1, 99 (no file), 2, and a count that no table holds
        const std::string table = lmcsai::layerTable({1, 99, 2}, 0xFFFFFFFFu);
        std::memcpy(c.pages[c.firstPage["laytbl"]].data(), table.data(), table.size());
        // Entry 1 of the root page is the layer table, and offset 44 is its size. The size has to
        // match the new content, because it is what ends the walk when the count is far too high.
        setEntryField(c, 2, 1, 44, std::uint32_t(table.size()));
        sai::PaintDocument doc(path(save(c)), testKeys());
        // The expected return value is 4294967295 - 3 = 4294967292 records that the table does not
        // hold, plus one for layer 99, which has no file: 4294967293.
        QStringList seen;
        // out of reach: the file of 99, and all the records the table is short of
        QCOMPARE(doc.forEachLayerFile([&seen](sai::VirtualFileEntry &e) {
            seen << QString::fromStdString(e.entry().nameString());
            return true;
        }),
                 std::uint64_t(0xFFFFFFFFu) - 3 + 1);
        QCOMPARE(seen, QStringList({"00000001", "00000002"}));
        seen.clear();
        // A callback that answers false ends the walk, so layer 2 is not visited this time.
        doc.forEachLayerFile([&seen](sai::VirtualFileEntry &e) {
            seen << QString::fromStdString(e.entry().nameString());
            return false;
        });
        QCOMPARE(seen, QStringList({"00000001"}));
    }

    // Corrupt tile data stays inside the decoder's buffers; what is intact still shows.
    void tileDecoder_data() {
        QTest::addColumn<QByteArray>("body");
        // Bytes placed ahead of the tile data as a tagged section; empty in the rows that test
        // only the tiles.
        QTest::addColumn<QByteArray>("sections");
        // Pixels are read as little-endian numbers of the bytes blue, green, red and alpha, so
        // planes of 10, 20, 30 and 40 appear as 0x40302010. The two columns are the first and the
        // last pixel of the tile.
        QTest::addColumn<quint32>("pixel0");
        QTest::addColumn<quint32>("last");
        QTest::addColumn<bool>("complete");

        auto block = [](const QByteArray &packed) {
            QByteArray b;
            b.append(char(packed.size() & 0xFF)).append(char(packed.size() >> 8)).append(packed);
            return b;
        };
        // 1024 samples of v as eight repeats of 128
        auto fill = [&block](char v) {
            QByteArray p;
            for(int i = 0; i < 8; ++i)
                p.append(char(0x81)).append(v);
            return block(p);
        };
        const QByteArray map("\x01", 1);
        const QByteArray planes = fill('\x10') + fill('\x20') + fill('\x30') + fill('\x40');
        // The body ends after the fourth plane, without the further ones that a file may carry,
        // and still counts as complete.
        QTest::newRow("intact") << map + planes << QByteArray() << 0x40302010u << 0x40302010u << true;
        // data that runs past its tile, or stops short of it, is a damaged tile
        QTest::newRow("block over 4096 bytes skipped")
            << map + block(QByteArray(5000, '\x05')) + fill('\x20') + fill('\x30') + fill('\x40') + fill('\x01') << QByteArray() << 0x40302000u << 0x40302000u << false;
        // The literal promises 128 bytes and has one. The first pixel gets its blue of 0x99, the
        // others keep 0, and the later planes must still be found at their right place.
        QTest::newRow("literal past the block") << map + block(QByteArray("\x7f\x99", 2)) + fill('\x20') + fill('\x30') + fill('\x40')
                                               << QByteArray() << 0x40302099u << 0x40302000u << false;
        // Twenty pairs ask for 2560 samples. The first pair repeats 0x11, the others 0x81, so blue
        // starts with 0x11 and is 0x81 at sample 1023, where writing has to stop.
        QTest::newRow("repeats past the plane") << map + block(QByteArray(40, '\x81').replace(1, 1, "\x11")) + fill('\x20') + fill('\x30') + fill('\x40')
                                               << QByteArray() << 0x40302011u << 0x40302081u << false;
        // Only 128 of the 1024 samples are there. The first pixel has its blue, the last one stays
        // at 0, and the tile is reported as incomplete.
        QTest::newRow("plane short of its samples") << map + block(QByteArray("\x81\x10", 2)) + fill('\x20') + fill('\x30') + fill('\x40')
                                                   << QByteArray() << 0x40302010u << 0x40302000u << false;
        // Eight pairs fill the plane exactly. 0x80 is a code that does nothing, so two of them
        // after the last sample must not make the tile look damaged.
        QTest::newRow("no-op bytes after the samples") << map + block(QByteArray(16, '\x81').replace(1, 1, "\x10").replace(3, 1, "\x10").replace(5, 1, "\x10").replace(7, 1, "\x10").replace(9, 1, "\x10").replace(11, 1, "\x10").replace(13, 1, "\x10").replace(15, 1, "\x10") + "\x80\x80") + fill('\x20') + fill('\x30') + fill('\x40')
                                                      << QByteArray() << 0x40302010u << 0x40302010u << true;
        // The second block claims 300 bytes, but after its length only 98 remain. Blue is already
        // complete and is kept; the planes from green on stay 0.
        QTest::newRow("block cut off by the file's end") << map + fill('\x10') + block(QByteArray(300, '\x81')).left(100) << QByteArray()
                                                        << 0x00000010u << 0x00000010u << false;
        // The section's length, 0xfffffff0, points far past the end of the file. Skipping it has
        // to fail, and the tiles are then not decoded at all.
        QTest::newRow("section past the end") << map + planes << QByteArray("tag1\xf0\xff\xff\xff", 8) << 0u << 0u << false;
        QTest::newRow("map cut off") << QByteArray() << QByteArray() << 0u << 0u << false;
    }
    void tileDecoder() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, sections);
        QFETCH(quint32, pixel0);
        QFETCH(quint32, last);
        QFETCH(bool, complete);
        // 32 x 40: one row of tiles; the last 8 rows are never decoded
        lmcsai::Layer l = layer(1, 32, 40, 0);
        l.body = body.toStdString();
        std::string file = lmcsai::layerFile(l);
        // The section goes in at offset 37, between the layer's header and its tile data, where
        // skipTaggedSections() looks for it.
        if(!sections.isEmpty())
            file.insert(37, sections.toStdString());
        lmcsai::Builder b;
        b.addFile("layer", file);
        sai::PaintDocument doc(path(save(b.build())), testKeys());
        std::optional<sai::VirtualFileEntry> e = doc.findEntry("layer");
        QVERIFY(e);
        sai::LayerHeader h;
        // The order is fixed, since header, sections and tiles are read one after the other from
        // the same entry; decoding starts wherever the previous step stopped.
        QVERIFY(sai::readLayerHeader(*e, h));
        QCOMPARE(h.width, 32u);
        std::vector<std::uint8_t> px;
        bool whole = false;
        if(sai::skipTaggedSections(*e))
            px = LMCImagePluginLibsai::decodeLayerTiles(h, *e, 0, &whole);
        // For the rows that expect 0 an empty result is a valid answer, and there are no pixels
        // left to compare.
        if(pixel0 == 0 && px.empty())
            return;
        QCOMPARE(whole, complete);
        QCOMPARE(px.size(), std::size_t(32 * 40 * 4));
        QCOMPARE(sai::readLE32(px.data()), pixel0);
        // Pixel (31, 31), the last of the tile. The line after it looks at (31, 39), in the rows
        // below the last whole tile: they belong to the buffer but must stay 0.
        QCOMPARE(sai::readLE32(px.data() + 4 * (32 * 31 + 31)), last);
        QCOMPARE(sai::readLE32(px.data() + 4 * (32 * 39 + 31)), 0u);
    }

    // Layers over white: visibility, opacity, position, clipping, merging, blend layers.
    void layers_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<Layers>("layers");
        QTest::addColumn<QList<Probe>>("probes");
        QTest::addColumn<QString>("warning");

        const QColor white(Qt::white), red(Qt::red), blue(Qt::blue), green(Qt::green);
        const QPoint left(10, 10), right(50, 10);
        const QSize sq(64, 64);
        const QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF;
        // The two flags that tie a layer to the one below it. Both confine it to that layer's
        // shape; a merged layer also leaves the lower one as the layer to clip to.
        auto clip = [](lmcsai::Layer &l) { l.clip = 1; };
        auto merge = [](lmcsai::Layer &l) { l.merge = 1; };

        // Layer files are named by their id in hexadecimal, so 42 has to be looked up as 0000002a.
        QTest::newRow("layer 42") << sq << Layers{layer(42, 64, 64, R)} << QList<Probe>{{left, red}, {right, red}} << QString();
        QTest::newRow("hidden") << sq << Layers{with(layer(1, 64, 64, R), [](lmcsai::Layer &l) { l.visible = 0; })}
                                << QList<Probe>{{left, white}} << QString();
        QTest::newRow("50 %") << sq << Layers{with(layer(1, 64, 64, R), [](lmcsai::Layer &l) { l.opacity = 50; })}
                              << QList<Probe>{{left, QColor(255, 127, 127)}} << QString();
        // The layer covers x from -16 to 15 and y from 40 on. The probes lie inside it, to its
        // right and above it.
        QTest::newRow("position") << sq << Layers{layer(1, 32, 32, R, -16, 40)}
                                  << QList<Probe>{{QPoint(5, 50), red}, {QPoint(20, 50), white}, {QPoint(5, 30), white}} << QString();
        // Only whole tiles are painted: 100 / 32 gives 3, and 3 x 32 = 96. Column 95 is the last
        // red one, and 96 to 99 stay white.
        QTest::newRow("width 100") << QSize(128, 32) << Layers{layer(1, 100, 32, R)}
                                   << QList<Probe>{{QPoint(95, 5), red}, {QPoint(96, 5), white}, {QPoint(99, 5), white}} << QString();
        QTest::newRow("clip") << sq << Layers{leftHalf(1, 64, 64, B), with(layer(2, 64, 64, G), clip)}
                              << QList<Probe>{{left, green}, {right, white}} << QString();
        // The hidden layer would be opaque everywhere. Were it taken as the layer below, the green
        // one would cover the right half too.
        QTest::newRow("hidden layer is no layer below")
            << sq << Layers{leftHalf(1, 64, 64, B), with(layer(2, 64, 64, R), [](lmcsai::Layer &l) { l.visible = 0; }), with(layer(3, 64, 64, G), clip)}
            << QList<Probe>{{left, green}, {right, white}} << QString();
        // the merged layer is painted into the one below, which stays the layer to clip to
        QTest::newRow("merge, then clip") << sq << Layers{leftHalf(1, 64, 64, B), with(layer(2, 64, 64, G), merge), with(layer(3, 64, 64, R), clip)}
                                          << QList<Probe>{{left, red}, {right, white}} << QString();
        // Half red over blue gives (127, 0, 127) on the left. The right half stays white, because
        // merging keeps to the shape of the layer below.
        QTest::newRow("merge at half opacity") << sq
                                               << Layers{leftHalf(1, 64, 64, B), with(layer(2, 64, 64, R), [](lmcsai::Layer &l) {
                                                             l.merge = 1;
                                                             l.opacity = 50;
                                                         })}
                                               << QList<Probe>{{left, QColor(127, 0, 127)}, {right, white}} << QString();
        // With nothing beneath it, there is no shape to clip to, and the layer is shown in full.
        // The same holds for a first layer that is to be merged.
        QTest::newRow("first layer clipped") << sq << Layers{with(layer(1, 64, 64, G), clip)} << QList<Probe>{{left, green}, {right, green}}
                                             << QString();
        QTest::newRow("first layer merged") << sq << Layers{with(layer(1, 64, 64, G), merge)} << QList<Probe>{{left, green}, {right, green}}
                                            << QString();
        // The layer of type 5 is not painted, but it still counts as the layer below. Clipped to
        // something fully transparent, the green layer disappears and blue remains.
        QTest::newRow("other type is a transparent layer")
            << sq << Layers{layer(1, 64, 64, B), with(layer(2, 64, 64, R), [](lmcsai::Layer &l) { l.type = 5; }), with(layer(3, 64, 64, G), clip)}
            << QList<Probe>{{left, blue}} << QString();
        // The layer is left out and a warning is logged. Painted normally it would give red and
        // multiplied it would give black, so blue shows that it was not painted at all.
        QTest::newRow("type 8 multiply") << sq
                                         << Layers{layer(1, 64, 64, B), with(layer(2, 64, 64, R), [](lmcsai::Layer &l) {
                                                       l.type = 8;
                                                       l.blend = 0x6D756C20;
                                                   })}
                                         << QList<Probe>{{left, blue}} << QString("Multiply blending not yet implemented");
        // The blend mode counts only for the types that use it; type 0 is painted normally,
        // whatever the field holds.
        QTest::newRow("type 0 ignores its blend mode") << sq << Layers{with(layer(1, 64, 64, R), [](lmcsai::Layer &l) {
            l.type = 0;
            l.blend = 0x7363726E;
        })} << QList<Probe>{{left, red}} << QString();
    }
    void layers() {
        QFETCH(QSize, canvas);
        QFETCH(Layers, layers);
        QFETCH(QList<Probe>, probes);
        QFETCH(QString, warning);
        const QString file = save(painting(std::uint32_t(canvas.width()), std::uint32_t(canvas.height()), layers));
        if(!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QSize full;
        QString err;
        const QImage img = m_plugin->loadImage(file, QSize(), full, err);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(img.size(), canvas);
        QCOMPARE(full, canvas);
        for(const auto &[at, colour] : probes)
            QVERIFY2(near(img.pixelColor(at), colour), qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                                                      .arg(at.x())
                                                                      .arg(at.y())
                                                                      .arg(img.pixelColor(at).name(), colour.name())));
        // full decodes are cached, without a profile
        QImage cached;
        QVERIFY(LMCImageCache::get().getCachedImage(file, QString(), cached));
        QCOMPARE(cached.size(), canvas);
    }

    // Small requests take the thumbnail, scaled to the canvas's shape; larger ones,
    // and thumbnails that cannot be true, composite the layers.
    void requests_data() {
        QTest::addColumn<QSize>("canvas");
        // Names the kind of thumbnail that requests() has to build; left empty, the file gets
        // none.
        QTest::addColumn<QByteArray>("thumbnail");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fromThumbnail");

        const QByteArray thumb = "valid";
        // 2000 x 256 / 3000 is 170.67 and is cut to 170. The 30 x 20 thumbnail is enlarged to
        // that, so the caller gets the size it would get from the layers.
        QTest::newRow("256 of 3000 x 2000") << QSize(3000, 2000) << thumb << QSize(256, 256) << QSize(256, 170) << true;
        // 512 is the largest side that the thumbnail may answer for; from 513 on the layers are
        // composited. The row after it shows a request that is just within the limit and bounded
        // by its height.
        QTest::newRow("513 of 3000 x 2000") << QSize(3000, 2000) << thumb << QSize(513, 513) << QSize(513, 342) << false;
        QTest::newRow("512 x 100") << QSize(3000, 2000) << thumb << QSize(512, 100) << QSize(150, 100) << true;
        // The canvas already fits into the request, so nothing is scaled and the thumbnail comes
        // back at its own 30 x 20. The same happens without a canvas, where there is no shape to
        // scale to.
        QTest::newRow("canvas within the request") << QSize(100, 50) << thumb << QSize(200, 200) << QSize(30, 20) << true;
        QTest::newRow("no canvas") << QSize(0, 0) << thumb << QSize(256, 256) << QSize(30, 20) << true;
        QTest::newRow("other magic") << QSize(300, 200) << QByteArray("magic") << QSize(256, 256) << QSize(256, 170) << false;
        // The header claims 100000 x 100000 pixels over 2400 bytes of data. The thumbnail has to
        // be dismissed before memory is set aside for it, and the layers are used.
        QTest::newRow("thumbnail larger than its data") << QSize(300, 200) << QByteArray("huge") << QSize(256, 256) << QSize(256, 170) << false;
        // One side that is not positive is enough to make the request count as none: the canvas is
        // composited at its own size, and the thumbnail is not used.
        QTest::newRow("0 x 0 asks for the canvas") << QSize(300, 200) << thumb << QSize(0, 0) << QSize(300, 200) << false;
        QTest::newRow("(w, -1) asks for the canvas") << QSize(300, 200) << thumb << QSize(100, -1) << QSize(300, 200) << false;
        QTest::newRow("invalid asks for the canvas") << QSize(300, 200) << thumb << QSize() << QSize(300, 200) << false;
        // Requests above the canvas enlarge the result: 300 x 200 becomes 900 x 600, three times
        // as large and still within 900 x 900.
        QTest::newRow("enlarged to the request") << QSize(300, 200) << QByteArray() << QSize(900, 900) << QSize(900, 600) << false;
    }
    void requests() {
        QFETCH(QSize, canvas);
        QFETCH(QByteArray, thumbnail);
        QFETCH(QSize, requested);
        QFETCH(QSize, size);
        QFETCH(bool, fromThumbnail);

        // a red thumbnail of 30 x 20 over a layer that paints nothing: white
        lmcsai::Painting p = painting(std::uint32_t(canvas.width()), std::uint32_t(canvas.height()),
                                      {with(layer(1, 32, 32, 0xFFFF0000), [](lmcsai::Layer &l) { l.visible = 0; })});
        // The row with an empty canvas is to have no canvas file at all, not one that says 0 x 0.
        p.withCanvas = !canvas.isEmpty();
        std::string red;
        for(int i = 0; i < 30 * 20; ++i)
            red += std::string("\x00\x00\xff\xff", 4);
        if(thumbnail == "valid")
            p.thumbnail = lmcsai::thumbnailFile(30, 20, red);
        else if(thumbnail == "magic")
            p.thumbnail = lmcsai::thumbnailFile(30, 20, red, 0x32334D43);
        else if(thumbnail == "huge")
            p.thumbnail = lmcsai::thumbnailFile(100000, 100000, red);
        const QString file = save(p);

        QSize full;
        QString err;
        const QImage img = m_plugin->loadImage(file, requested, full, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), size);
        QCOMPARE(full, canvas);
        // The only layer is hidden, so a composited picture is white. The colour at the centre
        // therefore tells whether the thumbnail or the layers were used.
        QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), fromThumbnail ? QColor(Qt::red) : QColor(Qt::white));
        QImage cached;
        // Thumbnails must not be cached: they are small copies, and a later request for the full
        // picture would be answered with one.
        QCOMPARE(LMCImageCache::get().getCachedImage(file, QString(), cached), !fromThumbnail);
        QCOMPARE(m_plugin->loadSize(file), canvas);
    }

    // Files that cannot be read end at once with a message.
    void errors_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("message");
        const QString open = "Error opening SAI file for reading.";
        // The limit named here is the one set in initTestCase(). At 4 bytes a pixel, a canvas of
        // 100000 x 100000 would need 40 GB.
        const QString large = "Image too large: %1 x %2 pixels exceed the memory limit of 256 MB";
        // the stand-in keys read no real painting, and it is said as such
        QTest::newRow("the program's own keys") << QByteArray("program keys") << QString("SAI paintings cannot be read by this build of Lumento.");
        QTest::newRow("root directory checksum") << QByteArray("root checksum") << open;
        QTest::newRow("not whole pages") << QByteArray("4097") << open;
        QTest::newRow("missing") << QByteArray("missing") << open;
        QTest::newRow("no canvas") << QByteArray("no canvas") << QString("The SAI file has no canvas size.");
        // a white canvas alone would pass for a painting
        QTest::newRow("no layers") << QByteArray("no layers") << QString("The SAI file has no layers.");
        QTest::newRow("huge canvas") << QByteArray("100000") << large.arg(100000).arg(100000);
        // The width does not fit into an int, and the message has to show it as stored,
        // 4294967295, and not as a negative number.
        QTest::newRow("canvas beyond int") << QByteArray("4294967295") << large.arg(4294967295u).arg(64);
    }
    void errors() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, message);
        // The starting point is a painting that loads without error, so a failure comes from the
        // one change made in the branch below.
        lmcsai::Painting p = painting(64, 64, {layer(1, 64, 64, 0xFFFF0000)});
        LMCImagePluginLibsai programKeys;
        LMCImagePluginLibsai *plugin = m_plugin.get();
        QString file;
        if(kind == "program keys") {
            plugin = &programKeys;
            file = save(p);
        } else if(kind == "root checksum") {
            std::string bytes = lmcsai::encrypt(p.builder().build(), testKeys());
            // Byte 100 of page 2, the root directory. One changed bit breaks its checksum, and the
            // painting is refused when opened.
            bytes[2 * 4096 + 100] ^= 0x40;
            file = save(bytes);
        } else if(kind == "4097") {
            file = save(lmcsai::encrypt(p.builder().build(), testKeys()) + "x");
        } else if(kind == "missing") {
            file = m_tmp.filePath("missing.sai");
        } else if(kind == "no canvas") {
            p.withCanvas = false;
            file = save(p);
        } else if(kind == "no layers") {
            p.layers.clear();
            file = save(p);
        } else {
            // These kinds are the width itself, written as digits. The height follows the message:
            // 100000 for the huge canvas and 64 for the one beyond int.
            p.width = kind.toUInt();
            p.height = kind == "100000" ? 100000 : 64;
            file = save(p);
        }
        QSize full;
        QString err;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QVERIFY(plugin->loadImage(file, QSize(), full, err).isNull());
        QCOMPARE(err, message + "\n");
        // Where the file cannot be opened or the keys do not fit, measuring the size fails as well
        // and logs the message a second time. The remaining kinds are not measured here.
        if(message == QLatin1String("Error opening SAI file for reading.") || kind == "program keys") {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
            QCOMPARE(plugin->loadSize(file), QSize());
        }
    }

    // The handler offers .sai files to the plug-in, which reads them with the
    // program's keys: a painting of other keys is refused, as the format's name in
    // the file-type settings says beforehand.
    void throughTheHandler() {
        // Written with the test keys, while the handler's plug-in uses the program's table, so the
        // file has to be refused there.
        const QString file = save(painting(64, 64, {layer(1, 64, 64, 0xFFFF0000)}));
        LMCImageHandler &h = LMCImageHandler::get();
        QVERIFY(h.plugin("libsai") != nullptr);
        QVERIFY(!h.isPluginAvailable("libsai"));
        QCOMPARE(h.getFormatName(file), QString("PaintTool Sai (cannot be read by this build)"));
        QSize full;
        QString err;
        QTest::ignoreMessage(QtWarningMsg, "SAI paintings cannot be read by this build of Lumento.");
        // Asks this plug-in by name, so the error text is its own and no other plug-in is tried.
        // The returned image is of no interest here.
        h.getImageWithPlugin("libsai", file, QSize(), full, err);
        QCOMPARE(err, QString("SAI paintings cannot be read by this build of Lumento.\n"));
    }

    // Shutting down skips the layers and answers a null image without a message.
    void shuttingDown() {
        const QString file = save(painting(64, 64, {layer(1, 64, 64, 0xFFFF0000), layer(2, 64, 64, 0xFF00FF00)}));
        LMCNotifyCPP &hub = LMCNotifyCPP::get();
        // The hub remembers the signal as a flag, and the plug-in checks that flag while it works
        // on the layers.
        Q_EMIT hub.lumentoShuttingDown();
        QVERIFY(hub.getShuttingDown());
        QSize full;
        QString err;
        const QImage img = m_plugin->loadImage(file, QSize(), full, err);
        // The hub is shared by the whole process. The flag is cleared before the results are
        // checked, because a failing check leaves the function and later loads would be cut short
        // as well.
        hub.clearShuttingDown();
        QVERIFY(img.isNull());
        QVERIFY(err.isEmpty());
        QImage cached;
        // A load that was broken off must not reach the cache. The last line then loads the same
        // file again, which succeeds now that the flag is cleared.
        QVERIFY(!LMCImageCache::get().getCachedImage(file, QString(), cached));
        QVERIFY(!m_plugin->loadImage(file, QSize(), full, err).isNull());
    }

private:
    // table, unused and root page, three of "data", four directory pages and 200 files of "dir"
    static constexpr std::uint32_t c_pages = 3 + 3 + 4 + 200;
};

// Q_OBJECT is used in a .cpp file here, so the generated moc code is included after the class to
// supply its meta-object.
LUMENTO_TEST_MAIN(TestImagePluginLibsai)
#include "tst_imageplugin_libsai.moc"
