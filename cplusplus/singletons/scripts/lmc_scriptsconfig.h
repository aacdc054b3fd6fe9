#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Configuration tasks of the interface and the console modes: the overview of the
// build, the configuration archive, the build's feature switches, the last loaded
// image, the interface variant of the next start, the reset to the defaults and
// two modal message boxes. Stateless: every answer comes from files, the build or
// the image handler's registry. GUI thread only.
class LMCScriptsConfig : public QObject {

    Q_OBJECT

public:
    static LMCScriptsConfig &get() {
        static LMCScriptsConfig instance;
        return instance;
    }

    LMCScriptsConfig(const LMCScriptsConfig &) = delete;
    LMCScriptsConfig &operator=(const LMCScriptsConfig &) = delete;

    // The versions of Qt and of the libraries in use (the same answers as the
    // is*SupportEnabled() switches), and the image formats Qt reads.
    QString getConfigInfo(bool formatHTML = false);

    // The configuration archive ("lmt"). An empty path asks with a file dialog. An
    // archive that passed the check is staged for the next start only when approve
    // agrees, called with what it would run or write outside the data folder
    // (LMCConfigArchive::externalEffects); the archive is left unstaged otherwise.
    // Without approve the user is asked, through askForConfirmation, when that list
    // is not empty. A refused archive gets its reason, in the user's words.
    enum class Import { Staged, Declined, Refused };
    using ImportApproval = std::function<bool(const QStringList &effects)>;
    bool exportConfigTo(QString path);
    bool importConfigFrom(QString path);
    Import importConfigFrom(QString path, const ImportApproval &approve, QString *reason = nullptr);
    // The export target from the save dialog, ending in ".lmt"; empty when cancelled.
    QString selectExportTarget();
    // importConfigFrom(path) told apart: 1 staged, 0 declined or the dialog cancelled, -1 refused.
    int importConfigStage(QString path);
    // The configuration as it is now, exported into the folder "backups" of the
    // configuration folder under the date and time: its path, empty when it failed.
    QString backupConfig();

    bool amIOnWindows();
    bool isQtAtLeast6_5();
    QString getVersion();
    bool isBetaVersion();
    bool isDebugBuild();

    // Every database back to its template. The caller closes the databases before
    // and asks for a restart afterwards. Returns what could not be reset, in words.
    QStringList callStartupSetupFresh();

    bool isThisAWaylandSession();

    bool isChromecastEnabled();
    bool isLocationSupportEnabled();
    bool isGraphicsMagickSupportEnabled();
    bool isImageMagickSupportEnabled();
    bool isPugixmlSupportEnabled();
    bool isLibRawSupportEnabled();
    bool isDevILSupportEnabled();
    bool isPDFSupportEnabled();
    bool isLibVipsSupportEnabled();
    bool isLibArchiveSupportEnabled();
    bool isMPVSupportEnabled();
    bool isVideoQtSupportEnabled();
    bool isMotionPhotoSupportEnabled();
    bool isPhotoSphereSupportEnabled();
    bool isZXingSupportEnabled();
    bool isLCMS2SupportEnabled();
    bool isICUSupportEnabled();
    bool isJasperWorkaroundsEnabled();
    bool isExternalExtensionLibraryVerificationEnabled();

    // Whether the QML module `uri` ("QtQuick3D", "Qt.labs.platform") is installed in one
    // of importPaths: its qmldir, and beside it every plug-in library the qmldir names.
    static bool isQmlModuleInstalled(const QString &uri, const QStringList &importPaths);

    QString getLastLoadedImage();
    void setLastLoadedImage(QString path);
    void deleteLastLoadedImage();

    // Modal boxes; without a widget application (console modes, tests) they only log,
    // and the question takes the safe answer, false.
    void inform(QString title, QString text);
    bool askForConfirmation(QString title, QString text, QString informativeText);
    // The same with an informative text in rich text: only for the program's own
    // texts, never for what files or users wrote.
    bool askForConfirmationFormatted(QString title, QString text, QString informativeRichText);
    // A question whose yes lets outside content act (an import that runs commands):
    // "No" is the default, so that Return does not say yes.
    bool askBeforeRisk(QString title, QString text, QString informativeText);

    // The variant is written as given; only "modern" and "integrated" are read back.
    bool setInterfaceForNextStartup(QString variant);
    QString getInterfaceForNextStartup();

private:
    LMCScriptsConfig() = default;

    // asks the user, through askBeforeRisk, when the archive runs, loads, sends or
    // writes anything elsewhere
    ImportApproval askApproval();

    static QString nextStartupVariantFile();
};
