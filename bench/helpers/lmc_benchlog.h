#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

// Benchmarks print their tables on stdout; the program's debug lines would drown
// them, its warnings still matter.
inline void lmcBenchQuietLog(QtMsgType type, const QMessageLogContext &, const QString &msg) {
    if(type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}
