import QtQuick
import Lumento

Item {
    id: control

    property int minval: 1
    property int maxval: 10
    property bool editMode: false
    property int value: spinbox.value

    width: editrow.width
    height: editrow.height

    function saveDefault() {
        editMode = false
        spinbox.saveDefault()
    }

    function setDefault(val) {
        spinbox.setDefault(val)
    }

    function loadAndSetDefault(val) {
        acceptValue()
        spinbox.loadAndSetDefault(val)
    }

    function setValue(val) {
        spinbox.setValue(val)
    }

    function hasChanged() {
        return spinbox.hasChanged()
    }

    function acceptValue() {
        editMode = false
    }

    function increase() {
        spinbox.increase()
    }

    function decrease() {
        spinbox.decrease()
    }

    Row {
        id: editrow
        spacing: 5
        opacity: control.editMode ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        LMSpinBox {
            id: spinbox
            width: 75
            from: control.minval
            to: control.maxval
        }

        LMButton {
            text: qsTranslate("buttongeneric", "Save")
            height: spinbox.height
            extraSmall: true
            smallerVersion: true
            sizeToText: true
            onClicked: control.editMode = false
        }
    }

    LMButton {
        id: display
        anchors.fill: parent
        smallerVersion: true
        text: "" + spinbox.value
        opacity: control.editMode ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        onClicked: control.editMode = true
    }
}
