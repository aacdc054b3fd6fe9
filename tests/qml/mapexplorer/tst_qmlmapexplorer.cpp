/*
 * Runs the map explorer's QML tests on a temporary data folder holding one test image. A helper
 * object, created once that folder is prepared, is handed to each QML engine as "testFiles", so
 * that tests can ask for paths and add files while they run.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// what the tests do to files, which QML cannot
class Files : public QObject {
    Q_OBJECT
public:
    explicit Files(const QString &folder) : m_folder(folder) {}
    Q_INVOKABLE QString folder() const { return m_folder; }
    // Composed from the folder alone, without a check that the file exists.
    Q_INVOKABLE QString image() const { return m_folder + QStringLiteral("/pics/a.jpg"); }
    // a new file changes the folder's modification time
    Q_INVOKABLE void addFile(const QString &name) {
        QFile f(m_folder + QStringLiteral("/pics/") + name);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.close();
        QFile dir(m_folder + QStringLiteral("/pics"));
        dir.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }

private:
    QString m_folder;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Files *m_files = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        // The path it returns is dropped here, as image() builds its own.
        lmcWriteQuickTestImage(m_tmp.path());
        m_files = new Files(m_tmp.path());
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        // The engine owns the provider but not the context object set below, which serves one
        // engine after another.
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), m_files);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmapexplorer, Setup)
#include "tst_qmlmapexplorer.moc"
