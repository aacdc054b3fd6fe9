#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// A 6000 x 4000 picture with gradients and thousands of thin lines: detail enough
// that encoders and decoders have real work and files a realistic size.
inline QImage lmcBenchScene() {
    QImage img(6000, 4000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 6000, 4000);
    g.setColorAt(0, QColor(20, 60, 200));
    g.setColorAt(0.5, QColor(240, 200, 40));
    g.setColorAt(1, QColor(180, 30, 60));
    p.fillRect(img.rect(), g);
    // 64-bit: the products overflow an int, and signed overflow let the optimiser make
    // lines of any length, which took the raster engine minutes
    for(qint64 i = 0; i < 4000; ++i) {
        p.setPen(QColor::fromHsv(int((i * 37) % 360), 200, 220));
        p.drawLine(int((i * 7919) % 6000), int((i * 104729) % 4000), int((i * 1299709) % 6000), int((i * 15485863) % 4000));
    }
    p.end();
    return img;
}
