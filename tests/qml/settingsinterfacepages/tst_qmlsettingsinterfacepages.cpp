#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the pages' tests change beside the settings: the context-menu database made
// read-only and back, and files to pick in the dialogs.
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base) : m_base(base) {}

    Q_INVOKABLE void setMenuReadOnly(bool ro) {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("contextmenu"), false);
        db.close();
        db.setConnectOptions(ro ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        db.open();
    }

    // an executable file of this name in a folder outside the search path
    Q_INVOKABLE QString program(const QString &name) const {
        QDir().mkpath(m_base + QStringLiteral("/bin"));
        QFile f(m_base + QStringLiteral("/bin/") + name);
        if(f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return f.fileName();
    }

    // a picture to pick as an icon, larger than an icon may be
    Q_INVOKABLE QString picture() const {
        const QString path = m_base + QStringLiteral("/icon.png");
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        return img.save(path, "PNG") ? path : QString();
    }

private:
    QString m_base;
};

// The interface pages run on the real settings object and context-menu service, in a
// data folder of their own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("contextmenu"))
            .setDatabaseName(m_tmp.path() + QStringLiteral("/config/contextmenu.db"));
        m_fixtures = new Fixtures(m_tmp.path());
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsinterfacepages, Setup)
#include "tst_qmlsettingsinterfacepages.moc"
