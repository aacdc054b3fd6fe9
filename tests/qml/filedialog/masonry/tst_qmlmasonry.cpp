/*
 * Runs the QML tests of the masonry view with pictures of chosen sizes and with a recording
 * provider in place of the real one for folder pictures. Requests from QML land in the recorder
 * with a time stamp, and a test collects them through `fixtures`, on the same clock that now()
 * reads. Each engine gets a new recorder and a new Fixtures pointing to it, while the pictures on
 * disk stay for the whole run.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_asyncimageresponsethumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QTemporaryDir>
#include <QVariantList>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// A folder-picture provider that notes what it is asked for and when, and answers
// with a small picture at once.
class RecordingProvider : public QQuickImageProvider {
public:
    // Times count in milliseconds from here, so they start again with each engine.
    RecordingProvider() : QQuickImageProvider(QQuickImageProvider::Image) { m_clock.start(); }

    // Qt may call this from its image loading thread while the test calls take(), hence the lock
    // around the lists. The requested size is ignored: the answer is 8 by 8.
    QImage requestImage(const QString &id, QSize *size, const QSize &) override {
        {
            QMutexLocker lock(&m_mutex);
            m_ids << id;
            // Read under the lock, so the times never fall as the list goes on. A double reaches
            // QML as a plain number.
            m_times << double(m_clock.elapsed());
        }
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        // Qt allows a null pointer here.
        if(size)
            *size = img.size();
        return img;
    }

    // the clock the requests are noted by
    double now() const { return double(m_clock.elapsed()); }

    // Copies and clears under one lock, so a request arriving meanwhile is neither lost nor
    // reported twice: it waits for the next call.
    QVariantList take() {
        QMutexLocker lock(&m_mutex);
        QVariantList out;
        for(int i = 0; i < m_ids.size(); ++i)
            out << QVariantMap{{"id", m_ids[i]}, {"ms", m_times[i]}};
        m_ids.clear();
        m_times.clear();
        return out;
    }

private:
    QMutex m_mutex;
    // Entry i here belongs to entry i of m_times; the two must grow and be cleared together.
    QStringList m_ids;
    QList<double> m_times;
    QElapsedTimer m_clock;
};

// Folders of one-colour pictures at the sizes a test asks for.
class Fixtures : public QObject {
    Q_OBJECT

public:
    Fixtures(const QString &base, RecordingProvider *recorder) : m_base(base), m_recorder(recorder) {}

    // The size is in pixels. A width or height of 0 makes a null image, which is not written,
    // though the path is still returned.
    Q_INVOKABLE QString image(const QString &folder, const QString &name, int w, int h, const QString &colour = QStringLiteral("red")) {
        QDir().mkpath(m_base + "/" + folder);
        const QString path = m_base + "/" + folder + "/" + name;
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(colour));
        img.save(path, "PNG");
        return path;
    }
    // a file with an image suffix that no reader decodes
    Q_INVOKABLE QString broken(const QString &folder, const QString &name) {
        QDir().mkpath(m_base + "/" + folder);
        const QString path = m_base + "/" + folder + "/" + name;
        QFile f(path);
        if(f.open(QIODevice::WriteOnly))
            f.write("not a picture at all");
        return path;
    }
    Q_INVOKABLE QString folder(const QString &folder) {
        QDir().mkpath(m_base + "/" + folder);
        return m_base + "/" + folder;
    }
    Q_INVOKABLE QString base() const { return m_base; }
    // the path the thumbnail and folder providers take out of a URL's id
    Q_INVOKABLE QString providerPath(const QString &id) const { return LMCAsyncImageResponseThumb::pathFromId(id); }
    // Empties the record, so calling it before an action leaves only that action's requests for
    // the next call.
    Q_INVOKABLE QVariantList folderRequests() { return m_recorder->take(); }
    Q_INVOKABLE double now() const { return m_recorder->now(); }

private:
    QString m_base;
    // Borrowed from the engine, so this object must not be used for requests once that engine is
    // gone.
    RecordingProvider *m_recorder;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;
    RecordingProvider *m_recorder = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImageHandler::get();
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        // the engine owns its providers: each file's engine gets a recorder of its own
        m_recorder = new RecordingProvider;
        // The old helper points to an earlier engine's recorder, so it is replaced and not reused.
        // On the first call the pointer is null and the delete does nothing.
        delete m_fixtures;
        m_fixtures = new Fixtures(m_tmp.path() + "/pictures", m_recorder);
        engine->addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
        // From here the engine owns the recorder, and m_recorder is only a reference to it.
        engine->addImageProvider(QStringLiteral("folderthumb"), m_recorder);
        engine->addImageProvider(QStringLiteral("dragthumb"), new LMCAsyncImageProviderDragThumb);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    // The recorder is left out on purpose: its engine deletes it, and a delete here would be a
    // second one.
    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlmasonry, Setup)
#include "tst_qmlmasonry.moc"
