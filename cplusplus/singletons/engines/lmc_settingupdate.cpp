/*
 * Decides whether a text can become the value of a named setting and, if not, words the reason for
 * the user. refusal() finds the setting in the catalogue, has kindProblem() test the text against
 * the type of the member, and then checks the range. choiceProblem() handles text settings with a
 * set of alternatives. An empty answer from these three means that the value is accepted, and no
 * setting is changed here.
 */
#include "singletons/engines/lmc_settingupdate.h"

#include "singletons/scripts/lmc_scriptslocalization.h"

#include <QColor>
#include <QStringList>

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// English, or a code that finds a catalogue as the settings page and the loader find it
bool carriedLanguage(const QString &code) {
    if(code.isEmpty() || code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('.')))
        return false;
    // The part before the underscore decides, so "en" and "en_GB" both pass without a catalogue.
    if(code.section(QLatin1Char('_'), 0, 0).toLower() == QLatin1String("en"))
        return true;
    return !LMCScriptsLocalization::get().getCatalogueForCode(code).isEmpty();
}

// The first alternative that fits ends the search with an empty answer. For "left|center|right"
// the value "top" gives "one of: left, center, right". An empty alternative permits an empty text
// and is named "nothing".
QString choiceProblem(const QString &choices, const QString &value) {
    const QStringList alternatives = choices.split(QLatin1Char('|'));
    QStringList named;
    for(const QString &a : alternatives) {
        if(a == QLatin1String("@colour")) {
            // QColor also knows names such as "red", so these pass as well as the # form.
            if(!value.isEmpty() && QColor(value).isValid())
                return QString();
            named << QStringLiteral("a colour such as #rrggbb");
        } else if(a == QLatin1String("@language")) {
            if(carriedLanguage(value))
                return QString();
            named << QStringLiteral("a language the program has a translation for");
        } else {
            if(value == a)
                return QString();
            named << (a.isEmpty() ? QStringLiteral("nothing") : a);
        }
    }
    return (named.length() == 1 ? QString() : QStringLiteral("one of: ")) + named.join(QStringLiteral(", "));
}

} // namespace

// The member pointer is visited for its type alone: declval stands in an expression that is never
// evaluated, so no LMCSettings instance is needed.
QString LMCSettingUpdate::kindProblem(const LMCSettings::Setting &s, const QString &value) {
    return std::visit(
        [&](auto member) -> QString {
            using T = std::remove_reference_t<decltype(std::declval<LMCSettings &>().*member)>;
            bool ok = false;
            if constexpr(std::is_same_v<T, bool>) {
                const int v = value.trimmed().toInt(&ok);
                return ok && (v == 0 || v == 1) ? QString() : QStringLiteral("a switch takes 0 or 1");
            } else if constexpr(std::is_same_v<T, int>) {
                // Only ok matters here; it is false for an empty text, for "1.5" and for a number
                // too large for an int.
                value.trimmed().toInt(&ok);
                return ok ? QString() : QStringLiteral("not a whole number");
            } else if constexpr(std::is_same_v<T, QString>) {
                return *s.choices == '\0' ? QString() : choiceProblem(QString::fromUtf8(s.choices), value);
            } else if constexpr(std::is_same_v<T, QStringList>) {
                // Any text can be split into a list, so none is refused.
                return QString();
            } else {
                const QStringList parts = value.split(QLatin1Char(','));
                bool okA = false, okB = false;
                // Without exactly two parts the flags stay false, so "5" and "1,2,3" are both
                // refused.
                const double a = parts.length() == 2 ? parts[0].trimmed().toDouble(&okA) : 0;
                const double b = parts.length() == 2 ? parts[1].trimmed().toDouble(&okB) : 0;
                return okA && okB && std::isfinite(a) && std::isfinite(b) ? QString()
                                                                           : QStringLiteral("two numbers separated by a comma are needed");
            }
        },
        s.member);
}

QString LMCSettingUpdate::refusal(const QString &name, const QString &value) {
    for(const LMCSettings::Setting &s : LMCSettings::settings()) {
        if(name != QLatin1String(s.property))
            continue;
        const QString problem = kindProblem(s, value);
        if(!problem.isEmpty())
            return QStringLiteral("the value '%1' cannot be used (%2)").arg(value, problem);
        // The comparison is made in int, so a range belongs on whole-number settings only. Both
        // limits are allowed: with 1 to 10, the value 10 passes and 11 does not.
        if(s.ranged) {
            const int v = value.trimmed().toInt();
            if(v < s.minValue || v > s.maxValue)
                return QStringLiteral("the value '%1' is outside its range, %2 to %3").arg(value).arg(s.minValue).arg(s.maxValue);
        }
        return QString();
    }
    return QStringLiteral("there is no setting of that name");
}
