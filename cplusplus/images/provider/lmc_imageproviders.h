#pragma once

class QQmlEngine;

// Gives the engine every image provider the interface asks for ("icon", "theme",
// "full", "svg", "svgcolor", "thumb", "mipmap", "tooltipthumb", "folderthumb",
// "dragthumb"). One already registered under a name is kept, so a caller can put its
// own in first. The engine owns them and must go before the back end their jobs use.
void lmcAddImageProviders(QQmlEngine &engine);
