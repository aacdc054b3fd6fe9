#pragma once

#include <QStringList>
#include <QWizard>

#include <memory>

// The start-up wizard, shown before the QML side exists. In welcome mode (a first
// start) one page picks the language and the interface variant; in update mode a
// welcome-back page leads to a self-test that offers to reset the shortcuts or the
// settings and to enable all extensions. Every choice goes straight into the user
// settings database, so finishing, closing and Escape all keep what was chosen.
class LMCWizard : public QWizard {

    Q_OBJECT

public:
    explicit LMCWizard(bool freshInstall, QWidget *parent = nullptr);
    ~LMCWizard() override;

public Q_SLOTS:
    void newPageShown(int id);
    void applyCurrentLanguage(int index);
    void storeInterfaceSelection();
    void resetShortcut();
    void resetSettings();
    void enableAllExtensions();
    void performSelftest();

private:
    struct Form;

    void buildForm();
    void retranslateForm();
    void connectLinks();
    static void openLink(const QString &url);

    std::unique_ptr<Form> m_form;
    QStringList m_availableCodes;
    QString m_currentLanguage;
    bool m_welcomeMode;
    bool m_selftestDone = false;
    bool m_extensionsIssue = false;
    bool m_shortcutsIssue = false;
    bool m_scanConnected = false;
};
