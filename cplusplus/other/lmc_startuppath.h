#pragma once

#include <QCoreApplication>
#include <QString>

// Whether a file or folder named on a command line (this start's or a later one's)
// can be shown. The answer is a sentence for the user that names the path and says
// why not; empty when it can be shown. A folder can be shown when it lists at least
// one file; a file when an enabled format reads it. Asks the image handler: call it
// once the loading plug-ins may exist. GUI thread.
class LMCStartupPath {
    Q_DECLARE_TR_FUNCTIONS(LMCStartupPath)

public:
    static QString problem(const QString &path);
};
