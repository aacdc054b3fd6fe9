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
    // Returns whether more are still to come in a later pass.
    Q_INVOKABLE bool sync(int level, double north, double south, double west, double east, int perPass);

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

    std::vector<Cluster> m_clusters;
    // per level, the clusters by latitude
    std::array<std::vector<int>, levelCount> m_byLevel;
    std::array<bool, levelCount> m_sorted{};
    // the cluster of each row
    std::vector<int> m_rows;
    // scratch marks per cluster for sync(): 1 wanted, 2 wanted and already a row
    std::vector<char> m_mark;
};
