/*
 * Builds a throwaway extension folder for each data row, signs its file list, alters either the
 * list or the folder, and checks both the verdict and the logged message of
 * verifyExtensionWithKeys. The alteration travels as a string in the change column: verify_data
 * names it and verify acts on it, so the two must be kept in step. Both key pairs are made once in
 * initTestCase and shared by the tests after it. The last test puts a folder through
 * verifyExtension as well, which is handed no key.
 */
#include "extensions/lmc_extensionlimits.h"
#include "extensions/lmc_extensionshandler.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"

#include <QtTest>

#include <sys/stat.h>

// The signed file list against keys made here: every file below the folder must be
// listed with its digest, and nothing but files and folders may be there.
class TestExtensionVerify : public QObject {
    Q_OBJECT

    LMCTestKey key;
    // Signs in place of key for the "another key" row while the verifier is still given key's
    // public half, so the signature is well formed but cannot match.
    LMCTestKey otherKey;

private Q_SLOTS:

    void initTestCase() {
        key = lmcTestMakeKey();
        otherKey = lmcTestMakeKey();
        QVERIFY(key.key && otherKey.key);
    }

    void verify_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        // An empty change matches no branch in verify, so this row shows that the untouched folder
        // passes and that the other rows fail through their change alone.
        QTest::newRow("signed") << "" << true << "- verification passed.";
        QTest::newRow("a changed byte") << "changeByte" << false << "- Invalid hash for file: \"qml/Sample.qml\"";
        QTest::newRow("unlisted qml") << "add:qml/Extra.qml" << false << "- File not listed in manifest: \"qml/Extra.qml\"";
        QTest::newRow("unlisted library") << "add:libsample.so" << false << "- File not listed in manifest: \"libsample.so\"";
        QTest::newRow("unlisted qmldir") << "add:qml/qmldir" << false << "- File not listed in manifest: \"qml/qmldir\"";
        QTest::newRow("unlisted hidden file") << "add:.hidden/run.sh" << false << "- File not listed in manifest: \".hidden/run.sh\"";
        // The message stops before the file name because the altered digest belongs to whichever
        // file lmcTestFileList puts first.
        QTest::newRow("upper-case digest") << "upper" << false << "- Invalid hash for file:";
        QTest::newRow("a:b:c") << "colons" << false << "- Invalid line in manifest found: \"a:b:c\"";
        // Three files are present and listed; the extra line for qml/Gone.qml raises the expected
        // count to four.
        QTest::newRow("listed, missing") << "missing" << false << "- some expected files were not found, found 3 of 4 files";
        QTest::newRow("no signature") << "nosig" << false << "- unable to read verification.txt.sig";
        QTest::newRow("another key") << "otherkey" << false << "- signature verification failed!";
        QTest::newRow("CRLF lines") << "crlf" << true << "- verification passed.";
        QTest::newRow("a symlink") << "symlink" << false << "- Not a regular file:";
        QTest::newRow("two link loops") << "loops" << false << "- Not a regular file:";
        // Opening a fifo for reading blocks until a writer turns up, and none does here, so the
        // entry has to be refused by its type.
        QTest::newRow("a fifo") << "fifo" << false << "- Not a regular file: \"pipe\"";
        // a byte over a cap is refused from the size, before anything is read
        QTest::newRow("file list over its cap") << "biglist" << false << "- verification.txt refused:";
        QTest::newRow("signature over its cap") << "bigsig" << false << "- verification.txt.sig refused:";
        QTest::newRow("a file over its cap") << "bigfile" << false
                                             << QStringLiteral("- file refused: \"qml/Big.qml\" \"too large: %1 bytes").arg(LMCExtensionLimits::file + 1);
    }

    void verify() {
        QFETCH(QString, change);
        QFETCH(bool, passes);
        QFETCH(QString, message);

        QTemporaryDir tmp;
        const QString dir = lmcTestExtension(tmp.path(), QStringLiteral("Sample"), lmcTestManifest(),
                                             {{QStringLiteral("qml/Sample.qml"), "Item {}\n"}, {QStringLiteral("lang/Sample_de.qm"), "\x3c\xb8"}});
        QByteArray list = lmcTestFileList(dir);
        const LMCTestKey *signer = &key;
        // Changes to the list are made before signing, so the signature covers them and the
        // failure must come from parsing or comparing the list. Changes to the folder come after
        // signing, so the list knows nothing of them.
        if(change == QLatin1String("upper"))
            list.replace(list.indexOf(':') + 1, 64, list.mid(list.indexOf(':') + 1, 64).toUpper());
        else if(change == QLatin1String("colons"))
            list += "a:b:c\n";
        else if(change == QLatin1String("missing"))
            list += "qml/Gone.qml:" + QByteArray(64, 'a') + '\n';
        else if(change == QLatin1String("crlf"))
            list.replace("\n", "\r\n");
        else if(change == QLatin1String("otherkey"))
            signer = &otherKey;
        else if(change == QLatin1String("bigfile"))
            list += "qml/Big.qml:" + QByteArray(64, 'a') + '\n';
        lmcTestSignFolder(dir, *signer, list);

        // The replacement has the same eight bytes in length and differs in the last one, so a
        // comparison of sizes would miss it and the digest has to catch it.
        if(change == QLatin1String("changeByte"))
            lmcTestWrite(dir + QStringLiteral("/qml/Sample.qml"), "Item {}\r");
        else if(change.startsWith(QLatin1String("add:")))
            lmcTestWrite(dir + QStringLiteral("/") + change.mid(4), "x");
        else if(change == QLatin1String("nosig"))
            QFile::remove(dir + QStringLiteral("/verification.txt.sig"));
        else if(change == QLatin1String("symlink"))
            QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), dir + QStringLiteral("/qml/passwd.qml")));
        else if(change == QLatin1String("loops")) {
            // Together the links let a walk that follows them re-enter the folder along two
            // branches at each level, so its work would multiply with depth; the time limit at the
            // end of the test guards against that.
            QVERIFY(QFile::link(dir + QStringLiteral("/qml"), dir + QStringLiteral("/qml/down")));
            QVERIFY(QFile::link(dir, dir + QStringLiteral("/lang/up")));
        } else if(change == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe")).constData(), 0600), 0);
        else if(change == QLatin1String("biglist"))
            QVERIFY(QFile::resize(dir + QStringLiteral("/verification.txt"), LMCExtensionLimits::fileList + 1));
        else if(change == QLatin1String("bigsig"))
            QVERIFY(QFile::resize(dir + QStringLiteral("/verification.txt.sig"), LMCExtensionLimits::signature + 1));
        else if(change == QLatin1String("bigfile")) {
            QVERIFY(lmcTestWrite(dir + QStringLiteral("/qml/Big.qml"), "Item {}\n"));
            // Growing the file with resize avoids writing the content out. Its list line carries a
            // dummy digest, so the file counts as listed and the size is what gets reported.
            QVERIFY(QFile::resize(dir + QStringLiteral("/qml/Big.qml"), LMCExtensionLimits::file + 1));
        }

        // The text is escaped and matched anywhere in the message, so a row may give just a part
        // of it. Qt Test fails the row if no such message arrives, which ties the verdict to its
        // expected reason.
        QTest::ignoreMessage(passes ? QtDebugMsg : QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
        QElapsedTimer t;
        t.start();
        QCOMPARE(LMCExtensionsHandler::verifyExtensionWithKeys(dir, QStringLiteral("Sample"), {key.publicPem}), passes);
        QVERIFY(t.elapsed() < 5000);
    }

    // The program's own key is an RSA key of 4096 bits, and the only one it checks.
    void compiledInKey() {
        QFile f(QStringLiteral(":/extensions.key"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pem = f.readAll();
        // The BIO reads straight from pem's memory without copying it, so pem must outlive the
        // BIO.
        BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        EVP_PKEY *k = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        QVERIFY(k != nullptr);
        QCOMPARE(EVP_PKEY_get_bits(k), 4096);
        EVP_PKEY_free(k);

        // a folder signed with a test key does not pass the program's check
        QTemporaryDir tmp;
        const QString dir = lmcTestExtension(tmp.path(), QStringLiteral("Sample"), lmcTestManifest());
        lmcTestSignFolder(dir, key);
        // Passing with the test key first shows that the folder itself is in order, so the refusal
        // on the next line comes down to the key.
        QVERIFY(LMCExtensionsHandler::verifyExtensionWithKeys(dir, QStringLiteral("Sample"), {key.publicPem}));
        QVERIFY(!LMCExtensionsHandler::get().verifyExtension(dir, QStringLiteral("Sample")));
    }
};

LUMENTO_TEST_MAIN(TestExtensionVerify)
#include "tst_extensionverify.moc"
