#pragma once

#include "images/provider/lmc_decodeahead.h"
#include "images/provider/lmc_providerfull.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the full-image provider: why the last load of a path failed or
// gave only part of the picture, the size of the file's image, which the items size
// themselves by once it is loaded, and the box of the start-up picture's early decode.
class LMCProviderFullQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCProviderFull)
    QML_SINGLETON

public:
    explicit LMCProviderFullQML(QObject *parent = nullptr) : QObject(parent) {}

    // Empty while the last load of the path succeeded or none was made.
    Q_INVOKABLE QString failureFor(QString path) { return LMCProviderFull::failureFor(LMCScriptsFilesPaths::get().cleanPath(path)); }

    // Empty while the last picture delivered for the path is whole.
    Q_INVOKABLE QString partialFor(QString path) { return LMCProviderFull::partialFor(LMCScriptsFilesPaths::get().cleanPath(path)); }

    // The box the start-up picture is being decoded into ahead of the interface; invalid
    // for every other path.
    Q_INVOKABLE QSize decodeAheadBoxFor(QString path) { return LMCDecodeAhead::boxFor(LMCScriptsFilesPaths::get().cleanPath(path)); }

    // Invalid until a load of the path has finished.
    Q_INVOKABLE QSize fullSizeFor(QString path) { return LMCProviderFull::fullSizeFor(LMCScriptsFilesPaths::get().cleanPath(path)); }
};
