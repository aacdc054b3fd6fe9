#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLatin1Char>
#include <QString>

// A folder of `count` small PNG pictures, each of its own colour, named in order.
inline void lmcBenchMakeFolder(const QString &dir, int count) {
    QDir().mkpath(dir);
    QImage img(160, 120, QImage::Format_RGB32);
    for(int i = 0; i < count; ++i) {
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + (i * 13) % 180));
        img.save(QStringLiteral("%1/img%2.png").arg(dir).arg(i, 5, 10, QLatin1Char('0')), "PNG", 100);
    }
}
