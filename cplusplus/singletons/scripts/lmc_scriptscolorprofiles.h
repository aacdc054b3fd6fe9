#pragma once

#include <QCache>
#include <QColorSpace>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>

// Decides the colour profile a decoded image is shown in and converts it: the profile
// the user chose for the file, the embedded one, or the default, with sRGB as the
// fall-back. Built-in profiles go through Qt, ICC profiles through LittleCMS.
// Decoding threads call applyColorProfile concurrently; the per-file maps and the
// profile lists are read and changed under profileMutex.
// Per file two things are kept apart: the profile the user chose (an id, asked for
// again at every decode) and what the last decode applied (a description, for
// display). Both remember the most recently used files only.
class LMCScriptsColorProfiles : public QObject {

    Q_OBJECT

public:
    static LMCScriptsColorProfiles &get() {
        static LMCScriptsColorProfiles instance;
        return instance;
    }

    LMCScriptsColorProfiles(const LMCScriptsColorProfiles &) = delete;
    LMCScriptsColorProfiles &operator=(const LMCScriptsColorProfiles &) = delete;

    static constexpr int kRememberedFiles = 4096;

    // Answers the description of what was applied. `chosen`, when given, receives
    // the choice the image was converted under: the request a cached copy belongs to.
    QString applyColorProfile(QString filename, QImage &img, QString *chosen = nullptr);

    // the user's choice for the file: "::n" for a built-in profile, a profile file,
    // or empty for none
    QString getColorProfileFor(QString path);
    // the description of what the last decode of the file applied, empty before one
    QString getAppliedColorProfileFor(QString path);
    void setColorProfileById(QString path, int index);
    QStringList getColorProfiles();
    QStringList getColorProfileDescriptions();
    QString getColorProfileID(int index);
    QStringList getImportedColorProfiles();
    bool importColorProfile();
    bool removeImportedColorProfile(int index);
    QString detectVideoColorProfile(QString path);

    // Both answer the description of what they applied, or the empty text; the image
    // is replaced only by a finished conversion. The profile handle is a cmsHPROFILE.
    QString _applyColorSpaceQt(QImage &img, QString filename, QColorSpace space);
    QString _applyColorSpaceLCMS2(QImage &img, QString filename, void *profile);

    void loadColorProfileInfo();

    int getFailureCount() const { return m_failureCount.load(); }

private:
    LMCScriptsColorProfiles();

    // paths of imported and platform profiles, for the test whether a chosen id is one
    bool isKnownProfileFile(const QString &path);

    std::atomic<int> m_failureCount{0};
    QList<int> m_integratedColorProfiles;
    QStringList m_integratedColorProfileDescriptions;
    QStringList m_externalColorProfiles;
    QStringList m_externalColorProfileDescriptions;
    QStringList m_importedColorProfiles;
    QStringList m_importedColorProfileDescriptions;
    QMutex m_profileMutex;
    QCache<QString, QString> m_chosenForFile{kRememberedFiles};
    struct Applied {
        QString description;
        // the fall-back after a failure: reported once per file, not at every decode
        bool failed = false;
    };
    QCache<QString, Applied> m_appliedForFile{kRememberedFiles};
    QFile m_lastLocationFile;
};
