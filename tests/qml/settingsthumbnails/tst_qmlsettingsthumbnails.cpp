/*
 * Runs the thumbnails pages' QML tests with the home and configuration folders redirected into a
 * temporary folder. The tests call the helper object to write or remove cloud client configuration
 * below those folders and to get paths for the cache. The environment variables and the helper
 * share one base path, so what the helper writes is where a lookup through HOME or XDG_CONFIG_HOME
 * leads.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The files the thumbnails pages look at: the cloud clients' own configuration below a
// home and configuration folder of the test's own, and folders for the cache.
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base) : m_base(base) {}

    // which: "nextcloud", "owncloud" or "dropbox"; an empty folder removes the client
    Q_INVOKABLE void setCloudClient(const QString &which, const QString &folder) {
        QString file, text;
        if(which == QLatin1String("dropbox")) {
            file = m_base + "/home/.dropbox/info.json";
            text = "{\"personal\": {\"path\": \"" + folder + "\"}}";
        } else {
            // Every name other than "dropbox" and "nextcloud" ends up here as ownCloud.
            const QString name = which == QLatin1String("nextcloud") ? QStringLiteral("Nextcloud/nextcloud.cfg")
                                                                      : QStringLiteral("ownCloud/owncloud.cfg");
            file = m_base + "/xdgconfig/" + name;
            // The INI form ends the path with a slash, the JSON form does not: "/tmp/c" becomes
            // "0\Folders\1\localPath=/tmp/c/".
            text = "[Accounts]\n0\\Folders\\1\\localPath=" + folder + "/\n";
        }
        // Only the file is removed; its folder stays, and removing a file that is not there does
        // no harm.
        if(folder.isEmpty()) {
            QFile::remove(file);
            return;
        }
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        if(f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    // Only builds the path; nothing is created, so a test can ask for a folder that does not exist
    // yet.
    Q_INVOKABLE QString folder(const QString &name) const { return m_base + "/" + name; }
    Q_INVOKABLE bool isDir(const QString &path) const { return QFileInfo(path).isDir(); }
    // below a plain file: no folder can be made there
    Q_INVOKABLE QString unusableFolder() const {
        QFile f(m_base + "/plainfile");
        if(f.open(QIODevice::WriteOnly))
            f.close();
        return f.fileName() + "/thumbs";
    }
    Q_INVOKABLE QString cacheBaseDir() const { return LMCConfigFiles::get().thumbnailCacheBaseDir(); }

private:
    QString m_base;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        // Both variables are set before the data is prepared, so code that reads them from then on
        // sees the test's folders.
        qputenv("HOME", (m_tmp.path() + "/home").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_tmp.path() + "/xdgconfig").toUtf8());
        QDir().mkpath(m_tmp.path() + "/home");
        lmcPrepareQuickTestData(m_tmp.path() + "/data");
        m_fixtures = new Fixtures(m_tmp.path());
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        // Has to be the same "/data" subfolder that start-up prepared.
        lmcRestoreQuickTestConnections(m_tmp.path() + "/data");
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    // Quick Test calls this once after the last test file. The helper has no parent, so it is
    // deleted here.
    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsthumbnails, Setup)
#include "tst_qmlsettingsthumbnails.moc"
