/*
 * Plays the regional SDK from its configuration in offline runs. Full-screen adverts go to the
 * placeholders, banners are only a timed wait in the frame queue, and native adverts are
 * rectangles kept by placement. Statistics are written to the JSON line log. Remote switches
 * depend on the real time since construction, and the configuration fetch answers after a set
 * delay.
 */
#include "platform/LocalRegionalSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

using Fields = nlohmann::ordered_json;

// The no-advert flag starts from the configuration but is a copy, so SetNoAds leaves the
// configuration as loaded.
LocalRegionalSdk::LocalRegionalSdk(engine::Engine& engine, RegionalConfig config, engine::DataDirectory directory,
                                   std::shared_ptr<PlaceholderAdverts> adverts)
    : engine_(engine),
      config_(std::move(config)),
      log_(std::move(directory), FILE_NAME, [&engine] { return engine.WallClock().UtcNow(); }),
      queue_(engine),
      startTime_(engine.Time().realTime),
      noAds_(config_.noAds),
      adverts_(adverts ? std::move(adverts) : std::make_shared<PlaceholderAdverts>(engine)) {}

bool LocalRegionalSdk::IsAdReady(const std::string& placement) { return config_.PlacementFor(placement).ready; }

void LocalRegionalSdk::OpenAd(const std::string& placement, AdResultCallback onResult, AdStartCallback onStart) {
    const auto& settings = config_.PlacementFor(placement);
    // An advert that is not ready is not counted and its start callback is dropped; only the
    // result callback hears of it.
    if (!settings.ready) {
        queue_.Post(0, [onResult = std::move(onResult)] {
            if (onResult) onResult(AdResult::NotReady, {});
        });
        return;
    }
    engine::Log::Game().debug("Regional advert \"{}\" shown for {} s", placement, settings.seconds);
    ++showing_;
    // Queued rather than called, because the interface promises that no callback runs inside the
    // call.
    if (onStart) queue_.Post(0, std::move(onStart));
    using Kind = RegionalConfig::Placement::Kind;
    const bool rewarded = settings.kind == Kind::Rewarded;
    // Shared ending of banners and full-screen adverts. The configured result is copied in, and
    // binding to the lifetime keeps a late answer from reaching a destroyed SDK.
    auto finish = engine::BindTo(lifetime_, [this, rewarded, result = settings.result, onResult = std::move(onResult)](bool watched) {
        --showing_;
        // Only a video watched to its end pays; a skipped interstitial ends as it would have.
        if (onResult) onResult(watched || !rewarded ? result : AdResult::Failure, {});
    });
    if (settings.kind == Kind::Banner) {
        // A banner cannot be skipped, so it reports itself as watched and gets the configured
        // result.
        queue_.Post(settings.seconds, [finish]() mutable { finish(true); });
        return;
    }
    adverts_->Show(placement, rewarded ? PlaceholderAdverts::Kind::Rewarded : PlaceholderAdverts::Kind::Interstitial, settings.seconds,
                   std::move(finish));
}

// Takes down native adverts only; a placement without one is left alone.
void LocalRegionalSdk::CloseAd(const std::string& placement) { nativeAds_.erase(placement); }

void LocalRegionalSdk::OpenNativeAd(const std::string& placement, int width, int height, int x, int y, int, int) {
    // The order changes from size first to position first: 300 by 250 at (10, 20) becomes {10, 20,
    // 300, 250}. The screen size is ignored, so nothing is scaled.
    OpenNativeAdInRect(ScreenRect{x, y, width, height}, placement);
}

void LocalRegionalSdk::OpenNativeAdInRect(const ScreenRect& rect, const std::string& placement) {
    // A placement that is not ready is ignored without a word to the caller.
    if (!config_.PlacementFor(placement).ready) return;
    // One rectangle per placement: opening it again moves the advert instead of adding a second.
    nativeAds_[placement] = rect;
}

void LocalRegionalSdk::OpenNativeAdInRectWhenReady(const ScreenRect& rect, const std::string& placement) {
    // Readiness never changes offline, so "when ready" is now or never.
    OpenNativeAdInRect(rect, placement);
}

bool LocalRegionalSdk::MayOpenInLevel(const std::string& placement, int levelNumber) {
    // The minimum level itself is allowed: with a minimum of 3, level 2 is refused and level 3
    // passes. Readiness is not checked here.
    return levelNumber >= config_.PlacementFor(placement).minLevel;
}

void LocalRegionalSdk::SendEvent(const std::string& name, const StatisticsAttributes& attributes) {
    Fields fields{{"name", name}};
    // Created before the loop so that an event without attributes still logs an empty object.
    fields["attributes"] = Fields::object();
    for (const auto& [key, value] : attributes) fields["attributes"][key] = value;
    log_.Write("event", fields);
}

void LocalRegionalSdk::LevelStart(const std::string& level) { log_.Write("level_start", Fields{{"level", level}}); }

void LocalRegionalSdk::LevelFinish(const std::string& level, const std::string& score) {
    log_.Write("level_finish", Fields{{"level", level}, {"score", score}});
}

void LocalRegionalSdk::LevelFail(const std::string& level, const std::string& score) {
    log_.Write("level_fail", Fields{{"level", level}, {"score", score}});
}

std::string LocalRegionalSdk::ConfigValue(const std::string& key) {
    auto it = config_.values.find(key);
    return it == config_.values.end() ? std::string() : it->second;
}

std::string LocalRegionalSdk::CustomSwitch(const std::string& key) {
    // With 2 seconds configured, even a known key reads as empty at 1.5 seconds and gets its value
    // from 2 on. Callers cannot tell "not yet" from "unknown", so they have to ask again.
    if (engine::TicksToSeconds(engine_.Time().realTime - startTime_) < config_.switchSeconds) return {};
    auto it = config_.switches.find(key);
    return it == config_.switches.end() ? std::string() : it->second;
}

void LocalRegionalSdk::FetchGameConfig(std::function<void(bool success)> onDone) {
    // The outcome is fixed by the configuration and copied in; ConfigValue reads its values
    // without regard to this call.
    queue_.Post(config_.gameConfigSeconds, [succeeds = config_.gameConfigSucceeds, onDone = std::move(onDone)] {
        if (onDone) onDone(succeeds);
    });
}

void LocalRegionalSdk::ShowExitDialog() {
    if (!config_.exitDialog) {
        engine::Log::Host().warn("The regional SDK has no exit dialog; the game should use its own");
        return;
    }
    // Quitting waits for the queue, so the caller finishes its own work first; ExitGame quits
    // within the call.
    queue_.Post(0, [this] { engine_.Quit(); });
}

void LocalRegionalSdk::ExitGame() { engine_.Quit(); }

bool LocalRegionalSdk::OpenMoreGames() {
    engine::Log::Game().info("The more-games page is not available offline");
    return false;
}

bool LocalRegionalSdk::OpenUserAgreement() {
    engine::Log::Game().info("The user agreement is not available offline");
    return false;
}

bool LocalRegionalSdk::OpenPrivacyPolicy() {
    engine::Log::Game().info("The privacy policy is not available offline");
    return false;
}

// Only logs the name; no function is run, and the caller gets no sign of it.
void LocalRegionalSdk::CallNativeActivity(const std::string& function) {
    engine::Log::Game().info("No native activity offline to run \"{}\"", function);
}

} // namespace platform
