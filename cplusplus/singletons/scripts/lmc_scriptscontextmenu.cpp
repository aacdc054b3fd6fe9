/*
 * Keeps the custom menu entries in the database behind the connection "contextmenu" and builds
 * entries of the same shape from .desktop files. The constructor takes the connection, puts the
 * template in place and opens it, in that order; getEntries and setEntries then go through
 * openDatabase, so they also work after closeDatabase. detectSystemEntries leaves the database
 * alone: it runs file texts through parseDesktopEntry and storedProgram, adds icons and returns
 * the list, which is stored only when a caller hands it to setEntries.
 */
#include "lmc_scriptscontextmenu.h"

#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

// The escapes of a desktop file's values: \s, \n, \t, \r and \\.
QString unescapeValue(const QString &v) {
    QString out;
    out.reserve(v.size());
    for(int i = 0; i < v.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept.
        if(v.at(i) != QLatin1Char('\\') || i + 1 >= v.size()) {
            out += v.at(i);
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: two backslashes and
        // an "s" give a backslash and an "s", not a space. An unknown escape keeps both its
        // characters.
        const QChar n = v.at(++i);
        if(n == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if(n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if(n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if(n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if(n == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + QString(n);
    }
    return out;
}

// An Exec line's arguments: spaces separate them, double quotes group, and inside
// quotes a backslash keeps the next character. False for an unclosed quote.
bool splitExec(const QString &exec, QStringList &out) {
    QString cur;
    // inArg is kept apart from cur so that a quoted empty text still counts: foo "a b" "" gives
    // foo, a b and an empty argument.
    bool inArg = false, quoted = false;
    for(int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if(quoted) {
            if(c == QLatin1Char('\\') && i + 1 < exec.size())
                cur += exec.at(++i);
            else if(c == QLatin1Char('"'))
                quoted = false;
            else
                cur += c;
        } else if(c == QLatin1Char('"')) {
            quoted = true;
            inArg = true;
        } else if(c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            // inArg is already false at the second space of a run, so repeated spaces add no empty
            // arguments.
            if(inArg)
                out << cur;
            cur.clear();
            inArg = false;
        } else {
            cur += c;
            inArg = true;
        }
    }
    // out may hold the earlier arguments by now, so a caller must drop it on false.
    if(quoted)
        return false;
    if(inArg)
        out << cur;
    return true;
}

// Desktop field codes in our placeholders: every file or address code is the file
// ("%f"; our "%u" would be its bare name), "%%" a percent sign; the icon, name and
// location codes and the deprecated ones are dropped.
QString convertFieldCodes(const QString &arg) {
    // For example "--open=%U" becomes "--open=%f", "50%%" becomes "50%", and "%i" alone becomes an
    // empty text, which parseDesktopEntry leaves out.
    QString out;
    for(int i = 0; i < arg.size(); ++i) {
        if(arg.at(i) != QLatin1Char('%')) {
            out += arg.at(i);
            continue;
        }
        // A single percent sign at the end is dropped.
        if(i + 1 >= arg.size())
            break;
        const QChar n = arg.at(++i);
        if(n == QLatin1Char('f') || n == QLatin1Char('F') || n == QLatin1Char('u') || n == QLatin1Char('U'))
            out += QStringLiteral("%f");
        else if(n == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    return out;
}

} // namespace

LMCScriptsContextMenu::LMCScriptsContextMenu() {

    const QString path = LMCConfigFiles::get().contextMenuDbFile();

    // not opened yet: SQLite would create an empty file, and the template would
    // then never be copied
    m_db = QSqlDatabase::database(QStringLiteral("contextmenu"), false);
    // Without a registered connection m_db stays invalid: openDatabase then answers false,
    // getEntries gives an empty list and setEntries fails.
    if(!m_db.isValid()) {
        qWarning() << "LMCScriptsContextMenu: no database connection \"contextmenu\", no context menu entries will be available";
        return;
    }

    if(!QFileInfo::exists(path)) {
        // A file copied out of Qt's resources is read-only; without the owner's write permission
        // setEntries could not change it.
        if(QFile::copy(QStringLiteral(":/contextmenu.db"), path))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        else
            qWarning() << "LMCScriptsContextMenu: Unable to (re-)create default contextmenu database";
    }

    // A failure here is not final, as openDatabase tries again at the next call.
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
        // The columns are put into the exchange order, so the indexes follow the SELECT and not
        // the list. The QVariant around each entry keeps it nested: a bare QVariantList would be
        // appended as five separate values.
        out.append(QVariant(QVariantList{query.value(2).toString(), query.value(0).toString(), query.value(3).toString(),
                                         query.value(4).toString(), query.value(1).toString()}));
    }
    return out;
}

bool LMCScriptsContextMenu::setEntries(QVariantList entries) {

    qDebug() << "args: entries.length() =" << entries.length();

    if(!openDatabase()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        return false;
    }

    // a half-written list would lose entries the user never removed
    if(!m_db.transaction()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        return false;
    }

    QSqlQuery query(m_db);
    if(!query.exec(QStringLiteral("DELETE FROM entries"))) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << query.lastError().text();
        // The statement is released before the transaction ends, so that it is no longer active on
        // the connection.
        query.clear();
        m_db.rollback();
        return false;
    }

    for(const QVariant &entry : std::as_const(entries)) {
        // a text would convert to a list of its characters
        if(entry.typeId() != QMetaType::QVariantList && entry.typeId() != QMetaType::QStringList) {
            qWarning() << "LMCScriptsContextMenu: not an entry, skipped:" << entry;
            continue;
        }
        const QVariantList e = entry.toList();
        // a null text would be stored as NULL: an empty icon or argument list is ''
        const auto text = [&e](int i) {
            // value() gives an invalid variant past the end, so an entry of only three texts is
            // stored with '' for close and arguments.
            const QString t = e.value(i).toString();
            return t.isNull() ? QStringLiteral("") : t;
        };
        const QString icon = text(0);
        const QString command = text(1);
        const QString desc = text(2);
        const QString close = text(3);
        const QString arguments = text(4);
        // The old rows are deleted already, so a skipped entry is gone after the commit; an empty
        // list clears the table.
        if(command.isEmpty() || desc.isEmpty())
            continue;

        query.prepare(QStringLiteral("INSERT INTO entries (icon,command,arguments,desc,close) VALUES(:icn,:cmd,:arg,:dsc,:cls)"));
        query.bindValue(QStringLiteral(":icn"), icon);
        query.bindValue(QStringLiteral(":cmd"), command);
        query.bindValue(QStringLiteral(":arg"), arguments);
        query.bindValue(QStringLiteral(":dsc"), desc);
        query.bindValue(QStringLiteral(":cls"), close);
        // One failed insert also takes back the DELETE and the inserts before it.
        if(!query.exec()) {
            qWarning() << "LMCScriptsContextMenu: SQL error:" << query.lastError().text();
            query.clear();
            m_db.rollback();
            return false;
        }
    }
    query.clear();

    if(!m_db.commit()) {
        qWarning() << "LMCScriptsContextMenu: SQL error:" << m_db.lastError().text();
        m_db.rollback();
        return false;
    }

    // Emitted after the commit, so a listener that calls getEntries at once reads the new list.
    Q_EMIT customEntriesChanged();
    return true;
}

QStringList LMCScriptsContextMenu::parseDesktopEntry(const QString &text) {

    QHash<QString, QString> keys;
    bool inMain = false;
    for(const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if(line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if(line.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off, so the Name and Exec of an additional
            // action cannot stand in for the application's own.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Only the first "=" separates: "Exec=env A=1 app" has the key Exec and the value "env A=1
        // app". A line without one, or with nothing before it, is passed over.
        const int eq = line.indexOf(QLatin1Char('='));
        if(!inMain || eq <= 0)
            continue;
        // The first value of a key wins. A translated "Name[de]" is a key of its own, so the entry
        // takes the plain Name.
        const QString key = line.left(eq).trimmed();
        if(!keys.contains(key))
            keys.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
    }

    if(keys.value(QStringLiteral("Type")) != QLatin1String("Application") || keys.value(QStringLiteral("NoDisplay")) == QLatin1String("true") ||
       keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return {};
    const QString name = keys.value(QStringLiteral("Name"));
    QStringList exec;
    // Exec has two layers of escapes: unescapeValue has resolved the general ones, and splitExec
    // now handles those inside quotes.
    if(name.isEmpty() || !splitExec(keys.value(QStringLiteral("Exec")), exec) || exec.isEmpty() || exec.first().isEmpty())
        return {};

    QStringList args;
    for(int i = 1; i < exec.size(); ++i) {
        QString a = convertFieldCodes(exec.at(i));
        // the runner splits at spaces and keeps one after a backslash
        a.replace(QLatin1Char(' '), QStringLiteral("\\ "));
        if(!a.isEmpty())
            args << a;
    }
    return {name, exec.first(), args.join(QLatin1Char(' ')), keys.value(QStringLiteral("Icon"))};
}

QString LMCScriptsContextMenu::storedProgram(const QString &program) {
    // A bare name is kept as it is, but only if the search path finds it now.
    if(!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program).isEmpty() ? QString() : program;
    const QFileInfo info(program);
    // A relative path with a slash is refused, since its meaning would depend on the working
    // directory.
    if(!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return {};
    const QString found = QStandardPaths::findExecutable(info.fileName());
    // Canonical paths see through symbolic links. Another file of the same name found first on the
    // search path does not match, and the full path is kept.
    if(!found.isEmpty() && QFileInfo(found).canonicalFilePath() == info.canonicalFilePath())
        return info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

QVariantList LMCScriptsContextMenu::detectSystemEntries() {
    qDebug() << "";

    QVariantList out;
#ifndef Q_OS_WIN
    // a user's file hides the system's of the same id, also to hide it
    QSet<QString> seen;
    for(const QString &folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while(it.hasNext())
            files << it.next();
        // The iterator promises no order; sorting gives the same list on each run.
        files.sort();
        const QDir base(folder);
        for(const QString &path : std::as_const(files)) {
            // The id is the path below the folder with dashes: "kde/app.desktop" becomes
            // "kde-app.desktop".
            const QString id = base.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if(seen.contains(id))
                continue;
            // Marked before the file is read, so one that is hidden or unusable still blocks the
            // same id in later folders.
            seen.insert(id);
            QFile f(path);
            // a desktop file is a few kilobytes: anything far larger is not one
            if(f.size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly))
                continue;
            const QStringList e = parseDesktopEntry(QString::fromUtf8(f.readAll()));
            if(e.isEmpty())
                continue;
            const QString program = storedProgram(e.at(1));
            if(program.isEmpty())
                continue;
            QString icon;
            const QString iconName = e.at(3);
            if(QFileInfo(iconName).isAbsolute())
                icon = LMCScriptsImages::get().loadIconAndConvertToBase64(iconName);
            else if(!iconName.isEmpty()) {
                // A name the theme does not know leaves the icon empty, and the entry is listed
                // all the same.
                const QString themed = LMCScriptsImages::get().getIconPathFromTheme(iconName);
                if(!themed.isEmpty())
                    icon = LMCScriptsImages::get().loadIconAndConvertToBase64(themed);
            }
            // parseDesktopEntry's {name, program, arguments, icon} is rearranged here into the
            // order setEntries reads.
            out.append(QVariant(QVariantList{icon, program, e.at(0), QStringLiteral("0"), e.at(2)}));
        }
    }
#endif
    return out;
}

void LMCScriptsContextMenu::closeDatabase() {
    qDebug() << "";
    if(m_db.isValid())
        m_db.close();
}
