import QtQuick

// One optional sub-menu of the pop-up menu: built while it is active, placed in its
// fixed place, and its entry enabled while entryEnabled holds.
Instantiator {
    id: optional

    // its name in the fixed order (LMContextMenuPlaces.subOrder)
    required property string name
    required property QtObject places
    required property bool entryEnabled

    model: 1

    onObjectAdded: (index, object) => places.placeSubMenu(name, object, () => optional.entryEnabled)
    onObjectRemoved: (index, object) => places.takeSubMenu(name, object)
}
