/*
 * Runs the image handler against small files written to a temporary folder and checks which
 * plug-in answers, what the cache takes over, and how formats are switched on and off. A load goes
 * to the cache first and then to plug-ins in turn, and the error text gathers a line from those
 * that fail. Switches change memory at once and reach a settings file per plug-in later, by timer
 * or by an explicit flush. The tests share one handler, so those that switch formats switch them
 * back before they end.
 */
#include "../helpers/lmc_testfiles.h"
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The module is linked in statically, and without this line the import of Lumento in qmlFacade
// would not find it.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

class TestImageHandler : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QByteArray m_path;

    // With no format given, QImage::save picks the encoder from the suffix; a name such as
    // picture.dat needs it spelled out. A failed write is only logged and the path is returned all
    // the same, so the test then fails on loading.
    QString fixture(const QString &name, QSize size, const char *format = nullptr) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 90));
        const QString path = m_tmp.filePath(name);
        if(!img.save(path, format))
            qWarning() << "could not write fixture" << path;
        return path;
    }
    QString textFile(const QString &name, const QByteArray &content) { return lmcWriteTestFile(m_tmp, name, content); }

    // The lines come back as a set, since the order in which ids are saved does not matter here.
    // Two ids, each followed by a line break, split into three pieces, of which the last is empty
    // and is taken out. A file that cannot be opened gives a marker entry, so that it is not
    // mistaken for an empty one.
    static QSet<QByteArray> linesOf(const QString &path) {
        QFile f(path);
        if(!f.open(QIODevice::ReadOnly))
            return {"<missing>"};
        const QList<QByteArray> lines = f.readAll().split('\n');
        return QSet<QByteArray>(lines.cbegin(), lines.cend()) - QSet<QByteArray>{QByteArray()};
    }

private Q_SLOTS:

    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // no video thumbnail generator can be found
        m_path = qgetenv("PATH");
        // The folder nobin is not created, so an external program is not found even on a machine
        // that has it. pluginChoice compares the exact message that follows from this.
        qputenv("PATH", QFile::encodeName(m_tmp.filePath("nobin")));
        LMCImageHandler::get();
    }
    void cleanupTestCase() { qputenv("PATH", m_path); }

    void blankPathTouchesNothing() {
        const quint64 misses = LMCImageCache::get().misses();
        // The 5 x 5 is a marker: if it is unchanged afterwards, the blank path was turned away
        // before a size was written. The unchanged miss count shows that the cache was not asked
        // either.
        QSize fullSize(5, 5);
        QString err;
        QVERIFY(LMCImageHandler::get().loadImage("   ", QSize(), fullSize, err).isNull());
        QCOMPARE(LMCImageCache::get().misses(), misses);
        QCOMPARE(fullSize, QSize(5, 5));
        QVERIFY(err.isEmpty());
    }

    void secondLoadIsACacheHit() {
        LMCImageHandler &h = LMCImageHandler::get();
        LMCImageCache &c = LMCImageCache::get();
        const QString path = fixture("hit.png", {400, 300});
        QSize fullSize;
        QString err;

        const quint64 hits = c.hits();
        QCOMPARE(h.loadImage(path, QSize(), fullSize, err).size(), QSize(400, 300));
        QCOMPARE(c.hits(), hits);

        // the second request, also a fitted one, is answered from the cache
        QCOMPARE(h.loadImage(path, QSize(), fullSize, err).size(), QSize(400, 300));
        QCOMPARE(c.hits(), hits + 1);
        fullSize = QSize();
        // 400 x 300 fitted into 200 x 200 is halved to 200 x 150, while fullSize still reports the
        // unscaled image.
        QCOMPARE(h.loadImage(path, QSize(200, 200), fullSize, err).size(), QSize(200, 150));
        QCOMPARE(fullSize, QSize(400, 300));
        QCOMPARE(c.hits(), hits + 2);
    }

    void cachedImageScaling_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("smaller both ways") << QSize(80, 60) << QSize(80, 60);
        // Both sides of the request must be smaller than the image. Here 80 < 400 holds but 300 <
        // 300 does not, so the image comes back unscaled.
        QTest::newRow("not strictly taller") << QSize(80, 300) << QSize(400, 300);
        // Smaller on both sides, yet unscaled as well: a request can be too small to be followed.
        // The rows place that limit somewhere between 2 x 2 and 80 x 60.
        QTest::newRow("tiny request") << QSize(2, 2) << QSize(400, 300);
        QTest::newRow("no request") << QSize() << QSize(400, 300);
    }
    void cachedImageScaling() {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        // a file whose content no plug-in could decode: only the cache can answer
        const QString path = textFile("cached.png", "not an image");
        // The entry must be stored under the profile that the handler looks up for this path; with
        // another one the load would miss and fail on the text content. It is also saved after the
        // file was written, as the file's size and time are part of the key.
        const QString profile = LMCScriptsColorProfiles::get().getColorProfileFor(path);
        LMCImageCache::get().saveImageToCache(path, profile, QImage(400, 300, QImage::Format_RGB32));
        QSize fullSize;
        QString err;
        QCOMPARE(LMCImageHandler::get().loadImage(path, requested, fullSize, err).size(), expected);
        QCOMPARE(fullSize, QSize(400, 300));
    }

    void pluginChoice() {
        LMCImageHandler &h = LMCImageHandler::get();
        QSize fullSize;
        QString err;

        // no enabled suffix, but the content is a PNG
        QCOMPARE(h.loadImage(fixture("picture.dat", {30, 20}, "PNG"), QSize(), fullSize, err).size(), QSize(30, 20));

        // a plug-in that failed by suffix is not asked again by MIME type nor as the
        // last resort: each says once why it has no picture
        err.clear();
        QVERIFY(h.loadImage(textFile("clip.mp4", "garbage"), QSize(), fullSize, err).isNull());
        // The first line comes from the plug-in chosen by the suffix, the second from the last
        // resort. A repeated line would mean that one of them had been asked twice.
        QCOMPARE(err, QString("Video thumbnailer not found: ffmpegthumbnailer\nFailed to read image\n"));

        // The text is compared whole, so messages of the load before must not be left in it.
        err.clear();
        QVERIFY(h.loadImage(textFile("broken.png", "nothing"), QSize(), fullSize, err).isNull());
        QCOMPARE(err, QString("image reader and QImage unable to read image\nFailed to read image\nFailed to load image with DevIL\n"));
    }

    // Only what exists is asked; the last resort says why it has no picture.
    void registeredPluginsOnly() {
        LMCImageHandler &h = LMCImageHandler::get();
        const QStringList registered = h.registeredPlugins();
        const QStringList order = h.loadOrder();
        // Comparing sizes as well as sets catches a plug-in listed twice, which a set would hide.
        QCOMPARE(order.size(), registered.size());
        QCOMPARE(QSet<QString>(order.cbegin(), order.cend()), QSet<QString>(registered.cbegin(), registered.cend()));
        // the preferred order is kept among those that exist
        QCOMPARE(order, QStringList({"pdf", "qt", "libraw", "libarchive", "libsai", "magick", "devil", "video"}));
        QVERIFY(h.hasPlugin("magick"));
        // registered, but its stand-in key table reads no painting
        QVERIFY(!h.isPluginAvailable("libsai"));
        QVERIFY(h.isPluginAvailable("pdf"));
        // Available although its thumbnailer cannot be found on this PATH: the answer does not
        // depend on that program.
        QVERIFY(h.isPluginAvailable("video"));

        QSize fullSize;
        QString err;
        QVERIFY(h.loadImage(textFile("nothing.xyz", "garbage"), QSize(), fullSize, err).isNull());
        QCOMPARE(err, QString("Failed to read image\n"));
    }

    void followsSymbolicLinks() {
        const QString target = fixture("target.png", {12, 34});
        const QString link = m_tmp.filePath("link.png");
        QVERIFY(QFile::link(target, link));
        QSize fullSize;
        QString err;
        QCOMPARE(LMCImageHandler::get().loadImage(link, QSize(), fullSize, err).size(), QSize(12, 34));
    }

    void getSizeWithoutDecoding() {
        LMCImageHandler &h = LMCImageHandler::get();
        // pixel data cut off after the header: only a size query can succeed
        const QString cut = fixture("cut.jpg", {1600, 1200});
        QFile f(cut);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // 700 bytes keep the header with the dimensions but hardly any of the picture, so a
        // getSize that decoded the file would fail here. The file was opened ReadWrite because
        // WriteOnly alone would have emptied it.
        f.resize(700);
        f.close();
        QCOMPARE(h.getSize(cut), QSize(1600, 1200));
        QCOMPARE(h.getSize(textFile("clip.webm", "garbage")), QSize(-1, -1));
        QCOMPARE(h.getSize(textFile("nothing.xyz", "garbage")), QSize(-1, -1));
    }

    void formatQueries() {
        LMCImageHandler &h = LMCImageHandler::get();
        LMCImagePlugin *qt = h.plugin("qt");
        LMCImagePlugin *video = h.plugin("video");
        QVERIFY(qt && video);

        QCOMPARE(h.getPluginNames(), QStringList({"Qt", "ImageMagick", "DevIL", "libraw", "LibArchive", "PDF", "libsai", "Qt Video"}));
        // the union of the tables; JPEG-2000, PDF and G4 fax are off by default
        QSet<int> allFormats;
        for(const QString &key : h.registeredPlugins())
            allFormats += h.plugin(key)->enabledFormats();
        QCOMPARE(h.getEnabledFormats(), allFormats);
        QVERIFY(allFormats.size() > 44 + 29 + 13 + 1 + 1 + 17 - 1);
        QCOMPARE(h.getDisabledFormats(), QSet<int>({13245, 54321, 56789}));
        QSet<QString> allSuffixes;
        for(const QString &key : h.registeredPlugins())
            allSuffixes += h.plugin(key)->enabledSuffixes();
        // The count is of distinct suffixes and not of format ids, so a suffix that several
        // plug-ins share counts once.
        QCOMPARE(h.getNumFormatsEnabled(), int(allSuffixes.size()));
        QCOMPARE(h.getEnabledSuffixes(), allSuffixes);
        // In a list of keys, poppler is unknown and adds nothing, and "all" does not widen the
        // result to every plug-in: what remains is the union of Qt and video.
        QCOMPARE(h.getEnabledSuffixes(QStringList{"qt", "video", "all", "poppler"}), qt->enabledSuffixes() + video->enabledSuffixes());
        QVERIFY(h.getEnabledSuffixes("poppler").isEmpty());
        QVERIFY(h.getEnabledMimetypes("libmpv").isEmpty());
        QVERIFY(h.getEnabledMimetypes("video").contains("video/webm"));

        QVERIFY(!h.isEnabled("Qt", 13245));
        QVERIFY(h.isEnabled("Qt", 11485));
        // isEnabled takes the key as well as the display name. setEnabled is stricter, as
        // switches() shows.
        QVERIFY(h.isEnabled("qt", 11485));
        QVERIFY(!h.isEnabled("Qt", 56478)); // not in its table
        QVERIFY(h.isEnabled("Qt Video", 56478));

        QCOMPARE(h.getFormatIdFromName("no such format"), -1);
        QCOMPARE(h.getFormatName(-1), QString());
        // A string is taken as a file name, of which the suffix is matched without regard to case;
        // the file need not exist. An int is taken as a format id.
        QCOMPARE(h.getFormatName(QString("/a/B.JPG")), QString("JPEG: Joint Photographic Experts Group JFIF format"));
        QCOMPARE(h.getFormatName(QString("a.unknown")), QString());
        QCOMPARE(h.getFormatIdFromName("WebM"), 99929);
        QCOMPARE(h.getFormatOfFile("movie.WEBM"), 99929);
        QCOMPARE(h.getCategoryForFormat(56478), QString("video"));
        QCOMPARE(h.getCategoryForFormat(11485), QString("image"));
        QCOMPARE(h.getCategoryForFormat(1), QString());
        QCOMPARE(h.getPluginsForFormat(11485), QStringList({"Qt", "ImageMagick", "DevIL"}));
        QCOMPARE(h.getAllSuffixesForFormat(11485), QStringList({"jpeg", "jpg", "jpe", "jif"}));
        QCOMPARE(h.getMimetypesForFormat(33221).size(), 4);

        QVERIFY(h.canWrite("out.PNG"));
        QVERIFY(h.canWrite("out.pcx")); // through ImageMagick
        QVERIFY(!h.canWrite("out.mp4"));
    }

    void getImageWithPlugin() {
        LMCImageHandler &h = LMCImageHandler::get();
        const QString path = fixture("direct.png", {10, 10});
        QSize fullSize;
        QString err;
        QCOMPARE(h.getImageWithPlugin("qt", path, QSize(), fullSize, err).size(), QSize(10, 10));
        // Has to be announced before the call, and the test fails if the warning does not come.
        // This function wants the key, so the display name "Qt" is as unknown to it as poppler.
        QTest::ignoreMessage(QtWarningMsg, "Requested plugin \"Qt\" not found.");
        QVERIFY(h.getImageWithPlugin("Qt", path, QSize(), fullSize, err).isNull());
        QTest::ignoreMessage(QtWarningMsg, "Requested plugin \"poppler\" not found.");
        QVERIFY(h.getImageWithPlugin("poppler", path, QSize(), fullSize, err).isNull());
    }

    // Per-plug-in answers follow a switch at once; the file follows its timer.
    void switches() {
        LMCImageHandler &h = LMCImageHandler::get();
        QSignalSpy updated(&h, &LMCImageHandler::formatsUpdated);

        h.setEnabled("qt", 46215, false); // the key is no display name
        QVERIFY(h.isEnabled("Qt", 46215));

        h.setEnabled("Qt", 46215, false);
        QVERIFY(!h.isEnabled("qt", 46215));
        QVERIFY(!h.getEnabledSuffixes("qt").contains("png"));
        // wait() counts only signals that arrive while it runs the event loop, so this one comes
        // later than setEnabled itself. The file is read after it, once the timer has had its
        // turn.
        QVERIFY(updated.wait(2000));

        QFile file(LMCConfigFiles::get().imagePluginsDir() + "/qt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().split('\n').contains("46215"));
        file.close();

        h.setAllEnabled(46215, true);
        QVERIFY(h.isEnabled("Qt", 46215));
        QVERIFY(updated.wait(2000));

        h.resetAllToDefaultEnabled();
        QVERIFY(QDir(LMCConfigFiles::get().imagePluginsDir()).exists());
        QVERIFY(QDir(LMCConfigFiles::get().imagePluginsDir()).isEmpty());
    }

    // The "all" answers follow every switch, also one made on the plug-in itself,
    // after they have been asked once.
    void allAnswersFollowSwitches_data() {
        QTest::addColumn<bool>("onPlugin");
        QTest::addColumn<int>("format");
        // formats only Qt has: ImageMagick keeps PNG and JPEG in the answers
        QTest::newRow("through the handler") << false << 53218; // animated cursors
        QTest::newRow("on the plug-in") << true << 97621;       // Krita
    }
    void allAnswersFollowSwitches() {
        QFETCH(bool, onPlugin);
        QFETCH(int, format);
        LMCImageHandler &h = LMCImageHandler::get();
        LMCImagePlugin *qt = h.plugin("qt");
        const QSet<QString> suffixes(qt->formats().value(format).at(1).cbegin(), qt->formats().value(format).at(1).cend());
        const QSet<QString> mimetypes(qt->formats().value(format).at(2).cbegin(), qt->formats().value(format).at(2).cend());
        // Needed because an empty set would let the contains() and intersects() checks below pass
        // without testing anything.
        QVERIFY(!suffixes.isEmpty() && !mimetypes.isEmpty());

        const QSet<int> enabled = h.getEnabledFormats();
        const QSet<QString> enabledSuffixes = h.getEnabledSuffixes();
        const int count = h.getNumFormatsEnabled();
        QVERIFY(enabled.contains(format));

        // Switching on the plug-in goes past the handler, so the handler's combined answers must
        // notice a change that did not come through its own setEnabled.
        auto set = [&](bool on) { onPlugin ? qt->setFormatEnabled(format, on) : h.setEnabled("Qt", format, on); };
        set(false);
        QVERIFY(!h.getEnabledFormats().contains(format));
        QVERIFY(h.getDisabledFormats().contains(format));
        QVERIFY(!h.getEnabledSuffixes().intersects(suffixes));
        QVERIFY(h.getDisabledSuffixes().contains(suffixes));
        QVERIFY(!h.getEnabledMimetypes().intersects(mimetypes));
        QVERIFY(h.getDisabledMimetypes().contains(mimetypes));
        // All suffixes of the format go, because no other plug-in offers them. With a shared one
        // the count would fall by less.
        QCOMPARE(h.getNumFormatsEnabled(), count - int(suffixes.size()));

        set(true);
        QCOMPARE(h.getEnabledFormats(), enabled);
        QCOMPARE(h.getEnabledSuffixes(), enabledSuffixes);
        QVERIFY(!h.getDisabledSuffixes().intersects(suffixes));
        QCOMPARE(h.getNumFormatsEnabled(), count);
        // Writes the pending state now, so that no timer of this test fires during the next one.
        qt->flushPendingSave();
    }

    // Memory and files go back together; a switch still waiting for its timer does
    // not write the old state back afterwards.
    void resetRestoresDefaults() {
        LMCImageHandler &h = LMCImageHandler::get();
        LMCImagePlugin *qt = h.plugin("qt");
        LMCImagePlugin *video = h.plugin("video");
        const QString dir = LMCConfigFiles::get().imagePluginsDir();

        h.setEnabled("Qt", 46215, false);
        qt->flushPendingSave();
        // 13245 is there because the file lists everything that is disabled, the defaults
        // included, and not just what was switched.
        QCOMPARE(linesOf(qt->settingsFile()), QSet<QByteArray>({"13245", "46215"}));
        // pending: a default-disabled one switched on, and a video format off
        h.setEnabled("Qt", 13245, true);
        h.setEnabled("Qt Video", 99929, false);
        QVERIFY(h.getEnabledFormats().contains(13245));
        // a file of a plug-in this build does not have
        QFile other(dir + "/libraw");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("12345\n");
        other.close();

        // Created after the switches, so that what it counts comes from the reset. As no event
        // loop runs before the count is checked, the signal must be emitted within the call.
        QSignalSpy updated(&h, &LMCImageHandler::formatsUpdated);
        h.resetAllToDefaultEnabled();
        QVERIFY(updated.count() > 0);

        QCOMPARE(qt->disabledFormats(), qt->defaultDisabledFormats());
        QCOMPARE(h.getDisabledFormats(), QSet<int>({13245, 54321, 56789}));
        QVERIFY(h.isEnabled("Qt", 46215));
        QVERIFY(h.isEnabled("Qt Video", 99929));
        QVERIFY(h.getEnabledSuffixes().contains("webm"));
        QVERIFY(!h.getEnabledSuffixes().contains(qt->formats().value(13245).at(1).first()));
        QVERIFY(QDir(dir).exists());
        QVERIFY(QDir(dir).isEmpty());

        // nothing is left to be written: no timer runs, and quitting writes nothing
        for(LMCImagePlugin *p : {qt, video}) {
            for(const QTimer *t : p->findChildren<QTimer *>())
                QVERIFY(!t->isActive());
            p->flushPendingSave();
        }
        QVERIFY(QDir(dir).isEmpty());

        // the next switch saves the defaults plus itself, not the old state
        h.setEnabled("Qt", 11485, false);
        qt->flushPendingSave();
        // If the reset had left old state in memory, 46215 would be listed too, or 13245 would be
        // missing because it had been switched on.
        QCOMPARE(linesOf(qt->settingsFile()), QSet<QByteArray>({"13245", "11485"}));
        h.resetAllToDefaultEnabled();
        QVERIFY(QDir(dir).isEmpty());
    }

    void writeImage() {
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(Qt::yellow);
        const QString out = m_tmp.filePath("written.bmp");
        QVERIFY(LMCImageHandler::get().writeImage(img, out));
        QCOMPARE(QImage(out).size(), QSize(6, 4));
        QVERIFY(!LMCImageHandler::get().writeImage(img, m_tmp.filePath("written.mp4")));
    }

    void qmlFacade() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Lumento\nQtObject {\n"
                          " property var names: LMCImageHandler.getPluginNames()\n"
                          " property var byList: LMCImageHandler.getEnabledSuffixes(['video'])\n"
                          " property var byKey: LMCImageHandler.getEnabledSuffixes('video')\n"
                          " property int all: LMCImageHandler.getEnabledFormats().length\n"
                          " property string name: LMCImageHandler.getFormatName(99929)\n"
                          " property string nameOfFile: LMCImageHandler.getFormatName('a.webm')\n"
                          " property var profiles: LMCScriptsColorProfiles.getColorProfiles()\n"
                          "}",
                          QUrl());
        // create() hands the object over to the caller. It is declared after the engine and so
        // destroyed before it, as QML objects require.
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("names").toStringList(), LMCImageHandler::get().getPluginNames());
        QCOMPARE(obj->property("byList").toStringList().size(), LMCImageHandler::get().getEnabledSuffixes("video").size());
        QCOMPARE(obj->property("byKey").toStringList(), obj->property("byList").toStringList());
        QCOMPARE(obj->property("all").toInt(), LMCImageHandler::get().getEnabledFormats().size());
        QCOMPARE(obj->property("name").toString(), QString("WebM"));
        QCOMPARE(obj->property("nameOfFile").toString(), QString("WebM"));
        QVERIFY(obj->property("profiles").toStringList().contains("::0"));
    }
};

LUMENTO_TEST_MAIN(TestImageHandler)
#include "tst_imagehandler.moc"
