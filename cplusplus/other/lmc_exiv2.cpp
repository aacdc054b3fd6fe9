#include "lmc_exiv2.h"

#include <QDebug>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <mutex>

namespace LMCExiv2 {

void initialise() {
    static std::once_flag once;
    std::call_once(once, []() {
        try {
            Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
            // HEIF photos carry their XMP in boxes that Exiv2 0.27 reads only when asked to
            Exiv2::enableBMFF(true);
#endif
        } catch(const std::exception &e) {
            qWarning() << "LMCExiv2::initialise: ERROR setting up Exiv2 (caught exception):" << e.what();
        }
    });
}

} // namespace LMCExiv2
