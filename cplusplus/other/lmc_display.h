#pragma once

#include <QString>

// Whether this process has a display to show a window on. Without one (over ssh, in
// a script, with a forwarded X display that is gone) Qt would abort before the
// command line is even read; the offscreen platform stands in instead, so that the
// console modes, help and version run, and a start that needs a window can say why
// it cannot have one.
namespace LMCDisplay {

// Before the application object exists. A platform the user chose is left alone.
void choosePlatform();

// Once the application object exists: takes back what choosePlatform set, so that
// programs started later choose for themselves.
void platformChosen();

// True when the offscreen platform stands in for a display that is missing.
bool missing();

// Why there is no display, for the user.
QString reason();

} // namespace LMCDisplay
