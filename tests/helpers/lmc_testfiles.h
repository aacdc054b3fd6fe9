#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Writes a fixture file into a test's temporary folder and returns its path.
inline QString lmcWriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if(f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}
