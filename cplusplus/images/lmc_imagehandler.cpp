#include "images/lmc_imagehandler.h"

#include "images/lmc_imagecache.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/plugins/lmc_imageplugin_qt.h"
#include "images/plugins/lmc_imageplugin_video.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

#include <functional>

namespace {

// Registry key and factory of every loading plug-in, in creation order. A plug-in
// joins the program with one line here.
using Factory = std::function<LMCImagePlugin *()>;
const QList<QPair<QString, Factory>> &pluginFactories() {
    static const QList<QPair<QString, Factory>> list = {
        {QStringLiteral("qt"), []() -> LMCImagePlugin * { return new LMCImagePluginQt; }},
        {QStringLiteral("video"), []() -> LMCImagePlugin * { return new LMCImagePluginVideo; }},
    };
    return list;
}

} // namespace

LMCImageHandler::LMCImageHandler()
    : QObject(),
      m_loadOrder({"pdf", "qt", "libraw", "libarchive", "libsai", "magick", "devil", "video"}),
      m_displayOrder({"qt", "magick", "devil", "libraw", "libarchive", "pdf", "libsai", "video"}) {

    for(const auto &[key, factory] : pluginFactories()) {
        LMCImagePlugin *p = factory();
        p->setParent(this);
        m_plugins.insert(key, p);
        m_registryOrder << key;
    }

    for(const QString &key : std::as_const(m_registryOrder)) {
        LMCImagePlugin *p = m_plugins.value(key);
        connect(p, &LMCImagePlugin::formatsUpdated, this, &LMCImageHandler::formatsUpdated);
        m_allEnabledFormats.unite(p->enabledFormats());
        m_allEnabledSuffixes.unite(p->enabledSuffixes());
        m_allEnabledMimetypes.unite(p->enabledMimetypes());
        m_allDisabledFormats.unite(p->disabledFormats());
        m_allDisabledSuffixes.unite(p->disabledSuffixes());
        m_allDisabledMimetypes.unite(p->disabledMimetypes());
        m_allWritableFormats.unite(p->writableFormats());
        m_allWritableSuffixes.unite(p->writableSuffixes());
        m_allSuffixToFormat.insert(p->suffixToFormat());
        m_allNameToFormat.insert(p->nameToFormat());
    }

    m_numFormatsEnabled = int(m_allEnabledSuffixes.size());
}

LMCImageHandler::~LMCImageHandler() {
    // the plug-ins write pending switches in their destructors
    qDeleteAll(m_plugins);
    m_plugins.clear();
}

QImage LMCImageHandler::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    if(path.trimmed().isEmpty())
        return QImage();

    const QFileInfo info(path);
    if(info.isSymLink() && QFileInfo::exists(info.symLinkTarget()))
        path = info.symLinkTarget();

    const QString profile = LMCScriptsColorProfiles::get().getColorProfileFor(path);

    QImage img;
    if(LMCImageCache::get().getCachedImage(path, profile, img)) {
        fullSize = img.size();
        if(requestedSize.width() > 2 && requestedSize.height() > 2 && img.width() > requestedSize.width() &&
           img.height() > requestedSize.height())
            return img.scaled(requestedSize, Qt::KeepAspectRatio,
                              LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
        return img;
    }

    const QString suffix = info.suffix().toLower();
    const QString complete = info.completeSuffix().toLower();

    // a plug-in that failed by suffix is not asked again by MIME type: it would decode
    // the same broken file a second time
    QList<LMCImagePlugin *> tried;
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledSuffix(suffix, complete)) {
            img = p->loadImage(path, requestedSize, fullSize, errorText);
            if(!img.isNull())
                return img;
            tried.append(p);
        }
    }

    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && !tried.contains(p) && p->hasEnabledMimetype(mime)) {
            img = p->loadImage(path, requestedSize, fullSize, errorText);
            if(!img.isNull())
                return img;
        }
    }

    if(LMCImagePlugin *magick = m_plugins.value(QStringLiteral("magick"), nullptr))
        return magick->loadImage(path, requestedSize, fullSize, errorText);

    return QImage();
}

QSize LMCImageHandler::getSize(QString path) {

    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const QString complete = info.completeSuffix().toLower();

    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledSuffix(suffix, complete)) {
            const QSize s = p->loadSize(path);
            if(!s.isEmpty())
                return s;
        }
    }

    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledMimetype(mime)) {
            const QSize s = p->loadSize(path);
            if(!s.isEmpty())
                return s;
        }
    }

    return QSize(-1, -1);
}

QImage LMCImageHandler::getImageWithPlugin(QString plugin, QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {
    LMCImagePlugin *p = m_loadOrder.contains(plugin) ? m_plugins.value(plugin, nullptr) : nullptr;
    if(p == nullptr) {
        qWarning() << "Requested plugin" << plugin << "not found.";
        return QImage();
    }
    return p->loadImage(path, requestedSize, fullSize, errorText);
}

bool LMCImageHandler::writeImage(QImage image, QString path) {
    for(const QString &key : std::as_const(m_registryOrder))
        if(m_plugins.value(key)->writeImage(image, path))
            return true;
    return false;
}

bool LMCImageHandler::canWrite(QString path) {
    const QFileInfo info(path);
    return m_allWritableSuffixes.contains(info.suffix().toLower()) || m_allWritableSuffixes.contains(info.completeSuffix().toLower());
}

#define LMC_FORMAT_QUERY(type, name, member, aggregate)                                                                \
    type LMCImageHandler::name(QString category) {                                                                     \
        if(category == QLatin1String("all"))                                                                           \
            return aggregate;                                                                                          \
        LMCImagePlugin *p = m_plugins.value(category, nullptr);                                                        \
        return p == nullptr ? type() : type(p->member());                                                              \
    }

LMC_FORMAT_QUERY(QSet<int>, getEnabledFormats, enabledFormats, m_allEnabledFormats)
LMC_FORMAT_QUERY(QSet<int>, getDisabledFormats, disabledFormats, m_allDisabledFormats)
LMC_FORMAT_QUERY(QSet<QString>, getEnabledSuffixes, enabledSuffixes, m_allEnabledSuffixes)
LMC_FORMAT_QUERY(QSet<QString>, getDisabledSuffixes, disabledSuffixes, m_allDisabledSuffixes)
LMC_FORMAT_QUERY(QSet<QString>, getEnabledMimetypes, enabledMimetypes, m_allEnabledMimetypes)
LMC_FORMAT_QUERY(QSet<QString>, getDisabledMimetypes, disabledMimetypes, m_allDisabledMimetypes)
LMC_FORMAT_QUERY(QSet<int>, getWritableFormats, writableFormats, m_allWritableFormats)

#undef LMC_FORMAT_QUERY

QSet<QString> LMCImageHandler::getEnabledSuffixes(QStringList categories) {
    QSet<QString> ret;
    for(const QString &c : categories)
        if(LMCImagePlugin *p = m_plugins.value(c, nullptr))
            ret.unite(p->enabledSuffixes());
    return ret;
}

QSet<QString> LMCImageHandler::getEnabledMimetypes(QStringList categories) {
    QSet<QString> ret;
    for(const QString &c : categories)
        if(LMCImagePlugin *p = m_plugins.value(c, nullptr))
            ret.unite(p->enabledMimetypes());
    return ret;
}

QString LMCImageHandler::getFormatName(int format) {
    for(const QString &key : std::as_const(m_registryOrder)) {
        const QString d = m_plugins.value(key)->formatDescription(format);
        if(!d.isEmpty())
            return d;
    }
    return QString();
}

QString LMCImageHandler::getFormatName(QString file) {
    const QFileInfo info(file);
    int id = m_allSuffixToFormat.value(info.suffix().toLower(), -1);
    if(id == -1)
        id = m_allSuffixToFormat.value(info.completeSuffix().toLower(), -1);
    return getFormatName(id);
}

int LMCImageHandler::getFormatIdFromName(QString name) {
    return m_allNameToFormat.value(name, -1);
}

int LMCImageHandler::getFormatOfFile(QString path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for(const QString &key : std::as_const(m_registryOrder)) {
        const int id = m_plugins.value(key)->suffixToFormat().value(suffix, -1);
        if(id != -1)
            return id;
    }
    return -1;
}

QStringList LMCImageHandler::getPluginNames() {
    QStringList ret;
    for(const QString &key : m_displayOrder)
        if(LMCImagePlugin *p = m_plugins.value(key, nullptr))
            ret << p->getPluginName();
    return ret;
}

QStringList LMCImageHandler::getPluginsForFormat(int format) {
    QStringList ret;
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->formats().contains(format) && !ret.contains(p->getPluginName()))
            ret << p->getPluginName();
    }
    return ret;
}

// column 1 of a format row holds its suffixes, column 2 its MIME types
QStringList LMCImageHandler::collectFormatColumn(int format, int column) const {
    QStringList ret;
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p == nullptr)
            continue;
        const QList<QStringList> row = p->formats().value(format);
        if(row.size() > column)
            for(const QString &s : row.at(column))
                if(!ret.contains(s))
                    ret << s;
    }
    return ret;
}

QStringList LMCImageHandler::getAllSuffixesForFormat(int format) {
    return collectFormatColumn(format, 1);
}

QStringList LMCImageHandler::getMimetypesForFormat(int format) {
    return collectFormatColumn(format, 2);
}

QString LMCImageHandler::getCategoryForFormat(int format) {
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->formats().contains(format))
            return p->getCategory();
    }
    return QString();
}

bool LMCImageHandler::isEnabled(QString plugin, int format) {
    for(const QString &key : m_loadOrder) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p == nullptr)
            continue;
        if(plugin == key || plugin == p->getPluginName())
            return p->formats().contains(format) && p->isFormatEnabled(format);
    }
    return false;
}

void LMCImageHandler::setEnabled(QString pluginName, int format, bool enabled) {
    for(const QString &key : std::as_const(m_registryOrder)) {
        LMCImagePlugin *p = m_plugins.value(key);
        if(p->getPluginName() == pluginName)
            p->setFormatEnabled(format, enabled);
    }
}

void LMCImageHandler::setAllEnabled(int format, bool enabled) {
    qDebug() << "args: format =" << format;
    qDebug() << "args: enabled =" << enabled;
    for(const QString &key : std::as_const(m_registryOrder))
        m_plugins.value(key)->setFormatEnabled(format, enabled);
}

void LMCImageHandler::resetAllToDefaultEnabled() {
    const QString dir = LMCConfigFiles::get().imagePluginsDir();
    if(QFileInfo::exists(dir)) {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
    }
}
