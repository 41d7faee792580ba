/*
 * Logs each call with its arguments as text and answers queries from scripted maps and flags.
 * Opened adverts and configuration fetches wait in two separate lists until a Complete method ends
 * them. Adverts end through Finish, whether as a whole batch with the scripted results or singly
 * with a result the test names.
 */
#include "platform/RecordingRegionalSdk.h"

#include <algorithm>

namespace platform {

namespace {

// Value is deduced from the fallback alone, so the lookups of texts pass std::string(): a literal
// would deduce const char*, which the stored string cannot convert to.
template <class Map, class Value>
Value Lookup(const Map& answers, const std::string& key, Value fallback) {
    auto it = answers.find(key);
    return it == answers.end() ? fallback : it->second;
}

std::string Text(bool value) { return value ? "true" : "false"; }

// The placement is recorded first although the callers take the rectangle first. A rectangle at
// 10, 20 of size 300 by 50 for "shop" gives shop, 10, 20, 300, 50.
std::vector<std::string> RectArgs(const ScreenRect& rect, const std::string& placement) {
    return {placement, std::to_string(rect.x), std::to_string(rect.y), std::to_string(rect.width), std::to_string(rect.height)};
}

} // namespace

bool RecordingRegionalSdk::ReadyNow(const std::string& placement) const { return Lookup(ready_, placement, defaultReady_); }

bool RecordingRegionalSdk::IsAdReady(const std::string& placement) {
    Record("IsAdReady", {placement});
    return ReadyNow(placement);
}

void RecordingRegionalSdk::OpenAd(const std::string& placement, AdResultCallback onResult, AdStartCallback onStart) {
    Record("OpenAd", {placement});
    pending_.push_back({placement, std::move(onResult), std::move(onStart)});
}

// Only the call is recorded: an advert of this placement that is still pending stays so, and its
// callbacks run when the test completes it.
void RecordingRegionalSdk::CloseAd(const std::string& placement) { Record("CloseAd", {placement}); }

void RecordingRegionalSdk::OpenNativeAd(const std::string& placement, int width, int height, int x, int y, int screenWidth,
                                        int screenHeight) {
    // Here the size comes before the position, following the parameters, whereas the rectangle
    // calls record the position first.
    Record("OpenNativeAd", {placement, std::to_string(width), std::to_string(height), std::to_string(x), std::to_string(y),
                            std::to_string(screenWidth), std::to_string(screenHeight)});
}

void RecordingRegionalSdk::OpenNativeAdInRect(const ScreenRect& rect, const std::string& placement) {
    Record("OpenNativeAdInRect", RectArgs(rect, placement));
}

void RecordingRegionalSdk::OpenNativeAdInRectWhenReady(const ScreenRect& rect, const std::string& placement) {
    Record("OpenNativeAdInRectWhenReady", RectArgs(rect, placement));
}

// The level number is recorded but has no part in the answer, which depends on the placement alone
// and is true when nothing was scripted.
bool RecordingRegionalSdk::MayOpenInLevel(const std::string& placement, int levelNumber) {
    Record("MayOpenInLevel", {placement, std::to_string(levelNumber)});
    return Lookup(mayOpen_, placement, true);
}

void RecordingRegionalSdk::AllowDesktopAds(bool allow) { Record("AllowDesktopAds", {Text(allow)}); }

void RecordingRegionalSdk::SendEvent(const std::string& name, const StatisticsAttributes& attributes) {
    std::vector<std::string> args{name};
    // Each attribute becomes one argument, so key "level" with value "3" is recorded as "level=3",
    // in the container's iteration order.
    for (const auto& [key, value] : attributes) args.push_back(key + "=" + value);
    Record("SendEvent", std::move(args));
}

void RecordingRegionalSdk::LevelStart(const std::string& level) { Record("LevelStart", {level}); }

void RecordingRegionalSdk::LevelFinish(const std::string& level, const std::string& score) { Record("LevelFinish", {level, score}); }

void RecordingRegionalSdk::LevelFail(const std::string& level, const std::string& score) { Record("LevelFail", {level, score}); }

std::string RecordingRegionalSdk::ProjectId() {
    Record("ProjectId");
    return projectId_;
}

std::string RecordingRegionalSdk::ChannelName() {
    Record("ChannelName");
    return channel_;
}

std::string RecordingRegionalSdk::ConfigValue(const std::string& key) {
    Record("ConfigValue", {key});
    return Lookup(values_, key, std::string());
}

std::string RecordingRegionalSdk::CustomSwitch(const std::string& key) {
    Record("CustomSwitch", {key});
    return Lookup(switches_, key, std::string());
}

// A fetch with an empty callback is queued too and counts in the number CompleteGameConfigFetch
// returns.
void RecordingRegionalSdk::FetchGameConfig(std::function<void(bool success)> onDone) {
    Record("FetchGameConfig");
    fetches_.push_back(std::move(onDone));
}

bool RecordingRegionalSdk::HasExitDialog() {
    Record("HasExitDialog");
    return exitDialog_;
}

void RecordingRegionalSdk::ShowExitDialog() { Record("ShowExitDialog"); }

void RecordingRegionalSdk::ExitGame() { Record("ExitGame"); }

// One flag answers for this page, the user agreement and the privacy policy, so a test cannot
// script them apart.
bool RecordingRegionalSdk::OpenMoreGames() {
    Record("OpenMoreGames");
    return pagesOpen_;
}

bool RecordingRegionalSdk::OpenUserAgreement() {
    Record("OpenUserAgreement");
    return pagesOpen_;
}

bool RecordingRegionalSdk::OpenPrivacyPolicy() {
    Record("OpenPrivacyPolicy");
    return pagesOpen_;
}

bool RecordingRegionalSdk::NoAds() {
    Record("NoAds");
    return noAds_;
}

// This is a call of the service interface that also changes state: later NoAds queries return the
// new value. Presetting the flag from a test leaves a SetNoAds entry in the record. Readiness and
// pending adverts are not affected.
void RecordingRegionalSdk::SetNoAds(bool noAds) {
    Record("SetNoAds", {Text(noAds)});
    noAds_ = noAds;
}

void RecordingRegionalSdk::CallNativeActivity(const std::string& function) { Record("CallNativeActivity", {function}); }

// An advert that was not ready never started, so its start callback is skipped and only the result
// is delivered. Either callback may be empty.
void RecordingRegionalSdk::Finish(PendingAd& ad, AdResult result) {
    if (ad.onStart && result != AdResult::NotReady) ad.onStart();
    if (ad.onResult) ad.onResult(result, {});
}

std::size_t RecordingRegionalSdk::CompletePendingAds() {
    auto batch = std::move(pending_);
    pending_.clear();
    // Readiness and result are looked up as each advert's turn comes, so a callback that changes
    // the script affects the adverts after it in the same batch. A placement scripted as not ready
    // ends with NotReady even if its scripted result is Success.
    for (auto& ad : batch) Finish(ad, ReadyNow(ad.placement) ? Lookup(results_, ad.placement, defaultResult_) : AdResult::NotReady);
    return batch.size();
}

// The given result is delivered as it is; the scripted readiness and results are not consulted.
bool RecordingRegionalSdk::CompleteAd(const std::string& placement, AdResult result) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingAd& ad) { return ad.placement == placement; });
    if (it == pending_.end()) return false;
    // The advert is moved out and erased before its callbacks run, because a callback that opens
    // another advert changes the deque and would invalidate the iterator.
    PendingAd ad = std::move(*it);
    pending_.erase(it);
    Finish(ad, result);
    return true;
}

std::size_t RecordingRegionalSdk::CompleteGameConfigFetch(bool success) {
    // Fetches started by the callbacks go to the emptied list and wait for the next completion.
    auto batch = std::move(fetches_);
    fetches_.clear();
    for (auto& done : batch) {
        if (done) done(success);
    }
    return batch.size();
}

} // namespace platform
