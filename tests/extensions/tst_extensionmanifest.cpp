/*
 * Writes a set of extension folders with differing manifests, has the extensions handler scan them
 * once, and compares its answers with a table of expected values. The scan happens in
 * initTestCase; the later slots read the finished registry and the messages recorded meanwhile, so
 * they depend on its having succeeded. A table row reaches its test as an index, and its name
 * leads to the extension's id by way of the folder path.
 */
#include "extensions/lmc_extensionshandler.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// If loads is false, the four expected values after it are not compared, but logged still is.
struct ManifestCase {
    // Serves as folder name, manifest name, tag of the data row and expected long name, so two
    // rows must not share one.
    const char *name;
    int api;
    // Pasted directly below a "setup:" line, so its keys need two spaces of indentation and its
    // last line a line break.
    const char *setup;
    bool loads;
    // A word that is not recognised falls back to 0: "center" in lower case gives 0, "BottomRight"
    // gives 8.
    int position;
    QSize minimumSize;
    bool integratedAllow;
    // For target API 1 the expected answer is the opposite of modal, whatever floating says: modal
    // true with floating true gives false, modal false with floating false gives true.
    bool floating;
    // Part of a message, matched literally with its quotes; an empty string skips the check.
    const char *logged;
};

// one scan reads them all: every case is an enabled, trusted user extension
const ManifestCase cases[] = {
    {"Api1Modal", 1, "  modal: true\n  floating: true\n", true, 0, QSize(0, 0), true, false, "outdated target API"},
    {"Api1NotModal", 1, "  modal: false\n  floating: false\n", true, 0, QSize(0, 0), true, true, "outdated target API"},
    {"Api2", 2, "  floating: true\n", true, 0, QSize(0, 0), true, true, "outdated target API"},
    {"Api4", 4, "", false, 0, QSize(0, 0), false, false, "Required API version - 4 - newer than what's supported: 3"},
    {"LowerCenter", 3, "  integrated:\n    defaultPosition: center\n", true, 0, QSize(0, 0), true, false, "Invalid enum value found: \"center\""},
    {"BottomRight", 3, "  integrated:\n    defaultPosition: BottomRight\n    minimumRequiredWindowSize: [640, 480]\n", true, 8, QSize(640, 480), true, false, ""},
    {"OneElementSize", 3, "  integrated:\n    minimumRequiredWindowSize: [800]\n", true, 0, QSize(0, 0), true, false,
     "- Expected two values (width, height) for property 'minimumRequiredWindowSize', but found\" 1"},
    {"NoAllow", 3, "  integrated:\n    allow: false\n  popout:\n    allow: false\n", true, 0, QSize(0, 0), true, false,
     "- At least one of integrated or popout needs to be enabled. Force-enabling integrated."},
    {"NoLibrary", 3, "  haveCPPActions: true\n", true, 0, QSize(0, 0), true, false, "No shared library found at"},
};

} // namespace

// What the manifest says, as the registry answers it after a scan.
class TestExtensionManifest : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    QStringList logs;

    QString idOf(const char *name) const { return lmcTestUserId(env.userFolder + QStringLiteral("/") + QLatin1String(name)); }

    // The setup text goes in last, so a percent sign with a digit in it would not be taken for a
    // place to fill. An empty one, as for Api4, leaves a bare "setup:" key.
    static QString manifestFor(const ManifestCase &c) {
        return QStringLiteral("about:\n  version: 1\n  name: %1\n  description: d\n  author: a\n  contact: c\n  website: w\n  targetAPI: %2\n"
                              "setup:\n%3")
            .arg(QLatin1String(c.name))
            .arg(c.api)
            .arg(QLatin1String(c.setup));
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(env.init());
        QStringList ids;
        for(const ManifestCase &c : cases) {
            lmcTestExtension(env.userFolder, QLatin1String(c.name), manifestFor(c));
            ids << idOf(c.name);
        }
        // without a setup section, and with two libraries of which the first by name loads
        lmcTestExtension(env.userFolder, QStringLiteral("Bare"),
                         QStringLiteral("about:\n  version: 1\n  name: Bare\n  description: d\n  author: a\n  contact: c\n  website: w\n  targetAPI: 3\n"));
        // The first settings item has no default and the second has one; firstLibraryByNameLoads
        // expects just the second back.
        const QString two = lmcTestExtension(env.userFolder, QStringLiteral("TwoLibraries"),
                                             lmcTestManifest(3, QStringLiteral("  haveCPPActions: true\n  settings:\n    - [a, int]\n    - [b, int, \"1\"]\n")));
        // A capital B sorts before a small a by character code, and this file is also copied
        // first. Expecting asample.so therefore pins an order by name that ignores case.
        QVERIFY(lmcTestCopyPlugin(two, QStringLiteral("Bsample.so")));
        QVERIFY(lmcTestCopyPlugin(two, QStringLiteral("asample.so")));
        ids << idOf("Bare") << idOf("TwoLibraries");
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), ids.join(QStringLiteral(":://::"))));
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), ids.join(QStringLiteral(":://::"))));
        // Has to be set before the scan, since the test library reports its path to this file when
        // it is loaded.
        qputenv("LUMENTO_TEST_PLUGIN_LOG", (env.tmp.path() + QStringLiteral("/plugins.log")).toUtf8());

        // A message handler is a plain function pointer, so the lambda cannot capture anything;
        // the list and the former handler are reached through statics instead.
        static QStringList *sink = &logs;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &ctx, const QString &msg) {
            sink->append(msg);
            // Still null while the install call is running, when a message from another thread may
            // already arrive.
            if(previous != nullptr)
                previous(t, ctx, msg);
        });
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // Created before setup so that the signal cannot be missed; wait then runs the event loop
        // until the scan reports its end, for at most ten seconds.
        QSignalSpy done(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged);
        h.setup();
        QVERIFY(done.wait(10000));
        qInstallMessageHandler(previous);
    }

    void manifest_data() {
        QTest::addColumn<int>("index");
        // The index travels instead of the struct because a data column needs a type known to Qt's
        // meta-type system.
        for(int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void manifest() {
        QFETCH(int, index);
        const ManifestCase &c = cases[index];
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString id = idOf(c.name);
        // Compares presence with the expectation, so for Api4 it checks that the extension is
        // absent.
        QCOMPARE(h.getExtensions().contains(id), c.loads);
        if(c.logged[0] != '\0') {
            bool seen = false;
            for(const QString &l : std::as_const(logs))
                seen = seen || l.contains(QLatin1String(c.logged));
            QVERIFY2(seen, c.logged);
        }
        if(!c.loads)
            return;
        QCOMPARE(h.getExtensionIntegratedDefaultPosition(id), c.position);
        QCOMPARE(h.getExtensionIntegratedMinimumRequiredWindowSize(id), c.minimumSize);
        QCOMPARE(h.getExtensionIntegratedAllow(id), c.integratedAllow);
        QCOMPARE(h.getExtensionFloating(id), c.floating);
        // These manifests give no long name, so the plain name is expected in its place.
        QCOMPARE(h.getExtensionLongName(id), QLatin1String(c.name));
    }

    void defaultsWithoutSetup() {
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString id = idOf("Bare");
        QVERIFY(h.getExtensions().contains(id));
        QCOMPARE(h.getExtensionIntegratedDefaultSize(id), QSize(-1, -1));
        QCOMPARE(h.getExtensionPopoutAllow(id), true);
        QCOMPARE(h.getExtensionRememberGeometry(id), true);
        QCOMPARE(h.getExtensionIntegratedDefaultDistanceFromEdge(id), 50);
        QCOMPARE(h.getExtensionContextMenuSection(id), QString());
        QCOMPARE(h.getExtensionMainMenu(id), false);
    }

    void firstLibraryByNameLoads() {
        QFile log(env.tmp.path() + QStringLiteral("/plugins.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Comparing the whole log with one path shows that a single library was loaded in the
        // entire scan: neither Bsample.so nor anything for NoLibrary left a line.
        QCOMPARE(log.readAll().trimmed(), QFile::encodeName(env.userFolder + QStringLiteral("/TwoLibraries/asample.so")));
        // a settings item of two elements is dropped
        QCOMPARE(LMCExtensionsHandler::get().getExtensionSettings(idOf("TwoLibraries")),
                 QList<QStringList>{QStringList({QStringLiteral("b"), QStringLiteral("int"), QStringLiteral("1")})});
    }
};

LUMENTO_TEST_MAIN(TestExtensionManifest)
#include "tst_extensionmanifest.moc"
