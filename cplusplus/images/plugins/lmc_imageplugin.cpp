/*
 * Keeps track of which formats of an image plug-in are switched on, and gives its loaders their
 * shared helpers. Format numbers, suffixes and mimetypes sit in enabled and disabled sets that
 * change together under one lock, and the disabled numbers are stored in a settings file.
 * setupFormats() has to run first, since it fills the table the rest relies on and then applies
 * the file. Later switches change the sets at once and reach the file through a timer, or through
 * a flush at quit or destruction. The loading helpers fetch the decoder from its module once,
 * reserve memory, report failures and hand finished pictures to colour profiles and cache.
 */
#include "images/plugins/lmc_imageplugin.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelibraries.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imagemodule.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"

#include "lmc_configfiles.h"
#include "other/lmc_helper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

LMCImagePlugin::LMCImagePlugin(QObject *parent) : QObject(parent) {
    m_saveTimer = new QTimer(this);
    // Each switch restarts this single-shot timer, so a quick run of switches ends in one write
    // and one formatsUpdated().
    m_saveTimer->setInterval(500);
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, [this]() {
        // a reset in the meantime leaves nothing to write
        if(!m_savePending)
            return;
        saveToFile();
        Q_EMIT formatsUpdated();
    });
    // A switch made just before quitting must not wait for a timer that never fires.
    if(QCoreApplication::instance() != nullptr)
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LMCImagePlugin::flushPendingSave);
}

// The timer is a child object and is deleted only by the QObject destructor, so the flush can
// still stop it here.
LMCImagePlugin::~LMCImagePlugin() {
    flushPendingSave();
}

void LMCImagePlugin::setSaveDelay(int ms) {
    m_saveTimer->setInterval(ms);
}

// Depends on m_pluginId, so the path is right only once setupFormats() has set it.
QString LMCImagePlugin::settingsFile() const {
    return LMCConfigFiles::get().imagePluginsDir() + QLatin1Char('/') + m_pluginId;
}

QSet<int> LMCImagePlugin::enabledFormats() const {
    // The set is returned as a copy made under the lock; the caller can walk through it while a
    // switch changes the original.
    QReadLocker lock(&m_lock);
    return m_enabledFormats;
}

QSet<int> LMCImagePlugin::disabledFormats() const {
    QReadLocker lock(&m_lock);
    return m_disabledFormats;
}

QSet<QString> LMCImagePlugin::enabledSuffixes() const {
    QReadLocker lock(&m_lock);
    return m_enabledSuffixes;
}

QSet<QString> LMCImagePlugin::disabledSuffixes() const {
    QReadLocker lock(&m_lock);
    return m_disabledSuffixes;
}

QSet<QString> LMCImagePlugin::enabledMimetypes() const {
    QReadLocker lock(&m_lock);
    return m_enabledMimetypes;
}

QSet<QString> LMCImagePlugin::disabledMimetypes() const {
    QReadLocker lock(&m_lock);
    return m_disabledMimetypes;
}

bool LMCImagePlugin::isFormatEnabled(int format) const {
    QReadLocker lock(&m_lock);
    return m_enabledFormats.contains(format);
}

// The match is exact, including case: both forms must be spelt as in the format table.
bool LMCImagePlugin::hasEnabledSuffix(const QString &suffix, const QString &complete) const {
    QReadLocker lock(&m_lock);
    return m_enabledSuffixes.contains(suffix) || m_enabledSuffixes.contains(complete);
}

bool LMCImagePlugin::hasEnabledMimetype(const QString &mimetype) const {
    QReadLocker lock(&m_lock);
    return m_enabledMimetypes.contains(mimetype);
}

QString LMCImagePlugin::formatDescription(int format) const {
    // A row holds the names first, then the suffixes, then the mimetypes, and may be shorter. It
    // is read without the lock, so the table must be filled before other threads ask.
    const auto it = m_formats.constFind(format);
    if(it == m_formats.constEnd() || it->isEmpty() || it->at(0).isEmpty())
        return QString();
    return it->at(0).at(0);
}

void LMCImagePlugin::setupFormats(const FormatTable &formats, const QString &pluginId, const QSet<int> &defaultDisabled) {
    {
        // The lock ends with this block because loadSetttingsFromFiles() takes the write lock
        // itself and would block on one still held.
        QWriteLocker lock(&m_lock);
        m_pluginId = pluginId;
        m_formats = formats;
        m_defaultDisabledFormats = defaultDisabled;
        for(auto it = m_formats.constBegin(); it != m_formats.constEnd(); ++it) {
            const int f = it.key();
            const QList<QStringList> &row = it.value();
            if(!row.isEmpty() && !row.at(0).isEmpty())
                m_nameToFormat.insert(row.at(0).at(0), f);
            if(row.size() > 1)
                for(const QString &s : row.at(1))
                    m_suffixToFormat.insert(s, f);
            if(row.size() > 2)
                for(const QString &m : row.at(2))
                    m_mimetypeToFormat.insert(m, f);
        }
        enableAllFormats();
    }
    loadSetttingsFromFiles();
}

// Takes no lock: the caller holds the write lock. Formats that are off by default are switched on
// here too, and the callers move them back afterwards.
void LMCImagePlugin::enableAllFormats() {
    m_enabledFormats.clear();
    m_disabledFormats.clear();
    m_enabledSuffixes.clear();
    m_disabledSuffixes.clear();
    m_enabledMimetypes.clear();
    m_disabledMimetypes.clear();
    for(auto it = m_formats.constBegin(); it != m_formats.constEnd(); ++it) {
        const QList<QStringList> &row = it.value();
        m_enabledFormats.insert(it.key());
        if(row.size() > 1)
            for(const QString &s : row.at(1))
                m_enabledSuffixes.insert(s);
        if(row.size() > 2)
            for(const QString &m : row.at(2))
                m_enabledMimetypes.insert(m);
    }
    m_revision.fetch_add(1, std::memory_order_release);
}

// Needs the format table for the suffixes. A number missing there stays in the set but adds no
// suffix.
void LMCImagePlugin::setWritableFormats(const QSet<int> &writable) {
    m_writableFormats = writable;
    m_writableSuffixes.clear();
    for(const int f : writable) {
        const auto it = m_formats.constFind(f);
        if(it != m_formats.constEnd() && it->size() > 1)
            for(const QString &s : it->at(1))
                m_writableSuffixes.insert(s);
    }
}

// Only stores the question. It has to be set before the first writableFormats(), which asks once
// and never again.
void LMCImagePlugin::setWritableFormatsLater(std::function<QSet<int>()> ask) { m_askWritable = std::move(ask); }

const QSet<int> &LMCImagePlugin::writableFormats() const {
    // Threads that arrive during the first call wait until the sets are filled, which is why
    // references can be returned without the lock.
    std::call_once(m_writableAsked, [this]() {
        // the answer fills the sets once; they are not changed afterwards
        if(m_askWritable)
            const_cast<LMCImagePlugin *>(this)->setWritableFormats(m_askWritable());
    });
    return m_writableFormats;
}

const QSet<QString> &LMCImagePlugin::writableSuffixes() const {
    // Called for its effect: it makes sure the suffixes are filled before they are handed out.
    writableFormats();
    return m_writableSuffixes;
}

// The caller holds the write lock. Moving a format to the side it is already on changes no set.
void LMCImagePlugin::moveFormat(int format, bool enabled) {
    QSet<int> &toF = enabled ? m_enabledFormats : m_disabledFormats;
    QSet<int> &fromF = enabled ? m_disabledFormats : m_enabledFormats;
    QSet<QString> &toS = enabled ? m_enabledSuffixes : m_disabledSuffixes;
    QSet<QString> &fromS = enabled ? m_disabledSuffixes : m_enabledSuffixes;
    QSet<QString> &toM = enabled ? m_enabledMimetypes : m_disabledMimetypes;
    QSet<QString> &fromM = enabled ? m_disabledMimetypes : m_enabledMimetypes;

    // A number not in the table is moved as well, so one found in the settings file stays disabled
    // and is written back at the next save.
    toF.insert(format);
    fromF.remove(format);
    // Raised while the write lock is held: who sees the new number and then takes the lock waits
    // until suffixes and mimetypes have moved too.
    m_revision.fetch_add(1, std::memory_order_release);
    const auto it = m_formats.constFind(format);
    if(it == m_formats.constEnd())
        return;
    if(it->size() > 1) {
        for(const QString &s : it->at(1)) {
            toS.insert(s);
            fromS.remove(s);
        }
    }
    if(it->size() > 2) {
        for(const QString &m : it->at(2)) {
            toM.insert(m);
            fromM.remove(m);
        }
    }
}

void LMCImagePlugin::loadSetttingsFromFiles() {
    const QString path = settingsFile();
    QFile file(path);
    // The file lists the disabled formats, one number a line, and replaces the defaults instead of
    // adding to them. With 7 off by default and a file of 3 and 5, formats 3 and 5 are off and 7
    // is on. An empty file therefore leaves every format on, unlike a missing one.
    if(file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        QWriteLocker lock(&m_lock);
        for(const QString &line : lines) {
            const QString t = line.trimmed();
            if(t.isEmpty())
                continue;
            moveFormat(t.toInt(nullptr, 10), false);
        }
    } else {
        qDebug() << "Failed to open settings file at:" << path;
        QWriteLocker lock(&m_lock);
        m_disabledFormats = m_defaultDisabledFormats;
        // The numbers are already in place; this takes them out of the enabled set and moves their
        // suffixes and mimetypes.
        for(const int f : std::as_const(m_defaultDisabledFormats))
            moveFormat(f, false);
    }
    // Sent after the lock is released, so a directly connected slot can call the getters.
    Q_EMIT formatsUpdated();
}

// The getters show the switch at once, but formatsUpdated() follows only when the timer has saved.
void LMCImagePlugin::setFormatEnabled(int format, bool enabled) {
    if(!m_formats.contains(format))
        return;
    m_saveTimer->stop();
    {
        QWriteLocker lock(&m_lock);
        moveFormat(format, enabled);
        m_savePending = true;
    }
    // With the 500 ms preset, switches at 0, 300 and 600 ms are saved once, at 1100 ms.
    m_saveTimer->start();
}

void LMCImagePlugin::resetToDefaults() {
    m_saveTimer->stop();
    {
        QWriteLocker lock(&m_lock);
        // Cleared before the file is removed, so that no later flush writes the dropped choice
        // back.
        m_savePending = false;
        enableAllFormats();
        for(const int f : std::as_const(m_defaultDisabledFormats))
            moveFormat(f, false);
    }
    // no file means the defaults at the next start
    const QString path = settingsFile();
    if(QFile::exists(path) && !QFile::remove(path))
        qWarning() << "Unable to remove settings file at:" << path;
    Q_EMIT formatsUpdated();
}

// Unlike the timer, this saves without sending formatsUpdated().
void LMCImagePlugin::flushPendingSave() {
    if(!m_savePending)
        return;
    m_saveTimer->stop();
    saveToFile();
}

void LMCImagePlugin::saveToFile() {
    QString content;
    {
        QWriteLocker lock(&m_lock);
        // Flag and content are taken under one lock: a switch made after it sets the flag again
        // and gets a save of its own. The slow write happens outside, so readers need not wait for
        // the disk.
        m_savePending = false;
        content = LMCHelper::joinIntSet(m_disabledFormats, QStringLiteral("\n"));
    }
    // written aside and renamed: a full disk or a crash keeps the previous choice
    const QString path = settingsFile();
    QSaveFile file(path);
    const QByteArray bytes = content.toUtf8();
    if(!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qWarning() << "Unable to save settings file at:" << path << "-" << file.errorString();
}

// The profile comes first, so the cache is given the picture as that step leaves it, together with
// the name put in chosen.
void LMCImagePlugin::applyProfileAndCache(const QString &path, QImage &img) {
    QString chosen;
    LMCScriptsColorProfiles::get().applyColorProfile(path, img, &chosen);
    LMCImageCache::get().saveImageToCache(path, chosen, img);
}

LMCImageDecoder *LMCImagePlugin::decoder() {
    // Tried once only: without a key or a module the result stays null for the life of the
    // plug-in, and callers must check for that.
    std::call_once(m_decoderOnce, [this]() {
        if(m_moduleKey.isEmpty())
            return;
        if(const LMCImageModule *m = LMCImageLibraries::module(m_moduleKey))
            m_decoder.reset(m->create(this));
    });
    return m_decoder.get();
}

QImage LMCImagePlugin::moduleMissing(QString &errorText) const {
    return failLoad(errorText, QStringLiteral("The %1 module could not be loaded: this format is unavailable").arg(m_moduleKey));
}

// Appends its message as a line of its own, keeping earlier ones, and returns a null image that a
// loader can pass straight on.
QImage LMCImagePlugin::failLoad(QString &errorText, const QString &message) {
    qWarning().noquote() << message;
    errorText += message + QLatin1Char('\n');
    return QImage();
}

QImage LMCImagePlugin::refusedLoad(QString &errorText, const QString &why) {
    // In a deferred scope a refusal is no error yet: errorText stays as it was, and the null image
    // is the only sign.
    if(!LMCDecodeScope::deferred())
        return failLoad(errorText, why);
    qDebug().noquote() << why;
    return QImage();
}

// An empty why is what marks success. After false, errorText may still be empty, because
// refusedLoad() leaves it alone in a deferred scope.
bool LMCImagePlugin::reserveDecode(qint64 bytes, LMCDecodeReservation &reservation, QString &errorText) {
    QString why;
    reservation = LMCDecodeBudget::get().reserve(bytes, why);
    if(why.isEmpty())
        return true;
    refusedLoad(errorText, why);
    return false;
}

namespace {
const QString partialKey = QStringLiteral("LumentoPartial");
}

QString LMCImagePlugin::partialReason(const QImage &img) {
    return img.text(partialKey);
}

// The reason travels in the picture's own text, so why must not be empty: partialReason() would
// then read like that of a whole picture.
void LMCImagePlugin::markPartial(QImage &img, const QString &why) {
    img.setText(partialKey, why);
}
