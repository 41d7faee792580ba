/*
 * Turns the loosely typed values of a remote configuration into a plain struct of ints and one
 * float. FromRemote starts from a default-built struct and hands each field by reference to a
 * reader, which overwrites it only when the value converts cleanly. A value that does not convert
 * leaves the default standing and goes to the host log, filtered by a static set of pairs already
 * reported.
 */
#include "platform/TorvaneGameConfig.h"

#include "platform/IAdvertisingPackage.h"
#include "platform/RemoteConfig.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace platform {

namespace {

// Gives both readers one conversion: true becomes 1 and the text "2.0" becomes 2. Null, arrays,
// objects and texts that are not a number from end to end give nothing.
std::optional<double> NumberOf(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double parsed = 0;
        const auto* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
        // from_chars stops at the first character it cannot use, so without the end check "12abc"
        // would read as 12.
        if (ec == std::errc() && ptr == end && !text.empty()) return parsed;
    }
    return std::nullopt;
}

// The package hands the record out again on every read; each bad value is reported once per run.
void ReportOnce(const std::string& key, const nlohmann::json& value, const std::string& expected, const std::string& fallback) {
    static std::set<std::string> reported;
    const std::string text = value.dump();
    // Key and value together form the entry, so a key that later arrives with a different bad
    // value is reported again.
    if (!reported.insert(key + "=" + text).second) return;
    engine::Log::Host().warn("Remote configuration value \"{}\" = {} is not {}; using {}", key, text, expected, fallback);
}

void ReadInt(const platform::RemoteConfig& remote, const char* key, int& out) {
    const auto* value = remote.Find(key);
    if (!value) return;
    const auto number = NumberOf(*value);
    // The range is tested on the double because casting an out-of-range double to int is
    // undefined. 3.0 passes, 3.5 fails as truncation changes it, and a text such as "inf" parses
    // but stops at the finite test.
    if (number && std::isfinite(*number) && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
        *number <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(*number);
        return;
    }
    // Nothing has been written to `out` yet, so the message names the default that stays in force.
    ReportOnce(key, *value, "a whole number", std::to_string(out));
}

void ReadSpeed(const platform::RemoteConfig& remote, const char* key, float& out) {
    const auto* value = remote.Find(key);
    if (!value) return;
    // A negative or endless speed is refused by the engine's clock, so it must not get that far.
    const auto number = NumberOf(*value);
    // NaN fails both comparisons and infinity fails the upper one, so neither needs a test of its
    // own.
    if (number && *number >= 0 && *number <= std::numeric_limits<float>::max()) {
        out = static_cast<float>(*number);
        return;
    }
    ReportOnce(key, *value, "a number of 0 or more", fmt::format("{}", out));
}

} // namespace

// The order of the tests settles overlapping switches: with album, daily gifts and
// after-completion all 1, the answer is ByDailyGifts. Any non-zero value counts as on, negative
// ones included.
platform::AlbumUnlock TorvaneGameConfig::AlbumUnlock() const {
    if (gameplay_album == 0) return platform::AlbumUnlock::NotAvailable;
    if (gameplay_daily_gifts != 0) return platform::AlbumUnlock::ByDailyGifts;
    if (gameplay_album_after_completion != 0) return platform::AlbumUnlock::ByGameCompletion;
    return platform::AlbumUnlock::ByLevels;
}

TorvaneGameConfig TorvaneGameConfig::FromRemote(const platform::RemoteConfig& remote) {
    TorvaneGameConfig config;
    ReadInt(remote, "gameplay_storyline", config.gameplay_storyline);
    ReadInt(remote, "gameplay_stars_unlocked", config.gameplay_stars_unlocked);
    ReadSpeed(remote, "gameplay_speed", config.gameplay_speed);
    ReadInt(remote, "gameplay_rewardless", config.gameplay_rewardless);
    ReadInt(remote, "gameplay_trial_levels", config.gameplay_trial_levels);
    ReadInt(remote, "gameplay_album", config.gameplay_album);
    ReadInt(remote, "gameplay_daily_gifts", config.gameplay_daily_gifts);
    ReadInt(remote, "gameplay_album_after_completion", config.gameplay_album_after_completion);
    ReadInt(remote, "gameplay_unlock_gifts_after", config.gameplay_unlock_gifts_after);
    return config;
}

TorvaneGameConfig TorvaneGameConfig::Read(platform::IAdvertisingPackage& package) { return FromRemote(package.GameConfig()); }

} // namespace platform
