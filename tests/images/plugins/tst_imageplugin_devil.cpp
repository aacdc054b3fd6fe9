#include "../../../tools/devildecoder/lmc_devilanswer.h"
#include "../../helpers/lmc_testmirror.h"
#include "../lmc_testphotos.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin_devil.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <unistd.h>

class TestImagePluginDevIL : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    std::unique_ptr<LMCImagePluginDevIL> m_plugin;
    int m_fileCount = 0;

    // blue, the top-left quarter red, one half-transparent pixel in the bottom-right
    // corner: where the red ends up tells how the picture was turned
    static QImage scene(QSize size) {
        QImage img(size, QImage::Format_RGBA8888);
        img.fill(QColor(40, 60, 210));
        QPainter p(&img);
        p.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), Qt::red);
        p.end();
        img.setPixelColor(size.width() - 1, size.height() - 1, QColor(10, 20, 30, 128));
        return img;
    }

    // every fixture under a name of its own: the cache and the profile service key on paths
    QString file(const QString &suffix, const QByteArray &data) {
        const QString path = m_tmp.filePath(QStringLiteral("f%1.%2").arg(++m_fileCount).arg(suffix));
        QFile f(path);
        if(!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return QString();
        return path;
    }

    // The texture format of one game, which only DevIL reads here: width, height and
    // a zero as little-endian 32-bit words, then RGBA rows top to bottom.
    QString ftx(const QImage &picture) {
        const QImage img = picture.convertToFormat(QImage::Format_RGBA8888);
        QByteArray data(12, '\0');
        qToLittleEndian<quint32>(quint32(img.width()), data.data());
        qToLittleEndian<quint32>(quint32(img.height()), data.data() + 4);
        for(int y = 0; y < img.height(); ++y)
            data.append(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 4);
        return file("ftx", data);
    }

    // 3 x 3 RGB, whose text chunk claims more bytes than the file has: DevIL spins on it
    QString spinningPng() {
        QByteArray ihdr(13, '\0');
        qToBigEndian<quint32>(3, ihdr.data());
        qToBigEndian<quint32>(3, ihdr.data() + 4);
        ihdr[8] = 8;
        ihdr[9] = 2;
        QByteArray text = lmcTestPngChunk("tEXt", QByteArray("a\0b", 3));
        qToBigEndian<quint32>(100, text.data());
        static const char idat[] = "\x78\xda\x63\x10\x50\x30\x80\x20\x06\x2c\x2c\x00\x31\x9e\x03\x61";
        return file("png", QByteArray("\x89PNG\r\n\x1a\n", 8) + lmcTestPngChunk("IHDR", ihdr) + text +
                               lmcTestPngChunk("IDAT", QByteArray(idat, sizeof(idat) - 1)) + lmcTestPngChunk("IEND", QByteArray()));
    }

    // DXT5, 4 pixels wide and 2^30 high, with one block of data: DevIL crashes on it
    QString overstatedDds() {
        QByteArray h(128, '\0');
        std::memcpy(h.data(), "DDS ", 4);
        auto put = [&h](int at, quint32 v) { qToLittleEndian<quint32>(v, h.data() + at); };
        put(4, 124);        // header size
        put(8, 0x1007);     // caps, height, width, pixel format
        put(12, 1u << 30);  // height
        put(16, 4);         // width
        put(20, 16);        // linear size
        put(76, 32);        // pixel format size
        put(80, 0x4);       // FourCC
        std::memcpy(h.data() + 84, "DXT5", 4);
        put(108, 0x1000);   // texture
        return file("dds", h + QByteArray(16, '\0'));
    }

    // A stand-in for the decoder that answers with the given bytes.
    QString fakeDecoder(const QByteArray &answer) {
        const QString data = file("answer", answer);
        const QString script = file("sh", "#!/bin/sh\nexec cat '" + QFile::encodeName(data) + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    static QByteArray answerHeader(quint32 width, quint32 height) {
        lmcdevil::AnswerHeader h{};
        std::memcpy(h.magic, lmcdevil::answerMagic, 4);
        h.status = lmcdevil::Decoded;
        h.width = width;
        h.height = height;
        return QByteArray(reinterpret_cast<const char *>(&h), sizeof(h));
    }

    static void setAutoRotation(bool on) { QVERIFY(LMCTestMirror::set("metadata", "AutoRotation", on ? "1" : "0")); }

    static bool isCached(const QString &path) {
        QImage img;
        return LMCImageCache::get().getCachedImage(path, QString(), img);
    }
    static bool colourManaged(const QString &path) { return !LMCScriptsColorProfiles::get().getAppliedColorProfileFor(path).isEmpty(); }

    // the decoders this process started that still run (or wait to be reaped)
    static int decodersLeft() {
        int n = 0;
        QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while(it.hasNext()) {
            QFile stat(it.next() + QStringLiteral("/stat"));
            if(!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray s = stat.readAll();
            const qsizetype close = s.lastIndexOf(')');
            const QList<QByteArray> rest = s.mid(close + 2).split(' ');
            if(s.contains("(lumento-devil-d") && rest.size() > 1 && rest.at(1).toLongLong() == getpid())
                ++n;
        }
        return n;
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        QImageReader::setAllocationLimit(2048);
        m_plugin = std::make_unique<LMCImagePluginDevIL>();
        QVERIFY2(QFileInfo(m_plugin->decoderProgram()).isExecutable(), qPrintable(m_plugin->decoderProgram()));
    }

    void init() {
        setAutoRotation(true);
        m_plugin->setDecoderProgram(QString());
    }

    void cleanup() { QCOMPARE(decodersLeft(), 0); }

    void formatTable() {
        QCOMPARE(m_plugin->formats().size(), 24);
        QCOMPARE(m_plugin->pluginId(), QString("devil"));
        QCOMPARE(m_plugin->getPluginName(), QString("DevIL"));
        QCOMPARE(m_plugin->getCategory(), QString("image"));
        QVERIFY(m_plugin->isAvailable());
        QVERIFY(m_plugin->defaultDisabledFormats().isEmpty());
        QVERIFY(m_plugin->disabledFormats().isEmpty());
        QVERIFY(m_plugin->writableFormats().isEmpty());
        QCOMPARE(m_plugin->enabledSuffixes().size(), 47);
        QCOMPARE(m_plugin->suffixToFormat().value("ftx"), 19991);
        QCOMPARE(m_plugin->suffixToFormat().value("vst"), 85621);
        QCOMPARE(m_plugin->mimetypeToFormat().value("image/x-portable-greymap"), 85444);
        QVERIFY(!m_plugin->writeImage(QImage(4, 4, QImage::Format_RGB32), m_tmp.filePath("out.png")));
    }

    // Whole pictures, rows top to bottom whatever order the file keeps them in, alpha
    // kept; colour-managed and cached, and measured the same.
    void decodes_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("FTX, rows top to bottom") << "ftx";
        QTest::newRow("BMP, rows bottom to top") << "bmp";
    }
    void decodes() {
        QFETCH(QString, suffix);
        const QImage picture = scene(QSize(64, 48));
        QString path;
        if(suffix == "ftx") {
            path = ftx(picture);
        } else {
            path = m_tmp.filePath(QStringLiteral("f%1.bmp").arg(++m_fileCount));
            QVERIFY(picture.convertToFormat(QImage::Format_ARGB32).save(path, "BMP"));
        }

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, QSize(), fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QVERIFY(err.isEmpty());
        QCOMPARE(img.size(), QSize(64, 48));
        QCOMPARE(fullSize, QSize(64, 48));
        QCOMPARE(lmcTestRedQuarter(img), QString("TL"));
        QCOMPARE(img.pixelColor(0, 47), QColor(40, 60, 210));
        if(suffix == "ftx")
            QCOMPARE(img.pixelColor(63, 47), QColor(10, 20, 30, 128));
        QVERIFY(isCached(path));
        QVERIFY(colourManaged(path));
        QCOMPARE(m_plugin->loadSize(path), QSize(64, 48));
    }

    // A requested size is fitted smoothly and neither colour-managed nor cached; an
    // empty or half-given one asks for the whole picture.
    void requestedSize_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cached");
        QTest::newRow("300 x 300") << QSize(300, 300) << QSize(300, 225) << false;
        QTest::newRow("enlarged, 1600 x 1600") << QSize(1600, 1600) << QSize(1600, 1200) << false;
        QTest::newRow("empty") << QSize() << QSize(800, 600) << true;
        QTest::newRow("300 x -1") << QSize(300, -1) << QSize(800, 600) << true;
    }
    void requestedSize() {
        QFETCH(QSize, requested);
        QFETCH(QSize, size);
        QFETCH(bool, cached);
        // black and white columns of one pixel: only a smooth scaling turns them grey
        QImage picture(800, 600, QImage::Format_RGBA8888);
        for(int x = 0; x < picture.width(); ++x)
            for(int y = 0; y < picture.height(); ++y)
                picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QString path = ftx(picture);

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), size);
        QCOMPARE(fullSize, QSize(800, 600));
        QCOMPARE(isCached(path), cached);
        QCOMPARE(colourManaged(path), cached);
        if(!cached && size.width() < 800) {
            const int grey = qGray(img.pixel(size.width() / 2, size.height() / 2));
            QVERIFY2(grey > 60 && grey < 200, qPrintable(QString::number(grey)));
        }
    }

    // Turned by the Exif orientation after scaling: a request that is not square shows
    // the order (turned first, 800 x 600 would come back 75 x 100).
    void orientation_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("autoRotation");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("red");
        QTest::newRow("6, 300 x 300") << 6 << true << QSize(300, 300) << QSize(225, 300) << "TR";
        QTest::newRow("6, 300 x 100") << 6 << true << QSize(300, 100) << QSize(100, 133) << "TR";
        QTest::newRow("6, whole") << 6 << true << QSize() << QSize(600, 800) << "TR";
        QTest::newRow("3, 300 x 300") << 3 << true << QSize(300, 300) << QSize(300, 225) << "BR";
        QTest::newRow("6, auto-rotation off") << 6 << false << QSize(300, 300) << QSize(300, 225) << "TL";
    }
    void orientation() {
        QFETCH(int, orientation);
        QFETCH(bool, autoRotation);
        QFETCH(QSize, requested);
        QFETCH(QSize, size);
        QFETCH(QString, red);
        setAutoRotation(autoRotation);
        const QString path = file("jpg", lmcTestTaggedJpeg(800, 600, QColor(40, 60, 210), quint16(orientation), QColorSpace()));

        QSize fullSize;
        QString err;
        const QImage img = m_plugin->loadImage(path, requested, fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), size);
        QCOMPARE(fullSize, QSize(800, 600));
        QCOMPARE(lmcTestRedQuarter(img), red);
        QCOMPARE(isCached(path), requested.isEmpty());
    }

    // Files DevIL refuses or cannot survive: the reason in the error text, a null
    // image, the size untouched, nothing cached, and the decoder gone afterwards.
    void failures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sizeWarning");
        QTest::newRow("missing file") << "missing"
                                      << "Failed to load image with DevIL"
                                      << "^Error: \\d+";
        QTest::newRow("not an image") << "garbage"
                                      << "Failed to load image with DevIL"
                                      << "^Error: \\d+";
        QTest::newRow("PNG that spins") << "spin"
                                        << "DevIL decoder stopped: no answer within 5 s"
                                        << "^DevIL decoder stopped: no answer within 5 s$";
        QTest::newRow("DDS overstating its height") << "dds"
                                                    << "DevIL decoder crashed on this file"
                                                    << "^DevIL decoder crashed on this file$";
    }
    void failures() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, sizeWarning);
        QString path;
        if(kind == "missing")
            path = m_tmp.filePath("missing.tga");
        else if(kind == "garbage")
            path = file("png", QByteArray(5000, 'x'));
        else if(kind == "spin")
            path = spinningPng();
        else
            path = overstatedDds();

        QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
        QSize fullSize(7, 7);
        QString err = "earlier\n";
        const QImage img = m_plugin->loadImage(path, QSize(), fullSize, err);
        QVERIFY(img.isNull());
        QCOMPARE(err, "earlier\n" + error + "\n");
        QCOMPARE(fullSize, QSize(7, 7));
        QVERIFY(!isCached(path));
        QCOMPARE(decodersLeft(), 0);

        // the size is asked of DevIL too, in the decoder; a file that hung or crashed
        // it fails again at once
        if(!sizeWarning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(sizeWarning));
            QCOMPARE(m_plugin->loadSize(path), QSize(-1, -1));
        }
    }

    // A file that crashed the decoder is not given to it again until it changes.
    void breakingFilesRemembered() {
        const QString path = overstatedDds();
        const QString crashed = "DevIL decoder crashed on this file";
        QTest::ignoreMessage(QtWarningMsg, qPrintable(crashed));
        QString err;
        QSize fullSize;
        QVERIFY(m_plugin->loadImage(path, QSize(), fullSize, err).isNull());

        // a decoder that would answer otherwise is not started for the same file
        m_plugin->setDecoderProgram("/bin/false");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(crashed));
        QCOMPARE(m_plugin->loadSize(path), QSize(-1, -1));

        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
        f.close();
        QTest::ignoreMessage(QtWarningMsg, "DevIL decoder failed with exit code 1");
        QCOMPARE(m_plugin->loadSize(path), QSize(-1, -1));
        m_plugin->setDecoderProgram(QString());
    }

    // Whatever the decoder program does wrong fails the one file with a clear text.
    void decoderProblems_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QSize>("size");
        const QSize invalid(-1, -1);
        QTest::newRow("missing") << "/nonexistent/lumento-devil-decoder"
                                 << "DevIL decoder not found: /nonexistent/lumento-devil-decoder" << invalid;
        QTest::newRow("answers text") << "/bin/echo"
                                      << "DevIL decoder gave a malformed answer" << invalid;
        QTest::newRow("fails") << "/bin/false"
                               << "DevIL decoder failed with exit code 1" << invalid;
        QTest::newRow("fewer pixels than announced") << "short"
                                                     << "DevIL decoder gave a malformed answer" << invalid;
        QTest::newRow("more bytes than announced") << "long"
                                                   << "DevIL decoder gave a malformed answer" << invalid;
        // 40 GB of pixels are refused before anything is allocated; the size alone is an answer
        QTest::newRow("size past the limit") << "huge"
                                             << "DevIL decoder gave a malformed answer" << QSize(100000, 100000);
    }
    void decoderProblems() {
        QFETCH(QString, program);
        QFETCH(QString, error);
        QFETCH(QSize, size);
        if(program == "short")
            program = fakeDecoder(answerHeader(4, 4) + QByteArray(63, '\x7f'));
        else if(program == "long")
            program = fakeDecoder(answerHeader(4, 4) + QByteArray(65, '\x7f'));
        else if(program == "huge")
            program = fakeDecoder(answerHeader(100000, 100000));
        m_plugin->setDecoderProgram(program);
        const QString path = ftx(scene(QSize(4, 4)));

        QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
        QSize fullSize(7, 7);
        QString err;
        QVERIFY(m_plugin->loadImage(path, QSize(), fullSize, err).isNull());
        QCOMPARE(err, error + "\n");
        QCOMPARE(fullSize, QSize(7, 7));

        if(!size.isValid())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DevIL decoder "));
        QCOMPARE(m_plugin->loadSize(path), size);
    }

    // Each call has its own decoder: calls at the same time give what one call alone gives.
    void concurrentCalls() {
        QList<QPair<QString, QSize>> jobs;
        for(int i = 0; i < 12; ++i)
            jobs << qMakePair(ftx(scene(QSize(40 + 8 * i, 30 + 4 * i))), i % 2 ? QSize(20, 20) : QSize());
        LMCImagePluginDevIL *plugin = m_plugin.get();
        const QList<QImage> images = QtConcurrent::blockingMapped(jobs, [plugin](const QPair<QString, QSize> &job) {
            QSize fullSize;
            QString err;
            return plugin->loadImage(job.first, job.second, fullSize, err);
        });
        for(qsizetype i = 0; i < images.size(); ++i) {
            const auto &[path, requested] = jobs.at(i);
            QSize fullSize;
            QString err;
            const QImage alone = m_plugin->loadImage(path, requested, fullSize, err);
            QVERIFY2(!alone.isNull(), qPrintable(err));
            QCOMPARE(images.at(i), alone);
        }
    }

    // The handler offers DevIL what it alone reads here.
    void throughTheHandler() {
        LMCImageHandler &h = LMCImageHandler::get();
        QVERIFY(h.loadOrder().contains("devil"));
        const QString path = ftx(scene(QSize(64, 48)));
        QCOMPARE(h.getSize(path), QSize(64, 48));
        QSize fullSize;
        QString err;
        const QImage img = h.loadImage(path, QSize(32, 32), fullSize, err);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), QSize(32, 24));
        QCOMPARE(fullSize, QSize(64, 48));
    }
};

LUMENTO_TEST_MAIN(TestImagePluginDevIL)
#include "tst_imageplugin_devil.moc"
