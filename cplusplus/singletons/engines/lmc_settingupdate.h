#pragma once

#include <QString>

// One setting changed by its full name, as "--setting name:value" asks. The start
// that hands it over, the viewer that takes it and the settings object that applies
// it ask the same question here, against the settings catalogue with its ranges (the
// ranges the configuration check holds stored values to).
namespace LMCSettingUpdate {

// Empty when the setting of that name can take the value text; otherwise why not,
// in a sentence for the user ("there is no setting of that name", ...).
QString refusal(const QString &name, const QString &value);

} // namespace LMCSettingUpdate
