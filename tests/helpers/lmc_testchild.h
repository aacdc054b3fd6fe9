#pragma once

#include <QElapsedTimer>

#include <functional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A job that might hang or abort the process, run in a child process with a deadline:
// a regression fails the test instead of stopping the suite.
struct LMCChildRun {
    enum State { Finished, Crashed, TimedOut, NotStarted };
    State state = NotStarted;
    int value = 0;      // what the job returned, when it finished
    qint64 elapsed = 0; // milliseconds until it ended or was killed
};

inline LMCChildRun lmcRunInChild(const std::function<int()> &job, int deadlineMs) {
    LMCChildRun run;
    int fds[2];
    if(::pipe(fds) != 0)
        return run;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if(pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if(pid == 0) {
        ::close(fds[0]);
        const int value = job();
        const bool sent = ::write(fds[1], &value, sizeof value) == ssize_t(sizeof value);
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    int status = 0;
    pid_t done = 0;
    while((done = ::waitpid(pid, &status, WNOHANG)) == 0 && clock.elapsed() < deadlineMs)
        ::usleep(5000);
    if(done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        run.state = LMCChildRun::TimedOut;
    } else if(WIFEXITED(status) && WEXITSTATUS(status) == 0 && ::read(fds[0], &run.value, sizeof run.value) == ssize_t(sizeof run.value)) {
        run.state = LMCChildRun::Finished;
    } else {
        run.state = LMCChildRun::Crashed;
    }
    run.elapsed = clock.elapsed();
    ::close(fds[0]);
    return run;
}

inline const char *lmcChildStateName(LMCChildRun::State s) {
    switch(s) {
    case LMCChildRun::Finished:
        return "finished";
    case LMCChildRun::Crashed:
        return "crashed";
    case LMCChildRun::TimedOut:
        return "did not end in time";
    case LMCChildRun::NotStarted:
        break;
    }
    return "did not start";
}
