#pragma once

#include "platform/CallRecorder.h"
#include "platform/IRegionalSdk.h"

#include <deque>
#include <map>

namespace platform {

// The regional SDK for tests: records every call (queries included) with its
// arguments as text, answers what the test scripted, and holds opened adverts
// and configuration fetches until the test completes them. Defaults: every
// placement ready, opening with success, allowed at every level; empty
// identity, values and switches; no exit dialog; adverts allowed.
class RecordingRegionalSdk final : public IRegionalSdk, public CallRecorder {
public:
    bool IsAdReady(const std::string& placement) override;
    void OpenAd(const std::string& placement, AdResultCallback onResult, AdStartCallback onStart) override;
    void CloseAd(const std::string& placement) override;
    void OpenNativeAd(const std::string& placement, int width, int height, int x, int y, int screenWidth, int screenHeight) override;
    void OpenNativeAdInRect(const ScreenRect& rect, const std::string& placement) override;
    void OpenNativeAdInRectWhenReady(const ScreenRect& rect, const std::string& placement) override;
    bool MayOpenInLevel(const std::string& placement, int levelNumber) override;
    void AllowDesktopAds(bool allow) override;

    void SendEvent(const std::string& name, const StatisticsAttributes& attributes) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level, const std::string& score) override;
    void LevelFail(const std::string& level, const std::string& score) override;

    std::string ProjectId() override;
    std::string ChannelName() override;
    std::string ConfigValue(const std::string& key) override;
    std::string CustomSwitch(const std::string& key) override;
    void FetchGameConfig(std::function<void(bool success)> onDone) override;

    bool HasExitDialog() override;
    void ShowExitDialog() override;
    void ExitGame() override;
    bool OpenMoreGames() override;
    bool OpenUserAgreement() override;
    bool OpenPrivacyPolicy() override;
    bool NoAds() override;
    void SetNoAds(bool noAds) override;
    void CallNativeActivity(const std::string& function) override;

    // Script.
    void SetReady(const std::string& placement, bool ready) { ready_[placement] = ready; }
    void SetDefaultReady(bool ready) { defaultReady_ = ready; }
    void SetResult(const std::string& placement, AdResult result) { results_[placement] = result; }
    void SetDefaultResult(AdResult result) { defaultResult_ = result; }
    void SetMayOpen(const std::string& placement, bool mayOpen) { mayOpen_[placement] = mayOpen; }
    void SetProjectId(std::string id) { projectId_ = std::move(id); }
    void SetChannelName(std::string channel) { channel_ = std::move(channel); }
    void SetConfigValue(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void SetCustomSwitch(const std::string& key, std::string value) { switches_[key] = std::move(value); }
    void SetHasExitDialog(bool has) { exitDialog_ = has; }
    // Whether the publisher's pages open (they do by default).
    void SetPagesOpen(bool open) { pagesOpen_ = open; }

    // Ends the adverts opened so far, in order: the start callback, then the
    // result, which is NotReady for a placement not ready at this moment and
    // the scripted result otherwise. Adverts opened by the callbacks stay pending.
    std::size_t CompletePendingAds();
    // Ends the oldest pending advert of the placement with this result; false when none is pending.
    bool CompleteAd(const std::string& placement, AdResult result);
    std::size_t PendingAdCount() const { return pending_.size(); }
    // Answers every pending configuration fetch.
    std::size_t CompleteGameConfigFetch(bool success);

private:
    struct PendingAd {
        std::string placement;
        AdResultCallback onResult;
        AdStartCallback onStart;
    };
    static void Finish(PendingAd& ad, AdResult result);
    bool ReadyNow(const std::string& placement) const;

    std::map<std::string, bool> ready_;
    std::map<std::string, AdResult> results_;
    std::map<std::string, bool> mayOpen_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> switches_;
    bool defaultReady_ = true;
    AdResult defaultResult_ = AdResult::Success;
    std::string projectId_;
    std::string channel_;
    bool exitDialog_ = false;
    bool noAds_ = false;
    bool pagesOpen_ = true;
    std::deque<PendingAd> pending_;
    std::vector<std::function<void(bool)>> fetches_;
};

} // namespace platform
