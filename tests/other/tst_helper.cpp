/*
 * Checks the helper functions for container paths, joined sets and packing or unpacking archives.
 * Sound archives come from zipDirectory itself and go through unzipDirectory and back to disk;
 * hostile or damaged ones are built with writeTar or by cutting and overwriting bytes. A false
 * result does not mean that nothing was done, so the failure tests also look at which files
 * landed. The slots share one temporary folder and work under different names in it.
 */
#include "other/lmc_helper.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testrerun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <unistd.h>

class TestHelper : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static void writeFile(const QString &path, const QByteArray &data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // A tar written by hand, so that it can hold what our own packer never writes.
    struct Entry {
        // Goes into the archive as given, so it may hold ".." or an absolute path.
        QByteArray name;
        QByteArray data;
        int type;
        // Target of a symbolic link; ignored for regular files.
        QByteArray link;
    };
    // Writes the entries in the order given, which matters to tests where a later entry depends on
    // an earlier one, such as a file below a link.
    static void writeTar(const QString &path, const QList<Entry> &entries) {
        struct archive *a = archive_write_new();
        // This format adds extended headers just where an entry needs them, so a short name takes
        // a single 512-byte header. The byte offsets in the damage tests count on that.
        archive_write_set_format_pax_restricted(a);
        QCOMPARE(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
        for(const Entry &e : entries) {
            struct archive_entry *entry = archive_entry_new();
            archive_entry_set_pathname(entry, e.name.constData());
            archive_entry_set_filetype(entry, e.type);
            archive_entry_set_perm(entry, 0644);
            if(e.type == AE_IFLNK)
                archive_entry_set_symlink(entry, e.link.constData());
            // The size must be known before the header is written, since the reader uses it to
            // find the next entry. A link has no data, hence 0.
            archive_entry_set_size(entry, e.type == AE_IFREG ? e.data.size() : 0);
            archive_write_header(a, entry);
            if(e.type == AE_IFREG)
                archive_write_data(a, e.data.constData(), e.data.size());
            archive_entry_free(entry);
        }
        // Closing writes the end of the archive and flushes what is still buffered.
        archive_write_close(a);
        archive_write_free(a);
    }

private Q_SLOTS:

    void containerPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("container");
        QTest::newRow("plain") << "/a/b.jpg" << "/a/b.jpg" << "/a/b.jpg" << "/a/b.jpg";
        QTest::newRow("member") << "sub/p1.jpg::ARC::/c.cbz" << "/c.cbz" << "sub/p1.jpg::ARC::/c.cbz" << "/c.cbz";
        QTest::newRow("page") << "2::PDF::/d/x.pdf" << "2::PDF::/d/x.pdf" << "/d/x.pdf" << "/d/x.pdf";
        QTest::newRow("empty page part") << "::PDF::/d/x.pdf" << "::PDF::/d/x.pdf" << "/d/x.pdf" << "/d/x.pdf";
        // The cut is made at the first separator and not repeated, so the archive is "b::ARC::c"
        // and not "c".
        QTest::newRow("two separators") << "a::ARC::b::ARC::c" << "b::ARC::c" << "a::ARC::b::ARC::c" << "b::ARC::c";
        // The archive function cuts behind ::ARC:: and leaves "3::PDF::/x.pdf"; the PDF function
        // cuts behind ::PDF:: and leaves "/x.pdf". The container comes out as the file on disk,
        // with both parts gone.
        QTest::newRow("ARC before PDF") << "m::ARC::3::PDF::/x.pdf" << "3::PDF::/x.pdf" << "/x.pdf" << "/x.pdf";
        // Separators are matched by exact case, so this path counts as a plain file and comes back
        // whole.
        QTest::newRow("other letter case") << "2::pdf::/d/x.pdf" << "2::pdf::/d/x.pdf" << "2::pdf::/d/x.pdf" << "2::pdf::/d/x.pdf";
    }
    void containerPaths() {
        QFETCH(QString, path);
        QFETCH(QString, archive);
        QFETCH(QString, pdf);
        QFETCH(QString, container);
        QCOMPARE(LMCHelper::getArchiveFileFromPath(path), archive);
        QCOMPARE(LMCHelper::getPDFFileFromPath(path), pdf);
        QCOMPARE(LMCHelper::getContainerFileFromPath(path), container);
    }

    void joins() {
        QCOMPARE(LMCHelper::joinIntSet({}, "\n"), QString());
        QCOMPARE(LMCHelper::joinIntSet({-13245}, "\n"), QString("-13245"));
        // A set has no fixed order, so the joined text is split and sorted before it is compared.
        QStringList parts = LMCHelper::joinIntSet({1, 22, 333}, "\n").split('\n');
        parts.sort();
        QCOMPARE(parts, QStringList({"1", "22", "333"}));
        // The separator stands between the elements and not before the first: the result is "png
        // *.jpg" or "jpg *.png".
        QStringList s = LMCHelper::joinStringSet({"png", "jpg"}, " *.").split(" *.");
        s.sort();
        QCOMPARE(s, QStringList({"jpg", "png"}));
        QCOMPARE(LMCHelper::joinStringSet({}, " *."), QString());
    }

    void zipRoundTrip() {
        const QString src = m_tmp.filePath("zip/src");
        writeFile(src + "/qt", "13245\n44444");
        writeFile(src + "/sub/video", "");
        QByteArray big(200000, 'x');
        // A single odd byte among equal ones shows whether the data came back at the right offset,
        // not just at the right length.
        big[12345] = 'y';
        writeFile(src + "/big", big);
        QDir().mkpath(src + "/emptydir");

        const QString arc = m_tmp.filePath("zip/out.tar.gz");
        QVERIFY(LMCHelper::zipDirectory(src, arc));

        const QString dst = m_tmp.filePath("zip/dst");
        // Longer than the 11 bytes that replace it, so an old tail would remain if the file were
        // not truncated.
        writeFile(dst + "/qt", "old content that is longer");
        QVERIFY(LMCHelper::unzipDirectory(arc, dst));

        auto read = [](const QString &p) { QFile f(p); f.open(QIODevice::ReadOnly); return f.readAll(); };
        QCOMPARE(read(dst + "/qt"), QByteArray("13245\n44444"));
        QVERIFY(QFile::exists(dst + "/sub/video"));
        QCOMPARE(read(dst + "/sub/video"), QByteArray());
        QCOMPARE(read(dst + "/big"), big);
        // folders get no entry of their own
        QVERIFY(!QFileInfo::exists(dst + "/emptydir"));
    }

    void zipMissingFolderAndOpenFailures() {
        const QString arc = m_tmp.filePath("empty.tar.gz");
        QVERIFY(!LMCHelper::zipDirectory(m_tmp.filePath("does-not-exist"), arc));
        // A missing source must not leave an empty archive that looks like a good one.
        QVERIFY(!QFileInfo::exists(arc));
        QVERIFY(QDir().mkpath(m_tmp.filePath("emptysrc")));
        // An existing folder without files is no failure: it gives an archive that unpacks to
        // nothing.
        QVERIFY(LMCHelper::zipDirectory(m_tmp.filePath("emptysrc"), arc));
        QVERIFY(LMCHelper::unzipDirectory(arc, m_tmp.filePath("emptyout")));
        QVERIFY(QDir(m_tmp.filePath("emptyout")).isEmpty());

        // The folder for the archive is not created on the way, so this fails.
        QVERIFY(!LMCHelper::zipDirectory(m_tmp.path(), m_tmp.filePath("no/such/folder/x.tar.gz")));
        QVERIFY(!LMCHelper::unzipDirectory(m_tmp.filePath("missing.tar.gz"), m_tmp.filePath("x")));
    }

    // Entries must land inside the target folder and nowhere else.
    void unzipConfinesEntries() {
        const QString base = m_tmp.filePath("confine");
        const QString target = base + "/target";
        QDir().mkpath(target);
        const QString outside = base + "/outside";
        QDir().mkpath(outside);

        const QString arc = base + "/evil.tar";
        // Between two harmless entries at the ends stand the ways out: climbing with "..", the
        // same behind a folder name, an absolute path, and a link followed by a file meant to pass
        // through it. From the target, sub/../../escaped2 would end up as escaped2 in base. The
        // last entry shows that a refusal does not stop the rest.
        writeTar(arc, {
            {"good", "fine", AE_IFREG, {}},
            {"../escaped", "bad", AE_IFREG, {}},
            {"sub/../../escaped2", "bad", AE_IFREG, {}},
            {QFile::encodeName(outside + "/absolute"), "bad", AE_IFREG, {}},
            {"link", {}, AE_IFLNK, QFile::encodeName(outside)},
            {"link/through", "bad", AE_IFREG, {}},
            {"sub/inner", "fine too", AE_IFREG, {}},
        });

        // refused entries make the answer false; the confined ones still land
        QVERIFY(!LMCHelper::unzipDirectory(arc, target));

        QVERIFY(QFile::exists(target + "/good"));
        QVERIFY(QFile::exists(target + "/sub/inner"));
        QVERIFY(!QFileInfo::exists(base + "/escaped"));
        QVERIFY(!QFileInfo::exists(base + "/escaped2"));
        // What must not exist is a symbolic link; a real folder of that name, made for
        // link/through, would be harmless.
        QVERIFY(!QFileInfo(target + "/link").isSymLink());
        QVERIFY2(QDir(outside).isEmpty(), "nothing may be written outside the target folder");
    }

    // A link that already sits in the target folder must not redirect a write either.
    void unzipDoesNotFollowExistingLinks() {
        const QString base = m_tmp.filePath("planted");
        const QString target = base + "/target";
        const QString outside = base + "/outside";
        QDir().mkpath(target);
        QDir().mkpath(outside);
        writeFile(outside + "/victim", "keep");
        // The archive's entry has the same name as this link, so opening target/qt for writing in
        // the plain way would overwrite victim.
        QVERIFY(QFile::link(outside + "/victim", target + "/qt"));

        const QString arc = base + "/a.tar";
        writeTar(arc, {{"qt", "overwritten", AE_IFREG, {}}});
        QVERIFY(!LMCHelper::unzipDirectory(arc, target));

        QFile f(outside + "/victim");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
    }

    void unzipDamagedTail() {
        const QString base = m_tmp.filePath("damaged");
        QDir().mkpath(base);
        const QString arc = base + "/a.tar";
        writeTar(arc, {{"first", QByteArray(3000, 'a'), AE_IFREG, {}}, {"second", QByteArray(50000, 'b'), AE_IFREG, {}}});
        QFile f(arc);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first entry takes a 512-byte header and 3000 bytes padded to 3072, the second header
        // ends at 4096, and its data starts there. Cutting at 24608 leaves 20512 of the second
        // entry's 50000 bytes, so the first is whole and the second breaks off in its data.
        f.resize(4096 + 512 + 20000);
        f.close();
        QVERIFY(!LMCHelper::unzipDirectory(arc, base + "/out"));
        QCOMPARE(QFileInfo(base + "/out/first").size(), 3000);
        // the cut entry leaves no half file behind
        QVERIFY(!QFileInfo::exists(base + "/out/second"));
    }

    // Failures that only show when the archive is written out, or in one entry.
    void zipReportsFailures_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("payload");
        QTest::addColumn<bool>("unreadable");
        // a small archive stays in libarchive's buffers until it is closed
        QTest::newRow("disk full at close") << "/dev/full" << 10 << false;
        // Three million bytes do not fit in the buffers, so the error turns up during writing and
        // not at the close.
        QTest::newRow("disk full while writing") << "/dev/full" << 3000000 << false;
        QTest::newRow("target is a folder") << "" << 10 << false;
        QTest::newRow("unreadable file") << "out.tar.gz" << 10 << true;
    }
    void zipReportsFailures() {
        QFETCH(QString, target);
        QFETCH(int, payload);
        QFETCH(bool, unreadable);
        if(target.startsWith("/dev/") && !QFileInfo(target).exists())
            QSKIP("no such device here");
        // File permissions do not keep root from reading, so this row needs an ordinary user.
        if(unreadable)
            LMC_RUN_AS_USER();

        const QString base = m_tmp.filePath(QString("zipfail/%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        QByteArray data(payload, '\0');
        // incompressible, so that the compressed stream reaches the device early
        QRandomGenerator rng(7);
        // The fixed seed gives the same bytes in each run.
        for(char &c : data)
            c = char(rng.bounded(256));
        writeFile(base + "/src/a", data);
        writeFile(base + "/src/b", "second");
        if(unreadable)
            QVERIFY(QFile::setPermissions(base + "/src/a", QFileDevice::Permissions()));
        // Settles where the archive goes: an empty target becomes an existing folder, which cannot
        // be opened as a file, a relative name is placed under base, and /dev/full stays as it is.
        if(target.isEmpty())
            QVERIFY(QDir().mkpath(target = base + "/folder"));
        else if(!target.startsWith('/'))
            target = base + "/" + target;

        // False in each row, including the one where a usable archive was written but one file is
        // missing from it.
        QVERIFY(!LMCHelper::zipDirectory(base + "/src", target));
        if(unreadable) {
            // the other file is still packed
            QVERIFY(LMCHelper::unzipDirectory(target, base + "/out"));
            QVERIFY(QFileInfo::exists(base + "/out/b"));
            QVERIFY(!QFileInfo::exists(base + "/out/a"));
        }
    }

    void unzipReportsFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("landed");
        QTest::newRow("no archive at all") << "garbage" << QStringList();
        QTest::newRow("cut compressed stream") << "gzip" << QStringList();
        QTest::newRow("damaged second header") << "header" << QStringList{"first"};
        QTest::newRow("entry that cannot be created") << "conflict" << QStringList{"a", "c"};
    }
    // Spoils an archive in one of four ways, then compares the answer and the complete list of
    // files found afterwards. The list shows both that good entries were kept and that no partial
    // file was left.
    void unzipReportsFailures() {
        QFETCH(QString, kind);
        QFETCH(QStringList, landed);
        const QString base = m_tmp.filePath("unzipfail/" + kind);
        QDir().mkpath(base);
        QString arc = base + "/a.tar";

        if(kind == "garbage") {
            writeFile(arc, QByteArray(5000, 'g'));
        } else if(kind == "gzip") {
            // Compressible, and large enough that the cut lies well behind what opening
            // reads. (Overwritten bytes are not a sure test: neither tar nor the gzip
            // reader checks the data.)
            QByteArray data(1 << 20, '\0');
            QRandomGenerator rng(11);
            for(char &c : data)
                c = char('a' + rng.bounded(16));
            // A single file fills the archive, so the cut at three quarters falls inside its data
            // and nothing may land.
            writeFile(base + "/src/big", data);
            arc = base + "/a.tar.gz";
            QVERIFY(LMCHelper::zipDirectory(base + "/src", arc));
            QFile f(arc);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() * 3 / 4));
        } else if(kind == "header") {
            // Sets the second header at byte 3584. The 100 bytes written over it cover its name
            // and no longer match the header's checksum, so reading stops after "first".
            writeTar(arc, {{"first", QByteArray(3000, 'a'), AE_IFREG, {}}, {"second", "b", AE_IFREG, {}}});
            QFile f(arc);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // the second header follows the first's 512 bytes and its data padded to 3072
            QVERIFY(f.seek(512 + 3072));
            f.write(QByteArray(100, 'x'));
        } else {
            // "a" is a file, so "a/b" has no folder to go into
            writeTar(arc, {{"a", "file", AE_IFREG, {}}, {"a/b", "lost", AE_IFREG, {}}, {"c", "fine", AE_IFREG, {}}});
        }

        QVERIFY(!LMCHelper::unzipDirectory(arc, base + "/out"));
        QStringList found;
        // Walks through subfolders and lists files alone, so an empty folder left by a failed
        // entry does not count.
        QDirIterator it(base + "/out", QDir::Files, QDirIterator::Subdirectories);
        while(it.hasNext())
            found << QDir(base + "/out").relativeFilePath(it.next());
        // The file system gives no fixed order, so the names are sorted to match the expected
        // list.
        found.sort();
        QCOMPARE(found, landed);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestHelper)
#include "tst_helper.moc"
