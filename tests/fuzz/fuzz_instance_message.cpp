// What another local process sends to the running instance, parsed as it arrives.
#include "other/lmc_singleinstancemessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray message(reinterpret_cast<const char *>(data), qsizetype(size));
    const LMCInstanceMessage parsed = LMCInstanceMessage::parse(message);
    // a setting is a name and a value or nothing
    if(!parsed.setting.isEmpty() && parsed.setting.size() != 2)
        std::abort();
    // every action is one number of the message: never more of them than bytes
    if(parsed.actions.size() > qsizetype(size))
        std::abort();
    return 0;
}
