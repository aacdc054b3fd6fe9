#pragma once

#include <QObject>
#include <QString>

// Path and file-name services. For now this holds only what the image loading uses
// (cleaning incoming paths, file names of container paths); the rest of the service
// joins it later. Both operations keep no state and run on any thread.
class LMCScriptsFilesPaths : public QObject {

    Q_OBJECT

public:
    static LMCScriptsFilesPaths &get() {
        static LMCScriptsFilesPaths instance;
        return instance;
    }

    LMCScriptsFilesPaths(const LMCScriptsFilesPaths &) = delete;
    LMCScriptsFilesPaths &operator=(const LMCScriptsFilesPaths &) = delete;

    QString cleanPath(QString path);
    QString getFilename(QString fullpath);

private:
    LMCScriptsFilesPaths() = default;
};
