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
    // Replaces the stored list in one transaction: on any failure the old list stays,
    // customEntriesChanged is not emitted and the answer is false. Entries without
    // command or text are skipped.
    bool setEntries(QVariantList entries);
    // The applications the desktop lists (its .desktop files), as entries.
    QVariantList detectSystemEntries();
    // One .desktop file's text as {name, program, arguments, icon}, or nothing when it
    // names no application to offer. Desktop field codes become our placeholders
    // ("%f"), the arguments are joined as the external-command runner splits them.
    // The program is kept as written; the caller looks it up on the search path.
    static QStringList parseDesktopEntry(const QString &text);
    // What an entry stores for a program: its bare name when the search path finds
    // this same file under it, its clean path when it exists elsewhere, else nothing.
    static QString storedProgram(const QString &program);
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
