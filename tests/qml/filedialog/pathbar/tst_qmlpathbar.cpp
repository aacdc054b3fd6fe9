/*
 * Starts a Qt Quick Test program whose QML tests work on a real folder tree in a temporary
 * directory. Qt Quick Test first calls applicationAvailable(), which prepares the test data and
 * builds the tree, then qmlEngineAvailable(), which hands the tree to QML as "fixtures" beside the
 * "svg" image provider. Through that object the tests add or remove folders and read stored
 * settings, until cleanupTestCase() deletes it.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// A small tree of folders and pictures below one base folder:
//   data/Trips/{day1/, img1.png}, data/Tram.png, data/zeta.png, data/empty/,
//   data/.hidden/, data/.hidfile.png, data/Abc/, data/<b>bold & <i>y/, data/link -> Trips
class Fixtures : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString base READ base CONSTANT)

public:
    explicit Fixtures(const QString &base) : m_base(base) {
        // mkpath() also makes the parents, data and data/Trips among them. The folders must exist
        // before the pictures are written, as QImage::save() creates none.
        for(const char *dir : {"data/Trips/day1", "data/empty", "data/.hidden", "data/Abc", "data/<b>bold & <i>y"})
            QDir().mkpath(m_base + "/" + dir);
        for(const char *pic : {"data/Trips/img1.png", "data/Tram.png", "data/zeta.png", "data/.hidfile.png"})
            picture(m_base + "/" + pic);
        QFile::link(m_base + "/data/Trips", m_base + "/data/link");
    }

    QString base() const { return m_base; }

    Q_INVOKABLE bool mkdir(const QString &path) const { return QDir().mkpath(path); }
    // Removes an empty folder only; one that still has entries stays and gives false.
    Q_INVOKABLE bool rmdir(const QString &path) const { return QDir().rmdir(path); }

    // the value as the settings engine stored it, read through its own connection
    Q_INVOKABLE QString stored(const QString &table, const QString &name) const {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("settings")));
        query.prepare(QStringLiteral("SELECT `value` FROM `%1` WHERE `name`=:name").arg(table));
        query.bindValue(QStringLiteral(":name"), name);
        // A failed query and a missing row both give "(none)", so a test cannot tell them apart.
        if(!query.exec() || !query.next())
            return QStringLiteral("(none)");
        return query.value(0).toString();
    }

private:
    static void picture(const QString &path) {
        QImage img(16, 12, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(path, "PNG");
    }

    QString m_base;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        LMCImageHandler::get();
        m_fixtures = new Fixtures(m_tmp.path() + "/tree");
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        // The context does not take ownership, whereas the engine owns its providers; so this
        // object alone is deleted in cleanupTestCase().
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlpathbar, Setup)
#include "tst_qmlpathbar.moc"
