#pragma once

#include "lmc_testmetadata.h"

#include <QDebug>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Metadata fixtures made and checked with the exiv2 command-line program, so that
// what the tests compare against does not come from our own Exiv2 calls.

// Runs "exiv2 -M<cmd> ... path" with each command ("set Exif.Image.Make Canon",
// "add Iptc.Application2.Keywords sea"); false when the program fails.
inline bool lmcExiv2Modify(const QString &path, const QStringList &commands) {
    QStringList args;
    for(const QString &c : commands)
        args << QStringLiteral("-M") + c;
    args << path;
    QProcess p;
    p.start(QStringLiteral("exiv2"), args);
    if(!p.waitForFinished(30000))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A small JPEG at path, tagged by the exiv2 program when tags are given.
inline QString lmcExiv2Photo(const QString &path, const QStringList &tags = {}) {
    QFile f(path);
    if(f.open(QIODevice::WriteOnly)) {
        f.write(lmcTestPhoto("JPEG"));
        f.close();
    }
    if(!tags.isEmpty() && !lmcExiv2Modify(path, tags))
        qWarning() << "exiv2 failed on" << path;
    return path;
}

// The program's listing of a file, key -> values in stored order. "-pv" gives the raw
// Exif values (the form our reader hands the formatters), "-pa" every Exif, IPTC and
// XMP key with its interpreted value.
inline QMap<QString, QStringList> lmcExiv2Print(const QString &path, const QString &mode) {
    QProcess p;
    p.start(QStringLiteral("exiv2"), {mode, path});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // -pv: tag group name type count value; -pa: key type count value
    static const QRegularExpression raw(QStringLiteral("^0x[0-9a-f]+\\s+(\\S+)\\s+(\\S+)\\s+\\S+\\s+\\d+\\s+(.*)$"));
    static const QRegularExpression all(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\d+\\s+(.*)$"));
    QMap<QString, QStringList> ret;
    for(const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if(mode == QLatin1String("-pv")) {
            const QRegularExpressionMatch m = raw.match(line);
            if(m.hasMatch())
                ret[QStringLiteral("Exif.") + m.captured(1) + QLatin1Char('.') + m.captured(2)] << m.captured(3);
        } else {
            const QRegularExpressionMatch m = all.match(line);
            if(m.hasMatch())
                ret[m.captured(1)] << m.captured(2);
        }
    }
    return ret;
}
