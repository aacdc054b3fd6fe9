#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

// Root passes every permission check. While this lives, the calling thread checks
// files as the user "nobody" would, so a folder without write permission refuses
// new files for root too. Does nothing for other users.
class LMCTestAsNobody {
public:
    LMCTestAsNobody() : m_root(::geteuid() == 0) {
        if(m_root) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
    }
    ~LMCTestAsNobody() {
        if(m_root) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    LMCTestAsNobody(const LMCTestAsNobody &) = delete;
    LMCTestAsNobody &operator=(const LMCTestAsNobody &) = delete;

private:
    bool m_root;
};
