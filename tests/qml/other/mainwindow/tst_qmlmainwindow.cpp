#include "../../../helpers/lmc_quicktestsetup.h"

#include <atomic>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Counts the warnings that hold a text, from the call of watch() on, for the tests of
// what a start logs (from any thread). Every message still goes on to the handler
// installed before.
class WarningCounter : public QObject {
    Q_OBJECT

    inline static QtMessageHandler s_previous = nullptr;
    inline static bool s_installed = false;
    inline static QString s_fragment;
    inline static std::atomic<int> s_count{0};

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
        if(type == QtWarningMsg && !s_fragment.isEmpty() && msg.contains(s_fragment))
            ++s_count;
        if(s_previous != nullptr)
            s_previous(type, context, msg);
    }

public:
    Q_INVOKABLE void watch(const QString &fragment) {
        s_fragment = fragment;
        s_count = 0;
        // installed while a test runs, so that the test library's handler comes next
        if(!s_installed) {
            s_previous = qInstallMessageHandler(handle);
            s_installed = true;
        }
    }
    Q_INVOKABLE int count() const { return s_count; }
};

// Gives the settings singleton what start-up gives it, and the window a real image
// to make current: testImage, in a folder of its own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_image;
    WarningCounter m_warnings;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        m_image = lmcWriteQuickTestImage(m_tmp.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("testImage"), m_image);
        engine->rootContext()->setContextProperty(QStringLiteral("warnings"), &m_warnings);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmainwindow, Setup)
#include "tst_qmlmainwindow.moc"
