/*
 * Offers the configuration services to QML as a singleton that keeps no state of its own and
 * forwards to LMCScriptsConfig::get(). Calls that cannot open a dialog return their answer
 * directly. Calls that may open one go through LMCDeferredDialog::open and return nothing, so QML
 * has to continue in the done function instead of using a return value.
 */
#pragma once

#include "lmc_deferreddialog.h"
#include "lmc_scriptsconfig.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the configuration services; every call goes straight through.
class LMCScriptsConfigQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsConfig)
    QML_SINGLETON

public:
    // Public and callable without arguments, because the QML engine creates the singleton itself.
    // Several engines would each have their own object, all sharing the one LMCScriptsConfig.
    explicit LMCScriptsConfigQML(QObject *parent = nullptr) : QObject(parent) {}

    // The default is repeated from LMCScriptsConfig and has to stay equal to it, or QML and C++
    // callers would get different formats.
    Q_INVOKABLE QString getConfigInfo(bool formatHTML = false) { return LMCScriptsConfig::get().getConfigInfo(formatHTML); }
    // What may open a dialog (an empty path asks for one, an archive that runs commands
    // asks before) does so once the current event is handled and hands its answer to done.
    Q_INVOKABLE void exportConfigTo(QString path, QJSValue done) {
        // The lambda runs after this method has returned, so it must hold path by value; a
        // reference would dangle. The same holds for the other deferred calls with arguments.
        LMCDeferredDialog::open(this, done, [=]() { return LMCScriptsConfig::get().exportConfigTo(path); });
    }
    Q_INVOKABLE void importConfigFrom(QString path, QJSValue done) {
        // done gets a plain bool, false for a declined as well as a refused archive.
        LMCDeferredDialog::open(this, done, [=]() { return LMCScriptsConfig::get().importConfigFrom(path); });
    }
    Q_INVOKABLE void selectExportTarget(QJSValue done) {
        // done gets the chosen path, or an empty string after a cancel.
        LMCDeferredDialog::open(this, done, []() { return LMCScriptsConfig::get().selectExportTarget(); });
    }
    Q_INVOKABLE void importConfigStage(QString path, QJSValue done) {
        // done gets 1, 0 or -1, for an interface that must tell a no from a failure.
        LMCDeferredDialog::open(this, done, [=]() { return LMCScriptsConfig::get().importConfigStage(path); });
    }
    // Not deferred: the backup names its own target, so exportConfigTo never has to ask for one.
    Q_INVOKABLE QString backupConfig() { return LMCScriptsConfig::get().backupConfig(); }
    Q_INVOKABLE bool amIOnWindows() { return LMCScriptsConfig::get().amIOnWindows(); }
    Q_INVOKABLE bool isQtAtLeast6_5() { return LMCScriptsConfig::get().isQtAtLeast6_5(); }
    Q_INVOKABLE QString getVersion() { return LMCScriptsConfig::get().getVersion(); }
    Q_INVOKABLE bool isBetaVersion() { return LMCScriptsConfig::get().isBetaVersion(); }
    Q_INVOKABLE bool isDebugBuild() { return LMCScriptsConfig::get().isDebugBuild(); }
    // Runs at once and does not close the databases itself; the QML caller has to see to that
    // first.
    Q_INVOKABLE QStringList callStartupSetupFresh() { return LMCScriptsConfig::get().callStartupSetupFresh(); }
    Q_INVOKABLE bool isThisAWaylandSession() { return LMCScriptsConfig::get().isThisAWaylandSession(); }
    // These switches are functions and not properties, so a binding gets no change signal from
    // them.
    Q_INVOKABLE bool isChromecastEnabled() { return LMCScriptsConfig::get().isChromecastEnabled(); }
    // The first question about a module searches the import paths on disk; later ones are answered
    // from a table, so bindings may ask often.
    Q_INVOKABLE bool isLocationSupportEnabled() { return LMCScriptsConfig::get().isLocationSupportEnabled(); }
    Q_INVOKABLE bool isGraphicsMagickSupportEnabled() { return LMCScriptsConfig::get().isGraphicsMagickSupportEnabled(); }
    Q_INVOKABLE bool isImageMagickSupportEnabled() { return LMCScriptsConfig::get().isImageMagickSupportEnabled(); }
    Q_INVOKABLE bool isPugixmlSupportEnabled() { return LMCScriptsConfig::get().isPugixmlSupportEnabled(); }
    Q_INVOKABLE bool isLibRawSupportEnabled() { return LMCScriptsConfig::get().isLibRawSupportEnabled(); }
    Q_INVOKABLE bool isDevILSupportEnabled() { return LMCScriptsConfig::get().isDevILSupportEnabled(); }
    Q_INVOKABLE bool isPDFSupportEnabled() { return LMCScriptsConfig::get().isPDFSupportEnabled(); }
    Q_INVOKABLE bool isLibVipsSupportEnabled() { return LMCScriptsConfig::get().isLibVipsSupportEnabled(); }
    Q_INVOKABLE bool isLibArchiveSupportEnabled() { return LMCScriptsConfig::get().isLibArchiveSupportEnabled(); }
    Q_INVOKABLE bool isMPVSupportEnabled() { return LMCScriptsConfig::get().isMPVSupportEnabled(); }
    Q_INVOKABLE bool isVideoQtSupportEnabled() { return LMCScriptsConfig::get().isVideoQtSupportEnabled(); }
    Q_INVOKABLE bool isMotionPhotoSupportEnabled() { return LMCScriptsConfig::get().isMotionPhotoSupportEnabled(); }
    Q_INVOKABLE bool isPhotoSphereSupportEnabled() { return LMCScriptsConfig::get().isPhotoSphereSupportEnabled(); }
    Q_INVOKABLE bool isZXingSupportEnabled() { return LMCScriptsConfig::get().isZXingSupportEnabled(); }
    Q_INVOKABLE bool isLCMS2SupportEnabled() { return LMCScriptsConfig::get().isLCMS2SupportEnabled(); }
    Q_INVOKABLE bool isICUSupportEnabled() { return LMCScriptsConfig::get().isICUSupportEnabled(); }
    Q_INVOKABLE bool isJasperWorkaroundsEnabled() { return LMCScriptsConfig::get().isJasperWorkaroundsEnabled(); }
    Q_INVOKABLE bool isExternalExtensionLibraryVerificationEnabled() { return LMCScriptsConfig::get().isExternalExtensionLibraryVerificationEnabled(); }
    // Reads the file anew on each call; a file that cannot be opened gives an empty string.
    Q_INVOKABLE QString getLastLoadedImage() { return LMCScriptsConfig::get().getLastLoadedImage(); }
    Q_INVOKABLE void setLastLoadedImage(QString path) { LMCScriptsConfig::get().setLastLoadedImage(path); }
    Q_INVOKABLE void deleteLastLoadedImage() { LMCScriptsConfig::get().deleteLastLoadedImage(); }
    // the box opens once the current event is handled; done follows its answer
    Q_INVOKABLE void inform(QString title, QString text, QJSValue done = QJSValue()) {
        // done may be left out here, as there is no answer to wait for: the lambda returns
        // nothing.
        LMCDeferredDialog::open(this, done, [=]() { LMCScriptsConfig::get().inform(title, text); });
    }
    Q_INVOKABLE void askForConfirmation(QString title, QString text, QString informativeText, QJSValue done) {
        // done gets true only for Yes. The stricter askBeforeRisk is not offered to QML, which
        // reaches it only through the imports.
        LMCDeferredDialog::open(this, done, [=]() { return LMCScriptsConfig::get().askForConfirmation(title, text, informativeText); });
    }
    Q_INVOKABLE void askForConfirmationFormatted(QString title, QString text, QString informativeRichText, QJSValue done) {
        // Only the informative text is read as markup: a "<" in it starts a tag, while title and
        // text stay plain.
        LMCDeferredDialog::open(this, done, [=]() {
            return LMCScriptsConfig::get().askForConfirmationFormatted(title, text, informativeRichText);
        });
    }
    // True means the word was written in full, not that it is a known variant: "other" is stored
    // with true and later read back as empty.
    Q_INVOKABLE bool setInterfaceForNextStartup(QString variant) { return LMCScriptsConfig::get().setInterfaceForNextStartup(variant); }
    // Empty when nothing usable is stored. Reading does not remove the file, so asking again gives
    // the same answer.
    Q_INVOKABLE QString getInterfaceForNextStartup() { return LMCScriptsConfig::get().getInterfaceForNextStartup(); }
};
