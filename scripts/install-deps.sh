#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Lumento needs.
# Idempotent: asks apt only for what is missing, so a second run takes a second.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config ccache lld libbenchmark-dev
  # Qt 6 core modules and tools
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins qt6-svg-dev qt6-pdf-dev
  qt6-image-formats-plugins qt6-shadertools-dev qt6-shader-baker qt6-tools-dev qt6-l10n-tools
  # Qt Quick and the QML modules the interface imports
  qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qtcore qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs qml6-module-qtquick-shapes qml6-module-qtquick-pdf qml6-module-qttest
  qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-settings
  # multimedia, 3D, positioning, compatibility effects
  qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-libav gstreamer1.0-gl
  qt6-quick3d-dev qml6-module-quick3d qml6-module-quick3d-helpers
  qt6-positioning-dev qml6-module-qtpositioning libqt6positioning6-plugins
  qt6-5compat-dev qml6-module-qt5compat-graphicaleffects
  # image, metadata, archive, colour, crypto, manifest and bar-code libraries
  libmagick++-6.q16-dev libmagickcore-6.q16-6-extra libraw-dev libdevil-dev libarchive-dev
  libexiv2-dev liblcms2-dev libssl-dev libyaml-cpp-dev libzxing-dev libicu-dev zlib1g-dev
  # asks the X server whether a window manager runs
  libxcb1-dev
  # the end-to-end checks read the pointer's cursor
  libxcb-xfixes0-dev
  # the library under Qt's SQLite driver, for the hook on every connection
  libsqlite3-dev
  # run time and test tools
  sqlite3 xvfb xauth x11-utils xdotool imagemagick ghostscript fonts-dejavu-core
  # the interface in Chinese needs a font with its characters
  fonts-wqy-microhei
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  # window managers of the window tests and the end-to-end checks: one that moves
  # windows on request, one that does not
  openbox matchbox-window-manager
  # a private session bus for the desktop notification test
  dbus-daemon
  # reads and writes the metadata of hand-made rating fixtures
  exiv2
  # reads the clipboard back from outside the viewer in the end-to-end checks
  xclip
  # the upload tests' stand-in service over HTTPS and its throw-away certificates
  python3 openssl
  # reads texts off the screen in the end-to-end checks, in every interface language
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-spa
  tesseract-ocr-nld tesseract-ocr-lit tesseract-ocr-rus tesseract-ocr-ukr tesseract-ocr-chi-sim
  # switches the keyboard layout of the virtual display in the end-to-end checks
  x11-xkb-utils
  # makes the frames of video thumbnails (the video plug-in runs it)
  ffmpegthumbnailer
  # reference thumbnailer for bench_thumbnails
  libvips-tools
  # dcraw_emu, which the raw benchmark times beside the handler
  libraw-bin
  # clang and libFuzzer (only a recommendation of clang) for the SAI reader's fuzz targets
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
