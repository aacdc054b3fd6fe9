import QtQuick
import Lumento

// Copies the current file; the view stays as it is.
LMFileTransfer {
    elementId: "FileCopy"
    buttonLabel: qsTranslate("filemanagement", "Copy here")
    errorText: qsTranslate("filemanagement", "An error occured, file could not be copied.")

    function copyFile() { transfer() }
}
