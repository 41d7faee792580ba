/*
 * Logs each call under its method name, then answers queries from values the test has set.
 * Availability is looked up by placement, with one shared default for placements that have no
 * entry. Shown adverts become closures in a pending list and run when CompletePendingAdverts is
 * called, so the test decides when the game hears back.
 */
#include "platform/RecordingAdvertisingPackage.h"

#include <fmt/format.h>

namespace platform {

namespace {

// The fallback serves only keys without an entry: a scripted false stays false even when the
// fallback is true.
bool Lookup(const std::map<std::string, bool>& answers, const std::string& key, bool fallback) {
    auto it = answers.find(key);
    return it == answers.end() ? fallback : it->second;
}

} // namespace

void RecordingAdvertisingPackage::LevelStarted(int levelNumber) { Record("LevelStarted", {std::to_string(levelNumber)}); }

void RecordingAdvertisingPackage::LevelCompleted(int levelNumber, int score) {
    Record("LevelCompleted", {std::to_string(levelNumber), std::to_string(score)});
}

void RecordingAdvertisingPackage::LevelFailed(int levelNumber, int score) {
    Record("LevelFailed", {std::to_string(levelNumber), std::to_string(score)});
}

void RecordingAdvertisingPackage::ChunkStarted(const std::string& name, int number) { Record("ChunkStarted", {name, std::to_string(number)}); }

void RecordingAdvertisingPackage::ChunkCompleted() { Record("ChunkCompleted"); }

void RecordingAdvertisingPackage::ChunkFailed() { Record("ChunkFailed"); }

void RecordingAdvertisingPackage::ExtraLevelStarted(const std::string& tag) { Record("ExtraLevelStarted", {tag}); }

void RecordingAdvertisingPackage::ExtraLevelCompleted(const std::string& tag, double seconds) {
    // The shortest text form keeps expectations simple: 1.5 is recorded as "1.5", where
    // std::to_string would give "1.500000".
    Record("ExtraLevelCompleted", {tag, fmt::format("{}", seconds)});
}

void RecordingAdvertisingPackage::ExtraLevelFailed(const std::string& tag, double seconds) {
    Record("ExtraLevelFailed", {tag, fmt::format("{}", seconds)});
}

void RecordingAdvertisingPackage::SendEvent(const std::string& name, const std::vector<std::string>& parameters) {
    // The event name becomes the first argument and the parameters follow in their order, so "buy"
    // with "a" and "b" prints as SendEvent(buy, a, b).
    std::vector<std::string> args{name};
    args.insert(args.end(), parameters.begin(), parameters.end());
    Record("SendEvent", std::move(args));
}

void RecordingAdvertisingPackage::ScreenShown(const std::string& screen) { Record("ScreenShown", {screen}); }

const RemoteConfig& RecordingAdvertisingPackage::GameConfig() {
    Record("GameConfig");
    // The caller gets a reference to the member, so values scripted later show through a reference
    // it has kept.
    return config_;
}

float RecordingAdvertisingPackage::InitializationProgress() {
    Record("InitializationProgress");
    return progress_;
}

bool RecordingAdvertisingPackage::ShowCustomRatePopup(int popupId) {
    Record("ShowCustomRatePopup", {std::to_string(popupId)});
    return ratePopup_;
}

void RecordingAdvertisingPackage::RevokeConsent() { Record("RevokeConsent"); }

bool RecordingAdvertisingPackage::IsRewardedVideoAvailable(const std::string& placement) {
    Record("IsRewardedVideoAvailable", {placement});
    return Lookup(rewarded_, placement, defaultAvailable_);
}

bool RecordingAdvertisingPackage::IsInterstitialAvailable(const std::string& placement) {
    Record("IsInterstitialAvailable", {placement});
    return Lookup(interstitial_, placement, defaultAvailable_);
}

// An advert is queued even when its placement is unavailable; its callback then gets false. A
// reward needs both the availability and the granted flag to be true.
void RecordingAdvertisingPackage::ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> onFinished) {
    Record("ShowRewardedVideo", {placement});
    // The placement is copied because the caller's string may be gone by the time the closure
    // runs. The raw this means the package must still exist at that point.
    pending_.push_back([this, placement, onFinished = std::move(onFinished)] {
        // Availability and the reward are read when the advert ends, so a test may script them after the call.
        const bool granted = Lookup(rewarded_, placement, defaultAvailable_) && rewardGranted_;
        if (onFinished) onFinished(granted);
    });
}

void RecordingAdvertisingPackage::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    Record("ShowInterstitial", {placement});
    pending_.push_back([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

std::size_t RecordingAdvertisingPackage::CompletePendingAdverts() {
    // The batch is taken out first so that a callback may show another advert without changing the
    // list being walked. With two pending, one of which shows a third, this returns 2 and leaves 1
    // pending.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& finish : batch) finish();
    return batch.size();
}

} // namespace platform
