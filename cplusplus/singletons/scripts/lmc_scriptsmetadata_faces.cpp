/*
 * Face regions travel between a file's XMP entries and the flat six-entry list here. readRegions
 * gathers the scattered fields into one Region per index, and getFaceTags flattens those that pass
 * isFace. setFaceTags works inside the callback it hands to LMCMetadataWriter: it builds a second
 * XmpData from the unrelated entries, the faces of the list and the regions the list cannot carry,
 * and puts it in place of the old one as the last step. Reading and writing share splitRegionTag
 * and isFace, so a region getFaceTags leaves out is one setFaceTags keeps.
 */
#include "lmc_scriptsmetadata.h"

#include "other/lmc_exiv2.h"
#include "other/lmc_metadatawriter.h"

#include <QDebug>
#include <QMap>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <map>
#include <string>

namespace {

// The bag, its regions and their fields all have keys that begin with this text, so one prefix
// test in setFaceTags finds the whole list.
const char *const regionsKey = "Xmp.MP.RegionInfo/MPRI:Regions";

// What one region of the file holds of a face.
struct Region {
    // Stays empty unless readRegions found four parts with width and height other than "0", so
    // isFace can test the size of the list alone.
    QStringList rectangle; // x, y, w, h, trimmed
    QString name;
    // Tells an entry with an empty name, which still counts as named, from a region without a name
    // entry.
    bool hasName = false;
    // what the face-tag list carries: a name and a rectangle of non-zero size
    bool isFace() const { return hasName && rectangle.size() == 4; }
};

// "RegionInfo/MPRI:Regions[3]/MPReg:Rectangle" -> "3", "MPReg:Rectangle". With a
// marker "]/MPReg:" only the fields of the region schema count, with "]/" every
// field; false for other entries and for the region structures themselves.
bool splitRegionTag(const Exiv2::Xmpdatum &d, const QString &marker, QString *index, QString *rest) {
    static const QString prefix = QStringLiteral("RegionInfo/MPRI:Regions[");
    // familyName() returns a C string; the std::string makes this a comparison of text, not of
    // pointers.
    if(d.familyName() != std::string("Xmp") || d.groupName() != "MP")
        return false;
    const QString tag = QString::fromStdString(d.tagName());
    if(!tag.startsWith(prefix))
        return false;
    // For the example above this is "3]/MPReg:Rectangle". The marker is found at 1, so the index
    // is the text before it and the rest starts at 3. Skipping two characters fits both markers,
    // as each begins with "]/", and leaves the "MPReg:" prefix in the rest.
    const QString inside = tag.mid(prefix.size());
    const int end = inside.indexOf(marker);
    if(end < 0)
        return false;
    *index = inside.left(end);
    *rest = inside.mid(end + 2);
    return true;
}

const QString &schemaFields() {
    static const QString m = QStringLiteral("]/MPReg:");
    return m;
}
const QString &anyFields() {
    static const QString m = QStringLiteral("]/");
    return m;
}

// The regions of the file by their index, compared as text. Throws what Exiv2 throws.
QMap<QString, Region> readRegions(const Exiv2::XmpData &xmp) {
    // The fields of a region may come in any order: the first usable one creates its Region and
    // later ones fill it. A region with no usable field gets no entry here.
    QMap<QString, Region> regions;
    for(const Exiv2::Xmpdatum &d : xmp) {
        QString index, rest;
        if(!splitRegionTag(d, schemaFields(), &index, &rest))
            continue;
        const QString value = QString::fromStdString(d.toString());
        if(rest.contains(QLatin1String("MPReg:Rectangle"))) {
            // "0.1, 0.2, 0.3, 0.4" gives four parts with blanks, trimmed below so that the
            // comparison with "0" and the returned texts are free of them.
            QStringList parts = value.split(QLatin1Char(','));
            if(parts.size() != 4)
                continue;
            for(QString &p : parts)
                p = p.trimmed();
            if(parts[2] != QLatin1String("0") && parts[3] != QLatin1String("0"))
                regions[index].rectangle = parts;
        } else if(rest.contains(QLatin1String("MPReg:PersonDisplayName"))) {
            regions[index].name = value;
            regions[index].hasName = true;
        }
    }
    return regions;
}

// region numbers as numbers: 2 before 10
struct ByNumber {
    // A strict order for std::map: numbers come before other texts, and equal numbers such as "2"
    // and "02" are told apart as text. Without that last step they would be one key and their
    // entries would be merged into one region.
    bool operator()(const QString &a, const QString &b) const {
        bool okA = false, okB = false;
        const qlonglong na = a.toLongLong(&okA), nb = b.toLongLong(&okB);
        if(okA && okB)
            return na != nb ? na < nb : a < b;
        if(okA != okB)
            return okA;
        return a < b;
    }
};

// Such paths name something inside a container file, so the callers turn them away before Exiv2 is
// asked to open them.
bool isContainerMember(const QString &filename) {
    return filename.contains(QLatin1String("::PDF::")) || filename.contains(QLatin1String("::ARC::"));
}

// Exiv2 reads type="Bag" or type="Struct" as the kind of the node and leaves its text empty, which
// is how a container entry without a value of its own is made.
Exiv2::XmpTextValue typedValue(const char *type) {
    Exiv2::XmpTextValue v;
    v.read(std::string("type=\"") + type + "\"");
    return v;
}

} // namespace

bool LMCScriptsMetaData::areFaceTagsSupported(QString filename) {

    qDebug() << "args: filename =" << filename;

    if(isContainerMember(filename))
        return false;

    const Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(filename, false, "ERROR reading metadata:");
    if(image.get() == nullptr)
        return false;
    // a type whose XMP Exiv2 only reads would lose every tag drawn on it
    return (Exiv2::ImageFactory::checkMode(image->imageType(), Exiv2::mdXmp) & Exiv2::amWrite) != 0;
}

QVariantList LMCScriptsMetaData::getFaceTags(QString filename) {

    qDebug() << "args: filename =" << filename;

    QVariantList ret;
    if(isContainerMember(filename))
        return ret;

    const Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(filename, false, "ERROR reading metadata:");
    if(image.get() == nullptr)
        return ret;

    QMap<QString, Region> regions;
    try {
        regions = readRegions(image->xmpData());
    } catch(const std::exception &e) {
        qWarning() << "ERROR analyzing metadata (caught exception):" << e.what();
        return ret;
    }

    // QMap runs through its keys as text, so regions 1, 2 and 10 come out as 1, 10, 2.
    for(auto it = regions.cbegin(); it != regions.cend(); ++it) {
        if(!it->isFace())
            continue;
        ret << it.key() << it->rectangle[0] << it->rectangle[1] << it->rectangle[2] << it->rectangle[3] << it->name;
    }
    return ret;
}

bool LMCScriptsMetaData::setFaceTags(QString filename, QVariantList tags) {

    qDebug() << "args: filename =" << filename;
    qDebug() << "args: tags.length =" << tags.length() << tags;

    const bool written = LMCMetadataWriter::write(filename, [&tags](Exiv2::Image &image) {
        try {
            // A reference into the image, and kept below holds pointers to its entries, so the
            // image's XMP must stay untouched until the new data is complete.
            const Exiv2::XmpData &old = image.xmpData();
            const QMap<QString, Region> regions = readRegions(old);

            // the regions no face of the list stands for, with all their entries,
            // in the order of their old number
            std::map<QString, QList<const Exiv2::Xmpdatum *>, ByNumber> kept;
            Exiv2::XmpData xmp;
            for(const Exiv2::Xmpdatum &d : old) {
                const std::string key = d.key();
                // rfind from position 0 matches only at the start. The parent "Xmp.MP.RegionInfo"
                // is shorter than the prefix and is copied with the rest, which is why it is
                // looked up before being added below.
                if(key.rfind(regionsKey, 0) != 0) {
                    xmp.add(d);
                    continue;
                }
                QString index, rest;
                // Entries of a face are dropped, since the list replaces them. The bag and the
                // region structures fail the split and are dropped too, to be made anew. An index
                // readRegions did not record yields an empty Region, which is no face, so its
                // entries are kept.
                if(splitRegionTag(d, anyFields(), &index, &rest) && !regions.value(index).isFace())
                    kept[index] << &d;
            }

            const Exiv2::XmpTextValue structure = typedValue("Struct");
            const Exiv2::XmpTextValue bag = typedValue("Bag");
            // Containers go in before their contents: the structure, then the bag, then each
            // region ahead of its fields.
            const Exiv2::XmpKey infoKey("Xmp.MP.RegionInfo");
            if(xmp.findKey(infoKey) == xmp.end())
                xmp.add(infoKey, &structure);
            xmp.add(Exiv2::XmpKey(regionsKey), &bag);

            // n = 2 with "MPReg:Rectangle" gives
            // "Xmp.MP.RegionInfo/MPRI:Regions[2]/MPReg:Rectangle"; an empty rest gives the key of
            // the region structure itself.
            const auto regionKey = [](int n, const QString &rest) {
                QString key = QStringLiteral("%1[%2]").arg(QLatin1String(regionsKey)).arg(n);
                if(!rest.isEmpty())
                    key += QLatin1Char('/') + rest;
                return Exiv2::XmpKey(key.toStdString());
            };

            int n = 0;
            // With 13 entries i takes the values 0 and 6, and 12 fails the test, so two faces are
            // written. The index at tags[i] is not read: the position in the list decides the new
            // number.
            for(qsizetype i = 0; i + 5 < tags.size(); i += 6) {
                ++n;
                xmp.add(regionKey(n, QString()), &structure);
                const QString rectangle = QStringList{tags[i + 1].toString(), tags[i + 2].toString(), tags[i + 3].toString(),
                                                      tags[i + 4].toString()}
                                              .join(QStringLiteral(", "));
                xmp[regionKey(n, QStringLiteral("MPReg:Rectangle")).key()] = rectangle.toStdString();
                xmp[regionKey(n, QStringLiteral("MPReg:PersonDisplayName")).key()] = tags[i + 5].toString().toStdString();
            }

            // written by other programs: kept, numbered after the list's faces
            for(const auto &[index, entries] : kept) {
                // After two faces from the list, kept regions 2 and 10 become 3 and 4.
                ++n;
                xmp.add(regionKey(n, QString()), &structure);
                for(const Exiv2::Xmpdatum *d : entries) {
                    QString index, rest;
                    splitRegionTag(*d, anyFields(), &index, &rest);
                    // add() stores a copy of the value, so the new data does not depend on the old
                    // entries cleared below.
                    xmp.add(regionKey(n, rest), &d->value());
                }
            }

            // From here on the pointers in kept are dangling.
            image.xmpData().clear();
            image.setXmpData(xmp);
        } catch(const std::exception &e) {
            qWarning() << "ERROR writing face tags:" << e.what();
            // the file stays as it was
            throw;
        }
    });
    return written;
}
