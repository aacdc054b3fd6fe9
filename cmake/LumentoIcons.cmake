# The program's own icons as resources: hand-drawn ones (and the transparency
# checkerboard) from resources/icons/other (":/other/..."), and one file-type icon per
# suffix of resources/icons/filetypes/names.txt (":/filetypes/<suffix>.svg" and
# ":/filetypes/network_<suffix>.svg"), made from one template at configure time, plus
# the folder and "unknown" icons.

set(LUMENTO_ICONS_SRC ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons)
set(LUMENTO_ICONS_GEN ${CMAKE_CURRENT_BINARY_DIR}/generated/icons)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${LUMENTO_ICONS_SRC}/filetypes/names.txt
    ${LUMENTO_ICONS_SRC}/filetypes/file.svg.in
    ${LUMENTO_ICONS_SRC}/filetypes/folder.svg.in
    ${LUMENTO_ICONS_SRC}/filetypes/network-badge.svg.in)

file(READ ${LUMENTO_ICONS_SRC}/filetypes/network-badge.svg.in LUMENTO_NETWORK_BADGE)
file(STRINGS ${LUMENTO_ICONS_SRC}/filetypes/names.txt LUMENTO_ICON_NAMES REGEX "^[^#]")

set(LUMENTO_ICON_PALETTE "#3b7dd8" "#2e9e6a" "#c0504d" "#8064a2" "#d08a2e" "#2b9bb0" "#6d7b8a" "#b5487e")
set(LUMENTO_FILETYPE_ICONS)

function(lumento_make_icon template name)
    foreach(variant "" "network_")
        if(variant STREQUAL "")
            set(ICON_BADGE "")
        else()
            set(ICON_BADGE "${LUMENTO_NETWORK_BADGE}")
        endif()
        set(out ${LUMENTO_ICONS_GEN}/filetypes/${variant}${name}.svg)
        configure_file(${LUMENTO_ICONS_SRC}/filetypes/${template} ${out} @ONLY)
        list(APPEND LUMENTO_FILETYPE_ICONS ${out})
    endforeach()
    set(LUMENTO_FILETYPE_ICONS ${LUMENTO_FILETYPE_ICONS} PARENT_SCOPE)
endfunction()

foreach(name ${LUMENTO_ICON_NAMES} unknown)
    string(STRIP "${name}" name)
    if(name STREQUAL "unknown")
        set(ICON_LABEL "?")
        set(ICON_COLOR "#8a8a8a")
    else()
        string(TOUPPER "${name}" ICON_LABEL)
        string(MD5 hash "${name}")
        string(SUBSTRING "${hash}" 0 1 digit)
        math(EXPR idx "0x${digit} % 8")
        list(GET LUMENTO_ICON_PALETTE ${idx} ICON_COLOR)
    endif()
    string(LENGTH "${ICON_LABEL}" len)
    if(len LESS_EQUAL 3)
        set(ICON_FONTSIZE 13)
    elseif(len EQUAL 4)
        set(ICON_FONTSIZE 11)
    elseif(len EQUAL 5)
        set(ICON_FONTSIZE 9)
    else()
        set(ICON_FONTSIZE 7)
    endif()
    lumento_make_icon(file.svg.in ${name})
endforeach()

foreach(name folder folder_listicon folder_listicon_small folder_listicon_verysmall)
    lumento_make_icon(folder.svg.in ${name})
endforeach()

qt_add_resources(lumento_core "lumento_filetypeicons"
    PREFIX "/"
    BASE ${LUMENTO_ICONS_GEN}
    FILES ${LUMENTO_FILETYPE_ICONS})

file(GLOB LUMENTO_OTHER_ICONS CONFIGURE_DEPENDS ${LUMENTO_ICONS_SRC}/other/*.svg ${LUMENTO_ICONS_SRC}/other/*.png)
qt_add_resources(lumento_core "lumento_othericons"
    PREFIX "/"
    BASE ${LUMENTO_ICONS_SRC}
    FILES ${LUMENTO_OTHER_ICONS})

# Icons drawn twice, white in "light" and black in "dark" (":/light/...", ":/dark/..."):
# QML picks the folder that contrasts with the palette through LMCLook.iconShade.
file(GLOB LUMENTO_SHADE_ICONS CONFIGURE_DEPENDS ${LUMENTO_ICONS_SRC}/light/*.svg ${LUMENTO_ICONS_SRC}/dark/*.svg
    ${LUMENTO_ICONS_SRC}/light/*.png ${LUMENTO_ICONS_SRC}/dark/*.png)
qt_add_resources(lumento_core "lumento_shadeicons"
    PREFIX "/"
    BASE ${LUMENTO_ICONS_SRC}
    FILES ${LUMENTO_SHADE_ICONS})
