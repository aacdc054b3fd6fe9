#include "lmc_scriptscontextmenu.h"

#include "lmc_configfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

LMCScriptsContextMenu::LMCScriptsContextMenu() {

    const QString path = LMCConfigFiles::get().contextMenuDbFile();

    // not opened yet: SQLite would create an empty file, and the template would
    // then never be copied
    m_db = QSqlDatabase::database(QStringLiteral("contextmenu"), false);
    if(!m_db.isValid()) {
        qWarning() << "LMCScriptsContextMenu: no database connection \"contextmenu\", no context menu entries will be available";
        return;
    }

    if(!QFileInfo::exists(path)) {
        if(QFile::copy(QStringLiteral(":/contextmenu.db"), path))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        else
            qWarning() << "LMCScriptsContextMenu: Unable to (re-)create default contextmenu database";
    }

    if(!m_db.open()) {
        qWarning() << "LMCScriptsContextMenu: ERROR opening database:" << m_db.lastError().text();
        qWarning() << "LMCScriptsContextMenu: no context menu entries will be available";
    }
}

LMCScriptsContextMenu::~LMCScriptsContextMenu() {
    if(m_db.isValid())
        m_db.close();
}

bool LMCScriptsContextMenu::openDatabase() {
    if(!m_db.isValid())
        return false;
    return m_db.isOpen() || m_db.open();
}

QVariantList LMCScriptsContextMenu::getEntries() {

    qDebug() << "";

    QVariantList out;
    if(!openDatabase())
        return out;

    QSqlQuery query(m_db);
    // rowid keeps the order in which the entries were saved
    if(!query.exec(QStringLiteral("SELECT command,arguments,icon,desc,close FROM entries ORDER BY rowid"))) {
        qWarning() << "LMCScriptsContextMenu: SQL error, select:" << query.lastError().text();
        return out;
    }
    while(query.next()) {
        out.append(QVariant(QVariantList{query.value(2).toString(), query.value(0).toString(), query.value(3).toString(),
                                         query.value(4).toString(), query.value(1).toString()}));
    }
    return out;
}

void LMCScriptsContextMenu::setEntries(QVariantList entries) {

    qDebug() << "args: entries.length() =" << entries.length();

    if(!openDatabase()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        return;
    }

    // a half-written list would lose entries the user never removed
    if(!m_db.transaction()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        return;
    }

    QSqlQuery query(m_db);
    if(!query.exec(QStringLiteral("DELETE FROM entries"))) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << query.lastError().text();
        query.clear();
        m_db.rollback();
        return;
    }

    for(const QVariant &entry : std::as_const(entries)) {
        // a text would convert to a list of its characters
        if(entry.typeId() != QMetaType::QVariantList && entry.typeId() != QMetaType::QStringList) {
            qWarning() << "LMCScriptsContextMenu: not an entry, skipped:" << entry;
            continue;
        }
        const QVariantList e = entry.toList();
        const QString icon = e.value(0).toString();
        const QString command = e.value(1).toString();
        const QString desc = e.value(2).toString();
        const QString close = e.value(3).toString();
        const QString arguments = e.value(4).toString();
        if(command.isEmpty() || desc.isEmpty())
            continue;

        query.prepare(QStringLiteral("INSERT INTO entries (icon,command,arguments,desc,close) VALUES(:icn,:cmd,:arg,:dsc,:cls)"));
        query.bindValue(QStringLiteral(":icn"), icon);
        query.bindValue(QStringLiteral(":cmd"), command);
        query.bindValue(QStringLiteral(":arg"), arguments);
        query.bindValue(QStringLiteral(":dsc"), desc);
        query.bindValue(QStringLiteral(":cls"), close);
        if(!query.exec()) {
            qWarning() << "LMCScriptsContextMenu: SQL error:" << query.lastError().text();
            query.clear();
            m_db.rollback();
            return;
        }
    }
    query.clear();

    if(!m_db.commit()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        m_db.rollback();
        return;
    }

    Q_EMIT customEntriesChanged();
}

QVariantList LMCScriptsContextMenu::detectSystemEntries() {
    qDebug() << "";
    return QVariantList();
}

void LMCScriptsContextMenu::closeDatabase() {
    qDebug() << "";
    if(m_db.isValid())
        m_db.close();
}
