#include "images/lmc_imagelibraries.h"
#include "images/plugins/lmc_imagemodule.h"
#include "images/plugins/lmc_imageplugin.h"
#include "other/lmc_modules.h"
#include "../../helpers/lmc_testmain.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A plug-in whose module is nowhere to be found.
class OrphanPlugin : public LMCImagePlugin {
public:
    OrphanPlugin() {
        setModule(QStringLiteral("absent"));
        setupFormats({{1, {{"Orphan format"}, {"orphan"}, {}}}}, QStringLiteral("orphanplugin"), {});
    }
    QString getPluginName() override { return QStringLiteral("Orphan"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override { return LMCImageLibraries::moduleAvailable(moduleKey()); }
    QSize loadSize(QString) override { return {}; }
    QImage loadImage(QString, QSize, QSize &, QString &errorText) override {
        return decoder() != nullptr ? QImage() : moduleMissing(errorText);
    }
    bool writeImage(QImage, QString) override { return false; }
};

// The libraries the dynamic linker maps for a file, its own and theirs.
QString linked(const QString &file) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if(!ldd.waitForFinished(20000) || ldd.exitCode() != 0)
        return QStringLiteral("<ldd failed: %1>").arg(QString::fromLocal8Bit(ldd.readAllStandardError()));
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

} // namespace

class TestImageModules : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // this test runs below the build tree, the modules lie beside the program
    void initTestCase() { LMCModules::setFolder(QFileInfo(QStringLiteral(LUMENTO_BINARY)).absolutePath()); }

    // The program maps none of the libraries that wait in modules; each module maps
    // its own.
    void heavyLibrariesOnlyInTheirModules_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("library");
        QTest::newRow("ImageMagick") << "lumento_imagemodule_magick" << "libMagickCore";
        QTest::newRow("LibRaw") << "lumento_imagemodule_libraw" << "libraw";
        QTest::newRow("OpenSSL") << "lumento_module_signature" << "libcrypto.so";
        QTest::newRow("ZXing") << "lumento_module_barcodes" << "libZXing";
    }
    void heavyLibrariesOnlyInTheirModules() {
        QFETCH(QString, module);
        QFETCH(QString, library);
        const QString program = linked(QStringLiteral(LUMENTO_BINARY));
        QVERIFY2(program.contains(QStringLiteral("libQt6Core")), qPrintable(program));
        QVERIFY2(!program.contains(library), qPrintable(program));

        const QString file = LMCModules::file(module);
        QVERIFY2(!file.isEmpty(), qPrintable(module));
        QVERIFY2(linked(file).contains(library), qPrintable(linked(file)));
    }

    // The modules this program links directly are there from the start, with the
    // versions of their libraries.
    void linkedModulesAreRegistered() {
        for(const char *key : {"magick", "libraw"}) {
            const LMCImageModule *m = LMCImageLibraries::module(QString::fromLatin1(key));
            QVERIFY2(m != nullptr, key);
            QCOMPARE(QString::fromLatin1(m->key), QString::fromLatin1(key));
            QVERIFY(LMCImageLibraries::moduleAvailable(QString::fromLatin1(key)));
        }
        QVERIFY(LMCImageLibraries::libraryVersion(QStringLiteral("magick")).startsWith(QStringLiteral("6.")));
        QVERIFY(LMCImageLibraries::libraryVersion(QStringLiteral("libraw")).contains(QLatin1Char('.')));
    }

    // A missing module is said once, and each decode of its format fails with the
    // reason instead of crashing.
    void missingModuleFailsItsFormatsOnly() {
        QVERIFY(LMCImageLibraries::moduleFile(QStringLiteral("absent")).isEmpty());
        OrphanPlugin p;
        QVERIFY(!p.isAvailable());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lumento_imagemodule_absent\\.so.*formats are unavailable")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("absent module could not be loaded")));
        QString error;
        QSize full;
        QVERIFY(p.loadImage(QStringLiteral("/nowhere/x.orphan"), QSize(), full, error).isNull());
        QVERIFY2(error.contains(QStringLiteral("absent module could not be loaded")), qPrintable(error));
        // asked once: the second decode only fails
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("absent module could not be loaded")));
        QVERIFY(p.loadImage(QStringLiteral("/nowhere/y.orphan"), QSize(), full, error).isNull());
        QVERIFY(LMCImageLibraries::module(QStringLiteral("absent")) == nullptr);
        QVERIFY(!LMCImageLibraries::moduleAvailable(QStringLiteral("absent")));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImageModules)
#include "tst_imagemodules.moc"
