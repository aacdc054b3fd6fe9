#pragma once

#include <QThread>

#include <memory>

// The first OpenGL context of a process loads the graphics driver, and with a software
// rasteriser its whole compiler. The window makes its context only once the interface
// is built; one made and dropped on a worker meanwhile brings those libraries in while
// the interface loads, so the window's own context comes quickly.
class LMCGraphicsWarmUp {
public:
    // Starts the worker, once, where a window will use OpenGL (not on the offscreen
    // or minimal platforms). Does nothing when called again.
    static void start();
    // Waits for the worker, at the end of the program.
    static bool wait(int ms);

private:
    static std::unique_ptr<QThread> &thread();
};
