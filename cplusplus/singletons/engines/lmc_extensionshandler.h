#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// The extension handler. Extensions are not built yet: it knows no extension, so every
// list is empty and the scan ends at once. Its interface is the one the rest of the
// program speaks to, and the extension subsystem replaces only what is inside.
class LMCExtensionsHandler : public QObject {

    Q_OBJECT

    Q_PROPERTY(QStringList contextMenuManipulate READ getContextMenuManipulate NOTIFY contextMenuManipulateChanged)
    Q_PROPERTY(QStringList contextMenuUse READ getContextMenuUse NOTIFY contextMenuUseChanged)
    Q_PROPERTY(QStringList contextMenuAbout READ getContextMenuAbout NOTIFY contextMenuAboutChanged)
    Q_PROPERTY(QStringList contextMenuOther READ getContextMenuOther NOTIFY contextMenuOtherChanged)
    Q_PROPERTY(QStringList mainmenu READ getMainmenu NOTIFY mainmenuChanged)

public:
    static LMCExtensionsHandler &get() {
        static LMCExtensionsHandler instance;
        return instance;
    }

    LMCExtensionsHandler(const LMCExtensionsHandler &) = delete;
    LMCExtensionsHandler &operator=(const LMCExtensionsHandler &) = delete;

    // Starts the scan of all extensions on the global thread pool, once per process;
    // later calls return at once. The end-of-scan signals come from the worker, so
    // receivers on the GUI thread get them queued, never inside this call.
    void setup();

    QStringList getDisabledExtensions() const;
    // the enabled ids followed by the disabled ones
    QStringList getExtensionsEnabledAndDisabld() const;

    // Moves a known id to the enabled list and refreshes after 250 ms; writes no setting.
    void enableExtension(const QString &id);

    // the folder and long name of an extension; empty (with a warning) for an unknown id
    QString getExtensionLocation(const QString &id) const;
    QString getExtensionLongName(const QString &id) const;
    // the extension shown by this key combination, empty for none
    QString getExtensionForShortcut(const QString &combo) const;

    QStringList getContextMenuManipulate() const { return m_contextMenuManipulate; }
    QStringList getContextMenuUse() const { return m_contextMenuUse; }
    QStringList getContextMenuAbout() const { return m_contextMenuAbout; }
    QStringList getContextMenuOther() const { return m_contextMenuOther; }
    QStringList getMainmenu() const { return m_mainmenu; }

Q_SIGNALS:
    void numExtensionsEnabledChanged();
    void numExtensionsAllChanged();
    void numExtensionsFailedChanged();

    void contextMenuManipulateChanged();
    void contextMenuUseChanged();
    void contextMenuAboutChanged();
    void contextMenuOtherChanged();
    void mainmenuChanged();

private:
    LMCExtensionsHandler();

    void scan();
    void refresh();

    // the scan's worker fills the lists while the GUI thread may read them
    mutable QMutex m_mutex;
    QStringList m_enabled;
    QStringList m_disabled;
    bool m_setupStarted = false;

    QTimer m_refreshTimer;

    QStringList m_contextMenuManipulate;
    QStringList m_contextMenuUse;
    QStringList m_contextMenuAbout;
    QStringList m_contextMenuOther;
    QStringList m_mainmenu;
};
