/*
 * Checks how the graphics warm-up recognises cards, holds back the driver's libraries and decides
 * whether to skip Qt's OpenGL threading probe. Cards are faked as a small tree of folders and
 * links in a temporary folder, while the loading test looks at the real process. Environment
 * variables and loaded libraries belong to the whole process, so the slots set or check their
 * starting state first.
 */
#include "other/lmc_graphicswarmup.h"
#include "../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

// The cards as the kernel lists them: card -> device/driver, a link into the bus's
// drivers whose name is the driver's.
class TestGraphicsWarmUp : public QObject {
    Q_OBJECT

    static bool driverMapped() {
        // The kernel lists the files mapped into the process here, so the library's name appears
        // once it has been loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libGLX_mesa");
    }

    // Builds devices and drivers beside the drm folder and links them together: drm/card0/device
    // leads to devices/card0, whose driver link leads to drivers/amdgpu. The link targets are
    // absolute because a relative one would be resolved from the link's own folder.
    static void addCard(const QString &drm, const QString &card, const QString &driver) {
        const QString device = drm + "/../devices/" + card;
        QVERIFY(QDir().mkpath(device));
        QVERIFY(QDir().mkpath(drm + "/../drivers/" + driver));
        QVERIFY(QFile::link(QDir(drm + "/../drivers/" + driver).absolutePath(), device + "/driver"));
        QVERIFY(QDir().mkpath(drm + "/" + card));
        QVERIFY(QFile::link(QDir(device).absolutePath(), drm + "/" + card + "/device"));
    }

private Q_SLOTS:

    void cardsAndTheirDrivers_data() {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<bool>("unthreaded");
        QTest::newRow("no cards") << QStringList{} << false;
        QTest::newRow("amdgpu") << QStringList{"card0=amdgpu"} << false;
        // One nouveau card among others is enough for a yes.
        QTest::newRow("intel and nouveau") << QStringList{"card0=i915", "card1=nouveau"} << true;
        QTest::newRow("nouveau render node") << QStringList{"renderD128=nouveau"} << true;
        QTest::newRow("a card without device") << QStringList{"card0"} << false;
    }
    void cardsAndTheirDrivers() {
        QFETCH(QStringList, cards);
        QFETCH(bool, unthreaded);
        QTemporaryDir tmp;
        const QString drm = tmp.filePath("class/drm");
        QVERIFY(QDir().mkpath(drm));
        for(const QString &c : cards) {
            const QStringList parts = c.split('=');
            if(parts.size() == 2)
                addCard(drm, parts[0], parts[1]);
            else
                QVERIFY(QDir().mkpath(drm + "/" + parts[0]));
        }
        QCOMPARE(LMCGraphicsWarmUp::haveUnthreadedDriver(drm), unthreaded);
        // A missing drm folder counts as having no such driver.
        QVERIFY(!LMCGraphicsWarmUp::haveUnthreadedDriver(tmp.filePath("missing")));
    }

    // The driver's libraries load only once the interface thread releases them: what it
    // loads and starts meanwhile does not wait for them.
    void driverLoadsOnceReleased() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Holds only if nothing earlier in this process has loaded the library.
        QVERIFY(!driverMapped());
        LMCGraphicsWarmUp::start();
        // A fifth of the timeout gives an unheld driver time to show up while staying well inside
        // the limit.
        QTest::qWait(LMCGraphicsWarmUp::releaseTimeoutMs / 5);
        QVERIFY(!driverMapped());
        LMCGraphicsWarmUp::releaseDriver();
        QVERIFY(LMCGraphicsWarmUp::awaitDriver(20000));
        QVERIFY(driverMapped());
    }

    // the question is left out only where its answer is known, and never against the user
    void probeLeftOutOnlyWhereKnown() {
        QTemporaryDir tmp;
        const QString plain = tmp.filePath("plain/drm"), nouveau = tmp.filePath("nv/drm");
        QVERIFY(QDir().mkpath(plain));
        QVERIFY(QDir().mkpath(nouveau));
        addCard(nouveau, "card0", "nouveau");
        // Cleared first, because this variable alone keeps the probe from being skipped, as the
        // third case shows.
        qunsetenv("QT_XCB_NO_THREADED_OPENGL");

        qunsetenv("QT_OPENGL_NO_SANITY_CHECK");
        LMCGraphicsWarmUp::skipThreadingProbe(nouveau);
        QVERIFY(!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK"));
        LMCGraphicsWarmUp::skipThreadingProbe(plain);
        QCOMPARE(qgetenv("QT_OPENGL_NO_SANITY_CHECK"), QByteArray("1"));

        qunsetenv("QT_OPENGL_NO_SANITY_CHECK");
        qputenv("QT_XCB_NO_THREADED_OPENGL", "1");
        LMCGraphicsWarmUp::skipThreadingProbe(plain);
        QVERIFY(!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK"));
        qunsetenv("QT_XCB_NO_THREADED_OPENGL");

        // A value that is already there stays as it is, even "0".
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "0");
        LMCGraphicsWarmUp::skipThreadingProbe(plain);
        QCOMPARE(qgetenv("QT_OPENGL_NO_SANITY_CHECK"), QByteArray("0"));
        qunsetenv("QT_OPENGL_NO_SANITY_CHECK");
    }
};

LUMENTO_TEST_MAIN(TestGraphicsWarmUp)
#include "tst_graphicswarmup.moc"
