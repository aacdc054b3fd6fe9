#pragma once

#include "lmc_testxserver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <unistd.h>

// Runs the current test case (and its data row) once more in a child process of the
// same program, where what the case needs holds: as a user whom permissions bind, or
// on a real X display. The child's result is the case's; a child that skips fails it,
// so the case cannot pass without having run.

// the arguments that pick this file's test in its program (several tests share one)
#ifdef LUMENTO_TEST_NAME
#define LMC_TEST_SELF_ARGS QStringList{QStringLiteral(LUMENTO_TEST_NAME)}
#else
#define LMC_TEST_SELF_ARGS QStringList{}
#endif

inline void lmcRerunCase(const QStringList &self, const QStringList &wrapper, const QProcessEnvironment &env) {
    QString which = QString::fromLatin1(QTest::currentTestFunction());
    if(QTest::currentDataTag() != nullptr)
        which += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    const QStringList command = wrapper + QStringList{QCoreApplication::applicationFilePath()} + self + QStringList{which};
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.first(), command.mid(1));
    const bool ended = child.waitForFinished(120000);
    if(!ended)
        child.kill();
    const QByteArray output = child.readAll();
    QVERIFY2(ended, output.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : ") && !output.contains("SKIP   : "), output.constData());
}

// Root passes every permission check, and CI runs as root. There the case runs again
// in a user namespace of its own, where root's files are checked by their owner's
// bits: a file or folder of mode 000 cannot be read there either. True when the child
// ran it (the caller returns).
inline bool lmcRerunAsUser(const QStringList &self) {
    if(::geteuid() != 0)
        return false;
    lmcRerunCase(self, {QStringLiteral("unshare"), QStringLiteral("-U"), QStringLiteral("--")}, QProcessEnvironment::systemEnvironment());
    return true;
}

// The offscreen platform draws no effects and shares no clipboard: there the case
// runs again on a virtual X server of its own, without a window manager. True when
// the child ran it (the caller returns).
inline bool lmcRerunOnDisplay(const QStringList &self) {
    if(QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    // the server points this process's environment at itself: the child takes that,
    // later children of this process do not
    const auto keep = [](const char *name) {
        return [name, set = qEnvironmentVariableIsSet(name), value = qgetenv(name)]() {
            set ? qputenv(name, value) : qunsetenv(name);
        };
    };
    const auto restoreDisplay = keep("DISPLAY"), restorePlatform = keep("QT_QPA_PLATFORM");
    {
        LMCTestXServer x(QStringLiteral("none"));
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        restoreDisplay();
        restorePlatform();
        if(!x.ok())
            QTest::qFail(qPrintable(x.error()), __FILE__, __LINE__);
        else
            lmcRerunCase(self, {}, env);
    }
    return true;
}

#define LMC_RUN_AS_USER()                                                                                        \
    do {                                                                                                         \
        if(lmcRerunAsUser(LMC_TEST_SELF_ARGS))                                                                   \
            return;                                                                                              \
    } while(0)

#define LMC_RUN_ON_DISPLAY()                                                                                     \
    do {                                                                                                         \
        if(lmcRerunOnDisplay(LMC_TEST_SELF_ARGS))                                                                \
            return;                                                                                              \
    } while(0)
