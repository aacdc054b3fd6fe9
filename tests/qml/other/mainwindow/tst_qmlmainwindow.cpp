#include "../../../helpers/lmc_quicktestsetup.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Gives the settings singleton what start-up gives it, and the window a real image
// to make current: testImage, in a folder of its own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_image;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        m_image = lmcWriteQuickTestImage(m_tmp.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("testImage"), m_image);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmainwindow, Setup)
#include "tst_qmlmainwindow.moc"
