#include "other/lmc_extensionsettings.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Compiles every QML file of the module, so a typo in any of them fails here.
class TestQmlLoad : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

private Q_SLOTS:

    // as start-up registers it: the extension frames import it
    void initTestCase() { qmlRegisterType<ExtensionSettings>("ExtensionSettings", 1, 0, "ExtensionSettings"); }

    void compiles_data() {
        QTest::addColumn<QUrl>("url");
        QDirIterator it(":/qt-project.org/imports/Lumento/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        int n = 0;
        while(it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << QUrl("qrc" + path);
            ++n;
        }
        QVERIFY2(n > 0, "no QML files found in the module's resources");
    }
    void compiles() {
        QFETCH(QUrl, url);
        QQmlComponent component(&m_engine, url);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }
};

QTEST_MAIN(TestQmlLoad)
#include "tst_qmlload.moc"
