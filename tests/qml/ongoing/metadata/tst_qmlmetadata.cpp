#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The settings singleton as start-up leaves it, and one real image in a folder of
// its own (testImage) for the panel to show.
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
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmetadata, Setup)
#include "tst_qmlmetadata.moc"
