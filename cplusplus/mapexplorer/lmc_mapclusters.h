#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "singletons/engines/lmc_location.h"

#include <array>
#include <vector>


// The folder's clusters over all detail levels, and as rows only those of one level
// in or near the view: the map's markers. A folder of thousands of images has tens of
// thousands of clusters; kept here they cost the script heap nothing, and a marker
// whose cluster leaves the view takes one that comes instead of being made anew.
class LMCMapClusters : public QAbstractListModel {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCMapClusters)

    // the clusters over all levels
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    static constexpr int levelCount = 13;

    enum Role { Latitude = Qt::UserRole + 1, Longitude, Filename, Levels, Labels, DisplayLatitude, DisplayLongitude };

    explicit LMCMapClusters(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int total() const { return int(m_clusters.size()); }

    Q_INVOKABLE void clear();
    // rows of [lat, lon (of the key), first image, its levels "1_2", {level: count},
    // the image's lat, lon], the numbers as text
    Q_INVOKABLE void append(const QVariantList &rows);
    // the clusters of the location cache's summary, read without a detour through script
    Q_INVOKABLE void appendSummary(LMCLocation *location);

    // The rows become the clusters of `level` in the view and half of it around.
    // Rows that stay keep their place; those that go hand their row to those that
    // come, the ones in the view first; at most `perPass` are handed on or added.
    // With a zoom and a spacing in pixels, clusters whose markers would stand closer
    // than that at this zoom are shown as one: the largest, with the sum of the counts
    // at this level (one cluster's marker would hide the other's count).
    // Returns whether more are still to come in a later pass.
    Q_INVOKABLE bool sync(int level, double north, double south, double west, double east, int perPass,
                          double zoom = -1, double spacing = 0);

    // the images of a row's marker at the level of the last sync, merged clusters included
    Q_INVOKABLE int countOfRow(int row) const;

Q_SIGNALS:
    void totalChanged();

private:
    struct Cluster {
        QString latitude, longitude, filename, levels, displayLatitude, displayLongitude;
        QVariantMap labels;
        double lat = 0, lon = 0;
    };

    void add(Cluster &&c);
    const std::vector<int> &levelRows(int level);
    int countAt(const Cluster &c, int level) const;
    // the clusters of `want` that stand for the others, and their summed counts in m_total
    std::vector<int> merge(const std::vector<int> &want, int level, double zoom, double spacing);

    std::vector<Cluster> m_clusters;
    // per level, the clusters by latitude
    std::array<std::vector<int>, levelCount> m_byLevel;
    std::array<bool, levelCount> m_sorted{};
    // the cluster of each row
    std::vector<int> m_rows;
    // scratch marks per cluster for sync(): 1 wanted, 2 wanted and already a row
    std::vector<char> m_mark;
    // per cluster, its images at m_level with those merged into it; 0 where not merged
    std::vector<int> m_total;
    int m_level = -1;
};
