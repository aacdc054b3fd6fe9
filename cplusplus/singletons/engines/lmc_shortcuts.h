#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The user's shortcut bindings: combination string -> ordered commands and mode.
// Kept in memory so that a key press never touches shortcuts.db; every save
// rewrites the whole table.
class LMCShortcuts : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCShortcuts)
    QML_SINGLETON

public:
    explicit LMCShortcuts(QObject *parent = nullptr);
    ~LMCShortcuts() override;

    Q_INVOKABLE void setDefault();

    Q_INVOKABLE QVariantList getCommandsForShortcut(QString combo);
    Q_INVOKABLE QVariantList getAllCurrentShortcuts();
    Q_INVOKABLE QVariantList getShortcutsForCommand(QString cmd);
    Q_INVOKABLE int getNumberInternalCommandsForShortcut(QString combo);
    Q_INVOKABLE int getNumberExternalCommandsForShortcut(QString combo);

    Q_INVOKABLE void saveAllCurrentShortcuts(QVariantList list);

    Q_INVOKABLE int getNextCommandInCycle(QString combo, int timeout, int maxCmd);
    Q_INVOKABLE void resetCommandCycle(QString combo);

    // [command, combinations] pairs; the commands named get exactly these bindings,
    // every other command keeps its own. False when nothing could be written.
    Q_INVOKABLE bool saveInternalShortcutCombos(const QVariantList &lst);
    // Both answer whether the table was rewritten and read back.
    Q_INVOKABLE bool saveExternalShortcutCombos(const QVariantList &lst);
    Q_INVOKABLE bool saveDuplicateShortcutsCommandOrder(const QVariantList &lst);

    Q_INVOKABLE void commitDatabase();
    Q_INVOKABLE void closeDatabase();
    Q_INVOKABLE void reopenDatabase();

    bool isReadOnly() const { return m_readonly; }

public Q_SLOTS:
    void readDB() { readTable(); }
    void resetToDefault();

protected:
    // The clock of the command cycles, in whole seconds since the epoch.
    virtual qint64 currentSecsSinceEpoch() const;

private:
    bool openReadOnlyFallback();
    bool readTable();

    // Replaces the table by `newMap` in one transaction and re-reads it; on any
    // failure the table and the in-memory bindings stay as they were.
    bool writeNewShortcutsMapToDatabaseAndRead(const QMap<QString, QVariantList> &newMap);

    // Deletes every row and inserts `rows` (combo -> entry) inside one transaction.
    bool replaceTable(const QList<QPair<QString, QVariantList>> &rows);

    // The shared part of the internal and the external save: `replaces` tells
    // which commands the save rebinds; all others keep their bindings.
    QMap<QString, QVariantList> mergeCommands(const QMap<QString, QStringList> &newPerCombo,
                                              const std::function<bool(const QString &)> &replaces) const;

    QSqlDatabase m_db;
    bool m_readonly = false;
    bool m_fallback = false;
    bool m_pending = false;

    QMap<QString, QVariantList> m_shortcuts;
    QMap<QString, QVariantList> m_commands;
    QMap<QString, QPair<qint64, qint64>> m_cycleState;
};
