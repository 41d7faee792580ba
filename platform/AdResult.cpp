/*
 * Converts advert outcomes to their text names and back; parsing compares against AdResultName
 * itself, so both directions share one spelling.
 */
#include "platform/AdResult.h"

namespace platform {

std::string_view AdResultName(AdResult result) {
    switch (result) {
    case AdResult::Success: return "success";
    case AdResult::Failure: return "failure";
    case AdResult::NotReady: return "not_ready";
    }
    return "unknown";
}

std::optional<AdResult> ParseAdResult(std::string_view name) {
    // A new outcome must join this list too, or its name parses to nullopt.
    for (AdResult r : {AdResult::Success, AdResult::Failure, AdResult::NotReady}) {
        if (AdResultName(r) == name) return r;
    }
    return std::nullopt;
}

} // namespace platform
