/*
 * Fills a QML engine's table of image providers from a list of name and factory pairs. Each name
 * is looked up in the engine first, and a provider is built and handed over only where that name
 * is still free.
 */
#include "images/provider/lmc_imageproviders.h"

#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providerfull.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providersvgcolor.h"
#include "images/provider/lmc_providertheme.h"

#include <QQmlEngine>

#include <functional>
#include <utility>

void lmcAddImageProviders(QQmlEngine &engine) {
    // Factories rather than ready objects: a provider whose name is taken is then never
    // constructed, so nothing is left over that the engine does not own.
    const std::pair<const char *, std::function<QQmlImageProviderBase *()>> providers[] = {
        {"icon", []() { return new LMCProviderIcon; }},
        {"theme", []() { return new LMCProviderTheme; }},
        {"full", []() { return new LMCProviderFull; }},
        {"svg", []() { return new LMCProviderSVG; }},
        {"svgcolor", []() { return new LMCProviderSVGColor; }},
        {"thumb", []() { return new LMCAsyncImageProviderThumb; }},
        {"mipmap", []() { return new LMCAsyncImageProviderMipMap; }},
        {"tooltipthumb", []() { return new LMCAsyncImageProviderTooltipThumb; }},
        {"folderthumb", []() { return new LMCAsyncImageProviderFolderThumb; }},
        {"dragthumb", []() { return new LMCAsyncImageProviderDragThumb; }},
    };
    for(const auto &[id, make] : providers) {
        const QString name = QString::fromLatin1(id);
        // The order of registration matters to callers: a provider added beforehand under "full"
        // stays.
        if(engine.imageProvider(name) == nullptr)
            engine.addImageProvider(name, make());
    }
}
