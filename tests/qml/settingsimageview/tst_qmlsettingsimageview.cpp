#include "../../helpers/lmc_iccprofile.h"
#include "../../helpers/lmc_quicktestsetup.h"
#include "header/lmc_configfiles.h"
#include "images/provider/lmc_providersvg.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Imported colour profiles as the profile service finds them in its folder: real ICC
// files, written here with a description of the test's choosing.
class IccProfiles : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString add(const QString &name, const QString &description) {
        const QString path = lmcWriteIccProfile(LMCConfigFiles::get().iccProfilesDir(), name, description);
        LMCScriptsColorProfiles::get().loadColorProfileInfo();
        return path;
    }
    Q_INVOKABLE void clear() {
        QDir(LMCConfigFiles::get().iccProfilesDir()).removeRecursively();
        LMCScriptsColorProfiles::get().loadColorProfileInfo();
    }
};

// The image view pages on the real settings object, in a data folder of their own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    IccProfiles m_icc;

public Q_SLOTS:
    void applicationAvailable() { lmcPrepareQuickTestData(m_tmp.path()); }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->rootContext()->setContextProperty(QStringLiteral("iccProfiles"), &m_icc);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsimageview, Setup)
#include "tst_qmlsettingsimageview.moc"
