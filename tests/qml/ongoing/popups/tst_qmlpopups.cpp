#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testfiles.h"
#include "images/provider/lmc_providersvg.h"

#include <QCursor>
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the tests of the always-present elements reach outside QML: a folder with a
// still PNG, an animated GIF and a video (by its name only), and the pointer.
class Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString png MEMBER m_png CONSTANT)
    Q_PROPERTY(QString gif MEMBER m_gif CONSTANT)
    Q_PROPERTY(QString video MEMBER m_video CONSTANT)

public:
    Fixture(const QString &root, QObject *parent)
        : QObject(parent), m_png(root + QStringLiteral("/pics/a.png")), m_gif(root + QStringLiteral("/pics/b.gif")),
          m_video(root + QStringLiteral("/pics/c.mp4")) {}

    // the pointer, in screen coordinates, where a menu without a point opens
    Q_INVOKABLE void setCursor(int x, int y) { QCursor::setPos(x, y); }
    Q_INVOKABLE QPoint cursor() const { return QCursor::pos(); }

private:
    QString m_png;
    QString m_gif;
    QString m_video;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QTemporaryDir m_images;
    Fixture *m_fixture = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("contextmenu"))
            .setDatabaseName(m_tmp.path() + QStringLiteral("/config/contextmenu.db"));

        QDir(m_images.path()).mkpath(QStringLiteral("pics"));
        lmcWriteTestFile(m_images, QStringLiteral("pics/a.png"), lmcTestPng(8, 8, Qt::darkGreen));
        // two frames of 2 x 2 pixels, looping
        lmcWriteTestFile(m_images, QStringLiteral("pics/b.gif"),
                         QByteArray::fromBase64("R0lGODlhAgACAPAAAP8AAAAAACH5BAAAAAAAIf8LTkVUU0NBUEUyLjADAQAAACwAAAAAAgACAAACAoRRACH5BAAAAAAA"
                                                "LAAAAAACAAIAgAAA/wAAAAIChFEAOw=="));
        lmcWriteTestFile(m_images, QStringLiteral("pics/c.mp4"), QByteArray(64, '\0'));
        m_fixture = new Fixture(m_images.path(), this);
    }

    // Each test file has an engine, and with it a settings singleton of its own that
    // gives its connection up when it goes: the next one finds it again, as at start-up.
    void qmlEngineAvailable(QQmlEngine *engine) {
        if(!QSqlDatabase::contains(QStringLiteral("settings")))
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"))
                .setDatabaseName(m_tmp.path() + QStringLiteral("/config/usersettings.db"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture);
        // the icons of menus and buttons, as the program shows them
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    }
};

// the tray icon of the platform module falls back to the widgets tray
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "qmlpopups", QUICK_TEST_SOURCE_DIR, &setup);
}
#include "tst_qmlpopups.moc"
