#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lmce2e {

// What tesseract reads in `area` of a screenshot, in its output form `format` ("txt"
// or "tsv") and the languages `languages` ("eng", "deu+eng"); dark backgrounds are
// turned light first and the area is enlarged three times, which is what the reader is
// trained on. A failure to read is given as "<...>".
inline QString ocr(const QImage &shot, const QRect &area, const QString &format, const QString &languages = QStringLiteral("eng")) {
    const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    if(tesseract.isEmpty())
        return QStringLiteral("<tesseract not found: scripts/install-deps.sh installs it>");
    QImage part = shot.copy(area.intersected(shot.rect())).convertToFormat(QImage::Format_Grayscale8);
    if(part.isNull())
        return QStringLiteral("<nothing in %1,%2 %3x%4>").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    qint64 sum = 0;
    for(int y = 0; y < part.height(); ++y)
        for(int x = 0; x < part.width(); ++x)
            sum += qGray(part.pixel(x, y));
    if(sum / (qint64(part.width()) * part.height()) < 128)
        part.invertPixels();
    part = part.scaled(part.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("area.png"));
    if(!dir.isValid() || !part.save(file))
        return QStringLiteral("<the area could not be saved for reading>");
    QProcess p;
    // its worker threads spin on a busy machine: one thread reads in seconds
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QStringList args{file, QStringLiteral("-"), QStringLiteral("-l"), languages, QStringLiteral("--psm"), QStringLiteral("11")};
    if(format == QLatin1String("tsv"))
        args << QStringLiteral("tsv");
    p.start(tesseract, args);
    if(!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<tesseract failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// the text in `area`, its lines joined by one blank
inline QString textIn(const QImage &shot, const QRect &area) { return ocr(shot, area, QStringLiteral("txt")).simplified(); }

struct OcrWord {
    QString text;
    QRect box;
};

// The words read in `area`, in screen coordinates; `error` gets a failure to read.
inline QList<OcrWord> ocrWords(const QImage &shot, const QRect &area, const QString &languages = QStringLiteral("eng"),
                               QString *error = nullptr) {
    QList<OcrWord> words;
    const QString tsv = ocr(shot, area, QStringLiteral("tsv"), languages);
    if(tsv.startsWith(QLatin1Char('<'))) {
        if(error != nullptr)
            *error = tsv;
        return words;
    }
    for(const QString &line : tsv.split(QLatin1Char('\n'))) {
        // level, page, block, paragraph, line, word, left, top, width, height, confidence, text
        const QStringList f = line.split(QLatin1Char('\t'));
        if(f.size() < 12 || f[0] != QLatin1String("5") || f[11].trimmed().isEmpty())
            continue;
        const QRect box(f[6].toInt() / 3, f[7].toInt() / 3, f[8].toInt() / 3, f[9].toInt() / 3);
        words.append({f[11].trimmed(), box.translated(area.intersected(shot.rect()).topLeft())});
    }
    return words;
}

// Where `phrase` (words separated by blanks) stands in `area`, in screen coordinates:
// the words read one after the other; an invalid rectangle when it is not there.
inline QRect textAt(const QImage &shot, const QRect &area, const QString &phrase) {
    const QList<OcrWord> words = ocrWords(shot, area);
    const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for(int i = 0; i + wanted.size() <= words.size(); ++i) {
        QRect found;
        int n = 0;
        while(n < wanted.size() && words[i + n].text == wanted[n])
            found |= words[i + n++].box;
        if(n == wanted.size())
            return found;
    }
    return {};
}

} // namespace lmce2e
