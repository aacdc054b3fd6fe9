import QtQuick
import Lumento

// "Cache and Preloading": the memory limit of the cache of decoded full images and how
// many images are loaded in the background in each direction.
LMSetting {
    id: set_capr

    function load() {
        settingsLoaded = false
        cache_slider.loadAndSetDefault(LMCSettings.imageviewCache)
        preload.loadAndSetDefault(LMCSettings.imageviewPreloadInBackground)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        LMCSettings.imageviewCache = cache_slider.value
        cache_slider.saveDefault()
        LMCSettings.imageviewPreloadInBackground = preload.value
        preload.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = cache_slider.hasChanged() || preload.hasChanged()
    }

    function handleEscape() {
        cache_slider.acceptValue()
        preload.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Cache")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Whenever an image is loaded in full, Lumento caches such images in order to greatly improve performance if that same image is shown again soon after. This is done up to a certain memory limit after which the first images in the cache will be removed again to free up the required memory. Depending on the amount of memory available on the system, a higher value can lead to an improved user experience.")
        },

        LMAdvancedSlider {
            id: cache_slider
            objectName: "cache_slider"
            width: set_capr.contentWidth
            minval: 256
            maxval: 5120
            title: qsTranslate("settingsmanager", "cache size:")
            suffix: " MB"
            onValueChanged: set_capr.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_cache"
            onResetToDefaults: {
                cache_slider.setValue(LMCSettings.getDefaultForImageviewCache())
                set_capr.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Preloading")
            helptext: qsTranslate("settingsmanager", "The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.")
        },

        Column {
            spacing: 5

            LMAdvancedSlider {
                id: preload
                objectName: "preload"
                width: set_capr.contentWidth
                minval: 0
                maxval: 5
                title: ""
                suffix: ""
                onValueChanged: set_capr.checkForChanges()
            }

            LMText {
                objectName: "preloadtext"
                width: set_capr.contentWidth
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: preload.value === 0 ? qsTranslate("settingsmanager", "only current image will be loaded")
                                          : preload.value === 1 ? qsTranslate("settingsmanager", "preload 1 image in both directions")
                                                                : qsTranslate("settingsmanager", "preload %1 images in both directions").arg(preload.value)
            }
        },

        LMSettingsResetButton {
            objectName: "reset_preload"
            onResetToDefaults: {
                preload.setValue(LMCSettings.getDefaultForImageviewPreloadInBackground())
                set_capr.checkForChanges()
            }
        }
    ]
}
