import QtQuick
import QtTest
import Lumento

TestCase {
    name: "Settings"

    SignalSpy {
        id: zoomSpy
        target: LMCSettings
        signalName: "imageviewZoomMaxChanged"
    }

    function test_values() {
        compare(LMCSettings.imageviewZoomMax, 500)
        compare(LMCSettings.interfaceAccentColor, "#222222")
        compare(LMCSettings.interfaceStatusInfoList, ["counter", "filename", "zoom", "rotation"])
        compare(LMCSettings.mainmenuElementSize.width, 450)
        compare(LMCSettings.imageviewSiblingFilemaxLevelDown, 2)
        verify(LMCSettings.filedialogDevices)
    }

    function test_defaults() {
        compare(LMCSettings.getDefaultForFiledialogDevices(), false)
        compare(LMCSettings.getDefaultForGeneralExtensionsEnabled()[4], "Sendora")
        compare(LMCSettings.getDefaultForMetadataGpsMap(), "openstreetmap.org")
        compare(LMCSettings.getDefaultForMapviewCurrentPosition(), Qt.point(200, 200))
    }

    function test_changeByName() {
        zoomSpy.clear()
        LMCSettings["imageviewZoomMax"] = 700
        compare(LMCSettings.imageviewZoomMax, 700)
        compare(zoomSpy.count, 1)
        LMCSettings.setDefaultForImageviewZoomMax()
        compare(LMCSettings.imageviewZoomMax, 500)
        compare(zoomSpy.count, 2)
    }
}
