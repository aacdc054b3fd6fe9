#include "lmc_scriptsconfig.h"

#include <QDebug>

// The configuration archive is written and checked here. Until it exists both
// operations refuse honestly, so no caller reports an export or an import that
// did not happen.

bool LMCScriptsConfig::exportConfigTo(QString path) {
    qDebug() << "args: path =" << path;
    qWarning() << "Unable to export configuration: configuration archive not available yet";
    return false;
}

bool LMCScriptsConfig::importConfigFrom(QString path) {
    qDebug() << "args: path =" << path;
    qWarning() << "Unable to import configuration: configuration archive not available yet";
    return false;
}
