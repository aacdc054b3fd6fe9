#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>

// The user's own entries of the context menu, kept in contextmenu.db in menu order.
// An entry is exchanged as [icon, command, desc, close, arguments]; running one is
// the caller's business (LMCScriptsShortcuts starts programs).
class LMCScriptsContextMenu : public QObject {

    Q_OBJECT

public:
    static LMCScriptsContextMenu &get() {
        static LMCScriptsContextMenu instance;
        return instance;
    }

    LMCScriptsContextMenu(const LMCScriptsContextMenu &) = delete;
    LMCScriptsContextMenu &operator=(const LMCScriptsContextMenu &) = delete;

    QVariantList getEntries();
    // Replaces the stored list in one transaction: on any failure the old list stays
    // and customEntriesChanged is not emitted. Entries without command or text are skipped.
    void setEntries(QVariantList entries);
    // Programs offered by the system: none on this platform.
    QVariantList detectSystemEntries();
    // The next getEntries or setEntries opens the database again.
    void closeDatabase();

Q_SIGNALS:
    void customEntriesChanged();

private:
    LMCScriptsContextMenu();
    ~LMCScriptsContextMenu() override;

    bool openDatabase();

    QSqlDatabase m_db;
};
