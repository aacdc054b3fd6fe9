/*
 * Drives an LMCFileFolderModel through viewer mode, where a container's pages or images take the
 * place of its folder's files in the main list. The set-up writes five containers to a temporary
 * folder; the tests then list pages directly, enter, leave, or change the folder during a listing.
 * Lists arrive through the event loop, so the tests that count signals first wait for a settled
 * start, then attach their spies, then act. The last test needs no files on disk: it steps between
 * made-up paths in a virtual folder and compares the flags and the order of their signals.
 */
#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"
#include "singletons/other/lmc_filefoldermodel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// the names of the signals that reach record(), in order
class SignalNames : public QObject {
    Q_OBJECT
public:
    QStringList names;
public Q_SLOTS:
    // sender() and senderSignalIndex() hold good only while a slot runs for a signal, so this has
    // to be reached through a connection; in a direct call sender() would be null.
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

// The pages of a document and the image members of an archive as the main view's list,
// and what the model tells QML about the current entry.
class TestFileFolderModelViewerMode : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Filled in by initTestCase: a document of three pages and an archive with two images and a
    // text file.
    QString m_pdf, m_cbz;

    static QByteArray png(Qt::GlobalColor c) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(c);
        QByteArray data;
        QBuffer b(&data);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        return data;
    }

    static bool writePdf(const QString &path, int pages) {
        QPdfWriter w(path);
        QPainter p(&w);
        for(int i = 0; i < pages; ++i) {
            // The writer starts with a page of its own, so a break is needed only between pages: 3
            // pages take 2 calls.
            if(i > 0)
                w.newPage();
            p.drawText(200, 200, QStringLiteral("page %1").arg(i + 1));
        }
        // The painter has to finish while the writer still exists; its result tells whether the
        // drawing could be completed.
        return p.end();
    }

    // Cuts each entry at its first "::", so "2::PDF::/x/d.pdf" gives "2". Without a marker indexOf
    // is -1, and left(-1) returns the whole string.
    static QStringList names(const QStringList &paths) {
        QStringList r;
        for(const QString &p : paths)
            r << p.left(p.indexOf("::"));
        return r;
    }

    // shows the container's folder with the container current, as when it is opened
    void showFolderOf(LMCFileFolderModel &m, const QString &file) {
        m.setFileInFolderMainView(file);
        m.forceReloadMainView();
        QTRY_COMPARE(m.getCurrentFile(), file);
        // The five containers written by initTestCase; a file added there for good changes this
        // number, and the one in leave() too.
        QTRY_COMPARE(m.getCountMainView(), 5);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before the settings and the image handler are first asked for here, so that they
        // find the temporary location in the environment.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
        // documents are off by default
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImagePlugin *pdf = LMCImageHandler::get().plugin("pdf");
        QVERIFY(pdf != nullptr);
        pdf->setFormatEnabled(54321, true);
        QDir().mkpath(m_tmp.filePath("c"));
        m_pdf = m_tmp.filePath("c/doc.pdf");
        m_cbz = m_tmp.filePath("c/comic.cbz");
        QVERIFY(writePdf(m_pdf, 3));
        // img10 is stored ahead of img2, and a plain string comparison would put it first as well,
        // so only a natural sort gives the order the tests expect.
        QVERIFY(lmcTestWriteArchive(m_cbz, "zip", nullptr,
                                    {{"img10.png", png(Qt::red)}, {"notes.txt", "text"}, {"img2.png", png(Qt::blue)}}));
        QVERIFY(writePdf(m_tmp.filePath("c/one.pdf"), 1));
        QVERIFY(lmcTestWriteArchive(m_tmp.filePath("c/textonly.zip"), "zip", nullptr, {{"a.txt", "text"}}));
        // Opens with a PDF header but has no pages behind it. The file is flushed and closed when
        // this object goes out of scope, before the first test reads it.
        QFile broken(m_tmp.filePath("c/broken.pdf"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("%PDF-1.4 no more");
    }

    void listPDFPages() {
        // Entries count from 0, although the text drawn on the pages counts from 1.
        QCOMPARE(LMCFileFolderModel::listPDFPages(m_pdf),
                 (QStringList{"0::PDF::" + m_pdf, "1::PDF::" + m_pdf, "2::PDF::" + m_pdf}));
        // A document that cannot be read and one that does not exist both give an empty list, not
        // an entry standing for the file.
        QCOMPARE(LMCFileFolderModel::listPDFPages(m_tmp.filePath("c/broken.pdf")), QStringList());
        QCOMPARE(LMCFileFolderModel::listPDFPages(m_tmp.filePath("c/none.pdf")), QStringList());
    }

    // Entering: the list once the job is back, the page asked for current (an index past
    // the list is the last one); an empty document or archive shows nothing.
    void enter_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        QTest::newRow("document, third page") << "doc.pdf" << 2 << QStringList{"0", "1", "2"} << 2;
        // Page 7 of a document with the indices 0 to 2 becomes 2.
        QTest::newRow("document, past the end") << "doc.pdf" << 7 << QStringList{"0", "1", "2"} << 2;
        QTest::newRow("one page") << "one.pdf" << 0 << QStringList{"0"} << 0;
        QTest::newRow("archive, natural order, images only") << "comic.cbz" << 0 << QStringList{"img2.png", "img10.png"} << 0;
        QTest::newRow("archive, second member") << "comic.cbz" << 1 << QStringList{"img2.png", "img10.png"} << 1;
        QTest::newRow("archive, past the end") << "comic.cbz" << 5 << QStringList{"img2.png", "img10.png"} << 1;
        // With no entries there is no valid index, so -1 is expected whatever page was asked for.
        QTest::newRow("archive without images") << "textonly.zip" << 0 << QStringList{} << -1;
        QTest::newRow("unreadable document") << "broken.pdf" << 1 << QStringList{} << -1;
    }
    void enter() {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(int, current);
        const QString path = m_tmp.filePath("c/" + file);
        LMCFileFolderModel m;
        showFolderOf(m, path);
        QSignalSpy active(&m, &LMCFileFolderModel::activeViewerModeChanged);
        QSignalSpy newData(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.enableViewerMode(path, page);
        // Checked before the event loop runs again: the mode switches within the call, while the
        // list follows later.
        QCOMPARE(active.count(), 1);
        QVERIFY(m.getActiveViewerMode());
        QTRY_COMPARE(newData.count(), 1);
        QCOMPARE(names(m.getEntriesMainView()), entries);
        QCOMPARE(m.getCountMainView(), int(entries.size()));
        QCOMPARE(m.getCurrentIndex(), current);
        // For -1 there is no current entry to look at, and at(-1) would be out of range.
        if(current >= 0) {
            QCOMPARE(m.getCurrentFile(), m.getEntriesMainView().at(current));
            const bool pdf = file.endsWith(".pdf");
            QTRY_COMPARE(pdf ? m.getIsPDF() : m.getIsARC(), true);
            QCOMPARE(pdf ? m.getIsARC() : m.getIsPDF(), false);
            if(pdf) {
                QCOMPARE(m.getPdfName(), path);
                // Pages are listed from 0 without gaps, so the index is also the page number.
                QCOMPARE(m.getPdfNum(), current);
            } else {
                QCOMPARE(m.getArcName(), path);
                QCOMPARE(m.getArcFile(), entries.at(current));
            }
        }
        // The container stays the file the folder view is set to, even though the current file is
        // now a page or member.
        QCOMPARE(m.getFileInFolderMainView(), path);
    }

    // Leaving shows the container in its folder; the buffered form raises
    // justLeftViewerMode for a moment, the other does not.
    void leave_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("buffered");
        QTest::newRow("document, buffered") << "doc.pdf" << true;
        QTest::newRow("document") << "doc.pdf" << false;
        QTest::newRow("archive, buffered") << "comic.cbz" << true;
    }
    void leave() {
        QFETCH(QString, file);
        QFETCH(bool, buffered);
        const QString path = m_tmp.filePath("c/" + file);
        LMCFileFolderModel m;
        showFolderOf(m, path);
        m.enableViewerMode(path, 1);
        QTRY_COMPARE(m.getCurrentIndex(), 1);
        // An index of 1 could also belong to a file in the folder, so the flag is awaited too. It
        // also has to be up before the spies are made, or its rise would be counted with the
        // signals of leaving.
        QTRY_VERIFY(m.getIsPDF() || m.getIsARC());

        QSignalSpy pdf(&m, &LMCFileFolderModel::isPDFChanged);
        QSignalSpy arc(&m, &LMCFileFolderModel::isARCChanged);
        if(buffered)
            m.disableViewerMode();
        else
            m.disableViewerMode(false);
        QVERIFY(!m.getActiveViewerMode());
        // Read straight after the call, before the event loop can lower the flag again.
        QCOMPARE(m.getJustLeftViewerMode(), buffered);
        QTRY_COMPARE(m.getCurrentFile(), path);
        QCOMPARE(m.getCountMainView(), 5);
        QVERIFY(!m.getIsPDF());
        QVERIFY(!m.getIsARC());
        QCOMPARE(pdf.count(), 1);
        // Both signals come once on leaving, also the one whose flag was down already.
        QCOMPARE(arc.count(), 1);
        QTRY_VERIFY(!m.getJustLeftViewerMode());
    }

    // A change in the container's folder, even while the pages are still being listed,
    // lists them again and keeps the page.
    void watcherReloadKeepsPage() {
        LMCFileFolderModel m;
        showFolderOf(m, m_pdf);
        QSignalSpy newData(&m, &LMCFileFolderModel::newDataLoadedMainView);
        m.enableViewerMode(m_pdf, 2);
        // No event loop runs between entering and this change, so the first listing has not been
        // applied yet.
        QFile f(m_tmp.filePath("c/new.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // One load is not enough, as it could be the one entering started. More than two are
        // allowed, since the number of reloads is not fixed.
        QTRY_VERIFY_WITH_TIMEOUT(newData.count() >= 2, 3000);
        QCOMPARE(m.getCountMainView(), 3);
        QCOMPARE(m.getCurrentFile(), "2::PDF::" + m_pdf);
        QVERIFY(QFile::remove(f.fileName()));
    }

    // Which flags the current entry raises, and their signals in order, going from one
    // entry to the next.
    void detection_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("signals");
        QTest::addColumn<QStringList>("state"); // isPDF, pdfNum, pdfName, isARC, arcFile, arcName
        // The name is signalled before the number, whereas the state column has the number first.
        const QStringList pdfSignals{"isPDFChanged", "pdfNameChanged", "pdfNumChanged"};
        const QStringList arcSignals{"isARCChanged", "arcNameChanged", "arcFileChanged"};
        QTest::newRow("plain file") << "/x/a.jpg" << "/x/b.jpg" << QStringList{} << QStringList{"0", "0", "", "0", "", ""};
        QTest::newRow("page") << "/x/a.jpg" << "2::PDF::/x/d.pdf" << pdfSignals << QStringList{"1", "2", "/x/d.pdf", "0", "", ""};
        QTest::newRow("member in a folder") << "/x/a.jpg" << "in/a.jpg::ARC::/x/c.cbz" << arcSignals
                                            << QStringList{"0", "0", "", "1", "in/a.jpg", "/x/c.cbz"};
        // Only isPDF falls; the number 2 and the path stay behind, so they say nothing about the
        // current entry unless the flag is up. The page signals come all the same, ahead of the
        // archive's.
        QTest::newRow("page to member keeps the page's values")
            << "2::PDF::/x/d.pdf" << "a.jpg::ARC::/x/c.cbz" << pdfSignals + arcSignals
            << QStringList{"0", "2", "/x/d.pdf", "1", "a.jpg", "/x/c.cbz"};
        QTest::newRow("member to page lowers the member's flag")
            << "a.jpg::ARC::/x/c.cbz" << "3::PDF::/x/d.pdf" << pdfSignals + arcSignals
            << QStringList{"1", "3", "/x/d.pdf", "0", "a.jpg", "/x/c.cbz"};
        QTest::newRow("next page of the document") << "1::PDF::/x/d.pdf" << "2::PDF::/x/d.pdf" << QStringList{}
                                                   << QStringList{"1", "1", "/x/d.pdf", "0", "", ""};
        // The marker alone raises the flag; "two" does not convert and gives the number 0.
        QTest::newRow("page that is no number") << "/x/a.jpg" << "two::PDF::/x/d.pdf" << pdfSignals
                                                << QStringList{"1", "0", "/x/d.pdf", "0", "", ""};
        QTest::newRow("first marker splits") << "/x/a.jpg" << "a::ARC::/x/b::ARC::c" << arcSignals
                                             << QStringList{"0", "0", "", "1", "a", "/x/b::ARC::c"};
        // Everything after the page marker is the document's path, including the later archive
        // marker.
        QTest::newRow("page marker wins") << "/x/a.jpg" << "1::PDF::/x/a.zip::ARC::b" << pdfSignals
                                          << QStringList{"1", "1", "/x/a.zip::ARC::b", "0", "", ""};
        QTest::newRow("markers are case-sensitive") << "/x/a.jpg" << "1::pdf::/x/d.pdf" << QStringList{}
                                                    << QStringList{"0", "0", "", "0", "", ""};
    }
    void detection() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, signals);
        QFETCH(QStringList, state);
        // the virtual folder takes the paths as they are
        LMCFileFolderModel m;
        // The order matters: start, from and to are reached below as indices 0, 1 and 2.
        m.setVirtualFiles({"/x/start.jpg", from, to});
        m.setLoadVirtualFolderMainView(true);
        m.setFileInFolderMainView("/x/start.jpg");
        m.forceReloadMainView();
        QTRY_COMPARE(m.getCountMainView(), 3);
        QSignalSpy settled(&m, &LMCFileFolderModel::currentFileChanged);
        m.setCurrentIndex(1);
        // The entry under from has to settle before the recorder is connected, so that only the
        // signals of the second step are seen.
        QTRY_COMPARE(settled.count(), 1);

        SignalNames seen;
        // The leading "2" is what the SIGNAL macro puts before a signature; the names come from a
        // loop, so the string is built by hand.
        for(const char *s : {"isPDFChanged", "pdfNameChanged", "pdfNumChanged", "isARCChanged", "arcNameChanged", "arcFileChanged"})
            connect(&m, (QByteArray("2") + s + "()").constData(), &seen, SLOT(record()));
        // The spy still holds the first step, and without clearing it the wait below would end at
        // once.
        settled.clear();
        m.setCurrentIndex(2);
        QTRY_COMPARE(settled.count(), 1);
        QCOMPARE(seen.names, signals);
        const QStringList now{QString::number(m.getIsPDF()), QString::number(m.getPdfNum()), m.getPdfName(),
                              QString::number(m.getIsARC()), m.getArcFile(), m.getArcName()};
        QCOMPARE(now, state);
    }
};

// Both classes here carry Q_OBJECT inside a source file, so their generated moc code has to be
// included after them.
LUMENTO_TEST_MAIN(TestFileFolderModelViewerMode)
#include "tst_filefoldermodel_viewermode.moc"
