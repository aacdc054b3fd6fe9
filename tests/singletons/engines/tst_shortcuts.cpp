/*
 * Tests the shortcut store LMCShortcuts against a real SQLite file: what it reads, how it groups
 * and cycles commands, its saves and resets, and its read-only fallbacks. The store works through
 * the connection named shortcuts, while the tests read and alter the same file through a second
 * one named inspect, so a check on rows does not rest on what the store has in memory. Both
 * connections are registered once, and init puts a fresh template file under them before each
 * test. The store reads the table when it is constructed, so rows and permissions it should see
 * then have to be prepared first.
 */
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "singletons/engines/lmc_shortcuts.h"
#include "../../helpers/lmc_testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>

// Pulls the statically linked QML plugin into the test binary, so that the import of Lumento in
// createdByQml can be resolved.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

namespace {

// A store whose cycle clock the test sets.
class ClockedShortcuts : public LMCShortcuts {
public:
    // Whole seconds. The cycling test takes this as its base and adds offsets to it.
    qint64 now = 1'700'000'000;

protected:
    // The store asks here for the time when it cycles, so a test can let 4900 seconds pass, or
    // step backwards, without waiting.
    qint64 currentSecsSinceEpoch() const override { return now; }
};

// Anchored at the start only, so the driver's own wording may vary. It is handed to ignoreMessage,
// which fails the test when no matching message arrives, so each use also asserts that the error
// was logged.
const QRegularExpression sqlError(QStringLiteral("^SQL error:"));

// sl({}) gives an empty list, which the internal saves use for a command that is to lose all its
// combinations.
QStringList sl(std::initializer_list<const char *> l) {
    QStringList r;
    for(const char *s : l)
        r << QString::fromUtf8(s);
    return r;
}

// A list of lists for QML-shaped arguments; a braced list of a single
// QVariantList would otherwise be taken for a copy of it.
QVariantList items(std::initializer_list<QVariantList> l) {
    QVariantList r;
    // The explicit QVariant keeps the inner list as one element; appending the list itself would
    // add its elements one by one.
    for(const QVariantList &e : l)
        r.append(QVariant(e));
    return r;
}

// [commands, cycle, cycletimeout, simultaneous] as the store hands it out
QVariantList entry(const QStringList &cmds, int cycle, int timeout, int simul) {
    return {cmds, cycle, timeout, simul};
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which runs once, init, which
// runs before each test and each data row, and the _data slots, which supply the rows. The helpers
// stand above the slots section so that they are not run as tests.
class TestShortcuts : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_dbPath;

    // a second connection on the same file: what is really stored
    QSqlDatabase inspect() { return QSqlDatabase::database(QStringLiteral("inspect")); }

    // Gives each row as combo|commands|cycle|cycletimeout|simultaneous, for instance
    // Ctrl+O|__open|1|0|0, sorted so that expected lists can be written out whatever the order of
    // insertion. A failed query comes back as one odd row, since an empty list would look like an
    // empty table.
    QStringList storedRows() {
        QStringList rows;
        QSqlQuery q(inspect());
        if(!q.exec(QStringLiteral("SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts ORDER BY combo")))
            return {QStringLiteral("<query failed: ") + q.lastError().text() + QStringLiteral(">")};
        while(q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toString()}
                        .join(QLatin1Char('|'));
        return rows;
    }

    bool execInspect(const QString &sql) {
        QSqlQuery q(inspect());
        if(!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }

    // Goes past the store, so a test can plant rows just as it wants them read. The insert names
    // no columns and therefore depends on the column order of the table; bound values let quotes
    // through without escaping.
    bool insertRaw(const QString &combo, const QString &cmds, int cycle, int timeout, int simul) {
        QSqlQuery q(inspect());
        q.prepare(QStringLiteral("INSERT INTO shortcuts VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(combo);
        q.addBindValue(cmds);
        q.addBindValue(cycle);
        q.addBindValue(timeout);
        q.addBindValue(simul);
        return q.exec();
    }

    // Adds up the combinations, the first element of each group. Combinations with the same
    // commands share a group, so this is not the number of groups.
    static int comboCount(LMCShortcuts &s) {
        int n = 0;
        for(const QVariant &g : s.getAllCurrentShortcuts())
            n += g.toList().value(0).toStringList().size();
        return n;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Has to be set before the path is asked for on the next line, so that the database lies
        // in the temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + QStringLiteral("/LumentoData")).toUtf8());
        m_dbPath = LMCConfigFiles::get().shortcutsDbFile();
        // Only registered here; init gives both connections their file. The store finds its
        // connection by the name shortcuts.
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts"));
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    }

    // every test starts from a fresh copy of the template, as start-up makes it
    void init() {
        // The false keeps database() from opening the connection, which it does by default. Both
        // connections let go of the old file before it is removed.
        QSqlDatabase::database(QStringLiteral("shortcuts"), false).close();
        inspect().close();
        QFile::remove(m_dbPath);
        // QFile::copy does not overwrite, hence the removal just above.
        QVERIFY(QFile::copy(QStringLiteral(":/shortcuts.db"), m_dbPath));
        // A file copied out of the Qt resources is write-protected, and the store would then go
        // into its read-only mode.
        QVERIFY(QFile::setPermissions(m_dbPath, QFile::ReadOwner | QFile::WriteOwner));
        // The name counts from the next opening, which is left to the store, whereas inspect is
        // opened right here.
        QSqlDatabase::database(QStringLiteral("shortcuts"), false).setDatabaseName(m_dbPath);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("inspect"), false);
        db.setDatabaseName(m_dbPath);
        QVERIFY(db.open());
    }

    void defaultBindings_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QVariantList>("expected");
        // An unbound combination is answered with an empty list, not with an entry that has an
        // empty command list.
        const QVariantList none;
        QTest::newRow("Ctrl+O") << "Ctrl+O" << entry({"__open"}, 1, 0, 0);
        QTest::newRow("gesture") << "Right Button+SES" << entry({"__close"}, 1, 0, 0);
        // The plus sign both joins the parts of a combination and can be a key itself, so the name
        // has to be matched as a whole.
        QTest::newRow("plus key") << "Keypad++" << entry({"__zoomIn"}, 1, 0, 0);
        QTest::newRow("wheel") << "Ctrl+Wheel Down" << entry({"__zoomOut"}, 1, 0, 0);
        QTest::newRow("U+00D0") << QString::fromUtf8("Ctrl+Alt+Shift+Ð") << entry({"__logging"}, 1, 0, 0);
        QTest::newRow("double quote") << "Shift+\"" << entry({"__setRating2"}, 1, 0, 0);
        QTest::newRow("case-sensitive") << "ctrl+o" << none;
        QTest::newRow("unbound") << "Ctrl+Alt+X" << none;
    }
    void defaultBindings() {
        QFETCH(QString, combo);
        QFETCH(QVariantList, expected);
        LMCShortcuts s;
        QCOMPARE(s.getCommandsForShortcut(combo), expected);
    }

    void defaultTemplateAsAWhole() {
        LMCShortcuts s;
        QVERIFY(!s.isReadOnly());
        // Other tests build on this number: 88 after one added combination, 86 after one deleted
        // row. They change together with the template.
        QCOMPARE(comboCount(s), 87);
        QCOMPARE(s.getAllCurrentShortcuts().size(), 56);
        // the command index keeps the template's row order
        QCOMPARE(s.getShortcutsForCommand("__open"), QVariantList({"Esc", "O", "Ctrl+O", "Right Button+WE"}));
        QCOMPARE(s.getShortcutsForCommand("__zoomIn"),
                 QVariantList({"+", "=", "Keypad++", "Ctrl++", "Ctrl+=", "Ctrl+Wheel Up", "Wheel Up"}));
        QCOMPARE(s.getShortcutsForCommand("__nothing"), QVariantList());
        QCOMPARE(s.getNumberInternalCommandsForShortcut("Ctrl+O"), 1);
        QCOMPARE(s.getNumberExternalCommandsForShortcut("Ctrl+O"), 0);
        QCOMPARE(s.getNumberInternalCommandsForShortcut("Ctrl+Alt+X"), 0);
        QCOMPARE(s.getNumberExternalCommandsForShortcut("Ctrl+Alt+X"), 0);
    }

    // Plants rows that reading changes next to rows it leaves alone. Del becomes Delete, and a row
    // with cycle, timeout and simultaneous all 0 gets timeout 1. A cycle value of 2 and an empty
    // command text come through as stored.
    void readNormalises() {
        QVERIFY(execInspect("DELETE FROM shortcuts"));
        QVERIFY(insertRaw("Del", "__a", 1, 0, 0));
        QVERIFY(insertRaw("Delete", "__b", 1, 0, 0));
        // The text :://:: joins the commands of a combination in one column, so this row holds two
        // commands.
        QVERIFY(insertRaw("AllAtOnce", "__c:://::__d", 0, 0, 0));
        QVERIFY(insertRaw("Simultaneous", "__c", 0, 7, 1));
        QVERIFY(insertRaw("OddCycle", "__c", 2, 3, 0));
        QVERIFY(insertRaw("Empty", "", 1, 0, 0));

        LMCShortcuts s;
        QCOMPARE(s.getCommandsForShortcut("Del"), QVariantList());
        QCOMPARE(s.getCommandsForShortcut("Delete"), entry({"__b"}, 1, 0, 0));
        // Both rows enter the command index under the name Delete, while the entry of Delete holds
        // only __b. So __a leads to Delete, but Delete does not lead back to __a.
        QCOMPARE(s.getShortcutsForCommand("__a"), QVariantList({"Delete"}));
        QCOMPARE(s.getShortcutsForCommand("__b"), QVariantList({"Delete"}));
        QCOMPARE(s.getCommandsForShortcut("AllAtOnce"), entry({"__c", "__d"}, 0, 1, 0));
        QCOMPARE(s.getCommandsForShortcut("Simultaneous"), entry({"__c"}, 0, 7, 1));
        QCOMPARE(s.getCommandsForShortcut("OddCycle"), entry({"__c"}, 2, 3, 0));
        QCOMPARE(s.getCommandsForShortcut("Empty"), entry({""}, 1, 0, 0));
        // An empty command text still counts as one command, and as an external one; the internal
        // names used here begin with two underscores.
        QCOMPARE(s.getNumberExternalCommandsForShortcut("Empty"), 1);
        QCOMPARE(s.getNumberInternalCommandsForShortcut("Empty"), 0);

        // the next save leaves one row "Delete"
        s.saveDuplicateShortcutsCommandOrder({});
        // The rows are joined because contains() on a string list compares whole elements. With
        // the bar, Del| does not match the row of Delete.
        QVERIFY(!storedRows().join(QLatin1Char('\n')).contains("Del|"));
        QVERIFY(storedRows().contains("Delete|__b|1|0|0"));
    }

    void grouping() {
        LMCShortcuts s;
        // Each group is [combinations, commands, cycle, cycletimeout, simultaneous]. B and A are
        // given in this order and come back sorted.
        s.saveAllCurrentShortcuts(items({QVariantList{sl({"B", "A"}), sl({"__next", "__zoomIn"}), 0, 3, 1},
                                        QVariantList{sl({"C"}), sl({"__zoomIn", "__next"}), 1, 0, 0}}));
        // A and B share a group (taking A's mode once B's row differs); C, in the other order, does not
        s.saveDuplicateShortcutsCommandOrder(items({QVariantList{"B", sl({"__next", "__zoomIn"}), 1, 0}}));
        const QVariantList groups = s.getAllCurrentShortcuts();
        QCOMPARE(groups.size(), 2);
        // B's own row now says 1/0/0, yet it stays with A: the commands and their order decide the
        // group, the mode does not.
        QCOMPARE(groups.at(0).toList(), QVariantList({sl({"A", "B"}), sl({"__next", "__zoomIn"}), 0, 3, 1}));
        QCOMPARE(groups.at(1).toList(), QVariantList({sl({"C"}), sl({"__zoomIn", "__next"}), 1, 0, 0}));
    }

    void cycling_data() {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<int>>("expected");
        // With timeout 0 a pause does not restart the cycle: 99 seconds lie between the second and
        // third call, and the index still goes from 1 to 2. After 2, the last of three commands,
        // it wraps to 0.
        QTest::newRow("no timeout") << 0 << QList<qint64>{0, 1, 100, 5000, 5001} << QList<int>{0, 1, 2, 0, 1};
        // The timeout counts from the previous call, not from the start of the cycle: at offset 8
        // only 4 seconds have passed since the last call, so the index goes on to 2.
        QTest::newRow("timeout 5") << 5 << QList<qint64>{0, 4, 8, 13, 14} << QList<int>{0, 1, 2, 0, 1};
        QTest::newRow("timeout 1, same second") << 1 << QList<qint64>{0, 0, 0, 1} << QList<int>{0, 1, 2, 0};
        // Going on from 1 would give 2 at offset 90. A time before the stored one starts again at
        // 0 instead, and offset 91 continues from there.
        QTest::newRow("clock set back") << 5 << QList<qint64>{100, 101, 90, 91} << QList<int>{0, 1, 0, 1};
    }
    void cycling() {
        QFETCH(int, timeout);
        QFETCH(QList<qint64>, times);
        QFETCH(QList<int>, expected);
        // A new store for each data row, so that C begins without a remembered position.
        ClockedShortcuts s;
        const qint64 base = s.now;
        QList<int> got;
        for(qint64 t : times) {
            s.now = base + t;
            got << s.getNextCommandInCycle("C", timeout, 3);
        }
        QCOMPARE(got, expected);
    }

    void cycleStateEdges() {
        ClockedShortcuts s;
        // Four calls with four commands give 0 to 3 and leave index 3 behind, which is out of
        // range for the two commands asked for next.
        for(int i = 0; i < 4; ++i)
            s.getNextCommandInCycle("C", 0, 4);
        // stored index 3, now with two commands
        QCOMPARE(s.getNextCommandInCycle("C", 0, 2), 0);

        // the state survives a save, a read and a reset of the bindings
        s.saveInternalShortcutCombos(items({QVariantList{"__open", sl({"C"})}}));
        s.resetToDefault();
        // The last answer was 0, so 1 shows that the position was kept; a forgotten one would give
        // 0 again.
        QCOMPARE(s.getNextCommandInCycle("C", 0, 3), 1);

        // Without this reset the next answer would be 2.
        s.resetCommandCycle("C");
        QCOMPARE(s.getNextCommandInCycle("C", 0, 3), 0);

        // a combination without commands must not divide by zero
        QCOMPARE(s.getNextCommandInCycle("C", 0, 0), 0);
        // A negative count is answered with 0 as well, here for a combination that has not been
        // cycled before.
        QCOMPARE(s.getNextCommandInCycle("D", 0, -1), 0);
    }

    // The table before and after an internal save, its rows written out in full.
    void saveInternal_data() {
        // stored and expected use the form of storedRows; each pair is [command, its
        // combinations].
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QVariantList>("pairs");
        QTest::addColumn<QStringList>("expected");
        // An external command is one text whose three parts are divided by :/:/: and here are
        // /bin/viewer, %f and 0. It contains no bar, on which saveInternal splits the rows.
        const QString ext = QStringLiteral("/bin/viewer:/:/:%f:/:/:0");
        // The pairs name __a first, but A already has __b before __a and keeps it that way.
        QTest::newRow("stored order and mode kept") << QStringList{"A|__b:://::__a|0|4|1"}
                                                    << items({{"__a", sl({"A"})}, {"__b", sl({"A"})}}) << QStringList{"A|__b:://::__a|0|4|1"};
        // __a is already stored and stays in front; __c and __b are new and follow in the order of
        // the pairs, not of the alphabet.
        QTest::newRow("new commands follow in pair order")
            << QStringList{"A|__a|1|3|0"} << items({{"__c", sl({"A"})}, {"__a", sl({"A"})}, {"__b", sl({"A"})}})
            << QStringList{"A|__a:://::__c:://::__b|1|3|0"};
        QTest::newRow("new combination 1/0/0") << QStringList{} << items({{"__a", sl({"B", "A"})}})
                                               << QStringList{"A|__a|1|0|0", "B|__a|1|0|0"};
        // The pair gives __a to B only, so A loses it. A's row lives on with the external command
        // alone and its mode 0/5/1.
        QTest::newRow("external kept, also alone") << QStringList{"A|" + ext + ":://::__a|0|5|1", "B|__a:://::" + ext + "|1|2|0"}
                                                   << items({{"__a", sl({"B"})}})
                                                   << QStringList{"A|" + ext + "|0|5|1", "B|__a:://::" + ext + "|1|2|0"};
        // Only commands named in the pairs are moved: __a goes from B to C, while __other stays on
        // B and __imgurAnonym keeps its row.
        QTest::newRow("unlisted internal kept") << QStringList{"Ctrl+Shift+I|__imgurAnonym|1|0|0", "B|__a:://::__other|1|0|0"}
                                                << items({{"__a", sl({"C"})}})
                                                << QStringList{"B|__other|1|0|0", "C|__a|1|0|0", "Ctrl+Shift+I|__imgurAnonym|1|0|0"};
        // Naming __a with no combinations takes it away from A, and a row without commands is not
        // kept.
        QTest::newRow("left without command: gone") << QStringList{"A|__a|1|0|0"} << items({{"__a", sl({})}}) << QStringList{};
        QTest::newRow("empty combination dropped") << QStringList{} << items({{"__a", sl({"", "A"})}}) << QStringList{"A|__a|1|0|0"};
        QTest::newRow("held twice, stored once") << QStringList{} << items({{"__a", sl({"A", "A"})}}) << QStringList{"A|__a|1|0|0"};
        QTest::newRow("apostrophe") << QStringList{} << items({{"__a", sl({"'", "Ctrl+'"})}}) << QStringList{"'|__a|1|0|0", "Ctrl+'|__a|1|0|0"};
        // Unlike a command with an empty list, an empty list of pairs names no command and so
        // takes none away.
        QTest::newRow("no pairs: nothing changes") << QStringList{"A|__a|1|0|0", "B|" + ext + "|1|0|0"} << QVariantList{}
                                                   << QStringList{"A|__a|1|0|0", "B|" + ext + "|1|0|0"};
        // The external command is neither given to B nor taken from A, although the pair lists B
        // alone.
        QTest::newRow("external name in a pair ignored") << QStringList{"A|" + ext + "|1|0|0"} << items({{ext, sl({"B"})}})
                                                         << QStringList{"A|" + ext + "|1|0|0"};
    }
    void saveInternal() {
        QFETCH(QStringList, stored);
        QFETCH(QVariantList, pairs);
        QFETCH(QStringList, expected);
        // Clears the template's rows, so that expected can state the whole table.
        QVERIFY(execInspect("DELETE FROM shortcuts"));
        for(const QString &row : stored) {
            const QStringList f = row.split(QLatin1Char('|'));
            QVERIFY(insertRaw(f[0], f[1], f[2].toInt(), f[3].toInt(), f[4].toInt()));
        }
        LMCShortcuts s;
        QVERIFY(s.saveInternalShortcutCombos(pairs));
        QCOMPARE(storedRows(), expected);
        // memory is what the table now says
        LMCShortcuts again;
        QCOMPARE(s.getAllCurrentShortcuts(), again.getAllCurrentShortcuts());
    }

    // the default table through a save that rebinds one command: the rest as it was
    void saveInternalOverDefaults() {
        LMCShortcuts s;
        const QStringList before = storedRows();
        QVERIFY(s.saveInternalShortcutCombos(items({{"__next", sl({"Ctrl+O", "New"})}, {"__open", sl({"Ctrl+O"})}})));
        // __open was already on Ctrl+O and keeps its first place, although __next comes first in
        // the pairs.
        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), entry({"__open", "__next"}, 1, 0, 0));
        QCOMPARE(s.getShortcutsForCommand("__next"), QVariantList({"Ctrl+O", "New"}));
        QCOMPARE(s.getShortcutsForCommand("__open"), QVariantList({"Ctrl+O"}));
        QCOMPARE(s.getCommandsForShortcut("Ctrl+Shift+I"), entry({"__imgurAnonym"}, 1, 0, 0));
        // __next lost Right, Space and its gesture, __open three of its four; New came
        QCOMPARE(storedRows().size(), before.size() - 6 + 1);
    }

    void saveExternal() {
        // The middle part is empty here, so two dividers follow each other directly.
        QVERIFY(insertRaw("X", "/bin/old:/:/::/:/:0", 1, 0, 0));
        LMCShortcuts s;
        // The list stands for all external commands: X is not in it and loses its row. Internal
        // commands stay, so on Ctrl+O the new command is added behind __open.
        s.saveExternalShortcutCombos(items({QVariantList{sl({"Ctrl+O", "New"}), "/usr/bin/editor", "--open %f", 1}}));

        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), entry({"__open", "/usr/bin/editor:/:/:--open %f:/:/:1"}, 1, 0, 0));
        QCOMPARE(s.getCommandsForShortcut("New"), entry({"/usr/bin/editor:/:/:--open %f:/:/:1"}, 1, 0, 0));
        QCOMPARE(s.getCommandsForShortcut("X"), QVariantList());
        QCOMPARE(comboCount(s), 88);
        const QStringList rows = storedRows();
        // Of the two combinations given, Ctrl+O had a row already and New did not: 87 + 1, with X
        // gone again.
        QCOMPARE(rows.size(), 88);
        QVERIFY(rows.contains("New|/usr/bin/editor:/:/:--open %f:/:/:1|1|0|0"));
        QVERIFY(rows.contains("Esc|__open|1|0|0"));
    }

    // a command not in three parts is rewritten only when its entry comes without it
    void saveExternalKeepsRawCommand() {
        QVERIFY(insertRaw("X", "/bin/raw --flag", 1, 0, 0));
        QVERIFY(insertRaw("Y", "/bin/other", 1, 0, 0));
        LMCShortcuts s;
        // The fifth element carries the raw text of a command. For X and Z it is filled in and
        // stored unchanged; for Y it is empty, so the text is put together anew from the three
        // parts, giving /bin/other:/:/::/:/:0.
        QVERIFY(s.saveExternalShortcutCombos(items({QVariantList{sl({"X", "Z"}), "/bin/raw --flag", "", 0, "/bin/raw --flag"},
                                                   QVariantList{sl({"Y"}), "/bin/other", "", 0, ""}})));
        QCOMPARE(s.getCommandsForShortcut("X"), entry({"/bin/raw --flag"}, 1, 0, 0));
        QCOMPARE(s.getCommandsForShortcut("Z"), entry({"/bin/raw --flag"}, 1, 0, 0));
        QCOMPARE(s.getCommandsForShortcut("Y"), entry({"/bin/other:/:/::/:/:0"}, 1, 0, 0));
    }

    void saveOrderAndMode() {
        LMCShortcuts s;
        // Entries are [combination, commands, cycle, cycletimeout]. The fifth column is derived:
        // cycle 0 is stored with simultaneous 1, cycle 1 with 0. New has no row yet and gets one.
        s.saveDuplicateShortcutsCommandOrder(items({QVariantList{"Ctrl+O", sl({"__next", "__open"}), 0, 4},
                                                   QVariantList{"New", sl({"__prev", "__next"}), 1, 2}}));
        const QStringList rows = storedRows();
        QCOMPARE(rows.size(), 88);
        QVERIFY(rows.contains("Ctrl+O|__next:://::__open|0|4|1"));
        QVERIFY(rows.contains("New|__prev:://::__next|1|2|0"));
        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), entry({"__next", "__open"}, 0, 4, 1));
    }

    void saveAll() {
        LMCShortcuts s;
        // Replaces the whole table: of the 87 default rows none is left, and each combination of a
        // group gets a row of its own.
        s.saveAllCurrentShortcuts(items({QVariantList{sl({"A", "Del"}), sl({"__x", "__y"}), 0, 0, 0},
                                        QVariantList{sl({"B"}), sl({"/bin/tool:/:/:%d:/:/:0"}), 1, 2, 0}}));
        QCOMPARE(storedRows(), QStringList({"A|__x:://::__y|0|0|0", "B|/bin/tool:/:/:%d:/:/:0|1|2|0", "Del|__x:://::__y|0|0|0"}));
        // memory is what was saved, not a re-read: no "Delete", timeout stays 0
        QCOMPARE(s.getCommandsForShortcut("Del"), entry({"__x", "__y"}, 0, 0, 0));
        QCOMPARE(s.getShortcutsForCommand("__y"), QVariantList({"A", "Del"}));
        QCOMPARE(s.getShortcutsForCommand("__open"), QVariantList());

        // what a later start reads back
        LMCShortcuts again;
        // Reading applies the rules of readNormalises: Del turns into Delete, and mode 0/0/0 into
        // 0/1/0.
        QCOMPARE(again.getCommandsForShortcut("Delete"), entry({"__x", "__y"}, 0, 1, 0));
        QCOMPARE(again.getCommandsForShortcut("B"), entry({"/bin/tool:/:/:%d:/:/:0"}, 1, 2, 0));
    }

    // A save that fails half-way must leave table and memory as they were.
    void failedSaveChangesNothing_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("form");
        // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction
        // open. The row of Aaa written before it disappears only if the store rolls back.
        const QString onInsert("CREATE TRIGGER boom BEFORE INSERT ON shortcuts WHEN NEW.combo = 'Boom' BEGIN SELECT RAISE(ABORT, 'boom'); END");
        const QString onDelete("CREATE TRIGGER boom BEFORE DELETE ON shortcuts BEGIN SELECT RAISE(ABORT, 'no delete'); END");
        const char *forms[] = {"internal", "external", "order", "all"};
        // The number is an index into the save array of the test, so the names here and the
        // functions there must keep the same order.
        for(int f = 0; f < 4; ++f) {
            QTest::addRow("%s, row fails", forms[f]) << onInsert << f;
            QTest::addRow("%s, delete fails", forms[f]) << onDelete << f;
        }
        // With the table renamed, the store's statements fail because they name a table that does
        // not exist.
        QTest::addRow("table gone") << QString("ALTER TABLE shortcuts RENAME TO moved") << 0;
    }
    void failedSaveChangesNothing() {
        QFETCH(QString, trigger);
        QFETCH(int, form);

        LMCShortcuts s;
        const QStringList rowsBefore = storedRows();
        const QVariantList memoryBefore = s.getAllCurrentShortcuts();
        QVERIFY(execInspect(trigger));

        // "Aaa" sorts before "Boom": its row is written before the failing one.
        // Every save but the whole-table one answers whether it wrote.
        const std::function<bool()> save[] = {
            [&] { return s.saveInternalShortcutCombos(items({QVariantList{"__new", sl({"Aaa", "Boom"})}})); },
            [&] { return s.saveExternalShortcutCombos(items({QVariantList{sl({"Aaa", "Boom"}), "/bin/x", "%f", 0}})); },
            [&] { return s.saveDuplicateShortcutsCommandOrder(items({QVariantList{"Aaa", sl({"__a"}), 1, 0}, QVariantList{"Boom", sl({"__b"}), 1, 0}})); },
            [&] { s.saveAllCurrentShortcuts(items({QVariantList{sl({"Aaa", "Boom"}), sl({"__a"}), 1, 0, 0}})); return false; },
        };
        // The whole-table save has no result to pass on, and its function returns false even on
        // success, so false is what the repeated save gives for form 3.
        const bool answers = form != 3;
        QTest::ignoreMessage(QtWarningMsg, sqlError);
        QVERIFY(!save[form]());

        QCOMPARE(s.getAllCurrentShortcuts(), memoryBefore);
        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), entry({"__open"}, 1, 0, 0));
        // storedRows needs the table under its old name, so it is renamed back first. This row
        // created no trigger, hence the return before the DROP.
        if(trigger.startsWith("ALTER")) {
            QVERIFY(execInspect("ALTER TABLE moved RENAME TO shortcuts"));
            QCOMPARE(storedRows(), rowsBefore);
            return;
        }
        QCOMPARE(storedRows(), rowsBefore);

        // nothing was left open: the next save goes through
        QVERIFY(execInspect("DROP TRIGGER boom"));
        QCOMPARE(save[form](), answers);
        // Depending on the form, the command of Aaa is internal or external; the sum is 1 for each
        // of the four.
        QCOMPARE(s.getNumberInternalCommandsForShortcut("Aaa") + s.getNumberExternalCommandsForShortcut("Aaa"), 1);
        QVERIFY(storedRows().join('\n').contains("Aaa|"));
    }

    void resetToDefault() {
        LMCShortcuts s;
        // Cuts the table down to one foreign row, so the reset has both rows to bring back and one
        // to remove.
        s.saveAllCurrentShortcuts(items({QVariantList{sl({"A"}), sl({"__x"}), 1, 0, 0}}));
        QCOMPARE(storedRows().size(), 1);
        s.resetToDefault();
        QCOMPARE(storedRows().size(), 87);
        QVERIFY(storedRows().contains("Ctrl+O|__open|1|0|0"));
        QCOMPARE(comboCount(s), 87);
        QCOMPARE(s.getCommandsForShortcut("A"), QVariantList());
    }

    void failedResetChangesNothing_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("level");
        QTest::newRow("delete fails") << "CREATE TRIGGER boom BEFORE DELETE ON shortcuts BEGIN SELECT RAISE(ABORT, 'x'); END"
                                      << int(QtWarningMsg);
        // Ctrl+O is among the default rows, so this fails while they are being written. Whatever
        // was changed before that must be undone for A to remain the only row. It is logged as
        // critical, a failing delete as a warning.
        QTest::newRow("default row fails")
            << "CREATE TRIGGER boom BEFORE INSERT ON shortcuts WHEN NEW.combo = 'Ctrl+O' BEGIN SELECT RAISE(ABORT, 'x'); END"
            << int(QtCriticalMsg);
    }
    void failedResetChangesNothing() {
        QFETCH(QString, trigger);
        QFETCH(int, level);
        LMCShortcuts s;
        s.saveAllCurrentShortcuts(items({QVariantList{sl({"A"}), sl({"__x"}), 1, 0, 0}}));
        // Created only after the save, which itself has to delete the default rows.
        QVERIFY(execInspect(trigger));

        QTest::ignoreMessage(QtMsgType(level), sqlError);
        s.setDefault();

        QCOMPARE(storedRows(), QStringList({"A|__x|1|0|0"}));
        QCOMPARE(comboCount(s), 1);
        // no transaction (and no write lock) outlives the failure
        QVERIFY(execInspect("UPDATE config SET value = 'x'"));
        QVERIFY(execInspect("DROP TRIGGER boom"));
        s.setDefault();
        QCOMPARE(storedRows().size(), 87);
    }

    void closedDatabase() {
        LMCShortcuts s;
        s.closeDatabase();
        // The getters answer from memory and need no open connection.
        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), entry({"__open"}, 1, 0, 0));
        QTest::ignoreMessage(QtWarningMsg, sqlError);
        // An empty list asks for an empty table. With the connection closed this only logs an
        // error and memory keeps its 87 combinations; after reopening, the same call does empty
        // the table.
        s.saveAllCurrentShortcuts({});
        QCOMPARE(comboCount(s), 87);
        s.reopenDatabase();
        s.saveAllCurrentShortcuts({});
        QCOMPARE(storedRows(), QStringList());
    }

    void fileNotWritableIsReadOnly() {
        // Taken away before the store is built. The inspect connection was opened by init while
        // the file could still be written, so the DELETE below goes through.
        QVERIFY(QFile::setPermissions(m_dbPath, QFile::ReadOwner));
        LMCShortcuts s;
        QVERIFY(s.isReadOnly());
        QVERIFY(execInspect("DELETE FROM shortcuts WHERE combo = 'Esc'"));
        // In read-only mode this does nothing: Esc is not brought back, so 86 rows remain.
        s.setDefault();
        QCOMPARE(storedRows().size(), 86);
        // also where the file system would let us write (root): refused, nothing changes
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("read-only"));
        QVERIFY(!s.saveInternalShortcutCombos(items({{"__open", sl({"A"})}})));
        QCOMPARE(storedRows().size(), 86);
        // Esc is still listed, because memory was filled before the row was deleted.
        QCOMPARE(s.getShortcutsForCommand("__open"), QVariantList({"Esc", "O", "Ctrl+O", "Right Button+WE"}));
        QVERIFY(QFile::setPermissions(m_dbPath, QFile::ReadOwner | QFile::WriteOwner));
    }

    void readOnlyFallback() {
        // SQLite creates a missing file but not missing folders, so opening this path fails.
        QSqlDatabase::database(QStringLiteral("shortcuts"), false).setDatabaseName(m_tmp.path() + "/missing/folder/shortcuts.db");
        const QString copy = LMCConfigFiles::get().cacheDir() + "/defaultshortcuts.db";

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^ERROR opening database:"));
        QTest::ignoreMessage(QtCriticalMsg, "Will load read-only database of default shortcuts");
        LMCShortcuts s;
        QVERIFY(s.isReadOnly());
        QVERIFY(QFile::exists(copy));
        QCOMPARE(comboCount(s), 87);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("read-only"));
        // If carried out, this would take away the four combinations of __open; the count of 87
        // shows that it was not.
        QVERIFY(!s.saveInternalShortcutCombos(items({{"__open", sl({})}})));
        QCOMPARE(comboCount(s), 87);
        s.setDefault();
        QCOMPARE(comboCount(s), 87);

        // A connection of its own to the copy, to check that neither the refused save nor
        // setDefault changed it.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fallbackcheck");
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT COUNT(*) FROM shortcuts") && q.next());
        QCOMPARE(q.value(0).toInt(), 87);
        q.finish();
        db.close();
        // removeDatabase wants no handle to the connection left, so db is replaced by an empty one
        // first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("fallbackcheck");
    }

    // A file that could not be replaced at start and cannot be read: the defaults stand
    // in, read-only, and the notice says so; the file stays as it is.
    void unreadableFileFallsBackOnDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        // These 5700 bytes lack SQLite's header, so the file is no database to it. The empty file
        // of the next row counts as a database without tables, so there it is the missing table
        // that makes reading fail.
        QTest::newRow("garbage") << QByteArray("no database at all ").repeated(300);
        QTest::newRow("no table") << QByteArray();
    }
    void unreadableFileFallsBackOnDefaults() {
        QFETCH(QByteArray, bytes);
        inspect().close();
        {
            // The surrounding block closes the file, and thereby flushes it, before the store
            // opens it.
            QFile f(m_dbPath);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        // Has to listen before the store is built, because the notice comes during construction.
        QSignalSpy notices(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        QTest::ignoreMessage(QtWarningMsg, sqlError);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("cannot be read, using the default shortcuts"));
        LMCShortcuts s;
        QVERIFY(s.isReadOnly());
        QCOMPARE(s.getCommandsForShortcut("Q"), entry({"__quit"}, 1, 0, 0));
        QCOMPARE(comboCount(s), 87);
        QCOMPARE(notices.size(), 1);
        // The second argument of the signal is the message text, which must name the file that
        // could not be read, not the copy in use.
        QVERIFY2(notices[0][1].toString().contains(QDir::cleanPath(m_dbPath)), qPrintable(notices[0][1].toString()));
        QFile f(m_dbPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    void fallbackWithoutCopyHoldsNothing() {
        QSqlDatabase::database(QStringLiteral("shortcuts"), false).setDatabaseName(m_tmp.path() + "/missing/folder/shortcuts.db");
        const QString cache = LMCConfigFiles::get().cacheDir();
        // Without the cache folder the copy of the defaults cannot be written, so the fallback
        // fails after the database itself.
        QVERIFY(QDir(cache).removeRecursively());

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^ERROR opening database:"));
        QTest::ignoreMessage(QtCriticalMsg, "Will load read-only database of default shortcuts");
        QTest::ignoreMessage(QtCriticalMsg, "ERROR copying read-only default database!");
        LMCShortcuts s;
        // Made again before the checks, since a failing check leaves the function at once and
        // later tests need the folder.
        QVERIFY(QDir().mkpath(cache));
        QCOMPARE(s.getAllCurrentShortcuts(), QVariantList());
        QCOMPARE(s.getCommandsForShortcut("Ctrl+O"), QVariantList());
        QTest::ignoreMessage(QtWarningMsg, sqlError);
        s.saveAllCurrentShortcuts({});
    }

    void createdByQml() {
        QQmlEngine engine;
        QQmlComponent c(&engine);
        // QML uses the store by its type name, with no object created here, so the engine has to
        // provide it as a singleton. cmds receives a whole entry, whose first element is the
        // command list.
        c.setData("import QtQml\nimport Lumento\nQtObject { property var cmds: LMCShortcuts.getCommandsForShortcut('Ctrl+O') }",
                  QUrl());
        QScopedPointer<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("cmds").toList().value(0).toStringList(), QStringList({"__open"}));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
LUMENTO_TEST_GUILESS_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
