#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How an advert opened through the regional SDK ended. Only Success grants a reward.
enum class AdResult { Success, Failure, NotReady };

// "success", "failure" or "not_ready": the names used in the services file and in recorded calls.
std::string_view AdResultName(AdResult result);
std::optional<AdResult> ParseAdResult(std::string_view name);

} // namespace platform
