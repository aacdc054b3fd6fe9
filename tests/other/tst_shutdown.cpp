#include "../helpers/lmc_quicktestsetup.h"
#include "../helpers/lmc_testsql.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "other/lmc_shutdown.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "../helpers/lmc_testmain.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWaitCondition>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Holds every full-image and thumbnail decode of a file whose name begins with "slow"
// until opened, as a decoder library would that cannot be interrupted.
class Hold {
public:
    Hold() {
        LMCProviderFull::setDecodeObserver([this](const QString &path, const QSize &) { pass(path); });
        LMCAsyncImageResponseThumb::setDecodeObserver([this](const QString &path) { pass(path); });
    }
    ~Hold() {
        open();
        LMCProviderFull::setDecodeObserver(nullptr);
        LMCAsyncImageResponseThumb::setDecodeObserver(nullptr);
    }
    bool waitUntilHeld(int n) { return m_held.tryAcquire(n, 20000); }
    void open() {
        const QMutexLocker lock(&m_mutex);
        m_open = true;
        m_cond.wakeAll();
    }

private:
    void pass(const QString &path) {
        if(!QFileInfo(path).fileName().startsWith(QLatin1String("slow")))
            return;
        m_held.release();
        const QMutexLocker lock(&m_mutex);
        // a forgotten hold gives way after a while
        if(!m_open)
            m_cond.wait(&m_mutex, 30000);
    }

    QMutex m_mutex;
    QWaitCondition m_cond;
    bool m_open = false;
    QSemaphore m_held;
};

// The end of a run as main takes it once the event loop has returned.
class TestShutdown : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString picture(const QString &name) {
        const QString path = m_tmp.filePath(name);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(path, "PNG");
        return path;
    }

    // An interface whose images ask for the two files and whose function changes a
    // setting and the main window's rectangle, as a user does right before quitting.
    std::unique_ptr<QQmlEngine> interface(const QString &full, const QString &thumb, std::unique_ptr<QObject> &root) {
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Lumento\n"
                          "Item {\n"
                          "  property string full\n  property string thumb\n"
                          "  property int fullStatus: fullImage.status\n"
                          "  Image { id: fullImage; asynchronous: true; source: full }\n"
                          "  Image { asynchronous: true; source: thumb; sourceSize: Qt.size(64, 64) }\n"
                          "  function changeState(cache) {\n"
                          "    LMCSettings.imageviewCache = cache\n"
                          "    LMCWindowGeometry.mainWindowGeometry = Qt.rect(10, 20, 640 + cache, 480)\n"
                          "  }\n"
                          "}\n",
                          QUrl("qrc:/test/shutdown.qml"));
        const QString encodedFull = LMCScriptsFilesPaths::get().toPercentEncoding(full);
        root.reset(component.createWithInitialProperties({{"full", "image://full/" + encodedFull}, {"thumb", "image://thumb/" + thumb}}));
        if(!root)
            qWarning() << component.errorString();
        return engine;
    }

    // The event loop ends as a quit ends it; a state change just before is still
    // waiting for its save timer.
    static void quitEventLoop(QObject *root, int cache) {
        QMetaObject::invokeMethod(root, "changeState", Q_ARG(QVariant, cache));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
    }

    QString storedCache() const {
        const LMCSqlRows rows = lmcSqlRows(LMCConfigFiles::get().userSettingsDbFile(), "SELECT value FROM imageview WHERE name='Cache'");
        return rows.size() == 1 ? rows[0].value(0) : QString();
    }
    static QRect storedMainWindow() {
        return QSettings(LMCConfigFiles::get().windowGeometryFile(), QSettings::IniFormat).value("mainWindowGeometry").toRect();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImageHandler::get();
    }

    // the settings of an engine that went took their connection with them
    void init() {
        if(!QSqlDatabase::contains(QStringLiteral("settings"))) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
            db.setDatabaseName(LMCConfigFiles::get().userSettingsDbFile());
            QVERIFY(db.open());
        }
    }

    void cleanup() {
        LMCNotifyCPP::get().clearShuttingDown();
    }

    // A full image and a thumbnail inside their decoders do not hold the end up: the
    // interface goes at once, with the state stored before it, and the answer says the
    // process has to end without waiting. The decodes may end later without harm.
    void decodesRunningAreNotWaitedFor() {
        Hold hold;
        std::unique_ptr<QObject> root;
        std::unique_ptr<QQmlEngine> engine = interface(picture("slowfull.png"), picture("slowthumb.png"), root);
        QVERIFY(root);
        QVERIFY(hold.waitUntilHeld(2));

        quitEventLoop(root.get(), 777);
        QCOMPARE(storedCache(), QString("777"));
        QCOMPARE(storedMainWindow(), QRect(10, 20, 640 + 777, 480));

        root.reset();
        QElapsedTimer timer;
        timer.start();
        const bool settled = LMCShutdown::releaseInterface(std::move(engine), 100);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!settled);
        QVERIFY(!LMCShutdown::jobsSettled(0));

        hold.open();
        QVERIFY(LMCShutdown::jobsSettled(20000));
    }

    // With no decode running the usual teardown may follow.
    void idleInterfaceSettles() {
        std::unique_ptr<QObject> root;
        std::unique_ptr<QQmlEngine> engine = interface(picture("quickfull.png"), picture("quickthumb.png"), root);
        QVERIFY(root);
        QTRY_COMPARE(root->property("fullStatus").toInt(), 1); // Image.Ready

        quitEventLoop(root.get(), 555);
        QCOMPARE(storedCache(), QString("555"));

        root.reset();
        QVERIFY(LMCShutdown::releaseInterface(std::move(engine), 5000));
    }
};

LUMENTO_TEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
