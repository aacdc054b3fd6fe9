#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testfiles.h"
#include "../../../helpers/lmc_testmetadata.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_configfiles.h"
#include "other/lmc_exiv2.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the view asked the "full" provider for: stepping to a pre-loaded neighbour
// must not ask again.
class FullRequests : public QObject {
    Q_OBJECT

public:
    void add(const QString &id) {
        QMutexLocker lock(&m_mutex);
        m_ids.append(QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8())));
    }

    Q_INVOKABLE int count() const {
        QMutexLocker lock(&m_mutex);
        return int(m_ids.size());
    }
    // how often one file was requested
    Q_INVOKABLE int countFor(const QString &path) const {
        QMutexLocker lock(&m_mutex);
        return int(m_ids.count(path));
    }
    Q_INVOKABLE void reset() {
        QMutexLocker lock(&m_mutex);
        m_ids.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_ids;
};

// The decodes that the provider's queue started, in the order they started: the
// image on screen must come before the pre-loads.
class FullDecodes : public QObject {
    Q_OBJECT

public:
    void add(const QString &path) {
        QMutexLocker lock(&m_mutex);
        m_paths.append(path);
    }

    Q_INVOKABLE QStringList list() const {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }
    Q_INVOKABLE int count() const {
        QMutexLocker lock(&m_mutex);
        return int(m_paths.size());
    }
    Q_INVOKABLE void reset() {
        QMutexLocker lock(&m_mutex);
        m_paths.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_paths;
};

class CountingProviderFull : public LMCProviderFull {
public:
    explicit CountingProviderFull(FullRequests *requests) : m_requests(requests) {}

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override {
        m_requests->add(id);
        return LMCProviderFull::requestImageResponse(id, requestedSize);
    }

private:
    FullRequests *m_requests;
};

// Folders of generated pictures for the view to step through.
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base) : m_base(base) {}

    // count PNGs of size w x h, each of its own colour, named <name>/f0.png ...
    void makeFolder(const QString &name, int count, int w, int h) {
        QDir().mkpath(m_base + "/" + name);
        for(int i = 0; i < count; ++i) {
            QImage img(w, h, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i * 47) % 360, 200, 230));
            img.save(QStringLiteral("%1/%2/f%3.png").arg(m_base, name).arg(i), "PNG");
        }
    }

    Q_INVOKABLE QString file(const QString &folder, int i) const {
        return QStringLiteral("%1/%2/f%3.png").arg(m_base, m_current.value(folder, folder)).arg(i);
    }

    // another file of the folder (or of its fresh copy), by name
    Q_INVOKABLE QString named(const QString &folder, const QString &name) const {
        return QStringLiteral("%1/%2/%3").arg(m_base, m_current.value(folder, folder), name);
    }

    // A 400 x 200 JPEG, with the panorama tags given (none: a plain photo).
    bool makeJpeg(const QString &folder, const QString &name, const QString &projection) {
        QDir().mkpath(m_base + "/" + folder);
        const QString path = QStringLiteral("%1/%2/%3").arg(m_base, folder, name);
        QImage img(400, 200, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        if(!img.save(path, "JPEG"))
            return false;
        if(projection.isEmpty())
            return true;
        return lmcTestSetTags(path, {{"Xmp.GPano.ProjectionType", projection},
                                     {"Xmp.GPano.UsePanoramaViewer", "True"},
                                     {"Xmp.GPano.FullPanoWidthPixels", "400"},
                                     {"Xmp.GPano.FullPanoHeightPixels", "200"},
                                     {"Xmp.GPano.CroppedAreaImageWidthPixels", "400"},
                                     {"Xmp.GPano.CroppedAreaImageHeightPixels", "200"},
                                     {"Xmp.GPano.CroppedAreaLeftPixels", "0"},
                                     {"Xmp.GPano.CroppedAreaTopPixels", "0"}});
    }

    // The image items cache their pictures by address: a test that counts decodes
    // works on a fresh copy of the folder, which file() then names.
    Q_INVOKABLE void fresh(const QString &folder) {
        const QString copy = QStringLiteral("%1_%2").arg(folder).arg(++m_copies);
        QDir().mkpath(m_base + "/" + copy);
        const QDir src(m_base + "/" + folder);
        for(const QString &f : src.entryList(QDir::Files))
            QFile::copy(src.filePath(f), m_base + "/" + copy + "/" + f);
        m_current.insert(folder, copy);
    }

private:
    QString m_base;
    QHash<QString, QString> m_current;
    int m_copies = 0;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    FullRequests m_requests;
    FullDecodes m_decodes;
    Fixtures *m_fixtures = nullptr;

public:
    ~Setup() override {
        // the queue outlives this object
        LMCProviderFull::setDecodeObserver(nullptr);
    }

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // the plug-ins' timers live on the GUI thread
        LMCImageHandler::get();
        m_fixtures = new Fixtures(m_tmp.path() + "/pictures");
        m_fixtures->makeFolder("six", 6, 400, 300);
        m_fixtures->makeFolder("two", 2, 400, 300);
        m_fixtures->makeFolder("one", 1, 400, 300);
        // larger than the view even at a pixel ratio of 2, so it is decoded at the size shown
        m_fixtures->makeFolder("large", 1, 2400, 1800);
        m_fixtures->makeFolder("broken", 1, 400, 300);
        // a 2x2 GIF of two frames beside a still picture
        m_fixtures->makeFolder("anim", 1, 400, 300);
        QFile gif(m_fixtures->file("anim", 0).replace("f0.png", "a.gif"));
        if(gif.open(QIODevice::WriteOnly))
            gif.write(lmcTestAnimatedGif());
        // for the view's decode tests: a folder to step through in bursts, and a
        // 1200 x 1000 checkerboard of single pixels, black where x + y is even
        m_fixtures->makeFolder("many", 30, 400, 300);
        QDir().mkpath(m_tmp.path() + "/pictures/checker");
        QImage checker(1200, 1000, QImage::Format_RGB32);
        for(int y = 0; y < checker.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(checker.scanLine(y));
            for(int x = 0; x < checker.width(); ++x)
                line[x] = (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
        checker.save(m_fixtures->file("checker", 0), "PNG");
        // a photo sphere, the same with the projection in the wrong letter case, a plain photo
        LMCExiv2::initialise();
        if(!m_fixtures->makeJpeg("sphere", "sphere.jpg", "equirectangular") ||
           !m_fixtures->makeJpeg("sphere", "wrongcase.jpg", "Equirectangular") ||
           !m_fixtures->makeJpeg("sphere", "plain.jpg", QString()))
            qWarning() << "Setup::applicationAvailable(): could not write the photo sphere fixtures";
        QFile broken(m_fixtures->file("broken", 1));
        if(broken.open(QIODevice::WriteOnly))
            broken.write("\x89PNG\r\n\x1a\nnot a picture");
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImageProvider(QStringLiteral("full"), new CountingProviderFull(&m_requests));
        engine->rootContext()->setContextProperty(QStringLiteral("fullRequests"), &m_requests);
        LMCProviderFull::setDecodeObserver([this](const QString &path, const QSize &) { m_decodes.add(path); });
        engine->rootContext()->setContextProperty(QStringLiteral("fullDecodes"), &m_decodes);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlimageview, Setup)
#include "tst_qmlimageview.moc"
