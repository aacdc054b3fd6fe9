#include "other/lmc_startuphandler.h"

#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The configuration tells what the user looked at and runs: nobody else reads it.
class TestDataFolder : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static mode_t modeOf(const QString &path) {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(07777);
    }

    static void expectPrivate() {
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        for(const QString &folder : {paths.portableDataDir(), paths.configDir(), paths.dataDir(), paths.cacheDir()})
            QVERIFY2(modeOf(folder) == 0700, qPrintable(QString("%1: %2").arg(folder).arg(modeOf(folder), 0, 8)));
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/data").toUtf8());
        ::umask(022);
    }

    void freshSetUp() {
        LMCStartupHandler::setupFresh();
        expectPrivate();
    }

    // an older start made them with the umask's 0755
    void openFoldersAreClosed() {
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        for(const QString &folder : {paths.portableDataDir(), paths.configDir(), paths.dataDir(), paths.cacheDir()})
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                    | QFile::ExeGroup));
        LMCStartupHandler::closeDataFolder();
        expectPrivate();
    }
};

LUMENTO_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
