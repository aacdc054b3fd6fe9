/*
 * Checks how the custom context menu entries are saved to and read from an SQLite file, and how
 * installed applications are turned into such entries from their desktop files. The tests share
 * one service and one database, so entries outlive the test that saved them, and tests that need a
 * known list save it first. Qt Test runs the slots in the order they are declared, which matters
 * at the start: the environment is set, then the first read creates the file, and what follows
 * relies on it. A second connection to the same file reads the raw table and plants triggers that
 * make the service's writes fail.
 */
#include "singletons/scripts/lmc_scriptscontextmenu.h"
#include "singletons/scripts/lmc_scriptscontextmenuqml.h"

#include "../../helpers/lmc_testmain.h"
#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QJSEngine>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// an entry as QML hands it over: icon, command, desc, close, arguments
QVariant entry(const QString &icon, const QString &command, const QString &desc, const QString &close, const QString &args) {
    // Wrapped as one QVariant, so a list of entries is a list of lists; all five fields are texts,
    // close too, as "0" or "1".
    return QVariant(QVariantList{icon, command, desc, close, args});
}

} // namespace

// The service on the connection start-up registers, over a database file that the
// service makes itself from the shipped template in a temporary data folder.
class TestScriptsContextMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    LMCScriptsContextMenu &s() { return LMCScriptsContextMenu::get(); }

    // a connection of the test's own on the same file, to look at it and to spoil it
    QSqlDatabase side() {
        // Registered once and then fetched by name, since adding the same name again would replace
        // a connection that may be in use.
        if(!QSqlDatabase::contains("side"))
            QSqlDatabase::addDatabase("QSQLITE", "side").setDatabaseName(LMCConfigFiles::get().contextMenuDbFile());
        // database() opens the connection if needed. SQLite creates a missing file when opening,
        // so the service has to have made the database before this is first called.
        QSqlDatabase db = QSqlDatabase::database("side");
        return db;
    }
    bool exec(const QString &sql) {
        QSqlQuery q(side());
        if(!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }

    // Between them these cover a filled and an empty icon, empty arguments, both values of close
    // and quotes within the arguments, all of which have to survive saving and reading.
    const QVariantList m_three{entry("iVBOR", "/usr/bin/gimp", "Edit in GIMP", "0", "%f"),
                               entry("", "__rotateR", "Turn right", "0", ""),
                               entry("", "/usr/bin/true", "Done", "1", "--flag \"%d\"")};

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The environment comes before the first call into the program, so that the paths it works
        // out lead into the temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.filePath("data").toUtf8());
        // the applications found are those of the test's own folders
        qputenv("XDG_DATA_HOME", m_tmp.filePath("home").toUtf8());
        qputenv("XDG_DATA_DIRS", m_tmp.filePath("system").toUtf8());
        LMCStartupHandler::setupDatabaseConnections();
        // Registering the connections must not create the file yet; the next test watches that
        // happen on first use.
        QVERIFY(!QFileInfo::exists(LMCConfigFiles::get().contextMenuDbFile()));
    }

    // the first use makes the database from the template, writable by its owner
    void createdFromTemplate() {
        // Reading is enough to create the database, and a fresh one holds no entries. This comes
        // before side() is used, which would otherwise create an empty file itself.
        QCOMPARE(s().getEntries(), QVariantList());
        const QFileInfo info(LMCConfigFiles::get().contextMenuDbFile());
        QVERIFY(info.exists());
        // A copy can take over the permissions of a read-only template, and later saves would then
        // fail.
        QVERIFY(info.permissions() & QFileDevice::WriteOwner);

        QSqlQuery q(side());
        // cid is the column's position, so the names come in table order. That order differs from
        // the one in an entry, where icon is first and arguments last, so the service has to map
        // one to the other.
        QVERIFY(q.exec("SELECT name, type FROM pragma_table_info('entries') ORDER BY cid"));
        QStringList columns;
        while(q.next()) {
            QCOMPARE(q.value(1).toString(), QString("TEXT"));
            columns << q.value(0).toString();
        }
        QCOMPARE(columns, QStringList({"command", "arguments", "icon", "desc", "close"}));
    }

    void stored_data() {
        QTest::addColumn<QVariantList>("saved");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("order kept, arguments last") << m_three << m_three;
        // The first entry lacks a description and the third a command; the two left keep their
        // relative order.
        QTest::newRow("no description or no command: skipped")
            << QVariantList{entry("", "/usr/bin/a", "", "0", "x"), m_three[1], entry("", "", "No program", "0", ""), m_three[0]}
            << QVariantList{m_three[1], m_three[0]};
        QTest::newRow("not an entry: skipped") << QVariantList{QVariant("just text"), m_three[2]} << QVariantList{m_three[2]};
        QTest::newRow("empty list") << QVariantList{} << QVariantList{};
    }
    void stored() {
        QFETCH(QVariantList, saved);
        QFETCH(QVariantList, expected);
        QSignalSpy changed(&s(), &LMCScriptsContextMenu::customEntriesChanged);
        QVERIFY(s().setEntries(saved));
        // One signal for one save, whatever the number of entries, and also when some are skipped
        // or the list is empty.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s().getEntries(), expected);
    }

    // a statement that fails leaves the list as it was, and nobody is told of a change
    void failedWriteRollsBack_data() {
        QTest::addColumn<QString>("trigger");
        // The __rotateR entry is the middle one of m_three, so the refusal comes partway through
        // the save. ABORT undoes just the failing statement and keeps the transaction open, so
        // earlier changes go away only if the service rolls back.
        QTest::newRow("second insert refused")
            << "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.command = '__rotateR' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("delete refused") << "CREATE TRIGGER refuse BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }
    void failedWriteRollsBack() {
        QFETCH(QString, trigger);
        // Differs from m_three in length and order, so a partly or fully written new list would
        // show.
        const QVariantList before{m_three[2], m_three[0]};
        s().setEntries(before);
        // The trigger is stored in the database file, so it also acts on the service's connection.
        QVERIFY(exec(trigger));

        QSignalSpy changed(&s(), &LMCScriptsContextMenu::customEntriesChanged);
        QVERIFY(!s().setEntries(m_three));
        // Dropped before the remaining checks, because a failing check leaves the function and the
        // trigger would then disturb later tests. The drop needs the write lock too, so it fails
        // if the service still holds a write transaction open.
        QVERIFY(exec("DROP TRIGGER refuse"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s().getEntries(), before);

        // and nothing is left half open: the next save goes through
        s().setEntries(m_three);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s().getEntries(), m_three);
    }

    void reopensAfterClose() {
        s().setEntries(m_three);
        s().closeDatabase();
        // The false keeps database() from opening the connection, which would spoil the check.
        QVERIFY(!QSqlDatabase::database("contextmenu", false).isOpen());
        QCOMPARE(s().getEntries(), m_three);
        s().closeDatabase();
        // The first close is followed by a read and this one by a save, as either has to reopen
        // the database by itself.
        s().setEntries({m_three[1]});
        QCOMPARE(s().getEntries(), QVariantList{m_three[1]});
    }

    // entries as script arrays, the way the settings page saves them; a save is heard
    // once on the facade
    void facade() {
        LMCScriptsContextMenuQML facade;
        QSignalSpy spy(&facade, &LMCScriptsContextMenuQML::customEntriesChanged);
        QJSEngine engine;
        engine.globalObject().setProperty("menu", engine.newQObject(&facade));
        // newQObject() gives an object without a parent to the script engine, whose garbage
        // collector could then delete this one, which lives on the stack.
        QJSEngine::setObjectOwnership(&facade, QJSEngine::CppOwnership);
        // Reads the second entry's command and the first one's arguments, which gives "__next|%f"
        // if order and fields are kept.
        const QJSValue r = engine.evaluate("menu.setEntries([['', '/usr/bin/x', 'X', '1', '%f'], ['', '__next', 'Next', '0', '']]);"
                                           "menu.getEntries()[1][1] + '|' + menu.getEntries()[0][4]");
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
        QCOMPARE(r.toString(), QString("__next|%f"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(facade.detectSystemEntries(), s().detectSystemEntries());
    }

    // an entry without icon or arguments holds '' there, not NULL, from script and C++
    void emptyTextsAreStoredAsText() {
        LMCScriptsContextMenuQML facade;
        QJSEngine engine;
        engine.globalObject().setProperty("menu", engine.newQObject(&facade));
        QJSEngine::setObjectOwnership(&facade, QJSEngine::CppOwnership);
        const QJSValue r = engine.evaluate("menu.setEntries([['', '__next', 'Next', '0', '']])");
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
        // typeof() answers "null" for a NULL column, so an unset icon would read "null,text,text".
        // A failed query returns its error text, which then shows up in the comparison.
        const auto types = [this] {
            QSqlQuery q(side());
            if(!q.exec("SELECT typeof(icon) || ',' || typeof(arguments) || ',' || typeof(close) FROM entries"))
                return QStringList{q.lastError().text()};
            QStringList out;
            while(q.next())
                out << q.value(0).toString();
            return out;
        };
        QCOMPARE(types(), QStringList{"text,text,text"});
        // These are null QStrings, which Qt would bind as NULL. Comparing the entries afterwards
        // cannot reveal that, since a null and an empty QString are equal; the column types can.
        QVERIFY(s().setEntries({entry(QString(), "__next", "Next", QString(), QString())}));
        QCOMPARE(types(), QStringList{"text,text,text"});
        QCOMPARE(s().getEntries(), (QVariantList{entry("", "__next", "Next", "", "")}));
    }

    void desktopEntry_data() {
        QTest::addColumn<QString>("text");
        // In order: name, program, arguments, icon. An empty list means that the entry is refused.
        QTest::addColumn<QStringList>("parsed");
        const QString head = "[Desktop Entry]\nType=Application\nName=Viewer\nIcon=viewer\n";
        // %F, %u and %U each turn into %f, also inside --b=%u, while %i, %c and %k vanish along
        // with their spacing.
        QTest::newRow("file codes become %f, others go, %% is %")
            << head + "Exec=view --a %F --b=%u %U %i %c %k 100%%\n" << QStringList{"Viewer", "view", "--a %f --b=%f %f 100%", "viewer"};
        // The program is a field of its own and keeps its space as it is. In the arguments the
        // outer quotes go and a backslash marks each space inside them, so the title stays one
        // argument.
        QTest::newRow("quotes keep spaces, the runner's way")
            << head + "Exec=\"/opt/my app/run\" --title \"a \\\"b\\\" c\" %f\n" << QStringList{"Viewer", "/opt/my app/run", "--title a\\ \"b\"\\ c %f", "viewer"};
        // \s stands for a space and is resolved before the line is split, so "fast" becomes an
        // argument.
        QTest::newRow("value escapes") << head + "Exec=run\\sfast\n" << QStringList{"Viewer", "run", "fast", "viewer"};
        QTest::newRow("shell syntax stays text")
            << head + "Exec=touch a;rm $(b) | c\n" << QStringList{"Viewer", "touch", "a;rm $(b) | c", "viewer"};
        QTest::newRow("other groups ignored")
            << head + "Exec=one\n[Desktop Action x]\nExec=two\nName=Two\n" << QStringList{"Viewer", "one", "", "viewer"};
        QTest::newRow("NoDisplay") << head + "NoDisplay=true\nExec=view\n" << QStringList{};
        QTest::newRow("Hidden") << head + "Hidden=true\nExec=view\n" << QStringList{};
        QTest::newRow("a link, not an application") << "[Desktop Entry]\nType=Link\nName=Web\nExec=view\n" << QStringList{};
        QTest::newRow("no Exec") << head << QStringList{};
        QTest::newRow("unclosed quote") << head + "Exec=\"view %f\n" << QStringList{};
        QTest::newRow("no group") << "Type=Application\nName=X\nExec=view\n" << QStringList{};
    }
    void desktopEntry() {
        QFETCH(QString, text);
        QFETCH(QStringList, parsed);
        QCOMPARE(LMCScriptsContextMenu::parseDesktopEntry(text), parsed);
    }

    void storedProgram() {
        const QString touch = QStandardPaths::findExecutable("touch");
        QVERIFY(!touch.isEmpty());
        QDir().mkpath(m_tmp.filePath("bin"));
        // A second program of the same name in a folder that is not on the search path.
        const QString other = m_tmp.filePath("bin/touch");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);

        // A name found on the search path stays a bare name, and the full path to that same
        // program is shortened to it. Another existing program keeps its absolute path, tidied:
        // bin/../bin//touch becomes bin/touch. What does not exist, or is a relative path, gives
        // an empty text.
        QCOMPARE(LMCScriptsContextMenu::storedProgram("touch"), QString("touch"));
        QCOMPARE(LMCScriptsContextMenu::storedProgram(touch), QString("touch"));
        QCOMPARE(LMCScriptsContextMenu::storedProgram(m_tmp.filePath("bin/../bin//touch")), other);
        QCOMPARE(LMCScriptsContextMenu::storedProgram("no-such-program-here"), QString());
        QCOMPARE(LMCScriptsContextMenu::storedProgram(m_tmp.filePath("bin/nothing")), QString());
        QCOMPARE(LMCScriptsContextMenu::storedProgram("bin/touch"), QString());
    }

    // the user's folder first, a file there hiding the system's of the same id; only
    // applications whose program exists
    void detectedOnSystem() {
        // A failed QVERIFY in here leaves just the lambda, and the test goes on. The file is
        // closed when the lambda ends, so its text is on disk before the search.
        auto write = [&](const QString &path, const QString &text) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
        const QString app = "[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n";
        write(m_tmp.filePath("home/applications/mark.desktop"), app.arg("Mark it", "touch %F"));
        write(m_tmp.filePath("home/applications/hidden.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nExec=touch\nHidden=true\n");
        write(m_tmp.filePath("system/applications/hidden.desktop"), app.arg("Gone", "touch"));
        write(m_tmp.filePath("system/applications/sibling.desktop"), app.arg("Sibling", "touch %f") + "NoDisplay=true\n");
        write(m_tmp.filePath("system/applications/missing.desktop"), app.arg("Missing", "no-such-program-here %f"));
        write(m_tmp.filePath("system/applications/sub/deep.desktop"), app.arg("Deep", "true"));

        const QVariantList found = s().detectSystemEntries();
        // Two of the six files remain: NoDisplay drops Sibling, the absent program drops Missing,
        // and the user's hidden.desktop drops both files of that name. Mark it precedes Deep
        // because the user's folder is searched first, and Deep shows that subfolders are searched
        // too.
        QCOMPARE(found, (QVariantList{entry("", "touch", "Mark it", "0", "%f"), entry("", "true", "Deep", "0", "")}));
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestScriptsContextMenu)
#include "tst_scriptscontextmenu.moc"
