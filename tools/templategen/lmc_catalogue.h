#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One row of the settings catalogue, as the build reads it.
struct LMCCatalogueEntry {
    QString table;       // category, also the database table
    QString name;        // row name, capital first letter
    QString type;        // bool, int, string, list, point or size
    QString storedValue; // the default in the form the databases store it
    QString minValue;    // range of an int setting, empty when unbounded
    QString maxValue;
    // the values a text setting may take, '|' between them: a word, empty for the empty
    // text, @colour for any colour, @language for a catalogue the program carries;
    // empty when any text goes
    QString choices;
    bool mirrored = false; // the back end keeps its own copy
    int line = 0;        // line in the catalogue file, for messages

    // category + row name, e.g. imageviewZoomMax
    QString propertyName() const { return table + name; }
};

struct LMCCatalogue {
    QList<LMCCatalogueEntry> entries; // in ASCII order of the property names
    QStringList tables;               // categories in order of first appearance
};

// Reads and checks a catalogue file. Returns false and fills error on any fault,
// so that a typo fails the build instead of shipping a wrong default.
bool lmcReadCatalogue(const QString &path, LMCCatalogue &out, QString &error);

// Reads a tab-separated table file: skips '#' comments, blank lines and the header row.
bool lmcReadTable(const QString &path, int columns, QList<QStringList> &rows, QString &error);
