#pragma once

#include <QObject>
#include <QString>

// Metadata of image files, read with Exiv2. Holds what is used so far: the Exif
// orientation that the loading plug-ins turn their images upright by.
class LMCScriptsMetaData : public QObject {

    Q_OBJECT

public:
    static LMCScriptsMetaData &get();

    LMCScriptsMetaData(const LMCScriptsMetaData &) = delete;
    LMCScriptsMetaData &operator=(const LMCScriptsMetaData &) = delete;

    // "Exif.Image.Orientation", 1 to 8; 1 (upright) when the file has none, has an
    // out-of-range value or cannot be read. Safe on any thread.
    int getExifOrientation(QString path);

private:
    LMCScriptsMetaData();
};
