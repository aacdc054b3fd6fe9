/*
 * Keeps the settings of one extension as properties for QML and mirrors them in an INI file.
 * setup() fills the map in layers: built-in entries, then the defaults the extension declares,
 * then what the file holds. Later a change made in QML is encoded and written at once, and a file
 * watcher makes other objects of the same extension read it back. The status is 0 while loading
 * and 1 when ready, and nothing is saved before it is 1.
 */
#include "other/lmc_extensionsettings.h"

#include "extensions/lmc_extensionshandler.h"
#include "lmc_configfiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>

namespace {

const QString listSeparator = QStringLiteral(":://::");

// the shortest text that reads back as the same double
QString shortest(double d) { return QString::number(d, 'g', QLocale::FloatingPointShortest); }

} // namespace

ExtensionSettings::ExtensionSettings(QObject *parent) : QQmlPropertyMap(this, parent) {
    // QQmlPropertyMap emits valueChanged for writes from QML, not for insert(). Loading values
    // with insert() therefore does not write them back to the file.
    connect(this, &QQmlPropertyMap::valueChanged, this, &ExtensionSettings::saveExtensionValue);
    connect(this, &ExtensionSettings::extensionIdChanged, this, &ExtensionSettings::setup);
}

ExtensionSettings::ExtensionSettings(const QString &id, QObject *parent) : QQmlPropertyMap(this, parent), m_extensionId(id) {
    // The id is already set in the initialiser, so no extensionIdChanged is needed to start the
    // set-up.
    setup();
}

ExtensionSettings::~ExtensionSettings() {
    // There are no settings to sync when set-up never ran or stopped at an invalid id.
    if(m_settings)
        m_settings->sync();
}

void ExtensionSettings::setExtensionId(const QString &val) {
    // The same id again must not emit, because the signal can run the whole set-up once more.
    if(val == m_extensionId)
        return;
    m_extensionId = val;
    Q_EMIT extensionIdChanged();
}

void ExtensionSettings::setStatus(int val) {
    if(val == m_status)
        return;
    m_status = val;
    Q_EMIT statusChanged();
}

// Knows only the settings the extension declares; for other keys, the built-in Ext entries
// included, it returns an empty string.
QVariant ExtensionSettings::getDefaultFor(QString key) { return m_defaults.value(key, QVariant(QString())); }

// Stores a value as a four-character type tag followed by its text, so that decode() can restore
// the type from a plain string: QSize(300, 200) becomes "SZE_300,200" and true becomes "BOL_1".
QString ExtensionSettings::encode(const QVariant &value) {
    switch(value.typeId()) {
    case QMetaType::Bool:
        return QStringLiteral("BOL_") + QString::number(value.toBool() ? 1 : 0);
    case QMetaType::Int:
        return QStringLiteral("INT_") + QString::number(value.toInt());
    case QMetaType::Double:
        return QStringLiteral("DBL_") + shortest(value.toDouble());
    case QMetaType::QStringList:
        return QStringLiteral("LST_") + value.toStringList().join(listSeparator);
    case QMetaType::QPoint:
        return QStringLiteral("PNT_%1,%2").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::QPointF:
        return QStringLiteral("PTF_%1,%2").arg(value.toPointF().x()).arg(value.toPointF().y());
    case QMetaType::QSize:
        return QStringLiteral("SZE_%1,%2").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QSizeF:
        return QStringLiteral("SZF_%1,%2").arg(value.toSizeF().width()).arg(value.toSizeF().height());
    default:
        break;
    }
    // a script array, however QML hands it over
    if(value.typeId() == QMetaType::QVariantList) {
        // Elements are stored as text, so a list of the numbers 1 and 2 comes back as the strings
        // "1" and "2".
        QStringList parts;
        for(const QVariant &v : value.toList())
            parts << v.toString();
        return QStringLiteral("LST_") + parts.join(listSeparator);
    }
    if(value.canConvert<QJSValue>()) {
        // A script value that is not an array falls through to the string case below.
        const QJSValue js = value.value<QJSValue>();
        if(js.isArray()) {
            QStringList parts;
            const int n = js.property(QStringLiteral("length")).toInt();
            for(int i = 0; i < n; ++i)
                parts << js.property(quint32(i)).toString();
            return QStringLiteral("LST_") + parts.join(listSeparator);
        }
    }
    // Types without a tag of their own end up here and are read back as strings.
    return QStringLiteral("STR_") + value.toString();
}

// The reverse of encode(). The known flag tells an unrecognised tag from a value that happens to
// be empty or zero; it stays true for a recognised tag with a malformed pair.
QVariant ExtensionSettings::decode(const QString &text, bool *known) {
    const QString prefix = text.left(4);
    const QString rest = text.mid(4);
    if(known != nullptr)
        *known = true;
    if(prefix == QLatin1String("BOL_"))
        return rest.toInt() != 0;
    if(prefix == QLatin1String("INT_"))
        return rest.toInt();
    if(prefix == QLatin1String("DBL_"))
        return rest.toDouble();
    // Splitting an empty text would give a list with one empty string instead of an empty list.
    if(prefix == QLatin1String("LST_"))
        return rest.isEmpty() ? QStringList() : rest.split(listSeparator);
    if(prefix == QLatin1String("STR_"))
        return rest;
    // The remaining tags hold two numbers: "PNT_10,20" gives QPoint(10, 20), while "PNT_10" logs a
    // warning and gives QPoint(0, 0).
    const QStringList parts = rest.split(QLatin1Char(','));
    const bool two = parts.size() == 2;
    if(prefix == QLatin1String("PNT_")) {
        if(!two)
            qWarning() << "Invalid QPoint format:" << rest;
        return two ? QPoint(parts[0].toInt(), parts[1].toInt()) : QPoint(0, 0);
    }
    if(prefix == QLatin1String("PTF_")) {
        if(!two)
            qWarning() << "Invalid QPointF format:" << rest;
        return two ? QPointF(parts[0].toDouble(), parts[1].toDouble()) : QPointF(0, 0);
    }
    if(prefix == QLatin1String("SZE_")) {
        if(!two)
            qWarning() << "Invalid QSize format:" << rest;
        return two ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(0, 0);
    }
    if(prefix == QLatin1String("SZF_")) {
        if(!two)
            qWarning() << "Invalid QSizeF format:" << rest;
        return two ? QSizeF(parts[0].toDouble(), parts[1].toDouble()) : QSizeF(0, 0);
    }
    if(known != nullptr)
        *known = false;
    return {};
}

void ExtensionSettings::setup() {
    qDebug() << "args: extensionId =" << m_extensionId;
    // the id names a file: anything but an id could name any file
    if(!LMCExtensionsHandler::isValidId(m_extensionId)) {
        qWarning() << "Not an extension id:" << m_extensionId;
        return;
    }
    LMCExtensionsHandler &handler = LMCExtensionsHandler::get();
    // Stops saveExtensionValue() from writing while the map is being filled.
    setStatus(0);
    m_path = QStringLiteral("%1/%2").arg(LMCConfigFiles::get().extensionsConfigDir(), m_extensionId);
    QDir().mkpath(QFileInfo(m_path).path());
    // made now, so that every object of the extension can watch it from the start
    if(!QFileInfo::exists(m_path)) {
        // Append mode creates the file but does not truncate it, so content written since the
        // check above survives.
        QFile f(m_path);
        if(!f.open(QIODevice::WriteOnly | QIODevice::Append))
            qWarning() << "Unable to create settings file" << m_path << f.errorString();
    }
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    // A new watcher replaces the old one, so the file of a previous id is no longer followed.
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &ExtensionSettings::readFile);
    watch();

    // These come first, so that the file, read further down, can override them.
    insert(QStringLiteral("ExtShow"), 0);
    insert(QStringLiteral("ExtPosition"), QPoint(-1, -1));
    insert(QStringLiteral("ExtSize"), QSize(-1, -1));
    insert(QStringLiteral("ExtPopout"), 0);
    insert(QStringLiteral("ExtForcePopout"), 0);
    insert(QStringLiteral("ExtPopoutPosition"), QPoint(-1, -1));
    insert(QStringLiteral("ExtPopoutSize"), QSize(-1, -1));
    insert(QStringLiteral("ExtShortcut"), handler.getExtensionDefaultShortcut(m_extensionId));

    // Drops the defaults of an id set earlier.
    m_defaults.clear();
    for(const QStringList &s : handler.getExtensionSettings(m_extensionId)) {
        // A usable entry is exactly name, type and default value.
        if(s.size() != 3)
            continue;
        const QString &name = s[0];
        const QString &type = s[1];
        const QString &def = s[2];
        QVariant val;
        if(type == QLatin1String("int")) {
            val = def.toInt();
        } else if(type == QLatin1String("double")) {
            val = def.toDouble();
        } else if(type == QLatin1String("bool")) {
            val = def.toInt() != 0;
        } else if(type == QLatin1String("list")) {
            // A text without the separator is a list of one element, and an empty text is an empty
            // list.
            val = def.contains(listSeparator) ? def.split(listSeparator) : (def.isEmpty() ? QStringList() : QStringList{def});
        } else if(type == QLatin1String("point") || type == QLatin1String("size")) {
            const QStringList parts = def.split(QLatin1Char(','));
            const bool point = type == QLatin1String("point");
            if(parts.size() == 2) {
                // Read as a double and then cut, so "10.7" is accepted and becomes 10.
                const int a = int(parts[0].toDouble());
                const int b = int(parts[1].toDouble());
                val = point ? QVariant(QPoint(a, b)) : QVariant(QSize(a, b));
            } else {
                qWarning() << qPrintable(QStringLiteral("ERROR: invalid format of %1 for setting '%2': '%3'")
                                             .arg(point ? QStringLiteral("QPoint") : QStringLiteral("QSize"), name, def));
                val = point ? QVariant(QPoint(0, 0)) : QVariant(QSize(0, 0));
            }
        } else if(type == QLatin1String("string")) {
            val = def;
        } else if(type.isEmpty()) {
            qDebug() << qPrintable(QStringLiteral("empty datatype found for setting '%1' -> ignoring").arg(name));
            // Skipped entries reach neither the map nor m_defaults.
            continue;
        } else {
            qCritical() << qPrintable(QStringLiteral("ERROR: datatype not handled for setting '%1':").arg(name)) << type;
            continue;
        }
        insert(name, val);
        m_defaults.insert(name, val);
    }

    // Has to follow the defaults: stored values overwrite them, and a setting absent from the file
    // keeps its default.
    readFile();

    // A forced popout that was stored is undone at the next start: ExtPopout is switched off along
    // with the force flag. These inserts change the map only, not the file.
    if(value(QStringLiteral("ExtForcePopout")).toBool() && value(QStringLiteral("ExtPopout")).toBool())
        insert(QStringLiteral("ExtPopout"), false);
    insert(QStringLiteral("ExtForcePopout"), false);
    // A modal extension starts hidden, whatever the file says.
    if(handler.getExtensionModal(m_extensionId))
        insert(QStringLiteral("ExtShow"), false);

    // Read after the file, so a stored shortcut wins over the default one.
    const QString sh = value(QStringLiteral("ExtShortcut")).toString();
    // Set directly instead of through setStatus(), so that the signal goes out only after the
    // shortcut is registered.
    m_status = 1;
    if(!sh.isEmpty())
        handler.addShortcut(m_extensionId, sh);
    Q_EMIT statusChanged();
}

// May be called repeatedly: a path that is already watched is not added again.
void ExtensionSettings::watch() {
    if(m_watcher && !m_watcher->files().contains(m_path))
        m_watcher->addPath(m_path);
}

void ExtensionSettings::saveExtensionValue(const QString &key, const QVariant &value) {
    if(m_status != 1 || !m_settings)
        return;
    qDebug() << "args: key =" << key;
    qDebug() << "args: value =" << value;
    // Unwatched during the write, so that this object does not react to its own change by reading
    // the file again.
    m_watcher->removePath(m_path);
    m_settings->setValue(key, encode(value));
    // on disk now, so that the other objects of this extension see it
    m_settings->sync();
    if(m_settings->status() != QSettings::NoError)
        qWarning() << "Unable to store setting" << key << "of extension" << m_extensionId << "in" << m_path;
    // QSettings writes a new file in place of the old one: watch the new one
    watch();
    // insert() does not emit valueChanged, so this does not call the method again.
    insert(key, value);
    // A new shortcut takes effect at once, without another set-up.
    if(key == QLatin1String("ExtShortcut") && !value.toString().isEmpty())
        LMCExtensionsHandler::get().addShortcut(m_extensionId, value.toString());
}

// Runs during set-up and whenever the watched file changes. Keys with a recognised tag go into the
// map, and entries missing from the file keep their current value.
void ExtensionSettings::readFile() {
    qDebug() << "args: extensionId =" << m_extensionId;
    if(!m_settings)
        return;
    m_watcher->removePath(m_path);
    // Brings in what other objects wrote to the file; without it QSettings could answer from its
    // older copy.
    m_settings->sync();
    const QStringList keys = m_settings->allKeys();
    for(const QString &key : keys) {
        bool known = false;
        const QVariant val = decode(m_settings->value(key).toString(), &known);
        if(known)
            insert(key, val);
    }
    // The watcher drops a file that is replaced or removed, so it is added again after each read.
    watch();
}
