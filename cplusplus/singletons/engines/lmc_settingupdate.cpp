#include "singletons/engines/lmc_settingupdate.h"

#include "singletons/engines/lmc_settings.h"

#include <QStringList>

#include <cmath>
#include <type_traits>
#include <utility>

QString LMCSettingUpdate::refusal(const QString &name, const QString &value) {
    for(const LMCSettings::Setting &s : LMCSettings::settings()) {
        if(name != QLatin1String(s.property))
            continue;
        const QString given = QStringLiteral("the value '%1' cannot be used").arg(value);
        return std::visit(
            [&](auto member) -> QString {
                using T = std::remove_reference_t<decltype(std::declval<LMCSettings &>().*member)>;
                bool ok = false;
                if constexpr(std::is_same_v<T, bool>) {
                    const int v = value.trimmed().toInt(&ok);
                    return ok && (v == 0 || v == 1) ? QString() : given + QStringLiteral(" (a switch takes 0 or 1)");
                } else if constexpr(std::is_same_v<T, int>) {
                    const int v = value.trimmed().toInt(&ok);
                    if(!ok)
                        return given + QStringLiteral(" (not a whole number)");
                    if(s.ranged && (v < s.minValue || v > s.maxValue))
                        return QStringLiteral("the value '%1' is outside its range, %2 to %3").arg(value).arg(s.minValue).arg(s.maxValue);
                    return QString();
                } else if constexpr(std::is_same_v<T, QString> || std::is_same_v<T, QStringList>) {
                    return QString();
                } else {
                    const QStringList parts = value.split(QLatin1Char(','));
                    bool okA = false, okB = false;
                    const double a = parts.length() == 2 ? parts[0].trimmed().toDouble(&okA) : 0;
                    const double b = parts.length() == 2 ? parts[1].trimmed().toDouble(&okB) : 0;
                    return okA && okB && std::isfinite(a) && std::isfinite(b)
                               ? QString()
                               : given + QStringLiteral(" (two numbers separated by a comma are needed)");
                }
            },
            s.member);
    }
    return QStringLiteral("there is no setting of that name");
}
