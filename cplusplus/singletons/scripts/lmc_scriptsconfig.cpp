#include "lmc_scriptsconfig.h"

#include "images/lmc_imagehandler.h"
#include "images/lmc_imagelibraries.h"
#include "other/lmc_datafolder.h"
#include "lmc_configfiles.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QQmlEngine>
#include <QVersionNumber>

#include <functional>

#include <IL/il.h>
#include <ZXing/ZXVersion.h>
#include <archive.h>
#include <exiv2/exiv2.hpp>
#include <lcms2.h>

namespace {

// Services outside the image plug-ins, each switched on here once it exists. The
// image libraries are in use exactly when their plug-in is registered in the image
// handler; the map explorer and the photo spheres when the Qt module that draws them
// is installed.
constexpr bool haveMotionPhotoService = true;
constexpr bool haveBarcodeService = true;
// Exiv2 reads orientations, ratings and motion photos.
constexpr bool haveMetadataService = true;
// the natural-name order collates through QCollator, which is ICU's collator here
constexpr bool haveICUInUse = true;

bool pluginAvailable(const char *key) {
    return LMCImageHandler::get().isPluginAvailable(QString::fromLatin1(key));
}

// Asked once: the answer cannot change while the program runs, and the interface asks often.
bool qmlModuleInstalled(const char *uri) {
    static const QStringList paths = []() {
        QQmlEngine engine;
        return engine.importPathList();
    }();
    static QHash<QString, bool> known;
    const QString key = QString::fromLatin1(uri);
    auto it = known.constFind(key);
    if(it == known.constEnd())
        it = known.insert(key, LMCScriptsConfig::isQmlModuleInstalled(key, paths));
    return it.value();
}

// "libarchive 3.6.2" -> "3.6.2"
QString libArchiveVersion() {
    const QString txt = QString::fromLatin1(archive_version_string());
    const QString prefix = QStringLiteral("libarchive ");
    return txt.startsWith(prefix) ? txt.mid(prefix.size()) : txt;
}

// A modal box needs a widget application; console modes and tests have none.
bool haveWidgetApplication() {
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString LMCScriptsConfig::getConfigInfo(bool formatHTML) {

    qDebug() << "args: formatHTML =" << formatHTML;

    const QString b = formatHTML ? QStringLiteral("<b>") : QString();
    const QString bb = formatHTML ? QStringLiteral("</b>") : QString();
    const QString nl = formatHTML ? QStringLiteral("<br>") : QStringLiteral("\n");
    const QString indent = formatHTML ? QStringLiteral("&nbsp;&nbsp;&nbsp;") : QStringLiteral("    ");

    // Versions as linked and running, so a report tells what really was in use. A
    // library not in use is neither named nor asked for its version.
    struct Library {
        bool inUse;
        const char *name;
        std::function<QString()> version;
        const char *suffix = "";
    };
    const QList<Library> libraries = {
        {haveMetadataService, "Exiv2", []() { return QString::fromStdString(Exiv2::versionString()); }},
        // the libraries of the modules are loaded to be asked
        {isLibRawSupportEnabled(), "LibRaw", []() { return LMCImageLibraries::libraryVersion(QStringLiteral("libraw")); }},
        {isPDFSupportEnabled(), "QtPDF", nullptr},
        {isLibArchiveSupportEnabled(), "LibArchive", libArchiveVersion},
        {isImageMagickSupportEnabled(), "ImageMagick", []() { return LMCImageLibraries::libraryVersion(QStringLiteral("magick")); }},
        // the decoder program is built against the same header
        {isDevILSupportEnabled(), "DevIL", []() { return QString::number(IL_VERSION); }},
        // registered, but without the format's keys it reads no painting: said, not offered
        {LMCImageHandler::get().hasPlugin(QStringLiteral("libsai")), "LibSai",
         pluginAvailable("libsai") ? std::function<QString()>() : []() { return QStringLiteral("paintings cannot be read by this build"); }},
        {isLocationSupportEnabled(), "Location", nullptr},
        {isMotionPhotoSupportEnabled(), "Motion Photo", nullptr},
        {isVideoQtSupportEnabled(), "Video", nullptr, " through Qt"},
        {isLCMS2SupportEnabled(), "LittleCMS", []() { return QString::number(cmsGetEncodedCMMversion()); }},
        // zxing-cpp has no run-time version call; its headers name the version built against
        {isZXingSupportEnabled(), "ZXing",
         []() { return QStringLiteral("%1.%2.%3").arg(ZXING_VERSION_MAJOR).arg(ZXING_VERSION_MINOR).arg(ZXING_VERSION_PATCH); }},
    };

    QString txt;
    txt += QStringLiteral(" - Compiled with ") + b + QStringLiteral("Qt ") + QStringLiteral(QT_VERSION_STR) + bb +
           QStringLiteral(", running with ") + b + QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + bb + nl;
    txt += QStringLiteral(" - Portable version") + nl;
    for(const Library &lib : libraries) {
        if(!lib.inUse)
            continue;
        txt += QStringLiteral(" - ") + b + QString::fromLatin1(lib.name) + bb + QString::fromLatin1(lib.suffix);
        if(lib.version)
            txt += QStringLiteral(": ") + lib.version();
        txt += nl;
    }
    txt += QStringLiteral(" - ") + b + QStringLiteral("Qt") + bb + QStringLiteral(" image formats available:") + nl;

    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for(qsizetype i = 0; i < formats.size(); ++i) {
        if(i % 10 == 0) {
            if(i > 0)
                txt += nl;
            txt += indent;
        }
        txt += QStringLiteral("%1, ").arg(QString::fromLatin1(formats[i]), 5);
    }
    txt += nl;

    return txt;
}

bool LMCScriptsConfig::amIOnWindows() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// The QML side asks to know which Qt Quick API it may use, so the running Qt counts.
bool LMCScriptsConfig::isQtAtLeast6_5() {
    return QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 5);
}

QString LMCScriptsConfig::getVersion() {
    return QStringLiteral(LUMENTO_VERSION);
}

bool LMCScriptsConfig::isBetaVersion() {
    return getVersion().contains(QStringLiteral("-beta"));
}

bool LMCScriptsConfig::isDebugBuild() {
#ifdef QT_DEBUG
    return true;
#else
    return false;
#endif
}

QStringList LMCScriptsConfig::callStartupSetupFresh() {
    qDebug() << "";
    return LMCDataFolder::setupFresh();
}

bool LMCScriptsConfig::isThisAWaylandSession() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Each answer is true only while what it names works in this build: a plug-in must be
// registered in the image handler and available, a service must exist, the Qt module
// that a view is drawn with must be installed.
bool LMCScriptsConfig::isChromecastEnabled() { return false; }
// the map explorer's coordinates and its distances
bool LMCScriptsConfig::isLocationSupportEnabled() { return qmlModuleInstalled("QtPositioning"); }
bool LMCScriptsConfig::isGraphicsMagickSupportEnabled() { return false; }
bool LMCScriptsConfig::isImageMagickSupportEnabled() { return pluginAvailable("magick"); }
bool LMCScriptsConfig::isPugixmlSupportEnabled() { return false; }
bool LMCScriptsConfig::isLibRawSupportEnabled() { return pluginAvailable("libraw"); }
bool LMCScriptsConfig::isDevILSupportEnabled() { return pluginAvailable("devil"); }
bool LMCScriptsConfig::isPDFSupportEnabled() { return pluginAvailable("pdf"); }
bool LMCScriptsConfig::isLibVipsSupportEnabled() { return false; }
bool LMCScriptsConfig::isLibArchiveSupportEnabled() { return pluginAvailable("libarchive"); }
bool LMCScriptsConfig::isMPVSupportEnabled() { return false; }
bool LMCScriptsConfig::isVideoQtSupportEnabled() { return pluginAvailable("video"); }
bool LMCScriptsConfig::isMotionPhotoSupportEnabled() { return haveMotionPhotoService; }
// the sphere is a textured 3D scene
bool LMCScriptsConfig::isPhotoSphereSupportEnabled() { return qmlModuleInstalled("QtQuick3D"); }
bool LMCScriptsConfig::isZXingSupportEnabled() { return haveBarcodeService; }
// the colour profiles convert through LittleCMS
bool LMCScriptsConfig::isLCMS2SupportEnabled() { return true; }
bool LMCScriptsConfig::isICUSupportEnabled() { return haveICUInUse; }
bool LMCScriptsConfig::isJasperWorkaroundsEnabled() { return false; }
bool LMCScriptsConfig::isExternalExtensionLibraryVerificationEnabled() { return false; }

bool LMCScriptsConfig::isQmlModuleInstalled(const QString &uri, const QStringList &importPaths) {
    const QString relative = QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
    for(QString base : importPaths) {
        if(base.startsWith(QLatin1String("qrc:")))
            base = base.mid(3);
        const QString dir = base + QLatin1Char('/') + relative;
        QFile qmldir(dir + QStringLiteral("/qmldir"));
        if(!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // "plugin NAME [PATH]": the library must be there too; an optional one may be
        // linked into the module's own library instead
        bool complete = true;
        while(!qmldir.atEnd()) {
            const QStringList words = QString::fromUtf8(qmldir.readLine()).simplified().split(QLatin1Char(' '));
            if(words.size() < 2 || words.constFirst() != QLatin1String("plugin"))
                continue;
            const QString libDir = words.size() > 2 ? QDir(dir).absoluteFilePath(words.at(2)) : dir;
            if(!QFileInfo::exists(libDir + QStringLiteral("/lib") + words.at(1) + QStringLiteral(".so")))
                complete = false;
        }
        if(complete)
            return true;
    }
    return false;
}

QString LMCScriptsConfig::getLastLoadedImage() {
    qDebug() << "";
    QFile file(LMCConfigFiles::get().lastImageLoadedFile());
    if(!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

void LMCScriptsConfig::setLastLoadedImage(QString path) {
    qDebug() << "args: path =" << path;
    QFile file(LMCConfigFiles::get().lastImageLoadedFile());
    if(!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(path.toUtf8());
    file.flush();
    file.close();
}

void LMCScriptsConfig::deleteLastLoadedImage() {
    qDebug() << "";
    const QString path = LMCConfigFiles::get().lastImageLoadedFile();
    if(QFile::exists(path))
        QFile::remove(path);
}

void LMCScriptsConfig::inform(QString title, QString text) {
    if(!haveWidgetApplication()) {
        qWarning() << "Unable to show message box without a widget application:" << title << text;
        return;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

namespace {

bool askYesOrCancel(const QString &title, const QString &text, const QString &informativeText, Qt::TextFormat informativeFormat,
                    bool risky = false) {
    if(!haveWidgetApplication()) {
        qWarning() << "Unable to ask for confirmation without a widget application, assuming no:" << title << text;
        return false;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    // the question may quote what files hold (the commands of an imported archive)
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativeText(informativeText);
    if(auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(informativeFormat);
    if(risky) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
    }
    // closing the window counts as Cancel, or No
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool LMCScriptsConfig::askForConfirmation(QString title, QString text, QString informativeText) {
    return askYesOrCancel(title, text, informativeText, Qt::PlainText);
}

bool LMCScriptsConfig::askForConfirmationFormatted(QString title, QString text, QString informativeRichText) {
    return askYesOrCancel(title, text, informativeRichText, Qt::RichText);
}

bool LMCScriptsConfig::askBeforeRisk(QString title, QString text, QString informativeText) {
    return askYesOrCancel(title, text, informativeText, Qt::PlainText, true);
}

QString LMCScriptsConfig::nextStartupVariantFile() {
    return LMCConfigFiles::get().cacheDir() + QStringLiteral("/nextstartupvariant");
}

bool LMCScriptsConfig::setInterfaceForNextStartup(QString variant) {
    QFile file(nextStartupVariantFile());
    const QByteArray data = variant.toUtf8();
    // a short write would leave a broken word for the next start
    if(!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.flush()) {
        qWarning() << "Unable to toggle interface variant";
        return false;
    }
    return true;
}

QString LMCScriptsConfig::getInterfaceForNextStartup() {
    QFile file(nextStartupVariantFile());
    if(!file.exists())
        return QString();
    if(!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to read toggled interface variant";
        return QString();
    }
    const QString variant = QString::fromUtf8(file.readAll()).trimmed();
    if(variant == QLatin1String("modern") || variant == QLatin1String("integrated"))
        return variant;
    return QString();
}
