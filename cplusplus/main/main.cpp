#include "lmc_configfiles.h"
#include "lmc_messagehandler.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "extensions/lmc_extensionshandler.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_decodeahead.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_imageproviders.h"
#include "other/lmc_display.h"
#include "other/lmc_extensionsettings.h"
#include "other/lmc_graphicswarmup.h"
#include "other/lmc_shutdown.h"
#include "other/lmc_singleinstance.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_databasetrust.h"
#include "other/startuphandler/lmc_validate.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptslocalization.h"

#include <QDir>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQml/qqml.h>

#include <clocale>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// One grab per screen for the window background; false as soon as one is missing.
bool grabScreens() {
    const QString folder = LMCConfigFiles::get().cacheDir() + QStringLiteral("/screenshots/");
    QDir().mkdir(folder);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for(int i = 0; i < screens.length(); ++i) {
        const QString file = QDir(folder).absolutePath() + QStringLiteral("/%1.jpg").arg(i);
        const QPixmap grab = screens[i]->grabWindow(0);
        if(grab.isNull() || !grab.save(file)) {
            qWarning() << "Failed to store screenshot of screen" << i << "to" << file;
            return false;
        }
    }
    return true;
}

void storeForcedVariant(const QString &variant) {
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`,`value`,`datatype`) VALUES ('InterfaceVariant', :val, 'string')"));
        query.bindValue(QStringLiteral(":val"), variant);
        if(!query.exec())
            qWarning() << "Unable to update value generalInterfaceVariant:" << query.lastError().text();
    }
    db.close();
    LMCSettingsCPP::get().setGeneralInterfaceVariant(variant);
}

// Loads the plug-ins of the Qt Quick modules every window imports, into the engine.
void importQtQuickPlugins(QQmlEngine &engine) {
    QQmlComponent imports(&engine);
    imports.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Window\nQtObject {}\n"), QUrl());
    if(imports.isError())
        qWarning() << "Unable to import Qt Quick:" << imports.errorString();
}

} // namespace

int main(int argc, char **argv) {

    std::setlocale(LC_ALL, "C.UTF-8");

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    // Qt Quick sizes its texture atlas after the window, 2048x2048 for a full-HD screen.
    // A software rasteriser spends some 60 ms creating that atlas, on the very frame
    // that brings the first image; one of 512x512 costs it about 5 ms.
    if(!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    // Every path of the configuration is built below this folder, so it has to be
    // fixed before anything asks for a path.
    const QString dataFolder = QDir::cleanPath(QDir().absoluteFilePath(LMCConfigFiles::portableDataFolder()));
    QDir().mkpath(dataFolder);
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", dataFolder.toUtf8());
    qputenv("QT_QUICK_CONTROLS_IGNORE_CUSTOMIZATION_WARNINGS", "1");

    LMCGraphicsWarmUp::skipThreadingProbe();

    // Console modes, help and version must work over ssh and in scripts; a start that
    // needs a window and has no display ends in the application object, saying why.
    LMCDisplay::choosePlatform();

    QApplication::setApplicationName(QStringLiteral("Lumento"));
    QApplication::setOrganizationName(QString());
    QApplication::setOrganizationDomain(QStringLiteral("lumento.org"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENTO_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setDesktopFileName(QStringLiteral("org.lumento.Lumento"));

    qInstallMessageHandler(messageHandler);

    // before the first connection: the single-instance check already reads the settings
    LMCDatabaseTrust::distrustSchemas();

    LMCSingleInstance app(argc, argv);

    LMCStartupHandler startup(app.showWizard(), app.skipWizard());

    // Large panoramas must open, but a broken header must not make us allocate
    // whatever it claims: 2 GiB holds half a gigapixel at 32 bits.
    QImageReader::setAllocationLimit(2048);

    if(!app.exportPath().isEmpty())
        return startup.exportConfigConsole(app.exportPath()) ? 0 : 1;
    if(!app.importPath().isEmpty())
        return startup.importConfigConsole(app.importPath()) ? 0 : 1;
    if(app.checkConfig()) {
        LMCStartupHandler::setupDatabaseConnections();
        LMCValidate validate;
        return validate.validateConsole() ? 0 : 1;
    }
    if(app.resetConfig()) {
        startup.resetConfigConsole();
        return 0;
    }
    if(app.showInfo()) {
        startup.showInfoConsole();
        return 0;
    }

    // an extension package named on the command line, before the scan lists the folder
    if(!app.extensionPackage().isEmpty()) {
        LMCExtensionsHandler &extensions = LMCExtensionsHandler::get();
        extensions.installExtension(app.extensionPackage());
        // asked for on the console, failed there too: the log alone says nothing to the user
        const QString problem = extensions.installProblem();
        if(!problem.isEmpty()) {
            std::fputs(QStringLiteral("Unable to install the extension %1: %2\n").arg(app.extensionPackage(), problem).toLocal8Bit().constData(),
                       stderr);
            return 1;
        }
    }

    // The graphics driver loads beside the rest of the start, which the window waits
    // for. Its libraries hold the dynamic loader for some 30 ms, and with it every
    // thread that loads a library or makes a thread: what the start does through it
    // comes first, the decode ahead's worker, the image plug-ins on the warm-up thread,
    // the engine's thread and Qt Quick's plug-ins here; the driver loads once the first
    // image decodes (below): released earlier, it held up the way there, and so a
    // large photo, by some 30 ms.
    LMCFullImageQueue::startWorkerEarly();
    LMCGraphicsWarmUp::start();

    // released by LMCShutdown at the end
    auto ownedEngine = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine &engine = *ownedEngine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     []() { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    importQtQuickPlugins(engine);

    const int checks = startup.performChecksAndUpdates();

    if(app.forceModern() || app.forceIntegrated())
        storeForcedVariant(app.forceIntegrated() ? QStringLiteral("integrated") : QStringLiteral("modern"));

    LMCSettingsCPP::get().readDB();

    if(LMCSettingsCPP::get().getInterfaceBackgroundImageScreenshot() && QGuiApplication::platformName() != QLatin1String("wayland"))
        LMCNotifyCPP::get().setHaveScreenshots(grabScreens());

    LMCStartupHandler::createThreadAffineSingletons();
    // with the plug-ins' save timers
    LMCImageHandler::get();
    // the plug-ins tell which of them can be shown; the interface takes them from the hub
    app.openStartupFiles();
    // The first image decodes while the interface loads; the provider's first request
    // takes it. Only here: a start that hands over to a running instance has ended.
    LMCDecodeAhead::startForStartup();
    LMCGraphicsWarmUp::releaseDriver();

    // After a fresh install the wizard has already chosen the language. A language given
    // on the command line is stored once the interface stands: its texts are made in it.
    if(checks != 1) {
        const QStringList update = LMCNotifyCPP::get().getSettingUpdate();
        LMCScriptsLocalization::get().updateTranslation(update.size() == 2 && update[0] == QLatin1String("interfaceLanguage")
                                                            ? update[1]
                                                            : LMCSettingsCPP::get().getInterfaceLanguage());
    }

    // The engine owns the providers. It is released first at the end, while the back
    // end that their jobs use still exists.
    lmcAddImageProviders(engine);
    qmlRegisterType<ExtensionSettings>("ExtensionSettings", 1, 0, "ExtensionSettings");
    LMCScriptsLocalization::get().setEngine(&engine);
    // The back-end objects the window's first bindings read are made before it: the
    // window waits for the graphics driver, they do not.
    QQmlComponent singletons(&engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Lumento/qml/other/LMStartupSingletons.qml")));
    if(!std::unique_ptr<QObject>(singletons.create()))
        qWarning() << "Unable to make the interface's back-end objects:" << singletons.errorString();
    // stages of the start-up trace: what lies between is the interface's types and objects
    qDebug() << "interface: loading the main window";
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Lumento/qml/LMMainWindow.qml")));
    qDebug() << "interface: main window created";
    if(!engine.rootObjects().isEmpty())
        LMCScriptsImages::get().followSceneGraph(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));

    const int exitCode = app.exec();
    LMCGraphicsWarmUp::wait(1000);
    // The state is stored by now (the last image by the interface, the rest on
    // aboutToQuit). A decode inside a library call is not waited for, nor anything
    // else that would keep the process up for longer than a moment.
    LMCShutdown::endAfter(exitCode, 1000);
    if(!LMCShutdown::releaseInterface(std::move(ownedEngine), 100))
        LMCShutdown::endNow(exitCode);
    return exitCode;
}
