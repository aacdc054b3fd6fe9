/*
 * Runs archive listing, archive extraction and PDF page handling against archives and documents
 * that the tests write themselves. A listing is asked for with a path and answered by a signal,
 * from a worker thread or straight from the cache; an extraction returns the path of the file it
 * wrote, or an empty string. Members and pages are named as "member::ARC::archive" and
 * "page::PDF::document". The listing cache, the extraction folder, the settings and the global
 * thread pool are shared by the tests, so init() resets the listing settings and the extraction
 * tests clear or compare what is already in the folder.
 */
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsimagesqml.h"

#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"

#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>


#include <memory>

namespace {

using Member = LMCTestArchiveMember;

// A file that cannot be opened reads as empty, so a comparison with non-empty data also proves
// that the file is there.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// New bytes under the old modification time: the cache key stays, so only a
// listing that opens the file again can see the change.
bool spoil(const QString &path) {
    // Taken before the file is opened, because truncating it already moves the time.
    const QDateTime stamp = QFileInfo(path).lastModified();
    QFile f(path);
    if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // flushed first: a write that lands later would move the time again
    return f.write("not an archive at all") > 0 && f.flush() && f.setFileTime(stamp, QFileDevice::FileModificationTime);
}

// Counts the waits of listings that found their archive being listed already.
QAtomicInt g_waits;
// The handler that was installed before countWaits(). It is null until qInstallMessageHandler()
// has returned, which is why it is checked before the call.
QtMessageHandler g_previous = nullptr;
// Runs on whichever thread logs, hence the atomic counter. Messages are passed on because Qt
// Test's own handler sits behind this one, and ignoreMessage() and failOnWarning() depend on
// seeing them.
void countWaits(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
    if(msg.contains(QLatin1String("Archive is currently being loaded")))
        g_waits.fetchAndAddOrdered(1);
    if(g_previous != nullptr)
        g_previous(type, context, msg);
}

// Relative paths of the files in a folder and its sub-folders. Sorted, because QDirIterator
// promises no order and two results are compared with each other. Hidden files are included so
// that temporary leftovers show, and linked folders are not entered.
QStringList filesBelow(const QString &folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while(it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

class TestScriptsImagesArchive : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString file(const QString &name) const { return m_tmp.filePath(name); }

    // A limit of 0 switches the limit off and stores 2000 as its count; a limit of 3 stores "1"
    // and "3".
    static void setListing(bool ascending, int limit) {
        LMCTestMirror::set("imageview", "SortImagesAscending", ascending ? "1" : "0");
        LMCTestMirror::set("filetypes", "ArchiveDontLoadMoreFilesThan", limit > 0 ? "1" : "0");
        LMCTestMirror::set("filetypes", "ArchiveDontLoadMoreFilesThanCount", QString::number(limit > 0 ? limit : 2000));
    }

    // one page of 200 x 100 points a page, a red square in the top-left quarter of
    // each and nothing painted elsewhere (transparent)
    bool writePdf(const QString &path, int pages, const QPageSize &size = QPageSize(QSizeF(200, 100), QPageSize::Point)) {
        QPdfWriter w(path);
        w.setPageSize(size);
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dots per inch one painter unit is one point, so the square below covers x 10 to 70
        // and y 10 to 40 of the page.
        w.setResolution(72);
        QPainter p(&w);
        for(int i = 0; i < pages; ++i) {
            // The writer starts with a page already open, so five pages need four calls.
            if(i > 0)
                w.newPage();
            p.fillRect(QRectF(10, 10, 60, 30), Qt::red);
        }
        // Ending the painter completes the document; before that the file cannot be read back.
        return p.end();
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Has to precede the first use of LMCConfigFiles here, so that the folders it names lie in
        // the temporary one.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
        g_previous = qInstallMessageHandler(countWaits);
    }

    // Qt Test calls this before each data row too, so a limit or a descending order set by
    // listing() does not reach the next test.
    void init() { setListing(true, 0); }

    // through the facade, as the archive view asks; a member path names its archive
    void listing_data() {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("expected");
        // inner.zip is an archive by name, notes.txt no image
        QTest::newRow("ascending") << true << 0 << "mixed.zip" << QStringList{"b2.png", "b10.png"};
        // Numbers in names are compared as numbers: b2 comes before b10, where a plain string
        // comparison would put b10 first.
        QTest::newRow("descending") << false << 0 << "mixed.zip" << QStringList{"b10.png", "b2.png"};
        QTest::newRow("member path") << true << 0 << "b10.png::ARC::mixed.zip" << QStringList{"b2.png", "b10.png"};
        // every entry read counts, and the one past the limit is still taken
        QTest::newRow("limit 3 of ten") << true << 3 << "ten.zip" << QStringList{"i1.png", "i3.png", "i7.png", "i9.png"};
        QTest::newRow("limit 3 of ten, descending")
            << false << 3 << "ten.zip" << QStringList{"i9.png", "i7.png", "i3.png", "i1.png"};
    }
    void listing() {
        QFETCH(bool, ascending);
        QFETCH(int, limit);
        QFETCH(QString, asked);
        QFETCH(QStringList, expected);
        const QByteArray img = lmcTestPng(4, 4, Qt::red);
        QVERIFY(lmcTestWriteArchive(file("mixed.zip"), "zip", nullptr,
                             {{"b10.png", img}, {"notes.txt", "text"}, {"inner.zip", "PK"}, {"b2.png", img}}));
        QList<Member> ten;
        // Written out of order to show that the limit cuts in archive order and the sorting comes
        // after. With limit 3 the entries 9, 3, 7 and 1 are taken, which sort to 1, 3, 7, 9.
        for(const int i : {9, 3, 7, 1, 5, 2, 8, 4, 6, 10})
            ten.append({QStringLiteral("i%1.png").arg(i), img});
        QVERIFY(lmcTestWriteArchive(file("ten.zip"), "zip", nullptr, ten));
        setListing(ascending, limit);

        LMCScriptsImagesQML facade;
        QSignalSpy spy(&facade, &LMCScriptsImagesQML::haveArchiveContentFor);
        // replace() changes asked itself: "b10.png::ARC::mixed.zip" keeps its member part and gets
        // the full archive path. The file name is still in it afterwards, which the choice of
        // archiveFile relies on.
        facade.listArchiveContent(asked.replace("mixed.zip", file("mixed.zip")).replace("ten.zip", file("ten.zip")));
        // wait() only accepts a signal that arrives after it was called, so the answer has to come
        // through the event loop.
        QVERIFY(spy.wait());
        const QString archiveFile = file(asked.contains("ten.zip") ? "ten.zip" : "mixed.zip");
        QCOMPARE(spy.at(0).at(0).toString(), archiveFile);
        QCOMPARE(spy.at(0).at(1).toStringList(), expected);
        // The blocking variant has to agree with the signal, under the same order and limit.
        QCOMPARE(facade.listArchiveContentWithoutThread(archiveFile), expected);
    }

    // A cached listing is answered before the call returns, without the archive;
    // new formats forget it and the next listing reads the file again.
    void cacheHitAndFormatsUpdated() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString path = file("cached.zip");
        QVERIFY(lmcTestWriteArchive(path, "zip", nullptr, {{"a.png", lmcTestPng(4, 4, Qt::red)}}));
        QSignalSpy spy(&s, &LMCScriptsImages::haveArchiveContentFor);
        s.listArchiveContent(path);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toStringList(), QStringList{"a.png"});

        QVERIFY(spoil(path));
        s.listArchiveContent(path);
        // Compared at once, without waiting: the answer must have come within the call. As the
        // file is no archive any more, a.png can only come from the cache.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(1).toStringList(), QStringList{"a.png"});

        Q_EMIT LMCImageHandler::get().formatsUpdated();
        // An expected message that never comes fails the test, so these two lines also prove that
        // the file was opened again.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("archive_read_open_filename"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Archive:"));
        s.listArchiveContent(path);
        // A listing that fails still answers, with an empty list, so a caller waiting for the
        // signal is not left hanging.
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(1).toStringList(), QStringList());
    }

    // The second call finds the first one's listing under way, waits, and is answered
    // from the cache: one signal each, one reading of the archive.
    void twoQuickCalls() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString path = file("quick.zip");
        QVERIFY(lmcTestWriteArchive(path, "zip", nullptr, {{"x.png", lmcTestPng(4, 4, Qt::red)}}));
        QSignalSpy spy(&s, &LMCScriptsImages::haveArchiveContentFor);

        // the pool's one thread is held, so the first listing cannot end before the second call
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        // Shared with the pool's task, so the semaphore outlives this function if a failed check
        // returns while the task is still waiting on it.
        const auto held = std::make_shared<QSemaphore>();
        pool->start([held]() { held->acquire(); });
        // a failed check below must not leave the pool held
        const auto restore = qScopeGuard([&]() {
            // On the normal path this is a second release. The one task acquires only once, so the
            // spare permit has no effect.
            held->release();
            pool->setMaxThreadCount(threads);
        });
        // Earlier tests may have counted waits of their own.
        g_waits = 0;
        s.listArchiveContent(path);
        s.listArchiveContent(path);
        // Already 1 here, so the second call noticed the running listing before it returned, while
        // the pool was still blocked.
        QCOMPARE(g_waits.loadAcquire(), 1);
        QCOMPARE(spy.count(), 0);
        held->release();

        // The first answer must be in before the file is spoiled, or the first listing itself
        // might read the broken file.
        QTRY_COMPARE(spy.count(), 1);
        // a second reading would now find no archive
        QVERIFY(spoil(path));
        QTRY_COMPARE(spy.count(), 2);
        for(const QList<QVariant> &answer : std::as_const(spy)) {
            QCOMPARE(answer.at(0).toString(), path);
            QCOMPARE(answer.at(1).toStringList(), QStringList{"x.png"});
        }
    }

    void extract_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected"); // below the extraction folder, "" for none
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("plain") << "b.png" << "b.png" << QByteArray("second");
        QTest::newRow("in a sub-folder") << "sub/deep/c.png" << "sub/deep/c.png" << QByteArray("third");
        // the first entry whose name has a suffix; the folder and README have none
        QTest::newRow("empty member") << "" << "a.png" << QByteArray("first");
        QTest::newRow("case matters") << "B.png" << "" << QByteArray();
        QTest::newRow("not in the archive") << "z.png" << "" << QByteArray();
        // The archive written in extract() does hold entries under these names, so an empty result
        // means a refusal and not a failed search. "sub/../../evil2.png" comes down to
        // "../evil2.png", one level above the folder.
        QTest::newRow("climbs out") << "../evil.png" << "" << QByteArray();
        QTest::newRow("climbs out of a folder") << "sub/../../evil2.png" << "" << QByteArray();
        QTest::newRow("absolute") << m_tmp.filePath("abs.png") << "" << QByteArray();
        QTest::newRow("link") << "link.png" << "" << QByteArray();
        // The folder "planted" is a link to "elsewhere", so following it would write
        // elsewhere/deeper/x.png.
        QTest::newRow("through a planted link") << "planted/deeper/x.png" << "" << QByteArray();
    }
    void extract() {
        QFETCH(QString, member);
        QFETCH(QString, expected);
        QFETCH(QByteArray, data);
        const QString path = file("members.tar");
        QVERIFY(lmcTestWriteArchive(path, "paxr", nullptr,
                             {{"sub", {}, Member::Folder},
                              {"README", "no suffix"},
                              {"a.png", "first"},
                              {"b.png", "second"},
                              {"sub/deep/c.png", "third"},
                              {"../evil.png", "outside"},
                              {"sub/../../evil2.png", "outside"},
                              {m_tmp.filePath("abs.png"), "outside"},
                              {"link.png", {}, Member::Symlink, m_tmp.filePath("outside.png")},
                              {"planted/deeper/x.png", "through"}}));
        const QString root = LMCScriptsImages::extractionFolder();
        QDir().mkpath(root);
        // Clears whatever an earlier row left under this name, a real folder or the link itself,
        // because QFile::link() does not replace an existing entry.
        QDir(root + "/planted").removeRecursively();
        QFile::remove(root + "/planted");
        QDir().mkpath(file("elsewhere"));
        QVERIFY(QFile::link(file("elsewhere"), root + "/planted"));

        // With an empty member the argument starts with "::ARC::", which asks for the first entry
        // with a suffix.
        const QString result = LMCScriptsImages::get().extractArchiveFileToTempLocation(member + "::ARC::" + path);
        if(expected.isEmpty()) {
            QCOMPARE(result, QString());
        } else {
            QCOMPARE(result, root + "/" + expected);
            QCOMPARE(readAll(result), data);
        }
        // nothing outside the folder, no half-written file inside it
        for(const char *outside : {"evil.png", "evil2.png", "abs.png", "outside.png"}) {
            // Looks both beside the extraction folder, where "../" would lead, and in the
            // temporary folder, where the absolute name and the link's target lie.
            QVERIFY(!QFile::exists(QDir(root).filePath(QString("../") + outside)));
            QVERIFY(!QFile::exists(file(outside)));
        }
        QVERIFY(QDir(file("elsewhere")).isEmpty());
        // A leading dot is taken as the mark of an unfinished file.
        for(const QString &f : filesBelow(root))
            QVERIFY2(!QFileInfo(f).fileName().startsWith("."), qPrintable(f));
    }

    // The same member again replaces the file, also a link put in its place; a member
    // whose data ends early leaves nothing behind.
    void extractReplacesAndFailsWhole() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString root = LMCScriptsImages::extractionFolder();
        const QString path = file("again.tar");
        QVERIFY(lmcTestWriteArchive(path, "paxr", nullptr, {{"again.png", "new bytes"}}));
        QDir().mkpath(root);
        const QString target = root + "/again.png";
        QFile::remove(target);
        // If the extraction wrote through the link, "victim.png" would get the new bytes and the
        // target would still be a link.
        QVERIFY(QFile::link(lmcWriteTestFile(m_tmp, "victim.png", "keep me"), target));
        QCOMPARE(s.extractArchiveFileToTempLocation("again.png::ARC::" + path), target);
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readAll(target), QByteArray("new bytes"));
        QCOMPARE(readAll(file("victim.png")), QByteArray("keep me"));

        const QByteArray big(200000, 'x');
        const QString cut = file("cut.tar");
        QVERIFY(lmcTestWriteArchive(cut, "paxr", nullptr, {{"big.png", big}}));
        QFile f(cut);
        // Cuts the archive inside the member's data: the header is whole and promises 200000
        // bytes, but fewer than 100000 follow. The failure therefore only appears during reading.
        QVERIFY(f.resize(100000));
        const QStringList before = filesBelow(root);
        // Either wording may report the short data; one matching warning is expected.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid chunk read|read size \\(\\d+\\) doesn't match"));
        QCOMPARE(s.extractArchiveFileToTempLocation("big.png::ARC::" + cut), QString());
        QCOMPARE(filesBelow(root), before);

        // A plain archive path without "::ARC::" names no member and extracts nothing.
        QCOMPARE(s.extractArchiveFileToTempLocation(path), QString());
    }

    // Copied for the clipboard, a bomb is refused as the viewer refuses it: by its
    // header, before a byte is written.
    void extractRefusesBombs() {
        const QString path = file("bomb.tar.gz");
        // The last field is the size of the member: 96 times 1048576 is 100663296 bytes, the
        // number expected in the warning.
        QVERIFY(lmcTestWriteArchive(path, "paxr", "gzip", {{"bomb.png", {}, Member::File, {}, qint64(96) << 20}}));
        const QString root = LMCScriptsImages::extractionFolder();
        QDir().mkpath(root);
        const QStringList before = filesBelow(root);
        // Read after the archive has been written, so that only the extraction's own output
        // counts. The allowance of 65536 bytes below is far less than the member's size.
        const qint64 written = lmcBytesWritten();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Archive member \"bomb.png\" not read: it would unpack to 100663296 bytes"));
        QCOMPARE(LMCScriptsImages::get().extractArchiveFileToTempLocation("bomb.png::ARC::" + path), QString());
        QVERIFY(lmcBytesWritten() - written < (64 << 10));
        QCOMPARE(filesBelow(root), before);
    }

    void pageCounts() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString doc = file("five.pdf");
        QVERIFY(writePdf(doc, 5));
        const QString damaged = lmcWriteTestFile(m_tmp, "damaged.pdf", "%PDF-1.4\nnothing follows");
        QCOMPARE(s.getDocumentPageCount(doc), 5);
        QCOMPARE(s.getDocumentPageCount("3::PDF::" + doc), 5);
        QCOMPARE(s.getNumberDocumentPages("3::PDF::" + doc), 5);
        QTest::ignoreMessage(QtWarningMsg, "Error occurred loading PDF");
        QCOMPARE(s.getDocumentPageCount(damaged), 0);
        // From here on a warning with any text fails the test: getNumberDocumentPages() has to
        // return 0 for the damaged file in silence, where getDocumentPageCount() warns.
        QTest::failOnWarning(QRegularExpression("."));
        QCOMPARE(s.getNumberDocumentPages(damaged), 0);
        QCOMPARE(s.getNumberDocumentPages(" \t "), 0);
    }

    void pages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        // Pages are counted from 0 in the request and from 1 in the file name, so "4" gives 5.jpg.
        // Text that is no number falls back to the first page, but a number out of range is
        // refused.
        QTest::newRow("first") << "0" << "1.jpg";
        QTest::newRow("fifth") << "4" << "5.jpg";
        QTest::newRow("not a number") << "two" << "1.jpg";
        QTest::newRow("past the end") << "5" << "";
        QTest::newRow("negative") << "-1" << "";
    }
    void pages() {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        const QString doc = file("pages.pdf");
        QVERIFY(writePdf(doc, 5));
        // Registered only for the rows that fail, since an expected warning that does not come is
        // itself a failure.
        if(expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to read page"));
        const QString result = LMCScriptsImages::get().extractDocumentPageToTempLocation(page + "::PDF::" + doc);
        if(expected.isEmpty()) {
            QCOMPARE(result, QString());
            return;
        }
        QCOMPARE(result, LMCScriptsImages::extractionFolder() + "/" + expected);
        const QImage img(result);
        QVERIFY(!img.isNull());
        // the page's shape, the square where it was drawn, white where nothing was
        QVERIFY(qAbs(img.width() - 2 * img.height()) <= 2);
        // The middle of the square, point (40, 25) of the 200 x 100 page, scaled to the image's
        // size. The colour limits are loose because JPEG does not keep exact values.
        const QColor square = img.pixelColor(img.width() * 40 / 200, img.height() * 25 / 100);
        QVERIFY2(square.red() > 200 && square.green() < 60 && square.blue() < 60, qPrintable(square.name()));
        const QColor blank = img.pixelColor(img.width() * 150 / 200, img.height() * 75 / 100);
        QVERIFY2(blank.red() > 240 && blank.green() > 240 && blank.blue() > 240, qPrintable(blank.name()));

        // Without a "::PDF::" part there is no page to render.
        QCOMPARE(LMCScriptsImages::get().extractDocumentPageToTempLocation(doc), QString());
    }

    // a page as large as the format allows is rendered within the allocation limit
    void hugePageBounded() {
        const QString doc = file("huge.pdf");
        QVERIFY(writePdf(doc, 1, QPageSize(QSizeF(14400, 7200), QPageSize::Point)));
        const int limit = QImageReader::allocationLimit();
        // The limit is in megabytes. At 4 bytes a pixel, 16 allow 4194304 pixels, which for a 2:1
        // page is about 2896 x 1448.
        QImageReader::setAllocationLimit(16);
        const QString result = LMCScriptsImages::get().extractDocumentPageToTempLocation("0::PDF::" + doc);
        // Put back before the checks, because a failing one returns from the function and would
        // leave the low limit to later tests.
        QImageReader::setAllocationLimit(limit);
        QVERIFY(!result.isEmpty());
        const QImage img(result);
        QVERIFY(!img.isNull());
        QVERIFY(qint64(img.width()) * img.height() * 4 <= qint64(16) * 1024 * 1024);
        // The page must not be shrunk much further than the limit asks for.
        QVERIFY(img.width() > 1000);
        QVERIFY(qAbs(img.width() - 2 * img.height()) <= 2);
    }
};

LUMENTO_TEST_MAIN(TestScriptsImagesArchive)

#include "tst_scriptsimages_archive.moc"
