#include "other/lmc_modules.h"

#include "../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Where module files are looked for: beside the program only, or in the one folder a
// test names; never the folder the program was built in.
class TestModules : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    void cleanup() { LMCModules::setFolder(QString()); }

    void whereModulesAreFound_data() {
        QTest::addColumn<QString>("folder"); // named by the test; empty for the program's own
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("found"); // folder of the file found, empty for none
        const QString build = QFileInfo(QStringLiteral(LUMENTO_BINARY)).absolutePath();
        // this test program lies below the build tree, the modules beside the viewer
        QTest::newRow("beside this program") << QString() << "lumento_module_signature" << QString();
        QTest::newRow("the build tree, named") << build << "lumento_module_signature" << build;
        QTest::newRow("a planted one, named") << m_tmp.path() << "lumento_module_planted" << m_tmp.path();
        QTest::newRow("a planted one, not named") << QString() << "lumento_module_planted" << QString();
        QTest::newRow("named, not there") << m_tmp.path() << "lumento_module_signature" << QString();
    }
    void whereModulesAreFound() {
        QFETCH(QString, folder);
        QFETCH(QString, module);
        QFETCH(QString, found);
        QVERIFY(m_tmp.isValid());
        QFile planted(m_tmp.path() + "/lumento_module_planted.so");
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();

        LMCModules::setFolder(folder);
        QCOMPARE(LMCModules::folder(), folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
        const QString file = LMCModules::file(module);
        QCOMPARE(file.isEmpty() ? QString() : QFileInfo(file).absolutePath(), found);
        // the program's own modules are linked into this test: only a stranger is asked of the disk
        if(module == QLatin1String("lumento_module_planted"))
            QCOMPARE(LMCModules::available(module), !found.isEmpty());
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestModules)
#include "tst_modules.moc"
