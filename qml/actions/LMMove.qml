import QtQuick
import Lumento

// Moves the current file away; its neighbour becomes current.
LMFileTransfer {
    elementId: "FileMove"
    moving: true
    buttonLabel: qsTranslate("filemanagement", "Move here")
    errorText: qsTranslate("filemanagement", "An error occured, file could not be moved.")

    function moveFile() { transfer() }
}
