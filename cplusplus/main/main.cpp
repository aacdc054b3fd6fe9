#include "lmc_configfiles.h"
#include "lmc_messagehandler.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <clocale>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

int main(int argc, char **argv) {

    std::setlocale(LC_ALL, "C.UTF-8");

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    // Every path of the configuration is built below this folder, so it has to be
    // fixed before anything asks for a path.
    const QString dataFolder = QDir::cleanPath(QDir().absoluteFilePath(LMCConfigFiles::portableDataFolder()));
    QDir().mkpath(dataFolder);
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", dataFolder.toUtf8());
    qputenv("QT_QUICK_CONTROLS_IGNORE_CUSTOMIZATION_WARNINGS", "1");

    QApplication::setApplicationName(QStringLiteral("Lumento"));
    QApplication::setOrganizationName(QString());
    QApplication::setOrganizationDomain(QStringLiteral("lumento.org"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENTO_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setDesktopFileName(QStringLiteral("org.lumento.Lumento"));

    qInstallMessageHandler(messageHandler);

    QApplication app(argc, argv);

    // Large panoramas must open, but a broken header must not make us allocate
    // whatever it claims: 2 GiB holds half a gigapixel at 32 bits.
    QImageReader::setAllocationLimit(2048);

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     []() { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Lumento/qml/LMMainWindow.qml")));

    return app.exec();
}
