/*
 * Runs the upload extension's QML tests against the real extensions handler. Before a test file
 * loads, the start-up slot prepares the data folder, installs the extension there, writes its id
 * into the settings and waits for the handler to report it. The engine slot runs later, for the
 * engine of each test file, and passes on the id and folder worked out earlier.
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

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The upload extension's own files, copied into the user's extensions without their
// library, trusted and enabled; QML finds its id as `sendoraId` and the folder of its
// QML files as `sendoraQml`.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_id;
    QString m_qml;

public Q_SLOTS:
    void applicationAvailable() {
        qmlRegisterType<ExtensionSettings>("ExtensionSettings", 1, 0, "ExtensionSettings");
        lmcPrepareQuickTestData(m_tmp.path());

        const QString from = QStringLiteral(QUICK_TEST_SOURCE_DIR "/../../../sendora/extension");
        const QString to = QDir::cleanPath(LMCConfigFiles::get().extensionsDataDir()) + QStringLiteral("/Sendora");
        QDir().mkpath(to + QStringLiteral("/qml"));
        // QFile::copy neither makes folders nor overwrites, so the target folders are made first
        // and a file already there ends the run.
        for(const QString &f : {QStringLiteral("manifest.yml"), QStringLiteral("qml/Sendora.qml"), QStringLiteral("qml/SendoraHistoryRow.qml"),
                                QStringLiteral("qml/SendoraSettings.qml")})
            if(!QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f))
                qFatal("cannot copy %s", qPrintable(f));
        m_qml = to + QStringLiteral("/qml");
        // The id is the MD5 of the folder's path, so it differs with every temporary folder. The
        // path is cleaned beforehand because one extra slash would give another hash.
        m_id = QString::fromLatin1(QCryptographicHash::hash(to.toUtf8(), QCryptographicHash::Md5).toHex());
        LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), m_id);
        LMCTestMirror::set(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), m_id);

        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        // The wait needs the signal to arrive while its event loop runs, within 30 seconds. A list
        // holding another id, or a second one, also ends the run.
        QSignalSpy scanned(&h, &LMCExtensionsHandler::numExtensionsEnabledChanged);
        h.setup();
        if(!scanned.wait(30000) || h.getExtensions() != QStringList{m_id})
            qFatal("the upload extension was not enabled");
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("sendoraId"), m_id);
        engine->rootContext()->setContextProperty(QStringLiteral("sendoraQml"), m_qml);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsendora, Setup)
#include "tst_qmlsendora.moc"
