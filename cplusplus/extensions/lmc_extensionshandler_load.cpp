/*
 * Turns an extension's YAML manifest into the fields of its LMCExtensionInfo record, then enters
 * the extension in the menus and plugins of the Registry. Data flows from the text through child()
 * into the "about" and "setup" sections, from which values are copied one by one. A value missing
 * or unreadable in "about" can end the load, while one in "setup" leaves the record's field as it
 * was. Later steps lean on earlier ones: the name stands in for a long name, and the native
 * library is looked for only once the manifest's fields are in place.
 */
#include "extensions/lmc_extensionactions.h"
#include "extensions/lmc_extensionshandler.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <yaml-cpp/yaml.h>

#include <optional>

namespace {

// Throws a YAML::Exception when the node is missing or is a list or map, so every caller has to
// sit inside a try block.
QString str(const YAML::Node &n) { return QString::fromStdString(n.as<std::string>()); }

// The mapping's entry, or an undefined node; never throws. (Assigning a missing
// entry to a node would: such nodes are only ever copied.)
YAML::Node child(const YAML::Node &n, const char *key) {
    // Only a mapping is subscripted, so a scalar or list where a section belongs gives the same
    // undefined node as a missing section, and lookups in that node find nothing.
    try {
        if(n.IsMap()) {
            const YAML::Node c = n[key];
            if(c.IsDefined())
                return c;
        }
    } catch(const YAML::Exception &) {
    }
    return YAML::Node(YAML::NodeType::Undefined);
}

// The value of key under section, or nothing when it is missing or of another type.
template <typename T>
std::optional<T> optionalValue(const YAML::Node &section, const char *key) {
    // Subscripting a scalar section throws just as a failed conversion does, and both end as an
    // empty result. The caller therefore cannot tell a missing key from a badly typed one.
    try {
        const YAML::Node n = section[key];
        if(!n.IsDefined())
            return std::nullopt;
        return n.as<T>();
    } catch(const YAML::Exception &) {
        return std::nullopt;
    }
}

// a [width, height] pair; another count keeps the old size and warns
void readSize(const YAML::Node &section, const char *key, const char *property, const QString &label, QSize &into) {
    // One element that is not an integer fails the conversion of the whole list, which returns
    // silently like a missing key. Only a list of integers with the wrong count reaches the
    // warning: [300, 400] is taken, [300] is reported with a count of 1.
    const auto values = optionalValue<std::vector<int>>(section, key);
    if(!values)
        return;
    if(values->size() == 2) {
        into = QSize((*values)[0], (*values)[1]);
        return;
    }
    qWarning() << "Extension:" << label
               << (QStringLiteral("- Expected two values (width, height) for property '") + QLatin1String(property) + QStringLiteral("', but found"))
               << values->size();
}

// Translations of one "about" key: every key[code] the manifest holds under its own
// code, and each interface language without a key of its own served by its language
// part, so that de_CH finds key[de].
QMap<QString, QString> readTranslations(const YAML::Node &about, const QString &key, const QStringList &codes) {
    QMap<QString, QString> out;
    if(!about.IsMap())
        return out;
    const QString open = key + QStringLiteral("[");
    // For key "name" the prefix is "name[", 5 characters, so "name[de]" with its 8 leaves 8 - 5 -
    // 1 = 2 characters, "de". The try sits inside the loop so that an unreadable entry costs only
    // itself.
    for(auto it = about.begin(); it != about.end(); ++it) {
        try {
            const QString k = QString::fromStdString(it->first.as<std::string>());
            if(!k.startsWith(open) || !k.endsWith(QLatin1Char(']')))
                continue;
            const QString code = k.mid(open.length(), k.length() - open.length() - 1);
            if(!code.isEmpty())
                out.insert(code, QString::fromStdString(it->second.as<std::string>()));
        } catch(const YAML::Exception &) {
        }
    }
    // Runs after the manifest has been read completely, so an explicit de_CH entry wins over the
    // fallback to de wherever it stands in the mapping. If neither exists, the code stays out of
    // the map.
    for(const QString &code : codes) {
        if(out.contains(code) || !code.contains(QLatin1Char('_')))
            continue;
        const QString lang = code.section(QLatin1Char('_'), 0, 0);
        if(out.contains(lang))
            out.insert(code, out.value(lang));
    }
    return out;
}

} // namespace

// The record must exist and already carry its location, because loadPlugin() reads the folder from
// the record and not from the argument. When false is returned, the fields read up to that point
// stay changed.
bool LMCExtensionsHandler::loadExtension(std::shared_ptr<LMCExtensionInfo> &record, const QString &nameId, const QString &id,
                                         const QString &location, const QString &manifest, bool enabled, bool trusted,
                                         const QStringList &languageCodes, Registry &reg) {
    const QString label = nameId + QStringLiteral(" (") + location + QStringLiteral(")");
    LMCExtensionInfo &r = *record;

    YAML::Node doc;
    try {
        // Text that parses but is no mapping, an empty manifest included, passes this step and is
        // turned down at the first required value below.
        doc = YAML::Load(manifest.toStdString());
    } catch(const YAML::Exception &e) {
        qWarning() << "Extension:" << label << "- Failed to load YAML file:" << e.what();
        return false;
    }
    const YAML::Node cabout = child(doc, "about");

    // required values, in order
    const auto required = [&](const char *key, auto &into) -> bool {
        try {
            const YAML::Node n = cabout[key];
            // The choice has to be made at compile time: the lambda is instantiated for both int
            // and QString targets, and the string branch would not compile for an int.
            if constexpr(std::is_same_v<std::decay_t<decltype(into)>, int>)
                into = n.as<int>();
            else
                into = str(n);
            return true;
        } catch(const YAML::Exception &e) {
            qWarning() << "Extension:" << label
                       << (QStringLiteral("- Failed to read required value for '") + QLatin1String(key) + QStringLiteral("':")) << e.what();
            return false;
        }
    };
    // The || chain stops at the first value that fails, so one load warns about one required value
    // at most.
    if(!required("version", r.version) || !required("name", r.name))
        return false;
    const std::optional<std::string> longName = optionalValue<std::string>(cabout, "longName");
    // An empty longName counts as absent, and the name, which has been read by now, takes its
    // place.
    const bool haveLongName = longName.has_value() && !longName->empty();
    r.longName = haveLongName ? QString::fromStdString(*longName) : r.name;
    if(!required("description", r.description) || !required("author", r.author) || !required("contact", r.contact) ||
       !required("website", r.website) || !required("targetAPI", r.targetAPI))
        return false;

    // Checked before any menu or plugin entry is made, so an extension made for a newer API leaves
    // nothing in the registry.
    if(r.targetAPI > supportedApi) {
        qWarning() << "Required API version -" << r.targetAPI << "- newer than what's supported:" << supportedApi;
        qWarning() << "Extension" << label << "not enabled.";
        return false;
    }
    if(r.targetAPI < supportedApi)
        qDebug() << label << "- outdated target API, consider updating extension!";

    r.nameTranslations = readTranslations(cabout, QStringLiteral("name"), languageCodes);
    // Without a long name of its own the extension shows its name, so the translations have to be
    // those of the name as well.
    r.longNameTranslations = haveLongName ? readTranslations(cabout, QStringLiteral("longName"), languageCodes) : r.nameTranslations;
    r.descriptionTranslations = readTranslations(cabout, QStringLiteral("description"), languageCodes);

    const YAML::Node csetup = child(doc, "setup");
    const YAML::Node cint = child(csetup, "integrated");
    const YAML::Node cpop = child(csetup, "popout");

    // The pattern for all of "setup": the field is assigned only when a value was read, so
    // whatever the record held before serves as the default.
    if(const auto v = optionalValue<bool>(cint, "allow"))
        r.integratedAllow = *v;
    readSize(cint, "minimumRequiredWindowSize", "minimumRequiredWindowSize", label, r.integratedMinimumRequiredWindowSize);
    if(const auto v = optionalValue<std::string>(cint, "defaultPosition"))
        r.integratedDefaultPosition = LMCExtensionInfo::getIntegerForPosition(QByteArray::fromStdString(*v));
    if(const auto v = optionalValue<int>(cint, "defaultDistanceFromEdge"))
        r.integratedDefaultDistanceFromEdge = *v;
    readSize(cint, "defaultSize", "integrated/defaultSize", label, r.integratedDefaultSize);
    if(const auto v = optionalValue<bool>(cint, "fixSizeToContent"))
        r.integratedFixSizeToContent = *v;
    if(const auto v = optionalValue<bool>(cpop, "allow")) {
        r.popoutAllow = *v;
        // Needs the integrated "allow" value read above. With both set to false the extension
        // would have no way to be shown, so integrated is switched back on.
        if(!r.popoutAllow && !r.integratedAllow) {
            qWarning() << "Extension:" << label << "- At least one of integrated or popout needs to be enabled. Force-enabling integrated.";
            r.integratedAllow = true;
        }
    }
    readSize(cpop, "defaultSize", "popout/defaultSize", label, r.popoutDefaultSize);
    if(const auto v = optionalValue<bool>(cpop, "fixSizeToContent"))
        r.popoutFixSizeToContent = *v;
    if(const auto v = optionalValue<bool>(csetup, "floating"))
        r.floating = *v;
    if(const auto v = optionalValue<bool>(csetup, "modal"))
        r.modal = *v;
    if(const auto v = optionalValue<std::string>(csetup, "defaultShortcut"))
        r.defaultShortcut = QString::fromStdString(*v);
    if(const auto v = optionalValue<bool>(csetup, "rememberGeometry"))
        r.rememberGeometry = *v;

    if(const auto v = optionalValue<std::string>(csetup, "contextmenu")) {
        r.contextmenu = QString::fromStdString(*v);
        updateContextMenu(reg, id, r.contextmenu, enabled);
    }
    if(const auto v = optionalValue<bool>(csetup, "mainmenu")) {
        r.mainmenu = *v;
        // Called for a false value too, so the registry hears about an extension that is disabled
        // or does not want a main menu entry.
        updateMainMenu(reg, id, enabled && r.mainmenu);
    }
    if(const auto v = optionalValue<bool>(csetup, "customMouseHandling"))
        r.customMouseHandling = *v;

    try {
        const YAML::Node settings = child(csetup, "settings");
        // Only items of exactly three values are kept: [[a, b, c], [d, e]] yields one setting. A
        // value that cannot be read as a string ends the loop, and the triples appended before it
        // remain.
        if(settings.IsSequence()) {
            for(const YAML::Node &item : settings) {
                QStringList triple;
                for(const YAML::Node &e : item)
                    triple << str(e);
                if(triple.size() == 3)
                    r.settings.append(triple);
            }
        }
    } catch(const YAML::Exception &) {
    }

    if(const auto v = optionalValue<bool>(csetup, "haveCPPActions"))
        r.haveCPPActions = *v;
    if(r.haveCPPActions && trusted) {
        // Links are left out and names sorted without regard to case, so the first entry is the
        // library to use. loadPlugin() repeats this listing, and the two must keep the same filter
        // and order to agree on the file.
        const QStringList libs = QDir(location).entryList({QStringLiteral("*.so")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
        if(libs.isEmpty()) {
            qWarning() << "No shared library found at" << location;
            qWarning() << "CPP actions of extension" << label << "have not been enabled!";
            r.haveCPPActions = false;
        } else if(!QFileInfo(location + QStringLiteral("/") + libs.first()).isFile()) {
            qWarning() << "Expected file" << libs.first() << "not found.";
            qWarning() << "Extension" << label << "not enabled.";
            return false;
        } else if(enabled) {
            // a disabled extension runs no native code: it loads when it is enabled
            if(LMCExtensionActions *p = loadPlugin(record))
                reg.plugins.insert(id, p);
        }
    }

    // Has to follow the reading of both flags: for API 1 the manifest's "floating" is overridden,
    // so modal = true gives floating = false whatever was written there.
    if(r.targetAPI == 1)
        r.floating = !r.modal;
    return true;
}

// Returns null when there is no library, when it fails to load, or when its root object lacks the
// interface. loadExtension() then adds no plugin entry but still succeeds.
LMCExtensionActions *LMCExtensionsHandler::loadPlugin(const std::shared_ptr<LMCExtensionInfo> &record) {
    const QStringList libs = QDir(record->location).entryList({QStringLiteral("*.so")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    if(libs.isEmpty())
        return nullptr;
    const QString path = QDir(record->location).absoluteFilePath(libs.first());
    // The loader may go out of scope here, since destroying a QPluginLoader does not unload the
    // library and the root object lives on.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if(root == nullptr) {
        qDebug() << "No plug-in object in" << path << loader.errorString();
        return nullptr;
    }
    // by the interface identifier: the two copies of the class have two meta-objects
    return qobject_cast<LMCExtensionActions *>(root);
}
