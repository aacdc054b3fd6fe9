#pragma once

#include <QObject>
#include <QPointF>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <QtQml/qqmlregistration.h>

class QTimer;

// The GPS positions of image files, kept in "location.db", and their grouping into
// grid cells for the map of a folder. Single positions are committed 400 ms after the
// last one, so that stepping through a folder does not write on every image; a folder
// scan runs in one transaction. GUI thread only.
class LMCLocation : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCLocation)
    QML_SINGLETON

    Q_PROPERTY(QVariantMap imageList READ getImageList WRITE setImageList NOTIFY imageListChanged)
    Q_PROPERTY(QVariantMap labelList READ getLabelList WRITE setLabelList NOTIFY labelListChanged)
    Q_PROPERTY(QVariantList allImages READ getAllImages WRITE setAllImages NOTIFY allImagesChanged)
    Q_PROPERTY(QPointF minimumLocation READ getMinimumLocation NOTIFY minimumLocationChanged)
    Q_PROPERTY(QPointF maximumLocation READ getMaximumLocation NOTIFY maximumLocationChanged)

public:
    explicit LMCLocation(QObject *parent = nullptr);
    ~LMCLocation() override;

    Q_INVOKABLE void storeLocation(QString path, QPointF gps);
    Q_INVOKABLE void scanForLocations(QStringList files);
    Q_INVOKABLE void processSummary(QString folder);
    Q_INVOKABLE void closeDatabase();

    // The clusters of the summary as the map takes them, south to north: per cell
    // [lat, lon (of the key), first image, its levels "1_2", {level: count},
    // the image's lat, lon] with the numbers as text.
    Q_INVOKABLE QVariantList markerRows() const;

    // A position on the globe: the failure value of the GPS conversion (9999, 9999)
    // and anything else outside +-90 / +-180 (or not a number) is not one.
    static bool isValidPosition(const QPointF &pos);

    // The key of the grid cell of a position at grid size g, "lat::lon" with 8 decimals.
    static QString cellKey(double lat, double lon, double g);

    QVariantMap getImageList() const { return m_imageList; }
    void setImageList(const QVariantMap &val);
    QVariantMap getLabelList() const { return m_labelList; }
    void setLabelList(const QVariantMap &val);
    QVariantList getAllImages() const { return m_allImages; }
    void setAllImages(const QVariantList &val);
    QPointF getMinimumLocation() const { return m_minimumLocation; }
    QPointF getMaximumLocation() const { return m_maximumLocation; }

Q_SIGNALS:
    void imageListChanged();
    void labelListChanged();
    void allImagesChanged();
    void minimumLocationChanged();
    void maximumLocationChanged();

private:
    void commit();

    QSqlDatabase m_db;
    bool m_transactionOpen = false;
    QTimer *m_commitTimer = nullptr;
    QVector<double> m_gridSizes;

    QVariantMap m_imageList;
    QVariantMap m_labelList;
    QVariantList m_allImages;
    QPointF m_minimumLocation;
    QPointF m_maximumLocation;
};
