#pragma once

#include <QObject>
#include <QVariantMap>

// The back end's view of the current file's metadata: after every read the metadata
// object publishes its values here, for services that cannot bind to QML properties.
class LMCMetadataCPP : public QObject {

    Q_OBJECT

public:
    static LMCMetadataCPP &get() {
        static LMCMetadataCPP instance;
        return instance;
    }

    LMCMetadataCPP(const LMCMetadataCPP &) = delete;
    LMCMetadataCPP &operator=(const LMCMetadataCPP &) = delete;

Q_SIGNALS:
    // "fileSize" (qint64) and the 17 text values, keyed by their property names
    void metadataUpdatedMap(QVariantMap dat);

private:
    LMCMetadataCPP() : QObject(nullptr) {}
};
