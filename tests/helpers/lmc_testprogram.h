#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program as a user runs it from a shell: no display, a data folder and a
// runtime folder of the test's own.

inline QProcessEnvironment lmcProgramEnvironment(const QString &dataFolder, const QString &runtimeFolder) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("DISPLAY");
    e.remove("WAYLAND_DISPLAY");
    e.remove("QT_QPA_PLATFORM");
    e.insert("LUMENTO_PORTABLE_DATA_LOCATION", dataFolder);
    e.insert("XDG_RUNTIME_DIR", runtimeFolder);
    return e;
}

// The same for a start that brings up the viewer: without a display it would refuse,
// so it is given the offscreen platform, as one asks for it by hand.
inline QProcessEnvironment lmcViewerEnvironment(const QString &dataFolder, const QString &runtimeFolder) {
    QProcessEnvironment e = lmcProgramEnvironment(dataFolder, runtimeFolder);
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}

// Qt refuses a runtime folder that others may read.
inline bool lmcMakeRuntimeFolder(const QString &folder) {
    return QDir().mkpath(folder)
           && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct LMCProgramRun {
    int code; // -1 after a crash or a kill, -100 when it did not start
    QString out;
    QString err;
};

// Runs the program to its end (at most a minute) with `input` on its standard input.
inline LMCProgramRun lmcRunProgram(const QProcessEnvironment &env, const QStringList &args,
                                   const QByteArray &input = QByteArray()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(LUMENTO_BINARY, args);
    if(!p.waitForStarted())
        return {-100, {}, p.errorString()};
    p.write(input);
    p.closeWriteChannel();
    if(!p.waitForFinished(60000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
