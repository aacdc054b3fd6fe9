#pragma once

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QQmlEngine;
class QTranslator;

// The interface language: which catalogues ship (":/lang/lumento_<code>.qm"), the
// native name of a code, the stored choice, and installing a catalogue for the whole
// application. Only our own catalogues are loaded, none of Qt's.
// GUI thread, except getAvailableTranslations and getInstalledTranslationCode, which
// the extension scan calls from its worker.
class LMCScriptsLocalization : public QObject {

    Q_OBJECT

public:
    static LMCScriptsLocalization &get() {
        static LMCScriptsLocalization instance;
        return instance;
    }

    LMCScriptsLocalization(const LMCScriptsLocalization &) = delete;
    LMCScriptsLocalization &operator=(const LMCScriptsLocalization &) = delete;
    ~LMCScriptsLocalization() override;

    // "en" and the codes of the shipped catalogues, sorted
    QStringList getAvailableTranslations();

    // the code stored in the user settings, not the installed one; "en" without a row
    QString getCurrentTranslation();

    QString getNameForLocalizationCode(QString code);

    // The catalogue a code selects: itself, or the catalogue of its language ("fr" and
    // "fr_CA" find "fr_FR"); empty for English and codes without one. The settings
    // page, the check of a stored code and the loader all go by it.
    QString getCatalogueForCode(const QString &code);

    // Codes may be alternatives separated by "/": the first that loads wins. A code
    // without a catalogue is recorded anyway and the interface falls back to English.
    void updateTranslation(QString code);

    // the engine whose bindings are re-evaluated when the language changes
    void setEngine(QQmlEngine *engine);

    QString getInstalledTranslationCode() const {
        QMutexLocker lock(&m_mutex);
        return m_installedCode;
    }

Q_SIGNALS:
    // after a catalogue change and the re-evaluation of the bindings: for texts made
    // once by code, which no binding brings up to date
    void translationInstalled();

private:
    LMCScriptsLocalization();

    // written on the GUI thread only, copied by the extension scan: hence the lock
    QString m_installedCode = QStringLiteral("en");
    mutable QMutex m_mutex;

    QHash<QString, QString> m_names;
    QPointer<QQmlEngine> m_engine;

    // the one translator of the application, made on first need
    std::unique_ptr<QTranslator> m_translator;
};
