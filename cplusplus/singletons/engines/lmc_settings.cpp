/*
 * Keeps the settings as typed members in memory and mirrors them in an SQLite database, driven by
 * a catalogue, settings(), whose entries tie a member to its table, row, default text and change
 * signal. The constructor fills in the defaults, opens the databases, lays the stored rows over
 * the defaults in readDB() and only then connects the change signals to saveChangedValue().
 * Changes gather in one open transaction, which scheduleCommit() ends at once or by timer,
 * depending on how long ago the last commit was. Each commit also makes LMCSettingsCPP read the
 * database again. Failures are logged, and the changed values then live on in memory alone.
 */
#include "singletons/engines/lmc_settings.h"

#include "other/lmc_utilities.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "singletons/engines/lmc_settingupdate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cmath>

namespace {

// Joins the items of a list into one stored text. Saving, loading and the command line all use it,
// so a different text here would make lists already stored read as a single item.
const QString listSeparator = QStringLiteral(":://::");
// Qt finds its connections by these names. The constructor takes the settings connection as it is,
// so that one must be registered before an instance is made; the connection for the defaults is
// added on demand.
const QString settingsConnection = QStringLiteral("settings");
const QString defaultsConnection = QStringLiteral("defaultsettings");

// Prefers QSQLITE3 and otherwise names QSQLITE without asking for it; where that driver is missing
// too, the failure shows when the connection is opened.
QString sqliteDriver() {
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE3")) ? QStringLiteral("QSQLITE3") : QStringLiteral("QSQLITE");
}

// Gives six significant digits, so 0.5 and 12 become "0.5,12". QString::number() ignores the
// locale and writes a decimal point, which leaves the comma free as the separator that
// assignStored() splits at.
QString pairText(double a, double b) {
    return QString::number(a, 'g', 6) + QLatin1Char(',') + QString::number(b, 'g', 6);
}

// the value text and the type text under which a value is stored
QPair<QString, QString> storedFormOf(const QVariant &v) {
    // The type text only goes into the datatype column. readDB() does not select it: on loading,
    // the type of the member decides how the text is read.
    switch(v.typeId()) {
    case QMetaType::Bool: return {v.toBool() ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("bool")};
    case QMetaType::Int: return {QString::number(v.toInt()), QStringLiteral("int")};
    case QMetaType::QStringList: return {v.toStringList().join(listSeparator), QStringLiteral("list")};
    case QMetaType::QPointF: return {pairText(v.toPointF().x(), v.toPointF().y()), QStringLiteral("point")};
    case QMetaType::QSizeF: return {pairText(v.toSizeF().width(), v.toSizeF().height()), QStringLiteral("size")};
    default: return {v.toString(), QStringLiteral("string")};
    }
}

// An empty text or list is stored as '' and never as NULL (a null QString binds as
// NULL); older databases may hold NULL, which reads as empty all the same.
QPair<QString, QString> storedForm(const QVariant &v) {
    QPair<QString, QString> form = storedFormOf(v);
    if(form.first.isNull())
        form.first = QStringLiteral("");
    return form;
}

} // namespace

LMCSettings::LMCSettings(QObject *parent) : QObject(parent) {

    // Fresh values first, so that every setting holds its default even when the
    // databases below cannot be opened.
    setupFresh();

    const LMCConfigFiles &paths = LMCConfigFiles::get();

    // The working copy of the default settings is renewed at every start.
    {
        // addDatabase() with a name already in use would replace that connection, so a later
        // instance takes the existing one. The false argument fetches it without opening it.
        QSqlDatabase defaults = QSqlDatabase::contains(defaultsConnection)
                                    ? QSqlDatabase::database(defaultsConnection, false)
                                    : QSqlDatabase::addDatabase(sqliteDriver(), defaultsConnection);
        // Closed first, because some platforms refuse to delete a file that is still open.
        defaults.close();
        // QFile::copy() does not overwrite, so without the removal the copy of an earlier start
        // would stay in use.
        QFile::remove(paths.defaultSettingsDbFile());
        QFile::copy(QStringLiteral(":/defaultsettings.db"), paths.defaultSettingsDbFile());
        defaults.setDatabaseName(paths.defaultSettingsDbFile());
        if(!defaults.open()) {
            qCritical() << "ERROR opening default database:" << paths.defaultSettingsDbFile();
            // a message box needs a widget application; without one the log line has to do
            if(qobject_cast<QApplication *>(QCoreApplication::instance()))
                QMessageBox::critical(nullptr, QCoreApplication::translate("LMSettings", "ERROR opening database with default settings"),
                                      QCoreApplication::translate("LMSettings", "I tried hard, but I just cannot open the database of default settings.") +
                                          QCoreApplication::translate("LMSettings", "Something went terribly wrong somewhere!"));
            // Construction ends with the fresh values alone: the user database is not read, and no
            // change signal is connected to saveChangedValue().
            return;
        }
    }

    // Each name is both a table and the prefix of the properties stored in it: generalVersion is
    // the row Version in the table general. saveChangedValue() takes the first category a key
    // starts with, so a new name must not be the beginning of another one.
    m_categories = {QStringLiteral("general"),  QStringLiteral("interface"), QStringLiteral("imageview"), QStringLiteral("thumbnails"),
                    QStringLiteral("mainmenu"), QStringLiteral("metadata"),  QStringLiteral("filetypes"), QStringLiteral("filedialog"),
                    QStringLiteral("slideshow"), QStringLiteral("mapview")};

    // A missing user database is created from the template before it is opened, so
    // that SQLite never leaves an empty file without tables in its place.
    const QString userFile = paths.userSettingsDbFile();
    if(!QFileInfo::exists(userFile)) {
        // A file copied out of the Qt resources is read-only. Without the added write bit the
        // permission check below would put the whole run in read-only mode.
        if(QFile::copy(QStringLiteral(":/usersettings.db"), userFile))
            QFile::setPermissions(userFile, QFile::permissions(userFile) | QFileDevice::WriteOwner);
        else
            qWarning() << "Unable to (re-)create default settings database";
    }

    // No file name is set here: the connection must have been given it when it was registered.
    QSqlDatabase db = QSqlDatabase::database(settingsConnection);
    m_readonly = false;
    if(db.open()) {
        // A database can open well and still refuse changes, so the owner's write bit decides. In
        // read-only mode saveChangedValue() reports a change instead of storing it.
        m_readonly = !QFileInfo(userFile).permission(QFileDevice::WriteOwner);
    } else {
        qWarning() << "ERROR opening database:" << db.lastError().text();
        qWarning() << "Will load read-only set of default settings";
        // The values from setupFresh() stay in force, and each later change is reported as not
        // saved.
        m_readonly = true;
        reportUnreadable(userFile, db.lastError().text());
    }

    m_transactionOpen = false;
    // Made without a parent, so the destructor has to delete it.
    m_commitTimer = new QTimer;
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(commitGap);
    connect(m_commitTimer, &QTimer::timeout, this, &LMCSettings::commitTransaction);

    if(QFileInfo::exists(userFile))
        readDB();

    // Made last, so that nothing loaded above is written back.
    for(const Setting &s : settings())
        connect(this, s.changed, this, [this, &s]() { saveChangedValue(QLatin1String(s.property), value(s)); });
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::disableColorSpaceSupport, this, &LMCSettings::disableColorSpace);
    // stored when the event loop ends: the teardown after it may be cut short
    if(QCoreApplication::instance() != nullptr)
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LMCSettings::commitDatabase);
}

LMCSettings::~LMCSettings() {
    // Catches changes made after aboutToQuit, and a run without an application object, where that
    // signal is never connected.
    if(m_transactionOpen)
        commitDatabase();
    delete m_commitTimer;
    // removeDatabase() expects that nobody uses the connection any more. The methods here keep
    // their QSqlDatabase handles in local variables, so none of those is left at this point.
    QSqlDatabase::removeDatabase(defaultsConnection);
    QSqlDatabase::removeDatabase(settingsConnection);
}

// The member pointer in the variant has the exact type of the setting, so the QVariant carries the
// type id by which storedFormOf() picks the stored form.
QVariant LMCSettings::value(const Setting &s) const {
    return std::visit([this](auto member) { return QVariant::fromValue(this->*member); }, s.member);
}

// Reads the text by the type of the member and writes the member directly. No change signal goes
// out, so loading does not cause saving. Text that does not read as a number becomes 0 or false
// instead of keeping the earlier value.
void LMCSettings::assignStored(const Setting &s, const QString &text) {
    std::visit(
        [this, &text](auto member) {
            using T = std::remove_reference_t<decltype(this->*member)>;
            if constexpr(std::is_same_v<T, bool>) {
                // Matches the "1" and "0" that storedFormOf() writes; a word such as "true" does
                // not read as a number and gives false.
                this->*member = text.toInt() != 0;
            } else if constexpr(std::is_same_v<T, int>) {
                this->*member = text.toInt();
            } else if constexpr(std::is_same_v<T, QString>) {
                this->*member = text;
            } else if constexpr(std::is_same_v<T, QStringList>) {
                // Splitting an empty text would give a list with one empty item, so that case is
                // kept apart: "" gives no item, "a" gives one and "a:://::b" gives two.
                if(text.contains(listSeparator))
                    this->*member = text.split(listSeparator);
                else
                    this->*member = text.isEmpty() ? QStringList() : QStringList{text};
            } else {
                // "12,0.5" gives 12 and 0.5. With more or fewer than two parts both numbers are 0,
                // which also keeps the indexes within the list.
                const QStringList parts = text.split(QLatin1Char(','));
                const double a = parts.length() == 2 ? parts[0].toDouble() : 0;
                const double b = parts.length() == 2 ? parts[1].toDouble() : 0;
                // Any other member type ends up in this branch, so it must be constructible from
                // two doubles, as QPointF and QSizeF are.
                this->*member = T(a, b);
            }
        },
        s.member);
}

// Loads the catalogue defaults and then overrides those that depend on the build or the desktop.
// The overrides must come after the loop, which would otherwise set them back.
void LMCSettings::setupFresh() {
    qDebug() << "";
    for(const Setting &s : settings())
        assignStored(s, QString::fromUtf8(s.storedDefault));
    m_generalVersion = QStringLiteral(LUMENTO_VERSION);
    m_filedialogDevices = true;
    // The variable may list several names separated by colons, such as "ubuntu:GNOME", hence a
    // search within it and not a comparison.
    if(qgetenv("XDG_CURRENT_DESKTOP").contains("GNOME"))
        m_interfaceWindowDecoration = false;
}

// Emits the signal only for settings whose value changed, and through it each reset value is
// stored by saveChangedValue() like any other change. The signal goes out before the later
// settings are reset, so a listener can see a mix of old and default values.
void LMCSettings::resetToDefault() {
    for(const Setting &s : settings()) {
        // An empty version would make the next start migrate current values as if they were old.
        if(qstrcmp(s.property, "generalVersion") == 0)
            continue;
        const QString text = QString::fromUtf8(s.storedDefault);
        const bool changed = std::visit(
            [this, &text](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                // the catalogue default, as the default getters give it
                if constexpr(std::is_same_v<T, bool>)
                    return lmcAssignIfDifferent(this->*member, text == QLatin1String("1"));
                else if constexpr(std::is_same_v<T, int>)
                    return lmcAssignIfDifferent(this->*member, text.toInt());
                else if constexpr(std::is_same_v<T, QString>)
                    return lmcAssignIfDifferent(this->*member, text);
                else if constexpr(std::is_same_v<T, QStringList>)
                    return lmcAssignIfDifferent(this->*member, text.split(listSeparator));
                else {
                    // Takes two parts for granted, unlike assignStored(): the catalogue default of
                    // a point or size must contain a comma.
                    const QStringList p = text.split(QLatin1Char(','));
                    return lmcAssignIfDifferent(this->*member, T(p[0].toDouble(), p[1].toDouble()));
                }
            },
            s.member);
        if(changed)
            Q_EMIT(this->*s.changed)();
    }
    setGeneralVersion(QStringLiteral(LUMENTO_VERSION));
}

// Said once on screen as well: the user would otherwise see only settings gone back
// to their defaults. The file is left as it is for --check-config to look at.
void LMCSettings::reportUnreadable(const QString &file, const QString &why) {
    // The same damage can show up as a failed open, an empty table list and a failed query; the
    // flag keeps that to one notice for each instance.
    if(m_reportedUnreadable)
        return;
    m_reportedUnreadable = true;
    qWarning().noquote() << "The settings database" << file << "cannot be read:" << why;
    Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
        QCoreApplication::translate("LMSettings", "Settings could not be read"),
        QCoreApplication::translate("LMSettings", "The settings database %1 is damaged (%2). The defaults are used, and changes "
                                                  "cannot be stored; lumento --check-config tells more.")
            .arg(file, why.trimmed().isEmpty() ? QCoreApplication::translate("LMSettings", "unknown error") : why.trimmed()));
}

// Lays the stored rows over the values the members already hold, so a missing table or row leaves
// its default in place. It then adapts the edges to the interface variant and writes the version
// row, which opens the first transaction.
void LMCSettings::readDB() {
    qDebug() << "";

    QSqlDatabase db = QSqlDatabase::database(settingsConnection);
    if(!db.isOpen())
        return;

    // Maps "table/row" to the catalogue entry, built once on first use. The pointers are kept for
    // the rest of the run, so settings() must return a container that lives as long and does not
    // change.
    static const QHash<QString, const Setting *> byRow = []() {
        QHash<QString, const Setting *> h;
        for(const Setting &s : settings())
            h.insert(QLatin1String(s.table) + QLatin1Char('/') + QLatin1String(s.row), &s);
        return h;
    }();

    const QStringList tables = db.tables();
    // a file that is not a database lists no table at all
    if(tables.isEmpty() && !m_categories.isEmpty())
        reportUnreadable(db.databaseName(), db.lastError().text());
    QString queryError;
    for(const QString &cat : std::as_const(m_categories)) {
        // A table name cannot be bound as a query parameter and has to go into the SQL text
        // itself, so the identifier is looked up among the tables that exist.
        const QString identifier = LMCSettingsCPP::tableIdentifier(tables, cat);
        if(identifier.isEmpty()) {
            qCritical() << QStringLiteral("Settings table %1 is not in the database, its values stay at their defaults").arg(cat);
            continue;
        }
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT `name`,`value` FROM %1").arg(identifier));
        if(!query.exec()) {
            qCritical() << QStringLiteral("SQL Query error (%1):").arg(cat) << query.lastError().text();
            // The first error is enough for the notice after the loop; the remaining categories
            // are still read.
            if(queryError.isEmpty())
                queryError = query.lastError().text();
            continue;
        }
        while(query.next()) {
            // A row the catalogue does not know gives a null pointer and is passed over; it stays
            // in the database untouched.
            const Setting *s = byRow.value(cat + QLatin1Char('/') + query.value(0).toString());
            if(s)
                assignStored(*s, query.value(1).toString());
        }
    }
    if(!queryError.isEmpty())
        reportUnreadable(db.databaseName(), queryError);

    // The integrated interface has no thumbnail bar on the left or right edge.
    if(m_generalInterfaceVariant == QLatin1String("integrated")) {
        // The bar moves to the bottom edge, or to the top if the bottom is taken, or is dropped if
        // both are. With thumbnails on both sides and the other two edges free, the left one goes
        // to the bottom and the right one then to the top.
        for(QString *side : {&m_interfaceEdgeLeftAction, &m_interfaceEdgeRightAction}) {
            if(*side != QLatin1String("thumbnails"))
                continue;
            if(m_interfaceEdgeBottomAction.isEmpty())
                m_interfaceEdgeBottomAction = QStringLiteral("thumbnails");
            else if(m_interfaceEdgeTopAction.isEmpty())
                m_interfaceEdgeTopAction = QStringLiteral("thumbnails");
            // Changed without a signal, so the stored rows keep the old edges: the move is
            // repeated at the next start, and another interface variant finds the edges as they
            // were stored.
            side->clear();
        }
    }

    // From here until commitTransaction() clears the flag, further changes join this transaction
    // instead of beginning one of their own.
    if(!m_transactionOpen) {
        db.transaction();
        m_transactionOpen = true;
    }
    const QString general = LMCSettingsCPP::tableIdentifier(tables, QStringLiteral("general"));
    if(general.isEmpty()) {
        qWarning() << "Unable to write version to database: no table general";
    } else {
        QSqlQuery query(db);
        // Adds the row if it is missing and otherwise updates its value only. ON CONFLICT needs
        // the name column to be unique in the table.
        query.prepare(QStringLiteral("INSERT INTO %1 (`name`,`value`,`datatype`) VALUES ('Version', :val, 'string') "
                                     "ON CONFLICT (`name`) DO UPDATE SET `value`=:valupdate").arg(general));
        query.bindValue(QStringLiteral(":val"), m_generalVersion);
        query.bindValue(QStringLiteral(":valupdate"), m_generalVersion);
        if(!query.exec()) {
            qWarning() << "SQL Error:" << query.lastError().text();
            qWarning() << "Unable to write version to database";
            qWarning() << "Executed query:" << query.lastQuery();
        }
    }

    // rewritten at every start: it can wait for the next change or the gap
    scheduleCommit(false);
}

// Stores one setting under its full property name: interfaceLanguage goes into the table interface
// as the row Language. A failure is reported but does not undo the change, so the member keeps the
// new value for this run.
void LMCSettings::saveChangedValue(const QString &key, const QVariant &value) {
    qDebug() << "args: key =" << key;
    qDebug() << "args: value =" << value;
    qDebug() << "readonly =" << m_readonly;

    if(m_readonly) {
        reportNotSaved(key, QCoreApplication::translate("LMSettings", "the settings database cannot be written"));
        return;
    }

    QSqlDatabase db = QSqlDatabase::database(settingsConnection);

    QString category;
    for(const QString &c : std::as_const(m_categories)) {
        if(key.startsWith(c)) {
            category = c;
            break;
        }
    }
    if(category.isEmpty()) {
        qWarning() << "ERROR: invalid category received:" << key;
        return;
    }
    // The tables are listed anew at each save, so a file replaced while the program runs is judged
    // by what it holds now.
    const QString table = LMCSettingsCPP::tableIdentifier(db.tables(), category);
    if(table.isEmpty()) {
        qWarning() << "ERROR: settings table" << category << "is not in the database, not saved:" << key;
        // A closed connection lists no tables either, so isOpen() tells the two causes apart for
        // the notice.
        reportNotSaved(key, db.isOpen() ? QCoreApplication::translate("LMSettings", "its table is missing in the settings database")
                                        : db.lastError().text().trimmed());
        // earlier changes still go in
        if(m_transactionOpen)
            scheduleCommit(true);
        return;
    }

    if(!m_transactionOpen) {
        db.transaction();
        m_transactionOpen = true;
    }

    const auto [text, datatype] = storedForm(value);
    QSqlQuery query(db);
    // For an existing row only the value changes and the datatype stays as first written. The text
    // is bound twice, once for the insert and once for the update.
    query.prepare(QStringLiteral("INSERT INTO %1 (`name`,`value`,`datatype`) VALUES (:nme, :val, :dat) "
                                 "ON CONFLICT (`name`) DO UPDATE SET `value`=:valupdate").arg(table));
    query.bindValue(QStringLiteral(":nme"), key.mid(category.length()));
    query.bindValue(QStringLiteral(":val"), text);
    query.bindValue(QStringLiteral(":dat"), datatype);
    query.bindValue(QStringLiteral(":valupdate"), text);
    if(!query.exec()) {
        qWarning() << "SQL Error:" << query.lastError().text();
        qWarning() << "Category =" << category << "- value =" << value;
        qWarning() << "Executed query:" << query.lastQuery();
        reportNotSaved(key, query.lastError().text().trimmed());
    }

    // Also reached after a failed query, so that earlier changes waiting in the same transaction
    // are not held back.
    scheduleCommit(true);
}

// Limits how often the database is committed. If commitGap were 1000 ms and the last commit 300 ms
// ago, a call with now set would start the timer with the remaining 700 ms; after 1000 ms or more
// it commits directly. Without now the timer gets the full gap.
void LMCSettings::scheduleCommit(bool now) {
    // Before the first commit the gap counts as passed, so the first change of a run is stored at
    // once.
    const qint64 since = m_sinceCommit.isValid() ? m_sinceCommit.elapsed() : qint64(commitGap);
    if(now && since >= commitGap) {
        // The commit takes along whatever the timer was waiting for, so the timer has nothing left
        // to do.
        m_commitTimer->stop();
        commitTransaction();
        return;
    }
    // a running timer is not restarted: a stream of changes is committed every gap
    if(!m_commitTimer->isActive())
        m_commitTimer->start(now ? int(qMax<qint64>(0, commitGap - since)) : commitGap);
}

// Ends the transaction and begins a new gap. The flag is cleared after a failed commit as well, so
// the next change begins a transaction of its own.
void LMCSettings::commitTransaction() {
    QSqlDatabase db = QSqlDatabase::database(settingsConnection);
    const bool committed = db.commit();
    // the connection keeps the error of an earlier failed open (a folder that stood in
    // place of the database, replaced since): only a failed commit has one of its own
    const QString error = committed ? QString() : db.lastError().text().trimmed();
    m_sinceCommit.start();
    // before the mirror's listeners run, which may change a setting in turn
    m_transactionOpen = false;
    // Has to follow the commit, as rows not yet committed are hidden from other connections.
    LMCSettingsCPP::get().readDB();
    if(!committed) {
        qWarning() << "ERROR committing database:" << error;
        reportNotSaved(QString(), error);
    }
}

// An empty key stands for a failed commit, where all changes of the transaction are affected and
// no single setting can be named.
void LMCSettings::reportNotSaved(const QString &key, const QString &why) {
    const QString file = QDir::toNativeSeparators(QDir::cleanPath(LMCConfigFiles::get().userSettingsDbFile()));
    const QString reason = why.isEmpty() ? QCoreApplication::translate("LMSettings", "unknown error") : why;
    // The arg() calls with several arguments fill all places in one pass, so a "%1" inside a file
    // name or an error text is not taken for a place to fill.
    Q_EMIT LMCNotifyCPP::get().showNotificationMessage(
        QCoreApplication::translate("LMSettings", "Setting not saved"),
        key.isEmpty() ? QCoreApplication::translate("LMSettings", "The latest changes could not be stored in %1 (%2). They last only until "
                                                                  "Lumento ends.")
                            .arg(file, reason)
                      : QCoreApplication::translate("LMSettings", "The change of %1 could not be stored in %2 (%3). It lasts only until "
                                                                  "Lumento ends.")
                            .arg(key, file, reason));
}

// Stores what is pending without waiting for the gap, and does nothing to the database when no
// transaction is open. Used at the end of the event loop, by the destructor and by
// closeDatabase().
void LMCSettings::commitDatabase() {
    qDebug() << "";
    QSqlDatabase::database(settingsConnection);
    if(m_commitTimer)
        m_commitTimer->stop();
    if(m_transactionOpen)
        commitTransaction();
}

// The commit comes first because SQLite discards an open transaction when its connection is
// closed.
void LMCSettings::closeDatabase() {
    qDebug() << "";
    commitDatabase();
    QSqlDatabase::database(settingsConnection, false).close();
}

// Opens the connection only. The members keep their values, and m_readonly keeps the answer found
// at the start.
void LMCSettings::reopenDatabase() {
    qDebug() << "";
    QSqlDatabase db = QSqlDatabase::database(settingsConnection);
    if(!db.open())
        qWarning() << "Unable to reopen database";
}

void LMCSettings::disableColorSpace() {
    setImageviewColorSpaceEnable(false);
}

// Applies the first name and value that LMCNotifyCPP holds. Only for interfaceLanguage does the
// caller get the name back; the answer is an empty list for other settings and for a refused
// value.
QStringList LMCSettings::updateFromCommandLine() {
    const QStringList update = LMCNotifyCPP::get().getSettingUpdate();
    qDebug() << "update =" << update;

    // Names and values come in pairs: two entries pass, while none, one or three are turned away.
    if(update.length() < 2 || update.length() % 2 == 1)
        return {};

    const QString &name = update[0];
    const QString &text = update[1];

    // A name or value the catalogue refuses changes nothing: storing a zero in place
    // of a value that does not read, or a size beyond its range, would change the
    // setting to something nobody asked for.
    const QString refusal = LMCSettingUpdate::refusal(name, text);
    if(!refusal.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Unable to apply the setting %1: %2").arg(name, refusal);
        return {};
    }

    for(const Setting &s : settings()) {
        if(name != QLatin1String(s.property))
            continue;
        std::visit(
            [this, &text](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr(std::is_same_v<T, bool>) {
                    this->*member = text.trimmed().toInt() == 1;
                } else if constexpr(std::is_same_v<T, int>) {
                    this->*member = text.trimmed().toInt();
                } else if constexpr(std::is_same_v<T, QString>) {
                    this->*member = text;
                } else if constexpr(std::is_same_v<T, QStringList>) {
                    this->*member = text.split(listSeparator);
                } else {
                    // refusal() has already made sure that there are exactly two numbers, so both
                    // indexes exist.
                    const QStringList parts = text.split(QLatin1Char(','));
                    this->*member = T(parts[0].trimmed().toDouble(), parts[1].trimmed().toDouble());
                }
            },
            s.member);

        // also when unchanged: the value is stored either way
        Q_EMIT(this->*s.changed)();
        if(name == QLatin1String("interfaceLanguage"))
            return {name};
        return {};
    }
    // Not reached for a name that refusal() let through, as it searches the same catalogue.
    return {};
}
