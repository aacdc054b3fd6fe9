#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// What this process has handed to write() so far (files, logs, everything): how much a
// step wrote is the difference around it.
inline qint64 lmcBytesWritten() {
    QFile io("/proc/self/io");
    if(!io.open(QIODevice::ReadOnly))
        return -1;
    for(const QByteArray &line : io.readAll().split('\n'))
        if(line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Writes a fixture file into a test's temporary folder and returns its path.
inline QString lmcWriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if(f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// A PNG of one colour.
inline QByteArray lmcTestPng(int w, int h, const QColor &colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// A looping 2x2 GIF of two frames (red, blue): no writer here makes animations.
inline QByteArray lmcTestAnimatedGif() {
    return QByteArray(
        "\x47\x49\x46\x38\x39\x61\x02\x00\x02\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04\x00\x0a"
        "\x00\x00\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00\x00\x00\x2c\x00"
        "\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x84\x51\x00\x21\xf9\x04\x00\x0a\x00\x00\x00\x2c\x00\x00"
        "\x00\x00\x02\x00\x02\x00\x80\x00\x00\xff\x00\x00\x00\x02\x02\x84\x51\x00\x3b", 91);
}
