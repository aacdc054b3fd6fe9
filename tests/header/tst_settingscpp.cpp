/*
 * Runs LMCSettingsCPP against a temporary copy of the bundled settings database. Tests write rows
 * over the "settings" connection, call readDB(), then compare getters and change signals. The
 * database and the settings object are shared by all tests and keep what earlier ones wrote. Qt
 * Test runs the slots in declaration order, so the check of built-in defaults has to stay ahead of
 * the tests that add rows.
 */
#include "lmc_settingscpp.h"
#include "../helpers/lmc_testmain.h"

#include <QMetaMethod>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsCPP : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // A failed QVERIFY2 marks the test as failed but returns only from this helper; the caller
    // carries on.
    static void exec(const QString &sql) {
        QSqlQuery q(QSqlDatabase::database("settings"));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    // A table name cannot be a bound parameter, so it is pasted into the text, while name and
    // value are bound. REPLACE overwrites an earlier row through the uniqueness of the name. The
    // datatype is always the filler 'x', so no expected value may depend on it.
    static void setRow(const QString &table, const QString &name, const QString &value) {
        QSqlQuery q(QSqlDatabase::database("settings"));
        q.prepare(QString("INSERT OR REPLACE INTO '%1' (name, value, datatype) VALUES (:n, :v, 'x')").arg(table));
        q.bindValue(":n", name);
        q.bindValue(":v", value);
        QVERIFY(q.exec());
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        const QString file = m_tmp.filePath("usersettings.db");
        QVERIFY(QFile::copy(":/usersettings.db", file));
        // Files copied out of Qt resources are read-only, and the tests need to write to this one.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "settings");
        db.setDatabaseName(file);
        QVERIFY(db.open());
    }

    void builtInDefaultsWithoutRows() {
        const LMCSettingsCPP &s = LMCSettingsCPP::get();
        QCOMPARE(s.getImageviewCache(), 512);
        QCOMPARE(s.getThumbnailsCache(), true);
        QCOMPARE(s.getInterfaceAccentColor(), QString("#222222"));
        QCOMPARE(s.getFiletypesVideoBackend(), (QStringList{"qt", "mpv"}));
        QCOMPARE(s.getGeneralExtensionsAllowUntrusted(), QStringList());
        // value(4) yields an empty string when the list is too short, so a missing entry fails the
        // comparison instead of asserting.
        QCOMPARE(s.getGeneralExtensionsEnabled().value(4), QString("Sendora"));
        QCOMPARE(s.getThumbnailsMaxNumberThreads(), 4);

        int changeSignals = 0;
        for(int i = s.metaObject()->methodOffset(); i < s.metaObject()->methodCount(); ++i)
            changeSignals += s.metaObject()->method(i).methodType() == QMetaMethod::Signal;
        QCOMPARE(changeSignals, 54);

        // Reading a database without matching rows changes nothing and therefore must not announce
        // anything.
        QSignalSpy any(&LMCSettingsCPP::get(), &LMCSettingsCPP::imageviewCacheChanged);
        LMCSettingsCPP::get().readDB();
        QCOMPARE(any.count(), 0);
    }

    void rowsOverride() {
        LMCSettingsCPP &s = LMCSettingsCPP::get();
        QSignalSpy imageCache(&s, &LMCSettingsCPP::imageviewCacheChanged);
        QSignalSpy thumbCache(&s, &LMCSettingsCPP::thumbnailsCacheChanged);
        QSignalSpy backend(&s, &LMCSettingsCPP::filetypesVideoBackendChanged);

        // Two tables use the same row name. The results 256 and false show that a setting is found
        // by table and name together.
        setRow("imageview", "Cache", "256");
        setRow("thumbnails", "Cache", "0");
        // Were case ignored, this row could turn the image cache into 1 instead of 256.
        setRow("imageview", "cache", "1"); // names are case-sensitive
        setRow("interface", "WindowMode", "0"); // not mirrored
        s.readDB();
        QCOMPARE(s.getImageviewCache(), 256);
        QCOMPARE(s.getThumbnailsCache(), false);
        QCOMPARE(imageCache.count(), 1);
        QCOMPARE(thumbCache.count(), 1);

        // Rereading unchanged rows must stay silent, so the count remains 1. The video backend has
        // no row yet and never signals.
        s.readDB();
        QCOMPARE(imageCache.count(), 1);
        QCOMPARE(backend.count(), 0);
    }

    void valueTexts_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        // Booleans and integers follow an integer reading of the text: "true" is not a number and
        // gives 0, hence false, while "2" is non-zero, hence true. "high" likewise becomes 0.
        QTest::newRow("bool word") << "metadata" << "AutoRotation" << "true" << QVariant(false);
        QTest::newRow("bool 2") << "imageview" << "FitInWindow" << "2" << QVariant(true);
        QTest::newRow("int text") << "filetypes" << "PDFQuality" << "high" << QVariant(0);
        // Empty text means an empty list, not a list holding one empty string. A trailing
        // separator, in contrast, does add an empty last element.
        QTest::newRow("list empty") << "filetypes" << "VideoBackend" << "" << QVariant(QStringList());
        QTest::newRow("list one") << "filetypes" << "VideoBackend" << "qt" << QVariant(QStringList{"qt"});
        QTest::newRow("list trailing") << "filetypes" << "VideoBackend" << "qt:://::" << QVariant(QStringList{"qt", ""});
        QTest::newRow("list two") << "filetypes" << "VideoBackend" << "qt:://::mpv" << QVariant(QStringList{"qt", "mpv"});
    }
    void valueTexts() {
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        setRow(table, row, text);
        LMCSettingsCPP &s = LMCSettingsCPP::get();
        s.readDB();
        // Chooses the getter by row name, and any name not listed falls through to the video
        // backend. A data row for another setting needs its own branch here.
        const QVariant got = row == "AutoRotation" ? QVariant(s.getMetadataAutoRotation())
                             : row == "FitInWindow" ? QVariant(s.getImageviewFitInWindow())
                             : row == "PDFQuality"  ? QVariant(s.getFiletypesPDFQuality())
                                                    : QVariant(s.getFiletypesVideoBackend());
        QCOMPARE(got, expected);
    }

    void failingTableDoesNotStopTheOthers() {
        exec("ALTER TABLE interface RENAME TO interface_gone");
        // Differs from the 256 stored earlier, so reading 128 proves that this pass got past the
        // broken table.
        setRow("imageview", "Cache", "128");
        // Has to be registered before readDB() logs the warning. The test also fails if the
        // warning never comes. The quotes around the table name are optional in the pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ERROR: Getting data for table \"?interface\"? failed:"));
        LMCSettingsCPP::get().readDB();
        QCOMPARE(LMCSettingsCPP::get().getImageviewCache(), 128);
        // Later tests call readDB() too and expect the table under its usual name.
        exec("ALTER TABLE interface_gone RENAME TO interface");
    }

    // A name is accepted only if it exactly equals an entry in the table list, and comes back in
    // double quotes with inner quotes doubled: we"ird becomes "we""ird". Anything else gives an
    // empty string, so the breakout rows are refused for not being tables.
    void tableNamesAreIdentifiers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("known") << "imageview" << "\"imageview\"";
        QTest::newRow("known, with a quote") << "we\"ird" << "\"we\"\"ird\"";
        QTest::newRow("unknown") << "nosuchtable" << "";
        QTest::newRow("other letter case") << "ImageView" << "";
        QTest::newRow("string literal breakout") << "imageview' UNION SELECT 1,2,3 --" << "";
        QTest::newRow("identifier breakout") << "imageview\" UNION SELECT 1,2,3 --" << "";
        QTest::newRow("empty") << "" << "";
    }
    void tableNamesAreIdentifiers() {
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        QSqlDatabase db = QSqlDatabase::database("settings");
        // The function runs once per data row on the same database, so creating the table and its
        // row must be repeatable. It also has to happen before db.tables() is read below.
        exec("CREATE TABLE IF NOT EXISTS \"we\"\"ird\" (name TEXT UNIQUE, value TEXT, datatype TEXT)");
        exec("INSERT OR REPLACE INTO \"we\"\"ird\" VALUES ('Row', 'here', 'string')");
        const QString got = LMCSettingsCPP::tableIdentifier(db.tables(), name);
        QCOMPARE(got, identifier);
        if(got.isEmpty())
            return;
        // the quoted name works in a statement
        QSqlQuery q(db);
        QVERIFY2(q.exec(QString("SELECT count(*) FROM %1").arg(got)), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
    }

    // This setter emits nothing, and a later readDB() without a row for it neither resets the
    // value nor signals.
    void forcedVariantIsUnannounced() {
        LMCSettingsCPP &s = LMCSettingsCPP::get();
        QSignalSpy spy(&s, &LMCSettingsCPP::generalInterfaceVariantChanged);
        s.setGeneralInterfaceVariant("integrated");
        s.readDB(); // no row: the forced value stays
        QCOMPARE(s.getGeneralInterfaceVariant(), QString("integrated"));
        QCOMPARE(spy.count(), 0);
    }

    void workerThreadsReadWhileTheGuiThreadRereads() {
        LMCSettingsCPP &s = LMCSettingsCPP::get();
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        // The thread only calls the getter and never touches the database, because a Qt SQL
        // connection belongs to the thread that opened it. The two accepted lists differ in length
        // and in every element, so a mixture of both would be counted as bad.
        QThread *reader = QThread::create([&]() {
            while(!stop) {
                const QStringList l = s.getFiletypesVideoBackend();
                if(!(l == QStringList{"a", "b"} || l == QStringList{"c", "d", "e"}))
                    bad++;
            }
        });
        // Stored and read before the thread starts; otherwise its first reads could see the list
        // left by an earlier test and count it as bad.
        setRow("filetypes", "VideoBackend", "a:://::b");
        s.readDB();
        reader->start();
        for(int i = 0; i < 200; ++i) {
            // Even rounds store three elements and odd rounds two. Starting from a, b, each of the
            // 200 rereads thus replaces the list.
            setRow("filetypes", "VideoBackend", i % 2 ? "a:://::b" : "c:://::d:://::e");
            s.readDB();
        }
        // The loop ends only on this flag, so it must be set before wait(). The comparison comes
        // after the join, since returning earlier would leave the thread using destroyed locals.
        stop = true;
        reader->wait();
        delete reader;
        QCOMPARE(bad.load(), 0);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestSettingsCPP)
#include "tst_settingscpp.moc"
