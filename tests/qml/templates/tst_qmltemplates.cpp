#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Gives the settings singleton what start-up gives it: a data folder and the
// connection "settings" on a user database made from the template.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() {
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        const QString file = m_tmp.path() + "/config/usersettings.db";
        QDir().mkpath(m_tmp.path() + "/config");
        QFile::copy(":/usersettings.db", file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "settings");
        db.setDatabaseName(file);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmltemplates, Setup)
#include "tst_qmltemplates.moc"
