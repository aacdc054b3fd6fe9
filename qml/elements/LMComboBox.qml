import QtQuick
import QtQuick.Controls
import Lumento

ComboBox {
    id: control

    property string selectedPrefix: ""
    property string prefix: ""
    property int elide: Text.ElideRight
    property bool transparentBackground: false
    property bool extrawide: false
    property bool extrasmall: false
    property int _defaultValue
    // The window's colours, one by one as they change: the box's own palette starts
    // from the style's fixed light colours and only learns the installed one at its
    // next change, so a box made later (a dialog in a window of its own) was light
    // among dark ones.
    readonly property var _colours: Window.window !== null ? Window.window.palette : palette

    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal
    // the closed box shows its own text: that is its name
    Accessible.name: contentItem.text
    // the preset width, or wider (up to twice as wide) where an entry needs it: a
    // translation can be much longer than its English text
    readonly property int _presetWidth: extrawide ? 300 : (extrasmall ? 100 : 200)
    implicitWidth: Math.max(_presetWidth, Math.min(2 * _presetWidth, _widestClosed))

    // the closed box composes its own text; displayText stays empty
    onDisplayTextChanged: {
        if (displayText !== "")
            displayText = ""
    }

    // An open list takes the keys that move and choose in it; any other key only
    // closes it, and the next one acts as usual.
    readonly property var _listKeys: [Qt.Key_Up, Qt.Key_Down, Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home, Qt.Key_End,
        Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space, Qt.Key_Escape, Qt.Key_Shift, Qt.Key_Control, Qt.Key_Alt, Qt.Key_Meta,
        Qt.Key_AltGr]
    function _closeOnOtherKey(event) {
        if (popup.opened && _listKeys.indexOf(event.key) < 0) {
            popup.close()
            event.accepted = true
        }
    }
    Keys.onPressed: (event) => _closeOnOtherKey(event)

    Component.onCompleted: {
        _defaultValue = currentIndex
        displayText = ""
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 40
        radius: 5
        color: control.transparentBackground ? "transparent"
                                             : ((control.pressed || control.popup.visible) ? LMCLook.baseBorder : control._colours.alternateBase)
        border.color: LMCLook.baseBorder
        border.width: control.transparentBackground ? 0 : (control.visualFocus ? 2 : 1)
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 12
        height: 8
        contextType: "2d"

        Connections {
            target: control
            function onPressedChanged() { arrow.requestPaint() }
        }

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fillStyle = control._colours.text
            ctx.fill()
        }
    }

    contentItem: Text {
        leftPadding: 5
        rightPadding: control.indicator.width + control.spacing
        text: {
            // count and currentText change with the entries: the text follows a model
            // that is filled or changed after currentIndex was set
            void control.count
            void control.currentText
            return control.selectedPrefix + control.textAt(control.currentIndex)
        }
        font: control.font
        color: control._colours.text
        verticalAlignment: Text.AlignVCenter
        elide: control.elide

        // some platform styles ask the content item for a text position
        function positionToRectangle(position) {
            return Qt.rect(0, 0, 0, 0)
        }
    }

    delegate: LMComboBoxEntry {
        id: entry

        box: control

        required property var model
        required property int index

        readonly property string entryText: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
                                                            : model.modelData
        text: control.prefix + entryText
        highlighted: control.highlightedIndex === index
        Accessible.name: entryText

        // Beside the open list, never over its entries: right of it where the window
        // has the room, else left of it, at most as wide as that room (the text wraps).
        // Where neither side has room for a word or two it does not show.
        LMToolTip {
            id: entrytip
            objectName: "entrytip"
            parent: entry
            visible: entry.highlighted && entry._tipRoom >= 80
            text: entry.contentItem.text
            timeout: 3000
            width: Math.min(implicitWidth, entry._tipRoom)
            x: entry._tipLeft ? -width - entry._tipGap : entry.width + entry._tipGap
            y: (entry.height - height) / 2
        }
        readonly property real _tipGap: 4
        // the room left and right of the list, measured once it stands where it opened
        // (beside its box, above or below it)
        readonly property var _room: highlighted && control.popup.opened ? _measureRoom() : ({ "left": 0, "right": 0 })
        readonly property bool _tipLeft: _room.right < Math.min(entrytip.implicitWidth, 200) && _room.left > _room.right
        readonly property real _tipRoom: _tipLeft ? _room.left : _room.right
        function _measureRoom() {
            const left = control.mapToItem(null, 0, 0).x
            const margin = Math.max(0, entrytip.margins)
            return { "left": left - _tipGap - margin, "right": Window.width - (left + control._listWidth + _tipGap) - margin }
        }
    }

    // The open list is as wide as its widest entry (long translations), at least as
    // wide as the box and at most as wide as the window right of the box.
    FontMetrics { id: entryMetrics; font: control.font }
    readonly property real _listWidth: popup.visible ? _measureList() : width
    function _widestText(before) {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            widest = Math.max(widest, entryMetrics.advanceWidth(before + textAt(i)))
        }
        return Math.ceil(widest)
    }
    // the closed box: its text's padding, the arrow and the space before it
    readonly property real _widestClosed: {
        void model
        return _widestText(selectedPrefix) + 5 + indicator.width + spacing + rightPadding + 4
    }
    function _measureList() {
        // the entry's own padding on either side, and a little air
        const wanted = _widestText(prefix) + 2 * 12 + 4
        const room = control.Window.width > 0 ? control.Window.width - control.mapToItem(null, 0, 0).x : wanted
        return Math.max(width, Math.min(wanted, room))
    }

    popup: Popup {
        y: control.height - 1
        width: control._listWidth
        padding: 0
        implicitHeight: Math.min(contentItem.implicitHeight + 2, LMCConstants.availableHeight - topMargin - bottomMargin)

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // no entry exists while the list is closed, however long the model
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
            Keys.onPressed: (event) => control._closeOnOtherKey(event)
        }

        background: Rectangle {
            color: LMCScriptsConfig.amIOnWindows() ? control._colours.base : control._colours.alternateBase
            border.width: 1
            border.color: LMCLook.baseBorder
            radius: 2
        }
    }

    function saveDefault() {
        _defaultValue = currentIndex
    }

    function setDefault(val) {
        _defaultValue = val
    }

    function loadAndSetDefault(val) {
        currentIndex = val
        _defaultValue = val
    }

    function hasChanged() {
        return _defaultValue !== currentIndex
    }
}
