#pragma once

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class LMCMapTiles;
class LMCMapView;

// An item that stands at a coordinate of the map it is a child of: the map sets its
// x and y (its anchor point on the coordinate) and whether it overlaps the map.
class LMCMapMarker : public QQuickItem {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCMapMarker)

    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    Q_PROPERTY(bool inView READ inView NOTIFY inViewChanged)

public:
    explicit LMCMapMarker(QQuickItem *parent = nullptr);

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate &c);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF &p);
    bool inView() const { return m_inView; }
    void setInView(bool v);

Q_SIGNALS:
    void coordinateChanged();
    void anchorPointChanged();
    void inViewChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void placeOnMap();

    QGeoCoordinate m_coordinate;
    QPointF m_anchorPoint;
    bool m_inView = false;
};

// A tiled map in Web Mercator, north up, with 256-px tiles from one tile server.
// Markers (LMCMapMarker children) are placed in one pass per change of the view.
class LMCMapView : public QQuickItem {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCMapView)

    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal minimumZoomLevel READ minimumZoomLevel NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(qreal maximumZoomLevel READ maximumZoomLevel CONSTANT)
    // kept for the animations of a view that never turns or tilts
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(qreal tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(QString tileServer READ tileServer WRITE setTileServer NOTIFY tileServerChanged)
    Q_PROPERTY(QString cacheDirectory READ cacheDirectory WRITE setCacheDirectory NOTIFY cacheDirectoryChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    static constexpr double maxZoom = 19.0;

    explicit LMCMapView(QQuickItem *parent = nullptr);
    ~LMCMapView() override;

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate &c);
    qreal zoomLevel() const { return m_zoom; }
    void setZoomLevel(qreal z);
    qreal minimumZoomLevel() const { return m_minZoom; }
    qreal maximumZoomLevel() const { return maxZoom; }
    qreal bearing() const { return m_bearing; }
    void setBearing(qreal b);
    qreal tilt() const { return m_tilt; }
    void setTilt(qreal t);
    QString tileServer() const;
    void setTileServer(const QString &address);
    QString cacheDirectory() const { return m_cacheDir; }
    void setCacheDirectory(const QString &dir);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &c);
    QString errorText() const;

    // an invalid coordinate for a point outside the item when clipped
    Q_INVOKABLE QGeoCoordinate toCoordinate(QPointF point, bool clip = true) const;
    // the point of the copy of the coordinate nearest the centre; NaN outside when clipped
    Q_INVOKABLE QPointF fromCoordinate(QGeoCoordinate coordinate, bool clip = true) const;
    Q_INVOKABLE void alignCoordinateToPoint(QGeoCoordinate coordinate, QPointF point);
    Q_INVOKABLE void pan(qreal dx, qreal dy);
    // the bounding rectangle of what is shown
    Q_INVOKABLE QGeoRectangle visibleRegion() const;
    // for gestures: changes the zoom without touching a binding on zoomLevel
    Q_INVOKABLE void zoomBy(qreal delta);

    // the tiles drawn at the present view, nearest to the centre first
    QVector<struct LMCTileKey> visibleTiles() const;
    LMCMapTiles *tiles() const { return m_tiles; }

    void placeMarker(LMCMapMarker *marker) const;

Q_SIGNALS:
    void centerChanged();
    void zoomLevelChanged();
    void minimumZoomLevelChanged();
    void bearingChanged();
    void tiltChanged();
    void tileServerChanged();
    void cacheDirectoryChanged();
    void backgroundColorChanged();
    void errorTextChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    void viewChanged();
    void placeMarkers() const;
    void setCenterNoSignal(double lat, double lon);

    QGeoCoordinate m_center{49.01, 8.40};
    double m_zoom = 10.0;
    double m_minZoom = 0.0;
    qreal m_bearing = 0;
    qreal m_tilt = 0;
    QString m_cacheDir;
    QColor m_background{QStringLiteral("#d8d4cc")};
    LMCMapTiles *m_tiles;
    bool m_complete = false;
};
