/*
 * Finds extensions, keeps their registry and answers questions about them. setup starts one scan
 * on a pool thread; it fills a Registry of its own, which applyScan puts into m_reg on the
 * handler's thread. Enabling and disabling edit the lists in m_reg at once and start a timer,
 * whose refresh brings counts and menus in line and emits the signals. Until applyScan has run,
 * the registry has no records, so ids cannot be switched. Plug-in calls either block the caller or
 * run in the pool and reply by signal.
 */
#include "extensions/lmc_extensionshandler.h"

#include "extensions/lmc_extensionactions.h"
#include "extensions/lmc_extensionlimits.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/lmc_extensionsettings.h"
#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/scripts/lmc_scriptslocalization.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QThread>
#include <QTranslator>
#include <QtConcurrent>

LMCExtensionsHandler::LMCExtensionsHandler() {
    // one refresh after a burst of changes, not one every 250 ms for the rest of the run
    m_refreshTimer.setSingleShot(true);
    // start() on a running timer begins the wait anew: changes at 0 ms and 100 ms lead to one
    // refresh at 350 ms.
    m_refreshTimer.setInterval(250);
    connect(&m_refreshTimer, &QTimer::timeout, this, &LMCExtensionsHandler::refresh);
    connect(&LMCSettingsCPP::get(), &LMCSettingsCPP::interfaceLanguageChanged, this, &LMCExtensionsHandler::updateTranslationLanguage);
}

LMCExtensionsHandler::~LMCExtensionsHandler() {
    // the application may be gone already: translators are not uninstalled here
    for(auto it = m_translators.begin(); it != m_translators.end(); ++it) {
        if(QCoreApplication::instance() != nullptr)
            QCoreApplication::removeTranslator(it.value().get());
    }
}

// An id is an MD5 hash in the form toHex gives: 16 bytes, so 32 digits from 0-9 and a-f.
// Upper-case letters are refused. Paths are built from ids, and this form lets no slash or dot
// into them.
bool LMCExtensionsHandler::isValidId(const QString &id) {
    if(id.length() != 32)
        return false;
    for(const QChar c : id) {
        if(!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Scan

void LMCExtensionsHandler::setup() {
    if(m_setupDone)
        return;
    // Set before the worker starts, so a second call during the scan starts no second one.
    m_setupDone = true;

    // Settings, folders and language codes are read here on the calling thread and handed over as
    // a copy, so changes to them during the scan do not alter it.
    ScanInput in;
    in.userFolder = LMCConfigFiles::get().extensionsDataDir();
    in.systemFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/extensions");
    in.enabledSetting = LMCSettingsCPP::get().getGeneralExtensionsEnabled();
    // Ids in m_replaced count as not enabled for this scan, whatever the setting lists; the
    // setting itself is not written here.
    for(const QString &id : std::as_const(m_replaced))
        in.enabledSetting.removeAll(id);
    in.untrustedSetting = LMCSettingsCPP::get().getGeneralExtensionsAllowUntrusted();
    in.translationCode = LMCScriptsLocalization::get().getInstalledTranslationCode();
    in.languageCodes = LMCScriptsLocalization::get().getAvailableTranslations();

    QThread *gui = thread();
    (void)QtConcurrent::run([this, in, gui]() {
        removeInstallLeftovers(in.userFolder);
        Registry reg = scan(in);
        // the plug-ins were made on this worker: they live on the GUI thread from now on
        for(LMCExtensionActions *p : std::as_const(reg.plugins))
            p->moveToThread(gui);
        // moveToThread has to be called from the thread an object currently belongs to, so it is
        // done in the worker, before this call. The queued call then runs applyScan on the
        // handler's thread, so m_reg is replaced there and not in the worker.
        QMetaObject::invokeMethod(this, [this, reg]() mutable { applyScan(std::move(reg)); }, Qt::QueuedConnection);
    });
}

// Builds the registry in a local object. An extension passed over by a continue gets no record
// here; one that gets through has a record and is put in one of enabled, disabled and failed.
LMCExtensionsHandler::Registry LMCExtensionsHandler::scan(const ScanInput &in) {
    Registry reg;
    qDebug() << "Checking the following directories for plugins:" << QStringList({in.userFolder, in.systemFolder}).join(QStringLiteral(", "));

    for(const QString &folder : {in.userFolder, in.systemFolder}) {
        const bool isSystem = (folder == in.systemFolder);
        const QStringList subs = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for(const QString &nameId : subs) {
            const QString location = QDir::cleanPath(QDir(folder).absoluteFilePath(nameId));
            const QString label = nameId + QStringLiteral(" (") + location + QStringLiteral(")");
            // For a system extension the hash is taken of the folder name, otherwise of the full
            // path. A folder "foo" in both places thus gives two ids and two extensions, and a
            // user's extension that moves to another path gets a new id, which the stored settings
            // do not list.
            const QString id = QString::fromLatin1(
                QCryptographicHash::hash((isSystem ? nameId : location).toUtf8(), QCryptographicHash::Md5).toHex());

            const QString manifestPath = location + QStringLiteral("/manifest.yml");
            if(!QFileInfo(manifestPath).isFile()) {
                qWarning() << "Required YAML file not found for extension" << label;
                qWarning() << "File expected at" << manifestPath;
                continue;
            }

            // System extensions skip the check. For the others mayLoad follows its result, unless
            // the id is listed in untrustedSetting: then verified stays false but mayLoad becomes
            // true.
            bool verified = isSystem;
            bool mayLoad = isSystem;
            if(!isSystem) {
                verified = LMCExtensionsHandler::get().verifyExtension(location, nameId);
                mayLoad = verified;
                if(!verified) {
                    qWarning() << "Extension" << label << "did not pass verification check!";
                    if(in.untrustedSetting.contains(id)) {
                        mayLoad = true;
                    } else {
                        qWarning() << "Extension" << label << "will not be loaded";
                    }
                }
            }

            // The first one found keeps the id. This happens if both folders are the same path:
            // the second pass then meets the same names and hashes.
            if(reg.records.contains(id)) {
                qDebug() << "Extension" << label << "exists already.";
                qDebug() << "Extension will not be loaded";
                continue;
            }

            // A system extension may be listed by its hash or by its plain folder name, a user's
            // one by its hash alone.
            const bool listed = in.enabledSetting.contains(id) || (isSystem && in.enabledSetting.contains(nameId));
            if(!listed)
                qDebug() << "Extension" << label << "is disabled.";
            const bool enabled = listed && mayLoad;

            QByteArray bytes;
            QString reason;
            const LMCExtensionLimits::Read read = LMCExtensionLimits::readFile(manifestPath, LMCExtensionLimits::manifest, bytes, reason, true);
            if(read == LMCExtensionLimits::Read::TooLarge) {
                // like a manifest that does not load: the extension is in no list
                qWarning() << label << "- manifest.yml refused:" << manifestPath << reason;
                continue;
            }
            if(read != LMCExtensionLimits::Read::Ok) {
                qWarning() << label << "- unable to open manifest.yml for reading";
                continue;
            }
            const QString manifest = QString::fromUtf8(bytes);

            auto info = std::make_shared<LMCExtensionInfo>();
            info->id = id;
            info->nameId = nameId;
            info->location = location;
            if(!loadExtension(info, nameId, id, location, manifest, enabled, mayLoad, in.languageCodes, reg)) {
                qWarning() << label << "- failed to load";
                continue;
            }
            qDebug() << "Successfully loaded extension" << label;

            // Three outcomes: listed and allowed to load is enabled, allowed but not listed is
            // disabled, and not allowed is failed, whether listed or not.
            if(enabled) {
                reg.enabled.append(id);
                reg.translationFiles.insert(id, location + QStringLiteral("/lang/") + nameId + QStringLiteral("_") + in.translationCode + QStringLiteral(".qm"));
            } else if(mayLoad) {
                reg.disabled.append(id);
            } else {
                reg.failed.append(id);
            }
            // loadPluginOfEnabled consults this set later, so an extension that may not load here
            // does not get its library loaded from there either.
            if(mayLoad)
                reg.trusted.insert(id);
            reg.records.insert(id, info);
            if(isSystem)
                reg.system.append(id);
        }
    }
    return reg;
}

// Runs on the handler's thread and replaces the whole registry. The old one is kept in before, so
// that menu signals go out just for lists that differ; the three count signals go out regardless.
void LMCExtensionsHandler::applyScan(Registry reg) {
    const Registry before = m_reg;
    m_reg = std::move(reg);

    // Records of disabled extensions get a translator too. This has to precede the loading below:
    // insert replaces an existing entry, so running it afterwards would drop the translators
    // already loaded.
    for(auto it = m_reg.records.cbegin(); it != m_reg.records.cend(); ++it)
        m_translators.insert(it.key(), std::make_shared<QTranslator>());
    for(auto it = m_reg.translationFiles.cbegin(); it != m_reg.translationFiles.cend(); ++it) {
        const QString label = m_reg.records[it.key()]->nameId;
        QTranslator *tr = translator(it.key());
        if(tr->load(it.value())) {
            qDebug() << label << "- installing translation file:" << QFileInfo(it.value()).fileName();
            QCoreApplication::installTranslator(tr);
        } else {
            qDebug() << label << "- unable to install translator:" << LMCScriptsLocalization::get().getInstalledTranslationCode();
        }
    }
    for(auto it = m_reg.plugins.cbegin(); it != m_reg.plugins.cend(); ++it)
        connectPlugin(it.key(), it.value());

    // The announced values are set together with the counts, so the next updateCounts does not
    // send the same numbers again. Failed extensions are not part of the total: 3 enabled, 2
    // disabled and 1 failed give 5.
    m_numExtensionsEnabled = m_announcedEnabled = int(m_reg.enabled.size());
    m_numExtensionsAll = m_announcedAll = int(m_reg.enabled.size() + m_reg.disabled.size());
    m_numExtensionsFailed = m_announcedFailed = int(m_reg.failed.size());
    Q_EMIT numExtensionsEnabledChanged();
    Q_EMIT numExtensionsAllChanged();
    Q_EMIT numExtensionsFailedChanged();
    if(m_reg.mainmenu != before.mainmenu)
        Q_EMIT mainmenuChanged();
    if(m_reg.contextMenuUse != before.contextMenuUse)
        Q_EMIT contextMenuUseChanged();
    if(m_reg.contextMenuManipulate != before.contextMenuManipulate)
        Q_EMIT contextMenuManipulateChanged();
    if(m_reg.contextMenuAbout != before.contextMenuAbout)
        Q_EMIT contextMenuAboutChanged();
    if(m_reg.contextMenuOther != before.contextMenuOther)
        Q_EMIT contextMenuOtherChanged();

    if(!m_reg.enabled.isEmpty())
        qDebug() << "The following extensions have been enabled:" << m_reg.enabled.join(QStringLiteral(", "));
    else
        qDebug() << "No extensions found.";

    // each settings object registers its extension's key combination
    for(const QString &id : std::as_const(m_reg.enabled))
        ExtensionSettings settings(id);
}

// Adds the id, which the plug-in's message does not carry. With this as context the lambda runs on
// the handler's thread, also when the plug-in emits from a pool thread during a non-blocking call.
void LMCExtensionsHandler::connectPlugin(const QString &id, LMCExtensionActions *plugin) {
    connect(plugin, &LMCExtensionActions::sendMessage, this, [this, id](const QVariant &val) { Q_EMIT receivedMessage(id, val); });
}

// ---------------------------------------------------------------------------
// Lists and menus

void LMCExtensionsHandler::updateMainMenu(Registry &reg, const QString &id, bool show) {
    if(show) {
        if(!reg.mainmenu.contains(id))
            reg.mainmenu.append(id);
    } else {
        reg.mainmenu.removeAll(id);
    }
}

void LMCExtensionsHandler::updateContextMenu(Registry &reg, const QString &id, const QString &section, bool add) {
    // Stays null for an empty or unknown section name, and then no list changes.
    QStringList *list = nullptr;
    if(section == QLatin1String("use"))
        list = &reg.contextMenuUse;
    else if(section == QLatin1String("manipulate"))
        list = &reg.contextMenuManipulate;
    else if(section == QLatin1String("about"))
        list = &reg.contextMenuAbout;
    else if(section == QLatin1String("other"))
        list = &reg.contextMenuOther;
    if(list == nullptr)
        return;
    if(add) {
        if(!list->contains(id))
            list->append(id);
    } else {
        list->removeAll(id);
    }
}

// Emits the count signals whose value differs from the one last announced.
void LMCExtensionsHandler::updateCounts() {
    m_numExtensionsEnabled = int(m_reg.enabled.size());
    m_numExtensionsAll = int(m_reg.enabled.size() + m_reg.disabled.size());
    m_numExtensionsFailed = int(m_reg.failed.size());
    // Compared with the announced value and not with the previous count, since
    // setEnabledExtensions already updates the count without a signal. With 3 announced and 5 now
    // enabled, the signal is sent.
    if(m_numExtensionsEnabled != m_announcedEnabled) {
        m_announcedEnabled = m_numExtensionsEnabled;
        Q_EMIT numExtensionsEnabledChanged();
    }
    if(m_numExtensionsAll != m_announcedAll) {
        m_announcedAll = m_numExtensionsAll;
        Q_EMIT numExtensionsAllChanged();
    }
    if(m_numExtensionsFailed != m_announcedFailed) {
        m_announcedFailed = m_numExtensionsFailed;
        Q_EMIT numExtensionsFailedChanged();
    }
}

// Runs when the timer fires. Entries of enabled ids are added and those of disabled ones removed
// first, and the lists are compared with the copy afterwards, so a list that changes in several
// places sends one signal.
void LMCExtensionsHandler::refresh() {
    updateCounts();

    const Registry before = m_reg;
    for(const QString &id : std::as_const(m_reg.enabled)) {
        const auto r = record(id);
        if(!r)
            continue;
        updateMainMenu(m_reg, id, r->mainmenu);
        updateContextMenu(m_reg, id, r->contextmenu, true);
    }
    for(const QString &id : std::as_const(m_reg.disabled)) {
        const auto r = record(id);
        // Done even without a record, as the id alone is enough; the context menu needs the record
        // to know the section.
        m_reg.mainmenu.removeAll(id);
        if(r)
            updateContextMenu(m_reg, id, r->contextmenu, false);
    }
    if(m_reg.mainmenu != before.mainmenu)
        Q_EMIT mainmenuChanged();
    if(m_reg.contextMenuUse != before.contextMenuUse)
        Q_EMIT contextMenuUseChanged();
    if(m_reg.contextMenuManipulate != before.contextMenuManipulate)
        Q_EMIT contextMenuManipulateChanged();
    if(m_reg.contextMenuAbout != before.contextMenuAbout)
        Q_EMIT contextMenuAboutChanged();
    if(m_reg.contextMenuOther != before.contextMenuOther)
        Q_EMIT contextMenuOtherChanged();
}

QStringList LMCExtensionsHandler::getExtensions() const { return m_reg.enabled; }
QStringList LMCExtensionsHandler::getDisabledExtensions() const { return m_reg.disabled; }
QStringList LMCExtensionsHandler::getFailedExtensions() const { return m_reg.failed; }
bool LMCExtensionsHandler::isSystemExtension(const QString &id) const { return m_reg.system.contains(id); }
QStringList LMCExtensionsHandler::getExtensionsEnabledAndDisabld() const { return m_reg.enabled + m_reg.disabled; }

// Refuses unknown ids and those of extensions that failed in the scan; the methods below that
// enable or disable rely on it.
bool LMCExtensionsHandler::isSwitchable(const QString &id) const {
    return m_reg.records.contains(id) && !m_reg.failed.contains(id);
}

// Does nothing when the plug-in is there already, so it can be called on each enabling. A failed
// load stores nothing, and the next call tries again.
void LMCExtensionsHandler::loadPluginOfEnabled(const QString &id) {
    const auto r = m_reg.records.value(id);
    if(r && r->haveCPPActions && m_reg.trusted.contains(id) && !m_reg.plugins.contains(id)) {
        if(LMCExtensionActions *p = loadPlugin(r)) {
            m_reg.plugins.insert(id, p);
            connectPlugin(id, p);
        }
    }
}

// Returns false for an id that cannot be switched and true otherwise, also if it was enabled
// before. The lists change at once, so getExtensions is up to date immediately; counts and menus
// follow with the timer.
bool LMCExtensionsHandler::enableExtension(const QString &id) {
    qDebug() << "args: id =" << id;
    if(!isValidId(id) || !isSwitchable(id)) {
        qWarning() << "Extension cannot be enabled:" << id;
        return false;
    }
    if(!m_reg.enabled.contains(id)) {
        m_reg.enabled.append(id);
        m_reg.disabled.removeAll(id);
        registerShortcutOf(id);
    }
    // a disabled extension ran no native code: its library loads now
    loadPluginOfEnabled(id);
    m_refreshTimer.start();
    return true;
}

// The plug-in stays in m_reg.plugins, so enabling again uses it and does not load the library a
// second time.
bool LMCExtensionsHandler::disableExtension(const QString &id) {
    qDebug() << "args: id =" << id;
    if(!isValidId(id) || !isSwitchable(id)) {
        qWarning() << "Extension cannot be disabled:" << id;
        return false;
    }
    if(!m_reg.disabled.contains(id)) {
        m_reg.disabled.append(id);
        m_reg.enabled.removeAll(id);
    }
    m_refreshTimer.start();
    return true;
}

// Replaces the disabled list and leaves the enabled one to setEnabledExtensions. Unknown, failed
// and repeated ids are dropped. The translators are uninstalled but stay in the map for later use.
void LMCExtensionsHandler::setDisabledExtensions(const QStringList &ids) {
    QStringList taken;
    for(const QString &id : ids) {
        if(isSwitchable(id) && !taken.contains(id))
            taken.append(id);
    }
    m_reg.disabled = taken;
    for(const QString &id : std::as_const(taken)) {
        if(m_translators.contains(id))
            QCoreApplication::removeTranslator(m_translators.value(id).get());
    }
    m_refreshTimer.start();
}

// Replaces the enabled list, in the given order. A repeated id is dropped silently, a refused one
// with a warning: a known A given twice and an unknown X give the list A and one warning.
void LMCExtensionsHandler::setEnabledExtensions(const QStringList &ids) {
    QStringList taken;
    for(const QString &id : ids) {
        if(isSwitchable(id) && !taken.contains(id))
            taken.append(id);
        else if(!taken.contains(id))
            qWarning() << "Extension cannot be enabled:" << id;
    }
    const QStringList before = m_reg.enabled;
    m_reg.enabled.clear();
    for(const QString &id : std::as_const(taken)) {
        m_reg.enabled.append(id);
        loadPluginOfEnabled(id);
        reloadTranslation(id);
    }
    // No signal here: m_announcedEnabled still has the old number, from which updateCounts sees
    // the difference when the timer fires.
    m_numExtensionsEnabled = int(m_reg.enabled.size());
    for(const QString &id : std::as_const(taken))
        if(!before.contains(id))
            registerShortcutOf(id);
    m_refreshTimer.start();
}

// The constructor of the short-lived settings object does the work. Nothing happens before setup
// or for an extension that holds a combination already.
void LMCExtensionsHandler::registerShortcutOf(const QString &id) {
    // As at start-up, the settings object registers the key combination (the stored one,
    // or the manifest's default), so that a newly enabled extension answers it at once.
    if(m_setupDone && !m_shortcutsReverse.contains(id))
        ExtensionSettings settings(id);
}

// Both fields are set so that updateCounts does not announce this value a second time. The lists
// are not changed, and updateCounts computes the number from them again.
void LMCExtensionsHandler::setNumExtensionsEnabled(int val) {
    if(val == m_numExtensionsEnabled)
        return;
    m_numExtensionsEnabled = m_announcedEnabled = val;
    Q_EMIT numExtensionsEnabledChanged();
}

void LMCExtensionsHandler::setNumExtensionsAll(int val) {
    if(val == m_numExtensionsAll)
        return;
    m_numExtensionsAll = m_announcedAll = val;
    Q_EMIT numExtensionsAllChanged();
}

void LMCExtensionsHandler::setNumExtensionsFailed(int val) {
    if(val == m_numExtensionsFailed)
        return;
    m_numExtensionsFailed = m_announcedFailed = val;
    Q_EMIT numExtensionsFailedChanged();
}

// Generates one setter per menu list. An equal list returns before the emit, which also stops a
// two-way binding from going round in circles.
#define LMC_LIST_SETTER(Setter, member, signal)                                                                  \
    void LMCExtensionsHandler::Setter(QStringList val) {                                                         \
        if(val == m_reg.member)                                                                                  \
            return;                                                                                              \
        m_reg.member = std::move(val);                                                                           \
        Q_EMIT signal();                                                                                         \
    }
LMC_LIST_SETTER(setContextMenuUse, contextMenuUse, contextMenuUseChanged)
LMC_LIST_SETTER(setContextMenuManipulate, contextMenuManipulate, contextMenuManipulateChanged)
LMC_LIST_SETTER(setContextMenuAbout, contextMenuAbout, contextMenuAboutChanged)
LMC_LIST_SETTER(setContextMenuOther, contextMenuOther, contextMenuOtherChanged)
LMC_LIST_SETTER(setMainmenu, mainmenu, mainmenuChanged)
#undef LMC_LIST_SETTER

// ---------------------------------------------------------------------------
// Records

std::shared_ptr<LMCExtensionInfo> LMCExtensionsHandler::record(const QString &id) const {
    // value() gives a null pointer for an unknown id, without adding an entry; callers have to
    // test the result.
    const auto r = m_reg.records.value(id);
    if(!r)
        qWarning() << "Unknown extension id:" << id;
    return r;
}

QString LMCExtensionsHandler::localised(const QString &plain, const QMap<QString, QString> &translations) const {
    // For "de_AT" the lookup tries "de_AT", then "de", then falls back to the plain text. "en"
    // returns the plain text straight away, even if a translation for it is listed.
    const QString code = LMCSettingsCPP::get().getInterfaceLanguage();
    if(code == QLatin1String("en"))
        return plain;
    if(translations.contains(code))
        return translations.value(code);
    if(code.contains(QLatin1Char('_'))) {
        const QString lang = code.section(QLatin1Char('_'), 0, 0);
        if(translations.contains(lang))
            return translations.value(lang);
    }
    return plain;
}

// Generates one getter per value; expr may use r, the record found. An unknown id returns the
// fallback, after the warning from record. A comma outside parentheses would split a macro
// argument in two: QSize(0, 0) passes, a type such as QMap<QString, QString> would not.
#define LMC_GETTER(Type, Name, expr, fallback)                                                                   \
    Type LMCExtensionsHandler::Name(const QString &id) const {                                                   \
        const auto r = record(id);                                                                               \
        if(!r)                                                                                                   \
            return fallback;                                                                                     \
        return expr;                                                                                             \
    }
LMC_GETTER(int, getExtensionVersion, r->version, 0)
LMC_GETTER(QString, getExtensionName, localised(r->name, r->nameTranslations), QString())
LMC_GETTER(QString, getExtensionLongName, localised(r->longName, r->longNameTranslations), QString())
LMC_GETTER(QString, getExtensionDescription, localised(r->description, r->descriptionTranslations), QString())
LMC_GETTER(QString, getExtensionAuthor, r->author, QString())
LMC_GETTER(QString, getExtensionContact, r->contact, QString())
LMC_GETTER(QString, getExtensionWebsite, r->website, QString())
LMC_GETTER(int, getExtensionTargetAPIVersion, r->targetAPI, 1)
LMC_GETTER(QString, getExtensionNameId, r->nameId, QString())
LMC_GETTER(bool, getExtensionIntegratedAllow, r->integratedAllow, false)
LMC_GETTER(QSize, getExtensionIntegratedMinimumRequiredWindowSize, r->integratedMinimumRequiredWindowSize, QSize(0, 0))
LMC_GETTER(int, getExtensionIntegratedDefaultPosition, r->integratedDefaultPosition, 0)
LMC_GETTER(int, getExtensionIntegratedDefaultDistanceFromEdge, r->integratedDefaultDistanceFromEdge, 50)
LMC_GETTER(QSize, getExtensionIntegratedDefaultSize, r->integratedDefaultSize, QSize(-1, -1))
LMC_GETTER(bool, getExtensionIntegratedFixSizeToContent, r->integratedFixSizeToContent, false)
LMC_GETTER(QSize, getExtensionPopoutDefaultSize, r->popoutDefaultSize, QSize(-1, -1))
LMC_GETTER(bool, getExtensionPopoutAllow, r->popoutAllow, false)
LMC_GETTER(bool, getExtensionPopoutFixSizeToContent, r->popoutFixSizeToContent, false)
LMC_GETTER(bool, getExtensionFloating, r->floating, false)
LMC_GETTER(bool, getExtensionModal, r->modal, false)
LMC_GETTER(bool, getExtensionMainMenu, r->mainmenu, false)
LMC_GETTER(QString, getExtensionDefaultShortcut, r->defaultShortcut, QString())
LMC_GETTER(bool, getExtensionRememberGeometry, r->rememberGeometry, true)
LMC_GETTER(bool, getExtensionCustomMouseHandling, r->customMouseHandling, false)
LMC_GETTER(QString, getExtensionContextMenuSection, r->contextmenu, QString())
LMC_GETTER(bool, getExtensionHasCPPActions, true, false)
LMC_GETTER(QList<QStringList>, getExtensionSettings, r->settings, QList<QStringList>())
LMC_GETTER(QString, getExtensionLocation, r->location, QString())
LMC_GETTER(bool, getHasSettings, QFileInfo::exists(r->location + QStringLiteral("/qml/") + r->nameId + QStringLiteral("Settings.qml")), false)
#undef LMC_GETTER

QString LMCExtensionsHandler::locationFolder(const QString &base, const QString &id, const QString &suffix) const {
    // Checked before the path is built, since the id becomes a folder name; a malformed id gives
    // an empty string and nothing is created.
    if(!isValidId(id)) {
        qWarning() << "Not an extension id:" << id;
        return QString();
    }
    const QString path = base + QStringLiteral("/") + id + suffix;
    // This const method has an effect on disk: asking for a location creates the folder, with
    // missing parents.
    if(!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

// a folder of its own name: the settings file is called after the id
QString LMCExtensionsHandler::getExtensionConfigLocation(const QString &id) const {
    return locationFolder(LMCConfigFiles::get().extensionsConfigDir(), id, QStringLiteral(".d"));
}

QString LMCExtensionsHandler::getExtensionDataLocation(const QString &id) const {
    // The scan searches this same directory; a data folder without a manifest.yml is passed over
    // there with a warning.
    return locationFolder(LMCConfigFiles::get().extensionsDataDir(), id, QString());
}

QString LMCExtensionsHandler::getExtensionCacheLocation(const QString &id) const {
    return locationFolder(LMCConfigFiles::get().extensionsCacheDir(), id, QString());
}

// ---------------------------------------------------------------------------
// Shortcuts

QString LMCExtensionsHandler::getExtensionForShortcut(const QString &sh) const { return m_shortcuts.value(sh); }
// The two maps mirror each other, one from combination to id, the other back. Without an entry
// both lookups give an empty string.
QString LMCExtensionsHandler::getShortcutForExtension(const QString &id) const { return m_shortcutsReverse.value(id); }

// A combination belongs to one extension: if A holds Ctrl+E, a request for it by B returns false,
// and a repeated one by A returns true without writing. If A moves to Ctrl+T, Ctrl+E becomes free.
bool LMCExtensionsHandler::addShortcut(const QString &id, const QString &sh) {
    qDebug() << "args: id =" << id;
    qDebug() << "args: sh =" << sh;
    if(sh.isEmpty() || !m_reg.records.contains(id))
        return false;
    // the settings object made below registers what its file holds: not now
    if(m_writingShortcutOf == id || m_shortcuts.contains(sh))
        return m_shortcuts.value(sh) == id;
    // the old combination is released: it opens nothing any more and others may take it
    const QString old = m_shortcutsReverse.value(id);
    if(!old.isEmpty() && m_shortcuts.value(old) == id)
        m_shortcuts.remove(old);
    m_shortcutsReverse.insert(id, sh);
    m_shortcuts.insert(sh, id);
    // Marks the nested call made while the settings object is built: it returns early and the new
    // combination stays. Cleared after saving, as otherwise later changes for this id would be
    // ignored.
    m_writingShortcutOf = id;
    ExtensionSettings settings(id);
    settings.saveExtensionValue(QStringLiteral("ExtShortcut"), sh);
    m_writingShortcutOf.clear();
    return true;
}

// Clears both maps; the stored setting is not touched here. The combination is looked up through
// the reverse map, so that entry goes last.
void LMCExtensionsHandler::removeShortcut(const QString &id) {
    if(!m_shortcutsReverse.contains(id))
        return;
    m_shortcuts.remove(m_shortcutsReverse.value(id));
    m_shortcutsReverse.remove(id);
}

// ---------------------------------------------------------------------------
// Translations

QTranslator *LMCExtensionsHandler::translator(const QString &id) {
    auto it = m_translators.find(id);
    if(it == m_translators.end())
        it = m_translators.insert(id, std::make_shared<QTranslator>());
    return it.value().get();
}

void LMCExtensionsHandler::reloadTranslation(const QString &id) {
    const auto r = m_reg.records.value(id);
    if(!r)
        return;
    const QString code = LMCScriptsLocalization::get().getInstalledTranslationCode();
    const QString file = r->location + QStringLiteral("/lang/") + r->nameId + QStringLiteral("_") + code + QStringLiteral(".qm");
    if(!QFileInfo::exists(file)) {
        qDebug() << id << "- no translation file found:" << file;
        return;
    }
    // load replaces what the translator held before, so one object serves the extension through
    // language changes.
    QTranslator *tr = translator(id);
    if(tr->load(file))
        QCoreApplication::installTranslator(tr);
    else
        qWarning() << id << "- unable to install translator:" << code;
}

void LMCExtensionsHandler::updateTranslationLanguage() {
    // The translators of the enabled extensions are taken out before the first new file is loaded.
    // An extension with no file for the new language then shows its untranslated texts and not the
    // previous language.
    for(const QString &id : std::as_const(m_reg.enabled)) {
        if(m_translators.contains(id))
            QCoreApplication::removeTranslator(m_translators.value(id).get());
    }
    for(const QString &id : std::as_const(m_reg.enabled))
        reloadTranslation(id);
}

// ---------------------------------------------------------------------------
// Calls into plug-ins

LMCExtensionActions *LMCExtensionsHandler::plugin(const QString &id) const { return m_reg.plugins.value(id, nullptr); }

// Blocks the calling thread until the plug-in returns. The plug-in gets the file that is current
// at this moment; without a plug-in the result is an invalid QVariant.
QVariant LMCExtensionsHandler::callAction(const QString &id, QVariant additional) {
    qDebug() << "args: id =" << id;
    LMCExtensionActions *p = plugin(id);
    if(p == nullptr) {
        qWarning() << "No action provided for extension" << id;
        return QVariant();
    }
    return p->action(LMCFileFolderModelCPP::get().getCurrentFile(), additional);
}

QVariant LMCExtensionsHandler::callActionWithImage(const QString &id, QVariant additional) {
    qDebug() << "args: id =" << id;
    LMCExtensionActions *p = plugin(id);
    if(p == nullptr) {
        qWarning() << "No action with image provided for extension" << id;
        return QVariant();
    }
    const QString path = LMCFileFolderModelCPP::get().getCurrentFile();
    QSize full;
    QString error;
    // With no current file the plug-in is still called, with an empty path and a null image.
    QImage img = path.isEmpty() ? QImage() : LMCImageHandler::get().loadImage(path, QSize(-1, -1), full, error);
    return p->actionWithImage(path, img, additional);
}

void LMCExtensionsHandler::callActionNonBlocking(const QString &id, QVariant additional) {
    qDebug() << "args: id =" << id;
    // what the call works on is fixed now, not when a pool thread gets to it
    const QString path = LMCFileFolderModelCPP::get().getCurrentFile();
    // The pointer is looked up here, so the worker does not read m_reg while the handler's thread
    // may change it. The plug-in has to live until the call ends, and its action runs off the
    // thread the object belongs to.
    LMCExtensionActions *p = plugin(id);
    (void)QtConcurrent::run([this, id, additional, path, p]() {
        if(p == nullptr) {
            qWarning() << "No action provided for extension" << id;
            // A missing plug-in is answered too, so a caller waiting for the reply signal gets
            // one.
            Q_EMIT replyForAction(id, QVariant(QString()));
            return;
        }
        // Emitted in the pool thread; receivers living on other threads get it queued, through
        // Qt's automatic connections.
        Q_EMIT replyForAction(id, p->action(path, additional));
    });
}

void LMCExtensionsHandler::callActionWithImageNonBlocking(const QString &id, QVariant additional) {
    qDebug() << "args: id =" << id;
    const QString path = LMCFileFolderModelCPP::get().getCurrentFile();
    LMCExtensionActions *p = plugin(id);
    (void)QtConcurrent::run([this, id, additional, path, p]() {
        // The picture is loaded in the pool as well, so decoding a large file does not hold up the
        // caller.
        QSize full;
        QString error;
        QImage img = path.isEmpty() ? QImage() : LMCImageHandler::get().loadImage(path, QSize(-1, -1), full, error);
        if(p == nullptr) {
            qWarning() << "No action with image provided for extension" << id;
            Q_EMIT replyForActionWithImage(id, QVariant(QString()));
            return;
        }
        Q_EMIT replyForActionWithImage(id, p->actionWithImage(path, img, additional));
    });
}
