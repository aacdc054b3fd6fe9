/*
 * Writes small files into a temporary folder and checks what LMCScriptsImages says about them:
 * their kind, transparency, MIME type, icon text, theme icon and saved animation frames. Qt Test
 * calls initTestCase() first, then runs a slot once per row when a matching _data slot supplies
 * rows. The slots share the temporary folder and the process-wide singletons, so a test that
 * changes a plugin or the icon search paths puts them back before it compares. The last test has
 * to answer a modal file dialog from inside the call that opens it, and the main at the end
 * therefore creates a QApplication.
 */
#include "singletons/scripts/lmc_scriptsimages.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// QBuffer writes straight through to the array, so the bytes are complete once save() returns. The
// result of save() is not looked at: a format Qt cannot write shows up as an empty or useless file
// in the test that uses it.
QByteArray encoded(const QImage &img, const char *format) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// Expects bare base64 text of a PNG. Empty text, or bytes of another format, give a null image,
// and the size comparison in the calling test then fails.
QImage decodedBase64(const QString &text) { return QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG"); }

// The test GIF up to its first frame: one frame, no animation.
QByteArray oneFrameGif() { return lmcTestAnimatedGif().left(61) + ";"; }

// The test GIF whose first frame marks colour 1 as transparent.
QByteArray transparentGif() {
    // Both patched offsets count from the start of the GIF that lmcTestAnimatedGif() builds. If
    // that helper changes its header or its colour table, they have to move with it.
    QByteArray g = lmcTestAnimatedGif();
    g[22] = 0x01;
    g[25] = 0x01;
    return g;
}

QByteArray pdfBytes() {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buf);
    QPainter p(&writer);
    p.drawText(100, 100, QStringLiteral("page"));
    // Ending the painter makes the writer finish the document. Left to the destructors, that would
    // happen only after the return statement has taken the bytes.
    p.end();
    return out;
}

// The first box counts 24 bytes: 4 of size (0x18), 4 of type, 4 of brand, 4 of version and 8 of
// compatible brands. The lengths are passed explicitly because the data starts with a zero byte,
// where a plain C string would end. The literals are split since a hex escape swallows hex digits
// that follow it: "\x18f" would be read as one escape.
QByteArray mp4Bytes() {
    QByteArray b("\x00\x00\x00\x18" "ftypisom" "\x00\x00\x02\x00" "isomiso2", 24);
    b += QByteArray("\x00\x00\x00\x08" "free", 8);
    return b;
}

} // namespace

class TestScriptsImagesCore : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    // The environment variable is set before any singleton is asked for a path, so that what the
    // tests store belongs under m_tmp.
    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
        // documents are off by default; on here, so that their MIME types count
        LMCImagePlugin *pdf = LMCImageHandler::get().plugin("pdf");
        // A failed check in initTestCase() makes Qt Test skip all the tests, so a missing plugin
        // is reported once, here, and not as a puzzling mismatch in the "PDF by content" row.
        QVERIFY(pdf != nullptr);
        pdf->setFormatEnabled(54321, true);
    }

    void kinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<bool>("archiveByName");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("comic");
        QTest::addColumn<bool>("svg");
        // This is not just the absence of the other kinds: the two-frame GIF is none of them and
        // still not normal.
        QTest::addColumn<bool>("normal");
        // Rows with this content have nothing inside the file, so the expected kind can come from
        // the name alone.
        const QByteArray none;
        // the complete suffix starts after the first dot: "photos.tar.gz" is no format
        QTest::newRow("a.tar.gz") << "a.tar.gz" << none << true << true << false << false << false << false << false;
        // A name that matches no special kind ends up as a normal image, even though the file is
        // empty.
        QTest::newRow("my.photos.tar.gz") << "my.photos.tar.gz" << none << false << false << false << false << false << false << true;
        // Kinds may overlap: a comic book is an archive as well. Upper case in the suffix makes no
        // difference.
        QTest::newRow("A.CBZ") << "A.CBZ" << none << true << true << false << false << true << false << false;
        // Although compressed, an SVGZ counts as an SVG and not as an archive.
        QTest::newRow("b.SVGZ") << "b.SVGZ" << none << false << false << false << false << false << true << false;
        QTest::newRow("one-frame GIF") << "still.gif" << oneFrameGif() << false << false << false << false << false << false << true;
        // Here the content overrules the suffix: a .png name does not turn an animation into a
        // normal image.
        QTest::newRow("two-frame GIF, misnamed") << "anim.png" << lmcTestAnimatedGif() << false << false << false << false << false << false
                                                << false;
        QTest::newRow("PDF by content") << "document" << pdfBytes() << false << false << true << false << false << false << false;
        QTest::newRow("video by suffix") << "clip.MP4" << none << false << false << false << true << false << false << false;
        QTest::newRow("video by content") << "clip.bin" << mp4Bytes() << false << false << false << true << false << false << false;
        // The bytes are a PNG under a .jpg name, which is still a normal image.
        QTest::newRow("photo") << "photo.jpg" << lmcTestPng(4, 4, Qt::red) << false << false << false << false << false << false << true;
    }
    void kinds() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = lmcWriteTestFile(m_tmp, name, content);
        LMCScriptsImages &s = LMCScriptsImages::get();
        // isArchive() is asked in both of its modes. The rows expect the same answer from both,
        // but in separate columns, so that a failure tells which mode went wrong.
        QTEST(s.isArchive(path, false), "archive");
        QTEST(s.isArchive(path, true), "archiveByName");
        QTEST(s.isPDFDocument(path), "pdf");
        QTEST(s.isQtVideo(path), "video");
        // Expected to be false for each row, the two videos included, so it has no column.
        QVERIFY(!s.isMpvVideo(path));
        QTEST(s.isComicBook(path), "comic");
        QTEST(s.isSVG(path), "svg");
        QTEST(s.isNormalImage(path), "normal");
    }

    // the suffixes are the enabled ones at the time of asking
    void disabledFormatIsNoArchive() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        LMCImagePlugin *archives = LMCImageHandler::get().plugin("libarchive");
        QVERIFY(archives != nullptr);
        const int tarGz = 45645;
        // The folder does not exist, so nothing but the suffix can lead to this answer. It also
        // proves that the format is on before the test turns it off.
        QVERIFY(s.isArchive("/nowhere/a.tar.gz", true));
        archives->setFormatEnabled(tarGz, false);
        // The answer is kept and the format switched on again before the check. A failing QVERIFY
        // returns at once, and the shared plugin would then stay without this format for the tests
        // that follow.
        const bool whileOff = s.isArchive("/nowhere/a.tar.gz", false);
        archives->setFormatEnabled(tarGz, true);
        QVERIFY(!whileOff);
        QVERIFY(!s.isArchive("/nowhere/noSuffix", true));
    }

    // by the last decode, else by the header or first frame; never for what cannot be read
    void transparency_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("alpha");
        QImage alpha(8, 8, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        QImage opaque(8, 8, QImage::Format_RGB32);
        opaque.fill(Qt::darkGreen);
        QTest::newRow("alpha PNG") << "alpha.png" << encoded(alpha, "PNG") << true;
        QTest::newRow("opaque PNG") << "opaque.png" << encoded(opaque, "PNG") << false;
        QTest::newRow("opaque JPEG") << "opaque.jpg" << encoded(opaque, "JPEG") << false;
        QTest::newRow("GIF with a transparent colour") << "clear.gif" << transparentGif() << true;
        QTest::newRow("GIF without") << "solid.gif" << lmcTestAnimatedGif() << false;
        // The 18 bytes are the 8 of the PNG signature and 10 of plain text. The file looks like a
        // PNG at first, but no valid header follows.
        QTest::newRow("unreadable") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nnot really", 18) << false;
        // The empty name is a marker: transparency() then writes no file and asks about a path
        // that does not exist.
        QTest::newRow("missing") << "" << QByteArray() << false;
    }
    void transparency() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, alpha);
        // The first round asks about a file that was not decoded, the second after a full decode,
        // and both must agree. For "alpha.png" the files are "0alpha.png" and "1alpha.png".
        for(const bool decodeFirst : {false, true}) {
            // a fresh name each round, so the first round is not answered from a record
            const QString path = name.isEmpty() ? m_tmp.filePath("not there.png")
                                                : lmcWriteTestFile(m_tmp, QString::number(decodeFirst) + name, content);
            // The result of the decode is ignored on purpose, since it has to fail for the
            // unreadable and the missing file.
            if(decodeFirst) {
                QSize full;
                QString error;
                LMCImageHandler::get().loadImage(path, QSize(), full, error);
            }
            QCOMPARE(LMCScriptsImages::get().supportsTransparency(path), alpha);
        }
    }

    // a decode of a changed file replaces what an earlier one found
    void transparencyFollowsDecode() {
        QImage alpha(8, 8, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        QImage opaque(8, 8, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        const QString path = lmcWriteTestFile(m_tmp, "changing.png", encoded(opaque, "PNG"));
        QSize full;
        QString error;
        QVERIFY(!LMCImageHandler::get().loadImage(path, QSize(), full, error).isNull());
        // This pins down the answer for the opaque version, so that the last check can pass only
        // if the second decode replaced it.
        QVERIFY(!LMCScriptsImages::get().supportsTransparency(path));
        QVERIFY(alpha.save(path, "PNG"));
        // The modification time is pushed a minute ahead because the two writes may come so close
        // together that their times are equal. The file is opened for reading and writing, as
        // WriteOnly alone would truncate it.
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        touched.close();
        QVERIFY(!LMCImageHandler::get().loadImage(path, QSize(), full, error).isNull());
        QVERIFY(LMCScriptsImages::get().supportsTransparency(path));
    }

    // found on this thread once; other threads get the same answer, never a negative one
    void textureLimit() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const int limit = s.getMaxTextureLimit();
        // Zero is accepted as an answer, a negative number is not.
        QVERIFY(limit >= 0);
        QCOMPARE(s.getMaxTextureLimit(), limit);
        // Starts at a value the limit cannot have, so a thread that never stored its answer is
        // noticed.
        int elsewhere = -1;
        QThread *t = QThread::create([&elsewhere, &s]() { elsewhere = s.getMaxTextureLimit(); });
        t->start();
        // Once wait() has returned true the thread is finished, so reading its variable needs no
        // lock.
        QVERIFY(t->wait(10000));
        // QThread::create() hands the thread to the caller, who has to delete it.
        delete t;
        QCOMPARE(elsewhere, limit);
    }

    // Minutes and seconds are padded to two digits: 65 is 1 * 60 + 5 and gives "01:05". Minutes do
    // not carry over into hours, so 3600 gives 60 minutes and 0 seconds.
    void positions_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("5") << 5 << "00:05";
        QTest::newRow("65") << 65 << "01:05";
        QTest::newRow("599") << 599 << "09:59";
        QTest::newRow("3600, no hours") << 3600 << "60:00";
    }
    void positions() {
        QFETCH(int, seconds);
        QTEST(LMCScriptsImages::get().convertSecondsToPosition(seconds), "text");
    }

    void mimeTypes() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        // the content decides where the name says nothing
        const QString png = lmcWriteTestFile(m_tmp, "picture", lmcTestPng(4, 4, Qt::red));
        QCOMPARE(s.getMimetypeForFile(png), QStringLiteral("image/png"));
        // Compared with Qt's own description and not with a fixed text, which would depend on the
        // MIME database of the system. The check after it rules out that both sides are merely
        // empty.
        QCOMPARE(s.getNameFromMimetype("image/png", "x.png"), QMimeDatabase().mimeTypeForName("image/png").comment());
        QVERIFY(!s.getNameFromMimetype("image/png", "x.png").isEmpty());
        // an unknown type is named after the format of the file's suffix, or not at all
        QCOMPARE(s.getNameFromMimetype("no/such-type", "a.zip"), QStringLiteral("ZIP file format"));
        QCOMPARE(s.getNameFromMimetype("no/such-type", "a.nosuchsuffix"), QString());
    }

    void icons_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small keeps its size") << QSize(48, 48) << false << QSize(48, 48);
        // The longer side is brought down to 64 and the other follows: 128x64 is halved to 64x32,
        // and 30x90 becomes 30 * 64 / 90 = 21.3, so 21, by 64. The 48x48 icon is not enlarged.
        QTest::newRow("wide fits into 64") << QSize(128, 64) << false << QSize(64, 32);
        QTest::newRow("tall, by URL") << QSize(30, 90) << true << QSize(21, 64);
    }
    void icons() {
        QFETCH(QSize, size);
        QFETCH(bool, asUrl);
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        // The size is part of the name, so no row meets the file of another.
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("icon %1x%2.png").arg(size.width()).arg(size.height()), encoded(img, "PNG"));
        const QString text = LMCScriptsImages::get().loadIconAndConvertToBase64(asUrl ? QUrl::fromLocalFile(path).toString() : path);
        const QImage back = decodedBase64(text);
        QTEST(back.size(), "expected");
        // The middle pixel shows that the picture itself came through, not just an image of the
        // right size.
        QCOMPARE(QColor(back.pixel(back.width() / 2, back.height() / 2)), QColor(Qt::blue));
    }

    void base64Failures() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        const QString broken = lmcWriteTestFile(m_tmp, "broken icon.png", "no picture");
        // Unreadable content and a missing file end the same way, in an empty string, so a caller
        // can test for that alone.
        QCOMPARE(s.loadIconAndConvertToBase64(broken), QString());
        QCOMPARE(s.loadIconAndConvertToBase64(m_tmp.filePath("absent.png")), QString());
        QCOMPARE(s.loadImageAndConvertToBase64(broken, QSize(10, 10)), QString());
    }

    // decoded by the handler at the requested size
    void imageAsBase64() {
        const QString path = lmcWriteTestFile(m_tmp, "wide.png", lmcTestPng(100, 50, Qt::yellow));
        const QImage back = decodedBase64(LMCScriptsImages::get().loadImageAndConvertToBase64(path, QSize(40, 40)));
        // 100x50 fits into 40x40 with a factor of 0.4. The proportions are kept, which gives 40x20
        // and not the full square.
        QCOMPARE(back.size(), QSize(40, 20));
        QCOMPARE(QColor(back.pixel(20, 10)), QColor(Qt::yellow));
    }

    void iconFromTheme_data() {
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QString>("expected");
        // first: 22x22 PNG, 32x32 SVG; second: 32x32 PNG; "tool" only as an SVG in the second
        QTest::newRow("PNG of the first folder") << "prog" << "first/hicolor/22x22/apps/prog.png";
        QTest::newRow("name trimmed") << "  prog\t" << "first/hicolor/22x22/apps/prog.png";
        QTest::newRow("later folder") << "tool" << "second/hicolor/24x24/apps/tool.svg";
        QTest::newRow("none") << "absent" << "";
        QTest::newRow("empty name") << "  " << "";
    }
    void iconFromTheme() {
        QFETCH(QString, binary);
        QFETCH(QString, expected);
        const QString root = m_tmp.filePath("themes");
        const QStringList files = {"first/hicolor/22x22/apps/prog.png", "first/hicolor/32x32/apps/prog.svg",
                                   "second/hicolor/32x32/apps/prog.png", "second/hicolor/24x24/apps/tool.svg",
                                   // a folder of the right name is no icon
                                   "first/hicolor/32x32/apps/tool.png/x"};
        for(const QString &f : files) {
            // The parent folder is created for each entry. For "tool.png/x" this makes "tool.png"
            // itself a folder, the trap that the "later folder" row has to get past.
            QDir().mkpath(QFileInfo(root + "/" + f).absolutePath());
            // The temporary QFile creates an empty file and closes it at the end of the statement.
            // The lookup is about paths, so no content is needed.
            QFile(root + "/" + f).open(QIODevice::WriteOnly);
        }
        const QStringList before = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({root + "/first", root + "/second"});
        const QString found = LMCScriptsImages::get().getIconPathFromTheme(binary);
        // The search paths belong to the whole process. They are restored before the comparison
        // because a failing QCOMPARE leaves the function.
        QIcon::setThemeSearchPaths(before);
        // An expected path gets the prefix "file:" and the root, while an expected miss must stay
        // an entirely empty string.
        QCOMPARE(found, expected.isEmpty() ? QString() : "file:" + root + "/" + expected);
    }

    // The dialog is answered by the test: it shows the proposed name and is accepted
    // or cancelled. A failure says why; a cancel is no failure.
    void extractFrame_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("accept");
        // the proposed name is a link into a folder that does not exist
        QTest::addColumn<bool>("unwritable");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QColor>("colour");
        using F = LMCScriptsImages::FrameSave;
        // The proposed name joins the base name, an underscore and the frame number counted from
        // 0: frame 1 of "anim.x.gif" gives "anim_1". The suffix is png for a frame with alpha and
        // jpg otherwise.
        QTest::newRow("first frame") << lmcTestAnimatedGif() << 0 << true << false << "anim_0.jpg" << int(F::Saved) << QColor(Qt::red);
        QTest::newRow("second frame") << lmcTestAnimatedGif() << 1 << true << false << "anim_1.jpg" << int(F::Saved) << QColor(Qt::blue);
        QTest::newRow("with alpha: PNG") << transparentGif() << 0 << true << false << "anim_0.png" << int(F::Saved) << QColor(Qt::red);
        QTest::newRow("cancelled") << lmcTestAnimatedGif() << 1 << false << false << "anim_1.jpg" << int(F::Cancelled) << QColor();
        QTest::newRow("not written") << lmcTestAnimatedGif() << 1 << true << true << "anim_1.jpg" << int(F::Failed) << QColor();
        // The GIF has frames 0 and 1, so frame 2 fails before a name is proposed. The empty name
        // in this row stands for the dialog that never opens.
        QTest::newRow("past the last frame, no dialog") << lmcTestAnimatedGif() << 2 << true << false << "" << int(F::Failed) << QColor();
    }
    void extractFrame() {
        QFETCH(QByteArray, gif);
        QFETCH(int, frame);
        QFETCH(bool, accept);
        QFETCH(bool, unwritable);
        QFETCH(QString, proposed);
        QFETCH(int, outcome);
        QFETCH(QColor, colour);
        // Each row gets a folder of its own, since the number of files in it is compared at the
        // end.
        QTemporaryDir dir;
        // the base name ends at the first dot
        const QString path = lmcWriteTestFile(dir, "anim.x.gif", gif);
        // Opening a link whose target folder is missing fails whatever rights the user has. A
        // write-protected folder would not stop a test run as root.
        if(unwritable)
            QVERIFY(QFile::link(dir.filePath("gone/x.jpg"), dir.filePath(proposed)));

        QString shown;
        QTimer answer;
        answer.setInterval(20);
        // saveFrame() does not return while its dialog is open, so the answer must come from the
        // dialog's event loop. The timer looks every 20 ms for a modal file dialog and does
        // nothing until there is one.
        connect(&answer, &QTimer::timeout, this, [&]() {
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if(dlg == nullptr)
                return;
            // Stopped before answering, so that no later tick acts on a dialog that is already
            // closing.
            answer.stop();
            shown = dlg->selectedFiles().value(0);
            // taken as proposed: a name typed in by the test races the dialog's own loading
            if(accept) {
                // accept() is protected in QFileDialog but public in QDialog. The cast makes it
                // callable, and as it is virtual, the file dialog's own version still runs.
                static_cast<QDialog *>(dlg)->accept();
            } else {
                dlg->reject();
            }
        });
        answer.start();
        const LMCScriptsImages::FrameSave result = LMCScriptsImages::get().saveFrame(path, frame);
        // Needed when no dialog appeared: the timer would otherwise still be running.
        answer.stop();

        QCOMPARE(int(result.outcome), outcome);
        // A reason is given exactly when the outcome is Failed; saved and cancelled frames leave
        // it empty.
        QCOMPARE(result.reason.isEmpty(), outcome != LMCScriptsImages::FrameSave::Failed);
        QCOMPARE(QFileInfo(shown).fileName(), proposed);
        if(!shown.isEmpty())
            QCOMPARE(QFileInfo(shown).absolutePath(), QFileInfo(path).absolutePath());
        const bool saved = outcome == LMCScriptsImages::FrameSave::Saved;
        // The GIF is one file and a saved frame the second. The dangling link of the "not written"
        // row is not counted, because QDir lists broken links only with the System filter.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), saved ? 2 : 1);
        if(saved) {
            const QImage back(shown);
            const QColor c = back.pixelColor(0, 0);
            // JPEG does not keep colours exactly, so each channel may be off by up to 15.
            QVERIFY2(qAbs(c.red() - colour.red()) < 16 && qAbs(c.green() - colour.green()) < 16 && qAbs(c.blue() - colour.blue()) < 16,
                     qPrintable(c.name()));
        }
    }
};

// The application object is created before the test object and so outlives it. qExec() returns the
// number of failed tests, which becomes the exit code.
LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    QApplication app(argc, argv);
    TestScriptsImagesCore t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_scriptsimages_core.moc"
