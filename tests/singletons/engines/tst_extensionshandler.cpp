#include "singletons/engines/lmc_extensionshandler.h"
#include "../../helpers/lmc_testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

class TestExtensionsHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // The scan reports its end from a worker: a receiver on this thread hears it only
    // from the event loop, and a second setup starts no second scan.
    void setupReportsQueuedOnce() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        int heard = 0;
        QObject receiver;
        connect(&h, &LMCExtensionsHandler::numExtensionsAllChanged, &receiver, [&heard]() { ++heard; });
        h.setup();
        h.setup();
        QCOMPARE(heard, 0);
        // every scan has ended and its signals are delivered: one was started
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(heard, 1);

        QVERIFY(h.getDisabledExtensions().isEmpty());
        QVERIFY(h.getExtensionsEnabledAndDisabld().isEmpty());
    }

    // Enabling lists the id once among the enabled ones; the refresh announces it.
    void enableExtensionRefreshes() {
        LMCExtensionsHandler &h = LMCExtensionsHandler::get();
        QSignalSpy all(&h, &LMCExtensionsHandler::numExtensionsAllChanged);
        QSignalSpy menu(&h, &LMCExtensionsHandler::mainmenuChanged);
        h.enableExtension(QStringLiteral("0abc"));
        h.enableExtension(QStringLiteral("0abc"));
        QCOMPARE(all.count(), 0);
        QVERIFY(all.wait(2000));
        QCOMPARE(menu.count(), 1);
        QCOMPARE(h.getExtensionsEnabledAndDisabld(), QStringList{QStringLiteral("0abc")});
        QVERIFY(h.getDisabledExtensions().isEmpty());
    }

    // QML reaches the menu lists and lookups by the handler's name.
    void qmlFacade() {
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQml\nimport Lumento\nQtObject {\n"
                  "  property var lists: [LMCExtensionsHandler.contextMenuManipulate, LMCExtensionsHandler.contextMenuUse,"
                  " LMCExtensionsHandler.contextMenuAbout, LMCExtensionsHandler.contextMenuOther, LMCExtensionsHandler.mainmenu]\n"
                  "  property string where: LMCExtensionsHandler.getExtensionLocation(\"nothere\")\n"
                  "  property string name: LMCExtensionsHandler.getExtensionLongName(\"nothere\")\n"
                  "  property var ext: LMCExtensionsHandler.getExtensionForShortcut(\"Ctrl+K\")\n}",
                  QUrl());
        QTest::ignoreMessage(QtWarningMsg, "Unknown extension id: \"nothere\"");
        QTest::ignoreMessage(QtWarningMsg, "Unknown extension id: \"nothere\"");
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("lists").toList().size(), 5);
        for(const QVariant &l : o->property("lists").toList())
            QVERIFY(l.toStringList().isEmpty());
        QCOMPARE(o->property("where").toString(), QString());
        QCOMPARE(o->property("name").toString(), QString());
        // the dispatcher asks this for every combination no command takes
        QCOMPARE(o->property("ext"), QVariant(QString()));
    }
};

LUMENTO_TEST_MAIN(TestExtensionsHandler)
#include "tst_extensionshandler.moc"
