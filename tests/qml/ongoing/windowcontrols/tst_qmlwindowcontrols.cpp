/*
 * Runs the window control QML tests on a prepared temporary data folder, giving each engine its
 * icon providers.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The settings singleton as start-up leaves it, and the icon providers of the buttons.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        // The engine deletes its providers when it goes, so these can't be shared between engines
        // and are created on each call.
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlwindowcontrols, Setup)
#include "tst_qmlwindowcontrols.moc"
