/*
 * Finds the translation catalogues built into the application, matches language codes to them and
 * switches the interface from one to another. A request to switch runs through updateTranslation,
 * which asks getCatalogueForCode for each alternative, and that in turn searches the list from
 * getAvailableTranslations. The code that results is stored under a lock, then the QML bindings
 * are refreshed and the signal goes out, in that order. The language stored in the settings is
 * only read here; a switch does not write it back.
 */
#include "lmc_scriptslocalization.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

#include <algorithm>

// Keys must be lower case, because getNameForLocalizationCode lowers the code before it looks it
// up: "pt_BR" is found as "pt_br".
LMCScriptsLocalization::LMCScriptsLocalization() {
    // more names than catalogues: codes stored by older versions still get a name
    m_names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("عربي,عربى")},
        {QStringLiteral("ca_es"), QStringLiteral("Català")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("es_cr"), QStringLiteral("Español (Costa Rica)")},
        {QStringLiteral("fi"), QStringLiteral("Suomen kieli")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("he"), QStringLiteral("עברית")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("lt"), QStringLiteral("lietuvių kalba")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt"), QStringLiteral("Português (Portugal)")},
        {QStringLiteral("pt_br"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("sk"), QStringLiteral("Slovenčina")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("zh"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_tw"), QStringLiteral("繁體中文")},
    };
}

// Defined here and not in the header, since destroying the unique_ptr needs the complete
// QTranslator type, which the header only declares.
LMCScriptsLocalization::~LMCScriptsLocalization() = default;

// Works on local variables and built-in resources only, so it needs no lock when called from a
// worker.
QStringList LMCScriptsLocalization::getAvailableTranslations() {

    qDebug() << "";

    // English is the source language and has no catalogue
    QStringList codes{QStringLiteral("en")};

    const QString prefix = QStringLiteral(":/lang/lumento_");
    const QString suffix = QStringLiteral(".qm");
    QDirIterator it(QStringLiteral(":/lang"));
    while(it.hasNext()) {
        const QString path = it.next();
        if(!path.endsWith(suffix) || !path.startsWith(prefix))
            continue;
        // What is left between prefix and suffix: ":/lang/lumento_de_DE.qm" has 23 characters,
        // minus 15 and 3 leaves the 5 of "de_DE".
        const QString code = path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
        if(!codes.contains(code))
            codes.append(code);
    }

    // The order matters beyond display: getCatalogueForCode keeps the first catalogue of a
    // language it meets, so sorting makes that choice the same on each run.
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString LMCScriptsLocalization::getCurrentTranslation() {
    // Needs the connection registered under the name "settings". If it is absent the query fails
    // and the answer is "en".
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("settings")));
    if(!query.exec(QStringLiteral("SELECT `value` FROM `interface` WHERE `name`='Language'"))) {
        qWarning() << "Querying current language failed:" << query.lastError().text();
        return QStringLiteral("en");
    }
    if(query.next())
        return query.value(0).toString();
    return QStringLiteral("en");
}

QString LMCScriptsLocalization::getNameForLocalizationCode(QString code) {

    qDebug() << "args: code =" << code;

    const QString lower = code.toLower();
    const auto full = m_names.constFind(lower);
    if(full != m_names.constEnd())
        return full.value();

    // a country variant without a name of its own takes its language's name
    if(lower.contains(QLatin1Char('_'))) {
        // "de_AT" has no entry, so "de" is tried and gives "Deutsch". A code unknown in both forms
        // is returned as it came.
        const auto lang = m_names.constFind(lower.section(QLatin1Char('_'), 0, 0));
        if(lang != m_names.constEnd())
            return lang.value();
    }

    return code;
}

QString LMCScriptsLocalization::getCatalogueForCode(const QString &code) {
    const QStringList available = getAvailableTranslations();
    const QString lang = code.section(QLatin1Char('_'), 0, 0).toLower();
    QString sameLanguage;
    for(const QString &c : available) {
        if(c == QLatin1String("en") || c.section(QLatin1Char('_'), 0, 0).toLower() != lang)
            continue;
        if(c.compare(code, Qt::CaseInsensitive) == 0)
            return c;
        // "de_DE" before any other "de_..."
        if(sameLanguage.isEmpty() || c.compare(lang + QLatin1Char('_') + lang, Qt::CaseInsensitive) == 0)
            sameLanguage = c;
    }
    // Reached without an exact match. If pt_BR and pt_PT both ship, "pt" first takes pt_BR, then
    // pt_PT replaces it because it repeats the language.
    return sameLanguage;
}

void LMCScriptsLocalization::updateTranslation(QString code) {

    qDebug() << "args: code =" << code;

    // Compares with the code recorded last, which starts as "en": asking for "en" at startup does
    // nothing and sends no signal.
    if(code == getInstalledTranslationCode()) {
        qDebug() << "Translation already set.";
        return;
    }

    if(!m_translator)
        m_translator = std::make_unique<QTranslator>();
    // Taken out before the search, so that English or a failed search leaves the source texts
    // showing and not the previous language.
    QCoreApplication::removeTranslator(m_translator.get());

    QString installed;
    const QStringList parts = code.split(QLatin1Char('/'));
    for(const QString &part : parts) {
        // English is the source language: nothing to load
        if(part.section(QLatin1Char('_'), 0, 0).toLower() == QLatin1String("en")) {
            // Ends the search: in "en/de" the German catalogue is never tried.
            installed = part;
            break;
        }
        const QString catalogue = getCatalogueForCode(part);
        if(!catalogue.isEmpty() && m_translator->load(QStringLiteral(":/lang/lumento_") + catalogue + QStringLiteral(".qm"))) {
            // Records the catalogue that was loaded, not the code asked for: "fr_CA" may be stored
            // as "fr_FR".
            installed = catalogue;
            QCoreApplication::installTranslator(m_translator.get());
            break;
        }
        qWarning() << "Unable to install translator for language code" << part;
    }

    // recorded even when nothing loaded, so the same request is not retried forever
    if(installed.isEmpty())
        installed = code;

    {
        // Held for the assignment alone. A slot of the signal below may call
        // getInstalledTranslationCode, which takes this same non-recursive mutex and would
        // deadlock if it were still locked.
        QMutexLocker lock(&m_mutex);
        m_installedCode = installed;
    }

    if(m_engine)
        m_engine->retranslate();
    Q_EMIT translationInstalled();
}

// The engine is not owned. The QPointer turns null when it is destroyed, and updateTranslation
// then skips the refresh.
void LMCScriptsLocalization::setEngine(QQmlEngine *engine) {
    m_engine = engine;
}
