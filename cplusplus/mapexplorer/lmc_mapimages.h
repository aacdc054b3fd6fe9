#pragma once

#include <QAbstractListModel>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "singletons/engines/lmc_location.h"

#include <vector>


// The folder's located images, and as rows those inside the map's bounds, in the
// folder's order: the model of the explorer's image list. A refilter changes only the
// rows that came or went, so the tiles that stay keep their items and thumbnails; a
// change of many scattered rows is spread over several passes, a few runs at a time.
class LMCMapImages : public QAbstractListModel {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCMapImages)

    // every entry [path, latitude, longitude]; a new list empties the rows
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(int total READ total NOTIFY entriesChanged)
    // the entries the last filter passed, in their order (the rows follow them)
    Q_PROPERTY(QVariantList matchedEntries READ matchedEntries NOTIFY matchedChanged)
    Q_PROPERTY(int matched READ matched NOTIFY matchedChanged)
    // runs of rows inserted or removed in one pass
    Q_PROPERTY(int runsPerPass READ runsPerPass WRITE setRunsPerPass NOTIFY runsPerPassChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    enum Role { Path = Qt::UserRole + 1, Latitude, Longitude };

    explicit LMCMapImages(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantList entries() const;
    void setEntries(const QVariantList &list);
    int total() const { return int(m_entries.size()); }
    QVariantList matchedEntries() const;
    int matched() const { return int(m_target.size()); }
    int runsPerPass() const { return m_runsPerPass; }
    void setRunsPerPass(int n);
    bool pending() const { return m_more.isActive(); }

    // the location cache's images, read without a detour through script
    Q_INVOKABLE void setSummary(LMCLocation *location);
    // the entries inside the bounds (Web Mercator's widened edges; across the 180th
    // meridian west > east); the rows follow, the first pass at once
    Q_INVOKABLE void filter(double north, double south, double west, double east);
    // the entry index of each row, in row order
    Q_INVOKABLE QList<int> rowEntries() const;

Q_SIGNALS:
    void entriesChanged();
    void matchedChanged();
    void runsPerPassChanged();
    void pendingChanged();

private:
    struct Entry {
        QString path;
        double lat = 0, lon = 0;
    };

    void replace(std::vector<Entry> &&entries);
    void step();
    QVariantList listOf(const std::vector<int> &ids) const;

    std::vector<Entry> m_entries;
    // the entry of each row, and what the rows are to become; both in entry order
    std::vector<int> m_rows;
    std::vector<int> m_target;
    int m_runsPerPass = 40;
    QTimer m_more;
};
