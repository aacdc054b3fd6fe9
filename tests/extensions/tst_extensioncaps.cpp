#include "extensions/lmc_extensionlimits.h"
#include "extensions/lmc_extensionshandler.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <sys/resource.h>

namespace {

QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
    logLines << msg;
    if(previousHandler != nullptr)
        previousHandler(type, ctx, msg);
}

// the file grown to size bytes without writing them: a hole after what it holds
bool makeHuge(const QString &path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.resize(size);
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

// One scan of user extensions whose manifest, file list or signature is far above its
// cap: each is refused from its size, named in the log, and ends unusable, while the
// scan goes on, quickly and without reading them.
class TestExtensionCaps : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    const qint64 huge = qint64(200) << 20;
    QString bigManifest, bigList, bigSig, fine;
    qint64 scanMs = -1;
    long growthKb = -1;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(env.init());
        const QString u = env.userFolder;
        bigManifest = lmcTestExtension(u, QStringLiteral("BigManifest"), lmcTestManifest());
        QVERIFY(makeHuge(bigManifest + QStringLiteral("/manifest.yml"), huge));
        bigList = lmcTestExtension(u, QStringLiteral("BigList"), lmcTestManifest(), {{QStringLiteral("verification.txt.sig"), QByteArray(512, 's')}});
        QVERIFY(makeHuge(bigList + QStringLiteral("/verification.txt"), huge));
        bigSig = lmcTestExtension(u, QStringLiteral("BigSig"), lmcTestManifest(),
                                  {{QStringLiteral("verification.txt"), "manifest.yml:" + QByteArray(64, 'a') + '\n'}});
        QVERIFY(makeHuge(bigSig + QStringLiteral("/verification.txt.sig"), huge));
        fine = lmcTestExtension(u, QStringLiteral("Fine"), lmcTestManifest());

        const QStringList all{lmcTestUserId(bigManifest), lmcTestUserId(bigList), lmcTestUserId(bigSig), lmcTestUserId(fine)};
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), all.join(QStringLiteral(":://::"))));
        // trusted: what stops these two is their manifest's size, not their signature
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"),
                                   QStringList({lmcTestUserId(bigManifest), lmcTestUserId(fine)}).join(QStringLiteral(":://::"))));

        previousHandler = qInstallMessageHandler(capture);
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QSignalSpy counts(&h, &LMCExtensionsHandler::numExtensionsFailedChanged);
        const long before = peakKb();
        QElapsedTimer t;
        t.start();
        h.setup();
        QVERIFY(counts.wait(120000));
        scanMs = t.elapsed();
        growthKb = peakKb() - before;
        qInstallMessageHandler(previousHandler);
        qInfo("scan of three extensions with 200 MB files: %lld ms, peak memory grew by %ld kB", scanMs, growthKb);
    }

    // Reading any one of the three whole takes 200 MB and more; the bounds are generous.
    void refusedWithoutReading() {
        QVERIFY2(growthKb < 100 * 1024, qPrintable(QString::number(growthKb)));
        QVERIFY2(scanMs < 10000, qPrintable(QString::number(scanMs)));
    }

    void eachRefusalNamesFileAndReason_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("file");
        QTest::newRow("manifest") << bigManifest << "manifest.yml";
        QTest::newRow("file list") << bigList << "verification.txt";
        QTest::newRow("signature") << bigSig << "verification.txt.sig";
    }
    void eachRefusalNamesFileAndReason() {
        QFETCH(QString, dir);
        QFETCH(QString, file);
        const QString path = dir + QStringLiteral("/") + file;
        const QString expected = QStringLiteral("- %1 refused: \"%2\" \"too large: %3 bytes").arg(file, path).arg(huge);
        bool seen = false;
        for(const QString &l : std::as_const(logLines))
            seen = seen || l.contains(expected);
        QVERIFY2(seen, qPrintable(expected));
    }

    // The refused ones cannot be used; the one beside them is enabled as ever.
    void unusableAndTheRestLoads() {
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QCOMPARE(h.getExtensions(), QStringList{lmcTestUserId(fine)});
        // failed their check: their records are read and they are listed as failed
        QCOMPARE(h.getFailedExtensions(), QStringList({lmcTestUserId(bigList), lmcTestUserId(bigSig)}));
        QCOMPARE(h.getExtensionName(lmcTestUserId(bigList)), QStringLiteral("Sample"));
        // no record can be read from a manifest that is not read
        QVERIFY(!h.getExtensionsEnabledAndDisabld().contains(lmcTestUserId(bigManifest)));
        QCOMPARE(h.getExtensionVersion(lmcTestUserId(bigManifest)), 0);
    }

    // The one helper every reader goes through: at the cap a file is read, one byte
    // past it never, also when its size says less than it holds.
    void readUpToTheCap() {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("f"));
        QVERIFY(lmcTestWrite(path, QByteArray(100, 'x')));
        QByteArray data;
        QString reason;
        QCOMPARE(LMCExtensionLimits::readFile(path, 100, data, reason), LMCExtensionLimits::Read::Ok);
        QCOMPARE(data.size(), 100);
        QCOMPARE(LMCExtensionLimits::readFile(path, 99, data, reason), LMCExtensionLimits::Read::TooLarge);
        QVERIFY(data.isEmpty());
        QCOMPARE(LMCExtensionLimits::readFile(tmp.path(), 99, data, reason), LMCExtensionLimits::Read::Unreadable);
        QCOMPARE(reason, QStringLiteral("not a regular file"));
        QCOMPARE(LMCExtensionLimits::readFile(tmp.filePath(QStringLiteral("none")), 99, data, reason), LMCExtensionLimits::Read::Unreadable);
        // a file whose size says 0 and that holds more
        QCOMPARE(QFileInfo(QStringLiteral("/proc/self/maps")).size(), 0);
        QCOMPARE(LMCExtensionLimits::readFile(QStringLiteral("/proc/self/maps"), 10, data, reason), LMCExtensionLimits::Read::TooLarge);
        QVERIFY(data.isEmpty());
    }
};

LUMENTO_TEST_MAIN(TestExtensionCaps)
#include "tst_extensioncaps.moc"
