/*
 * Runs the thumbnail QML tests with a "thumb" provider that records its use. Requests are logged
 * as they reach the provider, and decoded paths arrive through a static observer on the response
 * class. Both lists sit in one mutex-guarded log that QML reads and resets, so a test can compare
 * what was asked for with what was rendered. The pictures are written before the first engine
 * exists.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the tiles asked the "thumb" provider for, and which files it really rendered.
class ThumbLog : public QObject {
    Q_OBJECT

public:
    // Qt Quick may ask a provider for images outside the GUI thread, while QML reads the log on
    // it. Hence each access to the lists takes the mutex.
    void request(const QString &id) {
        QMutexLocker lock(&m_mutex);
        m_requests.append(id);
    }
    void decode(const QString &path) {
        QMutexLocker lock(&m_mutex);
        m_decodes.append(path);
    }

    Q_INVOKABLE QStringList requests() const {
        // The copy to return is made while the lock is held, so the caller's list no longer
        // changes.
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    Q_INVOKABLE QStringList decodes() const {
        QMutexLocker lock(&m_mutex);
        return m_decodes;
    }
    Q_INVOKABLE void reset() {
        // One lock spans both clears, so that no entry can slip in between them.
        QMutexLocker lock(&m_mutex);
        m_requests.clear();
        m_decodes.clear();
    }

private:
    // Mutable because the const readers lock it too.
    mutable QMutex m_mutex;
    QStringList m_requests;
    QStringList m_decodes;
};

class LoggingProviderThumb : public LMCAsyncImageProviderThumb {
public:
    explicit LoggingProviderThumb(ThumbLog *log) : m_log(log) {}
    // Logs first, then leaves the work to the base class, so a request counts even if no decode
    // follows.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override {
        m_log->request(id);
        return LMCAsyncImageProviderThumb::requestImageResponse(id, requestedSize);
    }

private:
    // Not owned; the log must outlive the provider.
    ThumbLog *m_log;
};

// Folders of solid-colour pictures: "five" (400 x 300), "long" (60 of them), "shapes"
// (wide, tall and square) and "odd" with a name holding "%", "#" and "?".
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base) : m_base(base) {}

    void make(const QString &folder, const QString &name, int w, int h, const QColor &c) {
        QDir().mkpath(m_base + "/" + folder);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        img.save(m_base + "/" + folder + "/" + name, "PNG");
    }

    Q_INVOKABLE QString file(const QString &folder, const QString &name) const {
        return m_base + "/" + folder + "/" + name;
    }

private:
    QString m_base;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    ThumbLog m_log;
    Fixtures *m_fixtures = nullptr;

public:
    // The observer captures this object, so it is taken away here, before the log it writes to is
    // destroyed with the other members.
    ~Setup() override { LMCAsyncImageResponseThumb::setDecodeObserver(nullptr); }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImageHandler::get();
        m_fixtures = new Fixtures(m_tmp.path() + "/pictures");
        for(int i = 0; i < 5; ++i)
            m_fixtures->make("five", QStringLiteral("f%1.png").arg(i), 400, 300, QColor::fromHsv(i * 70, 220, 230));
        // Two digits, l00 to l59, keep name order equal to number order; unpadded, l10 would sort
        // before l2. Steps of 37 around the hue circle give 60 different hues, for example 370 %
        // 360 = 10 for i = 10.
        for(int i = 0; i < 60; ++i)
            m_fixtures->make("long", QStringLiteral("l%1.png").arg(i, 2, 10, QLatin1Char('0')), 200, 200,
                             QColor::fromHsv((i * 37) % 360, 200, 220));
        m_fixtures->make("shapes", "a_wide.png", 512, 341, Qt::red);
        m_fixtures->make("shapes", "b_tall.png", 341, 512, Qt::green);
        m_fixtures->make("shapes", "c_square.png", 300, 300, Qt::blue);
        m_fixtures->make("odd", "100% #1?.png", 300, 200, Qt::magenta);
        m_fixtures->make("odd", "plain.png", 300, 200, Qt::yellow);
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("thumb"), new LoggingProviderThumb(&m_log));
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        LMCAsyncImageResponseThumb::setDecodeObserver([this](const QString &path) { m_log.decode(path); });
        engine->rootContext()->setContextProperty(QStringLiteral("thumbLog"), &m_log);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    // Quick Test calls this once the tests have finished. The fixtures have no parent object to
    // delete them.
    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlthumbnails, Setup)
#include "tst_qmlthumbnails.moc"
