#include "other/lmc_folderlister.h"

#include "lmc_settingscpp.h"
#include "other/lmc_filefoldermodelcache.h"
#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testmirror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// A folder listing and the names Qt cannot give a path for.
class TestFolderLister : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));
        LMCSettingsCPP::get();
    }

    // A name that is not valid UTF-8 cannot be listed (Qt drops it); the listing says
    // which one it left out, under the name the user sees.
    void nameNotUtf8() {
        const QString folder = m_tmp.filePath("pics");
        QVERIFY(QDir().mkpath(folder));
        QFile ok(folder + "/a.png");
        QVERIFY(ok.open(QIODevice::WriteOnly));
        ok.close();
        const QByteArray bad = QFile::encodeName(folder) + "/b\xff\xfe.png";
        const int fd = ::open(bad.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);

        const QString shown = QFile::decodeName("b\xff\xfe.png");
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Unable to list files whose names are not valid UTF-8 in the folder " +
                                                      folder + ": " + shown));
        LMCFileFolderModelCache cache;
        const LMCFolderListingOptions options =
            LMCFolderListingOptions::current({}, {"png"}, {}, {}, QSize(0, 0), 0, 0, false);
        QCOMPARE(LMCFolderLister(options, &cache).files(folder, false, true), QStringList{folder + "/a.png"});
        ::unlink(bad.constData());
    }
};

LUMENTO_TEST_MAIN(TestFolderLister)
#include "tst_folderlister.moc"
