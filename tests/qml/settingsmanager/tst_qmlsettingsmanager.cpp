#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QFile>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The settings manager's tests run on the real settings object and shortcut engine, in
// a data folder of their own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        const QString file = m_tmp.path() + QStringLiteral("/config/shortcuts.db");
        QFile::copy(QStringLiteral(":/shortcuts.db"), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        if(!QSqlDatabase::contains(QStringLiteral("shortcuts")))
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts"))
                .setDatabaseName(m_tmp.path() + QStringLiteral("/config/shortcuts.db"));
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsmanager, Setup)
#include "tst_qmlsettingsmanager.moc"
