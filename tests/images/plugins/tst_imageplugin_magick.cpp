#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmirror.h"
#include "../lmc_testphotos.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "images/plugins/lmc_imageplugin_magick.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "../../helpers/lmc_testmain.h"

#include <Magick++.h>

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <limits>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Qt Test calls the private slots as tests, and a slot ending in _data supplies the rows for the
// slot named without it. The members live through the whole run, so a test that changes something
// process-wide, such as a limit or the coder cache file, has to put it back itself.
class TestImagePluginMagick : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Built at the end of initTestCase(), not with the object. It stands after m_tmp, so it is
    // destroyed while the temporary directory still exists.
    std::unique_ptr<LMCImagePluginMagick> m_plugin;
    // Raised by uniquePath() and by the tests that number a name themselves for
    // lmcWriteTestFile(), so both ways of naming draw on one sequence and cannot collide.
    int m_fileCount = 0;

    // An absolute path, so the changed PATH has no say in which tool makes the fixtures. Tests
    // that need the tool skip their rows when it is missing.
    static constexpr const char *convert = "/usr/bin/convert";

    // red on the left, blue on the right
    static QImage halves(QSize size) {
        // RGB32 has no alpha channel, so the source is opaque by construction.
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(0, 0, 255));
        QPainter p(&img);
        // Integer division puts the edge at half the width: for 64 pixels, columns 0 to 31 are red
        // and 32 to 63 blue. Tests sample at a quarter and three quarters of the width, well away
        // from the edge that scaling and lossy coders blur.
        p.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(255, 0, 0));
        return img;
    }

    // Each colour channel may differ by the tolerance on its own, and 0 asks for an exact match.
    // Alpha has no tolerance: anything but 255 fails.
    static bool near(QRgb a, QColor b, int tolerance) {
        return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
               qAbs(qBlue(a) - b.blue()) <= tolerance && qAlpha(a) == 255;
    }

    // every file under a name of its own: the cache and the profile service key on paths
    QString uniquePath(const QString &name) { return m_tmp.filePath(QStringLiteral("%1-%2").arg(++m_fileCount).arg(name)); }

    // A file made by ImageMagick's command-line tool from a Qt-written PNG; empty on failure.
    QString converted(const QImage &img, const QString &name, QString *why = nullptr) {
        // Two calls give two numbers, for example 1-src.png and 2-picture.pcx, so the source
        // cannot be overwritten by its own conversion.
        const QString src = uniquePath(QStringLiteral("src.png"));
        const QString out = uniquePath(name);
        // A failed save also returns an empty path, but leaves why untouched, as no tool has run
        // yet.
        if(!img.save(src))
            return QString();
        QProcess p;
        p.start(QString::fromLatin1(convert), {src, out});
        // False from waitForFinished() covers both a tool that did not start and one still running
        // after 30 seconds. The check for the file catches a tool that reports success but leaves
        // nothing under the expected name.
        if(!p.waitForFinished(30000) || p.exitCode() != 0 || !QFile::exists(out)) {
            if(why)
                *why = QString::fromLocal8Bit(p.readAllStandardError());
            return QString();
        }
        return out;
    }

    // The lookup takes a colour profile besides the path, so it is given the one the profile
    // service currently reports for that path.
    static bool isCached(const QString &path) {
        QImage img;
        return LMCImageCache::get().getCachedImage(path, LMCScriptsColorProfiles::get().getColorProfileFor(path), img);
    }

    // Stand-ins for the programs ImageMagick's delegates call: each leaves a mark.
    QString fakeBin() const { return m_tmp.filePath(QStringLiteral("fakebin")); }
    QString marker() const { return m_tmp.filePath(QStringLiteral("ran-external-program")); }

    // Wraps loadImage() so that callers can leave out what they don't need. Size and error go in
    // with the caller's values and come back out, which lets failures() see whether a failing load
    // overwrites the size or drops earlier error text.
    QImage load(const QString &path, QSize requested = QSize(), QString *err = nullptr, QSize *full = nullptr) {
        QSize fullSize = full ? *full : QSize();
        QString error = err ? *err : QString();
        const QImage img = m_plugin->loadImage(path, requested, fullSize, error);
        if(err)
            *err = error;
        if(full)
            *full = fullSize;
        return img;
    }

private Q_SLOTS:

    // The order matters: the data location is set before LMCConfigFiles is first asked for a
    // directory, and the settings, limit and PATH are in place before the plug-in is constructed.
    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        // orientation() counts on this setting, as it expects pictures to be turned by their Exif
        // tag.
        QVERIFY(LMCTestMirror::set("metadata", "AutoRotation", "1"));
        // as main sets it before ImageMagick is initialised
        QImageReader::setAllocationLimit(2048);

        QDir().mkpath(fakeBin());
        // Each script adds its own name to the marker and exits with 1, so its caller sees a
        // failed program. The single quotes keep a marker path with spaces in one piece.
        for(const char *program : {"inkscape", "ufraw-batch", "gs", "rsvg-convert", "dcraw", "curl", "wget"}) {
            QFile f(fakeBin() + QLatin1Char('/') + QLatin1String(program));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\nexit 1\n").arg(QLatin1String(program), marker()).toUtf8());
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", QFile::encodeName(fakeBin()) + ":" + qgetenv("PATH"));

        // Comes last so that everything above is already in force when ImageMagick is set up. The
        // two checks after it stop the run early if that set-up failed, since the other tests
        // would then say nothing.
        m_plugin = std::make_unique<LMCImagePluginMagick>();
        QVERIFY(LMCImageLibraries::isInitialised());
        QVERIFY(m_plugin->isAvailable());
    }

    // Qt Test calls this after each test function, and after each row of one with data, so a
    // started program is reported against the row that caused it.
    void cleanup() {
        // The result is kept and the marker removed before the check, because a failing QVERIFY2
        // returns at once. A marker left behind would fail the rows that follow as well.
        const bool ran = QFile::exists(marker());
        QFile::remove(marker());
        QVERIFY2(!ran, "an external program was started");
    }

    // Our rules hold over the site's: Debian's own lets EPI, EPSF and AI through.
    void policy_data() {
        // The domain travels as an int and is cast back to the enum in policy(), so the enum needs
        // no registration as a metatype.
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        const int coder = MagickCore::CoderPolicyDomain;
        for(const char *name : {"URL", "HTTP", "HTTPS", "FTP", "FILE", "EPHEMERAL", "MSL", "TEXT", "SHOW", "WIN", "X", "PS", "PS2", "PS3",
                                "EPS", "EPSF", "EPSI", "EPI", "EPT", "PDF", "EPDF", "PDFA", "AI", "XPS",
                                // draw, list or map other files, or take pictures from memory and names
                                "MVG", "SVG", "SVGZ", "MSVG", "VID", "MPC", "MPR", "MPRI", "INLINE", "DATA",
                                // read through the TIFF module
                                "TIFF", "TIF", "TIFF64", "PTIF", "GROUP4", "CALS", "CAL"})
            QTest::newRow(name) << coder << QString(name) << false;
        QTest::newRow("svg delegate") << int(MagickCore::DelegatePolicyDomain) << "svg:decode" << false;
        QTest::newRow("raw delegate") << int(MagickCore::DelegatePolicyDomain) << "dng:decode" << false;
        QTest::newRow("indirection") << int(MagickCore::PathPolicyDomain) << "@/etc/passwd" << false;
        QTest::newRow("command") << int(MagickCore::PathPolicyDomain) << "|touch /tmp/x" << false;
        // the module rule is checked against the name asked for, not the module's
        for(const char *name : {"TIFF", "TIF", "TIFF64", "PTIF", "GROUP4"})
            QTest::addRow("module by %s", name) << int(MagickCore::ModulePolicyDomain) << QString(name) << false;
        // These allowed rows are the counterpart: a policy that denied everything would pass the
        // rows above but fail here.
        QTest::newRow("PNG") << coder << "PNG" << true;
        QTest::newRow("PNG module") << int(MagickCore::ModulePolicyDomain) << "PNG" << true;
        QTest::newRow("PCX") << coder << "PCX" << true;
    }
    void policy() {
        QFETCH(int, domain);
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        // A delegate is a program to run, so its right is execute. The coder, module and path rows
        // are about reading.
        const auto rights = domain == MagickCore::DelegatePolicyDomain ? MagickCore::ExecutePolicyRights : MagickCore::ReadPolicyRights;
        QCOMPARE(MagickCore::IsRightsAuthorized(MagickCore::PolicyDomain(domain), rights, name.toLatin1().constData()) == MagickCore::MagickTrue,
                 allowed);
    }

    // Bounded by the allocation limit, and never the time resource, which would end
    // the process once it runs out.
    void limits() {
        // The 2048 MB from initTestCase() in bytes, 2147483648. The first factor is widened before
        // the multiplication, since that product is one more than a 32-bit int can hold.
        const MagickCore::MagickSizeType limit = MagickCore::MagickSizeType(2048) * 1024 * 1024;
        QVERIFY(Magick::ResourceLimits::memory() > 0 && Magick::ResourceLimits::memory() <= limit);
        QVERIFY(Magick::ResourceLimits::map() > 0 && Magick::ResourceLimits::map() <= limit);
        // Area is counted in pixels, so the bound here is a quarter of the byte limit, 536870912.
        // Disk may go up to twice the limit, 4294967296 bytes. The checks for more than 0 catch a
        // limit that would leave no room at all.
        QVERIFY(Magick::ResourceLimits::area() > 0 && Magick::ResourceLimits::area() <= limit / 4);
        QVERIFY(Magick::ResourceLimits::disk() > 0 && Magick::ResourceLimits::disk() <= 2 * limit);
        QVERIFY(Magick::ResourceLimits::width() <= 65536 && Magick::ResourceLimits::height() <= 65536);
        QVERIFY(Magick::ResourceLimits::listLength() <= 1024);
        // ImageMagick reports a resource without limit as a huge number, so a value of at least
        // the largest qint64 is taken to mean that no time limit is set.
        QVERIFY(MagickCore::GetMagickResourceLimit(MagickCore::TimeResource) >= MagickCore::MagickSizeType(std::numeric_limits<qint64>::max()));
    }

    // Rows stay with their readable suffixes only; a coder that ImageMagick lacks, or
    // that the policy denies although CoderInfo calls it readable, takes its row out.
    void table_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("PCX") << 25566 << QStringList{"pcx"};
        QTest::newRow("XWD") << 87654 << QStringList{"xwd"};
        QTest::newRow("PSD, no PSDT coder") << 26486 << QStringList{"psd", "psb"};
        QTest::newRow("HEIF, no HEIF coder") << 22226 << QStringList{"heic"};
        QTest::newRow("TIFF: policy") << 44462 << QStringList{};
        QTest::newRow("pyramid TIFF: policy") << 45122 << QStringList{};
        // its "ras" is the Sun raster coder's
        QTest::newRow("CALS: policy") << 15612 << QStringList{"ras"};
        QTest::newRow("SVG: Qt's alone") << 26112 << QStringList{};
        QTest::newRow("MVG: policy") << 76532 << QStringList{};
        QTest::newRow("MPC: policy") << 77755 << QStringList{};
        QTest::newRow("Canon, no CRR coder") << 61616 << QStringList{"crw", "cr2", "cr3"};
        QTest::newRow("G4 fax") << 56789 << QStringList{"g4"};
        QTest::newRow("PostScript: policy") << 13477 << QStringList{};
        QTest::newRow("EPI: policy") << 15687 << QStringList{};
        QTest::newRow("EPS: policy") << 45612 << QStringList{};
        QTest::newRow("AI: policy") << 48547 << QStringList{};
        QTest::newRow("EPT: policy") << 23556 << QStringList{};
        QTest::newRow("JPEG XL: no coder") << 34567 << QStringList{};
        QTest::newRow("BPG: no coder") << 27272 << QStringList{};
    }
    void table() {
        QFETCH(int, id);
        QFETCH(QStringList, suffixes);
        QCOMPARE(m_plugin->pluginId(), QString("imagemagick"));
        // An empty list stands for a row that must be gone altogether, not for one without
        // suffixes. The test ends here because value(id) of a missing row would have no entry 1 to
        // look at.
        if(suffixes.isEmpty()) {
            QVERIFY(!m_plugin->formats().contains(id));
            return;
        }
        QVERIFY(m_plugin->formats().contains(id));
        // Entry 1 of a row holds its suffix list, and the comparison covers the order too, so
        // "psb" before "psd" would fail.
        QCOMPARE(m_plugin->formats().value(id).at(1), suffixes);
    }

    // The TIFF module puts libtiff error handlers in place for the whole process, and
    // Qt's TIFF reader would call them: it is never loaded, whatever asks for it.
    void tiffModuleNeverLoaded() {
        const QString path = uniquePath("scan.tif");
        QVERIFY(halves(QSize(8, 8)).save(path, "TIFF"));
        const QString bare = uniquePath("scan");
        // The copy has the same bytes but no suffix, so the plug-in gets no hint from the name and
        // recognition by content is tried on a TIFF as well.
        QVERIFY(QFile::copy(path, bare));
        QVERIFY(load(path).isNull());
        QVERIFY(load(bare).isNull());
        for(const char *name : {"TIFF", "TIF", "TIFF64", "PTIF", "GROUP4", "CALS"}) {
            // A lookup that finds no usable coder throws, and that is fine here. What counts is
            // the side effect, whether asking made ImageMagick load the module, and this is
            // checked after the loop.
            try {
                Magick::CoderInfo info(name);
            } catch(const std::exception &) {
            }
        }
        MagickCore::ExceptionInfo *exception = MagickCore::AcquireExceptionInfo();
        QVERIFY(MagickCore::GetModuleInfo("TIFF", exception) == nullptr);
        // the modules asked for at start-up are listed
        QVERIFY(MagickCore::GetModuleInfo("PCX", exception) != nullptr);
        MagickCore::DestroyExceptionInfo(exception);
    }

    void policyDeniedCoderStillCallsItselfReadable() {
        // which is why the table asks the policy too
        QVERIFY(Magick::CoderInfo("EPI").isReadable());
        QVERIFY(!m_plugin->suffixToFormat().contains("epi"));
    }

    void defaultDisabledOnlyForRowsPresent() {
        const QSet<int> off = m_plugin->defaultDisabledFormats();
        for(int id : off)
            QVERIFY(m_plugin->formats().contains(id));
        // JPEG-2000 and G4 fax are here; BPG is missing, the PostScript family denied
        QCOMPARE(off, QSet<int>({13245, 56789}));
        // No test stores a user's choice of formats, so the formats switched off are just the
        // defaults. lastResort() builds on this with 13245.
        QCOMPARE(m_plugin->disabledFormats(), off);
    }

    // The answers of one start serve the next while nothing they depend on has
    // changed; anything else is asked anew and written back.
    void coderCache_data() {
        // The first two columns are lines to plant in the cache file. "complete" tells whether the
        // other names stay listed, and "pcx" whether the new table should have the PCX row.
        QTest::addColumn<QByteArray>("keyLine");
        QTest::addColumn<QByteArray>("pcxLine");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("pcx");
        const QByteArray key = LMCImagePluginMagick::coderCacheKey();
        // "PCX 0 0" is a deliberate lie, as PCX is readable here. A table without PCX therefore
        // shows that the file was believed, and one with PCX that ImageMagick was asked again.
        QTest::newRow("current key: taken as it is") << key << QByteArray("PCX 0 0") << true << false;
        QTest::newRow("other key: asked anew") << QByteArray("0123") << QByteArray("PCX 0 0") << true << true;
        QTest::newRow("damaged line") << key << QByteArray("PCX 0") << true << true;
        // For this row both the PCX and the XWD lines are left out, so the planted PCX line is not
        // used. The key is current, and only the gap in the list can cause the new query.
        QTest::newRow("a name missing") << key << QByteArray("PCX 0 0") << false << true;
    }
    void coderCache() {
        QFETCH(QByteArray, keyLine);
        QFETCH(QByteArray, pcxLine);
        QFETCH(bool, complete);
        QFETCH(bool, pcx);
        const QString file = LMCImagePluginMagick::coderCacheFile();
        const QByteArray key = LMCImagePluginMagick::coderCacheKey();
        QFile f(file);
        // The file is there already, written when an earlier plug-in object was built. It starts
        // with the key on a line of its own, followed by one line for each name.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readLine().trimmed(), key);
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        QVERIFY(lines.contains("PCX 1 1"));

        lines.removeAll("PCX 1 1");
        // Splitting text that ends in a newline leaves an empty last item, which would otherwise
        // become a blank line in the rewritten file.
        lines.removeAll(QByteArray());
        if(complete)
            lines << pcxLine;
        else
            lines.removeAll("XWD 1 1");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(keyLine + '\n' + lines.join('\n') + '\n');
        f.close();

        // A new object has to be built to make the altered file count, since m_plugin took its
        // answers at the start of the run.
        QCOMPARE(LMCImagePluginMagick().formats().contains(25566), pcx);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // In all rows the current key must now head the file, either left as it was or written
        // back. The true PCX line is back only where the answers were asked anew.
        QCOMPARE(f.readLine().trimmed(), key);
        QCOMPARE(f.readAll().split('\n').contains("PCX 1 1"), pcx);
        f.close();
        // When the lie was believed it is still in the file, and the next row would fail on its
        // check for "PCX 1 1". Removing the file makes the next object ask again and write a true
        // one.
        if(!pcx) {
            QFile::remove(file);
            QVERIFY(LMCImagePluginMagick().formats().contains(25566));
        }
    }

    void formatHints_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("hints");
        // The suffix comes first in capitals, then its other spelling if it has one. The empty
        // hint is last in each list, so a file whose name is no help still gets a try by content.
        QTest::newRow("photo.JPG") << "/x/photo.JPG" << QStringList{"JPG", "JPEG", ""};
        QTest::newRow("scan.tiff") << "/x/scan.tiff" << QStringList{"TIFF", "TIF", ""};
        QTest::newRow("photo.png") << "/x/photo.png" << QStringList{"PNG", ""};
        QTest::newRow("no suffix") << "/x/photo" << QStringList{""};
        QTest::newRow("unknown suffix") << "/x/photo.xyz" << QStringList{"XYZ", ""};
    }
    void formatHints() {
        QFETCH(QString, path);
        QFETCH(QStringList, hints);
        QCOMPARE(m_plugin->formatHints(path), hints);
    }

    // Formats Qt cannot read here, written by ImageMagick's own tool.
    void decodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("PCX") << "picture.pcx" << 0;
        QTest::newRow("XWD") << "picture.xwd" << 0;
        QTest::newRow("PSD") << "picture.psd" << 0;
        // HEIC is written lossily, so its colours may be off by up to 40 a channel. The other
        // formats must give back the exact values.
        QTest::newRow("HEIC") << "picture.heic" << 40;
        QTest::newRow("PCX without suffix") << "picture" << 0;
    }
    void decodes() {
        QFETCH(QString, name);
        QFETCH(int, tolerance);
        if(!QFile::exists(convert))
            QSKIP("no /usr/bin/convert to make the fixture");
        QString why;
        // The tool picks the format by suffix, so the row without one is made as tmp.pcx and
        // renamed below.
        QString path = converted(halves(QSize(64, 32)), name.contains('.') ? name : QStringLiteral("tmp.pcx"), &why);
        QVERIFY2(!path.isEmpty(), qPrintable(why));
        if(!name.contains('.')) {
            const QString bare = uniquePath(name);
            QVERIFY(QFile::rename(path, bare));
            path = bare;
        }
        // Guards the premise of the test: if a Qt reader could open the file, the row would no
        // longer cover a format that needs ImageMagick.
        QVERIFY(QImageReader(path).read().isNull());

        QSize full;
        QString err;
        const QImage img = load(path, QSize(), &err, &full);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.format(), QImage::Format_RGBA8888);
        QCOMPARE(img.size(), QSize(64, 32));
        QCOMPARE(full, QSize(64, 32));
        // With 64 columns the halves meet at 32, so 16 and 48 are the middles of the red and the
        // blue half.
        QVERIFY(near(img.pixel(16, 16), QColor(255, 0, 0), tolerance));
        QVERIFY(near(img.pixel(48, 16), QColor(0, 0, 255), tolerance));
        QCOMPARE(m_plugin->loadSize(path), QSize(64, 32));
        // A load without a requested size leaves the full picture in the cache. scaling() covers
        // the opposite case.
        QVERIFY(isCached(path));
    }

    // Cut short or with bytes flipped, each either decodes at its size or fails with a
    // reason; nothing hangs or crashes.
    void damagedCopies_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("truncate");
        for(const char *suffix : {"pcx", "xwd", "psd", "heic"}) {
            QTest::addRow("%s truncated", suffix) << QString(suffix) << true;
            QTest::addRow("%s flipped", suffix) << QString(suffix) << false;
        }
    }
    void damagedCopies() {
        QFETCH(QString, suffix);
        QFETCH(bool, truncate);
        if(!QFile::exists(convert))
            QSKIP("no /usr/bin/convert to make the fixture");
        const QString path = converted(halves(QSize(64, 32)), "damaged." + suffix);
        QVERIFY(!path.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        // Either the second half is dropped, or the bytes at 7, 20, 33 and so on are inverted, so
        // damage is spread over header and pixel data alike. The pattern is fixed, which makes a
        // failure repeatable.
        if(truncate)
            data.truncate(data.size() / 2);
        else
            for(qsizetype i = 7; i < data.size(); i += 13)
                data[i] = char(~data[i]);
        // Reading left the position at the end of the file. Without going back to 0, the new data
        // would start there, behind a gap of zero bytes.
        QVERIFY(f.resize(0));
        f.seek(0);
        f.write(data);
        f.close();
        QString err;
        const QImage img = load(path, QSize(), &err);
        // Both outcomes pass, since a coder may recover from the damage. A null picture without a
        // reason or a picture of another size does not.
        if(img.isNull())
            QVERIFY(!err.isEmpty());
        else
            QCOMPARE(img.size(), QSize(64, 32));
        // The size is ignored on purpose: measuring a damaged file only has to return.
        m_plugin->loadSize(path);
    }

    // Formats ImageMagick reads without an alpha channel, some of whose coders never
    // write one: whatever the heap hands out, the picture comes out opaque, in full
    // and through both ways of scaling.
    void opaqueStaysOpaque_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("tolerance");
        const QList<QPair<const char *, int>> formats = {{"xwd", 0}, {"heic", 40}, {"tga", 0}, {"ras", 0}, {"pcx", 0}, {"psd", 0}};
        // Each format gets three rows. An invalid size asks for the full picture, 32 x 16 is small
        // enough for thumbnail(), and 400 x 200 reaches 300 on one side and so goes through
        // resize().
        for(const auto &[suffix, tolerance] : formats) {
            QTest::addRow("%s full", suffix) << QString(suffix) << QSize() << tolerance;
            QTest::addRow("%s thumbnail", suffix) << QString(suffix) << QSize(32, 16) << tolerance;
            QTest::addRow("%s resized", suffix) << QString(suffix) << QSize(400, 200) << tolerance;
        }
    }
    void opaqueStaysOpaque() {
        QFETCH(QString, suffix);
        QFETCH(QSize, requested);
        QFETCH(int, tolerance);
        if(!QFile::exists(convert))
            QSKIP("no /usr/bin/convert to make the fixture");
        QString why;
        const QString path = converted(halves(QSize(64, 32)), "opaque." + suffix, &why);
        QVERIFY2(!path.isEmpty(), qPrintable(why));

        QString err;
#if defined(__GLIBC__)
        // fresh heap blocks hold stale bytes, not the zeros a young process mostly gets
        mallopt(M_PERTURB, 0x7f);
#endif
        // With M_PERTURB at 0x7f, glibc fills a new block with the complement 0x80 and a freed one
        // with 0x7f. Neither gives an alpha of 255, so a sample no one wrote shows up in the count
        // below. The setting surrounds just this call, after the fixture has been made.
        const QImage img = load(path, requested, &err);
#if defined(__GLIBC__)
        // Switched off before the checks, because a failing one returns from the test and would
        // leave the setting on for the rest of the run.
        mallopt(M_PERTURB, 0);
#endif
        QVERIFY2(!img.isNull(), qPrintable(err));
        // Both requested sizes have the 2:1 shape of the source, so fitting them changes nothing
        // and the result must match exactly.
        QCOMPARE(img.size(), requested.isEmpty() ? QSize(64, 32) : requested);
        // Counts over the whole picture instead of stopping at the first bad pixel, so a failure
        // tells how far the damage goes.
        int translucent = 0;
        for(int y = 0; y < img.height(); ++y)
            for(int x = 0; x < img.width(); ++x)
                translucent += qAlpha(img.pixel(x, y)) != 255;
        QCOMPARE(translucent, 0);
        QVERIFY(near(img.pixel(img.width() / 4, img.height() / 2), QColor(255, 0, 0), tolerance));
        QVERIFY(near(img.pixel(3 * img.width() / 4, img.height() / 2), QColor(0, 0, 255), tolerance));
    }

    // Measured before it is decoded: four 16-bit samples a pixel in ImageMagick's
    // cache and four bytes in the picture handed out count against the limit.
    void measuredAgainstTheLimit_data() {
        QTest::addColumn<int>("limitMB");
        QTest::addColumn<bool>("refused");
        // 1000 x 1000 x 12 bytes: 11.4 MB
        QTest::newRow("within 12 MB") << 12 << false;
        QTest::newRow("beyond 8 MB, which 4 bytes a pixel would fit") << 8 << true;
    }
    void measuredAgainstTheLimit() {
        QFETCH(int, limitMB);
        QFETCH(bool, refused);
        const QString path = uniquePath("measured.ppm");
        // Qt can write PPM itself, so this test needs no command-line tool. The same holds for the
        // other tests that use this format.
        QVERIFY(halves(QSize(1000, 1000)).save(path, "PPM"));
        const int before = QImageReader::allocationLimit();
        // The allocation limit holds for the whole process. It is put back right after the load
        // and before the checks, since a failing check would skip the rest.
        QImageReader::setAllocationLimit(limitMB);
        QString err;
        const QImage img = load(path, QSize(), &err);
        QImageReader::setAllocationLimit(before);
        QCOMPARE(img.isNull(), refused);
        if(refused)
            QCOMPARE(err, QStringLiteral("Image too large: 1000 x 1000 pixels exceed the memory limit of %1 MB\n").arg(limitMB));
    }

    // Calls on several threads share nothing but the read-only tables.
    void concurrentLoads() {
        const QString path = uniquePath("shared.ppm");
        QVERIFY(halves(QSize(120, 80)).save(path, "PPM"));
        QList<QSize> requests;
        // The squares run from 40 to 340 in steps of 20. A 120 x 80 picture fitted into them is as
        // wide as the square, so the last three, 300, 320 and 340, go through resize() and the
        // rest through thumbnail(), side by side.
        for(int i = 0; i < 16; ++i)
            requests << QSize(40 + i * 20, 40 + i * 20);
        // Each call has its own size and error variables, so the plug-in object is all that the
        // threads share. blockingMapped() keeps the order of its input, which lets the loop below
        // match results to requests by index.
        const QList<QSize> sizes = QtConcurrent::blockingMapped(requests, [this, path](const QSize &r) {
            QSize full;
            QString err;
            return m_plugin->loadImage(path, r, full, err).size();
        });
        for(int i = 0; i < requests.size(); ++i)
            QCOMPARE(sizes.at(i), QSize(120, 80).scaled(requests.at(i), Qt::KeepAspectRatio));
    }

    // Under 300 a side through thumbnail(), from 300 through resize(); either way the
    // result is fitted, enlarged if need be, and neither colour-managed nor cached.
    void scaling_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("thumbnail");
        QTest::addColumn<bool>("cached");
        // The width is the tighter side: 299 * 400 / 600 gives 199 in whole numbers, while filling
        // the height of 200 would need a width of 300.
        QTest::newRow("299 x 200") << QSize(299, 200) << QSize(299, 199) << true << false;
        QTest::newRow("300 x 200") << QSize(300, 200) << QSize(300, 200) << false << false;
        // the fitted target decides, not the request
        QTest::newRow("request 200 x 300, target 200 x 133") << QSize(200, 300) << QSize(200, 133) << true << false;
        QTest::newRow("request 299 x 900, target 299 x 199") << QSize(299, 900) << QSize(299, 199) << true << false;
        // Asking for the picture's own size still counts as a scaled load, so it is not cached,
        // unlike the row without a request that gives the same size.
        QTest::newRow("own size") << QSize(600, 400) << QSize(600, 400) << false << false;
        QTest::newRow("enlarged") << QSize(1200, 1200) << QSize(1200, 800) << false << false;
        QTest::newRow("no request") << QSize() << QSize(600, 400) << false << true;
        // One side of 0 or less makes a QSize empty, so the valid 300 is ignored and the full
        // picture comes back, cached as without a request.
        QTest::newRow("side of -1") << QSize(300, -1) << QSize(600, 400) << false << true;
    }
    void scaling() {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QFETCH(bool, thumbnail);
        QFETCH(bool, cached);
        const QString path = uniquePath("scaled.ppm");
        QVERIFY(halves(QSize(600, 400)).save(path, "PPM"));
        // Fitted with the same rule the results must follow. For an empty request the value means
        // nothing, so the check below is left out.
        const QSize target = QSize(600, 400).scaled(requested, Qt::KeepAspectRatio);
        if(!requested.isEmpty())
            QCOMPARE(LMCImagePluginMagick::scalesAsThumbnail(target), thumbnail);
        QSize full;
        const QImage img = load(path, requested, nullptr, &full);
        QCOMPARE(img.size(), expected);
        QCOMPARE(full, QSize(600, 400));
        // The samples lie far from the edge between the colours, so the tolerance of 2 has to
        // cover no more than rounding while scaling.
        QVERIFY(near(img.pixel(img.width() / 4, img.height() / 2), QColor(255, 0, 0), 2));
        QVERIFY(near(img.pixel(3 * img.width() / 4, img.height() / 2), QColor(0, 0, 255), 2));
        // Caching and colour management go together: a scaled picture must leave neither a cache
        // entry nor an applied profile for its path.
        QCOMPARE(isCached(path), cached);
        QCOMPARE(!LMCScriptsColorProfiles::get().getAppliedColorProfileFor(path).isEmpty(), cached);
    }

    // Turned by the Exif orientation after scaling, except for HEIF names; fullSize
    // tells the stored size.
    void orientation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("no suffix") << "photo" << QSize(40, 60);
        QTest::newRow("jpg") << "photo.jpg" << QSize(40, 60);
        QTest::newRow("HEIC name") << "photo.HEIC" << QSize(60, 40);
        QTest::newRow("heif name") << "photo.heif" << QSize(60, 40);
    }
    void orientation() {
        QFETCH(QString, name);
        QFETCH(QSize, expected);
        // The content is the same 60 x 40 JPEG with orientation 6, a quarter turn, in each row.
        // Only the name differs, so it alone decides whether 40 x 60 or the stored 60 x 40 comes
        // out.
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("%1-%2").arg(++m_fileCount).arg(name),
                                              lmcTestTaggedJpeg(60, 40, Qt::blue, 6, QColorSpace()));
        QSize full;
        QString err;
        const QImage img = load(path, QSize(), &err, &full);
        QVERIFY2(!img.isNull(), qPrintable(err));
        QCOMPARE(img.size(), expected);
        QCOMPARE(full, QSize(60, 40));
    }

    void failures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage png") << "broken.png" << QByteArray("not an image at all");
        QTest::newRow("empty") << "empty.pcx" << QByteArray();
        QTest::newRow("truncated pcx header") << "cut.pcx" << QByteArray("\x0a\x05\x01\x08", 4);
        QTest::newRow("PostScript, policy") << "doc.eps" << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n");
        // The data contains zero bytes, so the length is given. Without it the array would end at
        // the first of them.
        QTest::newRow("raw needing a delegate") << "raw.dng" << QByteArray("II*\0\x08\0\0\0\0\0", 10);
        QTest::newRow("@ indirection in MVG") << "at.mvg" << QByteArray("viewbox 0 0 10 10\nimage over 0,0 10,10 '@/etc/passwd'\n");
    }
    void failures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("%1-%2").arg(++m_fileCount).arg(name), content);
        // Both start with recognisable values. A failed load must leave the size at 7 x 7 and add
        // its reason after the earlier text instead of replacing it.
        QSize full(7, 7);
        QString err = QStringLiteral("earlier\n");
        const QImage img = load(path, QSize(), &err, &full);
        if(!img.isNull())
            QCOMPARE(img.size(), QSize(10, 10)); // the MVG draws, without the file
        else {
            QVERIFY(err.startsWith("earlier\n"));
            // "earlier\n" is 8 characters long, so a greater size proves that something was added,
            // and the final newline keeps the next message apart from it.
            QVERIFY(err.size() > 8 && err.endsWith('\n'));
            QCOMPARE(full, QSize(7, 7));
        }
    }

    // An SVG that points at the network and at coders that read files by name: no
    // connection is made, no program started, and the rest of the picture renders.
    void hostileSvg() {
        // With no port given the system picks a free one, and its number goes into the address
        // inside the SVG. A fetch by any reader would thus arrive at this server.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/x.png";
        const QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"10\">"
                               "<rect width=\"20\" height=\"10\" fill=\"red\"/>"
                               "<image xlink:href=\"" + url + "\" width=\"5\" height=\"5\"/>"
                               "<image xlink:href=\"text:/etc/passwd\" width=\"5\" height=\"5\"/>"
                               "<image xlink:href=\"msl:/etc/passwd\" width=\"5\" height=\"5\"/>"
                               "<image xlink:href=\"ephemeral:/etc/passwd\" width=\"5\" height=\"5\"/>"
                               "</svg>\n";
        const QString path = lmcWriteTestFile(m_tmp, QStringLiteral("hostile.svg"), svg);
        const QImage img = load(path);
        // The server learns of a connection through the event loop, so pending events are handled
        // first. Otherwise hasPendingConnections() could say no to a connection already waiting.
        QCoreApplication::processEvents();
        QVERIFY(!server.hasPendingConnections());
        // A refused picture is fine too. If it renders, (15, 8) lies outside the 5 x 5 corner
        // where the images are placed, so it must show the red rectangle. Started programs are
        // caught by cleanup().
        if(!img.isNull()) {
            QCOMPARE(img.size(), QSize(20, 10));
            QVERIFY(near(img.pixel(15, 8), QColor(255, 0, 0), 2));
        }
    }

    void writing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("out.png") << "out.png" << true << QByteArray("\x89PNG");
        // The suffix is matched in its exact case when writing, so capitals are turned down, while
        // formatHints() accepts them for reading.
        QTest::newRow("out.PNG") << "out.PNG" << false << QByteArray();
        QTest::newRow("out.tiff: Qt's alone") << "out.tiff" << false << QByteArray();
        // The signature begins with zero bytes, so the length of 8 is needed. Without it the array
        // would be empty, and comparing no bytes with no bytes would pass for any file.
        QTest::newRow("out.jpeg2000") << "out.jpeg2000" << true << QByteArray("\0\0\0\x0cjP  ", 8);
        QTest::newRow("out.pcx") << "out.pcx" << true << QByteArray("\x0a");
        QTest::newRow("out.eps: policy") << "out.eps" << false << QByteArray();
        QTest::newRow("no suffix") << "out" << false << QByteArray();
    }
    void writing() {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QByteArray, magic);
        const QString path = uniquePath(name);
        QCOMPARE(m_plugin->writeImage(halves(QSize(32, 16)), path), written);
        // A refused write must not leave an empty or partial file behind either.
        QCOMPARE(QFile::exists(path), written);
        if(!written)
            return;
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(magic.size()), magic);
        f.close();
        // read back by ImageMagick itself: JPEG-2000 is off by default in the plug-in
        QImage back;
        try {
            // The constructor reads the file and reports trouble by throwing, which the handler
            // below turns into a test failure with ImageMagick's own words.
            Magick::Image m(path.toStdString());
            back = QImage(int(m.columns()), int(m.rows()), QImage::Format_RGBA8888);
            // RGBA8888 takes 4 bytes a pixel, so its rows need no padding and match the packed
            // samples written here: 32 * 16 * 4 = 2048 bytes straight into the picture.
            m.write(0, 0, m.columns(), m.rows(), "RGBA", Magick::CharPixel, back.bits());
        } catch(const std::exception &e) {
            QFAIL(e.what());
        }
        QCOMPARE(back.size(), QSize(32, 16));
        QVERIFY(near(back.pixel(8, 8), QColor(255, 0, 0), 8));
        QVERIFY(near(back.pixel(24, 8), QColor(0, 0, 255), 8));
    }

    // The handler's last resort takes any file no one else read, but brings back no
    // format the user switched off, by name or by content; a file ImageMagick already
    // failed on is not decoded twice.
    void lastResort_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("error");
        QTest::newRow("pcx under an unknown suffix") << "picture.xyz" << "pcx" << true << "";
        QTest::newRow("pcx without suffix") << "picture" << "pcx" << true << "";
        // The bytes are a readable PCX and the name alone is of a disabled format. The row after
        // it turns this round, with JPEG-2000 content under an unknown suffix.
        QTest::newRow("suffix disabled everywhere") << "picture.jp2" << "pcx" << false << "This file format is disabled\n";
        QTest::newRow("content of a disabled format") << "picture.xyz" << "jp2" << false << "This file format is disabled\n";
        QTest::newRow("failed by suffix, asked once") << "broken.pcx" << "" << false << "Failed to read image\n";
        QTest::newRow("failed without suffix") << "broken" << "" << false << "Failed to read image\n";
    }
    void lastResort() {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(bool, shown);
        QFETCH(QString, error);
        if(!QFile::exists(convert))
            QSKIP("no /usr/bin/convert to make the fixture");
        LMCImageHandler &h = LMCImageHandler::get();
        // Checks the premise of the two disabled rows: JPEG-2000 is off for both libraries, so
        // neither may show it. These are the defaults, as no setting for it has been stored.
        QVERIFY(!h.isEnabled("ImageMagick", 13245) && !h.isEnabled("Qt", 13245));

        const QString path = uniquePath(name);
        if(source.isEmpty()) {
            // Writes under the numbered name made above. The helper takes a name within the
            // directory, so the path is cut down to its last part.
            lmcWriteTestFile(m_tmp, QFileInfo(path).fileName(), "garbage");
        } else {
            // Made under the format's own suffix, since the tool goes by it, and then renamed to
            // the name the row is about.
            const QString made = converted(halves(QSize(16, 8)), "tmp." + source);
            QVERIFY(!made.isEmpty());
            QVERIFY(QFile::rename(made, path));
        }
        QSize full;
        QString err;
        // Goes through the handler instead of the plug-in, so the choice of library, the disabled
        // formats and the last resort all take part.
        const QImage img = h.loadImage(path, QSize(), full, err);
        // For a failure the message must appear exactly once. Errors are collected in one string,
        // so a second attempt by the same library would repeat it and raise the count to 2.
        QCOMPARE(!img.isNull(), shown);
        if(shown)
            QCOMPARE(img.size(), QSize(16, 8));
        else
            QCOMPARE(err.count(error), 1);
    }
};

// The moc output is included below because the class with Q_OBJECT stands in a .cpp file, where no
// header brings it in.
LUMENTO_TEST_MAIN(TestImagePluginMagick)
#include "tst_imageplugin_magick.moc"
