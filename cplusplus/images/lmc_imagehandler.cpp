/*
 * Hands the reading, measuring and writing of images to a set of plug-ins and merges what they say
 * about their formats. The plug-ins are created once from a table, kept in a map by key and walked
 * in one of three orders: creation, loading or display. A load goes from the image cache to the
 * plug-ins that have the suffix enabled, then to those that have the MIME type enabled, and at
 * last to ImageMagick. Answers about enabled formats are rebuilt when a plug-in's revision number
 * has changed, and a burst of switches is announced with one queued signal.
 */
#include "images/lmc_imagehandler.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imageplugin.h"
#include "images/plugins/lmc_imageplugin_devil.h"
#include "images/plugins/lmc_imageplugin_libarchive.h"
#include "images/plugins/lmc_imageplugin_libraw.h"
#include "images/plugins/lmc_imageplugin_libsai.h"
#include "images/plugins/lmc_imageplugin_magick.h"
#include "images/plugins/lmc_imageplugin_pdf.h"
#include "images/plugins/lmc_imageplugin_qt.h"
#include "images/plugins/lmc_imageplugin_video.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

#include <functional>

namespace {

// Registry key and factory of every loading plug-in, in creation order. A plug-in
// joins the program, and the capability answers and the configuration overview
// name it, with one line here.
using Factory = std::function<LMCImagePlugin *()>;
// A list and not a map, because its order becomes m_registryOrder, which decides who is asked
// first to write a file or to name a format. The static list is built at the first call.
const QList<QPair<QString, Factory>> &pluginFactories() {
    static const QList<QPair<QString, Factory>> list = {
        {QStringLiteral("pdf"), []() -> LMCImagePlugin * { return new LMCImagePluginPDF; }},
        {QStringLiteral("qt"), []() -> LMCImagePlugin * { return new LMCImagePluginQt; }},
        {QStringLiteral("libraw"), []() -> LMCImagePlugin * { return new LMCImagePluginLibraw; }},
        {QStringLiteral("libarchive"), []() -> LMCImagePlugin * { return new LMCImagePluginLibarchive; }},
        {QStringLiteral("libsai"), []() -> LMCImagePlugin * { return new LMCImagePluginLibsai; }},
        {QStringLiteral("magick"), []() -> LMCImagePlugin * { return new LMCImagePluginMagick; }},
        {QStringLiteral("devil"), []() -> LMCImagePlugin * { return new LMCImagePluginDevIL; }},
        {QStringLiteral("video"), []() -> LMCImagePlugin * { return new LMCImagePluginVideo; }},
    };
    return list;
}

// The registered keys in the preferred order; one not named there comes last, so a
// new plug-in is never skipped.
QStringList orderOfRegistered(const QStringList &preferred, const QStringList &registered) {
    // With preferred a, b, c and registered c, x, a the result is a, c, x: b is dropped because it
    // is not registered, and x follows because nobody ranked it.
    QStringList ret;
    for(const QString &key : preferred)
        if(registered.contains(key))
            ret << key;
    for(const QString &key : registered)
        if(!ret.contains(key))
            ret << key;
    return ret;
}

} // namespace

LMCImageHandler::LMCImageHandler() : QObject() {

    for(const auto &[key, factory] : pluginFactories()) {
        LMCImagePlugin *p = factory();
        p->setParent(this);
        m_plugins.insert(key, p);
        m_registryOrder << key;
    }

    // The load order decides which plug-in decodes a file that several can read, and whose
    // category a format gets. The display order is used by getPluginNames() alone.
    m_loadOrder = orderOfRegistered({"pdf", "qt", "libraw", "libarchive", "libsai", "magick", "devil", "video"}, m_registryOrder);
    m_displayOrder = orderOfRegistered({"qt", "magick", "devil", "libraw", "libarchive", "pdf", "libsai", "video"}, m_registryOrder);

    for(const QString &key : std::as_const(m_registryOrder)) {
        LMCImagePlugin *p = m_plugins.value(key);
        connect(p, &LMCImagePlugin::formatsUpdated, this, &LMCImageHandler::formatsUpdated);
        // Inserting a whole map overwrites keys that are already there, so of two plug-ins that
        // list the same suffix or name, the id from the one created later stays.
        m_allSuffixToFormat.insert(p->suffixToFormat());
        m_allNameToFormat.insert(p->nameToFormat());
    }
}

LMCImageHandler::~LMCImageHandler() {
    // the plug-ins write pending switches in their destructors
    qDeleteAll(m_plugins);
    // A deleted child takes itself off its parent's list, so the QObject destructor does not
    // delete the plug-ins a second time. The map is emptied because its pointers are dead now.
    m_plugins.clear();
}

// A null image means failure. The same errorText is passed to each plug-in in turn, so it can hold
// the reasons of several attempts; a blank path fails without adding one.
QImage LMCImageHandler::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    if(path.trimmed().isEmpty())
        return QImage();
    // refused() is asked after each failed decode below, so a verdict left by an earlier load has
    // to be gone before the first plug-in runs.
    LMCDecodeScope::clearVerdict();

    // a side of two pixels or less is no size at all: decode whole, as the cache does
    if(requestedSize.width() <= 2 || requestedSize.height() <= 2)
        requestedSize = QSize();

    // The view asks by the name it shows whether the picture has alpha; every decode,
    // by whichever plug-in or from the cache, tells it.
    const QString asked = path;
    // The name is copied into asked before path may turn into a link target, so a link is recorded
    // under its own name. A null image passes through unrecorded.
    auto seen = [&asked](QImage decoded) {
        if(!decoded.isNull())
            LMCScriptsImages::get().recordAlphaChannel(asked, decoded.hasAlphaChannel());
        return decoded;
    };

    // From here on a working link is replaced by its target, for the profile, the cache and the
    // decoding alike. A link whose target does not exist keeps its own path.
    const QFileInfo info(path);
    if(info.isSymLink() && QFileInfo::exists(info.symLinkTarget()))
        path = info.symLinkTarget();

    // Needed before the look-up, since the profile is part of the cache key: the same file under
    // another profile is another entry.
    const QString profile = LMCScriptsColorProfiles::get().getColorProfileFor(path);

    QImage img;
    // The entry is a full image, so its size is the full size. It is scaled down only when both
    // sides exceed the request: for 800 x 800, an image of 4000 x 3000 comes back as 800 x 600,
    // while one of 4000 x 600 is returned whole. Nothing in this method stores an image in the
    // cache.
    if(LMCImageCache::get().getCachedImage(path, profile, img)) {
        fullSize = img.size();
        if(requestedSize.width() > 2 && requestedSize.height() > 2 && img.width() > requestedSize.width() &&
           img.height() > requestedSize.height())
            return seen(img.scaled(requestedSize, Qt::KeepAspectRatio,
                                   LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation));
        return seen(img);
    }

    // info still describes the path as it was passed in, so for a link these are the endings of
    // the link's name. For "a.tar.gz" suffix is "gz" and complete is "tar.gz"; for "a.v2.jpg" they
    // are "jpg" and "v2.jpg", which is why both are offered.
    const QString suffix = info.suffix().toLower();
    const QString complete = info.completeSuffix().toLower();

    // a plug-in that failed by suffix is not asked again by MIME type: it would decode
    // the same broken file a second time
    QList<LMCImagePlugin *> tried;
    // Several plug-ins may have the same suffix enabled. The first one in load order that returns
    // an image wins, and a failure moves on to the next.
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledSuffix(suffix, complete)) {
            img = p->loadImage(path, requestedSize, fullSize, errorText);
            if(!img.isNull())
                return seen(img);
            // refused for its size, the picture costs as much in any other plug-in
            if(LMCDecodeScope::refused())
                return QImage();
            tried.append(p);
        }
    }
    // Has to be taken before the next loop, which adds to tried as well: afterwards a non-empty
    // list would no longer prove that the suffix was enabled somewhere.
    const bool suffixEnabled = !tried.isEmpty();

    // Finds a reader for files with a missing or unknown suffix. The look-up may have to read file
    // content, a cost that an image loaded by its suffix does not pay.
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && !tried.contains(p) && p->hasEnabledMimetype(mime)) {
            img = p->loadImage(path, requestedSize, fullSize, errorText);
            if(!img.isNull())
                return seen(img);
            if(LMCDecodeScope::refused())
                return QImage();
            tried.append(p);
        }
    }

    LMCImagePlugin *magick = m_plugins.value(QStringLiteral("magick"), nullptr);
    if(magick == nullptr) {
        // a plug-in that tried has already said why it failed
        qDebug() << "No plug-in loaded the file, and there is no ImageMagick fallback:" << path;
        if(errorText.trimmed().isEmpty())
            errorText += QStringLiteral("No plug-in reads this file type (no ImageMagick fallback available)\n");
        return QImage();
    }
    // it has said why already, and a second decode would say the same
    if(tried.contains(magick))
        return QImage();

    // The last resort does not bring back a format the user switched off: a suffix
    // that some plug-in knows but none has enabled is not read. A file whose content
    // is of a switched-off format is dropped by the plug-in itself.
    const bool known = m_allSuffixToFormat.contains(suffix) || m_allSuffixToFormat.contains(complete);
    // Three cases: a known suffix that is off everywhere stops here; a known one that is on, but
    // whose plug-ins failed, goes on to ImageMagick; so does a suffix that no plug-in lists.
    if(known && !suffixEnabled) {
        qDebug() << "Format of the file is disabled:" << path;
        errorText += QStringLiteral("This file format is disabled\n");
        return QImage();
    }

    return seen(magick->loadImage(path, requestedSize, fullSize, errorText));
}

// Asks in the same two rounds as loadImage(), but without the cache and the ImageMagick fallback.
// A size with a side of zero or less counts as no answer, and QSize(-1, -1) says that no plug-in
// had one.
QSize LMCImageHandler::getSize(QString path) {

    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const QString complete = info.completeSuffix().toLower();

    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledSuffix(suffix, complete)) {
            const QSize s = p->loadSize(path);
            if(!s.isEmpty())
                return s;
        }
    }

    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->hasEnabledMimetype(mime)) {
            const QSize s = p->loadSize(path);
            if(!s.isEmpty())
                return s;
        }
    }

    return QSize(-1, -1);
}

// Takes the registry key, such as "qt", and not the name shown to the user. The cache and the
// enabled switches are not consulted here, and for an unknown key fullSize and errorText stay as
// they were.
QImage LMCImageHandler::getImageWithPlugin(QString plugin, QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {
    LMCImagePlugin *p = m_plugins.value(plugin, nullptr);
    if(p == nullptr) {
        qWarning() << "Requested plugin" << plugin << "not found.";
        return QImage();
    }
    return p->loadImage(path, requestedSize, fullSize, errorText);
}

// Offers the image in creation order until one plug-in reports success; a false merely passes it
// to the next. The enabled switches play no part here.
bool LMCImageHandler::writeImage(QImage image, QString path) {
    for(const QString &key : std::as_const(m_registryOrder))
        if(m_plugins.value(key)->writeImage(image, path))
            return true;
    return false;
}

// Gathered at the first call and never again, so a plug-in must not change what it can write
// afterwards. Callers on other threads wait in call_once until the sets are complete, and can then
// read them without a lock.
const LMCImageHandler::Writable &LMCImageHandler::writable() {
    std::call_once(m_writableGathered, [this]() {
        for(const QString &key : std::as_const(m_registryOrder)) {
            const LMCImagePlugin *p = m_plugins.value(key);
            m_writable.formats.unite(p->writableFormats());
            m_writable.suffixes.unite(p->writableSuffixes());
        }
    });
    return m_writable;
}

// Judges by the file name alone: neither the folder nor its permissions are looked at.
bool LMCImageHandler::canWrite(QString path) {
    const QFileInfo info(path);
    const QSet<QString> &suffixes = writable().suffixes;
    return suffixes.contains(info.suffix().toLower()) || suffixes.contains(info.completeSuffix().toLower());
}

bool LMCImageHandler::isPluginAvailable(const QString &key) const {
    LMCImagePlugin *p = m_plugins.value(key, nullptr);
    return p != nullptr && p->isAvailable();
}

// Returns a copy, so a caller keeps a consistent set after the mutex is released, even if another
// thread rebuilds m_switchable meanwhile.
LMCImageHandler::Switchable LMCImageHandler::switchable() {
    QMutexLocker lock(&m_switchableMutex);
    // the revisions are read before the sets: a switch in between only means one
    // more rebuild at the next question
    QList<quint64> revisions;
    // The other way round, a switch from revision 3 to 4 in between would file the old sets under
    // 4, and no later question would notice that they are stale.
    revisions.reserve(m_registryOrder.size());
    for(const QString &key : std::as_const(m_registryOrder))
        revisions << m_plugins.value(key)->revision();
    if(revisions != m_switchable.revisions) {
        Switchable s;
        s.revisions = revisions;
        for(const QString &key : std::as_const(m_registryOrder)) {
            const LMCImagePlugin *p = m_plugins.value(key);
            // The enabled and disabled sets may overlap: a suffix that is on in one plug-in and
            // off in another is in both. Whoever needs the state for one plug-in has to ask by its
            // key.
            s.enabledFormats.unite(p->enabledFormats());
            s.disabledFormats.unite(p->disabledFormats());
            s.enabledSuffixes.unite(p->enabledSuffixes());
            s.disabledSuffixes.unite(p->disabledSuffixes());
            s.enabledMimetypes.unite(p->enabledMimetypes());
            s.disabledMimetypes.unite(p->disabledMimetypes());
        }
        m_switchable = s;
    }
    return m_switchable;
}

// Counts distinct suffixes, not formats: a format with the suffixes "jpg" and "jpeg" adds two, and
// a suffix enabled in two plug-ins adds one.
int LMCImageHandler::getNumFormatsEnabled() {
    return int(switchable().enabledSuffixes.size());
}

// The aggregate argument is pasted in as an expression, so switchable() or writable() runs for
// "all" and not for a single plug-in. Other categories are registry keys, and an unknown one gives
// an empty set.
#define LMC_FORMAT_QUERY(type, name, member, aggregate)                                                                \
    type LMCImageHandler::name(QString category) {                                                                     \
        if(category == QLatin1String("all"))                                                                           \
            return aggregate;                                                                                          \
        LMCImagePlugin *p = m_plugins.value(category, nullptr);                                                        \
        return p == nullptr ? type() : type(p->member());                                                              \
    }

// The enabled and disabled queries follow each switch through the revisions; the writable one
// answers "all" from the set gathered once.
LMC_FORMAT_QUERY(QSet<int>, getEnabledFormats, enabledFormats, switchable().enabledFormats)
LMC_FORMAT_QUERY(QSet<int>, getDisabledFormats, disabledFormats, switchable().disabledFormats)
LMC_FORMAT_QUERY(QSet<QString>, getEnabledSuffixes, enabledSuffixes, switchable().enabledSuffixes)
LMC_FORMAT_QUERY(QSet<QString>, getDisabledSuffixes, disabledSuffixes, switchable().disabledSuffixes)
LMC_FORMAT_QUERY(QSet<QString>, getEnabledMimetypes, enabledMimetypes, switchable().enabledMimetypes)
LMC_FORMAT_QUERY(QSet<QString>, getDisabledMimetypes, disabledMimetypes, switchable().disabledMimetypes)
LMC_FORMAT_QUERY(QSet<int>, getWritableFormats, writableFormats, writable().formats)

#undef LMC_FORMAT_QUERY

QSet<QString> LMCImageHandler::getEnabledSuffixes(QStringList categories) {
    // "all" has no special meaning in this overload. It is no registry key, so it is skipped like
    // an unknown one, and an empty list gives an empty set.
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

// The first plug-in in creation order with a non-empty description names the format, even if
// others describe the same id differently.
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
    // The last ending goes first and the complete one is the fallback. If both are unknown, -1 is
    // passed on.
    int id = m_allSuffixToFormat.value(info.suffix().toLower(), -1);
    if(id == -1)
        id = m_allSuffixToFormat.value(info.completeSuffix().toLower(), -1);
    return getFormatName(id);
}

int LMCImageHandler::getFormatIdFromName(QString name) {
    return m_allNameToFormat.value(name, -1);
}

// Asks by the last ending only, and the first plug-in in creation order that lists it decides. The
// switches do not matter: a disabled format is found too.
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
    for(const QString &key : std::as_const(m_displayOrder))
        if(LMCImagePlugin *p = m_plugins.value(key, nullptr))
            ret << p->getPluginName();
    return ret;
}

// Lists names, not registry keys, in the order in which loadImage() would ask the plug-ins.
// Plug-ins with the format switched off are included.
QStringList LMCImageHandler::getPluginsForFormat(int format) {
    QStringList ret;
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->formats().contains(format) && !ret.contains(p->getPluginName()))
            ret << p->getPluginName();
    }
    return ret;
}

// column 1 of a format row holds its suffixes, column 2 its MIME types
QStringList LMCImageHandler::collectFormatColumn(int format, int column) const {
    // Merges the column over the plug-ins without duplicates, first come first: "jpg, jpeg" from
    // one and "jpeg, jpe" from the next give "jpg, jpeg, jpe". A plug-in without the format yields
    // an empty row, which the size check skips.
    QStringList ret;
    for(const QString &key : std::as_const(m_loadOrder)) {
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
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p != nullptr && p->formats().contains(format))
            return p->getCategory();
    }
    return QString();
}

// Accepts the registry key or the shown name. The first plug-in that matches settles the answer,
// and a format it does not have counts as not enabled.
bool LMCImageHandler::isEnabled(QString plugin, int format) {
    for(const QString &key : std::as_const(m_loadOrder)) {
        LMCImagePlugin *p = m_plugins.value(key, nullptr);
        if(p == nullptr)
            continue;
        if(plugin == key || plugin == p->getPluginName())
            return p->formats().contains(format) && p->isFormatEnabled(format);
    }
    return false;
}

// Matches the shown name only, unlike isEnabled(), which takes the key as well.
void LMCImageHandler::setEnabled(QString pluginName, int format, bool enabled) {
    for(const QString &key : std::as_const(m_registryOrder)) {
        LMCImagePlugin *p = m_plugins.value(key);
        if(p->getPluginName() == pluginName)
            p->setFormatEnabled(format, enabled);
    }
    announceSwitch();
}

void LMCImageHandler::announceSwitch() {
    // an apply replays hundreds of switches: one announcement for all of them
    if(m_switchAnnounced)
        return;
    m_switchAnnounced = true;
    // Queued, so the signal waits until control returns to the event loop of this object's thread:
    // 300 switches in one run set the flag once and lead to one signal.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Cleared before the signal goes out: if a slot switches a format in turn, that gets
            // an announcement of its own. Cleared afterwards, the flag would swallow it.
            m_switchAnnounced = false;
            Q_EMIT formatsSwitched();
        },
        Qt::QueuedConnection);
}

// The id goes to each plug-in without asking whether it has the format, so setFormatEnabled() has
// to cope with ids it does not know.
void LMCImageHandler::setAllEnabled(int format, bool enabled) {
    qDebug() << "args: format =" << format;
    qDebug() << "args: enabled =" << enabled;
    for(const QString &key : std::as_const(m_registryOrder))
        m_plugins.value(key)->setFormatEnabled(format, enabled);
    announceSwitch();
}

void LMCImageHandler::resetAllToDefaultEnabled() {
    qDebug() << "";
    // each plug-in drops its pending save and its file, so nothing writes the old
    // switches back afterwards
    for(const QString &key : std::as_const(m_registryOrder))
        m_plugins.value(key)->resetToDefaults();
    // files of plug-ins this build does not have go too
    const QString dir = LMCConfigFiles::get().imagePluginsDir();
    if(QFileInfo::exists(dir)) {
        if(!QDir(dir).removeRecursively())
            qWarning() << "Unable to remove all files in:" << dir;
        // The folder went together with its content and is made again, empty. After a failed
        // removal it may still be there, which mkpath accepts.
        QDir().mkpath(dir);
    }
}
