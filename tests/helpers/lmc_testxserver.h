#pragma once

#include "other/lmc_windowdragger.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <vector>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// A virtual X server of the test's own on a free display (Xvfb picks it and writes its
// number to a pipe), and a window manager on it, both started before the application
// connects, so that Qt sees what the manager supports. The process's DISPLAY and Qt
// platform point at it. Both end with the object.
class LMCTestXServer {
public:
    // windowManager: a program such as "openbox", or "none"
    explicit LMCTestXServer(const QString &windowManager, const char *screen = "1920x1080x24") {
        int fds[2];
        if(pipe(fds) != 0) {
            m_error = QStringLiteral("no pipe");
            return;
        }
        const QByteArray fd = QByteArray::number(fds[1]);
        if(!spawn(&m_server, {"Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen, "-nolisten", "tcp"})) {
            m_error = QStringLiteral("Xvfb did not start");
            return;
        }
        close(fds[1]);
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while(poll(&p, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if(number.isEmpty()) {
            m_error = QStringLiteral("Xvfb gave no display");
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");

        if(windowManager != QStringLiteral("none")) {
            const QByteArray wm = windowManager.toLocal8Bit();
            if(!spawn(&m_manager, {wm.constData()}) || !waitForManager()) {
                m_error = QStringLiteral("the window manager %1 did not start").arg(windowManager);
                return;
            }
        }
        m_ok = true;
    }

    ~LMCTestXServer() {
        for(pid_t *pid : {&m_manager, &m_server}) {
            if(*pid <= 0)
                continue;
            kill(*pid, SIGCONT);
            kill(*pid, SIGTERM);
            waitpid(*pid, nullptr, 0);
            *pid = 0;
        }
    }

    LMCTestXServer(const LMCTestXServer &) = delete;
    LMCTestXServer &operator=(const LMCTestXServer &) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString display() const { return m_display; }

    // Stops or continues the window manager: while stopped, it answers nothing.
    bool pauseManager(bool paused) { return m_manager > 0 && kill(m_manager, paused ? SIGSTOP : SIGCONT) == 0; }

private:
    static bool spawn(pid_t *pid, std::initializer_list<const char *> args) {
        std::vector<char *> argv;
        for(const char *a : args)
            argv.push_back(const_cast<char *>(a));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // their chatter is not the test's
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0;
    }

    // until the manager has announced itself on the root window
    bool waitForManager() {
        xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
        bool up = false;
        QElapsedTimer since;
        since.start();
        while(!xcb_connection_has_error(c) && !(up = LMCWindowDragger::windowManagerRunsOn(c)) && since.elapsed() < 30000)
            QThread::msleep(20);
        xcb_disconnect(c);
        return up;
    }

    bool m_ok = false;
    QString m_error;
    QString m_display;
    pid_t m_server = 0;
    pid_t m_manager = 0;
};
