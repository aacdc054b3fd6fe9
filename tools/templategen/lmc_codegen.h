#pragma once

#include "lmc_catalogue.h"

// Fills the code templates of the settings object and the back-end mirror from the
// catalogue. A template line holding only "@NAME@" is replaced by the block NAME.
bool lmcGenerateSettingsCode(const LMCCatalogue &cat, const QString &settingsTemplate, const QString &settingsOut,
                             const QString &tableOut, const QString &mirrorTemplate, const QString &mirrorOut,
                             QString &error);
