/*
 * Holds the bindings between input combinations and commands, loaded from an SQLite table into two
 * maps: m_shortcuts by combination and m_commands by command. The constructor takes a registered
 * connection and turns to a read-only copy of the default shortcuts when that database cannot be
 * opened or read. The save methods put together a complete set of rows, replaceTable() swaps the
 * table content in one transaction, and the maps follow a successful write. An entry in
 * m_shortcuts is a list of commands, cycle, cycle timeout and simultaneous, in that order.
 * m_cycleState lives in memory only and keeps the last position for each cycling combination.
 */
#include "singletons/engines/lmc_shortcuts.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The first text separates the commands of one row, the second the three parts within one external
// command. Stored rows contain both, so changing either would make existing bindings read
// differently.
const QString cmdSeparator = QStringLiteral(":://::");
const QString extSeparator = QStringLiteral(":/:/:");

QString sqliteDriver() {
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")) ? QStringLiteral("QSQLITE3") : QStringLiteral("QSQLITE");
}

// Two leading underscores mark an internal command; all others are external. This split decides
// which old bindings each of the two combination save methods may replace.
bool isInternal(const QString &cmd) {
    return cmd.startsWith(QLatin1String("__"));
}

// A message box needs a widget application; without one (a non-GUI host)
// the message stays in the log only.
void criticalBox(const QString &title, const QString &text) {
    if(qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

LMCShortcuts::LMCShortcuts(QObject *parent) : QObject(parent) {

    // start-up registers the connection; we only take it
    m_db = QSqlDatabase::database(QStringLiteral("shortcuts"), false);

    if(m_db.open()) {
        // A file can open and still not be writable. setDefault() and saveInternalShortcutCombos()
        // ask this flag before they write.
        m_readonly = !QFileInfo(LMCConfigFiles::get().shortcutsDbFile()).permission(QFile::WriteOwner);
    } else {
        qCritical() << "ERROR opening database:" << m_db.lastError().text();
        qCritical() << "Will load read-only database of default shortcuts";
        if(!openReadOnlyFallback())
            return;
    }

    // A file SQLite cannot read, or one without the table, would leave every key
    // unbound, the one that quits included: the defaults stand in for this run.
    if(!readTable() && !m_fallback) {
        const QString file = QDir::toNativeSeparators(QDir::cleanPath(LMCConfigFiles::get().shortcutsDbFile()));
        qCritical().noquote() << "The shortcuts database" << file << "cannot be read, using the default shortcuts for this run";
        Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
            QCoreApplication::translate("LMShortcuts", "Shortcuts could not be read"),
            QCoreApplication::translate("LMShortcuts", "%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts "
                                                       "cannot be saved.")
                .arg(file));
        // The fallback points m_db at another connection, so the table has to be read again from
        // there.
        if(openReadOnlyFallback())
            readTable();
    }
}

LMCShortcuts::~LMCShortcuts() = default;

// Copies the default database out of the resources, as SQLite needs a real file, and makes m_db
// use it. Both flags are set before the steps that can fail, so they hold even when the answer is
// false.
bool LMCShortcuts::openReadOnlyFallback() {

    const QString name = QStringLiteral("defaultshortcuts");
    if(QSqlDatabase::contains(name)) {
        m_db = QSqlDatabase::database(name, false);
        // The file name and the connect options set below take effect when a connection is opened,
        // so one that is still open must be closed first.
        m_db.close();
    } else {
        m_db = QSqlDatabase::addDatabase(sqliteDriver(), name);
    }
    m_readonly = true;
    m_fallback = true;
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));

    // in our own cache folder: a fixed name in the shared temp folder could be
    // planted or replaced by another user
    const QString path = LMCConfigFiles::get().cacheDir() + QStringLiteral("/defaultshortcuts.db");
    // QFile::copy() does not overwrite, so a copy left by an earlier run would make it fail.
    if(QFile::exists(path))
        QFile::remove(path);

    if(!QFile::copy(QStringLiteral(":/shortcuts.db"), path)) {
        qCritical() << "ERROR copying read-only default database!";
        criticalBox(QCoreApplication::translate("LMShortcuts", "ERROR getting database with default shortcuts"),
                    QCoreApplication::translate("LMShortcuts", "I tried hard, but I just cannot open even a read-only version of the shortcuts database.") +
                        QCoreApplication::translate("LMShortcuts", "Something went terribly wrong somewhere!"));
        return false;
    }

    // A copied resource is read-only, and some platforms do not delete such a file, which would
    // block the removal above next time. The connection stays read-only all the same, through its
    // connect option.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    m_db.setDatabaseName(path);

    if(!m_db.open()) {
        qCritical() << "ERROR opening read-only default database!";
        criticalBox(QCoreApplication::translate("LMShortcuts", "ERROR opening database with default settings"),
                    QCoreApplication::translate("LMShortcuts", "I tried hard, but I just cannot open the database of default shortcuts.") +
                        QCoreApplication::translate("LMShortcuts", "Something went terribly wrong somewhere!"));
        return false;
    }

    return true;
}

// Whole seconds, the unit in which getNextCommandInCycle() measures its timeout.
qint64 LMCShortcuts::currentSecsSinceEpoch() const {
    return QDateTime::currentSecsSinceEpoch();
}

// Refills both maps from the table. They are cleared before the query, so a failed read leaves no
// bindings in memory; the constructor relies on the false answer to bring in the defaults.
bool LMCShortcuts::readTable() {

    qDebug();

    m_shortcuts.clear();
    m_commands.clear();

    QSqlQuery query(m_db);
    if(!query.exec(QStringLiteral("SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts"))) {
        qWarning() << "SQL error:" << query.lastError().text();
        return false;
    }

    while(query.next()) {

        QString combo = query.value(0).toString();
        const QStringList commands = query.value(1).toString().split(cmdSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        const int cycle = query.value(2).toInt();
        int cycletimeout = query.value(3).toInt();
        const int simultaneous = query.value(4).toInt();

        // With both flags at 0 the stored timeout is overruled in memory: a row with cycle 0,
        // timeout 5 and simultaneous 0 loads with timeout 1. The table keeps the 5 until the entry
        // is written back.
        if(cycle == 0 && simultaneous == 0)
            cycletimeout = 1;

        // older databases named the key differently
        if(combo == QLatin1String("Del"))
            combo = QStringLiteral("Delete");

        // Runs after the renaming above, so both maps know the key as Delete.
        for(const QString &c : commands)
            m_commands[c].append(combo);

        m_shortcuts[combo] = QVariantList{commands, cycle, cycletimeout, simultaneous};
    }
    return true;
}

void LMCShortcuts::resetToDefault() {
    qDebug();
    setDefault();
    readDB();
}

// Replaces the table content with the rows of the default database. The DELETE and the inserts
// share one transaction on m_db, so a failure on the way brings the old bindings back. A read-only
// database is left as it is.
void LMCShortcuts::setDefault() {

    qDebug();

    if(m_readonly)
        return;

    // nothing is ever left pending, but if it were it must not end up in our rollback
    if(m_pending)
        commitDatabase();

    if(!m_db.transaction()) {
        qWarning() << "SQL error:" << m_db.lastError().text();
        return;
    }

    // every early exit below ends the transaction, so no write lock outlives a failure
    QSqlQuery del(m_db);
    if(!del.exec(QStringLiteral("DELETE FROM shortcuts"))) {
        qWarning() << "SQL error:" << del.lastError().text();
        m_db.rollback();
        return;
    }
    // Releases the statement, since one that is still active can stand in the way of ending the
    // transaction.
    del.finish();

    if(!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")) && !QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        qCritical() << "ERROR: SQLite driver not available. Available drivers are:" << QSqlDatabase::drivers().join(QStringLiteral(","));
        qCritical() << "Lumento cannot function without SQLite available.";
        m_db.rollback();
        return;
    }

    const QString connName = QStringLiteral("shortcutsrestoredefault");
    // Becomes true once the default rows can be selected and false again if one insert fails; the
    // rollback below then undoes the DELETE too.
    bool ok = false;
    {
        QSqlDatabase tmpdb = QSqlDatabase::addDatabase(sqliteDriver(), connName);

        const QString path = LMCConfigFiles::get().cacheDir() + QStringLiteral("/lumento_tmp.db");
        if(QFile::exists(path))
            QFile::remove(path);
        // A failed copy shows up later: SQLite would open a new, empty file, the SELECT would find
        // no table, and ok would stay false.
        QFile::copy(QStringLiteral(":/shortcuts.db"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        tmpdb.setDatabaseName(path);

        if(!tmpdb.open()) {
            qWarning() << "SQL error:" << tmpdb.lastError().text();
        } else {
            QSqlQuery read(tmpdb);
            if(!read.exec(QStringLiteral("SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts"))) {
                qCritical() << "SQL error:" << read.lastError().text();
            } else {
                ok = true;
                QSqlQuery ins(m_db);
                ins.prepare(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) "
                                           "VALUES (:combo, :commands, :cycle, :cycletimeout, :simultaneous)"));
                while(read.next()) {
                    ins.bindValue(QStringLiteral(":combo"), read.value(0));
                    ins.bindValue(QStringLiteral(":commands"), read.value(1));
                    ins.bindValue(QStringLiteral(":cycle"), read.value(2));
                    ins.bindValue(QStringLiteral(":cycletimeout"), read.value(3));
                    ins.bindValue(QStringLiteral(":simultaneous"), read.value(4));
                    if(!ins.exec()) {
                        qCritical() << "SQL error:" << ins.lastError().text();
                        ok = false;
                        break;
                    }
                }
            }
        }
        tmpdb.close();
    }
    // Called after the inner block, which ends the life of tmpdb and its queries; a connection
    // must not be removed while it is in use.
    QSqlDatabase::removeDatabase(connName);

    if(!ok) {
        m_db.rollback();
        return;
    }

    if(!m_db.commit()) {
        qWarning() << "ERROR committing database:" << m_db.lastError().text();
        m_db.rollback();
    }
    m_pending = false;

    readDB();
}

// Gives commands, cycle, cycle timeout and simultaneous, or an empty list for a combination
// without a binding.
QVariantList LMCShortcuts::getCommandsForShortcut(QString combo) {
    qDebug() << "args: combo =" << combo;
    return m_shortcuts.value(combo);
}

// Joins combinations with the same commands in the same order into one group. If A and B both hold
// x, y they come out together, while a C with y, x forms its own group. The cycle values of a
// group are those of its first combination in key order.
QVariantList LMCShortcuts::getAllCurrentShortcuts() {

    qDebug();

    // combinations with equal command lists, each list in ascending order
    QMap<QStringList, QStringList> byCommands;
    for(auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it)
        byCommands[it.value().value(0).toStringList()].append(it.key());

    QVariantList ret;
    QSet<QString> done;
    for(auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
        // The group went out with its first combination, so the others are passed over.
        if(done.contains(it.key()))
            continue;
        const QVariantList &entry = it.value();
        const QStringList combos = byCommands.value(entry.value(0).toStringList());
        ret.append(QVariant(QVariantList{combos, entry.value(0), entry.value(1), entry.value(2), entry.value(3)}));
        for(const QString &c : combos)
            done.insert(c);
    }

    return ret;
}

QVariantList LMCShortcuts::getShortcutsForCommand(QString cmd) {
    return m_commands.value(cmd);
}

int LMCShortcuts::getNumberInternalCommandsForShortcut(QString combo) {
    int count = 0;
    // value() falls back to something empty at both levels, so an unknown combination counts as 0.
    for(const QString &c : m_shortcuts.value(combo).value(0).toStringList())
        if(isInternal(c))
            ++count;
    return count;
}

int LMCShortcuts::getNumberExternalCommandsForShortcut(QString combo) {
    int count = 0;
    for(const QString &c : m_shortcuts.value(combo).value(0).toStringList())
        if(!isInternal(c))
            ++count;
    return count;
}

// Swaps the whole table content for the given rows, so an empty list empties the table. On a
// failure the rollback brings the old rows back and the answer is false. The maps are not touched;
// that is left to the callers.
bool LMCShortcuts::replaceTable(const QList<QPair<QString, QVariantList>> &rows) {

    if(!m_db.transaction()) {
        qWarning() << "SQL error:" << m_db.lastError().text();
        return false;
    }

    QSqlQuery query(m_db);
    if(!query.exec(QStringLiteral("DELETE FROM shortcuts"))) {
        qWarning() << "SQL error:" << query.lastError().text();
        m_db.rollback();
        return false;
    }

    // Where the table keeps combo unique, a combination given twice ends with its last entry, just
    // as in the map that saveAllCurrentShortcuts() builds.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) "
                                 "VALUES (:combo, :commands, :cycle, :cycletimeout, :simultaneous)"));
    for(const auto &row : rows) {
        query.bindValue(QStringLiteral(":combo"), row.first);
        query.bindValue(QStringLiteral(":commands"), row.second.value(0).toStringList().join(cmdSeparator));
        query.bindValue(QStringLiteral(":cycle"), row.second.value(1).toInt());
        query.bindValue(QStringLiteral(":cycletimeout"), row.second.value(2).toInt());
        query.bindValue(QStringLiteral(":simultaneous"), row.second.value(3).toInt());
        // one lost row would silently drop a binding: all or nothing
        if(!query.exec()) {
            qWarning() << "SQL error:" << query.lastError().text();
            // Released before the rollback, because the query object is still alive here.
            query.finish();
            m_db.rollback();
            return false;
        }
    }
    query.finish();

    if(!m_db.commit()) {
        qWarning() << "ERROR committing database:" << m_db.lastError().text();
        m_db.rollback();
        return false;
    }

    return true;
}

// Reads the table back after writing, so the maps match what was stored, including the adjustments
// readTable() makes. When the write fails the read is skipped and the maps keep the old bindings.
bool LMCShortcuts::writeNewShortcutsMapToDatabaseAndRead(const QMap<QString, QVariantList> &newMap) {

    QList<QPair<QString, QVariantList>> rows;
    rows.reserve(newMap.size());
    for(auto it = newMap.cbegin(); it != newMap.cend(); ++it)
        rows.append({it.key(), it.value()});

    return replaceTable(rows) && readTable();
}

// Expects groups laid out as getAllCurrentShortcuts() returns them; a group with three
// combinations becomes three rows with the same entry. The table is replaced as a whole, so a
// combination that is not in the list loses its binding.
void LMCShortcuts::saveAllCurrentShortcuts(QVariantList list) {

    qDebug() << "args.length: list.length =" << list.length();

    QList<QPair<QString, QVariantList>> rows;
    QMap<QString, QVariantList> newShortcuts;
    QMap<QString, QVariantList> newCommands;

    for(const QVariant &g : std::as_const(list)) {
        const QVariantList group = g.toList();
        const QStringList commands = group.value(1).toStringList();
        const QVariantList entry{commands, group.value(2).toInt(), group.value(3).toInt(), group.value(4).toInt()};
        for(const QString &combo : group.value(0).toStringList()) {
            rows.append({combo, entry});
            newShortcuts[combo] = entry;
            for(const QString &c : commands)
                newCommands[c].append(combo);
        }
    }

    // memory follows only a successful write, so a failure leaves the old bindings usable
    if(!replaceTable(rows))
        return;

    m_shortcuts = newShortcuts;
    m_commands = newCommands;
}

// Gives the position of the command to use now, and stores it with the time for the next call.
// With maxCmd at 3, calls in quick succession give 0, 1, 2 and then 0 again.
int LMCShortcuts::getNextCommandInCycle(QString combo, int timeout, int maxCmd) {

    qDebug() << "args: combo =" << combo;
    qDebug() << "args: timeout =" << timeout;
    qDebug() << "args: maxCmd =" << maxCmd;

    // nothing to cycle through (and nothing to divide by)
    if(maxCmd < 1)
        return 0;

    const qint64 now = currentSecsSinceEpoch();

    auto it = m_cycleState.find(combo);
    if(it == m_cycleState.end()) {
        m_cycleState.insert(combo, {0, now});
        return 0;
    }

    // A timeout of 0 or less never expires. With a timeout of 2, a call 1 second after the last
    // one goes on and a call 2 seconds after it starts again at 0. qAbs() makes a clock set back
    // that far count as expired too.
    if(timeout > 0 && qAbs(it->second - now) >= timeout) {
        *it = {0, now};
        return 0;
    }

    // The remainder keeps the position in range even if maxCmd has shrunk since the last call: a
    // stored 4 with maxCmd 3 gives 5 % 3, which is 2.
    const qint64 index = (it->first + 1) % qint64(maxCmd);
    *it = {index, now};
    return int(index);
}

// Without a stored position the next call of getNextCommandInCycle() starts at 0.
void LMCShortcuts::resetCommandCycle(QString combo) {
    m_cycleState.remove(combo);
}

// Combines the new commands for each combination with the bindings in m_shortcuts. replaces()
// marks the old commands the caller is in charge of: they go unless they are given again, and the
// others stay. The result has to be complete, because the callers write it over the whole table.
QMap<QString, QVariantList> LMCShortcuts::mergeCommands(const QMap<QString, QStringList> &newPerCombo,
                                                        const std::function<bool(const QString &)> &replaces) const {

    QMap<QString, QVariantList> ret;

    for(auto it = newPerCombo.cbegin(); it != newPerCombo.cend(); ++it) {
        const QStringList &newCmds = it.value();
        const auto old = m_shortcuts.constFind(it.key());
        if(old == m_shortcuts.cend()) {
            // A combination that had no binding starts with cycle 1, cycle timeout 0 and
            // simultaneous 0.
            ret.insert(it.key(), QVariantList{newCmds, 1, 0, 0});
            continue;
        }
        // surviving commands keep the order set on the duplicates page
        QStringList kept;
        // Take old commands a, b, c, with a and b replaceable, and new commands b, d: a is
        // dropped, b and c keep their order, and d is added at the end.
        for(const QString &c : old.value().value(0).toStringList())
            if(!replaces(c) || newCmds.contains(c))
                kept.append(c);
        for(const QString &c : newCmds)
            if(!kept.contains(c))
                kept.append(c);
        ret.insert(it.key(), QVariantList{kept, old.value().value(1), old.value().value(2), old.value().value(3)});
    }

    // Combinations without new commands lose their replaceable ones. One that has no command left
    // does not enter the result, and so vanishes from the table.
    for(auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
        if(newPerCombo.contains(it.key()))
            continue;
        QStringList others;
        for(const QString &c : it.value().value(0).toStringList())
            if(!replaces(c))
                others.append(c);
        if(!others.isEmpty())
            ret.insert(it.key(), QVariantList{others, it.value().value(1), it.value().value(2), it.value().value(3)});
    }

    return ret;
}

// Each entry is a command followed by its combinations. This is turned round into commands for
// each combination, the way the table is keyed, and then merged with the current bindings.
// External commands in the list are ignored.
bool LMCShortcuts::saveInternalShortcutCombos(const QVariantList &lst) {

    qDebug() << "args: lst";

    // the fallback copy (or a file we may not write) would take the save and lose it
    if(m_readonly) {
        qWarning() << "The shortcuts database is read-only, the bindings were not saved";
        return false;
    }

    // only the commands named are rebound: bindings of commands the caller does not
    // list stay as stored
    QSet<QString> named;
    QMap<QString, QStringList> newPerCombo;
    for(const QVariant &v : lst) {
        const QVariantList entry = v.toList();
        const QString cmd = entry.value(0).toString();
        if(!isInternal(cmd))
            continue;
        // Also done for a command without combinations, which is how a command loses its last
        // binding.
        named.insert(cmd);
        for(const QString &combo : entry.value(1).toStringList())
            if(!combo.isEmpty() && !newPerCombo[combo].contains(cmd))
                newPerCombo[combo].append(cmd);
    }

    return writeNewShortcutsMapToDatabaseAndRead(mergeCommands(newPerCombo, [&named](const QString &c) { return named.contains(c); }));
}

// Takes the list as the full set of external commands: the function passed to mergeCommands()
// marks all of them as replaceable, so one that is not listed is removed. Internal commands keep
// their bindings.
bool LMCShortcuts::saveExternalShortcutCombos(const QVariantList &lst) {

    qDebug() << "args: lst";

    QMap<QString, QStringList> newPerCombo;
    for(const QVariant &v : lst) {
        const QVariantList entry = v.toList();
        // a fifth value is a stored command not in three parts whose entry was left
        // alone: it stays as it stands instead of being rewritten
        const QString raw = entry.value(4).toString();
        // Texts a and b with the number 1 become "a:/:/:b:/:/:1".
        const QString cmd = !raw.isEmpty() ? raw
                                           : entry.value(1).toString() + extSeparator + entry.value(2).toString() +
                                                 extSeparator + QString::number(entry.value(3).toInt());
        for(const QString &combo : entry.value(0).toStringList())
            newPerCombo[combo].append(cmd);
    }

    return writeNewShortcutsMapToDatabaseAndRead(mergeCommands(newPerCombo, [](const QString &c) { return !isInternal(c); }));
}

bool LMCShortcuts::saveDuplicateShortcutsCommandOrder(const QVariantList &lst) {

    qDebug() << "args: lst";

    // Starts from all current bindings, so combinations that are not in the list are written back
    // unchanged.
    QMap<QString, QVariantList> newMap = m_shortcuts;
    for(const QVariant &v : lst) {
        const QVariantList entry = v.toList();
        const int cycle = entry.value(2).toInt();
        // The last value is derived from cycle and not passed in: a cycle of 1 gives simultaneous
        // 0, any other value gives 1.
        newMap[entry.value(0).toString()] = QVariantList{entry.value(1).toStringList(), cycle, entry.value(3).toInt(), cycle != 1 ? 1 : 0};
    }

    return writeNewShortcutsMapToDatabaseAndRead(newMap);
}

void LMCShortcuts::commitDatabase() {

    qDebug();

    if(!m_pending)
        return;

    if(!m_db.commit())
        qCritical() << "ERROR committing database:" << m_db.lastError().text();
    m_pending = false;
}

void LMCShortcuts::closeDatabase() {
    qDebug();
    commitDatabase();
    m_db.close();
}

// The maps are not read again and keep the bindings they had before.
void LMCShortcuts::reopenDatabase() {
    if(!m_db.open())
        qWarning() << "Unable to reopen database";
}
