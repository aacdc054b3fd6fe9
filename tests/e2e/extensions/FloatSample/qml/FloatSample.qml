import QtQuick
import Lumento

LMTemplateExtension {
    color: "#28a050"
    radius: 0
}
