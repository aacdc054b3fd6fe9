#pragma once

#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imageplugin.h"

#include <QCache>
#include <QMutex>

// Older and less common formats through DevIL. Damaged files make DevIL spin for
// good or crash, so every decode runs in the helper program lumento-devil-decoder,
// which is stopped when it does not answer within the time limit. A crash, a hang or
// a garbled answer fails that one file; DevIL's own refusals keep their messages.
// Each call has a process of its own: calls on several threads share nothing.
class LMCImagePluginDevIL : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginDevIL(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("DevIL"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    static constexpr int defaultTimeLimitMs = 5000;
    // Used while the process sets no allocation limit of its own: the value the
    // program sets at start-up.
    static constexpr int fallbackLimitMB = 2048;

    // The helper beside the program, else the one of the build tree (tests run from
    // another folder); the one set with setDecoderProgram when not empty.
    QString decoderProgram() const;
    void setDecoderProgram(const QString &program);

private:
    struct Answer {
        QString error;
        // the error is the decode budget's
        bool refused = false;
        QSize fullSize;
        QImage image;
        // the picture here and the helper's copy of it, held until it is handed out
        LMCDecodeReservation reservation;
    };
    // Runs the helper on one file; an empty error means it answered with the whole
    // picture (or only its size). The helper refuses a picture larger than limitMB.
    Answer decode(const QString &path, bool sizeOnly, int limitMB) const;

    // A file that made the helper hang or crash fails at once while it is unchanged:
    // the size query and the decode would each wait out the time limit again.
    QString knownToBreak(const QString &path) const;
    void rememberBreaking(const QString &path, const QString &error) const;

    mutable QMutex m_programMutex;
    QString m_program;

    struct Breaking {
        qint64 mtimeMs;
        qint64 size;
        QString error;
    };
    mutable QMutex m_breakingMutex;
    mutable QCache<QString, Breaking> m_breaking{256};
};
