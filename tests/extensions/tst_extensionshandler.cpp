/*
 * Takes the extensions handler from its scan through enabling, plug-in calls, shortcuts and access
 * from QML. The handler is one object for the whole process, so the slots form a sequence in the
 * order written, and several start from what an earlier one left behind:
 * enablingRegistersItsCombination needs the combinations handed out in shortcutsAnswerAndRelease.
 * Two records beside the handler's own answers serve as evidence: the captured Qt messages, and a
 * file in which the test library notes its path when it is loaded.
 */
#include "extensions/lmc_extensionshandler.h"
#include "other/lmc_extensionsettings.h"
#include "../helpers/lmc_testmain.h"
#include "lmc_testextensions.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Pulls in the statically linked QML module, without which "import Lumento" in qmlFacade would not
// resolve.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// Kept at file scope because a message handler is a plain function that gets no pointer to the
// test object.
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

// Passing messages on is required, not just polite: QTest::ignoreMessage is served by Qt Test's
// own handler, so the slots that announce a warning would fail if it stopped here.
void capture(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
    logLines << msg;
    if(previousHandler != nullptr)
        previousHandler(type, ctx, msg);
}

// Searches everything captured since the handler was installed; the list is not cleared between
// slots.
bool logged(const QString &part) {
    for(const QString &l : std::as_const(logLines)) {
        if(l.contains(part))
            return true;
    }
    return false;
}

// Gives the folder of each library in the order of loading, with repeats kept, so a second load of
// one library would show. A missing log gives an empty list, the same as no load.
QStringList loadedLibraries(const QString &log) {
    QFile f(log);
    if(!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for(const QByteArray &l : f.readAll().split('\n')) {
        // The line break at the end of the log leaves an empty last piece, which is no library.
        if(!l.isEmpty())
            out << QFileInfo(QString::fromUtf8(l)).absolutePath();
    }
    return out;
}

// A signal's emissions, taken on this thread: a reply comes from a pool thread, and may
// come before a spy would start waiting for it.
template<typename Signal>
std::shared_ptr<QList<QVariantList>> heard(LMCExtensionsHandler &h, Signal signal) {
    // Shared with the lambda, which stays connected to the handler after the slot returns. A late
    // reply then appends to a list that still exists.
    auto got = std::make_shared<QList<QVariantList>>();
    // The queued connection runs the lambda from the event loop of the handler's thread. A reply
    // sent from a pool thread is therefore not appended while the test reads the list, and it
    // shows up once the test lets events run.
    QObject::connect(&h, signal, &h, [got](const QString &id, const QVariant &val) { got->append(QVariantList{id, val}); },
                     Qt::QueuedConnection);
    return got;
}

} // namespace

// One scan of a user folder of every kind of extension, and one system extension
// beside the test program, then what the registry answers and how it changes.
class TestExtensionsHandler : public QObject {
    Q_OBJECT

    LMCTestExtensionEnv env;
    QString log;
    // wrongSig is enabled but neither verified nor allowed as untrusted, trustedOff is allowed but
    // not enabled, api4 asks for a newer API than supported, and noManifest has a QML file but no
    // manifest.
    QString good, wrongSig, trustedOff, api4, noManifest;
    QString goodId, wrongId, offId, api4Id;
    // The id of a system extension is the MD5 of its folder name in hex, 32 digits, while the user
    // extensions get theirs from lmcTestUserId with the folder path.
    const QString systemId = QString::fromLatin1(QCryptographicHash::hash("SystemSample", QCryptographicHash::Md5).toHex());

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(env.init());
        log = env.tmp.path() + QStringLiteral("/plugins.log");
        // Set before the scan, as the library of Good is loaded in the course of it.
        qputenv("LUMENTO_TEST_PLUGIN_LOG", log.toUtf8());
        const QString u = env.userFolder;
        const QString cpp = QStringLiteral("  haveCPPActions: true\n  mainmenu: true\n");
        // The one user extension meant to succeed. Its lower-case "use", its default combination
        // and its German name are what the later slots look up.
        good = lmcTestExtension(u, QStringLiteral("Good"), lmcTestManifest(3, cpp + QStringLiteral("  contextmenu: use\n  defaultShortcut: Ctrl+Shift+G\n"),
                                                                           QStringLiteral("  name[de]: Gut\n")));
        // The verification files are present but do not fit the folder, so the check has something
        // to reject.
        wrongSig = lmcTestExtension(u, QStringLiteral("WrongSig"), lmcTestManifest(3, cpp),
                                    {{QStringLiteral("verification.txt"), "manifest.yml:00\n"}, {QStringLiteral("verification.txt.sig"), "nope"}});
        // "Use" with a capital is deliberate: enableLoadsAndRefreshesOnce expects it to count as
        // no context menu section.
        trustedOff = lmcTestExtension(u, QStringLiteral("TrustedOff"), lmcTestManifest(3, cpp + QStringLiteral("  contextmenu: Use\n")));
        api4 = lmcTestExtension(u, QStringLiteral("Api4"), lmcTestManifest(4));
        noManifest = lmcTestExtension(u, QStringLiteral("NoManifest"), QString(), {{QStringLiteral("qml/x.qml"), "Item {}"}});
        for(const QString &d : {good, wrongSig, trustedOff})
            QVERIFY(lmcTestCopyPlugin(d));
        goodId = lmcTestUserId(good);
        wrongId = lmcTestUserId(wrongSig);
        offId = lmcTestUserId(trustedOff);
        api4Id = lmcTestUserId(api4);

        // The broken extensions are listed too, so that being disabled cannot be the reason they
        // are missing later. The system extension is listed by name, not by id.
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"),
                                   QStringList({goodId, wrongId, api4Id, QStringLiteral("SystemSample"), lmcTestUserId(noManifest)}).join(QStringLiteral(":://::"))));
        // WrongSig is left out, which makes its failed verification decide.
        QVERIFY(LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"),
                                   QStringList({goodId, offId, api4Id}).join(QStringLiteral(":://::"))));

        // Installed before the handler is first fetched, so that messages from its creation and
        // its scan are caught.
        previousHandler = qInstallMessageHandler(capture);
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QSignalSpy counts(&h, &LMCExtensionsHandler::numExtensionsFailedChanged);
        h.setup();
        // The second call must not start another scan; the count of one below would be two if both
        // had reported.
        h.setup();
        QVERIFY(counts.wait(10000));
        // Delivers what is already queued, so that a second report has a chance to show up before
        // counting.
        QCoreApplication::processEvents();
        QCOMPARE(counts.count(), 1);
    }

    // Needed before the program ends, because logLines is destroyed at exit and a later message
    // would be appended to a dead list.
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // Which list each extension ends in, what was logged, and which libraries ran.
    void scanSortsEveryKind() {
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // Lists are compared with their order. Api4 and NoManifest appear in none of the three
        // lists.
        QCOMPARE(h.getExtensions(), QStringList({goodId, systemId}));
        QCOMPARE(h.getDisabledExtensions(), QStringList{offId});
        QCOMPARE(h.getFailedExtensions(), QStringList{wrongId});
        QCOMPARE(h.getNumExtensionsEnabled(), 2);
        // Two enabled and one disabled make three; the failed one is counted separately.
        QCOMPARE(h.getNumExtensionsAll(), 3);
        QCOMPARE(h.getNumExtensionsFailed(), 1);
        QVERIFY(h.isSystemExtension(systemId));
        QVERIFY(!h.isSystemExtension(goodId));

        QVERIFY(logged(QStringLiteral("Checking the following directories for plugins:")));
        QVERIFY(logged(QStringLiteral("WrongSig (%1)\" did not pass verification check!").arg(wrongSig)));
        QVERIFY(logged(QStringLiteral("WrongSig (%1)\" will not be loaded").arg(wrongSig)));
        QVERIFY(logged(QStringLiteral("Required API version - 4 - newer than what's supported: 3")));
        QVERIFY(logged(QStringLiteral("Required YAML file not found for extension")));
        QVERIFY(logged(QStringLiteral("TrustedOff (%1)\" is disabled.").arg(trustedOff)));

        // only the enabled, trusted library runs: the failed one never, the disabled one not yet
        QCOMPARE(loadedLibraries(log), QStringList{good});
        // the record of a failed extension is read all the same
        QCOMPARE(h.getExtensionVersion(wrongId), 7);
        // In contrast, an extension refused for its API version has no record, so its name is
        // empty.
        QCOMPARE(h.getExtensionName(api4Id), QString());
    }

    void menusAndShortcuts() {
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // TrustedOff asks for the main menu as well, but is disabled and therefore missing here
        // until it is enabled.
        QCOMPARE(h.getMainmenu(), QStringList({goodId, systemId}));
        QCOMPARE(h.getContextMenuUse(), QStringList{goodId});
        QCOMPARE(h.getContextMenuAbout(), QStringList{systemId});
        // the end-of-scan settings object registered the default combination
        QCOMPARE(h.getExtensionForShortcut(QStringLiteral("Ctrl+Shift+G")), goodId);
        QCOMPARE(h.getShortcutForExtension(goodId), QStringLiteral("Ctrl+Shift+G"));
    }

    void unknownIdDefaults() {
        const LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString u = QStringLiteral("0123456789abcdef0123456789abcdef");
        // The id has the right form but belongs to no extension. The first lookup warns, so the
        // warning is announced before it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unknown extension id:")));
        QCOMPARE(h.getExtensionTargetAPIVersion(u), 1);
        QCOMPARE(h.getExtensionIntegratedDefaultDistanceFromEdge(u), 50);
        QCOMPARE(h.getExtensionIntegratedDefaultSize(u), QSize(-1, -1));
        QCOMPARE(h.getExtensionRememberGeometry(u), true);
        // Unlike the other defaults here, this is not what an existing extension without the
        // setting gets: for that one, pop-out is allowed.
        QCOMPARE(h.getExtensionPopoutAllow(u), false);
        QCOMPARE(h.getExtensionHasCPPActions(u), false);
        // The manifest's claim is what counts here. No plug-in is loaded for this extension, as
        // callsIntoThePlugin shows.
        QCOMPARE(h.getExtensionHasCPPActions(systemId), true);
        QCOMPARE(h.getExtensionLocation(u), QString());
    }

    void localisedTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // The manifest has name[de] and nothing for de_CH, so the part before the underscore
        // decides.
        QTest::newRow("de_CH falls back to de") << "de_CH" << "Gut";
        QTest::newRow("de_DE") << "de_DE" << "Gut";
        QTest::newRow("fr_FR untranslated") << "fr_FR" << "Sample";
        QTest::newRow("en always plain") << "en" << "Sample";
    }
    void localisedTexts() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // No new scan follows, so the handler has to choose the text at the time of the lookup.
        // The last row leaves the language at en for the slots after this one.
        QVERIFY(LMCTestMirror::set(QStringLiteral("interface"), QStringLiteral("Language"), language));
        QCOMPARE(LMCExtensionsHandler::get().getExtensionName(goodId), name);
        // no long name: it is the name, translations included
        QCOMPARE(LMCExtensionsHandler::get().getExtensionLongName(goodId), name);
    }

    // Ids are 32 hex digits: nothing else is enabled, or made into a folder.
    void idsAreChecked() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString escape = env.tmp.path() + QStringLiteral("/x");
        // One id that climbs out of the folder, one with capital hex digits and one that is empty;
        // the right length alone is not enough.
        for(const QString &bad : {QStringLiteral("../../x"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString()}) {
            QVERIFY(!h.enableExtension(bad));
            QVERIFY(!h.disableExtension(bad));
            // An empty path is the refusal. These calls create the folder they name, as the check
            // of the configuration folder below shows, so the id must be checked before a path is
            // built from it.
            QCOMPARE(h.getExtensionDataLocation(bad), QString());
            QCOMPARE(h.getExtensionConfigLocation(bad), QString());
            QCOMPARE(h.getExtensionCacheLocation(bad), QString());
        }
        QVERIFY(!QFileInfo::exists(escape));
        QVERIFY(!QFileInfo::exists(env.tmp.path() + QStringLiteral("/config/x")));
        // no record, or a failed one: refused
        QVERIFY(!h.enableExtension(QStringLiteral("0123456789abcdef0123456789abcdef")));
        // Failing verification cannot be undone by enabling; the extension also stays in the
        // failed list.
        QVERIFY(!h.enableExtension(wrongId));
        QCOMPARE(h.getFailedExtensions(), QStringList{wrongId});

        // the configuration folder does not take the settings file's name
        const QString conf = h.getExtensionConfigLocation(goodId);
        QVERIFY(conf.endsWith(goodId + QStringLiteral(".d")));
        QVERIFY(QFileInfo(conf).isDir());
        // The settings file already has the plain id as its name, and a file and a folder cannot
        // share one name in the same directory, hence the ".d".
        QVERIFY(QFileInfo(env.tmp.path() + QStringLiteral("/config/extensions/") + goodId).isFile());
    }

    // Enabling loads the library then; the refresh runs once and says what changed.
    void enableLoadsAndRefreshesOnce() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QSignalSpy enabled(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged);
        QSignalSpy all(&h, &LMCExtensionsHandler::numExtensionsAllChanged);
        QSignalSpy menu(&h, &LMCExtensionsHandler::mainmenuChanged);
        QSignalSpy use(&h, &LMCExtensionsHandler::contextMenuUseChanged);
        QVERIFY(h.enableExtension(offId));
        // Enabling what is already enabled succeeds too, but must add neither a second load nor a
        // second refresh.
        QVERIFY(h.enableExtension(offId));
        // Checked before the event loop runs again, so the library was loaded inside the call and
        // not by the later refresh.
        QCOMPARE(loadedLibraries(log), QStringList({good, trustedOff}));
        QVERIFY(menu.wait(2000));
        // Leaves time for a second refresh to arrive; without the pause, the counts of one would
        // be checked too early to mean much.
        QTest::qWait(800);
        QCOMPARE(enabled.count(), 1);
        // The extension moved from disabled to enabled, so the total stays at three and no signal
        // is due.
        QCOMPARE(all.count(), 0);
        QCOMPARE(menu.count(), 1);
        // "Use" is no section
        QCOMPARE(use.count(), 0);
        // The newly enabled extension comes last, after the system one.
        QCOMPARE(h.getMainmenu(), QStringList({goodId, systemId, offId}));

        QVERIFY(h.disableExtension(offId));
        // Waits for the next emission, the one caused by disabling, not the one counted above.
        QVERIFY(menu.wait(2000));
        QCOMPARE(h.getMainmenu(), QStringList({goodId, systemId}));
        QCOMPARE(h.getExtensions(), QStringList({goodId, systemId}));
        QCOMPARE(h.getDisabledExtensions(), QStringList{offId});

        // lists of unknown or failed ids keep only what may be enabled
        h.setEnabledExtensions({goodId, wrongId, QStringLiteral("nothing"), systemId});
        QCOMPARE(h.getExtensions(), QStringList({goodId, systemId}));
    }

    // The test plug-in answers, replies from the pool and sends from a thread of its own.
    void callsIntoThePlugin() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        LMCFileFolderModelCPP::get().setCurrentFile(QStringLiteral("/nowhere/a.jpg"));
        // The test plug-in answers with its kind of call, the current path and the extra argument.
        // The file need not exist, since this call hands over the path and no pixels.
        QCOMPARE(h.callAction(goodId, 5), QVariant(QVariantList{QStringLiteral("action"), QStringLiteral("/nowhere/a.jpg"), 5}));
        // No image can be loaded from that path, so the plug-in reports the size of an empty one.
        QCOMPARE(h.callActionWithImage(goodId).toList().value(2), QVariant(QSize(0, 0)));

        // Connected before the call is made, so that even a very fast reply is heard.
        const auto reply = heard(h, &LMCExtensionsHandler::replyForAction);
        const auto message = heard(h, &LMCExtensionsHandler::receivedMessage);
        // With this argument the test plug-in also sends a message from its own thread. The two
        // are awaited separately, because their order is not fixed.
        h.callActionNonBlocking(goodId, QStringLiteral("message"));
        // the path is taken when the call is made
        LMCFileFolderModelCPP::get().setCurrentFile(QStringLiteral("/nowhere/b.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(!reply->isEmpty(), 20000);
        // The entry holds the id and the answer, and the answer's second element is the path. The
        // current file is b.jpg by now, so a.jpg shows that the path was not read when the job
        // ran.
        QCOMPARE(reply->first().at(1).toList().value(1).toString(), QStringLiteral("/nowhere/a.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(!message->isEmpty(), 20000);
        QCOMPARE(message->first(), QVariantList({goodId, QStringLiteral("from a thread")}));

        // no plug-in: invalid from a blocking call, "" in a reply
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No action provided for extension")));
        QCOMPARE(h.callAction(systemId), QVariant());
        const auto imageReply = heard(h, &LMCExtensionsHandler::replyForActionWithImage);
        h.callActionWithImageNonBlocking(systemId);
        QTRY_VERIFY_WITH_TIMEOUT(!imageReply->isEmpty(), 20000);
        // A variant holding an empty string is not the same as the invalid variant from the
        // blocking call, so QML code gets "" and not undefined.
        QCOMPARE(imageReply->first(), QVariantList({systemId, QVariant(QString())}));
    }

    // A new combination takes the old one's place, in the registry and the file; one
    // held by another extension is refused, one released can be taken.
    void shortcutsAnswerAndRelease() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString g = QStringLiteral("Ctrl+Shift+G"), h2 = QStringLiteral("Ctrl+Shift+H");
        QCOMPARE(h.getShortcutForExtension(goodId), g);
        // From here on Good holds the H combination and G is free, which the steps below build on.
        QVERIFY(h.addShortcut(goodId, h2));
        QCOMPARE(h.getShortcutForExtension(goodId), h2);
        QCOMPARE(h.getExtensionForShortcut(h2), goodId);
        QCOMPARE(h.getExtensionForShortcut(g), QString());
        // A newly made settings object reads the stored value, so this shows that the file was
        // changed along with the registry.
        QCOMPARE(ExtensionSettings(goodId).value(QStringLiteral("ExtShortcut")).toString(), h2);
        QVERIFY2(h.addShortcut(goodId, h2), "its own combination");

        // Refused because Good holds it, and the refusal must leave TrustedOff without a
        // combination.
        QVERIFY(!h.addShortcut(offId, h2));
        QCOMPARE(h.getShortcutForExtension(offId), QString());
        // Works although TrustedOff is disabled at this point; what counts is that G was released
        // above.
        QVERIFY(h.addShortcut(offId, g));
        QCOMPARE(h.getExtensionForShortcut(g), offId);
        QCOMPARE(h.getExtensionForShortcut(h2), goodId);

        QVERIFY(!h.addShortcut(goodId, QString()));
        QVERIFY(!h.addShortcut(QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("Ctrl+Shift+J")));
        // The refused call must not leave an entry pointing to an id without a record.
        QCOMPARE(h.getExtensionForShortcut(QStringLiteral("Ctrl+Shift+J")), QString());
    }

    // An extension enabled while the program runs registers its stored combination at
    // once, as the start-up does for those enabled then; one it already holds stays.
    void enablingRegistersItsCombination() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        const QString g = QStringLiteral("Ctrl+Shift+G");
        // Left like this by shortcutsAnswerAndRelease; without it the rest of the slot would prove
        // nothing.
        QCOMPARE(h.getExtensionForShortcut(g), offId);
        // as after a start with it disabled: nothing registered, the file keeps it
        h.removeShortcut(offId);
        QCOMPARE(h.getExtensionForShortcut(g), QString());
        // Good is in the list as well but was already enabled, so it has to keep the H combination
        // and not go back to its default G.
        h.setEnabledExtensions({goodId, systemId, offId});
        QCOMPARE(h.getExtensionForShortcut(g), offId);
        QCOMPARE(h.getShortcutForExtension(goodId), QStringLiteral("Ctrl+Shift+H"));

        // Disabled and released once more, to take the second way in: enableExtension has to
        // register the stored combination just as the list call did.
        h.setDisabledExtensions({offId});
        h.setEnabledExtensions({goodId, systemId});
        h.removeShortcut(offId);
        QVERIFY(h.enableExtension(offId));
        QCOMPARE(h.getExtensionForShortcut(g), offId);
        // Leaves two extensions enabled, as qmlFacade expects.
        QVERIFY(h.disableExtension(offId));
    }

    // QML reaches every list, count and lookup by the handler's name.
    void qmlFacade() {
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQml\nimport Lumento\nQtObject {\n"
                  "  property var lists: [LMCExtensionsHandler.contextMenuManipulate, LMCExtensionsHandler.contextMenuUse,"
                  " LMCExtensionsHandler.contextMenuAbout, LMCExtensionsHandler.contextMenuOther, LMCExtensionsHandler.mainmenu]\n"
                  "  property int all: LMCExtensionsHandler.numExtensionsAll\n"
                  "  property var enabled: LMCExtensionsHandler.getExtensions()\n"
                  "  property var ext: LMCExtensionsHandler.getExtensionForShortcut(\"Ctrl+K\")\n}",
                  QUrl());
        // The bindings are evaluated during creation, so the object reflects the handler's state
        // at this moment. The caller owns it, and it is destroyed before the engine declared
        // above.
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("lists").toList().size(), 5);
        QCOMPARE(o->property("all").toInt(), 3);
        QCOMPARE(o->property("enabled").toStringList(), QStringList({goodId, systemId}));
        // Ctrl+K belongs to no extension, and the lookup gives QML an empty string, not undefined.
        QCOMPARE(o->property("ext"), QVariant(QString()));
    }
};

LUMENTO_TEST_MAIN(TestExtensionsHandler)
#include "tst_extensionshandler.moc"
