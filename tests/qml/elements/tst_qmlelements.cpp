#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Gives the settings singleton what start-up gives it: a data folder and the
// connection "settings" on a user database made from the template; and the icon
// provider of the menu entries.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlelements, Setup)
#include "tst_qmlelements.moc"
