#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsconfig.h"
#include "../../helpers/lmc_testmain.h"

#include <QApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>

#include <IL/il.h>
#include <ZXing/ZXVersion.h>
#include <archive.h>
#include <exiv2/exiv2.hpp>
#include <lcms2.h>
#include <libraw/libraw.h>
#include <Magick++.h>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Runs without a widget application, as the console modes do: the message boxes
// must then refuse instead of opening.
class TestScriptsConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QQmlEngine m_engine;
    QObject *m_facade = nullptr;

    static QString variantFile() { return LMCConfigFiles::get().cacheDir() + "/nextstartupvariant"; }
    static QString lastImageFile() { return LMCConfigFiles::get().lastImageLoadedFile(); }

    static void writeFile(const QString &path, const QByteArray &data) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    static QByteArray readFile(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The capability switches whose answer depends on what this build and machine can
    // do, what they must answer, and the line each adds to the configuration overview
    // when true. A plug-in counts once it is registered and available; the map explorer
    // and the photo spheres once what they are drawn with works in an engine. Rows
    // without a switch are overview lines only: the libraries linked, with their versions.
    struct Capability {
        const char *method;
        bool expected;
        QString line;
    };
    // whether `qml` makes an object whose property "ok" is true
    bool works(const QByteArray &qml) {
        QQmlComponent c(&m_engine);
        c.setData(qml, QUrl());
        std::unique_ptr<QObject> o(c.create());
        return o && o->property("ok").toBool();
    }
    QList<Capability> capabilities() {
        const LMCImageHandler &h = LMCImageHandler::get();
        auto plugin = [&h](const char *key) {
            LMCImagePlugin *p = h.registeredPlugins().contains(key) ? h.plugin(key) : nullptr;
            return p != nullptr && p->isAvailable();
        };
        return {
            {"isImageMagickSupportEnabled", plugin("magick"), " - ImageMagick: " MagickLibVersionText},
            {"isLibRawSupportEnabled", plugin("libraw"), " - LibRaw: " + QString(libraw_version())},
            {"isDevILSupportEnabled", plugin("devil"), " - DevIL: " + QString::number(IL_VERSION)},
            {"isPDFSupportEnabled", plugin("pdf"), " - QtPDF"},
            {"isLibArchiveSupportEnabled", plugin("libarchive"), " - LibArchive: " ARCHIVE_VERSION_ONLY_STRING},
            {"isVideoQtSupportEnabled", plugin("video"), " - Video through Qt"},
            // without the format's keys the painting reader is named as not reading
            {nullptr, plugin("libsai"), " - LibSai"},
            {nullptr, !plugin("libsai"), " - LibSai: paintings cannot be read by this build"},
            {nullptr, true, " - LittleCMS: " + QString::number(LCMS_VERSION)},
            {nullptr, true, " - Motion Photo"},
            // a sphere is a textured sphere mesh seen from inside
            {"isPhotoSphereSupportEnabled",
             works("import QtQuick; import QtQuick3D\n"
                   "Node { property bool ok: mesh.materials.length === 1\n"
                   "  Model { id: mesh; source: \"#Sphere\"; materials: DefaultMaterial { diffuseMap: Texture {} } } }"),
             {}},
            {nullptr, true,
             QString(" - ZXing: %1.%2.%3").arg(ZXING_VERSION_MAJOR).arg(ZXING_VERSION_MINOR).arg(ZXING_VERSION_PATCH)},
            // the explorer places and measures with coordinates
            {"isLocationSupportEnabled",
             works("import QtQml; import QtPositioning\n"
                   "QtObject { property bool ok: QtPositioning.coordinate(48, 8).distanceTo(QtPositioning.coordinate(48, 9)) > 70000 }"),
             " - Location"},
            {nullptr, true, " - Exiv2: " + QString::fromStdString(Exiv2::versionString())},
        };
    }
    // the library lines of the overview: between the build and the Qt formats
    static QStringList libraryLines(const QString &txt) {
        QStringList lines = txt.section(" - Qt image formats available:", 0, 0).split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString &l) { return l.startsWith(" - Compiled with Qt") || l == " - Portable version"; });
        return lines;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        LMCConfigFiles::get();

        // the switches are asked through the QML singleton, as the interface asks them
        QQmlComponent c(&m_engine);
        c.setData("import QtQml; import Lumento; QtObject { property var cfg: LMCScriptsConfig }", QUrl());
        QObject *holder = c.create();
        QVERIFY2(holder, qPrintable(c.errorString()));
        holder->setParent(this);
        m_facade = holder->property("cfg").value<QObject *>();
        QVERIFY(m_facade);
    }

    void init() {
        QFile::remove(variantFile());
        QDir(variantFile()).removeRecursively();
        QFile::remove(lastImageFile());
    }

    void switches_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("line");
        for(const Capability &c : capabilities())
            QTest::newRow(c.method ? c.method : qPrintable(c.line.mid(3))) << QString(c.method) << c.expected << c.line;
    }
    // Each switch answers true only for what this build really has, and the overview
    // names a library exactly when its switch is on.
    void switches() {
        QFETCH(QString, method);
        QFETCH(bool, expected);
        QFETCH(QString, line);
        if(!method.isEmpty()) {
            bool got = !expected;
            QVERIFY2(QMetaObject::invokeMethod(m_facade, method.toLatin1().constData(), Q_RETURN_ARG(bool, got)), qPrintable(method));
            QCOMPARE(got, expected);
        }
        if(line.isEmpty())
            return;
        // ImageMagick's headers name only the release, the running library adds its patch level
        const QStringList lines = libraryLines(LMCScriptsConfig::get().getConfigInfo(false));
        const bool listed = std::any_of(lines.cbegin(), lines.cend(), [&line](const QString &l) {
            return l == line || (line.contains(':') && l.startsWith(line));
        });
        QVERIFY2(listed == expected, qPrintable(lines.join('\n')));
    }

    // A module counts as installed in the first import folder whose qmldir is there
    // with every plug-in library it names; a qmldir left behind without its library,
    // as a half-removed package leaves it, does not count.
    void qmlModuleInstalled_data() {
        QTest::addColumn<QString>("qmldir");
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<bool>("installed");
        const QString plain = "module Lab.Sphere\nplugin spherekit\ntypeinfo plugins.qmltypes\n";
        QTest::newRow("with its library") << plain << QStringList{"libspherekit.so"} << true;
        QTest::newRow("library missing") << plain << QStringList{} << false;
        QTest::newRow("another library") << plain << QStringList{"libother.so"} << false;
        QTest::newRow("optional plug-in") << "module Lab.Sphere\noptional plugin spherekit\n" << QStringList{} << true;
        QTest::newRow("library in a folder of its own") << "module Lab.Sphere\nplugin spherekit ../../libs\n" << QStringList{"../../libs/libspherekit.so"} << true;
        QTest::newRow("no qmldir") << QString() << QStringList{"libspherekit.so"} << false;
    }
    void qmlModuleInstalled() {
        QFETCH(QString, qmldir);
        QFETCH(QStringList, libraries);
        QFETCH(bool, installed);
        QTemporaryDir empty, tree;
        const QString dir = tree.path() + "/Lab/Sphere";
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QDir().mkpath(tree.path() + "/libs"));
        if(!qmldir.isEmpty())
            writeFile(dir + "/qmldir", qmldir.toUtf8());
        for(const QString &lib : libraries)
            writeFile(dir + "/" + lib, "ELF");
        QCOMPARE(LMCScriptsConfig::isQmlModuleInstalled("Lab.Sphere", {empty.path(), tree.path()}), installed);
        QVERIFY(!LMCScriptsConfig::isQmlModuleInstalled("Lab.Sphere", {empty.path()}));
    }

    void version() {
        QString got;
        QVERIFY(QMetaObject::invokeMethod(m_facade, "getVersion", Q_RETURN_ARG(QString, got)));
        QCOMPARE(got, QString("5.4.1"));
    }

    // Together with the table above: the overview names those libraries and no others.
    void configInfoNamesOnlyLibrariesInUse() {
        const QString txt = LMCScriptsConfig::get().getConfigInfo(false);
        QVERIFY2(txt.startsWith(QString(" - Compiled with Qt %1, running with Qt %2\n - Portable version\n").arg(QT_VERSION_STR, qVersion())),
                 qPrintable(txt));
        QVERIFY(txt.contains("\n - Qt image formats available:\n"));
        const QList<Capability> table = capabilities();
        const qsizetype inUse = std::count_if(table.cbegin(), table.cend(), [](const Capability &c) { return c.expected && !c.line.isEmpty(); });
        QCOMPARE(libraryLines(txt).size(), inUse);
        // none of the numbers of some other build
        for(const char *stale : {"6.11.2", "3.8.7", "7.1.2", ": 180\n", "2190"})
            QVERIFY2(!txt.contains(stale), stale);
    }

    void configInfoFormatRows() {
        const QString txt = LMCScriptsConfig::get().getConfigInfo(false);
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        QVERIFY(formats.size() > 10);
        const QString list = txt.section("image formats available:\n", 1);
        QVERIFY(list.endsWith(", \n"));
        const QStringList rows = list.chopped(1).split('\n');
        QCOMPARE(rows.size(), (formats.size() + 9) / 10);
        for(int r = 0; r < rows.size(); ++r) {
            QVERIFY2(rows[r].startsWith("    "), qPrintable(rows[r]));
            QCOMPARE(rows[r].count(", "), qMin<qsizetype>(10, formats.size() - 10 * r));
        }
        QVERIFY(formats.contains("bmp"));
        QVERIFY(txt.contains("  bmp, "));
        // a name longer than the field is not cut
        if(formats.contains("svgz"))
            QVERIFY(txt.contains(" svgz, "));

        const QString html = LMCScriptsConfig::get().getConfigInfo(true);
        QVERIFY(!html.contains('\n'));
        QVERIFY(html.contains("<b>LittleCMS</b>: "));
        QVERIFY(html.contains("&nbsp;&nbsp;&nbsp;"));
        QCOMPARE(html.count("<br>"), txt.count('\n'));
    }

    void lastLoadedImage() {
        LMCScriptsConfig &cfg = LMCScriptsConfig::get();
        QCOMPARE(cfg.getLastLoadedImage(), QString());

        const QString path = QString::fromUtf8("/home/ü/Bilder/a b.jpg");
        cfg.setLastLoadedImage(path);
        QCOMPARE(readFile(lastImageFile()), path.toUtf8());
        QCOMPARE(cfg.getLastLoadedImage(), path);

        // a shorter path replaces the longer one completely
        cfg.setLastLoadedImage("/x.png");
        QCOMPARE(cfg.getLastLoadedImage(), QString("/x.png"));

        writeFile(lastImageFile(), "/tmp/written by hand.png\n");
        QCOMPARE(cfg.getLastLoadedImage(), QString("/tmp/written by hand.png"));

        cfg.deleteLastLoadedImage();
        QVERIFY(!QFile::exists(lastImageFile()));
        QCOMPARE(cfg.getLastLoadedImage(), QString());
        cfg.deleteLastLoadedImage();
    }

    void nextStartupVariant_data() {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("modern") << "modern" << "modern";
        QTest::newRow("integrated") << "integrated" << "integrated";
        // written as given: the start-up handler stores it unchanged
        QTest::newRow("unknown word") << "classic" << "";
        QTest::newRow("other case") << "Modern" << "";
    }
    void nextStartupVariant() {
        QFETCH(QString, variant);
        QFETCH(QString, readBack);
        LMCScriptsConfig &cfg = LMCScriptsConfig::get();
        QVERIFY(cfg.setInterfaceForNextStartup(variant));
        QCOMPARE(readFile(variantFile()), variant.toUtf8());
        QCOMPARE(cfg.getInterfaceForNextStartup(), readBack);
    }

    void nextStartupVariantFileProblems() {
        LMCScriptsConfig &cfg = LMCScriptsConfig::get();
        QCOMPARE(cfg.getInterfaceForNextStartup(), QString());

        writeFile(variantFile(), " integrated\n");
        QCOMPARE(cfg.getInterfaceForNextStartup(), QString("integrated"));
        QFile::remove(variantFile());

        // a folder in its place can be neither read nor written
        QVERIFY(QDir().mkpath(variantFile()));
        QTest::ignoreMessage(QtWarningMsg, "Unable to read toggled interface variant");
        QCOMPARE(cfg.getInterfaceForNextStartup(), QString());
        QTest::ignoreMessage(QtWarningMsg, "Unable to toggle interface variant");
        QVERIFY(!cfg.setInterfaceForNextStartup("modern"));
    }

    void messageBoxesRefuseWithoutWidgets() {
        QVERIFY(!qobject_cast<QApplication *>(QCoreApplication::instance()));
        // the interface's box opens once the call that asked for it has returned
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to show message box"));
        QMetaObject::invokeMethod(m_facade, "inform", Q_ARG(QString, "Title"), Q_ARG(QString, "Text"));
        QCoreApplication::processEvents();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to ask for confirmation"));
        QVERIFY(!LMCScriptsConfig::get().askForConfirmation("Title", "Delete?", ""));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestScriptsConfig)
#include "tst_scriptsconfig.moc"
