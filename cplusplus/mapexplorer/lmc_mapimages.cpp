/*
 * Two ascending lists of indices into one entry array drive the model: the rows a view shows now
 * and the target the last filter chose. A filter rebuilds the target and runs a pass at once; each
 * pass brings the rows closer by a limited number of runs, and a single-shot timer starts the next
 * one until both lists agree. Replacing the entries stops the timer and empties both lists, as old
 * indices mean nothing in a new array, so a filter has to follow before rows appear again.
 */
#include "mapexplorer/lmc_mapimages.h"

#include "mapexplorer/lmc_mapprojection.h"
#include "singletons/engines/lmc_location.h"

#include <climits>

LMCMapImages::LMCMapImages(QObject *parent) : QAbstractListModel(parent) {
    // the next pass after the frame in between
    m_more.setSingleShot(true);
    m_more.setInterval(16);
    connect(&m_more, &QTimer::timeout, this, &LMCMapImages::step);
}

int LMCMapImages::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LMCMapImages::data(const QModelIndex &index, int role) const {
    if(!index.isValid() || index.row() >= int(m_rows.size()))
        return QVariant();
    // A row leads to its entry through m_rows: with rows {4, 9, 11}, row 2 reads entry 11.
    const Entry &e = m_entries[size_t(m_rows[size_t(index.row())])];
    switch(role) {
    case Path: return e.path;
    case Latitude: return e.lat;
    case Longitude: return e.lon;
    default: return QVariant();
    }
}

QHash<int, QByteArray> LMCMapImages::roleNames() const {
    return {{Path, "path"}, {Latitude, "latitude"}, {Longitude, "longitude"}};
}

QVariantList LMCMapImages::listOf(const std::vector<int> &ids) const {
    QVariantList out;
    out.reserve(qsizetype(ids.size()));
    for(const int id : ids) {
        const Entry &e = m_entries[size_t(id)];
        out.append(QVariant(QVariantList{e.path, e.lat, e.lon}));
    }
    return out;
}

QVariantList LMCMapImages::entries() const {
    std::vector<int> all(m_entries.size());
    for(size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    return listOf(all);
}

QVariantList LMCMapImages::matchedEntries() const {
    return listOf(m_target);
}

QList<int> LMCMapImages::rowEntries() const {
    return QList<int>(m_rows.begin(), m_rows.end());
}

void LMCMapImages::replace(std::vector<Entry> &&entries) {
    // Asked before the timer stops, because pending() is nothing but the timer's state.
    const bool wasPending = pending();
    m_more.stop();
    beginResetModel();
    m_entries = std::move(entries);
    m_rows.clear();
    m_target.clear();
    endResetModel();
    Q_EMIT entriesChanged();
    Q_EMIT matchedChanged();
    if(wasPending)
        Q_EMIT pendingChanged();
}

void LMCMapImages::setEntries(const QVariantList &list) {
    std::vector<Entry> entries;
    entries.reserve(size_t(list.size()));
    for(const QVariant &v : list) {
        const QVariantList e = v.toList();
        // Shorter items are skipped, so the total can be smaller than the list given; text that is
        // no number becomes 0.
        if(e.size() >= 3)
            entries.push_back({e[0].toString(), e[1].toDouble(), e[2].toDouble()});
    }
    replace(std::move(entries));
}

void LMCMapImages::setSummary(LMCLocation *location) {
    if(location != nullptr)
        setEntries(location->getAllImages());
}

void LMCMapImages::setRunsPerPass(int n) {
    // With 0 a pass would stop at the first difference and start the timer again for ever without
    // changing a row.
    n = std::max(1, n);
    if(n == m_runsPerPass)
        return;
    m_runsPerPass = n;
    Q_EMIT runsPerPassChanged();
}

void LMCMapImages::filter(double north, double south, double west, double east) {
    // Indices are added in ascending order, which the walk in step() relies on. A pass still
    // waiting from an earlier filter simply goes on towards the new target.
    m_target.clear();
    for(size_t i = 0; i < m_entries.size(); ++i)
        if(LMCMapProjection::inBounds(m_entries[i].lat, m_entries[i].lon, north, south, west, east))
            m_target.push_back(int(i));
    Q_EMIT matchedChanged();
    step();
}

// The rows and the target both run in entry order: one walk through both finds the
// runs to remove or insert; rows past the last run handled stay for the next pass.
void LMCMapImages::step() {
    const bool wasPending = pending();
    m_more.stop();
    size_t r = 0, a = 0;
    int runs = 0;
    bool done = true;
    while(r < m_rows.size() || a < m_target.size()) {
        // INT_MAX stands for a list that has run out: it is above any index, so the other list's
        // rest is removed or inserted as one run.
        const int cur = r < m_rows.size() ? m_rows[r] : INT_MAX;
        const int next = a < m_target.size() ? m_target[a] : INT_MAX;
        if(cur == next) {
            ++r;
            ++a;
            continue;
        }
        if(runs == m_runsPerPass) {
            done = false;
            break;
        }
        ++runs;
        // Rows {1, 2, 5, 8} and target {2, 3, 4, 8} take three runs: 1 goes, 3 and 4 come in
        // before 5, then 5 goes. After a removal r stays, since the next row has slid into its
        // place.
        if(cur < next) {
            size_t e = r;
            while(e < m_rows.size() && m_rows[e] < next)
                ++e;
            beginRemoveRows(QModelIndex(), int(r), int(e) - 1);
            m_rows.erase(m_rows.begin() + qsizetype(r), m_rows.begin() + qsizetype(e));
            endRemoveRows();
        } else {
            size_t b = a;
            while(b < m_target.size() && m_target[b] < cur)
                ++b;
            beginInsertRows(QModelIndex(), int(r), int(r + (b - a)) - 1);
            m_rows.insert(m_rows.begin() + qsizetype(r), m_target.begin() + qsizetype(a), m_target.begin() + qsizetype(b));
            endInsertRows();
            r += b - a;
            a = b;
        }
    }
    if(!done)
        m_more.start();
    if(wasPending != pending())
        Q_EMIT pendingChanged();
}
