/*
 * Runs the settings manager's QML tests on a shortcuts database copied from the resources into a
 * temporary folder. The start-up slot makes the copy and opens it under the connection name
 * "shortcuts"; the engine slot then restores connections and exposes the helper object to QML as
 * `table`. That helper looks the connection up by name on each call, so it keeps no handle that
 * could go stale between test files.
 */
#include "../../helpers/lmc_quicktestsetup.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The shortcuts table the pages read and write, set and read back through the
// connection the engine uses, and switched to read-only on request.
class ShortcutTable : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // rows of [combo, commands, cycle, cycletimeout, simultaneous]
    Q_INVOKABLE bool setRows(const QVariantList &rows) {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"));
        QSqlQuery q(db);
        // The old rows go first, so the table ends up with just the given ones. No transaction
        // surrounds this: if an insert fails, the rows before it stay and the method returns
        // false.
        if(!q.exec(QStringLiteral("DELETE FROM shortcuts"))) {
            qWarning() << q.lastError().text();
            return false;
        }
        q.prepare(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) VALUES (?, ?, ?, ?, ?)"));
        for(const QVariant &r : rows) {
            const QVariantList row = r.toList();
            // Values are bound by position, in the order of the columns above. A row with fewer
            // than five items gives an invalid QVariant for the rest, which is stored as NULL.
            for(int i = 0; i < 5; ++i)
                q.addBindValue(row.value(i));
            if(!q.exec()) {
                qWarning() << q.lastError().text();
                return false;
            }
        }
        return true;
    }

    // "combo|commands|cycle|cycletimeout|simultaneous", ordered by combo
    Q_INVOKABLE QStringList rows() const {
        QStringList ret;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("shortcuts")));
        // A failed query returns the error text as the only entry, so a comparison in a test shows
        // the cause.
        if(!q.exec(QStringLiteral("SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts ORDER BY combo")))
            return {q.lastError().text()};
        while(q.next())
            ret << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                               q.value(4).toString()}
                       .join(QLatin1Char('|'));
        return ret;
    }

    Q_INVOKABLE void setReadOnly(bool ro) {
        // Connect options take effect only when a connection opens, hence the close, set, open
        // order. Passing false fetches the connection without opening it first. Empty options
        // bring back the default read-write mode.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"), false);
        db.close();
        db.setConnectOptions(ro ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        db.open();
    }
};

// The settings manager's tests run on the real settings object and shortcut engine,
// in a data folder of their own.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    ShortcutTable *m_table = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        const QString file = m_tmp.path() + QStringLiteral("/config/shortcuts.db");
        QFile::copy(QStringLiteral(":/shortcuts.db"), file);
        // A file copied out of the resources is read-only, and SQLite could not write to it
        // without this.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts"));
        db.setDatabaseName(file);
        db.open();
        // Owned by this object through its parent; a context property does not take ownership.
        m_table = new ShortcutTable(this);
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        // Registers the connection again if it is gone by the time another test file starts. It
        // need not be opened here, as QSqlDatabase::database() opens it on first use.
        if(!QSqlDatabase::contains(QStringLiteral("shortcuts")))
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts"))
                .setDatabaseName(m_tmp.path() + QStringLiteral("/config/shortcuts.db"));
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("svgcolor"), new LMCProviderSVGColor);
        engine->rootContext()->setContextProperty(QStringLiteral("table"), m_table);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlsettingsmanager, Setup)
#include "tst_qmlsettingsmanager.moc"
