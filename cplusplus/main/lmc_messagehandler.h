#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One log line: "time [L] file::function::line: message\n", with L one of D W C F I.
// Built by concatenation, so a "%1" inside any piece is printed as it stands.
QString lmcFormatLogLine(QtMsgType type, const QDateTime &time, const QString &file,
                         const QString &function, int line, const QString &message);

// The process's Qt message handler: debug lines only while the debug flag of the
// back-end hub is on; every line goes to the log window and to standard error;
// a fatal message ends the process with exit code 1.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
