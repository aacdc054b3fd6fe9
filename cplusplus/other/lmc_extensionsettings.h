#pragma once

#include <QFileSystemWatcher>
#include <QMap>
#include <QQmlPropertyMap>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// One extension's settings file as a map that QML reads and writes by key. Every
// store reaches the file at once, typed by a prefix, and every object of the same
// extension follows what the others write.
class ExtensionSettings : public QQmlPropertyMap {

    Q_OBJECT

    Q_PROPERTY(QString extensionId READ getExtensionId WRITE setExtensionId NOTIFY extensionIdChanged)
    Q_PROPERTY(int status READ getStatus WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(int Ready READ getReady CONSTANT)
    Q_PROPERTY(int Loading READ getLoading CONSTANT)

public:
    explicit ExtensionSettings(QObject *parent = nullptr);
    // the form native code uses: set up at once
    explicit ExtensionSettings(const QString &id, QObject *parent = nullptr);
    ~ExtensionSettings() override;

    QString getExtensionId() const { return m_extensionId; }
    void setExtensionId(const QString &val);
    int getStatus() const { return m_status; }
    void setStatus(int val);
    int getReady() const { return 1; }
    int getLoading() const { return 0; }

    Q_INVOKABLE QVariant getDefaultFor(QString key);

    // the text stored for a value, and the value read back from such a text
    static QString encode(const QVariant &value);
    static QVariant decode(const QString &text, bool *known = nullptr);

public Q_SLOTS:
    void setup();
    void saveExtensionValue(const QString &key, const QVariant &value);

Q_SIGNALS:
    void extensionIdChanged();
    void statusChanged();

private:
    void readFile();
    void watch();

    QMap<QString, QVariant> m_defaults;
    QString m_extensionId;
    std::unique_ptr<QSettings> m_settings;
    QString m_path;
    int m_status = 0;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
