/*
 * Compares the shipped SQLite templates with the settings catalogue in the source tree and with
 * values written down in the tests. Each query goes through one chain: a helper asks for rows,
 * which opens the named template, copying it into the temporary folder on first use. Later queries
 * reuse that copy and its connection, so the tests share state but only read from it. The tests
 * that go through the settings tables take their expected counts from the catalogue, so a new
 * setting has to appear in both places.
 */
#include "../helpers/lmc_testmain.h"

#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// The database templates that ship as resources, read the way the program reads
// them: copied out of the resources and opened with SQLite.
class TestTemplates : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // The template's file name is also its connection name, which is how a second call finds the
    // open copy. If the copy fails, an invalid database is returned; the query on it then fails
    // and rows() logs the error.
    QSqlDatabase open(const QString &name) {
        if(QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        const QString path = m_tmp.path() + "/" + name;
        if(!QFile::copy(":/" + name, path))
            return {};
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
        return db;
    }

    // Returns every cell as text, row by row. A failed query gives an empty list plus a warning
    // with the SQL, so look in the log when a comparison finds nothing.
    QList<QStringList> rows(const QString &db, const QString &sql) {
        QList<QStringList> out;
        QSqlQuery q(open(db));
        if(!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return out;
        }
        while(q.next()) {
            QStringList r;
            for(int i = 0; i < q.record().count(); ++i)
                r << q.value(i).toString();
            out << r;
        }
        return out;
    }

    // First cell of the first row. The marker text keeps "no row came back" apart from a cell that
    // is empty.
    QString scalar(const QString &db, const QString &sql) {
        const QList<QStringList> r = rows(db, sql);
        return r.isEmpty() ? QString("<no row>") : r.first().first();
    }

    // SQLite keeps the CREATE TABLE statement as it was written, so the checks on this text depend
    // on its exact quotes, spaces and column order.
    QString schema(const QString &db, const QString &table) {
        return scalar(db, QString("SELECT sql FROM sqlite_master WHERE type='table' AND name='%1'").arg(table));
    }

    // the catalogue's rows as (table, type) pairs: what the templates are made from
    static QList<QPair<QString, QString>> catalogue() {
        QList<QPair<QString, QString>> out;
        QFile tsv(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../../resources/databases/settings.tsv"));
        if(!tsv.open(QIODevice::ReadOnly))
            return out;
        // The first line that is neither blank nor a # comment holds the column titles and is
        // dropped; comments may stand above it.
        bool header = true;
        for(const QString &line : QString::fromUtf8(tsv.readAll()).split(QLatin1Char('\n'))) {
            if(line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if(header) {
                header = false;
                continue;
            }
            const QStringList cells = line.split(QLatin1Char('\t'));
            // Columns 0 and 2 are the table and the type. A short line gives empty strings here,
            // which the key comparisons in the tests would show as an unexpected entry.
            out.append({cells.value(0), cells.value(2)});
        }
        return out;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // An unreadable catalogue comes back as an empty list. Checking the size here stops the
        // whole run, as no test function is run after initTestCase fails.
        QVERIFY(catalogue().size() > 250);
    }

    void settingsTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        // every row of the catalogue in its table
        QMap<QString, int> counts;
        for(const auto &[table, type] : catalogue())
            counts[table] += 1;
        // QMap keeps its keys sorted, so the expected names are in alphabetical order. A new or
        // misspelt table fails here, before any data row is added.
        QCOMPARE(counts.keys(), QStringList({"filedialog", "filetypes", "general", "imageview", "interface", "mainmenu", "mapview",
                                             "metadata", "slideshow", "thumbnails"}));
        for(auto it = counts.cbegin(); it != counts.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void settingsTables() {
        QFETCH(QString, table);
        QFETCH(int, count);
        QCOMPARE(scalar("defaultsettings.db", QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(), count);
        QVERIFY(schema("defaultsettings.db", table).contains("\"name\" TEXT UNIQUE, \"defaultvalue\" TEXT, \"datatype\" TEXT"));
        // The user database has the same tables without rows, and its column is called "value"
        // where the defaults have "defaultvalue".
        QCOMPARE(scalar("usersettings.db", QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(), 0);
        QVERIFY(schema("usersettings.db", table).contains("\"name\" TEXT UNIQUE, \"value\" TEXT, \"datatype\" TEXT"));
    }

    void settingsTypes() {
        // UNION ALL keeps duplicates, which the counting needs: a plain UNION would merge equal
        // types and count each one once. A new settings table has to be added to this query as
        // well.
        const QList<QStringList> byType = rows("defaultsettings.db",
            "SELECT datatype, COUNT(*) FROM (SELECT datatype FROM general UNION ALL SELECT datatype FROM interface"
            " UNION ALL SELECT datatype FROM imageview UNION ALL SELECT datatype FROM thumbnails UNION ALL SELECT datatype FROM mainmenu"
            " UNION ALL SELECT datatype FROM metadata UNION ALL SELECT datatype FROM filetypes UNION ALL SELECT datatype FROM filedialog"
            " UNION ALL SELECT datatype FROM slideshow UNION ALL SELECT datatype FROM mapview) GROUP BY datatype ORDER BY datatype");
        QMap<QString, int> counts;
        for(const auto &[table, type] : catalogue())
            counts[type] += 1;
        QCOMPARE(counts.keys(), QStringList({"bool", "int", "list", "point", "size", "string"}));
        // Built in the sorted order of the map, which matches ORDER BY for these lower-case names,
        // so the two lists can be compared whole.
        QList<QStringList> expected;
        for(auto it = counts.cbegin(); it != counts.cend(); ++it)
            expected.append({it.key(), QString::number(it.value())});
        QCOMPARE(byType, expected);
        QCOMPARE(scalar("usersettings.db", "SELECT COUNT(*) FROM sqlite_master WHERE type='table'").toInt(), 10);
    }

    void defaultRows_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::newRow("int") << "imageview" << "ZoomMax" << "500" << "int";
        QTest::newRow("bool true") << "interface" << "WindowDecoration" << "1" << "bool";
        QTest::newRow("bool false") << "filedialog" << "Devices" << "0" << "bool";
        // SQLite compares text with = case by case, so only the spelling with the small m finds
        // the row.
        QTest::newRow("small m") << "imageview" << "SiblingFilemaxLevelDown" << "2" << "int";
        QTest::newRow("string") << "metadata" << "FaceTagsBorderColor" << "#44ff0000" << "string";
        QTest::newRow("map service") << "metadata" << "GpsMap" << "openstreetmap.org" << "string";
        QTest::newRow("empty string") << "general" << "Version" << "" << "string";
        QTest::newRow("list") << "interface" << "StatusInfoList" << "counter:://::filename:://::zoom:://::rotation" << "list";
        // Items are joined with ":://::" and here each begins with "::" itself. "::0" and "::1"
        // therefore become "::0:://::::1", with four colons in a row before the 1.
        QTest::newRow("list with prefixes") << "imageview" << "ColorSpaceContextMenu" << "::0:://::::1:://::::2:://::::3:://::::4" << "list";
        QTest::newRow("list of one empty item") << "thumbnails" << "ExcludeFolders" << "" << "list";
        QTest::newRow("point") << "mapview" << "CurrentPosition" << "200,200" << "point";
        QTest::newRow("size") << "mainmenu" << "ElementSize" << "450,900" << "size";
    }
    void defaultRows() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, type);
        const QList<QStringList> r = rows("defaultsettings.db",
            QString("SELECT defaultvalue, datatype FROM \"%1\" WHERE name='%2'").arg(table, name));
        // Also guards the indexing below, since a failed QCOMPARE leaves the function.
        QCOMPARE(r.length(), 1);
        QCOMPARE(r[0][0], value);
        QCOMPARE(r[0][1], type);
    }

    void ranges() {
        // The total is fixed, so adding or removing a range means changing this number too.
        QCOMPARE(scalar("checksettings.db", "SELECT COUNT(*) FROM entries").toInt(), 47);
        // The columns are REAL, but a whole number such as 15.0 turns into the text "15" without
        // decimals.
        QCOMPARE(rows("checksettings.db", "SELECT minvalue, maxvalue FROM entries WHERE tablename='imageview' AND setting='Cache'"),
                 (QList<QStringList>{{"15", "5120"}}));
        QCOMPARE(rows("checksettings.db", "SELECT minvalue, maxvalue FROM entries WHERE tablename='interface' AND setting='DoubleClickThreshold'"),
                 (QList<QStringList>{{"0", "1000"}}));
        QVERIFY(schema("checksettings.db", "entries").contains("\"minvalue\" REAL, \"maxvalue\" REAL"));
        // sizes are on the slider's scale since the last migration, steps of 5 pixels above 50, not the old pixels
        QCOMPARE(rows("checksettings.db", "SELECT minvalue, maxvalue FROM entries WHERE tablename='thumbnails' AND setting='Size'"),
                 (QList<QStringList>{{"0", "150"}}));
    }

    void shortcuts() {
        // Sorting by rowid gives the order of insertion, which the checks on the first, fourth and
        // last row rely on.
        const QList<QStringList> all = rows("shortcuts.db", "SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts ORDER BY rowid");
        QCOMPARE(all.length(), 87);
        // 87 combos share 56 commands, so some commands have more than one combo.
        QCOMPARE(scalar("shortcuts.db", "SELECT COUNT(DISTINCT commands) FROM shortcuts").toInt(), 56);
        // From index 2 on, each row holds cycle, cycletimeout and simultaneous, and all the
        // defaults have the same three values.
        for(const QStringList &r : all)
            QCOMPARE(r.mid(2), (QStringList{"1", "0", "0"}));

        // template order: grouped by command, as listed
        QCOMPARE(all.first(), (QStringList{"Esc", "__open", "1", "0", "0"}));
        QCOMPARE(all[3][0], QString("Right Button+WE"));
        QCOMPARE(all.last(), (QStringList{"Shift+=", "__setRating0", "1", "0", "0"}));

        QStringList combos;
        for(const QStringList &r : all)
            combos << r[0];
        // Combos that are easily damaged on the way: a plus sign that is the key as well as the
        // separator, a double quote, and letters outside ASCII.
        for(const QString &c : {QString("Keypad++"), QString("Ctrl++"), QString("Shift+\""), QString::fromUtf8("Ctrl+Alt+Shift+Ð"),
                                QString::fromUtf8("Shift+§"), QString("Right Button+SES"), QString("Ctrl+Wheel Down")})
            QVERIFY2(combos.contains(c), qPrintable(c));

        // Comparing the whole list also fails if the table gains a second row.
        QCOMPARE(rows("shortcuts.db", "SELECT name, value FROM config"), (QList<QStringList>{{"version", ""}}));
        // UNIQUE means a combo can stand in one row only; several commands for it share that row's
        // commands column.
        QVERIFY(schema("shortcuts.db", "shortcuts").contains("\"combo\" TEXT UNIQUE"));
    }

    void emptyTemplates_data() {
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("location") << "location.db" << "location"
                                  << QStringList{"id", "folder", "filename", "latitude", "longitude", "lastmodified"};
        QTest::newRow("contextmenu") << "contextmenu.db" << "entries" << QStringList{"command", "arguments", "icon", "desc", "close"};
    }
    void emptyTemplates() {
        QFETCH(QString, db);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QCOMPARE(scalar(db, QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(), 0);
        QStringList got;
        for(const QStringList &r : rows(db, QString("PRAGMA table_info(\"%1\")").arg(table)))
            got << r[1];
        QCOMPARE(got, columns);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"
