import QtQuick
import Lumento

LMTemplateExtension {
    color: "#c8a028"
    radius: 0
}
