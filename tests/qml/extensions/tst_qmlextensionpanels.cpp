/*
 * Writes a set of small extensions to disk, has the extension handler scan them, and then runs the
 * QML tests of the panels that show them. The order in applicationAvailable() matters: the data
 * folder comes first, then the manifests and QML files, then the settings that enable their ids,
 * and only then the scan. Each engine afterwards gets the resulting ids, so a test can pick an
 * extension by its short name.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "../../helpers/lmc_testmirror.h"
#include "extensions/lmc_extensionshandler.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"
#include "other/lmc_extensionsettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// The probe below imports Lumento; a statically linked plugin needs this reference, or the linker
// may leave it out and the import fails.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// A root that records what its frame asks and answers with `answer`.
const char *probe = R"(import QtQuick
import Lumento
LMTemplateExtension {
    property var answer: true
    property int asked: 0
    property int leftClicks: 0
    property int rightClicks: 0
    contentWidth: 240
    contentHeight: 180
    function showing() { asked++; return answer }
    function hiding() { asked++; return answer }
    onLeftClicked: leftClicks++
    onRightClicked: rightClicks++
}
)";

// One extension to write: its `setup` is pasted under the manifest's "setup:" key, so each of its
// lines needs at least two spaces of indentation.
struct Fixture {
    // Not owned: the bytes must outlive the loop that writes the files.
    const char *name;
    QByteArray setup;
    QByteArray qml;
};

} // namespace

// User extensions of every form the frames meet, trusted and enabled, scanned once
// before the first engine; QML finds their ids by name in `fixtureIds`.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Folder name to id, filled once and handed unchanged to each engine.
    QVariantMap m_ids;

public Q_SLOTS:
    void applicationAvailable() {
        qmlRegisterType<ExtensionSettings>("ExtensionSettings", 1, 0, "ExtensionSettings");
        lmcPrepareQuickTestData(m_tmp.path());

        const QByteArray floating = "  floating: true\n  modal: false\n";
        QList<Fixture> fixtures{
            {"Modal", "  modal: true\n  integrated:\n    allow: true\n    minimumRequiredWindowSize: [400, 300]\n"
                      "  popout:\n    allow: true\n    defaultSize: [420, 260]\n", probe},
            {"ModalAny", "  modal: true\n", probe},
            {"Broken", "  modal: true\n", "import QtQuick\nimport Lumento\nLMTemplateExtension {\n"},
            {"Float", floating + "  integrated:\n    defaultPosition: Center\n    defaultDistanceFromEdge: 30\n    defaultSize: [400, 300]\n"
                                 "  popout:\n    defaultSize: [420, 260]\n", probe},
            {"NoRemember", floating + "  rememberGeometry: false\n  popout:\n    defaultSize: [420, 260]\n", probe},
            {"NoPopSize", floating, probe},
            {"FixPop", floating + "  popout:\n    fixSizeToContent: true\n", probe},
        };
        const char *positions[] = {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
        // Keeps the generated names alive, since a Fixture stores only a pointer to them. Growing
        // the list moves the byte arrays but not the characters they hold.
        QList<QByteArray> posNames;
        // One extension for each position, numbered in the order above: i = 4 gives "Pos4" with
        // Center. The bound must match the length of `positions`.
        for(int i = 0; i < 9; ++i) {
            posNames << "Pos" + QByteArray::number(i);
            fixtures.append({posNames.last().constData(),
                             floating + "  integrated:\n    defaultPosition: " + positions[i] +
                                 "\n    defaultDistanceFromEdge: 20\n    defaultSize: [200, 100]\n",
                             probe});
        }

        QStringList ids;
        // The ids are hashed from the path as text, so the spelling counts: a trailing or doubled
        // slash would give a different id.
        const QString folder = QDir::cleanPath(LMCConfigFiles::get().extensionsDataDir());
        for(const Fixture &f : std::as_const(fixtures)) {
            const QString name = QString::fromLatin1(f.name);
            const QString dir = folder + QLatin1Char('/') + name;
            QDir().mkpath(dir + QStringLiteral("/qml"));
            // Both files close when they go out of scope at the end of each round, so their
            // contents are on disk before the scan starts.
            QFile manifest(dir + QStringLiteral("/manifest.yml"));
            manifest.open(QIODevice::WriteOnly);
            manifest.write("about:\n  version: 1\n  name: " + name.toLatin1() +
                           " <b>x</b>\n  description: d\n  author: a\n  contact: c\n  website: w\n  targetAPI: 3\nsetup:\n" + f.setup);
            QFile qml(dir + QStringLiteral("/qml/") + name + QStringLiteral(".qml"));
            qml.open(QIODevice::WriteOnly);
            qml.write(f.qml);
            const QString id = QString::fromLatin1(QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Md5).toHex());
            ids << id;
            m_ids.insert(name, id);
        }
        // Both settings get the same list, and both must be stored before setup() runs below.
        LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), ids.join(QStringLiteral(":://::")));
        LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), ids.join(QStringLiteral(":://::")));

        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // wait() accepts only an emission that arrives while it runs, so the scan has to report
        // through the event loop and not from within setup().
        QSignalSpy scanned(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged);
        h.setup();
        // All 16 must be there, seven written out and nine positions. "Broken" counts too: its
        // manifest is complete and only its QML is cut short. A missing one ends the program here,
        // before a QML test could fail for an unclear reason.
        if(!scanned.wait(30000) || h.getExtensions().size() != ids.size())
            qFatal("the fixture extensions were not all enabled: %d of %d", int(h.getExtensions().size()), int(ids.size()));
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureIds"), m_ids);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlextensionpanels, Setup)
#include "tst_qmlextensionpanels.moc"
