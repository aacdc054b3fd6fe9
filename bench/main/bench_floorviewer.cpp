// The least a Qt Quick viewer can take here: one full-screen window showing the
// picture named on the command line, decoded on a worker at the screen's size, with
// nothing else created. Run through first_image.sh beside the program to tell how much
// of its time to the first image is the toolkit's own start-up.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv) {
    // as the program sets them, so that both pay the same for the scene graph
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if(!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    QGuiApplication app(argc, argv);
    if(argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("floorFile"),
                                             QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    engine.loadData(QByteArrayLiteral(R"(
import QtQuick
Window {
    Component.onCompleted: showFullScreen()
    color: "black"
    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        sourceSize: Qt.size(Screen.width * Screen.devicePixelRatio, Screen.height * Screen.devicePixelRatio)
        source: floorFile
    }
}
)"));
    if(engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
