#include "other/lmc_metadatawriter.h"

#include "../helpers/lmc_testfiles.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testmetadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include <stdexcept>

#include <unistd.h>

class TestMetadataWriter : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static LMCMetadataWriter::Edit setArtist(const char *name) {
        return [name](Exiv2::Image &image) { image.exifData()["Exif.Image.Artist"] = std::string(name); };
    }

private Q_SLOTS:

    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    // A link stays a link, relative or absolute; its target gets the change.
    void symbolicLink_data() {
        QTest::addColumn<bool>("relative");
        QTest::newRow("relative") << true;
        QTest::newRow("absolute") << false;
    }
    void symbolicLink() {
        QFETCH(bool, relative);
        const QString folder = m_tmp.filePath(relative ? "rel" : "abs");
        QVERIFY(QDir().mkpath(folder + "/photos"));
        const QString target = folder + "/photos/a.jpg";
        QVERIFY(lmcWriteTestFile(m_tmp, QDir(m_tmp.path()).relativeFilePath(target), lmcTestPhoto("JPEG")) == target);
        const QString link = folder + "/link.jpg";
        QVERIFY(QFile::link(relative ? QStringLiteral("photos/a.jpg") : target, link));

        QVERIFY(LMCMetadataWriter::write(link, setArtist("via link")));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(lmcTestTags(target).value("Exif.Image.Artist"), "via link");
        // nothing but the photo and the link: no copy is left
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), (QStringList{"link.jpg", "photos"}));
        QCOMPARE(QDir(folder + "/photos").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"a.jpg"});
    }

    // The replacement belongs to whom the file belonged and has its mode.
    void ownerAndMode() {
        const QString path = lmcWriteTestFile(m_tmp, "owned.jpg", lmcTestPhoto("JPEG"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        if(::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        const LMCTestMode before = lmcTestMode(path);
        QVERIFY(LMCMetadataWriter::write(path, setArtist("owner")));
        QCOMPARE(lmcTestTags(path).value("Exif.Image.Artist"), "owner");
        QCOMPARE(lmcTestMode(path), before);
    }

    // Whatever goes wrong, the file stays byte for byte and no copy is left.
    void failureLeavesFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("throws");
        QTest::newRow("edit gives up") << lmcTestPhoto("JPEG") << true;
        QTest::newRow("no image") << QByteArray("just text, no image at all") << false;
        QTest::newRow("cut-off jpeg") << lmcTestPhoto("JPEG").left(40) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void failureLeavesFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, throws);
        QVERIFY(QDir().mkpath(m_tmp.filePath("fail")));
        const QString path = lmcWriteTestFile(m_tmp, "fail/" + QString::fromLatin1(QTest::currentDataTag()) + ".jpg", content);
        const QStringList entries = QDir(m_tmp.filePath("fail")).entryList(QDir::AllEntries | QDir::Hidden);
        bool called = false;
        const bool ok = LMCMetadataWriter::write(path, [&called, throws](Exiv2::Image &image) {
            called = true;
            image.exifData()["Exif.Image.Artist"] = std::string("half done");
            if(throws)
                throw std::runtime_error("given up");
        });
        QVERIFY(!ok);
        QCOMPARE(called, throws);
        QCOMPARE(lmcTestBytes(path), content);
        QCOMPARE(QDir(m_tmp.filePath("fail")).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }

    void missingFile() {
        QVERIFY(!LMCMetadataWriter::write(m_tmp.filePath("nowhere.jpg"), setArtist("nobody")));
        QVERIFY(!QFile::exists(m_tmp.filePath("nowhere.jpg")));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestMetadataWriter)

#include "tst_metadatawriter.moc"
