#pragma once

#include "platform/CallRecorder.h"
#include "platform/IAdvertisingPackage.h"

#include <map>

namespace platform {

// The advertising package for tests: records every call (queries included)
// with its arguments as text, answers what the test scripted, and holds shown
// adverts until the test completes them. Defaults: empty configuration,
// progress 1, no rating prompt, every advert available, rewards granted.
class RecordingAdvertisingPackage final : public IAdvertisingPackage, public CallRecorder {
public:
    void LevelStarted(int levelNumber) override;
    void LevelCompleted(int levelNumber, int score) override;
    void LevelFailed(int levelNumber, int score) override;
    void ChunkStarted(const std::string& name, int number) override;
    void ChunkCompleted() override;
    void ChunkFailed() override;
    void ExtraLevelStarted(const std::string& tag) override;
    void ExtraLevelCompleted(const std::string& tag, double seconds) override;
    void ExtraLevelFailed(const std::string& tag, double seconds) override;
    void SendEvent(const std::string& name, const std::vector<std::string>& parameters) override;
    void ScreenShown(const std::string& screen) override;

    const RemoteConfig& GameConfig() override;
    float InitializationProgress() override;
    bool ShowCustomRatePopup(int popupId) override;
    void RevokeConsent() override;

    bool IsRewardedVideoAvailable(const std::string& placement) override;
    bool IsInterstitialAvailable(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> onFinished) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;

    // Script.
    void SetGameConfig(RemoteConfig config) { config_ = std::move(config); }
    void SetConfigValue(const std::string& key, nlohmann::json value) { config_.Set(key, std::move(value)); }
    void SetInitializationProgress(float progress) { progress_ = progress; }
    void SetRatePopupAnswer(bool show) { ratePopup_ = show; }
    void SetRewardedAvailable(const std::string& placement, bool available) { rewarded_[placement] = available; }
    void SetInterstitialAvailable(const std::string& placement, bool available) { interstitial_[placement] = available; }
    void SetDefaultAvailable(bool available) { defaultAvailable_ = available; }
    void SetRewardGranted(bool granted) { rewardGranted_ = granted; }

    // Ends the adverts shown so far, in order; adverts shown by their callbacks stay pending.
    std::size_t CompletePendingAdverts();
    std::size_t PendingAdverts() const { return pending_.size(); }

private:
    RemoteConfig config_;
    float progress_ = 1.0f;
    bool ratePopup_ = false;
    bool defaultAvailable_ = true;
    bool rewardGranted_ = true;
    std::map<std::string, bool> rewarded_;
    std::map<std::string, bool> interstitial_;
    std::vector<std::function<void()>> pending_;
};

} // namespace platform
