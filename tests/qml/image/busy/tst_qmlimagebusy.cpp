#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Holds back the decode of every file whose name holds "slow" until the test opens
// it: an image that takes as long to load as the test wants.
class Gate : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void close() {
        QMutexLocker lock(&m_mutex);
        m_open = false;
    }
    Q_INVOKABLE void open() {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_cond.wakeAll();
    }
    // whether a decode of the file waits at the gate now
    Q_INVOKABLE bool holds(const QString &path) {
        QMutexLocker lock(&m_mutex);
        return m_waiting.contains(path);
    }
    // on the decoding worker; a forgotten gate gives way after a while
    void pass(const QString &path) {
        if(!QFileInfo(path).fileName().contains(QLatin1String("slow")))
            return;
        QMutexLocker lock(&m_mutex);
        if(m_open)
            return;
        m_waiting.append(path);
        m_cond.wait(&m_mutex, 20000);
        m_waiting.removeOne(path);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_cond;
    bool m_open = true;
    QStringList m_waiting;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Gate m_gate;

public:
    ~Setup() override {
        LMCProviderFull::setDecodeObserver(nullptr);
        m_gate.open();
    }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImageHandler::get();
        const QString folder = m_tmp.path() + "/busy";
        QDir().mkpath(folder);
        // each slow file is shown once: a second time comes from the view's cache; in
        // the folder's order p.png, r.png and t.png come right before a slow file each
        const QStringList names{"a.png", "quick.png", "slow.png", "slowslideshow.png", "p.png", "pslow.png", "r.png", "t.png", "tslow.png"};
        for(int i = 0; i < names.size(); ++i) {
            QImage img(400, 300, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(i * 100, 200, 230));
            img.save(folder + "/" + names[i], "PNG");
        }
        for(const char *name : {"slowbroken.png", "rslowbroken.png"}) {
            QFile broken(folder + "/" + name);
            if(broken.open(QIODevice::WriteOnly))
                broken.write("\x89PNG\r\n\x1a\nnot a picture");
        }
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("full"), new LMCProviderFull);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        LMCProviderFull::setDecodeObserver([this](const QString &path, const QSize &) { m_gate.pass(path); });
        engine->rootContext()->setContextProperty(QStringLiteral("gate"), &m_gate);
        engine->rootContext()->setContextProperty(QStringLiteral("busyFolder"), m_tmp.path() + "/busy");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlimagebusy, Setup)
#include "tst_qmlimagebusy.moc"
