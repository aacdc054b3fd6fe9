/*
 * Checks the localization service from C++ and from QML, then drives it through a sequence of
 * language changes. initTestCase points the configuration at a temporary folder and builds
 * m_texts, a QML object whose bound text counts its own evaluations. The table tests look up names
 * and codes, storedLanguage reads the user's choice from a settings database, and
 * installingCatalogues checks that a C++ lookup and the bound text change together. The installed
 * language is shared by the whole process: storedLanguage expects "en", the state from which
 * installingCatalogues starts and to which it returns.
 */
#include "lmc_configfiles.h"
#include "singletons/scripts/lmc_scriptslocalization.h"
#include "../../helpers/lmc_testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Registers the statically linked QML plugin, without which "import Lumento" in the test component
// would not resolve.
Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// The catalogues compiled into the resources, the stored language in a real user
// database, and a QML engine whose bound texts must follow a language change.
class TestScriptsLocalization : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QQmlEngine m_engine;
    QObject *m_texts = nullptr;

    // Looked up anew on each call, so the result follows whatever translators are installed at
    // that moment.
    static QString sqliteError() { return QCoreApplication::translate("LMCStartup", "SQLite error"); }

    // Replaces the "settings" connection and its file with a fresh copy from the resources. A
    // failing QVERIFY leaves just this helper: the test is marked as failed, but the caller goes
    // on.
    static void useSettingsDatabase() {
        QSqlDatabase::removeDatabase("settings");
        const QString file = LMCConfigFiles::get().userSettingsDbFile();
        // QFile::copy refuses to overwrite, so a file left from before has to go first.
        QFile::remove(file);
        QVERIFY(QFile::copy(":/usersettings.db", file));
        // Files copied out of Qt resources are read-only; the INSERT in storedLanguage needs write
        // permission.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // The connection is set up but not opened here. QSqlDatabase::database("settings") opens
        // it when it is fetched.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "settings");
        db.setDatabaseName(file);
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // Set before this class first asks for LMCConfigFiles, since paths resolved on first use
        // would not follow a later change.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        LMCConfigFiles::get();

        // the evaluation counter lives in a plain JS object, so counting creates no dependency
        QQmlComponent c(&m_engine);
        // The text is a binding, so a rising counter proves that the engine evaluated it again,
        // even if the resulting string is the same. The functions are untyped, which is why the
        // C++ side passes and receives QVariant.
        c.setData("import QtQml; import Lumento\n"
                  "QtObject {\n"
                  "  property var box: ({ evaluations: 0 })\n"
                  "  property string text: { box.evaluations++; return qsTranslate(\"LMCStartup\", \"SQLite error\") }\n"
                  "  function evaluations() { return box.evaluations }\n"
                  "  function available() { return LMCScriptsLocalization.getAvailableTranslations() }\n"
                  "  function name(code) { return LMCScriptsLocalization.getNameForLocalizationCode(code) }\n"
                  "}",
                  QUrl());
        m_texts = c.create();
        QVERIFY2(m_texts, qPrintable(c.errorString()));
        // The caller owns what create() returns; the parent takes over that duty.
        m_texts->setParent(this);
    }

    // Lists are compared with their order. "en" belongs to the list although catalogueOfCode finds
    // no catalogue for it.
    void availableTranslations() {
        const QStringList expected = {"de_DE", "en", "es_ES", "fr_FR", "lt_LT", "nl_NL", "ru_RU", "uk_UA", "zh_CN"};
        QCOMPARE(LMCScriptsLocalization::get().getAvailableTranslations(), expected);
        QVariant fromQml;
        QVERIFY(QMetaObject::invokeMethod(m_texts, "available", Q_RETURN_ARG(QVariant, fromQml)));
        QCOMPARE(fromQml.toStringList(), expected);
    }

    // Case does not matter ("pt_br" gives the same name as "pt_BR"), and a code without a known
    // name comes back unchanged.
    void nativeNames_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("de_DE") << "de_DE" << "Deutsch";
        QTest::newRow("zh_CN") << "zh_CN" << QString::fromUtf8("简体中文");
        QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("Português (Brasil)");
        QTest::newRow("pt_br") << "pt_br" << QString::fromUtf8("Português (Brasil)");
        QTest::newRow("zh_TW") << "zh_TW" << QString::fromUtf8("繁體中文");
        QTest::newRow("ca_ES") << "ca_ES" << QString::fromUtf8("Català");
        QTest::newRow("es_CR") << "es_CR" << QString::fromUtf8("Español (Costa Rica)");
        QTest::newRow("ar") << "ar" << QString::fromUtf8("عربي,عربى");
        QTest::newRow("en") << "en" << "English";
        QTest::newRow("EN upper") << "EN" << "English";
        QTest::newRow("unknown country") << "xx_YY" << "xx_YY";
        QTest::newRow("unknown language") << "eo" << "eo";
        QTest::newRow("empty") << "" << "";
    }
    void nativeNames() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(LMCScriptsLocalization::get().getNameForLocalizationCode(code), name);
        QVariant fromQml;
        QVERIFY(QMetaObject::invokeMethod(m_texts, "name", Q_RETURN_ARG(QVariant, fromQml), Q_ARG(QVariant, code)));
        QCOMPARE(fromQml.toString(), name);
    }

    // A code leads to the catalogue of its language even if the country differs: "de_AT" gives
    // "de_DE". An empty result means that there is nothing to load.
    void catalogueOfCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("itself") << "fr_FR" << "fr_FR";
        QTest::newRow("language only") << "fr" << "fr_FR";
        QTest::newRow("another case") << "FR_fr" << "fr_FR";
        QTest::newRow("another country") << "de_AT" << "de_DE";
        QTest::newRow("country unlike the language") << "uk" << "uk_UA";
        QTest::newRow("zh") << "zh" << "zh_CN";
        QTest::newRow("English has none") << "en" << "";
        QTest::newRow("no catalogue") << "pt_BR" << "";
        QTest::newRow("empty") << "" << "";
    }
    void catalogueOfCode() {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QCOMPARE(LMCScriptsLocalization::get().getCatalogueForCode(code), catalogue);
    }

    void storedLanguage() {
        LMCScriptsLocalization &l10n = LMCScriptsLocalization::get();

        useSettingsDatabase();
        QCOMPARE(l10n.getCurrentTranslation(), QString("en"));

        // The fresh database holds no language, hence "en" above; this row is what makes the next
        // read return "uk_UA".
        QSqlQuery q(QSqlDatabase::database("settings"));
        q.prepare("INSERT INTO interface (name, value, datatype) VALUES ('Language', :v, 'string')");
        q.bindValue(":v", "uk_UA");
        QVERIFY(q.exec());
        QCOMPARE(l10n.getCurrentTranslation(), QString("uk_UA"));
        // the stored choice, not what is installed
        QCOMPARE(l10n.getInstalledTranslationCode(), QString("en"));

        // Without the connection the query fails, and the service warns and falls back to "en".
        QSqlDatabase::removeDatabase("settings");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Querying current language failed:"));
        QCOMPARE(l10n.getCurrentTranslation(), QString("en"));
    }

    // One process-wide state, so the steps run in order.
    void installingCatalogues() {
        LMCScriptsLocalization &l10n = LMCScriptsLocalization::get();
        l10n.setEngine(&m_engine);
        // Reading the counter through a function call does not itself evaluate the text binding.
        const auto evaluations = [this] {
            QVariant n;
            QMetaObject::invokeMethod(m_texts, "evaluations", Q_RETURN_ARG(QVariant, n));
            return n.toInt();
        };

        struct Step {
            QString code;
            QStringList failedParts;   // each logs one warning
            QString installed;
            QString text;              // "SQLite error" as then translated
            bool retranslated;
        };
        // Each step starts from the state the previous one left. In a code with slashes the first
        // part that loads wins: "xx/de_DE" warns about "xx" and installs "de_DE". If no part
        // loads, as in "xx/yy", the whole string counts as installed and the source text shows.
        const QList<Step> steps = {
            // "en" is installed from the start: nothing to do
            {"en", {}, "en", "SQLite error", false},
            {"de_DE", {}, "de_DE", "SQLite-Fehler", true},
            {"de_DE", {}, "de_DE", "SQLite-Fehler", false},
            {"fr_FR/de_DE", {}, "fr_FR", "Erreur SQLite", true},
            {"xx/de_DE", {"xx"}, "de_DE", "SQLite-Fehler", true},
            {"de_DE_x", {}, "de_DE", "SQLite-Fehler", true},
            // a language without its country finds that language's catalogue
            {"fr", {}, "fr_FR", "Erreur SQLite", true},
            {"xx/yy", {"xx", "yy"}, "xx/yy", "SQLite error", true},
            {"zh_CN", {}, "zh_CN", QString::fromUtf8("SQLite 错误"), true},
            // back to the source language: there is no catalogue to load
            {"en", {}, "en", "SQLite error", true},
        };

        for(const Step &s : steps) {
            const int before = evaluations();
            // An equal code ends the update early. "de_DE_x" differs from the installed "de_DE",
            // so it is processed although the text stays the same.
            if(s.code == l10n.getInstalledTranslationCode())
                QTest::ignoreMessage(QtDebugMsg, "Translation already set.");
            for(const QString &part : s.failedParts)
                QTest::ignoreMessage(QtWarningMsg, qPrintable("Unable to install translator for language code \"" + part + "\""));
            l10n.updateTranslation(s.code);
            QCOMPARE(l10n.getInstalledTranslationCode(), s.installed);
            QCOMPARE(sqliteError(), s.text);
            QCOMPARE(m_texts->property("text").toString(), s.text);
            // Compared as "more than before" because the number of evaluations per change is not
            // fixed by this test.
            QCOMPARE(evaluations() > before, s.retranslated);
        }
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestScriptsLocalization)
#include "tst_scriptslocalization.moc"
