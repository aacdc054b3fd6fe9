/*
 * Writes three C++ sources from the checked catalogue: the settings object, its table of settings
 * and the back-end mirror. For every entry lmcGenerateSettingsCode builds pieces of code as text,
 * collects them in one list per section and joins each list into a block. fill() puts the blocks
 * in place of the marker lines of a template; the table has no template and is put together in
 * full here. An output whose content would stay the same is not written. The code relies on the
 * checks of lmcReadCatalogue, such as known types and pairs of exactly two numbers, and does not
 * repeat them.
 */
#include "lmc_codegen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// Gives empty text for an unknown type, which would end up as broken generated code;
// lmcReadCatalogue has to refuse such types first.
QString cppType(const QString &type) {
    static const QHash<QString, QString> map{{"bool", "bool"},       {"int", "int"},     {"string", "QString"},
                                             {"list", "QStringList"}, {"point", "QPointF"}, {"size", "QSizeF"}};
    return map.value(type);
}

bool byValue(const QString &type) { return type == "bool" || type == "int"; }

QString paramType(const QString &type) { return byValue(type) ? cppType(type) : "const " + cppType(type) + " &"; }

// Only the first letter changes, to follow "set" or "get" in a method name: aMax gives setAMax.
QString capitalised(const QString &name) { return name.left(1).toUpper() + name.mid(1); }

QString cppString(const QString &s) {
    if(s.isEmpty())
        return QStringLiteral("QString()");
    QString esc = s;
    // Backslashes have to go first. The other way round, the backslash just added before a quote
    // would be doubled and the quote would end the literal early.
    esc.replace("\\", "\\\\").replace("\"", "\\\"");
    return QStringLiteral("QStringLiteral(\"%1\")").arg(esc);
}

// Makes a plain char literal, for the table rows and the mirror's members. Unlike cppString(),
// empty text stays a literal, "".
QString cppChars(const QString &s) {
    QString esc = s;
    esc.replace("\\", "\\\\").replace("\"", "\\\"");
    return "\"" + esc + "\"";
}

// The catalogue default as a C++ expression of the setting's type.
QString defaultExpression(const LMCCatalogueEntry &e) {
    if(e.type == "bool")
        return e.storedValue == "1" ? "true" : "false";
    if(e.type == "int")
        return e.storedValue;
    if(e.type == "string")
        return cppString(e.storedValue);
    if(e.type == "list") {
        QStringList items;
        // A trailing separator counts: "x:://::" splits into "x" and an empty text and gives
        // QStringList{QStringLiteral("x"), QString()}.
        for(const QString &item : e.storedValue.split(":://::"))
            items << cppString(item);
        return "QStringList{" + items.join(", ") + "}";
    }
    // Only point and size get here, and normalisePair() has made sure of two parts: "450,900" as a
    // size gives QSizeF(450, 900).
    const QStringList xy = e.storedValue.split(",");
    return QStringLiteral("%1(%2, %3)").arg(cppType(e.type), xy[0], xy[1]);
}

bool fill(const QString &templatePath, const QString &outPath, const QHash<QString, QString> &blocks, QString &error) {
    QFile in(templatePath);
    if(!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = templatePath + ": " + in.errorString();
        return false;
    }
    QStringList out{QStringLiteral("// Generated from the settings catalogue: edit resources/databases/settings.tsv, not this file.")};
    // A marker is a name between @ signs alone on its line. The whole line is replaced,
    // indentation included, which is why the blocks bring their own.
    static const QRegularExpression marker(QStringLiteral("^\\s*@(\\w+)@\\s*$"));
    // A final newline in the template leaves an empty last item after the split, so the join below
    // restores it.
    for(const QString &line : QString::fromUtf8(in.readAll()).split('\n')) {
        const QRegularExpressionMatch m = marker.match(line);
        if(!m.hasMatch()) {
            out << line;
            continue;
        }
        if(!blocks.contains(m.captured(1))) {
            error = templatePath + ": unknown block " + m.captured(1);
            return false;
        }
        out << blocks.value(m.captured(1));
    }
    const QByteArray text = out.join('\n').toUtf8();

    // leave an unchanged file alone, so nothing that includes it rebuilds
    QFile old(outPath);
    // If the file does not exist yet, the open fails and the code goes on to write it.
    if(old.open(QIODevice::ReadOnly) && old.readAll() == text)
        return true;
    old.close();

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QFile f(outPath);
    if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) {
        error = outPath + ": " + f.errorString();
        return false;
    }
    return true;
}

} // namespace

// The outputs are written one after the other: settings object, table, mirror. A fault found in
// the mirror part therefore leaves the first two already written.
bool lmcGenerateSettingsCode(const LMCCatalogue &cat, const QString &settingsTemplate, const QString &settingsOut,
                             const QString &tableOut, const QString &mirrorTemplate, const QString &mirrorOut,
                             QString &error) {
    // --- the settings object
    QStringList props, accessors, defaults, sigs, members, table;
    for(const LMCCatalogueEntry &e : cat.entries) {
        const QString p = e.propertyName(), P = capitalised(p), T = cppType(e.type);
        props << QStringLiteral("    Q_PROPERTY(%1 %2 READ %2 WRITE set%3 NOTIFY %2Changed)").arg(T, p, P);
        // The generated setter returns early on an equal value, so the change signal is sent for
        // real changes only. The parameter text ends in a space or in '&', so that "val" can
        // follow directly: "int val" or "const QString &val".
        accessors << QStringLiteral("    %1 %2() const { return m_%2; }").arg(T, p)
                  << QStringLiteral("    void set%1(%2val) {\n"
                                    "        if(m_%3 == val)\n"
                                    "            return;\n"
                                    "        m_%3 = val;\n"
                                    "        Q_EMIT %3Changed();\n"
                                    "    }")
                         .arg(P, byValue(e.type) ? T + " " : paramType(e.type), p);
        // The generated reset goes through the setter, so it signals nothing when the setting
        // already has its default.
        defaults << QStringLiteral("    Q_INVOKABLE %1 getDefaultFor%2() const { return %3; }").arg(T, P, defaultExpression(e))
                 << QStringLiteral("    Q_INVOKABLE void setDefaultFor%1() { set%1(getDefaultFor%1()); }").arg(P);
        sigs << QStringLiteral("    void %1Changed();").arg(p);
        // Members start as zero, false or empty, not with the catalogue default; that is available
        // from the getDefaultFor methods.
        members << QStringLiteral("    %1 m_%2{};").arg(T, p);
        // One end is enough to test, since lmcReadCatalogue accepts a range only with both.
        // Without a range the row holds false, 0, 0.
        const bool ranged = !e.minValue.isEmpty();
        // All nine texts go into a single arg() call, which replaces them in one pass; with
        // chained calls a "%1" inside a default would be taken for a placeholder. The order of the
        // values must match the fields of LMCSettings::Setting.
        table << QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7, %8, &LMCSettings::m_%9, &LMCSettings::%9Changed},")
                     .arg(cppChars(p), cppChars(e.table), cppChars(e.name), cppChars(e.storedValue),
                          ranged ? QStringLiteral("true") : QStringLiteral("false"), ranged ? e.minValue : QStringLiteral("0"),
                          ranged ? e.maxValue : QStringLiteral("0"), cppChars(e.choices), p);
    }
    // The keys are the marker names in the template. COUNT equals the number of rows in the table
    // below, as both come from the same entries.
    if(!fill(settingsTemplate, settingsOut,
             {{"PROPERTIES", props.join('\n')}, {"ACCESSORS", accessors.join('\n')}, {"DEFAULTS", defaults.join('\n')},
              {"SIGNALS", sigs.join('\n')}, {"MEMBERS", members.join('\n')}, {"COUNT", QStringLiteral("    static constexpr int settingsCount = %1;").arg(cat.entries.length())}},
             error))
        return false;

    // The generated table is static because the returned span only points to it and must stay
    // valid after the call.
    const QString tableCode = QStringLiteral(
        "// Generated from the settings catalogue: edit resources/databases/settings.tsv, not this file.\n"
        "#include \"singletons/engines/lmc_settings.h\"\n\n"
        "std::span<const LMCSettings::Setting> LMCSettings::settings() {\n"
        "    static const Setting table[] = {\n%1\n    };\n"
        "    return table;\n"
        "}\n").arg(table.join('\n'));
    {
        QFile old(tableOut);
        // The same care as in fill(): an unchanged table keeps its time stamp and causes no
        // rebuild.
        const bool same = old.open(QIODevice::ReadOnly) && old.readAll() == tableCode.toUtf8();
        old.close();
        if(!same) {
            QDir().mkpath(QFileInfo(tableOut).absolutePath());
            QFile f(tableOut);
            if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tableCode.toUtf8()) < 0) {
                error = tableOut + ": " + f.errorString();
                return false;
            }
        }
    }

    // --- the back-end mirror
    QStringList getters, msigs, mmembers, mtable;
    for(const LMCCatalogueEntry &e : cat.entries) {
        if(!e.mirrored)
            continue;
        // Stops before the mirror file is touched, so an earlier version of it stays as it was.
        if(e.type == "point" || e.type == "size") {
            error = QStringLiteral("%1: the mirror holds no points or sizes").arg(e.propertyName());
            return false;
        }
        const QString p = e.propertyName(), P = capitalised(p), T = cppType(e.type);
        // The generated getter returns a copy made under the read lock. A reference would be used
        // after the lock is released, while another thread may be writing.
        getters << QStringLiteral("    %1 get%2() const {\n        QReadLocker lock(&m_lock);\n        return m_%3;\n    }").arg(T, P, p);
        msigs << QStringLiteral("    void %1Changed();").arg(p);
        // Unlike in the settings object, a mirrored member starts from the catalogue default,
        // converted from its stored text: an int stored as "5" becomes
        // fromStored<int>(QStringLiteral("5")).
        mmembers << QStringLiteral("    %1 m_%2 = fromStored<%1>(QStringLiteral(%3));").arg(T, p, cppChars(e.storedValue));
        // The row carries table and row name as separate texts, and pointers to the member and
        // signal that belong to them.
        mtable << QStringLiteral("            {%1, %2, &LMCSettingsCPP::m_%3, &LMCSettingsCPP::%3Changed},")
                      .arg(cppChars(e.table), cppChars(e.name), p);
    }
    return fill(mirrorTemplate, mirrorOut,
                {{"GETTERS", getters.join('\n')}, {"SIGNALS", msigs.join('\n')}, {"MEMBERS", mmembers.join('\n')},
                 {"TABLE", mtable.join('\n')}},
                error);
}
