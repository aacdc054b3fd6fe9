/*
 * Turns each Qt log message into one line and sends it two ways: as a signal of the hub, formatted
 * by lmcFormatLogLine(), and to standard error through fprintf. Both build the same layout
 * separately, so a change to one has to be made in the other.
 */
#include "lmc_messagehandler.h"

#include "lmc_notifycpp.h"

#include <cstdio>
#include <cstdlib>

namespace {

char levelLetter(QtMsgType type) {
    switch(type) {
    case QtDebugMsg: return 'D';
    case QtWarningMsg: return 'W';
    case QtCriticalMsg: return 'C';
    case QtFatalMsg: return 'F';
    case QtInfoMsg: return 'I';
    }
    // Reached only by a value outside the enum; the switch has no default.
    return 'D';
}

const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

QString lastPathComponent(const char *file) {
    if(file == nullptr)
        return QString();
    const QString f = QString::fromUtf8(file);
    // Without a separator both searches give -1, so mid(0) returns the whole name; with both kinds
    // present the later one counts.
    const qsizetype slash = qMax(f.lastIndexOf(QLatin1Char('/')), f.lastIndexOf(QLatin1Char('\\')));
    return f.mid(slash + 1);
}

} // namespace

QString lmcFormatLogLine(QtMsgType type, const QDateTime &time, const QString &file,
                         const QString &function, int line, const QString &message) {
    const QChar sep[] = {QLatin1Char(':'), QLatin1Char(':')};
    QString out;
    // The fixed parts take 35 characters, 23 of them the time, which leaves 13 of the 48 for the
    // line number.
    out.reserve(48 + file.size() + function.size() + message.size());
    out += time.toString(timeFormat);
    out += QLatin1String(" [");
    out += QLatin1Char(levelLetter(type));
    out += QLatin1String("] ");
    out += file;
    out.append(sep, 2);
    out += function;
    out.append(sep, 2);
    out += QString::number(line);
    out += QLatin1String(": ");
    out += message;
    out += QLatin1Char('\n');
    return out;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
    LMCNotifyCPP &hub = LMCNotifyCPP::get();
    if(type == QtDebugMsg && !hub.getDebug())
        return;

    const QDateTime now = QDateTime::currentDateTime();
    const QString file = lastPathComponent(context.file);
    // Qt leaves the function null when a build carries no log context, and a null pointer must not
    // reach %s.
    const char *function = context.function ? context.function : "";

    Q_EMIT hub.addDebugLogMessages(lmcFormatLogLine(type, now, file, QString::fromUtf8(function), context.line, msg));

    // The message is an argument, not the format, so a percent sign in it prints as it stands.
    std::fprintf(stderr, "%s [%c] %s::%s::%u: %s\n",
                 now.toString(timeFormat).toLatin1().constData(),
                 levelLetter(type),
                 file.toLatin1().constData(),
                 function,
                 static_cast<unsigned>(context.line),
                 msg.toLocal8Bit().constData());

    if(type == QtFatalMsg) {
        std::fflush(stderr);
        std::exit(1);
    }
}
