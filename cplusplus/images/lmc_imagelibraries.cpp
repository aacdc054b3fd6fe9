#include "images/lmc_imagelibraries.h"

#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"

#include <Magick++.h>

#include <QDebug>

#include <atomic>
#include <exception>
#include <mutex>

namespace {
std::once_flag initOnce;
std::atomic<bool> initialised{false};
} // namespace

void LMCImageLibraries::ensureInitialised() {
    std::call_once(initOnce, []() {
        // Without a path ImageMagick looks up the running executable itself, which is
        // what argv[0] gave, and nothing here has to reach the application object.
        bool magick = true;
        try {
            Magick::InitializeMagick(nullptr);
        } catch(const std::exception &e) {
            magick = false;
            qWarning() << "ImageMagick could not be initialised:" << e.what();
        }
        // a failed ImageMagick is not reported as ready
        initialised = magick;
        if(magick)
            qDebug() << "image libraries initialised";
    });
}

bool LMCImageLibraries::isInitialised() {
    return initialised;
}

bool LMCImageLibraries::isNeeded() {
    const LMCImageHandler &h = LMCImageHandler::get();
    for(const QString &key : h.registeredPlugins())
        if(h.plugin(key)->usesImageLibraries())
            return true;
    return false;
}
