/*
 * Turns a stored version into a plan: which of the known versions' steps to start with, or that
 * none are to run. An exact match in the list is tried first. Only a version not found there is
 * split into numbers and compared part by part, and text that is not numeric keeps the default
 * plan.
 */
#include "other/startuphandler/lmc_migrationplan.h"

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace {

std::optional<QList<qulonglong>> parts(const QString &version) {
    // Nine digits at most, so each part fits in a qulonglong and the conversion below cannot
    // overflow.
    static const QRegularExpression numeric(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
    if(!numeric.match(version).hasMatch())
        return std::nullopt;
    QList<qulonglong> out;
    for(const QString &p : version.split(QLatin1Char('.')))
        out << p.toULongLong();
    return out;
}

// -1, 0, 1
int compare(const QList<qulonglong> &a, const QList<qulonglong> &b) {
    for(int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qulonglong x = i < a.size() ? a[i] : 0;
        const qulonglong y = i < b.size() ? b[i] : 0;
        if(x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

bool LMCMigrationPlan::numericLess(const QString &a, const QString &b) {
    const auto pa = parts(a);
    const auto pb = parts(b);
    return pa && pb && compare(*pa, *pb) < 0;
}

LMCMigrationPlan::Plan LMCMigrationPlan::choose(const QString &oldVersion, const QStringList &versions) {
    Plan plan;
    if(oldVersion.isEmpty() || oldVersion == QLatin1String("dev"))
        return plan;

    const int known = versions.indexOf(oldVersion);
    if(known >= 0) {
        // When the last version is stored, first equals the size of the list and no step is left.
        plan.first = known + 1;
        return plan;
    }
    plan.unknown = true;

    const auto stored = parts(oldVersion);
    if(!stored)
        return plan; // some other text: every step, as for the empty version

    if(stored->first() == 1 || stored->first() == 2) {
        plan.kind = Kind::TooOld;
        return plan;
    }
    // after the last known version at or below it; below them all (3.x, 0.x) from the start
    for(int i = versions.size() - 1; i >= 0; --i) {
        const auto v = parts(versions[i]);
        if(!v)
            continue;
        const int c = compare(*stored, *v);
        if(c > 0 && i == versions.size() - 1) {
            plan.kind = Kind::Newer;
            return plan;
        }
        // With 5.3 and 5.4 known and 5.3.1 stored, 5.4 gives -1 and 5.3 gives 1, so first becomes
        // 1, the step of 5.4.
        if(c >= 0) {
            plan.first = i + 1;
            return plan;
        }
    }
    return plan;
}
