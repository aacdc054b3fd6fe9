#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

// Benchmarks print their tables on stdout; the program's debug lines would drown
// them, its warnings still matter. Lines of Qt's own categories pass, with the time
// since start: they are there only when QT_LOGGING_RULES asks for them (frame and
// collector timings while looking for where a frame's time goes).
inline void lmcBenchQuietLog(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
    static QElapsedTimer clock;
    if(!clock.isValid())
        clock.start();
    if(type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
    else if(qEnvironmentVariableIsSet("LMC_BENCH_ALLLOG") || (ctx.category != nullptr && std::strncmp(ctx.category, "qt.", 3) == 0))
        std::fprintf(stderr, "%9.1f %s: %s\n", double(clock.nsecsElapsed()) / 1e6, ctx.category, qPrintable(msg));
}
