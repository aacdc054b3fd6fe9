#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// When the built program shows its start-up wizard, and in which mode. The wizard is
// modal and comes before the main window: a start that shows it never reaches the
// interface's first stage until it is closed.
class TestWizardStart : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_data;

    QProcessEnvironment env() const { return lmcViewerEnvironment(m_data, m_tmp.path() + "/runtime"); }
    QString settingsDb() const { return m_data + "/config/usersettings.db"; }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_data = m_tmp.path() + "/LumentoData";
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
    }

    void modes_data() {
        QTest::addColumn<QString>("stored"); // the stored version, empty for a first start
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("wizard"); // the mode shown, empty for none
        const QString current = LUMENTO_VERSION;
        QTest::newRow("first start") << "" << QStringList() << "true";
        QTest::newRow("first start, skipped") << "" << QStringList{"--skip-wizard"} << "";
        QTest::newRow("first start, skipped and asked for") << "" << QStringList{"--skip-wizard", "--show-wizard"} << "";
        QTest::newRow("current") << current << QStringList() << "";
        QTest::newRow("current, asked for") << current << QStringList{"--show-wizard"} << "false";
        QTest::newRow("update") << "5.4" << QStringList() << "false";
        QTest::newRow("update, skipped") << "5.4" << QStringList{"--skip-wizard"} << "";
        QTest::newRow("update, skipped and asked for") << "5.4" << QStringList{"--skip-wizard", "--show-wizard"} << "false";
    }

    void modes() {
        QFETCH(QString, stored);
        QFETCH(QStringList, args);
        QFETCH(QString, wizard);

        QDir(m_data).removeRecursively();
        const bool fresh = stored.isEmpty();
        if(!fresh) {
            QCOMPARE(lmcRunProgram(env(), {"--reset-config"}, "y\n").code, 0);
            QVERIFY(lmcSqlExec(settingsDb(), {QString("INSERT OR REPLACE INTO general VALUES ('Version', '%1', 'string')").arg(stored)}));
        }

        QProcess p;
        p.setProcessEnvironment(env());
        p.start(LUMENTO_BINARY, QStringList{"--debug"} + args);
        QVERIFY(p.waitForStarted());

        QString log;
        const QString shown = "args: freshInstall = ";
        QTRY_VERIFY2_WITH_TIMEOUT((log += QString::fromLocal8Bit(p.readAllStandardError())).contains(wizard.isEmpty() ? "stage 1:" : shown),
                                  qPrintable(log), 30000);

        if(wizard.isEmpty()) {
            QVERIFY2(!log.contains(shown), qPrintable(log));
            QCOMPARE(lmcRunProgram(env(), {"--quit"}).code, 0);
            QVERIFY(p.waitForFinished(20000));
        } else {
            QVERIFY2(log.contains(shown + wizard), qPrintable(log));
            QVERIFY2(!log.contains("stage 1:"), qPrintable(log));
            // the first start's default variant is stored while the wizard is still open
            if(fresh)
                QTRY_COMPARE(lmcSqlRows(settingsDb(), "SELECT value FROM general WHERE name='InterfaceVariant'"), LMCSqlRows({{"integrated"}}));
            p.kill();
            p.waitForFinished();
        }
        if(fresh && wizard.isEmpty())
            QCOMPARE(lmcSqlRows(settingsDb(), "SELECT value FROM general WHERE name='InterfaceVariant'"), LMCSqlRows());
    }

    // A quit with no viewer to end asks nobody anything: it ends at once, whatever the
    // data folder holds, and a fresh one stays as a first start finds it.
    void quitWithoutViewer_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("first start") << "";
        QTest::newRow("current") << QString(LUMENTO_VERSION);
        QTest::newRow("update") << "5.4";
    }
    void quitWithoutViewer() {
        QFETCH(QString, stored);
        QDir(m_data).removeRecursively();
        if(!stored.isEmpty()) {
            QCOMPARE(lmcRunProgram(env(), {"--reset-config"}, "y\n").code, 0);
            QVERIFY(lmcSqlExec(settingsDb(), {QString("INSERT OR REPLACE INTO general VALUES ('Version', '%1', 'string')").arg(stored)}));
        }
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(LUMENTO_BINARY, {"--quit"});
        QVERIFY(p.waitForStarted());
        // the wizard would wait for a person for ever
        QVERIFY2(p.waitForFinished(10000), "still running");
        QCOMPARE(p.exitCode(), 0);
        if(stored.isEmpty()) {
            // the empty folders of the data folder, and nothing in them
            QStringList files;
            for(QDirIterator it(m_data, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
                files << it.next();
            QCOMPARE(files, QStringList());
        } else
            QCOMPARE(lmcSqlRows(settingsDb(), "SELECT value FROM general WHERE name='Version'"), LMCSqlRows({{stored}}));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestWizardStart)
#include "tst_wizardstart.moc"
