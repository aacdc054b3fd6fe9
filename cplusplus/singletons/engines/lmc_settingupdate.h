#pragma once

#include "singletons/engines/lmc_settings.h"

#include <QString>

// One setting changed by its full name, as "--setting name:value" asks. The start
// that hands it over, the viewer that takes it, the settings object that applies it,
// and the configuration check and the import for what is stored, ask the same
// question here, against the settings catalogue with its ranges and sets of values.
namespace LMCSettingUpdate {

// Empty when the setting of that name can take the value text; otherwise why not,
// in a sentence for the user ("there is no setting of that name", ...).
QString refusal(const QString &name, const QString &value);

// Why the setting cannot hold the value whatever its range, in a phrase ("not a
// whole number", "one of: left, center, right"); empty when it can.
QString kindProblem(const LMCSettings::Setting &s, const QString &value);

} // namespace LMCSettingUpdate
