/*
 * A list model of the map's image clusters that shows just those near the current view. Clusters
 * are stored once, and their index serves as id everywhere: per level in lists ordered by
 * latitude, in the rows on show, and in the marks and merged totals. sync() selects the ids for a
 * view, lets merge() join markers that would overlap, and then changes as few rows as it can. Ids
 * stay valid until clear(), since clusters are only ever added at the end.
 */
#include "mapexplorer/lmc_mapclusters.h"

#include "mapexplorer/lmc_mapprojection.h"
#include "singletons/engines/lmc_location.h"

#include <QHash>

#include <algorithm>
#include <cmath>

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
    case Labels: {
        // a marker that stands for merged clusters counts their images too
        const size_t id = size_t(m_rows[size_t(index.row())]);
        // The totals are sized by the last sync(), so a cluster appended since then may have an id
        // beyond their end.
        const int total = id < m_total.size() ? m_total[id] : 0;
        if(total <= 0)
            return c.labels;
        QVariantMap labels = c.labels;
        // Labels are keyed by level number; only the current level's entry is replaced, and in a
        // copy, so the stored count survives for the next merge.
        labels.insert(QString::number(m_level), total);
        return labels;
    }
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
    m_total.clear();
    endResetModel();
    Q_EMIT totalChanged();
}

// Files the cluster under each level in its list: "3_4_5" puts its id into three of them. Parts
// that are no number or out of range are passed over. The move comes last, because the split views
// point into c.levels and the latitude is still compared before it.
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
        // Shorter rows are skipped, since fields up to index 6 are read below. Fields 0 and 1 are
        // taken both as text and as numbers.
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

// Sorts a level only when it is asked for and out of order, so many appends cost one sort. The
// level must be in range; sync() checks that before calling.
const std::vector<int> &LMCMapClusters::levelRows(int level) {
    std::vector<int> &rows = m_byLevel[size_t(level)];
    if(!m_sorted[size_t(level)]) {
        std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return m_clusters[size_t(a)].lat < m_clusters[size_t(b)].lat; });
        m_sorted[size_t(level)] = true;
    }
    return rows;
}

int LMCMapClusters::countAt(const Cluster &c, int level) const {
    return c.labels.value(QString::number(level)).toInt();
}

int LMCMapClusters::countOfRow(int row) const {
    if(row < 0 || row >= int(m_rows.size()))
        return 0;
    const int id = m_rows[size_t(row)];
    const int total = size_t(id) < m_total.size() ? m_total[size_t(id)] : 0;
    return total > 0 ? total : countAt(m_clusters[size_t(id)], m_level);
}

// Largest first, each cluster joins the first one kept whose marker lies within the
// spacing on both axes; a grid of that spacing finds the candidates.
std::vector<int> LMCMapClusters::merge(const std::vector<int> &want, int level, double zoom, double spacing) {
    namespace P = LMCMapProjection;
    std::vector<int> order = want;
    // Stable, so clusters with equal counts keep their south to north order and the same input
    // merges the same way each time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return countAt(m_clusters[size_t(a)], level) > countAt(m_clusters[size_t(b)], level);
    });
    struct Kept {
        int id;
        QPointF at;
    };
    std::vector<Kept> kept;
    QHash<quint64, std::vector<int>> grid;
    // Cells are as wide as the spacing, so the nine cells around a point hold every marker close
    // enough to join. With a spacing of 50, x = 120 is in cell 2, and anything between 70 and 170
    // is in cells 1 to 3. floor keeps this true below zero, where truncation would make cell 0
    // twice as wide.
    const auto cell = [spacing](double v) { return qint64(std::floor(v / spacing)); };
    // Both halves go through 32 bits unsigned, or a negative y would spread its sign bits over x.
    const auto key = [](qint64 x, qint64 y) { return (quint64(quint32(qint32(x))) << 32) | quint32(qint32(y)); };
    for(const int id : order) {
        const Cluster &c = m_clusters[size_t(id)];
        const int n = countAt(c, level);
        // a single image stands at its own position
        const double lat = n == 1 ? c.displayLatitude.toDouble() : c.lat;
        const double lon = n == 1 ? c.displayLongitude.toDouble() : c.lon;
        const QPointF at = P::toWorld(lat, lon, zoom);
        const qint64 cx = cell(at.x()), cy = cell(at.y());
        int into = -1;
        for(qint64 gx = cx - 1; gx <= cx + 1 && into < 0; ++gx)
            for(qint64 gy = cy - 1; gy <= cy + 1 && into < 0; ++gy)
                for(const int k : grid.value(key(gx, gy))) {
                    // Measured to the kept marker itself, which never moves, so joins do not
                    // chain: with a spacing of 50 and a marker kept at 0, one at 40 joins it and
                    // one at 80 does not.
                    const QPointF d = kept[size_t(k)].at - at;
                    if(std::abs(d.x()) < spacing && std::abs(d.y()) < spacing) {
                        into = k;
                        break;
                    }
                }
        if(into >= 0) {
            int &total = m_total[size_t(kept[size_t(into)].id)];
            // A total of 0 means nothing has joined yet, so the first join starts from the
            // cluster's own count: 12 joined by 5 and then by 1 gives 17, then 18. A cluster
            // without a label for this level counts as one image.
            total = (total > 0 ? total : countAt(m_clusters[size_t(kept[size_t(into)].id)], level)) + std::max(n, 1);
            continue;
        }
        grid[key(cx, cy)].push_back(int(kept.size()));
        kept.push_back({id, at});
    }
    // back in the order of the band, south to north
    std::vector<char> isKept(m_clusters.size(), 0);
    for(const Kept &k : kept)
        isKept[size_t(k.id)] = 1;
    std::vector<int> out;
    out.reserve(kept.size());
    for(const int id : want)
        if(isKept[size_t(id)])
            out.push_back(id);
    return out;
}

// Brings the rows in line with the view, adding at most perPass clusters a call. True means that
// some are still to come and the caller has to call again.
bool LMCMapClusters::sync(int level, double north, double south, double west, double east, int perPass, double zoom, double spacing) {
    namespace P = LMCMapProjection;
    static const std::vector<int> none;
    const std::vector<int> &rows = level >= 0 && level < levelCount ? levelRows(level) : none;
    // Marks by id: 0 is not wanted, 1 is wanted and without a row, 2 is wanted and already in a
    // row.
    m_mark.assign(m_clusters.size(), 0);

    // the band around the view: half of it on every side
    const double dLat = (north - south) / 2;
    // West greater than east means the view crosses the date line: from 170 to -170 it is 360 -
    // 340 = 20 degrees wide.
    const double wide = west <= east ? east - west : 360 - (west - east);
    const double dLon = wide / 2;
    // From a width of 180 on, the band goes round the whole globe and its wrapped edges no longer
    // describe it.
    const bool allLon = wide + 2 * dLon >= 360;
    const double wWest = P::wrapLongitude(west - dLon), wEast = P::wrapLongitude(east + dLon);
    // Needs the latitude order that levelRows() ensures. A view from 40 to 50 starts at 35 here
    // and the loop ends past 55.
    auto it = std::lower_bound(rows.begin(), rows.end(), south - dLat,
                               [this](int id, double lat) { return m_clusters[size_t(id)].lat < lat; });
    std::vector<int> want;
    for(; it != rows.end() && m_clusters[size_t(*it)].lat <= north + dLat; ++it) {
        const Cluster &c = m_clusters[size_t(*it)];
        if(!allLon && !P::inBounds(c.lat, c.lon, 90, -90, wWest, wEast))
            continue;
        want.push_back(*it);
    }

    // the merged counts of the rows that stay and change are told below
    const std::vector<int> before = m_total;
    const int levelBefore = m_level;
    m_level = level;
    // Has to be sized before merge(), which writes into it by id.
    m_total.assign(m_clusters.size(), 0);
    if(zoom >= 0 && spacing > 0)
        want = merge(want, level, zoom, spacing);
    for(const int id : want)
        m_mark[size_t(id)] = 1;

    std::vector<int> freeRows;
    for(size_t j = 0; j < m_rows.size(); ++j) {
        const int id = m_rows[j];
        char &m = m_mark[size_t(id)];
        if(m == 1) {
            m = 2;
            const int was = size_t(id) < before.size() ? before[size_t(id)] : 0;
            // The label's key is the level, so a merged total of 17 on both levels still has to be
            // told when the level changes.
            if(was != m_total[size_t(id)] || (levelBefore != level && (was > 0 || m_total[size_t(id)] > 0)))
                Q_EMIT dataChanged(index(int(j)), index(int(j)), {Labels});
        } else {
            freeRows.push_back(int(j));
        }
    }
    std::vector<int> add, nearby;
    for(const int id : want) {
        if(m_mark[size_t(id)] != 1)
            continue;
        // Clusters inside the view go before those in the band around it, so a limited pass fills
        // the visible part first.
        const Cluster &c = m_clusters[size_t(id)];
        (P::inBounds(c.lat, c.lon, north, south, west, east) ? add : nearby).push_back(id);
    }
    add.insert(add.end(), nearby.begin(), nearby.end());

    // At least one per pass, so that repeated calls come to an end. With 30 to add, 20 per pass
    // and 12 free rows, 12 rows are reused, 8 are inserted and the result is true.
    const size_t pass = std::min(add.size(), size_t(std::max(1, perPass)));
    size_t n = 0;
    // Giving a free row a new cluster lets the view keep its delegate instead of removing one and
    // making another.
    for(; n < pass && n < freeRows.size(); ++n) {
        const int row = freeRows[n];
        m_rows[size_t(row)] = add[n];
        Q_EMIT dataChanged(index(row), index(row));
    }
    if(n < pass) {
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(pass - n) - 1);
        m_rows.insert(m_rows.end(), add.begin() + qsizetype(n), add.begin() + qsizetype(pass));
        // While clusters are still to come, leftover free rows stay for the next pass to reuse.
        endInsertRows();
    } else if(n == add.size()) {
        // nothing left to come: the rows no cluster took go, from the back
        for(size_t f = freeRows.size(); f-- > n;) {
            // The free rows are in ascending order, so going from the back keeps the remaining row
            // numbers valid after each erase.
            const int row = freeRows[f];
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.erase(m_rows.begin() + row);
            endRemoveRows();
        }
    }
    return pass < add.size();
}
