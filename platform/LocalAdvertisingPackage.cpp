/*
 * Stands in for the advertising package in offline runs. Analytics calls go straight to the JSON
 * line log, while availability, the rating prompt and start-up progress are worked out from the
 * configuration. Showing an advert looks up its placement: an unavailable one is answered through
 * the frame queue, an available one through the placeholders. The count of running adverts rises
 * before the placeholder is shown and falls when it answers.
 */
#include "platform/LocalAdvertisingPackage.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace platform {

using Fields = nlohmann::ordered_json;

// The start time is taken here, so start-up progress counts from construction. The log's clock
// captures the engine reference, not this object.
LocalAdvertisingPackage::LocalAdvertisingPackage(engine::Engine& engine, AdvertisingConfig config, engine::DataDirectory directory,
                                                 std::shared_ptr<PlaceholderAdverts> adverts)
    : engine_(engine),
      config_(std::move(config)),
      log_(std::move(directory), FILE_NAME, [&engine] { return engine.WallClock().UtcNow(); }),
      queue_(engine),
      startTime_(engine.Time().realTime),
      adverts_(adverts ? std::move(adverts) : std::make_shared<PlaceholderAdverts>(engine)) {}

void LocalAdvertisingPackage::LevelStarted(int levelNumber) { log_.Write("level_started", Fields{{"level", levelNumber}}); }

void LocalAdvertisingPackage::LevelCompleted(int levelNumber, int score) {
    log_.Write("level_completed", Fields{{"level", levelNumber}, {"score", score}});
}

void LocalAdvertisingPackage::LevelFailed(int levelNumber, int score) {
    log_.Write("level_failed", Fields{{"level", levelNumber}, {"score", score}});
}

void LocalAdvertisingPackage::ChunkStarted(const std::string& name, int number) {
    log_.Write("chunk_started", Fields{{"name", name}, {"number", number}});
}

void LocalAdvertisingPackage::ChunkCompleted() { log_.Write("chunk_completed"); }

void LocalAdvertisingPackage::ChunkFailed() { log_.Write("chunk_failed"); }

void LocalAdvertisingPackage::ExtraLevelStarted(const std::string& tag) { log_.Write("extra_level_started", Fields{{"tag", tag}}); }

void LocalAdvertisingPackage::ExtraLevelCompleted(const std::string& tag, double seconds) {
    log_.Write("extra_level_completed", Fields{{"tag", tag}, {"seconds", seconds}});
}

void LocalAdvertisingPackage::ExtraLevelFailed(const std::string& tag, double seconds) {
    log_.Write("extra_level_failed", Fields{{"tag", tag}, {"seconds", seconds}});
}

void LocalAdvertisingPackage::SendEvent(const std::string& name, const std::vector<std::string>& parameters) {
    log_.Write("event", Fields{{"name", name}, {"parameters", parameters}});
}

void LocalAdvertisingPackage::ScreenShown(const std::string& screen) { log_.Write("screen", Fields{{"name", screen}}); }

float LocalAdvertisingPackage::InitializationProgress() {
    // A zero or negative duration means ready at once, and keeps the division below from dividing
    // by zero.
    if (config_.initialisationSeconds <= 0) return 1.0f;
    // Measured in real time: with 4 seconds configured, 1 second gives 0.25 and anything from 4 on
    // gives 1.
    const double elapsed = engine::TicksToSeconds(engine_.Time().realTime - startTime_);
    // Exactly 1 once the time is up, since the loading screen waits for 1.
    return elapsed >= config_.initialisationSeconds ? 1.0f : static_cast<float>(std::max(0.0, elapsed / config_.initialisationSeconds));
}

// The popup id plays no part: one configured flag answers for every prompt.
bool LocalAdvertisingPackage::ShowCustomRatePopup(int) { return config_.ratePopup; }

void LocalAdvertisingPackage::RevokeConsent() { log_.Write("consent_revoked"); }

bool LocalAdvertisingPackage::IsRewardedVideoAvailable(const std::string& placement) { return config_.PlacementFor(placement).rewarded; }

bool LocalAdvertisingPackage::IsInterstitialAvailable(const std::string& placement) {
    return config_.PlacementFor(placement).interstitial;
}

void LocalAdvertisingPackage::ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> onFinished) {
    const auto& settings = config_.PlacementFor(placement);
    if (!settings.rewarded) {
        // Nothing to show: the answer still comes on a later frame, as from the real package.
        queue_.Post(0, [onFinished = std::move(onFinished)] {
            if (onFinished) onFinished(false);
        });
        return;
    }
    // Counted only past the check above, so an unavailable placement never touches the count.
    ++showing_;
    adverts_->Show(placement, PlaceholderAdverts::Kind::Rewarded, settings.seconds,
                   engine::BindTo(lifetime_, [this, granted = settings.grantsReward, onFinished = std::move(onFinished)](bool watched) {
                       // Lowered before the callback runs, so a callback that asks AdvertsShowing
                       // no longer finds this advert counted.
                       --showing_;
                       // Both are needed: a video watched to its end still answers false on a
                       // placement that grants no reward.
                       if (onFinished) onFinished(granted && watched);
                   }));
}

void LocalAdvertisingPackage::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    const auto& settings = config_.PlacementFor(placement);
    if (!settings.interstitial) {
        // Closing is reported even though nothing was shown, so a game waiting for it can go on.
        queue_.Post(0, [onClosed = std::move(onClosed)] {
            if (onClosed) onClosed();
        });
        return;
    }
    ++showing_;
    // The watched flag is ignored here: an interstitial closed early ends the same way as one that
    // ran its full time.
    adverts_->Show(placement, PlaceholderAdverts::Kind::Interstitial, settings.seconds,
                   engine::BindTo(lifetime_, [this, onClosed = std::move(onClosed)](bool) {
                       --showing_;
                       if (onClosed) onClosed();
                   }));
}

} // namespace platform
