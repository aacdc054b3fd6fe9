# Every QML file of the module "Lumento", relative to the project folder.
# The load test compiles each of them, so a file listed here cannot land broken.
set(LUMENTO_QML_FILES
    qml/LMMainWindow.qml
)
