/*
 * Draws a scrolling, zooming map out of square tiles with the Qt Quick scene graph, and keeps its
 * marker children standing on their coordinates. Changes of centre, zoom, size or tile server end
 * in viewChanged(), which places the markers at once and schedules the rest: updatePolish() asks
 * m_tiles for what the view needs, updatePaintNode() draws what is there by then. Points and
 * markers are worked out in world pixels at the fractional zoom, the tile grid at the whole zoom
 * and then scaled.
 */
#include "mapexplorer/lmc_mapview.h"

#include "lmc_configfiles.h"
#include "mapexplorer/lmc_mapprojection.h"
#include "mapexplorer/lmc_maptiles.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <cmath>

namespace P = LMCMapProjection;

namespace {

// One tile as drawn: which texture, which part of it, where.
struct DrawnTile {
    quint64 texture;
    QRectF source;  // in parts of the texture: 0..1
    QRectF target;
};

// Kept from frame to frame, so that image nodes are reused by position in the list and textures by
// tile id. Textures are deleted here because an image node does not own the texture it is given.
class MapRootNode : public QSGNode {
public:
    // the image nodes go with their parent
    ~MapRootNode() override { qDeleteAll(textures); }
    QSGRectangleNode *background = nullptr;
    QVector<QSGImageNode *> images;
    QHash<quint64, QSGTexture *> textures;
};

// how many zoom levels up a missing tile looks for a parent to stand in
constexpr int parentLevels = 6;

// The tiles that cover a view: those of the zoom's whole part, drawn scaled by the
// rest; columns run on past the world's edge (wrapped when fetched), rows stop at it.
struct TileGrid {
    int z, n, x0, x1, y0, y1;
    double scale;
    QPointF centre; // world pixels at zoom z

    TileGrid(const QGeoCoordinate &c, double zoom, const QSizeF &view, double maxZoom) {
        // At zoom 10.6, z is 10 and scale is 2^0.6, about 1.52, so a 256-pixel tile is drawn about
        // 388 pixels wide.
        z = std::max(0, std::min(int(maxZoom), int(std::floor(zoom))));
        scale = std::exp2(zoom - z);
        n = 1 << z;
        centre = P::toWorld(c.latitude(), c.longitude(), z);
        const double halfW = view.width() / 2 / scale, halfH = view.height() / 2 / scale;
        x0 = int(std::floor((centre.x() - halfW) / P::tileSize));
        // a tile that only touches the far edge is not drawn
        x1 = int(std::ceil((centre.x() + halfW) / P::tileSize)) - 1;
        // Rows are cut to 0..n-1; if the view held no row of the world, y0 would pass y1 and the
        // loops over the grid would run zero times.
        y0 = std::max(0, int(std::floor((centre.y() - halfH) / P::tileSize)));
        y1 = std::min(n - 1, int(std::ceil((centre.y() + halfH) / P::tileSize)) - 1);
    }
    // The % of C++ keeps the sign, hence the second step: with n = 4, column -1 gives -1, then 3,
    // and column 5 gives 1.
    int wrap(int tx) const { return ((tx % n) + n) % n; }
};

}

// ---------------------------------------------------------------------------

LMCMapMarker::LMCMapMarker(QQuickItem *parent) : QQuickItem(parent) {}

void LMCMapMarker::setCoordinate(const QGeoCoordinate &c) {
    if(c == m_coordinate)
        return;
    m_coordinate = c;
    // The signal goes out before the marker moves, so a handler of coordinateChanged still sees
    // the old position and inView.
    Q_EMIT coordinateChanged();
    placeOnMap();
}

void LMCMapMarker::setAnchorPoint(const QPointF &p) {
    if(p == m_anchorPoint)
        return;
    m_anchorPoint = p;
    Q_EMIT anchorPointChanged();
    placeOnMap();
}

void LMCMapMarker::setInView(bool v) {
    if(v == m_inView)
        return;
    m_inView = v;
    Q_EMIT inViewChanged();
}

void LMCMapMarker::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    if(change == ItemParentHasChanged)
        placeOnMap();
}

// The map's own setPosition() leads back here; looking at the size alone keeps that move from
// placing the marker again and again.
void LMCMapMarker::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // a size change changes the overlap test, not the place
    if(newGeometry.size() != oldGeometry.size())
        placeOnMap();
}

void LMCMapMarker::placeOnMap() {
    if(auto *map = qobject_cast<LMCMapView *>(parentItem()))
        map->placeMarker(this);
}

// ---------------------------------------------------------------------------

LMCMapView::LMCMapView(QQuickItem *parent)
    : QQuickItem(parent)
    , m_tiles(new LMCMapTiles(this)) {
    setFlag(ItemHasContents, true);
    setClip(true);
    m_cacheDir = LMCConfigFiles::get().cacheDir() + QStringLiteral("/maptiles");
    // A repaint is enough for an arrived tile: the view, and so the list of wanted tiles, is
    // unchanged.
    connect(m_tiles, &LMCMapTiles::tileReady, this, &QQuickItem::update);
    connect(m_tiles, &LMCMapTiles::errorTextChanged, this, &LMCMapView::errorTextChanged);
}

LMCMapView::~LMCMapView() = default;

// Until here m_complete holds back both the cache directory and the tile requests, so that
// properties set during creation take effect first. The directory is handed over before
// viewChanged() schedules the first request.
void LMCMapView::componentComplete() {
    QQuickItem::componentComplete();
    m_complete = true;
    m_tiles->setCacheDirectory(m_cacheDir);
    viewChanged();
}

void LMCMapView::setCenterNoSignal(double lat, double lon) {
    m_center = QGeoCoordinate(P::clampLatitude(lat), P::wrapLongitude(lon));
}

void LMCMapView::setCenter(const QGeoCoordinate &c) {
    // An out-of-range coordinate still passes if both numbers are finite, since
    // setCenterNoSignal() clamps the latitude and wraps the longitude; NaN is refused.
    if(!c.isValid() && !(std::isfinite(c.latitude()) && std::isfinite(c.longitude())))
        return;
    const QGeoCoordinate before = m_center;
    setCenterNoSignal(c.latitude(), c.longitude());
    // Compared after clamping and wrapping, so a pan straight against the latitude limit, for
    // instance, sends no signal.
    if(m_center == before)
        return;
    Q_EMIT centerChanged();
    viewChanged();
}

void LMCMapView::setZoomLevel(qreal z) {
    if(!std::isfinite(z))
        return;
    const double clamped = std::max(m_minZoom, std::min(maxZoom, double(z)));
    if(clamped == m_zoom)
        return;
    m_zoom = clamped;
    Q_EMIT zoomLevelChanged();
    viewChanged();
}

void LMCMapView::zoomBy(qreal delta) {
    setZoomLevel(m_zoom + delta);
}

void LMCMapView::setBearing(qreal b) {
    if(b == m_bearing)
        return;
    m_bearing = b;
    Q_EMIT bearingChanged();
}

void LMCMapView::setTilt(qreal t) {
    if(t == m_tilt)
        return;
    m_tilt = t;
    Q_EMIT tiltChanged();
}

QString LMCMapView::tileServer() const {
    return m_tiles->server();
}

void LMCMapView::setTileServer(const QString &address) {
    if(address == m_tiles->server())
        return;
    m_tiles->setServer(address);
    Q_EMIT tileServerChanged();
    viewChanged();
}

void LMCMapView::setCacheDirectory(const QString &dir) {
    if(dir == m_cacheDir)
        return;
    m_cacheDir = dir;
    if(m_complete)
        m_tiles->setCacheDirectory(dir);
    Q_EMIT cacheDirectoryChanged();
}

void LMCMapView::setBackgroundColor(const QColor &c) {
    if(c == m_background)
        return;
    m_background = c;
    Q_EMIT backgroundColorChanged();
    update();
}

QString LMCMapView::errorText() const {
    return m_tiles->errorText();
}

QGeoCoordinate LMCMapView::toCoordinate(QPointF point, bool clip) const {
    if(clip && (point.x() < 0 || point.y() < 0 || point.x() > width() || point.y() > height()))
        return QGeoCoordinate();
    // Taken at the fractional zoom, where one world pixel is one item pixel, so the offset from
    // the item's middle can be added unscaled.
    const QPointF c = P::toWorld(m_center.latitude(), m_center.longitude(), m_zoom);
    const QPointF w = c + point - QPointF(width() / 2, height() / 2);
    // fromWorld() returns latitude in x and longitude in y.
    const QPointF pos = P::fromWorld(w, m_zoom);
    return QGeoCoordinate(pos.x(), P::wrapLongitude(pos.y()));
}

QPointF LMCMapView::fromCoordinate(QGeoCoordinate coordinate, bool clip) const {
    const double s = P::worldSize(m_zoom);
    const QPointF c = P::toWorld(m_center.latitude(), m_center.longitude(), m_zoom);
    const QPointF w = P::toWorld(coordinate.latitude(), coordinate.longitude(), m_zoom);
    // The shortest way round the world: if it is 1024 pixels wide and the difference is 1000, dx
    // becomes -24, the copy just west of the centre.
    double dx = std::fmod(w.x() - c.x(), s);
    if(dx < -s / 2)
        dx += s;
    else if(dx >= s / 2)
        dx -= s;
    const QPointF p(width() / 2 + dx, height() / 2 + w.y() - c.y());
    if(clip && (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()))
        return QPointF(qQNaN(), qQNaN());
    return p;
}

// Solves fromCoordinate() for the centre: for a point 100 pixels right of the middle, the centre
// must lie 100 world pixels west of the coordinate. Where setCenter() clamps the latitude, the
// coordinate ends up off the point vertically.
void LMCMapView::alignCoordinateToPoint(QGeoCoordinate coordinate, QPointF point) {
    const QPointF w = P::toWorld(coordinate.latitude(), coordinate.longitude(), m_zoom);
    const QPointF c = w - (point - QPointF(width() / 2, height() / 2));
    const QPointF pos = P::fromWorld(c, m_zoom);
    setCenter(QGeoCoordinate(pos.x(), P::wrapLongitude(pos.y())));
}

// Moves the centre, not the picture: positive dx goes east and positive dy south, so the map
// slides left and up.
void LMCMapView::pan(qreal dx, qreal dy) {
    const QPointF c = P::toWorld(m_center.latitude(), m_center.longitude(), m_zoom) + QPointF(dx, dy);
    const QPointF pos = P::fromWorld(c, m_zoom);
    setCenter(QGeoCoordinate(pos.x(), P::wrapLongitude(pos.y())));
}

QGeoRectangle LMCMapView::visibleRegion() const {
    const P::Bounds b = P::visibleBounds(m_center.latitude(), m_center.longitude(), m_zoom, size());
    QGeoRectangle r;
    // set corner by corner: the setters of a rectangle would swap west and east across the meridian
    r.setTopLeft(QGeoCoordinate(b.north, b.west));
    r.setBottomRight(QGeoCoordinate(b.south, b.east));
    return r;
}

QVector<LMCTileKey> LMCMapView::visibleTiles() const {
    QVector<LMCTileKey> out;
    if(width() <= 0 || height() <= 0)
        return out;
    const TileGrid g(m_center, m_zoom, size(), maxZoom);
    QSet<quint64> seen;
    struct Near { double d; LMCTileKey k; };
    QVector<Near> tiles;
    for(int ty = g.y0; ty <= g.y1; ++ty)
        for(int tx = g.x0; tx <= g.x1; ++tx) {
            const LMCTileKey k{g.z, g.wrap(tx), ty};
            // a narrow world shows a tile once per copy: fetched once
            if(seen.contains(k.id()))
                continue;
            seen.insert(k.id());
            // The distance is taken from the unwrapped column, because the wrapped one can lie a
            // whole world away from where the tile is drawn; squared distances sort the same as
            // true ones.
            const double cx = (tx + 0.5) * P::tileSize - g.centre.x(), cy = (ty + 0.5) * P::tileSize - g.centre.y();
            tiles.append({cx * cx + cy * cy, k});
        }
    std::sort(tiles.begin(), tiles.end(), [](const Near &a, const Near &b) { return a.d < b.d; });
    out.reserve(tiles.size());
    for(const Near &t : std::as_const(tiles))
        out.append(t.k);
    return out;
}

// The tiles are asked for when the next frame is made, for the view it shows: a size,
// zoom or centre set before then (while the map is made, before its window shows, between
// the frames of a gesture) fetches nothing, as the tile servers' rules ask.
void LMCMapView::viewChanged() {
    placeMarkers();
    if(m_complete)
        polish();
    update();
}

void LMCMapView::updatePolish() {
    m_tiles->want(visibleTiles());
}

void LMCMapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if(newGeometry.size() == oldGeometry.size())
        return;
    const double minZoom = P::minimumZoomFor(newGeometry.size());
    if(minZoom != m_minZoom) {
        m_minZoom = minZoom;
        Q_EMIT minimumZoomLevelChanged();
        if(m_zoom < m_minZoom) {
            // Set directly, not by setZoomLevel(), as the viewChanged() below already covers the
            // new size and zoom together. If the minimum falls, the zoom stays.
            m_zoom = m_minZoom;
            Q_EMIT zoomLevelChanged();
        }
    }
    viewChanged();
}

void LMCMapView::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    if(change == ItemChildAddedChange)
        if(auto *m = qobject_cast<LMCMapMarker *>(value.item))
            placeMarker(m);
}

void LMCMapView::placeMarker(LMCMapMarker *marker) const {
    if(!marker->coordinate().isValid()) {
        marker->setInView(false);
        return;
    }
    // Unclipped, since a marker outside the view still needs a real position and not NaN.
    const QPointF p = fromCoordinate(marker->coordinate(), false) - marker->anchorPoint();
    marker->setPosition(p);
    // Touching an edge is not overlapping: a marker 20 wide at x = -20 is out, at x = -19 it is
    // in, if its y fits too.
    marker->setInView(p.x() > -marker->width() && p.x() < width() && p.y() > -marker->height() && p.y() < height());
}

void LMCMapView::placeMarkers() const {
    const auto children = childItems();
    for(QQuickItem *child : children)
        if(auto *m = qobject_cast<LMCMapMarker *>(child))
            placeMarker(m);
}

// Works in two passes: first a picture is chosen for each cell of the grid, then the last frame's
// nodes and textures are matched to that list. With a threaded renderer this runs on the render
// thread while the GUI thread waits, so it can read the item's members.
QSGNode *LMCMapView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {

    auto *root = static_cast<MapRootNode *>(old);
    if(root == nullptr) {
        root = new MapRootNode;
        root->background = window()->createRectangleNode();
        root->appendChildNode(root->background);
    }
    root->background->setColor(m_background);

    // what to draw: each tile, or the nearest parent that is there, scaled up
    QVector<DrawnTile> drawn;
    const TileGrid g(m_center, m_zoom, size(), maxZoom);
    const double cell = P::tileSize * g.scale;
    // the background only shows where no opaque tile lies: under a full cover of tiles
    // the software rasteriser would still test every pixel of it a frame
    bool covered = g.x0 <= g.x1 && g.y0 <= g.y1 && height() / 2 + (g.y0 * P::tileSize - g.centre.y()) * g.scale <= 0
                   && height() / 2 + ((g.y1 + 1) * P::tileSize - g.centre.y()) * g.scale >= height();
    // Columns have no end, so the test above looks only at the top and bottom edges; the loop then
    // withdraws covered for a cell with no picture or one that may be see-through.
    for(int ty = g.y0; ty <= g.y1; ++ty)
        for(int tx = g.x0; tx <= g.x1; ++tx) {
            const QRectF target(width() / 2 + (tx * P::tileSize - g.centre.x()) * g.scale,
                                height() / 2 + (ty * P::tileSize - g.centre.y()) * g.scale, cell, cell);
            const int wx = g.wrap(tx);
            const QImage *found = nullptr;
            // For tile 13, 9 at zoom 5 with nothing nearer than two levels up, the key is zoom 3,
            // tile 3, 2, part is 0.25 and source starts at 0.25, 0.25: the low bits of a column or
            // row say where it lies in its ancestor.
            for(int up = 0; up <= std::min(parentLevels, g.z) && found == nullptr; ++up) {
                const LMCTileKey k{g.z - up, wx >> up, ty >> up};
                found = m_tiles->image(k);
                if(found == nullptr)
                    continue;
                const double part = 1.0 / (1 << up);
                const QRectF source((wx & ((1 << up) - 1)) * part, (ty & ((1 << up) - 1)) * part, part, part);
                drawn.append({k.id(), source, target});
            }
            if(found == nullptr || found->hasAlphaChannel())
                covered = false;
        }
    root->background->setRect(covered ? QRectF() : boundingRect());

    QHash<quint64, QSGTexture *> used;
    for(qsizetype i = 0; i < drawn.size(); ++i) {
        const DrawnTile &d = drawn.at(i);
        QSGTexture *tex = root->textures.value(d.texture, nullptr);
        if(tex == nullptr) {
            const QImage *img = m_tiles->image(LMCTileKey::fromId(d.texture));
            tex = window()->createTextureFromImage(*img);
            root->textures.insert(d.texture, tex);
        }
        used.insert(d.texture, tex);
        const bool fresh = i >= root->images.size();
        QSGImageNode *node = fresh ? window()->createImageNode() : root->images.at(i);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(tex);
        const QSizeF ts = tex->textureSize();
        // The node wants its source in texture pixels: a part of 0.25 in a 256-pixel texture is
        // 64.
        node->setSourceRect(QRectF(d.source.x() * ts.width(), d.source.y() * ts.height(),
                                   d.source.width() * ts.width(), d.source.height() * ts.height()));
        node->setRect(d.target);
        // the software renderer reads the texture as soon as the node joins the tree
        if(fresh) {
            root->images.append(node);
            root->appendChildNode(node);
        }
    }
    while(root->images.size() > drawn.size()) {
        QSGImageNode *node = root->images.takeLast();
        root->removeChildNode(node);
        delete node;
    }
    // Textures go last, once no node left in the tree points to one that is unused.
    for(auto it = root->textures.begin(); it != root->textures.end();) {
        if(!used.contains(it.key())) {
            delete it.value();
            it = root->textures.erase(it);
        } else {
            ++it;
        }
    }
    return root;
}
