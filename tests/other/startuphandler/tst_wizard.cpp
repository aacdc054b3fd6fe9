/*
 * Drives LMCWizard the way a user would, through its pages, buttons and message boxes, and checks
 * the widgets, the log and the two databases behind it. A test starts with freshConfiguration(),
 * changes the rows it needs and then makes the wizard, with true for a first start (page 0) or
 * false for update mode (pages 1 and 2). runSelftest() takes an update-mode wizard to the results,
 * where the reset buttons are. A BoxAnswerer has to exist before the click that opens a message
 * box, because that click returns only when the box is closed. The language is shared by the whole
 * process, so cleanup() sets it back after a test.
 */
#include "lmc_configfiles.h"
#include "other/lmc_startuphandler.h"
#include "other/startuphandler/lmc_wizard.h"
#include "extensions/lmc_extensionshandler.h"
#include "singletons/scripts/lmc_scriptslocalization.h"
#include "../../helpers/lmc_testmain.h"
#include "../../helpers/lmc_testsql.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers the message boxes the code under test opens, in order, and remembers
// their titles; a box it has no answer for is closed with Escape.
class BoxAnswerer : public QObject {
public:
    // A modal box blocks the code that opened it but runs an event loop of its own, in which this
    // timer still fires. Polling every 10 ms thus finds the box without any help from the code
    // under test.
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers)) {
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // An answered box can still be the active one at the next tick and must not use up the
            // answer meant for the following box.
            if(!box || box == m_last)
                return;
            m_last = box;
            titles << box->windowTitle();
            // The answer is used up even if the box has no such button; button() then gives null
            // and the box is rejected like one without an answer.
            QAbstractButton *b = m_answers.isEmpty() ? nullptr : box->button(m_answers.takeFirst());
            if(b)
                b->click();
            else
                box->reject();
        });
        m_timer.start(10);
    }
    // In order of appearance. The tests compare the whole list, so a box too many fails them as
    // much as a missing one.
    QStringList titles;

private:
    QTimer m_timer;
    QList<QMessageBox::StandardButton> m_answers;
    // A QPointer becomes null when its box is destroyed, so a later box at the same address isn't
    // mistaken for the one already answered.
    QPointer<QMessageBox> m_last;
};

// Receives the links the wizard hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public Q_SLOTS:
    // QDesktopServices finds this method by its name at run time, so it has to remain a slot with
    // a single QUrl parameter, in a class with Q_OBJECT.
    void open(const QUrl &url) { urls << url.toString(); }
};

// An unreadable file gives an empty array, so a comparison says something only about files that
// exist.
QByteArray checksum(const QString &file) {
    QFile f(file);
    if(!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The layout the default shortcuts fit into; failedShortcutResetKeepsShortcuts() uses one with a
// column less to make them fail.
const char *const shortcutsTable =
    "CREATE TABLE shortcuts (combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)";

} // namespace

class TestWizard : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    static const LMCConfigFiles &paths() { return LMCConfigFiles::get(); }

    static void closeConnections() {
        for(const char *name : {"settings", "shortcuts"})
            QSqlDatabase::database(QLatin1String(name), false).close();
    }

    static LMCSqlRows rows(const QString &file, const QString &sql) {
        closeConnections();
        return lmcSqlRows(file, sql);
    }

    // a fresh configuration, as a first start leaves it
    static void freshConfiguration() {
        closeConnections();
        // A backup left by an earlier test would break the check that a declined reset makes none.
        for(const QString &f : {paths().userSettingsDbFile() + ".bak", paths().shortcutsDbFile() + ".bak"})
            QFile::remove(f);
        // The files are written while the connections are closed, and the connections are set up
        // again afterwards.
        LMCStartupHandler::setupFresh();
        LMCStartupHandler::setupDatabaseConnections();
    }

    static void setShortcuts(const QStringList &statements) {
        closeConnections();
        QFile::remove(paths().shortcutsDbFile());
        // In a helper, QVERIFY records the failure but returns only from the helper, not from the
        // test that called it.
        QVERIFY(lmcSqlExec(paths().shortcutsDbFile(), statements));
    }

    // findChild() searches the whole tree, so widgets on pages that aren't current are found too.
    // A child that was renamed or has another type gives null, and the warning puts its name into
    // the log.
    template<typename T> static T *child(QObject *w, const char *name) {
        T *c = w->findChild<T *>(QLatin1String(name));
        if(!c)
            qWarning() << "no child" << name;
        return c;
    }

    // shows the self-test page of an update-mode wizard and waits for its result
    static void runSelftest(LMCWizard &w) {
        // A QWizard enters its first page when it is shown; until then there is no current page
        // and next() would lead nowhere.
        w.show();
        QCOMPARE(w.currentId(), 1);
        w.next();
        QCOMPARE(w.currentId(), 2);
        // the scan has ended long before: its refresh signal stands in for it
        Q_EMIT LMCExtensionsHandler::get().numExtensionsAllChanged();
        // There is no waiting here, so the wizard has to handle the signal within the emit, as a
        // direct connection in the same thread does.
        QVERIFY(!child<QLabel>(&w, "testTitle")->isHidden());
    }

    // isHidden() looks at the widget's own state. isVisible() would also be false whenever the
    // page or window around it isn't on screen.
    static bool shown(QWidget *w, const char *name) { return !child<QWidget>(w, name)->isHidden(); }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", (m_tmp.path() + "/LumentoData").toUtf8());
        freshConfiguration();
    }

    // Runs after each data row as well. Without it, a wizard that read "de_DE" would leave German
    // texts to tests that compare English ones.
    void cleanup() { LMCScriptsLocalization::get().updateTranslation("en"); }

    // The self-test waits for the end of the extension scan; with no extension known it
    // points to where they can be found.
    void selftestWaitsForScan() {
        // a healthy configuration gives the log nothing to warn about
        // (but the offscreen platform's own)
        QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support propagateSizeHints)"));
        freshConfiguration();
        LMCWizard w(false);
        QCOMPARE(w.pageIds(), QList<int>({1, 2}));
        w.show();
        w.next();
        // The page opens before the scan has reported, so this text stands alone until the results
        // replace it.
        QCOMPARE(child<QLabel>(&w, "resultsText")->text(), QString("Running tests..."));
        QVERIFY(!shown(&w, "testTitle"));
        QVERIFY(!shown(&w, "notice"));
        // Unlike runSelftest(), this waits for the real signal, for up to the five seconds
        // QTRY_VERIFY allows by default.
        QTRY_VERIFY(shown(&w, "testTitle"));

        // the default shortcuts bind every basic command
        for(const char *name : {"resetLine", "resetTitle", "resetSubtitle", "butResetShortcuts", "butResetSettings"})
            QVERIFY2(!shown(&w, name), name);
        for(const char *name : {"extensionsLine", "extensionsTitle", "extensionsSubtitle", "butExtensions", "notice", "noticeLine"})
            QVERIFY2(shown(&w, name), name);
        QVERIFY(!shown(&w, "resultsText"));
        QCOMPARE(child<QLabel>(&w, "extensionsTitle")->text(), QString("No extensions were found. You can find out more about them here:"));
        QCOMPARE(child<QPushButton>(&w, "butExtensions")->text(), QString("Open website"));

        UrlCatcher catcher;
        // Links go to the catcher and open no browser. Qt keeps a pointer to it, so the handler is
        // unset before the catcher goes out of scope.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        child<QPushButton>(&w, "butExtensions")->click();
        QDesktopServices::unsetUrlHandler("https");
        // Compared with the label beside the button, so the address opened is the one the user was
        // shown.
        QCOMPARE(catcher.urls, QStringList{child<QLabel>(&w, "extensionsSubtitle")->text()});

        // Back and Next again: the page keeps what the test found
        w.back();
        w.next();
        QVERIFY(shown(&w, "testTitle"));
        QVERIFY(shown(&w, "notice"));
    }

    void shortcutTest_data() {
        QTest::addColumn<QStringList>("bindings");
        QTest::addColumn<bool>("issue");
        // Each entry is a combo and its command, separated by '|'.
        const QStringList all{"Right|__next", "Left|__prev", "+|__zoomIn", "-|__zoomOut"};
        QTest::newRow("all bound") << all << false;
        // "+" runs two commands here, and such a shared binding doesn't count as one for zoomIn.
        QTest::newRow("zoomIn only with another command") << QStringList{"Right|__next", "Left|__prev", "+|__zoomIn:://::__zoomOut", "-|__zoomOut"} << true;
        QTest::newRow("next missing") << QStringList{"Left|__prev", "+|__zoomIn", "-|__zoomOut"} << true;
        // "_" is a wildcard to LIKE: only the exact name counts
        QTest::newRow("lookalike of next") << QStringList{"Right|xxnext", "Left|__prev", "+|__zoomIn", "-|__zoomOut"} << true;
        QTest::newRow("external command named alike") << QStringList{"Right|!__next", "Left|__prev", "+|__zoomIn", "-|__zoomOut"} << true;
        // An empty list makes shortcutTest() create a database without the shortcuts table.
        QTest::newRow("no shortcuts table") << QStringList() << true;
    }

    void shortcutTest() {
        QFETCH(QStringList, bindings);
        QFETCH(bool, issue);
        freshConfiguration();
        QStringList sql;
        if(!bindings.isEmpty())
            sql << shortcutsTable;
        else
            sql << "CREATE TABLE other (x TEXT)";
        // The second section() call takes everything behind the first bar, so a command may itself
        // contain one.
        for(const QString &b : bindings)
            sql << QString("INSERT INTO shortcuts VALUES ('%1', '%2', 0, 0, 0)").arg(b.section('|', 0, 0), b.section('|', 1));
        setShortcuts(sql);
        // Has to be set before the wizard runs. A message announced like this must also arrive, or
        // the test fails, so this checks the warning as well as silencing it.
        if(bindings.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to check for missing cmd: .*no such table"));

        LMCWizard w(false);
        runSelftest(w);
        // The line, the texts and both buttons belong together: they are shown when a basic
        // command has no binding of its own and hidden otherwise.
        for(const char *name : {"resetLine", "resetTitle", "resetSubtitle", "butResetShortcuts", "butResetSettings"})
            QCOMPARE(shown(&w, name), issue);
        QCOMPARE(shown(&w, "notice"), true);
    }

    // Both resets ask first; declined, they leave every file as it was.
    void declinedReset_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("cancelled");
        QTest::newRow("shortcuts") << "butResetShortcuts" << "Cancelled resetting shortcuts.";
        QTest::newRow("settings") << "butResetSettings" << "Cancelled resetting settings.";
    }

    void declinedReset() {
        QFETCH(QString, button);
        QFETCH(QString, cancelled);
        freshConfiguration();
        // Both databases get content that differs from the defaults, so a reset carried out by
        // mistake would change the checksums.
        setShortcuts({shortcutsTable, "INSERT INTO shortcuts VALUES ('Ctrl+Q', '__quit', 0, 0, 0)"});
        QVERIFY(lmcSqlExec(paths().userSettingsDbFile(), {"INSERT INTO thumbnails VALUES ('Size', '20', 'int')"}));

        LMCWizard w(false);
        runSelftest(w);
        closeConnections();
        // Taken after the self-test, so that nothing the wizard does on its way there is put down
        // to the click.
        const QByteArray settingsBefore = checksum(paths().userSettingsDbFile());
        const QByteArray shortcutsBefore = checksum(paths().shortcutsDbFile());

        BoxAnswerer answers({QMessageBox::No});
        QTest::ignoreMessage(QtDebugMsg, qPrintable(cancelled));
        child<QPushButton>(&w, qPrintable(button))->click();
        QCOMPARE(answers.titles, QStringList{button.contains("Shortcuts") ? "Reset shortcuts?" : "Reset settings?"});

        closeConnections();
        QCOMPARE(checksum(paths().userSettingsDbFile()), settingsBefore);
        QCOMPARE(checksum(paths().shortcutsDbFile()), shortcutsBefore);
        // The backup, too, must wait for the user's consent.
        QVERIFY(!QFile::exists(paths().userSettingsDbFile() + ".bak"));
        QVERIFY(!QFile::exists(paths().shortcutsDbFile() + ".bak"));
    }

    // The shortcuts become the defaults, the .bak keeps the ones before; a second reset
    // in the same run works too, and nothing stays attached.
    void resetShortcutsTwice() {
        freshConfiguration();
        // The expected rows come from a fresh configuration, so the test needs no change when the
        // defaults do.
        const LMCSqlRows defaults = rows(paths().shortcutsDbFile(), "SELECT * FROM shortcuts ORDER BY combo");
        QVERIFY(defaults.size() > 10);
        setShortcuts({shortcutsTable, "INSERT INTO shortcuts VALUES ('Ctrl+Q', '__quit', 0, 0, 0)",
                      "CREATE TABLE config (name TEXT UNIQUE, value TEXT)", "INSERT INTO config VALUES ('version', '5.4.1')"});

        LMCWizard w(false);
        runSelftest(w);
        // The first round starts from a table with Ctrl+Q alone, the second from the restored
        // defaults plus Ctrl+W. The backup must then contain Ctrl+W, so the one from the first
        // round has to be replaced.
        for(const char *custom : {"Ctrl+Q", "Ctrl+W"}) {
            if(QString(custom) == "Ctrl+W")
                QVERIFY(lmcSqlExec(paths().shortcutsDbFile(), {"INSERT INTO shortcuts VALUES ('Ctrl+W', '__close', 0, 0, 0)"}));
            closeConnections();
            // Made anew in each round, so its titles start empty: one box asks, the second reports
            // success.
            BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
            child<QPushButton>(&w, "butResetShortcuts")->click();
            QCOMPARE(answers.titles, QStringList({"Reset shortcuts?", "Reset successful"}));

            QCOMPARE(rows(paths().shortcutsDbFile(), "SELECT * FROM shortcuts ORDER BY combo"), defaults);
            // The reset concerns the bindings only; without the version entry the next start
            // couldn't tell that the database is current.
            QCOMPARE(rows(paths().shortcutsDbFile(), "SELECT value FROM config"), LMCSqlRows{{"5.4.1"}});
            QVERIFY(rows(paths().shortcutsDbFile() + ".bak", "SELECT combo FROM shortcuts").contains(QStringList{custom}));
            QSqlQuery attached(QSqlDatabase::database("shortcuts"));
            // Column 1 is the schema name. A "defaultdb" still attached would make the next ATTACH
            // under that name fail.
            QVERIFY(attached.exec("PRAGMA database_list"));
            while(attached.next())
                QVERIFY(attached.value(1).toString() != "defaultdb");
        }
    }

    // When the defaults cannot go in, the old shortcuts stay, and no success is claimed.
    void failedShortcutResetKeepsShortcuts() {
        freshConfiguration();
        // a layout the defaults do not fit
        setShortcuts({"CREATE TABLE shortcuts (combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER)",
                      "INSERT INTO shortcuts VALUES ('Ctrl+Q', '__quit', 0, 0)"});
        LMCWizard w(false);
        runSelftest(w);
        // One answer is enough: a box claiming success would still be noted in titles and fail the
        // comparison below.
        BoxAnswerer answers({QMessageBox::Yes});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to insert default shortcuts:"));
        child<QPushButton>(&w, "butResetShortcuts")->click();
        QCOMPARE(answers.titles, QStringList{"Reset shortcuts?"});
        // The old rows must survive a failed insert, so removing them and putting in the defaults
        // have to succeed or be undone together.
        QCOMPARE(rows(paths().shortcutsDbFile(), "SELECT combo, commands FROM shortcuts"), LMCSqlRows({{"Ctrl+Q", "__quit"}}));
    }

    // Every settings row goes but the version; the .bak keeps them all.
    void resetSettingsKeepsVersion() {
        freshConfiguration();
        // The version may already have a row in a fresh configuration and name is UNIQUE, hence OR
        // REPLACE for that one.
        QVERIFY(lmcSqlExec(paths().userSettingsDbFile(),
                           {"INSERT OR REPLACE INTO general VALUES ('Version', '5.4.1', 'string')", "INSERT INTO general VALUES ('InterfaceVariant', 'modern', 'string')",
                            "INSERT INTO interface VALUES ('Language', 'de_DE', 'string')", "INSERT INTO thumbnails VALUES ('Size', '20', 'int')"}));
        LMCWizard w(false);
        // an update-mode wizard reads the language but stores nothing
        QCOMPARE(child<QComboBox>(&w, "langCombo")->currentText(), QString("Deutsch"));
        // The wizard has switched the process to German because of the stored language; the box
        // titles below are compared in English.
        LMCScriptsLocalization::get().updateTranslation("en");
        runSelftest(w);
        BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
        child<QPushButton>(&w, "butResetSettings")->click();
        QCOMPARE(answers.titles, QStringList({"Reset settings?", "Reset successful"}));

        const QString all = "SELECT name, value FROM general UNION ALL SELECT name, value FROM interface UNION ALL SELECT name, value FROM thumbnails";
        // Four rows went in over three tables: only the version may remain here, while the backup
        // has all four.
        QCOMPARE(rows(paths().userSettingsDbFile(), all), LMCSqlRows({{"Version", "5.4.1"}}));
        QCOMPARE(rows(paths().userSettingsDbFile() + ".bak", all).size(), 4);
    }

    // A first start stores "integrated" before anything is clicked, and the language not.
    void welcomeMode() {
        freshConfiguration();
        LMCWizard w(true);
        QCOMPARE(w.objectName(), QString("Wizard"));
        QCOMPARE(w.size(), QSize(600, 500));
        QCOMPARE(w.wizardStyle(), QWizard::ModernStyle);
        QCOMPARE(w.pageIds(), QList<int>{0});
        QCOMPARE(w.windowTitle(), QString("Lumento startup wizard"));
        QCOMPARE(child<QComboBox>(&w, "langCombo")->currentText(), QString("English"));
        // Read from the file before any click, so the default variant must have been stored while
        // the wizard was being made.
        QCOMPARE(rows(paths().userSettingsDbFile(), "SELECT value FROM general WHERE name='InterfaceVariant'"), LMCSqlRows({{"integrated"}}));
        QCOMPARE(rows(paths().userSettingsDbFile(), "SELECT value FROM interface WHERE name='Language'"), LMCSqlRows());

        child<QRadioButton>(&w, "interfaceModern")->click();
        // The choice is in the file right after the click; it doesn't wait for the Finish button.
        QCOMPARE(rows(paths().userSettingsDbFile(), "SELECT value FROM general WHERE name='InterfaceVariant'"), LMCSqlRows({{"modern"}}));
    }

    // A chosen language is stored and shown at once; the Finish text stays as it was.
    void languageStoredAndApplied() {
        freshConfiguration();
        LMCWizard w(true);
        QComboBox *combo = child<QComboBox>(&w, "langCombo");
        const int german = combo->findText("Deutsch");
        // findText() gives -1 for a missing entry, and selecting that would clear the combo box
        // instead of choosing a language.
        QVERIFY(german >= 0);
        combo->setCurrentIndex(german);
        // Stored as a code, not as the name shown in the list.
        QCOMPARE(rows(paths().userSettingsDbFile(), "SELECT value FROM interface WHERE name='Language'"), LMCSqlRows({{"de_DE"}}));
        QCOMPARE(w.windowTitle(), QString("Lumento-Startassistent"));
        QCOMPARE(child<QLabel>(&w, "label")->text(), QString("Willkommen bei Lumento."));
        QCOMPARE(child<QLabel>(&w, "label_8")->text().left(10), QString("Sie können"));
        QCOMPARE(w.buttonText(QWizard::FinishButton), QString("Start Lumento"));
        // Putting the new texts in place must not move the selection, which would store another
        // language.
        QCOMPARE(combo->currentIndex(), german);

        // opened again in that language, the Finish text is translated too
        LMCWizard again(true);
        QCOMPARE(again.buttonText(QWizard::FinishButton), QString("Lumento starten"));
    }

    void updateModeLanguageEntry_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The list has no match for the full code, so the part before the country decides: "en_GB"
        // selects English. For "xx" neither matches and nothing is selected.
        QTest::newRow("language with a country") << "en_GB" << "English";
        QTest::newRow("shipped code") << "de_DE" << "Deutsch";
        QTest::newRow("unknown") << "xx" << "";
    }

    void updateModeLanguageEntry() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        freshConfiguration();
        QVERIFY(lmcSqlExec(paths().userSettingsDbFile(), {QString("INSERT INTO interface VALUES ('Language', '%1', 'string')").arg(stored)}));
        // English needs no catalogue
        if(stored == "xx")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to install translator for language code"));
        // The language is loaded while the wizard is being made, so the expected warning has to be
        // announced before this line.
        LMCWizard w(false);
        QCOMPARE(child<QComboBox>(&w, "langCombo")->currentText(), shown);
        // Even an unknown code stays as it was stored; it is not replaced by a default.
        QCOMPARE(rows(paths().userSettingsDbFile(), "SELECT value FROM interface"), LMCSqlRows({{stored}}));
    }

    void links_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        // The buttons exist twice, with "2" added to the names in the second set, and both sets
        // must open the same addresses.
        for(const char *suffix : {"", "2"}) {
            QTest::addRow("website%s", suffix) << QString("buttonWebsite") + suffix << "https://lumento.org";
            QTest::addRow("license%s", suffix) << QString("buttonLicense") + suffix << "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html#SEC1";
            QTest::addRow("email%s", suffix) << QString("buttonEmail") + suffix << "mailto:contact@lumento.org?subject=Setup Wizard";
        }
    }

    void links() {
        QFETCH(QString, button);
        QFETCH(QString, url);
        freshConfiguration();
        // page 0 goes in update mode, pages 1 and 2 in welcome mode: the buttons stay children
        LMCWizard w(button.endsWith("2") ? false : true);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        child<QPushButton>(&w, qPrintable(button))->click();
        // Both handlers are unset before the comparison, because a failing QCOMPARE returns at
        // once and would leave them pointing to a destroyed catcher.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(catcher.urls, QStringList{url});
    }
};

LUMENTO_TEST_MAIN(TestWizard)
#include "tst_wizard.moc"
