/*
 * Turns the tab-separated settings catalogue into checked, sorted entries. lmcReadTable does the
 * plain text work and yields rows of equal length, each with its line number as an extra last
 * cell. lmcReadCatalogue then checks one row after another, brings its default into stored form
 * and appends it to the result. The first fault ends the reading with a message that begins with
 * path and line. Both functions append to what the caller passes in, so they expect empty
 * containers, and after a failure these may hold the rows read before the fault.
 */
#include "lmc_catalogue.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

bool isNumber(const QString &txt) {
    bool ok = false;
    txt.toDouble(&ok);
    return ok;
}

bool isInt(const QString &txt) {
    bool ok = false;
    txt.toInt(&ok);
    return ok;
}

// Points and sizes are stored as two reals in the general format with 6 significant digits.
bool normalisePair(const QString &txt, QString &out) {
    const QStringList parts = txt.split(QStringLiteral(","));
    if(parts.length() != 2 || !isNumber(parts[0]) || !isNumber(parts[1]))
        return false;
    // The general format drops needless zeros: "450.0,900" becomes "450,900".
    out = QStringLiteral("%1,%2").arg(QString::number(parts[0].toDouble(), 'g', 6),
                                      QString::number(parts[1].toDouble(), 'g', 6));
    return true;
}

} // namespace

// Each row appended has columns + 1 cells: the table's own, then the line number as text.
bool lmcReadTable(const QString &path, int columns, QList<QStringList> &rows, QString &error) {
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1: cannot open: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool headerSeen = false;
    int lineNo = 0;
    while(!in.atEnd()) {
        const QString line = in.readLine();
        // Counted before anything is skipped, so that messages give the line an editor shows.
        ++lineNo;
        if(line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first line that is neither blank nor a comment is taken as the header, whatever it
        // says; a table without one would lose its first row.
        if(!headerSeen) {
            headerSeen = true;
            continue;
        }
        QStringList cells = line.split(QLatin1Char('\t'));
        // Editors tend to strip trailing tabs, so a short row is filled up with empty cells. Only
        // a row that is too long is refused.
        while(cells.length() < columns)
            cells.append(QString());
        if(cells.length() > columns) {
            error = QStringLiteral("%1:%2: expected %3 columns, found %4").arg(path).arg(lineNo).arg(columns).arg(cells.length());
            return false;
        }
        cells.append(QString::number(lineNo));
        rows.append(cells);
    }
    return true;
}

bool lmcReadCatalogue(const QString &path, LMCCatalogue &out, QString &error) {
    QList<QStringList> rows;
    // With 8 columns the cells are r[0] to r[7], and r[8] is the line number added by
    // lmcReadTable. A new column moves that index too.
    if(!lmcReadTable(path, 8, rows, error))
        return false;

    // The generator's cppType() knows these same six types; a new one has to be added in both
    // places.
    static const QSet<QString> types{"bool", "int", "string", "list", "point", "size"};
    QSet<QString> seen;

    for(const QStringList &r : std::as_const(rows)) {
        LMCCatalogueEntry e;
        e.table = r[0];
        e.name = r[1];
        e.type = r[2];
        e.minValue = r[4];
        e.maxValue = r[5];
        e.choices = r[7];
        e.line = r[8].toInt();
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(e.line);
        const QString def = r[3];
        if(r[6] != "yes" && !r[6].isEmpty()) {
            error = where + QStringLiteral("mirror must be yes or empty: '%1'").arg(r[6]);
            return false;
        }
        e.mirrored = (r[6] == "yes");

        // The test for empty text must come first, because indexing an empty string is not
        // allowed.
        if(e.table.isEmpty() || !e.table[0].isLower()) {
            error = where + QStringLiteral("table must begin with a small letter: '%1'").arg(e.table);
            return false;
        }
        if(e.name.isEmpty() || !e.name[0].isUpper()) {
            error = where + QStringLiteral("row name must begin with a capital letter: '%1'").arg(e.name);
            return false;
        }
        if(!types.contains(e.type)) {
            error = where + QStringLiteral("unknown type '%1'").arg(e.type);
            return false;
        }
        // Compares the joined name, since that is what becomes a C++ identifier: table "aB" with
        // row "C" collides with table "a" with row "BC", as both give aBC.
        if(seen.contains(e.propertyName())) {
            error = where + QStringLiteral("duplicate setting %1").arg(e.propertyName());
            return false;
        }
        seen.insert(e.propertyName());

        if(e.type == "bool") {
            if(def != "true" && def != "false") {
                error = where + QStringLiteral("bool default must be true or false: '%1'").arg(def);
                return false;
            }
            e.storedValue = (def == "true") ? "1" : "0";
        } else if(e.type == "int") {
            if(!isInt(def)) {
                error = where + QStringLiteral("int default is no integer: '%1'").arg(def);
                return false;
            }
            // Written anew from the number, so "007" is stored as "7". The generator copies this
            // text into C++ source, where a leading zero would mean octal.
            e.storedValue = QString::number(def.toInt());
        } else if(e.type == "point" || e.type == "size") {
            if(!normalisePair(def, e.storedValue)) {
                error = where + QStringLiteral("%1 default must be two numbers 'a,b': '%2'").arg(e.type, def);
                return false;
            }
        } else {
            // Strings and lists are stored as they stand; a list keeps its ":://::" separators,
            // which the generator splits later.
            e.storedValue = def;
        }

        // A range needs both ends: with only one given, the other is empty text, fails isInt() and
        // the row is refused.
        if(!e.minValue.isEmpty() || !e.maxValue.isEmpty()) {
            if(e.type != "int" || !isInt(e.minValue) || !isInt(e.maxValue) || e.minValue.toInt() > e.maxValue.toInt()) {
                error = where + QStringLiteral("a range needs an int setting and min <= max");
                return false;
            }
            const int d = e.storedValue.toInt();
            if(d < e.minValue.toInt() || d > e.maxValue.toInt()) {
                error = where + QStringLiteral("default %1 lies outside its range").arg(d);
                return false;
            }
        }

        if(!e.choices.isEmpty()) {
            if(e.type != "string") {
                error = where + QStringLiteral("only a string setting has a set of values");
                return false;
            }
            const QStringList alternatives = e.choices.split(QLatin1Char('|'));
            for(const QString &a : alternatives)
                if(a.startsWith(QLatin1Char('@')) && a != "@colour" && a != "@language") {
                    error = where + QStringLiteral("unknown kind of value '%1'").arg(a);
                    return false;
                }
            // Without @language, a default that does not begin with '#' must equal one alternative
            // exactly. For "|x" the split gives an empty text and "x", so an empty default passes;
            // "z" against "x|y" does not.
            if(!e.storedValue.startsWith(QLatin1Char('#')) && !alternatives.contains("@language") && !alternatives.contains(e.storedValue)) {
                error = where + QStringLiteral("default '%1' is none of its values").arg(e.storedValue);
                return false;
            }
        }

        if(!out.tables.contains(e.table))
            out.tables.append(e.table);
        out.entries.append(e);
    }

    // Byte-wise order of the property names: capital letters before small ones.
    std::sort(out.entries.begin(), out.entries.end(), [](const LMCCatalogueEntry &a, const LMCCatalogueEntry &b) {
        // Joined names are unique by now, so no two entries tie and the unstable std::sort still
        // gives one fixed order for a given catalogue.
        return a.propertyName().toUtf8() < b.propertyName().toUtf8();
    });
    return true;
}
