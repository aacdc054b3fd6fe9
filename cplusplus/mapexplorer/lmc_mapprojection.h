#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cmath>

// Web Mercator with 256-px tiles, north up: world pixels at zoom z run from 0 to
// 256 * 2^z in both directions, longitude -180 and latitude ~85.05 at the origin.
namespace LMCMapProjection {

constexpr double tileSize = 256.0;
constexpr double maxLatitude = 85.05112877980659;

inline double worldSize(double zoom) { return tileSize * std::exp2(zoom); }

inline double clampLatitude(double lat) { return std::max(-maxLatitude, std::min(maxLatitude, lat)); }

// into [-180, 180)
inline double wrapLongitude(double lon) {
    double l = std::fmod(lon + 180.0, 360.0);
    if(l < 0)
        l += 360.0;
    return l - 180.0;
}

// world pixels of a position, x from the antimeridian, y from the north edge
inline QPointF toWorld(double lat, double lon, double zoom) {
    const double s = worldSize(zoom);
    const double phi = clampLatitude(lat) * M_PI / 180.0;
    const double x = (lon + 180.0) / 360.0 * s;
    const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / M_PI) / 2.0 * s;
    return QPointF(x, y);
}

// the position of world pixels; x is not wrapped, y is clamped to the world
inline QPointF fromWorld(const QPointF &w, double zoom) {
    const double s = worldSize(zoom);
    const double y = std::max(0.0, std::min(s, w.y()));
    const double lon = w.x() / s * 360.0 - 180.0;
    const double n = M_PI * (1.0 - 2.0 * y / s);
    const double lat = std::atan(std::sinh(n)) * 180.0 / M_PI;
    return QPointF(lat, lon);
}

// The smallest zoom at which the world covers a view's longer side.
inline double minimumZoomFor(const QSizeF &view) {
    const double longer = std::max(view.width(), view.height());
    if(longer <= tileSize)
        return 0.0;
    return std::log2(longer / tileSize);
}

// The bounding rectangle of a view as north, west, south, east. West -180 and east
// 180 when the world is no wider than the view; across the 180th meridian west > east.
struct Bounds {
    double north = 0, west = 0, south = 0, east = 0;
};

inline Bounds visibleBounds(double centerLat, double centerLon, double zoom, const QSizeF &view) {
    const QPointF c = toWorld(centerLat, centerLon, zoom);
    const QPointF tl = fromWorld(c - QPointF(view.width() / 2, view.height() / 2), zoom);
    const QPointF br = fromWorld(c + QPointF(view.width() / 2, view.height() / 2), zoom);
    Bounds b;
    b.north = tl.x();
    b.south = br.x();
    if(worldSize(zoom) <= view.width()) {
        b.west = -180.0;
        b.east = 180.0;
    } else {
        b.west = wrapLongitude(tl.y());
        b.east = wrapLongitude(br.y());
        // exactly on the meridian the east edge is 180, not -180
        if(b.east <= b.west && std::abs(b.east + 180.0) < 1e-12)
            b.east = 180.0;
    }
    return b;
}

// Inside the bounds, each edge widened by 0.001 degree. Across the 180th meridian
// (west > east) the longitude passes on either side of it.
inline bool inBounds(double lat, double lon, double north, double south, double west, double east) {
    if(lat < south - 0.001 || lat > north + 0.001)
        return false;
    if(west <= east)
        return lon >= west - 0.001 && lon <= east + 0.001;
    return lon >= west - 0.001 || lon <= east + 0.001;
}

}
