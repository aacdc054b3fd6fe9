/*
 * Installs packages built on the spot through the extension handler and checks the return code,
 * the message boxes and the files left on disk. The codes are -1 for declined, 0 for refused or
 * failed, 1 for a new install and 2 for one that replaces an installed folder. A timer clicks the
 * boxes while the install call waits in them. The tests share one data folder and one handler and
 * run in the order they are declared: the first leaves Pack installed for later ones, and the last
 * one runs the scan.
 */
#include "extensions/lmc_extensionshandler.h"
#include "../helpers/lmc_testarchive.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Answers every message box that shows up with the button given, and notes its title
// and text.
struct BoxAnswer {
    // The default declines; a test that wants the install to go on sets Yes before it calls the
    // handler.
    QMessageBox::StandardButton button = QMessageBox::No;
    QStringList titles;
    QStringList texts;
    QTimer timer;

    BoxAnswer() {
        // The timer fires only while an event loop runs, which is what a waiting message box
        // provides. Polling is needed because the install call does not return to the test until
        // its box is answered.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            for(QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if(box == nullptr || !box->isVisible())
                    continue;
                titles << box->windowTitle();
                texts << box->text();
                // A box that lacks the wanted button gets Ok, so a helper set to Yes also closes a
                // plain error box. The click hides the box, so the next tick does not note it a
                // second time; the tests rely on this when they compare titles with a list of one.
                QAbstractButton *b = box->button(box->standardButtons() & button ? button : QMessageBox::Ok);
                if(b != nullptr)
                    b->click();
            }
        });
        timer.start();
    }
};

using Members = QList<LMCTestArchiveMember>;

// The order of the members matters: refusals() and replaceBeforeTheScan() reach the manifest as
// index 1 and the panel file as index 2. The panel is named after the top folder, as the install
// demands, so a different top gives another valid package. The markup in the name is there for the
// escaping check in installCodes().
Members goodPackage(const QString &top = QStringLiteral("Pack"), const QByteArray &qml = "Item {}\n") {
    return {{top + QStringLiteral("/"), {}, LMCTestArchiveMember::Folder},
            {top + QStringLiteral("/manifest.yml"), lmcTestManifest(3, {}, {}).replace(QStringLiteral("name: Sample"), QStringLiteral("name: <b>Pack</b>")).toUtf8()},
            {top + QStringLiteral("/qml/") + top + QStringLiteral(".qml"), qml},
            {top + QStringLiteral("/empty.txt"), {}}};
}

} // namespace

// Packages install all or nothing, below the user's extension folder only.
class TestExtensionInstall : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    QString dataRoot;

    QString package(const QString &name, const Members &members, const char *format = "zip", const char *filter = nullptr) {
        // Packages are written beside the data folder, not in it, so they do not show up in
        // snapshots of dataRoot or of the user folder. An empty result means the archive could not
        // be written.
        const QString path = env.tmp.path() + QStringLiteral("/") + name;
        if(!lmcTestWriteArchive(path, format, filter, members))
            return {};
        return path;
    }

private Q_SLOTS:

    void initTestCase() {
        // The environment has to be ready before the handler is first created on the line below.
        // No scan is started here, because replaceBeforeTheScan() needs a handler that has not
        // scanned yet.
        QVERIFY(env.init());
        // The parent of the user's extension folder, so that a file escaping one level up is still
        // seen.
        dataRoot = env.tmp.path() + QStringLiteral("/data");
        LMCExtensionsHandler::get();
    }

    // Declined, installed, installed again over itself.
    void installCodes() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString pkg = package(QStringLiteral("good.lme"), goodPackage());
        QVERIFY(!pkg.isEmpty());
        {
            // The inner scope ends this helper before the next one starts; with both timers alive,
            // either could answer the second question.
            BoxAnswer no;
            QCOMPARE(h.installExtension(pkg), -1);
            QCOMPARE(no.titles, QStringList{QStringLiteral("Install extension?")});
            QCOMPARE(h.installProblem(), QString());
            // manifest text is escaped in the rich text
            QVERIFY(no.texts.first().contains(QStringLiteral("&lt;b&gt;Pack&lt;/b&gt; (version: 7)")));
        }
        // Declining leaves no trace, not even an empty folder.
        QVERIFY(lmcTestTree(env.userFolder).isEmpty());
        // The id depends on the path alone, so it can be computed before the folder exists.
        const QString id = lmcTestUserId(env.userFolder + QStringLiteral("/Pack"));
        // left enabled by an earlier install of the same folder
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), id));

        BoxAnswer yes;
        yes.button = QMessageBox::Yes;
        QCOMPARE(h.installExtension(pkg), 1);
        const QMap<QString, QByteArray> installed = lmcTestTree(env.userFolder);
        QCOMPARE(installed.keys(), QStringList({QStringLiteral("Pack"), QStringLiteral("Pack/empty.txt"), QStringLiteral("Pack/manifest.yml"),
                                                QStringLiteral("Pack/qml"), QStringLiteral("Pack/qml/Pack.qml")}));
        QCOMPARE(installed.value(QStringLiteral("Pack/empty.txt")), QByteArray());
        // a fresh install starts nothing at the next start until it is enabled
        QVERIFY(!LMCSettingsCPP::get().getGeneralExtensionsEnabled().contains(id));
        // unsigned and untrusted: kept out like the scan keeps it out
        QCOMPARE(h.getFailedExtensions(), QStringList{id});
        // The version is known although no scan has run, so the install itself registers the
        // extension.
        QCOMPARE(h.getExtensionVersion(id), 7);

        // The same top folder means the same path and id, so this counts as a replacement and
        // returns 2. Only the panel text differs, which shows that the new content took the place
        // of the old.
        const QString pkg2 = package(QStringLiteral("good2.lme"), goodPackage(QStringLiteral("Pack"), "Item { id: two }\n"));
        QCOMPARE(h.installExtension(pkg2), 2);
        QCOMPARE(lmcTestTree(env.userFolder).value(QStringLiteral("Pack/qml/Pack.qml")), QByteArray("Item { id: two }\n"));
        // nothing left behind by the staging
        QCOMPARE(QDir(env.userFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Pack")});
    }

    // Tar with any of the three filters, and a leading "./".
    void tarPackages_data() {
        QTest::addColumn<QString>("filter");
        QTest::newRow("gzip") << "gzip";
        QTest::newRow("bzip2") << "bzip2";
        QTest::newRow("xz") << "xz";
    }
    void tarPackages() {
        QFETCH(QString, filter);
        // Each row gets its own top folder, for example Targzip, so each is a new install and
        // returns 1 rather than 2.
        const QString top = QStringLiteral("Tar") + filter;
        Members m = goodPackage(top);
        for(LMCTestArchiveMember &e : m)
            e.name.prepend(QStringLiteral("./"));
        // An entry for the archive root itself, with nothing left once the prefix is gone; it must
        // not count as a second top folder.
        m.prepend({QStringLiteral("./"), {}, LMCTestArchiveMember::Folder});
        const QString pkg = package(top + QStringLiteral(".lme"), m, "paxr", filter.toLatin1().constData());
        BoxAnswer yes;
        yes.button = QMessageBox::Yes;
        QCOMPARE(LMCExtensionsHandler::get().installExtension(pkg), 1);
        QVERIFY(QFileInfo(env.userFolder + QStringLiteral("/") + top + QStringLiteral("/qml/") + top + QStringLiteral(".qml")).isFile());
    }

    // Every refusal comes before anything is asked, and writes nothing anywhere.
    void refusals_data() {
        // kind selects the change made to a good package, and reason is a part of the text the
        // error box must show.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("..") << "dotdot" << "leaves its folder";
        QTest::newRow("absolute") << "absolute" << "absolute path";
        QTest::newRow("another top over an installed one") << "othertop" << "outside the folder";
        QTest::newRow("a link, then a file through it") << "link" << "neither file nor folder";
        QTest::newRow("a device") << "device" << "neither file nor folder";
        QTest::newRow("no manifest in the top folder") << "nomanifest" << "No manifest.yml";
        QTest::newRow("no panel file") << "nopanel" << "the file Pack/qml/Pack.qml is missing";
        QTest::newRow("a panel named for another folder") << "otherpanel" << "the file Pack/qml/Pack.qml is missing";
        QTest::newRow("API 4") << "api4" << "Required API version - 4 - newer than what's supported: 3";
        QTest::newRow("a file too large") << "large" << "too large";
        QTest::newRow("not an archive") << "garbage" << "archive";
    }
    void refusals() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The unchanged package installs in installCodes(), so a refusal here comes from the one
        // change made below.
        Members m = goodPackage();
        if(kind == QLatin1String("dotdot"))
            m << LMCTestArchiveMember{QStringLiteral("Pack/../../evil.txt"), "x"};
        else if(kind == QLatin1String("absolute"))
            m << LMCTestArchiveMember{env.tmp.path() + QStringLiteral("/evil.txt"), "x"};
        else if(kind == QLatin1String("othertop"))
            m << LMCTestArchiveMember{QStringLiteral("Other/manifest.yml"), "x"};
        else if(kind == QLatin1String("link"))
            m << LMCTestArchiveMember{QStringLiteral("Pack/out"), {}, LMCTestArchiveMember::Symlink, env.tmp.path()}
              << LMCTestArchiveMember{QStringLiteral("Pack/out/evil.txt"), "x"};
        else if(kind == QLatin1String("device"))
            m << LMCTestArchiveMember{QStringLiteral("Pack/dev"), {}, LMCTestArchiveMember::Device};
        else if(kind == QLatin1String("nomanifest"))
            m.removeAt(1);
        else if(kind == QLatin1String("nopanel"))
            m.removeAt(2);
        else if(kind == QLatin1String("otherpanel"))
            m[2].name = QStringLiteral("Pack/qml/Other.qml");
        else if(kind == QLatin1String("api4"))
            m[1].data.replace("targetAPI: 3", "targetAPI: 4");
        else if(kind == QLatin1String("large"))
            m << LMCTestArchiveMember{QStringLiteral("Pack/big.bin"), {}, LMCTestArchiveMember::File, {}, (qint64(64) << 20) + 1};
        QString pkg = package(kind + QStringLiteral(".lme"), m, kind == QLatin1String("device") ? "paxr" : "zip");
        // This is the same path the archive was just written to, so the text replaces it.
        if(kind == QLatin1String("garbage")) {
            pkg = env.tmp.path() + QStringLiteral("/garbage.lme");
            lmcTestWrite(pkg, "not an archive at all");
        }
        QVERIFY(!pkg.isEmpty());

        // Both snapshots are taken after the package is written, so the package itself does not
        // count as a change.
        const QMap<QString, QByteArray> before = lmcTestTree(dataRoot);
        const QStringList topBefore = QDir(env.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Set to Yes on purpose: if the handler did ask, the install would go on and the
        // question's title would be in the list. A single error title therefore shows that the
        // refusal came first.
        BoxAnswer yes;
        yes.button = QMessageBox::Yes;
        QCOMPARE(LMCExtensionsHandler::get().installExtension(pkg), 0);
        QCOMPARE(yes.titles, QStringList{QStringLiteral("Invalid extension")});
        QVERIFY2(yes.texts.first().contains(reason), qPrintable(yes.texts.first()));
        QCOMPARE(lmcTestTree(dataRoot), before);
        QCOMPARE(QDir(env.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), topBefore);
    }

    // A package that breaks off while it is unpacked leaves the installed one as it was.
    void failedUnpackKeepsTheOld() {
        // The panel file is in the package twice. Manifest and panel are both present, so the
        // trouble only shows when the second copy is unpacked.
        const QString pkg = package(QStringLiteral("dup.lme"), goodPackage() << LMCTestArchiveMember{QStringLiteral("Pack/qml/Pack.qml"), "again"});
        const QMap<QString, QByteArray> before = lmcTestTree(env.userFolder);
        // Needs the Pack folder from installCodes(); without it the comparison below would prove
        // little.
        QVERIFY(before.contains(QStringLiteral("Pack/manifest.yml")));
        BoxAnswer yes;
        yes.button = QMessageBox::Yes;
        QCOMPARE(LMCExtensionsHandler::get().installExtension(pkg), 0);
        QCOMPARE(lmcTestTree(env.userFolder), before);
        // said to whoever asked, the console too
        QVERIFY(!LMCExtensionsHandler::get().installProblem().isEmpty());
    }

    // A staging folder stays only while its install runs.
    void leftoversOfStoppedInstalls() {
        const QString folder = env.tmp.path() + QStringLiteral("/leftovers");
        // Carries the id of this running process, so it stands for an install still under way and
        // must survive.
        const QString own = QStringLiteral(".install-%1-Zz99Yy").arg(QCoreApplication::applicationPid());
        // Of the staging names, one has no process id and one has an id higher than Linux hands
        // out; both must go. The .replaced- folder and the ordinary one must stay.
        for(const QString &name : {QStringLiteral(".install-Ab12Cd"), QStringLiteral(".install-999999999-Ef34Gh"), own,
                                   QStringLiteral(".replaced-Ij56Kl"), QStringLiteral("Pack")})
            QVERIFY(lmcTestWrite(folder + QLatin1Char('/') + name + QStringLiteral("/Pack/manifest.yml"), "about:\n"));
        LMCExtensionsHandler::removeInstallLeftovers(folder);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{own, QStringLiteral(".replaced-Ij56Kl"), QStringLiteral("Pack")}));
    }

    // Metadata of a package, read without unpacking it.
    void metadata() {
        // The expected values are those lmcTestManifest() writes. A missing error key is how
        // success shows in the result.
        const QVariantHash meta = LMCExtensionsHandler::get().getExtensionZipMetadata(package(QStringLiteral("meta.lme"), goodPackage()));
        QCOMPARE(meta.value(QStringLiteral("version")).toInt(), 7);
        QCOMPARE(meta.value(QStringLiteral("targetAPI")).toInt(), 3);
        QCOMPARE(meta.value(QStringLiteral("author")).toString(), QStringLiteral("Tester"));
        QVERIFY(!meta.contains(QStringLiteral("error")));
    }

    // A package over an extension the user trusted and enabled, installed before the
    // first scan as the command line does: the unverified new content loses the trust,
    // and the scan loads only the library of the untouched one beside it. Last: it scans.
    void replaceBeforeTheScan() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString log = env.tmp.path() + QStringLiteral("/plugins.log");
        // The plug-in reads this variable when it is loaded, so it must be set before the scan.
        qputenv("LUMENTO_TEST_PLUGIN_LOG", log.toUtf8());
        const QString old = lmcTestExtension(env.userFolder, QStringLiteral("Trusted"), lmcTestManifest(3, QStringLiteral("  haveCPPActions: true\n")));
        const QString control = lmcTestExtension(env.userFolder, QStringLiteral("Control"), lmcTestManifest(3, QStringLiteral("  haveCPPActions: true\n")));
        QVERIFY(lmcTestCopyPlugin(old));
        QVERIFY(lmcTestCopyPlugin(control));
        const QString id = lmcTestUserId(old), controlId = lmcTestUserId(control);
        const QString both = QStringList({id, controlId}).join(QStringLiteral(":://::"));
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), both));
        // Trust is what lets an unsigned extension load. Both start with it, so the only
        // difference between them at the scan is the install in between.
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), both));

        QFile plugin(QStringLiteral(LUMENTO_TEST_EXTENSION_PLUGIN));
        QVERIFY(plugin.open(QIODevice::ReadOnly));
        Members m = goodPackage(QStringLiteral("Trusted"));
        // The new package also declares and carries the native library, so the scan would have
        // something to load if the trust were still in place.
        m[1].data.replace("setup:\n", "setup:\n  haveCPPActions: true\n");
        m << LMCTestArchiveMember{QStringLiteral("Trusted/libsample.so"), plugin.readAll()};
        const QString pkg = package(QStringLiteral("trusted.lme"), m);
        {
            BoxAnswer yes;
            yes.button = QMessageBox::Yes;
            QCOMPARE(h.installExtension(pkg), 2);
        }
        // Only the replaced extension loses its trust; the entry of the one beside it is kept.
        QCOMPARE(LMCSettingsCPP::get().getGeneralExtensionsAllowUntrusted(), QStringList{controlId});
        // The old folder had no panel file, so its presence shows that the package content is in
        // place.
        QVERIFY(QFileInfo(old + QStringLiteral("/qml/Trusted.qml")).isFile());

        // The spy is connected before setup(), so that the signal marking the end of the scan is
        // not missed.
        QSignalSpy scanned(&h, &LMCExtensionsHandler::numExtensionsFailedChanged);
        h.setup();
        QVERIFY(scanned.wait(10000));
        QVERIFY(h.getFailedExtensions().contains(id));
        QVERIFY(!h.getExtensions().contains(id));
        QVERIFY(h.getExtensions().contains(controlId));
        QFile loaded(log);
        QVERIFY(loaded.open(QIODevice::ReadOnly));
        // The log gets one line per load. Had the replaced library run as well, the text would
        // hold two paths and its folder part could not equal control.
        QCOMPARE(QFileInfo(QString::fromUtf8(loaded.readAll().trimmed())).absolutePath(), control);
    }
};

LUMENTO_TEST_MAIN(TestExtensionInstall)
#include "tst_extensioninstall.moc"
