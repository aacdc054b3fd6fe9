#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The overlays of the image (bar-code marks, face tags, face tagging) against
// stand-ins for the image and metadata services: the settings and icons are real.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() { lmcPrepareQuickTestData(m_tmp.path()); }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmloverlays, Setup)
#include "tst_qmloverlays.moc"
