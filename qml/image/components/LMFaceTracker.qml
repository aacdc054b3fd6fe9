import QtQuick
import Lumento
import "LMOverlayMath.js" as LMOverlay

// The face tags stored in the main image's file, drawn over it: a rectangle per face
// (with a border when wanted) and the name hanging under it, upright and at a constant
// size on screen. When they show is the user's choice: always, under the pointer, or
// for a while after each move. Still images only.
Loader {
    id: ldr_top

    objectName: "facetracker"

    property string imageSource: ""
    property bool isMainImage: false
    property Item imageWrapperGeometry: null
    // the item pointer positions arrive in
    property Item toplevelItem: LMGlobalItems.toplevelItem
    // the service, replaceable in tests
    property var _metadata: LMCScriptsMetaData

    anchors.fill: parent
    asynchronous: true
    active: !LMCConstants.currentImageIsDocument && !LMCConstants.currentImageIsAnimated
            && !LMCConstants.currentImageIsArchive && !LMCConstants.currentImageIsPhotoSphere
            && !LMCConstants.slideshowRunning && !LMCConstants.showingPhotoSphere && isMainImage

    sourceComponent: Item {
        id: facetracker_top

        objectName: "facetrackertop"

        property var faceTags: []
        readonly property alias count: repeat.count
        readonly property alias repeater: repeat

        // the tags of this slot's own file: a quick step must not draw another file's
        function loadData() {
            repeatermodel.clear()
            if (!LMCSettings.metadataFaceTagsEnabled || LMCConstants.showingPhotoSphere)
                return
            const tags = ldr_top._metadata.getFaceTags(ldr_top.imageSource)
            faceTags = tags
            for (let i = 0; i < Math.floor(faceTags.length / 6); ++i)
                repeatermodel.append({ "index": i })
        }

        Timer {
            interval: 500
            running: true
            onTriggered: facetracker_top.loadData()
        }

        Connections {
            target: LMCNotify
            function onCurrentFaceTagsReload() { facetracker_top.loadData() }
            function onStopFaceTagging() { facetracker_top.loadData() }
        }

        ListModel { id: repeatermodel }

        Repeater {
            id: repeat
            model: repeatermodel

            Item {
                id: facedeleg

                required property int index
                readonly property var curdata: facetracker_top.faceTags.slice(6 * index, 6 * (index + 1))
                property bool hovered: false
                readonly property alias borderItem: tagborder
                readonly property alias label: faceLabel

                objectName: "facetag"
                x: facetracker_top.width * Number(curdata[1])
                y: facetracker_top.height * Number(curdata[2])
                width: facetracker_top.width * Number(curdata[3])
                height: facetracker_top.height * Number(curdata[4])
                opacity: 0
                visible: opacity > 0 && width > 10 && height > 10
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }

                state: "hideentry"
                states: [
                    State { name: "showentry"; PropertyChanges { target: facedeleg; opacity: 1 } },
                    State { name: "hideentry"; PropertyChanges { target: facedeleg; opacity: 0 } }
                ]

                // pointerOverImage: where the last pointer lay; at creation every tag passes
                function updateVisibility(pointerOverImage) {
                    if (LMCConstants.faceTaggingMode) {
                        state = "hideentry"
                        return
                    }
                    triggerTimeout.stop()
                    const mode = LMCSettings.metadataFaceTagsVisibility
                    if (mode === 1) {
                        state = "showentry"
                    } else if (mode === 2) {
                        state = hovered ? "showentry" : "hideentry"
                    } else if (mode === 3) {
                        if (pointerOverImage) {
                            state = "showentry"
                            triggerTimeout.restart()
                        } else {
                            state = "hideentry"
                        }
                    }
                }

                Component.onCompleted: updateVisibility(true)

                Timer {
                    id: triggerTimeout
                    interval: 2000
                    onTriggered: {
                        if (LMCSettings.metadataFaceTagsVisibility === 3)
                            facedeleg.state = "hideentry"
                    }
                }

                Connections {
                    target: LMCNotify
                    function onMouseMove(x, y) {
                        const geo = ldr_top.imageWrapperGeometry !== null ? ldr_top.imageWrapperGeometry : facetracker_top
                        const p = geo.mapFromItem(ldr_top.toplevelItem, Math.trunc(x), Math.trunc(y))
                        facedeleg.hovered = LMOverlay.insideInclusive(p, facedeleg.x, facedeleg.y,
                                                                      facedeleg.width, facedeleg.height)
                        facedeleg.updateVisibility(LMOverlay.insideInclusive(p, 0, 0, geo.width, geo.height))
                    }
                }

                Rectangle {
                    id: tagborder
                    anchors.fill: parent
                    visible: LMCSettings.metadataFaceTagsBorder
                    color: "transparent"
                    radius: Math.min(width / 2, 10)
                    border.width: LMCSettings.metadataFaceTagsBorderWidth / Math.max(LMCConstants.currentImageScale, 1e-6)
                    border.color: LMCSettings.metadataFaceTagsBorderColor
                }

                Item {
                    id: labelcont
                    x: (facedeleg.width - width) / 2
                    y: facedeleg.height
                    width: faceLabel.width + 14
                    height: faceLabel.height + 10
                    rotation: -LMCConstants.currentImageRotation

                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: palette.base
                        opacity: 0.8
                    }

                    LMText {
                        id: faceLabel
                        objectName: "facename"
                        x: 7
                        y: 5
                        textFormat: Text.PlainText
                        font.pointSize: Math.max(0.5, LMCLook.fontSize / Math.max(LMCConstants.currentImageScale, 1e-6))
                        text: " " + facedeleg.curdata[5] + " "
                    }
                }
            }
        }
    }
}
