import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Manage": the on-disk thumbnail cache and its base folder, the folders kept out of
// caching and preloading, and how many threads make thumbnails.
LMSetting {
    id: set_mana

    property alias customdir: cache_dir_custom.customdir
    // why the last chosen cache folder was refused; empty: nothing to say
    property string cacheDirError: ""

    // One folder per line: blanks around a folder, final "/" and empty lines go. All
    // final slashes, not one: what is shown must clean to itself, or it reads as an edit.
    function _cleanFolders(txt) {
        const ret = []
        for (const part of txt.split("\n")) {
            let f = part.trim()
            while (f.length > 1 && f.endsWith("/"))
                f = f.slice(0, -1)
            if (f !== "")
                ret.push(f)
        }
        return ret
    }

    function _folderText(list) {
        const t = Array.from(list).join("\n")
        return t === "" || t.endsWith("\n") ? t : t + "\n"
    }

    function _showFolders(list) {
        exclude_folders.text = _folderText(list)
        exclude_folders.cursorPosition = exclude_folders.text.length
    }

    // a chooser's result; empty when it was cancelled
    function takeCacheFolder(path) {
        if (path === "")
            return
        cacheDirError = ""
        // the folder first: under auto-save the box's change applies at once
        customdir = path
        cache_dir_default.checked = false
        checkForChanges()
    }

    function addFolder(path) {
        if (path === "")
            return
        const t = exclude_folders.text
        if (t === "" || t.endsWith("\n"))
            exclude_folders.text = t + path + "\n"
        else
            exclude_folders.text = t + "\n" + path + "\n"
        exclude_folders.cursorPosition = exclude_folders.text.length
    }

    function _loadCloud(box, stored, found) {
        if (stored !== "") {
            box.folder = stored
            box.loadAndSetDefault(true)
        } else {
            box.folder = found
            box.loadAndSetDefault(false)
        }
    }

    function load() {
        settingsLoaded = false
        cache_enable.loadAndSetDefault(LMCSettings.thumbnailsCache)
        cache_dir_default.loadAndSetDefault(LMCSettings.thumbnailsCacheBaseDirDefault)
        customdir = LMCSettings.thumbnailsCacheBaseDirLocation
        cacheDirError = ""
        excludenetwork.loadAndSetDefault(LMCSettings.thumbnailsExcludeNetworkShares)
        _loadCloud(nextcloud, LMCSettings.thumbnailsExcludeNextcloud, LMCScriptsFilesPaths.findNextcloudFolder())
        _loadCloud(owncloud, LMCSettings.thumbnailsExcludeOwnCloud, LMCScriptsFilesPaths.findOwnCloudFolder())
        _loadCloud(dropbox, LMCSettings.thumbnailsExcludeDropBox, LMCScriptsFilesPaths.findDropBoxFolder())
        _showFolders(LMCSettings.thumbnailsExcludeFolders)
        threads.loadAndSetDefault(LMCSettings.thumbnailsMaxNumberThreads)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        // the list as it would be stored: blanks or an empty line alone are no edit
        LMCConstants.settingsManagerSettingChanged = cache_enable.hasChanged() || cache_dir_default.hasChanged()
                || customdir !== LMCSettings.thumbnailsCacheBaseDirLocation
                || nextcloud.hasChanged() || owncloud.hasChanged() || dropbox.hasChanged()
                || !LMF.areTwoListsEqual(_cleanFolders(exclude_folders.text), Array.from(LMCSettings.thumbnailsExcludeFolders))
                || excludenetwork.hasChanged() || threads.hasChanged()
    }

    function _applyCacheFolder() {
        LMCSettings.thumbnailsCache = cache_enable.checked
        cache_enable.saveDefault()
        const dir = cache_dir_default.checked ? "" : customdir
        // a folder the cache cannot make or write is refused before it is stored, so
        // the cache and the stored choice stay where they were
        if (!LMCScriptsFilesPaths.setThumbnailBaseCacheDir(dir)) {
            // back to the stored choice, which is no edit to apply again
            settingsLoaded = false
            cache_dir_default.loadAndSetDefault(LMCSettings.thumbnailsCacheBaseDirDefault)
            customdir = LMCSettings.thumbnailsCacheBaseDirLocation
            settingsLoaded = true
            cacheDirError = qsTranslate("settingsmanager", "The folder cannot be used for the thumbnail cache: %1").arg(dir)
            return
        }
        LMCSettings.thumbnailsCacheBaseDirDefault = cache_dir_default.checked
        LMCSettings.thumbnailsCacheBaseDirLocation = customdir
        cache_dir_default.saveDefault()
    }

    function applyChanges() {
        _applyCacheFolder()

        LMCSettings.thumbnailsExcludeNetworkShares = excludenetwork.checked
        excludenetwork.saveDefault()

        LMCSettings.thumbnailsExcludeNextcloud = nextcloud.checked ? nextcloud.folder : ""
        LMCSettings.thumbnailsExcludeOwnCloud = owncloud.checked ? owncloud.folder : ""
        LMCSettings.thumbnailsExcludeDropBox = dropbox.checked ? dropbox.folder : ""

        const folders = _cleanFolders(exclude_folders.text)
        LMCSettings.thumbnailsExcludeFolders = LMCScriptsOther.convertJSArrayToStringList(folders)
        // the box shows what is stored, but not under the fingers of someone typing
        // under auto-save: there it follows when the box is left
        if (!(LMCSettings.generalAutoSaveSettings && exclude_folders.controlActiveFocus))
            _showFolders(folders)

        nextcloud.saveDefault()
        owncloud.saveDefault()
        dropbox.saveDefault()

        LMCSettings.thumbnailsMaxNumberThreads = threads.value
        threads.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        threads.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Cache")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.")
        },

        Column {
            spacing: 5

            LMCheckBox {
                id: cache_enable
                objectName: "cache_enable"
                enforceMaxWidth: set_mana.contentWidth
                text: qsTranslate("settingsmanager", "enable cache")
                onCheckedChanged: set_mana.checkForChanges()
            }

            LMCheckBox {
                id: cache_dir_default
                objectName: "cache_dir_default"
                enforceMaxWidth: set_mana.contentWidth
                enabled: cache_enable.checked
                text: qsTranslate("settingsmanager", "use default cache directory")
                onToggled: set_mana.cacheDirError = ""
                onCheckedChanged: set_mana.checkForChanges()
            }

            LMButton {
                id: cache_dir_custom
                objectName: "cache_dir_custom"
                property string customdir: ""
                smallerVersion: true
                sizeToText: true
                text: customdir === "" ? "..." : customdir
                tooltip: qsTranslate("settingsmanager", "Click to select custom base directory for thumbnail cache")
                onClicked: LMCScriptsFilesPaths.selectFolderFromDialog(
                               "Select", customdir !== "" ? customdir : LMCScriptsFilesPaths.getHomeDir(),
                               path => set_mana.takeCacheFolder(path))
            }

            LMText {
                objectName: "cache_dir_error"
                width: set_mana.contentWidth
                visible: set_mana.cacheDirError !== ""
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: "#ff4444"
                text: set_mana.cacheDirError
            }
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                set_mana.cacheDirError = ""
                cache_enable.checked = LMCSettings.getDefaultForThumbnailsCache()
                cache_dir_default.checked = LMCSettings.getDefaultForThumbnailsCacheBaseDirDefault()
                set_mana.customdir = LMCSettings.getDefaultForThumbnailsCacheBaseDirLocation()
                set_mana.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Exclude folders")
            helptext: qsTranslate("settingsmanager", "When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.")
        },

        Column {
            spacing: 5

            LMCheckBox {
                id: excludenetwork
                objectName: "excludenetwork"
                text: qsTranslate("settingsmanager", "Exclude network shares (if any) from caching")
                onCheckedChanged: set_mana.checkForChanges()
            }

            Item {
                width: 1
                height: 1
                visible: cloudheader.visible
            }

            LMText {
                id: cloudheader
                objectName: "cloudheader"
                width: set_mana.contentWidth
                visible: nextcloud.visible || owncloud.visible || dropbox.visible
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTranslate("settingsmanager", "Cloud providers to exclude from caching:")
            }

            LMCheckBox {
                id: nextcloud
                objectName: "nextcloud"
                property string folder: LMCSettings.thumbnailsExcludeNextcloud
                enforceMaxWidth: set_mana.contentWidth
                visible: folder !== ""
                text: "Nextcloud: " + folder
                onCheckedChanged: set_mana.checkForChanges()
            }

            LMCheckBox {
                id: owncloud
                objectName: "owncloud"
                property string folder: LMCSettings.thumbnailsExcludeOwnCloud
                enforceMaxWidth: set_mana.contentWidth
                visible: folder !== ""
                text: "ownCloud: " + folder
                onCheckedChanged: set_mana.checkForChanges()
            }

            LMCheckBox {
                id: dropbox
                objectName: "dropbox"
                property string folder: LMCSettings.thumbnailsExcludeDropBox
                enforceMaxWidth: set_mana.contentWidth
                visible: folder !== ""
                text: "DropBox: " + folder
                onCheckedChanged: set_mana.checkForChanges()
            }

            Item {
                width: 1
                height: 10
            }

            LMText {
                text: qsTranslate("settingsmanager", "Do not cache these folders:")
            }

            LMTextArea {
                id: exclude_folders
                objectName: "exclude_folders"
                implicitWidth: Math.min(400, set_mana.contentWidth)
                implicitHeight: 100
                placeholderText: qsTranslate("settingsmanager", "One folder per line")
                onTextChanged: set_mana.checkForChanges()
                onControlActiveFocusChanged: {
                    if (!controlActiveFocus && set_mana.settingsLoaded
                            && LMF.areTwoListsEqual(set_mana._cleanFolders(text), Array.from(LMCSettings.thumbnailsExcludeFolders)))
                        set_mana._showFolders(LMCSettings.thumbnailsExcludeFolders)
                }
            }

            LMButton {
                id: butaddfolder
                objectName: "butaddfolder"
                smallerVersion: true
                sizeToText: true
                text: qsTranslate("settingsmanager", "Add folder")
                onClicked: LMCScriptsFilesPaths.getExistingDirectory(path => set_mana.addFolder(path))
            }
        },

        LMSettingsResetButton {
            objectName: "excludereset"
            onResetToDefaults: {
                excludenetwork.checked = LMCSettings.getDefaultForThumbnailsExcludeNetworkShares()
                nextcloud.folder = LMCScriptsFilesPaths.findNextcloudFolder()
                nextcloud.checked = false
                owncloud.folder = LMCScriptsFilesPaths.findOwnCloudFolder()
                owncloud.checked = false
                dropbox.folder = LMCScriptsFilesPaths.findDropBoxFolder()
                dropbox.checked = false
                exclude_folders.text = set_mana._folderText(LMCSettings.getDefaultForThumbnailsExcludeFolders())
                set_mana.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "How many threads")
            helptext: qsTranslate("settingsmanager", "In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.")
        },

        LMAdvancedSlider {
            id: threads
            objectName: "threads"
            width: set_mana.contentWidth
            minval: 1
            maxval: 32
            suffix: " threads"
            onValueChanged: set_mana.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                threads.setValue(LMCSettings.getDefaultForThumbnailsMaxNumberThreads())
                set_mana.checkForChanges()
            }
        }
    ]
}
