# Every library the program uses, found once here so that a missing package fails
# the configure step with its name. scripts/install-deps.sh installs them all.

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Network Sql Svg Xml PrintSupport Concurrent Pdf
    Qml Quick QuickControls2 QuickTest Multimedia Quick3D Positioning
    Core5Compat ShaderTools LinguistTools Test DBus)

find_package(PkgConfig REQUIRED)

function(lumento_require_pkg var module package)
    pkg_check_modules(${var} IMPORTED_TARGET ${module})
    if(NOT ${var}_FOUND)
        message(FATAL_ERROR "${module} not found: install the Debian package ${package} (scripts/install-deps.sh)")
    endif()
endfunction()

lumento_require_pkg(MAGICKPP Magick++ libmagick++-6.q16-dev)
lumento_require_pkg(LIBRAW libraw_r libraw-dev)
lumento_require_pkg(LCMS2 lcms2 liblcms2-dev)
# asks the X server whether a window manager runs
lumento_require_pkg(XCB xcb libxcb1-dev)

macro(lumento_require_package name package)
    find_package(${name} ${ARGN})
    if(NOT ${name}_FOUND)
        message(FATAL_ERROR "${name} not found: install the Debian package ${package} (scripts/install-deps.sh)")
    endif()
endmacro()

lumento_require_package(DevIL libdevil-dev)
lumento_require_package(LibArchive libarchive-dev)
lumento_require_package(exiv2 libexiv2-dev CONFIG)
lumento_require_package(OpenSSL libssl-dev 3)
lumento_require_package(yaml-cpp libyaml-cpp-dev CONFIG)
lumento_require_package(ZXing libzxing-dev CONFIG)
lumento_require_package(ICU libicu-dev COMPONENTS uc i18n)

# ImageMagick, LibRaw and ZXing as headers only: the plug-ins read their tables from
# them, the about text ZXing's version, and only the modules link the libraries.
foreach(lib PkgConfig::MAGICKPP PkgConfig::LIBRAW ZXing::ZXing)
    string(REGEX REPLACE ".*::" "" name ${lib})
    add_library(lumento_headers_${name} INTERFACE)
    target_include_directories(lumento_headers_${name} SYSTEM INTERFACE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(lumento_headers_${name} INTERFACE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_OPTIONS>)
endforeach()

# DevIL is linked only into its decoder program; the core needs just its header
add_library(lumento_thirdparty INTERFACE)
target_link_libraries(lumento_thirdparty INTERFACE
    lumento_headers_MAGICKPP lumento_headers_LIBRAW lumento_headers_ZXing PkgConfig::LCMS2 PkgConfig::XCB
    LibArchive::LibArchive exiv2lib yaml-cpp
    ICU::uc ICU::i18n)
