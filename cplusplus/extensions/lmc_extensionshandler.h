#pragma once

#include "lmc_extensioninfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantHash>

#include <memory>

class LMCExtensionActions;
class QTranslator;

// The one registry of extensions: the scan of the user's and the program's extension
// folders, the lists of enabled, disabled and failed extensions, the manifests' records,
// menus, key combinations and translators, the calls into native plug-ins, verification
// and package installation. Everything but the scan and the non-blocking calls runs on
// the GUI thread; the scan builds its results apart and hands them over in one step.
class LMCExtensionsHandler : public QObject {

    Q_OBJECT

    Q_PROPERTY(int numExtensionsEnabled READ getNumExtensionsEnabled WRITE setNumExtensionsEnabled NOTIFY numExtensionsEnabledChanged)
    Q_PROPERTY(int numExtensionsAll READ getNumExtensionsAll WRITE setNumExtensionsAll NOTIFY numExtensionsAllChanged)
    Q_PROPERTY(int numExtensionsFailed READ getNumExtensionsFailed WRITE setNumExtensionsFailed NOTIFY numExtensionsFailedChanged)
    Q_PROPERTY(QStringList contextMenuUse READ getContextMenuUse WRITE setContextMenuUse NOTIFY contextMenuUseChanged)
    Q_PROPERTY(QStringList contextMenuManipulate READ getContextMenuManipulate WRITE setContextMenuManipulate NOTIFY contextMenuManipulateChanged)
    Q_PROPERTY(QStringList contextMenuAbout READ getContextMenuAbout WRITE setContextMenuAbout NOTIFY contextMenuAboutChanged)
    Q_PROPERTY(QStringList contextMenuOther READ getContextMenuOther WRITE setContextMenuOther NOTIFY contextMenuOtherChanged)
    Q_PROPERTY(QStringList mainmenu READ getMainmenu WRITE setMainmenu NOTIFY mainmenuChanged)

public:
    static LMCExtensionsHandler &get() {
        static LMCExtensionsHandler instance;
        return instance;
    }

    LMCExtensionsHandler(const LMCExtensionsHandler &) = delete;
    LMCExtensionsHandler &operator=(const LMCExtensionsHandler &) = delete;
    ~LMCExtensionsHandler() override;

    // extension API version the program supports
    static constexpr int supportedApi = 3;

    // 32 lower-case hexadecimal digits: what an id is, and nothing a path can be built of
    static bool isValidId(const QString &id);

    // Starts the scan once per process on the global pool; later calls return at once.
    // Its results arrive on the GUI thread with the three count signals.
    void setup();

    // record getters; an unknown id logs "Unknown extension id:" and answers a default
    int getExtensionVersion(const QString &id) const;
    QString getExtensionName(const QString &id) const;
    QString getExtensionLongName(const QString &id) const;
    QString getExtensionAuthor(const QString &id) const;
    QString getExtensionContact(const QString &id) const;
    QString getExtensionDescription(const QString &id) const;
    QString getExtensionWebsite(const QString &id) const;
    int getExtensionTargetAPIVersion(const QString &id) const;
    QString getExtensionNameId(const QString &id) const;
    bool getExtensionIntegratedAllow(const QString &id) const;
    QSize getExtensionIntegratedMinimumRequiredWindowSize(const QString &id) const;
    int getExtensionIntegratedDefaultPosition(const QString &id) const;
    int getExtensionIntegratedDefaultDistanceFromEdge(const QString &id) const;
    QSize getExtensionIntegratedDefaultSize(const QString &id) const;
    bool getExtensionIntegratedFixSizeToContent(const QString &id) const;
    QSize getExtensionPopoutDefaultSize(const QString &id) const;
    bool getExtensionPopoutAllow(const QString &id) const;
    bool getExtensionPopoutFixSizeToContent(const QString &id) const;
    bool getExtensionFloating(const QString &id) const;
    bool getExtensionModal(const QString &id) const;
    bool getExtensionMainMenu(const QString &id) const;
    QString getExtensionDefaultShortcut(const QString &id) const;
    bool getExtensionRememberGeometry(const QString &id) const;
    bool getExtensionCustomMouseHandling(const QString &id) const;
    QString getExtensionContextMenuSection(const QString &id) const;
    bool getExtensionHasCPPActions(const QString &id) const;
    QList<QStringList> getExtensionSettings(const QString &id) const;
    QString getExtensionLocation(const QString &id) const;
    bool getHasSettings(const QString &id) const;

    QStringList getExtensions() const;
    QStringList getDisabledExtensions() const;
    QStringList getFailedExtensions() const;
    bool isSystemExtension(const QString &id) const;
    QStringList getExtensionsEnabledAndDisabld() const;

    // Folders of an extension's own files, made on request; "" for an id that is none.
    // The configuration folder is id + ".d": the settings file is named after the id.
    QString getExtensionConfigLocation(const QString &id) const;
    QString getExtensionDataLocation(const QString &id) const;
    QString getExtensionCacheLocation(const QString &id) const;

    QString getExtensionForShortcut(const QString &sh) const;
    QString getShortcutForExtension(const QString &id) const;
    // True when the combination is the extension's now: it was free or its own already.
    // The extension's previous combination is released and the new one stored.
    bool addShortcut(const QString &id, const QString &sh);
    void removeShortcut(const QString &id);

    // Only ids of records outside the failed list are taken. Enabling loads the
    // extension's plug-in if it has one and may run native code.
    void setEnabledExtensions(const QStringList &ids);
    void setDisabledExtensions(const QStringList &ids);
    bool enableExtension(const QString &id);
    bool disableExtension(const QString &id);

    // 1 installed, 2 replaced an installed one, 0 invalid or not written, -1 declined
    // or not loadable; nothing is left behind unless the result is 1 or 2
    int installExtension(const QString &filepath);
    // why the last install failed after the user said yes, in a phrase; empty after a
    // success, a "no", or a package refused in a box that said why
    QString installProblem() const { return m_installProblem; }
    // Removes the staging folders that installs which were stopped midway left in
    // `folder`; those of a process that still runs stay.
    static void removeInstallLeftovers(const QString &folder);
    // the package's manifest, read without unpacking; "error" says why it is refused
    QVariantHash getExtensionZipMetadata(const QString &filepath);

    // signed by a key compiled into the program, every file listed
    bool verifyExtension(const QString &extensionDir, const QString &nameId) const;
    // the same against these PEM public keys
    static bool verifyExtensionWithKeys(const QString &extensionDir, const QString &nameId, const QList<QByteArray> &keys);
    // what the settings page shows: a user extension's library is verified with the rest
    bool isExternalExtensionLibraryVerificationEnabled() const { return true; }

    QVariant callAction(const QString &id, QVariant additional = QVariant());
    QVariant callActionWithImage(const QString &id, QVariant additional = QVariant());
    void callActionNonBlocking(const QString &id, QVariant additional = QVariant());
    void callActionWithImageNonBlocking(const QString &id, QVariant additional = QVariant());

    int getNumExtensionsEnabled() const { return m_numExtensionsEnabled; }
    int getNumExtensionsAll() const { return m_numExtensionsAll; }
    int getNumExtensionsFailed() const { return m_numExtensionsFailed; }
    void setNumExtensionsEnabled(int val);
    void setNumExtensionsAll(int val);
    void setNumExtensionsFailed(int val);

    QStringList getContextMenuUse() const { return m_reg.contextMenuUse; }
    QStringList getContextMenuManipulate() const { return m_reg.contextMenuManipulate; }
    QStringList getContextMenuAbout() const { return m_reg.contextMenuAbout; }
    QStringList getContextMenuOther() const { return m_reg.contextMenuOther; }
    QStringList getMainmenu() const { return m_reg.mainmenu; }
    void setContextMenuUse(QStringList val);
    void setContextMenuManipulate(QStringList val);
    void setContextMenuAbout(QStringList val);
    void setContextMenuOther(QStringList val);
    void setMainmenu(QStringList val);

Q_SIGNALS:
    void numExtensionsEnabledChanged();
    void numExtensionsAllChanged();
    void numExtensionsFailedChanged();
    void mainmenuChanged();
    void contextMenuUseChanged();
    void contextMenuManipulateChanged();
    void contextMenuAboutChanged();
    void contextMenuOtherChanged();
    void replyForActionWithImage(QString id, QVariant val);
    void replyForAction(QString id, QVariant val);
    void receivedMessage(QString id, QVariant val);
    void resetGeometry(QString id);

public Q_SLOTS:
    void updateTranslationLanguage();

private:
    LMCExtensionsHandler();

    // What the scan finds, built apart from the live registry and swapped in at once.
    struct Registry {
        QMap<QString, std::shared_ptr<LMCExtensionInfo>> records;
        QStringList enabled;
        QStringList disabled;
        QStringList failed;
        QStringList system;
        // extensions that may run native code: system, verified or trusted
        QSet<QString> trusted;
        QMap<QString, LMCExtensionActions *> plugins;
        // translation file per enabled extension, loaded on the GUI thread
        QMap<QString, QString> translationFiles;
        QStringList mainmenu;
        QStringList contextMenuUse;
        QStringList contextMenuManipulate;
        QStringList contextMenuAbout;
        QStringList contextMenuOther;
    };

    // what the scan reads of settings and language, taken on the GUI thread first
    struct ScanInput {
        QString userFolder;
        QString systemFolder;
        QStringList enabledSetting;
        QStringList untrustedSetting;
        QString translationCode;
        QStringList languageCodes;
    };

    static Registry scan(const ScanInput &in);
    void applyScan(Registry reg);

    // Reads the manifest into the record and registers the extension's menus in reg;
    // loads its library when it is enabled and trusted. False: the extension is unusable.
    static bool loadExtension(std::shared_ptr<LMCExtensionInfo> &record, const QString &nameId, const QString &id,
                              const QString &location, const QString &manifest, bool enabled, bool trusted,
                              const QStringList &languageCodes, Registry &reg);
    // the first "*.so" of the folder, loaded and cast; null when there is none
    static LMCExtensionActions *loadPlugin(const std::shared_ptr<LMCExtensionInfo> &record);
    void connectPlugin(const QString &id, LMCExtensionActions *plugin);
    // an id with a record that did not fail: one that can be enabled or disabled
    bool isSwitchable(const QString &id) const;
    // a trusted extension's library, loaded and connected once it is enabled
    void loadPluginOfEnabled(const QString &id);
    void registerShortcutOf(const QString &id);

    static void updateMainMenu(Registry &reg, const QString &id, bool show);
    static void updateContextMenu(Registry &reg, const QString &id, const QString &section, bool add);

    std::shared_ptr<LMCExtensionInfo> record(const QString &id) const;
    QString localised(const QString &plain, const QMap<QString, QString> &translations) const;
    void reloadTranslation(const QString &id);
    QTranslator *translator(const QString &id);
    QString locationFolder(const QString &base, const QString &id, const QString &suffix) const;

    void refresh();
    void updateCounts();

    // the plug-in of an id, taken when a call is made
    LMCExtensionActions *plugin(const QString &id) const;

    Registry m_reg;
    QHash<QString, std::shared_ptr<QTranslator>> m_translators;
    QMap<QString, QString> m_shortcuts;
    QMap<QString, QString> m_shortcutsReverse;
    QString m_writingShortcutOf;
    int m_numExtensionsEnabled = 0;
    int m_numExtensionsAll = 0;
    int m_numExtensionsFailed = 0;
    int m_announcedEnabled = 0;
    int m_announcedAll = 0;
    int m_announcedFailed = 0;
    QTimer m_refreshTimer;
    bool m_setupDone = false;
    // ids whose folder a package replaced in this run: enabled again from the next start
    QSet<QString> m_replaced;
    QString m_installProblem;
};
