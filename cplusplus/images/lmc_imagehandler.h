#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QStringList>

class LMCImagePlugin;

// The one way into decoding, measuring and writing image files: picks a loading
// plug-in by suffix, then by MIME type, with ImageMagick as the last resort, and
// consults the decoded-image cache first. The registry and the "all" answers are
// built once; a plug-in's own sets change at once when a format is switched.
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

    int getNumFormatsEnabled() const { return m_numFormatsEnabled; }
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
    void resetAllToDefaultEnabled();

    // The registry key of every plug-in, in the order in which they were created.
    QStringList registeredPlugins() const { return m_registryOrder; }
    LMCImagePlugin *plugin(const QString &key) const { return m_plugins.value(key, nullptr); }

Q_SIGNALS:
    void formatsUpdated();

private:
    QStringList collectFormatColumn(int format, int column) const;
    LMCImageHandler();

    const QStringList m_loadOrder;
    const QStringList m_displayOrder;
    QHash<QString, LMCImagePlugin *> m_plugins;
    QStringList m_registryOrder;

    int m_numFormatsEnabled = 0;
    QSet<int> m_allEnabledFormats;
    QSet<QString> m_allEnabledSuffixes;
    QSet<QString> m_allEnabledMimetypes;
    QSet<int> m_allDisabledFormats;
    QSet<QString> m_allDisabledSuffixes;
    QSet<QString> m_allDisabledMimetypes;
    QSet<int> m_allWritableFormats;
    QSet<QString> m_allWritableSuffixes;
    QHash<QString, int> m_allSuffixToFormat;
    QHash<QString, int> m_allNameToFormat;
};
