/*
 * Answers the clock and platform questions for a host that does not override them; both consent
 * answers rest on the same MireloTools check.
 */
#include "framework/text/TextHost.h"

#include <ctime>

#include "framework/tools/MireloTools.h"

namespace framework {

int TextHost::CurrentYear() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return 1970;
    // tm_year counts from 1900, so 124 gives 2024.
    return local.tm_year + 1900;
}

bool TextHost::OsAllowsChangeConsent() const {
    return !IsIosWithAppTrackingTransparencySupport();
}

bool TextHost::IsIosWithAppTrackingTransparencySupport() const {
    return MireloTools::IsIosWithAppTrackingTransparencySupport();
}

}  // namespace framework
