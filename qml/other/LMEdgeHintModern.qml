import QtQuick
import Lumento
import "LMEdgeGestures.js" as LMEG

// The hint at one window edge of the start screen: an arrow pointing at the edge and,
// beside it, a box naming what the edge reveals, both bouncing off the edge and back
// without end. Fills the hints' container; draws only.
Item {
    id: hint

    // "left", "right", "bottom" or "top"
    property string edge: "left"
    // the edge's action setting and the label the start screen has for it
    property string action: ""
    property string label: ""
    // room kept from the edge for a thumbnail bar held there
    property int extraSpace: 0

    // an edge with an element; a value no element answers to shows nothing either
    readonly property bool known: LMEG.isElement(action)
    readonly property alias arrow: arrowImage
    readonly property alias box: labelBox
    readonly property alias arrowLoop: arrowSeq
    readonly property alias boxLoop: boxSeq

    // the start or end value of a loop changed: the owner restarts all loops together
    signal loopValuesChanged()

    readonly property int availW: LMCConstants.availableWidth
    readonly property int availH: LMCConstants.availableHeight
    readonly property bool acrossX: edge === "left" || edge === "right"
    readonly property bool nearSide: edge === "left" || edge === "top"
    readonly property int e: extraSpace
    // the arrow's size towards the edge, the box's size towards and along it
    readonly property real arrowDepth: acrossX ? arrowImage.width : arrowImage.height
    readonly property real boxDepth: acrossX ? labelBox.width : labelBox.height
    readonly property real far: acrossX ? availW : availH

    // Distances run from the edge: A near it, B 20 px further in.
    readonly property real arrowA: nearSide ? 10 + e : far - arrowDepth - 10 - e
    readonly property real arrowB: nearSide ? 30 + e : far - arrowDepth - 30 - e
    readonly property real arrowRest: nearSide ? e : arrowA
    readonly property real boxA: nearSide ? arrowDepth + 20 + e : far - arrowDepth - boxDepth - 20 - e
    readonly property real boxB: nearSide ? arrowDepth + 40 + e : far - arrowDepth - boxDepth - 40 - e

    onArrowAChanged: loopValuesChanged()
    onArrowBChanged: loopValuesChanged()
    onBoxAChanged: loopValuesChanged()
    onBoxBChanged: loopValuesChanged()

    readonly property bool boxRoom: acrossX ? (availW > 750 && availH > 500) : (availW > 500 && availH > 625)
    // opacity changes fade
    property bool fades: !LMCSettings.generalDisableAllAnimations

    readonly property bool arrowRoom: availW > 500 && availH > 500
    // A loop runs while its element shows or is fading in, so that one which comes in
    // at a resize starts with the restart of all the others, in step.
    readonly property bool arrowLoopOn: (arrowImage.visible || (known && arrowRoom && hint.visible))
                                        && !LMCConstants.modalWindowOpen
    readonly property bool boxLoopOn: (labelBox.visible || (arrowLoopOn && label !== "" && boxRoom))
                                      && !LMCConstants.modalWindowOpen

    // Only loops that may run start again: a stopped one starts from A when it may.
    function restartLoops() {
        if (arrowSeq.running)
            arrowSeq.restart()
        if (boxSeq.running)
            boxSeq.restart()
    }

    anchors.fill: parent

    Image {
        id: arrowImage
        objectName: "arrow"
        width: 100
        height: 100
        sourceSize: Qt.size(100, 100)
        source: "image://svg/:/" + LMCLook.iconShade + (hint.edge === "right" ? "/rightarrow.svg" : "/leftarrow.svg")
        rotation: hint.edge === "bottom" ? -90 : (hint.edge === "top" ? 90 : 0)
        x: hint.acrossX ? hint.arrowRest : (hint.availW - width) / 2
        y: hint.acrossX ? (hint.availH - height) / 2 : hint.arrowRest
        opacity: hint.arrowRoom ? 0.5 : 0
        visible: hint.known && opacity > 0
        Behavior on opacity {
            enabled: hint.fades
            NumberAnimation { duration: 200 }
        }
    }

    Item {
        id: labelBox
        objectName: "label"
        width: labelText.implicitWidth + 20
        height: labelText.implicitHeight + 10
        x: hint.acrossX ? hint.boxA : (hint.availW - width) / 2
        y: hint.acrossX ? (hint.availH - height) / 2 : hint.boxA
        opacity: hint.boxRoom ? 0.8 : 0
        visible: arrowImage.visible && labelText.text !== "" && opacity > 0
        Behavior on opacity {
            enabled: hint.fades
            NumberAnimation { duration: 200 }
        }

        Rectangle {
            anchors.fill: parent
            color: palette.base
            opacity: 0.8
            border.width: 1
            border.color: LMCLook.baseBorder
            radius: 5
        }

        LMTextL {
            id: labelText
            x: 10
            y: 5
            font.weight: LMCLook.fontWeightBold
            text: hint.label
        }
    }

    // The loops run whatever the animation setting says; only the fades follow it.
    SequentialAnimation {
        id: arrowSeq
        loops: Animation.Infinite
        running: hint.arrowLoopOn
        NumberAnimation {
            target: arrowImage; property: hint.acrossX ? "x" : "y"
            from: hint.arrowA; to: hint.arrowB; duration: 500; easing.type: Easing.OutExpo
        }
        NumberAnimation {
            target: arrowImage; property: hint.acrossX ? "x" : "y"
            from: hint.arrowB; to: hint.arrowA; duration: 1000; easing.type: Easing.OutBounce
        }
        PauseAnimation { duration: 500 }
    }

    SequentialAnimation {
        id: boxSeq
        loops: Animation.Infinite
        running: hint.boxLoopOn
        NumberAnimation {
            target: labelBox; property: hint.acrossX ? "x" : "y"
            from: hint.boxA; to: hint.boxB; duration: 500; easing.type: Easing.OutExpo
        }
        NumberAnimation {
            target: labelBox; property: hint.acrossX ? "x" : "y"
            from: hint.boxB; to: hint.boxA; duration: 1000; easing.type: Easing.InQuad
        }
        PauseAnimation { duration: 500 }
    }
}
