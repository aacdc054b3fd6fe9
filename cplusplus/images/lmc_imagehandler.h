#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <mutex>

class LMCImagePlugin;

// The one way into decoding, measuring and writing image files: picks a loading
// plug-in by suffix, then by MIME type, with ImageMagick as the last resort once its
// plug-in exists, and consults the decoded-image cache first. The registry is built
// once; the "all" answers follow every switch of a plug-in's formats.
class LMCImageHandler : public QObject {

    Q_OBJECT

public:
    static LMCImageHandler &get() {
        static LMCImageHandler instance;
        return instance;
    }

    LMCImageHandler(const LMCImageHandler &) = delete;
    LMCImageHandler &operator=(const LMCImageHandler &) = delete;
    ~LMCImageHandler() override;

    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText);
    QSize getSize(QString path);
    QImage getImageWithPlugin(QString plugin, QString path, QSize requestedSize, QSize &fullSize, QString &errorText);
    bool writeImage(QImage image, QString path);
    bool canWrite(QString path);

    QSet<int> getEnabledFormats(QString category = QStringLiteral("all"));
    QSet<int> getDisabledFormats(QString category = QStringLiteral("all"));
    QSet<QString> getEnabledSuffixes(QString category = QStringLiteral("all"));
    QSet<QString> getDisabledSuffixes(QString category = QStringLiteral("all"));
    QSet<QString> getEnabledMimetypes(QString category = QStringLiteral("all"));
    QSet<QString> getDisabledMimetypes(QString category = QStringLiteral("all"));
    QSet<int> getWritableFormats(QString category = QStringLiteral("all"));
    QSet<QString> getEnabledSuffixes(QStringList categories);
    QSet<QString> getEnabledMimetypes(QStringList categories);

    int getNumFormatsEnabled();
    QString getFormatName(int format);
    QString getFormatName(QString file);
    int getFormatIdFromName(QString name);
    int getFormatOfFile(QString path);
    QStringList getPluginNames();
    QStringList getPluginsForFormat(int format);
    QStringList getAllSuffixesForFormat(int format);
    QStringList getMimetypesForFormat(int format);
    QString getCategoryForFormat(int format);
    bool isEnabled(QString plugin, int format);

    void setEnabled(QString pluginName, int format, bool enabled);
    void setAllEnabled(int format, bool enabled);
    // Every plug-in back to its defaults, in memory and on disk together; emits
    // formatsUpdated.
    void resetAllToDefaultEnabled();

    // The registry key of every plug-in, in the order in which they were created.
    QStringList registeredPlugins() const { return m_registryOrder; }
    LMCImagePlugin *plugin(const QString &key) const { return m_plugins.value(key, nullptr); }
    // The keys in the order they are asked to load a file: registered ones only.
    QStringList loadOrder() const { return m_loadOrder; }

    bool hasPlugin(const QString &key) const { return m_plugins.contains(key); }
    // Registered and able to work on this machine: what the capability answers ask.
    bool isPluginAvailable(const QString &key) const;

Q_SIGNALS:
    // after a plug-in wrote its switches, and after a reset
    void formatsUpdated();
    // Once per turn of the event loop in which formats were switched, long before the
    // plug-ins write them: for the listings, which follow at once.
    void formatsSwitched();

private:
    void announceSwitch();
    bool m_switchAnnounced = false;

    // The union of the plug-ins' switchable sets and the revisions it was built from.
    struct Switchable {
        QList<quint64> revisions;
        QSet<int> enabledFormats;
        QSet<int> disabledFormats;
        QSet<QString> enabledSuffixes;
        QSet<QString> disabledSuffixes;
        QSet<QString> enabledMimetypes;
        QSet<QString> disabledMimetypes;
    };

    QStringList collectFormatColumn(int format, int column) const;
    Switchable switchable();
    LMCImageHandler();

    QHash<QString, LMCImagePlugin *> m_plugins;
    QStringList m_registryOrder;
    QStringList m_loadOrder;
    QStringList m_displayOrder;

    // read from worker threads while the settings page switches formats
    QMutex m_switchableMutex;
    Switchable m_switchable;

    // what the plug-ins write, gathered on the first question
    struct Writable {
        QSet<int> formats;
        QSet<QString> suffixes;
    };
    const Writable &writable();
    std::once_flag m_writableGathered;
    Writable m_writable;

    // the tables below never change after construction
    QHash<QString, int> m_allSuffixToFormat;
    QHash<QString, int> m_allNameToFormat;
};
