// Preloaded into the viewer that the end-to-end checks start. A crash writes its signal
// and the stack to the program's output, whose end a failed check prints: a crash on a
// machine whose files are gone with it still says where it happened. Frames of the
// program itself show as offsets (lumento(+0x…)), which addr2line resolves on the same
// build.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <unistd.h>

namespace {

void say(const char *text) {
    ssize_t ignored = write(STDERR_FILENO, text, strlen(text));
    (void)ignored;
}

void onCrash(int sig) {
    say("\n*** the program crashed: ");
    say(strsignal(sig));
    say(" ***\n");
    void *frames[100];
    const int count = backtrace(frames, 100);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    say("*** end of the stack ***\n");
    // the default action ends the program with the signal, as without this library
    signal(sig, SIG_DFL);
    raise(sig);
}

// a stack overflow leaves no room for the handler on the thread's own stack
alignas(16) char altStack[1 << 16];

__attribute__((constructor)) void install() {
    // A wrapper (unshare, env, sh) passes the library on; the viewer keeps it from the
    // programs it starts itself, whose output it may show.
    char exe[4096];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if(length > 0) {
        exe[length] = '\0';
        const char *base = strrchr(exe, '/');
        if(base != nullptr && strcmp(base + 1, "lumento") == 0)
            unsetenv("LD_PRELOAD");
    }
    // backtrace() loads its unwinder on the first call: not inside the handler
    void *warm[2];
    backtrace(warm, 2);
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof(altStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = onCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for(const int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        sigaction(sig, &action, nullptr);
}

} // namespace
