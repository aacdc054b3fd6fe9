/*
 * Checks how paths, names, sizes, exclusions, cloud folders and temporary files are handled,
 * mostly as tables of input and expected result. The object under test is a singleton, and a
 * single temporary folder serves the whole run, so cases keep to subfolders of their own.
 * initTestCase() points the data location into that folder and opens the settings that the
 * exclusion cases write to; both must happen before the first case. Cases that change shared
 * state, such as the environment or the list of network shares, put it back at their end. The
 * animated copies finish on worker threads, so those cases wait for the thread pool or the event
 * loop before they judge the result.
 */
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmirror.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testrerun.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <unistd.h>

class TestScriptsFilesPaths : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    LMCScriptsFilesPaths &s() { return LMCScriptsFilesPaths::get(); }

    // Makes the parent folders as needed and replaces an existing file. The single byte "x" is
    // enough for cases that only need the file to exist.
    QString touch(const QString &rel, const QByteArray &content = QByteArray("x")) {
        const QString path = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // touch() supplies the folder and the path, then a real 4 by 4 PNG replaces the placeholder
    // byte. The content has to be genuine where a file type is detected.
    QString image(const QString &rel) {
        const QString path = touch(rel);
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(path, "PNG");
        return path;
    }

private Q_SLOTS:

    void initTestCase() {
        // Has to come before the first use of LMCConfigFiles below, so that the folders it hands
        // out lie inside the temporary folder and not in the user's own data.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("settings.db")));
    }

    void cleanPath_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("file url") << "file:///home/u/Pictures/a%20b.jpg" << "/home/u/Pictures/a b.jpg";
        QTest::newRow("thumb url") << "image://thumb//x/../y.png" << "/y.png";
        QTest::newRow("full url") << "image://full//a/./b.png" << "/a/b.png";
        QTest::newRow("network") << "//server/share/./img.jpg" << "//server/share/img.jpg";
        // Exactly two leading slashes mark a network path, so three shrink to two and not to one,
        // while a double slash further in becomes a single one.
        QTest::newRow("network, extra slashes") << "///server//share/img.jpg" << "//server/share/img.jpg";
        QTest::newRow("trailing separator") << "/a/b/" << "/a/b";
        // The page prefix has to come through untouched, as it says which page of the file is
        // meant.
        QTest::newRow("page path") << "2::PDF::/d/x.pdf" << "2::PDF::/d/x.pdf";
        QTest::newRow("empty") << "" << "";
    }
    void cleanPath() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(s().cleanPath(in), out);
    }

    void cleanPathResolvesLinks() {
        QTemporaryDir tmp;
        const QString target = tmp.filePath("target.png");
        // The unnamed QFile closes at the end of the statement; an empty file is all a link needs
        // as its target.
        QFile(target).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(target, tmp.filePath("link.png")));
        QCOMPARE(s().cleanPath(tmp.filePath("link.png")), target);
        // a dangling link stays as it is
        QVERIFY(QFile::link(tmp.filePath("gone"), tmp.filePath("dangling.png")));
        // There is no target to resolve to, so the path of the link itself comes back instead of
        // an empty string.
        QCOMPARE(s().cleanPath(tmp.filePath("dangling.png")), tmp.filePath("dangling.png"));
    }

    // operation name, input, expected
    void nameParts_data() {
        // The op column names the function to call; nameParts() looks it up in its table, so many
        // small functions share one set of rows.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("suffix") << "suffix" << "/p/a.tar.gz" << "gz";
        QTest::newRow("suffix lower") << "suffixLower" << "/p/a.TAR.GZ" << "gz";
        QTest::newRow("complete suffix") << "completeSuffix" << "/p/a.tar.gz" << "tar.gz";
        QTest::newRow("complete suffix lower") << "completeSuffixLower" << "/p/a.Tar.Gz" << "tar.gz";
        // The base name ends at the first dot and the plain suffix starts after the last one, so
        // for a.tar.gz the two do not add up to the whole name.
        QTest::newRow("basename") << "basename" << "/p/a.tar.gz" << "a";
        QTest::newRow("basename empty") << "basename" << "" << "";
        QTest::newRow("filename") << "filename" << "/a/b/c.jpg" << "c.jpg";
        QTest::newRow("filename of page") << "filename" << "2::PDF::/docs/x.pdf" << "x.pdf";
        // For an archive member the file is the archive behind "::ARC::", not the member in front
        // of it. The "archive" rows below give the opposite half.
        QTest::newRow("filename of member") << "filename" << "sub/p1.jpg::ARC::/c/comic.cbz" << "comic.cbz";
        QTest::newRow("filename empty") << "filename" << "" << "";
        QTest::newRow("dir of page") << "dir" << "2::PDF::/docs/x.pdf" << "/docs";
        QTest::newRow("dir of member") << "dir" << "sub/p1.jpg::ARC::/c/comic.cbz" << "/c";
        QTest::newRow("dir empty") << "dir" << "" << "";
        QTest::newRow("dirname") << "dirname" << "/a/b/c" << "c";
        QTest::newRow("dirname empty") << "dirname" << "" << "";
        QTest::newRow("archive member") << "archive" << "sub/p1.jpg::ARC::/c/c.cbz" << "sub/p1.jpg";
        // Only the archive marker is split off; a PDF page keeps its whole path.
        QTest::newRow("archive of page unchanged") << "archive" << "2::PDF::/d/x.pdf" << "2::PDF::/d/x.pdf";
        QTest::newRow("archive of plain path") << "archive" << "/a/b.jpg" << "/a/b.jpg";
        QTest::newRow("percent encode") << "encode" << "/a b/ü:c" << "%2Fa%20b%2F%C3%BC%3Ac";
        QTest::newRow("percent keeps unreserved") << "encode" << "Az09-._~" << "Az09-._~";
        QTest::newRow("percent decode") << "decode" << "%2Fa%20b%2F%C3%BC%3Ac" << "/a b/ü:c";
        // Backslashes are doubled in the source, so the input reads \\C:\Pics\a.jpg. In front of a
        // drive letter the leading backslashes are dropped, whereas in front of a server name they
        // become the two slashes of a network path.
        QTest::newRow("from native, two backslashes") << "fromNative" << "\\\\C:\\Pics\\a.jpg" << "C:/Pics/a.jpg";
        QTest::newRow("from native, one backslash") << "fromNative" << "\\C:\\Pics\\a.jpg" << "C:/Pics/a.jpg";
        QTest::newRow("from native, network") << "fromNative" << "\\\\server\\share\\a.jpg" << "//server/share/a.jpg";
        QTest::newRow("to native, drive") << "toNative" << "\\C:/Pics/a.jpg" << "C:/Pics/a.jpg";
        QTest::newRow("up one level") << "up" << "/a/b/c" << "/a/b";
        // The root has no parent, so going up stays there and does not give an empty path.
        QTest::newRow("up from root") << "up" << "/" << "/";
    }
    void nameParts() {
        QFETCH(QString, op);
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Each entry wraps one member function, so that a row can pick it by name. A new op in the
        // rows needs an entry here.
        const QHash<QString, std::function<QString(QString)>> ops{
            {"suffix", [this](QString p) { return s().getSuffix(p); }},
            {"suffixLower", [this](QString p) { return s().getSuffixLowerCase(p); }},
            {"completeSuffix", [this](QString p) { return s().getCompleteSuffix(p); }},
            {"completeSuffixLower", [this](QString p) { return s().getCompleteSuffixLowerCase(p); }},
            {"basename", [this](QString p) { return s().getBasename(p); }},
            {"filename", [this](QString p) { return s().getFilename(p); }},
            {"dir", [this](QString p) { return s().getDir(p); }},
            {"dirname", [this](QString p) { return s().getDirname(p); }},
            {"archive", [this](QString p) { return s().getFullArchivePath(p); }},
            {"encode", [this](QString p) { return s().toPercentEncoding(p); }},
            {"decode", [this](QString p) { return s().fromPercentEncoding(p); }},
            {"fromNative", [this](QString p) { return s().pathFromNativeSeparators(p); }},
            {"toNative", [this](QString p) { return s().pathWithNativeSeparators(p); }},
            {"up", [this](QString p) { return s().goUpOneLevel(p); }},
        };
        // value() gives an empty function for an unknown key, and calling that throws. The check
        // turns a mistyped op into an ordinary test failure.
        QVERIFY(ops.contains(op));
        QCOMPARE(ops.value(op)(in), out);
    }

    // A player is given the file itself: no character of the name is read as URL syntax.
    void localFileUrl_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("hash") << "/music/track #1.mp3";
        QTest::newRow("question mark") << "/music/why?.wav";
        // The three characters %25 are part of the file name. Reading the path as URL text would
        // shrink them to a single percent sign and point to another file.
        QTest::newRow("percent") << "/music/100%25 pure.ogg";
        QTest::newRow("space and umlaut") << "/Musik/Grüße aus Köln.flac";
    }
    void localFileUrl() {
        QFETCH(QString, path);
        const QUrl url = s().localFileUrl(path);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), path);
        // A # or ? taken as syntax would cut off the rest of the name and put it into the fragment
        // or the query, so both have to be absent.
        QVERIFY(!url.hasFragment());
        QVERIFY(!url.hasQuery());
        // and the same after the round trip through its text form
        QCOMPARE(QUrl(url.toString(QUrl::FullyEncoded)).toLocalFile(), path);
        // No path gives an empty URL, not one that points at the root or the working folder.
        QVERIFY(s().localFileUrl(QString()).isEmpty());
    }

    void isUrl_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("url");
        QTest::newRow("http") << "http://x/a.jpg" << true;
        QTest::newRow("https") << "https://x/a.jpg" << true;
        QTest::newRow("ftp") << "ftp://x" << true;
        QTest::newRow("ftps") << "ftps://x" << true;
        // The scheme is compared with case, so only the lower-case spelling counts.
        QTest::newRow("upper case") << "HTTP://x" << false;
        QTest::newRow("file url") << "file:///a.jpg" << false;
        // The scheme has to stand at the start; the same text further inside a path does not make
        // it a URL.
        QTest::newRow("path") << "/a/http://" << false;
    }
    void isUrl() {
        QFETCH(QString, in);
        QFETCH(bool, url);
        QCOMPARE(s().isUrl(in), url);
    }

    void humanReadableSize_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("512") << qint64(512) << "512 B";
        // 1023 is the last value shown in bytes; the step to the next unit comes at exactly 1024.
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        // 1126 / 1024 is 1.0996, shown as 1.1. Trailing zeros are left out, so it is not 1.10, and
        // 2048 gives 2 and not 2.0.
        QTest::newRow("1126") << qint64(1126) << "1.1 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        QTest::newRow("2048") << qint64(2048) << "2 KB";
        // 1059062 / 1048576 is just over 1.01, which shows that two decimals are kept.
        QTest::newRow("1 MiB + 1%") << qint64(1048576 + 10486) << "1.01 MB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1 MB";
        QTest::newRow("1 GiB") << (qint64(1) << 30) << "1 GB";
        // 2^50 / 2^40 is 1024. TB is the largest unit, so the number grows past 1023 instead of
        // moving on to another one.
        QTest::newRow("2^50") << (qint64(1) << 50) << "1024 TB";
        QTest::newRow("2^52 stays in TB") << (qint64(1) << 52) << "4096 TB";
    }
    void humanReadableSize() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(LMCScriptsFilesPaths::humanReadableSize(bytes), text);
    }
    // the same through a real (sparse) file
    void humanReadableSizeOfFile() {
        QFile f(m_tmp.filePath("size.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // resize() sets the length without writing data, and 1536 / 1024 is 1.5. The file is
        // closed before its size is asked for.
        QVERIFY(f.resize(1536));
        f.close();
        QCOMPARE(s().getFileSizeHumanReadable(f.fileName()), QString("1.5 KB"));
    }
    // An empty path gives an empty text, which keeps it apart from an empty file and its "0 B".
    void humanReadableSizeOfEmptyPath() { QCOMPARE(s().getFileSizeHumanReadable(QString()), QString()); }

    void bytesToGB() {
        QCOMPARE(s().convertBytesToGB(1610612736), 1.5);
        // 1073741 bytes are about 0.001 GB. QCOMPARE on doubles accepts nothing but an exact zero
        // next to 0.0, so the value really has to be rounded.
        QCOMPARE(s().convertBytesToGB(1073741), 0.0);
        // 5.5 times 2^30, a number beyond 32 bits, so a conversion that passed through a 32-bit
        // integer would fail here.
        QCOMPARE(s().convertBytesToGB(5905580032), 5.5);
    }

    void tooltipFilename() {
        QCOMPARE(s().createTooltipFilename("a & b.jpg"), QString("a &amp; b.jpg"));
        // A name without spaces, so lines can only be broken in the middle of it. The ampersand
        // near the end checks that breaking and escaping work together.
        const QString longName = QString("x").repeated(200) + "&.jpg";
        const QString tip = s().createTooltipFilename(longName);
        QVERIFY(tip.contains("<br>"));
        QVERIFY(tip.contains("&amp;"));
        // The limit is 200 pixels in the application font. Each line is measured with &amp; turned
        // back into &, because one character is what appears on screen.
        const QFontMetrics fm(QGuiApplication::font());
        for(const QString &line : tip.split("<br>"))
            QVERIFY(fm.horizontalAdvance(QString(line).replace("&amp;", "&")) <= 200);
        // Taking out the breaks and the escaping must give back the name in full. A lost
        // character, or a break inside an &amp;, would show here.
        QCOMPARE(tip.split("<br>").join(QString()).replace("&amp;", "&"), longName);
    }

    void foldersInNaturalOrder() {
        for(const char *d : {"b", "10", "B2", "2", ".hidden"})
            QDir().mkpath(m_tmp.filePath(QStringLiteral("order/") + QLatin1String(d)));
        touch("order/file.png");
        // Numbers count by value, so 2 comes before 10, and letter case does not decide, so b
        // comes before B2. The hidden folder and the file are left out.
        QCOMPARE(s().getFoldersIn(m_tmp.filePath("order")), QStringList({"2", "10", "b", "B2"}));
        QCOMPARE(s().getFoldersIn(QString()), QStringList());
        // The second path goes down into b and back up; the text differs, but the folder is the
        // same.
        QVERIFY(s().areDirsTheSame(m_tmp.filePath("order"), m_tmp.filePath("order/b/..")));
        QVERIFY(!s().areDirsTheSame(m_tmp.filePath("order"), m_tmp.filePath("order/b")));
        QVERIFY(s().isFolder(m_tmp.filePath("order")));
        QVERIFY(!s().isFolder(m_tmp.filePath("order/file.png")));
        QVERIFY(s().doesItExist(m_tmp.filePath("order/file.png")));
        QVERIFY(!s().doesItExist(m_tmp.filePath("order/none.png")));
    }

    void fileType() {
        QCOMPARE(s().getFileType(image("types/a.png")), QString("image/png"));
        QCOMPARE(s().getFileType(QString()), QString());
        QVERIFY(s().getFileModified(m_tmp.filePath("types/a.png")).isValid());
        // A missing file gives an invalid date, which callers can test for.
        QVERIFY(!s().getFileModified(m_tmp.filePath("types/none.png")).isValid());
    }

    // top/p1/{a/x.txt, b/1.png, c/cur.png, d/e/2.png}, top/p2/f/3.png
    void siblingFile_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("previous") << "top/p1/c/cur.png" << -1 << 100 << 8 << "top/p1/b/1.png";
        // The folder d holds no image itself, so the search goes on into d/e.
        QTest::newRow("next descends") << "top/p1/c/cur.png" << 1 << 100 << 8 << "top/p1/d/e/2.png";
        // d has no folder after e, and p1 none after d, so the search climbs until p1 has the
        // sibling p2 and then descends into f.
        QTest::newRow("next climbs to the parent's sibling") << "top/p1/d/e/2.png" << 1 << 100 << 8 << "top/p2/f/3.png";
        // The only folder before b is a, which holds just a text file. With the climb limited to 1
        // nothing else is in reach, so the result is empty.
        QTest::newRow("previous skips a folder without images") << "top/p1/b/1.png" << -1 << 100 << 1 << "";
        // The same start as the climbing row, but p2 is a sibling of p1 and lies too high for a
        // limit of 1.
        QTest::newRow("one level up only") << "top/p1/d/e/2.png" << 1 << 100 << 1 << "";
        // With no iterations allowed the search gives up, although d/e/2.png would be the answer.
        QTest::newRow("no iterations") << "top/p1/c/cur.png" << 1 << 0 << 8 << "";
    }
    void siblingFile() {
        QFETCH(QString, from);
        QFETCH(int, direction);
        QFETCH(int, iterations);
        QFETCH(int, up);
        QFETCH(QString, expected);
        touch("top/p1/a/x.txt", "just text");
        for(const char *f : {"top/p1/b/1.png", "top/p1/c/cur.png", "top/p1/d/e/2.png", "top/p2/f/3.png"})
            image(QLatin1String(f));
        const QString result = s().getSiblingFile(m_tmp.filePath(from), direction, iterations, up, 2);
        // An empty expectation is compared as an empty string, since filePath() would turn it into
        // the path of the temporary folder.
        QCOMPARE(result, expected.isEmpty() ? QString() : m_tmp.filePath(expected));
    }
    void siblingFileBelowRoot() { QCOMPARE(s().getSiblingFile("/usr/x.png", 1, 100, 8, 2), QString()); }

    void networkTypes_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("network");
        for(const char *t : {"cifs", "smb3", "nfs", "nfs4", "fuse.sshfs", "davfs", "9p", "ceph"})
            QTest::newRow(t) << QByteArray(t) << true;
        // fuseblk is local while fuse.sshfs above is not, so a type cannot be judged by its "fuse"
        // beginning. An empty type counts as local.
        for(const char *t : {"ext4", "btrfs", "xfs", "tmpfs", "vfat", "fuseblk", "overlay", ""})
            QTest::newRow(t) << QByteArray(t) << false;
    }
    void networkTypes() {
        QFETCH(QByteArray, type);
        QFETCH(bool, network);
        QCOMPARE(LMCScriptsFilesPaths::isNetworkFileSystemType(type), network);
    }

    void rootIsNeverNetwork() {
        // The checks follow at once without an event loop, so the detection has to be complete
        // when the call returns.
        s().detectNetworkShares();
        QVERIFY(!s().isOnNetwork("/"));
        QVERIFY(!s().isOnNetwork("/etc/hostname"));
        QVERIFY(!s().networkShares.contains("/"));
        QVERIFY(s().networkSharesTimer.isActive());
        // 300000 milliseconds are five minutes between two detections.
        QCOMPARE(s().networkSharesTimer.interval(), 300000);
    }

    // exclusion settings, path, excluded
    void exclusion_data() {
        QTest::addColumn<QString>("dropbox");
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("nothing set") << "" << "" << "0" << "/home/u/a.jpg" << false;
        QTest::newRow("cloud folder") << "/home/u/Dropbox" << "" << "0" << "/home/u/Dropbox/a.jpg" << true;
        QTest::newRow("cloud folder with slash") << "/home/u/Dropbox/" << "" << "0" << "/home/u/Dropbox/a.jpg" << true;
        // A plain prefix test would match Dropbox-old as well. The match has to end at a folder
        // boundary.
        QTest::newRow("name sharing the prefix") << "/home/u/Dropbox" << "" << "0" << "/home/u/Dropbox-old/a.jpg" << false;
        // Folders in the setting are joined by "://::", so this text holds the two entries /srv/x
        // and /media/y.
        QTest::newRow("excluded folder") << "" << "/srv/x:://::/media/y" << "0" << "/media/y/z/a.jpg" << true;
        // The text starts with the separator, which makes its first entry empty. As a prefix, an
        // empty entry would match each path and exclude everything.
        QTest::newRow("empty entry excludes nothing") << "" << ":://::/media/y" << "0" << "/home/u/a.jpg" << false;
        QTest::newRow("share, setting on") << "" << "" << "1" << "/mnt/nas/a.jpg" << true;
        QTest::newRow("local, setting on") << "" << "" << "1" << "/home/u/a.jpg" << false;
        QTest::newRow("share, setting off") << "" << "" << "0" << "/mnt/nas/a.jpg" << false;
        // /mnt/nas is also a prefix of /mnt/nas2, so shares need the folder boundary just as the
        // excluded folders do.
        QTest::newRow("next to a share") << "" << "" << "1" << "/mnt/nas2/a.jpg" << false;
    }
    void exclusion() {
        QFETCH(QString, dropbox);
        QFETCH(QString, folders);
        QFETCH(QString, network);
        QFETCH(QString, path);
        QFETCH(bool, excluded);
        LMCTestMirror::set("thumbnails", "ExcludeDropBox", dropbox);
        LMCTestMirror::set("thumbnails", "ExcludeFolders", folders);
        LMCTestMirror::set("thumbnails", "ExcludeNetworkShares", network);
        {
            // The list of shares is guarded by m_sharesLock, so it is replaced under the write
            // lock. The block releases the lock before the path is checked, which has to read the
            // same list.
            QWriteLocker lock(&s().m_sharesLock);
            s().networkShares = {QStringLiteral("/mnt/nas")};
        }
        QCOMPARE(s().isExcludeDirFromCaching(path), excluded);
        // Detects the real shares again, so that the made-up /mnt/nas does not reach later cases.
        s().detectNetworkShares();
    }

    void cloudConfig_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        // In the file itself the key reads 0\Folders\1\localPath. The slash at the end is dropped
        // so that the folder has the same form whichever way it was written.
        QTest::newRow("trailing slash") << "[Accounts]\n0\\Folders\\1\\localPath=/home/u/Nextcloud/\n0\\x=1\n" << "/home/u/Nextcloud";
        QTest::newRow("at the end") << "[Accounts]\n0\\Folders\\1\\localPath=/home/u/Cloud" << "/home/u/Cloud";
        QTest::newRow("first line") << "0\\Folders\\1\\localPath=/home/u/Cloud/\n" << "/home/u/Cloud";
        // The carriage return belongs to the line end. Left in the value, it would give a folder
        // name that does not exist and also hide the trailing slash.
        QTest::newRow("windows line ends") << "[Accounts]\r\n0\\Folders\\1\\localPath=/home/u/Cloud/\r\n" << "/home/u/Cloud";
        QTest::newRow("key missing") << "[Accounts]\nversion=2\n" << "";
        QTest::newRow("empty") << "" << "";
    }
    void cloudConfig() {
        QFETCH(QString, text);
        QFETCH(QString, folder);
        QCOMPARE(LMCScriptsFilesPaths::cloudFolderFromConfig(text), folder);
    }

    void dropboxInfo_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("folder");
        QTest::newRow("personal") << QByteArray(R"({"personal": {"path": "/home/u/Dropbox", "host": 1}})") << "/home/u/Dropbox";
        QTest::newRow("trailing slash") << QByteArray(R"({"personal": {"path": "/home/u/Dropbox/"}})") << "/home/u/Dropbox";
        // The personal entry comes first in the other rows; without one, the business folder is
        // used. The raw string needs its j delimiter because the text contains )" and would
        // otherwise end there.
        QTest::newRow("business only") << QByteArray(R"j({"business": {"path": "/home/u/Dropbox (Firm)"}})j") << "/home/u/Dropbox (Firm)";
        // Text that is not JSON gives no folder instead of a wrong one.
        QTest::newRow("single line of text") << QByteArray("c29tZXRoaW5n") << "";
        QTest::newRow("no path") << QByteArray(R"({"personal": {}})") << "";
    }
    void dropboxInfo() {
        QFETCH(QByteArray, json);
        QFETCH(QString, folder);
        QCOMPARE(LMCScriptsFilesPaths::dropboxFolderFromInfo(json), folder);
    }

    void cloudFinders() {
        // The environment belongs to the whole process, so both values are kept and put back at
        // the end for the cases that follow.
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_tmp.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_tmp.filePath("home/.config").toUtf8());
        // Only the empty home is made at first, so the three searches below run without any of the
        // clients' files in place.
        QDir().mkpath(m_tmp.filePath("home"));
        QCOMPARE(s().findDropBoxFolder(), QString());
        QCOMPARE(s().findNextcloudFolder(), QString());
        QCOMPARE(s().findOwnCloudFolder(), QString());
        touch("home/.dropbox/info.json", R"({"personal": {"path": "/d/Dropbox"}})");
        touch("home/.config/Nextcloud/nextcloud.cfg", "[Accounts]\n0\\Folders\\1\\localPath=/d/Next/\n");
        touch("home/.config/ownCloud/owncloud.cfg", "[Accounts]\n0\\Folders\\1\\localPath=/d/Own/\n");
        QCOMPARE(s().findDropBoxFolder(), QString("/d/Dropbox"));
        QCOMPARE(s().findNextcloudFolder(), QString("/d/Next"));
        QCOMPARE(s().findOwnCloudFolder(), QString("/d/Own"));
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }

    void dialogPieces() {
        QCOMPARE(LMCScriptsFilesPaths::openDialogNameFilter({}), QString());
        QCOMPARE(LMCScriptsFilesPaths::openDialogNameFilter({"png"}), QString("*.png;;All Files (*)"));
        const QString two = LMCScriptsFilesPaths::openDialogNameFilter({"png", "jpg"});
        // Either order of the two patterns is accepted; callers must not count on one.
        QVERIFY(two == "*.png *.jpg;;All Files (*)" || two == "*.jpg *.png;;All Files (*)");
        QCOMPARE(LMCScriptsFilesPaths::saveDialogProposedName("/p/a.tar.gz"), QString("a.tar.gz"));
        QCOMPARE(LMCScriptsFilesPaths::saveDialogProposedName("/p/noext"), QString("noext"));
        QCOMPARE(LMCScriptsFilesPaths::saveDialogResult("/p/out", "png"), QString("/p/out.png"));
        // A suffix that was typed in wins. The proposed one is added only to a name that has none,
        // so this does not become out.jpg.png.
        QCOMPARE(LMCScriptsFilesPaths::saveDialogResult("/p/out.jpg", "png"), QString("/p/out.jpg"));
        QCOMPARE(LMCScriptsFilesPaths::saveDialogResult("/p/out", ""), QString("/p/out"));
        // An empty name stays empty; adding the suffix would turn it into a file called ".png".
        QCOMPARE(LMCScriptsFilesPaths::saveDialogResult("", "png"), QString());
    }

    // The copy is made on a worker: the original answers at once, the copy follows
    // through the GUI thread's event loop.
    void animatedCopies() {
        const QString source = touch("anim/a.gif", "GIF89a-frames");
        const QString folder = LMCConfigFiles::get().cacheDir() + "animatedfiles";
        QSignalSpy ready(&s(), &LMCScriptsFilesPaths::animatedCopyReady);
        QStringList copies;
        for(int i = 0; i < 6; ++i) {
            // The call does not wait for the copy: it answers with the encoded path of the
            // original, and the path of the copy arrives later with the signal.
            QCOMPARE(s().handleAnimatedImagePathAndEncode(source), s().toPercentEncoding(source));
            // QTRY_COMPARE keeps the event loop running while it waits, and the signal needs that
            // to arrive. Waiting in each round also fixes the order in which the copies are made.
            QTRY_COMPARE(ready.count(), i + 1);
            QCOMPARE(ready.at(i).at(0).toString(), source);
            const QString copy = ready.at(i).at(1).toString();
            QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(folder).absoluteFilePath());
            QVERIFY(copy.endsWith(".gif"));
            QVERIFY(!QFileInfo(copy).fileName().startsWith("temp0"));
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("GIF89a-frames"));
            copies << copy;
        }
        // The same source shown six times must give six different names, so no new copy overwrites
        // one that may still be in use.
        QCOMPARE(QSet<QString>(copies.begin(), copies.end()).size(), 6);
        // the sixth copy takes the first one's place
        QTRY_VERIFY(!QFile::exists(copies.first()));
        // Five copies are kept. Removal may come a little after the signal, so the count is polled
        // like the check before it.
        QTRY_COMPARE(QDir(folder).entryList(QDir::Files).size(), 5);
        // one of our copies shown again comes back as it is, survives and is not copied
        QCOMPARE(s().handleAnimatedImagePathAndEncode(copies.last()), s().toPercentEncoding(copies.last()));
        // First the workers finish, then their results are delivered. Only after both steps does
        // an unchanged count of 6 prove that no further copy was made.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(copies.last()));
        QCOMPARE(ready.count(), 6);
    }

    // A copy that a clean-up overtakes is nobody's any more: it is dropped, not handed out.
    void animatedCopyOvertakenByCleanup() {
        const QString source = touch("anim/late.gif", "GIF89a-late");
        const QString folder = LMCConfigFiles::get().cacheDir() + "animatedfiles";
        QSignalSpy ready(&s(), &LMCScriptsFilesPaths::animatedCopyReady);
        s().handleAnimatedImagePathAndEncode(source);
        // No events are processed between the two calls, so the copy cannot have been handed out
        // before the clean-up, however fast the worker was.
        s().cleanupTemporaryFiles();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // Delivering the result may itself put work on the pool, for example to remove the dropped
        // copy, so the pool is waited for once more before the folder is read.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(ready.count(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    void animatedCopyFallbacks() {
        const QString missing = m_tmp.filePath("anim/missing.gif");
        // A source that cannot be copied still gets an answer, its own encoded path, the same form
        // as for a file that can.
        QCOMPARE(s().handleAnimatedImagePathAndEncode(missing), s().toPercentEncoding(missing));
        QFile big(m_tmp.filePath("anim/big.gif"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 300000000 bytes set by length alone, so nothing of that size has to be written. Such a
        // file is shown from its original place, and the number of copies stays the same.
        QVERIFY(big.resize(300LL * 1000 * 1000));
        big.close();
        const int before = QDir(LMCConfigFiles::get().cacheDir() + "animatedfiles").entryList(QDir::Files).size();
        QCOMPARE(s().handleAnimatedImagePathAndEncode(big.fileName()), s().toPercentEncoding(big.fileName()));
        QCOMPARE(QDir(LMCConfigFiles::get().cacheDir() + "animatedfiles").entryList(QDir::Files).size(), before);
    }

    void cleanupTemporaryFiles() {
        const QString cache = LMCConfigFiles::get().cacheDir();
        // The folder keep is not one of the temporary ones and serves as the counterpart: the
        // clean-up must pass it by. The sub folders make sure that removal goes into depth.
        for(const char *d : {"animatedfiles", "archive", "clipboard", "motionphotos", "screenshots", "keep"})
            QDir().mkpath(cache + QLatin1String(d) + "/sub");
        // This path lies inside the cache folder because the data location was set to data, so the
        // archive folder holds a file as well as a folder.
        touch("data/cache/archive/sub/x.jpg");
        s().cleanupTemporaryFiles();
        for(const char *d : {"animatedfiles", "archive", "clipboard", "motionphotos", "screenshots"})
            QVERIFY2(!QDir(cache + QLatin1String(d)).exists(), d);
        QVERIFY(QDir(cache + "keep").exists());
        // nothing left to remove: no harm
        s().cleanupTemporaryFiles();
        QVERIFY(QDir(cache + "keep").exists());
    }

    // the whole text replaces the file, or the old file stays as it was
    void logFile() {
        const QString path = touch("log/old.log", "old content");
        // The ä takes two bytes in UTF-8, so the comparison also checks the encoding, and <b> has
        // to be written as it stands.
        const QString text = QString::fromUtf8("line 1 ä\nline 2 <b>\n");
        QVERIFY(s().writeLogFile(path, text));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), text);
        f.close();

        // Missing parent folders are not created; the call reports failure.
        QVERIFY(!s().writeLogFile(m_tmp.filePath("log/missing/folder/x.log"), text));
    }

    // in a folder that may not be written the old file stays
    void logFileInLockedFolder() {
        // Permission bits do not hold back the superuser, so this has to come before the folder is
        // locked.
        LMC_RUN_AS_USER();
        const QString locked = touch("locked/kept.log", "kept");
        // Without write permission on the folder no new file can be put into it, although kept.log
        // itself could still be written.
        QVERIFY(QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        const bool written = s().writeLogFile(locked, QStringLiteral("new text\n"));
        // The permission is given back before the checks, because a failing QVERIFY returns at
        // once and would leave a folder that cannot be emptied.
        QVERIFY(QFile::setPermissions(m_tmp.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!written);
        QFile k(locked);
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(k.readAll(), QByteArray("kept"));
    }

    void locations() {
        QCOMPARE(s().getHomeDir(), QDir::homePath());
        QCOMPARE(s().getTempDir(), QDir::tempPath());
        QCOMPARE(s().getApplicationCacheDir(), LMCConfigFiles::get().cacheDir());
        // Without drive letters the root stands in for the drive, while an empty path still gives
        // an empty answer.
        QCOMPARE(s().getWindowsDriveLetter("/"), QString("/"));
        QCOMPARE(s().getWindowsDriveLetter(QString()), QString());
    }
};

LUMENTO_TEST_MAIN(TestScriptsFilesPaths)
#include "tst_scriptsfilespaths.moc"
