/*
 * Opens awkward image files through the full-size image provider and checks what comes back, how
 * long it takes and how much memory it needs. The test program starts itself again with "--open",
 * a path and a box size, and main hands such a call to openAsTheViewDoes, which asks the provider
 * for the file and prints one line of results. corpus_data pairs a function that writes a file
 * with the outcome, the reason text and the bounds expected, and corpus writes that file, runs the
 * child and compares its line. The order of the fields in that line is agreed between
 * openAsTheViewDoes and corpus, so the two have to change together.
 */
#include "../helpers/lmc_saiwriter.h"
#include "lmc_testphotos.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "images/plugins/sai/lmc_sai.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_configfiles.h"
#include "../helpers/lmc_testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/resource.h>
#include <zlib.h>

#include <functional>
#include <memory>

// Files made to hurt the decoders, each opened in a process of its own as the view
// opens it: a crash or a freeze fails its row instead of ending the test program.

namespace {

// The colour of the user's other file that hostile files try to pull in.
const QColor kSecretColour(0, 255, 0);

// Refused needs a failure text, Partial an image together with a note, and Shown an image with
// neither text.
enum class Expect { Refused, Partial, Shown };

// The figure is the highest use so far and does not fall when memory is freed, so the difference
// of two readings says how far the peak rose in between, not what is held now.
qint64 peakKB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A short write counts as a failure too, so a row does not go on with half of its file.
bool writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Deflates what `produce` hands out in pieces into `out`, as zlib (windowBits 15) or
// gzip (31), without holding the whole in memory.
bool deflateInto(QFile &out, int windowBits, const std::function<QByteArray()> &produce) {
    // The zeroed struct leaves zlib's allocator hooks null, which makes it use its own.
    z_stream z{};
    if(deflateInit2(&z, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    QByteArray buffer(1 << 16, '\0');
    bool ok = true;
    for(;;) {
        QByteArray piece = produce();
        // An empty piece marks the end, so `produce` must not hand one out earlier; it is not
        // called again afterwards.
        const int flush = piece.isEmpty() ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef *>(piece.data());
        z.avail_in = uInt(piece.size());
        int ret = Z_OK;
        // A full buffer can mean that more output is waiting, so deflate is called again until it
        // leaves room. `piece` has to live through this loop, because next_in points into it.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            ret = deflate(&z, flush);
            const qint64 have = buffer.size() - qint64(z.avail_out);
            // After a failed write nothing more is written, but the input is still run through to
            // its end so that the stream is closed in the usual way.
            ok = ok && out.write(buffer.constData(), have) == have;
        } while(z.avail_out == 0);
        if(flush == Z_FINISH || ret == Z_STREAM_ERROR)
            break;
    }
    deflateEnd(&z);
    return ok;
}

// A 16-bit RGBA PNG of w x h transparent pixels, a little over a megabyte at 12000².
bool writeSixteenBitPng(const QString &path, quint32 w, quint32 h) {
    QFile f(path);
    if(!f.open(QIODevice::WriteOnly))
        return false;
    // Width and height take the first eight bytes, then come 16 bits a channel and colour type 6,
    // which is RGBA. The last three bytes stay zero: the standard compression and filtering, no
    // interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = 16;
    ihdr[9] = 6;
    f.write("\x89PNG\r\n\x1a\n", 8);
    f.write(lmcTestPngChunk("IHDR", ihdr));
    // the compressed rows are small enough to hold before the chunk is written
    QTemporaryFile tmp;
    if(!tmp.open())
        return false;
    // One filter byte, zero for none, then four channels of two bytes for each pixel. At a width
    // of 12000 that is 96001 bytes a row, so 12000 rows unpack to about 1.15 GB.
    const QByteArray row = QByteArray(1 + qsizetype(w) * 8, '\0');
    quint32 y = 0;
    if(!deflateInto(tmp, 15, [&]() { return y++ < h ? row : QByteArray(); }))
        return false;
    // Writing left the position at the end, where readAll would return nothing.
    tmp.seek(0);
    f.write(lmcTestPngChunk("IDAT", tmp.readAll()));
    f.write(lmcTestPngChunk("IEND", QByteArray()));
    return true;
}

// An SVG whose text, once unpacked, is `megabytes` of a comment around a small square.
bool writeSvgzBomb(const QString &path, int megabytes) {
    QFile f(path);
    if(!f.open(QIODevice::WriteOnly))
        return false;
    // Raised before use, so the first call sees 0. For 500 megabytes, step 0 gives the opening
    // text, 1 to 500 a megabyte of blanks each, 501 the closing text, and 502 the empty piece that
    // ends the stream.
    int step = -1;
    const QByteArray spaces(1 << 20, ' ');
    return deflateInto(f, 31, [&]() -> QByteArray {
        ++step;
        if(step == 0)
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><!--";
        if(step <= megabytes)
            return spaces;
        if(step == megabytes + 1)
            return "--><rect width=\"100\" height=\"100\" fill=\"red\"/></svg>";
        return QByteArray();
    });
}

QByteArray nestedSvg(int depth) {
    QByteArray s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
    // Seven bytes a level, three to open a group and four to close it: 100,000 levels come to
    // 700,000 bytes.
    s.reserve(s.size() + depth * 7 + 10);
    for(int i = 0; i < depth; ++i)
        s += "<g>";
    for(int i = 0; i < depth; ++i)
        s += "</g>";
    return s + "</svg>";
}

// Encoded in memory, so that a caller can cut the bytes before they reach a file.
QByteArray jpeg(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 90);
    return out;
}

// A painting of the program's own keys, as the view reads it.
std::string painting(const lmcsai::Painting &p) {
    // The key table is the one the program itself uses, copied because encrypt takes its own key
    // type.
    lmcsai::Keys keys;
    std::copy(sai::pageKeyTable().begin(), sai::pageKeyTable().end(), keys.begin());
    return lmcsai::encrypt(p.builder().build(), keys);
}

lmcsai::Layer saiLayer(std::uint32_t id, std::uint32_t w, std::uint32_t h, std::uint32_t argb) {
    lmcsai::Layer l;
    l.id = id;
    l.width = w;
    l.height = h;
    // The cast comes before the product: in 32 bits, 65536 x 65536 would wrap to 0.
    l.pixels.assign(std::size_t(w) * h, argb);
    return l;
}

// The length is given because the content is binary and may hold zero bytes. The bytes are copied,
// so a temporary string may be passed.
QByteArray bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

// ---------------------------------------------------------------------------
// The child: one file opened as the view opens it, what came back on one line.

int openAsTheViewDoes(const QString &path, QSize requested) {
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    // as main sets it
    QImageReader::setAllocationLimit(2048);
    LMCImageLibraries::ensureInitialised();
    LMCImageHandler::get();
    // one worker: the second request runs on the thread of the first
    LMCFullImageQueue::get().setMaxThreadCount(1);
    LMCProviderFull provider;

    // Read once the libraries and the handler are up, so their memory counts as start-up and not
    // against the file.
    const qint64 before = peakKB();
    QElapsedTimer timer;
    timer.start();
    QSize size;
    qint64 foreign = 0;
    // twice, as a neighbour's preload and the view ask for the same file
    for(int i = 0; i < 2; ++i) {
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")), requested));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        // Ten minutes is longer than the bound of any row, so a frozen file is normally ended by
        // the parent first. Code 3 fails the row as well.
        if(!finished.wait(600000))
            return 3;
        const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        // The second answer has to arrive, but its pixels are not looked at. Without a factory the
        // size stays at -1 x -1, which the parent reads as empty.
        if(i > 0 || !factory)
            continue;
        // premultiplied or not, the other file's opaque green reads the same
        QImage first = factory->image();
        // The loop below reads four bytes a pixel; an image of 64 bits a pixel would be misread
        // without this.
        if(first.depth() != 32)
            first = first.convertToFormat(QImage::Format_ARGB32);
        size = first.size();
        for(int y = 0; y < first.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(first.constScanLine(y));
            // Each match adds one. The margins catch the other file's green even when scaling or
            // lossy coding has shifted it a little: (0, 255, 0) counts, while the red (200, 40,
            // 40) of the test JPEG does not.
            for(int x = 0; x < first.width(); ++x)
                foreign += qAlpha(row[x]) > 200 && qRed(row[x]) < 40 && qGreen(row[x]) > 215 && qBlue(row[x]) < 40;
        }
    }
    const qint64 ms = timer.elapsed();

    // A failure outranks a note, so a file that has both is reported as refused. The texts are
    // looked up by path, apart from the responses.
    const QString failure = LMCProviderFull::failureFor(path);
    const QString note = LMCProviderFull::partialFor(path);
    const char *status = !failure.isEmpty() ? "refused" : !note.isEmpty() ? "partial" : "shown";
    // Percent-encoding keeps blanks and line breaks out of the texts, so a blank can part the
    // fields. An empty text still leaves its field behind, as the parent's split keeps empty
    // parts. Memory is rounded down to whole megabytes.
    std::printf("HOSTILE %s %d %d %lld %lld %lld %s %s\n", status, size.width(), size.height(), ms, (peakKB() - before) / 1024, foreign,
                QUrl::toPercentEncoding(failure).constData(), QUrl::toPercentEncoding(note).constData());
    // Output to a pipe is held back in a buffer, so the line is pushed out here instead of waiting
    // for the process to end.
    std::fflush(stdout);
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Expect)

class TestHostileImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Numbers the directories case1, case2 and so on, so that rows do not share files or data.
    int m_cases = 0;

    using Writer = std::function<bool(const QString &path)>;

    // The bytes are captured by value, because the writer is called from corpus after corpus_data
    // has returned.
    static Writer content(const QByteArray &data) {
        return [data](const QString &path) { return writeFile(path, data); };
    }

    QString secret() const { return m_tmp.filePath("secret.png"); }

private Q_SLOTS:

    // The other file has to exist before the rows run; otherwise the drawing that names it would
    // show no green simply for want of a file.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        QImage other(400, 300, QImage::Format_RGB32);
        other.fill(kSecretColour);
        QVERIFY(other.save(secret()));
    }

    // Each row: how the file is made, the size the view asks for (the box it is shown
    // in), what must come of it, a part of the reason given, and the bounds of time
    // and of memory beyond the start-up of the child.
    void corpus_data() {
        // The values of a row follow in the order of these columns, and QFETCH finds them by name
        // and type.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("megabytes");

        const QSize screen(1920, 1080);

        // The length is given because the literal holds zero bytes. The header places the first
        // directory at offset 8, exactly where the file ends.
        QTest::newRow("8-byte TIFF") << "t.tif" << content(QByteArray("II*\0\x08\0\0\0", 8)) << screen << Expect::Refused
                                      << "unable to read" << 20 << 200;
        QTest::newRow("SVG of 100,000 nested groups")
            << "nested.svg" << content(nestedSvg(100000)) << screen << Expect::Refused << "invalid svg" << 20 << 200;
        // Held whole at 8 bytes a pixel this takes about 1,099 MB. The bound of 1,300 leaves no
        // room for a second full-size copy, even one at 4 bytes a pixel, which would add 549 MB.
        QTest::newRow("16-bit RGBA PNG of 12000²")
            << "deep.png" << Writer([](const QString &p) { return writeSixteenBitPng(p, 12000, 12000); }) << screen << Expect::Shown << ""
            << 60 << 1300;
        // Whole, as it is printed or saved, and as the view asked for it before its
        // item asked for the box it is shown in: at most at the largest texture.
        QTest::newRow("SVG of 20000² in 130 bytes")
            << "whole.svg"
            << content("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"><rect width=\"20000\" height=\"20000\" "
                       "fill=\"red\"/></svg>")
            << QSize() << Expect::Shown << "" << 40 << 1200;
        // The bound of 200 MB lies well below the unpacked text, so the refusal has to come before
        // all of it is held in memory.
        QTest::newRow("svgz unpacking to 500 MB")
            << "bomb.svgz" << Writer([](const QString &p) { return writeSvgzBomb(p, 500); }) << screen << Expect::Refused << "more than 64 MB" << 20
            << 200;
        QTest::newRow("SAI with a 16384² canvas")
            << "canvas.sai" << Writer([](const QString &p) {
                   // At 4 bytes a pixel this canvas alone would take 1,024 MB, so it has to be
                   // turned down from its stated size, before room is made for it.
                   lmcsai::Painting sai;
                   sai.width = sai.height = 16384;
                   lmcsai::Layer l;
                   l.width = l.height = 16384;
                   sai.layers = {l};
                   return writeFile(p, bytes(painting(sai)));
               })
            << screen << Expect::Refused << "too large" << 20 << 200;
        // The drawing names the other file by its full path. If it were read and painted, its
        // green would turn up in the count of foreign pixels.
        const QByteArray mvg = "push graphic-context\nviewbox 0 0 400 300\nimage over 0,0 400,300 \"" + QFile::encodeName(secret()) +
                               "\"\npop graphic-context\n";
        QTest::newRow("MVG drawing another file") << "draw.mvg" << content(mvg) << screen << Expect::Refused << "" << 20 << 200;
        QTest::newRow("SVG that draws nothing")
            << "empty.svg" << content("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\"><g/></svg>") << screen
            << Expect::Refused << "draws nothing" << 20 << 200;
        const QByteArray whole = jpeg(800, 600);
        QTest::newRow("JPEG cut in half") << "cut.jpg" << content(whole.left(whole.size() / 2)) << screen << Expect::Partial << "incomplete"
                                          << 20 << 200;

        // One blue and one red layer, neither of which can be taken for the green of the other
        // file. Both writers below keep their own copy.
        lmcsai::Painting two;
        two.width = two.height = 64;
        two.layers = {saiLayer(1, 64, 64, 0xFF0000FF), saiLayer(2, 64, 64, 0xFFFF0000)};
        QTest::newRow("SAI cut after its first layer")
            << "cut.sai" << Writer([two](const QString &p) {
                   std::string file = painting(two);
                   // the pages of the second layer are gone
                   file.resize(file.size() - lmcsai::kPage);
                   return writeFile(p, bytes(file));
               })
            << screen << Expect::Partial << "layer" << 20 << 200;
        QTest::newRow("SAI whose layers are all damaged")
            << "damaged.sai" << Writer([two](const QString &p) {
                   // Built step by step instead of through painting(), because the container's
                   // firstPage tells where each layer begins. Page n starts at n times kPage in
                   // the encrypted file, and the xor is sure to change the byte it hits.
                   lmcsai::Container c = two.builder().build();
                   lmcsai::Keys keys;
                   std::copy(sai::pageKeyTable().begin(), sai::pageKeyTable().end(), keys.begin());
                   std::string file = lmcsai::encrypt(c, keys);
                   // the pages no longer pass their checksums
                   for(const char *name : {"layers/00000001", "layers/00000002"})
                       file[std::size_t(c.firstPage[name]) * lmcsai::kPage + 10] ^= 0x55;
                   return writeFile(p, bytes(file));
               })
            << screen << Expect::Refused << "layer" << 20 << 200;
    }

    // The child's output is read before the first check, so that a failure can show its errors.
    // Ending in time and a clean exit are checked first, because the line of results means nothing
    // without them.
    void corpus() {
        QFETCH(QString, name);
        QFETCH(Writer, write);
        QFETCH(QSize, requested);
        QFETCH(Expect, expect);
        QFETCH(QString, reason);
        QFETCH(int, seconds);
        QFETCH(int, megabytes);

        const QString dir = m_tmp.filePath(QStringLiteral("case%1").arg(++m_cases));
        QVERIFY(QDir().mkpath(dir + "/data"));
        const QString path = dir + QLatin1Char('/') + name;
        QVERIFY(write(path));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A data directory of its own keeps a child from starting with what an earlier one left
        // behind.
        env.insert("LUMENTO_PORTABLE_DATA_LOCATION", dir + "/data");
        env.insert("QT_LOGGING_RULES", "*.debug=false");
        child.setProcessEnvironment(env);
        QStringList args;
#ifdef LUMENTO_TEST_NAME
        // main looks for "--open" as the first argument after the program and for five in all, so
        // a test name put in front has to be taken off before main's body sees the arguments.
        args << LUMENTO_TEST_NAME;
#endif
        // An unset size travels as -1 and -1 and becomes an unset QSize again in the child.
        args << "--open" << path << QString::number(requested.width()) << QString::number(requested.height());
        child.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(child.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        // This bound covers the whole life of the child, start-up included; the time it prints
        // covers just the requests and the look at the pixels.
        const bool ended = child.waitForFinished(seconds * 1000);
        if(!ended) {
            child.kill();
            // Waits for the killed process to be gone, so that it is not still running when the
            // QProcess object is destroyed.
            child.waitForFinished();
        }
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(ended, qPrintable(QStringLiteral("no answer within %1 s").arg(seconds)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("the child ended with %1 %2:\n%3").arg(int(child.exitStatus())).arg(child.exitCode()).arg(QString::fromLocal8Bit(err.right(2000)))));

        // Other lines on standard output are passed over, and if several carry the mark the last
        // one counts.
        QList<QByteArray> fields;
        for(const QByteArray &line : out.split('\n'))
            if(line.startsWith("HOSTILE "))
                fields = line.split(' ');
        // The mark, status, width, height, milliseconds, megabytes, foreign pixels, failure and
        // note, in that order.
        QCOMPARE(fields.size(), 9);
        const QString status = QString::fromLatin1(fields.at(1));
        const QSize size(fields.at(2).toInt(), fields.at(3).toInt());
        const qint64 ms = fields.at(4).toLongLong();
        const qint64 mb = fields.at(5).toLongLong();
        const int foreign = fields.at(6).toInt();
        const QString failure = QString::fromUtf8(QByteArray::fromPercentEncoding(fields.at(7)));
        const QString note = QString::fromUtf8(QByteArray::fromPercentEncoding(fields.at(8)));
        qInfo().noquote() << QStringLiteral("%1: %2 %3x%4 in %5 ms, peak +%6 MB; %7").arg(QString::fromLatin1(QTest::currentDataTag()), status)
                                 .arg(size.width()).arg(size.height()).arg(ms).arg(mb).arg(failure.isEmpty() ? note : failure);

        // Holds whatever the outcome: one pixel of the other file's colour fails the row, even if
        // the file was refused.
        QCOMPARE(foreign, 0);
        QVERIFY2(mb <= megabytes, qPrintable(QStringLiteral("%1 MB beyond start-up").arg(mb)));
        QVERIFY2(ms <= qint64(seconds) * 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        switch(expect) {
        case Expect::Refused:
            QCOMPARE(status, QString("refused"));
            // A refusal must say why, so the general text does not count as a reason.
            QVERIFY(!failure.isEmpty() && failure != QLatin1String("Unknown error"));
            QVERIFY2(failure.contains(reason, Qt::CaseInsensitive), qPrintable(failure));
            break;
        case Expect::Partial:
            QCOMPARE(status, QString("partial"));
            QVERIFY2(note.contains(reason, Qt::CaseInsensitive), qPrintable(note));
            // A note alone is not enough: some picture must have come back as well.
            QVERIFY(!size.isEmpty());
            break;
        case Expect::Shown:
            QCOMPARE(status, QString("shown"));
            QVERIFY(!size.isEmpty());
            break;
        }
    }
};

LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    // The child's part is taken before any of the test set-up, so the test functions do not run in
    // it. The application object is needed there because waiting for the responses runs an event
    // loop.
    if(argc == 5 && qstrcmp(argv[1], "--open") == 0) {
        QApplication app(argc, argv);
        return openAsTheViewDoes(QString::fromLocal8Bit(argv[2]), QSize(atoi(argv[3]), atoi(argv[4])));
    }
    // Runs the class's initMain if it has one, which Qt expects before the application object is
    // created.
    QTest::Internal::callInitMain<TestHostileImages>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHostileImages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_hostileimages.moc"
