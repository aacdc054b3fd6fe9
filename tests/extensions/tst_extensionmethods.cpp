/*
 * Tests two objects directly, without scanning for extensions: one builds image URLs, writes
 * images and relays keys, the other follows the state of process-wide singletons. The table-driven
 * tests make a new object for each row and share the photo written in initTestCase. The key and
 * mirror tests emit signals or set the current file and check the outcome on the next line,
 * without running an event loop, so those connections have to deliver at once.
 */
#include "extensions/lmc_extensionmethods.h"
#include "extensions/lmc_extensionproperties.h"
#include "../helpers/lmc_testexiv2.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_notifycpp.h"
#include "lmc_testextensions.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>


namespace {

// Reads the size the metadata claims, not that of the decoded pixels. A missing tag gives -1,
// which matches no written image, so a lost tag fails the comparison.
QSize pixelDimensions(const QString &path) {
    const QMap<QString, QString> tags = lmcTestTags(path);
    return QSize(tags.value(QStringLiteral("Exif.Photo.PixelXDimension"), QStringLiteral("-1")).toInt(),
                 tags.value(QStringLiteral("Exif.Photo.PixelYDimension"), QStringLiteral("-1")).toInt());
}

} // namespace

// The service object and the state mirror of an extension's own QML.
class TestExtensionMethods : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    QString photo;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(env.init());
        // The make is the mark by which writeImage recognises that metadata was carried over to a
        // copy.
        photo = lmcExiv2Photo(env.tmp.path() + QStringLiteral("/photo.jpg"), {QStringLiteral("set Exif.Image.Make Lumento")});
        // The "whole" row takes its expected size from this photo, so an unreadable one has to
        // stop the run here.
        QVERIFY(!QImage(photo).isNull());
    }

    void path2ImageProvider_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("thumb");
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "" << false << "";
        // The ending is matched without regard to case, and slashes are escaped too, so the whole
        // path forms one segment of the URL.
        QTest::newRow("svgz in capitals") << "/a/b.SVGZ" << false << "image://svg/%2Fa%2Fb.SVGZ";
        // A thumbnail request wins over the SVG provider.
        QTest::newRow("svg as thumbnail") << "/a/b.svg" << true << "image://thumb/%2Fa%2Fb.svg";
        // Unescaped, # and ? would end the path part of a URL and % would start an escape; they
        // become %23, %3F and %25.
        QTest::newRow("# ? % in the name") << "/a/#1?50%.jpg" << false << "image://full/%2Fa%2F%231%3F50%25.jpg";
    }
    void path2ImageProvider() {
        QFETCH(QString, path);
        QFETCH(bool, thumb);
        QFETCH(QString, url);
        LMCExtensionMethods m;
        QCOMPARE(m.path2ImageProvider(path, thumb), url);
    }

    // Copies, cut and scaled, keep their metadata and tell their own pixel size.
    void writeImage_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("written");
        // A null rectangle means no cut and a size of -1 by -1 means no scaling.
        QTest::newRow("whole") << QRect() << QSize(-1, -1) << QImage(photo).size();
        QTest::newRow("crop") << QRect(2, 2, 10, 6) << QSize(-1, -1) << QSize(10, 6);
        QTest::newRow("scale") << QRect() << QSize(7, 5) << QSize(7, 5);
        // The 8 by 8 cut is expected as exactly 4 by 3, so the size is taken as given and not
        // fitted to the aspect ratio.
        QTest::newRow("crop and scale") << QRect(0, 0, 8, 8) << QSize(4, 3) << QSize(4, 3);
    }
    void writeImage() {
        QFETCH(QRect, rect);
        QFETCH(QSize, size);
        QFETCH(QSize, written);
        LMCExtensionMethods m;
        // Named after the row, so that no row can pass on a file left by another.
        const QString target = env.tmp.path() + QStringLiteral("/%1.jpg").arg(QTest::currentDataTag());
        QVERIFY(m.writeImage(photo, target, rect, size));
        QCOMPARE(QImage(target).size(), written);
        // The tags must follow the new pixels: for "crop" they have to say 10 by 6, not the size
        // of the photo they were copied from.
        QCOMPARE(pixelDimensions(target), written);
        QCOMPARE(lmcTestTags(target).value(QStringLiteral("Exif.Image.Make")), QStringLiteral("Lumento"));
    }

    void writeImageAsyncAndFailure() {
        LMCExtensionMethods m;
        QSignalSpy done(&m, &LMCExtensionMethods::writeImageSuccess);
        // With true as third argument the outcome arrives by signal, after the call has returned;
        // the return value does not stand for it.
        QVERIFY(m.writeImage(photo, env.tmp.path() + QStringLiteral("/async.png"), true));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toBool(), true);
        QVERIFY(!QImage(env.tmp.path() + QStringLiteral("/async.png")).isNull());

        // Must precede the call that logs the message. It also acts as a check, since an expected
        // message that does not come fails the test.
        QTest::ignoreMessage(QtWarningMsg, "FAILED to load image, null image");
        QVERIFY(!m.writeImage(env.tmp.path() + QStringLiteral("/none.jpg"), env.tmp.path() + QStringLiteral("/x.jpg")));
    }

    void keyRelay_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("combo");
        QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Ctrl+Shift+A";
        // The modifier key adds no name of its own after the modifiers, which leaves the trailing
        // plus sign.
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "Shift+";
        QTest::newRow("a key alone") << int(Qt::Key_F5) << 0 << "F5";
    }
    void keyRelay() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, combo);
        LMCExtensionMethods m;
        QSignalSpy spy(&m, &LMCExtensionMethods::receivedShortcut);
        Q_EMIT LMCNotifyCPP::get().keyPress(key, modifiers);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), combo);
    }

    // The mirror copies what it is told, the same value again too.
    void mirror() {
        // Set before the mirror exists, to show that it takes over the current state when
        // constructed and does not wait for a change.
        LMCFileFolderModelCPP::get().setCurrentFile(QStringLiteral("/one/a.jpg"));
        LMCExtensionProperties p;
        QCOMPARE(p.property("currentFolder").toString(), QStringLiteral("/one"));
        QSignalSpy file(&p, &LMCExtensionProperties::currentFileChanged);
        QSignalSpy folder(&p, &LMCExtensionProperties::currentFolderChanged);
        QSignalSpy rotation(&p, &LMCExtensionProperties::currentImageRotationChanged);
        LMCFileFolderModelCPP::get().setCurrentFile(QStringLiteral("/one/b.jpg"));
        QCOMPARE(file.count(), 1);
        // From /one/a.jpg to /one/b.jpg the folder stays the same, so only the file signal is
        // expected; the step to /two/c.jpg brings both, for totals of two and one.
        QCOMPARE(folder.count(), 0);
        LMCFileFolderModelCPP::get().setCurrentFile(QStringLiteral("/two/c.jpg"));
        QCOMPARE(file.count(), 2);
        QCOMPARE(folder.count(), 1);
        Q_EMIT LMCNotifyCPP::get().currentImageRotationChanged(90);
        Q_EMIT LMCNotifyCPP::get().currentImageRotationChanged(90);
        QCOMPARE(rotation.count(), 2);
        QCOMPARE(p.property("currentImageRotation").toInt(), 90);
        Q_EMIT LMCNotifyCPP::get().currentWindowSizeChanged(QSize(800, 600));
        QCOMPARE(p.property("currentWindowSize").toSize(), QSize(800, 600));
    }
};

LUMENTO_TEST_MAIN(TestExtensionMethods)
#include "tst_extensionmethods.moc"
