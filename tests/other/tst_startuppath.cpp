/*
 * Checks the sentence LMCStartupPath::problem returns for a path, where an empty string means that
 * the path can be shown. initTestCase builds the data folder, the settings and a tree of sample
 * files once, and the slots after it share them. A slot that changes a shared setting therefore
 * has to put it back. Names that are not valid UTF-8 are created and removed through system calls
 * on bytes, since a QString cannot carry them.
 */
#include "other/lmc_startuppath.h"

#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testmetadata.h"
#include "../helpers/lmc_testmirror.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// What a path named on the command line is said to lack, with the formats as a fresh
// data folder has them (documents off).
class TestStartupPath : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // The samples stay apart from the data folder and the settings database, which lie beside
    // "files". path("") gives the folder with a trailing slash, ready for a byte name to be
    // appended.
    QString path(const QString &rel) const { return m_tmp.filePath("files/" + rel); }

    // QVERIFY in a helper returns from the helper alone: the test is marked as failed, but the
    // calling slot goes on.
    void write(const QString &rel, const QByteArray &data) {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    void png(const QString &rel) {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The format is named because a suffix such as "unknownsuffix" would not tell QImage what
        // to write.
        QVERIFY(img.save(path(rel), "PNG"));
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before LMCConfigFiles is first asked for below, so that the variable is in place for
        // whatever reads it from then on.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
        LMCImageLibraries::ensureInitialised();
        LMCImageHandler::get();

        png("photo.png");
        // an image by its content, under a name no format claims
        png("photo.unknownsuffix");
        write("notes.txt", "just words\n");
        {
            // The painter is declared after the writer and so destroyed before it; the end of the
            // block completes the document on disk.
            QPdfWriter pdf(path("doc.pdf"));
            QPainter p(&pdf);
            p.drawText(100, 100, "page");
        }
        QDir().mkpath(path("empty"));
        write("words/a.txt", "words\n");
        png("pics/a.png");
        // a sub-folder's images are not the folder's
        png("nested/inner/a.png");
        // Opening a pipe for reading blocks until somebody writes, so a check that simply opened
        // it would hang here.
        QVERIFY(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0);

        // names that are not valid UTF-8, as a shell hands them over
        const QByteArray files = QFile::encodeName(path(""));
        // The byte 0xff never occurs in UTF-8. A hex escape swallows every hex digit after it, so
        // the character following it in these literals must not be one; "/" and "." end it.
        QVERIFY(::mkdir((files + "dir\xff").constData(), 0700) == 0);
        for(const QByteArray &name : {files + "bad\xff\xfe.png", files + "dir\xff/photo.png"}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0);
            QFile f;
            // AutoCloseHandle hands the descriptor over to f, which closes it at the end of each
            // pass.
            QVERIFY(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QVERIFY(img.save(&f, "PNG"));
        }
    }

    // Qt's own removal does not see them
    void cleanupTestCase() {
        // The files go first, because rmdir removes only an empty folder.
        const QByteArray files = QFile::encodeName(path(""));
        ::unlink((files + "bad\xff\xfe.png").constData());
        ::unlink((files + "dir\xff/photo.png").constData());
        ::rmdir((files + "dir\xff").constData());
    }

    void problem_data() {
        QTest::addColumn<QString>("rel");
        // An empty text stands for no problem; in the others %1 is replaced by the full path, not
        // by the relative one in the first column.
        QTest::addColumn<QString>("expected");

        QTest::newRow("image") << "photo.png" << "";
        QTest::newRow("image by content") << "photo.unknownsuffix" << "";
        QTest::newRow("folder with an image") << "pics" << "";
        QTest::newRow("missing file") << "gone.jpg" << "The file %1 does not exist";
        QTest::newRow("inside a missing folder") << "gone/photo.jpg" << "The file %1 does not exist";
        QTest::newRow("format switched off") << "doc.pdf" << "The format of the file %1 (PDF: Adobe Portable Document Format) is switched off in the settings";
        QTest::newRow("no format reads it") << "notes.txt" << "The file %1 is not of a format that can be shown";
        QTest::newRow("empty folder") << "empty" << "The folder %1 holds no files that can be shown";
        QTest::newRow("folder without images") << "words" << "The folder %1 holds no files that can be shown";
        QTest::newRow("images only in a sub-folder") << "nested" << "The folder %1 holds no files that can be shown";
        QTest::newRow("not a file") << "pipe" << "%1 is not a file";
    }
    void problem() {
        QFETCH(QString, rel);
        QFETCH(QString, expected);
        const QString p = path(rel);
        // For "gone.jpg" the expected text is "The file <folder>/files/gone.jpg does not exist".
        QCOMPARE(LMCStartupPath::problem(p), expected.isEmpty() ? QString() : expected.arg(p));
        if(expected.isEmpty())
            return;
        // and in the user's language
        QTranslator french;
        QVERIFY(french.load(":/lang/lumento_fr_FR.qm"));
        QCoreApplication::installTranslator(&french);
        // Stored so that the translator is removed before a failing check can return and leave
        // later slots with French texts.
        const QString said = LMCStartupPath::problem(p);
        QCoreApplication::removeTranslator(&french);
        // A sentence missing from the translation would come back in English and fail here; one
        // that lost its %1 would lack the path.
        QVERIFY2(said != expected.arg(p) && said.contains(p), qPrintable(said));
    }

    // The path as Qt decodes it names no file: said so, naming the part that is not
    // valid UTF-8, not taken for a missing file.
    void nameNotUtf8_data() {
        QTest::addColumn<QByteArray>("rel");
        // The part the message has to name: for a valid file name inside a badly named folder it
        // ends at the folder.
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("file") << QByteArray("bad\xff\xfe.png") << QByteArray("bad\xff\xfe.png");
        QTest::newRow("file in a folder") << QByteArray("dir\xff/photo.png") << QByteArray("dir\xff");
    }
    void nameNotUtf8() {
        QFETCH(QByteArray, rel);
        QFETCH(QByteArray, named);
        // Decoding replaces the invalid bytes, so p no longer leads to the file on disk. The
        // expected name is decoded the same way to match.
        const QString p = QFile::decodeName(QFile::encodeName(path("")) + rel);
        const QString n = QFile::decodeName(QFile::encodeName(path("")) + named);
        QCOMPARE(LMCStartupPath::problem(p), "The name " + n + " is not valid UTF-8: the file cannot be opened");
    }

    // Root reads everything; checked as "nobody" would, the file is refused like a
    // user's own file without permission.
    void unreadableFile() {
        // the way there is open to anyone
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
        // QTemporaryDir gives access to its owner alone; another user needs the execute permission
        // on each folder on the way to reach the file at all.
        QVERIFY(QFile::setPermissions(m_tmp.path(), open));
        QVERIFY(QFile::setPermissions(path(""), open));
        png("locked.png");
        QVERIFY(QFile::setPermissions(path("locked.png"), QFileDevice::WriteOwner));
        {
            // Confined to the block, so that the permissions are changed again only after this
            // object is gone.
            const LMCTestAsNobody nobody;
            QCOMPARE(LMCStartupPath::problem(path("locked.png")), "No permission to read the file " + path("locked.png"));
        }
        // The same file with read permission for others is accepted, which shows that the refusal
        // came from its mode and not from the folders above it.
        QVERIFY(QFile::setPermissions(path("locked.png"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        {
            const LMCTestAsNobody nobody;
            QCOMPARE(LMCStartupPath::problem(path("locked.png")), QString());
        }
    }

    // switched on, the same document is fine
    void formatSwitchedOn() {
        const int pdf = LMCImageHandler::get().getFormatOfFile(path("doc.pdf"));
        // A negative number means that no format was found, and must not reach setAllEnabled.
        QVERIFY(pdf >= 0);
        LMCImageHandler::get().setAllEnabled(pdf, true);
        QCOMPARE(LMCStartupPath::problem(path("doc.pdf")), QString());
        // The handler is shared by all slots, and problem() expects PDF to be switched off.
        LMCImageHandler::get().setAllEnabled(pdf, false);
    }
};

LUMENTO_TEST_MAIN(TestStartupPath)
#include "tst_startuppath.moc"
