/*
 * Runs the QML tests of the file dialog's entries against pictures that the tests create, change
 * and remove through `fixtures`. Setup opens the temporary folder to other users, prepares the
 * data and builds that helper once; each engine then gets its own image providers but the same
 * helper. Files and permission state therefore carry over from one QML file to the next unless a
 * test undoes them.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testasnobody.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "lmc_configfiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <optional>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Folders of solid-colour pictures for the file dialog's entries, made fresh for
// every test that changes files on disk.
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base) : m_base(base) {}

    // a PNG padded to at least minBytes (readers stop at its end marker)
    Q_INVOKABLE QString image(const QString &folder, const QString &name, const QString &colour = QStringLiteral("red"),
                              int minBytes = 0) {
        QDir().mkpath(m_base + "/" + folder);
        const QString path = m_base + "/" + folder + "/" + name;
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(colour));
        img.save(path, "PNG");
        QFile f(path);
        // Only the shortfall is added: a 200 byte picture with minBytes 1000 gets 800 zero bytes.
        // The default of 0 leaves the file as saved.
        if(minBytes > 0 && f.size() < minBytes && f.open(QIODevice::Append))
            f.write(QByteArray(minBytes - f.size(), '\0'));
        return path;
    }
    Q_INVOKABLE QString folder(const QString &folder) {
        QDir().mkpath(m_base + "/" + folder);
        return m_base + "/" + folder;
    }
    // True also when the folder does not exist. An empty name removes the whole base folder.
    Q_INVOKABLE bool remove(const QString &folder) { return QDir(m_base + "/" + folder).removeRecursively(); }
    Q_INVOKABLE QString base() const { return m_base; }
    // Takes a full path as image() and folder() return it, not a name below the base.
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    // a folder below the base that nobody may write to, or everybody
    Q_INVOKABLE bool setWritable(const QString &folder, bool writable) {
        // Mode 0505, or 0707 when writable. Reading and entering stay allowed in both cases, so
        // only writing is put to the test.
        QFile::Permissions p = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if(writable)
            p |= QFile::WriteOwner | QFile::WriteOther;
        return QFile::setPermissions(m_base + "/" + folder, p);
    }
    // root passes every permission check: until asked back, files are checked as
    // another user would be
    Q_INVOKABLE void actAsNobody(bool on) {
        // The guard object itself is the state: a second request while it exists changes nothing,
        // and it stays until it is switched off or Fixtures is deleted.
        if(on && !m_nobody)
            m_nobody.emplace();
        else if(!on)
            m_nobody.reset();
    }

private:
    QString m_base;
    std::optional<LMCTestAsNobody> m_nobody;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        // the checks as another user must reach the pictures
        QFile::setPermissions(m_tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        lmcPrepareQuickTestData(m_tmp.path());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        // Reached only after the data and plugin folders have been prepared.
        LMCImageHandler::get();
        m_fixtures = new Fixtures(m_tmp.path() + "/pictures");
    }

    // An engine owns and deletes its providers, so each needs new ones; a context property stays
    // with its owner.
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
        engine->addImageProvider(QStringLiteral("folderthumb"), new LMCAsyncImageProviderFolderThumb);
        engine->addImageProvider(QStringLiteral("dragthumb"), new LMCAsyncImageProviderDragThumb);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }

    // Deleting the helper also drops a guard that a test left on, before m_tmp removes its folder.
    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlfileentries, Setup)
#include "tst_qmlfileentries.moc"
