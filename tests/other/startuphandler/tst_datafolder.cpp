#include "other/lmc_startuphandler.h"

#include "other/lmc_datafolder.h"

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

    // A database whose template cannot be written in its place stays as it was and is
    // named in the answer; the others are reset.
    void resetSaysWhatItCouldNotDo() {
        const LMCConfigFiles &paths = LMCConfigFiles::get();
        QCOMPARE(LMCDataFolder::setupFresh(), QStringList());
        for(const QString &db : {paths.shortcutsDbFile(), paths.userSettingsDbFile()}) {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("the user's own");
        }
        // the temporary name the template is written under, taken by a folder
        const QString blocked = paths.shortcutsDbFile() + ".part";
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to copy"));
        QTest::ignoreMessage(QtWarningMsg, "Unable to create shortcuts database");
        QCOMPARE(LMCDataFolder::setupFresh(), QStringList{"the shortcuts"});
        QFile kept(paths.shortcutsDbFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's own"));
        QVERIFY(QFileInfo(paths.userSettingsDbFile()).size() > 1000);
        QVERIFY(QDir(blocked).removeRecursively());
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
