import QtQuick
import Lumento

Item {
    id: control

    clip: true

    property alias spinboxItem: spinbox
    property int spinboxItemHeight: spinbox.height
    property int minval: 1
    property int maxval: 10
    // a step of more than 1 holds the slider and the field to its multiples
    property int stepSize: 1
    property bool logarithmicScale: false
    property real logarithmicScaleFactor: 2.5
    property alias title: titletxt.text
    // Follows the field by assignment, not by a binding: a handler of valueChanged may
    // put another number into the field (a page showing what it stored), and a binding
    // refuses that nested change and keeps the old number.
    property int value: 0
    property string suffix: ""
    property string overrideMinValText: ""
    property string overrideMaxValText: ""
    property bool showSlider: true
    property bool sliderExtraSmall: true
    property bool sliderExtraWide: false
    property int titleWeight: LMCLook.fontWeightNormal
    property bool editMode: !showSlider

    // true while a number is put onto the slider: the slider must not hand it back,
    // as the logarithmic mapping can return a different number
    property bool _fromNumber: false

    width: titletxt.width + sliderrow.width + (editMode ? 0 : valuebutton.width + 10) + flow.spacing
    height: flow.height

    onEditModeChanged: sliderrow.opacity = editMode ? 0.2 : 1
    onVisibleChanged: {
        if (!visible)
            editMode = false
    }

    function _toSlider(v) {
        if (!logarithmicScale)
            return v
        const r = maxval - minval
        if (r <= 0)
            return 0
        return 1000 * Math.pow(Math.max(0, (v - minval) / r), 1 / logarithmicScaleFactor)
    }

    function _fromSlider(p) {
        if (!logarithmicScale)
            return minval + Math.round((p - minval) / Math.max(1, stepSize)) * Math.max(1, stepSize)
        return Math.ceil(minval + (maxval - minval) * Math.pow(p / 1000, logarithmicScaleFactor))
    }

    function _moveSlider(v) {
        _fromNumber = true
        slider.setValue(v)
        _fromNumber = false
    }

    function _save() {
        _moveSlider(spinbox.value)
        editMode = false
    }

    function saveDefault() {
        _save()
        spinbox.saveDefault()
    }

    function setDefault(val) {
        _moveSlider(val)
        if (!editMode)
            spinbox.setValue(val)
        spinbox.setDefault(val)
    }

    function loadAndSetDefault(val) {
        acceptValue()
        _moveSlider(val)
        spinbox.loadAndSetDefault(val)
    }

    function setValue(val) {
        _moveSlider(val)
        spinbox.setValue(val)
    }

    function hasChanged() {
        return spinbox.hasChanged()
    }

    function acceptValue() {
        editMode = false
    }

    function increase() {
        slider.increase()
    }

    function decrease() {
        slider.decrease()
    }

    Flow {
        id: flow
        width: control.width
        spacing: 10

        LMText {
            id: titletxt
            height: spinbox.height
            verticalAlignment: Text.AlignVCenter
            font.weight: control.titleWeight
        }

        Item {
            width: sliderrow.width
            height: spinbox.height

            Row {
                id: sliderrow
                height: spinbox.height
                visible: opacity > 0
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }

                LMText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.overrideMinValText !== "" ? control.overrideMinValText : control.minval + control.suffix
                }

                LMSlider {
                    id: slider
                    anchors.verticalCenter: parent.verticalCenter
                    extraSmall: control.sliderExtraSmall
                    extraWide: control.sliderExtraWide
                    from: control.logarithmicScale ? 0 : control.minval
                    to: control.logarithmicScale ? 1000 : control.maxval
                    stepSize: control.logarithmicScale ? 1 : control.stepSize
                    suffix: control.suffix
                    tooltip: spinbox.value

                    function setValue(v) {
                        value = control._toSlider(v)
                    }

                    onValueChanged: {
                        if (control.editMode || control._fromNumber)
                            return
                        spinbox.setValue(control._fromSlider(value))
                    }
                }

                LMText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.overrideMaxValText !== "" ? control.overrideMaxValText : control.maxval + control.suffix
                }
            }

            Row {
                id: editrow
                spacing: 10
                opacity: control.editMode ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }

                LMSpinBox {
                    id: spinbox
                    from: control.minval
                    to: control.maxval
                    stepSize: control.stepSize
                    // the field takes a typed number; the handle follows what is entered
                    editable: true
                    onValueModified: control._moveSlider(value)
                    onValueChanged: control.value = value
                    Component.onCompleted: control.value = value
                    width: sliderrow.width - (control.showSlider ? savebutton.width : 0)
                    tooltip: qsTranslate("settingsmanager", "Enter a value")
                    Keys.onEnterPressed: savebutton.clicked()
                    Keys.onReturnPressed: savebutton.clicked()
                }

                LMButton {
                    id: savebutton
                    text: genericStringSave
                    smallerVersion: true
                    extraSmall: true
                    sizeToText: true
                    height: spinbox.height
                    visible: control.showSlider
                    onClicked: control._save()
                }
            }
        }

        LMButton {
            id: valuebutton
            smallerVersion: true
            extraSmall: true
            flat: true
            sizeToText: true
            horizontalAlignment: Text.AlignLeft
            height: spinbox.height
            visible: !control.editMode
            tooltip: qsTranslate("settingsmanager", "Click to edit")
            text: "(" + (control.overrideMinValText !== "" && spinbox.value === control.minval ? control.overrideMinValText
                        : control.overrideMaxValText !== "" && spinbox.value === control.maxval ? control.overrideMaxValText
                        : spinbox.value + control.suffix) + ")"
            onClicked: control.editMode = true
        }
    }
}
