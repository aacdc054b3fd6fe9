#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class LMCDecodeReservation;
class LMCImageDecoder;
class QTimer;

// The common part of every loading plug-in: its table of formats, which of them the
// user has enabled, which it can write, and the small file in "imageplugins" that
// remembers the disabled ones. The image handler reads the sets from worker threads
// while the settings page switches formats on the GUI thread, so every set is read
// and changed under one lock and handed out as a copy.
class LMCImagePlugin : public QObject {

    Q_OBJECT

public:
    explicit LMCImagePlugin(QObject *parent = nullptr);
    ~LMCImagePlugin() override;

    // format id -> [[description], [suffixes], [MIME types]]
    using FormatTable = QHash<int, QList<QStringList>>;

    // The tables never change after construction and need no lock.
    const FormatTable &formats() const { return m_formats; }
    const QHash<QString, int> &suffixToFormat() const { return m_suffixToFormat; }
    const QHash<QString, int> &mimetypeToFormat() const { return m_mimetypeToFormat; }
    const QHash<QString, int> &nameToFormat() const { return m_nameToFormat; }
    const QSet<int> &defaultDisabledFormats() const { return m_defaultDisabledFormats; }
    // what it can write is asked for once, when first needed
    const QSet<int> &writableFormats() const;
    const QSet<QString> &writableSuffixes() const;
    const QString &pluginId() const { return m_pluginId; }

    QSet<int> enabledFormats() const;
    QSet<int> disabledFormats() const;
    QSet<QString> enabledSuffixes() const;
    QSet<QString> disabledSuffixes() const;
    QSet<QString> enabledMimetypes() const;
    QSet<QString> disabledMimetypes() const;

    // Tests without copying the set, for the per-file paths of the handler.
    bool isFormatEnabled(int format) const;
    bool hasEnabledSuffix(const QString &suffix, const QString &complete) const;
    bool hasEnabledMimetype(const QString &mimetype) const;

    QString formatDescription(int format) const;

    void setFormatEnabled(int format, bool enabled);

    // Back to the formats of a fresh start, in memory and on disk at once: a switch
    // still waiting for its timer is dropped, the file removed, formatsUpdated emitted.
    void resetToDefaults();

    // Writes a switch that is still waiting for its timer.
    void flushPendingSave();
    // The quiet period after the last switch before the file is written, 500 ms.
    void setSaveDelay(int ms);

    // Grows with every change of the enabled sets; the handler rebuilds its "all"
    // answers when it differs from what it built them from.
    quint64 revision() const { return m_revision.load(std::memory_order_acquire); }

    QString settingsFile() const;

    // A picture that came back only in part (a file cut short, layers that could not
    // be read) carries why in its text wherever it goes, into the cache and scaled
    // copies; the full-image provider reports it. Empty for a whole picture; marking
    // with an empty reason clears it.
    static QString partialReason(const QImage &img);
    static void markPartial(QImage &img, const QString &why);

    // A failed load: logs the message as a warning, appends it and a line break to
    // errorText and gives the null image to return.
    static QImage failLoad(QString &errorText, const QString &message);

    // A decode the budget refused: as failLoad(), except for a pre-load put off, which
    // is no failure of the file and is only logged.
    static QImage refusedLoad(QString &errorText, const QString &why);
    // Reserves from the decode budget what a decode is about to allocate, into
    // reservation; false when refused, said as refusedLoad() says it.
    static bool reserveDecode(qint64 bytes, LMCDecodeReservation &reservation, QString &errorText);

    // A whole picture: converted to the colour profile chosen for the file and cached
    // under that choice, the key the handler asks with.
    static void applyProfileAndCache(const QString &path, QImage &img);

    // The decoder of a plug-in whose library lives in a module, made on the first
    // call, which loads the module. Null when it cannot be loaded (said once in the
    // log) and for a plug-in without a module.
    LMCImageDecoder *decoder();

public Q_SLOTS:
    virtual QString getPluginName() = 0;
    virtual QString getCategory() = 0;
    virtual bool isAvailable() = 0;
    virtual QSize loadSize(QString path) = 0;
    virtual QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) = 0;
    virtual bool writeImage(QImage image, QString path) = 0;

Q_SIGNALS:
    void formatsUpdated();

protected:
    void setupFormats(const FormatTable &formats, const QString &pluginId, const QSet<int> &defaultDisabled);
    void setWritableFormats(const QSet<int> &writable);
    // For a plug-in whose library has to load its own plug-ins to say what it writes:
    // asked on the first question, from any thread.
    void setWritableFormatsLater(std::function<QSet<int>()> ask);
    void loadSetttingsFromFiles();

    // The key of the module that holds the decoder (see LMCImageLibraries::module).
    void setModule(const QString &key) { m_moduleKey = key; }
    const QString &moduleKey() const { return m_moduleKey; }
    // The failure of a decode while the module is missing.
    QImage moduleMissing(QString &errorText) const;

private:
    // callers hold m_lock for writing
    void moveFormat(int format, bool enabled);
    void enableAllFormats();
    void saveToFile();

    FormatTable m_formats;
    QHash<QString, int> m_suffixToFormat;
    QHash<QString, int> m_mimetypeToFormat;
    QHash<QString, int> m_nameToFormat;
    QSet<int> m_defaultDisabledFormats;
    QSet<int> m_enabledFormats;
    QSet<int> m_disabledFormats;
    QSet<QString> m_enabledSuffixes;
    QSet<QString> m_disabledSuffixes;
    QSet<QString> m_enabledMimetypes;
    QSet<QString> m_disabledMimetypes;
    QSet<int> m_writableFormats;
    QSet<QString> m_writableSuffixes;
    std::function<QSet<int>()> m_askWritable;
    mutable std::once_flag m_writableAsked;
    QString m_pluginId;
    QTimer *m_saveTimer;

    QString m_moduleKey;
    std::once_flag m_decoderOnce;
    std::unique_ptr<LMCImageDecoder> m_decoder;

    mutable QReadWriteLock m_lock;
    bool m_savePending = false;
    std::atomic<quint64> m_revision{0};
};
