#pragma once

#include <memory>

class QQmlEngine;

// The end of a run once the event loop has returned. By then the interface has stored
// the last image, and aboutToQuit has made the settings, the window geometry and the
// plug-ins' switches reach their files. What is left may not hold the process up: a
// decode inside a library call cannot be interrupted, so it is not waited for.
class LMCShutdown {

public:
    // Stops the decoding queues from starting more, releases the interface and gives
    // the running decodes at most graceMs to end. True when none runs any more and the
    // usual teardown may follow; false when the process has to end by endNow(), as the
    // back end that the decodes use must outlive them.
    static bool releaseInterface(std::unique_ptr<QQmlEngine> engine, int graceMs);

    // Ends the process with the code, without destructors or waiting.
    [[noreturn]] static void endNow(int exitCode);

    // Ends the process with the code when it is still running after ms: the backstop
    // for any other wait of the teardown.
    static void endAfter(int exitCode, int ms);

    // Made by a decoding queue, under its own lock, as a worker takes a job, and gone
    // when the job has ended: what releaseInterface waits for.
    class RunningJob {
    public:
        RunningJob();
        ~RunningJob();
        RunningJob(const RunningJob &) = delete;
        RunningJob &operator=(const RunningJob &) = delete;
    };

    // Whether no job runs any more within msecs.
    static bool jobsSettled(int msecs);

    // Keeps what running jobs use (a queue with its threads) until the process ends.
    static void keepUntilExit(std::shared_ptr<void> owner);
};
