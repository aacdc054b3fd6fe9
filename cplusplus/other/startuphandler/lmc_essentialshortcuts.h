#pragma once

#include <QStringList>

class QSqlDatabase;

// The commands without which the viewer cannot be used from the keyboard: moving
// between images and zooming. The start-up wizard's self-test and the configuration
// check ask the same question here.
namespace LMCEssentialShortcuts {

// "__next", "__prev", "__zoomIn", "__zoomOut", in this order.
const QStringList &commands();

// The essential commands that no combination runs alone (a combination that runs
// several commands at once is no way to reach one). ok is false when the shortcuts
// could not be read; the commands found up to then are returned.
QStringList unbound(QSqlDatabase &db, bool *ok = nullptr);

// Binds each unbound essential command to those of its default combinations that
// nothing else uses, in one transaction; the rest of the bindings stay as they are.
// Appends one sentence per command bound to `repairs`; false when one could not be
// bound (all its default combinations are taken) or the database failed.
bool bindUnbound(QSqlDatabase &db, QStringList *repairs);

} // namespace LMCEssentialShortcuts
