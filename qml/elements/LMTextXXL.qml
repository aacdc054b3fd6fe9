import QtQuick
import Lumento

LMText {
    font.pointSize: LMCLook.fontSizeXXL
}
