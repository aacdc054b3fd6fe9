#include "mapexplorer/lmc_mapclusters.h"

#include "mapexplorer/lmc_mapprojection.h"
#include "singletons/engines/lmc_location.h"

#include <algorithm>

LMCMapClusters::LMCMapClusters(QObject *parent) : QAbstractListModel(parent) {
    m_sorted.fill(true);
}

int LMCMapClusters::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LMCMapClusters::data(const QModelIndex &index, int role) const {
    if(!index.isValid() || index.row() >= int(m_rows.size()))
        return QVariant();
    const Cluster &c = m_clusters[size_t(m_rows[size_t(index.row())])];
    switch(role) {
    case Latitude: return c.latitude;
    case Longitude: return c.longitude;
    case Filename: return c.filename;
    case Levels: return c.levels;
    case Labels: return c.labels;
    case DisplayLatitude: return c.displayLatitude;
    case DisplayLongitude: return c.displayLongitude;
    default: return QVariant();
    }
}

QHash<int, QByteArray> LMCMapClusters::roleNames() const {
    return {{Latitude, "latitude"}, {Longitude, "longitude"}, {Filename, "filename"}, {Levels, "levels"},
            {Labels, "labels"}, {DisplayLatitude, "display_latitude"}, {DisplayLongitude, "display_longitude"}};
}

void LMCMapClusters::clear() {
    beginResetModel();
    m_rows.clear();
    m_clusters.clear();
    for(auto &l : m_byLevel)
        l.clear();
    m_sorted.fill(true);
    m_mark.clear();
    endResetModel();
    Q_EMIT totalChanged();
}

void LMCMapClusters::add(Cluster &&c) {
    const int id = int(m_clusters.size());
    for(const QStringView l : QStringView(c.levels).split(QLatin1Char('_'))) {
        bool ok = false;
        const int level = l.toInt(&ok);
        if(!ok || level < 0 || level >= levelCount)
            continue;
        std::vector<int> &rows = m_byLevel[size_t(level)];
        // rows handed over south to north need no sorting later
        if(!rows.empty() && m_clusters[size_t(rows.back())].lat > c.lat)
            m_sorted[size_t(level)] = false;
        rows.push_back(id);
    }
    m_clusters.push_back(std::move(c));
}

void LMCMapClusters::append(const QVariantList &rows) {
    for(const QVariant &r : rows) {
        const QVariantList v = r.toList();
        if(v.size() < 7)
            continue;
        Cluster c{v[0].toString(), v[1].toString(), v[2].toString(), v[3].toString(), v[5].toString(), v[6].toString(),
                  v[4].toMap(), v[0].toDouble(), v[1].toDouble()};
        add(std::move(c));
    }
    if(!rows.isEmpty())
        Q_EMIT totalChanged();
}

void LMCMapClusters::appendSummary(LMCLocation *location) {
    if(location != nullptr)
        append(location->markerRows());
}

const std::vector<int> &LMCMapClusters::levelRows(int level) {
    std::vector<int> &rows = m_byLevel[size_t(level)];
    if(!m_sorted[size_t(level)]) {
        std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return m_clusters[size_t(a)].lat < m_clusters[size_t(b)].lat; });
        m_sorted[size_t(level)] = true;
    }
    return rows;
}

bool LMCMapClusters::sync(int level, double north, double south, double west, double east, int perPass) {
    namespace P = LMCMapProjection;
    static const std::vector<int> none;
    const std::vector<int> &rows = level >= 0 && level < levelCount ? levelRows(level) : none;
    m_mark.assign(m_clusters.size(), 0);

    // the band around the view: half of it on every side
    const double dLat = (north - south) / 2;
    const double wide = west <= east ? east - west : 360 - (west - east);
    const double dLon = wide / 2;
    const bool allLon = wide + 2 * dLon >= 360;
    const double wWest = P::wrapLongitude(west - dLon), wEast = P::wrapLongitude(east + dLon);
    auto it = std::lower_bound(rows.begin(), rows.end(), south - dLat,
                               [this](int id, double lat) { return m_clusters[size_t(id)].lat < lat; });
    std::vector<int> want;
    for(; it != rows.end() && m_clusters[size_t(*it)].lat <= north + dLat; ++it) {
        const Cluster &c = m_clusters[size_t(*it)];
        if(!allLon && !P::inBounds(c.lat, c.lon, 90, -90, wWest, wEast))
            continue;
        m_mark[size_t(*it)] = 1;
        want.push_back(*it);
    }

    std::vector<int> freeRows;
    for(size_t j = 0; j < m_rows.size(); ++j) {
        char &m = m_mark[size_t(m_rows[j])];
        if(m == 1)
            m = 2;
        else
            freeRows.push_back(int(j));
    }
    std::vector<int> add, nearby;
    for(const int id : want) {
        if(m_mark[size_t(id)] != 1)
            continue;
        const Cluster &c = m_clusters[size_t(id)];
        (P::inBounds(c.lat, c.lon, north, south, west, east) ? add : nearby).push_back(id);
    }
    add.insert(add.end(), nearby.begin(), nearby.end());

    const size_t pass = std::min(add.size(), size_t(std::max(1, perPass)));
    size_t n = 0;
    for(; n < pass && n < freeRows.size(); ++n) {
        const int row = freeRows[n];
        m_rows[size_t(row)] = add[n];
        Q_EMIT dataChanged(index(row), index(row));
    }
    if(n < pass) {
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(pass - n) - 1);
        m_rows.insert(m_rows.end(), add.begin() + qsizetype(n), add.begin() + qsizetype(pass));
        endInsertRows();
    } else if(n == add.size()) {
        // nothing left to come: the rows no cluster took go, from the back
        for(size_t f = freeRows.size(); f-- > n;) {
            const int row = freeRows[f];
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.erase(m_rows.begin() + row);
            endRemoveRows();
        }
    }
    return pass < add.size();
}
