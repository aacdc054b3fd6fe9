#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The settings as start-up leaves them, the providers of the icons and the background
// picture, and the pictures: `fixtures.green` (and the same under a name with "%25"),
// `fixtures.missing` (no such file) and `fixtures.broken` (not an image).
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QVariantMap m_fixtures;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        const QString dir = m_tmp.path() + QStringLiteral("/pics");
        QDir().mkpath(dir);
        QImage green(40, 30, QImage::Format_RGB32);
        green.fill(QColor(0, 255, 0));
        green.save(dir + QStringLiteral("/green.png"));
        green.save(dir + QStringLiteral("/g%25.png"));
        QFile broken(dir + QStringLiteral("/broken.png"));
        if(broken.open(QIODevice::WriteOnly))
            broken.write("not a picture at all");
        m_fixtures = {{QStringLiteral("green"), dir + QStringLiteral("/green.png")},
                      {QStringLiteral("percent"), dir + QStringLiteral("/g%25.png")},
                      {QStringLiteral("missing"), dir + QStringLiteral("/missing.png")},
                      {QStringLiteral("broken"), dir + QStringLiteral("/broken.png")}};
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlstartscreen, Setup)
#include "tst_qmlstartscreen.moc"
