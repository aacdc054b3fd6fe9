/*
 * Builds three wizard pages in plain code, and the constructor then removes those that the chosen
 * mode does not need. Form holds the widgets; retranslateForm() gives them their texts and runs
 * again when the language changes. Showing page 2 starts the extension scan, whose signal leads to
 * performSelftest(); the reset and enable handlers change the databases and then call it again.
 * m_selftestDone separates its first run, which wires the buttons and decides what is visible,
 * from later ones. The database connections named "settings" and "shortcuts" must be registered
 * before they are used here.
 */
#include "lmc_wizard.h"

#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/startuphandler/lmc_databasebackup.h"
#include "other/startuphandler/lmc_databasetemplate.h"
#include "other/startuphandler/lmc_essentialshortcuts.h"
#include "extensions/lmc_extensionshandler.h"
#include "singletons/scripts/lmc_scriptslocalization.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

const QString websiteUrl = QStringLiteral("https://lumento.org");
const QString websiteText = QStringLiteral("lumento.org");
const QString extensionsUrl = QStringLiteral("https://lumento.org/extensions");
const QString licenseUrl = QStringLiteral("https://www.gnu.org/licenses/old-licenses/gpl-2.0.html#SEC1");
const QString contactAddress = QStringLiteral("contact@lumento.org");

// Setting the subject through QUrlQuery keeps it apart from the address and leaves its space to
// QUrl. The result is a string because openLink() takes one and parses it again.
QString emailUrl() {
    QUrl url(QStringLiteral("mailto:") + contactAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Setup Wizard"));
    url.setQuery(query);
    return url.toString();
}

// The defaults mean "leave it as inherited": pointSize 0 keeps the size and bold -1 keeps the
// weight, while bold 0 forces a non-bold font. So ("label_7", 10, 0, true) gives 10 pt, not bold,
// wrapping. The parent owns the label.
QLabel *label(QWidget *parent, const char *name, int pointSize = 0, int bold = -1, bool wrap = false) {
    QLabel *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    if(pointSize > 0)
        f.setPointSize(pointSize);
    if(bold >= 0)
        f.setBold(bold == 1);
    l->setFont(f);
    l->setWordWrap(wrap);
    return l;
}

QFrame *line(QWidget *parent, const char *name) {
    QFrame *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QPushButton *pushButton(QWidget *parent, const char *name) {
    QPushButton *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QPushButton *linkButton(QWidget *parent, const char *name) {
    QPushButton *b = pushButton(parent, name);
    b->setFlat(true);
    QFont f = b->font();
    f.setPointSize(9);
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("padding: 5px"));
    return b;
}

// The layout takes ownership of the item. With the default policy the height h is fixed; with
// Expanding it is only the preferred height, and the spacer takes up spare room, which pushes
// whatever is added after it towards the bottom of the page.
void spacer(QBoxLayout *layout, int w, int h, QSizePolicy::Policy vertical = QSizePolicy::Fixed) {
    layout->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, vertical));
}

struct LinkRow {
    QPushButton *website;
    QPushButton *license;
    QPushButton *email;
};

// The buttons belong to the page and the row to the outer layout, so LinkRow only refers to them.
// A braced list is evaluated from left to right, so the buttons are created, and reached with Tab,
// in the order in which they are shown.
LinkRow linkRow(QWidget *page, QBoxLayout *layout, const char *website, const char *license, const char *email) {
    QHBoxLayout *row = new QHBoxLayout;
    LinkRow r{linkButton(page, website), linkButton(page, license), linkButton(page, email)};
    row->addWidget(r.website);
    row->addWidget(r.license);
    row->addWidget(r.email);
    layout->addLayout(row);
    return r;
}

} // namespace

// Plain pointers into the widget tree: the Qt parents own the widgets and Form deletes nothing.
// They have no initial value, so buildForm() must have run before any other method reads them.
struct LMCWizard::Form {
    // page 0
    QWizardPage *page1_welcome;
    QLabel *label;
    QLabel *label_3;
    QComboBox *langCombo;
    QLabel *label_4;
    QFrame *lineWelcome;
    QLabel *label_8;
    QRadioButton *interfaceIntegrated;
    QRadioButton *interfaceModern;
    QLabel *label_7;
    QFrame *lineUpdateReset2;
    LinkRow links;

    // page 1
    QWizardPage *page1_welcomeback;
    QLabel *label_11;
    QLabel *label_10;
    QLabel *label_5;
    LinkRow links2;

    // page 2
    QWizardPage *page2_selftest;
    QLabel *testTitle;
    QLabel *resultsText;
    QFrame *resetLine;
    QLabel *resetTitle;
    QLabel *resetSubtitle;
    QPushButton *butResetShortcuts;
    QPushButton *butResetSettings;
    QFrame *extensionsLine;
    QLabel *extensionsTitle;
    QLabel *extensionsSubtitle;
    QPushButton *butExtensions;
    QFrame *noticeLine;
    QLabel *notice;

    // These widgets are hidden and shown as one group. One that is added to the reset part of the
    // page but not listed here would stay visible even when the self-test finds no problem.
    QList<QWidget *> resetBlock() const { return {resetLine, resetTitle, resetSubtitle, butResetShortcuts, butResetSettings}; }
    QList<QWidget *> extensionBlock() const { return {extensionsLine, extensionsTitle, extensionsSubtitle, butExtensions}; }
};

// Creates all pages in either mode, so that each pointer in Form is valid even for a page that is
// removed later. Texts are left to retranslateForm(), except for those that no language changes.
void LMCWizard::buildForm() {
    setObjectName(QStringLiteral("Wizard"));
    resize(600, 500);
    setSizeGripEnabled(false);
    setWizardStyle(QWizard::ModernStyle);
    // setOptions() replaces the whole set of options rather than adding to it, so a further option
    // has to be joined to this expression.
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoCancelButton);

    Form &f = *m_form;

    // page 0: welcome
    f.page1_welcome = new QWizardPage(this);
    f.page1_welcome->setObjectName(QStringLiteral("page1_welcome"));
    {
        QWidget *p = f.page1_welcome;
        QVBoxLayout *v = new QVBoxLayout(p);
        spacer(v, 20, 10);
        f.label = label(p, "label", 16, 1, true);
        v->addWidget(f.label);
        spacer(v, 20, 5);
        QHBoxLayout *langRow = new QHBoxLayout;
        f.label_3 = label(p, "label_3");
        f.langCombo = new QComboBox(p);
        f.langCombo->setObjectName(QStringLiteral("langCombo"));
        langRow->addWidget(f.label_3);
        langRow->addWidget(f.langCombo);
        langRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        v->addLayout(langRow);
        f.label_4 = label(p, "label_4", 8, 1, true);
        v->addWidget(f.label_4);
        f.lineWelcome = line(p, "line");
        v->addWidget(f.lineWelcome);
        f.label_8 = label(p, "label_8", 0, -1, true);
        v->addWidget(f.label_8);
        QHBoxLayout *variantRow = new QHBoxLayout;
        f.interfaceIntegrated = new QRadioButton(p);
        f.interfaceIntegrated->setObjectName(QStringLiteral("interfaceIntegrated"));
        // Radio buttons with the same parent exclude each other, so with one checked from the
        // start exactly one of the two is checked. storeInterfaceSelection() relies on this and
        // asks only one of them.
        f.interfaceIntegrated->setChecked(true);
        f.interfaceModern = new QRadioButton(p);
        f.interfaceModern->setObjectName(QStringLiteral("interfaceModern"));
        variantRow->addWidget(f.interfaceIntegrated);
        variantRow->addWidget(f.interfaceModern);
        variantRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        v->addLayout(variantRow);
        // Takes the spare height, so the closing hint and the link row stay at the bottom when the
        // wizard is enlarged.
        spacer(v, 20, 40, QSizePolicy::Expanding);
        f.label_7 = label(p, "label_7", 10, 0, true);
        v->addWidget(f.label_7);
        f.lineUpdateReset2 = line(p, "lineUpdateReset2");
        v->addWidget(f.lineUpdateReset2);
        f.links = linkRow(p, v, "buttonWebsite", "buttonLicense", "buttonEmail");
    }
    // addPage() numbers the pages in the order of the calls: this one gets 0, the welcome-back
    // page 1 and the self-test 2. The constructor and newPageShown() use these numbers, so a page
    // added in between would shift them.
    addPage(f.page1_welcome);

    // page 1: welcome back
    f.page1_welcomeback = new QWizardPage(this);
    f.page1_welcomeback->setObjectName(QStringLiteral("page1_welcomeback"));
    {
        QWidget *p = f.page1_welcomeback;
        QVBoxLayout *v = new QVBoxLayout(p);
        spacer(v, 20, 10);
        f.label_11 = label(p, "label_11", 11, 1);
        v->addWidget(f.label_11);
        f.label_10 = label(p, "label_10");
        v->addWidget(f.label_10);
        spacer(v, 20, 30);
        f.label_5 = label(p, "label_5", 12, 1, true);
        v->addWidget(f.label_5);
        spacer(v, 20, 20, QSizePolicy::Expanding);
        f.links2 = linkRow(p, v, "buttonWebsite2", "buttonLicense2", "buttonEmail2");
    }
    addPage(f.page1_welcomeback);

    // page 2: self-test
    f.page2_selftest = new QWizardPage(this);
    f.page2_selftest->setObjectName(QStringLiteral("page2_selftest"));
    {
        QWidget *p = f.page2_selftest;
        QVBoxLayout *v = new QVBoxLayout(p);
        spacer(v, 20, 10);
        f.testTitle = label(p, "testTitle", 11, 1);
        v->addWidget(f.testTitle);
        f.resultsText = label(p, "resultsText", 0, -1, true);
        v->addWidget(f.resultsText);
        f.resetLine = line(p, "resetLine");
        v->addWidget(f.resetLine);
        f.resetTitle = label(p, "resetTitle", 10, 1, true);
        v->addWidget(f.resetTitle);
        // Size 0 keeps the inherited size, while weight 0 sets the font to non-bold explicitly, in
        // contrast to the bold title above it.
        f.resetSubtitle = label(p, "resetSubtitle", 0, 0);
        v->addWidget(f.resetSubtitle);
        QHBoxLayout *resetRow = new QHBoxLayout;
        f.butResetShortcuts = pushButton(p, "butResetShortcuts");
        f.butResetSettings = pushButton(p, "butResetSettings");
        resetRow->addWidget(f.butResetShortcuts);
        resetRow->addWidget(f.butResetSettings);
        v->addLayout(resetRow);
        f.extensionsLine = line(p, "extensionsLine");
        v->addWidget(f.extensionsLine);
        f.extensionsTitle = label(p, "extensionsTitle", 0, 1, true);
        v->addWidget(f.extensionsTitle);
        f.extensionsSubtitle = label(p, "extensionsSubtitle");
        v->addWidget(f.extensionsSubtitle);
        f.butExtensions = pushButton(p, "butExtensions");
        v->addWidget(f.butExtensions);
        spacer(v, 20, 40, QSizePolicy::Expanding);
        f.noticeLine = line(p, "noticeLine");
        v->addWidget(f.noticeLine);
        f.notice = label(p, "notice", 0, -1, true);
        v->addWidget(f.notice);
    }
    addPage(f.page2_selftest);

    // The site name and the contact address read the same in every language, so they are set once
    // here and not in retranslateForm().
    for(QPushButton *b : {f.links.website, f.links2.website})
        b->setText(websiteText);
    for(QPushButton *b : {f.links.email, f.links2.email})
        b->setText(contactAddress);
}

// Can be called again at any time before the self-test. After it, a call would put "Running
// tests..." and the raw extension title back over the results.
void LMCWizard::retranslateForm() {
    Form &f = *m_form;
    // The context "Wizard" and, where given, the third argument "wizard" are part of the lookup
    // key along with the English text. Changing any of them makes the lookup miss its translation
    // and fall back to the English text.
    setWindowTitle(QCoreApplication::translate("Wizard", "Lumento startup wizard", "wizard"));

    f.page1_welcome->setTitle(QCoreApplication::translate("Wizard", "Welcome to Lumento", "wizard"));
    f.page1_welcome->setSubTitle(QCoreApplication::translate("Wizard", "Lumento is a simple yet powerful and good looking image viewer.", "wizard"));
    f.label->setText(QCoreApplication::translate("Wizard", "Welcome to Lumento.", "wizard"));
    f.label_3->setText(QCoreApplication::translate("Wizard", "Language:", "wizard"));
    f.label_4->setText(QCoreApplication::translate("Wizard", "Note that not all translations might be complete.", "wizard"));
    f.label_8->setText(QCoreApplication::translate("Wizard", "You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated)."));
    f.interfaceIntegrated->setText(QCoreApplication::translate("Wizard", "integrated"));
    f.interfaceModern->setText(QCoreApplication::translate("Wizard", "customizable (modern)"));
    f.label_7->setText(QCoreApplication::translate("Wizard", "Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento."));

    f.page1_welcomeback->setTitle(QCoreApplication::translate("Wizard", "Welcome back to Lumento"));
    f.page1_welcomeback->setSubTitle(QCoreApplication::translate("Wizard", "Lumento is a simple yet powerful and good looking image viewer."));
    f.label_11->setText(QCoreApplication::translate("Wizard", "Welcome back to an all-new Lumento"));
    f.label_10->setText(QCoreApplication::translate("Wizard", "Lumento was successfully updated to a new version."));
    f.label_5->setText(QCoreApplication::translate("Wizard", "Continue for a quick self-test."));

    f.page2_selftest->setTitle(QCoreApplication::translate("Wizard", "Self tests"));
    f.page2_selftest->setSubTitle(QCoreApplication::translate("Wizard", "Performing some quick self test."));
    f.testTitle->setText(QCoreApplication::translate("Wizard", "Self-test performed."));
    f.resultsText->setText(QCoreApplication::translate("Wizard", "Running tests..."));
    f.resetTitle->setText(QCoreApplication::translate("Wizard", "It seems like there are no shortcuts configured for navigating between images or for basic image interactions."));
    f.resetSubtitle->setText(QCoreApplication::translate("Wizard", "Do you want to reset your shortcuts and/or settings?"));
    f.butResetShortcuts->setText(QCoreApplication::translate("Wizard", "Reset shorcuts"));
    f.butResetSettings->setText(QCoreApplication::translate("Wizard", "Reset settings"));
    // The placeholders are not filled in here. The block stays hidden until performSelftest()
    // finds an extension issue, and in that case it has already replaced this title.
    f.extensionsTitle->setText(QCoreApplication::translate("Wizard", "Only %1 out of %2 extensions are enabled."));
    f.extensionsSubtitle->setText(QCoreApplication::translate("Wizard", "Do you want to enable all verified extensions?"));
    f.butExtensions->setText(QCoreApplication::translate("Wizard", "Enable all extensions"));
    f.notice->setText(QCoreApplication::translate("Wizard", "It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R."));

    for(QPushButton *b : {f.links.license, f.links2.license})
        b->setText(QCoreApplication::translate("Wizard", "License: GPLv2"));
}

// The order matters: the form is built first, then the languages are loaded, the start values set,
// and only then the signals connected whose handlers store a choice.
LMCWizard::LMCWizard(bool freshInstall, QWidget *parent) : QWizard(parent), m_form(new Form), m_welcomeMode(freshInstall) {

    qDebug() << "args: freshInstall =" << freshInstall;
    Form &f = *m_form;
    buildForm();
    retranslateForm();

    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/other/logo.svg")).scaledToWidth(50, Qt::FastTransformation));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/other/wizardwatermark.png")));

    LMCScriptsLocalization &localization = LMCScriptsLocalization::get();
    m_availableCodes = localization.getAvailableTranslations();
    m_currentLanguage = localization.getCurrentTranslation();
    localization.updateTranslation(m_currentLanguage);

    // The entries are added in the order of m_availableCodes, so a position in the combo is also
    // the position of its code. applyCurrentLanguage() depends on this; sorting the combo alone
    // would store the wrong language.
    for(const QString &code : std::as_const(m_availableCodes))
        f.langCombo->addItem(localization.getNameForLocalizationCode(code));

    if(m_welcomeMode) {
        // indexOf() gives -1 if there is no "en" entry, which leaves the combo without a
        // selection.
        f.langCombo->setCurrentIndex(m_availableCodes.indexOf(QStringLiteral("en")));
        // a first start stores the default variant even when nothing is clicked
        f.interfaceIntegrated->setChecked(true);
        // setChecked() does not emit clicked(), so the default has to be stored by a direct call.
        storeInterfaceSelection();
        // clicked() comes only from the button that was pressed. toggled() would come from both
        // buttons at each change and store the same choice twice.
        connect(f.interfaceIntegrated, &QRadioButton::clicked, this, &LMCWizard::storeInterfaceSelection);
        connect(f.interfaceModern, &QRadioButton::clicked, this, &LMCWizard::storeInterfaceSelection);
    } else {
        // Keeps the part before the first underscore: pt_PT becomes pt, which matches an entry pt
        // but not pt_BR. A code without an underscore stays as it is. Without any match the index
        // remains -1 and nothing is selected.
        const QString language = m_currentLanguage.section(QLatin1Char('_'), 0, 0);
        int current = -1;
        for(int i = 0; i < m_availableCodes.length(); ++i)
            if(m_availableCodes[i] == m_currentLanguage || m_availableCodes[i] == language)
                current = i;
        f.langCombo->setCurrentIndex(current);
    }

    // only a choice of the user stores a language, not filling the list
    connect(f.langCombo, &QComboBox::currentIndexChanged, this, &LMCWizard::applyCurrentLanguage);

    // The first call came before updateTranslation(), so the texts are set once more to pick up
    // the language activated there.
    retranslateForm();

    if(m_welcomeMode) {
        // removePage() only takes a page out of the sequence; it does not delete it or renumber
        // the others. Page 0 is then both first and last and offers Finish, and retranslateForm()
        // can still write to the labels of the removed pages.
        removePage(1);
        removePage(2);
    } else {
        // The lowest remaining number is the start page, so the wizard now opens with page 1 and
        // goes on to page 2.
        removePage(0);
        // Both blocks stay out of sight until performSelftest() knows whether they are needed.
        // Widgets hidden explicitly do not reappear when their page is shown.
        for(QWidget *w : f.resetBlock() + f.extensionBlock())
            w->hide();
    }

    connectLinks();
    setButtonText(QWizard::FinishButton, QCoreApplication::translate("wizard", "Start Lumento"));
    connect(this, &QWizard::currentIdChanged, this, &LMCWizard::newPageShown);
}

// Defined here and not in the header because unique_ptr needs the complete type Form to delete it.
LMCWizard::~LMCWizard() = default;

void LMCWizard::openLink(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }

void LMCWizard::connectLinks() {
    const Form &f = *m_form;
    // Connects both rows, although one of them belongs to a removed page; its buttons still exist,
    // so this needs no check of the mode. The lambdas capture nothing, as openLink() is static,
    // and passing this ends the connections together with the wizard.
    for(const LinkRow &row : {f.links, f.links2}) {
        connect(row.website, &QPushButton::clicked, this, []() { openLink(websiteUrl); });
        connect(row.license, &QPushButton::clicked, this, []() { openLink(licenseUrl); });
        connect(row.email, &QPushButton::clicked, this, []() { openLink(emailUrl()); });
    }
}

void LMCWizard::applyCurrentLanguage(int index) {
    // The combo reports -1 when nothing is selected, and that must not be used as a position in
    // the list.
    if(index < 0 || index >= m_availableCodes.length())
        return;
    m_currentLanguage = m_availableCodes[index];

    QSqlQuery query(QSqlDatabase::database(QStringLiteral("settings")));
    // INSERT OR REPLACE overwrites an earlier choice only through a unique key on the name;
    // without one, each change would add another row.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO `interface` (`name`, `value`, `datatype`) VALUES ('Language', :val, 'string')"));
    query.bindValue(QStringLiteral(":val"), m_currentLanguage);
    if(query.exec()) {
        // The wizard changes its language only after the choice has been stored, so on an error
        // the visible texts stay as they were.
        LMCScriptsLocalization::get().updateTranslation(m_currentLanguage);
        retranslateForm();
        return;
    }

    const QString error = query.lastError().text();
    qWarning() << "Unable to store language:" << error;
    QMessageBox::warning(this, QStringLiteral("Unable to store selected language"),
                         QStringLiteral("Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.") +
                             QStringLiteral("<br><br>") + QCoreApplication::translate("wizard", "Error:") + QLatin1Char(' ') + error);
}

void LMCWizard::storeInterfaceSelection() {
    // Reads the state of the buttons instead of taking an argument, so one method serves both
    // buttons and the direct call from the constructor.
    const QString variant = m_form->interfaceIntegrated->isChecked() ? QStringLiteral("integrated") : QStringLiteral("modern");
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("settings")));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`, `value`, `datatype`) VALUES ('InterfaceVariant', :val, 'string')"));
    query.bindValue(QStringLiteral(":val"), variant);
    if(query.exec())
        return;

    const QString error = query.lastError().text();
    qWarning() << "Unable to store interface selection:" << error;
    QMessageBox::warning(this, QCoreApplication::translate("wizard", "Unable to store interface selection"),
                         QCoreApplication::translate("wizard", "Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.") +
                             QStringLiteral("<br><br>") + QCoreApplication::translate("wizard", "Error:") + QLatin1Char(' ') + error);
}

void LMCWizard::newPageShown(int id) {
    // 2 is the number buildForm() gave the self-test page, and it still holds after page 0 was
    // removed. The other pages have nothing to prepare.
    if(id != 2)
        return;

    Form &f = *m_form;
    // shown a second time, the page keeps what the test found
    if(!m_selftestDone) {
        // Only "Running tests..." should be seen while the scan is under way. performSelftest()
        // brings the title back in any case, but the notice and its line only if it finds an
        // issue.
        f.testTitle->hide();
        f.notice->hide();
        f.noticeLine->hide();
    }

    LMCExtensionsHandler &extensions = LMCExtensionsHandler::get();
    // Going back and forth shows the page more than once, and each further connect() would add
    // another call per signal. The connection is made before setup(), since a fast scan could
    // otherwise finish before anyone listens.
    if(!m_scanConnected) {
        m_scanConnected = true;
        // The scan emits this from a worker thread. With this as the context the lambda is queued
        // to the wizard's thread, where widgets and database connections may be used. The handler
        // emits the same signal again after extensions are enabled, and the inner check ignores
        // that.
        connect(&extensions, &LMCExtensionsHandler::numExtensionsAllChanged, this, [this]() {
            if(!m_selftestDone)
                performSelftest();
        });
    }
    extensions.setup();
}

// Runs first when the scan has ended and again after each successful reset or enabling. The first
// run decides which blocks are visible and what the buttons do; later runs leave both alone.
void LMCWizard::performSelftest() {
    Form &f = *m_form;
    f.testTitle->show();

    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"));
    bool readable = false;
    // The left side of || is evaluated first, so readable is filled in before it is tested. A
    // table that cannot be read counts as an issue too, so that the reset is offered.
    if(!LMCEssentialShortcuts::unbound(db, &readable).isEmpty() || !readable)
        m_shortcutsIssue = true;

    // Connecting on every run would add up: after one reset, a single click would already ask and
    // reset twice.
    if(!m_selftestDone) {
        for(QWidget *w : f.resetBlock())
            w->setVisible(m_shortcutsIssue);
        connect(f.butResetShortcuts, &QPushButton::clicked, this, &LMCWizard::resetShortcut);
        connect(f.butResetSettings, &QPushButton::clicked, this, &LMCWizard::resetSettings);
    }

    const LMCExtensionsHandler &extensions = LMCExtensionsHandler::get();
    const QStringList disabled = extensions.getDisabledExtensions();
    const QStringList all = extensions.getExtensionsEnabledAndDisabld();
    qDebug() << "extensions disabled:" << disabled << "of all:" << all;
    // With 5 extensions, 2 of them disabled, the title says 3 out of 5. After enabling them
    // nothing is disabled any more, but the block is still visible, so the second condition lets
    // the title change to 5 out of 5.
    if(!disabled.isEmpty() || (m_selftestDone && m_extensionsIssue)) {
        m_extensionsIssue = true;
        f.extensionsTitle->setText(QStringLiteral("%1 out of %2 extensions are enabled.").arg(all.length() - disabled.length()).arg(all.length()));
    } else if(all.isEmpty()) {
        m_extensionsIssue = true;
        f.extensionsTitle->setText(QStringLiteral("No extensions were found. You can find out more about them here:"));
        f.extensionsSubtitle->setText(extensionsUrl);
        f.butExtensions->setText(QStringLiteral("Open website"));
    }

    if(!m_selftestDone) {
        for(QWidget *w : f.extensionBlock())
            w->setVisible(m_extensionsIssue);
        // Tests the same list as the branch above in the same run, so the action fits the text on
        // the button: enabling when there are extensions, opening the website when there are none.
        if(!all.isEmpty())
            connect(f.butExtensions, &QPushButton::clicked, this, &LMCWizard::enableAllExtensions);
        else
            connect(f.butExtensions, &QPushButton::clicked, this, []() { openLink(extensionsUrl); });
        // Either the offers below speak for themselves and the result line gives way to the
        // notice, or the result line itself reports that all is well.
        if(m_shortcutsIssue || m_extensionsIssue) {
            f.resultsText->hide();
            f.notice->show();
            f.noticeLine->show();
        } else {
            f.resultsText->setText(QCoreApplication::translate("wizard", "No issues were found."));
        }
    }

    // Set last, because the blocks above have to see the old value to know that this is the first
    // run.
    m_selftestDone = true;
}

void LMCWizard::resetShortcut() {
    qDebug() << "";
    // Anything but Yes cancels, including Escape or closing the box, which QMessageBox reports as
    // No.
    if(QMessageBox::question(this, QCoreApplication::translate("wizard", "Reset shortcuts?"), QCoreApplication::translate("wizard", "This will replace the current shortcuts with the default set. Continue?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes) {
        qDebug() << "Cancelled resetting shortcuts.";
        return;
    }

    const LMCConfigFiles &paths = LMCConfigFiles::get();
    QString error;
    // The backup comes before the first change, and without one nothing is touched.
    if(!LMCDatabaseBackup::backup(paths.shortcutsDbFile(), &error)) {
        qWarning() << "Unable to back up the shortcuts, nothing was reset:" << error;
        return;
    }

    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shortcuts"));
    // The defaults are attached before the transaction starts and detached after it has ended, as
    // SQLite refuses to detach a database that is still in use by an open transaction.
    if(!LMCDatabaseTemplate::attachDefaultShortcuts(db))
        return;

    // the old rows go only together with the new ones coming in
    bool ok = db.transaction();
    // Matters only if the transaction did not start; otherwise it is overwritten by the outcome of
    // the statements below.
    QString failure = db.lastError().text();
    if(ok) {
        QSqlQuery query(db);
        // If the DELETE fails, && skips the INSERT. If the DELETE works but the INSERT fails, the
        // rollback brings the old rows back.
        ok = query.exec(QStringLiteral("DELETE FROM shortcuts")) &&
             query.exec(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) "
                                       "SELECT combo, commands, cycle, cycletimeout, simultaneous FROM defaultdb.shortcuts"));
        failure = query.lastError().text();
        // Releases the statement so that it is no longer active when the transaction ends and the
        // database is detached.
        query.finish();
        if(ok) {
            ok = db.commit();
            if(!ok)
                failure = db.lastError().text();
        }
        // Covers a failed statement as well as a failed commit, so the connection is not left
        // inside an open transaction.
        if(!ok)
            db.rollback();
    }

    QSqlQuery detach(db);
    // Done on success and on failure alike. The connection is shared, and a name left attached
    // would make a later attach under the same name fail. An error here is only logged, since the
    // shortcuts are already settled.
    if(!detach.exec(QStringLiteral("DETACH DATABASE defaultdb")))
        qWarning() << "Unable to detach default database:" << detach.lastError().text();

    if(!ok) {
        qWarning() << "Failed to insert default shortcuts:" << failure.trimmed();
        return;
    }

    QMessageBox::information(this, QCoreApplication::translate("wizard", "Reset successful"), QCoreApplication::translate("wizard", "The shortcuts were reset successfully."));
    performSelftest();
}

void LMCWizard::resetSettings() {
    qDebug() << "";
    if(QMessageBox::question(this, QCoreApplication::translate("wizard", "Reset settings?"), QCoreApplication::translate("wizard", "This will replace the current settings with their defaults. Continue?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes) {
        qDebug() << "Cancelled resetting settings.";
        return;
    }

    QString error;
    // As with the shortcuts, a failed backup ends the reset before anything is deleted.
    if(!LMCDatabaseBackup::backup(LMCConfigFiles::get().userSettingsDbFile(), &error)) {
        qWarning() << "Unable to back up the settings, nothing was reset:" << error;
        return;
    }

    // All tables go at once or not at all. The Version row stays: without it the next
    // start would take the defaults for settings of an old version and migrate them.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
    if(!db.transaction()) {
        qWarning() << "Unable to reset the settings:" << db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    // No default rows are inserted: an empty table stands for the defaults. The choices made in
    // this wizard go as well, namely Language in interface and InterfaceVariant and
    // ExtensionsEnabled in general.
    for(const char *table : {"filedialog", "filetypes", "general", "imageview", "interface", "mainmenu", "mapview", "metadata", "slideshow", "thumbnails"}) {
        const QString name = QLatin1String(table);
        const QString sql = name == QLatin1String("general") ? QStringLiteral("DELETE FROM `general` WHERE `name`!='Version'")
                                                             : QStringLiteral("DELETE FROM `%1`").arg(name);
        // a table that an old configuration lacks has nothing to reset
        if(!query.exec(sql))
            qDebug() << "Nothing reset in" << name << query.lastError().text();
    }
    query.finish();
    // Until this succeeds the old settings are still in place, and a failure rolls back to them.
    if(!db.commit()) {
        qWarning() << "Unable to reset the settings:" << db.lastError().text();
        db.rollback();
        return;
    }

    // Read again only after the commit, so the settings object sees the final state and not one
    // that could still be rolled back.
    LMCSettingsCPP::get().readDB();

    QMessageBox::information(this, QCoreApplication::translate("wizard", "Reset successful"), QCoreApplication::translate("wizard", "The settings were reset successfully."));
    performSelftest();
}

void LMCWizard::enableAllExtensions() {
    qDebug() << "";
    LMCExtensionsHandler &extensions = LMCExtensionsHandler::get();
    // This is a copy taken before the loop, so moving ids out of the handler's disabled list does
    // not disturb the iteration.
    const QStringList disabled = extensions.getDisabledExtensions();
    for(const QString &id : disabled)
        extensions.enableExtension(id);

    QSqlQuery query(QSqlDatabase::database(QStringLiteral("settings")));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO `general` (`name`,`value`,`datatype`) VALUES('ExtensionsEnabled', :val, 'list')"));
    // After the loop no id is disabled, so the combined list is the list of enabled ones. It is
    // stored as one string with a separator: a and b become a:://::b. The handler itself saves
    // nothing, so without this row the change would last only for this session.
    query.bindValue(QStringLiteral(":val"), extensions.getExtensionsEnabledAndDisabld().join(QStringLiteral(":://::")));
    if(query.exec()) {
        LMCSettingsCPP::get().readDB();
        QMessageBox::information(this, QCoreApplication::translate("wizard", "Success"), QCoreApplication::translate("wizard", "All extensions have been enabled."));
        performSelftest();
    } else {
        QMessageBox::information(this, QCoreApplication::translate("wizard", "Error"), QCoreApplication::translate("wizard", "Failed to enable all extensions. Please try to enable them manually from the settings manager."));
    }
}
