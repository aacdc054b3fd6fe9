#include "singletons/scripts/lmc_scriptsclipboard.h"
#include "singletons/scripts/lmc_scriptsclipboardqml.h"

#include "../../helpers/lmc_testarchive.h"
#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testrerun.h"
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The tests run on the offscreen platform, whose clipboard lives in this process:
// what is read back here is what the service handed to Qt. Reading it from another
// program needs a real display: that case runs on an X server of its own.
class TestScriptsClipboard : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QByteArray m_png;

    LMCScriptsClipboard &s() { return LMCScriptsClipboard::get(); }
    QString file(const QString &name) const { return m_tmp.filePath(name); }
    static QString extracted(const QString &name) { return LMCConfigFiles::get().cacheDir() + "clipboard/" + name; }

    static QByteArray readAll(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));

        m_png = lmcTestPng(6, 4, Qt::green);
        QVERIFY(QFile(lmcWriteTestFile(m_tmp, "photo.png", m_png)).exists());
        QVERIFY(lmcTestWriteArchive(file("comic.zip"), "zip", nullptr, {{"pages/p1.png", m_png}, {"p2.png", m_png}}));

        QPdfWriter w(file("doc.pdf"));
        w.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        w.setResolution(72);
        QPainter p(&w);
        p.fillRect(QRectF(10, 10, 60, 30), Qt::red);
        w.newPage();
        QVERIFY(p.end());
    }

    void init() { QGuiApplication::clipboard()->setText("before"); }

    // Each row: the paths handed over and the local files the clipboard then names;
    // what cannot be written out is left off.
    void files_data() {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<QByteArray>>("contents");
        const QString photo = file("photo.png");
        const QString zip = file("comic.zip");
        const QString pdf = file("doc.pdf");
        QTest::newRow("a file") << QStringList{photo} << QStringList{photo} << QList<QByteArray>{m_png};
        QTest::newRow("a member in a folder of the archive")
            << QStringList{"pages/p1.png::ARC::" + zip} << QStringList{extracted("pages/p1.png")} << QList<QByteArray>{m_png};
        QTest::newRow("a missing member is left off, the others keep their order")
            << QStringList{"p2.png::ARC::" + zip, "nope.png::ARC::" + zip, photo}
            << QStringList{extracted("p2.png"), photo} << QList<QByteArray>{m_png, m_png};
        QTest::newRow("a member of a missing archive") << QStringList{"p2.png::ARC::" + file("gone.zip"), photo}
                                                       << QStringList{photo} << QList<QByteArray>{m_png};
        QTest::newRow("a page past the end is left off") << QStringList{"7::PDF::" + pdf, photo} << QStringList{photo}
                                                         << QList<QByteArray>{m_png};
    }
    void files() {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QFETCH(QList<QByteArray>, contents);

        s().copyFilesToClipboard(given);

        const QStringList got = s().getListOfFilesInClipboard();
        QCOMPARE(got, expected);
        QVERIFY(s().areFilesInClipboard());
        for(int i = 0; i < got.length(); ++i)
            QCOMPARE(readAll(got[i]), contents[i]);
        // the URLs are what other programs read: local-file URLs, nothing else
        const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
        QCOMPARE(urls.length(), expected.length());
        for(int i = 0; i < urls.length(); ++i)
            QCOMPARE(urls[i], QUrl::fromLocalFile(expected[i]));
    }

    // the page is rendered to an image of its own, never the document itself
    void documentPage() {
        s().copyFilesToClipboard({"1::PDF::" + file("doc.pdf")});
        QCOMPARE(s().getListOfFilesInClipboard(), QStringList{extracted("2.jpg")});
        QImageReader reader(extracted("2.jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(!reader.size().isEmpty());
    }

    // nothing to offer: the clipboard keeps what it held
    void nothingLeft_data() {
        QTest::addColumn<QStringList>("given");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("only a missing member") << QStringList{"nope.png::ARC::" + file("comic.zip")};
    }
    void nothingLeft() {
        QFETCH(QStringList, given);
        QSignalSpy changed(&s(), &LMCScriptsClipboard::clipboardUpdated);
        s().copyFilesToClipboard(given);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s().getTextFromClipboard(), QString("before"));
        QVERIFY(!s().areFilesInClipboard());
    }

    void webUrlsAreNoFiles() {
        auto *data = new QMimeData;
        data->setUrls({QUrl("https://example.org/a.png"), QUrl("ftp://example.org/b.png")});
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(s().areFilesInClipboard());
        QCOMPARE(s().getListOfFilesInClipboard(), QStringList());
    }

    void text_data() {
        QTest::addColumn<bool>("removeHTML");
        QTest::addColumn<QString>("expected");
        const QString html = "<p>f/<b>2.8</b> &amp; <i>1/250</i></p>";
        QTest::newRow("markup kept") << false << html;
        QTest::newRow("markup removed, entities decoded") << true << QString("f/2.8 & 1/250");
    }
    void text() {
        QFETCH(bool, removeHTML);
        QFETCH(QString, expected);
        s().copyTextToClipboard("<p>f/<b>2.8</b> &amp; <i>1/250</i></p>", removeHTML);
        QCOMPARE(s().getTextFromClipboard(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(!s().areFilesInClipboard());
    }

    // any change of the clipboard, ours or not, reaches QML once through the facade
    void updatesReachTheFacade() {
        LMCScriptsClipboardQML facade;
        QSignalSpy spy(&facade, &LMCScriptsClipboardQML::clipboardUpdated);
        QGuiApplication::clipboard()->setText("from elsewhere");
        QCOMPARE(spy.count(), 1);
        facade.copyFilesToClipboard({file("photo.png")});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(facade.getListOfFilesInClipboard(), QStringList{file("photo.png")});
    }

    // Only a display shared with other programs can show this: offscreen, the case runs
    // again on an X server of its own.
    void changedByAnotherProgram() {
        LMC_RUN_ON_DISPLAY();
        const QString xclip = QStandardPaths::findExecutable("xclip");
        QVERIFY2(!xclip.isEmpty(), "xclip is not installed (scripts/install-deps.sh installs it)");

        LMCScriptsClipboardQML facade;
        QSignalSpy spy(&facade, &LMCScriptsClipboardQML::clipboardUpdated);
        QProcess p;
        p.start(xclip, {"-selection", "clipboard", "-i"});
        QVERIFY(p.waitForStarted());
        p.write("from another program");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QTRY_VERIFY(spy.count() >= 1);
        QCOMPARE(s().getTextFromClipboard(), QString("from another program"));
        // taking the clipboard back ends the xclip that serves it
        s().copyTextToClipboard("ours again", false);
    }
};

LUMENTO_TEST_MAIN(TestScriptsClipboard)
#include "tst_scriptsclipboard.moc"
