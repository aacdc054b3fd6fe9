/*
 * Runs LMCMetadataWriter::write on real files and then looks at what the file system holds: tags,
 * bytes, owner, mode, inode and folder listing. A test typically notes the state, writes through
 * an edit callback and compares; an unchanged listing proves that no temporary copy stayed behind.
 * Steps that would change the test process for good, such as giving up root for another user or
 * limiting the file size, run in a child process. Cases that need a file of another owner are
 * skipped without root.
 */
#include "other/lmc_metadatawriter.h"

#include "../helpers/lmc_testchild.h"
#include "../helpers/lmc_testfiles.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testmetadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <exiv2/exiv2.hpp>

#include <csignal>
#include <stdexcept>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestMetadataWriter : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // The edit keeps the pointer and not a copy of the text, so the text must live until the write
    // is done. Literals do, and failureHalfway uses a static array for the same reason.
    static LMCMetadataWriter::Edit setArtist(const char *name) {
        return [name](Exiv2::Image &image) { image.exifData()["Exif.Image.Artist"] = std::string(name); };
    }

    // Gives 0 when stat fails. Two names with the same number are the same file, which is how the
    // tests tell writing in place from replacing.
    static ino_t inode(const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }

    // Hidden entries are included, so a leftover copy whose name begins with a dot is found as
    // well.
    static QStringList entries(const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // A photo in a folder of its own, with a second name when linked.
    QString linkedPhoto(const QString &folder, bool linked, QString *other = nullptr) {
        // Failure is reported as an empty path, which callers check before they go on.
        if(!QDir().mkpath(m_tmp.filePath(folder)))
            return QString();
        const QString path = lmcWriteTestFile(m_tmp, folder + "/a.jpg", lmcTestPhoto("JPEG"));
        const QString second = m_tmp.filePath(folder + "/b.jpg");
        // A hard link is a second directory entry for the same inode, so both names share
        // contents, owner and mode.
        if(linked && ::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) != 0)
            return QString();
        if(other != nullptr)
            *other = linked ? second : QString();
        return path;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // readable by others: some writes below run with the rights of nobody
        QVERIFY(QFile::setPermissions(m_tmp.path(), QFile::permissions(m_tmp.path()) | QFile::ExeOther | QFile::ReadOther));
    }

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
        // A relative link counts from the folder it lies in: photos/a.jpg is found beside
        // link.jpg, wherever the test was started.
        QVERIFY(QFile::link(relative ? QStringLiteral("photos/a.jpg") : target, link));

        QVERIFY(LMCMetadataWriter::write(link, setArtist("via link")));
        // Renaming a new file over the link's own name would fail here, as the link would become a
        // plain file and the target would keep the old tags.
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
        // Only root can give a file away. Other users run the test with their own file, which
        // still checks the mode.
        if(::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        const LMCTestMode before = lmcTestMode(path);
        QVERIFY(LMCMetadataWriter::write(path, setArtist("owner")));
        QCOMPARE(lmcTestTags(path).value("Exif.Image.Artist"), "owner");
        QCOMPARE(lmcTestMode(path), before);
    }

    // Every name of the file sees the change; mode, owner and group stay.
    void linksModeAndGroup_data() {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("one name") << false << 0640u << false;
        // The leading 2 is the set-group-id bit, which is easily lost when a file is created anew
        // or changes its group.
        QTest::newRow("one name, set-group-id") << false << 02640u << false;
        QTest::newRow("one name, another owner") << false << 0604u << true;
        QTest::newRow("hard link") << true << 0640u << false;
        QTest::newRow("hard link, another owner") << true << 0604u << true;
    }
    void linksModeAndGroup() {
        QFETCH(bool, linked);
        QFETCH(uint, mode);
        QFETCH(bool, otherOwner);
        if(otherOwner && ::geteuid() != 0)
            QSKIP("only root may give a file away");
        // The row name becomes a folder name: "hard link, another owner" gives
        // links-hard-link-another-owner. Each row thus has a folder to itself, and its listing
        // shows only its own files.
        const QString folder = QStringLiteral("links-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',');
        QString other;
        const QString path = linkedPhoto(folder, linked, &other);
        QVERIFY(!path.isEmpty());
        if(otherOwner)
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        // Comes after chown, because a change of owner can clear the set-id bits.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
        const LMCTestMode before = lmcTestMode(path);
        const ino_t node = inode(path);
        const QStringList names = entries(m_tmp.filePath(folder));

        QVERIFY(LMCMetadataWriter::write(path, setArtist("every name")));
        QCOMPARE(lmcTestTags(path).value("Exif.Image.Artist"), "every name");
        QCOMPARE(lmcTestMode(path), before);
        // Only here must the inode stay. A file with a single name may be replaced by a new one,
        // but replacing one of two names would leave the other with the old contents.
        if(linked) {
            QCOMPARE(inode(path), node);
            QCOMPARE(inode(other), node);
            QCOMPARE(lmcTestBytes(other), lmcTestBytes(path));
        }
        QCOMPARE(entries(m_tmp.filePath(folder)), names);
    }

    // Another user who may write the file through its group writes into it: a new
    // file of theirs would take it away from its owner.
    void groupMemberKeepsOwner() {
        if(::geteuid() != 0)
            QSKIP("needs root to make a file of another user");
        const QString path = linkedPhoto("group", false);
        QVERIFY(!path.isEmpty());
        // Everyone may create and rename files in this folder, so a replacement would be possible;
        // it is up to the writer not to make one.
        QVERIFY(::chmod(QFile::encodeName(m_tmp.filePath("group")).constData(), 0777) == 0);
        QVERIFY(::chown(QFile::encodeName(path).constData(), 0, 65534) == 0);
        // The file belongs to root, and the child gets its write access from the group bits alone.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0664) == 0);
        const LMCTestMode before = lmcTestMode(path);
        const QStringList names = entries(m_tmp.filePath("group"));

        const LMCChildRun run = lmcRunInChild(
            [path]() {
                // The order matters: changing groups needs root, so setuid comes last, and
                // afterwards there is no way back. That is why this happens in a child. The -1
                // keeps a failed change of user apart from a failed write, which gives 0.
                if(::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    return -1;
                return int(LMCMetadataWriter::write(path, setArtist("group member")));
            },
            20000);
        // The value counts only if the child finished, so its state is checked first.
        QVERIFY2(run.state == LMCChildRun::Finished, lmcChildStateName(run.state));
        QCOMPARE(run.value, 1);
        QCOMPARE(lmcTestTags(path).value("Exif.Image.Artist"), "group member");
        QCOMPARE(lmcTestMode(path), before);
        QCOMPARE(entries(m_tmp.filePath("group")), names);
    }

    // A file nobody may write stays as it is, also for root, and says why.
    void readOnlyFile_data() {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("one name") << false << false;
        QTest::newRow("hard link") << true << false;
        QTest::newRow("one name, as another user") << false << true;
    }
    void readOnlyFile() {
        QFETCH(bool, linked);
        QFETCH(bool, asNobody);
        const QString folder = QStringLiteral("readonly-%1-%2").arg(linked).arg(asNobody);
        const QString path = linkedPhoto(folder, linked);
        QVERIFY(!path.isEmpty());
        // the folder may be written: only the file's mode stands in the way
        QVERIFY(::chmod(QFile::encodeName(m_tmp.filePath(folder)).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        const QByteArray content = lmcTestBytes(path);
        const QStringList names = entries(m_tmp.filePath(folder));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to store metadata in .* the file is read-only"));
        bool written = true;
        {
            // The optional makes the change of user depend on the row, and the block ends the
            // object's life before the checks below look at the file.
            std::optional<LMCTestAsNobody> nobody;
            if(asNobody)
                nobody.emplace();
            written = LMCMetadataWriter::write(path, setArtist("not wanted"));
        }
        // The kernel lets root write a file of mode 0444, so in a run as root the refusal has to
        // come from the writer looking at the mode.
        QVERIFY(!written);
        QCOMPARE(lmcTestBytes(path), content);
        QCOMPARE(lmcTestMode(path).mode, 0444u);
        QCOMPARE(entries(m_tmp.filePath(folder)), names);
    }

    // The disk refuses the new contents halfway: the file and its other names keep
    // the old contents, and no copy is left. Runs in a child, whose file size limit
    // lets the old contents through but not the new, longer ones.
    void failureHalfway_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("one name") << false;
        QTest::newRow("hard link") << true;
    }
    void failureHalfway() {
        QFETCH(bool, linked);
        const QString folder = QStringLiteral("halfway-%1").arg(linked);
        QString other;
        const QString path = linkedPhoto(folder, linked, &other);
        QVERIFY(!path.isEmpty());
        const QByteArray content = lmcTestBytes(path);
        const ino_t node = inode(path);
        const QStringList names = entries(m_tmp.filePath(folder));

        // Far longer than the 16 bytes of room left above the old size, and static because
        // setArtist keeps only the pointer.
        static const QByteArray longer(400, 'x');
        const LMCChildRun run = lmcRunInChild(
            [&]() {
                ::signal(SIGXFSZ, SIG_IGN);
                // SIGXFSZ would end the process by default; ignored, it lets the write that
                // crosses the limit fail with an error the writer can handle. If the photo had
                // 1000 bytes, the limit would be 1016, while the new tag alone needs 400 more.
                // Writing back the 1000 old bytes still works.
                const struct rlimit limit{rlim_t(content.size() + 16), rlim_t(content.size() + 16)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return int(LMCMetadataWriter::write(path, setArtist(longer.constData())));
            },
            20000);
        QVERIFY2(run.state == LMCChildRun::Finished, lmcChildStateName(run.state));
        // 0 is the false that write returned. Dying from the signal would have shown in the state
        // above.
        QCOMPARE(run.value, 0);
        QCOMPARE(lmcTestBytes(path), content);
        // The inode stays even for a file with one name, since a replacement that could not be
        // completed must not take its place.
        QCOMPARE(inode(path), node);
        if(linked)
            QCOMPARE(lmcTestBytes(other), content);
        QCOMPARE(entries(m_tmp.filePath(folder)), names);
    }

    // Whatever goes wrong, the file stays byte for byte and no copy is left.
    void failureLeavesFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("throws");
        // The only row whose content can be read as an image, and so the only one in which the
        // edit is reached.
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
        // All rows share this folder, so the list also holds the files of earlier rows.
        const QStringList entries = QDir(m_tmp.filePath("fail")).entryList(QDir::AllEntries | QDir::Hidden);
        bool called = false;
        const bool ok = LMCMetadataWriter::write(path, [&called, throws](Exiv2::Image &image) {
            called = true;
            // The tag is changed before the exception, so a half-made edit exists and has to be
            // dropped.
            image.exifData()["Exif.Image.Artist"] = std::string("half done");
            if(throws)
                throw std::runtime_error("given up");
        });
        QVERIFY(!ok);
        // For unreadable content the write must fail before the edit runs, so called is true just
        // in the row that throws.
        QCOMPARE(called, throws);
        QCOMPARE(lmcTestBytes(path), content);
        QCOMPARE(QDir(m_tmp.filePath("fail")).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }

    void missingFile() {
        QVERIFY(!LMCMetadataWriter::write(m_tmp.filePath("nowhere.jpg"), setArtist("nobody")));
        // A failed write must not create the file it was asked to change.
        QVERIFY(!QFile::exists(m_tmp.filePath("nowhere.jpg")));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestMetadataWriter)

#include "tst_metadatawriter.moc"
