#include "lmc_testregistry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct RegisteredTest {
    const char *name;
    LMCTestEntry entry;
};

// filled while the program's files are initialised, before main
std::vector<RegisteredTest> &registry() {
    static std::vector<RegisteredTest> tests;
    return tests;
}

} // namespace

bool lmcRegisterTest(const char *name, LMCTestEntry entry) {
    registry().push_back({name, entry});
    return true;
}

// Runs the test named first on the command line as if it were a program of its own:
// the rest of the arguments go to it, and it sees itself started under its own name
// beside this program, which names its application and temporary folders as before.
int main(int argc, char **argv) {
    const char *name = argc > 1 ? argv[1] : "";
    for(const RegisteredTest &t : registry()) {
        if(std::strcmp(t.name, name) != 0)
            continue;
        std::string self(argv[0]);
        const std::string::size_type slash = self.rfind('/');
        self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + name;
        argv[1] = self.data();
        return t.entry(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "Usage: %s TEST [ARGUMENTS OF THE TEST]\nTests:\n", argv[0]);
    for(const RegisteredTest &t : registry())
        std::fprintf(stderr, "  %s\n", t.name);
    return 2;
}
