#include "lmc_e2e.h"
#include "../extensions/lmc_testextensions.h"
#include "../helpers/lmc_testarchive.h"

using namespace lmce2e;

namespace {

using Members = QList<LMCTestArchiveMember>;

QByteArray pluginBytes() {
    QFile f(QStringLiteral(LUMENTO_TEST_EXTENSION_PLUGIN));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// the folders of the libraries the test plug-in logged as loaded, in load order
QStringList loadedFolders(const QString &log) {
    QFile f(log);
    QStringList out;
    if(f.open(QIODevice::ReadOnly))
        for(const QByteArray &l : f.readAll().split('\n'))
            if(!l.isEmpty())
                out << QFileInfo(QString::fromUtf8(l)).absolutePath();
    return out;
}

// every file named `name` below `dir`
QStringList findAll(const QString &dir, const QString &name) {
    QStringList out;
    QDirIterator it(dir, {name}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while(it.hasNext())
        out << it.next();
    return out;
}

} // namespace

// Extensions as a new user meets them, with the real program: of five sample user
// extensions, each holding a library that logs being loaded, only the trusted and
// enabled one runs; a package named with --install-extension is asked about first
// and installed only on Yes, exactly as packed; a package that could write outside its
// folder, or over another extension, is refused before anything is written.
class TestExtensions : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_picture, m_user, m_log, m_good;
    const QRgb m_grey = 0xff808080;

    QString until(const QString &step, int ms, const std::function<QString()> &check) {
        QDeadlineTimer dl{qint64(ms)};
        QString found;
        while(!(found = check()).isEmpty()) {
            if(dl.hasExpired())
                return m_e2e->failure(step, found);
            QTest::qWait(100);
        }
        return {};
    }

    QString startOnPicture(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_picture}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        return m_e2e->waitFor(step, 60000, [&](const QImage &now) -> QString {
            const QRect client = m_e2e->windowGeometry();
            return near(at(now, client.center()), m_grey) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, client.center())));
        });
    }

    // the window search takes a pattern: the question mark of a title is meant as itself
    bool shown(QString title) const { return m_e2e->windowNamed(title.replace(QLatin1Char('?'), QStringLiteral("\\?"))).isValid(); }

    // Starts the program with the package and waits for its box of this title, with the keyboard.
    QString boxFor(const QString &package, const QString &title) {
        QFile::remove(m_log);
        LMC_E2E_RETURN(m_e2e->launch({QStringLiteral("--install-extension"), package}));
        LMC_E2E_RETURN(until(QStringLiteral("the box \"%1\" shows").arg(title), 60000, [&]() -> QString {
            return shown(title) ? QString() : QStringLiteral("no window \"%1\"").arg(title);
        }));
        return m_e2e->waitForFocus(QStringLiteral("the box \"%1\" has the keyboard").arg(title), 20000);
    }

    // The box closes and the program goes on to its scan, which loads the one enabled,
    // trusted library again: whatever the install did is done by then.
    QString boxGoneAndScanned(const QString &title) {
        LMC_E2E_RETURN(until(QStringLiteral("the box \"%1\" closes").arg(title), 20000, [&]() -> QString {
            return shown(title) ? QStringLiteral("the window \"%1\" is still there").arg(title) : QString();
        }));
        LMC_E2E_RETURN(until(QStringLiteral("the scan after \"%1\"").arg(title), 60000, [&]() -> QString {
            return loadedFolders(m_log).isEmpty() ? QStringLiteral("no library loaded") : QString();
        }));
        QTest::qWait(1000);
        const QStringList loaded = loadedFolders(m_log);
        return loaded == QStringList{m_good} ? QString()
                                             : m_e2e->failure(QStringLiteral("after \"%1\"").arg(title),
                                                              QStringLiteral("the libraries loaded are %1").arg(loaded.join(QStringLiteral(", "))));
    }

    QString package(const QString &name, const Members &members) {
        const QString path = m_e2e->folder(QStringLiteral("packages")) + QLatin1Char('/') + name;
        return lmcTestWriteArchive(path, "zip", nullptr, members) ? path : QString();
    }

    // a package with a manifest, a page, an empty file and a library
    Members goodPackage() const {
        return {{QStringLiteral("Pack/"), {}, LMCTestArchiveMember::Folder},
                {QStringLiteral("Pack/manifest.yml"), lmcTestManifest(3, QStringLiteral("  haveCPPActions: true\n")).toUtf8()},
                {QStringLiteral("Pack/qml/"), {}, LMCTestArchiveMember::Folder},
                {QStringLiteral("Pack/qml/Pack.qml"), "import QtQuick\nItem {}\n"},
                {QStringLiteral("Pack/empty.txt"), {}},
                {QStringLiteral("Pack/libsample.so"), pluginBytes()}};
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_extensions"));
        m_picture = m_e2e->folder(QStringLiteral("pictures")) + QStringLiteral("/grey.png");
        QVERIFY(solid(QSize(1600, 900), m_grey).save(m_picture));
        m_log = m_e2e->folder(QStringLiteral("plugin")) + QStringLiteral("/loaded.log");
        // the program inherits it: each library load appends the library's path
        qputenv("LUMENTO_TEST_PLUGIN_LOG", m_log.toUtf8());
        QVERIFY(!pluginBytes().isEmpty());
        LMC_E2E(m_e2e->start());
        // a first start makes the data folder and its settings
        LMC_E2E(startOnPicture(QStringLiteral("the picture shown at the first start")));
        m_e2e->stopProgram();
        m_user = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions"));
    }

    // Trusted and enabled; enabled with a wrong signature; trusted, not enabled; for
    // API 4, trusted and enabled; a folder without manifest; trusted and enabled with a
    // manifest of 200 MB, refused unread: only the first runs.
    void onlyTheAllowedLibraryLoads() {
        const QString cpp = QStringLiteral("  haveCPPActions: true\n");
        m_good = lmcTestExtension(m_user, QStringLiteral("Good"), lmcTestManifest(3, cpp));
        const QString wrong = lmcTestExtension(m_user, QStringLiteral("WrongSig"), lmcTestManifest(3, cpp),
                                               {{QStringLiteral("verification.txt"), "manifest.yml:00\n"}, {QStringLiteral("verification.txt.sig"), "nope"}});
        const QString off = lmcTestExtension(m_user, QStringLiteral("TrustedOff"), lmcTestManifest(3, cpp));
        const QString api4 = lmcTestExtension(m_user, QStringLiteral("Api4"), lmcTestManifest(4, cpp));
        const QString bare = lmcTestExtension(m_user, QStringLiteral("NoManifest"), QString(), {{QStringLiteral("qml/NoManifest.qml"), "Item {}"}});
        const QString big = lmcTestExtension(m_user, QStringLiteral("BigManifest"), lmcTestManifest(3, cpp));
        QVERIFY(QFile::resize(big + QStringLiteral("/manifest.yml"), qint64(200) << 20));
        for(const QString &d : {m_good, wrong, off, api4, bare, big})
            QVERIFY(lmcTestCopyPlugin(d));
        const auto ids = [](const QStringList &dirs) {
            QStringList out;
            for(const QString &d : dirs)
                out << lmcTestUserId(d);
            return out.join(QStringLiteral(":://::"));
        };
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), ids({m_good, wrong, api4, bare, big}), QStringLiteral("list")},
                                      {QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), ids({m_good, off, api4, big}), QStringLiteral("list")}}));

        LMC_E2E(startOnPicture(QStringLiteral("the picture shown with the extensions")));
        LMC_E2E(until(QStringLiteral("the scan loads a library"), 30000, [&]() -> QString {
            return loadedFolders(m_log).isEmpty() ? QStringLiteral("no library loaded") : QString();
        }));
        const QStringList lines = {QStringLiteral("WrongSig (%1)\" did not pass verification check!").arg(wrong),
                                   QStringLiteral("WrongSig (%1)\" will not be loaded").arg(wrong),
                                   QStringLiteral("Required API version - 4 - newer than what's supported: 3"),
                                   QStringLiteral("Required YAML file not found for extension \"NoManifest (%1)\"").arg(bare),
                                   QStringLiteral("- manifest.yml refused: \"%1/manifest.yml\" \"too large").arg(big)};
        LMC_E2E(until(QStringLiteral("the log names the refused ones"), 20000, [&]() -> QString {
            const QString out = m_e2e->programOutput();
            for(const QString &l : lines)
                if(!out.contains(l))
                    return QStringLiteral("no line \"%1\" in the program's output").arg(l);
            return {};
        }));
        // nothing else loads later, on a click in the window either
        LMC_E2E(m_e2e->pointTo(m_e2e->windowGeometry().center()));
        LMC_E2E(m_e2e->click(1));
        QTest::qWait(2000);
        QCOMPARE(loadedFolders(m_log), QStringList{m_good});
        m_e2e->stopProgram();
        // the later steps compare the folder's files as they read them: whole
        QVERIFY(QDir(big).removeRecursively());
    }

    // No writes nothing; Yes writes exactly the package's files, and its unsigned
    // library stays out of the process.
    void installAskedFirst() {
        const QString pkg = package(QStringLiteral("good.lme"), goodPackage());
        QVERIFY(!pkg.isEmpty());
        const QMap<QString, QByteArray> before = lmcTestTree(m_user);
        const QString ask = QStringLiteral("Install extension?");

        LMC_E2E(boxFor(pkg, ask));
        LMC_E2E(m_e2e->key(QStringLiteral("n")));
        LMC_E2E(boxGoneAndScanned(ask));
        QCOMPARE(lmcTestTree(m_user), before);
        m_e2e->stopProgram();

        LMC_E2E(boxFor(pkg, ask));
        LMC_E2E(m_e2e->key(QStringLiteral("y")));
        LMC_E2E(boxGoneAndScanned(ask));

        QMap<QString, QByteArray> expected = before;
        for(const LMCTestArchiveMember &m : goodPackage()) {
            const bool folder = m.kind == LMCTestArchiveMember::Folder;
            expected.insert(folder ? m.name.chopped(1) : m.name, folder ? QByteArray("<dir>") : m.data);
        }
        const QMap<QString, QByteArray> after = lmcTestTree(m_user);
        QCOMPARE(after.keys(), expected.keys());
        QVERIFY(after == expected);
        QCOMPARE(after.value(QStringLiteral("Pack/empty.txt")), QByteArray());
        m_e2e->stopProgram();
    }

    // Refused before the question: "Invalid extension", and nothing written anywhere.
    void refusedPackagesWriteNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a member with \"..\"") << "dotdot" << "Member that leaves its folder: Refused/../../evil.txt";
        QTest::newRow("an absolute member") << "absolute" << "Member with an absolute path:";
        QTest::newRow("a member in another, installed extension") << "othertop" << "Member outside the folder Refused: Good/manifest.yml";
        QTest::newRow("a link, then a file through it") << "link" << "Member that is neither file nor folder: Refused/out";
    }
    void refusedPackagesWriteNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString outside = m_e2e->folder(QStringLiteral("outside"));
        const QString session = QFileInfo(m_e2e->dataFolder()).path();
        Members m = goodPackage();
        if(kind == QLatin1String("dotdot"))
            m << LMCTestArchiveMember{QStringLiteral("Pack/../../evil.txt"), "x"};
        else if(kind == QLatin1String("absolute"))
            m << LMCTestArchiveMember{outside + QStringLiteral("/evil.txt"), "x"};
        else if(kind == QLatin1String("othertop"))
            m << LMCTestArchiveMember{QStringLiteral("Good/manifest.yml"), "x"};
        else
            m << LMCTestArchiveMember{QStringLiteral("Pack/out"), {}, LMCTestArchiveMember::Symlink, outside}
              << LMCTestArchiveMember{QStringLiteral("Pack/out/evil.txt"), "x"};
        // another name than the one installed: a refusal must not hide behind an existing folder
        for(LMCTestArchiveMember &e : m)
            if(e.name.startsWith(QStringLiteral("Pack/")))
                e.name.replace(0, 4, QStringLiteral("Refused"));
        const QString pkg = package(kind + QStringLiteral(".lme"), m);
        QVERIFY(!pkg.isEmpty());

        const QMap<QString, QByteArray> before = lmcTestTree(m_user);
        const QString title = QStringLiteral("Invalid extension");
        LMC_E2E(boxFor(pkg, title));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(boxGoneAndScanned(title));
        QVERIFY2(m_e2e->programOutput().contains(reason), qPrintable(QStringLiteral("no \"%1\" in the program's output").arg(reason)));
        m_e2e->stopProgram();
        QCOMPARE(lmcTestTree(m_user), before);
        QCOMPARE(findAll(session, QStringLiteral("evil.txt")), QStringList());
        QVERIFY(!QFileInfo::exists(m_user + QStringLiteral("/Refused")));
    }

    // A package that fails once the user said yes (it breaks off while it unpacks) says
    // why on the console, and the start ends with a failure.
    void failureAfterYesSaid() {
        Members m = goodPackage();
        m << LMCTestArchiveMember{QStringLiteral("Pack/qml/Pack.qml"), "again"};
        for(LMCTestArchiveMember &e : m)
            e.name.replace(0, 4, QStringLiteral("Broken")).replace(QStringLiteral("/Pack.qml"), QStringLiteral("/Broken.qml"));
        const QString pkg = package(QStringLiteral("broken.lme"), m);
        QVERIFY(!pkg.isEmpty());
        const QMap<QString, QByteArray> before = lmcTestTree(m_user);
        const QString ask = QStringLiteral("Install extension?");
        LMC_E2E(boxFor(pkg, ask));
        LMC_E2E(m_e2e->key(QStringLiteral("y")));
        LMC_E2E(until(QStringLiteral("the start ends"), 30000, [&]() -> QString {
            return m_e2e->programExitCode() == -1 ? QStringLiteral("the program still runs") : QString();
        }));
        QCOMPARE(m_e2e->programExitCode(), 1);
        const QString said = QStringLiteral("Unable to install the extension %1: ").arg(pkg);
        QVERIFY2(m_e2e->programOutput().contains(said), qPrintable(m_e2e->programOutput().right(2000)));
        m_e2e->stopProgram();
        QCOMPARE(lmcTestTree(m_user), before);
    }

    // A package over the extension the user trusted and enabled takes its place, but
    // not the trust: its unsigned library is not loaded, now or at the next start. Last:
    // the other checks expect that extension to load.
    void installOverATrustedExtension() {
        Members m = goodPackage();
        for(LMCTestArchiveMember &e : m)
            e.name.replace(0, 4, QStringLiteral("Good")).replace(QStringLiteral("/Pack.qml"), QStringLiteral("/Good.qml"));
        const QString pkg = package(QStringLiteral("over.lme"), m);
        QVERIFY(!pkg.isEmpty());
        const QString id = lmcTestUserId(m_good);
        QVERIFY(m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted")).contains(id));

        const QString ask = QStringLiteral("Install extension?");
        LMC_E2E(boxFor(pkg, ask));
        LMC_E2E(m_e2e->key(QStringLiteral("y")));
        const QString refused = QStringLiteral("Good (%1)\" will not be loaded").arg(m_good);
        LMC_E2E(until(QStringLiteral("the scan refuses the replaced extension"), 60000, [&]() -> QString {
            return m_e2e->programOutput().contains(refused) ? QString() : QStringLiteral("no line \"%1\" in the program's output").arg(refused);
        }));
        QTest::qWait(1000);
        // the old folder went whole: what is there is the package's
        QCOMPARE(lmcTestTree(m_good).keys(), QStringList({QStringLiteral("empty.txt"), QStringLiteral("libsample.so"), QStringLiteral("manifest.yml"),
                                                          QStringLiteral("qml"), QStringLiteral("qml/Good.qml")}));
        QVERIFY(!m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted")).contains(id));
        QCOMPARE(loadedFolders(m_log), QStringList());

        m_e2e->stopProgram();
        LMC_E2E(startOnPicture(QStringLiteral("the picture shown at the next start")));
        QTest::qWait(3000);
        QCOMPARE(loadedFolders(m_log), QStringList());
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestExtensions)
#include "tst_extensions.moc"
