#include "../../helpers/lmc_testfiles.h"
#include "../lmc_testphotos.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providerfullqml.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"
#include "images/provider/lmc_providertheme.h"
#include "lmc_testdecodes.h"
#include "lmc_configfiles.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "../../helpers/lmc_testmain.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGTexture>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TestProviders : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    std::unique_ptr<LMCProviderFull> m_full;

    static QString encode(const QString &path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); }

    QString fixture(const QString &name, QSize size, const char *format = "PNG") {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(250, 180, 20));
        const QString path = m_tmp.filePath(name);
        img.save(path, format);
        return path;
    }

    // a folder of small pictures as the main view lists it, n0 ... n9
    QStringList folder() {
        QStringList list;
        for(int i = 0; i < 10; ++i)
            list << fixture(QString("n%1.png").arg(i), {8, 8});
        return list;
    }
    static void showInMainView(const QStringList &list, int index) {
        LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
        mirror.setEntriesMainView(list);
        mirror.setCurrentIndex(index);
        mirror.setCurrentFile(index < 0 ? QString() : list.value(index));
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // the bounded limit that the program sets
        QImageReader::setAllocationLimit(2048);
        m_full = std::make_unique<LMCProviderFull>();
    }

    void cleanup() {
        showInMainView({}, -1);
        // a finished pre-load starts one more runnable, which finds nothing; let those
        // end too, or the next case starts with more than the threads it set
        QVERIFY(LMCFullImageQueue::get().settle(10000));
        LMCFullImageQueue::get().setMaxThreadCount(LMCFullImageQueue::defaultThreadCount());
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
        Request r(*m_full, path, requested);
        QVERIFY(r.waitFinished());
        const QImage img = r.image();
        QCOMPARE(img.size(), expected);
        QCOMPARE(img.pixel(10, 10), qRgb(250, 180, 20));
        QVERIFY(r.response->errorString().isEmpty());
        QCOMPARE(LMCProviderFull::fullSizeFor(path), QSize(600, 400));

        // the synchronous entry answers the same
        QSize size;
        QCOMPARE(LMCProviderFull::loadImageNow(encode(path), &size, requested).size(), expected);
        QCOMPARE(size, QSize(600, 400));
    }

    // A raster image is never enlarged: it is decoded whole (and so cached); a vector
    // image is drawn at the asked size, which is detail, not enlargement.
    void largerRequests_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("decodeAsked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small PNG") << "small.png" << QSize(512, 512) << QSize() << QSize(200, 100);
        QTest::newRow("small JPEG, one side equal") << "small.jpg" << QSize(200, 900) << QSize() << QSize(200, 100);
        QTest::newRow("SVG") << "drawing.svg" << QSize(512, 512) << QSize(512, 512) << QSize(512, 256);
    }
    void largerRequests() {
        QFETCH(QString, name);
        QFETCH(QSize, requested);
        QFETCH(QSize, decodeAsked);
        QFETCH(QSize, expected);
        const QString path = name.endsWith(".svg")
            ? lmcWriteTestFile(m_tmp, name, "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'><rect width='200' height='100' fill='red'/></svg>")
            : fixture(name, {200, 100}, name.endsWith(".jpg") ? "JPEG" : "PNG");
        DecodeLog log;
        Request r(*m_full, path, requested);
        QVERIFY(r.waitFinished());
        QCOMPARE(r.image().size(), expected);
        QCOMPARE(log.requestedFor(path), decodeAsked);
        QCOMPARE(LMCProviderFull::fullSizeFor(path), QSize(200, 100));
    }

    void largeJpegDecodedAtTheAskedSize() {
        const QString path = fixture("large.jpg", {4000, 3000}, "JPEG");
        DecodeLog log;
        Request r(*m_full, path, QSize(800, 800));
        QVERIFY(r.waitFinished());
        QCOMPARE(r.image().size(), QSize(800, 600));
        QCOMPARE(log.requestedFor(path), QSize(800, 800));
        QCOMPARE(LMCProviderFull::fullSizeFor(path), QSize(4000, 3000));
        // the facade cleans the path as the items hand it over
        LMCProviderFullQML facade;
        QCOMPARE(facade.fullSizeFor("file://" + path), QSize(4000, 3000));
        QVERIFY(!facade.fullSizeFor(m_tmp.filePath("never-loaded.jpg")).isValid());
    }

    // Decoded at the shown size, a photo gets its colour profile and orientation as it
    // does decoded whole and then scaled to that size.
    void scaledDecodeMatchesTheWholeOne() {
        const QByteArray jpeg = lmcTestTaggedJpeg(4000, 3000, QColor(40, 160, 90), 6, QColorSpace(QColorSpace::AdobeRgb));
        // two copies: the whole decode goes into the cache, which would answer the other
        const QString scaledPath = lmcWriteTestFile(m_tmp, "photo-a.jpg", jpeg);
        const QString wholePath = lmcWriteTestFile(m_tmp, "photo-b.jpg", jpeg);

        Request r(*m_full, scaledPath, QSize(800, 800));
        QVERIFY(r.waitFinished());
        const QImage scaled = r.image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(scaled.size(), QSize(600, 800));
        QCOMPARE(LMCProviderFull::fullSizeFor(scaledPath), QSize(3000, 4000));

        QSize size;
        const QImage whole = LMCProviderFull::loadImageNow(encode(wholePath), &size, QSize());
        QCOMPARE(size, QSize(3000, 4000));
        const QImage reference = whole.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);

        QImage raw(1, 1, QImage::Format_RGB32);
        raw.fill(QColor(40, 160, 90));
        raw.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        const QColor converted = raw.convertedToColorSpace(QColorSpace(QColorSpace::SRgb)).pixelColor(0, 0);

        auto close = [](QColor a, QColor b, int tolerance) {
            return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
        };
        // away from the edge of the red quarter, which the two scalings blur differently
        for(const QPoint &p : {QPoint(450, 150), QPoint(150, 150), QPoint(150, 650), QPoint(450, 650)})
            QVERIFY2(close(scaled.pixelColor(p), reference.pixelColor(p), 6),
                     qPrintable(QString("at %1,%2: %3 vs %4").arg(p.x()).arg(p.y()).arg(scaled.pixelColor(p).name(), reference.pixelColor(p).name())));
        // the stored top-left quarter is top right once upright
        QVERIFY(qRed(scaled.pixel(450, 150)) > 200 && qGreen(scaled.pixel(450, 150)) < 60);
        // and the profile was applied, not skipped by both
        QVERIFY2(close(scaled.pixelColor(150, 650), converted, 6),
                 qPrintable(scaled.pixelColor(150, 650).name() + " instead of " + converted.name()));
        QVERIFY(!close(converted, QColor(40, 160, 90), 6));
    }

    void missingFileGivesAnError() {
        QTest::ignoreMessage(QtWarningMsg, "ERROR: File failed to load, it does not exist!");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Filename:"));
        Request r(*m_full, m_tmp.filePath("missing.png"), QSize(100, 100));
        QVERIFY(r.waitFinished());
        QCOMPARE(r.response->errorString(), "File failed to load, it does not exist!");
        QVERIFY(r.image().isNull());
        QCOMPARE(LMCProviderFull::failureFor(m_tmp.filePath("missing.png")), "File failed to load, it does not exist!");
        QVERIFY(!LMCProviderFull::fullSizeFor(m_tmp.filePath("missing.png")).isValid());

        // a page of a missing document is checked by its document
        QTest::ignoreMessage(QtWarningMsg, "ERROR: File failed to load, it does not exist!");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Filename:.*missing.pdf"));
        QSize size;
        QVERIFY(LMCProviderFull::loadImageNow(encode("2::PDF::" + m_tmp.filePath("missing.pdf")), &size, QSize()).isNull());
    }

    void undecodableFileGivesTheFailurePicture() {
        const QString path = m_tmp.filePath("broken.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
        f.close();
        Request r(*m_full, path, QSize(800, 600));
        QVERIFY(r.waitFinished());
        const QImage img = r.image();
        QVERIFY(!img.isNull());
        QVERIFY(r.response->errorString().isEmpty());
        QVERIFY2(img.width() >= 1125 && img.height() >= 900 && img.width() <= 1500 && img.height() <= 1500,
                 qPrintable(QString("%1 x %2").arg(img.width()).arg(img.height())));
        QCOMPARE(LMCProviderFull::fullSizeFor(path), img.size());
        // the items tell this picture from a real one by the recorded reason
        QVERIFY(!LMCProviderFull::failureFor(path).isEmpty());
        // translucent dark rounded box: a corner is clear, the middle is not
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QVERIFY(qAlpha(img.pixel(img.width() / 2, img.height() - 20)) > 150);
    }

    // A header that claims 100000 x 100000 pixels is refused before anything of that
    // size is allocated; the view shows why and goes on.
    void hostileHeader_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("reason");
        const QString reason = "Image too large: 100000 x 100000 pixels exceed the memory limit of 2048 MB";
        QTest::newRow("whole") << QSize() << reason;
        QTest::newRow("shown size") << QSize(1920, 1080) << reason;
    }
    void hostileHeader() {
        QFETCH(QSize, requested);
        QFETCH(QString, reason);
        const QString path = lmcWriteTestFile(m_tmp, "forged.png", lmcTestForgedPng(100000, 100000));
        if(!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(reason));
        QTest::ignoreMessage(QtWarningMsg, "Failed to load image with DevIL");
        Request r(*m_full, path, requested);
        QVERIFY(r.waitFinished());
        const QImage img = r.image();
        QVERIFY(img.width() >= 1125 && img.height() >= 900);
        QVERIFY(!LMCProviderFull::failureFor(path).isEmpty());
        // ImageMagick and DevIL, asked next for PNG, refuse it as well
        if(!reason.isEmpty())
            QCOMPARE(LMCProviderFull::failureFor(path), reason + "\nFailed to read image\nFailed to load image with DevIL");
        // and the next image loads as ever
        Request next(*m_full, fixture("after-hostile.png", {30, 20}));
        QVERIFY(next.waitFinished());
        QCOMPARE(next.image().size(), QSize(30, 20));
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

    // With one worker busy, the waiting jobs run by what the main view shows when the
    // worker gets free: the current file, then by distance, then what is not in the
    // list; among equals the newest request first.
    void order_data() {
        QTest::addColumn<int>("indexWhenQueued");
        QTest::addColumn<int>("indexWhenFree");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("by distance") << 5 << 5 << QStringList{"n5", "n6", "n3", "n7", "n9", "n0", "outB", "outA"};
        QTest::newRow("moved while waiting") << 5 << 0 << QStringList{"n0", "n3", "n5", "n6", "n7", "n9", "outB", "outA"};
        QTest::newRow("no current file") << -1 << -1 << QStringList{"n0", "n3", "n5", "n6", "n7", "n9", "outB", "outA"};
    }
    void order() {
        QFETCH(int, indexWhenQueued);
        QFETCH(int, indexWhenFree);
        QFETCH(QStringList, expected);
        const QStringList list = folder();
        const QString blocker = fixture("blocker.png", {8, 8});
        const QString outA = fixture("outA.png", {8, 8});
        const QString outB = fixture("outB.png", {8, 8});
        LMCFullImageQueue::get().setMaxThreadCount(1);
        showInMainView(list, indexWhenQueued);

        DecodeLog log;
        log.holdAt(blocker);
        std::vector<std::unique_ptr<Request>> requests;
        requests.push_back(std::make_unique<Request>(*m_full, blocker));
        QVERIFY(log.waitUntilHeld());
        // n3 and n7 are as far from n5: n3, asked later, goes first
        for(const QString &p : {list[9], list[0], list[7], outA, list[3], list[5], outB, list[6]})
            requests.push_back(std::make_unique<Request>(*m_full, p));
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 8);

        showInMainView(list, indexWhenFree);
        log.release();
        for(auto &r : requests)
            QVERIFY(r->waitFinished());
        QStringList order;
        for(const QString &p : log.paths().mid(1))
            order << QFileInfo(p).baseName();
        QCOMPARE(order, expected);
    }

    // The folder's other files are pre-loaded one at a time, each a large photo's decode
    // in memory; the image on screen and files from elsewhere do not wait for them.
    void preloadsOneAtATime() {
        const QStringList list = folder();
        const QString elsewhere = fixture("elsewhere.png", {8, 8});
        LMCFullImageQueue::get().setMaxThreadCount(4);
        showInMainView(list, 5);
        DecodeLog log;
        log.holdAt(list[6]);
        Request first(*m_full, list[6]);
        // a failed check returns with the decode still held: let it go first
        const auto letGo = qScopeGuard([&log]() { log.release(); });
        QVERIFY(log.waitUntilHeld());
        Request second(*m_full, list[4]);
        Request current(*m_full, list[5]);
        Request other(*m_full, elsewhere);
        QVERIFY(current.waitFinished());
        QVERIFY(other.waitFinished());
        QTest::qWait(100);
        QCOMPARE(log.count(list[4]), 0);
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 1);
        log.release();
        QVERIFY(first.waitFinished());
        QVERIFY(second.waitFinished());
        QCOMPARE(second.image().size(), QSize(8, 8));
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 0);
    }

    // The picture goes to the first texture made of it; the factory keeps its size and
    // cost for the engine's cache but no copy; a second texture is a clear pixel.
    void textureTakesThePicture() {
        const QString path = fixture("texture.png", {40, 30});
        Request r(*m_full, path);
        QVERIFY(r.waitFinished());
        const std::unique_ptr<QQuickTextureFactory> factory(r.response->textureFactory());
        QVERIFY(factory);
        QCOMPARE(factory->image().pixel(5, 5), qRgb(250, 180, 20));
        QQuickWindow window;
        window.resize(60, 60);
        window.show();
        QTRY_VERIFY(window.isSceneGraphInitialized());
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
        QVERIFY(texture);
        QCOMPARE(texture->textureSize(), QSize(40, 30));
        QVERIFY(factory->image().isNull());
        QCOMPARE(factory->textureSize(), QSize(40, 30));
        QCOMPARE(factory->textureByteCount(), 40 * 30 * 4);
        const std::unique_ptr<QSGTexture> again(factory->createTexture(&window));
        QVERIFY(again);
        QCOMPARE(again->textureSize(), QSize(1, 1));
    }

#if defined(__GLIBC__)
    // A freed picture goes back to the system at once, also after the first: by the
    // allocator's own rule the later ones would stay in its heaps once freed.
    void freedPicturesLeaveTheProcess() {
        LMCFullImageQueue::get();
        for(int round = 0; round < 3; ++round) {
            const size_t before = mallinfo2().hblkhd;
            qsizetype bytes = 0;
            {
                QImage img(1200, 1000, QImage::Format_RGB32);
                img.fill(Qt::red);
                bytes = img.sizeInBytes();
                QVERIFY2(mallinfo2().hblkhd >= before + size_t(bytes), qPrintable(QString("round %1").arg(round)));
            }
            QVERIFY2(mallinfo2().hblkhd < before + size_t(bytes), qPrintable(QString("round %1").arg(round)));
        }
    }
#endif

    void cancelBeforeStart() {
        const QString blocker = fixture("blocker.png", {8, 8});
        const QString waiting = fixture("waiting.png", {8, 8});
        const QString after = fixture("after-cancel.png", {8, 8});
        LMCFullImageQueue::get().setMaxThreadCount(1);
        DecodeLog log;
        log.holdAt(blocker);
        Request first(*m_full, blocker);
        QVERIFY(log.waitUntilHeld());
        Request cancelled(*m_full, waiting);
        Request last(*m_full, after);
        cancelled.response->cancel();
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 1);
        // finished comes without the decode, from the event loop
        QCOMPARE(cancelled.finished->count(), 0);
        QVERIFY(cancelled.waitFinished());
        log.release();
        QVERIFY(first.waitFinished());
        QVERIFY(last.waitFinished());
        cancelled.response->cancel();
        QTest::qWait(50);
        QCOMPARE(cancelled.finished->count(), 1);
        QVERIFY(cancelled.image().isNull());
        QVERIFY(!log.paths().contains(waiting));
        QCOMPARE(log.paths(), QStringList({blocker, after}));
    }

    void cancelWhileRunning() {
        const QString path = fixture("running.png", {8, 8});
        DecodeLog log;
        log.holdAt(path);
        Request r(*m_full, path);
        QVERIFY(log.waitUntilHeld());
        r.response->cancel();
        QTest::qWait(50);
        // the decode is still going: finished waits for it
        QCOMPARE(r.finished->count(), 0);
        log.release();
        QVERIFY(r.waitFinished());
        QTest::qWait(50);
        QCOMPARE(r.finished->count(), 1);
        // the result of a cancelled decode is dropped
        QVERIFY(r.image().isNull());
    }

    // The engine deletes responses as it likes, also while their decode runs or waits.
    void deletedResponses() {
        const QString running = fixture("deleted-running.png", {8, 8});
        const QString waiting = fixture("deleted-waiting.png", {8, 8});
        LMCFullImageQueue::get().setMaxThreadCount(1);
        DecodeLog log;
        log.holdAt(running);
        auto *first = m_full->requestImageResponse(encode(running), QSize());
        QVERIFY(log.waitUntilHeld());
        auto *second = m_full->requestImageResponse(encode(waiting), QSize());
        delete second;
        QCOMPARE(LMCFullImageQueue::get().pendingCount(), 0);
        delete first;
        log.release();
        Request after(*m_full, fixture("after-deleted.png", {8, 8}));
        QVERIFY(after.waitFinished());
        QCOMPARE(after.image().size(), QSize(8, 8));
        QVERIFY(!log.paths().contains(waiting));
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
        component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
        std::unique_ptr<QObject> image(component.createWithInitialProperties({{"source", url}}));
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(30, 20));
        QVERIFY(LMCProviderFull::failureFor(LMCScriptsFilesPaths::get().cleanPath(path)).isEmpty());
    }

    // An engine that goes away with requests still waiting or running.
    void engineDeletedWithRequestsInFlight() {
        const QString held = fixture("held.png", {30, 20});
        LMCFullImageQueue::get().setMaxThreadCount(1);
        DecodeLog log;
        log.holdAt(held);
        {
            QQmlEngine engine;
            engine.addImageProvider("full", new LMCProviderFull);
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nItem { property alias a: a.source; property alias b: b.source\n"
                              "Image { id: a; asynchronous: true } Image { id: b; asynchronous: true } }", QUrl());
            std::unique_ptr<QObject> item(component.createWithInitialProperties(
                {{"a", "image://full/" + LMCScriptsFilesPaths::get().toPercentEncoding(held)}}));
            QVERIFY2(item, qPrintable(component.errorString()));
            QVERIFY(log.waitUntilHeld());
            item->setProperty("b", "image://full/" + LMCScriptsFilesPaths::get().toPercentEncoding(fixture("queued.png", {30, 20})));
            QTRY_COMPARE(LMCFullImageQueue::get().pendingCount(), 1);
        }
        log.release();
        Request after(*m_full, fixture("after-engine.png", {8, 8}));
        QVERIFY(after.waitFinished());
        QCOMPARE(after.image().size(), QSize(8, 8));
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

LUMENTO_TEST_MAIN(TestProviders)
#include "tst_providers.moc"
