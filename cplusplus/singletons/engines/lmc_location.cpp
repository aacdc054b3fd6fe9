/*
 * Keeps the positions of images in an SQLite table and turns the rows of one folder into clusters
 * for a map. Rows arrive by two ways: storeLocation(), fed by a signal, writes one row into a
 * transaction that a timer commits later, while scanForLocations() reads the Exif GPS values of a
 * list of files in one run. processSummary() reads the rows back and builds the image list, the
 * counts per cell and the bounds, which markerRows() joins into rows for display. New files
 * therefore show up only when they were stored before the summary is made. Both writers share one
 * connection, so a waiting transaction has to end before a scan starts its own.
 */
#include "singletons/engines/lmc_location.h"

#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "other/lmc_exifgps.h"
#include "other/lmc_exiv2.h"
#include "other/lmc_naturalorder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QTimer>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

namespace {

// Bound as bytes, so SQLite keeps the 32 characters as a BLOB: a TEXT of the same
// characters would be another key, and REPLACE would keep both rows.
QByteArray idOf(const QString &path) {
    // The path is hashed as it is given, so a row is replaced only when the file comes under the
    // same spelling of its path.
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex();
}

// Fixed notation with a decimal point whatever the locale: 48.5 gives "48.50000000". Both the
// table and the cell keys use this form, and keys match only as equal texts.
QString degrees(double v) {
    return QString::number(v, 'f', 8);
}

// Whole seconds, since the scan compares this number for equality with the stored one; both sides
// have to use the same unit.
qint64 mtimeOf(const QFileInfo &info) {
    return info.lastModified().toSecsSinceEpoch();
}

// The row of one file, replacing the one before; false, with the error after
// `failure`, when it was not written.
bool writeRow(QSqlDatabase &db, const QString &path, const QFileInfo &info, const QPointF &pos, qint64 mtime, const char *failure) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("REPLACE INTO `location` (`id`,`folder`,`filename`,`latitude`,`longitude`,`lastmodified`) "
                                 "VALUES (:id, :folder, :fn, :lat, :lon, :mod)"));
    query.bindValue(QStringLiteral(":id"), idOf(path));
    query.bindValue(QStringLiteral(":folder"), info.absolutePath());
    query.bindValue(QStringLiteral(":fn"), info.fileName());
    // Throughout this class x of a point is the latitude and y the longitude.
    query.bindValue(QStringLiteral(":lat"), degrees(pos.x()));
    query.bindValue(QStringLiteral(":lon"), degrees(pos.y()));
    query.bindValue(QStringLiteral(":mod"), mtime);
    if(query.exec())
        return true;
    qWarning() << failure << query.lastError().text();
    return false;
}

// The GPS values as the Exif values write themselves; a missing key gives "".
struct GpsTexts {
    QString latRef, lat, lonRef, lon;
};
GpsTexts readGps(const Exiv2::ExifData &exif) {
    GpsTexts t;
    // Runs parallel to `keys`: entry i of one belongs to entry i of the other, so the order has to
    // change in both.
    QString *targets[] = {&t.latRef, &t.lat, &t.lonRef, &t.lon};
    const char *keys[] = {"Exif.GPSInfo.GPSLatitudeRef", "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLongitudeRef",
                          "Exif.GPSInfo.GPSLongitude"};
    try {
        for(int i = 0; i < 4; ++i) {
            const Exiv2::ExifData::const_iterator it = exif.findKey(Exiv2::ExifKey(keys[i]));
            if(it == exif.end())
                continue;
            std::ostringstream os;
            os << it->value();
            *targets[i] = QString::fromStdString(os.str());
        }
    } catch(const std::exception &) {
        // what was read so far stands
    }
    return t;
}

} // namespace

LMCLocation::LMCLocation(QObject *parent) : QObject(parent) {

    LMCExiv2::initialise();

    // Made whatever becomes of the database: every operation uses them, and a cache
    // without its database still has to answer (with failed queries) rather than crash.
    m_commitTimer = new QTimer(this);
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(400);
    connect(m_commitTimer, &QTimer::timeout, this, &LMCLocation::commit);
    // In degrees, finest first. The index in this list is the level number used in the label keys
    // and the cell entries, and a smaller index is taken as finer, so the order must stay
    // ascending; a size put in the middle renumbers the levels after it.
    m_gridSizes = {0.001, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 4, 8, 12};

    // the metadata reader announces the position of every geotagged image it shows
    connect(&LMCNotifyCPP::get(), &LMCNotifyCPP::storeLocationToDatabase, this, &LMCLocation::storeLocation);
    // stored when the event loop ends: the teardown after it may be cut short
    if(QCoreApplication::instance() != nullptr)
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this]() {
            // Stopped first, so that the timer does not fire for a transaction that is already
            // committed here.
            m_commitTimer->stop();
            commit();
        });

    // Taken without opening: opening first would leave SQLite's empty file, without
    // the table, where the template belongs.
    m_db = QSqlDatabase::database(QStringLiteral("location"), false);

    const QString file = LMCConfigFiles::get().locationDbFile();
    if(!QFileInfo::exists(file)) {
        if(!QFile::copy(QStringLiteral(":/location.db"), file)) {
            qWarning() << "Unable to create new location database, location caching will be unavailable";
            return;
        }
        // A file copied out of the Qt resources is read-only; without the owner's write permission
        // SQLite could read the new database but store nothing in it.
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    }

    if(!m_db.open()) {
        qWarning() << "ERROR opening database:" << m_db.lastError().text();
        qWarning() << "Location caching will be unavailable";
    }
}

LMCLocation::~LMCLocation() {
    m_commitTimer->stop();
    if(m_transactionOpen)
        commit();
}

bool LMCLocation::isValidPosition(const QPointF &pos) {
    // written so that NaN fails too
    return std::abs(pos.x()) <= 90.0 && std::abs(pos.y()) <= 180.0;
}

// Joins the two maps of the summary: a cell "lat::lon" from m_imageList finds its count for each
// of its levels in m_labelList under "level::lat::lon".
QVariantList LMCLocation::markerRows() const {
    struct Row {
        double lat;
        QVariantList values;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(m_imageList.size()));
    // The shortest text that reads back as the same double, so the image's own position loses
    // nothing, unlike the 8 decimals of the key.
    const auto text = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    for(auto it = m_imageList.cbegin(); it != m_imageList.cend(); ++it) {
        const QString &key = it.key();
        const QVariantList entry = it.value().toList();
        const qsizetype sep = key.indexOf(QStringLiteral("::"));
        // An entry is path, latitude, longitude and then at least one level. The lists can also be
        // set from outside, so entries of another shape are passed over.
        if(entry.size() < 4 || sep < 0)
            continue;
        const QString lat = key.left(sep);
        QStringList levels;
        QVariantMap labels;
        for(qsizetype i = 3; i < entry.size(); ++i) {
            const QString level = entry.at(i).toString();
            levels << level;
            const QVariant count = m_labelList.value(level + QStringLiteral("::") + key);
            if(count.isValid())
                labels.insert(level, count);
        }
        rows.push_back({lat.toDouble(),
                        {lat, key.mid(sep + 2), entry.at(0).toString(), levels.join(QLatin1Char('_')), labels, text(entry.at(1).toDouble()),
                         text(entry.at(2).toDouble())}});
    }
    // Sorted by number, because as text "9.00000000" would come after "48.00000000". Being stable,
    // the sort leaves cells of equal latitude in the key order of the map.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.lat < b.lat; });
    QVariantList out;
    out.reserve(qsizetype(rows.size()));
    for(Row &r : rows)
        out.append(QVariant(std::move(r.values)));
    return out;
}

QString LMCLocation::cellKey(double lat, double lon, double g) {
    // half a unit away from zero, then truncated: an integer, so no "-0" cell appears
    auto snap = [g](double v) {
        const double q = v / g;
        const qint64 k = static_cast<qint64>(q < 0 ? q - 0.5 : q + 0.5);
        return degrees(double(k) * g);
    };
    return snap(lat) + QStringLiteral("::") + snap(lon);
}

// Does nothing without an open transaction, so the timer, the end of the program, a scan and
// closeDatabase() can all call it without asking first.
void LMCLocation::commit() {
    if(!m_transactionOpen)
        return;
    m_db.commit();
    m_transactionOpen = false;
    const QString err = m_db.lastError().text().trimmed();
    if(!err.isEmpty())
        qCritical() << "ERROR committing database:" << err;
}

void LMCLocation::storeLocation(QString path, QPointF gps) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: gps =" << gps;

    const QFileInfo info(path);
    if(!info.exists()) {
        qWarning() << "File does not exist:" << path;
        return;
    }
    // Checked before the transaction is begun, so that a rejected position neither opens one nor
    // puts off a commit that is waiting.
    if(!isValidPosition(gps)) {
        qDebug() << "Not a position, nothing stored:" << gps;
        return;
    }

    m_commitTimer->stop();
    if(!m_transactionOpen) {
        // If no transaction can be started the row is written all the same: SQLite then commits it
        // by itself, and commit() later finds nothing to do.
        m_transactionOpen = m_db.transaction();
        if(!m_transactionOpen)
            qWarning() << "ERROR starting transaction:" << m_db.lastError().text();
    }

    // the transaction stays open until a later store succeeds
    if(!writeRow(m_db, path, info, gps, mtimeOf(info), "ERROR inserting/replacing location data:"))
        return;
    // Starts the wait afresh: stores at 0, 300 and 600 ms are committed together at about 1000 ms.
    m_commitTimer->start();
}

void LMCLocation::scanForLocations(QStringList files) {

    qDebug() << "args: files =" << files.size();

    if(files.isEmpty())
        return;

    // The list is taken to come from one folder. Known rows are read for the folder of the first
    // file and compared by file name alone.
    const QString folder = QFileInfo(files.first()).absolutePath();

    QHash<QString, qint64> known;
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT `filename`,`lastmodified` FROM `location` WHERE `folder`=:fld"));
        query.bindValue(QStringLiteral(":fld"), folder);
        // When this fails `known` stays empty, and every file is simply read again.
        if(query.exec()) {
            while(query.next())
                known.insert(query.value(0).toString(), query.value(1).toLongLong());
        } else {
            qDebug() << "ERROR getting existing location data:" << query.lastError().text();
        }
    }

    // a store still waiting for its commit goes first: SQLite nests no transactions
    if(m_transactionOpen) {
        m_commitTimer->stop();
        commit();
    }
    m_db.transaction();

    for(const QString &path : std::as_const(files)) {

        const QFileInfo info(path);
        const qint64 mtime = mtimeOf(info);
        const auto stored = known.constFind(info.fileName());
        // Tested for equality, not for newer, so a file replaced by an older copy is read again
        // too.
        if(stored != known.cend() && stored.value() == mtime)
            continue;

        const Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(path);
        if(image.get() == nullptr)
            continue;
        Exiv2::ExifData exif;
        try {
            exif = image->exifData();
        } catch(const std::exception &e) {
            qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
            continue;
        }
        const GpsTexts gps = readGps(exif);

        // No row is written for a file without coordinates, so `known` will not hold it on account
        // of this scan and the next one opens it again. The two references may be missing; they
        // are passed on as empty texts.
        if(gps.lat.isEmpty() || gps.lon.isEmpty())
            continue;

        const QPointF pos = LMCExifGps::toDecimal(gps.latRef, gps.lat, gps.lonRef, gps.lon);
        if(!isValidPosition(pos)) {
            qDebug() << "Not a position, nothing stored for" << path << ":" << gps.lat << gps.lon;
            continue;
        }

        // The result is not needed: a failed row is logged and the scan goes on with the next
        // file.
        writeRow(m_db, path, info, pos, mtime, "ERROR inserting new data:");
    }

    m_db.commit();
    const QString err = m_db.lastError().text().trimmed();
    if(!err.isEmpty())
        qCritical() << "ERROR committing database:" << err;
}

void LMCLocation::processSummary(QString folder) {

    qDebug() << "args: folder =" << folder;

    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT `folder`,`filename`,`latitude`,`longitude` FROM location WHERE `folder`=:fld"));
    // Compared as text with the absolutePath() stored by the writers, so the folder has to come in
    // that form, without a slash at the end.
    query.bindValue(QStringLiteral(":fld"), folder);
    // A failed query leaves before any member is touched, so the previous summary stays in place.
    if(!query.exec()) {
        qWarning() << "ERROR getting data:" << query.lastError().text();
        return;
    }

    QVariantMap cells;
    QVariantMap labels;
    QVariantList images;
    // Start values outside any position, the wrong way round, so the first image sets all four
    // bounds. With no usable image they remain, and a minimum above the maximum marks the empty
    // summary.
    m_minimumLocation = QPointF(999, 999);
    m_maximumLocation = QPointF(-999, -999);

    while(query.next()) {

        const QString path = query.value(0).toString() + QLatin1Char('/') + query.value(1).toString();
        // Rows of files that are gone are only left out here, not deleted from the table.
        if(!QFileInfo::exists(path))
            continue;

        bool okLat = false, okLon = false;
        const double lat = query.value(2).toString().toDouble(&okLat);
        const double lon = query.value(3).toString().toDouble(&okLon);
        // rows that older versions wrote for files without a usable position
        if(!okLat || !okLon || !isValidPosition(QPointF(lat, lon)))
            continue;

        images.append(QVariant(QVariantList{path, lat, lon}));
        m_minimumLocation.setX(std::min(m_minimumLocation.x(), lat));
        m_maximumLocation.setX(std::max(m_maximumLocation.x(), lat));
        m_minimumLocation.setY(std::min(m_minimumLocation.y(), lon));
        m_maximumLocation.setY(std::max(m_maximumLocation.y(), lon));
    }

    // by path in the natural order of the folder model
    QStringList paths, order;
    // Index texts stand in for the images during the sort and are turned back into numbers to pick
    // the images in their new order.
    for(qsizetype i = 0; i < images.size(); ++i) {
        paths << images.at(i).toList().value(0).toString();
        order << QString::number(i);
    }
    LMCNaturalOrder::sort(order, paths, true);
    QVariantList sorted;
    sorted.reserve(images.size());
    for(const QString &i : std::as_const(order))
        sorted << images.at(i.toInt());

    // A cell stands for its first image in folder order at the finest level at which
    // the cell occurs: a one-image marker there shows that image at its own place.
    QHash<QString, int> finest;
    for(const QVariant &v : std::as_const(sorted)) {
        const QVariantList img = v.toList();
        const QString path = img.at(0).toString();
        const double lat = img.at(1).toDouble();
        const double lon = img.at(2).toDouble();
        for(int i = 0; i < m_gridSizes.size(); ++i) {
            const QString key = cellKey(lat, lon, m_gridSizes[i]);
            const QString labelKey = QString::number(i) + QStringLiteral("::") + key;
            labels.insert(labelKey, labels.value(labelKey, 0).toInt() + 1);

            // Different levels can share one key. Position (10, 20) gives the same key at the
            // sizes 0.001 to 2, so one entry collects the levels 0 to 9; at size 4 the latitude
            // snaps to 12 and another cell begins.
            auto cell = cells.find(key);
            if(cell == cells.end()) {
                cells.insert(key, QVariantList{path, lat, lon, i});
                finest.insert(key, i);
                continue;
            }
            QVariantList entry = cell.value().toList();
            bool changed = false;
            // The first three values are skipped because a latitude or longitude of 2.0 would
            // compare equal to level 2 and hide that the level is still to be added.
            if(!entry.mid(3).contains(QVariant(i))) {
                entry.append(i);
                changed = true;
            }
            // Strictly less, so at the same level the earlier image keeps the cell. If image A
            // made the cell at level 5 and a later image B reaches it at level 2, B takes over.
            if(i < finest.value(key)) {
                finest.insert(key, i);
                entry[0] = path;
                entry[1] = lat;
                entry[2] = lon;
                changed = true;
            }
            // `entry` is a copy, so a change counts only once it is written back into the map.
            if(changed)
                cell.value() = entry;
        }
    }

    // All results are in place before the first signal, so a receiver that reads several of them
    // gets one summary. Unlike the setters, this announces them even when nothing differs.
    m_imageList = cells;
    m_labelList = labels;
    m_allImages = sorted;
    Q_EMIT imageListChanged();
    Q_EMIT labelListChanged();
    Q_EMIT allImagesChanged();
    Q_EMIT minimumLocationChanged();
    Q_EMIT maximumLocationChanged();
}

// Nothing in this class opens the connection again; after this, stores and scans end in logged
// errors unless it is opened elsewhere.
void LMCLocation::closeDatabase() {
    qDebug();
    // no commit may run later on the closed connection
    m_commitTimer->stop();
    commit();
    m_db.close();
}

void LMCLocation::setImageList(const QVariantMap &val) {
    if(val == m_imageList)
        return;
    m_imageList = val;
    Q_EMIT imageListChanged();
}

void LMCLocation::setLabelList(const QVariantMap &val) {
    if(val == m_labelList)
        return;
    m_labelList = val;
    Q_EMIT labelListChanged();
}

void LMCLocation::setAllImages(const QVariantList &val) {
    if(val == m_allImages)
        return;
    m_allImages = val;
    Q_EMIT allImagesChanged();
}
